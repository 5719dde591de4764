// One action of a DB2 ALTER TABLE statement; see db2altertablenodes.h.
#include "dialects/db2/db2altertablenodes.h"

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"

namespace zant {

// Writes one ALTER TABLE action back as text and walks it, both from the ordered Pieces list. Text
// assigned to the node replaces the joined pieces in the plain and the pretty form alike. The walk
// ignores assigned text and still visits the pieces, between the visitor's Execute and PostExecute
// calls.
TKx_Db2AlterTableOption::TKx_Db2AlterTableOption(TKxComponent* AOwner)
    : TKxAlterTableOption(AOwner) {}

namespace {

WideString piecesText(const std::vector<TKxVisitedAbs*>& pieces, bool pretty) {
    WideString out;
    for (TKxVisitedAbs* piece : pieces) {
        // The test is on the text so far, not on the index: leading pieces with empty text leave
        // no blank, but an empty piece after some text still adds one.
        if (!out.empty()) out += DmChars;
        if (TSourceToken* t = asToken(piece))
            out += pretty ? t->GetAsPrettyText() : t->AsText;
        else if (TKx_Node* n = asNode(piece))
            out += pretty ? n->GetAsPrettyText() : n->GetAsText();
    }
    return out;
}

}  // namespace

WideString TKx_Db2AlterTableOption::GetAsText() {
    return AssignedText().empty() ? piecesText(Pieces, false) : AssignedText();
}

WideString TKx_Db2AlterTableOption::GetAsPrettyText() {
    return AssignedText().empty() ? piecesText(Pieces, true) : AssignedText();
}

void TKx_Db2AlterTableOption::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (TKxVisitedAbs* piece : Pieces) piece->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
