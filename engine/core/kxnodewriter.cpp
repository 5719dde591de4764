// The node-level writer: a node's laid-out tokens as SQL, HTML or RTF; and the writer members of
// TKx_Node, which keep one writer over p3_text and p3_linewidth.
#include "core/kxnodewriter.h"

#include <algorithm>
#include <string>

#include "core/kxbasetype_text.h"
#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/kxhighlighterattributes.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

namespace {

bool isBlankToken(TTokenType type) { return type == ttWhiteSpace || type == ttReturn; }

bool isCompact() { return gFmtOpt->CompactMode == cpmugly; }

/// Whether the text holds a CR or an LF; asked of every token written.
bool hasLineBreak(std::u16string_view text) {
    for (const char16_t c : text)
        if (c == u'\r' || c == u'\n') return true;
    return false;
}

bool isHtml(TOutputFmt format) {
    return OutputHtmlSet.contains(format) || OutputHtml2Set.contains(format);
}

/// What follows every line break of the format.
std::u16string_view lineBreakSuffix(TOutputFmt format) {
    if (isHtml(format)) return u"<br/>";
    if (OutputRTFSet.contains(format)) return u"\\line ";
    return u"";
}

/// The token's place in its list: PosInList when it is right, else a search; -1 without a list.
int indexInList(const TSourceToken* token) {
    const TSourceTokenList* list = token->Container;
    if (list == nullptr) return -1;
    const int pos = token->PosInList;
    if (pos >= 0 && pos < list->Count() && list->GetItem(pos) == token) return pos;
    return list->IndexOf(token);
}

bool isWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'@' || c == u'#' || c == u'$' || c >= 0x80;
}

bool isComparisonChar(char16_t c) {
    return std::u16string_view(u"<>=!|:").find(c) != std::u16string_view::npos;
}

