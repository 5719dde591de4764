// Substitution variables: the scan, the handler and the values written back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "nodes/u_nodes_substvar.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

// Runs substitution variables through their whole course. The process is given a text and, if
// wanted, a handler; ProcessIt scans the text into a variable list, passes that list to the
// handler and writes the values back into SqlText. The table fixes the scanning and replacing
// rules, and the later tests cover a missing handler, a failing one, and who frees the variables
// and their list.
struct SubstCase {
    const char* id;
    const char16_t* text;
    std::vector<std::string> names;      // the entries found, in order
    std::vector<std::u16string> values;  // given by the handler, entry by entry
    const char16_t* result;
};

// Each occurrence is an entry with its own value, so "&v + &v" can become "1 + 2". The digit 0
// ends a name while the 1 in "&a_1#$x" does not: "&w0" is the variable &w followed by a plain 0,
// giving "v0". An empty value leaves one blank behind.
const SubstCase kCases[] = {
    {"subst-1.two-names",
     u"select &col from &&tab",
     {"&col", "&&tab"},
     {u"a", u"b"},
     u"select a from b"},
    {"subst-1.zero-ends-name", u"x &w0", {"&w"}, {u"v"}, u"x v0"},
    {"subst-1.empty-value-is-blank", u"a&b", {"&b"}, {u""}, u"a "},
    {"subst-1.lone-ampersand", u"a & b", {"&"}, {u"x"}, u"a x b"},
    {"subst-1.same-name-twice", u"&v + &v", {"&v", "&v"}, {u"1", u"2"}, u"1 + 2"},
    {"subst-1.ampersand-ends-name", u"&a&b", {"&a", "&b"}, {u"1", u"2"}, u"12"},
    {"subst-1.name-chars", u"&a_1#$x", {"&a_1#$x"}, {u"v"}, u"v"},
    // A name is never replaced as the start of a longer one written earlier.
    {"subst-2.prefix-of-longer-name", u"&ab &a", {"&ab", "&a"}, {u"X", u"Y"}, u"X Y"},
    // Literals and comments hold no variables.
    {"subst-3.literal", u"select 'Tom & Jerry', &t", {"&t"}, {u"v"}, u"select 'Tom & Jerry', v"},
    {"subst-3.doubled-quote", u"'it''s &x' &y", {"&y"}, {u"v"}, u"'it''s &x' v"},
    {"subst-3.line-comment", u"-- &a\r\n&b", {"&b"}, {u"v"}, u"-- &a\r\nv"},
    {"subst-3.block-comment", u"/* &a */ &b", {"&b"}, {u"v"}, u"/* &a */ v"},
    {"subst-3.unterminated-literal", u"'&a", {}, {}, u"'&a"},
};

TEST(SubstitutionVar, ScanHandlerAndReplacement) {
    for (const SubstCase& c : kCases) {
        SCOPED_TRACE(c.id);
        TSubStitutionVarProcess process;
        process.SetSqlText(c.text);
        std::vector<std::string> seen;
        process.SetSubstitutionVarProcessEvent([&](TSubstitutionVarList* vars) {
            for (int i = 0; i < vars->Count(); ++i) {
                seen.push_back(ToUtf8(vars->GetSubstitutionVar(i)->GetVarName()));
                // A row may list fewer values than the scan finds entries. The check keeps such a
                // row from reading past its values, so it fails on the name comparison instead.
                if (i < static_cast<int>(c.values.size()))
                    vars->GetSubstitutionVar(i)->SetVarValue(c.values[static_cast<std::size_t>(i)]);
            }
        });
        process.ProcessIt();
        EXPECT_EQ(seen, c.names);
        EXPECT_EQ(ToUtf8(process.SqlText), ToUtf8(c.result));
    }
}

TEST(SubstitutionVar, WithoutHandlerOnlyTheListIsFilled) {
    TSubStitutionVarProcess process;
    process.SetSqlText(u"select &a from dual");
    process.ProcessIt();
    ASSERT_EQ(process.VarList->Count(), 1);
    EXPECT_EQ(process.VarList->First()->GetVarName(), u"&a");
    // No handler means no replacing at all. The entry does not count as one with an empty value,
    // which would have turned &a into a blank.
    EXPECT_EQ(process.SqlText, u"select &a from dual");
}

TEST(SubstitutionVar, FailingHandlerLeavesTheText) {
    TSubStitutionVarProcess process;
    process.SetSqlText(u"select &a from dual");
    process.SetSubstitutionVarProcessEvent(
        [](TSubstitutionVarList*) { throw std::runtime_error("no value"); });
    // ProcessIt catches what the handler throws, so a caller learns of the failure only from the
    // unchanged text.
    EXPECT_NO_THROW(process.ProcessIt());
    EXPECT_EQ(process.SqlText, u"select &a from dual");
}

TEST(SubstitutionVar, ListLookupAndOwnership) {
    TSubstitutionVarList list(true);
    auto* a = new TSubstitutionVar();
    a->VarName = u"&Col";
    auto* b = new TSubstitutionVar();
    b->VarName = u"&&tab";
    EXPECT_EQ(list.Add(a), 0);
    EXPECT_EQ(list.Add(b), 1);
    // Lookup ignores case, but the ampersands are part of the name. A miss gives -1, and an index
    // past the end gives nullptr.
    EXPECT_EQ(list.GetSubstitutionVarIndexByName(u"&COL"), 0);
    EXPECT_EQ(list.GetSubstitutionVarIndexByName(u"&&TAB"), 1);
    EXPECT_EQ(list.GetSubstitutionVarIndexByName(u"&x"), -1);
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_EQ(list.GetSubstitutionVar(2), nullptr);

    // A list that does not own its items leaves them to the caller, unless ClearAndFree.
    TSubstitutionVar kept;
    TSubstitutionVarList borrowed(false);
    borrowed.Add(&kept);
    // This has to come before ClearAndFree, which deletes items even in a list that does not own
    // them; kept lives on the stack and must not be deleted.
    borrowed.Clear();
    EXPECT_EQ(borrowed.Count(), 0);
    borrowed.Add(new TSubstitutionVar());
    borrowed.ClearAndFree();
    EXPECT_EQ(borrowed.Count(), 0);

    // The process frees a list it was given.
    TSubStitutionVarProcess process;
    // The list the process starts with is deleted by hand, so VarList dangles until the next line
    // replaces it. Nothing may use the process in between.
    delete process.VarList;
    process.SetSubstitutionVarList(new TSubstitutionVarList(true));
    process.SetSqlText(u"&x");
    process.ProcessIt();
    EXPECT_EQ(process.VarList->Count(), 1);
}

}  // namespace
