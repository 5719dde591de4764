// The T-SQL statement classes of GRANT, BULK INSERT, CREATE TYPE, CREATE STATISTICS, the Service
// Broker statements and RECEIVE, and DROP ... IF EXISTS: classes and types at script level and
// nested, bound fields, rebuilt texts and walks, the objects they report, and their layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// The script's first statement, or the first one its block holds when `nested`.
TCustomSqlStatement* firstOf(Parsed& p, bool nested) {
    TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
    if (!nested || s == nullptr) return s;
    auto* block = dynamic_cast<TMssqlBlock*>(s);
    return block != nullptr && !block->Statements.empty() ? block->Statements[0] : nullptr;
}

/// The words a statement reports to its table and column handlers when bound again.
struct Reported {
    Parsed parsed;
    TCustomSqlStatement* s = nullptr;
    std::vector<std::string> tables;
    std::vector<std::string> columns;
    explicit Reported(const std::string& sql) : parsed(sql) {
        s = parsed.parser.SqlStatements.GetStatement(0);
        s->SetOnTableToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            tables.push_back(ToUtf8(t->AsText));
        });
        s->SetOnFieldToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            columns.push_back(ToUtf8(t->AsText));
        });
        s->ParseStatement(nullptr, false);
    }
};

class MssqlObjects : public ::testing::Test {
protected:
    FmtOptScope scope_;
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
};

}  // namespace

