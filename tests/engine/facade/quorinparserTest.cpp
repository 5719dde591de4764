// The facade: construction per dialect, settings, the error table, reading a script and
// tokenizing it with the SQL Server corrections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "core/kxlexlib.h"
#include "core/kxyacclib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "platform/encoding.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// Tokenizes `sql` with a facade of the vendor; fails the test when tokenizing fails.
std::unique_ptr<TQuorinParser> tokenize(const std::u16string& sql, TDbVendor vendor = DbVMssql) {
    auto parser = std::make_unique<TQuorinParser>(vendor);
    parser->SqlText.SetText(sql);
    // EXPECT is used since the ASSERT macros return without a value, which does not compile in a
    // function that returns something. After a failure the parser is still handed back and the
    // test goes on.
    EXPECT_EQ(parser->SQLTextToTokenList(), 0) << ToUtf8(parser->GetErrorMessages());
    return parser;
}

/// The solid token with this text (the first one at or after `from`); nullptr when none.
TSourceToken* findToken(TQuorinParser& p, const std::u16string& text, int from = 0) {
    // The comparison is exact, letter case included, and `from` is a position in the token list,
    // not in the text. To reach a second occurrence, pass the PosInList of the first plus one.
    TSourceTokenList* list = p.GetSourceTokenList();
    for (int i = from; i < list->Count(); ++i)
        if (list->GetItem(i)->AsText == text) return list->GetItem(i);
    return nullptr;
}

// Writes each token's text in brackets, so `a b` reads `[a][ ][b]`. A token whose text was emptied
// shows as `[]`, which makes it visible in the expected strings.
std::string dump(TQuorinParser& p) {
    std::string out;
    TSourceTokenList* list = p.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        std::string text = ToUtf8(t->AsText);
        // The search restarts at the front each time and still ends, because every replacement
        // removes one CR LF and puts in none. A lone LF is left raw; the literal and block-comment
        // cases of the joined lines count on that.
        for (std::size_t k; (k = text.find("\r\n")) != std::string::npos;)
            text.replace(k, 2, "\\r\\n");
        out += "[" + text + "]";
    }
    return out;
}

// `vendor` is what the constructor is given and `stored` what GetDbVendor must answer; they differ
// for DbVGeneric. `oracleFlags` is the expected value of both the SQL*Plus and the substitution
// switch.
struct VendorCase {
    TDbVendor vendor;
    TDbVendor stored;
    char16_t delimiter;
    bool oracleFlags;
};

TEST(QuorinParser, ConstructionPerDialect) {
    const VendorCase cases[] = {
        {DbVGeneric, DbVMssql, u';', false}, {DbVMssql, DbVMssql, u';', false},
        {DbVOracle, DbVOracle, u'/', true},  {DbVMysql, DbVMysql, u'$', false},
        {DbVDB2, DbVDB2, u'@', false},       {DbVAccess, DbVAccess, u';', false},
        {DbVMdx, DbVMdx, u';', false},
    };
    for (const VendorCase& c : cases) {
        SCOPED_TRACE(EnumName(c.vendor));
        TQuorinParser p(c.vendor);
        EXPECT_EQ(p.GetDbVendor(), c.stored);
        EXPECT_EQ(p.DelimiterChar, c.delimiter);
        EXPECT_EQ(p.IsProcessSqlplusCmd, c.oracleFlags);
        EXPECT_EQ(p.IsProcessSubstitutionVar, c.oracleFlags);
        EXPECT_EQ(p.GetRoot(), nullptr);
        EXPECT_TRUE(p.IsQMarkToIdent);
        EXPECT_EQ(p.StreamCharSet, kxcsAnsi);
        EXPECT_EQ(p.GetErrorCount(), 0);
    }
    EXPECT_THROW(TQuorinParser{DbVSybase}, EKxError);
    TQuorinParser mssql(DbVMssql);
    ASSERT_NE(mssql.GetLexer(), nullptr);
    // The delimiter chosen by the facade has to arrive in the lexer as well, since the two hold
    // separate fields.
    EXPECT_EQ(mssql.GetLexer()->delimiterChar, u';');
    EXPECT_STREQ(mssql.ClassName(), "TQuorinParser");
}

