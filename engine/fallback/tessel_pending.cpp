// The steps of the per-token layout pass that are not built yet. Each is called where the pass
// needs it and changes nothing for now.
#include "fallback/tessel.h"

namespace zant {

// FIXME(#20): SQL Server procedural rules (declaration lists, blocks, headings).
void TTessel::processSQLServerLinebreak() {}
// FIXME(#20): MySQL procedural rules (routine bodies, loops, handlers).
void TTessel::processMySQLLinebreak() {}
// FIXME(#20): DB2 procedural rules.
void TTessel::processDB2Linebreak() {}
// FIXME(#20): indentAdjust of a line (right-aligned keywords, hanging commas, concatenations).
void TTessel::doIndentRelated() {}
// FIXME(#20): padding of the first item after a keyword to the item column.
void TTessel::doCalculateNbrOfPrecedingBlanks1() {}
// FIXME(#20): the line-width wrap.
void TTessel::unknownMethod3() {}
// FIXME(#20): vertical alignment.
void TTessel::doAlign() {}
// FIXME(#20): letter case, quote escapes and host variables.
void TTessel::doModifyCase() {}

}  // namespace zant
