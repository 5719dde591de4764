// The node-level writer: laid-out tokens as SQL, HTML and RTF; line breaks and blanks from the
// layout attributes, tabs, compact mode and its breakable positions, tokens that must not join,
// escaping, highlighting, re-indented comments, and tokens left as they were.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "core/kxnode.h"
#include "core/kxnodewriter.h"
#include "nodetree.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// Sets the four layout attributes of a token.
void lay(TSourceToken* t, int linebreakBefore, int spaceBefore, int spaceAfter,
         int linebreakAfter = 0) {
    t->setpp_linebreakbefore(linebreakBefore);
    t->setpp_spacebefore(spaceBefore);
    t->setpp_spaceafter(spaceAfter);
    t->storepp_linebreakafter(linebreakAfter);
}

class NodeWriter : public TextOptionsTest {
protected:
    /// The text a node over tokens first..last (the whole script by default) writes.
    static std::u16string write(const Script& s, TOutputFmt format, int first = 0, int last = -1) {
        TKx_Node node;
        node.setStartToken(s[first]);
        node.setEndToken(s[last < 0 ? s.list.Count() - 1 : last]);
        node.p3_outputsql(format);
        return node.p3_gettext();
    }
};

// --- SQL ---------------------------------------------------------------------------------------

TEST_F(NodeWriter, LayoutAttributesBecomeText) {
    Script s(u"select a,b from t");
    blanksFromInput(s.list);
    EXPECT_EQ(show(write(s, ofSql)), "select a,b from t");

    // Breaks before a token are skipped when the token before already broke the line.
    lay(s.find(u"from"), 1, 2, 1);
    EXPECT_EQ(show(write(s, ofSql)), "select a,b <CR><LF>  from t");
    lay(s.find(u"b"), 0, 0, 0, 2);
    EXPECT_EQ(show(write(s, ofSql)), "select a,b<CR><LF><CR><LF>  from t");

    // A part of the list: the node writes only its own tokens, and starts its text afresh.
    EXPECT_EQ(show(write(s, ofSql, s.pos(u"a"), s.pos(u"b"))), "a,b<CR><LF><CR><LF>");
}

TEST_F(NodeWriter, TokenWithCodeZeroEndsTheWalk) {
    Script s(u"a b c d");
    blanksFromInput(s.list);
    s.find(u"c")->TokenCode = 0;
    // The blank tokens carry code 0 too in this scanner; they do not end the walk.
    EXPECT_EQ(show(write(s, ofSql)), "a b ");
}

TEST_F(NodeWriter, NodeWithoutTokensWritesNothing) {
    TKx_Node node;
    node.Setp3_text(u"old");
    node.p3_outputsql(ofSql);
    EXPECT_EQ(node.p3_gettext(), u"old");
}

TEST_F(NodeWriter, TabsAtLineStart) {
    Script s(u"a b");
    lay(s.find(u"b"), 1, 6, 0);
    options().UseTab = true;
    options().TabSize = 4;
    EXPECT_EQ(show(write(s, ofSql)), "a<CR><LF><TAB>  b");
    EXPECT_EQ(show(write(s, ofjava)), "a<CR><LF><TAB>  b");
    // Not for HTML, and not inside a line.
    EXPECT_EQ(show(write(s, ofhtml2)).find("<TAB>"), std::string::npos);
    lay(s.find(u"b"), 0, 6, 0);
    EXPECT_EQ(show(write(s, ofSql)), "a      b");
    // A tab size of 0 gives blanks instead of dividing by it.
    lay(s.find(u"b"), 1, 3, 0);
    options().TabSize = 0;
    EXPECT_EQ(show(write(s, ofSql)), "a<CR><LF>   b");
}

TEST_F(NodeWriter, LetterCaseUnlessTheFormatKeepsIt) {
    Script s(u"select x");
    blanksFromInput(s.list);
    options().case_keywords = coUppercase;
    EXPECT_EQ(show(write(s, ofSql)), "SELECT x");
    s.find(u"SELECT")->AsText = u"select";
    EXPECT_NE(show(write(s, ofhtmlkeeplayout)).find(">select<"), std::string::npos);
}

// --- Tokens stay tokens ------------------------------------------------------------------------

