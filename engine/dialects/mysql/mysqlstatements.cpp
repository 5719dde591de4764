// The MySQL statement classes and the nested-statement factory; see mysqlstatements.h.
#include "dialects/mysql/mysqlstatements.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "statements/altertablestatement.h"
#include "statements/createdatabasestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/deletestatement.h"
#include "statements/dropstatements.h"
#include "statements/insertstatement.h"
#include "statements/statementshells.h"
#include "facade/quorinparser_mysql.h"
#include "statements/updatestatement.h"

namespace zant {

// Raw grammar nodes become bound statement objects here, with shared helpers for their text, walk
// and layout. DoParseStatement runs the base parse and then BindBody; child nodes go through
// ParseNodeToStmt, where makeNested picks a class from the node tag and bindNested parses the
// child with this statement as owner, so nesting recurses. A node without a usable class becomes a
// run of source tokens and keeps its text. The closing semicolon sits in NestedEndToken for MySQL
// classes and in TerminatorToken for generic ones, and the text and walk code relies on that
// split.
TCustomMySQLStmt::TCustomMySQLStmt(TDbVendor vendor, TSqlStatementType type)
    : TCustomSqlStatement(vendor) {
    SqlStatementType = type;
}

int TCustomMySQLStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomSqlStatement::DoParseStatement(owner);
    // Without a root of its own, or with an invalid tag, there is no body to bind and the base
    // result stands.
    if (!HasOwnRoot() || OwnTag() == T_Invalid) return result;
    try {
        ClearLists();
        BindBody();
    } catch (const std::exception&) {
        // A failed binding reports the base result and leaves Parsed as it was. A finished one
        // returns 0 whatever the base returned.
        return result;
    }
    Parsed = true;
    return 0;
}

namespace {

/// The statement type each raw node tag of a body becomes.
TSqlStatementType typeOfNode(TNodeTag tag) {
    // A tag missing here yields sstUnknown, which makeNested turns into a token run. A new body
    // statement therefore needs a case here as well as a class in MakeMySQLStatement.
    switch (tag) {
        case T_AlterTableStmt:
            return sstAlterTable;
        case T_CreateTableStmt:
            return sstCreateTable;
        case T_CreateViewStmt:
            return sstCreateView;
        case T_DeleteStmt:
            return sstDelete;
        case T_DropTableStmt:
            return sstDropTable;
        case T_InsertStmt:
            return sstInsert;
        case T_SelectStmt:
            return sstSelect;
        case T_UpdateStmt:
            return sstUpdate;
        case T_MySQLReturn:
            return sstMySQLReturn;
        case T_MySQLDeclare:
            return sstMySQLDeclare;
        case T_MySQLSet:
            return sstMySQLSet;
        case T_MySQLCaseStmt:
            return sstMySQLCaseStmt;
        case T_MySQLIfStmt:
            return sstMySQLIfStmt;
        case T_MySQLLoopStmt:
            return sstMySQLLoopStmt;
        case T_MySQLRepeatStmt:
            return sstMySQLRepeatStmt;
        case T_MySQLWhileStmt:
            return sstMySQLWhileStmt;
        case T_MySQLOpenCursor:
            return sstMySQLOpenCursor;
        case T_MySQLFetchCursor:
            return sstMySQLFetchCursor;
        default:
            return sstUnknown;
    }
}

}  // namespace

/// A body statement whose class cannot bind it (DROP TABLE, CREATE INDEX and the other tags
/// without a class of their own): its tokens as they stand, from its first token up to the
/// ";" that ends it, so that it keeps its place, its text and its line in its owner.
class TMySQLTokenRunStmt : public TCustomMySQLStmt {
public:
    // Just the pointer is stored, so the name must outlive the statement, as a string literal
    // does.
    TMySQLTokenRunStmt(const char* className, TSqlStatementType type)
        : TCustomMySQLStmt(DbVMysql, type), ClassName_(className) {}
    const char* ClassName() const override { return ClassName_; }

