// The statement registries of SQL Server (with the generic dialect) and Access: for a solid
// token, whether a statement starts there and which statement object it gets. The context rules
// here keep keywords that also occur inside a statement (a sub-query's SELECT, FOR UPDATE,
// ON DELETE SET NULL, MERGE ... THEN INSERT) from cutting that statement.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kSelect = 301, kInsert = 302, kUpdate = 304, kFor = 306, kWith = 311,
                  kOn = 323, kJoin = 324, kValues = 326, kAll = 339, kAs = 341, kUnion = 342,
                  kThen = 348, kExcept = 352, kMinus = 353, kIntersect = 354, kRevoke = 422, kGrant = 423,
                  kReturn = 427, kBulk = 433, kDeny = 436, kExec = 439, kExecute = 440,
                  kGo = 463, kTo = 512, kRows = 541, kLabel = 276, kDrop = 314, kExists = 653,
                  kCreate = 307, kAlter = 426, kDatabase = 425;

bool sameWord(const TSourceToken* t, const char16_t* word) {
    return t != nullptr && MyCompareText(t->AsText, word) == 0;
}

bool isRoutineType(TSqlStatementType type) {
    return type >= sstMssqlCreateProcedure && type <= sstMssqlAlterFunction;
}

/// What a rule reads about the token's surroundings.
struct Context {
    TSourceToken* token;
    TSourceTokenList* list;
    int index;
    bool inside;  // a state other than stNormal
    TCustomSqlStatement* current;
    TSourceToken* prev;
    bool access;

    TSqlStatementType cur() const { return current != nullptr ? current->SqlStatementType : sstUnknown; }
    bool curIs(TSqlStatementType t) const { return current != nullptr && cur() == t; }
    bool prevIs(int32_t code) const { return prev != nullptr && prev->TokenCode == code; }
    /// ALTER DATABASE d SET option, ALTER INDEX i ON t SET (option = value): that SET belongs
    /// to the ALTER; a later SET starts a statement.
    bool setOfAlter() const {
        if (curIs(sstAlterIndex)) {
            TSourceToken* next = nextSolid();
            return next != nullptr && next->TokenType == ttOpenBracket;
        }
        // Also where the ALTER is the body of an IF or WHILE: IF c ALTER DATABASE CURRENT SET ...
        if (prev == nullptr || list == nullptr) return false;
        if (sameWord(prev, u"configuration")) return true;  // ALTER DATABASE SCOPED CONFIGURATION
        TSourceToken* kind = list->NextSolidToken(prev->PosInList, -1, false);
        if (kind == nullptr || kind->TokenCode != kDatabase) return false;
        TSourceToken* alter = list->NextSolidToken(kind->PosInList, -1, false);
        return alter != nullptr && alter->TokenCode == kAlter;
    }
    /// Inside a MERGE, also the MERGE that is the body of an IF or WHILE (marked 2 there).
    bool inMerge() const {
        return curIs(sstMerge) ||
               ((curIs(sstMssqlIf) || curIs(sstMssqlWhile)) && current->ContinuationMark == 2);
    }
    bool prevIsComma() const { return prev != nullptr && prev->TokenType == ttComma; }
    TSourceToken* nextSolid() const {
        return list != nullptr ? list->NextSolidToken(index, 1, false) : nullptr;
    }
    /// GRANT SELECT, INSERT ON t: the words after GRANT (or a comma of it) are privileges.
    bool grantCondition() const { return curIs(sstMssqlGrant) && (prevIs(kGrant) || prevIsComma()); }
    bool denyCondition() const {
        return !access && curIs(sstMssqlDeny) && (prevIs(kDeny) || prevIsComma());
    }
    /// REVOKE SELECT, INSERT ON t FROM u: the permission words belong to the REVOKE statement.
    bool revokeCondition() const {
        return !access && curIs(sstMssqlRevoke) && (prevIs(kRevoke) || prevIsComma());
    }
    /// FOR INSERT, UPDATE / AFTER DELETE / INSTEAD OF INSERT in a trigger header.
    bool triggerCondition() const {
        if (!curIs(sstMssqlCreateTrigger) && !curIs(sstMssqlAlterTrigger)) return false;
        return prevIs(kFor) || prevIsComma() || sameWord(prev, u"after") || sameWord(prev, u"of");
    }
    bool dmlHeldInside() const {
        return grantCondition() || denyCondition() || revokeCondition() || triggerCondition();
    }
};

