// The XML function argument nodes and the sequence option node on built trees: their text under
// the conditions of each optional part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "nodes/u_nodes_xml.h"
#include "platform/encoding.h"

using namespace zant;

namespace {

/// Tokens made for one test, owned by it.
struct Tokens {
    std::vector<std::unique_ptr<TSourceToken>> owned;
    TSourceToken* operator()(const char16_t* text) {
        owned.push_back(std::make_unique<TSourceToken>());
        owned.back()->AsText = text;
        return owned.back().get();
    }
};

/// A node that writes a fixed text.
class Word : public TKx_Node {
public:
    explicit Word(const char16_t* text) : text_(text) {}
    WideString GetAsText() override { return text_; }

private:
    WideString text_;
};

TEST(XmlArgumentNodes, SerializeWritesTheGroupsItHas) {
    Tokens t;
    TKx_XmlSerialize s;
    s.ContentKindKeyword = t(u"CONTENT");
    s.AsKeyword = t(u"AS");
    s.IndentKeyword = t(u"INDENT");
    s.SizeKeyword = t(u"SIZE");
    s.EqualsToken = t(u"=");
    s.IndentSize = t(u"2");
    // The AS group is written only with a target type.
    EXPECT_EQ(ToUtf8(s.GetAsText()), "CONTENT INDENT SIZE = 2");
    s.NoKeyword = t(u"NO");
    s.SizeKeyword = nullptr;
    s.DefaultsAction = t(u"HIDE");
    s.DefaultsKeyword = t(u"DEFAULTS");
    EXPECT_EQ(ToUtf8(s.GetAsText()), "CONTENT NO INDENT HIDE DEFAULTS");
}

TEST(XmlArgumentNodes, QueryAndRootText) {
    Tokens t;
    TKx_XmlQueryParam q;
    q.QueryString = t(u"'/a'");
    q.ReturningKeyword = t(u"RETURNING");
    q.ContentKeyword = t(u"CONTENT");
    EXPECT_EQ(ToUtf8(q.GetAsText()), "'/a' RETURNING CONTENT");
    q.ByKeyword = t(u"BY");  // BY VALUE is written only with PASSING
    q.ValueKeyword = t(u"VALUE");
    EXPECT_EQ(ToUtf8(q.GetAsText()), "'/a' RETURNING CONTENT");
    TKx_XmlRoot r;
    r.ValueComma = t(u",");
    r.VersionKeyword = t(u"VERSION");
    r.VersionValue = t(u"'1.0'");
    EXPECT_EQ(ToUtf8(r.GetAsText()), ", VERSION '1.0'");
    r.StandaloneWord1 = t(u"STANDALONE");
    r.StandaloneWord2 = t(u"YES");
    EXPECT_EQ(ToUtf8(r.GetAsText()), ", VERSION '1.0' STANDALONE YES");
}

TEST(XmlArgumentNodes, ElementHasNoFieldsBeforeItsParse) {
    Tokens t;
    TKx_XmlElement e;
    e.AttributesComma = t(u",");
    e.AttributesKeyword = t(u"XMLATTRIBUTES");
    e.AttributesLeftParen = t(u"(");
    e.AttributesRightParen = t(u")");
    EXPECT_EQ(ToUtf8(e.GetAsText()), " , XMLATTRIBUTES (  )");
}

TEST(SequenceOption, TextByOptionType) {
    struct Case {
        TSequenceOptionType type;
        const char16_t* keyword;
        const char16_t* second;
        const char* text;
    };
    // Options that take a value write it; the others write their keyword alone.
    const Case cases[] = {
        {sot_increment_by, u"INCREMENT", u"BY", "INCREMENT BY 5"},
        {sot_start_with, u"START", u"WITH", "START WITH 5"},
        {sot_maxvalue, u"MAXVALUE", nullptr, "MAXVALUE 5"},
        {sot_cache, u"CACHE", nullptr, "CACHE 5"},
        {sot_nocycle, u"NOCYCLE", nullptr, "NOCYCLE"},
        {sot_noorder, u"NOORDER", nullptr, "NOORDER"},
    };
    for (const Case& c : cases) {
        Tokens t;
        Word value(u"5");
        TKx_SequenceOption o;
        o.OptionType = c.type;
        o.OptionKeyword = t(c.keyword);
        if (c.second != nullptr) o.SecondKeyword = t(c.second);
        o.OptionValue = &value;
        EXPECT_EQ(ToUtf8(o.GetAsText()), c.text) << c.text;
    }
}

}  // namespace
