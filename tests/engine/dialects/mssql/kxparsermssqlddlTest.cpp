// The SQL Server table, index and view definitions: CREATE TABLE with its column definitions,
// column and table constraints and storage clauses, ALTER TABLE with each action, CREATE INDEX
// (plain, join and XML forms) and CREATE or ALTER VIEW. Each input is tokenized by the facade, as
// a script is, so PRIMARY, FOREIGN, UNIQUE and CONSTRAINT get their table-constraint codes before
// a "(". Most cases are an input and a dump of the statement node: source tokens only (a
// constraint's own placeholder words are left out), expressions and names as the tree dumper
// prints them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/kxparsermssqlsql.h"
#include "dialects/mssql/mssqlrawnodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/treedump/treedump.h"

using namespace zant;

namespace {

/// A parse of one statement, tokenized by the facade; the messages it sent.
struct DdlParse {
    // The whole parse runs in the constructor: the facade tokenizes, the parser borrows the
    // facade's token list, then yyparse builds the tree. A test that has to set something else on
    // the parser first, as StatementKinds does with its callback, must build facade and parser
    // itself. The message handler captures this, so an object has to stay where it was built; the
    // handler of a copy would still write to the first object's messages.
    explicit DdlParse(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        facade.SQLTextToTokenList();
        parser.vendor = DbVMssql;
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& errorText, int, int) {
            // Message and offending text become one entry and the position is dropped. statement()
            // takes a single entry as a failed parse, whatever yyparse returned.
            messages.push_back(ToUtf8(message) + " / " + ToUtf8(errorText));
            return aopContinue;
        };
        result = parser.yyparse();
    }
    /// The statement node under the wrapper; nullptr when the parse is not clean.
    TKx_Node* statement() const {
        // The cast gives nullptr for an absent root as well as for a root of another class. The
        // conditional binds looser than &&, so the wrapper is opened when all three conditions
        // hold. Tests of refused input rely on the nullptr.
        auto* stmt = dynamic_cast<_TMssqlStmt*>(parser.rootNode);
        return result == 0 && messages.empty() && stmt ? stmt->StmtNode : nullptr;
    }

    // Declared before the parser and therefore destroyed after it: the parser points into the
    // facade's token list, and the nodes hold tokens from it. A test must keep its DdlParse alive
    // as long as it uses a node from it.
    TQuorinParser facade{DbVMssql};
    TKxParserMssqlSql parser;
    std::vector<std::string> messages;
    // Counts as a failed parse until yyparse has returned.
    int result = -1;
};

// Gives "nil" for nullptr, so an empty slot between filled ones stays visible in a dump, as in
// Holder{nil b Attr{b}}.
std::string text(TSourceToken* t) { return treedump::text(t); }

/// " name=text" for a token of the script; nothing for nullptr or a token the node made itself.
std::string src(const char* name, TSourceToken* t) {
    // An unnamed constraint still has a CONSTRAINT token with empty text that stands in no
    // container. Testing Container as well as the pointer keeps "constraint=" out of the dump of
    // `primary key (a)`, while `constraint pk primary key (a)` prints "constraint=constraint".
    return t && t->Container ? std::string(" ") + name + "=" + text(t) : "";
}

// Declared ahead because the helpers call each other in a circle: dump prints lists through
// listDump and constraints through constraintDump, and both come back to dump for the nodes
// inside.
std::string dump(TKx_Node* node);

// A separator is stored on the element after it, so it is printed in front of that element,
// followed by "|". `a int, b int` gives "[Col{...} ,|Col{...}]", and an element that follows
// without a comma has just the blank. This mark is what tells the two written forms apart in the
// expected texts. A missing list gives "nil", an empty one "[]".
std::string listDump(TKx_List* l) {
    if (l == nullptr) return "nil";
    std::string out = "[";
    for (int i = 0; i < l->Count(); ++i) {
        TKxVisitedAbs* v = l->GetItems(i);
        if (i > 0) out += " ";
        if (TSourceToken* sep = parsenodes::separatorOf(v)) out += text(sep) + "|";
        if (auto* t = dynamic_cast<TSourceToken*>(v)) out += text(t);
        else out += dump(dynamic_cast<TKx_Node*>(v));
    }
    return out + "]";
}

// The tokens a node keeps in its raw list, joined by commas that are not tokens themselves:
// "raw=create,table,(,)" is four tokens, the last two being "(" and ")". A node without a raw
// list, or with an empty one, adds nothing. The ALTER TABLE switch dump cuts off the five
// characters " raw=", so a change of the prefix has to be made there too.
std::string rawDump(TKx_Node* node) {
    std::string out;
    TSourceTokenList* raw = node->RawTokens.get();
    for (int i = 0; raw && i < raw->Count(); ++i) out += (i ? "," : " raw=") + text(raw->GetItem(i));
    return out;
}

/// The set tokens of a holder joined by blanks, nil ones as "nil" up to the last set one.
std::string words(TKx_DummyNode* d) {
    // No holder at all gives "nil", while a holder with no token set gives an empty text. The
    // plain CREATE TABLE dump shows the latter as "temp=0: ".
    if (d == nullptr) return "nil";
    // The eight slots are read in order and empty ones are dropped from the end only. `on update
    // cascade on delete set null` prints "on update cascade nil on delete set null": CASCADE is
    // one word, so the fourth slot is empty and the second action still starts at the fifth.
    std::vector<TSourceToken*> tokens{d->Token1, d->Token2, d->Token3, d->Token4,
                                      d->Token5, d->Token6, d->Token7, d->Token8};
    while (!tokens.empty() && tokens.back() == nullptr) tokens.pop_back();
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) out += (i ? " " : "") + text(tokens[i]);
    return out;
}

// Prints the keyword and table, then whichever optional parts are set. The parentheses of the
// column list are kept on ColumnsNode and not on the clause, so its raw tokens are printed right
// after the columns.
std::string refDump(TKxConstraintRefClause* r) {
    std::string out = "Ref{" + text(r->_stReferences) + " " + dump(r->RefTable);
    if (r->RefColumnList) out += " cols=" + listDump(r->RefColumnList) + rawDump(r->ColumnsNode);
    // The delete value is printed before the update value, whatever the written order: `on update
    // cascade on delete set null` gives "3:3/2", with 3 for SET NULL on delete and 2 for CASCADE
    // on update. `on delete no action` gives "1:0/0", where the first 0 is the written NO ACTION
    // and the second an absent ON UPDATE, so the words printed behind the numbers are needed to
    // tell those apart.
    if (r->ActionGroup)
        out += " actions=" + std::to_string(r->KeyAction) + ":" +
               std::to_string(r->KeyDeleteReference) + "/" +
               std::to_string(r->KeyUpdateReference) + " " + words(r->ActionGroup);
    if (r->NotForReplicationGroup) out += " nfr=" + words(r->NotForReplicationGroup);
    return out + "}";
}

