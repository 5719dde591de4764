// Where a long script may be cut into stretches: candidate lines found from the text alone.
#include "converter/pieces_lines.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/kxlrdriver.h"
#include "facade/quorinparser.h"

namespace zant::pieces {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

/// A line after which a statement may end in the dialect: ";" at its end, a GO line, a "/"
/// line, or a DB2 or MySQL routine delimiter at its end. Lines inside comments or literals are
/// found too: the runs tell them apart.
bool mayEndStatement(const WideString& line, TDbVendor vendor) {
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1])) --end;
    if (end == 0) return false;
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
            return text.ends_with(u"$$") || text.ends_with(u"//");
        default:
            return false;
    }
}

/// A line that may begin a statement at column 0.
bool mayBeginStatement(const WideString& line) {
    if (line.empty()) return false;
    const char16_t c = line[0];
    return (c < 128 && std::isalpha(static_cast<unsigned char>(c))) || c == u'_' || c == u'(';
}

}  // namespace

bool isContextLine(const WideString& line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    const std::u16string_view rest = std::u16string_view(line).substr(start);
    if (rest.empty() || rest.starts_with(u"--")) return true;
    static constexpr std::u16string_view kDelimiter = u"DELIMITER ";
    if (rest.size() < kDelimiter.size()) return false;
    for (std::size_t i = 0; i < kDelimiter.size(); ++i)
        if ((rest[i] < 128 ? std::toupper(static_cast<unsigned char>(rest[i])) : rest[i]) !=
            kDelimiter[i])
            return false;
    return true;
}

std::vector<int> candidateStarts(const TWideStringList& script, TDbVendor vendor) {
    std::vector<int> lines;
    for (int k = 1; k < script.Count(); ++k)
        if (mayEndStatement(script[k - 1], vendor) && mayBeginStatement(script[k]))
            lines.push_back(k);
    return lines;
}

void setUpFacade(TQuorinParser& parser, const TWideStringList& lines) {
    parser.SetOnParserTokenEvent([&parser](TKxComponent* sender, TSourceToken*& token, int v) {
        parser.EH_IgnoreTableKeyword(sender, token, v);
    });
    parser.SetSqlText(lines);
}

bool readStretch(TQuorinParser& parser, const TWideStringList& script, int from, int to) {
    // The lines go straight into the facade's text: a list of them handed to SetSqlText would
    // copy every line twice.
    setUpFacade(parser, TWideStringList());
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