    int DoParseStatement(TCustomSqlStatement* owner) override {
        const int result = TCustomMySQLStmt::DoParseStatement(owner);
        // The token search runs whatever the base parse returned, so a statement that did not bind
        // still has its text and its walk.
        findTokens();
        return result;
    }

    void BuildSql() override {
        SqlText.clear();
        // First_ and Last_ are set together, so this one test covers both.
        if (First_ == nullptr) return;
        const TSourceTokenList* list = First_->Container;
        // Blanks and comments between the two ends are copied too, which keeps the source spacing;
        // Iterate below passes on solid tokens only. The run stops before the semicolon, so
        // WithNestedEnd adds it: tokens 10 to 14 are copied, then the ";" from position 15.
        for (int i = First_->PosInList; i <= Last_->PosInList; ++i)
            SqlText += list->GetItem(i)->AsText;
        SqlText = WithNestedEnd(SqlText);
    }

    void Iterate(TKxVisitorAbs* visitor) override {
        VisitFrame(visitor, [&] {
            visitor->PreExecute(this);
            if (First_ != nullptr) {
                const TSourceTokenList* list = First_->Container;
                for (int i = First_->PosInList; i <= Last_->PosInList; ++i) {
                    TSourceToken* t = list->GetItem(i);
                    if (t->IsSolidToken()) t->Iterate(visitor);
                }
            }
            if (NestedEndToken != nullptr) NestedEndToken->Iterate(visitor);
            visitor->PostExecute(this);
        });
    }

private:
    /// The first token is the earliest the node recorded; the run goes on to the token before
    /// the next ";" or delimiter.
    void findTokens() {
        // Both ends are reset first, so a repeated parse that finds nothing does not keep the old
        // run.
        First_ = Last_ = nullptr;
        if (Root == nullptr) return;
        TSourceToken* first = Root->StartToken;
        // The start token need not be the earliest one recorded: with it at position 12 and a raw
        // token at 10 of the same list, the run begins at 10. Tokens of another list are passed
        // over because their positions do not compare.
        for (int i = 0; Root->RawTokens && i < Root->RawTokens->Count(); ++i) {
            TSourceToken* t = Root->RawTokens->GetItem(i);
            if (first == nullptr ||
                (t->Container == first->Container && t->PosInList < first->PosInList))
                first = t;
        }
        if (first == nullptr || first->Container == nullptr) return;
        const TSourceTokenList* list = first->Container;
        // This follows the last solid token, so blanks before the end are left out: with solid
        // tokens at 10 and 12, a blank at 13 and ";" at 14, the run is 10 to 12.
        int last = -1;
        for (int i = first->PosInList; i < list->Count(); ++i) {
            const TSourceToken* t = list->GetItem(i);
            if (t->TokenType == ttSemicolon || t->TokenCode == kCodeMySQLDelimiterText ||
                t->TokenCode == 0)
                break;
            if (t->IsSolidToken()) last = i;
        }
        // When no solid token was found the value is still -1, and both ends stay null.
        if (last < first->PosInList) return;
        First_ = first;
        Last_ = list->GetItem(last);
    }

    const char* ClassName_;
    TSourceToken* First_ = nullptr;
    TSourceToken* Last_ = nullptr;
};

