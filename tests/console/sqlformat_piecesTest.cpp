// A long script formatted a stretch at a time gives what one run over the whole script gives:
// the same lines and the same error entries (as SQL, HTML and RTF), the same XML of its tree and
// the same object report. Every script of the test data is formatted both ways, cut wherever a stretch may begin
// (stretches of one line), under a few option sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "converter/pieces_lines.h"
#include "converter/sqlformat.h"
#include "converter/sqlformat_pieces.h"
#include "converter/xmlformat_pieces.h"
#include "core/kxfmtopt.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

namespace zant {
namespace {

namespace fs = std::filesystem;

/// The dialect of a script: the first folder of its path that names one; SQL Server otherwise.
TDbVendor pieceDialectOf(const std::string& rel) {
    static const std::pair<const char*, TDbVendor> names[] = {
        {"mssql", DbVMssql}, {"generic", DbVGeneric}, {"oracle", DbVOracle}, {"mysql", DbVMysql},
        {"db2", DbVDB2},     {"access", DbVAccess},   {"mdx", DbVMdx}};
    std::stringstream parts(rel);
    std::string part;
    while (std::getline(parts, part, '/'))
        for (const auto& [name, vendor] : names)
            if (part == name) return vendor;
    return DbVMssql;
}

TWideStringList scriptFile(const fs::path& path) {
    TWideStringList script;
    script.LoadFromFile(path);
    return script;
}

std::string resultText(const TFormatResult& r) {
    std::string out;
    for (int i = 0; i < r.Lines.Count(); ++i) out += ToUtf8(r.Lines[i]) + "\n";
    return out + (r.Lines.EndsWithLineBreak() ? "<end with line break>" : "<end>") + "\n" +
           std::to_string(r.ErrorCount) + " errors\n" + ToUtf8(r.ErrorMessages);
}

/// Every line end of the text (CR LF, CR or LF) as CR LF, as the XML goes out for a script with
/// CR LF line ends.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// The XML of the script made a stretch at a time, or nothing when it was made whole.
std::optional<std::string> xmlInPieces(const TWideStringList& script, TDbVendor dialect) {
    std::string text;
    const std::optional<TFormatResult> r = WriteXmlInPieces(
        script, *FacadeVendorFor(dialect), 1, [&](std::string_view piece) { text += piece; });
    if (!r) return std::nullopt;
    EXPECT_EQ(r->ErrorCount, 0);
    return withCrLf(text);
}

/// The XML of the script made in one run, without the line end that ends the script's text.
std::string xmlWhole(const TWideStringList& script, TDbVendor dialect) {
    std::string text;
    WriteXmlOfSqlText(script, dialect, [&](std::string_view piece) { text += piece; });
    if (script.EndsWithLineBreak()) text.resize(text.size() - ToUtf8(script.LineBreak()).size());
    return withCrLf(text);
}

struct PieceOptionSet {
    const char* name;
    void (*apply)(TKxFmtOpt&);
};

const PieceOptionSet kPieceOptionSets[] = {
    {"defaults", [](TKxFmtOpt&) {}},
    {"width40", [](TKxFmtOpt& o) { o.SetLineWidth(40); }},
    {"lower", [](TKxFmtOpt& o) {
         o.Setcase_keywords(coLowercase);
         o.Setcase_identifier(coLowercase);
         o.Setcase_funcname(coLowercase);
     }},
};

class Pieces : public ::testing::Test {
protected:
    void SetUp() override { gFmtOpt->InitDefaultConfig(); }
    void TearDown() override { gFmtOpt->InitDefaultConfig(); }
};

TEST_F(Pieces, AScriptHandedOverIsWrittenWithItsOwnLineEnds) {
    // Formatted whole, the run takes the lines of a script handed over to it; the line ends the
    // output ends with are still the script's.
    struct Case {
        const char* id;
        const char* text;
        const char* lineBreak;
        bool endsWithLineBreak;
    };
    const Case cases[] = {
        {"crlf-ended", "select a,b from t where a=1;\ncheckpoint foo\n", "\r\n", true},
        {"lf-open", "select a from t;\n\nupdate t set a=1 where b=2", "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TWideStringList script;
        script.SetText(FromUtf8(c.text));
        script.SetLineBreak(FromUtf8(c.lineBreak));
        script.SetEndsWithLineBreak(c.endsWithLineBreak);
        std::string expected;
        const TFormatResult copied = FormatSqlText(script, DbVMssql, ofSql);
        WriteLines(copied.Lines, [&](std::string_view piece) { expected += piece; });
        std::string written;
        TWideStringList handedOver = script;
        const TFormatResult taken = WriteSqlOfSqlText(
            std::move(handedOver), DbVMssql, [&](std::string_view piece) { written += piece; });
        EXPECT_EQ(written, expected);
        // Every line ends as the script's lines do, the last one too when the script's does.
        const std::string lineBreak = c.lineBreak;
        std::size_t lineEnds = 0;
        for (std::size_t at = written.find('\n'); at != std::string::npos;
             at = written.find('\n', at + 1)) {
            ++lineEnds;
            EXPECT_EQ(at > 0 && written[at - 1] == '\r', lineBreak == "\r\n") << written;
        }
        EXPECT_GT(lineEnds, 2u) << written;
        EXPECT_EQ(written.ends_with(lineBreak), c.endsWithLineBreak) << written;
        EXPECT_EQ(taken.ErrorCount, copied.ErrorCount);
        EXPECT_EQ(taken.ErrorMessages, copied.ErrorMessages);
    }
}

TEST_F(Pieces, SameOutputAndErrorsAsOneRun) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(ZANT_TEST_DATA))
        if (entry.is_regular_file() && entry.path().extension() == ".sql" &&
            entry.path().generic_string().find("/heavy/") == std::string::npos)
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    // The comparison must have had something to compare.
    int cut = 0, framedCut = 0;
    for (const PieceOptionSet& set : kPieceOptionSets) {
        for (const fs::path& path : paths) {
            const std::string rel = fs::relative(path, ZANT_TEST_DATA).generic_string();
            SCOPED_TRACE(rel + ", " + set.name);
            gFmtOpt->InitDefaultConfig();
            set.apply(*gFmtOpt);
            const TDbVendor dialect = pieceDialectOf(rel);
            std::string reason;
            if (!HasFrontEnd(dialect, reason)) continue;
            const TWideStringList script = scriptFile(path);
            const std::optional<TFormatResult> pieces =
                FormatSqlTextInPieces(script, *FacadeVendorFor(dialect), 1, 0);
            if (!pieces) continue;
            ++cut;
            const TFormatResult wholeResult = FormatSqlText(script, dialect, ofSql);
            const std::string whole = resultText(wholeResult);
            EXPECT_EQ(resultText(*pieces), whole);
            // The runs of the next stretches made ahead on other threads change nothing.
            const std::optional<TFormatResult> ahead =
                FormatSqlTextInPieces(script, *FacadeVendorFor(dialect), 1, 3);
            ASSERT_TRUE(ahead.has_value());
            EXPECT_EQ(resultText(*ahead), whole);
            // Written to a sink, the text is the bytes of the lines written one by one.
            std::string written, expected;
            const TTextSink sink = [&written](std::string_view piece) { written += piece; };
            const std::optional<TFormatResult> streamed =
                FormatSqlTextInPieces(script, *FacadeVendorFor(dialect), 1, 2, &sink);
            ASSERT_TRUE(streamed.has_value());
            WriteLines(wholeResult.Lines, [&expected](std::string_view p) { expected += p; });
            EXPECT_EQ(written, expected);
            EXPECT_EQ(streamed->Lines.Count(), 0);
            EXPECT_EQ(streamed->ErrorCount, wholeResult.ErrorCount);
            EXPECT_EQ(streamed->ErrorMessages, wholeResult.ErrorMessages);
            // HTML and RTF frame their stretches' text once, with their heads and tails. (A
            // T-SQL script may be cut in more places for them, and be better laid out whole.)
            if (&set != &kPieceOptionSets[0]) continue;
            for (const TOutputFmt format : {ofhtml, ofrtf}) {
                const std::optional<TFormatResult> framed = FormatSqlTextInPieces(
                    script, *FacadeVendorFor(dialect), 1, 0, nullptr, format);
                if (!framed) continue;
                ++framedCut;
                EXPECT_EQ(resultText(*framed), resultText(FormatSqlText(script, dialect, format)));
            }
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(framedCut, 0);
}

TEST_F(Pieces, SameXmlAndObjectReportAsOneRun) {
    int cut = 0, reported = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ZANT_TEST_DATA)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".sql" ||
            entry.path().generic_string().find("/heavy/") != std::string::npos)
            continue;
        const std::string rel = fs::relative(entry.path(), ZANT_TEST_DATA).generic_string();
        SCOPED_TRACE(rel);
        const TDbVendor dialect = pieceDialectOf(rel);
        std::string reason;
        if (!HasFrontEnd(dialect, reason)) continue;
        const TWideStringList script = scriptFile(entry.path());
        if (const std::optional<TFormatResult> objects = ObjectReportInPieces(script, dialect, 1)) {
            ++reported;
            EXPECT_EQ(resultText(*objects), resultText(FormatSqlText(script, dialect, ofdbobject)));
        }
        const std::optional<std::string> pieces = xmlInPieces(script, dialect);
        if (!pieces) continue;
        ++cut;
        EXPECT_EQ(*pieces, xmlWhole(script, dialect));
    }
    EXPECT_GT(cut, 0);
    EXPECT_GT(reported, 0);
}

