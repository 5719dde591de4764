// Wide-string list upkeep, binary search in sorted mode, and the text and file conversions.
#include "platform/widestringlist.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/lowunit.h"
#include "platform/widecase.h"

namespace zant {

// Shared bounds check of the indexed accessors. Negative values are refused before the cast to an
// unsigned type, and an empty list refuses every index.
TWideStringList::Item& TWideStringList::item(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    return items_[static_cast<std::size_t>(index)];
}

const TWideStringList::Item& TWideStringList::item(int index) const {
    // The non-const overload only checks the index and returns a reference, so dropping const here
    // changes nothing; the return type puts it back.
    return const_cast<TWideStringList*>(this)->item(index);
}

void TWideStringList::SetStrings(int index, WideString text) {
    // Replacing a line in place could break the order that the binary searches rely on. This test
    // comes first, so a sorted list throws logic_error even for a bad index.
    if (sorted_) throw std::logic_error("Operation not allowed on sorted list");
    item(index).text = std::move(text);
}

int TWideStringList::AddObject(WideString text, void* object) {
    // The position must be computed before `text` is moved into the item. In a sorted list holding
    // a, b, b, c, adding b returns 3, behind its equals.
    const int index = sorted_ ? insertionPoint(text) : Count();
    items_.insert(items_.begin() + index, Item{std::move(text), object});
    return index;
}

void TWideStringList::InsertObject(int index, WideString text, void* object) {
    if (sorted_) throw std::logic_error("Operation not allowed on sorted list");
    // Unlike item(), this accepts index == Count(), which appends.
    if (index < 0 || index > Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    items_.insert(items_.begin() + index, Item{std::move(text), object});
}

void TWideStringList::Delete(int index) {
    // Called only for its range check, since erasing past the end would be undefined behaviour.
    item(index);
    items_.erase(items_.begin() + index);
}

int TWideStringList::IndexOf(std::u16string_view text) const {
    if (sorted_) {
        int index = 0;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i) {
        if (CompareStrings(items_[static_cast<std::size_t>(i)].text, text) == 0) return i;
    }
    return -1;
}

int TWideStringList::IndexOfObject(const void* object) const {
    // Compares addresses only; nullptr finds the first line without an object.
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)].object == object) return i;
    }
    return -1;
}

void TWideStringList::SetSorted(bool sorted) {
    // Sorts only on the change from unsorted to sorted. Switching the mode off leaves the lines in
    // their current order.
    if (sorted && !sorted_) sortItems();
    sorted_ = sorted;
}

void TWideStringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    if (sorted_) sortItems();
}

void TWideStringList::SetCompareFunction(CompareFunction compare) {
    compare_ = std::move(compare);
    // Function objects cannot be tested for equality, so every call on a sorted list sorts again.
    if (sorted_) sortItems();
}

int TWideStringList::CompareStrings(std::u16string_view a, std::u16string_view b) const {
    // A custom comparison takes precedence, and caseSensitive_ then has no influence on the
    // result.
    if (compare_) return compare_(a, b);
    return caseSensitive_ ? WideCompareStr(a, b) : WideCompareText(a, b);
}

void TWideStringList::Sort() { sortItems(); }

void TWideStringList::sortItems() {
    // Only the sign of CompareStrings counts. A custom comparison must order lines consistently,
    // or the result of the sort is undefined.
    std::stable_sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) {
        return CompareStrings(a.text, b.text) < 0;
    });
}

bool TWideStringList::Find(std::u16string_view text, int& index) const {
    if (!sorted_) throw std::logic_error("Find needs a sorted list");
    // The lower bound is the first line not less than `text`. With a, b, b, d, looking for b gives
    // index 1 and true; looking for c gives index 3 and false.
    const auto first = std::lower_bound(items_.begin(), items_.end(), text,
                                        [this](const Item& item, std::u16string_view t) {
                                            return CompareStrings(item.text, t) < 0;
                                        });
    index = static_cast<int>(first - items_.begin());
    return first != items_.end() && CompareStrings(first->text, text) == 0;
}

