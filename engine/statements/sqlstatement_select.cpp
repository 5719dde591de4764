// TSelectSqlStatement: construction, binding of the grammar's query node into the model (plain
// blocks and set operations, the latter in a loop), column resolution against the result
// columns, and the visitor walk. Text rebuild, XML and layout live in their own files.
#include <typeinfo>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_forclause.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::rawToken;
using parsenodes::rawCount;
using parsenodes::visit;

/// The FROM keyword's grammar code: a select list whose first column is this word was cut short.
constexpr int32_t kCodeFrom = 329;

// Null counts as not a set operation, so callers can pass LeftStmt or RightStmt without testing
// them first. The destructor, the binding loop and the walk all decide with this whether a node
// has operands still to handle.
bool isSetOperation(const TSelectSqlStatement* s) { return s != nullptr && s->SetOperator != sltNone; }

/// A trailing clause kept as keyword slots (FETCH FIRST, OPTIMIZE FOR, WITH UR): the holder,
/// then each of its words, so a walk offers every token of the query.
void visitWords(TKx_DummyNode* clause, TKxVisitorAbs* visitor) {
    if (clause == nullptr) return;
    visit(clause, visitor);
    clause->IterateAllTokens(visitor);
}

/// The first answer of `fn` that is not empty, asked of each query block of a set-operation tree
/// left operand first; the tree is walked with a stack, so long chains cannot overflow it.
template <class Fn>
auto firstInQueryBlocks(TSelectSqlStatement* root, Fn fn) -> decltype(fn(root)) {
    std::vector<TSelectSqlStatement*> pending{root};
    while (!pending.empty()) {
        TSelectSqlStatement* q = pending.back();
        pending.pop_back();
        if (isSetOperation(q)) {
            // The right operand is pushed first so that the left one is popped first. For (A UNION
            // B) UNION C the stack holds C below A UNION B, then C, B, A, and the blocks are asked
            // in the order A, B, C. A set node itself is never asked, only its operands.
            if (q->RightStmt != nullptr) pending.push_back(q->RightStmt);
            if (q->LeftStmt != nullptr) pending.push_back(q->LeftStmt);
            continue;
        }
        // The answer must convert to bool: false or a null pointer lets the search go on to the
        // next block, and the first other value ends it.
        if (auto found = fn(q)) return found;
    }
    // Value-initialized result, which is false for the bool search and nullptr for the token
    // search.
    return {};
}

}  // namespace

// Collects the words of the clause as a flat list, so the plain walk and the set walk offer them
// in the same order. A null node or one of another class gives an empty list, which lets callers
// loop over the result without a test.
std::vector<TSourceToken*> forClauseTokens(TKx_Node* node) {
    std::vector<TSourceToken*> out;
    auto* f = dynamic_cast<_TMssqlForClause*>(node);
    if (f == nullptr) return out;
    auto add = [&](TSourceToken* t) {
        if (t != nullptr) out.push_back(t);
    };
    add(f->_stFor);
    add(f->_stBrowse);
    add(f->_stXml);
    if (_TMssqlForXmlClause* x = f->XmlClause) {
        // The order of this list is the order in which the walk offers the tokens. Slots that are
        // not filled are null and are dropped by add, so one list serves every XML mode.
        for (TSourceToken* t : {x->_stRaw, x->_stAuto, x->_stExplicit, x->_stPath, x->_stLeftParen,
                                x->_stElementName, x->_stRightParen})
            add(t);
        if (x->Directives != nullptr) {
            for (TKxVisitedAbs* item : x->Directives->Items) {
                auto* d = dynamic_cast<TKx_DummyNode*>(item);
                if (d == nullptr) continue;
                // The separator goes in ahead of its directive's own words. Up to eight word slots
                // are read per directive, and the empty ones fall out in add.
                add(d->SeparatorToken);
                for (int i = 1; i <= 8; ++i) add(d->tokenAt(i));
            }
        }
    }
    return out;
}

// JoinTables is created here and lives as long as the statement; clear, the FROM binding and the
// walk use it without a null test.
TSelectSqlStatement::TSelectSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor), JoinTables(std::make_unique<TKxJoinList>()) {
    SqlStatementType = sstSelect;
    NodeTag = T_TranslatedSelectStmt;
}

TSelectSqlStatement::~TSelectSqlStatement() {
    // Operands that are set operations are taken out of their parents' object lists and freed
    // here one by one, so a long chain of set operations is not freed one call level per link.
    if (!isSetOperation(LeftStmt) && !isSetOperation(RightStmt)) return;
    std::vector<TSelectSqlStatement*> detached;
    std::vector<TSelectSqlStatement*> pending{this};
    while (!pending.empty()) {
        TSelectSqlStatement* node = pending.back();
        pending.pop_back();
        for (TSelectSqlStatement* op : {node->LeftStmt, node->RightStmt}) {
            // Operands were added to the object list of their parent in bindSetNode, so each must
            // be taken out of that same list before it may be deleted here. One that Extract does
            // not hand over is left alone, which avoids freeing it twice.
            if (!isSetOperation(op) || !node->getyaccobj()->Extract(op)) continue;
            detached.push_back(op);
            pending.push_back(op);
        }
    }
    // Each operand entered the list before its own operands did, so parents are deleted first.
    // That order matters: the destructor of a parent reads SetOperator of its operands, which must
    // still be alive at that moment.
    for (TSelectSqlStatement* op : detached) delete op;
}

