// The MySQL unit's printers (see the header), and CreatePP of their owner classes. A body is
// indented by two blanks; a nested statement without a printer gives its plain text.
//   CREATE PROCEDURE p(a INT)
//   BEGIN
//     IF a > 0 THEN SET b = 1;
//     END IF;
//   END
//   CREATE DATABASE IF NOT EXISTS d
//     CHARACTER SET utf8 COLLATE utf8_bin;
#include "printers/mysqlconcretepp.h"

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/mysqlnodes.h"
#include "dialects/mysql/mysqlstatements.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/createdatabasestatement.h"

namespace zant {

namespace {

using pp::appendWord;
using pp::makePrinter;
using pp::tok;

/// The owner's root when it has the tag; nullptr otherwise.
template <typename R>
R* rootOf(TCustomSqlStatement* s, TNodeTag tag) {
    TKx_Node* root = s->GetRoot();
    return root != nullptr && root->NodeTag == tag ? dynamic_cast<R*>(root) : nullptr;
}

/// The ";" that ends the statement: the nested end of a body statement, else the terminator.
WideString semicolon(TCustomSqlStatement* s) {
    if (auto* m = dynamic_cast<TCustomMySQLStmt*>(s); m != nullptr && m->NestedEndToken != nullptr)
        return tok(m->NestedEndToken);
    return tok(s->TerminatorToken);
}

/// The statements' pretty texts, a line each.
WideString listText(const TKxStatementList* list) {
    WideString text;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        TCustomSqlStatement* s = list->GetStatement(i);
        if (s == nullptr) continue;
        if (!text.empty()) pp::addLinebreak(text);
        text += pp::node(s);
    }
    return text;
}

/// `part` with its further lines moved `n` columns right; a nested statement's lines are moved
/// once, when the outermost text is finished.
WideString indent(const WideString& part, int n) { return pp::indentBlock(part, n); }

int column(const WideString& text) { return pp::column(text); }

/// A new line, two blanks and the block indented by two.
void appendBody(WideString& text, const WideString& block) {
    pp::addLinebreak(text);
    text += u"  " + indent(block, 2);
}

/// A + blank + part aligned under its first character.
void appendAligned(WideString& text, const WideString& part) {
    text += DmChars;
    text += indent(part, column(text));
}

/// The set words of a holder (Token1 ... Token8), one blank apart.
WideString holderWords(TKx_DummyNode* c) {
    WideString text;
    if (c == nullptr) return text;
    for (int i = 1; i <= 8; ++i) appendWord(text, tok(c->tokenAt(i)));
    return text;
}

/// The parameters, each after its separator with nothing between.
WideString paramsText(TKx_List* params) {
    WideString text;
    for (int i = 0; params != nullptr && i < params->Count(); ++i) {
        TKxVisitedAbs* item = params->GetItems(i);
        if (i > 0) {
            TSourceToken* separator = parsenodes::separatorOf(item);
            text += separator != nullptr ? tok(separator) : WideString(u",");
        }
        if (TKx_Node* n = asNode(item)) text += n->GetAsPrettyText();
    }
    return text;
}

/// The characteristics (each on a line of its own), BEGIN, the body and END of a routine.
void appendRoutineTail(WideString& text, TKx_List* characteristics, TKx_Node* block,
                       const TKxStatementList* statements) {
    for (int i = 0; characteristics != nullptr && i < characteristics->Count(); ++i) {
        pp::addLinebreak(text);
        text += holderWords(dynamic_cast<TKx_DummyNode*>(asNode(characteristics->GetItems(i))));
    }
    auto* b = dynamic_cast<TKx_MySQLBlock*>(block);
    if (b != nullptr) {
        pp::addLinebreak(text);
        if (b->BeginLabel != nullptr) text += tok(b->BeginLabel) + DmChars;
        text += tok(b->BeginToken);
    }
    appendBody(text, listText(statements));
    if (b != nullptr) {
        pp::addLinebreak(text);
        text += tok(b->EndToken);
        appendWord(text, tok(b->EndLabel));
    }
}

/// The routine's terminator as written: ";" or a delimiter such as $$, which the lexer reads as
/// several tokens that end with the terminator token; a blank before it when the script has one.
/// The words between the body and the terminator that no part of the routine holds come first,
/// as written: the ";" of a body of one statement before the delimiter.
WideString routineTerminator(TCustomSqlStatement* s, TKx_Node* block,
                             const TKxStatementList* statements) {
    TSourceToken* last = s->TerminatorToken;
    if (last == nullptr) return WideString();
    const TSourceTokenList* list = s->SourceTokenList.get();
    int i = list->Count() - 1;
    while (i >= 0 && list->GetItem(i) != last) --i;
    int first = i;
    while (first > 0 && list->GetItem(first - 1)->TokenCode == last->TokenCode) --first;
    if (i < 0) return tok(last);
    WideString text;
    TSourceToken* bodyEnd = nullptr;
    if (auto* b = dynamic_cast<TKx_MySQLBlock*>(block))
        bodyEnd = b->EndLabel != nullptr ? b->EndLabel : b->EndToken;
    else if (statements != nullptr && statements->Count() > 0)
        if (TCustomSqlStatement* lastStatement = statements->GetStatement(statements->Count() - 1))
            bodyEnd = lastStatement->GetEndToken();
    TSourceToken* terminatorStart = list->GetItem(first);
    if (bodyEnd != nullptr && bodyEnd->Container != nullptr &&
        bodyEnd->Container == terminatorStart->Container) {
        TSourceToken* a = bodyEnd->Container->NextSolidToken(bodyEnd->PosInList, 1, false);
        TSourceToken* b =
            terminatorStart->Container->NextSolidToken(terminatorStart->PosInList, -1, false);
        if (a != nullptr && b != nullptr && a->PosInList <= b->PosInList &&
            b->PosInList < terminatorStart->PosInList)
            text += pp::writtenRange(a, b);
    }
    // The terminator keeps its place: right after the last word, or a blank apart.
    if (first > 0 && !list->GetItem(first - 1)->IsSolidToken()) text += DmChars;
    for (int k = first; k <= i; ++k) text += tok(list->GetItem(k));
    return text;
}

/// END, blank, the closing keyword and, when set, a blank and the end label.
void appendClosing(WideString& text, TSourceToken* end, TSourceToken* keyword,
                   TSourceToken* label) {
    pp::addLinebreak(text);
    text += tok(end);
    appendWord(text, tok(keyword));
    appendWord(text, tok(label));
}

}  // namespace

