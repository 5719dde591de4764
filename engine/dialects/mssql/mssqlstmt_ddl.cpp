// DROP TABLE, DROP VIEW, DROP INDEX, TRUNCATE TABLE, UPDATETEXT, WRITETEXT, the statements kept as their
// tokens (pass-through statements, stubs, UPDATE STATISTICS) and WITH ... AS nested in a body:
// binding, text, walk and layout.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "platform/widestring.h"
#include "dialects/mssql/mssqlstmt.h"
#include "fallback/tessel.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace mssqlstmt;

namespace {

/// Keyword case for the words of a statement kept as tokens: its two leading words (DBCC
/// CHECKDB, UPDATE STATISTICS) and the option words after WITH; names keep their own case.
void markKeptWords(TKx_Node* root) {
    // The two leading words are marked without any test, which is why the loop below can start at
    // index 2.
    MarkMssqlKeywords({rawTokenOf(root, 0), rawTokenOf(root, 1)});
    bool options = false;
    const TSourceToken* previous = nullptr;
    for (int i = 2; i < rawCount(root); ++i) {
        TSourceToken* t = rawTokenOf(root, i);
        // Blanks and comments are passed over without touching `previous`, so a value is still
        // recognised when a comment or a line break stands between it and its "=".
        if (!t->IsSolidToken()) continue;
        // The flag is set before the test below, so WITH itself is marked too, and it stays set to
        // the end. In UPDATE STATISTICS t WITH SAMPLE = x, the name t is left alone, WITH and
        // SAMPLE are marked, and x is not, because it follows "=".
        if (MySameText(t->AsText, u"with")) options = true;
        const bool isValue = previous != nullptr && previous->AsText == u"=";
        // A word next to a dot is part of a qualified name, so it keeps its case even after WITH.
        if (options && !isValue && !besideDot(root, i)) MarkMssqlKeywords({t});
        previous = t;
    }
}

/// The names of a list (nodes), each later one with its separator.
std::vector<TKx_Attr*> namesOf(TKx_List* list) {
    // A null list gives an empty vector and items that are not TKx_Attr are dropped, so callers
    // can loop over the result without testing for null.
    std::vector<TKx_Attr*> out;
    for (int i = 0; list != nullptr && i < list->Count(); ++i)
        if (auto* name = dynamic_cast<TKx_Attr*>(list->GetItems(i))) out.push_back(name);
    return out;
}

// A missing node gives an empty string, which lets the text builders below append optional parts
// without a test of their own.
WideString nodeText(TKx_Node* node, bool pretty) {
    if (node == nullptr) return {};
    return pretty ? node->GetAsPrettyText() : node->GetAsText();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DROP TABLE

TMssqlDropTable::TMssqlDropTable(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDropTable;
}

// FirstTableName points into the parse tree that Bind read, so it is only reset here and not
// deleted.
void TMssqlDropTable::clear() {
    TMssqlStatement::clear();
    FirstTableName = nullptr;
}

// Root must already hold a _TMssqlDropTable, since the cast is unchecked. Each name is parsed as a
// drop target and also becomes a TKxTable with effect tetDrop in the statement's table list. An
// empty name list still returns 0 and leaves FirstTableName null.
int TMssqlDropTable::Bind() {
    auto* raw = static_cast<_TMssqlDropTable*>(Root);
    MarkMssqlKeywords({raw->DropToken, raw->ObjectToken});
    for (TKx_Attr* name : namesOf(raw->Names)) {
        // The last token of a qualified name is the object's own name: in dbo.t the location goes
        // to t, not to dbo.
        if (TSourceToken* last = name->getlasttoken()) last->Location = eldroptable;
        name->doParse(this, name, eldroptable);
        TKxTable* table = createTable(name);
        table->SeteffectType(tetDrop);
        addToTables(table);
        // Only the first name is kept here; the later ones are reached through the tables added
        // above.
        if (FirstTableName == nullptr) FirstTableName = name;
    }
    return 0;
}

void TMssqlDropTable::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlDropTable*>(Root);
    // With any other kind of root SqlText keeps its former value, unlike in
    // TMssqlWriteText::BuildSql, which clears it.
    if (raw == nullptr) return;
    SqlText = textOf(raw->DropToken) + DmChars + textOf(raw->ObjectToken) + DmChars +
              NamelistAsText(raw->Names, false);
}

void TMssqlDropTable::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlDropTable*>(Root);
    if (raw == nullptr) return;
    // Parts are visited in source order between PreExecute and PostExecute, all inside VisitFrame.
    // The other Iterate methods below keep the same shape.
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->DropToken, visitor);
        visitToken(raw->ObjectToken, visitor);
        VisitNamelist(raw->Names, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// DROP VIEW

TMssqlDropView::TMssqlDropView(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDropView;
}

// Works like TMssqlDropTable::Bind, but a view name is only parsed with eldropview: no TKxTable is
// created, so the dropped views do not show up among the statement's tables.
int TMssqlDropView::Bind() {
    auto* raw = static_cast<_TMssqlDropView*>(Root);
    MarkMssqlKeywords({raw->DropToken, raw->ObjectToken});
    for (TKx_Attr* name : namesOf(raw->Names)) {
        if (TSourceToken* last = name->getlasttoken()) last->Location = eldropview;
        name->doParse(this, name, eldropview);
    }
    return 0;
}

// One builder serves both outputs, so plain and pretty text cannot drift apart in structure.
// BuildSql stores the plain form in SqlText, while GetAsPrettyText returns the other without
// storing it.
WideString TMssqlDropView::text(bool pretty) {
    auto* raw = dynamic_cast<_TMssqlDropView*>(Root);
    if (raw == nullptr) return {};
    const WideString head = textOf(raw->DropToken, pretty) + DmChars + textOf(raw->ObjectToken, pretty);
    const WideString names =
        pretty ? NamelistAsPrettyText(raw->Names, false) : NamelistAsText(raw->Names, false);
    return head + DmChars + AdjustPos(names, GetPPLength(head));
}

void TMssqlDropView::BuildSql() { SqlText = text(false); }

WideString TMssqlDropView::GetAsPrettyText() { return text(true); }

void TMssqlDropView::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlDropView*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->DropToken, visitor);
        visitToken(raw->ObjectToken, visitor);
        VisitNamelist(raw->Names, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// DROP INDEX

TMssqlDropIndex::TMssqlDropIndex(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDropindex;
}

// Both lists belong to the parse tree; Bind borrowed them, so they are reset and not freed.
void TMssqlDropIndex::clear() {
    TMssqlStatement::clear();
    IndexItems = nullptr;
    Options = nullptr;
}

// Copies the two lists out of the raw node. text() and Iterate() read these fields and not the
// node's own lists, so before Bind they would find no items and no options. Index and table names
// are not parsed further here, and no table is registered.
int TMssqlDropIndex::Bind() {
    auto* raw = static_cast<_TMssqlDropIndex*>(Root);
    IndexItems = raw->Items;
    Options = raw->Options;
    MarkMssqlKeywords({raw->DropToken, raw->JoinToken, raw->IndexToken, raw->WithToken});
    for (int i = 0; IndexItems != nullptr && i < IndexItems->Count(); ++i)
        if (auto* item = dynamic_cast<_TMssqlDropIndexItem*>(IndexItems->GetItems(i)))
            MarkMssqlKeywords({item->OnToken});
    // Only the first word of an option is a keyword for certain: in MAXDOP = 2 that is MAXDOP.
    // What follows keeps its own case.
    for (int i = 0; Options != nullptr && i < Options->Count(); ++i)
        if (auto* option = dynamic_cast<TKx_Node*>(Options->GetItems(i)))
            MarkMssqlKeywords({rawTokenOf(option, 0)});
    return 0;
}

WideString TMssqlDropIndex::text(bool pretty) {
    auto* raw = dynamic_cast<_TMssqlDropIndex*>(Root);
    if (raw == nullptr) return {};
    WideString out = textOf(raw->DropToken, pretty);
    // JoinToken goes into the plain text only; the pretty text runs from DROP straight to INDEX.
    if (raw->JoinToken != nullptr && !pretty) out += DmChars + raw->JoinToken->AsText;
    out += DmChars + textOf(raw->IndexToken, pretty) + DmChars;
    // Every item ends with a line break, the last one included, so DROP INDEX i1 ON t1, i2 ON t2
    // becomes "DROP INDEX i1 ON t1 ," on one line and "i2 ON t2" on the next. A WITH part
    // therefore begins on a line of its own without needing a break first.
    for (int i = 0; IndexItems != nullptr && i < IndexItems->Count(); ++i) {
        auto* item = dynamic_cast<_TMssqlDropIndexItem*>(IndexItems->GetItems(i));
        if (item == nullptr) continue;
        WideString line = nodeText(item->IndexName, pretty);
        if (item->OnToken != nullptr)
            line += DmChars + textOf(item->OnToken, pretty) + DmChars + nodeText(item->TableName, pretty);
        // A separator is stored on the item that follows it, so the comma that closes this line
        // comes from item i + 1. For the last item that index is past the end, and the code counts
        // on GetItems giving null there.
        if (auto* next = dynamic_cast<TKx_Node*>(IndexItems->GetItems(i + 1)))
            line += DmChars + textOf(next->SeparatorToken, pretty);
        out += line;
        out += return_code;
    }
    if (raw->WithToken != nullptr) {
        // The plain text of WITH (MAXDOP = 2, ONLINE = ON) has "WITH(" followed by " MAXDOP = 2,",
        // then " ONLINE = ON" on the second line and ")" on the third. Each token brings its own
        // leading blank, while the comma is attached without one.
        out += textOf(raw->WithToken, pretty) + textOf(raw->OpenToken, pretty);
        for (int i = 0; Options != nullptr && i < Options->Count(); ++i) {
            auto* option = dynamic_cast<TKx_Node*>(Options->GetItems(i));
            if (option == nullptr) continue;
            WideString line;
            for (TSourceToken* t : solidRawTokens(option)) line += DmChars + textOf(t, pretty);
            if (auto* next = dynamic_cast<TKx_Node*>(Options->GetItems(i + 1)))
                line += textOf(next->SeparatorToken, pretty);
            out += line;
            out += return_code;
        }
        out += textOf(raw->CloseToken, pretty);
    }
    return out;
}

void TMssqlDropIndex::BuildSql() { SqlText = text(false); }

WideString TMssqlDropIndex::GetAsPrettyText() { return text(true); }

void TMssqlDropIndex::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlDropIndex*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->DropToken, visitor);
        visitToken(raw->JoinToken, visitor);
        visitToken(raw->IndexToken, visitor);
        for (int i = 0; IndexItems != nullptr && i < IndexItems->Count(); ++i) {
            auto* item = dynamic_cast<_TMssqlDropIndexItem*>(IndexItems->GetItems(i));
            if (item == nullptr) continue;
            // The separator held by an item stands before it in the source, so it is visited
            // first, and the first item has none to visit. text() reaches the same tokens by
            // looking one item ahead.
            if (i > 0) visitToken(item->SeparatorToken, visitor);
            if (item->IndexName != nullptr) item->IndexName->Iterate(visitor);
            if (item->OnToken != nullptr) {
                visitToken(item->OnToken, visitor);
                if (item->TableName != nullptr) item->TableName->Iterate(visitor);
            }
        }
        if (raw->WithToken != nullptr) {
            visitToken(raw->WithToken, visitor);
            visitToken(raw->OpenToken, visitor);
            for (int i = 0; Options != nullptr && i < Options->Count(); ++i) {
                auto* option = dynamic_cast<TKx_Node*>(Options->GetItems(i));
                if (option == nullptr) continue;
                if (i > 0) visitToken(option->SeparatorToken, visitor);
                for (TSourceToken* t : solidRawTokens(option)) t->Iterate(visitor);
            }
            visitToken(raw->CloseToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TRUNCATE TABLE

TMssqlTruncateTable::TMssqlTruncateTable(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlTruncateTable;
}

// All three pointers refer to tokens and nodes of the parse tree, so resetting them is enough.
void TMssqlTruncateTable::clear() {
    TMssqlStatement::clear();
    TruncateToken = nullptr;
    TableToken = nullptr;
    TableName = nullptr;
}

// Fills the fields from which BuildSql, GetAsPrettyText and Iterate work, so it has to run before
// them.
int TMssqlTruncateTable::Bind() {
    auto* raw = static_cast<_TMssqlTruncateTable*>(Root);
    TruncateToken = raw->TruncateToken;
    TableToken = raw->TableToken;
    MarkMssqlKeywords({TruncateToken, TableToken});
    TableName = dynamic_cast<TKx_Attr*>(raw->TableName);
    // The statement fails to bind when its name is not a TKx_Attr. This is the one Bind in these
    // statements that returns something other than 0; the two keywords are already marked by then.
    if (TableName == nullptr) return -1;
    TableName->doParse(this, TableName, eltruncatetable);
    return 0;
}

void TMssqlTruncateTable::BuildSql() {
    SqlText = textOf(TruncateToken) + DmChars + textOf(TableToken) + DmChars +
              nodeText(TableName, false);
}

WideString TMssqlTruncateTable::GetAsPrettyText() {
    return textOf(TruncateToken, true) + DmChars + textOf(TableToken, true) + DmChars +
           nodeText(TableName, true);
}

// Root serves only as the sign that there is a parsed statement; the parts visited come from the
// fields set by Bind.
void TMssqlTruncateTable::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(TruncateToken, visitor);
        visitToken(TableToken, visitor);
        if (TableName != nullptr) TableName->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// UPDATETEXT

TMssqlUpdateText::TMssqlUpdateText(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlUpdatetext;
}

// Destination and source column are both parsed with elmssqlupdatetext. The source column is
// optional, and the cast of a null pointer simply skips it. Text pointers, offset, length and data
// are plain tokens and need no binding.
int TMssqlUpdateText::Bind() {
    auto* raw = static_cast<_TMssqlUpdateText*>(Root);
    MarkMssqlKeywords({raw->UpdateTextToken});
    if (auto* column = dynamic_cast<TKx_Attr*>(raw->DestColumn))
        column->doParse(this, column, elmssqlupdatetext);
    if (auto* column = dynamic_cast<TKx_Attr*>(raw->SourceColumn))
        column->doParse(this, column, elmssqlupdatetext);
    return 0;
}

// Starts a new line before the offset, before the data and before the source column, the last two
// only if present. UPDATETEXT t.c @p 0 5 'abc' gives three lines: "UPDATETEXT t.c @p", then "0 5",
// then "'abc'", the later ones indented.
WideString TMssqlUpdateText::text(bool pretty) {
    auto* raw = dynamic_cast<_TMssqlUpdateText*>(Root);
    if (raw == nullptr) return {};
    // The indent is as many blanks as the keyword is wide, 10 for UPDATETEXT. It is measured on
    // the plain text and used for both forms.
    const WideString indent(static_cast<std::size_t>(GetPPLength(textOf(raw->UpdateTextToken))),
                            DmChars);
    WideString out = textOf(raw->UpdateTextToken, pretty) + DmChars +
                     nodeText(raw->DestColumn, pretty) + DmChars +
                     textOf(raw->DestTextPointer, pretty);
    out = PPAddLinebreak(out) + indent + textOf(raw->InsertOffset, pretty) + DmChars +
          textOf(raw->DeleteLength, pretty);
    if (raw->DataToken != nullptr)
        out = PPAddLinebreak(std::move(out)) + indent + textOf(raw->DataToken, pretty);
    if (raw->SourceColumn != nullptr)
        out = PPAddLinebreak(out) + indent + nodeText(raw->SourceColumn, pretty) + DmChars +
              textOf(raw->SourceTextPointer, pretty);
    return out;
}

void TMssqlUpdateText::BuildSql() { SqlText = text(false); }

WideString TMssqlUpdateText::GetAsPrettyText() { return text(true); }

void TMssqlUpdateText::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlUpdateText*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->UpdateTextToken, visitor);
        if (raw->DestColumn != nullptr) raw->DestColumn->Iterate(visitor);
        visitToken(raw->DestTextPointer, visitor);
        visitToken(raw->InsertOffset, visitor);
        visitToken(raw->DeleteLength, visitor);
        visitToken(raw->DataToken, visitor);
        // The source text pointer only counts together with a source column, the same condition
        // text() uses.
        if (raw->SourceColumn != nullptr) {
            raw->SourceColumn->Iterate(visitor);
            visitToken(raw->SourceTextPointer, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Puts breaks into the tokens at the same three places where text() starts a new line, but indents
// by the IdentLen option instead of the keyword's width.
void TMssqlUpdateText::p3_linebreak() {
    auto* raw = dynamic_cast<_TMssqlUpdateText*>(Root);
    if (raw == nullptr) return;
    auto breakBefore = [](TSourceToken* t) {
        // DataToken is optional, so a null token must be accepted here.
        if (t == nullptr) return;
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(gFmtOpt->IdentLen);
    };
    breakBefore(raw->InsertOffset);
    breakBefore(raw->DataToken);
    if (raw->SourceColumn != nullptr) breakBefore(raw->SourceColumn->GetStartToken());
}

// ---------------------------------------------------------------------------------------------
// WRITETEXT

TMssqlWriteText::TMssqlWriteText(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlWritetext;
}

// BULK and WITH LOG are optional; their tokens are handed over as they are, null when the source
// lacks them. The column is the only part that is parsed further.
int TMssqlWriteText::Bind() {
    auto* raw = static_cast<_TMssqlWriteText*>(Root);
    MarkMssqlKeywords({raw->WriteTextToken, raw->BulkToken, raw->WithToken, raw->LogToken});
    if (raw->TableColumn != nullptr)
        raw->TableColumn->doParse(this, raw->TableColumn, elmssqlwritetext);
    return 0;
}

// This getter and the two after it read the raw node at each call and keep nothing, so they follow
// changes to the tokens. With no matching root they return an empty string.
WideString TMssqlWriteText::GetTableColumn() {
    auto* raw = dynamic_cast<_TMssqlWriteText*>(Root);
    return raw != nullptr ? nodeText(raw->TableColumn, false) : WideString();
}

WideString TMssqlWriteText::getText_ptr() {
    auto* raw = dynamic_cast<_TMssqlWriteText*>(Root);
    return raw != nullptr ? textOf(raw->TextPointerToken) : WideString();
}

WideString TMssqlWriteText::getWriteData() {
    auto* raw = dynamic_cast<_TMssqlWriteText*>(Root);
    return raw != nullptr ? textOf(raw->DataToken) : WideString();
}

// WRITETEXT  t.c @p   WITH LOG 'x'   ->   WRITETEXT t.c @p WITH LOG 'x'
void TMssqlWriteText::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlWriteText*>(Root);
    // Clearing keeps a text built earlier from being taken for the current one.
    if (raw == nullptr) {
        SqlText.clear();
        return;
    }
    // The keyword and the optional BULK go through wordsJoined, so that a missing BULK leaves no
    // second blank before the column.
    std::vector<TSourceToken*> head = {raw->WriteTextToken, raw->BulkToken};
    WideString text = wordsJoined(head, false) + DmChars + nodeText(raw->TableColumn, false) +
                      DmChars + textOf(raw->TextPointerToken);
    // WITH LOG stands between the text pointer and the data, and LogToken is looked at only when
    // WITH is there. Iterate follows the same order and condition.
    if (raw->WithToken != nullptr)
        text += DmChars + wordsJoined({raw->WithToken, raw->LogToken}, false);
    SqlText = text + DmChars + textOf(raw->DataToken);
}

void TMssqlWriteText::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlWriteText*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->WriteTextToken, visitor);
        visitToken(raw->BulkToken, visitor);
        if (raw->TableColumn != nullptr) raw->TableColumn->Iterate(visitor);
        visitToken(raw->TextPointerToken, visitor);
        if (raw->WithToken != nullptr) {
            visitToken(raw->WithToken, visitor);
            visitToken(raw->LogToken, visitor);
        }
        visitToken(raw->DataToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// Statements kept as their tokens

TMssqlDummyStmt::TMssqlDummyStmt(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDummyStmt;
}

// One class stands for many raw node kinds, so the tag comes from the root; without a root it
// falls back to the general one.
TNodeTag TMssqlDummyStmt::OwnTag() const {
    return Root != nullptr ? Root->NodeTag : T_MssqlDummyStmt;
}

// Turns the tag of the raw node into the statement type. Root must be set, since it is read
// without a test. The constructor's sstMssqlDummyStmt remains in the first case and in the default
// one.
int TMssqlDummyStmt::Bind() {
    markKeptWords(Root);
    switch (Root->NodeTag) {
        case T_MssqlDummyStmt: {
            WideString text;
            // The tokens are appended with nothing added between them, so the spacing is that of
            // the raw tokens themselves. Comments are left out, and blanks left at the end are
            // trimmed afterwards.
            for (int i = 0; i < rawCount(Root); ++i)
                if (!isCommentToken(rawTokenOf(Root, i))) text += rawTokenOf(Root, i)->AsText;
            setrawtextonly(TrimRightSpace(text));
            break;
        }
        case T_MssqlDrop: SqlStatementType = sstMssqlDrop; break;
        case T_MssqlDBCC: SqlStatementType = sstMssqlDBCC; break;
        case T_MssqlRestore: SqlStatementType = sstMssqlRestore; break;
        case T_MssqlBackup: SqlStatementType = sstMssqlBackup; break;
        case T_MssqlRevoke: SqlStatementType = sstRevoke; break;
        case T_MssqlReadText: SqlStatementType = sstMssqlReadtext; break;
        case T_MssqlCheckPoint: SqlStatementType = sstMssqlCheckPoint; break;
        case T_MssqlOpenSymmetricKey: SqlStatementType = sstMssqlOpenSymmetricKey; break;
        case T_MssqlCloseSymmetricKey: SqlStatementType = sstMssqlCloseSymmetricKey; break;
        case T_MssqlWithXMLNAMESPACES: SqlStatementType = sstMssqlWithXmlnamespaces; break;
        // A tag with no case of its own gets this message as its raw text. Bind still returns 0,
        // so the return value does not tell such a statement from a recognised one.
        default: setrawtextonly(u"This sql is not supported in this version"); break;
    }
    return 0;
}

// Built from the solid tokens, not from the raw text set in Bind, so comments and line breaks of
// the source do not appear.
void TMssqlDummyStmt::BuildSql() { SqlText = tokensJoinedAtDots(solidRawTokens(Root), false); }

WideString TMssqlDummyStmt::GetAsPrettyText() {
    // A printer made by CreatePP answers instead.
    if (CustomPP() != nullptr) return CustomPP()->GetAsPrettyText();
    return tokensJoinedAtDots(solidRawTokens(Root), true);
}

void TMssqlDummyStmt::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : solidRawTokens(Root)) t->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

TSourceToken* TMssqlDummyStmt::GetStartToken() {
    return Root != nullptr ? rawTokenOf(Root, 0) : nullptr;
}

// Trailing blanks and comments are not part of the statement's end. The result is null when the
// root keeps no raw tokens.
TSourceToken* TMssqlDummyStmt::GetEndToken() {
    if (Root == nullptr || !Root->RawTokens) return nullptr;
    return Root->RawTokens->LastSolidToken(false);
}

TMssqlStmtStub::TMssqlStmtStub(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlStmtStub;
}

// Binding, text and walk are inherited from TMssqlStmtStub; only the statement type differs.
TMssqlUpdateStatistics::TMssqlUpdateStatistics(TDbVendor vendor) : TMssqlStmtStub(vendor) {
    SqlStatementType = sstMssqlUpdateStatistics;
}

// A ";" that closes the raw tokens is recorded both on the root and as the statement's terminator.
// When the last solid token is something else, both keep the value they had.
int TMssqlStmtStub::Bind() {
    markKeptWords(Root);
    if (Root->RawTokens) {
        TSourceToken* last = Root->RawTokens->LastSolidToken(false);
        if (last != nullptr && last->TokenType == ttSemicolon) {
            Root->SemicolonToken = last;
            TerminatorToken = last;
        }
    }
    return 0;
}

WideString TMssqlStmtStub::text(bool pretty) {
    return tokensJoinedAtDots(solidRawTokens(Root), pretty);
}

void TMssqlStmtStub::BuildSql() { SqlText = text(false); }

WideString TMssqlStmtStub::GetAsPrettyText() { return text(true); }

void TMssqlStmtStub::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : solidRawTokens(Root)) t->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// Statements the error recovery skipped

