// The SQL Server data-changing statements: INSERT with its targets and sources, BULK INSERT,
// UPDATE with its assignment forms, DELETE, MERGE with its WHEN arms, the OUTPUT and RETURNING
// clauses, WITH prefixes of these statements, WRITETEXT and UPDATETEXT. Most cases are an input
// and the dump of the statement node under its wrapper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"
#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

/// The statement node of a clean parse.
TKx_Node* statementNode(MssqlParse& p, const char16_t* sql) {
    // This call runs the parse, so it has to come before the root node is read. The parser in p
    // must have been built from the same text that is passed as sql; all callers here hand over
    // the same string twice.
    expectClean(p, sql);
    // The cast gives null both for a null root and for a root that is not the statement wrapper,
    // so one check on the next line covers both cases.
    auto* stmt = dynamic_cast<_TMssqlStmt*>(p.parser.rootNode);
    // A null result is passed on, not asserted here. statementDump turns it into text, and the
    // tests that cast the result further get null again, because dynamic_cast of a null pointer is
    // null, and stop at their ASSERT_NE.
    return stmt ? stmt->StmtNode : nullptr;
}

/// The dump of the statement node of a clean parse of `sql`.
std::string statementDump(const char16_t* sql) {
    // The node belongs to the parse held in p, so p has to stay alive until the dump is made. What
    // leaves this function is a std::string, which does not point into the tree.
    MssqlParse p(sql);
    TKx_Node* node = statementNode(p, sql);
    // The fallback text equals none of the expected dumps, so a parse without a statement node
    // fails as a readable mismatch and dump never gets a null node.
    return node ? dump(node) : "no statement";
}

