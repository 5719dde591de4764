// The INSERT, UPDATE, DELETE and MERGE printers. INSERT, UPDATE and DELETE write a keyword
// column (6, or 11 after INSERT INTO and DELETE FROM):
//   UPDATE t
//   SET    a = 1
//   WHERE  b = 2
// MERGE writes its words on the lines of USING, ON and each WHEN clause, with no column.
#include <algorithm>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_options.h"
#include "printers/concretepp.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/sqlstatement.h"
#include "statements/updatestatement.h"

namespace zant {

namespace {

using pp::newLine;
using pp::nonBlank;
using pp::tok;

/// The items of an ORDER BY node; the list's text starts with a blank that the keyword column
/// already gives.
WideString orderItems(TKx_DummyNode* orderBy) {
    WideString items = pp::node(orderBy->Node5);
    items.erase(0, std::min(items.find_first_not_of(DmChars), items.size()));
    return items;
}

std::vector<TKxField*> fieldsOf(TKxFieldList* list) {
    std::vector<TKxField*> out;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) out.push_back(list->GetField(i));
    return out;
}

std::vector<TKxJoin*> joinsOf(TKxJoinList* list) {
    std::vector<TKxJoin*> out;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) out.push_back(list->GetItem(i));
    return out;
}

/// WHERE on a new line, its keyword (the WHERE node's raw tokens) padded to `width` and the
/// condition after it. With AndOrUnderWhere and an AND or OR at the top, the condition's further
/// lines begin at column 0 (left-aligned keywords) or end their operator under the keyword's
/// end (right-aligned).
/// The condition after the WHERE keyword. WHERE CURRENT OF c: CURRENT and OF are written with
/// the keyword when the WHERE node holds them, else before the cursor, one blank apart.
WideString whereBody(TCustomSqlStatement* s, TKx_Node* whereNode) {
    if (s->CurrentToken == nullptr || !s->WhereText.empty() || s->WhereClause == nullptr)
        return s->GetWhereClauseAsPrettyText();
    for (int i = 0; i < pp::rawCount(whereNode); ++i)
        if (pp::raw(whereNode, i) == s->CurrentToken) return s->WhereClause->GetAsPrettyText();
    WideString head = tok(s->CurrentToken);
    pp::appendWord(head, tok(s->OfToken));
    return head + DmChars + s->WhereClause->GetAsPrettyText();
}

void appendWhere(WideString& text, TCustomSqlStatement* s, TKx_Node* whereNode, int width,
                 TAlignOption align) {
    if (!nonBlank(s->GetWhereClauseText())) return;
    int c = 0;
    if (gFmtOpt->AndOrUnderWhere &&
        (IsExprOf(s->WhereClause, Expr_AND) || IsExprOf(s->WhereClause, Expr_OR))) {
        const TAlignOption keywords = gFmtOpt->Select_keywords_align;
        c = keywords == aloLeft ? width + 1 : keywords == aloRight ? 4 : 0;
    }
    newLine(text, 0);
    text += pp::keyword(pp::rawWords(whereNode, 0, pp::rawCount(whereNode) - 1), width, align) +
            DmChars + pp::indent(whereBody(s, whereNode), width + 1 - c);
}

/// A clause on a new line by its pretty text, when it is neither empty nor one blank.
void appendClause(WideString& text, const WideString& clause) {
    if (!nonBlank(clause)) return;
    newLine(text, 0);
    text += clause;
}

/// Words a holder keeps as raw tokens (LOG ERRORS ...), as written: one blank where the script
/// had blanks or a comment between two of them, none where they touched.
WideString wordsAsWritten(TKx_Node* holder) {
    WideString text;
    if (holder == nullptr) return text;
    TSourceToken* previous = nullptr;
    TSourceTokenList* words = holder->GetRawTokens();
    for (int i = 0; i < words->Count(); ++i) {
        TSourceToken* t = words->GetItem(i);
        const bool apart = previous != nullptr && (previous->Container != t->Container ||
                                                   t->PosInList != previous->PosInList + 1);
        if (apart) text += DmChars;
        text += tok(t);
        previous = t;
    }
    return text;
}

