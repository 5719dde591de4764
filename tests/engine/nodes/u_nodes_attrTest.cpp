// Qualified names: resolution against a statement's tables (types, links, reports, records), the
// rebuilt text after resolution or its failure, pretty text, XML and walk.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "dialects/oracle/plsqlstatement.h"
#include "engine/core/nodetree.h"
#include "engine/nodes/nametree.h"
#include "nodes/u_nodes_small.h"

using namespace zant;
using namespace zant::testing;

namespace {

using QualifiedName = TextOptionsTest;

/// "text:Kind text:Kind": each token of the script with that text must carry that object kind.
void expectKinds(const Script& script, const std::string& spec) {
    // Items are split at white space, so an empty spec checks nothing. The cases whose words get
    // no kind to compare rely on this.
    std::istringstream in(spec);
    std::string item;
    while (in >> item) {
        // Splitting at the last colon lets the token text contain colons itself: ":v:ttObjField"
        // would give ":v" and "ttObjField".
        const auto colon = item.rfind(':');
        const std::u16string text = FromUtf8(item.substr(0, colon));
        const std::string kind = item.substr(colon + 1);
        // The lookup yields one token for a text, so the words of a case should differ from each
        // other; a repeated word would not be checked at each place.
        EXPECT_EQ(EnumName(script.find(text)->DBObjType), kind) << "token " << item;
    }
}

// One name to resolve, with the surroundings it is resolved in and the results expected. The id is
// shown when a check fails.
struct ResolveCase {
    const char* id;
    TDbVendor vendor;
    std::u16string sql;
    /// Tables of the statement: name and alias ("" for none).
    std::vector<std::pair<std::u16string, std::u16string>> tables;
    // The place of the name decides its reading as much as its shape does: s.t is schema and table
    // under eltable, while x.c under elWhere is a column with a property when no table is called
    // x.
    TKxOwnerLocation location;
    /// Marks tokens as the grammar or the lexer would have (functions, token codes, types).
    std::function<void(const Script&)> prepare;
    // The text rebuilt after resolution. It differs from sql where prepare rewrites a token, as
    // when the dot of col.m becomes an arrow.
    std::u16string text;
    // In these cases 0 is also expected where no rule fits the number of parts, 1 where the table
    // of schema.table.column is not among the statement's tables, and -1 where resolution fails.
    int status;
    std::string kinds;
    // How often the statement is told of a field. This is not the number of words marked
    // ttObjField: s.seq.NEXTVAL marks its last word so and still reports none.
    int fieldEvents;
};

TEST_F(QualifiedName, ResolutionMarksReportsAndRebuilds) {
    // The returned lambda keeps a copy of the pointer, which stays valid because the callers pass
    // string literals.
    auto function = [](const char16_t* word) {
        return [word](const Script& s) { s.find(word)->DBObjType = ttObjFunction; };
    };
    // Neighbouring rows mostly change one thing. For t.c, a table named t marks the qualifier as a
    // table, while a table orders with alias t marks it as a table alias. The quoted "T" still
    // matches t, so quotes and case do not count there. The failing rows still expect their
    // written text back, so a failed resolution must not damage the name.
    const ResolveCase cases[] = {
        {"resolve-1.table-column",
         DbVMssql,
         u"t.c",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"t.c",
         0,
         "t:ttObjTable c:ttObjField",
         1},
        {"resolve-1.alias-column",
         DbVMssql,
         u"t.c",
         {{u"orders", u"t"}},
         elWhere,
         nullptr,
         u"t.c",
         0,
         "t:ttObjTableAlias c:ttObjField",
         1},
        {"resolve-1.quoted-table",
         DbVMssql,
         u"\"T\".c",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"\"T\".c",
         0,
         "\"T\":ttObjTable c:ttObjField",
         1},
        {"resolve-1.schema-table-column",
         DbVMssql,
         u"s.t.c",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"s.t.c",
         0,
         "s:ttobjSchema t:ttObjTable c:ttObjField",
         1},
        {"resolve-1.schema-table-column-unknown",
         DbVMssql,
         u"s.t.c",
         {},
         elWhere,
         nullptr,
         u"s.t.c",
         1,
         "s:ttobjSchema t:ttObjUnknown c:ttObjField",
         1},
        {"resolve-1.table-column-property",
         DbVMssql,
         u"t.c.p",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"t.c.p",
         0,
         "t:ttObjTable c:ttObjField p:ttobjObjectProperty",
         1},
        {"resolve-1.schema-function",
         DbVMssql,
         u"s.f",
         {},
         elWhere,
         function(u"f"),
         u"s.f",
         0,
         "s:ttobjSchema f:ttObjFunction",
         0},
        {"resolve-1.column-method",
         DbVMssql,
         u"a.f",
         {},
         elColumnMethod,
         function(u"f"),
         u"a.f",
         0,
         "a:ttObjField f:ttobjObjectMethod",
         1},
        {"resolve-1.single-column",
         DbVMssql,
         u"c",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"c",
         0,
         "c:ttObjField",
         1},
        {"resolve-1.sql-variable",
         DbVMssql,
         u"@v",
         {},
         elWhere,
         [](const Script& s) { s.find(u"@v")->TokenType = ttSqlVar; },
         u"@v",
         0,
         "@v:ttObjUnknown",
         0},
        {"resolve-1.schema-table",
         DbVMssql,
         u"s.t",
         {},
         eltable,
         nullptr,
         u"s.t",
         0,
         "s:ttobjSchema t:ttObjTable",
         0},
        {"resolve-1.server-db-schema-table",
         DbVMssql,
         u"v.d.s.t",
         {},
         eltable,
         nullptr,
         u"v.d.s.t",
         0,
         "v:ttobjServer d:ttobjDatabase s:ttobjSchema t:ttObjTable",
         0},
        {"resolve-1.db-default-schema",
         DbVMssql,
         u"db..t",
         {},
         eltable,
         nullptr,
         u"db..t",
         0,
         "db:ttobjDatabase t:ttObjTable",
         0},
        {"resolve-1.defaults",
         DbVMssql,
         u"..t",
         {},
         eltable,
         nullptr,
         u"..t",
         0,
         "t:ttObjTable",
         0},
        {"resolve-1.default-schema-table-column",
         DbVMssql,
         u"db..t.c",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"db..t.c",
         0,
         "db:ttobjDatabase t:ttObjTable c:ttObjField",
         1},
        {"resolve-1.failed-shape5",
         DbVMssql,
         u"a..b.c",
         {},
         elWhere,
         nullptr,
         u"a..b.c",
         -1,
         "",
         0},
        {"resolve-1.failed-shape2", DbVMssql, u".a", {}, elWhere, nullptr, u".a", -1, "", 0},
        {"resolve-1.no-rule-six-parts",
         DbVMssql,
         u"a.b.c.d.e.f.g",
         {},
         elWhere,
         nullptr,
         u"a.b.c.d.e.f.g",
         0,
         "",
         0},
        {"resolve-1.temp-table-into",
         DbVMssql,
         u"#tmp",
         {},
         elintoclause,
         nullptr,
         u"#tmp",
         0,
         "#tmp:ttobjTableTemp",
         0},
        {"resolve-1.table-variable-into",
         DbVMssql,
         u"@t",
         {},
         elintoclause,
         [](const Script& s) { s.find(u"@t")->TokenType = ttSqlVar; },
         u"@t",
         0,
         "@t:ttobjTableVar",
         0},
        {"resolve-1.oracle-into-is-column",
         DbVOracle,
         u"x",
         {},
         elintoclause,
         nullptr,
         u"x",
         0,
         "x:ttObjField",
         1},
        {"resolve-1.sequence",
         DbVOracle,
         u"seq.NEXTVAL",
         {},
         elselectlist,
         [](const Script& s) { s.find(u"NEXTVAL")->TokenCode = 457; },
         u"seq.NEXTVAL",
         0,
         "seq:ttobjSequence NEXTVAL:ttobjSequenceVal",
         0},
        {"resolve-1.schema-sequence",
         DbVOracle,
         u"s.seq.NEXTVAL",
         {},
         elselectlist,
         [](const Script& s) { s.find(u"NEXTVAL")->TokenCode = 457; },
         u"s.seq.NEXTVAL",
         0,
         "s:ttobjSchema seq:ttobjSequence NEXTVAL:ttObjField",
         0},
        {"resolve-1.db2-column-method",
         DbVDB2,
         u"col.m",
         {},
         elWhere,
         [](const Script& s) {
             s.find(u"m")->DBObjType = ttObjFunction;
             // The text changes but the token type stays that of a dot, so buildName still sees
             // word, dot, word. The rebuilt name then shows the arrow, because separators are
             // written with their own text.
             s.find(u".")->AsText = u"->";
         },
         u"col->m",
         0,
         "col:ttObjField m:ttobjObjectMethod",
         1},
        {"resolve-1.view", DbVMssql, u"v", {}, elCreateView, nullptr, u"v", 0, "v:ttObjView", 0},
        {"resolve-1.trigger",
         DbVMssql,
         u"trg",
         {},
         elcreatetriggerTriggerName,
         nullptr,
         u"trg",
         0,
         "trg:ttObjTrigger",
         0},
        // A qualifier that names no table of the statement makes a column with a property.
        {"resolve-1.unknown-qualifier",
         DbVMssql,
         u"x.c",
         {},
         elWhere,
         nullptr,
         u"x.c",
         0,
         "x:ttObjField c:ttobjObjectProperty",
         1},
        {"resolve-1.db2-attribute",
         DbVDB2,
         u"col.a",
         {},
         elWhere,
         [](const Script& s) { s.find(u".")->AsText = u".."; },
         u"col..a",
         0,
         "col:ttObjField a:ttobjObjectProperty",
         1},
        {"resolve-1.database-schema-table-column",
         DbVMssql,
         u"d.s.t.c",
         {{u"t", u""}},
         elWhere,
         nullptr,
         u"d.s.t.c",
         0,
         "d:ttobjDatabase s:ttobjSchema t:ttObjTable c:ttObjField",
         1},
        {"resolve-1.server-default-db",
         DbVMssql,
         u"v...t",
         {},
         eltable,
         nullptr,
         u"v...t",
         0,
         "v:ttobjServer t:ttObjTable",
         0},
        {"resolve-1.server-db-default-schema",
         DbVMssql,
         u"v.d..t",
         {},
         eltable,
         nullptr,
         u"v.d..t",
         0,
         "v:ttobjServer d:ttobjDatabase t:ttObjTable",
         0},
    };
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.id);
        Script script(c.sql);
        // Script and statement are new for each case, because resolution marks tokens, adds fields
        // to tables and records events, and none of this may reach the next case.
        NameStatement st(c.vendor);
        // The tables must be in the statement before doParse, which looks the qualifier up among
        // them.
        for (const auto& [name, alias] : c.tables) st.addTable(name, alias);
        // Many rows give nullptr, which makes an empty std::function, and calling one would throw.
        // The marks also have to be in place before doParse reads them.
        if (c.prepare) c.prepare(script);
        TKx_Attr* attr = buildName(script, &st.stmt);
        attr->SetDBVendor(c.vendor);
        // The null second argument means that no field record exists yet for this name, so a
        // column that belongs to a known table gets a new one.
        attr->doParse(&st.stmt, nullptr, c.location);
        EXPECT_EQ(ToUtf8(attr->GetAsText()), ToUtf8(c.text));
        EXPECT_EQ(attr->AttrStatus, c.status);
        expectKinds(script, c.kinds);
        EXPECT_EQ(static_cast<int>(st.fieldEvents.size()), c.fieldEvents);
    }
}

