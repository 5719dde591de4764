// The T-SQL EXECUTE forms, SET, FETCH, OPEN and CLOSE, GRANT, the DROP statements, CREATE TYPE,
// CREATE STATISTICS, TRUNCATE TABLE, the statements held as raw tokens, THROW, ENABLE and DISABLE
// TRIGGER and the transaction statements. Most cases are an input and the dump of the statement
// wrapper the parse yields; the nodes of these statements are dumped here, the rest by treedump.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "engine/dialects/mssql/mssqlparsecheck.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "platform/widestring.h"
#include "tools/treedump/treedump.h"

using namespace zant;
using namespace zant::treedump;

namespace {

// Declared ahead of its definition because the helpers below and node() call each other: items()
// and clauseTokens() hand nested nodes back to node(), which prints lists and clauses through
// them.
std::string node(TKx_Node* n);

// Joins the raw tokens of a node with commas and puts " raw=" in front, or gives an empty string
// when there are none, so callers append it without a test. Blank tokens are printed as they
// stand: SET NOCOUNT ON gives " raw=SET,NOCOUNT, ,ON", where the lone blank between two commas is
// one token.
std::string raw(TKx_Node* n) {
    TSourceTokenList* tokens = n->GetRawTokens();
    if (tokens == nullptr || tokens->Count() == 0) return "";
    std::string out = " raw=";
    for (int i = 0; i < tokens->Count(); ++i) out += (i > 0 ? "," : "") + text(tokens->GetItem(i));
    return out;
}

// An absent token leaves no trace in the dump, so an expected string also proves which optional
// words were not set. The value follows the name and one "=", hence a slot "eq" holding the token
// "=" prints as "eq==".
std::string slot(const char* name, const TSourceToken* token) {
    return token ? std::string(" ") + name + "=" + text(token) : "";
}

// Prints a list whose items may be tokens or nodes. A null list gives "nil" and an empty one "[]",
// so the two stay apart. The separator is read from the item that follows it and printed before a
// bar: "u, r" as grantees becomes "[Attr{u} ,|Attr{r}]".
std::string items(TKx_List* l) {
    if (l == nullptr) return "nil";
    std::string out = "[";
    for (int i = 0; i < l->Count(); ++i) {
        TKxVisitedAbs* v = l->GetItems(i);
        out += i > 0 ? " " : "";
        // Tokens are tried before nodes because each kind is asked for its separator in its own
        // way, a getter here and a field below.
        if (auto* t = dynamic_cast<TSourceToken*>(v)) {
            out += (t->GetSeparatorToken() ? text(t->GetSeparatorToken()) + "|" : "") + text(t);
            continue;
        }
        auto* n = dynamic_cast<TKx_Node*>(v);
        // An item that is neither token nor node leaves n null; the separator test is guarded
        // against that, and node() passes the null on to dump().
        out += (n && n->SeparatorToken ? text(n->SeparatorToken) + "|" : "") + node(n);
    }
    return out + "]";
}

// Prints the four token slots, then Node1, then the raw tokens of a general purpose clause node.
// Node3 and Int1 are left out, so a caller that needs them prints them itself, as the FETCH and
// GRANT branches do.
std::string clauseTokens(TKx_DummyNode* c) {
    if (c == nullptr) return "nil";
    std::string out = "(";
    // The size test is true once something follows the opening parenthesis, so blanks stand
    // between tokens and not before the first. Node1 takes its blank in any case, which is why a
    // trigger target without tokens reads "( Attr{t})" and one with a word reads "(DATABASE)".
    for (TSourceToken* t : {c->Token1, c->Token2, c->Token3, c->Token4})
        if (t) out += (out.size() > 1 ? " " : "") + text(t);
    return out + (c->Node1 ? " " + node(c->Node1) : "") + raw(c) + ")";
}

// Tries one class after another and the first match wins, so a class derived from another in this
// chain has to be tested before its base. What no branch takes, null included, reaches dump() at
// the end. Parts printed with dump() leave this function for good: statements nested there appear
// in treedump's notation, not in the one built here.
std::string node(TKx_Node* n) {
    if (auto* s = dynamic_cast<_TMssqlSet*>(n)) {
        // The kind comes first because it tells which of the later parts to expect: mstLocalVar
        // has a value, mstLocalVarCursor a query, mstXmlMethod a call, and mstSetCmd nothing but
        // raw tokens.
        std::string out = "Set{" + std::string(EnumName(s->SetKind)) + slot("set", s->SetToken);
        if (s->Variable) out += " var=" + dump(s->Variable);
        out += slot("op", s->OperatorToken) + slot("cursor", s->CursorToken) +
               slot("scope", s->CursorScope) + slot("scroll", s->ScrollOption) +
               slot("type", s->TypeOption) + slot("concurrency", s->ConcurrencyOption) +
               slot("warning", s->WarningOption) + slot("for", s->ForToken);
        if (s->Value) out += " value=" + dump(s->Value);
        if (s->CursorQuery) out += " query=" + dump(s->CursorQuery);
        if (s->MethodCall) out += " call=" + dump(s->MethodCall);
        return out + raw(s) + "}";
    }
    // The orientation is printed as its number and its clause. By the cases below 1 is NEXT, 2
    // PRIOR, 3 FIRST, 4 LAST, 5 a bare FROM, 6 ABSOLUTE and 7 RELATIVE; a FETCH with just the
    // cursor name has no orientation node at all.
    if (auto* f = dynamic_cast<_TMssqlFetch*>(n)) {
        std::string out = "Fetch{" + text(f->CursorName) + (f->IsGlobal ? " global" : "");
        if (f->Orientation)
            out += " orientation=" + std::to_string(f->Orientation->Int1) +
                   clauseTokens(f->Orientation);
        if (f->IntoClause)
            out += " " + text(f->IntoClause->IntoToken) + "=" + items(f->IntoClause->Variables);
        return out + raw(f) + "}";
    }
    // Shows the permission the parser chose next to the words it was read from, so a wrong enum
    // value and a wrong token span both break the comparison.
    if (auto* p = dynamic_cast<_TMssqlPermission*>(n))
        return std::string(EnumName(p->PermType)) + "(" + ToUtf8(p->GetAsText()) + ")";
    if (auto* g = dynamic_cast<_TMssqlGrant*>(n)) {
        std::string out = "Grant{" + text(g->GrantToken) + slot("all", g->AllToken) +
                          slot("privileges", g->PrivilegesToken);
        // Two separate lists: words such as CREATE TABLE land in Permissions, words such as SELECT
        // or EXEC in ObjectPermissions. GRANT ALL fills neither and shows the ALL token instead.
        if (g->Permissions) out += " perms=" + items(g->Permissions);
        if (g->ObjectPermissions) out += " objperms=" + items(g->ObjectPermissions);
        // The number tells where the columns stood: 0 for none, 1 for SELECT (a, b) ON t, 2 for
        // SELECT ON t (a, b). The column list sits in Node3 and is cast without a run-time check,
        // so that field has to hold a list or null here.
        if (g->OnClause)
            out += " on" + std::to_string(g->OnClause->Int1) + "=" + clauseTokens(g->OnClause) +
                   (g->OnClause->Node3 ? items(static_cast<TKx_List*>(g->OnClause->Node3)) : "");
        out += " " + text(g->ToToken) + "=" + items(g->Grantees);
        if (g->GrantOptionClause) out += " option=" + clauseTokens(g->GrantOptionClause);
        if (g->AsClause) out += " as=" + clauseTokens(g->AsClause);
        return out + "}";
    }
    // The DROP statements for tables, procedures, functions, types and views share this base and
    // the same layout; ClassName() is what tells them apart in the dump.
    if (auto* d = dynamic_cast<_TMssqlDropByName*>(n))
        return std::string(d->ClassName()) + "{" + text(d->DropToken) + " " + text(d->ObjectToken) +
               " " + items(d->Names) + "}";
    if (auto* d = dynamic_cast<_TMssqlDropTrigger*>(n))
        return "DropTrigger{" + text(d->DropToken) + " " + text(d->TriggerToken) + " " +
               items(d->Names) + slot("on", d->OnToken) + slot("database", d->DatabaseToken) +
               slot("all", d->AllToken) + slot("server", d->ServerToken) + "}";
    // An index written as t.ix keeps the table as part of its name and has neither ON nor a table
    // node, while ix2 ON t2 fills both.
    if (auto* d = dynamic_cast<_TMssqlDropIndexItem*>(n))
        return "Item{" + dump(d->IndexName) + slot("on", d->OnToken) +
               (d->TableName ? " " + dump(d->TableName) : "") + "}";
    if (auto* d = dynamic_cast<_TMssqlDropIndex*>(n)) {
        std::string out = "DropIndex{" + text(d->DropToken) + slot("join", d->JoinToken) + " " +
                          text(d->IndexToken) + " " + items(d->Items);
        // The WITH token decides whether the option part exists; its parentheses and options are
        // then printed without further tests and without blanks, as in "WITH([...])".
        if (d->WithToken)
            out += " " + text(d->WithToken) + text(d->OpenToken) + items(d->Options) +
                   text(d->CloseToken);
        return out + "}";
    }
    // The clause nodes that get here are the options of DROP INDEX, which consist of raw tokens.
    // substr(5) cuts the five characters of " raw=", so ONLINE = ON prints as
    // "Option{ONLINE,=,ON}". It needs at least one raw token: on the empty string raw() gives
    // otherwise, substr throws.
    if (auto* c = dynamic_cast<TKx_DummyNode*>(n)) return "Option{" + raw(c).substr(5) + "}";
    if (auto* t = dynamic_cast<_TMssqlTruncateTable*>(n))
        return "Truncate{" + text(t->TruncateToken) + " " + text(t->TableToken) + " " +
               dump(t->TableName) + "}";
    // One node serves the three forms of CREATE TYPE, and the slots that are filled show which was
    // read: FROM with a base type, EXTERNAL NAME with an assembly, or AS TABLE with elements. NOT
    // NULL fills both null slots, NULL just the second, and no clause leaves both out.
    if (auto* t = dynamic_cast<_TMssqlCreateType*>(n)) {
        std::string out = "CreateType{" + text(t->CreateToken) + " " + text(t->TypeToken) + " " +
                          dump(t->TypeName) + slot("from", t->FromToken);
        if (t->BaseType) out += " base=" + dump(reinterpret_cast<TKx_Node*>(t->BaseType));
        out += slot("not", t->NotToken) + slot("null", t->NullToken) +
               slot("external", t->ExternalToken) + slot("name", t->NameToken);
        if (t->AssemblyName) out += " assembly=" + dump(t->AssemblyName);
        out += slot("as", t->AsToken) + slot("table", t->TableToken) + slot("(", t->OpenToken) +
               slot(")", t->CloseToken);
        if (t->Elements) out += " elements=" + items(t->Elements);
        return out + "}";
    }
    // The filter is printed even when there is none, so CREATE STATISTICS without WHERE reads
    // "where=nil".
    if (auto* s = dynamic_cast<_TMssqlCreatestatistics*>(n))
        return "CreateStatistics{" + dump(s->statistics_name) + " on=" + dump(s->table_name) + " " +
               items(s->lstColumnlist) + " where=" + dump(s->filter_predicate) + "}";
    // The DROP and object words appear twice in this dump, once from their own fields and once at
    // the head of the raw tokens, which hold the statement from its first word on.
    if (auto* d = dynamic_cast<_TMssqlDropDbObject*>(n))
        return "DropDbObject{" + text(d->DropToken) + " " + text(d->ObjectKindToken) + raw(d) + "}";
    if (auto* u = dynamic_cast<_TMssqlUpdatestatistics*>(n))
        return "UpdateStatistics{" + text(u->UpdateToken) + " " + text(u->StatisticsToken) +
               raw(u) + "}";
    // Stubs for quite different statements carry the same tag, so the raw tokens are the part that
    // identifies the statement.
    if (auto* s = dynamic_cast<_TMssqlStmtStub*>(n))
        return std::string("Stub{") + EnumName(s->NodeTag) + raw(s) + "}";
    // The raw tokens start after the table name, which is why they begin with a blank. The end
    // token may lie beyond them: for REBUILD; the dump has "end=; raw= ,REBUILD", with the
    // semicolon as the end and not among the raw tokens.
    if (auto* a = dynamic_cast<TKx_AlterIndex*>(n))
        return "AlterIndex{" + dump(a->IndexName) + " on=" + dump(a->TableName) +
               " start=" + text(a->StartToken) + " end=" + text(a->EndToken) + raw(a) + "}";
    if (auto* t = dynamic_cast<_TMssqlThrow*>(n))
        return "Throw{" + text(t->ThrowToken) + slot("number", t->ErrorNumber) +
               slot(",", t->Comma1) + slot("message", t->Message) + slot(",", t->Comma2) +
               slot("state", t->State) + "}";
    // ENABLE and DISABLE build the same node and differ in the switch token. ALL leaves the name
    // list null, and the target is either a table in Node1 or the words DATABASE or ALL SERVER in
    // the token slots.
    if (auto* d = dynamic_cast<_TMssqlDisableTrigger*>(n))
        return "TriggerSwitch{" + text(d->SwitchToken) + " " + text(d->TriggerToken) +
               slot("all", d->AllToken) + (d->Names ? " " + items(d->Names) : "") + " " +
               text(d->OnToken) + " target=" + clauseTokens(d->Target) + "}";
    // Covers OPEN, CLOSE, the transaction statements and a refused DROP, told apart by the tag.
    // The form number is printed when it is not zero; OPEN and CLOSE have none.
    if (auto* d = dynamic_cast<_TMssqlDummyStmt*>(n)) {
        std::string out = std::string("Dummy{") + EnumName(d->NodeTag);
        if (d->KindNumber) out += " form=" + std::to_string(d->KindNumber);
        return out + slot("name", d->NameToken) + (d->IsGlobal ? " global" : "") + raw(d) + "}";
    }
    // The closing semicolon is kept on the inner statement and not on the wrapper, so it is
    // fetched from there and shown as " ;" behind the statement's dump.
    if (auto* w = dynamic_cast<_TMssqlStmt*>(n))
        return "Stmt{" + node(w->StmtNode) +
               (w->StmtNode && w->StmtNode->SemicolonToken ? " ;" : "") + "}";
    // Block items go through items() and so come back to node(); statements in a block are
    // therefore printed in the same form as at the top level.
    if (auto* b = dynamic_cast<_TMssqlBlock*>(n)) return "Block{" + items(b->Items) + "}";
    return dump(n);
}

/// The dump of a clean parse of `sql`.
std::string parsedStmt(const char16_t* sql) {
    // The parse runs inside expectClean(), so rootNode may be read only after that call.
    MssqlParse p(sql);
    expectClean(p, sql);
    return node(p.parser.rootNode);
}

// EXPECT_EQ lets the table run on after a mismatch, and the SQL text behind it names the failing
// row.
void expectDumps(const std::vector<DumpCase>& cases) {
    for (const DumpCase& c : cases) EXPECT_EQ(parsedStmt(c.sql), c.dump) << ToUtf8(c.sql);
}

/// A parse of text tokenized by the facade, which re-codes LOCK before TABLE and the two words of
/// PRIMARY KEY as the grammar expects.
struct FacadeParse {
    // The steps depend on each other: the text is tokenized first, then the parser gets the
    // facade's own token list, and the message handler is in place before yyparse() starts so that
    // errors of the run reach it. The handler stores through this, so the object must stay where
    // it was built.
    explicit FacadeParse(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        facade.SQLTextToTokenList();
        parser.vendor = DbVMssql;
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& errorText, int, int) {
            messages.push_back(ToUtf8(message) + " / " + ToUtf8(errorText));
            return aopContinue;
        };
        result = parser.yyparse();
    }
    // Declared before the parser and therefore destroyed after it, since the parser works on the
    // token list this facade hands out.
    TQuorinParser facade{DbVMssql};
    TKxParserMssqlSql parser;
    std::vector<std::string> messages;
    // Stays -1 until yyparse() returns, so it cannot be mistaken for the 0 the tests take as
    // success.
    int result = -1;
};

}  // namespace

