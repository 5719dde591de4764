// What the SQL Server front end offers the parser factory.
#pragma once

namespace zant {

struct TKxFrontEnd;

/// Fills the SQL Server entry of the front-end registry: its lexer and grammar parser.
void FillMssqlFrontEnd(TKxFrontEnd& frontEnd);

}  // namespace zant