// Each statement gets its class and type at script level and nested in a block, is parsed
// without an entry, rebuilds a text that reads back as its tokens, and walks its tokens in
// source order.
TEST_F(MssqlObjects, ClassesTypesWalksAndTexts) {
    const struct {
        const char* sql;
        const char* cls;
        TSqlStatementType type;
        const char* text;
    } cases[] = {
        {"grant all on dbo.orders to alice", "TMssqlGrant", sstMssqlGrant,
         "grant all on dbo.orders\r\nto alice"},
        {"grant all privileges to alice, bob", "TMssqlGrant", sstMssqlGrant,
         "grant all privileges\r\nto alice,bob"},
        {"grant select, insert (qty, price) on dbo.orders to r1, r2 with grant option as dbo",
         "TMssqlGrant", sstMssqlGrant,
         "grant select ,insert ( qty,price ) on dbo.orders\r\nto r1,r2\r\nwith grant option"
         "\r\nas dbo"},
        {"grant update on dbo.orders (qty) to r1", "TMssqlGrant", sstMssqlGrant,
         "grant update on dbo.orders ( qty )\r\nto r1"},
        {"GRANT  ALTER   ANY DATABASE\n EVENT NOTIFICATION TO ops", "TMssqlGrant", sstMssqlGrant,
         "GRANT ALTER ANY DATABASE EVENT NOTIFICATION\r\nTO ops"},
        {"grant create table, create view to dev", "TMssqlGrant", sstMssqlGrant,
         "grant create table ,create view\r\nto dev"},
        {"grant execute on object::dbo.p to loader", "TMssqlGrant", sstMssqlGrant,
         "grant execute on object::dbo.p\r\nto loader"},
        {"bulk insert dbo.t from 'c:\\in.csv'", "TMssqlBulkInsert", sstMssqlBulkInsert,
         "bulk insert dbo.t\r\nfrom 'c:\\in.csv'"},
        {"BULK INSERT t FROM 'f' WITH (FIELDTERMINATOR = ',' ,\n TABLOCK)", "TMssqlBulkInsert",
         sstMssqlBulkInsert,
         "BULK INSERT t\r\nFROM 'f'\r\nWITH (FIELDTERMINATOR = ',',\r\n      TABLOCK)"},
        {"bulk insert t from 'f' with (order (a asc , b), firstrow = 2)", "TMssqlBulkInsert",
         sstMssqlBulkInsert,
         "bulk insert t\r\nfrom 'f'\r\nwith (order (a asc,b ),\r\n      firstrow = 2)"},
        {"create type dbo.m2 from decimal(19,4)  not  null", "TMssqlCreateType", sstMssqlCreateType,
         "create type dbo.m2 from decimal(19,4) not null"},
        {"create type dbo.m3 from int null", "TMssqlCreateType", sstMssqlCreateType,
         "create type dbo.m3 from int null"},
        {"create type dbo.pt external name geo.[Geo.Point]", "TMssqlCreateType", sstMssqlCreateType,
         "create type dbo.pt external name geo.[Geo.Point]"},
        {"create type t as table (a int, b int, primary key (a))", "TMssqlCreateType",
         sstMssqlCreateType, "create type t as table\r\n(a int,\r\nb int,\r\n  primary key ( a ))"},
        {"create type t as table (a int, b as a * 2, c int check (c > 0))", "TMssqlCreateType",
         sstMssqlCreateType,
         "create type t as table\r\n(a int,\r\nb as a * 2,\r\nc int   check ( c > 0 ))"},
        {"create statistics s on dbo.t ( a , b ) where a > 0", "TMssqlCreateStatistics",
         sstMssqlCreateStatistics, "create statistics s on dbo.t (a,b) where a > 0"},
        {"create statistics s on t (a)", "TMssqlCreateStatistics", sstMssqlCreateStatistics,
         "create statistics s on t (a)"},
        {"end conversation @h with error = 5  description = 'no stock'", "TMssqlEndConversation",
         sstMssqlEndConversation, "end conversation @h with error = 5 description = 'no stock'"},
        {"end conversation @h with cleanup", "TMssqlEndConversation", sstMssqlEndConversation,
         "end conversation @h with cleanup"},
        {"begin dialog conversation @h from service s1 to service 's2', 'ci' on contract c",
         "TMssqlBeginDialog", sstMssqlBeginDialog,
         "begin dialog conversation @h\r\n  from service s1\r\n  to service 's2' , 'ci'\r\n"
         "  on contract c"},
        {"begin dialog @h from service s to service 't' with related_conversation = @o, lifetime = "
         "60",
         "TMssqlBeginDialog", sstMssqlBeginDialog,
         "begin dialog @h\r\n  from service s\r\n  to service 't'\r\n"
         "  with related_conversation = @o, lifetime = 60"},
        {"send on conversation @h message type m (@b + 'x')", "TMssqlSendOnConversation",
         sstMssqlSendOnConversation, "send on conversation @h\r\n  message type m\r\n  (@b + 'x')"},
        {"send on conversation @h", "TMssqlSendOnConversation", sstMssqlSendOnConversation,
         "send on conversation @h"},
        {"receive top (1) a, b as c from dbo.q into @t where a = 1", "TMssqlReceive",
         sstMssqlReceive, "receive TOP ( 1 ) a,b as c\r\nfrom dbo.q\r\ninto @t\r\nwhere a = 1"},
        {"receive * from q", "TMssqlReceive", sstMssqlReceive, "receive *\r\nfrom q"},
        {"waitfor (receive top (1) @m = message_body from q), timeout 500", "TMssqlWaitFor",
         sstMssqlWaitfor,
         "waitfor (\r\nreceive TOP ( 1 ) @m = message_body\r\nfrom q ) , timeout 500"},
    };
    for (const auto& c : cases) {
        for (bool nested : {false, true}) {
            SCOPED_TRACE(std::string(c.sql) + (nested ? " (nested)" : ""));
            Parsed p(nested ? "begin\n" + std::string(c.sql) + "\nend" : std::string(c.sql));
            EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
            TCustomSqlStatement* s = firstOf(p, nested);
            ASSERT_NE(s, nullptr);
            EXPECT_STREQ(s->ClassName(), c.cls);
            EXPECT_EQ(s->SqlStatementType, c.type);
            EXPECT_TRUE(p.parser.SqlStatements.GetStatement(0)->Parsed);
            EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
            WideString message;
            EXPECT_TRUE(s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
            TokenCollector walk;
            s->Iterate(&walk);
            if (!nested) {
                EXPECT_EQ(joined(walk.tokens), sourceWords(s));
            }
        }
    }
}

// GRANT keeps its parts and reports no object, not even its securable or its columns.
TEST_F(MssqlObjects, GrantParts) {
    Reported r("grant select (a, b) on dbo.t to u1, u2 with grant option as dbo");
    auto* g = dynamic_cast<TMssqlGrant*>(r.s);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->IsAll);
    EXPECT_TRUE(g->WithGrantOption);
    EXPECT_EQ(ToUtf8(g->AsPrincipal), "dbo");
    ASSERT_NE(g->Securable, nullptr);
    EXPECT_EQ(ToUtf8(g->Securable->GetAsText()), "dbo.t");
    ASSERT_NE(g->Columns, nullptr);
    EXPECT_EQ(g->Columns->Count(), 2);
    ASSERT_EQ(g->Grantees->Count(), 2);
    EXPECT_EQ(ToUtf8(g->Grantees->GetAttr(1)->GetAsText()), "u2");
    ASSERT_NE(g->Permissions, nullptr);
    auto* select = dynamic_cast<_TMssqlPermission*>(g->Permissions->GetItems(0));
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->PermType, sptSelect);
    EXPECT_TRUE(r.tables.empty());
    EXPECT_TRUE(r.columns.empty());

    Reported all("grant all on t to u");
    auto* a = dynamic_cast<TMssqlGrant*>(all.s);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsAll);
    EXPECT_EQ(a->Permissions, nullptr);
    EXPECT_FALSE(a->WithGrantOption);
    EXPECT_EQ(a->AsPrincipal, u"");
    EXPECT_TRUE(all.tables.empty());

    // Binding again does not add the grantees a second time.
    EXPECT_EQ(r.s->ParseStatement(nullptr, false), 0);
    EXPECT_EQ(g->Grantees->Count(), 2);

    // A permission or securable form the grammar does not read goes to the fallback road with
    // the entry of its refusal.
    for (const char* sql : {"grant impersonate on user::x to y", "grant alter any login to ops"}) {
        SCOPED_TRACE(sql);
        Parsed p(sql);
        EXPECT_EQ(p.parser.GetErrorCount(), 1) << ToUtf8(p.parser.GetErrorMessages());
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        EXPECT_STREQ(s->ClassName(), "TMssqlGrant");
        EXPECT_FALSE(s->Parsed);
    }
}