TWideStringList scriptText(const std::string& text) {
    TWideStringList script;
    script.SetText(FromUtf8(text));
    script.SetEndsWithLineBreak(!text.empty() && text.back() == '\n');
    return script;
}

// Scripts whose stretches depend on each other: the runs must find that out and agree.
TEST_F(Pieces, StretchesThatDependOnEachOther) {
    struct Case {
        const char* what;
        TDbVendor dialect;
        std::string script;
        bool cut;  ///< formatted in stretches for certain (else maybe, or whole)
        std::size_t units = 1;  ///< stretch size
        bool xmlCut = false;    ///< its XML and object report made in stretches for certain
    };
    std::string manyErrors, manyEntries, splitEntries, lateDefinition, earlyDefinition, routines,
        terminator;
    // More entries than a run keeps: stretches are made smaller, and the entries kept are the
    // first ones and the last, as one run keeps them.
    for (int i = 0; i < 150; ++i)
        manyErrors += "SELECT a" + std::to_string(i) + " FROM WHERE;\nSELECT b FROM t;\n";
    for (int i = 0; i < 150; ++i)
        manyEntries += "SELECT a" + std::to_string(i) + " FROM t WHERE a = ;\nSELECT b FROM t;\n";
    // Entries of the split (an END after a counted GO inside a block) among those of
    // statements: a run's table keeps its split's entries first, the script's those of the
    // whole split.
    for (int i = 0; i < 120; ++i)
        splitEntries += "SELECT a" + std::to_string(i) +
                        " FROM t WHERE a = ;\nCREATE PROCEDURE p AS\nBEGIN\nSELECT 1;\nGO 5\n"
                        "SELECT 2;\nEND\nGO\n";
    // A routine called in one stretch and defined in a later one is cased as a name in both.
    for (int i = 0; i < 20; ++i) lateDefinition += "EXEC Load_Day " + std::to_string(i) + ";\n";
    lateDefinition += "CREATE PROCEDURE load_day @d int AS SELECT @d;\nGO\nSELECT 1;\n";
    // One defined in the first stretch and called in the later ones: their runs made ahead
    // before it was known are made again knowing it.
    earlyDefinition = "CREATE PROCEDURE load_day @d int AS SELECT @d;\nGO\n";
    for (int i = 0; i < 40; ++i) earlyDefinition += "EXEC Load_Day " + std::to_string(i) + ";\n";
    // A routine between DELIMITER lines ends at the delimiter, not at the ";" inside it.
    routines = "SELECT 1;\nDELIMITER ;;\nCREATE PROCEDURE p()\nBEGIN\nSELECT 1;\nSELECT 2;\n"
               "END ;;\nDELIMITER ;\nSELECT 3;\nSELECT 4;\n";
    // Delimiters that DELIMITER lines far above their statements set: each stretch reads on
    // with the one in force where it begins; a DELIMITER line inside a comment sets none.
    std::string farDelimiter = "DELIMITER $$\n";
    for (int i = 0; i < 12; ++i)
        farDelimiter += "SELECT a FROM t" + std::to_string(i) + " WHERE c = ';'$$\n";
    farDelimiter += "/*\nDELIMITER ;\n*/\nCREATE PROCEDURE p()\nBEGIN\nSELECT 1;\nEND$$\n"
                    "DELIMITER |\n";
    for (int i = 0; i < 12; ++i)
        farDelimiter += "UPDATE t SET a = " + std::to_string(i) + "|\n";
    farDelimiter += "DELIMITER ;\nSELECT 4;\nSELECT 5;\n";
    // Routines set apart by blank lines, a line at column 0 after a ";" inside each: a
    // statement may begin after the blank lines, not inside a body, whatever the runs made
    // ahead began with.
    std::string blankSeparated = "DELIMITER $$\n";
    for (int i = 0; i < 8; ++i)
        blankSeparated += "\nCREATE PROCEDURE p" + std::to_string(i) +
                          "()\nBEGIN\nSELECT 1;\nEND$$\n\nCALL p" + std::to_string(i) + "()$$\n";
    blankSeparated += "DELIMITER ;\n\nSELECT 2;\n\nSELECT 3;\n";
    // A dump's trigger inside versioned comments: a run that ends inside the comment cannot
    // read its lines and reads on, as one that finds no place to end does.
    std::string versionedTrigger;
    for (int i = 0; i < 6; ++i) versionedTrigger += "SELECT " + std::to_string(i) + " FROM t;\n";
    versionedTrigger +=
        "DELIMITER ;;\n/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER "
        "`t_bi` BEFORE INSERT ON `t` FOR EACH ROW BEGIN\n  IF NEW.a < 0 THEN\n    SET NEW.a = 0;\n"
        "  END IF;\n  SET NEW.b = 1;\nEND */;;\nDELIMITER ;\n";
    for (int i = 0; i < 6; ++i) versionedTrigger += "UPDATE t SET a = " + std::to_string(i) + ";\n";
    // The terminator the options comment sets holds for the whole script.
    terminator = "-- <ScriptOptions statementTerminator=\"@\"/>\nSELECT 1 FROM t@\n"
                 "SELECT 2 FROM t;\nSELECT 3 FROM t@\nSELECT 4 FROM t@\n";
    // An entry's note names the line of a block left open: the script's line, not the run's.
    std::string openBlock = "SELECT 1;\nSELECT 2;\nIF 1 = 1\nBEGIN\nSELECT 3;\nGO\nSELECT 4;\n";
    const Case cases[] = {
        {"many errors", DbVMssql, manyErrors, true},
        // Long stretches whose runs fill their tables: the runs after one that did stay short
        // of where it filled.
        {"many entries, long stretches", DbVMssql, manyEntries, true, 6000},
        {"split and statement entries, long stretches", DbVMssql, splitEntries, true, 3000},
        {"block left open", DbVMssql, openBlock, true},
        // Stretches of a few statements (run again, most of them, which may cost more than the
        // script: then it is formatted whole).
        {"late definition", DbVMssql, lateDefinition, false, 80},
        {"early definition", DbVMssql, earlyDefinition, false, 80},
        {"routines between DELIMITER lines", DbVMysql, routines, false},
        {"delimiters set far above", DbVMysql, farDelimiter, true, 1, true},
        {"routines set apart by blank lines", DbVMysql, blankSeparated, false},
        {"trigger inside versioned comments", DbVMysql, versionedTrigger, true, 1, true},
        {"terminator of the options comment", DbVDB2, terminator, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const PieceOptionSet& set : kPieceOptionSets) {
            gFmtOpt->InitDefaultConfig();
            set.apply(*gFmtOpt);
            const TWideStringList script = scriptText(c.script);
            const std::string whole = resultText(FormatSqlText(script, c.dialect, ofSql));
            for (const unsigned workers : {0u, 3u}) {
                const std::optional<TFormatResult> pieces =
                    FormatSqlTextInPieces(script, *FacadeVendorFor(c.dialect), c.units, workers);
                if (c.cut) {
                    EXPECT_TRUE(pieces.has_value());
                }
                if (pieces) {
                    EXPECT_EQ(resultText(*pieces), whole);
                }
            }
            for (const TOutputFmt format : {ofhtml2, ofrtf}) {
                const std::optional<TFormatResult> framed = FormatSqlTextInPieces(
                    script, *FacadeVendorFor(c.dialect), c.units, 0, nullptr, format);
                if (c.cut) {
                    EXPECT_TRUE(framed.has_value());
                }
                if (framed) {
                    EXPECT_EQ(resultText(*framed),
                              resultText(FormatSqlText(script, c.dialect, format)));
                }
            }
        }
        const TWideStringList script = scriptText(c.script);
        const std::optional<std::string> xml = xmlInPieces(script, c.dialect);
        if (c.cut || c.xmlCut) {
            EXPECT_TRUE(xml.has_value());
        }
        if (xml) {
            EXPECT_EQ(*xml, xmlWhole(script, c.dialect));
        }
        const std::optional<TFormatResult> objects = ObjectReportInPieces(script, c.dialect, 1);
        if (c.xmlCut) {
            EXPECT_TRUE(objects.has_value());
        }
        if (objects) {
            EXPECT_EQ(resultText(*objects),
                      resultText(FormatSqlText(script, c.dialect, ofdbobject)));
        }
    }
}