int TWideStringList::insertionPoint(std::u16string_view text) const {
    // upper_bound passes the searched text first and the item second, the reverse of lower_bound
    // in Find, hence the swapped lambda parameters.
    const auto after = std::upper_bound(items_.begin(), items_.end(), text,
                                        [this](std::u16string_view t, const Item& item) {
                                            return CompareStrings(t, item.text) < 0;
                                        });
    return static_cast<int>(after - items_.begin());
}

WideString TWideStringList::Text() const {
    WideString text;
    std::size_t length = 0;
    // Two units are added for each line's CR LF, so the reservation is exact.
    for (const Item& i : items_) length += i.text.size() + 2;
    text.reserve(length);
    for (const Item& i : items_) {
        text += i.text;
        text += u"\r\n";
    }
    return text;
}

void TWideStringList::SetText(std::u16string_view text) {
    // The lines are counted first: a script's lines are held as long as its run lasts, and a
    // list grown line by line would hold up to half as much again in spare room.
    // Nearly every character lies above CR: those are passed a word at a time.
    const std::size_t n = text.size();
    std::size_t lines = 0;
    for (std::size_t i = lowUnitFrom(text.data(), n, 0); i < n;
         i = lowUnitFrom(text.data(), n, i + 1)) {
        const char16_t c = text[i];
        const bool crBeforeLf = c == u'\r' && i + 1 < n && text[i + 1] == u'\n';
        // The CR of a CR LF is skipped and its LF counted, so the pair makes one line. For
        // "a\r\nb\rc" this loop counts 2, and the unterminated c below makes it 3.
        if ((c == u'\r' || c == u'\n') && !crBeforeLf) ++lines;
    }
    if (!text.empty() && text.back() != u'\r' && text.back() != u'\n') ++lines;
    // `text` must not view a line of this list, because the old lines are destroyed before the new
    // ones are copied from it.
    items_.clear();
    items_.reserve(lines);
    std::size_t start = 0;
    std::size_t i = 0;
    while ((i = lowUnitFrom(text.data(), n, i)) < n) {
        const char16_t c = text[i];
        // A stop need not be a line break. Without the step forward, the search would find the
        // same index again and never end.
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        // The break itself is left out, and two breaks in a row give an empty line.
        items_.push_back(Item{WideString(text.substr(start, i - start)), nullptr});
        i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size()) items_.push_back(Item{WideString(text.substr(start)), nullptr});
    if (sorted_) sortItems();
}

WideString TWideStringList::DetectLineBreak(std::u16string_view text) {
    const std::size_t first = text.find_first_of(u"\r\n");
    const bool isCrLf = first != std::u16string_view::npos && text[first] == u'\r' &&
                        first + 1 < text.size() && text[first + 1] == u'\n';
    return isCrLf ? u"\r\n" : u"\n";
}

