// The definition printers: a DDL statement is written as its words on one line, with its lists
// and option parts on further lines and no keyword column:
//   CREATE TABLE t (
//     a  INT,
//     bb INT )
#include <algorithm>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "printers/concretepp.h"
#include "statements/altertablestatement.h"
#include "statements/createtablestatement.h"
#include "statements/ddlstatement.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using pp::newLine;
using pp::tok;

/// A clause on a new line by its pretty text; nothing for nullptr or an empty text.
void appendLine(WideString& text, const WideString& clause) {
    if (clause.empty()) return;
    newLine(text, 0);
    text += clause;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CREATE TABLE

WideString TCreateTableSqlStatementPP::print(TCreateTableSqlStatement* s) {
    if (s->rawCreateTable() == nullptr) return WideString();
    TKx_CreateTableStmt* raw = s->rawCreateTable();
    TKxFieldList* fields = s->TargetTable->Fields.get();
    TKxConstraintList* constraints = s->TargetTable->Constraints();
    const int fieldCount = fields != nullptr ? fields->Count() : 0;
    const int constraintCount = constraints != nullptr ? constraints->Count() : 0;
    const bool hasElements = fieldCount > 0 || constraintCount > 0;

    WideString text = tok(pp::raw(raw, 0));
    if (raw->TemporaryClause != nullptr) {
        pp::appendWord(text, tok(raw->TemporaryClause->Token1));
        pp::appendWord(text, tok(raw->TemporaryClause->Token2));
    }
    pp::appendWord(text, tok(pp::raw(raw, 1)));
    // IF NOT EXISTS
    if (auto* exists = dynamic_cast<TKx_Node*>(asNode(raw->Slot1)))
        pp::appendWord(text, pp::holderText(exists));
    if (raw->TableName != nullptr) pp::appendWord(text, raw->TableName->GetAsPrettyText());
    if (raw->_stLike != nullptr) {
        // LIKE u, or (LIKE u) with its parentheses in the slots around the name
        auto* open = dynamic_cast<TSourceToken*>(raw->Slot4);
        auto* close = dynamic_cast<TSourceToken*>(raw->LikeParenthesised);
        pp::appendWord(text, tok(open));
        if (open != nullptr)
            text += tok(raw->_stLike);
        else
            pp::appendWord(text, tok(raw->_stLike));
        pp::appendWord(text, pp::node(raw->LikeName));
        text += tok(close);
    }
    if (!hasElements && raw->NameList != nullptr && raw->NameList->Count() > 0)
        pp::appendWord(text, tok(pp::raw(raw, 2)) + NamelistAsPrettyText(raw->NameList, false) +
                                 tok(pp::raw(raw, 3)));
    if (hasElements) pp::appendWord(text, tok(pp::raw(raw, 2)));

    // Column names padded to one width so that the data types line up; the names after the
    // first begin their lines with the comma under lfBeforeComma.
    const TAlignStyle style = RunFieldListStyle();
    const TLinefeedsCommaOption comma = gFmtOpt->Createtable_Fieldlist_Comma_option;
    const int b = comma == lfbeforeCommaWithSpace ? 2 : comma == lfBeforeComma ? 1 : 0;
    int width = 0;
    if (style == asStacked && fieldCount > 0) {
        width = static_cast<int>(fields->GetField(0)->GetFieldNameAsText().size());
        for (int i = 1; i < fieldCount; ++i)
            width = std::max(
                width, static_cast<int>(fields->GetField(i)->GetFieldNameAsText().size()) + b);
    }
    for (int i = 0; i < fieldCount; ++i)
        fields->GetField(i)->NameWidth = width == 0 ? 0 : i == 0 ? width : width - b;

    WideString piece;
    for (int i = 0; i < fieldCount; ++i) {
        TKxField* f = fields->GetField(i);
        if (i > 0)
            pp::placeSeparator(
                piece, f->SeparatorToken != nullptr ? tok(f->SeparatorToken) : WideString(u","),
                style, comma);
        // A column or constraint whose text would leave out a word (the columns of a key the
        // statement model did not collect) is written as it stands.
        pp::appendAtColumn(piece, pp::checkedText(f, f->GetAsPrettyText()));
    }
    WideString constraintPiece;
    for (int i = 0; i < constraintCount; ++i) {
        TKxConstraint* c = constraints->GetConstraint(i);
        if (i > 0) constraintPiece = pp::breakLine(constraintPiece + tok(c->SeparatorToken));
        WideString constraint = pp::checkedText(c, c->GetAsPrettyText());
        // An unnamed constraint's text starts with blanks: its lines start at the column's.
        constraint.erase(0, constraint.find_first_not_of(DmChars) == WideString::npos
                                ? 0
                                : constraint.find_first_not_of(DmChars));
        constraintPiece += constraint;
    }
    if (!constraintPiece.empty()) {
        if (fieldCount > 0) {
            TSourceToken* sep = constraints->GetConstraint(0)->SeparatorToken;
            piece = pp::breakLine(piece + (sep != nullptr ? tok(sep) : WideString(1, DmChars)));
        }
        piece += constraintPiece;
    }
    if (!piece.empty()) {
        newLine(text, 2);
        text += pp::indent(piece, 2);
    }
    if (hasElements) {
        text += DmChars;
        text += tok(raw->_stTrailingComma);
        text += tok(pp::raw(raw, 3));
    }
    // The clauses after the head, one a line, each known one by its text (the filegroup, the
    // TEXTIMAGE_ON words, the dialects' table clauses: MySQL table options, DB2 table spaces,
    // the clauses of a materialized query table), the words between them that no known clause
    // holds (Oracle physical properties, ON COMMIT, LOB storage, ORGANIZATION, partitions) as
    // written; those written after the query come after it.
    std::vector<pp::KnownPart> clauses;
    if (raw->StorageClause != nullptr)
        clauses.push_back(pp::partOf(raw->StorageClause, raw->StorageClause->GetAsPrettyText()));
    if (TKx_DummyNode* textImage = raw->TextImageClause) {
        // TEXTIMAGE_ON and the filegroup are the holder's tokens; it has no text of its own.
        pp::KnownPart part;
        for (int n = 1; n <= 8; ++n) {
            TSourceToken* t = textImage->tokenAt(n);
            if (t == nullptr) continue;
            pp::appendWord(part.text, tok(t));
            if (part.first == nullptr || t->PosInList < part.first->PosInList) part.first = t;
            if (part.last == nullptr || t->PosInList > part.last->PosInList) part.last = t;
        }
        clauses.push_back(part);
    }
    if (raw->ClauseList != nullptr)
        for (TKxVisitedAbs* item : raw->ClauseList->Items)
            if (TKx_Node* clause = asNode(item))
                clauses.push_back(pp::partOf(clause, pp::holderText(clause)));
    // Where the head ends: the closing parenthesis of the elements or of the column names, or
    // the table named by LIKE or by the statement.
    TSourceToken* headEnd = nullptr;
    auto later = [&headEnd](TSourceToken* t) {
        if (t != nullptr && t->Container != nullptr &&
            (headEnd == nullptr || t->PosInList > headEnd->PosInList))
            headEnd = t;
    };
    later(raw->TableName != nullptr ? raw->TableName->GetEndToken() : nullptr);
    later(raw->LikeName != nullptr ? raw->LikeName->GetEndToken() : nullptr);
    later(dynamic_cast<TSourceToken*>(raw->LikeParenthesised));
    if (hasElements || (raw->NameList != nullptr && raw->NameList->Count() > 0))
        later(pp::raw(raw, 3));
    TSourceToken* queryStart = nullptr;
    for (TSourceToken* t : {s->IgnoreReplaceToken, s->AsToken,
                            s->SelectStmt != nullptr ? s->SelectStmt->GetStartToken() : nullptr})
        if (t != nullptr && t->Container != nullptr && t->PosInList >= 0 &&
            (queryStart == nullptr || t->PosInList < queryStart->PosInList))
            queryStart = t;
    TSourceToken* lastWord = pp::lastWordOf(s);
    TSourceToken* beforeQuery = lastWord;
    if (queryStart != nullptr && queryStart->Container != nullptr)
        beforeQuery = queryStart->Container->NextSolidToken(queryStart->PosInList, -1, false);
    for (const WideString& line : pp::stretchLines(headEnd, beforeQuery, clauses))
        appendLine(text, line);
    if (s->SelectStmt != nullptr) {
        newLine(text, 0);
        WideString words =
            s->IgnoreReplaceToken != nullptr ? tok(s->IgnoreReplaceToken) : WideString();
        pp::appendWord(words, tok(s->AsToken));
        if (!words.empty()) text = pp::breakLine(text + words);
        text += pp::blanks(2) + pp::indent(pp::node(s->SelectStmt), 2);
        for (const WideString& line :
             pp::stretchLines(s->SelectStmt->GetEndToken(), lastWord, clauses))
            appendLine(text, line);
    }
    return text + tok(s->TerminatorToken);
}

// ---------------------------------------------------------------------------------------------
// CREATE VIEW

WideString TCreateViewSqlStatementPP::print(TCreateViewSqlStatement* s) {
    if (s->rawView() == nullptr) return WideString();
    TKx_CreateViewSqlStatement* raw = s->rawView();
    // The words up to and with VIEW as written (CREATE, ALTER, CREATE OR ALTER, OR REPLACE,
    // FORCE, EDITIONING).
    WideString text;
    for (TSourceToken* word : s->leadingTokens()) pp::appendWord(text, tok(word));
    pp::appendWord(text, tok(raw->_stForce));
    pp::appendWord(text, tok(raw->_stEditioning));
    pp::appendWord(text, tok(s->viewToken()));
    pp::appendWord(text, pp::node(s->ViewNameAttr));
    if (raw->ColumnListNode != nullptr && s->column_list != nullptr)
        text += tok(pp::raw(raw->ColumnListNode, 0)) + NamelistAsPrettyText(s->column_list, false) +
                tok(pp::raw(raw->ColumnListNode, 1));
    for (TKx_Node* clause : {raw->ViewAliasClause, raw->ObjectViewClause, raw->XmlTypeViewClause}) {
        if (clause == nullptr) continue;
        appendLine(text, clause->GetAsPrettyText());
        break;
    }
    if (raw->ViewAttributes != nullptr) appendLine(text, raw->ViewAttributes->GetAsPrettyText());
    appendLine(text, tok(s->asToken()));
    if (s->SubQuery != nullptr) {
        newLine(text, 2);
        text += pp::indent(pp::node(s->SubQuery), 2);
    }
    if (s->ViewRestriction != vrtNone && raw->RestrictionNode != nullptr)
        appendLine(text,
                   pp::rawWords(raw->RestrictionNode, 0, pp::rawCount(raw->RestrictionNode) - 1));
    return text + tok(s->TerminatorToken);
}

// ---------------------------------------------------------------------------------------------
// CREATE INDEX

WideString TCreateIndexSqlStatementPP::print(TCreateIndexSqlStatement* s) {
    if (s->rawIndex() == nullptr) return WideString();
    TKx_CreateIndexSqlStatement* raw = s->rawIndex();
    // The words from CREATE to INDEX as written (UNIQUE, CLUSTERED, BITMAP, PRIMARY XML, ...).
    WideString text;
    if (raw->_stCreate != nullptr && raw->_stIndex != nullptr &&
        raw->_stCreate->Container == raw->_stIndex->Container) {
        TSourceTokenList* list = raw->_stCreate->Container;
        for (int i = raw->_stCreate->PosInList; i <= raw->_stIndex->PosInList; ++i)
            if (list->GetItem(i)->IsSolidToken()) pp::appendWord(text, tok(list->GetItem(i)));
    } else {
        text = tok(raw->_stCreate);
        pp::appendWord(text, tok(raw->_stIndexKind));
        pp::appendWord(text, tok(raw->_stClustered));
        pp::appendWord(text, tok(raw->_stIndex));
    }
    pp::appendWord(text, pp::node(raw->IndexName));
    pp::appendWord(text, tok(raw->_stOn));
    pp::appendWord(text, pp::node(raw->TableName));
    pp::appendWord(text, tok(raw->_stLeftParen));
    // One column a line, each followed by the next one's separator:
    //   CREATE INDEX i ON t (
    //         a ASC,
    //         b)
    WideString columns;
    if (raw->ElementList != nullptr) {
        bool first = true;
        for (TKxVisitedAbs* entry : raw->ElementList->Items) {
            auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry));
            if (item == nullptr || item->Node1 == nullptr) continue;
            if (!first) columns = pp::breakLine(columns + tok(item->SeparatorToken));
            first = false;
            columns += item->Node1->GetAsPrettyText();
            if (item->Token1 != nullptr) columns += DmChars + tok(item->Token1);
        }
    }
    if (!columns.empty()) {
        text = pp::breakLine(text) + pp::blanks(6) + pp::indent(columns, 6);
    }
    text += tok(raw->_stRightParen);
    // The clauses after the columns, one a line: the known clause by its words, the others
    // (INCLUDE, storage and partitioning, WITH options) as written.
    std::vector<pp::KnownPart> clauses;
    if (raw->ClauseAfterColumns != nullptr)
        clauses.push_back(
            pp::partOf(raw->ClauseAfterColumns, pp::holderText(raw->ClauseAfterColumns)));
    // They follow the last word written so far: the ")" of the columns, else the table or the
    // index named (an index without a column list: CREATE JOIN INDEX i FOR ...).
    TSourceToken* written = nullptr;
    for (TSourceToken* t :
         {raw->_stIndex, pp::lastTokenOf(raw->IndexName), raw->_stOn,
          pp::lastTokenOf(raw->TableName), raw->_stLeftParen, raw->_stRightParen})
        if (t != nullptr && t->Container != nullptr &&
            (written == nullptr ||
             (t->Container == written->Container && t->PosInList > written->PosInList)))
            written = t;
    for (const WideString& line : pp::stretchLines(written, pp::lastWordOf(s), clauses))
        appendLine(text, line);
    return text + tok(s->TerminatorToken);
}

