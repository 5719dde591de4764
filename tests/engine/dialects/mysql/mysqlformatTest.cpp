// MySQL scripts laid out end to end: what the client reads must come out as it went in —
// DELIMITER lines, "#" comments, back-quoted names under the case options, backslash escapes.
#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

std::string format(const std::string& script, TOutputFmt fmt = ofSql) {
    TQuorinParser p(DbVMysql);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    p.SetSqlText(lines);
    EXPECT_GE(p.ppv4(fmt), 0);
    EXPECT_EQ(p.GetErrorCount(), 0) << ToUtf8(p.GetErrorMessages());
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    return out;
}

TEST(MySQLFormat, DelimiterLinesAreWrittenAsRead) {
    const std::string out = format(
        "delimiter $$\nCREATE PROCEDURE p() BEGIN SELECT 1; END$$\ndelimiter ;\nSELECT 2;\n"
        "DELIMITER ;;\nCREATE PROCEDURE q() BEGIN SELECT 3; END ;;\nDELIMITER ;\n");
    // The word takes keyword case; what follows it stays as written.
    EXPECT_NE(out.find("DELIMITER $$\n"), std::string::npos) << out;
    EXPECT_NE(out.find("DELIMITER ;\n"), std::string::npos) << out;
    EXPECT_NE(out.find("DELIMITER ;;\n"), std::string::npos) << out;
    EXPECT_NE(out.find("END$$\n"), std::string::npos) << out;
    EXPECT_NE(out.find("END;;"), std::string::npos) << out;
    EXPECT_EQ(out.find("DELIMITER;"), std::string::npos) << out;
}

// A DELIMITER line is the client's command up to its line end: under every option set it stays
// a line of its own with its argument, whatever comment comes before or after it.
TEST(MySQLFormat, DelimiterLinesStayLinesUnderEveryOption) {
    struct Case {
        const char* id;
        void (*set)(TKxFmtOpt&);
    };
    const Case cases[] = {
        {"defaults", [](TKxFmtOpt&) {}},
        {"compact", [](TKxFmtOpt& o) { o.SetCompactMode(cpmugly); }},
        {"width40", [](TKxFmtOpt& o) { o.SetLineWidth(40); }},
        {"width40-compact", [](TKxFmtOpt& o) { o.SetLineWidth(40); o.SetCompactMode(cpmugly); }},
    };
    const std::string script =
        "-- routines\n-- of the shop\nDELIMITER //\nCREATE PROCEDURE p() BEGIN SELECT 1; END//\n"
        "DELIMITER ;\n"
        "/*!40103 SET TIME_ZONE=@OLD_TIME_ZONE */;\nSELECT 2;\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        c.set(*gFmtOpt);
        const std::string out = format(script);
        EXPECT_NE(out.find("\nDELIMITER //\n"), std::string::npos) << out;
        EXPECT_NE(out.find("\nDELIMITER ;\n"), std::string::npos) << out;
    }
}

// A delimiter such as $$ follows the routine's last word as the script wrote it: against it or a
// blank apart (a tool that knows no delimiter reads "a$$" as one word, the client cuts it off).
TEST(MySQLFormat, RoutineDelimiterStaysWhereTheScriptPutIt) {
    const std::string out = format(
        "DELIMITER $$\nCREATE FUNCTION f(a INT) RETURNS INT RETURN a$$\n"
        "CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW SET NEW.a = 1 $$\n"
        "CREATE PROCEDURE p() BEGIN SELECT 1; END $$\nDELIMITER ;\n");
    EXPECT_NE(out.find("  RETURN a$$\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  SET NEW.a = 1 $$\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nEND $$\n"), std::string::npos) << out;
}

