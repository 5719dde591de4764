// The shared pieces of the SQL Server printers (terminators, bodies, aligned parameter and
// variable lists, runs of words, input text) and CreatePP of their owner classes.
#include "printers/mssqlconcretepp.h"

#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "statements/sqlstatement.h"

namespace zant {

// ---------------------------------------------------------------------------------------------
// CreatePP of the owner classes: each makes its printer once, owned by the node.

using pp::makePrinter;

void TMssqlCreateProcedure::CreatePP() { makePrinter<TMssqlCreateProcedurePP>(this); }
void TMssqlCreateFunction::CreatePP() { makePrinter<TMssqlCreateFunctionPP>(this); }
void TMssqlCreateTrigger::CreatePP() { makePrinter<TMssqlCreateTriggerPP>(this); }
void TMssqlBlock::CreatePP() { makePrinter<TMssqlBlockPP>(this); }
void TMssqlDeclare::CreatePP() { makePrinter<TMssqlDeclarePP>(this); }
void TMssqlReturn::CreatePP() { makePrinter<TMssqlReturnPP>(this); }
void _TMssql_ParameterDecl::CreatePP() { makePrinter<_TMssql_ParameterDeclPP>(this); }
void _TMssql_declare_var::CreatePP() { makePrinter<_TMssql_declare_varPP>(this); }
void _TMssql_opt_declaration_expr::CreatePP() { makePrinter<_TMssql_opt_declaration_exprPP>(this); }
void TMssqlIfElse::CreatePP() { makePrinter<TMssqlIfElsePP>(this); }
void TMssqlSet::CreatePP() { makePrinter<TMssqlSetPP>(this); }
void TMssqlExecute::CreatePP() { makePrinter<TMssqlExecutePP>(this); }
void TMssqlPrint::CreatePP() { makePrinter<TMssqlPrintPP>(this); }
void TMssqlUse::CreatePP() { makePrinter<TMssqlUsePP>(this); }
void TMssqlGo::CreatePP() { makePrinter<TMssqlGoPP>(this); }
void TMssqlFetch::CreatePP() { makePrinter<TMssqlFetchPP>(this); }
void TMssqlWithas::CreatePP() { makePrinter<TMssqlWithasPP>(this); }
void TMssqlRaiserror::CreatePP() { makePrinter<TMssqlRaiserrorPP>(this); }
void TMssqlDropTable::CreatePP() { makePrinter<TMssqlDropTablePP>(this); }
void TMssqlDummyStmt::CreatePP() { makePrinter<TMssqlDummyStmtPP>(this); }
void TMssqlBeginTran::CreatePP() { makePrinter<TMssqlBeginTranPP>(this); }
void TMssqlSaveTran::CreatePP() { makePrinter<TMssqlSaveTranPP>(this); }
// ROLLBACK (TMssqlRollback) is a kind of COMMIT and takes its printer.
void TMssqlCommit::CreatePP() { makePrinter<TMssqlCommitPP>(this); }
void TMssqlErrorStmt::CreatePP() { makePrinter<TMssqlErrprStmtPP>(this); }
void _TMssqlStmt::CreatePP() { makePrinter<_TMssqlStmtPP>(this); }

// ---------------------------------------------------------------------------------------------
// Shared pieces

namespace mssqlpp {

WideString withTerminator(TCustomSqlStatement* s, const WideString& text) {
    if (s == nullptr) return text;
    TSourceToken* t = s->TerminatorToken;
    // A statement kept as its tokens may end in a ";" that no field holds.
    if (t == nullptr && s->SourceTokenList && s->SourceTokenList->Count() > 0) {
        TSourceToken* last = s->SourceTokenList->LastSolidToken(false);
        if (last != nullptr && last->TokenType == ttSemicolon) t = last;
    }
    if (t == nullptr) return text;
    // A statement whose own printer wrote its terminator keeps that one; the terminator's
    // pretty text may bring the comment that follows it.
    const WideString trimmed = TrimRightSpaceAndLinebreak(text);
    const WideString pretty = TrimRightSpaceAndLinebreak(pp::tok(t));
    for (const WideString* end : {static_cast<const WideString*>(&t->AsText), &pretty})
        if (!end->empty() && trimmed.size() >= end->size() &&
            trimmed.compare(trimmed.size() - end->size(), end->size(), *end) == 0)
            return text;
    return text + pp::tok(t);
}

WideString bodyText(const std::vector<TCustomSqlStatement*>& body) {
    WideString text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        TCustomSqlStatement* s = body[i];
        text += TrimRightSpace(withTerminator(s, TrimRightSpace(pp::node(s))));
        const int n = LinesAtTheEndofStr(text);
        if (n == 0) text += return_code;
        if (i + 1 < body.size() && RunInsertBlankLineInBatchSqls() && n <= 1)
            text += return_code;
    }
    return text;
}

namespace {

/// The name that a list item pads: a parameter's or a variable's; empty for other items.
WideString itemName(TKx_Node* item) {
    if (auto* p = dynamic_cast<_TMssql_ParameterDecl*>(item))
        return p->ParamName != nullptr ? p->ParamName->GetAsPrettyText() : WideString();
    if (auto* v = dynamic_cast<_TMssql_declare_var*>(item))
        return v->VarName != nullptr ? v->VarName->GetAsPrettyText() : WideString();
    return {};
}

/// The text without the line breaks after its last line, which the script's last token brings
/// along; kept when that line ends in a comment, which the break must close.
WideString withoutFinalBreak(const WideString& text) {
    const WideString trimmed = TrimRightSpaceAndLinebreak(text);
    const std::size_t lineStart = trimmed.find_last_of(u"\r\n");
    const std::size_t from = lineStart == WideString::npos ? 0 : lineStart + 1;
    if (trimmed.find(u"--", from) != WideString::npos) return text;
    return trimmed;
}

}  // namespace

// With the defaults (stacked, comma after the item) the names are padded so that the data
// types start in one column:
//   @id     INT,
//   @amount MONEY
WideString alignedList(TKx_List* items, TAlignStyle style, TLinefeedsCommaOption comma,
                       bool parametersOnly) {
    std::vector<TKx_Node*> nodes;
    std::vector<TSourceToken*> separators;
    for (int i = 0; items != nullptr && i < items->Count(); ++i)
        if (TKx_Node* n = asNode(items->GetItems(i))) {
            nodes.push_back(n);
            separators.push_back(n->SeparatorToken);
        }
    return alignedList(nodes, separators, style, comma, parametersOnly);
}

WideString alignedList(const std::vector<TKx_Node*>& nodes,
                       const std::vector<TSourceToken*>& separators, TAlignStyle style,
                       TLinefeedsCommaOption comma, bool parametersOnly) {
    int width = 0;
    int a = 0;
    if (style == asStacked) {
        a = comma == lfBeforeComma ? 1 : comma == lfbeforeCommaWithSpace ? 2 : 0;
        bool first = true;
        for (TKx_Node* n : nodes) {
            if (parametersOnly && dynamic_cast<_TMssql_ParameterDecl*>(n) == nullptr) continue;
            const int length = static_cast<int>(itemName(n).size());
            width = first ? length : std::max(width, length + a);
            first = false;
        }
    }
    WideString text;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TKx_Node* n = nodes[i];
        if (i > 0) {
            TSourceToken* sep = i < separators.size() ? separators[i] : nullptr;
            pp::placeSeparator(text, sep != nullptr ? pp::tok(sep) : WideString(u","), style,
                               comma);
        }
        if (n->CustomPP() != nullptr) n->CustomPP()->AlignWidth = i == 0 ? width : width - a;
        pp::appendAtColumn(text, withoutFinalBreak(n->GetAsPrettyText()));
    }
    return text;
}