// The parts come in a fixed order and not in source order: type, level, name, single tokens, then
// lists and sub-nodes. For `default (0) with values` the words "with=with values=values" therefore
// stand before "expr=".
std::string constraintDump(TKxConstraint* c) {
    std::string out = "Con{" + std::string(EnumName(c->ConstraintType));
    if (c->ConstraintLevel == clTable) out += " table";
    if (!c->ConstraintName.empty()) out += " name=" + ToUtf8(c->ConstraintName);
    // The order of this table is the order in every expected text. A new slot changes just the
    // dumps of constraints where a script token fills it, since src() gives nothing for the
    // others.
    const std::pair<const char*, TSourceToken*> slots[] = {
        {"constraint", c->_stConstraint}, {"not", c->_stNot},       {"null", c->_stNull},
        {"unique", c->_stUnique},         {"primary", c->_stPrimary}, {"foreign", c->_stForeign},
        {"key", c->_stKey},               {"clustered", c->_stClustered},
        {"check", c->_stCheck},           {"default", c->_stDefault}, {"identity", c->_stIdentity},
        {"collate", c->_stCollate},       {"collation", c->_stCollationName},
        {"rowguidcol", c->_stRowGuidCol}, {"(", c->_stLeftParen},    {",", c->_stIdentityComma},
        {")", c->_stRightParen},          {"for", c->_stFor},        {"column", c->_stForColumn},
        {"with", c->_stWith},             {"values", c->_stValues}};
    for (const auto& [name, token] : slots) out += src(name, token);
    if (c->ColumnList) out += " cols=" + listDump(c->ColumnList);
    if (c->Expression) out += " expr=" + dump(c->Expression);
    if (c->IdentitySeed) out += " seed=" + dump(c->IdentitySeed);
    if (c->IdentityIncrement) out += " incr=" + dump(c->IdentityIncrement);
    // Int1 tells the two written option forms apart: 1 for `with fillfactor = 80`, whose words all
    // sit in the holder's token slots, and 2 for `with (pad_index = off, ...)`, whose slots hold
    // WITH and the parentheses while the options are a list in Node5. The static_cast is not
    // checked at run time, so Node5 of this holder must be a TKx_List.
    if (c->IndexOptionGroup) {
        out += " idx=" + std::to_string(c->IndexOptionGroup->Int1) + ":" + words(c->IndexOptionGroup);
        if (c->IndexOptionGroup->Node5) out += listDump(static_cast<TKx_List*>(c->IndexOptionGroup->Node5));
    }
    if (c->OnClause) out += " on=" + dump(c->OnClause);
    if (c->NotForReplicationGroup) out += " nfr=" + words(c->NotForReplicationGroup);
    if (c->RefClause) out += " " + refDump(c->RefClause);
    return out + "}";
}

// The first cast that fits decides the format, so a class derived from another one tested here has
// to come before its base. Classes not named here, expressions and names among them, fall through
// to treedump::dump at the end.
std::string dump(TKx_Node* node) {
    if (node == nullptr) return "nil";
    if (auto* s = dynamic_cast<TKx_CreateTableStmt*>(node)) {
        std::string out = "CreateTable{";
        // The holder is there for a plain CREATE TABLE too, which gives "temp=0:" with no words.
        // The expected texts have 1 for TEMPORARY, 4 for LOCAL TEMP and 5 for GLOBAL TEMPORARY.
        if (s->TemporaryClause)
            out += "temp=" + std::to_string(s->TempTableType) + ":" + words(s->TemporaryClause) + " ";
        out += dump(s->TableName);
        if (s->ElementList) out += " elements=" + listDump(s->ElementList);
        out += src("trailing", s->_stTrailingComma);
        if (s->StorageClause) out += " storage=" + dump(s->StorageClause);
        // The filegroup name shows twice, as the second word of the clause and as the token in its
        // own slot: "textimage=textimage_on fg fg=fg", where the second "fg" is the label. This
        // checks that both places are filled.
        if (s->TextImageClause) out += " textimage=" + words(s->TextImageClause) + src("fg", s->_stTextImageName);
        if (s->NameList) out += " names=" + listDump(s->NameList);
        out += src("as", s->_stAs);
        if (s->Query) out += " query=" + treedump::dump(s->Query);
        return out + rawDump(s) + "}";
    }
    // A typed column keeps its name token in the raw list as well, hence "raw=a" at the end. The
    // expected texts of computed columns have no raw part.
    if (auto* c = dynamic_cast<TKxColumnDef*>(node)) {
        std::string out = "Col{" + text(c->_stColumnName);
        if (c->ColumnType) out += " " + treedump::dump(c->ColumnType);
        out += src("sparse", c->_stSparse) + src("as", c->_stAs);
        if (c->ComputedExpression) out += " expr=" + dump(c->ComputedExpression);
        // These NOT and NULL slots are filled by a computed column, as in `c as a + b persisted
        // not null`. For a typed column the same words become a ctNotnull entry in Constraints, so
        // a parser change that moves them from one place to the other shows in the dump.
        out += src("persisted", c->_stPersisted) + src("not", c->_stNot) + src("null", c->_stNull);
        if (c->Constraints) out += " " + listDump(c->Constraints);
        return out + rawDump(c) + "}";
    }
    if (auto* c = dynamic_cast<TKxConstraint*>(node)) return constraintDump(c);
    // Form is 1 for a filegroup, 2 for DEFAULT, 3 for a name with a column in parentheses and 4
    // for LOCK. The text comes from the clause itself and so has the clause's own spacing: `on ps
    // (a)` prints as "on ps(a)".
    if (auto* o = dynamic_cast<TKx_MssqlOnFileGroupClause*>(node))
        return "Storage{" + std::to_string(o->Form) + " " + ToUtf8(o->GetAsText()) + "}";
    if (auto* s = dynamic_cast<TKx_alterTableStmt*>(node)) {
        std::string out = "AlterTable{" + text(s->_stAlter) + " " + text(s->_stTable) + " " +
                          dump(s->TableName);
        if (s->AlterOptions) out += " " + listDump(s->AlterOptions);
        // Of a SET action just the word and its two parentheses are printed. What stands between
        // them is skipped by the parser and does not appear: `set (lock_escalation = auto)` gives
        // "set=set (=( )=)".
        out += src("set", s->_stSet) + src("(", s->_stSetLeftParen) + src(")", s->_stSetRightParen);
        return out + "}";
    }
    if (auto* o = dynamic_cast<TKxAlterTableOption*>(node)) {
        std::string out = "Option{" + std::string(EnumName(o->AlterTableOptionType));
        // The slots are printed in the order of this table, so `alter column g add rowguidcol`
        // shows "add=add" before "alter=alter". MODIFY is held in the ADD slot and prints
        // "add=modify"; NOCHECK is held in the CHECK slot.
        const std::pair<const char*, TSourceToken*> slots[] = {
            {"with", o->WithToken},  {"check", o->CheckToken},   {"add", o->AddToken},
            {"drop", o->DropToken},  {"alter", o->AlterToken},   {"column", o->AlterColumnKeyword},
            {"name", o->AlterColumnName}, {"property", o->ColumnPropertyToken},
            {"constraint", o->ConstraintToken}, {"constraintname", o->ConstraintName}};
        for (const auto& [name, token] : slots) out += src(name, token);
        if (o->NameAttr) out += " attr=" + dump(o->NameAttr);
        if (o->NewDataType) out += " type=" + treedump::dump(o->NewDataType);
        if (o->CollateClause) out += " collate=" + words(o->CollateClause);
        if (o->NullClause) out += " nullclause=" + words(o->NullClause);
        if (o->ElementList) out += " " + listDump(o->ElementList);
        if (o->MssqlConstraintList) out += " " + listDump(o->MssqlConstraintList);
        if (o->MssqlDropItems) out += " drop=" + listDump(o->MssqlDropItems);
        // The constraint switch and the trigger switch are holders of one shape: keywords in the
        // raw list, names in Node5. substr(5) removes the " raw=" that rawDump puts in front. With
        // ALL there is no name list, which listDump prints as "nil".
        for (TKx_DummyNode* sw : {o->CheckConstraintClause, o->TriggerClause})
            if (sw) out += " switch=" + rawDump(sw).substr(5) + " names=" + listDump(static_cast<TKx_List*>(sw->Node5));
        return out + "}";
    }
    // The number comes first: 0 for an index without a kind word, 1 for UNIQUE, 2 for BITMAP, 7
    // for JOIN and 8 for the XML forms. CLUSTERED and NONCLUSTERED do not change it and have their
    // own slot. A join index has FOR and a join clause in place of ON, the table and the columns.
    if (auto* s = dynamic_cast<TKx_CreateIndexSqlStatement*>(node)) {
        std::string out = "CreateIndex{" + std::to_string(s->IndexKind) + src("kind", s->_stIndexKind) +
                          src("clustered", s->_stClustered) + src("create", s->_stCreate) +
                          src("join", s->_stJoin) + src("index", s->_stIndex) + " " +
                          dump(s->IndexName) + src("on", s->_stOn) + src("for", s->_stFor);
        if (s->TableName) out += " " + dump(s->TableName);
        if (s->ElementList) out += " " + text(s->_stLeftParen) + listDump(s->ElementList) + text(s->_stRightParen);
        // This is the text the clause group builds, so it has the group's order and CR LF line
        // breaks and not the spacing of the input.
        if (s->ClauseAfterColumns) out += " options={" + ToUtf8(s->ClauseAfterColumns->GetAsText()) + "}";
        if (s->JoinClause) out += " join=" + treedump::dump(s->JoinClause);
        return out + "}";
    }
    if (auto* s = dynamic_cast<TKx_CreateViewSqlStatement*>(node)) {
        std::string out = "CreateView{" + dump(s->ViewName);
        if (s->ColumnList) out += " cols=" + listDump(s->ColumnList) + rawDump(s->ColumnListNode);
        if (s->ViewAttributes) out += " attrs={" + ToUtf8(s->ViewAttributes->GetAsText()) + "}";
        // The dump of the query leaves out a WITH prefix, so a test of common table expressions
        // has to look at CteList on the node.
        out += " query=" + treedump::dump(s->Query);
        // A view without WITH CHECK OPTION prints no restriction part. With it the expected text
        // has the number 2 and the words WITH, CHECK and OPTION from the restriction's own node,
        // apart from the raw tokens of the statement.
        if (s->ViewRestriction != vrtNone)
            out += " restriction=" + std::to_string(s->ViewRestriction) + rawDump(s->RestrictionNode);
        return out + rawDump(s) + "}";
    }
    if (auto* d = dynamic_cast<TKx_DummyNode*>(node)) {
        std::string out = "Holder{";
        // -9999 marks an Int1 that was not set, and 0 is a real value. An index key without a sort
        // word prints "Holder{0: Attr{b}}", while a dropped column, which has no number, prints
        // "Holder{column a Attr{a}}".
        if (d->Int1 != -9999) out += std::to_string(d->Int1) + ":";
        out += words(d);
        if (d->Node1) out += " " + dump(d->Node1);
        return out + "}";
    }
    return treedump::dump(node);
}

