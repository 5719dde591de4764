// TSourceToken: the layout setters' comment rules, XML, line queries, prefix text and the links
// to its statement.
#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "core/sourcetoken.h"
#include "statements/sqlstatement.h"
#include "tokenscript.h"

using namespace zant;
using namespace zant::testing;

namespace {

// A token made without a list or owner has -1 for its line, column and list index, so 0 stays free
// to mean a real first position. The span is the exception: it starts at 1, the token alone.
TEST(SourceToken, CreationValues) {
    TSourceToken t;
    EXPECT_EQ(t.TokenType, ttUnknown);
    EXPECT_EQ(t.DBObjType, ttObjUnknown);
    EXPECT_EQ(t.OriginalTokenCode, -1);
    EXPECT_EQ(t.LineNo, -1);
    EXPECT_EQ(t.ColumnNo, -1);
    EXPECT_EQ(t.PosInList, -1);
    EXPECT_EQ(t.GetTextSeqNo(), -1);
    EXPECT_EQ(t.GetPrettySpan(), 1);
    EXPECT_EQ(t.Getp3_offset(), -1);
    EXPECT_TRUE(t.UniqueLink);
    EXPECT_EQ(t.DBVendor, DbVMssql);
    EXPECT_EQ(t.Location, elUnknown);
    EXPECT_STREQ(t.ClassName(), "TSourceToken");
    // Operations that need a list answer their neutral result.
    EXPECT_EQ(t.NextSolidToken(1, true), nullptr);
    EXPECT_EQ(t.searchToken(264, 1, true), nullptr);
    EXPECT_EQ(t.GetPrefixText(), u"");
    t.AsText = u"x";
    EXPECT_EQ(t.GetAsPrettyText(), u"x");
}

TEST(SourceToken, LayoutCountersKeepEveryValue) {
    // Values beyond 16 bits are kept aside; each counter keeps its own, and the others stay.
    const int values[] = {0, 1, -1, 32767, 32768, -32767, -32768, -32769, 100000, INT_MAX, INT_MIN};
    for (int counter = 0; counter < 4; ++counter) {
        for (int v : values) {
            SCOPED_TRACE(::testing::Message() << "counter " << counter << " value " << v);
            TSourceToken t;
            // All four counters get distinct starting values, and 70000 is already beyond 16 bits,
            // so the loop also stores a wide value while another counter holds one.
            t.setpp_linebreakbefore(7);
            // storepp_linebreakafter writes to this token itself, whereas setpp_linebreakafter may
            // pass the value on to a comment behind it.
            t.storepp_linebreakafter(-8);
            t.setpp_spacebefore(70000);
            t.setpp_spaceafter(9);
            // The order must match the numbering in set and get: 0 breaks before, 1 breaks after,
            // 2 blanks before, 3 blanks after.
            const int before[4] = {7, -8, 70000, 9};
            auto set = [&](int n) {
                if (counter == 0) t.setpp_linebreakbefore(n);
                if (counter == 1) t.storepp_linebreakafter(n);
                if (counter == 2) t.setpp_spacebefore(n);
                if (counter == 3) t.setpp_spaceafter(n);
            };
            auto get = [&](int i) {
                return i == 0 ? t.pp_linebreakbefore()
                       : i == 1 ? t.pp_linebreakafter()
                       : i == 2 ? t.pp_spacebefore()
                                : t.pp_spaceafter();
            };
            set(v);
            // Reading all four shows a write that spills into a neighbour. With counter 0 and
            // value 32768 the expected row is 32768, -8, 70000, 9.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(get(i), i == counter ? v : before[i]);
            set(v / 3);  // a wide value over a wide one, or a small one over it
            // 100000 / 3 is 33333, still too wide for 16 bits, while 32768 / 3 is 10922 and fits,
            // so a wide value is overwritten in both ways.
            EXPECT_EQ(get(counter), v / 3);
            set(3);
            EXPECT_EQ(get(counter), 3);
        }
    }
}

TEST(SourceToken, OwnedTokenKeepsItsOwnerWhenItGetsLinks) {
    // The links block takes over the word that names the owner.
    auto owner = std::make_unique<TKxComponent>();
    // The raw pointer is never deleted here, because the component that owns the token frees it.
    auto* t = new TSourceToken(owner.get());
    EXPECT_EQ(t->Owner(), owner.get());
    t->SetTextSeqNo(5);
    // 1 << 20 is 1048576, too wide for 16 bits, so the token now holds an owner, a sequence number
    // and a wide counter at once.
    t->setpp_spacebefore(1 << 20);
    EXPECT_EQ(t->Owner(), owner.get());
    EXPECT_EQ(t->GetTextSeqNo(), 5);
    EXPECT_EQ(t->pp_spacebefore(), 1 << 20);
    auto other = std::make_unique<TKxComponent>();
    // Inserting into another component must also take the token out of the first one. Otherwise
    // both would list it as a child and both would free it.
    other->InsertComponent(t);
    EXPECT_EQ(owner->ChildCount(), 0);
    EXPECT_EQ(t->Owner(), other.get());
    EXPECT_EQ(t->GetTextSeqNo(), 5);
    other.reset();  // frees the token and its links
    EXPECT_EQ(owner->ChildCount(), 0);
}

TEST(SourceToken, NewSourceTokenFillsAndClearsClassification) {
    TSourceToken t;
    // Both fields are set beforehand so that the checks for ttObjUnknown and 0 below prove
    // clearing, not just untouched defaults.
    t.DBObjType = ttObjTable;
    t.TokenCode = 264;
    NewSourceToken(&t, u"abc", ttIdentifier, wtIdentifier, eNotAComment, 3, 7);
    EXPECT_EQ(t.AsText, u"abc");
    EXPECT_EQ(t.TokenType, ttIdentifier);
    EXPECT_EQ(t.WordType, wtIdentifier);
    EXPECT_EQ(t.LineNo, 3);
    EXPECT_EQ(t.ColumnNo, 7);
    EXPECT_EQ(t.DBObjType, ttObjUnknown);
    EXPECT_EQ(t.TokenCode, 0);
    // An empty text clears the one before.
    NewSourceToken(&t, u"", ttUnknown, wtNotAWord, eNotAComment, -1, -1);
    EXPECT_EQ(t.AsText, u"");
    // A null token must be accepted without effect; there is nothing to compare, so the test only
    // needs the call to return.
    NewSourceToken(nullptr, u"abc", ttIdentifier, wtIdentifier, eNotAComment, -1, -1);
}

TEST(SourceToken, AssignCopiesClassAndPositionButNotLinksOrLayout) {
    Script s(u"a b");
    TSourceToken* src = s[0];
    src->TokenStatus = tsAddbyHand;
    src->DBObjType = ttObjTable;
    src->SetLinkMark(1);
    src->TokenFlags = 2;
    src->DBVendor = DbVOracle;
    src->setpp_spacebefore(4);
    // Index 2 is "b", since the blank between the words is a token of its own at index 1.
    src->SetSeparatorToken(s[2]);
    TSourceToken dest;
    dest.Assign(src);
    EXPECT_EQ(dest.AsText, u"a");
    EXPECT_EQ(dest.TokenCode, 264);
    EXPECT_EQ(dest.TokenStatus, tsAddbyHand);
    EXPECT_EQ(dest.DBObjType, ttObjTable);
    EXPECT_EQ(dest.GetLinkMark(), 1);
    EXPECT_EQ(dest.TokenFlags, 2);
    EXPECT_EQ(dest.DBVendor, DbVOracle);
    // The index is copied although Container is not, so the copy carries position 0 without
    // belonging to a list. PosInList alone therefore does not prove membership.
    EXPECT_EQ(dest.PosInList, 0);
    EXPECT_EQ(dest.Container, nullptr);
    EXPECT_EQ(dest.GetSeparatorToken(), nullptr);
    EXPECT_EQ(dest.pp_spacebefore(), 0);
    // Assigning from null leaves the earlier copy as it was instead of clearing it.
    dest.Assign(nullptr);
    EXPECT_EQ(dest.AsText, u"a");
}

// ---- setpp_linebreakafter and setpp_allowToKeepEmptyLines ----

struct LinebreakAfterCase {
    const char* id;
    std::u16string sql;
    std::u16string onText;   // the token asked
    int commentBreakBefore;  // pp_linebreakbefore given to every comment first
    // The number of breaks passed to setpp_linebreakafter; zero is treated differently from other
    // values when a "--" comment follows.
    int n;
    std::u16string receiverText;  // the token that must end up with n; "" for none
};

const LinebreakAfterCase kLinebreakAfter[] = {
    {"lba-1.dash-same-line", u"a -- c\r\nb", u"a", 0, 1, u"-- c"},
    {"lba-1.dash-zero-keeps-all", u"a -- c\r\nb", u"a", 0, 0, u""},
    {"lba-2.slash-then-dash", u"a /* x */ -- y\r\nb", u"a", 0, 2, u"-- y"},
    {"lba-2.slash-zero", u"a /* x */ b", u"a", 0, 0, u"/* x */"},
    {"lba-2.slash-one", u"a /* x */ b", u"a", 0, 1, u"/* x */"},
    {"lba-3.comment-on-own-line", u"a\r\n-- c\r\nb", u"a", 1, 1, u"a"},
    {"lba-3.comment-moved-to-next-line", u"a -- c\r\nb", u"a", 1, 1, u"a"},
    {"lba-3.no-comment", u"a b", u"a", 0, 3, u"a"},
    {"lba-3.last-token", u"a", u"a", 0, 1, u"a"},
    {"lba-4.dash-itself", u"a -- c\r\n-- d", u"-- c", 0, 2, u"-- c"},
};

TEST(SourceToken, SetLinebreakAfterPassesThroughSameLineComments) {
    for (const auto& c : kLinebreakAfter) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        for (int i = 0; i < s.list.Count(); ++i) {
            s[i]->storepp_linebreakafter(9);  // a value no case asks for
            // The attribute decides whether a comment starts a line, not the break in the source:
            // with 1 here, "a -- c" is handled as if the comment stood on the next line.
            if (s[i]->IsComment()) s[i]->setpp_linebreakbefore(c.commentBreakBefore);
        }
        s.find(c.onText)->setpp_linebreakafter(c.n);
        for (int i = 0; i < s.list.Count(); ++i) {
            // The receiver is found by its text, so that text must occur once in the case's
            // script. With an empty receiverText each token has to keep the 9, including the one
            // asked.
            const bool receiver = !c.receiverText.empty() && s[i]->AsText == c.receiverText;
            EXPECT_EQ(s[i]->pp_linebreakafter(), receiver ? c.n : 9) << show(s[i]->AsText);
        }
    }
}

