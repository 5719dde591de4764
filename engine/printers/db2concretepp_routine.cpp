// The DB2 printers of the routines, the trigger and the compound statements, and CreatePP of
// their owner classes.
//   CREATE PROCEDURE p1 (
//     IN a INTEGER,
//     OUT b INTEGER )
//     LANGUAGE SQL
//     BEGIN
//       SET b = a;
//     END
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmt.h"
#include "dialects/db2/db2stmtroutines.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "printers/db2concretepp.h"
#include "printers/db2concretepp_shared.h"

namespace zant {

namespace {

using db2pp::appendAligned;
using db2pp::appendBlock;
using db2pp::appendEnd;
using db2pp::appendLine;
using db2pp::label;
using db2pp::makePrinter;
using db2pp::printed;
using db2pp::statementList;
using pp::appendWord;
using pp::tok;

/// The parameters, a line each, every one but the last followed by the next one's separator.
WideString parameters(TKx_List* list) {
    // A separator is stored with the parameter that follows it but has to end the line before. At
    // index 1 the loop thus writes the second parameter's comma, then the break, then the second
    // parameter itself.
    WideString text;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        TKxVisitedAbs* item = list->GetItems(i);
        if (i > 0) {
            TSourceToken* separator = parsenodes::separatorOf(item);
            text += separator != nullptr ? tok(separator) : WideString(u",");
            pp::addLinebreak(text);
        }
        if (TKx_Node* n = asNode(item)) text += n->GetAsPrettyText();
    }
    return text;
}

/// The items' texts, a line each.
WideString lineList(TKx_List* list) {
    // Unlike parameters, this writes no separators, since routine options follow one another
    // without commas.
    WideString text;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        if (i > 0) pp::addLinebreak(text);
        if (TKx_Node* n = asNode(list->GetItems(i))) text += n->GetAsPrettyText();
    }
    return text;
}

/// CREATE, the routine word, the name and the parameters in parentheses; the parameters a line
/// each, IdentLen in.
WideString routineHead(TSourceToken* create, TSourceToken* kind, TKx_Node* name, TSourceToken* open,
                       TKx_List* params, TSourceToken* close) {
    // The opening parenthesis ends the first line and the closing one follows the last parameter
    // after a blank, as in OUT b INTEGER ). Without parameters both stay on the first line, as in
    // CREATE PROCEDURE p1 ( ).
    WideString text = tok(create);
    appendWord(text, tok(kind));
    appendWord(text, pp::node(name));
    appendWord(text, tok(open));
    // The count is tested because appendBlock breaks the line and indents even for an empty block,
    // which would push the closing parenthesis onto a line of its own.
    if (params != nullptr && params->Count() > 0) appendBlock(text, parameters(params));
    appendWord(text, tok(close));
    return text;
}

/// A text of one or more words, one blank apart.
WideString words(std::initializer_list<TSourceToken*> tokens) {
    // The order of the arguments is the order of the words, and an unset token adds none, so
    // callers can pass the longest form of a clause.
    WideString text;
    for (TSourceToken* t : tokens) appendWord(text, tok(t));
    return text;
}

}  // namespace

// Each CreatePP pairs an owner class with its printer. The compound statements have their own
// printers, although a procedure's body does not go through one.
void TDb2CreateProcedure::CreatePP() { makePrinter<TDb2CreateProcedurePP>(this); }
void TDb2CreateFunction::CreatePP() { makePrinter<TDb2CreateFunctionPP>(this); }
void TDb2CreateTrigger::CreatePP() { makePrinter<TDb2CreateTriggerPP>(this); }
void TDb2ProcedureCompoundStatement::CreatePP() {
    makePrinter<TDb2ProcedureCompoundStatementPP>(this);
}
void TDb2DynamicCompoundStatement::CreatePP() { makePrinter<TDb2DynamicCompoundStatementPP>(this); }