/// A string literal holding SQL that the engine formatted (its continuation lines follow it).
bool isFormattedString(const TSourceToken* token) {
    return token->TokenType == ttSQString && (token->TokenFlags & 2) != 0;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

/// Oracle reads a few pairs of word characters as two tokens that the other dialects read as
/// one, and writing them apart would change the statement: "@" is never part of a name
/// (t@dblink is t, "@", dblink), and a number ends before a name (1f, 0xFF is 0 and xFF).
/// False for such a pair; true where the general rule decides. A number still takes a
/// following exponent (1 e5 written together is 1e5), the "f" of 1.5f and the "x" of 0x, 0x1.
bool oracleWouldJoinWords(std::u16string_view previous, std::u16string_view next) {
    const char16_t a = previous.back();
    const char16_t b = next.front();
    if (a == u'@' || b == u'@') return false;
    const char16_t first = previous.front();
    const bool isNumber = (first >= u'0' && first <= u'9') || (first == u'.' && previous.size() > 1);
    if (!isNumber || !(isAsciiLetter(b) || b == u'_')) return true;
    const bool hasDot = previous.find(u'.') != std::u16string_view::npos;
    const bool hexStart = previous == u"0";
    switch (b) {
        case u'e':
        case u'E':
            return true;
        case u'f':
        case u'F':
            return hasDot;
        case u'x':
        case u'X':
            // 0x takes digits only: 0 and xFF written together are read as they were.
            return hexStart && std::all_of(next.begin() + 1, next.end(),
                                           [](char16_t c) { return c >= u'0' && c <= u'9'; });
        default:
            return false;
    }
}

/// Whether `previous` is a whole number and `next` the size unit K, M or G after it, as in the
/// DB2 CLOB(1M): the DB2 lexer ends a number before a letter other than an exponent's.
bool db2LengthUnit(std::u16string_view previous, std::u16string_view next) {
    if (next.size() != 1 || std::u16string_view(u"KkMmGg").find(next.front()) == std::u16string_view::npos)
        return false;
    for (char16_t c : previous)
        if (c < u'0' || c > u'9') return false;
    return true;
}

/// Whether `next` written right after `previous` would be read as one token or start a comment:
/// «a» «b» as «ab», «-» «-» as «--», «/» «*» as «/*», «<» «>» as «<>», «'a'» «'b'» as «'a''b'»,
/// and a word before a quote as a prefixed literal: «N» «'x'» as the national string «N'x'»
/// (also X'', B'', Q'' and the like).
bool wouldJoin(std::u16string_view previous, std::u16string_view next, TDbVendor vendor) {
    if (previous.empty() || next.empty()) return false;
    const char16_t a = previous.back();
    const char16_t b = next.front();
    if (vendor == DbVOracle && !oracleWouldJoinWords(previous, next)) return false;
    if (vendor == DbVDB2 && db2LengthUnit(previous, next)) return false;
    // MDX begins no name with "@" ("@" is a token of its own), so "@" "VISIBLE" written together
    // is read as the same two tokens; a blank between them would make one name two for a reader
    // that takes "@VISIBLE" as one. A word before "@" still takes it in (a@ is one name).
    if (vendor == DbVMdx && a == u'@') return false;
    // Access ends a name before "#", and a "#" begins a token of its own (a date literal, or
    // #a): L#1/2/2003# is L and a date. Nothing joins a date literal's closing "#" either.
    if (vendor == DbVAccess &&
        (b == u'#' || (a == u'#' && previous.size() > 1 && previous.front() == u'#')))
        return false;
    if (isWordChar(a) && (isWordChar(b) || b == u'\'')) return true;
    if ((a == u'-' && b == u'-') || (a == u'/' && b == u'*')) return true;
    if ((a == u'\'' || a == u'"') && a == b) return true;
    // A DB2 or T-SQL label ("x:", a name and its colon) is read first: x:= scans again as "x:"
    // and "=". A blank there would make it "x:" "=" for this lexer but "x" ":" "=" for a reader
    // that takes ":=" as one operator; written together both read it as they read the input.
    if ((vendor == DbVDB2 || vendor == DbVMssql || vendor == DbVGeneric) && a == u':' &&
        b == u'=' && previous.size() > 1 && isWordChar(previous[previous.size() - 2]))
        return false;
    // MDX reads "!" as a token of its own: "!<" written together is still "!" and "<".
    if (vendor == DbVMdx && (a == u'!' || b == u'!')) return false;
    return isComparisonChar(a) && isComparisonChar(b);
}

/// Whether a statement end written right after `previous` would be read with it as one token:
/// the DB2 "@" is an operator character there, so "=" "@" reads as the operator "=@".
bool statementEndWouldJoin(std::u16string_view previous, std::u16string_view end,
                           TDbVendor vendor) {
    if (vendor != DbVDB2 || previous.empty() || end.empty() || end.front() != u'@') return false;
    return std::u16string_view(u"!#$%&*+-./:<=>?@^|~\\`").find(previous.back()) !=
           std::u16string_view::npos;
}

/// An Access token that begins with a "#" but is no date literal (#a, a lone "#", "#="): the
/// lexer read it so because no other "#" followed on its line.
bool opensNoDate(std::u16string_view text, TDbVendor vendor) {
    return vendor == DbVAccess && !text.empty() && text.front() == u'#' &&
           text.find_first_of(u"#\r\n", 1) == std::u16string_view::npos;
}

/// Whether the first line of a token's text holds a "#" (a date, a "#" of its own, or one
/// inside a literal, name or comment): after a "#" that opens no date, it would close one.
bool holdsHashOnFirstLine(std::u16string_view text) {
    const std::size_t end = text.find_first_of(u"\r\n");
    return text.substr(0, end).find(u'#') != std::u16string_view::npos;
}

/// Calls `onBreak` for every line break (CR LF, CR or LF) with its characters and `onText` for
/// the text between them.
template <typename OnText, typename OnBreak>
void splitLines(std::u16string_view text, OnText onText, OnBreak onBreak) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        onText(text.substr(start, i - start));
        const std::size_t length =
            text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        onBreak(text.substr(i, length));
        i += length - 1;
        start = i + 1;
    }
    onText(text.substr(start));
}

