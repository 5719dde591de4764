// PL/SQL declarations: variables, constants, subtypes, exceptions and EXCEPTION_INIT, their
// initial values, cursors with their parameters and REF CURSOR types, and the other pragmas:
// binding, clearing, rebuilt text, walks and layout. The data types of the plain variables of
// one declaration part stand in one column:
//   v_count  NUMBER := 0;
//   v_name   VARCHAR2(30);
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace plsqlstmt;

// ---- TKxPlsql_VarDeclStmt --------------------------------------------------------------------

bool TKxPlsql_VarDeclStmt::GetIsNotNull() {
    // Copies the parsed flag into IsNotNull on each call, so the field is up to date only after
    // this getter has run.
    IsNotNull = NotNullFlag;
    return IsNotNull;
}

TKx_TypeName* TKxPlsql_VarDeclStmt::GetVarDataType() {
    // DataType is taken over on the first call; a VarDataType that is already set is kept. DoClear
    // empties the field again.
    if (VarDataType == nullptr && DataType != nullptr) VarDataType = DataType;
    return VarDataType;
}

WideString TKxPlsql_VarDeclStmt::GetVarNameAsText() {
    // The first non-empty text is kept, so a later change to the token's text no longer shows
    // here. Without a name token the result stays empty.
    if (VarNameText.empty() && VarNameToken != nullptr) VarNameText = VarNameToken->AsText;
    return VarNameText;
}

WideString TKxPlsql_VarDeclStmt::GetVarNameAsPrettyText() {
    // Kept from the first call in the same way as the plain text. GetAsText uses this form for
    // kinds 3 and 6 and the plain form for the other kinds.
    if (VarNamePrettyText.empty() && VarNameToken != nullptr)
        VarNamePrettyText = VarNameToken->GetAsPrettyText();
    return VarNamePrettyText;
}

int TKxPlsql_VarDeclStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // A variable the script declares is one name where the grammar reads an element of it as
    // a call:  l_ids t_ids; … l_ids(i)
    if (VarNameToken != nullptr) VarNameToken->TokenFlags |= kRoutineNameFlag;
    // In kind 6 DefaultPart is the expression itself, the error number of EXCEPTION_INIT. In the
    // other kinds it is a wrapper holding the keyword and the value, and only the value inside is
    // bound. A declaration without an initial value fails the cast and binds nothing.
    if (DeclKind == 6)
        bindExpression(DefaultPart, this, elplsqlexpr);
    else if (auto* value = dynamic_cast<TKxPlsql_opt_declaration_expr*>(DefaultPart))
        bindExpression(value->Expression, this, elplsqlexpr);
    return result;
}