/// An open bracket at `pos` followed, over further open brackets, by SELECT.
bool bracketOpensSelect(const TSourceTokenList* list, int pos) {
    return list != nullptr && list->SolidTokenAfterPos(pos, kSelect, 1, u"(") > 0;
}

TCustomSqlStatement* bareProcedureCall(TDbVendor vendor) {
    // A dialect with an EXECUTE class of its own tells the bare call from the tree.
    TCustomSqlStatement* own = MakeStatementOfType(sstMssqlExec, vendor);
    if (dynamic_cast<TKxStatementShell*>(own) == nullptr) return own;
    delete own;
    auto* exec = new TKxStatementShell("TMssqlExecute", vendor, sstMssqlExec);
    exec->ExecType = metNoExecKeyword;
    return exec;
}

/// INSERT INTO t (a, b) SELECT ...: the tokens up to VALUES or SELECT belong to the INSERT.
void insertScan(const Context& c, TCustomSqlStatement* insert) {
    if (c.list == nullptr) return;
    int stop = c.list->Count() - 1;
    for (int i = c.index + 1; i < c.list->Count(); ++i) {
        TSourceToken* t = c.list->GetItem(i);
        if (NonSolidToken.contains(t->TokenType)) continue;
        if (t->TokenCode == kValues || t->TokenCode == kSelect) {
            insert->ContinuationMark = 0;
            stop = i;
            break;
        }
        if (t->TokenCode == kGo || t->TokenType == ttSemicolon || t->TokenCode == kExecute ||
            t->TokenCode == kExec) {
            stop = i;
            break;
        }
    }
    for (int i = c.index + 1; i <= stop; ++i)
        c.list->GetItem(i)->TokenStatus = tsIgnoredByGetRawStatement;
}

/// GRANT SELECT, INSERT ON t TO u: the solid tokens up to GO, ";" or TO belong to the GRANT.
void grantScan(const Context& c) {
    if (c.list == nullptr) return;
    for (int i = c.index + 1; i < c.list->Count(); ++i) {
        TSourceToken* t = c.list->GetItem(i);
        if (NonSolidToken.contains(t->TokenType)) continue;
        if (t->TokenCode == kGo || t->TokenType == ttSemicolon || t->TokenCode == kTo) break;
        t->TokenStatus = tsIgnoredByGetRawStatement;
    }
}

TCustomSqlStatement* unknownOfType(TSqlStatementType type, TDbVendor vendor) {
    auto* s = new TUnknownSqlStatement(vendor);
    s->SqlStatementType = type;
    return s;
}

/// DROP TABLE IF EXISTS t (and the other kinds with classes of their own): the grammar holds
/// the IF EXISTS form as its tokens, so the statement gets the class that keeps DROP of the
/// other kinds, under the kind's statement type.
TCustomSqlStatement* dropIfExists(const Context& c, TSqlStatementType found) {
    switch (found) {
        case sstMssqlDropTable:
        case sstMssqlDropView:
        case sstMssqlDropindex:
        case sstMssqlDropProcedure:
        case sstMssqlDropFunction:
        case sstMssqlDropTrigger:
        case sstMssqlDropType:
            break;
        default:
            return nullptr;
    }
    if (c.access || c.list == nullptr || c.token->TokenCode != kDrop) return nullptr;
    TSourceToken* kind = c.nextSolid();
    TSourceToken* ifWord =
        kind != nullptr ? c.list->NextSolidToken(kind->PosInList, 1, false) : nullptr;
    TSourceToken* exists =
        ifWord != nullptr ? c.list->NextSolidToken(ifWord->PosInList, 1, false) : nullptr;
    if (!sameWord(ifWord, u"if") || exists == nullptr || exists->TokenCode != kExists)
        return nullptr;
    TCustomSqlStatement* s = MakeStatementOfType(sstMssqlDropDbObject, DbVMssql);
    s->SqlStatementType = found;
    return s;
}

