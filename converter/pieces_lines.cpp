// Where a long script may be cut into stretches: candidate lines found from the text alone.
#include "converter/pieces_lines.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/kxlrdriver.h"
#include "facade/quorinparser.h"

namespace zant::pieces {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

/// A line after which a statement may end in the dialect: ";" at its end, a GO line, a "/"
/// line, or a DB2 or MySQL routine delimiter at its end (`delimiters`: those the script's
/// DELIMITER lines set); with `unterminated`, any line in T-SQL, whose statements need no
/// terminator. Lines inside comments or literals are found too: the runs tell them apart.
bool mayEndStatement(const WideString& line, TDbVendor vendor,
                     const std::vector<WideString>& delimiters, bool unterminated) {
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1])) --end;
    if (end == 0) return false;
    if (unterminated && (vendor == DbVMssql || vendor == DbVGeneric)) return true;
    const std::u16string_view text(line.data(), end);
    if (text.back() == u';') return true;
    std::size_t start = 0;
    while (start < end && isBlank(text[start])) ++start;
    const std::u16string_view word = text.substr(start);
    switch (vendor) {
        case DbVMssql:
        case DbVGeneric:
            return word.size() == 2 && (word[0] | 0x20) == u'g' && (word[1] | 0x20) == u'o';
        case DbVOracle:
            return word == u"/";
        case DbVDB2:
            return text.back() == u'@';
        case DbVMysql:
            return text.ends_with(u"$$") || text.ends_with(u"//") ||
                   std::any_of(delimiters.begin(), delimiters.end(),
                               [&](const WideString& d) { return text.ends_with(d); });
        default:
            return false;
    }
}

bool isBlankLine(const WideString& line) {
    return std::all_of(line.begin(), line.end(), isBlank);
}

/// A line that may begin a statement at column 0.
bool mayBeginStatement(const WideString& line) {
    if (line.empty()) return false;
    const char16_t c = line[0];
    return (c < 128 && std::isalpha(static_cast<unsigned char>(c))) || c == u'_' || c == u'(';
}

/// The line's text after a leading "DELIMITER " (letter case aside), or nothing.
std::optional<std::u16string_view> afterDelimiterWord(const WideString& line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    const std::u16string_view rest = std::u16string_view(line).substr(start);
    static constexpr std::u16string_view kDelimiter = u"DELIMITER ";
    if (rest.size() < kDelimiter.size()) return std::nullopt;
    for (std::size_t i = 0; i < kDelimiter.size(); ++i)
        if ((rest[i] < 128 ? std::toupper(static_cast<unsigned char>(rest[i])) : rest[i]) !=
            kDelimiter[i])
            return std::nullopt;
    return rest.substr(kDelimiter.size());
}

}  // namespace

bool isContextLine(const WideString& line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    const std::u16string_view rest = std::u16string_view(line).substr(start);
    if (rest.empty() || rest.starts_with(u"--")) return true;
    return afterDelimiterWord(line).has_value();
}

std::vector<std::pair<int, WideString>> delimiterLines(const TWideStringList& script) {
    std::vector<std::pair<int, WideString>> lines;
    for (int k = 0; k < script.Count(); ++k) {
        const std::optional<std::u16string_view> rest = afterDelimiterWord(script[k]);
        if (!rest) continue;
        std::size_t begin = 0;
        while (begin < rest->size() && isBlank((*rest)[begin])) ++begin;
        std::size_t end = begin;
        while (end < rest->size() && !isBlank((*rest)[end])) ++end;
        const std::u16string_view d = rest->substr(begin, end - begin);
        if (!d.empty()) lines.emplace_back(k, d == u";" ? WideString() : WideString(d));
    }
    return lines;
}

std::vector<int> candidateStarts(const TWideStringList& script, TDbVendor vendor,
                                 bool unterminated) {
    // The delimiters the script's DELIMITER lines set, besides the usual ones.
    std::vector<WideString> delimiters;
    if (vendor == DbVMysql) {
        static const WideString kSemicolon(u";");
        for (const auto& [line, d] : delimiterLines(script)) {
            const WideString& set = d.empty() ? kSemicolon : d;
            if (std::find(delimiters.begin(), delimiters.end(), set) == delimiters.end())
                delimiters.push_back(set);
        }
    }
    std::vector<int> lines;
    for (int k = 1; k < script.Count(); ++k) {
        if (!mayBeginStatement(script[k])) continue;
        // Blank lines between the two are passed over.
        int before = k - 1;
        for (int n = 0; n < 16 && before > 0 && isBlankLine(script[before]); ++n) --before;
        if (mayEndStatement(script[before], vendor, delimiters, unterminated)) lines.push_back(k);
    }
    return lines;
}

void setUpFacade(TQuorinParser& parser, const TWideStringList& lines) {
    parser.SetOnParserTokenEvent([&parser](TKxComponent* sender, TSourceToken*& token, int v) {
        parser.EH_IgnoreTableKeyword(sender, token, v);
    });
    parser.SetSqlText(lines);
}

bool readStretch(TQuorinParser& parser, const TWideStringList& script, int from, int to,
                 const WideString& mysqlDelimiter) {
    // The lines go straight into the facade's text: a list of them handed to SetSqlText would
    // copy every line twice.
    setUpFacade(parser, TWideStringList());
    parser.MySQLStartDelimiter = mysqlDelimiter;
    parser.SqlText.Reserve(to - from);
    for (int i = from; i < to; ++i) parser.SqlText.Add(script[i]);
    if (parser.SQLTextToTokenList() != 0 || parser.GetErrorCount() != 0) return false;
    parser.ReuseTokenListOnce();
    return true;
}

void moveEntry(TSyntaxError& entry, int lines) {
    entry.errorxpos += lines;
    entry.errorstr = ShiftLrBalanceNotes(entry.errorstr, lines);
    entry.psMessage = ShiftLrBalanceNotes(entry.psMessage, lines);
}

void TEntryMerge::add(const TSyntaxError& entry) {
    std::vector<TSyntaxError>& list = entry.ErrorType == spTokenlize ? split_ : statements_;
    if (list.size() < static_cast<std::size_t>(kMaxSyntaxErrors))
        list.push_back(entry);
    else
        list.back() = entry;
}

int TEntryMerge::count() const {
    return static_cast<int>(std::min<std::size_t>(split_.size() + statements_.size(),
                                                  kMaxSyntaxErrors));
}

WideString TEntryMerge::messages() const {
    TSyntaxErrorArray table{};
    int count = 0;
    for (const auto* list : {&split_, &statements_})
        for (const TSyntaxError& e : *list) AddSyntaxError(table, count, e);
    return count > 0 ? TCustomQuorinParser::ErrorMessagesOf(table, count) : WideString();
}

std::vector<std::size_t> unitsBeforeLines(const TWideStringList& script) {
    std::vector<std::size_t> units(static_cast<std::size_t>(script.Count()) + 1, 0);
    for (int i = 0; i < script.Count(); ++i)
        units[static_cast<std::size_t>(i) + 1] =
            units[static_cast<std::size_t>(i)] + script[i].size() + 1;
    return units;
}

}  // namespace zant::pieces