// INSERT with and without INTO, every kind of target and of inserted data, TOP, hints, a
// column list, OUTPUT with INTO and a second OUTPUT, RETURNING.
TEST(MssqlDml, Insert) {
    // The kind of inserted data decides which part of the dump appears: value rows give values=
    // with source=values, a SELECT gives query=, EXEC gives exec= around a whole nested statement,
    // and DEFAULT VALUES gives default with source=default,values. List items are joined by ",|",
    // so (1, 'a'), (2, 'b') dumps as two bracketed rows with ",|" between them and again between
    // the items of each row. INTO shows twice, as the word before the table and in
    // raw=insert,into; without it the tail is raw=insert.
    const DumpCase cases[] = {
        {u"insert into t values (1, 'a'), (2, 'b')",
         "Insert{into Table{Attr{t}} values=[([Target{Const{T_Integer 1}} ,|Target{Const{T_String "
         "'a'}}]) ,|([Target{Const{T_Integer 2}} ,|Target{Const{T_String 'b'}}])] source=values "
         "raw=insert,into}"},
        {u"insert t values (1)",
         "Insert{Table{Attr{t}} values=[([Target{Const{T_Integer 1}}])] source=values raw=insert}"},
        {u"insert into t (a, b) select x, y from u",
         "Insert{into Table{Attr{t} parens=() columns=[Attr{a} ,|Attr{b}]} "
         "query=Query{[Target{Attr{x}} ,|Target{Attr{y}}] from=[Table{Attr{u}}]} raw=insert,into}"},
        {u"insert into t with (tablock) (a, b) select x from u",
         "Insert{into Table{Attr{t} parens=() columns=[Attr{a} ,|Attr{b}] hints(with)=[tablock] "
         "raw=(,),with} query=Query{[Target{Attr{x}}] from=[Table{Attr{u}}]} raw=insert,into}"},
        {u"insert t exec p 1",
         "Insert{Table{Attr{t}} exec=_TMssqlStmt{_TMssqlExecute{metExecSp exec=exec module=Attr{p} "
         "params=[Param{Const{T_Integer 1}}]}} raw=insert}"},
        {u"insert into t default values",
         "Insert{into Table{Attr{t}} default source=default,values raw=insert,into}"},
        {u"insert into openquery(srv, 'select a from t') values (1)",
         "Insert{into Table{Call{Attr{openquery} () args=[Attr{srv} ,|Const{T_String 'select a "
         "from t'}]}} values=[([Target{Const{T_Integer 1}}])] source=values raw=insert,into}"},
        {u"insert into openrowset('P', 'cs', 'select 1') r values (1)",
         "Insert{into Table{TMssqlOpenRowSet{openrowset('P','cs','select 1')} alias=r} "
         "values=[([Target{Const{T_Integer 1}}])] source=values raw=insert,into}"},
        {u"insert into openxml(@h, '/r') select 1",
         "Insert{into Table{TMssqlOpenXml{OPENXML (@h, '/r')}} query=Query{[Target{Const{T_Integer "
         "1}}]} raw=insert,into}"},
        {u"insert into containstable(t, *, 'x') values (1)",
         "Insert{into Table{TKx_MsSQLContainFreeTableRef{containstable ( t , * , 'x' )}} "
         "values=[([Target{Const{T_Integer 1}}])] source=values raw=insert,into}"},
        {u"insert into (select a from t) as x values (1)",
         "Insert{into Table{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] parens=1/0 "
         "raw=(,),select} alias=as [x]} values=[([Target{Const{T_Integer 1}}])] source=values "
         "raw=insert,into}"},
        {u"insert (select a from t) values (1)",
         "Insert{Table{Query{[Target{Attr{a}}] from=[Table{Attr{t}}] parens=1/0 raw=(,),select}} "
         "values=[([Target{Const{T_Integer 1}}])] source=values raw=insert}"},
        {u"insert top (10) percent into t select a from u",
         "Insert{into Table{Attr{t}} top=TOP ( 10 ) PERCENT query=Query{[Target{Attr{a}}] "
         "from=[Table{Attr{u}}]} raw=insert,into}"},
        {u"insert into @tv (a) values (1)",
         "Insert{into Table{Attr{@tv} parens=() columns=[Attr{a}]} "
         "values=[([Target{Const{T_Integer 1}}])] source=values raw=insert,into}"},
        {u"insert into t output inserted.a, inserted.b x into @t (c1, c2) output inserted.c values "
           "(1)",
         "Insert{into Table{Attr{t}} output=Output{output [Attr{inserted dot=. parts=[a]} "
         ",|Attr{inserted dot=. parts=[b]} alias=x] into Attr{@t} ([Attr{c1} ,|Attr{c2}]) output "
         "[Attr{inserted dot=. parts=[c]}]} values=[([Target{Const{T_Integer 1}}])] source=values "
         "raw=insert,into}"},
        {u"insert into t output inserted.* into #log select a from u",
         "Insert{into Table{Attr{t}} output=Output{output [Attr{inserted dot=. parts=[*]}] into "
         "Attr{#log}} query=Query{[Target{Attr{a}}] from=[Table{Attr{u}}]} raw=insert,into}"},
        {u"insert into t values (1) returning a, b into @x, @y",
         "Insert{into Table{Attr{t}} values=[([Target{Const{T_Integer 1}}])] source=values "
         "returning=returning a,b into @x,@y raw=insert,into}"},
        {u"insert into t values (1) returning a bulk collect into @x",
         "Insert{into Table{Attr{t}} values=[([Target{Const{T_Integer 1}}])] source=values "
         "returning=returning a bulk collect into @x raw=insert,into}"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows all failing cases. They
    // share this line in the report, so the SQL is added to the message to tell them apart,
    // converted because the case text is UTF-16.
    for (const DumpCase& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// UPDATE with TOP, joins in FROM, every assignment form, WHERE CURRENT OF, OUTPUT, OPTION.
TEST(MssqlDml, Update) {
    // The items of the SET list differ in node type. A plain = gives Expr_Assign with its token
    // kept as raw==, while += and *= stand as the operator itself with no raw token. In @v = a = a
    // + 1 only the first = assigns; the second becomes an Expr_Comparison on the right side. A
    // column list set from a subquery is an Expr_Comparison as a whole, and c.write(...) is an
    // Expr_FuncCall. Code that walks this list must not expect Expr_Assign everywhere.
    const DumpCase cases[] = {
        {u"update t set a = 1",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{a} Const{T_Integer 1} raw==)] "
         "raw=update,set}"},
        {u"update top (5) t set a = b + 1, c = default from t join u on t.id = u.id where u.x > 0",
         "Update{[Table{Attr{t}}] top=TOP ( 5 ) set=[Expr_Assign(= Attr{a} Expr_Arithmetic(+ "
         "Attr{b} Const{T_Integer 1}) raw==) ,|Expr_Assign(= Attr{c} Const{T_Null default} raw==)] "
         "from=[Join{JOIN_INNER Table{Attr{t}} Table{Attr{u}} on=Expr_Comparison(= Attr{t dot=. "
         "parts=[id]} Attr{u dot=. parts=[id]}) raw=join}] where=Expr_Comparison(> Attr{u dot=. "
         "parts=[x]} Const{T_Integer 0}) raw=update,set}"},
        {u"update t set @v = a = a + 1",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{@v} Expr_Comparison(= Attr{a} "
         "Expr_Arithmetic(+ Attr{a} Const{T_Integer 1})))] raw=update,set}"},
        {u"update t set a += 1",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(+= Attr{a} Const{T_Integer 1})] raw=update,set}"},
        {u"update t set a *= 2, b -= 1",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(*= Attr{a} Const{T_Integer 2}) ,|Expr_Assign(-= "
         "Attr{b} Const{T_Integer 1})] raw=update,set}"},
        {u"update t set (a, b) = (select x, y from u)",
         "Update{[Table{Attr{t}}] set=[Expr_Comparison(= Expr_Parenthesis(nil Expr_Comma(, Attr{a} "
         "Attr{b}) nil ()) Expr_subquery(nil Query{[Target{Attr{x}} ,|Target{Attr{y}}] "
         "from=[Table{Attr{u}}] parens=1/0 raw=(,),select} nil))] raw=update,set}"},
        {u"update t set c.write(N'x', 0, null)",
         "Update{[Table{Attr{t}}] set=[Expr_FuncCall(nil Call{Attr{c dot=. parts=[write]} () "
         "args=[Const{T_String N'x'} ,|Const{T_Integer 0} ,|Const{T_Null null}]} nil)] "
         "raw=update,set}"},
        {u"update t set a = 1 where current of cur",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{a} Const{T_Integer 1} raw==)] "
         "where=Attr{cur} raw=where,current,of raw=update,set}"},
        // A global cursor keeps the three raw tokens of the positioned form; GLOBAL stands
        // before the name in the condition.
        {u"update t set a = 1 where current of global cur",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{a} Const{T_Integer 1} raw==)] "
         "where=Expr_Cursor(global nil Attr{cur} raw=global) raw=where,current,of raw=update,set}"},
        {u"update t set a = 1 option (maxdop 1)",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{a} Const{T_Integer 1} raw==)] "
         "option=option (maxdop 1) raw=update,set}"},
        {u"update x set a = 1 output deleted.a, inserted.a from t as x",
         "Update{[Table{Attr{x}}] set=[Expr_Assign(= Attr{a} Const{T_Integer 1} raw==)] "
         "output=Output{output [Attr{deleted dot=. parts=[a]} ,|Attr{inserted dot=. parts=[a]}]} "
         "from=[Table{Attr{t} alias=as [x]}] raw=update,set}"},
        {u"update t with (rowlock) set a = 1 returning a into @a",
         "Update{[Table{Attr{t} hints(with)=[rowlock] raw=(,),with}] set=[Expr_Assign(= Attr{a} "
         "Const{T_Integer 1} raw==)] returning=returning a into @a raw=update,set}"},
    };
    // With WHERE CURRENT OF two raw= groups follow each other in the expected text:
    // where,current,of goes with the condition, and update,set after it goes with the statement.
    for (const DumpCase& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// DELETE with and without FROM, a second FROM with joins, OUTPUT, WHERE CURRENT OF, OPTION.
// OUTPUT after the target starts the clause: an alias without AS is a plain name.
TEST(MssqlDml, Delete) {
    // Two different things print as from= here. from=from is the FROM word before the target, and
    // from=[...] is the list of the second FROM. So "delete t from t join u" shows only the list,
    // and "delete from t" shows only the word. Compare also "t output deleted.*", where OUTPUT
    // opens the clause, with "t x where", where x becomes the alias.
    const DumpCase cases[] = {
        {u"delete from t where a = 1",
         "Delete{delete from=from Table{Attr{t}} where=Expr_Comparison(= Attr{a} Const{T_Integer "
         "1})}"},
        {u"delete t",
         "Delete{delete Table{Attr{t}}}"},
        {u"delete t from t join u on t.id = u.id",
         "Delete{delete Table{Attr{t}} from=[Join{JOIN_INNER Table{Attr{t}} Table{Attr{u}} "
         "on=Expr_Comparison(= Attr{t dot=. parts=[id]} Attr{u dot=. parts=[id]}) raw=join}]}"},
        {u"delete top (3) from t output deleted.* option (maxrecursion 0)",
         "Delete{delete from=from Table{Attr{t}} top=TOP ( 3 ) output=Output{output [Attr{deleted "
         "dot=. parts=[*]}]} option=option (maxrecursion 0)}"},
        {u"delete from t output deleted.a into @d where a = 1",
         "Delete{delete from=from Table{Attr{t}} output=Output{output [Attr{deleted dot=. "
         "parts=[a]}] into Attr{@d}} where=Expr_Comparison(= Attr{a} Const{T_Integer 1})}"},
        {u"delete from t where current of cur",
         "Delete{delete from=from Table{Attr{t}} where=Attr{cur} raw=where,current,of}"},
        {u"delete from t where current of global cur",
         "Delete{delete from=from Table{Attr{t}} where=Expr_Cursor(global nil Attr{cur} "
         "raw=global) raw=where,current,of}"},
        // CONCAT after GLOBAL is the cursor's name.
        {u"delete from t where current of global concat",
         "Delete{delete from=from Table{Attr{t}} where=Expr_Cursor(global nil Attr{concat} "
         "raw=global) raw=where,current,of}"},
        {u"delete from @tv",
         "Delete{delete from=from Table{Attr{@tv}}}"},
        {u"delete from t with (rowlock) where a = 1",
         "Delete{delete from=from Table{Attr{t} hints(with)=[rowlock] raw=(,),with} "
         "where=Expr_Comparison(= Attr{a} Const{T_Integer 1})}"},
        {u"delete from t x where x.a = 1",
         "Delete{delete from=from Table{Attr{t} alias=x} where=Expr_Comparison(= Attr{x dot=. "
         "parts=[a]} Const{T_Integer 1})}"},
    };
    // Each case goes through statementDump and so gets a parser of its own; no state passes from
    // one statement to the next.
    for (const DumpCase& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// MERGE with hints before the alias, a table variable, TOP, every WHEN arm (BY SOURCE also
// with UPDATE), a joined source, OUTPUT $action and OPTION.
TEST(MssqlDml, Merge) {
    // BY SOURCE arms are stored as notmatched= even when they update or delete, so the action slot
    // follows the word NOT and not the action. An insert arm with a column list shows two pairs of
    // parentheses, "( ) values ( )", then the columns and then the values; without columns one
    // pair is left, and with DEFAULT VALUES none. In the joined source the first ON belongs to the
    // join and the second to the MERGE. Where the SQL is split over several literals, the u prefix
    // of the first applies to the joined string.
    const DumpCase cases[] = {
        {u"merge into t with (holdlock) as x using s on x.id = s.id when matched and s.d = 1 then "
           "delete when matched then update set x.v = s.v when not matched by target then insert "
           "(id, v) values (s.id, s.v) when not matched by source then delete output $action, "
           "inserted.id option (loop join);",
         "Merge{merge into=into Table{Attr{t} alias-after-hints alias=as [x] "
         "hints(with)=[holdlock] raw=(,),with} using Table{Attr{s}} on Expr_Comparison(= Attr{x "
         "dot=. parts=[id]} Attr{s dot=. parts=[id]}) [When{when matched and Expr_Comparison(= "
         "Attr{s dot=. parts=[d]} Const{T_Integer 1}) then matched=delete kind=3} When{when "
         "matched then matched=update set [Expr_Assign(= Attr{x dot=. parts=[v]} Attr{s dot=. "
         "parts=[v]} raw==)]} When{when not matched by target then notmatched=insert ( ) values ( "
         ") [Target{Attr{id}} ,|Target{Attr{v}}] [Target{Attr{s dot=. parts=[id]}} ,|Target{Attr{s "
         "dot=. parts=[v]}}]} When{when not matched by source then notmatched=delete kind=3}] "
         "output=Output{output [Attr{$action} ,|Attr{inserted dot=. parts=[id]}]} option=option "
         "(loop join)}"},
        {u"merge @tv using (select 1 as id) as s (id) on 1 = 1 when not matched then insert values "
           "(s.id)",
         "Merge{merge Table{Attr{@tv}} using Table{Query{[Target{Const{T_Integer 1} alias=as "
         "[id]}] parens=1/0 raw=(,),select} alias=as [s] columns=[id]} on Expr_Comparison(= "
         "Const{T_Integer 1} Const{T_Integer 1}) [When{when not matched then notmatched=insert "
         "values ( ) [Target{Attr{s dot=. parts=[id]}}]}]}"},
        {u"merge top (10) t using s on t.id = s.id when not matched by source and t.a > 1 then "
           "update set t.a = 0",
         "Merge{merge Table{Attr{t}} top=TOP ( 10 ) using Table{Attr{s}} on Expr_Comparison(= "
         "Attr{t dot=. parts=[id]} Attr{s dot=. parts=[id]}) [When{when not matched by source and "
         "Expr_Comparison(> Attr{t dot=. parts=[a]} Const{T_Integer 1}) then notmatched=update set "
         "[Expr_Assign(= Attr{t dot=. parts=[a]} Const{T_Integer 0} raw==)]}]}"},
        {u"merge t using s on t.a = s.a when not matched then insert default values",
         "Merge{merge Table{Attr{t}} using Table{Attr{s}} on Expr_Comparison(= Attr{t dot=. "
         "parts=[a]} Attr{s dot=. parts=[a]}) [When{when not matched then notmatched=insert "
         "default values}]}"},
        {u"merge t as x using s join u on s.id = u.id on x.id = s.id when not matched and s.a = 1 "
           "then insert values (s.a)",
         "Merge{merge Table{Attr{t} alias=as [x]} using Table{Join{JOIN_INNER Table{Attr{s}} "
         "Table{Attr{u}} on=Expr_Comparison(= Attr{s dot=. parts=[id]} Attr{u dot=. parts=[id]}) "
         "raw=join}} on Expr_Comparison(= Attr{x dot=. parts=[id]} Attr{s dot=. parts=[id]}) "
         "[When{when not matched and Expr_Comparison(= Attr{s dot=. parts=[a]} Const{T_Integer 1}) "
         "then notmatched=insert values ( ) [Target{Attr{s dot=. parts=[a]}}]}]}"},
    };
    // The final ';' of the first case is missing from its dump because only the statement node is
    // dumped. The block test below shows the ';' in the wrapper, after the statement.
    for (const DumpCase& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// WITH prefixes fill the statement's own prefix slots; a leading ';' is kept there.
TEST(MssqlDml, CtePrefixes) {
    // The prefix prints as cte= on the INSERT, DELETE, UPDATE or MERGE node itself, not as a node
    // around it, so the rest of each dump looks the same as without WITH. Two expressions, a and
    // b, become two Cte items joined by ",|". The leading semicolon turns cte=with into cte=;with.
    const DumpCase cases[] = {
        {u"with c as (select 1 as x) insert into t select x from c",
         "Insert{into Table{Attr{t}} query=Query{[Target{Attr{x}}] from=[Table{Attr{c}}]} "
         "cte=with[Cte{Attr{c} Query{[Target{Const{T_Integer 1} alias=as [x]}] parens=1/0 "
         "raw=(,),select}}] raw=insert,into}"},
        {u";with c as (select 1 as x) delete from t where a in (select x from c)",
         "Delete{delete from=from Table{Attr{t}} where=Expr_In(in Attr{a} Expr_subquery(nil "
         "Query{[Target{Attr{x}}] from=[Table{Attr{c}}] parens=1/0 raw=(,),select} nil)) "
         "cte=;with[Cte{Attr{c} Query{[Target{Const{T_Integer 1} alias=as [x]}] parens=1/0 "
         "raw=(,),select}}]}"},
        {u"with a as (select 1 as x), b as (select 2 as y) update t set v = 1",
         "Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{v} Const{T_Integer 1} raw==)] "
         "cte=with[Cte{Attr{a} Query{[Target{Const{T_Integer 1} alias=as [x]}] parens=1/0 "
         "raw=(,),select}} ,|Cte{Attr{b} Query{[Target{Const{T_Integer 2} alias=as [y]}] "
         "parens=1/0 raw=(,),select}}] raw=update,set}"},
        {u"with c as (select 1 as x) merge t using c on t.a = c.x when matched then delete",
         "Merge{merge Table{Attr{t}} using Table{Attr{c}} on Expr_Comparison(= Attr{t dot=. "
         "parts=[a]} Attr{c dot=. parts=[x]}) [When{when matched then matched=delete kind=3}] "
         "cte=with[Cte{Attr{c} Query{[Target{Const{T_Integer 1} alias=as [x]}] parens=1/0 "
         "raw=(,),select}}]}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// BULK INSERT with and without options; WRITETEXT and UPDATETEXT in their forms.
TEST(MssqlDml, BulkInsertAndTextColumns) {
    // The fourth operand of UPDATETEXT and what follows it are told apart by form: a literal 'x'
    // is dumped as data=, while a column name followed by a pointer, u.d @q, gives source= and
    // pointer=. With "null 5" nothing follows the two positions and neither part appears. In the
    // first case the doubled backslashes are C++ escapes, so the parser sees single ones. The
    // parts of db.dbo.t keep their dots, hence [dbo .|t].
    const DumpCase cases[] = {
        {u"bulk insert db.dbo.t from 'c:\\data\\f.txt'",
         "BulkInsert{bulk insert Attr{db dot=. parts=[dbo .|t]} from 'c:\\data\\f.txt'}"},
        {u"bulk insert t from 'f.csv' with (fieldterminator = ',', firstrow = 2, tablock, order (a "
           "asc, b))",
         "BulkInsert{bulk insert Attr{t} from 'f.csv' with([fieldterminator=',' ,|firstrow=2 "
         ",|tablock ,|order(a asc,b)])}"},
        {u"writetext t.c @p 'text'",
         "WriteText{writetext Attr{t dot=. parts=[c]} @p 'text'}"},
        {u"writetext bulk t.c @p with log @data",
         "WriteText{writetext bulk=bulk Attr{t dot=. parts=[c]} @p with=with log=log @data}"},
        {u"updatetext t.c @p 0 null 'x'",
         "UpdateText{updatetext Attr{t dot=. parts=[c]} @p 0 null data='x'}"},
        {u"updatetext t.c @p null 5",
         "UpdateText{updatetext Attr{t dot=. parts=[c]} @p null 5}"},
        {u"updatetext t.c @p @o @l u.d @q",
         "UpdateText{updatetext Attr{t dot=. parts=[c]} @p @o @l source=Attr{u dot=. parts=[d]} "
         "pointer=@q}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << ToUtf8(c.sql);
}

// The clause holders the statement classes read are there even when the clause is not
// written; the flags and raw tokens that the dumps leave out.
TEST(MssqlDml, ClauseHoldersAndFlags) {
    {
        // The text is written twice, here for the parser and below for statementNode, and the two
        // have to stay equal.
        MssqlParse p(u"update t set a = 1");
        auto* u = dynamic_cast<TKx_UpdateStmt*>(statementNode(p, u"update t set a = 1"));
        ASSERT_NE(u, nullptr);
        // Without a FROM clause Slot3 still holds a TKx_DummyNode, and its Node5 is what stays
        // null. The list on the statement, FromList, is null as well, so a null FromList does not
        // mean that the holder is missing.
        auto* from = dynamic_cast<TKx_DummyNode*>(u->Slot3);
        ASSERT_NE(from, nullptr);
        EXPECT_EQ(from->Node5, nullptr);
        EXPECT_EQ(u->FromList, nullptr);
        // WhereNode is the holder and WhereCondition is the expression. With no WHERE written the
        // holder is present with zero raw tokens and the condition is null, so test WhereCondition
        // to learn whether there is a filter.
        ASSERT_NE(u->WhereNode, nullptr);
        EXPECT_EQ(u->WhereNode->GetRawTokens()->Count(), 0);
        EXPECT_EQ(u->WhereCondition, nullptr);
    }
    {
        MssqlParse p(u"delete t");
        auto* d = dynamic_cast<TKx_DeleteStmt*>(statementNode(p, u"delete t"));
        ASSERT_NE(d, nullptr);
        // The flag and the token go together: without FROM the flag is true and _stFrom is null.
        // The next block checks the opposite pair, false with a token whose text is "from".
        EXPECT_TRUE(d->WithoutFrom);
        EXPECT_EQ(d->_stFrom, nullptr);
        // For "delete t" neither a second FROM nor a WHERE is written, yet both holders must
        // exist.
        ASSERT_NE(d->FromNode, nullptr);
        ASSERT_NE(d->WhereNode, nullptr);
    }
    {
        MssqlParse p(u"delete from t");
        auto* d = dynamic_cast<TKx_DeleteStmt*>(statementNode(p, u"delete from t"));
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->WithoutFrom);
        EXPECT_EQ(text(d->_stFrom), "from");
    }
    {
        // DEFAULT VALUES is set on the source node and on the statement.
        MssqlParse p(u"insert into t default values");
        auto* s = dynamic_cast<TKx_InsertStmt*>(statementNode(p, u"insert into t default values"));
        ASSERT_NE(s, nullptr);
        // Slot6 of an INSERT holds the node for the source of the data. The flag is checked there
        // and on the statement, since code may read either one and a change that sets only one of
        // them would go unnoticed in the other.
        auto* source = dynamic_cast<TKxinsert_rest*>(s->Slot6);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->DefaultValues);
        EXPECT_TRUE(s->DefaultValues);
        EXPECT_TRUE(s->HasInto);
        // DEFAULT VALUES excludes the other sources, so the value rows and the query are null
        // pointers here, not empty lists.
        EXPECT_EQ(s->MultiValueList, nullptr);
        EXPECT_EQ(s->Query, nullptr);
    }
    {
        // The MERGE target: raw tokens '(', ')', WITH, hint style WITH, alias after the hints.
        const char16_t* sql = u"merge into t with (holdlock) as x using s on x.id = s.id when matched then delete";
        // One variable feeds both the parser and statementNode, which keeps the two texts the
        // same.
        MssqlParse p(sql);
        auto* m = dynamic_cast<TKx_MergeStmt*>(statementNode(p, sql));
        ASSERT_NE(m, nullptr);
        TKx_TableRef* t = m->TargetTable;
        ASSERT_NE(t, nullptr);
        // The count is asserted, not just expected, because the reads of items 0 to 2 below depend
        // on it.
        ASSERT_EQ(t->GetRawTokens()->Count(), 3);
        // The stored order is not the written order: the SQL has WITH before the parentheses, but
        // the list holds "(", ")" and then "with". Code that reads these tokens by index relies on
        // this, so WITH is at index 2.
        EXPECT_EQ(text(t->GetRawTokens()->GetItem(0)), "(");
        EXPECT_EQ(text(t->GetRawTokens()->GetItem(1)), ")");
        EXPECT_EQ(text(t->GetRawTokens()->GetItem(2)), "with");
        EXPECT_TRUE(t->HasHints);
        // The alias stands after the hints in this text, "with (holdlock) as x". The position is
        // kept only as this flag, while the alias itself is in AliasClause.
        EXPECT_TRUE(t->AliasAfterHints);
        ASSERT_NE(t->AliasClause, nullptr);
        auto* arm = dynamic_cast<_TMssqlMergeMatchClause*>(m->WhenClauses->GetItems(0));
        ASSERT_NE(arm, nullptr);
        // A WHEN MATCHED arm fills MatchedAction and leaves NotMatchedAction null, so the slot
        // that is set tells which sort of arm it is.
        EXPECT_EQ(arm->NotMatchedAction, nullptr);
        // The value 3 matches the kind=3 that the dumps of the Merge test show for a delete
        // action, both in matched and in not matched arms.
        EXPECT_EQ(arm->MatchedAction->Int1, 3);
        // DELETE takes no assignments or values, so the action node has nothing in Node5.
        EXPECT_EQ(arm->MatchedAction->Node5, nullptr);
    }
}

// A MERGE without INTO stores no INTO token; the arms keep the order they were written in.
TEST(MssqlDml, MergeArmsInWrittenOrder) {
    // The arms are deliberately mixed: a not matched arm, a matched one, then a not matched one
    // again. A parser that grouped them by sort would change this order and fail the final
    // comparison.
    const char16_t* sql = u"merge t using s on t.a = s.a when not matched by source then delete "
                          u"when matched then delete when not matched then insert values (1)";
    MssqlParse p(sql);
    auto* m = dynamic_cast<TKx_MergeStmt*>(statementNode(p, sql));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_stInto, nullptr);
    // Stopping here on a wrong count keeps the later failure from being only a puzzling difference
    // between two lists of strings.
    ASSERT_EQ(m->WhenClauses->Count(), 3);
    std::vector<std::string> arms;
    for (int i = 0; i < m->WhenClauses->Count(); ++i) {
        auto* arm = dynamic_cast<_TMssqlMergeMatchClause*>(m->WhenClauses->GetItems(i));
        ASSERT_NE(arm, nullptr);
        // Each arm is reduced to its NOT and SOURCE tokens, with "nil" standing for a token that
        // was not written. "when not matched by source" gives "not source", "when matched" gives
        // "nil nil", and a plain "when not matched" gives "not nil", so the three arms can be told
        // apart.
        arms.push_back(text(arm->NotToken) + " " + text(arm->SourceToken));
    }
    // The extra parentheses around the expected vector are needed: the preprocessor does not treat
    // braces as grouping, so the commas between the strings would otherwise split it into more
    // macro arguments.
    EXPECT_EQ(arms, (std::vector<std::string>{"not source", "nil nil", "not nil"}));
}

// The statement kinds the parser reports with each statement's token range.
TEST(MssqlDml, ReportedStatementKinds) {
    struct KindCase {
        const char16_t* sql;
        TSqlStatementType kind;
    };
    // Several statements share a kind: BULK INSERT reports as sstInsert, and WRITETEXT and
    // UPDATETEXT report as sstUpdate. A WITH prefix leaves the kind of INSERT, UPDATE and DELETE
    // as it is; MERGE is the exception, with sstMerge alone and sstInsert after WITH. Code that
    // switches on the kind therefore cannot find each MERGE by sstMerge.
    const KindCase cases[] = {
        {u"insert t values (1)", sstInsert},
        {u"with c as (select 1 as x) insert t select x from c", sstInsert},
        {u"bulk insert t from 'f'", sstInsert},
        {u"update t set a = 1", sstUpdate},
        {u";with c as (select 1 as x) update t set a = 1", sstUpdate},
        {u"writetext t.c @p 'x'", sstUpdate},
        {u"updatetext t.c @p 0 0 'x'", sstUpdate},
        {u"delete t", sstDelete},
        {u"with c as (select 1 as x) delete t", sstDelete},
        {u"merge t using s on 1 = 1 when matched then delete", sstMerge},
        // A MERGE after WITH is reported with the INSERT kind.
        {u"with c as (select 1 as x) merge t using c on 1 = 1 when matched then delete", sstInsert},
    };
    for (const KindCase& c : cases) {
        MssqlParse p(c.sql);
        std::vector<TSqlStatementType> kinds;
        // The callback must be set before expectClean, which runs the parse; set later, it would
        // record nothing. It captures kinds by reference and ignores the component and the two
        // integers, since only the kind is under test.
        p.parser.SetOnGetRawSqlStatement(
            [&kinds](TKxComponent*, TSqlStatementType kind, int, int) { kinds.push_back(kind); });
        expectClean(p, c.sql);
        // The whole vector is compared, so the case also fails if the parser reports nothing or
        // reports twice, for example once for the WITH part and once for the statement behind it.
        EXPECT_EQ(kinds, std::vector<TSqlStatementType>{c.kind}) << ToUtf8(c.sql);
    }
}

// The statements also stand inside a block, each in its own wrapper; a query after a DELETE
// target is no table hint or alias of it.
TEST(MssqlDml, InsideABlock) {
    // parsed gives the dump with its wrappers, unlike statementDump, and the wrappers are what
    // matters here. Only the UPDATE is followed by ';', and it appears inside that statement's own
    // _TMssqlStmt, not in the block's list. The other statements are split without a separator:
    // "delete from t select 1" ends the DELETE at SELECT and yields a fourth item.
    EXPECT_EQ(parsed(u"begin insert into t values (1) update t set a = 2; delete from t select 1 end"),
              "_TMssqlStmt{_TMssqlBlock{begin [_TMssqlStmt{Insert{into Table{Attr{t}} values=[([Target{Const{T_Integer 1}}])] "
              "source=values raw=insert,into}} _TMssqlStmt{Update{[Table{Attr{t}}] set=[Expr_Assign(= Attr{a} "
              "Const{T_Integer 2} raw==)] raw=update,set} ;} _TMssqlStmt{Delete{delete from=from Table{Attr{t}}}} "
              "_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] end}}");
}

// The alias rule of the data-changing targets leaves the FROM list alone: a keyword usable as
// a name is still an alias there.
TEST(MssqlDml, FromListAliasesUnchanged) {
    // In "delete from t output deleted.*" the same word after the table starts a clause, but in a
    // SELECT it is the alias. A change to the alias rule for targets must therefore not reach the
    // table references of an ordinary FROM list.
    EXPECT_EQ(parsed(u"select * from t output"),
              "_TMssqlStmt{Query{[Target{Attr{*}}] from=[Table{Attr{t} alias=output}]}}");
}

}  // namespace