/// `&`, `"`, `<` and `>` as entities; `lessThan` is the spelling of `<`. Control characters
/// that HTML does not allow are shown by their pictures.
WideString escapeHtml(std::u16string_view text, std::u16string_view lessThan = u"&lt;") {
    WideString out;
    out.reserve(text.size());
    for (char16_t c : text) {
        c = ControlPicture(c);
        switch (c) {
            case u'&':
                out += u"&#38;";
                break;
            case u'"':
                out += u"&quot;";
                break;
            case u'<':
                out += lessThan;
                break;
            case u'>':
                out += u"&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

WideString replaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    WideString out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::u16string_view::npos;
         at = text.find(from, start)) {
        out += text.substr(start, at - start);
        out += to;
        start = at + from.size();
    }
    out += text.substr(start);
    return out;
}

/// Blanks as "&nbsp;", tabs as the input-tab HTML text (inside a token's text, `tokenTabs`, as
/// the tab itself: the token is shown as it stands); with `breaks`, "<br/>" after every line
/// break.
WideString htmlSpacing(std::u16string_view text, bool breaks, bool tokenTabs = false) {
    const WideString tab = tokenTabs ? WideString(u"&#9;") : gFmtOpt->GetInputTabHtmlStr();
    WideString out;
    splitLines(
        text,
        [&](std::u16string_view line) {
            for (char16_t c : line) {
                if (c == u' ')
                    out += u"&nbsp;";
                else if (c == u'\t')
                    out += tab;
                else
                    out += c;
            }
        },
        [&](std::u16string_view lineBreak) {
            out += lineBreak;
            if (breaks) out += u"<br/>";
        });
    return out;
}

/// 8-bit RTF text of `text`: "\", "{", "}" escaped, characters outside ASCII as escapes.
WideString escapeRtf(std::u16string_view text) {
    return FromUtf8(KxMakeRTFStr(ToUtf8(text), false, true));
}

/// RTF text of blanks and line text: tabs as the input-tab RTF text.
WideString spacingAsRtf(std::u16string_view text) {
    return escapeRtf(replaceAll(text, u"\t", gFmtOpt->GetInputTabRTFStr()));
}

/// RTF text of a token's text, tabs as "\tab ": the token is shown as it stands.
WideString tokenAsRtf(std::u16string_view text) {
    WideString out;
    std::size_t start = 0;
    for (std::size_t at = text.find(u'\t'); at != std::u16string_view::npos;
         at = text.find(u'\t', start)) {
        out += escapeRtf(text.substr(start, at - start));
        out += u"\\tab ";
        start = at + 1;
    }
    return out + escapeRtf(text.substr(start));
}

/// The run header of a token without a highlighting element: the highlighting font at its size,
/// the default colour, no style.
std::string plainRtfHeader() {
    return "\\plain\\f0\\fs" +
           std::to_string(2 * gFmtOpt->HighlighterAttributes[sfkComment_dh]->Size) + " ";
}

/// A line comment: it runs to the end of its line. A ";" that the splitter turned into a
/// comment (a second ";" in a row, a ";" before the first statement) is one only for the
/// splitter and the grammars: it is written as the ";" it is.
bool isLineComment(const TSourceToken* token) {
    return token->TokenType == ttDoublehyphenComment && token->AsText != u";";
}

/// A "--" comment that a tool reads as a line of its own: the DB2 command processor's
/// "--#SET TERMINATOR @" and the script-options comment (code 278) of a DB2 script.
bool isToolLine(const TSourceToken* token) {
    return token->DBVendor == DbVDB2 &&
           (token->TokenCode == 278 || token->AsText.rfind(u"--#", 0) == 0);
}

/// Whether a "--" comment is written as a slash-star comment in compact mode: not when its text
/// holds "*/", which would end the slash-star comment early and turn the rest into code, nor
/// "/*", which nests where comments nest and leaves it open to the end of the script, nor when a
/// tool reads it.
bool becomesBlockComment(const TSourceToken* token) {
    return isCompact() && isLineComment(token) && token->AsText.find(u"*/") == WideString::npos &&
           token->AsText.find(u"/*") == WideString::npos && !isToolLine(token);
}

/// An Oracle "-" that ended its line in the script: the script runner reads the next line on as
/// part of this one, so the line ends after it in every layout:
///   VALUES (1726-          not   VALUES (1726 -, 'US')
///   , 'US')
bool goesOnNextLine(const TSourceToken* token, TDbVendor vendor) {
    if (vendor != DbVOracle || token->AsText != u"-") return false;
    const TSourceTokenList* list = token->Container;
    const int pos = indexInList(token);
    if (pos < 0) return false;
    for (int i = pos + 1; i < list->Count(); ++i) {
        const TSourceToken* next = list->GetItem(i);
        if (next->TokenType != ttWhiteSpace) return next->TokenType == ttReturn;
    }
    return false;
}

/// The highlighting element of a name token (identifier, quoted or bracketed name).
TKxHighlightingElement nameElement(const TSourceToken* token, TDbVendor vendor) {
    switch (token->DBObjType) {
        case ttObjDataType:
            return sfkDatatype;
        case ttObjFunction:
            return IsVendorBuiltInFunction(token->AsText, vendor) ? sfkBuiltInFunction
                                                                  : sfkFunction;
        case ttObjOracleExceptionName:
            return sfkOracleexception;
        default:
            return IsMSSQLBuiltInSP(token->AsText) ? sfkMssqlst1 : sfkIdentifer;
    }
}

/// The highlighting element of a token, or none (-1).
int elementOf(const TSourceToken* token, TDbVendor vendor, bool rtf) {
    const TTokenType type = token->TokenType;
    switch (type) {
        case ttSlashStarComment:
            return rtf ? sfkComment_ss : sfkComment_dh;
        case ttDoublehyphenComment:
            return sfkComment_dh;
        case ttNumber:
            return sfkNumber;
        case ttSQString:
            return sfkSQString;
        case ttDQString:
        case ttDBString:
        case ttBRString:
        case ttIdentifier:
            return nameElement(token, vendor);
        case ttKeyWord:
            if (token->DBObjType == ttObjDataType || token->DBObjType == ttObjFunction)
                return nameElement(token, vendor);
            return vendor == DbVMssql && IsMSSQLSystemVar(token->AsText) ? sfkMssqlsystemvar
                                                                         : sfkStandardkeyword;
        case ttBindVar:
            return sfkbindvar;
        case ttSqlVar:
            return sfksqlvar;
        case ttOpenBracket:
            return sfkopenbracket;
        case ttCloseBracket:
            return sfkclosebracket;
        case ttsqlpluscmd:
            return sfkOraclesqlplus;
        case ttUserCustomized:
            return sfkUserCustomized;
        case ttGreaterThan:
        case ttLessThan:
        case ttMultiCharOperator:
        case ttQuestionSign:
        case ttEquals:
        case ttSingleCharOperator:
        case ttDolorSign:
        case ttBitWise:
        case ttSTMT_DELIMITER:
            return sfkSymbol;
        case ttLabelBegin:
        case ttLabelEnd:
        case ttRefArrow:
        case ttConcatenationOP:
            return rtf ? sfkSymbol : -1;
        default:
            break;
    }
    if ((type >= ttSemicolon && type <= ttDot) || (type >= ttPlus && type <= ttDiv) ||
        (type >= ttOpenSquareBracket && type <= ttHat))
        return sfkSymbol;
    return -1;
}

const TKxHighlighterAttributes& attributeOf(int element) {
    return *gFmtOpt->HighlighterAttributes[static_cast<std::size_t>(element)];
}

}  // namespace

