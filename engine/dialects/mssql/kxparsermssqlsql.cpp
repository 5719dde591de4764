// TKxParserMssqlSql: the SQL Server driver policy, the token feed and the helpers of the grammar
// actions (the actions themselves are generated from kxparsermssqlsql.y).
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssql_keywords.h"

#include <algorithm>
#include <array>
#include <climits>
#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "kxparsermssqlsql_tables.h"
#include "kxparsermssqlsql_tokens.h"
#include "dialects/mssql/mssqlstmt.h"
#include "facade/kxdbcmds.h"
#include "nodes/kxexpression.h"
#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_forclause.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "nodes/u_parsenodes_topclause.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_pivot.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlsourcenodes.h"
#include "platform/widecase.h"

namespace zant::mssql {

namespace {

/// Names of terminals in expected-token messages (messages upper-case them).
const std::array<TRWord, 72>& keywordTokens() {
    // Each row pairs the text shown in a message with a terminal code. Single characters carry
    // their own character code, such as 44 for a comma and 40 for an opening bracket, and words
    // carry codes above 255. The array size is written by hand: one row too many does not compile,
    // but one row too few leaves a default row at the end, so change the count with the rows. The
    // codes are plain numbers, so they must be kept in step with the generated token header by
    // hand.
    static const std::array<TRWord, 72> table = {{
        {u"Identifier", 264}, {u"Select", 301},    {u"Insert", 302},     {u"Update", 304},
        {u"Delete", 303},     {u"From", 329},      {u"Where", 317},      {u"Group", 330},
        {u"Having", 318},     {u"Order", 333},     {u"And", 319},        {u"Or", 320},
        {u"Not", 321},        {u"Is", 526},        {u"Null", 666},       {u"Distinct", 338},
        {u"Any", 644},        {u"All", 339},       {u"As", 341},         {u",", 44},
        {u"By", 340},         {u"Asc", 645},       {u"Desc", 651},       {u"In", 656},
        {u"Like", 659},       {u"Minus", 353},     {u"Union", 342},      {u"intersect", 354},
        {u"CREATE", 307},     {u"DROP", 314},      {u"INDEX", 309},      {u"INTO", 332},
        {u"JOIN", 324},       {u"CASCADE", 726},   {u"UNIQUE", 514},     {u"ON", 323},
        {u"REVOKE", 422},     {u"TABLE", 308},     {u"TRIGGER", 684},    {u"USER", 706},
        {u"VALUES", 326},     {u"CASE", 316},      {u"CAST", 727},       {u"CLOSE", 429},
        {u"COMMIT", 419},     {u"CONSTRAINT", 515}, {u"COUNT", 747},     {u"CURSOR", 589},
        {u"FUNCTION", 478},   {u"OVERLAPS", 977},  {u"PACKAGE", 479},    {u"PASSWORD", 873},
        {u"TIMESTAMP", 395},  {u"TOP", 988},       {u"TRANSACTION", 951}, {u"TRIGGERS", 953},
        {u"TRUNCATE", 424},   {u"TYPE", 712},      {u"(", 40},           {u")", 41},
        {u"[", 91},           {u"]", 93},          {u".", 46},           {u":", 58},
        {u"-", 45},           {u"/", 47},          {u"*", 42},           {u"+", 43},
        {u"=", 61},           {u">", 62},          {u"<", 60},           {u"@", 64},
    }};
    return table;
}

}  // namespace

const TKxLrPolicy& MssqlLrPolicy() {
    // Built once, on the first call, and then shared by reference by the parsers of this dialect.
    // It holds no state of a single parse; that state lives in the parser and is reset in yyparse.
    static const TKxLrPolicy policy = [] {
        TKxLrPolicy p;
        p.immediateErrorCode = 1139;
        p.immediateErrorSkipsHandler = true;
        p.recovery = LrRecovery::Statement;
        p.consultsTokenErrorHandler = true;
        p.reportsFailuresToHandler = true;
        // The statement helpers depend on lastConsumedIndex: wrapStatement uses it as the end of a
        // statement's token range and starts the next range one past it.
        p.recordsConsumedIndex = true;
        // The results of yyparse are told apart by number: 0 when there is nothing to parse, 1 on
        // overflow, and -1 both for a failed parse and for one that was given up, so a caller
        // cannot separate these last two by the result.
        p.nothingToParseResult = 0;
        p.failedResult = -1;
        p.overflowResult = 1;
        p.giveUpResult = -1;
        p.syntaxErrorKind = spSyntaxError;
        p.endOfInputText = WideString(u"end of input");
        p.expectedTokens = LrExpectedTokens::Named;
        // A span does not own its rows. It stays valid because keywordTokens returns a
        // function-local static table that outlives the policy's use.
        p.tokenNames = std::span<const TRWord>(keywordTokens());
        p.otherNames = LrTerminalNames(mssql_keywords::keywords);
        p.routineHeadCodes = {CREATE, ALTER};
        // PROC and PROCEDURE are separate terminals with separate codes, so both have to be listed
        // for the short spelling to count as well.
        p.routineKindCodes = {PROCEDURE, PROC, FUNCTION};
        return p;
    }();
    return policy;
}

// Sets the parser type, which tells code working through the base class which dialect it has.
TKxParserMssqlSql::TKxParserMssqlSql(TKxComponent* AOwner) : TKxLrParser(AOwner) {
    ParserType = ptMssql;
}

// Takes the statement out of the wrapper node that the grammar puts around it. With no root at all
// it throws; with a root that is not a wrapper it returns nullptr, and a wrapper without a
// statement gives nullptr too, so callers must test the result.
TKx_Node* TKxParserMssqlSql::StatementRoot() {
    if (rootNode == nullptr) throw EKxError("No sql found in mssql parser");
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(rootNode);
    return wrapper != nullptr ? wrapper->StmtNode : nullptr;
}

// Resets the state that the statement helpers carry from one statement to the next, then runs a
// driver made for this one call. A second parse with the same object would otherwise begin with
// the old statement index and could report a refusal kept from the earlier text. batchStart begins
// as true because the start of the input is the start of a batch, where a bare name is a procedure
// call.
int TKxParserMssqlSql::yyparse() {
    batchStart = true;
    statementStartIndex = 0;
    errorRegionToken = nullptr;
    pendingError = {};
    TKxLrDriver<mssqlYYSType, TKxParserMssqlSql> driver(kxparsermssqlsqlTables, MssqlLrPolicy(),
                                                        *this);
    return driver.yyparse();
}

// Reads the next token through the base class and then changes some codes by context, so that the
// grammar can decide with one token of look-ahead. Only the returned code differs: TokenCode in
// the token stays as the lexer set it, which is why make_stmt and takeStatementWithoutRule can
// still compare it with WITH. The look-ahead tests must come after the base call, since that call
// moves nextIndex past the current token.
int TKxParserMssqlSql::yylexwrap(bool skipBlanks) {
    if (sourceTokens == nullptr) return 0;
    const int code = TKxLrParser::yylexwrap(skipBlanks);
    // The grammar has no separate place for a bind variable here; it is read wherever a name is.
    if (code == BIND_VARIABLE) return IDENT;
    // WITH CHECK OPTION of a view: WITH gets a code of its own, so that after a table name it
    // ends the query instead of beginning table hints:
    //   create view v as select a from t with check option
    if (code == WITH && nextSolidCodesAre(CHECK, OPTION)) return WITH_CHECK_OPTION;
    // NOT of NOT FOR REPLICATION likewise, so that after REFERENCES t a NOT NULL still reads:
    //   c int references t not null
    if (code == NOT && nextSolidCodesAre(FOR, REPLICATION)) return NOT_FOR;
    // The lexer gives the word ERROR the code of @@ERROR.
    if (code == SYSVAR_ERROR && currentToken != nullptr && !currentToken->AsText.empty() &&
        currentToken->AsText[0] != u'@')
        return ERROR_WORD;
    return code;
}

// Looks ahead without consuming. It walks from nextIndex, passing over blanks, comments and tokens
// marked deleted or ignored, and compares the solid ones in order. For WITH CHECK OPTION it meets
// CHECK (found becomes 1) and OPTION (found becomes 2) and returns true. If the list ends after
// CHECK, found stays 1 and the answer is false. The caller must have made sure that sourceTokens
// is set.
bool TKxParserMssqlSql::nextSolidCodesAre(int first, int second) const {
    const int wanted[] = {first, second};
    int found = 0;
    for (int i = nextIndex < 0 ? 0 : nextIndex; i < sourceTokens->Count() && found < 2; ++i) {
        const TSourceToken* t = sourceTokens->GetItem(i);
        if (t == nullptr || t->TokenStatus == tsDeleted || t->TokenStatus == tsIgnoreByYacc ||
            !t->IsSolidToken())
            continue;
        // The first solid token that differs settles the answer, so WITH (NOLOCK) is rejected at
        // the bracket and the walk does not run on through the script.
        if (t->TokenCode != wanted[found]) return false;
        ++found;
    }
    return found == 2;
}

// Turns an index into the token that error nodes point at. A negative index, one past the end, or
// an absent token list clears the field, so a region of an earlier error does not stay behind.
void TKxParserMssqlSql::SetErrorRegionToken(int index) {
    errorRegionToken = sourceTokens != nullptr && index >= 0 && index < sourceTokens->Count()
                           ? sourceTokens->GetItem(index)
                           : nullptr;
}

// Calls the AfterParseSql hook just for a wrapped error statement; other statements pass without a
// call. The hook receives the wrapper, not the error node inside it.
void TKxParserMssqlSql::AfterParseCheck(mssqlYYSType& yyval) {
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(yyval.node);
    if (wrapper != nullptr && IsA(wrapper->StmtNode, T_ErrorStmt) && AfterParseSql)
        AfterParseSql(this, wrapper);
}

// Points the node of a given-up statement at the token where its error region begins. Both casts
// are needed because errorStatement may have built either an error node or a call without EXEC;
// other kinds of statement keep their fields. errorRegionToken is updated first, even when there
// turns out to be no wrapper to mark.
void TKxParserMssqlSql::MarkGivenUpStatement(mssqlYYSType& yyval, int errorRegionIndex) {
    SetErrorRegionToken(errorRegionIndex);
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(yyval.node);
    if (wrapper == nullptr || wrapper->StmtNode == nullptr) return;
    if (auto* error = dynamic_cast<_TMssqlErrorStmt*>(wrapper->StmtNode))
        error->ErrorToken = errorRegionToken;
    else if (auto* exec = dynamic_cast<_TMssqlExecute*>(wrapper->StmtNode))
        exec->ErrorToken = errorRegionToken;
}

WideString TKxParserMssqlSql::EndOfInputNotes() const {
    if (sourceTokens == nullptr) return {};
    // BEGIN and CASE both wait for an END. TRANSACTION and TRAN are given as well because BEGIN
    // TRANSACTION opens no block and has no END to balance it.
    static const TKxLrBalanceCodes codes{BEGIN, CASE, END,
                                         {TRANSACTION, TRAN}};
    return LrBalanceNotes(*sourceTokens, codes);
}

// Collects the tokens of a statement that the grammar recognises by its first words but does not
// read in detail. The node's tag selects two rules: endsBefore, which says whether a token starts
// something new, and take, which stores a token that belongs to the statement. LrReadRawStatement
// then applies them from the current position. A node with a tag not listed in the switch returns
// unchanged and no token is read for it, so a new raw statement kind needs a case here.
void TKxParserMssqlSql::make_stmt(TKx_Node* node, TSourceToken* token) {
    // Asks the command table whether a statement can begin at this token. The cast is there
    // because the lookup takes a non-const pointer.
    auto startsStatement = [this](const TSourceToken& t) {
        return getSqlCmds()->FindMssqlCmdUsedByYacc(const_cast<TSourceToken*>(&t), DbVMssql) !=
               sstInvalid;
    };
    // What the raw statement read so far tells about its next token: no statement begins right
    // after "(", "," or WITH, and the SET of ALTER DATABASE d SET ... belongs to it:
    //   ALTER DATABASE x SET SINGLE_USER WITH ROLLBACK IMMEDIATE
    //   RESTORE DATABASE d FROM DISK = 'f' WITH REPLACE, MOVE 'a' TO 'b'
    //   CREATE QUEUE q WITH ACTIVATION (PROCEDURE_NAME = p, EXECUTE AS OWNER)
    struct Read {
        const TSourceToken* last = nullptr;
        const TSourceToken* beforeLast = nullptr;
        void note(const TSourceToken& t) {
            if (!t.IsSolidToken()) return;
            beforeLast = last;
            last = &t;
        }
        // Says whether `t` belongs to the statement although a statement could begin with it. In
        // ALTER DATABASE d SET the last token is d and the one before it DATABASE, so SET is held.
        // In SCOPED CONFIGURATION SET the last token itself is CONFIGURATION. After a bracket,
        // comma or WITH everything but GO is held, since GO ends the batch even inside an
        // unfinished list.
        bool holds(const TSourceToken& t) const {
            if (last == nullptr) return false;
            if (last->TokenType == ttOpenBracket || last->TokenType == ttComma ||
                last->TokenCode == WITH)
                return t.TokenCode != GO;
            // ALTER DATABASE d SET, ALTER DATABASE SCOPED CONFIGURATION SET
            return t.TokenCode == SET && beforeLast != nullptr &&
                   (beforeLast->TokenCode == DATABASE ||
                    MyCompareText(last->AsText, u"configuration") == 0);
        }
    };
    // Shared by pointer because the two rules are separate callables with their own captures: take
    // records tokens and endsBefore reads what was recorded. Captured by value, endsBefore would
    // keep looking at the state from before the first token.
    auto read = std::make_shared<Read>();
    // The opening keyword has already been consumed, so it is noted here by hand; otherwise the
    // first token read would seem to have nothing before it.
    if (token != nullptr) read->note(*token);
    TKxLrRawStatementRules rules;
    switch (node->NodeTag) {
        case T_MssqlDBCC:
        case T_MssqlRestore:
        case T_MssqlBackup:
        case T_MssqlRevoke:
        case T_MssqlReadText:
        case T_MssqlOpenSymmetricKey:
        case T_MssqlCloseSymmetricKey: {
            // For this group the opening keyword is added here, before the rest, so that the raw
            // tokens start with it and keep source order. The next group adds nothing for `token`
            // itself.
            node->GetRawTokens()->Add(token);
            // Only a blank right after the keyword is passed over: a ';', a comment or a line
            // break there belongs to the statement (the ';' ends it).
            if (sourceTokens != nullptr && nextIndex < sourceTokens->Count() &&
                sourceTokens->GetItem(nextIndex)->TokenCode == WHITESPACE)
                ++nextIndex;
            // REVOKE SELECT, INSERT ON t FROM u -- a permission right after REVOKE or a ','
            // is no statement start.
            auto lastSolid = std::make_shared<const TSourceToken*>(token);
            // REVOKE needs its own test because its permission names are also statement words. In
            // REVOKE SELECT, INSERT ON t the word SELECT follows REVOKE and INSERT follows a
            // comma, so neither ends the statement. In REVOKE ALL FROM u SELECT 1 the SELECT
            // follows u and does.
            const bool isRevoke = node->NodeTag == T_MssqlRevoke;
            rules.endsBefore = [startsStatement, lastSolid, isRevoke, read](const TSourceToken& t) {
                const TSourceToken* before = *lastSolid;
                const bool isPermission =
                    isRevoke && before != nullptr &&
                    (before->TokenCode == REVOKE || before->TokenType == ttComma);
                // A statement start can be held back by its context, but a label, ELSE, END or
                // BEGIN ends the statement whatever stands before it. That lets the enclosing
                // branch or block go on with its own words.
                return (startsStatement(t) && !isPermission && !read->holds(t)) ||
                       t.TokenCode == LABEL || t.TokenCode == ELSE || t.TokenCode == END ||
                       t.TokenCode == BEGIN;
            };
            rules.take = [node, lastSolid, read](TSourceToken& t) {
                node->GetRawTokens()->Add(&t);
                // Moves on solid tokens alone. If a blank were recorded, the SELECT in REVOKE
                // SELECT would appear to follow the blank and be cut off as a new statement.
                if (t.IsSolidToken()) *lastSolid = &t;
                read->note(t);
            };
            break;
        }
        case T_MssqlDropDbObject:
        case T_MssqlSet:
        case T_Mssqlupdatestatistics:
        case T_MssqlStmtStub:
        case T_MssqlWithXMLNAMESPACES:
        case T_AlterIndex: {
            // In a SET statement EXEC is an end in its own right, tested before the command lookup
            // and before the held-token rule: SET NOCOUNT ON EXEC p is two statements.
            const bool endsAtExec = node->NodeTag == T_MssqlSet;
            // ALTER INDEX i ON t SET (option = value) -- that SET starts no statement.
            const bool holdsSet = node->NodeTag == T_AlterIndex;
            // WITH XMLNAMESPACES ('uri' AS ns) SELECT ... -- the prefix goes on through the
            // first statement it introduces; the next statement start outside parentheses ends it.
            struct Prefix {
                bool isPrefix = false;
                // Becomes true when the first statement start outside brackets has been let
                // through. From then on the next such start ends the whole.
                bool passedStatement = false;
                // Counts brackets opened by the tokens taken so far. While it is above zero a
                // SELECT is a subquery or part of a list and ends nothing.
                int depth = 0;
                // DROP SCHEMA IF EXISTS s -- an IF right after the object kind belongs to the DROP.
                bool ifMayFollow = false;
            };
            auto prefix = std::make_shared<Prefix>();
            // The tag decides the mode once. Only the XMLNAMESPACES form uses passedStatement and
            // depth to find its end, and only the DROP form lets an IF follow.
            prefix->isPrefix = node->NodeTag == T_MssqlWithXMLNAMESPACES;
            prefix->ifMayFollow = node->NodeTag == T_MssqlDropDbObject;
            // This rule changes state as it answers: it clears ifMayFollow and sets
            // passedStatement. It therefore relies on being asked about the tokens in order, and
            // asking twice about the same statement start would end the statement at it.
            rules.endsBefore = [startsStatement, endsAtExec, holdsSet, prefix,
                                read](const TSourceToken& t) {
                // IF @a = 1 SET NOCOUNT ON ELSE ... -- ELSE ends the statement of the branch (a
                // query after WITH XMLNAMESPACES may hold a CASE with ELSE).
                if (t.TokenCode == LABEL || t.TokenCode == END || t.TokenCode == BEGIN ||
                    (t.TokenCode == ELSE && !prefix->isPrefix) ||
                    (endsAtExec && t.TokenCode == EXEC))
                    return true;
                // One more solid token decides what SET means. In ALTER INDEX i ON t SET
                // (FILLFACTOR = 80) a bracket follows and the statement goes on; in ALTER INDEX i
                // ON t REBUILD SET NOCOUNT ON the next token is NOCOUNT, so the tests below treat
                // SET as a new statement.
                if (holdsSet && t.TokenCode == SET && t.Container != nullptr) {
                    const TSourceToken* next = t.Container->NextSolidToken(t.PosInList, 1, false);
                    if (next != nullptr && next->TokenType == ttOpenBracket) return false;
                }
                // The first solid token uses up this permission whether or not it is IF. In DROP
                // TABLE t IF @a = 1 the name t clears the flag, so the later IF is judged as an
                // ordinary statement start.
                if (prefix->ifMayFollow && t.IsSolidToken()) {
                    prefix->ifMayFollow = false;
                    if (t.TokenCode == IF) return false;
                }
                if (!prefix->isPrefix) return startsStatement(t) && !read->holds(t);
                // A '(' before a query is part of this statement: (SELECT 1) as the query or
                // as a subquery in it.
                if (prefix->depth > 0 || t.TokenType == ttOpenBracket || !startsStatement(t))
                    return false;
                // Trace for WITH XMLNAMESPACES ('u' AS n) SELECT a FROM t SELECT 2: the tokens
                // inside the brackets are passed while depth is 1, the first SELECT sets the flag
                // and stays in, and the second SELECT finds the flag set and ends the statement.
                if (prefix->passedStatement) return true;
                prefix->passedStatement = true;
                return false;
            };
            rules.take = [node, prefix, read](TSourceToken& t) {
                read->note(t);
                if (t.TokenType == ttOpenBracket) ++prefix->depth;
                // The test for zero keeps an unmatched closing bracket from making the depth
                // negative, after which a later opening bracket would go uncounted.
                if (t.TokenType == ttCloseBracket && prefix->depth > 0) --prefix->depth;
                // The end token follows whatever is taken, including a semicolon, while the raw
                // tokens leave the semicolon out. The extent of the node can therefore reach one
                // token beyond its raw list.
                node->setEndToken(&t);
                if (t.TokenType != ttSemicolon) node->GetRawTokens()->Add(&t);
            };
            break;
        }
        case T_MssqlDrop:
            // DROP followed by what no DROP rule reads: the refusal the recovery kept back
            // (it shifted the error token at once) is this statement's entry.
            if (pendingError.Pending && OnParseErrorMessage) {
                // Copied and cleared before the handler runs, so the same refusal cannot be
                // reported again by errorStatement later on. Line and column are -1 when no token
                // was current at the time of the refusal.
                const PendingSyntaxError pending = pendingError;
                pendingError = {};
                OnParseErrorMessage(spSyntaxError, pending.Expected, pending.Text,
                                    pending.At != nullptr ? pending.At->LineNo : -1,
                                    pending.At != nullptr ? pending.At->ColumnNo : -1);
            }
            node->GetRawTokens()->Add(token);
            // Steps back one token so that the raw reader starts with the token that was read last
            // instead of the one after it; otherwise the word on which the DROP rules gave up
            // would be absent from the statement.
            --nextIndex;
            // Inside a block or a branch its END or ELSE ends it too:  BEGIN DROP x 123 END
            rules.endsBefore = [startsStatement](const TSourceToken& t) {
                return startsStatement(t) || t.TokenCode == LABEL || t.TokenCode == END ||
                       t.TokenCode == ELSE;
            };
            rules.take = [node](TSourceToken& t) {
                if (t.TokenType != ttSemicolon) node->GetRawTokens()->Add(&t);
            };
            break;
        // No endsBefore is given here. CREATE SCHEMA may contain CREATE TABLE, CREATE VIEW and
        // GRANT as its own elements, so ending it at the next statement word would cut it apart.
        case T_MssqlCreateSchema:
            rules.take = [node](TSourceToken& t) {
                if (t.TokenType != ttSemicolon) node->GetRawTokens()->Add(&t);
            };
            break;
        default:
            return;
    }
    // Reached just by the cases that set up rules; the default case has already returned.
    LrReadRawStatement(*this, rules);
}

// Helpers of the grammar actions.

TKx_Node* TKxParserMssqlSql::stmtOf(const mssqlYYSType& wrapper) {
    // An unchecked cast: the value must come from a rule that yields a statement wrapper.
    // StatementRoot and AfterParseCheck use dynamic_cast because they may be handed something
    // else.
    auto* w = static_cast<_TMssqlStmt*>(wrapper.node);
    return w->StmtNode;
}

// The list must hold source tokens and have at least one, as neither is checked here.
TSourceToken* TKxParserMssqlSql::firstToken(TKx_List* list) {
    return static_cast<TSourceToken*>(list->GetItems(0));
}

// Puts a finished statement into its wrapper and hands its token range to the OnGetRawSqlStatement
// hook. The range includes both ends: if the first statement ran to token 6, the hook gets 0 and 6
// and the next statement starts at 7. The start must be moved after the hook, or the hook would be
// given the start of the following statement.
TKx_Node* TKxParserMssqlSql::wrapStatement(TKx_Node* statement, TSqlStatementType kind) {
    auto* wrapper = yaccmakenode<_TMssqlStmt>();
    wrapper->StmtNode = statement;
    if (OnGetRawSqlStatement)
        OnGetRawSqlStatement(wrapper, kind, statementStartIndex, lastConsumedIndex);
    statementStartIndex = lastConsumedIndex + 1;
    // GO is the one kind that opens a new batch. After another statement, a bare name in statement
    // position is an error, not a procedure call.
    batchStart = kind == sstMssqlGo;
    return wrapper;
}

// Keeps a syntax error that could not be reported where it was found, with the token current at
// that moment. There is room for one: a later refusal replaces an earlier one. It is delivered by
// errorStatement, or by make_stmt for a DROP without a rule.
void TKxParserMssqlSql::NoteUnreportedSyntaxError(const WideString& expected,
                                                  const WideString& errorText) {
    pendingError = {true, expected, errorText, currentToken};
}

// Builds the node for a stretch the grammar refused. The result is either a procedure call without
// EXEC, when a bare name starts a batch, or an error node with a message. The kept refusal is
// taken and cleared on entry, so on the call branch it is dropped without a message.
TKx_Node* TKxParserMssqlSql::errorStatement() {
    auto* wrapper = yaccmakenode<_TMssqlStmt>();
    const PendingSyntaxError pending = pendingError;
    pendingError = {};
    const TSourceToken* region = errorRegionToken;
    // A plain name or one in quotes or brackets can name a procedure. A keyword has a different
    // token type and so goes to the error branch.
    const bool regionIsName =
        region != nullptr && (region->TokenType == ttIdentifier || region->TokenType == ttDBString ||
                              region->TokenType == ttDQString);
    // At the end of the input the word alone is taken so too (BEGIN alone is reported, with
    // its unclosed block, by the recovery).
    const bool atEnd = currentToken != nullptr && currentToken->TokenCode == 0;
    // Only a name that begins the statement is a call: in  IF 1 = 1 selct t frm t  the name is
    // the branch of an IF, where a call needs its EXEC.
    bool beginsStatement = false;
    if (sourceTokens != nullptr) {
        for (int i = std::max(statementStartIndex, 0); i < sourceTokens->Count(); ++i) {
            const TSourceToken* t = sourceTokens->GetItem(i);
            if (!t->IsSolidToken() || t->TokenStatus == tsIgnoreByYacc) continue;
            // Judges by the first solid token of the statement and then stops. For "myproc" at the
            // start of a batch that token is the error region itself, so this is a call. For IF 1
            // = 1 selct t it is IF while the region is elsewhere, so it is not.
            beginsStatement = t == region || (atEnd && t->TokenCode == 0);
            break;
        }
    }
    // All three conditions are needed: the statement must open its batch, the region must be its
    // first token, and that token must be a name or the input must have ended. After SELECT 1 in
    // the same batch, a following "myproc" fails the first condition and becomes an error.
    if (batchStart && beginsStatement && (regionIsName || atEnd)) {
        // At the start of a batch a bare name is a call of that procedure (a keyword there
        // begins a statement the grammar refused: GRANT frob TO u).
        auto* exec = yaccmakenode<_TMssqlExecute>();
        exec->ExecType = metNoExecKeyword;
        exec->ErrorToken = errorRegionToken;
        wrapper->StmtNode = exec;
    } else {
        auto* error = yaccmakenode<_TMssqlErrorStmt>();
        error->ErrorToken = errorRegionToken;
        wrapper->StmtNode = error;
        // Runs after errorRegionToken has been stored in the node, and may move the parse position
        // forward over the rest of the statement. The kept refusal still points to the right place
        // afterwards, because it carries its own token instead of reading the current one.
        takeStatementWithoutRule();
        // The syntax error found where recovery shifted the error token at once is reported
        // here, as the refusal's entry; the bare recovery notice only when there is none.
        if (OnParseErrorMessage && pending.Pending) {
            const int line = pending.At != nullptr ? pending.At->LineNo : -1;
            const int column = pending.At != nullptr ? pending.At->ColumnNo : -1;
            OnParseErrorMessage(spSyntaxError, pending.Expected, pending.Text, line, column);
        } else if (OnParseErrorMessage) {
            ErrorMessage(spmssqlrecover, u" ", CurrentTokenText());
        }
    }
    // Even a refused statement uses up the start of the batch, so a name that follows it is not
    // taken as a call until the next GO.
    batchStart = false;
    return wrapper;
}

// Reads the leading digits of a count. No token means 1. "25" gives 2 and then 25; "3x" stops at
// the x and gives 3; text without a leading digit gives 0. Large values stop at 2147483647.
int32_t TKxParserMssqlSql::repeatCount(const TSourceToken* count) {
    int64_t n = 0;
    if (count == nullptr) return 1;
    for (char16_t c : count->AsText) {
        if (c < u'0' || c > u'9') break;
        // Limiting at each step keeps the 64-bit product small: n is at most 2147483647 before it
        // is multiplied by ten, so even a very long run of digits cannot overflow.
        n = std::min<int64_t>(n * 10 + (c - u'0'), INT32_MAX);
    }
    return static_cast<int32_t>(n);
}

// Tells whether a word opens a statement for which the grammar has no rule. The seven listed words
// are enough by themselves; CREATE and ALTER count just when SEQUENCE follows, so CREATE TABLE is
// left to the grammar. The test goes by text, not by token code. A word outside a token list gives
// false, because the word after it could not be looked up.
bool MssqlStartsStatementWithoutRule(const TSourceToken* word) {
    if (word == nullptr || word->Container == nullptr) return false;
    static constexpr const char16_t* kWords[] = {u"deny", u"reconfigure", u"shutdown", u"dump",
                                                 u"load",  u"get",         u"move"};
    for (const char16_t* w : kWords)
        if (MyCompareText(word->AsText, w) == 0) return true;
    if (MyCompareText(word->AsText, u"create") != 0 && MyCompareText(word->AsText, u"alter") != 0)
        return false;
    const TSourceToken* kind = word->Container->NextSolidToken(word->PosInList, 1, false);
    return kind != nullptr && MyCompareText(kind->AsText, u"sequence") == 0;
}

void TKxParserMssqlSql::takeStatementWithoutRule() {
    // DENY SELECT ON t TO u, CREATE SEQUENCE s ...: no rule reads any of it, so the whole
    // statement is the refused one, up to where a statement may begin again, not only the word
    // the parse stopped at (the rest would be refused once more, word by word).
    if (errorRegionToken == nullptr || sourceTokens == nullptr || pushedBackToken != nullptr)
        return;
    // CREATE SEQUENCE: the refusal may stand at SEQUENCE, after the CREATE the grammar took.
    const TSourceToken* before =
        errorRegionToken->Container != nullptr
            ? errorRegionToken->Container->SolidTokenBefore(errorRegionToken->PosInList)
            : nullptr;
    // Two ways in: the refused word itself opens such a statement (DENY), or it is SEQUENCE
    // standing after CREATE or ALTER. An ordinary mistake, such as a misspelt column list, returns
    // here, and normal recovery deals with it.
    if (!MssqlStartsStatementWithoutRule(errorRegionToken) &&
        !(MyCompareText(errorRegionToken->AsText, u"sequence") == 0 &&
          MssqlStartsStatementWithoutRule(before)))
        return;
    // The look-ahead, when the recovery read one already, is the first word to look at.
    const bool lookaheadRead = yychar() != -1;
    // When a look-ahead has been read, nextIndex already stands one past it. With DENY at 0, a
    // blank at 1 and SELECT at 2 as look-ahead, nextIndex is 3 and the walk starts at 2, so SELECT
    // is not skipped.
    const int from = lookaheadRead ? nextIndex - 1 : nextIndex;
    if (from < 0) return;
    const TSourceToken* last = errorRegionToken;
    for (int i = from; i < sourceTokens->Count(); ++i) {
        TSourceToken* t = sourceTokens->GetItem(i);
        if (!t->IsSolidToken() || t->TokenStatus == tsIgnoreByYacc) continue;
        // DENY SELECT, INSERT ON t: a permission after DENY or a "," begins no statement.
        const bool held = last == errorRegionToken || last->TokenType == ttComma ||
                          last->TokenType == ttOpenBracket || last->TokenCode == WITH;
        // The end of input, a semicolon, END, ELSE, BEGIN, a label and GO stop the walk whatever
        // precedes them. A statement word stops it just when it is not held. In DENY SELECT,
        // INSERT ON t TO u SELECT 1 the first SELECT is held by DENY and INSERT by the comma,
        // while the last SELECT follows u and is left for the parser.
        if (t->TokenCode == 0 || t->TokenType == ttSemicolon || t->TokenCode == END ||
            t->TokenCode == ELSE || t->TokenCode == BEGIN || t->TokenCode == LABEL ||
            t->TokenCode == GO ||
            (!held && getSqlCmds()->FindMssqlCmdUsedByYacc(t, DbVMssql) != sstInvalid))
            break;
        last = t;
        // Marks the token as part of the syntax error, so that it can be told from tokens that
        // were parsed.
        t->TokenStatus = tsSynataxError;
        // These three change together for each token taken. nextIndex makes reading go on after
        // it, lastConsumedIndex lets the statement's range include it, and clearing the look-ahead
        // makes the driver fetch a fresh token instead of using one that now belongs to the
        // refused statement.
        nextIndex = i + 1;
        lastConsumedIndex = i;
        yychar() = -1;  // read again after what was taken
    }
}

TKx_Node* TKxParserMssqlSql::block(TSourceToken* beginToken, TSourceToken* beginSemicolon,
                                   TKx_List* items, TSourceToken* endToken) {
    auto* node = yaccmakenode<_TMssqlBlock>();
    node->BeginToken = beginToken;
    node->BeginSemicolon = beginSemicolon;
    node->Items = items;
    node->EndToken = endToken;
    return node;
}

TKx_Node* TKxParserMssqlSql::returnStatement(TSourceToken* returnToken, TKx_Node* value) {
    auto* node = yaccmakenode<_TMssqlReturn>();
    node->ReturnValue = value;
    node->GetRawTokens()->Add(returnToken);
    return node;
}

// The tag replaces the one the node was made with, and it is what make_stmt switches on
// afterwards. A tag that make_stmt does not list leaves a statement with its keyword alone.
TKx_Node* TKxParserMssqlSql::dummyStatement(TSourceToken* keyword, TNodeTag tag) {
    auto* node = yaccmakenode<_TMssqlDummyStmt>();
    node->NodeTag = tag;
    node->GetRawTokens()->Add(keyword);
    return node;
}

// For operators written with more words than the node has a place for: `op` goes into the
// expression and the remaining words are added to its raw tokens in the order given.
TKx_Node* TKxParserMssqlSql::exprWithRaw(TKxOpType kind, TSourceToken* op, TKx_Node* left,
                                         TKx_Node* right,
                                         std::initializer_list<TSourceToken*> raw) {
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, left, right);
    for (TSourceToken* t : raw) e->GetRawTokens()->Add(t);
    return e;
}

