// The printer bases, the shared text helpers and the walk that creates the printers of a tree.
#include "printers/basepp.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxobjectlist.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_small.h"
#include "statements/sqlstatement.h"

namespace zant {

// ---------------------------------------------------------------------------------------------
// TDummyPP, TFmtOptPP

WideString TDummyPP::GetAsPrettyText() {
    if (auto* node = dynamic_cast<TKx_Node*>(Owner())) return node->GetAsText();
    return u"Pretty printer owner class is wrong: " +
           FromUtf8(Owner() != nullptr ? Owner()->ClassName() : "nil");
}

TFmtOptPP::TFmtOptPP(TKxComponent* AOwner) : TCustomPP(AOwner) {
    LinefeedsComma = BackupLinefeedsComma = gFmtOpt->LinefeedsComma_options;
    LinefeedsAndOr = BackupLinefeedsAndOr = gFmtOpt->LinefeedsAndOr_options;
    ExpressionAlign = BackupExpressionAlign = gFmtOpt->Expression_Align_Style;
}

void TFmtOptPP::BackupFmtOpt() {
    BackupLinefeedsComma = LinefeedsComma;
    BackupLinefeedsAndOr = LinefeedsAndOr;
    BackupExpressionAlign = ExpressionAlign;
}

void TFmtOptPP::RestoreFmtOpt() {
    LinefeedsComma = BackupLinefeedsComma;
    LinefeedsAndOr = BackupLinefeedsAndOr;
    ExpressionAlign = BackupExpressionAlign;
}

void TFmtOptPP::handDownTo(TFmtOptPP* operand) const {
    operand->LinefeedsComma = LinefeedsComma;
    operand->LinefeedsAndOr = LinefeedsAndOr;
    operand->ExpressionAlign = ExpressionAlign;
}

// ---------------------------------------------------------------------------------------------
// createTreePrinters

namespace {

/// Collects every node a statement-model walk offers.
class NodeCollector : public TKxVisitorAbs {
public:
    std::vector<TKx_Node*>* found = nullptr;
    const char* ClassName() const override { return "NodeCollector"; }
    void PreExecute(TKxVisitedAbs* obj) override { take(obj); }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        take(obj);
    }

private:
    void take(TKxVisitedAbs* obj) {
        if (auto* n = dynamic_cast<TKx_Node*>(obj)) found->push_back(n);
    }
};

}  // namespace

