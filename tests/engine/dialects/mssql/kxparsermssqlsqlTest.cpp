// The SQL Server parser on real token lists from the SQL Server lexer: the statement spine, the
// error statement, names, operator precedence and the driver's messages. Each case is an input
// and the dump of its root node (tests/tools/treedump) or the messages it yields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_funccall.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

// The dump nests the concrete statement inside an outer _TMssqlStmt. A closing semicolon is
// printed on that outer node, after the statement, as in "return 1;". nil stands for a part the
// input leaves out: the value of a bare RETURN, the body of BEGIN END. Keywords print with the
// case they had in the input, so "begin" and "BEGIN" dump differently.
TEST(MssqlSpine, Statements) {
    const DumpCase cases[] = {
        {u"return", "_TMssqlStmt{_TMssqlReturn{nil raw=return}}"},
        {u"return 1;", "_TMssqlStmt{_TMssqlReturn{Const{T_Integer 1} raw=return} ;}"},
        {u"break", "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlBreak raw=break}}"},
        {u"continue", "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlContinue raw=continue}}"},
        {u"BEGIN END", "_TMssqlStmt{_TMssqlBlock{BEGIN nil END}}"},
        {u"begin return; break end",
         "_TMssqlStmt{_TMssqlBlock{begin [_TMssqlStmt{_TMssqlReturn{nil raw=return} ;} "
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlBreak raw=break}}] end}}"},
    };
    // The input is streamed as UTF-8 so a failing row can be told from the others; the loop goes
    // on after a mismatch because EXPECT does not end the test.
    for (const DumpCase& c : cases) EXPECT_EQ(parsed(c.sql), c.dump) << ToUtf8(c.sql);
}

// Blank input counts as success: run() gives 0 but there is no root node, so a caller has to test
// rootNode before using it.
TEST(MssqlSpine, OnlyBlanksAndCommentsParseToNothing) {
    MssqlParse p(u"  -- nothing\r\n /* here */ ");
    // Read before run(), when the list already holds the lexer's tokens, to give a baseline for
    // the check below.
    const int count = p.tokens.Count();
    EXPECT_EQ(p.run(), 0);
    EXPECT_EQ(p.parser.rootNode, nullptr);
    EXPECT_EQ(p.tokens.Count(), count);  // no end-of-input token appended
}

// A lone word is accepted as a call without EXEC: run() gives 0 and no message is raised. The only
// traces of the odd form are metNoExecKeyword with its error token in the node and the status left
// on the token itself.
TEST(MssqlSpine, UnknownWordAtBatchStartIsAProcedureCall) {
    MssqlParse p(u"myproc");
    EXPECT_EQ(p.run(), 0);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(dump(p.parser.rootNode), "_TMssqlStmt{_TMssqlExecute{metNoExecKeyword error=myproc}}");
    // The status is set even though the parse succeeded, so a token marked this way does not imply
    // an entry in messages.
    EXPECT_EQ(p.tokens.GetItem(0)->TokenStatus, tsSynataxError);
}

// What the unknown word becomes depends on the statement before it. RETURN can take a value, so
// "return myproc" is one statement with the name as its operand. BREAK takes none, so the same
// word has to start a new statement and ends up in an error node.
TEST(MssqlSpine, UnknownStatementAfterAnotherIsAnErrorStatement) {
    MssqlParse p(u"begin return myproc end");
    EXPECT_EQ(p.run(), 0);
    EXPECT_EQ(dump(p.parser.rootNode),
              "_TMssqlStmt{_TMssqlBlock{begin [_TMssqlStmt{_TMssqlReturn{Attr{myproc} "
              "raw=return}}] end}}");

    // The block survives the bad word: BREAK, the error statement and the closing END are all in
    // the tree, and run() still reports 0.
    MssqlParse q(u"begin break myproc end");
    EXPECT_EQ(q.run(), 0);
    EXPECT_EQ(dump(q.parser.rootNode),
              "_TMssqlStmt{_TMssqlBlock{begin [_TMssqlStmt{_TMssqlDummyStmt{T_MssqlBreak "
              "raw=break}} _TMssqlStmt{_TMssqlErrorStmt{myproc}}] end}}");
    // back() on an empty vector is undefined, so the test stops here when no message came.
    ASSERT_FALSE(q.messages.empty());
    EXPECT_EQ(q.messages.back().kind, spmssqlrecover);
    // The recovery message has a single blank for its text; the kind is what identifies it.
    EXPECT_EQ(q.messages.back().message, " ");
}

// The reported ranges follow one another rather than giving each statement's own extent. The first
// starts at token 0, so RETURN covers 0-2 together with BEGIN; the next starts at 3, so BREAK
// takes in the semicolon before it; the block, reported last, gets just what remains, 6-7.
// Together the ranges cover the eight tokens once each.
TEST(MssqlSpine, RawStatementReportsNestedStatementsFirst) {
    MssqlParse p(u"begin return; break end");
    std::vector<std::string> reports;
    // The callback runs during run() and appends to the local vector by reference, so it has to be
    // installed before the parse starts.
    p.parser.SetOnGetRawSqlStatement(
        [&reports](TKxComponent*, TSqlStatementType kind, int start, int end) {
            reports.push_back(std::string(EnumName(kind)) + " " + std::to_string(start) + "-" +
                              std::to_string(end));
        });
    EXPECT_EQ(p.run(), 0);
    // Tokens: begin(0) ' '(1) return(2) ;(3) ' '(4) break(5) ' '(6) end(7).
    EXPECT_EQ(reports, (std::vector<std::string>{"sstMssqlReturn 0-2", "sstMssqlBreak 3-5",
                                                 "sstMssqlBlock 6-7"}));
}

