// The layout engine, asserted on token attributes: the driver's depth and locations, offsets,
// shifting ranges, list separators, column alignment, padding, line breaking, and very deep trees.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kxnode.h"
#include "nodetree.h"

using namespace zant;
using namespace zant::testing;

namespace {

using KxLayout = LayoutOptionsTest;

TEST_F(KxLayout, RootAndChildDepthAndLocations) {
    Script s(u"a b");
    PartsNode root;
    auto* child = new PartsNode(&root);
    child->add(s.find(u"b"));
    root.add(s.find(u"a")).add(child);
    root.ChildLocation = elWhere;
    root.p3_ownerlocations.include(elselect);
    root.ppv3(nullptr, false, 0, 0, nullptr, elorderby);
    EXPECT_EQ(root.p3_depth, 1);
    EXPECT_EQ(root.p3_parent, nullptr);
    // A root keeps its locations; its location argument is ignored.
    EXPECT_TRUE(root.p3_ownerlocations.contains(elselect));
    EXPECT_FALSE(root.p3_ownerlocations.contains(elorderby));
    EXPECT_EQ(child->p3_depth, 2);
    EXPECT_EQ(child->p3_parent, &root);
    EXPECT_TRUE(child->p3_ownerlocations.contains(elselect));
    EXPECT_TRUE(child->p3_ownerlocations.contains(elWhere));
    // The innermost node that moved a token first owns it.
    EXPECT_EQ(s.find(u"b")->OwnerNode, child);
    EXPECT_EQ(s.find(u"a")->OwnerNode, &root);
}

TEST_F(KxLayout, OffsetsComeFromAttributes) {
    Script s(u"select abc, d\r\nfrom t");
    blanksFromInput(s.list);
    s.find(u"from")->setpp_linebreakbefore(1);
    s.find(u"from")->setpp_spacebefore(2);
    PartsNode node;
    node.add(s.find(u"abc"))
        .add(s.find(u","))
        .add(s.find(u"d"))
        .add(s.find(u"from"))
        .add(s.find(u"t"));
    EXPECT_EQ(node.p3_TokenOffset(s.find(u"abc"), false), 7);
    EXPECT_EQ(node.p3_TokenOffset(s.find(u"d"), false), 12);
    // From the node's start: "select " is not counted.
    EXPECT_EQ(node.p3_TokenOffset(s.find(u"d"), true), 5);
    // A token that starts a line: its own blanks; after it the walk stops at it.
    EXPECT_EQ(node.p3_TokenOffset(s.find(u"from"), false), 2);
    EXPECT_EQ(node.p3_TokenOffset(s.find(u"t"), false), 7);
    // A break requested after a token ends the walk before it.
    s.find(u",")->storepp_linebreakafter(1);
    EXPECT_EQ(node.p3_TokenOffset(s.find(u"d"), false), 0);
    EXPECT_EQ(node.p3_TokenOffset(nullptr, false), 0);
    EXPECT_EQ(node.p3_h_len(s.find(u"abc"), s.find(u"abc")), 0);
    EXPECT_EQ(node.p3_h_len(s.find(u"select"), s.find(u"abc")), 7);
}

TEST_F(KxLayout, ShiftMovesEveryLineStartingInTheRange) {
    // select a,      a and its continuation lines move right by 7; the line after the range
    //   b            stays.
    //   c
    // d
    Script s(u"a, b, c d");
    s.find(u",")->storepp_linebreakafter(1);  // b starts a line through the break after ","
    s.find(u"c")->setpp_linebreakbefore(1);
    s.find(u"c")->setpp_spacebefore(2);
    s.find(u"d")->setpp_linebreakbefore(1);
    PartsNode node;
    node.add(s.find(u"a"))
        .add(s.find(u","))
        .add(s.find(u"b"))
        .add(s.find(u",", 3))
        .add(s.find(u"c"));
    node.p3_adjustOffsetbypos(false, 0, 7, true, &node);
    EXPECT_EQ(s.find(u"a")->pp_spacebefore(), 0);  // does not start a line: not moved
    EXPECT_EQ(s.find(u"b")->pp_spacebefore(), 7);
    EXPECT_EQ(s.find(u"c")->pp_spacebefore(), 9);
    EXPECT_EQ(s.find(u"d")->pp_spacebefore(), 0);
    EXPECT_EQ(s.find(u"b")->OwnerNode, &node);
    EXPECT_EQ(s.find(u"d")->OwnerNode, nullptr);

    // Moving left never goes below 0; a forced break gives the start its own line.
    node.p3_adjustOffsetbypos(true, 3, 0, false, &node);
    EXPECT_EQ(s.find(u"a")->pp_linebreakbefore(), 1);
    EXPECT_EQ(s.find(u"a")->pp_spacebefore(), 0);
    EXPECT_EQ(s.find(u"b")->pp_spacebefore(), 4);
    EXPECT_EQ(s.find(u"c")->pp_spacebefore(), 6);
}

TEST_F(KxLayout, ShiftCountsTheStartTokensBreakAfter) {
    // The start token's own request for a break after it opens a line inside the range.
    Script s(u"begin x end");
    s.find(u"begin")->storepp_linebreakafter(1);
    s.find(u"end")->setpp_linebreakbefore(1);
    PartsNode node;
    node.add(s.find(u"begin")).add(s.find(u"x")).add(s.find(u"end"));
    node.p3_adjustOffsetbypos(false, 0, 4, true, &node);
    EXPECT_EQ(s.find(u"x")->pp_spacebefore(), 4);
    EXPECT_EQ(s.find(u"end")->pp_spacebefore(), 4);
}

TEST_F(KxLayout, ShiftByAnchorToken) {
    // "x = (a" with a below: the node (a ...) starts at the column counted back to the anchor.
    Script s(u"x = a b");
    blanksFromInput(s.list);
    s.find(u"b")->setpp_linebreakbefore(1);
    PartsNode node;
    node.add(s.find(u"a")).add(s.find(u"b"));
    node.p3_adjustOffsetbytoken(false, 0, s.find(u"="), true, &node);
    EXPECT_EQ(s.find(u"b")->pp_spacebefore(), 2);  // "= " counted, "x " not
}

TEST_F(KxLayout, NestedShiftsMoveWhatWalkingMoves) {
    // Ranges shifted innermost first, as a chain of nested nodes does: under TKxNestedShifts an
    // enclosing walk takes over what the walk inside it moved, which must leave every token as
    // walking each range does.
    struct Attr {
        const char16_t* text;
        int breakBefore, breakAfter, spaceBefore;
    };
    struct Walk {
        const char16_t *start, *end;
        bool forceBreak;
        int indent, shift;
        bool add;
    };
    const std::vector<Walk> chain = {{u"c1", u"c2", false, 0, 1, true},
                                     {u"b1", u"b2", false, 0, 2, true},
                                     {u"a1", u"a2", false, 0, 3, true}};
    struct Case {
        const char* id;
        std::vector<Attr> attrs;
        std::vector<Walk> walks;
    };
    const Case cases[] = {
        {"break-inside", {{u"y", 1, 0, 4}}, chain},
        {"break-after-inner-end", {{u"c2", 0, 1, 0}, {u"s", 0, 0, 1}}, chain},
        {"break-after-inner-start", {{u"c1", 0, 1, 0}}, chain},
        {"break-after-comment", {{u"/*k*/", 0, 1, 0}}, chain},
        {"inner-start-begins-line", {{u"c1", 1, 0, 2}, {u"x", 1, 0, 0}}, chain},
        {"break-before-inner-start", {{u"r", 0, 1, 0}, {u"y", 1, 0, 0}}, chain},
        {"break-after-last", {{u"u", 0, 1, 0}, {u"a2", 0, 1, 0}}, chain},
        {"forced-breaks",
         {{u"y", 1, 0, 0}},
         {{u"c1", u"c2", true, 2, 0, true},
          {u"b1", u"b2", true, 4, 0, true},
          {u"a1", u"a2", false, 0, 3, true}}},
        {"moved-left-to-zero",
         {{u"y", 1, 0, 1}, {u"s", 1, 0, 5}},
         {{u"c1", u"c2", false, 0, 3, false},
          {u"b1", u"b2", false, 0, 2, false},
          {u"a1", u"a2", false, 0, 4, true}}},
        // A break forced on a token inside the kept range, with nothing to move.
        {"break-forced-inside-between",
         {{u"x", 1, 0, 0}},
         {{u"c1", u"c2", false, 0, 1, true},
          {u"y", u"y", true, 0, 0, true},
          {u"b1", u"b2", false, 0, 2, true},
          {u"a1", u"a2", false, 0, 3, true}}},
        // Walks that do not nest.
        {"apart",
         {{u"x", 1, 0, 0}, {u"t", 1, 0, 0}},
         {{u"c1", u"c2", false, 0, 1, true},
          {u"s", u"u", false, 0, 2, true},
          {u"b1", u"a2", false, 0, 3, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto run = [&](bool nested) {
            auto s = std::make_unique<Script>(u"p a1 q b1 r c1 x /*k*/ y c2 s b2 t a2 u");
            for (const Attr& a : c.attrs) {
                TSourceToken* t = s->find(a.text);
                t->setpp_linebreakbefore(a.breakBefore);
                t->storepp_linebreakafter(a.breakAfter);
                t->setpp_spacebefore(a.spaceBefore);
            }
            std::vector<std::unique_ptr<TKx_Node>> nodes;
            std::optional<TKxNestedShifts> scope;
            if (nested) scope.emplace();
            for (const Walk& w : c.walks) {
                nodes.push_back(std::make_unique<TKx_Node>());
                nodes.back()->p3_adjustOffset(s->find(w.start), s->find(w.end), w.forceBreak,
                                              w.indent, w.shift, w.add, nullptr,
                                              nodes.back().get());
            }
            std::string owners;
            for (int i = 0; i < s->list.Count(); ++i) {
                const TKx_Node* owner = s->list.GetItem(i)->OwnerNode;
                int k = -1;
                for (std::size_t j = 0; j < nodes.size(); ++j)
                    if (nodes[j].get() == owner) k = static_cast<int>(j);
                owners += std::to_string(k) + " ";
            }
            return layoutDump(s->list) + owners;
        };
        EXPECT_EQ(run(true), run(false));
    }
}

TEST_F(KxLayout, SeparatorPlacement) {
    struct Case {
        const char* id;
        TAlignStyle style;
        TLinefeedsCommaOption comma;
        int breakBefore, breakAfter, spaceBefore, spaceAfter, extraIndent;
    };
    const Case cases[] = {
        {"comma-1.after", asStacked, lfAfterComma, 0, 1, 3, 0, 0},
        {"comma-1.before", asStacked, lfBeforeComma, 1, 0, 4, 0, 1},
        {"comma-1.before-space", asStacked, lfbeforeCommaWithSpace, 1, 0, 4, 1, 2},
        {"comma-1.no-break", asStacked, lfNolinebreakComma, 0, 0, 3, 0, 0},
        {"comma-1.wrapped", asWrapped, lfbeforeCommaWithSpace, 0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(u"a,b");
        TSourceToken* comma = s.find(u",");
        comma->setpp_linebreakbefore(2);
        comma->setpp_spacebefore(3);
        comma->setpp_spaceafter(5);
        TKx_Node node;
        node.p3_formatlfcomma(comma, c.style, c.comma, 4, 0);
        EXPECT_EQ(comma->pp_linebreakbefore(), c.breakBefore);
        EXPECT_EQ(comma->pp_linebreakafter(), c.breakAfter);
        EXPECT_EQ(comma->pp_spacebefore(), c.spaceBefore);
        EXPECT_EQ(comma->pp_spaceafter(), c.spaceAfter);
        EXPECT_EQ(node.offsetduetolfcomma(c.style, c.comma), c.extraIndent);
    }
}

TEST_F(KxLayout, SeparatorBeforeACommentOnItsLine) {
    // a, -- note      the break after "," lands after the comment
    // b
    Script s(u"a, -- note\r\nb");
    TKx_Node node;
    node.p3_formatlfcomma(s.find(u","), asStacked, lfAfterComma, 0, 0);
    EXPECT_EQ(s.find(u",")->pp_linebreakafter(), 0);
    EXPECT_EQ(s.find(u"-- note")->pp_linebreakafter(), 1);
}

TEST_F(KxLayout, InsertColumnsPerLine) {
    options().Insert_Columns_Per_line = 3;
    Script s(u"a,b,c,d,e,f,g,h,i,j");
    PartsNode parent;
    auto* list = new TKx_List(&parent);
    std::vector<TSourceToken*> commas;
    for (int i = 0; i < s.list.Count(); ++i) {
        TSourceToken* t = s[i];
        if (t->TokenType == ttComma) {
            commas.push_back(t);
            continue;
        }
        if (!commas.empty()) t->SetSeparatorToken(commas.back());
        list->Add(t);
    }
    parent.add(list);
    parent.ChildLocation = elinsertcolumns;
    parent.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    ASSERT_EQ(commas.size(), 9u);
    for (std::size_t i = 0; i < commas.size(); ++i) {
        SCOPED_TRACE(i);
        // After items 3, 6 and 9.
        EXPECT_EQ(commas[i]->pp_linebreakafter(), (i + 1) % 3 == 0 ? 1 : 0);
        EXPECT_EQ(commas[i]->pp_linebreakbefore(), 0);
    }
    EXPECT_EQ(layoutText(s.list), "a,b,c,\nd,e,f,\ng,h,i,\nj");

    // Outside an INSERT the list style decides.
    Script t(u"a,b");
    TKx_List plain;
    t.find(u"b")->SetSeparatorToken(t.find(u","));
    plain.Add(t.find(u"a"));
    plain.Add(t.find(u"b"));
    plain.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(t.find(u",")->pp_linebreakafter(), 1);
}

TEST_F(KxLayout, LeadingCommaPulledBackWhenNotInsideTheList) {
    Script s(u"a,b,c");
    TKx_List list;
    list.Add(s.find(u"a"));
    list.Add(s.find(u"b"));
    list.Add(s.find(u"c"));
    s.find(u"b")->SetSeparatorToken(s.find(u","));
    s.find(u"c")->SetSeparatorToken(s.find(u",", 3));
    options().DefaultCommaOption = lfbeforeCommaWithSpace;
    options().commaInsideList = true;
    for (TSourceToken* comma : {s.find(u","), s.find(u",", 3)}) {
        comma->setpp_spacebefore(7);
        comma->setpp_spaceafter(1);
    }
    list.p3_align();
    EXPECT_EQ(s.find(u",")->pp_spacebefore(), 7);
    options().commaInsideList = false;
    list.p3_align();
    EXPECT_EQ(s.find(u",")->pp_spacebefore(), 5);
    EXPECT_EQ(s.find(u",", 3)->pp_spacebefore(), 5);
    options().DefaultCommaOption = lfAfterComma;
    list.p3_align();
    EXPECT_EQ(s.find(u",")->pp_spacebefore(), 5);
}

TEST_F(KxLayout, FormatCommaInBuiltText) {
    struct Case {
        const char* id;
        TAlignStyle style;
        TLinefeedsCommaOption comma;
        std::u16string expected;
    };
    const Case cases[] = {
        {"text-comma.wrapped", asWrapped, lfBeforeComma, u"a,"},
        {"text-comma.after", asStacked, lfAfterComma, u"a,\r\n"},
        {"text-comma.before", asStacked, lfBeforeComma, u"a\r\n,"},
        {"text-comma.before-space", asStacked, lfbeforeCommaWithSpace, u"a\r\n, "},
        {"text-comma.no-break", asStacked, lfNolinebreakComma, u"a,"},
    };
    TKx_Node node;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(show(node.formatlfcomma(u"a", u",", c.style, c.comma)), show(c.expected));
    }
}

TEST_F(KxLayout, AlignsTokensAtTheLargestOffset) {
    // order by aaaaaaaaa asc,             offsets 10, 14 and 12: the first gets 4 blanks, the
    //          bbbbbbbbbbbbb desc,        third 2, the second stays
    //          ccccccccccc asc
    Script s(u"aaaaaaaaa asc\r\nbbbbbbbbbbbbb desc\r\nccccccccccc asc");
    blanksFromInput(s.list);
    s.find(u"bbbbbbbbbbbbb")->setpp_linebreakbefore(1);
    s.find(u"ccccccccccc")->setpp_linebreakbefore(1);
    PartsNode node;
    for (int i = 0; i < s.list.Count(); ++i)
        if (s[i]->IsSolidToken()) node.add(s[i]);
    TSourceToken* first = s.find(u"asc");
    TSourceToken* second = s.find(u"desc");
    TSourceToken* third = s.find(u"asc", first->PosInList + 1);
    second->setpp_spacebefore(0);
    for (TSourceToken* t : {first, second, third}) node.getp3_aligntokens()->Add(t);
    node.p3_alignsubnode();
    EXPECT_EQ(first->Getp3_offset(), 10);
    EXPECT_EQ(second->Getp3_offset(), 14);
    EXPECT_EQ(third->Getp3_offset(), 12);
    EXPECT_EQ(first->pp_spacebefore(), 4);
    EXPECT_EQ(second->pp_spacebefore(), 0);
    EXPECT_EQ(third->pp_spacebefore(), 2);
    EXPECT_EQ(node.getp3_aligntokens()->Count(), 0);
    // One token alone is not moved, and the list is emptied all the same.
    node.getp3_aligntokens()->Add(first);
    first->setpp_spacebefore(0);
    node.p3_alignsubnode();
    EXPECT_EQ(first->pp_spacebefore(), 0);
    EXPECT_EQ(node.getp3_aligntokens()->Count(), 0);
}

TEST_F(KxLayout, PadsATokenToAWidth) {
    Script s(u"abc");
    TKx_Node node;
    // After the word: its one blank (had the source one or not), then the padding.
    node.p3_KxFormat(s[0], 8, true);
    EXPECT_EQ(s[0]->pp_spaceafter(), 6);
    node.p3_KxFormat(s[0], 8, false);
    EXPECT_EQ(s[0]->pp_spacebefore(), 5);
    node.p3_KxFormat(s[0], 3, true);
    EXPECT_EQ(s[0]->pp_spaceafter(), 6);
}

// ---------------------------------------------------------------------------------------------
// Line width

/// A root over every solid token of a script, each blank of the input kept as one blank.
struct LaidOutLine {
    explicit LaidOutLine(const std::u16string& sql) : s(sql) {
        blanksFromInput(s.list);
        for (int i = 0; i < s.list.Count(); ++i)
            if (s[i]->IsSolidToken()) root.add(s[i]);
    }
    Script s;
    PartsNode root;
};

TEST_F(KxLayout, LineWithinTheWidthIsLeftAlone) {
    LaidOutLine l(u"select a.b.c from t");
    options().LineWidth = 20;
    l.root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(l.s.list));
    EXPECT_EQ(layoutText(l.s.list), "select a.b.c from t");
}

TEST_F(KxLayout, DottedNameBreaksBeforeItsFirstPart) {
    LaidOutLine l(u"xxxxxxxxxxxxxxx a.b.c");
    options().LineWidth = 20;
    l.root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(l.s.list));
    EXPECT_EQ(l.s.find(u"a")->pp_linebreakbefore(), 1);
    EXPECT_EQ(l.s.find(u"b")->pp_linebreakbefore(), 0);
    EXPECT_EQ(l.s.find(u"c")->pp_linebreakbefore(), 0);
    EXPECT_EQ(layoutText(l.s.list), "xxxxxxxxxxxxxxx\na.b.c");
}

// A long name whose first part starts a line is not broken before the "(" and the word that end
// the line above: the walk back over the name stops at its line's start.
TEST_F(KxLayout, DottedNameStartingALineBreaksNothingAbove) {
    LaidOutLine l(u"x f(aaaaaaaaaaaaaaaaaaaa.bbbbbbbb)");
    TSourceToken* name = l.s.find(u"aaaaaaaaaaaaaaaaaaaa");
    name->setpp_linebreakbefore(1);
    name->setpp_spacebefore(2);
    options().LineWidth = 20;
    l.root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(l.s.list));
    EXPECT_EQ(l.s.find(u"f")->pp_linebreakbefore(), 0);
    EXPECT_EQ(layoutText(l.s.list), "x f(\n  aaaaaaaaaaaaaaaaaaaa.bbbbbbbb)");
}

TEST_F(KxLayout, SignStaysWithItsNumber) {
    LaidOutLine l(u"xxxxxxxxxxxxxxxxx - 5");
    l.s.find(u"-")->TokenType = ttMinus;
    options().LineWidth = 20;
    l.root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(l.s.list));
    EXPECT_EQ(l.s.find(u"-")->pp_linebreakbefore(), 1);
    EXPECT_EQ(l.s.find(u"5")->pp_linebreakbefore(), 0);
}