TEST_F(QualifiedName, TableColumnLinksOneFieldToTheTable) {
    for (const std::u16string alias : {u"", u"t"}) {
        SCOPED_TRACE(ToUtf8(alias));
        Script script(u"t.c");
        NameStatement st(DbVMssql);
        // Both setups let the same qualifier t find the table, once by its own name and once by
        // the alias of orders. The links checked below must not depend on which one matched.
        TKxTable* table = alias.empty() ? st.addTable(u"t") : st.addTable(u"orders", alias);
        TKx_Attr* attr = buildName(script, &st.stmt);
        attr->doParse(&st.stmt, nullptr, elWhere);
        // A fatal check, because the next line reads the first field.
        ASSERT_EQ(table->Fields->Count(), 1);
        TKxField* field = table->Fields->GetField(0);
        EXPECT_EQ(field->FieldType, lftAttr);
        EXPECT_EQ(field->FieldAttr, attr);
        EXPECT_EQ(field->SourceTable, table);
        // The parent is the word t written in this name, not the separate token that addTable made
        // for the table.
        EXPECT_EQ(script.find(u"c")->GetParentObjectToken(), script.find(u"t"));
        EXPECT_EQ(attr->ObjectNameToken, script.find(u"t"));
        EXPECT_EQ(attr->ColumnNameToken, script.find(u"c"));
        EXPECT_EQ(attr->ResolveKind, 1);
    }
}

