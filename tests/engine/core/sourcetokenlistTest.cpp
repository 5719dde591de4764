// TSourceTokenList: upkeep and cursor, navigation, comment queries and the text of a range.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "core/sourcetokenmaker.h"
#include "statements/sqlstatement.h"
#include "tokenscript.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// Cases that set the options the list reads.
class SourceTokenListText : public TextOptionsTest {};

// ---- upkeep and cursor ----

TEST(SourceTokenList, NeverFilledListHasNoStorage) {
    TSourceTokenList list(true);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_FALSE(list.Eof());
    EXPECT_EQ(list.CurrentToken(), nullptr);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Curpos, -1);  // cursor operations do nothing without storage
    list.Next();
    list.Reset();
    EXPECT_EQ(list.Curpos, -1);
    EXPECT_EQ(list.IndexOf(nullptr), -1);
    EXPECT_EQ(list.LastSolidToken(true), nullptr);
    EXPECT_EQ(list.NextSolidToken(0, 1, true), nullptr);
    EXPECT_EQ(list.IsCmtBefore(1), -1);
    WideString text = u"keep";
    EXPECT_EQ(list.TokensToString(0, 0, {}, text), 0);
    EXPECT_EQ(text, u"keep");
}

TEST(SourceTokenList, UpkeepOwningAndPointing) {
    TSourceTokenList owning(true);
    TSourceTokenList pointing(false);
    auto* a = new TSourceToken();
    auto* b = new TSourceToken();
    auto* c = new TSourceToken();
    EXPECT_EQ(owning.Add(a), 0);
    EXPECT_EQ(owning.Add(c), 1);
    owning.Insert(1, b);
    EXPECT_EQ(owning.IndexOf(b), 1);
    EXPECT_EQ(owning.IndexOf(c), 2);
    for (int i = 0; i < owning.Count(); ++i) pointing.Add(owning.GetItem(i));
    pointing.Clear();  // frees nothing
    EXPECT_EQ(pointing.Count(), 0);
    pointing.Reset();
    EXPECT_TRUE(pointing.Eof());  // storage exists now
    TSourceToken* taken = owning.Extract(0);
    EXPECT_EQ(taken, a);
    EXPECT_EQ(owning.Count(), 2);
    delete taken;
    owning.Delete(0);  // frees b
    EXPECT_EQ(owning.GetItem(0), c);
    auto* d = new TSourceToken();
    owning.SetItem(0, d);  // the caller keeps c
    delete c;
    EXPECT_EQ(owning.GetItem(0), d);
    // d goes with the list.
}

// A list that does not own its tokens holds its first one in itself and makes a vector for a
// second: every change answers as on a plain sequence, whichever form the list is in.
struct PointingStep {
    char op;        // 'a' Add, 'i' Insert, 'x' Extract, 's' SetItem, 'c' Clear, 'r' ReserveExactly
    int at;         // index of i, x, s; room of r
    int token;      // index into the case's tokens; -1 for nullptr
};
struct PointingCase {
    const char* name;
    std::vector<PointingStep> steps;
};