TEST_F(NodeWriter, TokensThatWouldJoinAreKeptApart) {
    const struct {
        const char* id;
        const char16_t* sql;
        const char* expected;
    } cases[] = {
        {"join-1.words", u"a b", "a b"},           {"join-1.numbers", u"a 1", "a 1"},
        {"join-1.minus", u"- -", "- -"},           {"join-1.comment-start", u"/ *", "/ *"},
        {"join-1.strings", u"'x' 'y'", "'x' 'y'"}, {"join-1.operator", u"< >", "< >"},
        {"join-1.national-string", u"N 'x'", "N 'x'"},
        {"join-1.hex-string", u"X ''", "X ''"},   {"join-1.bit-string", u"b ''", "b ''"},
        {"join-1.quoted-string", u"Q '[a]'", "Q '[a]'"},
        {"join-2.parenthesis", u"a (", "a("},      {"join-2.dot", u"a . b", "a.b"},
        {"join-2.operator-quote", u"= 'x'", "='x'"},
        {"join-2.comma", u"a , b", "a,b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);  // the layout leaves no blank anywhere
        EXPECT_EQ(show(write(s, ofSql)), c.expected);
    }
    // Whether a pair joins depends on the dialect: MDX reads "!" as a token of its own.
    const struct {
        const char* id;
        TDbVendor vendor;
        const char16_t* sql;
        const char* expected;
    } byDialect[] = {
        {"join-3.bang-less", DbVMssql, u"! <", "! <"},
        {"join-3.mdx-bang-less", DbVMdx, u"b ! < 1", "b!<1"},
        // DB2 ends a number before the size unit of a LOB length: CLOB(1M).
        {"join-3.db2-lob-unit", DbVDB2, u"( 1 M )", "(1M)"},
        {"join-3.db2-lob-unit-lower", DbVDB2, u"2 g", "2g"},
        {"join-3.db2-exponent", DbVDB2, u"1 E", "1 E"},
        {"join-3.db2-word", DbVDB2, u"1 MB", "1 MB"},
        {"join-3.mssql-unit", DbVMssql, u"1 M", "1 M"},
    };
    for (const auto& c : byDialect) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        TKx_Node node;
        node.DBVendor = c.vendor;
        node.setStartToken(s[0]);
        node.setEndToken(s[s.list.Count() - 1]);
        node.p3_outputsql(ofSql);
        EXPECT_EQ(show(node.p3_gettext()), c.expected);
    }
    // The DB2 and T-SQL lexers read a label ("x:") first: the label and "=" written together
    // scan again as they were (payr:= stays payr:=). MySQL reads x:= as x and ":=": there
    // ":" "=" is kept apart.
    for (TDbVendor vendor : {DbVDB2, DbVMssql, DbVGeneric, DbVMysql}) {
        SCOPED_TRACE(static_cast<int>(vendor));
        Script s(u"x =");
        s[0]->AsText = u"x:";
        TKx_Node node;
        node.DBVendor = vendor;
        node.setStartToken(s[0]);
        node.setEndToken(s[s.list.Count() - 1]);
        node.p3_outputsql(ofSql);
        EXPECT_EQ(show(node.p3_gettext()), vendor == DbVMysql ? "x: =" : "x:=");
    }
}