TMssqlErrorStmt::TMssqlErrorStmt(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstErrorStmt;
}

// The script's list is reached through the first claimed token, so there is none until Bind has
// claimed something. This depends on tokens still naming the script's list as Container, with
// their PosInList there, after being added to SourceTokenList.
TSourceTokenList* TMssqlErrorStmt::scriptTokens() const {
    if (SourceTokenList->Count() == 0) return nullptr;
    return SourceTokenList->GetItem(0)->Container;
}

// Claims one run of tokens that the recovery skipped: it looks for the first unclaimed one from
// ErrorToken on, extends the run as far as it goes, then copies it into SourceTokenList and marks
// it as taken. If nothing is left to claim it returns 0 with an empty list, and the other methods
// treat that as a statement without text.
int TMssqlErrorStmt::Bind() {
    auto* raw = static_cast<_TMssqlErrorStmt*>(Root);
    // Emptied before the early returns below, so that they leave no tokens from before.
    SourceTokenList->Clear();
    // The ";" the grammar read after the statement is its terminator only where it ends the
    // claimed tokens: a recovery that skipped past a ";" can hand a later statement an earlier
    // one. A terminator the statement does not claim is left to nobody, as it stands.
    TSourceToken* const terminator = TerminatorToken;
    TerminatorToken = nullptr;
    if (raw->ErrorToken == nullptr || raw->ErrorToken->Container == nullptr) return 0;
    TSourceTokenList* list = raw->ErrorToken->Container;
    // Only the parse of the outermost statement marked skipped tokens, and only among its own
    // tokens: the search ends with them, not at the end of a long script. (Its list ends with
    // the end token the parse appended, which belongs to no script.)
    int end = list->Count();
    if (TCustomSqlStatement* top = GetAncestorStmt(); top != this) {
        const TSourceTokenList* own = top->SourceTokenList.get();
        // Looks at no more than the last four tokens of the outermost statement and passes over
        // those from another list. With 10 tokens, indexes 9 to 6 are tried; if 9 is the appended
        // end token and 8 stands at position 41 in the script, `end` becomes 42.
        for (int k = own->Count() - 1; k >= 0 && k >= own->Count() - 4; --k) {
            const TSourceToken* last = own->GetItem(k);
            if (last->Container != list) continue;
            // The position is trusted only if the list really holds this token there. Otherwise
            // `end` stays at the end of the script, which makes the search longer but misses
            // nothing.
            if (last->PosInList >= 0 && last->PosInList < end &&
                list->GetItem(last->PosInList) == last)
                end = last->PosInList + 1;
            break;
        }
    }
    // The first skipped token from the recovery's token on (a token claimed by an earlier error
    // statement has another status and is passed over).
    int first = -1;
    // A negative PosInList means no usable starting place, and the loop then does not run at all.
    for (int i = raw->ErrorToken->PosInList; i >= 0 && i < end; ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenStatus == tsSynataxError && t->TokenCode != 0 && t->IsSolidToken()) {
            first = i;
            break;
        }
    }
    // From here on ErrorToken names the token where the claimed run begins, which can lie after
    // the one the recovery recorded, or is null if there is none.
    raw->ErrorToken = first >= 0 ? list->GetItem(first) : nullptr;
    if (first < 0) return 0;
    int last = first;
    // Extends the run. Suppose 5 and 7 are skipped words, 6 and 8 unmarked blanks and 9 is SELECT:
    // 8 is stepped over without moving `last`, 9 stops the loop, and the run is 5 to 7.
    for (int i = first; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenStatus == tsSynataxError) {
            last = i;
        } else if (!t->IsSolidToken()) {
            // Compared by identity, so only the ";" the grammar read for this very statement is
            // taken; a different unmarked one ends the run unclaimed.
            continue;
        } else if (t->TokenType == ttSemicolon && t == terminator) {
            // Its ";" ends it: laid out with its words, right after the last one.
            last = i;
            TerminatorToken = terminator;
            break;
        } else {
            break;
        }
    }
    SetStartPos(first);
    SetEndPos(last);
    // Everything between the two ends is taken, blanks and comments included, because p3_space
    // later joins these tokens into a text. The new status makes the next error statement's search
    // pass over them.
    for (int i = first; i <= last; ++i) {
        TSourceToken* t = list->GetItem(i);
        SourceTokenList->Add(t);
        t->TokenStatus = tsSynataxErrorProcessed;
    }
    return 0;
}