// Chooses and prepares the statement without parsing it; the caller takes ownership. The node must
// not be null, which the ParseNodeToStmt overloads check beforehand.
TCustomSqlStatement* TCustomMySQLStmt::makeNested(TKx_Node* node) {
    const TSqlStatementType type = typeOfNode(node->NodeTag);
    TCustomSqlStatement* s = nullptr;
    if (type != sstUnknown) s = MakeMySQLStatement(type, DbVMysql);
    if (s == nullptr) {
        s = new TMySQLTokenRunStmt("TUnknownSqlStatement", sstUnknown);
    } else if (dynamic_cast<TKxStatementShell*>(s) != nullptr) {
        // A shell cannot bind the node, so a token run takes its place under the same class name
        // and type. Both are read before the shell is deleted.
        auto* run = new TMySQLTokenRunStmt(s->ClassName(), s->SqlStatementType);
        delete s;
        s = run;
    }
    // The root and the values inherited from this statement must be in place before bindNested,
    // since parsing the child starts from them.
    s->Root = node;
    s->SetOnStatementField(OnStatementField());
    s->SetOnStatementTable(OnStatementTable());
    s->SetOnTableToken(OnTableToken());
    s->SetOnFieldToken(OnFieldToken());
    // Token runs are MySQL statements too, so they take this branch and write the semicolon
    // through WithNestedEnd.
    if (auto* mysql = dynamic_cast<TCustomMySQLStmt*>(s))
        mysql->NestedEndToken = node->SemicolonToken;
    else if (type != sstUnknown)
        // A statement of a generic class writes and ends with its terminator.
        s->TerminatorToken = node->SemicolonToken;
    return s;
}

// A nonzero result is not passed on: the child stays with its owner, unmarked here, and the owner
// goes on binding its siblings.
void TCustomMySQLStmt::bindNested(TCustomSqlStatement* s) {
    if (s->DoParseStatement(this) == 0) s->Parsed = true;
}

void TCustomMySQLStmt::ParseNodeToStmt(TKx_Node* node, TKxStatementList* list) {
    if (node == nullptr || list == nullptr) return;
    try {
        TCustomSqlStatement* s = makeNested(node);
        // Adding before binding lets a statement whose binding throws keep its place in the list.
        // The exception ends here, so the nodes after it are still bound.
        list->Add(s);
        bindNested(s);
    } catch (const std::exception&) {
    }
}

void TCustomMySQLStmt::ParseNodeToStmt(TKx_Node* node, TKx_List* list) {
    if (node == nullptr || list == nullptr) return;
    try {
        TCustomSqlStatement* s = makeNested(node);
        // The owner is set before the statement is added and bound; a binding that throws leaves
        // the statement in the list, as in the overload above.
        s->SetMyOwner(list);
        list->Add(s);
        bindNested(s);
    } catch (const std::exception&) {
    }
}

TCustomSqlStatement* TCustomMySQLStmt::ParseNodeToStmt(TKx_Node* node) {
    if (node == nullptr) return nullptr;
    // No list holds the statement here, so the pointer deletes it if binding throws, and the
    // caller gets nullptr. A nonzero parse result without an exception still hands the statement
    // over, and the caller then owns it.
    std::unique_ptr<TCustomSqlStatement> s;
    try {
        s.reset(makeNested(node));
        bindNested(s.get());
    } catch (const std::exception&) {
        return nullptr;
    }
    return s.release();
}

// ---- Building blocks -------------------------------------------------------------------------

void TCustomMySQLStmt::MarkLabel(TSourceToken* label) {
    // A label may be spelled like a keyword; retyping it makes later code that looks at the token
    // type see a name. Other token types are left alone.
    if (label != nullptr && label->TokenType == ttKeyWord) label->TokenType = ttIdentifier;
}

WideString TCustomMySQLStmt::NestedText(TCustomSqlStatement* s) {
    return s != nullptr ? s->GetAsText() : WideString();
}

WideString TCustomMySQLStmt::BlockText(const TKxStatementList& list) {
    WideString text;
    for (int i = 0; i < list.Count(); ++i) {
        TCustomSqlStatement* s = list.GetStatement(i);
        if (s == nullptr) continue;
        // Breaks go between statements, so three statements get two; a break before or after the
        // block is up to the caller.
        if (i > 0) text = PPAddLinebreak(std::move(text));
        text += NestedText(s);
    }
    return text;
}

