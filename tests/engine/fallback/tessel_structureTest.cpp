// Statement and block structure: master keywords, blocks, statement levels, starts and ends,
// bracket kinds, keyword widths and short statements.
#include "tessel_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

TEST(TesselStructure, TwoStatementsSeparatedBySemicolon) {
    auto t = Analyse("select 1; select 2");
    const int32_t semicolon = Find(*t, ";");
    EXPECT_TRUE(t->statementEnd[semicolon] && t->outerStatementEnd[semicolon]) << Dump(*t);
    const int32_t first = Find(*t, "select"), second = Find(*t, "select", 2);
    EXPECT_EQ(t->statementId[first], 1);
    EXPECT_EQ(t->statementId[second], 2);
    EXPECT_EQ(t->statementLevel[1], 0);
    EXPECT_EQ(t->statementLevel[2], 0);
    EXPECT_EQ(t->statementStartPos[2], second);
    EXPECT_EQ(t->statementEndPos[1], semicolon);
    EXPECT_TRUE(t->statementByKeyword[1]);
}

TEST(TesselStructure, SubqueryAfterALeadWord) {
    auto t = Analyse("select a from t where x in (select b from u) and y = 1");
    const int32_t open = Find(*t, "(");
    const int32_t b = t->blockId[open];
    EXPECT_TRUE(t->blockIndentAtBracket[b]) << Dump(*t);
    EXPECT_TRUE(t->blockHasStatement[b]);
    EXPECT_EQ(t->blockLeadWord[b], "in");
    const int32_t inner = t->statementId[Find(*t, "select", 2)];
    EXPECT_EQ(t->statementLevel[inner], t->blockBracketLevel[b]);
    EXPECT_EQ(t->statementLevel[inner], 1);
    EXPECT_TRUE(t->statementInBrackets[inner]);
    EXPECT_TRUE(t->statementNested[inner]);
    // The outer statement goes on after the subquery and ends at the last token.
    const int32_t last = Positions(*t).back();
    EXPECT_EQ(t->statementId[last], 1) << Dump(*t);
    EXPECT_TRUE(t->outerStatementEnd[last]);
}

TEST(TesselStructure, StatementOpensAtTheInnerOfTwoBrackets) {
    auto t = Analyse("select * from ((select a from t)) x");
    const int32_t outer = Find(*t, "("), inner = Find(*t, "(", 2);
    EXPECT_FALSE(t->statementStart[outer]) << Dump(*t);
    EXPECT_TRUE(t->statementStart[inner]);
    const int32_t s = t->statementId[inner];
    EXPECT_EQ(t->statementLevel[s], t->blockBracketLevel[t->blockId[inner]]);
    EXPECT_EQ(t->statementLevel[s], 2);
}

TEST(TesselStructure, ClosingBracketBelongsToItsBracketBlock) {
    auto t = Analyse("select (1) from t");
    const int32_t open = Find(*t, "("), close = Find(*t, ")");
    EXPECT_EQ(t->blockId[close], t->blockId[open]) << Dump(*t);
    EXPECT_EQ(t->blockId[Find(*t, "from")], t->blockId[Find(*t, "select")]);
}

TEST(TesselStructure, TsqlStatementsWithoutTerminator) {
    {
        auto t = Analyse("select 1 set @a = 1 print @a");
        EXPECT_TRUE(t->outerStatementEnd[Find(*t, "1")]) << Dump(*t);
    }
    {
        auto t = Analyse("select case when a = 1 then 2 else 3 end from t");
        for (int32_t p : Positions(*t))
            EXPECT_FALSE(t->statementEnd[p] && p != Positions(*t).back()) << Dump(*t);
    }
    {
        auto t = Analyse("update t set a = 1 where b = 2");
        EXPECT_EQ(t->statementId[Positions(*t).back()], 1) << Dump(*t);
        EXPECT_FALSE(t->statementEnd[Find(*t, "t")]);
    }
    {
        auto t = Analyse("select @a = 1 set @b = 2");
        EXPECT_TRUE(t->outerStatementEnd[Find(*t, "1")]) << Dump(*t);
    }
    {
        // Other dialects need the terminator.
        auto t = Analyse("select 1 set a = 1", DbVOracle);
        EXPECT_FALSE(t->statementEnd[Find(*t, "1")]) << Dump(*t);
    }
}

