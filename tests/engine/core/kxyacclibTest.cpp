// The parser run time: what yyparse finds to parse, the token feed (skipping, deleted and
// yacc-ignored tokens, bind and SQL variables, the token event, pushed-back tokens),
// read_to_token, yyerror, recover tokens and the node and list builders.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/kxlexlib.h"
#include "core/kxyacclib.h"
#include "dialects/mssql/kxlexmssql.h"
#include "engine/core/tokenscript.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_value.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// A parser whose yylexwrap is the one every dialect has.
class FeedParser : public TKxCustomParser {
public:
    // Forwards to readTokenCode, so a read through yylexwrap or read_to_token runs on the base
    // class feed with no dialect rules in between.
    int yylexwrap(bool skip) override { return readTokenCode(skip); }
};

/// The texts GetASourceToken hands out until the end.
std::vector<std::u16string> feed(TKxCustomParser& parser, bool skip) {
    std::vector<std::u16string> texts;
    // The bound keeps a feed that never returns null from hanging the test. It counts tokens
    // handed out, not tokens passed over, and a longer feed would be cut at 1000 without a
    // failure.
    for (int guard = 0; guard < 1000; ++guard) {
        TSourceToken* t = parser.GetASourceToken(skip);
        if (t == nullptr) break;
        texts.push_back(t->AsText);
    }
    return texts;
}

TEST(KxYaccLib, YyparseFindsSomethingToParseOnlyInSolidTokens) {
    struct Case {
        const char* id;
        std::u16string sql;
        // What yyparse returns: -1 when there is nothing to parse, 0 when the list holds at least
        // one solid token. Blanks, line breaks and comments do not count, but a lone semicolon
        // does.
        int expected;
    };
    const Case cases[] = {
        {"parse-1.empty", u"", -1},
        {"parse-1.blanks-breaks-comments", u"  \n -- note\n/* block */ \n", -1},
        {"parse-1.one-solid-token", u" \n x ", 0},
        {"parse-1.solid-after-comment", u"/* c */ ;", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        TKxCustomParser parser;
        // The parser gets only the address of the list, so the Script is declared before the
        // parser and is destroyed after it.
        parser.sourceTokens = &s.list;
        EXPECT_EQ(parser.yyparse(), c.expected);
    }
    // A parser that was never given a list answers like one with an empty script.
    TKxCustomParser noList;
    EXPECT_EQ(noList.yyparse(), -1);
}

TEST(KxYaccLib, YyparseClearsTheLastParse) {
    Script s(u"a");
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    // With no ownerStmt set, the node is registered in the parser's own parse tree objects; that
    // is why the count below is 1 before any parse has run. The top objects get it only through
    // the explicit Add.
    parser.rootNode = parser.yaccmakenode<TKx_Ident>();
    parser.gettopobjs()->Add(parser.rootNode);
    // A stale value other than 0, so that the check after yyparse proves a reset and not just an
    // untouched default.
    parser.lastConsumedIndex = 7;
    // A new parser starts at -1 and yyparse leaves 0, so the two checks tell "never parsed" from
    // "parsed".
    EXPECT_EQ(parser.driverState1, -1);
    ASSERT_EQ(parser.getparsetreeobjs()->Count(), 1);

    EXPECT_EQ(parser.yyparse(), 0);
    EXPECT_EQ(parser.rootNode, nullptr);
    EXPECT_EQ(parser.getparsetreeobjs()->Count(), 0);
    EXPECT_EQ(parser.gettopobjs()->Count(), 0);
    EXPECT_EQ(parser.driverState1, 0);
    EXPECT_EQ(parser.lastConsumedIndex, 0);
}

TEST(KxYaccLib, FeedPassesOverDeletedAndIgnoredTokensAndBlanksOnlyWhenSkipping) {
    Script s(u"a b\nc -- x\nd e");
    // Two different statuses with the same effect on the feed: b and d are missing from both
    // results below, whether or not blanks are skipped.
    s.find(u"b")->TokenStatus = tsDeleted;
    s.find(u"d")->TokenStatus = tsIgnoreByYacc;
    {
        // Each mode gets its own parser because a feed leaves nextIndex at the end of the list.
        TKxCustomParser parser;
        parser.sourceTokens = &s.list;
        EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"a", u"c", u"e"}));
    }
    {
        TKxCustomParser parser;
        parser.sourceTokens = &s.list;
        // Only the blanks and the comment come back when skipping is off. The blanks on both sides
        // of b and d stay as separate tokens, so the blank after a is followed directly by the
        // line break.
        EXPECT_EQ(feed(parser, false), (std::vector<std::u16string>{u"a", u" ", u"\n", u"c", u" ",
                                                                    u"-- x", u"\n", u" ", u"e"}));
    }
}

