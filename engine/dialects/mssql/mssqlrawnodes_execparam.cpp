// Texts, walk and "=" alignment of one EXECUTE argument, TKx_MssqlExecParam (see
// mssqlrawnodes.h).
#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::appendWord;
using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

// The name decides whether "=" is written, so a positional argument comes out as its value alone,
// followed by the keyword when there is one.
WideString TKx_MssqlExecParam::GetAsText() {
    WideString out;
    if (NameToken != nullptr) {
        out = tokenText(NameToken, false);
        appendWord(out, tokenText(EqualsToken, false));
    }
    // Only a named argument has text here; without the test a positional one would start with a
    // stray blank.
    if (!out.empty()) out += DmChars;
    out += nodeText(Value, false);
    if (KeywordToken != nullptr) appendWord(out, tokenText(KeywordToken, false));
    return out;
}

//   @name = value spread over
//           more lines
WideString TKx_MssqlExecParam::GetAsPrettyText() {
    WideString out;
    if (NameToken != nullptr) {
        out = tokenText(NameToken, true);
        appendWord(out, tokenText(EqualsToken, true));
    }
    if (!out.empty()) out += DmChars;
    // The shift is the width of the line the value starts on, which keeps its later lines under
    // its first.
    out += AdjustPos(nodeText(Value, true), lenoflastline(out));
    if (KeywordToken != nullptr) appendWord(out, tokenText(KeywordToken, true));
    return out;
}

void TKx_MssqlExecParam::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        if (NameToken != nullptr) {
            visit(NameToken, visitor);
            visit(EqualsToken, visitor);
        }
        visit(Value, visitor);
        visit(KeywordToken, visitor);
        visitor->PostExecute(this);
    });
}

// Hands the "=" to the parent, which holds the list of tokens to align for all its arguments. A
// positional argument, the wrapped style, a switched-off option or a missing parent adds nothing.
void TKx_MssqlExecParam::p3_collectaligntoken() {
    if (gFmtOpt->exec_parameters_style == asWrapped || EqualsToken == nullptr ||
        !gFmtOpt->exec_parameters_align_value || p3_parent == nullptr)
        return;
    p3_parent->getp3_aligntokens()->Add(EqualsToken);
}

}  // namespace zant