TEST(SourceToken, AllowToKeepEmptyLinesFollowsTheSameRule) {
    Script s(u"a /* x */ -- y\r\nb");
    s.find(u"a")->setpp_allowToKeepEmptyLines(true);
    EXPECT_FALSE(s.find(u"a")->pp_allowToKeepEmptyLines);
    EXPECT_FALSE(s.find(u"/* x */")->pp_allowToKeepEmptyLines);
    EXPECT_TRUE(s.find(u"-- y")->pp_allowToKeepEmptyLines);
    // A false request also goes to the comment (unlike a zero line-break request).
    s.find(u"a")->setpp_allowToKeepEmptyLines(false);
    EXPECT_FALSE(s.find(u"-- y")->pp_allowToKeepEmptyLines);
}

TEST(SourceToken, SetLinebreakAfterOnALongRunOfComments) {
    std::u16string sql = u"a";
    // A setter that nested one call per comment would go 20000 calls deep here.
    for (int i = 0; i < 20000; ++i) sql += u" /* c */";
    sql += u" -- end\r\nb";
    Script s(sql);
    s[0]->setpp_linebreakafter(1);
    EXPECT_EQ(s.find(u"-- end")->pp_linebreakafter(), 1);
    EXPECT_EQ(s[0]->pp_linebreakafter(), 0);
}

