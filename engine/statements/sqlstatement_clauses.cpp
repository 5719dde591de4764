// Query clauses of the statement model: TOP, FOR UPDATE, ORDER BY items and lists, GROUP BY and
// its items, the WITH clause and its common table expressions – binding, texts, walks, layout.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_cte.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::ownToken;
using parsenodes::rawCount;
using parsenodes::rawToken;
using parsenodes::visit;

// A null token gives an empty string, so callers can append optional tokens without testing them
// first. The cast is there because the parameter is const while the pretty getter is called
// through a non-const pointer.
WideString tokenText(const TSourceToken* t, bool pretty) {
    if (t == nullptr) return {};
    return pretty ? const_cast<TSourceToken*>(t)->GetAsPrettyText() : t->AsText;
}

// The same rule for nodes: null gives an empty string, and `pretty` picks between the two getters
// of the node.
WideString nodeText(TKx_Node* n, bool pretty) {
    if (n == nullptr) return {};
    return pretty ? n->GetAsPrettyText() : n->GetAsText();
}

/// The text re-indented to the column where `before` ends, plus `extra`.
WideString after(const WideString& before, const WideString& text, int extra = 0) {
    // Callers that put a blank between the two texts pass 1, since that blank is not yet part of
    // `before` when it is measured.
    return AdjustPos(text, GetPPLength(before) + extra);
}