TEST_F(QualifiedName, ColumnOfAFieldRecordUsesThatRecord) {
    Script script(u"t.c");
    NameStatement st(DbVMssql);
    TKxTable* table = st.addTable(u"t");
    TKx_Attr* attr = buildName(script, &st.stmt);
    // The record exists before the name is resolved, as for an item of a select list, and already
    // refers to the name.
    auto* field = new TKxField(&st.stmt);
    field->FieldType = lftAttr;
    field->FieldAttr = attr;
    attr->doParse(&st.stmt, field, elselectlist);
    ASSERT_EQ(table->Fields->Count(), 1);
    // Comparing the pointers shows that the given record itself was linked; a count of one alone
    // would also fit a newly made record.
    EXPECT_EQ(table->Fields->GetField(0), field);
}

TEST_F(QualifiedName, ResolvedTwiceIsReportedAndLinkedOnce) {
    Script script(u"t.c c2");
    NameStatement st(DbVMssql);
    TKxTable* table = st.addTable(u"t");
    // Tokens 0 to 2 are t, dot and c. The blank is 3, so the second name, c2, is token 4.
    TKx_Attr* attr = buildName(script, &st.stmt, 0, 2);
    attr->doParse(&st.stmt, nullptr, elWhere);
    // The repeat must add neither an event nor a field, so whoever resolves a name again does not
    // have to check whether it was done before.
    attr->doParse(&st.stmt, nullptr, elWhere);
    EXPECT_EQ(st.fieldEvents, std::vector<std::string>{"c"});
    EXPECT_EQ(table->Fields->Count(), 1);
    EXPECT_EQ(ToUtf8(attr->GetAsText()), "t.c");

    // A lone column (no qualifier) is given to the lone table once as well.
    TKx_Attr* lone = buildName(script, &st.stmt, 4, 4);
    lone->doParse(&st.stmt, nullptr, elWhere);
    lone->doParse(&st.stmt, nullptr, elWhere);
    // One field comes from t.c and one from c2. The unqualified name goes to t because the
    // statement has no other table it could belong to.
    EXPECT_EQ(table->Fields->Count(), 2);
    EXPECT_EQ(st.fieldEvents, (std::vector<std::string>{"c", "c2"}));
}