// A facade makes its lexer on first use, once, from the front end it was built with, and hands
// it the settings made before: facades that never tokenize cost no lexer.
TEST(QuorinParser, LexerIsMadeOnFirstUseOnly) {
    // Static storage lets the lambda below count without capturing anything, so it holds no
    // reference to a local.
    static int made = 0;
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMssql);
    TKxFrontEnd counting = saved;
    // The lambda wraps a copy of the real maker, so the facade still gets a working SQL Server
    // lexer and the run below can tokenize.
    counting.CreateLexer = [maker = saved.CreateLexer] {
        ++made;
        return maker();
    };
    TKxParserFactory::RegisterFrontEnd(DbVMssql, counting);
    // A static keeps its value between runs, so the count starts again from zero when the test is
    // repeated in one process.
    made = 0;
    {
        TQuorinParser idle(DbVMssql);
        TQuorinParser p(DbVMssql);
        // Set while no lexer exists: the facade has to remember the value and pass it on when the
        // lexer is made, which is checked further down.
        p.SetIsQMarkToIdent(false);
        TKxParserFactory::RegisterFrontEnd(DbVMssql, saved);  // p keeps the maker it was built with
        // Two constructions, one setter call and a change of the registry have made no lexer so
        // far.
        EXPECT_EQ(made, 0);
        p.SqlText.SetText(u"select ? from t");
        ASSERT_EQ(p.SQLTextToTokenList(), 0);
        // The second run has to reuse the first run's lexer, or the count below would be 2.
        ASSERT_EQ(p.SQLTextToTokenList(), 0);
        EXPECT_EQ(made, 1);
        ASSERT_NE(p.GetLexer(), nullptr);
        EXPECT_FALSE(p.GetLexer()->IsQMarkToIdent);
        EXPECT_EQ(p.GetLexer()->delimiterChar, u';');
        // Checked again after the GetLexer calls, which return the existing lexer instead of
        // making another.
        EXPECT_EQ(made, 1);
    }
    TKxParserFactory::RegisterFrontEnd(DbVMssql, saved);
}

TEST(QuorinParser, FailedReadsAreErrorEntries) {
    {
        TQuorinParser p(DbVMssql);
        // With neither text nor a file name there is nothing to read: the result is -1, and the
        // reason goes into the error table rather than into an exception.
        EXPECT_EQ(p.SQLTextToTokenList(), -1);
        // An entry is written as token(line,column) and then the message. The token is empty here,
        // so the text starts with the bracket.
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()), "(0,0) expected token:No sql statement!");
    }
    {
        TQuorinParser p(DbVMssql);
        p.SetSqlfilename(u"/nonexistent/x.sql");
        EXPECT_EQ(p.SQLTextToTokenList(), -1);
        EXPECT_EQ(p.GetErrorCount(), 1);
        EXPECT_EQ(p.GetSyntaxError(0).psMessage, u"/nonexistent/x.sql does not exists!");
        EXPECT_EQ(p.GetSyntaxError(0).ErrorType, spError);
    }
    {
        // A dialect whose lexer is not in the build reports it instead of crashing.
        const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVAccess);
        // The entry is empty only while the facade is built. Since a facade keeps the front end it
        // was built with, the registry can be restored at once and p still has no lexer maker.
        TKxParserFactory::RegisterFrontEnd(DbVAccess, TKxFrontEnd{});
        TQuorinParser p(DbVAccess);
        TKxParserFactory::RegisterFrontEnd(DbVAccess, saved);
        p.SqlText.SetText(u"select 1 from dual");
        // Construction succeeds without a lexer; the failure shows up when tokenizing first needs
        // one.
        EXPECT_EQ(p.SQLTextToTokenList(), -1);
        EXPECT_EQ(p.GetSyntaxError(0).psMessage, u"No lexer for the dialect msaccess");
    }
    {
        // Each run starts with an empty table.
        TQuorinParser p(DbVMssql);
        EXPECT_EQ(p.SQLTextToTokenList(), -1);
        p.SqlText.SetText(u"select 1");
        EXPECT_EQ(p.SQLTextToTokenList(), 0);
        // The entry left by the failed first run must be gone, or a caller would take the second,
        // successful run for a failed one.
        EXPECT_EQ(p.GetErrorCount(), 0);
    }
}