// BULK INSERT reports its target as a table, also when nested in a block; CREATE TYPE keeps
// the columns and constraints of a table type in its target table and reports nothing; CREATE
// STATISTICS offers its parts.
TEST_F(MssqlObjects, BoundParts) {
    Reported bulk("bulk insert dbo.orders from 'f' with (tablock)");
    EXPECT_EQ(bulk.tables, std::vector<std::string>{"orders"});
    EXPECT_EQ(wordToken(bulk.s, u"orders")->DBObjType, ttObjTable);
    Reported nested("begin bulk insert dbo.orders from 'f' end");
    EXPECT_EQ(nested.tables, std::vector<std::string>{"orders"});

    Reported type(
        "create type dbo.lines as table (no int primary key, qty int check (qty > 0), "
        "total as qty * 2, unique (qty))");
    auto* t = dynamic_cast<TMssqlCreateType*>(type.s);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->TargetTable->Fields->Count(), 3);
    EXPECT_EQ(ToUtf8(t->TargetTable->Fields->GetField(0)->ColumnNameToken->AsText), "no");
    EXPECT_EQ(t->TargetTable->Fields->GetField(0)->Constraints()->Count(), 1);
    EXPECT_NE(t->TargetTable->Fields->GetField(2)->ColumnExpr(), nullptr);
    EXPECT_EQ(t->TargetTable->Constraints()->Count(), 1);
    EXPECT_EQ(wordToken(type.s, u"no")->DBObjType, ttObjField);
    EXPECT_TRUE(type.tables.empty());
    EXPECT_TRUE(type.columns.empty());
    // Binding again (the facade bound it once already) leaves each column once, and the text
    // rebuilt from them reads back as the statement.
    type.s->ParseStatement(nullptr, true);
    EXPECT_EQ(t->TargetTable->Fields->Count(), 3);
    WideString message;
    EXPECT_TRUE(type.s->CheckAsTextAfterRebuild(message)) << ToUtf8(message);

    Parsed stats(
        "create statistics st on dbo.t (a, b) where a > 0;\ncreate statistics st2 on t (c)");
    auto* s1 = dynamic_cast<TMssqlCreateStatistics*>(stats.parser.SqlStatements.GetStatement(0));
    auto* s2 = dynamic_cast<TMssqlCreateStatistics*>(stats.parser.SqlStatements.GetStatement(1));
    ASSERT_TRUE(s1 != nullptr && s2 != nullptr);
    EXPECT_EQ(ToUtf8(s1->getstatistics_name()->GetAsText()), "st");
    EXPECT_EQ(ToUtf8(s1->gettable_name()->GetAsText()), "dbo.t");
    EXPECT_EQ(s1->getlstColumnlist()->Count(), 2);
    ASSERT_NE(s1->getfilter_predicate(), nullptr);
    EXPECT_EQ(s2->getfilter_predicate(), nullptr);
    TMssqlCreateStatistics unparsed;
    EXPECT_EQ(unparsed.getstatistics_name(), nullptr);
    EXPECT_EQ(unparsed.getlstColumnlist(), nullptr);
}

