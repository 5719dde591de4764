// The syntax check of the DB2 statements of a script that hold SQL PL (routines, triggers,
// BEGIN blocks, CALL, SET, RETURN and the statements kept as their words): a refusal is an
// error of the script, except where the parse stops at one of the forms below, which DB2
// accepts but no rule of the grammar reads. Such a statement keeps the fallback road with one
// warning entry that names the form. See db2stmtroutines.h.
#include <array>
#include <string_view>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2stmtroutines.h"
#include "platform/widestring.h"

namespace zant {

namespace {

bool isWord(const TSourceToken* t, std::u16string_view word) {
    return t != nullptr && MyCompareText(t->AsText, WideString(word)) == 0;
}

bool isText(const TSourceToken* t, std::u16string_view text) {
    return t != nullptr && t->AsText == text;
}

/// The solid tokens of a statement (comments left out), with the index of the first error.
struct Words {
    std::vector<const TSourceToken*> words;
    int at = -1;

    const TSourceToken* word(int i) const {
        return i >= 0 && i < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(i)]
                                                            : nullptr;
    }
    /// The word `n` places before the error (0: the error's own word).
    const TSourceToken* back(int n) const { return word(at - n); }
    /// The word `n` places after the error.
    const TSourceToken* ahead(int n) const { return word(at + n); }
    /// Whether the error stands at the first word of a statement of a body: after ";", BEGIN
    /// [ATOMIC], THEN, ELSE, DO, LOOP, REPEAT or a label.
    bool atBodyStatementStart() const {
        const TSourceToken* before = back(1);
        if (before == nullptr) return true;
        for (std::u16string_view w : {u"begin", u"atomic", u"then", u"else", u"do", u"loop",
                                      u"repeat"})
            if (isWord(before, w)) return true;
        return before->TokenType == ttSemicolon || isText(before, u":") ||
               before->AsText.ends_with(u':');
    }
    /// Index of the nearest word before the error, within `limit` words, that is `word`; -1.
    int findBack(std::u16string_view w, int limit = 64) const {
        for (int i = at; i >= 0 && at - i <= limit; --i)
            if (isWord(word(i), w)) return i;
        return -1;
    }
};

/// Text of the entry of a statement left to the fallback formatter at one of the forms below.
constexpr const char16_t* kNoRuleMessage =
    u"laid out by the fallback formatter: the grammar has no rule for this form";

/// A form DB2 accepts that no rule of the grammar reads, recognised at the word the parse
/// stopped at.
struct FormWithoutRule {
    const char* name;
    bool (*stopsHere)(const Words&);
};

constexpr std::array<FormWithoutRule, 11> kFormsWithoutRule = {{
    // COMMIT, ROLLBACK, SAVEPOINT and RELEASE SAVEPOINT as statements of a body: routine
    // bodies take queries, data changes, CALL, SET and RETURN, and the control statements.
    {"transaction statement in a body",
     [](const Words& w) {
         for (std::u16string_view s : {u"commit", u"rollback", u"savepoint", u"release"})
             if (isWord(w.back(0), s)) return w.atBodyStatementStart();
         return false;
     }},
    {"GET DIAGNOSTICS",
     [](const Words& w) {
         return isWord(w.back(0), u"get") && isWord(w.ahead(1), u"diagnostics");
     }},
    // RESIGNAL without a state or condition; RETURN without a value.
    {"bare RESIGNAL or RETURN",
     [](const Words& w) {
         const TSourceToken* t = w.back(0);
         const bool ends = t == nullptr || t->TokenType == ttSemicolon || t->TokenCode == 0 ||
                           isWord(t, u"end");
         return ends && (isWord(w.back(1), u"resignal") || isWord(w.back(1), u"return"));
     }},
    // CALL p () with empty parentheses.
    {"CALL with empty parentheses",
     [](const Words& w) {
         if (!isText(w.back(0), u")") || !isText(w.back(1), u"(")) return false;
         const int call = w.findBack(u"call", 8);
         return call >= 0;
     }},
    {"CREATE OR REPLACE of a routine",
     // The parse stops at OR, or at the routine word after REPLACE.
     [](const Words& w) {
         for (int n = 0; n <= 2; ++n)
             if (isWord(w.back(n), u"or") && isWord(w.back(n + 1), u"create")) return true;
         return false;
     }},
    // CREATE PROCEDURE p LANGUAGE SQL ... without a parameter list.
    {"CREATE PROCEDURE without parentheses",
     [](const Words& w) {
         if (isText(w.back(0), u"(")) return false;
         int i = w.at - 1;
         while (isText(w.word(i - 1), u".")) i -= 2;  // a qualified name
         return isWord(w.word(i - 1), u"procedure") && isWord(w.word(i - 2), u"create");
     }},
    // IN x BLOB(1M) AS LOCATOR: only a parameter without a mode takes AS LOCATOR.
    {"parameter mode with AS LOCATOR",
     [](const Words& w) {
         if (!isWord(w.back(0), u"as") || !isWord(w.ahead(1), u"locator")) return false;
         for (int i = w.at - 1; i >= 0; --i) {
             const TSourceToken* t = w.word(i);
             if (isText(t, u",") || isText(t, u"(")) {
                 const TSourceToken* first = w.word(i + 1);
                 return isWord(first, u"in") || isWord(first, u"out") || isWord(first, u"inout");
             }
         }
         return false;
     }},
    // IN x myschema.mytype: a parameter type is a built-in type or a plain name.
    {"schema-qualified parameter type",
     [](const Words& w) {
         if (!isText(w.back(0), u".")) return false;
         const int routine = std::max(w.findBack(u"procedure"), w.findBack(u"function"));
         if (routine < 0 || !isWord(w.word(routine - 1), u"create")) return false;
         int depth = 0;
         for (int i = routine + 1; i < w.at; ++i) {
             if (isText(w.word(i), u"(")) ++depth;
             if (isText(w.word(i), u")")) --depth;
         }
         return depth == 1;
     }},
    // CREATE TRIGGER t BEFORE INSERT: the rules know NO CASCADE BEFORE only.
    {"BEFORE without NO CASCADE",
     [](const Words& w) {
         if (!isWord(w.back(0), u"before")) return false;
         int i = w.at - 1;
         while (isText(w.word(i - 1), u".")) i -= 2;
         return isWord(w.word(i - 1), u"trigger");
     }},
    // DECLARE c CURSOR [WITH HOLD] [WITH RETURN ...] FOR stmt: a cursor for a prepared
    // statement's name.
    {"cursor declared for a statement name",
     [](const Words& w) {
         const TSourceToken* t = w.back(0);
         const bool afterName = t == nullptr || t->TokenType == ttSemicolon || t->TokenCode == 0;
         const int forAt = afterName ? w.at - 2 : w.at - 1;
         if (!isWord(w.word(forAt), u"for")) return false;
         if (afterName && w.word(w.at - 1)->TokenType != ttIdentifier) return false;
         for (int i = forAt - 1; i >= 0 && forAt - i <= 8; --i)
             if (isWord(w.word(i), u"cursor")) return true;
         return false;
     }},
    // RETURNS type CAST FROM type AS TEMPLATE: only AS LOCATOR may follow CAST FROM.
    {"AS TEMPLATE after CAST FROM",
     [](const Words& w) {
         const TSourceToken* t = w.back(0);
         if (!isWord(t, u"template") && !(isWord(t, u"as") && isWord(w.ahead(1), u"template")))
             return false;
         return w.findBack(u"cast", 12) >= 0 && w.findBack(u"returns", 16) >= 0;
     }},
}};

/// The words of the statement and the index of the one the first error names; at -1 when the
/// error names none of them (the end of the input counts as one word past the last).
Words wordsAtError(const TCustomSqlStatement* s) {
    Words w;
    const TSourceTokenList* list = s->SourceTokenList.get();
    if (list == nullptr || s->ErrorCount == 0) return w;
    const TSyntaxError& first = s->SyntaxErrors[0];
    const bool atEnd = first.errorstr.starts_with(u"end of input");
    for (int i = 0; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (!t->IsSolidToken() || t->IsComment()) continue;
        if (t->LineNo == first.errorxpos && t->ColumnNo == first.errorypos && !atEnd)
            w.at = static_cast<int>(w.words.size());
        w.words.push_back(t);
    }
    if (atEnd) w.at = static_cast<int>(w.words.size());
    return w;
}

}  // namespace

