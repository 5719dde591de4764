// Named values and value lists: the value's text, ownership of the list, extraction and the
// enumerator; the inspected-object record.
#include <gtest/gtest.h>

#include <memory>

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

TEST(Value, LiteralMakersAndReaders) {
    struct Case {
        const char* id;
        TKxValue* (*make)(TSourceToken*);
        const char16_t* text;  ///< nullptr: no token
        int64_t integer;
        double number;
    };
    const Case cases[] = {
        {"integer", makeInteger, u"42", 42, 42.0},
        {"integer-negative", makeInteger, u"-7", -7, -7.0},
        {"integer-no-token", makeInteger, nullptr, 0, 0.0},
        {"integer-not-a-number", makeInteger, u"4x", 0, 0.0},
        {"float", makeFloat, u"2.5", 0, 2.5},  // intVal reads no float
        {"string", makeString, u"12", 12, 12.0},
        {"string-word", makeString, u"abc", 0, 0.0},
        {"string-not-ascii", makeString, u"\u0661", 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TSourceToken token;
        if (c.text != nullptr) token.AsText = c.text;
        std::unique_ptr<TKxValue> value(c.make(c.text != nullptr ? &token : nullptr));
        EXPECT_EQ(value->SourceToken, c.text != nullptr ? &token : nullptr);
        EXPECT_EQ(intVal(value.get()), c.integer);
        EXPECT_EQ(floatVal(value.get()), c.number);
        EXPECT_EQ(strVal(value.get()), c.text != nullptr ? WideString(c.text) : WideString());
    }
    EXPECT_EQ(std::unique_ptr<TKxValue>(makeInteger(nullptr))->NodeTag, T_Integer);
    EXPECT_EQ(intVal(nullptr), 0);
    TKxValue other;  // no literal tag
    TSourceToken five;
    five.AsText = u"5";
    other.SetSourceToken(&five);
    EXPECT_EQ(intVal(&other), 0);
    EXPECT_EQ(floatVal(&other), 0.0);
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
