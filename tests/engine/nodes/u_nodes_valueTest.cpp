// Named values and value lists: the value's text, ownership of the list, extraction and the
// enumerator; the inspected-object record.
#include <gtest/gtest.h>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_value.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace {

TEST(Value, TextIsTheReplacement) {
    TKxValue value;
    value.SetValueName(u":id");
    EXPECT_TRUE(value.GetAsText().empty());  // the variable event gave no replacement
    value.SetValueStr(u"42");
    EXPECT_EQ(value.GetAsText(), u"42");
    EXPECT_EQ(value.ValueName, u":id");
}

TEST(ValueList, ExtractAndOwnership) {
    TKxValueList list(false);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_FALSE(list.GetEnumerator()->MoveNext());

    // The statement owns its values; its lists do not, so removing or clearing frees nothing.
    TCustomSqlStatement statement;
    auto* a = new TKxValue(&statement);
    auto* b = new TKxValue(&statement);
    statement.getParams()->Add(a);
    statement.getParams()->Insert(0, b);
    EXPECT_EQ(statement.getParams()->IndexOf(a), 1);
    statement.getParams()->Remove(0);
    statement.getParams()->Clear();
    EXPECT_EQ(statement.ChildCount(), 2);

    list.Add(a);
    EXPECT_EQ(list.ExtractFirst(), a);
    EXPECT_EQ(list.Count(), 0);
    a->SetValueStr(u"alive");

    // An owning list frees what it removes and what is left at the end; ClearAndFree keeps the
    // ownership as it was.
    TKxValueList owning(true);
    owning.Add(new TKxValue());
    owning.Add(new TKxValue());
    owning.Remove(1);
    EXPECT_EQ(owning.Count(), 1);
    auto e = owning.GetEnumerator();
    EXPECT_TRUE(e->MoveNext());
    EXPECT_NE(e->GetCurrent(), nullptr);
    EXPECT_FALSE(e->MoveNext());
    owning.ClearAndFree();
    EXPECT_TRUE(owning.OwnsObjects());
    owning.Add(new TKxValue());
}

TEST(InspectDBObj, TokensAreNotOwned) {
    TSourceTokenList tokens(true);
    auto* t = new TSourceToken();
    tokens.Add(t);
    {
        TKxInspectDBObj obj;
        EXPECT_EQ(obj.ObjKind, ttObjUnknown);
        obj.ObjTokens->Add(t);
    }
    t->AsText = u"still owned by the script";
}

}  // namespace
