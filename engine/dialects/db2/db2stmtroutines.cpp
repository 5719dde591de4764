// CREATE PROCEDURE and CREATE FUNCTION of DB2: binding of the body, rebuilt text, walk and
// layout; see db2stmtroutines.h. The parameter list is laid out alike in both:
//   CREATE PROCEDURE p (IN a INTEGER,
//                       OUT b INTEGER)
#include "dialects/db2/db2stmtroutines.h"

#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/db2/db2routinenodes.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::countOf;
using parsenodes::tokenText;
using parsenodes::visit;

// Gives a null node for an entry that is no node, so the callers test the result before they use
// it. They also keep i below the list's count.
TKx_Node* itemAt(TKx_List* list, int i) { return asNode(list->GetItems(i)); }

/// The text so far, a line break, and `block` indented by IdentLen.
void appendIndented(WideString& text, const WideString& block) {
    // The floor of 0 matters because the value is cast to an unsigned size below: an IdentLen of
    // -1 would otherwise ask for an enormous run of characters.
    const int indent = std::max<int>(0, gFmtOpt->IdentLen);
    // The run of DmChars places the first line of the block, and AdjustPos gets the same width for
    // the block itself, so both must use one indent value.
    text = PPAddLinebreak(text) + WideString(static_cast<std::size_t>(indent), DmChars) +
           AdjustPos(block, indent);
}

/// The head `CREATE kind name (`, the parameters one a line, and ` )`.
WideString headText(TSourceToken* create, TSourceToken* kind, TKx_Node* name, TSourceToken* open,
                    TKx_List* params, TSourceToken* close) {
    // A missing name adds no text, but the DmChars on both sides of it stay.
    WideString text = tokenText(create) + DmChars + tokenText(kind) + DmChars +
                      (name != nullptr ? name->GetAsText() : WideString()) + DmChars +
                      tokenText(open);
    // A null list leaves both parentheses on the head's line. Otherwise the parameters start on
    // the next line: for `IN a INTEGER` and `OUT b INTEGER` with an IdentLen of 2, the text is
    // `CREATE PROCEDURE p (`, then `  IN a INTEGER,`, then `  OUT b INTEGER )`.
    if (params != nullptr) {
        WideString block;
        for (int i = 0; i < params->Count(); ++i) {
            TKx_Node* p = itemAt(params, i);
            if (p == nullptr) continue;
            block += p->GetAsText();
            // A comma is held by the parameter that follows it, so the one printed after parameter
            // i comes from parameter i + 1. The last parameter gets neither a comma nor a line
            // break.
            if (i + 1 < params->Count())
                if (TKx_Node* next = itemAt(params, i + 1))
                    block = PPAddLinebreak(block + tokenText(next->SeparatorToken));
        }
        appendIndented(text, block);
    }
    return text + DmChars + tokenText(close);
}

/// The options, one a line; empty when they give no text.
WideString optionsText(TKx_List* options) {
    WideString block;
    for (int i = 0; i < countOf(options); ++i) {
        if (TKx_Node* o = itemAt(options, i)) block += o->GetAsText();
        // Breaks go only between entries: three options give two breaks and no trailing one, since
        // appendIndented puts its own break in front of whatever block comes next.
        if (i + 1 < countOf(options)) block = PPAddLinebreak(std::move(block));
    }
    return block;
}

// Walks the head in the order headText prints it. Keep the two in step: DoParseStatement runs
// Db2WalkCoversTokens over the statement and gives up its own layout when that check fails.
void iterateHead(TSourceToken* create, TSourceToken* kind, TKx_Node* name, TSourceToken* open,
                 TKx_List* params, TSourceToken* close, TKxVisitorAbs* visitor) {
    visit(create, visitor);
    visit(kind, visitor);
    visit(name, visitor);
    visit(open, visitor);
    for (int i = 0; i < countOf(params); ++i)
        if (TKx_Node* p = itemAt(params, i)) {
            // The separator belongs to the parameter after it, so it is visited just before that
            // parameter. The first parameter has no comma in front and its separator is passed
            // over.
            if (i > 0) visit(p->SeparatorToken, visitor);
            visit(p, visitor);
        }
    visit(close, visitor);
}

// Unlike the parameters, options are walked without any separator token between them, just as
// optionsText prints none.
void iterateOptions(TKx_List* options, TKxVisitorAbs* visitor) {
    for (int i = 0; i < countOf(options); ++i) visit(itemAt(options, i), visitor);
}

