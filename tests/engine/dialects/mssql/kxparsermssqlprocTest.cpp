// The T-SQL control of flow (IF, WHILE, TRY ... CATCH, GOTO and labels, WAITFOR, RECEIVE), the
// batch, transaction and error statements, the pass-through statements, the Service Broker
// conversations, DECLARE and DEALLOCATE, and CREATE or ALTER PROCEDURE, FUNCTION and TRIGGER.
// Most cases are an input and the dump of the statement wrapper the parse yields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

// Parses each input and compares the dump of the result with the expected text as one string. The
// match is exact, so a changed space, separator or field label in the tree printer breaks cases
// here even when the parser is unchanged. The expected texts are adjacent string literals that the
// compiler joins. Where a text is split means nothing, but the space at the end of a piece counts.
void expectDumps(const std::vector<DumpCase>& cases) {
    // The cases of a test share this one source line, so the line of a failure does not tell which
    // input broke; the SQL streamed after the check does. EXPECT rather than ASSERT lets the
    // remaining cases run after a mismatch.
    for (const DumpCase& c : cases) EXPECT_EQ(parsed(c.sql), c.dump) << ToUtf8(c.sql);
}

/// The statement node under the wrapper of a clean parse.
template <class T>
T* statementOf(MssqlParse& p) {
    // The parse itself runs inside expectClean, since neither this helper nor its callers call
    // run(). The root node must therefore not be read before this line.
    expectClean(p);
    // dynamic_cast on a null root gives null, so a parse that left no tree and a root of another
    // type both end in the null return below.
    auto* wrapper = dynamic_cast<_TMssqlStmt*>(p.parser.rootNode);
    // Null means either that there is no wrapper or that the statement is not a T, and the two
    // cannot be told apart here. Callers must check the result with ASSERT_NE before they use it.
    // They also keep p in scope as long as they use the node.
    return wrapper ? dynamic_cast<T*>(wrapper->StmtNode) : nullptr;
}

}  // namespace

