// The shared LR driver on the test grammar (lrtest.y): precedence, the stack limit, expected-token
// texts, the end-of-input token, the token-error handler with rollback, and the three recovery
// modes. Token codes come from the keyword data file itself, not from the generated header, so a
// converter that changes a code fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lr/lrtestparser.h"
#include "lrtest_tables.h"

using namespace zant;
using namespace zant::lrtest;

namespace {

const std::map<std::string, int>& keywordCodes() {
    static const std::map<std::string, int> codes = [] {
        std::map<std::string, int> m;
        std::ifstream in(ZANT_LRTEST_KEYWORDS);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string text;
            int code = 0;
            fields >> text >> code;
            m[text] = code;
        }
        return m;
    }();
    return codes;
}

constexpr int kIdent = 264;
constexpr int kBlank = 259;
constexpr int kComment = 257;

// Names for the expected-token text, searched from the first row.
std::span<const TRWord> tokenNames() {
    static const std::vector<TRWord> names = [] {
        std::vector<TRWord> rows = {{u"Identifier", 264}, {u"Select", 301}, {u"set", 302},
                                    {u"CREATE", 307},     {u"Option", 700}, {u"alter", 310},
                                    {u",", 44},           {u"(", 40},       {u")", 41},
                                    {u"+", 43},           {u"-", 45},       {u"*", 42},
                                    {u"/", 47},           {u"<", 60}};
        for (int i = 1; i <= 25; ++i) {
            std::string text = i < 10 ? "k0" : "k";
            text += std::to_string(i);
            rows.push_back({FromUtf8(text), static_cast<int16_t>(700 + i)});
        }
        return rows;
    }();
    return names;
}

/// First error stops the parse (Oracle SQL, MySQL, DB2 style).
TKxLrPolicy stopPolicy() {
    TKxLrPolicy p;
    p.tokenNames = tokenNames();
    return p;
}

/// Statement-level recovery (SQL Server style).
TKxLrPolicy statementPolicy() {
    TKxLrPolicy p;
    p.tokenNames = tokenNames();
    p.recovery = LrRecovery::Statement;
    p.reportsFailuresToHandler = true;
    p.recordsConsumedIndex = true;
    p.nothingToParseResult = 0;
    p.giveUpResult = -1;
    p.routineHeadCodes = {307, 310};
    p.routineKindCodes = {480, 481, 478};
    return p;
}

/// One report per error burst (PL/SQL style).
TKxLrPolicy burstPolicy() {
    TKxLrPolicy p;
    p.tokenNames = tokenNames();
    p.recovery = LrRecovery::Burst;
    p.consultsTokenErrorHandler = false;
    p.recordsConsumedIndex = true;
    p.skippedCodes = {257, 258, 259, 260};
    p.endOfInputText.reset();
    return p;
}

class LrDriverTest : public ::testing::Test {
protected:
    /// Splits `sql` into tokens: blanks, /* */ comments, words (keywords by the keyword data,
    /// else IDENT), numbers and single characters.
    void lex(const std::string& sql) {
        size_t i = 0;
        while (i < sql.size()) {
            const char c = sql[i];
            size_t j = i + 1;
            int code = static_cast<unsigned char>(c);
            TTokenType type = ttUnknown;
            if (std::isspace(static_cast<unsigned char>(c))) {
                while (j < sql.size() && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
                code = kBlank;
                type = ttWhiteSpace;
            } else if (sql.compare(i, 2, "/*") == 0) {
                j = sql.find("*/", i) + 2;
                code = kComment;
                type = ttSlashStarComment;
            } else if (std::isalpha(static_cast<unsigned char>(c))) {
                while (j < sql.size() && std::isalnum(static_cast<unsigned char>(sql[j]))) ++j;
                auto it = keywordCodes().find(sql.substr(i, j - i));
                code = it != keywordCodes().end() ? it->second : kIdent;
                type = code == kIdent ? ttIdentifier : ttKeyWord;
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                while (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j]))) ++j;
                code = keywordCodes().at("NUMBER");
                type = ttNumber;
            } else if (c == ';') {
                type = ttSemicolon;
            }
            parser.AddToken(sql.substr(i, j - i), code, type);
            i = j;
        }
    }

    int parse(const std::string& sql, const TKxLrPolicy& policy) {
        lex(sql);
        return parser.Parse(policy, lrtestTables);
    }

    std::vector<std::string> syntaxErrorTexts() const {
        std::vector<std::string> out;
        for (const auto& m : parser.Messages)
            if (m.kind == spSyntaxError) out.push_back(m.errorText);
        return out;
    }

    std::string markedTokens() const {
        std::string out;
        for (int i = 0; i < parser.Tokens->Count(); ++i) {
            const TSourceToken* t = parser.At(i);
            if (t->TokenStatus != tsSynataxError || t->TokenCode == kBlank || t->TokenCode == 0)
                continue;
            if (!out.empty()) out += ' ';
            out += Text(t);
        }
        return out;
    }

    TLrTestParser parser;
};

