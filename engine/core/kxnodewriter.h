// TKxNodeWriter: writes the laid-out tokens of a syntax-tree node as text, as plain SQL, as HTML
// with highlighting or as RTF, into the node's output buffer. The layout engine has already put
// the line breaks and blanks into the tokens' pp_ attributes; this writer only applies them, the
// letter-case rule and the highlighting attributes of gFmtOpt. It never changes a token's text
// (the letter-case rule apart) and never loses one: every token type is written in every format.
#pragma once

#include <cstdint>
#include <functional>

#include "core/kxbasetype.h"
#include "platform/widestring.h"

namespace zant {

class TSourceToken;

/// TKxNodeWriter – the node-level writer. A node makes one over its `p3_text` and
/// `p3_linewidth` for a write: `p3_outputsql` walks the node's token range; a statement writes
/// its tokens one by one with `p3_writelinebreak`, `p3_writespace` and `p3_writetoken`.
class TKxNodeWriter {
public:
    /// The column of a token relative to its node's start (the layout engine's
    /// p3_TokenOffset(token, true)); the indentation given to the lines of a multi-line comment
    /// or formatted string.
    using TokenOffset = std::function<int32_t(TSourceToken*)>;

    /// Writes into `text` and `lineWidth` (the length of the current output line, kept only in
    /// compact mode). `vendor` is the dialect of the node (built-in functions and system
    /// variables of the HTML and RTF highlighting). Without `tokenOffset` multi-line comments
    /// and formatted strings keep their own indentation.
    TKxNodeWriter(WideString& text, int32_t& lineWidth, TDbVendor vendor,
                  TokenOffset tokenOffset = {});

    /// Empties the output and writes the tokens of `start`'s list from `start` to `end`:
    /// blanks and line-break tokens are replaced by the layout attributes of the tokens around
    /// them; a token with TokenCode 0 ends the walk. Nothing happens when either is missing.
    void p3_outputsql(TSourceToken* start, TSourceToken* end, TOutputFmt format);

    /// n line breaks (CR LF each, followed by "<br/>" in HTML and "\line " in RTF), as one
    /// line-break piece that compact mode may turn into a blank.
    void p3_writelinebreak(int32_t n, TOutputFmt format);
    /// n blanks: one blank in compact mode (cpmugly); at a line start with UseTab, for SQL and
    /// the host-language formats, n div TabSize tabs and the rest as blanks; otherwise
    /// getspaces (n, format).
    void p3_writespace(int32_t n, TOutputFmt format, bool atLineStart);
    /// Appends a piece. Outside compact mode (and always for the keep-layout formats) the text
    /// goes as it is. In compact mode a line break inside a line becomes one blank, a breakable
    /// piece that would pass LineWidth starts a new line first, and a single blank is not
    /// written after another. `length` is the piece's width on its line.
    void p3_writestring(const WideString& piece, int32_t length, bool lineBreak, TOutputFmt format,
                        bool breakable);
    /// Writes one token: the letter-case rule (except for the formats that keep the case), then
    /// the token in the format. A token never joins the one before it: a "--" comment is always
    /// followed by a line break, and two tokens that would read as one get a blank between them.
    /// While the output is empty, no token counts as written before.
    void p3_writetoken(TSourceToken* token, TOutputFmt format);
    /// The token's text escaped for HTML and wrapped in the opening and closing texts of its
    /// highlighting attribute.
    void p3_writetokeninhtml(TSourceToken* token, TOutputFmt format);
    /// The token's text escaped for RTF, after the run header of its highlighting attribute.
    void p3_writetokeninrtf(TSourceToken* token, TOutputFmt format);

