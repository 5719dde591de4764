// Analysis helpers of the statement model: select-list nodes to fields, FROM items to tables,
// join trees to joins, the WITH clause builder, name and expression lists as text and walks.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_datachange.h"
#include "nodes/u_parsenodes_pivot.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "statements/deletestatement.h"
#include "statements/insertstatement.h"
#include "statements/mergestatement.h"
#include "statements/sqlstatement.h"
#include "statements/updatestatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::rawToken;
using parsenodes::separatorOf;

/// SQL Server table-hint words: a call t (NOLOCK) whose first argument begins with one of them
/// is a table with hints, not a function source.
constexpr const char16_t* kTableHintWords[] = {
    u"FASTFIRSTROW",  u"HOLDLOCK",          u"NOLOCK",        u"NOWAIT",
    u"PAGLOCK",       u"READCOMMITTED",     u"READCOMMITTEDLOCK", u"READPAST",
    u"READUNCOMMITTED", u"REPEATABLEREAD",  u"ROWLOCK",       u"SERIALIZABLE",
    u"TABLOCK",       u"TABLOCKX",          u"UPDLOCK",       u"XLOCK",
    u"KEEPIDENTITY",  u"KEEPDEFAULTS",      u"IGNORE_CONSTRAINTS", u"IGNORE_TRIGGERS",
    u"INDEX"};

// The test is a prefix match on the upper-cased text, so an argument with its own parentheses
// still counts: index(ix_c) becomes INDEX(IX_C) and matches INDEX. Empty text matches nothing,
// because every word is longer than it.
bool beginsWithHintWord(const WideString& text) {
    const WideString up = kxWideUpperCase(text);
    for (const char16_t* w : kTableHintWords) {
        const std::u16string_view word(w);
        if (up.size() >= word.size() && std::u16string_view(up).substr(0, word.size()) == word)
            return true;
    }
    return false;
}

/// The index name of an INDEX hint argument: the last name token of a name expression, when it
/// is an identifier (a number names no index); nullptr otherwise.
TSourceToken* hintIndexName(TKxVisitedAbs* item) {
    // The checks narrow step by step: an expression, of the attribute kind, whose left operand is
    // a name. With a dotted name only the last part is looked at, so dbo.ix_a gives ix_a.
    auto* e = dynamic_cast<TKxCustomExpression*>(item);
    if (e == nullptr || e->ExprType != Expr_Attr) return nullptr;
    auto* name = dynamic_cast<TKx_Attr*>(e->lexpr);
    TSourceToken* last = name != nullptr ? name->getlasttoken() : nullptr;
    return last != nullptr && last->TokenCode == 264 ? last : nullptr;
}

/// WITH (NOLOCK, INDEX(ix_a)), WITH (INDEX = ix_b), t (INDEX(ix_c)): the index names a table
/// hint uses are reported as index tokens of the statement. `asExpressions` for the hints of
/// t (...), which are expressions.
void reportHintIndexes(TCustomSqlStatement* statement, TKx_List* hints, bool asExpressions) {
    if (hints == nullptr) return;
    for (TKxVisitedAbs* item : hints->Items) {
        // The same hint arrives in two shapes. Hints written as t (...) were read as call
        // arguments, so INDEX(ix_c) is a function call expression; hints from a WITH clause are
        // _TMssqlTableHintItem nodes. Items that fit neither shape, such as NOLOCK, are skipped
        // and do not stop the loop.
        if (asExpressions) {
            auto* e = dynamic_cast<TKxCustomExpression*>(item);
            if (e == nullptr || e->ExprType != Expr_FuncCall ||
                !kxWideLowerCase(e->GetAsText()).starts_with(u"index"))
                continue;
            auto* call = dynamic_cast<TKx_FuncCall*>(e->lexpr);
            if (call == nullptr || call->Args == nullptr) continue;
            // One INDEX hint may name several indexes, and each is reported on its own:
            // INDEX(ix_a, 2, ix_b) raises two events, since hintIndexName returns nullptr for the
            // number.
            for (TKxVisitedAbs* argument : call->Args->Items)
                if (TSourceToken* index = hintIndexName(argument))
                    statement->DoOnIndexTokenEvent(e, index, elTableHintItem);
            continue;
        }
        auto* hint = dynamic_cast<_TMssqlTableHintItem*>(item);
        if (hint == nullptr || hint->_stIndex == nullptr) continue;
        // The equals sign decides where the name is kept: INDEX = ix_b has a single token in
        // _stIndexValue, while INDEX(ix_a) has a list of expressions in IndexList. The token code
        // test plays the part here that hintIndexName plays for the list.
        if (hint->_stEquals != nullptr) {
            if (hint->_stIndexValue != nullptr && hint->_stIndexValue->TokenCode == 264)
                statement->DoOnIndexTokenEvent(hint, hint->_stIndexValue, elTableHintItem);
        } else if (hint->IndexList != nullptr) {
            for (TKxVisitedAbs* argument : hint->IndexList->Items)
                if (TSourceToken* index = hintIndexName(argument))
                    statement->DoOnIndexTokenEvent(hint, index, elTableHintItem);
        }
    }
}

