// Test helper: saves the global options object on construction and restores it when it goes out
// of scope, so a test can set the options it needs without leaking them into the next test.
#pragma once

#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"

namespace zant::testing {

/// FmtOptScope – every option of gFmtOpt, its highlighting attributes, its case-mapping table,
/// Dirty, sqlChanged, the change log and the word builder's dictionary come back as they were.
/// A changed dictionary is reloaded on the next split.
class FmtOptScope {
public:
    FmtOptScope()
        : dirty_(gFmtOpt->Dirty),
          sqlChanged_(gFmtOpt->sqlChanged),
          logs_(*gFmtOpt->logs),
          dictionary_(gFmtOpt->WordBuilder->DictionaryFile) {
        saved_.assignAllOptions(*gFmtOpt);
    }
    ~FmtOptScope() {
        TKxFmtOpt& options = *gFmtOpt;
        options.assignAllOptions(saved_);
        options.SetDirty(dirty_);
        options.SetsqlChanged(sqlChanged_);
        *options.logs = logs_;
        TKxWordBuilder& builder = *options.WordBuilder;
        if (builder.DictionaryFile != dictionary_) {
            builder.DictionaryFile = dictionary_;
            builder.WordList.clear();
            builder.ResultList.clear();
            for (auto& row : builder.StartIndex) row.fill(-1);
        }
    }
    FmtOptScope(const FmtOptScope&) = delete;
    FmtOptScope& operator=(const FmtOptScope&) = delete;

private:
    TKxFmtOpt saved_;
    bool dirty_;
    bool sqlChanged_;
    TWideStringList logs_;
    WideString dictionary_;
};

}  // namespace zant::testing
