// The common part of the T-SQL statement classes: the dialect's statement factory, the table
// from raw node tag to nested statement class, the wrapper's statement object, the script-level
// parse and binding road, and the body helpers (binding, walk, text, blank lines, layout) shared
// by blocks, TRY ... CATCH and routines.
#include "dialects/mssql/mssqlstmt.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "platform/widestring.h"
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "statements/statementshells.h"

namespace zant {

// ---------------------------------------------------------------------------------------------
// Factory

TCustomSqlStatement* CreateMssqlStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstMssqlUse: return new TMssqlUse(vendor);
        case sstMssqlGo: return new TMssqlGo(vendor);
        case sstMssqlBlock: return new TMssqlBlock(vendor);
        case sstMssqlIf:
        case sstMssqlWhile: {
            auto* s = new TMssqlIfElse(vendor);
            s->SqlStatementType = type;
            return s;
        }
        case sstMssqlTryCatch: return new TMssqlTryCatch(vendor);
        case sstMssqlReturn: return new TMssqlReturn(vendor);
        case sstMssqlPrint: return new TMssqlPrint(vendor);
        case sstMssqlDeclare: return new TMssqlDeclare(vendor);
        case sstMssqlCreateProcedure:
        case sstMssqlAlterProcedure: {
            auto* s = new TMssqlCreateProcedure(vendor);
            s->SqlStatementType = type;
            return s;
        }
        case sstMssqlCreateFunction:
        case sstMssqlAlterFunction: {
            auto* s = new TMssqlCreateFunction(vendor);
            s->SqlStatementType = type;
            return s;
        }
        case sstMssqlCreateTrigger:
        case sstMssqlAlterTrigger: {
            auto* s = new TMssqlCreateTrigger(vendor);
            s->SqlStatementType = type;
            return s;
        }
        case sstMssqlSet: return new TMssqlSet(vendor);
        case sstMssqlExec: return new TMssqlExecute(vendor);
        case sstMssqlExecuteAs: return new TMssqlExecuteAs(vendor);
        case sstMssqlRevert: return new TMssqlRevert(vendor);
        case sstMssqlBeginTran:
        case sstMssqlBeginDistributed: return new TMssqlBeginTran(vendor);
        case sstMssqlSaveTran: return new TMssqlSaveTran(vendor);
        case sstMssqlCommit: return new TMssqlCommit(vendor);
        case sstMssqlRollback: return new TMssqlRollback(vendor);
        case sstMssqlOpen: return new TMssqlOpen(vendor);
        case sstMssqlClose: return new TMssqlClose(vendor);
        case sstMssqlDeallocate: return new TMssqlDeallocate(vendor);
        case sstMssqlLabel: return new TMssqlLabel(vendor);
        case sstMssqlGoto: return new TMssqlGoTo(vendor);
        case sstMssqlContinue: return new TMssqlContinue(vendor);
        case sstMssqlBreak: return new TMssqlBreak(vendor);
        // The recogniser's row says sstMssqlRaiserror; the statement says sstRaiserror.
        case sstMssqlRaiserror:
        case sstRaiserror: return new TMssqlRaiserror(vendor);
        case sstMssqlFetch: return new TMssqlFetch(vendor);
        case sstMssqlThrow: return new TMssqlThrow(vendor);
        case sstMssqlGrant: return new TMssqlGrant(vendor);
        case sstMssqlEndConversation: return new TMssqlEndConversation(vendor);
        case sstMssqlBeginDialog: return new TMssqlBeginDialog(vendor);
        case sstMssqlSendOnConversation: return new TMssqlSendOnConversation(vendor);
        case sstMssqlReceive: return new TMssqlReceive(vendor);
        case sstMssqlBulkInsert: return new TMssqlBulkInsert(vendor);
        case sstMssqlCreateType: return new TMssqlCreateType(vendor);
        case sstMssqlCreateStatistics: return new TMssqlCreateStatistics(vendor);
        case sstMssqlWaitfor: return new TMssqlWaitFor(vendor);
        case sstMssqlDropTable: return new TMssqlDropTable(vendor);
        case sstMssqlDropView: return new TMssqlDropView(vendor);
        case sstMssqlDropindex: return new TMssqlDropIndex(vendor);
        case sstMssqlDropProcedure: return new TMssqlDropProcedure(vendor);
        case sstMssqlDropFunction: return new TMssqlDropFunction(vendor);
        case sstMssqlDropType: return new TMssqlDropType(vendor);
        case sstMssqlDropTrigger: return new TMssqlDropTrigger(vendor);
        case sstMssqlDisableTrigger:
        case sstMssqlEnableTrigger: {
            auto* s = new TMssqlDisableTrigger(vendor);
            s->SqlStatementType = type;
            return s;
        }
        case sstMssqlTruncateTable: return new TMssqlTruncateTable(vendor);
        case sstMssqlUpdatetext: return new TMssqlUpdateText(vendor);
        case sstMssqlWritetext: return new TMssqlWriteText(vendor);
        case sstMssqlStmtStub: return new TMssqlStmtStub(vendor);
        case sstMssqlUpdateStatistics: return new TMssqlUpdateStatistics(vendor);
        case sstMssqlWithas: return new TMssqlWithas(vendor);
        case sstErrorStmt: return new TMssqlErrorStmt(vendor);
        case sstMssqlDummyStmt:
        case sstMssqlDrop:
        case sstMssqlDBCC:
        case sstMssqlRestore:
        case sstMssqlBackup:
        case sstMssqlRevoke:
        case sstMssqlReadtext:
        case sstMssqlWithXmlnamespaces:
        // No rule reads these: the grammar's refusal names the form in a warning entry.
        case sstMssqlDeny:
        case sstMssqlReconfigure:
        case sstMssqlShutdown: {
            auto* s = new TMssqlDummyStmt(vendor);
            s->SqlStatementType = type;
            return s;
        }
        default:
            // DROP of the other object kinds (SCHEMA, SYNONYM, LOGIN ...) keeps the kind's type;
            // the kinds with classes of their own were taken above.
            if (type == sstMssqlDropDbObject ||
                (type > sstMssqlDisableTrigger && type < sstMssqlEnableTrigger)) {
                auto* s = new TMssqlDropDbObject(vendor);
                s->SqlStatementType = type;
                return s;
            }
            return nullptr;
    }
}

