// The expression tree's model: construction, binding to a statement (doParse) with the semantic
// checks, the predicate tests, the three traversals, the chain flatteners, the database-object
// collection, re-parsing from text and the visiting order. Text and XML are in
// kxexpression_text.cpp, layout in kxexpression_layout.cpp.
#include "nodes/kxexpression.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_set>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widestringlist.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::visit;

/// Expressions already checked by the predicate test during one doParse run, so a parent does
/// not report an operand a second time. Lives for the outermost doParse call of the thread.
thread_local std::unordered_set<const TKx_Node*>* checkedInRun = nullptr;

/// Kinds visited, parsed and written "left operand first, then the node's own parts": the left
/// spine of a chain of them is handled in a loop rather than by recursion.
bool isLeftFirstKind(TKxOpType k) {
    // A kind not listed counts as left-first, so a new kind whose doParseOwn or iterateOwn case
    // departs from that order has to be added here. Expr_Parenthesis shows why: its case in
    // iterateOwn visits lexpr whatever withLeft says, so as a link of a spine its operand would be
    // visited twice.
    switch (k) {
        case Expr_Parenthesis:
        case Expr_subquery:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_Const:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
        case Expr_FuncCall:
        case Expr_Rollup:
        case Expr_Cube:
        case Expr_GroupingSets:
        case Expr_Comma:
        case Expr_func_exprs:
        case Expr_Plsql_sql_condition:
        case Expr_Mssql_timestamp_literal:
        case Expr_DeterminedBy:
        case Expr_isoftype:
        case Expr_isoftype_list:
        case Expr_NextValueFor:
        case Expr_NotSupported:
        case Expr_Case:
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_Cursor:
            return false;
        default:
            return true;
    }
}

/// Kinds whose two operator words are raw tokens 0 and 1.
bool isRawTokenOperator(TKxOpType k) {
    // For these kinds iterateOwn visits RawTokens in place of OperatorToken. Expr_IsNull and
    // Expr_IsNotNull stay out because they use both: the operator token first, then the raw tokens
    // at the very end.
    switch (k) {
        case Expr_NotBetween:
        case Expr_NotIn:
        case Expr_NotLike:
        case Expr_AtTimeZone:
        case Expr_DatetimeAtLocal:
        case Expr_DayToSecond:
        case Expr_YearToMonth:
        case Expr_DoubleStar:
        case Expr_memberOf:
        case Expr_NotMemberOf:
        case Expr_submultiset:
        case Expr_MultisetExcept:
        case Expr_MultisetIntersect:
        case Expr_MultisetUnion:
            return true;
        default:
            return false;
    }
}

/// Runs one step of an emulated visit frame, containing its failure as VisitFrame does.
template <typename Step>
void guarded(Step&& step) {
    // Since no exception leaves this function, the long-chain loop in Iterate still closes the
    // frames it opened and still takes back its one level of Depth.
    try {
        step();
    } catch (...) {
        // Contained: one object's failure never ends the walk of its siblings.
    }
}

/// Chains shorter than this are walked by plain recursion, which keeps every visitor's Depth as
/// it always was; longer ones are walked in a loop.
constexpr std::size_t kChainLoopThreshold = 64;

// Null is accepted, because dynamic_cast of a null pointer gives null; the callers pass operands
// without testing them first.
bool isAndOr(const TKx_Node* n) {
    const auto* e = dynamic_cast<const TKxCustomExpression*>(n);
    return e != nullptr && (e->ExprType == Expr_AND || e->ExprType == Expr_OR);
}

}  // namespace

TKxCustomExpression* asExpr(TKx_Node* node) {
    // Only the expression constructor gives a node the T_Expr tag.
    if (node == nullptr || node->NodeTag != T_Expr) return nullptr;
    // The static_cast is valid only while the T_Expr tag is reserved for expressions. Giving that
    // tag to a node of another class would make this cast, and so nearly every function here, read
    // the wrong object.
    return static_cast<TKxCustomExpression*>(node);
}

// Null gives false, so loops such as while (IsExprOf(rest, Expr_Comma)) need no null test of their
// own, and asExpr on the same node is known to be non-null inside them.
bool IsExprOf(TKx_Node* node, TKxOpType kind) {
    TKxCustomExpression* e = asExpr(node);
    return e != nullptr && e->ExprType == kind;
}

/// The node as a plain expression whose visit, parse and text start with its left operand; the
/// next link of a left-nested chain.
static TKxCustomExpression* chainLink(TKx_Node* node) {
    // A null result means the node has to be handled by an ordinary recursive call. doParse and
    // Iterate ask this about the root as well, before they build a spine from it.
    TKxCustomExpression* e = asExpr(node);
    if (e == nullptr || e->ExprType == Expr_Case || !isLeftFirstKind(e->ExprType)) return nullptr;
    // The grammars make plain expressions, whose exact class answers without the cast.
    if (typeid(*e) != typeid(TKxCustomExpression) && dynamic_cast<TKxCaseExpression*>(e) != nullptr)
        return nullptr;
    return e;
}

/// The left spine from `root` down: root, its lexpr, that one's lexpr ... while each is a link.
static std::vector<TKxCustomExpression*> leftSpine(TKxCustomExpression* root) {
    // The root goes in untested, so callers check it with chainLink first. Index 0 is the root and
    // back() the deepest link: for a OR b OR c, nested as ((a OR b) OR c), the result is the outer
    // OR and then the inner one; a is an Expr_Attr and ends the walk.
    std::vector<TKxCustomExpression*> spine{root};
    for (TKxCustomExpression* n = chainLink(root->lexpr); n != nullptr; n = chainLink(n->lexpr))
        spine.push_back(n);
    return spine;
}

// ---------------------------------------------------------------------------------------------
// Construction

TKxCustomExpression::TKxCustomExpression(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_Expr;
}

TKxCustomExpression::TKxCustomExpression(TKxComponent* AOwner, TDbVendor vendor,
                                         const WideString& text)
    : TKxCustomExpression(AOwner) {
    // The vendor has to be set before the text, because SetAsText may parse at once and probe
    // builds its parser for DBVendor.
    SetDBVendor(vendor);
    SetAsText(text);
}

TKxCustomExpression::~TKxCustomExpression() = default;

// The rarely used fields live in a separate block made on first demand, so an expression that
// needs none of them stays small. Code that only reads should test Work_ rather than call this, as
// a call creates the block.
TKxCustomExpression::Work& TKxCustomExpression::work() {
    if (!Work_) Work_ = std::make_unique<Work>();
    return *Work_;
}

