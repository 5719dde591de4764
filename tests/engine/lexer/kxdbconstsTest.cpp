// The Oracle word tables: ascending under their comparator, every word found in any letter
// case, and the lookups of the PL/SQL grammar.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxdbconsts.h"

using namespace zant;

namespace {

// Pairs a word table with the lookup that should search it, so one loop can serve all the tables.
// A new table gets the ordering and search tests by adding a row in tables().
struct Table {
    const char* name;
    // A view only: the words stay in the table it points to, which has to outlive this row.
    std::span<const std::u16string_view> words;
    bool (TKxDbConsts::*lookup)(std::u16string_view) const;
};

const std::vector<Table>& tables() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for both tests.
    static const std::vector<Table> all = {
        {"oraclekeywords", oraclekeywords, &TKxDbConsts::isoraclekeyword},
        {"plsqlreservedwords", plsqlreservedwords, &TKxDbConsts::isplsqlreservedwords},
        {"plsqlkeywords", plsqlkeywords, &TKxDbConsts::isplsqlkeywords},
    };
    return all;
}

TEST(KxDbConsts, TablesAreStrictlyAscending) {
    for (const auto& t : tables()) {
        SCOPED_TRACE(t.name);
        // Starts at 1 because each word is compared with the one before it; a table of fewer than
        // two words passes with no comparison. Equal neighbours compare as 0 and fail, so
        // duplicates are caught too.
        for (std::size_t i = 1; i < t.words.size(); ++i)
            EXPECT_LT(MyCompareTextLocaleIndependant(t.words[i - 1], t.words[i]), 0)
                << ToUtf8(t.words[i - 1]) << " / " << ToUtf8(t.words[i]);
    }
}

TEST(KxDbConsts, EveryWordIsFoundInAnyCase) {
    const TKxDbConsts consts;
    for (const auto& t : tables()) {
        SCOPED_TRACE(t.name);
        for (std::size_t i = 0; i < t.words.size(); ++i) {
            const std::u16string_view word = t.words[i];
            // Both bounds are inclusive, hence size() - 1. The exact index is expected, not just a
            // hit.
            EXPECT_EQ(consts.erfenSearch(0, static_cast<int>(t.words.size()) - 1, word, t.words),
                      static_cast<int>(i))
                << ToUtf8(word);
            WideString lower(word);
            // Only ASCII capitals change: 'A' (65) + 32 gives 'a' (97), while digits and
            // underscores stay as they are.
            for (auto& c : lower)
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
            EXPECT_TRUE((consts.*t.lookup)(lower)) << ToUtf8(lower);
        }
    }
}

TEST(KxDbConsts, Lookups) {
    const TKxDbConsts consts;
    struct Case {
        const char* id;
        bool found;
        bool expected;
    };
    // The lookups run while this list is built; the loop below only compares the stored results.
    const std::vector<Case> cases = {
        {"first-plsqlkeywords", consts.isplsqlkeywords(u"A"), true},
        {"first-reserved", consts.isplsqlreservedwords(u"ALL"), true},
        {"first-oracle", consts.isoraclekeyword(u"ACCESS"), true},
        {"charset", consts.isplsqlkeywords(u"CHARSET"), true},
        {"ociref", consts.isplsqlkeywords(u"OCIREF"), true},
        {"ocidate", consts.isplsqlkeywords(u"OCIDATE"), true},
        {"for", consts.isplsqlreservedwords(u"FOR"), true},
        {"cluster", consts.isplsqlreservedwords(u"CLUSTER"), true},
        {"after-last-oracle", consts.isoraclekeyword(u"ZZZ"), false},
        {"after-last-keywords", consts.isplsqlkeywords(u"ZZZ"), false},
        {"before-first", consts.isplsqlreservedwords(u"AA"), false},
        {"empty", consts.isoraclekeyword(u""), false},
        {"begin-reserved", consts.isplsqlreserved_or_keywords(u"begin"), true},
        {"begin-mixed-case", consts.isplsqlreserved_or_keywords(u"BeGiN"), true},
        {"loop-keyword", consts.isplsqlreserved_or_keywords(u"loop"), true},
        {"emp-neither", consts.isplsqlreserved_or_keywords(u"emp"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.found, c.expected);
    }
    // A range reaching past the table stays inside it.
    EXPECT_EQ(consts.erfenSearch(0, 1000, u"ZZZ", oraclekeywords), -1);
    // The result is a zero-based position, so adding or removing a word ahead of WITH in
    // oraclekeywords shifts 108.
    EXPECT_EQ(consts.erfenSearch(0, 1000, u"WITH", oraclekeywords), 108);
}

}  // namespace
