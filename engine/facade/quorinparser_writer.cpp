// The facade's writers: every record of a formatting run written token by token with its layout
// attributes (or verbatim) as SQL, HTML, RTF or host-language code; the fallback road for a
// statement that did not parse; the RTF head and tail and the HTML outer element; the output
// check against the input's tokens; line numbers. Token writing itself is TKxNodeWriter's.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/kxhighlighterattributes.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/outputcheck.h"
#include "facade/quorinparser.h"
#include "facade/quorinparser_mysql.h"
#include "facade/semicolonbefore.h"
#include "fallback/tessel.h"
#include "platform/lowunit.h"

namespace zant {

namespace {

const WideString kCrLf = u"\r\n";
/// Statements of more tokens than this have their output's room taken at once (p4_outputsql).
constexpr int kTokensToReserveFor = 4096;

bool isHtmlFormat(TOutputFmt fmt) {
    return OutputHtmlSet.contains(fmt) || OutputHtml2Set.contains(fmt);
}

/// The token as it stood in the source: a blank emptied before a line break, and a long comment
/// whose lines the comment pass moved, keep their text aside.
WideString sourceText(const TSourceToken* token) {
    if (token->TokenType == ttWhiteSpace && token->AsText.empty()) return token->GetOriginalText();
    if (token->TokenType == ttSlashStarComment && !token->GetOriginalText().empty())
        return token->GetOriginalText();
    return token->AsText;
}

/// The tokens from..to (inclusive) of a list as they stood.
WideString stretchText(const TSourceTokenList* list, int from, int to) {
    WideString text;
    for (int i = from; i <= to && i < list->Count(); ++i) {
        const TSourceToken* token = list->GetItem(i);
        if (token->TokenCode == 0 && !isBlankOrReturn(token)) break;
        text += sourceText(token);
    }
    return text;
}

/// The text without its blanks and line breaks (a DB2 "\" keeps the line end it joins) and
/// without the ";" that add-missing-semicolon puts after it.
WideString withoutBlanks(const WideString& text) {
    WideString out;
    for (WideChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u';') out += c;
    return out;
}

/// Whether only blanks stand before the token at `pos` on its line.
bool startsLineAt(const TSourceTokenList* list, int pos) {
    for (int i = pos - 1; i >= 0; --i) {
        const TSourceToken* before = list->GetItem(i);
        if (before->TokenType == ttWhiteSpace) continue;
        return before->TokenType == ttReturn;
    }
    return true;
}

/// An Oracle "-" that ends a line after other tokens of the line: the script runner goes on
/// with the next line there.
bool continuesLine(const TSourceTokenList* list, int at) {
    const TSourceToken* token = list->GetItem(at);
    if (token->DBVendor != DbVOracle || token->AsText != u"-") return false;
    int after = at + 1;
    while (after < list->Count() && list->GetItem(after)->TokenType == ttWhiteSpace) ++after;
    if (after < list->Count() && list->GetItem(after)->TokenType != ttReturn) return false;
    return !startsLineAt(list, at);
}

/// The tokens a read-back is paired on: blanks, comments and ";" (add-missing-semicolon) are
/// left out.
bool pairedToken(const TSourceToken* t) {
    return !isBlankOrReturn(t) && !t->IsComment() && !t->AsText.empty() && t->AsText != u";";
}

/// Pairs the source's tokens from..to with those of the read-back, in order, calling
/// pair(source index, source token, read index, read token) until it returns false. Returns
/// the index in `read` after the last pair, or -1 when `read` ran out or pair refused one.
template <class Pair>
int pairTokens(const TSourceTokenList* source, int from, int to, const TSourceTokenList* read,
               Pair pair) {
    int j = 0;
    for (int i = from; i <= to && i < source->Count(); ++i) {
        const TSourceToken* a = source->GetItem(i);
        if (a->TokenCode == 0 && !isBlankOrReturn(a)) break;
        if (!pairedToken(a)) continue;
        while (j < read->Count() && !pairedToken(read->GetItem(j))) ++j;
        if (j >= read->Count()) return -1;
        if (!pair(i, a, j, read->GetItem(j))) return -1;
        ++j;
    }
    return j;
}

/// Whether the laid-out statement read back holds the source's tokens: names and keywords in any
/// letter case (the layout re-cases them), every token with a quote or bracket in it (literals,
/// quoted names), every Access date and the words of a SQL*Plus command line (written as it
/// stands) byte for byte. Blanks, comments and ";" (add-missing-semicolon) are left out.
bool sameTokens(const TSourceTokenList* source, int from, int to, const TSourceTokenList* read) {
    int j = pairTokens(source, from, to, read, [&](int i, const TSourceToken* a, int jb,
                                                   const TSourceToken* b) {
        // A "-" that continues its line continues it still; and one inside the line of a
        // command, or of one the script runner does not know, ends no such line: there it
        // would join the next line to the command.   WHERE s.x < f(1, -CREATE ...
        if (continuesLine(source, i) && !continuesLine(read, jb)) return false;
        const bool lineBound = b->InSqlplusCmd || b->TokenType == ttsqlpluscmd ||
                               (b->TokenFlags & kUnknownCommandLineFlag) != 0;
        if (lineBound && continuesLine(read, jb) && !continuesLine(source, i)) return false;
        const bool commandLine = a->InSqlplusCmd || a->TokenType == ttsqlpluscmd;
        // A word of a command line reads back as one, and no other word does; so do the lines
        // of commands the script runner does not know, which it reads line by line.
        if (commandLine != (b->InSqlplusCmd || b->TokenType == ttsqlpluscmd)) return false;
        if ((a->TokenFlags & kUnknownCommandLineFlag) != (b->TokenFlags & kUnknownCommandLineFlag))
            return false;
        // An Access date (#1/2/2003#) is a literal whatever it holds: blanks put inside it
        // would still read back as one token.
        const bool accessDate =
            a->AsText.size() > 1 && a->AsText.front() == u'#' && a->AsText.back() == u'#';
        const bool exact =
            a->AsText.find_first_of(u"'\"[`") != WideString::npos || commandLine || accessDate;
        return exact ? a->AsText == b->AsText || a->AsText == b->AsText + u";"
                     : MySameText(withoutBlanks(a->AsText), withoutBlanks(b->AsText));
    });
    if (j < 0) return false;
    while (j < read->Count() && !pairedToken(read->GetItem(j))) ++j;
    return j >= read->Count() || read->GetItem(j)->TokenCode == 0;
}

/// The fallback's tokens are read anew by the lexer: each word takes over what the script's
/// token of the same word learnt about its letter case (a keyword the lexer reads as a name, a
/// name the script defines), so that one word is cased one way in and out of statements that
/// parsed. Paired as sameTokens pairs them.
/// A DB2 "\" that stood inside its line keeps its own text too: the layout may have ended the
/// line after it (the statement's last token, read back before the text's final line end), and
/// at the end of a line the command line processor would join the next line to it.
void carryWordKinds(const TSourceTokenList* source, int from, int to, TSourceTokenList* read) {
    pairTokens(source, from, to, read, [&](int, const TSourceToken* a, int jb, const TSourceToken*) {
        TSourceToken* b = read->GetItem(jb);
        if (a->TokenType == ttBackSlash && b->TokenType == ttBackSlash &&
            a->AsText.find_first_of(u"\r\n") == WideString::npos) {
            b->AsText = a->AsText;
            return true;
        }
        if (a->TokenCode != b->TokenCode || !MySameText(a->AsText, b->AsText)) return true;
        if (a->TokenType == ttKeyWord && b->TokenType == ttIdentifier) b->TokenType = ttKeyWord;
        b->TokenFlags |= a->TokenFlags & kRoutineNameFlag;
        return true;
    });
}

/// Ranges of a text: UTF-16 offset and length, ascending.
using TextSpans = std::vector<std::pair<std::size_t, std::size_t>>;

/// Where the lines of a text begin, its lines split as a wide-string list splits them (at CR LF,
/// CR or LF).
std::vector<std::size_t> lineStarts(const WideString& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        if (text[i] == u'\r' || text[i] == u'\n') starts.push_back(i + 1);
    }
    return starts;
}

/// A text read from the lines a wide-string list split it into: where each line begins is kept,
/// so that the text need not be held beside its lines.
class TSplitText {
public:
    explicit TSplitText(const WideString& text) : starts_(lineStarts(text)), size_(text.size()) {}