TEST_F(QualifiedName, OmittedPartsBecomeEmptyDefaults) {
    {
        Script script(u"db..t");
        NameStatement st(DbVMssql);
        TKx_Attr* attr = buildName(script, &st.stmt);
        attr->doParse(&st.stmt, nullptr, eltable);
        ASSERT_NE(attr->SchemaNameToken, nullptr);
        // The omitted schema is not left null: the name's own default token takes its place. Code
        // that reads the schema after resolution thus finds a token with the right kind and empty
        // text.
        EXPECT_EQ(attr->SchemaNameToken, attr->DefaultSchemaToken());
        EXPECT_TRUE(attr->SchemaNameToken->AsText.empty());
        EXPECT_EQ(attr->SchemaNameToken->DBObjType, ttobjSchema);
        EXPECT_EQ(attr->DatabaseNameToken, script.find(u"db"));
        EXPECT_EQ(attr->ObjectNameToken, script.find(u"t"));
        // Resolution fills in the parts but keeps the written shape, which the text needs to give
        // both dots back.
        EXPECT_EQ(attr->AttrType, 5);
    }
    {
        // ..t: the statement hears of a database and a schema, both with empty text.
        Script script(u"..t");
        NameStatement st(DbVMssql);
        TKx_Attr* attr = buildName(script, &st.stmt);
        attr->doParse(&st.stmt, nullptr, eltable);
        // Both counts are fatal checks, since the lines after them read the first entry of each
        // list.
        ASSERT_EQ(st.stmt.getDatabaseTokens()->Count(), 1);
        ASSERT_EQ(st.stmt.getSchemaTokens()->Count(), 1);
        EXPECT_TRUE(st.stmt.getDatabaseTokens()->GetItem(0)->AsText.empty());
        EXPECT_TRUE(st.stmt.getSchemaTokens()->GetItem(0)->AsText.empty());
        // The expected vector has one element, an empty string. That is not the same as an empty
        // vector: the event must have fired once.
        EXPECT_EQ(st.databaseEvents, std::vector<std::string>{""});
        EXPECT_EQ(ToUtf8(attr->GetAsText()), "..t");
    }
}