TEST_F(KxLayout, CommentCrossingTheWidthMovesToTheRestartColumn) {
    // select column_one /* note */ b    the comment goes below column_one
    Script s(u"select column_one /* note */ b");
    blanksFromInput(s.list);
    PartsNode root;
    auto* child = new PartsNode(&root);
    child->add(s.find(u"column_one")).add(s.find(u"/* note */")).add(s.find(u"b"));
    root.add(s.find(u"select")).add(child);
    options().LineWidth = 20;
    root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(s.list));
    EXPECT_EQ(s.find(u"/* note */")->pp_linebreakbefore(), 1);
    EXPECT_EQ(s.find(u"/* note */")->pp_spacebefore(), 7);
    EXPECT_EQ(layoutText(s.list), "select column_one\n       /* note */ b");
}

TEST_F(KxLayout, CommentCrossingTheWidthTakesAlongWhatNoLongerFitsAfterIt) {
    // select /* a rather long note */ column_one    the comment goes to a line of its own and
    // column_one, which does not fit after it there, to the next one.
    Script s(u"select /* a rather long note */ column_one");
    blanksFromInput(s.list);
    PartsNode root;
    root.add(s.find(u"select")).add(s.find(u"/* a rather long note */")).add(s.find(u"column_one"));
    options().LineWidth = 30;
    root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(s.list));
    EXPECT_EQ(layoutText(s.list), "select\n/* a rather long note */\ncolumn_one");
}