TEST(QuorinParser, ErrorTable) {
    TQuorinParser p(DbVMssql);
    EXPECT_EQ(p.GetErrorMessages(), u"");
    // The arguments are type, message, token, line and column. The column of -4 comes out as 0 in
    // the text below: a negative position is raised to zero.
    p.ParseErrorMessageHandle(spSyntaxError, u"FROM", u"selec", 2, -4);
    // An entry of this type is printed with its message alone; the token and the position 1, 1 do
    // not appear.
    p.ParseErrorMessageHandle(spPpError, u"pp error. current:1 actually:2", u"x", 1, 1);
    EXPECT_EQ(
        ToUtf8(p.GetErrorMessages()),
        "selec(2,0) expected token:FROM\r\npretty print error(pp error. current:1 actually:2)");
    EXPECT_TRUE(p.GetErrorByType(spPpError));
    EXPECT_FALSE(p.GetErrorByType(spPpDifferenceText));
    // A recovery notice counts only as the first error.
    p.ParseErrorMessageHandle(spmssqlrecover, u"recover", u"", 0, 0);
    // The table already held two entries, so the recovery notice was dropped and the count did not
    // move.
    EXPECT_EQ(p.GetErrorCount(), 2);
    TQuorinParser q(DbVMssql);
    q.ParseErrorMessageHandle(spmssqlrecover, u"recover", u"", 0, 0);
    EXPECT_EQ(q.GetErrorCount(), 1);
    // More than 100 errors: the count stays 100 and the last entry holds the newest.
    for (int i = 0; i < 150; ++i)
        q.ParseErrorMessageHandle(spError, FromUtf8(std::to_string(i)), u"t", i, i);
    // The recovery notice fills entry 0 and the numbers 0 to 98 fill entries 1 to 99. From 99 on,
    // each new error overwrites entry 99, which ends up holding 149.
    EXPECT_EQ(q.GetErrorCount(), 100);
    EXPECT_EQ(q.GetSyntaxError(99).psMessage, u"149");
}

TEST(QuorinParser, CheckSyntaxOnlyReplacesTheFormattedText) {
    TQuorinParser p(DbVMssql);
    // Text put there beforehand shows that the getter replaces the content instead of adding the
    // notice to it.
    p.FormattedSqlText.Add(u"select 1");
    p.SetCheckSyntaxOnly(true);
    TWideStringList& out = p.GetFormattedSqlText();
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out[0], u"Current status is check syntax only,no formatted sql outputted!");
}

TEST(QuorinParser, BlanksAndLineBreaksMerge) {
    // Indentation goes into the line break before it; line breaks in a row are one token;
    // blanks at a line end keep their token with the text moved aside.
    auto p = tokenize(u"select a  \r\n    from t\r\n\r\n\r\n  go");
    EXPECT_EQ(dump(*p),
              "[select][ ][a][][\\r\\n    ][from][ ][t][\\r\\n\\r\\n\\r\\n  ][go][\\r\\n]");
    TSourceTokenList* list = p->GetSourceTokenList();
    // Eleven tokens: the last is a line break that the script does not contain, as the text is
    // read line by line and each line gets one.
    ASSERT_EQ(list->Count(), 11);
    // Item 3 is the pair of blanks after `a`. Its text is empty now, but the original blanks can
    // still be read from the token.
    EXPECT_EQ(list->GetItem(3)->GetOriginalText(), u"  ");
    // Merging leaves fewer tokens than the lexer read, so positions have to run without gaps
    // afterwards; code that steps to a neighbour through PosInList depends on it.
    for (int i = 0; i < list->Count(); ++i) {
        EXPECT_EQ(list->GetItem(i)->PosInList, i);
        EXPECT_EQ(list->GetItem(i)->Container, list);
    }
    // Tokenizing leaves the cursor on the last token, so a reader that starts from the front has
    // to reset it first.
    EXPECT_EQ(list->Curpos, list->Count() - 1);
    // Lone LF and CR line ends become CR LF.
    auto q = tokenize(u"a\nb");
    EXPECT_EQ(dump(*q), "[a][\\r\\n][b][\\r\\n]");
}

// One script and the code its token must have after the corrections. `id` names the case in a
// failure message.
struct CodeCase {
    const char* id;
    const char16_t* sql;
    const char16_t* token;  // the token looked at (its first occurrence)
    int code;
    TTokenType type;  // ttUnknown: not checked
};

