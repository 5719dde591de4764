// The statement base: error table, parse road without tokens or grammar, texts, the missing
// semicolon of the layout entry, the statement list and the small statements.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kxfmtopt.h"
#include "core/kxyacclib.h"
#include "nodes/kxexpression.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// A script tokenized by the SQL Server lexer; each statement takes a range of its tokens.
struct Tokens {
    TQuorinParser parser{DbVMssql};
    explicit Tokens(const char* sql) {
        parser.SqlText.SetText(FromUtf8(sql));
        // gtest's ASSERT macros return from the enclosing function and so do not compile in a
        // constructor. A failed tokenization is therefore only reported here, and the test goes on
        // with whatever tokens there are.
        EXPECT_EQ(parser.SQLTextToTokenList(), 0);
    }
    // The lexer's list ends with a line break token even when the script has none, so the last
    // index is not the last visible token.
    TSourceTokenList* list() { return parser.GetSourceTokenList(); }
    /// Links tokens [from, to] (to = -1: the last) to the statement.
    void give(TCustomSqlStatement& s, int from, int to = -1) {
        // The upper bound is inclusive. With an empty list the default becomes -1 and the loop
        // below adds nothing.
        if (to < 0) to = list()->Count() - 1;
        // The statement gets the same token objects, not copies, so a change made through it, such
        // as an added semicolon, shows up in the parser's list too.
        for (int i = from; i <= to; ++i) s.AddTokenToList(list()->GetItem(i));
    }
};

// Once the table is full, a further entry replaces the last slot. With 101 entries the count stays
// at 100, index 99 holds "101", and message "100" is lost.
TEST(StatementErrors, TableKeepsAtMostHundredEntries) {
    TCustomSqlStatement s(DbVMssql);
    for (int i = 1; i <= 101; ++i)
        s.SetErrorMessage(spSyntaxError, FromUtf8(std::to_string(i)), u"t", i, 1);
    EXPECT_EQ(s.GetErrorCount(), 100);
    EXPECT_EQ(ToUtf8(s.SyntaxErrors[99].psMessage), "101");
}

// An error raised on a statement with an owner is stored in the owner only, whichever of the two
// entry points reports it. The inner table stays empty, so a caller has to look at the outer
// statement.
TEST(StatementErrors, MessagesAndNesting) {
    TCustomSqlStatement outer(DbVMssql);
    TCustomSqlStatement inner(DbVMssql);
    inner.OwnerStmt = &outer;
    EXPECT_EQ(inner.ParseErrorMessageHandle(spSyntaxError, u"m1", u"a", 1, 2), aopContinue);
    inner.SetErrorMessage(spPpError, u"m2", u"b", 3, 4);
    EXPECT_EQ(inner.GetErrorCount(), 0);
    ASSERT_EQ(outer.GetErrorCount(), 2);
    // Each entry reads token(line,column) followed by wording that depends on the error kind.
    // Entries are joined by a line break, with none after the last.
    EXPECT_EQ(ToUtf8(outer.GetErrorMessages()),
              "a(1,2) expected token:m1\r\nb(3,4) pretty print error(m2)");

    TCustomSqlStatement copy(DbVMssql);
    copy.CopyErrorMsg(&outer);
    EXPECT_EQ(copy.GetErrorMessages(), outer.GetErrorMessages());
}