// List items can be bare tokens or nodes, so both are tried, the token first. An item that is
// neither adds empty text, but the list writers still put a separator after it.
WideString itemText(TKxVisitedAbs* item, bool pretty) {
    if (TSourceToken* t = asToken(item)) return pretty ? t->GetAsPrettyText() : t->AsText;
    if (TKx_Node* n = asNode(item)) return pretty ? n->GetAsPrettyText() : n->GetAsText();
    return {};
}

// Joins the items in list order, with separators only between them, so a one-item list has none.
// With onePerLine the break is added before every item, the first one included, so the text starts
// on a new line. A null list gives empty text.
WideString namelist(TKx_List* list, bool onePerLine, bool pretty) {
    WideString text;
    if (list == nullptr) return text;
    for (int i = 0; i < list->Count(); ++i) {
        if (onePerLine) text = PPAddLinebreak(std::move(text));
        text += itemText(list->GetItems(i), pretty);
        if (i + 1 < list->Count()) {
            // A separator is found through the item that follows it, hence the look-up at i + 1:
            // for a, b, c the two commas come from b and c. A list whose items carry no separator
            // token still has to read correctly, so a plain comma stands in.
            TSourceToken* sep = separatorOf(list->GetItems(i + 1));
            text += sep != nullptr ? (pretty ? sep->GetAsPrettyText() : sep->AsText) : WideString(u",");
        }
    }
    return text;
}

/// The last name token of the left operand of an "alias = value" item.
TSourceToken* assignedAliasToken(TKx_Node* left) {
    // The left side may be an expression around a name or the name node itself, so one wrapper is
    // peeled off first. For a name the last token is taken; for another kind of node its start
    // token serves, and with an empty wrapper the start token of the wrapper.
    TKxCustomExpression* e = asExpr(left);
    TKx_Node* inner = e != nullptr ? e->lexpr : left;
    if (auto* attr = dynamic_cast<TKx_Attr*>(inner)) return attr->getlasttoken();
    if (inner != nullptr) return inner->GetStartToken();
    return left != nullptr ? left->GetStartToken() : nullptr;
}

/// A nested query of the statement's dialect, bound with the statement as owner.
TSelectSqlStatement* nestedQuery(TCustomSqlStatement* statement, TKx_Node* raw,
                                 TKxOwnerLocation location) {
    // Location is set only after makeSubqueryStatement returns, which means bindSubquery has
    // already run by then and cannot rely on it. The result is nullptr when the raw query or the
    // statement is null, so callers must allow for that.
    TSelectSqlStatement* q = makeSubqueryStatement(raw, statement);
    if (q != nullptr) q->Location = location;
    return q;
}

}  // namespace

// Wraps a raw query node in a select statement of the owner's dialect. The statement is registered
// with the owner's getyaccobj() and given its Root before bindSubquery, which needs the query in
// place to work on. Returns nullptr if either argument is null.
TSelectSqlStatement* makeSubqueryStatement(TKx_Node* rawQuery, TCustomSqlStatement* owner) {
    if (rawQuery == nullptr || owner == nullptr) return nullptr;
    auto* q = new TSelectSqlStatement(owner->DBVendor);
    owner->getyaccobj()->Add(q);
    q->Root = rawQuery;
    bindSubquery(q, owner);
    return q;
}

// ---------------------------------------------------------------------------------------------
// Fields

