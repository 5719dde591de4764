// Cutting the script's token list into raw statements: the entry GetRawSqlStatements, what every
// splitter shares, and the splitter of SQL Server (which serves the generic dialect and Access).
// One pass over the tokens; the recogniser is asked once per solid token.
#include <memory>
#include <string>

#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widecase.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kCodeBegin = 351, kCodeCase = 316, kCodeEnd = 313, kCodeElse = 349, kCodeGo = 463,
                  kCodeCreate = 307, kCodeAlter = 426, kCodeCatch = 462, kCodeConversation = 1075,
                  kCodeWith = 311;

bool isRoutineType(TSqlStatementType type) {
    return type >= sstMssqlCreateProcedure && type <= sstMssqlAlterFunction;
}

bool isIfOrWhile(const TCustomSqlStatement* s) {
    return s != nullptr &&
           (s->SqlStatementType == sstMssqlIf || s->SqlStatementType == sstMssqlWhile);
}

/// MERGE, INSERT, UPDATE or DELETE: a statement that can stand in brackets as a table source.
bool isDataChange(const TCustomSqlStatement* s) {
    const TSqlStatementType t = s->SqlStatementType;
    return t == sstMerge || t == sstInsert || t == sstUpdate || t == sstDelete;
}

TCustomSqlStatement* newBareExecute(TDbVendor vendor) {
    // A dialect with an EXECUTE class of its own tells the bare call from the tree.
    TCustomSqlStatement* own = MakeStatementOfType(sstMssqlExec, vendor);
    if (dynamic_cast<TKxStatementShell*>(own) == nullptr) return own;
    delete own;
    auto* exec = new TKxStatementShell("TMssqlExecute", vendor, sstMssqlExec);
    exec->ExecType = metNoExecKeyword;
    return exec;
}

}  // namespace

int TCustomQuorinParser::GetRawSqlStatements() {
    if (ReuseTokenList_) {
        // As a reading would: no error and no statement of before.
        ReuseTokenList_ = false;
        ErrorCount_ = 0;
        freeStatements();
    } else if (const int r = SQLTextToTokenList(); r != 0) {
        return r;
    }
    try {
        return DoGetRawSqlStatements();
    } catch (const std::exception& e) {
        // The statement being filled was never reported: nobody else owns it.
        if (CurrentSqlStatement != nullptr && SqlStatements.IndexOf(CurrentSqlStatement) < 0)
            delete CurrentSqlStatement;
        CurrentSqlStatement = nullptr;
        addMessageError(u"Fatal error(123):" + FromUtf8(e.what()));
        return -1;
    }
}

int TCustomQuorinParser::DoGetRawSqlStatements() {
    // The statements were freed by readsql; only the slots remain.
    while (SqlStatements.Count() > 0) SqlStatements.Extract(SqlStatements.Count() - 1);
    if (!SourceTokenList) return -1;
    switch (DbVendor) {
        case DbVOracle:
            return DoOracleGetRawSqlStatements();
        case DbVMysql:
            return DoMySQLGetRawSqlStatements();
        case DbVDB2:
            return DoDB2GetRawSqlStatements();
        case DbVMdx:
            return DoMdxGetRawSqlStatements();
        default:
            return DoMssqlGetRawSqlStatements();
    }
}