// Precedence, associativity, %nonassoc, the into-clause (the shift of the pinned conflict) and
// the statement closed before CREATE PROCEDURE.
TEST_F(LrDriverTest, AcceptsAndGroups) {
    struct Case {
        const char* id;
        const char* sql;
        std::vector<std::string> statements;
    };
    const Case cases[] = {
        {"prec-1.mul", "select a+b*c", {"select (a+(b*c))"}},
        {"prec-1.mul-first", "select a*b+c", {"select ((a*b)+c)"}},
        {"prec-1.left", "select a-b-c", {"select ((a-b)-c)"}},
        {"prec-1.compare", "select a+b<c*d", {"select (a+((b<c)*d))"}},
        {"prec-1.paren", "select (a+b)*c", {"select (((a+b))*c)"}},
        {"list-1", "select a, 1, null", {"select a,1,null"}},
        {"into-1", "select a create t; select b", {"select a into t", "select b"}},
        {"routine-1.procedure",
         "select a create procedure p as select b",
         {"select a", "select b", "routine p"}},
        {"routine-1.proc-comment",
         "select a create /* c */ proc p as select b",
         {"select a", "select b", "routine p"}},
        {"routine-1.function",
         "select a; create function f as select b",
         {"select a", "select b", "routine f"}},
        {"raw-1.make_stmt", "set x = 1; select a", {"set x = 1", "select a"}},
        {"raw-1.make_stmt-end", "set x", {"set x"}},
        {"raw-1.make_stmt-next", "set x /* c */ = 1 select a", {"set x = 1", "select a"}},
        {"empty-1.option", "option; option k07", {"option", "option"}},
        {"two-rules-1", "alter t k03 alter u k01", {"alter t", "alter second u"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        parser = TLrTestParser();
        EXPECT_EQ(parse(c.sql, statementPolicy()), 0);
        EXPECT_EQ(parser.Statements, c.statements);
        EXPECT_TRUE(parser.Messages.empty());
    }
}

TEST_F(LrDriverTest, NonassocComparisonIsASyntaxError) {
    EXPECT_EQ(parse("select a<b<c", stopPolicy()), 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"<"});
}

// Without the routine rule, CREATE after a statement is taken as the into-clause; VIEW after
// CREATE is not a routine, so the ordinary action applies with the rule too.
TEST_F(LrDriverTest, CreateOtherThanRoutineShifts) {
    EXPECT_EQ(parse("select a create procedure p as select b", stopPolicy()), 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"procedure"});
    parser = TLrTestParser();
    EXPECT_EQ(parse("select a create view v", statementPolicy()), -1);
    EXPECT_EQ(syntaxErrorTexts().at(0), "view");
}

std::string nested(int depth) {
    return "select " + std::string(depth, '(') + "a" + std::string(depth, ')');
}