TEST(StatementErrors, WhatCountsAsNotParsed) {
    struct Case {
        const char* id;
        bool parsed;
        TSqlStatementType type;
        int kind;  // -1: no entry
        bool expected;
    };
    // An sstInvalid type counts as not parsed even with Parsed set. Among the recorded kinds tried
    // here only the syntax error does so; a warning or a layout error leaves the statement usable.
    const Case cases[] = {
        {"np-1.not-parsed", false, sstSelect, -1, true},
        {"np-1.parsed", true, sstSelect, -1, false},
        {"np-1.invalid", true, sstInvalid, -1, true},
        {"np-1.syntax-error", true, sstSelect, spSyntaxError, true},
        {"np-1.warning-only", true, sstSelect, spWarning, false},
        {"np-1.pp-error", true, sstSelect, spPpError, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TCustomSqlStatement s(DbVMssql);
        s.Parsed = c.parsed;
        s.SqlStatementType = c.type;
        // The kind is an int so that -1 can stand for an empty table; it is cast only once it is
        // known to be a real enum value.
        if (c.kind >= 0) s.SetErrorMessage(static_cast<TSyntaxParseError>(c.kind), u"m", u"t", 1, 1);
        EXPECT_EQ(s.isnotParsedOrParseError(), c.expected);
    }
}

// With nothing to parse, the return value is the only signal: no error is recorded, so checking
// the error count alone would miss it.
TEST(StatementParse, NoTokensNoTextGivesMinusOne) {
    TCustomSqlStatement s(DbVMssql);
    EXPECT_EQ(s.ParseStatement(nullptr, false), -1);
    EXPECT_FALSE(s.Parsed);
    EXPECT_EQ(s.GetErrorCount(), 0);
}

TEST(StatementParse, RawTextIsTokenizedAndAFailureIsRecorded) {
    TCustomSqlStatement s(DbVMssql);
    s.SetRawSqlText(u"select a from t");
    TCustomSqlStatement owner(DbVMssql);
    const TKxFrontEnd* frontEnd = TKxParserFactory::FindFrontEnd(DbVMssql);
    // The outcome depends on whether a grammar is registered for this dialect, so the failure
    // checks below run only when there is none. Tokenizing comes first and is expected either way.
    const bool hasGrammar = frontEnd != nullptr && frontEnd->CreateParser;
    const int r = s.ParseStatement(&owner, false);
    EXPECT_GT(s.getmysourcetokenlist()->Count(), 0);
    if (!hasGrammar) {
        EXPECT_NE(r, 0);
        ASSERT_EQ(s.GetErrorCount(), 1);
        EXPECT_EQ(ToUtf8(s.SyntaxErrors[0].errorstr), "fatal error 100090");
        // An owner passed to ParseStatement receives the error as well, while the statement keeps
        // its own entry. This differs from an owner set beforehand through OwnerStmt, where the
        // inner table stays empty.
        EXPECT_EQ(owner.GetErrorCount(), 1);
        EXPECT_FALSE(s.Parsed);
    }
    // Unparsed with a raw text: its description is that text.
    EXPECT_EQ(ToUtf8(s.GetSqlDesc()), "select a from t");
}

// A parse frees the statement's grammar parser but not what the parse made with it: the end token
// it appended stays readable in the statement's list, and a second parse makes a parser again.
TEST(StatementParse, TheParserGoesAfterTheParseItsEndTokenStays) {
    Tokens t("select a from t where b = 1");
    TSelectSqlStatement s(DbVMssql);
    t.give(s, 0);
    const int given = s.SourceTokenList->Count();
    // The second round starts with a list that already holds the first round's end token, so a
    // leftover end token must neither break the parse nor show in the text.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(s.ParseStatement(nullptr, false), 0);
        EXPECT_TRUE(s.Parsed);
        EXPECT_EQ(s.Parser, nullptr);
        ASSERT_GT(s.SourceTokenList->Count(), given);
        const TSourceToken* end = s.SourceTokenList->GetItem(s.SourceTokenList->Count() - 1);
        EXPECT_EQ(end->TokenCode, 0);
        EXPECT_EQ(ToUtf8(end->AsText), "");
        // The end token has empty text and adds nothing; the closing line break comes from the
        // lexer's own last token.
        EXPECT_EQ(ToUtf8(s.GetTextFromParseTree()), "select a from t where b = 1\r\n");
    }
}

TEST(StatementParse, SmallStatementsParseWithoutGrammar) {
    TUnknownSqlStatement unknown(DbVMssql);
    Tokens t("whatever 1");
    t.give(unknown, 0);
    EXPECT_EQ(unknown.ParseStatement(nullptr, false), 0);
    EXPECT_TRUE(unknown.Parsed);
    EXPECT_FALSE(unknown.isnotParsedOrParseError());
}

TEST(StatementText, PreparedAndRawTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* prepared;
    };
    // The closing semicolon, comments and line breaks are cut from the end, but a blank before the
    // semicolon stays: "select 1 ; --c" gives "select 1 ". Comments inside the statement are kept.
    const Case cases[] = {
        {"text-1.semicolon-comment", "select 1 ; --c", "select 1 "},
        {"text-1.trailing-lines", "select 1\n\n-- c\n", "select 1"},
        // A semicolon with text after it keeps the final one in the text.
        {"text-1.inner-semicolon", "if 1=1 select 1; else select 2;",
         "if 1=1 select 1; else select 2;"},
        {"text-1.inner-comment", "select /* x */ 1", "select /* x */ 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Tokens t(c.sql);
        TCustomSqlStatement s(DbVMssql);
        t.give(s, 0);
        EXPECT_EQ(ToUtf8(s.GetPreparedSqlText()), c.prepared);
    }
}