void TCreateDatabaseSqlStatement::CreatePP() {
    makePrinter<TMySQLCreateDatbaseSqlStatementPP>(this);
}
void TMySQLCreateFunction::CreatePP() { makePrinter<TMySQLCreateFunctionPP>(this); }
void TMySQLCreateProcedure::CreatePP() { makePrinter<TMySQLCreateProcedurePP>(this); }
void TMySQLCreateTrigger::CreatePP() { makePrinter<TMySQLCreateTriggerPP>(this); }
void TMySQLCaseStmt::CreatePP() { makePrinter<TMySQLCaseStmtPP>(this); }
void TMySQLDeclare::CreatePP() { makePrinter<TMySQLDeclarePP>(this); }
void TMySQLFetchCursor::CreatePP() { makePrinter<TMySQLFetchCursorPP>(this); }
void TMySQLIfStmt::CreatePP() { makePrinter<TMySQLIfStmtPP>(this); }
void TMySQLLoopStmt::CreatePP() { makePrinter<TMySQLLoopStmtPP>(this); }
void TMySQLOpenCursor::CreatePP() { makePrinter<TMySQLOpenCursorPP>(this); }
void TMySQLRepeatStmt::CreatePP() { makePrinter<TMySQLRepeatStmtPP>(this); }
void TMySQLReturn::CreatePP() { makePrinter<TMySQLReturnPP>(this); }
void TMySQLSet::CreatePP() { makePrinter<TMySQLSetPP>(this); }
void TMySQLWhileStmt::CreatePP() { makePrinter<TMySQLWhileStmtPP>(this); }

// ---------------------------------------------------------------------------------------------
// Routines. The DEFINER clause, the characteristics and the terminator (";" or the delimiter),
// which the statement's own text keeps, are written too: after CREATE, on lines of their own
// after the head, and right after the body.

