// Data type names (text forms, walk, XML, spacing) and the small nodes: dummy node, DISTINCT
// qualifier, TRIM argument list.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/nodetree.h"
#include "nodes/u_nodes_small.h"

using namespace zant;
using namespace zant::testing;

namespace {

using TypeName = LayoutOptionsTest;

// Builds type names and small nodes by hand from the tokens of a short script, then checks the
// text they compose and the tokens their walk offers. A type name case is a row: its script is
// tokenized, its fill function puts the tokens into the node's slots, and one expected string
// serves the plain text, the pretty text and the walk. Later tests cover assigned text, XML and
// spacing, and then the order in which the dummy, DISTINCT and TRIM nodes combine their own tokens
// with their child nodes and lists.
struct TypeCase {
    const char* id;
    std::u16string sql;
    /// Fills the type name from the script's tokens.
    std::function<void(TKx_TypeName&, const Script&, TKxComponent* owner)> fill;
    std::u16string expected;
};

TEST_F(TypeName, TextForms) {
    const TypeCase cases[] = {
        {"type-1.int", u"INT",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) { t.Set_stTypename(s.find(u"INT")); },
         u"INT"},
        {"type-1.precision-scale", u"DECIMAL(10,2)",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) {
             t.Set_stTypename(s.find(u"DECIMAL"));
             t._stLeftParen = s.find(u"(");
             t._stPrecision = s.find(u"10");
             // The comma has a place of its own beside the precision and the scale; both the text
             // and the walk must bring it back between 10 and 2.
             t.SetSeparatorToken2(s.find(u","));
             t._stScale = s.find(u"2");
             t._stRightParen = s.find(u")");
         },
         u"DECIMAL(10,2)"},
        {"type-1.precision-suffix", u"BLOB(2 G)",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) {
             t.Set_stTypename(s.find(u"BLOB"));
             t._stLeftParen = s.find(u"(");
             t._stPrecision = s.find(u"2");
             // A suffix is written directly after the number, so the blank in the script is
             // dropped and "2 G" becomes "2G". The qualifier in the next row keeps its blank: "20
             // CHAR".
             t._stPrecisionSuffix = s.find(u"G");
             t._stRightParen = s.find(u")");
         },
         u"BLOB(2G)"},
        {"type-1.qualifier", u"VARCHAR2(20 CHAR)",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) {
             t.Set_stTypename(s.find(u"VARCHAR2"));
             t._stLeftParen = s.find(u"(");
             t._stPrecision = s.find(u"20");
             t._stPrecisionQualifier = s.find(u"CHAR");
             t._stRightParen = s.find(u")");
         },
         u"VARCHAR2(20 CHAR)"},
        {"type-1.two-words-and-zone", u"TIMESTAMP(6) WITH LOCAL TIME ZONE",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) {
             t.Set_stTypename(s.find(u"TIMESTAMP"));
             t._stLeftParen = s.find(u"(");
             t._stPrecision = s.find(u"6");
             t._stRightParen = s.find(u")");
             t._stWith = s.find(u"WITH");
             t._stLocal = s.find(u"LOCAL");
             t._stTime = s.find(u"TIME");
             t._stZone = s.find(u"ZONE");
         },
         u"TIMESTAMP(6) WITH LOCAL TIME ZONE"},
        {"type-1.prefix-and-second-word", u"UNSIGNED DOUBLE PRECISION",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) {
             t._stPrefix = s.find(u"UNSIGNED");
             t.Set_stTypename(s.find(u"DOUBLE"));
             t.Set_stTypename2(s.find(u"PRECISION"));
         },
         u"UNSIGNED DOUBLE PRECISION"},
        {"type-1.suffix-group-parens", u"T A B ( 10 )",
         [](TKx_TypeName& t, const Script& s, TKxComponent* owner) {
             t.Set_stTypename(s.find(u"T"));
             auto* group = new TKx_DummyNode(owner);
             // A group takes exactly eight tokens, with nullptr for the unused places. Its text
             // sets no blank around parentheses, so "A B ( 10 )" comes out as "A B(10)", while
             // plain words stay one blank apart.
             group->setAllTokens(s.find(u"A"), s.find(u"B"), s.find(u"("), s.find(u"10"),
                                 s.find(u")"), nullptr, nullptr, nullptr);
             t.SuffixGroups = new TKx_List(owner);
             t.SuffixGroups->Add(group);
         },
         u"T A B(10)"},
        {"type-1.suffix-group-words", u"T A B C",
         [](TKx_TypeName& t, const Script& s, TKxComponent* owner) {
             t.Set_stTypename(s.find(u"T"));
             auto* group = new TKx_DummyNode(owner);
             group->setAllTokens(s.find(u"A"), s.find(u"B"), s.find(u"C"), nullptr, nullptr,
                                 nullptr, nullptr, nullptr);
             t.SuffixGroups = new TKx_List(owner);
             t.SuffixGroups->Add(group);
         },
         u"T A B C"},
        {"type-2.enum", u"ENUM('a','b') CHARACTER SET latin1",
         [](TKx_TypeName& t, const Script& s, TKxComponent* owner) {
             t.DataType = lfdEnum;
             t.Set_stTypename(s.find(u"ENUM"));
             t._stLeftParen = s.find(u"(");
             t._stRightParen = s.find(u")");
             t.ValueList = new TKx_List(owner);
             t.ValueList->Add(s.find(u"'a'"));
             t.ValueList->Add(s.find(u"'b'"));
             // The comma hangs on the item after it, so for 'b' it has to come out before the item
             // itself.
             s.find(u"'b'")->SetSeparatorToken(s.find(u","));
             t.TrailerGroup = new TKx_DummyNode(owner);
             t.TrailerGroup->setAllTokens(s.find(u"CHARACTER"), s.find(u"SET"), s.find(u"latin1"),
                                          nullptr, nullptr, nullptr, nullptr, nullptr);
         },
         u"ENUM('a','b') CHARACTER SET latin1"},
        {"type-2.interval", u"INTERVAL DAY(2) TO SECOND(6)",
         [](TKx_TypeName& t, const Script& s, TKxComponent*) {
             t.DataType = lfdIntervalDTS;
             t._stInterval = s.find(u"INTERVAL");
             t._stFromField = s.find(u"DAY");
             t._stLeftParen = s.find(u"(");
             t._stPrecision = s.find(u"2");
             t._stRightParen = s.find(u")");
             t._stTo = s.find(u"TO");
             t._stToField = s.find(u"SECOND");
             // Searching from the position of SECOND is what reaches the second pair of
             // parentheses. A plain find would return the "(" after DAY again, and the same token
             // would then fill two slots.
             t._stLeftParen2 = s.find(u"(", s.pos(u"SECOND"));
             t._stScale = s.find(u"6");
             t._stRightParen2 = s.find(u")", s.pos(u"SECOND"));
         },
         u"INTERVAL DAY(2) TO SECOND(6)"},
        {"type-2.percent-type", u"emp.ename%TYPE",
         [](TKx_TypeName& t, const Script& s, TKxComponent* owner) {
             t.DataType = lfdpldt_type;
             auto* name = new PartsNode(owner);
             name->add(s.find(u"emp")).add(s.find(u".")).add(s.find(u"ename"));
             t.TypeNode = name;
             // The percent sign goes where the type's first word normally goes and TYPE where the
             // second does. Here the two are joined without a blank, unlike "DOUBLE PRECISION"
             // above.
             t.Set_stTypename(s.find(u"%"));
             t.Set_stTypename2(s.find(u"TYPE"));
         },
         u"emp.ename%TYPE"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        // Locals are destroyed in reverse order, so the owner goes before the script whose tokens
        // the nodes point to. Keep it declared after the script.
        TKx_Node owner;
        auto* type = new TKx_TypeName(&owner);
        c.fill(*type, s, &owner);
        EXPECT_EQ(show(type->GetAsText()), show(c.expected));
        EXPECT_EQ(show(type->GetAsPrettyText()), show(c.expected));
        // The walk offers exactly the tokens the text is made of.
        RecordingVisitor v;
        type->Iterate(&v);
        std::string walked;
        for (const auto& t : v.tokens()) walked += t;
        // The walk yields tokens without the blanks between them, so the blanks are taken out of
        // the expected text first: "VARCHAR2(20 CHAR)" is compared as "VARCHAR2(20CHAR)". A token
        // skipped, offered twice or out of order makes the strings differ.
        std::string compact;
        for (char ch : ToUtf8(c.expected))
            if (ch != ' ') compact += ch;
        EXPECT_EQ(walked, compact);
    }
}