// Token codes of the SQL Server corrections.
const CodeCase kMssqlCodeCases[] = {
    {"mssql-1.constraint", u"alter table t add constraint pk primary key clustered (a)",
     u"constraint", 298, ttUnknown},
    {"mssql-1.primary", u"alter table t add constraint pk primary key clustered (a)", u"primary",
     299, ttUnknown},
    {"mssql-1.primary-nonclustered", u"create table t (a int, primary key nonclustered (a))",
     u"primary", 299, ttUnknown},
    {"mssql-1.unique", u"alter table t add unique nonclustered (a)", u"unique", 300, ttUnknown},
    {"mssql-1.foreign", u"alter table t add foreign key (a) references u (b)", u"foreign", 297,
     ttUnknown},
    {"mssql-1.primary-word-between", u"create table t (a int primary key identity (1, 1))",
     u"primary", 513, ttUnknown},
    {"mssql-1.constraint-column", u"create table t (a int constraint c primary key)", u"constraint",
     515, ttUnknown},
    {"mssql-2.double-semicolon", u"select 1;;", u";", ';', ttSemicolon},
    {"mssql-2.semicolon-after-begin", u"begin; select 1 end", u";", 291, ttSemicolon3},
    {"mssql-2.semicolon-after-begin-try", u"begin try; select 1 end try begin catch end catch",
     u";", 291, ttSemicolon3},
    {"mssql-2.semicolon-in-openrowset", u"select * from openrowset('p', 'a;b'; 'c')", u";", ';',
     ttSemicolon2},
    {"mssql-3.go-in-line", u"select 1 go", u"go", 264, ttIdentifier},
    {"mssql-3.go-at-line-start", u"select 1\r\ngo", u"go", 463, ttUnknown},
    {"mssql-3.go-before-dot", u"select 1\r\ngo.t", u"go", 264, ttIdentifier},
    {"mssql-4.lock-table", u"lock table t in share mode", u"lock", 296, ttUnknown},
    {"mssql-4.merge-join", u"select * from a inner merge join b on a.x = b.x", u"merge", 292,
     ttUnknown},
    {"mssql-4.as-send", u"select send from t as send", u"send", 452, ttUnknown},
};

TEST(QuorinParser, MssqlCorrections) {
    for (const CodeCase& c : kMssqlCodeCases) {
        SCOPED_TRACE(c.id);
        auto p = tokenize(c.sql);
        // The first occurrence is taken. In the as-send case that is the column, with code 452,
        // not the alias after AS, which is checked at the end of this test.
        TSourceToken* t = findToken(*p, c.token);
        ASSERT_NE(t, nullptr) << dump(*p);
        // The same word gets its code from its place: `go` is 463 at the start of a line, but 264
        // in mid-line or when a dot follows. `primary` is 299 with CLUSTERED or NONCLUSTERED
        // behind the key and 513 with IDENTITY there.
        EXPECT_EQ(t->TokenCode, c.code);
        if (c.type != ttUnknown) {
            EXPECT_EQ(EnumName(t->TokenType), std::string(EnumName(c.type)));
        }
    }
    // ";;": the second one is skipped by the grammar, the first is not.
    auto p = tokenize(u"select 1;;");
    TSourceToken* first = findToken(*p, u";");
    // The search starts one past the first hit; starting at the hit itself would return the same
    // token again.
    TSourceToken* second = findToken(*p, u";", first->PosInList + 1);
    EXPECT_EQ(first->TokenStatus, tsOriginal);
    // The second semicolon stays in the list, so the text remains complete; only its status tells
    // the grammar to pass over it.
    EXPECT_EQ(second->TokenStatus, tsIgnoreByYacc);
    // SEND after AS is a name.
    auto q = tokenize(u"select 1 as send");
    EXPECT_EQ(findToken(*q, u"send")->TokenCode, 264);
}

TEST(QuorinParser, QuestionMarkFollowsTheSetter) {
    auto p = std::make_unique<TQuorinParser>(DbVMssql);
    p->SqlText.SetText(u"select ?");
    ASSERT_EQ(p->SQLTextToTokenList(), 0);
    // 264 is the code of an ordinary name, the same one that `go` gets in mid-line.
    EXPECT_EQ(findToken(*p, u"?")->TokenCode, 264);
    // The lexer exists by now, so the setter has to reach it too; storing the value in the facade
    // alone would leave the next run unchanged.
    p->SetIsQMarkToIdent(false);
    ASSERT_EQ(p->SQLTextToTokenList(), 0);
    // Only the difference from a name is checked, which leaves the lexer free to choose the code.
    EXPECT_NE(findToken(*p, u"?")->TokenCode, 264);
    p->SetIsQMarkToIdent(true);
    ASSERT_EQ(p->SQLTextToTokenList(), 0);
    EXPECT_EQ(findToken(*p, u"?")->TokenCode, 264);
}

