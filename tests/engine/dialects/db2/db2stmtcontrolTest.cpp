// The layout of DB2 body statements in a script block: branches and loop bodies one indent in,
// the blank lines between loop statements, the options that change them, the golden blocks of
// data/golden/db2/sqlpl and the maintenance blocks of the DB2 corpus.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace db2_control_stmt {

/// The formatted text of `sql` (lines joined by LF) under the options `options` sets.
template <typename Options>
std::string format(const char* sql, Options&& options) {
    zant::testing::FmtOptScope scope;
    options(*gFmtOpt);
    TQuorinParser p(DbVDB2);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    std::string out;
    const TWideStringList& text = p.GetFormattedSqlText();
    for (int i = 0; i < text.Count(); ++i) out += (i > 0 ? "\n" : "") + ToUtf8(text[i]);
    return out;
}

struct LayoutCase {
    const char* id;
    void (*options)(TKxFmtOpt&);
    const char* sql;
    const char* expected;
};

void defaults(TKxFmtOpt&) {}
void indentFour(TKxFmtOpt& o) { o.IdentLen = 4; }
void noBlankLines(TKxFmtOpt& o) { o.InsertBlankLineInBatchSqls = false; }
void thenOnItsOwnLine(TKxFmtOpt& o) { o.CaseWhenThenInSameLine = false; }

const LayoutCase kLayouts[] = {
    // INTO starts a line whatever the FETCH options say; USING DESCRIPTOR stays on the FETCH line.
    {"fetch-1", defaults, "begin fetch c1 into a, b; fetch from c1 using descriptor d; end@",
     "BEGIN\n"
     "  FETCH c1\n"
     "  INTO a, b;\n"
     "\n"
     "  FETCH FROM c1 USING DESCRIPTOR d;\n"
     "END@"},
    // The conditions start a line; the statement the next one, one indent further in.
    {"handler-1", indentFour,
     "begin declare exit handler for sqlstate '22012', overflow set rc = -1; call p; end@",
     "BEGIN\n"
     "    DECLARE EXIT HANDLER FOR\n"
     "    SQLSTATE '22012', overflow\n"
     "        SET rc = -1;\n"
     "\n"
     "    CALL p;\n"
     "END@"},
    // The later lines of a return code's value and of a labelled WHILE's condition stand under
    // their first word, though DEFAULT and WHILE stand in the middle of their lines.
    {"anchor-1", defaults,
     "begin declare sqlstate char(5) default case when k = 1 then '00000' else '02000' end;\n"
     "w1: while (select count(*) from t\nwhere a = 1) > 0 do call p; end while w1; end@",
     "BEGIN\n"
     "  DECLARE SQLSTATE CHAR(5) DEFAULT CASE\n"
     "                                     WHEN k = 1 THEN '00000'\n"
     "                                     ELSE '02000'\n"
     "                                   END;\n"
     "\n"
     "  w1: WHILE (SELECT Count(*)\n"
     "             FROM   t\n"
     "             WHERE  a = 1) > 0 DO\n"
     "    CALL p;\n"
     "  END WHILE w1;\n"
     "END@"},
    // ELSEIF and ELSE line up with IF; no blank lines inside the branches.
    {"if-1", indentFour,
     "begin if a = 1 then set b = 1; set c = 1; elseif a = 2 then set b = 2; else set b = 3; "
     "set c = 3; end if; end@",
     "BEGIN\n"
     "    IF a = 1 THEN\n"
     "        SET b = 1;\n"
     "        SET c = 1;\n"
     "    ELSEIF a = 2 THEN\n"
     "        SET b = 2;\n"
     "    ELSE\n"
     "        SET b = 3;\n"
     "        SET c = 3;\n"
     "    END IF;\n"
     "END@"},
    // THEN on a line of its own with its WHEN's indentation, the statements one indent in.
    {"case-1", thenOnItsOwnLine,
     "begin case v when 1 then set a = 1; else set a = 0; end case; end@",
     "BEGIN\n"
     "  CASE v\n"
     "    WHEN 1\n"
     "    THEN\n"
     "      SET a = 1;\n"
     "    ELSE\n"
     "      SET a = 0;\n"
     "  END CASE;\n"
     "END@"},
    // Without the option the loop bodies have no blank lines; REPEAT never has them, and keeps
    // END REPEAT on the UNTIL line.
    {"loops-1", noBlankLines,
     "begin w: while i < 3 do set i = i + 1; iterate w; end while w; repeat set i = i - 1; set "
     "j = 1; until i = 0 end repeat; end@",
     "BEGIN\n"
     "  w: WHILE i < 3 DO\n"
     "    SET i = i + 1;\n"
     "    ITERATE w;\n"
     "  END WHILE w;\n"
     "  REPEAT\n"
     "    SET i = i - 1;\n"
     "    SET j = 1;\n"
     "  UNTIL i = 0 END REPEAT;\n"
     "END@"},
    // A labelled LOOP puts the label on a line of its own; a single body statement gets no blank
    // line after it.
    {"loops-2", defaults, "begin l1: loop leave l1; end loop l1; end@",
     "BEGIN\n"
     "  l1:\n"
     "  LOOP\n"
     "    LEAVE l1;\n"
     "  END LOOP l1;\n"
     "END@"},
    // The two line breaks after a body statement go after the comment that ends its line.
    {"loops-3", defaults,
     "begin while i < 3 do set i = i + 1; -- next\nset j = i; end while; end@",
     "BEGIN\n"
     "  WHILE i < 3 DO\n"
     "    SET i = i + 1; -- next\n"
     "\n"
     "    SET j = i;\n"
     "  END WHILE;\n"
     "END@"},
    // A comment left alone on its line by the break before a nested statement takes that
    // statement's indentation, as it does on a second run.
    {"comment-1", defaults,
     "begin while i < 3 do set i = i + 1; -- next\n/* inner */ l2: loop leave l2; end loop l2;\n"
     "end while; end@",
     "BEGIN\n"
     "  WHILE i < 3 DO\n"
     "    SET i = i + 1; -- next\n"
     "\n"
     "    /* inner */\n"
     "    l2:\n"
     "    LOOP\n"
     "      LEAVE l2;\n"
     "    END LOOP l2;\n"
     "  END WHILE;\n"
     "END@"},
    // FOR: the cursor part stays on the FOR line, the query starts the next one, DO its own.
    {"for-1", defaults,
     "begin for r as c1 cursor with hold for select a, b from t do set x = r.a; call p(r.b); "
     "end for; end@",
     "BEGIN\n"
     "  FOR r AS c1 CURSOR WITH HOLD FOR\n"
     "  SELECT a,\n"
     "         b\n"
     "  FROM   t\n"
     "  DO\n"
     "    SET x = r.a;\n"
     "\n"
     "    CALL p(r.b);\n"
     "  END FOR;\n"
     "END@"},
    // Statements of the script: the first word of a raw-token statement and the word after
    // SET INTEGRITY take the keyword case though the lexer gives them as names.
    {"script-1", defaults,
     "connect to sample@\ncall s.p(1,\n 2)@\nset integrity for t immediate checked@\nterminate@",
     "CONNECT TO sample@\n"
     "\n"
     "CALL s.p(1, 2)@\n"
     "\n"
     "SET INTEGRITY FOR t IMMEDIATE checked@\n"
     "\n"
     "TERMINATE@"},
    // The returned query's later lines stand under its first word.
    {"return-1", defaults, "begin return select a from t where b = 1; end@",
     "BEGIN\n"
     "  RETURN SELECT a\n"
     "         FROM   t\n"
     "         WHERE  b = 1;\n"
     "END@"},
};

