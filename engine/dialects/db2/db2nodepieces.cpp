// The piece writer of the DB2 clause nodes; see db2nodepieces.h.
#include "dialects/db2/db2nodepieces.h"

#include "core/kxbasetype.h"
#include "core/sourcetoken.h"

namespace zant::db2nodes {

// Turns a list of pieces into text or into a walk, both in the order in which the pieces were
// added.
WideString Pieces::text(bool pretty) const {
    WideString out;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        // The first piece never gets a blank, whatever its flag. Word A, glued comma, word B gives
        // "A, B".
        if (i > 0 && list_[i].blankBefore) out += DmChars;
        if (TSourceToken* t = asToken(list_[i].item))
            out += pretty ? t->GetAsPrettyText() : t->AsText;
        else if (TKx_Node* n = asNode(list_[i].item))
            out += pretty ? n->GetAsPrettyText() : n->GetAsText();
    }
    return out;
}

void Pieces::visit(TKxVisitorAbs* visitor) const {
    for (const Piece& piece : list_) piece.item->Iterate(visitor);
}

// A nullptr result is harmless to items(), since glued() drops it.
TSourceToken* Pieces::separatorOf(TKxVisitedAbs* entry) {
    if (TSourceToken* t = asToken(entry)) return t->GetSeparatorToken();
    if (TKx_Node* n = asNode(entry)) return n->SeparatorToken;
    return nullptr;
}

}  // namespace zant::db2nodes