/// The isolation clause's two words.
WideString isolationText(TKx_DummyNode* node) {
    if (node == nullptr) return WideString();
    // WITH UR, WITH RS USE AND KEEP EXCLUSIVE LOCKS: every word the clause holds.
    WideString text;
    for (int i = 1; i <= 8; ++i) pp::appendWord(text, tok(node->tokenAt(i)));
    return text;
}

/// WITH part in front and the terminator at the end.
WideString withCteAndTerminator(TCustomSqlStatement* s, WideString text) {
    if (s->CTE != nullptr) text = pp::breakLine(s->CTE->GetAsPrettyText()) + text;
    return text + tok(s->TerminatorToken);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// INSERT

namespace {

/// An Oracle multi-table INSERT: INSERT ALL or FIRST, each INTO target and each WHEN part on a
/// line of its own as written, two columns in, then the query:
///   INSERT FIRST
///     WHEN a > 10 THEN INTO big VALUES (a)
///     ELSE INTO small VALUES (a)
///   SELECT a
///   FROM   t;
WideString multiTableInsert(TInsertSqlStatement* s) {
    TKx_InsertStmt* raw = s->rawInsert();
    TSourceToken* insert = pp::raw(raw, 0);
    std::vector<TSourceToken*> starts;
    for (const TInsertCondition& c : s->InsertConditions)
        if (c.Holder != nullptr) starts.push_back(c.Holder->GetStartToken());
    for (const TInsertIntoTarget& target : s->InsertIntoValues) {
        TSourceToken* t = target.Holder != nullptr ? target.Holder->GetStartToken() : nullptr;
        // ELSE begins the line of the target after it.
        if (t != nullptr && t->Container != nullptr && !s->InsertConditions.empty())
            if (TSourceToken* before = t->Container->NextSolidToken(t->PosInList, -1, false);
                before != nullptr && before->IsString(u"ELSE"))
                t = before;
        starts.push_back(t);
    }
    TSourceToken* queryStart = s->SubQuery != nullptr ? s->SubQuery->GetStartToken() : nullptr;
    TSourceToken* lastClauseWord =
        queryStart != nullptr && queryStart->Container != nullptr
            ? queryStart->Container->NextSolidToken(queryStart->PosInList, -1, false)
            : pp::lastWordOf(s);
    // INSERT and the words up to the first clause (ALL, FIRST) as written.
    TSourceToken* firstClause = nullptr;
    for (TSourceToken* t : starts)
        if (t != nullptr && (firstClause == nullptr || t->PosInList < firstClause->PosInList))
            firstClause = t;
    WideString text = tok(insert);
    pp::appendWord(text, pp::writtenBetween(insert, firstClause));
    for (const WideString& clause : pp::writtenClauses(starts, lastClauseWord)) {
        newLine(text, 2);
        text += pp::indent(clause, 2);
    }
    if (s->SubQuery != nullptr) {
        newLine(text, 0);
        text += pp::node(s->SubQuery);
    }
    return text;
}

}  // namespace

WideString TInsertSqlStatementPP::print(TInsertSqlStatement* s) {
    if (s->rawInsert() == nullptr) return WideString();
    if (s->ValueType == ivtMultiTable) return withCteAndTerminator(s, multiTableInsert(s));
    TKx_InsertStmt* raw = s->rawInsert();
    const TAlignOption align = gFmtOpt->Insert_keywords_align;
    const int W = s->IsWithInto ? 11 : 6;
    WideString word = tok(pp::raw(raw, 0));
    if (s->TopClause != nullptr) pp::appendWord(word, s->TopClause->GetAsPrettyText());
    if (s->IsWithInto) pp::appendWord(word, tok(pp::raw(raw, 1)));
    WideString text =
        pp::keyword(word, W, align) + DmChars + pp::indent(pp::node(s->TargetTable), W + 1);

    // (a, b, c) under the table, in the target's own parentheses.
    const WideString columns =
        pp::joinItems(fieldsOf(s->getFields()), gFmtOpt->Insert_Columnlist_Style,
                      gFmtOpt->LinefeedsComma_options);
    WideString line =
        tok(pp::raw(s->TargetTable, 0)) + pp::indent(columns, 1) + tok(pp::raw(s->TargetTable, 1));
    if (!line.empty()) {
        newLine(text, W);
        text += pp::indent(line, W);
    }
    if (s->OutputClause != nullptr) appendClause(text, s->OutputClause->GetAsPrettyText());
    // MySQL INSERT ... SET a = 1, b = 2: the assignments as UPDATE writes its SET clause.
    auto* setToken = dynamic_cast<TSourceToken*>(raw->Slot7);
    std::vector<TKx_Node*> assignments;
    for (int i = 0;
         setToken != nullptr && raw->SetColumns != nullptr && i < raw->SetColumns->Count(); ++i)
        if (TKx_Node* n = asNode(raw->SetColumns->GetItems(i))) assignments.push_back(n);
    if (setToken != nullptr) {
        newLine(text, 0);
        text += pp::keyword(tok(setToken), W, align) + DmChars +
                pp::indent(pp::joinItems(assignments, gFmtOpt->Update_Columnlist_Style,
                                         gFmtOpt->LinefeedsComma_options),
                           W + 1);
    }
    switch (setToken != nullptr ? ivtNone : s->ValueType) {
        case ivtValue: {
            newLine(text, 0);
            text += pp::keyword(tok(s->valuesToken(0)), W, align);
            if (!s->MultiValueList.empty()) {
                // VALUES(1, 2),(3, 4): each row in its parentheses.
                // One line of many rows costs each row once: LineText knows the column.
                // A row written without parentheses (DB2 VALUES CURRENT TIMESTAMP) gets none.
                pp::LineText rows;
                for (const TInsertValueRow& row : s->MultiValueList) {
                    rows.append(tok(row.SeparatorToken));
                    const bool bare = row.LeftParen == nullptr && row.RightParen == nullptr;
                    if (bare && rows.text.empty() && !text.empty() && text.back() != DmChars)
                        rows.append(WideString(1, DmChars));
                    if (!bare)
                        rows.append(row.LeftParen != nullptr ? tok(row.LeftParen)
                                                             : WideString(u"("));
                    rows.appendAtColumn(pp::joinItems(fieldsOf(row.Values.get()), asWrapped,
                                                      gFmtOpt->LinefeedsComma_options));
                    if (!bare)
                        rows.append(row.RightParen != nullptr ? tok(row.RightParen)
                                                              : WideString(u")"));
                }
                text += pp::indent(rows.text, W);
            } else if (s->ValueList && s->ValueList->Count() > 0) {
                text += tok(s->valuesToken(1)) +
                        pp::indent(pp::joinItems(fieldsOf(s->ValueList.get()), asWrapped,
                                                 gFmtOpt->LinefeedsComma_options),
                                   W + 1) +
                        tok(s->valuesToken(2));
            } else {
                text += tok(s->valuesToken(1)) + tok(s->valuesToken(2));
            }
            break;
        }
        case ivtSubquery:
            appendClause(text, pp::node(s->SubQuery));
            break;
        case ivtMssqlDefaultValues:
            newLine(text, 0);
            text += tok(s->valuesToken(0)) + DmChars + tok(s->valuesToken(1));
            break;
        case ivtMssqlExec:
            appendClause(text, pp::node(s->ExecPart));
            break;
        case ivtOracleFuncTable:
            appendClause(text, pp::node(raw->FunctionTable));
            break;
        case ivtOracleRecord:
            // VALUES rec
            newLine(text, 0);
            text += pp::keyword(tok(s->valuesToken(0)), W, align) + DmChars +
                    pp::indent(pp::node(raw->RecordValue), W + 1);
            break;
        default:
            break;
    }
    appendClause(text, isolationText(raw->IsolationClause));
    if (s->ReturningClause != nullptr) appendClause(text, s->ReturningClause->GetAsPrettyText());
    appendClause(text, wordsAsWritten(raw->ErrorLoggingClause));
    return withCteAndTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// UPDATE

WideString TUpdateSqlStatementPP::print(TUpdateSqlStatement* s) {
    if (s->rawUpdate() == nullptr) return WideString();
    TKx_UpdateStmt* raw = s->rawUpdate();
    const TAlignOption align = gFmtOpt->Update_keywords_align;
    WideString word = tok(s->updateKeyword());
    if (s->TopClause != nullptr) pp::appendWord(word, s->TopClause->GetAsPrettyText());
    WideString text = pp::keyword(word, 6, align) + DmChars;
    const WideString target = s->UpdateTables->Count() > 0
                                  ? pp::joinItems(joinsOf(s->UpdateTables.get()), asWrapped,
                                                  gFmtOpt->LinefeedsComma_options)
                                  : pp::node(s->TargetTable);
    text += pp::indent(target, 7);
    if (s->IncludeColumns != nullptr) appendClause(text, s->IncludeColumns->GetAsPrettyText());
    newLine(text, 0);
    text += pp::keyword(tok(s->setKeyword()), 6, align) + DmChars +
            pp::indent(pp::joinItems(fieldsOf(s->getFields()), gFmtOpt->Update_Columnlist_Style,
                                     gFmtOpt->LinefeedsComma_options),
                       7);
    if (s->OutputClause != nullptr) appendClause(text, s->OutputClause->GetAsPrettyText());
    if (s->JoinTables->Count() > 0) {
        newLine(text, 0);
        text +=
            pp::keyword(tok(s->fromKeyword()), 6, align) + DmChars +
            pp::indent(pp::joinItems(joinsOf(s->JoinTables.get()), gFmtOpt->Select_fromclause_Style,
                                     gFmtOpt->LinefeedsComma_options),
                       7);
    }
    appendWhere(text, s, raw->WhereNode, 6, align);
    if (s->ReturningClause != nullptr) appendClause(text, s->ReturningClause->GetAsPrettyText());
    appendClause(text, isolationText(raw->IsolationClause));
    // ORDER BY and LIMIT of a MySQL UPDATE, in the keyword column as DELETE writes them.
    if (raw->OrderByNode != nullptr) {
        newLine(text, 0);
        text += pp::keyword(pp::rawWords(raw->OrderByNode, 0, pp::rawCount(raw->OrderByNode) - 1),
                            6, gFmtOpt->Select_keywords_align) +
                DmChars + pp::indent(orderItems(raw->OrderByNode), 7);
    }
    if (auto* limit = dynamic_cast<TKx_SelectLimitClause*>(raw->LimitClause)) {
        const WideString limitText = limit->GetAsPrettyText();
        if (nonBlank(limitText)) {
            newLine(text, 0);
            text += pp::keyword(tok(limit->_stLimit), 6, gFmtOpt->Select_keywords_align) + DmChars +
                    pp::indent(limitText, 7);
        }
    }
    appendClause(text, s->GetMssqlOptionClauseText());
    return withCteAndTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// DELETE

WideString TDeleteSqlStatementPP::print(TDeleteSqlStatement* s) {
    if (s->rawDelete() == nullptr) return WideString();
    TKx_DeleteStmt* raw = s->rawDelete();
    const TAlignOption align = gFmtOpt->Delete_keywords_align;
    WideString word = tok(raw->_stDelete);
    if (s->TopClause != nullptr) pp::appendWord(word, s->TopClause->GetAsPrettyText());
    // The words between DELETE (and TOP) and FROM that name what is deleted (DELETE t.* FROM t)
    // as written.
    TSourceToken* afterDelete =
        s->TopClause != nullptr ? s->TopClause->GetEndToken() : raw->_stDelete;
    if (raw->_stFrom != nullptr && afterDelete != nullptr && afterDelete->Container != nullptr &&
        afterDelete->Container == raw->_stFrom->Container) {
        TSourceTokenList* list = afterDelete->Container;
        TSourceToken* a = list->NextSolidToken(afterDelete->PosInList, 1, false);
        TSourceToken* b = list->NextSolidToken(raw->_stFrom->PosInList, -1, false);
        if (a != nullptr && b != nullptr && a->PosInList <= b->PosInList &&
            a->PosInList < raw->_stFrom->PosInList)
            pp::appendWord(word, pp::writtenRange(a, b));
    }
    int W = 6;
    if (raw->_stFrom != nullptr) {
        pp::appendWord(word, tok(raw->_stFrom));
        W = 11;
    }
    // The MySQL multi-table form names its tables as a list (DELETE s, l FROM ...): as written.
    WideString target = pp::node(s->TargetTable);
    if (TKx_List* targets = raw->TargetTableList; targets != nullptr && targets->Count() > 1) {
        // A reference's words are its source's and its alias's.
        auto* first = dynamic_cast<TKx_TableRef*>(asNode(targets->GetItems(0)));
        auto* last = dynamic_cast<TKx_TableRef*>(asNode(targets->GetItems(targets->Count() - 1)));
        if (first != nullptr && last != nullptr && first->TableSource != nullptr &&
            last->TableSource != nullptr) {
            TSourceToken* end = pp::lastTokenOf(last->AliasClause);
            if (end == nullptr) end = pp::lastTokenOf(last->TableSource);
            const WideString written =
                pp::writtenRange(first->TableSource->GetStartToken(), end);
            if (!written.empty()) target = written;
        }
    }
    WideString text = pp::keyword(word, W, align) + DmChars + pp::indent(target, W + 1);
    if (s->OutputClause != nullptr) appendClause(text, s->OutputClause->GetAsPrettyText());
    // DB2: INCLUDE (columns) and the assignments after it, each on a line of its own.
    if (s->IncludeColumns != nullptr) appendClause(text, s->IncludeColumns->GetAsPrettyText());
    if (s->DBVendor == DbVDB2 && s->getFields()->Count() > 0) {
        const WideString set = tok(raw->_stSet);
        appendClause(text, set.empty() ? s->GetAssignmentClauseAsPrettyText()
                                       : pp::keyword(set, W, align) + DmChars +
                                             pp::indent(s->GetAssignmentClauseAsPrettyText(), W + 1));
    }
    if (s->JoinTables->Count() > 0) {
        newLine(text, 0);
        text +=
            pp::keyword(tok(s->secondFromKeyword()), W, align) + DmChars +
            pp::indent(pp::joinItems(joinsOf(s->JoinTables.get()), gFmtOpt->Select_fromclause_Style,
                                     gFmtOpt->LinefeedsComma_options),
                       W + 1);
    }
    appendWhere(text, s, raw->WhereNode, W, align);
    if (s->ReturningClause != nullptr) appendClause(text, s->ReturningClause->GetAsPrettyText());
    appendClause(text, isolationText(raw->IsolationClause));
    if (raw->OrderByNode != nullptr) {
        newLine(text, 0);
        text += pp::keyword(pp::rawWords(raw->OrderByNode, 0, pp::rawCount(raw->OrderByNode) - 1),
                            W, gFmtOpt->Select_keywords_align) +
                DmChars + pp::indent(orderItems(raw->OrderByNode), W + 1);
    }
    if (auto* limit = dynamic_cast<TKx_SelectLimitClause*>(raw->LimitClause)) {
        const WideString limitText = limit->GetAsPrettyText();
        if (nonBlank(limitText)) {
            newLine(text, 0);
            text += pp::keyword(tok(limit->_stLimit), W, gFmtOpt->Select_keywords_align) + DmChars +
                    pp::indent(limitText, W + 1);
        }
    }
    appendClause(text, s->GetMssqlOptionClauseText());
    return withCteAndTerminator(s, text);
}

// ---------------------------------------------------------------------------------------------
// MERGE

WideString TMergeSqlStatementPP::print(TMergeSqlStatement* s) {
    if (s->rawMerge() == nullptr) return WideString();
    TKx_MergeStmt* raw = s->rawMerge();
    WideString text = tok(raw->_stMerge);
    if (raw->TopClause != nullptr) pp::appendWord(text, raw->TopClause->GetAsPrettyText());
    pp::appendWord(text, tok(raw->_stInto));
    pp::appendWord(text, pp::node(s->MergeTargetTable));
    newLine(text, 0);
    text += tok(raw->_stUsing);
    WideString source;
    if (s->SourceQuery != nullptr) {
        // A query with its parentheses and its alias as written around it:
        //   USING (SELECT a
        //          FROM   t) s
        TSourceToken* queryEnd = s->SourceQuery->GetEndToken();
        source = pp::writtenBetween(raw->_stUsing, s->SourceQuery->GetStartToken());
        pp::appendAtColumn(source, pp::node(s->SourceQuery));
        const WideString alias = pp::writtenBetween(queryEnd, raw->_stOn);
        // A blank after the query where the script has one: ") s", not ")s".
        if (!alias.empty() && queryEnd != nullptr && queryEnd->Container != nullptr &&
            queryEnd->PosInList + 1 < queryEnd->Container->Count() &&
            !queryEnd->Container->GetItem(queryEnd->PosInList + 1)->IsSolidToken())
            source += DmChars;
        source += alias;
    } else {
        // A table or joined tables.
        source = s->MergeSourceJoin != nullptr    ? pp::node(s->MergeSourceJoin)
                 : s->MergeSourceTable != nullptr ? pp::node(s->MergeSourceTable)
                                                  : pp::node(raw->SourceObject);
        if (s->MergeSourceTable == nullptr && s->MergeSourceJoin == nullptr &&
            raw->SourceAlias != nullptr)
            pp::appendWord(source, raw->SourceAlias->GetAsPrettyText());
    }
    if (!source.empty()) {
        text += DmChars;
        pp::appendAtColumn(text, source);
    }
    newLine(text, 0);
    text += tok(raw->_stOn) + DmChars;
    pp::appendAtColumn(text, pp::node(s->SearchCondition));
    TSourceToken* onEnd =
        s->SearchCondition != nullptr ? s->SearchCondition->GetEndToken() : raw->_stOn;
    TSourceToken* lastWord = pp::lastWordOf(s);
    if (raw->WhenClauses != nullptr && raw->WhenClauses->Count() > 0) {
        // SQL Server: each WHEN clause by its text (as written when that text would leave a
        // word out), then OUTPUT and the clause after it; the words no clause holds as written.
        std::vector<pp::KnownPart> clauses;
        for (int i = 0; i < raw->WhenClauses->Count(); ++i)
            if (TKx_Node* arm = asNode(raw->WhenClauses->GetItems(i)))
                clauses.push_back(pp::partOf(arm, pp::checkedText(arm, arm->GetAsPrettyText())));
        for (TKx_Node* clause : {raw->OutputClause, raw->TrailingClause})
            if (clause != nullptr)
                clauses.push_back(
                    pp::partOf(clause, pp::checkedText(clause, clause->GetAsPrettyText())));
        for (const WideString& clause : pp::stretchLines(onEnd, lastWord, clauses))
            appendClause(text, clause);
        return withCteAndTerminator(s, text);
    }
    // The Oracle and DB2 forms: each WHEN clause, and the ELSE words of the DB2 form, on a line
    // of its own as written:
    //   WHEN MATCHED THEN UPDATE SET a = s.a
    //   WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id)
    std::vector<TSourceToken*> starts;
    auto startAt = [&](TKx_Node* clause) {
        TSourceToken* t = clause != nullptr ? clause->GetStartToken() : nullptr;
        if (t != nullptr && onEnd != nullptr && t->Container == onEnd->Container &&
            t->PosInList > onEnd->PosInList)
            starts.push_back(t);
    };
    for (int i = 0; raw->Db2WhenClauses != nullptr && i < raw->Db2WhenClauses->Count(); ++i)
        startAt(asNode(raw->Db2WhenClauses->GetItems(i)));
    startAt(s->MatchedClause);
    startAt(s->NotMatchedClause);
    if (raw->ElseGroup != nullptr && raw->ElseGroup->Token1 != nullptr && onEnd != nullptr &&
        raw->ElseGroup->Token1->Container == onEnd->Container)
        starts.push_back(raw->ElseGroup->Token1);
    // Words between the ON condition and the first WHEN, if any, stay before it.
    if (!starts.empty() && onEnd != nullptr && lastWord != nullptr)
        if (TSourceToken* first = onEnd->Container->NextSolidToken(onEnd->PosInList, 1, false))
            starts.push_back(first);
    for (const WideString& clause : pp::writtenClauses(starts, lastWord))
        appendClause(text, clause);
    return withCteAndTerminator(s, text);
}

}  // namespace zant