struct Case {
    const char* sql;
    const char* dump;
};

// Returns a text and not the node, because the parse ends with this function. Each message fails
// the test with its input; a parse that fails without a message still shows, since "no statement"
// matches no expected dump.
std::string statementDump(const char* sql) {
    DdlParse p(sql);
    for (const std::string& m : p.messages) ADD_FAILURE() << sql << ": " << m;
    TKx_Node* node = p.statement();
    return node ? dump(node) : "no statement";
}

// A mismatch does not stop the loop, so one run reports all cases that differ, each with its SQL.
void expectDumps(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(statementDump(c.sql), c.dump) << c.sql;
}

// Element lists: columns and table constraints in source order, a constraint after the element
// before it without a comma, a trailing comma, the first element a column.
TEST(MssqlDdl, CreateTableElements) {
    // The first two inputs differ by the comma before CONSTRAINT, and their dumps differ by the
    // ",|" mark alone. The comma after the last column separates nothing, so it goes to the
    // statement's own trailing slot and the list still has two elements.
    expectDumps({
        {"create table t (a int, constraint pk primary key (a))",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} ,|Con{ctPrimarykey "
         "table name=pk constraint=constraint primary=primary key=key (=( )=) cols=[Attr{a}]}] "
         "raw=create,table,(,)}"},
        {"create table t (a int constraint pk primary key (a))",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} Con{ctPrimarykey "
         "table name=pk constraint=constraint primary=primary key=key (=( )=) cols=[Attr{a}]}] "
         "raw=create,table,(,)}"},
        {"create table t (a int, b int,)",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} ,|Col{b Type{lfdInt "
         "int} raw=b}] trailing=, raw=create,table,(,)}"},
        // CHECK right after a column's type belongs to the column; after a comma to the table.
        {"create table t (a int check (a > 0), check (a < 9))",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} [Con{ctCheck check=check "
         "(=( )=) expr=Expr_Comparison(> Attr{a} Const{T_Integer 0})}] raw=a} ,|Con{ctCheck table "
         "check=check (=( )=) expr=Expr_Comparison(< Attr{a} Const{T_Integer 9})}] "
         "raw=create,table,(,)}"},
        {"create table t (c as a + b persisted not null, d as a * 2)",
         "CreateTable{temp=0: Attr{t} elements=[Col{c as=as expr=Expr_Arithmetic(+ Attr{a} "
         "Attr{b}) persisted=persisted not=not null=null} ,|Col{d as=as expr=Expr_Arithmetic(* "
         "Attr{a} Const{T_Integer 2})}] raw=create,table,(,)}"},
    });
    // A table constraint as the first element is refused, and the parser must say so: the absent
    // node alone would not show that a message was sent.
    DdlParse p("create table t (constraint pk primary key (a))");
    EXPECT_EQ(p.statement(), nullptr);
    EXPECT_FALSE(p.messages.empty());
}

// The temporary words, the storage clauses, TEXTIMAGE_ON, the AS and OF forms.
TEST(MssqlDdl, CreateTableForms) {
    // The AS form without a name list has just CREATE and TABLE as raw tokens; with names the
    // parentheses around them are added. The parentheses around the SELECT belong to the query,
    // which prints them in its own raw part. The OF form ends in a dummy node, so its table and
    // type names are not checked here.
    expectDumps({
        {"create global temporary table t (a int)",
         "CreateTable{temp=5:global temporary Attr{t} elements=[Col{a Type{lfdInt int} raw=a}] "
         "raw=create,table,(,)}"},
        {"create local temp table t (a int)",
         "CreateTable{temp=4:local temp Attr{t} elements=[Col{a Type{lfdInt int} raw=a}] "
         "raw=create,table,(,)}"},
        {"create temporary table t (a int)",
         "CreateTable{temp=1:temporary Attr{t} elements=[Col{a Type{lfdInt int} raw=a}] "
         "raw=create,table,(,)}"},
        {"create table t (a int) on ps (a) textimage_on fg",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a}] storage=Storage{3 "
         "on ps(a)} textimage=textimage_on fg fg=fg raw=create,table,(,)}"},
        {"create table dbo.t (a int) on [primary]",
         "CreateTable{temp=0: Attr{dbo dot=. parts=[t]} elements=[Col{a Type{lfdInt int} raw=a}] "
         "storage=Storage{1 on [primary]} raw=create,table,(,)}"},
        {"create table t (a int) on default",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a}] storage=Storage{2 "
         "on default} raw=create,table,(,)}"},
        {"create table t (a int) lock datarows",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a}] storage=Storage{4 "
         "lock datarows} raw=create,table,(,)}"},
        {"create table t as select a from u",
         "CreateTable{temp=0: Attr{t} as=as query=Query{[Target{Attr{a}}] from=[Table{Attr{u}}]} "
         "raw=create,table}"},
        {"create table t (x, y) as (select 1, 2)",
         "CreateTable{temp=0: Attr{t} names=[x ,|y] as=as query=Query{[Target{Const{T_Integer 1}} "
         ",|Target{Const{T_Integer 2}}] parens=1/0 raw=(,),select} raw=create,table,(,)}"},
        {"create table t of ty", "_TMssqlDummyStmt{T_MssqlDummyStmt}"},
    });
}

