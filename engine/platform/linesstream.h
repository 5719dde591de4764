// TKxLinesStream: the bytes that EncodedText(kCharSetUtf16LowByteFirst) of a wide-string list
// gives (the mark, every line and its line end), read from the list's lines where they stand.
// The lexer reads a script through it, so that the script is not held a second time, whole, for
// the length of its reading.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/charset.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"

namespace zant {

/// TKxLinesStream – a read-only stream over a list's lines, which must not change while the
/// stream lives. Writing throws EKxStreamError.
class TKxLinesStream : public TKxStream {
public:
    explicit TKxLinesStream(const TWideStringList& lines);

    int64_t Size() const override { return 2 * units_; }
    int64_t Position() const override { return position_; }
    void SetPosition(int64_t position) override;
    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;

    /// The UTF-16 unit at byte `position` (even, below Size), the mark at 0.
    WideChar UnitAt(int64_t position) const { return UnitsAt(position).front(); }
    /// The units from byte `position` (even, below Size) that stand one after another: to the
    /// end of the mark, of a line's text or of its line break. Valid while the list lives
    /// unchanged.
    std::u16string_view UnitsAt(int64_t position) const;

private:
    const TWideStringList& lines_;
    /// The unit where each line starts (the mark is unit 0), and the end of the text.
    std::vector<int64_t> starts_;
    int64_t units_ = 0;
    int64_t position_ = 0;
    /// The line the last UnitAt fell in: reading goes forward, mostly within one line.
    mutable std::size_t line_ = 0;
};

}  // namespace zant