TKx_Node* TKxParserMssqlSql::parenthesis(TSourceToken* open, TKx_Node* inner,
                                         TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Parenthesis, nullptr, inner, nullptr);
    e->LeftParenToken = open;
    e->RightParenToken = close;
    return e;
}

// A comparison such as a > ANY (SELECT ...) is an ordinary comparison node with the quantifier
// added. The kind and the word arrive in Int1 and Token1 of the holder made by quantifier. The
// kind is narrowed to eight bits, so its values must stay within 0 to 255.
TKx_Node* TKxParserMssqlSql::quantified(TKx_Node* left, TSourceToken* op,
                                        TKx_DummyNode* quantifier, TKx_Node* right) {
    TKxCustomExpression* e = yaccmakeA_Expr(Expr_Comparison, op, left, right);
    e->QuantifierKind = static_cast<uint8_t>(quantifier->Int1);
    e->SetQuantifierToken(quantifier->Token1);
    return e;
}

TKx_DummyNode* TKxParserMssqlSql::quantifier(int kind, TSourceToken* token) {
    auto* node = yaccmakenode<TKx_DummyNode>();
    node->Int1 = kind;
    node->Token1 = token;
    return node;
}

// A collation name is stored as a string constant although it is written without quotes. The name
// is also put into the raw tokens.
TKx_Node* TKxParserMssqlSql::collation(TSourceToken* name) {
    auto* constant = yaccmakenode<TKx_Const>();
    constant->ConstKind = T_String;
    constant->_stConst = name;
    constant->GetRawTokens()->Add(name);
    return constant;
}

