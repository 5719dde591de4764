// TKxCustomParser, the run-time base of every dialect parser: the parse state that the generated
// driver and the grammar actions share, the token feed over an already tokenized token list (bind
// and SQL variables, the token event, pushed-back and recover tokens), error reporting, and the
// node builders that grammar actions call. No grammar tables and no layout here: each dialect's
// parser class drives its own tables through the shared LR driver.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

#include "core/kxbasetype.h"
#include "core/kxcomponent.h"
#include "core/kxdbconsts.h"
#include "core/kxlrdriver.h"
#include "core/kxnode.h"
#include "core/kxobjectlist.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

class TCustomSqlStatement;
class TKxCustomLexer;
class TKx_Attr;
class TKxCustomExpression;
class TKx_SelectStmt;
class TKxSqlCmds;

/// What a grammar action asked the driver for; set through yyaccept, yyabort and yyerrlab.
enum TYYFlag : uint8_t { yyfnone, yyfaccept, yyfabort, yyferror };

/// Makes the lexer AddRecoverToken scans its text with, for one of the vendors DbVMssql,
/// DbVOracle, DbVMysql and DbVAccess; nullptr when there is none for the vendor. The parser
/// factory sets it on each parser it makes.
using TKxRecoverLexerFactory = std::function<std::unique_ptr<TKxCustomLexer>(TDbVendor vendor)>;

/// TKxCustomParser – base of every dialect parser. Created by the statement (through the parser
/// factory) with its vendor; the statement or facade sets the token list, the next index, the
/// owner statement and the events before each parse. Owns its parse-tree objects, its word
/// tables and the recover tokens it makes; never owns the token list or the statement.
class TKxCustomParser : public TKxComponent {
public:
    explicit TKxCustomParser(TKxComponent* AOwner = nullptr);
    ~TKxCustomParser() override;
    const char* ClassName() const override { return "TKxCustomParser"; }

    // Driver support.

    /// The start of every dialect parse: clears the root node and the five driver integers,
    /// empties the top objects and the parse-tree objects (freeing what the latter own). -1 when
    /// the token list is missing, empty, or holds only blanks, line breaks and comments (token
    /// codes 257 and 258); 0 otherwise. The dialect parsers return at once on -1.
    virtual int yyparse();
    /// Reads the next token code for the grammar; the base has no grammar and returns 0. Dialect
    /// parsers return readTokenCode(skip).
    virtual int yylexwrap(bool skip);

    /// Stores the message as errorMessage and, when OnParseErrorMessage is set, sends it with
    /// kind spError (as message and as error text) at the current token's line and column
    /// (-1 and -1 without a current token).
    void yyerror(const WideString& message);
    void yyclearin() { yychar = -1; }
    void yyaccept() { yyflag = yyfaccept; }
    void yyabort() { yyflag = yyfabort; }
    void yyerrlab() { yyflag = yyferror; }
    void yyerrok() { yyerrflag = 0; }

    void SetTempSourceTokenList(TSourceTokenList* list) { tempSourceTokens = list; }
    /// Reads with yylexwrap(false) until the given code (the token is then read again next: the
    /// next index steps back by one and lastConsumedIndex becomes the index before it) or the
    /// end (a negative code counts as the end; nothing is stepped back then).
    void read_to_token(int tokenCode);
    /// The next token for the grammar (see the implementation for the steps): passes over
    /// deleted and yacc-ignored tokens and, with skip, blanks, line breaks and comments; reports
    /// bind and SQL variables; offers the token to OnParserTokenEvent. nullptr at the end.
    TSourceToken* GetASourceToken(bool skip);
    /// Scans `text` with a fresh lexer of the parser's vendor into one token that the grammar
    /// reads next. -1 for an empty text or a vendor without lexer; 1 when a token was made, 0
    /// when the text held none. A lexer error is raised again as EKxError "In Parse recover
    /// token:" + its message.
    int AddRecoverToken(const WideString& text);
    /// What a dialect's yylexwrap does: GetASourceToken(skip), kept as the current token; its
    /// TokenCode, or 0 at the end (the current token is then left as it was).
    int readTokenCode(bool skip);

    // Event setters.
    void SetOnBindVar(TOnBindVarEvent e) { OnBindVar = std::move(e); }
    void SetOnParserTokenError(TOnParserTokenErrorEvent e) { OnParserTokenError = std::move(e); }
    void SetOnParserTokenEvent(TOnParserTokenEvent e) { OnParserTokenEvent = std::move(e); }
    void SetOnSqlVar(TOnSqlVarEvent e) { OnSqlVar = std::move(e); }
    void SetOnGetRawSqlStatement(TOnGetRawSqlStatementEvent e) {
        OnGetRawSqlStatement = std::move(e);
    }
    void SetAfterParseSql(TAfterParseSql e) { AfterParseSql = std::move(e); }

