// The MySQL raw statement nodes and clause nodes; see mysqlnodes.h.
#include "dialects/mysql/mysqlnodes.h"

#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "dialects/mysql/mysqlstatements.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::tokenText;
using parsenodes::visit;

}  // namespace

// Tokens and child nodes recorded by the grammar are turned here into text, walked for visitors
// and laid out. Where raw and pretty text differ, both come from one buildText whose flag picks
// the token form. Walks run inside VisitFrame, between PreExecute and PostExecute, and visit the
// real tokens, whereas text may use literal punctuation. An ELSEIF branch depends on its IF
// statement having set Statements first; until then its walk covers just its own tokens and the
// condition.
_TMySQLCustomStmt::_TMySQLCustomStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MySQLCustomStmt;
}

// ---- ELSEIF branch --------------------------------------------------------------------------

void _TMySQLElseIf::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ElseIfToken, visitor);
        if (Condition != nullptr) Condition->Iterate(visitor);
        visit(ThenToken, visitor);
        // The bound Statements are walked, not the raw StmtNodes. IterateMySQLNested also visits
        // the terminator of a generic statement, which a plain Iterate call on the statement would
        // leave to the caller.
        if (Statements != nullptr)
            for (int i = 0; i < Statements->Count(); ++i)
                IterateMySQLNested(Statements->GetStatement(i), visitor);
        visitor->PostExecute(this);
    });
}

void _TMySQLElseIf::p3_subnode() {
    if (Condition != nullptr) Condition->ppv3(this, false, 0, 0, ElseIfToken, elUnknown);
    // Before the IF statement has bound the branch there is nothing to indent, so layout ends
    // after the condition.
    if (Statements == nullptr) return;
    for (int i = 0; i < Statements->Count(); ++i)
        if (TCustomSqlStatement* s = Statements->GetStatement(i))
            s->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---- Routine parameter -----------------------------------------------------------------------

WideString TKx_MySQLFuncParam::buildText(bool pretty) {
    WideString text;
    // The blank belongs to the mode, so a parameter without one starts directly with its name:
    // p_sku VARCHAR(20), but IN p_sku VARCHAR(20).
    if (ModeToken != nullptr) text = tokenText(ModeToken, pretty) + u' ';
    text += tokenText(ParamName, pretty);
    if (DataType != nullptr)
        text += u' ' + (pretty ? DataType->GetAsPrettyText() : DataType->GetAsText());
    return text;
}

WideString TKx_MySQLFuncParam::GetAsText() { return buildText(false); }

WideString TKx_MySQLFuncParam::GetAsPrettyText() { return buildText(true); }

void TKx_MySQLFuncParam::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ModeToken, visitor);
        visit(ParamName, visitor);
        if (DataType != nullptr) DataType->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// Stacked parameters line their types up:
//   IN p_sku    VARCHAR(20),
//   OUT p_count INT
void TKx_MySQLFuncParam::p3_collectaligntoken() {
    // Wrapped parameters share lines and have no common type column. Otherwise the first token of
    // the type goes into the parent's list, so the parent must be set before tokens are collected.
    if (gFmtOpt->Parameters_Style == asWrapped || !gFmtOpt->Parameters_align_datatype) return;
    if (p3_parent == nullptr || DataType == nullptr) return;
    if (TSourceToken* t = DataType->GetStartToken()) p3_parent->getp3_aligntokens()->Add(t);
}

// ---- CAST target type ------------------------------------------------------------------------

_TMySQLCastTypename::_TMySQLCastTypename(TKxComponent* AOwner) : _TMySQLElement(AOwner) {
    NodeTag = T_MySQLCastTypename;
}