bool tokensWouldJoin(std::u16string_view previous, std::u16string_view next, TDbVendor vendor) {
    return wouldJoin(previous, next, vendor);
}

// ---------------------------------------------------------------------------------------------
// Breakable positions of compact mode.

TKxNodeWriter::BreakContext TKxNodeWriter::BreakContext::before(const TSourceToken* token) {
    BreakContext context;
    const int pos = indexInList(token);
    if (pos <= 0) return context;
    context.isFirst = false;
    const TSourceTokenList& list = *token->Container;
    for (int i = pos - 1; i >= 0; --i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->IsSolidToken()) {
            context.prevSolid = t->TokenType;
            context.hasPrevSolid = true;
            break;
        }
    }
    return context;
}

bool TKxNodeWriter::BreakContext::breakable(const TSourceToken* token) const {
    if (!token->IsSolidToken() || isFirst) return true;
    if (hasPrevSolid && prevSolid == ttMinus) return false;  // «- 5» stays together
    // «a.b» stays together after its dot, whatever blanks the source had: a wrap decided by the
    // source's spacing falls elsewhere on a second run.
    return !(hasPrevSolid && prevSolid == ttDot);
}

void TKxNodeWriter::BreakContext::pass(const TSourceToken* token, int32_t) {
    isFirst = false;
    if (token->IsSolidToken()) {
        prevSolid = token->TokenType;
        hasPrevSolid = true;
    }
}

bool TKxNodeWriter::p3_isbreakable(TSourceToken* token) {
    return token != nullptr && BreakContext::before(token).breakable(token);
}

bool TKxNodeWriter::isBreakable(TSourceToken* token) const {
    return walkContext_ != nullptr ? walkContext_->breakable(token) : p3_isbreakable(token);
}

// ---------------------------------------------------------------------------------------------
// The writer.

TKxNodeWriter::TKxNodeWriter(WideString& text, int32_t& lineWidth, TDbVendor vendor,
                             TokenOffset tokenOffset)
    : text_(text), lineWidth_(lineWidth), vendor_(vendor), tokenOffset_(std::move(tokenOffset)) {}

void TKxNodeWriter::p3_outputsql(TSourceToken* start, TSourceToken* end, TOutputFmt format) {
    if (start == nullptr || end == nullptr) return;
    lineWidth_ = 0;
    column_ = 0;
    text_.clear();
    lastTokenText_.clear();
    separatedSinceToken_ = lineBrokenSinceToken_ = true;
    lineCommentOpen_ = lineGoesOn_ = blockCommentLast_ = false;

    const TSourceTokenList* list = start->Container;
    const int first = indexInList(start);
    const int last = list != nullptr && end->Container == list ? indexInList(end) : -1;
    if (list == nullptr || first < 0) {
        // A token outside any list is a range of its own.
        if (start == end) p3_writetoken(start, format);
        return;
    }
    BreakContext context = BreakContext::before(start);
    struct Walk {
        const BreakContext*& slot;
        ~Walk() { slot = nullptr; }
    } walk{walkContext_};
    walkContext_ = &context;

    const TSourceToken* previous = nullptr;
    for (int i = first; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 0 && !isBlankToken(t->TokenType)) break;
        if (isBlankToken(t->TokenType)) {
            context.pass(t, i);
            continue;
        }
        const bool previousBrokeLine = previous != nullptr && previous->pp_linebreakafter() > 0;
        if (t->pp_linebreakbefore() > 0 && !previousBrokeLine)
            p3_writelinebreak(t->pp_linebreakbefore(), format);
        if (t->pp_spacebefore() > 0)
            p3_writespace(t->pp_spacebefore(), format,
                          t->pp_linebreakbefore() > 0 || previousBrokeLine);
        p3_writetoken(t, format);
        if (t->pp_spaceafter() > 0) p3_writespace(t->pp_spaceafter(), format, false);
        if (t->pp_linebreakafter() > 0) p3_writelinebreak(t->pp_linebreakafter(), format);
        context.pass(t, i);
        previous = t;
    }
}