// EXECUTE: a return variable, named and positional parameters with OUTPUT and DEFAULT, WITH
// RECOMPILE, AT a linked server, a string built with "+", the context clause; EXECUTE AS.
TEST(MssqlStatementRules, Execute) {
    // EXECUTE has no branch in node(), so everything inside "Stmt{...}" is treedump's notation. In
    // the string form the pieces joined by "+" are list items with "+" as their separator, and
    // "raw=(,)" is two tokens, the opening and the closing parenthesis. AS USER behind a procedure
    // name fills slots of the same node, while a statement that starts with EXECUTE AS gets a node
    // class of its own.
    expectDumps({
        {u"EXEC @rc = p @a = 1, @b OUTPUT",
         "Stmt{_TMssqlExecute{metExecSp exec=EXEC status=@rc eq== module=Attr{p} "
         "params=[Param{@a=Const{T_Integer 1}} ,|Param{Const{T_Variable @b} OUTPUT}]}}"},
        {u"EXEC p DEFAULT, @x = DEFAULT WITH RECOMPILE",
         "Stmt{_TMssqlExecute{metExecSp exec=EXEC with=WITH recompile=RECOMPILE module=Attr{p} "
         "params=[Param{Const{T_Default DEFAULT}} ,|Param{@x=Const{T_Default DEFAULT}}]}}"},
        {u"EXEC p AT srv",
         "Stmt{_TMssqlExecute{metExecSp exec=EXEC at=AT server=srv module=Attr{p}}}"},
        {u"EXEC ('SELECT ' + @cols + ' FROM t')",
         "Stmt{_TMssqlExecute{metExecStringCmd exec=EXEC params=['SELECT ' +|@cols +|' FROM t'] "
         "raw=(,)}}"},
        {u"EXEC ('SELECT 1') AT srv",
         "Stmt{_TMssqlExecute{metExecStringCmd exec=EXEC at=AT server=srv params=['SELECT 1'] "
         "raw=(,)}}"},
        {u"EXEC p AS USER = 'u'",
         "Stmt{_TMssqlExecute{metExecSp exec=EXEC as=AS loginuser=USER context='u' ctxeq== "
         "module=Attr{p}}}"},
        {u"EXECUTE AS CALLER", "Stmt{_TMssqlExecuteAs{exec=EXECUTE as=AS context=CALLER }}"},
        {u"EXECUTE AS USER = 'u' WITH NO REVERT",
         "Stmt{_TMssqlExecuteAs{exec=EXECUTE as=AS context=USER eq== name='u' with=WITH no=NO "
         "revert=REVERT }}"},
    });
}