TEST(KxYaccLib, FeedAtTheEndReturnsNothingAndKeepsTheNextIndex) {
    Script s(u"a  ");
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    ASSERT_NE(parser.GetASourceToken(true), nullptr);
    // nextIndex is the place after the token handed out: a is at 0, so it becomes 1. The second
    // call looks through the trailing blanks, finds nothing solid and leaves the index at 1
    // instead of moving it past them.
    EXPECT_EQ(parser.nextIndex, 1);
    EXPECT_EQ(parser.GetASourceToken(true), nullptr);
    EXPECT_EQ(parser.nextIndex, 1);

    TKxCustomParser noList;
    EXPECT_EQ(noList.GetASourceToken(true), nullptr);
}

TEST(KxYaccLib, PushedBackTokenComesFirst) {
    Script s(u"a b");
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    TSourceToken pushed;
    pushed.AsText = u"p";
    // The pushed token is not in the list, so it takes up no place there: p comes out first and a
    // still follows from index 0. The pointer is cleared on handing out, otherwise p would come
    // again on each call.
    parser.pushedBackToken = &pushed;
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"p", u"a", u"b"}));
    EXPECT_EQ(parser.pushedBackToken, nullptr);
}

TEST(KxYaccLib, BindVariableIsReportedAndReplacedOnce) {
    Script s(u"x = :id");
    TSourceToken* bind = s.find(u":");
    // The test scanner splits ":id"; make the colon the whole bind variable.
    bind->AsText = u":id";
    bind->TokenType = ttBindVar;
    // The name is now part of the colon's text, so its own token has to go; otherwise the feed
    // would end with an extra "id".
    s.find(u"id")->TokenStatus = tsDeleted;

    TCustomSqlStatement stmt(DbVOracle);
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    parser.ownerStmt = &stmt;
    std::vector<std::u16string> names;
    // The handler gets the name without its colon and an empty value by reference. What it writes
    // there becomes the text of the token: ":id" is reported as "id" and goes out as "42".
    parser.SetOnBindVar([&](TKxComponent* sender, const WideString& name, WideString& value) {
        EXPECT_EQ(sender, &parser);
        EXPECT_TRUE(value.empty());
        names.push_back(name);
        value = u"42";
    });
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"x", u"=", u"42"}));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"id"}));
    // The statement collects the variable as well: the parameter keeps the bare name, the
    // replacement value and the token it came from, and the statement is its owner. Bind variables
    // go to the params, not to the SQL variables.
    ASSERT_EQ(stmt.getParams()->Count(), 1);
    TKxValue* param = stmt.getParams()->GetValue(0);
    EXPECT_EQ(param->ValueName, u"id");
    EXPECT_EQ(param->ValueStr, u"42");
    EXPECT_EQ(param->SourceToken, bind);
    EXPECT_EQ(param->Owner(), &stmt);
    EXPECT_EQ(stmt.getSqlVars()->Count(), 0);

    // Read again (as after read_to_token): neither reported nor renamed a second time.
    parser.nextIndex = 0;
    // The "42" now comes from the token itself, whose AsText was overwritten on the first pass.
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"x", u"=", u"42"}));
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(stmt.getParams()->Count(), 1);

    // A new parse reports it again.
    bind->AsText = u":id";
    // Rewinding nextIndex alone did not bring a second report above; it is yyparse that makes the
    // feed treat the variable as new. The index is then set to 0 so that the feed starts at the
    // first token.
    parser.yyparse();
    parser.nextIndex = 0;
    feed(parser, true);
    EXPECT_EQ(names.size(), 2u);
}

TEST(KxYaccLib, EmptyReplacementLeavesTheBindVariable) {
    Script s(u":");
    s[0]->TokenType = ttBindVar;
    s[0]->AsText = u":v";
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    // No handler is set and no statement owns the parser, so no value is supplied and the token
    // keeps its text, colon included.
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u":v"}));
}

