// Test helpers: a tiny scanner that turns a short script into an owning token list the way the
// dialect lexers do (one ttReturn token per run of line breaks, "--" comments without their line
// break), and a fixture that saves and restores the formatting options the helpers read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "tools/fmtoptscope.h"

namespace zant::testing {

inline bool isWordStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'@' ||
           c == u'#' || c == u'&';
}
inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// Scans `sql` into `list` (owning), setting Container, PosInList, LineNo and ColumnNo.
/// Words select, from, where, and, or are keywords (code 300); other words identifiers (264).
inline void scan(const std::u16string& sql, TSourceTokenList& list) {
    std::size_t i = 0;
    int line = 1;
    int column = 1;
    while (i < sql.size()) {
        const std::size_t start = i;
        auto* t = new TSourceToken();
        const char16_t c = sql[i];
        if (c == u'\r' || c == u'\n') {
            while (i < sql.size() && (sql[i] == u'\r' || sql[i] == u'\n')) ++i;
            t->TokenType = ttReturn;
        } else if (c == u' ' || c == u'\t') {
            while (i < sql.size() && (sql[i] == u' ' || sql[i] == u'\t')) ++i;
            t->TokenType = ttWhiteSpace;
        } else if (sql.compare(i, 2, u"--") == 0) {
            while (i < sql.size() && sql[i] != u'\r' && sql[i] != u'\n') ++i;
            t->TokenType = ttDoublehyphenComment;
            t->TokenCode = kTokenCodeDoubleHyphenComment;
        } else if (sql.compare(i, 2, u"/*") == 0) {
            const auto end = sql.find(u"*/", i + 2);
            i = end == std::u16string::npos ? sql.size() : end + 2;
            t->TokenType = ttSlashStarComment;
            t->TokenCode = kTokenCodeSlashStarComment;
        } else if (c == u'\'' || c == u'"') {
            const auto end = sql.find(c, i + 1);
            i = end == std::u16string::npos ? sql.size() : end + 1;
            t->TokenType = c == u'\'' ? ttSQString : ttDQString;
            t->TokenCode = c == u'\'' ? kTokenCodeStringLiteral : kTokenCodeIdentifier;
        } else if (isWordStart(c) || isDigit(c)) {
            while (i < sql.size() && (isWordStart(sql[i]) || isDigit(sql[i]))) ++i;
            const std::u16string word = sql.substr(start, i - start);
            const bool keyword = word == u"select" || word == u"from" || word == u"where" ||
                                 word == u"and" || word == u"or" || word == u"SELECT";
            t->TokenType = isDigit(c) ? ttNumber : keyword ? ttKeyWord : ttIdentifier;
            t->TokenCode = isDigit(c) ? 263 : keyword ? 300 : kTokenCodeIdentifier;
        } else if (sql.compare(i, 2, u"<=") == 0 || sql.compare(i, 2, u">=") == 0 ||
                   sql.compare(i, 2, u"<>") == 0) {
            i += 2;
            t->TokenType = sql[start + 1] == u'>' ? ttNotEqual
                           : c == u'<'            ? ttLessThanOrEqual
                                                  : ttGreaterThanOrEqual;
            t->TokenCode = kTokenCodeOperator2;
        } else if (sql.compare(i, 2, u"<<") == 0) {
            i += 2;
            t->TokenType = ttSymbol;
            t->TokenCode = kTokenCodeShiftLeft;
        } else {
            ++i;
            t->TokenType = c == u'.'   ? ttDot
                           : c == u'<' ? ttLessThan
                           : c == u'>' ? ttGreaterThan
                           : c == u',' ? ttComma
                           : c == u';' ? ttSemicolon
                                       : ttSymbol;
            t->TokenCode = c;
        }
        t->AsText = sql.substr(start, i - start);
        t->LineNo = line;
        t->ColumnNo = column;
        for (char16_t d : t->AsText) {
            if (d == u'\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        t->Container = &list;
        t->PosInList = list.Add(t);
    }
}

/// An owning token list made from a script.
struct Script {
    explicit Script(const std::u16string& sql) { scan(sql, list); }
    TSourceToken* operator[](int i) const { return list.GetItem(i); }
    /// The first token whose text is `text` (from index `from`); fails the test when none.
    TSourceToken* find(const std::u16string& text, int from = 0) const {
        for (int i = from; i < list.Count(); ++i)
            if (list.GetItem(i)->AsText == text) return list.GetItem(i);
        ADD_FAILURE() << "no token " << ToUtf8(text);
        return list.GetItem(0);
    }
    int pos(const std::u16string& text, int from = 0) const { return find(text, from)->PosInList; }
    TSourceTokenList list{true};
};

/// Restores gFmtOpt after each test. The helpers apply the letter-case rule to words, and its
/// defaults change keywords, functions and data types; the cases here compare texts as they were
/// written, so every case option starts at coNoChange and a case that wants a letter case sets it.
class TextOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TKxFmtOpt& o = *gFmtOpt;
        o.case_keywords = coNoChange;
        o.case_funcname = coNoChange;
        o.case_datatype = coNoChange;
        o.case_builtinfunc = coNoChange;
    }
    TKxFmtOpt& options() { return *gFmtOpt; }

private:
    FmtOptScope scope_;
};

/// Readable form of a text for failure messages: CR and LF spelled out.
inline std::string show(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c == u'\r')
            out += "<CR>";
        else if (c == u'\n')
            out += "<LF>";
        else if (c == u'\t')
            out += "<TAB>";
        else
            out += ToUtf8(std::u16string(1, c));
    }
    return out;
}

}  // namespace zant::testing