// Two node types are involved. EXECUTE AS with a context gives _TMssqlExecuteAs, while an AS that
// follows a module name is kept as fields of the ordinary _TMssqlExecute. Within the latter, a
// parenthesised string switches the kind to metExecStringCmd and its operands are stored as
// separate pieces joined by "+", not as an expression tree.
TEST(MssqlExecute, Forms) {
    // In lists the separator is printed before "|", so "A ,|B" is two items with a comma between.
    // "@rc =" before the module fills the status field, whereas "@a =" after it names a parameter.
    // A parameter value may be signed: "-5" arrives as a unary minus over the constant 5. "as
    // login = 'x'" fills both loginuser and context, "as 'x'" fills context alone.
    const DumpCase cases[] = {
        {u"EXEC p", "_TMssqlStmt{_TMssqlExecute{metExecSp exec=EXEC module=Attr{p}}}"},
        {u"EXEC @rc = p @a = 1, @b OUTPUT",
         "_TMssqlStmt{_TMssqlExecute{metExecSp exec=EXEC status=@rc eq== module=Attr{p} "
         "params=[Param{@a=Const{T_Integer 1}} ,|Param{Const{T_Variable @b} OUTPUT}]}}"},
        {u"exec @proc_name 1",
         "_TMssqlStmt{_TMssqlExecute{metExecSp exec=exec module=@proc_name "
         "params=[Param{Const{T_Integer 1}}]}}"},
        {u"exec p -5",
         "_TMssqlStmt{_TMssqlExecute{metExecSp exec=exec module=Attr{p} "
         "params=[Param{Expr_Unary(- nil Const{T_Integer 5})}]}}"},
        {u"exec ('SELECT ' + @cols + ' FROM t') at srv",
         "_TMssqlStmt{_TMssqlExecute{metExecStringCmd exec=exec at=at server=srv "
         "params=['SELECT ' +|@cols +|' FROM t'] raw=(,)}}"},
        {u"exec p as login = 'x'",
         "_TMssqlStmt{_TMssqlExecute{metExecSp exec=exec as=as loginuser=login context='x' "
         "ctxeq== module=Attr{p}}}"},
        {u"exec p as 'x'",
         "_TMssqlStmt{_TMssqlExecute{metExecSp exec=exec as=as context='x' module=Attr{p}}}"},
        {u"exec p with recompile",
         "_TMssqlStmt{_TMssqlExecute{metExecSp exec=exec with=with recompile=recompile "
         "module=Attr{p}}}"},
        {u"EXECUTE AS USER = 'u' WITH NO REVERT",
         "_TMssqlStmt{_TMssqlExecuteAs{exec=EXECUTE as=AS context=USER eq== name='u' "
         "with=WITH no=NO revert=REVERT }}"},
        {u"execute as caller",
         "_TMssqlStmt{_TMssqlExecuteAs{exec=execute as=as context=caller }}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(parsed(c.sql), c.dump) << ToUtf8(c.sql);
}

// Omitted name parts are recorded through the dots. In "srv.db..t" the first name is the head, db
// goes to second, the three dots to lead1 to lead3, and t to parts. With a plain dotted name no
// kind is printed, and the later names are in parts, each but the last with its dot. A keyword
// such as LEFT is accepted as a name both after a dot and in front of one.
TEST(MssqlNames, Shapes) {
    const DumpCase cases[] = {
        {u"return srv.db.dbo.t.c",
         "Attr{srv dot=. parts=[db .|dbo .|t .|c]}"},
        {u"return db..t", "Attr{db kind=5 lead1=. lead2=. parts=[t]}"},
        {u"return srv...t", "Attr{srv kind=6 lead1=. lead2=. lead3=. parts=[t]}"},
        {u"return srv.db..t", "Attr{srv kind=8 lead1=. lead2=. lead3=. second=db parts=[t]}"},
        {u"return ..t", "Attr{nil kind=4 lead1=. lead2=. parts=[t]}"},
        {u"return .t", "Attr{t kind=2 lead1=.}"},
        {u"return a.b.*", "Attr{a dot=. parts=[b .|*]}"},
        {u"return x.left", "Attr{x dot=. parts=[left]}"},
        {u"return left.x.y", "Attr{left dot=. parts=[x .|y]}"},
        {u"return date", "Attr{date}"},
        {u"return @@rowcount", "Const{T_Mssql_SystemVariable @@rowcount}"},
    };
    for (const DumpCase& c : cases) {
        // Every input here is a RETURN without a semicolon, so the wrapper around the name is the
        // same text in each row and can be cut off by length.
        const std::string root = parsed(c.sql);
        const std::string prefix = "_TMssqlStmt{_TMssqlReturn{";
        const std::string suffix = " raw=return}}";
        // Without this stop, the subtraction below could wrap around for a short dump, since the
        // sizes are unsigned.
        ASSERT_GT(root.size(), prefix.size() + suffix.size()) << root;
        EXPECT_EQ(root.substr(prefix.size(), root.size() - prefix.size() - suffix.size()), c.dump)
            << ToUtf8(c.sql);
    }
}

/// The returned expression's dump.
std::string returned(const char16_t* expression) {
    // The string is held in a local so that the pointer passed to parsed() stays valid during the
    // call. The expression must not end in a semicolon: that would change the tail of the dump,
    // which is cut by length below.
    const std::u16string sql = std::u16string(u"return ") + expression;
    const std::string root = parsed(sql.c_str());
    const std::string prefix = "_TMssqlStmt{_TMssqlReturn{";
    const std::string suffix = " raw=return}}";
    // A dump too short to hold the wrapper is handed back whole. The unsigned subtraction then
    // cannot wrap, and the caller's comparison shows what the parse really gave.
    if (root.size() < prefix.size() + suffix.size()) return root;
    return root.substr(prefix.size(), root.size() - prefix.size() - suffix.size());
}

// The nesting of the dump shows which operator binds tighter. In "a + b * c ^ d" the "^" is
// innermost, then "*", then "+". Unary minus binds tighter than "*", and AT TIME ZONE tighter than
// "+". Minus groups to the left, so "a - b - c" is (a - b) - c, but "=" groups to the right, so "a
// = b = c" is a = (b = c).
TEST(MssqlExpressions, Precedence) {
    // LIKE and NOT LIKE differ next to "=": "a = b like c" gives a = (b like c), while "a = b not
    // like c" gives (a = b) not like c. In "x between a and b and c" the first AND belongs to
    // BETWEEN and the second joins the conditions. ANY turns even "a * any (1, 2)" into a
    // comparison node, with the quantifier in q. A change to the grammar's precedences is likely
    // to show up in these rows first.
    const DumpCase cases[] = {
        {u"a + b * c ^ d",
         "Expr_Arithmetic(+ Attr{a} Expr_Arithmetic(* Attr{b} Expr_BitWise(^ Attr{c} Attr{d})))"},
        {u"-a * b", "Expr_Arithmetic(* Expr_Unary(- nil Attr{a}) Attr{b})"},
        {u"a = b like c", "Expr_Comparison(= Attr{a} Expr_Like(like Attr{b} Attr{c}))"},
        {u"a = b not like c",
         "Expr_NotLike(not Expr_Comparison(= Attr{a} Attr{b}) Attr{c} raw=not,like)"},
        {u"x between a and b and c",
         "Expr_AND(and Expr_Between(between Attr{x} Expr_BetweenTo(and Attr{a} Attr{b})) "
         "Attr{c})"},
        {u"a not between 1 and 2",
         "Expr_NotBetween(not Attr{a} Expr_BetweenTo(and Const{T_Integer 1} Const{T_Integer 2}) "
         "raw=not,between)"},
        {u"a is not null", "Expr_IsNotNull(nil Attr{a} nil raw=is,not,null)"},
        {u"not a = b or c", "Expr_OR(or Expr_NOT(not nil Expr_Comparison(= Attr{a} Attr{b})) Attr{c})"},
        {u"a - b - c", "Expr_Arithmetic(- Expr_Arithmetic(- Attr{a} Attr{b}) Attr{c})"},
        {u"a in (1, 2)",
         "Expr_In(in Attr{a} Expr_Parenthesis(nil Expr_Comma(, Const{T_Integer 1} "
         "Const{T_Integer 2}) nil ()))"},
        {u"a = any (b)",
         "Expr_Comparison(= Attr{a} Expr_Parenthesis(nil Attr{b} nil ()) q=1:any)"},
        {u"c collate Latin1_General_CI_AS",
         "Expr_OP(collate Attr{c} Const{T_String Latin1_General_CI_AS})"},
        {u"a at time zone z + 1",
         "Expr_Arithmetic(+ Expr_AtTimeZone(at Attr{a} Attr{z} raw=at,time,zone) "
         "Const{T_Integer 1})"},
        {u"(a, b) = (1, 2)",
         "Expr_Comparison(= Expr_Parenthesis(nil Expr_Comma(, Attr{a} Attr{b}) nil ()) "
         "Expr_Parenthesis(nil Expr_Comma(, Const{T_Integer 1} Const{T_Integer 2}) nil ()))"},
        {u"(a, b) in ((1, 2))",
         "Expr_In(in Expr_Parenthesis(nil Expr_Comma(, Attr{a} Attr{b}) nil ()) "
         "Expr_Parenthesis(nil Expr_Parenthesis(nil Expr_Comma(, Const{T_Integer 1} "
         "Const{T_Integer 2}) nil ()) nil ()))"},
        {u"a * any (1, 2)",
         "Expr_Comparison(* Attr{a} Expr_Parenthesis(nil Expr_Comma(, Const{T_Integer 1} "
         "Const{T_Integer 2}) nil ()) q=1:any)"},
        {u"a = b = c", "Expr_Comparison(= Attr{a} Expr_Comparison(= Attr{b} Attr{c}))"},
        {u"name like 'x!%' escape '!'",
         "Expr_Like(like Attr{name} Expr_Escape(escape Const{T_String 'x!%'} "
         "Const{T_String '!'}))"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(returned(c.sql), c.dump) << ToUtf8(c.sql);
}

// List items nest to the right: "1, 2, 3" becomes a comma node of 1 and a comma node of 2 and 3. A
// chain of method calls keeps the first call as its head and the later ones in a flat list, each
// but the last paired with its following dot. DEFAULT, DEFERRABLE and ERROR come out as constants,
// not as names.
TEST(MssqlPrimaries, Forms) {
    const DumpCase cases[] = {
        {u"t.*", "Attr{t dot=. parts=[*]}"},
        {u"@v", "Attr{@v}"},
        {u"x in (1)", "Expr_In(in Attr{x} Expr_Parenthesis(nil Const{T_Integer 1} nil ()))"},
        {u"x in (1, 2, 3)",
         "Expr_In(in Attr{x} Expr_Parenthesis(nil Expr_Comma(, Const{T_Integer 1} "
         "Expr_Comma(, Const{T_Integer 2} Const{T_Integer 3})) nil ()))"},
        {u"case when a = 1 then 'x' end",
         "Case{nil [When{Expr_Comparison(= Attr{a} Const{T_Integer 1}) Const{T_String 'x'} "
         "raw=when,then}] raw=case,end}"},
        {u"case c when 1 then 'a' else 'b' end",
         "Case{Attr{c} [When{Const{T_Integer 1} Const{T_String 'a'} raw=when,then}] else "
         "Const{T_String 'b'} raw=case,end}"},
        {u"f(x).a().b(1)",
         "Expr_ObjectAccess(nil Access{Expr_FuncCall(nil Call{Attr{f} () args=[Attr{x}]} nil) "
         "[.|Call{Attr{a} ()} .|Call{Attr{b} () args=[Const{T_Integer 1}]}]} nil)"},
        {u"next value for dbo.s",
         "Expr_NextValueFor(next Attr{dbo dot=. parts=[s]} nil value for)"},
        {u"default", "Const{T_Null default}"},
        {u"deferrable", "Const{T_Null deferrable}"},
        {u"error", "Const{T_Mssql_SystemVariable error}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(returned(c.sql), c.dump) << ToUtf8(c.sql);
}

// These rows compare the whole root because some of the inputs are SELECT statements, for which
// the RETURN wrapper cut by returned() does not exist.
TEST(MssqlPrimaries, SubqueriesAndResultTargets) {
    // In a select target the "=" makes an Expr_Assign instead of a comparison; in "select a < b =
    // c" the whole of "a < b" is its left side. A trailing comma is accepted and kept in the
    // query's raw tokens. A subquery may also stand without parentheses after RETURN; with them,
    // the query node records the count and the tokens.
    const DumpCase cases[] = {
        {u"select a + b * c ^ d",
         "_TMssqlStmt{Query{[Target{Expr_Arithmetic(+ Attr{a} Expr_Arithmetic(* Attr{b} "
         "Expr_BitWise(^ Attr{c} Attr{d})))}]}}"},
        {u"select a = b + 1",
         "_TMssqlStmt{Query{[Target{Expr_Assign(= Attr{a} Expr_Arithmetic(+ Attr{b} "
         "Const{T_Integer 1}))}]}}"},
        {u"select -a * b, c,",
         "_TMssqlStmt{Query{[Target{Expr_Arithmetic(* Expr_Unary(- nil Attr{a}) Attr{b})} "
         ",|Target{Attr{c}}] raw=,}}"},
        {u"select a < b = c",
         "_TMssqlStmt{Query{[Target{Expr_Assign(= Expr_Comparison(< Attr{a} Attr{b}) "
         "Attr{c})}]}}"},
        {u"return select 1",
         "_TMssqlStmt{_TMssqlReturn{Expr_subquery(nil Query{[Target{Const{T_Integer 1}}]} nil) "
         "raw=return}}"},
        {u"return exists (select 1)",
         "_TMssqlStmt{_TMssqlReturn{Expr_Exists(exists nil Query{[Target{Const{T_Integer 1}}] "
         "parens=1/0 raw=(,),select} raw=exists) raw=return}}"},
        {u"return a > all (select b)",
         "_TMssqlStmt{_TMssqlReturn{Expr_Comparison(> Attr{a} Expr_subquery(nil "
         "Query{[Target{Attr{b}}] parens=1/0 raw=(,),select} nil) q=3:all) raw=return}}"},
        {u"return x in (select b)",
         "_TMssqlStmt{_TMssqlReturn{Expr_In(in Attr{x} Expr_subquery(nil "
         "Query{[Target{Attr{b}}] parens=1/0 raw=(,),select} nil)) raw=return}}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(parsed(c.sql), c.dump) << ToUtf8(c.sql);

    // "<" does not chain in a select target either. The assertion only asks for some message; kind
    // and result code are left open here.
    MssqlParse p(u"select a < b < c");
    p.run();
    EXPECT_FALSE(p.messages.empty());
}

// The parse marks the source tokens as well as building nodes. A method name must come through
// with its original spelling and be tagged as a function.
TEST(MssqlPrimaries, MethodNamesKeepTheirCase) {
    MssqlParse p(u"return f(x).Nodes()");
    EXPECT_EQ(p.run(), 0);
    // Token positions count blanks: return 0, blank 1, f 2, ( 3, x 4, ) 5, dot 6, Nodes 7.
    TSourceToken* method = p.tokens.GetItem(7);
    EXPECT_EQ(text(method), "Nodes");
    // Only this one bit is tested, so other flags on the token do not matter.
    EXPECT_EQ(method->TokenFlags & 4, 4);
    EXPECT_EQ(method->DBObjType, ttObjFunction);
}

// CAST fills its fields twice over: the argument list holds "x as int" as one expression, and
// value and type hold the two halves. CONVERT has no argument list, only value, type and, when
// given, the style with its comma. The dump of OVER shows the partition and the order but not the
// frame, so the ROWS clause in the row_number row is checked only for being accepted.
TEST(MssqlFunctions, Calls) {
    const DumpCase cases[] = {
        {u"count(*)", "Expr_FuncCall(nil Call{Attr{count} star q=* ()} nil)"},
        {u"count(distinct a)",
         "Expr_FuncCall(nil Call{Attr{count} distinct q=distinct () args=[Attr{a}]} nil)"},
        {u"f()", "Expr_FuncCall(nil Call{Attr{f} ()} nil)"},
        {u"f() over ()", "Expr_FuncCall(nil Call{Attr{f} () over=Over{over( partition by )}} nil)"},
        {u"row_number() over (partition by a order by b rows between unbounded preceding and "
         u"1 preceding)",
         "Expr_FuncCall(nil Call{Attr{row_number} () over=Over{over( partition by "
         "partition=[Attr{a}] order=[Sort{Attr{b}}] )}} nil)"},
        {u"left(x, 2)", "Expr_FuncCall(nil Call{Attr{left} () args=[Attr{x} ,|Const{T_Integer 2}]} nil)"},
        {u"dbo.f(1)", "Expr_FuncCall(nil Call{Attr{dbo dot=. parts=[f]} () args=[Const{T_Integer 1}]} nil)"},
        {u"cast(x as int)",
         "Expr_FuncCall(nil Call{Attr{cast} fntCast () args=[Expr_Other(as Attr{x} "
         "Expr_Typename(nil Type{lfdInt int} nil))] value=Attr{x} type=Type{lfdInt int}} nil)"},
        {u"convert(varchar(10), d, 120)",
         "Expr_FuncCall(nil Call{Attr{convert} fntConvert () value=Attr{d} "
         "type=Type{lfdVarchar varchar (=( len=10 )=)} style=,|Const{T_Integer 120}} nil)"},
        {u"convert(int not null, x)",
         "Expr_FuncCall(nil Call{Attr{convert} fntConvert () value=Attr{x} type=Type{lfdInt int} "
         "not=not null=null} nil)"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(returned(c.sql), c.dump) << ToUtf8(c.sql);
}

// Calls with their own syntax get a function type of their own (fntExtract, fntParse and so on).
// Look-alikes may fill different fields: TRY_PARSE has value and type set, while PARSE shows just
// its first operand as an argument. OPENDATASOURCE gives a name node, not a call; the name parts
// left out in "...t" are missing from the dump, but the three dots remain.
TEST(MssqlFunctions, SpecialForms) {
    const DumpCase cases[] = {
        {u"extract()", "Expr_FuncCall(nil Call{Attr{extract} fntExtract ()} nil)"},
        {u"extract(year from d)",
         "Expr_FuncCall(nil Call{Attr{extract} fntExtract () args=[Expr_Other(from Attr{year} "
         "Attr{d})]} nil)"},
        {u"contains(*, 'word', language 'English')",
         "Expr_FuncCall(nil Call{Attr{contains} fntContains () args=[Attr{*} ,|Const{T_String "
         "'word'} ,|T_MSSQLLangTerm{language 'English'}]} nil)"},
        // WITHIN GROUP and OVER are kept, so the call's text and walk lose no word.
        {u"percentile_cont(0.5) within group (order by x) over (partition by y)",
         "Expr_FuncCall(nil Call{Attr{percentile_cont} fntPercentile_cont () "
         "args=[Const{T_Float 0.5}] over=Over{over( partition by partition=[Attr{y}] )}} nil)"},
        {u"parse(s as int using 'en-US')",
         "Expr_FuncCall(nil Call{Attr{parse} fntParse () args=[Attr{s}]} nil)"},
        {u"try_parse(s as int)",
         "Expr_FuncCall(nil Call{Attr{try_parse} fntTryParse () args=[Expr_Other(as Attr{s} "
         "Expr_Typename(nil Type{lfdInt int} nil))] value=Attr{s} type=Type{lfdInt int}} nil)"},
        {u"a is of (int, only dbo.t)", "Expr_NotSupported(is nil nil)"},
        {u"opendatasource('p', 'c').db.dbo.t",
         "Attr{nil kind=9 lead1=. lead2=. lead3=. source=opendatasource db=db schema=dbo "
         "object=t}"},
        {u"opendatasource('p', 'c')...t",
         "Attr{nil kind=9 lead1=. lead2=. lead3=. source=opendatasource object=t}"},
    };
    for (const DumpCase& c : cases) EXPECT_EQ(returned(c.sql), c.dump) << ToUtf8(c.sql);
}

// Token 2 is "cast", after "return" and a blank. The mark is made during the parse, for special
// forms as well as for plain calls.
TEST(MssqlFunctions, FunctionNameTokenIsMarked) {
    MssqlParse p(u"return cast(x as int)");
    EXPECT_EQ(p.run(), 0);
    EXPECT_EQ(p.tokens.GetItem(2)->DBObjType, ttObjFunction);
}

/// The analytic part (OVER or WITHIN GROUP) of the returned call, as text; "" when it has none,
/// the error's text when the parse raised one.
std::string analyticText(const char16_t* expression) {
    // The call is reached through the statement, its RETURN value and that expression's left
    // operand, so the expression has to be a call at its top level.
    const std::u16string sql = std::u16string(u"return ") + expression;
    MssqlParse p(sql);
    // Some bad window words are met by code that throws rather than by the grammar. The text is
    // returned so a table row can compare it like any other result.
    try {
        // A rejected parse gives the same "" as a call without an analytic part, so an expected ""
        // does not tell the two apart.
        if (p.run() != 0 || !p.messages.empty()) return "";
    } catch (const std::exception& e) {
        return e.what();
    }
    // Each cast is tried only if the one before it succeeded, so an unexpected node type ends in a
    // null call and an empty result instead of a crash.
    auto* stmt = dynamic_cast<_TMssqlStmt*>(p.parser.rootNode);
    auto* ret = stmt ? dynamic_cast<_TMssqlReturn*>(stmt->StmtNode) : nullptr;
    auto* expr = ret ? dynamic_cast<TKxCustomExpression*>(ret->ReturnValue) : nullptr;
    auto* call = expr ? dynamic_cast<TKx_FuncCall*>(expr->lexpr) : nullptr;
    if (call == nullptr || call->AnalyticFunction == nullptr) return "";
    // The text is turned into an own string while the parser object p, a local, is still alive.
    return ToUtf8(call->AnalyticFunction->GetAsText());
}

// Window frames of every form, also without PARTITION BY, and WITHIN GROUP after any call: the
// node keeps every word. RANGE and FOLLOWING arrive as names and are taken only as those words;
// ROW is a keyword.
TEST(MssqlFunctions, WindowFramesAndWithinGroupKeepTheirWords) {
    struct Case {
        const char16_t* sql;
        const char* text;
    };
    // The text is rebuilt from the node and need not match the input's spacing: "over (order by
    // b)" comes back as "over(order by b)". When both parts are present, WITHIN GROUP comes first
    // and OVER follows after one blank. The last two rows expect the text of a thrown error,
    // naming the word that was not accepted.
    const Case cases[] = {
        {u"f() over (order by b rows unbounded preceding)",
         "over(order by b rows unbounded preceding)"},
        {u"f() over (partition by a order by b rows between unbounded preceding and current row)",
         "over(partition by a order by b rows between unbounded preceding and current row)"},
        {u"f() over (order by b range between current row and unbounded following)",
         "over(order by b range between current row and unbounded following)"},
        {u"f() over (order by b rows between 2 preceding and 3 following)",
         "over(order by b rows between 2 preceding and 3 following)"},
        {u"f() over (order by b)", "over(order by b)"},
        {u"string_agg(a, ',') within group (order by a desc)",
         "within group ( order by a desc )"},
        {u"percentile_disc(0.5) within group (order by a) over (partition by b)",
         "within group ( order by a ) over(partition by b )"},
        // ROWZ is a name and ROWS a keyword: the grammar itself rejects both after CURRENT.
        {u"f() over (order by b rows between current rowz and 1 following)", ""},
        {u"f() over (order by b rows between current rows and 1 following)", ""},
        {u"f() over (order by b ranges 1 preceding)", "syntax error near ranges"},
        {u"f() over (order by b rows 1 following_x)", "syntax error near following_x"},
    };
    for (const Case& c : cases) EXPECT_EQ(analyticText(c.sql), c.text) << ToUtf8(c.sql);
}

// The data type chosen can depend on more than the word: "smallmoney" has its own type, but
// "smallmoney(4)" falls back to lfdGeneric, which plain "money" gets too. For a qualified user
// type the dump shows the last name and keeps the full name in arg. Multi-word types store their
// extra words in fields of their own, such as prefix, varying or name2.
TEST(MssqlTypes, Kinds) {
    const DumpCase cases[] = {
        {u"varchar(max)", "Type{lfdVarchar varchar (=( len=max )=)}"},
        {u"smallmoney", "Type{lfdsmallmoney smallmoney}"},
        {u"smallmoney(4)", "Type{lfdGeneric smallmoney (=( len=4 )=)}"},
        {u"Text", "Type{lfdtext Text}"},
        {u"money", "Type{lfdGeneric money}"},
        {u"decimal(10, 2)", "Type{lfddecimal decimal (=( len=10 scale=2 )=)}"},
        {u"national character varying(20)",
         "Type{lfdCharacter character prefix=national (=( len=20 )=) varying=varying}"},
        {u"dbo.MyType", "Type{lfdpldt_userdef MyType arg=Attr{dbo dot=. parts=[MyType]}}"},
        {u"xml(dbo.Schemas)", "Type{lfdXml xml (=( )=) arg=Attr{dbo dot=. parts=[Schemas]}}"},
        {u"unsigned int", "Type{lfdInt int prefix=unsigned}"},
        {u"double precision", "Type{lfdDoublePrecision double name2=precision}"},
        {u"timestamp with local time zone",
         "Type{lfdTimeStampWithLTZ timestamp with=with local=local time=time zone=zone}"},
    };
    for (const DumpCase& c : cases) {
        // A type cannot stand alone as a statement, so each one is wrapped in a CAST and cut out
        // of the dump of that call.
        const std::u16string sql = std::u16string(u"cast(x as ") + c.sql + u")";
        const std::string call = returned(sql.c_str());
        const std::string key = " type=";
        // The CAST dump holds the type twice, but in the argument list it is written "(nil Type{",
        // so this lower-case key first matches the call's own type field.
        const size_t at = call.find(key);
        ASSERT_NE(at, std::string::npos) << call;
        // Drops the six closing characters "} nil)" that belong to the call and its expression.
        // For "Text" the tail "Type{lfdtext Text}} nil)" becomes "Type{lfdtext Text}".
        EXPECT_EQ(call.substr(at + key.size(), call.size() - at - key.size() - std::string("} nil)").size()),
                  c.dump)
            << ToUtf8(c.sql);
    }
}

// Unlike "=", which nests to the right when repeated, "<" and ">" may not follow one another
// without parentheses, even when mixed. The first message must be the syntax error; whatever
// recovery adds later is not checked.
TEST(MssqlExpressions, NonAssociativeComparisonsAreSyntaxErrors) {
    for (const char16_t* sql : {u"return a < b < c", u"return a < b > c"}) {
        MssqlParse p(sql);
        p.run();
        ASSERT_FALSE(p.messages.empty()) << ToUtf8(sql);
        EXPECT_EQ(p.messages.front().kind, spSyntaxError) << ToUtf8(sql);
    }
}

/// make_stmt called as the action of a rule reduced right after the statement's first token:
/// the raw tokens it collected (each token's text, "|" between), the read position and the
/// look-ahead code afterwards.
struct RawStatement {
    std::string raw;
    std::string endToken;
    // Index of the token that would be read next; when the statement runs to the end of the input
    // it equals the token count.
    int readPosition;
    // -1 means that no look-ahead is held, so the parser has to read again; 0 is the end of input;
    // otherwise it is the code of the token already read, such as ';'.
    int lookahead;
};

// Puts the parser by hand into the state it has inside a rule action, then calls make_stmt
// directly. This shows the read position and look-ahead that the grammar would go on with, which a
// full run would hide.
RawStatement rawStatement(const char16_t* sql, TNodeTag tag) {
    MssqlParse p(sql);
    // run() is not called here, so the token list has to be attached before make_stmt can read
    // from it.
    p.parser.sourceTokens = &p.tokens;
    // Token 0, the keyword, counts as already shifted, so reading goes on at token 1 with no
    // look-ahead held.
    p.parser.nextIndex = 1;
    p.parser.TKxCustomParser::yychar = -1;
    TKx_Node* node = p.parser.yaccmakenode<_TMssqlDummyStmt>();
    // The tag has to be set before the call: make_stmt collects different tokens for T_MssqlDBCC
    // and T_MssqlSet, though the node class is the same.
    node->NodeTag = tag;
    p.parser.make_stmt(node, p.tokens.GetItem(0));
    // Position and look-ahead are copied at once, before the parser object goes out of scope with
    // this function.
    RawStatement out{"", text(node->EndToken), p.parser.nextIndex,
                     p.parser.TKxCustomParser::yychar};
    TSourceTokenList* raw = node->GetRawTokens();
    for (int i = 0; i < raw->Count(); ++i) out.raw += (i ? "|" : "") + text(raw->GetItem(i));
    return out;
}

TEST(MssqlRawStatements, DbccKeepsWhatFollowsTheKeyword) {
    struct Case {
        const char16_t* sql;
        const char* raw;
        int readPosition;
        int lookahead;
    };
    // Positions count every token, blanks included. In "dbcc checkdb ;" the semicolon is token 4,
    // so reading goes on at 5 with ';' held. In "dbcc checkdb select 1" SELECT is also token 4,
    // but it is not consumed: the position stays 4 and the look-ahead is cleared. Only a blank
    // directly after the keyword is dropped; the one after a comment or before SELECT stays in the
    // list.
    const Case cases[] = {
        // The blank after the keyword is passed over; the ';' is kept and stays the look-ahead.
        {u"dbcc checkdb ;", "dbcc|checkdb| |;", 5, ';'},
        // A ';', a line break or a comment right after the keyword belongs to the statement.
        {u"dbcc;", "dbcc|;", 2, ';'},
        {u"dbcc\r\ncheckdb", "dbcc|\r\n|checkdb", 3, 0},
        {u"dbcc/*c*/ x", "dbcc|/*c*/| |x", 4, 0},
        // A statement start ends it before itself: read again by the grammar.
        {u"dbcc checkdb select 1", "dbcc|checkdb| ", 4, -1},
        {u"dbcc checkdb end", "dbcc|checkdb| ", 4, -1},
    };
    for (const Case& c : cases) {
        const RawStatement r = rawStatement(c.sql, T_MssqlDBCC);
        EXPECT_EQ(r.raw, c.raw) << ToUtf8(c.sql);
        EXPECT_EQ(r.readPosition, c.readPosition) << ToUtf8(c.sql);
        EXPECT_EQ(r.lookahead, c.lookahead) << ToUtf8(c.sql);
    }
}

// SET differs from DBCC at both ends: its raw list leaves out the keyword but keeps the blank
// after it, and the semicolon is recorded as the end token without being added to the list.
TEST(MssqlRawStatements, SetKeepsTheSemicolonOnlyAsItsEndToken) {
    RawStatement r = rawStatement(u"set nocount on; x", T_MssqlSet);
    EXPECT_EQ(r.raw, " |nocount| |on");
    EXPECT_EQ(r.endToken, ";");
    EXPECT_EQ(r.lookahead, ';');

    // With no semicolon, the next statement's first word ends the SET. The blank before EXEC is
    // still collected, and the cleared look-ahead makes the grammar read EXEC afresh.
    r = rawStatement(u"set @a = 1 exec p", T_MssqlSet);
    EXPECT_EQ(r.raw, " |@a| |=| |1| ");
    EXPECT_EQ(r.lookahead, -1);
}

TEST(MssqlDriver, MessagesAtTheEndOfInput) {
    MssqlParse p(u"begin return 1 +");
    p.run();
    ASSERT_FALSE(p.messages.empty());
    const Message& m = p.messages.front();
    EXPECT_EQ(m.kind, spSyntaxError);
    // rfind with position 0 matches only at the very start, so this checks a prefix: the notes on
    // unclosed keywords follow the fixed words.
    EXPECT_EQ(m.errorText.rfind("end of input", 0), 0u) << m.errorText;
    // The pair in parentheses is line and column, both counted from 1.
    EXPECT_NE(m.errorText.find("\r\nCorresponding end keyword not found of: begin(1,1)\r\n"),
              std::string::npos)
        << m.errorText;
    // The message lists the expected tokens, each followed by a blank, hence the blank at its end.
    EXPECT_EQ(m.message.back(), ' ');
}

TEST(MssqlDriver, UnclosedBlockAtTheEnd) {
    // BEGIN alone may still go on as BEGIN TRAN, TRY or DIALOG, so the end of input right after
    // it is reported there, with the unclosed BEGIN; recovery then takes the word as the call
    // of a procedure at the start of the batch.
    for (const char16_t* sql : {u"begin", u"begin "}) {
        MssqlParse p(sql);
        // 0 does not mean the input was free of errors: a parse that recovered gives it too, so
        // callers have to look at the messages as well.
        EXPECT_EQ(p.run(), 0) << ToUtf8(sql);
        ASSERT_EQ(p.messages.size(), 1u) << ToUtf8(sql);
        EXPECT_EQ(p.messages[0].kind, spSyntaxError);
        EXPECT_NE(
            p.messages[0].errorText.find("Corresponding end keyword not found of: begin(1,1)"),
            std::string::npos);
    }
    // After a statement in the block the error token is shifted without a message; the end of
    // input that follows is skipped, so the parse is given up.
    MssqlParse p(u"begin select 1");
    // -1 marks a parse that was given up. The last message is then the fatal one; others may come
    // before it.
    EXPECT_EQ(p.run(), -1);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.back().kind, spFatalAbort);
    EXPECT_EQ(p.messages.back().errorText, "error 1001");
}

TEST(MssqlDriver, ExpectedTokensAreNamedInCodeOrder) {
    // After "+" an operand is expected: the named terminals of the state's shifts by ascending
    // code, at most 20, each followed by a blank.
    MssqlParse p(u"return 1 +");
    p.run();
    ASSERT_FALSE(p.messages.empty());
    // This list is exactly at the limit: five signs and fifteen words make 20 names. The signs
    // come first by their character codes, 40, 42, 43, 45 and 46, and further expected tokens are
    // cut off.
    EXPECT_EQ(p.messages.front().message,
              "( * + - . IDENTIFIER CASE NOT JOIN BY UNION TIMESTAMP UNIQUE IS CURSOR LIKE NULL "
              "TRIGGER USER TYPE ");
    // Nothing is left open in this input, so no balance note follows the fixed words.
    EXPECT_EQ(p.messages.front().errorText, "end of input");
}

// The notes are computed from the token list alone, without a parse, which allows inputs that are
// no valid statements.
TEST(MssqlDriver, BalanceNotesUseTheSqlServerKeywords) {
    struct Case {
        const char16_t* sql;
        const char* notes;
    };
    // BEGIN TRAN opens no block and needs no END, but it is recognised only when the two words are
    // not separated by a comment. An END closes a CASE as well as a BEGIN. Each unmatched keyword
    // gets a note of its own, in the order of the text: for "begin case" first column 1, then
    // column 7.
    const Case cases[] = {
        {u"case when a then b end", ""},
        {u"begin tran", ""},
        {u"begin /*c*/ tran", "\r\nCorresponding end keyword not found of: begin(1,1)\r\n"},
        {u"x end begin", "\r\nCorresponding begin keyword not found of: end(1,3)\r\n"},
        {u"begin case", "\r\nCorresponding end keyword not found of: begin(1,1)\r\n"
                        "\r\nCorresponding end keyword not found of: case(1,7)\r\n"},
    };
    for (const Case& c : cases) {
        MssqlParse p(c.sql);
        // EndOfInputNotes works on the attached list, which run() would otherwise have set.
        p.parser.sourceTokens = &p.tokens;
        EXPECT_EQ(ToUtf8(p.parser.EndOfInputNotes()), c.notes) << ToUtf8(c.sql);
    }
}

// The END here belongs to the CASE. Were it not matched with it, a note would follow and the exact
// comparison below would fail.
TEST(MssqlDriver, BalancedCaseAddsNoNote) {
    MssqlParse p(u"return case when a = 1 then 2 end +");
    p.run();
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.front().errorText, "end of input");
}

TEST(MssqlDriver, EndWithoutBeginIsNoted) {
    MssqlParse p(u"return 1 end");
    p.run();
    bool noted = false;
    // All messages are searched, not only the first, so a note added during recovery would be
    // found too. END starts at column 10 of "return 1 end".
    for (const Message& m : p.messages)
        noted = noted || m.errorText.find("Corresponding begin keyword not found of: end(1,10)") !=
                             std::string::npos;
    // The END is the offending token here, not the end of input: the notes come only when the
    // error is met at the end.
    EXPECT_FALSE(noted);
    ASSERT_FALSE(p.messages.empty());
    // For an error before the end of input, the error text is just the offending token.
    EXPECT_EQ(p.messages.front().errorText, "end");
}

TEST(MssqlDriver, DeepNestingOverflowsTheStack) {
    std::u16string sql = u"return ";
    // An open parenthesis stays on the parser's stack until its partner is read, so more of them
    // than the stack has entries must overflow it. The matching closers below keep the input well
    // formed, leaving depth as the only reason to fail.
    for (int i = 0; i < kLrStackSize + 50; ++i) sql += u"(";
    sql += u"1";
    for (int i = 0; i < kLrStackSize + 50; ++i) sql += u")";
    MssqlParse p(sql);
    // Overflow has its own result code, 1, apart from the -1 of a parse given up after a syntax
    // error.
    EXPECT_EQ(p.run(), 1);
    // Both entries are indexed below, so the test stops if fewer arrived. The overflow is reported
    // first and the abort it causes second.
    ASSERT_GE(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].message, "yyparse stack overflow");
    EXPECT_EQ(p.messages[0].errorText, "error 1010");
    EXPECT_EQ(p.messages[1].kind, spFatalAbort);
}

}  // namespace