TEST(KxYaccLib, SqlVariableBecomesAnIdentifierOutsideSqlServer) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        TTokenType expected;
    };
    const Case cases[] = {
        {"sqlvar-1.oracle", DbVOracle, ttIdentifier},
        {"sqlvar-1.mysql", DbVMysql, ttIdentifier},
        {"sqlvar-1.mssql", DbVMssql, ttSqlVar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(u"@v");
        s[0]->TokenType = ttSqlVar;
        TKxCustomParser parser;
        parser.vendor = c.vendor;
        parser.sourceTokens = &s.list;
        WideString reported;
        parser.SetOnSqlVar(
            [&](TKxComponent*, const WideString& name, WideString&) { reported = name; });
        TCustomSqlStatement stmt(c.vendor);
        parser.ownerStmt = &stmt;
        TSourceToken* t = parser.GetASourceToken(true);
        ASSERT_EQ(t, s[0]);
        // The vendor decides only the type: for SQL Server the token stays a ttSqlVar, for the
        // other two it turns into an identifier. The report and the entry in the statement's SQL
        // variables are the same for all three, with the name given without "@".
        EXPECT_EQ(t->TokenType, c.expected);
        EXPECT_EQ(reported, u"v");
        ASSERT_EQ(stmt.getSqlVars()->Count(), 1);
        EXPECT_EQ(stmt.getSqlVars()->GetValue(0)->ValueName, u"v");
        EXPECT_EQ(stmt.getParams()->Count(), 0);
    }
}

TEST(KxYaccLib, TokenEventMayReplaceOrDeleteAndItsErrorsAreSwallowed) {
    Script s(u"a b c d");
    TKxCustomParser parser;
    parser.vendor = DbVMysql;
    parser.sourceTokens = &s.list;
    TSourceToken replacement;
    replacement.AsText = u"B";
    replacement.CodeSource = csParser;
    std::vector<std::u16string> offered;
    parser.SetOnParserTokenEvent([&](TKxComponent* sender, TSourceToken*& token, int vendor) {
        EXPECT_EQ(sender, &parser);
        EXPECT_EQ(vendor, static_cast<int>(DbVMysql));
        offered.push_back(token->AsText);
        // The token is passed by reference to the pointer, so assigning it swaps what the feed
        // hands out. The two checks after it then look at the replacement, whose text "B" matches
        // neither.
        if (token->AsText == u"b") token = &replacement;
        if (token->AsText == u"c") token->TokenStatus = tsDeleted;
        // An exception from the handler does not reach the caller of the feed, and the token is
        // handed out as if the handler had returned: d is still in the result.
        if (token->AsText == u"d") throw std::runtime_error("handler failed");
    });
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"a", u"B", u"d"}));
    // The list has b but not B: a replacement is handed out without being offered in its turn.
    EXPECT_EQ(offered, (std::vector<std::u16string>{u"a", u"b", u"c", u"d"}));
}

TEST(KxYaccLib, TokenEventSkipsInsertedAndBindTokens) {
    Script s(u"a :");
    s.find(u":")->TokenType = ttBindVar;
    // Each of the two tokens is kept from the event for its own reason: a because its CodeSource
    // is csParser, the colon because it is a bind variable.
    s.find(u"a")->CodeSource = csParser;
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    int calls = 0;
    parser.SetOnParserTokenEvent([&](TKxComponent*, TSourceToken*&, int) { ++calls; });
    feed(parser, true);
    EXPECT_EQ(calls, 0);
}

TEST(KxYaccLib, ATokenDeletedByTheEventGivesWayToThePushedBackToken) {
    Script s(u"a b");
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    TSourceToken pushed;
    pushed.AsText = u"p";
    // The handler deletes the token and sets a pushed-back one in the same call. The feed has to
    // look at pushedBackToken again before it takes the next token of the list, which is why p
    // comes before b.
    parser.SetOnParserTokenEvent([&](TKxComponent*, TSourceToken*& token, int) {
        if (token->AsText == u"a") {
            token->TokenStatus = tsDeleted;
            parser.pushedBackToken = &pushed;
        }
    });
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"p", u"b"}));
}

TEST(KxYaccLib, LongRunOfTokensDeletedByTheEventDoesNotRecurse) {
    std::u16string sql;
    // All these deleted tokens are passed over within a single GetASourceToken call. A feed that
    // called itself for each of them would go 100000 calls deep and could overflow the stack.
    for (int i = 0; i < 100000; ++i) sql += u"x ";
    sql += u"end";
    Script s(sql);
    TKxCustomParser parser;
    parser.sourceTokens = &s.list;
    parser.SetOnParserTokenEvent([](TKxComponent*, TSourceToken*& token, int) {
        if (token->AsText == u"x") token->TokenStatus = tsDeleted;
    });
    EXPECT_EQ(feed(parser, true), (std::vector<std::u16string>{u"end"}));
}