    // Companion objects, made on first use and owned by the parser.
    TKxDbConsts* getdbconsts();
    /// The statement recogniser the SQL Server grammar asks where raw statement bodies end. The
    /// parsers of one thread share it, as they only look statements up: a script makes a parser
    /// per statement, and the recogniser's tables would be copied for each.
    TKxSqlCmds* getSqlCmds();
    /// Owning: nodes made without an owner statement, subquery statements, recover tokens.
    TKxObjectList* getparsetreeobjs();
    /// Not owning: the top-level objects the dialect actions register.
    TKxObjectList* gettopobjs();

    // Node builders for the grammar actions.

    /// A new node of class T with the parser's owner statement, vendor and the parser as owner
    /// parser. Registered (kept alive until freed with the owner statement's parse objects, or
    /// with the parser's parse-tree objects when there is no owner statement) unless `reg` is
    /// false, in which case the caller owns it.
    template <typename T>
    T* yaccmakenode(bool reg = true) {
        T* node = makenode<T>();
        initNode(node, reg);
        return node;
    }
    /// A new registered list: `element` first (a token or a node; left out when it is nullptr,
    /// or when `flag` is set and it is a T_SelectStmt node), then the items of `list` in order;
    /// `list` is emptied (its items are not freed).
    TKx_List* yacclcons(TKxVisitedAbs* element, TKx_List* list, bool flag);
    TKx_List* yaccmakeList1(TKxVisitedAbs* element, bool flag);
    /// yacclcons(first, yaccmakeList1(second, true), flag): a T_SelectStmt node as second
    /// element is dropped whatever the flag.
    TKx_List* yaccmakeList2(TKxVisitedAbs* first, TKxVisitedAbs* second, bool flag);
    /// list2 appended to list1 (list2 emptied); list2 when list1 is nullptr; list1 unchanged when
    /// list2 is nullptr or list1 itself.
    TKx_List* yaccnconc(TKx_List* list1, TKx_List* list2);
    TKx_List* yacclappend(TKx_List* list, TKxVisitedAbs* element, bool flag);
    /// A registered set operation over two query nodes.
    TKx_SelectStmt* yaccmakeSetOp(TSelectSetType setType, TSourceToken* operatorToken,
                                  TKx_SelectStmt* leftQuery, TKx_SelectStmt* rightQuery);
    /// Builds nothing; nullptr.
    TKx_Node* yyacmakeExpressionList(TKx_Node* node);
    /// A registered expression of `kind` over two operands (either may be nullptr); see the
    /// implementation for how an operand is wrapped.
    TKxCustomExpression* yaccmakeA_Expr(TKxOpType kind, TSourceToken* operatorToken, TKx_Node* left,
                                        TKx_Node* right);
    /// A registered constant of `constKind` over the token, as an Expr_Const expression.
    TKxCustomExpression* yaccmakeExprFromConst(TSourceToken* token, TNodeTag constKind);
    /// A registered one-word qualified name, as an Expr_Attr expression.
    TKxCustomExpression* yaccmakeAttrExprFromColId(TSourceToken* token);
    /// A registered one-word qualified name.
    TKx_Attr* yaccmakeAttrFromSourceToken(TSourceToken* token);
    /// A registered two-word qualified name token1 token3 token2 (token3 the separator written
    /// between the names).
    TKx_Attr* yaccmakeAttrFromSourceToken(TSourceToken* token1, TSourceToken* token2,
                                          TSourceToken* token3);

    // Fields.