// RECEIVE binds its columns as a select list binds its items: fields at receiveList, an alias
// reported as a field alias; the queue, INTO and WHERE are kept. Inside WAITFOR it is a
// statement owned by the WAITFOR, whose handlers see its columns.
TEST_F(MssqlObjects, ReceiveColumns) {
    Reported r("receive top (1) a, b as c from dbo.q into @t where a = 1");
    auto* receive = dynamic_cast<TMssqlReceive*>(r.s);
    ASSERT_NE(receive, nullptr);
    TKxFieldList* fields = receive->getFields();
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetField(0)->Location, receiveList);
    EXPECT_EQ(fields->GetField(1)->Location, receiveList);
    TSourceToken* alias = wordToken(r.s, u"c");
    EXPECT_EQ(alias->DBObjType, ttObjFieldAlias);
    EXPECT_EQ(alias->Location, elfieldAlias);
    EXPECT_NE(std::find(r.columns.begin(), r.columns.end(), "c"), r.columns.end());
    ASSERT_NE(receive->queueName, nullptr);
    EXPECT_EQ(ToUtf8(receive->queueName->GetAsText()), "dbo.q");
    EXPECT_NE(receive->topclause, nullptr);
    EXPECT_NE(receive->IntoClause, nullptr);
    ASSERT_NE(receive->WhereClause, nullptr);
    EXPECT_EQ(receive->WhereClause->Location, elWhere);
    // The WHERE condition is the statement's own, not the base class's.
    EXPECT_EQ(receive->GetWhereClauseText(), u"");

    Reported w("waitfor (receive top (1) m as body from q), timeout 500");
    auto* waitfor = dynamic_cast<TMssqlWaitFor*>(w.s);
    ASSERT_NE(waitfor, nullptr);
    ASSERT_NE(waitfor->receiveStmt, nullptr);
    EXPECT_EQ(waitfor->receiveStmt->getFields()->Count(), 1);
    EXPECT_EQ(ToUtf8(waitfor->Timeout), "500");
    EXPECT_NE(std::find(w.columns.begin(), w.columns.end(), "body"), w.columns.end());

    // Without a RECEIVE tree: no text and no walk at all.
    TMssqlReceive unparsed;
    EXPECT_EQ(ToUtf8(unparsed.GetAsText()), "");
    struct FrameCounter : TKxVisitorAbs {
        int frames = 0;
        void PreExecute(TKxVisitedAbs*) override { ++frames; }
    } counter;
    unparsed.Iterate(&counter);
    EXPECT_EQ(counter.frames, 0);
}