// A statement the grammar refuses is laid out by the fallback formatter and read again under
// the delimiter in force where it starts: END$$ keeps its delimiter right after it and closes
// the body at the column of its CREATE, and a DELIMITER word inside a statement that a ";" does
// not end (DELIMITER // in force) sets no delimiter there.
TEST(MySQLFormat, FallbackStatementsReadUnderTheDelimiterInForce) {
    struct Case {
        const char* id;
        const char* sql;
        const char* expected;  // a line of the output
    };
    const Case cases[] = {
        {"refused-body", "DELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n  foo bar;\nend$$\nDELIMITER ;\n",
         "\nEND$$\n"},
        {"delimiter-inside", "DELIMITER //\nDROP TABLE a;\nDELIMITER $$\nSELECT end$$\n", "end$$\n"},
        // A delimiter after a blank or on a line of its own stands one blank after its END.
        {"delimiter-own-line",
         "DELIMITER //\nCREATE PROCEDURE p()\nBEGIN\n  IF a THEN BEGIN SET b = 1; END; END IF;\n"
         "END\n//\nDELIMITER ;\n",
         "\n  END IF;\nEND //\n"},
        // DELIMITER after the ";" that ends a statement on its line is the client's command too.
        {"delimiter-after-statement",
         "SELECT 1; DELIMITER $$\nCREATE PROCEDURE p() BEGIN SELECT 2; END$$\nDELIMITER ;\n",
         "\nEND$$\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser p(DbVMysql);
        TWideStringList lines;
        lines.SetText(FromUtf8(c.sql));
        p.SetSqlText(lines);
        p.ppv4(ofSql);
        std::string out;
        for (char ch : ToUtf8(p.GetFormattedSqlText().Text()))
            if (ch != '\r') out += ch;
        EXPECT_NE(out.find(c.expected), std::string::npos) << out;
        EXPECT_EQ(out.find("end $$"), std::string::npos) << out;
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()).find("pp check"), std::string::npos)
            << ToUtf8(p.GetErrorMessages());
    }
}

// A DELIMITER right after a comment on its line is no command: the client sends it to the
// server as text and reads on under ";". The word stays on the comment's line, where a line start
// would make it the command that sets ";;".
TEST(MySQLFormat, DelimiterAfterACommentOnItsLineSetsNoDelimiter) {
    for (const std::string comment : {"/* c */", "/*!50003 DROP TABLE t */"}) {
        SCOPED_TRACE(comment);
        TQuorinParser p(DbVMysql);
        TWideStringList lines;
        lines.SetText(FromUtf8("SELECT 1;\n" + comment + "DELIMITER ;;\nSELECT 2;\nSELECT 3;\n"));
        p.SetSqlText(lines);
        ASSERT_EQ(p.GetRawSqlStatements(), 0);
        TKxStatementList& statements = p.GetSqlStatements();
        std::string starts;
        for (int i = 0; i < statements.Count(); ++i) {
            const TCustomSqlStatement* s = statements.GetStatement(i);
            EXPECT_NE(s->SqlStatementType, sstMySQLDelimiter);
            starts += ToUtf8(s->SourceTokenList->GetItem(0)->AsText) + "|";
        }
        EXPECT_EQ(starts, "SELECT|DELIMITER|SELECT|SELECT|");

        p.ppv4(ofSql);
        std::string out;
        for (char ch : ToUtf8(p.GetFormattedSqlText().Text()))
            if (ch != '\r') out += ch;
        EXPECT_NE(out.find(comment + " DELIMITER"), std::string::npos) << out;
        EXPECT_EQ(ToUtf8(p.GetErrorMessages()).find("pp check"), std::string::npos)
            << ToUtf8(p.GetErrorMessages());
    }
}

// A routine the grammar refuses (a handler's BEGIN ... END, SIGNAL) keeps its nesting in the
// fallback layout: the handler's block one level in, the statements after it where they were.
TEST(MySQLFormat, RefusedRoutineKeepsItsNesting) {
    TQuorinParser p(DbVMysql);
    TWideStringList lines;
    lines.SetText(FromUtf8("DELIMITER //\nCREATE PROCEDURE p(IN a INT)\nBEGIN\n"
                           "DECLARE EXIT HANDLER FOR SQLEXCEPTION\nBEGIN\nROLLBACK;\nRESIGNAL;\nEND;\n"
                           "IF a > 0 THEN\nSIGNAL SQLSTATE '45000';\nEND IF;\nCOMMIT;\nEND //\n"
                           "DELIMITER ;\n"));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string out;
    for (char ch : ToUtf8(p.GetFormattedSqlText().Text()))
        if (ch != '\r') out += ch;
    EXPECT_NE(out.find("\nBEGIN\n  DECLARE EXIT HANDLER FOR SQLEXCEPTION\n  BEGIN\n    ROLLBACK;\n"
                       "    RESIGNAL;\n  END;\n  IF a > 0 THEN\n    SIGNAL SQLSTATE '45000';\n"
                       "  END IF;\n  COMMIT;\nEND //\n"),
              std::string::npos)
        << out;
}

