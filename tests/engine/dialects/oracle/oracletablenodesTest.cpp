// Oracle table-property, LOB storage and partition-extension clause nodes built by hand over
// real tokens: their plain texts (parentheses glued, separators as written), the LOB parameter
// kinds, and each walk in source order.
#include <gtest/gtest.h>

#include "dialects/oracle/oraclestoragenodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

namespace oracletablenodestest {

/// LOB ( names ) STORE AS [segment] [( parameters )] over the next tokens; the parameters part
/// holds TABLESPACE name when `tablespace`, then `params` LOB parameters of the kinds given.
_TOracleLob_storage_clause* lobStorage(ont::OraToks& t, int names, bool segment, bool paren,
                                       bool tablespace, const std::vector<int>& kinds) {
    // The arguments must match the text token for token. For "LOB (a, b) STORE AS seg (CHUNK 8192
    // CACHE)" they are two names, a segment, parentheses, no tablespace and the kinds {3, 7}.
    auto* lob = t.make<_TOracleLob_storage_clause>();
    lob->Lob = t(u"LOB");
    lob->LeftParen = t(u"(");
    lob->Columns = t.list();
    for (int i = 0; i < names; ++i) {
        // The comma comes before its name in the source, so it is taken first and handed over with
        // the name after it. The first name has none.
        TSourceToken* comma = i > 0 ? t(u",") : nullptr;
        ont::OraToks::add(lob->Columns, t.take(), comma);
    }
    lob->RightParen = t(u")");
    lob->Store = t(u"STORE");
    lob->As = t(u"AS");
    if (segment) lob->SegmentName = t.take();
    // Without parentheses the clause ends here: Parameters and both of its parentheses stay unset,
    // and the tablespace and kinds arguments are ignored.
    if (!paren) return lob;
    lob->ParamsLeftParen = t(u"(");
    auto* params = t.make<_TOracleLob_Storage_parameters_item>();
    if (tablespace) {
        params->Tablespace = t(u"TABLESPACE");
        params->TablespaceName = t.take();
    }
    params->Params = t.list();
    for (int kind : kinds) {
        auto* p = t.make<_TOracleLob_parameters_item>();
        // Kind has to agree with the fields filled below, since a parameter whose Kind is 0 writes
        // and visits nothing even with its token in place.
        p->Kind = kind;
        switch (kind) {
            case 2:
                p->Disable = t(u"DISABLE");
                p->Storage = t(u"STORAGE");
                p->In = t(u"IN");
                p->Row = t(u"ROW");
                break;
            case 3:
                p->Chunk = t(u"CHUNK");
                p->ChunkValue = t.take();
                break;
            case 7:
                p->Cache = t(u"CACHE");
                break;
            // A kind without a case takes no tokens, so its words would still be waiting when the
            // closing parenthesis is asked for. Add a case here before using another kind in a
            // test.
            default:
                break;
        }
        ont::OraToks::add(params->Params, p);
    }
    lob->Parameters = params;
    lob->ParamsRightParen = t(u")");
    return lob;
}

}  // namespace oracletablenodestest

namespace otn = oracletablenodestest;