    /// Whether the last token written was a "--" comment (or an Oracle "-" that ended its line
    /// in the script) with nothing after it yet, not even a line break: whatever comes next must
    /// start a new line.
    bool endsInLineComment() const {
        return (lineCommentOpen_ || lineGoesOn_) && !lineBrokenSinceToken_;
    }
    /// Whether the current output line holds an Access "#" that opens no date (#a, a lone "#"):
    /// a "#" written later on this line would close it as a date literal.
    bool endsInOpenHash() const { return hashOpen_ && !lineBrokenSinceToken_; }
    /// n line breaks that compact mode keeps as line breaks (a line that must stay a line).
    void p3_writehardlinebreak(int32_t n, TOutputFmt format) {
        for (int32_t i = 0; i < n; ++i) writeHardLineBreak(format);
    }
    /// Blanks and tabs that begin a line, written as they stand in every mode (compact mode
    /// and UseTab neither shorten nor convert them): the indentation of a line that goes on a
    /// SQL*Plus command.
    void writeIndentation(const WideString& whitespace, TOutputFmt format);

    /// Set by a caller that writes tokens next to each other exactly as they stood in the
    /// source (a SQL*Plus command line): no blank is added between two of them, as they read
    /// back as they were read; compact mode neither wraps them nor writes a "--" comment as a
    /// slash-star one. A "--" comment still ends its line. False at construction.
    bool tokensAsInSource = false;

    /// Whether compact mode may start a new line before the token: true for line breaks, blanks,
    /// comments and the first token of its list; false after a "-" (comments not counted) and
    /// when a "." stands between the token and the nearest blank or line break before it.
    static bool p3_isbreakable(TSourceToken* token);

private:
    /// What the writer remembers about the tokens before the next one, for p3_isbreakable.
    struct BreakContext {
        TTokenType prevSolid = ttUnknown;
        bool hasPrevSolid = false;
        bool isFirst = true;  ///< no token before it in its list

        static BreakContext before(const TSourceToken* token);
        bool breakable(const TSourceToken* token) const;
        /// Moves past the token at index `pos` of the list.
        void pass(const TSourceToken* token, int32_t pos);
    };

    /// The token in HTML or RTF with `text` standing for its text.
    void writeHtml(TSourceToken* token, WideString text, TOutputFmt format);
    void writeRtf(TSourceToken* token, const WideString& tokenText, TOutputFmt format);
    /// One line of a token's RTF run; a continuation line (after a line break inside the
    /// token) is never a place where compact mode wraps.
    void writeRtfPiece(const std::string& header, const WideString& piece, TSourceToken* token,
                       TOutputFmt format, bool continuation = false);
    /// The token's text re-indented to its offset (multi-line comments, formatted strings).
    WideString reindented(TSourceToken* token) const;
    bool isBreakable(TSourceToken* token) const;
    /// A line break that compact mode does not turn into a blank.
    void writeHardLineBreak(TOutputFmt format);
    void append(const WideString& piece);

    WideString& text_;
    int32_t& lineWidth_;
    TDbVendor vendor_;
    TokenOffset tokenOffset_;

    // Set while p3_outputsql walks its range (compact mode only needs it).
    const BreakContext* walkContext_ = nullptr;

    // What follows the last written token, so the next one cannot join it.
    WideString lastTokenText_;
    bool separatedSinceToken_ = true;   ///< a blank or line break was written since
    bool lineBrokenSinceToken_ = true;  ///< a line break was written since
    bool lineCommentOpen_ = false;      ///< the last token was a "--" comment still open
    bool lineGoesOn_ = false;           ///< the last token was an Oracle line-ending "-"
    bool blockCommentLast_ = false;     ///< the last token was written as a slash-star comment
    bool backslashLast_ = false;        ///< the last token was a DB2 "\\" (no wrap after it)
    bool hashOpen_ = false;             ///< an Access "#" that opens no date was written
    /// The column the output has reached in plain text (markup not counted): what a token
    /// written now starts at.
    int32_t column_ = 0;
};

/// Whether `next` written right after `previous` would be read as one token with it (or start a
/// comment); the writer keeps such tokens apart by a blank.
bool tokensWouldJoin(std::u16string_view previous, std::u16string_view next, TDbVendor vendor);

}  // namespace zant