    /// The top node of the last parse; the dialect actions store it; cleared by yyparse.
    TKx_Node* rootNode = nullptr;
    /// The statement's tree after a parse without errors: rootNode, or what a dialect whose
    /// grammar wraps each statement finds inside the wrapper. Raises EKxError when the dialect
    /// requires a tree and the parse left none.
    virtual TKx_Node* StatementRoot() { return rootNode; }
    /// The token last handed to the grammar; places error messages.
    TSourceToken* currentToken = nullptr;
    /// The tokens to parse; not owned.
    TSourceTokenList* sourceTokens = nullptr;
    /// Receives syntax errors; set by the facade or the owner statement.
    TParseErrorMessageProc OnParseErrorMessage;
    /// The owner statement's scratch list; not owned.
    TSourceTokenList* tempSourceTokens = nullptr;
    /// Asked for the replacement text of each bind variable.
    TOnBindVarEvent OnBindVar;
    /// Offered a rejected token by the dialect driver.
    TOnParserTokenErrorEvent OnParserTokenError;
    /// Offered each token from the script before the grammar sees it; may replace it.
    TOnParserTokenEvent OnParserTokenEvent;
    /// Asked for the replacement text of each SQL variable.
    TOnSqlVarEvent OnSqlVar;
    /// Stored for the dialect parsers.
    TOnGetRawSqlStatementEvent OnGetRawSqlStatement;
    TAfterParseSql AfterParseSql;
    /// The driver's count of tokens to shift before new errors are reported; 0 after yyerrok.
    int32_t yyerrflag = 0;
    TYYFlag yyflag = yyfnone;
    /// The dialect; copied into every node built.
    TDbVendor vendor = DbVGeneric;
    /// Driver state of the dialect parsers; 0 after construction.
    int32_t driverInt1 = 0;
    int32_t driverInt2 = 0;
    /// Driver state of the dialect parsers; all 0 after yyparse; driverState1 is -1 after
    /// construction.
    int32_t driverState1 = -1;
    /// Index of the last token a statement builder consumed; set by read_to_token.
    int32_t lastConsumedIndex = 0;
    int32_t driverState3 = 0;
    int32_t driverState4 = 0;
    int32_t driverState5 = 0;
    /// Look-ahead token code; -1 when none.
    int32_t yychar = -1;
    /// Error count and flag of the dialect drivers.
    int32_t yynerrs = 0;
    bool errorFlag = false;
    /// The last message passed to yyerror.
    WideString errorMessage;
    /// Zero-based index of the next token to read from sourceTokens.
    int32_t nextIndex = 0;
    /// The statement being parsed; may be nullptr.
    TCustomSqlStatement* ownerStmt = nullptr;
    /// One token to hand out before reading the list again; nullptr when none.
    TSourceToken* pushedBackToken = nullptr;
    /// Slots of the dialect parsers; 0 after construction.
    int32_t intSlot = 0;
    int16_t shortSlot = 0;
    /// ptGeneric here; each dialect constructor sets its own.
    TParserType ParserType = ptGeneric;
    /// Makes the lexer of AddRecoverToken; set by the parser factory.
    TKxRecoverLexerFactory RecoverLexerFactory;

private:
    /// The operand of a new expression `e` of `kind` made from `node`.
    TKx_Node* exprOperand(TKxCustomExpression* e, TKxOpType kind, TKx_Node* node, bool isLeft);
    /// Sets the owner statement, vendor and owner parser of a new node and registers it.
    void initNode(TKx_Node* node, bool reg);
    /// Steps 4 to 6 of GetASourceToken for one token taken from the list; the token to return
    /// (the token event may replace it).
    TSourceToken* reportToken(TSourceToken* token);
    /// Runs one variable event for a bind or SQL variable token; once per token and parse.
    void reportVariable(TSourceToken* token, const TOnBindVarEvent& event, bool sqlVariable);

    std::unique_ptr<TKxDbConsts> dbConsts_;
    std::unique_ptr<TKxObjectList> parseTreeObjs_;
    std::unique_ptr<TKxObjectList> topObjs_;
    /// Variable tokens already reported in this parse: the token feed reads a token again after
    /// read_to_token or a roll-back, and a second report would take the replaced text for the
    /// name and list the variable twice.
    std::unordered_set<const TSourceToken*> reportedVariables_;
};

/// TKxLrParser – the base of a dialect parser whose grammar runs on the shared LR driver: the run
/// time above as the driver's host. YYSType is the dialect's value record; it has a member
/// `TSourceToken* token` that holds the token read. The dialect class declares yyaction and
/// yyactionPart<int> (generated from its grammar) and overrides yyparse to run a TKxLrDriver over
/// its tables with its policy. A grammar action ends the parse through yyaccept, yyabort or
/// yyerrlab. In the dialect class the look-ahead code is yychar() (the driver's accessor hides
/// the run time's field of that name); yyclearin clears it as before.
template <typename YYSType>
class TKxLrParser : public TKxCustomParser, public TKxLrHost<YYSType> {
public:
    using TKxCustomParser::TKxCustomParser;
    const char* ClassName() const override { return "TKxLrParser"; }

    /// The grammar action of `rule` (generated): yyvs[1] … yyvs[len] are the right-hand side's
    /// values, yyval the result.
    virtual void yyaction(int rule, YYSType& yyval, YYSType* yyvs) = 0;