TKx_Attr* TKxParserMssqlSql::attr(TSourceToken* first, TSourceToken* dot, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_Attr>();
    a->FirstNameToken = first;
    a->FirstSeparator = dot;
    a->NameParts = parts;
    return a;
}

// For names that begin with separators instead of being joined by a first dot. FirstSeparator
// stays null, and up to three leading separators get their own slots, apart from the parts list.
TKx_Attr* TKxParserMssqlSql::shapedAttr(int kind, TSourceToken* first, TSourceToken* lead1,
                                        TSourceToken* lead2, TSourceToken* lead3,
                                        TKx_List* parts) {
    auto* a = attr(first, nullptr, parts);
    a->AttrType = kind;
    a->SetSeparator1(lead1);
    a->SetSeparator2(lead2);
    a->SetSeparator3(lead3);
    return a;
}

// Makes an empty holder that carries parts between grammar actions. Its fields have no fixed
// meaning: the action that fills it and the one that reads it must agree. orderBy, for example,
// puts its list in Node5, and queryBlock and orderQuery look for it there. When a slot changes in
// one, follow the holder to its readers.
TKx_DummyNode* TKxParserMssqlSql::clause() { return yaccmakenode<TKx_DummyNode>(); }

// For EXEC @r = p 1, 2 the status variable and the equals sign are stored apart from the module
// name; they are independent slots, filled with whatever the rule passes.
_TMssqlExecute* TKxParserMssqlSql::execProcedure(TSourceToken* exec, TSourceToken* status,
                                                 TSourceToken* equals, TKx_DummyNode* moduleName,
                                                 TKx_List* params) {
    auto* node = yaccmakenode<_TMssqlExecute>();
    node->ExecToken = exec;
    node->ExecType = metExecSp;
    node->StatusVariable = status;
    node->StatusEquals = equals;
    node->ModuleName = moduleName;
    node->Params = params;
    return node;
}

