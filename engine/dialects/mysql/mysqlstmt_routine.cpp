// CREATE FUNCTION, CREATE PROCEDURE and CREATE TRIGGER: binding of the body, rebuilt text, walk
// and layout of the head and the body.
#include <algorithm>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/mysqlnodes.h"
#include "dialects/mysql/mysqlstatements.h"
#include "dialects/mysql/mysqlstmthelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widecase.h"

namespace zant {

namespace {

using mysqlstmt::clauseWords;
using mysqlstmt::iterateClauseWords;

using parsenodes::countOf;
using parsenodes::declaredKey;
using parsenodes::nodeAt;
using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

// Gives null both for a missing node and for a node of another type, so callers use a null result
// to mean that the body is not a BEGIN ... END block.
TKx_MySQLBlock* asBlock(TKx_Node* n) { return dynamic_cast<TKx_MySQLBlock*>(n); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared by the three routine statements

void TMySQLRoutineStmt::BindBody() {
    // A body made of one statement wins over the block, which is looked at only when there is no
    // such statement. Both accessors cast Root without a check and no test is made here, so the
    // root node must be in place before this is called.
    if (TKx_Node* body = bodyStmt()) {
        ParseNodeToStmt(body, Statements.get());
    } else if (TKx_MySQLBlock* b = asBlock(block())) {
        // The opening label is marked first, and then the statements inside the block are bound. A
        // body without BEGIN ... END has no label to mark.
        MarkLabel(b->BeginLabel);
        bindNodes(b->StmtNodes);
    }
}

namespace {

// Collects the parameter names into the set. A null list adds nothing, and so does an item that is
// not a parameter or has no name. Names go in through declaredKey, the same form DeclaresVariable
// looks them up in, so a change to one side needs the same change to the other.
void addParams(TKx_List* params, std::unordered_set<WideString>& names) {
    if (params == nullptr) return;
    for (TKxVisitedAbs* item : params->Items)
        if (auto* p = dynamic_cast<TKx_MySQLFuncParam*>(item))
            if (p->ParamName != nullptr) names.insert(declaredKey(p->ParamName));
}

}  // namespace

// Tells whether the name is a parameter of this routine or a variable declared directly in its
// block. The set of names is built on the first call and kept for later ones.
bool TMySQLRoutineStmt::DeclaresVariable(const TSourceToken* name) {
    if (name == nullptr) return false;
    // The set is rebuilt only when Root points to another node. Names added to the same tree after
    // the first call are not picked up.
    if (!DeclaredNames_ || DeclaredNamesRoot_ != Root) {
        DeclaredNamesRoot_ = Root;
        DeclaredNames_ = std::make_unique<std::unordered_set<WideString>>();
        auto& names = *DeclaredNames_;
        // A trigger matches neither cast, so its set holds only what its block declares.
        if (auto* procedure = dynamic_cast<_TMySQLCreateProcedure*>(Root))
            addParams(procedure->Params, names);
        else if (auto* function = dynamic_cast<_TMySQLCreateFunction*>(Root))
            addParams(function->Params, names);
        // HasOwnRoot comes first because block() casts Root without a check. Only the direct
        // statements of the block are scanned: a DECLARE inside a nested block does not count as a
        // name of the routine.
        if (TKx_MySQLBlock* b = HasOwnRoot() ? asBlock(block()) : nullptr)
            if (b->StmtNodes != nullptr)
                for (TKxVisitedAbs* item : b->StmtNodes->Items) {
                    auto* declare = dynamic_cast<_TMysqlDeclare*>(item);
                    // Only a declaration of kind 1 that carries a name list adds names. One such
                    // statement may declare several, as in DECLARE a, b INT, which adds both a and
                    // b.
                    if (declare == nullptr || declare->DeclareKind != 1 ||
                        declare->VarNames == nullptr)
                        continue;
                    for (TKxVisitedAbs* v : declare->VarNames->Items)
                        if (const TSourceToken* t = v != nullptr ? v->AsSourceToken() : nullptr)
                            names.insert(declaredKey(t));
                }
    }
    // With no names collected the answer is false at once, without computing a key for the token.
    return !DeclaredNames_->empty() && DeclaredNames_->count(declaredKey(name)) > 0;
}

// Appends to the head everything the three statements share: each characteristic on a line of its
// own, the label and BEGIN, the indented body, END with its label, and the terminator. The order
// must stay the same as in iterateTail, which walks the same parts. A trigger passes null
// characteristics, so the loop relies on countOf giving 0 for a null list.
WideString TMySQLRoutineStmt::tailText(WideString text, TKx_List* characteristics) {
    for (int i = 0; i < countOf(characteristics); ++i)
        text = PPAddLinebreak(text) +
               clauseWords(dynamic_cast<TKx_DummyNode*>(nodeAt(characteristics, i)));
    TKx_MySQLBlock* b = asBlock(block());
    if (b != nullptr) {
        text = PPAddLinebreak(std::move(text));
        if (b->BeginLabel != nullptr) text += b->BeginLabel->AsText + DmChars;
        text += tokenText(b->BeginToken);
    }
    // This step runs with or without a block. For a body of one statement both block steps are
    // skipped and the indented statement directly follows the head.
    text = IndentBody(text, BlockText(*Statements));
    if (b != nullptr) {
        text = PPAddLinebreak(std::move(text)) + tokenText(b->EndToken);
        if (b->EndLabel != nullptr) text += DmChars + b->EndLabel->AsText;
    }
    // The delimiter tokens are joined to the text and to each other with nothing between them, so
    // two $ tokens come out as $$.
    for (TSourceToken* t : terminatorTokens()) text += t->AsText;
    return text;
}

// A delimiter such as $$ or // is read as several tokens; the splitter marks each of them and
// points the terminator at the last.
std::vector<TSourceToken*> TMySQLRoutineStmt::terminatorTokens() const {
    // Returns the tokens of the delimiter in source order. The result is empty only when the
    // statement has no terminator, and delimiterSpacing relies on that to leave early.
    std::vector<TSourceToken*> run;
    if (TerminatorToken == nullptr) return run;
    // The search starts at the end of the list, since the terminator is expected near it, and i
    // ends at -1 when the token is not in the list.
    int i = SourceTokenList->Count() - 1;
    while (i >= 0 && SourceTokenList->GetItem(i) != TerminatorToken) --i;
    // Going back from the terminator, tokens join the run as long as they have its TokenCode, and
    // the first one that differs ends it. For END $$ with the terminator on the second $, the run
    // takes that one, then the first $, and stops at the space. Inserting at the front keeps the
    // source order.
    for (; i >= 0; --i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t != TerminatorToken && t->TokenCode != TerminatorToken->TokenCode) break;
        run.insert(run.begin(), t);
    }
    // Reached with an empty run when the terminator was not found in SourceTokenList. It is then
    // returned alone, so it still gets printed and visited.
    if (run.empty()) run.push_back(TerminatorToken);
    return run;
}

// Walks the parts in the order tailText prints them, so a visitor meets the tokens as they stand
// in the script. A part added to one of the two methods has to be added to the other as well.
void TMySQLRoutineStmt::iterateTail(TKx_List* characteristics, TKxVisitorAbs* visitor) {
    for (int i = 0; i < countOf(characteristics); ++i)
        iterateClauseWords(dynamic_cast<TKx_DummyNode*>(nodeAt(characteristics, i)), visitor);
    TKx_MySQLBlock* b = asBlock(block());
    if (b != nullptr) {
        visit(b->BeginLabel, visitor);
        visit(b->BeginToken, visitor);
    }
    IterateList(*Statements, visitor);
    if (b != nullptr) {
        visit(b->EndToken, visitor);
        visit(b->EndLabel, visitor);
    }
    for (TSourceToken* t : terminatorTokens()) visit(t, visitor);
}

void TMySQLRoutineStmt::iterateParams(TKx_List* params, TKxVisitorAbs* visitor) {
    for (int i = 0; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        if (p == nullptr) continue;
        // The separator is stored on the parameter that follows it: in (a INT, b INT) the comma
        // belongs to b. It is therefore visited before its parameter, and the first parameter has
        // none to visit.
        if (i > 0) visit(p->SeparatorToken, visitor);
        p->Iterate(visitor);
    }
}

WideString TMySQLRoutineStmt::paramsText(TKx_List* params) {
    WideString text;
    for (int i = 0; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        if (p == nullptr) continue;
        // A parameter without a stored separator still gets a comma, so the rebuilt list stays
        // valid. No space is added after it here.
        if (i > 0) text += p->SeparatorToken != nullptr ? p->SeparatorToken->AsText : u",";
        text += p->GetAsText();
    }
    return text;
}

// Sets breaks and padding around the parentheses and at the commas, and does not move the
// parameters themselves, which is the work of layoutParams. Either parenthesis may be null and is
// then skipped.
void TMySQLRoutineStmt::paramLineBreaks(TKx_List* params, TSourceToken* open, TSourceToken* close) {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (open != nullptr) {
        if (opt.BEStyle_Function_leftBEOnNewline) {
            open->setpp_linebreakbefore(1);
            open->setpp_spacebefore(opt.BEStyle_Function_leftBEIndentSize);
        }
        open->setpp_spaceafter(opt.WSPadding_ParenthesesInFunction ? 1 : 0);
    }
    // Starts at 1 because a comma is held by the parameter after it, so the first one has no comma
    // to format.
    for (int i = 1; i < countOf(params); ++i)
        if (TKx_Node* p = nodeAt(params, i))
            p3_formatlfcomma(p->SeparatorToken, opt.Parameters_Style,
                             opt.Parameters_LinefeedsComma_option, 0, 0);
    if (close != nullptr) {
        // The closing parenthesis gets either its own line with the configured indent or the inner
        // padding, not both. The opening one differs: its padding is set in either case, as it
        // lies on the side of the parameters.
        if (opt.BEStyle_Function_rightBEOnNewline) {
            close->setpp_linebreakbefore(1);
            close->setpp_spacebefore(opt.BEStyle_Function_rightBEIndentSize);
        } else {
            close->Setpp_spacebefore_afterprevtoken(opt.WSPadding_ParenthesesInFunction ? 1 : 0);
        }
    }
}

// Leading commas move out to the left of the parameters' column:
//   (IN a INT
//   , IN b INT)
void TMySQLRoutineStmt::paramLeadingCommas(TKx_List* params) {
    const TKxFmtOpt& opt = *gFmtOpt;
    // Nothing moves when commas are to stay inside the list, or when the option does not put the
    // line break before the comma.
    if (params == nullptr || opt.commaInsideList) return;
    const TLinefeedsCommaOption option = opt.Parameters_LinefeedsComma_option;
    if (option != lfBeforeComma && option != lfbeforeCommaWithSpace) return;
    for (int i = 1; i < countOf(params); ++i) {
        TKx_Node* p = nodeAt(params, i);
        TSourceToken* comma = p != nullptr ? p->SeparatorToken : nullptr;
        if (comma == nullptr) continue;
        // The shift is the width of the comma plus the space after it, if there is one. With 4
        // spaces before the comma and 1 after, by is 2 and 2 spaces remain, so the parameter
        // itself keeps its column. With only 1 space before, the result stops at 0 instead of
        // going negative.
        int32_t by = 1;
        if (comma->pp_spaceafter() == 1) ++by;
        comma->setpp_spacebefore(std::max(0, comma->pp_spacebefore() - by));
    }
}

// Works in three steps whose order matters: each parameter is laid out by itself, then the whole
// list is moved to its column, and last the leading commas are pulled out.
void TMySQLRoutineStmt::layoutParams(TKx_List* params) {
    const int n = countOf(params);
    if (n == 0) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    const int32_t offset =
        offsetduetolfcomma(opt.Parameters_Style, opt.Parameters_LinefeedsComma_option);
    for (int i = 0; i < n; ++i)
        if (TKx_Node* p = nodeAt(params, i)) p->ppv3(this, false, 0, offset, nullptr, elUnknown);
    TKx_Node* firstParam = nodeAt(params, 0);
    TKx_Node* lastParam = nodeAt(params, n - 1);
    // A null item in the middle is simply passed over, but moving the list needs both its ends. If
    // either is missing, the leading commas are left where they are too.
    if (firstParam == nullptr || lastParam == nullptr) return;
    TSourceToken* first = firstParam->GetStartToken();
    TSourceToken* last = lastParam->GetEndToken();
    // The range runs from the first token of the first parameter to the last token of the last
    // one, so the parentheses stay outside it and keep what paramLineBreaks gave them.
    p3_adjustOffsetWithStartEndToken(first, last, opt.BEStyle_Function_FirstParamInNewline,
                                     opt.IdentLen, p3_TokenOffset(first, true), true);
    // Once the list stands in its column, a leading comma moves out to its left.
    paramLeadingCommas(params);
}

// Affects only a BEGIN ... END body. Here an opening label and BEGIN each start a line, whereas
// the text rebuilt by tailText keeps them on one line. The closing label gets its own line for a
// trigger only; for a function or procedure no break is set before it.
void TMySQLRoutineStmt::blockLineBreaks(bool endLabelOnOwnLine) {
    TKx_MySQLBlock* b = asBlock(block());
    if (b == nullptr) return;
    if (b->BeginLabel != nullptr) b->BeginLabel->setpp_linebreakbefore(1);
    if (b->BeginToken != nullptr) b->BeginToken->setpp_linebreakbefore(1);
    if (b->EndToken != nullptr) b->EndToken->setpp_linebreakbefore(1);
    if (endLabelOnOwnLine && b->EndLabel != nullptr) b->EndLabel->setpp_linebreakbefore(1);
}

void TMySQLRoutineStmt::delimiterSpacing() {
    // Any other delimiter stands where the script put it: END$$ or END $$, RETURN x$$.
    const std::vector<TSourceToken*> delimiter = terminatorTokens();
    if (delimiter.empty()) return;
    TSourceToken* first = delimiter.front();
    const TSourceTokenList* list = first->Container;
    // This is the neighbour in the token list itself, with white space and line ends included,
    // because the spacing of the script is what decides. It is null when the delimiter is the
    // first token of its list.
    const TSourceToken* before =
        list != nullptr && first->PosInList > 0 ? list->GetItem(first->PosInList - 1) : nullptr;
    // A ";" (also the first of ";;") follows the statement as every ";" does.
    const bool apart = first->TokenType != ttSemicolon && before != nullptr &&
                       (before->TokenType == ttWhiteSpace || before->TokenType == ttReturn);
    // END $$ keeps one space and END$$ keeps none, while END ; loses its space. A delimiter that
    // stood on a new line counts as apart too. The change of type below leaves TokenCode alone,
    // and terminatorTokens compares only that, so later calls still find the same run.
    first->Setpp_spacebefore_afterprevtoken(apart ? 1 : 0);
    // The lexer cuts a delimiter such as $$ off the word before it, so the two may be written
    // side by side; a ";" keeps its own type.
    if (!apart)
        for (TSourceToken* t : delimiter)
            if (t->TokenType != ttSemicolon) t->TokenType = ttSTMT_DELIMITER;
}

// Lays out each body statement and, if asked, separates neighbours with an empty line.
void TMySQLRoutineStmt::layoutBody(bool blankLines) {
    const int n = Statements->Count();
    for (int i = 0; i < n; ++i) {
        TCustomSqlStatement* s = Statements->GetStatement(i);
        if (s == nullptr) continue;
        LayoutNested(s);
        // The blank line goes between statements only, so the last one gets none: with three
        // statements, the first two are candidates. The run option can turn this off for all of
        // them.
        if (!blankLines || i + 1 >= n || !RunInsertBlankLineInBatchSqls()) continue;
        TSourceToken* end = s->GetEndToken();
        // A break count that is already set is kept. Otherwise 2 is used: one break ends the line
        // and the second makes the empty one.
        if (end != nullptr && end->pp_linebreakafter() == 0) {
            end->setpp_linebreakafter(2);
            // A comment after the end on its line keeps that empty line on a second run.
            end->setpp_allowToKeepEmptyLines(true);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// CREATE FUNCTION

TMySQLCreateFunction::TMySQLCreateFunction(TDbVendor vendor)
    : TMySQLRoutineStmt(vendor, sstMySQLCreateFunction) {}

// The cast is unchecked, so Root must really be a CREATE FUNCTION node here. The methods below
// that rebuild, walk and lay out the statement test HasOwnRoot before they come to it.
TKx_Node* TMySQLCreateFunction::bodyStmt() const {
    return static_cast<_TMySQLCreateFunction*>(Root)->BodyStmt;
}
TKx_Node* TMySQLCreateFunction::block() const {
    return static_cast<_TMySQLCreateFunction*>(Root)->Block;
}

// Rebuilds the text from the nodes, with RETURNS on a second line before the shared tail. SqlText
// is cleared first, so a statement without its own root ends up with empty text and not with an
// old one.
void TMySQLCreateFunction::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLCreateFunction*>(Root);
    WideString text = tokenText(r->CreateToken) + DmChars + tokenText(r->FunctionToken) + DmChars +
                      nodeText(r->RoutineName) + tokenText(r->LeftParenToken) +
                      paramsText(r->Params) + DmChars + tokenText(r->RightParenToken);
    text = PPAddLinebreak(std::move(text)) + tokenText(r->ReturnsToken) + DmChars + nodeText(r->ReturnType);
    SqlText = tailText(text, r->Characteristics);
}

void TMySQLCreateFunction::Iterate(TKxVisitorAbs* visitor) {
    // PreExecute and PostExecute are called even when there is no own root; only the walk through
    // the parts depends on it.
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLCreateFunction*>(Root);
            visit(r->CreateToken, visitor);
            visit(r->FunctionToken, visitor);
            // The name and the return type are nodes that walk their own parts, so they need a
            // null check here, while plain tokens go through visit.
            if (r->RoutineName != nullptr) r->RoutineName->Iterate(visitor);
            visit(r->LeftParenToken, visitor);
            iterateParams(r->Params, visitor);
            visit(r->RightParenToken, visitor);
            visit(r->ReturnsToken, visitor);
            if (r->ReturnType != nullptr) r->ReturnType->Iterate(visitor);
            iterateTail(r->Characteristics, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLCreateFunction::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLCreateFunction*>(Root);
    if (r->ReturnsToken != nullptr) r->ReturnsToken->setpp_linebreakbefore(1);
    // The break sits on the first token of each characteristic, so the words of one clause stay
    // together, as in DETERMINISTIC or SQL SECURITY INVOKER.
    for (int i = 0; i < countOf(r->Characteristics); ++i)
        if (auto* c = dynamic_cast<TKx_DummyNode*>(nodeAt(r->Characteristics, i)))
            if (c->Token1 != nullptr) c->Token1->setpp_linebreakbefore(1);
    paramLineBreaks(r->Params, r->LeftParenToken, r->RightParenToken);
    blockLineBreaks(false);
    delimiterSpacing();
}

void TMySQLCreateFunction::p3_subnode() {
    if (!HasOwnRoot()) return;
    layoutParams(static_cast<_TMySQLCreateFunction*>(Root)->Params);
    layoutBody(true);
}

// ---------------------------------------------------------------------------------------------
// CREATE PROCEDURE

TMySQLCreateProcedure::TMySQLCreateProcedure(TDbVendor vendor)
    : TMySQLRoutineStmt(vendor, sstMySQLCreateProcedure) {}

TKx_Node* TMySQLCreateProcedure::bodyStmt() const {
    return static_cast<_TMySQLCreateProcedure*>(Root)->BodyStmt;
}
TKx_Node* TMySQLCreateProcedure::block() const {
    return static_cast<_TMySQLCreateProcedure*>(Root)->Block;
}

void TMySQLCreateProcedure::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLCreateProcedure*>(Root);
    WideString text = tokenText(r->CreateToken);
    // With a definer the head takes three lines: CREATE, the DEFINER clause, and PROCEDURE with
    // the name and parameters. Without one it stays on a single line.
    if (TKx_DummyNode* d = r->DefinerClause) {
        // DEFINER=`user`@`host` reads as one word.
        text = PPAddLinebreak(std::move(text));
        // tokenAt counts from 1, and the five tokens are the word DEFINER, the equals sign, the
        // user, the @ and the host.
        for (int i = 1; i <= 5; ++i) text += tokenText(d->tokenAt(i));
        text = PPAddLinebreak(std::move(text));
    }
    text += DmChars + tokenText(r->ProcedureToken) + DmChars + nodeText(r->RoutineName) +
            tokenText(r->LeftParenToken) + paramsText(r->Params) + tokenText(r->RightParenToken);
    SqlText = tailText(text, r->Characteristics);
}

void TMySQLCreateProcedure::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLCreateProcedure*>(Root);
            visit(r->CreateToken, visitor);
            // The definer stands between CREATE and PROCEDURE in the script, so it has to be
            // walked at this point to keep the source order.
            if (r->DefinerClause != nullptr) r->DefinerClause->IterateAllTokens(visitor);
            visit(r->ProcedureToken, visitor);
            if (r->RoutineName != nullptr) r->RoutineName->Iterate(visitor);
            visit(r->LeftParenToken, visitor);
            iterateParams(r->Params, visitor);
            visit(r->RightParenToken, visitor);
            iterateTail(r->Characteristics, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLCreateProcedure::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLCreateProcedure*>(Root);
    // Only the start of the definer clause gets a break here. None is set before PROCEDURE,
    // although BuildSql does start a new line there.
    if (r->DefinerClause != nullptr && r->DefinerClause->Token1 != nullptr)
        r->DefinerClause->Token1->setpp_linebreakbefore(1);
    for (int i = 0; i < countOf(r->Characteristics); ++i)
        if (auto* c = dynamic_cast<TKx_DummyNode*>(nodeAt(r->Characteristics, i)))
            if (c->Token1 != nullptr) c->Token1->setpp_linebreakbefore(1);
    paramLineBreaks(r->Params, r->LeftParenToken, r->RightParenToken);
    blockLineBreaks(false);
    delimiterSpacing();
}

void TMySQLCreateProcedure::p3_subnode() {
    if (!HasOwnRoot()) return;
    layoutParams(static_cast<_TMySQLCreateProcedure*>(Root)->Params);
    layoutBody(true);
}

// ---------------------------------------------------------------------------------------------
// CREATE TRIGGER

TMySQLCreateTrigger::TMySQLCreateTrigger(TDbVendor vendor)
    : TMySQLRoutineStmt(vendor, sstMySQLCreateTrigger) {}

TKx_Node* TMySQLCreateTrigger::bodyStmt() const {
    return static_cast<_TMySQLCreateTrigger*>(Root)->BodyStmt;
}
TKx_Node* TMySQLCreateTrigger::block() const {
    return static_cast<_TMySQLCreateTrigger*>(Root)->Block;
}

// The head takes three lines, for example CREATE TRIGGER t BEFORE INSERT, then ON with the table,
// then FOR EACH ROW. A trigger has no characteristics, hence the null given to tailText.
void TMySQLCreateTrigger::BuildSql() {
    SqlText.clear();
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLCreateTrigger*>(Root);
    WideString text = tokenText(r->CreateToken) + DmChars + tokenText(r->TriggerToken) + DmChars +
                      nodeText(r->TriggerName) + DmChars + tokenText(r->TimingToken) + DmChars +
                      tokenText(r->EventToken);
    text = PPAddLinebreak(std::move(text)) + tokenText(r->OnToken) + DmChars + nodeText(r->TableName);
    text = PPAddLinebreak(text) + tokenText(r->ForToken) + DmChars + tokenText(r->EachToken) +
           DmChars + tokenText(r->RowToken);
    SqlText = tailText(text, nullptr);
}

void TMySQLCreateTrigger::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (HasOwnRoot()) {
            auto* r = static_cast<_TMySQLCreateTrigger*>(Root);
            visit(r->CreateToken, visitor);
            visit(r->TriggerToken, visitor);
            if (r->TriggerName != nullptr) r->TriggerName->Iterate(visitor);
            visit(r->TimingToken, visitor);
            visit(r->EventToken, visitor);
            visit(r->OnToken, visitor);
            if (r->TableName != nullptr) r->TableName->Iterate(visitor);
            visit(r->ForToken, visitor);
            visit(r->EachToken, visitor);
            visit(r->RowToken, visitor);
            iterateTail(nullptr, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMySQLCreateTrigger::p3_linebreak() {
    if (!HasOwnRoot()) return;
    auto* r = static_cast<_TMySQLCreateTrigger*>(Root);
    // These two breaks give the same three head lines as BuildSql. There is no parameter list to
    // handle, and passing true below puts the closing label on its own line.
    if (r->OnToken != nullptr) r->OnToken->setpp_linebreakbefore(1);
    if (r->ForToken != nullptr) r->ForToken->setpp_linebreakbefore(1);
    blockLineBreaks(true);
    delimiterSpacing();
}

void TMySQLCreateTrigger::p3_subnode() {
    // Unlike functions and procedures, a trigger passes false, so no empty lines are put between
    // its body statements, whatever the run option says.
    if (HasOwnRoot()) layoutBody(false);
}

}  // namespace zant