TEST(KxYaccLib, ReadToTokenStepsBackOntoTheToken) {
    Script s(u"a b ; c");
    // The dialect lexers give blanks a code of their own; 0 only ends the input.
    for (int i = 0; i < s.list.Count(); ++i)
        if (s[i]->TokenType == ttWhiteSpace) s[i]->TokenCode = 259;
    FeedParser parser;
    parser.sourceTokens = &s.list;
    parser.read_to_token(';');
    const int semicolon = s.pos(u";");
    // With one token for each word and blank, the semicolon is at index 4. After the step back
    // nextIndex is 4 and lastConsumedIndex is 3, which is the blank before the semicolon and not
    // b.
    EXPECT_EQ(parser.nextIndex, semicolon);
    EXPECT_EQ(parser.lastConsumedIndex, semicolon - 1);
    // The next read returns the semicolon again; its code is the character itself.
    EXPECT_EQ(parser.yylexwrap(true), ';');

    // The end comes first: nothing is stepped back.
    parser.lastConsumedIndex = 3;
    parser.read_to_token(')');
    // The last token, c, is solid, so nextIndex ends up just past it, at the end of the list.
    EXPECT_EQ(parser.nextIndex, s.list.Count());
    // The 3 set by hand is still there: a search that runs into the end leaves lastConsumedIndex
    // alone.
    EXPECT_EQ(parser.lastConsumedIndex, 3);
}

TEST(KxYaccLib, YyerrorStoresAndReportsAtTheCurrentToken) {
    Script s(u"a\n  b");
    FeedParser parser;
    parser.sourceTokens = &s.list;
    // Called before a token is read and with no handler set, yyerror still stores the message.
    parser.yyerror(u"no handler");
    EXPECT_EQ(parser.errorMessage, u"no handler");

    struct Report {
        TSyntaxParseError kind;
        WideString message, text;
        int line, column;
    };
    std::vector<Report> reports;
    parser.OnParseErrorMessage = [&](TSyntaxParseError kind, const WideString& message,
                                     const WideString& text, int line, int column) {
        reports.push_back({kind, message, text, line, column});
        return aopContinue;
    };
    // Two reads make b the current token, and yyerror takes its position from there.
    parser.yylexwrap(true);
    parser.yylexwrap(true);
    parser.yyerror(u"bad");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, spError);
    EXPECT_EQ(reports[0].message, u"bad");
    EXPECT_EQ(reports[0].text, u"bad");
    EXPECT_EQ(reports[0].line, 2);
    EXPECT_EQ(reports[0].column, 3);
}

TEST(KxYaccLib, FlagsAndLookAhead) {
    TKxCustomParser parser;
    parser.yychar = 5;
    parser.yyclearin();
    // As in yacc, -1 means that no look-ahead token is held, so the next step has to read one.
    EXPECT_EQ(parser.yychar, -1);
    parser.yyaccept();
    EXPECT_EQ(parser.yyflag, yyfaccept);
    parser.yyabort();
    EXPECT_EQ(parser.yyflag, yyfabort);
    parser.yyerrlab();
    EXPECT_EQ(parser.yyflag, yyferror);
    // In yacc this flag is 3 right after an error and counts down as tokens are shifted; yyerrok
    // ends the recovery at once by setting it to 0.
    parser.yyerrflag = 3;
    parser.yyerrok();
    EXPECT_EQ(parser.yyerrflag, 0);
    // Without a token list the parser reads the end of the input.
    EXPECT_EQ(parser.yylexwrap(true), 0);
}

// Recover tokens ------------------------------------------------------------------------------

/// A lexer that makes one identifier token of the whole first line of its input; "!" fails.
class LineLexer : public TKxCustomLexer {
public:
    // Fills the token it is given and returns its code, or returns 0 and leaves the token
    // untouched when the line is empty or a single blank. The failure tests depend on that 0, and
    // on "!" raising an error.
    int yylexwrap(TSourceToken*& token) override {
        WideString text;
        for (WideChar c = get_char(); c != 0 && c != u'\r' && c != u'\n'; c = get_char()) text += c;
        if (text == u"!") fatal("broken");
        if (text.empty() || text == u" ") return 0;
        token->AsText = text;
        token->TokenType = ttIdentifier;
        token->TokenCode = kTokenCodeIdentifier;
        return kTokenCodeIdentifier;
    }
};