TEST(MySQLFormat, HashCommentEndsItsLine) {
    const std::string out =
        format("CREATE TABLE t (\n  a INT, # the key\n  b INT\n);\nSELECT a # first\n, b FROM t;\n");
    EXPECT_NE(out.find("# the key\n"), std::string::npos) << out;
    EXPECT_NE(out.find("# first\n"), std::string::npos) << out;
}

// "#" opens a comment before a word too, and "--" only before a blank: a dump's comment lines stay
// as written above their statement, and 5--1 (five minus minus one) stays one statement.
TEST(MySQLFormat, HashAndDashesAsTheClientReadsThem) {
    const std::string out =
        format("SELECT 5--1 AS x FROM t;\n#---\n#Table structure for orders\n"
               "CREATE TABLE orders (id INT);\n");
    EXPECT_NE(out.find("SELECT 5 - -1 AS x\nFROM   t;\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n#---\n#Table structure for orders\nCREATE TABLE orders"),
              std::string::npos)
        << out;
}

TEST(MySQLFormat, BackQuotedNamesKeepTheirCase) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->Setcase_identifier(coUppercase);
    gFmtOpt->Setcase_column_name(coUppercase);
    gFmtOpt->Setcase_table_name(coUppercase);
    const std::string out = format("select `t`.`Mixed``Name`, col from `t`;\n");
    EXPECT_NE(out.find("`t`.`Mixed``Name`"), std::string::npos) << out;
    EXPECT_NE(out.find("FROM   `t`"), std::string::npos) << out;
    EXPECT_NE(out.find("COL"), std::string::npos) << out;
}

TEST(MySQLFormat, BackslashEscapesSurviveEveryOutput) {
    const std::string script =
        "INSERT INTO t VALUES ('O\\'Brien', 'a\\\\b', \"say \\\"hi\\\"\", 'x\\ny');\n";
    const std::string literals[] = {"'O\\'Brien'", "'a\\\\b'", "\"say \\\"hi\\\"\"", "'x\\ny'"};
    const std::string sql = format(script);
    for (const std::string& l : literals) EXPECT_NE(sql.find(l), std::string::npos) << l << "\n" << sql;
    // The other outputs are checked over the whole corpus by the property test.
}

}  // namespace

namespace {

/// The words of a text in order, each run of blanks and line breaks made one blank: the spelling
/// of every word, whatever the layout.
std::string wordsOf(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

/// The three spellings of a script whose keywords are written in capitals: lower case, upper
/// case, and each keyword with a capital first letter. Names are written in lower case and stay.
std::vector<std::pair<std::string, std::string>> spellings(const std::string& capitals) {
    std::string lower = capitals, mixed = capitals;
    bool wordStart = true;
    for (std::size_t i = 0; i < capitals.size(); ++i) {
        const char c = capitals[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper) lower[i] = static_cast<char>(c - 'A' + 'a');
        if (upper && !wordStart) mixed[i] = lower[i];
        wordStart = !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                      (c >= '0' && c <= '9'));
    }
    return {{"lower", lower}, {"upper", capitals}, {"mixed", mixed}};
}

/// Formats a script that may hold statements the grammar refuses; the entries are theirs.
std::string formatAnyway(const std::string& script) {
    TQuorinParser p(DbVMysql);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    p.SetSqlText(lines);
    EXPECT_GE(p.ppv4(ofSql), 0);
    EXPECT_EQ(ToUtf8(p.GetErrorMessages()).find("pp check"), std::string::npos)
        << ToUtf8(p.GetErrorMessages());
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    return out;
}

}  // namespace