void ExpressionToField(TCustomSqlStatement* statement, TKx_Node* node, TKxField* field) {
    // Sorts a select-list node into one of three field types: attribute, subquery or general
    // expression. Only T_Expr and T_SelectStmt nodes are accepted; for anything else the function
    // returns before touching the field, so its type and vendor stay as the caller left them.
    if (statement == nullptr || node == nullptr || field == nullptr) return;
    if (node->NodeTag != T_Expr && node->NodeTag != T_SelectStmt) return;
    field->SetDBVendor(statement->DBVendor);
    // A select node without an expression around it has nothing to store in FieldExpr; only the
    // subquery and the type are set. The parseSubquery lambda below handles the wrapped form.
    if (node->NodeTag == T_SelectStmt) {
        field->SetFieldSubquery(nestedQuery(statement, node, elfield));
        field->FieldType = lftSubquery;
        return;
    }
    auto* e = static_cast<TKxCustomExpression*>(node);
    // A location the caller has already put on the field wins; elfieldbyattr is only the fallback
    // for elUnknown. parseExpr follows the same rule with elfieldbyexpr.
    auto parseAttr = [&](TKx_Node* operand) {
        auto* attr = dynamic_cast<TKx_Attr*>(operand);
        field->FieldType = lftAttr;
        field->FieldAttr = attr;
        if (attr != nullptr)
            attr->doParse(statement, field, field->Location != elUnknown ? field->Location : elfieldbyattr);
    };
    auto parseSubquery = [&](TKxCustomExpression* sub) {
        field->FieldType = lftSubquery;
        field->FieldExpr = sub;
        // A raw select node is replaced in the expression by the statement built from it, so the
        // expression tree and the field share one object. If lexpr already holds a statement, the
        // other branch binds that one again instead of building a second.
        if (sub != nullptr && sub->lexpr != nullptr && sub->lexpr->NodeTag == T_SelectStmt) {
            field->SetFieldSubquery(nestedQuery(statement, sub->lexpr, elfield));
            sub->lexpr = field->FieldSubquery();
        } else if (sub != nullptr) {
            field->SetFieldSubquery(dynamic_cast<TSelectSqlStatement*>(sub->lexpr));
            bindSubquery(field->FieldSubquery(), statement);
            if (field->FieldSubquery() != nullptr) field->FieldSubquery()->Location = elfield;
        }
    };
    auto parseExpr = [&](TKxCustomExpression* x) {
        field->FieldType = lftExpression;
        field->FieldExpr = x;
        x->doParse(statement, field->Location != elUnknown ? field->Location : elfieldbyexpr, true,
                   nullptr);
    };
    bool handled = false;
    // SQL Server allows alias = value in a select list, so SELECT total = a + b names the field
    // total and only a + b is analysed as its value. In other dialects, or outside a select
    // statement, the same text is an ordinary expression and goes to the general branches below.
    if (statement->DBVendor == DbVMssql && e->ExprType == Expr_Assign &&
        dynamic_cast<TSelectSqlStatement*>(statement) != nullptr) {
        TSourceToken* alias = assignedAliasToken(e->lexpr);
        // SELECT @v = a assigns to a variable and names no column, so it is left unhandled here
        // and the whole assignment is parsed as an expression.
        if (alias != nullptr && alias->TokenType != ttSqlVar) {
            handled = true;
            alias->DBObjType = ttObjFieldAlias;
            alias->Location = elfieldAlias;
            field->SetAssignAliasToken(alias);
            field->SetAssignToken(e->OperatorToken);
            TKxCustomExpression* right = asExpr(e->rexpr);
            if (right != nullptr && right->ExprType == Expr_Attr)
                parseAttr(right->lexpr);
            else if (right != nullptr && right->ExprType == Expr_subquery)
                parseSubquery(right);
            else if (right != nullptr)
                parseExpr(right);
            // The alias is reported last, when the field already has its type, its alias token and
            // its parsed value, so a handler of the event sees the finished field.
            statement->DoOnFieldTokenEvent(field, alias, nullptr, false);
        }
    }
    if (handled) return;
    if (e->ExprType == Expr_Attr)
        parseAttr(e->lexpr);
    else if (e->ExprType == Expr_subquery)
        parseSubquery(e);
    else
        parseExpr(e);
}

// ---------------------------------------------------------------------------------------------
// Tables