// The workers a script gets shrink as its statements grow, so that the context their runs read
// around the stretches stays within bounds; short statements keep them all.
TEST(PieceWorkers, FewerForLongStatements) {
    const auto inserts = [](int statements, int rows) {
        std::string text;
        for (int i = 0; i < statements; ++i) {
            text += "INSERT INTO t (a, b) VALUES (0, 'n0')";
            for (int r = 1; r < rows; ++r) text += ",\n(" + std::to_string(r) + ", 'n')";
            text += ";\n";
        }
        return scriptText(text);
    };
    struct Case {
        int statements, rows;
        unsigned workers, expected;
    };
    // About 12 units a row. Three statements of 2,000 rows are 75 K units of context for each
    // run: three of them read a quarter of kPieceUnits. Of 8,000 rows, more than that for one
    // run, which is still made. Of 200 rows or fewer, far less than a stretch.
    const Case cases[] = {
        {2000, 20, 8, 8}, {200, 200, 8, 8}, {40, 2000, 8, 3}, {10, 8000, 8, 1}, {10, 8000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.statements) + " statements of " + std::to_string(c.rows) +
                     " rows");
        // As the stretches' runner counts them: the places a statement may begin, and the one
        // at the script's start.
        const TWideStringList script = inserts(c.statements, c.rows);
        EXPECT_EQ(PieceWorkersForStatements(pieces::unitsBeforeLines(script).back(),
                                            pieces::candidateStarts(script, DbVMssql).size() + 1,
                                            c.workers),
                  c.expected);
    }
}

}  // namespace
}  // namespace zant
