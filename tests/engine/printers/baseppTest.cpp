// The printer bases and the tree walk that creates printers: the base messages, the owner check,
// the working option values of TFmtOptPP, the converter base, createTreePrinters, and the blocks
// that nested printers move once (pp::indentBlock).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "engine/printers/printedsql.h"
#include "nodes/kxexpression.h"
#include "printers/baseconverter.h"
#include "printers/basepp.h"
#include "printers/concretepp.h"
#include "tools/tokcompare.h"

namespace zant::testing {
namespace {

TEST(PrinterBase, AnswersItsFixedMessages) {
    TKx_Node node;
    auto* base = new TCustomPP(&node);
    EXPECT_EQ(ToUtf8(base->GetAsPrettyText()),
              "Abstract class of Pretty printer can not return pretty text");
    EXPECT_EQ(base->AlignWidth, 0);
    node.SetAsText(u"x y");
    auto* dummy = new TDummyPP(&node);
    EXPECT_EQ(ToUtf8(dummy->GetAsPrettyText()), "x y");
    TKxComponent notANode;
    auto* stray = new TDummyPP(&notANode);
    EXPECT_EQ(ToUtf8(stray->GetAsPrettyText()),
              "Pretty printer owner class is wrong: TKxComponent");
}

TEST(PrinterBase, APrinterGivenAnOwnerOfAnotherClassAnswersTheOwnerCheck) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("insert into t values (1); create view v as select a from t");
    TCustomSqlStatement* insert = p.statement(0);
    ASSERT_STREQ(insert->ClassName(), "TInsertSqlStatement");
    auto* select = new TSelectSqlStatementPP(insert);
    EXPECT_EQ(ToUtf8(select->GetAsPrettyText()),
              "Owner class should be TSelectSqlStatement, error classtype:TInsertSqlStatement");
}

TEST(PrinterBase, FmtOptPrinterKeepsTheValuesOfItsCreation) {
    FmtOptScope scope;
    gFmtOpt->LinefeedsComma_options = lfAfterComma;
    gFmtOpt->LinefeedsAndOr_options = lfbeforeAndOr;
    gFmtOpt->Expression_Align_Style = asStacked;
    TKx_Node node;
    auto* printer = new TFmtOptPP(&node);
    gFmtOpt->LinefeedsComma_options = lfBeforeComma;
    gFmtOpt->LinefeedsAndOr_options = lfNolinebreak;
    EXPECT_EQ(printer->LinefeedsComma, lfAfterComma);
    EXPECT_EQ(printer->LinefeedsAndOr, lfbeforeAndOr);
    // Backup and restore bracket one overwritten call.
    printer->BackupFmtOpt();
    printer->LinefeedsComma = lfNolinebreakComma;
    printer->RestoreFmtOpt();
    EXPECT_EQ(printer->LinefeedsComma, lfAfterComma);
    EXPECT_EQ(printer->ExpressionAlign, asStacked);
}

TEST(PrinterBase, ConverterConvertsNothing) {
    TCustomConverter alone;
    EXPECT_EQ(alone.convert(), -1);
    TKxComponent owner;
    auto* owned = new TDummyConverter(&owner);
    EXPECT_EQ(owned->convert(), 0);
}

TEST(TreePrinters, GivesEveryNodeItsPrinterOnce) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    Printed p("select a, f(b) from t join u on t.id = u.id where c = 1");
    auto* s = dynamic_cast<TSelectSqlStatement*>(p.statement());
    ASSERT_NE(s, nullptr);
    // Without printers a statement's pretty text is its plain text.
    EXPECT_EQ(s->GetAsPrettyText(), s->GetAsText());
    const int made = createTreePrinters(s);
    EXPECT_GT(made, 5);
    TCustomPP* printer = s->CustomPP();
    ASSERT_NE(dynamic_cast<TSelectSqlStatementPP*>(printer), nullptr);
    TKxJoin* join = s->JoinTables->GetItem(0);
    EXPECT_NE(dynamic_cast<TkxJoinPP*>(join->CustomPP()), nullptr);
    EXPECT_NE(dynamic_cast<TKxJoinItemPP*>(join->JoinItems->GetItem(0)->CustomPP()), nullptr);
    EXPECT_NE(dynamic_cast<TKxCustomExpressionPP*>(s->WhereClause->CustomPP()), nullptr);
    // A second walk and a second CreatePP keep the printers there are.
    const int children = s->ChildCount();
    EXPECT_EQ(createTreePrinters(s), made);
    s->CreatePP();
    EXPECT_EQ(s->CustomPP(), printer);
    EXPECT_EQ(s->ChildCount(), children);
}