TEST_F(KxLayout, BreakFartherFromRestartThanRestartFromItsOwn) {
    // select abcdefghi xyzw     d1 = 7 (select to abcdefghi) <= d2 = 10 (abcdefghi to xyzw):
    //                           xyzw starts the new line in abcdefghi's column.
    Script s(u"select abcdefghi xyzw");
    blanksFromInput(s.list);
    PartsNode root;
    auto* child = new PartsNode(&root);
    child->add(s.find(u"abcdefghi")).add(s.find(u"xyzw"));
    root.add(s.find(u"select")).add(child);
    options().LineWidth = 20;
    root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(s.list));
    EXPECT_EQ(layoutText(s.list), "select abcdefghi\n       xyzw");
}

TEST_F(KxLayout, BreakBeforeRestartWhenItStandsFarther) {
    // select distinct abcdefghij klmnop      d1 = 16 > d2 = 11: abcdefghij starts the new line
    //                 ghi                    in select's column, and the line inside its block
    // from                                   moves left with it; the line after the block stays.
    // The child's layout moved ghi 16 columns right of abcdefghij (to 32); it keeps that distance.
    Script s(u"select distinct abcdefghij klmnop\r\nghi\r\nfrom");
    blanksFromInput(s.list);
    s.find(u"ghi")->setpp_linebreakbefore(1);
    s.find(u"ghi")->setpp_spacebefore(16);
    s.find(u"from")->setpp_linebreakbefore(1);
    PartsNode root;
    auto* child = new PartsNode(&root);
    child->add(s.find(u"abcdefghij")).add(s.find(u"klmnop")).add(s.find(u"ghi"));
    root.add(s.find(u"select")).add(s.find(u"distinct")).add(child).add(s.find(u"from"));
    options().LineWidth = 30;
    root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(s.list));
    EXPECT_EQ(layoutText(s.list), "select distinct\nabcdefghij klmnop\n                ghi\nfrom");
}