    const std::vector<std::size_t>& starts() const { return starts_; }
    /// Whether `part` stands at `at` of the text whose lines are `lines`. A line end of `part`
    /// (CR LF, CR or LF) stands for the text's line end there, whichever it was: the facade
    /// that read the lines joined them with its own.
    bool holds(const TWideStringList& lines, std::size_t at, std::u16string_view part) const {
        if (at > size_) return false;
        std::size_t l = static_cast<std::size_t>(
            std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin() - 1);
        std::size_t c = at - starts_[l];
        for (;;) {
            if (l >= static_cast<std::size_t>(lines.Count())) return part.empty();
            const std::u16string_view line = lines[static_cast<int>(l)];
            if (c > line.size()) return false;  // inside a line end
            const std::u16string_view rest = line.substr(c);
            if (part.size() <= rest.size()) return rest.starts_with(part);
            if (!part.starts_with(rest)) return false;
            part.remove_prefix(rest.size());
            // The line ends here, and so must the part's.
            const std::size_t end = part.starts_with(u"\r\n") ? 2
                                    : part[0] == u'\r' || part[0] == u'\n' ? 1
                                                                           : 0;
            if (end == 0 || l + 1 >= starts_.size()) return false;
            part.remove_prefix(end);
            ++l;
            c = 0;
        }
    }

private:
    std::vector<std::size_t> starts_;
    std::size_t size_;
};

/// The offset of a token of a list read from a text (by its line and column, `starts` being
/// where the text's lines begin), or npos when `standsAt` says it does not stand there.
template <typename StandsAt>
std::size_t offsetIn(const TSourceToken* t, const std::vector<std::size_t>& starts,
                     const StandsAt& standsAt) {
    if (t->LineNo < 1 || t->ColumnNo < 1 || static_cast<std::size_t>(t->LineNo) > starts.size())
        return WideString::npos;
    const std::size_t at = starts[static_cast<std::size_t>(t->LineNo - 1)] +
                           static_cast<std::size_t>(t->ColumnNo - 1);
    return standsAt(at, t->AsText) ? at : WideString::npos;
}

/// Whether `part` stands at `at` of `text`.
auto standsIn(const WideString& text) {
    return [&text](std::size_t at, const WideString& part) {
        return at <= text.size() && text.compare(at, part.size(), part) == 0;
    };
}

/// The words the fallback formatter gave the keyword case (spans of the text it was read from)
/// become keywords of the list read from that text (held as its `lines`): the case rule of the
/// writer would otherwise take a word the lexer reads as a name (END, COUNT of count(*)) for a
/// name and give it the case of names next to keywords the formatter cased. Nothing is marked
/// when the offsets of the list do not fit the text.
void markFallbackKeywords(TSourceTokenList* read, const TSplitText& text,
                          const TWideStringList& lines, const TextSpans& spans) {
    const auto standsAt = [&](std::size_t at, const WideString& part) {
        return text.holds(lines, at, part);
    };
    std::size_t k = 0;
    for (int i = 0; i < read->Count() && k < spans.size(); ++i) {
        TSourceToken* t = read->GetItem(i);
        if (t->TokenCode == 0 || isBlankOrReturn(t)) continue;
        const std::size_t at = offsetIn(t, text.starts(), standsAt);
        if (at == WideString::npos) return;
        while (k < spans.size() && spans[k].first + spans[k].second <= at) ++k;
        if (k < spans.size() && spans[k].first <= at &&
            at + t->AsText.size() <= spans[k].first + spans[k].second)
            markKeyword(t);
    }
}

/// Whether the token is a statement delimiter other than ";" (the "@" of a DB2 script): the
/// fallback formatter knows ";" as the end of a statement, so it is handed a ";" in its place.
bool isOtherDelimiter(const TSourceToken* token, WideChar delimiter) {
    return delimiter != u';' && token->TokenType == ttSemicolon && token->AsText.size() == 1 &&
           token->AsText[0] == delimiter;
}

/// The token's index in its list, or -1.
int indexOf(const TSourceToken* token, const TSourceTokenList* list) {
    if (token == nullptr || list == nullptr) return -1;
    const int pos = token->PosInList;
    if (pos >= 0 && pos < list->Count() && list->GetItem(pos) == token) return pos;
    return list->IndexOf(token);
}

/// Points the record at the re-tokenized list: its first token starts it; scanning back over
/// blanks and line breaks, the first other token ends it (comments counted), and the end
/// without comments is the first token before the trailing comments.
void setTesselTokens(TSimpleStmt& rec, TSourceTokenList* list) {
    int i = list->Count() - 1;
    while (i >= 0 && (isBlankOrReturn(list->GetItem(i)) || list->GetItem(i)->TokenCode == 0)) --i;
    if (i < 0) return;
    rec.setTesselContainer(list);
    rec.setStartTokenInTessel(list->GetItem(0));
    rec.setEndTokenIncludingCommentInTessel(list->GetItem(i));
    rec.setEndTokenInTessel(list->GetItem(i));
    while (i >= 0 && (list->GetItem(i)->IsComment() || isBlankOrReturn(list->GetItem(i)))) {
        if (list->GetItem(i)->IsComment()) rec.setEndTokenInTessel(list->GetItem(i));
        --i;
    }
    if (i >= 0) rec.setEndTokenInTessel(list->GetItem(i));
}

/// Whether only blanks stand before the token on its line of the source.
bool startsSourceLine(const TSourceToken* token) {
    const int pos = indexOf(token, token->Container);
    return pos < 0 || startsLineAt(token->Container, pos);
}

void clearTesselTokens(TSimpleStmt& rec) {
    rec.setTesselContainer(nullptr);
    rec.setStartTokenInTessel(nullptr);
    rec.setEndTokenInTessel(nullptr);
    rec.setEndTokenIncludingCommentInTessel(nullptr);
}

/// What follows every line break of the format.
WideString lineBreakSuffix(TOutputFmt fmt) {
    if (isHtmlFormat(fmt)) return u"<br/>";
    if (OutputRTFSet.contains(fmt)) return u"\\line ";
    return {};
}

/// Whether the text ends a line (a line break, perhaps followed by the format's line mark).
bool endsWithLineBreak(const WideString& text, TOutputFmt fmt) {
    const WideString suffix = lineBreakSuffix(fmt);
    std::size_t n = text.size();
    if (!suffix.empty() && n >= suffix.size() && text.compare(n - suffix.size(), suffix.size(), suffix) == 0)
        n -= suffix.size();
    return n > 0 && (text[n - 1] == u'\n' || text[n - 1] == u'\r');
}

bool startsWithLineBreak(const WideString& text) {
    return !text.empty() && (text[0] == u'\r' || text[0] == u'\n');
}

/// A GO record: the batch separator, which must stand alone on its line.
bool isBatchSeparator(const TSimpleStmt& rec) { return rec.StatementType == sstMssqlGo; }

/// A MySQL DELIMITER line: the client reads the delimiter up to the line end, so the line
/// stands alone.
bool isClientDelimiterLine(const TSimpleStmt& rec) {
    return rec.StatementType == sstMySQLDelimiter;
}

/// A SQL*Plus command line (or the "/" or "." line that ends a PL/SQL unit): written as it
/// stands, letter case included, and alone on its lines. Its words are no SQL: PROMPT prints
/// its text, and a line ending in "-" goes on on the next one.
bool isSqlplusLine(const TSimpleStmt& rec) { return rec.StatementType == sstSqlplusCmd; }

/// The "/" or "." line that ends an Oracle PL/SQL unit or runs the statement before it.
bool isDelimiterLine(const TSimpleStmt& rec) {
    if (!isSqlplusLine(rec)) return false;
    const TSourceToken* start = rec.getStartTokenInParser();
    return start != nullptr && (start->TokenType == ttSTMT_DELIMITER ||
                                (start->TokenType == ttDiv && start->AsText == u"/") ||
                                (start->TokenType == ttDot && start->TokenStatus == tsIgnoreByYacc));
}

/// Takes the blanks and line breaks (with the format's marks) off the start of a record's text.
void dropLeadingBlanks(WideString& text, TOutputFmt fmt) {
    const WideString suffix = lineBreakSuffix(fmt);
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == u' ' || text[at] == u'\r' || text[at] == u'\n') {
            ++at;
        } else if (!suffix.empty() && text.compare(at, suffix.size(), suffix) == 0) {
            at += suffix.size();
        } else if (isHtmlFormat(fmt) && text.compare(at, 6, u"&nbsp;") == 0) {
            at += 6;
        } else {
            break;
        }
    }
    text.erase(0, at);
}

