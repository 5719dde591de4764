// Pieces shared by the PL/SQL printers' source files.
#pragma once

#include "core/kxbasetype.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

class TKx_List;
class TKx_Node;
class TKxPlsql_Stmt;
class TKxVisitedAbs;
class TSourceToken;

namespace plsqlpp {

/// Keyword n (from 1) of the node: its raw token n - 1 by its pretty text; empty when absent.
WideString kw(TKx_Node* node, int n);
/// "<<", the label and ">>" written together and the line ended; empty without a label.
WideString labelLine(TKxPlsql_Stmt* s);
/// CREATE, OR and REPLACE of a unit's head, a blank between; the node's pretty text when it is
/// another node; empty when it is null.
WideString createOrReplaceText(TKx_Node* createOrReplace);
/// The ";" that ended the statement by its pretty text; empty when it has none.
WideString terminator(TKx_Node* s);
/// PPAddLinebreak in place.
void endLine(WideString& text);
/// The later lines of `block` moved `column` columns right (pp::indentBlock): the inside of a
/// literal, quoted name or comment is never touched, empty lines stay empty.
WideString moveLines(const WideString& block, int column);
/// IdentLen blanks and `block` with its later lines moved IdentLen columns right.
void appendIndented(WideString& text, const WideString& block);
/// `part` with its later lines under its first character, which goes k columns after the
/// text built so far.
void appendAligned(WideString& text, const WideString& part, int k);
using parsenodes::countOf;
using parsenodes::nodeAt;
/// The separator token an item carries (its comma), by its pretty text; empty when none.
WideString separatorOf(TKxVisitedAbs* item);
/// The columns a list's separator takes at the start of a line: 1 for lfBeforeComma, 2 for
/// lfbeforeCommaWithSpace, else 0 (parameter options).
int commaWidth();
/// EXCEPTION, a line break and the handlers one a line, indented.
WideString handlersText(TKx_List* handlers, TSourceToken* exceptionToken);
/// An expression list by its items' pretty texts and separators.
WideString listText(TKx_List* list);

}  // namespace plsqlpp

}  // namespace zant