WideString _TMySQLCastTypename::buildText(bool pretty) {
    WideString text = tokenText(SignToken, pretty);
    if (TypeToken != nullptr) {
        // The blank depends on a sign having been written: UNSIGNED INTEGER gets one, DECIMAL
        // alone does not.
        if (!text.empty()) text += u' ';
        text += tokenText(TypeToken, pretty);
    }
    if (LeftParenToken != nullptr) {
        text += u'(';
        text += tokenText(LengthToken, pretty);
        if (ScaleToken != nullptr) {
            // The literal comma stands in when no comma token was recorded; without it length 10
            // and scale 2 would read 102 instead of 10,2.
            text += CommaToken != nullptr ? tokenText(CommaToken, pretty) : WideString(u",");
            text += tokenText(ScaleToken, pretty);
        }
        text += u')';
    }
    if (CharsetToken != nullptr)
        text += u' ' + tokenText(CharsetToken, pretty) + u' ' + tokenText(CharsetNameToken, pretty);
    return text;
}

WideString _TMySQLCastTypename::GetAsText() { return buildText(false); }

WideString _TMySQLCastTypename::GetAsPrettyText() { return buildText(true); }

void _TMySQLCastTypename::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(SignToken, visitor);
        visit(TypeToken, visitor);
        if (LeftParenToken != nullptr) {
            visit(LeftParenToken, visitor);
            visit(LengthToken, visitor);
            // The comma is visited together with the scale, matching buildText, which writes
            // neither when the scale is absent.
            if (ScaleToken != nullptr) {
                visit(CommaToken, visitor);
                visit(ScaleToken, visitor);
            }
            visit(RightParenToken, visitor);
        }
        visit(CharsetToken, visitor);
        visit(CharsetNameToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- Select options --------------------------------------------------------------------------

_TMySQLSelectHints::_TMySQLSelectHints(TKxComponent* AOwner) : _TMySQLElement(AOwner) {
    NodeTag = T_MySQLSelectHints;
}

// This override must stay: GetAsPrettyText forwards to it, and the base GetAsText forwards to
// GetAsPrettyText, so without it the two would call one another endlessly.
WideString _TMySQLSelectHints::GetAsText() {
    WideString text;
    if (Hints == nullptr) return text;
    for (TKxVisitedAbs* item : Hints->Items) {
        auto* t = dynamic_cast<TSourceToken*>(item);
        // Items that are not tokens add no text, though Iterate below still visits them.
        if (t == nullptr) continue;
        if (!text.empty()) text += u' ';
        text += t->GetAsPrettyText();
    }
    return text;
}

void _TMySQLSelectHints::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (Hints != nullptr)
            for (TKxVisitedAbs* item : Hints->Items)
                if (item != nullptr) item->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// ---- Index hints -----------------------------------------------------------------------------

_TMySQLIndexHint::_TMySQLIndexHint(TKxComponent* AOwner) : _TMySQLElement(AOwner) {
    NodeTag = T_MySQLIndexHint;
}

WideString _TMySQLIndexHint::buildText(bool pretty) {
    WideString text = tokenText(HintToken, pretty) + u' ' + tokenText(IndexToken, pretty);
    if (ForClause != nullptr) {
        // FOR JOIN fills two slots and FOR ORDER BY three; empty slots are skipped. The
        // parenthesis follows without a blank, so USE INDEX FOR JOIN (ix_a) is written USE INDEX
        // FOR JOIN(ix_a).
        for (int i = 1; i <= 3; ++i)
            if (TSourceToken* t = ForClause->tokenAt(i)) text += u' ' + tokenText(t, pretty);
    }
    // Both parentheses are written even when the name list is null, which gives USE INDEX().
    text += u'(';
    if (IndexNames != nullptr)
        text += pretty ? ColumnlistAsPrettytext(IndexNames) : ColumnlistAsText(IndexNames);
    text += u')';
    return text;
}

WideString _TMySQLIndexHint::GetAsText() { return buildText(false); }

WideString _TMySQLIndexHint::GetAsPrettyText() { return buildText(true); }

void _TMySQLIndexHint::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(HintToken, visitor);
        visit(IndexToken, visitor);
        // The FOR words are visited between the index keyword and the parenthesis, the same place
        // buildText gives them.
        if (ForClause != nullptr)
            for (int i = 1; i <= 3; ++i) visit(ForClause->tokenAt(i), visitor);
        visit(LeftParenToken, visitor);
        if (IndexNames != nullptr) IterateQualifiedNamelist(IndexNames, visitor, true);
        visit(RightParenToken, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