TEST_F(TypeName, AssignedTextAndXml) {
    Script s(u"INT");
    TKx_TypeName type;
    type.Set_stTypename(s[0]);
    // Setting the type's first word also marks that token as a data type, so the call changes the
    // script's token as well as the node.
    EXPECT_EQ(s[0]->DBObjType, ttObjDataType);
    EXPECT_EQ(show(type.GetAsXmlText()), "<typename>INT</typename>");
    type.SetAsText(u"a<b");
    EXPECT_EQ(show(type.GetAsText()), "a<b");
    // Assigned text replaces the plain text and feeds the XML, but the pretty text is still
    // composed from the tokens and keeps saying INT.
    EXPECT_EQ(show(type.GetAsPrettyText()), "INT");
    // Escaped, so the XML stays well formed.
    EXPECT_EQ(show(type.GetAsXmlText()), "<typename>a&lt;b</typename>");
    EXPECT_EQ(type.NodeTag, T_TypeName);
    EXPECT_EQ(type.IntSlot3, -9999);
    EXPECT_EQ(type.IntSlot1, 0);
}

// The padding option adds blanks only inside the parentheses. What follows the closing one is
// spaced alike in both settings: a comma or another parenthesis directly after it, a word after
// one blank.
TEST_F(TypeName, ParenthesisPadding) {
    struct Case {
        const char* id;
        std::u16string sql;
        bool padding;
        std::string expected;  // laid out up to the token after ")"
    };
    const Case cases[] = {
        {"type-space.padded-comma", u"VARCHAR(10),b", true, "VARCHAR( 10 ),"},
        {"type-space.padded-paren", u"VARCHAR(10))", true, "VARCHAR( 10 ))"},
        {"type-space.padded-word", u"VARCHAR(10) b", true, "VARCHAR( 10 ) b"},
        {"type-space.plain-comma", u"VARCHAR(10),b", false, "VARCHAR(10),"},
        {"type-space.plain-word", u"VARCHAR(10) b", false, "VARCHAR(10) b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        // The closing parentheses get their token type by hand, including the second one in
        // "VARCHAR(10))", and before p3_space runs.
        for (int i = 0; i < s.list.Count(); ++i)
            if (s[i]->AsText == u")") s[i]->TokenType = ttCloseBracket;
        // Set in every row, so that no row depends on the value the one before it left behind.
        options().WSPadding_ParenthesesOfTypename = c.padding;
        TKx_TypeName type;
        type.Set_stTypename(s.find(u"VARCHAR"));
        type._stLeftParen = s.find(u"(");
        type._stPrecision = s.find(u"10");
        type._stRightParen = s.find(u")");
        type.p3_space();
        // The next solid token is b in "VARCHAR(10) b", not the blank, so the laid out stretch
        // takes in the spacing after the parenthesis too.
        const TSourceToken* after = s.find(u")")->NextSolidToken(1, false);
        EXPECT_EQ(layoutText(s.list, 0, after->PosInList), c.expected);
    }
}

TEST(DummyNode, StartEndAndTokenText) {
    Script s(u"a b c d");
    TKx_DummyNode node;
    EXPECT_EQ(node.NodeTag, T_DummyNode);
    EXPECT_EQ(node.Int1, -9999);
    EXPECT_EQ(node.GetStartToken(), nullptr);
    EXPECT_EQ(node.GetEndToken(), nullptr);

    // Node1 is the last fallback of the start token.
    PartsNode child;
    child.add(s.find(u"d"));
    node.Node1 = &child;
    // The start token is looked up in steps: the numbered tokens first, then the raw tokens, then
    // Node1. Each assignment below adds a source that ranks higher, so the answer moves from d to
    // b and, once Token1 is set, back to d.
    EXPECT_EQ(node.GetStartToken(), s.find(u"d"));
    TSourceTokenList raw(false);
    raw.Add(s.find(u"b"));
    raw.Add(s.find(u"c"));
    node.appendRawTokens(&raw);
    EXPECT_EQ(node.GetStartToken(), s.find(u"b"));
    EXPECT_EQ(node.GetEndToken(), s.find(u"c"));
    node.Token3 = s.find(u"a");
    // The end token never comes from Token1 … Token8.
    EXPECT_EQ(node.GetEndToken(), s.find(u"c"));
    // The blank belongs to the later token and is written even when nothing precedes it, hence "
    // a" for Token3 alone. The empty Token2 adds no second blank once Token1 is there.
    EXPECT_EQ(show(node.AllTokensAsPrettyText()), " a");
    node.Token1 = s.find(u"d");
    EXPECT_EQ(node.GetStartToken(), s.find(u"d"));
    EXPECT_EQ(show(node.AllTokensAsPrettyText()), "d a");

    RecordingVisitor v;
    // The order is that of the numbered slots, not of the script: d comes before a. The raw tokens
    // b and c are not offered by this walk.
    node.IterateAllTokens(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"d", "a"}));
}