// The string pieces of EXEC ('...' + @s) go into Params, the same field that holds a procedure's
// arguments. ExecType is what tells a reader which of the two the list contains, so it must be
// tested first. The brackets are kept in the raw tokens.
_TMssqlExecute* TKxParserMssqlSql::execString(TSourceToken* exec, TSourceToken* open,
                                              TKx_List* pieces, TSourceToken* close) {
    auto* node = yaccmakenode<_TMssqlExecute>();
    node->ExecToken = exec;
    node->ExecType = metExecStringCmd;
    node->Params = pieces;
    node->GetRawTokens()->Add(open);
    node->GetRawTokens()->Add(close);
    return node;
}

// Unpacks the holder by position: AS, the context name, the LOGIN or USER word, the equals sign.
// The name is in Token2 and the word in Token3, which is not the order of AS USER = 'x'. The
// holder must be present, whereas execAt accepts a null one for a call without AT.
void TKxParserMssqlSql::execContext(_TMssqlExecute* exec, TKx_DummyNode* context) {
    exec->AsToken = context->Token1;
    exec->ContextName = context->Token2;
    exec->LoginOrUserToken = context->Token3;
    exec->ContextEquals = context->Token4;
}

void TKxParserMssqlSql::execAt(_TMssqlExecute* exec, TKx_DummyNode* at) {
    if (at == nullptr) return;
    exec->AtToken = at->Token1;
    exec->LinkedServer = at->Token2;
}

TKx_Node* TKxParserMssqlSql::execParam(TSourceToken* name, TSourceToken* equals, TKx_Node* value,
                                       TSourceToken* keyword) {
    auto* node = yaccmakenode<TKx_MssqlExecParam>();
    node->NameToken = name;
    node->EqualsToken = equals;
    node->Value = value;
    node->KeywordToken = keyword;
    return node;
}

_TMssqlExecuteAs* TKxParserMssqlSql::executeAs(TSourceToken* exec, TSourceToken* open,
                                               TKx_List* pieces, TSourceToken* close,
                                               TSourceToken* as, TSourceToken* context,
                                               TSourceToken* equals, TSourceToken* name) {
    auto* node = yaccmakenode<_TMssqlExecuteAs>();
    node->ExecToken = exec;
    node->StringList = pieces;
    // The opening bracket stands for the pair: when it is present the closing one is added too, so
    // a rule must pass both or neither.
    if (open != nullptr) {
        node->GetRawTokens()->Add(open);
        node->GetRawTokens()->Add(close);
    }
    node->AsToken = as;
    node->ContextToken = context;
    node->EqualsToken = equals;
    node->ContextName = name;
    return node;
}

// The common builder behind the special call forms below, which add their own kind and operands to
// its result. The casts are unchecked: the name must be an attribute node, and `over` an analytic
// function node or null.
TKx_FuncCall* TKxParserMssqlSql::call(TKx_Node* nameNode, TSourceToken* open,
                                      TSourceToken* qualifier, TKx_List* args,
                                      TSourceToken* close, TKx_Node* over) {
    auto* f = yaccmakenode<TKx_FuncCall>();
    f->Setfuncname(static_cast<TKx_Attr*>(nameNode));
    f->LeftParen = open;
    f->QualifierToken = qualifier;
    f->Args = args;
    f->RightParen = close;
    f->AnalyticFunction = static_cast<TKx_AnalyticFunction*>(over);
    return f;
}

TKx_Node* TKxParserMssqlSql::over(TSourceToken* overToken, TSourceToken* open,
                                  TSourceToken* partition, TSourceToken* by,
                                  TKx_List* partitionList, TKx_DummyNode* orderBy,
                                  TKx_DummyNode* frame, TSourceToken* close) {
    // The node's own PARTITION and BY tokens stay where none is written.
    auto* a = yaccmakenode<TKx_AnalyticFunction>();
    a->OverToken = overToken;
    a->LeftParen = open;
    if (partition != nullptr) a->PartitionToken = partition;
    if (by != nullptr) a->ByToken = by;
    a->PartitionList = partitionList;
    a->OrderByNode = orderBy;
    a->WindowNode = frame;
    a->RightParen = close;
    return a;
}

TKx_Node* TKxParserMssqlSql::withinGroup(TSourceToken* within, TSourceToken* group,
                                         TSourceToken* open, TKx_DummyNode* orderBy,
                                         TSourceToken* close) {
    auto* a = yaccmakenode<TKx_AnalyticFunction>();
    // No OVER: the node's own OVER and parentheses are not written.
    a->OverToken = nullptr;
    a->LeftParen = nullptr;
    a->RightParen = nullptr;
    a->WithinToken = within;
    a->GroupToken = group;
    a->WithinLeftParen = open;
    a->WithinOrderByNode = orderBy;
    a->WithinRightParen = close;
    return a;
}

// Joins the WITHIN GROUP part and the OVER part of one call. The copy goes into the OVER node
// because withinGroup cleared the OVER word and brackets in its own node. The first node is not
// linked from the result; its order-by holder is shared, not copied.
TKx_AnalyticFunction* TKxParserMssqlSql::withinGroupOver(TKx_Node* within, TKx_Node* over) {
    auto* w = static_cast<TKx_AnalyticFunction*>(within);
    auto* a = static_cast<TKx_AnalyticFunction*>(over);
    a->WithinToken = w->WithinToken;
    a->GroupToken = w->GroupToken;
    a->WithinLeftParen = w->WithinLeftParen;
    a->WithinOrderByNode = w->WithinOrderByNode;
    a->WithinRightParen = w->WithinRightParen;
    return a;
}

TKx_DummyNode* TKxParserMssqlSql::windowFrame(TSourceToken* unit, TKx_DummyNode* extent) {
    TKx_DummyNode* frame = clause();
    frame->Token1 = unit;
    frame->Node1 = extent;
    return frame;
}

// Flattens the frame into one list of words in source order. BETWEEN 1 PRECEDING AND CURRENT ROW
// becomes BETWEEN, 1, PRECEDING, AND, CURRENT, ROW.
TKx_DummyNode* TKxParserMssqlSql::frameBetween(TSourceToken* between, TKx_DummyNode* first,
                                               TSourceToken* andToken, TKx_DummyNode* second) {
    TKx_DummyNode* words = frameWords({between});
    TSourceTokenList* out = words->GetRawTokens();
    for (TKx_DummyNode* bound : {first, second}) {
        TSourceTokenList* in = bound->GetRawTokens();
        for (int i = 0; i < in->Count(); ++i) out->Add(in->GetItem(i));
        // AND is added after the first bound by comparing pointers, so the two bounds must be
        // separate nodes; the same node passed twice would add it twice.
        if (bound == first) out->Add(andToken);
    }
    return words;
}

TKx_DummyNode* TKxParserMssqlSql::frameWords(std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* holder = clause();
    for (TSourceToken* t : words) holder->GetRawTokens()->Add(t);
    return holder;
}

// Checks a word that the grammar accepted just as a name. It returns the token itself, so a rule
// can wrap an argument in this call; a word not in the list raises a token error that carries the
// token, and with it the position.
TSourceToken* TKxParserMssqlSql::contextWord(TSourceToken* token,
                                             std::initializer_list<const char16_t*> words) {
    for (const char16_t* word : words)
        if (MySameText(token->AsText, word)) return token;
    throw EKxTokenError("syntax error near " + ToUtf8(token->AsText), token);
}

// Stores the operands in two ways. MainExpr and MainType give direct access, and Args holds one
// expression with AS as its operator, the value on the left and the type on the right. For CAST(a
// AS int) that is a single argument, not two. Code that replaces the value must update both
// places.
TKx_FuncCall* TKxParserMssqlSql::castCall(TSourceToken* keyword, TSourceToken* open,
                                          TKx_Node* value, TSourceToken* as, TKx_TypeName* type,
                                          TSourceToken* close) {
    TKx_FuncCall* f = call(attr(keyword), open, nullptr, nullptr, close, nullptr);
    f->FuncType = fntCast;
    f->MainExpr = value;
    f->MainType = type;
    TKxCustomExpression* typeExpr = yaccmakeA_Expr(Expr_Typename, nullptr, type, nullptr);
    f->Args = yaccmakeList1(yaccmakeA_Expr(Expr_Other, as, value, typeExpr), false);
    return f;
}

// Unlike castCall, this leaves Args null and keeps the operands in fields of their own. A comma is
// stored on the operand after it: in CONVERT(int, x, 1) the first comma belongs to x and the
// second to 1. The type and the value are each reachable through two fields, which must stay the
// same node. Without a style the second comma is ignored.
TKx_FuncCall* TKxParserMssqlSql::convertCall(TSourceToken* keyword, TSourceToken* open,
                                             TKx_TypeName* type, TSourceToken* notToken,
                                             TSourceToken* nullToken, TSourceToken* comma1,
                                             TKx_Node* value, TSourceToken* comma2,
                                             TKx_Node* style, TSourceToken* close) {
    TKx_FuncCall* f = call(attr(keyword), open, nullptr, nullptr, close, nullptr);
    f->FuncType = fntConvert;
    f->ConvertType = type;
    f->MainType = type;
    f->ConvertTypeToken1 = notToken;
    f->ConvertTypeToken2 = nullToken;
    value->SeparatorToken = comma1;
    f->ConvertExpr = value;
    f->MainExpr = value;
    if (style != nullptr) style->SeparatorToken = comma2;
    f->ConvertStyle = style;
    return f;
}

TKx_FuncCall* TKxParserMssqlSql::special(TSourceToken* keyword, TSourceToken* open,
                                         TKxFuncType kind, TSourceToken* close) {
    TKx_FuncCall* f = call(attr(keyword), open, nullptr, nullptr, close, nullptr);
    f->FuncType = kind;
    return f;
}

// Builds the argument list in source order, with each comma stored on the argument that follows
// it; the column comes first and is given none. A LANGUAGE term becomes a third argument when
// written.
TKx_FuncCall* TKxParserMssqlSql::fulltextCall(TSourceToken* keyword, TKxFuncType kind,
                                              TSourceToken* open, TKx_Node* column,
                                              TSourceToken* comma1, TKx_Node* value,
                                              TSourceToken* comma2, TKx_DummyNode* language,
                                              TSourceToken* close) {
    TKx_FuncCall* f = special(keyword, open, kind, close);
    value->SeparatorToken = comma1;
    f->Args = yacclappend(yaccmakeList1(column, false), value, false);
    if (language != nullptr) {
        language->SeparatorToken = comma2;
        f->Args = yacclappend(f->Args, language, false);
    }
    return f;
}

TKx_FuncCall* TKxParserMssqlSql::parseCall(TSourceToken* keyword, TKxFuncType kind,
                                           TSourceToken* open, TKx_Node* value, TSourceToken* as,
                                           TKx_TypeName* type, TSourceToken* close) {
    if (kind == fntTryParse) {
        TKx_FuncCall* f = castCall(keyword, open, value, as, type, close);
        // castCall has set the kind to a plain cast, so the real kind has to be written after it
        // returns.
        f->FuncType = kind;
        return f;
    }
    TKx_FuncCall* f = special(keyword, open, kind, close);
    f->Args = yaccmakeList1(value, false);
    return f;
}

// The holder is given a tag of its own so that a walker of the argument list can recognise it
// among ordinary expressions.
TKx_DummyNode* TKxParserMssqlSql::languageTerm(TSourceToken* language, TSourceToken* value) {
    TKx_DummyNode* c = clause();
    c->NodeTag = T_MSSQLLangTerm;
    c->Token1 = language;
    c->Token2 = value;
    return c;
}

// Sets one bit and leaves the others, so this mark can stand beside the one from markXmlMethod,
// which uses bit 1. A token marked by both has 5 added to its flags.
void TKxParserMssqlSql::markMethod(TSourceToken* token) { token->TokenFlags |= 4; }

TKx_DummyNode* TKxParserMssqlSql::globalCursorWhere(TSourceToken* where, TSourceToken* current,
                                                    TSourceToken* of, TSourceToken* global,
                                                    TSourceToken* cursor) {
    TKx_DummyNode* c = clause();
    // The words before GLOBAL become raw tokens of the clause. GLOBAL itself is left out of this
    // list, because it goes into the expression below as the operator over the cursor name.
    for (TSourceToken* t : {where, current, of}) c->GetRawTokens()->Add(t);
    MarkMssqlKeywords({global});
    c->Token1 = global;
    // GLOBAL stands before the name as CURSOR does before its query, so the rebuilt text and
    // the walk of the condition keep it.
    c->Node1 = exprWithRaw(Expr_Cursor, global, nullptr,
                           yaccmakeA_Expr(Expr_Attr, nullptr, attr(cursor), nullptr), {global});
    return c;
}

