// Options a formatting run sets otherwise for a part of its own work: the arguments of RAISERROR
// wrap whatever the field-list style says, and SQL laid out inside a literal gets no line numbers
// and no blank lines between its statements. The options object is shared by the runs of all
// threads and only read while they run, so such a change is kept on the run's thread; the layout
// reads these three options through the functions below.
#pragma once

#include <cstdint>

#include "core/kxfmtopt.h"

namespace zant {

namespace runoptions {
/// The field-list style of this thread's runs when set (>= 0), else -1.
extern constinit thread_local int8_t tFieldListStyle [[gnu::tls_model("initial-exec")]];
/// Depth of the SQL laid out inside literals on this thread.
extern constinit thread_local int32_t tLiteralDepth [[gnu::tls_model("initial-exec")]];
}  // namespace runoptions

/// Createtable_Fieldlist_Style as this thread's run sees it.
inline TAlignStyle RunFieldListStyle() {
    const int8_t style = runoptions::tFieldListStyle;
    return style < 0 ? gFmtOpt->Createtable_Fieldlist_Style : static_cast<TAlignStyle>(style);
}
/// InsertBlankLineInBatchSqls as this thread's run sees it.
inline bool RunInsertBlankLineInBatchSqls() {
    return runoptions::tLiteralDepth == 0 && gFmtOpt->InsertBlankLineInBatchSqls;
}
/// linenumber_enabled as this thread's run sees it.
inline bool RunLineNumbers() {
    return runoptions::tLiteralDepth == 0 && gFmtOpt->linenumber_enabled;
}

/// While alive, this thread's runs lay out field lists in `style`.
class TKxRunFieldListStyle {
public:
    explicit TKxRunFieldListStyle(TAlignStyle style) noexcept : outer_(runoptions::tFieldListStyle) {
        runoptions::tFieldListStyle = static_cast<int8_t>(style);
    }
    ~TKxRunFieldListStyle() { runoptions::tFieldListStyle = outer_; }
    TKxRunFieldListStyle(const TKxRunFieldListStyle&) = delete;
    TKxRunFieldListStyle& operator=(const TKxRunFieldListStyle&) = delete;

private:
    int8_t outer_;
};

/// While alive, this thread's runs lay out SQL inside a literal: no line numbers, no blank lines
/// between statements.
class TKxRunInLiteral {
public:
    TKxRunInLiteral() noexcept { ++runoptions::tLiteralDepth; }
    ~TKxRunInLiteral() { --runoptions::tLiteralDepth; }
    TKxRunInLiteral(const TKxRunInLiteral&) = delete;
    TKxRunInLiteral& operator=(const TKxRunInLiteral&) = delete;
};

}  // namespace zant