// Every column constraint form: NOT NULL and NULL, UNIQUE and PRIMARY KEY with clustering,
// options and storage, COLLATE, IDENTITY, CHECK, DEFAULT with WITH VALUES, REFERENCES with its
// columns, actions and NOT FOR REPLICATION, FOREIGN KEY REFERENCES, ROWGUIDCOL, NOT FOR
// REPLICATION alone, SPARSE.
TEST(MssqlDdl, ColumnConstraints) {
    // Each case gives a column definition and the dump of that column; the loop below adds the
    // statement around both, so the table here must stay the one named in the built SQL.
    const char* prefix = "CreateTable{temp=0: Attr{t} elements=[";
    // NOT FOR REPLICATION lands in two places: after IDENTITY it is a constraint of its own, after
    // REFERENCES it is part of the reference clause. In an option list OFF is read as a name,
    // "Attr{off}", and ON as a constant, "Const{T_Null on}". The case with both actions writes
    // UPDATE first to fix that the numbers are still printed delete before update.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"id int not null primary key",
         "Col{id Type{lfdInt int} [Con{ctNotnull not=not null=null} Con{ctPrimarykey "
         "primary=primary key=key}] raw=id}"},
        {"id int identity(1, 1) not for replication",
         "Col{id Type{lfdInt int} [Con{ctmssqlIdentity identity=identity (=( ,=, )=) "
         "seed=Const{T_Integer 1} incr=Const{T_Integer 1}} Con{ctmssqlNotForReplication nfr=not "
         "for replication}] raw=id}"},
        {"id int identity null",
         "Col{id Type{lfdInt int} [Con{ctmssqlIdentity identity=identity} Con{ctNull null=null}] "
         "raw=id}"},
        {"g uniqueidentifier rowguidcol constraint df default newid()",
         "Col{g Type{lfdGeneric uniqueidentifier} [Con{ctmssqlrowguidcol rowguidcol=rowguidcol} "
         "Con{ctDefault name=df constraint=constraint default=default expr=Expr_FuncCall(nil Call{Attr{newid} ()} "
         "nil)}] raw=g}"},
        {"n nvarchar(10) collate Latin1_General_CI_AS unique nonclustered",
         "Col{n Type{lfdNVarchar nvarchar (=( len=10 )=)} [Con{ctmssqlcollate collate=collate "
         "collation=Latin1_General_CI_AS} Con{ctUnique unique=unique clustered=nonclustered}] raw=n}"},
        {"s int sparse null",
         "Col{s Type{lfdInt int} sparse=sparse [Con{ctNull null=null}] raw=s}"},
        {"s int sparse", "Col{s Type{lfdInt int} sparse=sparse raw=s}"},
        {"d int default (0) with values",
         "Col{d Type{lfdInt int} [Con{ctDefault default=default with=with values=values "
         "expr=Expr_Parenthesis(nil Const{T_Integer 0} nil ())}] raw=d}"},
        {"k int primary key clustered with fillfactor = 80 on [primary]",
         "Col{k Type{lfdInt int} [Con{ctPrimarykey primary=primary key=key clustered=clustered "
         "idx=1:with fillfactor = 80 on=Storage{1 on [primary]}}] raw=k}"},
        {"k int unique with (pad_index = off, allow_row_locks = on)",
         "Col{k Type{lfdInt int} [Con{ctUnique unique=unique idx=2:with ( )[Expr_Comparison(= "
         "Attr{pad_index} Attr{off}) ,|Expr_Comparison(= Attr{allow_row_locks} Const{T_Null "
         "on})]}] raw=k}"},
        {"p int references p (id) on update cascade on delete set null",
         "Col{p Type{lfdInt int} [Con{ctReference Ref{references Attr{p} cols=[Attr{id}] raw=(,) "
         "actions=3:3/2 on update cascade nil on delete set null}}] raw=p}"},
        {"p int foreign key references p on delete no action",
         "Col{p Type{lfdInt int} [Con{ctForeignkey foreign=foreign key=key Ref{references Attr{p} "
         "actions=1:0/0 on delete no action}}] raw=p}"},
        {"p int references p not for replication",
         "Col{p Type{lfdInt int} [Con{ctReference Ref{references Attr{p} nfr=not for "
         "replication}}] raw=p}"},
        {"c int check (c > 0)",
         "Col{c Type{lfdInt int} [Con{ctCheck check=check (=( )=) expr=Expr_Comparison(> Attr{c} "
         "Const{T_Integer 0})}] raw=c}"},
    };
    for (const auto& [column, expected] : cases) {
        // The built text needs a name because statementDump takes a plain pointer, and the same
        // text is printed when the comparison fails.
        const std::string sql = std::string("create table t (") + column + ")";
        // The second operand is turned into a std::string because two plain character pointers
        // cannot be added.
        EXPECT_EQ(statementDump(sql.c_str()), prefix + std::string(expected) + "] raw=create,table,(,)}")
            << sql;
    }
}

