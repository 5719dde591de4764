// The DB2 statement splitter: routines whose bodies hold ";" end at the script's delimiter
// ("@" by default), top-level BEGIN ... END compound statements end at their own END, echo lines
// end at their line break, every other statement at ";" or the delimiter. One pass over the
// tokens; the recogniser is asked once per solid token.
#include <initializer_list>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "statements/statementshells.h"

namespace zant {

namespace {

constexpr int32_t kCodeLabel = 279, kCodeEchoLine = 273, kCodeScriptOptions = 278, kCodeIf = 305,
                  kCodeFor = 306, kCodeEnd = 313, kCodeCase = 316, kCodeBegin = 351,
                  kCodeWhile = 460, kCodeLoop = 490, kCodeRepeat = 494;

/// Whether a statement of SQL PL may begin after `prev`: after a ";", a label, BEGIN, THEN, ELSE,
/// DO, LOOP, REPEAT or ATOMIC (BEGIN ATOMIC). FOR and REPEAT open a block only there: elsewhere
/// they are the FOR of a cursor (c CURSOR FOR SELECT ...), of FOR UPDATE, FOR EACH ROW or
/// FOR BIT DATA, or the function REPEAT('-', 10), and no END closes them.
bool startsStatementAfter(const TSourceToken* prev) {
    if (prev == nullptr || prev->TokenType == ttSemicolon || prev->TokenCode == kCodeLabel)
        return true;
    if (prev->TokenCode == kCodeBegin || prev->TokenCode == kCodeLoop ||
        prev->TokenCode == kCodeRepeat)
        return true;
    for (const char16_t* word : {u"then", u"else", u"do", u"atomic"})
        if (MySameText(prev->AsText, word)) return true;
    return false;
}

bool isOneOf(const WideString& text, std::initializer_list<const char16_t*> words) {
    for (const char16_t* word : words)
        if (MySameText(text, word)) return true;
    return false;
}

/// Whether the statement that begins at token `at` is a command of the command-line processor
/// (EXPORT TO /data/x.del OF DEL ..., LOAD FROM ..., BACKUP DATABASE s TO /backups, RUNSTATS,
/// REORG, UPDATE COMMAND OPTIONS, GET DB CFG, ...): its words are no SQL (a path such as
/// /data/in/emp.del is no division), so it is written as it stands, as an echo line is. UPDATE
/// and GET begin SQL statements too: the words after them decide.
bool isCommandLine(const TSourceTokenList& list, int at) {
    const TSourceToken* t = list.GetItem(at);
    if (t->TokenType == ttSemicolon) return false;
    const WideString& word = t->AsText;
    if (isOneOf(word, {u"export", u"import", u"load", u"ingest", u"backup", u"restore",
                       u"rollforward", u"runstats", u"reorg", u"reorgchk", u"rebind", u"bind",
                       u"quiesce", u"unquiesce", u"activate", u"deactivate", u"force", u"list",
                       u"catalog", u"uncatalog", u"attach", u"detach", u"prune", u"archive",
                       u"redistribute", u"autoconfigure"}))
        return true;
    const TSourceToken* second = list.NextSolidToken(at, 1, false);
    if (second == nullptr) return false;
    if (MySameText(word, u"get"))
        return isOneOf(second->AsText, {u"db", u"dbm", u"database", u"snapshot", u"monitor",
                                        u"connection", u"instance", u"authorizations"});
    const TSourceToken* third = list.NextSolidToken(at, 2, false);
    if (third == nullptr) return false;
    if (MySameText(word, u"update") || MySameText(word, u"reset"))
        return isOneOf(second->AsText, {u"command", u"db", u"dbm", u"database", u"monitor"}) &&
               isOneOf(third->AsText, {u"options", u"cfg", u"configuration", u"manager",
                                       u"switches"});
    if (MySameText(word, u"start") || MySameText(word, u"stop"))
        return (MySameText(second->AsText, u"database") && MySameText(third->AsText, u"manager")) ||
               MySameText(second->AsText, u"dbm");
    return false;
}

}  // namespace

int TCustomQuorinParser::DoDB2GetRawSqlStatements() {
    CurrentSqlStatement = nullptr;
    FindSqlState = stNormal;
    int blockDepth = 0;
    // The label of a compound statement L1: BEGIN ... END L1, and whether the END that closes it
    // waits for that label.
    WideString blockLabel;
    bool endLabelPending = false;
    TSourceToken* prevSolid = nullptr;
    TSourceTokenList* list = SourceTokenList.get();
    const int count = list->Count();

    auto report = [this](TCustomSqlStatement* s) { DoOnGetRawSqlStatementEvent(s); };
    auto link = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->AddTokenToList(t);
    };
    auto appendPlain = [this](TSourceToken* t) {
        if (CurrentSqlStatement != nullptr) CurrentSqlStatement->SourceTokenList->Add(t);
    };
    auto isCompound = [this] {
        return CurrentSqlStatement != nullptr &&
               CurrentSqlStatement->SqlStatementType == sstDb2ProcedureCompoundStatement;
    };
    // The tokens between the options comment and the next statement lead that statement; with
    // no statement after them they trail the comment.
    TCustomSqlStatement* optionsStatement = nullptr;
    bool optionsLineEnded = false;
    std::vector<TSourceToken*> leading;
    auto open = [&](TCustomSqlStatement* s) {
        CurrentSqlStatement = s;
        for (TSourceToken* held : leading) link(held);
        leading.clear();
        optionsStatement = nullptr;
    };
    auto keepLeadingWithOptions = [&] {
        if (optionsStatement != nullptr)
            for (TSourceToken* held : leading) optionsStatement->AddTokenToList(held);
        leading.clear();
        optionsStatement = nullptr;
    };
    // The script's delimiter, when it is not ";": "@" ends a statement wherever it stands.
    auto isScriptDelimiter = [this](const TSourceToken* t) {
        return DelimiterChar != u';' && t->TokenType == ttSemicolon && t->AsText.size() == 1 &&
               t->AsText[0] == DelimiterChar;
    };

