// The Oracle statement splitter. An Oracle script mixes three kinds of text: SQL*Plus command
// lines (marked by the tokenizer), ordinary statements ended by ";", and PL/SQL units (blocks,
// procedures, functions, packages, triggers, types) whose inner ";" do not end them. For a unit
// a nesting stack follows declarations, bodies and BEGIN/IF/LOOP/CASE ... END pairs, so that the
// splitter knows when the unit's body has ended; the unit then runs until a "/" line, a "." line
// or the start of the next package or routine:
//   CREATE PACKAGE BODY p AS          level 0: package body
//     PROCEDURE a IS                  level 1
//     BEGIN IF x THEN y; END IF;      body of level 1; END IF closes the IF only
//     END a;                          back to level 0's declarations
//   END p;                            the body has ended
//   /                                 the unit ends; the "/" is a statement of its own
#include <array>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/kxdbcmds.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

// Token codes of the Oracle lexer.
constexpr int32_t kCodeIf = 305, kCodeCreate = 307, kCodeEnd = 313, kCodeCase = 316, kCodeAs = 341,
                  kCodeBegin = 351, kCodeProcedure = 477, kCodeFunction = 478, kCodePackage = 479,
                  kCodeLoop = 490, kCodeIs = 526, kCodeBody = 527, kCodeAggregate = 533,
                  kCodePipelined = 534, kCodeUsing = 535;

/// Where a level of the nesting stack stands.
enum class UnitStatus { start, isAs, body, bodyEnd };
/// What the unit at level 0 is.
enum class UnitKind { function, procedure, packageSpec, packageBody, blockWithBegin,
                      blockWithDeclare, others };

struct Level {
    UnitStatus status = UnitStatus::start;
    int32_t blocks = 0;
};

constexpr int kMaxLevels = 1024;

// The statements that run up to their "/" or "." line. EXECUTE IMMEDIATE at the top of a script
// is one PL/SQL statement that ends at its ";", as SQL*Plus runs it: the statement after it is a
// statement of its own.
bool isUnitType(TSqlStatementType type) {
    switch (type) {
        case sstplsql_block:
        case sstplsql_createprocedure:
        case sstplsql_createfunction:
        case sstplsql_createpackage:
        case sstOracleCreatePackageBody:
        case sstplsql_createtrigger:
        case sstplsql_createtype:
        case sstOracleCreateTypeBody:
        case sstPlsql_TableTypeDef:
        case sstPlsql_VarrayTypeDef:
            return true;
        default:
            return false;
    }
}

}  // namespace

