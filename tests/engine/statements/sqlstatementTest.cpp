// The statement's side of name resolution: classifying qualifiers as tables or aliases (also of
// enclosing statements), linking columns to tables, and collecting and reporting name tokens on
// the outermost statement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/tokenscript.h"
#include "engine/nodes/nametree.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

// The inner statement gets no table of its own, so the qualifier o can only be resolved by going
// out through OwnerStmt, which has to be set before doParse.
TEST(StatementNames, QualifierOfAnEnclosingStatementsTable) {
    Script script(u"o.c");
    NameStatement outer(DbVMssql);
    TKxTable* table = outer.addTable(u"orders", u"o");
    TCustomSqlStatement inner(DbVMssql);
    inner.OwnerStmt = &outer.stmt;
    TKx_Attr* attr = buildName(script, &inner);
    attr->doParse(&inner, nullptr, elWhere);
    EXPECT_EQ(script.find(u"o")->DBObjType, ttObjTableAlias);
    // The qualifier points at the alias token of the table, not at its name token orders, because
    // o matched the alias.
    EXPECT_EQ(script.find(u"o")->GetAliasOfToken(), table->AliasToken());
    // The column is linked to the outer table and reported by the outermost statement.
    ASSERT_EQ(table->Fields->Count(), 1);
    EXPECT_EQ(outer.fieldEvents, std::vector<std::string>{"c"});
}

// A qualifier names the first table, in list order, whose name or alias is its word (ignoring
// case and quotes), also after the table list grew or lost a table.
TEST(StatementNames, QualifierFindsTheFirstTableOfItsWord) {
    // The word t occurs twice on purpose: as the name of the first table and, in brackets and
    // upper case, as the alias of the second.
    NameStatement st(DbVMssql);
    TKxTable* t = st.addTable(u"t", u"a");
    TKxTable* s = st.addTable(u"s", u"[T]");
    TKxTable* u = st.addTable(u"u", u"x");
    std::vector<std::unique_ptr<Script>> scripts;
    // Resolves qualifier.c as a new name in the same statement and returns the table token its
    // qualifier was tied to, or null when no table matches. The scripts are kept in the vector so
    // that the tokens of earlier names stay alive while the statement is still in use; holding
    // them by pointer keeps the script reference valid when the vector grows.
    auto resolve = [&](const std::u16string& qualifier) {
        scripts.push_back(std::make_unique<Script>(qualifier + u".c"));
        Script& script = *scripts.back();
        buildName(script, &st.stmt)->doParse(&st.stmt, nullptr, elWhere);
        return script.find(qualifier)->GetAliasOfToken();
    };
    // T fits both the name t and the alias [T]; the table t comes first in the list, so its name
    // token is the answer.
    EXPECT_EQ(resolve(u"T"), t->TableNameToken());
    EXPECT_EQ(resolve(u"a"), t->AliasToken());
    EXPECT_EQ(resolve(u"X"), u->AliasToken());
    EXPECT_EQ(resolve(u"s"), s->TableNameToken());
    EXPECT_EQ(resolve(u"zz"), nullptr);
    // Tables are added after lookups have already been made, so a result remembered from the
    // shorter list would miss them. V fits the name v and the later alias V, and the earlier table
    // wins.
    TKxTable* v = st.addTable(u"v");
    st.addTable(u"w", u"V");
    EXPECT_EQ(resolve(u"V"), v->TableNameToken());
    // With t gone from the front of the list, the same word must now lead to the alias [T] of s.
    st.stmt.getTables()->Remove(0);
    EXPECT_EQ(resolve(u"t"), s->AliasToken());
}