TEST_F(NodeWriter, AccessHashThatOpensNoDateIsClosedByNothingOnItsLine) {
    // Access reads "#" up to the next "#" of its line as one date literal, whatever stands
    // between: a "#" that opened no date in the script (#a, a lone "#") must not get another "#"
    // written after it on its line, inside a literal or comment included. The line ends before
    // the token that holds one; the blank before it does not trail the line.
    const struct {
        const char* id;
        const char16_t* sql;
        const char16_t* first;  ///< the first token's text, when the scanner cannot make it
        const char* expected;
    } cases[] = {
        {"hash-1.name-then-hash", u"#a , b # )", nullptr, "#a , b<CR><LF># )"},
        {"hash-1.lone-then-name", u"# a #b", nullptr, "# a<CR><LF>#b"},
        {"hash-1.then-literal", u"#a 'x#'", nullptr, "#a<CR><LF>'x#'"},
        {"hash-1.then-comment", u"#a -- c #", nullptr, "#a<CR><LF>-- c #"},
        {"hash-1.then-operator-run", u"x #= #b", u"x", "x #=<CR><LF>#b"},
        {"hash-2.line-already-ends", u"#a\nb #", nullptr, "#a<CR><LF>b #"},
        {"hash-2.no-hash-after", u"#a , b )", nullptr, "#a , b )"},
        {"hash-2.date-closes-itself", u"d x #c", u"#1/2#", "#1/2# x #c"},
        {"hash-2.hash-only-before", u"x 'y#' #a", nullptr, "x 'y#' #a"},
    };
    const auto written = [](const Script& s, TDbVendor vendor, TOutputFmt format) {
        TKx_Node node;
        node.DBVendor = vendor;
        node.setStartToken(s[0]);
        node.setEndToken(s[s.list.Count() - 1]);
        node.p3_outputsql(format);
        return node.p3_gettext();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        if (c.first != nullptr) s[0]->AsText = c.first;
        for (int i = 0; i < s.list.Count(); ++i)
            if (s[i]->AsText == u"#=") s[i]->TokenType = ttMultiCharOperator;
        blanksFromInput(s.list);
        // The writer takes line breaks from the layout, not from line-break tokens.
        for (int i = 1; i < s.list.Count(); ++i)
            if (s[i]->TokenType == ttReturn) s[i - 1]->storepp_linebreakafter(1);
        EXPECT_EQ(show(written(s, DbVAccess, ofSql)), c.expected);
    }
    // Every format and compact mode, which otherwise joins lines, end the line too. Other
    // dialects read "#" as a character of a name: nothing changes there.
    Script s(u"#a , b # )");
    blanksFromInput(s.list);
    EXPECT_EQ(show(written(s, DbVMssql, ofSql)), "#a , b # )");
    EXPECT_NE(ToUtf8(written(s, DbVAccess, ofhtml)).find("\r\n<br/>"), std::string::npos);
    EXPECT_NE(ToUtf8(written(s, DbVAccess, ofrtf)).find("\r\n\\line "), std::string::npos);
    options().CompactMode = cpmugly;
    EXPECT_EQ(show(written(s, DbVAccess, ofSql)), "#a , b<CR><LF># )");
    options().CompactMode = cpmNone;

    // Written together (the layout leaving no blank), a name and a date after it, or a date and
    // a name after it, read back apart; a lone "#" and a name do not.
    const struct {
        const char* id;
        const char16_t* first;
        const char16_t* second;
        const char* expected;
    } pairs[] = {
        {"hash-3.name-date", u"L", u"#1/2/2003#", "L#1/2/2003#"},
        {"hash-3.date-name", u"#1/2/2003#", u"x", "#1/2/2003#x"},
        {"hash-3.hash-name", u"#", u"a", "# a"},
    };
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.id);
        Script pair(u"p q");
        pair[0]->AsText = c.first;
        pair[2]->AsText = c.second;
        EXPECT_EQ(show(written(pair, DbVAccess, ofSql)), c.expected);
    }
}

TEST_F(NodeWriter, LineCommentAlwaysEndsItsLine) {
    Script s(u"a -- note\nb");
    lay(s.find(u"a"), 0, 0, 1);
    // The layout puts no line break after the comment; the next token still starts a new line.
    EXPECT_EQ(show(write(s, ofSql)), "a -- note<CR><LF>b");
    EXPECT_NE(ToUtf8(write(s, ofhtml)).find("note</span>\r\n<br/><span"), std::string::npos);
    const std::u16string rtf = write(s, ofrtf);
    EXPECT_NE(rtf.find(u"note\r\n\\line "), std::u16string::npos) << show(rtf);
}

TEST_F(NodeWriter, TokensWrittenOneByOneKeepTheirOwnLineBreaks) {
    // A statement writing its tokens itself, line-break tokens included: the comment's line
    // already ends, so no second line break is added.
    Script s(u"-- c\nb");
    std::u16string text;
    int32_t width = 0;
    TKxNodeWriter writer(text, width, DbVMssql);
    for (int i = 0; i < s.list.Count(); ++i) writer.p3_writetoken(s[i], ofSql);
    EXPECT_EQ(show(text), "-- c<LF>b");

    // Emptying the text starts a new one: the comment written before no longer counts.
    text.clear();
    writer.p3_writetoken(s[0], ofSql);
    text.clear();
    writer.p3_writetoken(s[2], ofSql);
    EXPECT_EQ(show(text), "b");
}

// --- Compact mode ------------------------------------------------------------------------------