// Stores a written type piece by piece. Length and scale stay tokens and are not turned into
// numbers: decimal(10, 2) keeps the tokens 10 and 2 with the comma between them in a separator
// slot.
TKx_TypeName* TKxParserMssqlSql::typeName(TKxFieldDataType kind, TSourceToken* name,
                                          TSourceToken* open, TSourceToken* length,
                                          TSourceToken* comma, TSourceToken* scale,
                                          TSourceToken* close) {
    // NVARCHAR(max): MAX is the only word the length can be, a keyword.
    markKeyword(length);
    auto* t = yaccmakenode<TKx_TypeName>();
    t->DataType = kind;
    t->Set_stTypename(name);
    t->_stLeftParen = open;
    t->_stPrecision = length;
    t->SetSeparatorToken2(comma);
    t->_stScale = scale;
    t->_stRightParen = close;
    return t;
}

// A type name the grammar has no keyword for starts as generic and is then compared in lower case
// with four built-in names. Text, NTEXT and the like get their own kind, while a user's type such
// as PhoneNumber matches none and stays generic.
TKx_TypeName* TKxParserMssqlSql::namedType(TSourceToken* name) {
    TKx_TypeName* t = typeName(lfdGeneric, name);
    static const std::pair<const char16_t*, TKxFieldDataType> kinds[] = {
        {u"text", lfdtext}, {u"ntext", lfdntext}, {u"image", lfdimage},
        {u"smallmoney", lfdsmallmoney}};
    const WideString lower = WideLowerCase(name->AsText);
    for (const auto& [text, kind] : kinds)
        if (lower == text) {
            t->DataType = kind;
            break;
        }
    return t;
}

// Carries the words of a character type until its length has been read. characterType unpacks it
// by the same slots: the main word in Token1, NATIONAL in Token2, VARYING in Token3. For NATIONAL
// CHARACTER VARYING(10) the word is CHARACTER and the type name is made from it.
TKx_DummyNode* TKxParserMssqlSql::typeWord(TKxFieldDataType kind, TSourceToken* word,
                                           TSourceToken* national, TSourceToken* varying) {
    TKx_DummyNode* c = clause();
    c->Int1 = kind;
    c->Token1 = word;
    c->Token2 = national;
    c->Token3 = varying;
    return c;
}

TKx_TypeName* TKxParserMssqlSql::characterType(TKx_DummyNode* word, TSourceToken* open,
                                               TSourceToken* length, TSourceToken* close) {
    TKx_TypeName* t = typeName(static_cast<TKxFieldDataType>(word->Int1), word->Token1, open,
                               length, nullptr, nullptr, close);
    t->_stPrefix = word->Token2;      // NATIONAL
    t->_stMiddleWord = word->Token3;  // VARYING
    return t;
}

void TKxParserMssqlSql::timeZone(TKx_TypeName* type, TSourceToken* with, TSourceToken* local,
                                 TSourceToken* time, TSourceToken* zone) {
    type->_stWith = with;
    type->_stLocal = local;
    type->_stTime = time;
    type->_stZone = zone;
}

// The token is stored both as the constant's own token and in its raw tokens, so both ways of
// reading the node find it.
TKx_Const* TKxParserMssqlSql::constant(TSourceToken* token, TNodeTag kind) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = kind;
    c->_stConst = token;
    c->GetRawTokens()->Add(token);
    return c;
}

namespace {

/// The method call `.method(args)`: its name marked as a method, the dot as its separator.
TKx_FuncCall* methodCall(TKxParserMssqlSql& p, TSourceToken* dot, TSourceToken* method,
                         TSourceToken* open, TKx_List* args, TSourceToken* close) {
    // The method's name is marked before the call is built. The dot is then stored as the call's
    // separator, as a comma is for an argument, so each call in a chain keeps the dot written
    // before it.
    TKxParserMssqlSql::markMethod(method);
    TKx_FuncCall* f = p.call(p.yaccmakeAttrFromSourceToken(method), open, nullptr, args, close,
                             nullptr);
    f->SeparatorToken = dot;
    return f;
}

}  // namespace

// Starts a method chain: an access node holds the object and a list with this first call, and is
// then wrapped in an expression as its left operand. chainMethod depends on that shape.
TKx_Node* TKxParserMssqlSql::objectAccess(TKx_Node* object, TSourceToken* dot,
                                          TSourceToken* method, TSourceToken* open,
                                          TKx_List* args, TSourceToken* close) {
    auto* access = yaccmakenode<TKxObjectAccess>();
    access->ObjectExpr = static_cast<TKxCustomExpression*>(object);
    access->MethodCalls->Add(methodCall(*this, dot, method, open, args, close));
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, access, nullptr);
}

// Handles (SELECT ...).value('path', 'type'). Both arguments are plain string tokens here, so each
// is turned into a constant expression before the list is made, and the comma is stored on the
// second. The method name gets the XML mark here and the general method mark inside objectAccess.
TKx_Node* TKxParserMssqlSql::subqueryValueCall(TKx_Node* query, TSourceToken* dot,
                                               TSourceToken* value, TSourceToken* open,
                                               TSourceToken* path, TSourceToken* comma,
                                               TSourceToken* type, TSourceToken* close) {
    markXmlMethod(value);
    TKx_Node* pathArg = yaccmakeA_Expr(Expr_Const, nullptr, constant(path, T_String), nullptr);
    TKx_Node* typeArg = yaccmakeA_Expr(Expr_Const, nullptr, constant(type, T_String), nullptr);
    typeArg->SeparatorToken = comma;
    TKx_List* args = yacclappend(yaccmakeList1(pathArg, false), typeArg, false);
    return objectAccess(yaccmakeA_Expr(Expr_subquery, nullptr, query, nullptr), dot, value, open,
                        args, close);
}

// Adds a further call to an existing chain. The access node is taken from the left operand and
// extended in place, so for x.a().b() there is one access with two calls, not one nested in the
// other. The cast is unchecked: `chain` must have been made by objectAccess or by this method. The
// old wrapper shares the same access node and should not be used further.
TKx_Node* TKxParserMssqlSql::chainMethod(TKx_Node* chain, TSourceToken* dot, TSourceToken* method,
                                         TSourceToken* open, TKx_List* args,
                                         TSourceToken* close) {
    auto* access = static_cast<TKxObjectAccess*>(static_cast<TKxCustomExpression*>(chain)->lexpr);
    access->MethodCalls->Add(methodCall(*this, dot, method, open, args, close));
    return yaccmakeA_Expr(Expr_ObjectAccess, nullptr, access, nullptr);
}

// Keeps the three words NEXT, VALUE and FOR as the operator's three tokens, with the sequence name
// as the left operand and no right one. An OVER clause is attached to the expression itself, since
// there is no function call node to carry it.
TKx_Node* TKxParserMssqlSql::nextValueFor(TSourceToken* next, TSourceToken* value,
                                          TSourceToken* forToken, TKx_Node* sequence,
                                          TKx_Node* over) {
    TKxCustomExpression* e = yaccmakeA_Expr(
        Expr_NextValueFor, next, yaccmakeA_Expr(Expr_Attr, nullptr, sequence, nullptr), nullptr);
    e->SetOperatorToken2(value);
    e->SetOperatorToken3(forToken);
    e->SetOverClause(over);
    return e;
}

// CASE x WHEN ... has an operand and CASE WHEN ... has none, in which case the condition field is
// left alone. The raw tokens hold just CASE and END; WHEN and THEN belong to the nodes made by
// caseWhen.
TKx_Node* TKxParserMssqlSql::caseExpr(TSourceToken* caseToken, TKx_Node* operand,
                                      TKx_List* whens, TKx_DummyNode* elsePart,
                                      TSourceToken* endToken) {
    auto* c = yaccmakenode<TKxCaseExpression>();
    if (operand != nullptr) c->SetConditionExpr(static_cast<TKxCustomExpression*>(operand));
    c->WhenClauseList = whens;
    c->SetElseExpr(elsePart);
    c->GetRawTokens()->Add(caseToken);
    c->GetRawTokens()->Add(endToken);
    return c;
}

TKx_Node* TKxParserMssqlSql::caseWhen(TSourceToken* when, TKx_Node* condition,
                                      TSourceToken* then, TKx_Node* result) {
    auto* w = yaccmakenode<TKxCaseWhen>();
    w->SetWhenExpr(static_cast<TKxCustomExpression*>(condition));
    w->SetThenExpr(static_cast<TKxCustomExpression*>(result));
    w->GetRawTokens()->Add(when);
    w->GetRawTokens()->Add(then);
    return w;
}

// Adds a FOR clause, with an OPTION when one follows, to a query that is already built. A query
// with a FOR clause is refused, because the node has room for one.
TKx_Node* TKxParserMssqlSql::forQuery(TKx_Node* query, TKx_Node* forNode, TKx_Node* option) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    if (q->ForClause) throw EKxError("Multiple FOR UPDATE clauses not allowed");
    insertSelectOptions(q, nullptr, forNode, nullptr, nullptr);
    // The brackets counted so far close before the new clause, so their number moves to the second
    // counter and the first starts again from zero. For (SELECT a FROM t) FOR ... the pair is 1
    // and 0 before this and 0 and 1 after it; brackets put round the whole later count in the
    // first again.
    q->KeywordOffset2 = q->KeywordOffset1;
    q->KeywordOffset1 = 0;
    if (option) q->OptionClause = static_cast<TKx_MssqlOptionClause*>(option);
    return q;
}

TKx_Node* TKxParserMssqlSql::forUpdate(int kind, TKx_List* columns, TKx_DummyNode* wait,
                                       std::initializer_list<TSourceToken*> keywords) {
    auto* f = yaccmakenode<TKx_for_update_clause>();
    f->UpdateKind = kind;
    f->ColumnList = columns;
    f->WaitOption = wait;
    for (TSourceToken* t : keywords) f->GetRawTokens()->Add(t);
    return f;
}

// Keeps the wait word of a lock clause and, when given, its number. The number token stays in the
// raw tokens whatever its value, so the text can be rebuilt even when Int1 could not be set from
// it.
TKx_DummyNode* TKxParserMssqlSql::lockWait(TSourceToken* keyword, TSourceToken* number) {
    TKx_DummyNode* w = clause();
    w->Str1 = keyword->GetAsText();
    w->GetRawTokens()->Add(keyword);
    if (number) {
        w->GetRawTokens()->Add(number);
        const std::string digits = ToUtf8(number->GetAsText());
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The number counts just when the whole text was read and fits: "10" gives 10, while
        // "10.5" stops early and a value above 2147483647 is out of range, and both give 0. A
        // reader cannot tell these from a written 0 by Int1 alone.
        w->Int1 = (ec == std::errc() && end == digits.data() + digits.size()) ? value : 0;
    }
    return w;
}

TKx_Node* TKxParserMssqlSql::forClause(TSourceToken* forToken, TSourceToken* browse,
                                       TSourceToken* xml, TKx_Node* mode) {
    // XML, JSON and the words of the modes and directives are names to the lexer and keywords
    // here: FOR XML PATH('r'), ROOT('rows'), ELEMENTS XSINIL, TYPE.
    markKeywords({browse, xml});
    auto* f = yaccmakenode<_TMssqlForClause>();
    f->_stFor = forToken;
    f->_stBrowse = browse;
    f->_stXml = xml;
    f->XmlClause = static_cast<_TMssqlForXmlClause*>(mode);
    return f;
}

// The mode words have one slot each, and the slot that is filled tells the mode. The brackets and
// the element name belong to forms such as RAW('row') and PATH('r').
TKx_Node* TKxParserMssqlSql::forXmlMode(TSourceToken* raw, TSourceToken* autoToken,
                                        TSourceToken* explicitToken, TSourceToken* path,
                                        TSourceToken* open, TSourceToken* name,
                                        TSourceToken* close, TKx_List* directives) {
    markKeywords({raw, autoToken, explicitToken, path});
    auto* x = yaccmakenode<_TMssqlForXmlClause>();
    x->Directives = directives;
    x->_stRaw = raw;
    x->_stAuto = autoToken;
    x->_stExplicit = explicitToken;
    x->_stPath = path;
    x->_stLeftParen = open;
    x->_stElementName = name;
    x->_stRightParen = close;
    return x;
}

