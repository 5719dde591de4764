// The lines stream: a unit's place found from the line starts, the last line asked for first.
#include "platform/linesstream.h"

#include <algorithm>

namespace zant {

namespace {

/// The mark that EncodedText writes first, as the unit it reads back as.
constexpr WideChar kByteOrderMark[] = {0xFEFF};

}  // namespace

// Builds the table of line starts, counted in UTF-16 units, with one more entry for the end of the
// text. Lines "ab" and "c" with a one-unit break and none at the end give 1, 4, 5, hence a size of
// 10 bytes.
TKxLinesStream::TKxLinesStream(const TWideStringList& lines) : lines_(lines) {
    const int count = lines.Count();
    const auto lineBreak = static_cast<int64_t>(lines.LineBreak().size());
    starts_.reserve(static_cast<std::size_t>(count) + 1);
    int64_t at = 1;  // after the mark
    for (int i = 0; i < count; ++i) {
        starts_.push_back(at);
        at += static_cast<int64_t>(lines[i].size());
        if (lines.EndsWithLineBreak() || i + 1 < count) at += lineBreak;
    }
    starts_.push_back(at);
    units_ = at;
}

// A position past the end is accepted; Read then returns 0.
void TKxLinesStream::SetPosition(int64_t position) {
    if (position < 0) throw EKxStreamError("Stream position before the start");
    position_ = position;
}

std::u16string_view TKxLinesStream::UnitsAt(int64_t position) const {
    const int64_t unit = position / 2;
    if (unit == 0) return std::u16string_view(kByteOrderMark, 1);
    const std::size_t last = starts_.size() - 1;
    // The remembered line is tried first, then the one after it, so forward reading rarely needs
    // the binary search.
    if (line_ >= last || unit < starts_[line_] || unit >= starts_[line_ + 1]) {
        if (line_ + 1 < last && unit >= starts_[line_ + 1] && unit < starts_[line_ + 2]) {
            ++line_;
        } else {
            const auto after = std::upper_bound(starts_.begin(), starts_.end(), unit);
            // The first start beyond the unit belongs to the next line, so one step back gives the
            // line holding it.
            line_ = static_cast<std::size_t>(after - starts_.begin()) - 1;
        }
    }
    const WideString& line = lines_[static_cast<int>(line_)];
    const auto offset = static_cast<std::size_t>(unit - starts_[line_]);
    // An offset at or past the line's length falls in its break: for "ab" starting at unit 1, unit
    // 3 has offset 2, the break's first unit.
    return offset < line.size() ? std::u16string_view(line).substr(offset)
                                : std::u16string_view(lines_.LineBreak()).substr(offset - line.size());
}

std::size_t TKxLinesStream::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t n = 0;
    for (; n < count && position_ < Size(); ++n, ++position_) {
        const WideChar unit = UnitAt(position_);
        // The low byte comes first, and reading may start at an odd position, in the middle of a
        // unit.
        out[n] = static_cast<unsigned char>(position_ % 2 == 0 ? unit & 0xFF : unit >> 8);
    }
    return n;
}

void TKxLinesStream::Write(const void* /*buffer*/, std::size_t /*count*/) {
    throw EKxStreamError("The lines stream is read-only");
}

}  // namespace zant