// The stack holds state 0, SELECT, '(' n times, a (then its expression) and a ')': n + 4
// entries. kLrStackSize - 4 parentheses fill it; one more needs a push past it.
TEST_F(LrDriverTest, StackOverflow) {
    EXPECT_EQ(parse(nested(kLrStackSize - 4), statementPolicy()), 0);
    EXPECT_TRUE(parser.Messages.empty());

    parser = TLrTestParser();
    EXPECT_EQ(parse(nested(kLrStackSize - 3), statementPolicy()), 1);
    ASSERT_EQ(parser.Messages.size(), 2u);
    EXPECT_EQ(parser.Messages[0].kind, spError);
    EXPECT_EQ(parser.Messages[0].message, "yyparse stack overflow");
    EXPECT_EQ(parser.Messages[0].errorText, "error 1010");
    EXPECT_EQ(parser.Messages[1].kind, spFatalAbort);
    EXPECT_EQ(parser.Messages[1].message, "abort !!! ");
    EXPECT_EQ(parser.Messages[1].errorText, "error 1001");

    parser = TLrTestParser();
    EXPECT_EQ(parse(nested(kLrStackSize - 3), stopPolicy()), 1);
    EXPECT_TRUE(parser.Messages.empty());
    EXPECT_EQ(parser.LastError, "yyparse stack overflow");
}

// The names follow the state's rows: shifts by ascending code, then reductions by rule and
// code; ";" first when the state reduces on ';'.
TEST_F(LrDriverTest, ExpectedTokensText) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        // After an expression: shifts * + - / <, then the reduction of expr_list on
        // , ; SELECT SET CREATE ALTER OPTION (';' itself has no name in the table).
        {"expected-1.rows", "select a b", "; * + - / < , SELECT SET CREATE ALTER OPTION "},
        // After OPTION: 25 keywords shift; ';' and the first 19 make 20 names.
        {"expected-1.cap", "option a",
         "; K01 K02 K03 K04 K05 K06 K07 K08 K09 K10 K11 K12 K13 K14 K15 K16 K17 K18 K19 "},
        // After the routine's name only AS fits, which has no name.
        {"expected-1.unknown", "create procedure p x", "Unknown"},
        // At the start: IDENT is not a statement.
        {"expected-1.start", "a", "SELECT SET CREATE ALTER OPTION "},
        // Reductions grouped by rule: alter_first_name on K02 K03, then alter_second_name on K01.
        {"expected-1.groups", "alter t k09", "K02 K03 K01 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        parser = TLrTestParser();
        EXPECT_EQ(parse(c.sql, stopPolicy()), 1);
        ASSERT_EQ(parser.Messages.size(), 1u);
        EXPECT_EQ(parser.Messages[0].message, c.expected);
    }
}

// A state none of whose terminals the short names table knows is described by the dialect's
// other names (characters and the end of input need none), so the message still says what
// would have been read.
TEST_F(LrDriverTest, ExpectedTokensTextOutsideTheNamesTable) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"expected-2.other-name", "create procedure p x", "AS "},
        {"expected-2.named-first", "select a b", "; * + - / < , SELECT SET CREATE ALTER OPTION "},
    };
    TKxLrPolicy policy = stopPolicy();
    // A code named twice takes its first name.
    policy.otherNames = {{u"Procedure", 480}, {u"As", 341}, {u"Alias", 341}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        parser = TLrTestParser();
        EXPECT_EQ(parse(c.sql, policy), 1);
        ASSERT_EQ(parser.Messages.size(), 1u);
        EXPECT_EQ(parser.Messages[0].message, c.expected);
    }
}

