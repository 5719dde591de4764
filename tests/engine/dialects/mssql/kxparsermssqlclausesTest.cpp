// The SQL Server query clauses beside the query block's own: TOP, the WITH prefix of common
// table expressions and the FOR clauses. Each case is an input and a summary of the clause nodes the grammar built.
#include <gtest/gtest.h>

#include <string>

#include "core/kxerror.h"

#include "dialects/mssql/mssqlrawnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_forclause.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_topclause.h"
#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

// A null token becomes "-", so an empty slot still takes its place in a summary and a token
// landing in the wrong slot changes the string.
std::string text(const TSourceToken* t) { return t ? ToUtf8(t->GetAsText()) : "-"; }

/// TOP's parts in slot order: keyword, parentheses, count (expression or query), PERCENT, WITH
/// TIES; "nil" without a TOP clause.
std::string topSummary(const char16_t* sql) {
    // The result is built as text while p is in scope, so no node pointer leaves the function.
    MssqlParse p(sql);
    TKx_SelectStmt* q = rootQuery(p);
    // Kept distinct from "nil", so input that yields no query cannot pass as a query without the
    // clause.
    if (!q) return "no query";
    const TKxTopClause* t = q->TopClause;
    if (!t) return "nil";
    // The two parentheses are joined without a space: "()" when both are present, "--" when
    // neither is.
    std::string out = text(t->TopToken) + " " + text(t->LeftParen) + text(t->RightParen) + " ";
    // The expression and the query are tested independently, so a node that filled both slots
    // would print both and match no expected string.
    out += t->TopExpr ? "expr=" + dump(t->TopExpr) : "";
    out += t->TopSubqueryNode ? "query=" + dump(t->TopSubqueryNode) : "";
    out += " " + text(t->PercentToken) + " " + text(t->WithToken) + " " + text(t->TiesToken);
    // The flags are printed after the tokens they correspond to, so "percent - - percent" checks
    // both the stored token and what percent() answers.
    out += t->percent() ? " percent" : "";
    out += t->withties() ? " withties" : "";
    return out;
}

