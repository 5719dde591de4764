// TSelectSqlStatement texts: the clause getters, the rebuilt SQL (BuildSql) with its fixed
// keyword spellings, and the XML of the query. Chains of set operations are rebuilt bottom-up
// in a loop.
#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::nonBlank;
using parsenodes::rawCount;
using parsenodes::rawToken;

WideString nl(const WideString& text) { return PPAddLinebreak(text); }

/// PPAddLinebreak in place: long texts grow without being copied.
void addNl(WideString& text) {
    // Empty text stays empty, so no result starts with a line break. If the text already ends in
    // one, only the blanks, tabs and other characters below 10 behind it are dropped: the line
    // feed is character 10 and stays. Calling this twice in a row therefore adds one break, not
    // two.
    if (text.empty() || LinesAtTheEndofStr(text) > 0) {
        while (!text.empty() && (text.back() == u' ' || text.back() < 10)) text.pop_back();
        return;
    }
    text += return_code;
}


/// Separator placement of the list getters.
void placeSeparator(WideString& text, const WideString& sep, TAlignStyle style) {
    // Only the stacked style looks at the comma option. The other styles append the separator
    // bare, giving a,b on one line.
    if (style != asStacked) {
        text += sep;
        return;
    }
    // For items a and b the comma ends the line of a, starts the line of b, or starts it with a
    // blank behind it. With no comma break chosen, the separator is just appended.
    switch (gFmtOpt->LinefeedsComma_options) {
        case lfAfterComma: text = nl(text + sep); break;
        case lfBeforeComma: text = nl(text) + sep; break;
        case lfbeforeCommaWithSpace: text = nl(text) + sep + u" "; break;
        default: text += sep; break;
    }
}

// Used for the rebuilt SQL as well as the XML. A value without an operator gives an empty word.
const char16_t* setOperatorWord(TSelectSetType t) {
    switch (t) {
        case sltUnion: return u"union";
        case sltUnionAll: return u"union all";
        case sltMinus: return u"minus";
        case sltIntersect: return u"intersect";
        case sltIntersectAll: return u"intersect all";
        case sltExcept: return u"except";
        case sltExceptAll: return u"except all";
        default: return u"";
    }
}

// The nest level is the number of parentheses the tag stands for, so 0 means a query level without
// any.
WideString fullSelectTag(int count) {
    return u"<fullselectstmt nestlevel=\"" + FromUtf8(std::to_string(count)) + u"\">";
}

// Only the text is escaped. The tag is written as given, so it has to be a valid element name.
WideString tagged(const char16_t* tag, const WideString& text) {
    const WideString t(tag);
    return u"<" + t + u">" + escapeXmlText(text) + u"</" + t + u">";
}