/// Parentheses and commas of the parameter list, by the function-parenthesis and parameter
/// options.
void paramLineBreaks(TKx_Node* stmt, TSourceToken* open, TKx_List* params, TSourceToken* close) {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (open != nullptr) {
        if (opt.BEStyle_Function_leftBEOnNewline) {
            // The indent size is applied only together with the line break, because it then counts
            // from the start of the new line.
            open->setpp_linebreakbefore(1);
            open->setpp_spacebefore(opt.BEStyle_Function_leftBEIndentSize);
        }
        // The padding inside the parenthesis is set whether or not the parenthesis starts a line,
        // and is written as 0 when the option is off, replacing an earlier value.
        open->setpp_spaceafter(opt.WSPadding_ParenthesesInFunction ? 1 : 0);
    }
    // Starts at 1 because the comma before a parameter hangs on that parameter, and the first one
    // has none.
    for (int i = 1; i < countOf(params); ++i)
        if (TKx_Node* p = itemAt(params, i))
            stmt->p3_formatlfcomma(p->SeparatorToken, opt.Parameters_Style,
                                   opt.Parameters_LinefeedsComma_option, 0, 0);
    if (close != nullptr) {
        if (opt.BEStyle_Function_rightBEOnNewline) {
            close->setpp_linebreakbefore(1);
            close->setpp_spacebefore(opt.BEStyle_Function_rightBEIndentSize);
        } else {
            // With the closing parenthesis on the same line, the space is set relative to the
            // token before it; on a line of its own, the plain space before serves as its indent.
            close->Setpp_spacebefore_afterprevtoken(opt.WSPadding_ParenthesesInFunction ? 1 : 0);
        }
    }
}

// A leading comma hangs left of the parameters' column:
//   (IN a INT
//   ,IN b INT)
void paramLeadingCommas(TKx_List* params) {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (params == nullptr || opt.commaInsideList) return;
    const TLinefeedsCommaOption option = opt.Parameters_LinefeedsComma_option;
    // Only the two styles that break the line before the comma need the shift; in the others the
    // comma does not lead the line.
    if (option != lfBeforeComma && option != lfbeforeCommaWithSpace) return;
    for (int i = 1; i < countOf(params); ++i) {
        TKx_Node* p = itemAt(params, i);
        TSourceToken* comma = p != nullptr ? p->SeparatorToken : nullptr;
        if (comma == nullptr) continue;
        // The comma takes one column and a following space one more. If the parameters stand in
        // column 20, a bare comma moves to 19 and a comma with one space after it to 18, so the
        // parameter itself stays in column 20.
        int32_t by = 1;
        if (comma->pp_spaceafter() == 1) ++by;
        // The shift is taken from the spacing already set, so this must run once per layout, after
        // the comma has its final column; a second run would move it left again.
        comma->setpp_spacebefore(comma->pp_spacebefore() - by);
    }
}

/// Each parameter in place, then the list lined up under its first parameter (or on a new
/// line, indented, when the option asks for it or the first parameter starts a line).
void layoutParams(TKx_Node* stmt, TKx_List* params) {
    const int n = countOf(params);
    // Leaves before the lookups of entries 0 and n - 1, which need at least one parameter.
    if (n == 0) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    // One offset, worked out from the comma style, is shared by the whole list, so parameters
    // behind a leading comma can still line up.
    const int32_t offset =
        stmt->offsetduetolfcomma(opt.Parameters_Style, opt.Parameters_LinefeedsComma_option);
    for (int i = 0; i < n; ++i)
        if (TKx_Node* p = itemAt(params, i)) p->ppv3(stmt, false, 0, offset, nullptr, elUnknown);
    TKx_Node* firstParam = itemAt(params, 0);
    TKx_Node* lastParam = itemAt(params, n - 1);
    if (firstParam == nullptr || lastParam == nullptr) return;
    TSourceToken* first = firstParam->GetStartToken();
    TSourceToken* last = lastParam->GetEndToken();
    // Moves the span from the first parameter's first token to the last one's final token as one
    // piece. It comes after the loop above because the column of the first token is measured here,
    // once the parameters have been laid out.
    stmt->p3_adjustOffsetWithStartEndToken(first, last, opt.BEStyle_Function_FirstParamInNewline,
                                           opt.IdentLen, stmt->p3_TokenOffset(first, true), true);
}

