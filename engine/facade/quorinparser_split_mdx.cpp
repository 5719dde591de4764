// The MDX statement splitter: a statement runs to its ";", and a SCOPE statement to the ";"
// after its matching END SCOPE, however many SCOPE, CASE and IF blocks it holds.
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "facade/quorinparser.h"

namespace zant {

namespace {

constexpr int32_t kCodeIf = 305, kCodeEnd = 313, kCodeCase = 316, kCodeScope = 524;

}  // namespace

int TCustomQuorinParser::DoMdxGetRawSqlStatements() {
    CurrentSqlStatement = nullptr;
    FindSqlState = stNormal;
    int scopeDepth = 0;
    bool seenEnd = false;
    TSourceToken* prevSolid = nullptr;
    TSourceTokenList* list = SourceTokenList.get();
    const int count = list->Count();

    auto report = [this](TCustomSqlStatement* s) { DoOnGetRawSqlStatementEvent(s); };
    auto link = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->AddTokenToList(t);
    };

    for (int i = 0; i < count; ++i) {
        TSourceToken* t = list->GetItem(i);
        list->Curpos = i;
        const TSourceToken* prev = prevSolid;
        if (t->IsSolidToken()) prevSolid = t;

        switch (FindSqlState) {
            case stNormal: {
                if (isNonSolidCode(t) || t->TokenType == ttSemicolon) {
                    if (t->TokenType == ttSemicolon && prev != nullptr &&
                        prev->TokenType == ttSemicolon) {
                        // ";;": the second one ends nothing; it stays in the text as a comment.
                        t->TokenType = ttSlashStarComment;
                        t->TokenCode = kTokenCodeDoubleHyphenComment;
                        prevSolid = const_cast<TSourceToken*>(prev);
                    }
                    link(t);
                    break;
                }
                TCustomSqlStatement* n = SqlCmds->isSql(t, DbVendor, FindSqlState, CurrentSqlStatement);
                CurrentSqlStatement = n;
                if (n == nullptr) {
                    startError(t);
                    break;
                }
                link(t);
                if (n->SqlStatementType == sstMdxScope) {
                    FindSqlState = stStoredProcedure;
                    seenEnd = false;
                    scopeDepth = 1;
                } else {
                    FindSqlState = stSql;
                }
                break;
            }
            case stSql:
                link(t);
                if (t->TokenType == ttSemicolon) {
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            case stStoredProcedure:
                // END SCOPE, END IF and CASE ... END each close what they opened.
                if (t->TokenCode == kCodeIf || t->TokenCode == kCodeCase) {
                    if (prev == nullptr || prev->TokenCode != kCodeEnd) ++scopeDepth;
                } else if (t->TokenCode == kCodeScope) {
                    if (prev == nullptr || prev->TokenCode != kCodeEnd) ++scopeDepth;
                } else if (t->TokenCode == kCodeEnd) {
                    seenEnd = true;
                    if (scopeDepth > 0) --scopeDepth;
                }
                link(t);
                if (t->TokenType == ttSemicolon && scopeDepth == 0 && seenEnd) {
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            default:  // stError: the tokens up to the next statement belong to the error
                link(t);
                if (t->TokenType == ttSemicolon) {
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
        }
    }
    if (CurrentSqlStatement != nullptr && FindSqlState != stNormal) report(CurrentSqlStatement);
    return GetErrorCount();
}

}  // namespace zant
