// Helpers of the fallback formatter's tests: run the analysis on a text and look at the tokens
// that remain (empty positions left by merges are skipped).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fallback/tessel.h"
#include "tools/tessel_dump.h"

namespace zant::testing_fallback {

/// Runs synchronizeFormatOptions and formatsqltext on `text`; `adjust` may change options after
/// the synchronisation. With `writtenCase` (for the analysis tests, which find tokens by their
/// text) keywords keep the letter case they were written in.
inline std::unique_ptr<TTessel> Analyse(const std::string& text, TDbVendor vendor = DbVMssql,
                                        const std::function<void(TTessel&)>& adjust = {},
                                        const TTesselSettings& settings = TTesselSettings(),
                                        bool writtenCase = true) {
    auto t = std::make_unique<TTessel>();
    t->vendor = vendor;
    t->synchronizeFormatOptions(settings);
    if (writtenCase) t->keywordUpperCase = false;
    if (adjust) adjust(*t);
    t->formatsqltext(text);
    return t;
}

/// Leaves the blanks as written: no compressed runs and no spacing modes (for tests of the
/// passes that read blanks).
inline void KeepBlanks(TTessel& t) {
    t.compressBlanks = false;
    t.bracketSpacing.clear();
    t.commaSpacing.clear();
    t.operatorSpacing.clear();
}

/// Positions of the non-empty tokens, in order.
inline std::vector<int32_t> Positions(const TTessel& t) {
    std::vector<int32_t> out;
    for (int32_t p = 1; p <= t.tokenCount; ++p)
        if (!t.tokenText[p].empty()) out.push_back(p);
    return out;
}

/// Texts of the non-empty tokens, in order.
inline std::vector<std::string> Texts(const TTessel& t) {
    std::vector<std::string> out;
    for (int32_t p : Positions(t)) out.push_back(t.tokenText[p]);
    return out;
}

/// Position of the first non-empty token whose text is `text` (0 when there is none).
inline int32_t Find(const TTessel& t, const std::string& text, int occurrence = 1) {
    for (int32_t p : Positions(t))
        if (t.tokenText[p] == text && --occurrence == 0) return p;
    return 0;
}

/// The dump, for failure messages.
inline std::string Dump(const TTessel& t) { return testtools::DumpTessel(t); }

}  // namespace zant::testing_fallback