TEST(TesselStructure, ReferentialActionsAndForUpdateStartNoStatement) {
    for (TDbVendor vendor : {DbVMssql, DbVOracle, DbVDB2, DbVMysql}) {
        auto t = Analyse(
            "create table t (a int references u (b) on delete cascade on update no action, c int)",
            vendor);
        EXPECT_FALSE(t->masterKeyword[Find(*t, "delete")]) << Dump(*t);
        EXPECT_FALSE(t->masterKeyword[Find(*t, "update")]) << Dump(*t);
    }
    // Nor is the FOR UPDATE of a query or a cursor.
    for (TDbVendor vendor : {DbVMssql, DbVOracle, DbVDB2, DbVMysql}) {
        auto t = Analyse("declare c cursor for select a from t where b = 1 for update of a", vendor);
        EXPECT_FALSE(t->masterKeyword[Find(*t, "update")]) << Dump(*t);
        EXPECT_TRUE(t->masterKeyword[Find(*t, "select")]) << Dump(*t);
    }
    // A statement after ON's clause is still one.
    auto t = Analyse("select a from t join u on t.a = u.a delete from v");
    EXPECT_TRUE(t->masterKeyword[Find(*t, "delete")]) << Dump(*t);
}

TEST(TesselStructure, RedundantBrackets) {
    auto on = Analyse("select ((a)) from t", DbVMssql,
                      [](TTessel& x) { x.removeRedundantBrackets = true; });
    EXPECT_EQ(Texts(*on), (std::vector<std::string>{"select", "(", "a", ")", "from", "t"}))
        << Dump(*on);
    EXPECT_TRUE(on->bracketsRemoved);
    auto off = Analyse("select ((a)) from t");
    EXPECT_EQ(Texts(*off),
              (std::vector<std::string>{"select", "(", "(", "a", ")", ")", "from", "t"}));
    EXPECT_FALSE(off->bracketsRemoved);
    auto different = Analyse("select ((a) + (b)) from t", DbVMssql,
                             [](TTessel& x) { x.removeRedundantBrackets = true; });
    EXPECT_EQ(Texts(*different).size(), 12u) << Dump(*different);
}

TEST(TesselStructure, BracketKinds) {
    struct Case {
        const char* id;
        const char* text;
        TDbVendor vendor;
        int occurrence;  // which "(" to look at
        const std::vector<bool> TTessel::*kind;
    };
    const Case cases[] = {
        {"kind-1.create-table", "create table t (a int, b int)", DbVOracle, 1,
         &TTessel::blockBreaksAround},
        {"kind-1.table-variable", "declare @t table (a int)", DbVMssql, 1,
         &TTessel::blockBreaksAround},
        {"kind-1.cte", "with c as (select 1 a) select a from c", DbVMysql, 1,
         &TTessel::blockBreaksAround},
        {"kind-1.update-set", "update t set (a, b) = (select 1, 2 from u)", DbVOracle, 1,
         &TTessel::blockBreaksAround},
        {"kind-1.insert-columns", "insert into t (a, b) values (1, 2)", DbVMssql, 1,
         &TTessel::blockInInsert},
        {"kind-1.values", "insert into t (a, b) values (1, 2)", DbVMssql, 2,
         &TTessel::blockCommaBreaks},
        {"kind-1.values-indent", "insert into t (a, b) values (1, 2)", DbVMssql, 2,
         &TTessel::blockIndentAtBracket},
        {"kind-1.condition", "select a from t where (a = 1) and (b = 2)", DbVMssql, 2,
         &TTessel::blockAfterKeyword},
        {"kind-1.case", "select (case when a = 1 then 2 end) from t", DbVMssql, 1,
         &TTessel::blockStartsWithCase},
        {"kind-1.decode-pairs", "select decode(a, 1, 'x', 2, 'y') from t", DbVOracle, 1,
         &TTessel::blockCommaBreaks},
        {"kind-1.named-arguments", "begin p(a => 1, b => 2); end;", DbVOracle, 1,
         &TTessel::blockIndentAtBracket},
    };
    for (const Case& c : cases) {
        auto t = Analyse(c.text, c.vendor);
        const int32_t open = Find(*t, "(", c.occurrence);
        ASSERT_GT(open, 0) << c.id;
        EXPECT_TRUE(((*t).*(c.kind))[t->blockId[open]]) << c.id << "\n" << Dump(*t);
    }
    auto t = Analyse("select count(a) from t");
    const int32_t b = t->blockId[Find(*t, "(")];
    EXPECT_FALSE(t->blockHasStatement[b] || t->blockIndentAtBracket[b] || t->blockBreaksAround[b] ||
                 t->blockAfterKeyword[b] || t->blockInInsert[b])
        << Dump(*t);
    EXPECT_EQ(t->blockLeadWord[b], "count");
}