WideString TCustomMySQLStmt::IndentBody(const WideString& text, const WideString& block) {
    // The first line of the block gets its two blanks from the literal, and AdjustPos receives the
    // same 2 for the block, so the two must change together.
    return PPAddLinebreak(text) + u"  " + AdjustPos(block, 2);
}

WideString TCustomMySQLStmt::Aligned(const WideString& text, const WideString& piece) {
    // The separator is part of the measured head: if text and separator together measure 7, the
    // piece is adjusted by 7.
    const WideString head = text + DmChars;
    return head + AdjustPos(piece, GetPPLength(head));
}

WideString TCustomMySQLStmt::WithNestedEnd(const WideString& text) const {
    return NestedEndToken != nullptr ? text + NestedEndToken->AsText : text;
}

void IterateMySQLNested(TCustomSqlStatement* s, TKxVisitorAbs* visitor) {
    if (s == nullptr) return;
    s->Iterate(visitor);
    // Generic statements leave their terminator to this function. MySQL statements carry theirs in
    // NestedEndToken and walk it themselves, as the token run does, so they are excluded.
    if (dynamic_cast<TCustomMySQLStmt*>(s) == nullptr && s->TerminatorToken != nullptr)
        s->TerminatorToken->Iterate(visitor);
}

void TCustomMySQLStmt::IterateNested(TCustomSqlStatement* s, TKxVisitorAbs* visitor) {
    IterateMySQLNested(s, visitor);
}

void TCustomMySQLStmt::IterateList(const TKxStatementList& list, TKxVisitorAbs* visitor) {
    for (int i = 0; i < list.Count(); ++i) IterateNested(list.GetStatement(i), visitor);
}