void TKxNodeWriter::p3_writelinebreak(int32_t n, TOutputFmt format) {
    if (n <= 0) return;
    // Compact mode turns a line break inside a line into one blank.
    column_ = isCompact() && !OutputKeepLayout.contains(format) && lineWidth_ != 0 ? column_ + 1 : 0;
    if (!isCompact() || OutputKeepLayout.contains(format)) {
        // As p3_writestring writes them, without the piece made first.
        for (int32_t i = 0; i < n; ++i) {
            text_ += return_code;
            text_ += lineBreakSuffix(format);
        }
        separatedSinceToken_ = lineBrokenSinceToken_ = true;
        return;
    }
    const WideString one = WideString(return_code) + WideString(lineBreakSuffix(format));
    WideString piece;
    for (int32_t i = 0; i < n; ++i) piece += one;
    p3_writestring(piece, n, true, format, true);
}

void TKxNodeWriter::p3_writespace(int32_t n, TOutputFmt format, bool atLineStart) {
    if (n <= 0) return;
    // No blank after a "--" comment or a "-" that goes on on the next line: it would trail a
    // line that ends there; the next token starts the next line.
    if ((lineCommentOpen_ || lineGoesOn_) && !lineBrokenSinceToken_) return;
    const TKxFmtOpt& options = *gFmtOpt;
    column_ += isCompact() ? 1 : n;
    if (isCompact()) {
        // A blank never starts a line: the token after it wraps instead.
        p3_writestring(u" ", 1, false, format, false);
    } else if (atLineStart && options.UseTab && options.TabSize > 0 &&
               (format == ofSql || OutputLangSet.contains(format))) {
        const int32_t tabs = n / options.TabSize;
        if (tabs > 0)
            p3_writestring(WideString(static_cast<std::size_t>(tabs), u'\t'), n, false, format,
                           true);
        p3_writespace(n % options.TabSize, format, false);
    } else if (!isHtml(format) && format != ofrtf) {
        // The blanks getspaces makes for these formats, appended as p3_writestring does outside
        // compact mode, without a string made for them.
        text_.append(static_cast<std::size_t>(n), u' ');
    } else {
        p3_writestring(getspaces(n, format), n, false, format, true);
    }
    separatedSinceToken_ = true;
}

void TKxNodeWriter::p3_writestring(const WideString& piece, int32_t length, bool lineBreak,
                                   TOutputFmt format, bool breakable) {
    if (!isCompact() || OutputKeepLayout.contains(format)) {
        append(piece);
        if (lineBreak) separatedSinceToken_ = lineBrokenSinceToken_ = true;
        return;
    }
    if (lineBreak) {
        // Inside a line, a line break of the layout becomes one blank; at a line start it stays.
        if (lineWidth_ != 0) {
            p3_writespace(1, format, false);
            return;
        }
        append(piece);
        separatedSinceToken_ = lineBrokenSinceToken_ = true;
        return;
    }
    // A blank after a blank is not written, and so takes no column: counted, it would move the
    // wraps of a text that reads the same.
    if (piece == u" " && !text_.empty() && text_.back() == u' ') return;
    // At the start of a line a wrap would only add an empty line.
    if (breakable && !backslashLast_ && lineWidth_ > 0 && lineWidth_ + length > gFmtOpt->LineWidth) {
        // The blank before the wrap would trail the line; read again it is the blank that
        // decides the wrap, so the text settles only without it.
        if (format == ofSql && !text_.empty() && text_.back() == u' ') text_.pop_back();
        lineWidth_ = 0;
        p3_writelinebreak(1, format);
        lineWidth_ = length;
    } else {
        lineWidth_ += length;
    }
    append(piece);
}