/// Every option on a line of its own, indented.
void layoutOptions(TKx_Node* stmt, TKx_List* options) {
    // Takes the same arguments as the RETURNS clause and the function body, which puts all of
    // these at one indent.
    for (int i = 0; i < countOf(options); ++i)
        if (TKx_Node* o = itemAt(options, i))
            o->ppv3(stmt, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

/// The ';' the grammar read after the statement, else the delimiter the splitter found.
void takeTerminator(TCustomSqlStatement* s) {
    // TerminatorToken is left as it was when the root has no semicolon of its own.
    if (s->Root != nullptr && s->Root->SemicolonToken != nullptr)
        s->TerminatorToken = s->Root->SemicolonToken;
}

}  // namespace

// ---- TDb2CreateProcedure ----------------------------------------------------------------------

TDb2CreateProcedure::TDb2CreateProcedure(TDbVendor vendor)
    : TCustomDb2Stmt(vendor), Statements(std::make_unique<TKxStatementList>(true)) {
    // MakeDb2RoutineStatement pairs this same type value with this class; the two must agree.
    SqlStatementType = sstDb2CreateProcedure;
}

// The base class checks first and its result is handed on to the script check, whose return value
// is the final one.
int TDb2CreateProcedure::DoCheckSyntax() {
    return CheckDb2ScriptSyntax(this, TCustomDb2Stmt::DoCheckSyntax());
}

void TDb2CreateProcedure::clear() {
    TCustomDb2Stmt::clear();
    // The list is emptied, not released: it is made in the constructor and the other methods use
    // it without a null test.
    Statements->Clear();
}

// Returns 0 when the body is bound and the walk covers the tokens, and 1 when the statement goes
// to the fallback formatter. The base class's result is passed on only when the root is not a
// procedure node.
int TDb2CreateProcedure::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2CreateProcedure*>(Root);
    if (node == nullptr) return result;
    // Has to come before the coverage check below, because Iterate visits TerminatorToken as part
    // of the walk.
    takeTerminator(this);
    if (auto* body = dynamic_cast<_TDb2ProcedureCompoundStatement*>(node->BodyNode)) {
        // An exception ends the binding but not the parse: statements already added stay in the
        // list and still go through the checks that follow.
        try {
            // Declarations and statements arrive in two lists and end up in one, declarations
            // first. BuildSql, Iterate and p3_subnode rely on that order and no longer tell them
            // apart.
            for (TKx_List* list : {body->DeclarationNodes, body->StatementNodes}) {
                if (list == nullptr) continue;
                for (TKxVisitedAbs* item : list->Items)
                    if (TKx_Node* n = asNode(item))
                        TCustomDb2Stmt::ParseNodeToStmt(this, n, Statements.get());
            }
        } catch (...) {
        }
    }
    // The search stops at the first statement that is not fully bound. An empty slot in the list
    // has no statement to point at, so the procedure itself stands for it.
    TCustomSqlStatement* unbound = nullptr;
    for (int i = 0; i < Statements->Count() && unbound == nullptr; ++i) {
        TCustomSqlStatement* item = Statements->GetStatement(i);
        unbound = item != nullptr ? Db2FirstUnbound(item) : this;
    }
    // A body with a statement no class writes yet goes to the fallback formatter whole.
    Parsed = true;
    // Both conditions must hold; the walk is checked only once every statement is bound.
    if (unbound == nullptr && Db2WalkCoversTokens(this)) return 0;
    // The report comes before the list is emptied, since unbound may point at a statement that the
    // list holds.
    Db2ReportFallback(this, unbound);
    Statements->Clear();
    Parsed = false;
    return 1;
}