TCustomSqlStatement* registryRule(TKxSqlCmds& cmds, const Context& c, TDbVendor vendor) {
    const TSqlStatementType found = cmds.FoundSqlType;
    const bool in = c.inside;
    if (TCustomSqlStatement* s = dropIfExists(c, found)) return s;
    switch (found) {
        case sstInvalid:
            if (c.token->TokenCode == kLabel) return MakeStatementOfType(sstMssqlLabel, vendor);
            return nullptr;
        case sstSelect:
            if (in && c.prev != nullptr) {
                const int32_t p = c.prev->TokenCode;
                if (c.prev->TokenType == ttOpenBracket || p == kUnion || p == kIntersect ||
                    p == kMinus || p == kExcept || p == kReturn)
                    return nullptr;
                if (p == kAs && (c.curIs(sstCreateTable) || c.curIs(sstCreateView))) return nullptr;
                if (p == kFor && (c.curIs(sstMssqlSet) || c.curIs(sstMssqlDeclare))) return nullptr;
                if (p == kAll && c.list != nullptr &&
                    c.list->NextSolidToken(c.prev->PosInList, -1, false) != nullptr &&
                    c.list->NextSolidToken(c.prev->PosInList, -1, false)->TokenCode == kUnion)
                    return nullptr;
                if (c.grantCondition() || c.revokeCondition()) return nullptr;
                if (c.access ? c.curIs(sstAccessTransform) : c.denyCondition()) return nullptr;
            }
            if (in && (c.curIs(sstCreateView) || (!c.access && c.curIs(sstMssqlAlterView))))
                return nullptr;
            return MakeStatementOfType(sstSelect, vendor);
        case sstDelete:
        case sstUpdate: {
            if (in) {
                if (c.prevIs(kOn) && (c.access || !c.curIs(sstMssqlSet))) return nullptr;
                if (c.inMerge() && c.prevIs(kThen)) return nullptr;
                if (c.dmlHeldInside()) return nullptr;
                if (found == sstUpdate) {
                    if (c.prevIs(kFor)) return nullptr;
                    TSourceToken* next = c.nextSolid();
                    // IF UPDATE(col) in a trigger: a bracket without SELECT after UPDATE.
                    if (next != nullptr && next->TokenType == ttOpenBracket &&
                        !bracketOpensSelect(c.list, next->PosInList))
                        return nullptr;
                }
            }
            TCustomSqlStatement* s = MakeStatementOfType(found, vendor);
            if (found == sstUpdate) s->ContinuationMark = 1;
            return s;
        }
        case sstInsert: {
            if (in) {
                if (c.inMerge() && c.prevIs(kThen)) return nullptr;
                if (c.curIs(sstMssqlBulkInsert) && c.prevIs(kBulk)) return nullptr;
                if (c.dmlHeldInside()) return nullptr;
            }
            TCustomSqlStatement* s = MakeStatementOfType(sstInsert, vendor);
            s->ContinuationMark = 1;
            insertScan(c, s);
            return s;
        }
        case sstMerge: {
            TSourceToken* next = c.nextSolid();
            if (in && c.curIs(sstSelect) && next != nullptr &&
                (next->TokenCode == kUnion || next->TokenCode == kJoin))
                return nullptr;
            return MakeStatementOfType(sstMerge, vendor);
        }
        case sstMssqlIf:
        case sstMssqlWhile: {
            // DROP <kind> IF EXISTS name: the IF belongs to the DROP.
            if (in && found == sstMssqlIf && c.prev != nullptr && c.list != nullptr) {
                TSourceToken* beforeKind = c.list->NextSolidToken(c.prev->PosInList, -1, false);
                TSourceToken* next = c.nextSolid();
                if (beforeKind != nullptr && beforeKind->TokenCode == kDrop && next != nullptr &&
                    next->TokenCode == kExists)
                    return nullptr;
            }
            TCustomSqlStatement* s = MakeStatementOfType(found, vendor);
            s->ContinuationMark = 1;
            return s;
        }
        case sstMssqlGrant: {
            if (in && c.prevIs(kWith)) return nullptr;
            TCustomSqlStatement* s = MakeStatementOfType(sstMssqlGrant, vendor);
            grantScan(c);
            return s;
        }
        case sstMssqlDisableTrigger:
        case sstMssqlEnableTrigger:
            if (c.curIs(sstAlterTable)) return nullptr;  // in any state
            return c.access ? unknownOfType(found, vendor) : MakeStatementOfType(found, vendor);
        case sstMssqlExecuteAs:
            if (in && isRoutineType(c.cur()) && c.current != nullptr &&
                (c.prevIs(kWith) || c.prevIsComma()))
                return nullptr;
            return MakeStatementOfType(found, vendor);
        case sstMssqlRollback:
            // ALTER DATABASE d SET ... WITH ROLLBACK IMMEDIATE
            if (in && c.curIs(sstMssqlAlterDatabase) && c.prevIs(kWith)) return nullptr;
            return MakeStatementOfType(found, vendor);
        case sstMssqlRevert:
            // EXECUTE AS ... WITH NO REVERT: REVERT ends the EXECUTE AS.
            if (in && c.curIs(sstMssqlExecuteAs) && sameWord(c.prev, u"no")) return nullptr;
            return MakeStatementOfType(found, vendor);
        case sstMssqlFetch:
            if (in && !c.access && c.prevIs(kRows)) return nullptr;
            return MakeStatementOfType(found, vendor);
        case sstMssqlReceive:
            if (c.access) return unknownOfType(found, vendor);
            if (in && c.curIs(sstMssqlWaitfor)) return nullptr;
            return MakeStatementOfType(found, vendor);
        case sstMssqlSet: {
            if (in) {
                if (!c.access && c.curIs(sstAlterTable)) return nullptr;
                if (!c.access && c.setOfAlter()) return nullptr;
                if (c.inMerge() && c.prevIs(kUpdate)) return nullptr;
                if (c.curIs(sstUpdate) && c.current->ContinuationMark == 1) {
                    c.current->ContinuationMark = 0;  // the SET of UPDATE ... SET
                    return nullptr;
                }
                TSourceToken* next = c.nextSolid();
                if (sameWord(next, u"null") || sameWord(next, u"default")) return nullptr;
            }
            return MakeStatementOfType(found, vendor);
        }
        case sstMssqlExec: {
            if (in && c.current != nullptr) {
                if (c.curIs(sstInsert) && c.current->ContinuationMark == 1) {
                    c.current->ContinuationMark = 0;  // INSERT ... EXEC
                    return nullptr;
                }
                if (c.grantCondition()) return nullptr;
                if (isRoutineType(c.cur()) && (c.prevIs(kWith) || c.prevIsComma())) return nullptr;
            }
            return MakeStatementOfType(found, vendor);
        }
        case sstMssqlDropFunction:
        case sstMssqlDropTrigger:
        case sstMssqlDropType:
            if (c.access) return new TKxStatementShell("TMssqlDropDbObject", DbVMssql, found);
            return MakeStatementOfType(found, DbVMssql);
        case sstMssqlDropProcedure:
            if (c.access) return new TKxStatementShell("TMssqlDropProcedure", DbVMssql, found);
            return MakeStatementOfType(found, DbVMssql);
        case sstMssqlAlterView:
        case sstMssqlCreateStatistics:
        case sstMssqlCreateType:
        case sstMssqlWritetext:
        case sstMssqlThrow:
        case sstAlterIndex:
            return c.access ? unknownOfType(found, vendor) : MakeStatementOfType(found, vendor);
        case sstMssqlWithXmlnamespaces: {
            // The prefix goes on through the statement it introduces (the splitter clears the
            // mark there).
            TCustomSqlStatement* s = c.access ? unknownOfType(found, vendor)
                                              : MakeStatementOfType(found, vendor);
            s->ContinuationMark = 1;
            return s;
        }
        case sstAccessTransform:
        case sstAccessParameters:
            return c.access ? MakeStatementOfType(found, vendor) : unknownOfType(found, vendor);
        default:
            return MakeStatementOfType(found, vendor);
    }
}

}  // namespace