// IF and ELSE nested with and without BEGIN ... END, ELSE IF chains, the ';' of the last branch
// moved onto the IF, the UPDATE() tests of a trigger, WHILE, TRY ... CATCH nested and inside IF
// and WHILE, GOTO and labels, WAITFOR in its forms and RECEIVE.
TEST(MssqlProcedural, ControlOfFlow) {
    // ELSE belongs to the nearest open IF: in "IF @a = 1 IF @b = 1 PRINT 1 ELSE PRINT 2" the inner
    // IF has raw=IF,ELSE and the outer only raw=IF. A condition that starts with an UPDATE() test
    // goes to update= instead of cond=. AND and OR have equal rank there and group from the left,
    // so "UPDATE(a) OR UPDATE(b) AND UPDATE(c)" gives an AND whose left side is the OR of a and b.
    // WHILE keeps its body in then=, as IF does. Empty TRY and CATCH lists dump as nil, and a ';'
    // before ELSE stays with the THEN branch.
    expectDumps({
        {u"IF @x = 1 SELECT 1 ELSE SELECT 2;",
         "_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@x} Const{T_Integer 1}) "
         "then=_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}} "
         "else=_TMssqlStmt{Query{[Target{Const{T_Integer 2}}]}} ; raw=IF,ELSE} ;}"},
        {u"IF @x = 1 PRINT 'a'; ELSE PRINT 'b';",
         "_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@x} Const{T_Integer 1}) "
         "then=_TMssqlStmt{Print{[Const{T_String 'a'}] raw=PRINT} ;} "
         "else=_TMssqlStmt{Print{[Const{T_String 'b'}] raw=PRINT}} ; raw=IF,ELSE} ;}"},
        {u"IF @a = 1 BEGIN PRINT 1 END ELSE IF @a = 2 PRINT 2 ELSE BEGIN PRINT 3 END",
         "_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@a} Const{T_Integer 1}) "
         "then=_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{Print{[Const{T_Integer 1}] "
         "raw=PRINT}}] END}} else=_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@a} Const{T_Integer "
         "2}) then=_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}} "
         "else=_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{Print{[Const{T_Integer 3}] "
         "raw=PRINT}}] END}} raw=IF,ELSE}} raw=IF,ELSE}}"},
        {u"IF @a = 1 IF @b = 1 PRINT 1 ELSE PRINT 2",
         "_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@a} Const{T_Integer 1}) "
         "then=_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@b} Const{T_Integer 1}) "
         "then=_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}} "
         "else=_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}} raw=IF,ELSE}} raw=IF}}"},
        {u"IF EXISTS (SELECT 1 FROM t) BEGIN IF @b = 1 BEGIN PRINT 1 END END ELSE PRINT 2",
         "_TMssqlStmt{If{ cond=Expr_Exists(EXISTS nil Query{[Target{Const{T_Integer 1}}] "
         "from=[Table{Attr{t}}] parens=1/0 raw=(,),SELECT} raw=EXISTS) "
         "then=_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@b} "
         "Const{T_Integer 1}) then=_TMssqlStmt{_TMssqlBlock{BEGIN "
         "[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}] END}} raw=IF}}] END}} "
         "else=_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}} raw=IF,ELSE}}"},
        {u"IF UPDATE(col1) OR NOT UPDATE(col2) PRINT 'x'",
         "_TMssqlStmt{If{ update=Expr_OR(OR Expr_FuncCall(nil Call{Attr{UPDATE} () "
         "args=[Attr{col1}]} nil) Expr_NOT(NOT nil Expr_FuncCall(nil Call{Attr{UPDATE} () "
         "args=[Attr{col2}]} nil))) then=_TMssqlStmt{Print{[Const{T_String 'x'}] raw=PRINT}} "
         "raw=IF}}"},
        {u"IF UPDATE(a) OR UPDATE(b) AND UPDATE(c) PRINT 1",
         "_TMssqlStmt{If{ update=Expr_AND(AND Expr_OR(OR Expr_FuncCall(nil Call{Attr{UPDATE} () "
         "args=[Attr{a}]} nil) Expr_FuncCall(nil Call{Attr{UPDATE} () args=[Attr{b}]} nil)) "
         "Expr_FuncCall(nil Call{Attr{UPDATE} () args=[Attr{c}]} nil)) "
         "then=_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}} raw=IF}}"},
        {u"IF UPDATE(c) AND EXISTS (SELECT 1) PRINT 1",
         "_TMssqlStmt{If{ update=Expr_AND(AND Expr_FuncCall(nil Call{Attr{UPDATE} () "
         "args=[Attr{c}]} nil) Expr_Exists(EXISTS nil Query{[Target{Const{T_Integer 1}}] "
         "parens=1/0 raw=(,),SELECT} raw=EXISTS)) then=_TMssqlStmt{Print{[Const{T_Integer 1}] "
         "raw=PRINT}} raw=IF}}"},
        {u"IF NOT UPDATE(c) AND (@a > 0) PRINT 1 ELSE PRINT 2",
         "_TMssqlStmt{If{ update=Expr_AND(AND Expr_NOT(NOT nil Expr_FuncCall(nil "
         "Call{Attr{UPDATE} () args=[Attr{c}]} nil)) Expr_Parenthesis(nil Expr_Comparison(> "
         "Attr{@a} Const{T_Integer 0}) nil ())) then=_TMssqlStmt{Print{[Const{T_Integer 1}] "
         "raw=PRINT}} else=_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}} raw=IF,ELSE}}"},
        {u"WHILE @i < 10 PRINT @i;",
         "_TMssqlStmt{While{ cond=Expr_Comparison(< Attr{@i} Const{T_Integer 10}) "
         "then=_TMssqlStmt{Print{[Attr{@i}] raw=PRINT}} ; raw=WHILE} ;}"},
        {u"WHILE @i < 10 BEGIN PRINT @i BREAK END",
         "_TMssqlStmt{While{ cond=Expr_Comparison(< Attr{@i} Const{T_Integer 10}) "
         "then=_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{Print{[Attr{@i}] raw=PRINT}} "
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlBreak raw=BREAK}}] END}} raw=WHILE}}"},
        {u"BEGIN TRY END TRY BEGIN CATCH END CATCH",
         "_TMssqlStmt{Try{nil catch=nil BEGIN TRY END TRY BEGIN CATCH END CATCH}}"},
        {u"BEGIN TRY SELECT 1 END TRY BEGIN CATCH END CATCH",
         "_TMssqlStmt{Try{[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] catch=nil BEGIN TRY "
         "END TRY BEGIN CATCH END CATCH}}"},
        {u"BEGIN TRY BEGIN TRY SELECT 1 END TRY BEGIN CATCH PRINT 2 END CATCH END TRY BEGIN CATCH "
         u"PRINT 3; RETURN END CATCH",
         "_TMssqlStmt{Try{[_TMssqlStmt{Try{[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] "
         "catch=[_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}}] BEGIN TRY END TRY BEGIN "
         "CATCH END CATCH}}] catch=[_TMssqlStmt{Print{[Const{T_Integer 3}] raw=PRINT} ;} "
         "_TMssqlStmt{_TMssqlReturn{nil raw=RETURN}}] BEGIN TRY END TRY BEGIN CATCH END CATCH}}"},
        {u"IF @a = 1 BEGIN TRY PRINT 1 END TRY BEGIN CATCH PRINT 2 END CATCH ELSE PRINT 3",
         "_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@a} Const{T_Integer 1}) "
         "then=_TMssqlStmt{Try{[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}] "
         "catch=[_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}}] BEGIN TRY END TRY BEGIN "
         "CATCH END CATCH}} else=_TMssqlStmt{Print{[Const{T_Integer 3}] raw=PRINT}} raw=IF,ELSE}}"},
        {u"WHILE 1 = 1 BEGIN TRY BREAK END TRY BEGIN CATCH CONTINUE END CATCH",
         "_TMssqlStmt{While{ cond=Expr_Comparison(= Const{T_Integer 1} Const{T_Integer 1}) "
         "then=_TMssqlStmt{Try{[_TMssqlStmt{_TMssqlDummyStmt{T_MssqlBreak raw=BREAK}}] "
         "catch=[_TMssqlStmt{_TMssqlDummyStmt{T_MssqlContinue raw=CONTINUE}}] BEGIN TRY END TRY "
         "BEGIN CATCH END CATCH}} raw=WHILE}}"},
        {u"GOTO done", "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlGoto target=done raw=GOTO}}"},
        {u"done:", "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlLabel raw=done:}}"},
        {u"WAITFOR DELAY '00:00:05'",
         "_TMssqlStmt{Waitfor{WAITFOR delay=DELAY delayv='00:00:05'}}"},
        {u"WAITFOR TIME @t", "_TMssqlStmt{Waitfor{WAITFOR time=TIME timev=@t}}"},
        {u"WAITFOR (RECEIVE TOP (1) * FROM q), TIMEOUT 500",
         "_TMssqlStmt{Waitfor{WAITFOR (=( )=) ,=, timeout=TIMEOUT timeoutv=500 "
         "receive=Receive{RECEIVE top=TOP ( 1 ) [Target{Attr{*}}] FROM Attr{q}}}}"},
        {u"WAITFOR (RECEIVE conversation_handle, message_body FROM q INTO @h, @b WHERE "
         u"conversation_group_id = @g)",
         "_TMssqlStmt{Waitfor{WAITFOR (=( )=) receive=Receive{RECEIVE "
         "[Target{Attr{conversation_handle}} ,|Target{Attr{message_body}}] FROM Attr{q} "
         "into=[Attr{@h} ,|Attr{@b}] where=Expr_Comparison(= Attr{conversation_group_id} "
         "Attr{@g})}}}"},
        {u"RECEIVE TOP (1) @m = message_body FROM q",
         "_TMssqlStmt{Receive{RECEIVE top=TOP ( 1 ) [Target{Expr_Assign(= Attr{@m} "
         "Attr{message_body})}] FROM Attr{q}}}"},
    });
}