// A negative count gives an empty string. Without that test the conversion to an unsigned size
// would turn it into a huge length.
WideString repeat(char16_t c, int n) { return WideString(static_cast<std::size_t>(n < 0 ? 0 : n), c); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Clause getters

WideString TSelectSqlStatement::GetSelectClauseText() {
    WideString text;
    TKxFieldList* fields = getFields();
    for (int i = 0; i < fields->Count(); ++i) {
        // AdjustPos is given the length reached so far, so an item is fitted to the position at
        // which it starts. The length therefore has to be taken before the item is appended.
        text += AdjustPos(fields->GetField(i)->GetAsText(), GetPPLength(text));
        if (i + 1 < fields->Count()) placeSeparator(text, u",", gFmtOpt->Select_Columnlist_Style);
    }
    // For SQL Server, a comma that trails the last item is kept as part of the list.
    if (DBVendor == DbVMssql && fields->TrailingToken != nullptr) text += u",";
    return text;
}

// Separators come from the source tokens where there are any, and a comma fills in otherwise.
// plainText and plainXml both take an empty result to mean that there is no FROM clause.
WideString TSelectSqlStatement::GetFromClausetext() {
    WideString text;
    for (int i = 0; i < JoinTables->Count(); ++i) {
        TKxJoin* join = JoinTables->GetItem(i);
        if (i > 0) text += join->SeparatorToken != nullptr ? join->SeparatorToken->AsText : WideString(u",");
        text += join->GetAsText();
    }
    return text;
}

WideString TSelectSqlStatement::GetIntoClauseAsText() {
    return IntoClause != nullptr ? IntoClause->GetAsText() : WideString();
}

WideString TSelectSqlStatement::GetGroupbyClauseText() {
    return GroupbyClause != nullptr ? GroupbyClause->GetAsText() : WideString();
}

WideString TSelectSqlStatement::GetHavingClauseText() {
    return HavingClause != nullptr ? HavingClause->GetAsText() : WideString();
}

// Returns an empty text when there is no ORDER BY. The rebuilt SQL and the XML rely on that: they
// test this text and only then use the clause.
WideString TSelectSqlStatement::GetSortClauseText() {
    WideString text;
    if (SortClause == nullptr) return text;
    for (int i = 0; i < SortClause->Count(); ++i) {
        TKxOrderBy* item = SortClause->GetValue(i);
        if (i > 0)
            placeSeparator(text, item->SeparatorToken != nullptr ? item->SeparatorToken->AsText
                                                                 : WideString(u","),
                           gFmtOpt->Select_Orderby_Style);
        text += item->GetAsText();
    }
    return text;
}

WideString TSelectSqlStatement::GetForUpdateClauseText() {
    return ForUpdateClause != nullptr ? ForUpdateClause->GetAsPrettyText() : WideString();
}

WideString TSelectSqlStatement::GetSelectDistinctText() {
    return SelectDistinct != nullptr ? SelectDistinct->GetAsPrettyText() : WideString();
}

WideString TSelectSqlStatement::GettopclauseText() {
    return topclause != nullptr ? topclause->GetAsText() : WideString();
}

WideString TSelectSqlStatement::Getlimitclausetext() {
    return LimitClause != nullptr ? LimitClause->GetAsPrettyText() : WideString();
}

WideString TSelectSqlStatement::GetComputeClauseText() {
    return ComputeClause != nullptr ? ComputeClause->GetAsText() : WideString();
}

WideString TSelectSqlStatement::GetMssqlForClauseText() {
    // FOR XML PATH('x'), TYPE: one blank between words, none inside the parentheses or before
    // a comma.
    WideString text;
    WideString previous;
    for (TSourceToken* t : forClauseTokens(MssqlForClause)) {
        const WideString& w = t->AsText;
        // The previous word matters only after an opening parenthesis, which pulls the next word
        // close. A comma does not do so, which is why TYPE in the example gets a blank in front of
        // it.
        const bool glue = text.empty() || w == u")" || w == u"," || w == u"(" || previous == u"(";
        if (!glue) text += u" ";
        text += w;
        previous = w;
    }
    return text;
}

WideString TSelectSqlStatement::GetMssqlOptionClauseText() {
    // A text held by the statement itself wins over the parsed clause.
    if (!MssqlOptionClauseText.empty()) return MssqlOptionClauseText;
    return MssqlOptionClause != nullptr ? MssqlOptionClause->GetAsPrettyText() : WideString();
}

WideString TSelectSqlStatement::GetFetchFirstClauseText() {
    if (FetchFirstClause == nullptr) return {};
    WideString text;
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) text += u" ";
        if (TSourceToken* t = FetchFirstClause->tokenAt(i)) text += t->AsText;
    }
    // The fifth word is optional and brings its own blank, so a clause without it does not end in
    // one.
    if (TSourceToken* t5 = FetchFirstClause->tokenAt(5)) text += u" " + t5->AsText;
    return text;
}

WideString TSelectSqlStatement::GetConnectByClauseText() {
    return ConnectByClause != nullptr ? ConnectByClause->GetAsText() : WideString();
}

WideString TSelectSqlStatement::GetStartwithClauseText() {
    return StartwithClause != nullptr ? StartwithClause->GetAsText() : WideString();
}

