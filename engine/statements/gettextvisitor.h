// Visitors of statements and nodes that the node base runs: TKxGetTokenVisitor finds a node's
// first or last token, TKxParseTree2XMLVisitor writes the default XML of a subtree. Each is
// created, run once and freed inside one operation of its caller.
#pragma once

#include <cstdint>

#include "core/kxbasevisitor.h"
#include "platform/widestring.h"

namespace zant {

class TKx_Node;
class TSourceToken;

/// TKxGetTokenVisitor – finds the first token (Mode 1) or the last solid token (Mode 2) that a
/// walk of Node reaches among tokens that belong to a token list.
class TKxGetTokenVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxGetTokenVisitor"; }

    TKx_Node* Node = nullptr;       ///< the node to walk
    TSourceToken* Token = nullptr;  ///< the result; nullptr when the walk reaches no token
    int32_t Mode = 1;               ///< 1: first token; 2: last solid token (first when none)

    /// Clears Token, then walks Node unless it is a statement that was not parsed.
    void FindToken();
    void Execute(TKxVisitedAbs* obj) override;
};

/// TKxParseTree2XMLVisitor – the default XML of a subtree: one element per visited object, named
/// after its class and the walk's depth, each visited token's text inside its element. SELECT,
/// DELETE, INSERT, UPDATE and SQL*Plus statements write their own XML instead (those classes
/// must override GetAsXmlText), and nothing of what lies inside them is written a second time.
class TKxParseTree2XMLVisitor : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TKxParseTree2XMLVisitor"; }

    bool InOwnXml = false;        ///< inside a statement that wrote its own XML
    TKx_Node* Node = nullptr;     ///< the node to write
    WideString Text;              ///< the result
    bool WalkStatements = false;  ///< walk the five statement classes like any node

    /// Nothing without Node; otherwise writes the XML of Node into Text.
    void Convert();
    bool AcceptVisitor() override { return true; }
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;

private:
    /// Whether obj is one of the statements that write their own XML (and are not walked).
    bool writesOwnXml(TKxVisitedAbs* obj) const;
    /// Depth of the statement that wrote its own XML; 0 outside one.
    int32_t OwnXmlDepth_ = 0;
};

}  // namespace zant