TEST(KxYaccLib, RecoverTokenIsScannedAndReadNext) {
    Script s(u"a");
    FeedParser parser;
    parser.vendor = DbVGeneric;
    parser.sourceTokens = &s.list;
    std::vector<TDbVendor> asked;
    parser.RecoverLexerFactory = [&](TDbVendor v) {
        asked.push_back(v);
        return std::make_unique<LineLexer>();
    };
    // The result 1 means that a token was scanned and now waits in pushedBackToken.
    EXPECT_EQ(parser.AddRecoverToken(u"fix"), 1);
    // The generic vendor is switched to SQL Server before the factory is asked, and the parser
    // keeps the new vendor afterwards.
    EXPECT_EQ(parser.vendor, DbVMssql);
    EXPECT_EQ(asked, std::vector<TDbVendor>{DbVMssql});
    ASSERT_NE(parser.pushedBackToken, nullptr);
    // The token is registered with the parser, since it belongs to no script list. Its line number
    // of -1 shows that it has no place in the source text.
    EXPECT_TRUE(parser.getparsetreeobjs()->Contains(parser.pushedBackToken));
    EXPECT_EQ(parser.pushedBackToken->LineNo, -1);

    // The recovered token is read before the list, and a follows unharmed.
    EXPECT_EQ(parser.yylexwrap(true), kTokenCodeIdentifier);
    EXPECT_EQ(parser.currentToken->AsText, u"fix");
    EXPECT_EQ(feed(parser, true), std::vector<std::u16string>{u"a"});
}

TEST(KxYaccLib, ANewParseDropsAWaitingRecoverToken) {
    Script s(u"a");
    FeedParser parser;
    parser.sourceTokens = &s.list;
    parser.RecoverLexerFactory = [](TDbVendor) { return std::make_unique<LineLexer>(); };
    ASSERT_EQ(parser.AddRecoverToken(u"fix"), 1);
    EXPECT_EQ(parser.yyparse(), 0);
    EXPECT_EQ(parser.pushedBackToken, nullptr);
    EXPECT_EQ(feed(parser, true), std::vector<std::u16string>{u"a"});
}

TEST(KxYaccLib, RecoverTokenFromTheSqlServerLexer) {
    TKxCustomParser parser;
    parser.vendor = DbVGeneric;
    // Gives a lexer for SQL Server only, so the cases can succeed only if the generic vendor has
    // been switched before the call.
    parser.RecoverLexerFactory = [](TDbVendor v) -> std::unique_ptr<TKxCustomLexer> {
        if (v == DbVMssql) return std::make_unique<TKxLexerMssql>();
        return nullptr;
    };
    struct Case {
        const char* id;
        std::u16string text;
        std::u16string tokenText;
        TTokenType type;
    };
    const Case cases[] = {
        {"recover-2.keyword", u"end", u"end", ttKeyWord},
        {"recover-2.identifier-first-of-two", u"x y", u"x", ttIdentifier},
        {"recover-2.semicolon", u";", u";", ttSemicolon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The parser is reused and the waiting token is never read, so each call has to put its
        // new token in place of the last one. Of "x y" only the first token is kept.
        ASSERT_EQ(parser.AddRecoverToken(c.text), 1);
        TSourceToken* t = parser.pushedBackToken;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->AsText, c.tokenText);
        EXPECT_EQ(t->TokenType, c.type);
        // A code of 0 would look like the end of the input to the parser.
        EXPECT_NE(t->TokenCode, 0);
    }
    EXPECT_EQ(parser.vendor, DbVMssql);
}