// SET of variables (also compound and property assignments), of cursor variables, of options
// (held as raw tokens up to the end of the statement) and the xml method call.
TEST(MssqlStatementRules, Set) {
    // For options the blank after SET is not held but the later ones are, hence "SET,NOCOUNT,
    // ,ON". Inside a block the held tokens run up to the next statement and so end with the blank
    // before it, which gives "ON, }". The IF case shows its two SET statements in treedump's
    // notation, because IF itself is printed by dump().
    expectDumps({
        {u"SET @a = 1",
         "Stmt{Set{mstLocalVar set=SET var=Attr{@a} op== value=Const{T_Integer 1}}}"},
        {u"SET @a += 1",
         "Stmt{Set{mstLocalVar set=SET var=Attr{@a} op=+= value=Const{T_Integer 1}}}"},
        {u"SET @p.X = 5",
         "Stmt{Set{mstLocalVar set=SET var=Attr{@p dot=. parts=[X]} op== value=Const{T_Integer "
         "5}}}"},
        {u"SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT 1",
         "Stmt{Set{mstLocalVarCursor set=SET var=Attr{@c} op== cursor=CURSOR scope=LOCAL "
         "type=FAST_FORWARD for=FOR query=Query{[Target{Const{T_Integer 1}}]}}}"},
        {u"SET @c = CURSOR FOR SELECT 1",
         "Stmt{Set{mstLocalVarCursor set=SET var=Attr{@c} op== cursor=CURSOR for=FOR "
         "query=Query{[Target{Const{T_Integer 1}}]}}}"},
        {u"SET @c = CURSOR GLOBAL SCROLL DYNAMIC OPTIMISTIC TYPE_WARNING FOR SELECT a FROM t",
         "Stmt{Set{mstLocalVarCursor set=SET var=Attr{@c} op== cursor=CURSOR scope=GLOBAL "
         "scroll=SCROLL type=DYNAMIC concurrency=OPTIMISTIC warning=TYPE_WARNING for=FOR "
         "query=Query{[Target{Attr{a}}] from=[Table{Attr{t}}]}}}"},
        {u"SET NOCOUNT ON;", "Stmt{Set{mstSetCmd raw=SET,NOCOUNT, ,ON} ;}"},
        {u"SET XACT_ABORT ON", "Stmt{Set{mstSetCmd raw=SET,XACT_ABORT, ,ON}}"},
        {u"SET TRANSACTION ISOLATION LEVEL READ COMMITTED",
         "Stmt{Set{mstSetCmd raw=SET,TRANSACTION, ,ISOLATION, ,LEVEL, ,READ, ,COMMITTED}}"},
        {u"SET IDENTITY_INSERT dbo.t ON",
         "Stmt{Set{mstSetCmd raw=SET,IDENTITY_INSERT, ,dbo,.,t, ,ON}}"},
        {u"SET DATEFORMAT dmy", "Stmt{Set{mstSetCmd raw=SET,DATEFORMAT, ,dmy}}"},
        {u"SET STATISTICS IO ON", "Stmt{Set{mstSetCmd raw=SET,STATISTICS, ,IO, ,ON}}"},
        {u"SET @x.modify('delete /a')",
         "Stmt{Set{mstXmlMethod set=SET call=Call{Attr{@x dot=. parts=[modify]} () "
         "args=[Const{T_String 'delete /a'}]}}}"},
        // The option ends where the next statement starts, and at ELSE.
        {u"BEGIN SET NOCOUNT ON SELECT 1 END",
         "Stmt{Block{[Stmt{Set{mstSetCmd raw=SET,NOCOUNT, ,ON, }} "
         "Stmt{Query{[Target{Const{T_Integer 1}}]}}]}}"},
        {u"IF @a = 1 SET NOCOUNT ON ELSE SET NOCOUNT OFF",
         "Stmt{If{ cond=Expr_Comparison(= Attr{@a} Const{T_Integer 1}) "
         "then=_TMssqlStmt{_TMssqlSet{ raw=SET,NOCOUNT, ,ON, }} "
         "else=_TMssqlStmt{_TMssqlSet{ raw=SET,NOCOUNT, ,OFF}} raw=IF,ELSE}}"},
    });
}