// Gives null unless the root is a SELECT node. Binding then returns -1, the paren and keyword
// lookups pass the null on to rawToken, and Iterate walks nothing.
TKx_SelectStmt* TSelectSqlStatement::rawQuery() const {
    if (Root == nullptr || Root->NodeTag != T_SelectStmt) return nullptr;
    // Asked at every step of binding and layout: the exact class answers without the cast.
    if (typeid(*Root) == typeid(TKx_SelectStmt)) return static_cast<TKx_SelectStmt*>(Root);
    return dynamic_cast<TKx_SelectStmt*>(Root);
}

// The raw tokens of a query start with its parentheses in a fixed layout: all opening ones, then
// the inner closing ones, then the outer closing ones, and after them SELECT. With one outer and
// one inner pair, the opening ones are 0 and 1, the inner close is 2, the outer close is 3 and
// SELECT is 4.
TSourceToken* TSelectSqlStatement::openParen(int i) const {
    if (i < 0 || i >= OuterParenCount + InnerParenCount) return nullptr;
    return rawToken(rawQuery(), i);
}

TSourceToken* TSelectSqlStatement::innerCloseParen(int i) const {
    if (i < 0 || i >= InnerParenCount) return nullptr;
    return rawToken(rawQuery(), OuterParenCount + InnerParenCount + i);
}

// Skips the opening parentheses of both kinds and the inner closing ones, hence the inner count
// taken twice. The index depends on both counts, so they must be set from the raw node before this
// is called.
TSourceToken* TSelectSqlStatement::outerCloseParen(int i) const {
    if (i < 0 || i >= OuterParenCount) return nullptr;
    return rawToken(rawQuery(), OuterParenCount + 2 * InnerParenCount + i);
}

// A set operation has no SELECT word of its own, only its operands do, so it answers null. For a
// plain block the keyword follows every parenthesis, opening and closing, hence twice the sum of
// both counts.
TSourceToken* TSelectSqlStatement::selectKeyword() const {
    if (SetOperator != sltNone) return nullptr;
    return rawToken(rawQuery(), 2 * (OuterParenCount + InnerParenCount));
}

void TSelectSqlStatement::clear() {
    SetOperator = sltNone;
    OuterParenCount = 0;
    InnerParenCount = 0;
    CTE = nullptr;
    // The list is emptied and not released, since later binding and walking dereference it
    // directly.
    JoinTables->Clear();
    BulkCollectInto = false;
    TCustomSqlStatement::clear();
}

// ---------------------------------------------------------------------------------------------
// Binding

void bindSubquery(TSelectSqlStatement* query, TCustomSqlStatement* owner) {
    // Bound once: a second bind would add every field and table again.
    if (query == nullptr || query->Parsed || query->GetErrorCount() > 0) return;
    // The callbacks are copied before binding starts, so tables and fields found inside the
    // subquery are reported to the same listeners as those of the enclosing statement.
    if (owner != nullptr) {
        query->SetOnTableToken(owner->OnTableToken());
        query->SetOnFieldToken(owner->OnFieldToken());
    }
    // A query that already carries its root node only has to be bound; without one it goes through
    // ParseStatement.
    if (query->GetRoot() != nullptr)
        query->DoParseStatement(owner);
    else
        query->ParseStatement(owner, false);
}

TSelectSqlStatement* TSelectSqlStatement::makeNested(TKx_Node* rawNode, TCustomSqlStatement* owner) {
    return makeSubqueryStatement(rawNode, owner);
}

// Entry point of binding: a plain block goes to DoParseStatementNonSet, a set operation through
// the loop below. It returns 0 or -1 and lets no exception out; a throw becomes an error entry by
// way of bindFailed. SetOperator is taken from the raw node first because the choice depends on
// it.
int TSelectSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_SelectStmt* raw = rawQuery();
    if (raw == nullptr) return -1;
    SetOperator = raw->SetType;
    try {
        if (SetOperator == sltNone) {
            SetOwnerStmt(owner);
            const int r = DoParseStatementNonSet(owner);
            Parsed = r == 0;
            return r < 0 ? -1 : 0;
        }
        // Handed to the ORDER BY and FOR UPDATE binding of each set node, so subqueries in those
        // clauses are bound under the enclosing statement when there is one, and under this one
        // otherwise.
        TCustomSqlStatement* nestedOwner = owner != nullptr ? owner : this;
        SetOwnerStmt(owner);
        // The tree of set operations is bound with a work list: a left-deep chain of UNIONs
        // is one loop, and only nodes whose two operands are both set operations queue one.
        std::vector<TSelectSqlStatement*> pending{this};
        while (!pending.empty()) {
            TSelectSqlStatement* node = pending.back();
            pending.pop_back();
            while (node != nullptr) {
                // The operands do not exist until this call creates them, so the tests on LeftStmt
                // and RightStmt have to come after it. Plain operands are already fully bound when
                // it returns; only set operands are left for the loop.
                bindSetNode(node, nestedOwner);
                const bool leftSet = isSetOperation(node->LeftStmt);
                const bool rightSet = isSetOperation(node->RightStmt);
                if (leftSet && rightSet) {
                    // The loop follows the left side at once and queues the right one. For (A
                    // UNION B) UNION (C UNION D) the root is bound first, then A UNION B, and C
                    // UNION D is taken from the queue afterwards. For (A UNION B) UNION C nothing
                    // is queued.
                    pending.push_back(node->RightStmt);
                    node = node->LeftStmt;
                } else if (leftSet) {
                    node = node->LeftStmt;
                } else if (rightSet) {
                    node = node->RightStmt;
                } else {
                    node = nullptr;
                }
            }
        }
        return 0;
    } catch (const std::exception& e) {
        bindFailed(e.what());
        return -1;
    } catch (...) {
        bindFailed("binding failed");
        return -1;
    }
}

