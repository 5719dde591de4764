// The node base: text built from tokens, first and last token, list text and list upkeep, name
// lists, node helpers, and the statement as a node.
#include <gtest/gtest.h>

#include "core/kxnode.h"
#include "nodetree.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// A node over the given tokens of a script.
PartsNode* nodeOf(TKxComponent* owner, std::initializer_list<TSourceToken*> tokens) {
    auto* n = new PartsNode(owner);
    for (TSourceToken* t : tokens) n->add(t);
    return n;
}

TEST(KxNodeText, KeepsWhiteSpaceAroundAComment) {
    // «a», a comment and «b» on one line: the comment becomes one blank, the white space around
    // it stays, and what follows «b» up to the next solid token is part of the text.
    Script s(u"a  /* c */   b\r\n  x");
    PartsNode root;
    root.add(s.find(u"a")).add(s.find(u"b"));
    EXPECT_EQ(show(root.GetAsText()), show(u"a   "
                                           u"   b\r\n  "));
}

TEST(KxNodeText, TokenForms) {
    struct Case {
        const char* id;
        std::u16string sql;
        std::vector<std::u16string> visited;
        std::u16string expected;
    };
    const Case cases[] = {
        {"text-1.percent", u"a % b", {u"a", u"%", u"b"}, u"a% b"},
        {"text-1.line-comment", u"a -- c\r\nb", {u"a", u"b"}, u"a  \r\nb"},
        {"text-1.last-token", u"a b", {u"a", u"b"}, u"a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        PartsNode node;
        for (const auto& text : c.visited) node.add(s.find(text));
        EXPECT_EQ(show(node.GetAsText()), show(c.expected));
    }
}

TEST(KxNodeText, TokenWithoutListIsAppendedAfterABlank) {
    TSourceToken loose;
    loose.AsText = u"x";
    PartsNode node;
    node.add(&loose);
    EXPECT_EQ(show(node.GetAsText()), show(u" x"));
}

TEST(KxNodeText, AssignedTextReplacesTheTokensOfItsNode) {
    Script s(u"a b c");
    PartsNode root;
    PartsNode* child = nodeOf(&root, {s.find(u"b")});
    child->SetAsText(u"X");
    root.add(s.find(u"a")).add(child).add(s.find(u"c"));
    const std::string text = ToUtf8(root.GetAsText());
    EXPECT_EQ(text.find('b'), std::string::npos) << text;
    EXPECT_NE(text.find("X"), std::string::npos) << text;
    EXPECT_EQ(text.front(), 'a');
    EXPECT_EQ(text.back(), 'c');
    // The root's own assigned text stands for all of it.
    root.SetAsText(u"whole");
    EXPECT_EQ(show(root.GetAsText()), "whole");
}

TEST(KxNodePretty, UsesThePrinterWhenOneIsSet) {
    class FixedPP : public TCustomPP {
    public:
        using TCustomPP::TCustomPP;
        WideString GetAsPrettyText() override { return u"pretty"; }
    };
    Script s(u"a");
    PartsNode node;
    node.add(s[0]);
    EXPECT_EQ(show(node.GetAsPrettyText()), "a");
    node.SetCustomPP(new FixedPP(&node));
    EXPECT_EQ(show(node.GetAsPrettyText()), "pretty");
}

TEST(KxNodeTokens, StartAndEndTokenOfAWalk) {
    Script s(u"/* lead */ a b /* tail */");
    PartsNode node;
    node.add(s.find(u"/* lead */")).add(s.find(u"a")).add(s.find(u"b")).add(s.find(u"/* tail */"));
    // The first token reached, comment or not; the last solid one.
    EXPECT_EQ(node.GetStartToken(), s.find(u"/* lead */"));
    EXPECT_EQ(node.GetEndToken(), s.find(u"b"));
    // Both are kept.
    EXPECT_EQ(node.StartToken, s.find(u"/* lead */"));
    EXPECT_EQ(node.EndToken, s.find(u"b"));

    PartsNode comments;
    comments.add(s.find(u"/* lead */")).add(s.find(u"/* tail */"));
    EXPECT_EQ(comments.GetEndToken(), s.find(u"/* lead */"));

    TSourceToken loose;
    PartsNode noList;
    noList.add(&loose);
    EXPECT_EQ(noList.GetStartToken(), nullptr);
    EXPECT_EQ(noList.GetEndToken(), nullptr);
}

TEST(KxNodeTokens, StatementNotParsedAnswersFromItsOwnList) {
    Script s(u"select a -- c");
    TCustomSqlStatement stmt;
    for (int i = 0; i < s.list.Count(); ++i) stmt.AddTokenToList(s[i]);
    // Last token of its own list with comments counted; not kept.
    EXPECT_EQ(stmt.GetEndToken(), s.find(u"-- c"));
    EXPECT_EQ(stmt.EndToken, nullptr);
    // A statement not parsed is not walked.
    EXPECT_EQ(stmt.GetStartToken(), nullptr);
    TCustomSqlStatement empty;
    EXPECT_EQ(empty.GetEndToken(), nullptr);
}

TEST(KxNodeStatement, OwnerStatementListsItsNestedStatements) {
    TCustomSqlStatement outer;
    auto* inner = new TCustomSqlStatement;
    PartsNode node;
    inner->SetOwnerStmt(&outer);
    inner->SetOwnerStmt(&outer);
    node.SetOwnerStmt(inner);
    EXPECT_EQ(inner->GetAncestorStmt(), &outer);
    EXPECT_EQ(node.OwnerStmt, inner);
    // Listed once; a node that is no statement has no place in the list.
    ASSERT_EQ(outer.getChildNodes()->Count(), 1);
    EXPECT_EQ(outer.getChildNodes()->GetItems(0), inner);
    EXPECT_EQ(inner->getChildNodes()->Count(), 0);
    node.SetOwnerStmt(nullptr);
    EXPECT_EQ(node.OwnerStmt, nullptr);
    // A nested statement that is freed leaves the list of its owner.
    delete inner;
    ASSERT_EQ(outer.getChildNodes()->Count(), 1);
    EXPECT_EQ(outer.getChildNodes()->GetItems(0), nullptr);
    // An owner freed first: the nested statement outlives it and is freed later.
    auto* parent = new TCustomSqlStatement;
    TCustomSqlStatement child;
    child.SetOwnerStmt(parent);
    delete parent;
    child.SetOwnerStmt(nullptr);
}

TEST(KxList, TextOfItemsAndSeparators) {
    Script s(u"a;b;c");
    TKx_List list;
    PartsNode* a = nodeOf(&list, {s.find(u"a")});
    PartsNode* b = nodeOf(&list, {s.find(u"b")});
    PartsNode* c = nodeOf(&list, {s.find(u"c")});
    list.Add(a);
    list.Add(b);
    list.Add(c);
    // Without separator tokens a comma stands between the items; the text begins with a blank.
    EXPECT_EQ(show(list.GetAsText()), " a, b, c");
    b->SeparatorToken = s.find(u";");
    c->SeparatorToken = s.find(u";", 3);
    EXPECT_EQ(show(list.GetAsText()), " a; b; c");
    list.SetAsText(u"given");
    EXPECT_EQ(show(list.GetAsText()), "given");
}

TEST(KxList, ItemWithEmptyTextIsSkippedAndStaysInTheList) {
    Script s(u"a b");
    TKx_List list;
    PartsNode* empty = nodeOf(&list, {});
    empty->SetAsText(u"  ");
    list.Add(nodeOf(&list, {s.find(u"a")}));
    list.Add(empty);
    list.Add(s.find(u"b"));  // a token item stays and adds nothing
    EXPECT_EQ(show(list.GetAsText()), " a ,");
    // Asking for the text leaves the list as it was.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItems(1), empty);
    EXPECT_EQ(list.GetItems(2), s.find(u"b"));
    EXPECT_EQ(show(list.GetAsText()), " a ,");
}

TEST(KxList, StartAndEndTokenFollowTheItems) {
    Script s(u"a b c d");
    TKx_List list;
    // Empty: none, and nothing is kept.
    EXPECT_EQ(list.GetStartToken(), nullptr);
    EXPECT_EQ(list.GetEndToken(), nullptr);
    list.Add(s.find(u"a"));
    EXPECT_EQ(list.GetStartToken(), s.find(u"a"));
    list.Insert(0, nodeOf(&list, {s.find(u"b"), s.find(u"c")}));
    EXPECT_EQ(list.GetStartToken(), s.find(u"b"));
    // The last item is a node of two tokens: its second token.
    list.Remove(1);
    EXPECT_EQ(list.GetEndToken(), s.find(u"c"));
    // Lists nested in lists.
    TKx_List outer;
    outer.Add(&list);
    EXPECT_EQ(outer.GetStartToken(), s.find(u"b"));
    EXPECT_EQ(outer.GetEndToken(), s.find(u"c"));
    list.Clear();
    EXPECT_EQ(outer.GetStartToken(), nullptr);
}

TEST(KxList, IsNotWalkedThroughTheList) {
    Script s(u"a");
    TKx_List list;
    list.Add(s[0]);
    RecordingVisitor v;
    list.Iterate(&v);
    EXPECT_TRUE(v.seen.empty());
}

TEST(KxNameList, VisitsNamesWithTheirSeparators) {
    Script s(u"a,b.c");
    TKx_List names;
    names.Add(s.find(u"a"));
    names.Add(s.find(u"b"));
    names.Add(s.find(u"c"));
    s.find(u"b")->SetSeparatorToken(s.find(u","));
    s.find(u"c")->SetSeparatorToken(s.find(u"."));
    {
        TKxNameList list(&names);
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(list.GetName(2), s.find(u"c"));
        RecordingVisitor v;
        list.Iterate(&v);
        EXPECT_EQ(v.seen,
                  (std::vector<std::string>{
                      "<TKxNameList", "<TSourceToken", "a", ">TSourceToken", "<TSourceToken", ",",
                      ">TSourceToken", "<TSourceToken", "b", ">TSourceToken", "<TSourceToken", ".",
                      ">TSourceToken", "<TSourceToken", "c", ">TSourceToken", ">TKxNameList"}));
    }
    // The name list did not free the list it was given.
    EXPECT_EQ(names.Count(), 3);
}

TEST(KxNodeHelpers, TagsAndKinds) {
    for (int tag = 0; tag < EnumTraits<TNodeTag>::count; ++tag)
        EXPECT_FALSE(IsA(nullptr, static_cast<TNodeTag>(tag))) << tag;
    TKx_List* list = makenode<TKx_List>();
    EXPECT_TRUE(IsA(list, T_List));
    EXPECT_FALSE(IsA(list, T_Invalid));
    EXPECT_EQ(nodeTag(list), T_List);
    EXPECT_EQ(nodeTag(nullptr), T_Invalid);
    EXPECT_EQ(list->Owner(), nullptr);
    delete list;

    EXPECT_FALSE(IsSolidToken(nullptr));
    Script s(u"a /* c */");
    EXPECT_TRUE(IsSolidToken(s[0]));
    EXPECT_FALSE(IsSolidToken(s[1]));
    EXPECT_FALSE(IsSolidToken(s[2]));
}

TEST(KxNodeHelpers, FreshNodeValues) {
    TKx_Node node;
    EXPECT_EQ(node.NodeTag, T_Invalid);
    EXPECT_EQ(node.Location, elUnknown);
    EXPECT_EQ(node.DBVendor, DbVMssql);
    EXPECT_EQ(node.StartPos(), -1);
    EXPECT_EQ(node.EndPos(), -1);
    EXPECT_EQ(node.GetRawNode(), &node);
    EXPECT_EQ(node.GetRawTokens()->Count(), 0);
    EXPECT_FALSE(node.GetRawTokens()->OwnsTokens);
    EXPECT_EQ(node.getalignoption(), asStacked);
    EXPECT_EQ(node.getcommaoption(), lfAfterComma);
}

TEST(KxNodeHelpers, RarelySetValuesReadBackAndReturnToTheirStart) {
    // These values live out of line; writing a value's start back must be kept once the block
    // exists (a node whose mark goes 1 then 0 reads 0), whichever value made the block.
    struct Case {
        const char* name;
        void (TKx_Node::*set)(int32_t);
        int32_t (TKx_Node::*get)() const;
        int32_t start;
    };
    const Case cases[] = {
        {"StartPos", &TKx_Node::SetStartPos, &TKx_Node::StartPos, -1},
        {"EndPos", &TKx_Node::SetEndPos, &TKx_Node::EndPos, -1},
        {"PPStartPos", &TKx_Node::SetPPStartPos, &TKx_Node::PPStartPos, 0},
        {"PPLength", &TKx_Node::SetPPLength, &TKx_Node::PPLength, 0},
        {"NodeDummyTag", &TKx_Node::SetNodeDummyTag, &TKx_Node::NodeDummyTag, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TKx_Node node;
        (node.*c.set)(c.start);
        EXPECT_EQ((node.*c.get)(), c.start);
        (node.*c.set)(7);
        EXPECT_EQ((node.*c.get)(), 7);
        (node.*c.set)(c.start);
        EXPECT_EQ((node.*c.get)(), c.start);
        // Another value made the block first.
        TKx_Node other;
        other.SetAssignedText(u"x");
        (other.*c.set)(c.start);
        EXPECT_EQ((other.*c.get)(), c.start);
    }
    Script s(u"a , b");
    TKx_Node node;
    node.SetSeparatorToken2(s.find(u","));
    node.SetAssignedText(u"fixed");
    EXPECT_EQ(node.SeparatorToken2(), s.find(u","));
    EXPECT_EQ(show(node.GetAsText()), show(u"fixed"));
    node.SetSeparatorToken2(nullptr);
    node.SetAssignedText(WideString());
    EXPECT_EQ(node.SeparatorToken2(), nullptr);
    EXPECT_TRUE(node.AssignedText().empty());
}

}  // namespace
