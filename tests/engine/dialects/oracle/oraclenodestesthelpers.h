// Fixture of the Oracle clause-node tests: Oracle text tokenized by a facade, from which a test
// takes the tokens in source order to build clause nodes by hand (as the grammar would), the
// nodes it makes (freed with the fixture), and checks of a node's walk against the source.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "platform/widestring.h"

namespace zant::oraclenodestest {

/// Oracle text as tokens, handed out one solid token at a time, and the nodes built over them.
class OraToks {
public:
    explicit OraToks(const std::u16string& sql) {
        // A final ";" keeps the line break that ends the text out of the last token's pretty
        // text; it is not handed out.
        parser_.SqlText.SetText(sql + u" ;");
        // A clause, not a script: its first word is no command line of the script runner.
        parser_.SetIsProcessSqlplusCmd(false);
        EXPECT_EQ(parser_.SQLTextToTokenList(), 0);
        TSourceTokenList* list = parser_.GetSourceTokenList();
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItem(i)->IsSolidToken()) solid_.push_back(list->GetItem(i));
        if (!solid_.empty()) solid_.pop_back();
    }

    /// The next solid token, which must read `text` (ignoring case); nullptr past the end.
    TSourceToken* operator()(const std::u16string& text) {
        if (next_ >= solid_.size()) {
            ADD_FAILURE() << "no token left for " << ToUtf8(text);
            return nullptr;
        }
        TSourceToken* t = solid_[next_++];
        EXPECT_TRUE(MySameText(t->AsText, text))
            << "expected " << ToUtf8(text) << ", found " << ToUtf8(t->AsText);
        return t;
    }
    /// The next solid token whatever its text.
    TSourceToken* take() { return next_ < solid_.size() ? solid_[next_++] : nullptr; }
    bool allTaken() const { return next_ == solid_.size(); }
    const std::vector<TSourceToken*>& solid() const { return solid_; }

    /// A new node of class T, freed with the fixture.
    template <class T>
    T* make() {
        auto node = std::make_unique<T>(nullptr);
        T* raw = node.get();
        nodes_.push_back(std::move(node));
        return raw;
    }
    /// A one-word name over the next token.
    TKx_Attr* name(const std::u16string& text) {
        auto* attr = make<TKx_Attr>();
        attr->AttrType = 1;
        attr->FirstNameToken = (*this)(text);
        return attr;
    }
    /// An empty list.
    TKx_List* list() { return make<TKx_List>(); }
    /// Appends a list item; a later item takes the next token, which must be ",", as its
    /// separator first (call this in source order, before taking the item's own tokens).
    static void add(TKx_List* list, TKxVisitedAbs* item, TSourceToken* separator = nullptr) {
        if (separator != nullptr) {
            if (TSourceToken* t = asToken(item)) t->SetSeparatorToken(separator);
            if (TKx_Node* n = asNode(item)) n->SeparatorToken = separator;
        }
        list->Add(item);
    }
    /// A TKx_DummyNode holding the given tokens as Token1, Token2, ...
    TKx_DummyNode* holder(std::initializer_list<TSourceToken*> tokens) {
        auto* d = make<TKx_DummyNode>();
        int i = 0;
        for (TSourceToken* t : tokens) {
            switch (++i) {
                case 1:
                    d->Token1 = t;
                    break;
                case 2:
                    d->Token2 = t;
                    break;
                case 3:
                    d->Token3 = t;
                    break;
                case 4:
                    d->Token4 = t;
                    break;
                case 5:
                    d->Token5 = t;
                    break;
                case 6:
                    d->Token6 = t;
                    break;
                default:
                    break;
            }
        }
        return d;
    }

private:
    TQuorinParser parser_{DbVOracle};
    std::vector<TSourceToken*> solid_;
    std::size_t next_ = 0;
    std::vector<std::unique_ptr<TKx_Node>> nodes_;
};

/// Collects the solid tokens a walk offers, in order, and counts the node frames.
class OraWalk : public TKxVisitorAbs {
public:
    std::vector<TSourceToken*> tokens;
    int preCount = 0;
    int postCount = 0;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (auto* t = dynamic_cast<TSourceToken*>(obj))
            if (t->IsSolidToken()) tokens.push_back(t);
    }
    void PreExecute(TKxVisitedAbs* obj) override {
        if (dynamic_cast<TSourceToken*>(obj) == nullptr) ++preCount;
    }
    void PostExecute(TKxVisitedAbs* obj) override {
        if (dynamic_cast<TSourceToken*>(obj) == nullptr) ++postCount;
    }
};

/// The texts of tokens, one blank apart.
inline std::string oraJoined(const std::vector<TSourceToken*>& tokens) {
    std::string out;
    for (TSourceToken* t : tokens) out += (out.empty() ? "" : " ") + ToUtf8(t->AsText);
    return out;
}

/// The words of a node's walk, one blank apart; the visitor's depth must come back to 0.
inline std::string oraWalked(TKx_Node* node) {
    OraWalk walk;
    node->Iterate(&walk);
    EXPECT_EQ(walk.Depth, 0);
    EXPECT_EQ(walk.preCount, walk.postCount);
    return oraJoined(walk.tokens);
}

/// A text with CR LF shown as "|" so an expected text fits on one line.
inline std::string oraLines(const WideString& text) {
    std::string out;
    for (char c : ToUtf8(text)) {
        if (c == '\r') continue;
        out += c == '\n' ? '|' : c;
    }
    return out;
}

}  // namespace zant::oraclenodestest
