// TInsertSqlStatement texts: the clause getters, the rebuilt SQL (BuildSql) and the XML.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "statements/dmlcommon.h"
#include "statements/insertstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::isBlankText;
using parsenodes::rawCount;
using parsenodes::rawToken;

namespace {

WideString tokenXml(TSourceToken* token) { return token != nullptr ? token->GetAsXmlText() : WideString(); }

}  // namespace

WideString TInsertSqlStatement::GetTableText() {
    return TargetTable != nullptr ? TargetTable->GetAsText() : WideString();
}

WideString TInsertSqlStatement::GetColumnListText() {
    TKxFieldList* fields = getFields();
    return dml::joinPlaced(
        fields->Count(), [&](int i) { return fields->GetField(i)->GetAsText(); },
        [&](int i) { return fields->GetField(i)->SeparatorToken; }, asWrapped, true);
}

WideString TInsertSqlStatement::GetValueListText() {
    if (ValueType == ivtSubquery) return SubQuery != nullptr ? SubQuery->GetAsText() : WideString();
    return dml::joinPlaced(
        ValueList->Count(), [&](int i) { return ValueList->GetField(i)->GetAsText(); },
        [&](int i) { return ValueList->GetField(i)->SeparatorToken; }, asWrapped, false);
}

// Separates rows and values with plain commas instead of the separator tokens that
// GetValueListText passes on. Two rows of two values give (1,2),(3,4). No rows give empty text,
// which BuildSql takes as the sign to write an empty values list.
WideString TInsertSqlStatement::GetMultiValuelistText() {
    WideString text;
    for (std::size_t r = 0; r < MultiValueList.size(); ++r) {
        const TInsertValueRow& row = MultiValueList[r];
        if (r > 0) text += u",";
        text += row.LeftParen != nullptr ? row.LeftParen->AsText : WideString(u"(");
        for (int i = 0; i < row.Values->Count(); ++i) {
            if (i > 0) text += u",";
            text += row.Values->GetField(i)->GetAsText();
        }
        text += row.RightParen != nullptr ? row.RightParen->AsText : WideString(u")");
    }
    return text;
}

// Writes one target of a multi-table insert: keyword, table and columns, then the values on a new
// line. If the tokens read into, values and a pair of brackets each time, column a and value 1
// give into t(a) and below it values(1).
WideString TInsertSqlStatement::IntoTargetText(const TInsertIntoTarget& target) {
    WideString text = target.Holder->Token1 != nullptr ? target.Holder->Token1->AsText : u"into";
    if (target.Table != nullptr) {
        text += u" " + target.Table->GetAsText();
        // The brackets round the column list are the table's first two raw tokens. Each is left
        // out when absent, so a target without a column list gets no empty pair.
        if (TSourceToken* open = rawToken(target.Table, 0)) text += open->AsText;
        text += target.Columns->GetAsText();
        if (TSourceToken* close = rawToken(target.Table, 1)) text += close->AsText;
    }
    if (target.Values->Count() > 0)
        text += u"\r\n" + target.valuesToken(0)->AsText + target.valuesToken(1)->AsText +
                target.Values->GetAsText() + target.valuesToken(2)->AsText;
    return text;
}

// Writes one branch of a conditional insert. With when and then as the two tokens and the
// condition x > 1, the text is when x > 1, then on the next line, and after it one line or more
// for each target.
WideString TInsertSqlStatement::ConditionText(const TInsertCondition& part) {
    WideString text = part.Holder->Token1->AsText + u" ";
    if (part.Condition != nullptr) text += part.Condition->GetAsText();
    text += u"\r\n" + part.Holder->Token2->AsText;
    for (const TInsertIntoTarget& target : part.Targets) text += u"\r\n" + IntoTargetText(target);
    return text;
}

WideString TInsertSqlStatement::GetReturningClauseText() {
    return ReturningClause != nullptr ? ReturningClause->GetAsText() : WideString();
}

