// The rowset sources OPENROWSET and OPENXML and the CHANGETABLE source through the facade: the
// SQL of an OPENROWSET query string laid out in place without changing any literal it holds,
// the nested statement and the escaping of the XML output, and the layout of the sources.
#include <gtest/gtest.h>

#include <string>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/mssqlnestedsql.h"
#include "engine/statements/parsedquery.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;
using namespace zant::testing;

namespace {

class MssqlSources : public ::testing::Test {
protected:
    FmtOptScope scope_;
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
};

/// The script's XML.
std::string xmlOf(const std::string& sql) {
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    return ToUtf8(p.GetXmlText());
}

/// The text between the first `open` at or after `from` and the `close` after it.
std::string between(const std::string& text, const std::string& open, const std::string& close,
                    std::size_t from = 0) {
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(close, start + open.size());
    return end == std::string::npos ? std::string()
                                    : text.substr(start + open.size(), end - start - open.size());
}

}  // namespace

// A query string holding an EXEC string that holds a literal of its own: the laid-out query
// still holds every inner literal with its value, quotes doubled at each level as before.
TEST_F(MssqlSources, OpenRowSetQueryKeepsItsInnerLiterals) {
    const std::string sql =
        "select * from openrowset('SQLOLEDB', 'Server=(local);Trusted_Connection=yes;', "
        "'SET FMTONLY OFF; EXEC(''RESTORE HEADERONLY FROM DISK = N''''c:\\x.bak'''''')') as h";
    std::string errors;
    const std::string out = formattedScript(sql, &errors);
    EXPECT_EQ(errors, "");
    EXPECT_NE(out.find("EXEC(''RESTORE HEADERONLY FROM DISK = N''''c:\\x.bak'''''')"),
              std::string::npos)
        << out;
    // The query literal, read as the server reads it, and the EXEC string in it.
    const std::size_t query = out.find("'SET");
    ASSERT_NE(query, std::string::npos) << out;
    const std::size_t end = out.find("')') AS h");
    ASSERT_NE(end, std::string::npos) << out;
    const WideString literal = FromUtf8(out.substr(query, end + 3 - query));
    const std::string inner = ToUtf8(NestedSqlOfLiteral(literal));
    EXPECT_EQ(inner.rfind("SET FMTONLY OFF;", 0), 0u) << inner;
    const std::size_t exec = inner.find("EXEC(");
    ASSERT_NE(exec, std::string::npos) << inner;
    EXPECT_EQ(ToUtf8(NestedSqlOfLiteral(FromUtf8(inner.substr(exec + 5, inner.size() - exec - 6)))),
              "RESTORE HEADERONLY FROM DISK = N'c:\\x.bak'");
    // The two statements of the query follow each other without an empty line, which the
    // writer would fill with blanks inside the string.
    EXPECT_NE(out.find("SET FMTONLY OFF;\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(" \n"), std::string::npos) << out;
    // A second run changes nothing.
    EXPECT_EQ(formattedScript(out), out);
}

// The XML output escapes the query text and holds the statement of the query, read with its
// doubled quotes made single; a query that does not parse has the text alone.
TEST_F(MssqlSources, OpenRowSetXml) {
    const std::string xml = xmlOf(
        "select * from openrowset('P', 's'; 'u'; 'p', 'select a from t where a < 1 and b = ''x''') "
        "z");
    EXPECT_EQ(between(xml, "<openrowset>", "<text>"), "\r\n\r\n");
    EXPECT_EQ(between(xml, "<text>", "</text>"),
              "openrowset('P','s';'u';'p','select a from t where a &lt; 1 and b = ''x''')");
    const std::string nested = between(xml, "</text>", "</openrowset>");
    EXPECT_NE(nested.find("fullselectstmt"), std::string::npos) << xml;
    EXPECT_NE(nested.find("&apos;x&apos;<"), std::string::npos) << xml;

    const std::string broken = xmlOf("select * from openrowset('P', 'c', 'select from where') z");
    EXPECT_EQ(between(broken, "</text>", "</openrowset>"), "\r\n");
}

// The index names that table hints use are index tokens of the outermost statement; a number
// names no index, and INDEX written without "=" or parentheses reports nothing.
TEST_F(MssqlSources, TableHintsReportTheirIndexes) {
    const struct {
        const char* sql;
        const char* indexes;
    } cases[] = {
        {"select a from dbo.t with (nolock, index(ix_a, ix_b)) where a = 1", "ix_a ix_b"},
        {"select a from t with (index = ix_c)", "ix_c"},
        {"select a from t with (index = 1)", ""},
        {"select a from t with (index(0))", ""},
        {"select a from t (nolock, index(ix_d))", "ix_d"},
        {"select * from (select a from t with (index(ix_e))) d", "ix_e"},
        {"update t set a = 1 from t with (index(ix_f)) where b = 2", "ix_f"},
        {"select a from t with (nolock)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
        TCustomSqlStatement* s = p.parser.SqlStatements.GetStatement(0);
        ASSERT_NE(s, nullptr);
        std::string names;
        TSourceTokenList* indexes = s->getIndexTokens();
        for (int i = 0; indexes != nullptr && i < indexes->Count(); ++i)
            names += (names.empty() ? "" : " ") + ToUtf8(indexes->GetItem(i)->AsText);
        EXPECT_EQ(names, c.indexes);
    }
}

// CHANGETABLE in both forms: its text has one blank after CHANGES or VERSION only, its walk
// offers every token in source order, and the query around it rebuilds to the same tokens.
TEST_F(MssqlSources, ChangeTableForms) {
    const struct {
        const char* sql;
        const char* text;
    } cases[] = {
        {"select * from changetable( changes dbo.t , @v ) as ct", "changetable(changes dbo.t,@v)"},
        {"select * from changetable(version dbo.t, (id, part), (@id, 2)) as v",
         "changetable(version dbo.t,(id,part),(@id,2))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        Parsed p(c.sql);
        EXPECT_EQ(p.parser.GetErrorCount(), 0) << ToUtf8(p.parser.GetErrorMessages());
        TSelectSqlStatement* q = p.query();
        ASSERT_NE(q, nullptr);
        TKxTable* table = p.table();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->TableType, lttMssqlChangeTable);
        ASSERT_NE(table->OtherSourceNode(), nullptr);
        EXPECT_EQ(ToUtf8(table->OtherSourceNode()->GetAsText()), c.text);
        TokenCollector walk;
        q->Iterate(&walk);
        EXPECT_EQ(joined(walk.tokens), sourceWords(q));
        WideString message;
        EXPECT_TRUE(q->CheckAsTextAfterRebuild(message)) << ToUtf8(message);
    }
}
