// DECLARE with its variables, and the routines CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER
// with their parameter declarations: binding, text, walk and layout. A routine header's words
// that carry no layout of their own (WITH options, FOR REPLICATION, the trigger's event clauses)
// are walked and written as the tokens between the parts that have one, so none is lost.
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/createtablestatement.h"

namespace zant {

namespace {

using parsenodes::nodeAt;

using mssqlstmt::rawTokenOf;
using mssqlstmt::visitToken;
/// The solid tokens strictly between `from` and `to` of one token list; empty when either is
/// missing or they lie in different lists.
std::vector<TSourceToken*> tokensBetween(TSourceToken* from, TSourceToken* to) {
    // Positions are indexes into the shared Container list, and both ends are excluded: with
    // `from` at 4 and `to` at 9 the loop looks at 5 to 8. When `to` stands at or before `from` the
    // loop does not run and the result is empty. Callers rely on this to pass an optional end
    // token, such as a missing parenthesis or AS, without testing it first.
    std::vector<TSourceToken*> out;
    if (from == nullptr || to == nullptr || from->Container == nullptr ||
        to->Container != from->Container)
        return out;
    TSourceTokenList* list = from->Container;
    const int last = to->PosInList;
    // The second bound, list->Count(), keeps GetItem inside the list even if the stored position
    // of `to` were larger than the list is long.
    for (int i = from->PosInList + 1; i < last && i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // Tokens that are not solid are dropped, so text built from the result has to put its own
        // blanks between the words.
        if (t->IsSolidToken()) out.push_back(t);
    }
    return out;
}

/// The words joined by single blanks, each multi-line word re-indented where it starts.
WideString wordsText(const std::vector<TSourceToken*>& words) {
    WideString text;
    for (TSourceToken* t : words) {
        if (!text.empty()) text += DmChars;
        text += t->AsText;
    }
    return text;
}

/// Whether the solid token before `t` (comments counted as solid) is a comment.
bool commentBefore(TSourceToken* t) {
    // Walks backwards from the token and lets the first one that is neither white space nor a line
    // return decide. For a comment, a line return and then @a, the return is skipped and the
    // comment gives true. With nothing but blanks before `t`, or no list at all, the answer is
    // false.
    if (t == nullptr || t->Container == nullptr) return false;
    TSourceTokenList* list = t->Container;
    for (int i = t->PosInList - 1; i >= 0; --i) {
        TSourceToken* u = list->GetItem(i);
        if (u->TokenType == ttWhiteSpace || u->TokenType == ttReturn) continue;
        return u->IsComment();
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Parameter declarations

WideString _TMssql_opt_declaration_expr::GetAsText() {
    // Builds the part of a parameter that follows its type: prefix, default value, then mode. A
    // blank goes in front of the default and of the mode only when something has been written
    // already, because the caller adds the blank after the type. For "= 1000 OUTPUT" the text
    // grows from "=" to "= 1000" to "= 1000 OUTPUT".
    WideString text;
    if (PrefixToken != nullptr) text += PrefixToken->AsText;
    if (PrefixWords != nullptr)
        for (TSourceToken* t : {PrefixWords->Token1, PrefixWords->Token2, PrefixWords->Token3})
            if (t != nullptr) text += t->AsText;
    if (DefaultValue != nullptr) {
        if (!text.empty()) text += DmChars;
        if (EqualsToken != nullptr) text += EqualsToken->AsText;
        text += DmChars;
        // The width written so far is handed to AdjustPos as the column where the default value
        // starts, which matters when that value has more than one line. The other GetAsText and
        // BuildSql methods here nest multi-line parts in the same way.
        text += AdjustPos(DefaultValue->GetAsText(), GetPPLength(text));
    }
    if (ModeToken != nullptr) {
        if (!text.empty()) text += DmChars;
        text += ModeToken->AsText;
    }
    return text;
}

// Visits the parts in the order GetAsText writes them, inside one PreExecute and PostExecute pair.
// Optional tokens go to visitToken unchecked, while nodes are tested here because Iterate is
// called directly on them. A new part has to be added to both methods, or text and walk will
// disagree.
void _TMssql_opt_declaration_expr::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(PrefixToken, visitor);
        if (PrefixWords != nullptr) {
            visitToken(PrefixWords->Token1, visitor);
            visitToken(PrefixWords->Token2, visitor);
            visitToken(PrefixWords->Token3, visitor);
        }
        visitToken(EqualsToken, visitor);
        if (DefaultValue != nullptr) DefaultValue->Iterate(visitor);
        visitToken(ModeToken, visitor);
        visitor->PostExecute(this);
    });
}

// The name comes first, and each later part that is present brings its own leading blank, so a
// missing AS, type or default leaves no gap. "@a int = 1" is made of "@a", then " int", then " =
// 1".
WideString _TMssql_ParameterDecl::GetAsText() {
    WideString text = ParamName != nullptr ? ParamName->AsText : WideString();
    if (AsToken != nullptr) text += DmChars + AsToken->AsText;
    if (DataType != nullptr) text += DmChars + DataType->GetAsText();
    if (OptDecl != nullptr) {
        text += DmChars;
        text += AdjustPos(OptDecl->GetAsText(), GetPPLength(text));
    }
    return text;
}

// OptDecl runs its own visit frame, so a visitor sees the default value and mode nested inside the
// parameter, not as direct tokens of it.
void _TMssql_ParameterDecl::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(ParamName, visitor);
        visitToken(AsToken, visitor);
        if (DataType != nullptr) DataType->Iterate(visitor);
        if (OptDecl != nullptr) OptDecl->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// Stacked parameters line their types (or AS words) up in one column:
//   @before    date,
//   @batchSize int = 1000
void _TMssql_ParameterDecl::p3_collectaligntoken() {
    // A wrapped list has no common column to line up, so nothing is registered for it. In the
    // other styles the parameter only adds its token to the parent's list; the padding itself is
    // worked out later from that list, when the tokens of the sibling parameters are known.
    if (gFmtOpt->Parameters_Style == asWrapped || !gFmtOpt->Parameters_align_datatype) return;
    if (p3_parent == nullptr) return;
    // AS is preferred because it stands before the type: the column is then the first word after
    // the name, whether or not AS was written. A declaration with neither gives no token and takes
    // no part in the alignment.
    TSourceToken* t = AsToken != nullptr ? AsToken
                      : DataType != nullptr ? DataType->GetStartToken()
                                            : nullptr;
    if (t != nullptr) p3_parent->getp3_aligntokens()->Add(t);
}

// ---------------------------------------------------------------------------------------------
// DECLARE variables

int _TMssql_declare_var::DoParse(TKxComponent* statement) {
    // The keywords are marked before the statement is checked, so this happens even when
    // `statement` is not a TCustomSqlStatement. In that case the owner is set to null and nothing
    // is bound. The return value is 0 on every path.
    MarkMssqlKeywords({TableToken, AsToken});
    auto* s = dynamic_cast<TCustomSqlStatement*>(statement);
    SetOwnerStmt(s);
    if (s == nullptr) return 0;
    // A table variable is announced to the statement as a table declared here. Its object type and
    // location are set before DoOnTableTokenEvent runs, so that a handler already sees them on the
    // token, and the table is reported before its columns.
    if (VarKind == dvtTable && VarName != nullptr) {
        VarName->DBObjType = ttobjTableVar;
        VarName->Location = eldeclare;
        s->DoOnTableTokenEvent(VarName, VarName, false);
        reportTableColumns(s);
    }
    // The cast yields null both for a missing initial value and for a node that is not an
    // expression, so either case is skipped. The value is bound with the location
    // elmssqlDeclareVar, and the result of that binding does not change what DoParse returns.
    if (auto* e = dynamic_cast<TKxCustomExpression*>(InitValue))
        e->doParse(s, elmssqlDeclareVar, true, nullptr);
    return 0;
}

// Reports the column names of a table variable as fields that belong to VarName. For "Total AS Qty
// * Price" the event is raised for Total, then for Qty and Price. A name read twice in one
// expression is reported twice, since nothing filters repeats.
void _TMssql_declare_var::reportTableColumns(TCustomSqlStatement* s) {
    if (Elements == nullptr) return;
    auto report = [&](TSourceToken* column) {
        if (column == nullptr) return;
        // Type and location are written on the token before the event is raised, so handlers can
        // read them from the column token they receive.
        column->DBObjType = ttObjField;
        column->Location = eldeclare;
        s->DoOnFieldTokenEvent(this, column, VarName, true);
    };
    for (TKxVisitedAbs* entry : Elements->Items) {
        TKx_Node* item = asNode(entry);
        // The list may hold entries other than columns, such as table constraints; the node tag is
        // checked before the static_cast below, which has no check of its own.
        if (item == nullptr || item->NodeTag != T_ColumnDef) continue;
        auto* def = static_cast<TKxColumnDef*>(item);
        report(def->_stColumnName);
        // The names a computed column reads are columns of the same table.
        if (auto* e = dynamic_cast<TKxCustomExpression*>(def->ComputedExpression))
            e->PreOrderTraverse([&](TKx_Node* node, bool) {
                // Only operands of kind Expr_Attr carry a column name, in lexpr. The last token of
                // the name is the column itself, so a qualified name such as t.Price reports
                // Price. The lambda returns true in every case, so the traversal goes on past
                // operators and constants.
                auto* operand = dynamic_cast<TKxCustomExpression*>(node);
                if (operand != nullptr && operand->ExprType == Expr_Attr)
                    if (auto* name = dynamic_cast<TKx_Attr*>(operand->lexpr))
                        report(name->getlasttoken());
                return true;
            });
    }
}

WideString _TMssql_declare_var::GetAsText() {
    WideString text = VarName != nullptr ? VarName->AsText : WideString();
    text += DmChars;
    if (AsToken != nullptr) text += DmChars + AsToken->AsText + DmChars;
    // The two forms part here. A scalar variable ends with its type and optional initial value and
    // returns early; a table variable has no DataType to write and continues with TABLE and its
    // parenthesised definitions.
    if (VarKind != dvtTable) {
        if (DataType != nullptr) text += AdjustPos(DataType->GetAsText(), GetPPLength(text));
        if (InitValue != nullptr) {
            text += DmChars;
            if (EqualsToken != nullptr) text += EqualsToken->AsText;
            text += DmChars;
            text += AdjustPos(InitValue->GetAsText(), GetPPLength(text));
        }
        return text;
    }
    text += DmChars;
    if (TableToken != nullptr) text += TableToken->AsText;
    if (OpenParen != nullptr) text += OpenParen->AsText;
    // The width is taken after the opening parenthesis and before the line break, because it is
    // the column for the definitions on the next line. If the text so far is 10 characters long,
    // the next line starts with 10 blanks. Measuring after the break would lose that column.
    const int c = GetPPLength(text);
    text = PPAddLinebreak(std::move(text));
    text += WideString(static_cast<std::size_t>(c), DmChars);
    // The definitions are written from their tokens, not from the Elements nodes. If either
    // parenthesis is missing tokensBetween returns nothing, and only the surrounding text is
    // written.
    text += AdjustPos(wordsText(tokensBetween(OpenParen, CloseParen)), c);
    text = PPAddLinebreak(std::move(text));
    if (CloseParen != nullptr) text += CloseParen->AsText;
    return text;
}

// For a table variable the walk goes over the tokens between the parentheses and does not enter
// the Elements nodes. A visitor therefore sees the words of the column definitions but no column
// definition nodes. For a scalar the "=" is visited only together with an initial value.
void _TMssql_declare_var::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(VarName, visitor);
        visitToken(AsToken, visitor);
        if (VarKind != dvtTable) {
            if (DataType != nullptr) DataType->Iterate(visitor);
            if (InitValue != nullptr) {
                visitToken(EqualsToken, visitor);
                InitValue->Iterate(visitor);
            }
        } else {
            visitToken(TableToken, visitor);
            visitToken(OpenParen, visitor);
            for (TSourceToken* t : tokensBetween(OpenParen, CloseParen)) t->Iterate(visitor);
            visitToken(CloseParen, visitor);
        }
        visitor->PostExecute(this);
    });
}