TEST_F(QualifiedName, TempTableOfSelectIntoGetsATableRecord) {
    struct Case {
        const char* id;
        TKxOwnerLocation location;
        int records;
    };
    // The same name is tried as a target and as a source. The target creates the table and so
    // needs a record; the source merely refers to one and adds none.
    for (const Case& c : {Case{"into", elintoclause, 1}, Case{"from", eltable, 0}}) {
        SCOPED_TRACE(c.id);
        Script script(u"#tmp");
        NameStatement st(DbVMssql);
        TKx_Attr* attr = buildName(script, &st.stmt);
        attr->doParse(&st.stmt, nullptr, c.location);
        // The second call shows that the event, the record and the table token are each added
        // once, even when the name is resolved again.
        attr->doParse(&st.stmt, nullptr, c.location);
        EXPECT_EQ(script.find(u"#tmp")->DBObjType, ttobjTableTemp);
        EXPECT_EQ(st.tableEvents.size(), 1u);
        ASSERT_EQ(st.stmt.getTables()->Count(), c.records);
        // A temporary table joins the table tokens wherever it stands, once.
        EXPECT_EQ(st.stmt.getTableTokens()->Count(), 1);
        // The source case has no record, so there is nothing to read at index 0.
        if (c.records == 0) continue;
        TKxTable* table = st.stmt.getTables()->GetTable(0);
        EXPECT_EQ(table->effectType, tetSelectInto);
        EXPECT_EQ(table->TableAttr, attr);
    }
}

TEST_F(QualifiedName, OracleTriggerNewRowColumnLinksToTheTriggeredTable) {
    // The script is scanned with a plain x, whose token is then turned into the bind variable
    // :NEW. From there on the token is reached through the pointer, since a search for x would no
    // longer match its text.
    Script script(u"x.c");
    TSourceToken* row = script.find(u"x");
    row->AsText = u":NEW";
    row->TokenType = ttBindVar;
    // The list owns the table token and is declared before the trigger, so the token outlives the
    // statement that refers to it.
    TSourceTokenList extra(true);
    auto* tableToken = new TSourceToken();
    tableToken->AsText = u"emp";
    tableToken->DBObjType = ttObjTable;
    extra.Add(tableToken);

    TKxPlsql_Trigger trigger;
    // The trigger learns of its table in two ways: this token, which becomes the parent of the
    // columns of :NEW, and the table record added below, which receives the field.
    trigger.SetTableToken(tableToken);
    auto* tableName = new TKx_Attr(&trigger);
    tableName->FirstNameToken = tableToken;
    TKxTable* table = trigger.createTable(tableName);
    trigger.addToTables(table);

    TKx_Attr* attr = buildName(script, &trigger);
    attr->SetDBVendor(DbVOracle);
    attr->doParse(&trigger, nullptr, elWhere);
    EXPECT_EQ(row->DBObjType, ttobjTriggeredTable);
    TSourceToken* c = script.find(u"c");
    EXPECT_EQ(c->DBObjType, ttObjField);
    // The parent is the token emp, not the written :NEW. This differs from an ordinary t.c, where
    // the parent is the qualifier in the name itself.
    EXPECT_EQ(c->GetParentObjectToken(), tableToken);
    EXPECT_EQ(tableToken->GetRelatedTokens()->IndexOf(c), 0);
    ASSERT_EQ(table->Fields->Count(), 1);
    EXPECT_EQ(table->Fields->GetField(0)->SourceTable, table);
}

TEST_F(QualifiedName, OracleUnitNameQualifiesItsParameter) {
    // The qualifier is lower case and the procedure's name is P, so the match must ignore case.
    Script script(u"p.x");
    TSourceTokenList extra(true);
    auto* procName = new TSourceToken();
    procName->AsText = u"P";
    extra.Add(procName);

    TKxPlsql_SubProgram proc;
    auto* name = new TKx_Attr(&proc);
    name->FirstNameToken = procName;
    proc.setProcedureName(name);
    TCustomSqlStatement inner(DbVOracle);
    // The name is resolved in the inner statement, which has neither a table nor a unit called p.
    // The procedure can be found solely by following this link outwards.
    inner.OwnerStmt = &proc;

    TKx_Attr* attr = buildName(script, &inner);
    attr->SetDBVendor(DbVOracle);
    attr->doParse(&inner, nullptr, elWhere);
    // The qualifier takes the kind of a function though the unit is set through setProcedureName,
    // and the word after it becomes a parameter, not a column.
    EXPECT_EQ(script.find(u"p")->DBObjType, ttObjFunction);
    EXPECT_EQ(script.find(u"x")->DBObjType, ttobjParameter);
    EXPECT_EQ(ToUtf8(attr->GetAsText()), "p.x");
}

