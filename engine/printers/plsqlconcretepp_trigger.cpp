// The PL/SQL trigger printer:
//   CREATE OR REPLACE TRIGGER emp_audit
//     BEFORE INSERT OR UPDATE OF salary,bonus ON emp
//     REFERENCING OLD AS o NEW AS n
//     FOR EACH ROW
//     WHEN ( n.salary > 0 )
//   BEGIN
//     ...
//   END;
// The heading's clauses are indented by IdentLen; the body starts at column 0.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "printers/plsqlconcretepp.h"
#include "printers/plsqlconcretepp_shared.h"
#include "statements/sqlstatement.h"

namespace zant {

using namespace plsqlpp;
using pp::tok;

void TKxPlsql_Trigger::CreatePP() {
    if (CustomPP() == nullptr) SetCustomPP(new TKxPlsql_TriggerPP(this));
}

namespace {

/// The events, each after a blank, each OR before the event it joins.
WideString eventsText(TKx_List* events) {
    WideString text;
    for (int i = 0; i < countOf(events); ++i) {
        TKx_Node* item = nodeAt(events, i);
        if (item == nullptr) continue;
        if (i > 0 && item->SeparatorToken != nullptr) text += DmChars + tok(item->SeparatorToken);
        if (auto* dml = dynamic_cast<TKxDmlEventOperation*>(item)) {
            text += DmChars + tok(dml->OperatorToken);
            if (dml->OfToken != nullptr) text += DmChars + tok(dml->OfToken);
            if (dml->Columns != nullptr)
                text += DmChars + NamelistAsPrettyText(dml->Columns, false);
        } else if (auto* ddl = dynamic_cast<TKxDdlEventOperation*>(item)) {
            text += DmChars + tok(ddl->OperatorToken);
            if (ddl->OperatorToken2 != nullptr) text += DmChars + tok(ddl->OperatorToken2);
        } else if (auto* db = dynamic_cast<TKxDatabaseEventOperation*>(item)) {
            text += DmChars + tok(db->OperatorToken);
        } else {
            text += DmChars + pp::node(item);
        }
    }
    return text;
}

/// A DML event clause: the events and ON table on the timing's line, then REFERENCING, FOR
/// EACH ROW and ENABLE or DISABLE each on a line of its own, indented.
WideString dmlEventsText(TKxDmlEventClause* c) {
    if (c == nullptr) return {};
    WideString text = eventsText(c->Events) + DmChars + tok(c->OnToken);
    if (c->NestedToken != nullptr)
        text += DmChars + tok(c->NestedToken) + DmChars + tok(c->TableToken);
    text += DmChars + pp::node(c->ObjectName);
    if (c->OfToken != nullptr)
        text += DmChars + tok(c->OfToken) + DmChars + pp::node(c->ObjectName2);
    const WideString indent = pp::blanks(gFmtOpt->IdentLen);
    if (c->ReferencingClause != nullptr) {
        endLine(text);
        text += indent + pp::node(c->ReferencingClause);
    }
    if (auto* row = c->ForEachRow) {
        endLine(text);
        text += indent + tok(row->Token1) + DmChars + tok(row->Token2) + DmChars + tok(row->Token3);
    }
    if (c->EnableDisableToken != nullptr) {
        endLine(text);
        text += indent + tok(c->EnableDisableToken);
    }
    return text;
}

/// ON [owner.]SCHEMA or ON DATABASE, the qualifier, dot and SCHEMA written together.
WideString nonDmlTargetText(TKxNonDmlTriggerClause* c) {
    WideString text = DmChars + tok(c->OnToken);
    if (c->SchemaToken != nullptr)
        text += DmChars + tok(c->SchemaOwnerToken) + tok(c->DotToken) + tok(c->SchemaToken);
    if (c->DatabaseToken != nullptr) text += DmChars + tok(c->DatabaseToken);
    return text;
}

WideString timingText(TKx_DummyNode* timing) {
    if (timing == nullptr) return {};
    WideString text = tok(timing->Token1);
    if (timing->Token2 != nullptr) text += DmChars + tok(timing->Token2);
    return text;
}

/// The text without its trailing blanks and line breaks.
WideString trimmedEnd(WideString text) {
    while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r' ||
                             text.back() == u'\n'))
        text.pop_back();
    return text;
}

/// The tokens of the statement that holds the trigger, from the trigger's first token on.
WideString writtenText(TKxPlsql_Trigger* s) {
    TSourceToken* first = s->GetStartToken();
    if (first == nullptr || first->OwnerStmt == nullptr) return s->GetAsText();
    TSourceTokenList* tokens = first->OwnerStmt->SourceTokenList.get();
    WideString text;
    bool started = false;
    for (int i = 0; tokens != nullptr && i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        started = started || t == first;
        if (started) text += tok(t);
    }
    return trimmedEnd(text);
}

}  // namespace

WideString TKxPlsql_TriggerPP::print(TKxPlsql_Trigger* s) {
    // A compound body is not kept in the tree: the unit is written as it stands in the script,
    // each token in its letter case, so that none is lost.
    if (dynamic_cast<TKxCompoundDmlTriggerClause*>(s->TriggerClause) != nullptr)
        return writtenText(s);
    WideString text = createOrReplaceText(s->CreateOrReplace);
    pp::appendWord(text, tok(s->TriggerToken));
    text += DmChars + pp::node(s->TriggerName);

    // Timing and events on the second line, indented.
    WideString heading;
    if (auto* simple = dynamic_cast<TKxSimpleDmlTriggerClause*>(s->TriggerClause)) {
        heading = timingText(simple->Timing) + dmlEventsText(simple->EventClause);
    } else if (auto* compound = dynamic_cast<TKxCompoundDmlTriggerClause*>(s->TriggerClause)) {
        heading = tok(compound->ForToken) + dmlEventsText(compound->EventClause);
    } else if (auto* nonDml = dynamic_cast<TKxNonDmlTriggerClause*>(s->TriggerClause)) {
        heading = timingText(nonDml->Timing) + eventsText(nonDml->DdlEvents) +
                  eventsText(nonDml->DatabaseEvents) + nonDmlTargetText(nonDml);
    } else if (s->TriggerClause != nullptr) {
        heading = pp::node(s->TriggerClause);
    }
    if (!heading.empty()) {
        endLine(text);
        text += pp::blanks(gFmtOpt->IdentLen) + heading;
    }

    if (auto* w = s->WhenNode) {
        endLine(text);
        text += pp::blanks(gFmtOpt->IdentLen) + tok(w->Token1) + DmChars + tok(w->Token2) + DmChars;
        appendAligned(text, pp::node(w->Node1), 0);
        text += DmChars + tok(w->Token3);
    }
    if (s->TriggerBody != nullptr) {
        endLine(text);
        text += pp::node(s->TriggerBody);
    }
    if (s->CallStatement) {
        // The CALL body; its own text may run on to the end of the unit when no ";" ends it.
        endLine(text);
        // Without a printer of its own it is written token by token, each in its letter case.
        TCustomSqlStatement* call = s->CallStatement.get();
        WideString body;
        if (call->CustomPP() != nullptr) {
            body = call->GetAsPrettyText();
        } else {
            for (int i = 0; i < call->SourceTokenList->Count(); ++i)
                body += tok(call->SourceTokenList->GetItem(i));
        }
        text += trimmedEnd(body);
    }
    return text + terminator(s);
}

}  // namespace zant
