// The MySQL splitter: cuts the token list into statements at ";" or at the delimiter that a
// DELIMITER line set, keeps each DELIMITER line a statement of its own, and keeps a stored
// routine whole however many ";" its body holds.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "facade/quorinparser_mysql.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kCodeIdent = 264, kCodeCreate = 307, kCodeBegin = 351, kCodeEnd = 313,
                  kCodeCase = 316, kCodeIf = 305, kCodeLoop = 490, kCodeWhile = 460,
                  kCodeRepeat = 494, kCodeDefault = 530;

bool isRoutineType(TSqlStatementType type) {
    return type == sstMySQLCreateProcedure || type == sstMySQLCreateFunction ||
           type == sstMySQLCreateTrigger;
}

/// CREATE [OR REPLACE] [DEFINER = user] [SQL SECURITY ...] PROCEDURE | FUNCTION | TRIGGER |
/// EVENT: the routine kind named within the first words after CREATE; sstUnknown for EVENT,
/// sstCreateView for a VIEW, sstInvalid when none is named before "(" or the statement's end.
TSqlStatementType routineAfterCreate(const TSourceTokenList& list, int index) {
    int solid = 0;
    for (int i = index + 1; i < list.Count() && solid < 16; ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenCode == 0) break;
        if (!t->IsSolidToken()) continue;
        ++solid;
        if (t->TokenType == ttSemicolon || t->TokenType == ttOpenBracket ||
            t->TokenCode == kCodeMySQLDelimiterText)
            break;
        const WideString& w = t->AsText;
        if (MySameText(w, u"procedure")) return sstMySQLCreateProcedure;
        if (MySameText(w, u"function")) return sstMySQLCreateFunction;
        if (MySameText(w, u"trigger")) return sstMySQLCreateTrigger;
        if (MySameText(w, u"event")) return sstUnknown;
        if (MySameText(w, u"view")) return sstCreateView;
        if (MySameText(w, u"table") || MySameText(w, u"view") || MySameText(w, u"index") ||
            MySameText(w, u"database") || MySameText(w, u"schema"))
            break;
    }
    return sstInvalid;
}

/// A DELIMITER line the client takes as its command: the word first on its line, after a ";"
/// (which ends a statement for the client, whatever BEGIN it follows), with its argument on the
/// same line.
bool isClientDelimiterCommand(const TSourceTokenList& list, int index) {
    if (list.GetItem(index)->TokenCode != kCodeMySQLDelimiter) return false;
    if (index + 2 >= list.Count() || list.GetItem(index + 1)->TokenCode != kTokenCodeBlank)
        return false;
    const TSourceToken* argument = list.GetItem(index + 2);
    if (argument->TokenCode == 0 || isNonSolidCode(argument)) return false;
    int k = index - 1;
    while (k >= 0 && list.GetItem(k)->TokenCode == kTokenCodeBlank) --k;
    if (k < 0 || list.GetItem(k)->TokenCode != kTokenCodeLineBreak) return false;
    while (k >= 0 && isNonSolidCode(list.GetItem(k))) --k;
    return k >= 0 && list.GetItem(k)->TokenType == ttSemicolon;
}

/// A DELIMITER right after a comment on its line ("/* c */DELIMITER ;;"): the client sends it to
/// the server as text instead of taking it as its command, as the token builder reads it.
bool followsCommentOnLine(const TSourceTokenList& list, int index) {
    int k = index - 1;
    while (k >= 0 && list.GetItem(k)->TokenCode == kTokenCodeBlank) --k;
    return k >= 0 && list.GetItem(k)->IsComment();
}

}  // namespace

WideString MySQLDelimiterOfLine(TSourceTokenList& list, int delimiterIndex, bool mark) {
    WideString text;
    for (int i = delimiterIndex + 1; i < list.Count(); ++i) {
        TSourceToken* t = list.GetItem(i);
        const bool blank = t->TokenCode == kTokenCodeBlank || t->TokenCode == kTokenCodeLineBreak ||
                           t->TokenCode == 0 || t->IsComment();
        if (blank) {
            if (text.empty() && t->TokenCode == kTokenCodeBlank) continue;
            break;
        }
        text += t->AsText;
        if (mark) {
            // Neither a code nor a type that ends a statement: the line's ";" is its argument.
            t->TokenCode = kCodeMySQLDelimiterText;
            t->TokenType = ttSTMT_DELIMITER;
        }
    }
    return text;
}