int TCustomQuorinParser::DoOracleGetRawSqlStatements() {
    CurrentSqlStatement = nullptr;
    FindSqlState = stNormal;
    TSourceTokenList* list = SourceTokenList.get();
    const int count = list->Count();
    TSourceToken* prevSolid = nullptr;

    std::array<Level, kMaxLevels> stack{};
    int top = 0;
    UnitKind kind = UnitKind::others;
    int32_t caseCount = 0;  // one count for the whole script
    bool slashOnly = false;

    auto report = [this](TCustomSqlStatement* s) { DoOnGetRawSqlStatementEvent(s); };
    auto link = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->AddTokenToList(t);
    };
    auto appendPlain = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->SourceTokenList->Add(t);
    };
    auto isPackage = [&] { return kind == UnitKind::packageSpec || kind == UnitKind::packageBody; };
    auto nextSolid = [&](int i, int n) { return list->NextSolidToken(i, n, false); };
    // The solid tokens 1..n after position i hold one of the code.
    auto codeAmongNext = [&](int i, int32_t code, int n) {
        for (int k = 1; k <= n; ++k) {
            TSourceToken* t = nextSolid(i, k);
            if (t == nullptr) return false;
            if (t->TokenCode == code) return true;
        }
        return false;
    };
    auto startUnit = [&](TCustomSqlStatement* unit, TSourceToken* t, int i) {
        top = 0;
        stack[0] = Level{};
        switch (unit->SqlStatementType) {
            case sstplsql_block:
                kind = t->TokenCode == kCodeBegin ? UnitKind::blockWithBegin
                                                  : UnitKind::blockWithDeclare;
                break;
            case sstplsql_createprocedure:
                kind = UnitKind::procedure;
                break;
            case sstplsql_createfunction:
                kind = UnitKind::function;
                break;
            case sstplsql_createpackage:
                kind = codeAmongNext(i, kCodeBody, 5) ? UnitKind::packageBody
                                                      : UnitKind::packageSpec;
                break;
            default:
                kind = UnitKind::others;
                break;
        }
        slashOnly = false;
        switch (kind) {
            case UnitKind::function:
            case UnitKind::procedure:
                break;
            case UnitKind::packageSpec:
            case UnitKind::packageBody:
                stack[0].blocks = 1;  // the package's own END
                break;
            case UnitKind::blockWithBegin:
                stack[0] = Level{UnitStatus::body, 1};
                break;
            case UnitKind::blockWithDeclare:
                stack[0].status = UnitStatus::isAs;
                break;
            case UnitKind::others:
                stack[0].status = UnitStatus::bodyEnd;
                slashOnly = true;
                break;
        }
    };
    // A token between statements: a SQL*Plus line, an ordinary statement or a PL/SQL unit.
    auto startStatement = [&](TSourceToken* t, int i) {
        if (t->TokenCode == kTokenCodeSqlplusCmd) {
            FindSqlState = stSqlplus;
            CurrentSqlStatement = MakeStatementOfType(sstSqlplusCmd, DbVendor);
            // A "." line is a statement end as it is after a unit: no grammar reads it.
            if (t->TokenType == ttDot) t->TokenStatus = tsIgnoreByYacc;
            link(t);
            return;
        }
        TCustomSqlStatement* n = SqlCmds->isSql(t, DbVendor, FindSqlState, CurrentSqlStatement);
        CurrentSqlStatement = n;
        if (n == nullptr) {
            startError(t);
            return;
        }
        link(t);
        if (isUnitType(n->SqlStatementType)) {
            FindSqlState = stStoredProcedure;
            startUnit(n, t, i);
        } else {
            FindSqlState = stSql;
        }
    };
    // A "/" or "." line ends the unit and is a SQL*Plus statement of its own.
    auto endUnitAtDelimiter = [&](TSourceToken* t) {
        t->TokenStatus = tsIgnoreByYacc;
        report(CurrentSqlStatement);
        FindSqlState = stNormal;
        CurrentSqlStatement = MakeStatementOfType(sstSqlplusCmd, DbVendor);
        link(t);
        if (t->TokenType == ttDiv) t->TokenType = ttSTMT_DELIMITER;
        report(CurrentSqlStatement);
    };
    // A "." alone on its line: a line break (or the start of the script) before it, one (or the
    // end of the script) after it, blanks passed over.
    auto isDotLine = [&](TSourceToken* t, int i) {
        if (t->TokenType != ttDot) return false;
        const bool breakBefore = i == 0 || list->ReturnBeforeCurToken();
        bool breakAfter = list->ReturnAfterCurToken(false);
        if (!breakAfter) {
            int j = i + 1;
            while (j < count && list->GetItem(j)->TokenType == ttWhiteSpace) ++j;
            breakAfter = j >= count;
        }
        return breakBefore && breakAfter;
    };
    // One token inside a PL/SQL unit: the nesting stack follows it.
    auto unitStep = [&](TSourceToken* t, const TSourceToken* prev, int i) {
        Level& level = stack[static_cast<std::size_t>(top)];
        const int32_t code = t->TokenCode;
        const bool afterEnd = codeIs(prev, kCodeEnd);
        const bool endsStatement = prev != nullptr && (prev->TokenType == ttSemicolon ||
                                                       prev->TokenCode == kCodeAs);
        switch (level.status) {
            case UnitStatus::start:
                if (code == kCodeAs || code == kCodeIs) {
                    // In a package header a nested routine has no IS/AS of its own:
                    // TYPE t IS ..., CURSOR c IS ... after it are declarations of the package.
                    if (!(kind == UnitKind::packageSpec && top > 0)) level.status = UnitStatus::isAs;
                } else if (code == kCodeBegin) {
                    if (top > 0) --top;
                    stack[static_cast<std::size_t>(top)].status = UnitStatus::body;
                } else if (code == kCodeEnd) {
                    // The END of a package whose last item is a routine declaration.
                    if (top == 1 && stack[0].blocks == 1 && isPackage()) {
                        stack[0].status = UnitStatus::bodyEnd;
                        top = 0;
                    }
                } else if (code == kCodeUsing &&
                           (codeIs(prev, kCodeAggregate) || codeIs(prev, kCodePipelined))) {
                    level.status = UnitStatus::bodyEnd;  // implemented by a type: no body
                }
                break;
            case UnitStatus::isAs:
                if (code == kCodeProcedure || code == kCodeFunction) {
                    if (top + 1 >= kMaxLevels) {
                        FindSqlState = stError;
                        break;
                    }
                    ++top;
                    stack[static_cast<std::size_t>(top)] = Level{};
                } else if (code == kCodeBegin) {
                    if (!(top == 0 && isPackage())) ++level.blocks;
                    level.status = UnitStatus::body;
                } else if (code == kCodeEnd) {
                    if (caseCount > 0) {
                        --caseCount;
                    } else if (top == 0 && stack[0].blocks == 1 && isPackage() && endsStatement) {
                        stack[0].status = UnitStatus::bodyEnd;
                        stack[0].blocks = 0;
                    }
                } else if (code == kCodeCase && !afterEnd) {
                    ++caseCount;
                }
                break;
            case UnitStatus::body:
                if (code == kCodeBegin) {
                    ++level.blocks;
                } else if ((code == kCodeIf || code == kCodeLoop) && !afterEnd) {
                    ++level.blocks;
                } else if (code == kCodeCase && !afterEnd) {
                    ++caseCount;
                } else if (code == kCodeEnd) {
                    if (caseCount > 0) {
                        --caseCount;
                    } else if (endsStatement && --level.blocks == 0) {
                        if (top == 0) {
                            level.status = UnitStatus::bodyEnd;
                        } else {
                            stack[static_cast<std::size_t>(top - 1)].status = UnitStatus::isAs;
                            --top;
                        }
                    }
                }
                break;
            case UnitStatus::bodyEnd:
                break;
        }
        (void)i;
    };

    // Inside a unit, a REM or PROMPT line that the tokenizer read as a command line (its quotes
    // end at the line end) keeps its marks: its text is written as it stands, never laid out
    // or re-cased as code.
    bool textLine = false;
    for (int i = 0; i < count; ++i) {
        TSourceToken* t = list->GetItem(i);
        list->Curpos = i;
        const TSourceToken* prev = prevSolid;
        if (t->IsSolidToken()) prevSolid = t;

        switch (FindSqlState) {
            case stNormal:
                if (isNonSolidCode(t) || t->TokenType == ttSemicolon) {
                    if (t->TokenType == ttSemicolon &&
                        (prev == nullptr || prev->TokenType == ttSemicolon)) {
                        // ";;" or a script that begins with ";": the extra one ends nothing.
                        t->TokenType = ttDoublehyphenComment;
                        t->TokenCode = kTokenCodeDoubleHyphenComment;
                        prevSolid = const_cast<TSourceToken*>(prev);
                    }
                    link(t);
                    break;
                }
                startStatement(t, i);
                break;
            case stSqlplus:
                link(t);
                if (!t->InSqlplusCmd) {
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            case stSql:
                link(t);
                if (t->TokenType == ttSemicolon) {
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                } else if (list->SqlplusAfterCurToken()) {
                    // A statement without ";" ends before a SQL*Plus command line.
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            case stError:
                // The ";" that ends the unknown text is its own, as a terminator is: written
                // against a WITH after it, it is still no ";" of the WITH (FOO;WITH c AS ...).
                if (t->TokenType == ttSemicolon)
                    link(t);
                else
                    appendPlain(t);
                if (t->TokenType == ttSemicolon) {
                    report(CurrentSqlStatement);
                    FindSqlState = stNormal;
                } else if (CurrentSqlStatement->SqlStatementType == sstInvalid &&
                           list->SqlplusAfterCurToken()) {
                    // A line that starts no statement (LOAD data.dat) ends before a command
                    // line, as a statement without ";" does.
                    report(CurrentSqlStatement);
                    FindSqlState = stNormal;
                }
                break;
            case stStoredProcedure: {
                // A "/" or "." alone on a line always ends the unit, as it does for SQL*Plus,
                // also where unbalanced END words left the body open.
                if ((t->TokenType == ttDiv && t->TokenCode == kTokenCodeSqlplusCmd) ||
                    isDotLine(t, i)) {
                    endUnitAtDelimiter(t);
                    break;
                }
                Level& level = stack[static_cast<std::size_t>(top)];
                if (level.status == UnitStatus::bodyEnd) {
                    // The next package or routine ends a unit that no "/" ended (not a trigger
                    // or type, which end only at "/" or "."); the token starts it.
                    const int32_t code = t->TokenCode;
                    if (!slashOnly && (code == kCodePackage || code == kCodeProcedure ||
                                       code == kCodeFunction ||
                                       (code == kCodeCreate && codeAmongNext(i, kCodePackage, 4)))) {
                        report(CurrentSqlStatement);
                        FindSqlState = stNormal;
                        CurrentSqlStatement = nullptr;
                        startStatement(t, i);
                        break;
                    }
                    link(t);
                } else {
                    link(t);
                    unitStep(t, prev, i);
                }
                // A word the tokenizer took for a SQL*Plus command (EXIT of a loop at the start
                // of a line) gets its keyword code and kind back, and the rest of its line is no
                // command line; a "/" that is no line of its own stays a division.
                const bool commandWord = t->TokenCode == kTokenCodeSqlplusCmd;
                if (commandWord) {
                    textLine = false;
                    for (std::u16string_view w : {u"PRO", u"PROM", u"PROMP", u"PROMPT", u"REM",
                                                  u"REMA", u"REMAR", u"REMARK"})
                        textLine = textLine || MySameText(t->AsText, w);
                } else if (!t->InSqlplusCmd)
                    textLine = false;
                t->InSqlplusCmd = textLine;
                if (commandWord) {
                    const TKxFrontEnd* frontEnd = TKxParserFactory::FindFrontEnd(DbVendor);
                    int value = 0;
                    if (t->TokenType == ttDiv) {
                        t->TokenCode = u'/';
                    } else if (frontEnd != nullptr && frontEnd->KeywordValue &&
                               frontEnd->KeywordValue(t->AsText, value)) {
                        t->TokenCode = value / 1000;
                        const auto kind = static_cast<TTokenType>(value % 1000);
                        t->TokenType = kind == ttKeyWord_NotUsed ? ttKeyWord : kind;
                    } else {
                        t->TokenCode = kTokenCodeIdentifier;
                        t->TokenType = ttIdentifier;
                    }
                }
                break;
            }
            default:
                link(t);
                break;
        }
    }
    if (CurrentSqlStatement != nullptr &&
        (FindSqlState == stSqlplus || FindSqlState == stSql ||
         FindSqlState == stStoredProcedure || FindSqlState == stError))
        report(CurrentSqlStatement);
    return GetErrorCount();
}

}  // namespace zant