// A column-update test cannot follow a general condition, GO is no statement of a block, and
// RAISERROR without parentheses takes two variables.
TEST(MssqlProcedural, RefusedForms) {
    // Most of these inputs have a close relative that parses in the other tests, so they mark
    // where the grammar stops. The test first and the condition second is accepted, as in "IF NOT
    // UPDATE(c) AND (@a > 0)", but not the other way round. GO is a statement when it stands
    // alone, and RAISERROR takes "@msgid @msg" but not one variable.
    for (const char16_t* sql :
         {u"IF (@a > 0) AND UPDATE(c) PRINT 1", u"IF @a = 1 AND UPDATE(c) PRINT 1",
          u"BEGIN SELECT 1 GO END", u"RAISERROR @msg"}) {
        MssqlParse p(sql);
        // The return value is dropped on purpose of the check below: run() can return 0 although a
        // syntax error was reported, as the test of errors in a procedure body shows. Only the
        // message list tells that an input was refused.
        p.run();
        // At least one message is enough. Its kind, text and position are left open here, so a
        // change in the wording of an error does not break this test.
        EXPECT_FALSE(p.messages.empty()) << ToUtf8(sql);
    }
}

// The UPDATE of a column-update test is marked as such, not as a function name.
TEST(MssqlProcedural, UpdateTestMarksItsKeyword) {
    // A lone UPDATE(c) has no AND, OR or NOT above it, so the expression at the top of the
    // condition is the one that holds the call.
    MssqlParse p(u"IF UPDATE(c) PRINT 1");
    auto* node = statementOf<_TMssqlIfElse>(p);
    ASSERT_NE(node, nullptr);
    // The two condition fields are alternatives. With a column-update test the general one stays
    // null, so code that walks only Condition never sees the test and must look at FuncCondition
    // as well.
    EXPECT_EQ(node->Condition, nullptr);
    // FuncCondition has to be cast before its operands can be reached. The ASSERT after each cast
    // ends the test on a null pointer instead of letting the next line dereference it.
    auto* test = dynamic_cast<TKxCustomExpression*>(node->FuncCondition);
    ASSERT_NE(test, nullptr);
    // The call is the left operand of the expression node, not the condition itself. The dumps
    // show the same nesting as Expr_FuncCall around Call.
    auto* call = dynamic_cast<TKx_FuncCall*>(test->lexpr);
    ASSERT_NE(call, nullptr);
    // The dumps print this name as Attr{UPDATE} without its object type, so a lost mark would
    // leave them unchanged. This check is what pins it down.
    EXPECT_EQ(call->funcname->FirstNameToken->DBObjType, ttobjTriggerUpdate);
}

// GO, USE, PRINT, REVERT, BEGIN TRANSACTION with names and marks, RAISERROR in its three forms.
TEST(MssqlProcedural, BatchTransactionAndErrorStatements) {
    // The number that opens a Raiserror dump is the form: 1 for the parenthesised list, 2 for two
    // variables, 3 for a message number with optional texts. In form 3 the ',' after the number is
    // optional: "50001 'text'" and "50001, 'text', @x" both parse, and only the second dumps ,=,
    // after first=50001. USE without a name is accepted and holds nil. The description after WITH
    // MARK may be missing, and then no desc= appears. Transaction names may be plain names or
    // variables.
    expectDumps({
        {u"GO", "_TMssqlStmt{Go{1 raw=GO}}"},
        {u"USE", "_TMssqlStmt{Use{nil raw=USE}}"},
        {u"USE master", "_TMssqlStmt{Use{master raw=USE}}"},
        {u"PRINT 'a', @b", "_TMssqlStmt{Print{[Const{T_String 'a'} ,|Attr{@b}] raw=PRINT}}"},
        {u"REVERT", "_TMssqlStmt{Revert{REVERT}}"},
        {u"REVERT WITH COOKIE = @c",
         "_TMssqlStmt{Revert{REVERT with=WITH cookie=COOKIE eq== var=@c}}"},
        {u"BEGIN TRAN", "_TMssqlStmt{BeginTran{BEGIN tran=TRAN}}"},
        {u"BEGIN DISTRIBUTED TRANSACTION t1 WITH MARK 'm'",
         "_TMssqlStmt{BeginTran{BEGIN distributed=DISTRIBUTED tran=TRANSACTION name=t1 with=WITH "
         "mark=MARK desc='m'}}"},
        {u"BEGIN TRANSACTION @name WITH MARK",
         "_TMssqlStmt{BeginTran{BEGIN tran=TRANSACTION name=@name with=WITH mark=MARK}}"},
        {u"RAISERROR ('msg', 16, 1) WITH NOWAIT, LOG",
         "_TMssqlStmt{Raiserror{1 RAISERROR ([Const{T_String 'msg'} ,|Const{T_Integer 16} "
         ",|Const{T_Integer 1}]) WITH[NOWAIT ,|LOG]}}"},
        {u"RAISERROR @msgid @msg", "_TMssqlStmt{Raiserror{2 RAISERROR first=@msgid second=@msg}}"},
        {u"RAISERROR 50001 'text'",
         "_TMssqlStmt{Raiserror{3 RAISERROR first=50001 messages=[Const{T_String 'text'}]}}"},
        {u"RAISERROR 50001, 'text', @x",
         "_TMssqlStmt{Raiserror{3 RAISERROR first=50001 ,=, messages=[Const{T_String 'text'} "
         ",|Attr{@x}]}}"},
        {u"RAISERROR 50001", "_TMssqlStmt{Raiserror{3 RAISERROR first=50001}}"},
    });
}