TEST(KxYaccLib, RecoverTokenFailures) {
    struct Case {
        const char* id;
        TDbVendor vendor;
        std::u16string text;
        bool withFactory;
        int expected;
    };
    // The results differ on purpose: -1 when no scan is possible, and 0 when the lexer ran but
    // found no token. DB2 is refused although the factory would return a lexer, and Oracle fails
    // only for want of a factory.
    const Case cases[] = {
        {"recover-1.empty-text", DbVMssql, u"", true, -1},
        {"recover-1.vendor-without-lexer", DbVDB2, u"x", true, -1},
        {"recover-1.no-factory", DbVOracle, u"x", false, -1},
        {"recover-1.no-token", DbVMysql, u" ", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxCustomParser parser;
        parser.vendor = c.vendor;
        if (c.withFactory)
            parser.RecoverLexerFactory = [](TDbVendor) { return std::make_unique<LineLexer>(); };
        EXPECT_EQ(parser.AddRecoverToken(c.text), c.expected);
        EXPECT_EQ(parser.pushedBackToken, nullptr);
    }
}

TEST(KxYaccLib, RecoverTokenLexerErrorIsRaisedAgain) {
    TKxCustomParser parser;
    parser.vendor = DbVAccess;
    parser.RecoverLexerFactory = [](TDbVendor) { return std::make_unique<LineLexer>(); };
    try {
        parser.AddRecoverToken(u"!");
        FAIL() << "no error";
    } catch (const EKxError& e) {
        // The lexer's own message, "broken", is kept behind a prefix that tells where it was
        // raised.
        EXPECT_STREQ(e.what(), "In Parse recover token:broken");
    }
    EXPECT_EQ(parser.pushedBackToken, nullptr);
}

// Node and list builders ----------------------------------------------------------------------

TEST(KxYaccLib, NodesAreRegisteredWithTheStatementOrTheParser) {
    TKxCustomParser parser;
    parser.vendor = DbVOracle;
    // The new node takes its vendor from the parser. With no owner statement, the parser registers
    // the node itself.
    auto* loose = parser.yaccmakenode<TKx_Ident>();
    EXPECT_EQ(loose->DBVendor, DbVOracle);
    EXPECT_EQ(loose->OwnerStmt, nullptr);
    EXPECT_TRUE(parser.getparsetreeobjs()->Contains(loose));

    TCustomSqlStatement stmt(DbVOracle);
    parser.ownerStmt = &stmt;
    auto* owned = parser.yaccmakenode<TKx_Ident>();
    EXPECT_EQ(owned->OwnerStmt, &stmt);
    EXPECT_TRUE(stmt.getyaccobj()->Contains(owned));
    // A node is registered in one place only: once a statement owns the parser, new nodes go to
    // the statement's list and no longer to the parser's.
    EXPECT_FALSE(parser.getparsetreeobjs()->Contains(owned));

    // With false the node is registered nowhere, so the caller has to delete it; hence the
    // unique_ptr.
    std::unique_ptr<TKx_Ident> unregistered(parser.yaccmakenode<TKx_Ident>(false));
    EXPECT_FALSE(stmt.getyaccobj()->Contains(unregistered.get()));
}

/// The items of a list as texts: a token's text, or "<tag>" for a node.
std::vector<std::u16string> itemTexts(TKx_List* list) {
    std::vector<std::u16string> out;
    for (TKxVisitedAbs* item : list->Items) {
        // An item is either a token or a node, and the cast that does not fit gives null. An item
        // that is neither would be left out of the result.
        if (TSourceToken* t = asToken(item))
            out.push_back(t->AsText);
        else if (TKx_Node* n = asNode(item))
            out.push_back(n->NodeTag == T_SelectStmt ? u"<select>" : u"<node>");
    }
    return out;
}

TEST(KxYaccLib, ListBuilders) {
    Script s(u"a b c");
    TSourceToken* a = s.find(u"a");
    TSourceToken* b = s.find(u"b");
    TSourceToken* c = s.find(u"c");
    TKxCustomParser parser;
    auto* query = parser.yaccmakenode<TKx_SelectStmt>();
    using Texts = std::vector<std::u16string>;

    TKx_List* ab = parser.yaccmakeList2(a, b, false);
    EXPECT_EQ(itemTexts(ab), (Texts{u"a", u"b"}));

    TKx_List* tail = parser.yaccmakeList1(c, false);
    // Puts the query in front and moves the tail's items into the result, which leaves the tail
    // empty.
    TKx_List* joined = parser.yacclcons(query, tail, false);
    EXPECT_EQ(itemTexts(joined), (Texts{u"<select>", u"c"}));
    EXPECT_EQ(tail->Count(), 0);
    // With the flag set, the query is not taken in. The result is then an empty list and not null,
    // and the same holds below for a list made from a null element.
    EXPECT_EQ(itemTexts(parser.yacclcons(query, nullptr, true)), Texts{});
    EXPECT_EQ(itemTexts(parser.yaccmakeList1(nullptr, false)), Texts{});

    // The second element of yaccmakeList2 is dropped when it is a query, whatever the flag.
    EXPECT_EQ(itemTexts(parser.yaccmakeList2(a, query, false)), Texts{u"a"});
    EXPECT_EQ(itemTexts(parser.yaccmakeList2(query, a, false)), (Texts{u"<select>", u"a"}));

    // Joining a list to itself has to be a no-op, because joining moves the items of the second
    // list and then empties it.
    EXPECT_EQ(parser.yaccnconc(ab, ab), ab);
    EXPECT_EQ(itemTexts(ab), (Texts{u"a", u"b"}));
    // When one side is null the other is returned as it is, with no new list made.
    EXPECT_EQ(parser.yaccnconc(nullptr, ab), ab);
    EXPECT_EQ(parser.yaccnconc(ab, nullptr), ab);
    TKx_List* more = parser.yaccmakeList1(c, false);
    EXPECT_EQ(parser.yaccnconc(ab, more), ab);
    EXPECT_EQ(itemTexts(ab), (Texts{u"a", u"b", u"c"}));
    EXPECT_EQ(more->Count(), 0);

    // Appending does not look for duplicates, so a is now in the list twice. Appending to a null
    // list starts a new one, so callers have to use the returned pointer.
    EXPECT_EQ(parser.yacclappend(ab, a, false), ab);
    EXPECT_EQ(itemTexts(ab), (Texts{u"a", u"b", u"c", u"a"}));
    EXPECT_EQ(itemTexts(parser.yacclappend(nullptr, b, false)), Texts{u"b"});
    EXPECT_EQ(parser.yyacmakeExpressionList(ab), nullptr);
}

TEST(KxYaccLib, QualifiedNamesFromTokens) {
    Script s(u"t.c");
    TKxCustomParser parser;
    TKx_Attr* one = parser.yaccmakeAttrFromSourceToken(s[0]);
    EXPECT_TRUE(parser.getparsetreeobjs()->Contains(one));
    EXPECT_EQ(one->FirstNameToken, s[0]);
    // A single name has no parts list at all, so code that walks NameParts has to check for null
    // first.
    EXPECT_EQ(one->NameParts, nullptr);

    // The separator is the last argument although it stands between the names in the text: s[0] is
    // t, s[1] the dot and s[2] c. NameParts then holds only what follows the first name.
    TKx_Attr* two = parser.yaccmakeAttrFromSourceToken(s[0], s[2], s[1]);
    EXPECT_EQ(two->FirstNameToken, s[0]);
    EXPECT_EQ(two->FirstSeparator, s[1]);
    ASSERT_NE(two->NameParts, nullptr);
    EXPECT_EQ(itemTexts(two->NameParts), std::vector<std::u16string>{u"c"});
    EXPECT_EQ(two->GetAsText(), u"t.c");
}

TEST(KxYaccLib, ExpressionOperandsAreWrappedByKind) {
    Script s(u"a = 1");
    TKxCustomParser parser;
    TKx_Attr* attr = parser.yaccmakeAttrFromSourceToken(s.find(u"a"));
    auto* constant = parser.yaccmakenode<TKx_Const>();
    constant->ConstKind = T_Integer;
    constant->GetRawTokens()->Add(s.find(u"1"));

    // For "a = 1" the result is a comparison whose sides are each wrapped in an expression of
    // their own, Expr_Attr around a and Expr_Const around 1. The wrappers carry no operator and
    // are registered like other nodes.
    TKxCustomExpression* cmp = parser.yaccmakeA_Expr(Expr_Comparison, s.find(u"="), attr, constant);
    EXPECT_TRUE(parser.getparsetreeobjs()->Contains(cmp));
    EXPECT_EQ(cmp->ExprType, Expr_Comparison);
    EXPECT_EQ(cmp->OperatorToken, s.find(u"="));
    auto* left = dynamic_cast<TKxCustomExpression*>(cmp->lexpr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->ExprType, Expr_Attr);
    EXPECT_EQ(left->OperatorToken, nullptr);
    EXPECT_EQ(left->lexpr, attr);
    EXPECT_TRUE(parser.getparsetreeobjs()->Contains(left));
    auto* right = dynamic_cast<TKxCustomExpression*>(cmp->rexpr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->ExprType, Expr_Const);
    EXPECT_EQ(right->lexpr, constant);

    // An operand that already is of the expression's own kind is not wrapped again.
    EXPECT_EQ(parser.yaccmakeA_Expr(Expr_Attr, nullptr, attr, nullptr)->lexpr, attr);
    EXPECT_EQ(parser.yaccmakeA_Expr(Expr_Const, nullptr, constant, nullptr)->lexpr, constant);
    // Other nodes, and missing operands, are taken as they are.
    TKxCustomExpression* inner = parser.yaccmakeAttrExprFromColId(s.find(u"a"));
    TKxCustomExpression* outer = parser.yaccmakeA_Expr(Expr_Comparison, nullptr, inner, nullptr);
    EXPECT_EQ(outer->lexpr, inner);
    EXPECT_EQ(outer->rexpr, nullptr);
}

TEST(KxYaccLib, QueryOperandBecomesASubqueryStatement) {
    // Without an owner statement the parser keeps the statement; with one, the statement does.
    TCustomSqlStatement stmt(DbVMssql);
    // The cast gives both elements of the list the same pointer type. The statement is declared
    // outside the loop, so it outlives the parser that registers nodes with it.
    for (TCustomSqlStatement* owner : {static_cast<TCustomSqlStatement*>(nullptr), &stmt}) {
        SCOPED_TRACE(owner ? "owner statement" : "no owner statement");
        TKxCustomParser parser;
        parser.vendor = DbVMssql;
        parser.ownerStmt = owner;
        auto* query = parser.yaccmakenode<TKx_SelectStmt>();
        // A bare query node cannot stand as an operand: it is wrapped in a select statement that
        // has the node as its root.
        TKxCustomExpression* exists = parser.yaccmakeA_Expr(Expr_Exists, nullptr, nullptr, query);
        auto* sub = dynamic_cast<TSelectSqlStatement*>(exists->rexpr);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->GetRoot(), query);
        EXPECT_EQ(sub->DBVendor, DbVMssql);
        EXPECT_FALSE(sub->Parsed);  // bound when the expression is parsed
        if (owner != nullptr)
            EXPECT_TRUE(owner->getyaccobj()->Contains(sub));
        else
            EXPECT_TRUE(parser.getparsetreeobjs()->Contains(sub));
    }
}

