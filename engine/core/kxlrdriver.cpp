// Table searches and the expected-token text of the shared LR driver; the driver itself is a
// template over the dialect's value record (kxlrdriver.h).
#include "core/kxlrdriver.h"

namespace zant {

bool TKxLrTables::yyact(int state, int sym, int& action) const {
    if (state < 0 || state >= stateCount) return false;
    for (int row = yyal[state]; row <= yyah[state]; ++row) {
        if (yya[row].sym == sym) {
            action = yya[row].act;
            return true;
        }
    }
    return false;
}

bool TKxLrTables::yygoto(int state, int nonterminal, int& next) const {
    if (state < 0 || state >= stateCount) return false;
    for (int row = yygl[state]; row <= yygh[state]; ++row) {
        if (yyg[row].sym == nonterminal) {
            next = yyg[row].act;
            return true;
        }
    }
    return false;
}

bool is_keywordtoken1(std::span<const TRWord> table, int code, WideString& text) {
    for (const TRWord& row : table) {
        if (row.code == code) {
            text = WideString(row.text);
            return true;
        }
    }
    return false;
}

namespace {

// The names are constant ASCII texts, so ASCII upper-casing is exact.
WideString upperAscii(WideString s) {
    for (auto& c : s)
        if (c >= u'a' && c <= u'z') c = static_cast<WideChar>(c - u'a' + u'A');
    return s;
}

}  // namespace

WideString GetExpectedTokensText(const TKxLrTables& tables, const TKxLrPolicy& policy,
                                 int state) {
    std::vector<WideString> names;
    int action = 0;
    if (tables.yyact(state, ';', action) && action < 0) names.emplace_back(u";");
    if (policy.expectedTokens == LrExpectedTokens::Named && state >= 0 &&
        state < tables.stateCount) {
        for (int row = tables.yyal[state];
             row <= tables.yyah[state] && names.size() < kLrMaxExpectedNames; ++row) {
            WideString text;
            if (is_keywordtoken1(policy.tokenNames, tables.yya[row].sym, text))
                names.push_back(std::move(text));
        }
    }
    if (names.empty()) return u"Unknown";
    WideString out;
    for (const WideString& name : names) out += upperAscii(name) + u' ';
    return out;
}

}  // namespace zant