TEST(SourceToken, SpaceBeforeAfterPreviousToken) {
    Script s(u"a /* c */ b");
    TSourceToken* b = s.find(u"b");
    TSourceToken* comment = s.find(u"/* c */");
    b->setpp_spacebefore(5);
    // The blank moves to the token in front as its space after, and the token's own count drops
    // from 5 to 0, so the gap is not counted twice.
    b->Setpp_spacebefore_afterprevtoken(1);
    EXPECT_EQ(comment->pp_spaceafter(), 1);  // the comment counts as the previous token
    EXPECT_EQ(b->pp_spacebefore(), 0);

    // Back to 0, so that the check below can tell that this call wrote nothing to the comment.
    comment->setpp_spaceafter(0);
    b->setpp_linebreakbefore(1);  // starts a line: its own indent
    b->Setpp_spacebefore_afterprevtoken(1);
    EXPECT_EQ(b->pp_spacebefore(), 1);
    EXPECT_EQ(comment->pp_spaceafter(), 0);

    // The break before "b" is removed so that the break after the comment is the sole reason for
    // "b" to keep its own blanks.
    b->setpp_linebreakbefore(0);
    comment->storepp_linebreakafter(1);  // previous token ends its line
    b->Setpp_spacebefore_afterprevtoken(2);
    EXPECT_EQ(b->pp_spacebefore(), 2);
    EXPECT_EQ(comment->pp_spaceafter(), 0);

    s[0]->Setpp_spacebefore_afterprevtoken(3);  // no previous token
    EXPECT_EQ(s[0]->pp_spacebefore(), 3);
}