std::vector<TKx_Node*>& TKxCustomExpression::getFlatexprs() {
    Work& w = work();
    if (!w.Flatexprs) w.Flatexprs = std::make_unique<std::vector<TKx_Node*>>();
    return *w.Flatexprs;
}

std::vector<TKxOpType>& TKxCustomExpression::getFlatexprOps() { return work().FlatexprOps; }

// Storing null in an expression without a work block does nothing, which avoids making a block
// just to hold a null. Once the block exists, null is stored like any other value and replaces the
// old clause. The three token setters below follow the same rule.
void TKxCustomExpression::SetOverClause(TKx_Node* clause) {
    if (Work_ || clause != nullptr) work().OverClause = clause;
}

void TKxCustomExpression::SetOperatorToken2(TSourceToken* token) {
    if (Work_ || token != nullptr) work().OperatorToken2 = token;
}

void TKxCustomExpression::SetOperatorToken3(TSourceToken* token) {
    if (Work_ || token != nullptr) work().OperatorToken3 = token;
}

// takePartsOf counts on null overwriting here: an expression that had a quantifier loses it when
// it takes the parts of one without.
void TKxCustomExpression::SetQuantifierToken(TSourceToken* token) {
    if (Work_ || token != nullptr) work().QuantifierToken = token;
}

// The three traversals share this one stack, and each clears it on entry. A visit callback must
// therefore not start another traversal on the node whose traversal is running; starting one on a
// different node is fine, as that node has its own stack.
std::vector<TKxVisitedAbs*>& TKxCustomExpression::getlcStack() {
    Work& w = work();
    if (!w.lcStack) w.lcStack = std::make_unique<std::vector<TKxVisitedAbs*>>();
    return *w.lcStack;
}

std::vector<TKxVisitedAbs*>& TKxCustomExpression::getlcFlattenStack() {
    Work& w = work();
    if (!w.lcFlattenStack) w.lcFlattenStack = std::make_unique<std::vector<TKxVisitedAbs*>>();
    return *w.lcFlattenStack;
}

// The list belongs to the work block, so callers must not delete it. FlattenExpr empties and
// refills it on each call, so its contents hold only until the next one.
TKx_List* TKxCustomExpression::getChildNodes() {
    Work& w = work();
    if (!w.ChildNodes) w.ChildNodes = std::make_unique<TKx_List>(nullptr);
    return w.ChildNodes.get();
}

TSourceTokenList* TKxCustomExpression::getTableTokens() {
    Work& w = work();
    if (!w.TableTokens) w.TableTokens = std::make_unique<TSourceTokenList>(false);
    return w.TableTokens.get();
}

TSourceTokenList* TKxCustomExpression::getFieldTokens() {
    Work& w = work();
    if (!w.FieldTokens) w.FieldTokens = std::make_unique<TSourceTokenList>(false);
    return w.FieldTokens.get();
}

TWideStringList* TKxCustomExpression::getlcxmlstringlist() {
    Work& w = work();
    if (!w.lcxmlstringlist) w.lcxmlstringlist = std::make_unique<TWideStringList>();
    return w.lcxmlstringlist.get();
}

// ---------------------------------------------------------------------------------------------
// Shape tests

bool TKxCustomExpression::IsLeafExpr(TKx_Node* node) {
    // Only operands that are expressions themselves make a node an inner one. In a = b the
    // comparison is an inner node, while each side is an Expr_Attr over a plain name and so a
    // leaf. Null, nodes of other classes and Expr_Case count as leaves too, which keeps the
    // traversals from looking inside them.
    TKxCustomExpression* e = asExpr(node);
    if (e == nullptr || e->ExprType == Expr_Case) return true;
    return asExpr(e->lexpr) == nullptr && asExpr(e->rexpr) == nullptr;
}

// Only PreOrderTraverse asks this. The leaf test comes first because it also covers null and nodes
// that are no expressions, for which asExpr would return null in the line below.
bool TKxCustomExpression::CheckIsVisitSubTree(TKx_Node* node) {
    if (IsLeafExpr(node)) return false;
    return asExpr(node)->VisitSubTree;
}

// ---------------------------------------------------------------------------------------------
// Binding

void TKxCustomExpression::bindParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                                    TKxCustomExpression* parent) {
    // The parser already gave most nodes their statement as owner, and an operand is bound for
    // the statement its parent was just bound for: no cast for those.
    TCustomSqlStatement* statement = nullptr;
    if (OwnerStmt != nullptr && owner == OwnerStmt)
        statement = OwnerStmt;
    else if (parent != nullptr && parent->OwnerStmt != nullptr && owner == parent->OwnerStmt)
        statement = parent->OwnerStmt;
    else
        statement = dynamic_cast<TCustomSqlStatement*>(owner);
    // The statement may be null here, when the owner is null or is no statement. Binding still
    // goes on, but reportError then has nowhere to send a message and drops it.
    SetOwnerStmt(statement);
    // This has to be stored before any operand is handled: doParseChildNode and the spine loop in
    // doParse both derive the operand's location from it.
    ParseLocation = location;
    IsRootExpr = isRoot;
    ParentExpr = parent;
}

// Without a statement or a token the message is dropped silently, so the checks can also run on an
// expression that is not attached to a statement.
void TKxCustomExpression::reportError(const char* message, TSourceToken* token) {
    if (OwnerStmt == nullptr || token == nullptr) return;
    OwnerStmt->ParseErrorMessageHandle(spSyntaxError5, FromUtf8(message), token->AsText,
                                       token->LineNo, token->ColumnNo);
}

// Places the message at the first token of the offending node, not at the operator of the
// expression that found it.
void TKxCustomExpression::reportAt(const char* message, TKx_Node* offending) {
    if (offending == nullptr) return;
    reportError(message, offending->GetStartToken());
}

