// Stand-alone PL/SQL procedures and functions (CREATE [OR REPLACE] PROCEDURE / FUNCTION as a
// script unit): the heading's binding, rebuilt text, walk and layout. The body after IS or AS
// is shared with the subprograms of declaration parts (plsqlstmtsubprograms.cpp).
//   CREATE OR REPLACE FUNCTION order_total(p_id    IN NUMBER,
//                                          p_rate  NUMBER := 1)
//   RETURN NUMBER DETERMINISTIC
//   AUTHID DEFINER
//   IS
#include <algorithm>

#include "core/kxfmtopt.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "platform/widecase.h"

namespace zant {

using namespace plsqlstmt;

namespace {

TKx_Node* paramAt(TKx_List* list, int i) {
    TKxVisitedAbs* item = list != nullptr ? list->GetItems(i) : nullptr;
    return item != nullptr ? item->AsKxNode() : nullptr;
}

int paramCount(TKx_List* list) { return list != nullptr ? list->Count() : 0; }

/// CREATE [OR REPLACE]; empty without the prefix.
WideString prefixText(TKx_Node* prefix) {
    auto* p = dynamic_cast<TKxCreateOrReplace*>(prefix);
    if (p == nullptr) return {};
    WideString text = textOf(p->CreateToken);
    if (p->OrToken != nullptr)
        text += DmChars + p->OrToken->AsText + DmChars + textOf(p->ReplaceToken);
    return text;
}

/// The function options' keywords: DETERMINISTIC, PARALLEL_ENABLE, PIPELINED, RESULT_CACHE and
/// its RELIES_ON (the names in its parentheses stay names).
void markOptionKeywords(TKx_List* options) {
    for (int i = 0; i < paramCount(options); ++i) {
        TKx_Node* option = paramAt(options, i);
        if (option == nullptr) continue;
        TSourceToken* first = option->GetStartToken();
        markKeyword(first);
        if (first == nullptr || first->Container == nullptr) continue;
        for (int k = first->PosInList + 1; k < first->Container->Count(); ++k) {
            TSourceToken* t = first->Container->GetItem(k);
            if (!t->IsSolidToken()) continue;
            if (WideSameText(t->AsText, u"RELIES_ON")) markKeyword(t);
            break;
        }
    }
}

}  // namespace

namespace plsqlstmt {

void markHeadingKeywords(TKx_List* params, TKx_List* options, TKx_DummyNode* authid,
                         std::initializer_list<TSourceToken*> words) {
    if (authid != nullptr) {
        markKeyword(authid->Token1);
        markKeyword(authid->Token2);
    }
    markOptionKeywords(options);
    for (TSourceToken* t : words) markKeyword(t);
    for (int i = 0; i < paramCount(params); ++i)
        if (auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(paramAt(params, i)))
            markKeyword(p->NocopyToken);
}

void layoutHeadingBreaks(TKx_Node* stmt, TKx_DummyNode* parens, TKx_List* params,
                         TSourceToken* returnToken, TKx_DummyNode* authid) {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (TSourceToken* open = rawAt(parens, 0)) {
        // The "(" hugs the name unless it is asked on a line of its own:
        //   PROCEDURE p(a NUMBER)        PROCEDURE p
        //                                (a NUMBER)
        if (opt.BEStyle_Function_leftBEOnNewline) {
            open->setpp_linebreakbefore(1);
            open->setpp_spacebefore(opt.BEStyle_Function_leftBEIndentSize);
        } else {
            open->Setpp_spacebefore_afterprevtoken(0);
        }
        open->setpp_spaceafter(opt.WSPadding_ParenthesesInFunction ? 1 : 0);
        for (int i = 0; i < paramCount(params); ++i) {
            TKx_Node* p = paramAt(params, i);
            if (p == nullptr || p->SeparatorToken == nullptr) continue;
            stmt->p3_formatlfcomma(p->SeparatorToken, opt.Parameters_Style,
                                   opt.Parameters_LinefeedsComma_option, 0, 0);
            // Kept on one line, the parameters stand one blank apart: (a NUMBER, b DATE)
            if (p->SeparatorToken->pp_linebreakafter() == 0 &&
                p->SeparatorToken->pp_linebreakbefore() == 0)
                p->SeparatorToken->setpp_spaceafter(1);
        }
        if (TSourceToken* close = rawAt(parens, 1)) {
            if (opt.BEStyle_Function_rightBEOnNewline) {
                close->setpp_linebreakbefore(1);
                close->setpp_spacebefore(opt.BEStyle_Function_rightBEIndentSize);
            } else {
                close->Setpp_spacebefore_afterprevtoken(opt.WSPadding_ParenthesesInFunction ? 1
                                                                                            : 0);
            }
        }
    }
    if (returnToken != nullptr) returnToken->setpp_linebreakbefore(1);
    if (authid != nullptr && authid->Token1 != nullptr) authid->Token1->setpp_linebreakbefore(1);
}

// The parameters stand under the first one, their modes (or, without a mode, their data types)
// in one column:
//   PROCEDURE p(p_id   IN NUMBER,
//               p_name OUT VARCHAR2,
//               p_day  DATE)
void layoutHeadingParams(TKx_Node* stmt, TKx_List* params) {
    const TKxFmtOpt& opt = *gFmtOpt;
    TKx_Node* first = nullptr;
    TKx_Node* last = nullptr;
    const int32_t commaShift =
        stmt->offsetduetolfcomma(opt.Parameters_Style, opt.Parameters_LinefeedsComma_option);
    for (int i = 0; i < paramCount(params); ++i) {
        auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(paramAt(params, i));
        if (p == nullptr || p->NameToken == nullptr) continue;
        p->ppv3(stmt, false, 0, 0, nullptr, elUnknown);
        if (first == nullptr) first = p;
        last = p;
    }
    if (first == nullptr) return;
    if (opt.BEStyle_Function_FirstParamInNewline)
        stmt->p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                               opt.IdentLen, opt.IdentLen, true);
    else
        // A leading comma stands that much left of the names, which line up:
        //   PROCEDURE p(a NUMBER
        //             , b DATE)
        stmt->p3_adjustOffsetWithStartEndToken(
            first->GetStartToken(), last->GetEndToken(), false, 0,
            std::max(0, stmt->p3_TokenOffset(first->GetStartToken(), true) - commaShift), true);
    // Parameters line up apart from the declarations, which align among themselves.
    if (opt.Parameters_Style == asWrapped || !opt.Parameters_align_datatype) return;
    for (int i = 0; i < paramCount(params); ++i) {
        auto* p = dynamic_cast<TKxPlsql_ParameterDecl*>(paramAt(params, i));
        if (p == nullptr || p->NameToken == nullptr) continue;
        TSourceToken* column = p->InToken != nullptr    ? p->InToken
                               : p->OutToken != nullptr ? p->OutToken
                               : p->DataType != nullptr ? p->DataType->GetStartToken()
                                                        : nullptr;
        if (column != nullptr) stmt->getp3_aligntokens()->Add(column);
    }
    stmt->p3_alignsubnode();
}

}  // namespace plsqlstmt