TEST(QuorinParser, TokenizerEvents) {
    TQuorinParser p(DbVMssql);
    p.SqlText.SetText(u"select 1");
    std::vector<int> codes;
    int after = 0;
    // Handlers have to be set before the run, since they are called while SQLTextToTokenList is
    // working.
    p.SetOnTokenlizerToken([&](TKxComponent* sender, TSourceToken* t) {
        EXPECT_EQ(sender, &p);
        codes.push_back(t->TokenCode);
    });
    p.SetAfterTokenlizer([&](TKxComponent*, TSourceTokenList* list) {
        // Called once per run, with the facade's own list rather than a copy, so a handler that
        // changes the list changes what the caller sees.
        ++after;
        EXPECT_EQ(list, p.GetSourceTokenList());
    });
    ASSERT_EQ(p.SQLTextToTokenList(), 0);
    EXPECT_EQ(after, 1);
    // select, blank, 1, line break and the end token (0).
    ASSERT_EQ(codes.size(), 5u);
    EXPECT_EQ(codes.back(), 0);
    // One fewer than the codes collected: the end token is reported to the handler but not stored
    // in the list.
    EXPECT_EQ(p.GetSourceTokenList()->Count(), 4);
}

// RemoveLinebreakBeforeParse joins the lines only where every token and statement reads as
// before: never after a line comment, inside a literal or comment, next to a batch separator, a
// SQL*Plus command line, a DELIMITER line or a DB2 line continuation.
TEST(QuorinParser, JoinedLinesKeepEveryToken) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char16_t* script;
        const char* tokens;  ///< the tokens of the joined text, line breaks as \r\n
    };
    const Case cases[] = {
        {"join-1.plain", DbVMssql, u"select a\nfrom t\nwhere b = 1",
         "[select][ ][a][ ][from][ ][t][ ][where][ ][b][ ][=][ ][1][][\\r\\n]"},
        {"join-2.line-comment", DbVMssql, u"select a\nfrom t -- c\nwhere b = 1",
         "[select][ ][a][ ][from][ ][t][ ][-- c][\\r\\n][where][ ][b][ ][=][ ][1][][\\r\\n]"},
        {"join-3.go", DbVMssql, u"select 1\nGO\nselect 2",
         "[select][ ][1][\\r\\n][GO][\\r\\n][select][ ][2][][\\r\\n]"},
        {"join-4.literal", DbVMssql, u"select 'a\n  b'\nfrom t",
         "[select][ ]['a\n  b'][ ][from][ ][t][][\\r\\n]"},
        {"join-5.block-comment", DbVMssql, u"select /* a\n  b */ 1\nfrom t",
         "[select][ ][/* a\n  b */][ ][1][ ][from][ ][t][][\\r\\n]"},
        {"join-6.sqlplus", DbVOracle, u"set echo on\nselect 1\nfrom dual;\n/\nselect 2 from dual;",
         "[set][ ][echo][ ][on][\\r\\n][select][ ][1][ ][from][ ][dual][;][\\r\\n][/][\\r\\n]"
         "[select][ ][2][ ][from][ ][dual][;][][\\r\\n]"},
        {"join-7.delimiter", DbVMysql, u"DELIMITER $$\nselect 1$$\nDELIMITER ;\nselect 2;",
         "[DELIMITER][ ][$$][\\r\\n][select][ ][1][$$][\\r\\n][DELIMITER][ ][;][\\r\\n][select][ ][2][;][][\\r\\n]"},
        {"join-8.mysql-hash", DbVMysql, u"select a # c\nfrom t;",
         "[select][ ][a][ ][# c][\\r\\n][from][ ][t][;][][\\r\\n]"},
        {"join-9.db2-continuation", DbVDB2, u"select a \\\nfrom t\nwhere b = 1;",
         "[select][ ][a][ ][\\\\r\\n][from][ ][t][ ][where][ ][b][ ][=][ ][1][;][][\\r\\n]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        // The option lives in the global gFmtOpt, so it is set anew for each case, after that
        // case's own scope has been opened.
        gFmtOpt->RemoveLinebreakBeforeParse = true;
        auto p = tokenize(c.script, c.vendor);
        // A joined line keeps a blank behind its last word; before a line break that blank is
        // emptied, which gives the `[]` in front of the final `[\r\n]`. In the plain case three
        // lines become one, with `[ ]` where each break was. In the DB2 case the backslash and its
        // line break are a single token.
        EXPECT_EQ(dump(*p), c.tokens);
    }
}