void TKxCustomExpression::doParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                                  TKxCustomExpression* parent) {
    // One set of checked expressions for the whole run, made by the outermost call.
    std::unordered_set<const TKx_Node*> checked;
    // The pointer leads to a local set of the outermost call. Nested doParse calls on the same
    // thread, made through doParseChildNode, find it already set and share the set.
    const bool outermost = checkedInRun == nullptr;
    if (outermost) checkedInRun = &checked;
    try {
        // The root is bound before the spine is built, because the links below take their owner
        // and location from the link above them.
        bindParse(owner, location, isRoot, parent);
        if (chainLink(this) == nullptr) {
            doParseOwn(true);
        } else {
            // A left-nested chain (a OR b OR c ...) is parsed bottom-up in a loop: each link is
            // bound as its parent would bind it, then parsed without its left operand.
            const std::vector<TKxCustomExpression*> spine = leftSpine(this);
            // Binding runs top-down, since each link reads its parent's location, while parsing
            // below runs bottom-up. For WHERE a = 1 AND b = 2 AND c = 3 the spine is the outer
            // AND, the inner AND and a = 1; the outer AND keeps elWhere, the inner one gets
            // elWhere2 from it, and a = 1 inherits elWhere2. This is the same mapping that
            // doParseChildNode makes.
            for (std::size_t i = 1; i < spine.size(); ++i) {
                const TKxOwnerLocation up = spine[i - 1]->ParseLocation;
                spine[i]->bindParse(owner, up == elWhere ? elWhere2 : up, false, spine[i - 1]);
            }
            // The deepest link still has a left operand that is no link, so it alone parses its
            // left side through the usual recursion.
            spine.back()->doParseOwn(true);
            // The index is lowered before the body runs: with a spine of three this handles 1 and
            // then 0, and with a single link it does nothing. Going upwards means that a link's
            // left side has been parsed, and its errors reported, before its own checks run, as
            // recursion would do.
            for (std::size_t i = spine.size() - 1; i-- > 0;) spine[i]->doParseOwn(false);
        }
    } catch (...) {
        // The set dies with this call, so the pointer has to be cleared on the error path as well;
        // otherwise the next parse on this thread would take itself for a nested one and use a
        // destroyed set.
        if (outermost) checkedInRun = nullptr;
        throw;
    }
    if (outermost) checkedInRun = nullptr;
}

// Parses the operands and runs the checks of this one node, which must already be bound. withLeft
// is false when the spine loop has handled the left operand; cases that call
// doParseChildNode(lexpr) directly belong to kinds that are never a link with a link below them.
void TKxCustomExpression::doParseOwn(bool withLeft) {
    auto left = [&] {
        if (withLeft) doParseChildNode(lexpr);
    };
    TKx_Node* offending = nullptr;
    // The words of the collection operators (MEMBER OF, SUBMULTISET OF, MULTISET EXCEPT …) are
    // keywords here though the lexer may read them as names.
    if (ExprType >= Expr_memberOf && ExprType <= Expr_MultisetUnion) {
        // The range test above depends on the collection kinds standing next to each other in the
        // enum, from Expr_memberOf to Expr_MultisetUnion. A kind inserted between them would have
        // its words marked as keywords too.
        markKeywords({OperatorToken, OperatorToken2(), OperatorToken3()});
        if (RawTokens)
            for (int i = 0; i < RawTokens->Count(); ++i) markKeyword(RawTokens->GetItem(i));
    }
    switch (ExprType) {
        case Expr_Comparison:
            left();
            doParseChildNode(rexpr);
            // a = b = c, or a BETWEEN 1 AND 2 = 3. MySQL compares the result of a comparison
            // like any other value: its a = b = c is a = (b = c), and a < b = c is (a < b) = c;
            // its grammar refuses the chains it does not allow (a < b < c).
            if (DBVendor != DbVMysql &&
                (IsExprOf(rexpr, Expr_Comparison) || IsExprOf(lexpr, Expr_Between) ||
                 IsExprOf(lexpr, Expr_Comparison)))
                reportError("SQL command not property ended", OperatorToken);
            break;
        case Expr_BetweenTo:
            left();
            doParseChildNode(rexpr);
            // A bound of BETWEEN may not be a bare comparison. If the upper bound is the tree for
            // b = 2, the message goes to that inner "=" token. Both sides are tested, so one range
            // can give two messages.
            if (IsExprOf(lexpr, Expr_Comparison))
                reportError("Missing keyword", asExpr(lexpr)->OperatorToken);
            if (IsExprOf(rexpr, Expr_Comparison))
                reportError("Missing keyword", asExpr(rexpr)->OperatorToken);
            break;
        case Expr_In:
        case Expr_NotIn:
            left();
            doParseChildNode(rexpr);
            // This catches a lone comparison in the parentheses, as in x IN (b = 1). In x IN (a, b
            // = 1) the list's own Expr_Comma has already reported b = 1 when rexpr was parsed, and
            // the set of checked expressions makes this test pass over it.
            if (!isPredicate(this, offending)) reportAt("invalid relational operator", offending);
            break;
        case Expr_Comma: {
            // One test at the head covers the whole list, because the test itself walks down the
            // right-nested commas.
            if (!isPredicate(this, offending)) reportAt("invalid relational operator", offending);
            doParseChildNode(lexpr);
            // a, b, c is nested as (a, (b, c)). The loop goes down the right side without
            // recursion, so a very long list does not use up the call stack. The items get the
            // head comma as their parent; the inner comma nodes are only stepped through and are
            // not bound themselves.
            TKx_Node* e = rexpr;
            while (TKxCustomExpression* c = asExpr(e)) {
                if (c->ExprType != Expr_Comma) break;
                doParseChildNode(c->lexpr);
                e = c->rexpr;
            }
            doParseChildNode(e);
            break;
        }
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_Cursor:
            // These kinds keep their operand on the right, unlike the group below, which keeps it
            // in lexpr.
            doParseChildNode(rexpr);
            break;
        case Expr_Parenthesis:
        case Expr_subquery:
        case Expr_FuncCall:
        case Expr_Rollup:
        case Expr_Cube:
        case Expr_GroupingSets:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
            doParseChildNode(lexpr);
            break;
        case Expr_func_exprs:
            if (auto* list = dynamic_cast<TKx_List*>(lexpr))
                for (TKxVisitedAbs* item : list->Items) doParseChildNode(asNode(item));
            doParseChildNode(rexpr);
            break;
        case Expr_OP:
            // f(name => value): the name is a named parameter, not a column.
            if (OperatorToken != nullptr && MySameText(OperatorToken->AsText, u"=>") &&
                IsExprOf(lexpr, Expr_Attr)) {
                // The type has to be set before left() parses the name, so that the name's doParse
                // already finds it marked as a parameter. An Expr_Attr is never a spine link, so
                // left() does run for it here.
                if (auto* name = dynamic_cast<TKx_Attr*>(asExpr(lexpr)->lexpr))
                    name->SetDBObjType(ttobjNamedParameter);
            }
            left();
            doParseChildNode(rexpr);
            break;
        case Expr_Const:
        case Expr_Plsql_sql_condition:
        case Expr_Mssql_timestamp_literal:
        case Expr_isoftype_list:
        case Expr_NotSupported:
            break;
        default:
            left();
            doParseChildNode(rexpr);
            break;
    }
    // Only the top condition of a WHERE clause sees elWhere: WHERE a = 1 AND b
    if (ParseLocation == elWhere) {
        // Kinds not listed get no test at this point. Those listed either combine other conditions
        // or may stand for a plain value, so isPredicate has to look into them.
        switch (ExprType) {
            case Expr_AND:
            case Expr_OR:
            case Expr_NOT:
            case Expr_Parenthesis:
            case Expr_subquery:
            case Expr_FuncCall:
            case Expr_Attr:
            case Expr_Const:
                // The switch above may have left a node in offending, so it is reset. For a = 1
                // AND b the operands are tested in turn: a = 1 passes as a comparison, b is an
                // Expr_Attr and fails except in MySQL, and the message is placed at b.
                offending = nullptr;
                if (!isPredicate(this, offending))
                    reportAt("invalid relational operator", offending);
                break;
            default:
                break;
        }
    }
}