TEST_F(KxLayout, BreakWithoutUsableRestartGoesToColumnZero) {
    LaidOutLine l(u"aaaaaaaaaa bbbbbbbbbb cccc");
    options().LineWidth = 20;
    l.root.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    SCOPED_TRACE(layoutDump(l.s.list));
    EXPECT_EQ(layoutText(l.s.list), "aaaaaaaaaa\nbbbbbbbbbb cccc");
}

// ---------------------------------------------------------------------------------------------
// Deep trees

/// a,a,a,...: node i holds token i, the comma after it and node i+1 (owned by node i).
struct CommaChain {
    explicit CommaChain(int depth) {
        std::u16string sql;
        for (int i = 0; i < depth; ++i) sql += i == 0 ? u"a" : u",a";
        s = std::make_unique<Script>(sql);
        root = new PartsNode(nullptr);
        PartsNode* node = root;
        for (int i = 0; i < s->list.Count(); i += 2) {
            node->add((*s)[i]);
            if (i + 1 < s->list.Count()) {
                node->add((*s)[i + 1]);
                auto* next = new PartsNode(node);
                node->add(next);
                node = next;
            }
        }
    }
    /// With leftNested, node i holds node i+1 first: ((a,a),a)...
    CommaChain(int depth, bool leftNested) : CommaChain(depth) {
        if (!leftNested) return;
        for (PartsNode* node = root; node != nullptr;) {
            PartsNode* next = node->Parts.size() == 3 ? asNodePart(node->Parts[2]) : nullptr;
            if (next != nullptr) std::swap(node->Parts[0], node->Parts[2]);
            node = next;
        }
    }
    static PartsNode* asNodePart(TKxVisitedAbs* p) { return dynamic_cast<PartsNode*>(p); }
    ~CommaChain() { delete root; }
    std::unique_ptr<Script> s;
    PartsNode* root;
};