WideString TMySQLCreateFunctionPP::print(TMySQLCreateFunction* s) {
    auto* r = rootOf<_TMySQLCreateFunction>(s, T_MySQLCreateFunction);
    if (r == nullptr) return WideString();
    WideString text = tok(r->CreateToken);
    appendWord(text, tok(r->FunctionToken));
    appendWord(text, pp::node(r->RoutineName));
    text += tok(r->LeftParenToken) + paramsText(r->Params);
    appendWord(text, tok(r->RightParenToken));
    pp::addLinebreak(text);
    text += tok(r->ReturnsToken);
    appendWord(text, pp::node(r->ReturnType));
    appendRoutineTail(text, r->Characteristics, r->Block, s->Statements.get());
    return text + routineTerminator(s, r->Block, s->Statements.get());
}

WideString TMySQLCreateProcedurePP::print(TMySQLCreateProcedure* s) {
    auto* r = rootOf<_TMySQLCreateProcedure>(s, T_MySQLCreateProcedure);
    if (r == nullptr) return WideString();
    WideString text = tok(r->CreateToken);
    if (TKx_DummyNode* d = r->DefinerClause) {
        // DEFINER=`user`@`host` reads as one word.
        WideString definer;
        for (int i = 1; i <= 5; ++i) definer += tok(d->tokenAt(i));
        appendWord(text, definer);
    }
    appendWord(text, tok(r->ProcedureToken));
    appendWord(text, pp::node(r->RoutineName));
    text += tok(r->LeftParenToken) + paramsText(r->Params) + tok(r->RightParenToken);
    appendRoutineTail(text, r->Characteristics, r->Block, s->Statements.get());
    return text + routineTerminator(s, r->Block, s->Statements.get());
}

WideString TMySQLCreateTriggerPP::print(TMySQLCreateTrigger* s) {
    auto* r = rootOf<_TMySQLCreateTrigger>(s, T_MySQLCreateTrigger);
    if (r == nullptr) return WideString();
    WideString text = tok(r->CreateToken);
    for (TSourceToken* t : {r->TriggerToken}) appendWord(text, tok(t));
    appendWord(text, pp::node(r->TriggerName));
    appendWord(text, tok(r->TimingToken));
    appendWord(text, tok(r->EventToken));
    pp::addLinebreak(text);
    text += tok(r->OnToken);
    appendWord(text, pp::node(r->TableName));
    pp::addLinebreak(text);
    text += tok(r->ForToken);
    appendWord(text, tok(r->EachToken));
    appendWord(text, tok(r->RowToken));
    appendRoutineTail(text, nullptr, r->Block, s->Statements.get());
    return text + routineTerminator(s, r->Block, s->Statements.get());
}

// ---------------------------------------------------------------------------------------------
// Control flow

WideString TMySQLCaseStmtPP::print(TMySQLCaseStmt* s) {
    auto* r = rootOf<_TMysqlCaseStmt>(s, T_MySQLCaseStmt);
    if (r == nullptr) return WideString();
    WideString text = tok(r->CaseToken);
    appendWord(text, pp::node(r->Selector));
    WideString whens;
    for (int i = 0; r->WhenItems != nullptr && i < r->WhenItems->Count(); ++i) {
        auto* w = dynamic_cast<TKxCaseWhen*>(asNode(r->WhenItems->GetItems(i)));
        if (w == nullptr) continue;
        if (!whens.empty()) pp::addLinebreak(whens);
        whens += tok(pp::raw(w, 0));
        appendAligned(whens, pp::node(w->WhenExpr));
        appendWord(whens, tok(pp::raw(w, 1)));
        if (static_cast<std::size_t>(i) < s->WhenStatements.size())
            appendAligned(whens, listText(s->WhenStatements[static_cast<std::size_t>(i)].get()));
    }
    pp::addLinebreak(text);
    text += whens;
    if (r->ElsePart != nullptr) {
        pp::addLinebreak(text);
        text += tok(r->ElsePart->Token1);
        appendAligned(text, listText(s->elseStatements.get()));
    }
    appendClosing(text, r->EndToken, r->EndCaseToken, nullptr);
    return text + semicolon(s);
}