void TDb2CreateProcedure::BuildSql() {
    auto* node = dynamic_cast<_TDb2CreateProcedure*>(Root);
    // Left to the fallback formatter (or never read): the statement's own text, body and all.
    if (!Parsed || node == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text = headText(node->CreateToken, node->ProcedureToken, node->ProcedureName,
                               node->LeftParenToken, node->ParameterList, node->RightParenToken);
    const WideString options = optionsText(node->OptionList);
    // Tested for empty because appendIndented would otherwise add a line holding nothing but the
    // indent.
    if (!options.empty()) appendIndented(text, options);
    if (auto* body = dynamic_cast<_TDb2ProcedureCompoundStatement*>(node->BodyNode)) {
        WideString block;
        if (body->LabelToken != nullptr) block += tokenText(body->LabelToken) + DmChars;
        block += tokenText(body->BeginToken);
        // The node holds one or two words that follow BEGIN; Token2 is set only for the two-word
        // form.
        if (auto* a = dynamic_cast<TKx_DummyNode*>(body->AtomicNode)) {
            block += DmChars + tokenText(a->Token1);
            if (a->Token2 != nullptr) block += DmChars + tokenText(a->Token2);
        }
        WideString statements;
        for (int i = 0; i < Statements->Count(); ++i) {
            if (TCustomSqlStatement* s = Statements->GetStatement(i)) statements += s->GetAsText();
            if (i + 1 < Statements->Count()) statements = PPAddLinebreak(std::move(statements));
        }
        // The statements are indented inside the block here, and the whole block is indented again
        // further down. With an IdentLen of 2, BEGIN and END stand in column 2 and the statements
        // in column 4.
        if (!statements.empty()) appendIndented(block, statements);
        block = PPAddLinebreak(std::move(block)) + tokenText(body->EndKeywordToken);
        if (body->EndLabelToken != nullptr) block += DmChars + tokenText(body->EndLabelToken);
        appendIndented(text, block);
    }
    // The terminator follows the text directly, with no DmChars before it.
    SqlText = text + tokenText(TerminatorToken);
}

// Visits what BuildSql prints, in the same order. After a fallback the statement list is empty, so
// the walk then yields the head, the options and the words of the block without its statements.
void TDb2CreateProcedure::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2CreateProcedure*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            iterateHead(node->CreateToken, node->ProcedureToken, node->ProcedureName,
                        node->LeftParenToken, node->ParameterList, node->RightParenToken, visitor);
            iterateOptions(node->OptionList, visitor);
            if (auto* body = dynamic_cast<_TDb2ProcedureCompoundStatement*>(node->BodyNode)) {
                visit(body->LabelToken, visitor);
                visit(body->BeginToken, visitor);
                if (auto* a = dynamic_cast<TKx_DummyNode*>(body->AtomicNode)) {
                    visit(a->Token1, visitor);
                    visit(a->Token2, visitor);
                }
                for (int i = 0; i < Statements->Count(); ++i)
                    visit(Statements->GetStatement(i), visitor);
                visit(body->EndKeywordToken, visitor);
                visit(body->EndLabelToken, visitor);
            }
        }
        // Outside the root test, so the terminator is visited even when the root is of another
        // type.
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2CreateProcedure::p3_linebreak() {
    auto* node = dynamic_cast<_TDb2CreateProcedure*>(Root);
    if (node == nullptr) return;
    if (auto* body = dynamic_cast<_TDb2ProcedureCompoundStatement*>(node->BodyNode))
        if (body->EndKeywordToken != nullptr) body->EndKeywordToken->setpp_linebreakbefore(1);
    paramLineBreaks(this, node->LeftParenToken, node->ParameterList, node->RightParenToken);
}

// The function uses the same helper, so leading commas hang alike in both routine kinds.
void TDb2CreateProcedure::p3_align() {
    if (auto* node = dynamic_cast<_TDb2CreateProcedure*>(Root))
        paramLeadingCommas(node->ParameterList);
}

void TDb2CreateProcedure::p3_subnode() {
    auto* node = dynamic_cast<_TDb2CreateProcedure*>(Root);
    if (node == nullptr) return;
    layoutParams(this, node->ParameterList);
    layoutOptions(this, node->OptionList);
    auto* body = dynamic_cast<_TDb2ProcedureCompoundStatement*>(node->BodyNode);
    if (body == nullptr) return;
    const int n = Statements->Count();
    for (int i = 0; i < n; ++i) {
        TCustomSqlStatement* s = Statements->GetStatement(i);
        if (s == nullptr) continue;
        // Each statement is indented relative to the block; the block's own indent is added by the
        // adjustment at the end of this method.
        s->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
        if (i + 1 < n && RunInsertBlankLineInBatchSqls()) {
            TSourceToken* end = s->GetEndToken();
            // Two line breaks make one blank line. The last statement gets none, so END follows it
            // closely, and a count that is already set is kept.
            if (end != nullptr && end->pp_linebreakafter() == 0) end->setpp_linebreakafter(2);
        }
    }
    // The block runs from its label, if there is one, to its end label; leaving a label out of the
    // span would let it stay behind when the block moves.
    TSourceToken* start = body->LabelToken != nullptr ? body->LabelToken : body->BeginToken;
    TSourceToken* end =
        body->EndLabelToken != nullptr ? body->EndLabelToken : body->EndKeywordToken;
    // Runs after the statements are laid out, so BEGIN, the statements and END shift together and
    // the inner indent is kept.
    p3_adjustOffsetWithStartEndToken(start, end, true, gFmtOpt->IdentLen, 0, true);
}

// ---- TDb2CreateFunction -----------------------------------------------------------------------

TDb2CreateFunction::TDb2CreateFunction(TDbVendor vendor) : TCustomDb2Stmt(vendor) {
    SqlStatementType = sstDb2Createfunction;
}

int TDb2CreateFunction::DoCheckSyntax() {
    return CheckDb2ScriptSyntax(this, TCustomDb2Stmt::DoCheckSyntax());
}