void TSelectSqlStatement::bindFailed(const char* why) {
    // The statement stays unparsed, with an entry saying why, and goes to the fallback formatter.
    Parsed = false;
    SetErrorMessage(spError, FromUtf8(why), u"fatal error 100090", -1, -1);
}

// Binds one set node without descending into operands that are set operations themselves, which is
// what keeps the caller's loop flat. It works on the node passed in, not on this, and sets nothing
// when that node has no SELECT root.
void TSelectSqlStatement::bindSetNode(TSelectSqlStatement* node, TCustomSqlStatement* nestedOwner) {
    TKx_SelectStmt* raw = node->rawQuery();
    if (raw == nullptr) return;
    node->SetOperator = raw->SetType;
    // The WITH list is handled before the operands are created, so it has been processed by the
    // time plain operands, which have this node as owner, are bound.
    if (raw->CteList != nullptr) {
        node->isHasCTE = true;
        node->DoParseCTE(raw->CteList, raw->_stCteToken1, raw->_stCteToken2);
    }
    auto operand = [&](TKx_SelectStmt* rawOperand) -> TSelectSqlStatement* {
        if (rawOperand == nullptr) return nullptr;
        auto* s = new TSelectSqlStatement(node->DBVendor);
        // The object list of the node owns the new operand from here on; the destructor looks for
        // it in the same list.
        node->getyaccobj()->Add(s);
        s->SetOwnerStmt(node);
        s->Root = rawOperand;
        // Set at once, although binding sets it again, because the loop in DoParseStatement tests
        // the operand with isSetOperation before that operand has been bound.
        s->SetOperator = rawOperand->SetType;
        s->SetOnTableToken(node->OnTableToken());
        s->SetOnFieldToken(node->OnFieldToken());
        // Only a plain operand is bound on the spot, after its root, owner and callbacks are in
        // place. A set operand is returned unbound and gets its turn in the loop.
        if (s->SetOperator == sltNone) s->DoParseStatementNonSet(node);
        return s;
    };
    node->SetLeftStmt(operand(raw->LeftQuery));
    node->SetRightStmt(operand(raw->RightQuery));
    // The raw node holds the numbers of outer and inner parentheses in these two fields. A count
    // that is already set is kept, and the paren lookups index the raw tokens with whatever stands
    // here.
    if (node->OuterParenCount == 0) node->OuterParenCount = raw->KeywordOffset1;
    if (node->InnerParenCount == 0) node->InnerParenCount = raw->KeywordOffset2;
    // The last argument leaves the NULLS option of the items uncopied for a set operation; a plain
    // block passes true.
    node->SortClause = node->bindOrderBy(raw, nestedOwner, false);
    node->ComputeClause = raw->ComputeClause;
    node->ForUpdateClause = node->bindForUpdate(raw, nestedOwner);
    if (node->ForUpdateClause != nullptr && node->ForUpdateClause->ForUpdateType == futUpdate)
        node->MarkFieldsInExpr(node->ForUpdateClause->UpdateList);
    node->MssqlForClause = raw->ForClause;
    node->FetchFirstClause = raw->FetchFirstClause;
    node->LimitClause = raw->LimitClause;
    node->MssqlOptionClause = raw->OptionClause;
    node->Parsed = true;
}

TKxOrderByList* TSelectSqlStatement::bindOrderBy(TKx_SelectStmt* raw,
                                                 TCustomSqlStatement* nestedOwner, bool copyNulls) {
    return BindOrderByItems(this, raw->OrderByList, nestedOwner, copyNulls);
}

// Builds the model list from the raw ORDER BY items. No raw list gives null and not an empty list,
// and the walk relies on that: a null SortClause decides where the inner closing parentheses go.
// The list belongs to the object list of the statement passed in. Entries of another class are
// skipped.
TKxOrderByList* BindOrderByItems(TCustomSqlStatement* statement, TKx_List* items,
                                 TCustomSqlStatement* nestedOwner, bool copyNulls) {
    if (items == nullptr) return nullptr;
    auto* list = new TKxOrderByList();
    statement->getyaccobj()->Add(list);
    for (TKxVisitedAbs* entry : items->Items) {
        auto* src = dynamic_cast<TKx_SortGroupBy*>(entry);
        if (src == nullptr) continue;
        auto* item = new TKxOrderBy(statement);
        item->SourceNode = src;
        item->SeparatorToken = src->SeparatorToken;
        item->OrderItemKind = src->ItemKind;
        // Kind 2 keeps the ORDER OF words with their designator and kind 3 the INPUT SEQUENCE
        // words. Neither takes a sort expression, a direction or a NULLS option, so those are read
        // only in the last branch.
        if (src->ItemKind == 2) {
            item->OrderToken = src->_stOrder;
            item->OfToken = src->_stOf;
            item->DesignatorNode = src->Designator;
        } else if (src->ItemKind == 3) {
            item->InputToken = src->_stInput;
            item->SequenceToken = src->_stSequence;
        } else {
            TKx_Node* expr = src->SortExpr;
            // A bare query as sort key has to become a statement of its own; other keys stay
            // expressions and are bound in the ORDER BY context. A key that is neither leaves the
            // item with just its source node and separator.
            if (expr != nullptr && expr->NodeTag == T_SelectStmt) {
                item->SetsortSubquery(makeSubqueryStatement(expr, nestedOwner));
                item->SetSortItemType(sitSubquery);
            } else if (auto* e = dynamic_cast<TKxCustomExpression*>(expr)) {
                item->SetSortItemType(sitExpression);
                item->SetSortExpr(e);
                e->doParse(nestedOwner, elorderby, true, nullptr);
            }
            // The word is compared in lower case, so DESC, Desc and desc all give srtDesc. With no
            // word written, the sort type is left as the item was created and is not forced to
            // ascending.
            if (src->_stSortOrder != nullptr) {
                const WideString dir = kxWideLowerCase(src->_stSortOrder->AsText);
                if (dir == u"asc") item->SetSortType(srtAsc);
                if (dir == u"desc") item->SetSortType(srtDesc);
            }
            if (copyNulls && src->NullsKind > 0) item->SetSortNulls(static_cast<TKxSortNulls>(src->NullsKind));
        }
        list->Add(item);
    }
    return list;
}

