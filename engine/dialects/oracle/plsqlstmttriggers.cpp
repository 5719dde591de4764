// CREATE TRIGGER of PL/SQL with its trigger clauses and events: binding, rebuilt text, walk and
// layout. The clause and event nodes only rebuild their text and offer their tokens; the
// trigger binds and lays them out.
//   CREATE OR REPLACE TRIGGER emp_audit
//     BEFORE INSERT OR UPDATE OF salary ON emp
//     REFERENCING OLD AS o NEW AS n
//     FOR EACH ROW
//     WHEN (n.salary > 0)
//   BEGIN
//       …
//   END;
// The sections of a compound body are read but not kept, so a compound trigger offers only its
// heading and goes to the fallback formatter with every token.
#include <algorithm>

#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/oracle/oraclequerynodes.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "statements/smallstatements.h"
#include "statements/statementshells.h"

namespace zant {

using namespace plsqlstmt;

namespace {

/// " INSERT OR UPDATE OF a,b": every event after a blank, each OR before the next event.
WideString eventsText(TKx_List* events) {
    WideString text;
    for (int i = 0; i < countOf(events); ++i) {
        TKx_Node* event = nodeAt(events, i);
        if (event == nullptr) continue;
        // An OR is stored on the event that follows it, so the first event's separator is not
        // written. For INSERT OR DELETE the loop appends " INSERT", then " OR" and " DELETE".
        if (i > 0 && event->SeparatorToken != nullptr)
            text += DmChars + event->SeparatorToken->AsText;
        text += DmChars + event->GetAsText();
    }
    return text;
}

// Goes through the events in the same order as eventsText, each OR just before the event that
// carries it, so a visitor meets the tokens in the order they are written.
void visitEvents(TKx_List* events, TKxVisitorAbs* visitor) {
    for (int i = 0; i < countOf(events); ++i) {
        TKx_Node* event = nodeAt(events, i);
        if (event == nullptr) continue;
        if (i > 0) visit(event->SeparatorToken, visitor);
        visit(event, visitor);
    }
}

// Gives the words of DDL and database events their keyword mark. A DML event or a null entry
// matches neither cast and is passed over, so only the non-DML clause has a use for this.
void markEventKeywords(TKx_List* events) {
    for (int i = 0; i < countOf(events); ++i) {
        TKx_Node* event = nodeAt(events, i);
        if (auto* ddl = dynamic_cast<TKxDdlEventOperation*>(event)) {
            // A DDL event may consist of two words, and both are marked.
            markKeyword(ddl->OperatorToken);
            markKeyword(ddl->OperatorToken2);
        } else if (auto* db = dynamic_cast<TKxDatabaseEventOperation*>(event)) {
            markKeyword(db->OperatorToken);
        }
    }
}

// Lets callers treat simple and compound DML triggers alike. Null comes back for a non-DML clause,
// for no clause at all and for a DML clause without events, so one null test covers all three.
TKxDmlEventClause* eventClauseOf(TKx_Node* clause) {
    if (auto* simple = dynamic_cast<TKxSimpleDmlTriggerClause*>(clause)) return simple->EventClause;
    if (auto* compound = dynamic_cast<TKxCompoundDmlTriggerClause*>(clause))
        return compound->EventClause;
    return nullptr;
}

}  // namespace

// Answers whether the name is an alias that REFERENCING gives to the new or old row. With
// REFERENCING OLD AS o NEW AS n, the name n fails against the first item and matches the second.
// Without a REFERENCING clause the answer is false, even for NEW and OLD themselves.
bool TKxPlsql_Trigger::IsRowCorrelationName(const WideString& name) const {
    TKxDmlEventClause* events = eventClauseOf(TriggerClause);
    auto* referencing = events != nullptr
                            ? dynamic_cast<TKx_OracleReferencingClause*>(events->ReferencingClause)
                            : nullptr;
    if (referencing == nullptr || referencing->Items == nullptr) return false;
    for (TKxVisitedAbs* entry : referencing->Items->Items) {
        auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry));
        // An item needs both its row word and its alias node; an incomplete one is skipped and the
        // search goes on with the next.
        if (item == nullptr || item->Token1 == nullptr || item->Node1 == nullptr) continue;
        // PARENT names the parent row of a nested-table trigger, not a row of its table.
        if (!MySameText(item->Token1->AsText, u"new") && !MySameText(item->Token1->AsText, u"old"))
            continue;
        // Only the last token of the alias node is compared, so words before it in that node play
        // no part.
        if (TSourceToken* correlation = item->Node1->GetEndToken();
            correlation != nullptr && MySameText(correlation->AsText, name))
            return true;
    }
    return false;
}

