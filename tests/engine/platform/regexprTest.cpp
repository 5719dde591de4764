// RegExpr: PCRE2 search over UTF-8 subjects with cached patterns and match limits.
#include <gtest/gtest.h>

#include <string>

#include "platform/regexpr.h"

using namespace zant;

namespace {

TEST(RegExpr, SearchFindsTheFirstMatch) {
    struct Case {
        const char* id;
        const char* pattern;
        std::string subject;
        bool caseless;
        bool found;
        std::size_t start, end;
    };
    const Case cases[] = {
        {"search-1.plain", "b+", "abbbc", false, true, 1, 4},
        {"search-1.caseless", "^select", "SELECT 1", true, true, 0, 6},
        {"search-1.case-sensitive", "^select", "SELECT 1", false, false, 0, 0},
        {"search-1.dot-matches-line-end", "a.b", "a\nb", false, true, 0, 3},
        {"search-1.utf8-letter", "^.t", "\xC3\xA9t\xC3\xA9", false, true, 0, 3},
        {"search-1.utf8-caseless", "\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", true, true, 0, 5},
        {"search-1.invalid-utf8-subject", "b",
         "a\xFF"
         "b",
         false, true, 2, 3},
        {"search-1.empty-subject", "^$", "", false, true, 0, 0},
        {"search-1.no-match", "x", "abc", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const RegExpr::Match m = RegExpr::Search(c.pattern, c.subject, c.caseless);
        EXPECT_EQ(m.found, c.found) << c.id;
        if (m.found && c.found) {
            EXPECT_EQ(m.start, c.start) << c.id;
            EXPECT_EQ(m.end, c.end) << c.id;
        }
    }
}

TEST(RegExpr, BadPatternsNeverMatch) {
    std::string error;
    EXPECT_FALSE(RegExpr::Compiles("a(b", false, &error));
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
    EXPECT_FALSE(RegExpr::Search("a(b", "a(b", false).found);
    EXPECT_TRUE(RegExpr::Compiles("a(b)", true));
}

TEST(RegExpr, CatastrophicPatternOnOneMegabyteEndsAsNoMatch) {
    // Nested quantifiers on a subject that almost matches: without limits this backtracks for
    // longer than any run; with them the search gives up and counts as no match.
    const std::string subject = std::string(1 << 20, 'a') + "!";
    EXPECT_FALSE(RegExpr::Search("^(a+)+$", subject, false).found);
    EXPECT_FALSE(RegExpr::Search("^(?:a|aa)*$", subject, true).found);
    // An ordinary pattern still runs over the whole subject.
    const RegExpr::Match m = RegExpr::Search("!$", subject, false);
    EXPECT_TRUE(m.found);
    EXPECT_EQ(m.start, std::size_t{1} << 20);
}

}  // namespace