void _TMssql_declare_var::p3_linebreak() {
    if (VarKind != dvtTable) return;
    // DECLARE @ids TABLE (
    //   OrderId int PRIMARY KEY,
    //   Qty     int
    // )
    if (OpenParen != nullptr && gFmtOpt->BEStyle_createtable_leftBEOnNewline) {
        OpenParen->setpp_linebreakbefore(1);
        OpenParen->setpp_spacebefore(gFmtOpt->BEStyle_createtable_leftBEIndentSize);
    }
    if (CloseParen != nullptr) {
        if (gFmtOpt->BEStyle_createtable_rightBEOnNewline) {
            CloseParen->setpp_linebreakbefore(1);
            CloseParen->setpp_spacebefore(gFmtOpt->BEStyle_createtable_rightBEIndentSize);
        } else {
            // Without its own line the closing parenthesis sits directly behind the last
            // definition, with no blank between them.
            CloseParen->Setpp_spacebefore_afterprevtoken(0);
        }
    }
}

void _TMssql_declare_var::p3_subnode() {
    if (VarKind != dvtTable) {
        // A scalar needs layout only for its initial value. The "=" is handed over with it as the
        // token that comes before the value.
        if (InitValue != nullptr) InitValue->ppv3(this, false, 0, 0, EqualsToken, elUnknown);
        return;
    }
    // The definitions between the parentheses are not bound yet: each starts a line of its
    // own under the parenthesis, the words within one keep single blanks.
    const std::vector<TSourceToken*> words = tokensBetween(OpenParen, CloseParen);
    if (words.empty()) return;
    // The column of the opening parenthesis is the base for the indentation below, so it has to be
    // read before any of the words are placed.
    const int32_t c = p3_TokenOffset(OpenParen, true);
    const bool newLineItems = gFmtOpt->Createtable_ListitemInNewLine;
    // With the parenthesis at column 15 and IdentLen 2, the definitions start at 16 when the first
    // one stays beside the parenthesis, at 17 when the parenthesis has its own line, and at 2 when
    // the parenthesis ends the DECLARE line.
    const int32_t indent = !newLineItems                                  ? c + 1
                           : gFmtOpt->BEStyle_createtable_leftBEOnNewline ? c + gFmtOpt->IdentLen
                                                                          : gFmtOpt->IdentLen;
    // The outer parentheses are not among the words, so depth starts at 0 and a comma at depth 0
    // separates two definitions. In "Price decimal(10, 2), Qty int" the comma inside the type is
    // met at depth 1 and is left alone, while the one after it opens a new item at Qty.
    int depth = 0;
    bool opensItem = true;
    for (TSourceToken* t : words) {
        // The first definition gets a break only when list items start on new lines. Later ones
        // are broken in both styles, which gives one definition per line.
        if (opensItem && (newLineItems || t != words.front())) {
            t->setpp_linebreakbefore(1);
            t->setpp_spacebefore(indent);
        }
        opensItem = false;
        if (t->TokenCode == '(') ++depth;
        if (t->TokenCode == ')') --depth;
        // The separating comma is pulled against the word before it, and the flag makes the next
        // word, not the comma, start the new line. Definitions in this list therefore always have
        // trailing commas, whatever comma option the DECLARE uses.
        if (t->TokenCode == ',' && depth == 0) {
            t->Setpp_spacebefore_afterprevtoken(0);
            opensItem = true;
        }
    }
}

void _TMssql_declare_var::p3_collectaligntoken() {
    // Unlike routine parameters, which are skipped only when wrapped, declared variables are
    // aligned only in the stacked style.
    if (gFmtOpt->declare_list_style != asStacked || !gFmtOpt->Parameters_align_datatype) return;
    if (p3_parent == nullptr) return;
    // A table variable takes part only if it is written with AS, since it has no type node to line
    // up. TMssqlDeclare::p3_alignsubnode picks its token by the same rule, so both must change
    // together.
    TSourceToken* t = AsToken;
    if (t == nullptr && VarKind != dvtTable && DataType != nullptr) t = DataType->GetStartToken();
    if (t != nullptr) p3_parent->getp3_aligntokens()->Add(t);
}

// ---------------------------------------------------------------------------------------------
// DECLARE

// The cursor's query is made when a cursor is bound: most DECLAREs declare variables.
TMssqlDeclare::TMssqlDeclare(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlDeclare;
}

// The cursor query is created here and owned by the statement. It stays null for a DECLARE of
// variables, and deleting null has no effect.
TMssqlDeclare::~TMssqlDeclare() { delete CursorSelect; }