void TCustomQuorinParser::DoOnGetRawSqlStatementEvent(TCustomSqlStatement* statement) {
    if (OnGetRawSqlStatement) {
        const TSourceTokenList* list = statement->SourceTokenList.get();
        const int n = list->Count();
        const int startPos = n > 0 ? list->GetItem(0)->PosInList : -1;
        const int endPos = n > 0 ? list->GetItem(n - 1)->PosInList : -1;
        OnGetRawSqlStatement(this, statement->SqlStatementType, startPos, endPos);
    }
    // The statements of one split share one copy of the handlers: the last statement's set is
    // taken while it is still the one this facade handed out (the split changes no handler; a
    // report handler might, so with one every statement gets a fresh copy).
    std::shared_ptr<TStatementEvents> events;
    const TCustomSqlStatement* last =
        SqlStatements.Count() > 0 ? SqlStatements.GetStatement(SqlStatements.Count() - 1) : nullptr;
    if (last != nullptr && !OnGetRawSqlStatement && last->GetEvents() &&
        last->GetEvents()->HandedBy == this) {
        events = last->GetEvents();
    } else {
        TStatementEvents handlers;
        handlers.OnFieldToken = OnFieldToken;
        handlers.OnTableToken = OnTableToken;
        handlers.OnDatabaseToken = OnDatabaseToken;
        handlers.OnParserTokenEvent = OnParserTokenEvent;
        handlers.OnParserTokenError = OnParserTokenError;
        handlers.OnBindVar = OnBindVar;
        handlers.OnSqlVar = OnSqlVar;
        handlers.OnMetaDatabaseTableColumn = OnMetaDatabaseTableColumn;
        handlers.OnStatementField = OnStatementField;
        handlers.OnStatementTable = OnStatementTable;
        handlers.HandedBy = this;
        if (handlers.any()) events = std::make_shared<TStatementEvents>(std::move(handlers));
    }
    SqlStatements.Add(statement);
    statement->SetOwnerZANT(this);
    statement->SetEvents(std::move(events));
}

void TCustomQuorinParser::startError(TSourceToken* token) {
    if (OnTokenlizerTokenError) OnTokenlizerTokenError(this, token);
    ParseErrorMessageHandle(spTokenlize, u"Error when tokenlize", token->AsText, token->LineNo,
                            token->ColumnNo);
    token->TokenType = ttTokenlizerErrorToken;
    FindSqlState = stError;
    auto* unknown = new TUnknownSqlStatement(DbVendor);
    unknown->SqlStatementType = sstInvalid;
    CurrentSqlStatement = unknown;
    unknown->AddTokenToList(token);
}

bool TCustomQuorinParser::IsValidForNewMssqlCmd(TSqlStatementType type, int index) const {
    const TSourceTokenList* list = SourceTokenList.get();
    if (list == nullptr || index < 0 || index >= list->Count()) return false;
    if (list->GetItem(index)->TokenType != ttReturn) return false;
    const TSourceToken* next = nullptr;
    for (int i = index + 1; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace || t->IsComment()) continue;
        next = t;
        break;
    }
    if (next == nullptr) return false;
    auto is = [&](const char16_t* w) { return MyCompareText(next->AsText, w) == 0; };
    if (type >= sstMssqlCreateProcedure && type <= sstMssqlBlock)
        return is(u"go") || is(u"use") || (type == sstMssqlIf && is(u"if")) ||
               (type == sstMssqlWhile && is(u"while"));
    static const char16_t* const words[] = {
        u"alter",  u"backup", u"begin",    u"bulk",     u"close",    u"commit",  u"deallocate",
        u"declare", u"delete", u"deny",    u"drop",     u"exec",     u"execute", u"fetch",
        u"go",     u"if",     u"insert",   u"kill",     u"open",     u"print",   u"restore",
        u"revoke", u"rollback", u"save",   u"select",   u"set",      u"setuser", u"shutdown",
        u"truncate", u"update", u"use",    u"while"};
    for (const char16_t* w : words)
        if (is(w)) return true;
    return false;
}