// ---------------------------------------------------------------------------------------------
// ALTER TABLE, ALTER SESSION, REFERENCES

WideString TAlterTableStatementPP::print(TAlterTableStatement* s) {
    if (s->rawAlterTable() == nullptr) return WideString();
    TKx_alterTableStmt* raw = s->rawAlterTable();
    WideString text = tok(raw->_stAlter);
    // MySQL's ALTER IGNORE TABLE keeps its IGNORE.
    pp::appendWord(text, tok(asToken(raw->Slot6)));
    pp::appendWord(text, tok(raw->_stTable));
    pp::appendWord(text, pp::node(raw->TableName));
    // The actions one a line, each after the separator that ends the line before it: an action
    // the statement model knows by its text (as written when that text would leave a word out
    // or put one elsewhere), the words no action holds (DISABLE TABLE LOCK, table options, SET
    // ( ... )) as written.
    // An action reaches up to the comma before the next one, or to the end: its node may end
    // before its last words (DEFAULT (0) FOR v WITH VALUES).
    TSourceToken* headEnd = raw->TableName != nullptr ? raw->TableName->GetEndToken() : nullptr;
    TSourceToken* lastWord = pp::lastWordOf(s);
    std::vector<pp::KnownPart> actions;
    for (int i = 0; i < s->AlterTableOptionList.Count(); ++i) {
        TKxAlterTableOption* option = s->AlterTableOptionList.GetItem(i);
        pp::KnownPart part = pp::partOf(option, option->GetAsPrettyText());
        if (part.first != nullptr) actions.push_back(part);
    }
    std::sort(actions.begin(), actions.end(), [](const pp::KnownPart& x, const pp::KnownPart& y) {
        return x.first->PosInList < y.first->PosInList;
    });
    for (std::size_t i = 0; i < actions.size() && lastWord != nullptr; ++i) {
        pp::KnownPart& part = actions[i];
        TSourceToken* end = lastWord;
        if (i + 1 < actions.size()) {
            TSourceToken* next = actions[i + 1].first;
            end = next->Container->NextSolidToken(next->PosInList, -1, false);
            if (end != nullptr && end->TokenType == ttComma)
                end = end->Container->NextSolidToken(end->PosInList, -1, false);
        }
        if (end != nullptr && end->PosInList >= part.last->PosInList) part.last = end;
        part.text = pp::checkedText(part.first, part.last, part.text);
    }
    for (const WideString& line : pp::stretchLines(headEnd, lastWord, actions))
        appendLine(text, line);
    return text + tok(s->TerminatorToken);
}