int TMssqlDeclare::Bind() {
    // Root is cast without a check, so Bind must be called only after Root has been set to a
    // _TMssqlDeclare.
    auto* raw = static_cast<_TMssqlDeclare*>(Root);
    DeclareKind = raw->DeclareKind;
    CursorWords = raw->CursorWords;
    CursorOptions = raw->CursorOptions;
    // The option holder has numbered slots from 1 to 8, some of which may be empty; the loop
    // passes an empty slot on as null.
    if (CursorOptions != nullptr)
        for (int n = 1; n <= 8; ++n) MarkMssqlKeywords({CursorOptions->tokenAt(n)});
    if (CursorWords != nullptr)
        for (TKxVisitedAbs* item : CursorWords->Items)
            MarkMssqlKeywords({dynamic_cast<TSourceToken*>(item)});
    // Kind 1 declares variables and kind 2 a cursor. Each variable binds itself against this
    // statement, and items that are not _TMssqlElement are passed over. With another kind neither
    // branch runs, and BuildSql then writes only the DECLARE word unless Variables was set before.
    if (DeclareKind == 1) {
        if (raw->Variables != nullptr)
            for (TKxVisitedAbs* item : raw->Variables->Items)
                if (auto* v = dynamic_cast<_TMssqlElement*>(item)) v->DoParse(this);
        Variables = raw->Variables;
    } else if (DeclareKind == 2) {
        CursorName = raw->CursorName;
        // The query object is kept when the statement is bound a second time and only gets a new
        // Root, so there is one object to delete. BuildSql, Iterate and p3_subnode use
        // CursorSelect without a null test for kind 2 and depend on this line having run.
        if (CursorSelect == nullptr) CursorSelect = new TSelectSqlStatement(DBVendor);
        CursorSelect->Root = raw->CursorQuery;
        // The table and field handlers have to be passed on before DoParseStatement, because the
        // names in the query are reported while it is being bound.
        CursorSelect->SetOnTableToken(OnTableToken());
        CursorSelect->SetOnFieldToken(OnFieldToken());
        // A failed query shows only in its Parsed flag, which is then not set here; Bind of the
        // DECLARE still returns 0.
        if (CursorSelect->DoParseStatement(this) == 0) CursorSelect->Parsed = true;
    }
    return 0;
}

namespace {

/// The cursor's words between the name and FOR, in source order.
std::vector<TSourceToken*> cursorHeadWords(TMssqlDeclare* d) {
    // Options come before the word CURSOR, the other words between it and FOR. Raw token 0 of the
    // node is DECLARE, 1 is CURSOR and 2 is FOR. "DECLARE c SCROLL CURSOR STATIC FOR" yields
    // SCROLL, CURSOR, STATIC, FOR. BuildSql and Iterate share this list, which keeps the written
    // and the walked order the same.
    std::vector<TSourceToken*> words;
    if (d->CursorOptions != nullptr) {
        for (int n = 1; n <= 8; ++n)
            if (TSourceToken* t = d->CursorOptions->tokenAt(n)) words.push_back(t);
    }
    if (TSourceToken* cursor = rawTokenOf(d->GetRoot(), 1)) words.push_back(cursor);
    if (d->CursorWords != nullptr)
        for (TKxVisitedAbs* item : d->CursorWords->Items)
            if (auto* t = dynamic_cast<TSourceToken*>(item)) words.push_back(t);
    if (TSourceToken* forToken = rawTokenOf(d->GetRoot(), 2)) words.push_back(forToken);
    return words;
}

}  // namespace

void TMssqlDeclare::BuildSql() {
    WideString text;
    if (TSourceToken* declare = rawTokenOf(Root, 0)) text += declare->AsText;
    if (DeclareKind == 2) {
        if (CursorName != nullptr) text += DmChars + CursorName->AsText;
        text += DmChars + wordsText(cursorHeadWords(this));
        // The query starts on a line of its own after FOR and is written at the left margin.
        text += return_code;
        text += CursorSelect->GetAsText();
    } else if (Variables != nullptr) {
        WideString v;
        for (int i = 0; i < Variables->Count(); ++i) {
            TKx_Node* var = nodeAt(Variables, i);
            if (var == nullptr) continue;
            v += AdjustPos(var->GetAsText(), GetPPLength(v));
            // A separator is stored on the item that follows it, so the comma after variable i is
            // read from variable i + 1. In "@a int, @b int" the comma belongs to @b and is written
            // behind @a; the last variable finds no next node and gets none.
            if (TKx_Node* next = nodeAt(Variables, i + 1); next && next->SeparatorToken)
                v += next->SeparatorToken->AsText;
        }
        text = PPAddLinebreak(std::move(text));
        // The two blanks written here and the 2 given to AdjustPos belong together: the first
        // indents the opening line of the list, the second the lines that follow.
        text += u"  ";
        text += AdjustPos(v, 2);
    }
    SqlText = text;
}

