// What the MDX front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the MDX entry of the front-end registry: its lexer, grammar parser and statement
/// classes.
void FillMdxFrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