TEST(StatementText, OnlyTheFirstStatementKeepsTheCommentsAboveIt) {
    Tokens t("-- head\nselect 1;\n-- between\nselect 2;");
    TCustomSqlStatement first(DbVMssql), second(DbVMssql);
    const int n = t.list()->Count();
    int secondStart = -1;
    for (int i = n - 1; i >= 0; --i)
        if (t.list()->GetItem(i)->AsText == u"select") {
            secondStart = i;
            break;
        }
    int firstStart = -1;
    for (int i = 0; i < n; ++i)
        if (t.list()->GetItem(i)->AsText == u"select") {
            firstStart = i;
            break;
        }
    // Four tokens: select, the blank, 1 and the semicolon. The head comment is not among them, so
    // the raw text has to reach back past the statement's first token to find it.
    t.give(first, firstStart, firstStart + 3);
    t.give(second, secondStart);
    EXPECT_EQ(ToUtf8(first.GetRawSqlText()), "-- head\r\nselect 1;");
    EXPECT_EQ(ToUtf8(second.GetRawSqlText()), "select 2;\r\n");
}

TEST(StatementText, IterateStopsAtTheTerminator) {
    Tokens t("select 1;");
    TCustomSqlStatement s(DbVMssql);
    t.give(s, 0);
    // No parse has run on this statement, so the test marks the terminator itself.
    for (int i = 0; i < t.list()->Count(); ++i)
        if (t.list()->GetItem(i)->TokenType == ttSemicolon) s.TerminatorToken = t.list()->GetItem(i);
    struct Visitor : TKxVisitorAbs {
        std::vector<std::string> texts;
        void PreExecute(TKxVisitedAbs* o) override {
            if (auto* tok = dynamic_cast<TSourceToken*>(o)) texts.push_back(ToUtf8(tok->AsText));
        }
    } v;
    s.Iterate(&v);
    // Neither the blank between the words nor the terminator reaches the visitor.
    EXPECT_EQ(v.texts, (std::vector<std::string>{"select", "1"}));
}

TEST(StatementLayout, MissingSemicolon) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* sql;
        TSqlStatementType type;
        const char* lastText;
        int logLines;
    };
    // The semicolon is appended to the text of the last solid token rather than inserted as a new
    // token, hence "1;" as one text.
    const Case cases[] = {
        {"semi-1.added", DbVMssql, "select 1", sstSelect, "1;", 1},
        {"semi-1.bracket", DbVMssql, "exec p(1)", sstMssqlExec, ")", 0},
        {"semi-1.present", DbVMssql, "select 1;", sstSelect, ";", 0},
        {"semi-1.go", DbVMssql, "GO", sstMssqlGo, "GO", 0},
        {"semi-1.other-dialect", DbVOracle, "select 1", sstSelect, "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->addMissingSemicolon = true;
        // A new log list per case, so the count below covers this case alone.
        gFmtOpt->Setlogs(std::make_unique<TWideStringList>());
        Tokens t(c.sql);
        // Only the statement's dialect varies; even the Oracle case uses tokens from the SQL
        // Server lexer.
        TCustomSqlStatement s(c.vendor);
        s.SqlStatementType = c.type;
        t.give(s, 0);
        // Not parsed: the semicolon is still added, and no layout runs.
        s.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        EXPECT_EQ(ToUtf8(t.list()->LastSolidToken(false)->AsText), c.lastText);
        ASSERT_EQ(gFmtOpt->logs->Count(), c.logLines);
        if (c.logLines == 1) {
            EXPECT_EQ(ToUtf8((*gFmtOpt->logs)[0]), "addMissingSemicolon|[1,8]");
        }
    }
}

