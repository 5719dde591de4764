// What the MySQL front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the MySQL entry of the front-end registry: its lexer, its grammar parser and its statement classes.
void FillMySQLFrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
