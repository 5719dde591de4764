// The statement's texts: raw source text, prepared text (no final semicolon, no trailing
// comments), the rebuilt SQL, the WHERE text; and its entry into the layout engine, which may
// add a missing semicolon first. Nothing here parses.
#include <string>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

bool isReturnOrComment(const TSourceToken* t) {
    return t->TokenType == ttReturn || t->IsComment();
}

/// Whether every token after index i of the list is a line break, blank or comment.
bool onlyNonSolidAfter(const TSourceTokenList* list, int i) {
    for (int j = i + 1; j < list->Count(); ++j)
        if (list->GetItem(j)->IsSolidToken()) return false;
    return true;
}

bool endsWithIgnoringCase(const WideString& text, WideChar c) {
    return !text.empty() && text.back() == c;
}

WideString trimmedText(const WideString& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] <= u' ') ++b;
    while (e > b && text[e - 1] <= u' ') --e;
    return text.substr(b, e - b);
}

/// Moves an end index back over tokens that end a statement without being part of its text:
/// unknown tokens, line breaks, blanks, comments and semicolons.
int backOverTail(const TSourceTokenList* list, int end) {
    while (end >= 0) {
        const TTokenType type = list->GetItem(end)->TokenType;
        if (type != ttUnknown && type != ttReturn && type != ttWhiteSpace &&
            type != ttSlashStarComment && type != ttDoublehyphenComment && type != ttSemicolon)
            break;
        --end;
    }
    return end;
}

/// Tokens the rebuilt-text check compares: not line breaks or blanks, and comments only when
/// they are optimizer hints.
bool isCompared(const TSourceToken* t) {
    if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) return false;
    return !t->IsComment() || t->DBObjType == ttObjOracleHint;
}

WideString numberText(int n) { return FromUtf8(std::to_string(n)); }

}  // namespace

void TCustomSqlStatement::BuildSql() { SqlText = GetRawSqlText(); }

WideString TCustomSqlStatement::GetRawSqlText() {
    return RawSqlText.empty() ? DoGetRawSqlText() : RawSqlText;
}

WideString TCustomSqlStatement::DoGetRawSqlText() {
    if (SourceTokenList->Count() == 0 && StartToken != nullptr && EndToken != nullptr &&
        StartToken->Container != nullptr) {
        TSourceTokenList* list = StartToken->Container;
        const int from = list->IndexOf(StartToken);
        const int to = list->IndexOf(EndToken);
        for (int i = from; from >= 0 && i <= to; ++i) SourceTokenList->Add(list->GetItem(i));
    }
    if (SourceTokenList->Count() == 0) return {};

    // Only the first statement of a script carries the comments and blank lines above it.
    WideString leading;
    TSourceToken* first = SourceTokenList->GetItem(0);
    if (first->Container != nullptr && first->PosInList > 0) {
        for (int i = first->PosInList - 1; i >= 0; --i) {
            TSourceToken* t = first->Container->GetItem(i);
            if (t->IsSolidToken()) {
                leading.clear();
                break;
            }
            leading = t->AsText + leading;
        }
    }
    WideString body;
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenCode != 0) body += t->AsText;
    }
    return leading + body;
}

WideString TCustomSqlStatement::GetPreparedSqlText() {
    WideString result, held;
    bool semicolonFollowed = false;
    const int n = SourceTokenList->Count();
    for (int i = 0; i < n; ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenCode == 0) break;
        if (t->TokenType == ttSemicolon) {
            const bool last = onlyNonSolidAfter(SourceTokenList.get(), i);
            if (last && !semicolonFollowed) {
                result += held;
                return result;
            }
            if (!last) semicolonFollowed = true;
        }
        if (isReturnOrComment(t)) {
            held += t->AsText;
        } else {
            result += held + t->AsText;
            held.clear();
        }
    }
    return result;
}

WideString TCustomSqlStatement::PreparedSqlTextWithNoCmt() {
    WideString result;
    bool semicolonFollowed = false;
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenType == ttSemicolon) {
            const bool last = onlyNonSolidAfter(SourceTokenList.get(), i);
            if (last && !semicolonFollowed) break;
            if (!last) semicolonFollowed = true;
        }
        if (!t->IsComment()) result += t->AsText;
    }
    return result;
}