// FETCH with every orientation, GLOBAL, cursor variables and INTO; OPEN and CLOSE.
TEST(MssqlStatementRules, Cursors) {
    // For RELATIVE -1 the clause node shows just 1; the minus sign is found in the raw tokens
    // alone, so code that needs the signed offset has to look there. GLOBAL is held by the FETCH
    // and not by the orientation. A cursor variable is repeated in the raw tokens of FETCH, but
    // not in those of OPEN and CLOSE.
    expectDumps({
        {u"FETCH NEXT FROM c INTO @a, @b",
         "Stmt{Fetch{c orientation=1( raw=NEXT,FROM) INTO=[@a ,|@b] raw=FETCH}}"},
        {u"FETCH c", "Stmt{Fetch{c raw=FETCH}}"},
        {u"FETCH PRIOR FROM c", "Stmt{Fetch{c orientation=2( raw=PRIOR,FROM) raw=FETCH}}"},
        {u"FETCH FIRST FROM c", "Stmt{Fetch{c orientation=3( raw=FIRST,FROM) raw=FETCH}}"},
        {u"FETCH LAST FROM c", "Stmt{Fetch{c orientation=4( raw=LAST,FROM) raw=FETCH}}"},
        {u"FETCH FROM c", "Stmt{Fetch{c orientation=5( raw=FROM) raw=FETCH}}"},
        {u"FETCH ABSOLUTE @n FROM c",
         "Stmt{Fetch{c orientation=6(@n raw=ABSOLUTE,@n,FROM) raw=FETCH}}"},
        {u"FETCH RELATIVE 2 FROM c",
         "Stmt{Fetch{c orientation=7(2 raw=RELATIVE,2,FROM) raw=FETCH}}"},
        {u"FETCH RELATIVE -1 FROM c",
         "Stmt{Fetch{c orientation=7(1 raw=RELATIVE,-,1,FROM) raw=FETCH}}"},
        {u"FETCH GLOBAL c", "Stmt{Fetch{c global raw=FETCH,GLOBAL}}"},
        {u"FETCH NEXT FROM GLOBAL c",
         "Stmt{Fetch{c global orientation=1( raw=NEXT,FROM) raw=FETCH,GLOBAL}}"},
        {u"FETCH @cur", "Stmt{Fetch{@cur raw=FETCH,@cur}}"},
        {u"FETCH NEXT FROM @cur INTO @a",
         "Stmt{Fetch{@cur orientation=1( raw=NEXT,FROM) INTO=[@a] raw=FETCH,@cur}}"},
        {u"OPEN c", "Stmt{Dummy{T_MssqlOpen name=c raw=OPEN}}"},
        {u"OPEN GLOBAL c", "Stmt{Dummy{T_MssqlOpen name=c global raw=OPEN,GLOBAL}}"},
        {u"OPEN @cur", "Stmt{Dummy{T_MssqlOpen name=@cur raw=OPEN}}"},
        {u"CLOSE @cur", "Stmt{Dummy{T_MssqlClose name=@cur raw=CLOSE}}"},
        {u"CLOSE GLOBAL c", "Stmt{Dummy{T_MssqlClose name=c global raw=CLOSE,GLOBAL}}"},
    });
}