void TDb2CreateFunction::clear() {
    TCustomDb2Stmt::clear();
    // Here empty means a null pointer, unlike the procedure's list, so each use of BodyStatement
    // has to allow for null.
    BodyStatement.reset();
}

// Follows the same contract as the procedure: 0 when bound and covered, 1 for the fallback, and
// the base result when the root is not a function node.
int TDb2CreateFunction::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomDb2Stmt::DoParseStatement(owner);
    auto* node = dynamic_cast<_TDb2CreateFunction*>(Root);
    if (node == nullptr) return result;
    takeTerminator(this);
    if (node->BodyNode != nullptr)
        BodyStatement.reset(TCustomDb2Stmt::ParseNodeToStmt(this, node->BodyNode));
    // A body no class writes yet (RETURN, a statement inside BEGIN ATOMIC) sends the function
    // to the fallback formatter whole.
    Parsed = true;
    TCustomSqlStatement* unbound = nullptr;
    // Three cases: no body node leaves unbound null, which is no failure; a body node that gave no
    // statement blames the function itself; otherwise the first unbound statement inside the body
    // is taken.
    if (node->BodyNode != nullptr)
        unbound = BodyStatement != nullptr ? Db2FirstUnbound(BodyStatement.get()) : this;
    if (unbound == nullptr && Db2WalkCoversTokens(this)) return 0;
    // Must precede the reset, which destroys the body that unbound may point into.
    Db2ReportFallback(this, unbound);
    BodyStatement.reset();
    Parsed = false;
    return 1;
}

void TDb2CreateFunction::BuildSql() {
    auto* node = dynamic_cast<_TDb2CreateFunction*>(Root);
    // Left to the fallback formatter (or never read): the statement's own text, body and all.
    if (!Parsed || node == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text = headText(node->CreateToken, node->FunctionToken, node->FunctionName,
                               node->LeftParenToken, node->ParameterList, node->RightParenToken);
    // RETURNS, the options and the body each start an indented line of their own, in this order;
    // Iterate and p3_subnode keep the same order.
    if (node->ReturnsNode != nullptr) appendIndented(text, node->ReturnsNode->GetAsText());
    const WideString options = optionsText(node->OptionList);
    if (!options.empty()) appendIndented(text, options);
    if (BodyStatement != nullptr) appendIndented(text, BodyStatement->GetAsText());
    SqlText = text + tokenText(TerminatorToken);
}

void TDb2CreateFunction::Iterate(TKxVisitorAbs* visitor) {
    auto* node = dynamic_cast<_TDb2CreateFunction*>(Root);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (node != nullptr) {
            iterateHead(node->CreateToken, node->FunctionToken, node->FunctionName,
                        node->LeftParenToken, node->ParameterList, node->RightParenToken, visitor);
            visit(node->ReturnsNode, visitor);
            iterateOptions(node->OptionList, visitor);
            // A function without a body, or one sent to the fallback, passes a null pointer here.
            visit(BodyStatement.get(), visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TDb2CreateFunction::p3_linebreak() {
    if (auto* node = dynamic_cast<_TDb2CreateFunction*>(Root))
        paramLineBreaks(this, node->LeftParenToken, node->ParameterList, node->RightParenToken);
}

void TDb2CreateFunction::p3_align() {
    if (auto* node = dynamic_cast<_TDb2CreateFunction*>(Root))
        paramLeadingCommas(node->ParameterList);
}

void TDb2CreateFunction::p3_subnode() {
    auto* node = dynamic_cast<_TDb2CreateFunction*>(Root);
    if (node == nullptr) return;
    layoutParams(this, node->ParameterList);
    if (node->ReturnsNode != nullptr)
        node->ReturnsNode->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
    layoutOptions(this, node->OptionList);
    // The body is a single statement, so it is indented directly, without the span adjustment the
    // procedure needs for its BEGIN and END.
    if (BodyStatement != nullptr)
        BodyStatement->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---- registry ---------------------------------------------------------------------------------

TCustomSqlStatement* MakeDb2RoutineStatement(TSqlStatementType type, TDbVendor vendor) {
    // The caller gets a newly allocated statement and takes ownership of it; nullptr means the
    // type is not one of these routine kinds.
    switch (type) {
        case sstDb2CreateProcedure:
            return new TDb2CreateProcedure(vendor);
        case sstDb2Createfunction:
            return new TDb2CreateFunction(vendor);
        case sstDb2CreateTrigger:
            return new TDb2CreateTrigger(vendor);
        default:
            return nullptr;
    }
}

}  // namespace zant