// Binds one operand of any class and accepts null. Frequent classes are found by tag or exact type
// first, and the casts further down give derived classes the same treatment, so a change to the
// handling of a class has to be made in both places.
void TKxCustomExpression::doParseChildNode(TKx_Node* node) {
    if (node == nullptr) return;
    const TKxOwnerLocation location = ParseLocation == elWhere ? elWhere2 : ParseLocation;
    // A sub-query: the parser made its statement over the raw query; it is bound here.
    auto subquery = [&](TSelectSqlStatement* query) {
        // The location is stored first so that it is already in place while the sub-query is being
        // bound.
        query->Location = location;
        bindSubquery(query, OwnerStmt);
    };
    // Most operands are plain expressions: their tag (see asExpr) spares the cast below, which
    // searches the class tree.
    TKxCustomExpression* e = asExpr(node);
    if (e != nullptr) {
        e->doParse(OwnerStmt, location, false, this);
        return;
    }
    // Names, calls and sub-queries are the other frequent operands: a node of exactly one of
    // these classes is none of the others, which spares the casts below.
    const std::type_info& type = typeid(*node);
    if (type == typeid(TKx_Attr)) {
        static_cast<TKx_Attr*>(node)->doParse(OwnerStmt, this, location);
        return;
    }
    if (type == typeid(TKx_FuncCall)) {
        static_cast<TKx_FuncCall*>(node)->doParse(OwnerStmt, this, location);
        return;
    }
    if (type == typeid(TSelectSqlStatement)) {
        subquery(static_cast<TSelectSqlStatement*>(node));
        return;
    }
    // Reached by an expression that does not carry the T_Expr tag, which the test through asExpr
    // above does not recognise.
    e = dynamic_cast<TKxCustomExpression*>(node);
    if (e != nullptr) {
        e->doParse(OwnerStmt, location, false, this);
        return;
    }
    if (auto* name = dynamic_cast<TKx_Attr*>(node)) {
        name->doParse(OwnerStmt, this, location);
        return;
    }
    if (auto* oa = dynamic_cast<TKxObjectAccess*>(node)) {
        oa->doParse(OwnerStmt, this, location);
        return;
    }
    if (dynamic_cast<TKxArrayAccess*>(node) != nullptr) return;  // its doParse does nothing
    if (auto* query = dynamic_cast<TSelectSqlStatement*>(node)) {
        subquery(query);
        return;
    }
    // A node of any class not tried so far is left as it is, without an error.
    if (auto* call = dynamic_cast<TKx_FuncCall*>(node)) call->doParse(OwnerStmt, this, location);
}

// ---------------------------------------------------------------------------------------------
// Predicate tests

namespace {

// One test run. The tester supplies the vendor for the whole tree, so the answer does not depend
// on the vendor stored in each operand; the checked set is the caller's and outlives the run.
struct PredicateRun {
    TKxCustomExpression* tester;
    std::unordered_set<const TKx_Node*>& checked;

    // Tells whether the node can stand as a condition. offending is set to the node on entry and
    // replaced by deeper calls, so after a failure it names the innermost culprit. It may also be
    // changed when the result is true, so callers should read it only on false.
    bool test(TKx_Node* node, TKx_Node*& offending) {
        if (node == nullptr) return true;
        TKxCustomExpression* e = asExpr(node);
        // A node tested before passes whatever its earlier result was, because a failure has been
        // handed to a caller already. offending is left untouched.
        if (e != nullptr && checked.count(e) != 0) return true;
        offending = node;
        bool result = false;
        if (e == nullptr) {
            result = tester->isValidComparison(node);
        } else {
            switch (e->ExprType) {
                case Expr_In:
                case Expr_NotIn:
                    result = true;
                    // Only a parenthesised side is looked into, either as a list or as a single
                    // comparison; any other side is accepted as it is. The first side that fails
                    // ends the loop, so offending stays on it.
                    for (TKx_Node* side : {e->lexpr, e->rexpr}) {
                        if (!result) break;
                        TKxCustomExpression* p = asExpr(side);
                        if (p == nullptr || p->ExprType != Expr_Parenthesis) continue;
                        if (IsExprOf(p->lexpr, Expr_Comma)) {
                            result = test(p->lexpr, offending);
                        } else if (IsExprOf(p->lexpr, Expr_Comparison)) {
                            result = false;
                            offending = p->lexpr;
                        }
                    }
                    break;
                case Expr_AND:
                case Expr_OR: {
                    std::vector<TKx_Node*> operands = andOrOperands(e);
                    // When no operand was gathered, the chain fails and offending still points to
                    // the AND or OR itself.
                    result = !operands.empty();
                    for (TKx_Node* op : operands) {
                        if (!test(op, offending)) {
                            result = false;
                            break;
                        }
                    }
                    break;
                }
                case Expr_NOT:
                    result = test(e->rexpr, offending);
                    break;
                case Expr_Parenthesis: {
                    // Nested parentheses are peeled off in a loop, so for ((a)) the test is made
                    // on a and a is the node that gets blamed. Empty parentheses reach test with
                    // null and pass.
                    TKx_Node* inner = e->lexpr;
                    while (IsExprOf(inner, Expr_Parenthesis)) inner = asExpr(inner)->lexpr;
                    result = test(inner, offending);
                    break;
                }
                case Expr_Comma: {
                    result = true;
                    // For a, b = 1, c the tree is (a, (b = 1, c)). The first round accepts a and
                    // moves on to item b = 1 with rest c; the second round finds the comparison
                    // and blames it. When rest is no longer a comma it is the last item and is
                    // tested on its own.
                    TKx_Node* item = e->lexpr;
                    TKx_Node* rest = e->rexpr;
                    while (true) {
                        if (IsExprOf(item, Expr_Comparison)) {
                            result = false;
                            offending = item;
                            break;
                        }
                        if (!IsExprOf(rest, Expr_Comma)) {
                            if (IsExprOf(rest, Expr_Comparison)) {
                                result = false;
                                offending = rest;
                            }
                            break;
                        }
                        item = asExpr(rest)->lexpr;
                        rest = asExpr(rest)->rexpr;
                    }
                    break;
                }
                default:
                    result = tester->isValidComparison(e);
                    break;
            }
            // Recorded after the test and whatever its result, so that one bad operand gives one
            // message. Nodes that are no expressions return before this and are tested anew each
            // time.
            checked.insert(e);
        }
        return result;
    }