TKxTable* AnalyzeTableElement(TCustomSqlStatement* statement, TKx_Node* node) {
    // Builds a TKxTable from one FROM item in a fixed order: clauses copied from the reference,
    // then the source by its node kind, then the dialect clauses, then registration with the
    // statement and finally the alias. The result is nullptr only if the statement is null or the
    // node is not a TKx_TableRef; callers check for that.
    auto* ref = dynamic_cast<TKx_TableRef*>(node);
    if (statement == nullptr || ref == nullptr) return nullptr;
    auto* table = new TKxTable(statement);
    table->SetDBVendor(statement->DBVendor);
    table->SourceNode = ref;
    table->AliasClause = ref->AliasClause;
    table->SetPivotTable(ref->PivotClause);
    table->SetSampleClause(ref->TableSample);
    // MySQL index hints (USE INDEX (...)) follow the name and alias.
    if (statement->DBVendor == DbVMysql) table->SetIndexHints(ref->ListSlot1);
    // A parenthesised table source; an INSERT target's column list uses the same slots.
    if (ref->TargetColumns == nullptr) {
        table->LeftParen = ref->ColumnListLeftParen;
        table->RightParen = ref->ColumnListRightParen;
    }
    if (ref->TableHints != nullptr) {
        table->SetTableHints(ref->TableHints);
        table->SetHintsWithKeyword(ref->HasHints);
        if (statement->DBVendor == DbVMssql) reportHintIndexes(statement, ref->TableHints, false);
        // Whether the alias stands before or after the hints is read from token positions. If the
        // first raw token of the reference is at position 8, an alias starting at 12 follows the
        // hints and the flag is true; one starting at 5 precedes them and it is false. If either
        // token is absent, the flag is false.
        TSourceToken* open = ref->RawTokens && ref->RawTokens->Count() > 0 ? ref->RawTokens->GetItem(0)
                                                                          : nullptr;
        TSourceToken* aliasStart = ref->AliasClause != nullptr ? ref->AliasClause->GetStartToken()
                                                               : nullptr;
        table->SetAliasAfterHints(open != nullptr && aliasStart != nullptr &&
                                  aliasStart->PosInList > open->PosInList);
    }
    TKx_Node* inner = ref->TableSource;
    switch (nodeTag(inner)) {
        case T_Attr:
            table->TableType = lttAttr;
            table->TableAttr = static_cast<TKx_Attr*>(inner);
            table->TableAttr->doParse(statement, table, eltable);
            break;
        case T_SelectStmt:
            table->TableType = lttSubquery;
            table->Subquery = nestedQuery(statement, inner, eltable);
            break;
        case T_Expr: {
            auto* e = static_cast<TKxCustomExpression*>(inner);
            // A parenthesised query reaches this point as a raw select node or as a statement
            // already built. The raw one is wrapped and written back into the expression, so text
            // and walks through TableExpr reach the same statement as table->Subquery.
            if (e->ExprType == Expr_subquery && e->lexpr != nullptr &&
                e->lexpr->NodeTag == T_SelectStmt) {
                table->TableType = lttSubquery;
                table->Subquery = nestedQuery(statement, e->lexpr, eltable);
                e->lexpr = table->Subquery;
                table->SetTableExpr(e);
                break;
            }
            if (e->ExprType == Expr_subquery) {
                // The statement exists already, so it is only bound to this owner and located
                // again. If the operand is not a select statement either, control drops out of
                // this block and the source is treated as a plain expression.
                if (auto* q = dynamic_cast<TSelectSqlStatement*>(e->lexpr)) {
                    table->TableType = lttSubquery;
                    bindSubquery(q, statement);
                    q->Location = eltable;
                    table->Subquery = q;
                    table->SetTableExpr(e);
                    break;
                }
            }
            table->TableType = lttExpr;
            table->SetTableExpr(e);
            e->doParse(statement, eltable, true, nullptr);
            break;
        }
        case T_FuncCall: {
            auto* call = static_cast<TKx_FuncCall*>(inner);
            TKxVisitedAbs* first = call->Args != nullptr ? call->Args->GetItems(0) : nullptr;
            // The call's name as the table's name.
            auto nameAsTable = [&] {
                // Used when what was read as a call is really a table name followed by
                // parentheses. The kind set on the last name token is cleared before doParse,
                // which then resolves the name with the table as its context rather than as a
                // function.
                table->TableType = lttAttr;
                table->TableAttr = call->funcname;
                if (TSourceToken* last = call->funcname != nullptr ? call->funcname->getlasttoken()
                                                                   : nullptr)
                    last->DBObjType = ttObjUnknown;
                if (call->funcname != nullptr) call->funcname->doParse(statement, table, eltable);
            };
            // This test comes before the INSERT one, so for SQL Server an argument list that opens
            // with a hint word is taken as hints in any statement. Only the first argument is
            // checked; the rest of the list goes along with it.
            if (statement->DBVendor == DbVMssql && first != nullptr &&
                beginsWithHintWord(itemText(first, false))) {
                // t (NOLOCK): the arguments are the table's hints, the name is the table.
                nameAsTable();
                table->SetTableHints(call->Args);
                table->SetHintsWithKeyword(false);
                // t (NOLOCK) a: the alias follows the hints.
                table->SetAliasAfterHints(ref->AliasClause != nullptr);
                reportHintIndexes(statement, call->Args, true);
                // The table keeps just the name and the arguments of the call, so the parentheses
                // would belong to nobody. They are handed to the reference, opening one first, to
                // stay in source order.
                ref->GetRawTokens()->Add(call->LeftParen);
                ref->GetRawTokens()->Add(call->RightParen);
            } else if (statement->SqlStatementType == sstInsert && call->funcname != nullptr &&
                       !MySameText(call->funcname->GetAsText(), u"openquery")) {
                // INSERT INTO t (a, b): the target table and its column list.
                nameAsTable();
                // From here the argument list counts as the target's columns. LeftParen and
                // RightParen of the table were filled earlier from the same two slots, before this
                // assignment, so they do not pick up the column list's parentheses. OPENQUERY is
                // kept out of this branch because its arguments are those of a real function
                // source.
                ref->TargetColumns = call->Args;
                ref->ColumnListLeftParen = call->LeftParen;
                ref->ColumnListRightParen = call->RightParen;
            } else {
                table->TableType = lttfunc;
                table->SetTableFunc(call);
                call->doParse(statement, table, eltable);
            }
            break;
        }
        case T_TableValueConstructor: {
            table->TableType = lttTableValueConstructor;
            table->SetOtherSourceNode(inner);
            // One field list per row, which the constructor writes and walks.
            auto* tvc = static_cast<TKx_TableValueConstructor*>(inner);
            // The rows are built only while the list is still empty; parsing a second time would
            // risk adding every row's field list again.
            if (tvc->FieldLists->Count() == 0) tvc->DoParse(statement, table);
            break;
        }
        case T_MergeStmt: {
            // (MERGE ... OUTPUT ...) AS x: the rows of the OUTPUT clause as a table.
            table->TableType = lttMssqlMerge;
            // The nested MERGE takes over the token handlers of the enclosing statement, so its
            // tables and fields are reported to the same listeners. Root, location and handlers
            // must all be in place before DoParseStatement, which works from them.
            auto* merge = new TMergeSqlStatement(statement->DBVendor);
            statement->getyaccobj()->Add(merge);
            merge->Root = inner;
            merge->Location = eltable;
            merge->SetOnTableToken(statement->OnTableToken());
            merge->SetOnFieldToken(statement->OnFieldToken());
            // The table's other-source slot holds the nested statement, which writes, walks
            // and lays out the MERGE node.
            table->SetOtherSourceNode(merge);
            merge->DoParseStatement(statement);
            break;
        }
        case T_DataChangeTableRef: {
            // FINAL TABLE (INSERT ...): the rows the nested statement changed, as a table.
            table->TableType = lttDataChangeTableRef;
            // This ref hides the outer one until the end of the case: here it is the data change
            // node, while after the switch ref is the table reference again.
            auto* ref = static_cast<TKx_DataChangeTableRef*>(inner);
            TCustomSqlStatement* change = nullptr;
            switch (ref->ChangeKind) {
                case dctrInsert: change = new TInsertSqlStatement(statement->DBVendor); break;
                case dctrUpdate: change = new TUpdateSqlStatement(statement->DBVendor); break;
                case dctrDelete: change = new TDeleteSqlStatement(statement->DBVendor); break;
                default: break;
            }
            table->SetOtherSourceNode(inner);
            // A change kind outside insert, update and delete leaves the table with its node but
            // without a bound statement, so code that reads BoundStatement has to expect that.
            if (change == nullptr) break;
            statement->getyaccobj()->Add(change);
            change->Root = ref->ChangeStatement;
            change->Location = eltable;
            change->SetOnTableToken(statement->OnTableToken());
            change->SetOnFieldToken(statement->OnFieldToken());
            // The link from the node to its statement is made before the parse, so anything that
            // reaches the node during DoParseStatement already finds the bound statement.
            ref->BoundStatement = change;
            change->DoParseStatement(statement);
            break;
        }
        case T_MssqlOpenXml:
            table->TableType = lttMssqlOpenXml;
            table->SetOtherSourceNode(inner);
            break;
        case T_MssqlChangeTable:
            table->TableType = lttMssqlChangeTable;
            table->SetOtherSourceNode(inner);
            break;
        case T_MsSQLContainFreeTableRef:
            table->TableType = lttMsSQLContainFreeTableRef;
            table->SetOtherSourceNode(inner);
            break;
        case T_MssqlOpenRowSet:
            table->TableType = lttMssqlOpenRowSet;
            table->SetOtherSourceNode(inner);
            break;
        default:
            // Kinds whose statements do not exist yet keep their node for text and walk.
            table->TableType = inner != nullptr ? lttExpr : lttUnknown;
            table->SetTableExpr(inner);
            break;
    }
    // Oracle clauses of a table reference: FROM t AS OF ..., t PX_GRANULE (...), TABLE (...),
    // ONLY (...), (subquery) PARTITION (p), t PIVOT (...).
    if (ref->FlashbackClause != nullptr) table->SetFlashbackClause(ref->FlashbackClause);
    if (ref->PxGranuleClause != nullptr) table->SetPartitionClause(ref->PxGranuleClause);
    if (ref->PartitionExtensionClause != nullptr)
        table->SetTrailingClause(ref->PartitionExtensionClause);
    // An Oracle pivot takes the place of the value set from PivotClause near the top, so the later
    // assignment wins if both are present.
    if (ref->OraclePivotTable != nullptr) table->SetPivotTable(ref->OraclePivotTable);
    // Two spellings share the collection flag of the reference. ONLY (...) keeps its keyword token
    // on the table, and any other keyword just marks the table as a collection.
    if (ref->IsCollection && ref->CollectionKeyword != nullptr) {
        if (MySameText(ref->CollectionKeyword->AsText, u"ONLY"))
            table->SetOnlyToken(ref->CollectionKeyword);
        else
            table->SetIsTableCollection(true);
    }
    // The order matters to handlers. OnStatementTable fires when the source has been resolved but
    // before addToTables and before the alias token is set; the alias event comes last, when the
    // table is registered and carries its alias.
    if (statement->OnStatementTable()) statement->OnStatementTable()(statement, statement, table);
    statement->addToTables(table);
    if (ref->PivotClause != nullptr) ref->PivotClause->DoParse(statement, table);
    if (ref->AliasClause != nullptr) {
        if (TSourceToken* alias = ref->AliasClause->GetAliasToken()) {
            alias->DBObjType = ttObjTableAlias;
            alias->Location = eltable;
            table->SetTableAliasToken(alias);
            statement->DoOnTableTokenEvent(table, alias, false);
        }
    }
    return table;
}