namespace {

/// The texts of the clause's keyword slots from..to that are set, one blank apart.
WideString slotWords(const TKx_DummyNode* clause, int from, int to) {
    WideString text;
    // A null clause ends the loop before its first round and gives an empty text. Unset slots
    // leave no double blank, because the blank is written only in front of a word that follows
    // another: slots 1 and 3 alone give two words with one blank between.
    for (int i = from; clause != nullptr && i <= to; ++i)
        if (TSourceToken* t = clause->tokenAt(i)) text += (text.empty() ? u"" : u" ") + t->AsText;
    return text;
}

/// The separator before item i of a list: its separator token's pretty text, else ",".
WideString prettySeparator(TSourceToken* separator) {
    return separator != nullptr ? separator->GetAsPrettyText() : WideString(u",");
}

}  // namespace

WideString TSelectSqlStatement::SelectClausePPText() {
    WideString text;
    TKxFieldList* fields = getFields();
    if (gFmtOpt->AlignAliasInSelectList) {
        // Aliases line up one blank after the longest item that has one:
        //   SELECT a        AS x,
        //          b + 100  AS yy
        int width = 0;
        // Items without an alias do not widen the column, however long they are.
        for (int i = 0; i < fields->Count(); ++i)
            if (TKxField* field = fields->GetField(i); field->AliasClause != nullptr)
                width = std::max(width, field->GetFieldNameLen());
        // The widths have to be on all the fields before the loop below asks for their pretty
        // texts.
        for (int i = 0; i < fields->Count(); ++i) fields->GetField(i)->AliasWidth = width;
        // With the comma before the later items, the first item starts that much further left.
        if (fields->Count() > 1 && gFmtOpt->Select_Columnlist_Style == asStacked) {
            // With a width of 8 and a comma in front of the later items, those reach column 9
            // counting the comma, so the first item needs a width of 9 to match. A comma with a
            // blank takes two characters, hence the 2 in the other case.
            if (gFmtOpt->LinefeedsComma_options == lfBeforeComma) fields->GetField(0)->AliasWidth += 1;
            if (gFmtOpt->LinefeedsComma_options == lfbeforeCommaWithSpace)
                fields->GetField(0)->AliasWidth += 2;
        }
    }
    for (int i = 0; i < fields->Count(); ++i) {
        TKxField* field = fields->GetField(i);
        if (i > 0)
            placeSeparator(text, prettySeparator(field->SeparatorToken),
                           gFmtOpt->Select_Columnlist_Style);
        text += AdjustPos(field->GetAsPrettyText(), GetPPLength(text));
    }
    // The trailing comma that SQL Server text may have is taken from its own token here, so that
    // token's formatting is kept.
    if (DBVendor == DbVMssql && fields->TrailingToken != nullptr)
        text += fields->TrailingToken->GetAsPrettyText();
    return text;
}

WideString TSelectSqlStatement::GetFromClauseAsPrettyText() {
    WideString text;
    for (int i = 0; i < JoinTables->Count(); ++i) {
        TKxJoin* join = JoinTables->GetItem(i);
        if (i > 0)
            placeSeparator(text, prettySeparator(join->SeparatorToken),
                           gFmtOpt->Select_fromclause_Style);
        // As in the select list, each joined table is fitted to the position the text has reached,
        // which after a stacked separator depends on the chosen comma placement.
        text += AdjustPos(join->GetAsPrettyText(), GetPPLength(text));
    }
    return text;
}

WideString TSelectSqlStatement::GetIntoClauseAsPrettyText() {
    return IntoClause != nullptr ? IntoClause->GetAsPrettyText() : WideString();
}

WideString TSelectSqlStatement::GetSortClauseAsPrettyText() {
    WideString text;
    // The null test is part of the loop condition, so a query without ORDER BY gives an empty
    // text.
    for (int i = 0; SortClause != nullptr && i < SortClause->Count(); ++i) {
        TKxOrderBy* item = SortClause->GetValue(i);
        if (i > 0)
            placeSeparator(text, prettySeparator(item->SeparatorToken), gFmtOpt->Select_Orderby_Style);
        text += item->GetAsPrettyText();
    }
    return text;
}

WideString TSelectSqlStatement::GetComputeClauseAsPrettyText() {
    return ComputeClause != nullptr ? ComputeClause->GetAsPrettyText() : WideString();
}

