// TSideText: reads as empty while unset, copies its text, and keeps a text it handed out for
// editing alive when it is emptied (a node's writer holds such a reference).
#include "core/kxsidetext.h"

#include <gtest/gtest.h>

namespace zant {
namespace {

TEST(SideText, ReadsCopiesAndKeepsAnEditedText) {
    TSideText text;
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(text.str(), u"");
    text = u"";  // an empty text makes nothing
    EXPECT_TRUE(text.empty());

    text = u"abc";
    const TSideText copy = text;
    text = u"xyz";
    EXPECT_EQ(copy.str(), u"abc");
    EXPECT_EQ(static_cast<const WideString&>(text), u"xyz");

    WideString& edited = text.edit();
    text = u"";  // emptied, not freed: `edited` stays valid
    EXPECT_TRUE(text.empty());
    edited += u"again";
    EXPECT_EQ(text.str(), u"again");
    text.clear();
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(edited.empty());
}

}  // namespace
}  // namespace zant