// ---------------------------------------------------------------------------------------------
// Joins

namespace {

// LEFT and LEFT OUTER, and likewise the right and full forms, keep separate values, so the way the
// join was written is not lost. Kinds without a counterpart here, such as JOIN_STRAIGHT and
// JOIN_UNION, become sjtNone.
TSelectJoinType selectJoinType(TJoinType t) {
    switch (t) {
        case JOIN_CROSS: return sjtCross;
        case JOIN_NATURAL: return sjtNatural;
        case JOIN_CROSSAPPLY: return sjtCrossApply;
        case JOIN_OUTERAPPLY: return sjtOuterApply;
        case JOIN_INNER: return sjtjoininner;
        case JOIN_FULL: return sjtfull;
        case JOIN_LEFT: return sjtleft;
        case JOIN_RIGHT: return sjtright;
        case JOIN_FULLOUTER: return sjtfullouter;
        case JOIN_LEFTOUTER: return sjtleftouter;
        case JOIN_RIGHTOUTER: return sjtrightouter;
        default: return sjtNone;
    }
}

// A null alias leaves the join as it is, so an alias set earlier is not wiped.
void addAliasToJoin(TKxJoin* join, TKx_Node* aliasNode) {
    if (aliasNode != nullptr) join->JoinAlias = aliasNode;
}

/// The item for the right operand of a two-source join node.
TKxJoinItem* makeJoinItem(TCustomSqlStatement* statement, TKx_JoinExpr* node) {
    // Turns one join node into an item holding its right operand, the join type, the keyword
    // tokens and the condition. The left operand is not looked at; AnalyzeJoin deals with it. An
    // item is returned even when the right operand yields no table.
    auto* item = new TKxJoinItem(statement);
    item->SetDBVendor(statement->DBVendor);
    TKx_Node* right = node->RightArg;
    // A join on the right, as in a JOIN (b JOIN c ON ...) ON ..., is analysed as a separate join
    // with no target passed in, so its tables do not mix with the items of the outer join.
    if (nodeTag(right) == T_JoinExpr) {
        item->JoinItemJoin = AnalyzeJoin(statement, right, nullptr, false);
        item->JoinItemTableType = jttJoin;
    } else if (TKxTable* t = AnalyzeTableElement(statement, right)) {
        t->SeteffectType(tetSelect);
        t->SetOwnerJoinItem(item);
        item->JoinItemTable = t;
        item->JoinItemTableType = jttTable;
    }
    item->SetJoinType(selectJoinType(node->JoinType));
    TSourceTokenList* raw = item->GetRawTokens();
    TKx_DummyNode* kind = node->JoinKeywords;
    switch (node->JoinType) {
        // These kinds are written with two keywords, for example CROSS JOIN or OUTER APPLY, and
        // both are raw tokens of the node itself instead of sitting in JoinKeywords.
        case JOIN_CROSS:
        case JOIN_NATURAL:
        case JOIN_CROSSAPPLY:
        case JOIN_OUTERAPPLY:
            for (int i = 0; i < 2; ++i)
                if (TSourceToken* t = rawToken(node, i)) raw->Add(t);
            break;
        case JOIN_UNION:
        case JOIN_STRAIGHT:
        case JOIN_NESTED: break;
        default:
            // Tokens are added in the order they are written, since the raw list is an ordered
            // record of the keywords. LEFT OUTER HASH JOIN gives LEFT, OUTER, the hint HASH and
            // then JOIN from the node's own first raw token.
            if (kind != nullptr && kind->Token1 != nullptr) {
                raw->Add(kind->Token1);
                // JOIN and INNER JOIN share the type JOIN_INNER. Only the presence of the keyword
                // token tells them apart, so HasInner is set just when INNER was written.
                if (node->JoinType == JOIN_INNER) {
                    item->InnerToken = kind->Token1;
                    item->HasInner = true;
                }
            }
            if (kind != nullptr && kind->Token2 != nullptr) raw->Add(kind->Token2);
            if (node->JoinHintToken != nullptr) {
                raw->Add(node->JoinHintToken);
                item->JoinHintToken = node->JoinHintToken;
            }
            if (TSourceToken* join = rawToken(node, 0)) raw->Add(join);
            break;
    }
    // The original qualifier node is kept beside the derived condition. USING (x, y) has only
    // column names, so they are turned into an expression and both forms can be read through
    // JoinQual; the qualifier type still tells which one was written. A join without a qualifier,
    // such as CROSS JOIN, skips this.
    if (auto* qual = dynamic_cast<TKx_JoinQual*>(node->JoinQual)) {
        item->QualNode = qual;
        if (qual->QualKind == sjqUsing) {
            item->SetJoinQualType(sjqUsing);
            item->SetJoinQual(namelisttobinaryexpr(statement, qual->UsingColumns));
        } else {
            item->SetJoinQualType(sjqOn);
            item->SetJoinQual(qual->OnCondition);
        }
    }
    return item;
}

}  // namespace