// Turns the raw clause into its model node, or null when there is none. An update kind outside 1
// to 4 still yields a node, with its type left as constructed, so the walk can offer the clause.
TKxForUpdate* TSelectSqlStatement::bindForUpdate(TKx_SelectStmt* raw,
                                                 TCustomSqlStatement* nestedOwner) {
    TKx_for_update_clause* src = raw->ForUpdateClause;
    if (src == nullptr) return nullptr;
    auto* f = new TKxForUpdate(this);
    f->SourceNode = src;
    auto wait = [&] {
        if (src->WaitOption == nullptr) return;
        if (kxWideLowerCase(src->WaitOption->Str1.str()) == u"nowait") {
            f->SetWaitType(fwtNowait);
        } else {
            f->SetWaitType(fwtWait);
            // A negative number is taken as 0: Int1 of 5 waits 5, Int1 of -1 waits 0. The number
            // is read only when the option is not NOWAIT.
            f->SetWaitTime(src->WaitOption->Int1 < 0 ? 0 : src->WaitOption->Int1);
        }
    };
    switch (src->UpdateKind) {
        case 1:
            f->SetForUpdateType(futUpdate);
            wait();
            // Only this kind carries a column list. It is turned into an expression first and then
            // bound by DoParse; bindSetNode later marks the fields in that same list.
            f->SetUpdateList(qualifiednamelisttobinaryexpr(this, src->ColumnList));
            f->DoParse(nestedOwner);
            break;
        case 2: f->SetForUpdateType(futReadOnly); break;
        case 3:
            f->SetForUpdateType(futUpdateonly);
            wait();
            break;
        case 4: f->SetForUpdateType(futLockInShareMode); break;
        default: break;
    }
    return f;
}

