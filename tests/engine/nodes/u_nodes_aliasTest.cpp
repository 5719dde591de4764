// Alias clauses (name, column aliases, text forms, column search), attribute lists (ownership,
// enumeration, text, type marking) and the EXTRACT argument walk.
#include <gtest/gtest.h>

#include "engine/core/nodetree.h"
#include "engine/nodes/nametree.h"
#include "nodes/u_nodes_alias.h"

using namespace zant;
using namespace zant::testing;

namespace {

using AliasClause = TextOptionsTest;

/// x (a, b) as the grammar records it: name, parentheses and the column aliases with commas.
struct ColumnAliasScript {
    // The members die in reverse order, so the clause goes first, then the list it points to, then
    // the tokens both refer to. Keep this order when adding members.
    Script script{u"AS x ( a , b )"};
    TKx_List columns;
    TKx_AliasClause clause;
    ColumnAliasScript() {
        // The flag and the token are separate facts: the flag decides whether AS appears, the
        // token supplies the written spelling, here in capitals.
        clause.WithAs = true;
        clause.AsToken = script.find(u"AS");
        clause.AliasNameToken = script.find(u"x");
        clause.AliasLeftParen = script.find(u"(");
        clause.AliasRightParen = script.find(u")");
        columns.Add(script.find(u"a"));
        // The comma is not an item of the list. It hangs on the alias that follows it, which is
        // how the walk can report a, then the comma, then b.
        script.find(u"b")->SetSeparatorToken(script.find(u","));
        columns.Add(script.find(u"b"));
        // This points into the same object, so a copy of the struct would still refer to the
        // columns of the one it was copied from.
        clause.ColumnAliases = &columns;
    }
};

TEST_F(AliasClause, ColumnAliasesInTheTextForms) {
    ColumnAliasScript s;
    // The reported alias has a blank before the parenthesis and no AS; the pretty text has AS
    // and no blank there.
    EXPECT_EQ(ToUtf8(s.clause.GetAliastext()), "x (a,b)");
    EXPECT_EQ(ToUtf8(s.clause.GetAsPrettyText()), "AS x(a,b)");
    EXPECT_EQ(ToUtf8(s.clause.getAliasName()), "x");
    RecordingVisitor visitor;
    s.clause.Iterate(&visitor);
    EXPECT_EQ(visitor.tokens(), (std::vector<std::string>{"AS", "x", "(", "a", ",", "b", ")"}));
    // In the XML the AS is shown by the withas attribute and not as a token, and the comma is left
    // out, while both parentheses are written.
    EXPECT_EQ(ToUtf8(s.clause.GetAsXmlText()),
              "<aliasclause withas=\"true\">"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">x</sourcetoken>"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">(</sourcetoken>"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">a</sourcetoken>"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">b</sourcetoken>"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">)</sourcetoken></aliasclause>");
}

TEST_F(AliasClause, WithoutAsTheOwnKeywordIsNeitherWrittenNorWalked) {
    Script script(u"x");
    TKx_AliasClause clause;
    clause.AliasNameToken = script.find(u"x");
    EXPECT_EQ(ToUtf8(clause.GetAsPrettyText()), "x");
    RecordingVisitor visitor;
    clause.Iterate(&visitor);
    EXPECT_EQ(visitor.tokens(), std::vector<std::string>{"x"});
    // With AS and no written keyword, the clause's own "as" stands in.
    clause.WithAs = true;
    EXPECT_EQ(ToUtf8(clause.GetAsPrettyText()), "as x");
}

TEST_F(AliasClause, DottedAliasJoinsItsPartsWithADot) {
    Script script(u"a : b");
    TKx_List parts;
    parts.Add(script.find(u"a"));
    // The separator is deliberately not a dot: getAliasName joins with a dot whatever was written,
    // giving a.b, while the pretty text keeps the written colon, giving a:b.
    script.find(u"b")->SetSeparatorToken(script.find(u":"));
    parts.Add(script.find(u"b"));
    TKx_AliasClause clause;
    clause.AliasNameParts = &parts;
    EXPECT_EQ(ToUtf8(clause.getAliasName()), "a.b");
    // With AliasNameToken unset, the token of the alias is the last of its parts.
    EXPECT_EQ(clause.GetAliasToken(), script.find(u"b"));
    EXPECT_EQ(ToUtf8(clause.GetAsPrettyText()), "a:b");
    EXPECT_EQ(ToUtf8(clause.GetAsXmlText()),
              "<aliasclause withas=\"false\">"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">a</sourcetoken>"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">b</sourcetoken></aliasclause>");
}

TEST_F(AliasClause, SearchColumnLooksAtTheColumnAliasesOnly) {
    ColumnAliasScript s;
    TSourceTokenList extra(true);
    // The token goes to the owning list and the field to the caller. A field made inside a call
    // lives until that full expression ends, so passing its get() result to searchColumn is valid.
    auto column = [&extra](const char16_t* text) {
        auto* t = new TSourceToken();
        t->AsText = text;
        extra.Add(t);
        auto field = std::make_unique<TKxField>();
        field->FieldType = lftColumn;
        field->ColumnNameToken = t;
        return field;
    };
    // The capital B finds the alias b, so case does not count. The name x belongs to the clause
    // itself and is no column, so it is not found.
    EXPECT_TRUE(s.clause.searchColumn(column(u"B").get()));
    EXPECT_FALSE(s.clause.searchColumn(column(u"x").get()));
    EXPECT_TRUE(s.clause.getIncludeColumnAlias());

    // A clause with nothing set must answer with false, null or empty text and not fail on its
    // missing list.
    TKx_AliasClause bare;
    EXPECT_FALSE(bare.searchColumn(column(u"a").get()));
    EXPECT_FALSE(bare.getIncludeColumnAlias());
    EXPECT_EQ(bare.GetAliasToken(), nullptr);
    EXPECT_EQ(ToUtf8(bare.getAliasName()), "");
}

TEST_F(AliasClause, KeywordListInsideTheParentheses) {
    Script script(u"x ( KEY k1 , k2 )");
    TKx_List names;
    names.Add(script.find(u"k1"));
    script.find(u"k2")->SetSeparatorToken(script.find(u","));
    names.Add(script.find(u"k2"));
    TKx_AliasClause clause;
    clause.AliasNameToken = script.find(u"x");
    clause.AliasLeftParen = script.find(u"(");
    clause.AliasRightParen = script.find(u")");
    // The keyword stands once before the first name, with a blank after it, and the names are then
    // joined by their own commas without blanks.
    clause.ListKeyword = script.find(u"KEY");
    clause.KeywordNames = &names;
    EXPECT_EQ(ToUtf8(clause.GetAliastext()), "x (KEY k1,k2)");
    EXPECT_EQ(ToUtf8(clause.GetAsPrettyText()), "x(KEY k1,k2)");
    RecordingVisitor visitor;
    clause.Iterate(&visitor);
    EXPECT_EQ(visitor.tokens(), (std::vector<std::string>{"x", "(", "KEY", "k1", ",", "k2", ")"}));
}

using AttrList = TextOptionsTest;

TEST_F(AttrList, OwnershipOfTheItems) {
    // Not owning: Clear leaves the items alive; ClearAndFree frees them and the list still does
    // not own what it gets next (the sanitizer reports a leak or a double free otherwise).
    TKx_AttrList list(false);
    auto* kept = new TKx_Attr();
    list.Add(kept);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    kept->AttrType = 1;  // still alive
    // Adding the item again is also what releases it: Clear has dropped it from the list, and
    // ClearAndFree now deletes it with the second one.
    list.Add(kept);
    list.Add(new TKx_Attr());
    list.ClearAndFree();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(list.OwnsObjects());
    // This item is on the stack, so a list that had become owning would delete memory it must not.
    // Extract takes the item out before either object is destroyed.
    TKx_Attr later;
    list.Add(&later);
    list.Extract(0);

    // Owning: Remove frees, Extract hands the item over.
    TKx_AttrList owning(true);
    owning.Add(new TKx_Attr());
    auto* extracted = new TKx_Attr();
    owning.Add(extracted);
    owning.Add(new TKx_Attr());
    // After this removal the extracted item moves from index 1 to 0. The test deletes that one
    // itself, and the third is left for the list to free.
    owning.Remove(0);
    EXPECT_EQ(owning.Extract(0), extracted);
    delete extracted;
    EXPECT_EQ(owning.Count(), 1);
}

TEST_F(AttrList, NamesFromAList) {
    TKx_List list;
    TKx_AttrList names(false);
    TKx_listToTKx_AttrList(&list, &names);  // an empty list adds nothing
    TKx_listToTKx_AttrList(nullptr, &names);
    EXPECT_EQ(names.Count(), 0);
    TKx_Attr a, b;
    TKx_Node other;
    list.Add(&a);
    list.Add(&other);  // not a name: left out
    list.Add(&b);
    TKx_Attr before;
    names.Add(&before);
    TKx_listToTKx_AttrList(&list, &names);
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names.GetAttr(0), &before);
    EXPECT_EQ(names.GetAttr(1), &a);
    EXPECT_EQ(names.GetAttr(2), &b);
}