// Table constraint forms: named PRIMARY KEY CLUSTERED with a sort word, options and storage;
// UNIQUE; FOREIGN KEY with and without REFERENCES, with columns, actions and NOT FOR
// REPLICATION; DEFAULT ... FOR column WITH VALUES (through ALTER TABLE ADD).
TEST(MssqlDdl, TableConstraints) {
    // FOREIGN KEY (a) without REFERENCES is accepted and has no Ref part. DEFAULT ... FOR is
    // tested through ALTER TABLE ADD. Sort words do not show in these dumps: `(id desc)` and `(a
    // asc, b)` print plain names, which is why the node is checked directly below.
    expectDumps({
        {"create table t (id int, constraint pk primary key clustered (id desc) with fillfactor = "
         "80 on [primary])",
         "CreateTable{temp=0: Attr{t} elements=[Col{id Type{lfdInt int} raw=id} ,|Con{ctPrimarykey "
         "table name=pk constraint=constraint primary=primary key=key clustered=clustered (=( )=) "
         "cols=[Attr{id}] idx=1:with fillfactor = 80 on=Storage{1 on [primary]}}] "
         "raw=create,table,(,)}"},
        {"create table t (a int, b int, unique nonclustered (a asc, b) on fg)",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} ,|Col{b Type{lfdInt "
         "int} raw=b} ,|Con{ctUnique table unique=unique clustered=nonclustered (=( )=) "
         "cols=[Attr{a} ,|Attr{b}] on=Storage{1 on fg}}] raw=create,table,(,)}"},
        {"create table t (a int, foreign key (a) references p (b) not for replication)",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} ,|Con{ctForeignkey "
         "table foreign=foreign key=key (=( )=) cols=[Attr{a}] Ref{references Attr{p} cols=[Attr{b}] "
         "raw=(,) nfr=not for replication}}] raw=create,table,(,)}"},
        {"create table t (a int, constraint fk foreign key (a) references p on delete cascade)",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} ,|Con{ctForeignkey "
         "table name=fk constraint=constraint foreign=foreign key=key (=( )=) cols=[Attr{a}] "
         "Ref{references Attr{p} actions=1:2/0 on delete cascade}}] raw=create,table,(,)}"},
        {"create table t (a int, foreign key (a))",
         "CreateTable{temp=0: Attr{t} elements=[Col{a Type{lfdInt int} raw=a} ,|Con{ctForeignkey "
         "table foreign=foreign key=key (=( )=) cols=[Attr{a}]}] raw=create,table,(,)}"},
        {"alter table t add constraint df default 0 for c with values",
         "AlterTable{alter table Attr{t} [Option{atoAddConstraint add=add [Con{ctDefault table "
         "name=df constraint=constraint default=default for=for column=c with=with values=values "
         "expr=Const{T_Integer 0}}]}]}"},
    });
    // The sort word of a key column is kept on its name.
    DdlParse p("create table t (a int, primary key (a desc))");
    auto* s = dynamic_cast<TKx_CreateTableStmt*>(p.statement());
    ASSERT_NE(s, nullptr);
    // Item 0 is the column a and item 1 the constraint. The comma between them is a separator on
    // item 1 and not an item of the list.
    auto* pk = dynamic_cast<TKxConstraint*>(asNode(s->ElementList->GetItems(1)));
    ASSERT_NE(pk, nullptr);
    auto* column = dynamic_cast<TKx_Attr*>(asNode(pk->ColumnList->GetItems(0)));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(text(column->sortToken()), "desc");
    // An unnamed constraint keeps its own empty CONSTRAINT and name tokens.
    EXPECT_TRUE(pk->ConstraintName.empty());
    // The token must be there although the input has no CONSTRAINT word. src() in the dumps relies
    // on such a token having no container.
    ASSERT_NE(pk->_stConstraint, nullptr);
    EXPECT_TRUE(pk->_stConstraint->AsText.empty());
}

// An action becomes one option, even with several columns or constraints after it. NULL after
// ALTER COLUMN goes to the option's null clause, but after ADD it is a ctNull constraint of the
// column. DROP COLUMN a, b makes one holder per name; the second has no COLUMN word of its own and
// starts with "nil". ENABLE and DISABLE TRIGGER have the same option type, so the raw word is what
// tells them apart.
TEST(MssqlDdl, AlterTable) {
    expectDumps({
        {"alter table t alter column c int not null",
         "AlterTable{alter table Attr{t} [Option{atoAlterColumn alter=alter column=column name=c "
         "attr=Attr{c} type=Type{lfdInt int} nullclause=not null}]}"},
        {"alter table t alter column c varchar(10) collate Latin1 null",
         "AlterTable{alter table Attr{t} [Option{atoAlterColumn alter=alter column=column name=c "
         "attr=Attr{c} type=Type{lfdVarchar varchar (=( len=10 )=)} collate=collate Latin1 "
         "nullclause=null}]}"},
        {"alter table t alter column g add rowguidcol",
         "AlterTable{alter table Attr{t} [Option{atoAlterColumn add=add alter=alter column=column "
         "name=g property=rowguidcol attr=Attr{g}}]}"},
        {"alter table t alter column g drop rowguidcol",
         "AlterTable{alter table Attr{t} [Option{atoAlterColumn drop=drop alter=alter "
         "column=column name=g property=rowguidcol attr=Attr{g}}]}"},
        {"alter table t add a int null, b int",
         "AlterTable{alter table Attr{t} [Option{atoAddColumn add=add [Col{a Type{lfdInt int} "
         "[Con{ctNull null=null}] raw=a} ,|Col{b Type{lfdInt int} raw=b}]}]}"},
        {"alter table t modify a bigint",
         "AlterTable{alter table Attr{t} [Option{atoModifyColumn add=modify [Col{a Type{lfdBigInt "
         "bigint} raw=a}]}]}"},
        {"alter table t drop column a, b",
         "AlterTable{alter table Attr{t} [Option{atoDropColumn drop=drop drop=[Holder{column a "
         "Attr{a}} ,|Holder{nil b Attr{b}}]}]}"},
        {"alter table t drop constraint pk",
         "AlterTable{alter table Attr{t} [Option{atoDropConstraint drop=drop "
         "constraint=constraint constraintname=pk}]}"},
        {"alter table t with nocheck add constraint fk foreign key (a) references p (b)",
         "AlterTable{alter table Attr{t} [Option{atoAddConstraint with=with check=nocheck add=add "
         "[Con{ctForeignkey table name=fk constraint=constraint foreign=foreign key=key (=( )=) "
         "cols=[Attr{a}] Ref{references Attr{p} cols=[Attr{b}] raw=(,)}}]}]}"},
        {"alter table t add check (a > 0), unique (b)",
         "AlterTable{alter table Attr{t} [Option{atoAddConstraint add=add [Con{ctCheck table "
         "check=check (=( )=) expr=Expr_Comparison(> Attr{a} Const{T_Integer 0})} ,|Con{ctUnique "
         "table unique=unique (=( )=) cols=[Attr{b}]}]}]}"},
        {"alter table t nocheck constraint all",
         "AlterTable{alter table Attr{t} [Option{atoCheckConstraint switch=nocheck,constraint,all "
         "names=nil}]}"},
        {"alter table t with check check constraint c1, c2",
         "AlterTable{alter table Attr{t} [Option{atoCheckConstraint "
         "switch=with,check,check,constraint names=[c1 ,|c2]}]}"},
        {"alter table t check constraint c1",
         "AlterTable{alter table Attr{t} [Option{atoCheckConstraint switch=check,constraint "
         "names=[c1]}]}"},
        {"alter table t enable trigger all",
         "AlterTable{alter table Attr{t} [Option{atoMssqlEnableTrigger switch=enable,trigger,all "
         "names=nil}]}"},
        {"alter table t disable trigger tr1, tr2",
         "AlterTable{alter table Attr{t} [Option{atoMssqlEnableTrigger switch=disable,trigger "
         "names=[tr1 ,|tr2]}]}"},
        {"alter table t set (lock_escalation = auto)",
         "AlterTable{alter table Attr{t} set=set (=( )=)}"},
    });
    // A nested parenthesis ends the skip at its ")", so the statement does not parse; without
    // any ")" the skip reads to the end and the missing ")" is a syntax error.
    DdlParse nested("alter table t set (a = (1), b = 2)");
    EXPECT_EQ(nested.statement(), nullptr);
    DdlParse open("alter table t set (a = 1");
    EXPECT_EQ(open.statement(), nullptr);
    EXPECT_FALSE(open.messages.empty());
    // An ADD with columns and constraints mixed is refused.
    DdlParse mixed("alter table t add a int, constraint pk primary key (a)");
    EXPECT_EQ(mixed.statement(), nullptr);
}

// A key column is a holder with its sort word and the name: `a desc` gives "Holder{2:desc
// Attr{a}}" and a plain b gives "Holder{0: Attr{b}}". For the XML forms PRIMARY, USING and the
// WITH options leave no trace in the dump, so these two cases fix that the statement parses and
// gets kind 8, not what its clauses hold.
TEST(MssqlDdl, CreateIndex) {
    expectDumps({
        {"create unique clustered index i on t (a desc, b)",
         "CreateIndex{1 kind=unique clustered=clustered create=create index=index Attr{i} on=on "
         "Attr{t} ([Holder{2:desc Attr{a}} ,|Holder{0: Attr{b}}])}"},
        {"create index i on t (a) include (b, c) where b > 0 with (fillfactor = 80, online = on) "
         "on fg",
         "CreateIndex{0 create=create index=index Attr{i} on=on Attr{t} ([Holder{0: "
         "Attr{a}}]) options={include (b,c)\r\nwhere b > 0\r\nwith "
         "(fillfactor=80,\r\nonline=on )\r\non fg}}"},
        // A second INCLUDE replaces the first; the clauses are written in their fixed order.
        {"create nonclustered index i on t (a) on ps (a) include (b) include (c)",
         "CreateIndex{0 clustered=nonclustered create=create index=index Attr{i} on=on Attr{t} "
         "([Holder{0: Attr{a}}]) options={include (c)\r\non ps(a)}}"},
        {"create bitmap index i on t (a) with fillfactor = 50 on default",
         "CreateIndex{2 kind=bitmap create=create index=index Attr{i} on=on Attr{t} ([Holder{0: "
         "Attr{a}}]) options={with fillfactor=50\r\non default}}"},
        {"create primary xml index x on t (c)",
         "CreateIndex{8 create=create index=index Attr{x} on=on Attr{t} ([Holder{0: Attr{c}}])}"},
        {"create xml index x on t (c) using xml index px for path with (pad_index = off)",
         "CreateIndex{8 create=create index=index Attr{x} on=on Attr{t} ([Holder{0: Attr{c}}])}"},
        {"create join index j for a join b on a.id = b.id",
         "CreateIndex{7 create=create join=join index=index Attr{j} for=for join=Join{JOIN_INNER "
         "Table{Attr{a}} Table{Attr{b}} on=Expr_Comparison(= Attr{a dot=. parts=[id]} Attr{b "
         "dot=. parts=[id]}) raw=join}}"},
    });
}

// CREATE, ALTER and CREATE OR ALTER give the same class; the raw tokens at the end show which was
// written. Names in parentheses after the view name become a column list whose parentheses sit on
// a node of their own.
TEST(MssqlDdl, CreateView) {
    expectDumps({
        {"create view v with schemabinding, encryption as select a from dbo.t",
         "CreateView{Attr{v} attrs={with schemabinding,encryption} query=Query{[Target{Attr{a}}] "
         "from=[Table{Attr{dbo dot=. parts=[t]}}]} raw=create,view,as}"},
        {"alter view v as select 1",
         "CreateView{Attr{v} query=Query{[Target{Const{T_Integer 1}}]} raw=alter,view,as}"},
        {"create or alter view v (x, y) as select a, b from t where a > 0 with check option",
         "CreateView{Attr{v} cols=[Attr{x} ,|Attr{y}] raw=(,) query=Query{[Target{Attr{a}} "
         ",|Target{Attr{b}}] from=[Table{Attr{t}}] where=Expr_Comparison(> Attr{a} Const{T_Integer "
         "0})} restriction=2 raw=with,check,option raw=create,or,alter,view,as}"},
        {"create view v as with c as (select 1 x) select x from c",
         "CreateView{Attr{v} query=Query{[Target{Attr{x}}] from=[Table{Attr{c}}]} "
         "raw=create,view,as}"},
    });
    // The WITH prefix goes into the query.
    DdlParse cte("create view v as with c as (select 1 x) select x from c");
    auto* withCte = dynamic_cast<TKx_CreateViewSqlStatement*>(cte.statement());
    ASSERT_NE(withCte, nullptr);
    // The dump of this statement shows the outer query alone, so a lost common table expression
    // would go unnoticed without this look at the node.
    ASSERT_NE(withCte->Query->CteList, nullptr);
    EXPECT_EQ(withCte->Query->CteList->Count(), 1);
    // The attribute list keeps the comma as the second name's separator.
    DdlParse p("create view v with schemabinding, encryption as select 1");
    auto* v = dynamic_cast<TKx_CreateViewSqlStatement*>(p.statement());
    ASSERT_NE(v, nullptr);
    auto* attrs = dynamic_cast<TKx_CreateViewAttribute*>(v->ViewAttributes);
    ASSERT_NE(attrs, nullptr);
    ASSERT_EQ(attrs->Attributes->Count(), 2);
    // dump() prints the attributes as one text, which does not show where the comma is stored. It
    // is checked here on the token of the second name, index 1.
    EXPECT_EQ(text(asToken(attrs->Attributes->GetItems(1))->GetSeparatorToken()), ",");
}

// The reported statement kinds of the definitions.
TEST(MssqlDdl, StatementKinds) {
    // The kind does not follow the node class in each case: CREATE TABLE ... OF builds a dummy
    // node and is still reported as sstCreateTable. ALTER VIEW is reported as sstCreateView.
    const std::vector<std::pair<const char*, TSqlStatementType>> cases = {
        {"create table t (a int)", sstCreateTable},     {"create table t of ty", sstCreateTable},
        {"create index i on t (a)", sstCreateIndex},    {"create view v as select 1", sstCreateView},
        {"alter view v as select 1", sstCreateView},    {"alter table t drop column a", sstAlterTable},
    };
    for (const auto& [sql, kind] : cases) {
        // Facade and parser are built by hand because the callback has to be set before yyparse,
        // and DdlParse has already parsed when its constructor returns.
        TQuorinParser facade(DbVMssql);
        facade.SqlText.SetText(FromUtf8(sql));
        facade.SQLTextToTokenList();
        TKxParserMssqlSql parser;
        parser.vendor = DbVMssql;
        parser.sourceTokens = facade.GetSourceTokenList();
        std::vector<TSqlStatementType> reported;
        parser.SetOnGetRawSqlStatement(
            [&reported](TKxComponent*, TSqlStatementType type, int, int) { reported.push_back(type); });
        EXPECT_EQ(parser.yyparse(), 0) << sql;
        // The whole vector is compared, so a missing report, a second one for the same statement
        // or one of another kind fails.
        EXPECT_EQ(reported, std::vector<TSqlStatementType>{kind}) << sql;
    }
}

// Definitions stand inside a block too, each in its own wrapper, one after the other.
TEST(MssqlDdl, InsideABlock) {
    // No semicolon stands between the statements: each has to end where the next one's first
    // keyword begins. In particular the NULL of the added column must not draw the CREATE after it
    // into the ALTER TABLE.
    DdlParse p("begin create table t (a int) alter table t add b int null create index i on t (a) "
               "select 1 end");
    auto* block = dynamic_cast<_TMssqlBlock*>(p.statement());
    ASSERT_NE(block, nullptr);
    // Stops the test before the loop when the number differs, since the loop reads four items and
    // four class names.
    ASSERT_EQ(block->Items->Count(), 4);
    const char* classes[] = {"TKx_CreateTableStmt", "TKx_alterTableStmt",
                             "TKx_CreateIndexSqlStatement", "TKx_SelectStmt"};
    for (int i = 0; i < 4; ++i) {
        auto* w = dynamic_cast<_TMssqlStmt*>(asNode(block->Items->GetItems(i)));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->StmtNode->ClassName(), classes[i]);
    }
}