TEST(SourceTokenList, PointingListAnswersAsAPlainSequence) {
    const std::vector<PointingCase> cases = {
        {"one token", {{'a', 0, 0}}},
        {"one token replaced", {{'a', 0, 0}, {'s', 0, 1}}},
        {"one token taken out, another added", {{'a', 0, 0}, {'x', 0, 0}, {'a', 0, 1}}},
        {"a bad index leaves the one token", {{'a', 0, 0}, {'x', 1, 0}, {'x', -1, 0}}},
        {"a second token", {{'a', 0, 0}, {'a', 0, 1}, {'a', 0, 2}}},
        {"inserted before the one token", {{'a', 0, 0}, {'i', 0, 1}}},
        {"inserted into an empty list", {{'i', 0, 1}, {'a', 0, 2}}},
        {"cleared and refilled", {{'a', 0, 0}, {'c', 0, 0}, {'a', 0, 1}, {'a', 0, 2}}},
        {"nullptr as the one token", {{'a', 0, -1}, {'a', 0, 0}}},
        {"room given to the one token", {{'a', 0, 0}, {'r', 4, 0}, {'a', 0, 1}}},
        {"room given to an empty list", {{'r', 2, 0}, {'a', 0, 1}}},
    };
    TSourceToken tokens[3];
    const auto tokenOf = [&tokens](int i) { return i < 0 ? nullptr : &tokens[i]; };
    for (const PointingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSourceTokenList list(false);
        std::vector<TSourceToken*> plain;
        for (const PointingStep& step : c.steps) {
            TSourceToken* t = tokenOf(step.token);
            switch (step.op) {
                case 'a':
                    EXPECT_EQ(list.Add(t), static_cast<int>(plain.size()));
                    plain.push_back(t);
                    break;
                case 'i':
                    list.Insert(step.at, t);
                    plain.insert(plain.begin() + step.at, t);
                    break;
                case 'x': {
                    const bool inRange = step.at >= 0 && step.at < static_cast<int>(plain.size());
                    EXPECT_EQ(list.Extract(step.at), inRange ? plain[step.at] : nullptr);
                    if (inRange) plain.erase(plain.begin() + step.at);
                    break;
                }
                case 's':
                    list.SetItem(step.at, t);
                    plain[step.at] = t;
                    break;
                case 'c':
                    list.Clear();
                    plain.clear();
                    break;
                case 'r':
                    list.ReserveExactly(step.at);
                    break;
            }
            ASSERT_EQ(list.Count(), static_cast<int>(plain.size()));
            for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.GetItem(i), plain[i]) << i;
            for (int i = 0; i < 3; ++i) {
                const auto found = std::find(plain.begin(), plain.end(), &tokens[i]);
                EXPECT_EQ(list.IndexOf(&tokens[i]),
                          found == plain.end() ? -1 : static_cast<int>(found - plain.begin()));
            }
        }
        // The list has storage now: the cursor moves, and stands past the end after the last.
        EXPECT_EQ(list.First(), plain.empty() ? nullptr : plain[0]);
        list.Reset();
        EXPECT_EQ(list.Curpos, 0);
        EXPECT_EQ(list.CurrentToken(), plain.empty() ? nullptr : plain[0]);
        for (std::size_t i = 0; i < plain.size(); ++i) list.Next();
        EXPECT_TRUE(list.Eof());
    }
}

// Tokens whose blocks a maker took many at a time live and go as any other: freed alone, with an
// owning list, or after the maker is gone; the blocks it did not hand out go back with it (the
// leak check of the sanitized build sees any that stays).
TEST(SourceTokenList, TokensOfAMakerGoAsAnyOther) {
    const std::u16string longText(40, u'x');  // beyond the text's inline room
    TSourceTokenList owning(true);
    std::unique_ptr<TSourceToken> alone;
    {
        TSourceTokenMaker maker;
        for (int i = 0; i < 150; ++i) {  // more than one batch
            std::unique_ptr<TSourceToken> t = maker.make();
            ASSERT_EQ(t->AsText, u"");
            ASSERT_EQ(t->PosInList, -1);
            t->AsText = longText;
            if (i == 70)
                alone = std::move(t);
            else if (i % 3 != 0)
                owning.Add(t.release());
        }
    }
    owning.Add(nullptr);
    owning.Add(new TSourceToken());
    EXPECT_EQ(owning.Count(), 101);
    EXPECT_EQ(owning.GetItem(0)->AsText, longText);
    owning.Clear();
    EXPECT_EQ(owning.Count(), 0);
    EXPECT_EQ(alone->AsText, longText);
}