TEST_F(LrDriverTest, EndOfInput) {
    EXPECT_EQ(parse("select a +", stopPolicy()), 1);
    ASSERT_EQ(parser.Messages.size(), 1u);
    EXPECT_EQ(parser.Messages[0].errorText, "end of input");
    EXPECT_EQ(parser.Messages[0].line, -1);
    EXPECT_EQ(parser.Messages[0].column, -1);
    ASSERT_EQ(parser.Tokens->Count(), 6);
    const TSourceToken* end = parser.At(5);
    EXPECT_EQ(end->TokenCode, 0);
    EXPECT_EQ(end->AsText, u"");
    EXPECT_EQ(end->TokenType, ttUnknown);
    EXPECT_EQ(end->PosInList, 5);
    EXPECT_EQ(end->Container, parser.Tokens.get());

    // A second parse of the same list reuses its end token.
    parser.Messages.clear();
    EXPECT_EQ(parser.Parse(stopPolicy(), lrtestTables), 1);
    EXPECT_EQ(parser.Tokens->Count(), 6);
    EXPECT_EQ(parser.Messages.at(0).errorText, "end of input");
}

TEST_F(LrDriverTest, ListEndingWithEndTokenGetsNoSecond) {
    lex("select a");
    parser.AddToken("", 0, ttUnknown);
    EXPECT_EQ(parser.Parse(stopPolicy(), lrtestTables), 0);
    EXPECT_EQ(parser.Tokens->Count(), 4);
    EXPECT_EQ(parser.Statements, std::vector<std::string>{"select a"});
}

TEST_F(LrDriverTest, NothingToParse) {
    EXPECT_EQ(parse(" /* c */ ", statementPolicy()), 0);
    EXPECT_EQ(parse("", stopPolicy()), 1);
    EXPECT_TRUE(parser.Messages.empty());
    EXPECT_EQ(parser.Tokens->Count(), 3) << "no end-of-input token is appended";
}