/// The texts of the tokens a walk offers, joined by blanks.
class TokenCollector : public TKxVisitorAbs {
public:
    const char* ClassName() const override { return "TokenCollector"; }
    // Takes tokens and passes over any other item without going into it, so what is collected
    // depends on which items the node's Iterate hands over. A token handed over twice appears
    // twice, which lets the tests find duplicates.
    void Execute(TKxVisitedAbs* item) override {
        if (auto* t = dynamic_cast<TSourceToken*>(item)) texts += (texts.empty() ? "" : " ") + text(t);
    }
    std::string texts;
};

// The node must not be nullptr; callers assert the statement or the clause before they walk it.
std::string walk(TKx_Node* node) {
    TokenCollector c;
    node->Iterate(&c);
    return c.texts;
}

// The clause group after the index columns: its parts in the order INCLUDE, WHERE, WITH, ON in
// every text and in the walk, whatever the written order; the walk offers every token of the
// clauses once.
TEST(MssqlDdlNodes, IndexClauseGroup) {
    // The input has the clauses in the reverse of the fixed order, ON, WITH, WHERE, INCLUDE, so a
    // group that kept the written order would fail each check below.
    DdlParse p("create index i on t (a) on ps (d, e) with (fillfactor = 80, pad_index = on) "
               "where x > 0 include (a, b)");
    auto* s = dynamic_cast<TKx_CreateIndexSqlStatement*>(p.statement());
    ASSERT_NE(s, nullptr);
    auto* group = dynamic_cast<TKx_CreateIndexOption*>(s->ClauseAfterColumns);
    ASSERT_NE(group, nullptr);
    // Blanks stand between all tokens here because TokenCollector adds them; the spacing of the
    // clause texts is checked separately.
    EXPECT_EQ(walk(group), "include ( a , b ) where x > 0 with ( fillfactor = 80 , pad_index = on ) "
                           "on ps ( d , e )");
    EXPECT_EQ(ToUtf8(group->GetAsText()),
              "include (a,b)\r\nwhere x > 0\r\nwith (fillfactor=80,\r\npad_index=on )\r\non ps(d,e)");
    // The XML is not compared as a whole. One marker per clause is searched and the positions must
    // rise, which leaves the rest of the markup free to change.
    const std::string xml = ToUtf8(group->GetAsXmlText());
    const size_t include = xml.find(">include<");
    const size_t where = xml.find("> where");
    const size_t with = xml.find(">with<");
    const size_t on = xml.find(">ps<");
    // find() gives npos, the largest size_t, for a marker that is not there. If include, where or
    // with is missing, the comparison with the marker after it fails by itself. A missing last
    // marker would pass as the greatest position, hence the extra test of on.
    EXPECT_TRUE(include < where && where < with && with < on && on != std::string::npos) << xml;
    // The pretty text writes the keywords in the letter case of the options (upper case by
    // default) and lines the options up under the first one.
    EXPECT_EQ(ToUtf8(group->GetAsPrettyText()),
              "include (a,b)\r\nwhere x > 0\r\nWITH (FILLFACTOR = 80,\r\n      pad_index = ON)\r\n"
              "ON ps(d,e)");
}