// Rebuilds the statement from its parts and stores it in SqlText. Clauses are appended in the
// order they stand in the statement, except the CTE, which is put in front near the end. The code
// after the first test reads r freely, so a statement without a raw insert node must leave there.
void TInsertSqlStatement::BuildSql() {
    if (rawInsert() == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    TKx_InsertStmt* r = rawInsert();
    WideString text = u"insert";
    if (DBVendor == DbVOracle && !OracleHint.empty()) {
        text += u" " + OracleHint.str() + u" ";
        // A hint that starts with --+ is a line comment and runs to the end of its line. Without
        // this line break it would swallow the rest of the statement.
        if (OracleHint.str().rfind(u"--+", 0) == 0) text += u"\r\n";
    }
    if (TopClause != nullptr) text += u" " + TopClause->GetAsText();
    // A multi-table insert writes its targets and its query here. The switch further down has no
    // case for this value type, so nothing is written twice.
    if (ValueType == ivtMultiTable) {
        if (r->AllOrFirstToken != nullptr) text += u" " + r->AllOrFirstToken->AsText;
        for (const TInsertCondition& part : InsertConditions) text += u"\r\n" + ConditionText(part);
        if (r->ElseToken != nullptr) text += u"\r\n" + r->ElseToken->AsText;
        // After an ELSE token these targets form the else branch; without one they are simply
        // targets that have no condition.
        for (const TInsertIntoTarget& target : InsertIntoValues)
            text += u"\r\n" + IntoTargetText(target);
        if (SubQuery != nullptr) text += u"\r\n" + SubQuery->GetAsText();
    } else {
        text += IsWithInto ? u" into " : u" ";
        text += GetTableText();
        const int parens = TargetTable != nullptr ? rawCount(TargetTable) : 0;
        const WideString columns = GetColumnListText();
        // Columns bring both brackets. Without columns the table's raw tokens decide: with two of
        // them the text keeps an empty pair (), and with none there is no bracket at all.
        if (parens > 0 || !columns.empty()) text += u"(";
        if (!isBlankText(columns)) text += columns;
        if (parens >= 2 || !columns.empty()) text += u")";
    }
    if (OutputClause != nullptr) text += u"\r\n" + OutputClause->GetAsText();
    switch (ValueType) {
        case ivtSubquery: text += u" " + GetValueListText(); break;
        case ivtMssqlDefaultValues: text += u" default values"; break;
        case ivtMssqlExec:
            if (ExecPart != nullptr) text += u" " + ExecPart->GetAsPrettyText();
            break;
        case ivtOracleFuncTable:
        case ivtOracleRecord: {
            TKx_Node* source = ValueType == ivtOracleFuncTable ? r->FunctionTable : r->RecordValue;
            text += u" " + r->ValuesToken->GetAsPrettyText() + u" " + source->GetAsText();
            break;
        }
        case ivtValue: {
            // A single row held in ValueList gets its brackets here, while the rows of
            // MultiValueList bring their own from GetMultiValuelistText.
            if (holdsSingleRow() && MultiValueList.empty()) {
                text += u" values (" + GetValueListText() + u")";
                break;
            }
            const WideString rows = GetMultiValuelistText();
            text += rows.empty() ? WideString(u" values( )") : u" values " + rows;
            break;
        }
        default: break;
    }
    const WideString returning = GetReturningClauseText();
    if (!isBlankText(returning)) text += u"\r\n" + returning;
    // LOG ERRORS ...: its words as written.
    if (r != nullptr && r->ErrorLoggingClause != nullptr)
        text += u"\r\n" + parsenodes::rawWordsText(r->ErrorLoggingClause);
    // The CTE has to precede the insert keyword, so it goes in front once the body is complete.
    // The terminator is added after that and stays last.
    if (CTE != nullptr) text = PPAddLinebreak(CTE->GetAsText()) + text;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

WideString TInsertSqlStatement::GetAsXmlText() {
    if (rawInsert() == nullptr) return TCustomSqlStatement::GetAsXmlText();
    WideString text;
    xmlText(text, nullptr);
    return text;
}

// xmlText may already send full pieces during its loop over the rows; whatever is left in text
// afterwards goes out here. Joined in order, the pieces equal the result of GetAsXmlText.
void TInsertSqlStatement::WriteXmlText(const std::function<void(std::u16string_view)>& sink) {
    if (rawInsert() == nullptr) return TCustomSqlStatement::WriteXmlText(sink);
    WideString text;
    xmlText(text, &sink);
    sink(text);
}

// With out null the whole XML stays in text. With a sink, text holds only the unsent rest on
// return, and the caller must send it.
void TInsertSqlStatement::xmlText(WideString& text,
                                  const std::function<void(std::u16string_view)>* out) {
    text = u"<insertstmt withinto=\"";
    text += IsWithInto ? u"true" : u"false";
    text += u"\">";
    if (CTE != nullptr) text = PPAddLinebreak(std::move(text)) + CTE->GetAsXmlText();
    if (TargetTable != nullptr) text += TargetTable->GetAsXmlText();
    if (getFields()->Count() > 0) text += getFields()->GetAsXmlText();
    text += u"<insertvalue>";
    switch (ValueType) {
        case ivtValue:
            if (holdsSingleRow() && MultiValueList.empty()) {
                text += u"<singlevalues>" + ValueList->GetAsXmlText() + u"</singlevalues>";
            } else if (!MultiValueList.empty()) {
                text += u"<multivalues>";
                for (const TInsertValueRow& row : MultiValueList) {
                    // A long list of rows goes out a few pages at a time.
                    if (out != nullptr && text.size() >= (std::size_t{1} << 15)) {
                        (*out)(text);
                        // What was sent is dropped, or it would go out twice. The size is tested
                        // before a row is added, from 32768 characters on, so a piece can be
                        // longer than that.
                        text.clear();
                    }
                    text += row.Values->GetAsXmlText();
                }
                text += u"</multivalues>";
            }
            break;
        case ivtSubquery:
            if (SubQuery != nullptr) text += SubQuery->GetAsXmlText();
            break;
        case ivtMssqlExec:
            text += u"<ivtmssqlexec>";
            if (ExecPart != nullptr) text += ExecPart->GetAsXmlText();
            text += u"</ivtmssqlexec>";
            break;
        case ivtOracleFuncTable:
            text += u"<ivtoraclefunctable>" + tokenXml(rawInsert()->ValuesToken) +
                    rawInsert()->FunctionTable->GetAsXmlText() + u"</ivtoraclefunctable>";
            break;
        case ivtMssqlDefaultValues:
            text += u"<ivtmssqldefaultvalues>" + tokenXml(valuesToken(0)) +
                    tokenXml(valuesToken(1)) + u"</ivtmssqldefaultvalues>";
            break;
        default: break;
    }
    text += u"</insertvalue>";
    if (ReturningClause != nullptr) text += ReturningClause->GetAsXmlText();
    text += u"</insertstmt>";
}

}  // namespace zant