// Binds one plain block clause by clause. It is called directly for operands of a set operation as
// well as from DoParseStatement, so it repeats the root check, sets Parsed itself and catches its
// own exceptions. The passed owner is not used; clauses are bound with this statement as their
// owner.
int TSelectSqlStatement::DoParseStatementNonSet(TCustomSqlStatement* owner) {
    (void)owner;
    TKx_SelectStmt* raw = rawQuery();
    if (raw == nullptr) return -1;
    SetOperator = raw->SetType;
    // Must come before selectKeyword is asked for the hints below, since that index is computed
    // from both counts. Counts that were set earlier are kept.
    if (OuterParenCount == 0) OuterParenCount = raw->KeywordOffset1;
    if (InnerParenCount == 0) InnerParenCount = raw->KeywordOffset2;
    try {
        // VALUES rows in place of a query block: nothing else to bind.
        if (raw->ValueClause != nullptr) {
            ValueClause = raw->ValueClause;
            raw->ValueClause->DoParse(this);
            Parsed = true;
            return 0;
        }
        if (raw->CteList != nullptr) {
            isHasCTE = true;
            DoParseCTE(raw->CteList, raw->_stCteToken1, raw->_stCteToken2);
        }
        if (DBVendor == DbVOracle) {
            // Optimizer hints: comments right after SELECT that begin with /*+ or --+.
            TSourceToken* select = selectKeyword();
            TSourceTokenList* list = select != nullptr ? select->Container : nullptr;
            for (int i = select != nullptr ? select->PosInList + 1 : 0; list != nullptr && i < list->Count(); ++i) {
                TSourceToken* t = list->GetItem(i);
                if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
                if (t->TokenType != ttSlashStarComment && t->TokenType != ttDoublehyphenComment) break;
                const bool hint = t->TokenType == ttSlashStarComment
                                      ? t->AsText.rfind(u"/*+", 0) == 0
                                      : t->AsText.rfind(u"--+", 0) == 0;
                if (!hint) continue;
                t->DBObjType = ttObjOracleHint;
                SetOracleHint(OracleHint.empty() ? t->AsText
                                                 : OracleHint.str() + u" " + t->AsText);
            }
        }
        SelectDistinct = raw->DistinctClause;
        // A clause node that lacks the DISTINCT word itself is treated as no qualifier at all.
        if (raw->DistinctClause != nullptr && raw->DistinctClause->_stDistinct == nullptr)
            SelectDistinct = nullptr;
        // The qualifier writes and walks its keyword as its first raw token.
        if (SelectDistinct != nullptr && raw->DistinctClause->GetRawTokens()->Count() == 0)
            raw->DistinctClause->GetRawTokens()->Add(raw->DistinctClause->_stDistinct);
        MySQLSelectHints = raw->MySQLSelectHints;
        // FROM.
        if (raw->FromList != nullptr) {
            // FROM is bound ahead of TOP and the select list although it is written after them, so
            // columns are bound and the field callback runs with the joins already in place. For
            // FROM a, b JOIN c the list gets two entries: a wrapped single table and a join tree.
            for (TKxVisitedAbs* entry : raw->FromList->Items) {
                TKx_Node* n = asNode(entry);
                if (n == nullptr) continue;
                TKxJoin* join = nullptr;
                if (n->NodeTag == T_JoinExpr) {
                    join = AnalyzeJoin(this, n, nullptr, true);
                    if (join != nullptr) join->DoParse(this);
                } else if (n->NodeTag == T_TableRef) {
                    TKxTable* table = AnalyzeTableElement(this, n);
                    if (table != nullptr) table->SeteffectType(tetSelect);
                    // A table standing alone is wrapped in a join of type jttTable, so JoinTables
                    // holds one kind of element and code that goes over it needs no second case.
                    join = new TKxJoin(this);
                    join->SetDBVendor(DBVendor);
                    join->SetJoinTable(table);
                    join->SetJoinTableType(jttTable);
                    if (table != nullptr) table->SetOwnerJoin(join);
                }
                if (join == nullptr) continue;
                // The separator is taken from the raw FROM entry, not from the table inside it,
                // because the entry as a whole is what the list separates.
                join->SeparatorToken = n->SeparatorToken;
                JoinTables->Add(join);
            }
        }
        // TOP.
        topclause = raw->TopClause;
        if (topclause != nullptr) topclause->DoParse(this);
        // Select list.
        if (raw->SelectList != nullptr) {
            if (DBVendor == DbVMssql && rawCount(raw->SelectList) == 1)
                getFields()->TrailingToken = rawToken(raw->SelectList, 0);
            for (TKxVisitedAbs* entry : raw->SelectList->Items) {
                auto* target = dynamic_cast<TKx_ResTarget*>(entry);
                if (target == nullptr) continue;
                auto* field = new TKxField(this);
                // Separator, source node, alias and location are filled in before the expression
                // is bound and the callback fires, so a listener sees them set. The field is added
                // to getFields() only after the callback returns.
                field->SeparatorToken = target->SeparatorToken;
                field->SourceNode = target;
                field->AliasClause = target->AliasClause;
                field->Location = elselectlist;
                ExpressionToField(this, target->Expression, field);
                if (OnStatementField()) OnStatementField()(this, this, field);
                getFields()->Add(field);
                markFieldAlias(field);
            }
        }
        // INTO.
        IntoClause = nullptr;
        // IntoClause can stay null although targets were written, so test the raw IntoList to
        // learn whether there is an INTO. The two options steer the walk: one says that three
        // keywords were written and not one, the other that the clause comes after the sort and
        // limit clauses.
        if (raw->IntoList != nullptr) {
            IntoClause = exprlisttobinaryexpr(this, raw->IntoList);
            if (IntoClause != nullptr && DBVendor != DbVOracle)
                IntoClause->doParse(this, elintoclause, true, nullptr);
            BulkCollectInto = raw->IntoOption1;
            IntoAtEnd = raw->IntoOption2;
        }
        // WHERE.
        WhereClause = nullptr;
        if (raw->WhereCondition != nullptr) {
            WhereClause = raw->WhereCondition;
            WhereClause->Location = elWhere;
            // Three raw tokens mean WHERE CURRENT OF, with the cursor name as the condition. That
            // name is no column, so it is not bound as an expression. A non-null CurrentToken
            // later tells the walk to offer the two extra words.
            if (rawCount(raw->WhereNode) == 3) {
                CurrentToken = rawToken(raw->WhereNode, 1);
                OfToken = rawToken(raw->WhereNode, 2);
            } else {
                WhereClause->doParse(this, elWhere, true, nullptr);
            }
        }
        // CONNECT BY / START WITH.
        ConnectByClause = nullptr;
        StartwithClause = nullptr;
        if (TKx_hierarchial_query_clause* h = raw->HierarchicalClause) {
            ConnectByClause = dynamic_cast<TKxCustomExpression*>(h->ConnectByCondition);
            if (ConnectByClause != nullptr) ConnectByClause->doParse(this, elconnectbyclause, true, nullptr);
            StartwithClause = dynamic_cast<TKxCustomExpression*>(h->StartWithCondition);
            if (StartwithClause != nullptr) StartwithClause->doParse(this, elstartwithclause, true, nullptr);
        }
        // GROUP BY.
        GroupbyClause = nullptr;
        // The list alone is not enough: the keywords come from the raw node, so both must be
        // there. The tokens and items are filled in before DoParse runs on the new clause.
        if (raw->GroupByList != nullptr && raw->GroupByNode != nullptr) {
            TKx_DummyNode* g = raw->GroupByNode;
            GroupbyClause = new TKxGroupBy(this);
            GroupbyClause->SourceNode = g;
            GroupbyClause->GroupToken = rawToken(g, 0);
            GroupbyClause->ByToken = rawToken(g, 1);
            GroupbyClause->GroupModifierToken = g->Token3;
            GroupbyClause->Items = raw->GroupByList;
            GroupbyClause->WithToken = g->Token4;
            GroupbyClause->WithOptionToken = g->Token5;
            GroupbyClause->DoParse(this);
        }
        // HAVING.
        if (raw->HavingCondition != nullptr) {
            HavingClause = raw->HavingCondition;
            HavingClause->doParse(this, elHaving, true, nullptr);
            TSourceToken* having = rawToken(raw->HavingNode, 0);
            // The two clauses may be written in either order, and token positions tell which came
            // first: GROUP at 20 and HAVING at 30 give true, the reverse false. Without HAVING the
            // flag is not touched, because both branches of the walk then come down to GROUP BY
            // alone.
            if (GroupbyClause != nullptr && GroupbyClause->GroupToken != nullptr && having != nullptr)
                GroupByBeforeHaving = GroupbyClause->GroupToken->PosInList < having->PosInList;
            else
                GroupByBeforeHaving = false;
        } else {
            HavingClause = nullptr;
        }
        LimitClause = raw->LimitClause;
        SortClause = bindOrderBy(raw, this, true);
        ComputeClause = raw->ComputeClause;
        FetchFirstClause = raw->FetchFirstClause;
        ForUpdateClause = bindForUpdate(raw, this);
        MssqlForClause = raw->ForClause;
        MssqlOptionClause = raw->OptionClause;
        OptimizeForClause = raw->OptimizeForClause;
        IsolationClause = raw->IsolationClause;
        SubqueryRestrictionClause = raw->SubqueryRestrictionClause;
        // A FROM read as the first column: the select list was cut short.
        if (TKxField* first = getFields()->GetField(0)) {
            // Just the last token of a plain column is looked at. The error is reported at that
            // token's line and column, and the statement is still marked as parsed afterwards.
            TSourceToken* name = first->FieldType == lftAttr && first->FieldAttr != nullptr
                                     ? first->FieldAttr->getlasttoken()
                                     : nullptr;
            if (name != nullptr && name->TokenCode == kCodeFrom)
                ParseErrorMessageHandle(spSyntaxError5, WideString(), name->AsText, name->LineNo,
                                        name->ColumnNo);
        }
        Parsed = true;
        return 0;
    } catch (const std::exception& e) {
        // The failure is recorded on this block. When the block is an operand, nothing is thrown
        // on to the loop over the set nodes, so the remaining operands are still bound.
        bindFailed(e.what());
        return -1;
    } catch (...) {
        bindFailed("binding failed");
        return -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Column resolution

bool TSelectSqlStatement::searchColumnInResultSet(TKxField* field, bool flag) {
    if (field == nullptr) return false;
    // Set operations answer from their left operand first.
    return firstInQueryBlocks(this, [&](TSelectSqlStatement* q) -> bool {
        // Named result columns are tried before any star. A match is linked both ways: the field
        // gets its source column, and the column lists the field among those that use it.
        TKxFieldList* fields = q->getFields();
        for (int i = 0; i < fields->Count(); ++i) {
            TKxField* item = fields->GetField(i);
            if (field->isMatchedWithResultColumn(item)) {
                field->SetSourceColumn(item);
                item->LinkedFields()->Add(field);
                return true;
            }
        }
        // SELECT * and SELECT t.*: ask the tables.
        auto testTable = [&](TKxTable* table, bool forced) {
            bool found = false;
            if (table->GetIsPhysicalTable()) {
                found = q->askTableHasColumn(table, field);
            } else if (table->TableType == lttSubquery) {
                // Column names given with the table alias take the place of the subquery's own, so
                // the inner query is asked only when there are none. That call comes back into
                // this method for the inner statement.
                if (table->getIncludeColumnAlias())
                    found = table->searchColumnInAlias(field);
                else if (table->Subquery != nullptr)
                    found = table->Subquery->searchColumnInResultSet(field, forced);
            } else if (table->isCTE && q->CTE != nullptr) {
                found = q->CTE->searchColumnInResultSet(q, table, field, forced);
            }
            // Being forced does not skip the search: the nested query or CTE is asked first and
            // can make its own links, and only the final answer is overridden.
            return found || forced;
        };
        auto link = [&](TKxTable* table, TKxField* item) {
            // Several searches may link the same field to the same table, so it is added to the
            // table's fields only once.
            if (!table->Fields->Contains(field)) table->Fields->Add(field);
            field->SetSourceTable(table);
            field->SetSourceColumn(item);
            item->LinkedFields()->Add(field);
        };
        TKxTableList* tables = q->getTables();
        // The select list is a lone star without a prefix. With one table there is no doubt about
        // the source, so the flag may force the link: in SELECT * FROM t with the flag set, the
        // field goes to t even if t does not confirm the column.
        if (fields->Count() == 1 && fields->GetField(0)->GetfieldAttrName() == u"*" &&
            fields->GetField(0)->getPrefixTable().empty()) {
            TKxField* star = fields->GetField(0);
            if (tables->Count() == 1) {
                TKxTable* table = tables->GetTable(0);
                if (testTable(table, flag)) {
                    link(table, star);
                    return true;
                }
                return false;
            }
            int failures = 0;
            for (int i = 0; i < tables->Count(); ++i) {
                // With several tables none is forced, or the first would win before the others
                // were asked. Only when all of them have failed and the flag is set does the first
                // table get the column through linkToFirstTable.
                if (testTable(tables->GetTable(i), false)) {
                    link(tables->GetTable(i), star);
                    return true;
                }
                ++failures;
            }
            if (flag && q->linkToFirstTable(field, failures)) return true;
            return false;
        }
        std::vector<TKxField*> prefixed;
        for (int i = 0; i < fields->Count(); ++i) {
            TKxField* item = fields->GetField(i);
            if (item->GetfieldAttrName() == u"*" && !item->getPrefixTable().empty())
                prefixed.push_back(item);
        }
        int failures = 0;
        TKxTable* matchedTable = nullptr;
        for (TKxField* item : prefixed) {
            for (int i = 0; i < tables->Count(); ++i) {
                TKxTable* table = tables->GetTable(i);
                if (!table->equalByName(item->getPrefixTable())) continue;
                if (matchedTable == nullptr) matchedTable = table;
                // Forcing is allowed only when there is a single prefixed star. In SELECT a.*, b.*
                // a forced answer would tie the column to a without b ever being asked.
                if (testTable(table, prefixed.size() == 1 && flag)) {
                    link(table, item);
                    return true;
                }
                ++failures;
            }
        }
        if (prefixed.size() == 1 && flag && matchedTable != nullptr) {
            link(matchedTable, prefixed[0]);
            return true;
        }
        return flag && !prefixed.empty() && q->linkToFirstTable(field, failures);
    });
}

TSourceToken* TSelectSqlStatement::isFieldInFields(TSourceToken* token, bool aliasFlag) {
    if (token == nullptr) return nullptr;
    return firstInQueryBlocks(this, [&](TSelectSqlStatement* q) -> TSourceToken* {
        TKxFieldList* fields = q->getFields();
        for (int i = 0; i < fields->Count(); ++i) {
            TKxField* f = fields->GetField(i);
            // The alias token comes from the written alias clause when there is one, otherwise
            // from AssignAliasToken. It counts as a match only when the caller sets aliasFlag.
            TSourceToken* alias =
                f->AliasClause != nullptr ? f->AliasClause->GetAliasToken() : f->AssignAliasToken();
            if (f->FieldType == lftAttr) {
                // Only the last part of a qualified name is compared, and it is tried before the
                // alias. For t.id AS k, searching id returns the id token, while k is found only
                // with aliasFlag. Expressions and subqueries have no name of their own and match
                // by alias alone.
                TSourceToken* name = f->FieldAttr != nullptr ? f->FieldAttr->getlasttoken() : nullptr;
                if (name != nullptr && MySameText(name->AsText, token->AsText)) return name;
                if (aliasFlag && alias != nullptr && MySameText(alias->AsText, token->AsText))
                    return alias;
            } else if ((f->FieldType == lftExpression || f->FieldType == lftSubquery) && aliasFlag &&
                       alias != nullptr && MySameText(alias->AsText, token->AsText)) {
                return alias;
            }
        }
        return nullptr;
    });
}

// ---------------------------------------------------------------------------------------------
// Visitor walk

void TSelectSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    if (rawQuery() == nullptr) return;
    if (SetOperator == sltNone) {
        IterateNonSet(visitor);
        return;
    }
    // The terminator is left to the caller, as in the base walk (the text visitor adds it).
    IteratePostOrderTraverse(visitor);
}

void TSelectSqlStatement::IterateNonSet(TKxVisitorAbs* visitor) {
    if (visitor == nullptr || !visitor->Enabled) return;
    // In a plain block the WITH list is walked before PreExecute and outside the frame; a set node
    // walks it after its own PreExecute.
    if (CTE != nullptr) CTE->Iterate(visitor);
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        TKx_SelectStmt* raw = rawQuery();
        const int n = OuterParenCount + InnerParenCount;
        if (ValueClause != nullptr) {
            for (int i = 0; i < n; ++i) visit(openParen(i), visitor);
            visit(ValueClause, visitor);
            for (int i = 0; i < OuterParenCount; ++i) visit(outerCloseParen(i), visitor);
            visitor->PostExecute(this);
            return;
        }
        for (int i = 0; i < n; ++i) visit(openParen(i), visitor);
        visit(selectKeyword(), visitor);
        visit(SelectDistinct, visitor);
        visit(MySQLSelectHints, visitor);
        visit(topclause, visitor);
        if (getFields()->Count() > 0) getFields()->Iterate(visitor);
        auto visitInto = [&] {
            if (raw->IntoList == nullptr) return;
            // BULK COLLECT INTO takes three keyword slots, a plain INTO one.
            const int words = BulkCollectInto ? 3 : 1;
            for (int i = 0; i < words; ++i) visit(rawToken(raw->IntoNode, i), visitor);
            // A single target is not made into an expression; its name is walked.
            if (IntoClause != nullptr)
                visit(IntoClause, visitor);
            else
                VisitNamelist(raw->IntoList, visitor);
        };
        if (!IntoAtEnd) visitInto();
        if (JoinTables->Count() > 0) {
            visit(rawToken(raw->FromNode, 0), visitor);
            JoinTables->Iterate(visitor);
        }
        if (WhereClause != nullptr) {
            visit(rawToken(raw->WhereNode, 0), visitor);
            if (CurrentToken != nullptr) {
                visit(CurrentToken, visitor);
                visit(OfToken, visitor);
            }
            visit(WhereClause, visitor);
        }
        visit(raw->HierarchicalClause, visitor);
        auto visitHaving = [&] {
            if (HavingClause == nullptr) return;
            visit(rawToken(raw->HavingNode, 0), visitor);
            visit(HavingClause, visitor);
        };
        if (GroupByBeforeHaving) {
            visit(GroupbyClause, visitor);
            visitHaving();
        } else {
            visitHaving();
            visit(GroupbyClause, visitor);
        }
        bool forUpdateDone = false;
        if (SortClause != nullptr) {
            TSourceToken* order = rawToken(raw->OrderByNode, 0);
            if (ForUpdateClause != nullptr && order != nullptr) {
                // FOR UPDATE may be written ahead of ORDER BY, and the walk has to keep source
                // order. With FOR at position 12 and ORDER at 15 the clause is offered here, and
                // forUpdateDone keeps it from being offered again further down.
                TSourceToken* f = ForUpdateClause->GetRawNode()->GetStartToken();
                if (f != nullptr && f->PosInList < order->PosInList) {
                    visit(ForUpdateClause, visitor);
                    forUpdateDone = true;
                }
            }
            // An ORDER BY stands outside the inner parentheses but inside the outer ones. In
            // ((SELECT a FROM t) ORDER BY a), with one pair of each, the inner close is offered
            // here, then ORDER BY, and the outer close at the very end.
            for (int i = 0; i < InnerParenCount; ++i) visit(innerCloseParen(i), visitor);
            for (int i = 0; i < rawCount(raw->OrderByNode); ++i) visit(rawToken(raw->OrderByNode, i), visitor);
            SortClause->Iterate(visitor);
        }
        visit(raw->OrderByTrailer, visitor);
        if (LimitClause != nullptr) visit(LimitClause, visitor);
        if (IntoAtEnd) visitInto();
        visit(ComputeClause, visitor);
        visitWords(FetchFirstClause, visitor);
        if (!forUpdateDone) visit(ForUpdateClause, visitor);
        visitWords(OptimizeForClause, visitor);
        visitWords(IsolationClause, visitor);
        for (TSourceToken* t : forClauseTokens(MssqlForClause)) visit(t, visitor);
        if (MssqlOptionClause != nullptr) {
            // The inner closing parentheses are offered in one of three places: before ORDER BY,
            // else before the option clause, else after everything but the outer ones. The
            // conditions exclude each other; changing one without the others would lose the tokens
            // or offer them twice.
            if (SortClause == nullptr)
                for (int i = 0; i < InnerParenCount; ++i) visit(innerCloseParen(i), visitor);
            visit(MssqlOptionClause, visitor);
        }
        for (int i = 0; i < rawCount(SubqueryRestrictionClause); ++i)
            visit(rawToken(SubqueryRestrictionClause, i), visitor);
        if (SortClause == nullptr && MssqlOptionClause == nullptr)
            for (int i = 0; i < InnerParenCount; ++i) visit(innerCloseParen(i), visitor);
        for (int i = 0; i < OuterParenCount; ++i) visit(outerCloseParen(i), visitor);
        visitor->PostExecute(this);
    });
}