std::string printfText(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

/// Red, green and blue of a colour ("#RRGGBB" after resolving system colours).
void rgbOf(int32_t colour, int& red, int& green, int& blue) {
    const std::string html = TKxHighlighterAttributes::ColorToHTML1(colour);
    unsigned value = 0;
    if (html.size() == 7) value = static_cast<unsigned>(std::stoul(html.substr(1), nullptr, 16));
    red = static_cast<int>((value >> 16) & 0xFF);
    green = static_cast<int>((value >> 8) & 0xFF);
    blue = static_cast<int>(value & 0xFF);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Token writing: the node writer over the output buffer and the compact column.

TKxNodeWriter& TCustomQuorinParser::writer() {
    if (!Writer_)
        Writer_ = std::make_unique<TKxNodeWriter>(
            OutputBuffer_, CompactColumn_, DbVendor,
            [](TSourceToken* token) { return p4_TokenOffset(token, true); });
    return *Writer_;
}

void TCustomQuorinParser::p4_resetText() { OutputBuffer_.clear(); }

void TCustomQuorinParser::p4_writetoken(TSourceToken* token, TOutputFmt fmt) {
    writer().p3_writetoken(token, fmt);
}

void TCustomQuorinParser::p4_writestring(const WideString& text, int len, bool asSeparator,
                                         TOutputFmt fmt, bool breakable) {
    writer().p3_writestring(text, len, asSeparator, fmt, breakable);
}

void TCustomQuorinParser::p4_writespace(int n, TOutputFmt fmt, bool atLineStart) {
    writer().p3_writespace(n, fmt, atLineStart);
}

void TCustomQuorinParser::p4_writelinebreak(int n, TOutputFmt fmt) {
    writer().p3_writelinebreak(n, fmt);
}

void TCustomQuorinParser::p4_writetokeninhtml(TSourceToken* token, TOutputFmt fmt) {
    writer().p3_writetokeninhtml(token, fmt);
}

void TCustomQuorinParser::p4_writetokeninrtf(TSourceToken* token, TOutputFmt fmt) {
    writer().p3_writetokeninrtf(token, fmt);
}

bool TCustomQuorinParser::p4_isbreakable(TSourceToken* token) {
    return TKxNodeWriter::p3_isbreakable(token);
}

int TCustomQuorinParser::p4_TokenOffset(TSourceToken* token, bool) {
    // The layout engine's column walk from the start of the output line.
    TKx_Node walker;
    return walker.p3_TokenOffset(token, false);
}

int TCustomQuorinParser::p4_tokenlength(const TSourceToken* token) {
    return token != nullptr ? token->GetP3_tokenlength() : 0;
}

WideString RtfHeadText() {
    std::string text = "{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl";
    text += "{\\f0\\fnil\\fcharset1 " + KxMakeRTFStr(gFmtOpt->HighlightingFontname, false, true) + ";}";
    text += "{\\f1\\fnil\\fcharset1 Times New Roman;}}{\\colortbl;";
    for (const auto& attribute : gFmtOpt->HighlighterAttributes) {
        int red = 0, green = 0, blue = 0;
        rgbOf(attribute->Foreground, red, green, blue);
        text += "\\red" + std::to_string(red) + "\\green" + std::to_string(green) + "\\blue" +
                std::to_string(blue) + ";";
    }
    return FromUtf8(text + "}\r\n\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0");
}

void TCustomQuorinParser::p4_writertfhead() {
    const TCompactMode saved = gFmtOpt->CompactMode;
    gFmtOpt->SetCompactMode(cpmNone);
    p4_writestring(RtfHeadText(), 0, false, ofrtf, true);
    gFmtOpt->SetCompactMode(saved);
}

void TCustomQuorinParser::p4_writertftail() { p4_writestring(u"}", 0, false, ofrtf, true); }

// ---------------------------------------------------------------------------------------------
// Records

void TCustomQuorinParser::layoutRecordByFallback(TSimpleStmt& rec, TCustomQuorinParser& fresh) {
    const TSourceTokenList* list = rec.getParserContainer();
    const int start = indexOf(rec.getStartTokenInParser(), list);
    const int end = indexOf(rec.getEndTokenIncludingCommentInParser(), list);
    if (start < 0 || end < start) return;
    try {
        WideString source = stretchText(list, start, end);
        // END@ is laid out as END; would be, and the "@" put back in the ";"'s place: the k-th
        // statement end of the laid-out text is the k-th of the source.
        std::vector<bool> otherDelimiter;
        for (int i = start; i <= end && i < list->Count(); ++i) {
            const TSourceToken* t = list->GetItem(i);
            if (t->TokenType != ttSemicolon) continue;
            otherDelimiter.push_back(isOtherDelimiter(t, DelimiterChar));
        }
        const bool swapsDelimiter =
            std::find(otherDelimiter.begin(), otherDelimiter.end(), true) != otherDelimiter.end();
        if (swapsDelimiter) {
            source.clear();
            for (int i = start; i <= end && i < list->Count(); ++i) {
                const TSourceToken* t = list->GetItem(i);
                if (t->TokenCode == 0 && !isBlankOrReturn(t)) break;
                source += isOtherDelimiter(t, DelimiterChar) ? WideString(u";") : sourceText(t);
            }
        }
        // END$$ under DELIMITER $$ likewise: the formatter knows END; as the end of a block,
        // not END$$, a word it cannot place. The k-th ";" of the laid-out text that stands for
        // the delimiter gets it back before the text is read again.
        const WideString mysqlDelimiter =
            DbVendor == DbVMysql ? mysqlDelimiterInForce(list, start) : WideString();
        std::vector<bool> mysqlEnds;  // per ";" of the text given: whether it stands for one
        std::vector<WideString> mysqlEndBlanks;  // per delimiter: the blanks before it (END //)
        if (!mysqlDelimiter.empty() && !swapsDelimiter) {
            WideString swapped;
            bool any = false;
            for (int i = start; i <= end && i < list->Count(); ++i) {
                const TSourceToken* t = list->GetItem(i);
                if (t->TokenCode == 0 && !isBlankOrReturn(t)) break;
                if (const int n = MySQLDelimiterTokensAt(*list, i, mysqlDelimiter); n > 0 &&
                                                                                   i + n - 1 <= end) {
                    // A delimiter on a line of its own joins its word's line after one blank,
                    // as in the statements the grammar reads.
                    WideString blanks;
                    for (int j = i - 1; j >= start && isBlankOrReturn(list->GetItem(j)); --j)
                        blanks.insert(0, sourceText(list->GetItem(j)));
                    if (blanks.find_first_of(u"\r\n") != WideString::npos) blanks = u" ";
                    swapped += u";";
                    mysqlEnds.push_back(true);
                    mysqlEndBlanks.push_back(blanks);
                    any = true;
                    i += n - 1;
                    continue;
                }
                if (t->TokenType == ttSemicolon) mysqlEnds.push_back(false);
                swapped += sourceText(t);
            }
            if (any) source = swapped;
            else mysqlEnds.clear();
        }
        TextSpans keywordSpans;
        WideString laidOut =
            layoutUnparsedStatement(std::move(source), DbVendor, NestedSqlDepth(), &keywordSpans);
        // The laid-out text goes straight into the facade's lines: a list of them handed to
        // SetSqlText would be copied once more.
        const auto readBack = [&fresh](const WideString& text) {
            fresh.SetSqlText(TWideStringList());
            fresh.SqlText.SetText(text);
        };
        if (!mysqlEnds.empty()) {
            readBack(laidOut);
            if (fresh.SQLTextToTokenList() != 0 || fresh.GetErrorCount() != 0 ||
                fresh.GetSourceTokenList() == nullptr)
                return;
            const TSourceTokenList* read = fresh.GetSourceTokenList();
            WideString restored;
            std::size_t k = 0, d = 0;
            // The keyword spans move with the words they cover: s is the next span to move.
            std::size_t s = 0;
            TextSpans movedSpans;
            const std::vector<std::size_t> starts = lineStarts(laidOut);
            for (int i = 0; i < read->Count(); ++i) {
                const TSourceToken* t = read->GetItem(i);
                if (t->TokenCode == 0 && !isBlankOrReturn(t)) break;
                const bool isEnd = t->TokenType == ttSemicolon && k < mysqlEnds.size() && mysqlEnds[k];
                if (t->TokenType == ttSemicolon) ++k;
                if (!isEnd) {
                    const std::size_t at = isBlankOrReturn(t)
                                               ? WideString::npos
                                               : offsetIn(t, starts, standsIn(laidOut));
                    if (at != WideString::npos) {
                        while (s < keywordSpans.size() && keywordSpans[s].first < at) ++s;
                        for (; s < keywordSpans.size() &&
                               keywordSpans[s].first < at + t->AsText.size();
                             ++s)
                            movedSpans.emplace_back(
                                restored.size() + (keywordSpans[s].first - at), keywordSpans[s].second);
                    }
                    restored += sourceText(t);
                    continue;
                }
                // Right after its word, or as far from it as the script put it.
                if (d < mysqlEndBlanks.size() && !restored.empty() && restored.back() != u' ' &&
                    restored.back() != u'\n')
                    restored += mysqlEndBlanks[d];
                ++d;
                restored += mysqlDelimiter;
            }
            laidOut = restored;
            keywordSpans = std::move(movedSpans);
        }
        readBack(laidOut);
        // The keywords are found in the laid-out text's lines, which the facade holds as they
        // stand unless an option changes them as it reads them: the text itself goes before it
        // is read into tokens.
        const TSplitText split(laidOut);
        TWideStringList laidOutLines;
        if (gFmtOpt->TrimQuotedCharOfEachLine || gFmtOpt->RemoveLinebreakBeforeParse)
            laidOutLines.SetText(laidOut);
        WideString().swap(laidOut);
        fresh.MySQLStartDelimiter = mysqlDelimiter;
        const int read = fresh.SQLTextToTokenList();
        // The facade does not read its lines again; they go when this statement is laid out.
        TWideStringList readLines;
        readLines.SwapLines(fresh.SqlText);
        if (laidOutLines.Count() == 0) laidOutLines.SwapLines(readLines);
        if (read != 0 || fresh.GetErrorCount() != 0 || fresh.GetSourceTokenList() == nullptr)
            return;  // its tokens cannot be read back: the statement is written as it stood
        if (!fresh.MySQLStartDelimiter.empty()) {
            // The delimiter in force stays where it stood, right after its word (END$$).
            TSourceTokenList* read = fresh.GetSourceTokenList();
            for (int i = 0; i < read->Count(); ++i) {
                const int n = MySQLDelimiterTokensAt(*read, i, fresh.MySQLStartDelimiter);
                for (int k = 0; k < n; ++k) read->GetItem(i + k)->TokenType = ttSTMT_DELIMITER;
                if (n > 0) i += n - 1;
            }
        }
        if (swapsDelimiter) {
            TSourceTokenList* read = fresh.GetSourceTokenList();
            std::size_t k = 0;
            for (int i = 0; i < read->Count(); ++i) {
                TSourceToken* t = read->GetItem(i);
                if (t->TokenType != ttSemicolon) continue;
                if (k < otherDelimiter.size() && otherDelimiter[k]) t->AsText = WideString(1, DelimiterChar);
                ++k;
            }
        }
        // A layout that would change a token (a literal it read differently) is not used.
        if (!sameTokens(list, start, end, fresh.GetSourceTokenList())) return;
        carryWordKinds(list, start, end, fresh.GetSourceTokenList());
        markFallbackKeywords(fresh.GetSourceTokenList(), split, laidOutLines, keywordSpans);
        setTesselTokens(rec, fresh.GetSourceTokenList());
    } catch (const std::exception&) {
        clearTesselTokens(rec);  // written as it stood
    }
}

WideString TCustomQuorinParser::outputWithoutStatements(bool noStatements, TOutputFmt fmt) {
    if (!noStatements) return {};
    const WideString source = SqlText.Text();
    if (source.find_first_not_of(u" \t\r\n") == WideString::npos) return {};
    return rawTextInFormat(fmt);
}

void TCustomQuorinParser::p4_outputverbatimscript(TOutputFmt fmt) {
    FormattedSqlText.Clear();
    FormattedSqlText.SetLineBreak(SqlText.LineBreak());
    const WideString text = outputWithoutStatements(true, fmt);
    if (text.empty()) return;
    FormattedSqlText.SetText(text);
    wrapHtml(fmt);
}

WideString TCustomQuorinParser::rawTextInFormat(TOutputFmt fmt) {
    // The script written as it stands, but in the format: its markup escaped, its lines wrapped
    // as the format wraps lines. Only SQL itself goes out unchanged. Which tabs are inside
    // tokens is not known here, so every tab is written as the tab it is.
    const int count = SqlText.Count();
    if (isHtmlFormat(fmt)) {
        WideString text;
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += kCrLf + u"<br/>";
            for (char16_t c : SqlText[i]) {
                switch (c) {
                    case u'&': text += u"&#38;"; break;
                    case u'"': text += u"&quot;"; break;
                    case u'<': text += u"&lt;"; break;
                    case u'>': text += u"&gt;"; break;
                    case u' ': text += u"&nbsp;"; break;
                    case u'\t': text += u"&#9;"; break;
                    default: text += ControlPicture(c);
                }
            }
        }
        return text;
    }
    if (OutputRTFSet.contains(fmt)) {
        OutputBuffer_.clear();
        Writer_.reset();
        p4_writertfhead();
        WideString text = std::move(OutputBuffer_);
        OutputBuffer_.clear();
        // The head ends with a control word: the text starts as a plain run, so that its first
        // characters are not read as part of that word (\itap0 and 123 as \itap0123).
        text +=
            FromUtf8("\\plain\\f0\\fs" +
                     std::to_string(2 * gFmtOpt->HighlighterAttributes[sfkComment_dh]->Size) + " ");
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += kCrLf + u"\\line ";
            const WideString& line = SqlText[i];
            std::size_t start = 0;
            for (std::size_t at = line.find(u'\t'); at != WideString::npos;
                 at = line.find(u'\t', start)) {
                text += FromUtf8(KxMakeRTFStr(ToUtf8(line.substr(start, at - start)), false, true));
                text += u"\\tab ";
                start = at + 1;
            }
            text += FromUtf8(KxMakeRTFStr(ToUtf8(line.substr(start)), false, true));
        }
        return text + u"}";
    }
    // Host-language code holds the text inside its string literals, escaped.
    if (OutputLangSet.contains(fmt))
        return HostCodeOfText(SqlText.Text(), fmt, gFmtOpt->OutputVarname);
    return SqlText.Text();
}