// Words the lexer reads as names (END, FULL, ANY, SOME, CURRENT, TIMESTAMP, SIGNED, CHARSET,
// NATIONAL) take the keyword case where the grammar reads them as keywords, however the script
// spells them; names keep theirs, built-in functions take the function case.
TEST(MySQLFormat, KeywordsReadAsNamesByTheLexerTakeTheKeywordCase) {
    struct Case {
        const char* id;
        const char* capitals;  // the script, its keywords in capitals
        const char* expected;  // the words of the output
    };
    const Case cases[] = {
        {"case-end", "SELECT CASE WHEN a = 1 THEN 1 END AS x FROM t;",
         "SELECT CASE WHEN a = 1 THEN 1 END AS x FROM t;"},
        {"case-operand-else-end", "SELECT CASE a WHEN 1 THEN 2 ELSE 3 END FROM t;",
         "SELECT CASE a WHEN 1 THEN 2 ELSE 3 END FROM t;"},
        {"full-join", "SELECT a FROM t FULL JOIN u ON t.a = u.a;",
         "SELECT a FROM t FULL JOIN u ON t.a = u.a;"},
        {"full-outer-join", "SELECT a FROM t FULL OUTER JOIN u ON t.a = u.a;",
         "SELECT a FROM t FULL OUTER JOIN u ON t.a = u.a;"},
        {"any-some", "SELECT a FROM t WHERE a > ANY (SELECT b FROM u) AND c = SOME (SELECT d FROM v);",
         "SELECT a FROM t WHERE a > ANY (SELECT b FROM u) AND c = SOME (SELECT d FROM v);"},
        {"any-list", "SELECT a FROM t WHERE a < ANY (1, 2);", 
         "SELECT a FROM t WHERE a < ANY ( 1, 2 );"},
        {"current-timestamp", "SELECT CURRENT TIMESTAMP FROM t;", "SELECT CURRENT TIMESTAMP FROM t;"},
        {"cast-signed", "SELECT CAST(a AS SIGNED), CAST(b AS SIGNED INTEGER), CAST(c AS UNSIGNED) FROM t;",
         "SELECT Cast(a AS SIGNED), Cast(b AS SIGNED INTEGER), Cast(c AS UNSIGNED) FROM t;"},
        {"cast-charset",
         "SELECT CAST(b AS CHAR CHARSET utf8), CONVERT(c, CHAR(10) CHARSET latin1) FROM t;",
         "SELECT Cast(b AS CHAR CHARSET utf8), Convert(c, CHAR(10) CHARSET latin1) FROM t;"},
        {"national", "CREATE TABLE n (a NATIONAL CHAR(10), b NATIONAL CHAR VARYING(5));",
         "CREATE TABLE n ( a NATIONAL CHAR(10), b NATIONAL CHAR VARYING(5) );"},
        {"national-varchar",
         "CREATE TABLE n (a NATIONAL VARCHAR(10), b NATIONAL CHARACTER(2), c NATIONAL CHARACTER VARYING(5));",
         "CREATE TABLE n ( a NATIONAL VARCHAR(10), b NATIONAL CHARACTER(2), c NATIONAL CHARACTER VARYING(5) );"},
    };
    for (const Case& c : cases)
        for (const auto& [spelling, script] : spellings(c.capitals)) {
            SCOPED_TRACE(std::string(c.id) + "." + spelling);
            EXPECT_EQ(wordsOf(format(script)), c.expected);
        }
}