TKx_Node* TKxParserMssqlSql::xmlDirective(TSourceToken* comma,
                                          std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* d = clause();
    d->SeparatorToken = comma;
    // Pointers to the four token fields let the loop fill them in order: BINARY BASE64 goes to
    // Token1 and Token2. A fifth word would still be marked as a keyword but not stored, so a
    // longer directive needs another slot.
    TSourceToken** slots[] = {&d->Token1, &d->Token2, &d->Token3, &d->Token4};
    size_t i = 0;
    for (TSourceToken* t : words) {
        markKeyword(t);  // ROOT, TYPE, BINARY BASE64...; the name in ROOT('r') is a literal
        if (i < std::size(slots)) *slots[i++] = t;
    }
    return d;
}

// Adds the WITH list to the query that follows it and returns the same node. The semicolon of
// ;WITH is kept in the second token slot although it is written first, so a writer of the text
// must put that slot before the first.
TKx_Node* TKxParserMssqlSql::ctePrefix(TKx_Node* query, TSourceToken* semicolon,
                                       TSourceToken* with, TKx_List* ctes) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    q->_stCteToken1 = with;
    q->_stCteToken2 = semicolon;
    q->CteList = ctes;
    return q;
}

TKx_Node* TKxParserMssqlSql::cteDefinition(TKx_Node* name, TSourceToken* open, TKx_List* columns,
                                           TSourceToken* close, TSourceToken* as,
                                           TKx_Node* query) {
    auto* c = yaccmakenode<TKx_Common_table_expression>();
    c->CteName = name;
    c->ColumnsLeftParen = open;
    c->ColumnNames = columns;
    c->ColumnsRightParen = close;
    c->AsKeyword = as;
    c->Query = query;
    return c;
}

// Carries the count of TOP, with its brackets if written, to topClause, which stores this holder
// as the expression of the clause. A reader therefore finds the count in Node1 of the holder.
TKx_DummyNode* TKxParserMssqlSql::topCount(int kind, TSourceToken* open, TKx_Node* count,
                                            TSourceToken* close) {
    TKx_DummyNode* holder = clause();
    holder->Int1 = kind;
    holder->Node1 = count;
    holder->Token1 = open;
    holder->Token2 = close;
    return holder;
}

TKx_Node* TKxParserMssqlSql::topClause(TSourceToken* top, TKx_DummyNode* count,
                                       TSourceToken* percent, TSourceToken* with,
                                       TSourceToken* ties) {
    auto* t = yaccmakenode<TKxTopClause>();
    t->TopToken = top;
    t->settopexpr(count);
    t->PercentToken = percent;
    t->WithToken = with;
    t->TiesToken = ties;
    return t;
}

// Assembles a SELECT from the holders of its clauses. The into, from, where and groupHaving
// holders are read without a test, so a rule must pass an empty holder for a clause that is not
// written; orderByNode may be null. The holder and its content are both stored, so an empty FROM
// still has a FromNode but a null FromList.
TKx_Node* TKxParserMssqlSql::queryBlock(TSourceToken* select, TKx_Node* distinctNode, TKx_Node* top,
                                        TKx_List* targets, TKx_DummyNode* into,
                                        TKx_DummyNode* from, TKx_DummyNode* where,
                                        TKx_DummyNode* groupHaving, TKx_DummyNode* orderByNode) {
    auto* q = yaccmakenode<TKx_SelectStmt>();
    q->_stSelect = select;
    q->DistinctClause = static_cast<TKx_SelectDistinct*>(distinctNode);
    q->TopClause = static_cast<TKxTopClause*>(top);
    q->SelectList = targets;
    q->IntoNode = into;
    q->IntoList = static_cast<TKx_List*>(into->Node5);
    q->FromNode = from;
    q->FromList = static_cast<TKx_List*>(from->Node5);
    q->WhereNode = where;
    q->WhereCondition = static_cast<TKxCustomExpression*>(where->Node1);
    if (auto* g = static_cast<TKx_DummyNode*>(groupHaving->Node1)) {
        q->GroupByNode = g;
        q->GroupByList = static_cast<TKx_List*>(g->Node5);
    }
    // groupHaving makes this holder even when no HAVING is written, so HavingNode can be set while
    // HavingCondition is null. Test the condition to learn whether the query has one.
    if (auto* h = static_cast<TKx_DummyNode*>(groupHaving->Node2)) {
        q->HavingNode = h;
        q->HavingCondition = static_cast<TKxCustomExpression*>(h->Node1);
    }
    if (orderByNode) {
        q->OrderByNode = orderByNode;
        q->OrderByList = static_cast<TKx_List*>(orderByNode->Node5);
        q->OrderByTrailer = orderByNode->Node1;
    }
    // wrapQuery inserts its brackets in front of this token by counting from the start of the
    // list.
    q->GetRawTokens()->Add(select);
    return q;
}

// Records brackets around a query. The raw tokens keep the opening brackets first, outermost in
// front, then the closing ones, innermost first, and SELECT after them.
TKx_Node* TKxParserMssqlSql::wrapQuery(TSourceToken* open, TKx_Node* query, TSourceToken* close) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    // Two tokens per counted pair gives the place just after the stored brackets. For the first
    // pair this is 0, and the list becomes "(", ")", SELECT. For a second pair it is 2, and the
    // new closing bracket goes behind the inner one. The closing bracket must go in before the
    // opening one, which would shift the position by one.
    q->GetRawTokens()->Insert(2 * (q->KeywordOffset1 + q->KeywordOffset2), close);
    q->GetRawTokens()->Insert(0, open);
    ++q->KeywordOffset1;
    return q;
}

// Gives an ORDER BY to a query that was finished without one, such as a bracketed query or a set
// operation. It fills the same three fields that queryBlock fills from the same holder, then moves
// the bracket count as forQuery does, since those brackets close before ORDER BY.
TKx_Node* TKxParserMssqlSql::orderQuery(TKx_Node* query, TKx_DummyNode* orderByNode) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    if (q->OrderByNode) throw EKxError("Multiple ORDER BY clauses not allowed");
    q->OrderByNode = orderByNode;
    q->OrderByList = static_cast<TKx_List*>(orderByNode->Node5);
    q->OrderByTrailer = orderByNode->Node1;
    q->KeywordOffset2 = q->KeywordOffset1;
    q->KeywordOffset1 = 0;
    return q;
}

// Adds an OPTION clause and refuses a second. `paren` says whether the bracket count must move
// because the clause stands outside the brackets; a caller that has already moved it passes false.
TKx_Node* TKxParserMssqlSql::optionQuery(TKx_Node* query, TKx_Node* option, bool paren) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    if (q->OptionClause) throw EKxError("Multiple OPTION clauses not allowed");
    q->OptionClause = static_cast<TKx_MssqlOptionClause*>(option);
    if (paren) {
        q->KeywordOffset2 = q->KeywordOffset1;
        q->KeywordOffset1 = 0;
    }
    return q;
}

TKx_Node* TKxParserMssqlSql::optionClause(TSourceToken* option, TSourceToken* open,
                                          TKx_List* hints, TSourceToken* close) {
    auto* o = yaccmakenode<TKx_MssqlOptionClause>();
    o->_stOption = option;
    o->_stLeftParen = open;
    o->_stRightParen = close;
    o->Hints = hints;
    return o;
}

TKx_DummyNode* TKxParserMssqlSql::hint(TSourceToken* first, TSourceToken* second,
                                       TSourceToken* third, int32_t kind) {
    TKx_DummyNode* h = clause();
    h->Token1 = first;
    h->Token2 = second;
    h->Token3 = third;
    h->Int1 = kind;
    return h;
}

TKx_Node* TKxParserMssqlSql::setOperation(TSelectSetType type, TSourceToken* op,
                                          TSourceToken* all, TKx_Node* left, TKx_Node* right) {
    // UNION ALL gets a type of its own. For the other operators ALL does not change the type, but
    // the word is still kept in _stSetQualifier.
    if (type == sltUnion && all) type = sltUnionAll;
    TKx_SelectStmt* q = yaccmakeSetOp(type, op, static_cast<TKx_SelectStmt*>(left),
                                      static_cast<TKx_SelectStmt*>(right));
    q->_stSetQualifier = all;
    return q;
}

TKx_Node* TKxParserMssqlSql::distinct(TDistinctType type, TSourceToken* keyword) {
    auto* d = yaccmakenode<TKx_SelectDistinct>();
    d->DistinctType = type;
    d->_stDistinct = keyword;
    return d;
}

// ORDER and BY are kept both in token slots and in the raw tokens. Node1 is not filled here; the
// queries read it as OrderByTrailer, so without a trailer set elsewhere that field gets the
// holder's default.
TKx_DummyNode* TKxParserMssqlSql::orderBy(TSourceToken* order, TSourceToken* by,
                                          TKx_List* items) {
    TKx_DummyNode* c = clause();
    c->Token1 = order;
    c->Token2 = by;
    c->GetRawTokens()->Add(order);
    c->GetRawTokens()->Add(by);
    c->Node5 = items;
    return c;
}

TKx_Node* TKxParserMssqlSql::sortItem(TKx_Node* expression, TSourceToken* direction,
                                      TKx_DummyNode* usingOperator, TKx_DummyNode* nulls) {
    auto* s = yaccmakenode<TKx_SortGroupBy>();
    s->SortExpr = expression;
    s->_stSortOrder = direction;
    // USING is a name to the lexer; the operator after it is kept and written with it.
    markKeyword(direction);
    if (usingOperator != nullptr) s->_stUsingOperator = usingOperator->Token1;
    s->NullsNode = nulls;
    // The kind is copied out of the holder so that it can be read without testing the node; an
    // item without a holder has kind 0.
    s->NullsKind = nulls != nullptr ? nulls->Int1 : 0;
    return s;
}

// With no NULLS word the holder carries the kind alone. When NULLS is given, the word after it
// must be given too, as both are marked and added together.
TKx_DummyNode* TKxParserMssqlSql::nullsOrder(int32_t kind, TSourceToken* nulls,
                                             TSourceToken* firstOrLast) {
    TKx_DummyNode* c = clause();
    c->Int1 = kind;
    if (nulls != nullptr) {
        markKeywords({nulls, firstOrLast});
        c->GetRawTokens()->Add(nulls);
        c->GetRawTokens()->Add(firstOrLast);
    }
    return c;
}

TKx_Node* TKxParserMssqlSql::tableRef(TKx_Node* source, TKx_Node* aliasClause) {
    auto* t = yaccmakenode<TKx_TableRef>();
    t->TableSource = source;
    t->HasHints = false;
    t->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    return t;
}

// Moves the hints from their holder into the table: the list from Node5, the brackets from Token2
// and Token3, WITH from Token1.
TKx_Node* TKxParserMssqlSql::hintedTable(TKx_Node* tableRef, TKx_DummyNode* holder) {
    auto* t = static_cast<TKx_TableRef*>(tableRef);
    t->TableHints = static_cast<TKx_List*>(holder->Node5);
    // HasHints tells whether WITH was written, not whether there are hints: t (NOLOCK) has a
    // filled TableHints list and HasHints false.
    t->HasHints = holder->Token1 != nullptr;
    t->GetRawTokens()->Add(holder->Token2);
    t->GetRawTokens()->Add(holder->Token3);
    // WITH is added after the brackets although it is written before them, so the brackets are at
    // the same places in both forms, and a reader must not take this list for source order.
    if (holder->Token1) t->GetRawTokens()->Add(holder->Token1);
    return t;
}

TKx_Node* TKxParserMssqlSql::tableHint(TSourceToken* name, TSourceToken* index,
                                       TSourceToken* open, TKx_List* indexList,
                                       TSourceToken* close, TSourceToken* equals,
                                       TSourceToken* value) {
    // WITH (nolock): the hint is a keyword, though the lexer reads it as a name.
    markKeyword(name);
    auto* h = yaccmakenode<_TMssqlTableHintItem>();
    h->_stHintName = name;
    h->_stIndex = index;
    h->_stLeftParen = open;
    h->IndexList = indexList;
    h->_stRightParen = close;
    h->_stEquals = equals;
    h->_stIndexValue = value;
    return h;
}

// The name must not be null, as its object type is set here, which marks the token as an alias.
// WithAs is set just when the word AS was written.
TKx_Node* TKxParserMssqlSql::alias(TSourceToken* as, TSourceToken* name) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameToken = name;
    name->DBObjType = ttObjAlias;
    if (as) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

TKx_DummyNode* TKxParserMssqlSql::joinKind(TJoinType type, TSourceToken* word,
                                           TSourceToken* outer) {
    TKx_DummyNode* c = clause();
    c->Int1 = static_cast<int32_t>(type);
    c->Token1 = word;
    c->Token2 = outer;
    return c;
}

