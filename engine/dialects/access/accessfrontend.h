// What the Access front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the Access entry of the front-end registry: its lexer, its grammar parser and the
/// statement classes of its statement types.
void FillAccessFrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
