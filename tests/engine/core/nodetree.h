// Test helpers for nodes: a node made of parts (tokens and child nodes) visited in order and laid
// out child by child, a fixture that saves and restores the layout options, a writer that turns
// layout attributes into text, and a recording visitor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "tokenscript.h"

namespace zant::testing {

/// A node whose walk visits its parts in order and whose layout lays out its child nodes with
/// ChildLocation, anchored at this node's start token (so each child moves to the column where it
/// stands); nothing else.
class PartsNode : public TKx_Node {
public:
    explicit PartsNode(TKxComponent* owner = nullptr) : TKx_Node(owner) {}
    std::vector<TKxVisitedAbs*> Parts;
    TKxOwnerLocation ChildLocation = elUnknown;

    PartsNode& add(TKxVisitedAbs* part) {
        Parts.push_back(part);
        return *this;
    }
    void Iterate(TKxVisitorAbs* visitor) override {
        VisitFrame(visitor, [&] {
            visitor->PreExecute(this);
            visitor->Execute(this);
            for (TKxVisitedAbs* p : Parts) p->Iterate(visitor);
            visitor->PostExecute(this);
        });
    }
    void p3_subnode() override {
        for (TKxVisitedAbs* p : Parts)
            if (TKx_Node* n = asNode(p)) n->ppv3(this, false, 0, 0, GetStartToken(), ChildLocation);
    }
};

/// Restores gFmtOpt after each test; letter case is left as written.
using LayoutOptionsTest = TextOptionsTest;

/// The laid-out text of tokens first..last of a list from their attributes alone: blank tokens
/// are dropped, line breaks are written as LF, blanks as spaces.
inline std::string layoutText(const TSourceTokenList& list, int first = 0, int last = -1) {
    if (last < 0) last = list.Count() - 1;
    std::u16string out;
    int pendingBreaks = 0;
    for (int i = first; i <= last; ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        const int breaks = std::max(pendingBreaks, t->pp_linebreakbefore());
        if (breaks > 0 && !out.empty()) {
            while (!out.empty() && out.back() == u' ') out.pop_back();
            out.append(static_cast<std::size_t>(breaks), u'\n');
        }
        out.append(static_cast<std::size_t>(t->pp_spacebefore()), u' ');
        out += t->AsText;
        out.append(static_cast<std::size_t>(t->pp_spaceafter()), u' ');
        pendingBreaks = t->pp_linebreakafter();
    }
    while (!out.empty() && out.back() == u' ') out.pop_back();
    return ToUtf8(out);
}

/// One line per token with its layout attributes, for failure messages:
/// index, text, line breaks before/after, blanks before/after.
inline std::string layoutDump(const TSourceTokenList& list) {
    std::string out = "\n";
    for (int i = 0; i < list.Count(); ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        out += std::to_string(i) + " '" + ToUtf8(t->AsText) + "' lb " +
               std::to_string(t->pp_linebreakbefore()) + "/" + std::to_string(t->pp_linebreakafter()) +
               " sp " + std::to_string(t->pp_spacebefore()) + "/" + std::to_string(t->pp_spaceafter()) +
               "\n";
    }
    return out;
}

/// One blank after every token that stood before white space, as a scanner's layout would
/// start: the attributes then describe the input's single-line layout.
inline void blanksFromInput(TSourceTokenList& list) {
    for (int i = 0; i + 1 < list.Count(); ++i) {
        TSourceToken* t = list.GetItem(i);
        if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn &&
            list.GetItem(i + 1)->TokenType == ttWhiteSpace)
            t->setpp_spaceafter(1);
    }
}

/// Records what a walk offers: "<Class" for PreExecute, the text of a visited token, ">Class"
/// for PostExecute.
class RecordingVisitor : public TKxVisitorAbs {
public:
    std::vector<std::string> seen;
    void PreExecute(TKxVisitedAbs* obj) override {
        seen.push_back(std::string("<") + obj->ClassName());
    }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (auto* t = dynamic_cast<TSourceToken*>(obj)) seen.push_back(ToUtf8(t->AsText));
    }
    void PostExecute(TKxVisitedAbs* obj) override {
        seen.push_back(std::string(">") + obj->ClassName());
    }
    /// Only the token texts, in order.
    std::vector<std::string> tokens() const {
        std::vector<std::string> out;
        for (const auto& s : seen)
            if (s[0] != '<' && s[0] != '>') out.push_back(s);
        return out;
    }
};

}  // namespace zant::testing