TEST(KxYaccLib, ParenthesisTurnsALeftListIntoOneExpression) {
    Script s(u"( a , b )");
    TKxCustomParser parser;
    TKx_List* list = parser.yaccmakeList1(parser.yaccmakeAttrExprFromColId(s.find(u"a")), false);
    TKxCustomExpression* b = parser.yaccmakeAttrExprFromColId(s.find(u"b"));
    // The comma is stored on the item that follows it, which is how the joined text below gets its
    // separator.
    b->SeparatorToken = s.find(u",");
    parser.yacclappend(list, b, false);

    TKxCustomExpression* paren = parser.yaccmakeA_Expr(Expr_Parenthesis, s.find(u"("), list, list);
    auto* tree = dynamic_cast<TKxCustomExpression*>(paren->lexpr);
    ASSERT_NE(tree, nullptr);
    // The list has been joined into one expression. Its text is built without the blanks of the
    // source, so "a , b" reads "a,b".
    EXPECT_EQ(tree->GetAsText(), u"a,b");
    // The right side has no such rule.
    EXPECT_EQ(paren->rexpr, list);
    // A missing left side stays null; no empty expression is made for it.
    EXPECT_EQ(parser.yaccmakeA_Expr(Expr_Parenthesis, nullptr, nullptr, nullptr)->lexpr, nullptr);
}

