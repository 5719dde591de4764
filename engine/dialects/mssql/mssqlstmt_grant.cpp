// GRANT with its permissions, securable and principals: binding (no object is reported), text
// and walk. It has no layout rules of its own: its words keep the default spacing.
#include "core/kxbasetype_text.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using namespace mssqlstmt;
using parsenodes::nodeText;

namespace {

// The tag is compared before the cast, so null and nodes of other kinds both give null. BuildSql
// then empties SqlText and Iterate visits nothing; Bind casts directly and needs a GRANT node.
_TMssqlGrant* grantNode(TKx_Node* root) {
    return root != nullptr && root->NodeTag == T_MssqlGrant ? dynamic_cast<_TMssqlGrant*>(root)
                                                            : nullptr;
}

/// The permission list of either slot; the object permissions win when both are set.
TKx_List* permissionsOf(_TMssqlGrant* raw) {
    // Null when neither slot is set, as the callers expect. Bind, BuildSql and Iterate all choose
    // through this function, so they work on the same list.
    return raw->ObjectPermissions != nullptr ? raw->ObjectPermissions : raw->Permissions;
}

// The separator is stored on the item that follows it: in "SELECT, INSERT" the comma hangs on
// INSERT. Callers therefore ask only from index 1 on.
TSourceToken* separatorOf(TKx_List* list, int i) {
    auto* node = dynamic_cast<TKx_Node*>(list->GetItems(i));
    return node != nullptr ? node->SeparatorToken : nullptr;
}

/// The class words and "::" of a securable such as CERTIFICATE::c, in written order; empty for
/// a table or a name of the other forms.
std::vector<TSourceToken*> securableClassOf(TKx_DummyNode* on) {
    std::vector<TSourceToken*> words;
    for (TSourceToken* t : {on->Token2, on->Token3, on->Token4, on->Token5})
        if (t != nullptr) words.push_back(t);
    return words;
}

/// " ( a,b )" of the ON clause.
WideString columnsText(TKx_DummyNode* on) {
    // Starts with a space and ends without one, so it can be put on either side of the securable,
    // whose text is built the same way.
    return DmChars + textOf(rawTokenOf(on, 0)) + DmChars +
           NamelistAsText(dynamic_cast<TKx_List*>(on->Node3), false) + DmChars +
           textOf(rawTokenOf(on, 1));
}

}  // namespace

TMssqlGrant::TMssqlGrant(TDbVendor vendor)
    : TMssqlStatement(vendor), Grantees(new TKx_AttrList(false)) {
    SqlStatementType = sstMssqlGrant;
}

TMssqlGrant::~TMssqlGrant() {
    // The list object belongs to this statement, but the names in it are the same nodes that the
    // parse node's list holds. It is emptied before it is deleted.
    Grantees->Clear();
    delete Grantees;
}

// Starts by resetting what an earlier bind may have left; without that the grantees would be added
// a second time. Clauses that are absent then keep their empty values.
int TMssqlGrant::Bind() {
    auto* raw = static_cast<_TMssqlGrant*>(Root);
    Grantees->Clear();
    Securable = nullptr;
    Columns = nullptr;
    AsPrincipal.clear();
    IsAll = raw->AllToken != nullptr;
    WithGrantOption = raw->GrantOptionClause != nullptr;
    Permissions = permissionsOf(raw);
    MarkMssqlKeywords({raw->GrantToken, raw->AllToken, raw->PrivilegesToken, raw->ToToken});
    // A missing list ends the loop at once. Only items that are _TMssqlPermission nodes have words
    // to mark as keywords.
    for (int i = 0; Permissions != nullptr && i < Permissions->Count(); ++i)
        if (auto* p = dynamic_cast<_TMssqlPermission*>(Permissions->GetItems(i)))
            for (TSourceToken* word : p->Words) MarkMssqlKeywords({word});
    // Only plain names are copied, so Grantees can be shorter than the raw list. BuildSql and
    // Iterate use the raw one and cover the other items too.
    for (int i = 0; raw->Grantees != nullptr && i < raw->Grantees->Count(); ++i)
        if (auto* name = dynamic_cast<TKx_Attr*>(raw->Grantees->GetItems(i))) Grantees->Add(name);
    if (TKx_DummyNode* on = raw->OnClause) {
        MarkMssqlKeywords({on->Token1, on->Token2, on->Token3, on->Token4});
        Securable = on->Node1;
        Columns = dynamic_cast<TKx_List*>(on->Node3);
    }
    if (TKx_DummyNode* options = raw->GrantOptionClause)
        MarkMssqlKeywords({options->Token1, options->Token2, options->Token3});
    if (TKx_DummyNode* as = raw->AsClause) {
        MarkMssqlKeywords({as->Token1});
        AsPrincipal = textOf(as->Token2);
    }
    return 0;
}