TEST(QuorinParser, LineOptions) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->RemoveLinebreakBeforeParse = true;
    auto p = tokenize(u"select a\r\nfrom t");
    // A script with CR LF ends joins in the same way as the LF scripts above.
    EXPECT_EQ(dump(*p), "[select][ ][a][ ][from][ ][t][][\\r\\n]");
    gFmtOpt->RemoveLinebreakBeforeParse = false;
    gFmtOpt->TrimQuotedCharOfEachLine = true;
    gFmtOpt->QuotedCharOfEachLine = u'"';
    // Each line loses its quotes along with the indentation before them and the blank inside the
    // closing one. The break is therefore a bare `[\r\n]`, and no `[]` follows `a`.
    auto q = tokenize(u"\"select a \"\r\n  \"from t\"");
    EXPECT_EQ(dump(*q), "[select][ ][a][\\r\\n][from][ ][t][\\r\\n]");
}

TEST(QuorinParser, SubstitutionPass) {
    TQuorinParser p(DbVMssql);
    p.SqlText.SetText(u"select &c from t where n = 'Tom & Jerry'");
    // A failed ASSERT in here leaves only the lambda; the run that called it carries on.
    p.OnSubstitutionVar = [](TSubstitutionVarList* vars) {
        // One variable, `&c`: the ampersand inside 'Tom & Jerry' is not taken for another.
        ASSERT_EQ(vars->Count(), 1);
        vars->First()->SetVarValue(u"x");
    };
    ASSERT_EQ(p.SQLTextToTokenList(), 0);  // off by default outside Oracle
    // The handler is set, yet the text is untouched: the switch decides whether the pass runs, not
    // the presence of a handler.
    EXPECT_EQ(p.SqlText[0], u"select &c from t where n = 'Tom & Jerry'");
    p.SetIsProcessSubstitutionVar(true);
    ASSERT_EQ(p.SQLTextToTokenList(), 0);
    // The value is written into SqlText itself, not just into the tokens, so a later run starts
    // from the replaced text.
    EXPECT_EQ(p.SqlText[0], u"select x from t where n = 'Tom & Jerry'");
}

TEST(QuorinParser, ScriptFile) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "zant_quorinparser";
    std::filesystem::create_directories(dir);
    struct FileCase {
        const char* id;
        std::string bytes;
    };
    // The same statement in five encodings. The first has the single byte E9, which is not valid
    // UTF-8 before an apostrophe, so without a mark it has to be read as Windows-1252; the second
    // has no mark either but is valid UTF-8.
    const FileCase cases[] = {
        {"file-1.windows-1252", "select 'caf\xe9'\r\n"},
        {"file-1.utf8", "select 'caf\xc3\xa9'\n"},
        {"file-1.utf8-mark", "\xef\xbb\xbfselect 'caf\xc3\xa9'"},
        {"file-1.utf16-le-mark", EncodeUtf16(u"\uFEFFselect 'caf\u00e9'", true)},
        {"file-1.utf16-be-mark", EncodeUtf16(u"\uFEFFselect 'caf\u00e9'", false)},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.id);
        const auto file = dir / "script.sql";
        {
            // Binary mode keeps the bytes as given, with no translation of line ends. The block
            // closes the stream before the facade opens the file, so everything is on disk by
            // then.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        TQuorinParser p(DbVMssql);
        p.SetSqlfilename(FromUtf8(file.string()));
        ASSERT_EQ(p.SQLTextToTokenList(), 0) << ToUtf8(p.GetErrorMessages());
        // The accented literal is found only if the encoding was recognised; a wrong guess would
        // give other characters.
        EXPECT_NE(findToken(p, u"'caf\u00e9'"), nullptr) << dump(p);
        // This one fails if a byte order mark sticks to the first word.
        EXPECT_NE(findToken(p, u"select"), nullptr) << dump(p);
    }
    std::filesystem::remove_all(dir);
}