// BEGIN, CASE, END, TRAN and TRANSACTION have no rule in the test grammar; the balance walk
// reads the list by code.
TEST(LrBalanceNotes, UnbalancedBlocksAtTheEndOfInput) {
    const TKxLrBalanceCodes codes{400, 401, 402, {403, 404}};
    struct Case {
        const char* id;
        std::vector<std::pair<const char*, int>> tokens;
        std::string notes;
    };
    const Case cases[] = {
        {"balance-1.tran", {{"begin", 400}, {" ", 259}, {"tran", 403}}, ""},
        {"balance-1.tran-word", {{"BEGIN", 400}, {" ", 259}, {"TRANSACTION", 404}}, ""},
        {"balance-1.case-closed", {{"case", 401}, {"end", 402}}, ""},
        {"balance-1.open",
         {{"begin", 400}, {" ", 259}, {"x", 264}, {"case", 401}},
         "\r\nCorresponding end keyword not found of: begin(1,1)\r\n"
         "\r\nCorresponding end keyword not found of: case(1,4)\r\n"},
        {"balance-1.stray-end",
         {{"end", 402}, {"end", 402}, {"begin", 400}},
         "\r\nCorresponding begin keyword not found of: end(1,1)\r\n"},
        {"balance-1.begin-last",
         {{"x", 264}, {"begin", 400}},
         "\r\nCorresponding end keyword not found of: begin(1,2)\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TSourceTokenList list(true);
        for (const auto& [text, code] : c.tokens) {
            auto* t = new TSourceToken();
            NewSourceToken(t, FromUtf8(text), code == 259 ? ttWhiteSpace : ttKeyWord, wtNotAWord,
                           eNotAComment, 1, list.Count() + 1);
            t->TokenCode = code;
            t->PosInList = list.Add(t);
        }
        EXPECT_EQ(ToUtf8(LrBalanceNotes(list, codes)), c.notes);
    }
}

TEST_F(LrDriverTest, EndOfInputNotesFollowTheErrorText) {
    parser.Notes = u"\r\nnote";
    EXPECT_EQ(parse("select a +", statementPolicy()), -1);
    EXPECT_EQ(parser.Messages.at(0).errorText, "end of input\r\nnote");
}

// The raw-statement reader after "set": what it takes, where it leaves the read position and the
// look-ahead. Index 0 is "set"; the reader starts at index 1.
TEST_F(LrDriverTest, RawStatementReader) {
    struct Case {
        const char* id;
        const char* sql;
        LrRawStatementEnd end;
        std::string taken;
        int readPosition;
        int lookahead;
        int lastConsumed;
    };
    const Case cases[] = {
        {"raw-2.semicolon", "set x;y", LrRawStatementEnd::StaysLookahead, "x;", 4, ';', -2},
        {"raw-2.end", "set x", LrRawStatementEnd::StaysLookahead, "x", 3, 0, 1},
        {"raw-2.next-statement", "set x select", LrRawStatementEnd::StaysLookahead, "x", 4, -1, 3},
        {"raw-2.read-again", "set x;y", LrRawStatementEnd::ReadAgain, "x", 3, -1, -2},
        {"raw-2.read-again-end", "set x", LrRawStatementEnd::ReadAgain, "x", 3, -1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        parser = TLrTestParser();
        lex(c.sql);
        parser.SetReadPosition(1);
        std::string taken;
        TKxLrRawStatementRules rules;
        rules.endsBefore = [](const TSourceToken& t) { return t.TokenCode == 301; };
        rules.take = [&taken](TSourceToken& t) {
            if (t.IsSolidToken()) taken += Text(&t);
        };
        rules.end = c.end;
        LrReadRawStatement(parser, rules);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(parser.ReadPosition(), c.readPosition);
        EXPECT_EQ(parser.yychar(), c.lookahead);
        EXPECT_EQ(parser.LastConsumedIndex, c.lastConsumed);
    }
}

// ---- Token-error handler ----------------------------------------------------------------

/// Turns a rejected keyword into a name and reads it again, like the facade's handler.
TSourceTokenErrorHandler keywordToName(int& calls) {
    return [&calls](TSourceToken*& token, const std::string&, TActionOnParseError& action,
                    int& rollbackTokens, bool&) {
        ++calls;
        if (token->TokenCode < 300) return;
        token->TokenCode = kIdent;
        action = aopContinue;
        rollbackTokens = 1;
    };
}

TEST_F(LrDriverTest, HandlerRetriesOncePerShift) {
    int calls = 0;
    parser.TokenErrorHandler = keywordToName(calls);
    EXPECT_EQ(parse("select set + option", stopPolicy()), 0);
    EXPECT_EQ(calls, 2) << "each shift makes the handler available again";
    EXPECT_EQ(parser.Statements, std::vector<std::string>{"select (set+option)"});

    // Renamed, the keyword still does not fit: reported without a second call.
    parser = TLrTestParser();
    calls = 0;
    parser.TokenErrorHandler = keywordToName(calls);
    EXPECT_EQ(parse("select a k01", stopPolicy()), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"k01"});
}

TEST_F(LrDriverTest, HandlerSeesTheExpectedTokens) {
    std::string seen;
    parser.TokenErrorHandler = [&seen](TSourceToken*&, const std::string& expected,
                                       TActionOnParseError&, int&, bool&) { seen = expected; };
    EXPECT_EQ(parse("select a b", stopPolicy()), 1);
    EXPECT_EQ(seen, "; * + - / < , SELECT SET CREATE ALTER OPTION ");
}

TEST_F(LrDriverTest, HandlerContinueWithoutChangeIsConsultedOnce) {
    int calls = 0;
    parser.TokenErrorHandler = [&calls](TSourceToken*&, const std::string&,
                                        TActionOnParseError& action, int&, bool&) {
        ++calls;
        action = aopContinue;
    };
    // b is dropped (nothing rolled back); c fails again before any shift and goes to recovery.
    EXPECT_EQ(parse("select x; select a b c; select d", statementPolicy()), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"c"});
    EXPECT_EQ(parser.Statements, (std::vector<std::string>{"select x", "<error>", "select d"}));
}