// A result of -1 from the search means no comment. The null test comes first because an empty
// SourceTokenList has no item 0 to ask about; GetIsCmtAfterStmt does the same with the last item.
bool TMssqlErrorStmt::GetIsCmtBeforeStmt() const {
    TSourceTokenList* list = scriptTokens();
    return list != nullptr && list->AcceptableCommentBeforeThisToken(SourceTokenList->GetItem(0)) != -1;
}

bool TMssqlErrorStmt::GetIsCmtAfterStmt() const {
    TSourceTokenList* list = scriptTokens();
    return list != nullptr &&
           list->AcceptableCommentAfterThisToken(SourceTokenList->GetItem(SourceTokenList->Count() - 1)) != -1;
}

bool TMssqlErrorStmt::GetIsSpaceBeforeStmt() const {
    TSourceTokenList* list = scriptTokens();
    if (list == nullptr) return false;
    const int at = SourceTokenList->GetItem(0)->PosInList;
    // The first token of the script has nothing before it, hence the test on `at`. A line break
    // directly before the statement does not count as a space.
    return at > 0 && list->GetItem(at - 1)->TokenType == ttWhiteSpace;
}

// Copies the text out of the script's list, which keeps the original spacing. It consists of the
// comments above, the claimed run and what trails it.
void TMssqlErrorStmt::BuildSql() {
    TSourceTokenList* list = scriptTokens();
    if (list == nullptr) {
        SqlText.clear();
        return;
    }
    TSourceToken* first = SourceTokenList->GetItem(0);
    TSourceToken* last = SourceTokenList->GetItem(SourceTokenList->Count() - 1);
    WideString text;
    // The comments above the statement come with it.
    const int comments = list->AcceptableCommentBeforeThisToken(first);
    if (comments != -1) {
        text = FromUtf8(list->GetAcceptableCommentBeforeThisToken(first, comments, 0));
        // Without a line break a line comment above would swallow the first words of the
        // statement.
        if (LinesAtTheEndofStr(text) == 0) text += return_code;
    }
    TSourceToken* nextSolid = nullptr;
    for (int i = last->PosInList + 1; i < list->Count(); ++i)
        if (list->GetItem(i)->IsSolidToken()) {
            nextSolid = list->GetItem(i);
            break;
        }
    // A solid token with code 0 is the end token, so it counts as the end of the script just like
    // finding nothing.
    if (nextSolid == nullptr || nextSolid->TokenCode == 0) {
        // At the end of the script: everything that is left.
        for (int i = first->PosInList; i < list->Count(); ++i) {
            // Stops at the end token, whose own text is not part of the script.
            if (list->GetItem(i)->TokenCode == 0 && list->GetItem(i)->IsSolidToken()) break;
            text += list->GetItem(i)->AsText;
        }
    } else {
        for (int i = first->PosInList; i <= last->PosInList; ++i) text += list->GetItem(i)->AsText;
        // Blanks and comments that end the last token's line.
        for (int i = last->PosInList + 1; i < list->Count(); ++i) {
            const TSourceToken* t = list->GetItem(i);
            // For "foo bar -- note" with SELECT on the next line, the blank and the comment after
            // bar are added and the line break is not. The line number also stops at tokens that
            // begin on a later line.
            if (t->IsSolidToken() || t->TokenType == ttReturn || t->LineNo > last->LineNo) break;
            text += t->AsText;
        }
    }
    SqlText = text;
}