TEST(KxYaccLib, ExpressionsFromConstantsAndColumnNames) {
    Script s(u"'x' c");
    TKxCustomParser parser;
    TKxCustomExpression* c = parser.yaccmakeExprFromConst(s.find(u"'x'"), T_String);
    EXPECT_EQ(c->ExprType, Expr_Const);
    auto* constant = dynamic_cast<TKx_Const*>(c->lexpr);
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(constant->ConstKind, T_String);
    EXPECT_EQ(constant->_stConst, s.find(u"'x'"));
    EXPECT_EQ(constant->GetAsText(), u"'x'");

    TKxCustomExpression* name = parser.yaccmakeAttrExprFromColId(s.find(u"c"));
    EXPECT_EQ(name->ExprType, Expr_Attr);
    auto* attr = dynamic_cast<TKx_Attr*>(name->lexpr);
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->FirstNameToken, s.find(u"c"));
    EXPECT_EQ(attr->NameParts, nullptr);
}

TEST(KxYaccLib, SetOperation) {
    Script s(u"union");
    TKxCustomParser parser;
    auto* left = parser.yaccmakenode<TKx_SelectStmt>();
    auto* right = parser.yaccmakenode<TKx_SelectStmt>();
    // The result is itself a select node, so it can be an operand of a further set operation. The
    // two queries are attached directly, not wrapped in statements as expression operands are.
    TKx_SelectStmt* op = parser.yaccmakeSetOp(sltUnion, s[0], left, right);
    EXPECT_TRUE(parser.getparsetreeobjs()->Contains(op));
    EXPECT_EQ(op->SetType, sltUnion);
    EXPECT_EQ(op->_stSetOperator, s[0]);
    EXPECT_EQ(op->LeftQuery, left);
    EXPECT_EQ(op->RightQuery, right);
}

}  // namespace
