// Token navigation, joining and pattern tests, and the marks set on the current token.
#include "platform/regexpr.h"
#include "tessel_fixture.h"

using namespace zant;
using namespace zant::testing_fallback;

namespace {

// Checks the walks from one token position to its neighbours, the joining of tokens into text,
// pattern tests on that text and the marks kept per token. Each test analyses a short script,
// looks up positions in it and calls the navigation methods directly. Many of these methods answer
// twice, by their return value and by fields such as scanPos, matchedText or deferredBreakCount.
// Later calls overwrite those fields, so a check on them has to stay right behind the call it
// belongs to.
TEST(TesselNavigation, EdgesOfTheTokenRange) {
    auto t = Analyse("a /* c */ b");
    const int32_t last = Positions(*t).back();
    // Positions count from 1, so a forward walk that finds nothing ends at tokenCount + 1, and a
    // backward one that returns a position gives 0.
    EXPECT_EQ(t->skipToNextNonEmptyToken(last), t->tokenCount + 1);
    EXPECT_EQ(t->nextSolidToken(last), "");
    EXPECT_EQ(t->scanPos, t->tokenCount + 1);

    EXPECT_EQ(t->prevToken_nonComment_noEmpty(1), "");
    EXPECT_EQ(t->scanPos, 1);
    auto u = Analyse("/* c */ b");
    EXPECT_EQ(u->prevToken_nonComment_noEmpty(Find(*u, "b")), "") << Dump(*u);
    EXPECT_EQ(u->scanPos, 1);
    EXPECT_EQ(u->prevToken_nonComment_noEmpty_returnPos(Find(*u, "b")), 0);

    // From the same start, skipping comments reaches "a", while skipping only empty positions
    // stops at the comment's closing mark.
    EXPECT_EQ(t->prevToken_nonComment_noEmpty(last), "a");
    EXPECT_EQ(t->prevToken_nonEmpty(last), "*/");
    EXPECT_EQ(t->strOfNextToken_nonComment_nonEmtpy(1), "b");
    EXPECT_EQ(t->posOfPrevToken_nonEmpty(1), 0);
}

TEST(TesselNavigation, SkipsCommentsBracketsAndEmptyPositions) {
    auto t = Analyse("x ( -- c\n ( y");
    EXPECT_EQ(t->nextToken_nocomment_noempty_noleftbracket(1), "y") << Dump(*t);
    const int32_t y = Find(*t, "y");
    EXPECT_EQ(t->prevToken_nonComment_nonEmpty_nonLeftBracket(y), "x");
    EXPECT_EQ(t->getLastNoBracketnoCommentPos(y), 1);
    // Comment marks count as solid here: after x the first solid token is "(" and the second is
    // "--".
    EXPECT_EQ(t->next2SolidToken(1), Find(*t, "--"));
}

TEST(TesselNavigation, EmptyingStopsAtTheLastToken) {
    auto t = Analyse("a b c");
    t->setToEmptyTokenInThisRange(2, 100);
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(t->tokenText[t->tokenCount + 1].empty());
    EXPECT_EQ(t->precedingBlanks[2], 0);
}

TEST(TesselNavigation, NeighboursWrittenWithoutBlanks) {
    auto t = Analyse("f(1,2) , 3", DbVMssql, KeepBlanks);
    const int32_t comma = Find(*t, ",");
    // unknownMethod1 looks right and unknownMethod2 left, and each gives "" as soon as a blank
    // lies between, as around the second comma.
    EXPECT_EQ(t->unknownMethod1(comma), "2");
    EXPECT_EQ(t->unknownMethod2(comma), "1");
    const int32_t second = Find(*t, ",", 2);
    EXPECT_EQ(t->unknownMethod1(second), "");
    EXPECT_EQ(t->unknownMethod2(second), "");
}

TEST(TesselNavigation, JoinModes) {
    auto t = Analyse("a  b c(d", DbVMssql, KeepBlanks);
    // The count takes the tokens after position 1: b, c and "(". Mode "1" puts one blank before
    // each, "n" the blanks of the input, kw077 at most one, and "x" none.
    EXPECT_EQ(t->concatTokens(1, 3, "1"), " b c (");
    EXPECT_EQ(t->concatTokens(1, 3, "n"), "  b c(");
    EXPECT_EQ(t->concatTokens(1, 3, t->kw077), " b c(");
    EXPECT_EQ(t->concatTokens(1, 3, "x"), "bc(");
    EXPECT_EQ(t->scanPos, 4);
    // Asking for 10 tokens where 4 remain joins those 4.
    EXPECT_EQ(t->concatTokens(1, 10, "1"), " b c ( d");
}

TEST(TesselNavigation, PatternTests) {
    auto t = Analyse("create or replace view v as select 1");
    EXPECT_TRUE(t->matchByPatternYieldStringAndTokenNum("^CREATE OR REPLACE", true, "1", 5, 1));
    EXPECT_EQ(t->matchedText, "create or replace");
    EXPECT_EQ(t->matchedTokenCount, 3);
    // A failed match clears the text and count left by the match before it.
    EXPECT_FALSE(t->matchByPatternYieldStringAndTokenNum("^DROP", true, "1", 5, 1));
    EXPECT_EQ(t->matchedText, "");
    EXPECT_EQ(t->matchedTokenCount, 0);
    EXPECT_FALSE(t->matchByPattern("^CREATE", false, "1", 1, 1)) << "case-sensitive";
    EXPECT_TRUE(t->matchByPattern("^create", false, "1", 1, 1));
    EXPECT_TRUE(t->matchByPattern2("^create or", true, "1", 3, 1));
    EXPECT_EQ(t->deferredBreakCount, 2);
    EXPECT_TRUE(t->deferredBreakHold);
    EXPECT_TRUE(t->isValidIdentifier("a_1", true));
    EXPECT_TRUE(t->isValidIdentifier("#tmp", true));
    EXPECT_TRUE(t->isValidIdentifier("\xC3\xA9t\xC3\xA9", true));
    EXPECT_FALSE(t->isValidIdentifier("1a", true));
    EXPECT_FALSE(t->isValidIdentifier("a.b", true));
}

TEST(TesselNavigation, MarksOnTheCurrentToken) {
    auto t = Analyse("select a from t");
    // The marks go to the token at curPos, so it must be set before each call.
    t->curPos = Find(*t, "select");
    t->setKeyword1();
    t->curPos = Find(*t, "from");
    t->setKeyword1();
    EXPECT_EQ(t->lastKeyword1, "from");
    EXPECT_EQ(t->previousKeyword1, "select");
    EXPECT_TRUE(t->keyword1Mark[t->curPos]);
    t->setTrueCanGetLineBreakAfter();
    EXPECT_TRUE(t->canGetLineBreakAfter[t->curPos]);
    t->setFalseCanGetLineBreakAfter();
    EXPECT_FALSE(t->canGetLineBreakAfter[t->curPos]);
    t->declareListIndented = true;
    t->declareListOpen = true;
    t->setSPKeyword("PROCEDURE");
    EXPECT_EQ(t->indentDecreaseBefore, 1);
    EXPECT_FALSE(t->declareListIndented || t->declareListOpen);
    EXPECT_TRUE(t->spKeywordMark[t->curPos]);
    EXPECT_EQ(t->spKeyword[t->curPos], "PROCEDURE");
}

TEST(TesselNavigation, LongCommentsAndLiteralsAreCrossedOnce) {
    // Every token inside a long comment asks for the next solid token: the walk over the
    // comment must not repeat for each of them.
    std::string text = "select a -- ";
    for (int k = 0; k < 60000; ++k) text += "w ";
    text += "\nfrom t where b = '";
    for (int k = 0; k < 60000; ++k) text += "v ";
    text += "'";
    auto t = Analyse(text);
    EXPECT_TRUE(t->masterKeyword[Find(*t, "select")]);
    EXPECT_TRUE(t->inFromScope[Find(*t, "t")]);
    EXPECT_TRUE(t->literalEnd[Positions(*t).back()]);
}

}  // namespace