// Pass-through statements keep every token from their first keyword to the end of the statement
// as raw tokens; the two-word heads keep their second word too. A permission after REVOKE or a
// ',' and the query after WITH XMLNAMESPACES are part of the statement.
TEST(MssqlProcedural, PassThroughStatements) {
    // The raw list is joined with commas and whitespace is a token in it, so ", ," is a single
    // blank and "SELECT,,, ,INSERT" reads SELECT, comma, blank, INSERT. Blanks between the words
    // of the head are not kept. Inside a block or an IF the statement ends before the keyword that
    // starts the next one, and the blank before that keyword still belongs to it, hence "CHECKDB,
    // }". In "REVOKE SELECT ON t FROM u SELECT 1" the first SELECT is a permission and the second
    // a new statement. A closing ';' shows twice, as the last raw token and on the wrapper.
    expectDumps({
        {u"DBCC CHECKDB (x) WITH NO_INFOMSGS",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDBCC raw=DBCC,CHECKDB, ,(,x,), ,WITH, "
         ",NO_INFOMSGS}}"},
        {u"BACKUP DATABASE d TO DISK = 'x'",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlBackup raw=BACKUP,DATABASE, ,d, ,TO, ,DISK, ,=, "
         ",'x'}}"},
        {u"RESTORE DATABASE d FROM DISK = 'x'",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlRestore raw=RESTORE,DATABASE, ,d, ,FROM, ,DISK, ,=, "
         ",'x'}}"},
        {u"REVOKE SELECT, INSERT ON t FROM u CASCADE",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlRevoke raw=REVOKE,SELECT,,, ,INSERT, ,ON, ,t, "
         ",FROM, ,u, ,CASCADE}}"},
        {u"READTEXT t.c @p 0 10",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlReadText raw=READTEXT,t,.,c, ,@p, ,0, ,10}}"},
        {u"OPEN SYMMETRIC KEY k DECRYPTION BY CERTIFICATE c",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlOpenSymmetricKey raw=OPEN,SYMMETRIC,KEY, ,k, "
         ",DECRYPTION, ,BY, ,CERTIFICATE, ,c}}"},
        {u"CLOSE SYMMETRIC KEY k",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlCloseSymmetricKey raw=CLOSE,SYMMETRIC,KEY, ,k}}"},
        {u"WITH XMLNAMESPACES ('uri' AS ns) SELECT (SELECT 1) FROM t",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlWithXMLNAMESPACES raw=WITH,XMLNAMESPACES, ,(,'uri', "
         ",AS, ,ns,), ,SELECT, ,(,SELECT, ,1,), ,FROM, ,t}}"},
        {u"BEGIN DBCC CHECKDB END",
         "_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDBCC "
         "raw=DBCC,CHECKDB, }}] END}}"},
        {u"IF @a = 1 DBCC CHECKDB ELSE PRINT 1",
         "_TMssqlStmt{If{ cond=Expr_Comparison(= Attr{@a} Const{T_Integer 1}) "
         "then=_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDBCC raw=DBCC,CHECKDB, }} "
         "else=_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}} raw=IF,ELSE}}"},
        {u"BEGIN REVOKE SELECT ON t FROM u SELECT 1 END",
         "_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{_TMssqlDummyStmt{T_MssqlRevoke "
         "raw=REVOKE,SELECT, ,ON, ,t, ,FROM, ,u, }} _TMssqlStmt{Query{[Target{Const{T_Integer "
         "1}}]}}] END}}"},
        {u"BEGIN REVOKE SELECT ON t FROM u; SELECT 1 END",
         "_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{_TMssqlDummyStmt{T_MssqlRevoke "
         "raw=REVOKE,SELECT, ,ON, ,t, ,FROM, ,u,;} ;} _TMssqlStmt{Query{[Target{Const{T_Integer "
         "1}}]}}] END}}"},
        {u"BEGIN WITH XMLNAMESPACES ('uri' AS ns) SELECT 1 PRINT 2 END",
         "_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{_TMssqlDummyStmt{T_MssqlWithXMLNAMESPACES "
         "raw=WITH,XMLNAMESPACES, ,(,'uri', ,AS, ,ns,), ,SELECT, ,1, }} "
         "_TMssqlStmt{Print{[Const{T_Integer 2}] raw=PRINT}}] END}}"},
    });
}