WideString TAlterSessionStatementPP::print(TAlterSessionStatement* s) {
    // The prepared text leaves out the ";" that ends the statement; it is written after it.
    // It starts at the first word: the comments above that word come first, as every word's
    // pretty text brings them.
    WideString text = s->GetPreparedSqlText();
    TSourceToken* first = nullptr;
    for (int i = 0; s->SourceTokenList && i < s->SourceTokenList->Count() && first == nullptr; ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (t->IsSolidToken() && !t->IsComment() && !t->AsText.empty()) first = t;
    }
    if (first != nullptr && first->Container != nullptr) {
        const std::size_t at = text.find(first->AsText);
        if (at != WideString::npos) text.erase(0, at);
        TSourceTokenList* list = first->Container;
        const int comments = list->AcceptableCommentBeforeThisToken(first);
        if (comments != -1) {
            WideString above = FromUtf8(list->GetAcceptableCommentBeforeThisToken(first, comments, 0));
            if (LinesAtTheEndofStr(above) == 0) above += return_code;
            text = above + text;
        }
    }
    TSourceToken* last = s->SourceTokenList ? s->SourceTokenList->LastSolidToken(false) : nullptr;
    if (last != nullptr && last->TokenType == ttSemicolon) text += tok(last);
    return text;
}

WideString TKxConstraintRefClausePP::print(TKxConstraintRefClause* clause) {
    // The plain text holds the referenced columns the statement model collected; when it
    // collected none of those written, the clause is written as it stands.
    return pp::checkedText(clause, clause->GetAsText());
}

}  // namespace zant