    /// The non-AND/OR operands of the chain, left to right (the AND/OR visit).
    static std::vector<TKx_Node*> andOrOperands(TKxCustomExpression* root) {
        std::vector<TKx_Node*> out;
        // For a AND b AND c the inner AND is met first and gives a and b; the outer one skips its
        // left side, which is an AND, and adds c. The walk covers the whole tree, so a AND (b OR
        // c) gives a, the parenthesis, b and c. If the parenthesis passes, b and c have been
        // checked through it and pass at once.
        root->InOrderTraverse([&](TKx_Node* node, bool) {
            TKxCustomExpression* n = asExpr(node);
            if (isAndOr(n) && n->OperatorToken != nullptr) {
                if (!isAndOr(n->lexpr) && n->lexpr != nullptr) out.push_back(n->lexpr);
                if (!isAndOr(n->rexpr) && n->rexpr != nullptr) out.push_back(n->rexpr);
            }
            return true;
        });
        return out;
    }
};

}  // namespace

bool TKxCustomExpression::isPredicate(TKx_Node* expr, TKx_Node*& offending) {
    // Inside a doParse run the run's set keeps an operand from being blamed twice; a call from
    // outside starts afresh, so the answer never depends on earlier calls.
    std::unordered_set<const TKx_Node*> fresh;
    // The set is shared by reference, so whatever this call checks also counts for the rest of a
    // running doParse.
    PredicateRun run{this, checkedInRun != nullptr ? *checkedInRun : fresh};
    return run.test(expr, offending);
}