void TCustomMySQLStmt::LayoutNested(TCustomSqlStatement* s) {
    // The true flag starts the statement on a new line, indented by IdentLen, so no anchor token
    // is needed.
    if (s != nullptr) s->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

void TCustomMySQLStmt::LayoutList(const TKxStatementList& list) {
    for (int i = 0; i < list.Count(); ++i) LayoutNested(list.GetStatement(i));
}

void TCustomMySQLStmt::LayoutExpr(TKx_Node* expr, TSourceToken* anchor) {
    // Unlike a nested statement, an expression continues the line, placed after its anchor token
    // with no indent of its own.
    if (expr != nullptr) expr->ppv3(this, false, 0, 0, anchor, elUnknown);
}

// ---- Body statements -------------------------------------------------------------------------

TMySQLBodyStmt::TMySQLBodyStmt(TDbVendor vendor, TSqlStatementType type)
    : TCustomMySQLStmt(vendor, type), Statements(std::make_unique<TKxStatementList>(true)) {}

void TMySQLBodyStmt::bindNodes(TKx_List* nodes) {
    if (nodes == nullptr) return;
    // An item that is not a node casts to nullptr, which ParseNodeToStmt ignores, so Statements
    // can hold fewer entries than the node list.
    for (int i = 0; i < nodes->Count(); ++i)
        ParseNodeToStmt(dynamic_cast<TKx_Node*>(nodes->GetItems(i)), Statements.get());
}

// ---- Classes by statement type -----------------------------------------------------------------

namespace {

/// A statement whose class is not built yet but whose grammar is: the parse runs, so a statement
/// the grammar refuses gets its error entry; a parsed one keeps its tree in Root and still goes
/// to the fallback formatter, without an entry.
class TMySQLGrammarShell : public TKxStatementShell {
public:
    using TKxStatementShell::TKxStatementShell;
    // Naming the base class skips the shell's own version of this check.
    int DoCheckSyntax() override { return TCustomSqlStatement::DoCheckSyntax(); }
};

}  // namespace

// Lookup goes in three stages: the MySQL classes, the generic classes, then the shells, so a
// switch case wins over a table row for the same type. The caller owns the new object.
TCustomSqlStatement* MakeMySQLStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstMySQLCreateFunction:
            return new TMySQLCreateFunction(vendor);
        case sstMySQLCreateProcedure:
            return new TMySQLCreateProcedure(vendor);
        case sstMySQLCreateTrigger:
            return new TMySQLCreateTrigger(vendor);
        case sstMySQLSet:
            return new TMySQLSet(vendor);
        case sstMySQLReturn:
            return new TMySQLReturn(vendor);
        case sstMySQLDeclare:
            return new TMySQLDeclare(vendor);
        case sstMySQLOpenCursor:
            return new TMySQLOpenCursor(vendor);
        case sstMySQLFetchCursor:
            return new TMySQLFetchCursor(vendor);
        case sstMySQLIfStmt:
            return new TMySQLIfStmt(vendor);
        case sstMySQLCaseStmt:
            return new TMySQLCaseStmt(vendor);
        case sstMySQLLoopStmt:
            return new TMySQLLoopStmt(vendor);
        case sstMySQLRepeatStmt:
            return new TMySQLRepeatStmt(vendor);
        case sstMySQLWhileStmt:
            return new TMySQLWhileStmt(vendor);
        default:
            break;
    }
    // The generic classes bind the trees the MySQL grammar builds.
    switch (type) {
        case sstSelect:
            return new TSelectSqlStatement(vendor);
        case sstInsert:
            return new TInsertSqlStatement(vendor);
        case sstUpdate:
            return new TUpdateSqlStatement(vendor);
        case sstDelete:
            return new TDeleteSqlStatement(vendor);
        case sstCreateTable:
            return new TCreateTableSqlStatement(vendor);
        case sstAlterTable:
            return new TAlterTableStatement(vendor);
        case sstCreateIndex:
        case sstMySQLCreateIndex:
            return new TCreateIndexSqlStatement(vendor);
        case sstCreateView:
            return new TCreateViewSqlStatement(vendor, type);
        case sstCreateDatabase:
        case sstMySQLCreateDatabase:
            return new TCreateDatabaseSqlStatement(vendor);
        case sstDropIndex:
        case sstMySQLDropIndex:
            return new TDropIndexSqlStatement(vendor);
        case sstDropView:
        case sstMySQLDropView:
            return new TDropViewSqlStatement(vendor);
        case sstDropTable:
        case sstMySQLDropTable:
            return new TDropTableSqlStatement(vendor);
        default:
            break;
    }
    // The classes not built yet stand in as shells.
    static constexpr struct {
        TSqlStatementType type;
        const char* className;
    } kGeneric[] = {
        {sstMerge, "TMergeSqlStatement"},
        {sstCreateDatabase, "TCreateDatabaseSqlStatement"},
        {sstMySQLCreateDatabase, "TCreateDatabaseSqlStatement"},
        {sstMySQLDropIndex, "TDropIndexSqlStatement"},
        {sstMySQLDropView, "TDropViewSqlStatement"},
        // No class will take REPLACE: the grammar refuses it, and the refusal is reported.
        {sstMySQLReplace, "TUnknownSqlStatement"},
        {sstAlterSession, "TAlterSessionStatement"},
        {sstDropIndex, "TDropIndexSqlStatement"},
        {sstDropView, "TDropViewSqlStatement"},
        {sstDropTable, "TDropTableSqlStatement"},
        {sstMySQLDropTable, "TDropTableSqlStatement"},
    };
    for (const auto& g : kGeneric) {
        if (g.type != type) continue;
        // These two types get the plain shell, whose own syntax check applies; the other rows use
        // the shell that runs the grammar.
        if (type == sstMerge || type == sstAlterSession)
            return new TKxStatementShell(g.className, vendor, type);
        return new TMySQLGrammarShell(g.className, vendor, type);
    }
    // Callers must expect nullptr for a type found in no stage; makeNested answers it with a token
    // run.
    return nullptr;
}

}  // namespace zant
