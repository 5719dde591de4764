// What the Oracle front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the Oracle entry of the front-end registry: its lexer, its keyword lookup and its
/// statement classes (no grammar parsers yet).
void FillOracleFrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