// Judges by the kind of the node alone and does not look at its operands. Null passes, while a
// node that is no expression fails. The vendor is that of the object the method is called on, not
// that of expr.
bool TKxCustomExpression::isValidComparison(TKx_Node* expr) {
    if (expr == nullptr) return true;
    TKxCustomExpression* e = asExpr(expr);
    if (e == nullptr) return false;
    switch (e->ExprType) {
        case Expr_Comparison:
        case Expr_Between:
        case Expr_NotBetween:
        case Expr_In:
        case Expr_NotIn:
        case Expr_Like:
        case Expr_NotLike:
        case Expr_Exists:
        case Expr_Multiset:
        case Expr_IsNull:
        case Expr_IsNotNull:
        case Expr_Leftjoin:
        case Expr_Rightjoin:
        case Expr_isoftype:
        case Expr_isoftype_list:
        case Expr_OP:
        case Expr_XOR:
        case Expr_memberOf:
        case Expr_NotMemberOf:
        case Expr_submultiset:
        case Expr_MultisetExcept:
        case Expr_MultisetIntersect:
        case Expr_MultisetUnion:
            return true;
        default:
            break;
    }
    if (e->ExprType == Expr_FuncCall) {
        // MySQL takes any function call as a condition. Elsewhere a call needs a comparison around
        // it, apart from the full-text predicates and, in Oracle, REGEXP_LIKE.
        if (DBVendor == DbVMysql) return true;
        if (auto* call = dynamic_cast<TKx_FuncCall*>(e->lexpr)) {
            if (call->FuncType == fntContains || call->FuncType == fntFreeText) return true;
            if (DBVendor == DbVOracle && MySameText(call->GetFunctionName(), u"REGEXP_LIKE"))
                return true;
        }
    }
    // In MySQL a bare column or constant is a condition by itself, as in WHERE a.
    if (DBVendor == DbVMysql && (e->ExprType == Expr_Attr || e->ExprType == Expr_Const))
        return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Traversals

namespace {

// A leaf has no children for the in-order and post-order walks, even if its lexpr holds a name or
// a call. Unlike the pre-order walk, these two do not look at VisitSubTree.
TKx_Node* leftOf(TKx_Node* n) {
    return TKxCustomExpression::IsLeafExpr(n) ? nullptr : asExpr(n)->lexpr;
}
TKx_Node* rightOf(TKx_Node* n) {
    return TKxCustomExpression::IsLeafExpr(n) ? nullptr : asExpr(n)->rexpr;
}

}  // namespace

// During a pre-order callback this is the node being visited. The other two traversals take a node
// off the stack before they visit it, so there it is the nearest ancestor still waiting, or null
// at the end.
TKx_Node* TKxCustomExpression::GetTopNode() {
    auto& s = getlcStack();
    return s.empty() ? nullptr : asNode(s.back());
}

TKx_Node* TKxCustomExpression::GetFlattenTopNode() {
    auto& s = getlcFlattenStack();
    return s.empty() ? nullptr : asNode(s.back());
}

// Visits a node before its operands. A null on the stack marks the end of a left branch: it is
// popped, and the node beneath it is replaced by its right child. For a = b this visits the
// comparison, then a, then b. A false result from the callback ends the whole walk.
void TKxCustomExpression::PreOrderTraverse(const TKxExprVisitFunc& visit) {
    // A leaf needs no stack: its work block is not made for it (a long list has many).
    if (isLeaf()) {
        if (visit) visit(this, true);
        return;
    }
    auto& stack = getlcStack();
    stack.clear();
    auto childOrNil = [](TKx_Node* n, bool left) -> TKxVisitedAbs* {
        // The flag is read after the node has been visited, so a callback can clear VisitSubTree
        // on a node to keep the walk out of its operands.
        if (!CheckIsVisitSubTree(n)) return nullptr;
        return left ? asExpr(n)->lexpr : asExpr(n)->rexpr;
    };
    stack.push_back(this);
    while (!stack.empty()) {
        while (stack.back() != nullptr) {
            TKx_Node* n = asNode(stack.back());
            if (visit && !visit(n, IsLeafExpr(n))) {
                stack.clear();
                return;
            }
            stack.push_back(childOrNil(n, true));
        }
        stack.pop_back();
        if (stack.empty()) break;
        TKx_Node* n = asNode(stack.back());
        stack.pop_back();
        stack.push_back(childOrNil(n, false));
    }
}

// Visits the left operand, the node, then the right operand, so a = b gives a, the comparison, b.
// It goes down the left side to a null, then takes the node beneath the null, visits it and puts
// its right child in its place.
void TKxCustomExpression::InOrderTraverse(const TKxExprVisitFunc& visit) {
    // A leaf needs no stack: its work block is not made for it (a long list has many).
    if (isLeaf()) {
        if (visit) visit(this, true);
        return;
    }
    auto& stack = getlcStack();
    stack.clear();
    stack.push_back(this);
    while (true) {
        while (stack.back() != nullptr) stack.push_back(leftOf(asNode(stack.back())));
        stack.pop_back();
        if (stack.empty()) break;
        TKx_Node* n = asNode(stack.back());
        stack.pop_back();
        if (visit && !visit(n, IsLeafExpr(n))) {
            // The stack lives on after the call, so it is emptied when the callback stops the
            // walk; otherwise GetTopNode would go on returning a node of the abandoned walk.
            stack.clear();
            return;
        }
        stack.push_back(rightOf(n));
    }
}

// Visits both operands before the node. VisitCount keeps the state: 1 while the left side is being
// walked, 2 while the right side is, 0 once the node is done. For a = b the order is a, b,
// comparison.
void TKxCustomExpression::PostOrderTraverse(const TKxExprVisitFunc& visit) {
    // A leaf needs no stack: its work block is not made for it (a long list has many).
    if (isLeaf()) {
        if (visit) visit(this, true);
        return;
    }
    auto& stack = getlcStack();
    stack.clear();
    auto push = [&](TKx_Node* n) {
        // Setting the count on every push makes the walk independent of values left behind by an
        // earlier one that its callback stopped halfway.
        if (n != nullptr) n->VisitCount = 1;
        stack.push_back(n);
    };
    push(this);
    while (true) {
        while (stack.back() != nullptr) push(leftOf(asNode(stack.back())));
        stack.pop_back();
        // A count of 2 on top means that the right side has just been finished. Finishing one node
        // may finish its parent as well, hence the loop; it stops at a node that still has its
        // right side to come.
        while (!stack.empty() && asNode(stack.back())->VisitCount == 2) {
            TKx_Node* n = asNode(stack.back());
            stack.pop_back();
            n->VisitCount = 0;
            if (visit && !visit(n, IsLeafExpr(n))) {
                stack.clear();
                return;
            }
        }
        if (stack.empty()) break;
        TKx_Node* n = asNode(stack.back());
        n->VisitCount = 2;
        push(rightOf(n));
    }
}

// Gives the operands in getFlatexprs and the connectors in getFlatexprOps, where entry i stands
// between operands i and i + 1. For ((a OR b) AND c) the operands are a, b, c and the connectors
// OR, AND. An explicit stack replaces recursion, so the length of the chain does not matter.
void TKxCustomExpression::flatten() {
    auto& out = getFlatexprs();
    // Left-to-right walk of the AND/OR chain; an operand that is not AND/OR is not entered.
    std::vector<std::pair<TKx_Node*, bool>> work{{this, false}};
    while (!work.empty()) {
        // The pair is copied, not referenced, because pop_back and the pushes that follow would
        // invalidate a reference into the vector.
        auto [node, afterLeft] = work.back();
        work.pop_back();
        if (node == nullptr) continue;
        if (!isAndOr(node)) {
            out.push_back(node);
            continue;
        }
        TKxCustomExpression* e = asExpr(node);
        if (!afterLeft) {
            work.push_back({e, true});
            work.push_back({e->lexpr, false});
        } else {
            std::vector<TKxOpType>& ops = getFlatexprOps();
            // When a node comes back after its left side, the last operand in out is the one just
            // before its operator, so the connector belongs at out.size() - 1. With a and b
            // collected, AND goes to index 1. If the left side gave nothing and out is empty,
            // there is no place for it.
            ops.resize(out.size());
            if (!ops.empty()) ops.back() = e->ExprType;
            work.push_back({e->rexpr, false});
        }
    }
}

// Unlike flatten, this fills the child list for any kind of expression and stores on each child
// the connector that follows it. The last operand gets Expr_Unknown, except in a parenthesis,
// whose single child is marked Expr_Parenthesis.
void TKxCustomExpression::FlattenExpr() {
    TKx_List* children = getChildNodes();
    children->Clear();
    getlcFlattenStack().clear();
    auto add = [&](TKx_Node* n, TKxOpType connector) {
        // A null operand is left out, so the child list can be shorter than the shape of the
        // expression suggests.
        if (n == nullptr) return;
        n->FlattenConnector = connector;
        children->Add(n);
    };
    switch (ExprType) {
        case Expr_Between:
        case Expr_NotBetween: {
            // x BETWEEN 1 AND 5 gives x with Expr_Between, 1 with Expr_AND and 5 with
            // Expr_Unknown. The Expr_BetweenTo node that holds the two bounds does not appear in
            // the list.
            add(lexpr, ExprType);
            TKxCustomExpression* range = asExpr(rexpr);
            if (range != nullptr && range->ExprType == Expr_BetweenTo) {
                add(range->lexpr, Expr_AND);
                add(range->rexpr, Expr_Unknown);
            } else {
                add(rexpr, Expr_Unknown);
            }
            return;
        }
        case Expr_Like:
        case Expr_NotLike:
            add(lexpr, ExprType);
            // a LIKE b ESCAPE c gives a, b and c, with b marked Expr_Escape; without ESCAPE the
            // pattern is the last child.
            if (IsExprOf(rexpr, Expr_Escape)) {
                add(asExpr(rexpr)->lexpr, Expr_Escape);
                add(asExpr(rexpr)->rexpr, Expr_Unknown);
            } else {
                add(rexpr, Expr_Unknown);
            }
            return;
        case Expr_In:
        case Expr_NotIn:
        case Expr_memberOf:
        case Expr_NotMemberOf:
        case Expr_submultiset:
        case Expr_MultisetExcept:
        case Expr_MultisetIntersect:
        case Expr_MultisetUnion:
            add(lexpr, ExprType);
            add(rexpr, Expr_Unknown);
            return;
        case Expr_Parenthesis:
            add(lexpr, Expr_Parenthesis);
            return;
        case Expr_Comma: {
            // For a, b, c, nested as (a, (b, c)), the loop adds a and moves on to b with rest c;
            // the lines after it add b with Expr_Comma and c with Expr_Unknown.
            TKx_Node* item = lexpr;
            TKx_Node* rest = rexpr;
            while (IsExprOf(rest, Expr_Comma)) {
                add(item, Expr_Comma);
                item = asExpr(rest)->lexpr;
                rest = asExpr(rest)->rexpr;
            }
            add(item, Expr_Comma);
            add(rest, Expr_Unknown);
            return;
        }
        default:
            break;
    }
    if (isLeaf()) return;
    // The left-deep chain of one kind (AND and OR count as one): ((a OR b) AND c) gives a, b, c.
    auto sameKind = [](TKxOpType a, TKxOpType b) {
        const bool ao = (a == Expr_AND || a == Expr_OR) && (b == Expr_AND || b == Expr_OR);
        return ao || a == b;
    };
    // The chain is collected from the top down. It ends at a left operand that is a leaf or of
    // another kind, and right operands are not unfolded, so in a AND (b OR c) the parenthesis
    // stays one child.
    std::vector<TKxCustomExpression*> chain{this};
    while (true) {
        TKxCustomExpression* next = asExpr(chain.back()->lexpr);
        if (next == nullptr || IsLeafExpr(next) ||
            !sameKind(next->ExprType, chain.back()->ExprType))
            break;
        chain.push_back(next);
    }
    add(chain.back()->lexpr, chain.back()->ExprType);
    // Goes from the deepest link up; the connector after a link's right operand is the kind of the
    // link above it. For ((a OR b) AND c) the line above adds a with OR, then i = 1 adds b with
    // AND and i = 0 adds c with Expr_Unknown.
    for (std::size_t i = chain.size(); i-- > 0;) {
        const TKxOpType connector = i > 0 ? chain[i - 1]->ExprType : Expr_Unknown;
        add(chain[i]->rexpr, connector);
    }
}

// ---------------------------------------------------------------------------------------------
// Database objects

void TKxCustomExpression::GetInvolvedDbObjects() {
    TKxGetDbObjectsVisitor visitor;
    visitor.Expression = this;
    // The visitor writes into this expression's own token lists, so the result is read through
    // getTableTokens and getFieldTokens after the call.
    visitor.TableTokens = getTableTokens();
    visitor.FieldTokens = getFieldTokens();
    visitor.Doit();
}

// ---------------------------------------------------------------------------------------------
// Re-parsing from text

TKxCustomExpression* TKxCustomExpression::probe(const WideString& sql, TKxFieldType kind,
                                                bool asField) {
    // The copied operands and tokens of an earlier probe belong to its facade: it stays alive.
    Work& w = work();
    if (w.PrivateParser) w.RetiredParsers.push_back(std::move(w.PrivateParser));
    TKxCustomExpression* found = nullptr;
    try {
        w.PrivateParser = std::make_unique<TQuorinParser>(DBVendor);
        TWideStringList lines;
        lines.Add(sql);
        w.PrivateParser->SetSqlText(lines);
        // A result is taken only if the parse reports no error and the first select item has the
        // expected kind. asField then chooses between that item's expression and the WHERE
        // condition; either may be null, which callers treat as a failure.
        if (w.PrivateParser->Parse() == 0) {
            TCustomSqlStatement* stmt = w.PrivateParser->SqlStatements.GetStatement(0);
            TKxField* first = stmt != nullptr ? stmt->getFields()->GetField(0) : nullptr;
            if (first != nullptr && first->FieldType == kind)
                found = asField ? first->FieldExpr : stmt->WhereClause;
        }
    } catch (const std::exception&) {
        found = nullptr;
    }
    // Nothing was taken from a failed parser, so it can go at once. After a success it must stay,
    // because the returned tree and its tokens belong to it.
    if (found == nullptr) w.PrivateParser.reset();
    return found;
}

// Copies pointers, not nodes: the operands are shared with the source expression, so its parser
// has to live as long as this object uses them. The second operator token and the raw tokens are
// left to the callers, which treat them differently.
void TKxCustomExpression::takePartsOf(const TKxCustomExpression& e) {
    ExprType = e.ExprType;
    QuantifierKind = e.QuantifierKind;
    OperatorToken = e.OperatorToken;
    lexpr = e.lexpr;
    rexpr = e.rexpr;
    SetQuantifierToken(e.QuantifierToken());
    LeftParenToken = e.LeftParenToken;
    RightParenToken = e.RightParenToken;
}

// The text is read as a condition, by parsing it as the WHERE clause of a small query. If parsing
// is switched off or fails, the text itself is kept and the present tree stays as it was.
void TKxCustomExpression::SetAsText(const WideString& text) {
    if (!ParseOnSetAsText) {
        SetAssignedText(text);
        return;
    }
    TKxCustomExpression* e = probe(u"select a from c where " + text, lftAttr, false);
    if (e == nullptr) {
        SetAssignedText(text);
        return;
    }
    takePartsOf(*e);
    SetOperatorToken2(e->OperatorToken2());
    if (e->RawTokens)
        for (int i = 0; i < e->RawTokens->Count(); ++i) GetRawTokens()->Add(e->RawTokens->GetItem(i));
    // The tree now stands for the text; an earlier kept text would hide it.
    SetAssignedText(WideString());
}

// The text is read as a select item instead of a condition, and only an item of kind lftExpression
// counts. A bare column name therefore gives false, since such an item has the kind lftAttr, as
// the query in SetAsText shows. On false the text is kept unparsed.
bool TKxCustomExpression::ParseAsText(const WideString& text) {
    TKxCustomExpression* e = probe(u"select " + text + u" from c", lftExpression, true);
    if (e == nullptr) {
        SetAssignedText(text);
        return false;
    }
    takePartsOf(*e);
    if (RawTokens && e->RawTokens)
        for (int i = 0; i < RawTokens->Count() && i < e->RawTokens->Count(); ++i)
            RawTokens->SetItem(i, e->RawTokens->GetItem(i));
    SetAssignedText(WideString());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Visiting order

void TKxCustomExpression::iterateOwn(TKxVisitorAbs* visitor, bool withLeft, bool withRight) {
    auto rawTokens = [&] {
        if (!RawTokens) return;
        for (int i = 0; i < RawTokens->Count(); ++i) visit(RawTokens->GetItem(i), visitor);
    };
    // The cases that return inside this switch ignore withLeft and withRight; the flags matter
    // only for the kinds that reach the code below it.
    switch (ExprType) {
        case Expr_Parenthesis:
            visit(LeftParenToken, visitor);
            visit(lexpr, visitor);
            visit(RightParenToken, visitor);
            return;
        case Expr_subquery:
        case Expr_Attr:
        case Expr_Typename:
        case Expr_Const:
        case Expr_ObjectAccess:
        case Expr_ArrayAccess:
            visit(lexpr, visitor);
            return;
        case Expr_FuncCall:
            visit(lexpr, visitor);
            if (OperatorToken != nullptr) {
                visit(OperatorToken->GetSeparatorToken(), visitor);
                visit(OperatorToken, visitor);
            }
            return;
        case Expr_Rollup:
        case Expr_Cube:
            visit(OperatorToken, visitor);
            visit(lexpr, visitor);
            return;
        case Expr_GroupingSets:
            visit(OperatorToken, visitor);
            visit(OperatorToken2(), visitor);
            visit(lexpr, visitor);
            return;
        case Expr_Comma: {
            visit(lexpr, visitor);
            visit(OperatorToken, visitor);
            // The commas are walked in a loop, giving a "," b "," c in source order. The inner
            // comma nodes are passed over, so a visitor gets its PreExecute and PostExecute for
            // the head of the list only.
            TKx_Node* rest = rexpr;
            while (IsExprOf(rest, Expr_Comma)) {
                TKxCustomExpression* c = asExpr(rest);
                visit(c->lexpr, visitor);
                visit(c->OperatorToken, visitor);
                rest = c->rexpr;
            }
            visit(rest, visitor);
            return;
        }
        case Expr_func_exprs:
            if (auto* list = dynamic_cast<TKx_List*>(lexpr)) {
                for (int i = 0; i < list->Count(); ++i) {
                    TKxVisitedAbs* item = list->GetItems(i);
                    if (item != nullptr) item->Iterate(visitor);
                    // A separator is stored on the item that follows it, so it is fetched from
                    // item i + 1 and visited between the two. The item may be a node or a token,
                    // and each keeps its separator in its own way.
                    if (i + 1 < list->Count()) {
                        TKxVisitedAbs* next = list->GetItems(i + 1);
                        if (TKx_Node* n = asNode(next)) visit(n->SeparatorToken, visitor);
                        if (TSourceToken* t = asToken(next)) visit(t->GetSeparatorToken(), visitor);
                    }
                }
            }
            // Exactly two raw tokens enclose the right operand, one before and one after it; in
            // any other case the operator token simply precedes it.
            if (RawTokens && RawTokens->Count() == 2) {
                visit(RawTokens->GetItem(0), visitor);
                visit(rexpr, visitor);
                visit(RawTokens->GetItem(1), visitor);
            } else {
                visit(OperatorToken, visitor);
                visit(rexpr, visitor);
            }
            return;
        case Expr_Plsql_sql_condition:
            rawTokens();
            return;
        case Expr_Mssql_timestamp_literal:
            if (RawTokens)
                for (int i = 0; i < std::min(4, RawTokens->Count()); ++i)
                    visit(RawTokens->GetItem(i), visitor);
            return;
        case Expr_DeterminedBy:
            visit(lexpr, visitor);
            visit(OperatorToken, visitor);
            visit(OperatorToken2(), visitor);
            visit(rexpr, visitor);
            return;
        case Expr_isoftype:
            visit(lexpr, visitor);
            rawTokens();
            visit(rexpr, visitor);
            return;
        case Expr_isoftype_list:
            // IS OF (ONLY t1, t2): Token1 "(", Node1 the items (Token1 ONLY, Node1 the type),
            // Token2 ")".
            if (auto* d = dynamic_cast<TKx_DummyNode*>(lexpr)) {
                visit(d->Token1, visitor);
                if (auto* items = dynamic_cast<TKx_List*>(d->Node1)) {
                    for (int i = 0; i < items->Count(); ++i) {
                        auto* item = dynamic_cast<TKx_DummyNode*>(asNode(items->GetItems(i)));
                        if (item == nullptr) continue;
                        visit(item->Token1, visitor);
                        visit(item->Node1, visitor);
                        if (i + 1 < items->Count())
                            if (TKx_Node* next = asNode(items->GetItems(i + 1)))
                                visit(next->SeparatorToken, visitor);
                    }
                }
                visit(d->Token2, visitor);
            }
            return;
        case Expr_NextValueFor:
            visit(OperatorToken, visitor);
            visit(OperatorToken2(), visitor);
            visit(OperatorToken3(), visitor);
            visit(lexpr, visitor);
            visit(OverClause(), visitor);
            return;
        case Expr_NotSupported:
            return;
        default:
            break;
    }
    // withLeft is false when the loop in Iterate has already gone through the left side; visiting
    // it here again would report everything below it twice.
    if (withLeft) visit(lexpr, visitor);
    if (isRawTokenOperator(ExprType))
        rawTokens();
    else
        visit(OperatorToken, visitor);
    // The quantifier stands between the operator and the right operand, so it is visited between
    // them.
    if (QuantifierKind >= 1 && QuantifierKind <= 3) visit(QuantifierToken(), visitor);
    if (withRight) visit(rexpr, visitor);
    if (ExprType == Expr_IsNull || ExprType == Expr_IsNotNull) rawTokens();
}

// Visits this expression and its operands in source order. Expressions that are no link, and short
// chains, go through a normal VisitFrame with recursion; for a kind that is no link the spine
// stays empty, its size is 0 and it takes that path too.
void TKxCustomExpression::Iterate(TKxVisitorAbs* visitor) {
    if (visitor == nullptr || !visitor->Enabled || visitor->PassesOver(this)) return;
    std::vector<TKxCustomExpression*> spine;
    if (chainLink(this) != nullptr) spine = leftSpine(this);
    if (spine.size() < kChainLoopThreshold) {
        VisitFrame(visitor, [&] {
            visitor->PreExecute(this);
            visitor->Execute(this);
            iterateOwn(visitor, true, true);
            visitor->PostExecute(this);
        });
        return;
    }
    // A long left-nested chain: the frames of its links are opened in a loop, counted as one
    // level of Depth, and closed in reverse order, in the order recursion would give.
    if (visitor->Depth >= kMaxVisitDepth) {
        // Switching the visitor off ends the walk everywhere, as every later Iterate of an
        // expression returns at once; TooDeep tells the caller why it stopped.
        visitor->TooDeep = true;
        visitor->Enabled = false;
        return;
    }
    ++visitor->Depth;
    std::size_t entered = 0;
    for (TKxCustomExpression* n : spine) {
        // A callback may switch the visitor off halfway down. The links entered until then are
        // counted, and only those are closed below. The root needs no test, since Enabled was
        // checked on entry.
        if (entered > 0 && !visitor->Enabled) break;
        guarded([&] {
            visitor->PreExecute(n);
            visitor->Execute(n);
        });
        ++entered;
    }
    // The leftmost operand is visited only after every link has been opened. If the loop broke off
    // early, the deepest link was never entered and its operand must not be visited.
    if (entered == spine.size()) guarded([&] { visit(spine.back()->lexpr, visitor); });
    // Closes from the deepest link up, visiting each link's operator and right operand and then
    // calling its PostExecute. For ((a OR b) OR c) a visitor sees outer pre, inner pre, a, OR, b,
    // inner post, OR, c, outer post. The two steps are guarded separately, so PostExecute runs
    // even if an operand failed.
    for (std::size_t i = entered; i-- > 0;) {
        guarded([&] { spine[i]->iterateOwn(visitor, false, true); });
        guarded([&] { visitor->PostExecute(spine[i]); });
    }
    --visitor->Depth;
}

}  // namespace zant
