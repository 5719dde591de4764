// The token-finding visitor and the default tree XML.
#include <gtest/gtest.h>

#include "engine/core/nodetree.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

TEST(GetTokenVisitor, FirstAndLastSolidToken) {
    Script s(u"-- lead\r\na b /* tail */");
    PartsNode node;
    node.add(s.find(u"-- lead")).add(s.find(u"a")).add(s.find(u"b")).add(s.find(u"/* tail */"));
    TKxGetTokenVisitor first;
    first.Node = &node;
    first.FindToken();
    EXPECT_EQ(first.Token, s.find(u"-- lead"));
    TKxGetTokenVisitor last;
    last.Node = &node;
    last.Mode = 2;
    last.FindToken();
    EXPECT_EQ(last.Token, s.find(u"b"));
    // Nothing to walk: no answer; a statement not parsed is not walked.
    TKxGetTokenVisitor none;
    none.FindToken();
    EXPECT_EQ(none.Token, nullptr);
    TCustomSqlStatement stmt;
    TKxGetTokenVisitor unparsed;
    unparsed.Node = &stmt;
    unparsed.FindToken();
    EXPECT_EQ(unparsed.Token, nullptr);
}

TEST(ParseTreeXml, NodesNestByDepthAndTokensAreEscaped) {
    Script s(u"a < b");
    PartsNode root;
    auto* left = new PartsNode(&root);
    left->add(s.find(u"a"));
    auto* right = new PartsNode(&root);
    right->add(s.find(u"<")).add(s.find(u"b"));
    root.add(left).add(right);
    TKxParseTree2XMLVisitor v;
    v.Convert();
    EXPECT_EQ(show(v.Text), "");
    EXPECT_EQ(show(root.GetAsXmlText()),
              show(u"\r\n<TKx_Node_1>"
                   u"\r\n<TKx_Node_2>\r\n<TSourceToken_3> a\r\n</TSourceToken_3>\r\n</TKx_Node_2>"
                   u"\r\n<TKx_Node_2>\r\n<TSourceToken_3> &lt;\r\n</TSourceToken_3>"
                   u"\r\n<TSourceToken_3> b\r\n</TSourceToken_3>\r\n</TKx_Node_2>"
                   u"\r\n</TKx_Node_1>"));
}

TEST(ParseTreeXml, StatementWithItsOwnXmlIsWrittenOnce) {
    class OwnXmlSelect : public TCustomSqlStatement {
    public:
        const char* ClassName() const override { return "TSelectSqlStatement"; }
        WideString GetAsXmlText() override { return u"<select/>"; }
        std::vector<TKxVisitedAbs*> Parts;
        void Iterate(TKxVisitorAbs* visitor) override {
            VisitFrame(visitor, [&] {
                visitor->PreExecute(this);
                visitor->Execute(this);
                for (TKxVisitedAbs* p : Parts) p->Iterate(visitor);
                visitor->PostExecute(this);
            });
        }
    };
    Script s(u"x y");
    PartsNode root;
    OwnXmlSelect sub;
    sub.Parts.push_back(s.find(u"y"));
    root.add(s.find(u"x")).add(&sub);
    EXPECT_EQ(show(root.GetAsXmlText()),
              show(u"\r\n<TKx_Node_1>\r\n<TSourceToken_2> x\r\n</TSourceToken_2>"
                   u"\r\n<select/>\r\n</TKx_Node_1>"));
    // As the root it is its own XML.
    TKxParseTree2XMLVisitor v;
    v.Node = &sub;
    v.Convert();
    EXPECT_EQ(show(v.Text), "<select/>");
}

}  // namespace