void TMssqlDeclare::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(rawTokenOf(Root, 0), visitor);
        if (DeclareKind == 2) {
            visitToken(CursorName, visitor);
            for (TSourceToken* t : cursorHeadWords(this)) t->Iterate(visitor);
            // A cursor whose query node is missing has no root to walk, so only its head words are
            // visited.
            if (CursorSelect->GetRoot() != nullptr) CursorSelect->Iterate(visitor);
        } else if (Variables != nullptr) {
            for (int i = 0; i < Variables->Count(); ++i) {
                TKx_Node* var = nodeAt(Variables, i);
                if (var == nullptr) continue;
                // The comma held by a variable stands before it in the source, so it is visited
                // first. The first variable has no comma of this list in front of it.
                if (i > 0) visitToken(var->SeparatorToken, visitor);
                var->Iterate(visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

void TMssqlDeclare::p3_linebreak() {
    // Only the variable list is broken here; a cursor gets its layout in p3_subnode. The loop
    // starts at 1 because the comma that may carry a break is stored on the second and later
    // variables.
    if (DeclareKind != 1 || Variables == nullptr) return;
    for (int i = 1; i < Variables->Count(); ++i)
        if (TKx_Node* var = nodeAt(Variables, i))
            p3_formatlfcomma(var->SeparatorToken, gFmtOpt->declare_list_style,
                             gFmtOpt->declare_comma_option, 0, 0);
}

void TMssqlDeclare::p3_subnode() {
    if (DeclareKind == 2) {
        // The ";" after the query ends the DECLARE: the query is laid out as a part of the raw
        // node, not as a statement standing alone that would want a ";" of its own.
        if (CursorSelect->GetRoot() != nullptr)
            CursorSelect->ppv3(Root, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
        return;
    }
    if (Variables == nullptr || Variables->Count() == 0) return;
    for (TKxVisitedAbs* item : Variables->Items)
        if (auto* var = dynamic_cast<TKx_Node*>(item))
            var->ppv3(this, false, 0, 0, nullptr, elUnknown);
    // A single variable stays beside DECLARE; the shift of the whole list below is only for two or
    // more.
    if (Variables->Count() < 2) return;
    // DECLARE @n   int = 0,
    //         @msg nvarchar(200);
    TSourceToken* first = nodeAt(Variables, 0)->GetStartToken();
    // The list is moved as one block, from the first token of the first variable to the last token
    // of the last one. This comes after ppv3 has laid out the single variables, so their inner
    // layout moves along with them. The ends are read without a null test and need real nodes at
    // both ends of the list.
    TSourceToken* last = nodeAt(Variables, Variables->Count() - 1)->GetEndToken();
    p3_adjustOffsetWithStartEndToken(first, last, gFmtOpt->LinebreakAfterDeclare,
                                     gFmtOpt->IdentLen, p3_TokenOffset(first, true), true);
}

void TMssqlDeclare::p3_alignsubnode() {
    // The inherited step has to run first: it pads the types into one column, and the code below
    // takes that padding and moves it to the other side of the names.
    TMssqlStatement::p3_alignsubnode();
    if (gFmtOpt->declare_list_style != asStacked ||
        gFmtOpt->Createtable_Fieldlist_Style_option != aloRight || DeclareKind != 1 ||
        Variables == nullptr)
        return;
    // Names end in one column, each type one blank after its name.
    for (TKxVisitedAbs* item : Variables->Items) {
        auto* var = dynamic_cast<_TMssql_declare_var*>(item);
        if (var == nullptr || var->VarName == nullptr) continue;
        TSourceToken* target = var->AsToken;
        if (target == nullptr && var->VarKind != dvtTable && var->DataType != nullptr)
            target = var->DataType->GetStartToken();
        if (target == nullptr) continue;
        // `w` is the whole gap between name and type. One blank of it stays before the type and w
        // - 1 go in front of the name, so the type keeps its column. If @n has 3 blanks before int
        // to match the longer @msg, it gets 2 more in front and 1 behind; @msg has a gap of 1 and
        // does not move.
        const int32_t w = var->VarName->pp_spaceafter() + target->pp_spacebefore();
        target->setpp_spacebefore(1);
        var->VarName->setpp_spaceafter(0);
        var->VarName->setpp_spacebefore(var->VarName->pp_spacebefore() + (w - 1));
    }
}

// ---------------------------------------------------------------------------------------------
// Routines: the parameter list

WideString TMssqlRoutine::parametersText(TKx_List* parameters) {
    // Returns the parameters without parentheses or indentation, which the callers add. A null or
    // empty list gives an empty text, and callers test for that to choose the layout. The comma
    // behind a parameter is read from the next one, where separators are stored.
    WideString p;
    if (parameters == nullptr) return p;
    for (int i = 0; i < parameters->Count(); ++i) {
        TKx_Node* param = nodeAt(parameters, i);
        if (param == nullptr) continue;
        p += AdjustPos(param->GetAsText(), GetPPLength(p));
        if (TKx_Node* next = nodeAt(parameters, i + 1); next && next->SeparatorToken)
            p += next->SeparatorToken->AsText;
    }
    return p;
}

/// The words of the parameter declarations: AS, VARYING, OUTPUT, READONLY ...
static void markParameterKeywords(TKx_List* parameters) {
    if (parameters == nullptr) return;
    for (TKxVisitedAbs* item : parameters->Items) {
        auto* p = dynamic_cast<_TMssql_ParameterDecl*>(item);
        if (p == nullptr) continue;
        // AsToken may be null for a parameter written without AS, and so may the prefix and mode
        // tokens; they are handed over unchecked. Without this marking the words would keep
        // whatever kind they had before binding.
        MarkMssqlKeywords({p->AsToken});
        if (auto* o = dynamic_cast<_TMssql_opt_declaration_expr*>(p->OptDecl))
            MarkMssqlKeywords({o->PrefixToken, o->ModeToken});
    }
}

/// From WITH to AS the header holds option words only: WITH SCHEMABINDING, EXECUTE AS OWNER.
static void markOptionKeywords(const std::vector<TSourceToken*>& words, TSourceToken* as) {
    bool inOptions = false;
    for (TSourceToken* t : words) {
        // The end is found by comparing tokens, not text. In "WITH EXECUTE AS OWNER" followed by
        // the routine's AS, the first AS is an option word and must not stop the loop.
        if (t == as) break;
        // The flag is set before it is tested, so WITH itself is marked too. Words ahead of WITH
        // are left alone, apart from FOR and REPLICATION, which can stand in a procedure header
        // without any WITH.
        if (kxWideLowerCase(t->AsText) == u"with") inOptions = true;
        if (inOptions || kxWideLowerCase(t->AsText) == u"for" ||
            kxWideLowerCase(t->AsText) == u"replication")
            MarkMssqlKeywords({t});
    }
}

void TMssqlRoutine::iterateParameters(TKx_List* parameters, TKxVisitorAbs* visitor) {
    // An empty list is left before PreExecute, so a visitor gets no event for it at all. Otherwise
    // the list counts as a node of its own, with the parameters and their commas between its two
    // calls.
    if (parameters == nullptr || parameters->Count() == 0) return;
    visitor->PreExecute(parameters);
    for (int i = 0; i < parameters->Count(); ++i) {
        TKx_Node* param = nodeAt(parameters, i);
        if (param == nullptr) continue;
        if (i > 0) visitToken(param->SeparatorToken, visitor);
        param->Iterate(visitor);
    }
    visitor->PostExecute(parameters);
}

void TMssqlRoutine::parametersLineBreaks(TKx_List* parameters, TSourceToken* openParen,
                                         TSourceToken* closeParen) {
    // Both parentheses are optional, since a procedure can list its parameters bare. Commas are
    // still handled in that case, because their style does not depend on the parentheses.
    if (openParen != nullptr) {
        if (gFmtOpt->BEStyle_Function_leftBEOnNewline) {
            openParen->setpp_linebreakbefore(1);
            openParen->setpp_spacebefore(gFmtOpt->BEStyle_Function_leftBEIndentSize);
        }
        openParen->setpp_spaceafter(gFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
    }
    if (parameters != nullptr)
        for (int i = 1; i < parameters->Count(); ++i)
            if (TKx_Node* param = nodeAt(parameters, i))
                p3_formatlfcomma(param->SeparatorToken, gFmtOpt->Parameters_Style,
                                 gFmtOpt->Parameters_LinefeedsComma_option, 0, 0);
    if (closeParen != nullptr) {
        if (gFmtOpt->BEStyle_Function_rightBEOnNewline) {
            closeParen->setpp_linebreakbefore(1);
            closeParen->setpp_spacebefore(gFmtOpt->BEStyle_Function_rightBEIndentSize);
        } else {
            // The closing parenthesis stays on the line of the last parameter and gets the same
            // padding as the inside of the opening one: one blank or none.
            closeParen->Setpp_spacebefore_afterprevtoken(
                gFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
        }
    }
}

// This override does nothing. The parameter columns are handled from layoutParameters, which calls
// p3_alignsubnode once the parameters have been placed.
void TMssqlRoutine::p3_align() {}

/// Leading commas move left into the indentation, so the parameters keep one column:
///   @a int
/// , @b int
void TMssqlRoutine::pullLeadingCommas(TKx_List* parameters) {
    // With commaInsideList the commas stay in the parameter column. The shift also makes sense
    // only for the two styles that break before the comma; in the others no comma starts a line.
    if (gFmtOpt->commaInsideList || parameters == nullptr) return;
    const TLinefeedsCommaOption option = gFmtOpt->Parameters_LinefeedsComma_option;
    if (option != lfBeforeComma && option != lfbeforeCommaWithSpace) return;
    for (int i = 1; i < parameters->Count(); ++i) {
        TKx_Node* param = nodeAt(parameters, i);
        TSourceToken* comma = param != nullptr ? param->SeparatorToken : nullptr;
        // A comma that does not begin a line has no indentation to give up, so it is skipped.
        if (comma == nullptr || comma->pp_linebreakbefore() == 0) continue;
        // The shift equals what the comma puts before the name: 1 for itself, 2 when a blank
        // follows. A comma at column 4 with one blank puts its parameter at 6; moved to column 2
        // it puts the parameter at 4, level with the first. The result is held at 0 when the
        // indentation is smaller than the shift.
        int32_t by = 1;
        if (comma->pp_spaceafter() == 1) ++by;
        comma->setpp_spacebefore(std::max(0, comma->pp_spacebefore() - by));
    }
}

void TMssqlRoutine::layoutParameters(TKx_List* parameters, bool commentOpensLine) {
    if (parameters == nullptr || parameters->Count() == 0) return;
    // The offset that the comma style causes is worked out once and given to every parameter, so
    // their own continuation lines allow for a leading comma.
    const int32_t offset =
        offsetduetolfcomma(gFmtOpt->Parameters_Style, gFmtOpt->Parameters_LinefeedsComma_option);
    for (int i = 0; i < parameters->Count(); ++i) {
        TKx_Node* param = nodeAt(parameters, i);
        if (param == nullptr) continue;
        param->ppv3(this, false, 0, offset, nullptr, elUnknown);
        // The first parameter is left out because a comment before it is dealt with through
        // `newLine` below.
        if (i == 0 || !commentOpensLine) continue;
        // A comment before a later parameter stands apart, after an empty line.
        TSourceToken* start = param->GetStartToken();
        if (start == nullptr || start->Container == nullptr) continue;
        // The list returns the index of a comment belonging to the parameter, and a negative
        // number means there is none. The token at that index is tested again before its breaks
        // are changed; 2 breaks leave one empty line above the comment.
        const int at = start->Container->AcceptableCommentBeforeThisToken(start);
        if (at >= 0)
            if (TSourceToken* comment = start->Container->GetItem(at); comment->IsComment())
                comment->setpp_linebreakbefore(2);
    }
    TSourceToken* first = nodeAt(parameters, 0)->GetStartToken();
    TSourceToken* last = nodeAt(parameters, parameters->Count() - 1)->GetEndToken();
    // A comment ahead of the first parameter forces a new line even when the option does not ask
    // for one, but only if the caller passes commentOpensLine. Procedures do so, functions do not.
    const bool newLine = gFmtOpt->BEStyle_Function_FirstParamInNewline ||
                         (commentOpensLine && commentBefore(first));
    p3_adjustOffsetWithStartEndToken(first, last, newLine, gFmtOpt->IdentLen,
                                     p3_TokenOffset(first, true), true);
    // The order matters: pullLeadingCommas subtracts from the indentation that the offset step has
    // just set, and the alignment comes after both so that it works on the placed tokens.
    pullLeadingCommas(parameters);
    p3_alignsubnode();
}

// ---------------------------------------------------------------------------------------------
// CREATE PROCEDURE

static TSourceToken* procedureHeadEnd(TMssqlCreateProcedure* p, TSourceToken* closeParen);

TMssqlCreateProcedure::TMssqlCreateProcedure(TDbVendor vendor) : TMssqlRoutine(vendor) {
    SqlStatementType = sstMssqlCreateProcedure;
}

// The cast gives null when Root is missing or of another type. BuildSql and Iterate leave early
// then, while Bind uses the result directly and needs the right node in place.
_TMssqlCreateProcedure* TMssqlCreateProcedure::raw() const {
    return dynamic_cast<_TMssqlCreateProcedure*>(Root);
}

TSourceToken* TMssqlCreateProcedure::rawToken(int i) const { return rawTokenOf(Root, i); }

TSourceToken* TMssqlCreateProcedure::openParen() const {
    // The raw tokens start with the ";" of a numbered procedure, if there is one, so the
    // parentheses move up by one place. For "p;2 (@a int)" they are tokens 1 and 2, for "p (@a
    // int)" tokens 0 and 1. This depends on HasParens and NumberToken, so it works only after Bind
    // has copied both.
    return HasParens ? rawToken(NumberToken != nullptr ? 1 : 0) : nullptr;
}

TSourceToken* TMssqlCreateProcedure::closeParen() const {
    return HasParens ? rawToken(NumberToken != nullptr ? 2 : 1) : nullptr;
}

TSourceToken* TMssqlCreateProcedure::asToken() const {
    // AS is the last raw token whatever comes before it, so it is found from the end and needs no
    // count of the optional ones. An empty or missing raw list gives null.
    return Root != nullptr && Root->RawTokens && Root->RawTokens->Count() > 0
               ? Root->RawTokens->GetItem(Root->RawTokens->Count() - 1)
               : nullptr;
}

WideString TMssqlCreateProcedure::GetName() const {
    return ProcName != nullptr ? ProcName->GetAsText() : WideString();
}

void TMssqlCreateProcedure::clear() {
    // The pointers are only dropped here, not deleted. HasParens and NumberToken have to go back
    // together with the rest, since they decide how openParen and closeParen read the raw tokens.
    TMssqlRoutine::clear();
    ProcName = nullptr;
    ForReplication = 0;
    NumberToken = nullptr;
    Parameters = nullptr;
    RoutineParameters = nullptr;
    Statements.clear();
    HasParens = false;
}

int TMssqlCreateProcedure::Bind() {
    _TMssqlCreateProcedure* r = raw();
    CreateToken = r->CreateToken;
    ProcToken = r->ProcToken;
    MarkMssqlKeywords({CreateToken, ProcToken, r->ExternalToken, r->NameToken});
    markParameterKeywords(r->Parameters);
    ProcName = dynamic_cast<TKx_Attr*>(r->ProcName);
    if (ProcName != nullptr) {
        // The last part of the name is the procedure itself; in dbo.p that is p. Its object type
        // is set before doParse binds the name.
        if (TSourceToken* last = ProcName->getlasttoken()) last->DBObjType = ttObjFunction;
        ProcName->doParse(this, ProcName, elCreateProcedure);
    }
    ForReplication = r->ForReplication;
    NumberToken = r->NumberToken;
    HasParens = r->HasParens;
    // Parameters and RoutineParameters point to the same list, so a change to the list shows
    // through both.
    Parameters = RoutineParameters = r->Parameters;
    // This has to follow the assignments above: procedureHeadEnd reads Parameters, NumberToken and
    // ProcName from this object, and closeParen reads HasParens. Run earlier, it would measure the
    // header with stale values.
    markOptionKeywords(tokensBetween(procedureHeadEnd(this, closeParen()), asToken()), asToken());
    bindBody(r->BodyItems, Statements, false);
    TerminatorToken = Root->SemicolonToken;
    return 0;
}


static TSourceToken* procedureHeadEnd(TMssqlCreateProcedure* p, TSourceToken* closeParen) {
    // Finds the last token of the header before its options, trying the latest possible part
    // first: closing parenthesis, last parameter, number, name. In "CREATE PROC p @a int WITH
    // RECOMPILE AS" it is "int", so the words up to AS are WITH RECOMPILE. Without any of these
    // the result is null, and tokensBetween then gives an empty tail.
    if (closeParen != nullptr) return closeParen;
    if (p->Parameters != nullptr && p->Parameters->Count() > 0)
        return nodeAt(p->Parameters, p->Parameters->Count() - 1)->GetEndToken();
    if (p->NumberToken != nullptr) return p->NumberToken;
    return p->ProcName != nullptr ? p->ProcName->GetEndToken() : nullptr;
}

void TMssqlCreateProcedure::BuildSql() {
    _TMssqlCreateProcedure* r = raw();
    if (r == nullptr) return;
    WideString text;
    if (CreateToken != nullptr) text += CreateToken->AsText + DmChars;
    if (ProcToken != nullptr) text += ProcToken->AsText + DmChars;
    if (ProcName != nullptr) text += ProcName->GetAsText();
    if (NumberToken != nullptr) {
        // Raw token 0 is the ";" only when a number is present, which is why it is read inside
        // this test. No blanks are added, so the name reads "p;2".
        if (TSourceToken* semicolon = rawToken(0)) text += semicolon->AsText;
        text += NumberToken->AsText;
    }
    if (TSourceToken* open = openParen()) text += open->AsText;
    const WideString p = parametersText(Parameters);
    if (HasParens) {
        // Empty parentheses are written as "( )". With parameters the list goes on the next line,
        // indented by 2, and the closing parenthesis follows the last parameter directly.
        if (p.empty()) {
            text += DmChars;
        } else {
            text += return_code;
            text += u"  ";
            text += AdjustPos(p, 2);
        }
        if (TSourceToken* close = closeParen()) text += close->AsText;
    } else if (!p.empty()) {
        text = PPAddLinebreak(std::move(text));
        text += u"  ";
        text += AdjustPos(p, 2);
    }
    // The header words with no member of their own are fetched as tokens and put on one line
    // between parameters and AS. Iterate and p3_linebreak use the same span, so all three must
    // keep the same two ends.
    const std::vector<TSourceToken*> tail =
         tokensBetween(procedureHeadEnd(this, closeParen()), asToken());
    if (!tail.empty()) {
        text = PPAddLinebreak(std::move(text));
        text += wordsText(tail);
    }
    text = PPAddLinebreak(std::move(text));
    if (TSourceToken* as = asToken()) text += as->AsText;
    text = PPAddLinebreak(std::move(text));
    // An external procedure names its code after AS in place of statements, as in "EXTERNAL NAME
    // asm.cls.method". The name token and the name are each written only if present.
    if (r->ExternalToken != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += r->ExternalToken->AsText;
        if (r->NameToken != nullptr) text += DmChars + r->NameToken->AsText;
        if (r->ExternalName != nullptr) text += DmChars + r->ExternalName->GetAsText();
    }
    const WideString body = routineBodyText(Statements);
    // The indentation is added only for a body that has text, so an empty one leaves no line of
    // trailing blanks. AdjustPos gets the same width for the lines after the first.
    if (!body.empty()) {
        text += WideString(static_cast<std::size_t>(gFmtOpt->IdentLen), DmChars);
        text += AdjustPos(body, gFmtOpt->IdentLen);
    }
    SqlText = text;
}

void TMssqlCreateProcedure::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlCreateProcedure* r = raw();
    // Without a raw node nothing is visited, and the visitor gets neither PreExecute nor
    // PostExecute for this statement.
    if (r == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(CreateToken, visitor);
        visitToken(ProcToken, visitor);
        if (ProcName != nullptr) ProcName->Iterate(visitor);
        if (NumberToken != nullptr) {
            visitToken(rawToken(0), visitor);
            visitToken(NumberToken, visitor);
        }
        visitToken(openParen(), visitor);
        iterateParameters(Parameters, visitor);
        visitToken(closeParen(), visitor);
        // The option words are visited one by one as plain tokens, starting after the last part
        // visited above, so that no token is visited twice or left out.
        for (TSourceToken* t :
              tokensBetween(procedureHeadEnd(this, closeParen()), asToken()))
            t->Iterate(visitor);
        visitToken(asToken(), visitor);
        if (r->ExternalToken != nullptr) {
            visitToken(r->ExternalToken, visitor);
            visitToken(r->NameToken, visitor);
            if (r->ExternalName != nullptr) r->ExternalName->Iterate(visitor);
        }
        iterateBody(Statements, visitor);
        visitor->PostExecute(this);
    });
}

void TMssqlCreateProcedure::p3_linebreak() {
    // The number sticks to the name: CREATE PROC p;2
    if (NumberToken != nullptr)
        if (TSourceToken* semicolon = rawToken(0)) {
            semicolon->setpp_spacebefore(0);
            semicolon->setpp_spaceafter(0);
            NumberToken->setpp_spacebefore(0);
        }
    if (TSourceToken* as = asToken()) {
        // AS gets a break on both sides and so stands alone between the header and the body.
        as->setpp_linebreakbefore(1);
        as->setpp_linebreakafter(1);
    }
    parametersLineBreaks(Parameters, openParen(), closeParen());
    const std::vector<TSourceToken*> tail =
         tokensBetween(procedureHeadEnd(this, closeParen()), asToken());
    // WITH options and FOR REPLICATION each open a line of the header.
    for (TSourceToken* t : tail) {
        // The words are compared in lower case, so WITH and With are treated alike. The remaining
        // option words keep their place on the line that WITH or FOR opened.
        const WideString word = kxWideLowerCase(t->AsText);
        if (word == u"with" || word == u"for") t->setpp_linebreakbefore(1);
    }
    if (raw() != nullptr && raw()->ExternalToken != nullptr)
        raw()->ExternalToken->setpp_linebreakbefore(1);
    bodyLineBreaks(Statements);
}

void TMssqlCreateProcedure::p3_subnode() {
    // Passing true lets comments among the parameters take lines of their own, which
    // TMssqlCreateFunction does not ask for.
    layoutParameters(Parameters, true);
    layoutBody(Statements, gFmtOpt->BEStyle_Block_leftBEIndentSize,
               gFmtOpt->BEStyle_BlockIndentSize);
}

// ---------------------------------------------------------------------------------------------
// CREATE FUNCTION

TMssqlCreateFunction::TMssqlCreateFunction(TDbVendor vendor) : TMssqlRoutine(vendor) {
    SqlStatementType = sstMssqlCreateFunction;
    // Both kinds of body statement exist from the start, and BodyKind later tells which one is in
    // use. That is why body() checks for a root as well: an object being there does not mean it
    // was bound.
    BodyBlock = new TMssqlBlock(vendor);
    BodyReturn = new TMssqlReturn(vendor);
    // The returned table of a multi-statement function: its columns and constraints.
    TargetTable = new TKxTable(this);
}

TMssqlCreateFunction::~TMssqlCreateFunction() {
    delete BodyBlock;
    delete BodyReturn;
}

_TMssqlCreateFunction* TMssqlCreateFunction::raw() const {
    return dynamic_cast<_TMssqlCreateFunction*>(Root);
}

TSourceToken* TMssqlCreateFunction::rawToken(int i) const { return rawTokenOf(Root, i); }

TKx_List* TMssqlCreateFunction::returnsTableColumns() const {
    // A non-null result is the test used by the other methods for the form "RETURNS @t TABLE
    // (...)". Scalar and inline functions give null. In this form the raw tokens of ReturnsTable
    // are the variable, TABLE, "(" and ")", numbered 0 to 3.
    if (ReturnsTable == nullptr || UdfType != uftMultiStatementTableValued) return nullptr;
    return dynamic_cast<TKx_List*>(ReturnsTable->Node5);
}

TCustomSqlStatement* TMssqlCreateFunction::body() const {
    // Kind 1 is a block and kind 2 a single RETURN. Null comes back until a root has been set, and
    // for any other kind, so callers must test the result.
    if (BodyKind == 1 && BodyBlock->GetRoot() != nullptr) return BodyBlock;
    if (BodyKind == 2 && BodyReturn->GetRoot() != nullptr) return BodyReturn;
    return nullptr;
}

WideString TMssqlCreateFunction::GetName() const {
    return FunctionName != nullptr ? FunctionName->GetAsText() : WideString();
}

void TMssqlCreateFunction::clear() {
    TMssqlRoutine::clear();
    FunctionName = nullptr;
    ReturnType = nullptr;
    Parameters = RoutineParameters = nullptr;
    AsToken = nullptr;
    UdfType = uftScalar;
    // The two body statements are emptied but kept, because Bind reuses them and the destructor
    // deletes them.
    BodyBlock->clear();
    BodyReturn->clear();
}

int TMssqlCreateFunction::Bind() {
    _TMssqlCreateFunction* r = raw();
    FunctionName = dynamic_cast<TKx_Attr*>(r->FunctionName);
    if (FunctionName != nullptr) {
        if (TSourceToken* last = FunctionName->getlasttoken()) last->DBObjType = ttObjFunction;
        FunctionName->doParse(this, FunctionName, elCreateFunction);
    }
    Parameters = RoutineParameters = r->Parameters;
    ReturnType = r->ReturnType;
    UdfType = r->UdfType;
    BodyKind = r->BodyKind;
    CreateToken = r->CreateToken;
    AsToken = r->AsToken;
    ReturnsTable = r->ReturnsTable;
    MarkMssqlKeywords({CreateToken, AsToken});
    markParameterKeywords(r->Parameters);
    // TABLE is the first raw token of an inline function's return clause. In the multi-statement
    // form the table variable stands before it, so TABLE is the second.
    if (ReturnsTable != nullptr)
        MarkMssqlKeywords({rawTokenOf(ReturnsTable, UdfType == uftInlineTableValued ? 0 : 1)});
    // The span from RETURNS to AS begins with the return type; markOptionKeywords passes over
    // those words because it starts marking at WITH.
    if (r->Options != nullptr)
        markOptionKeywords(tokensBetween(rawToken(3), AsToken), AsToken);
    // A second binding (of a tree parsed again) starts from an empty table; the fields made
    // before stay owned by the table.
    TargetTable->Fields->Clear();
    TargetTable->Constraints()->Clear();
    if (returnsTableColumns() != nullptr) {
        bindTableElements(this, TargetTable, returnsTableColumns());
        // The name of the returned table is raw token 0 only in the multi-statement form, so it is
        // read inside this test.
        TableVariable = rawTokenOf(ReturnsTable, 0);
    }
    // The casts give both branches the common base type that the conditional expression needs. The
    // rest of the binding can then treat a block and a RETURN alike.
    TMssqlStatement* b = BodyKind == 1   ? static_cast<TMssqlStatement*>(BodyBlock)
                         : BodyKind == 2 ? static_cast<TMssqlStatement*>(BodyReturn)
                                         : nullptr;
    if (b != nullptr && r->BodyNode != nullptr) {
        // Root and both handlers must be in place before DoParseStatement, which binds the body
        // and reports its tables and fields. If that fails, Parsed is not set on the body, while
        // Bind still returns 0.
        b->Root = r->BodyNode;
        b->SetOnTableToken(OnTableToken());
        b->SetOnFieldToken(OnFieldToken());
        if (b->DoParseStatement(this) == 0) b->Parsed = true;
    }
    TerminatorToken = Root->SemicolonToken;
    return 0;
}


void TMssqlCreateFunction::BuildSql() {
    if (raw() == nullptr) return;
    WideString text;
    if (CreateToken != nullptr) text += CreateToken->AsText + DmChars;
    if (TSourceToken* function = rawToken(0)) text += function->AsText + DmChars;
    if (FunctionName != nullptr) text += FunctionName->GetAsText();
    const WideString p = parametersText(Parameters);
    TSourceToken* open = rawToken(1);
    TSourceToken* close = rawToken(2);
    // Unlike a procedure, a function keeps its parentheses when it has no parameters, written as
    // "( )". With parameters the opening parenthesis starts a new line.
    if (p.empty()) {
        if (open != nullptr) text += open->AsText;
        text += DmChars;
        if (close != nullptr) text += close->AsText;
    } else {
        text = PPAddLinebreak(std::move(text));
        if (open != nullptr) text += open->AsText;
        text += AdjustPos(p, 2);
        if (close != nullptr) text += close->AsText;
    }
    text = PPAddLinebreak(std::move(text));
    TSourceToken* returns = rawToken(3);
    if (returns != nullptr) text += returns->AsText;
    TCustomSqlStatement* b = body();
    // `head` is the last token written so far, and the loop below copies what lies between it and
    // the body. It starts at RETURNS and moves to the closing parenthesis once the table
    // definition has been written, or the columns would appear twice.
    TSourceToken* head = returns;
    if (returnsTableColumns() != nullptr) {
        // RETURNS @t TABLE(columns): the columns continue under the first one.
        for (int i = 0; i < 3; ++i) {
            // Blanks go before the variable and before TABLE but not before the parenthesis,
            // giving "RETURNS @t TABLE(".
            if (i < 2) text += DmChars;
            text += mssqlstmt::textOf(rawTokenOf(ReturnsTable, i));
        }
        text += AdjustPos(tableElementsText(TargetTable, DBVendor), GetPPLength(text));
        text += mssqlstmt::textOf(rawTokenOf(ReturnsTable, 3));
        head = rawTokenOf(ReturnsTable, 3);
    }
    // For a scalar function the return type is among these words, so it is written from its tokens
    // and not from ReturnType. "RETURNS int WITH SCHEMABINDING AS" gives " int" on the same line,
    // then a line "WITH SCHEMABINDING", then a line "AS". Without a body there is no end token and
    // the tail is empty.
    const std::vector<TSourceToken*> tail =
         tokensBetween(head, b != nullptr ? b->GetStartToken() : nullptr);
    for (TSourceToken* t : tail) {
        const WideString word = kxWideLowerCase(t->AsText);
        // AS is recognised by its token, not its text, so the AS inside "EXECUTE AS OWNER" stays
        // on the line of its option.
        if (t == AsToken || word == u"with")
            text = PPAddLinebreak(std::move(text));
        else
            text += DmChars;
        text += t->AsText;
    }
    if (b != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += WideString(static_cast<std::size_t>(gFmtOpt->IdentLen), DmChars);
        text += AdjustPos(b->GetAsText(), gFmtOpt->IdentLen);
    }
    SqlText = text;
}

void TMssqlCreateFunction::Iterate(TKxVisitorAbs* visitor) {
    if (raw() == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(CreateToken, visitor);
        visitToken(rawToken(0), visitor);
        if (FunctionName != nullptr) FunctionName->Iterate(visitor);
        visitToken(rawToken(1), visitor);
        iterateParameters(Parameters, visitor);
        visitToken(rawToken(2), visitor);
        visitToken(rawToken(3), visitor);
        TCustomSqlStatement* b = body();
        // There are three shapes of header, and each visits every word between RETURNS and the
        // body once. They differ in which part is walked as nodes: the table elements, the scalar
        // type, or nothing at all, as for an inline function.
        if (returnsTableColumns() != nullptr) {
            // RETURNS @t TABLE ( columns, constraints ) [WITH ...] [AS]
            for (int i = 0; i < 3; ++i) visitToken(rawTokenOf(ReturnsTable, i), visitor);
            iterateTableElements(TargetTable, visitor);
            visitToken(rawTokenOf(ReturnsTable, 3), visitor);
            for (TSourceToken* t : tokensBetween(rawTokenOf(ReturnsTable, 3),
                                                 b != nullptr ? b->GetStartToken() : nullptr))
                t->Iterate(visitor);
        } else if (ReturnType != nullptr && ReturnsTable == nullptr && rawToken(3) != nullptr) {
            // RETURNS type [WITH ...] AS: the type is a node of its own.
            ReturnType->Iterate(visitor);
            // The tokens are taken up after the last token of the type, because the type node has
            // already been walked.
            for (TSourceToken* t : tokensBetween(ReturnType->GetEndToken(),
                                                 b != nullptr ? b->GetStartToken() : nullptr))
                t->Iterate(visitor);
        } else {
            for (TSourceToken* t :
                  tokensBetween(rawToken(3), b != nullptr ? b->GetStartToken() : nullptr))
                t->Iterate(visitor);
        }
        if (b != nullptr) b->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

void TMssqlCreateFunction::p3_linebreak() {
    parametersLineBreaks(Parameters, rawToken(1), rawToken(2));
    if (TSourceToken* returns = rawToken(3)) returns->setpp_linebreakbefore(1);
    TCustomSqlStatement* b = body();
    TSourceToken* head = rawToken(3);
    if (returnsTableColumns() != nullptr) {
        tableElementsLineBreaks(TargetTable, rawTokenOf(ReturnsTable, 2),
                                rawTokenOf(ReturnsTable, 3));
        // The columns between the table's parentheses have their breaks set just above, so the
        // search for WITH and AS starts behind them.
        head = rawTokenOf(ReturnsTable, 3);
    }
    for (TSourceToken* t :
          tokensBetween(head, b != nullptr ? b->GetStartToken() : nullptr)) {
        const WideString word = kxWideLowerCase(t->AsText);
        if (t == AsToken || (word == u"with" && t->TokenCode != '(')) t->setpp_linebreakbefore(1);
    }
    // The body begins on its own line whether it is a block or a single RETURN.
    if (b != nullptr)
        if (TSourceToken* start = b->GetStartToken()) start->setpp_linebreakbefore(1);
}

void TMssqlCreateFunction::p3_subnode() {
    // False means that a comment does not force the first parameter onto a new line, and no empty
    // line is put before a comment between later ones.
    layoutParameters(Parameters, false);
    if (ReturnType != nullptr && ReturnsTable == nullptr)
        ReturnType->ppv3(this, false, 0, 0, nullptr, elUnknown);
    // RETURNS @t TABLE
    //   (
    //      LineNum INT NOT NULL,
    //      Qty     DECIMAL(10, 2)
    //   )
    if (returnsTableColumns() != nullptr)
        layoutTableElements(this, TargetTable, rawTokenOf(ReturnsTable, 2), true);
    // body() is tested as well as the kind, so a body that was never given a root is not laid out.
    // A block uses the indentation set for BEGIN, a single RETURN that of the statements inside a
    // block.
    if (BodyKind == 1 && body() != nullptr)
        BodyBlock->ppv3(this, true, gFmtOpt->BEStyle_Block_leftBEIndentSize, 0, nullptr,
                        elUnknown);
    else if (BodyKind == 2 && body() != nullptr)
        // The function's ";" ends the RETURN too: laid out as a part, not standing alone.
        BodyReturn->ppv3(Root, true, gFmtOpt->BEStyle_BlockIndentSize, 0, nullptr, elUnknown);
}

void TMssqlCreateFunction::p3_alignsubnode() {
    // The inherited alignment comes first; the columns of the returned table are then handled as a
    // separate group, so their width has no effect on the parameters.
    TMssqlRoutine::p3_alignsubnode();
    if (returnsTableColumns() != nullptr) alignTableElementsRight(TargetTable);
}

// ---------------------------------------------------------------------------------------------
// CREATE TRIGGER

TMssqlCreateTrigger::TMssqlCreateTrigger(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlCreateTrigger;
}

_TMssqlCreatetrigger* TMssqlCreateTrigger::raw() const {
    return dynamic_cast<_TMssqlCreatetrigger*>(Root);
}

WideString TMssqlCreateTrigger::GetName() const {
    return TriggerName != nullptr ? TriggerName->GetAsText() : WideString();
}

bool TMssqlCreateTrigger::GetTriggeredTableToken(TSourceToken*& token) const {
    // The token is handed out whatever the kind of trigger, and the return value tells whether it
    // has a meaning. Bind fills TableToken for DML triggers only, and even there it can be null
    // when the table name is missing.
    token = TableToken;
    return TriggerType == mttDMLTrigger;
}

void TMssqlCreateTrigger::clear() {
    TMssqlStatement::clear();
    BodyStatements.clear();
    // Bind appends to EventTokens, so a second binding without this step would list the events
    // twice.
    EventTokens.clear();
    TableToken = nullptr;
    FiringMode = 0;
}

int TMssqlCreateTrigger::Bind() {
    _TMssqlCreatetrigger* r = raw();
    TriggerName = dynamic_cast<TKx_Attr*>(r->TriggerName);
    TriggerType = r->TriggerType;
    MarkMssqlKeywords({r->CreateToken, r->TriggerToken, r->OnToken, r->DatabaseToken, r->AsToken});
    // A clause keeps its words partly in the numbered slots and partly in its raw token list, so
    // both are marked. Clauses that were not written are null and skipped.
    for (TKx_DummyNode* holder : {r->WithClause, r->DatabaseWithClause, r->TimingClause,
                                  r->AppendClause, r->ReplicationClause}) {
        if (holder == nullptr) continue;
        for (int n = 1; n <= 8; ++n) MarkMssqlKeywords({holder->tokenAt(n)});
        MarkMssqlRawKeywords(holder);
    }
    if (r->DmlEvents != nullptr)
        for (TKxVisitedAbs* item : r->DmlEvents->Items)
            MarkMssqlKeywords({dynamic_cast<TSourceToken*>(item)});
    if (r->DdlEvents != nullptr)
        for (TKxVisitedAbs* item : r->DdlEvents->Items)
            if (auto* holder = dynamic_cast<TKx_DummyNode*>(item)) {
                for (int n = 1; n <= 8; ++n) MarkMssqlKeywords({holder->tokenAt(n)});
                MarkMssqlRawKeywords(holder);
            }
    if (TriggerName != nullptr) TriggerName->doParse(this, TriggerName, elcreatetriggerTriggerName);
    if (TriggerType == mttDMLTrigger) {
        TableName = dynamic_cast<TKx_Attr*>(r->TableName);
        if (TableName != nullptr) {
            // The last part of the table name stands for the table, so dbo.Orders gives Orders.
            // Its location is set before doParse binds the name.
            TableToken = TableName->getlasttoken();
            if (TableToken != nullptr) TableToken->Location = elcreatetriggerTableName;
            TableName->doParse(this, TableName, elcreatetriggerTableName);
            // INSERTED and DELETED in the body stand for this table.
            TKxTable* table = createTable(TableName);
            table->SeteffectType(tetTriggerOn);
            addToTables(table);
            TargetTable = table;
        }
        if (r->TimingClause != nullptr) {
            // The first word of the clause may be in slot 1 or at the head of the raw tokens, so
            // the second place is tried when the first is empty. FOR gives mode 0, AFTER 1 and
            // INSTEAD 2. With another word or no clause the mode stays as it was, which is 0 after
            // clear().
            TSourceToken* word = r->TimingClause->Token1;
            if (word == nullptr) word = rawTokenOf(r->TimingClause, 0);
            if (word != nullptr) {
                const WideString lower = kxWideLowerCase(word->AsText);
                if (lower == u"for") FiringMode = 0;
                if (lower == u"after") FiringMode = 1;
                if (lower == u"instead") FiringMode = 2;
            }
        }
        if (r->DmlEvents != nullptr)
            for (TKxVisitedAbs* item : r->DmlEvents->Items)
                if (auto* t = dynamic_cast<TSourceToken*>(item)) EventTokens.push_back(t);
    }
    // The body is bound last because its INSERTED and DELETED refer to the table added above,
    // which has to be known by then.
    bindBody(r->BodyItems, BodyStatements, false);
    TerminatorToken = Root->SemicolonToken;
    return 0;
}

namespace {

/// The first word of each clause of the trigger's header (they open lines) besides ON and AS.
std::vector<TSourceToken*> triggerClauseStarts(_TMssqlCreatetrigger* r) {
    std::vector<TSourceToken*> out;
    for (TKx_DummyNode* holder : {r->WithClause, r->DatabaseWithClause, r->TimingClause,
                                  r->AppendClause, r->ReplicationClause}) {
        if (holder == nullptr) continue;
        // The same two places are tried as in Bind. The result follows the order of this holder
        // list, which need not be the source order; that is enough for its two callers, which only
        // ask whether a token is in it or set a break on each.
        TSourceToken* t = holder->Token1 != nullptr ? holder->Token1 : rawTokenOf(holder, 0);
        if (t != nullptr) out.push_back(t);
    }
    return out;
}

}  // namespace

void TMssqlCreateTrigger::BuildSql() {
    _TMssqlCreatetrigger* r = raw();
    if (r == nullptr) return;
    WideString text;
    if (r->CreateToken != nullptr) text += r->CreateToken->AsText + DmChars;
    if (r->TriggerToken != nullptr) text += r->TriggerToken->AsText + DmChars;
    if (TriggerName != nullptr) text += TriggerName->GetAsText();
    const std::vector<TSourceToken*> starts = triggerClauseStarts(r);
    if (r->OnToken != nullptr) {
        text = PPAddLinebreak(std::move(text));
        text += r->OnToken->AsText;
    }
    // The table name, events and options are all written from the tokens between ON and AS. If
    // either end is missing this span is empty.
    for (TSourceToken* t : tokensBetween(r->OnToken, r->AsToken)) {
        bool opens = false;
        // Tokens are compared by identity, so a word opens a line only where it begins a clause.
        // "ON t AFTER INSERT" becomes a line "ON t" and a line "AFTER INSERT".
        for (TSourceToken* s : starts) opens = opens || s == t;
        if (opens)
            text = PPAddLinebreak(std::move(text));
        else
            text += DmChars;
        text += t->AsText;
    }
    text = PPAddLinebreak(std::move(text));
    if (r->AsToken != nullptr) text += r->AsToken->AsText;
    text = PPAddLinebreak(std::move(text));
    const WideString body = routineBodyText(BodyStatements);
    if (!body.empty()) {
        text += WideString(static_cast<std::size_t>(gFmtOpt->IdentLen), DmChars);
        text += AdjustPos(body, gFmtOpt->IdentLen);
    }
    SqlText = text;
}

void TMssqlCreateTrigger::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlCreatetrigger* r = raw();
    if (r == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(r->CreateToken, visitor);
        visitToken(r->TriggerToken, visitor);
        if (TriggerName != nullptr) TriggerName->Iterate(visitor);
        visitToken(r->OnToken, visitor);
        // A bound table name is walked as a node, and the remaining header tokens start behind it
        // so that it is not visited twice. Without one, as for a DDL trigger, all the words from
        // ON to AS are visited as tokens.
        if (TableName != nullptr) {
            TableName->Iterate(visitor);
            for (TSourceToken* t : tokensBetween(TableName->GetEndToken(), r->AsToken))
                t->Iterate(visitor);
        } else {
            for (TSourceToken* t : tokensBetween(r->OnToken, r->AsToken)) t->Iterate(visitor);
        }
        visitToken(r->AsToken, visitor);
        iterateBody(BodyStatements, visitor);
        visitor->PostExecute(this);
    });
}

void TMssqlCreateTrigger::p3_linebreak() {
    _TMssqlCreatetrigger* r = raw();
    if (r == nullptr) return;
    // ON, the clause starts and AS each open a line, matching the lines BuildSql writes.
    if (r->OnToken != nullptr) r->OnToken->setpp_linebreakbefore(1);
    for (TSourceToken* t : triggerClauseStarts(r)) t->setpp_linebreakbefore(1);
    if (r->AsToken != nullptr) r->AsToken->setpp_linebreakbefore(1);
    bodyLineBreaks(BodyStatements);
}

void TMssqlCreateTrigger::p3_subnode() {
    if (TriggerName != nullptr) TriggerName->ppv3(this, false, 0, 0, nullptr, elUnknown);
    // The body gets the same two indentations as that of a procedure, so statements in both kinds
    // of routine line up alike.
    layoutBody(BodyStatements, gFmtOpt->BEStyle_Block_leftBEIndentSize,
               gFmtOpt->BEStyle_BlockIndentSize);
}

}  // namespace zant