// Parentheses around the count belong to the TOP node, not to the expression: "top (10)" gives
// "()" and a plain Const{T_Integer 10}. A SELECT inside them goes to the query slot instead.
TEST(MssqlTopClause, CountForms) {
    const DumpCase cases[] = {
        {u"select a from t", "nil"},
        {u"select top 5 a from t", "top -- expr=Const{T_Integer 5} - - -"},
        {u"select distinct top 5 a from t", "top -- expr=Const{T_Integer 5} - - -"},
        {u"select top (@n + 1) a from t",
         "top () expr=Expr_Arithmetic(+ Attr{@n} Const{T_Integer 1}) - - -"},
        {u"select top (select max(n) from u) a from t",
         "top () query=Query{[Target{Expr_FuncCall(nil Call{Attr{max} () args=[Attr{n}]} nil)}] "
         "from=[Table{Attr{u}}]} - - -"},
        {u"select top 10 percent a from t", "top -- expr=Const{T_Integer 10} percent - - percent"},
        {u"select top 1 with ties a from t order by a",
         "top -- expr=Const{T_Integer 1} - with ties withties"},
        {u"select top (10) percent with ties * from t order by a",
         "top () expr=Const{T_Integer 10} percent with ties percent withties"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(topSummary(c.sql), c.dump) << ToUtf8(c.sql);
}

// With no number after TOP, the parser must report a message, whether a column name or WITH TIES
// comes next. Only the messages are checked, not the return code of run().
TEST(MssqlTopClause, BareCountMustBeANumber) {
    for (const char16_t* sql : {u"select top a from t", u"select top with ties a from t"}) {
        MssqlParse p(sql);
        p.run();
        EXPECT_FALSE(p.messages.empty()) << ToUtf8(sql);
    }
}

/// The WITH prefix of the parsed query: leading ';', WITH, then each entry as name, column list
/// and query; "nil" without a prefix.
std::string cteSummary(const char16_t* sql) {
    MssqlParse p(sql);
    TKx_SelectStmt* q = rootQuery(p);
    if (!q) return "no query";
    if (!q->CteList) return "nil";
    // The token numbering runs against source order: _stCteToken2 holds the leading ';' and
    // _stCteToken1 holds WITH, so they are printed in reverse.
    std::string out = text(q->_stCteToken2) + " " + text(q->_stCteToken1);
    for (int i = 0; i < q->CteList->Count(); ++i) {
        // On an unexpected node type the entries read so far are returned with a note, so the
        // failed comparison shows how far the list was good.
        auto* c = dynamic_cast<TKx_Common_table_expression*>(q->CteList->GetItems(i));
        if (!c) return out + " not a common table expression";
        // The comma is stored on the entry that follows it, so the first entry prints "-" and the
        // second ",".
        out += " " + text(c->SeparatorToken) + " " + dump(c->CteName);
        // The column list's parentheses are printed only together with the list; without one, the
        // name is followed directly by AS.
        if (c->ColumnNames)
            out += text(c->ColumnsLeftParen) + dump(c->ColumnNames) + text(c->ColumnsRightParen);
        // The parentheses around an entry's query are recorded on the query node: "((select 2 y))"
        // dumps as parens=2/0 with four parentheses among its raw tokens.
        out += " " + text(c->AsKeyword) + " " + dump(c->Query);
    }
    // Only the select list of the main query is shown, so parentheses around that query, as in the
    // last case of the test below, leave no trace here.
    return out + " main=" + dump(q->SelectList);
}

TEST(MssqlCommonTableExpressions, Prefixes) {
    const DumpCase cases[] = {
        {u"select x from c", "nil"},
        {u"with c as (select 1 as x) select x from c",
         "- with - Attr{c} as Query{[Target{Const{T_Integer 1} alias=as [x]}] parens=1/0 "
         "raw=(,),select} main=[Target{Attr{x}}]"},
        {u";with c(x, @y) as (select 1, 2) select x from c",
         "; with - Attr{c}([x ,|@y]) as Query{[Target{Const{T_Integer 1}} ,|Target{Const{T_Integer "
         "2}}] parens=1/0 raw=(,),select} main=[Target{Attr{x}}]"},
        {u"with a as (select 1 x), dbo.b as ((select 2 y)) (select * from a)",
         "- with - Attr{a} as Query{[Target{Const{T_Integer 1} alias=[x]}] parens=1/0 "
         "raw=(,),select} , Attr{dbo dot=. parts=[b]} as Query{[Target{Const{T_Integer 2} "
         "alias=[y]}] parens=2/0 raw=(,(,),),select} main=[Target{Attr{*}}]"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(cteSummary(c.sql), c.dump) << ToUtf8(c.sql);
}

TEST(MssqlCommonTableExpressions, InParenthesesAndAfterReturn) {
    // A WITH query in parentheses keeps its prefix; the parentheses go to its raw tokens.
    MssqlParse p(u"(with c as (select 1 x) select x from c)");
    // The ASSERT checks below end the whole test on a null pointer, because the lines after them
    // dereference it.
    TKx_SelectStmt* q = rootQuery(p);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(q->CteList, nullptr);
    EXPECT_EQ(q->KeywordOffset1, 1);

    // WITH directly after RETURN must parse without messages; the resulting tree is not inspected.
    MssqlParse r(u"begin return with c as (select 1 x) select x from c end");
    EXPECT_EQ(r.run(), 0);
    EXPECT_TRUE(r.messages.empty());

    // WITH ends no statement by itself: after a table name it starts table hints.
    MssqlParse s(u"begin select a from t with c as (select 1 x) select x from c end");
    s.run();
    EXPECT_FALSE(s.messages.empty());
    // The same text with ';' after the table name parses, because the SELECT has ended and WITH
    // can open a new statement.
    MssqlParse t(u"begin select a from t; with c as (select 1 x) select x from c end");
    EXPECT_EQ(t.run(), 0);
    EXPECT_TRUE(t.messages.empty());
}

/// The FOR clause of the parsed query: the FOR UPDATE node's kind, raw tokens, columns and wait
/// holder, or the SQL Server FOR node's tokens and XML mode.
std::string forSummary(const char16_t* sql) {
    MssqlParse p(sql);
    TKx_SelectStmt* q = rootQuery(p);
    if (!q) return "no query";
    std::string out;
    if (TKx_for_update_clause* u = q->ForUpdateClause) {
        // In the cases below the kind is 3 for FOR UPDATE without a column list, 1 with OF columns
        // and 2 for FOR READ ONLY.
        out = "update" + std::to_string(u->UpdateKind);
        for (int i = 0; i < u->GetRawTokens()->Count(); ++i)
            out += " " + text(u->GetRawTokens()->GetItem(i));
        if (u->ColumnList) out += " " + dump(u->ColumnList);
        // The wait word is not among the raw tokens but in the holder's Str1, with its number in
        // Int1: "wait 30" gives wait/30, while NOWAIT, which has no number, gives wait/-9999.
        if (u->WaitOption) out += " wait=" + ToUtf8(u->WaitOption->Str1.str()) + "/" +
                                  std::to_string(u->WaitOption->Int1);
    }
    // The cast gives null both for a missing clause and for another node type, so either one skips
    // this block.
    if (auto* f = dynamic_cast<const _TMssqlForClause*>(q->ForClause)) {
        // This assigns rather than appends, so the SQL Server node's summary would replace a FOR
        // UPDATE summary.
        out = text(f->_stFor) + " " + text(f->_stBrowse) + " " + text(f->_stXml);
        // Seven fixed slots follow the first three, so "for xml path('')" prints "for - xml", then
        // "- - - path" for the mode and "( '' )" for the element name. FOR BROWSE has no XML node
        // and stops after three.
        if (const _TMssqlForXmlClause* x = f->XmlClause)
            for (TSourceToken* t : {x->_stRaw, x->_stAuto, x->_stExplicit, x->_stPath,
                                    x->_stLeftParen, x->_stElementName, x->_stRightParen})
                out += " " + text(t);
        if (f->XmlClause && f->XmlClause->Directives)
            for (int i = 0; i < f->XmlClause->Directives->Count(); ++i) {
                auto* d = dynamic_cast<TKx_DummyNode*>(f->XmlClause->Directives->GetItems(i));
                if (!d) return out + " not a directive";
                // Even the first directive has a comma, since it follows the mode; "|" marks where
                // each directive starts.
                out += " |" + text(d->SeparatorToken);
                // Unused directive tokens are skipped instead of printed as "-": root('doc') shows
                // four tokens, "elements xsinil" two.
                for (TSourceToken* t : {d->Token1, d->Token2, d->Token3, d->Token4})
                    if (t) out += " " + text(t);
            }
    }
    // Only the presence of OPTION is recorded, showing that it reaches the query rather than being
    // taken into the FOR clause.
    if (q->OptionClause) out += " option";
    return out.empty() ? "nil" : out;
}

TEST(MssqlForClause, Forms) {
    const DumpCase cases[] = {
        {u"select a from t", "nil"},
        {u"select a from t for update", "update3 for update"},
        {u"select a from t for update of a, t.b nowait",
         "update1 for update of [Attr{a} ,|Attr{t dot=. parts=[b]}] wait=nowait/-9999"},
        {u"select a from t for update wait 30", "update3 for update wait=wait/30"},
        {u"select a from t for read only", "update2 for read only"},
        {u"select a from t for browse", "for browse -"},
        {u"select a from t order by a for xml auto", "for - xml - auto - - - - -"},
        {u"select a from t for xml raw('row') option (fast 1)",
         "for - xml raw - - - ( 'row' ) option"},
        {u"select a from t for xml path", "for - xml - - - path - - -"},
        {u"select a from t for xml explicit", "for - xml - - explicit - - - -"},
        {u"(select a from t) for xml path('')", "for - xml - - - path ( '' )"},
        {u"select a from t for xml raw('r'), elements xsinil, root('doc'), xmlschema, binary base64",
         "for - xml raw - - - ( 'r' ) |, elements xsinil |, root ( 'doc' ) |, xmlschema |, binary "
         "base64"},
        {u"select a from t for xml auto, type, xmldata", "for - xml - auto - - - - - |, type |, xmldata"},
        {u"select a from t for xml explicit, root", "for - xml - - explicit - - - - |, root"},
        {u"select a from t for xml path, elements absent",
         "for - xml - - - path - - - |, elements absent"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(forSummary(c.sql), c.dump) << ToUtf8(c.sql);
}

// Both directives are valid elsewhere: the cases above accept XMLDATA with AUTO and ELEMENTS with
// PATH, so it is the pairing with the mode that must be reported.
TEST(MssqlForClause, DirectivesAModeDoesNotTake) {
    for (const char16_t* sql : {u"select a from t for xml path, xmldata",
                                u"select a from t for xml explicit, elements"}) {
        MssqlParse p(sql);
        p.run();
        EXPECT_FALSE(p.messages.empty()) << ToUtf8(sql);
    }
}

// A FOR after the closing parenthesis applies to the query inside, as the "(select a from t) for
// xml path" case shows, so here the query would receive two. This is raised as an exception, not
// collected in messages.
TEST(MssqlForClause, SecondForClauseIsAnError) {
    MssqlParse p(u"(select a from t for browse) for xml auto");
    try {
        p.run();
        // Without this line the test would pass when no exception is thrown.
        ADD_FAILURE() << "no error";
    } catch (const EKxError& e) {
        // The text is compared exactly, and the FOR UPDATE wording is expected for BROWSE and XML
        // as well.
        EXPECT_STREQ(e.what(), "Multiple FOR UPDATE clauses not allowed");
    }
}

}  // namespace
