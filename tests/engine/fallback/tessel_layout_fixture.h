// Helpers of the fallback formatter's layout tests: lay a text out, read it with LF line ends,
// and check that the output holds exactly the tokens of the input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tessel_fixture.h"

namespace zant::testing_fallback {

/// The laid-out text of `text` (after synchronizeFormatOptions and `adjust`).
inline std::string Layout(const std::string& text, TDbVendor vendor = DbVMssql,
                          const std::function<void(TTessel&)>& adjust = {},
                          const TTesselSettings& settings = TTesselSettings()) {
    return Analyse(text, vendor, adjust, settings, false)->getFormattedSQL();
}

/// The text with every CR LF written as LF; a lone CR or LF stays, so a stray one still shows.
inline std::string WithLf(const std::string& text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        out += text[k];
    }
    return out;
}

/// The text with every LF written as CR LF (for expectations written with LF).
inline std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

/// One token as the formatter reads it: its text and the zone it lies in.
struct ReadToken {
    std::string text;
    bool comment, literal, name;
    bool operator==(const ReadToken&) const = default;
};

/// The tokens of `text` as the analysis reads them.
inline std::vector<ReadToken> ReadTokens(const std::string& text, TDbVendor vendor) {
    // Literals are read as they stand, not laid out again.
    auto t = Analyse(text, vendor, [](TTessel& tessel) { tessel.nestingDepth = 8; });
    std::vector<ReadToken> out;
    for (int32_t p : Positions(*t))
        out.push_back({t->tokenText[p], static_cast<bool>(t->inComment[p]),
                       static_cast<bool>(t->inLiteral[p]),
                       t->inQuotedName[p] || t->inBracketName[p]});
    return out;
}

/// The same token read from the input and the output: code may change its letter case (the
/// formatter's case options), a literal, comment or name may not change at all.
inline bool SameReadToken(const ReadToken& a, const ReadToken& b) {
    if (a.comment != b.comment || a.literal != b.literal || a.name != b.name) return false;
    if (a.comment || a.literal || a.name) return a.text == b.text;
    return asciiLowerCase(a.text) == asciiLowerCase(b.text);
}

/// The output reads as the same tokens, in the same zones, as the input: nothing lost, added,
/// joined or split, and no comment swallowed what followed it.
/// With `withoutComments`, the comments of the input are left out of the comparison (the
/// formatter was asked to remove them).
inline ::testing::AssertionResult KeepsEveryToken(const std::string& input,
                                                  const std::string& output, TDbVendor vendor,
                                                  bool withoutComments = false) {
    std::vector<ReadToken> a = ReadTokens(input, vendor);
    const std::vector<ReadToken> b = ReadTokens(output, vendor);
    if (withoutComments) std::erase_if(a, [](const ReadToken& t) { return t.comment; });
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        if (k < a.size() && k < b.size() && SameReadToken(a[k], b[k])) continue;
        const auto show = [](const std::vector<ReadToken>& v, std::size_t i) {
            if (i >= v.size()) return std::string("<end>");
            return "\"" + v[i].text + "\"" + (v[i].comment ? " comment" : "") +
                   (v[i].literal ? " literal" : "") + (v[i].name ? " name" : "");
        };
        return ::testing::AssertionFailure() << "token " << k << ": input " << show(a, k)
                                             << ", output " << show(b, k) << "\ninput:\n"
                                             << input << "\noutput:\n"
                                             << WithLf(output);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zant::testing_fallback