// BEGIN DIALOG starts like a block or BEGIN TRAN, and END CONVERSATION starts like the end of a
// block, so the parser has to look past the first word. The cases nested in BEGIN ... END check
// this: in "BEGIN END CONVERSATION @h; END" the first END opens a statement and the second closes
// the block.
TEST(MssqlProcedural, ServiceBrokerConversations) {
    // Optional parts leave no trace in the dump when they are missing, such as conversation= or
    // the message type of SEND. The target service may be a string, which keeps its quotes, or a
    // variable; the initiator is a plain name here. The ',' between dialog options is optional:
    // "LIFETIME = 60, ENCRYPTION = ON" dumps ,=, between the two, while "RELATED_CONVERSATION = @r
    // LIFETIME = 60" parses without one.
    expectDumps({
        {u"BEGIN DIALOG @h FROM SERVICE s1 TO SERVICE 's2'",
         "_TMssqlStmt{BeginDialog{BEGIN dialog=DIALOG handle=@h from=FROM service=SERVICE "
         "initiator=s1 to=TO service=SERVICE target='s2'}}"},
        {u"BEGIN DIALOG CONVERSATION @h FROM SERVICE s1 TO SERVICE 's2', 'current database' ON "
         u"CONTRACT c WITH ENCRYPTION = OFF",
         "_TMssqlStmt{BeginDialog{BEGIN dialog=DIALOG conversation=CONVERSATION handle=@h "
         "from=FROM service=SERVICE initiator=s1 to=TO service=SERVICE target='s2' ,=, "
         "instance='current database' on=ON contract=CONTRACT name=c options=DialogOptions{WITH "
         "encryption=ENCRYPTION eq== value=OFF}}}"},
        {u"BEGIN DIALOG @h FROM SERVICE s1 TO SERVICE 's2' WITH LIFETIME = 60, ENCRYPTION = ON",
         "_TMssqlStmt{BeginDialog{BEGIN dialog=DIALOG handle=@h from=FROM service=SERVICE "
         "initiator=s1 to=TO service=SERVICE target='s2' options=DialogOptions{WITH "
         "lifetime=LIFETIME eq== value=60 ,=, encryption=ENCRYPTION eq== value=ON}}}"},
        {u"BEGIN DIALOG @h FROM SERVICE s1 TO SERVICE 's2' WITH RELATED_CONVERSATION = @r LIFETIME "
         u"= 60",
         "_TMssqlStmt{BeginDialog{BEGIN dialog=DIALOG handle=@h from=FROM service=SERVICE "
         "initiator=s1 to=TO service=SERVICE target='s2' options=DialogOptions{WITH "
         "related=RELATED_CONVERSATION eq== handle=@r lifetime=LIFETIME eq== value=60}}}"},
        {u"SEND ON CONVERSATION @h", "_TMssqlStmt{Send{SEND ON CONVERSATION @h}}"},
        {u"SEND ON CONVERSATION @h MESSAGE TYPE m (@body)",
         "_TMssqlStmt{Send{SEND ON CONVERSATION @h message=MESSAGE type=TYPE name=m (=( )=) "
         "body=Attr{@body}}}"},
        {u"END CONVERSATION @h", "_TMssqlStmt{EndConversation{END CONVERSATION @h}}"},
        {u"BEGIN END CONVERSATION @h; END",
         "_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{EndConversation{END CONVERSATION @h} ;}] "
         "END}}"},
        {u"BEGIN BEGIN TRAN BEGIN DIALOG @h FROM SERVICE s TO SERVICE @t END",
         "_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{BeginTran{BEGIN tran=TRAN}} "
         "_TMssqlStmt{BeginDialog{BEGIN dialog=DIALOG handle=@h from=FROM service=SERVICE "
         "initiator=s to=TO service=SERVICE target=@t}}] END}}"},
        {u"END CONVERSATION @h WITH CLEANUP",
         "_TMssqlStmt{EndConversation{END CONVERSATION @h with=WITH cleanup=CLEANUP}}"},
        {u"END CONVERSATION @h WITH ERROR = 50000 DESCRIPTION = 'failed'",
         "_TMssqlStmt{EndConversation{END CONVERSATION @h with=WITH error=ERROR eq== code=50000 "
         "description=DESCRIPTION eq== text='failed'}}"},
    });
}

// Scalar variables with initial values, cursor variables (CURSOR in any case), table variables,
// cursors with ISO options or option words, DEALLOCATE of names and variables.
TEST(MssqlProcedural, Declarations) {
    // The word after Var tells the three sorts of variable apart: generic, cursor and table. A
    // cursor variable keeps CURSOR as it was spelled, so "Cursor" stays "Cursor" in its type. For
    // a named cursor the place of the words decides where they go: INSENSITIVE and SCROLL before
    // CURSOR become options=, while LOCAL and FAST_FORWARD after it become the list words=. In
    // DEALLOCATE a variable is also kept among the raw tokens, as in raw=DEALLOCATE,@c, but a
    // plain name is not, and GLOBAL sets a flag besides its raw token.
    expectDumps({
        {u"DECLARE @a int = 5, @b AS varchar(10)",
         "_TMssqlStmt{Declare{[Var{generic @a Type{lfdInt int} = Const{T_Integer 5}} "
         ",|Var{generic @b as=AS Type{lfdVarchar varchar (=( len=10 )=)}}] raw=DECLARE}}"},
        {u"DECLARE @c CURSOR, @d Cursor",
         "_TMssqlStmt{Declare{[Var{cursor @c Type{lfdGeneric CURSOR}} ,|Var{cursor @d "
         "Type{lfdGeneric Cursor}}] raw=DECLARE}}"},
        {u"DECLARE @t TABLE (id int, name varchar(10))",
         "_TMssqlStmt{Declare{[Var{table @t TABLE([Column{id Type{lfdInt int}} ,|Column{name "
         "Type{lfdVarchar varchar (=( len=10 )=)}}])}] raw=DECLARE}}"},
        {u"DECLARE @t AS TABLE (id int)",
         "_TMssqlStmt{Declare{[Var{table @t as=AS TABLE([Column{id Type{lfdInt int}}])}] "
         "raw=DECLARE}}"},
        {u"DECLARE c1 INSENSITIVE SCROLL CURSOR FOR SELECT 1",
         "_TMssqlStmt{DeclareCursor{c1 options=INSENSITIVE SCROLL Query{[Target{Const{T_Integer "
         "1}}]} raw=DECLARE,CURSOR,FOR}}"},
        {u"DECLARE c1 CURSOR LOCAL FAST_FORWARD FOR SELECT a FROM t",
         "_TMssqlStmt{DeclareCursor{c1 words=[LOCAL FAST_FORWARD] Query{[Target{Attr{a}}] "
         "from=[Table{Attr{t}}]} raw=DECLARE,CURSOR,FOR}}"},
        {u"DECLARE c1 CURSOR FOR WITH x AS (SELECT 1 AS a) SELECT a FROM x",
         "_TMssqlStmt{DeclareCursor{c1 Query{[Target{Attr{a}}] from=[Table{Attr{x}}]} "
         "raw=DECLARE,CURSOR,FOR}}"},
        {u"DEALLOCATE c1",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDeallocate name=c1 raw=DEALLOCATE}}"},
        {u"DEALLOCATE CURSOR c1",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDeallocate cursor=CURSOR name=c1 raw=DEALLOCATE}}"},
        {u"DEALLOCATE GLOBAL c1",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDeallocate name=c1 global raw=DEALLOCATE,GLOBAL}}"},
        {u"DEALLOCATE @c",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDeallocate name=@c raw=DEALLOCATE,@c}}"},
        {u"DEALLOCATE GLOBAL @c",
         "_TMssqlStmt{_TMssqlDummyStmt{T_MssqlDeallocate name=@c global "
         "raw=DEALLOCATE,GLOBAL,@c}}"},
    });
}