// A statement the grammar refuses is laid out by the fallback formatter, which gives keywords
// and the names of built-in functions the keyword case; the writer's case rule keeps that case
// for the words the lexer reads as names (END, COUNT) when names take another case.
TEST(MySQLFormat, FallbackKeywordsKeepTheKeywordCaseUnderTheNameCase) {
    struct Case {
        const char* id;
        const char* capitals;
        TCaseOption names;
        TCaseOption keywords;
        const char* expected;
    };
    const char* oneLine =
        "REPLACE INTO t SELECT CASE WHEN a = 1 THEN 2 ELSE 3 END AS x, COUNT(*) FROM s;";
    // The words after a literal and a comment that run over several lines are found too.
    const char* multiline =
        "REPLACE INTO t SELECT 'one\ntwo' AS y, /* three\nfour */ CASE WHEN a = 1 THEN 2 ELSE 3 "
        "END AS x, COUNT(*) FROM s;";
    const Case cases[] = {
        {"names-lower", oneLine, coLowercase, coUppercase,
         "REPLACE INTO t SELECT CASE WHEN a = 1 THEN 2 ELSE 3 END AS x, COUNT(*) FROM s;"},
        {"names-upper-keywords-lower", oneLine, coUppercase, coLowercase,
         "replace into T select case when A = 1 then 2 else 3 end as X, count(*) from S;"},
        {"multiline.names-lower", multiline, coLowercase, coUppercase,
         "REPLACE INTO t SELECT 'one two' AS y, /* three four */ CASE WHEN a = 1 THEN 2 ELSE 3 "
         "END AS x, COUNT(*) FROM s;"},
        {"multiline.names-upper-keywords-lower", multiline, coUppercase, coLowercase,
         "replace into T select 'one two' as Y, /* three four */ case when A = 1 then 2 else 3 "
         "end as X, count(*) from S;"},
    };
    for (const Case& c : cases)
        for (const auto& [spelling, script] : spellings(c.capitals)) {
            SCOPED_TRACE(std::string(c.id) + "." + spelling);
            zant::testing::FmtOptScope scope;
            gFmtOpt->Setcase_identifier(c.names);
            gFmtOpt->Setcase_table_name(c.names);
            gFmtOpt->Setcase_column_name(c.names);
            gFmtOpt->Setcase_column_alias(c.names);
            gFmtOpt->Setcase_alias_name(c.names);
            gFmtOpt->Setcase_keywords(c.keywords);
            EXPECT_EQ(wordsOf(formatAnyway(script)), c.expected);
        }
}

// Forms read by their own classes and laid out, in every spelling: chained comparisons,
// IS [NOT] OF, SET (columns) = (query), multi-table DELETE over joins, ALTER IGNORE TABLE. The
// format helper fails on any entry.
TEST(MySQLFormat, ChainedComparisonsSetRowsJoinedDeletesAndAlterIgnore) {
    struct Case {
        const char* id;
        const char* capitals;
        const char* expected;
    };
    const Case cases[] = {
        {"chain-equal", "SELECT a = b = c AS x FROM t WHERE a < b = 1;",
         "SELECT a = b = c AS x FROM t WHERE a < b = 1;"},
        {"is-of", "SELECT a FROM t WHERE a IS OF (t1, s.t2) OR b IS NOT OF TYPE (t3);",
         "SELECT a FROM t WHERE a IS OF (t1, s.t2) OR b IS NOT OF TYPE (t3);"},
        {"update-set-row", "UPDATE t SET (a, b) = (SELECT x, y FROM u WHERE u.id = t.id) WHERE c = 1;",
         "UPDATE t SET ( a, b ) = (SELECT x, y FROM u WHERE u.id = t.id) WHERE c = 1;"},
        {"update-set-one", "UPDATE t SET (a) = (SELECT MAX(x) FROM u), b = 2;",
         "UPDATE t SET ( a ) = (SELECT Max(x) FROM u), b = 2;"},
        {"delete-from-join", "DELETE t1 FROM t1 JOIN t2 ON t1.a = t2.a WHERE t2.b = 1;",
         "DELETE t1 FROM t1 JOIN t2 ON t1.a = t2.a WHERE t2.b = 1;"},
        {"delete-using-join",
         "DELETE FROM t1, t2 USING t1 LEFT OUTER JOIN t2 ON t2.a = t1.a WHERE t2.a IS NULL;",
         "DELETE FROM t1, t2 USING t1 LEFT OUTER JOIN t2 ON t2.a = t1.a WHERE t2.a IS NULL;"},
        {"alter-ignore", "ALTER IGNORE TABLE t ADD UNIQUE uq (a);",
         "ALTER IGNORE TABLE t ADD UNIQUE uq (a);"},
    };
    for (const Case& c : cases)
        for (const auto& [spelling, script] : spellings(c.capitals)) {
            SCOPED_TRACE(std::string(c.id) + "." + spelling);
            EXPECT_EQ(wordsOf(format(script)), c.expected);
        }
}
