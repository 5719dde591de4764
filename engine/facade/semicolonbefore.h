// The ";" a T-SQL script writes against a WITH (";WITH c AS ..."): the splitter leaves it to no
// statement, and the layout and the writer put it before the statement it touches.
#pragma once

#include "core/sourcetoken.h"
#include "platform/widecase.h"

namespace zant {

/// A ";" the splitter left to no statement, written right against a WITH that starts the
/// statement. Only a WITH: another word written against a ";" (S;LECT) follows a ";" that ends
/// the statement before it, whether or not that statement owns it.
inline bool isSemicolonBefore(const TSourceToken* before, const TSourceToken* start) {
    return before != nullptr && start != nullptr && before->AsText == u";" &&
           WideSameText(start->AsText, u"WITH") &&
           !before->endsItsLine() && before->OwnerStmt == nullptr &&
           before->PosInList + 1 == start->PosInList;
}

}  // namespace zant
