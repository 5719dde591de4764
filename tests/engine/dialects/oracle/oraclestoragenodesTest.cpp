// Oracle storage clause nodes built by hand over real tokens: the STORAGE clause's parameter
// lines and units, physical attributes and segment attributes one per line, the physical
// properties' forms, compression and the index-organized table clauses; the walk of each in
// source order, and the clause-node walk frame when a visitor fails.
#include <gtest/gtest.h>

#include <stdexcept>

#include "dialects/oracle/oraclestoragenodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

namespace oraclestoragenodestest {

/// STORAGE ( params ): each parameter is two or three words (the unit is the third).
_TOracleStorageClause* storage(ont::OraToks& t, const std::vector<int>& wordsPerParam) {
    // Tokens are taken strictly in source order, so wordsPerParam must describe the text exactly:
    // {3, 3, 2} over "(INITIAL 10 K NEXT 20 G MINEXTENTS 1)" takes INITIAL 10 K, then NEXT 20 G,
    // then MINEXTENTS 1. A wrong count shifts every later word into the wrong slot before the
    // closing parenthesis is asked for.
    auto* s = t.make<_TOracleStorageClause>();
    s->Storage = t(u"STORAGE");
    s->LeftParen = t(u"(");
    s->Params = t.list();
    for (int words : wordsPerParam) {
        TSourceToken* kw = t.take();
        TSourceToken* value = t.take();
        // The unit is taken only when the count says there is one. Taking it regardless would
        // swallow the next parameter's keyword or the ")"; a two-word parameter leaves the third
        // place of its holder null.
        TSourceToken* unit = words > 2 ? t.take() : nullptr;
        ont::OraToks::add(s->Params, t.holder({kw, value, unit}));
    }
    s->RightParen = t(u")");
    return s;
}

// Takes two tokens per item, keyword then value, so a count of 2 over "PCTFREE 10 INITRANS 2" uses
// four tokens. It cannot build an item that holds a STORAGE clause; a test that needs one fills
// the items itself.
_TOraclePhysical_attributes_clause* physicalAttributes(ont::OraToks& t, int count) {
    auto* p = t.make<_TOraclePhysical_attributes_clause>();
    p->Items = t.list();
    for (int i = 0; i < count; ++i) {
        auto* item = t.make<_TOraclePhysical_attributes_clause_item>();
        item->Keyword = t.take();
        item->Value = t.take();
        ont::OraToks::add(p->Items, item);
    }
    return p;
}

}  // namespace oraclestoragenodestest

namespace ost = oraclestoragenodestest;

