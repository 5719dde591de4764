// Table sample and table value constructor nodes (see the header).
#include "nodes/u_parsenodes_tablesample.h"

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "nodes/kxexpression.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "statements/sqlstatement.h"

namespace zant {

using parsenodes::tokenText;
using parsenodes::nodeText;
using parsenodes::visit;

// Turns table-source nodes back into text, offers their children to a visitor and prepares VALUES
// rows for analysis. The sampling clause branches on DBVendor in both its text and its walk. The
// VALUES clause reads the grammar's Rows directly, whereas the table value constructor reads Rows
// in DoParse alone, which builds FieldLists; its layout, text and walk use that list, so DoParse
// must run first for rows to appear. A comma token is stored on the item that follows it, and both
// VALUES walks offer it between two rows.
TKx_TableSample::TKx_TableSample(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_TableSample;
}

// Serves both GetAsText and GetAsPrettyText; the flag reaches each token and node through the two
// lambdas, while the blanks between them are the same in both forms.
WideString TKx_TableSample::text(bool pretty) {
    auto tok = [pretty](TSourceToken* t) { return tokenText(t, pretty); };
    auto node = [pretty](TKx_Node* n) { return nodeText(n, pretty); };
    const WideString blank(1, DmChars);
    WideString out;
    switch (DBVendor) {
        case DbVMssql:
            out = tok(SampleKeyword);
            if (SystemKeyword != nullptr) out += blank + tok(SystemKeyword);
            // No blank goes before or inside the parentheses in this form: the tokens TABLESAMPLE,
            // SYSTEM, (, 10, PERCENT and ) give "TABLESAMPLE SYSTEM(10 PERCENT)".
            out += tok(LeftParen) + tok(SampleNumber) + blank + tok(SampleUnit) + tok(RightParen);
            if (RepeatableKeyword != nullptr)
                out += blank + tok(RepeatableKeyword) + tok(RepeatLeftParen) + tok(RepeatSeed) +
                       tok(RepeatRightParen);
            break;
        case DbVOracle:
            // The Oracle form has two independent groups, and either may be absent. The lead group
            // uses LeftParen, SampleExpr and RightParen; the sample group uses the Repeat fields,
            // so the two can stand side by side without sharing a slot.
            if (OracleLeadKeyword != nullptr) {
                out = tok(OracleLeadKeyword);
                if (OracleLeadKeyword2 != nullptr) out += blank + tok(OracleLeadKeyword2);
                out += blank + tok(LeftParen) + blank + node(SampleExpr) + blank + tok(RightParen);
            }
            if (OracleSampleKeyword != nullptr) {
                // A blank is needed only when the lead group was written; without this test a lone
                // sample group would start with one.
                if (!out.empty()) out += blank;
                out += tok(OracleSampleKeyword);
                if (OracleSampleKeyword2 != nullptr) out += blank + tok(OracleSampleKeyword2);
                out += blank + tok(RepeatLeftParen) + blank + node(RepeatExpr) + blank +
                       tok(RepeatRightParen);
                // The seed is nested in the sample group, so SeedKeyword has no effect on the text
                // when OracleSampleKeyword is nullptr.
                if (SeedKeyword != nullptr)
                    out += blank + tok(SeedKeyword) + blank + tok(SeedLeftParen) + blank +
                           node(SeedExpr) + blank + tok(SeedRightParen);
            }
            break;
        case DbVDB2:
            out = tok(SampleKeyword);
            if (BernoulliKeyword != nullptr) out += blank + tok(BernoulliKeyword);
            if (SystemKeyword != nullptr) out += blank + tok(SystemKeyword);
            out += blank + tok(LeftParen) + blank + node(SampleExpr) + blank + tok(RightParen);
            // The expression decides here whether the repeat part is written, whereas the SQL
            // Server form tests RepeatableKeyword. Iterate makes the same two tests.
            if (RepeatExpr != nullptr)
                out += blank + tok(RepeatableKeyword) + blank + tok(RepeatLeftParen) + blank +
                       node(RepeatExpr) + blank + tok(RepeatRightParen);
            break;
        default:
            break;
    }
    return out;
}

// Follows the branches and the order of text(), so that a visitor meets the children as they are
// written. A slot added to one has to be added to the other. PreExecute and Execute come before
// the children and PostExecute after them, all inside the frame.
void TKx_TableSample::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        switch (DBVendor) {
            case DbVMssql:
                visit(SampleKeyword, visitor);
                visit(SystemKeyword, visitor);
                for (TSourceToken* t : {LeftParen, SampleNumber, SampleUnit, RightParen})
                    visit(t, visitor);
                if (RepeatableKeyword != nullptr)
                    for (TSourceToken* t :
                         {RepeatableKeyword, RepeatLeftParen, RepeatSeed, RepeatRightParen})
                        visit(t, visitor);
                break;
            case DbVOracle:
                if (OracleLeadKeyword != nullptr) {
                    visit(OracleLeadKeyword, visitor);
                    visit(OracleLeadKeyword2, visitor);
                    visit(LeftParen, visitor);
                    visit(SampleExpr, visitor);
                    visit(RightParen, visitor);
                }
                if (OracleSampleKeyword != nullptr) {
                    visit(OracleSampleKeyword, visitor);
                    visit(OracleSampleKeyword2, visitor);
                    visit(RepeatLeftParen, visitor);
                    visit(RepeatExpr, visitor);
                    visit(RepeatRightParen, visitor);
                    if (SeedKeyword != nullptr) {
                        visit(SeedKeyword, visitor);
                        visit(SeedLeftParen, visitor);
                        visit(SeedExpr, visitor);
                        visit(SeedRightParen, visitor);
                    }
                }
                break;
            case DbVDB2:
                visit(SampleKeyword, visitor);
                visit(BernoulliKeyword, visitor);
                visit(SystemKeyword, visitor);
                visit(LeftParen, visitor);
                visit(SampleExpr, visitor);
                visit(RightParen, visitor);
                if (RepeatExpr != nullptr) {
                    visit(RepeatableKeyword, visitor);
                    visit(RepeatLeftParen, visitor);
                    visit(RepeatExpr, visitor);
                    visit(RepeatRightParen, visitor);
                }
                break;
            default:
                break;
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// VALUES clause

TKx_ValueClause::TKx_ValueClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_ValueClause;
}

// Each row is resolved as an expression in the elDb2ValueClause location; items of another class
// are passed over, and a nullptr Rows leaves nothing to do.
void TKx_ValueClause::DoParse(TKxComponent* statement) {
    if (Rows == nullptr) return;
    for (TKxVisitedAbs* item : Rows->Items)
        if (auto* row = dynamic_cast<TKxCustomExpression*>(item))
            row->doParse(statement, elDb2ValueClause, true, nullptr);
}

WideString TKx_ValueClause::names() { return NamelistAsPrettyText(TargetNames, false); }

WideString TKx_ValueClause::GetAsText() {
    // A text assigned to the node wins over its children, so later changes to Rows or the keywords
    // do not show while it is set.
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    if (ValuesKeyword != nullptr) text = ValuesKeyword->AsText + DmChars;
    if (Rows != nullptr)
        for (int i = 0; i < Rows->Count(); ++i) {
            // The plain text writes a fixed comma and does not look at the separator tokens,
            // unlike the pretty text and the walk.
            if (i > 0) text += u',';
            if (TKx_Node* row = asNode(Rows->GetItems(i))) text += row->GetAsText();
        }
    if (IntoKeyword != nullptr) text += DmChars + IntoKeyword->AsText + DmChars + names();
    return text;
}

WideString TKx_ValueClause::GetAsPrettyText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text = tokenText(ValuesKeyword, true);
    WideString rows;
    if (Rows != nullptr)
        for (int i = 0; i < Rows->Count(); ++i) {
            rows += nodeText(asNode(Rows->GetItems(i)), true);
            if (i + 1 < Rows->Count()) {
                // The comma after row i is held by row i + 1, hence the look ahead. A plain ","
                // stands in when that row has no separator token, so the rows stay divided.
                TSourceToken* sep = parsenodes::separatorOf(Rows->GetItems(i + 1));
                rows += (sep != nullptr ? sep->GetAsPrettyText() : WideString(u",")) +
                        WideString(return_code);
            }
        }
    // The rows are gathered first and shifted as one block. The length is measured before the
    // blank is appended, and the + 1 accounts for it: after "VALUES", a length of 6 gives a shift
    // of 7, the column of the first row.
    text += DmChars + AdjustPos(rows, GetPPLength(text) + 1);
    if (IntoKeyword != nullptr) {
        text += return_code;
        text += IntoKeyword->GetAsPrettyText();
        // By now the text includes the line break and the INTO keyword, so the shift for the names
        // is measured from that longer text.
        text += DmChars + AdjustPos(names(), GetPPLength(text) + 1);
    }
    return text;
}

