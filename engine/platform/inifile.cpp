// INI parsing into sections of kept lines, lookups by case-folded names, and whole-file saving.
#include "platform/inifile.h"

#include <limits>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/widecase.h"
#include "platform/widestringlist.h"

namespace zant {

namespace {

// Text is cut into an ordered model: the raw lines before the first header, then sections that
// each hold their header line and their lines, some of them parsed as keys. Readers walk this
// model in file order, and writers edit or insert a line's raw text beside its parsed value,
// because GetText rebuilds the text from raw lines alone. Changes stay in memory until UpdateFile
// or SaveToFile passes that text on. The small helpers fix what counts as blank, comment and line
// break, and the parser and the checks before a write must agree on them.
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The result is a view into the caller's characters, so it lives no longer than they do. Text of
// blanks alone gives an empty view.
std::u16string_view trimBlanks(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool hasLineBreak(std::u16string_view text) {
    return text.find_first_of(u"\r\n") != std::u16string_view::npos;
}

bool isCommentStart(char16_t c) { return c == u';' || c == u'#'; }

/// Whether `key` would be read back as the same key.
bool isWritableKey(std::u16string_view key) {
    // A leading "[" is refused because key "[a" with value "b]" would make the line "[a=b]", which
    // SetText reads as a section header.
    return !key.empty() && trimBlanks(key).size() == key.size() && !hasLineBreak(key) &&
           key.find(u'=') == std::u16string_view::npos && key.front() != u'[' &&
           !isCommentStart(key.front());
}

bool isWritableSection(std::u16string_view section) {
    // An empty name passes: it is written as "[]", which SetText reads back as a section with an
    // empty name.
    return trimBlanks(section).size() == section.size() && !hasLineBreak(section) &&
           section.find(u']') == std::u16string_view::npos;
}

}  // namespace

TKxIniFile::TKxIniFile(std::filesystem::path fileName) { LoadFromFile(fileName); }

void TKxIniFile::LoadFromFile(const std::filesystem::path& fileName) {
    fileName_ = fileName;
    // Clearing first means that a load that throws leaves no content of the previous file behind.
    SetText(u"");
    // A directory under this name does not count as a missing file: it goes on to the load instead
    // of quietly giving empty content.
    if (!FileExists(fileName) && !DirectoryExists(fileName)) return;
    TWideStringList lines;
    lines.LoadFromFile(fileName);
    SetText(lines.Text());
    lineBreak_ = lines.LineBreak();
}

void TKxIniFile::SetText(std::u16string_view text) {
    preamble_.clear();
    sections_.clear();
    lineBreak_ = TWideStringList::DetectLineBreak(text);
    TWideStringList lines;
    lines.SetText(text);
    for (int i = 0; i < lines.Count(); ++i) {
        const WideString& raw = lines[i];
        const std::u16string_view trimmed = trimBlanks(raw);
        if (trimmed.size() >= 2 && trimmed.front() == u'[' && trimmed.back() == u']') {
            const auto name = trimBlanks(trimmed.substr(1, trimmed.size() - 2));
            // The name is trimmed for lookups while the header keeps its own spelling, so "[ Main
            // ]" is found as "Main" and saved unchanged.
            sections_.push_back(Section{WideString(name), raw, {}});
            continue;
        }
        Line line;
        line.raw = raw;
        // The position is taken in the untrimmed line, since both the key and the value are cut
        // from that line below.
        const std::size_t equals = raw.find(u'=');
        if (!trimmed.empty() && !isCommentStart(trimmed.front()) && equals != WideString::npos) {
            const auto key = trimBlanks(std::u16string_view(raw).substr(0, equals));
            if (!key.empty()) {
                line.isKey = true;
                line.key = WideString(key);
                // Blanks after the "=" belong to the value: "Size = 5" gives key "Size" and value
                // " 5".
                line.value = raw.substr(equals + 1);
            }
        }
        if (sections_.empty()) {
            // Only the raw text is kept here, so a "key=value" line above the first header cannot
            // be found by any lookup.
            preamble_.push_back(raw);
        } else {
            sections_.back().lines.push_back(std::move(line));
        }
    }
}

WideString TKxIniFile::GetText() const {
    WideString text;
    for (const WideString& line : preamble_) text += line + lineBreak_;
    for (const Section& section : sections_) {
        text += section.header + lineBreak_;
        for (const Line& line : section.lines) text += line.raw + lineBreak_;
    }
    return text;
}

bool TKxIniFile::UpdateFile(std::string* error) const {
    if (fileName_.empty()) {
        if (error != nullptr) *error = "No file name";
        return false;
    }
    return SaveToFile(fileName_, error);
}

bool TKxIniFile::SaveToFile(const std::filesystem::path& fileName, std::string* error) const {
    try {
        // Building the text stays inside the try as well, so a standard exception from encoding or
        // from replacing the file becomes a false result.
        ReplaceFileAtomically(fileName, EncodeText(GetText(), kxcsAnsi));
        return true;
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
        return false;
    }
}

// A section name may occur several times: when the first such section lacks the key, the later
// ones are searched too. The pointer leads into sections_, so it must not be kept across a change
// of the content.
const TKxIniFile::Line* TKxIniFile::findKey(std::u16string_view section,
                                            std::u16string_view key) const {
    for (const Section& s : sections_) {
        if (!WideSameText(s.name, section)) continue;
        for (const Line& line : s.lines) {
            if (line.isKey && WideSameText(line.key, key)) return &line;
        }
    }
    return nullptr;
}

WideString TKxIniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                  std::u16string_view defaultValue) const {
    const Line* line = findKey(section, key);
    return line != nullptr ? line->value : WideString(defaultValue);
}

// The output is assigned only on success, so a failed parse leaves the caller's value as it was. A
// sign without digits fails, and so does a blank between sign and digits.
bool TKxIniFile::ParseInteger(std::u16string_view text, int32_t& value) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    int64_t magnitude = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return false;
        magnitude = magnitude * 10 + (c - u'0');
        // The check after each digit keeps the 64-bit sum far from overflow, however long the
        // text. One above the maximum is let through for the negative case: "-2147483648" is
        // valid, while "2147483648" is turned down once the sign is applied.
        if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    const int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(result);
    return true;
}