TEST(TesselStructure, KeywordWidthAndLength) {
    auto t = Analyse("select a from t where b = 1 group by a");
    EXPECT_EQ(t->statementKeywordWidth[1], 8) << Dump(*t);  // "group by"
    auto u = Analyse("select a from t");
    EXPECT_EQ(u->statementKeywordWidth[1], 6);  // a keyword block's master counts its own width
    auto sub = Analyse("select a from (select b from u) x");
    EXPECT_EQ(sub->statementKeywordWidth[2], 7) << Dump(*sub);  // "select" + 1 after "("

    auto shortOne = Analyse("select 1");
    for (int32_t p : Positions(*shortOne)) EXPECT_TRUE(shortOne->shortStatement[p]);
    EXPECT_TRUE(shortOne->shortStatementStart[Find(*shortOne, "select")]);
    EXPECT_TRUE(shortOne->shortStatementEnd[Find(*shortOne, "1")]);
    EXPECT_EQ(shortOne->statementLength[1], 8);
    auto longer = Analyse("select  12", DbVMssql, KeepBlanks);
    EXPECT_EQ(longer->statementLength[1], 10);
    EXPECT_FALSE(longer->shortStatement[Find(*longer, "12")]);
    // A nested statement's length counts in the enclosing one too.
    EXPECT_EQ(sub->statementLength[2], 18) << Dump(*sub);  // "( " "select" " b" " from" " u" ")"
    EXPECT_EQ(sub->statementLength[1], 33);                // 15 of its own + 18
}

TEST(TesselStructure, LastPositionEndsTheStatement) {
    auto t = Analyse("select 1");
    EXPECT_TRUE(t->outerStatementEnd[Find(*t, "1")]);
    // A trailing comment stays in the statement; the statement ends at the last position, which
    // the comment holds, and no code token is marked as its end.
    auto u = Analyse("select 1 -- done");
    EXPECT_TRUE(u->inStatement[Find(*u, "done")]) << Dump(*u);
    EXPECT_FALSE(u->statementEnd[Find(*u, "1")]);
}

TEST(TesselStructure, HeadingCommentOpensTheStatement) {
    auto t = Analyse("-- note\nselect a from t");
    const int32_t comment = Find(*t, "--");
    EXPECT_TRUE(t->statementStart[comment]) << Dump(*t);
    EXPECT_EQ(t->blockId[comment], t->blockId[Find(*t, "select")]);
    EXPECT_TRUE(t->statementAfterComment[1]);
}

TEST(TesselStructure, DeepAndLongInputsStayLinear) {
    // 20,000 bracket pairs in a row and 5,000 nested ones: no step may rescan all earlier
    // blocks or statements.
    std::string values = "insert into t values ";
    for (int k = 0; k < 20000; ++k) values += (k ? ",(" : "(") + std::to_string(k) + ")";
    auto t = Analyse(values);
    EXPECT_EQ(t->blockId[Find(*t, ")", 20000)], t->blockId[Find(*t, "(", 20000)]);
    std::string nested = "select ";
    for (int k = 0; k < 5000; ++k) nested += "(select ";
    nested += "1";
    for (int k = 0; k < 5000; ++k) nested += ")";
    auto u = Analyse(nested);
    EXPECT_EQ(u->statementLevel[5001], 5000);
}

}  // namespace