// The WITH options of BEGIN DIALOG: on one line in the text; after RELATED_CONVERSATION the
// later options start new lines in the pretty text; without it they stay on one line. The
// pretty text takes the keyword case of the tokens' pretty texts, and the script's last token
// its line end.
TEST_F(MssqlObjects, DialogOptionsPrettyText) {
    Parsed related(
        "begin dialog @h from service s to service 't' "
        "with related_conversation = @o, lifetime = 60");
    TCustomSqlStatement* a = related.parser.SqlStatements.GetStatement(0);
    EXPECT_EQ(ToUtf8(a->GetAsPrettyText()),
              "BEGIN DIALOG @h\r\n  FROM SERVICE s\r\n  TO SERVICE 't'\r\n"
              "  WITH RELATED_CONVERSATION = @o,\r\n  LIFETIME = 60\r\n");
    Parsed plain(
        "begin dialog @h from service s to service 't' with lifetime = 60, encryption = off");
    TCustomSqlStatement* b = plain.parser.SqlStatements.GetStatement(0);
    EXPECT_EQ(ToUtf8(b->GetAsPrettyText()),
              "BEGIN DIALOG @h\r\n  FROM SERVICE s\r\n  TO SERVICE 't'\r\n"
              "  WITH LIFETIME = 60, ENCRYPTION = OFF\r\n");
}

// A table type column typed null or default gets an entry that does not stop the statement's
// own layout.
TEST_F(MssqlObjects, TableTypeColumnWithoutAType) {
    for (const char* word : {"null", "default"}) {
        SCOPED_TRACE(word);
        Parsed p(std::string("create type t as table (a int, b ") + word + ")");
        auto* t = dynamic_cast<TMssqlCreateType*>(p.parser.SqlStatements.GetStatement(0));
        ASSERT_NE(t, nullptr);
        const std::string messages = ToUtf8(t->GetErrorMessages());
        EXPECT_NE(messages.find(std::string(word) + " is not a valid datatype"), std::string::npos)
            << messages;
        EXPECT_FALSE(t->isnotParsedOrParseError());
    }
}

