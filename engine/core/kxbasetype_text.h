// Text and string helpers of the shared vocabulary: line and column arithmetic on generated text,
// blanks and trimming, line-break normalisation, comparisons, splitting, quotes, hexadecimal
// forms, RTF and XML escaping, output-format names, byte-order-mark detection and the no-format
// marks. Free routines with no state of their own; a few read the formatting options (gFmtOpt).
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "core/kxbasetype.h"

namespace zant {

class TSourceToken;
class TCustomSqlStatement;
class TSourceTokenList;
class TWideStringList;

// Layout text. A line break is CR, LF or CR LF unless a routine says otherwise.

/// Every CR LF followed by n blanks (n < 0 as 0); then TrimRightSpace; then, under UseTab,
/// ConvertSpaceToTab.
WideString AdjustPos(const WideString& text, int n);
/// Moves the later lines of a text by n columns: after every line break (CR LF, CR or LF, each
/// written as CR LF) n blanks are added, or for n < 0 the same number of leading blanks removed
/// from every later line: -n, or fewer when a line that holds more than blanks has fewer (only
/// blanks, never other text, and the lines keep their indentation relative to each other); then
/// TrimRightSpace and, under UseTab, ConvertSpaceToTab.
WideString ShiftPos(const WideString& text, int n);
/// Appends CR LF unless the text is empty or its trailing run of CR, LF and blanks holds a LF
/// (then the text comes back through TrimRightSpace).
WideString PPAddLinebreak(const WideString& text);
/// The same on a text its owner gives up: done in place, so that a text grown a line at a time
/// (`x = PPAddLinebreak(std::move(x)) + line`) is not copied whole for every line.
WideString PPAddLinebreak(WideString&& text);
/// `text += part`. A part that makes the text grow leaves room for the few tags that usually
/// follow it or are put in front of it, so that they do not move a long text again.
void AppendWithRoom(WideString& text, std::u16string_view part);
/// `text = PPAddLinebreak(text) + part`, in place, as AppendWithRoom.
void AppendOnNewLine(WideString& text, std::u16string_view part);
/// text + space; empty for an empty text.
WideString ppaddspaceafter(const WideString& text, const WideString& space);
/// a + one blank + b; b alone when a is empty.
WideString MyConcatStr(const WideString& a, const WideString& b);
/// Characters after the last CR or LF (the whole length without one).
int GetPPLength(std::u16string_view text);
int lenoflastline(std::u16string_view text);
/// Characters before the first CR or LF.
int lenoffirstline(std::u16string_view text);
/// Characters before the first CR LF (the whole length without one).
int LengthOfFirstLine(std::u16string_view text);
/// LF characters in the trailing run of CR, LF and blanks.
int LinesAtTheEndofStr(std::u16string_view text);
int SpacesAtTheEndofStr(std::u16string_view text);
/// LF characters in the text.
int LinesInStr(std::u16string_view text);
/// Line ends in the text: CR LF, a lone CR and a lone LF each count once.
int LineEndsInStr(std::u16string_view text);
/// Whether the last character before the trailing CR, LF and blanks is c.
bool CharAtTheEndofStr(std::u16string_view text, WideChar c);
/// Drops trailing blanks and characters below 10 (tabs included, CR and LF not).
WideString TrimRightSpace(std::u16string_view text);
/// Drops trailing blanks, CR and characters up to 10.
WideString TrimRightSpaceAndLinebreak(std::u16string_view text);
/// The first n characters as UTF-8.
std::string StrLeft(std::u16string_view text, int n);
/// Every CR LF, lone CR and lone LF becomes CR LF.
WideString ToWinLinebreak(std::u16string_view text);
/// Leading blanks and tabs of each line become tabs (TabSize blanks a tab) and the blanks left
/// over; every line break stays as it stood.
WideString ConvertSpaceToTab(std::u16string_view text);
/// From every line but the first, at most n leading characters with a code up to 32 removed;
/// lines joined with CR LF, a final line break dropped. One line comes back unchanged.
WideString removeSpaceAtBeginOfEachLine(std::u16string_view text, int n);
/// The token's text through removeSpaceAtBeginOfEachLine with n from the token before it.
WideString removeSpaceAtBeginOfEachLineInToken(const TSourceToken* token);
/// Moves a column and line (both 1-based) past text.
void AdvanceTextPos(std::u16string_view text, int& column, int& line);
/// Pads a shorter text with blanks to width, after it (after = true) or before it.
WideString KxFormat(int width, const WideString& text, bool after);
WideString KxFormat2(int width, const WideString& text, TAlignOption align);
/// n blanks, or n "&nbsp;" for the HTML formats; ofrtf starts with the blank run header.
WideString getspaces(int n, TOutputFmt format);

// Comparison and search. No comparison depends on the machine's locale.

/// Case-insensitive order of the keyword and word tables: simple case folding (as WideFoldCase),
/// then code units compared with every other ASCII character before digits and digits before
/// letters ("_" before "0" before "A"); a word comes before its extensions. -1, 0 or 1.
int MyCompareTextLocaleIndependant(std::u16string_view a, std::u16string_view b);
/// The engine's general case-insensitive comparison; the same order as above.
int MyCompareText(std::u16string_view a, std::u16string_view b);
bool MySameText(std::u16string_view a, std::u16string_view b);

/// SQL inside string literals (EXEC, OPENROWSET) is laid out down to this depth of nesting.
inline constexpr int kMaxNestedSqlDepth = 8;
/// How many literals deep this thread's current formatting runs (0 outside any literal).
int& NestedSqlDepth();
/// Equal ignoring case once every tab, CR, LF and blank is removed.
bool comparewithouttoken(std::u16string_view a, std::u16string_view b, bool invariant);
/// Whether text begins with prefix, A to Z without regard to case; false for an empty prefix.
bool startWith(std::u16string_view prefix, std::u16string_view text);
bool endWith(std::u16string_view suffix, std::u16string_view text);
bool IsSqlStatementTypeInArray(TSqlStatementType type, const TSqlStatementTypeArray& types);
bool IsSqlStatementTypeInArray2(TSqlStatementType type, std::span<const TSqlStatementType> types);

/// A line and a column.
struct TPoint {
    int32_t X = 0;  ///< line
    int32_t Y = 0;  ///< column
    bool operator==(const TPoint&) const = default;
};
/// Tokenizes a script of the generic dialect into `list`; the error count (0 when none).
/// Installed by the parser facade, which core cannot reach by itself.
using TKxScriptTokenizer = std::function<int(const WideString& sql, TSourceTokenList& list)>;
void setScriptTokenizer(TKxScriptTokenizer tokenizer);
/// The first place where two scripts differ in more than blanks and line breaks: (0, 0) when
/// they do not, (-1, 0) / (-2, 0) when the first / second does not tokenize; difference gets
/// both texts of the first differing pair.
TPoint CompareStrIgnoreSpaceAndLinebreak(const WideString& a, const WideString& b,
                                         WideString& difference);
/// The comparison over two token lists that are already made.
TPoint compareTokenListsIgnoreSpaceAndLinebreak(const TSourceTokenList& a,
                                                const TSourceTokenList& b, WideString& difference);

/// Binary search of `word` among entries low..high, clamped to 0..count-1, of a list sorted by
/// MyCompareTextLocaleIndependant; `entryAt(i)` gives entry i. The index found, or -1 (also when
/// reading an entry throws).
template <class EntryAt>
int searchSortedWords(std::u16string_view word, int low, int high, int count, EntryAt entryAt) {
    low = std::max(low, 0);
    high = std::min(high, count - 1);
    try {
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            const int order = MyCompareTextLocaleIndependant(word, entryAt(mid));
            if (order == 0) return mid;
            if (order < 0)
                high = mid - 1;
            else
                low = mid + 1;
        }
    } catch (const std::exception&) {
        return -1;
    }
    return -1;
}