void TSelectSqlStatement::IteratePostOrderTraverse(TKxVisitorAbs* visitor) {
    if (visitor == nullptr) return;
    // Each set node is visited in three steps (before, between and after its operands) with an
    // explicit stack, so a chain of any length keeps one call level.
    struct Step {
        TSelectSqlStatement* node;
        int phase;
    };
    std::vector<Step> stack{{this, 0}};
    // Enabled is tested again for every step, so a visitor that switches itself off during a
    // callback stops the walk before the next node.
    while (!stack.empty() && visitor->Enabled) {
        Step step = stack.back();
        stack.pop_back();
        TSelectSqlStatement* node = step.node;
        if (!isSetOperation(node)) {
            node->IterateNonSet(visitor);
            continue;
        }
        TKx_SelectStmt* raw = node->rawQuery();
        // Only the top set node counts as a depth level: its set operands are walked in this
        // loop, not one call level deeper each.
        const bool top = node == this;
        if (step.phase == 0) {
            if (top) ++visitor->Depth;
            visitor->PreExecute(node);
            if (node->CTE != nullptr) node->CTE->Iterate(visitor);
            for (int i = 0; i < node->OuterParenCount + node->InnerParenCount; ++i)
                visit(node->openParen(i), visitor);
            // The node's next phase goes below its left operand, so it comes up only after that
            // whole subtree is done. For A UNION B the steps are: opening part, A, the UNION word,
            // B, closing part.
            stack.push_back({node, 1});
            if (node->LeftStmt != nullptr) stack.push_back({node->LeftStmt, 0});
        } else if (step.phase == 1) {
            // Runs between the operands: the operator and its qualifier are offered after all of
            // the left side and before the right operand is pushed.
            if (raw != nullptr) {
                visit(raw->_stSetOperator, visitor);
                visit(raw->_stSetQualifier, visitor);
            }
            stack.push_back({node, 2});
            if (node->RightStmt != nullptr) stack.push_back({node->RightStmt, 0});
        } else {
            // Both operands are done, so what follows applies to the whole set operation. As in a
            // plain block, the inner parentheses close before ORDER BY when there is one, and just
            // before the outer ones otherwise.
            if (node->SortClause != nullptr && raw != nullptr) {
                for (int i = 0; i < node->InnerParenCount; ++i) visit(node->innerCloseParen(i), visitor);
                for (int i = 0; i < rawCount(raw->OrderByNode); ++i)
                    visit(rawToken(raw->OrderByNode, i), visitor);
                node->SortClause->Iterate(visitor);
            }
            visit(node->LimitClause, visitor);
            visit(node->ComputeClause, visitor);
            visitWords(node->FetchFirstClause, visitor);
            visit(node->ForUpdateClause, visitor);
            visitWords(node->OptimizeForClause, visitor);
            visitWords(node->IsolationClause, visitor);
            for (TSourceToken* t : forClauseTokens(node->MssqlForClause)) visit(t, visitor);
            visit(node->MssqlOptionClause, visitor);
            if (node->SortClause == nullptr)
                for (int i = 0; i < node->InnerParenCount; ++i) visit(node->innerCloseParen(i), visitor);
            for (int i = 0; i < node->OuterParenCount; ++i) visit(node->outerCloseParen(i), visitor);
            visitor->PostExecute(node);
            // Matches the increment made in phase 0 of the same top node.
            if (top) --visitor->Depth;
        }
    }
}

}  // namespace zant