// IndexOf of a long list answers from an index it keeps while tokens are appended: every change
// of another kind must leave the answers those of a plain search (first index, -1 when absent).
TEST(SourceTokenList, IndexOfLongListFollowsEveryChange) {
    TSourceTokenList owning(true);
    for (int i = 0; i < 200; ++i) {
        auto* t = new TSourceToken();
        t->PosInList = owning.Add(t);
        t->Container = &owning;
    }
    TSourceTokenList related(false);
    for (int i = 0; i < 150; ++i) related.Add(owning.GetItem(i));
    const auto plainIndex = [&related](const TSourceToken* t) {
        for (int i = 0; i < related.Count(); ++i)
            if (related.GetItem(i) == t) return i;
        return -1;
    };
    const auto expectPlain = [&](const char* step) {
        SCOPED_TRACE(step);
        for (int i = 0; i < owning.Count(); ++i) {
            const TSourceToken* t = owning.GetItem(i);
            ASSERT_EQ(related.IndexOf(t), plainIndex(t)) << "token " << i;
        }
        EXPECT_EQ(related.IndexOf(nullptr), -1);
    };
    expectPlain("built");
    related.Add(owning.GetItem(170));
    related.Add(owning.GetItem(3));  // a second entry: the first index stays the answer
    expectPlain("appended");
    related.Insert(0, owning.GetItem(199));
    expectPlain("inserted");
    related.Delete(5);
    related.Extract(0);
    expectPlain("removed");
    related.SetItem(1, owning.GetItem(180));
    expectPlain("replaced");
    related.Clear();
    expectPlain("cleared");
    related.Add(owning.GetItem(7));
    expectPlain("refilled");

    // A token is found at its PosInList in its own list, and searched when that is stale.
    EXPECT_EQ(owning.IndexOf(owning.GetItem(120)), 120);
    TSourceToken* moved = owning.Extract(10);
    EXPECT_EQ(owning.IndexOf(owning.GetItem(50)), 50);  // its PosInList still says 51
    EXPECT_EQ(owning.IndexOf(moved), -1);
    delete moved;
}

TEST(SourceTokenList, CursorAndEnumerator) {
    Script s(u"a b");
    TSourceTokenList& l = s.list;
    EXPECT_EQ(l.First(), s[0]);
    EXPECT_EQ(l.Curpos, 1);
    EXPECT_EQ(l.CurrentToken(), s[1]);
    l.Next();
    l.Next();
    EXPECT_TRUE(l.Eof());
    EXPECT_EQ(l.CurrentToken(), nullptr);
    l.ungettoken();
    EXPECT_EQ(l.Curpos, 2);
    l.Reset();
    l.ungettoken();  // stays at 0
    EXPECT_EQ(l.Curpos, 0);

    auto e = l.GetEnumerator();
    std::u16string seen;
    while (e->MoveNext()) seen += e->GetCurrent()->AsText;
    EXPECT_EQ(seen, u"a b");
    EXPECT_FALSE(e->MoveNext());
}

// ---- navigation ----

TEST(SourceTokenList, NextSolidToken) {
    Script s(u"a -- c\r\nb");  // a, blank, comment, break, b
    const TSourceTokenList& l = s.list;
    EXPECT_EQ(l.NextSolidToken(0, 1, false), s.find(u"b"));
    EXPECT_EQ(l.NextSolidToken(0, 1, true), s.find(u"-- c"));
    EXPECT_EQ(l.NextSolidToken(l.Count(), -1, false), s.find(u"b"));
    EXPECT_EQ(l.NextSolidToken(l.Count(), -2, false), s[0]);
    EXPECT_EQ(l.NextSolidToken(l.Count(), -2, true), s.find(u"-- c"));
    EXPECT_EQ(l.NextSolidToken(l.Count() + 1, -1, false), nullptr);
    EXPECT_EQ(l.NextSolidToken(0, 0, false), nullptr);
    EXPECT_EQ(l.NextSolidToken(0, 2, false), nullptr);
    EXPECT_EQ(l.NextSolidToken(l.Count() - 1, 1, true), nullptr);
    EXPECT_EQ(l.NextSolidToken(-1, 1, true), nullptr);
    EXPECT_EQ(l.SolidTokenBefore(l.Count() - 1), s[0]);
    TSourceToken loose;
    EXPECT_EQ(l.NextSolidToken(&loose, 1, true), nullptr);
}