// linkedPerTable has one expected field count for each entry of tables, in the same order;
// unlinked is the number of columns the statement could not assign to a table.
TEST(StatementNames, ColumnsWithoutQualifier) {
    struct Case {
        const char* id;
        std::vector<std::u16string> tables;
        std::u16string column;
        std::vector<int> linkedPerTable;
        int unlinked;
    };
    // With one table, c is linked to it. With two and no metadata handler the choice is open, so c
    // goes to the unlinked fields. A star is linked to both tables, and without tables c is
    // counted nowhere.
    const Case cases[] = {
        {"link-1.lone-table", {u"t"}, u"c", {1}, 0},
        {"link-1.two-tables", {u"t1", u"t2"}, u"c", {0, 0}, 1},
        {"link-1.star-every-table", {u"t1", u"t2"}, u"*", {1, 1}, 0},
        {"link-1.no-table", {}, u"c", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script script(c.column);
        NameStatement st(DbVMssql);
        std::vector<TKxTable*> tables;
        for (const auto& name : c.tables) tables.push_back(st.addTable(name));
        TKx_Attr* attr = buildName(script, &st.stmt);
        attr->doParse(&st.stmt, nullptr, elselectlist);
        for (std::size_t i = 0; i < tables.size(); ++i)
            EXPECT_EQ(tables[i]->Fields->Count(), c.linkedPerTable[i]) << "table " << i;
        EXPECT_EQ(st.stmt.getUnlinkedFields()->Count(), c.unlinked);
    }
}

TEST(StatementNames, IgnoredColumnWordsAreNeverReported) {
    Script script(u"ROWID");
    script.find(u"ROWID")->TokenCode = 504;  // its code in the Oracle keyword data
    NameStatement st(DbVOracle);
    TKx_Attr* attr = buildName(script, &st.stmt);
    // The name is given the Oracle vendor as well as the statement, and before doParse resolves
    // it.
    attr->SetDBVendor(DbVOracle);
    attr->doParse(&st.stmt, nullptr, elselectlist);
    EXPECT_TRUE(st.fieldEvents.empty());
}

TEST(StatementNames, NameTokensGatherOnTheOutermostStatement) {
    Script script(u"d.s.t");
    NameStatement outer(DbVMssql);
    TCustomSqlStatement inner(DbVMssql);
    inner.OwnerStmt = &outer.stmt;
    TKx_Attr* attr = buildName(script, &inner);
    attr->doParse(&inner, nullptr, eldroptable);
    // Resolving the same name a second time must not gather its tokens again: the three counts
    // below stay at 1.
    attr->doParse(&inner, nullptr, eldroptable);
    EXPECT_EQ(outer.stmt.getDatabaseTokens()->Count(), 1);
    EXPECT_EQ(outer.stmt.getSchemaTokens()->Count(), 1);
    EXPECT_EQ(outer.stmt.getTableTokens()->Count(), 1);
    EXPECT_EQ(inner.getTableTokens()->Count(), 0);
    // The parts are chained from the inside out: the table token leads to its schema, and the
    // schema to its database.
    EXPECT_EQ(script.find(u"s")->GetParentObjectToken(), script.find(u"d"));
    EXPECT_EQ(script.find(u"t")->GetParentObjectToken(), script.find(u"s"));
}

}  // namespace

namespace {

TEST(StatementNames, MetadataHandlerChoosesAmongSeveralTables) {
    Script script(u"c");
    NameStatement st(DbVMssql);
    TKxTable* t1 = st.addTable(u"t1");
    TKxTable* t2 = st.addTable(u"t2");
    std::vector<std::string> asked;
    // The handler records the questions in order and accepts the column only for t2. Without a
    // handler, two tables would leave c unlinked.
    st.stmt.setOnMetaDatabaseTableColumn([&](TKxComponent*, const WideString&, const WideString&,
                                             const WideString&, const WideString& table,
                                             const WideString& column) {
        asked.push_back(ToUtf8(table) + "." + ToUtf8(column));
        return table == u"t2";
    });
    TKx_Attr* attr = buildName(script, &st.stmt);
    attr->doParse(&st.stmt, nullptr, elselectlist);
    // t1 is asked first and refuses, then t2 accepts, so c is linked to t2 alone and nothing stays
    // unlinked.
    EXPECT_EQ(asked, (std::vector<std::string>{"t1.c", "t2.c"}));
    EXPECT_EQ(t1->Fields->Count(), 0);
    EXPECT_EQ(t2->Fields->Count(), 1);
    EXPECT_EQ(st.stmt.getUnlinkedFields()->Count(), 0);
}

}  // namespace

