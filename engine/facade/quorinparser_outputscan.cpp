// The output check's scan: the formatted text walked beside the script's text, one input token
// at a time, without reading the output into tokens. Each token must stand in the output as the
// lexer read it in the script (letter case aside, comments moved as the writer moves them), and
// between two tokens only blanks and line breaks may change, where the lexer cannot read the two
// otherwise for it; then the lexer would read the output into the script's tokens, and the facts
// of the lines the read back compares are taken from the scan. Whatever the scan cannot tell is
// left to the read back (quorinparser_writer.cpp).
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/outputcheck.h"
#include "facade/quorinparser.h"

namespace zant {

namespace {

constexpr std::size_t kToTheEnd = std::u16string_view::npos;
/// The code DB2's corrections give the options comment.
constexpr int32_t kCodeDb2Options = 278;
/// The MySQL lexer's code of the word DELIMITER.
constexpr int32_t kCodeMysqlDelimiter = 531;

/// A text held as lines, read as the lexer reads it: each line followed by the line break, the
/// last one only when the text ends with one.
class TLinesCursor {
public:
    TLinesCursor(const TWideStringList& lines, std::u16string_view lineBreak, bool endsWithBreak)
        : lines_(lines), count_(lines.Count()), break_(lineBreak), endsWithBreak_(endsWithBreak) {
        load(0);
    }

    bool atEnd() const { return line_ >= count_; }
    int line() const { return line_; }
    /// The rest of the line's text (empty at its line break).
    std::u16string_view text() const {
        return at_ < text_.size() ? std::u16string_view(text_.data() + at_, text_.size() - at_)
                                  : std::u16string_view();
    }
    /// The unit at the cursor; not at the end.
    WideChar unit() const { return at_ < text_.size() ? text_[at_] : break_[at_ - text_.size()]; }
    void step() {
        if (++at_ == size_) load(line_ + 1);
    }
    /// Moves `n` units on, or to the end.
    void skip(std::size_t n) {
        // Most moves stay within the line: they are made here, without a call.
        if (n < size_ - at_) [[likely]] {
            at_ += n;
            return;
        }
        skipLines(n);
    }
    /// Moves `n` units on, or to the end.
    [[gnu::noinline]] void skipLines(std::size_t n) {
        while (n > 0 && !atEnd()) {
            const std::size_t taken = std::min(n, size_ - at_);
            at_ += taken;
            n -= taken;
            if (at_ == size_) load(line_ + 1);
        }
    }
    /// Moves over the rest of the line and its line break, appending what it passes to `out`.
    void passLine(WideString& out) {
        const int line = line_;
        const std::u16string_view rest = text();
        out += rest;
        skip(rest.size());
        while (!atEnd() && line_ == line) {
            out += unit();
            step();
        }
    }

private:
    void load(int line) {
        at_ = 0;
        for (line_ = line; line_ < count_; ++line_) {
            text_ = lines_[line_];
            const bool withBreak = endsWithBreak_ || line_ + 1 < count_;
            size_ = text_.size() + (withBreak ? break_.size() : 0);
            if (size_ > 0) return;
        }
        text_ = {};
        size_ = 0;
    }

    const TWideStringList& lines_;
    int count_;
    std::u16string_view break_;
    bool endsWithBreak_;
    int line_ = 0;
    std::u16string_view text_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
};

bool isBlankUnit(WideChar c) { return c == u' ' || c == u'\t' || c == u'\f'; }
bool isBreakUnit(WideChar c) { return c == u'\r' || c == u'\n'; }
bool isAsciiLetter(WideChar c) { return (c | 0x20) >= u'a' && (c | 0x20) <= u'z'; }

/// The characters of the lexers' operator runs, which join with the ones next to them ("~" is
/// one in Access only).
bool isOperatorChar(WideChar c) {
    return c < 0x80 && c != 0 &&
           std::u16string_view(u"!#$%&*+-./:<=>?@^`|~").find(c) != std::u16string_view::npos;
}

std::u16string_view trimmedRight(std::u16string_view s) {
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
    return s;
}

std::u16string_view trimmedLeft(std::u16string_view s) {
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
    return s;
}

/// The same text but for the letter case of ASCII letters, which no rule of the lexer tells
/// apart (a keyword is looked up with its case folded). Asked once for most tokens.
[[gnu::always_inline]] inline bool sameFoldedAscii(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const WideChar x = a[k];
        const WideChar y = b[k];
        if (x != y && ((x ^ y) != 0x20 || !isAsciiLetter(x))) return false;
    }
    return true;
}

/// sameFoldedAscii(script, output), and in `written` whether the output holds `text` unit for
/// unit, found in the same pass.
[[gnu::always_inline]] inline bool sameFoldedAsciiAndWritten(std::u16string_view script,
                                                             std::u16string_view output,
                                                             std::u16string_view text,
                                                             bool& written) {
    if (script.size() != output.size()) return false;
    if (text.size() != output.size()) {
        written = false;
        return sameFoldedAscii(script, output);
    }
    bool same = true;
    for (std::size_t k = 0; k < script.size(); ++k) {
        const WideChar x = script[k];
        const WideChar y = output[k];
        if (x != y && ((x ^ y) != 0x20 || !isAsciiLetter(x))) return false;
        same &= y == text[k];
    }
    written = same;
    return true;
}

/// The same units: the texts of a token are short, where a plain loop beats the library's
/// ordering compare.
bool sameUnits(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k]) return false;
    return true;
}