TSqlStatementType MssqlStatementTypeOfTag(TNodeTag tag) {
    switch (tag) {
        case T_AlterTableStmt: return sstAlterTable;
        case T_CreateTableStmt: return sstCreateTable;
        case T_CreateViewStmt: return sstCreateView;
        case T_CreateIndexStmt: return sstCreateIndex;
        case T_DeleteStmt: return sstDelete;
        case T_MergeStmt: return sstMerge;
        case T_ErrorStmt: return sstErrorStmt;
        case T_InsertStmt: return sstInsert;
        case T_MssqlDummyStmt:
        case T_MssqlDBCC:
        case T_MssqlRestore:
        case T_MssqlBackup:
        case T_MssqlRevoke:
        case T_MssqlReadText:
        case T_MssqlOpenSymmetricKey:
        case T_MssqlCloseSymmetricKey:
        case T_MssqlWithXMLNAMESPACES: return sstMssqlDummyStmt;
        case T_MssqlContinue: return sstMssqlContinue;
        case T_MssqlBreak: return sstMssqlBreak;
        case T_MssqlFetch: return sstMssqlFetch;
        case T_MssqlEndConversation: return sstMssqlEndConversation;
        case T_MssqlBeginDialog: return sstMssqlBeginDialog;
        case T_MssqlSendOnConversation: return sstMssqlSendOnConversation;
        case T_MssqlBlock: return sstMssqlBlock;
        case T_MssqlTryCatch: return sstMssqlTryCatch;
        case T_MssqlIfelse: return sstMssqlIf;
        case T_MssqlReturn: return sstMssqlReturn;
        case T_MssqlUse: return sstMssqlUse;
        case T_MssqlGo: return sstMssqlGo;
        case T_MssqlDropView: return sstMssqlDropView;
        case T_MssqlDropTable: return sstMssqlDropTable;
        case T_MssqlDropProcedure: return sstMssqlDropProcedure;
        case T_MssqlDropFunction: return sstMssqlDropFunction;
        case T_MssqlDropType: return sstMssqlDropType;
        case T_MssqlDropTrigger: return sstMssqlDropTrigger;
        case T_MssqlDropIndex: return sstMssqlDropindex;
        case T_MssqlDisableTrigger: return sstMssqlDisableTrigger;
        case T_MssqlDropDbObject: return sstMssqlDropDbObject;
        case T_MssqlGrant: return sstMssqlGrant;
        case T_MssqlBeginTran: return sstMssqlBeginTran;
        case T_MssqlPrint: return sstMssqlPrint;
        case T_MssqlCreateprocedure: return sstMssqlCreateProcedure;
        case T_MssqlCreatefunction: return sstMssqlCreateFunction;
        case T_MssqlCreatetrigger: return sstMssqlCreateTrigger;
        case T_MssqlDeclare: return sstMssqlDeclare;
        case T_MssqlWithas: return sstMssqlWithas;
        case T_MssqlOpen: return sstMssqlOpen;
        case T_MssqlClose: return sstMssqlClose;
        case T_MssqlDeallocate: return sstMssqlDeallocate;
        case T_MssqlExecute: return sstMssqlExec;
        case T_MssqlExecuteAs: return sstMssqlExecuteAs;
        case T_MssqlSet: return sstMssqlSet;
        case T_MssqlDrop: return sstMssqlDrop;
        case T_MssqlCommit: return sstMssqlCommit;
        case T_MssqlRollback: return sstMssqlRollback;
        case T_MssqlSaveTrans: return sstMssqlSaveTran;
        case T_MssqlRaiserror: return sstRaiserror;
        case T_MssqlLabel: return sstMssqlLabel;
        case T_MssqlGoto: return sstMssqlGoto;
        case T_MssqlUpdateText: return sstMssqlUpdatetext;
        case T_MssqlWriteText: return sstMssqlWritetext;
        case T_MssqlWaitfor: return sstMssqlWaitfor;
        case T_MssqlRevert: return sstMssqlRevert;
        case T_Mssqlupdatestatistics: return sstMssqlUpdateStatistics;
        case T_MssqlCreatestatistics: return sstMssqlCreateStatistics;
        case T_MssqlStmtStub: return sstMssqlStmtStub;
        case T_MssqlBulkInsert: return sstMssqlBulkInsert;
        case T_MssqlCreateType: return sstMssqlCreateType;
        case T_MssqlThrow: return sstMssqlThrow;
        case T_MssqlReceive: return sstMssqlReceive;
        case T_SelectStmt: return sstSelect;
        case T_UpdateStmt: return sstUpdate;
        case T_MSsqlTruncateTable: return sstMssqlTruncateTable;
        case T_AlterIndex: return sstAlterIndex;
        default: return sstUnknown;
    }
}