// GRANT of ALL, of database and server permissions, of object permissions on securables with
// and without columns and class prefixes, to several grantees, with WITH GRANT OPTION and AS.
TEST(MssqlStatementRules, Grant) {
    // ALTER ANY DATABASE is both a permission and the beginning of ALTER ANY DATABASE DDL TRIGGER,
    // so the two cases together check that the longer one is read to its end. A class prefix is no
    // separate field: OBJECT::dbo.t is one name whose first part is OBJECT and whose separator is
    // "::". The name behind AS is a plain token, unlike the grantees, which are name nodes.
    expectDumps({
        {u"GRANT ALL TO u", "Stmt{Grant{GRANT all=ALL TO=[Attr{u}]}}"},
        {u"GRANT ALL PRIVILEGES ON t TO u, r WITH GRANT OPTION",
         "Stmt{Grant{GRANT all=ALL privileges=PRIVILEGES on0=(ON Attr{t}) TO=[Attr{u} ,|Attr{r}] "
         "option=(WITH GRANT OPTION)}}"},
        {u"GRANT CREATE TABLE, CREATE VIEW TO u",
         "Stmt{Grant{GRANT perms=[sptCreateTable(CREATE TABLE) ,|sptCreateView(CREATE VIEW)] "
         "TO=[Attr{u}]}}"},
        {u"GRANT EXEC ON p TO u",
         "Stmt{Grant{GRANT objperms=[sptExecute(EXEC)] on0=(ON Attr{p}) TO=[Attr{u}]}}"},
        {u"GRANT SELECT (a, b) ON t TO u",
         "Stmt{Grant{GRANT objperms=[sptSelect(SELECT)] on1=(ON Attr{t} raw=(,))[Attr{a} "
         ",|Attr{b}] TO=[Attr{u}]}}"},
        {u"GRANT SELECT ON t (a, b) TO u",
         "Stmt{Grant{GRANT objperms=[sptSelect(SELECT)] on2=(ON Attr{t} raw=(,))[Attr{a} "
         ",|Attr{b}] TO=[Attr{u}]}}"},
        {u"GRANT SELECT ON t TO u WITH GRANT OPTION AS r",
         "Stmt{Grant{GRANT objperms=[sptSelect(SELECT)] on0=(ON Attr{t}) TO=[Attr{u}] "
         "option=(WITH GRANT OPTION) as=(AS r)}}"},
        {u"GRANT SELECT ON t TO u AS r",
         "Stmt{Grant{GRANT objperms=[sptSelect(SELECT)] on0=(ON Attr{t}) TO=[Attr{u}] as=(AS "
         "r)}}"},
        {u"GRANT ALTER ANY DATABASE DDL TRIGGER TO u",
         "Stmt{Grant{GRANT perms=[sptAlterAnyDatabaseDDLTrigger(ALTER ANY DATABASE DDL TRIGGER)] "
         "TO=[Attr{u}]}}"},
        {u"GRANT ALTER ANY DATABASE TO u",
         "Stmt{Grant{GRANT perms=[sptAlterAnyDatabase(ALTER ANY DATABASE)] TO=[Attr{u}]}}"},
        {u"GRANT SHOWPLAN TO u", "Stmt{Grant{GRANT perms=[sptShowplan(SHOWPLAN)] TO=[Attr{u}]}}"},
        {u"GRANT SELECT, INSERT, UPDATE, DELETE, REFERENCES ON dbo.t TO public",
         "Stmt{Grant{GRANT objperms=[sptSelect(SELECT) ,|sptInsert(INSERT) ,|sptUpdate(UPDATE) "
         ",|sptDelete(DELETE) ,|sptReferences(REFERENCES)] on0=(ON Attr{dbo dot=. parts=[t]}) "
         "TO=[Attr{public}]}}"},
        {u"GRANT TAKE OWNERSHIP, VIEW DEFINITION, VIEW CHANGE TRACKING, CONTROL, ALTER ON "
         u"OBJECT::dbo.t TO u",
         "Stmt{Grant{GRANT objperms=[sptTakeOwnership(TAKE OWNERSHIP) "
         ",|sptViewDefinition(VIEW DEFINITION) ,|sptViewChangeTracking(VIEW CHANGE TRACKING) "
         ",|sptControl(CONTROL) ,|sptAlter(ALTER)] on0=(ON Attr{OBJECT dot=:: parts=[dbo .|t]}) "
         "TO=[Attr{u}]}}"},
        {u"GRANT CREATE XML SCHEMA COLLECTION, KILL DATABASE CONNECTION, VIEW SERVER STATE TO u",
         "Stmt{Grant{GRANT perms=[sptCreateXMLSchemaCollection(CREATE XML SCHEMA COLLECTION) "
         ",|sptKillDatabaseConnection(KILL DATABASE CONNECTION) ,|sptViewServerState(VIEW SERVER "
         "STATE)] TO=[Attr{u}]}}"},
        {u"GRANT SELECT ON SCHEMA::s TO u",
         "Stmt{Grant{GRANT objperms=[sptSelect(SELECT)] on0=(ON Attr{SCHEMA dot=:: parts=[s]}) "
         "TO=[Attr{u}]}}"},
    });
}

// The two permission families never mix, database permissions take no ON clause, and AUDIT is
// no permission word; a name in the place of a permission is SHOWPLAN or a syntax error (raised
// by the action, which the statement's syntax check turns into its error entry).
TEST(MssqlStatementRules, RefusedGrants) {
    // In order: an object permission and a database permission in one list, the word AUDIT after
    // ALTER ANY DATABASE, an ON clause behind a database permission, and a name that differs from
    // SHOWPLAN by one letter.
    for (const char16_t* sql :
         {u"GRANT SELECT, CREATE TABLE TO u", u"GRANT ALTER ANY DATABASE AUDIT TO u",
          u"GRANT CREATE TABLE ON t TO u", u"GRANT SHOWPLANS TO u"}) {
        MssqlParse p(sql);
        // A refusal can show itself in two ways, as a stored message or as an exception leaving
        // run(), and either counts. The test thus fixes that the text is rejected, not how it is
        // reported.
        bool refused = false;
        try {
            p.run();
            refused = !p.messages.empty();
        } catch (const std::exception&) {
            refused = true;
        }
        EXPECT_TRUE(refused) << ToUtf8(sql);
    }
}

// THROW with and without arguments, ENABLE and DISABLE TRIGGER on each target, COMMIT, ROLLBACK
// and SAVE in every form.
TEST(MssqlStatementRules, ThrowTriggersAndTransactions) {
    // The form numbers mean the same for the three verbs: 1 is the bare word, 2 adds WORK, 3 is
    // TRAN or TRANSACTION with a name, 4 the same with a variable, and 5 a name without TRAN, as
    // in SAVE sp1. In the nested case the second BEGIN belongs to BEGIN TRAN and opens no block,
    // so the single END closes the outer one, and COMMIT must not take END for a transaction name.
    expectDumps({
        {u"THROW", "Stmt{Throw{THROW}}"},
        {u"THROW 50001, 'msg', 1", "Stmt{Throw{THROW number=50001 ,=, message='msg' ,=, state=1}}"},
        {u"THROW @n, @m, @s;", "Stmt{Throw{THROW number=@n ,=, message=@m ,=, state=@s} ;}"},
        {u"ENABLE TRIGGER tr ON t",
         "Stmt{TriggerSwitch{ENABLE TRIGGER [Attr{tr}] ON target=( "
         "Attr{t})}}"},
        {u"ENABLE TRIGGER tr1, tr2 ON t",
         "Stmt{TriggerSwitch{ENABLE TRIGGER [Attr{tr1} ,|Attr{tr2}] ON target=( Attr{t})}}"},
        {u"DISABLE TRIGGER ALL ON DATABASE",
         "Stmt{TriggerSwitch{DISABLE TRIGGER all=ALL ON target=(DATABASE)}}"},
        {u"DISABLE TRIGGER ALL ON ALL SERVER",
         "Stmt{TriggerSwitch{DISABLE TRIGGER all=ALL ON target=(ALL SERVER)}}"},
        {u"COMMIT", "Stmt{Dummy{T_MssqlCommit form=1 raw=COMMIT}}"},
        {u"COMMIT WORK", "Stmt{Dummy{T_MssqlCommit form=2 raw=COMMIT,WORK}}"},
        {u"COMMIT TRAN t1", "Stmt{Dummy{T_MssqlCommit form=3 name=t1 raw=COMMIT,TRAN}}"},
        {u"COMMIT TRANSACTION @t",
         "Stmt{Dummy{T_MssqlCommit form=4 name=@t raw=COMMIT,TRANSACTION}}"},
        {u"ROLLBACK", "Stmt{Dummy{T_MssqlRollback form=1 raw=ROLLBACK}}"},
        {u"ROLLBACK WORK", "Stmt{Dummy{T_MssqlRollback form=2 raw=ROLLBACK,WORK}}"},
        {u"ROLLBACK TRANSACTION @t",
         "Stmt{Dummy{T_MssqlRollback form=4 name=@t raw=ROLLBACK,TRANSACTION}}"},
        {u"SAVE TRAN sp1", "Stmt{Dummy{T_MssqlSaveTrans form=3 name=sp1 raw=SAVE,TRAN}}"},
        {u"SAVE TRANSACTION @sp",
         "Stmt{Dummy{T_MssqlSaveTrans form=4 name=@sp raw=SAVE,TRANSACTION}}"},
        {u"SAVE sp1", "Stmt{Dummy{T_MssqlSaveTrans form=5 name=sp1 raw=SAVE}}"},
        {u"BEGIN BEGIN TRAN UPDATE t SET a = 1 COMMIT END",
         "Stmt{Block{[Stmt{BeginTran{BEGIN tran=TRAN}} Stmt{Update{[Table{Attr{t}}] "
         "set=[Expr_Assign(= Attr{a} Const{T_Integer 1} raw==)] raw=UPDATE,SET}} "
         "Stmt{Dummy{T_MssqlCommit form=1 raw=COMMIT}}]}}"},
        {u"BEGIN TRY SELECT 1 END TRY BEGIN CATCH THROW; END CATCH",
         "Stmt{Try{[_TMssqlStmt{Query{[Target{Const{T_Integer 1}}]}}] "
         "catch=[_TMssqlStmt{_TMssqlThrow{} ;}] BEGIN TRY END TRY BEGIN CATCH END CATCH}}"},
    });
}