// Procedures with their parameter forms, options, FOR REPLICATION and EXTERNAL NAME; scalar,
// inline and multi-statement table-valued functions; DML and DDL triggers; ALTER and CREATE OR
// ALTER of each.
TEST(MssqlProcedural, Routines) {
    // AS has two roles: in "@s AS varchar(10) = 'x' OUT AS SELECT 1" the first belongs to the
    // parameter and the second opens the body. A procedure may have nothing after AS, and "p ()"
    // differs from "p" only by its parens. CREATE OR ALTER is dumped as CREATE with OR,ALTER among
    // the raw tokens. Scalar and multi-statement functions keep a block in body1, while an inline
    // one keeps a single RETURN in body2. DML trigger events are plain keywords, but DDL events
    // such as CREATE_TABLE are nodes of their own.
    expectDumps({
        {u"CREATE PROCEDURE p AS SELECT 1; SELECT 2",
         "_TMssqlStmt{Procedure{CREATE PROCEDURE Attr{p} replication=0 "
         "body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]} ;} "
         "_TMssqlStmt{Query{[Target{Const{T_Integer 2}}]}}] raw=AS}}"},
        {u"CREATE PROC p;2 @a int AS RETURN",
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} number=2 params=[Param{@a Type{lfdInt int}}] "
         "replication=0 body=[_TMssqlStmt{_TMssqlReturn{nil raw=RETURN}}] raw=;,AS}}"},
        {u"CREATE PROC p (@a int = 1 OUTPUT) WITH RECOMPILE, ENCRYPTION FOR REPLICATION AS SELECT "
         u"1",
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} parens params=[Param{@a Type{lfdInt int} "
         "suffix=Suffix{ eq== mode=OUTPUT default=Const{T_Integer 1}}}] options=With{WITH "
         "1:RECOMPILE ,|2:ENCRYPTION} replication=1 "
         "body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] raw=(,),AS}}"},
        {u"CREATE PROC p @a int AS",
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} params=[Param{@a Type{lfdInt int}}] "
         "replication=0 raw=AS}}"},
        {u"CREATE PROC p @a int AS EXTERNAL NAME asm.cls.m",
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} params=[Param{@a Type{lfdInt int}}] "
         "replication=0 external=EXTERNAL name=NAME method=Attr{asm dot=. parts=[cls .|m]} "
         "raw=AS}}"},
        {u"CREATE PROC p @c CURSOR VARYING OUTPUT, @t dbo.tt READONLY, @s AS varchar(10) = 'x' OUT "
         u"AS SELECT 1",
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} params=[Param{@c Type{lfdGeneric CURSOR} "
         "suffix=Suffix{ varying=VARYING mode=OUTPUT}} ,|Param{@t Type{lfdpldt_userdef tt "
         "arg=Attr{dbo dot=. parts=[tt]}} suffix=Suffix{ mode=READONLY}} ,|Param{@s as=AS "
         "Type{lfdVarchar varchar (=( len=10 )=)} suffix=Suffix{ eq== mode=OUT "
         "default=Const{T_String 'x'}}}] replication=0 "
         "body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] raw=AS}}"},
        {u"CREATE PROC p () AS SELECT 1",
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} parens replication=0 "
         "body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] raw=(,),AS}}"},
        {u"ALTER PROCEDURE p WITH EXECUTE AS OWNER AS SELECT 1",
         "_TMssqlStmt{Procedure{ALTER PROCEDURE Attr{p} options=With{WITH 3:EXECUTE,AS,OWNER} "
         "replication=0 body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] raw=AS}}"},
        {u"CREATE OR ALTER PROCEDURE p AS SELECT 1",
         "_TMssqlStmt{Procedure{CREATE PROCEDURE Attr{p} replication=0 "
         "body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] raw=OR,ALTER,AS}}"},
        {u"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
         "_TMssqlStmt{Function{CREATE Attr{f} uftScalar returns=Type{lfdInt int} as=AS "
         "body1=_TMssqlBlock{BEGIN [_TMssqlStmt{_TMssqlReturn{Const{T_Integer 1} raw=RETURN}}] "
         "END} raw=FUNCTION,(,),RETURNS}}"},
        {u"CREATE FUNCTION f(@a int) RETURNS TABLE AS RETURN (SELECT 1 AS x)",
         "_TMssqlStmt{Function{CREATE Attr{f} uftInlineTableValued params=[Param{@a Type{lfdInt "
         "int}}] table= kind=2 raw=TABLE as=AS body2=_TMssqlReturn{Expr_subquery(nil "
         "Query{[Target{Const{T_Integer 1} alias=as [x]}] parens=1/0 raw=(,),SELECT} nil) "
         "raw=RETURN} raw=FUNCTION,(,),RETURNS}}"},
        {u"CREATE FUNCTION f() RETURNS @t TABLE (a int) AS BEGIN RETURN END",
         "_TMssqlStmt{Function{CREATE Attr{f} uftMultiStatementTableValued table= kind=3 "
         "[Column{a Type{lfdInt int}}] raw=@t,TABLE,(,) as=AS body1=_TMssqlBlock{BEGIN "
         "[_TMssqlStmt{_TMssqlReturn{nil raw=RETURN}}] END} raw=FUNCTION,(,),RETURNS}}"},
        {u"CREATE FUNCTION f(@a int, @b int = 2) RETURNS int WITH SCHEMABINDING, RETURNS NULL ON "
         u"NULL INPUT BEGIN RETURN @a + @b END",
         "_TMssqlStmt{Function{CREATE Attr{f} uftScalar params=[Param{@a Type{lfdInt int}} "
         ",|Param{@b Type{lfdInt int} suffix=Suffix{ eq== default=Const{T_Integer 2}}}] "
         "returns=Type{lfdInt int} options=With{WITH 3:SCHEMABINDING "
         ",|3:RETURNS,NULL,ON,NULL,INPUT} body1=_TMssqlBlock{BEGIN "
         "[_TMssqlStmt{_TMssqlReturn{Expr_Arithmetic(+ Attr{@a} Attr{@b}) raw=RETURN}}] END} "
         "raw=FUNCTION,(,),RETURNS}}"},
        {u"CREATE OR ALTER FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
         "_TMssqlStmt{Function{CREATE Attr{f} uftScalar returns=Type{lfdInt int} as=AS "
         "body1=_TMssqlBlock{BEGIN [_TMssqlStmt{_TMssqlReturn{Const{T_Integer 1} raw=RETURN}}] "
         "END} raw=OR,ALTER,FUNCTION,(,),RETURNS}}"},
        {u"CREATE TRIGGER tr ON t AFTER INSERT, UPDATE AS PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDMLTrigger ON table=Attr{t} timing=AFTER "
         "events=[INSERT ,|UPDATE] AS body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}]}}"},
        {u"CREATE TRIGGER tr ON v INSTEAD OF DELETE AS IF UPDATE(c) PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDMLTrigger ON table=Attr{v} "
         "timing=INSTEAD OF events=[DELETE] AS body=[_TMssqlStmt{If{ update=Expr_FuncCall(nil "
         "Call{Attr{UPDATE} () args=[Attr{c}]} nil) then=_TMssqlStmt{Print{[Const{T_Integer 1}] "
         "raw=PRINT}} raw=IF}}]}}"},
        {u"CREATE TRIGGER tr ON t WITH ENCRYPTION FOR INSERT WITH APPEND NOT FOR REPLICATION AS "
         u"PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDMLTrigger ON table=Attr{t} with=WITH "
         "ENCRYPTION timing=FOR events=[INSERT] append=WITH APPEND replication=NOT FOR "
         "REPLICATION AS body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}]}}"},
        {u"CREATE TRIGGER tr ON t WITH EXECUTE AS CALLER AFTER DELETE AS PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDMLTrigger ON table=Attr{t} with=WITH "
         "EXECUTE raw=AS,CALLER timing=AFTER events=[DELETE] AS "
         "body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}]}}"},
        {u"CREATE TRIGGER tr ON DATABASE FOR CREATE_TABLE, DROP_TABLE AS PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDDLTrigger ON database=DATABASE "
         "timing=FOR events=[T_DummyNode{CREATE_TABLE nil} ,|T_DummyNode{DROP_TABLE nil}] AS "
         "body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}]}}"},
        {u"CREATE TRIGGER tr ON DATABASE WITH ENCRYPTION AFTER ALTER_TABLE AS PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDDLTrigger ON database=DATABASE "
         "dbwith=WITH [T_DummyNode{ENCRYPTION nil}] timing=AFTER events=[T_DummyNode{ALTER_TABLE "
         "nil}] AS body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}]}}"},
        {u"ALTER TRIGGER tr ON t FOR INSERT AS PRINT 1",
         "_TMssqlStmt{Trigger{ALTER TRIGGER Attr{tr} mttDMLTrigger ON table=Attr{t} timing=FOR "
         "events=[INSERT] AS body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}]}}"},
        {u"CREATE OR ALTER TRIGGER tr ON t FOR INSERT AS PRINT 1",
         "_TMssqlStmt{Trigger{CREATE TRIGGER Attr{tr} mttDMLTrigger ON table=Attr{t} timing=FOR "
         "events=[INSERT] AS body=[_TMssqlStmt{Print{[Const{T_Integer 1}] raw=PRINT}}] "
         "raw=OR,ALTER}}"},
    });
}

