// The statement list of a script or a body, and the small statements that need no grammar:
// unknown text, SQL*Plus command lines and ALTER SESSION. They keep their tokens as they are.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "statements/sqlstatement.h"

namespace zant {

// ---- TKxStatementList ------------------------------------------------------------------------

TCustomSqlStatement* TKxStatementEnumerator::GetCurrent() const {
    return List_->GetStatement(Index_);
}

// Index_ stops at Count() and goes no further, so calls past the end keep returning false and
// GetCurrent then gets null from GetStatement's range check.
bool TKxStatementEnumerator::MoveNext() {
    if (Index_ < List_->Count()) ++Index_;
    return Index_ < List_->Count();
}

// The flag is read by Remove and Clear alone: an owning list deletes what they take out, a
// non-owning one just forgets it. Since Clear deletes entry by entry, an owning list must hold a
// statement no more than once.
TKxStatementList::TKxStatementList(bool ownsStatements)
    : TKx_Node(nullptr), OwnsStatements_(ownsStatements) {}

TKxStatementList::~TKxStatementList() { Clear(); }

int TKxStatementList::Add(TCustomSqlStatement* statement) {
    Items_.push_back(statement);
    return Count() - 1;
}

void TKxStatementList::Insert(int index, TCustomSqlStatement* statement) {
    // A position outside the list means append: with 3 statements, both -1 and 7 become 3.
    if (index < 0 || index > Count()) index = Count();
    Items_.insert(Items_.begin() + index, statement);
}

TCustomSqlStatement* TKxStatementList::GetStatement(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Items_[static_cast<std::size_t>(index)];
}

int TKxStatementList::IndexOf(const TCustomSqlStatement* statement) const {
    for (int i = 0; i < Count(); ++i)
        if (Items_[static_cast<std::size_t>(i)] == statement) return i;
    return -1;
}

// The caller takes over the statement, even from an owning list; a bad index gives null and
// changes nothing.
TCustomSqlStatement* TKxStatementList::Extract(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    TCustomSqlStatement* s = Items_[static_cast<std::size_t>(index)];
    Items_.erase(Items_.begin() + index);
    return s;
}

void TKxStatementList::Remove(int index) {
    // With a bad index this is null, and deleting null does nothing.
    TCustomSqlStatement* s = Extract(index);
    if (OwnsStatements_) delete s;
}

void TKxStatementList::Clear() {
    // Last first, as an owner frees its children.
    while (!Items_.empty()) {
        TCustomSqlStatement* s = Items_.back();
        // The entry leaves the list before its statement is deleted, so the list holds no dangling
        // pointer while the destructor runs.
        Items_.pop_back();
        if (OwnsStatements_) delete s;
    }
}

void TKxStatementList::SetStatement(int index, TCustomSqlStatement*) {
    if (index >= 0 && index < Count()) Items_[static_cast<std::size_t>(index)] = nullptr;
}

TSourceToken* TKxStatementList::GetStartToken() {
    TCustomSqlStatement* s = GetStatement(0);
    return s != nullptr ? s->GetStartToken() : nullptr;
}

TSourceToken* TKxStatementList::GetEndToken() {
    // On an empty list the index is -1, which GetStatement turns into null.
    TCustomSqlStatement* s = GetStatement(Count() - 1);
    return s != nullptr ? s->GetEndToken() : nullptr;
}

// ---- TUnknownSqlStatement ---------------------------------------------------------------------

TUnknownSqlStatement::TUnknownSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {}

int TUnknownSqlStatement::DoCheckSyntax() {
    // parseAndBind resets Parsed and returns early when there is no Root, before its own
    // assignment, so the flag has to be set here.
    Parsed = true;
    return 0;
}

void TUnknownSqlStatement::BuildSql() { SqlText = GetPreparedSqlText(); }

// Collects the text up to the first semicolon. Runs of line breaks shrink to one, and comments are
// dropped unless they are the first or last token.
WideString TUnknownSqlStatement::GetAsPrettyText() {
    WideString result;
    const int n = SourceTokenList->Count();
    bool started = false;
    auto breaksLine = [](const TSourceToken* t) {
        return t->TokenType == ttReturn && !t->InSqlplusCmd;
    };
    for (int i = 0; i < n; ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenType == ttSemicolon) break;
        if (t->TokenCode == 0) continue;
        if (!started) {
            result = t->GetAsPrettyText();
            started = true;
            continue;
        }
        // This stands before the comment test, so a closing comment is still written, and it ends
        // the loop before the look-ahead at i + 1 could leave the list.
        if (i == n - 1) {
            result += t->GetAsPrettyText();
            break;
        }
        if (t->IsComment()) continue;
        if (breaksLine(t)) {
            const bool endsWithBreak =
                !result.empty() && (result.back() == u'\n' || result.back() == u'\r');
            if (!t->GetIsEmptyLines() && !endsWithBreak) result += t->AsText;
            continue;
        }
        if (t->TokenType == ttWhiteSpace && t->AsText.empty()) continue;
        TSourceToken* next = SourceTokenList->GetItem(i + 1);
        // A token takes its pretty form when its neighbour is of a kind this loop may drop: a
        // comment, a line break or an empty blank.
        const bool prettyHere = next->IsComment() || breaksLine(next) ||
                                (next->TokenType == ttWhiteSpace && next->AsText.empty());
        result += prettyHere ? t->GetAsPrettyText() : t->AsText;
    }
    return result;
}