// The old WITH form has no parentheses in any text; ON DEFAULT and ON filegroup.
TEST(MssqlDdlNodes, IndexWithoutParentheses) {
    // The second option, sort_in_tempdb, has no value, so the texts must also do without an "="
    // after it.
    DdlParse p("create index i on t (a) with fillfactor = 80, sort_in_tempdb on default");
    auto* s = dynamic_cast<TKx_CreateIndexSqlStatement*>(p.statement());
    ASSERT_NE(s, nullptr);
    auto* group = dynamic_cast<TKx_CreateIndexOption*>(s->ClauseAfterColumns);
    ASSERT_NE(group, nullptr);
    // The text checks below go through WithPart and not the whole group, so parentheses of another
    // clause cannot disturb the search for "(" and ")".
    ASSERT_NE(group->WithPart, nullptr);
    EXPECT_EQ(walk(group), "with fillfactor = 80 , sort_in_tempdb on default");
    EXPECT_EQ(ToUtf8(group->WithPart->GetAsText()), "with fillfactor=80,\r\nsort_in_tempdb");
    // The two texts are temporaries, but the list that holds them lives until the loop ends, so
    // the reference stays valid. Inside the loop the name text hides the helper function text().
    for (const std::string& text : {ToUtf8(group->WithPart->GetAsXmlText()),
                                    ToUtf8(group->WithPart->GetAsPrettyText())})
        EXPECT_EQ(text.find_first_of("()"), std::string::npos) << text;
}

// The view attributes and the storage clause of every form: texts and walk; a storage clause
// with an assigned text keeps its template as its pretty text.
TEST(MssqlDdlNodes, ViewAttributesAndStorage) {
    DdlParse view("create view v with schemabinding, view_metadata as select 1");
    auto* v = dynamic_cast<TKx_CreateViewSqlStatement*>(view.statement());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(walk(v->ViewAttributes), "with schemabinding , view_metadata");
    EXPECT_EQ(ToUtf8(v->ViewAttributes->GetAsText()), "with schemabinding,view_metadata");

    // First the clause as written, then the tokens of the walk. The two differ where parentheses
    // occur, since the collector puts blanks around each token.
    const std::pair<const char*, const char*> storages[] = {
        {"on fg", "on fg"}, {"on default", "on default"}, {"on ps (a)", "on ps ( a )"},
        {"lock allpages", "lock allpages"}};
    for (const auto& [clause, walked] : storages) {
        const std::string sql = std::string("create table t (a int) ") + clause;
        DdlParse p(sql);
        auto* s = dynamic_cast<TKx_CreateTableStmt*>(p.statement());
        ASSERT_NE(s, nullptr) << sql;
        EXPECT_EQ(walk(s->StorageClause), walked) << sql;
    }
    DdlParse p("create table t (a int) on ps (a)");
    auto* s = dynamic_cast<TKx_CreateTableStmt*>(p.statement());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ToUtf8(s->StorageClause->GetAsText()), "on ps(a)");
    // An assigned text replaces what GetAsText returns. The pretty text is still built from the
    // clause's parts, so it goes on starting with "ON ps(a)".
    s->StorageClause->SetAsText(u"on other");
    EXPECT_EQ(ToUtf8(s->StorageClause->GetAsText()), "on other");
    // rfind with position 0 looks at the start of the text alone, so this is a prefix test, and
    // what follows the prefix is not checked.
    EXPECT_EQ(ToUtf8(s->StorageClause->GetAsPrettyText()).rfind("ON ps(a)", 0), 0u);
}