// Case and replacement: the platform's simple case mapping (lengths never change).

WideString kxWideLowerCase(std::u16string_view text);
WideString kxWideUpperCase(std::u16string_view text);
/// Flags of KxWideStringReplace.
enum TKxReplaceFlag : uint8_t { rfReplaceAll, rfIgnoreCase };
/// Replaces the first occurrence of old (every one with rfReplaceAll; ignoring case with
/// rfIgnoreCase); with wholeWord only occurrences not touching a letter, digit or "_".
WideString KxWideStringReplace(const WideString& text, const WideString& oldText,
                               const WideString& newText,
                               std::initializer_list<TKxReplaceFlag> flags, bool wholeWord = false);
/// Upper-cases the first count characters in place.
void KxCharUpperBuffW(WideChar* chars, int count);
/// The 8-bit code page of the system: UTF-8 (65001).
uint32_t KxDefaultSystemCodePage();

// Splitting.

/// Empties list, then adds the pieces of text cut at sep; empty pieces only with keepEmpty; a
/// non-empty rest after the last separator is added.
void StrToStrings(const WideString& text, const WideString& sep, TKxStringArray& list,
                  bool keepEmpty);
void StrToStrings(const WideString& text, const WideString& sep, TWideStringList& list,
                  bool keepEmpty);