void TKxNodeWriter::writeIndentation(const WideString& whitespace, TOutputFmt format) {
    if (whitespace.empty()) return;
    WideString piece;
    if (isHtml(format))
        piece = htmlSpacing(whitespace, false);
    else if (OutputRTFSet.contains(format))
        piece = FromUtf8(plainRtfHeader()) + spacingAsRtf(whitespace);
    else
        piece = whitespace;
    if (isCompact() && !OutputKeepLayout.contains(format))
        lineWidth_ += static_cast<int32_t>(whitespace.size());
    append(piece);
    column_ += static_cast<int32_t>(whitespace.size());
    separatedSinceToken_ = true;
}

void TKxNodeWriter::writeHardLineBreak(TOutputFmt format) {
    append(WideString(return_code) + WideString(lineBreakSuffix(format)));
    lineWidth_ = 0;
    column_ = 0;
    separatedSinceToken_ = lineBrokenSinceToken_ = true;
}

void TKxNodeWriter::append(const WideString& piece) { text_ += piece; }

WideString TKxNodeWriter::reindented(TSourceToken* token) const {
    if (!tokenOffset_) return token->AsText;
    if (token->TokenType != ttSlashStarComment || token->ColumnNo <= 0)
        return AdjustPos(token->AsText, tokenOffset_(token));
    // A comment's later lines keep their place relative to its first line as the source had
    // them: they move by as much as the comment moved, so a second run does not move them again.
    const WideString& original = token->GetOriginalText();
    const WideString& source = original.empty() ? token->AsText : original;
    return ShiftPos(source, column_ - (token->ColumnNo - 1));
}

void TKxNodeWriter::p3_writetoken(TSourceToken* token, TOutputFmt format) {
    if (token == nullptr) return;
    if (text_.empty()) {
        // A new text (a statement starts its own by emptying p3_text): nothing came before.
        lastTokenText_.clear();
        lineCommentOpen_ = lineGoesOn_ = blockCommentLast_ = hashOpen_ = backslashLast_ = false;
        separatedSinceToken_ = lineBrokenSinceToken_ = true;
        column_ = 0;
    }
    const bool isBlank = isBlankToken(token->TokenType);
    // Compact mode writes no blank between a comment and the ";" after it: the layout keeps no
    // blank before a ";", so one written here (a line break of the source after the comment)
    // would be gone on a second run.
    //   PRINT @msg /* step 2 */ ;WITH ...   ->   PRINT @msg /* step 2 */;WITH ...
    if (token->TokenType == ttSemicolon && blockCommentLast_ && isCompact() &&
        !OutputKeepLayout.contains(format) && separatedSinceToken_ && !lineBrokenSinceToken_ &&
        !text_.empty() && text_.back() == u' ') {
        text_.pop_back();
        if (lineWidth_ > 0) --lineWidth_;
        if (column_ > 0) --column_;
        separatedSinceToken_ = false;
    }
    if (!isBlank) {
        if (lineBrokenSinceToken_) hashOpen_ = false;
        // Tokens stay tokens: nothing follows a "--" comment on its line, no "#" follows an
        // Access "#" that opens no date (the two would read as one date literal), and two tokens
        // that would read as one are kept apart by a blank.
        if ((lineCommentOpen_ || lineGoesOn_) && !lineBrokenSinceToken_) writeHardLineBreak(format);
        else if (hashOpen_ && !lineBrokenSinceToken_ && holdsHashOnFirstLine(token->AsText)) {
            // The blank before it would trail the line.
            if (format == ofSql)
                while (!text_.empty() && text_.back() == u' ') text_.pop_back();
            writeHardLineBreak(format);
        }
        // A statement delimiter set by the script (END$$) is cut off by the lexer; the DB2 "@"
        // only after a word.
        else if (!separatedSinceToken_ && !tokensAsInSource &&
                 token->TokenType != ttSTMT_DELIMITER &&
                 (token->TokenType == ttSemicolon
                      ? statementEndWouldJoin(lastTokenText_, token->AsText, vendor_)
                      : wouldJoin(lastTokenText_, token->AsText, vendor_)))
            p3_writespace(1, format, false);
    }

    // A token of a no-format zone keeps its letter case too.
    if (!OutputNotModifyCase.contains(format) && !token->NoFormat) casemodify(token);
    const bool multiLine = token->GetAsTextIsMultiLine() > 0;
    // A comment over several lines follows the token's column; the token keeps its own text.
    const bool isLongComment = multiLine && token->TokenType == ttSlashStarComment;
    // The token's own text unless it is written otherwise: most tokens are written as they
    // are, and a copy of each would cost an allocation per long word.
    WideString made;
    const WideString* writtenText = &token->AsText;
    if (isHtml(format)) {
        if (isLongComment) writtenText = &(made = reindented(token));
        writeHtml(token, *writtenText, format);
    } else if (OutputRTFSet.contains(format)) {
        if (isLongComment) writtenText = &(made = reindented(token));
        writeRtf(token, *writtenText, format);
    } else if (isCompact()) {
        // A line written as it stood (a SQL*Plus command) keeps its "--" comment and is never
        // wrapped.
        const bool asBlock = !tokensAsInSource && becomesBlockComment(token);
        if (asBlock) writtenText = &(made = u"/* " + token->AsText + u" */");
        p3_writestring(*writtenText, GetPPLength(*writtenText), false, format,
                       !tokensAsInSource && (asBlock || isBreakable(token)));
    } else {
        const bool reindent = isLongComment || (multiLine && isFormattedString(token));
        if (reindent) writtenText = &(made = reindented(token));
        p3_writestring(*writtenText, 0, false, format, false);
    }
    const WideString& written = *writtenText;
    const bool writtenBreaks = hasLineBreak(written);
    if (writtenBreaks)
        column_ = lenoflastline(written);
    else
        column_ += static_cast<int32_t>(written.size());

    if (isBlank) {
        separatedSinceToken_ = true;
        if (hasLineBreak(token->AsText)) lineBrokenSinceToken_ = true;
        return;
    }
    // A statement end joins nothing on either side, whatever its text (the "@" of DB2).
    // Assigned, not built: the text keeps its room from token to token.
    if (token->TokenType == ttSemicolon)
        lastTokenText_ = u";";
    else
        lastTokenText_ = token->AsText;
    separatedSinceToken_ = lineBrokenSinceToken_ = false;
    // Compact mode writes a "--" comment as a slash-star comment, except in RTF.
    lineCommentOpen_ = isLineComment(token) && !(!tokensAsInSource && becomesBlockComment(token) &&
                                                 !OutputRTFSet.contains(format));
    lineGoesOn_ = goesOnNextLine(token, vendor_);
    blockCommentLast_ = token->IsComment() && !lineCommentOpen_;
    // A wrap right after a DB2 "\" would make it a line continuation: the next line would be
    // joined to it.   END\ WHILE
    backslashLast_ = vendor_ == DbVDB2 && token->AsText.starts_with(u'\\');
    if (writtenBreaks) hashOpen_ = false;
    if (opensNoDate(token->AsText, vendor_)) hashOpen_ = true;
}