TEST_F(AttrList, EnumeratorTextAndTypes) {
    TKx_AttrList empty(false);
    EXPECT_FALSE(empty.GetEnumerator()->MoveNext());

    Script script(u"s.t , u");
    TKx_AttrList list(true);
    // Blanks count as tokens: s, dot, t are 0 to 2, then blank, comma and blank are 3 to 5, so u
    // stands at 6.
    TKx_Attr* first = buildName(script, nullptr, 0, 2);
    TKx_Attr* second = buildName(script, nullptr, 6, 6);
    second->SeparatorToken = script.find(u",");
    list.Add(first);
    list.Add(second);
    auto e = list.GetEnumerator();
    std::vector<TKx_Attr*> seen;
    while (e->MoveNext()) seen.push_back(e->GetCurrent());
    EXPECT_EQ(seen, (std::vector<TKx_Attr*>{first, second}));
    EXPECT_FALSE(e->MoveNext());

    EXPECT_EQ(ToUtf8(list.GetAsText()), "s.t,u");
    EXPECT_EQ(ToUtf8(list.GetAsPrettyText()), "s.t,u");
    RecordingVisitor visitor;
    list.Iterate(&visitor);
    EXPECT_EQ(visitor.tokens(), (std::vector<std::string>{"s", ".", "t", ",", "u"}));

    // The kind goes to the last word of each name, so t and u are marked. The qualifier s and the
    // kind stored on the name node itself stay unknown.
    list.setDBObjectType(ttObjView);
    EXPECT_EQ(script.find(u"t")->DBObjType, ttObjView);
    EXPECT_EQ(script.find(u"u")->DBObjType, ttObjView);
    EXPECT_EQ(script.find(u"s")->DBObjType, ttObjUnknown);
    EXPECT_EQ(first->DBObjType, ttObjUnknown);
    EXPECT_EQ(list.IndexOf(second), 1);

    // The assigned text replaces the plain text alone; the pretty text is still built from the two
    // items.
    list.SetAsText(u"v");
    EXPECT_EQ(ToUtf8(list.GetAsText()), "v");
    EXPECT_EQ(ToUtf8(list.GetAsPrettyText()), "s.t,u");
}

TEST(ExtractList, WalksFieldFromSource) {
    Script script(u"YEAR d");
    TKx_ExtractList extract;
    TKx_Attr* field = buildName(script, &extract, 0, 0);
    TKx_Attr* source = buildName(script, &extract, 2, 2);
    extract.ExtractField = field;
    extract.ExtractSource = source;
    RecordingVisitor visitor;
    extract.Iterate(&visitor);
    // The script holds no such word: the walk supplies a lower-case "from" of its own between the
    // field and the source.
    EXPECT_EQ(visitor.tokens(), (std::vector<std::string>{"YEAR", "from", "d"}));
    EXPECT_EQ(extract.NodeTag, T_ExtractList);
}

}  // namespace