TEST(SourceTokenList, LastSolidToken) {
    Script blanks(u" \r\n ");
    EXPECT_EQ(blanks.list.LastSolidToken(false), blanks[0]);
    Script s(u"a b -- c\r\n");
    EXPECT_EQ(s.list.LastSolidToken(false), s.find(u"b"));
    EXPECT_EQ(s.list.LastSolidToken(true), s.find(u"-- c"));
    s.find(u"b")->TokenCode = 0;  // the grammar never sees it
    EXPECT_EQ(s.list.LastSolidToken(false), s[0]);
}

TEST(SourceTokenList, SearchToken) {
    // x ( a /* c */ b , d
    Script s(u"x ( a /* c */ b , d");
    const TSourceTokenList& l = s.list;
    TSourceToken* a = s.find(u"a");
    EXPECT_EQ(l.searchToken(u',', u"", a, 2, true), s.find(u","));
    // The comment is a candidate when comments are not skipped, so "," is out of reach.
    EXPECT_EQ(l.searchToken(u',', u"", a, 2, false), nullptr);
    // Forward with n 2 does not look backwards, though "(" stands before the start.
    EXPECT_EQ(l.searchToken(u'(', u"", a, 2, true), nullptr);
    EXPECT_EQ(l.searchToken(u'(', u"", a, -1, true), s.find(u"("));
    EXPECT_EQ(l.searchToken(0, u"X", a, -2, true), s[0]);
    EXPECT_EQ(l.searchToken(0, u"A", a, 0, true), a);
    EXPECT_EQ(l.searchToken(0, u"b", a, 0, true), nullptr);
    EXPECT_EQ(l.searchToken(264, u"", s.find(u"d"), 1, true), nullptr);  // last token
    EXPECT_EQ(l.searchToken(264, u"", s[0], -1, true), nullptr);         // first token
    EXPECT_EQ(s.find(u"b")->searchToken(u',', 1, true), s.find(u","));
}

TEST(SourceTokenList, SolidTokenAfterPos) {
    Script s(u"a /* c */ ; x Y");
    const TSourceTokenList& l = s.list;
    EXPECT_EQ(l.SolidTokenAfterPos(0, 264, 2, u""), s.pos(u"x"));
    EXPECT_EQ(l.SolidTokenAfterPos(0, 264, 1, u""), 0);  // ";" is the only one looked at
    EXPECT_EQ(l.SolidTokenAfterPos(0, 264, 1, u";"), s.pos(u"x"));
    EXPECT_EQ(l.SolidTokenAfterPos(0, u"y", 3, u""), s.pos(u"Y"));
    EXPECT_EQ(l.SolidTokenAfterPos(-1, 264, 5, u""), 0);
    EXPECT_EQ(l.SolidTokenAfterPos(l.Count() - 1, 264, 5, u""), 0);
}

TEST(SourceTokenList, LineStartAndBreaksAroundTheCursor) {
    Script s(u"a /* c */\r\n  /* d */ b -- e\r\nSELECT");
    TSourceTokenList& l = s.list;
    l.SetCurpos(s.pos(u"b"));
    EXPECT_TRUE(l.tokenAtStartOfLine());     // blanks and slash-star comments passed over
    EXPECT_FALSE(l.ReturnBeforeCurToken());  // a comment stands before it
    EXPECT_FALSE(l.ReturnAfterCurToken(false));
    EXPECT_TRUE(l.ReturnAfterCurToken(true));
    EXPECT_EQ(l.ReturnAfterToken(s.pos(u"b"), true), 3);
    l.SetCurpos(s.pos(u"SELECT"));
    EXPECT_TRUE(l.ReturnBeforeCurToken());
    l.SetCurpos(0);
    EXPECT_TRUE(l.tokenAtStartOfLine());
    EXPECT_FALSE(l.ReturnBeforeCurToken());
    l.SetCurpos(l.Count());
    EXPECT_FALSE(l.tokenAtStartOfLine());
    EXPECT_EQ(l.ReturnAfterToken(l.Count() - 1, true), 0);
}

TEST(SourceTokenList, SqlplusCommandAfter) {
    Script s(u"a\r\n-- c\r\nprompt x");
    s.find(u"prompt")->TokenCode = kTokenCodeSqlplusCmd;
    EXPECT_EQ(s.list.SqlplusAfterToken(0), s.pos(u"prompt"));
    s.list.SetCurpos(s.pos(u"prompt"));
    EXPECT_FALSE(s.list.SqlplusAfterCurToken());
}

