// The piece writer of the DB2 clause nodes: a node lists its tokens and sub-nodes in written
// order once, and both its texts and its walk come from that list, so they cannot disagree.
#pragma once

#include <vector>

#include "core/kxbasevisitor.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"

namespace zant::db2nodes {

/// One written piece: a token or a node, with or without a blank before it.
struct Piece {
    TKxVisitedAbs* item;
    bool blankBefore;
};

/// Pieces in written order; absent (nullptr) pieces are skipped when added.
class Pieces {
public:
    /// A piece after a blank (none before the first piece).
    Pieces& word(TKxVisitedAbs* item) {
        if (item != nullptr) list_.push_back({item, true});
        return *this;
    }
    /// A piece written right after the one before it.
    Pieces& glued(TKxVisitedAbs* item) {
        if (item != nullptr) list_.push_back({item, false});
        return *this;
    }
    /// The list's items as words, each later one preceded by its separator glued to the item
    /// before; `itemPieces` adds one item's own pieces.
    template <typename F>
    Pieces& items(TKx_List* list, F&& itemPieces) {
        if (list == nullptr) return *this;
        for (int i = 0; i < list->Count(); ++i) {
            TKxVisitedAbs* entry = list->GetItems(i);
            if (i > 0) glued(separatorOf(entry));
            itemPieces(*this, entry);
        }
        return *this;
    }
    WideString text(bool pretty) const;
    void visit(TKxVisitorAbs* visitor) const;
    static TSourceToken* separatorOf(TKxVisitedAbs* entry);

private:
    std::vector<Piece> list_;
};

}  // namespace zant::db2nodes