TEST(QuorinParser, ParseStrToTokenList) {
    TQuorinParser p(DbVMssql);
    TSourceTokenList list(true);
    // Empty text adds no tokens at all, not even the line break that ends other texts.
    p.ParseStrToTokenList(nullptr, u"", &list, csParser);
    EXPECT_EQ(list.Count(), 0);
    p.ParseStrToTokenList(nullptr, u"a\r\n    b", &list, csParser);
    // No merging here: the indentation stays a blank token of its own.
    ASSERT_EQ(list.Count(), 5);
    // The five are `a`, the line break, four blanks, `b` and the final line break.
    // SQLTextToTokenList would have put the blanks into the line break before them.
    EXPECT_EQ(list.GetItem(2)->TokenCode, 259);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.GetItem(i)->CodeSource, csParser);
        EXPECT_EQ(list.GetItem(i)->PosInList, i);
    }
    // Tokens owned by a component owner.
    TKxComponent owner;
    // Made with false because the tokens belong to `owner`. The owner is declared first and so is
    // destroyed after the list, which holds no dangling tokens while it lives.
    TSourceTokenList borrowed(false);
    p.ParseStrToTokenList(&owner, u"x y", &borrowed, csTokenlizer);
    // `x`, a blank, `y` and the closing line break.
    EXPECT_EQ(borrowed.Count(), 4);
}

TEST(QuorinParser, TokenHandlers) {
    auto p = tokenize(u"select * from table");
    TSourceToken* table = findToken(*p, u"table");
    ASSERT_EQ(table->TokenCode, 308);
    // The code falls from the keyword's 308 to 264, so the grammar reads `table` as an ordinary
    // name.
    p->EH_IgnoreTableKeyword(p.get(), table, DbVMssql);
    EXPECT_EQ(table->TokenCode, 264);

    // Oracle keeps FROM TABLE( as the collection expression and DB2 as its table function;
    // the list is SQL Server's here, the handler reads only codes and brackets.
    for (TDbVendor vendor : {DbVOracle, DbVDB2}) {
        auto q = tokenize(u"select * from table(f)");
        TSourceToken* collection = findToken(*q, u"table");
        // The vendor argument decides here, not the facade's own dialect, which is SQL Server
        // throughout.
        q->EH_IgnoreTableKeyword(q.get(), collection, vendor);
        EXPECT_EQ(collection->TokenCode, 308) << static_cast<int>(vendor);
        // The same token with the SQL Server argument does become a name, even though a bracket
        // follows it.
        q->EH_IgnoreTableKeyword(q.get(), collection, DbVMssql);
        EXPECT_EQ(collection->TokenCode, 264);
    }

    auto r = tokenize(u"select identity from t");
    TSourceToken* identity = findToken(*r, u"identity");
    // The handler answers through these three references, so their values carry over from call to
    // call unless they are reset.
    TActionOnParseError action = aopContinue;
    int rollback = 0;
    bool state = false;
    ASSERT_EQ(identity->TokenCode, 528);
    r->OnParserTokenError(r.get(), identity, DbVMssql, u"", action, rollback, state);
    EXPECT_EQ(action, aopAbort);
    // For IDENTITY the handler gives up: the action turns from continue to abort and the token
    // keeps its code.
    EXPECT_EQ(identity->TokenCode, 528);
    TSourceToken* from = findToken(*r, u"from");
    // FROM can be saved: it becomes a name, its keyword code 329 is kept in OriginalTokenCode, and
    // a rollback of 1 goes with aopContinue. The action was left at abort by the call before, so
    // the handler has to set it itself.
    r->OnParserTokenError(r.get(), from, DbVMssql, u"", action, rollback, state);
    EXPECT_EQ(action, aopContinue);
    EXPECT_EQ(rollback, 1);
    EXPECT_EQ(from->TokenCode, 264);
    EXPECT_EQ(from->OriginalTokenCode, 329);
    EXPECT_EQ(from->TokenType, ttIdentifier);
    TSourceToken* star = findToken(*r, u"t");
    // Put back to 0 so that the check below can tell whether the handler touched it. For the plain
    // name `t` there is nothing left to convert, so it aborts without a rollback.
    rollback = 0;
    r->OnParserTokenError(r.get(), star, DbVMssql, u"", action, rollback, state);
    EXPECT_EQ(action, aopAbort);
    EXPECT_EQ(rollback, 0);
}

