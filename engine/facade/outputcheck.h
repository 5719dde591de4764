// What the output check compares and reads, shared by its two roads (the read back of the
// output by the lexer, quorinparser_writer.cpp, and the scan of the output against the script's
// text, quorinparser_outputscan.cpp): how an output token's text stands for an input token's, and
// the facts of the lines that the T-SQL corrections and split read beside the tokens.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/kxbasetype.h"
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"

namespace zant::check {

/// Blanks, line breaks and tokens the grammar never sees are not compared.
inline bool skippedByCheck(const TSourceToken* t) {
    return t->TokenCode == 0 || t->TokenType == ttWhiteSpace || t->TokenType == ttReturn;
}

inline bool isCommentType(TTokenType type) {
    return type == ttSlashStarComment || type == ttDoublehyphenComment || type == ttCPPComment;
}

/// The same text but for what the writer does to a comment, or to a string literal holding SQL
/// that the engine laid out, when it moves them: their later lines move with them (the leading
/// blanks change), blanks at a line end go, and line ends take the script's form.
bool sameMovedText(std::u16string_view in, std::u16string_view out);

/// Whether an output token's text stands for the input token's: comments and literals holding
/// laid-out SQL as the writer moves them (compact mode writes a "--" comment as a slash-star
/// one), literals and quoted names byte for byte, the other tokens with letter case folded.
bool sameTokenText(TTokenType inType, bool laidOut, std::u16string_view in, TTokenType outType,
                   std::u16string_view out);

/// How an input token's text, as the run left it, stands to the script's text where the token
/// begins: the rewrites the options ask for, and nothing else.
enum class Rewrite : uint8_t {
    None,       ///< the text as the script has it (or a token the check cannot place)
    Cased,      ///< a word in another letter case (the case options)
    Bracketed,  ///< a name put in brackets (encloseIdentifierWithBrackets)
    BracketedSemicolon,  ///< a name put in brackets with a ";" added after it
    Semicolon,  ///< a ";" added after the token (addMissingSemicolon)
    Removed,    ///< a parenthesis taken away (expr_remove_redundant_brackets)
    Refused,    ///< a change no option asked for: a quoted name or literal re-cased, a name
                ///< written as another one
};

/// What the options that rewrite tokens may make of one token.
struct RewriteOptions {
    bool brackets = false;     ///< encloseIdentifierWithBrackets, in a dialect that reads [name]
    bool semicolons = false;   ///< addMissingSemicolon, in a dialect where it adds them
    bool parentheses = false;  ///< expr_remove_redundant_brackets
    bool hashInNames = true;   ///< "#" goes on a name (#temp); in Access it opens a date
};

/// The rewrite of a one-line token whose text is `text` and that begins at `at` of its line
/// (`at` runs to the line's end).
Rewrite rewriteOf(TTokenType type, std::u16string_view text, std::u16string_view at,
                  const RewriteOptions& options);

/// keepCommentAfterColumn writes a comment into the text of the token before it
/// ("a -- the key"): where that comment begins (the blank before "--" or "/*" outside quotes),
/// or npos.
std::size_t movedCommentAt(std::u16string_view text);

constexpr int32_t kCodeGo = 463;

/// What the T-SQL token corrections and split read of the lines, token by token, beside the
/// tokens themselves (a correction or split rule that comes to depend on lines must be added
/// here, or the quick road and the scan vouch for an output the full read back would refuse);
/// fed every token of a text in order (blanks and line breaks included, in a run or merged into
/// one) with the class and code the lexer gave it. The bits of a token:
///   1   a GO on the line of the word before it (it is read as a name)
///   2/4 the word before is a GO on this token's line / on an earlier one (GO 5; ;WITH)
///   8   a WITH written against a ";" after a GO (;WITH begins the batch)
///   16  a word "sp_..." that begins its line (a bare procedure call)
class LineFacts {
public:
    // Taken for every token on both sides of the scan: made in its loop, without a call.
    [[gnu::always_inline]] uint8_t take(TTokenType type, int32_t code, int32_t line,
                                        std::u16string_view text) {
        const bool go = code == kCodeGo;
        // Most tokens have no GO at or before them and stand within a line: no fact to find.
        const uint8_t facts =
            go || solidIsGo_ || afterSemicolon_ || first_ || afterReturn_ ? factsOf(go, line, text)
                                                                          : 0;
        const bool slash = type == ttSlashStarComment || code == kTokenCodeSlashStarComment;
        const bool comment =
            slash || type == ttDoublehyphenComment || code == kTokenCodeDoubleHyphenComment;
        const bool blank = type == ttReturn || type == ttWhiteSpace;
        if (!blank && !comment) {
            hasWord_ = true;
            wordLine_ = line;
        }
        afterSemicolon_ = type == ttSemicolon && solidIsGo_;
        if (!NonSolidToken.contains(type)) {
            solidIsGo_ = go;
            solidLine_ = line;
        }
        afterReturn_ = type == ttReturn || (afterReturn_ && (type == ttWhiteSpace || slash));
        first_ = false;
        return facts;
    }

    /// take() of blanks or line breaks (`breaks`), whose facts nobody reads: only what they
    /// change of the state.
    void takeBlank(bool breaks) {
        afterSemicolon_ = false;
        afterReturn_ = afterReturn_ || breaks;
        first_ = false;
    }

private:
    uint8_t factsOf(bool go, int32_t line, std::u16string_view text) const {
        uint8_t facts = 0;
        if (go && hasWord_ && wordLine_ == line) facts |= 1;
        if (solidIsGo_) facts |= solidLine_ == line ? 2 : 4;
        if (afterSemicolon_ && MySameText(text, u"with")) facts |= 8;
        if ((first_ || afterReturn_) && text.size() > 3 && (text[0] == u's' || text[0] == u'S') &&
            (text[1] == u'p' || text[1] == u'P') && text[2] == u'_')
            facts |= 16;
        return facts;
    }

    bool first_ = true;
    bool afterReturn_ = false;
    bool afterSemicolon_ = false;
    bool hasWord_ = false;
    int32_t wordLine_ = 0;
    bool solidIsGo_ = false;
    int32_t solidLine_ = 0;
};

/// The token the T-SQL split looks at when a script's first statement begins with a word that
/// starts none: the first one after the next line break (a name alone on a line before GO is a
/// procedure call). Fed like LineFacts, with each token's place among the compared tokens (-2
/// for one not compared); the answer is that place, -2, or -1 for none.
class FirstLineLook {
public:
    void take(TTokenType type, int32_t code, int64_t place) {
        // Only a GO there makes a difference: then it must be the same token on both sides.
        if (code != kCodeGo) place = -1;
        last_ = place;
        switch (state_) {
            case 0:
                if (code != kTokenCodeSlashStarComment && code != kTokenCodeDoubleHyphenComment &&
                    code != kTokenCodeBlank && code != kTokenCodeLineBreak && type != ttSemicolon)
                    state_ = 1;
                break;
            case 1:
                if (code == kTokenCodeLineBreak) state_ = 2;
                break;
            case 2:
                if (code != kTokenCodeBlank && code != kTokenCodeLineBreak) {
                    look_ = place;
                    state_ = 3;
                }
                break;
            default:
                break;
        }
    }
    int64_t answer() const { return state_ == 1 ? last_ : state_ == 3 ? look_ : -1; }

private:
    int state_ = 0;
    int64_t last_ = -1;
    int64_t look_ = -1;
};

}  // namespace zant::check