TEST(SelectDistinct, TextsAndWalk) {
    Script s(u"DISTINCT ON(a, b)");
    TKx_SelectDistinct none;
    EXPECT_EQ(show(none.GetAsText()), "");
    RecordingVisitor empty;
    none.Iterate(&empty);
    EXPECT_EQ(empty.tokens().size(), 0u);

    TKx_SelectDistinct distinct;
    distinct.DistinctType = dtDistinct;
    distinct.GetRawTokens()->Add(s.find(u"DISTINCT"));
    EXPECT_EQ(show(distinct.GetAsText()), "DISTINCT");

    TKx_SelectDistinct on;
    on.DistinctType = dtDistinctOn;
    // Both parentheses are raw tokens, but the items are not. Text and walk therefore have to fit
    // the list in before the last raw token, giving "(", a, ",", b, ")" although ")" was added
    // before the list existed.
    for (const char16_t* t : {u"DISTINCT", u"ON", u"(", u")"}) on.GetRawTokens()->Add(s.find(t));
    TKx_List items;
    items.Add(s.find(u"a"));
    items.Add(s.find(u"b"));
    s.find(u"b")->SetSeparatorToken(s.find(u","));
    on.OnList = &items;
    EXPECT_EQ(show(on.GetAsText()), "DISTINCT ON(a,b)");
    RecordingVisitor v;
    on.Iterate(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"DISTINCT", "ON", "(", "a", ",", "b", ")"}));
}

TEST(TrimList, WalksCharacterThenArguments) {
    Script s(u"x FROM a , b");
    TKx_TrimList trim;
    PartsNode ch;
    ch.add(s.find(u"x"));
    trim.TrimChar = &ch;
    trim.GetRawTokens()->Add(s.find(u"FROM"));
    TKx_List args;
    args.Add(s.find(u"a"));
    args.Add(s.find(u"b"));
    // Here the comma hangs on a, the argument before it, whereas the DISTINCT list above hangs it
    // on the item after it. The walk still offers it between the two.
    s.find(u"a")->SetSeparatorToken(s.find(u","));
    trim.Args = &args;
    RecordingVisitor plain;
    trim.Iterate(&plain);
    EXPECT_EQ(plain.tokens(), (std::vector<std::string>{"a", ",", "b"}));
    // TrimMode decides whether the character and FROM are walked. With the default they are passed
    // over although both are set; with 1 they come first, ahead of the arguments.
    trim.TrimMode = 1;
    RecordingVisitor withChar;
    trim.Iterate(&withChar);
    EXPECT_EQ(withChar.tokens(), (std::vector<std::string>{"x", "FROM", "a", ",", "b"}));
}

}  // namespace
