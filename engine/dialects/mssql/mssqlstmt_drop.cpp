// DROP PROCEDURE, FUNCTION, TYPE and TRIGGER (their dropped names), DROP of every other object
// kind (kept as its tokens) and DISABLE or ENABLE TRIGGER: binding, text and walk. None of them
// has layout rules of its own.
#include "core/kxbasetype_text.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace mssqlstmt;

namespace {

/// The parts of the four raw DROP nodes that list names; `tail` holds ON, DATABASE, ALL and
/// SERVER of DROP TRIGGER (absent ones nullptr).
struct DropParts {
    TSourceToken* drop = nullptr;
    TSourceToken* kind = nullptr;
    TKx_List* names = nullptr;
    TSourceToken* tail[4] = {nullptr, nullptr, nullptr, nullptr};
};

bool dropPartsOf(TKx_Node* root, DropParts& parts) {
    if (auto* byName = dynamic_cast<_TMssqlDropByName*>(root)) {
        parts.drop = byName->DropToken;
        parts.kind = byName->ObjectToken;
        parts.names = byName->Names;
        return true;
    }
    if (auto* trigger = dynamic_cast<_TMssqlDropTrigger*>(root)) {
        parts.drop = trigger->DropToken;
        parts.kind = trigger->TriggerToken;
        parts.names = trigger->Names;
        parts.tail[0] = trigger->OnToken;
        parts.tail[1] = trigger->DatabaseToken;
        parts.tail[2] = trigger->AllToken;
        parts.tail[3] = trigger->ServerToken;
        return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DROP PROCEDURE, FUNCTION, TYPE, TRIGGER

TMssqlDropNames::TMssqlDropNames(TDbVendor vendor, TSqlStatementType type, TNodeTag tag,
                                 const char* className)
    : TMssqlStatement(vendor), Names(new TKx_AttrList(false)), tag_(tag), className_(className) {
    SqlStatementType = type;
}

TMssqlDropNames::~TMssqlDropNames() {
    Names->Clear();
    delete Names;
}

void TMssqlDropNames::clear() {
    TMssqlStatement::clear();
    Names->Clear();
}

int TMssqlDropNames::Bind() {
    DropParts parts;
    if (!dropPartsOf(Root, parts)) return -1;
    MarkMssqlKeywords(
        {parts.drop, parts.kind, parts.tail[0], parts.tail[1], parts.tail[2], parts.tail[3]});
    for (int i = 0; parts.names != nullptr && i < parts.names->Count(); ++i)
        if (auto* name = dynamic_cast<TKx_Attr*>(parts.names->GetItems(i))) Names->Add(name);
    return 0;
}

// DROP PROCEDURE a , b   ->   DROP PROCEDURE a,b
void TMssqlDropNames::BuildSql() {
    DropParts parts;
    if (Root == nullptr || !dropPartsOf(Root, parts)) {
        SqlText.clear();
        return;
    }
    SqlText = wordsJoined({parts.drop, parts.kind}, false) + DmChars + Names->GetAsText();
    for (TSourceToken* t : parts.tail)
        if (t != nullptr) SqlText += DmChars + t->AsText;
}

void TMssqlDropNames::Iterate(TKxVisitorAbs* visitor) {
    DropParts parts;
    if (Root == nullptr || !dropPartsOf(Root, parts)) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(parts.drop, visitor);
        visitToken(parts.kind, visitor);
        Names->Iterate(visitor);
        for (TSourceToken* t : parts.tail) visitToken(t, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// DROP of the other object kinds

TMssqlDropDbObject::TMssqlDropDbObject(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDropDbObject;
}

int TMssqlDropDbObject::Bind() {
    auto* raw = static_cast<_TMssqlDropDbObject*>(Root);
    MarkMssqlKeywords({raw->DropToken, raw->ObjectKindToken});
    // A ';' that is the last solid raw token is the statement's terminator.
    if (Root->RawTokens) {
        TSourceToken* last = Root->RawTokens->LastSolidToken(false);
        if (last != nullptr && last->TokenType == ttSemicolon) {
            Root->SemicolonToken = last;
            TerminatorToken = last;
        }
    }
    return 0;
}

// DROP SCHEMA /* old */ s   ->   DROP SCHEMA s;  DROP SYNONYM dbo . x   ->   DROP SYNONYM dbo.x
void TMssqlDropDbObject::BuildSql() { SqlText = tokensJoinedAtDots(solidRawTokens(Root), false); }

WideString TMssqlDropDbObject::GetAsPrettyText() {
    return tokensJoinedAtDots(solidRawTokens(Root), true);
}

void TMssqlDropDbObject::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < rawCount(Root); ++i) {
            TSourceToken* t = rawTokenOf(Root, i);
            // The end of the input is no token of the statement.
            if (t->TokenCode == 0) break;
            if (t->TokenType != ttSemicolon) t->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// DISABLE and ENABLE TRIGGER

TMssqlDisableTrigger::TMssqlDisableTrigger(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDisableTrigger;
}

int TMssqlDisableTrigger::Bind() {
    auto* raw = static_cast<_TMssqlDisableTrigger*>(Root);
    MarkMssqlKeywords({raw->SwitchToken, raw->TriggerToken, raw->AllToken, raw->OnToken});
    if (raw->Target != nullptr && raw->Target->Node1 == nullptr)
        MarkMssqlKeywords({raw->Target->Token1, raw->Target->Token2});
    return 0;
}

// DISABLE TRIGGER t1 , t2 ON dbo.t   ->   DISABLE TRIGGER t1,t2 ON dbo.t
void TMssqlDisableTrigger::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlDisableTrigger*>(Root);
    if (raw == nullptr) {
        SqlText.clear();
        return;
    }
    WideString text = wordsJoined({raw->SwitchToken, raw->TriggerToken}, false) + DmChars;
    text += raw->AllToken != nullptr ? raw->AllToken->AsText : NamelistAsText(raw->Names, false);
    text += DmChars + textOf(raw->OnToken);
    if (TKx_DummyNode* target = raw->Target) {
        if (target->Node1 != nullptr)
            text += DmChars + target->Node1->GetAsText();
        else
            text += DmChars + wordsJoined({target->Token1, target->Token2}, false);
    }
    SqlText = text;
}

void TMssqlDisableTrigger::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlDisableTrigger*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->SwitchToken, visitor);
        visitToken(raw->TriggerToken, visitor);
        if (raw->AllToken != nullptr)
            visitToken(raw->AllToken, visitor);
        else
            VisitNamelist(raw->Names, visitor);
        visitToken(raw->OnToken, visitor);
        if (TKx_DummyNode* target = raw->Target) {
            if (target->Node1 != nullptr) {
                target->Node1->Iterate(visitor);
            } else {
                visitToken(target->Token1, visitor);
                visitToken(target->Token2, visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