// The ';' that numbers a procedure ends no statement.
TEST(MssqlProcedural, ProcedureNumberSemicolon) {
    // If this ';' closed the statement, the parse would stop at "CREATE PROC p" and the number, AS
    // and the body would be left over.
    MssqlParse p(u"CREATE PROC p;2 AS RETURN");
    auto* node = statementOf<_TMssqlCreateProcedure>(p);
    ASSERT_NE(node, nullptr);
    // The two raw tokens are the ';' and AS, as raw=;,AS shows for the numbered procedure among
    // the routines. This is an ASSERT because the next line reads item 0.
    ASSERT_EQ(node->GetRawTokens()->Count(), 2);
    // The ';' has a token type of its own here. A dump prints raw tokens as text, so it could not
    // show a wrong type.
    EXPECT_EQ(node->GetRawTokens()->GetItem(0)->TokenType, ttSemicolon2);
}

// Nested statements are reported before the statement that holds them; WHILE reports the IF
// kind, a routine its batch-level kind; a function's body block is no statement of its own.
TEST(MssqlProcedural, ReportedStatementKinds) {
    struct KindCase {
        const char16_t* sql;
        // The kinds in the order in which the parser reports them, so inner statements come first
        // and the outermost one last.
        std::vector<TSqlStatementType> kinds;
    };
    // The second statement of "PRINT 1 SELECT 2" is still part of the procedure, so both come
    // before sstMssqlCreateProcedure. BEGIN TRAN needs no END and is reported as a body statement
    // of the trigger. A TRY ... CATCH reports what it holds and then itself as sstUnknown, so a
    // listener cannot recognise it by its kind.
    const KindCase cases[] = {
        {u"CREATE PROC p AS PRINT 1 SELECT 2", {sstMssqlPrint, sstSelect, sstMssqlCreateProcedure}},
        {u"WHILE 1 = 1 BREAK", {sstMssqlBreak, sstMssqlIf}},
        {u"CREATE TRIGGER tr ON t FOR INSERT AS BEGIN TRAN",
         {sstMssqlBeginTran, sstMssqlCreateTrigger}},
        {u"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
         {sstMssqlReturn, sstMssqlCreateFunction}},
        {u"GO", {sstMssqlGo}},
        {u"DECLARE @a int", {sstMssqlDeclare}},
        {u"BEGIN TRY PRINT 1 END TRY BEGIN CATCH END CATCH", {sstMssqlPrint, sstUnknown}},
    };
    for (const KindCase& c : cases) {
        // A new parser for each case, with its own empty list, keeps the reports of one input out
        // of the next.
        MssqlParse p(c.sql);
        std::vector<TSqlStatementType> kinds;
        // The callback must be set before the parse, because statements are reported while it
        // runs. It captures the list by reference, so the list has to stay alive until the parse
        // is over.
        p.parser.SetOnGetRawSqlStatement(
            [&kinds](TKxComponent*, TSqlStatementType kind, int, int) { kinds.push_back(kind); });
        // This call runs the parse and so fills the list; before it the list is empty.
        expectClean(p, c.sql);
        // Comparing whole vectors checks order and count together, so a statement reported twice,
        // or a block reported as an extra statement, fails as well as a wrong kind.
        EXPECT_EQ(kinds, c.kinds) << ToUtf8(c.sql);
    }
}