TEST_F(QualifiedName, ShapeNineIsAlwaysATable) {
    Script script(u"OPENDATASOURCE ( 'a<b' , 'x' ) . db . . obj");
    NameStatement st(DbVMssql);
    auto* prefix = new TKx_DummyNode(&st.stmt);
    prefix->Token1 = script.find(u"OPENDATASOURCE");
    prefix->Token2 = script.find(u"(");
    prefix->Token3 = script.find(u"'a<b'");
    prefix->Token4 = script.find(u",");
    prefix->Token5 = script.find(u"'x'");
    prefix->Token6 = script.find(u")");
    auto* attr = new TKx_Attr(&st.stmt);
    // buildName does not produce this shape, so the prefix node, the three dots and the two names
    // are set by hand.
    attr->AttrType = 9;
    attr->SetSourcePrefixNode(prefix);
    const int firstDot = script.pos(u".");
    attr->SetSeparator1(script[firstDot]);
    attr->DatabaseNameToken = script.find(u"db");
    attr->SetSeparator2(script.find(u".", firstDot + 1));
    // The dots share one text, so each search starts just after the previous dot; from the
    // beginning it would find the first one again.
    attr->SetSeparator3(script.find(u".", attr->Separator2()->PosInList + 1));
    attr->ObjectNameToken = script.find(u"obj");
    // This place makes a plain name a view, as the resolve-1.view case shows. Here obj must become
    // a table all the same, so the shape outweighs the place.
    attr->doParse(&st.stmt, nullptr, elCreateView);
    EXPECT_EQ(script.find(u"obj")->DBObjType, ttObjTable);
    EXPECT_EQ(st.tableEvents, std::vector<std::string>{"obj"});
    EXPECT_EQ(ToUtf8(attr->GetAsText()), "OPENDATASOURCE('a<b','x').db..obj");
    // The first name is the whole call with its arguments, not just the word OPENDATASOURCE.
    EXPECT_EQ(ToUtf8(attr->GetFisrtname()), "OPENDATASOURCE('a<b','x')");
    // Every text of the XML is escaped, the prefix line included.
    const std::string xml = ToUtf8(attr->GetAsXmlText());
    EXPECT_EQ(xml.find("a<b"), std::string::npos) << xml;
    EXPECT_NE(xml.find("a&lt;b"), std::string::npos) << xml;
}

TEST_F(QualifiedName, TextFormsAfterResolution) {
    Script script(u"t . c DESC");
    NameStatement st(DbVMssql);
    st.addTable(u"t");
    // The range ends at c. With DESC inside it, buildName would take the word for one more part of
    // the name; it belongs in the sort token set on the next line.
    TKx_Attr* attr = buildName(script, &st.stmt, 0, 4);
    attr->SetsortToken(script.find(u"DESC"));
    attr->doParse(&st.stmt, nullptr, elorderby);
    EXPECT_EQ(ToUtf8(attr->GetAsText()), "t.c DESC");
    EXPECT_EQ(ToUtf8(attr->GetAsPrettyText()), "t.c DESC");
    const std::string xml = ToUtf8(attr->GetAsXmlText());
    // The sort word is part of the plain and the pretty text but is left out of the XML.
    EXPECT_EQ(xml.find("DESC"), std::string::npos);
    EXPECT_EQ(xml,
              "<attr>\r\n<sourcetoken toketype=\"\" dbobjtype=\"table\">t</sourcetoken>\r\n"
              "<sourcetoken toketype=\"\" dbobjtype=\"unknown\">.</sourcetoken>\r\n"
              "<sourcetoken toketype=\"\" dbobjtype=\"field\">c</sourcetoken>\r\n</attr>");

    // An assigned text replaces the plain text whole, never the pretty text.
    attr->SetAsText(u"x.y");
    EXPECT_EQ(ToUtf8(attr->GetAsText()), "x.y");
    EXPECT_EQ(ToUtf8(attr->GetAsPrettyText()), "t.c DESC");
    // The prefix follows the assigned text: x comes from x.y, while the tokens would give t.
    EXPECT_EQ(ToUtf8(attr->GetPrefix()), "x");
}