TKx_Node* TKxParserMssqlSql::joinExpr(TKx_DummyNode* kind, TSourceToken* hint,
                                      TSourceToken* join, TKx_Node* left, TKx_Node* right,
                                      TKx_Node* condition) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    // A plain JOIN has no kind holder and counts as an inner join. Otherwise the type travels as a
    // number in Int1 of the holder made by joinKind, which also stays attached for its words.
    j->JoinType = kind ? static_cast<TJoinType>(kind->Int1) : JOIN_INNER;
    j->LeftArg = left;
    j->RightArg = right;
    j->JoinQual = condition;
    j->JoinKeywords = kind;
    j->JoinHintToken = hint;
    j->GetRawTokens()->Add(join);
    return j;
}

// For joins named by two words and written without a condition, such as CROSS JOIN and CROSS
// APPLY. Both words are raw tokens, and JoinQual is left unset.
TKx_Node* TKxParserMssqlSql::wordJoin(TJoinType type, TSourceToken* first, TSourceToken* second,
                                      TKx_Node* left, TKx_Node* right) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = type;
    j->LeftArg = left;
    j->RightArg = right;
    j->GetRawTokens()->Add(first);
    j->GetRawTokens()->Add(second);
    return j;
}

// A bracketed join is a join node with a type of its own: the inner join is its left side, and the
// right side and the condition are left unset. Walkers must not expect a right side here.
TKx_Node* TKxParserMssqlSql::nestedJoin(TSourceToken* open, TKx_Node* join, TSourceToken* close,
                                        TKx_Node* aliasClause) {
    auto* j = yaccmakenode<TKx_JoinExpr>();
    j->JoinType = JOIN_NESTED;
    j->LeftArg = join;
    j->JoinAlias = aliasClause;
    j->GetRawTokens()->Add(open);
    j->GetRawTokens()->Add(close);
    return j;
}

// A single table keeps its brackets itself. A join, or a table that already has a pair, gets a
// nested join around it, because a table has room for one pair: for ((t)) the inner brackets go
// into the table and the outer ones into the nested join.
TKx_Node* TKxParserMssqlSql::parenTable(TSourceToken* open, TKx_Node* table,
                                        TSourceToken* close) {
    auto* t = dynamic_cast<TKx_TableRef*>(table);
    if (t == nullptr || t->ColumnListLeftParen != nullptr)
        return nestedJoin(open, table, close, nullptr);
    t->ColumnListLeftParen = open;
    t->ColumnListRightParen = close;
    return t;
}

// Kind 2 marks a condition after ON, and kind 1, in joinUsing, a list of columns. The kind tells a
// reader which of the two fields has been filled.
TKx_Node* TKxParserMssqlSql::joinOn(TSourceToken* on, TKx_Node* condition) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 2;
    qual->OnCondition = static_cast<TKxCustomExpression*>(condition);
    qual->GetRawTokens()->Add(on);
    return qual;
}

TKx_Node* TKxParserMssqlSql::joinUsing(TSourceToken* usingToken, TSourceToken* open,
                                       TKx_List* names, TSourceToken* close) {
    auto* qual = yaccmakenode<TKx_JoinQual>();
    qual->QualKind = 1;
    qual->UsingColumns = names;
    qual->GetRawTokens()->Add(usingToken);
    qual->GetRawTokens()->Add(open);
    qual->GetRawTokens()->Add(close);
    return qual;
}

// Packs GROUP BY and HAVING into one holder, Node1 and Node2, so that queryBlock takes them as one
// argument. The HAVING holder is made even when the clause is not written; it then has no raw
// tokens and a null condition.
TKx_DummyNode* TKxParserMssqlSql::groupHaving(TKx_DummyNode* groupBy, TSourceToken* having,
                                              TKx_Node* condition) {
    TKx_DummyNode* havingNode = clause();
    if (having) havingNode->GetRawTokens()->Add(having);
    havingNode->Node1 = condition;
    TKx_DummyNode* pair = clause();
    pair->Node1 = groupBy;
    pair->Node2 = havingNode;
    return pair;
}

// The words that vary have their own slots: ALL in Token3, WITH in Token4, CUBE or ROLLUP in
// Token5. GROUP and BY are in the raw tokens alone.
TKx_DummyNode* TKxParserMssqlSql::groupBy(TSourceToken* group, TSourceToken* by,
                                          TSourceToken* all, TKx_List* items, TSourceToken* with,
                                          TSourceToken* cubeOrRollup) {
    TKx_DummyNode* c = clause();
    c->GetRawTokens()->Add(group);
    c->GetRawTokens()->Add(by);
    c->Node5 = items;
    c->Token3 = all;
    c->Token4 = with;
    c->Token5 = cubeOrRollup;
    return c;
}

// Covers a stretch of source by its two ends without listing the tokens between them; they must be
// reached through the token list.
TKx_Node* TKxParserMssqlSql::tokenStretch(TSourceToken* first, TSourceToken* last) {
    auto* n = yaccmakenode<TKxSimpleNode>();
    n->setStartToken(first);
    n->setEndToken(last);
    return n;
}

TKx_Node* TKxParserMssqlSql::resTarget(TKx_Node* value, TKx_Node* aliasClause) {
    auto* r = yaccmakenode<TKx_ResTarget>();
    r->Expression = static_cast<TKxCustomExpression*>(value);
    r->AliasClause = static_cast<TKx_AliasClause*>(aliasClause);
    r->HasAlias = aliasClause != nullptr;
    return r;
}

TKx_Node* TKxParserMssqlSql::dottedAlias(TSourceToken* as, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_AliasClause>();
    a->AliasNameParts = parts;
    if (as) {
        a->AsToken = as;
        a->WithAs = true;
    }
    return a;
}

void TKxParserMssqlSql::markXmlMethod(TSourceToken* token) { token->TokenFlags |= 1; }

// Adds COMPUTE and the optional FOR and OPTION clauses after it to a finished query. COMPUTE is
// checked first, so a second one is refused before the query is changed.
TKx_Node* TKxParserMssqlSql::computeQuery(TKx_Node* query, TKx_Node* computeNode,
                                          TKx_Node* forNode, TKx_Node* option) {
    auto* q = static_cast<TKx_SelectStmt*>(query);
    if (q->ComputeClause) throw EKxError("Multiple COMPUTE clauses not allowed");
    if (forNode) {
        forQuery(q, forNode, nullptr);
    } else {
        // The bracket counts must move exactly once. forQuery moves them when there is a FOR
        // clause, so this branch does it just when there is none, and optionQuery is told not to.
        // With one pair, the first move gives 0 and 1; a second would overwrite the 1 with 0 and
        // the pair would no longer be counted.
        q->KeywordOffset2 = q->KeywordOffset1;
        q->KeywordOffset1 = 0;
    }
    q->ComputeClause = computeNode;
    if (option) optionQuery(q, option, false);
    return q;
}

TKx_Node* TKxParserMssqlSql::computeClause(TKx_List* computes) {
    auto* c = yaccmakenode<TKx_MssqlComputeClause>();
    c->Computes = computes;
    return c;
}

TKx_Node* TKxParserMssqlSql::compute(TSourceToken* computeToken, TKx_List* aggregates,
                                     TSourceToken* by, TKx_List* byList) {
    auto* c = yaccmakenode<TKx_MssqlCompute>();
    c->Aggregates = aggregates;
    c->ByItems = byList;
    c->GetRawTokens()->Add(computeToken);
    if (by) c->GetRawTokens()->Add(by);
    return c;
}

TKx_DummyNode* TKxParserMssqlSql::computeAggregate(TSourceToken* function, TSourceToken* open,
                                                   TKx_Node* value, TSourceToken* close) {
    // COMPUTE SUM(x): the aggregate's name is a keyword of the clause.
    markKeyword(function);
    TKx_DummyNode* a = clause();
    a->Token1 = function;
    a->Node1 = value;
    a->GetRawTokens()->Add(open);
    a->GetRawTokens()->Add(close);
    return a;
}

TKx_Node* TKxParserMssqlSql::groupByItem(TKx_Node* expression) {
    auto* item = yaccmakenode<TKxGroupByItem>();
    item->Expression = expression;
    return item;
}

// Used for forms such as ROLLUP (a, b) and GROUPING SETS (...), where a second operator word may
// follow the first. The list of elements itself serves as the inner node of a bracket expression,
// so the left operand is a bracket around a list and not a single expression.
TKx_Node* TKxParserMssqlSql::groupingExpr(TKxOpType kind, TSourceToken* op, TSourceToken* second,
                                          TSourceToken* open, TKx_List* elements,
                                          TSourceToken* close) {
    TKxCustomExpression* e = yaccmakeA_Expr(kind, op, parenthesis(open, elements, close), nullptr);
    e->SetOperatorToken2(second);
    return e;
}

namespace {

/// Words that stand alone as a table hint in the bare ( ... ) form.
bool isTableHintWord(const WideString& word) {
    static const char16_t* const kHints[] = {
        u"FASTFIRSTROW", u"FORCESCAN", u"FORCESEEK", u"HOLDLOCK", u"IGNORE_CONSTRAINTS",
        u"IGNORE_TRIGGERS", u"KEEPDEFAULTS", u"KEEPIDENTITY", u"NOEXPAND", u"NOLOCK", u"NOWAIT",
        u"PAGLOCK", u"READCOMMITTED", u"READCOMMITTEDLOCK", u"READPAST", u"READUNCOMMITTED",
        u"REPEATABLEREAD", u"ROWLOCK", u"SERIALIZABLE", u"SNAPSHOT", u"TABLOCK", u"TABLOCKX",
        u"UPDLOCK", u"XLOCK"};
    // The table is in upper case and the comparison is exact, so the word is raised first: nolock
    // matches, while a quoted [nolock] keeps its brackets in the text and does not.
    const WideString upper = WideUpperCase(word);
    for (const char16_t* hint : kHints)
        if (upper == hint) return true;
    return false;
}

/// The one token of an expression that is a bare one-word name; nullptr otherwise.
TSourceToken* oneWordName(TKx_Node* node) {
    auto* e = dynamic_cast<TKxCustomExpression*>(node);
    if (e == nullptr || e->ExprType != Expr_Attr) return nullptr;
    TSourceToken* first = node->GetStartToken();
    // One token means that the first and last token are the same: NOLOCK passes, while dbo.NOLOCK
    // starts and ends at different tokens. Constants and calls have been refused above by their
    // expression type.
    return first != nullptr && first == node->GetEndToken() ? first : nullptr;
}

}  // namespace