WideString TSelectSqlStatement::GetOptimizeForClauseText() { return slotWords(OptimizeForClause, 1, 4); }

WideString TSelectSqlStatement::GetIsolationClauseText() {
    // Slot 3 tells the long form from the short one. If it is empty only the first two words are
    // read, otherwise everything up to slot 7.
    return slotWords(IsolationClause, 1, IsolationClause != nullptr && IsolationClause->tokenAt(3) != nullptr ? 7 : 2);
}

WideString TSelectSqlStatement::GetSubqueryRestrictionClauseText() {
    WideString text;
    // The null test comes before rawCount in the condition, so a query without this clause gives
    // an empty text.
    for (int i = 0; SubqueryRestrictionClause != nullptr && i < rawCount(SubqueryRestrictionClause); ++i)
        text += (i > 0 ? u" " : u"") + rawToken(SubqueryRestrictionClause, i)->AsText;
    return text;
}

// ---------------------------------------------------------------------------------------------
// Rebuilt SQL

void TSelectSqlStatement::BuildSql() {
    // Parses on demand, so the text can be asked for before the statement was parsed. A failed
    // parse leaves SqlText empty and does not keep an earlier text.
    if (!Parsed && ParseStatement(nullptr, false) != 0) {
        SqlText.clear();
        return;
    }
    // Also covers a parse that reported no error but left the statement unparsed or without a
    // query tree, which both builders need.
    if (!Parsed || rawQuery() == nullptr) {
        SqlText.clear();
        return;
    }
    SqlText = SetOperator == sltNone ? plainText() : setText();
}

