// What the MySQL front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the MySQL entry of the front-end registry: its lexer and its statement classes (no grammar parser yet).
void FillMySQLFrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