TCustomSqlStatement* TKxSqlCmds::isSql(TSourceToken* token, TDbVendor vendor,
                                       TKxFindSqlstateType state, TCustomSqlStatement* current) {
    switch (vendor) {
        case DbVAccess:
            return isAccessSql(token, vendor, state, current);
        case DbVMssql:
        case DbVGeneric:
            return isMssqlSql(token, vendor, state, current);
        case DbVMysql:
            return isMySQLSql(token, vendor, state, current);
        case DbVOracle:
            return isOracleSql(token, vendor, state, current);
        case DbVDB2:
            return isDB2Sql(token, vendor, state, current);
        case DbVMdx:
            return isMdxSql(token, vendor, state, current);
        default:
            // A vendor no front end serves has no registry.
            FoundSqlType = sstInvalid;
            return nullptr;
    }
}

static TCustomSqlStatement* isMssqlOrAccessSql(TKxSqlCmds& cmds, TSourceToken* token,
                                               TDbVendor vendor, TKxFindSqlstateType state,
                                               TCustomSqlStatement* current, bool access) {
    cmds.FoundSqlType = sstInvalid;
    if (token == nullptr || isNonSolidCode(token) || token->TokenType == ttSemicolon)
        return nullptr;
    Context c{token, token->Container, token->PosInList, state != stNormal, current, nullptr,
              access};
    if (c.list != nullptr && c.index < 0) c.index = c.list->IndexOf(token);
    // A bare procedure call: sp_who at the start of a line, where a statement may begin (never
    // inside one:  SELECT a, / sp_flag FROM t).
    // The word is looked at first: walking back to the line start for every token costs more.
    const WideString& w = token->AsText;
    if (!access && state == stNormal && w.size() > 3 && (w[0] == u's' || w[0] == u'S') &&
        (w[1] == u'p' || w[1] == u'P') && w[2] == u'_' && !c.curIs(sstMssqlExec) &&
        c.list != nullptr) {
        const int saved = c.list->Curpos;
        c.list->Curpos = c.index;
        const bool atLineStart = c.list->tokenAtStartOfLine();
        c.list->Curpos = saved;
        if (atLineStart) return bareProcedureCall(vendor);
    }
    if (state == stNormal && token->TokenType == ttOpenBracket)
        return bracketOpensSelect(c.list, c.index) ? MakeStatementOfType(sstSelect, vendor)
                                                   : nullptr;
    if (state == stNormal && token->TokenCode == kWith) {
        if (TCustomSqlStatement* s = cmds.FindCTE(token, vendor)) return s;
    }
    cmds.FoundSqlType = access ? cmds.FindAccessCmd(token) : cmds.FindMssqlCmd(token);
    // Most tokens start nothing: only a label and CREATE OR ALTER go on without a row.
    if (cmds.FoundSqlType == sstInvalid && (access || token->TokenCode != kCreate))
        return token->TokenCode == kLabel ? MakeStatementOfType(sstMssqlLabel, vendor) : nullptr;
    c.prev = c.list != nullptr && c.index > 0 ? c.list->SolidTokenBefore(c.index) : nullptr;
    if (!access) {
        // CREATE OR ALTER PROCEDURE (VIEW, FUNCTION, TRIGGER): the CREATE form; its ALTER starts
        // nothing.
        if (cmds.FoundSqlType == sstInvalid && token->TokenCode == kCreate)
            cmds.FoundSqlType = cmds.createOrType(token, u"alter", cmds.MssqlCmds);
        if (token->TokenCode == kAlter && c.prev != nullptr && MySameText(c.prev->AsText, u"or") &&
            c.list != nullptr) {
            TSourceToken* create = c.list->NextSolidToken(c.prev->PosInList, -1, false);
            if (create != nullptr && create->TokenCode == kCreate) {
                cmds.FoundSqlType = sstInvalid;
                return nullptr;
            }
        }
    }
    return registryRule(cmds, c, vendor);
}

TCustomSqlStatement* TKxSqlCmds::isMssqlSql(TSourceToken* token, TDbVendor vendor,
                                            TKxFindSqlstateType state,
                                            TCustomSqlStatement* current) {
    return isMssqlOrAccessSql(*this, token, vendor, state, current, false);
}

TCustomSqlStatement* TKxSqlCmds::isAccessSql(TSourceToken* token, TDbVendor vendor,
                                             TKxFindSqlstateType state,
                                             TCustomSqlStatement* current) {
    return isMssqlOrAccessSql(*this, token, vendor, state, current, true);
}

}  // namespace zant