void TKxNodeWriter::p3_writetokeninhtml(TSourceToken* token, TOutputFmt format) {
    if (token != nullptr) writeHtml(token, token->AsText, format);
}

void TKxNodeWriter::writeHtml(TSourceToken* token, WideString text, TOutputFmt format) {
    const TTokenType type = token->TokenType;
    if (isFormattedString(token) && token->GetAsTextIsMultiLine() > 0) text = reindented(token);

    WideString body;
    switch (type) {
        case ttReturn:
            body = htmlSpacing(escapeHtml(text), true);
            break;
        case ttSlashStarComment:
        case ttSQString:
            body = htmlSpacing(escapeHtml(text, type == ttSQString ? u"&#60;" : u"&lt;"), true,
                               true);
            break;
        case ttWhiteSpace:
            body = htmlSpacing(escapeHtml(text), false);
            break;
        case ttDQString:
        case ttDBString:
        case ttBRString:
            // A quoted or bracketed name may run over a line end ([tbl3 / GO]): it shows as one.
            body = htmlSpacing(escapeHtml(text), true, true);
            break;
        case ttDoublehyphenComment:
            body = replaceAll(htmlSpacing(escapeHtml(text), false, true), u"--", u"&#45;&#45;");
            if (!tokensAsInSource && becomesBlockComment(token)) body = u"/* " + body + u" */";
            break;
        default:
            // A token that holds its line end (the DB2 "\" that continues a line) shows it.
            body = text.find_first_of(u"\r\n") != WideString::npos
                       ? htmlSpacing(escapeHtml(text), true, true)
                       : escapeHtml(text);
            break;
    }
    const int element =
        type == ttReturn || type == ttWhiteSpace ? -1 : elementOf(token, vendor_, false);
    const bool breakable = !tokensAsInSource && isBreakable(token);
    if (element >= 0) {
        const TKxHighlighterAttributes& attribute = attributeOf(element);
        body = FromUtf8(attribute.GetHtmlStart(format)) + body +
               FromUtf8(attribute.GetHtmlEnd(format));
    }
    if (isCompact())
        p3_writestring(body, GetPPLength(token->AsText), type == ttReturn, format, breakable);
    else
        p3_writestring(body, 0, type == ttReturn, format, false);
}

