// TKxIniFile: an INI file held whole in memory. Sections and keys are found without regard to
// letter case; every line the program does not touch (unknown sections and keys, comments,
// blank lines, lines it cannot read) is kept in place and in order, so a rewrite changes only
// the values written. Saved whole, as UTF-8, by an atomic replacement of the file.
//
// Reading a line: "[name]" (blanks around it allowed) opens section "name"; a line whose first
// non-blank character is ";" or "#" is a comment; otherwise a line with "=" holds a key (the
// text before the first "=", without surrounding blanks and tabs) and its value (everything
// after that "=", unchanged); any other line is kept as it is. Lines before the first section
// belong to no section and are only kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widestring.h"

namespace zant {

/// TKxIniFile – sections of key=value lines, in memory until UpdateFile or SaveToFile.
class TKxIniFile {
public:
    /// An empty file without a name.
    TKxIniFile() = default;
    /// Loads `fileName` (LoadFromFile).
    explicit TKxIniFile(std::filesystem::path fileName);

    /// Remembers `fileName` and loads it: a byte-order mark decides the encoding; without one,
    /// valid UTF-8 is UTF-8 and anything else Windows-1252. A missing file gives an empty file.
    /// Throws EKxFileError when the file exists but cannot be read (the content is then empty).
    void LoadFromFile(const std::filesystem::path& fileName);
    /// Replaces the content by `text` (lines cut at CR LF, CR or LF) and takes the line end
    /// from its first line break; the file name stays.
    void SetText(std::u16string_view text);
    /// The whole content, every line followed by the line end of the loaded file or text (CR LF
    /// when its first line break was CR LF, LF otherwise and for a new file).
    WideString GetText() const;

    /// The file that UpdateFile writes; empty when none was given.
    const std::filesystem::path& FileName() const { return fileName_; }
    void SetFileName(std::filesystem::path fileName) { fileName_ = std::move(fileName); }

    /// Writes the whole content to FileName as UTF-8 without a mark, replacing the file
    /// atomically. False, with the old file unchanged and the reason in `error` when given,
    /// when the file cannot be written or no file name is set.
    bool UpdateFile(std::string* error = nullptr) const;
    /// The same to another file; FileName stays.
    bool SaveToFile(const std::filesystem::path& fileName, std::string* error = nullptr) const;

    /// The value of the first `key` in `section`; `defaultValue` when the section or key is
    /// missing. A present key with nothing after "=" gives an empty text.
    WideString ReadString(std::u16string_view section, std::u16string_view key,
                          std::u16string_view defaultValue) const;
    /// The value as a decimal integer (optional sign, blanks and tabs around it allowed, within
    /// the 32-bit range); `defaultValue` when missing or not such an integer.
    int32_t ReadInteger(std::u16string_view section, std::u16string_view key,
                        int32_t defaultValue) const;
    /// The value read as an integer, any value other than 0 being true; `defaultValue` when
    /// missing or not an integer.
    bool ReadBool(std::u16string_view section, std::u16string_view key, bool defaultValue) const;

    /// Sets the value of the first `key` in `section`, keeping its place; a new key goes after
    /// the last key of its section, a new section at the end of the file. Returns false and
    /// changes nothing when the text could not be read back as written: a section name with a
    /// line break or "]", an empty key, a key with "=", a line break or blanks around it or
    /// starting with "[", ";" or "#", or a value with a line break.
    bool WriteString(std::u16string_view section, std::u16string_view key,
                     std::u16string_view value);
    /// Writes the integer in decimal.
    bool WriteInteger(std::u16string_view section, std::u16string_view key, int32_t value);
    /// Writes "1" for true and "0" for false.
    bool WriteBool(std::u16string_view section, std::u16string_view key, bool value);

    /// Whether a section of that name exists.
    bool SectionExists(std::u16string_view section) const;
    /// Whether the section holds the key.
    bool ValueExists(std::u16string_view section, std::u16string_view key) const;
    /// Names of all sections in file order, each once (as first spelled).
    std::vector<WideString> ReadSections() const;
    /// Keys of a section in file order, each once (as first spelled); empty when it is missing.
    std::vector<WideString> ReadSection(std::u16string_view section) const;
    /// Removes the section (every section of that name) with all its lines.
    void EraseSection(std::u16string_view section);
    /// Removes every line of the key in the section.
    void DeleteKey(std::u16string_view section, std::u16string_view key);

    /// Parses an integer as ReadInteger does; false when `text` is not one.
    static bool ParseInteger(std::u16string_view text, int32_t& value);

private:
    /// One line of a section: a key with its value, or a line kept as it stands.
    struct Line {
        bool isKey = false;
        WideString key;    ///< only when isKey
        WideString value;  ///< only when isKey
        WideString raw;    ///< the line as read; rebuilt from key and value when written
    };
    struct Section {
        WideString name;
        WideString header;  ///< the header line as read
        std::vector<Line> lines;
    };

    const Line* findKey(std::u16string_view section, std::u16string_view key) const;

    std::filesystem::path fileName_;
    std::vector<WideString> preamble_;
    std::vector<Section> sections_;
    WideString lineBreak_ = u"\n";
};

}  // namespace zant