// The body is laid out here from the raw body node, while its statements come from the procedure's
// own list. The layout repeats that of TDb2ProcedureCompoundStatementPP, so a change to one has to
// be made in the other to keep nested and outer blocks alike.
WideString TDb2CreateProcedurePP::print(TDb2CreateProcedure* owner) {
    return printed<TDb2CreateProcedure, _TDb2CreateProcedure>(
        *owner, [](TDb2CreateProcedure& s, _TDb2CreateProcedure& r, WideString& text) {
            text = routineHead(r.CreateToken, r.ProcedureToken, r.ProcedureName, r.LeftParenToken,
                               r.ParameterList, r.RightParenToken);
            const WideString options = lineList(r.OptionList);
            if (!options.empty()) appendBlock(text, options);
            auto* b = dynamic_cast<_TDb2ProcedureCompoundStatement*>(r.BodyNode);
            // This leaves the lambda, not the whole print: the head and the options stay and
            // printed still adds the terminator.
            if (b == nullptr) return;
            // The body is built as a separate text starting at column 0 and indented as a whole at
            // the end. With IdentLen 2, a statement sits 2 in within the body and 4 in within the
            // procedure, while BEGIN and END sit 2 in.
            WideString body = label(*b) + tok(b->BeginToken);
            if (auto* a = dynamic_cast<TKx_DummyNode*>(b->AtomicNode)) {
                appendWord(body, tok(a->Token1));
                appendWord(body, tok(a->Token2));
            }
            // With no statements the block is left out, so END follows directly on the line after
            // BEGIN.
            const WideString statements = statementList(s.Statements.get());
            if (!statements.empty()) appendBlock(body, statements);
            // A compound statement has no closing keyword after END, hence the null; the end
            // label, if present, follows END on the same line.
            appendEnd(body, b->EndKeywordToken, nullptr, b->EndLabelToken);
            appendBlock(text, body);
        });
}

WideString TDb2CreateFunctionPP::print(TDb2CreateFunction* owner) {
    return printed<TDb2CreateFunction, _TDb2CreateFunction>(
        *owner, [](TDb2CreateFunction& s, _TDb2CreateFunction& r, WideString& text) {
            text = routineHead(r.CreateToken, r.FunctionToken, r.FunctionName, r.LeftParenToken,
                               r.ParameterList, r.RightParenToken);
            // RETURNS gets its own indented line between the head and the options.
            appendBlock(text, pp::node(r.ReturnsNode));
            const WideString options = lineList(r.OptionList);
            if (!options.empty()) appendBlock(text, options);
            // Unlike a procedure's, this body is a statement object that prints itself, so its
            // layout and its terminator come from its own printer.
            if (s.BodyStatement != nullptr) appendBlock(text, pp::node(s.BodyStatement.get()));
        });
}