void TKxNodeWriter::writeRtfPiece(const std::string& header, const WideString& piece,
                                  TSourceToken* token, TOutputFmt format, bool continuation) {
    const WideString text = FromUtf8(header) + piece;
    if (isCompact())
        p3_writestring(text, GetPPLength(token->AsText), false, format,
                       !continuation && !tokensAsInSource && isBreakable(token));
    else
        p3_writestring(text, 0, false, format, true);
}

void TKxNodeWriter::p3_writetokeninrtf(TSourceToken* token, TOutputFmt format) {
    if (token != nullptr) writeRtf(token, token->AsText, format);
}

void TKxNodeWriter::writeRtf(TSourceToken* token, const WideString& tokenText, TOutputFmt format) {
    const TTokenType type = token->TokenType;
    if (type == ttReturn) {
        WideString piece;
        splitLines(
            tokenText, [&](std::u16string_view line) { piece += spacingAsRtf(line); },
            [&](std::u16string_view lineBreak) {
                piece += lineBreak;
                piece += u"\\line ";
            });
        p3_writestring(piece, isCompact() ? GetPPLength(token->AsText) : 0, true, format, true);
        return;
    }
    if (type == ttWhiteSpace) {
        const WideString& text = tokenText.empty() ? token->GetOriginalText() : tokenText;
        writeRtfPiece(plainRtfHeader(), spacingAsRtf(text), token, format);
        return;
    }

    const int element = elementOf(token, vendor_, true);
    // A token of no highlighting element still gets a run header, so it does not take on the
    // colour of the token before it.
    const std::string header =
        element >= 0 ? attributeOf(element).GetRTFStart(format) : plainRtfHeader();
    const bool multiLine = token->GetAsTextIsMultiLine() > 0;
    // A line end inside a token (a comment, a literal, a quoted or bracketed name, the DB2 "\"
    // that continues a line) is a line end of the document too: RTF readers pass over the CR LF
    // of the text itself.
    if (type == ttSlashStarComment || multiLine ||
        tokenText.find_first_of(u"\r\n") != WideString::npos) {
        const WideString text =
            multiLine && isFormattedString(token) ? reindented(token) : tokenText;
        // A line break inside the token is part of its text: compact mode neither turns it into
        // a blank nor wraps inside the token.
        bool firstLine = true;
        splitLines(
            text,
            [&](std::u16string_view line) {
                if (!firstLine) writeHardLineBreak(format);
                writeRtfPiece(header, tokenAsRtf(line), token, format, !firstLine);
                firstLine = false;
            },
            [](std::u16string_view) {});
        return;
    }
    writeRtfPiece(header, tokenAsRtf(tokenText), token, format);
}

// ---------------------------------------------------------------------------------------------
// The writer members of TKx_Node.

TKxNodeWriter& TKx_Node::p3_getwriter() {
    Side& s = side();
    if (!s.p3_writer)
        s.p3_writer = std::make_unique<TKxNodeWriter>(
            s.p3_text, s.p3_linewidth, DBVendor,
            [this](TSourceToken* token) { return p3_TokenOffset(token, true); });
    return *s.p3_writer;
}

void TKx_Node::p3_resetwriter() {
    if (Side* block = rare()) block->p3_writer.reset();
}

void TKx_Node::p3_outputsql(TOutputFmt format, bool, bool, int32_t) {
    TSourceToken* start = GetStartToken();
    TSourceToken* end = GetEndToken();
    if (start == nullptr || end == nullptr) return;
    p3_resetwriter();  // a new text: nothing is remembered from the last one
    p3_getwriter().p3_outputsql(start, end, format);
}

void TKx_Node::p3_writelinebreak(int32_t n, TOutputFmt format) {
    p3_getwriter().p3_writelinebreak(n, format);
}

void TKx_Node::p3_writespace(int32_t n, TOutputFmt format, bool atLineStart) {
    p3_getwriter().p3_writespace(n, format, atLineStart);
}

void TKx_Node::p3_writestring(const WideString& text, int32_t length, bool lineBreak,
                              TOutputFmt format, bool breakable) {
    p3_getwriter().p3_writestring(text, length, lineBreak, format, breakable);
}

void TKx_Node::p3_writetoken(TSourceToken* token, TOutputFmt format) {
    p3_getwriter().p3_writetoken(token, format);
}

void TKx_Node::p3_writetokeninhtml(TSourceToken* token, TOutputFmt format) {
    p3_getwriter().p3_writetokeninhtml(token, format);
}

void TKx_Node::p3_writetokeninrtf(TSourceToken* token, TOutputFmt format) {
    p3_getwriter().p3_writetokeninrtf(token, format);
}

bool TKx_Node::p3_isbreakable(TSourceToken* token) { return TKxNodeWriter::p3_isbreakable(token); }

}  // namespace zant