/// The next `n` units (kToTheEnd: all the rest), moved over: a view into the line when they
/// stand in one, else copied into `buffer`.
std::u16string_view takeUnits(TLinesCursor& c, std::size_t n, WideString& buffer) {
    const std::u16string_view here = c.text();
    if (n != kToTheEnd && n <= here.size()) {
        c.skip(n);
        return std::u16string_view(here.data(), n);
    }
    buffer.clear();
    for (; n > 0 && !c.atEnd(); c.step()) {
        buffer += c.unit();
        if (n != kToTheEnd) --n;
    }
    return buffer;
}

/// The lines of a text that holds line breaks.
std::vector<std::u16string_view> linesOf(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start =
            end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
}

/// Whether a token may be a literal, quoted name or comment that its closing mark never ended.
bool mayBeOpen(std::u16string_view text) {
    return text.empty() || std::u16string_view(u"'\"[&/`").find(text[0]) != kToTheEnd ||
           (text.size() > 1 && text[1] == u'\'');
}

/// What the joins of a token with its neighbours depend on: its text in the output, read only
/// as far as a join asks (most tokens are only asked for their first and last characters).
struct TJoinSide {
    std::u16string_view text;
    bool comment = false;

    bool any() const { return !text.empty(); }
    WideChar first() const { return text.front(); }
    WideChar last() const { return text.back(); }
    /// "!", "<", ">" or "^" alone: with blanks between, "! =" is one comparison ("^ =" in
    /// Access).
    bool loneComparison() const {
        return text.size() == 1 &&
               (text[0] == u'!' || text[0] == u'<' || text[0] == u'>' || text[0] == u'^');
    }
    /// "." alone.
    bool dot() const { return text.size() == 1 && text[0] == u'.'; }
    /// A name or keyword: an ASCII letter or "_" and name characters after it.
    bool word() const {
        if (!isAsciiLetter(text[0]) && text[0] != u'_') return false;
        for (std::size_t k = 1; k < text.size(); ++k) {
            const WideChar c = text[k];
            if (!(isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'#' ||
                  c == u'$' || c == u'@' || c >= 0x80))
                return false;
        }
        return true;
    }
    /// A word beginning with "sp": with ";" and digits after it, one procedure name (sp_who;1).
    bool procedureName() const {
        return text.size() >= 2 && (text[0] | 0x20) == u's' && (text[1] | 0x20) == u'p';
    }
    /// Operator characters as many as the lexer takes into one run at once.
    bool longRun() const {
        return !comment && text.size() >= 63 &&
               std::all_of(text.begin(), text.end(), isOperatorChar);
    }
};

