// The letter-case rule every writer applies: ModifyStrCase (a text in one TCaseOption) and
// casemodify (picks the option for a token by its type and database-object kind, the identifier
// prefixes and the case-mapping table), the dictionary word builder that splits an identifier
// into words for coInitCapEachWord, and the built-in function checks of the writers.
// Options are read from gFmtOpt; nothing here writes output.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxcomponent.h"
#include "platform/widestring.h"

namespace zant {

class TSourceToken;

/// `text` in the letter case `caseOption`. A double-quoted or bracketed name (ttDQString,
/// ttDBString) changes only between its quotes; a SQL variable (ttSqlVar) keeps its first
/// character. coInitCapEachWord cuts at gFmtOpt's wordSeparator, or, when that is empty, into
/// dictionary words (gFmtOpt's word builder). An empty text and coNoChange return the text.
WideString ModifyStrCase(const WideString& text, TCaseOption caseOption, TTokenType tokenType);

/// Replaces the token's AsText by its text in the letter case chosen for its kind.
void casemodify(TSourceToken* token);
/// casemodify for a name that encloseIdentifierWithBrackets puts in brackets, and nothing for
/// any other token: run before the layout, so that it measures the name as it will be written
/// (a second run reads the bracketed name).
void encloseNameBeforeLayout(TSourceToken* token);

/// Whether `identifier` begins with one of the comma-separated prefixes of gFmtOpt's
/// identifier_prefix_list (pieces not trimmed, empty pieces dropped), comparing A to Z without
/// regard to case.
bool startWithIdentifierPrefix(std::u16string_view identifier);

/// Whether `name` is in the SQL Server built-in function table, ignoring case.
bool IsMSSQLBuiltInFunction(std::u16string_view name);
/// Always false: no table for these dialects.
bool IsOracleBuiltInFunction(std::u16string_view name);
bool IsMySQLBuiltInFunction(std::u16string_view name);
/// The built-in function check of `vendor` (SQL Server, Oracle, MySQL); false for the others.
bool IsVendorBuiltInFunction(std::u16string_view name, TDbVendor vendor);
/// The lower-cased name is at least 4 characters long and begins with "xp_", "sp_" or "spt_".
bool IsMSSQLBuiltInSP(std::u16string_view name);
/// The name is longer than 2 characters and begins with "@@".
bool IsMSSQLSystemVar(std::u16string_view name);

/// The folders where the build and an install put the dictionary and the other data files, in
/// search order: beside the program, the program's "../share/vorlan", the user's and the
/// system's XDG data folders, the installed data folder, the build tree's data folder.
std::vector<std::filesystem::path> DictionaryFolders();

/// The file a dictionary name stands for: an absolute name as it is; a relative one is looked
/// for in the current folder, then in DictionaryFolders. The name itself when it is found
/// nowhere.
std::filesystem::path ResolveDictionaryFile(const WideString& name);

/// TKxWordBuilder – splits an identifier into dictionary words. The dictionary (one lower-case
/// word a line, ascending; lines starting with "--" skipped) is loaded on the first split or by
/// LoadDictionary, and again only by LoadDictionary. Owned by the options object.
class TKxWordBuilder : public TKxComponent {
public:
    explicit TKxWordBuilder(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxWordBuilder"; }

    /// Reads DictionaryFile. A missing file changes nothing; otherwise the word list, the result
    /// list and the start index are emptied and refilled.
    void LoadDictionary();
    /// Does nothing.
    void LoadUserDictionary(const WideString& fileName);
    /// The range of word-list positions of the words beginning with c1 c2: false when either is
    /// not a letter "a" to "z" or no word begins with them.
    bool GetRange(WideChar c1, WideChar c2, int& first, int& last) const;
    /// Ordinal comparison: 0 equal; 1 `word` is a proper prefix of `text`; 2 `word` sorts after
    /// `text`; -1 otherwise and for an empty word.
    static int includeStr(std::u16string_view word, std::u16string_view text);
    /// Appends the pieces of `text` to ResultList: the longest dictionary word at each point, or
    /// a single character where none begins. Returns the number of dictionary words found.
    int DoSplitWords(std::u16string_view text);
    /// DoSplitWords into `out` instead of ResultList; the formatting runs of several threads
    /// may split at once (the dictionary is read by the first of them).
    int SplitWords(std::u16string_view text, std::vector<WideString>& out);

    /// Position in WordList of the first word beginning with two letters, -1 when none;
    /// indexed [first letter - 'a'][second letter - 'a'].
    std::array<std::array<int, 26>, 26> StartIndex;
    /// The dictionary words in file order.
    std::vector<WideString> WordList;
    /// The pieces of the splits since the caller last emptied it.
    std::vector<WideString> ResultList;
    /// The dictionary file name, given by the options' SetDictionaryFile.
    WideString DictionaryFile;

private:
    std::mutex loading_;
    std::atomic<bool> loaded_{false};
};

}  // namespace zant