TEST_F(KxLayout, ModeratelyDeepTreeIsLaidOut) {
    CommaChain chain(500);
    options().LineWidth = 40;
    chain.root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    EXPECT_EQ(chain.root->GetEndToken(), chain.s->list.GetItem(chain.s->list.Count() - 1));
    EXPECT_EQ(ToUtf8(chain.root->GetAsText()).size(), 999u);
}

TEST_F(KxLayout, VeryDeepTreeIsRefusedWithoutCrash) {
    // 100,000 levels: layout and the node walks report the depth instead of exhausting the
    // stack; the tokens can still be written from the list, and the tree is freed.
    CommaChain chain(100000);
    EXPECT_THROW(chain.root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown), EKxLayoutTooDeep);
    EXPECT_THROW(chain.root->GetAsText(), EKxLayoutTooDeep);
    EXPECT_THROW(chain.root->GetEndToken(), EKxLayoutTooDeep);
    EXPECT_THROW(chain.root->GetAsXmlText(), EKxLayoutTooDeep);
    EXPECT_EQ(chain.root->GetStartToken(), chain.s->list.GetItem(0));
    EXPECT_EQ(layoutText(chain.s->list).size(), 199999u);
    // Nested to the left, the first token is out of the walk's reach as well.
    CommaChain left(100000, true);
    EXPECT_THROW(left.root->GetStartToken(), EKxLayoutTooDeep);
    EXPECT_THROW(left.root->ppv3(nullptr, false, 0, 0, nullptr, elUnknown), EKxLayoutTooDeep);
    // The layout can run again afterwards: the nesting count was unwound.
    Script small(u"a b");
    PartsNode node;
    node.add(small[0]).add(small[2]);
    EXPECT_NO_THROW(node.ppv3(nullptr, false, 0, 0, nullptr, elUnknown));
}

}  // namespace