/// Where the lexers and splits the scan serves differ from T-SQL's. The MDX and Access lexers
/// read tokens as the T-SQL one does but for the rules below (and for operator characters and
/// comparisons with blanks inside, which the joins take for all three). The MDX split reads no
/// line, blank or comment (a statement ends at ";", and the words that begin one are found
/// among the solid tokens); Access has no token corrections and is split by the T-SQL split,
/// whose line rules read codes that the line facts read alike. The DB2 corrections read lines
/// for echo lines only (TDb2EchoLines), and its split no line but where an echo line ends.
/// The MySQL corrections and split read lines and blanks for DELIMITER lines and the delimiter
/// they set only (TMysqlDelimiters).
struct TScanDialect {
    /// The token corrections and the split read the lines (LineFacts, FirstLineLook).
    bool readsLines = true;
    /// A literal may hold SQL the engine laid out (EXEC('...')).
    bool laidOutLiterals = true;
    /// Only an upper-case N makes a national string (n'x' is the name n and a string).
    bool upperCaseN = false;
    /// A name or comment left open at the very end takes the line break written after it.
    bool openAtEndTakesBreak = false;
    /// A "#" begins a date that runs to the next "#" of its line, whatever stands between
    /// (Access): only a date closed within its token reads the same wherever it stands.
    bool hashDates = false;
    /// The DB2 lexer: it reads across blanks more than the joins know (G, N or X, blanks and a
    /// quote are one string, X 'AB', and "(", "+" and ")" with blanks between one outer-join
    /// mark), and an integer and a word after it stay two tokens when nothing stands between
    /// (CLOB(1M)) but for an exponent (1E5) or a hexadecimal number (0x1F); "[" and "]" are
    /// tokens of their own.
    bool db2Lexer = false;
    /// The MySQL lexer and split: "--" before a blank or a line break opens a comment (a "-"
    /// written against another one is none), DEFAULT right before "." is a name, and DELIMITER
    /// lines set the delimiter, which ends statements where its tokens touch (TMysqlDelimiters).
    /// The corrections and the split read no other line.
    bool mysql = false;

    static const TScanDialect* of(TDbVendor vendor) {
        static const TScanDialect tsql;
        static const TScanDialect mdx{false, false, true, true, false};
        static const TScanDialect access{true, false, true, true, true};
        static const TScanDialect db2{false, false, false, true, false, true};
        static const TScanDialect mysql{false, false, false, true, false, false, true};
        switch (vendor) {
            case DbVMssql:
            case DbVGeneric:
                return &tsql;
            case DbVMdx:
                return &mdx;
            case DbVAccess:
                return &access;
            case DbVDB2:
                return &db2;
            case DbVMysql:
                return &mysql;
            default:
                return nullptr;
        }
    }
};

/// Whether the lexer reads two tokens of the output, `a` then `b`, as it read them in the
/// script, with what stands between them changed: `gapIn` whether blanks, line breaks or a
/// removed comment stood between them in the script, `gapOut` whether blanks or line breaks
/// stand between them in the output, `sameGap` whether these are the very blanks that stood
/// there, and `bChanged` whether b's first character differs from the script's (a "--" comment
/// written as a slash-star one).
bool joinsAsInScript(const TJoinSide& a, const TJoinSide& b, bool gapIn, bool gapOut, bool sameGap,
                     bool bChanged, bool db2Lexer) {
    if (!a.any()) return true;
    if (db2Lexer && (gapIn || gapOut)) {
        // X 'AB' and ( + ): one token where only blanks stand between.
        const bool quotePrefix = a.text.size() == 1 &&
                                 std::u16string_view(u"GgNnXx").find(a.first()) != kToTheEnd;
        if (quotePrefix && b.first() == u'\'') return false;
        if ((a.text == u"(" && b.first() == u'+') || (a.last() == u'+' && b.first() == u')'))
            return false;
    }
    if (gapOut) {
        // Blanks put between the characters of a comparison join them: a ! = b.
        if (a.loneComparison() && (b.first() == u'<' || b.first() == u'=' || b.first() == u'>'))
            return sameGap;
        // The lexer cuts a run of operator characters so that each piece, written alone with a
        // blank after it, scans back as the same token (b>=@x is b, ">=", @x); only a run as
        // long as the lexer takes at once may be cut otherwise.
        return !a.longRun();
    }
    if (!gapIn) return !bChanged || !isOperatorChar(a.last());
    // The blanks between them were taken out: only where no rule reads across the two.
    const WideChar last = a.last();
    const WideChar first = b.first();
    if (last == u'(' || last == u')' || last == u',' || last == u';') return true;
    if (first == u',' || first == u')') return true;
    if (first == u'(') return last != u'$';  // $(name)
    if (first == u';') return !a.procedureName();
    if (a.dot()) return isAsciiLetter(first) || first == u'_' || first == u'[' || first == u'"';
    if (a.word() && first == u'.') return true;
    // Brackets are tokens of their own there, which begin or end no longer one.
    if (db2Lexer && (last == u'[' || last == u']' || first == u'[' || first == u']')) return true;
    if (db2Lexer && isAsciiLetter(first) && (first | 0x20) != u'e' && (first | 0x20) != u'x')
        return std::all_of(a.text.begin(), a.text.end(),
                           [](WideChar c) { return c >= u'0' && c <= u'9'; });
    return false;
}