WideString TKx_ValueClause::GetAsXmlText() {
    if (!AssignedText().empty()) return AssignedText();
    return u"<valueclause>" + escapeXmlText(GetAsText()) + u"</valueclause>";
}

void TKx_ValueClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ValuesKeyword, visitor);
        if (Rows != nullptr)
            for (int i = 0; i < Rows->Count(); ++i) {
                visit(Rows->GetItems(i), visitor);
                // Offers the comma between its two rows, keeping the walk in source order; the
                // last row has no successor and so no comma to offer.
                if (i + 1 < Rows->Count()) visit(parsenodes::separatorOf(Rows->GetItems(i + 1)), visitor);
            }
        if (IntoKeyword != nullptr) {
            visit(IntoKeyword, visitor);
            VisitNamelist(TargetNames, visitor);
        }
        visitor->PostExecute(this);
    });
}

TKx_RowValueExpressionListNode::TKx_RowValueExpressionListNode(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_RowValueExpressionListNode;
}

// FieldLists is a plain pointer to the list that ownFieldLists_ holds. It is set here and never
// null afterwards unless a caller changes it, and the methods below use it without a null test.
TKx_TableValueConstructor::TKx_TableValueConstructor(TKxComponent* AOwner)
    : TKx_Node(AOwner), ownFieldLists_(std::make_unique<TKx_List>(nullptr)) {
    NodeTag = T_TableValueConstructor;
    FieldLists = ownFieldLists_.get();
}