TEST(StatementList, SlotsOwnershipAndEnds) {
    TKxStatementList empty(false);
    EXPECT_EQ(empty.GetStartToken(), nullptr);
    EXPECT_EQ(empty.GetEndToken(), nullptr);

    TKxStatementList list(true);
    auto* a = new TUnknownSqlStatement(DbVMssql);
    auto* b = new TUnknownSqlStatement(DbVMssql);
    list.Add(a);
    list.Insert(0, b);
    EXPECT_EQ(list.First(), b);
    EXPECT_EQ(list.IndexOf(a), 1);
    // Extracting takes the statement out without freeing it. The unique_ptr holds it until
    // release() hands it back to the list, which now runs a, b.
    std::unique_ptr<TCustomSqlStatement> taken(list.ExtractFirst());
    EXPECT_EQ(taken.get(), b);
    list.Add(taken.release());
    // The facade frees a statement itself, then nils its slot.
    delete list.GetStatement(0);
    // Without this the slot would still point to the freed statement. Emptying it does not shrink
    // the list: a nulled slot counts and is enumerated, so callers must expect null.
    list.SetStatement(0, nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetStatement(0), nullptr);
    int seen = 0;
    auto e = list.GetEnumerator();
    while (e.MoveNext()) {
        ++seen;
        (void)e.GetCurrent();
    }
    EXPECT_EQ(seen, 2);
}

TEST(SmallStatements, Texts) {
    {
        SCOPED_TRACE("unknown pretty text stops before the semicolon");
        Tokens t("foo bar; baz");
        TUnknownSqlStatement s(DbVMssql);
        t.give(s, 0);
        EXPECT_EQ(ToUtf8(s.GetAsPrettyText()), "foo bar");
    }
    {
        SCOPED_TRACE("sqlplus slash");
        TSqlplusCmdStatement s(DbVOracle);
        TSourceToken slash;
        slash.AsText = u"/";
        slash.TokenType = ttDiv;
        slash.TokenCode = '/';
        s.AddTokenToList(&slash);
        EXPECT_EQ(ToUtf8(s.GetPreparedSqlText()), "/");
        // No tree: the parse road stops after the syntax check, parsed.
        EXPECT_EQ(s.ParseStatement(nullptr, false), 0);
        EXPECT_TRUE(s.Parsed);
        EXPECT_EQ(s.DoParseStatement(nullptr), 0);
        EXPECT_EQ(slash.TokenType, ttSTMT_DELIMITER);
        // The slash token is a local declared after the statement and is destroyed first, so the
        // list must drop its pointer before the block ends.
        s.SourceTokenList->Clear();
    }
    {
        SCOPED_TRACE("sqlplus command without its semicolon; xml splits ]]>");
        Tokens t("set x ]]>;");
        TSqlplusCmdStatement s(DbVOracle);
        t.give(s, 0, t.list()->Count() - 2);  // the line break at the end stays out
        EXPECT_EQ(ToUtf8(s.GetPreparedSqlText()), "set x ]]>");
        // An unbroken ]]> would close the CDATA section early, so it is cut between ]] and > and
        // continued in a second section; a reader joining both gets the original text. Unlike the
        // prepared text, the XML keeps the semicolon.
        EXPECT_EQ(ToUtf8(s.GetAsXmlText()),
                  "<TSqlplusCmdStatement><![CDATA[set x ]]]]><![CDATA[>;]]></TSqlplusCmdStatement>");
    }
}

}  // namespace

namespace {

// The sources are added one after another without clearing the earlier ones, which shows their
// precedence: WhereText wins over the "current of" tokens, and these extend the text of the bare
// expression.
TEST(StatementText, WhereClauseTexts) {
    Tokens t("current of c");
    TSourceTokenList* list = t.list();
    TKxCustomParser parser;
    // Index 4 is the name c, since the blanks are tokens too: current, blank, of, blank, c.
    TKxCustomExpression* expr = parser.yaccmakeAttrExprFromColId(list->GetItem(4));
    TCustomSqlStatement s(DbVMssql);
    EXPECT_EQ(ToUtf8(s.GetWhereClauseText()), "");
    s.SetWhereClause(expr);
    EXPECT_EQ(ToUtf8(s.GetWhereClauseText()), "c");
    s.CurrentToken = list->GetItem(0);
    s.OfToken = list->GetItem(2);
    EXPECT_EQ(ToUtf8(s.GetWhereClauseText()), "current of c");
    s.WhereText = u"a = 1";
    EXPECT_EQ(ToUtf8(s.GetWhereClauseText()), "a = 1");
    EXPECT_EQ(ToUtf8(s.GetWhereClauseAsPrettyText()), "a = 1");
}

}  // namespace
