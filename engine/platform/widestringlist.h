// TWideStringList: the engine's ordered list of UTF-16 lines (scripts, outputs, option lists,
// word lists), each line with an optional object pointer, with a sorted mode, locale-independent
// case-insensitive lookups, and loading and saving of files and streams with byte-order marks.
// Text built in memory joins lines with CR LF; a file or stream is written with the line end of
// the text it was loaded from (CR LF when its first line break was CR LF, LF otherwise), its last
// line with one only when that text ended with a line break.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/charset.h"
#include "platform/streams.h"
#include "platform/widestring.h"

namespace zant {

/// TWideStringList – ordered lines with optional objects. Indices are 0-based; an index out of
/// range throws std::out_of_range. Objects are never owned: the list only keeps the pointer.
class TWideStringList {
public:
    /// Ordering of two lines: negative, 0 or positive.
    using CompareFunction = std::function<int(std::u16string_view, std::u16string_view)>;

    TWideStringList() = default;

    // --- Lines and objects -------------------------------------------------------------------

    /// Number of lines.
    int Count() const { return static_cast<int>(items_.size()); }
    /// The line at `index`.
    const WideString& Strings(int index) const { return item(index).text; }
    const WideString& operator[](int index) const { return Strings(index); }
    /// Replaces the line at `index`; throws std::logic_error in a sorted list.
    void SetStrings(int index, WideString text);
    /// Moves the line at `index` out, leaving it empty (for a caller that is done with the list).
    WideString TakeString(int index) { return std::move(item(index).text); }
    /// The object of the line at `index` (nullptr when none was given).
    void* Objects(int index) const { return item(index).object; }
    void SetObjects(int index, void* object) { item(index).object = object; }

    /// Appends the line (or, in a sorted list, inserts it after every line that sorts equal to
    /// it); returns its index.
    int Add(WideString text) { return AddObject(std::move(text), nullptr); }
    int AddObject(WideString text, void* object);
    /// Inserts the line before `index` (0 … Count); throws std::logic_error in a sorted list.
    void Insert(int index, WideString text) { InsertObject(index, std::move(text), nullptr); }
    void InsertObject(int index, WideString text, void* object);
    /// Removes the line at `index`.
    void Delete(int index);
    /// Removes every line.
    void Clear() { items_.clear(); }
    /// Makes room for `count` lines at once, for a caller that knows how many it adds.
    void Reserve(int count) { items_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    /// Exchanges the lines and their objects with `other`'s; every setting stays with its list.
    void SwapLines(TWideStringList& other) { items_.swap(other.items_); }

    /// Index of the first line equal to `text` under the list's comparison, -1 when none (binary
    /// search in a sorted list, a walk otherwise).
    int IndexOf(std::u16string_view text) const;
    /// Index of the first line whose object is `object`, -1 when none.
    int IndexOfObject(const void* object) const;

    // --- Order and comparison ----------------------------------------------------------------

    /// Whether lines are kept in order. Switching it on sorts the list (equal lines keep their
    /// relative order). Duplicates are accepted.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    /// Whether comparisons respect letter case; false by default (ICU simple case folding,
    /// never the machine's locale). A change re-sorts a sorted list.
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    /// Replaces the comparison of Sort, Find, IndexOf and the sorted mode by `compare` (an empty
    /// function restores the comparison chosen by CaseSensitive). A change re-sorts a sorted
    /// list.
    void SetCompareFunction(CompareFunction compare);
    /// Compares two texts as this list does.
    int CompareStrings(std::u16string_view a, std::u16string_view b) const;
    /// Sorts the lines once (stable), whether or not the list is in sorted mode.
    void Sort();
    /// Binary search in a sorted list: true when a line equals `text`, with `index` its first
    /// such line; otherwise false and `index` where `text` would be inserted. Throws
    /// std::logic_error when the list is not sorted.
    bool Find(std::u16string_view text, int& index) const;

    // --- Whole text --------------------------------------------------------------------------

    /// Every line followed by CR LF.
    WideString Text() const;
    /// Replaces the lines by the pieces of `text` cut at CR LF, CR or LF; a line break at the
    /// very end makes no empty last line. Objects are cleared; a sorted list sorts the lines.
    void SetText(std::u16string_view text);

    /// The line end used by SaveToFile and SaveToStream: u"\r\n" or u"\n". Set by LoadFromFile
    /// and LoadFromStream from the first line break of what they read (LF when there is none);
    /// LF for a new list. SetText does not change it.
    const WideString& LineBreak() const { return lineBreak_; }
    void SetLineBreak(WideString lineBreak) { lineBreak_ = std::move(lineBreak); }
    /// Whether SaveToFile, SaveToStream and EncodedText end the last line with LineBreak too.
    /// Set by LoadFromFile and LoadFromStream from what they read (true for an empty text, which
    /// has no last line); true for a new list. SetText does not change it.
    bool EndsWithLineBreak() const { return endsWithLineBreak_; }
    void SetEndsWithLineBreak(bool ends) { endsWithLineBreak_ = ends; }
    /// u"\r\n" when the first line break of `text` is CR LF, u"\n" otherwise.
    static WideString DetectLineBreak(std::u16string_view text);

    // --- Files and streams -------------------------------------------------------------------

    /// Replaces the lines by the text of the file (SetText), decoded by DecodeText: a byte-order
    /// mark decides; without one, valid UTF-8 is UTF-8 and anything else Windows-1252. Records
    /// LoadedCharSet and LineBreak. Throws EKxFileError when the file cannot be read.
    void LoadFromFile(const std::filesystem::path& path);
    /// The same for the bytes from the stream's position to its end.
    void LoadFromStream(TKxStream& stream);
    /// Writes every line followed by LineBreak (the last one only when EndsWithLineBreak),
    /// encoded in `charSet` with its mark (encoding.h; kxcsAnsi is UTF-8 without a mark),
    /// replacing the file atomically. Throws EKxFileError.
    void SaveToFile(const std::filesystem::path& path, TKxStreamCharSet charSet = kxcsAnsi) const;
    /// The same, written at the stream's position.
    void SaveToStream(TKxStream& stream, TKxStreamCharSet charSet = kxcsAnsi) const;
    /// The encoded bytes that SaveToFile would write.
    std::string EncodedText(TKxStreamCharSet charSet = kxcsAnsi) const;

    /// The character set found by the last LoadFromFile or LoadFromStream (kxcsAnsi before any
    /// load and for text without a mark).
    TKxStreamCharSet LoadedCharSet() const { return loadedCharSet_; }
    /// Whether the last load found text without a mark that was not UTF-8 and read it as
    /// Windows-1252.
    bool LoadedAsWindows1252() const { return loadedAsWindows1252_; }

private:
    struct Item {
        WideString text;
        void* object = nullptr;
    };

    Item& item(int index);
    const Item& item(int index) const;
    void sortItems();
    void loadBytes(std::string_view bytes);
    /// Position after every line that sorts equal to `text` (upper bound).
    int insertionPoint(std::u16string_view text) const;

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    CompareFunction compare_;
    WideString lineBreak_ = u"\n";
    bool endsWithLineBreak_ = true;
    TKxStreamCharSet loadedCharSet_ = kxcsAnsi;
    bool loadedAsWindows1252_ = false;
};

}  // namespace zant