// Lets the fallback formatter lay out the statement's text, then finds each token again in the
// result and carries over its line breaks, blanks and letter case. The work is done in two passes:
// the tokens are changed only after all of them have been found, so a mismatch leaves the
// statement as it was.
void TMssqlErrorStmt::p3_space() {
    TSourceTokenList* tokens = SourceTokenList.get();
    if (Root == nullptr || tokens == nullptr || tokens->Count() == 0) return;
    WideString text;
    for (int i = 0; i < tokens->Count(); ++i) {
        const TSourceToken* t = tokens->GetItem(i);
        if (t->TokenCode == 0 && t->IsSolidToken()) break;
        text += t->AsText;
    }
    const WideString laid = layoutUnparsedStatement(std::move(text), DBVendor, 0);
    // Each token of the statement in the laid-out text: the line breaks before it and its
    // column there, or the blanks before it on its line.
    struct Place {
        TSourceToken* token;
        int lineBreaks;
        int column;
        WideString text;
    };
    std::vector<Place> places;
    std::size_t p = 0;
    int column = 0;
    for (int i = 0; i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        if (t->TokenCode == 0 && t->IsSolidToken()) break;
        // Blanks of the source are ignored, since the spacing is read from the laid-out text
        // instead.
        if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        int lineBreaks = 0;
        while (p < laid.size() && (laid[p] == u' ' || laid[p] == u'\t' || laid[p] == u'\r' ||
                                   laid[p] == u'\n')) {
            // Only the line feed counts as a break, so a carriage return with a line feed is one
            // break and not two. A tab counts as one column.
            if (laid[p] == u'\n') {
                ++lineBreaks;
                column = 0;
            } else if (laid[p] != u'\r') {
                ++column;
            }
            ++p;
        }
        const std::size_t n = t->AsText.size();
        // If the formatter added, dropped or moved anything, the texts no longer match and the
        // whole layout is given up. Checking the length first means a shortened tail is not
        // compared.
        if (p + n > laid.size() || MyCompareText(laid.substr(p, n), t->AsText) != 0) return;
        places.push_back({t, lineBreaks, column, laid.substr(p, n)});
        // A token that spans lines, such as a block comment, restarts the count after its last
        // line break.
        for (std::size_t k = p; k < p + n; ++k) column = laid[k] == u'\n' ? 0 : column + 1;
        p += n;
    }
    if (places.empty()) return;
    // Columns are taken relative to the first token, so the statement keeps its inner indentation
    // wherever it is placed.
    const int firstColumn = places.front().column;
    int columnAfter = 0;  // the column after the token before, on its line
    for (std::size_t k = 0; k < places.size(); ++k) {
        Place& at = places[k];
        TSourceToken* t = at.token;
        // The letter case the fallback formatter gives a word; literals, quoted names and
        // comments are written as they stand.
        if (t->TokenType != ttSQString && t->TokenType != ttDQString &&
            t->TokenType != ttDBString && !t->IsComment() && at.text != t->AsText)
            t->AsText = at.text;
        // The first token gets no spacing here. Given "foo bar" and then "  baz" on the next line,
        // bar gets 4 - 3 = 1 blank, while baz gets one line break and 2 blanks.
        if (k > 0) {
            if (at.lineBreaks > 0) {
                // At most two breaks, so no more than one empty line is kept between tokens.
                t->setpp_linebreakbefore(std::min(at.lineBreaks, 2));
                t->setpp_spacebefore(std::max(0, at.column - firstColumn));
            } else {
                t->Setpp_spacebefore_afterprevtoken(std::max(0, at.column - columnAfter));
            }
        }
        columnAfter = at.column;
        for (char16_t c : t->AsText) columnAfter = c == u'\n' ? 0 : columnAfter + 1;
    }
}