void TCustomQuorinParser::appendStatementOutput(WideString& result, const WideString& text,
                                                std::size_t i, std::size_t n, TOutputFmt fmt) {
    result += text;
    if (i + 1 < n && OutputLangSet.contains(fmt)) result += kCrLf + kCrLf;
}

void TCustomQuorinParser::finishOutput(WideString result, TOutputFmt fmt) {
    FormattedSqlText.SetText(result);
    // The lines hold the text now: the check below need not find it twice in memory.
    WideString().swap(result);
    if (fmt == ofSql) {
        WideString msg;
        if (ValidatePPText(msg) != 0) {
            TSyntaxError err;
            err.psMessage = u"pp check error:" + msg;
            err.ErrorType = spPpDifferenceText;
            AddSyntaxError(SyntaxErrors_, ErrorCount_, err);
        }
    }
    if (RunLineNumbers()) p3_addlinenumber(fmt);
    wrapHtml(fmt);
}

void TCustomQuorinParser::p4_outputformatsql(TOutputFmt fmt) {
    FormattedSqlText.Clear();
    FormattedSqlText.SetLineBreak(SqlText.LineBreak());
    WideString result = outputWithoutStatements(Records_.empty(), fmt);
    // Room for a layout up to twice the script's size, taken once: the statements' texts are
    // appended without moving the text again and again (pages never written take no memory).
    std::size_t inputUnits = 0;
    for (int i = 0; i < SqlText.Count(); ++i) inputUnits += SqlText[i].size() + kCrLf.size();
    result.reserve(2 * inputUnits);
    const bool keepLayout = OutputKeepLayout.contains(fmt);
    const std::size_t n = Records_.size();
    // Reads the fallback formatter's results; made once per run (a facade is costly to make)
    // and given each statement's text anew, so it holds one statement's tokens at a time.
    std::unique_ptr<TQuorinParser> fresh;
    MySQLDelimiterScanList_ = nullptr;  // the first question starts a new pass
    // The last record's line must end (compact mode): it ended in a "--" comment, or in an
    // Access "#" that opens no date, which a "#" of the next record would close.
    bool lineCommentOpen = false;
    PieceMarks.clear();
    std::vector<std::size_t> markOffsets;
    for (std::size_t i = 0; i < n; ++i) {
        TSimpleStmt& rec = *Records_[i];
        OutputBuffer_.clear();
        // A statement at a line a caller marked: where its output joins the text before it.
        TPieceMark* mark = nullptr;
        if (!PieceMarkLines.empty()) {
            const TStatementPlace place = placeOf(rec);
            if (place.startsLine && std::binary_search(PieceMarkLines.begin(),
                                                       PieceMarkLines.end(), place.extent[0])) {
                mark = &PieceMarks.emplace_back();
                mark->line = place.extent[0];
                mark->statement = place.extent;
                if (i > 0) {
                    const TStatementPlace previous = placeOf(*Records_[i - 1]);
                    mark->previous = previous.extent;
                    mark->previousStartsLine = previous.startsLine;
                }
                markOffsets.push_back(result.size());
            }
        }
        // The fallback formatter lays out a statement that did not parse; formats that keep the
        // layout write it as it stood.
        if (rec.NotParsed && !keepLayout && !isClientDelimiterLine(rec)) {
            if (!fresh) {
                fresh = std::make_unique<TQuorinParser>(DbVendor);
                fresh->Setcustomized_keywords(customized_keywords);
                fresh->Setcustomized_nonkeywords(customized_nonkeywords);
            }
            layoutRecordByFallback(rec, *fresh);
        }
        // Compact mode runs the statements on in one text: a blank keeps them apart. GO stays
        // alone on its line (in the middle of one it separates nothing), and nothing follows a
        // "--" comment on its line.
        const bool compact = gFmtOpt->CompactMode == cpmugly && !keepLayout;
        const bool ownLine =
            compact && i > 0 &&
            (isBatchSeparator(rec) || isBatchSeparator(*Records_[i - 1]) || lineCommentOpen ||
             isSqlplusLine(rec) || isSqlplusLine(*Records_[i - 1]) ||
             isClientDelimiterLine(rec) || isClientDelimiterLine(*Records_[i - 1]));
        const bool spaceBefore = compact && !ownLine && i > 0 && !result.empty() &&
                                 result.back() != u' ' && !endsWithLineBreak(result, fmt);
        if (spaceBefore) {
            result += isHtmlFormat(fmt) ? WideString(u"&nbsp;") : WideString(u" ");
            ++CompactColumn_;
        }
        if (ownLine) {
            if (!result.empty() && !endsWithLineBreak(result, fmt)) {
                while (!result.empty() && result.back() == u' ') result.pop_back();
                result += kCrLf + lineBreakSuffix(fmt);
            }
            CompactColumn_ = 0;
        }
        p4_outputsql(rec, fmt, i == 0, i + 1 == n, static_cast<int>(i));
        clearTesselTokens(rec);
        // The read-back facade's tokens are those of the statement just written: they go now,
        // not when the next one is laid out, as on a statement as long as the script they hold
        // as much text as the output.
        if (fresh)
            if (TSourceTokenList* read = fresh->GetSourceTokenList()) read->Clear();
        lineCommentOpen = compact && Writer_ != nullptr &&
                          (Writer_->endsInLineComment() || Writer_->endsInOpenHash());
        // A statement that began on the line of the one before, with a word that the script
        // runner takes for a command where a line begins, stays on that line: on a line of its
        // own it would be a command line (its quotes ending with the line).
        //   ... WHERE id = 1;set_flag := 1    (a broken statement after the ";")
        // So does one after a DB2 "\" written inside its line: at the end of an output line the
        // command line processor would join the next line to it. The "\" may end the statement
        // before or trail its ";".   END\ WHILE;      DELETE FROM t; \DELETE FROM s;
        // So does one that begins inside a line the script runner reads as a command it does not
        // know: at a line start its quotes would run on over the line end.   end if;q'[
        // So does a MySQL DELIMITER that the client sends as text, after a comment on its line:
        // at a line start it would set the delimiter.   /* c */DELIMITER ;;
        const TSourceToken* first = rec.getStartTokenInParser();
        const auto isLoneBackslash = [](const TSourceToken* t) {
            return t != nullptr && t->AsText.starts_with(u'\\') &&
                   t->AsText.find_first_not_of(u" \t", 1) == WideString::npos && !t->endsItsLine();
        };
        const bool afterInlineBackslash =
            DbVendor == DbVDB2 && i > 0 &&
            (isLoneBackslash(Records_[i - 1]->getEndTokenInParser()) ||
             isLoneBackslash(Records_[i - 1]->getEndTokenIncludingCommentInParser()));
        const bool staysOnLine = i > 0 && !keepLayout && !compact && !result.empty() &&
                                 !OutputLangSet.contains(fmt) &&
                                 !OutputBuffer_.empty() && first != nullptr &&
                                 !isSqlplusLine(rec) && !startsSourceLine(first) &&
                                 (readAsCommandAtLineStart(first) || afterInlineBackslash ||
                                  (DbVendor == DbVMysql && first->TokenCode == kCodeMySQLDelimiter &&
                                   !isClientDelimiterLine(rec)) ||
                                  (first->TokenFlags & kUnknownCommandLineFlag) != 0);
        if (compact) {
            if (spaceBefore && !OutputBuffer_.empty() && OutputBuffer_.front() == u' ') {
                // The writer counted that blank on the line: the column must not keep it, or a
                // line of several statements wraps earlier than the same line read again.
                OutputBuffer_.erase(0, 1);
                if (OutputBuffer_.find_first_of(u"\r\n") == WideString::npos && CompactColumn_ > 0)
                    --CompactColumn_;
            }
            // A ";" of its own after a comment goes against it, as the writer puts a ";" that
            // follows a comment in one statement: the same text, read again, splits either way.
            //   /*!40000 ALTER TABLE t DISABLE KEYS */;
            if (spaceBefore && !OutputBuffer_.empty() && OutputBuffer_.front() == u';' &&
                result.size() >= 3 && result.compare(result.size() - 3, 3, u"*/ ") == 0) {
                result.pop_back();
                if (CompactColumn_ > 0) --CompactColumn_;
            }
            if (ownLine) dropLeadingBlanks(OutputBuffer_, fmt);
        } else if (staysOnLine) {
            const WideString lineEnd = kCrLf + lineBreakSuffix(fmt);
            // The line end first: the RTF one ends with a blank.
            while (!result.empty()) {
                if (result.size() >= lineEnd.size() &&
                    result.compare(result.size() - lineEnd.size(), lineEnd.size(), lineEnd) == 0) {
                    result.erase(result.size() - lineEnd.size());
                } else if (result.back() == u' ') {
                    result.pop_back();
                } else {
                    break;
                }
            }
            dropLeadingBlanks(OutputBuffer_, fmt);
            result += isHtmlFormat(fmt) ? WideString(u"&nbsp;") : WideString(u" ");
        } else if (i > 0 && !keepLayout && isDelimiterLine(rec) && endsWithLineBreak(result, fmt)) {
            // The "/" line stands right under a statement whose layout ended it with empty
            // lines: one line end stays.
            const WideString lineEnd = kCrLf + lineBreakSuffix(fmt);
            auto endsWithLineEnd = [&](std::size_t size) {
                return size >= lineEnd.size() &&
                       result.compare(size - lineEnd.size(), lineEnd.size(), lineEnd) == 0;
            };
            while (endsWithLineEnd(result.size()) && endsWithLineEnd(result.size() - lineEnd.size()))
                result.erase(result.size() - lineEnd.size());
        } else if (i > 0 && !keepLayout && !result.empty() && !OutputBuffer_.empty() &&
            !endsWithLineBreak(result, fmt) && !startsWithLineBreak(OutputBuffer_)) {
            // As many line breaks as the end of the one before or the start of this one ask;
            // inside a no-format zone as many as the source had.
            int breaks = 1;
            const TSimpleStmt& previous = *Records_[i - 1];
            const TSourceToken* end = previous.getEndTokenIncludingCommentInParser();
            const TSourceToken* start = rec.getStartTokenInParser();
            if (end != nullptr) breaks = std::max(breaks, end->pp_linebreakafter());
            if (start != nullptr) breaks = std::max(breaks, start->pp_linebreakbefore());
            const TSourceTokenList* list = rec.getParserContainer();
            if (start != nullptr && start->NoFormat && end != nullptr &&
                end->Container == list && start->Container == list)
                breaks = std::max(1, LineEndsInStr(stretchText(list, end->PosInList + 1,
                                                            start->PosInList - 1)));
            // The "/" or "." line that ends a unit or statement stands right under it.
            if (isDelimiterLine(rec)) breaks = 1;
            for (int b = 0; b < breaks; ++b) result += kCrLf + lineBreakSuffix(fmt);
        }
        // Only line breaks, if anything, joined it to the statement before.
        if (mark != nullptr)
            mark->clean = i > 0 && !keepLayout && !compact && !staysOnLine && !isDelimiterLine(rec);
        // The first statement's text, when longer than the room kept for the output, is taken
        // over rather than copied: a script of one long statement would hold it twice here.
        if (result.empty() && OutputBuffer_.size() > result.capacity()) result.swap(OutputBuffer_);
        appendStatementOutput(result, OutputBuffer_, i, n, fmt);
    }
    // The last statement's output is not needed any more: on a statement as long as the script
    // it is as large as the output checked below. Nor is the read-back facade, which let go of
    // each statement's lines and tokens once it was written.
    WideString().swap(OutputBuffer_);
    fresh.reset();
    placePieceMarks(result, markOffsets);
    if (n > 0 && !keepLayout && !OutputRTFSet.contains(fmt) && !OutputLangSet.contains(fmt)) {
        // The script's own end decides how it ends: a trailing "--" comment asks for a line break
        // after it, and writing that too would add one more line end on every run.
        const WideString lineEnd = kCrLf + lineBreakSuffix(fmt);
        while (result.size() >= lineEnd.size() &&
               result.compare(result.size() - lineEnd.size(), lineEnd.size(), lineEnd) == 0)
            result.erase(result.size() - lineEnd.size());
        result += trailingEmptyLines(fmt);
    }
    finishOutput(std::move(result), fmt);
}