int MySQLDelimiterTokensAt(const TSourceTokenList& list, int index, const WideString& delimiter) {
    std::size_t matched = 0;
    int i = index;
    while (matched < delimiter.size() && i < list.Count()) {
        const TSourceToken* t = list.GetItem(i);
        const WideString& w = t->AsText;
        if (t->TokenCode == 0 || w.empty() || isNonSolidCode(t) || w.size() > delimiter.size() - matched ||
            !MySameText(w, std::u16string_view(delimiter).substr(matched, w.size())))
            return 0;
        matched += w.size();
        ++i;
    }
    return matched == delimiter.size() && matched > 0 ? i - index : 0;
}

int TCustomQuorinParser::DoMySQLGetRawSqlStatements() {
    CurrentSqlStatement = nullptr;
    FindSqlState = stNormal;
    if (Lexer_) Lexer_->delimiterText = MySQLStartDelimiter;
    // The delimiter in force: ";" until a DELIMITER line sets another. Any other delimiter
    // alone ends a statement, as in the command-line client; ";" then ends none.
    WideString delimiter = MySQLStartDelimiter.empty() ? WideString(u";") : MySQLStartDelimiter;
    // BEGIN ... END and CASE ... END pairs open in a routine body ended by ";".
    int blockDepth = 0;
    TSourceTokenList* list = SourceTokenList.get();
    const int count = list->Count();

    auto report = [this](TCustomSqlStatement* s) { DoOnGetRawSqlStatementEvent(s); };
    auto link = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->AddTokenToList(t);
    };
    auto otherDelimiter = [&] { return delimiter != u";"; };
    // Links the delimiter's tokens from i on to the current statement, which they end.
    auto endAtDelimiter = [&](int& i, int n) {
        TSourceToken* last = nullptr;
        for (int k = 0; k < n; ++k) {
            last = list->GetItem(i + k);
            last->TokenCode = kCodeMySQLDelimiterText;
            link(last);
        }
        i += n - 1;
        CurrentSqlStatement->TerminatorToken = last;
        FindSqlState = stNormal;
        report(CurrentSqlStatement);
    };

    for (int i = 0; i < count; ++i) {
        TSourceToken* t = list->GetItem(i);
        list->Curpos = i;
        if (t->TokenCode == 0) break;
        if (t->TokenCode == kCodeDefault && i + 1 < count && list->GetItem(i + 1)->TokenCode == u'.')
            t->TokenCode = kCodeIdent;

        switch (FindSqlState) {
            case stNormal: {
                if (isNonSolidCode(t) || t->TokenType == ttSemicolon) {
                    link(t);
                    break;
                }
                // A delimiter between statements ends nothing; it stays with what it follows.
                if (const int n = otherDelimiter() ? MySQLDelimiterTokensAt(*list, i, delimiter) : 0) {
                    for (int k = 0; k < n; ++k) link(list->GetItem(i + k));
                    i += n - 1;
                    break;
                }
                TCustomSqlStatement* n =
                    t->TokenCode == kCodeMySQLDelimiter && followsCommentOnLine(*list, i)
                        ? nullptr
                        : SqlCmds->isSql(t, DbVendor, FindSqlState, CurrentSqlStatement);
                // CREATE OR REPLACE, ALGORITHM = ..., DEFINER = ... before VIEW: a plain statement.
                if (n == nullptr && t->TokenCode == kCodeCreate &&
                    routineAfterCreate(*list, i) == sstCreateView)
                    n = MakeStatementOfType(sstCreateView, DbVendor);
                if (n == nullptr && t->TokenCode == kCodeCreate) {
                    // A routine whose header the start table does not know (DEFINER = user@host,
                    // OR REPLACE, an event): its body must stay whole all the same.
                    const TSqlStatementType kind = routineAfterCreate(*list, i);
                    if (kind == sstUnknown) {
                        n = new TUnknownSqlStatement(DbVendor);
                    } else if (kind != sstInvalid) {
                        n = MakeStatementOfType(kind, DbVendor);
                    }
                    if (n != nullptr) {
                        CurrentSqlStatement = n;
                        link(t);
                        FindSqlState = stStoredProcedure;
                        RoutineDelimiterChar = u';';
                        blockDepth = 0;
                        break;
                    }
                }
                if (n == nullptr) {
                    // Every statement of a script ends with its delimiter, so a word the start
                    // table does not know still begins one (UNLOCK TABLES, START TRANSACTION).
                    auto* unknown = new TUnknownSqlStatement(DbVendor);
                    unknown->SqlStatementType = sstUnknown;
                    n = unknown;
                }
                CurrentSqlStatement = n;
                link(t);
                if (isRoutineType(n->SqlStatementType)) {
                    FindSqlState = stStoredProcedure;
                    RoutineDelimiterChar = u';';
                    blockDepth = 0;
                } else {
                    FindSqlState = stSql;
                }
                break;
            }
            case stSql: {
                if (CurrentSqlStatement->SqlStatementType == sstMySQLDelimiter) {
                    // The DELIMITER line is a statement of its own, up to its line break.
                    if (t->TokenCode == kTokenCodeLineBreak) {
                        const int at = CurrentSqlStatement->SourceTokenList->Count() > 0
                                           ? CurrentSqlStatement->SourceTokenList->GetItem(0)->PosInList
                                           : -1;
                        if (at >= 0) {
                            const WideString next = MySQLDelimiterOfLine(*list, at, true);
                            if (!next.empty()) delimiter = next;
                            if (Lexer_) Lexer_->delimiterText = delimiter == u";" ? WideString() : delimiter;
                        }
                        link(t);
                        FindSqlState = stNormal;
                        report(CurrentSqlStatement);
                        break;
                    }
                    link(t);
                    break;
                }
                if (otherDelimiter()) {
                    if (const int n = MySQLDelimiterTokensAt(*list, i, delimiter)) {
                        endAtDelimiter(i, n);
                        break;
                    }
                    link(t);
                    break;
                }
                link(t);
                if (t->TokenType == ttSemicolon) {
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            }
            case stStoredProcedure: {
                // A routine whose BEGIN has no END yet ends before a DELIMITER line, as the
                // client reads it; the line is read again as a statement of its own.
                if (!otherDelimiter() && isClientDelimiterCommand(*list, i)) {
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                    --i;
                    break;
                }
                if (otherDelimiter()) {
                    if (const int n = MySQLDelimiterTokensAt(*list, i, delimiter)) {
                        endAtDelimiter(i, n);
                        break;
                    }
                    link(t);
                    break;
                }
                link(t);
                if (t->TokenCode == kCodeBegin) {
                    if (RoutineDelimiterChar != DelimiterChar) RoutineDelimiterChar = DelimiterChar;
                    ++blockDepth;
                } else if (t->TokenCode == kCodeCase) {
                    const TSourceToken* prev = list->SolidTokenBefore(i);
                    if (prev == nullptr || prev->TokenCode != kCodeEnd) ++blockDepth;
                } else if (t->TokenCode == kCodeEnd) {
                    // END IF, END LOOP, END WHILE and END REPEAT close what opened no block.
                    const TSourceToken* next = list->NextSolidToken(i, 1, false);
                    const int32_t c = next != nullptr ? next->TokenCode : 0;
                    if (c != kCodeIf && c != kCodeLoop && c != kCodeWhile && c != kCodeRepeat &&
                        blockDepth > 0)
                        --blockDepth;
                } else if (t->TokenType == ttSemicolon && blockDepth == 0) {
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            }
            default:
                link(t);
                if (t->TokenType == ttSemicolon) {
                    report(CurrentSqlStatement);
                    FindSqlState = stNormal;
                }
                break;
        }
    }
    if (CurrentSqlStatement != nullptr && FindSqlState != stNormal) report(CurrentSqlStatement);
    return GetErrorCount();
}

WideString TCustomQuorinParser::mysqlDelimiterInForce(const TSourceTokenList* list, int index) {
    if (list == nullptr) return WideString();
    if (list != MySQLDelimiterScanList_ || index < MySQLDelimiterScanAt_) {
        MySQLDelimiterScanList_ = list;
        MySQLDelimiterScanAt_ = 0;
        MySQLDelimiterScanned_ = MySQLStartDelimiter;
    }
    for (; MySQLDelimiterScanAt_ < index && MySQLDelimiterScanAt_ < list->Count();
         ++MySQLDelimiterScanAt_) {
        const int i = MySQLDelimiterScanAt_;
        if (list->GetItem(i)->TokenCode != kCodeMySQLDelimiter) continue;
        // A DELIMITER line: its argument's tokens carry the delimiter code.
        const TSourceToken* next = list->NextSolidToken(i, 1, false);
        if (next == nullptr || next->TokenCode != kCodeMySQLDelimiterText) continue;
        const WideString text = MySQLDelimiterOfLine(*const_cast<TSourceTokenList*>(list), i, false);
        if (!text.empty()) MySQLDelimiterScanned_ = text == u";" ? WideString() : text;
    }
    return MySQLDelimiterScanned_;
}

WideString TCustomQuorinParser::MySQLDelimiterAtLine(int line) {
    const TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr) return MySQLStartDelimiter;
    // The first token on the line or after it: the lines are read in order.
    int low = 0, high = list->Count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (list->GetItem(mid)->LineNo < line)
            low = mid + 1;
        else
            high = mid;
    }
    return mysqlDelimiterInForce(list, low);
}

}  // namespace zant