// ---- comment queries ----

struct CmtAfterCase {
    const char* id;
    std::u16string sql;  // the token asked is the first
    TTokenTypeSet pass;
    int kind;
    std::u16string text;
};

const CmtAfterCase kCmtAfter[] = {
    {"cmtafter-1.slash-then-break", u"a /* c */\r\nb", {}, 3, u" /* c */\r\n"},
    {"cmtafter-1.dash", u"a -- c\r\nb", {}, 1, u" -- c\r\n"},
    {"cmtafter-1.slash-same-line", u"a /* c */ b", {}, 2, u" /* c */ "},
    {"cmtafter-2.none", u"a  b", {}, 0, u""},
    {"cmtafter-2.none-at-end", u"a", {}, 0, u""},
    {"cmtafter-3.last-comment-counts", u"a -- c\r\n/* d */ b", {}, 2, u" -- c\r\n/* d */ "},
    {"cmtafter-4.pass-types", u"a , /* c */ b", {ttComma}, 2, u" , /* c */ "},
    {"cmtafter-4.comma-ends-without-pass", u"a , /* c */ b", {}, 0, u""},
};

TEST(SourceTokenList, CommentsAfter) {
    for (const auto& c : kCmtAfter) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        WideString text = u"stale";
        EXPECT_EQ(s.list.GetCmtAfter(s[0], text, c.pass), c.kind);
        EXPECT_EQ(show(text), show(c.text));
        if (c.pass.empty()) {
            EXPECT_EQ(s.list.IsCmtAfter(0), c.kind);
        }
    }
}

TEST(SourceTokenList, CommentsBefore) {
    Script s(u"x\r\n/* a */ -- b\r\n  y");
    const TSourceTokenList& l = s.list;
    const int y = s.pos(u"y");
    EXPECT_EQ(l.IsCmtBefore(y), s.pos(u"/* a */"));  // the farthest comment of the run
    EXPECT_EQ(l.IsCmtBefore(s.find(u"y")), s.pos(u"/* a */"));
    EXPECT_EQ(l.IsCmtBefore(s.pos(u"/* a */")), -1);
    EXPECT_EQ(l.IsCmtBefore(0), -1);
    WideString text;
    EXPECT_EQ(l.GetCmtBefore(y, text), 1);  // nearest comment is "--"
    EXPECT_EQ(show(text), show(u"\r\n/* a */ -- b\r\n  "));

    Script t(u"x /* a */\r\ny /* b */ z");
    EXPECT_EQ(t.list.GetCmtBefore(t.pos(u"y"), text), 3);  // slash-star, text ends with a break
    EXPECT_EQ(show(text), show(u" /* a */\r\n"));
    EXPECT_EQ(t.list.GetCmtBefore(t.pos(u"z"), text), 2);
    EXPECT_EQ(text, u" /* b */ ");
    EXPECT_EQ(t.list.GetCmtBefore(t.pos(u"/* a */"), text), 0);
    EXPECT_EQ(text, u"");

    TSourceTokenList empty(false);
    TSourceToken loose;
    EXPECT_EQ(empty.IsCmtBefore(&loose), 0);
}

TEST(SourceTokenList, LineBreaksAndBlanksAroundAToken) {
    Script s(u"a  \r\n\r\n   b\r\n");
    const TSourceTokenList& l = s.list;
    EXPECT_EQ(l.LinebreakAfterThisToken(0), 2);
    EXPECT_EQ(l.LinebreakBeforeThisToken(s.pos(u"b")), 2);
    EXPECT_EQ(l.SpaceBeforeThisToken(s.pos(u"b")), 3);
    EXPECT_EQ(l.LinebreakAfterThisToken(s.pos(u"b")), 1);
    EXPECT_EQ(l.LinebreakBeforeThisToken(0), 0);
}