int createTreePrinters(TKx_Node* root) {
    if (root == nullptr) return 0;
    if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(root); stmt != nullptr && !stmt->Parsed)
        stmt->ParseStatement(nullptr, false);
    // Three roads reach the nodes: the owner tree, the objects a statement's parse made (its
    // yaccobj list, which holds the grammar's nodes however deep the tree), and the model walk
    // (joins, tables, columns and clause objects held in the statement's own lists). All are
    // followed with an explicit work list; a node met twice is handled once.
    std::vector<TKxComponent*> work{root};
    std::unordered_set<TKxComponent*> seen{root};
    std::vector<TKx_Node*> nodes;
    std::vector<TKx_Node*> walked;
    // Statements inside a complete model walk: their own walk would only repeat a part of it
    // (a chain of 1,000 UNIONs would be walked 500,000 times over).
    std::unordered_set<TKx_Node*> covered;
    auto push = [&](TKxComponent* c) {
        if (c != nullptr && seen.insert(c).second) work.push_back(c);
    };
    while (!work.empty()) {
        TKxComponent* c = work.back();
        work.pop_back();
        if (const auto* children = c->Children())
            for (TKxComponent* child : *children) push(child);
        auto* n = dynamic_cast<TKx_Node*>(c);
        if (n == nullptr) continue;
        nodes.push_back(n);
        if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(n)) {
            TKxObjectList* objs = stmt->getyaccobj();
            for (int i = 0; i < objs->Count(); ++i) push(objs->GetItem(i));
            // The model walk of the statement; a walk stopped by its depth guard still hands
            // over what it reached, and the deep parts come through the yaccobj list.
            if (covered.count(n) != 0) continue;
            NodeCollector collector;
            collector.found = &walked;
            stmt->Iterate(&collector);
            for (TKx_Node* w : walked) {
                push(w);
                if (!collector.TooDeep) covered.insert(w);
            }
            walked.clear();
        }
    }
    // Printers are made after the walk: each one joins its node's child list.
    int count = 0;
    for (TKx_Node* n : nodes) {
        n->CreatePP();
        if (n->CustomPP != nullptr) ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Shared text helpers

namespace pp {

WideString tok(TSourceToken* token) {
    return token != nullptr ? token->GetAsPrettyText() : WideString();
}

WideString node(TKx_Node* n) { return n != nullptr ? n->GetAsPrettyText() : WideString(); }

TSourceToken* raw(TKx_Node* n, int i) {
    if (n == nullptr || !n->RawTokens || i < 0 || i >= n->RawTokens->Count()) return nullptr;
    return n->RawTokens->GetItem(i);
}

int rawCount(TKx_Node* n) { return n != nullptr && n->RawTokens ? n->RawTokens->Count() : 0; }

WideString rawWords(TKx_Node* n, int first, int last, const WideString& separator) {
    WideString text;
    for (int i = first; i <= last; ++i) {
        TSourceToken* t = raw(n, i);
        if (t == nullptr) continue;
        if (!text.empty()) text += separator;
        text += t->GetAsPrettyText();
    }
    return text;
}

bool nonBlank(const WideString& text) { return !text.empty() && text != u" "; }

WideString blanks(int n) { return WideString(static_cast<std::size_t>(n > 0 ? n : 0), u' '); }

void addLinebreak(WideString& text) {
    if (text.empty() || LinesAtTheEndofStr(text) > 0) {
        while (!text.empty() && (text.back() == DmChars || text.back() < 10)) text.pop_back();
        return;
    }
    text += return_code;
}

WideString breakLine(const WideString& text) { return PPAddLinebreak(TrimRightSpace(text)); }

void newLine(WideString& text, int column) {
    text = breakLine(text);
    text += blanks(column);
}

WideString indentUnit() {
    const int width = gFmtOpt->IdentLen;
    if (!gFmtOpt->UseTab || gFmtOpt->TabSize <= 0) return blanks(width);
    return WideString(static_cast<std::size_t>(width / gFmtOpt->TabSize), u'\t') +
           blanks(width % gFmtOpt->TabSize);
}

WideString keyword(const WideString& word, int width, TAlignOption align) {
    return KxFormat(width, word, align == aloLeft);
}

void appendWord(WideString& text, const WideString& word) {
    if (word.empty()) return;
    if (!text.empty()) text += DmChars;
    text += word;
}

void appendAtColumn(WideString& text, const WideString& part) {
    text += AdjustPos(part, GetPPLength(text));
}

void placeSeparator(WideString& text, const WideString& separator, TAlignStyle style,
                    TLinefeedsCommaOption commaOption) {
    if (style != asStacked) {
        text += separator;
        return;
    }
    switch (commaOption) {
        case lfAfterComma:
            text = PPAddLinebreak(text + separator);
            break;
        case lfBeforeComma:
            text = PPAddLinebreak(text) + separator;
            break;
        case lfbeforeCommaWithSpace:
            text = PPAddLinebreak(text) + separator + DmChars;
            break;
        default:
            text += separator;
            break;
    }
}

WideString holderText(TKx_Node* clause) {
    auto* holder = dynamic_cast<TKx_DummyNode*>(clause);
    if (holder == nullptr) return node(clause);
    auto positionOf = [](const TSourceToken* t) { return t != nullptr ? t->PosInList : -1; };
    std::vector<std::pair<int, WideString>> parts;
    std::vector<const TSourceToken*> seen;
    auto addToken = [&](TSourceToken* t) {
        if (t == nullptr || std::find(seen.begin(), seen.end(), t) != seen.end()) return;
        seen.push_back(t);
        parts.emplace_back(positionOf(t), tok(t));
    };
    for (int n = 1; n <= 8; ++n) addToken(holder->tokenAt(n));
    for (int i = 0; i < rawCount(holder); ++i) addToken(raw(holder, i));
    for (TKx_Node* n :
         {holder->Node1, holder->Node2, holder->Node3, holder->Node4, holder->Node5, holder->Node6})
        if (n != nullptr) parts.emplace_back(positionOf(n->GetStartToken()), n->GetAsPrettyText());
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    WideString text;
    for (const auto& part : parts) appendWord(text, part.second);
    return text;
}

WideString ownerMessage(const char* expected, const TKxComponent* owner) {
    return u"Owner class should be " + FromUtf8(expected) + u", error classtype:" +
           FromUtf8(owner != nullptr ? owner->ClassName() : "nil");
}

}  // namespace pp

}  // namespace zant
