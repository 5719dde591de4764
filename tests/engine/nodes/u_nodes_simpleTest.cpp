// The simple node (a token stretch) and the per-statement record of a formatting run.
#include <gtest/gtest.h>

#include "engine/core/nodetree.h"
#include "nodes/u_nodes_simple.h"

using namespace zant;
using namespace zant::testing;

namespace {

// Checks two token-based helpers by building them by hand over small tokenized scripts. A simple
// node is only a start and an end token: its text is everything between them in the script, while
// its walk offers just the solid tokens, so the comment and line breaks show up in the first and
// not in the second. The statement record holds two sets of tokens and one flag that picks which
// set the general getters answer from.
TEST(SimpleNode, TextKeepsTheStretchWalkOffersSolidTokens) {
    Script s(u"x a /* c */\r\n  -- d\r\nb y");
    TKxSimpleNode node;
    node.setStartToken(s.find(u"a"));
    node.setEndToken(s.find(u"b"));
    EXPECT_EQ(node.NodeTag, T_Invalid);
    EXPECT_EQ(show(node.GetAsText()), show(u"a /* c */\r\n  -- d\r\nb"));
    RecordingVisitor v;
    node.Iterate(&v);
    EXPECT_EQ(v.seen,
              (std::vector<std::string>{"<TKxSimpleNode", "<TSourceToken", "a", ">TSourceToken",
                                        "<TSourceToken", "b", ">TSourceToken", ">TKxSimpleNode"}));
}

// Either end missing gives empty text and no visit at all, not even the node's own begin and end.
// The loose token covers the third way to fail: both ends are set, but no list holds them.
TEST(SimpleNode, WithoutItsTokensItHasNoTextAndIsNotVisited) {
    Script s(u"a b");
    TSourceToken loose;
    struct Case {
        const char* id;
        TSourceToken* start;
        TSourceToken* end;
    };
    const Case cases[] = {
        {"simple-1.no-start", nullptr, s.find(u"b")},
        {"simple-1.no-end", s.find(u"a"), nullptr},
        {"simple-1.no-list", &loose, &loose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxSimpleNode node;
        node.StartToken = c.start;
        node.EndToken = c.end;
        EXPECT_EQ(show(node.GetAsText()), "");
        RecordingVisitor v;
        node.Iterate(&v);
        EXPECT_TRUE(v.seen.empty());
    }
}

TEST(SimpleStmt, PrefersTheFallbackResultWhenThereIsOne) {
    // Both scripts hold the same text on purpose. Their tokens read alike but have different
    // addresses, so the pointer comparisons below tell which set a getter answered from.
    Script parsed(u"select a -- c");
    Script tessel(u"select a -- c");
    TSimpleStmt record;
    EXPECT_EQ(record.getStartToken(), nullptr);
    EXPECT_EQ(record.getContainer(), nullptr);
    EXPECT_FALSE(record.NotParsed);
    record.setParserContainer(&parsed.list);
    record.setStartTokenInParser(parsed.find(u"select"));
    record.setEndTokenInParser(parsed.find(u"a"));
    record.setEndTokenIncludingCommentInParser(parsed.find(u"-- c"));
    // A statement that parsed: the parser's values.
    EXPECT_EQ(record.getContainer(), &parsed.list);
    EXPECT_EQ(record.getStartToken(), parsed.find(u"select"));
    EXPECT_EQ(record.getEndToken(), parsed.find(u"a"));
    EXPECT_EQ(record.getEndTokenIncludingComment(), parsed.find(u"-- c"));
    // One that went through the fallback formatter: the re-tokenized values.
    record.NotParsed = true;
    record.setTesselContainer(&tessel.list);
    record.setStartTokenInTessel(tessel.find(u"select"));
    record.setEndTokenInTessel(tessel.find(u"a"));
    record.setEndTokenIncludingCommentInTessel(tessel.find(u"-- c"));
    EXPECT_EQ(record.getContainer(), &tessel.list);
    EXPECT_EQ(record.getStartToken(), tessel.find(u"select"));
    EXPECT_EQ(record.getEndToken(), tessel.find(u"a"));
    EXPECT_EQ(record.getEndTokenIncludingComment(), tessel.find(u"-- c"));
    // The getters that name their side ignore the flag, so both sets stay readable after the
    // switch.
    EXPECT_EQ(record.getStartTokenInParser(), parsed.find(u"select"));
    EXPECT_EQ(record.getEndTokenIncludingCommentInTessel(), tessel.find(u"-- c"));
}

}  // namespace