/// The statements of tests/data/mssql/ddl_corpus.sql, one per block ended by a line "GO",
/// comment lines dropped.
std::vector<std::string> corpusStatements() {
    // A file that cannot be opened gives an empty result and no error here, so a caller has to
    // check for that itself.
    std::ifstream in(std::string(ZANT_TEST_DATA) + "/mssql/ddl_corpus.sql");
    std::vector<std::string> statements;
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        // getline removes the line feed but not a carriage return before it. Without this step a
        // corpus saved with CR LF line ends would have "GO\r" lines, no block would ever end and
        // the result would be empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The line has to be exactly "GO": a lower-case word or a trailing blank makes it part of
        // the statement.
        if (line == "GO") {
            // Two GO lines in a row, or a block of comment lines alone, add no statement. A blank
            // line does count as text, since it is added as a line feed.
            if (!current.empty()) statements.push_back(current);
            current.clear();
        } else if (line.rfind("--", 0) != 0) {
            // The line feed that getline removed is put back so that words on separate lines do
            // not run together. Comments that do not start in the first column are kept and reach
            // the tokenizer.
            current += line + "\n";
        }
    }
    // Text after the last GO is not returned, so a new statement at the end of the corpus needs
    // its own GO line to be tested.
    return statements;
}

// Every definition of the corpus parses, alone, into its statement node.
TEST(MssqlDdlCorpus, EveryStatementParses) {
    const std::vector<std::string> statements = corpusStatements();
    // Without this the loop would run zero times and the test would pass with no corpus at all.
    ASSERT_FALSE(statements.empty()) << "corpus not found";
    for (const std::string& sql : statements) {
        DdlParse p(sql);
        for (const std::string& m : p.messages) ADD_FAILURE() << sql << m;
        TKx_Node* node = p.statement();
        const std::string cls = node ? node->ClassName() : "nil";
        // _TMssqlDummyStmt is among the accepted classes because CREATE TABLE ... OF parses into
        // it.
        EXPECT_TRUE(cls == "TKx_CreateTableStmt" || cls == "TKx_alterTableStmt" ||
                    cls == "TKx_CreateIndexSqlStatement" || cls == "TKx_CreateViewSqlStatement" ||
                    cls == "_TMssqlDummyStmt")
            << cls << ": " << sql;
    }
}

// Through the facade the definitions have no statement classes yet: the whole corpus goes to the
// fallback formatter without an error entry, and the formatted script keeps every token.
TEST(MssqlDdlCorpus, ScriptGoesToTheFallbackWithoutErrors) {
    std::string script;
    // Each statement ends with a line feed, so the GO added here starts a line of its own as in
    // the corpus.
    for (const std::string& sql : corpusStatements()) script += sql + "GO\n";
    TQuorinParser facade(DbVMssql);
    facade.SqlText.SetText(FromUtf8(script));
    EXPECT_EQ(facade.ppv4(ofSql), 0) << ToUtf8(facade.GetErrorMessages());
    // Tokenizes a text with a facade of its own and returns the token texts without blanks and
    // line breaks. Input and output are both read this way, which takes the layout out of the
    // comparison.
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
    // The formatter may change the letter case of keywords, so case is levelled on both sides. The
    // cast to unsigned char is needed because tolower is undefined for negative values, which the
    // bytes of non-ASCII UTF-8 characters have where char is signed.
    auto lower = [](std::vector<std::string> v) {
        for (std::string& s : v)
            for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return v;
    };
    // Compares the tokens in order, so a lost, added or moved token fails, and the whole output is
    // printed to find it.
    EXPECT_EQ(lower(solidTexts(output)), lower(solidTexts(script))) << output;
}

// One EXECUTE argument: a positional one has no leading blank, a named one is the name, "=" and
// the value with blanks between, OUTPUT after a blank; the walk offers the same tokens.
TEST(MssqlDdlNodes, ExecParameterTexts) {
    DdlParse p("exec dbo.p 1, @b = 'x', @c = @d output");
    auto* exec = dynamic_cast<_TMssqlExecute*>(p.statement());
    ASSERT_NE(exec, nullptr);
    // The loop reads three expected texts and three arguments, so another number must stop the
    // test here.
    ASSERT_EQ(exec->Params->Count(), 3);
    const char* texts[] = {"1", "@b = 'x'", "@c = @d output"};
    for (int i = 0; i < 3; ++i) {
        auto* param = dynamic_cast<TKx_MssqlExecParam*>(asNode(exec->Params->GetItems(i)));
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(ToUtf8(param->GetAsText()), texts[i]);
        // The walk can be compared with the same text because these arguments have one blank
        // between all their tokens, which is also how TokenCollector joins them.
        EXPECT_EQ(walk(param), std::string(texts[i]));
    }
}

// "=" of a named argument joins the parent's alignment tokens only when the arguments are not
// wrapped and the alignment option is on; a positional argument never offers one.
TEST(MssqlDdlNodes, ExecParameterAlignment) {
    // These options are global and the formatter of other tests in the same process reads them
    // too. The two values changed here are therefore saved first and put back at the end.
    TKxFmtOpt& options = *gFmtOpt.operator->();
    const TAlignStyle savedStyle = options.exec_parameters_style;
    const bool savedAlign = options.exec_parameters_align_value;
    struct AlignCase {
        TAlignStyle style;
        bool align;
        int expected;  // "=" tokens registered for the two arguments
    };
    // With `1, @b = 2` the stacked style and the option on, @b registers its "=" and the
    // positional 1 registers nothing, so the count is 1. Changing either setting alone brings it
    // to 0, which shows that both are needed.
    const AlignCase cases[] = {{asStacked, true, 1}, {asWrapped, true, 0}, {asStacked, false, 0}};
    for (const AlignCase& c : cases) {
        options.exec_parameters_style = c.style;
        options.exec_parameters_align_value = c.align;
        DdlParse p("exec dbo.p 1, @b = 2");
        auto* exec = dynamic_cast<_TMssqlExecute*>(p.statement());
        ASSERT_NE(exec, nullptr);
        for (int i = 0; i < exec->Params->Count(); ++i) {
            auto* param = dynamic_cast<TKx_MssqlExecParam*>(asNode(exec->Params->GetItems(i)));
            // No formatting pass runs here, so the parent is set by hand: the argument registers
            // its "=" with its parent, and the count below is read from that same exec node.
            param->p3_parent = exec;
            param->p3_collectaligntoken();
        }
        EXPECT_EQ(exec->getp3_aligntokens()->Count(), c.expected) << c.style << c.align;
    }
    options.exec_parameters_style = savedStyle;
    options.exec_parameters_align_value = savedAlign;
}

// A table variable takes the element list of CREATE TABLE: columns with their constraints and
// table constraints.
TEST(MssqlDdl, TableVariableElements) {
    DdlParse p("declare @t table (id int not null primary key, name varchar(10) default 'x', "
               "unique (name))");
    auto* declare = dynamic_cast<_TMssqlDeclare*>(p.statement());
    ASSERT_NE(declare, nullptr);
    auto* var = dynamic_cast<_TMssql_declare_var*>(asNode(declare->Variables->GetItems(0)));
    ASSERT_NE(var, nullptr);
    // The same listDump as for CREATE TABLE is used, so the expected text has the same form.
    // UNIQUE after the comma is a table constraint with its own column list, not a constraint of
    // the name column.
    EXPECT_EQ(listDump(var->Elements),
              "[Col{id Type{lfdInt int} [Con{ctNotnull not=not null=null} Con{ctPrimarykey "
              "primary=primary key=key}] raw=id} ,|Col{name Type{lfdVarchar varchar (=( len=10 )=)} "
              "[Con{ctDefault default=default expr=Const{T_String 'x'}}] raw=name} ,|Con{ctUnique "
              "table unique=unique (=( )=) cols=[Attr{name}]}]");
}

}  // namespace