// At the end of input a retry needs a token to read: here the handler pushes one back.
TEST_F(LrDriverTest, HandlerPushesATokenBackAtTheEnd) {
    TSourceToken extra;
    NewSourceToken(&extra, u"z", ttIdentifier, wtNotAWord, eNotAComment, 1, 99);
    extra.TokenCode = kIdent;
    int calls = 0;
    parser.TokenErrorHandler = [&](TSourceToken*&, const std::string&, TActionOnParseError& action,
                                   int&, bool&) {
        ++calls;
        parser.PushedBack = &extra;
        action = aopContinue;
    };
    EXPECT_EQ(parse("select", stopPolicy()), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parser.Statements, std::vector<std::string>{"select z"});
}

TEST_F(LrDriverTest, HandlerExceptionCountsAsAbort) {
    parser.TokenErrorHandler = [](TSourceToken*&, const std::string&, TActionOnParseError& action,
                                  int&, bool&) {
        action = aopContinue;
        throw std::runtime_error("handler failed");
    };
    EXPECT_EQ(parse("select a b", stopPolicy()), 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"b"});
}

TEST_F(LrDriverTest, HandlerContinueAtEndWithNothingLeftIsReported) {
    int calls = 0;
    parser.TokenErrorHandler = [&calls](TSourceToken*&, const std::string&,
                                        TActionOnParseError& action, int&, bool&) {
        ++calls;
        action = aopContinue;
    };
    EXPECT_EQ(parse("select a +", stopPolicy()), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"end of input"});
}

// "select (a) k01": after ')' is shifted the reduction of '(' expr ')' replaces the entry of
// '(' below it. The handler rolls back the state and two tokens and turns k01 into ';'; the
// parenthesis must be rebuilt from the restored '(' entry, not from the overwritten one.
TEST_F(LrDriverTest, RollbackRestoresEveryEntryChangedSinceTheShift) {
    int calls = 0;
    parser.TokenErrorHandler = [&calls](TSourceToken*& token, const std::string&,
                                        TActionOnParseError& action, int& rollbackTokens,
                                        bool& rollbackState) {
        ++calls;
        token->TokenCode = ';';
        action = aopContinue;
        rollbackTokens = 2;
        rollbackState = true;
    };
    EXPECT_EQ(parse("select (a)k01", stopPolicy()), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parser.Statements, std::vector<std::string>{"select (a)"});
    EXPECT_TRUE(parser.Messages.empty());
}

// Rolling back right after a shift drops the shifted entry: in "select (x)" with x arriving as
// the keyword k01, the handler rolls back '(' and x and renames x; '(' is shifted once only.
TEST_F(LrDriverTest, RollbackAfterAShiftDropsTheShiftedEntry) {
    int calls = 0;
    parser.TokenErrorHandler = [&calls](TSourceToken*& token, const std::string&,
                                        TActionOnParseError& action, int& rollbackTokens,
                                        bool& rollbackState) {
        ++calls;
        if (Text(token) != "x") return;
        token->TokenCode = kIdent;
        action = aopContinue;
        rollbackTokens = 2;
        rollbackState = true;
    };
    lex("select (x)");
    parser.At(3)->TokenCode = 701;
    EXPECT_EQ(parser.Parse(stopPolicy(), lrtestTables), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parser.Statements, std::vector<std::string>{"select (x)"});
}

// ---- Statement-level recovery -------------------------------------------------------------

TEST_F(LrDriverTest, StatementRecoveryPopsToTheErrorAlternative) {
    EXPECT_EQ(parse("select a; select b c; select d", statementPolicy()), 0);
    EXPECT_EQ(parser.Statements, (std::vector<std::string>{"select a", "<error>", "select d"}));
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"c"});
    EXPECT_EQ(markedTokens(), "select b c");
    EXPECT_EQ(parser.ErrorRegionToken, 5) << "the SELECT of the broken statement";
}