// The DROP statements with their names, targets, items and options; CREATE TYPE in its three
// forms; CREATE STATISTICS with and without WHERE; TRUNCATE TABLE.
TEST(MssqlStatementRules, DropTypeStatisticsTruncate) {
    // In MOVE TO fg (col) the inner parentheses belong to the option, so the option list ends at
    // the second closing one; FILESTREAM_ON DEFAULT shows an option without "=". The column dumps
    // of the table type give name and type alone, so PRIMARY KEY and NOT NULL are checked here for
    // parsing without a message, not for how they are stored.
    expectDumps({
        {u"DROP TABLE a, b", "Stmt{_TMssqlDropTable{DROP TABLE [Attr{a} ,|Attr{b}]}}"},
        {u"DROP PROC p", "Stmt{_TMssqlDropProcedure{DROP PROC [Attr{p}]}}"},
        {u"DROP PROCEDURE dbo.p",
         "Stmt{_TMssqlDropProcedure{DROP PROCEDURE [Attr{dbo dot=. parts=[p]}]}}"},
        {u"DROP FUNCTION f", "Stmt{_TMssqlDropFunction{DROP FUNCTION [Attr{f}]}}"},
        {u"DROP TYPE t", "Stmt{_TMssqlDropType{DROP TYPE [Attr{t}]}}"},
        {u"DROP VIEW v1, v2", "Stmt{_TMssqlDropView{DROP VIEW [Attr{v1} ,|Attr{v2}]}}"},
        {u"DROP TRIGGER t", "Stmt{DropTrigger{DROP TRIGGER [Attr{t}]}}"},
        {u"DROP TRIGGER t ON DATABASE",
         "Stmt{DropTrigger{DROP TRIGGER [Attr{t}] on=ON database=DATABASE}}"},
        {u"DROP TRIGGER t ON ALL SERVER",
         "Stmt{DropTrigger{DROP TRIGGER [Attr{t}] on=ON all=ALL server=SERVER}}"},
        {u"DROP INDEX t.ix, ix2 ON t2 WITH (ONLINE = ON, MAXDOP = 2)",
         "Stmt{DropIndex{DROP INDEX [Item{Attr{t dot=. parts=[ix]}} ,|Item{Attr{ix2} on=ON "
         "Attr{t2}}] WITH([Option{ONLINE,=,ON} ,|Option{MAXDOP,=,2}])}}"},
        {u"DROP INDEX ix ON t WITH (MOVE TO fg (col), FILESTREAM_ON DEFAULT)",
         "Stmt{DropIndex{DROP INDEX [Item{Attr{ix} on=ON Attr{t}}] "
         "WITH([Option{MOVE,TO,fg,(,col,)} ,|Option{FILESTREAM_ON,DEFAULT}])}}"},
        {u"DROP JOIN INDEX ji", "Stmt{DropIndex{DROP join=JOIN INDEX [Item{Attr{ji}}]}}"},
        {u"CREATE TYPE ssn FROM varchar(11) NOT NULL",
         "Stmt{CreateType{CREATE TYPE Attr{ssn} from=FROM base=Type{lfdVarchar varchar (=( "
         "len=11 )=)} not=NOT null=NULL}}"},
        {u"CREATE TYPE ssn FROM varchar(11) NULL",
         "Stmt{CreateType{CREATE TYPE Attr{ssn} from=FROM base=Type{lfdVarchar varchar (=( "
         "len=11 )=)} null=NULL}}"},
        {u"CREATE TYPE t2 FROM int",
         "Stmt{CreateType{CREATE TYPE Attr{t2} from=FROM base=Type{lfdInt int}}}"},
        {u"CREATE TYPE u EXTERNAL NAME asm.[Ns.Udt]",
         "Stmt{CreateType{CREATE TYPE Attr{u} external=EXTERNAL name=NAME assembly=Attr{asm "
         "dot=. parts=[[Ns.Udt]]}}}"},
        {u"CREATE TYPE t AS TABLE (a int PRIMARY KEY, b varchar(10) NOT NULL)",
         "Stmt{CreateType{CREATE TYPE Attr{t} as=AS table=TABLE (=( )=) elements=[Column{a "
         "Type{lfdInt int}} ,|Column{b Type{lfdVarchar varchar (=( len=10 )=)}}]}}"},
        {u"CREATE STATISTICS s ON t (a, b)",
         "Stmt{CreateStatistics{Attr{s} on=Attr{t} [a ,|b] where=nil}}"},
        {u"CREATE STATISTICS s ON dbo.t (a) WHERE a > 0",
         "Stmt{CreateStatistics{Attr{s} on=Attr{dbo dot=. parts=[t]} [a] "
         "where=Expr_Comparison(> Attr{a} Const{T_Integer 0})}}"},
        {u"TRUNCATE TABLE dbo.t", "Stmt{Truncate{TRUNCATE TABLE Attr{dbo dot=. parts=[t]}}}"},
    });
}