// ---- TSqlplusCmdStatement ---------------------------------------------------------------------

TSqlplusCmdStatement::TSqlplusCmdStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    SqlStatementType = sstSqlplusCmd;
}

int TSqlplusCmdStatement::DoCheckSyntax() {
    Parsed = true;
    return 0;
}

int TSqlplusCmdStatement::DoParseStatement(TCustomSqlStatement*) {
    TSourceToken* first = GetFirstToken();
    // An empty statement has no first token. After the change GetPreparedSqlText still yields "/",
    // through its loop instead of its ttDiv shortcut.
    if (first != nullptr && first->TokenType == ttDiv) first->TokenType = ttSTMT_DELIMITER;
    return 0;
}

void TSqlplusCmdStatement::BuildSql() {
    SqlText.clear();
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        // Unlike GetPreparedSqlText, this keeps comments, line breaks and the closing delimiter;
        // just the tokens with code 0 are left out.
        if (t->TokenCode != 0) SqlText += t->AsText;
    }
}

WideString TSqlplusCmdStatement::GetPreparedSqlText() {
    const int n = SourceTokenList->Count();
    // Without this case the loop would take the lone slash for a closing delimiter and return an
    // empty text.
    if (n == 1 && SourceTokenList->GetItem(0)->TokenType == ttDiv) return u"/";
    WideString result;
    for (int i = 0; i < n; ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        // Only the last token counts as a delimiter: the tokens @ a / b ; give "@a/b", with the
        // inner slash kept.
        if (i == n - 1 && (t->TokenType == ttSemicolon || t->TokenType == ttDiv || t->IsComment()))
            break;
        // Dropping line breaks together with the continuation character joins a command spread
        // over several lines into one.
        if (t->TokenType == ttReturn || t->IsComment() || t->TokenType == ttSqlplusConcateChar)
            continue;
        result += t->AsText;
    }
    return result;
}

WideString TSqlplusCmdStatement::GetAsXmlText() {
    const WideString name = u"TSqlplusCmdStatement";
    // A "]]>" inside the text would end the section early: split it there. Control characters
    // that XML does not allow are shown by their pictures.
    WideString text = ControlPictures(GetAsText());
    for (std::size_t at = text.find(u"]]>"); at != WideString::npos;
         at = text.find(u"]]>", at + 12))
        text.replace(at, 3, u"]]]]><![CDATA[>");
    return u"<" + name + u"><![CDATA[" + text + u"]]></" + name + u">";
}

// ---- TAlterSessionStatement -------------------------------------------------------------------

TAlterSessionStatement::TAlterSessionStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    SqlStatementType = sstAlterSession;
}

// Replaces the base check, so no grammar parser is made and the tokens are accepted as they stand.
int TAlterSessionStatement::DoCheckSyntax() {
    Parsed = true;
    return 0;
}

void TAlterSessionStatement::BuildSql() { SqlText = GetPreparedSqlText(); }

}  // namespace zant
