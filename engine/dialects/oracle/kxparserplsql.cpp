// The PL/SQL parser: driver policy, token feed, statement factory, capture of embedded SQL
// statements, the error productions' action and token names; see kxparserplsql.h.
#include "dialects/oracle/kxparserplsql.h"
#include "dialects/oracle/oracle_keywords.h"

#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/oracle/oraclecontextwords.h"
#include "dialects/oracle/oraclekeywordnames.h"
#include "dialects/oracle/plsqlstatement.h"
#include "kxparserplsql_tables.h"
#include "kxparserplsql_tokens.h"
#include "nodes/u_nodes_small.h"
#include "statements/statementshells.h"

namespace zant {
namespace plsql {

namespace {

// A code no token of the Oracle lexer carries: a look-ahead with it is a syntax error at once.
constexpr int kImmediateErrorCode = 1133;

// Built on the first call and kept until the program ends, so references and spans to it stay
// valid. Where a code stands in two rows, the first one supplies the name, and the spelling goes
// into messages as written here.
const std::vector<TRWord>& tokenNames() {
    static const std::vector<TRWord> table = {
        {u"Identifier", IDENT},     {u"Select", SELECT},
        {u"Insert", INSERT},        {u"Update", UPDATE},
        {u"Delete", DELETE_KW},     {u"From", FROM},
        {u"Where", WHERE},          {u"Group", GROUP},
        {u"Having", HAVING},        {u"Order", ORDER},
        {u"And", AND},              {u"Or", OR},
        {u"Not", NOT},              {u"Is", IS},
        {u"Null", NULL_KW},         {u"Distinct", DISTINCT},
        {u"Any", ANY},              {u"All", ALL},
        {u"As", AS},                {u",", ','},
        {u"By", BY},                {u"Asc", ASC},
        {u"Desc", DESC},            {u"In", IN_KW},
        {u"Like", LIKE},            {u"Minus", MINUS},
        {u"Union", UNION},          {u"intersect", INTERSECT},
        {u"CREATE", CREATE},        {u"DROP", DROP},
        {u"INDEX", INDEX},          {u"INTO", INTO},
        {u"JOIN", JOIN},            {u"CASCADE", CASCADE},
        {u"UNIQUE", UNIQUE},        {u"ON", ON},
        {u"REVOKE", REVOKE},        {u"TABLE", TABLE},
        {u"TRIGGER", TRIGGER},      {u"USER", USER},
        {u"VALUES", VALUES},        {u"CASE", CASE},
        {u"CAST", CAST},            {u"CLOSE", CLOSE},
        {u"COMMIT", COMMIT},        {u"CONSTRAINT", CONSTRAINT},
        {u"CONSTRAINTS", CONSTRAINTS}, {u"COUNT", COUNT},
        {u"CURSOR", CURSOR},        {u"FUNCTION", FUNCTION},
        {u"OVERLAPS", OVERLAPS},    {u"PACKAGE", PACKAGE},
        {u"SEQUENCE", SEQUENCE},    {u"TIMESTAMP", TIMESTAMP},
        {u"TRANSACTION", TRANSACTION}, {u"TRIGGERS", TRIGGERS},
        {u"TRIM", TRIM},            {u"TRUNCATE", TRUNCATE},
        {u"TYPE", TYPE},            {u"(", '('},
        {u")", ')'},                {u"[", '['},
        {u"]", ']'},                {u".", '.'},
        {u":", ':'},                {u"-", '-'},
        {u"/", '/'},                {u"*", '*'},
        {u"+", '+'},                {u"=", '='},
        {u">", '>'},                {u"<", '<'},
        {u"@", '@'},
    };
    return table;
}

}  // namespace

// The span is only a view of the static table, so callers may keep it but must not expect a copy.
std::span<const TRWord> PlsqlTokenNames() { return std::span<const TRWord>(tokenNames()); }

// The lambda fills the policy once, on the first call. Every parser instance then shares that one
// constant object, so nothing specific to a single parse may be put in it.
const TKxLrPolicy& PlsqlLrPolicy() {
    static const TKxLrPolicy policy = [] {
        TKxLrPolicy p;
        // Comments, blanks and line breaks; unlike the other grammars not 273.
        p.skippedCodes = {257, 258, 259, 260};
        p.immediateErrorCode = kImmediateErrorCode;
        p.immediateErrorSkipsHandler = true;
        p.recovery = LrRecovery::Burst;
        p.consultsTokenErrorHandler = false;
        p.reportsFailuresToHandler = false;
        p.recordsConsumedIndex = true;
        // Each kind of failure gives the same result 1, so a caller of yyparse learns that the
        // parse failed but not why. The reason has to come from the messages.
        p.nothingToParseResult = 1;
        p.failedResult = 1;
        p.overflowResult = 1;
        p.giveUpResult = 1;
        p.syntaxErrorKind = spSyntaxError;
        // At the end of the input the message says so, as the other grammars' messages do.
        p.endOfInputText = WideString(u"end of input");
        p.expectedTokens = LrExpectedTokens::Named;
        p.tokenNames = PlsqlTokenNames();
        p.otherNames = LrTerminalNames(oracle_keywords::keywords);
        return p;
    }();
    return policy;
}

// The vendor set here is also the fallback for captured statements when no owner statement has
// been set.
TKxParserOraclePlsql::TKxParserOraclePlsql(TKxComponent* AOwner) : TKxLrParser(AOwner) {
    ParserType = ptOraclePlSql;
    vendor = DbVOracle;
}

// Resets the state kept by this class and runs the shared driver with this object as its host. The
// read position is not reset here, so the caller must have set it beforehand.
int TKxParserOraclePlsql::yyparse() {
    itemStartIndex = 0;
    unclaimed_.clear();
    TKxLrDriver<oracleplsqlYYSType, TKxParserOraclePlsql> driver(kxparserplsqlTables,
                                                                 PlsqlLrPolicy(), *this);
    const int result = driver.yyparse();
    // Whatever no holder claimed is freed here, after the driver has finished. A pointer to an
    // unclaimed capture is therefore dead once yyparse returns.
    unclaimed_.clear();
    return result;
}

// A missing token list yields 0, the same code as the end of the input, so the callers need no
// separate test for it.
int TKxParserOraclePlsql::yylexwrap(bool skipBlanks) {
    if (sourceTokens == nullptr) return 0;
    const int code = TKxLrParser::yylexwrap(skipBlanks);
    // Tokens that make_stmt gives back pass through here a second time, so their mark is reset
    // again on the second read.
    if (code != 0 && currentToken != nullptr) currentToken->SetLinkMark(0);
    // IS [NOT] A SET: the A is no name there.
    if (code == IDENT && oracle::oracleContextWord(currentToken) == oracle::OracleContextWord::ASet)
        return A_SET;
    return code;
}

// Decides whether a non-reserved keyword is read as itself or as a name, given the parser states
// and the token. Only the words listed in the switch are tested by keywordOrName; a word added to
// the grammar with the same double role needs a case here too.
int TKxParserOraclePlsql::RecodeLookahead(int code, std::span<const int> states) {
    oracle::typeReadAsName(currentToken, code, IDENT);
    oracle::KeywordForm form = oracle::KeywordForm::Parsed;
    switch (code) {
        case COMMIT: case ROLLBACK: case SAVEPOINT: case MERGE:
            form = oracle::KeywordForm::Captured;
            break;
        case FORALL: case RAISE: case MEMBER: case MAP: case STATIC: case CONSTRUCTOR:
        case BULK: case RETURNING: case REVERSE: case SAVE: case COMPOUND: case PLS_INTEGER:
        case BINARY_INTEGER:
            break;
        // Any other code goes back as it came, without the look-up in the tables.
        default:
            return code;
    }
    const int read = oracle::keywordOrName(kxparserplsqlTables, states, code, currentToken, IDENT,
                                           form, /*reduceOnSemicolon=*/true);
    // Only a token still typed as a keyword is retyped, so any other type it may have is kept. The
    // change stays on the token and is seen by whatever reads the token list later.
    if (read == IDENT && currentToken->TokenType == ttKeyWord)
        currentToken->TokenType = ttIdentifier;
    return read;
}

// The zant:: prefix is needed: without it the name would find this two-argument member, which
// hides the three-argument function.
bool TKxParserOraclePlsql::is_keywordtoken1(int code, WideString& name) {
    return zant::is_keywordtoken1(PlsqlTokenNames(), code, name);
}

// The name is left untouched, so a caller must look at the result before using it.
bool TKxParserOraclePlsql::is_keywordtoken2(int, WideString&) { return false; }

// Hands the object to the owner statement's list, or to the parser's own list when there is no
// owner. wrapStatement makes the same choice to take an object out again, so ownerStmt must not
// change during a parse.
void TKxParserOraclePlsql::registerObject(TKxComponent* object) {
    if (ownerStmt != nullptr)
        ownerStmt->getyaccobj()->Add(object);
    else
        getparsetreeobjs()->Add(object);
}

TCustomSqlStatement* TKxParserOraclePlsql::newCaptureShell(const char* className,
                                                           TSqlStatementType type,
                                                           TSourceToken* keyword) {
    const TDbVendor v = ownerStmt != nullptr ? ownerStmt->DBVendor : vendor;
    return startCapture(new TKxStatementShell(className, v, type), keyword);
}

// The grammar has already shifted the keyword and make_stmt begins with the token after it, so the
// keyword must be added here to stand first. The new statement belongs to unclaimed_ until claim
// is called for it.
TCustomSqlStatement* TKxParserOraclePlsql::startCapture(TCustomSqlStatement* stmt,
                                                        TSourceToken* keyword) {
    if (keyword != nullptr) stmt->SourceTokenList->Add(keyword);
    unclaimed_.emplace_back(stmt);
    return stmt;
}

// Type, code or status alone is enough to make a token blank. This is used for looking around in
// the token list; make_stmt still copies blanks into the statement.
bool TKxParserOraclePlsql::isBlank(const TSourceToken* token) const {
    return token->TokenType == ttWhiteSpace || token->TokenType == ttReturn ||
           token->TokenCode == 257 || token->TokenCode == 258 ||
           token->TokenStatus == tsIgnoreByYacc;
}

// The grammar has just shifted the statement's first keyword (or ORDER after a parenthesised
// query) and read no look-ahead. Every following token, blanks and comments included, goes into
// the statement up to and including its ";". A query opened after L "(" that the grammar read
// stops at the ")" that closes them (given back to the grammar), unless a set operator follows:
//   CURSOR c IS (SELECT a FROM t) UNION (SELECT b FROM u);
// For L >= 2 the inner ")" are given back too, and an inner ")" followed by ORDER ends the
// capture so that the grammar continues it:
//   FOR r IN ((SELECT a FROM t) ORDER BY a) LOOP
void TKxParserOraclePlsql::make_stmt(TCustomSqlStatement* stmt, bool doNotRegister) {
    // claim takes the statement out of unclaimed_ before it is registered; otherwise two owners
    // would free it. With doNotRegister set, it stays in unclaimed_ until its holder claims it.
    if (!doNotRegister) {
        claim(stmt);
        registerObject(stmt);
    }
    TSourceTokenList* own = stmt->SourceTokenList.get();
    int leading = 0;
    // Counts the "(" directly before the SELECT. nextIndex - 1 is the SELECT itself, so the walk
    // starts at nextIndex - 2. For IN ((SELECT it passes two "(" and stops at IN, giving 2. A
    // capture begun at ORDER is preceded by ")" and gets 0.
    if (stmt->SqlStatementType == sstSelect && sourceTokens != nullptr) {
        for (int i = nextIndex - 2; i >= 0; --i) {
            const TSourceToken* t = sourceTokens->GetItem(i);
            if (isBlank(t)) continue;
            if (t->TokenCode != '(') break;
            ++leading;
        }
    }
    // Looks ahead in the list without moving the read position; 0 means that nothing but blanks is
    // left.
    auto nextSolidCode = [&](int from) {
        for (int i = from; i < sourceTokens->Count(); ++i) {
            const TSourceToken* t = sourceTokens->GetItem(i);
            if (!isBlank(t)) return t->TokenCode;
        }
        return 0;
    };
    // The parentheses the grammar opened count as open from the start. In (SELECT a FROM t) UNION
    // (SELECT b FROM u); depth runs 1, 0, 1, 0: the first 0 is followed by UNION and the capture
    // goes on, the second by ";" and the last ")" is given back.
    int depth = leading;
    for (;;) {
        // At the end of the input the statement keeps what it has gathered, and no terminator is
        // set.
        if (yylexwrap(false) == 0) return;
        TSourceToken* token = currentToken;
        if (token->TokenType == ttOpenBracket) {
            ++depth;
        } else if (token->TokenType == ttCloseBracket) {
            --depth;
            // With leading 2, the first ")" of ((SELECT a FROM t) ORDER BY a) brings depth from 2
            // to 1 and ORDER follows. Stepping nextIndex back lets the grammar read that ")"
            // itself.
            if (depth == 1 && leading >= 2 && nextSolidCode(nextIndex) == ORDER) {
                --nextIndex;
                return;
            }
            // depth < 0 is a ")" that the capture did not open, as when a capture begun at ORDER
            // meets the ")" around it. depth == 0 with leading > 0 is the partner of the outermost
            // "(" read by the grammar.
            if (depth < 0 || (depth == 0 && leading > 0)) {
                const int next = nextSolidCode(nextIndex);
                const bool setOperator = next == UNION || next == INTERSECT || next == MINUS;
                if (!(leading > 0 && setOperator)) {
                    --nextIndex;
                    if (leading >= 2) {
                        // The inner ")" (and the blanks between them) go back as well.
                        int closers = 0;
                        int removed = 0;
                        // In ((SELECT a FROM t )) the first ")" went into the statement at depth
                        // 1. The walk back removes it (closers 1, removed 1) and moves nextIndex
                        // by the same amount, so the grammar reads both ")". This relies on one
                        // list entry for each token read, blanks included.
                        for (int i = own->Count() - 1; i >= 0 && closers < leading - 1; --i) {
                            const TSourceToken* t = own->GetItem(i);
                            if (t->TokenCode == ')')
                                ++closers;
                            else if (!isBlank(t))
                                break;
                            ++removed;
                        }
                        for (int k = 0; k < removed; ++k) own->Extract(own->Count() - 1);
                        nextIndex -= removed;
                    }
                    // endItem and errorItem work out item borders from this index, so it must name
                    // the last token kept, not the ")" given back.
                    lastConsumedIndex = nextIndex - 1;
                    return;
                }
            }
        }
        own->Add(token);
        // A ";" ends the capture at any depth, so an unclosed "(" cannot swallow the statements
        // that follow. The ";" is both the last token of the list and the terminator.
        if (token->TokenType == ttSemicolon) {
            stmt->TerminatorToken = token;
            lastConsumedIndex = nextIndex - 1;
            return;
        }
    }
}

// Compares by address and gives up ownership, so the caller must store or register the result. A
// node that is no pending capture, or was claimed before, gives nullptr.
TCustomSqlStatement* TKxParserOraclePlsql::claim(TKx_Node* node) {
    for (auto it = unclaimed_.begin(); it != unclaimed_.end(); ++it) {
        if (it->get() == node) {
            TCustomSqlStatement* stmt = it->release();
            unclaimed_.erase(it);
            return stmt;
        }
    }
    return nullptr;
}

// A node that claim does not know is returned as it is and not registered, which keeps an already
// owned node from getting a second owner.
TKx_Node* TKxParserOraclePlsql::adoptQuery(TKx_Node* query) {
    if (TCustomSqlStatement* stmt = claim(query)) registerObject(stmt);
    return query;
}

// The casts are unchecked: the wrapper must be a TKxPlsql_SqlStmt and the statement a
// TCustomSqlStatement. The statement leaves the list registerObject put it in before the wrapper
// takes it, or it would be freed twice.
TKx_Node* TKxParserOraclePlsql::wrapStatement(TKx_Node* wrapper, TKx_Node* statement) {
    auto* sql = static_cast<TKxPlsql_SqlStmt*>(wrapper);
    auto* inner = static_cast<TCustomSqlStatement*>(statement);
    if (ownerStmt != nullptr)
        ownerStmt->getyaccobj()->Extract(inner);
    else
        getparsetreeobjs()->Extract(inner);
    sql->SqlStatement.reset(inner);
    return wrapper;
}

// Tokens keep the order given, and a left-out nullptr leaves no gap, so a token's position in the
// raw list depends on which optional words were written.
void TKxParserOraclePlsql::raw(TKx_Node* node, std::initializer_list<TSourceToken*> tokens) {
    TSourceTokenList* list = node->GetRawTokens();
    for (TSourceToken* t : tokens)
        if (t != nullptr) list->Add(t);
}

// Builds two expressions: the inner one carries the parentheses and types in a dummy node, the
// outer one has the tested operand on the left and the inner one on the right. The words are kept
// as raw tokens of the outer one.
TKx_Node* TKxParserOraclePlsql::isOfType(TKx_Node* left, std::initializer_list<TSourceToken*> words,
                                         TSourceToken* open, TKx_List* types,
                                         TSourceToken* close) {
    auto* holder = yaccmakenode<TKx_DummyNode>();
    holder->Token1 = open;
    holder->Node1 = types;
    holder->Token2 = close;
    TKxCustomExpression* list = yaccmakeA_Expr(Expr_isoftype_list, nullptr, holder, nullptr);
    TKxCustomExpression* test = yaccmakeA_Expr(Expr_isoftype, nullptr, left, list);
    raw(test, words);
    markKeywords(words);
    return test;
}

TKx_Node* TKxParserOraclePlsql::typeCheckItem(TSourceToken* only, TKx_Node* type) {
    auto* item = yaccmakenode<TKx_DummyNode>();
    item->Token1 = only;
    item->Node1 = type;
    return item;
}

// The tokens are shared, not moved: from keeps its own list. A nullptr means that the optional
// word was not written.
void TKxParserOraclePlsql::rawFrom(TKx_Node* node, TKx_Node* from) {
    if (from == nullptr) return;
    TSourceTokenList* list = node->GetRawTokens();
    TSourceTokenList* source = from->GetRawTokens();
    for (int i = 0; i < source->Count(); ++i) list->Add(source->GetItem(i));
}

TKx_DummyNode* TKxParserOraclePlsql::carrier(int int1) {
    auto* node = yaccmakenode<TKx_DummyNode>();
    // The marker is -9999 rather than 0 because 0 is a value a caller may want to store.
    if (int1 != -9999) node->Int1 = int1;
    return node;
}

// Callers must keep the returned list, since the first item creates it. The separator is stored on
// the item, which can be a node or a bare token, each with its own way of holding it.
TKx_List* TKxParserOraclePlsql::append(TKx_List* list, TKxVisitedAbs* item,
                                       TSourceToken* separator) {
    if (separator != nullptr) {
        if (auto* node = dynamic_cast<TKx_Node*>(item))
            node->SeparatorToken = separator;
        else if (auto* token = dynamic_cast<TSourceToken*>(item))
            token->SetSeparatorToken(separator);
    }
    if (list == nullptr) return yaccmakeList1(item, false);
    return yacclappend(list, item, false);
}

TKx_TypeName* TKxParserOraclePlsql::typeName(TKxFieldDataType kind, TSourceToken* first,
                                             TSourceToken* second) {
    auto* type = yaccmakenode<TKx_TypeName>();
    type->DataType = kind;
    if (first != nullptr) type->Set_stTypename(first);
    if (second != nullptr) type->Set_stTypename2(second);
    return type;
}

// Token5 tells the two forms apart. For (10) the carrier holds "(", 10, ")" and Token3 is the
// closing parenthesis; for (10,2) Token3 is the comma, Token4 the 2 and Token5 the closing
// parenthesis.
void TKxParserOraclePlsql::copyArguments(TKx_TypeName* type, TKx_DummyNode* arguments) {
    if (arguments == nullptr) return;
    type->_stLeftParen = arguments->Token1;
    type->_stPrecision = arguments->Token2;
    if (arguments->Token5 != nullptr) {
        type->SetSeparatorToken2(arguments->Token3);
        type->_stScale = arguments->Token4;
        type->_stRightParen = arguments->Token5;
    } else {
        type->_stRightParen = arguments->Token3;
    }
}

// A nullptr statement passes through, so an action can call this without testing first.
TKx_Node* TKxParserOraclePlsql::terminate(TKx_Node* stmt, TSourceToken* semicolon) {
    if (stmt != nullptr) stmt->SemicolonToken = semicolon;
    return stmt;
}

// Only nodes derived from TKxPlsql_Stmt have label slots; another node comes back unchanged,
// without the label.
TKx_Node* TKxParserOraclePlsql::label(TKx_Node* stmt, TSourceToken* open, TSourceToken* name,
                                      TSourceToken* close) {
    if (auto* s = dynamic_cast<TKxPlsql_Stmt*>(stmt)) {
        s->LabelBeginToken = open;
        s->LabelToken = name;
        s->LabelEndToken = close;
    }
    return stmt;
}

// The driver dropped the offending token and shifted the error token; the state reached has
// this production as its default reduction, so no look-ahead is pending. The failed item runs
// from the token after the previous item through the next ";" (blanks and comments included):
//   DECLARE a NUMBER; b NUMBER NUMBER; c NUMBER;  -- the dummy holds " b NUMBER NUMBER;"
TKxPlsql_DummyStmt* TKxParserOraclePlsql::errorItem() {
    auto* dummy = yaccmakestmtnode<TKxPlsql_DummyStmt>();
    bool foundSemicolon = false;
    // Reads with blanks included and only looks for the ";". The tokens are collected afterwards
    // by index, because those the driver shifted before the error belong to the item as well.
    while (TSourceToken* token = GetASourceToken(false)) {
        if (token->TokenType == ttSemicolon) {
            foundSemicolon = true;
            break;
        }
    }
    lastConsumedIndex = nextIndex - 1;
    const int count = sourceTokens != nullptr ? sourceTokens->Count() : 0;
    // In the example above, counting each blank as one token, the item after "a NUMBER;" starts at
    // 6 and its ";" is at 12. Tokens 6 to 12 go into the dummy, and the next item starts at 13.
    for (int i = itemStartIndex; i <= lastConsumedIndex && i < count; ++i) {
        TSourceToken* token = sourceTokens->GetItem(i);
        // The end token the driver appends is no text of the script.
        if (token->TokenCode == 0 && token->TokenType == ttUnknown && token->AsText.empty())
            continue;
        dummy->Tokens->Add(token);
    }
    itemStartIndex = nextIndex;
    // Without a ";" the input has been read to its end, so the parse is accepted here with this
    // dummy as its last item.
    if (!foundSemicolon) yyaccept();
    return dummy;
}

}  // namespace plsql
}  // namespace zant