    // TKxLrHost, over the run time's token feed, read position and events.
    int yyparseBase() override { return TKxCustomParser::yyparse(); }
    /// The run time's token feed; the token read becomes the current token and the look-ahead
    /// value's token.
    int yylexwrap(bool skip) override {
        const int code = readTokenCode(skip);
        if (code != 0) lookahead_.token = currentToken;
        return code;
    }
    YYSType& LookaheadValue() override { return lookahead_; }
    int& yychar() override { return TKxCustomParser::yychar; }
    int TokenCount() const override { return sourceTokens != nullptr ? sourceTokens->Count() : 0; }
    int TokenCodeAt(int index) const override { return sourceTokens->GetItem(index)->TokenCode; }
    /// The end token belongs to the token list when the list owns its tokens, else to the
    /// parser.
    void AppendEndToken() override {
        TKxComponent* owner = sourceTokens->OwnsTokens ? nullptr : this;
        lookahead_.token = LrAppendEndToken(*sourceTokens, owner);
        nextIndex = sourceTokens->Count();
    }
    void SetLookaheadToken(int index) override { lookahead_.token = sourceTokens->GetItem(index); }
    void SetCurrentTokenFromLookahead() override { currentToken = lookahead_.token; }
    WideString CurrentTokenText() const override {
        return currentToken != nullptr ? currentToken->AsText : WideString();
    }
    int TokenIndexOf(const YYSType& value) const override {
        const TSourceToken* t = value.token;
        if (t == nullptr || sourceTokens == nullptr || sourceTokens->Count() == 0) return -1;
        if (t->Container == sourceTokens) return t->PosInList;
        // A statement's list holds a run of the script's tokens, which keep their place there.
        const TSourceToken* first = sourceTokens->GetItem(0);
        if (t->Container == nullptr || first->Container != t->Container) return -1;
        const int index = t->PosInList - first->PosInList;
        if (index >= 0 && index < sourceTokens->Count() && sourceTokens->GetItem(index) == t)
            return index;
        return sourceTokens->IndexOf(t);
    }
    int NextSolidCodeAfterCurrent() const override { return LrNextSolidCode(currentToken); }
    int ReadPosition() const override { return nextIndex; }
    void SetReadPosition(int index) override { nextIndex = index; }
    bool HasPushedBackToken() const override { return pushedBackToken != nullptr; }
    void ClearPushedBackToken() override { pushedBackToken = nullptr; }
    bool TokenHasSyntaxError(int index) const override {
        return sourceTokens->GetItem(index)->TokenStatus == tsSynataxError;
    }
    void MarkTokenSyntaxError(int index) override {
        sourceTokens->GetItem(index)->TokenStatus = tsSynataxError;
    }
    void SetLastConsumedIndex(int index) override { lastConsumedIndex = index; }
    bool HasTokenErrorHandler() const override { return static_cast<bool>(OnParserTokenError); }
    void CallTokenErrorHandler(const WideString& expectedTokens, TActionOnParseError& action,
                               int& rollbackTokens, bool& rollbackState) override {
        OnParserTokenError(this, lookahead_.token, static_cast<int>(vendor), expectedTokens, action,
                           rollbackTokens, rollbackState);
    }
    bool HasErrorMessageHandler() const override { return static_cast<bool>(OnParseErrorMessage); }
    /// Sends the message at the current token's line and column (-1 and -1 without one).
    void ErrorMessage(TSyntaxParseError kind, const WideString& message,
                      const WideString& errorText) override {
        const int line = currentToken != nullptr ? currentToken->LineNo : -1;
        const int column = currentToken != nullptr ? currentToken->ColumnNo : -1;
        OnParseErrorMessage(kind, message, errorText, line, column);
    }
    /// The run time's yyerror: stored, and sent with kind spError when a handler is set.
    void yyerror(const WideString& message) override { TKxCustomParser::yyerror(message); }
    /// Clears yyflag, runs the action, and ends the parse when the action asked for it.
    LrActionOutcome RunAction(int rule, YYSType& yyval, YYSType* yyvs) override {
        yyflag = yyfnone;
        yyaction(rule, yyval, yyvs);
        switch (yyflag) {
            case yyfaccept:
                return LrActionOutcome::Accept;
            case yyfabort:
            case yyferror:
                return LrActionOutcome::Abort;
            default:
                return LrActionOutcome::Continue;
        }
    }

protected:
    YYSType lookahead_{};
};

}  // namespace zant