TEST_F(NodeWriter, CompactModeWrapsAtBreakableTokens) {
    options().CompactMode = cpmugly;
    options().LineWidth = 12;
    Script s(u"aaaaa bbbbb ccccc ddddd");
    blanksFromInput(s.list);
    EXPECT_EQ(show(write(s, ofSql)), "aaaaa bbbbb<CR><LF>ccccc ddddd");

    // A token longer than the line starts no empty line before it, and a blank never starts a
    // line: the token after it wraps, and the blank does not trail the line.
    Script longer(u"aaaaaaaaaaaaaaa b");
    blanksFromInput(longer.list);
    EXPECT_EQ(show(write(longer, ofSql)), "aaaaaaaaaaaaaaa<CR><LF>b");

    // A line break of the layout inside a line becomes one blank; two blanks are written once.
    lay(s.find(u"bbbbb"), 0, 1, 0, 1);
    lay(s.find(u"ccccc"), 1, 4, 1);
    options().LineWidth = 80;
    EXPECT_EQ(show(write(s, ofSql)), "aaaaa bbbbb ccccc ddddd");
}

// A line break of the layout after a blank is written as no second blank, and takes no column:
// the text wraps where the same text read from one line wraps.
TEST_F(NodeWriter, CompactModeCountsOnlyTheBlanksItWrites) {
    options().CompactMode = cpmugly;
    options().LineWidth = 14;
    Script s(u"aaaaa bbbbb cc");
    blanksFromInput(s.list);
    EXPECT_EQ(show(write(s, ofSql)), "aaaaa bbbbb cc");
    lay(s.find(u"bbbbb"), 1, 2, 1);
    EXPECT_EQ(show(write(s, ofSql)), "aaaaa bbbbb cc");
}

TEST_F(NodeWriter, CompactModeKeepsDottedNamesAndSignsTogether) {
    options().CompactMode = cpmugly;
    options().LineWidth = 8;
    Script s(u"x aaaa.bbbb - 5");
    blanksFromInput(s.list);
    s.find(u"-")->TokenType = ttMinus;
    EXPECT_FALSE(TKxNodeWriter::p3_isbreakable(s.find(u"bbbb")));
    EXPECT_TRUE(TKxNodeWriter::p3_isbreakable(s.find(u".")));
    EXPECT_FALSE(TKxNodeWriter::p3_isbreakable(s.find(u"5")));
    EXPECT_TRUE(TKxNodeWriter::p3_isbreakable(s.find(u"-")));
    EXPECT_TRUE(TKxNodeWriter::p3_isbreakable(s.find(u"x")));  // first of its list
    EXPECT_TRUE(TKxNodeWriter::p3_isbreakable(s[1]));          // a blank
    // «bbbb» passes the width but cannot start a line; without the dot it would.
    lay(s.find(u"bbbb"), 0, 0, 0);
    EXPECT_EQ(show(write(s, ofSql, 0, s.pos(u"bbbb"))), "x aaaa.bbbb");
    Script t(u"x aaaa bbbb");
    blanksFromInput(t.list);
    EXPECT_EQ(show(write(t, ofSql)), "x aaaa<CR><LF>bbbb");
}

TEST_F(NodeWriter, CompactModeWrapsAsTheLayoutSpacesNotAsTheSourceDid) {
    // The source wrote no blank between the items; the layout gives each a blank. The wrap
    // falls where it falls for the source with blanks, so a second run keeps it.
    options().CompactMode = cpmugly;
    options().LineWidth = 12;
    for (const char16_t* text : {u"x,t.a,t.b,t.c", u"x, t.a, t.b, t.c"}) {
        Script s(text);
        for (int i = 0; i < s.list.Count(); ++i)
            if (s[i]->AsText == u",") lay(s[i], 0, 0, 1);
        EXPECT_EQ(show(write(s, ofSql)), "x, t.a, t.b,<CR><LF>t.c") << ToUtf8(text);
    }
}

TEST_F(NodeWriter, CompactModeTurnsLineCommentsIntoBlockComments) {
    options().CompactMode = cpmugly;
    Script s(u"a -- note\nb");
    lay(s.find(u"a"), 0, 0, 1);
    lay(s.find(u"-- note"), 0, 0, 0, 1);
    EXPECT_EQ(show(write(s, ofSql)), "a /* -- note */ b");
    EXPECT_EQ(ToUtf8(write(s, ofhtml2)),
              "<font color = \"maroon\">a</font> <font color = \"green\"><i>/* "
              "&#45;&#45;&nbsp;note */</i></font> <font color = \"maroon\">b</font>");

    // A comment holding "*/" or "/*" cannot become one ("*/" would end it early, and a nested
    // "/*" would leave it open to the end of the script): it stays and the line ends right after
    // it (the blank of the layout after it would trail the line).
    for (const char16_t* comment : {u"-- x */ y", u"-- x /* y"}) {
        Script t(u"a " + std::u16string(comment) + u"\nb");
        lay(t.find(u"a"), 0, 0, 1);
        lay(t.find(comment), 0, 0, 0, 1);
        EXPECT_EQ(show(write(t, ofSql)), "a " + ToUtf8(comment) + "<CR><LF>b");
    }
}