// Decides what a bracket after a table name means. t (NOLOCK, INDEX(1)) is a table with hints;
// f(a, 1) is a function call. The items count as hints only if each one is an INDEX item or a
// known hint word and no alias follows the bracket. One ordinary argument, as in f(nolock, a),
// makes the whole list arguments.
TKx_Node* TKxParserMssqlSql::tableArgs(TKx_Node* name, TSourceToken* open, TKx_List* items,
                                       TSourceToken* close, TKx_Node* aliasClause) {
    bool hints = aliasClause == nullptr;
    bool anyIndex = false;
    for (int i = 0; i < items->Count(); ++i) {
        TKx_Node* item = asNode(items->GetItems(i));
        if (dynamic_cast<_TMssqlTableHintItem*>(item) != nullptr) {
            anyIndex = true;
            continue;
        }
        TSourceToken* word = oneWordName(item);
        if (word == nullptr || !isTableHintWord(word->AsText)) hints = false;
    }
    // An INDEX item is a hint node and cannot stand as an argument, so a mixture of it with
    // ordinary arguments, or an alias after the bracket, is refused instead of being passed on to
    // the call.
    if (!hints && anyIndex) throw EKxError("INDEX hint in the arguments of a function");
    if (!hints) return tableRef(call(name, open, nullptr, items, close, nullptr), aliasClause);
    TKx_List* list = nullptr;
    for (int i = 0; i < items->Count(); ++i) {
        TKx_Node* item = asNode(items->GetItems(i));
        TKx_Node* h = item;
        if (dynamic_cast<_TMssqlTableHintItem*>(item) == nullptr) {
            h = tableHint(oneWordName(item), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            // The new hint node replaces the name expression in the list, so the comma stored on
            // the old item has to be carried over or it would be lost from the rebuilt text.
            h->SeparatorToken = item->SeparatorToken;
        }
        list = list ? yacclappend(list, h, false) : yaccmakeList1(h, false);
    }
    // The holder has the slots that hintedTable reads. Token1 is left unset because no WITH is
    // written in this form, so HasHints stays false on the table.
    TKx_DummyNode* holder = clause();
    holder->Token2 = open;
    holder->Token3 = close;
    holder->Node5 = list;
    return hintedTable(tableRef(name, nullptr), holder);
}

TKx_Node* TKxParserMssqlSql::sampledTable(TKx_Node* tableRefNode, TKx_Node* sample) {
    auto* t = static_cast<TKx_TableRef*>(tableRefNode);
    t->TableSample = static_cast<TKx_TableSample*>(sample);
    return t;
}

TKx_Node* TKxParserMssqlSql::tableSample(TSourceToken* keyword, TSourceToken* system,
                                         TSourceToken* open, TSourceToken* number,
                                         TSourceToken* unit, TSourceToken* close,
                                         TKx_DummyNode* repeatable) {
    auto* s = yaccmakenode<TKx_TableSample>();
    s->SetDBVendor(DbVMssql);
    s->SampleKeyword = keyword;
    s->SystemKeyword = system;
    s->LeftParen = open;
    s->SampleNumber = number;
    s->SampleUnit = unit;
    s->RightParen = close;
    // The optional REPEATABLE (seed) part arrives in one holder with its four tokens in source
    // order; without it the four fields keep their initial values.
    if (repeatable) {
        s->RepeatableKeyword = repeatable->Token1;
        s->RepeatLeftParen = repeatable->Token2;
        s->RepeatSeed = repeatable->Token3;
        s->RepeatRightParen = repeatable->Token4;
    }
    return s;
}

TKx_Node* TKxParserMssqlSql::valuesTable(TSourceToken* open, TSourceToken* values,
                                         TKx_List* rows, TSourceToken* close) {
    auto* v = yaccmakenode<TKx_TableValueConstructor>();
    v->LeftParen = open;
    v->ValuesKeyword = values;
    v->Rows = rows;
    v->RightParen = close;
    return v;
}

TKx_Node* TKxParserMssqlSql::valuesRow(TSourceToken* open, TKx_List* items, TSourceToken* close) {
    auto* r = yaccmakenode<TKx_RowValueExpressionListNode>();
    r->LeftParen = open;
    r->Items = items;
    r->RightParen = close;
    return r;
}

TKx_Node* TKxParserMssqlSql::fulltextTable(TSourceToken* keyword, TSourceToken* open,
                                           TKx_Node* table, TSourceToken* tableComma,
                                           TKx_Node* column, TSourceToken* columnComma,
                                           TKx_Node* condition, TKx_DummyNode* tail,
                                           TSourceToken* close) {
    auto* f = yaccmakenode<TKx_MsSQLContainFreeTableRef>();
    f->FunctionKeyword = keyword;
    f->LeftParen = open;
    f->TableName = static_cast<TKx_Attr*>(table);
    f->TableComma = tableComma;
    f->ColumnArg = static_cast<TKxCustomExpression*>(column);
    f->ColumnComma = columnComma;
    f->SearchCondition = condition;
    // The slots of the tail are not in source order: Token1 is the comma before the language term,
    // Token3 the comma before the row limit, and Token2 the limit itself. The rule that fills the
    // holder has to match this.
    if (tail) {
        f->LanguageComma = tail->Token1;
        f->LanguagePart = static_cast<TKx_DummyNode*>(tail->Node1);
        f->TopNComma = tail->Token3;
        f->TopN = tail->Token2;
    }
    f->RightParen = close;
    return f;
}

TKx_Node* TKxParserMssqlSql::openXml(TSourceToken* keyword, TSourceToken* open,
                                     TSourceToken* handle, TSourceToken* comma,
                                     TSourceToken* pattern, TKx_DummyNode* flags,
                                     TSourceToken* close, TKx_DummyNode* with) {
    auto* x = yaccmakenode<TMssqlOpenXml>();
    x->OpenXmlToken = keyword;
    x->LeftParen = open;
    x->DocumentHandle = handle;
    x->FirstComma = comma;
    x->RowPattern = pattern;
    // The flags holder brings its comma with the value, so OPENXML(@h, '/r') without flags leaves
    // both fields unset.
    if (flags) {
        x->SecondComma = flags->Token1;
        x->Flags = flags->Token2;
    }
    x->RightParen = close;
    // WITH has two forms that share one holder: a column list, WITH (a int), comes in Node5, and a
    // table name, WITH t, in Node1. Both fields are copied, and the one that is filled tells the
    // form.
    if (with) {
        x->WithToken = with->Token1;
        x->WithLeftParen = with->Token2;
        x->WithRightParen = with->Token3;
        x->SchemaDeclaration = static_cast<TKx_List*>(with->Node5);
        x->TableName = with->Node1;
    }
    return x;
}

TKx_Node* TKxParserMssqlSql::schemaColumn(TSourceToken* name, TKx_TypeName* type,
                                          TSourceToken* pattern) {
    auto* c = yaccmakenode<_TMssqlSchemaDeclarationItem>();
    c->ColumnName = name;
    c->DataType = type;
    c->ColumnPattern = pattern;
    return c;
}

TKx_Node* TKxParserMssqlSql::changeTable(TSourceToken* keyword, TSourceToken* open,
                                         TSourceToken* changes, TKx_Node* table,
                                         TSourceToken* comma, TKx_Node* version,
                                         TSourceToken* close) {
    markKeywords({keyword, changes});
    auto* c = yaccmakenode<TMssqlChangeTable>();
    c->ChangeTableToken = keyword;
    c->OpenParenToken = open;
    c->ChangesToken = changes;
    c->ChangeTableName = table;
    c->CommaToken = comma;
    c->VersionValue = version;
    c->CloseParenToken = close;
    return c;
}

// Builds CHANGETABLE(VERSION t, (k), (1)). The tokens come as one list that must have ten entries
// in source order: the keyword, its bracket, VERSION, a comma, the two brackets of the keys, a
// comma, the two brackets of the values, and the last bracket.
TKx_Node* TKxParserMssqlSql::changeTableVersion(std::initializer_list<TSourceToken*> tokens,
                                                TKx_Node* table, TKx_List* columns,
                                                TKx_List* values) {
    // The entries are read by position with no check on the size, so a shorter list would be read
    // past its end. Change the calls in the grammar together with these numbers.
    TSourceToken* const* t = tokens.begin();
    markKeywords({t[0], t[2]});  // CHANGETABLE, VERSION
    auto* c = yaccmakenode<TMssqlChangeTable>();
    c->ChangeTableToken = t[0];
    c->OpenParenToken = t[1];
    c->ChangesToken = t[2];
    c->CommaToken = t[3];
    c->KeysOpenParen = t[4];
    c->KeysCloseParen = t[5];
    c->SecondCommaToken = t[6];
    c->ValuesOpenParen = t[7];
    c->ValuesCloseParen = t[8];
    c->CloseParenToken = t[9];
    c->ChangeTableName = table;
    c->KeyColumns = columns;
    c->KeyValues = values;
    return c;
}

// The form with a separate data source, user and password, written 'server';'user';'password'.
// Both semicolons must be present, because their token type is changed below. Either an object
// name or a query string ends the argument list.
TKx_Node* TKxParserMssqlSql::openRowSetConnection(
    TSourceToken* keyword, TSourceToken* open, TSourceToken* provider, TSourceToken* providerComma,
    TSourceToken* source, TSourceToken* semicolon1, TSourceToken* user, TSourceToken* semicolon2,
    TSourceToken* password, TSourceToken* comma, TKx_Node* object, TSourceToken* query,
    TSourceToken* close) {
    auto* r = yaccmakenode<TMssqlOpenRowSet>();
    r->OpenRowSetToken = keyword;
    r->LeftParen = open;
    r->ProviderName = provider;
    r->ProviderComma = providerComma;
    r->DataSource = source;
    r->FirstSemicolon = semicolon1;
    r->UserId = user;
    r->SecondSemicolon = semicolon2;
    r->Password = password;
    r->ConnectionComma = comma;
    r->ObjectName = object;
    r->Query = query;
    r->RightParen = close;
    // Neither ';' ends the statement: both separate the connection's parts.
    semicolon1->TokenType = ttSemicolon2;
    semicolon2->TokenType = ttSemicolon2;
    return r;
}

// The form with the connection given as one provider string. It uses the same node as the other
// two forms, and the semicolon fields stay unset, so a reader can tell the forms apart by which
// fields are filled.
TKx_Node* TKxParserMssqlSql::openRowSetProvider(TSourceToken* keyword, TSourceToken* open,
                                                TSourceToken* provider,
                                                TSourceToken* providerComma,
                                                TSourceToken* providerString,
                                                TSourceToken* comma, TKx_Node* object,
                                                TSourceToken* query, TSourceToken* close) {
    auto* r = yaccmakenode<TMssqlOpenRowSet>();
    r->OpenRowSetToken = keyword;
    r->LeftParen = open;
    r->ProviderName = provider;
    r->ProviderComma = providerComma;
    r->ProviderString = providerString;
    r->ProviderStringComma = comma;
    r->ObjectName = object;
    r->Query = query;
    r->RightParen = close;
    return r;
}

// The form that reads from a file. A format file with its options, and a SINGLE_ word that returns
// the file as one value, have separate slots and are stored as given.
TKx_Node* TKxParserMssqlSql::openRowSetBulk(TSourceToken* keyword, TSourceToken* open,
                                            TSourceToken* bulk, TSourceToken* dataFile,
                                            TSourceToken* comma, TSourceToken* formatFile,
                                            TSourceToken* equals, TSourceToken* formatFileName,
                                            TKx_List* options, TSourceToken* singleKind,
                                            TSourceToken* close) {
    auto* r = yaccmakenode<TMssqlOpenRowSet>();
    r->OpenRowSetToken = keyword;
    r->LeftParen = open;
    r->BulkToken = bulk;
    r->DataFile = dataFile;
    r->BulkComma = comma;
    r->FormatFileToken = formatFile;
    r->EqualsToken = equals;
    r->FormatFile = formatFileName;
    r->BulkOptions = options;
    r->SingleKind = singleKind;
    r->RightParen = close;
    return r;
}

// Serves both directions. T-SQL names an aggregate call at the start of PIVOT and a plain column
// at the start of UNPIVOT, and each has its own field. The inner brackets around the IN list are
// kept apart from those around the whole clause.
TKx_Node* TKxParserMssqlSql::pivotClause(TSourceToken* open, TKx_Node* aggregate,
                                         TKx_Node* valueColumn, TSourceToken* forToken,
                                         TKx_Node* pivotColumn, TSourceToken* in,
                                         TSourceToken* valuesOpen, TKx_List* values,
                                         TSourceToken* valuesClose, TSourceToken* close) {
    auto* c = yaccmakenode<TKx_MssqlPivotClause>();
    c->LeftParen = open;
    c->AggregateCall = static_cast<TKx_FuncCall*>(aggregate);
    c->ValueColumn = valueColumn;
    c->ForKeyword = forToken;
    c->PivotColumn = static_cast<TKx_Attr*>(pivotColumn);
    c->InKeyword = in;
    c->ValuesLeftParen = valuesOpen;
    c->PivotValues = values;
    c->ValuesRightParen = valuesClose;
    c->RightParen = close;
    return c;
}

// Attaches the pivot to the table itself and returns that same table. The alias belongs to the
// pivot's result and is stored in the pivot node, so the alias of the source table is kept. A
// join, a second pivot or a table in brackets raises an error before anything is changed.
TKx_Node* TKxParserMssqlSql::pivotTable(TKx_Node* tableRefNode, TSourceToken* keyword,
                                        TKx_Node* clauseNode, TKx_Node* aliasClause) {
    auto* t = dynamic_cast<TKx_TableRef*>(tableRefNode);
    if (t == nullptr) throw EKxError("PIVOT and UNPIVOT need a table, not a join");
    if (t->PivotClause) throw EKxError("Multiple PIVOT clauses not allowed");
    // (t) PIVOT ...: the pivot would stand outside the table's parentheses.
    if (t->ColumnListLeftParen) throw EKxError("PIVOT and UNPIVOT need a table without parentheses");
    auto* p = yaccmakenode<TKx_MssqlPivotTable>();
    p->PivotKeyword = keyword;
    p->Clause = static_cast<TKx_MssqlPivotClause*>(clauseNode);
    p->Alias = static_cast<TKx_AliasClause*>(aliasClause);
    t->PivotClause = p;
    return t;
}

// Extends an alias that already exists, as in t AS x (a, b): the name has been read by then, and
// the brackets and column list are added to the same node.
TKx_Node* TKxParserMssqlSql::columnAlias(TKx_Node* aliasClause, TSourceToken* open,
                                         TKx_List* columns, TSourceToken* close) {
    auto* a = static_cast<TKx_AliasClause*>(aliasClause);
    a->AliasLeftParen = open;
    a->ColumnAliases = columns;
    a->AliasRightParen = close;
    return a;
}

}  // namespace zant::mssql