// Builds the query clause by clause. Each getter gives an empty text for an absent clause, and its
// keyword is then left out as well. All opening parentheses are written in front of SELECT; the
// inner ones close before ORDER BY if there is one, and the outer ones close at the very end.
WideString TSelectSqlStatement::plainText() {
    WideString text = CTE != nullptr ? nl(CTE->GetAsText()) : WideString();
    const WideString terminator = TerminatorToken != nullptr ? TerminatorToken->AsText : WideString();
    if (ValueClause != nullptr) {
        text = ValueClause->GetAsText();
        if (OuterParenCount > 0)
            text = repeat(u'(', OuterParenCount + InnerParenCount) + text + repeat(u')', OuterParenCount);
        return text + terminator;
    }
    TKx_SelectStmt* raw = rawQuery();
    text += repeat(u'(', OuterParenCount + InnerParenCount) + u"Select ";
    if (DBVendor == DbVOracle && !OracleHint.empty()) {
        text += OracleHint.str() + u" ";
        // A hint that starts with --+ is a line comment, so the line has to end behind it.
        // Otherwise the select list would become part of the comment.
        if (OracleHint.str().rfind(u"--+", 0) == 0) text += return_code;
    }
    const WideString distinct = GetSelectDistinctText();
    if (!distinct.empty()) text += distinct + u" ";
    if (MySQLSelectHints != nullptr) text = nl(text) + MySQLSelectHints->GetAsText() + u" ";
    const WideString top = GettopclauseText();
    if (nonBlank(top)) text += top + u" ";
    text += GetSelectClauseText();
    // INTO can stand behind the select list or near the end of the query. IntoAtEnd picks one of
    // the two calls below, so the clause is written at most once.
    auto into = [&] {
        const WideString t = GetIntoClauseAsText();
        if (!nonBlank(t)) return;
        text += WideString(return_code) + (BulkCollectInto ? u"bulk collect into " : u"into ") + t;
    };
    if (!IntoAtEnd) into();
    const WideString from = GetFromClausetext();
    if (!from.empty()) text = nl(text) + u"From " + from;
    const WideString where = GetWhereClauseText();
    // A condition made up of blanks alone writes no WHERE keyword.
    if (nonBlank(where) && where.find_first_not_of(u' ') != WideString::npos)
        text = nl(text) + u"Where " + where;
    const WideString startWith = GetStartwithClauseText();
    if (nonBlank(startWith)) text = nl(text) + u"start with " + startWith;
    const WideString connectBy = GetConnectByClauseText();
    if (nonBlank(connectBy)) {
        text = nl(text) + u"connect by ";
        // NOCYCLE is a keyword token of the raw clause and not part of the condition's text, so it
        // is added from there.
        if (raw->HierarchicalClause != nullptr && raw->HierarchicalClause->_stNoCycle != nullptr)
            text += u"nocycle ";
        text += connectBy;
    }
    const WideString groupBy = GetGroupbyClauseText();
    const WideString having = GetHavingClauseText();
    // With both clauses present, the order of the source is kept. The GROUP BY text is appended as
    // it comes, while the HAVING keyword is written here.
    if (nonBlank(groupBy) && nonBlank(having)) {
        if (GroupByBeforeHaving)
            text = nl(nl(text) + groupBy) + u"Having " + having;
        else
            text = nl(nl(text) + u"Having " + having) + groupBy;
    } else if (nonBlank(groupBy)) {
        text = nl(text) + groupBy;
    } else if (nonBlank(having)) {
        text = nl(text) + u"Having " + having;
    }
    const WideString sort = GetSortClauseText();
    if (nonBlank(sort)) {
        // The inner parentheses enclose the query without its ORDER BY, as in (select a from t)
        // order by a, so they have to close before the sort is written.
        text += repeat(u')', InnerParenCount);
        text = nl(text) + u"Order ";
        // ORDER BY has two keyword tokens. A third one means the ORDER SIBLINGS BY form of a
        // hierarchical query.
        if (rawCount(raw->OrderByNode) > 2) text += u"siblings ";
        text += u"by " + sort;
    }
    if (raw->OrderByTrailer != nullptr) text = nl(text) + raw->OrderByTrailer->GetAsText();
    const WideString compute = GetComputeClauseText();
    if (nonBlank(compute)) text = nl(text) + compute;
    const WideString limit = Getlimitclausetext();
    if (nonBlank(limit)) text = nl(text) + u"limit " + limit;
    const WideString fetch = GetFetchFirstClauseText();
    if (nonBlank(fetch)) text = nl(text) + fetch;
    if (IntoAtEnd) into();
    for (const WideString& t :
         {GetForUpdateClauseText(), GetOptimizeForClauseText(), GetIsolationClauseText()})
        if (nonBlank(t)) text = nl(text) + t;
    const WideString forClause = GetMssqlForClauseText();
    if (nonBlank(forClause)) text = nl(text) + forClause;
    const WideString option = GetMssqlOptionClauseText();
    // The inner parentheses are closed once: before ORDER BY if there is a sort, otherwise here,
    // in front of an OPTION clause or behind the last clause written so far. With one inner
    // parenthesis, no sort and a limit of 5, the result ends in limit 5 and then the closing
    // parenthesis.
    if (nonBlank(option)) {
        if (!nonBlank(sort)) text += repeat(u')', InnerParenCount);
        text = nl(text) + option;
    } else if (!nonBlank(sort)) {
        text += repeat(u')', InnerParenCount);
    }
    const WideString restriction = GetSubqueryRestrictionClauseText();
    if (nonBlank(restriction)) text = nl(text) + restriction;
    text += repeat(u')', OuterParenCount);
    // The terminator comes last, outside all parentheses.
    return text + terminator;
}