int CheckDb2ScriptSyntax(TCustomSqlStatement* s, int grammarResult) {
    if (grammarResult == 0 && s->Root != nullptr) return 0;
    if (s->ErrorCount > 0) {
        const Words w = wordsAtError(s);
        // A statement of comments only (the options comment of a script) has nothing to read.
        if (w.words.empty()) {
            s->clear();
            s->Root = nullptr;
            return 0;
        }
        if (w.at < 0) return grammarResult;
        const FormWithoutRule* met = nullptr;
        for (const FormWithoutRule& form : kFormsWithoutRule)
            if (met == nullptr && form.stopsHere(w)) met = &form;
        if (met == nullptr) return grammarResult;
        // The refusal is no error of the script, but the statement still goes to the fallback
        // formatter: one entry says so, at the word the parse stopped at, and names the form.
        const TSourceToken* at = w.back(0) != nullptr ? w.back(0) : w.word(w.at - 1);
        s->clear();
        s->Root = nullptr;
        if (at != nullptr)
            s->SetErrorMessage(spWarning,
                               WideString(kNoRuleMessage) + u" (" + FromUtf8(met->name) + u")",
                               at->AsText, at->LineNo, at->ColumnNo);
        return 0;
    }
    s->clear();
    s->Root = nullptr;
    return 0;
}

}  // namespace zant