TCustomQuorinParser::TStatementPlace TCustomQuorinParser::placeOf(const TSourceToken* first,
                                                                 const TSourceToken* last) {
    TStatementPlace place;
    if (first == nullptr || last == nullptr) return place;
    place.extent = {first->LineNo, first->ColumnNo, last->LineNo, last->ColumnNo,
                    last->PosInList - first->PosInList + 1};
    place.startsLine = first->Container != nullptr && first->PosInList >= 0 &&
                       startsLineAt(first->Container, first->PosInList);
    return place;
}

void TCustomQuorinParser::placePieceMarks(const WideString& result,
                                          const std::vector<std::size_t>& offsets) {
    // Lines as the formatted text's lines will be split: at CR LF, CR or LF.
    std::size_t at = 0;
    int line = 0;
    std::size_t lineStart = 0;
    for (std::size_t k = 0; k < offsets.size() && k < PieceMarks.size(); ++k) {
        for (; at < offsets[k]; ++at) {
            // The units between line ends are passed by the word.
            at = lowUnitFrom(result.data(), offsets[k], at);
            if (at == offsets[k]) break;
            const char16_t c = result[at];
            if (c != u'\r' && c != u'\n') continue;
            if (c == u'\r' && at + 1 < result.size() && result[at + 1] == u'\n') ++at;
            ++line;
            lineStart = at + 1;
        }
        PieceMarks[k].outputLine = line;
        PieceMarks[k].outputColumn = static_cast<int>(offsets[k] - std::min(lineStart, offsets[k]));
        // A CR LF cut in two would not be a place to join at.
        if (offsets[k] > 0 && offsets[k] < result.size() && result[offsets[k] - 1] == u'\r' &&
            result[offsets[k]] == u'\n')
            PieceMarks[k].clean = false;
    }
}

WideString TCustomQuorinParser::trailingEmptyLines(TOutputFmt fmt) const {
    // The script ends with as many line ends as it had: the last statement ends its line, and
    // the empty lines after it stay (the lines of FormattedSqlText each end with one).
    int empty = 0;
    for (int i = SqlText.Count() - 1; i >= 0; --i) {
        if (SqlText[i].find_first_not_of(u" \t") != WideString::npos) break;
        ++empty;
    }
    if (empty == 0 || empty == SqlText.Count()) return {};
    // In HTML every line but the first starts with its line-break mark; plain text needs one
    // more line end, as a final line end makes no empty line.
    if (isHtmlFormat(fmt)) {
        WideString text;
        for (int i = 0; i < empty; ++i) text += kCrLf + u"<br/>";
        return text;
    }
    WideString text;
    for (int i = 0; i <= empty; ++i) text += kCrLf;
    return text;
}

void TCustomQuorinParser::p3_outputformatsql(TOutputFmt fmt) {
    FormattedSqlText.Clear();
    FormattedSqlText.SetLineBreak(SqlText.LineBreak());
    std::vector<TCustomSqlStatement*> statements;
    for (int i = 0; i < SqlStatements.Count(); ++i)
        if (TCustomSqlStatement* s = SqlStatements.GetStatement(i); s != nullptr)
            statements.push_back(s);
    WideString result = outputWithoutStatements(statements.empty(), fmt);
    const std::size_t n = statements.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The statement escapes its tokens for a host language, writes itself and wraps its
        // text as code.
        TCustomSqlStatement* s = statements[i];
        s->p3_outputsql(fmt, i == 0, i + 1 == n, static_cast<int32_t>(i));
        appendStatementOutput(result, s->p3_gettext(), i, n, fmt);
    }
    finishOutput(std::move(result), fmt);
}