TEST_F(QualifiedName, XmlEscapesNameTexts) {
    // The quotes are part of the token's text, so one name brings four characters to escape: two
    // quotes, a less-than sign and an ampersand.
    Script script(u"\"a<b&c\".d");
    NameStatement st(DbVMssql);
    TKx_Attr* attr = buildName(script, &st.stmt);
    const std::string xml = ToUtf8(attr->GetAsXmlText());
    EXPECT_NE(xml.find("&quot;a&lt;b&amp;c&quot;"), std::string::npos) << xml;
}

TEST_F(QualifiedName, NeverResolvedNamesKeepTheirWrittenShape) {
    // By the rules of buildName these are shapes 5, 4, 3, 6 and 8, and last a.b.c, whose shape is
    // left for doParse to set. Without that call even this one has to give its text.
    for (const std::u16string sql : {u"a..b.c", u"..t", u".s.t", u"a...b", u"a.x..b.c", u"a.b.c"}) {
        SCOPED_TRACE(ToUtf8(sql));
        Script script(sql);
        TKx_Attr* attr = buildName(script, nullptr);
        // The name is built without an owning component, so the test has to free it.
        std::unique_ptr<TKx_Attr> owned(attr);
        // The status -2 marks a name that doParse has not seen, as distinct from -1 after a failed
        // resolution.
        EXPECT_EQ(attr->AttrStatus, -2);
        EXPECT_EQ(attr->GetAsText(), sql);
        EXPECT_EQ(attr->GetAsPrettyText(), sql);
    }
}