TEST(Db2ControlLayout, BodyStatementsUnderTheirOptions) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.id);
        const std::string out = format(c.sql, c.options);
        EXPECT_EQ(out, c.expected);
        // A second run changes nothing.
        EXPECT_EQ(format(out.c_str(), c.options), out);
    }
}

TEST(Db2ControlLayout, GoldenBlocks) {
    const auto golden = std::filesystem::path(ZANT_TEST_DATA) / "golden" / "db2" / "sqlpl";
    EXPECT_GE(zant::testing::runGoldenFolder(golden, DbVDB2), 2);
}

const std::filesystem::path kBlocks =
    std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "db2" / "09_blocks.sql";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The maintenance blocks of the corpus: every statement is bound by its class but the block
// whose GET DIAGNOSTICS and COMMIT the grammar does not read, which stays with the fallback
// formatter with one warning that says why.
TEST(Db2BlocksCorpus, EveryStatementTheGrammarReadsIsBound) {
    TQuorinParser p(DbVDB2);
    p.SqlText.SetText(FromUtf8(readFile(kBlocks)));
    ASSERT_GE(p.GetRawSqlStatements(), 0);
    TKxStatementList& statements = p.GetSqlStatements();
    // The options comment, CONNECT, SET, four blocks, REFRESH TABLE, CALL and TERMINATE.
    ASSERT_EQ(statements.Count(), 10);
    std::vector<int> unbound;
    for (int i = 0; i < statements.Count(); ++i) {
        TCustomSqlStatement* s = statements.GetStatement(i);
        s->ParseStatement(nullptr, false);
        EXPECT_EQ(s->GetErrorCount(), i == 5 ? 1 : 0) << i << ToUtf8(s->GetErrorMessages());
        if (s->isnotParsedOrParseError()) unbound.push_back(i);
    }
    // The options comment has nothing to bind; the purge block is the refused one.
    EXPECT_EQ(unbound, (std::vector<int>{0, 5}));
}

/// The formatted script cut after every line that ends a statement.
std::vector<std::string> formattedStatements(const std::string& script) {
    const std::string out = format(script.c_str(), defaults);
    std::vector<std::string> parts;
    std::string part;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        part += line + "\n";
        if (!line.empty() && line.back() == '@') {
            parts.push_back(part);
            part.clear();
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// A broken block inserted between two bound ones goes to the fallback formatter; every other
// statement's output stays byte for byte what it was.
TEST(Db2BlocksCorpus, BrokenBlockChangesOnlyItsOwnOutput) {
    const std::string script = readFile(kBlocks);
    const std::string anchor = "-- Refuse to run";
    const std::size_t at = script.find(anchor);
    ASSERT_NE(at, std::string::npos);
    const std::string broken = "BEGIN\n  IF v_open > 0 THEN\n    CALL p(;\n  END IF;\nEND@\n\n";
    std::vector<std::string> with = formattedStatements(script.substr(0, at) + broken +
                                                        script.substr(at));
    const std::vector<std::string> without = formattedStatements(script);
    ASSERT_EQ(with.size(), without.size() + 1);
    std::size_t brokenAt = 0;
    while (brokenAt < without.size() && with[brokenAt] == without[brokenAt]) ++brokenAt;
    ASSERT_LT(brokenAt, with.size());
    EXPECT_NE(with[brokenAt].find("CALL p(;"), std::string::npos) << with[brokenAt];
    with.erase(with.begin() + static_cast<std::ptrdiff_t>(brokenAt));
    EXPECT_EQ(with, without);
}

}  // namespace db2_control_stmt