WideString TCustomSqlStatement::GetRawSqlTextWithoutCmt() {
    WideString result;
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (!t->IsComment()) result += t->GetAsPrettyText();
    }
    return result;
}

WideString TCustomSqlStatement::GetRawSqlTextBeforeSemiColon() {
    WideString result;
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenType == ttSemicolon) break;
        result += t->AsText;
    }
    return result;
}

WideString TCustomSqlStatement::GetCommentAfterStmt() {
    WideString text;
    bool hasComment = false;
    for (int i = SourceTokenList->Count() - 1; i >= 0; --i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->IsSolidToken()) break;
        hasComment = hasComment || t->IsComment();
        text = t->AsText + text;
    }
    return hasComment ? text : WideString();
}

WideString TCustomSqlStatement::GetSqlDesc() {
    if (RawSqlText.empty() || Parsed) {
        BuildSql();
        return SqlText;
    }
    return RawSqlText;
}

WideString TCustomSqlStatement::GetWhereClauseText() {
    if (WhereText.empty() && WhereClause != nullptr) {
        WideString text = WhereClause->GetAsText();
        return CurrentToken != nullptr ? u"current of " + text : text;
    }
    return WhereText;
}

WideString TCustomSqlStatement::GetWhereClauseAsPrettyText() {
    if (!WhereText.empty()) return WhereText;
    if (WhereClause == nullptr) return {};
    WideString text = WhereClause->GetAsPrettyText();
    if (CurrentToken != nullptr) {
        WideString head = CurrentToken->GetAsPrettyText() + u" ";
        if (OfToken != nullptr) head += OfToken->GetAsPrettyText();
        text = head + text;
    }
    return text;
}

WideString TCustomSqlStatement::GetTextFromParseTree() {
    if (!Parsed) return {};
    TKxGetTextVisitor visitor;
    visitor.Statement = this;
    visitor.Convert();
    return visitor.Text;
}

void TCustomSqlStatement::ReBuildSql(TRebuildFlags flags) {
    if (!flags.contains(rfClearRemovedVars) || WhereClause == nullptr) return;
    TKxRemoveVarInWhereClause remover;
    remover.go(WhereClause);
}

// Both sides are compared token by token, comments left out on both (the rebuilt text need not
// carry them), optimizer hints kept.
bool TCustomSqlStatement::CheckAsTextAfterRebuild(WideString& message) {
    message.clear();
    if (SqlStatementType == sstErrorStmt) return true;
    TSourceToken* start = nullptr;
    TSourceToken* end = nullptr;
    if (DBVendor == DbVMssql) {
        start = GetStartToken();
        end = GetEndToken();
    } else if (SourceTokenList->Count() > 0) {
        start = SourceTokenList->GetItem(0);
        end = SourceTokenList->GetItem(SourceTokenList->Count() - 1);
        if (end->TokenCode == 0 && SourceTokenList->Count() > 1)
            end = SourceTokenList->GetItem(SourceTokenList->Count() - 2);
    }
    if (start == nullptr) {
        message = u"start token of sql statement not found:\r\n" + GetAsPrettyText();
        return false;
    }
    if (end == nullptr) {
        message = u"end token of sql statement not found:\r\n" + GetAsPrettyText();
        return false;
    }
    TSourceTokenList* source = start->Container;
    if (source == nullptr) {
        message = u"Can not find source token list of original source token\r\n" +
                  GetAsPrettyText();
        return false;
    }
    const int sourceFrom = start->PosInList;
    const int sourceTo = end->Container == source ? backOverTail(source, end->PosInList) : -1;

    TQuorinParser facade(DBVendor);
    if (TerminatorToken != nullptr && !TerminatorToken->AsText.empty())
        facade.SetDelimiterChar(TerminatorToken->AsText[0]);
    facade.SqlText.SetText(GetAsText());
    facade.SQLTextToTokenList();
    TSourceTokenList* rebuilt = facade.GetSourceTokenList();
    if (rebuilt->Count() < 2) {
        message = u"source token in astext is less than 2";
        return false;
    }
    const int rebuiltTo = backOverTail(rebuilt, rebuilt->Count() - 1);

    int r = 0;
    for (int k = sourceFrom; k >= 0 && k <= sourceTo; ++k) {
        TSourceToken* t = source->GetItem(k);
        if (!isCompared(t)) continue;
        while (r <= rebuiltTo && !isCompared(rebuilt->GetItem(r))) ++r;
        if (r > rebuiltTo) {
            message = u"Astext sql is at the end";
            return false;
        }
        TSourceToken* other = rebuilt->GetItem(r++);
        if (!comparewithouttoken(t->AsText, other->AsText, true)) {
            message = u"token: " + t->AsText + u" at: " + numberText(t->LineNo) + u"," +
                      numberText(t->ColumnNo) + u"\r\n not same as:" + other->AsText;
            return false;
        }
    }
    while (r <= rebuiltTo && !isCompared(rebuilt->GetItem(r))) ++r;
    if (r <= rebuiltTo) {
        message = u"Original sql is at the end";
        return false;
    }
    return true;
}