// After "select a create t" the statement waits for its terminator; b there reduces the empty
// terminator on the error token, the statement completes, and b is read again after the error
// token (then skipped silently up to ';').
TEST_F(LrDriverTest, StatementRecoveryReducesOnTheErrorToken) {
    EXPECT_EQ(parse("select a create t b; select c", statementPolicy()), 0);
    EXPECT_EQ(parser.Statements,
              (std::vector<std::string>{"select a into t", "<error>", "select c"}));
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"b"});
    EXPECT_EQ(markedTokens(), "b");
}

// Where the state itself shifts the error token nothing is popped and the driver reports
// nothing: the error alternative's action decides what is said.
TEST_F(LrDriverTest, ErrorWhereTheStateShiftsTheErrorTokenIsNotReported) {
    EXPECT_EQ(parse("select a; b; select c", statementPolicy()), 0);
    EXPECT_TRUE(parser.Messages.empty());
    EXPECT_EQ(parser.Statements, (std::vector<std::string>{"select a", "<error>", "select c"}));
    EXPECT_EQ(markedTokens(), "b");
}

TEST_F(LrDriverTest, SecondErrorBeforeAShiftIsSkippedSilently) {
    EXPECT_EQ(parse("select a; select b c d; select e", statementPolicy()), 0);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"c"});
    EXPECT_EQ(markedTokens(), "select b c d");
    EXPECT_EQ(parser.Statements, (std::vector<std::string>{"select a", "<error>", "select e"}));

    parser = TLrTestParser();
    EXPECT_EQ(parse("select a; select b c; select d e; select f", statementPolicy()), 0);
    EXPECT_EQ(syntaxErrorTexts(), (std::vector<std::string>{"c", "e"}));
}

TEST_F(LrDriverTest, RecoveryThatEmptiesTheStackGivesUp) {
    EXPECT_EQ(parse("a; select b", statementPolicy()), -1);
    ASSERT_EQ(parser.Messages.size(), 3u);
    EXPECT_EQ(parser.Messages[0].kind, spSyntaxError);
    EXPECT_EQ(parser.Messages[0].errorText, "a");
    EXPECT_EQ(parser.Messages[1].kind, spError);
    EXPECT_EQ(parser.Messages[1].message, "error recover failed");
    EXPECT_EQ(parser.Messages[1].errorText, "error");
    EXPECT_EQ(parser.Messages[2].kind, spFatalAbort);
    EXPECT_EQ(parser.Messages[2].message, "abort !!! ");
}

TEST_F(LrDriverTest, RecoveryGivesUpAtTheEndOfInput) {
    EXPECT_EQ(parse("select a; select b c", statementPolicy()), -1);
    ASSERT_EQ(parser.Messages.size(), 2u);
    EXPECT_EQ(parser.Messages[0].errorText, "c");
    EXPECT_EQ(parser.Messages[1].kind, spFatalAbort);
    EXPECT_EQ(parser.Messages[1].errorText, "error 1001");
    EXPECT_EQ(markedTokens(), "select a ; select b c");
    EXPECT_EQ(parser.ErrorRegionToken, 0);
}

// ---- One report per error burst ----------------------------------------------------------

TEST_F(LrDriverTest, BurstRecoveryReportsOncePerBurst) {
    EXPECT_EQ(parse("select a; select b c d; select e", burstPolicy()), 0);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"c"});
    EXPECT_EQ(parser.Statements, (std::vector<std::string>{"select a", "<error>", "select e"}));

    parser = TLrTestParser();
    EXPECT_EQ(parse("select a; select b +", burstPolicy()), 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{""}) << "the end token's own text";

    // The error alternative needs a ';' that never comes: the burst reaches the end of input
    // and the parse ends instead of popping to the error token and reading the end forever.
    parser = TLrTestParser();
    EXPECT_EQ(parse("select a; select b c", burstPolicy()), 1);
    EXPECT_EQ(syntaxErrorTexts(), std::vector<std::string>{"c"});
    EXPECT_EQ(parser.Tokens->Count(), 11) << "one end-of-input token";
}

}  // namespace