/// Whether the output's text before a gap after `a` ends with "--": `dashBefore` the text before
/// `a` ends with "-" (no gap between).
bool dashesAt(const TJoinSide& a, bool dashBefore) {
    if (!a.any() || a.comment || a.last() != u'-') return false;
    return a.text.size() >= 2 ? a.text[a.text.size() - 2] == u'-' : dashBefore;
}

/// What the MySQL lexer and split read across two tokens beyond joinsAsInScript: "--" before
/// blanks or a line break opens a comment (`dashesBefore`: the output's text before the blanks
/// ends with two "-" tokens or a run ending so, which the script had touching what came next),
/// DEFAULT right before "." is a name, and the tokens of a delimiter other than ";" end a
/// statement only touching one another (`mayBePiece`: a token that may be one).
template <typename MayBePiece>
bool mysqlJoinsAsInScript(const TJoinSide& a, const TJoinSide& b, bool gapIn, bool gapOut,
                          bool dashesBefore, const MayBePiece& mayBePiece) {
    if (!a.any()) return true;
    if (gapOut && dashesBefore) return false;
    if (gapIn == gapOut) return true;
    if (b.dot() && a.text.size() == 7 && sameFoldedAscii(a.text, u"default")) return false;
    return !(mayBePiece(a.text) && mayBePiece(b.text));
}

/// What the DB2 corrections read of the lines: a line that begins with the word ECHO is a
/// command to its end (its tokens are the command's text, and the split ends the command at
/// the line break, or at a "\", which has the line-break code). Fed every token of a text in
/// order with the code the lexer gave it (blanks and line breaks in a run or merged into one);
/// the answer for a token: 1 the ECHO that begins such a line, 2 a token of its text.
class TDb2EchoLines {
public:
    uint8_t take(int32_t code, std::u16string_view text) {
        if (code == kTokenCodeDoubleHyphenComment) return inEcho_ ? 2 : 0;
        if (code == kTokenCodeLineBreak) {
            atLineStart_ = true;
            inEcho_ = false;
            return 0;
        }
        uint8_t fact = 0;
        if (inEcho_) {
            fact = 2;
        } else if (atLineStart_ && text.size() == 4 && sameFoldedAscii(text, u"echo")) {
            fact = 1;
            inEcho_ = true;
        }
        atLineStart_ = false;
        return fact;
    }
    /// take() of blanks and line breaks read as one run (`breaks`: a line break among them).
    void takeBlank(bool breaks) {
        if (breaks) inEcho_ = false;
        atLineStart_ = breaks;
    }

private:
    bool atLineStart_ = true;
    bool inEcho_ = false;
};

/// What the MySQL corrections and split read of the lines and blanks around DELIMITER lines.
/// The corrections take a DELIMITER that may begin a statement and is no comment's neighbour on
/// its line as the client's command: the tokens touching one another after it (past one run of
/// blanks) are the new delimiter, which the lexer cuts off the names it ends (END$$) from the
/// line break on. The split ends such a line at its line break, and a routine before a DELIMITER
/// that begins a line, has one blank after it and follows a ";"; a delimiter other than ";"
/// ends a statement where its tokens touch one another. So the line of any word DELIMITER, up
/// to the first token after it, keeps its blanks and line breaks as they were (there or not,
/// with a line break or not), and the tokens that may spell a delimiter touch one another as
/// they did. Fed the compared tokens of the script in order.
class TMysqlDelimiters {
public:
    /// Whether the output reads the lines as the script does as far as this token: `gapIn`
    /// anything stood before it in the script, `gapInBreaks` a line break among it, `kept`
    /// the output has the same (blanks or not, a line break or not).
    bool take(int32_t code, bool comment, std::u16string_view text, bool gapIn,
              bool gapInBreaks, bool kept) {
        // The delimiter a DELIMITER line set: the tokens after it that touch one another.
        if (argument_ == 2 && (comment || gapIn)) endArgument();
        if (argument_ == 1) argument_ = comment || gapInBreaks ? 0 : 2;
        if (argument_ == 2) argumentText_ += text;
        if (gapInBreaks) {
            // The first token after a DELIMITER line keeps the line break before it.
            if (open_ && !kept) return false;
            open_ = false;
            lineKept_ = kept;
        } else {
            if (open_ && !kept) return false;
            lineKept_ = lineKept_ && kept;
        }
        if (code == kCodeMysqlDelimiter) {
            // Its line before it as it was, so that it is read as a command or not alike.
            if (!lineKept_) return false;
            open_ = true;
            if (argument_ == 2) endArgument();
            argument_ = 1;
            argumentText_.clear();
        }
        return true;
    }
    /// Whether a DELIMITER line left open at the end of the script reads alike: `kept` the
    /// output ends as the script does (with blanks or not, a line break or not).
    bool endsAlike(bool kept) const { return !open_ || kept; }
    /// The delimiter in force at the start (a text read below a DELIMITER line).
    void startFrom(std::u16string_view delimiter) {
        argumentText_ = delimiter;
        endArgument();
    }
    /// Whether a token may be a piece of a delimiter that a DELIMITER line above set (only
    /// characters of one).
    bool mayBePiece(std::u16string_view text) const {
        if (!anyPiece_ || text.empty()) return false;
        if (anyText_) return true;
        for (const WideChar c : text)
            if (c >= 0x80 || !chars_[fold(c)]) return false;
        return true;
    }

private:
    static std::size_t fold(WideChar c) {
        return isAsciiLetter(c) ? static_cast<std::size_t>(c | 0x20) : static_cast<std::size_t>(c);
    }
    void endArgument() {
        argument_ = 0;
        // ";" alone ends statements by its class, whatever touches it.
        if (argumentText_ == u";") return;
        for (const WideChar c : argumentText_) {
            // A character outside ASCII, whose letter case is folded otherwise: any token
            // counts as a piece.
            if (c >= 0x80)
                anyText_ = true;
            else
                chars_[fold(c)] = true;
            anyPiece_ = true;
        }
    }