TEST(QuorinParser, SqlplusWordsAndDivPlaces) {
    TQuorinParser oracle(DbVOracle);
    EXPECT_TRUE(oracle.isvalidsqlpluscmd(u"set"));
    EXPECT_TRUE(oracle.isvalidsqlpluscmd(u"@@"));
    EXPECT_FALSE(oracle.isvalidsqlpluscmd(u"select"));
    // PROMPT and REMARK in every short form: "PRO '..'" is a text line, never a line of a
    // command the script runner does not know (that the layout may join with the next).
    for (const char16_t* word : {u"pro", u"PROM", u"Promp", u"rema", u"REMAR"})
        EXPECT_TRUE(oracle.isvalidsqlpluscmd(word)) << ToUtf8(word);
    // Short forms may leave letters out but not add any: PROMPTS is longer than the command and is
    // refused.
    EXPECT_FALSE(oracle.isvalidsqlpluscmd(u"PROMPTS"));
    // A word outside ASCII is upper-cased as it stands: a dotless i upper-cases to I.
    EXPECT_TRUE(oracle.isvalidsqlpluscmd(u"\u0131nput"));
    EXPECT_FALSE(oracle.isvalidsqlpluscmd(u"\u00e9dit"));
    TQuorinParser mssql(DbVMssql);
    // The same word that an Oracle facade accepts is refused here, since the answer depends on the
    // dialect.
    EXPECT_FALSE(mssql.isvalidsqlpluscmd(u"set"));

    auto p = tokenize(u"a\r\n/ b \r\n/");
    TSourceTokenList* list = p->GetSourceTokenList();
    const int firstDiv = findToken(*p, u"/")->PosInList;
    // The slash opens its line, which is enough: the `b` behind it does not spoil the place.
    EXPECT_TRUE(TCustomQuorinParser::IsValidPlaceForDivToSqlplusCmd(list, firstDiv));
    EXPECT_FALSE(TCustomQuorinParser::IsValidPlaceForDivToSqlplusCmd(list, 0));
    // Count() is one past the last token; such a position is answered with false rather than read.
    EXPECT_FALSE(TCustomQuorinParser::IsValidPlaceForDivToSqlplusCmd(list, list->Count()));
    EXPECT_EQ(TCustomQuorinParser::getprevsolidtoken(list->GetItem(0)), nullptr);
    // The line break between the two is skipped, so the answer is `a`.
    EXPECT_EQ(TCustomQuorinParser::getprevsolidtoken(list->GetItem(firstDiv))->AsText, u"a");
}

// A facade installs the tokenizer of the foundation's script comparison.
TEST(QuorinParser, ScriptComparisonTokenizes) {
    // p is not used again but has to exist: building it installs the tokenizer that the comparison
    // below calls.
    TQuorinParser p(DbVMssql);
    WideString difference;
    EXPECT_EQ(
        CompareStrIgnoreSpaceAndLinebreak(u"select a\r\n  from t", u"select a from t", difference),
        (TPoint{0, 0}));
    const TPoint differs =
        CompareStrIgnoreSpaceAndLinebreak(u"select a from t", u"select b from t", difference);
    EXPECT_NE(differs, (TPoint{0, 0}));
    // An empty text is reported as (-1,0), so a caller can tell it from a real difference.
    EXPECT_EQ(CompareStrIgnoreSpaceAndLinebreak(u"", u"select 1", difference), (TPoint{-1, 0}));
}

// readsql hands the grammar parser the script's token list, a rewound cursor and the error
// callback.
TEST(QuorinParser, GrammarParserGetsTheTokenList) {
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMssql);
    TKxFrontEnd standIn = saved;
    standIn.CreateParser = [](TDbVendor) { return new TKxCustomParser(); };
    TKxParserFactory::RegisterFrontEnd(DbVMssql, standIn);
    {
        TQuorinParser p(DbVMssql);
        ASSERT_NE(p.GetGrammarParser(), nullptr);
        EXPECT_EQ(p.GetGrammarParser()->vendor, DbVMssql);
        // Any value but 0 will do; it makes the rewind visible in the check after the run.
        p.GetGrammarParser()->nextIndex = 5;
        p.SqlText.SetText(u"select 1");
        ASSERT_EQ(p.SQLTextToTokenList(), 0);
        // The parser points at the facade's own list rather than a copy, so it sees the corrected
        // token codes and must not outlive the facade's list.
        EXPECT_EQ(p.GetGrammarParser()->sourceTokens, p.GetSourceTokenList());
        EXPECT_EQ(p.GetGrammarParser()->nextIndex, 0);
        // Calling the callback by hand stands for a grammar error; the entry lands in the facade's
        // table, which was empty after the successful run.
        p.GetGrammarParser()->OnParseErrorMessage(spSyntaxError, u"m", u"t", 1, 2);
        EXPECT_EQ(p.GetErrorCount(), 1);
    }
    // The inner block has already destroyed the facade, and the SQL Server entry has to be back
    // before other tests build one.
    TKxParserFactory::RegisterFrontEnd(DbVMssql, saved);
}

}  // namespace