TEST(SourceTokenList, CommentsAttachedToAToken) {
    Script s(
        u"select 1; -- one\r\n/* two */\r\n\r\n-- three\r\nselect 2 /* four */ -- five\r\n-- "
        u"six\r\n");
    const TSourceTokenList& l = s.list;
    TSourceToken* second = s.find(u"select", 1);
    EXPECT_EQ(l.AcceptableCommentBeforeThisToken(second), s.pos(u"/* two */"));
    EXPECT_EQ(l.AcceptableCommentBeforeThisToken(s[0]), -1);
    // "2" is the last solid token: every trailing comment belongs to it.
    EXPECT_EQ(l.AcceptableCommentAfterThisToken(s.find(u"2")), s.pos(u"-- six"));
    // ";" is not: the scan stops after the "--" comment of its line.
    EXPECT_EQ(l.AcceptableCommentAfterThisToken(s.find(u";")), s.pos(u"-- one"));
    EXPECT_EQ(l.AcceptableCommentAfterThisToken(s[0]), -1);
}

TEST_F(SourceTokenListText, AcceptableCommentBeforeAsText) {
    Script s(u"-- a\r\n\r\n\r\n   /* b */\r\nselect");
    const TSourceToken* select = s.find(u"select");
    options().EmptyLines = eloRemove;
    EXPECT_EQ(s.list.GetAcceptableCommentBeforeThisToken(select, 0, 2), "  -- a\r\n  /* b */");
    options().EmptyLines = eloMergeIntoOne;
    EXPECT_EQ(s.list.GetAcceptableCommentBeforeThisToken(select, 0, 0), "-- a\r\n\r\n/* b */");
    options().EmptyLines = eloPreserve;
    EXPECT_EQ(s.list.GetAcceptableCommentBeforeThisToken(select, 0, 0), "-- a\r\n\r\n\r\n/* b */");
    // The blanks before "/* b */" are copied when they do not start a line.
    Script t(u"x   /* b */\r\nselect");
    EXPECT_EQ(t.list.GetAcceptableCommentBeforeThisToken(t.find(u"select"), 1, 0), "   /* b */");
}

// ---- text of a range ----

struct RangeCase {
    const char* id;
    std::u16string sql;
    std::u16string from, to;  // texts of the first and last token of the range
    TEmptyLinesOption emptyLines;
    TCompactMode compact;
    std::u16string expected;
};

const RangeCase kRanges[] = {
    {"range-1.comment-own-line", u"-- note\r\nselect 1", u"select", u"1", eloRemove, cpmNone,
     u"-- note\r\nselect 1"},
    {"range-1.comment-of-previous-line-stays", u"x 0; -- c\r\nselect 1\r\ny", u"select", u"1",
     eloRemove, cpmNone, u"select 1"},
    {"range-1.block-over-lines", u"x\r\n/* a */ -- b\r\n  -- c\r\nselect 1\r\ny", u"select", u"1",
     eloRemove, cpmNone, u"/* a */ -- b\r\n  -- c\r\nselect 1"},
    {"range-2.empty-lines-removed", u"-- a\r\n\r\n\r\n-- b\r\nselect 1\r\nx", u"select", u"1",
     eloRemove, cpmNone, u"-- a\r\n-- b\r\nselect 1"},
    {"range-2.empty-lines-merged", u"-- a\r\n\r\n\r\n-- b\r\nselect 1\r\nx", u"select", u"1",
     eloMergeIntoOne, cpmNone, u"-- a\r\n\r\n-- b\r\nselect 1"},
    {"range-2.empty-lines-kept", u"-- a\r\n\r\n\r\n-- b\r\nselect 1\r\nx", u"select", u"1",
     eloPreserve, cpmNone, u"-- a\r\n\r\n\r\n-- b\r\nselect 1"},
    {"range-3.compact-dash-comment", u"-- a\r\nselect 1", u"select", u"1", eloRemove, cpmugly,
     u"/* -- a */\r\nselect 1"},
    {"range-3.compact-keeps-a-dash-comment-holding-star-slash", u"-- a */ b\r\nselect 1", u"select",
     u"1", eloRemove, cpmpp, u"-- a */ b\r\nselect 1"},
    {"range-4.body-empty-lines", u"select\r\n\r\n\r\n1", u"select", u"1", eloMergeIntoOne, cpmNone,
     u"select\r\n\r\n1"},
    {"range-5.tail-same-line", u"select 1 -- t\r\nselect 2", u"select", u"1", eloRemove, cpmNone,
     u"select 1 -- t\r\n"},
    {"range-5.tail-stops-at-next-line", u"select 1\r\n-- t\r\nselect 2", u"select", u"1", eloRemove,
     cpmNone, u"select 1"},
    {"range-5.tail-end-of-script", u"select 1 /* a */\r\n-- b\r\n", u"select", u"1", eloRemove,
     cpmNone, u"select 1 /* a */\r\n-- b\r\n"},
    {"range-5.tail-dash-last-token", u"select 1 -- b", u"select", u"1", eloRemove, cpmNone,
     u"select 1 -- b\r\n"},
};