void TWideStringList::loadBytes(std::string_view bytes) {
    std::size_t markLength = 0;
    const TKxStreamCharSet charSet = DetectByteOrderMark(bytes, markLength);
    const std::string_view body = bytes.substr(markLength);
    // Only valid UTF-8 within the size limit, with or without its mark, takes the direct path
    // below. Everything else goes to DecodeText, which gets the bytes with their mark still in
    // front.
    if ((charSet != kxcsAnsi && charSet != kxcsUtf8) || body.size() > kMaxTextUnits ||
        !IsValidUtf8(body)) {
        DecodedText decoded = DecodeText(bytes);
        SetText(decoded.text);
        lineBreak_ = DetectLineBreak(decoded.text);
        endsWithLineBreak_ = decoded.text.empty() || decoded.text.back() == u'\r' ||
                             decoded.text.back() == u'\n';
        loadedCharSet_ = decoded.charSet;
        loadedAsWindows1252_ = decoded.isWindows1252;
        return;
    }
    // UTF-8: each line is decoded straight from its bytes, as SetText would cut the decoded
    // text (a CR or LF byte is never part of a longer character), without a decoded copy of the
    // whole text first.
    const std::size_t n = body.size();
    std::size_t lines = 0;
    for (std::size_t i = lowUnitFrom(body.data(), n, 0); i < n;
         i = lowUnitFrom(body.data(), n, i + 1)) {
        const bool crBeforeLf = body[i] == '\r' && i + 1 < n && body[i + 1] == '\n';
        if ((body[i] == '\r' || body[i] == '\n') && !crBeforeLf) ++lines;
    }
    if (!body.empty() && body.back() != '\r' && body.back() != '\n') ++lines;
    items_.clear();
    items_.reserve(lines);
    const auto addLine = [&](std::size_t from, std::size_t to) {
        const std::string_view line = body.substr(from, to - from);
        // OR-ing all bytes leaves the top bit set exactly when some byte is not ASCII. "ab" gives
        // 0x61 | 0x62 = 0x63 and is widened byte by byte, while the bytes C3 A9 give 0xEB and go
        // through FromUtf8.
        unsigned char any = 0;
        for (const char c : line) any |= static_cast<unsigned char>(c);
        if (any >= 0x80) {
            items_.push_back(Item{FromUtf8(line), nullptr});
            return;
        }
        WideString wide(line.size(), u'\0');
        for (std::size_t k = 0; k < line.size(); ++k)
            wide[k] = static_cast<unsigned char>(line[k]);
        items_.push_back(Item{std::move(wide), nullptr});
    };
    std::size_t start = 0;
    std::size_t i = 0;
    while ((i = lowUnitFrom(body.data(), n, i)) < n) {
        const char c = body[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        addLine(start, i);
        i += (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < body.size()) addLine(start, body.size());
    // Sorting once after all lines are in avoids a search and a shift of items for each line.
    if (sorted_) sortItems();
    // Same rule as DetectLineBreak, applied to the bytes because no UTF-16 copy of the whole text
    // exists here.
    const std::size_t first = body.find_first_of("\r\n");
    const bool isCrLf = first != std::string_view::npos && body[first] == '\r' &&
                        first + 1 < body.size() && body[first + 1] == '\n';
    lineBreak_ = isCrLf ? u"\r\n" : u"\n";
    endsWithLineBreak_ = body.empty() || body.back() == '\r' || body.back() == '\n';
    loadedCharSet_ = charSet;
    loadedAsWindows1252_ = false;
}

void TWideStringList::LoadFromFile(const std::filesystem::path& path) {
    // The file is read before loadBytes touches the list, so a failed read leaves the old lines
    // and settings in place.
    loadBytes(ReadFileBytes(path));
}

// The temporary string from ReadRest lives until loadBytes returns, which keeps the view valid;
// the lines hold their own copies.
void TWideStringList::LoadFromStream(TKxStream& stream) { loadBytes(stream.ReadRest()); }

std::string TWideStringList::EncodedText(TKxStreamCharSet charSet) const {
    // Each line is encoded straight into the result, whose size is known up front (exactly in
    // UTF-16, in UTF-8 for ASCII text): the text is never joined first.
    std::size_t units = 0;
    // Counts a break for the last line too. Lines ab and c with LF make 5 units, which is 10 bytes
    // in UTF-16 after the mark.
    for (const Item& i : items_) units += i.text.size() + lineBreak_.size();
    const bool isUtf16 =
        charSet == kCharSetUtf16LowByteFirst || charSet == kCharSetUtf16HighByteFirst;
    std::string out(ByteOrderMark(charSet));
    out.reserve(out.size() + (isUtf16 ? 2 * units : units));
    for (const Item& i : items_) {
        AppendEncodedText(out, i.text, charSet);
        // The last line is recognised by its address, since an earlier line may have the same
        // text.
        if (endsWithLineBreak_ || &i != &items_.back()) AppendEncodedText(out, lineBreak_, charSet);
    }
    return out;
}

void TWideStringList::SaveToFile(const std::filesystem::path& path,
                                 TKxStreamCharSet charSet) const {
    // The text is fully encoded before the replacement starts, so an encoding failure never
    // reaches the file.
    ReplaceFileAtomically(path, EncodedText(charSet));
}

void TWideStringList::SaveToStream(TKxStream& stream, TKxStreamCharSet charSet) const {
    stream.WriteBytes(EncodedText(charSet));
}

}  // namespace zant