void TMssqlErrorStmt::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < SourceTokenList->Count(); ++i) {
            TSourceToken* t = SourceTokenList->GetItem(i);
            // The end token closes the walk. Claimed blanks and comments are passed over below, so
            // the visitor sees only solid tokens.
            if (t->TokenCode == 0) break;
            if (t->IsSolidToken()) t->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// WITH ... AS

TMssqlWithas::TMssqlWithas(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlWithas;
}

// QueryStmt is created by Bind and owned by this object, whereas CtePart belongs to the parse
// tree.
TMssqlWithas::~TMssqlWithas() { delete QueryStmt; }

void TMssqlWithas::clear() {
    TMssqlStatement::clear();
    delete QueryStmt;
    // The pointer has to be nulled after the delete, or the destructor would free the query a
    // second time.
    QueryStmt = nullptr;
    CtePart = nullptr;
}

// The query behind the CTE part becomes a statement of its own, built from the raw query node
// already in the tree. Without such a node the statement consists of the CTE part alone and
// QueryStmt stays as it was.
int TMssqlWithas::Bind() {
    auto* raw = static_cast<_TMssqlWithas*>(Root);
    CtePart = raw->CtePart;
    if (raw->Query == nullptr) return 0;
    QueryStmt = new TSelectSqlStatement(DbVMssql);
    QueryStmt->Root = raw->Query;
    // The token handlers have to be passed on before DoParseStatement, so that tables and fields
    // met while the inner query is parsed are reported to the same listeners.
    QueryStmt->SetOnTableToken(OnTableToken());
    QueryStmt->SetOnFieldToken(OnFieldToken());
    // A failed inner parse shows only in QueryStmt->Parsed not being set here; this Bind returns 0
    // all the same.
    if (QueryStmt->DoParseStatement(this) == 0) QueryStmt->Parsed = true;
    return 0;
}

void TMssqlWithas::BuildSql() {
    // The 5 is the width of "WITH" and the blank after it, the column where the CTE part begins.
    WideString text = textOf(rawTokenOf(Root, 0)) + DmChars + AdjustPos(nodeText(CtePart, false), 5);
    // The keyword after the CTE part is written only when it is not the one before it.
    if (TSourceToken* second = rawTokenOf(Root, 1); second != nullptr && second != rawTokenOf(Root, 0))
        text += DmChars + second->AsText;
    if (QueryStmt != nullptr) {
        text += return_code;
        // The body goes on its own line, indented by two: the literal blanks serve its first line,
        // and the 2 given to AdjustPos serves the lines after it.
        text += u"  " + AdjustPos(QueryStmt->GetAsText(), 2);
    }
    SqlText = text;
}

void TMssqlWithas::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        if (CtePart != nullptr) CtePart->Iterate(visitor);
        // The same test as in BuildSql keeps a keyword that is both first and second from being
        // visited twice.
        if (TSourceToken* second = rawTokenOf(Root, 1); second != nullptr && second != rawTokenOf(Root, 0))
            second->Iterate(visitor);
        if (QueryStmt != nullptr) QueryStmt->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// Passes the layout on to the CTE part and then to the query body. The body is handed the IdentLen
// option, whereas BuildSql uses a fixed two blanks. A query without a root has nothing to lay out
// and is skipped.
void TMssqlWithas::p3_subnode() {
    if (CtePart != nullptr) CtePart->ppv3(this, false, 0, 0, rawTokenOf(Root, 0), elUnknown);
    if (QueryStmt != nullptr && QueryStmt->GetRoot() != nullptr)
        QueryStmt->ppv3(Root, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

}  // namespace zant
