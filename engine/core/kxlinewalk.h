#pragma once
// The column count of a long list's items carried from one item to the next.

#include <cstdint>

namespace zant {

class TKx_Node;
class TSourceToken;
class TSourceTokenList;

/// Where the last walk back over a line to an anchor began and the width it found, so that the
/// items of one long list, laid out one after another, each walk only back to the item before
/// them (a call with 100,000 arguments on one line).
struct TKxLineWalk {
    const TSourceTokenList* list = nullptr;
    int stopAt = -1;    ///< the anchor's index
    int pos = -1;       ///< the token the walk began before
    int32_t width = 0;  ///< the widths of the tokens from the anchor (or the line start) to pos
};

/// Lays out `item`, one of the items of `parent` taken in source order, as
/// item->ppv3(parent, false, 0, 0, anchorToken, elUnknown) does; `walk` carries the column count
/// of the item before it on to the next one.
void layoutListItem(TKx_Node* parent, TKx_Node* item, TSourceToken* anchorToken,
                    TKxLineWalk& walk);

}  // namespace zant