int TCustomQuorinParser::DoMssqlGetRawSqlStatements() {
    CurrentSqlStatement = nullptr;
    FindSqlState = stNormal;
    int blockDepth = 0, tryDepth = 0, caseDepth = 0;
    // Brackets open in the current statement, and the depth at which a data-changing statement
    // nested in it as a table source began (0: none): FROM (MERGE ... OUTPUT ...) AS x.
    int parenDepth = 0, nestedDepth = 0;
    TSourceToken* prevSolid = nullptr;
    TSourceTokenList* list = SourceTokenList.get();
    const int count = list->Count();
    SplitLookedPastFirstLine_ = false;

    auto report = [this](TCustomSqlStatement* s) { DoOnGetRawSqlStatementEvent(s); };
    auto appendPlain = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->SourceTokenList->Add(t);
    };
    auto link = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->AddTokenToList(t);
    };
    // Nesting counts belong to one statement: a BEGIN or CASE left open in one statement (or
    // batch) must not decide where the next one ends.
    auto resetDepths = [&] { blockDepth = tryDepth = caseDepth = parenDepth = nestedDepth = 0; };
    auto stateForNew = [&](TCustomSqlStatement* n) {
        resetDepths();
        const TSqlStatementType type = n->SqlStatementType;
        if (isRoutineType(type)) return stStoredProcedure;
        if (type == sstMssqlGo) return stNormal;
        if (type == sstMssqlTryCatch) {
            tryDepth = 0;
            return stTryCatch;
        }
        return stSql;
    };
    // GO ends whatever is open: the current statement, then the GO itself.
    auto goEndsAll = [&](TCustomSqlStatement* go, TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) report(CurrentSqlStatement);
        CurrentSqlStatement = go;
        link(t);
        report(go);
        FindSqlState = stNormal;
        resetDepths();
    };
    auto startBlock = [&](TSourceToken* t) {
        resetDepths();
        CurrentSqlStatement = MakeStatementOfType(sstMssqlBlock, DbVendor);
        link(t);
        FindSqlState = stBlock;
    };
    auto nextSolid = [&](int i) { return list->NextSolidToken(i, 1, false); };
    // Whether ELSE (perhaps after a ";") follows the token at i: the end of an IF's body.
    auto elseFollows = [&](int i) {
        TSourceToken* next = nextSolid(i);
        if (next != nullptr && next->TokenType == ttSemicolon) next = nextSolid(next->PosInList);
        return next != nullptr && next->TokenCode == kCodeElse;
    };

    for (int i = 0; i < count; ++i) {
        TSourceToken* t = list->GetItem(i);
        list->Curpos = i;
        const TSourceToken* prev = prevSolid;
        if (t->IsSolidToken()) prevSolid = t;

        if (t->TokenStatus == tsIgnoredByGetRawStatement) {
            appendPlain(t);
            continue;
        }
        if (FindSqlState == stStoredProcedureBody && t->TokenCode != kCodeGo &&
            t->TokenCode != kCodeCreate && t->TokenCode != kCodeAlter) {
            appendPlain(t);
            continue;
        }
        // A blank, a line end, a comment or a ";" starts nothing: the recogniser is not asked.
        TCustomSqlStatement* n = nullptr;
        if (isNonSolidCode(t) || t->TokenType == ttSemicolon)
            SqlCmds->FoundSqlType = sstInvalid;
        else
            n = SqlCmds->isSql(t, DbVendor, FindSqlState, CurrentSqlStatement);
        std::unique_ptr<TCustomSqlStatement> dropped;  // an answer the state does not keep

        switch (FindSqlState) {
            case stNormal: {
                if (isNonSolidCode(t) || t->TokenType == ttSemicolon) {
                    // A ";WITH" on a line after GO begins the batch as at the start of a script.
                    const bool semicolonWithAfterGo =
                        prev != nullptr && prev->TokenCode == kCodeGo && prev->LineNo < t->LineNo &&
                        i + 1 < count && WideSameText(list->GetItem(i + 1)->AsText, u"WITH");
                    if (t->TokenType == ttSemicolon &&
                        (prev == nullptr || prev->TokenType == ttSemicolon || semicolonWithAfterGo)) {
                        // ";;" or a script that begins with ";": the extra one ends nothing.
                        t->TokenType = ttDoublehyphenComment;
                        t->TokenCode = kTokenCodeDoubleHyphenComment;
                        prevSolid = const_cast<TSourceToken*>(prev);
                        // ;WITH  one written against a WITH stands before that statement, as
                        // at the start of a script, not at the end of the statement before.
                        if (i + 1 < count && WideSameText(list->GetItem(i + 1)->AsText, u"WITH"))
                            break;
                    }
                    link(t);
                    break;
                }
                // GO 5: the count on GO's line belongs to GO (the batch runs five times). So does a
                // second GO there, which the lexer made a name (GO GO): it keeps its line.
                if (n == nullptr &&
                    (t->TokenType == ttNumber || MyCompareText(t->AsText, u"go") == 0) &&
                    prev != nullptr &&
                    prev->TokenCode == kCodeGo && prev->LineNo == t->LineNo &&
                    CurrentSqlStatement != nullptr &&
                    CurrentSqlStatement->SqlStatementType == sstMssqlGo) {
                    link(t);
                    break;
                }
                CurrentSqlStatement = n;
                if (n != nullptr) {
                    link(t);
                    FindSqlState = stateForNew(n);
                    if (n->SqlStatementType == sstMssqlGo) report(n);
                    break;
                }
                if (t->TokenCode == kCodeBegin) {
                    startBlock(t);
                    break;
                }
                bool bareCall = false;
                if (SqlStatements.Count() > 0) {
                    TCustomSqlStatement* last = SqlStatements.GetStatement(SqlStatements.Count() - 1);
                    bareCall = last != nullptr && last->SqlStatementType == sstMssqlGo;
                } else if (DbVendor != DbVAccess) {
                    // The first statement of the script begins its first batch: a name there is
                    // a procedure called without EXEC, as it is after GO.   myproc 1
                    bareCall = t->TokenType == ttIdentifier || t->TokenType == ttDBString ||
                               t->TokenType == ttDQString;
                } else {
                    // The first statement of the script: a name alone on a line before GO.
                    SplitLookedPastFirstLine_ = true;
                    TSourceToken* look = nullptr;
                    int j = i + 1;
                    while (j < count && list->GetItem(j)->TokenCode != kTokenCodeLineBreak) ++j;
                    if (j < count) {
                        for (++j; j < count; ++j)
                            if (list->GetItem(j)->TokenCode != kTokenCodeBlank) {
                                look = list->GetItem(j);
                                break;
                            }
                    } else {
                        look = list->GetItem(count - 1);
                    }
                    bareCall = look != nullptr && look->TokenCode == kCodeGo;
                }
                if (bareCall) {
                    resetDepths();
                    FindSqlState = stSql;
                    CurrentSqlStatement = newBareExecute(DbVendor);
                    link(t);
                    break;
                }
                startError(t);
                break;
            }
            case stSql: {
                if (t->AsText == u"(") {
                    ++parenDepth;
                } else if (t->AsText == u")" && parenDepth > 0) {
                    --parenDepth;
                    if (parenDepth < nestedDepth) nestedDepth = 0;
                }
                // A data-changing statement in brackets is a table source of the statement, and
                // every statement word up to its closing bracket is its own (WHEN MATCHED THEN
                // UPDATE ...): none starts a statement.
                if (n != nullptr && n->SqlStatementType != sstMssqlGo &&
                    (nestedDepth > 0 ||
                     (prev != nullptr && prev->AsText == u"(" && isDataChange(n)))) {
                    if (nestedDepth == 0) nestedDepth = parenDepth;
                    link(t);
                    dropped.reset(n);
                    break;
                }
                if (t->TokenType == ttSemicolon) {
                    TSourceToken* next = nextSolid(i);
                    if (isIfOrWhile(CurrentSqlStatement) && next != nullptr &&
                        next->TokenCode == kCodeElse) {
                        link(t);
                        break;
                    }
                    link(t);
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                    break;
                }
                if (n != nullptr && n->SqlStatementType != sstMssqlGo) {
                    TCustomSqlStatement* cur = CurrentSqlStatement;
                    // No statement begins right after "(", "," or WITH: the word is part of
                    // this one.   OPTION (RECOMPILE, USE HINT (...))
                    //             CREATE QUEUE q WITH ACTIVATION (..., EXECUTE AS OWNER)
                    if (prev != nullptr && (prev->TokenType == ttOpenBracket ||
                                            prev->TokenType == ttComma ||
                                            prev->TokenCode == kCodeWith)) {
                        link(t);
                        dropped.reset(n);
                        break;
                    }
                    // WITH XMLNAMESPACES (...) SELECT ...: the prefix holds the statement it
                    // introduces.
                    if (cur->SqlStatementType == sstMssqlWithXmlnamespaces &&
                        cur->ContinuationMark == 1 && parenDepth == 0) {
                        cur->ContinuationMark = 0;
                        link(t);
                        dropped.reset(n);
                        break;
                    }
                    if (isIfOrWhile(cur) && cur->ContinuationMark == 1 &&
                        n->SqlStatementType == sstMssqlTryCatch) {
                        // IF c BEGIN TRY ... END TRY BEGIN CATCH ... END CATCH: the body ends at
                        // its END CATCH, as a TRY statement of its own would.
                        link(t);
                        FindSqlState = stTryCatch;
                        tryDepth = 0;
                        dropped.reset(n);
                        break;
                    }
                    if (isIfOrWhile(cur) && cur->ContinuationMark == 1) {
                        // The body of the IF or WHILE.
                        link(t);
                        const TSqlStatementType nt = n->SqlStatementType;
                        // A MERGE body (2) keeps its WHEN ... THEN UPDATE/INSERT/DELETE.
                        cur->ContinuationMark =
                            (nt == sstMssqlIf || nt == sstMssqlWhile || nt == sstUpdate) ? 1
                            : nt == sstMerge                                             ? 2
                                                                                         : 0;
                        dropped.reset(n);
                        break;
                    }
                    if ((cur->SqlStatementType == sstMssqlAlterQueue &&
                         n->SqlStatementType == sstMssqlExec) ||
                        cur->SqlStatementType == sstMssqlCreateSchema) {
                        link(t);
                        dropped.reset(n);
                        break;
                    }
                    report(cur);
                    CurrentSqlStatement = n;
                    link(t);
                    FindSqlState = stateForNew(n);
                    break;
                }
                if (n != nullptr) {
                    goEndsAll(n, t);
                    break;
                }
                switch (t->TokenCode) {
                    case kCodeBegin:
                        if (isIfOrWhile(CurrentSqlStatement)) {
                            FindSqlState = stBlock;
                            blockDepth = 0;
                            link(t);
                        } else if (CurrentSqlStatement->SqlStatementType == sstMssqlDeclare ||
                                   CurrentSqlStatement->SqlStatementType == sstMssqlLabel ||
                                   (parenDepth == 0 && caseDepth == 0)) {
                            // No statement goes on with a block: one written without ";"
                            // before it ends there (UPDATE t SET a = 1 / BEGIN ... END).
                            report(CurrentSqlStatement);
                            startBlock(t);
                        } else {
                            link(t);
                        }
                        break;
                    case kCodeCase:
                        ++caseDepth;
                        link(t);
                        break;
                    case kCodeEnd:
                        if (caseDepth > 0) --caseDepth;
                        link(t);
                        break;
                    case kCodeElse:
                        link(t);
                        if (isIfOrWhile(CurrentSqlStatement) && caseDepth == 0)
                            CurrentSqlStatement->ContinuationMark = 1;
                        break;
                    default:
                        link(t);
                        break;
                }
                break;
            }
            case stStoredProcedure: {
                if (n != nullptr && n->SqlStatementType == sstMssqlGo) {
                    goEndsAll(n, t);
                    break;
                }
                if (n != nullptr) {
                    FindSqlState = stStoredProcedureBody;
                    link(t);
                    dropped.reset(n);
                    break;
                }
                link(t);
                if (t->TokenCode == kCodeBegin) FindSqlState = stBlock;
                break;
            }
            case stError: {
                // A statement start ends the unknown text and opens its statement as between
                // statements (a procedure keeps its body, GO stands alone).
                if (n != nullptr) {
                    report(CurrentSqlStatement);
                    CurrentSqlStatement = n;
                    link(t);
                    FindSqlState = stateForNew(n);
                    if (n->SqlStatementType == sstMssqlGo) report(n);
                    break;
                }
                // The ";" that ends the unknown text is its own, as a terminator is: written
                // against a WITH after it, it is still no ";" of the WITH (FOO;WITH c AS ...).
                if (t->TokenType == ttSemicolon)
                    link(t);
                else
                    appendPlain(t);
                if (t->TokenType == ttSemicolon) {
                    report(CurrentSqlStatement);
                    FindSqlState = stNormal;
                }
                break;
            }
            case stBlock: {
                if (n != nullptr && n->SqlStatementType == sstMssqlGo) {
                    goEndsAll(n, t);
                    break;
                }
                dropped.reset(n);
                link(t);
                if (t->TokenCode == kCodeBegin) {
                    // BEGIN TRAN, BEGIN DIALOG ... inside a block open no block.
                    TSourceToken* next = nextSolid(i);
                    static const char16_t* const noBlock[] = {u"tran", u"transaction",
                                                              u"distributed", u"dialog",
                                                              u"conversation"};
                    bool opens = true;
                    for (const char16_t* w : noBlock)
                        if (next != nullptr && MyCompareText(next->AsText, w) == 0) opens = false;
                    if (opens) ++blockDepth;
                } else if (t->TokenCode == kCodeCase) {
                    ++blockDepth;
                } else if (t->TokenCode == kCodeEnd) {
                    TSourceToken* next = nextSolid(i);
                    if (next != nullptr && next->TokenCode == kCodeConversation) break;
                    if (blockDepth > 0) {
                        --blockDepth;
                        break;
                    }
                    if (isIfOrWhile(CurrentSqlStatement) && elseFollows(i)) {
                        FindSqlState = stSql;
                    } else {
                        report(CurrentSqlStatement);
                        FindSqlState = stNormal;
                    }
                }
                break;
            }
            case stTryCatch: {
                if (n != nullptr && n->SqlStatementType == sstMssqlGo) {
                    goEndsAll(n, t);
                    break;
                }
                if (n != nullptr && n->SqlStatementType == sstMssqlTryCatch) ++tryDepth;
                dropped.reset(n);
                link(t);
                if (t->TokenCode == kCodeCatch && prev != nullptr && prev->TokenCode == kCodeEnd) {
                    if (tryDepth > 0) {
                        --tryDepth;
                    } else if (isIfOrWhile(CurrentSqlStatement) && elseFollows(i)) {
                        FindSqlState = stSql;  // the IF goes on with its ELSE
                    } else {
                        report(CurrentSqlStatement);
                        FindSqlState = stNormal;
                    }
                }
                break;
            }
            case stStoredProcedureBody: {
                if (n != nullptr && isRoutineType(n->SqlStatementType)) {
                    report(CurrentSqlStatement);
                    CurrentSqlStatement = n;
                    link(t);
                    FindSqlState = stStoredProcedure;
                    break;
                }
                if (n != nullptr && n->SqlStatementType == sstMssqlGo) {
                    goEndsAll(n, t);
                    break;
                }
                dropped.reset(n);
                link(t);
                break;
            }
            default:
                dropped.reset(n);
                link(t);
                break;
        }
    }
    if (CurrentSqlStatement != nullptr && FindSqlState != stNormal) report(CurrentSqlStatement);
    return GetErrorCount();
}

}  // namespace zant