// GRANT SELECT, INSERT (a, b) ON dbo.t TO u1, u2 WITH GRANT OPTION   ->
//   GRANT SELECT ,INSERT ( a,b ) ON dbo.t
//   TO u1,u2
//   WITH GRANT OPTION
void TMssqlGrant::BuildSql() {
    // Works from the parse node and not from the members filled by Bind, so a change to Securable
    // or Grantees does not show in the text.
    _TMssqlGrant* raw = grantNode(Root);
    if (raw == nullptr) {
        SqlText.clear();
        return;
    }
    WideString text = textOf(raw->GrantToken);
    for (TSourceToken* t : {raw->AllToken, raw->PrivilegesToken})
        if (t != nullptr) text += DmChars + t->AsText;
    if (TKx_List* list = permissionsOf(raw)) {
        for (int i = 0; i < list->Count(); ++i) {
            // A separator is set off by a space in front and none behind, which gives "SELECT
            // ,INSERT". The first item gets just the space after the preceding word.
            if (i > 0)
                text += DmChars + textOf(separatorOf(list, i));
            else
                text += DmChars;
            text += list->GetItems(i) != nullptr
                        ? static_cast<TKx_Node*>(list->GetItems(i))->GetAsText()
                        : WideString();
        }
    }
    if (TKx_DummyNode* on = raw->OnClause) {
        WideString securable = DmChars + textOf(on->Token1) + DmChars;
        // APPLICATION ROLE::r: the class words, then "::" against the name.
        const std::vector<TSourceToken*> words = securableClassOf(on);
        // No space follows the last two words. For APPLICATION, ROLE, :: the size is 3, so only
        // index 0 gets one (0 + 2 < 3) and the result is "APPLICATION ROLE::". With two words, as
        // in CERTIFICATE::, none is added.
        for (std::size_t i = 0; i < words.size(); ++i)
            securable += textOf(words[i]) + (i + 2 < words.size() ? WideString(1, DmChars) : WideString());
        securable += nodeText(on->Node1, false);
        // Int1 tells where the column list was written: 1 before ON, 2 after the securable, any
        // other value for no list.
        if (on->Int1 == 1)
            text += columnsText(on) + securable;
        else if (on->Int1 == 2)
            text += securable + columnsText(on);
        else
            text += securable;
    }
    text += WideString(return_code) + textOf(raw->ToToken) + DmChars +
            NamelistAsText(raw->Grantees, false);
    if (TKx_DummyNode* options = raw->GrantOptionClause)
        text += WideString(return_code) +
                wordsJoined({options->Token1, options->Token2, options->Token3}, false);
    if (TKx_DummyNode* as = raw->AsClause)
        text += WideString(return_code) + textOf(as->Token1) + DmChars + textOf(as->Token2);
    SqlText = text;
}

// Mirrors the order of BuildSql, and the two must change together. Each separator is visited just
// before the item that carries it.
void TMssqlGrant::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlGrant* raw = grantNode(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->GrantToken, visitor);
        visitToken(raw->AllToken, visitor);
        visitToken(raw->PrivilegesToken, visitor);
        if (TKx_List* list = permissionsOf(raw)) {
            for (int i = 0; i < list->Count(); ++i) {
                if (i > 0) visitToken(separatorOf(list, i), visitor);
                if (auto* p = dynamic_cast<TKx_Node*>(list->GetItems(i))) p->Iterate(visitor);
            }
        }
        if (TKx_DummyNode* on = raw->OnClause) {
            // Shared by both positions of the column list. At most one of the two tests on Int1
            // holds, so the list is visited once or not at all.
            auto columns = [&] {
                visitToken(rawTokenOf(on, 0), visitor);
                VisitNamelist(dynamic_cast<TKx_List*>(on->Node3), visitor);
                visitToken(rawTokenOf(on, 1), visitor);
            };
            if (on->Int1 == 1) columns();
            visitToken(on->Token1, visitor);
            for (TSourceToken* t : securableClassOf(on)) visitToken(t, visitor);
            if (on->Node1 != nullptr) on->Node1->Iterate(visitor);
            if (on->Int1 == 2) columns();
        }
        visitToken(raw->ToToken, visitor);
        VisitNamelist(raw->Grantees, visitor);
        if (TKx_DummyNode* options = raw->GrantOptionClause) {
            visitToken(options->Token1, visitor);
            visitToken(options->Token2, visitor);
            visitToken(options->Token3, visitor);
        }
        if (TKx_DummyNode* as = raw->AsClause) {
            visitToken(as->Token1, visitor);
            visitToken(as->Token2, visitor);
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