// ---- XML ----

struct XmlCase {
    const char* id;
    std::u16string sql;  // one token
    int code;            // 0: the scanner's code
    std::u16string expected;
};

// A string holding "<" is wrapped whole in CDATA, while other strings and quoted identifiers are
// escaped character by character. Text that already reads "&amp;" becomes "&amp;amp;", so an XML
// reader gets the original back. Since "]]>" would end a CDATA section early, it is cut after "]]"
// and the ">" goes into a second section.
const XmlCase kXml[] = {
    {"xml-1.string-with-lt", u"'a<b'", 0, u"<![CDATA['a<b']]>"},
    {"xml-1.string-amp-apos", u"'a&b'", 0, u"&apos;a&amp;b&apos;"},
    {"xml-1.string-entity-once", u"'&amp;'", 0, u"&apos;&amp;amp;&apos;"},
    {"xml-1.string-quote-gt", u"'\"x>'", 0, u"&apos;&quot;x&gt;&apos;"},
    {"xml-2.comment-cdata", u"/* a<b & c */", 0, u"<![CDATA[/* a<b & c */]]>"},
    {"xml-2.comment-cdata-end-split", u"/* ]]> */", 0, u"<![CDATA[/* ]]]]><![CDATA[> */]]>"},
    {"xml-2.dash-comment", u"-- x]]>", 0, u"<![CDATA[-- x]]]]><![CDATA[>]]>"},
    {"xml-3.less-or-equal", u"<=", 0, u"&lt;="},
    {"xml-3.not-equal", u"<>", 0, u"&lt;&gt;"},
    {"xml-3.shift-left", u"<<", 0, u"&lt;&lt;"},
    {"xml-3.less-than", u"<", 0, u"&lt;"},
    {"xml-3.greater-than", u">", 0, u"&gt;"},
    {"xml-3.ampersand", u"&", 38, u"&amp;"},
    {"xml-4.substitution-var", u"&&var", 0, u"&amp;&amp;var"},
    {"xml-4.substitution-var-1", u"&var", 0, u"&amp;var"},
    {"xml-4.quoted-identifier", u"\"a<b\"", 0, u"&quot;a&lt;b&quot;"},
    {"xml-4.keyword", u"select", 0, u"select"},
};

TEST(SourceToken, XmlContentEscapesEveryTextOnce) {
    for (const auto& c : kXml) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        // Only the first token is compared, so a script that scanned into several would test a
        // fragment. A failure here ends the test, and later cases do not run.
        ASSERT_EQ(s.list.Count(), 1);
        if (c.code != 0) s[0]->TokenCode = c.code;
        EXPECT_EQ(s[0]->PrepareAsTextForXml(), c.expected);
    }
}

TEST(SourceToken, XmlElement) {
    Script s(u"t");
    s[0]->DBObjType = ttObjTable;
    EXPECT_EQ(s[0]->GetAsXmlText(),
              u"<sourcetoken toketype=\"\" dbobjtype=\"table\">t</sourcetoken>");
}

// ---- line queries ----

TEST(SourceToken, EmptyLinesToken) {
    // Two conditions must hold: the type is ttReturn and the text has at least two breaks, with
    // blanks allowed between them. A single break merely ends a line, and the same breaks typed as
    // white space do not count.
    struct Case {
        std::u16string text;
        TTokenType type;
        bool empty;
    } cases[] = {
        {u"\r\n\r\n", ttReturn, true},
        {u"\r\n", ttReturn, false},
        {u"\r\n  \r\n  ", ttReturn, true},
        {u"\n\n", ttWhiteSpace, false},
    };
    for (const auto& c : cases) {
        TSourceToken t;
        t.TokenType = c.type;
        t.AsText = c.text;
        EXPECT_EQ(t.GetIsEmptyLines(), c.empty) << show(c.text);
    }
}

