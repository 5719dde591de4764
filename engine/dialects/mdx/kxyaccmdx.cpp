// The MDX parser: its driver policy, its token feed and the node builders of its grammar
// actions (the grammar is kxyaccmdx.y).
#include "dialects/mdx/kxyaccmdx.h"

#include "kxyaccmdx_tables.h"
#include "kxyaccmdx_tokens.h"

namespace zant {
namespace mdx {

const TKxLrPolicy& MdxLrPolicy() {
    // The lambda runs once, at the first call, and C++ makes that initialization thread-safe.
    // Later calls return a reference to the same constant object, so a change to a field here
    // applies to every MDX parse.
    static const TKxLrPolicy policy = [] {
        TKxLrPolicy p;
        p.immediateErrorCode = 740;
        p.immediateErrorSkipsHandler = true;
        p.recovery = LrRecovery::None;
        p.consultsTokenErrorHandler = true;
        p.reportsFailuresToHandler = false;
        // Nothing to parse, a failed parse, an overflow and giving up share the result 1, so a
        // caller can't tell these cases apart by the number alone.
        p.nothingToParseResult = 1;
        p.failedResult = 1;
        p.overflowResult = 1;
        p.giveUpResult = 1;
        p.syntaxErrorKind = spSyntaxError;
        p.endOfInputText = WideString(u"end of input");
        p.expectedTokens = LrExpectedTokens::SemicolonOnly;
        return p;
    }();
    return policy;
}

TKxParserMdx::TKxParserMdx(TKxComponent* AOwner) : TKxLrParser(AOwner) { ParserType = ptMdx; }

// The driver is a local object, built anew for each call, so its own state ends with the parse.
// The tables and the policy are shared constants; the parser passes itself in as the object the
// driver works for.
int TKxParserMdx::yyparse() {
    TKxLrDriver<mdxYYSType, TKxParserMdx> driver(kxyaccmdxTables, MdxLrPolicy(), *this);
    return driver.yyparse();
}

// Without a token list the answer is 0, the code the lexer also gives at the end of the input. The
// test comes first so that the base feed is not entered with a null list.
int TKxParserMdx::yylexwrap(bool skipBlanks) {
    if (sourceTokens == nullptr) return 0;
    return TKxLrParser::yylexwrap(skipBlanks);
}

// Sets the default value of a reduction before the base class runs the rule's action. yyvs[1] is
// the first right-hand symbol, so a rule of three symbols starts with the value of its first. An
// empty rule has no such symbol: reading yyvs[1] there would pick up a value that isn't part of
// the rule, hence the cleared value.
LrActionOutcome TKxParserMdx::RunAction(int rule, mdxYYSType& yyval, mdxYYSType* yyvs) {
    if (kxyaccmdxTables.yyr[rule].len > 0)
        yyval = yyvs[1];
    else
        yyval = mdxYYSType{};
    return TKxLrParser::RunAction(rule, yyval, yyvs);
}

// ---- Names ----------------------------------------------------------------------------------

TKx_Node* TKxParserMdx::segmentNode(TSourceToken* token) {
    return rangeNode<_TMdxNameSegment>(token, token);
}

// Covers a whole key list with one segment, from the list's first token to its last. The list is
// dereferenced at once, so it must not be null; the node takes its two end tokens and not the list
// itself.
TKx_Node* TKxParserMdx::keySegment(TKx_List* keys) {
    auto* node = yaccmakenode<_TMdxKeySegment>();
    node->setStart(keys->GetStartToken());
    node->setEnd(keys->GetEndToken());
    return node;
}

TKx_Node* TKxParserMdx::identifierNode(TKx_Node* segment) {
    auto* node = yaccmakenode<_TMdxIdentifierNode>();
    node->setStart(segment);
    node->setEnd(segment);
    return node;
}

// Adds one more segment to what stands left of a dot. An identifier grows in place: the same node
// comes back with its end moved, so a.b becoming a.b.c makes no new node, and syntax is not used.
// Anything else on the left, such as a function call, gives a new property node that spans both
// sides and carries syntax.
TKx_Node* TKxParserMdx::dotted(TKx_Node* left, TKx_Node* segment, EMdxExpSyntax syntax) {
    if (auto* name = dynamic_cast<_TMdxIdentifierNode*>(left)) {
        name->Segments->Add(segment);
        name->setEnd(segment);
        return name;
    }
    auto* node = yaccmakenode<_TMdxPropertyNode>();
    node->Syntax = syntax;
    node->setStart(left);
    node->setEnd(segment);
    return node;
}

// Wraps a single token in a node, for places where the grammar has to hand on a node but has just
// a token.
TKx_Node* TKxParserMdx::tokenNode(TSourceToken* token) {
    return rangeNode<_TMdxNull>(token, token);
}

// ---- Expressions ----------------------------------------------------------------------------

TKx_Node* TKxParserMdx::functionNode(EMdxExpSyntax syntax, TKx_Node* start, TSourceToken* open,
                                     TKx_List* arguments, TSourceToken* close) {
    // The range begins at start and not at the open parenthesis, so for Foo(a, b) it runs from Foo
    // to the closing parenthesis.
    auto* node = yaccmakenode<_TMdxFunctionNode>();
    node->Syntax = syntax;
    node->Arguments = arguments;
    node->OpenParen = open;
    node->CloseParen = close;
    node->setStart(start);
    node->setEnd(close);
    return node;
}

TKx_Node* TKxParserMdx::bareFunction(EMdxExpSyntax syntax, TSourceToken* first,
                                     TSourceToken* last) {
    // The form without parentheses: Arguments, OpenParen and CloseParen keep the values a new node
    // has, and the range comes from the two tokens.
    auto* node = yaccmakenode<_TMdxFunctionNode>();
    node->Syntax = syntax;
    node->setStart(first);
    node->setEnd(last);
    return node;
}

TKx_Node* TKxParserMdx::binOp(TKx_Node* left, TKx_Node* right) {
    auto* node = yaccmakenode<_TMdxBinOpNode>();
    node->setStart(left);
    node->setEnd(right);
    return node;
}

TKx_Node* TKxParserMdx::unaryOp(TSourceToken* op, TKx_Node* operand, TSourceToken* last) {
    auto* node = yaccmakenode<_TMdxUnaryOpNode>();
    // The order counts: the operand gives the first start, then the operator moves it forward, so
    // -x begins at the minus. The end works the same way, with last applied after the operand.
    node->setStart(operand);
    node->setStart(op);
    node->setEnd(operand);
    node->setEnd(last);
    return node;
}

TKx_Node* TKxParserMdx::emptyNode(TSourceToken* comma) {
    // An empty place has no text of its own, so no start or end is set; the comma is the one token
    // tied to it.
    auto* node = yaccmakenode<_TMdxEmptyNode>();
    node->SeparatorToken = comma;
    return node;
}

TKx_Node* TKxParserMdx::caseNode(TSourceToken* caseKeyword, TKx_Node* operand, TKx_List* whenList,
                                 TSourceToken* elseKeyword, TKx_Node* elseResult,
                                 TSourceToken* endKeyword) {
    auto* node = yaccmakenode<_TMdxCaseNode>();
    node->CaseKeyword = caseKeyword;
    node->Operand = operand;
    node->WhenList = whenList;
    node->ElseKeyword = elseKeyword;
    node->ElseResult = elseResult;
    node->EndKeyword = endKeyword;
    // The outer keywords alone fix the range, so the operand and the ELSE part have no influence
    // on it.
    node->setStart(caseKeyword);
    node->setEnd(endKeyword);
    return node;
}

TKx_Node* TKxParserMdx::whenNode(TSourceToken* whenKeyword, TKx_Node* condition,
                                 TSourceToken* thenKeyword, TKx_Node* result) {
    auto* node = yaccmakenode<_TMdxWhenNode>();
    node->WhenKeyword = whenKeyword;
    node->Condition = condition;
    node->ThenKeyword = thenKeyword;
    node->Result = result;
    node->setStart(whenKeyword);
    node->setEnd(result);
    return node;
}

// ---- Queries --------------------------------------------------------------------------------

TKx_Node* TKxParserMdx::selectNode(TSourceToken* withKeyword, TKx_List* withItems,
                                   TSourceToken* selectKeyword, TKx_List* axes,
                                   TSourceToken* fromKeyword, TKx_Node* cube, TKx_Node* where,
                                   TSourceToken* cellPropertiesEnd) {
    auto* node = yaccmakenode<_TMdxSelectNode>();
    node->WithKeyword = withKeyword;
    node->WithItems = withItems;
    node->SelectKeyword = selectKeyword;
    node->Axes = axes;
    node->FromKeyword = fromKeyword;
    // The cube may be a plain name or a nested select. The dynamic cast tells them apart:
    // SubSelect is null for a name. In both cases the cube still counts for the end of the range
    // below.
    node->SubSelect = dynamic_cast<_TMdxSelectNode*>(cube);
    // This cast is unchecked, so where must be null or a node made by whereNode. The keyword is
    // then copied from that node, after a null test because the clause is optional.
    node->Where = static_cast<_TMdxWhereNode*>(where);
    if (node->Where != nullptr) node->WhereKeyword = node->Where->WhereKeyword;
    // These calls go from the inner bound to the outer one: WITH stands before SELECT, and the
    // cube, the WHERE clause and the cell properties follow each other in the text. Reordering
    // them could leave the range too short.
    node->setStart(selectKeyword);
    node->setStart(withKeyword);
    node->setEnd(cube);
    node->setEnd(where);
    node->setEnd(cellPropertiesEnd);
    return node;
}

// Widens the select itself to its parentheses and returns the same node. Since no wrapper is put
// around it, the dynamic cast in selectNode still recognizes it when it is passed on as the cube.
TKx_Node* TKxParserMdx::wrapSubSelect(TSourceToken* open, TKx_Node* select, TSourceToken* close) {
    auto* node = static_cast<_TMdxElement*>(select);
    node->setStart(open);
    node->setEnd(close);
    return node;
}

TKx_Node* TKxParserMdx::whereNode(TSourceToken* whereKeyword, TKx_Node* condition) {
    auto* node = yaccmakenode<_TMdxWhereNode>();
    node->WhereKeyword = whereKeyword;
    node->Condition = condition;
    node->setStart(whereKeyword);
    node->setEnd(condition);
    return node;
}

TKx_Node* TKxParserMdx::axisNode(TKx_Node* nonEmpty, TKx_Node* expression,
                                 TSourceToken* onKeyword, TSourceToken* axisEnd) {
    auto* node = yaccmakenode<_TMdxAxisNode>();
    node->OnKeyword = onKeyword;
    node->Expression = expression;
    // The expression sets the start first and nonEmpty then moves it forward, as that part is
    // written before the expression. The end comes from axisEnd, which lies after ON.
    node->setStart(expression);
    node->setStart(nonEmpty);
    node->setEnd(axisEnd);
    return node;
}

TKx_Node* TKxParserMdx::withMemberNode(TSourceToken* memberKeyword, TSourceToken* asKeyword,
                                       TKx_Node* expression, TKx_Node* lastProperty) {
    auto* node = yaccmakenode<_TMdxWithMemberNode>();
    node->MemberKeyword = memberKeyword;
    node->AsKeyword = asKeyword;
    node->Expression = expression;
    node->setStart(memberKeyword);
    node->setEnd(expression);
    // Properties follow the expression in the text, so the last one is applied after it and
    // extends the range.
    node->setEnd(lastProperty);
    return node;
}

TKx_Node* TKxParserMdx::withSetNode(TSourceToken* setKeyword, TSourceToken* asKeyword,
                                    TKx_Node* expression) {
    auto* node = yaccmakenode<_TMdxWithSetNode>();
    node->SetKeyword = setKeyword;
    node->AsKeyword = asKeyword;
    node->Expression = expression;
    node->setStart(setKeyword);
    node->setEnd(expression);
    return node;
}

// ---- Statements -----------------------------------------------------------------------------

TKx_Node* TKxParserMdx::createMemberNode(TSourceToken* createKeyword, TKx_Node* member) {
    auto* node = yaccmakenode<_TMdxCreateMemberNode>();
    // The member must come from withMemberNode, as the cast is unchecked. Its own range starts at
    // its MEMBER keyword; this outer node adds CREATE in front.
    node->Member = static_cast<_TMdxWithMemberNode*>(member);
    node->setStart(createKeyword);
    node->setEnd(member);
    return node;
}

TKx_Node* TKxParserMdx::subCubeNode(TSourceToken* createKeyword, TSourceToken* asKeyword,
                                    TKx_Node* select, TSourceToken* close) {
    auto* node = yaccmakenode<_TMdxCreateSubCubeNode>();
    node->CreateKeyword = createKeyword;
    node->AsKeyword = asKeyword;
    node->Select = static_cast<_TMdxSelectNode*>(select);
    node->setStart(createKeyword);
    node->setEnd(select);
    node->setEnd(close);
    return node;
}

TKx_Node* TKxParserMdx::drillthroughNode(TSourceToken* keyword, TKx_Node* select,
                                         TSourceToken* returnKeyword, TKx_List* items) {
    auto* node = yaccmakenode<_TMdxDrillthroughNode>();
    node->DrillthroughKeyword = keyword;
    node->Select = static_cast<_TMdxSelectNode*>(select);
    node->ReturnKeyword = returnKeyword;
    node->ReturnItems = items;
    node->setStart(keyword);
    node->setEnd(select);
    // The test is needed because the list is dereferenced here. Without return items the node ends
    // where the select ends.
    if (items != nullptr) node->setEnd(items->GetEndToken());
    return node;
}

TKx_Node* TKxParserMdx::scopeNode(TSourceToken* scopeKeyword, TKx_List* subcube,
                                  TSourceToken* headerSemicolon, TKx_List* items,
                                  TSourceToken* endKeyword, TSourceToken* lastScope) {
    auto* node = yaccmakenode<_TMdxScopeNode>();
    node->ScopeKeyword = scopeKeyword;
    node->Subcube = subcube;
    node->HeaderSemicolon = headerSemicolon;
    node->Statements = items;
    node->EndKeyword = endKeyword;
    node->setStart(scopeKeyword);
    // The range closes at lastScope and not at endKeyword, so the word after END is inside the
    // node too.
    node->setEnd(lastScope);
    return node;
}

// Stretches an item that is already built to include its semicolon, and hands the same item back.
// The item must not be null.
TKx_Node* TKxParserMdx::endsAt(TKx_Node* item, TSourceToken* semicolon) {
    item->setEndToken(semicolon);
    return item;
}

TKx_Node* TKxParserMdx::callNode(TSourceToken* callKeyword, TKx_Node* last) {
    auto* node = yaccmakenode<_TMdxCallNode>();
    node->setStart(callKeyword);
    node->setEnd(last);
    return node;
}

TKx_Node* TKxParserMdx::sessionCubeNode(TSourceToken* createKeyword, TSourceToken* fromKeyword,
                                        TSourceToken* open, TKx_List* items,
                                        TSourceToken* close) {
    auto* node = yaccmakenode<_TMdxCreateSessionCubeNode>();
    node->CreateKeyword = createKeyword;
    node->FromKeyword = fromKeyword;
    node->OpenParen = open;
    node->Items = items;
    node->CloseParen = close;
    node->setStart(createKeyword);
    node->setEnd(close);
    return node;
}

TKx_Node* TKxParserMdx::measureNode(TSourceToken* keyword, TKx_Node* last) {
    auto* node = yaccmakenode<_TMdxMeasureNode>();
    node->MeasureKeyword = keyword;
    node->setStart(keyword);
    node->setEnd(last);
    return node;
}

// The content is stored but does not move the end: last alone decides it. When the content closes
// the text, the caller must therefore pass it as last as well.
TKx_Node* TKxParserMdx::dimensionNode(TSourceToken* keyword, TKx_Node* last, TKx_Node* content) {
    auto* node = yaccmakenode<_TMdxDimensionNode>();
    node->DimensionKeyword = keyword;
    node->Content = static_cast<_TMdxDimContentNode*>(content);
    node->setStart(keyword);
    node->setEnd(last);
    return node;
}

TKx_Node* TKxParserMdx::dimContentNode(TSourceToken* open, TKx_List* items, TSourceToken* close) {
    auto* node = yaccmakenode<_TMdxDimContentNode>();
    node->OpenParen = open;
    node->Items = items;
    node->CloseParen = close;
    node->setStart(open);
    node->setEnd(close);
    return node;
}

TKx_Node* TKxParserMdx::levelNode(TSourceToken* keyword, TKx_Node* last) {
    auto* node = yaccmakenode<_TMdxLevelNode>();
    node->LevelKeyword = keyword;
    node->setStart(keyword);
    node->setEnd(last);
    return node;
}

TKx_Node* TKxParserMdx::groupNode(TSourceToken* keyword, TKx_List* items, TSourceToken* close) {
    auto* node = yaccmakenode<_TMdxGroupNode>();
    node->GroupKeyword = keyword;
    node->Items = items;
    node->setStart(keyword);
    node->setEnd(close);
    return node;
}

TKx_Node* TKxParserMdx::memberNode(TSourceToken* keyword, TKx_Node* last) {
    auto* node = yaccmakenode<_TMdxMemberNode>();
    node->MemberKeyword = keyword;
    node->setStart(keyword);
    node->setEnd(last);
    return node;
}

// Joins two lists that a comma separates. The comma is kept on the first item of the second list:
// joining a, b and c, d marks c. This must happen before the lists are joined, while c is still
// item 0 of its own list. With a null or empty second list there is no item to mark.
TKx_List* TKxParserMdx::joinLists(TKx_List* first, TSourceToken* comma, TKx_List* second) {
    if (second != nullptr && second->Count() > 0)
        if (auto* head = dynamic_cast<TKx_Node*>(second->GetItems(0))) head->SeparatorToken = comma;
    return yaccnconc(first, second);
}

// Picks the last non-null node in argument order, without comparing text positions, so callers
// must list the nodes as they are written. For {a, null, c, null} the result is c; when all are
// null it is null.
TKx_Node* TKxParserMdx::lastOf(std::initializer_list<TKx_Node*> nodes) {
    TKx_Node* last = nullptr;
    for (TKx_Node* n : nodes)
        if (n != nullptr) last = n;
    return last;
}

}  // namespace mdx
}  // namespace zant
