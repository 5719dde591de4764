// TKxDbConsts: the three fixed Oracle word tables and their case-insensitive lookups, used by the
// PL/SQL grammar to tell whether a word is reserved. The tables are constant and sorted by
// MyCompareTextLocaleIndependant; they may be read from any thread.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/widestring.h"

namespace zant {

/// Oracle SQL reserved words, ascending under MyCompareTextLocaleIndependant.
extern const std::array<std::u16string_view, 109> oraclekeywords;
/// PL/SQL reserved words, ascending under MyCompareTextLocaleIndependant.
extern const std::array<std::u16string_view, 94> plsqlreservedwords;
/// PL/SQL keywords, ascending under MyCompareTextLocaleIndependant.
extern const std::array<std::u16string_view, 236> plsqlkeywords;

/// TKxDbConsts – lookups in the three word tables. Has no state.
class TKxDbConsts {
public:
    virtual ~TKxDbConsts() = default;
    virtual const char* ClassName() const { return "TKxDbConsts"; }

    /// Binary search of `text` in entries low..high of `table` (kept inside the table), ignoring
    /// letter case: the index of the word, or -1. An error during the search gives -1.
    int erfenSearch(int low, int high, std::u16string_view text,
                    std::span<const std::u16string_view> table) const;
    bool isoraclekeyword(std::u16string_view word) const;
    bool isplsqlreservedwords(std::u16string_view word) const;
    bool isplsqlkeywords(std::u16string_view word) const;
    /// isplsqlreservedwords, or else isplsqlkeywords.
    bool isplsqlreserved_or_keywords(std::u16string_view word) const;
};

}  // namespace zant