WideString TSelectSqlStatement::setText() {
    // The left spine of the chain, top first. The text grows at its end in place; what a set
    // node puts in front of its operands (WITH clause, opening parentheses) is kept apart and
    // joined at the end, so a long chain is rebuilt in linear time.
    std::vector<TSelectSqlStatement*> spine;
    TSelectSqlStatement* bottom = this;
    // Ends at the first operand on the left that is not a set operation. Right operands are not
    // collected: each is rebuilt through its own GetSqlDesc.
    while (bottom != nullptr && bottom->SetOperator != sltNone) {
        spine.push_back(bottom);
        bottom = bottom->LeftStmt;
    }
    WideString text = bottom != nullptr ? bottom->GetSqlDesc() : WideString();
    std::vector<WideString> prefixes(spine.size());
    // Counts down to 0 with an unsigned index, testing before the decrement. For a UNION b UNION
    // ALL c the spine holds UNION ALL and then UNION, so starting from a the loop appends b first
    // and c second.
    for (std::size_t level = spine.size(); level-- > 0;) {
        TSelectSqlStatement* node = spine[level];
        TKx_SelectStmt* raw = node->rawQuery();
        // addNl before and after puts the operator on its own line without leaving an empty one
        // when the operand already ended with a line break.
        addNl(text);
        text += setOperatorWord(node->SetOperator);
        addNl(text);
        if (node->RightStmt != nullptr) text += node->RightStmt->GetSqlDesc();
        // The inner parentheses enclose just the operands. ORDER BY and FETCH FIRST stand between
        // them and the outer ones.
        text += repeat(u')', node->InnerParenCount);
        const WideString sort = node->GetSortClauseText();
        if (nonBlank(sort)) {
            text += WideString(return_code) + u"Order ";
            if (raw != nullptr && rawCount(raw->OrderByNode) > 2) text += u"siblings ";
            text += u"by " + sort;
        }
        const WideString fetch = node->GetFetchFirstClauseText();
        if (nonBlank(fetch)) {
            addNl(text);
            text += fetch;
        }
        text += repeat(u')', node->OuterParenCount);
        // In a set operation, COMPUTE and the clauses below it follow the outer closing
        // parentheses.
        const WideString compute = node->GetComputeClauseText();
        if (nonBlank(compute)) text += WideString(return_code) + compute;
        const WideString forUpdate = node->GetForUpdateClauseText();
        if (nonBlank(forUpdate)) {
            addNl(text);
            text += forUpdate;
        }
        const WideString forClause = node->GetMssqlForClauseText();
        if (nonBlank(forClause)) text += WideString(return_code) + forClause;
        const WideString option = node->GetMssqlOptionClauseText();
        if (nonBlank(option)) text += WideString(return_code) + option;
        if (node->TerminatorToken != nullptr) text += node->TerminatorToken->AsText;
        WideString& prefix = prefixes[level];
        // The WITH clause goes in front of the opening parentheses. All of them open here,
        // although the inner and outer ones close at different places above.
        if (node->CTE != nullptr) prefix = nl(node->CTE->GetAsText());
        prefix += repeat(u'(', node->OuterParenCount + node->InnerParenCount);
    }
    WideString result;
    // The spine starts with the outermost node, so joining the prefixes in that order opens its
    // parentheses first, matching the closing ones, which were appended from the innermost node
    // outwards.
    for (const WideString& prefix : prefixes) result += prefix;
    return result + text;
}

// ---------------------------------------------------------------------------------------------
// XML

