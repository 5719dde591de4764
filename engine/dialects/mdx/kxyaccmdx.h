// TKxParserMdx, the parser of the MDX dialect: the parser run time as host of the shared LR
// driver, the MDX driver policy, and the node builders its grammar actions call. kxyaccmdx.y
// holds the grammar and the actions; the tables and the action routine are generated from it
// into the build tree.
#pragma once

#include <initializer_list>

#include "core/kxlrdriver.h"
#include "core/kxyacclib.h"
#include "dialects/mdx/mdxsqlstatement.h"

namespace zant {

// The parser lives in zant::mdx beside its generated token codes and tables; the
// using-declarations at the end bring it into zant.
namespace mdx {

/// mdxYYSType – the value record of the MDX grammar. A terminal's value holds only its token;
/// a value is always copied whole.
struct mdxYYSType {
    TKx_Node* node = nullptr;
    TKx_List* list = nullptr;
    TSourceToken* token = nullptr;
};

/// The driver policy of the MDX grammar: no recovery (a rejected token that the token-error
/// handler does not turn into a name ends the parse), "; " or "Unknown" as the expected text.
const TKxLrPolicy& MdxLrPolicy();

/// TKxParserMdx – one instance per statement object. Set the token list (and the read position
/// 0, the owner statement and the handlers), call yyparse, then take rootNode after a result of
/// 0 with no error reported.
class TKxParserMdx final : public TKxLrParser<mdxYYSType> {
public:
    explicit TKxParserMdx(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxParserMdx"; }

    /// 0 accepted, 1 on any failure (also for a list of only blanks and comments).
    int yyparse() override;
    /// The run time's token feed; 0 without a token list.
    int yylexwrap(bool skipBlanks) override;
    /// A rule's value is its first component's unless its action says otherwise (yacc's $$ = $1).
    LrActionOutcome RunAction(int rule, mdxYYSType& yyval, mdxYYSType* yyvs) override;

    void yyaction(int yyrule, mdxYYSType& yyval, mdxYYSType* yyvs) override;
    template <int Part>
    void yyactionPart(int yyrule, mdxYYSType& yyval, mdxYYSType* yyvs);

    // Node builders of the grammar actions. Each records the node's first and last token.

    /// A name part over one token.
    TKx_Node* segmentNode(TSourceToken* token);
    /// A _TMdxKeySegment over a run of member keys.
    TKx_Node* keySegment(TKx_List* keys);
    /// A dotted name starting with `segment`.
    TKx_Node* identifierNode(TKx_Node* segment);
    /// left.segment: appended to `left` when it is a dotted name, else a property node.
    TKx_Node* dotted(TKx_Node* left, TKx_Node* segment, EMdxExpSyntax syntax);
    /// A token standing alone as a node (the start or end of a range).
    TKx_Node* tokenNode(TSourceToken* token);
    /// A function node from `start` (a name or the object of a method) to `close`.
    TKx_Node* functionNode(EMdxExpSyntax syntax, TKx_Node* start, TSourceToken* open,
                           TKx_List* arguments, TSourceToken* close);
    /// A function node without arguments over first..last (a property keyword, CAST).
    TKx_Node* bareFunction(EMdxExpSyntax syntax, TSourceToken* first, TSourceToken* last);
    TKx_Node* binOp(TKx_Node* left, TKx_Node* right);
    /// op operand, or operand followed by `last` (IS NULL, IS EMPTY).
    TKx_Node* unaryOp(TSourceToken* op, TKx_Node* operand, TSourceToken* last);
    TKx_Node* emptyNode(TSourceToken* comma);
    template <typename T>
    TKx_Node* constNode(TSourceToken* token) {
        return rangeNode<T>(token, token);
    }
    template <typename T>
    TKx_Node* rangeNode(TSourceToken* first, TSourceToken* last) {
        T* node = yaccmakenode<T>();
        node->setStart(first);
        node->setEnd(last);
        return node;
    }
    template <typename T>
    TKx_Node* bracketNode(TSourceToken* open, TKx_List* elements, TSourceToken* close) {
        T* node = yaccmakenode<T>();
        node->Elements = elements;
        node->setStart(open);
        node->setEnd(close);
        return node;
    }
    TKx_Node* caseNode(TSourceToken* caseKeyword, TKx_Node* operand, TKx_List* whenList,
                       TSourceToken* elseKeyword, TKx_Node* elseResult, TSourceToken* endKeyword);
    TKx_Node* whenNode(TSourceToken* whenKeyword, TKx_Node* condition, TSourceToken* thenKeyword,
                       TKx_Node* result);
    TKx_Node* selectNode(TSourceToken* withKeyword, TKx_List* withItems, TSourceToken* selectKeyword,
                         TKx_List* axes, TSourceToken* fromKeyword, TKx_Node* cube, TKx_Node* where,
                         TSourceToken* cellPropertiesEnd);
    /// ( select ): the select node, its range grown to the brackets.
    TKx_Node* wrapSubSelect(TSourceToken* open, TKx_Node* select, TSourceToken* close);
    TKx_Node* whereNode(TSourceToken* whereKeyword, TKx_Node* condition);
    TKx_Node* axisNode(TKx_Node* nonEmpty, TKx_Node* expression, TSourceToken* onKeyword,
                       TSourceToken* axisEnd);
    /// MEMBER name AS expression [, properties]; `lastProperty` ends it when present.
    TKx_Node* withMemberNode(TSourceToken* memberKeyword, TSourceToken* asKeyword,
                             TKx_Node* expression, TKx_Node* lastProperty);
    TKx_Node* withSetNode(TSourceToken* setKeyword, TSourceToken* asKeyword, TKx_Node* expression);
    TKx_Node* createMemberNode(TSourceToken* createKeyword, TKx_Node* member);
    TKx_Node* subCubeNode(TSourceToken* createKeyword, TSourceToken* asKeyword, TKx_Node* select,
                          TSourceToken* close);
    TKx_Node* drillthroughNode(TSourceToken* keyword, TKx_Node* select, TSourceToken* returnKeyword,
                               TKx_List* items);
    TKx_Node* scopeNode(TSourceToken* scopeKeyword, TKx_List* subcube, TSourceToken* headerSemicolon,
                        TKx_List* items, TSourceToken* endKeyword, TSourceToken* lastScope);
    /// A scope item ends at its ";".
    TKx_Node* endsAt(TKx_Node* item, TSourceToken* semicolon);
    TKx_Node* callNode(TSourceToken* callKeyword, TKx_Node* last);
    TKx_Node* sessionCubeNode(TSourceToken* createKeyword, TSourceToken* fromKeyword,
                              TSourceToken* open, TKx_List* items, TSourceToken* close);
    TKx_Node* measureNode(TSourceToken* keyword, TKx_Node* last);
    TKx_Node* dimensionNode(TSourceToken* keyword, TKx_Node* last, TKx_Node* content);
    TKx_Node* dimContentNode(TSourceToken* open, TKx_List* items, TSourceToken* close);
    TKx_Node* levelNode(TSourceToken* keyword, TKx_Node* last);
    TKx_Node* groupNode(TSourceToken* keyword, TKx_List* items, TSourceToken* close);
    TKx_Node* memberNode(TSourceToken* keyword, TKx_Node* last);
    /// The second list's items appended to the first, the first of them after `comma`.
    TKx_List* joinLists(TKx_List* first, TSourceToken* comma, TKx_List* second);
    /// The last node that is not nullptr.
    static TKx_Node* lastOf(std::initializer_list<TKx_Node*> nodes);
};

}  // namespace mdx

using mdx::mdxYYSType;
using mdx::MdxLrPolicy;
using mdx::TKxParserMdx;

}  // namespace zant