// --- HTML --------------------------------------------------------------------------------------

TEST_F(NodeWriter, HtmlEscapesAndHighlights) {
    const struct {
        const char* id;
        const char16_t* sql;
        TTokenType type;  ///< given to the script's only token (ttUnknown: as scanned)
        const char* expected;
    } cases[] = {
        {"html-1.string", u"'a<b'", ttUnknown, "<span style=\"color: red; \">'a&#60;b'</span>"},
        {"html-1.string-blanks", u"'a & b'", ttUnknown,
         "<span style=\"color: red; \">'a&nbsp;&#38;&nbsp;b'</span>"},
        {"html-1.identifier", u"abc", ttUnknown, "<span style=\"color: maroon; \">abc</span>"},
        {"html-1.quoted", u"\"a<b\"", ttUnknown,
         "<span style=\"color: maroon; \">&quot;a&lt;b&quot;</span>"},
        {"html-1.keyword", u"select", ttUnknown, "<span style=\"color: blue; \">select</span>"},
        {"html-1.less", u"<", ttUnknown, "<span style=\"color: silver; \">&lt;</span>"},
        {"html-1.not-equal", u"<>", ttUnknown, "&lt;&gt;"},
        {"html-1.line-comment", u"-- a b", ttUnknown,
         "<span style=\"color: green; font-style: italic; \">&#45;&#45;&nbsp;a&nbsp;b</span>"},
        {"html-1.block-comment", u"/* a\r\n  b */", ttUnknown,
         "<span style=\"color: green; font-style: italic; "
         "\">/*&nbsp;a\r\n<br/>&nbsp;&nbsp;b&nbsp;*/"
         "</span>"},
        {"html-2.system-variable", u"@@rowcount", ttKeyWord,
         "<span style=\"color: fuchsia; font-style: italic; \">@@rowcount</span>"},
        {"html-2.stored-procedure", u"sp_who", ttUnknown,
         "<span style=\"color: #8000FF; \">sp_who</span>"},
        {"html-2.no-element", u"x", ttReservedWord, "x"},
        // A token's text is shown as it stands: a tab inside it stays a tab, and a control
        // character that HTML does not allow is shown by its picture (U+2400 + its code).
        {"tab-in-line-comment", u"-- Server version\t8.0.36", ttUnknown,
         "<span style=\"color: green; font-style: italic; \">&#45;&#45;&nbsp;Server&nbsp;"
         "version&#9;8.0.36</span>"},
        {"tab-in-string", u"'a\tb'", ttUnknown, "<span style=\"color: red; \">'a&#9;b'</span>"},
        {"tab-in-block-comment", u"/* a\tb */", ttUnknown,
         "<span style=\"color: green; font-style: italic; \">/*&nbsp;a&#9;b&nbsp;*/</span>"},
        {"backspace-in-string", u"'a\bb'", ttUnknown,
         "<span style=\"color: red; \">'a\u2408b'</span>"},
        {"escape-in-comment", u"-- a\x1b", ttUnknown,
         "<span style=\"color: green; font-style: italic; \">&#45;&#45;&nbsp;a\u241b</span>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        ASSERT_EQ(s.list.Count(), 1);
        if (c.type != ttUnknown) s[0]->TokenType = c.type;
        EXPECT_EQ(ToUtf8(write(s, ofhtml)), c.expected);
    }
}

TEST_F(NodeWriter, HtmlFormsAndLineBreaks) {
    Script s(u"select x");
    lay(s.find(u"x"), 1, 2, 0);
    EXPECT_EQ(ToUtf8(write(s, ofhtml2)),
              "<font color = \"blue\">select</font>\r\n<br/>&nbsp;&nbsp;"
              "<font color = \"maroon\">x</font>");
}

TEST_F(NodeWriter, HtmlFunctionNamesByDialect) {
    Script s(u"getdate");
    s[0]->DBObjType = ttObjFunction;
    TKx_Node node;
    node.setStartToken(s[0]);
    node.setEndToken(s[0]);
    node.p3_outputsql(ofhtml);
    EXPECT_EQ(ToUtf8(node.p3_gettext()),
              "<span style=\"color: fuchsia; font-style: italic; \">getdate</span>");
    node.SetDBVendor(DbVOracle);
    node.p3_outputsql(ofhtml);
    EXPECT_EQ(ToUtf8(node.p3_gettext()),
              "<span style=\"color: #FF0080; font-weight: bold; \">getdate</span>");
}

// --- RTF ---------------------------------------------------------------------------------------

TEST_F(NodeWriter, RtfRunsPerToken) {
    Script s(u"a <> b");
    blanksFromInput(s.list);
    const std::u16string rtf = write(s, ofrtf);
    // Every token is written, the operator too, each after a run header.
    EXPECT_EQ(ToUtf8(rtf),
              "\\plain \\f0\\fs20\\cf1 a\\plain\\f0\\fs20  \\plain\\f0\\fs20 <>"
              "\\plain\\f0\\fs20  \\plain \\f0\\fs20\\cf1 b");
}

TEST_F(NodeWriter, RtfEscapesAndSplitsComments) {
    Script s(u"'{é}' /* a\r\n\tb */");
    lay(s[0], 0, 0, 1);
    std::u16string text;
    int32_t width = 0;
    TKxNodeWriter writer(text, width, DbVMssql);
    writer.p3_outputsql(s[0], s[2], ofrtf);
    const std::string rtf = ToUtf8(text);
    EXPECT_EQ(rtf,
              "\\plain \\f0\\fs20\\cf10 '\\{\\u233?\\}'\\plain\\f0\\fs20  "
              "\\plain \\f0\\i\\fs20\\cf13 /* a\r\n\\line \\plain \\f0\\i\\fs20\\cf13 \\tab b */");
}

TEST_F(NodeWriter, TokenTextsAsTheyStand) {
    // Whatever a token holds is shown as it stands: a tab inside it (blanks around tokens may
    // take the input-tab text, the token's own tab may not), a control character (RTF writes
    // it as \uN?; a reader of a code page drops \'08), and the line end a token holds itself
    // (the DB2 "\" that continues a line).
    const struct {
        const char* id;
        std::u16string text;
        TTokenType type;
        const char* html;
        const char* rtf;
    } cases[] = {
        {"tab-in-line-comment", u"-- a\tb", ttDoublehyphenComment,
         "<span style=\"color: green; font-style: italic; \">&#45;&#45;&nbsp;a&#9;b</span>",
         "\\plain \\f0\\i\\fs20\\cf12 -- a\\tab b"},
        {"tab-in-quoted-name", u"\"a\tb\"", ttDQString,
         "<span style=\"color: maroon; \">&quot;a&#9;b&quot;</span>",
         "\\plain \\f0\\fs20\\cf1 \"a\\tab b\""},
        {"backspace-and-nul", std::u16string(u"'a\bb\0'", 6), ttSQString,
         "<span style=\"color: red; \">'a\u2408b\u2400'</span>",
         "\\plain \\f0\\fs20\\cf10 'a\\u8?b\\u0?'"},
        {"continuation", u"\\\r\n", ttBackSlash, "\\\r\n<br/>",
         "\\plain\\f0\\fs20 \\\\\r\n\\line \\plain\\f0\\fs20 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(u"x");
        s[0]->AsText = c.text;
        s[0]->TokenType = c.type;
        EXPECT_EQ(ToUtf8(write(s, ofhtml)), c.html);
        EXPECT_EQ(ToUtf8(write(s, ofrtf)), c.rtf);
        EXPECT_EQ(s[0]->AsText, c.text);
    }
}

TEST_F(NodeWriter, CompactRtfKeepsLineBreaksInsideATokenAsTheyStood) {
    // A string literal or comment over two lines is written over two lines: compact mode turns
    // the layout's line breaks into blanks, never one inside a token, and never wraps inside it.
    options().CompactMode = cpmugly;
    options().LineWidth = 10;
    Script s(u"a 'x\r\nyyyyyyyyyyyy' /* c\r\nd */");
    blanksFromInput(s.list);
    const std::string rtf = ToUtf8(write(s, ofrtf));
    EXPECT_NE(rtf.find("'x\r\n\\line \\plain \\f0\\fs20\\cf10 yyyyyyyyyyyy'"), std::string::npos)
        << rtf;
    EXPECT_NE(rtf.find("/* c\r\n\\line \\plain \\f0\\i\\fs20\\cf13 "), std::string::npos) << rtf;
}

TEST_F(NodeWriter, RtfBlankAndLineBreakTokens) {
    Script s(u"a\t \r\nb");
    std::u16string text;
    int32_t width = 0;
    TKxNodeWriter writer(text, width, DbVMssql);
    writer.p3_writetokeninrtf(s[1], ofrtf);
    writer.p3_writetokeninrtf(s[2], ofrtf);
    EXPECT_EQ(ToUtf8(text), "\\plain\\f0\\fs20    \r\n\\line ");
    // The tokens keep their text.
    EXPECT_EQ(s[1]->AsText, u"\t ");
    EXPECT_EQ(s[2]->AsText, u"\r\n");
}

// --- Re-indented texts -------------------------------------------------------------------------

TEST_F(NodeWriter, LongCommentsFollowTheirColumnWithoutChangingTheToken) {
    // The later lines move by as much as the comment moved from its source column, so a
    // second run leaves them where they are; moving left takes only blanks away.
    Script s(u"/* a\r\nb */");
    std::u16string text;
    int32_t width = 0;
    TKxNodeWriter writer(text, width, DbVMssql, [](TSourceToken*) { return 4; });
    s[0]->setpp_spacebefore(4);
    writer.p3_outputsql(s[0], s[0], ofSql);
    EXPECT_EQ(show(text), "    /* a<CR><LF>    b */");
    EXPECT_EQ(s[0]->AsText, u"/* a\r\nb */");
    s[0]->ColumnNo = 5;
    writer.p3_outputsql(s[0], s[0], ofSql);
    EXPECT_EQ(show(text), "    /* a<CR><LF>b */");
    // Moving left, every later line moves by one amount: no more than the least indented line
    // has blanks, so the lines keep their indentation relative to each other.
    struct Left {
        const char16_t* comment;
        int32_t column;
        const char* written;
    };
    const Left lefts[] = {
        {u"/* a\r\n   b\r\n x\r\nc */", 3, "/* a<CR><LF>   b<CR><LF> x<CR><LF>c */"},
        {u"/* c1\r\n      second\r\n         third */", 29,
         "/* c1<CR><LF>second<CR><LF>   third */"},
        {u"/* c1\r\n      second\r\n         third */", 4,
         "/* c1<CR><LF>   second<CR><LF>      third */"},
        // A line of blanks only does not hold the others back.
        {u"/* c1\r\n\r\n      second\r\n        third */", 29,
         "/* c1<CR><LF><CR><LF>second<CR><LF>  third */"},
    };
    for (const Left& l : lefts) {
        Script left(l.comment);
        left[0]->ColumnNo = l.column;
        writer.p3_outputsql(left[0], left[0], ofSql);
        EXPECT_EQ(show(text), l.written) << l.column;
    }

    // A string of formatted SQL is re-indented too, an ordinary one is not.
    Script t(u"'a\r\nb'");
    writer.p3_outputsql(t[0], t[0], ofSql);
    EXPECT_EQ(show(text), "'a<CR><LF>b'");
    t[0]->TokenFlags = 2;
    writer.p3_outputsql(t[0], t[0], ofSql);
    EXPECT_EQ(show(text), "'a<CR><LF>    b'");
    EXPECT_EQ(t[0]->AsText, u"'a\r\nb'");
}

TEST_F(NodeWriter, NodeReindentsACommentToItsColumn) {
    Script s(u"select /* a\r\nb */ x");
    blanksFromInput(s.list);
    PartsNode node;
    for (int i = 0; i < s.list.Count(); ++i) node.add(s[i]);
    // The comment began its line in the source and stands 7 columns after the node's start
    // now: its second line moves by 7 too.
    s.find(u"/* a\r\nb */")->ColumnNo = 1;
    node.p3_outputsql(ofSql);
    EXPECT_EQ(show(node.p3_gettext()), "select /* a<CR><LF>       b */ x");
    EXPECT_EQ(s.find(u"/* a\r\nb */")->AsText, u"/* a\r\nb */");
}

}  // namespace