// The token handlers a wrapper hands to the statements inside it: those without handlers of
// their own share one set, which follows the wrapper when its handlers change; a statement with
// its own keeps them; changing one statement's handlers leaves the others alone.
TEST(StatementHandlers, HandedHandlersAreSharedAndFollowTheirSource) {
    std::vector<std::string> fired;
    TCustomSqlStatement top(DbVOracle);
    // This handler is set on the outermost statement only. The statements below receive it through
    // the wrapper, which has no error handler itself.
    top.SetOnParserTokenError([&](TKxComponent*, TSourceToken*&, int, const WideString&,
                                  TActionOnParseError&, int&, bool&) { fired.push_back("error"); });
    TCustomSqlStatement wrapper(DbVOracle);
    wrapper.OwnerStmt = &top;
    wrapper.SetOnTableToken(
        [&](TKxComponent*, TSourceToken*, TCustomSqlStatement*) { fired.push_back("table"); });
    // Calls the handlers a statement has, in the fixed order table, field, error, variable, and
    // returns the names they recorded. The list is cleared first, so a result shows this call
    // alone, and handlers that are not set are skipped.
    auto fire = [&](TCustomSqlStatement& s) {
        fired.clear();
        TSourceToken* token = nullptr;
        TActionOnParseError action{};
        int rollback = 0;
        bool state = false;
        if (s.OnTableToken()) s.OnTableToken()(nullptr, nullptr, nullptr);
        if (s.OnFieldToken()) s.OnFieldToken()(nullptr, nullptr, nullptr);
        if (s.OnParserTokenError())
            s.OnParserTokenError()(nullptr, token, 0, u"", action, rollback, state);
        if (s.OnSqlVar()) {
            WideString text;
            s.OnSqlVar()(nullptr, u"v", text);
        }
        return fired;
    };
    using Names = std::vector<std::string>;

    TCustomSqlStatement a(DbVOracle), b(DbVOracle), own(DbVOracle);
    // Having a handler before the handover is what keeps this statement out of the shared set; it
    // still receives the table and error handlers beside its own.
    own.SetOnSqlVar([&](TKxComponent*, const WideString&, WideString&) { fired.push_back("var"); });
    for (TCustomSqlStatement* s : {&a, &b, &own}) wrapper.HandTokenHandlersTo(s);
    EXPECT_EQ(a.GetEvents(), b.GetEvents());
    EXPECT_NE(own.GetEvents(), a.GetEvents());
    EXPECT_EQ(fire(a), (Names{"table", "error"}));
    EXPECT_EQ(fire(own), (Names{"table", "error", "var"}));

    // The changed handlers reach statements handed to from now on: c gets the field handler, while
    // a, served earlier, still fires only table and error.
    wrapper.SetOnFieldToken(
        [&](TKxComponent*, TSourceToken*, TCustomSqlStatement*) { fired.push_back("field"); });
    TCustomSqlStatement c(DbVOracle);
    wrapper.HandTokenHandlersTo(&c);
    EXPECT_EQ(fire(c), (Names{"table", "field", "error"}));
    EXPECT_EQ(fire(a), (Names{"table", "error"}));

    // a and b share one set up to here. Setting a handler on a must give it a separate set, or b
    // would fire var as well.
    a.SetOnSqlVar([&](TKxComponent*, const WideString&, WideString&) { fired.push_back("var"); });
    EXPECT_EQ(fire(a), (Names{"table", "error", "var"}));
    EXPECT_EQ(fire(b), (Names{"table", "error"}));
}
