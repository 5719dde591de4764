// The printer bases and the tree walk that creates printers: the base messages, the owner check,
// the working option values of TFmtOptPP, the converter base, and createTreePrinters.
#include <gtest/gtest.h>

#include "core/kxbasetype_text.h"
#include "engine/printers/printedsql.h"
#include "nodes/kxexpression.h"
#include "printers/baseconverter.h"
#include "printers/concretepp.h"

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
    TCustomPP* printer = s->CustomPP;
    ASSERT_NE(dynamic_cast<TSelectSqlStatementPP*>(printer), nullptr);
    TKxJoin* join = s->JoinTables->GetItem(0);
    EXPECT_NE(dynamic_cast<TkxJoinPP*>(join->CustomPP), nullptr);
    EXPECT_NE(dynamic_cast<TKxJoinItemPP*>(join->JoinItems->GetItem(0)->CustomPP), nullptr);
    EXPECT_NE(dynamic_cast<TKxCustomExpressionPP*>(s->WhereClause->CustomPP), nullptr);
    // A second walk and a second CreatePP keep the printers there are.
    const int children = s->ChildCount();
    EXPECT_EQ(createTreePrinters(s), made);
    s->CreatePP();
    EXPECT_EQ(s->CustomPP, printer);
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

}  // namespace
}  // namespace zant::testing