WideString TMySQLIfStmtPP::print(TMySQLIfStmt* s) {
    auto* r = rootOf<_TMySQLIfStmt>(s, T_MySQLIfStmt);
    if (r == nullptr) return WideString();
    WideString text = tok(r->IfToken);
    appendAligned(text, pp::node(r->Condition));
    appendWord(text, tok(r->ThenToken));
    // The first THEN statement follows THEN, the others stand under it.
    const WideString thenText = listText(s->ThenStatements.get());
    if (!thenText.empty()) appendAligned(text, thenText);
    WideString elseIfs;
    for (int i = 0; r->ElseIfs != nullptr && i < r->ElseIfs->Count(); ++i) {
        auto* e = dynamic_cast<_TMySQLElseIf*>(asNode(r->ElseIfs->GetItems(i)));
        if (e == nullptr) continue;
        if (!elseIfs.empty()) pp::addLinebreak(elseIfs);
        elseIfs += tok(e->ElseIfToken);
        appendAligned(elseIfs, pp::node(e->Condition));
        appendWord(elseIfs, tok(e->ThenToken));
        if (static_cast<std::size_t>(i) < s->ElseIfStatements.size())
            appendAligned(elseIfs,
                          listText(s->ElseIfStatements[static_cast<std::size_t>(i)].get()));
    }
    pp::addLinebreak(text);
    if (!elseIfs.empty()) text += u"  " + indent(elseIfs, 2);
    if (r->ElsePart != nullptr) {
        WideString e = tok(r->ElsePart->Token1);
        appendAligned(e, listText(s->ElseStatements.get()));
        appendBody(text, e);
    }
    appendClosing(text, r->EndToken, r->EndIfToken, nullptr);
    return text + semicolon(s);
}

WideString TMySQLLoopStmtPP::print(TMySQLLoopStmt* s) {
    auto* r = rootOf<_TMySQLLoopStmt>(s, T_MySQLLoopStmt);
    if (r == nullptr) return WideString();
    WideString text = tok(r->BeginLabel);
    appendWord(text, tok(r->LoopToken));
    appendBody(text, listText(s->Statements.get()));
    // The END line begins with one blank.
    pp::addLinebreak(text);
    text += DmChars + tok(r->EndToken);
    appendWord(text, tok(r->EndLoopToken));
    appendWord(text, tok(r->EndLabel));
    return text + semicolon(s);
}

WideString TMySQLRepeatStmtPP::print(TMySQLRepeatStmt* s) {
    auto* r = rootOf<_TMySQLRepeatStmt>(s, T_MySQLRepeatStmt);
    if (r == nullptr) return WideString();
    WideString text = tok(r->BeginLabel);
    appendWord(text, tok(r->RepeatToken));
    appendBody(text, listText(s->Statements.get()));
    pp::addLinebreak(text);
    text += tok(r->UntilToken);
    appendAligned(text, pp::node(r->Condition));
    appendClosing(text, r->EndToken, r->EndRepeatToken, r->EndLabel);
    return text + semicolon(s);
}

WideString TMySQLWhileStmtPP::print(TMySQLWhileStmt* s) {
    auto* r = rootOf<_TMySQLWhileStmt>(s, T_MySQLWhileStmt);
    if (r == nullptr) return WideString();
    // The WHILE word follows a blank, also without a label.
    WideString text;
    if (r->BeginLabel != nullptr) text = tok(r->BeginLabel) + DmChars;
    text += DmChars + tok(r->WhileToken);
    appendAligned(text, pp::node(r->Condition));
    appendWord(text, tok(r->DoToken));
    appendBody(text, listText(s->Statements.get()));
    appendClosing(text, r->EndToken, r->EndWhileToken, r->EndLabel);
    return text + semicolon(s);
}

// ---------------------------------------------------------------------------------------------
// Declarations and simple statements