// Plain and pretty text share one expected string per case, since the clause writes the same lines
// for both. In the expected strings "|" stands for a line break, and the 8 blanks after it are the
// width of "STORAGE(".
TEST(OracleStorageNodes, StorageClauseTexts) {
    struct Case {
        const char* id;
        const char16_t* sql;
        // Number of words in each parameter, as storage() wants it. Together with STORAGE and the
        // two parentheses they must add up to the tokens of sql: storage-2.units has 3 + 3 + 3 + 3
        // = 12.
        std::vector<int> words;
        const char* expected;
    };
    const Case cases[] = {
        // One parameter stays on the STORAGE line, ")" right after it.
        {"storage-1.one", u"STORAGE (INITIAL 64)", {2}, "STORAGE(INITIAL 64)"},
        // K and M (either case) are glued to the value; another unit follows one blank; every
        // later parameter stands in the column of the first keyword.
        {"storage-2.units",
         u"STORAGE (INITIAL 10 K NEXT 20 G MAXEXTENTS 5 m)",
         {3, 3, 3},
         "STORAGE(INITIAL 10K|        NEXT 20 G|        MAXEXTENTS 5m)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ont::OraToks t(c.sql);
        auto* s = ost::storage(t, c.words);
        // Guards the case table itself: a token left over means that words does not fit sql, and
        // the text checks below would then be about a different clause.
        EXPECT_TRUE(t.allTaken());
        EXPECT_EQ(ont::oraLines(s->GetAsPrettyText()), c.expected);
        EXPECT_EQ(ont::oraLines(s->GetAsText()), c.expected);
        // The walk is held against the source tokens rather than the expected text, because the
        // text glues "10" and "K" together while the walk must still visit them as two tokens.
        EXPECT_EQ(ont::oraWalked(s), ont::oraJoined(t.solid()));
    }
}

TEST(OracleStorageNodes, StorageClauseLayoutLinesParametersUp) {
    ont::OraToks t(u"STORAGE (INITIAL 10 K NEXT 20 G MINEXTENTS 1)");
    auto* s = ost::storage(t, {3, 3, 2});
    // The layout pass has to come first: it puts the line breaks on the tokens, which are checked
    // below, and p3_outputsql then writes the text that p3_gettext returns.
    s->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    // Every parameter but the first starts a line, in the column of the first keyword.
    EXPECT_EQ(t.solid()[2]->pp_linebreakbefore(), 0);
    // Solid tokens count from 0 without the blanks: STORAGE, "(", then INITIAL at 2. Each
    // three-word parameter moves the next keyword on by 3, so NEXT is at 5 and MINEXTENTS at 8.
    EXPECT_EQ(t.solid()[5]->pp_linebreakbefore(), 1);
    EXPECT_EQ(t.solid()[8]->pp_linebreakbefore(), 1);
    // This path does not glue units: "10 K" keeps its blank here, where GetAsPrettyText writes
    // "10K". The two expected forms are therefore not interchangeable.
    s->p3_outputsql(ofSql);
    // (The node writer glues "(" to STORAGE by its default spacing; the point is the column.)
    EXPECT_EQ(ont::oraLines(s->p3_gettext()),
              "STORAGE(INITIAL 10 K|        NEXT 20 G|        MINEXTENTS 1)");
}

// Covers an attribute list nested in another one: three segment items give four lines, because the
// first item holds a clause with two attributes of its own.
TEST(OracleStorageNodes, AttributeListsStackOnePerLine) {
    ont::OraToks t(u"PCTFREE 10 INITRANS 2 TABLESPACE users NOLOGGING");
    auto* segment = t.make<_TOracleSegment_attributes_clause>();
    segment->Items = t.list();
    auto* physical = t.make<_TOracleSegment_attributes_clause_item>();
    physical->PhysicalAttributes = ost::physicalAttributes(t, 2);
    auto* tablespace = t.make<_TOracleSegment_attributes_clause_item>();
    tablespace->Tablespace = t(u"TABLESPACE");
    tablespace->TablespaceName = t(u"users");
    auto* logging = t.make<_TOracleSegment_attributes_clause_item>();
    logging->Logging = t.make<_TOracleLoggingClause>();
    // The cast reaches Keyword on the node stored one line earlier. It is unchecked, so the node
    // made there has to be of exactly this class or one derived from it.
    static_cast<_TOracleLoggingClause*>(logging->Logging)->Keyword = t(u"NOLOGGING");
    // The items are added in the order in which their tokens were taken. The list order decides
    // both the lines and the walk, so another order here would break the comparison with the
    // source tokens below.
    for (auto* item : {physical, tablespace, logging}) ont::OraToks::add(segment->Items, item);

    // No separators; the physical attributes' own lines take part in the stack.
    EXPECT_EQ(ont::oraLines(physical->PhysicalAttributes->GetAsPrettyText()),
              "PCTFREE 10|INITRANS 2");
    EXPECT_EQ(ont::oraLines(segment->GetAsPrettyText()),
              "PCTFREE 10|INITRANS 2|TABLESPACE users|NOLOGGING");
    EXPECT_EQ(ont::oraWalked(segment), ont::oraJoined(t.solid()));

    // The fourth alternative writes nothing but is walked.
    ont::OraToks u(u"TABLESPACE x");
    // Only Other is set on this item. The held item has the same two fields as the tablespace item
    // above, which does write its words, so the empty text comes from the outer item and not from
    // its content.
    auto* other = u.make<_TOracleSegment_attributes_clause_item>();
    auto* held = u.make<_TOracleSegment_attributes_clause_item>();
    held->Tablespace = u(u"TABLESPACE");
    held->TablespaceName = u(u"x");
    other->Other = held;
    EXPECT_EQ(ont::oraLines(other->GetAsPrettyText()), "");
    EXPECT_EQ(ont::oraWalked(other), "TABLESPACE x");
}

// The fields that are set choose the form that is written. Each block has its own tokens and tree,
// so nothing carries over from one form to the next, and each form is also walked to show that
// layout blanks do not affect the visit order.
TEST(OracleStorageNodes, PhysicalPropertiesForms) {
    {
        SCOPED_TRACE("props-1.segment-only");
        // Segment attributes alone start at the node's first column, later lines unindented.
        ont::OraToks t(u"PCTFREE 10 INITRANS 2");
        auto* p = t.make<_TOraclePhysical_properties>();
        auto* segment = t.make<_TOracleSegment_attributes_clause>();
        segment->Items = t.list();
        auto* item = t.make<_TOracleSegment_attributes_clause_item>();
        item->PhysicalAttributes = ost::physicalAttributes(t, 2);
        ont::OraToks::add(segment->Items, item);
        // Organization and Heap stay unset, so no words come before the attributes and the second
        // line needs no indentation. The next block sets them over the same attributes and gets a
        // different layout.
        p->SegmentAttributes = segment;
        EXPECT_EQ(ont::oraLines(p->GetAsPrettyText()), "PCTFREE 10|INITRANS 2");
        EXPECT_EQ(ont::oraWalked(p), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("props-2.heap-with-segment");
        // After ORGANIZATION HEAP the segment attributes' later lines start under their first.
        ont::OraToks t(u"ORGANIZATION HEAP PCTFREE 10 INITRANS 2");
        auto* p = t.make<_TOraclePhysical_properties>();
        p->Organization = t(u"ORGANIZATION");
        p->Heap = t(u"HEAP");
        auto* segment = t.make<_TOracleSegment_attributes_clause>();
        segment->Items = t.list();
        auto* item = t.make<_TOracleSegment_attributes_clause_item>();
        item->PhysicalAttributes = ost::physicalAttributes(t, 2);
        ont::OraToks::add(segment->Items, item);
        p->SegmentAttributes = segment;
        // The second line is indented by 18 blanks, the width of "ORGANIZATION HEAP ": 12 + 1 + 4
        // + 1. The physical attributes know nothing of this column when printed alone, so the
        // outer node has to supply it.
        EXPECT_EQ(ont::oraLines(p->GetAsPrettyText()),
                  "ORGANIZATION HEAP PCTFREE 10|                  INITRANS 2");
        EXPECT_EQ(ont::oraWalked(p), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("props-3.index-organized");
        ont::OraToks t(u"ORGANIZATION INDEX PCTTHRESHOLD 20 INCLUDING b OVERFLOW TABLESPACE x");
        auto* p = t.make<_TOraclePhysical_properties>();
        p->Organization = t(u"ORGANIZATION");
        p->Index = t(u"INDEX");
        auto* iot = t.make<_TOracleIndex_org_table_clause>();
        iot->Items = t.list();
        auto* threshold = t.make<_TOracleIndex_org_table_clause_item>();
        threshold->Pctthreshold = t(u"PCTTHRESHOLD");
        threshold->Value = t(u"20");
        // INCLUDING belongs to the overflow clause and not to the table clause's item, so this
        // second item carries everything from INCLUDING to the end of the text.
        auto* overflowItem = t.make<_TOracleIndex_org_table_clause_item>();
        auto* overflow = t.make<_TOracleIndex_org_overflow_clause>();
        overflow->Including = t(u"INCLUDING");
        overflow->ColumnName = t(u"b");
        overflow->Overflow = t(u"OVERFLOW");
        auto* segment = t.make<_TOracleSegment_attributes_clause>();
        segment->Items = t.list();
        auto* ts = t.make<_TOracleSegment_attributes_clause_item>();
        ts->Tablespace = t(u"TABLESPACE");
        ts->TablespaceName = t(u"x");
        ont::OraToks::add(segment->Items, ts);
        overflow->SegmentAttributes = segment;
        overflowItem->Overflow = overflow;
        // The nodes were filled in token order first and are linked only now. Threshold must go in
        // before overflowItem, as the list order is the order of the lines and of the walk.
        ont::OraToks::add(iot->Items, threshold);
        ont::OraToks::add(iot->Items, overflowItem);
        p->IndexOrgTable = iot;
        // "PCTTHRESHOLD 20 " keeps its trailing blank; INCLUDING b OVERFLOW on the next line.
        EXPECT_EQ(ont::oraLines(threshold->GetAsPrettyText()), "PCTTHRESHOLD 20 ");
        EXPECT_EQ(ont::oraLines(overflow->GetAsPrettyText()), "INCLUDING b OVERFLOW TABLESPACE x");
        // The second line stands under PCTTHRESHOLD, 19 blanks in: 12 + 1 + 5 + 1 for
        // "ORGANIZATION INDEX ". The blank kept after 20 ends up before the line break, so the
        // expected string needs it. The overflow clause's own TABLESPACE stays on its line.
        EXPECT_EQ(ont::oraLines(p->GetAsPrettyText()),
                  "ORGANIZATION INDEX PCTTHRESHOLD 20 |"
                  "                   INCLUDING b OVERFLOW TABLESPACE x");
        EXPECT_EQ(ont::oraWalked(p), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("props-4.cluster");
        ont::OraToks t(u"CLUSTER c (a, b)");
        auto* p = t.make<_TOraclePhysical_properties>();
        p->Cluster = t(u"CLUSTER");
        p->ClusterName = t(u"c");
        p->LeftParen = t(u"(");
        p->ClusterColumns = t.list();
        ont::OraToks::add(p->ClusterColumns, t(u"a"));
        // The comma is taken in a statement of its own because it stands before "b" in the source,
        // and C++ does not fix the order in which function arguments are evaluated. It is stored
        // with the column that follows it.
        TSourceToken* comma = t(u",");
        ont::OraToks::add(p->ClusterColumns, t(u"b"), comma);
        p->RightParen = t(u")");
        // Both the blank before "(" and the one after the comma are dropped, since the text is
        // built from the tokens and not copied from the source.
        EXPECT_EQ(ont::oraLines(p->GetAsPrettyText()), "CLUSTER c(a,b)");
        EXPECT_EQ(ont::oraWalked(p), ont::oraJoined(t.solid()));
    }
}

// The start of the id picks the node class and the full id picks the fields, so a new case needs
// an id with a fitting prefix; one that matches neither "compress" nor "parallel" is built as a
// mapping clause.
TEST(OracleStorageNodes, SmallClausesWriteTheirWordsInOrder) {
    struct Case {
        const char* id;
        const char16_t* sql;
    };
    const Case cases[] = {
        {"compress-1.prefix", u"COMPRESS 2"},
        {"compress-2.alone", u"NOCOMPRESS"},
        {"compress-3.query", u"COMPRESS FOR QUERY HIGH"},
        {"compress-4.archive", u"COMPRESS FOR ARCHIVE LOW"},
        {"parallel-1.degree", u"PARALLEL 4"},
        {"parallel-2.alone", u"NOPARALLEL"},
        {"mapping-1.table", u"MAPPING TABLE"},
        {"mapping-2.none", u"NOMAPPING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ont::OraToks t(c.sql);
        TKx_Node* node = nullptr;
        // Held as a std::string so that == compares the characters; on the const char* of the case
        // it would compare pointers.
        const std::string id = c.id;
        if (id.starts_with("compress")) {
            auto* k = t.make<_TOracleKey_table_compression>();
            k->Keyword = t.take();
            if (id == "compress-1.prefix") k->PrefixLength = t.take();
            if (id == "compress-3.query" || id == "compress-4.archive") {
                k->For = t(u"FOR");
                // Both FOR forms share For and Level and differ in the word between them: "FOR
                // QUERY HIGH" fills Query, "FOR ARCHIVE LOW" fills Archive, and Level takes the
                // last word.
                if (id == "compress-3.query")
                    k->Query = t(u"QUERY");
                else
                    k->Archive = t(u"ARCHIVE");
                k->Level = t.take();
            }
            node = k;
        } else if (id.starts_with("parallel")) {
            auto* p = t.make<_TOracleParallel_clause>();
            p->Keyword = t.take();
            // NOPARALLEL has a single token, already used as the keyword, so nothing is left for
            // this take(). The case expects the keyword alone, so Degree must then add neither
            // text nor a blank. NOMAPPING relies on the same for Table.
            p->Degree = t.take();
            node = p;
        } else {
            auto* m = t.make<_TOracleMapping_table_clause>();
            m->Keyword = t.take();
            m->Table = t.take();
            node = m;
        }
        EXPECT_TRUE(t.allTaken());
        // The source serves as its own expected text, which works only while the cases are written
        // with exactly one blank between words and none at the ends.
        EXPECT_EQ(ToUtf8(node->GetAsPrettyText()), ToUtf8(c.sql));
        EXPECT_EQ(ont::oraWalked(node), ToUtf8(c.sql));
    }
}

namespace oraclestoragenodestest {

/// Raises from Execute on the token with `failOn` as its text, or from PreExecute on the first
/// node of class `failNode`.
class FailingWalk : public ont::OraWalk {
public:
    // Compared with the text of each token, so every token with this text fails, not just the
    // first. Left at its empty default it matches only a token whose text is empty.
    std::u16string failOn;
    std::string failNode;
    void Execute(TKxVisitedAbs* obj) override {
        // Execute receives visited objects of the general type; for one that is not a token the
        // cast gives null and the object goes straight to the base class.
        auto* t = dynamic_cast<TSourceToken*>(obj);
        // Thrown before the base class sees the token, which is why the failing token is missing
        // from the recorded ones.
        if (t != nullptr && t->AsText == failOn) throw std::runtime_error("visitor failed");
        ont::OraWalk::Execute(obj);
    }
    void PreExecute(TKxVisitedAbs* obj) override {
        if (!failNode.empty() && failNode == obj->ClassName()) {
            // Cleared before the throw, because nothing after it would run. This makes the failure
            // happen once: a later node of the same class is visited normally, and the object must
            // be given the name again for another walk.
            failNode.clear();
            throw std::runtime_error("visitor failed");
        }
        ont::OraWalk::PreExecute(obj);
    }
};

}  // namespace oraclestoragenodestest

// One tree serves all three walks, each with a visitor of its own. No exception is caught here:
// Iterate has to absorb the visitor's failure itself, or the test would end at the first walk.
TEST(OracleClauseNodeWalk, FailuresEndOnlyTheirOwnWalk) {
    ont::OraToks t(u"ORGANIZATION HEAP PCTFREE 10 INITRANS 2 TABLESPACE users");
    auto* p = t.make<_TOraclePhysical_properties>();
    p->Organization = t(u"ORGANIZATION");
    p->Heap = t(u"HEAP");
    auto* segment = t.make<_TOracleSegment_attributes_clause>();
    segment->Items = t.list();
    auto* physical = t.make<_TOracleSegment_attributes_clause_item>();
    physical->PhysicalAttributes = ost::physicalAttributes(t, 2);
    auto* tablespace = t.make<_TOracleSegment_attributes_clause_item>();
    tablespace->Tablespace = t(u"TABLESPACE");
    tablespace->TablespaceName = t(u"users");
    ont::OraToks::add(segment->Items, physical);
    ont::OraToks::add(segment->Items, tablespace);
    p->SegmentAttributes = segment;
    {
        SCOPED_TRACE("walk-1.token-fails");
        // A failure on one token ends that token's visit; the node goes on with the next.
        ost::FailingWalk walk;
        // The text "10" occurs once in the source, so exactly one of the eight tokens is lost and
        // its neighbours PCTFREE and INITRANS must both remain.
        walk.failOn = u"10";
        p->Iterate(&walk);
        EXPECT_EQ(walk.Depth, 0);
        EXPECT_EQ(ont::oraJoined(walk.tokens),
                  "ORGANIZATION HEAP PCTFREE INITRANS 2 TABLESPACE users");
    }
    {
        SCOPED_TRACE("walk-2.node-fails");
        // A failure in PreExecute of a clause node skips its children; the holder goes on.
        ost::FailingWalk walk;
        walk.failNode = "_TOraclePhysical_attributes_clause";
        p->Iterate(&walk);
        // Depth must be back at 0 even though the clause was left by an exception, so that the
        // levels above it still close in balance.
        EXPECT_EQ(walk.Depth, 0);
        // Four tokens go with the failed clause: PCTFREE 10 INITRANS 2. TABLESPACE users belongs
        // to the sibling item and is still reached.
        EXPECT_EQ(ont::oraJoined(walk.tokens), "ORGANIZATION HEAP TABLESPACE users");
    }
    {
        SCOPED_TRACE("walk-3.disabled");
        ont::OraWalk walk;
        walk.Enabled = false;
        p->Iterate(&walk);
        EXPECT_TRUE(walk.tokens.empty());
        EXPECT_EQ(walk.preCount, 0);
    }
}

TEST(OracleStorageNodes, StackedLayoutBreaksBeforeEachItem) {
    ont::OraToks t(u"PCTFREE 10 INITRANS 2 STORAGE (INITIAL 1 NEXT 2)");
    auto* p = t.make<_TOraclePhysical_attributes_clause>();
    p->Items = t.list();
    auto* pctfree = t.make<_TOraclePhysical_attributes_clause_item>();
    pctfree->Keyword = t(u"PCTFREE");
    pctfree->Value = t(u"10");
    auto* initrans = t.make<_TOraclePhysical_attributes_clause_item>();
    initrans->Keyword = t(u"INITRANS");
    initrans->Value = t(u"2");
    auto* storageItem = t.make<_TOraclePhysical_attributes_clause_item>();
    // storage() takes everything from STORAGE to the ")", so it can only be called once the words
    // of the two items before it have been taken.
    storageItem->Storage = ost::storage(t, {2, 2});
    for (auto* item : {pctfree, initrans, storageItem}) ont::OraToks::add(p->Items, item);
    p->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    p->p3_outputsql(ofSql);
    // Every item starts a line, the first one too (its holder's text comes before it); the
    // STORAGE clause inside the last item keeps its parameters lined up.
    EXPECT_EQ(ont::oraLines(p->p3_gettext()),
              "|PCTFREE 10|INITRANS 2|STORAGE(INITIAL 1|        NEXT 2)");
}

TEST(OracleStorageNodes, PhysicalPropertiesLayoutPlacesClausesFromItsFirstToken) {
    ont::OraToks t(u"ORGANIZATION HEAP PCTFREE 10 INITRANS 2 TABLESPACE users");
    auto* p = t.make<_TOraclePhysical_properties>();
    p->Organization = t(u"ORGANIZATION");
    p->Heap = t(u"HEAP");
    auto* segment = t.make<_TOracleSegment_attributes_clause>();
    segment->Items = t.list();
    auto* physical = t.make<_TOracleSegment_attributes_clause_item>();
    physical->PhysicalAttributes = ost::physicalAttributes(t, 2);
    auto* tablespace = t.make<_TOracleSegment_attributes_clause_item>();
    tablespace->Tablespace = t(u"TABLESPACE");
    tablespace->TablespaceName = t(u"users");
    ont::OraToks::add(segment->Items, physical);
    ont::OraToks::add(segment->Items, tablespace);
    p->SegmentAttributes = segment;
    // The laid-out text differs from GetAsPrettyText for the same kind of tree: here PCTFREE
    // starts a line of its own in the first column, whereas the pretty text leaves it after HEAP
    // and indents the next line by 18 blanks.
    p->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    p->p3_outputsql(ofSql);
    // The segment attributes stack one per line, placed from ORGANIZATION.
    EXPECT_EQ(ont::oraLines(p->p3_gettext()),
              "ORGANIZATION HEAP|PCTFREE 10|INITRANS 2|TABLESPACE users");
}