int32_t TKxIniFile::ReadInteger(std::u16string_view section, std::u16string_view key,
                                int32_t defaultValue) const {
    const Line* line = findKey(section, key);
    int32_t value = 0;
    return line != nullptr && ParseInteger(line->value, value) ? value : defaultValue;
}

bool TKxIniFile::ReadBool(std::u16string_view section, std::u16string_view key,
                          bool defaultValue) const {
    // The default travels as 1 or 0, so a word such as "true", which is no integer, gives the
    // default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TKxIniFile::WriteString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view value) {
    // All checks come before the first change, so a refused write leaves the content untouched.
    if (!isWritableSection(section) || !isWritableKey(key) || hasLineBreak(value)) return false;
    Section* target = nullptr;
    for (Section& s : sections_) {
        if (!WideSameText(s.name, section)) continue;
        // The first section of the name is remembered as the place for a new key, but the search
        // goes on, since a later section of the same name may already hold the key.
        if (target == nullptr) target = &s;
        for (Line& line : s.lines) {
            if (!line.isKey || !WideSameText(line.key, key)) continue;
            // Keep the key as the file spells it, with any blanks before the "=".
            line.raw = line.raw.substr(0, line.raw.find(u'=') + 1) + WideString(value);
            line.value = WideString(value);
            return true;
        }
    }
    if (target == nullptr) {
        sections_.push_back(Section{WideString(section), u"[" + WideString(section) + u"]", {}});
        target = &sections_.back();
    }
    // After the section's last key, so blank lines and comments that end it stay at its end.
    std::size_t at = 0;
    // With the lines "a=1", "; note" and an empty one, the new key goes in at index 1. A section
    // without keys takes it at index 0, right under the header.
    for (std::size_t i = 0; i < target->lines.size(); ++i) {
        if (target->lines[i].isKey) at = i + 1;
    }
    Line line{true, WideString(key), WideString(value), WideString(key) + u"=" + WideString(value)};
    target->lines.insert(target->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return true;
}

bool TKxIniFile::WriteInteger(std::u16string_view section, std::u16string_view key, int32_t value) {
    return WriteString(section, key, FromUtf8(std::to_string(value)));
}

bool TKxIniFile::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
    return WriteString(section, key, value ? u"1" : u"0");
}

bool TKxIniFile::SectionExists(std::u16string_view section) const {
    for (const Section& s : sections_) {
        if (WideSameText(s.name, section)) return true;
    }
    return false;
}

bool TKxIniFile::ValueExists(std::u16string_view section, std::u16string_view key) const {
    return findKey(section, key) != nullptr;
}

std::vector<WideString> TKxIniFile::ReadSections() const {
    std::vector<WideString> names;
    for (const Section& s : sections_) {
        bool seen = false;
        // Names are compared without regard to case, so "[Main]" and a later "[MAIN]" give the
        // single entry "Main".
        for (const WideString& name : names) seen = seen || WideSameText(name, s.name);
        if (!seen) names.push_back(s.name);
    }
    return names;
}

std::vector<WideString> TKxIniFile::ReadSection(std::u16string_view section) const {
    std::vector<WideString> keys;
    // Keys of all sections sharing the name are merged into one list, in step with findKey, which
    // searches them all.
    for (const Section& s : sections_) {
        if (!WideSameText(s.name, section)) continue;
        for (const Line& line : s.lines) {
            if (!line.isKey) continue;
            bool seen = false;
            for (const WideString& key : keys) seen = seen || WideSameText(key, line.key);
            if (!seen) keys.push_back(line.key);
        }
    }
    return keys;
}

void TKxIniFile::EraseSection(std::u16string_view section) {
    std::erase_if(sections_, [&](const Section& s) { return WideSameText(s.name, section); });
}

// Sections of that name stay even when their last key goes, as do their comments and blank lines.
void TKxIniFile::DeleteKey(std::u16string_view section, std::u16string_view key) {
    for (Section& s : sections_) {
        if (!WideSameText(s.name, section)) continue;
        std::erase_if(s.lines,
                      [&](const Line& line) { return line.isKey && WideSameText(line.key, key); });
    }
}

}  // namespace zant