// ---------------------------------------------------------------------------------------------
// Nested statements

namespace {

/// How deep nested statements are made. Each level costs a few frames in binding, walks and
/// layout; a deeper body is refused (an error entry, then the fallback formatter) rather than
/// risking the stack. The layout's own limit would refuse it a little later anyway.
constexpr int kMaxNestedStatementDepth = 600;
thread_local int nestedDepth = 0;

struct NestedDepthGuard {
    NestedDepthGuard() {
        if (nestedDepth >= kMaxNestedStatementDepth)
            throw EKxLayoutTooDeep("T-SQL statement nesting too deep to lay out");
        ++nestedDepth;
    }
    ~NestedDepthGuard() { --nestedDepth; }
    NestedDepthGuard(const NestedDepthGuard&) = delete;
    NestedDepthGuard& operator=(const NestedDepthGuard&) = delete;
};

/// Whether the statement is laid out by a class of its own (not a stand-in or the unknown one).
bool hasOwnClass(TCustomSqlStatement* s) {
    return s != nullptr && dynamic_cast<TKxStatementShell*>(s) == nullptr &&
           dynamic_cast<TUnknownSqlStatement*>(s) == nullptr;
}

/// hasOwnClass of a statement MakeStatementOfType made for `type` (SQL Server). The class made
/// for a type never changes, so the two casts are made for the first statement of each type.
bool typeHasOwnClass(TSqlStatementType type, TCustomSqlStatement* made) {
    static TStatementTypeAnswers known;
    return known.get(type, [made] { return hasOwnClass(made); });
}

/// Text of a statement's terminator when it was not written yet by the statement itself.
bool terminatorPending(TCustomSqlStatement* s) {
    return s->TerminatorToken != nullptr && (s->TerminatorToken->TokenFlags & 1) == 0;
}

}  // namespace