// ---- Events and clauses ----------------------------------------------------------------------

// UPDATE OF a,b
WideString TKxDmlEventOperation::GetAsText() {
    WideString text = textOf(OperatorToken);
    // Kind decides whether the column list is written, not the presence of OfToken or Columns.
    // Iterate tests the same Kind, so text and walk cover the same parts; a change to one
    // condition must be made in both.
    if (Kind == dmlUpdateOf)
        text += DmChars + textOf(OfToken) + DmChars + NamelistAsText(Columns, false);
    return text;
}

void TKxDmlEventOperation::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(OperatorToken, visitor);
        if (Kind == dmlUpdateOf) {
            visit(OfToken, visitor);
            IterateQualifiedNamelist(Columns, visitor, true);
        }
        visitor->PostExecute(this);
    });
}

WideString TKxDdlEventOperation::GetAsText() {
    WideString text = textOf(OperatorToken);
    // The second word is optional: CREATE stands alone, while an event of two words gets a blank
    // between them.
    if (OperatorToken2 != nullptr) text += DmChars + OperatorToken2->AsText;
    return text;
}

void TKxDdlEventOperation::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(OperatorToken, visitor);
        visit(OperatorToken2, visitor);
        visitor->PostExecute(this);
    });
}

WideString TKxDatabaseEventOperation::GetAsText() { return textOf(OperatorToken); }

void TKxDatabaseEventOperation::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(OperatorToken, visitor);
        visitor->PostExecute(this);
    });
}

// The events (the text begins with a blank), then ON and each later part on a line of its own:
//    INSERT OR DELETE
//   ON emp
//   FOR EACH ROW
WideString TKxDmlEventClause::GetAsText() {
    // eventsText starts with a blank, and that blank stays at the head of this text; the clauses
    // that embed it add one more of their own.
    WideString text = eventsText(Events);
    text = PPAddLinebreak(std::move(text)) + textOf(OnToken);
    // In ON NESTED TABLE emps OF dept_view the nested column emps is ObjectName and the view is
    // ObjectName2. In the plain form ON emp, NestedToken and OfToken are null and only ObjectName
    // is written.
    if (NestedToken != nullptr)
        text += DmChars + NestedToken->AsText + DmChars + textOf(TableToken);
    text += DmChars + textOf(ObjectName);
    if (OfToken != nullptr) text += DmChars + OfToken->AsText + DmChars + textOf(ObjectName2);
    if (ReferencingClause != nullptr) text = PPAddLinebreak(std::move(text)) + textOf(ReferencingClause);
    // FOR EACH ROW is one node holding three bare tokens, so its text is put together here instead
    // of being asked from the node. Without the node the trigger fires once per statement.
    if (ForEachRow != nullptr)
        text = PPAddLinebreak(text) + textOf(ForEachRow->Token1) + DmChars +
               textOf(ForEachRow->Token2) + DmChars + textOf(ForEachRow->Token3);
    if (EnableDisableToken != nullptr) text = PPAddLinebreak(std::move(text)) + EnableDisableToken->AsText;
    return text;
}