int TKxPlsql_VarDeclStmt::DoClear() {
    // Only the values that the getters derive are dropped here, so GetVarDataType reads DataType
    // afresh the next time; the rest is left to the base.
    IsNotNull = false;
    VarDataType = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// DeclKind decides which raw tokens exist and where they stand around the name: five around and
// between the arguments in kind 6, one on either side of the name in kind 3, one after it in kinds
// 2 and 5, and none that is written for the others. Iterate makes the same choices and has to
// follow any change made here.
WideString TKxPlsql_VarDeclStmt::GetAsText() {
    WideString text;
    if (DeclKind == 6) {
        // PRAGMA EXCEPTION_INIT(e_bad,-20001);
        text = textOf(rawAt(this, 0)) + DmChars + textOf(rawAt(this, 1)) + textOf(rawAt(this, 2)) +
               GetVarNameAsPrettyText() + textOf(rawAt(this, 3)) + textOf(DefaultPart) +
               textOf(rawAt(this, 4)) + textOf(SemicolonToken);
        return text;
    }
    if (DeclKind == 3) {
        // Kind 3 puts a keyword on both sides of the name, and the data type follows the second
        // one.
        text = textOf(rawAt(this, 0)) + DmChars + GetVarNameAsPrettyText() + DmChars +
               textOf(rawAt(this, 1));
    } else {
        // One blank is added after the name, and each part that follows brings its own, so two
        // blanks end up behind the name: "v_n" and NUMBER give "v_n  NUMBER". Parts after that are
        // one blank apart. The shared column of the types comes from the layout, not from this
        // text.
        text = GetVarNameAsText() + DmChars;
        if (DeclKind == 2 || DeclKind == 5) text += DmChars + textOf(rawAt(this, 0));
    }
    if (DataType != nullptr) text += DmChars + textOf(DataType);
    // NotNullFlag says whether the two words are there; they are the raw tokens of NotNullNode,
    // not of this statement.
    if (NotNullFlag)
        text += DmChars + textOf(rawAt(NotNullNode, 0)) + DmChars + textOf(rawAt(NotNullNode, 1));
    if (ConstraintNode != nullptr) {
        text += DmChars + textOf(ConstraintToken) + DmChars + textOf(ConstraintNode);
    }
    if (DefaultPart != nullptr) appendSpaced(text, DefaultPart);
    text += textOf(SemicolonToken);
    return text;
}

// Offers the tokens and parts in source order, following the same kinds as GetAsText.
void TKxPlsql_VarDeclStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (DeclKind == 6) {
            visit(rawAt(this, 0), visitor);
            visit(rawAt(this, 1), visitor);
            visit(rawAt(this, 2), visitor);
            visit(VarNameToken, visitor);
            visit(rawAt(this, 3), visitor);
            visit(DefaultPart, visitor);
            visit(rawAt(this, 4), visitor);
        } else if (DeclKind == 3) {
            visit(rawAt(this, 0), visitor);
            visit(VarNameToken, visitor);
            visit(rawAt(this, 1), visitor);
        } else {
            visit(VarNameToken, visitor);
            if (DeclKind == 2 || DeclKind == 5) visit(rawAt(this, 0), visitor);
        }
        visit(DataType, visitor);
        if (NotNullFlag) {
            visit(rawAt(NotNullNode, 0), visitor);
            visit(rawAt(NotNullNode, 1), visitor);
        }
        if (ConstraintNode != nullptr) {
            visit(ConstraintToken, visitor);
            visit(ConstraintNode, visitor);
        }
        // Kind 6 has already visited DefaultPart between its tokens 3 and 4; without this test it
        // would be visited twice.
        if (DeclKind != 6) visit(DefaultPart, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_VarDeclStmt::p3_subnode() {
    if (DefaultPart != nullptr) DefaultPart->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
}

// Only plain variables line their data types up; a constant or an exception keeps its own.
void TKxPlsql_VarDeclStmt::p3_collectaligntoken() {
    // Without a parent there is no list to collect into, and without a data type there is nothing
    // to line up.
    if (DeclKind != 1 || DataType == nullptr || p3_parent == nullptr) return;
    // The first token of the type goes into the parent's list, which is shared by the declarations
    // of one part, so that their types can be put in one column.
    if (TSourceToken* start = DataType->GetStartToken()) p3_parent->getp3_aligntokens()->Add(start);
}

// ---- TKxPlsql_opt_declaration_expr -----------------------------------------------------------

int TKxPlsql_opt_declaration_expr::DoParse(TCustomSqlStatement* statement) {
    // Binds the value for the statement passed in and returns 0 in all cases; the base's result is
    // not handed on.
    TKxPlsql_Node::DoParse(statement);
    bindExpression(Expression, statement, elplsqlexpr);
    return 0;
}

int TKxPlsql_opt_declaration_expr::DoClear() {
    Expression = nullptr;
    DefaultKind = 0;
    return TKxPlsql_Node::DoClear();
}

WideString TKxPlsql_opt_declaration_expr::GetAsText() {
    WideString text = textOf(rawAt(this, 0));
    if (Expression != nullptr) appendSpaced(text, Expression);
    return text;
}

void TKxPlsql_opt_declaration_expr::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(Expression, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_opt_declaration_expr::p3_space() {
    TSourceToken* keyword = rawAt(this, 0);
    if (keyword == nullptr) return;
    // The same number of blanks goes before and after the keyword. Kind 1 follows the operator
    // padding option: with it off, n is 0 and the keyword touches both neighbours; with it on, n
    // is 1. Other kinds get 1 whatever the option says, so a word does not run into the type or
    // the value.
    const int n = DefaultKind == 1 && !gFmtOpt->WSPadding_OperatorArithmetic ? 0 : 1;
    keyword->Setpp_spacebefore_afterprevtoken(n);
    keyword->setpp_spaceafter(n);
}

void TKxPlsql_opt_declaration_expr::p3_subnode() {
    if (Expression != nullptr) Expression->ppv3(this, false, 0, 0, rawAt(this, 0), elUnknown);
}

// ---- TKxPlsql_CursorDeclStmt -----------------------------------------------------------------

namespace {

// Node2 of the part holds the list. A missing part and a Node2 that is no list both give null,
// which the callers treat as a cursor without parameters.
TKx_List* parametersOf(TKx_DummyNode* part) {
    return part != nullptr ? dynamic_cast<TKx_List*>(part->Node2) : nullptr;
}

// The parameters joined by their commas as the parameter options say.
WideString joinParameters(TKx_List* list) {
    WideString text;
    bool first = true;
    for (TKxVisitedAbs* item : list->Items) {
        TKx_Node* p = item != nullptr ? item->AsKxNode() : nullptr;
        // Null entries are skipped before first is touched, so they do not cause a leading comma.
        if (p == nullptr) continue;
        if (!first) {
            // The comma is stored on the parameter that follows it, so it is written just before
            // that parameter and not for the first one. A parameter without a separator token gets
            // a plain comma.
            const WideString comma =
                p->SeparatorToken != nullptr ? p->SeparatorToken->AsText : WideString(u",");
            // Outside the stacked style the parameters stay on one line with no blank after the
            // comma, as in "a NUMBER,b DATE".
            if (gFmtOpt->Parameters_Style != asStacked) {
                text += comma;
            } else {
                // For the parameters a and b the options give "a," with b on the next line, a with
                // ",b" on the next line, or a with ", b" on the next line. Any other value keeps
                // both on one line.
                switch (gFmtOpt->Parameters_LinefeedsComma_option) {
                    case lfAfterComma:
                        text += comma + WideString(return_code);
                        break;
                    case lfBeforeComma:
                        text += WideString(return_code) + comma;
                        break;
                    case lfbeforeCommaWithSpace:
                        text += WideString(return_code) + comma + DmChars;
                        break;
                    default:
                        text += comma;
                        break;
                }
            }
        }
        first = false;
        // A parameter whose text spans lines continues under its own start: the width is measured
        // after the comma and any line break have been added.
        text += AdjustPos(textOf(p), GetPPLength(text));
    }
    return text;
}

}  // namespace

int TKxPlsql_CursorDeclStmt::DoParseStatement(TCustomSqlStatement* owner) {
    // Without a query, as for a REF CURSOR type, the base's code is returned; with one, the
    // query's code takes its place.
    int result = TKxPlsql_Stmt::DoParseStatement(owner);
    if (SelectStatement) {
        TCustomSqlStatement* query = SelectStatement.get();
        // The handlers are passed on before the query is parsed, so that it reports its tables,
        // fields and token errors to the same receivers as this statement. Set afterwards, they
        // would miss whatever the parse reports. The error handler comes from the ancestor
        // statement, the other two from this one.
        query->SetOnTableToken(OnTableToken());
        query->SetOnFieldToken(OnFieldToken());
        query->SetOnParserTokenError(GetAncestorStmt()->OnParserTokenError());
        // The query is parsed with this declaration as its parent. A code of 0 is accepted only if
        // the query is also marked as parsed; otherwise 1 is returned.
        result = query->ParseStatement(this, false);
        // A query that parses without a tree of its own cannot be laid out.
        if (result == 0 && !query->Parsed) result = 1;
    }
    return result;
}

int TKxPlsql_CursorDeclStmt::DoClear() {
    // This statement owns the query, so reset() destroys it; pointers to it or into its tree must
    // not be used afterwards. The other members are merely let go.
    SelectStatement.reset();
    CursorNameToken = nullptr;
    ParameterPart = nullptr;
    ReturnType = nullptr;
    TypeName = nullptr;
    IsRefCursor = false;
    return TKxPlsql_Stmt::DoClear();
}

WideString TKxPlsql_CursorDeclStmt::GetAsText() {
    WideString text = textOf(rawAt(this, 0));
    // Two forms share the class. A REF CURSOR type writes its name, IS REF CURSOR and an optional
    // RETURN type; a cursor writes its name, parameters, optional RETURN type and query. Iterate
    // splits in the same way.
    if (IsRefCursor) {
        text += DmChars + textOf(TypeName) + DmChars + textOf(IsAsToken) + DmChars +
                textOf(RefToken) + DmChars + textOf(CursorToken);
        if (ReturnType != nullptr)
            text += DmChars + textOf(ReturnToken) + DmChars + textOf(ReturnType);
    } else {
        text += DmChars + textOf(CursorNameToken);
        if (TKx_List* params = parametersOf(ParameterPart)) {
            text += textOf(rawAt(ParameterPart, 0));
            // The opening parenthesis is already in the text when the width is taken: "CURSOR c("
            // is 9 wide, so stacked parameters after the first start 9 columns in, under the first
            // one.
            text += AdjustPos(joinParameters(params), GetPPLength(text));
            text += textOf(rawAt(ParameterPart, 1));
        }
        if (ReturnType != nullptr)
            text += DmChars + textOf(ReturnToken) + DmChars + textOf(ReturnType);
        // IS is written only together with a query, so a cursor that is declared without one ends
        // after its parameters or its RETURN type. The query is indented by a fixed 2 here,
        // whereas p3_subnode uses IdentLen.
        if (SelectStatement) {
            // No blank is left at the end of the IS line.
            text += DmChars + textOf(IsAsToken) + WideString(return_code) + u"  " +
                    AdjustPos(textOf(SelectStatement.get()), 2);
        }
    }
    text += textOf(SemicolonToken);
    return text;
}

void TKxPlsql_CursorDeclStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        if (IsRefCursor) {
            visit(TypeName, visitor);
            visit(IsAsToken, visitor);
            visit(RefToken, visitor);
            visit(CursorToken, visitor);
            if (ReturnType != nullptr) {
                visit(ReturnToken, visitor);
                visit(ReturnType, visitor);
            }
        } else {
            visit(CursorNameToken, visitor);
            if (TKx_List* params = parametersOf(ParameterPart)) {
                visit(rawAt(ParameterPart, 0), visitor);
                for (TKxVisitedAbs* item : params->Items) {
                    if (TKx_Node* p = item != nullptr ? item->AsKxNode() : nullptr) {
                        // The separator is the comma in front of the parameter, so it is visited
                        // first to keep the source order.
                        visit(p->SeparatorToken, visitor);
                        p->Iterate(visitor);
                    }
                }
                visit(rawAt(ParameterPart, 1), visitor);
            }
            if (ReturnType != nullptr) {
                visit(ReturnToken, visitor);
                visit(ReturnType, visitor);
            }
            visit(IsAsToken, visitor);
            if (SelectStatement) SelectStatement->Iterate(visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CursorDeclStmt::p3_linebreak() {
    if (TKx_List* params = parametersOf(ParameterPart)) {
        int index = 0;
        for (TKxVisitedAbs* item : params->Items) {
            TKx_Node* p = item != nullptr ? item->AsKxNode() : nullptr;
            if (p == nullptr) continue;
            // The first parameter has no comma in front of it. index counts real parameters only,
            // so a null entry at the start does not shift this.
            if (index > 0)
                p3_formatlfcomma(p->SeparatorToken, RunFieldListStyle(),
                                 gFmtOpt->Createtable_Fieldlist_Comma_option, 0, 0);
            ++index;
        }
    }
    // RETURN starts a new line in both forms, since IsRefCursor is not tested here.
    if (ReturnType != nullptr && ReturnToken != nullptr) ReturnToken->setpp_linebreakbefore(1);
}

// CURSOR c (
//   p_dept IN NUMBER,
//   p_job     VARCHAR2) IS
//   SELECT ...
void TKxPlsql_CursorDeclStmt::p3_subnode() {
    // A REF CURSOR type has neither parameters nor a query to lay out.
    if (IsRefCursor) return;
    if (TKx_List* params = parametersOf(ParameterPart)) {
        TKx_Node* first = nullptr;
        TKx_Node* last = nullptr;
        for (TKxVisitedAbs* item : params->Items) {
            TKx_Node* p = item != nullptr ? item->AsKxNode() : nullptr;
            if (p == nullptr) continue;
            // Parameters are laid out without forced new lines; the breaks at the commas come from
            // p3_linebreak.
            p->ppv3(this, false, 0, 0, nullptr, elUnknown);
            if (first == nullptr) first = p;
            last = p;
        }
        // All parameters move right by IdentLen as one range, from the first token of the first to
        // the last token of the last, which keeps their positions relative to each other. An empty
        // list has no range and is skipped.
        if (first != nullptr)
            p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                             gFmtOpt->IdentLen, 0, true);
    }
    if (SelectStatement)
        SelectStatement->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---- TKxPlsql_CursorParamDecl ----------------------------------------------------------------

int TKxPlsql_CursorParamDecl::DoParse(TCustomSqlStatement* statement) {
    return TKxPlsql_Node::DoParse(statement);
}

int TKxPlsql_CursorParamDecl::DoClear() {
    ParameterName = nullptr;
    DataType = nullptr;
    DefaultValue = nullptr;
    InToken = nullptr;
    return TKxPlsql_Node::DoClear();
}

// Writes name, optional IN, type and default with single blanks; lining up with the other
// parameters is left to p3_collectaligntoken.
WideString TKxPlsql_CursorParamDecl::GetAsText() {
    WideString text = textOf(ParameterName);
    if (InToken != nullptr) text += DmChars + InToken->AsText;
    text += DmChars + textOf(DataType);
    if (DefaultValue != nullptr) appendSpaced(text, DefaultValue);
    return text;
}

void TKxPlsql_CursorParamDecl::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(ParameterName, visitor);
        visit(InToken, visitor);
        visit(DataType, visitor);
        visit(DefaultValue, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_CursorParamDecl::p3_subnode() {
    if (DataType != nullptr) DataType->ppv3(this, false, 0, 0, nullptr, elUnknown);
    // The default is placed at the offset that p3_TokenOffset gives for its own first token, not
    // at 0 as the type is.
    if (DefaultValue != nullptr)
        DefaultValue->ppv3(this, false, 0, p3_TokenOffset(DefaultValue->GetStartToken(), true),
                           nullptr, elUnknown);
}

void TKxPlsql_CursorParamDecl::p3_collectaligntoken() {
    if (p3_parent == nullptr) return;
    // Each parameter contributes at most one token to the parent's list: IN when it is written,
    // otherwise the first token of the type. With neither there is nothing to add.
    TSourceToken* token = InToken != nullptr    ? InToken
                          : DataType != nullptr ? DataType->GetStartToken()
                                                : nullptr;
    if (token != nullptr) p3_parent->getp3_aligntokens()->Add(token);
}

// ---- TKxPlsql_PragmaDeclStmt -----------------------------------------------------------------

int TKxPlsql_PragmaDeclStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // The pragma's own word: PRAGMA AUTONOMOUS_TRANSACTION, PRAGMA SERIALLY_REUSABLE
    markKeyword(rawAt(this, 1));
    PragmaExpr = PragmaNames != nullptr ? namelisttobinaryexpr(OwnerParser, PragmaNames) : nullptr;
    if (PragmaExpr != nullptr) bindExpression(PragmaExpr, this, elplsqlexpr);
    return result;
}

int TKxPlsql_PragmaDeclStmt::DoClear() {
    const int result = TKxPlsql_Stmt::DoClear();
    PragmaNames = nullptr;
    return result;
}

WideString TKxPlsql_PragmaDeclStmt::GetAsText() {
    WideString text = textOf(rawAt(this, 0)) + DmChars + textOf(rawAt(this, 1));
    const int n = rawCount(this);
    if (HasArgumentTokens) {
        text += textOf(rawAt(this, 2)) + textOf(rawAt(this, 3)) + textOf(rawAt(this, 4));
    } else if (n == 4) {
        text += textOf(rawAt(this, 2));
        // Names that run over several lines continue under the first one, just after the opening
        // token.
        text += AdjustPos(NamelistAsPrettyText(PragmaNames, false), GetPPLength(text));
        text += textOf(rawAt(this, 3));
    } else if (n == 6) {
        text += textOf(rawAt(this, 2)) + textOf(rawAt(this, 3)) + textOf(rawAt(this, 4));
        text += NamelistAsPrettyText(PragmaNames, false);
        text += textOf(rawAt(this, 5));
    }
    text += textOf(SemicolonToken);
    return text;
}

void TKxPlsql_PragmaDeclStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(rawAt(this, 1), visitor);
        const int n = rawCount(this);
        // These are the same three shapes as in GetAsText, tested in the same order; a new shape
        // has to be added in both places, or the walk and the text will differ.
        if (HasArgumentTokens) {
            for (int i = 2; i <= 4; ++i) visit(rawAt(this, i), visitor);
        } else if (n == 4) {
            visit(rawAt(this, 2), visitor);
            IterateNamelist(PragmaNames, visitor, true);
            visit(rawAt(this, 3), visitor);
        } else if (n == 6) {
            for (int i = 2; i <= 4; ++i) visit(rawAt(this, i), visitor);
            IterateNamelist(PragmaNames, visitor, true);
            visit(rawAt(this, 5), visitor);
        }
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