// Fills the given join, or a new one if join is null, from a join tree and returns it. A node that
// is not a join expression gives back the join argument unchanged, which may be nullptr. The
// nested flag decides what parentheses mean: true makes the parenthesised part a join of its own
// inside the result, false folds it into the target and counts the level in NestLevel.
TKxJoin* AnalyzeJoin(TCustomSqlStatement* statement, TKx_Node* joinNode, TKxJoin* join,
                     bool nested) {
    auto* node = dynamic_cast<TKx_JoinExpr*>(joinNode);
    if (node == nullptr || statement == nullptr) return join;
    auto newJoin = [&] {
        auto* j = new TKxJoin(statement);
        j->SetDBVendor(statement->DBVendor);
        return j;
    };
    if (node->JoinType == JOIN_NESTED) {
        TSourceToken* open = rawToken(node, 0);
        TSourceToken* close = rawToken(node, 1);
        if (nested) {
            TKxJoin* result = join != nullptr ? join : newJoin();
            // The content of the parentheses gets a fresh join, and the result holds it in place
            // of a first table. A null inner means the content was not a join expression, and the
            // result is returned without a source.
            TKxJoin* inner = AnalyzeJoin(statement, node->LeftArg, nullptr, true);
            if (inner == nullptr) return result;
            result->SetJoinJoin(inner);
            result->SetJoinTableType(jttJoin);
            addAliasToJoin(inner, node->JoinAlias);
            TSourceTokenList* raw = inner->GetRawTokens();
            // NestLevel tells how many opening parentheses stand at the front of the raw list, so
            // the new one is inserted right after them and the closing one goes to the end. The
            // count must be raised after each pair, or the next insertion would land in the wrong
            // place.
            if (open != nullptr) raw->Insert(inner->NestLevel, open);
            if (close != nullptr) raw->Add(close);
            ++inner->NestLevel;
            return result;
        }
        TKxJoin* target = join;
        // The alias is attached only when the target is created here. A join passed in by the
        // caller keeps whatever alias it has.
        if (target == nullptr) {
            target = newJoin();
            addAliasToJoin(target, node->JoinAlias);
        }
        TSourceTokenList* raw = target->GetRawTokens();
        if (close != nullptr) raw->Insert(target->NestLevel, close);
        if (open != nullptr) raw->Insert(target->NestLevel, open);
        // Keep the layout: opening parentheses first, then the closing ones.
        std::vector<TSourceToken*> opens, closes;
        for (int i = 0; i < raw->Count(); ++i) {
            TSourceToken* t = raw->GetItem(i);
            (t->AsText == u"(" ? opens : closes).push_back(t);
        }
        raw->Clear();
        for (TSourceToken* t : opens) raw->Add(t);
        for (auto it = closes.rbegin(); it != closes.rend(); ++it) raw->Add(*it);
        // The same target is passed further down, so extra parentheses add a level but no join
        // object: ((a JOIN b)) ends as one join with NestLevel 2, table a and a single item for b.
        ++target->NestLevel;
        return AnalyzeJoin(statement, node->LeftArg, target, false);
    }
    // A left-deep chain a JOIN b JOIN c … is walked down its left spine in a loop.
    std::vector<TKx_JoinExpr*> spine{node};
    // For a JOIN b JOIN c the root is (a JOIN b) JOIN c, so the spine holds the outer node first
    // and the inner one second, and the leftmost operand is a. Long chains therefore cost no
    // recursion. Parentheses end the walk, because they need the handling above.
    while (auto* left = dynamic_cast<TKx_JoinExpr*>(spine.back()->LeftArg)) {
        if (left->JoinType == JOIN_NESTED) break;
        spine.push_back(left);
    }
    TKx_Node* leftMost = spine.back()->LeftArg;
    TKxJoin* result = join;
    if (nodeTag(leftMost) == T_JoinExpr) {
        // The leftmost operand is a parenthesised join here. If a join is already being filled, it
        // must become a separate inner join. In ((a JOIN b) JOIN c) the outer parentheses create
        // the target, a JOIN b becomes its inner join and c its item. In (a JOIN b) JOIN c there
        // is no target yet, so with nested false one join holds a, then b and c as items.
        result = AnalyzeJoin(statement, leftMost, join, join != nullptr ? true : nested);
    } else {
        if (result == nullptr) result = newJoin();
        if (TKxTable* t = AnalyzeTableElement(statement, leftMost)) {
            t->SeteffectType(tetSelect);
            t->SetOwnerJoin(result);
            result->SetJoinTable(t);
            result->SetJoinTableType(jttTable);
        }
    }
    if (result == nullptr) result = newJoin();
    // The spine was collected from the outside in, so it is read backwards to add the items in
    // source order: b before c in a JOIN b JOIN c.
    for (auto it = spine.rbegin(); it != spine.rend(); ++it)
        result->JoinItems->Add(makeJoinItem(statement, *it));
    return result;
}