TEST(TreePrinters, ParsesAStatementThatWasNotParsedYet) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    TSelectSqlStatement s(DbVMssql);
    s.SetRawSqlText(u"select a from t");
    ASSERT_FALSE(s.Parsed);
    EXPECT_GT(createTreePrinters(&s), 0);
    EXPECT_EQ(lf(TrimRightSpaceAndLinebreak(s.GetAsPrettyText())), "SELECT a\nFROM   t");
}

// A body moved by nested printers (each level a heading, the body moved under it, an END line)
// reads, once the outermost text is finished, as the body moved line by line at every level:
// CR LF, lone LF and lone CR breaks, empty and blank-only lines, tabs, the blanks that end
// lines trimmed or kept, UseTab. Until then the moved lines stay aside: the text a level hands
// to the next does not grow with the depth.
TEST(PrinterBlocks, NestedMovesReadAsTheTextMovedLineByLine) {
    struct Case {
        const char* id;
        WideString body;
        int column;
        bool trimmed;
        bool useTab;
    };
    const WideString filler(150, u'x');
    const Case cases[] = {
        {"crlf", u"SELECT a,\r\n       b\r\nFROM   t\r\nWHERE  " + filler, 4, false, false},
        {"lone breaks and empty lines", u"a\n\n  b  \r\r\n" + filler + u"\r\n\r\n\tc\r\nd", 2,
         false, false},
        {"blank-only lines trimmed", u"a  \r\n    \r\n" + filler + u" \t\r\n  \r\nb", 3, true,
         false},
        {"tabs", u"a\r\n \t  b\r\n" + filler + u"\r\n      c\r\nd", 5, true, true},
        {"short body", u"a\r\nb\r\nc", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        gFmtOpt->UseTab = c.useTab;
        gFmtOpt->TabSize = 4;
        Printed p("select 1");
        WideString literal = c.body;
        WideString blocks = c.body;
        WideString finished;
        pp::framed(p.statement(), [&] {
            for (int level = 0; level < 40; ++level) {
                auto moved = [&](const WideString& body, bool deferred) {
                    const WideString m =
                        deferred ? pp::indentBlock(body, c.column) : pp::indent(body, c.column);
                    return u"BEGIN\r\n" + pp::blanks(c.column) +
                           (c.trimmed ? pp::trimLineEnds(m) : m) + u"\r\nEND";
                };
                literal = moved(literal, false);
                blocks = moved(blocks, true);
            }
            finished = pp::expanded(blocks);
            // The owner's own text: the print reads back, and the frame prints once.
            return pp::ownText(p.statement());
        });
        EXPECT_EQ(ToUtf8(finished), ToUtf8(literal));
        if (c.body.size() > 100) {
            EXPECT_LT(blocks.size() * 10, literal.size());
        }
    }
}

// A part moved as AdjustPos moves it (pp::adjustBlock: blanks after every CR LF, empty lines
// too, lone CR or LF no break) inside parts moved by indent, with and without trimmed line ends,
// reads once finished as the text moved line by line at every level. Lines AdjustPos would move
// unlike indent (lone breaks, empty and blank-only lines) are written out before the move; the
// others stay aside, so the text a level hands on does not grow with the depth.
TEST(PrinterBlocks, AdjustPosMovesReadAsTheTextMovedLineByLine) {
    struct Case {
        const char* id;
        WideString body;
        bool useTab;
        bool compact;
    };
    const WideString filler(150, u'x');
    const Case cases[] = {
        {"crlf", u"CASE\r\n  WHEN a = 1 THEN 'x'\r\n  ELSE " + filler + u"\r\nEND", false, true},
        {"tabs", u"a\r\n \t  b  \r\n" + filler + u"\r\n      c\r\nd", true, true},
        {"lone breaks", u"a\n  b\r\n" + filler + u"\r  c\r\nd", false, false},
        {"empty lines", u"a\r\n\r\n" + filler + u"\r\n\r\nd", false, false},
        {"blank-only lines", u"a\r\n   \r\n" + filler + u"\r\n \t\r\nd", true, false},
        {"short", u"a\r\nb\r\nc", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        gFmtOpt->UseTab = c.useTab;
        gFmtOpt->TabSize = 4;
        Printed p("select 1");
        WideString literal = c.body;
        WideString blocks = c.body;
        WideString finished;
        pp::framed(p.statement(), [&] {
            for (int level = 0; level < 40; ++level) {
                // A CASE around a branch, a part at a column, a body with trimmed line ends.
                auto moved = [&](const WideString& body, bool deferred) -> WideString {
                    switch (level % 3) {
                        case 0:
                            return u"CASE\r\n  WHEN b THEN " +
                                   (deferred ? pp::adjustBlock(body, 15) : AdjustPos(body, 15)) +
                                   u"\r\nEND";
                        case 1:
                            return u"f(" +
                                   (deferred ? pp::indentBlock(body, 2) : pp::indent(body, 2)) +
                                   u")";
                        default:
                            return u"BEGIN\r\n   " +
                                   pp::trimLineEnds(deferred ? pp::indentBlock(body, 3)
                                                             : pp::indent(body, 3)) +
                                   u"\r\nEND";
                    }
                };
                literal = moved(literal, false);
                blocks = moved(blocks, true);
            }
            finished = pp::expanded(blocks);
            return pp::ownText(p.statement());
        });
        EXPECT_EQ(ToUtf8(finished), ToUtf8(literal));
        if (c.compact) {
            EXPECT_LT(blocks.size() * 10, literal.size());
        }
    }
}

// Inside a print, a nested statement's text asked for through pp::node keeps its moved lines
// aside for the asking printer to place; asked for in any other way (a statement's clause getter,
// a table's text) it comes written out, the same text the statement prints on its own.
TEST(PrinterBlocks, OnlyPrintersAskingThroughNodeGetLinesKeptAside) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    std::string sql = "select 1;\n";
    for (int i = 0; i < 20; ++i) sql += "begin\n";
    for (int i = 0; i < 8; ++i) sql += "print 'line " + std::to_string(i) + "'\n";
    for (int i = 0; i < 20; ++i) sql += "end\n";
    Printed p(sql);
    TCustomSqlStatement* block = p.statement(1);
    ASSERT_TRUE(block->Parsed);
    createTreePrinters(block);
    const WideString alone = block->GetAsPrettyText();
    WideString direct;
    WideString viaNode;
    WideString written;
    pp::framed(p.statement(0), [&] {
        direct = block->GetAsPrettyText();
        viaNode = pp::node(block);
        written = pp::expanded(viaNode);
        return pp::ownText(p.statement(0));
    });
    EXPECT_EQ(ToUtf8(direct), ToUtf8(alone));
    EXPECT_EQ(ToUtf8(written), ToUtf8(alone));
    EXPECT_LT(viaNode.size() * 2, alone.size());
}

// Blocks nested deep around multi-line literals and comments (blanks ending and starting their
// lines): every statement prints with its own tokens, literals and comments byte for byte, with
// LF or CR LF line ends, with UseTab as without, and a second print gives the same text.
TEST(PrinterBlocks, LiteralsInsideMovedBlocksStayAsWritten) {
    for (const char* lineEnd : {"\n", "\r\n"}) {
        for (const bool useTab : {false, true}) {
            SCOPED_TRACE(std::string(useTab ? "UseTab " : "") + (lineEnd[1] ? "CR LF" : "LF"));
            const std::string eol = lineEnd;
            std::string sql;
            for (int i = 0; i < 30; ++i) sql += "begin" + eol;
            for (int i = 0; i < 6; ++i)
                sql += "print 'abc   " + eol + "    def\t" + eol + "ghi'" + eol + "/* note  " +
                       eol + "      more */" + eol + "print 'x" + std::to_string(i) + "'" + eol;
            for (int i = 0; i < 30; ++i) sql += "end" + eol;
            FmtOptScope scope;
            gFmtOpt->InitDefaultConfig();
            gFmtOpt->UseTab = useTab;
            gFmtOpt->TabSize = 4;
            std::vector<SwapSeen> fallbacks;
            const std::string once = printedScript(
                sql, DbVMssql, fallbacks, [&](TCustomSqlStatement* s, const std::string& text) {
                    EXPECT_TRUE(s->Parsed);
                    const tokcompare::Result same =
                        tokcompare::compare(inputPart(s), text, tokcompare::Dialect::Mssql);
                    EXPECT_TRUE(same.equal) << same.report;
                });
            for (const SwapSeen& f : fallbacks)
            if (listedSwap(f) == nullptr) ADD_FAILURE() << "answered as written: " << f;
            // The body is moved 30 levels in.
            EXPECT_NE(once.find(useTab ? std::string(15, '\t') + "PRINT 'x0'"
                                       : std::string(60, ' ') + "PRINT 'x0'"),
                      std::string::npos)
                << once;
            std::vector<SwapSeen> again;
            EXPECT_EQ(printedScript(once, DbVMssql, again), once);
        }
    }
}

// CASE inside CASE and queries nested in FROM and in IN conditions move their inner lines once;
// a multi-line literal and comment at the innermost level (blanks ending and starting their
// lines) stay byte for byte, with LF or CR LF line ends, with UseTab as without, every token is
// kept and a second print gives the same text.
TEST(PrinterBlocks, LiteralsInsideNestedCaseAndQueriesStayAsWritten) {
    auto repeated = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    struct Nest {
        const char* id;
        std::string head;
        std::string open;
        std::string inner;
        std::string close;
        std::string tail;
    };
    const Nest nests[] = {
        {"case", "SELECT ", "CASE WHEN a = 1 THEN ", "", " END", " AS k FROM t"},
        {"case in else", "SELECT ", "CASE b WHEN 2 THEN 'y' ELSE ", "", " END", " AS k FROM t"},
        {"case in a call", "SELECT ", "COALESCE(CASE WHEN a = 1 THEN ", "", " END, 0)", " FROM t"},
        {"query in from", "SELECT a FROM ", "(SELECT a FROM ", " z", ") x", ""},
        {"query in in", "SELECT a FROM t WHERE a IN ", "(SELECT a FROM t WHERE a IN ", "", ")", ""},
        {"query in a select list", "SELECT ", "(SELECT COUNT(*) + ", "", " FROM t)",
         " AS x FROM t"},
        {"query in having", "SELECT a FROM t GROUP BY a HAVING a IN ",
         "(SELECT a FROM t GROUP BY a HAVING a IN ", "", ")", ""},
    };
    for (const Nest& n : nests) {
        for (const char* lineEnd : {"\n", "\r\n"}) {
            for (const bool useTab : {false, true}) {
                SCOPED_TRACE(std::string(n.id) + (useTab ? " UseTab " : " ") +
                             (lineEnd[1] ? "CR LF" : "LF"));
                const std::string eol = lineEnd;
                const std::string inner = "(SELECT 'abc   " + eol + "    def\t" + eol +
                                          "ghi' /* note  " + eol + "      more */ AS v)";
                const std::string sql = n.head + repeated(n.open, 30) + inner + n.inner +
                                        repeated(n.close, 30) + n.tail;
                FmtOptScope scope;
                gFmtOpt->InitDefaultConfig();
                gFmtOpt->UseTab = useTab;
                gFmtOpt->TabSize = 4;
                std::vector<SwapSeen> fallbacks;
                const std::string once = printedScript(
                    sql, DbVMssql, fallbacks, [&](TCustomSqlStatement* s, const std::string& text) {
                        EXPECT_TRUE(s->Parsed);
                        const std::string input = inputPart(s);
                        const tokcompare::Result same =
                            tokcompare::compare(input, text, tokcompare::Dialect::Mssql);
                        EXPECT_TRUE(same.equal) << same.report;
                        // The literal and the comment as the script holds them.
                        const std::size_t from = input.find("'abc");
                        const std::size_t to = input.find("*/");
                        ASSERT_LT(from, to);
                        EXPECT_NE(text.find(input.substr(from, to + 2 - from)), std::string::npos)
                            << text;
                    });
                for (const SwapSeen& f : fallbacks)
            if (listedSwap(f) == nullptr) ADD_FAILURE() << "answered as written: " << f;
                std::vector<SwapSeen> again;
                EXPECT_EQ(printedScript(once, DbVMssql, again), once);
            }
        }
    }
}

// A part written as it stands whose lines are indented with tabs keeps its later lines where
// they stood against its first one, a tab as wide as the writers make one, and a second print
// gives the same text.
TEST(PrinterBlocks, TextAsWrittenIndentedWithTabsKeepsItsLines) {
    const std::string sql =
        "SELECT x.a\nFROM   d,\n\t\t   XMLTABLE('/r' passing d.doc\n"
        "\t\t\t\t\t  COLUMNS a NUMBER path '@a',\n\t\t\t\t\t\t\t  b NUMBER path 'b') x;\n";
    const struct {
        const char* id;
        bool useTab;
        const char* expected;
    } cases[] = {
        {"blanks",
         false,
         "SELECT x.a\r\nFROM   d,\r\n       XMLTABLE('/r' passing d.doc\r\n"
         "            COLUMNS a NUMBER path '@a',\r\n                b NUMBER path 'b') x;\n"},
        {"tabs",
         true,
         "SELECT x.a\r\nFROM   d,\r\n\t\t\t XMLTABLE('/r' passing d.doc\r\n"
         "\t\t\t\t\t\tCOLUMNS a NUMBER path '@a',\r\n\t\t\t\t\t\t\t\tb NUMBER path 'b') x;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        gFmtOpt->UseTab = c.useTab;
        std::vector<SwapSeen> swaps;
        const std::string once = printedScript(sql, DbVOracle, swaps);
        EXPECT_EQ(once, c.expected);
        EXPECT_EQ(printedScript(once, DbVOracle, swaps), once);
    }
}

}  // namespace
}  // namespace zant::testing