TKx_TableValueConstructor::~TKx_TableValueConstructor() {
    // The field lists come from new in DoParse and are deleted here. Clearing the list next leaves
    // it no dangling pointers when ownFieldLists_ destroys it after this body.
    for (TKxVisitedAbs* item : FieldLists->Items) delete item;
    FieldLists->Clear();
}

// Builds the field lists from the grammar's rows. It appends without emptying FieldLists, so a
// second call would add every row again. With a statement of another class or no Rows, FieldLists
// stays as it is.
void TKx_TableValueConstructor::DoParse(TKxComponent* statement, TKxComponent*) {
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(statement);
    if (stmt == nullptr || Rows == nullptr) return;
    for (TKxVisitedAbs* rowItem : Rows->Items) {
        auto* row = dynamic_cast<TKx_RowValueExpressionListNode*>(rowItem);
        if (row == nullptr) continue;
        auto* fields = new TKxFieldList();
        // A row without Items still gets an empty field list, which keeps the field lists in step
        // with the row nodes.
        if (row->Items != nullptr) {
            for (TKxVisitedAbs* valueItem : row->Items->Items) {
                auto* target = dynamic_cast<TKx_ResTarget*>(valueItem);
                if (target == nullptr) continue;
                auto* field = new TKxField(this);
                field->SourceNode = target;
                field->SeparatorToken = target->SeparatorToken;
                field->AliasClause = target->AliasClause;
                if (target->HasAlias) field->SetIshasAs(true);
                if (target->_stName != nullptr) field->SetFieldAlias(target->_stName->AsText);
                field->Location = elTableValueConstructor;
                // The source node, alias and location are filled in before the field goes to
                // ExpressionToField, which receives it together with the statement.
                ExpressionToField(stmt, target->Expression, field);
                fields->Add(field);
            }
            // A lone raw token of the row's values (a trailing comma) is written after them.
            if (stmt->DBVendor == DbVMssql &&
                row->Items->GetRawTokens()->Count() == 1)
                fields->TrailingToken = row->Items->GetRawTokens()->GetItem(0);
        }
        // The separator and parentheses must be copied because later steps see only the field
        // list: p3_subnode places rows by OpenParen and Iterate offers SeparatorToken.
        fields->SeparatorToken = row->SeparatorToken;
        fields->OpenParen = row->LeftParen;
        fields->CloseParen = row->RightParen;
        FieldLists->Add(fields);
    }
}