WideString TSelectSqlStatement::GetAsXmlText() {
    if (rawQuery() == nullptr) {
        // No query tree (the statement did not parse): the tokens as the default tree XML. The
        // node's own XML would ask this statement for its XML again.
        TKxParseTree2XMLVisitor visitor;
        visitor.Node = this;
        visitor.WalkStatements = true;
        // The qualified call is not dispatched virtually, so the base class walk runs whatever
        // this class overrides.
        TCustomSqlStatement::Iterate(&visitor);
        // A tree that is too deep ends in an exception, so callers never receive the visitor's
        // text in that case.
        if (visitor.TooDeep) throw EKxLayoutTooDeep("TSelectSqlStatement GetAsXmlText: tree too deep");
        return visitor.Text;
    }
    if (SetOperator == sltNone) return plainXml();
    // As the rebuilt text: the XML grows at its end, the tags a set node opens in front of its
    // operands are kept apart and joined at the end.
    std::vector<TSelectSqlStatement*> spine;
    TSelectSqlStatement* bottom = this;
    while (bottom != nullptr && bottom->SetOperator != sltNone) {
        spine.push_back(bottom);
        bottom = bottom->LeftStmt;
    }
    WideString x = bottom != nullptr ? bottom->GetAsXmlText() : WideString();
    std::vector<WideString> prefixes(spine.size());
    // Goes from the innermost set operation outwards as in setText. Each round wraps the XML so
    // far: closing tags are appended to x, and the matching opening tags go into the node's
    // prefix.
    for (std::size_t level = spine.size(); level-- > 0;) {
        TSelectSqlStatement* node = spine[level];
        WideString& prefix = prefixes[level];
        addNl(x);
        x += u"<setopclause>" + WideString(setOperatorWord(node->SetOperator)) + u"</setopclause>";
        addNl(x);
        if (node->RightStmt != nullptr) x += node->RightStmt->GetAsXmlText();
        WideString inner;
        // Inner parentheses get a fullselectstmt element of their own. It closes right behind the
        // right operand, so ORDER BY and FETCH FIRST fall into the outer element.
        if (node->InnerParenCount > 0) {
            inner = nl(fullSelectTag(node->InnerParenCount)) + WideString(return_code);
            x += u"</fullselectstmt>";
        }
        if (nonBlank(node->GetSortClauseText())) {
            addNl(x);
            // A text that is not blank implies that SortClause is set, because GetSortClauseText
            // gives an empty one for a null clause. The condition above thus doubles as the null
            // test.
            x += node->SortClause->GetAsXmlText();
        }
        const WideString fetch = node->GetFetchFirstClauseText();
        if (nonBlank(fetch)) {
            addNl(x);
            x += tagged(u"fetchfirstclause", fetch);
        }
        x += u"</fullselectstmt>";
        // The prefix is put together from the inside out: the outer element before the inner one,
        // then the WITH clause in front, and last the selectstmt tag that encloses everything.
        // Changing this order would no longer match the closing tags.
        prefix = nl(fullSelectTag(node->OuterParenCount)) + inner;
        if (node->CTE != nullptr) prefix = nl(node->CTE->GetAsXmlText()) + prefix;
        // These clauses stand behind the fullselectstmt element but still inside selectstmt, and
        // the array fixes their order.
        const std::pair<const char16_t*, WideString> tails[] = {
            {u"computeclause", node->GetComputeClauseText()},
            {u"forupdateclause", node->GetForUpdateClauseText()},
            {u"mssqlforclause", node->GetMssqlForClauseText()},
            {u"mssqloptionclause", node->GetMssqlOptionClauseText()}};
        for (const auto& [tag, text] : tails) {
            if (!nonBlank(text)) continue;
            addNl(x);
            x += tagged(tag, text);
        }
        prefix = u"<selectstmt>" + prefix;
        addNl(x);
        x += u"</selectstmt>";
    }
    WideString result;
    for (const WideString& prefix : prefixes) result += prefix;
    return result + x;
}