WideString TMySQLDeclarePP::print(TMySQLDeclare* s) {
    auto* r = rootOf<_TMysqlDeclare>(s, T_MySQLDeclare);
    if (r == nullptr) return WideString();
    WideString text = tok(r->DeclareToken);
    switch (r->DeclareKind) {
        case 1:
            appendWord(text, NamelistAsPrettyText(r->VarNames, false));
            appendWord(text, pp::node(r->DataType));
            if (TKx_DummyNode* d = r->DefaultClause) {
                appendWord(text, tok(d->Token1));
                appendWord(text, pp::node(d->Node1));
            }
            break;
        case 2:
            appendWord(text, tok(r->ConditionName));
            appendWord(text, tok(r->ConditionToken));
            appendWord(text, tok(r->ForToken));
            appendWord(text, holderWords(r->ConditionValue));
            break;
        case 3:
            appendWord(text, tok(r->CursorName));
            appendWord(text, tok(r->CursorToken));
            appendWord(text, tok(r->ForToken));
            if (s->CursorSelect != nullptr) appendAligned(text, s->CursorSelect->GetAsPrettyText());
            break;
        case 4: {
            appendWord(text, tok(r->HandlerAction));
            appendWord(text, tok(r->HandlerToken));
            pp::addLinebreak(text);
            text += tok(r->ForToken);
            WideString conditions;
            for (int i = 0; r->ConditionValues != nullptr && i < r->ConditionValues->Count(); ++i) {
                TKxVisitedAbs* item = r->ConditionValues->GetItems(i);
                if (i > 0) {
                    TSourceToken* separator = parsenodes::separatorOf(item);
                    conditions += separator != nullptr ? tok(separator) : WideString(u",");
                }
                conditions += holderWords(dynamic_cast<TKx_DummyNode*>(asNode(item)));
            }
            appendWord(text, conditions);
            if (s->HandlerStatement != nullptr)
                appendBody(text, pp::node(s->HandlerStatement.get()));
            break;
        }
        default:
            break;
    }
    return text + semicolon(s);
}

WideString TMySQLFetchCursorPP::print(TMySQLFetchCursor* s) {
    auto* r = rootOf<_TMysqlFetchCursor>(s, T_MySQLFetchCursor);
    if (r == nullptr) return WideString();
    WideString text = tok(r->FetchToken);
    appendWord(text, tok(r->NextToken));
    appendWord(text, tok(r->FromToken));
    appendWord(text, tok(r->CursorName));
    appendWord(text, tok(r->IntoToken));
    appendWord(text, NamelistAsPrettyText(r->Variables, false));
    return text + semicolon(s);
}

WideString TMySQLOpenCursorPP::print(TMySQLOpenCursor* s) {
    auto* r = rootOf<_TMysqlOpenCursor>(s, T_MySQLOpenCursor);
    if (r == nullptr) return WideString();
    WideString text = tok(r->OpenToken);
    appendWord(text, tok(r->CursorName));
    return text + semicolon(s);
}

WideString TMySQLReturnPP::print(TMySQLReturn* s) {
    auto* r = rootOf<_TMySQLReturn>(s, T_MySQLReturn);
    if (r == nullptr) return WideString();
    WideString text = tok(r->ReturnToken);
    appendWord(text, pp::node(r->Expr));
    return text + semicolon(s);
}

// The raw tokens hold the blanks and line breaks between the words, so they are joined as they
// stand.
WideString TMySQLSetPP::print(TMySQLSet* s) {
    TKx_Node* r = s->GetRoot();
    if (r == nullptr || r->NodeTag != T_MySQLSet) return WideString();
    WideString text;
    for (int i = 0; i < pp::rawCount(r); ++i) text += tok(pp::raw(r, i));
    return text + semicolon(s);
}

// ---------------------------------------------------------------------------------------------
// CREATE DATABASE

WideString TMySQLCreateDatbaseSqlStatementPP::print(TCreateDatabaseSqlStatement* s) {
    if (s->rawCreateDatabase() == nullptr) return WideString();
    WideString text = tok(s->createToken());
    appendWord(text, tok(s->databaseToken()));
    if (s->ifNotExistsToken(0) != nullptr)
        for (int i = 0; i < 3; ++i) appendWord(text, tok(s->ifNotExistsToken(i)));
    appendWord(text, tok(s->nameToken()));
    // An Oracle tree: every clause on a line of its own, so that none of its words is lost.
    if (TKx_List* clauses = s->clauseList()) {
        for (TKxVisitedAbs* item : clauses->Items) {
            TKx_Node* clause = asNode(item);
            if (clause == nullptr) continue;
            WideString words;
            for (int i = 0; i < pp::rawCount(clause); ++i) appendWord(words, tok(pp::raw(clause, i)));
            pp::newLine(text, 2);
            text += words;
        }
        return text + semicolon(s);
    }
    WideString options;
    if (TKx_DummyNode* c = s->characterSetClause())
        for (TSourceToken* t : {c->Token1, c->Token2, c->Token3}) appendWord(options, tok(t));
    if (TKx_DummyNode* c = s->collationClause())
        for (TSourceToken* t : {c->Token1, c->Token2}) appendWord(options, tok(t));
    if (!options.empty()) {
        pp::newLine(text, 2);
        text += options;
    }
    return text + semicolon(s);
}

}  // namespace zant