void TKx_TableValueConstructor::p3_subnode() {
    auto* first = FieldLists->Count() > 0 ? dynamic_cast<TKxFieldList*>(FieldLists->GetItems(0))
                                          : nullptr;
    // The first row's "(" sets the column for the whole constructor. With no rows, or a first row
    // without parentheses, the column is 0.
    const int32_t column =
        first != nullptr && first->OpenParen != nullptr ? p3_TokenOffset(first->OpenParen, true) : 0;
    // Every row starts a line in the column of the first, and the later lines of a row line up
    // under its first value:
    //   (VALUES (1,
    //            2),
    //           (3,
    //            4))
    // A row is laid out before its line break is set, so its "(" stays where it is and only its
    // later lines move.
    for (TKxVisitedAbs* item : FieldLists->Items) {
        auto* row = dynamic_cast<TKxFieldList*>(item);
        if (row == nullptr) continue;
        TSourceToken* open = row->OpenParen;
        // The shift is the column of the first value. In the example above "(" stands at offset 8
        // and is one character long, so with no space after it the shift is 9.
        const int32_t shift =
            open != nullptr ? column + static_cast<int32_t>(open->AsText.size()) + open->pp_spaceafter()
                            : 0;
        row->ppv3(this, false, 0, shift, nullptr, elTableValueConstructor);
    }
    // Starts at 1 because the first row stays on the line of VALUES. A row without "(" has no
    // token to carry the break and is left alone. In the example each later "(" gets 8 spaces.
    for (int i = 1; i < FieldLists->Count(); ++i) {
        auto* row = dynamic_cast<TKxFieldList*>(FieldLists->GetItems(i));
        if (row == nullptr || row->OpenParen == nullptr) continue;
        row->OpenParen->setpp_linebreakbefore(1);
        row->OpenParen->setpp_spacebefore(column);
    }
}

WideString TKx_TableValueConstructor::GetAsText() {
    WideString out = tokenText(LeftParen, false) + tokenText(ValuesKeyword, false);
    for (int i = 0; i < FieldLists->Count(); ++i) {
        auto* row = dynamic_cast<TKx_Node*>(FieldLists->GetItems(i));
        if (i > 0) out += u",";
        // Parentheses are written as literals around each row's text, not taken from OpenParen and
        // CloseParen. Two rows with texts R1 and R2 give "(VALUES(R1),(R2))"; for DB2 none are
        // added here.
        if (DBVendor != DbVDB2) out += u"(";
        out += nodeText(row, false);
        if (DBVendor != DbVDB2) out += u")";
    }
    return out + tokenText(RightParen, false);
}

void TKx_TableValueConstructor::Iterate(TKxVisitorAbs* visitor) {
    // The visitor is tested here, ahead of the child visits, as this walk opens no VisitFrame and
    // calls neither PreExecute nor PostExecute for the constructor itself.
    if (visitor == nullptr) return;
    visit(LeftParen, visitor);
    visit(ValuesKeyword, visitor);
    for (int i = 0; i < FieldLists->Count(); ++i) {
        auto* row = dynamic_cast<TKx_Node*>(FieldLists->GetItems(i));
        if (row == nullptr) continue;
        if (i > 0) visit(row->SeparatorToken, visitor);
        visit(row, visitor);
    }
    visit(RightParen, visitor);
}

}  // namespace zant