    bool open_ = false;
    bool lineKept_ = true;
    /// 1: the token after a DELIMITER, 2: within its argument.
    int argument_ = 0;
    WideString argumentText_;
    bool anyPiece_ = false;
    bool anyText_ = false;
    std::array<bool, 128> chars_{};
};

/// Whether the scan leaves a DB2 script to the read back: with a delimiter other than the one
/// a new facade reads with, or with comments taken out where a comment counts: the options
/// comment (the comments after it lead the next statement) or one whose text ends with the
/// delimiter (it ends a routine).
bool db2LeftToReadBack(const TSourceTokenList& list, WideChar delimiter, bool removeComment) {
    if (delimiter != u'@') return true;
    if (!removeComment) return false;
    for (int i = 0; i < list.Count(); ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenCode == kCodeDb2Options) return true;
        if (check::isCommentType(t->TokenType) && trimmedRight(t->AsText).ends_with(delimiter))
            return true;
    }
    return false;
}

}  // namespace

bool TCustomQuorinParser::outputScansAsInput() const {
    // The scan knows the lexers, corrections and splits of T-SQL, MDX, Access, DB2 and MySQL;
    // an event may change what the script's tokens became, and these options change the text
    // before the lexer reads it.
    const TScanDialect* dialect = TScanDialect::of(DbVendor);
    if (dialect == nullptr) return false;
    const bool readsLines = dialect->readsLines;
    // Where the split looked past the first line only matters when it did.
    const bool looks = readsLines && SplitLookedPastFirstLine_;
    if (OnTokenlizerToken || OnTokenlizerTokenError || AfterTokenlizer || OnGetRawSqlStatement)
        return false;
    if (gFmtOpt->TrimQuotedCharOfEachLine || gFmtOpt->RemoveLinebreakBeforeParse) return false;
    // The read back's lexer reads a lone "?" as a name.
    if (!IsQMarkToIdent) return false;
    const TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return false;
    const int count = list->Count();
    if (count == 0 || LexedTokens_.size() != static_cast<std::size_t>(count) ||
        SplitTokens_.size() != static_cast<std::size_t>(count))
        return false;
    const bool db2 = DbVendor == DbVDB2;
    if (db2 && db2LeftToReadBack(*list, DelimiterChar, gFmtOpt->remove_comment)) return false;
    const bool mysql = dialect->mysql;

    // The read back reads the output's lines as a new facade reads its script's.
    static const TWideStringList freshLines;
    TLinesCursor in(SqlText, SqlText.LineBreak(), SqlText.EndsWithLineBreak());
    TLinesCursor out(FormattedSqlText, freshLines.LineBreak(), freshLines.EndsWithLineBreak());
    WideString inBuffer;
    // Two buffers for the output's tokens in turn: the token before stays readable for its join
    // with the next.
    WideString outBuffers[2];
    int outTurn = 0;

    check::LineFacts inFacts;
    check::LineFacts outFacts;
    check::FirstLineLook inLook;
    check::FirstLineLook outLook;
    TDb2EchoLines inEcho;
    TDb2EchoLines outEcho;
    TMysqlDelimiters delimiters;
    // A text read below a DELIMITER line is read back from its delimiter too.
    if (mysql) delimiters.startFrom(MySQLStartDelimiter);
    const auto mayBePiece = [&](std::u16string_view text) { return delimiters.mayBePiece(text); };
    // The output's text before the token before ends with "-" (MySQL's "--").
    bool dashBefore = false;
    int64_t inPlace = 0;
    int64_t outPlace = 0;
    const bool removeComment = gFmtOpt->remove_comment;

    TJoinSide before;
    bool gapIn = false;
    bool gapInBreaks = false;
    std::u16string_view gapInText;
    const TSourceToken* next = list->GetItem(0);
    for (int i = 0; i < count; ++i) {
        const TSourceToken* const t = next;
        next = i + 1 < count ? list->GetItem(i + 1) : nullptr;
        const LexedToken lexed = LexedTokens_[static_cast<std::size_t>(i)];
        if (lexed.code == 0xFFFF || lexed.type == 0xFF) return false;
        const auto lexedType = static_cast<TTokenType>(lexed.type);
        const bool blank = lexedType == ttWhiteSpace || lexedType == ttReturn;
        // A token the corrections or the parse made a blank, or took from the grammar: the two
        // sides would not pair as the lexer's tokens.
        if (t->TokenCode == 0 ||
            blank != (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn))
            return false;
        const bool compared =
            !blank && !(removeComment && t->IsComment() && t->DBObjType != ttObjOracleHint);
        uint8_t facts = 0;
        if (readsLines) {
            if (blank)
                inFacts.takeBlank(lexedType == ttReturn);
            else
                facts = inFacts.take(lexedType, lexed.code, t->LineNo, t->AsText);
            if (looks) inLook.take(lexedType, lexed.code, compared ? inPlace : -2);
        }
        const uint8_t echo = db2 ? inEcho.take(lexed.code, t->AsText) : 0;

        // The token's text in the script, from where it begins to where the next one does.
        std::size_t length = kToTheEnd;
        if (next != nullptr) {
            if (next->Offset <= t->Offset) return false;
            length = static_cast<std::size_t>(next->Offset - t->Offset);
        } else if (compared && (lexedType == ttSQString ||
                                (dialect->openAtEndTakesBreak && mayBeOpen(t->AsText)))) {
            // A literal at the very end may be open, which the lexer reports.
            return false;
        }
        if (!compared) {
            // The blanks between two tokens, when they are one run within a line.
            const std::u16string_view here = in.text();
            gapInText = !gapIn && blank && length <= here.size()
                            ? std::u16string_view(here.data(), length)
                            : std::u16string_view();
            gapIn = true;
            gapInBreaks = gapInBreaks || lexedType == ttReturn;
            in.skip(length);
            continue;
        }
        ++inPlace;
        const std::u16string_view source = takeUnits(in, length, inBuffer);
        if (source.empty()) return false;

        // The blanks and line breaks before it in the output, read as one token.
        bool breaks = false;
        const std::u16string_view gapStart = out.text();
        std::size_t gapUnits = 0;
        for (;;) {
            // The blanks within the line at once, then the line break unit by unit.
            const std::u16string_view rest = out.text();
            std::size_t blanks = 0;
            // An indent is read four spaces at a time.
            for (uint64_t four = 0; blanks + 4 <= rest.size(); blanks += 4) {
                std::memcpy(&four, rest.data() + blanks, sizeof four);
                if (four != 0x0020002000200020u) break;
            }
            while (blanks < rest.size() && isBlankUnit(rest[blanks])) ++blanks;
            if (blanks > 0) {
                out.skip(blanks);
                gapUnits += blanks;
            }
            if (blanks < rest.size() && !isBreakUnit(rest[blanks])) break;
            if (out.atEnd()) break;
            const WideChar c = out.unit();
            if (!isBlankUnit(c) && !isBreakUnit(c)) break;
            ++gapUnits;
            breaks = breaks || isBreakUnit(c);
            out.step();
        }
        const bool gapOut = gapUnits > 0;
        // Read only by the join after a lone comparison character.
        const bool sameGap = before.loneComparison() && !breaks && gapOut &&
                             gapUnits == gapInText.size() &&
                             std::u16string_view(gapStart.data(), gapUnits) == gapInText;
        if (gapOut && readsLines) outFacts.takeBlank(breaks);
        if (gapOut && db2) outEcho.takeBlank(breaks);
        if (gapOut && looks)
            outLook.take(breaks ? ttReturn : ttWhiteSpace,
                         breaks ? kTokenCodeLineBreak : kTokenCodeBlank, -2);
        if (out.atEnd()) return false;

        // The token in the output.
        WideString& outBuffer = outBuffers[outTurn];
        const int outLine = out.line();
        TTokenType outType = lexedType;
        int32_t outCode = lexed.code;
        std::u16string_view piece;
        // Whether the output holds the token's text unit for unit, when found on the way.
        bool writtenKnown = false;
        bool outputAsWritten = false;
        const std::u16string_view here = out.text();
        const bool laidOut = t->TokenType == ttSQString && (t->TokenFlags & 2) != 0;
        if (lexedType == ttDoublehyphenComment) {
            if (source.find_first_of(u"\r\n") != std::u16string_view::npos) return false;
            if (here.starts_with(u"/* ")) {
                // Compact mode's form of it, read as a slash-star comment when nothing in it
                // closes or opens one.
                if (source.find(u"*/") != std::u16string_view::npos ||
                    source.find(u"/*") != std::u16string_view::npos)
                    return false;
                const std::size_t size = source.size() + 6;
                if (here.size() < size || here.substr(3, source.size()) != source ||
                    here.substr(3 + source.size(), 3) != u" */")
                    return false;
                piece = here.substr(0, size);
                outType = ttSlashStarComment;
                outCode = kTokenCodeSlashStarComment;
            } else {
                // It runs to the line end; only blanks at its end may differ.
                piece = here;
                if (trimmedRight(piece) != trimmedRight(source)) return false;
            }
            out.skip(piece.size());
        } else if (laidOut) {
            if (lexedType != ttSQString || !dialect->laidOutLiterals) return false;
            // A literal holding SQL the engine laid out: the SQL is the layout's, the literal
            // the lexer reads runs to the first quote that is not doubled.
            if (!source.ends_with(u'\'') || here.empty() ||
                (here.front() | 0x20) != (source.front() | 0x20))
                return false;
            const std::size_t quote = here.find(u'\'');
            if (quote == std::u16string_view::npos || quote > 1 ||
                (quote == 1 && (here.front() | 0x20) != u'n'))
                return false;
            outBuffer.clear();
            for (std::size_t k = 0; k <= quote; ++k, out.step()) outBuffer += out.unit();
            for (;; out.step()) {
                if (out.atEnd()) return false;
                const WideChar c = out.unit();
                outBuffer += c;
                if (c != u'\'') continue;
                out.step();
                if (out.atEnd() || out.unit() != u'\'') break;
                outBuffer += u'\'';
            }
            piece = outBuffer;
        } else if (lexedType == ttSlashStarComment) {
            // A comment: its later lines move with it. Each line holds what it held but for
            // blanks at its ends, so no closing mark comes or goes.
            if (source.size() < 4 || !source.ends_with(u"*/")) return false;
            const auto lines = linesOf(source);
            if (lines.size() == 1) {
                if (here.substr(0, source.size()) != source) return false;
                piece = here.substr(0, source.size());
                out.skip(piece.size());
            } else {
                outBuffer.clear();
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    if (out.atEnd()) return false;
                    const std::u16string_view line = out.text();
                    if (k + 1 == lines.size()) {
                        const std::u16string_view rest = trimmedLeft(line);
                        const std::u16string_view last = trimmedLeft(lines[k]);
                        if (!rest.starts_with(last)) return false;
                        const std::size_t size = line.size() - rest.size() + last.size();
                        outBuffer += line.substr(0, size);
                        out.skip(size);
                    } else {
                        const std::u16string_view a = trimmedRight(lines[k]);
                        const std::u16string_view b = trimmedRight(line);
                        if (k == 0 ? a != b : trimmedLeft(a) != trimmedLeft(b)) return false;
                        out.passLine(outBuffer);
                    }
                }
                piece = outBuffer;
            }
        } else if (lexedType == ttBackSlash && db2) {
            // DB2's "\" that continues a line takes the blanks and line breaks after it, in the
            // script and in the output alike.
            if (source.front() != u'\\' ||
                !std::all_of(source.begin() + 1, source.end(),
                             [](WideChar c) { return isBlankUnit(c) || isBreakUnit(c); }) ||
                here.empty() || here.front() != u'\\')
                return false;
            piece = here.substr(0, 1);
            out.skip(1);
            while (!out.atEnd() && (isBlankUnit(out.unit()) || isBreakUnit(out.unit()))) out.step();
        } else {
            // Any other token stands as it stood, letter case aside (but for a name N before a
            // quote where only an upper-case N makes a national string).
            if (dialect->upperCaseN && source.size() == 1 && (source[0] | 0x20) == u'n' &&
                here.substr(0, 1) != source)
                return false;
            if (dialect->hashDates && source[0] == u'#' &&
                (source.size() < 2 || source.back() != u'#'))
                return false;
            if (here.size() >= source.size() &&
                sameFoldedAsciiAndWritten(source, std::u16string_view(here.data(), source.size()),
                                          t->AsText, outputAsWritten)) {
                writtenKnown = true;
                piece = std::u16string_view(here.data(), source.size());
                out.skip(piece.size());
            } else {
                if (source.find_first_of(u"\r\n") == std::u16string_view::npos) return false;
                outBuffer.clear();
                for (std::size_t k = 0; k < source.size(); ++k, out.step()) {
                    if (out.atEnd()) return false;
                    outBuffer += out.unit();
                }
                if (!sameFoldedAscii(source, outBuffer)) return false;
                piece = outBuffer;
            }
        }

        if (db2) {
            if (outEcho.take(outCode, piece) != echo) return false;
            // The options comment is one only as a "--" comment, and a comment that ends with
            // the delimiter ends a routine only while nothing stands after it.
            if ((t->TokenCode == kCodeDb2Options ||
                 (check::isCommentType(lexedType) &&
                  trimmedRight(source).ends_with(DelimiterChar))) &&
                (outType != lexedType || !sameUnits(piece, source)))
                return false;
        }
        const TJoinSide side{piece, check::isCommentType(lexedType)};
        if (!joinsAsInScript(before, side, gapIn, gapOut, sameGap, outType != lexedType,
                             dialect->db2Lexer))
            return false;
        if (mysql) {
            if (!mysqlJoinsAsInScript(before, side, gapIn, gapOut, dashesAt(before, dashBefore),
                                      mayBePiece))
                return false;
            if (lexed.code == kCodeMysqlDelimiter && removeComment) return false;
            if (!delimiters.take(lexed.code, side.comment, piece, gapIn, gapInBreaks,
                                 gapIn == gapOut && gapInBreaks == breaks))
                return false;
            dashBefore = !gapOut && before.any() && !before.comment && before.last() == u'-';
        }
        before = side;
        if (piece.data() == outBuffer.data()) outTurn ^= 1;
        gapIn = false;
        gapInBreaks = false;
        gapInText = {};

        // What the read back compares of the pair.
        if (readsLines) {
            const uint8_t outTokenFacts = outFacts.take(outType, outCode, outLine, piece);
            if (looks) outLook.take(outType, outCode, outPlace++);
            if (outTokenFacts != facts) return false;
        }
        const TTokenType textType =
            outType != lexedType ? outType : SplitTokens_[static_cast<std::size_t>(i)].type;
        // The same text stands for itself (most tokens: the layout cased them as written).
        const bool asWritten =
            (writtenKnown ? outputAsWritten : sameUnits(piece, t->AsText)) &&
            (!check::isCommentType(t->TokenType) || textType == t->TokenType);
        if (!asWritten && !check::sameTokenText(t->TokenType, laidOut, t->AsText, textType, piece))
            return false;
    }

    // Nothing but blanks and line breaks after the last token.
    bool gapOut = false;
    bool breaks = false;
    for (; !out.atEnd(); out.step()) {
        if (!isBlankUnit(out.unit()) && !isBreakUnit(out.unit())) return false;
        gapOut = true;
        breaks = breaks || isBreakUnit(out.unit());
    }
    if (gapOut && looks)
        outLook.take(breaks ? ttReturn : ttWhiteSpace,
                     breaks ? kTokenCodeLineBreak : kTokenCodeBlank, -2);
    if (mysql && (!delimiters.endsAlike(gapIn == gapOut && gapInBreaks == breaks) ||
                  (gapOut && dashesAt(before, dashBefore))))
        return false;
    return !looks || inLook.answer() == outLook.answer();
}

}  // namespace zant
