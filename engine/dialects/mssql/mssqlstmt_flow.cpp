// The control-of-flow statements: USE, GO, BEGIN ... END, IF ... ELSE (and WHILE), TRY ...
// CATCH, RETURN and PRINT: binding, text, walk and layout.
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"

namespace zant {

namespace {

using mssqlstmt::rawTokenOf;
using mssqlstmt::textOf;
using mssqlstmt::visitToken;

/// Marks a terminator as written and walked by its own statement.
void markWalked(TSourceToken* t) {
    // Only the lowest flag bit is set, so the token's other flags survive and a second call
    // changes nothing. BuildSql and Iterate of a block or TRY ... CATCH both end up here, in
    // whichever order they run.
    if (t != nullptr) t->TokenFlags |= 1;
}

/// The statement of a branch wrapper; nullptr when none.
TCustomSqlStatement* branchStatement(TKx_Node* wrapper) { return NestedStatementOf(wrapper); }

// A null statement gives false, because dynamic_cast of a null pointer is null. Callers can
// therefore pass a branch that has no statement.
bool isBlock(TCustomSqlStatement* s) { return dynamic_cast<TMssqlBlock*>(s) != nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// USE

TMssqlUse::TMssqlUse(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlUse;
}

// Drops the token taken from the parse node, so that a cleared statement does not keep pointing
// into an earlier tree.
void TMssqlUse::clear() {
    TMssqlStatement::clear();
    DatabaseToken = nullptr;
}

// Root must already be a _TMssqlUse, since the cast is unchecked. The database name is reported
// through the event with the location elmssqluse; without a name token nothing is reported and the
// statement is just its keyword.
int TMssqlUse::Bind() {
    DatabaseToken = static_cast<_TMssqlUse*>(Root)->DatabaseToken;
    if (DatabaseToken != nullptr) DoOnDatabaseTokenEvent(this, DatabaseToken, elmssqluse);
    return 0;
}

// The name is written with the text of its token, so quoting or brackets around it stay as they
// are in the token. The terminator is not written here.
void TMssqlUse::BuildSql() {
    WideString text = textOf(rawTokenOf(Root, 0));
    if (DatabaseToken != nullptr) text += DmChars + DatabaseToken->AsText;
    SqlText = text;
}

// Visits the same two tokens that BuildSql writes, in the same order, between PreExecute and
// PostExecute. Keep the two methods in step when a token is added.
void TMssqlUse::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        visitToken(DatabaseToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// GO

TMssqlGo::TMssqlGo(TDbVendor vendor) : TMssqlStatement(vendor) { SqlStatementType = sstMssqlGo; }

// Keeps the count twice: RepeatCount is the value from the parse node and CountToken the word it
// was written with. Both are assigned on each bind, so a GO without a count overwrites whatever an
// earlier bind left.
int TMssqlGo::Bind() {
    auto* raw = static_cast<_TMssqlGo*>(Root);
    RepeatCount = raw->RepeatCount;
    CountToken = raw->CountToken;
    return 0;
}

// The count comes from CountToken and not from RepeatCount. A changed RepeatCount alone does not
// alter the text, and a bare GO gets no number.
void TMssqlGo::BuildSql() {
    WideString text = textOf(rawTokenOf(Root, 0));
    if (CountToken != nullptr) text += DmChars + CountToken->AsText;
    SqlText = text;
}

void TMssqlGo::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        visitToken(CountToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// BEGIN ... END

TMssqlBlock::TMssqlBlock(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlBlock;
}

// Null when Root is null or a node of another type. BuildSql, Iterate and the line break step
// return early on that, while Bind relies on the right node being there.
_TMssqlBlock* TMssqlBlock::raw() const { return dynamic_cast<_TMssqlBlock*>(Root); }

void TMssqlBlock::clear() {
    TMssqlStatement::clear();
    Statements.clear();
}

// Builds the nested statements that the other methods work on: bindBody turns the raw Items into
// Statements, so text, walk and layout need Bind to have run first. TerminatorToken is replaced
// only when the node has a semicolon of its own; otherwise the value already there stays.
int TMssqlBlock::Bind() {
    MarkMssqlKeywords({raw()->BeginToken, raw()->EndToken});
    bindBody(raw()->Items, Statements, true);
    if (Root->SemicolonToken != nullptr) TerminatorToken = Root->SemicolonToken;
    return 0;
}

// The words begin and end are fixed lower-case literals, not the text of their tokens; the tokens
// decide only whether a semicolon follows. A block with a terminator becomes "begin", the body,
// then "end;" on three or more lines. With no raw node SqlText is left as it was.
void TMssqlBlock::BuildSql() {
    _TMssqlBlock* r = raw();
    if (r == nullptr) return;
    WideString text = r->BeginSemicolon != nullptr ? u"begin;" : u"begin";
    text += return_code;
    text += blockBodyText(Statements);
    text += return_code;
    text += u"end";
    // The block writes its own terminator and flags it, so that an enclosing statement can tell
    // from the token that it has been dealt with.
    if (TerminatorToken != nullptr) {
        text += TerminatorToken->AsText;
        markWalked(TerminatorToken);
    }
    SqlText = text;
}

// Walks the parts in source order, with the optional semicolon after BEGIN before the body. The
// block's terminator is visited here as well, which is why TMssqlIfElse::Iterate leaves out the
// terminator of a block branch.
void TMssqlBlock::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlBlock* r = raw();
    if (r == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(r->BeginToken, visitor);
        visitToken(r->BeginSemicolon, visitor);
        iterateBody(Statements, visitor);
        visitToken(r->EndToken, visitor);
        if (TerminatorToken != nullptr) {
            TerminatorToken->Iterate(visitor);
            markWalked(TerminatorToken);
        }
        visitor->PostExecute(this);
    });
}

void TMssqlBlock::p3_linebreak() {
    _TMssqlBlock* r = raw();
    if (r == nullptr) return;
    // A branch of IF keeps BEGIN on the condition's line when BEGIN does not open a line:
    //   IF @a > 0 BEGIN
    if (r->BeginToken != nullptr) {
        // The location elifstmt comes from TMssqlIfElse::p3_subnode, which passes it to ppv3 for
        // its branches. Only a block in a branch with leftBEOnNewline switched off gets 0; a block
        // elsewhere gets 1 whatever the option says.
        const bool inBranch = p3_ownerlocations.contains(elifstmt);
        r->BeginToken->setpp_linebreakbefore(
            inBranch && !gFmtOpt->BEStyle_Block_leftBEOnNewline ? 0 : 1);
    }
    // The break goes after the last token of the opening: the semicolon in "BEGIN;", otherwise
    // BEGIN itself. Putting it after BEGIN in the first case would push the semicolon onto the
    // next line.
    if (TSourceToken* last = r->BeginSemicolon != nullptr ? r->BeginSemicolon : r->BeginToken)
        last->setpp_linebreakafter(1);
    bodyLineBreaks(Statements);
    if (r->EndToken != nullptr) r->EndToken->setpp_linebreakbefore(1);
}

// Each nested statement starts a new line, indented by BEStyle_BlockIndentSize. The closing indent
// is 0 here, unlike the one an IF gives to its first branch.
void TMssqlBlock::p3_subnode() {
    for (TCustomSqlStatement* s : Statements)
        s->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// IF ... ELSE, WHILE

TMssqlIfElse::TMssqlIfElse(TDbVendor vendor) : TMssqlStatement(vendor) {
    // WHILE is bound by this class too and keeps the same statement type. IsWhile, set in Bind, is
    // what tells the two apart.
    SqlStatementType = sstMssqlIf;
}

// Bind assigns Condition and ElseStmt only when the parse node has them, so without this reset a
// second bind could keep pointers from the first one.
void TMssqlIfElse::clear() {
    TMssqlStatement::clear();
    Condition = nullptr;
    ThenStmt = nullptr;
    ElseStmt = nullptr;
    HasElse = false;
}

// Chooses the condition first, then builds the branch statements with this one as their owner.
// ThenStmt and ElseStmt stay the parse node wrappers; the statement inside is fetched through
// branchStatement when text, walk or layout needs it.
int TMssqlIfElse::Bind() {
    auto* raw = static_cast<_TMssqlIfElse*>(Root);
    if (raw->Condition != nullptr) {
        Condition = raw->Condition;
        if (auto* e = dynamic_cast<TKxCustomExpression*>(Condition))
            e->doParse(this, elifcondition, true, nullptr);
    }
    // A function condition takes the place of a plain one when both are present. After parsing,
    // its expression tree is also searched for calls, so that processFuncExpr can bind the column
    // named in UPDATE(column).
    if (raw->FuncCondition != nullptr) {
        Condition = raw->FuncCondition;
        if (auto* e = dynamic_cast<TKxCustomExpression*>(Condition)) {
            e->doParse(this, elifcondition, true, nullptr);
            e->PreOrderTraverse([this](TKx_Node* node, bool) { return processFuncExpr(node); });
        }
    }
    ThenStmt = raw->ThenStmt;
    if (auto* w = dynamic_cast<_TMssqlStmt*>(ThenStmt)) MakeNestedStatement(w, this);
    if (raw->ElseStmt != nullptr) {
        ElseStmt = raw->ElseStmt;
        if (auto* w = dynamic_cast<_TMssqlStmt*>(ElseStmt)) MakeNestedStatement(w, this);
    }
    HasElse = raw->HasElse;
    IsWhile = raw->IsWhile;
    if (Root->SemicolonToken != nullptr) TerminatorToken = Root->SemicolonToken;
    return 0;
}

// IF UPDATE(column) inside a trigger: the column is one of the trigger table's.
bool TMssqlIfElse::processFuncExpr(TKx_Node* node) {
    auto* e = dynamic_cast<TKxCustomExpression*>(node);
    if (e == nullptr || e->ExprType != Expr_FuncCall) return true;
    TMssqlCreateTrigger* trigger = nullptr;
    // Climbs from the direct owner outwards and stops at the nearest trigger. An IF inside a BEGIN
    // ... END of a trigger is thus handled like one placed directly in its body.
    for (TCustomSqlStatement* s = OwnerStmt; s != nullptr && trigger == nullptr; s = s->OwnerStmt)
        trigger = dynamic_cast<TMssqlCreateTrigger*>(s);
    if (trigger == nullptr) return true;
    auto* call = dynamic_cast<TKx_FuncCall*>(e->lexpr);
    if (call == nullptr || call->Args == nullptr || call->Args->Count() == 0) return true;
    TKx_Node* arg = dynamic_cast<TKx_Node*>(call->Args->GetItems(0));
    auto* name = dynamic_cast<TKx_Attr*>(arg);
    // The first argument may be the name itself or an expression that holds the name in lexpr.
    // Both forms are accepted; anything else, such as a nested call, ends the binding here.
    if (name == nullptr)
        if (auto* argExpr = dynamic_cast<TKxCustomExpression*>(arg))
            name = dynamic_cast<TKx_Attr*>(argExpr->lexpr);
    if (name == nullptr) return true;
    // The last token of the name is the column part: for t.c it is c. The type and location have
    // to be set before the event below, since its handler is given this token.
    TSourceToken* column = name->getlasttoken();
    if (column == nullptr) return true;
    column->DBObjType = ttObjField;
    column->Location = elcreatetriggerTableName;
    trigger->DoOnFieldTokenEvent(column, column, trigger->TableToken, true);
    // The field is created for the trigger and linked through it, not through this IF, because the
    // column belongs to the table the trigger is defined on. This statement is passed along as the
    // place where the column is used.
    auto* field = new TKxField(trigger);
    field->FieldType = lftAttr;
    field->FieldAttr = name;
    field->Location = elcreatetriggerColumn;
    trigger->linkColumnToTable(this, field);
    return true;
}

// Text already written sets the offset of the condition: after "if " it is 3 and after "while " it
// is 6, so that a condition of several lines lines up under its own start.
void TMssqlIfElse::BuildSql() {
    WideString text = textOf(rawTokenOf(Root, 0));
    text += DmChars;
    if (Condition != nullptr) text += AdjustPos(Condition->GetAsText(), GetPPLength(text));
    // Writes one branch on a new line. With AlignIFStatement the body is added without indent;
    // otherwise the first line gets the spaces directly and AdjustPos is given the same indent for
    // the body. The indent is IdentLen for the first branch and a fixed 2 for ELSE: with IdentLen
    // 4 the bodies start after four and two spaces.
    auto branch = [&](TKx_Node* wrapper, int indent) {
        TCustomSqlStatement* s = branchStatement(wrapper);
        WideString body = s != nullptr ? withTerminator(s, false) : WideString();
        text = PPAddLinebreak(std::move(text));
        if (gFmtOpt->AlignIFStatement) {
            text += body;
        } else {
            text += WideString(static_cast<std::size_t>(indent), DmChars);
            text += AdjustPos(body, indent);
        }
    };
    branch(ThenStmt, gFmtOpt->IdentLen);
    if (HasElse) {
        text = PPAddLinebreak(std::move(text));
        text += textOf(rawTokenOf(Root, 1));
        branch(ElseStmt, 2);
    }
    SqlText = text;
}

// Follows the written order: keyword, condition, first branch, ELSE, second branch. The branches
// are walked through their wrappers.
void TMssqlIfElse::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        if (Condition != nullptr) Condition->Iterate(visitor);
        if (ThenStmt != nullptr) {
            ThenStmt->Iterate(visitor);
            TCustomSqlStatement* s = branchStatement(ThenStmt);
            // A simple branch such as PRINT 'a'; does not visit its terminator in its own Iterate,
            // so it is visited here, right after the branch. A block does that itself and is left
            // out, or its semicolon would be visited twice.
            if (s != nullptr && !isBlock(s) && s->TerminatorToken != nullptr)
                s->TerminatorToken->Iterate(visitor);
        }
        if (HasElse) {
            visitToken(rawTokenOf(Root, 1), visitor);
            if (ElseStmt != nullptr) {
                ElseStmt->Iterate(visitor);
                TCustomSqlStatement* s = branchStatement(ElseStmt);
                if (s != nullptr && !isBlock(s) && s->TerminatorToken != nullptr)
                    s->TerminatorToken->Iterate(visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

// Needs HasElse as well as the token: ELSE always opens a line, while the placing of the branches
// is settled in p3_subnode.
void TMssqlIfElse::p3_linebreak() {
    if (HasElse)
        if (TSourceToken* elseToken = rawTokenOf(Root, 1)) elseToken->setpp_linebreakbefore(1);
}

void TMssqlIfElse::p3_subnode() {
    // The condition stays on the keyword's line and is aligned to the keyword token, which is
    // handed over as the reference.
    if (Condition != nullptr)
        Condition->ppv3(this, false, 0, 0, rawTokenOf(Root, 0), elUnknown);
    // BEGIN of a branch block opens its own line or stays after the condition; any other
    // branch statement starts a line, indented:
    //   IF @a > 0          IF @a > 0
    //     BEGIN              PRINT 'a'
    auto choose = [](TCustomSqlStatement* s, bool& newLine, int32_t& indent) {
        // Blocks and TRY ... CATCH follow the BEGIN options, with separate indents for BEGIN on
        // its own line and BEGIN after the condition. A branch without a statement fails both
        // casts and gets the single statement indent.
        if (isBlock(s) || dynamic_cast<TMssqlTryCatch*>(s) != nullptr) {
            newLine = gFmtOpt->BEStyle_Block_leftBEOnNewline;
            indent = newLine ? gFmtOpt->BEStyle_Block_leftBEIndentSize
                             : gFmtOpt->BEStyle_Block_rightBEIndentSize;
        } else {
            newLine = true;
            indent = gFmtOpt->BEStyle_IfElseSingleStmtIndentSize;
        }
    };
    bool newLine = true;
    int32_t indent = 0;
    if (ThenStmt != nullptr) {
        choose(branchStatement(ThenStmt), newLine, indent);
        // Without the break the block moves right by the closing indent:
        //   IF @a > 0 BEGIN
        //       PRINT 'a'
        //     END
        ThenStmt->ppv3(this, newLine, indent, indent, nullptr, elifstmt);
    }
    if (HasElse && ElseStmt != nullptr) {
        TCustomSqlStatement* s = branchStatement(ElseStmt);
        choose(s, newLine, indent);
        // ELSE IF stays on the ELSE line.
        if (dynamic_cast<TMssqlIfElse*>(s) != nullptr)
            ElseStmt->ppv3(this, false, indent, 0, nullptr, elifstmt);
        else
            ElseStmt->ppv3(this, newLine, indent, 0, nullptr, elifstmt);
    }
}

// ---------------------------------------------------------------------------------------------
// TRY ... CATCH

TMssqlTryCatch::TMssqlTryCatch(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlTryCatch;
}

_TMssqlTryCatch* TMssqlTryCatch::raw() const { return dynamic_cast<_TMssqlTryCatch*>(Root); }

void TMssqlTryCatch::clear() {
    TMssqlStatement::clear();
    TryStatements.clear();
    CatchStatements.clear();
}

// Fills two separate lists, one for each half. All eight keyword tokens are marked before the
// bodies are bound, and the semicolon of the whole statement is taken only if the node has one.
int TMssqlTryCatch::Bind() {
    _TMssqlTryCatch* r = raw();
    MarkMssqlKeywords({r->TryBeginToken, r->TryKeyword, r->TryEndToken, r->TryEndKeyword,
                       r->CatchBeginToken, r->CatchKeyword, r->CatchEndToken, r->CatchEndKeyword});
    bindBody(raw()->TryItems, TryStatements, true);
    bindBody(raw()->CatchItems, CatchStatements, true);
    if (Root->SemicolonToken != nullptr) TerminatorToken = Root->SemicolonToken;
    return 0;
}

// As in a block, the keywords are lower-case literals and the tokens only decide about the
// semicolons after TRY and CATCH. Two breaks after "end try" leave an empty line before "begin
// catch". The break after "end catch" puts a terminator on a line of its own.
void TMssqlTryCatch::BuildSql() {
    _TMssqlTryCatch* r = raw();
    if (r == nullptr) return;
    WideString text = r->TrySemicolon != nullptr ? u"begin try;" : u"begin try";
    text += return_code;
    text += blockBodyText(TryStatements);
    text += return_code;
    text += u"end try";
    text += return_code;
    text += return_code;
    text += r->CatchSemicolon != nullptr ? u"begin catch;" : u"begin catch";
    text += return_code;
    text += blockBodyText(CatchStatements);
    text += return_code;
    text += u"end catch";
    text += return_code;
    if (TerminatorToken != nullptr) {
        text += TerminatorToken->AsText;
        markWalked(TerminatorToken);
    }
    SqlText = text;
}

// The order must be that of the source: the whole TRY half with both of its END words, then the
// CATCH half, then the terminator, which is flagged as walked.
void TMssqlTryCatch::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlTryCatch* r = raw();
    if (r == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(r->TryBeginToken, visitor);
        visitToken(r->TryKeyword, visitor);
        visitToken(r->TrySemicolon, visitor);
        iterateBody(TryStatements, visitor);
        visitToken(r->TryEndToken, visitor);
        visitToken(r->TryEndKeyword, visitor);
        visitToken(r->CatchBeginToken, visitor);
        visitToken(r->CatchKeyword, visitor);
        visitToken(r->CatchSemicolon, visitor);
        iterateBody(CatchStatements, visitor);
        visitToken(r->CatchEndToken, visitor);
        visitToken(r->CatchEndKeyword, visitor);
        if (TerminatorToken != nullptr) {
            TerminatorToken->Iterate(visitor);
            markWalked(TerminatorToken);
        }
        visitor->PostExecute(this);
    });
}

void TMssqlTryCatch::p3_linebreak() {
    _TMssqlTryCatch* r = raw();
    if (r == nullptr) return;
    if (r->TryBeginToken != nullptr) {
        // Same rule as for a block: the first BEGIN stays on the condition's line only in a branch
        // of IF with leftBEOnNewline off. The BEGIN of CATCH always opens a line.
        const bool inBranch = p3_ownerlocations.contains(elifstmt);
        r->TryBeginToken->setpp_linebreakbefore(
            inBranch && !gFmtOpt->BEStyle_Block_leftBEOnNewline ? 0 : 1);
    }
    if (r->CatchBeginToken != nullptr) r->CatchBeginToken->setpp_linebreakbefore(1);
    // Finds the last token present in the opening: the semicolon, else TRY, else BEGIN. The break
    // must follow that one to keep BEGIN TRY together on one line.
    TSourceToken* last = r->TrySemicolon != nullptr ? r->TrySemicolon
                         : r->TryKeyword != nullptr ? r->TryKeyword
                                                    : r->TryBeginToken;
    if (last != nullptr) last->setpp_linebreakafter(1);
    bodyLineBreaks(TryStatements);
    if (r->TryEndToken != nullptr) r->TryEndToken->setpp_linebreakbefore(1);
    if (r->CatchEndToken != nullptr) r->CatchEndToken->setpp_linebreakbefore(1);
}

// Both halves are indented by the same block option, so their statements line up with each other.
void TMssqlTryCatch::p3_subnode() {
    for (TCustomSqlStatement* s : TryStatements)
        s->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
    for (TCustomSqlStatement* s : CatchStatements)
        s->ppv3(this, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// RETURN

TMssqlReturn::TMssqlReturn(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlReturn;
}

void TMssqlReturn::clear() {
    TMssqlStatement::clear();
    ReturnValue = nullptr;
}

// A value that is an expression is parsed with the location elmssqlreturn. Any other node is kept
// unparsed, and a bare RETURN leaves ReturnValue null, which the methods below check for.
int TMssqlReturn::Bind() {
    ReturnValue = static_cast<_TMssqlReturn*>(Root)->ReturnValue;
    if (auto* e = dynamic_cast<TKxCustomExpression*>(ReturnValue))
        e->doParse(this, elmssqlreturn, true, nullptr);
    return 0;
}

namespace {
// Decides between the two layouts of RETURN, in BuildSql and in p3_subnode alike. Null or a node
// that is not an expression counts as no subquery.
bool isSubquery(TKx_Node* value) {
    auto* e = dynamic_cast<TKxCustomExpression*>(value);
    return e != nullptr && e->ExprType == Expr_subquery;
}
}  // namespace

// A subquery goes on the next line, indented by IdentLen; another value stays on the line, with
// its further lines offset by the width of "return ", that is 7.
void TMssqlReturn::BuildSql() {
    WideString text = textOf(rawTokenOf(Root, 0));
    if (ReturnValue != nullptr) {
        if (isSubquery(ReturnValue)) {
            text = PPAddLinebreak(std::move(text));
            text += WideString(static_cast<std::size_t>(gFmtOpt->IdentLen), DmChars);
            text += AdjustPos(ReturnValue->GetAsText(), gFmtOpt->IdentLen);
        } else {
            text += DmChars;
            text += AdjustPos(ReturnValue->GetAsText(), GetPPLength(text));
        }
    }
    SqlText = text;
}

void TMssqlReturn::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        if (ReturnValue != nullptr) ReturnValue->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// Layout counterpart of BuildSql: the subquery opens a line with an indent of IdentLen, another
// value is aligned to the RETURN token without a break.
void TMssqlReturn::p3_subnode() {
    if (ReturnValue == nullptr) return;
    if (isSubquery(ReturnValue))
        ReturnValue->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
    else
        ReturnValue->ppv3(this, false, 0, 0, rawTokenOf(Root, 0), elUnknown);
}

// ---------------------------------------------------------------------------------------------
// PRINT

TMssqlPrint::TMssqlPrint(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlPrint;
}

void TMssqlPrint::clear() {
    TMssqlStatement::clear();
    PrintExpr = nullptr;
}

// listtobinaryexpr joins the parsed items into one expression, so the other methods handle a
// single node. Without items PrintExpr becomes null, and the text is the keyword alone.
int TMssqlPrint::Bind() {
    auto* raw = static_cast<_TMssqlPrint*>(Root);
    PrintExpr = raw->PrintItems != nullptr ? listtobinaryexpr(this, raw->PrintItems) : nullptr;
    // A query in the printed text is bound like any other, or it would be laid out as a statement
    // of its own:  PRINT (SELECT COUNT(*) FROM t)
    if (auto* e = dynamic_cast<TKxCustomExpression*>(PrintExpr)) e->doParse(this, elUnknown, true, nullptr);
    return 0;
}

void TMssqlPrint::BuildSql() {
    WideString text = textOf(rawTokenOf(Root, 0));
    if (PrintExpr != nullptr) text += DmChars + PrintExpr->GetAsText();
    SqlText = text;
}

void TMssqlPrint::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        if (PrintExpr != nullptr) PrintExpr->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// The expression stays on the line of PRINT and takes that token as its reference for alignment.
void TMssqlPrint::p3_subnode() {
    if (PrintExpr != nullptr) PrintExpr->ppv3(this, false, 0, 0, rawTokenOf(Root, 0), elUnknown);
}

}  // namespace zant