int MakeNestedStatement(_TMssqlStmt* wrapper, TCustomSqlStatement* outer) {
    if (wrapper == nullptr || wrapper->StmtNode == nullptr) return 0;
    NestedDepthGuard guard;
    TCustomSqlStatement* top = outer != nullptr ? outer->GetAncestorStmt() : nullptr;
    try {
        const TSqlStatementType type = MssqlStatementTypeOfTag(wrapper->StmtNode->NodeTag);
        TCustomSqlStatement* s = nullptr;
        // Which class the statement got is asked once: each answer is two casts that search the
        // statement's class tree.
        bool ownClass = false;
        if (type == sstMssqlDrop) {
            s = MakeStatementOfType(sstMssqlDummyStmt, DbVMssql);
            s->SqlStatementType = sstMssqlDrop;
            ownClass = typeHasOwnClass(sstMssqlDummyStmt, s);
        } else if (type == sstUnknown) {
            s = new TUnknownSqlStatement(DbVMssql);
        } else {
            s = MakeStatementOfType(type, DbVMssql);
            ownClass = typeHasOwnClass(type, s);
            // The script-level types of a class (WHILE, ALTER ...) never reach a nested one.
            if (ownClass) s->SqlStatementType = type;
        }
        wrapper->Statement.reset(s);
        s->Root = wrapper->StmtNode;
        s->TerminatorToken = wrapper->StmtNode->SemicolonToken;
        if (outer != nullptr) {
            s->SetOnTableToken(outer->OnTableToken());
            s->SetOnFieldToken(outer->OnFieldToken());
        }
        if (!ownClass) {
            // Nobody would lay this statement out: the outermost one keeps the fallback road.
            if (auto* own = dynamic_cast<TMssqlStatement*>(top)) own->HoldsForeignStatement = true;
            s->SetOwnerStmt(outer);
            return 0;
        }
        if (s->DoParseStatement(outer) == 0) {
            s->Parsed = true;
        } else if (auto* own = dynamic_cast<TMssqlStatement*>(top)) {
            // A statement bound in part is laid out by nobody either.
            own->HoldsForeignStatement = true;
        }
    } catch (const EKxLayoutTooDeep&) {
        throw;
    } catch (const std::exception& e) {
        // The wrapper keeps what was made; the outermost statement says why it falls back.
        if (top != nullptr)
            top->SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
    }
    return 0;
}

namespace {

/// The word is a part of a qualified name:  READTEXT t.c  (neither t nor c is a keyword).
bool besideDot(const TSourceToken* t) {
    const TSourceTokenList* list = t->Container;
    if (list == nullptr || t->PosInList < 0 || t->PosInList >= list->Count() ||
        list->GetItem(t->PosInList) != t)
        return false;
    for (int step : {-1, 1}) {
        for (int k = t->PosInList + step; k >= 0 && k < list->Count(); k += step) {
            const TSourceToken* n = list->GetItem(k);
            if (!n->IsSolidToken()) continue;
            if (n->AsText == u".") return true;
            break;
        }
    }
    return false;
}

}  // namespace

void MarkMssqlKeywords(std::initializer_list<TSourceToken*> tokens) {
    for (TSourceToken* t : tokens) {
        if (t == nullptr || t->TokenType != ttIdentifier || t->AsText.empty()) continue;
        if (besideDot(t)) continue;
        const WideChar c = t->AsText.front();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) t->TokenType = ttKeyWord;
    }
}

void MarkMssqlRawKeywords(TKx_Node* node) {
    if (node == nullptr || !node->RawTokens) return;
    for (int i = 0; i < node->RawTokens->Count(); ++i) MarkMssqlKeywords({node->RawTokens->GetItem(i)});
}

TCustomSqlStatement* NestedStatementOf(TKx_Node* wrapper) {
    auto* w = dynamic_cast<_TMssqlStmt*>(wrapper);
    return w != nullptr ? w->Statement.get() : nullptr;
}

_TMssqlStmt::~_TMssqlStmt() = default;

int _TMssqlStmt::DoParse(TKxComponent* statement) {
    return MakeNestedStatement(this, dynamic_cast<TCustomSqlStatement*>(statement));
}

WideString _TMssqlStmt::GetAsText() { return Statement ? Statement->GetAsText() : WideString(); }