/// Both return 0 and leave the array unchanged.
int StrToStringArray(const WideString& text, const WideString& sep, TKxStringArray& array,
                     bool keepEmpty);
int StrToStringArrayByCR(const WideString& text, TKxStringArray& array, bool keepEmpty);

// Quotes and identifiers.

/// Trims, then strips enclosing "" or [] pairs (trimming again) while longer than one character.
WideString removequotefromstring(std::u16string_view text);
/// Strips characters below 33 and the quote character from both ends.
WideString MyTrimQuotedChar(std::u16string_view text, WideChar quote);
/// Encloses the token's text in brackets (a ";" kept outside under addMissingSemicolon, a "]"
/// inside doubled) and records the rewrite in gFmtOpt's change log as
/// "encloseIdentifierWithBrackets" at the token's line and column; an empty text or one that
/// starts with "[" is left alone.
void doEncloseIdentifierWithBrackets(TSourceToken* token);

/// value div 1000 for a value above 10,000, else the value. The lexer asks for every token.
inline int getRealTokenCode(int value) { return value > 10000 ? value / 1000 : value; }
/// value mod 1000 for a value above 10,000, else -1.
inline int getRealTokenType(int value) { return value > 10000 ? value % 1000 : -1; }

// Hexadecimal forms.

/// Two upper-case digits per byte of bytes[0..lastIndex].
void bintostr(const uint8_t* bytes, int lastIndex, WideString& text);
WideString getAnsiCharHexStr(unsigned char c);
WideString getWideCharHexStr(WideChar c);
WideString getWideStringHexStr(std::u16string_view text);
/// Four digits per character, low byte first.
WideString WideStringToHex(std::u16string_view text);
/// Writes the two lower-case digits of b at positions 2 and 3 (1-based) of text.
void ToHex_(uint8_t b, WideString& text);

// RTF escaping. RTF text is 8-bit; ours comes in as UTF-8 and goes out as ASCII.

/// Unless raw, a backslash before every "\", "{" and "}"; then RTFReplaceHex.
std::string KxMakeRTFStr(const std::string& text, bool raw, bool keywords);
/// Inserts c before every character of text that is in set.
void PrecedeCharacters(std::string& text, char c, const SetOfChar& set);
/// CR, LF and 32..127 stay; the control characters below 32 but the tab become \uN? (readers
/// that take \'hh in a code page drop those); other characters up to 255 become \'hh (with keywords, 149 "\bullet "
/// and 160 "\~"); characters above 255 become \uN? (U+2022 "\bullet " with keywords). A byte that
/// is not part of valid UTF-8 counts as the character of the same code.
void RTFReplaceHex(std::string& text, bool keywords);
/// A colour value (red in the lowest byte) with system colours (0x80000000 + index) resolved to
/// their usual light-theme values; any other value comes back unchanged.
uint32_t myColorToRGB(int64_t colour);

// XML escaping.

/// "&", "<", ">" and the double quote as entities, and the apostrophe too when asked; one pass,
/// so no entity is escaped twice. Control characters go as ControlPicture gives them.
WideString escapeXmlText(std::u16string_view text, bool escapeApostrophe = false);
/// The character HTML and XML show for c: a control character that neither allows (below
/// U+0020 but tab, LF and CR, and DEL) as the sign that pictures it (U+2400 + its code, DEL
/// U+2421), so the text stays well-formed and each such character can be told back; any other
/// character itself.
WideChar ControlPicture(WideChar c);
/// The text with ControlPicture applied to every character (for CDATA sections).
WideString ControlPictures(std::u16string_view text);

// Names.

const char16_t* GetOutputName(TOutputFmt format);
const char16_t* GetTKxHighlightingElementName(TKxHighlightingElement element);

// Other.

/// The statement's tokens on lines of at most MaxLengthPerLine; "--" comments as slash-star
/// comments, blanks and line breaks as one blank.
WideString CompactStrings(TCustomSqlStatement* statement, bool changeCase);
/// The character set named by a file's byte-order mark (DetectByteOrderMark of the platform
/// layer, whose loaders use the same detection); kxcsAnsi for a missing or short file.
/// FF FE answers kxcsUtf16BE and FE FF kxcsUtf16LE: the names are swapped on purpose, and the
/// writers write kxcsUtf16BE as FF FE first, so detection and writing agree.
TKxStreamCharSet AutoDetectCharacterSet(const std::string& fileName);
/// Whether a "--" comment text is a begin_no_format (begin) or end_no_format mark.
bool p3_isNoFormatMark(std::u16string_view text, bool enabled, bool begin);

}  // namespace zant
