// The ";" a T-SQL script writes against a WITH (";WITH c AS ..."): the splitter leaves it to no
// statement, and the layout and the writer put it before the statement it touches.
#pragma once

#include "core/sourcetoken.h"

namespace zant {

/// A ";" the splitter left to no statement, written right against the statement's first token.
inline bool isSemicolonBefore(const TSourceToken* before, const TSourceToken* start) {
    return before != nullptr && start != nullptr && before->AsText == u";" &&
           !before->endsItsLine() && before->OwnerStmt == nullptr &&
           before->PosInList + 1 == start->PosInList;
}

}  // namespace zant