void _TMssqlStmt::Iterate(TKxVisitorAbs* visitor) {
    if (visitor != nullptr && visitor->Enabled && Statement && visitor->PassesOver(Statement.get()))
        return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (Statement) Statement->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

void _TMssqlStmt::p3_subnode() {
    if (Statement) Statement->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// TMssqlStatement

namespace {

bool isWord(const TSourceToken* t, std::u16string_view word) {
    return t != nullptr && MyCompareText(t->AsText, WideString(word)) == 0;
}

/// Text of the warning entry of a refused form that no rule of the grammar reads; the form's
/// name follows in parentheses.
constexpr const char16_t* kNoRuleMessage =
    u"laid out by the fallback formatter: the grammar has no rule for this form";

/// An index written among the elements of a table (CREATE TABLE, a table variable, a table
/// type): INDEX followed by its name, not a CREATE, ALTER or DROP INDEX nor a table hint.
///   DECLARE @t TABLE (a int, INDEX ix NONCLUSTERED (a))
bool isInlineIndex(const TSourceTokenList* list, int i) {
    if (!isWord(list->GetItem(i), u"index")) return false;
    const TSourceToken* next = list->NextSolidToken(i, 1, false);
    if (next == nullptr || next->TokenType == ttSemicolon || next->AsText == u"(" ||
        next->AsText == u"=" || isWord(next, u"all"))
        return false;
    const TSourceToken* before = list->SolidTokenBefore(i);
    for (std::u16string_view w : {u"create", u"alter", u"drop", u"unique", u"clustered",
                                  u"nonclustered", u"columnstore", u"xml", u"spatial",
                                  u"primary", u"join"})
        if (isWord(before, w)) return false;
    return true;
}

/// A form SQL Server runs that no rule of the grammar reads, met by a refusal.
struct FormWithoutRule {
    WideString name;                    ///< how the entry names it
    const TSourceToken* word = nullptr;  ///< the word the entry points at
};

/// The form without a rule that the refusal at token `at` of `list` met; an empty name when the
/// refusal is a syntax error of the script.
FormWithoutRule formWithoutRuleAt(const TSourceTokenList* list, int at, TDbVendor vendor) {
    const TSourceToken* t = list->GetItem(at);
    const TSourceToken* before = list->SolidTokenBefore(at);
    auto upper = [](const TSourceToken* w) { return kxWideUpperCase(w->AsText); };
    // A statement no rule reads: DENY ..., CREATE SEQUENCE ... (the parse stops at SEQUENCE).
    for (const TSourceToken* w : {t, before}) {
        if (w == nullptr || !MssqlStartsStatementWithoutRule(w)) continue;
        WideString name = upper(w);
        if (isWord(w, u"create") || isWord(w, u"alter")) name += u" SEQUENCE";
        return {name, w};
    }
    // OPTION (RECOMPILE, USE HINT ('...'))
    for (const TSourceToken* w : {t, before})
        if (isWord(w, u"use") && isWord(list->NextSolidToken(w->PosInList, 1, false), u"hint"))
            return {u"USE HINT", w};
    // Back over the statement (to its ";", BEGIN or GO): an index among a table's elements,
    // or the options of CREATE STATISTICS.
    bool pastWith = false;
    int solid = 0;
    for (int i = at; i >= 0 && solid < 40; --i) {
        const TSourceToken* w = list->GetItem(i);
        if (!w->IsSolidToken() || w->IsComment()) continue;
        ++solid;
        if (i != at && (w->TokenType == ttSemicolon || isWord(w, u"begin") || isWord(w, u"go")))
            break;
        if (solid <= 8 && isInlineIndex(list, i)) return {u"INDEX among the elements of a table", w};
        if (isWord(w, u"with")) pastWith = true;
        if (pastWith && isWord(w, u"statistics") && isWord(list->SolidTokenBefore(i), u"create"))
            return {u"WITH options of CREATE STATISTICS", t};
    }
    // DROP INDEX ix ON t: the Access grammar reads DROP INDEX without its table.
    if (vendor == DbVAccess && isWord(t, u"on")) {
        for (int i = at - 1, n = 0; i >= 0 && n < 6; --i) {
            const TSourceToken* w = list->GetItem(i);
            if (!w->IsSolidToken()) continue;
            ++n;
            if (isWord(w, u"drop") && isWord(list->NextSolidToken(i, 1, false), u"index"))
                return {u"DROP INDEX ... ON table", t};
        }
    }
    // BEGIN; BEGIN TRY; BEGIN CATCH; AS; (a ";" right after the word that opens a body).
    if (t->TokenType == ttSemicolon && before != nullptr &&
        (isWord(before, u"begin") || isWord(before, u"try") || isWord(before, u"catch") ||
         isWord(before, u"as")))
        return {u"\";\" right after " + upper(before), t};
    return {};
}

/// Whether the statement's wrapper holds the statement itself, not a refused one in its place.
bool rootIsOwn(TKx_Node* root, TNodeTag own) {
    return root != nullptr && root->NodeTag == own && root->NodeTag != T_ErrorStmt;
}

}  // namespace

TMssqlStatement::TMssqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {}

bool TMssqlStatement::isnotParsedOrParseError() const {
    if (ErrorsHeldInPlace) return !Parsed || SqlStatementType == sstInvalid;
    return TCustomSqlStatement::isnotParsedOrParseError();
}

int TMssqlStatement::DoCheckSyntax() {
    ErrorsHeldInPlace = false;
    const int result = TCustomSqlStatement::DoCheckSyntax();
    if (ErrorCount == 0) {
        if (result == 0 && Root != nullptr && Root->NodeTag != OwnTag()) {
            // The recogniser's class does not bind the form the grammar read (CREATE TABLE t AS
            // SELECT, which SQL Server does not know, is a raw statement to the grammar): the
            // fallback formatter lays it out.
            Root = nullptr;
            return 0;
        }
        return result;
    }
    // A refusal of a form no rule reads is named as that form, where the parse stopped.
    TSourceTokenList* list = SourceTokenList.get();
    for (int e = 0; e < ErrorCount; ++e) {
        TSyntaxError& entry = SyntaxErrors[static_cast<std::size_t>(e)];
        if (entry.ErrorType != spSyntaxError && entry.ErrorType != spmssqlrecover) continue;
        int at = -1;
        for (int i = 0; i < list->Count() && at < 0; ++i) {
            const TSourceToken* t = list->GetItem(i);
            if (t->IsSolidToken() && t->LineNo == entry.errorxpos && t->ColumnNo == entry.errorypos)
                at = i;
        }
        if (at < 0) continue;
        const FormWithoutRule form = formWithoutRuleAt(list, at, DBVendor);
        if (form.name.empty()) continue;
        entry.ErrorType = spWarning;
        entry.psMessage = WideString(kNoRuleMessage) + u" (" + form.name + u")";
        entry.errorstr = form.word->AsText;
        entry.errorxpos = form.word->LineNo;
        entry.errorypos = form.word->ColumnNo;
    }
    if (result != 0 && Root != nullptr && rootIsOwn(Root, OwnTag())) {
        // The grammar got past every refusal inside the statement's bodies: they are error
        // statements of the tree, laid out in place, and the entries stay.
        ErrorsHeldInPlace = true;
        return 0;
    }
    Root = nullptr;
    return result != 0 ? result : ErrorCount;
}

int TMssqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    // The entries of the refused statements of a body outlive the base's clear.
    const bool keepEntries = ErrorsHeldInPlace && ErrorCount > 0;
    // Copied only when kept: the table is 100 entries, made and freed for every statement.
    std::optional<TSyntaxErrorArray> entries;
    if (keepEntries) entries = SyntaxErrors.get();
    const int entryCount = keepEntries ? ErrorCount : 0;
    TCustomSqlStatement::DoParseStatement(owner);
    if (keepEntries) {
        SyntaxErrors.get() = *entries;
        ErrorCount = entryCount;
    }
    if (Root == nullptr || Root->NodeTag != OwnTag()) return -1;
    const bool scriptLevel = owner == nullptr;
    if (scriptLevel) HoldsForeignStatement = false;
    int result = -1;
    try {
        if (MarksRawWords()) MarkMssqlRawKeywords(Root);
        result = Bind();
    } catch (const EKxLayoutTooDeep& e) {
        if (!scriptLevel) throw;
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return 1;
    } catch (const std::exception& e) {
        // A binding that raises is reported, and the statement goes to the fallback formatter.
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        if (scriptLevel) Parsed = false;
        return scriptLevel ? 1 : -1;
    }
    if (scriptLevel && (HoldsForeignStatement || result != 0)) {
        // Laid out by the fallback formatter, as before this class existed; not 0, or the
        // parse road would mark the statement parsed again.
        Parsed = false;
        return 1;
    }
    return result;
}

void TMssqlStatement::bindBody(TKx_List* items, std::vector<TCustomSqlStatement*>& out,
                               bool handDown) {
    if (items == nullptr) return;
    for (TKxVisitedAbs* item : items->Items) {
        auto* wrapper = dynamic_cast<_TMssqlStmt*>(item);
        if (wrapper == nullptr) continue;
        MakeNestedStatement(wrapper, this);
        TCustomSqlStatement* s = wrapper->Statement.get();
        if (s == nullptr) continue;
        if (handDown) {
            if (wrapper->StmtNode != nullptr && s->SqlStatementType != sstErrorStmt)
                s->TerminatorToken = wrapper->StmtNode->SemicolonToken;
            s->SetOwnerZANT(this);
            s->SetOnParserTokenEvent(OnParserTokenEvent());
            s->SetOnBindVar(OnBindVar());
            s->SetOnSqlVar(OnSqlVar());
            s->SetOnParserTokenError(OnParserTokenError());
            s->SetOnStatementField(OnStatementField());
            s->SetOnStatementTable(OnStatementTable());
        }
        out.push_back(s);
    }
}

void TMssqlStatement::iterateBody(const std::vector<TCustomSqlStatement*>& body,
                                  TKxVisitorAbs* visitor) {
    for (TCustomSqlStatement* s : body) {
        if (visitor == nullptr || !visitor->Enabled || !visitor->PassesOver(s)) s->Iterate(visitor);
        if (terminatorPending(s) && dynamic_cast<TMssqlBlock*>(s) == nullptr)
            s->TerminatorToken->Iterate(visitor);
    }
}

WideString TMssqlStatement::withTerminator(TCustomSqlStatement* s, bool unlessWalked) {
    WideString text = s->GetAsText();
    TSourceToken* t = s->TerminatorToken;
    if (t == nullptr || (unlessWalked && (t->TokenFlags & 1) != 0)) return text;
    if (dynamic_cast<TMssqlBlock*>(s) != nullptr) return text;
    // A query writes its own terminator.
    const WideString trimmed = TrimRightSpace(text);
    if (trimmed.size() >= t->AsText.size() &&
        trimmed.compare(trimmed.size() - t->AsText.size(), t->AsText.size(), t->AsText) == 0)
        return text;
    return text + t->AsText;
}

WideString TMssqlStatement::blockBodyText(const std::vector<TCustomSqlStatement*>& body) {
    WideString text;
    for (TCustomSqlStatement* s : body) {
        text += withTerminator(s, true);
        text += return_code;
    }
    return text;
}

WideString TMssqlStatement::routineBodyText(const std::vector<TCustomSqlStatement*>& body) {
    WideString text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        TCustomSqlStatement* s = body[i];
        text += TrimRightSpace(withTerminator(s, false));
        const int n = LinesAtTheEndofStr(text);
        if (n == 0) text += return_code;
        if (i + 1 < body.size() && n <= 1) text += return_code;
    }
    return text;
}