// The clauses are added in the order the CREATE TRIGGER syntax has them, each as a block IdentLen
// in under the head; a missing clause leaves no empty line.
WideString TDb2CreateTriggerPP::print(TDb2CreateTrigger* owner) {
    return printed<TDb2CreateTrigger, _TDb2CreateTrigger>(
        *owner, [](TDb2CreateTrigger& s, _TDb2CreateTrigger& r, WideString& text) {
            text = words({r.CreateToken, r.TriggerToken});
            appendWord(text, pp::node(r.TriggerName));
            // Three tokens leave room for the longest timing, NO CASCADE BEFORE; AFTER fills just
            // one.
            if (auto* t = dynamic_cast<TKx_DummyNode*>(r.TimingNode))
                appendBlock(text, words({t->Token1, t->Token2, t->Token3}));
            if (auto* e = dynamic_cast<TKx_DummyNode*>(r.EventNode)) {
                WideString event = tok(e->Token1);
                // Token2 is written only together with a column list, so UPDATE OF a,b ON t keeps
                // its OF, while a plain INSERT ON t goes straight from the event to ON. The table
                // is the tail of this line and is printed as part of the event.
                if (auto* columns = dynamic_cast<TKx_List*>(e->Node2)) {
                    appendWord(event, tok(e->Token2));
                    appendWord(event, NamelistAsPrettyText(columns, false));
                }
                appendWord(event, tok(r.OnToken));
                appendWord(event, pp::node(r.TableName));
                appendBlock(text, event);
            }
            if (auto* ref = dynamic_cast<TKx_DummyNode*>(r.ReferencingNode)) {
                WideString items;
                auto* list = dynamic_cast<TKx_List*>(ref->Node2);
                for (int i = 0; list != nullptr && i < list->Count(); ++i) {
                    auto* item = dynamic_cast<TKx_DummyNode*>(asNode(list->GetItems(i)));
                    if (item == nullptr) continue;
                    // The break depends on the text so far, so entries skipped above leave no
                    // blank line.
                    if (!items.empty()) pp::addLinebreak(items);
                    items += words({item->Token1, item->Token2});
                    appendWord(items, pp::node(item->Node1));
                }
                // Later items are lined up under the first: REFERENCING and its blank take 12
                // columns, so with IdentLen 2 a second item such as OLD AS o starts 14 columns in.
                WideString clause = tok(ref->Token1);
                appendAligned(clause, items);
                appendBlock(text, clause);
            }
            // Five tokens cover the longest form, FOR EACH ROW MODE DB2SQL.
            if (auto* g = dynamic_cast<TKx_DummyNode*>(r.GranularityNode))
                appendBlock(text, words({g->Token1, g->Token2, g->Token3, g->Token4, g->Token5}));
            // The action node supplies just the WHEN condition; the triggered statement is printed
            // from the owner's BodyStatement below.
            if (auto* a = dynamic_cast<_TDb2TriggerAction*>(r.ActionNode)) {
                const WideString when = pp::node(a->WhenNode);
                if (!when.empty()) appendBlock(text, when);
            }
            if (s.BodyStatement != nullptr) appendBlock(text, pp::node(s.BodyStatement.get()));
        });
}

WideString TDb2ProcedureCompoundStatementPP::print(TDb2ProcedureCompoundStatement* owner) {
    return printed<TDb2ProcedureCompoundStatement, _TDb2ProcedureCompoundStatement>(
        *owner, [](TDb2ProcedureCompoundStatement& s, _TDb2ProcedureCompoundStatement& r,
                   WideString& text) {
            // A label stays on the line of BEGIN, and the statements are indented from the start
            // of that line, not from BEGIN.
            text = label(r) + tok(r.BeginToken);
            // Two tokens cover both NOT ATOMIC and ATOMIC alone.
            if (auto* a = dynamic_cast<TKx_DummyNode*>(r.AtomicNode)) {
                appendWord(text, tok(a->Token1));
                appendWord(text, tok(a->Token2));
            }
            const WideString statements = statementList(s.Statements.get());
            if (!statements.empty()) appendBlock(text, statements);
            appendEnd(text, r.EndKeywordToken, nullptr, r.EndLabelToken);
        });
}

WideString TDb2DynamicCompoundStatementPP::print(TDb2DynamicCompoundStatement* owner) {
    return printed<TDb2DynamicCompoundStatement, _TDb2DynamicCompoundStatement>(
        *owner,
        [](TDb2DynamicCompoundStatement& s, _TDb2DynamicCompoundStatement& r, WideString& text) {
            text = label(r) + tok(r.BeginToken);
            // Here the atomic word is a single token on the raw node, not a child node as in the
            // procedure form, so the two printers cannot share this step.
            appendWord(text, tok(r.AtomicToken));
            const WideString statements = statementList(s.Statements.get());
            if (!statements.empty()) appendBlock(text, statements);
            appendEnd(text, r.EndKeywordToken, nullptr, r.EndLabelToken);
        });
}

}  // namespace zant
