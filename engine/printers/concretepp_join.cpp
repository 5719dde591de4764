// The join printers: a FROM entry with its join items one per line, and one join item
//   LEFT OUTER JOIN u
//     ON t.id = u.id
//        AND t.k = u.k
// with its keywords as written and its qualification on the next line, aligned after ON.
#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "printers/concretepp.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

/// Raw token i of the node, or `fallback` when the node has no raw tokens.
TSourceToken* rawOr(TKx_Node* node, int i, TSourceToken* fallback) {
    // The choice depends on whether the node has any raw tokens at all, not on i: a node with some
    // tokens goes to pp::raw even when i is past its last one.
    return pp::rawCount(node) > 0 ? pp::raw(node, i) : fallback;
}

}  // namespace

// Builds the entry from the inside out: the source, its join items below it, the parentheses
// around both, then the alias, which therefore names the whole parenthesized join.
WideString TkxJoinPP::print(TKxJoin* join) {
    // A nested join sits in JoinJoin, so a null JoinTable means there is nothing to print only for
    // the other source types.
    if (join->JoinTableType != jttJoin && join->JoinTable == nullptr) return WideString();
    const int n = join->NestLevel;
    WideString prefix;
    WideString suffix;
    // The raw tokens hold all n openers first and then all n closers: with n = 2, tokens 0 and 1
    // open, 2 and 3 close. Without raw tokens the one stored parenthesis on each side is repeated
    // n times.
    for (int i = 0; i < n; ++i) {
        prefix += pp::tok(rawOr(join, i, join->OpenParenToken));
        suffix += pp::tok(rawOr(join, n + i, join->CloseParenToken));
    }
    WideString body =
        join->JoinTableType == jttJoin ? pp::node(join->JoinJoin) : pp::node(join->JoinTable);
    const WideString items = GetJoinItemsPrettyText();
    if (!items.empty()) body = pp::breakLine(body) + items;
    // The prefix puts n parentheses before the first line, so the later lines move right by n to
    // stay aligned with it.
    if (n > 0) body = pp::indent(body, n);
    WideString text = prefix + body + suffix;
    if (join->JoinAlias != nullptr) text += DmChars + join->JoinAlias->GetAsPrettyText();
    if (!items.empty()) return text;
    // A source with words the tree keeps out (the arguments of XMLTABLE) is written as it
    // stands. A nested query is its own printer's business: reading it back at every level of
    // a deep nesting would cost the square of its text.
    if (join->JoinTable != nullptr && join->JoinTable->TableType == lttSubquery) return text;
    return pp::checkedText(join, text);
}

// Reads the join from Owner() while print takes it as an argument, so the two must be the same
// object. Without an owning join or an item list the result is empty, which print takes as having
// no items.
WideString TkxJoinPP::GetJoinItemsPrettyText() {
    auto* join = dynamic_cast<TKxJoin*>(Owner());
    if (join == nullptr || !join->JoinItems) return WideString();
    WideString text;
    for (int i = 0; i < join->JoinItems->Count(); ++i) {
        // Breaks go only between items; print adds the one before the first.
        if (i > 0) text = pp::breakLine(text);
        text += pp::node(join->JoinItems->GetItem(i));
    }
    return text;
}