void TKxPlsql_SubProgram::BindUnitHeading() {
    if (auto* p = dynamic_cast<TKxCreateOrReplace*>(CreateOrReplace)) markKeyword(p->ReplaceToken);
    // The name is a database object of the script, a procedure's as well as a function's: its
    // last token is marked as a function's before it classifies itself.
    if (ProcedureName != nullptr) {
        if (TSourceToken* last = ProcedureName->getlasttoken()) last->DBObjType = ttObjFunction;
        ProcedureName->doParse(this, this, elplsqlsubprogram);
        // The name after END is the heading's: one name, one spelling.
        if (EndLabel != nullptr) EndLabel->DBObjType = ttObjFunction;
    }
}

// CREATE OR REPLACE FUNCTION f
//      (a NUMBER, b NUMBER)
// RETURN NUMBER DETERMINISTIC
// AUTHID DEFINER PIPELINED
// The parts stay in the order they were written in.
WideString TKxPlsql_SubProgram::GetUnitHeadingText() {
    WideString text = prefixText(CreateOrReplace);
    if (!text.empty()) text += DmChars;
    text += textOf(rawAt(this, 0)) + DmChars + textOf(ProcedureName);
    if (paramCount(ParameterList) > 0) {
        text = PPAddLinebreak(std::move(text)) + WideString(5, u' ') + textOf(rawAt(ParameterHolder, 0));
        WideString params;
        for (int i = 0; i < paramCount(ParameterList); ++i) {
            TKx_Node* p = paramAt(ParameterList, i);
            if (p == nullptr) continue;
            if (p->SeparatorToken != nullptr) params += p->SeparatorToken->AsText + DmChars;
            params += AdjustPos(p->GetAsText(), GetPPLength(params));
        }
        text += AdjustPos(params, 6) + textOf(rawAt(ParameterHolder, 1));
    }
    if (IsFunction) {
        text = PPAddLinebreak(std::move(text)) + textOf(ReturnToken) + DmChars + textOf(ReturnType);
        for (int i = 0; i < paramCount(FuncHints); ++i)
            text += DmChars + textOf(paramAt(FuncHints, i));
    }
    if (AuthidClause != nullptr)
        text = PPAddLinebreak(text) + textOf(AuthidClause->Token1) + DmChars +
               textOf(AuthidClause->Token2);
    for (TSourceToken* t : {PipelinedToken, AggregateToken})
        if (t != nullptr) text += DmChars + t->AsText;
    if (ImplementationType != nullptr)
        text += DmChars + textOf(UsingToken) + DmChars + textOf(ImplementationType);
    return text;
}

void TKxPlsql_SubProgram::IterateUnitHeading(TKxVisitorAbs* visitor) {
    visitCreate(CreateOrReplace, visitor);
    visit(rawAt(this, 0), visitor);
    visit(ProcedureName, visitor);
    if (ParameterList != nullptr) {
        visit(rawAt(ParameterHolder, 0), visitor);
        for (int i = 0; i < paramCount(ParameterList); ++i) {
            TKx_Node* p = paramAt(ParameterList, i);
            if (p == nullptr) continue;
            visit(p->SeparatorToken, visitor);
            visit(p, visitor);
        }
        visit(rawAt(ParameterHolder, 1), visitor);
    }
    visit(ReturnToken, visitor);
    visit(ReturnType, visitor);
    for (int i = 0; i < paramCount(FuncHints); ++i)
        visit(paramAt(FuncHints, i), visitor);
    if (AuthidClause != nullptr) {
        visit(AuthidClause->Token1, visitor);
        visit(AuthidClause->Token2, visitor);
    }
    visit(PipelinedToken, visitor);
    visit(AggregateToken, visitor);
    visit(UsingToken, visitor);
    visit(ImplementationType, visitor);
}

void TKxPlsql_SubProgram::p3_linebreakUnitHeading() {
    layoutHeadingBreaks(this, ParameterHolder, ParameterList, IsFunction ? ReturnToken : nullptr,
                        AuthidClause);
    if (ImplementationType == nullptr && IsAsToken != nullptr) IsAsToken->setpp_linebreakbefore(1);
}

void TKxPlsql_SubProgram::p3_subnodeUnitHeading() {
    layoutHeadingParams(this, ParameterList);
    if (IsFunction && ReturnType != nullptr)
        ReturnType->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