void TCustomQuorinParser::p4_outputsql(TSimpleStmt& rec, TOutputFmt fmt, bool isFirst,
                                       bool isLast, int index) {
    TSourceTokenList* c = rec.getContainer();
    const int s = indexOf(rec.getStartToken(), c);
    const int e = indexOf(rec.getEndTokenIncludingComment(), c);
    if (c == nullptr || s < 0 || e < 0 || s > e) return;

    // A DELIMITER line is a command of the client, read up to its line end: written as it
    // stands on its own line, like a SQL*Plus command, but for the letter case of its word.
    const bool clientDelimiter = isClientDelimiterLine(rec) && !OutputKeepLayout.contains(fmt);
    const bool sqlplusLine = isSqlplusLine(rec) || clientDelimiter;
    const bool verbatim = OutputKeepLayout.contains(fmt) || rec.NotParsed || sqlplusLine;
    const bool removeComment = gFmtOpt->remove_comment;
    OutputBuffer_.clear();
    // A long statement's output is about as long as its tokens' text: room for that is taken
    // at once, as growing by doubling would at its last step hold half as much again.
    if (e - s > kTokensToReserveFor) {
        std::size_t units = 0;
        for (int i = s; i <= e; ++i) units += c->GetItem(i)->AsText.size();
        OutputBuffer_.reserve(units);
    }
    // A verbatim record keeps its comments' own indentation; a laid-out one re-indents them.
    Writer_ = std::make_unique<TKxNodeWriter>(
        OutputBuffer_, CompactColumn_, DbVendor,
        verbatim ? TKxNodeWriter::TokenOffset{}
                 : [](TSourceToken* token) { return p4_TokenOffset(token, true); });

    TSourceTokenList* p = rec.getParserContainer();
    const int ps = indexOf(rec.getStartTokenInParser(), p);
    int k = -1;
    if (isFirst && !removeComment && p != nullptr && ps > 0) k = verbatim ? 0 : p->IsCmtBefore(ps);
    // ;WITH  the ";" against a later statement is written before it.
    if (!isFirst && p != nullptr && ps > 0 && isSemicolonBefore(p->GetItem(ps - 1), p->GetItem(ps)))
        k = ps - 1;
    // A lone ";" before the first statement (the MySQL dump line /*!40101 SET NAMES x */;)
    // stands between comments: what precedes it is written too.
    if (isFirst && !removeComment && !verbatim && p != nullptr && ps > 0)
        for (int i = 0; i < ps; ++i)
            if (p->GetItem(i)->TokenType == ttSemicolon) {
                for (k = 0; k < ps && isBlankOrReturn(p->GetItem(k)); ++k) {
                }
                break;
            }

    // A DB2 "\" before the first statement is no comment, but it is text of the script: it is
    // written with whatever stands before it.
    if (isFirst && k < 0 && DbVendor == DbVDB2 && p != nullptr && ps > 0)
        for (int i = 0; i < ps; ++i)
            if (p->GetItem(i)->TokenType == ttBackSlash) {
                for (k = 0; k < ps && isBlankOrReturn(p->GetItem(k)); ++k) {
                }
                break;
            }

    p4_PreProcessSourceTokenList(c, s, e, fmt);
    if (k >= 0 && OutputLangSet.contains(fmt)) p4_PreProcessSourceTokenList(p, k, ps - 1, fmt);
    if (OutputRTFSet.contains(fmt) && isFirst) p4_writertfhead();

    int lineBreaks = 0;  // line breaks the last written token asked for after it
    // Compact mode joins the lines of a statement written as it stands too: its line breaks and
    // blanks become single blanks, and the writer wraps at the line width.
    const bool compactVerbatim = verbatim && !isSqlplusLine(rec) && gFmtOpt->CompactMode == cpmugly &&
                                 !OutputKeepLayout.contains(fmt);
    // The DELIMITER command ends at its line break; what the record holds after it (comments, a
    // lone delimiter) is written as an unparsed statement is.
    bool commandLine = sqlplusLine;
    // The comment lines before a DELIMITER word keep their lines as the command's do: compact
    // mode joining the last of them to the word would make the word text of a comment's line,
    // which the client does not read as its command.
    bool delimiterWordWritten = false;
    // Whether the line break ends a marked REM or PROMPT line or begins one: compact mode keeps
    // it, so that no other text joins the line.
    const auto besideCommandLine = [](const TSourceToken* t) {
        const TSourceTokenList* list = t->Container;
        if (list == nullptr) return false;
        for (int step : {-1, 1})
            for (int i = t->PosInList + step; i >= 0 && i < list->Count(); i += step) {
                const TSourceToken* n = list->GetItem(i);
                if (n->TokenType == ttWhiteSpace) continue;
                if ((n->InSqlplusCmd && n->TokenType != ttReturn) || n->TokenType == ttsqlpluscmd ||
                    (n->TokenFlags & kUnknownCommandLineFlag) != 0)
                    return true;
                break;
            }
        return false;
    };
    const auto writeVerbatim = [&](TSourceToken* t) {
        if (commandLine) {
            // Its lines stay lines in every format (compact mode included), with their indents.
            if (t->TokenType == ttReturn) {
                if (clientDelimiter && delimiterWordWritten) commandLine = false;
                writer().p3_writehardlinebreak(std::max(1, LineEndsInStr(t->AsText)), fmt);
                // The indentation is text of the command ("PROMPT a -" goes on with it).
                const std::size_t indent = t->AsText.find_last_of(u"\r\n");
                if (indent != WideString::npos)
                    writer().writeIndentation(t->AsText.substr(indent + 1), fmt);
                return;
            }
            // Written as a no-format zone is: its own letter case.
            // Its tokens stand as they stood: "it" and "'s" of PROMPT it's are read apart.
            const bool noFormat = t->NoFormat;
            t->NoFormat = !(clientDelimiter && t->TokenCode == kCodeMySQLDelimiter);
            if (clientDelimiter && t->TokenCode == kCodeMySQLDelimiter) delimiterWordWritten = true;
            Writer_->tokensAsInSource = true;
            p4_writetoken(t, fmt);
            Writer_->tokensAsInSource = false;
            t->NoFormat = noFormat;
            return;
        }
        if ((t->InSqlplusCmd || t->TokenType == ttsqlpluscmd) && !isBlankOrReturn(t)) {
            // A REM or PROMPT line inside an unparsed unit: its text as it stands.
            const bool noFormat = t->NoFormat;
            t->NoFormat = true;
            Writer_->tokensAsInSource = true;
            p4_writetoken(t, fmt);
            Writer_->tokensAsInSource = false;
            t->NoFormat = noFormat;
            return;
        }
        if (compactVerbatim && !t->NoFormat && t->TokenType == ttReturn &&
            besideCommandLine(t)) {
            writer().p3_writehardlinebreak(std::max(1, LineEndsInStr(t->AsText)), fmt);
            return;
        }
        if (compactVerbatim && !t->NoFormat && t->TokenType == ttReturn) {
            p4_writelinebreak(std::max(1, LineEndsInStr(t->AsText)), fmt);
            return;
        }
        if (compactVerbatim && !t->NoFormat && t->TokenType == ttWhiteSpace) {
            p4_writespace(1, fmt, false);
            return;
        }
        // A long comment is written with the indentation it had in the source (escaped for the
        // literal of host-language code, as its laid-out text was).
        if (t->TokenType == ttSlashStarComment && !t->GetOriginalText().empty() &&
            t->GetAsTextIsMultiLine() > 0)
            t->AsText = HostEscapeText(t->GetOriginalText(), fmt, false);
        p4_writetoken(t, fmt);
    };
    const auto writeWithLayout = [&](TSourceToken* t) {
        if (t->pp_spacebefore() > 0)
            p4_writespace(t->pp_spacebefore(), fmt, t->pp_linebreakbefore() > 0 || lineBreaks > 0);
        p4_writetoken(t, fmt);
        if (t->pp_spaceafter() > 0) p4_writespace(t->pp_spaceafter(), fmt, false);
        lineBreaks = t->pp_linebreakafter();
        if (lineBreaks > 0) p4_writelinebreak(lineBreaks, fmt);
    };

    // What stands before the first statement.
    if (k >= 0) {
        for (int i = k; i < ps; ++i) {
            TSourceToken* t = p->GetItem(i);
            if (t->TokenCode == 0 && !isBlankOrReturn(t)) break;
            if (removeComment && isRemovableComment(t)) continue;
            if (verbatim) {
                writeVerbatim(t);
            } else if (isBlankOrReturn(t)) {
                if (t->NoFormat) p4_writetoken(t, fmt);
            } else if (t->IsComment()) {
                if (t->pp_linebreakbefore() > 0 && i != k && lineBreaks == 0)
                    p4_writelinebreak(t->pp_linebreakbefore(), fmt);
                writeWithLayout(t);
            } else if (t->TokenType == ttSemicolon) {
                // A lone ";" ends its line, as the statements after it do.
                p4_writetoken(t, fmt);
                lineBreaks = 1;
                p4_writelinebreak(lineBreaks, fmt);
            } else if (t->TokenType == ttBackSlash) {
                // A "\" right before its line end holds that line break (and the next line's
                // indent): the next line is joined to it, so its line ends here too. Any other
                // stays inside its line:   \DELETE FROM s;   is written   \ DELETE FROM s;
                const bool endsLine =
                    t->AsText.size() > 1 && (t->AsText[1] == u'\r' || t->AsText[1] == u'\n');
                lineBreaks = endsLine ? LineEndsInStr(t->AsText) : 0;
                const WideString text = std::exchange(t->AsText, WideString(u"\\"));
                p4_writetoken(t, fmt);
                t->AsText = text;
                if (lineBreaks > 0)
                    p4_writelinebreak(lineBreaks, fmt);
                else
                    p4_writespace(1, fmt, false);
            } else {
                p4_writetoken(t, fmt);
            }
        }
    }

    for (int i = s; i <= e && i < c->Count(); ++i) {
        TSourceToken* t = c->GetItem(i);
        if (t->TokenCode == 0 && !isBlankOrReturn(t)) break;
        if (verbatim) {
            if (!removeComment) {
                writeVerbatim(t);
                continue;
            }
            if (isRemovableComment(t)) {
                // A comment on a line of its own leaves no empty line behind.
                if (lineBreaks > 0 && i + 1 < c->Count() && c->GetItem(i + 1)->TokenType == ttReturn)
                    c->GetItem(i + 1)->TokenStatus = tsDeletedInPP;
                continue;
            }
            if (t->TokenType == ttReturn) {
                if (t->TokenStatus == tsDeletedInPP) continue;
                lineBreaks = LineEndsInStr(t->AsText);
            } else if (t->TokenType != ttWhiteSpace) {
                lineBreaks = 0;
            }
            writeVerbatim(t);
            continue;
        }
        if (isBlankOrReturn(t)) {
            if (t->NoFormat) p4_writetoken(t, fmt);  // a no-format zone keeps its spacing
            continue;
        }
        if (removeComment && isRemovableComment(t)) {
            if (t->pp_linebreakafter() > 0 && lineBreaks == 0) {
                lineBreaks = t->pp_linebreakafter();
                p4_writelinebreak(lineBreaks, fmt);
            }
            continue;
        }
        // A ";" that ends nothing, written against the statement after it (;WITH), stays
        // against that statement: alone on its line it would stand apart at another indent.
        if (t->TokenType == ttSemicolon && t->TokenStatus == tsIgnoreByYacc) {
            TSourceToken* next = c->NextSolidToken(i, 1, true);
            if (next != nullptr && next->LineNo == t->LineNo && next->pp_linebreakbefore() > 0) {
                t->setpp_linebreakbefore(std::max(t->pp_linebreakbefore(), next->pp_linebreakbefore()));
                t->setpp_spacebefore(next->pp_spacebefore());
                t->setpp_spaceafter(0);
                t->storepp_linebreakafter(0);
                next->setpp_linebreakbefore(0);
                next->setpp_spacebefore(0);
            }
        }
        if (t->pp_linebreakbefore() > 0) {
            if (lineBreaks == 0)
                p4_writelinebreak(t->pp_linebreakbefore(), fmt);
            else if (t->IsComment() && t->pp_linebreakbefore() > lineBreaks)
                p4_writelinebreak(t->pp_linebreakbefore() - lineBreaks, fmt);
        }
        writeWithLayout(t);
    }

    if (OutputKeepLayout.contains(fmt)) {
        for (int i = e + 1; i < c->Count() && isBlankOrReturn(c->GetItem(i)); ++i)
            p4_writetoken(c->GetItem(i), fmt);
    }

    // Host-language code wraps the text; any other format keeps the buffer, and with it the room
    // it grew to for the next record.
    if (OutputLangSet.contains(fmt))
        OutputBuffer_ =
            p4_tolang(OutputBuffer_, fmt, gFmtOpt->OutputVarname, index, rec.StatementType);
    if (OutputRTFSet.contains(fmt) && isLast) p4_writertftail();
}

// ---------------------------------------------------------------------------------------------
// HTML outer element

void TCustomQuorinParser::wrapHtml(TOutputFmt fmt) {
    if (!isHtmlFormat(fmt)) return;
    WideString body;
    for (int i = 0; i < FormattedSqlText.Count(); ++i) {
        if (i > 0) body += kCrLf;
        body += FormattedSqlText[i];
    }
    const WideString font = escapeXmlText(FromUtf8(gFmtOpt->HighlightingFontname));
    WideString head;
    if (OutputHtmlSet.contains(fmt)) {
        head = u"<div><span style=\"font-family: " + font + u"; font-size: " +
               FromUtf8(std::to_string(gFmtOpt->HighlightingFontsize)) + u"pt;\">";
        body = head + kCrLf + body + u"</span></div>";
    } else {
        head = u"<font face=\"" + font + u"\" size=\"" +
               FromUtf8(std::to_string(gFmtOpt->HighlightingHtmlFontsize)) + u"\">";
        body = head + kCrLf + body + u"</font>";
    }
    FormattedSqlText.SetText(body);
}

