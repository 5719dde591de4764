// The SQL Server query clauses beside the query block's own: TOP. Each case is an input and a
// summary of the clause node the grammar built.
#include <gtest/gtest.h>

#include <string>

#include "dialects/mssql/mssqlrawnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_topclause.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

struct DumpCase {
    const char16_t* sql;
    const char* dump;
};

std::string text(const TSourceToken* t) { return t ? ToUtf8(t->GetAsText()) : "-"; }

/// The query node under the statement wrapper of a parse of `sql`.
TKx_SelectStmt* rootQuery(MssqlParse& p) {
    EXPECT_EQ(p.run(), 0);
    for (const Message& m : p.messages) ADD_FAILURE() << m.message << " / " << m.errorText;
    auto* stmt = dynamic_cast<_TMssqlStmt*>(p.parser.rootNode);
    return stmt ? dynamic_cast<TKx_SelectStmt*>(stmt->StmtNode) : nullptr;
}

/// TOP's parts in slot order: keyword, parentheses, count (expression or query), PERCENT, WITH
/// TIES; "nil" without a TOP clause.
std::string topSummary(const char16_t* sql) {
    MssqlParse p(sql);
    TKx_SelectStmt* q = rootQuery(p);
    if (!q) return "no query";
    const TKxTopClause* t = q->TopClause;
    if (!t) return "nil";
    std::string out = text(t->TopToken) + " " + text(t->LeftParen) + text(t->RightParen) + " ";
    out += t->TopExpr ? "expr=" + dump(t->TopExpr) : "";
    out += t->TopSubqueryNode ? "query=" + dump(t->TopSubqueryNode) : "";
    out += " " + text(t->PercentToken) + " " + text(t->WithToken) + " " + text(t->TiesToken);
    out += t->percent() ? " percent" : "";
    out += t->withties() ? " withties" : "";
    return out;
}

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

TEST(MssqlTopClause, BareCountMustBeANumber) {
    for (const char16_t* sql : {u"select top a from t", u"select top with ties a from t"}) {
        MssqlParse p(sql);
        p.run();
        EXPECT_FALSE(p.messages.empty()) << ToUtf8(sql);
    }
}

}  // namespace