// Statements held as raw tokens: DROP of other object kinds and DROP ... IF EXISTS (without a
// message), a DROP no rule accepts, UPDATE STATISTICS, ALTER INDEX (the token read after the
// table name is kept), the stubs, and CREATE SCHEMA, which takes the statements inside it.
TEST(MssqlStatementRules, HeldAsRawTokens) {
    // The blanks show where a statement turns into held tokens: DROP TABLE IF EXISTS has none up
    // to EXISTS, while DROP SCHEMA IF EXISTS has them from behind SCHEMA on. A change that moves
    // this point alters the dump although the SQL is still accepted. A semicolon is not among the
    // held tokens, and in a block the tokens stop before the next statement, as the SELECT after
    // ALTER LOGIN shows.
    expectDumps({
        {u"DROP SCHEMA s;", "Stmt{DropDbObject{DROP SCHEMA raw=DROP,SCHEMA, ,s} ;}"},
        {u"DROP ASYMMETRIC KEY k",
         "Stmt{DropDbObject{DROP ASYMMETRIC raw=DROP,ASYMMETRIC,KEY, ,k}}"},
        {u"DROP XML SCHEMA COLLECTION c",
         "Stmt{DropDbObject{DROP XML raw=DROP,XML, ,SCHEMA, ,COLLECTION, ,c}}"},
        {u"DROP TABLE IF EXISTS dbo.t",
         "Stmt{DropDbObject{DROP TABLE raw=DROP,TABLE,IF,EXISTS, ,dbo,.,t}}"},
        {u"DROP PROCEDURE IF EXISTS p;",
         "Stmt{DropDbObject{DROP PROCEDURE raw=DROP,PROCEDURE,IF,EXISTS, ,p} ;}"},
        {u"DROP SCHEMA IF EXISTS s",
         "Stmt{DropDbObject{DROP SCHEMA raw=DROP,SCHEMA, ,IF, ,EXISTS, ,s}}"},
        {u"UPDATE STATISTICS t WITH FULLSCAN",
         "Stmt{UpdateStatistics{UPDATE STATISTICS raw=UPDATE,STATISTICS, ,t, ,WITH, "
         ",FULLSCAN}}"},
        {u"ALTER INDEX ix ON dbo.t REBUILD;",
         "Stmt{AlterIndex{Attr{ix} on=Attr{dbo dot=. parts=[t]} start=ALTER end=; raw= ,REBUILD} "
         ";}"},
        {u"ALTER INDEX ix ON dbo.t REBUILD WITH (ONLINE = ON)",
         "Stmt{AlterIndex{Attr{ix} on=Attr{dbo dot=. parts=[t]} start=ALTER end=) raw= "
         ",REBUILD, ,WITH, ,(,ONLINE, ,=, ,ON,)}}"},
        {u"ALTER INDEX ALL ON t REORGANIZE",
         "Stmt{AlterIndex{Attr{ALL} on=Attr{t} start=ALTER end=REORGANIZE raw= ,REORGANIZE}}"},
        {u"ALTER INDEX ix ON t;", "Stmt{AlterIndex{Attr{ix} on=Attr{t} start=ALTER end=;} ;}"},
        // SET ( belongs to the ALTER INDEX.
        {u"ALTER INDEX ix ON t SET (ALLOW_PAGE_LOCKS = ON)",
         "Stmt{AlterIndex{Attr{ix} on=Attr{t} start=ALTER end=) raw= ,SET, ,(,ALLOW_PAGE_LOCKS, ,=, "
         ",ON,)}}"},
        {u"BEGIN ALTER LOGIN x WITH PASSWORD = 'p' SELECT 1 END",
         "Stmt{Block{[Stmt{Stub{T_MssqlStmtStub raw=ALTER,LOGIN, ,x, ,WITH, ,PASSWORD, ,=, ,'p', "
         "}} Stmt{Query{[Target{Const{T_Integer 1}}]}}]}}"},
        {u"ALTER SCHEMA s TRANSFER dbo.t",
         "Stmt{Stub{T_MssqlStmtStub raw=ALTER,SCHEMA, ,s, ,TRANSFER, ,dbo,.,t}}"},
        {u"CREATE SCHEMA s CREATE TABLE t (a int) GRANT SELECT ON t TO u",
         "Stmt{Stub{T_MssqlStmtStub raw=CREATE,SCHEMA, ,s, ,CREATE, ,TABLE, ,t, ,(,a, ,int,), "
         ",GRANT, ,SELECT, ,ON, ,t, ,TO, ,u}}"},
        {u"CREATE SCHEMA s AUTHORIZATION u;",
         "Stmt{Stub{T_MssqlStmtStub raw=CREATE,SCHEMA, ,s, ,AUTHORIZATION, ,u} ;}"},
        {u"CREATE XML SCHEMA COLLECTION c AS '<x/>'",
         "Stmt{Stub{T_MssqlStmtStub raw=CREATE,XML,SCHEMA, ,COLLECTION, ,c, ,AS, ,'<x/>'}}"},
        {u"CREATE LOGIN l WITH PASSWORD = 'x'",
         "Stmt{Stub{T_MssqlStmtStub raw=CREATE,LOGIN, ,l, ,WITH, ,PASSWORD, ,=, ,'x'}}"},
        {u"CREATE USER u FOR LOGIN l",
         "Stmt{Stub{T_MssqlStmtStub raw=CREATE,USER, ,u, ,FOR, ,LOGIN, ,l}}"},
        {u"ADD SIGNATURE TO p BY CERTIFICATE c",
         "Stmt{Stub{T_MssqlStmtStub raw=ADD,SIGNATURE, ,TO, ,p, ,BY, ,CERTIFICATE, ,c}}"},
        {u"ADD COUNTER SIGNATURE TO p BY CERTIFICATE c",
         "Stmt{Stub{T_MssqlStmtStub raw=ADD,COUNTER,SIGNATURE, ,TO, ,p, ,BY, ,CERTIFICATE, "
         ",c}}"},
        {u"CHECKPOINT", "Stmt{Stub{T_MssqlStmtStub raw=CHECKPOINT}}"},
        {u"KILL 53", "Stmt{Stub{T_MssqlStmtStub raw=KILL, ,53}}"},
        {u"SETUSER 'u'", "Stmt{Stub{T_MssqlStmtStub raw=SETUSER, ,'u'}}"},
        {u"BEGIN CHECKPOINT END", "Stmt{Block{[Stmt{Stub{T_MssqlStmtStub raw=CHECKPOINT, }}]}}"},
    });
    // DROP followed by what no DROP rule reads is refused once, at its word, and held as its
    // tokens (also inside a block, where the refusal used to go unreported).
    for (const auto& [sql, word] : {std::pair{u"DROP 123", "123"}, std::pair{u"BEGIN DROP x 123 END", "x"}}) {
        MssqlParse drop(sql);
        // The result is 0 although a message is expected, because the refused DROP is still turned
        // into a statement; success of a parse therefore has to be judged by the messages as well.
        const int result = drop.run();
        std::string said;
        for (const auto& m : drop.messages) said += m.message + " | " + m.errorText + "\n";
        EXPECT_EQ(result, 0) << ToUtf8(sql) << "\n" << said;
        // ASSERT and not EXPECT, because the next lines index the first message. A failure here
        // leaves the whole test, so the checks further down do not run then.
        ASSERT_EQ(drop.messages.size(), 1u) << ToUtf8(sql);
        EXPECT_EQ(drop.messages[0].kind, spSyntaxError);
        EXPECT_EQ(drop.messages[0].errorText, word);
    }
    {
        MssqlParse drop(u"DROP 123");
        // Calls run() directly instead of going through parsedStmt(), which demands a parse
        // without messages and would fail on the one this text yields.
        drop.run();
        EXPECT_EQ(node(drop.parser.rootNode), "Stmt{Dummy{T_MssqlDrop raw=DROP,123}}");
    }
    // LOCK before TABLE is re-coded by the facade (whose text ends with a line break).
    FacadeParse lock("LOCK TABLE t IN SHARE MODE");
    EXPECT_TRUE(lock.messages.empty());
    EXPECT_EQ(node(lock.parser.rootNode),
              "Stmt{Stub{T_MssqlStmtStub raw=LOCK, ,TABLE, ,t, ,IN, ,SHARE, ,MODE,\r\n}}");
}