// ---------------------------------------------------------------------------------------------
// Output check

namespace {

/// The tokens the output check compares, taken from the input before its tokens may go: the
/// texts one after another in one buffer, and per token where its text lies, its class, its
/// position in the script and its index in the input list.
struct CheckedInput {
    struct Entry {
        std::size_t start;
        std::size_t length;
        TTokenType type;
        /// A string literal whose SQL the engine laid out (an EXEC string).
        bool laidOut;
        /// A name the run put in brackets: read back as a quoted name, whatever code it had.
        bool bracketed;
        /// A ";" that addMissingSemicolon wrote after the token before.
        bool added;
        int32_t index;
        int32_t line;
        int32_t column;
    };
    WideString texts;
    std::vector<Entry> entries;

    std::u16string_view text(const Entry& e) const {
        return std::u16string_view(texts).substr(e.start, e.length);
    }
};

/// A text's lines lent to a fresh reader for its read, given back however the read ends,
/// instead of a copy. Under TrimQuotedCharOfEachLine, which makes readsql change them, the
/// reader is given a copy.
class LinesLent {
public:
    LinesLent(TWideStringList& owner, TWideStringList& reader)
        : owner_(owner), reader_(reader), lent_(!gFmtOpt->TrimQuotedCharOfEachLine) {
        if (lent_) {
            reader_.SwapLines(owner_);
            return;
        }
        reader_.Reserve(owner_.Count());
        for (int i = 0; i < owner_.Count(); ++i) reader_.Add(owner_[i]);
    }
    LinesLent(const LinesLent&) = delete;
    LinesLent& operator=(const LinesLent&) = delete;
    ~LinesLent() {
        if (lent_) reader_.SwapLines(owner_);
    }

private:
    TWideStringList& owner_;
    TWideStringList& reader_;
    const bool lent_;
};

using check::FirstLineLook;
using check::isCommentType;
using check::LineFacts;
using check::sameTokenText;
using check::skippedByCheck;

WideString positionText(int32_t line, int32_t column, std::u16string_view text) {
    return u"(" + FromUtf8(std::to_string(line)) + u"," + FromUtf8(std::to_string(column)) +
           u")" + WideString(text);
}

}  // namespace

int TCustomQuorinParser::ValidatePPText(WideString& msg) { return validateOutput(msg, true); }

int TCustomQuorinParser::ValidatePPTextByReadBack(WideString& msg) {
    return validateOutput(msg, false);
}

int TCustomQuorinParser::validateOutput(WideString& msg, bool scanFirst) {
    bool blankScript = true;
    for (int i = 0; i < SqlText.Count() && blankScript; ++i)
        blankScript = SqlText[i].find_first_not_of(u" \t\r\n") == WideString::npos;
    if (blankScript) return 0;
    if (FormattedSqlText.Count() == 0) {
        msg = u"formatted sql text is empty";
        return -1;
    }
    if (SourceTokenList == nullptr) return 0;
    const bool removeComment = gFmtOpt->remove_comment;
    const auto compared = [&](const TSourceToken* t) {
        return !skippedByCheck(t) && !(removeComment && isRemovableComment(t));
    };
    // The tokens as the run left them against the script's text: a rewrite no option asked for
    // (a quoted name re-cased, a name in brackets where brackets are no quotes) is a difference
    // even where the output holds the token as the run left it.
    check::RewriteOptions rewriting;
    rewriting.brackets = gFmtOpt->encloseIdentifierWithBrackets &&
                         (DbVendor == DbVMssql || DbVendor == DbVGeneric || DbVendor == DbVAccess);
    rewriting.semicolons =
        gFmtOpt->addMissingSemicolon && (DbVendor == DbVMssql || DbVendor == DbVGeneric);
    rewriting.parentheses = gFmtOpt->expr_remove_redundant_brackets;
    rewriting.hashInNames = DbVendor != DbVAccess;
    // keepCommentAfterColumn moves a comment into the text of the token before it: the token
    // is held against the script as far as the comment, the comment is compared as written.
    const bool movesComments = gFmtOpt->keepCommentAfterColumn;
    const auto wordLength = [&](const TSourceToken* t) {
        if (!movesComments || isCommentType(t->TokenType)) return t->AsText.size();
        const std::size_t at = check::movedCommentAt(t->AsText);
        return at == std::u16string_view::npos ? t->AsText.size() : at;
    };
    // The tokens come in the order of their lines: the line of the one before is taken again.
    int lineNo = 0;
    std::u16string_view lineText;
    const auto rewriteOf = [&](const TSourceToken* t) __attribute__((always_inline)) {
        const std::u16string_view text = std::u16string_view(t->AsText).substr(0, wordLength(t));
        const bool laidOut = t->TokenType == ttSQString && (t->TokenFlags & 2) != 0;
        // Only a token the check can place on one line of the script.
        if (laidOut || t->LineNo < 1 || t->LineNo > SqlText.Count() || t->ColumnNo < 1)
            return check::Rewrite::None;
        if (t->LineNo != lineNo) {
            lineNo = t->LineNo;
            lineText = SqlText[lineNo - 1];
        }
        if (static_cast<std::size_t>(t->ColumnNo - 1) > lineText.size())
            return check::Rewrite::None;
        const std::u16string_view at = lineText.substr(t->ColumnNo - 1);
        // Most tokens stand as the script has them: no line break to look for.
        if (!text.empty() && text.size() <= at.size()) {
            std::size_t k = 0;
            while (k < text.size() && text[k] == at[k]) ++k;
            if (k == text.size()) return check::Rewrite::None;
        }
        const auto lineBreak = [](WideChar c) { return c == u'\r' || c == u'\n'; };
        if (std::any_of(text.begin(), text.end(), lineBreak)) return check::Rewrite::None;
        return check::rewriteOf(t->TokenType, text, at, rewriting);
    };
    bool rewrote = false;
    const TSourceTokenList& tokens = *SourceTokenList;
    for (int i = 0, count = tokens.Count(); i < count; ++i) {
        const TSourceToken* t = tokens.GetItem(i);
        if (!compared(t)) continue;
        const check::Rewrite r = rewriteOf(t);
        if (r == check::Rewrite::Refused) {
            msg = positionText(t->LineNo, t->ColumnNo, t->AsText);
            return -1;
        }
        rewrote = rewrote || (r != check::Rewrite::None && r != check::Rewrite::Cased) ||
                  wordLength(t) != t->AsText.size();
    }
    // Most outputs pass the scan, which reads no token; the read back decides every other case,
    // by the lexer alone first, then in full with the message. Both compare the tokens' texts
    // one for one, which a rewrite that adds or takes tokens does not keep.
    if (!rewrote && ((scanFirst && outputScansAsInput()) || outputReadsAsInput())) {
        releaseTokensIfAsked();
        return 0;
    }

    // Beside the texts, the kinds of the tokens and the statement starts must be the same when
    // the run kept a picture of the input's split (a GO moved into a line becomes a name, a
    // statement start moved ends one statement elsewhere).
    const bool compareKinds =
        SplitTokens_.size() == static_cast<std::size_t>(SourceTokenList->Count());
    // Counted first, so that the entries and texts take their room once, at their size.
    CheckedInput input;
    std::size_t entryCount = 0;
    std::size_t textUnits = 0;
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        const TSourceToken* t = SourceTokenList->GetItem(i);
        if (!compared(t)) continue;
        ++entryCount;
        textUnits += t->AsText.size();
    }
    input.entries.reserve(entryCount);
    input.texts.reserve(textUnits);
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        const TSourceToken* t = SourceTokenList->GetItem(i);
        if (!compared(t)) continue;
        const check::Rewrite r = rewrote ? rewriteOf(t) : check::Rewrite::None;
        if (r == check::Rewrite::Removed) continue;
        const bool laidOut = t->TokenType == ttSQString && (t->TokenFlags & 2) != 0;
        // addMissingSemicolon writes its ";" into the text of the statement's last token:
        //   CHECKPOINT   becomes the token   CHECKPOINT;   which reads back as two tokens.
        const bool semicolon =
            r == check::Rewrite::Semicolon || r == check::Rewrite::BracketedSemicolon;
        const bool bracketed =
            r == check::Rewrite::Bracketed || r == check::Rewrite::BracketedSemicolon;
        const std::size_t start = input.texts.size();
        const std::size_t word = rewrote ? wordLength(t) : t->AsText.size();
        input.entries.push_back({start, word - (semicolon ? 1 : 0), t->TokenType, laidOut,
                                 bracketed, false, i, t->LineNo, t->ColumnNo});
        input.texts += t->AsText;
        if (semicolon)
            input.entries.push_back({start + word - 1, 1, ttSemicolon, false, false, true, i,
                                     t->LineNo, t->ColumnNo});
        // The comment keepCommentAfterColumn moved into the token, after one blank.
        if (word + 1 < t->AsText.size())
            input.entries.push_back({start + word + 1, t->AsText.size() - word - 1,
                                     t->AsText[word + 1] == u'-' ? ttDoublehyphenComment
                                                                 : ttSlashStarComment,
                                     false, false, false, i, t->LineNo, t->ColumnNo});
    }
    // The tokens read back from the output and the input's never take memory at the same time.
    releaseTokensIfAsked();

    // The output read back and split by a facade of the same dialect; what it could read is
    // compared. The user's customized lists decide how words read: the reader takes them too.
    TQuorinParser reader(DbVendor);
    // The output is read as the database reads it: its lines as they stand.
    static_cast<TCustomQuorinParser&>(reader).JoinsLines_ = false;
    reader.SetIsProcessSqlplusCmd(IsProcessSqlplusCmd);
    reader.Setcustomized_keywords(customized_keywords);
    reader.Setcustomized_nonkeywords(customized_nonkeywords);
    // A text read from a delimiter a DELIMITER line above it set is read back from it too.
    reader.MySQLStartDelimiter = MySQLStartDelimiter;
    try {
        // The output's own lines, given back once read: the comparison reads tokens only.
        TCustomQuorinParser& r = reader;
        const LinesLent lent(FormattedSqlText, r.SqlText);
        if (compareKinds)
            reader.GetRawSqlStatements();
        else
            reader.SQLTextToTokenList();
    } catch (const std::exception&) {
    }
    const TSourceTokenList* output = reader.GetSourceTokenList();
    const int outputCount = output != nullptr ? output->Count() : 0;
    std::vector<bool> outputStarts(static_cast<std::size_t>(outputCount), false);
    if (compareKinds) {
        TKxStatementList& statements = reader.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            const TCustomSqlStatement* s = statements.GetStatement(i);
            if (s == nullptr || s->SourceTokenList->Count() == 0) continue;
            const TSourceToken* first = s->SourceTokenList->GetItem(0);
            if (first->Container == output && first->PosInList >= 0 && first->PosInList < outputCount)
                outputStarts[static_cast<std::size_t>(first->PosInList)] = true;
        }
    }
    // Literals, quoted names and comments are compared byte for byte, the other tokens by their
    // text with letter case folded and by their code (a GO moved into a line becomes a name), and
    // the statement starts with them (a statement start moved ends one statement elsewhere). Not
    // by their class: a word's class follows the statement the split saw, and a statement the
    // grammar rejects may be laid out on fewer lines and seen as another one.
    const auto sameToken = [&](const CheckedInput::Entry& in, int j) {
        const TSourceToken* out = output->GetItem(j);
        if (in.added) return out->AsText == u";";
        // A bracketed name reads back as a quoted name: its text byte for byte.
        if (in.bracketed ? out->AsText != input.text(in)
                         : !sameTokenText(in.type, in.laidOut, input.text(in), out->TokenType,
                                          out->AsText))
            return false;
        if (isCommentType(in.type) || !compareKinds) return true;
        if (in.bracketed)
            return SplitTokens_[static_cast<std::size_t>(in.index)].startsStatement ==
                   outputStarts[static_cast<std::size_t>(j)];
        return splitCode(in.index) == out->TokenCode &&
               SplitTokens_[static_cast<std::size_t>(in.index)].startsStatement ==
                   outputStarts[static_cast<std::size_t>(j)];
    };

    int j = 0;
    for (const CheckedInput::Entry& in : input.entries) {
        while (j < outputCount && skippedByCheck(output->GetItem(j))) ++j;
        if (j >= outputCount || !sameToken(in, j)) {
            msg = positionText(in.line, in.column, input.text(in));
            return -1;
        }
        ++j;
    }
    int result = 0;
    for (; j < outputCount; ++j) {
        const TSourceToken* o = output->GetItem(j);
        if (skippedByCheck(o)) continue;
        msg = positionText(o->LineNo, o->ColumnNo, o->AsText);
        result = -1;
    }
    return result;
}