std::vector<TSourceToken*> tokensBetween(TSourceToken* from, TSourceToken* to) {
    std::vector<TSourceToken*> out;
    if (from == nullptr || to == nullptr || from->Container == nullptr ||
        from->Container != to->Container)
        return out;
    TSourceTokenList* list = from->Container;
    for (int i = from->PosInList + 1; i < to->PosInList; ++i)
        if (list->GetItem(i)->IsSolidToken()) out.push_back(list->GetItem(i));
    return out;
}

namespace {

bool isText(const TSourceToken* t, char16_t c) {
    return t->AsText.size() == 1 && t->AsText[0] == c;
}

/// Whether `t` directly follows `before` in their token list, nothing between them.
bool adjacent(const TSourceToken* before, const TSourceToken* t) {
    return before->Container != nullptr && before->Container == t->Container &&
           before->PosInList + 1 == t->PosInList;
}

}  // namespace

WideString words(const std::vector<TSourceToken*>& tokens) {
    WideString text;
    const TSourceToken* previous = nullptr;
    for (TSourceToken* t : tokens) {
        if (t == nullptr) continue;
        if (previous != nullptr) {
            const bool tight = previous->TokenType == ttDot || t->TokenType == ttDot ||
                               isText(previous, u',') || isText(t, u',') ||
                               isText(previous, u'(') || isText(t, u')') ||
                               (isText(t, u'(') && adjacent(previous, t));
            if (!tight) text += DmChars;
        }
        text += t->GetAsPrettyText();
        previous = t;
    }
    return text;
}