// Writes the clauses into x and wraps them in nested elements: subselectstmt, then a level for
// inner parentheses if there are any, then a level for the outer ones. A selectstmt element is
// added around that only when there is a WITH clause or a trailing clause to hold.
WideString TSelectSqlStatement::plainXml() {
    const WideString w = CTE != nullptr ? CTE->GetAsXmlText() : WideString();
    if (ValueClause != nullptr)
        return nl(fullSelectTag(OuterParenCount)) + ValueClause->GetAsXmlText() + u"</fullselectstmt>";
    // The XML grows at its end; the tags opened in front of it are kept apart in `head`, so
    // that the XML of a long select list is not copied for every clause around it.
    WideString x;
    const WideString distinct = GetSelectDistinctText();
    if (!distinct.empty()) x += tagged(u"distinctclause", distinct);
    const WideString top = GettopclauseText();
    if (nonBlank(top)) x += tagged(u"topclause", top);
    // The line break is needed only when DISTINCT or TOP wrote something, so the XML does not
    // start with an empty line.
    if (!x.empty()) x += return_code;
    x += u"<selectclause>";
    AppendWithRoom(x, getFields()->GetAsXmlText());
    x += u"</selectclause>";
    const WideString into = GetIntoClauseAsText();
    if (nonBlank(into))
        x += WideString(return_code) + u"<intoclause>" +
             (BulkCollectInto ? u"bulk collect into " : u"into ") + escapeXmlText(into) +
             u"</intoclause>";
    // The generic node parameter takes plain clause pointers as well as the smart pointer that
    // holds the joined tables. The node is dereferenced without a test, so each call has to make
    // sure first that its clause exists.
    const auto clause = [&x](const char16_t* open, const auto& node, const char16_t* close) {
        AppendOnNewLine(x, open);
        AppendWithRoom(x, node->GetAsXmlText());
        x += close;
    };
    // The FROM text only decides whether the element is written. Its content comes from the XML of
    // the joined tables.
    if (!GetFromClausetext().empty()) clause(u"<fromclause>", JoinTables, u"</fromclause>");
    const WideString where = GetWhereClauseText();
    // The text alone is not enough here, since the element's content is read from the WhereClause
    // node.
    if (nonBlank(where) && WhereClause != nullptr)
        clause(u"<whereclause>", WhereClause, u"</whereclause>");
    const WideString startWith = GetStartwithClauseText();
    if (nonBlank(startWith)) AppendOnNewLine(x, tagged(u"startwithclause", startWith));
    if (nonBlank(GetConnectByClauseText()))
        clause(u"<connectbyclause>", ConnectByClause, u"</connectbyclause>");
    if (nonBlank(GetGroupbyClauseText()))
        clause(u"<groupbyclause>", GroupbyClause, u"</groupbyclause>");
    if (nonBlank(GetHavingClauseText()))
        clause(u"<havingclause>", HavingClause, u"</havingclause>");
    // Each wrapper ends where the text ends, so a line break added after the text looks at the
    // same characters as it would on the whole.
    WideString head = u"<subselectstmt>";
    x += u"</subselectstmt>";
    if (InnerParenCount > 0) {
        head = nl(fullSelectTag(InnerParenCount)) + head;
        x += u"</fullselectstmt>";
    }
    // Comes after the inner element was closed and before the outer one is, the same place the
    // rebuilt SQL gives ORDER BY.
    if (nonBlank(GetSortClauseText())) AppendOnNewLine(x, SortClause->GetAsXmlText());
    const WideString limit = Getlimitclausetext();
    // The limit is written as escaped text behind a blank, without an element of its own.
    if (nonBlank(limit)) AppendOnNewLine(x, u" " + escapeXmlText(limit));
    const WideString fetch = GetFetchFirstClauseText();
    if (nonBlank(fetch)) AppendOnNewLine(x, tagged(u"fetchfirstclause", fetch));
    // The outer element is written even without outer parentheses, then with level 0, whereas the
    // inner one exists only for a count above 0.
    head = nl(fullSelectTag(OuterParenCount)) + head;
    x += u"</fullselectstmt>";
    // The trailing clauses are collected apart from x, because whether any exist decides if the
    // selectstmt element is needed.
    WideString t;
    const std::pair<const char16_t*, WideString> tails[] = {
        {u"computeclause", GetComputeClauseText()},
        {u"forupdateclause", GetForUpdateClauseText()},
        {u"mssqlforclause", GetMssqlForClauseText()},
        {u"mssqloptionclause", GetMssqlOptionClauseText()},
        {u"optimizeforclause", OptimizeForClause != nullptr ? OptimizeForClause->GetAsText() : WideString()},
        {u"isolationclause", IsolationClause != nullptr ? IsolationClause->GetAsText() : WideString()},
        {u"subqueryrestriction",
         SubqueryRestrictionClause != nullptr ? SubqueryRestrictionClause->GetAsText() : WideString()}};
    for (const auto& [tag, text] : tails)
        if (nonBlank(text)) t = nl(t) + tagged(tag, text);
    // Without a WITH clause or trailing clauses, the outer fullselectstmt is the whole result. A
    // set operation, by contrast, gets its selectstmt element in every case.
    if (w.empty() && t.empty()) {
        x.insert(0, head);
        return x;
    }
    if (!t.empty()) AppendOnNewLine(x, t);
    // The WITH clause comes before the query's opening tags but inside selectstmt, whose tag is
    // put in front of it below.
    if (!w.empty()) head = nl(w) + head;
    x = PPAddLinebreak(std::move(x));
    // The whole head goes in with a single insert, so the long text behind it is shifted once and
    // not for every opening tag.
    x.insert(0, u"<selectstmt>" + head);
    x += u"</selectstmt>";
    return x;
}

}  // namespace zant