TEST(OracleTableNodes, LobStorageTexts) {
    struct Case {
        const char* id;
        const char16_t* sql;
        int names;
        bool segment;
        bool paren;
        bool tablespace;
        // One entry per LOB parameter in source order; TABLESPACE is not among them, as it has its
        // own flag and always comes first.
        std::vector<int> kinds;
        const char* expected;
    };
    const Case cases[] = {
        // The blanks inside the source's parentheses are not written; a parameter starts with
        // one blank even when nothing comes before it.
        {"lob-1.parameters",
         u"LOB (doc) STORE AS (TABLESPACE users DISABLE STORAGE IN ROW)",
         1,
         false,
         true,
         true,
         {2},
         "LOB(doc) STORE AS(TABLESPACE users DISABLE STORAGE IN ROW)"},
        {"lob-2.segment-and-chunk",
         u"LOB (a, b) STORE AS seg (CHUNK 8192 CACHE)",
         2,
         true,
         true,
         false,
         {3, 7},
         "LOB(a,b) STORE AS seg( CHUNK 8192 CACHE)"},
        {"lob-3.segment-only",
         u"LOB (doc) STORE AS doc_seg",
         1,
         true,
         false,
         false,
         {},
         "LOB(doc) STORE AS doc_seg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ont::OraToks t(c.sql);
        auto* lob = otn::lobStorage(t, c.names, c.segment, c.paren, c.tablespace, c.kinds);
        // Shows that the flags and counts of the case cover the whole source, so that no clause
        // part is missing from the texts compared below.
        EXPECT_TRUE(t.allTaken());
        EXPECT_EQ(ont::oraLines(lob->GetAsText()), c.expected);
        EXPECT_EQ(ont::oraLines(lob->GetAsPrettyText()), c.expected);
        EXPECT_EQ(ont::oraWalked(lob), ont::oraJoined(t.solid()));
    }
}

// Each block fills one property alone: the cache word, a parallel clause or a list of column
// properties. The others stay unset and must leave no stray blank in the text.
TEST(OracleTableNodes, TablePropertiesForms) {
    {
        SCOPED_TRACE("props-1.nocache");
        ont::OraToks t(u"NOCACHE");
        auto* p = t.make<_TOracleCreate_table_properties>();
        p->CacheToken = t(u"NOCACHE");
        EXPECT_EQ(ToUtf8(p->GetAsText()), "NOCACHE");
        EXPECT_EQ(ont::oraWalked(p), "NOCACHE");
    }
    {
        SCOPED_TRACE("props-2.parallel");
        ont::OraToks t(u"PARALLEL 8");
        auto* p = t.make<_TOracleCreate_table_properties>();
        auto* parallel = t.make<_TOracleParallel_clause>();
        parallel->Keyword = t(u"PARALLEL");
        parallel->Degree = t(u"8");
        p->Parallel = parallel;
        EXPECT_EQ(ToUtf8(p->GetAsText()), "PARALLEL 8");
        EXPECT_EQ(ont::oraWalked(p), "PARALLEL 8");
    }
    {
        SCOPED_TRACE("props-3.three-columns");
        ont::OraToks t(u"LOB (a) STORE AS sa LOB (b) STORE AS sb LOB (c) STORE AS sc");
        auto* p = t.make<_TOracleCreate_table_properties>();
        p->ColumnProperties = t.list();
        for (int i = 0; i < 3; ++i) {
            auto* column = t.make<_TOraclecolumn_properties>();
            // Kind selects the LOB storage form. Without it the node would write nothing, whatever
            // LobStorage holds.
            column->Kind = 1;
            // Each call takes the next seven tokens, "LOB ( a ) STORE AS sa" for the first, so
            // three rounds use up all 21.
            column->LobStorage = otn::lobStorage(t, 1, true, false, false, {});
            ont::OraToks::add(p->ColumnProperties, column);
        }
        // Column properties follow each other on one line with a single blank between them, unlike
        // the attribute lists of the storage nodes, which are stacked.
        EXPECT_EQ(ToUtf8(p->GetAsText()),
                  "LOB(a) STORE AS sa LOB(b) STORE AS sb LOB(c) STORE AS sc");
        EXPECT_EQ(ont::oraWalked(p), ont::oraJoined(t.solid()));
    }
}

TEST(OracleTableNodes, NodesOfKindZeroWriteAndVisitNothing) {
    ont::OraToks t(u"CACHE");
    auto* parameter = t.make<_TOracleLob_parameters_item>();
    // The token is set but Kind is not, which proves that Kind and not the filled field decides
    // what is written and walked.
    parameter->Cache = t(u"CACHE");
    auto* column = t.make<_TOraclecolumn_properties>();
    // The list type is spelled out because the two pointers have different types, and a plain
    // braced list would not deduce a common one.
    for (TKx_Node* node : std::initializer_list<TKx_Node*>{parameter, column}) {
        SCOPED_TRACE(node->ClassName());
        EXPECT_EQ(ToUtf8(node->GetAsText()), "");
        ont::OraWalk walk;
        node->Iterate(&walk);
        EXPECT_TRUE(walk.tokens.empty());
        // The node itself is still entered and left once; only its content is skipped.
        EXPECT_EQ(walk.preCount, 1);
        EXPECT_EQ(walk.postCount, 1);
    }
}

TEST(OracleTableNodes, PartitionExtension) {
    {
        SCOPED_TRACE("ext-1.name");
        ont::OraToks t(u"PARTITION ( p1 )");
        auto* e = t.make<_TOraclePartition_extension_clause>();
        e->Keyword = t(u"PARTITION");
        e->LeftParen = t(u"(");
        e->Name = t.name(u"p1");
        e->RightParen = t(u")");
        // The source has blanks on both sides of p1 and before "(", and none of them reaches the
        // text.
        EXPECT_EQ(ToUtf8(e->GetAsText()), "PARTITION(p1)");
        EXPECT_EQ(ont::oraWalked(e), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("ext-2.key-values");
        // The separators are written as they stand, the blanks between the tokens are not.
        ont::OraToks t(u"SUBPARTITION BY (10, 20)");
        auto* e = t.make<_TOraclePartition_extension_clause>();
        e->Keyword = t(u"SUBPARTITION");
        // By is filled only in this form, and KeyValues takes the place of Name between the
        // parentheses.
        e->By = t(u"BY");
        e->LeftParen = t(u"(");
        e->KeyValues = t.list();
        ont::OraToks::add(e->KeyValues, t(u"10"));
        // Taken ahead of the add call, as argument evaluation order is not fixed and "20" must not
        // be asked for before the comma.
        TSourceToken* comma = t(u",");
        ont::OraToks::add(e->KeyValues, t(u"20"), comma);
        e->RightParen = t(u")");
        EXPECT_EQ(ToUtf8(e->GetAsText()), "SUBPARTITION BY(10,20)");
        EXPECT_EQ(ont::oraWalked(e), ont::oraJoined(t.solid()));
    }
}
