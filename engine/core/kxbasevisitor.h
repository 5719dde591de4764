// The visitor protocol: TKxVisitedAbs is anything a walk can visit (nodes, tokens, token lists),
// TKxVisitorAbs the walk's operations. A visit never raises: an error inside one object's
// visit is contained there, Depth is restored and the walk goes on.
#pragma once

#include <cstdint>

#include "core/kxcomponent.h"

namespace zant {

class TKxVisitedAbs;
class TSourceToken;
class TKx_Node;

/// The deepest nesting a walk follows. A deeper tree stops the walk (the visitor's Enabled is
/// cleared and TooDeep set) instead of exhausting the stack. Above the depth of any tree the
/// grammar's stack can build (see kMaxNodeNestingDepth).
inline constexpr int32_t kMaxVisitDepth = 3000;

/// TKxVisitorAbs – base of every visitor; created and freed by whoever runs the walk.
class TKxVisitorAbs {
public:
    TKxVisitorAbs() = default;
    virtual ~TKxVisitorAbs() = default;
    virtual const char* ClassName() const { return "TKxVisitorAbs"; }

    /// Whether to act on the current object; visitors ask it from their own Execute.
    virtual bool AcceptVisitor() { return true; }
    virtual TKxVisitedAbs* GetVisited() const { return Visited; }
    virtual void SetVisited(TKxVisitedAbs* obj) { Visited = obj; }
    /// Base: records `obj` as Visited. Subclasses call this first, then act.
    virtual void Execute(TKxVisitedAbs* obj) { Visited = obj; }
    virtual void PreExecute(TKxVisitedAbs*) {}
    virtual void PostExecute(TKxVisitedAbs*) {}
    /// Whether the visitor already has from `obj` all a walk of it would give, so that the walk
    /// passes over it; asked by the nodes whose subtrees can be deep.
    virtual bool PassesOver(TKxVisitedAbs*) { return false; }

    /// Cleared by a visitor to end the walk: every later Iterate returns at once.
    bool Enabled = true;
    /// How many Iterate calls are open on this visitor.
    int32_t Depth = 0;
    /// The highest Depth the walk has reached so far.
    int32_t MaxDepth = 0;
    /// Set when a walk reached kMaxVisitDepth and was stopped there: the result is incomplete,
    /// and the caller reports the failure instead of using it.
    bool TooDeep = false;

protected:
    /// The object handed to the last Execute or SetVisited.
    TKxVisitedAbs* Visited = nullptr;
};

/// TKxVisitedAbs – base of everything a visitor can walk.
class TKxVisitedAbs : public TKxComponent {
public:
    explicit TKxVisitedAbs(TKxComponent* AOwner = nullptr) : TKxComponent(AOwner) {}
    const char* ClassName() const override { return "TKxVisitedAbs"; }

    /// Base visit: PreExecute, Execute and PostExecute on this object inside the visit frame.
    virtual void Iterate(TKxVisitorAbs* visitor);

    /// This object as a token or as a node, nullptr otherwise: the casts a walk makes for every
    /// object it visits, without the cost of a dynamic_cast.
    virtual TSourceToken* AsSourceToken() { return nullptr; }
    virtual TKx_Node* AsKxNode() { return nullptr; }

protected:
    /// The visit frame every Iterate runs in: returns at once when the visitor is disabled,
    /// counts Depth up and down around `step`, and contains any error `step` raises.
    template <typename Step>
    static void VisitFrame(TKxVisitorAbs* visitor, Step&& step) {
        if (visitor == nullptr || !visitor->Enabled) return;
        if (visitor->Depth >= kMaxVisitDepth) {
            visitor->TooDeep = true;
            visitor->Enabled = false;
            return;
        }
        if (++visitor->Depth > visitor->MaxDepth) visitor->MaxDepth = visitor->Depth;
        try {
            step();
        } catch (...) {
            // Contained by design: one object's failure never ends the walk of its siblings.
        }
        --visitor->Depth;
    }
};

}  // namespace zant