TEST_F(SourceTokenListText, TokensToString) {
    for (const auto& c : kRanges) {
        SCOPED_TRACE(c.id);
        options().EmptyLines = c.emptyLines;
        options().CompactMode = c.compact;
        Script s(c.sql);
        WideString text;
        EXPECT_EQ(s.list.TokensToString(s.find(c.from), s.find(c.to, s.pos(c.from)), {}, text), 0);
        EXPECT_EQ(show(text), show(c.expected));
    }
}

TEST_F(SourceTokenListText, TokensToStringOptionsAndStatementStart) {
    Script s(u"-- c\r\nselect  a /* x */ b");
    WideString text;
    s.list.TokensToString(s.pos(u"select"), s.pos(u"b"), {pgtNoCmt, pgtPPSpace}, text);
    EXPECT_EQ(text, u"-- c\r\nselect a  b");  // the head is kept; only the body drops comments
    s.list.TokensToString(s.pos(u"select"), s.pos(u"b"), {pgtNoSpace}, text);
    EXPECT_EQ(text, u"-- c\r\nselecta/* x */b");

    TCustomSqlStatement stmt;
    for (int i = s.pos(u"select"); i < s.list.Count(); ++i) stmt.AddTokenToList(s[i]);
    options().EmptyLinesBetweenCmtAndSql = 1;
    s.list.TokensToString(s.pos(u"select"), s.pos(u"a"), {}, text);
    // The comment on the range's last line comes along.
    EXPECT_EQ(show(text), show(u"-- c\r\n\r\nselect  a /* x */"));
}

TEST_F(SourceTokenListText, TokensToStringAppliesTheCaseRuleToWords) {
    options().case_keywords = coUppercase;
    options().case_identifier = coUppercase;
    Script s(u"select a, 'x' from t");
    WideString text;
    s.list.TokensToString(0, s.list.Count() - 1, {}, text);
    EXPECT_EQ(text, u"SELECT A, 'x' FROM T");
    // The rule changes the four words in place and nothing else.
    int changed = 0;
    for (int i = 0; i < s.list.Count(); ++i)
        if (s[i]->AsText != kxWideLowerCase(s[i]->AsText)) ++changed;
    EXPECT_EQ(changed, 4);
}

TEST(SourceTokenList, TokensToStringBySolidCount) {
    Script s(u"a /* c */ b c d");
    WideString text = u"keep";
    TSourceToken* b = s.find(u"b");
    s.list.TokensToString(b, 2, {}, text);
    EXPECT_EQ(text, u"b c");
    s.list.TokensToString(b, -2, {}, text);
    EXPECT_EQ(text, u"a /* c */ b");
    s.list.TokensToString(b, 1, {}, text);
    EXPECT_EQ(text, u"b");
    text = u"keep";
    EXPECT_EQ(s.list.TokensToString(b, 4, {}, text), 0);  // not enough solid tokens
    EXPECT_EQ(text, u"keep");
    EXPECT_EQ(s.list.TokensToString(b, 0, {}, text), 0);
    EXPECT_EQ(text, u"keep");
    EXPECT_EQ(s.list.TokensToString(3, 1, {}, text), 0);  // reversed range
    EXPECT_EQ(text, u"keep");
}

}  // namespace
