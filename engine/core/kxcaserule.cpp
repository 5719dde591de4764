// Letter case of words: ModifyStrCase, casemodify, the dictionary word builder, the built-in
// function checks and the identifier-prefix test.
#include "core/kxcaserule.h"

#include <unistd.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "platform/files.h"
#include "platform/widecase.h"
#include "platform/widestringlist.h"

namespace zant {

namespace {

bool isBlankOrControl(WideChar c) { return c <= u' '; }

/// Where the name inside `text` begins and how long it is, after the quote removal of the text
/// helpers: trim, then while longer than one character and enclosed in double quotes or in "["
/// and "]", drop that pair and trim again. Positions rather than a new string, so the characters
/// around the name are put back exactly as they stood (with "abc " in quotes the blank stays).
std::pair<size_t, size_t> unquotedRange(std::u16string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    auto trim = [&] {
        while (begin < end && isBlankOrControl(text[begin])) ++begin;
        while (end > begin && isBlankOrControl(text[end - 1])) --end;
    };
    trim();
    while (end - begin > 1 && ((text[begin] == u'"' && text[end - 1] == u'"') ||
                               (text[begin] == u'[' && text[end - 1] == u']'))) {
        ++begin;
        --end;
        trim();
    }
    return {begin, end - begin};
}

/// Lower case, then the first character (code point) upper case.
WideString initCap(std::u16string_view text) {
    WideString result = WideLowerCase(text);
    if (result.empty()) return result;
    const size_t firstLength =
        result.size() > 1 && (result[0] & 0xFC00) == 0xD800 && (result[1] & 0xFC00) == 0xDC00 ? 2
                                                                                              : 1;
    return WideUpperCase(std::u16string_view(result).substr(0, firstLength)) +
           result.substr(firstLength);
}

/// coInitCapEachWord of a lower-cased text.
WideString initCapEachWord(const WideString& lowered) {
    const TKxFmtOpt& options = *gFmtOpt;
    const WideString& separator = options.wordSeparator;
    if (!separator.empty()) {
        // Every piece is kept, the empty ones and the one after a trailing separator too, so no
        // separator is lost: "order_" gives "Order_", "a__b" gives "A__B".
        WideString result;
        size_t start = 0;
        while (true) {
            const size_t found = lowered.find(separator, start);
            const size_t end = found == WideString::npos ? lowered.size() : found;
            result += initCap(std::u16string_view(lowered).substr(start, end - start));
            if (found == WideString::npos) break;
            result += separator;
            start = found + separator.size();
        }
        return result;
    }
    std::vector<WideString> pieces;
    if (options.WordBuilder->SplitWords(lowered, pieces) == 0) return lowered;
    WideString result;
    for (const WideString& piece : pieces)
        result += piece.size() == 1 ? piece : initCap(piece);
    return result;
}

bool isLowerAsciiLetter(WideChar c) { return c >= u'a' && c <= u'z'; }

WideChar foldAsciiLetter(WideChar c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

/// The folder of the running program; empty when it cannot be found.
std::filesystem::path programFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {

/// The part of a token's text whose letter case an option changes: a quoted name without its
/// quotes, a variable without its sign.
std::pair<size_t, size_t> casedRange(const WideString& text, TTokenType tokenType) {
    if (tokenType == ttDQString || tokenType == ttDBString) return unquotedRange(text);
    if (tokenType == ttSqlVar) return {1, text.size() - 1};
    return {0, text.size()};
}

}  // namespace

WideString ModifyStrCase(const WideString& text, TCaseOption caseOption, TTokenType tokenType) {
    if (text.empty() || caseOption == coNoChange) return text;

    const auto [begin, length] = casedRange(text, tokenType);
    const std::u16string_view working = std::u16string_view(text).substr(begin, length);

    WideString result;
    switch (caseOption) {
        case coUppercase:
            result = WideUpperCase(working);
            break;
        case coLowercase:
            result = WideLowerCase(working);
            break;
        case coInitCap:
            result = initCap(working);
            break;
        case coInitCapEachWord:
            result = initCapEachWord(WideLowerCase(working));
            break;
        default:  // coNoChange, or an ordinal outside the enumeration
            return text;
    }
    return text.substr(0, begin) + result + text.substr(begin + length);
}

namespace {

/// ModifyStrCase in place, for upper and lower case of a text whose part to map is ASCII (there
/// each letter maps to one letter, as the general mapping does): the case of nearly every word
/// of a script, without a new string per token. False, the text as it was, for anything else.
bool modifyAsciiCaseInPlace(WideString& text, TCaseOption caseOption, TTokenType tokenType) {
    if (caseOption == coNoChange || text.empty()) return true;
    if (caseOption != coUppercase && caseOption != coLowercase) return false;
    const auto [begin, length] = casedRange(text, tokenType);
    const auto working = std::span(text).subspan(begin, length);
    if (!std::all_of(working.begin(), working.end(), [](WideChar c) { return c < 0x80; }))
        return false;
    const WideChar from = caseOption == coUppercase ? u'a' : u'A';
    const WideChar to = caseOption == coUppercase ? u'A' : u'a';
    for (WideChar& c : working)
        if (c >= from && c <= from + 25) c = static_cast<WideChar>(c - from + to);
    return true;
}

/// The case option of a named object by its kind; for a table or column listed in the
/// case-mapping table, `mapped` receives the text written there instead.
TCaseOption optionByObjectKind(const TSourceToken& token, TCaseOption otherwise, bool& isMapped,
                               WideString& mapped) {
    const TKxFmtOpt& options = *gFmtOpt;
    switch (token.DBObjType) {
        case ttObjTable:
            isMapped = options.searchTableOrColumnCaseMapping(token.AsText, mapped);
            return options.case_table_name;
        case ttObjField:
            isMapped = options.searchTableOrColumnCaseMapping(token.AsText, mapped);
            return options.case_column_name;
        case ttObjFieldAlias:
            return options.case_column_alias;
        case ttObjTableAlias:
        case ttObjAlias:
            return options.case_alias_name;
        default:
            return otherwise;
    }
}

}  // namespace

namespace {

/// The token is the part of a qualified name written right after its dot ("c.Name").
bool followsDot(const TSourceToken& token) {
    const TSourceTokenList* list = token.Container;
    const int pos = token.PosInList;
    if (list == nullptr || pos < 1 || pos >= list->Count() || list->GetItem(pos) != &token)
        return false;
    return list->GetItem(pos - 1)->AsText == u".";
}

/// The called name after a dot is the name a FUNCTION heading gives its routine:
/// CREATE FUNCTION dbo.total (@id INT), where "dbo" follows FUNCTION.
bool namesRoutineInHeading(const TSourceToken& token) {
    const TSourceTokenList* list = token.Container;
    int pos = token.PosInList;
    if (list == nullptr) return false;
    // Back over the qualifiers (words and dots written together) to the word before them.
    while (pos >= 2 && list->GetItem(pos - 1)->AsText == u".") pos -= 2;
    for (int i = pos - 1; i >= 0; --i) {
        const TSourceToken* t = list->GetItem(i);
        if (!t->IsSolidToken()) continue;
        return MySameText(t->AsText, u"function");
    }
    return false;
}

bool isAliasKind(TDBObjType kind) {
    return kind == ttObjFieldAlias || kind == ttObjTableAlias || kind == ttObjAlias;
}

/// An Oracle attribute after "%", even one with an argument: SQL%BULK_EXCEPTIONS(i) (Oracle has
/// no "%" operator).
bool isOracleAttribute(const TSourceToken& token) {
    const TSourceTokenList* list = token.Container;
    const int pos = token.PosInList;
    if (token.DBVendor != DbVOracle || list == nullptr || pos < 1 || pos >= list->Count() ||
        list->GetItem(pos) != &token)
        return false;
    for (int k = pos - 1; k >= 0; --k) {
        const TSourceToken* t = list->GetItem(k);
        if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn) return t->AsText == u"%";
    }
    return false;
}

/// A keyword the grammar took as the name of a called function: COUNT(*), CONVERT(INT, x).
bool isCalledFunction(const TSourceToken& token) {
    if (token.DBObjType != ttObjFunction || isOracleAttribute(token)) return false;
    const TSourceTokenList* list = token.Container;
    if (list == nullptr || token.PosInList < 0 || token.PosInList >= list->Count() ||
        list->GetItem(token.PosInList) != &token)
        return false;
    for (int k = token.PosInList + 1; k < list->Count(); ++k) {
        const TSourceToken* t = list->GetItem(k);
        if (t->IsSolidToken()) return t->AsText == u"(";
    }
    return false;
}

/// SQL Server, generic SQL and Access read [name] as a quoted name.
bool readsBracketedNames(TDbVendor vendor) {
    return vendor == DbVMssql || vendor == DbVGeneric || vendor == DbVAccess;
}

}  // namespace

namespace {
void modifyCase(TSourceToken* token, bool enclosedOnly) {
    if (token == nullptr || (token->TokenFlags & (kKeepCaseFlag | kMethodNameFlag)) != 0) return;
    const TKxFmtOpt& options = *gFmtOpt;
    const WideString& text = token->AsText;
    TCaseOption option;
    bool isMapped = false;
    WideString mapped;
    bool mayEnclose = false;

    // A quoted name is spelled as the user wrote it, whatever it names and whatever the case
    // options say: the quotes make its letter case part of the name ("b2" and "B2" are two
    // columns), T.C.[query]('.') and `Orders` alike. Whatever class a statement gave the token
    // (an Oracle DDL class marks quoted names as identifiers), the quotes decide.
    const bool quoted = token->TokenType == ttDQString || token->TokenType == ttDBString ||
                        (!text.empty() && (text.front() == u'[' || text.front() == u'"' ||
                                           text.front() == u'`'));
    if (quoted) return;
    // SQL Server cannot tell a method from a function of a schema by their form: c.STDistance(d)
    // and dbo.MyFunc(1) read alike, and a method name is compared in its exact case. A called
    // name after a dot keeps its spelling (a function of a schema loses nothing by it).
    // The name a CREATE FUNCTION heading gives its routine is no call: it takes its option.
    if (token->DBObjType == ttObjFunction && token->TokenType != ttKeyWord &&
        (token->TokenFlags & kRoutineNameFlag) == 0 && !namesRoutineInHeading(*token) &&
        (token->DBVendor == DbVMssql || token->DBVendor == DbVGeneric) && followsDot(*token) &&
        isCalledFunction(*token))
        return;
    // The part after a dot is a name, never a keyword:  c.Name (not c.NAME); so is an alias,
    // whatever word it is:  SELECT 1 AS top
    // A built-in function takes the function case whether the lexer reads its name as a
    // keyword (COUNT, CONVERT, LEFT) or as a name (Group_concat): one case for all of them.
    const bool keyword = token->TokenType == ttKeyWord && !followsDot(*token) &&
                         !isAliasKind(token->DBObjType) && !isCalledFunction(*token);
    // A routine the script defines is a name at its definition and at every call.
    const bool routineName = (token->TokenFlags & kRoutineNameFlag) != 0;
    if (routineName) {
        option = startWithIdentifierPrefix(text) ? options.case_prefix_identitfer
                                                 : options.case_identifier;
    } else if (token->TokenType == ttKeyWord && !keyword && !isCalledFunction(*token)) {
        option = optionByObjectKind(*token, options.case_identifier, isMapped, mapped);
    } else if (keyword) {
        option = options.case_keywords;
    } else if (token->DBObjType == ttObjFunction) {
        if (startWithIdentifierPrefix(text))
            option = options.case_prefix_identitfer;
        else if ((token->TokenFlags & 1) != 0)
            option = coLowercase;
        else if (token->DBVendor == DbVMssql && IsMSSQLBuiltInFunction(text))
            option = options.case_builtinfunc;
        else
            option = options.case_funcname;
    } else if (token->DBObjType == ttObjDataType) {
        option = options.case_datatype;
    } else if (token->TokenType == ttIdentifier || token->TokenType == ttKeyWord_NotUsed) {
        if (startWithIdentifierPrefix(text)) {
            option = options.case_prefix_identitfer;
        } else {
            option = optionByObjectKind(*token, options.case_identifier, isMapped, mapped);
            // Only a word the parse read as the name of something: a word of the syntax that
            // the lexer does not know as a keyword (WITH TIES, CROSS APPLY, GO 5) would mean
            // something else between brackets.
            mayEnclose = !isMapped && token->DBObjType != ttObjUnknown;
        }
    } else if (token->TokenType == ttSqlVar) {
        option = options.case_variable_name;
    } else {
        return;
    }

    const bool encloses =
        mayEnclose && options.encloseIdentifierWithBrackets && readsBracketedNames(token->DBVendor);
    if (enclosedOnly && !encloses) return;
    if (isMapped) {
        token->AsText = mapped;
        return;
    }
    if (!modifyAsciiCaseInPlace(token->AsText, option, token->TokenType))
        token->AsText = ModifyStrCase(text, option, token->TokenType);
    // Only a dialect that reads [name] as a quoted name gets brackets: Oracle, MySQL and DB2
    // would reject [a].[b].
    if (encloses) doEncloseIdentifierWithBrackets(token);
}
}  // namespace

void casemodify(TSourceToken* token) { modifyCase(token, false); }

void encloseNameBeforeLayout(TSourceToken* token) {
    if (gFmtOpt->encloseIdentifierWithBrackets) modifyCase(token, true);
}

bool startWithIdentifierPrefix(std::u16string_view identifier) {
    const WideString& list = gFmtOpt->identifier_prefix_list;
    size_t start = 0;
    while (start <= list.size()) {
        size_t comma = list.find(u',', start);
        if (comma == WideString::npos) comma = list.size();
        const std::u16string_view prefix = std::u16string_view(list).substr(start, comma - start);
        if (!prefix.empty() && prefix.size() <= identifier.size()) {
            bool matches = true;
            for (size_t i = 0; i < prefix.size() && matches; ++i)
                matches = foldAsciiLetter(prefix[i]) == foldAsciiLetter(identifier[i]);
            if (matches) return true;
        }
        start = comma + 1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Built-in functions.

bool IsMSSQLBuiltInFunction(std::u16string_view name) {
    // The table is ascending by upper-case text, code unit by code unit; its entries are
    // upper-cased once, not at every comparison of every search.
    static const std::vector<WideString> table = [] {
        std::vector<WideString> upper;
        upper.reserve(MssqlBuiltInFunctionTable.size());
        for (std::u16string_view entry : MssqlBuiltInFunctionTable)
            upper.push_back(WideUpperCase(entry));
        return upper;
    }();
    const WideString upper = WideUpperCase(name);
    const auto it = std::lower_bound(table.begin(), table.end(), upper);
    return it != table.end() && *it == upper;
}

bool IsOracleBuiltInFunction(std::u16string_view) { return false; }
bool IsMySQLBuiltInFunction(std::u16string_view) { return false; }

bool IsVendorBuiltInFunction(std::u16string_view name, TDbVendor vendor) {
    switch (vendor) {
        case DbVMssql:
            return IsMSSQLBuiltInFunction(name);
        case DbVOracle:
            return IsOracleBuiltInFunction(name);
        case DbVMysql:
            return IsMySQLBuiltInFunction(name);
        default:
            return false;
    }
}

bool IsMSSQLBuiltInSP(std::u16string_view name) {
    if (name.size() < 4) return false;
    const WideString lower = WideLowerCase(name);
    return lower.starts_with(u"xp_") || lower.starts_with(u"sp_") || lower.starts_with(u"spt_");
}

bool IsMSSQLSystemVar(std::u16string_view name) {
    return name.size() > 2 && name.starts_with(u"@@");
}

// ---------------------------------------------------------------------------------------------
// The dictionary word builder.

std::vector<std::filesystem::path> DictionaryFolders() {
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path program = programFolder();
    if (!program.empty()) {
        folders.push_back(program);
        folders.push_back((program / ".." / "share" / "vorlan").lexically_normal());
    }
    for (const auto& folder : DataFolders()) folders.push_back(folder.parent_path());
#ifdef ZANT_INSTALL_DATA_DIR
    folders.emplace_back(ZANT_INSTALL_DATA_DIR);
#endif
#ifdef ZANT_BUILD_DATA_DIR
    folders.emplace_back(ZANT_BUILD_DATA_DIR);
#endif
    // A program in the build tree or in an install finds its data folder twice: list it once.
    std::vector<std::filesystem::path> distinct;
    for (const auto& folder : folders)
        if (std::find(distinct.begin(), distinct.end(), folder) == distinct.end())
            distinct.push_back(folder);
    return distinct;
}

std::filesystem::path ResolveDictionaryFile(const WideString& name) {
    const std::filesystem::path given(ToUtf8(name));
    if (name.empty() || given.is_absolute()) return given;
    if (FileExists(given)) return given;
    for (const auto& folder : DictionaryFolders())
        if (FileExists(folder / given)) return folder / given;
    return given;
}

TKxWordBuilder::TKxWordBuilder(TKxComponent* AOwner) : TKxComponent(AOwner) {
    for (auto& row : StartIndex) row.fill(-1);
}

void TKxWordBuilder::LoadDictionary() {
    const std::filesystem::path path = ResolveDictionaryFile(DictionaryFile);
    if (DictionaryFile.empty() || !FileExists(path)) return;
    TWideStringList lines;
    try {
        lines.LoadFromFile(path);
    } catch (const std::exception&) {
        return;  // an unreadable file counts as a missing one
    }
    WordList.clear();
    ResultList.clear();
    for (auto& row : StartIndex) row.fill(-1);
    for (int i = 0; i < lines.Count(); ++i) {
        const WideString& word = lines[i];
        if (word.empty() || word.starts_with(u"--")) continue;
        WordList.push_back(word);
        if (word.size() >= 2 && isLowerAsciiLetter(word[0]) && isLowerAsciiLetter(word[1])) {
            int& entry = StartIndex[word[0] - u'a'][word[1] - u'a'];
            if (entry == -1) entry = static_cast<int>(WordList.size()) - 1;
        }
    }
}

void TKxWordBuilder::LoadUserDictionary(const WideString&) {}

bool TKxWordBuilder::GetRange(WideChar c1, WideChar c2, int& first, int& last) const {
    if (!isLowerAsciiLetter(c1) || !isLowerAsciiLetter(c2)) return false;
    const int row = c1 - u'a';
    const int column = c2 - u'a';
    if (StartIndex[row][column] == -1) return false;
    first = last = StartIndex[row][column];
    // The next two-letter start after (c1, c2), in row order, ends the range.
    for (int i = row * 26 + column + 1; i < 26 * 26; ++i) {
        const int next = StartIndex[i / 26][i % 26];
        if (next != -1) {
            last = next - 1;
            return true;
        }
    }
    last = static_cast<int>(WordList.size()) - 1;
    return true;
}

int TKxWordBuilder::includeStr(std::u16string_view word, std::u16string_view text) {
    if (word.empty()) return -1;
    const size_t common = std::min(word.size(), text.size());
    for (size_t i = 0; i < common; ++i) {
        if (word[i] != text[i]) return text[i] < word[i] ? 2 : -1;
    }
    if (word.size() == text.size()) return 0;
    return word.size() < text.size() ? 1 : 2;
}

int TKxWordBuilder::DoSplitWords(std::u16string_view text) { return SplitWords(text, ResultList); }

int TKxWordBuilder::SplitWords(std::u16string_view text, std::vector<WideString>& out) {
    // A list emptied by hand (a test's reset) is read again as before.
    if (!loaded_.load(std::memory_order_acquire) || WordList.empty()) {
        const std::lock_guard<std::mutex> lock(loading_);
        if (WordList.empty()) LoadDictionary();
        if (WordList.empty()) return 0;
        loaded_.store(true, std::memory_order_release);
    }

    // One word or one character per step, from the front; a loop rather than a recursion, so a
    // very long identifier cannot exhaust the stack.
    int found = 0;
    while (!text.empty()) {
        if (text.size() == 1) {
            out.emplace_back(text);
            break;
        }
        size_t taken = 0;
        int first = 0;
        int last = 0;
        if (GetRange(text[0], text[1], first, last)) {
            for (int position = first; position <= last; ++position) {
                if (position < 0 || position >= static_cast<int>(WordList.size()))
                    throw EKxError("out of range:" + std::to_string(position));
                const WideString& word = WordList[position];
                const int order = includeStr(word, text);
                if (order == 0) {
                    taken = word.size();
                    break;
                }
                if (order == 1) taken = word.size();  // the longest prefix so far
                if (order == 2) break;
            }
        }
        if (taken > 0) {
            out.emplace_back(text.substr(0, taken));
            ++found;
        } else {
            taken = 1;
            out.emplace_back(text.substr(0, 1));
        }
        text.remove_prefix(taken);
    }
    return found;
}

}  // namespace zant