TEST_F(QualifiedName, WalkMarksTheCalledFunctionName) {
    struct Case {
        const char* id;
        std::u16string sql;
        int shape;               ///< the shape the grammar gave; -1 leaves the builder's
        const char16_t* marked;  ///< the word that becomes ttObjFunction; nullptr for none
        std::vector<std::string> tokens;
    };
    // The first and fourth rows have the same text and differ in shape alone: f is marked under
    // shape 0 and not under shape 1. In the others the mark falls on the last word, as in d..f,
    // where d stays unmarked.
    const Case cases[] = {
        {"walk-1.single-shape0", u"f", 0, u"f", {"f"}},
        {"walk-1.parts", u"s.f", -1, u"f", {"s", ".", "f"}},
        {"walk-1.shape3", u".s.f", -1, u"f", {".", "s", ".", "f"}},
        {"walk-1.shape1", u"f", 1, nullptr, {"f"}},
        {"walk-1.shape5", u"d..f", -1, u"f", {"d", ".", ".", "f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script script(c.sql);
        std::unique_ptr<TKx_Attr> attr(buildName(script, nullptr));
        // The shape has to be set before the walk, which reads it to choose the word to mark.
        if (c.shape >= 0) attr->AttrType = c.shape;
        attr->IsFunctionName = true;
        RecordingVisitor visitor;
        // The marking is a side effect of the walk, so until Iterate runs the word does not have
        // the function kind.
        attr->Iterate(&visitor);
        EXPECT_EQ(visitor.tokens(), c.tokens);
        for (int i = 0; i < script.list.Count(); ++i) {
            TSourceToken* t = script[i];
            // The null test must come first, because comparing a string with a null character
            // pointer is undefined. The loop then covers dots as well, so a mark on a wrong token
            // is noticed too.
            const bool marked = c.marked != nullptr && t->AsText == c.marked;
            EXPECT_EQ(t->DBObjType == ttObjFunction, marked) << ToUtf8(t->AsText);
        }
    }
}

TEST_F(QualifiedName, StructuralGettersCountFromTheEnd) {
    Script script(u"v.d.s.t");
    // doParse is not called, so these getters work from the position of the parts: counting back
    // from the end, t is the object, s the schema, d the database and v the server.
    std::unique_ptr<TKx_Attr> attr(buildName(script, nullptr));
    EXPECT_EQ(attr->GetObjectNameToken(), script.find(u"t"));
    EXPECT_EQ(attr->GetSchemaNameToken(), script.find(u"s"));
    EXPECT_EQ(attr->GetDatabaseNameToken(), script.find(u"d"));
    EXPECT_EQ(attr->GetServerNameToken(), script.find(u"v"));
    EXPECT_EQ(ToUtf8(attr->Getlastname()), "t");
    EXPECT_EQ(ToUtf8(attr->GetPrefix()), "v.d.s");

    Script one(u"a");
    std::unique_ptr<TKx_Attr> single(buildName(one, nullptr));
    EXPECT_EQ(single->GetObjectNameToken(), one.find(u"a"));
    // A part that was not written is null here, unlike the empty default tokens that resolution
    // puts in for omitted parts.
    EXPECT_EQ(single->GetSchemaNameToken(), nullptr);
    EXPECT_EQ(ToUtf8(single->GetPrefix()), "");

    Script dotted(u".a");
    std::unique_ptr<TKx_Attr> leading(buildName(dotted, nullptr));
    // The leading dot is not a prefix: with no word before the last one, the result is empty.
    EXPECT_EQ(ToUtf8(leading->GetPrefix()), "");
}

TEST_F(QualifiedName, NameOfAnObjectTokenAloneKeepsItsText) {
    Script script(u"t");
    TKx_Attr attr;
    // Neither the first name token nor a list of parts is set, so text and last token must both
    // fall back on the object token.
    attr.SetObjectNameToken(script.find(u"t"));
    EXPECT_EQ(ToUtf8(attr.GetAsText()), "t");
    EXPECT_EQ(attr.getlasttoken(), script.find(u"t"));
}

TEST_F(QualifiedName, PartWithoutSeparatorIsWrittenWithADot) {
    Script script(u"a b c");
    auto attr = std::make_unique<TKx_Attr>();
    TKx_List parts;
    parts.Add(script.find(u"b"));
    // Neither b nor c is given a separator token, and the script has no dots, so both dots in
    // a.b.c are supplied when the text is built.
    parts.Add(script.find(u"c"));
    attr->FirstNameToken = script.find(u"a");
    attr->NameParts = &parts;
    attr->AttrType = 0;
    EXPECT_EQ(ToUtf8(attr->GetAsText()), "a.b.c");
}

}  // namespace

namespace {

using SortList = LayoutOptionsTest;

TEST_F(SortList, StackedItemsLineUpTheirSortWords) {
    Script script(u"a ASC , bb DESC , ccc ASC");
    blanksFromInput(script.list);
    TKx_List list;
    std::vector<std::unique_ptr<TKx_Attr>> items;
    // An item takes six tokens up to the next one: name, blank, sort word, blank, comma, blank.
    // The names therefore start at 0, 6 and 12.
    const int firsts[] = {0, 6, 12};
    for (int first : firsts) {
        items.emplace_back(buildName(script, nullptr, first, first));
        TKx_Attr* item = items.back().get();
        // The sort word is two tokens after the name, past a blank, and the comma before an item
        // is two tokens back: for bb at 6 these are DESC at 8 and the comma at 4.
        item->SetsortToken(script[first + 2]);
        if (first > 0) item->SeparatorToken = script[first - 2];
        list.Add(item);
    }
    // The style must be chosen before p3_linebreak, which collects the tokens to align for the
    // stacked style and none for the wrapped one tried at the end.
    options().DefaultAlignStype = asStacked;
    options().DefaultCommaOption = lfAfterComma;
    list.p3_linebreak();
    ASSERT_NE(list.p3_aligntokens(), nullptr);
    EXPECT_EQ(list.p3_aligntokens()->Count(), 3);
    // This second step lines up what p3_linebreak collected, so the two calls have to keep this
    // order.
    list.p3_alignsubnode();
    const std::string text = layoutText(script.list);
    // Every line has its sort word in the same column.
    std::vector<std::size_t> columns;
    std::size_t lineStart = 0;
    // The loop runs one step past the last character, so that the last line is measured even
    // though no line break follows it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        const std::string line = text.substr(lineStart, i - lineStart);
        // The names are lower case, so the first capital A or D after a blank is the start of ASC
        // or DESC. Blanks at the start of a line do no harm, since the column is still counted
        // from the line's beginning.
        const auto at = line.find_first_of("AD", line.find(' '));
        columns.push_back(at);
        lineStart = i + 1;
    }
    // Three entries must exist before they are compared; the layout text is printed on failure to
    // show where the lines broke.
    ASSERT_EQ(columns.size(), 3u) << text;
    EXPECT_EQ(columns[0], columns[1]) << text;
    EXPECT_EQ(columns[1], columns[2]) << text;

    // Another list style collects nothing.
    TKx_List flat;
    // The same names go into a fresh list, so nothing collected by the first list can be mistaken
    // for a result of this one.
    for (auto& item : items) flat.Add(item.get());
    options().DefaultAlignStype = asWrapped;
    flat.p3_linebreak();
    EXPECT_TRUE(flat.p3_aligntokens() == nullptr || flat.p3_aligntokens()->Count() == 0);
}

}  // namespace