// ---- Layout entry ---------------------------------------------------------------------------

// With addMissingSemicolon on, a SQL Server statement gets its ";" before the layout:
//   select 1        ->   select 1;
// A statement ending in ")" (a procedure call's argument list, a nested query) is left alone,
// and so is a query that is part of another one: a block of a set operation (its parent is the
// query), a WITH entry or a derived table (its parent is no statement):
//   select 1 union select 2   ->   select 1 union select 2;   (not "select 1; union ...")
void TCustomSqlStatement::ppv3(TKx_Node* parent, bool forceBreak, int32_t indent, int32_t shift,
                               TSourceToken* token, TKxOwnerLocation location) {
    // A query inside INSERT, UPDATE, DELETE, MERGE, CREATE TABLE ... AS or a view is part of
    // that statement too:
    //   insert into t select 1   ->   insert into t select 1;   (not "select 1;;")
    TCustomSqlStatement* parentStatement = parent != nullptr ? parent->AsStatement() : nullptr;
    const bool partOfDataChange =
        parentStatement != nullptr && (parentStatement->SqlStatementType == sstInsert ||
                                       parentStatement->SqlStatementType == sstUpdate ||
                                       parentStatement->SqlStatementType == sstDelete ||
                                       parentStatement->SqlStatementType == sstMerge ||
                                       parentStatement->SqlStatementType == sstCreateTable ||
                                       parentStatement->SqlStatementType == sstCreateView ||
                                       parentStatement->SqlStatementType == sstMssqlAlterView);
    const bool standsAlone =
        parent == nullptr || (parentStatement != nullptr && !partOfDataChange &&
                              parentStatement->AsSelect() == nullptr);
    if (DBVendor == DbVMssql && gFmtOpt->addMissingSemicolon && standsAlone &&
        SqlStatementType != sstMssqlGo && SqlStatementType != sstMssqlBlock &&
        SqlStatementType != sstErrorStmt) {  // a refused statement is written as it stands
        TSourceToken* last = nullptr;
        if (SourceTokenList->Count() > 0)
            last = SourceTokenList->LastSolidToken(false);
        else if (TerminatorToken == nullptr)
            last = GetEndToken();
        if (last != nullptr && last->TokenCode != ';') {
            const WideString text = trimmedText(last->AsText);
            if (!endsWithIgnoringCase(text, u';') && !endsWithIgnoringCase(text, u')')) {
                last->AsText += u";";
                gFmtOpt->recordRewrite("addMissingSemicolon", last->LineNo, last->ColumnNo);
            }
        }
    }
    if (!isnotParsedOrParseError()) TKx_Node::ppv3(parent, forceBreak, indent, shift, token, location);
}

void TCustomSqlStatement::p3_preprocess() {
    TSourceToken* end = GetEndToken();
    // A SELECT enclosed in parentheses keeps no empty lines after its end.
    TSelectSqlStatement* select = AsSelect();
    const bool enclosed =
        select != nullptr && select->OuterParenCount + select->InnerParenCount > 0;
    if (end != nullptr && !enclosed) end->setpp_allowToKeepEmptyLines(true);
    if (p3_parent == nullptr && RunInsertBlankLineInBatchSqls() &&
        SqlStatementType != sstSqlplusCmd && end != nullptr) {
        if (DBVendor == DbVMssql && gFmtOpt->OnlyInsertBlankAfterGo) {
            if (SqlStatementType == sstMssqlGo) end->setpp_linebreakafter(2);
        } else {
            end->setpp_linebreakafter(2);
        }
    }
}

}  // namespace zant