// The statement kinds the parser reports; DROP PROCEDURE reports DROP TABLE, CREATE STATISTICS
// UPDATE STATISTICS, ALTER INDEX none of its own, DROP ... IF EXISTS the DROP of other objects.
TEST(MssqlStatementRules, ReportedStatementKinds) {
    struct KindCase {
        const char16_t* sql;
        TSqlStatementType kind;
    };
    // ENABLE TRIGGER reports the kind named after DISABLE, in line with the node class the two
    // share. COMMIT and ROLLBACK report kinds without the Mssql prefix, whereas SAVE TRAN has one
    // of its own.
    const KindCase cases[] = {
        {u"SET NOCOUNT ON", sstMssqlSet},
        {u"FETCH c", sstMssqlFetch},
        {u"OPEN c", sstMssqlOpen},
        {u"CLOSE c", sstMssqlClose},
        {u"GRANT ALL TO u", sstMssqlGrant},
        {u"DROP PROCEDURE p", sstMssqlDropTable},
        {u"DROP INDEX ix ON t", sstMssqlDropindex},
        {u"DROP TABLE IF EXISTS t", sstMssqlDropDbObject},
        {u"CREATE TYPE t FROM int", sstMssqlCreateType},
        {u"CREATE STATISTICS s ON t (a)", sstMssqlUpdateStatistics},
        {u"TRUNCATE TABLE t", sstMssqlTruncateTable},
        {u"ALTER INDEX ix ON t REBUILD", sstAlterIndex},
        {u"CHECKPOINT", sstMssqlStmtStub},
        {u"ENABLE TRIGGER tr ON t", sstMssqlDisableTrigger},
        {u"THROW", sstMssqlThrow},
        {u"COMMIT", sstCommit},
        {u"ROLLBACK", sstRollback},
        {u"SAVE TRAN s", sstMssqlSaveTran},
    };
    for (const KindCase& c : cases) {
        MssqlParse p(c.sql);
        std::vector<TSqlStatementType> kinds;
        // Set before expectClean() because the parse runs in there and the kinds are reported
        // while it runs.
        p.parser.SetOnGetRawSqlStatement(
            [&kinds](TKxComponent*, TSqlStatementType kind, int, int) { kinds.push_back(kind); });
        expectClean(p, c.sql);
        // Comparing with a list of one element also fails when a statement is reported twice or
        // not at all.
        EXPECT_EQ(kinds, std::vector<TSqlStatementType>{c.kind}) << ToUtf8(c.sql);
    }
}

/// The blocks of tests/data/mssql/stmt_corpus.sql, each ended by a line "GO", comment lines
/// dropped.
std::vector<std::string> stmtCorpus() {
    // If the file cannot be opened, getline() fails at once and the result is empty; the caller
    // has to check for that. The text after the last GO is not returned either, so the file must
    // end with a GO line.
    std::ifstream in(std::string(ZANT_TEST_DATA) + "/mssql/stmt_corpus.sql");
    std::vector<std::string> blocks;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        // With CRLF line ends getline() can leave the carriage return in place; without this the
        // line would be "GO\r" and no block would ever be closed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The match is exact, so "go" or "GO" with a trailing blank becomes part of the block. Two
        // GO lines in a row add nothing, but a blank line between them does count as a block,
        // since it makes the text "\n" and no longer empty.
        if (line == "GO") {
            if (!current.empty()) blocks.push_back(current);
            current.clear();
        } else if (line.rfind("--", 0) != 0) {
            // Comment lines are dropped only when "--" stands in the first column; indented
            // comments and comments behind code stay in the block and reach the tokenizer.
            current += line + "\n";
        }
    }
    return blocks;
}

// Every block of the corpus parses, alone, into one statement without a message.
TEST(MssqlStatementCorpus, EveryBlockParses) {
    const std::vector<std::string> blocks = stmtCorpus();
    // Without this an absent or empty corpus would let the loop below run zero times and the test
    // pass.
    ASSERT_FALSE(blocks.empty()) << "corpus not found";
    for (const std::string& sql : blocks) {
        FacadeParse p(sql);
        EXPECT_EQ(p.result, 0) << sql;
        for (const std::string& m : p.messages) ADD_FAILURE() << sql << m;
        // The cast succeeds only when the root is the wrapper of a single statement. It is
        // asserted because the next check reads through it.
        auto* wrapper = dynamic_cast<_TMssqlStmt*>(p.parser.rootNode);
        ASSERT_NE(wrapper, nullptr) << sql;
        // Checked on its own because a result of 0 does not rule out a refused statement, as the
        // DROP cases above show.
        EXPECT_EQ(dynamic_cast<_TMssqlErrorStmt*>(wrapper->StmtNode), nullptr) << sql;
    }
}

// Through the facade these statements have no classes yet: the corpus is laid out without an
// error entry and keeps every token.
TEST(MssqlStatementCorpus, ScriptKeepsItsTokens) {
    // The corpus reader strips the GO lines, so they are put back to keep the statements apart in
    // one script.
    std::string script;
    for (const std::string& sql : stmtCorpus()) script += sql + "GO\n";
    TQuorinParser facade(DbVMssql);
    facade.SqlText.SetText(FromUtf8(script));
    EXPECT_EQ(facade.ppv4(ofSql), 0) << ToUtf8(facade.GetErrorMessages());
    // Tokenizes a text with a facade of its own and returns the texts of the tokens that are
    // neither blanks nor line breaks, in order. Comments are not filtered out and so take part in
    // the comparison. The texts are copied into strings, so nothing refers to the local facade
    // after it is gone.
    auto solidTexts = [](const std::string& sql) {
        TQuorinParser f(DbVMssql);
        f.SqlText.SetText(FromUtf8(sql));
        f.SQLTextToTokenList();
        std::vector<std::string> texts;
        TSourceTokenList* tokens = f.GetSourceTokenList();
        for (int i = 0; i < tokens->Count(); ++i) {
            TSourceToken* t = tokens->GetItem(i);
            if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn)
                texts.push_back(ToUtf8(t->AsText));
        }
        return texts;
    };
    const std::string output = ToUtf8(facade.GetFormattedSqlText().Text());
    // Layout may change the letter case of words, so both sides are lowered before they are
    // compared. Quoted texts are lowered too, so a change of case inside a string would go
    // unnoticed here.
    auto lower = [](std::vector<std::string> v) {
        for (std::string& s : v)
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return v;
    };
    // The formatted text is tokenized again and compared in order with the script, so a token that
    // was lost, added, split or moved makes the test fail, while changed blanks and line breaks do
    // not.
    EXPECT_EQ(lower(solidTexts(output)), lower(solidTexts(script))) << output;
}
