// What the DB2 front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the DB2 entry of the front-end registry: its lexer, its grammar parser and its
/// statement classes.
void FillDb2FrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