WideString elementList(TSourceToken* open, TSourceToken* close, TAlignStyle style,
                       TLinefeedsCommaOption comma) {
    std::vector<std::vector<TSourceToken*>> elements(1);
    std::vector<TSourceToken*> separators;
    int depth = 0;
    for (TSourceToken* t : tokensBetween(open, close)) {
        if (isText(t, u'(')) ++depth;
        if (isText(t, u')')) --depth;
        if (depth == 0 && isText(t, u',')) {
            separators.push_back(t);
            elements.emplace_back();
            continue;
        }
        elements.back().push_back(t);
    }
    // Stacked, the column names are padded so that the data types line up, as CREATE TABLE
    // pads them; the names after the first less the width of a leading separator. A table
    // constraint is not padded.
    auto isColumn = [](const std::vector<TSourceToken*>& element) {
        if (element.size() < 2) return false;
        static const char16_t* const kConstraintWords[] = {u"CONSTRAINT", u"PRIMARY", u"UNIQUE",
                                                           u"CHECK",      u"FOREIGN", u"INDEX"};
        for (const char16_t* word : kConstraintWords)
            if (MySameText(element.front()->AsText, word)) return false;
        return true;
    };
    const int b = comma == lfbeforeCommaWithSpace ? 2 : comma == lfBeforeComma ? 1 : 0;
    int width = 0;
    bool firstColumn = true;
    if (style == asStacked)
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (!isColumn(elements[i])) continue;
            const int length = static_cast<int>(pp::tok(elements[i].front()).size());
            width = firstColumn ? length : std::max(width, length + (i > 0 ? b : 0));
            firstColumn = false;
        }
    WideString text;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) pp::placeSeparator(text, pp::tok(separators[i - 1]), style, comma);
        if (width > 0 && isColumn(elements[i])) {
            const std::vector<TSourceToken*> rest(elements[i].begin() + 1, elements[i].end());
            const WideString name =
                KxFormat(width - (i > 0 ? b : 0), pp::tok(elements[i].front()),
                         gFmtOpt->Createtable_Fieldlist_Style_option != aloRight);
            pp::appendAtColumn(text, name + DmChars + words(rest));
        } else {
            pp::appendAtColumn(text, words(elements[i]));
        }
    }
    return text;
}

WideString indented(const WideString& text, int column) {
    return pp::trimLineEnds(pp::indentBlock(text, column));
}

WideString inputText(TSourceToken* first, TSourceToken* last) {
    return pp::writtenText(first, last);
}

}  // namespace mssqlpp

}  // namespace zant