/// Separator placement of list getters built as strings.
void placeSeparator(WideString& text, const WideString& sep, TAlignStyle style,
                    TLinefeedsCommaOption comma) {
    // Without stacking the separator is appended bare, with no blank after it, so items a and b
    // end up as "a,b".
    if (style != asStacked) {
        text += sep;
        return;
    }
    // With "a" in `text` and "," as separator: lfAfterComma gives "a," and a line break,
    // lfBeforeComma a break and then ",", lfbeforeCommaWithSpace a break and then ", ". The next
    // item is appended directly behind that. An option not listed falls back to the bare
    // separator.
    switch (comma) {
        case lfAfterComma: text = PPAddLinebreak(text + sep); break;
        case lfBeforeComma: text = PPAddLinebreak(std::move(text)) + sep; break;
        case lfbeforeCommaWithSpace: text = PPAddLinebreak(std::move(text)) + sep + u" "; break;
        default: text += sep; break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxTopClause (its node lives with the grammar's nodes; the model's operations live here)

void TKxTopClause::DoParse(TCustomSqlStatement* statement) {
    // An expression takes precedence over a subquery. The subquery statement is built from its
    // parse node only while TopSubquery is still null, so parsing the clause again does not build
    // a second statement over the first.
    if (TopExpr != nullptr) {
        TopExpr->doParse(statement, eltopclause, true, nullptr);
    } else if (TopSubqueryNode != nullptr && TopSubquery == nullptr) {
        TopSubquery = makeSubqueryStatement(TopSubqueryNode, statement);
    }
}

// An assigned text wins; otherwise the plain text is the pretty text, so both forms have the same
// spacing.
WideString TKxTopClause::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    return GetAsPrettyText();
}

// Joins the parts with single blanks in source order, e.g. "top ( 10 ) percent with ties". An
// assigned text is not consulted here, unlike in GetAsText. The parentheses around an expression
// are optional, so each one is tested before its blank is added.
WideString TKxTopClause::GetAsPrettyText() {
    WideString text = tokenText(TopToken, true);
    if (TopExpr != nullptr) {
        if (LeftParen != nullptr) text += u" " + tokenText(LeftParen, true);
        // `after` runs before the append, so it measures the text up to the parenthesis; the extra
        // 1 accounts for the blank that is joined in front of the expression.
        text += u" " + after(text, TopExpr->GetAsPrettyText(), 1);
        if (RightParen != nullptr) text += u" " + tokenText(RightParen, true);
    } else if (TopSubquery != nullptr) {
        text += u" " + tokenText(LeftParen, true);
        text += u" " + after(text, TopSubquery->GetAsPrettyText(), 1);
        text += u" " + tokenText(RightParen, true);
    }
    if (PercentToken != nullptr) text += u" " + tokenText(PercentToken, true);
    if (TiesToken != nullptr)
        text += u" " + tokenText(WithToken, true) + u" " + tokenText(TiesToken, true);
    return text;
}

// Visits the parts in the order GetAsPrettyText writes them. WITH is reached only together with
// TIES, so a WithToken without a TiesToken is neither visited nor printed.
void TKxTopClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(TopToken, visitor);
        visit(LeftParen, visitor);
        if (TopExpr != nullptr)
            visit(TopExpr, visitor);
        else if (TopSubquery != nullptr)
            visit(TopSubquery, visitor);
        visit(RightParen, visitor);
        visit(PercentToken, visitor);
        if (TiesToken != nullptr) {
            visit(WithToken, visitor);
            visit(TiesToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKxForUpdate

void TKxForUpdate::DoParse(TCustomSqlStatement* statement) {
    if (UpdateList != nullptr) UpdateList->doParse(statement, elforupdateclause, true, nullptr);
}

// Gives the words of the clause in source order for both the text and the walk, so the two cannot
// drift apart. The column list is not a token, so its place is marked by a null entry and
// `hasList` is set; callers put UpdateList there. While `hasList` is false, callers pass over null
// entries.
std::vector<TSourceToken*> TKxForUpdate::parts(bool& hasList) {
    hasList = false;
    std::vector<TSourceToken*> out;
    TKx_Node* R = SourceNode;
    // Adds the words of the wait option when the type is NOWAIT or WAIT. They are read from the
    // parse node, so a source node of another class, or one without a wait option, adds nothing.
    auto waitTokens = [&] {
        if (WaitType != fwtNowait && WaitType != fwtWait) return;
        auto* clause = dynamic_cast<TKx_for_update_clause*>(R);
        if (clause == nullptr || clause->WaitOption == nullptr) return;
        for (int i = 0; i < rawCount(clause->WaitOption); ++i)
            out.push_back(rawToken(clause->WaitOption, i));
    };
    switch (ForUpdateType) {
        case futReadOnly:
            // The raw tokens are taken by position from the start of the source node: three here,
            // two for update-only and four for the share-mode lock.
            for (int i = 0; i < 3; ++i) out.push_back(rawToken(R, i));
            break;
        case futUpdateonly:
            for (int i = 0; i < 2; ++i) out.push_back(rawToken(R, i));
            waitTokens();
            break;
        case futLockInShareMode:
            for (int i = 0; i < 4; ++i) out.push_back(rawToken(R, i));
            break;
        case futUpdate:
            // This form can hold fewer than three tokens, so the loop also stops at the raw count.
            for (int i = 0; i < 3 && i < rawCount(R); ++i) out.push_back(rawToken(R, i));
            hasList = UpdateList != nullptr;
            // The marker goes in before the wait words because the column list precedes them in
            // the statement.
            if (hasList) out.push_back(nullptr);
            waitTokens();
            break;
    }
    return out;
}

WideString TKxForUpdate::GetAsPrettyText() {
    // The source node is tested before the assigned text, so a clause without a source node gives
    // an empty string in either case.
    if (SourceNode == nullptr) return {};
    if (!AssignedText().empty()) return AssignedText();
    bool hasList = false;
    WideString text;
    for (TSourceToken* t : parts(hasList)) {
        if (t == nullptr && !hasList) continue;
        if (!text.empty()) text += u" ";
        // A null entry gets this far only when `hasList` is set, and parts() sets that only for a
        // non-null UpdateList, so the dereference holds.
        text += t != nullptr ? tokenText(t, true) : after(text, UpdateList->GetAsPrettyText(), 1);
    }
    return text;
}

void TKxForUpdate::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (SourceNode != nullptr) {
            bool hasList = false;
            for (TSourceToken* t : parts(hasList)) {
                if (t != nullptr)
                    t->Iterate(visitor);
                else if (hasList)
                    UpdateList->Iterate(visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKxOrderBy, TKxOrderByList

TKxOrderBy::TKxOrderBy(TKxComponent* AOwner) : TKx_Node(AOwner) {
    // These two tokens and SuffixNode serve items that have no TKx_SortGroupBy source node. text()
    // and Iterate read them in that case; otherwise they take the words from the source node.
    AscToken = ownToken(this, u"asc");
    DescToken = ownToken(this, u"desc");
    SuffixNode = new TKx_DummyNode(this);
}

// Builds both forms of the item. Kinds 2 and 3 are complete phrases and return at once; the
// remaining kinds write the sort key, then the direction or USING operator, then the nulls option.
// The plain form spells several keywords as literals, so it does not depend on those tokens being
// set.
WideString TKxOrderBy::text(bool pretty) {
    auto* src = dynamic_cast<TKx_SortGroupBy*>(SourceNode);
    WideString t;
    switch (OrderItemKind) {
        case 2:
            if (pretty)
                return tokenText(OrderToken, true) + u" " + tokenText(OfToken, true) + u" " +
                       nodeText(DesignatorNode, true);
            return u"order of " + nodeText(DesignatorNode, false);
        case 3:
            return (pretty ? tokenText(InputToken, true) : WideString(u"input")) + u" " +
                   tokenText(SequenceToken, pretty);
        default: break;
    }
    if (SortItemType == sitSubquery)
        t = nodeText(sortSubquery, pretty);
    else if (SortItemType == sitExpression)
        t = nodeText(SortExpr, pretty);
    // With a source node the words come from its tokens as they were parsed; without one they come
    // from SortType and the item's own tokens, followed by whatever SuffixNode holds.
    if (src != nullptr) {
        // The same _stSortOrder token is printed here and in the USING case below, so an item must
        // not have both a direction and a USING operator, or the word would appear twice.
        if ((SortType == srtAsc || SortType == srtDesc) && src->_stSortOrder != nullptr)
            t += u" " + tokenText(src->_stSortOrder, pretty);
        if (src->_stUsingOperator != nullptr)  // USING <: no sort type, the words as written
            t += u" " + tokenText(src->_stSortOrder, pretty) + u" " +
                 tokenText(src->_stUsingOperator, pretty);
        // Int1 above zero marks a nulls option as present. Its two words are raw tokens 0 and 1,
        // as in "nulls last".
        if (src->NullsNode != nullptr && src->NullsNode->Int1 > 0)
            t += u" " + tokenText(rawToken(src->NullsNode, 0), pretty) + u" " +
                 tokenText(rawToken(src->NullsNode, 1), pretty);
    } else {
        if (SortType == srtAsc) t += u" " + (pretty ? tokenText(AscToken, true) : WideString(u"asc"));
        if (SortType == srtDesc)
            t += u" " + (pretty ? tokenText(DescToken, true) : WideString(u"desc"));
        for (int i = 0; i < rawCount(SuffixNode); ++i)
            t += u" " + tokenText(rawToken(SuffixNode, i), pretty);
    }
    return t;
}

WideString TKxOrderBy::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    return text(false);
}

// Renders the item from its parts even when a text has been assigned; GetAsText is the getter that
// honours the assignment.
WideString TKxOrderBy::GetAsPrettyText() { return text(true); }

// Both attributes are written even when they have no value. For a parsed "a desc nulls last" the
// item opens with sortorder="desc" and sortnull="last", and the XML of the expression a follows on
// the next line.
WideString TKxOrderBy::GetAsXmlText() {
    auto* src = dynamic_cast<TKx_SortGroupBy*>(SourceNode);
    WideString order, nulls;
    if (src != nullptr && SortType == srtAsc) order = u"asc";
    if (src != nullptr && SortType == srtDesc) order = u"desc";
    // Token 1 is the second word of the option, so "nulls first" yields just "first".
    if (src != nullptr && src->NullsNode != nullptr && src->NullsNode->Int1 > 0)
        nulls = escapeXmlText(tokenText(rawToken(src->NullsNode, 1), false));
    WideString x = u"<orderbyitem sortorder=\"" + order + u"\" sortnull=\"" + nulls + u"\">";
    x = PPAddLinebreak(std::move(x));
    switch (OrderItemKind) {
        case 2: x += u"ORDER OF " + escapeXmlText(nodeText(DesignatorNode, false)); break;
        case 3: x += u"INPUT SEQUENCE"; break;
        default:
            if (SortItemType == sitSubquery && sortSubquery != nullptr)
                x += sortSubquery->GetAsXmlText();
            else if (SortExpr != nullptr)
                x += SortExpr->GetAsXmlText();
            break;
    }
    return x + u"</orderbyitem>";
}

// Must follow the same branches as text(), so that a visitor meets the tokens in the order in
// which they are printed.
void TKxOrderBy::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        auto* src = dynamic_cast<TKx_SortGroupBy*>(SourceNode);
        if (OrderItemKind == 2) {
            visit(OrderToken, visitor);
            visit(OfToken, visitor);
            visit(DesignatorNode, visitor);
        } else if (OrderItemKind == 3) {
            visit(InputToken, visitor);
            visit(SequenceToken, visitor);
        } else {
            if (SortItemType == sitSubquery)
                visit(sortSubquery, visitor);
            else if (SortItemType == sitExpression)
                visit(SortExpr, visitor);
            if (src != nullptr) {
                if (SortType == srtAsc || SortType == srtDesc) visit(src->_stSortOrder, visitor);
                if (src->_stUsingOperator != nullptr) {
                    visit(src->_stSortOrder, visitor);
                    visit(src->_stUsingOperator, visitor);
                }
                if (src->NullsNode != nullptr && src->NullsNode->Int1 > 0) {
                    visit(rawToken(src->NullsNode, 0), visitor);
                    visit(rawToken(src->NullsNode, 1), visitor);
                }
            } else {
                if (SortType == srtAsc) visit(AscToken, visitor);
                if (SortType == srtDesc) visit(DescToken, visitor);
                for (int i = 0; i < rawCount(SuffixNode); ++i) visit(rawToken(SuffixNode, i), visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

// Lays out the one part that has a layout of its own: the designator for kind 2, the subquery or
// expression for kind 1. Kind 3 consists of two keywords and has nothing to pass on. The casts
// give both arms of the conditional a common type.
void TKxOrderBy::p3_subnode() {
    TKx_Node* part = nullptr;
    if (OrderItemKind == 2)
        part = DesignatorNode;
    else if (OrderItemKind == 1)
        part = SortItemType == sitSubquery ? static_cast<TKx_Node*>(sortSubquery)
                                           : static_cast<TKx_Node*>(SortExpr);
    if (part != nullptr) part->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

// The list has no owner component. `ownsItems` decides whether the destructor and Clear delete the
// items, so an item must not sit in two owning lists at once.
TKxOrderByList::TKxOrderByList(bool ownsItems) : TKx_Node(nullptr), OwnsItems_(ownsItems) {}

TKxOrderByList::~TKxOrderByList() {
    if (OwnsItems_)
        for (TKxOrderBy* o : Items_) delete o;
}

// Returns the index of the new item. The item must not be null, since the XML text, the walk and
// the layout steps dereference the entries without a test.
int TKxOrderByList::Add(TKxOrderBy* item) {
    Items_.push_back(item);
    return Count() - 1;
}

// In an owning list the items are deleted before the pointers are dropped, so pointers obtained
// earlier from GetValue become invalid.
void TKxOrderByList::Clear() {
    if (OwnsItems_)
        for (TKxOrderBy* o : Items_) delete o;
    Items_.clear();
}

// An index outside 0 to Count() - 1 gives null instead of reading past the vector.
TKxOrderBy* TKxOrderByList::GetValue(int index) const {
    return index >= 0 && index < Count() ? Items_[static_cast<std::size_t>(index)] : nullptr;
}

// Each item starts on a new line, while the closing tag follows the last item directly. An empty
// list gives just the two tags side by side.
WideString TKxOrderByList::GetAsXmlText() {
    WideString x = u"<orderbyclause>";
    for (TKxOrderBy* o : Items_) x = PPAddLinebreak(std::move(x)) + o->GetAsXmlText();
    return x + u"</orderbyclause>";
}

void TKxOrderByList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < Count(); ++i) {
            TKxOrderBy* item = Items_[static_cast<std::size_t>(i)];
            if (i > 0) {
                // The comma is stored on the item that follows it, so it is visited before that
                // item. The item's own token is preferred, and the one on its source node is used
                // when the item has none.
                if (item->SeparatorToken != nullptr)
                    visit(item->SeparatorToken, visitor);
                else if (item->SourceNode != nullptr)
                    visit(item->SourceNode->SeparatorToken, visitor);
            }
            item->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// Starts at index 1 because the separator belongs to the later item of each pair and the first
// item has no comma in front of it.
void TKxOrderByList::p3_linebreak() {
    for (int i = 1; i < Count(); ++i)
        p3_formatlfcomma(Items_[static_cast<std::size_t>(i)]->SeparatorToken,
                         gFmtOpt->Select_Orderby_Style, gFmtOpt->Select_Columnlist_Comma, 0, 0);
}

// The first item gets indent 0, as no comma precedes it. The later ones get an offset derived from
// the style and comma option, the same two settings p3_linebreak uses to place the commas.
void TKxOrderByList::p3_subnode() {
    const int indent =
        offsetduetolfcomma(gFmtOpt->Select_Orderby_Style, gFmtOpt->Select_Columnlist_Comma);
    for (int i = 0; i < Count(); ++i)
        Items_[static_cast<std::size_t>(i)]->ppv3(this, false, i == 0 ? 0 : indent, 0, nullptr,
                                                  elUnknown);
}

// ---------------------------------------------------------------------------------------------
// GROUP BY

void TKxGroupBy::DoParse(TCustomSqlStatement* statement) {
    if (Items == nullptr) return;
    // An entry may be a TKxGroupByItem around an expression or the expression itself, so the
    // wrapper is removed first. The cast afterwards also skips entries with no expression, because
    // casting a null pointer gives null.
    for (TKxVisitedAbs* item : Items->Items) {
        TKx_Node* expr = asNode(item);
        if (auto* g = dynamic_cast<TKxGroupByItem*>(item)) expr = g->Expression;
        if (auto* e = dynamic_cast<TKxCustomExpression*>(expr))
            e->doParse(statement, elgroupby, true, nullptr);
    }
}

// Joins the items for both the plain and the pretty form. The line breaks follow the global format
// options in either case, so even the plain text may span several lines when the style is stacked.
WideString TKxGroupBy::itemsText(bool pretty) {
    WideString text;
    if (Items == nullptr) return text;
    const int n = Items->Count();
    for (int i = 0; i < n; ++i) {
        TKx_Node* item = asNode(Items->GetItems(i));
        text += after(text, nodeText(item, pretty));
        if (i + 1 < n) {
            // The separator is held by the following item, hence the look ahead. If that item has
            // no token, a comma is written so that the items stay separated; nothing is added
            // after the last item.
            TKx_Node* next = asNode(Items->GetItems(i + 1));
            TSourceToken* sep = next != nullptr ? next->SeparatorToken : nullptr;
            const WideString s = sep != nullptr ? tokenText(sep, pretty) : WideString(u",");
            placeSeparator(text, s, gFmtOpt->Select_Groupby_Style,
                           gFmtOpt->LinefeedsComma_options);
        }
    }
    return text;
}

WideString TKxGroupBy::TextWithoutKeyword() { return itemsText(false); }
WideString TKxGroupBy::PrettyTextWithoutKeyword() { return itemsText(true); }

// The keywords are written as a fixed "group by", while the modifier and the WITH option keep the
// wording of their tokens.
WideString TKxGroupBy::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString t = u"group by";
    if (GroupModifierToken != nullptr) t += u" " + GroupModifierToken->AsText;
    t += u" " + TextWithoutKeyword();
    if (WithToken != nullptr)
        t += u" " + WithToken->AsText + u" " + tokenText(WithOptionToken, false);
    return t;
}

WideString TKxGroupBy::GetAsPrettyText() {
    WideString t = tokenText(GroupToken, true) + u" " + tokenText(ByToken, true);
    if (GroupModifierToken != nullptr) t += u" " + tokenText(GroupModifierToken, true);
    t += u" ";
    t += after(t, PrettyTextWithoutKeyword(), 1);
    if (WithToken != nullptr)
        t += u" " + tokenText(WithToken, true) + u" " + tokenText(WithOptionToken, true);
    return t;
}

// Visits each separator just before the item that carries it, which gives the source order a , b.
void TKxGroupBy::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(GroupToken, visitor);
        visit(ByToken, visitor);
        visit(GroupModifierToken, visitor);
        if (Items != nullptr) {
            for (int i = 0; i < Items->Count(); ++i) {
                TKxVisitedAbs* item = Items->GetItems(i);
                if (i > 0)
                    if (TKx_Node* n = asNode(item)) visit(n->SeparatorToken, visitor);
                visit(item, visitor);
            }
        }
        if (WithToken != nullptr) {
            visit(WithToken, visitor);
            visit(WithOptionToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TKxGroupBy::p3_linebreak() {
    if (Items == nullptr) return;
    for (int i = 1; i < Items->Count(); ++i)
        if (TKx_Node* n = asNode(Items->GetItems(i)))
            p3_formatlfcomma(n->SeparatorToken, gFmtOpt->Select_Groupby_Style,
                             gFmtOpt->Select_Columnlist_Comma, 0, 0);
}

void TKxGroupBy::p3_subnode() {
    // The early return for an empty list matters further down, where items 0 and Count() - 1 are
    // fetched.
    if (Items == nullptr || Items->Count() == 0) return;
    const int indent =
        offsetduetolfcomma(gFmtOpt->Select_Groupby_Style, gFmtOpt->Select_Columnlist_Comma);
    for (int i = 0; i < Items->Count(); ++i) {
        TKx_Node* n = asNode(Items->GetItems(i));
        // An item lays out its expression.
        if (auto* g = dynamic_cast<TKxGroupByItem*>(n); g != nullptr && g->Expression != nullptr)
            n = g->Expression;
        if (n != nullptr) n->ppv3(this, false, i == 0 ? 0 : indent, 0, nullptr, elUnknown);
    }
    // The range to shift runs from the start of the first item to the end of the last. It uses the
    // items themselves, not the expressions unwrapped in the loop, so any tokens of a wrapper
    // outside its expression are included.
    TKx_Node* first = asNode(Items->GetItems(0));
    TKx_Node* last = asNode(Items->GetItems(Items->Count() - 1));
    if (first == nullptr || last == nullptr) return;
    // GROUP BY a,       (the later items follow the first one's column)
    //          b
    if (gFmtOpt->GroupByClauseInNewline) {
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                         gFmtOpt->IdentLen, gFmtOpt->IdentLen, true);
    } else {
        // The column is read after the loop has laid out the items, so it reflects the position
        // the first item has by then.
        const int column = p3_TokenOffset(first->GetStartToken(), false);
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), false, 0,
                                         column, true);
    }
}

// ---------------------------------------------------------------------------------------------
// WITH clause

TCommonTableExpression::TCommonTableExpression(TKxComponent* AOwner)
    : TKx_Node(AOwner), CteColumns(std::make_unique<TKxFieldList>()) {}

TCommonTableExpression::~TCommonTableExpression() = default;

// Decides whether this table expression supplies the field. Entries in CteColumns are tried first
// and settle the matter; without any, a reference from inside the CTE's own query is accepted;
// otherwise the query's result set is searched.
bool TCommonTableExpression::searchColumnInResultSet(TCustomSqlStatement* statement,
                                                     TKxTable* table, TKxField* field, bool flag) {
    if (field == nullptr) return false;
    if (CteColumns->Count() > 0) {
        const WideString name = field->GetfieldAttrName();
        for (int i = 0; i < CteColumns->Count(); ++i) {
            TKxField* column = CteColumns->GetField(i);
            // A field without a name never matches, even against a column whose name is empty too.
            if (!name.empty() && MySameText(name, column->GetfieldAttrName())) {
                // The link is made in both directions: the field points to its column, and the
                // column lists the field among those that use it.
                field->SetSourceColumn(column);
                column->LinkedFields()->Add(field);
                return true;
            }
        }
        // With CteColumns filled, a miss is final. For columns a and b, a field named c returns
        // false without a look into CteQuery.
        return false;
    }
    // Walks from the referring statement outwards through its owners. Meeting CteQuery there means
    // that the reference is recursive, so the field is accepted without searching the query that
    // contains it.
    for (TCustomSqlStatement* s = statement; s != nullptr; s = s->GetOwnerStmt()) {
        if (s == CteQuery) {
            if (table != nullptr) {
                // The membership test keeps the field from being listed twice when the table
                // already holds it.
                if (!table->Fields->Contains(field)) table->Fields->Add(field);
                field->SetSourceTable(table);
            }
            return true;
        }
    }
    return CteQuery != nullptr && CteQuery->searchColumnInResultSet(field, flag);
}

WideString TCommonTableExpression::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString t = nodeText(CteName, false);
    if (CteNameList != nullptr)
        t += tokenText(LeftParen, false) + NamelistAsPrettyText(CteNameList, false) +
             tokenText(RightParen, false);
    t += u" " + tokenText(AsToken, false) + u" " + nodeText(CteQuery, false);
    return t;
}

WideString TCommonTableExpression::GetAsPrettyText() {
    // Builds the text with AS on a new line in every case. CTE_NewlineBeforeAs is not read here;
    // it belongs to the token layout in p3_linebreak.
    WideString t = nodeText(CteName, true);
    if (CteNameList != nullptr)
        t += tokenText(LeftParen, true) + NamelistAsPrettyText(CteNameList, false) +
             tokenText(RightParen, true);
    t = PPAddLinebreak(std::move(t)) + tokenText(AsToken, true) + u" ";
    // The length is taken once AS and its blank are in `t`, so the query is aligned behind them.
    return t + AdjustPos(nodeText(CteQuery, true), GetPPLength(t));
}

void TCommonTableExpression::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(CteName, visitor);
        if (CteNameList != nullptr) {
            // The parentheses are visited only along with a name list, matching the two text
            // getters.
            visit(LeftParen, visitor);
            VisitNamelist(CteNameList, visitor);
            visit(RightParen, visitor);
        }
        visit(AsToken, visitor);
        visit(CteQuery, visitor);
        visitor->PostExecute(this);
    });
}

void TCommonTableExpression::p3_linebreak() {
    if (AsToken != nullptr) {
        // AS is preceded by either a line break or one space, depending on the option, and is
        // followed by one space in both cases.
        if (gFmtOpt->CTE_NewlineBeforeAs)
            AsToken->setpp_linebreakbefore(1);
        else
            AsToken->Setpp_spacebefore_afterprevtoken(1);
        AsToken->setpp_spaceafter(1);
    }
    // Stacking needs at least two names, since a single one has no comma to format.
    if (!gFmtOpt->CTE_StackColumnList || CteNameList == nullptr || CteNameList->Count() < 2)
        return;
    const TAlignStyle style = gFmtOpt->DefaultAlignStype;
    const TLinefeedsCommaOption comma = gFmtOpt->DefaultCommaOption;
    for (int i = 1; i < CteNameList->Count(); ++i) {
        TSourceToken* sep = nullptr;
        // The name list may hold bare tokens as well as nodes, and the two keep their separator in
        // different places.
        if (TSourceToken* t = asToken(CteNameList->GetItems(i))) sep = t->GetSeparatorToken();
        else if (TKx_Node* n = asNode(CteNameList->GetItems(i))) sep = n->SeparatorToken;
        p3_formatlfcomma(sep, style, comma, 0, i - 1);
    }
}

void TCommonTableExpression::p3_subnode() {
    if (CteQuery != nullptr)
        CteQuery->ppv3(this, false, 0, 0, CteName != nullptr ? CteName->GetStartToken() : nullptr,
                       elUnknown);
}

TKxCTE::TKxCTE(TKxComponent* AOwner) : TKx_Node(AOwner), CteItems(std::make_unique<TKx_List>()) {
    NodeTag = T_CTE;
}

TKxCTE::~TKxCTE() = default;

// Asks the table expressions in list order and stops at the first that accepts the field, so
// earlier ones take precedence.
bool TKxCTE::searchColumnInResultSet(TCustomSqlStatement* statement, TKxTable* table,
                                     TKxField* field, bool flag) {
    const bool single = CteItems->Count() == 1;
    for (TKxVisitedAbs* item : CteItems->Items)
        if (auto* cte = dynamic_cast<TCommonTableExpression*>(item))
            if (cte->searchColumnInResultSet(statement, table, field, single && flag)) return true;
    return false;
}

WideString TKxCTE::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString t;
    const int n = CteItems->Count();
    for (int i = 0; i < n; ++i) {
        if (TKx_Node* item = asNode(CteItems->GetItems(i))) t += item->GetAsText();
        if (i + 1 < n) t += WideString(u",") + WideString(return_code);
    }
    // The shift equals the width of the prefix: ";with " has 6 characters and "with " has 5, so
    // later lines start under the first table expression.
    if (SemicolonToken != nullptr) return u";with " + AdjustPos(t, 6);
    return u"with " + AdjustPos(t, 5);
}

WideString TKxCTE::GetAsPrettyText() {
    WideString t;
    const int n = CteItems->Count();
    for (int i = 0; i < n; ++i) {
        if (TKx_Node* item = asNode(CteItems->GetItems(i))) t += item->GetAsPrettyText();
        if (i + 1 < n) {
            TKx_Node* next = asNode(CteItems->GetItems(i + 1));
            // The comma comes from the following item. A missing token adds no text here, but the
            // line break is still made.
            t = PPAddLinebreak(t + tokenText(next != nullptr ? next->SeparatorToken : nullptr, true));
        }
    }
    // The shifts 6 and 5 are fixed, so they rely on the keyword being four characters long, with
    // one blank behind it and, in the first case, a one-character semicolon in front.
    if (SemicolonToken != nullptr)
        return tokenText(SemicolonToken, true) + tokenText(WithToken, true) + u" " + AdjustPos(t, 6);
    return tokenText(WithToken, true) + u" " + AdjustPos(t, 5);
}

// Each table expression goes in as its escaped SQL text, not as nested XML, so a "<" in a
// condition cannot break the markup.
WideString TKxCTE::GetAsXmlText() {
    WideString x = u"<withcteclause>";
    for (TKxVisitedAbs* item : CteItems->Items)
        if (TKx_Node* n = asNode(item))
            x = PPAddLinebreak(std::move(x)) + u"<cteitem>" + escapeXmlText(n->GetAsText()) + u"</cteitem>";
    return x + u"</withcteclause>";
}

void TKxCTE::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(SemicolonToken, visitor);
        visit(WithToken, visitor);
        for (int i = 0; i < CteItems->Count(); ++i) {
            TKx_Node* n = asNode(CteItems->GetItems(i));
            // The separator is stored on the later item, so it is visited first; the first item's
            // separator is not visited.
            if (i > 0 && n != nullptr) visit(n->SeparatorToken, visitor);
            visit(n, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TKxCTE::p3_subnode() {
    for (int i = 0; i < CteItems->Count(); ++i) {
        TKx_Node* item = asNode(CteItems->GetItems(i));
        if (item == nullptr) continue;
        // The first table expression stays behind WITH and gets that token passed along. The later
        // ones are laid out with 5, the width of "with ", which lines them up with the first.
        if (i == 0) {
            item->ppv3(this, false, 0, 0, WithToken, elUnknown);
            continue;
        }
        item->ppv3(this, true, 5, 0, nullptr, elUnknown);
        TSourceToken* sep = item->SeparatorToken;
        const TLinefeedsCommaOption comma = gFmtOpt->CTEComma;
        // The steps below apply only when the comma leads the line. For other options, or without
        // a separator token, the item keeps the layout it has just received.
        if (sep == nullptr || (comma != lfBeforeComma && comma != lfbeforeCommaWithSpace)) continue;
        TSourceToken* start = item->GetStartToken();
        // Moves the line break from the item to its comma: the comma now starts the line, and the
        // item follows on that same line.
        sep->setpp_linebreakbefore(1);
        sep->setpp_linebreakafter(0);
        sep->setpp_spaceafter(comma == lfBeforeComma ? 0 : 1);
        // Takes the comma's width, and the blank after it if there is one, out of the indent so
        // that the item keeps its column. With 5 spaces before the item, lfBeforeComma puts 4
        // before the comma and 0 after it; the option with a space puts 3 before and 1 after. This
        // must be read before the item's own spacing is reset below.
        const int before = (start != nullptr ? start->pp_spacebefore() : 0) -
                           (comma == lfBeforeComma ? 1 : 2);
        // The result can be negative when the item has no start token or too small an indent, so
        // it is held at 0.
        sep->setpp_spacebefore(before < 0 ? 0 : before);
        if (start != nullptr) {
            start->setpp_linebreakbefore(0);
            start->setpp_spacebefore(0);
        }
    }
}

}  // namespace zant