WideString TKxJoinItemPP::print(TKxJoinItem* item) {
    if (item->JoinItemTableType != jttJoin && item->JoinItemTable == nullptr) return WideString();
    // The keywords come from the item's raw tokens, and joinKeywordText() steps in when these give
    // no text.
    WideString words = pp::rawWords(item, 0, pp::rawCount(item) - 1);
    if (words.empty()) words = item->joinKeywordText();
    WideString target = item->JoinItemTableType == jttTable ? pp::node(item->JoinItemTable)
                                                            : pp::node(item->JoinItemJoin);
    // Later lines of the target align behind the keywords and one separator: LEFT OUTER JOIN has
    // 15 characters, so they start at column 16.
    WideString text = words + DmChars + pp::indent(target, static_cast<int>(words.size()) + 1);
    if (item->JoinQual == nullptr) return text;
    TKx_Node* qual = item->QualNode;
    // USING reads three raw tokens by position: the word, the opening and the closing parenthesis.
    // ON reads just the first. Any other qualification type adds nothing.
    if (item->JoinQualType == sjqUsing) {
        pp::newLine(text, 2);
        text += pp::tok(rawOr(qual, 0, item->UsingToken)) +
                pp::tok(rawOr(qual, 1, item->OpenParenToken));
        pp::appendAtColumn(text, item->JoinQual->GetAsPrettyText());
        text += pp::tok(rawOr(qual, 2, item->CloseParenToken));
    } else if (item->JoinQualType == sjqOn) {
        pp::newLine(text, 2);
        text += pp::tok(rawOr(qual, 0, item->OnToken)) + DmChars;
        // With two blanks, ON and a separator already on the line, the condition starts at column
        // 5, and its AND lines align there.
        pp::appendAtColumn(text, item->JoinQual->GetAsPrettyText());
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// The pretty text of a FROM entry's table: its parts' pretty texts in the order its plain text
// writes them. A nested query is asked for as printers ask, so that the lines of queries nested
// in FROM are moved once however deep they nest.

namespace {

WideString prettyText(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t->GetAsPrettyText();
    if (TKx_Node* n = asNode(item)) return n->GetAsPrettyText();
    return {};
}

}  // namespace

WideString TKxTable::GetAsPrettyText() {
    return pp::ownPretty(this, [this] {
        // An assigned text replaces everything, including the alias, clauses and enclosing
        // parentheses.
        if (!AssignedText().empty()) return WideString(AssignedText());
        WideString text;
        switch (TableType) {
            case lttAttr:
                text = prettyText(TableAttr);
                break;
            case lttfunc:
                text = prettyText(TableFunc());
                break;
            case lttExpr:
                text = prettyText(TableExpr());
                break;
            case lttSubquery:
                text = pp::asked(Subquery);
                break;
            case lttDataChangeTableRef:
            case lttMsSQLContainFreeTableRef:
            case lttMssqlOpenRowSet:
            case lttMssqlOpenXml:
            case lttTableValueConstructor:
            case lttMssqlChangeTable:
            case lttMssqlMerge:
                text = prettyText(OtherSourceNode());
                break;
            default:
                break;
        }
        // Both wrappers go on before any clause or alias, so those stay outside: with both set, t
        // becomes Table (ONLY(t)).
        if (OnlyToken() != nullptr) text = OnlyToken()->GetAsPrettyText() + u"(" + text + u")";
        if (IsTableCollection()) text = u"Table (" + text + u")";
        // Appends a separator and the part; a null part adds neither, so callers can pass absent
        // clauses unchecked.
        auto word = [&](TKxVisitedAbs* part) {
            if (part == nullptr) return;
            text += DmChars;
            text += prettyText(part);
        };
        // The sample clause has one place per vendor: before the alias for Oracle, after it for
        // SQL Server, and after the pivot and trailing clauses for DB2.
        if (DBVendor == DbVOracle) {
            word(PartitionClause());
            word(SampleClause());
        }
        word(FlashbackClause());
        // This test and the one after the table hints are opposites, so the alias is written once,
        // on the side of the hints that AliasAfterHints() picks.
        if (AliasClause != nullptr && !AliasAfterHints()) word(AliasClause);
        if (DBVendor == DbVMssql) word(SampleClause());
        if (IndexHints() != nullptr)
            for (TKxVisitedAbs* item : IndexHints()->Items) word(item);
        if (TableHints() != nullptr && TableHints()->Count() > 0) {
            // The source node's raw tokens are not in written order: the keyword printed first is
            // token 2, while the parentheses are tokens 0 and 1.
            if (HintsWithKeyword()) word(pp::raw(SourceNode, 2));
            TSourceToken* open = pp::raw(SourceNode, 0);
            TSourceToken* close = pp::raw(SourceNode, 1);
            text += DmChars;
            text += open != nullptr ? open->GetAsPrettyText() : WideString(u"(");
            text += hintsText(true);
            text += close != nullptr ? close->GetAsPrettyText() : WideString(u")");
        }
        if (AliasClause != nullptr && AliasAfterHints()) word(AliasClause);
        if (PivotTable() != nullptr) text = PPAddLinebreak(std::move(text)) + PivotTable()->GetAsPrettyText();
        if (TrailingClause() != nullptr)
            text = PPAddLinebreak(std::move(text)) + TrailingClause()->GetAsPrettyText();
        if (DBVendor == DbVDB2) word(SampleClause());
        if (LeftParen == nullptr) return text;
        // The frame encloses all that was built above, alias included. The opening parenthesis and
        // its separator take two columns, hence the shift of 2.
        WideString framed = LeftParen->GetAsPrettyText();
        framed += DmChars;
        framed += pp::adjustBlock(text, 2);
        framed += DmChars;
        framed += RightParen != nullptr ? RightParen->GetAsPrettyText() : WideString(u")");
        return framed;
    });
}

// Puts a join item around an already printed table, using fixed lower-case keywords chosen by
// JoinType, where print keeps the keywords as written.
WideString TKxJoinItemPP::GetQualPrettyStr(const WideString& table) {
    auto* item = dynamic_cast<TKxJoinItem*>(Owner());
    if (item == nullptr) return pp::ownerMessage("TKxJoinItem", Owner());
    if (item->JoinType == sjtNone) return WideString();
    WideString qual;
    if (item->JoinQual != nullptr) {
        // The shifts equal the lengths of the lead-ins, 8 for "  using(" and 5 for "  on ", so
        // later condition lines align under the first.
        if (item->JoinQualType == sjqUsing)
            qual = u"  using(" + pp::indent(item->JoinQual->GetAsPrettyText(), 8) + u" )";
        else if (item->JoinQualType == sjqOn)
            qual = u"  on " + pp::indent(item->JoinQual->GetAsPrettyText(), 5);
    }
    // Each word ends in a blank that counts toward the table's shift, 11 for "cross join ". Kinds
    // that pass false drop qual even if one was built.
    auto joined = [&](const WideString& word, bool withQual) {
        WideString text = word + pp::indent(table, static_cast<int>(word.size()));
        if (withQual) text += WideString(return_code) + qual;
        return text;
    };
    switch (item->JoinType) {
        case sjtCross:
            return joined(u"cross join ", false);
        case sjtNatural:
            return joined(u"natural join ", false);
        case sjtjoininner:
            // INNER is optional in SQL, so HasInner decides whether the word appears.
            return joined(item->HasInner ? u"inner join " : u"join ", true);
        case sjtfullouter:
            return joined(u"full outer join ", true);
        case sjtfull:
            return joined(u"full join ", true);
        case sjtrightouter:
            return joined(u"right outer join ", true);
        case sjtright:
            return joined(u"right join ", true);
        case sjtleftouter:
            return joined(u"left outer join ", true);
        case sjtleft:
            return joined(u"left join ", true);
        case sjtCrossApply:
            return joined(u"cross apply ", false);
        case sjtOuterApply:
            return joined(u"outer apply ", false);
        default:
            return WideString();
    }
}

}  // namespace zant