TEST(SourceToken, LineLengths) {
    struct Case {
        const char* id;
        TTokenType type;
        std::u16string text;
        int spaceBefore, spaceAfter;
        // multiLine is a number, not a flag: two breaks in a ttReturn token give 2, yet an
        // identifier with a break gives 0. Only the string row has its lines measured apart, 3 for
        // "'ab" and 5 for "cdef'"; the two-line comment reports its whole length, 11, for both.
        int multiLine, firstLine, lastLine, p3Length;
    } cases[] = {
        {"len-1.one-line", ttIdentifier, u"abc", 2, 1, 0, 3, 3, 6},
        {"len-2.comment-two-lines", ttSlashStarComment, u"/* ab\r\nc */", 2, 1, 1, 11, 11, 5},
        {"len-3.string-two-lines", ttSQString, u"'ab\r\ncdef'", 2, 0, 1, 3, 5, 5},
        {"len-4.identifier-with-break", ttIdentifier, u"ab\r\nc", 0, 0, 0, 5, 5, 1},
        {"len-5.return", ttReturn, u"\r\n\r\n", 0, 0, 2, 4, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TSourceToken t;
        t.TokenType = c.type;
        t.AsText = c.text;
        t.setpp_spacebefore(c.spaceBefore);
        t.setpp_spaceafter(c.spaceAfter);
        EXPECT_EQ(t.GetAsTextIsMultiLine(), c.multiLine);
        EXPECT_EQ(t.GetLengOfFirstLine(), c.firstLine);
        EXPECT_EQ(t.GetLengOfLastLine(), c.lastLine);
        EXPECT_EQ(t.GetP3_tokenlength(), c.p3Length);
    }
}

TEST(SourceToken, PrefixText) {
    struct Case {
        const char* id;
        std::u16string sql;
        std::u16string token;
        // The qualifier without the period that joins it to the token: "c" in "a.b.c" gives "a.b".
        // The text ends at the nearest blank, operator or comma on the left.
        std::u16string prefix;
    } cases[] = {
        {"prefix-1.three-parts", u"a.b.c", u"c", u"a.b"},
        {"prefix-1.first-token", u"a.b.c", u"a", u""},
        {"prefix-2.stops-at-blank", u"x = s.t", u"t", u"s"},
        {"prefix-2.stops-at-operator", u"x<=s.t", u"t", u"s"},
        {"prefix-2.stops-at-comma", u"f(a,s.t)", u"t", u"s"},
        {"prefix-3.no-qualifier", u"x t", u"t", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        EXPECT_EQ(s.find(c.token)->GetPrefixText(), c.prefix);
    }
}

TEST(SourceToken, TextQueries) {
    Script s(u"Select");
    // The comparison ignores case but needs the full length, so a longer word with the same start
    // does not match.
    EXPECT_TRUE(s[0]->IsString(u"SELECT"));
    EXPECT_FALSE(s[0]->IsString(u"SELECTS"));
    EXPECT_EQ(s[0]->GetTokenLen(), 6);
    s[0]->SetAsText(u"ab");
    // Each character is written with a blank in front, the first one included, and as four hex
    // digits.
    EXPECT_EQ(s[0]->getHexStr(), u" 0x0061 0x0062");
    EXPECT_EQ(s[0]->GetAsText(), u"ab");
}

TEST(SourceToken, RelatedTokensMadeOnFirstUseAndNotOwning) {
    Script s(u"t a b");
    TSourceTokenList* related = s[0]->GetRelatedTokens();
    ASSERT_NE(related, nullptr);
    EXPECT_FALSE(related->OwnsTokens);
    EXPECT_EQ(s[0]->GetRelatedTokens(), related);
    related->Add(s[2]);
    related->Add(s[4]);
    // Freeing the token frees the list, not the tokens in it (ASan would see a double free).
    TSourceToken* t = s.list.Extract(0);
    delete t;
    EXPECT_EQ(s.list.Count(), 4);
}

TEST(SourceToken, FirstAndLastTokenOfStatement) {
    Script s(u"select 1 ;");
    TCustomSqlStatement stmt;
    for (int i = 0; i < s.list.Count(); ++i) stmt.AddTokenToList(s[i]);
    EXPECT_TRUE(s[0]->IsFirstTokenInStmt());
    EXPECT_FALSE(s[0]->IsLastTokenInStmt());
    EXPECT_TRUE(s.find(u";")->IsLastTokenInStmt());
    // An explicit last token takes precedence over the list order: ";" is still in the statement
    // but no longer counts as its end.
    stmt.SetLastToken(s.find(u"1"));
    EXPECT_TRUE(s.find(u"1")->IsLastTokenInStmt());
    EXPECT_FALSE(s.find(u";")->IsLastTokenInStmt());
    TSourceToken loose;
    // A token that was never added to a statement answers false.
    EXPECT_FALSE(loose.IsFirstTokenInStmt());
}

TEST(SourceToken, PrettyTextSpansSolidTokens) {
    Script s(u"a  b c");
    EXPECT_EQ(s[0]->GetAsPrettyText(), u"a");
    // The span counts solid tokens, so 2 reaches "b", and the two blanks between come along as
    // written.
    s[0]->SetPrettySpan(2);
    EXPECT_EQ(s[0]->GetAsPrettyText(), u"a  b");
}

}  // namespace