// ---------------------------------------------------------------------------------------------
// WITH clause and column links of the statement base

void TCustomSqlStatement::DoParseCTE(TKx_List* list, TSourceToken* withToken,
                                     TSourceToken* semicolonToken) {
    // The clause object is created and takes its tokens before the list is checked, so a null list
    // leaves an empty clause, not a null CTE. List entries of another node type are skipped.
    CTE = new TKxCTE(this);
    CTE->WithToken = withToken;
    CTE->SemicolonToken = semicolonToken;
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items) {
        auto* node = dynamic_cast<TKx_Common_table_expression*>(item);
        if (node == nullptr) continue;
        auto* cte = new TCommonTableExpression(this);
        cte->SeparatorToken = node->SeparatorToken;
        cte->CteName = dynamic_cast<TKx_Attr*>(node->CteName);
        if (cte->CteName != nullptr) {
            if (TSourceToken* name = cte->CteName->getlasttoken()) {
                // Kind and location are put on the name token before DoOnTableTokenEvent, so a
                // handler already sees it as the declaration of a common table expression.
                name->DBObjType = ttobjTableCTE;
                name->Location = elctenamedeclare;
            }
            cte->CteName->SetAttrTypeDirectly();
            if (TSourceToken* name = cte->CteName->getlasttoken())
                DoOnTableTokenEvent(cte->CteName, name, false);
        }
        cte->LeftParen = node->ColumnsLeftParen;
        cte->RightParen = node->ColumnsRightParen;
        cte->AsToken = node->AsKeyword;
        cte->CteNameList = node->ColumnNames;
        // The entry is added before its query is parsed. While q is being parsed, CteItems
        // therefore holds this entry and the earlier ones, but none of those that follow.
        CTE->CteItems->Add(cte);
        if (node->Query != nullptr) {
            auto* q = new TSelectSqlStatement(DBVendor);
            getyaccobj()->Add(q);
            q->Root = node->Query;
            // The flag, the handlers and the link from the entry are all set ahead of
            // DoParseStatement, because the parse can raise token events and needs to know what
            // kind of query it handles.
            q->SetisQueryOfCTE(true);
            q->SetOnTableToken(OnTableToken());
            q->SetOnFieldToken(OnFieldToken());
            cte->CteQuery = q;
            q->DoParseStatement(this);
        }
        // Only an explicit column list produces fields. WITH c (x, y) AS (...) adds two to
        // CteColumns, while WITH c AS (...) adds none here.
        if (cte->CteNameList == nullptr) continue;
        for (TKxVisitedAbs* nameItem : cte->CteNameList->Items) {
            TSourceToken* name = asToken(nameItem);
            if (name == nullptr) continue;
            auto* field = new TKxField(cte);
            field->FieldType = lftColumn;
            field->ColumnNameToken = name;
            cte->CteColumns->Add(field);
            name->DBObjType = ttObjField;
            name->Location = elctenamedeclare;
            // Each declared column is reported together with the name token of its table
            // expression, so for WITH c (x) the event carries x and c. Without a name the table
            // token is nullptr.
            DoOnFieldTokenEvent(cte->CteName,
                                name, cte->CteName != nullptr ? cte->CteName->getlasttoken() : nullptr,
                                true);
        }
    }
}