// Visits the parts in the order GetAsText writes them. A part added to one of the two has to be
// added to the other at the same place, or tokens go missing from the walk or from the text.
void TKxDmlEventClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitEvents(Events, visitor);
        visit(OnToken, visitor);
        visit(NestedToken, visitor);
        visit(TableToken, visitor);
        visit(ObjectName, visitor);
        visit(OfToken, visitor);
        visit(ObjectName2, visitor);
        visit(ReferencingClause, visitor);
        // The walk goes straight to the three tokens, so the visitor is not handed the node that
        // groups them.
        if (ForEachRow != nullptr) {
            visit(ForEachRow->Token1, visitor);
            visit(ForEachRow->Token2, visitor);
            visit(ForEachRow->Token3, visitor);
        }
        visit(EnableDisableToken, visitor);
        visitor->PostExecute(this);
    });
}

// BEFORE  INSERT …: the event clause's text brings its own leading blank.
WideString TKxSimpleDmlTriggerClause::GetAsText() {
    WideString text = Timing != nullptr ? textOf(Timing->Token1) : WideString();
    // BEFORE and AFTER fill only the first token; the second is there for a timing of two words,
    // INSTEAD OF.
    if (Timing != nullptr && Timing->Token2 != nullptr) text += DmChars + Timing->Token2->AsText;
    if (EventClause != nullptr) text += DmChars + EventClause->GetAsText();
    return text;
}

void TKxSimpleDmlTriggerClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (Timing != nullptr) {
            visit(Timing->Token1, visitor);
            visit(Timing->Token2, visitor);
        }
        visit(EventClause, visitor);
        visitor->PostExecute(this);
    });
}

// A compound trigger opens with FOR instead of a timing, because its timing points head the
// sections of its body. As in the simple clause, the blank added here and the one that begins the
// event text give two blanks after FOR.
WideString TKxCompoundDmlTriggerClause::GetAsText() {
    WideString text = textOf(ForToken);
    if (EventClause != nullptr) text += DmChars + EventClause->GetAsText();
    return text;
}

void TKxCompoundDmlTriggerClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ForToken, visitor);
        visit(EventClause, visitor);
        visitor->PostExecute(this);
    });
}

// AFTER CREATE OR DROP
// ON app.SCHEMA
WideString TKxNonDmlTriggerClause::GetAsText() {
    WideString text = Timing != nullptr ? textOf(Timing->Token1) : WideString();
    // Each event text begins with its own blank, so none is added after the timing. That is why
    // AFTER CREATE has one blank here while the DML clauses have two.
    text += eventsText(DdlEvents) + eventsText(DatabaseEvents);
    text = PPAddLinebreak(std::move(text)) + textOf(OnToken);
    if (SchemaToken != nullptr) {
        // The dot is written only together with an owner, and neither side of it gets a blank:
        // app.SCHEMA with an owner, a bare SCHEMA without.
        if (SchemaOwnerToken != nullptr)
            text += DmChars + SchemaOwnerToken->AsText + textOf(DotToken) + SchemaToken->AsText;
        else
            text += DmChars + SchemaToken->AsText;
    }
    if (DatabaseToken != nullptr) text += DmChars + DatabaseToken->AsText;
    return text;
}