    for (int i = 0; i < count; ++i) {
        TSourceToken* t = list->GetItem(i);
        list->Curpos = i;
        const TSourceToken* prev = prevSolid;
        if (t->IsSolidToken() && t->TokenCode != kCodeScriptOptions) prevSolid = t;

        if (FindSqlState == stNormal && (isNonSolidCode(t) || t->TokenType == ttSemicolon)) {
            if (t->TokenType == ttSemicolon && isCompound()) CurrentSqlStatement->SemicolonToken = t;
            if (CurrentSqlStatement == nullptr && optionsStatement != nullptr) {
                // The line break that ends the comment's line stays with it.
                if (leading.empty() && t->TokenCode == kTokenCodeLineBreak && !optionsLineEnded)
                    optionsStatement->AddTokenToList(t);
                else
                    leading.push_back(t);
                optionsLineEnded = true;
            } else
                link(t);
            continue;
        }
        TCustomSqlStatement* n = SqlCmds->isSql(t, DbVendor, FindSqlState, CurrentSqlStatement);
        const TSqlStatementType found = SqlCmds->FoundSqlType;
        std::unique_ptr<TCustomSqlStatement> dropped;  // an answer the state does not keep

        switch (FindSqlState) {
            case stNormal: {
                if (t->TokenCode == kCodeEchoLine) {
                    dropped.reset(n);
                    open(MakeStatementOfType(sstSqlplusCmd, DbVendor));
                    link(t);
                    FindSqlState = stSqlplus;
                    break;
                }
                // A command of the command-line processor runs to its ";" or delimiter.
                if (t->TokenCode != kCodeScriptOptions && isCommandLine(*list, i)) {
                    dropped.reset(n);
                    open(MakeStatementOfType(sstSqlplusCmd, DbVendor));
                    link(t);
                    FindSqlState = stSql;
                    break;
                }
                if (n != nullptr && t->TokenCode == kCodeScriptOptions) {
                    // The options comment is a statement of its own that ends with its line: the
                    // statement after it starts on the next line, and what stands between (line
                    // breaks, comments) leads that statement rather than trailing the comment.
                    CurrentSqlStatement = n;
                    link(t);
                    report(n);
                    CurrentSqlStatement = nullptr;
                    optionsStatement = n;
                    optionsLineEnded = false;
                    break;
                }
                if (n != nullptr) {
                    open(n);
                    link(t);
                    if (found == sstDb2Declarecursor || found == sstDb2CreateProcedure ||
                        found == sstDb2Createfunction || found == sstDb2CreateTrigger) {
                        FindSqlState = stStoredProcedure;
                        if (found != sstDb2Declarecursor)
                            RoutineDelimiterChar = u';';
                        else if (RoutineDelimiterChar == 0)
                            RoutineDelimiterChar = u';';  // no routine yet: it ends at ";"
                    } else {
                        FindSqlState = stSql;
                    }
                    break;
                }
                if (t->TokenCode == kCodeBegin) {
                    open(MakeStatementOfType(sstDb2ProcedureCompoundStatement, DbVendor));
                    link(t);
                    blockDepth = 0;
                    blockLabel.clear();
                    FindSqlState = stBlock;
                    break;
                }
                // L1: BEGIN ... END L1 is a compound statement too; its BEGIN opens no inner
                // block.
                if (t->TokenCode == kCodeLabel) {
                    const TSourceToken* next = list->NextSolidToken(i, 1, false);
                    if (next != nullptr && next->TokenCode == kCodeBegin) {
                        open(MakeStatementOfType(sstDb2ProcedureCompoundStatement, DbVendor));
                        link(t);
                        blockDepth = -1;
                        blockLabel = t->AsText.substr(0, t->AsText.size() - 1);
                        FindSqlState = stBlock;
                        break;
                    }
                }
                keepLeadingWithOptions();
                startError(t);
                break;
            }
            case stSqlplus:
                dropped.reset(n);
                link(t);
                if (!t->InSqlplusCmd) {
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            case stSql:
                dropped.reset(n);
                link(t);
                if (t->TokenType == ttSemicolon) {
                    CurrentSqlStatement->TerminatorToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                }
                break;
            case stStoredProcedure: {
                dropped.reset(n);
                if (RoutineDelimiterChar != DelimiterChar && t->TokenCode == kCodeBegin)
                    RoutineDelimiterChar = DelimiterChar;  // inside a body only it ends the routine
                // A cursor declaration holds no body: it ends at the first ";" or delimiter,
                // whatever the routine before it left behind.
                const bool cursor = CurrentSqlStatement != nullptr &&
                                    CurrentSqlStatement->SqlStatementType ==
                                        sstDb2DeclareCursorStatement;
                if (RoutineDelimiterChar == u';' || cursor) {
                    link(t);
                    if (t->TokenType == ttSemicolon) {
                        CurrentSqlStatement->SemicolonToken = t;
                        FindSqlState = stNormal;
                        report(CurrentSqlStatement);
                    }
                    break;
                }
                const WideString& text = t->AsText;
                const WideChar last = text.empty() ? u' ' : text.back();
                if (last == RoutineDelimiterChar) {
                    if (text.size() == 1) {
                        CurrentSqlStatement->SemicolonToken = t;
                    } else {
                        // END@ read as one word: it keeps its text and gets END's code.
                        int value = 0;
                        if (Lexer_ && Lexer_->IsKeyword(std::u16string_view(text).substr(
                                                            0, text.size() - 1),
                                                        value))
                            t->TokenCode = getRealTokenCode(value);
                    }
                    link(t);
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                    break;
                }
                link(t);
                break;
            }
            case stBlock: {
                dropped.reset(n);
                link(t);
                if (isScriptDelimiter(t)) {
                    // The delimiter never stands inside a compound statement: it ends the
                    // statement even where an opener was counted that no END closes.
                    CurrentSqlStatement->SemicolonToken = t;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                    break;
                }
                const bool afterEnd = prev != nullptr && prev->TokenCode == kCodeEnd;
                if (endLabelPending) {
                    // END L1: the label after the last END still belongs to the statement.
                    if (!t->IsSolidToken()) break;
                    endLabelPending = false;
                    FindSqlState = stNormal;
                    report(CurrentSqlStatement);
                    break;
                }
                switch (t->TokenCode) {
                    case kCodeBegin:
                        ++blockDepth;
                        break;
                    case kCodeFor:
                    case kCodeRepeat:
                        if (!afterEnd && startsStatementAfter(prev)) ++blockDepth;
                        break;
                    case kCodeIf:
                    case kCodeCase:
                    case kCodeWhile:
                    case kCodeLoop:
                        if (!afterEnd) ++blockDepth;
                        break;
                    case kCodeEnd:
                        if (blockDepth > 0) {
                            --blockDepth;
                        } else if (const TSourceToken* next = list->NextSolidToken(i, 1, false);
                                   !blockLabel.empty() && next != nullptr &&
                                   MySameText(next->AsText, blockLabel)) {
                            endLabelPending = true;
                        } else {
                            FindSqlState = stNormal;
                            report(CurrentSqlStatement);
                        }
                        break;
                    default:
                        break;
                }
                break;
            }
            case stError:
                dropped.reset(n);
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
            default:
                dropped.reset(n);
                link(t);
                break;
        }
    }
    keepLeadingWithOptions();
    if (CurrentSqlStatement != nullptr && FindSqlState != stNormal) report(CurrentSqlStatement);
    return GetErrorCount();
}

}  // namespace zant