void TMssqlStatement::bodyLineBreaks(const std::vector<TCustomSqlStatement*>& body) {
    TCustomSqlStatement* runPrevious = nullptr;
    for (std::size_t i = 0; i < body.size(); ++i) {
        TCustomSqlStatement* s = body[i];
        if (i + 1 < body.size() && RunInsertBlankLineInBatchSqls()) {
            TSourceToken* end = s->GetEndToken();
            if (end != nullptr && end->pp_linebreakafter() == 0) {
                end->setpp_linebreakafter(2);
                // A comment after the end on its line keeps that empty line on a second run.
                end->setpp_allowToKeepEmptyLines(true);
            }
        }
        if (!gFmtOpt->NoEmptyLinesBetweenMultiSetStmts) continue;
        const std::string_view name = s->ClassName();
        if (name == "TMssqlSet" || name == "TMssqlDeclare") {
            if (runPrevious != nullptr && runPrevious->SqlStatementType == s->SqlStatementType) {
                if (TSourceToken* end = runPrevious->GetEndToken()) end->storepp_linebreakafter(1);
            }
            runPrevious = s;
        } else {
            runPrevious = nullptr;
        }
    }
}

void TMssqlStatement::layoutBody(const std::vector<TCustomSqlStatement*>& body,
                                 int32_t blockIndent, int32_t otherIndent) {
    for (TCustomSqlStatement* s : body) {
        const bool isBlock = dynamic_cast<TMssqlBlock*>(s) != nullptr;
        s->ppv3(this, true, isBlock ? blockIndent : otherIndent, 0, nullptr, elUnknown);
    }
}

}  // namespace zant