// Owner and dot come before SCHEMA here, matching the order of the rebuilt text.
void TKxNonDmlTriggerClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (Timing != nullptr) visit(Timing->Token1, visitor);
        visitEvents(DdlEvents, visitor);
        visitEvents(DatabaseEvents, visitor);
        visit(OnToken, visitor);
        visit(SchemaOwnerToken, visitor);
        visit(DotToken, visitor);
        visit(SchemaToken, visitor);
        visit(DatabaseToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TKxPlsql_Trigger ------------------------------------------------------------------------

int TKxPlsql_Trigger::DoParseStatement(TCustomSqlStatement* owner) {
    // The base class's result is kept unless a later step fails. The body, the compound body and
    // the CALL each overwrite it with their own non-zero code, so the caller gets the code of the
    // last of them that failed.
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (auto* p = dynamic_cast<TKxCreateOrReplace*>(CreateOrReplace)) markKeyword(p->ReplaceToken);
    if (TriggerName != nullptr) TriggerName->doParse(this, TriggerName, elcreatetriggerTriggerName);
    if (auto* simple = dynamic_cast<TKxSimpleDmlTriggerClause*>(TriggerClause)) {
        // Each of the three clause classes carries its own FireMode, and the branch taken copies
        // it up so that users of the trigger need not know the clause's class.
        FireMode = simple->FireMode;
        if (simple->Timing != nullptr) markKeyword(simple->Timing->Token1);
        // The triggered table (in the NESTED TABLE form the nested column) is reported as a
        // table and is the table the body's :NEW and :OLD stand for.
        TKxDmlEventClause* events = simple->EventClause;
        // Null when the clause has no events or no object name; then no table is reported and
        // TableToken is left as it was.
        TKx_Attr* table = events != nullptr ? events->ObjectName : nullptr;
        if (table != nullptr) {
            // The last token is the table proper: of a qualified name such as hr.emp it is emp.
            TableToken = table->getlasttoken();
            if (TableToken != nullptr) TableToken->Location = elcreatetriggerTableName;
            table->doParse(this, table, elcreatetriggerTableName);
            // This runs before the body is parsed below with this trigger as its owner, so the
            // table is already in the trigger's list when the statements of the body are bound.
            // Moving it after the body would take that away.
            TKxTable* t = createTable(table);
            t->SeteffectType(tetTriggerOn);
            addToTables(t);
        }
    } else if (auto* compound = dynamic_cast<TKxCompoundDmlTriggerClause*>(TriggerClause)) {
        // A compound trigger's table is neither reported nor added to the tables.
        FireMode = compound->FireMode;
    } else if (auto* nonDml = dynamic_cast<TKxNonDmlTriggerClause*>(TriggerClause)) {
        FireMode = nonDml->FireMode;
        // A trigger's DDL and database events sit in two separate lists, and both have to be
        // marked.
        markEventKeywords(nonDml->DdlEvents);
        markEventKeywords(nonDml->DatabaseEvents);
    }
    // Applies to simple and compound triggers alike, as eventClauseOf reads both clauses. In each
    // REFERENCING item the row word (OLD, NEW or PARENT) is marked, but not the alias.
    if (TKxDmlEventClause* events = eventClauseOf(TriggerClause)) {
        markKeyword(events->NestedToken);
        if (auto* referencing =
                dynamic_cast<TKx_OracleReferencingClause*>(events->ReferencingClause))
            for (int i = 0; i < countOf(referencing->Items); ++i)
                if (auto* item = dynamic_cast<TKx_DummyNode*>(nodeAt(referencing->Items, i)))
                    markKeyword(item->Token1);
    }
    // The body is parsed with the trigger as its owner, and a failure here does not keep the
    // condition and the CALL below from being bound.
    if (TriggerBody != nullptr)
        if (const int r = TriggerBody->DoParseStatement(this); r != 0) result = r;
    if (CompoundBody != nullptr)
        if (const int r = CompoundBody->DoParse(this); r != 0) result = r;
    // Only the condition between the parentheses is bound. The outcome does not enter the result.
    if (WhenNode != nullptr) bindExpression(WhenNode->Node1, this, elplsqlexpr);
    if (CallStatement) {
        // The grammar captures CALL as a stand-in; the CALL class takes its tokens over and is
        // its tokens.
        if (dynamic_cast<TKxStatementShell*>(CallStatement.get()) != nullptr) {
            if (TCustomSqlStatement* own = MakeSmallStatement(sstOracleCall, CallStatement->DBVendor)) {
                for (int i = 0; i < CallStatement->SourceTokenList->Count(); ++i)
                    own->SourceTokenList->Add(CallStatement->SourceTokenList->GetItem(i));
                own->TerminatorToken = CallStatement->TerminatorToken;
                CallStatement.reset(own);
            }
        }
        // The first token is the word CALL itself; a statement without tokens has nothing to mark.
        if (CallStatement->SourceTokenList->Count() > 0)
            markKeyword(CallStatement->SourceTokenList->GetItem(0));
        if (const int r = CallStatement->ParseStatement(this, true); r != 0) result = r;
        // A CALL can report zero and still not be parsed. That counts as a failure with code 1,
        // unless an earlier code is already there to be returned.
        if (!CallStatement->Parsed && result == 0) result = 1;
    }
    return result;
}

WideString TKxPlsql_Trigger::GetAsText() {
    // Builds the heading first, then the WHEN line, the body or CALL and the closing semicolon,
    // each of them only if present. Without a CREATE prefix the text starts at TRIGGER.
    WideString text;
    if (auto* p = dynamic_cast<TKxCreateOrReplace*>(CreateOrReplace)) {
        text = textOf(p->CreateToken);
        if (p->OrToken != nullptr)
            text += DmChars + p->OrToken->AsText + DmChars + textOf(p->ReplaceToken);
        text += DmChars;
    }
    text += textOf(TriggerToken) + DmChars + textOf(TriggerName);
    text += WideString(return_code) + textOf(TriggerClause);
    // Clamped at zero because the cast would turn a negative setting into an enormous string
    // length.
    const WideString indent(static_cast<std::size_t>(std::max<int32_t>(0, gFmtOpt->IdentLen)),
                            u' ');
    if (WhenNode != nullptr) {
        WideString when = textOf(WhenNode->Token1) + DmChars + textOf(WhenNode->Token2);
        // The offset is the column where the condition starts: "WHEN (" is 6 characters long and
        // the blank makes it 7, so further lines of a condition that spans lines are moved by 7 to
        // stand under its first character.
        when += DmChars + AdjustPos(textOf(WhenNode->Node1), GetPPLength(when) + 1);
        when += DmChars + textOf(WhenNode->Token3);
        text = PPAddLinebreak(std::move(text)) + indent + when;
    }
    if (TriggerBody != nullptr) text = PPAddLinebreak(std::move(text)) + TriggerBody->GetAsText();
    if (CompoundBody != nullptr) text = PPAddLinebreak(std::move(text)) + CompoundBody->GetAsText();
    if (CallStatement) {
        // The CALL's own text runs to the end of the unit when no ";" ends it.
        WideString call = CallStatement->GetAsText();
        // Cuts blanks and line breaks off the end so that the semicolon appended below follows the
        // last word of the call directly.
        while (!call.empty() && (call.back() == u' ' || call.back() == u'\r' ||
                                 call.back() == u'\n' || call.back() == u'\t'))
            call.pop_back();
        text = PPAddLinebreak(std::move(text)) + call;
    }
    return text + textOf(SemicolonToken);
}

// The walk keeps source order. The prefix and the WHEN part are taken apart into their tokens
// here, and the CALL, being a statement held by an owning pointer, is walked by its own Iterate.
void TKxPlsql_Trigger::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (auto* p = dynamic_cast<TKxCreateOrReplace*>(CreateOrReplace)) {
            visit(p->CreateToken, visitor);
            visit(p->OrToken, visitor);
            visit(p->ReplaceToken, visitor);
        }
        visit(TriggerToken, visitor);
        visit(TriggerName, visitor);
        visit(TriggerClause, visitor);
        if (WhenNode != nullptr) {
            visit(WhenNode->Token1, visitor);
            visit(WhenNode->Token2, visitor);
            visit(WhenNode->Node1, visitor);
            visit(WhenNode->Token3, visitor);
        }
        visit(TriggerBody, visitor);
        visit(CompoundBody, visitor);
        if (CallStatement) CallStatement->Iterate(visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// The clause, REFERENCING, FOR EACH ROW and WHEN each start a line indented by IdentLen; ON and
// ENABLE or DISABLE stay on the line of the events.
void TKxPlsql_Trigger::p3_linebreak() {
    const int32_t indent = gFmtOpt->IdentLen;
    // Puts a token at the head of a new line, indented by IdentLen blanks. A null token is
    // ignored, so the optional parts can be passed without a test.
    auto startLine = [indent](TSourceToken* token) {
        if (token == nullptr) return;
        token->setpp_linebreakbefore(1);
        token->setpp_spacebefore(indent);
    };
    if (TriggerClause != nullptr) startLine(TriggerClause->GetStartToken());
    // Only the simple DML clause has its inner parts moved to lines of their own; for the other
    // clauses just the first token of the clause starts a line.
    if (auto* simple = dynamic_cast<TKxSimpleDmlTriggerClause*>(TriggerClause)) {
        if (TKxDmlEventClause* events = simple->EventClause) {
            if (events->ReferencingClause != nullptr)
                startLine(events->ReferencingClause->GetStartToken());
            if (events->ForEachRow != nullptr) startLine(events->ForEachRow->Token1);
        }
    }
    if (WhenNode != nullptr) startLine(WhenNode->Token1);
}

// Passes layout on to the children that arrange themselves. The body, the compound body and the
// CALL get zero offsets; the compound body adds the indent of its sections in its own p3_subnode.
void TKxPlsql_Trigger::p3_subnode() {
    if (auto* simple = dynamic_cast<TKxSimpleDmlTriggerClause*>(TriggerClause))
        if (simple->EventClause != nullptr && simple->EventClause->ReferencingClause != nullptr)
            simple->EventClause->ReferencingClause->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (WhenNode != nullptr && WhenNode->Node1 != nullptr)
        WhenNode->Node1->ppv3(this, false, 0, 0, WhenNode->Token1, elUnknown);
    if (TriggerBody != nullptr) TriggerBody->ppv3(this, true, 0, 0, nullptr, elUnknown);
    if (CompoundBody != nullptr) CompoundBody->ppv3(this, true, 0, 0, nullptr, elUnknown);
    if (CallStatement) CallStatement->ppv3(this, true, 0, 0, nullptr, elUnknown);
}

// ---- Compound trigger body -------------------------------------------------------------------

// COMPOUND TRIGGER
//   g_count NUMBER := 0;
//   BEFORE EACH ROW IS
//   BEGIN
//       ...
//   END BEFORE EACH ROW;
// END t;
int TKxPlsql_CompoundTriggerBody::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    int result = 0;
    // The raw tokens of this node are COMPOUND at 0, TRIGGER at 1 and END at 2; the other methods
    // of the class rely on the same positions.
    markKeyword(rawAt(this, 0));
    // A failure in the declarations does not end the parse: every section is still parsed, and the
    // result is 1 if any part failed.
    if (Declarations != nullptr && Declarations->DoParse(statement) != 0) result = 1;
    if (Sections != nullptr)
        for (TKxVisitedAbs* item : Sections->Items)
            if (auto* section = dynamic_cast<TKxPlsql_TimingPointSection*>(item))
                if (section->DoParse(statement) != 0) result = 1;
    return result;
}

WideString TKxPlsql_CompoundTriggerBody::GetAsText() {
    WideString text = textOf(rawAt(this, 0)) + DmChars + textOf(rawAt(this, 1));
    // Declarations and sections are first joined without an indent, so that the whole block can be
    // indented in one step below.
    WideString inner = Declarations != nullptr ? Declarations->GetAsText() : WideString();
    if (Sections != nullptr)
        for (TKxVisitedAbs* item : Sections->Items)
            if (TKx_Node* section = item != nullptr ? item->AsKxNode() : nullptr) {
                // The break comes only when something stands before the section, so a body without
                // declarations does not begin with an empty line.
                if (!inner.empty()) inner = PPAddLinebreak(std::move(inner));
                inner += section->GetAsText();
            }
    // With neither declarations nor sections nothing is appended, and END follows on the line
    // after COMPOUND TRIGGER.
    if (!inner.empty()) appendIndented(text, inner, gFmtOpt->IdentLen);
    text = PPAddLinebreak(std::move(text)) + textOf(rawAt(this, 2));
    // The text stops at the label; the closing semicolon belongs to the trigger, which appends it
    // after this text.
    if (EndLabel != nullptr) text += DmChars + EndLabel->AsText;
    return text;
}

void TKxPlsql_CompoundTriggerBody::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(rawAt(this, 1), visitor);
        visit(Declarations, visitor);
        if (Sections != nullptr)
            for (TKxVisitedAbs* item : Sections->Items) visit(item->AsKxNode(), visitor);
        visit(rawAt(this, 2), visitor);
        visit(EndLabel, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CompoundTriggerBody::p3_linebreak() {
    // Only END is moved here; the lines above it come from the declarations and the sections.
    if (TSourceToken* end = rawAt(this, 2)) end->setpp_linebreakbefore(1);
}

// The sections stand where the declarations do, one empty line apart.
void TKxPlsql_CompoundTriggerBody::p3_subnode() {
    // The laid-out form indents sections by the block indent setting, whereas the rebuilt text of
    // GetAsText uses IdentLen, so the two can differ in depth.
    const int32_t indent = gFmtOpt->BEStyle_BlockIndentSize;
    if (Declarations != nullptr) Declarations->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (Sections == nullptr) return;
    for (std::size_t i = 0; i < Sections->Items.size(); ++i) {
        auto* section = dynamic_cast<TKxPlsql_TimingPointSection*>(Sections->Items[i]);
        if (section == nullptr) continue;
        section->ppv3(this, true, indent, indent, nullptr, elUnknown);
        // Two line breaks after the semicolon make one empty line, and the last item gets none.
        // With three sections the first and second are followed by an empty line if the option is
        // on.
        if (i + 1 < Sections->Items.size() && section->SemicolonToken != nullptr &&
            RunInsertBlankLineInBatchSqls())
            section->SemicolonToken->setpp_linebreakafter(2);
    }
}

int TKxPlsql_TimingPointSection::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    // The raw tokens are the words that open the section, BEFORE EACH ROW IS for example, while
    // EndWords holds the timing words repeated after END.
    for (int i = 0; i < rawCount(this); ++i) markKeyword(rawAt(this, i));
    for (TSourceToken* t : EndWords) markKeyword(t);
    // Whatever non-zero code the block returns is reduced to 1, and a section without a block
    // counts as parsed.
    return Body != nullptr && Body->DoParseStatement(statement) != 0 ? 1 : 0;
}

WideString TKxPlsql_TimingPointSection::GetAsText() {
    WideString text;
    for (int i = 0; i < rawCount(this); ++i) {
        if (i > 0) text += DmChars;
        text += textOf(rawAt(this, i));
    }
    if (Body != nullptr) text = PPAddLinebreak(std::move(text)) + Body->GetAsText();
    // The repeated timing words continue the line on which the block's text ends, giving END
    // BEFORE EACH ROW with the semicolon directly behind.
    for (TSourceToken* t : EndWords) text += DmChars + t->AsText;
    return text + textOf(SemicolonToken);
}

void TKxPlsql_TimingPointSection::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < rawCount(this); ++i) visit(rawAt(this, i), visitor);
        visit(Body, visitor);
        for (TSourceToken* t : EndWords) visit(t, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_TimingPointSection::p3_linebreak() {
    // Takes away the space before the semicolon so that it stands directly after the last timing
    // word.
    if (SemicolonToken != nullptr) SemicolonToken->setpp_spacebefore(0);
}

void TKxPlsql_TimingPointSection::p3_subnode() {
    if (Body != nullptr) Body->ppv3(this, true, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