// A caller that wants only the text lets the input's tokens go once they are compared. Only once
// every statement is gone: statements point at the tokens.
void TCustomQuorinParser::releaseTokensIfAsked() {
    if (!ReleaseTokensBeforeCheck) return;
    for (int i = 0; i < SqlStatements.Count(); ++i)
        if (SqlStatements.GetStatement(i) != nullptr) return;
    Records_.clear();
    SourceTokenList->Clear();
}

bool TCustomQuorinParser::outputReadsAsInput() {
    // The quick road knows the T-SQL corrections and split; an event may change what the
    // script's tokens became, which a reader without the event would not repeat.
    if (DbVendor != DbVMssql && DbVendor != DbVGeneric) return false;
    if (OnTokenlizerToken || OnTokenlizerTokenError || AfterTokenlizer || OnGetRawSqlStatement)
        return false;
    const TSourceTokenList* list = SourceTokenList.get();
    const int count = list->Count();
    if (LexedTokens_.size() != static_cast<std::size_t>(count) ||
        SplitTokens_.size() != static_cast<std::size_t>(count))
        return false;
    try {
        // The output is read as the full check reads it, by the lexer alone, into one token
        // used again and again.
        TQuorinParser reader(DbVendor);
        TCustomQuorinParser& r = reader;
        r.JoinsLines_ = false;
        r.SetIsProcessSqlplusCmd(IsProcessSqlplusCmd);
        r.Setcustomized_keywords(customized_keywords);
        r.Setcustomized_nonkeywords(customized_nonkeywords);
        // The reader reads the output's own lines, lent for the read.
        const LinesLent lent(FormattedSqlText, r.SqlText);
        r.ErrorCount_ = 0;
        if (r.readsql() != 0 || r.Lexer_ == nullptr) return false;
        TKxCustomLexer& lexer = *r.Lexer_;

        TSourceToken scratch;
        TSourceToken* out = &scratch;
        LineFacts inFacts;
        LineFacts outFacts;
        FirstLineLook inLook;
        FirstLineLook outLook;
        int64_t inPlace = 0;
        int64_t outPlace = 0;
        uint8_t outTokenFacts = 0;
        // The next output token that the check compares; false at the end of the output.
        const auto nextOutput = [&] {
            for (;;) {
                NewSourceToken(out, u"", ttUnknown, wtNotAWord, eNotAComment, -1, -1);
                out->DBVendor = DbVendor;
                out->TokenStatus = tsOriginal;
                out->CodeSource = csOriginal;
                const int code = lexer.yylexwrap(out);
                if (code <= 0) return false;
                out->TokenCode = code;
                const bool compared = !skippedByCheck(out);
                const uint8_t facts = outFacts.take(out->TokenType, code, out->LineNo, out->AsText);
                outLook.take(out->TokenType, code, compared ? outPlace : -2);
                if (compared) {
                    outTokenFacts = facts;
                    ++outPlace;
                    return true;
                }
            }
        };

        const bool removeComment = gFmtOpt->remove_comment;
        for (int i = 0; i < count; ++i) {
            const TSourceToken* t = list->GetItem(i);
            const LexedToken lexed = LexedTokens_[static_cast<std::size_t>(i)];
            if (lexed.code == 0xFFFF || lexed.type == 0xFF) return false;
            const auto lexedType = static_cast<TTokenType>(lexed.type);
            const bool compared = !skippedByCheck(t) && !(removeComment && isRemovableComment(t));
            const uint8_t facts = inFacts.take(lexedType, lexed.code, t->LineNo, t->AsText);
            inLook.take(lexedType, lexed.code, compared ? inPlace : -2);
            if (!compared) continue;
            ++inPlace;
            if (!nextOutput()) return false;
            // Compact mode writes a "--" comment as a slash-star one; the corrections and the
            // split pass over both alike, and the facts hold where the lines differ.
            const bool dashAsSlash =
                lexedType == ttDoublehyphenComment && out->TokenType == ttSlashStarComment;
            if (!dashAsSlash && (out->TokenCode != lexed.code || out->TokenType != lexedType))
                return false;
            if (outTokenFacts != facts) return false;
            // The same lexer tokens with the same lines around them: the corrections and the
            // split make of the output token what they made of the input's, its class among it.
            const TTokenType outType =
                dashAsSlash ? out->TokenType : SplitTokens_[static_cast<std::size_t>(i)].type;
            const bool laidOut = t->TokenType == ttSQString && (t->TokenFlags & 2) != 0;
            if (!sameTokenText(t->TokenType, laidOut, t->AsText, outType, out->AsText))
                return false;
        }
        if (nextOutput()) return false;
        return r.ErrorCount_ == 0 &&
               (!SplitLookedPastFirstLine_ || inLook.answer() == outLook.answer());
    } catch (const std::exception&) {
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Line numbers

void TCustomQuorinParser::p3_addlinenumber(TOutputFmt fmt) {
    const int count = FormattedSqlText.Count();
    if (OutputLangSet.contains(fmt) || count == 0) return;
    int width = 1;
    for (int limit = 9; count > limit && width < 7; limit = limit * 10 + 9) ++width;
    if (count > 9999999) width = 10;
    const WideString left = getspaces(gFmtOpt->linenumber_leftmargin, fmt);
    const WideString right = getspaces(gFmtOpt->linenumber_rightmargin, fmt);
    const int base = gFmtOpt->linenumber_0_based ? 0 : 1;
    const std::string pattern = "%0" + std::to_string(width) + "d";
    const TKxHighlighterAttributes& number = *gFmtOpt->HighlighterAttributes[sfkNumber];

    TWideStringList out;
    out.SetLineBreak(FormattedSqlText.LineBreak());
    if (isHtmlFormat(fmt)) {
        const WideString start = FromUtf8(number.GetHtmlStart(fmt));
        const WideString end = FromUtf8(number.GetHtmlEnd(fmt));
        const WideString tag = u"<br/>";
        for (int i = 0; i < count; ++i) {
            const WideString& line = FormattedSqlText[i];
            const WideString label = left + start + FromUtf8(printfText(pattern.c_str(), i + base)) + end + right;
            if (i == 0)
                out.Add(label + line);
            else if (line.compare(0, tag.size(), tag) == 0)
                out.Add(tag + label + line.substr(tag.size()));
            else
                out.Add(line);
        }
    } else if (OutputRTFSet.contains(fmt)) {
        const WideString marker = u"\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0";
        const WideString lineMark = u"\\line ";
        const std::string start = number.GetRTFStart(fmt);
        int value = base;
        for (int i = 0; i < count; ++i) {
            const WideString& line = FormattedSqlText[i];
            std::size_t keep = 0;
            if (line.find(marker) != WideString::npos)
                keep = 34;
            else if (line.compare(0, lineMark.size(), lineMark) == 0)
                keep = lineMark.size();
            if (keep == 0 || line.size() < keep) {
                out.Add(line);
                continue;
            }
            WideString label =
                left +
                FromUtf8(start + KxMakeRTFStr(printfText(pattern.c_str(), value++), false, true)) +
                right;
            // After the head's last control word a blank of the margin would end that word and
            // not be shown: one more blank ends it.
            if (keep == marker.size() && !label.empty() && label[0] != u'\\')
                label.insert(0, 1, u' ');
            out.Add(line.substr(0, keep) + label + line.substr(keep));
        }
    } else {
        for (int i = 0; i < count; ++i)
            out.Add(left + FromUtf8(printfText(pattern.c_str(), i + base)) + right +
                    FormattedSqlText[i]);
    }
    FormattedSqlText = out;
}

}  // namespace zant