// A procedure with two body statements: the body statements are reported first, each range
// starting after the one before; the procedure's range begins after the second.
TEST(MssqlProcedural, ReportedRanges) {
    MssqlParse p(u"CREATE PROC p AS PRINT 1 SELECT 2");
    // One {start, end} pair for each report, in the order of the reports.
    std::vector<std::vector<int>> ranges;
    // Set before expectClean for the same reason as in the test of the kinds: the reports come
    // during the parse.
    p.parser.SetOnGetRawSqlStatement(
        [&ranges](TKxComponent*, TSqlStatementType, int start, int end) {
            ranges.push_back({start, end});
        });
    expectClean(p);
    // The numbers are token positions from 0, blanks included, and the end is inclusive. CREATE is
    // 0, PROC 2, p 4, AS 6, PRINT 8 and its 1 is 10, so the first range also covers the head of
    // the procedure. The second takes the blank at 11, SELECT at 12 and the 2 at 14. Nothing is
    // left for the procedure itself, which gets start 15 and end 14. A listener must therefore
    // accept a start beyond the end and cannot take this range as the text of the procedure.
    EXPECT_EQ(ranges, (std::vector<std::vector<int>>{{0, 10}, {11, 14}, {15, 14}}));
}

// A statement of a procedure body that does not parse: the message names its line and column,
// the statement becomes an error statement, and the statements after it parse, in a block and
// directly in the body.
TEST(MssqlProcedural, SyntaxErrorInAProcedureBody) {
    struct ErrorCase {
        const char16_t* sql;
        // The line of the faulty statement counted from 1, with each \n in the input starting a
        // new one. The extra BEGIN line of the first input makes it 4 there and 3 in the second.
        int line;
        const char* dump;
    };
    // Both inputs hold the same faulty "SELECT FROM WHERE" between two good statements, once
    // inside BEGIN ... END and once directly in the body. FROM and WHERE start no statement, so
    // recovery passes over them and goes on at PRINT.
    const ErrorCase cases[] = {
        {u"CREATE PROC p AS\nBEGIN\n  SELECT 1\n  SELECT FROM WHERE\n  PRINT 2\nEND", 4,
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} replication=0 "
         "body=[_TMssqlStmt{_TMssqlBlock{BEGIN [_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}} "
         "_TMssqlStmt{_TMssqlErrorStmt{SELECT}} _TMssqlStmt{Print{[Const{T_Integer 2}] "
         "raw=PRINT}}] END}}] raw=AS}}"},
        {u"CREATE PROC p AS\n  SELECT 1\n  SELECT FROM WHERE\n  PRINT 2", 3,
         "_TMssqlStmt{Procedure{CREATE PROC Attr{p} replication=0 "
         "body=[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}} "
         "_TMssqlStmt{_TMssqlErrorStmt{SELECT}} _TMssqlStmt{Print{[Const{T_Integer 2}] "
         "raw=PRINT}}] raw=AS}}"},
    };
    for (const ErrorCase& c : cases) {
        MssqlParse p(c.sql);
        // After a recovery run() still returns 0, so a caller that looks only at the return value
        // takes this input for a good one. The messages have to be read too.
        EXPECT_EQ(p.run(), 0) << ToUtf8(c.sql);
        // The tree stays complete around the error: the error statement keeps its place between
        // SELECT 1 and PRINT 2 and is dumped with its first word only.
        EXPECT_EQ(dump(p.parser.rootNode), c.dump);
        // One faulty statement gives exactly two messages, the syntax error and the note of the
        // recovery. ASSERT protects the indexing below, and on a failure it also leaves the test,
        // so a later input is not tried.
        ASSERT_EQ(p.messages.size(), 2u) << ToUtf8(c.sql);
        EXPECT_EQ(p.messages[0].kind, spSyntaxError);
        // The error names the token at which the parse failed, not the start of the statement:
        // SELECT alone is fine, and FROM is the first word that cannot follow it.
        EXPECT_EQ(p.messages[0].errorText, "FROM");
        EXPECT_EQ(p.messages[0].line, c.line);
        // Columns count from 1. Two blanks, the six letters of SELECT and one blank fill columns 1
        // to 9, so FROM starts at 10 in both inputs.
        EXPECT_EQ(p.messages[0].column, 10);
        // The recovery is reported after the error that caused it, so code that wants the cause
        // can take the first message.
        EXPECT_EQ(p.messages[1].kind, spmssqlrecover);
    }
}
