// The whole-script outputs: the sqlscript XML envelope (checked well-formed by xmllint) and the
// HTML, RTF and letter-case-only entries.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

extern char** environ;

using namespace zant;

namespace {

/// Whether xmllint reads the text as well-formed XML (run directly, without a shell).
bool isWellFormed(const std::string& xml) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("zant-xml-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file, std::ios::binary) << xml;
    const std::string path = file.string();
    char arg0[] = "xmllint";
    char arg1[] = "--noout";
    char* argv[] = {arg0, arg1, const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv, environ) == 0;
    if (started) waitpid(pid, &status, 0);
    std::filesystem::remove(file);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string xmlOf(const std::string& script, TDbVendor vendor = DbVMssql) {
    TQuorinParser parser(vendor);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    parser.SetSqlText(lines);
    return ToUtf8(parser.GetXmlText());
}

TEST(ScriptXml, EnvelopeAroundStatementsOrErrors) {
    zant::testing::FmtOptScope scope;
    // No script: the declaration, the script element and the error element.
    const std::string empty = xmlOf("");
    EXPECT_EQ(empty.rfind("<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"mssql\">\r\n<SyntaxError>\r\n", 0), 0u)
        << empty;
    EXPECT_NE(empty.find("No sql statement!"), std::string::npos) << empty;
    const std::string tail = "\r\n</SyntaxError>\r\n</sqlscript>";
    ASSERT_GT(empty.size(), tail.size());
    EXPECT_EQ(empty.substr(empty.size() - tail.size()), tail) << empty;

    struct Case {
        const char* id;
        const char* script;
        bool hasError;
    };
    const Case cases[] = {
        {"xml-1.empty", "", true},
        {"xml-1.parsed", "checkpoint;\ncheckpoint", false},
        // Error messages quote the statement's text: "<", "&" and quotes are escaped.
        {"xml-1.error-text", "select a<b, 'x&y\"' from t where c > ']]>' and", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string xml = xmlOf(c.script);
        EXPECT_TRUE(isWellFormed(xml)) << xml;
        EXPECT_EQ(xml.find("<SyntaxError>") != std::string::npos, c.hasError) << xml;
    }
}

TEST(ScriptXml, StatementsWithoutTheirOwnXmlAreWrittenAsTrees) {
    // DELETE, INSERT and UPDATE write their own XML; MERGE has none of its own: its XML is the
    // default tree of its tokens, written once, not a recursion into itself.
    zant::testing::FmtOptScope scope;
    struct Case {
        const char* id;
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"xml-2.delete", "delete from t where a < 1", "<deletestmt hasfrom=\"true\">"},
        {"xml-2.insert", "insert into t (a) values ('<&>')", "<![CDATA['<&>']]>"},
        {"xml-2.update", "update t set a = 1\nselect a from t", "<updatestmt>"},
        {"xml-2.merge", "merge t using s on t.a = s.a when matched then delete;",
         "<TMergeSqlStatement_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string xml = xmlOf(c.script);
        EXPECT_TRUE(isWellFormed(xml)) << xml;
        EXPECT_NE(xml.find(c.expected), std::string::npos) << xml;
        EXPECT_EQ(xml.find("<SyntaxError>"), std::string::npos) << xml;
    }
    std::ifstream sample(std::string(ZANT_TEST_DATA) + "/sample/sample.sql", std::ios::binary);
    const std::string script((std::istreambuf_iterator<char>(sample)), {});
    ASSERT_FALSE(script.empty());
    EXPECT_TRUE(isWellFormed(xmlOf(script)));
}

TEST(ScriptXml, WrittenInPiecesAsTheWholeText) {
    // Held to the end or made a second time past the hold limit, the pieces join to the text
    // GetXmlText returns; no statement is left afterwards.
    zant::testing::FmtOptScope scope;
    // A literal of characters beyond the BMP longer than the parts the UTF-8 conversion takes:
    // one of the two falls with a part's end between the halves of a pair.
    std::string faces;
    for (int i = 0; i < 40000; ++i) faces += "\xF0\x9F\x98\x80";
    const std::string scripts[] = {
        "select a from t\ngo\nupdate t set a = 1 -- x\n",
        "select a from t;\nselect from where;\nselect b from u;\n",
        "select 'never ends",
        "select a from t where b in (1, 2, 3)",
        "select '" + faces + "'",
        "select 'x" + faces + "'",
    };
    for (const std::string& script : scripts) {
        for (const std::size_t holdLimit : {std::size_t{0}, std::size_t{1} << 30}) {
            SCOPED_TRACE(script.substr(0, 60) + ", limit " + std::to_string(holdLimit));
            TQuorinParser parser(DbVMssql);
            parser.SqlText.SetText(FromUtf8(script));
            const std::string whole = ToUtf8(parser.GetXmlText());
            std::string pieces;
            int count = 0;
            parser.WriteXmlText(
                [&](std::string_view piece) {
                    pieces += piece;
                    ++count;
                },
                holdLimit);
            EXPECT_EQ(pieces, whole);
            // Held to the end, the text goes out as one piece; read a second time, statement by
            // statement. Past the limit only at the last statement, the elements go out as they
            // are made, in as many pieces as they come.
            const bool readTwice = holdLimit == 0 && parser.GetSqlStatements().Count() > 1 &&
                                   whole.find("<SyntaxError>") == std::string::npos;
            if (readTwice)
                EXPECT_GT(count, 1);
            else if (holdLimit != 0)
                EXPECT_EQ(count, 1);
            for (int i = 0; i < parser.GetSqlStatements().Count(); ++i)
                EXPECT_EQ(parser.GetSqlStatements().GetStatement(i), nullptr);
        }
    }
}

TEST(ScriptXml, OptionsTheGrammarPassesOverKeepTheirTokens) {
    // Storage options after a CREATE TABLE or INDEX's column list that the grammar does not
    // read are still tokens of the statement's tree; the terminator is not.
    zant::testing::FmtOptScope scope;
    struct Case {
        const char* id;
        TDbVendor vendor;
        const char* script;
        const char* tokens;
    };
    const Case cases[] = {
        {"mssql.with", DbVMssql, "CREATE TABLE t (a int) WITH (DATA_COMPRESSION = PAGE)",
         "CREATE TABLE t ( a int ) WITH ( DATA_COMPRESSION = PAGE )"},
        {"mssql.on-with", DbVMssql,
         "CREATE TABLE t (a int) ON [PRIMARY] WITH (DATA_COMPRESSION = PAGE)",
         "CREATE TABLE t ( a int ) ON [PRIMARY] WITH ( DATA_COMPRESSION = PAGE )"},
        {"mssql.words", DbVMssql, "CREATE TABLE T (A INT) ON [PRIMARY] FOO BAR;",
         "CREATE TABLE T ( A INT ) ON [PRIMARY] FOO BAR"},
        {"mysql.index", DbVMysql, "CREATE INDEX i ON t (a) USING BTREE;",
         "CREATE INDEX i ON t ( a ) USING BTREE"},
        {"db2.index", DbVDB2, "CREATE INDEX i ON t (a) INCLUDE (b) ALLOW REVERSE SCANS@",
         "CREATE INDEX i ON t ( a ) INCLUDE ( b ) ALLOW REVERSE SCANS"},
        {"db2.table", DbVDB2, "CREATE TABLE t (a INT) IN ts1 COMPRESS YES@",
         "CREATE TABLE t ( a INT ) IN ts1 COMPRESS YES"},
        {"access.index", DbVAccess, "CREATE INDEX i ON t (a) WITH DISALLOW NULL;",
         "CREATE INDEX i ON t ( a ) WITH DISALLOW NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string xml = xmlOf(c.script, c.vendor);
        EXPECT_TRUE(isWellFormed(xml)) << xml;
        std::string tokens;
        const std::string open = "<TSourceToken_";
        for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
            const std::size_t text = xml.find("> ", at) + 2;
            if (!tokens.empty()) tokens += ' ';
            tokens += xml.substr(text, xml.find("\r\n", text) - text);
        }
        EXPECT_EQ(tokens, c.tokens) << xml;
    }
}

TEST(ScriptXml, EntriesRunTheirFormats) {
    zant::testing::FmtOptScope scope;
    TQuorinParser parser(DbVMssql);
    parser.SqlText.SetText(u"checkpoint;\ncheckpoint");
    // A format of another family runs the family's first format.
    EXPECT_EQ(ToUtf8(parser.ToHtml(ofSql)).rfind("<div><span", 0), 0u);
    EXPECT_EQ(ToUtf8(parser.ToHtml(ofhtml2)).rfind("<font", 0), 0u);
    EXPECT_EQ(ToUtf8(parser.ToRTF(ofhtml)).rfind("{\\rtf1", 0), 0u);
    // After a formatting run the statements are gone; after the XML they are kept.
    ASSERT_EQ(parser.GetSqlStatements().Count(), 2);
    EXPECT_EQ(parser.GetSqlStatements().GetStatement(0), nullptr);
    parser.GetXmlText();
    ASSERT_EQ(parser.GetSqlStatements().Count(), 2);
    EXPECT_NE(parser.GetSqlStatements().GetStatement(1), nullptr);
}

}  // namespace