// DROP ... IF EXISTS of the kinds with classes of their own is kept as its tokens under the
// kind's type, parsed and bound at script level as it is nested; an IF EXISTS (query) before a
// DROP is still an IF statement.
TEST_F(MssqlObjects, DropIfExistsStandsOnItsOwn) {
    const struct {
        const char* sql;
        TSqlStatementType type;
        const char* text;
    } cases[] = {
        {"drop table if exists dbo.t", sstMssqlDropTable, "drop table if exists dbo.t"},
        {"drop view if exists v1 , v2", sstMssqlDropView, "drop view if exists v1 , v2"},
        {"drop proc if exists p", sstMssqlDropProcedure, "drop proc if exists p"},
        {"drop function if exists dbo.f", sstMssqlDropFunction, "drop function if exists dbo.f"},
        {"drop trigger if exists tr", sstMssqlDropTrigger, "drop trigger if exists tr"},
        {"drop type if exists ty", sstMssqlDropType, "drop type if exists ty"},
        {"drop index if exists ix on dbo.t", sstMssqlDropindex, "drop index if exists ix on dbo.t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
        ASSERT_EQ(p.parser.SqlStatements.Count(), 1);
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        EXPECT_STREQ(s->ClassName(), "TMssqlDropDbObject");
        EXPECT_EQ(s->SqlStatementType, c.type);
        EXPECT_TRUE(s->Parsed);
        EXPECT_EQ(ToUtf8(s->GetAsText()), c.text);
    }
    Parsed guarded("if exists (select 1 from t) drop table t");
    ASSERT_EQ(guarded.parser.SqlStatements.Count(), 1);
    EXPECT_STREQ(guarded.parser.SqlStatements.GetStatement(0)->ClassName(), "TMssqlIfElse");
    EXPECT_EQ(formattedScript("drop table if exists dbo.t;\ndrop table dbo.u"),
              "DROP TABLE IF EXISTS dbo.t;\n\nDROP TABLE dbo.u");
}

// How each statement is laid out with the default options.
TEST_F(MssqlObjects, Layout) {
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"grant-words", "grant  alter any\ndatabase event   notification to ops",
         "GRANT ALTER ANY DATABASE EVENT NOTIFICATION TO ops"},
        {"grant-columns", "grant select(a,b) on t to u,v with grant option",
         "GRANT SELECT(a, b) ON t TO u, v WITH GRANT OPTION"},
        {"bulk-plain", "bulk insert t from 'f'", "BULK INSERT t\n  FROM 'f'"},
        {"bulk-options", "bulk insert t from 'f' with (fieldterminator = ',', tablock);",
         "BULK INSERT t\n  FROM 'f'\n  WITH\n    (\n      FIELDTERMINATOR = ',',\n      TABLOCK\n  "
         "  );"},
        // Without a ";" the line ends after the closing parenthesis.
        {"bulk-options-next", "bulk insert t from 'f' with (tablock) select 1",
         "BULK INSERT t\n  FROM 'f'\n  WITH\n    (\n      TABLOCK\n    )\n\nSELECT 1"},
        {"type-alias", "create type  m2 from decimal(19,4)\nnot null",
         "CREATE TYPE m2 FROM DECIMAL(19, 4) NOT NULL"},
        {"type-table",
         "create type dbo.lines as table (no int not null, item varchar(40), primary key (no))",
         "CREATE TYPE dbo.lines AS TABLE\n  (\n     no   INT NOT NULL,\n     item VARCHAR(40),\n"
         "     PRIMARY KEY (no)\n  )"},
        {"statistics", "create statistics st on dbo.t (a,b) where a > 0",
         "CREATE STATISTICS st ON dbo.t (a, b) WHERE a > 0"},
        {"end-conversation", "end conversation @h\nwith error = 5 description = 'x'",
         "END CONVERSATION @h WITH ERROR = 5 DESCRIPTION = 'x'"},
        {"begin-dialog",
         "begin dialog conversation @h from service s to service 't', 'ci' on contract c "
         "with related_conversation = @o, lifetime = 60, encryption = off",
         "BEGIN DIALOG CONVERSATION @h\n  FROM SERVICE s\n  TO SERVICE 't', 'ci'\n  ON CONTRACT c\n"
         "  WITH RELATED_CONVERSATION = @o,\n       LIFETIME = 60,\n       ENCRYPTION = OFF"},
        // The body gets no line of its own, unlike in the text.
        {"send", "send on conversation @h message type m (@body)",
         "SEND ON CONVERSATION @h\n  MESSAGE TYPE m (@body)"},
        {"receive", "receive top (1) a, b as c from q into @t where a = 1",
         "RECEIVE TOP (1) a, b AS c\nFROM q\nINTO @t\nWHERE a = 1"},
        {"waitfor-receive", "waitfor (receive m from q), timeout 500",
         "WAITFOR (RECEIVE m\n         FROM q), TIMEOUT 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string errors;
        EXPECT_EQ(formattedScript(c.sql, &errors), c.expected);
        EXPECT_EQ(errors, "");
    }
    // A missing ";" is added to the WAITFOR, never to the RECEIVE inside its parentheses.
    gFmtOpt->SetaddMissingSemicolon(true);
    EXPECT_EQ(formattedScript("waitfor (receive m from q), timeout 500"),
              "WAITFOR (RECEIVE m\n         FROM q), TIMEOUT 500;");
}