bool TCustomSqlStatement::linkToFirstTable(TKxField* field, int failures) {
    (void)failures;
    // Assigns the field to the first table of the statement, without checking that the table has
    // such a column. The result is false when there is no first table or no field, and then
    // nothing has been linked.
    TKxTable* first = getTables()->GetTable(0);
    if (first == nullptr || field == nullptr) return false;
    giveFieldToTable(first, field, true);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Name and expression lists

WideString NamelistAsText(TKx_List* list, bool onePerLine) { return namelist(list, onePerLine, false); }

WideString NamelistAsPrettyText(TKx_List* list, bool onePerLine) {
    return namelist(list, onePerLine, true);
}

// Items are written one after another, with no separator between them, and entries that are
// neither token nor node are left out.
WideString NamelistAsXmlText(TKx_List* list) {
    WideString x;
    if (list == nullptr) return x;
    for (TKxVisitedAbs* item : list->Items) {
        if (TSourceToken* t = asToken(item)) x += t->GetAsXmlText();
        else if (TKx_Node* n = asNode(item)) x += n->GetAsXmlText();
    }
    return x;
}

// Walks items and separators in the order they are written: item, separator, next item. Unlike the
// text functions it invents nothing, so where no separator token exists the visitor simply goes on
// to the next item.
void VisitNamelist(TKx_List* list, TKxVisitorAbs* visitor) {
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        if (TKxVisitedAbs* item = list->GetItems(i)) item->Iterate(visitor);
        if (i + 1 < list->Count()) {
            TSourceToken* sep = separatorOf(list->GetItems(i + 1));
            if (sep != nullptr) sep->Iterate(visitor);
        }
    }
}

WideString ExprlistAsText(TKx_List* list) { return namelist(list, false, false); }

// Each item is shifted by the length of the text before it, so the layout depends on building the
// text strictly from left to right. Line breaks are added only for a stacked GROUP BY list; other
// locations get the items and separators in a row. No separator follows the last item.
WideString ExprlistAsPrettyText(TKx_List* list, TKxOwnerLocation location) {
    WideString text;
    if (list == nullptr) return text;
    for (int i = 0; i < list->Count(); ++i) {
        text += AdjustPos(itemText(list->GetItems(i), true), GetPPLength(text));
        if (i + 1 >= list->Count()) break;
        TSourceToken* sep = separatorOf(list->GetItems(i + 1));
        const WideString s = sep != nullptr ? sep->GetAsPrettyText() : WideString(u",");
        // The location is tested first, so the format options are read only for GROUP BY lists;
        // for those gFmtOpt must be set.
        if (location != elgroupby || gFmtOpt->Select_Groupby_Style != asStacked) {
            text += s;
            continue;
        }
        // For the items a and b the first option gives "a," then a break and "b"; the second gives
        // "a", a break and ",b"; the third is like the second but with a space after the comma.
        // Any other value keeps both on one line.
        switch (gFmtOpt->LinefeedsComma_options) {
            case lfAfterComma: text = PPAddLinebreak(text + s); break;
            case lfBeforeComma: text = PPAddLinebreak(std::move(text)) + s; break;
            case lfbeforeCommaWithSpace: text = PPAddLinebreak(std::move(text)) + s + u" "; break;
            default: text += s; break;
        }
    }
    return text;
}

WideString ExprlistAsXmlText(TKx_List* list) {
    WideString x;
    if (list == nullptr) return x;
    for (int i = 0; i < list->Count(); ++i) {
        // The break goes in front of every item but the first, so the text does not end with one.
        // It is added even if the item itself produces no XML.
        if (i > 0) x += return_code;
        if (TKx_Node* n = asNode(list->GetItems(i))) x += n->GetAsXmlText();
        else if (TSourceToken* t = asToken(list->GetItems(i))) x += t->GetAsXmlText();
    }
    return x;
}

void VisitExprlist(TKx_List* list, TKxVisitorAbs* visitor) { VisitNamelist(list, visitor); }

// Only expression items are parsed. Null entries, tokens and other nodes fail the cast and are
// passed over, so a mixed list is allowed.
void ParseExprlist(TKx_List* list, TCustomSqlStatement* statement, TKxOwnerLocation location) {
    if (list == nullptr) return;
    for (TKxVisitedAbs* item : list->Items)
        if (auto* e = dynamic_cast<TKxCustomExpression*>(item))
            e->doParse(statement, location, true, nullptr);
}

}  // namespace zant
