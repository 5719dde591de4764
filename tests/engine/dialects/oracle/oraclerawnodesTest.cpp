// Raw nodes of the Oracle-only statements: where setElements puts the grammar's pieces, and the
// node tags of every Oracle clause and raw node class (their ordinals are observable in the XML
// output and in the statement classes' checks of their root).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "dialects/oracle/oracleconstraintnodes.h"
#include "dialects/oracle/oracleexternalnodes.h"
#include "dialects/oracle/oracleindexnodes.h"
#include "dialects/oracle/oraclepartitionnodes.h"
#include "dialects/oracle/oraclequerynodes.h"
#include "dialects/oracle/oraclerawnodes.h"
#include "dialects/oracle/oraclestoragenodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "dialects/oracle/oracleviewnodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

// Checks how raw statement nodes are filled, and that the Oracle node classes keep their tags. The
// two setElements tests pass loose tokens, names and holders, a holder being a bundle of keywords
// that may have child nodes, and then check that the words ended up in the statement's named
// fields. Parts passed as null must leave their fields null. The last test builds an empty node of
// each listed class, compares its tag with a fixed number and, for clause nodes, checks that an
// empty node can be written, parsed and walked.
TEST(OracleRawNodes, MaterializedViewSetElements) {
    ont::OraToks t(
        u"CREATE MATERIALIZED VIEW mv OF ty ON PREBUILT TABLE WITH REDUCED PRECISION "
        u"NOCACHE BUILD IMMEDIATE FOR UPDATE ENABLE QUERY REWRITE AS");
    auto* mv = t.make<_TOracleCreateMaterializedViewStmt>();
    TSourceToken* create = t(u"CREATE");
    TSourceToken* materialized = t(u"MATERIALIZED");
    TSourceToken* view = t(u"VIEW");
    TKx_Attr* name = t.name(u"mv");
    // OF and the type name travel as one piece, the word as a raw token and the name as Node1;
    // setElements has to split them into Of and TypeName.
    auto* of = t.holder({t(u"OF")});
    of->Node1 = t.name(u"ty");
    // All six words arrive in one holder and are told apart by position: the first is expected in
    // PrebuiltOn, the fourth in ReducedWith and the sixth in ReducedPrecision. A change in the
    // order of the holder's tokens would put words in the wrong fields.
    auto* prebuilt = t.holder(
        {t(u"ON"), t(u"PREBUILT"), t(u"TABLE"), t(u"WITH"), t(u"REDUCED"), t(u"PRECISION")});
    auto* cache = t.holder({t(u"NOCACHE")});
    // The BUILD words are nested as Node2 of the holder that carries NOCACHE. Node1 is left unset,
    // and Parallel is expected to be null below.
    cache->Node2 = t.holder({t(u"BUILD"), t(u"IMMEDIATE")});
    auto* forUpdate = t.holder({t(u"FOR"), t(u"UPDATE")});
    auto* rewrite = t.holder({t(u"ENABLE"), t(u"QUERY"), t(u"REWRITE")});
    TSourceToken* as = t(u"AS");
    // The refresh clause and the query are empty nodes, because only their identity is checked:
    // the statement must point at these very objects.
    auto* refresh = t.make<_TOracleCreate_mv_refresh>();
    auto* query = t.make<TKx_Node>();
    // The arguments are matched by position, and several are holders of the same type, so swapping
    // two of them would still compile. The field checks below are what would catch it. The fifth,
    // eighth and tenth are null and stand for parts this statement does not have.
    mv->setElements(create, materialized, view, name, nullptr, of, prebuilt, nullptr, cache,
                    nullptr, refresh, forUpdate, rewrite, as, query);
    // The type name is reached through its name node, so this also shows that Node1 of the holder
    // was taken over and not just its keyword.
    EXPECT_EQ(mv->TypeName->FirstNameToken->AsText, u"ty");
    EXPECT_EQ(mv->Of->AsText, u"OF");
    EXPECT_EQ(mv->PrebuiltOn->AsText, u"ON");
    EXPECT_EQ(mv->ReducedWith->AsText, u"WITH");
    EXPECT_EQ(mv->ReducedPrecision->AsText, u"PRECISION");
    EXPECT_EQ(mv->Cache->AsText, u"NOCACHE");
    EXPECT_EQ(mv->Parallel, nullptr);
    // BUILD and IMMEDIATE are the first and second words of the nested holder, which proves that
    // setElements looks below the NOCACHE holder itself.
    EXPECT_EQ(mv->Build->AsText, u"BUILD");
    EXPECT_EQ(mv->BuildWhen->AsText, u"IMMEDIATE");
    EXPECT_EQ(mv->Refresh, refresh);
    EXPECT_EQ(mv->Update->AsText, u"UPDATE");
    // The first word of the rewrite holder is kept as a token, so ENABLE can later be written back
    // as it stood.
    EXPECT_EQ(mv->EnableDisable->AsText, u"ENABLE");
    EXPECT_EQ(mv->Rewrite->AsText, u"REWRITE");
    EXPECT_EQ(mv->As, as);
    EXPECT_EQ(mv->QueryNode, query);
    // These two are optional parts for which null was passed; the fields must stay null and not
    // point at empty nodes.
    EXPECT_EQ(mv->ColumnAliases, nullptr);
    EXPECT_EQ(mv->UsingIndex, nullptr);
}

// The same kind of check for the log statement, with fewer pieces: one holder brings WITH together
// with its item list, and another brings the three words of the INCLUDING NEW VALUES part.
TEST(OracleRawNodes, MaterializedViewLogSetElements) {
    ont::OraToks t(u"CREATE MATERIALIZED VIEW LOG ON emp WITH ROWID INCLUDING NEW VALUES");
    auto* log = t.make<_TOracleCreateMaterializedViewLogStmt>();
    TSourceToken* create = t(u"CREATE");
    TSourceToken* materialized = t(u"MATERIALIZED");
    TSourceToken* view = t(u"VIEW");
    TSourceToken* logWord = t(u"LOG");
    TSourceToken* on = t(u"ON");
    TKx_Attr* table = t.name(u"emp");
    auto* with = t.holder({t(u"WITH")});
    auto* items = t.list();
    auto* rowid = t.make<_TOracleCreatematerializedviewlog_withoption>();
    rowid->Word1 = t(u"ROWID");
    ont::OraToks::add(items, rowid);
    // The list is hung on the holder that carries WITH, and setElements must lift it out into
    // WithItems.
    with->Node1 = items;
    auto* values = t.holder({t(u"INCLUDING"), t(u"NEW"), t(u"VALUES")});
    // The two nulls after the table name are the parts that this log does not have; Options and
    // Parallel are checked for null below.
    log->setElements(create, materialized, view, logWord, on, table, nullptr, nullptr, with,
                     values);
    EXPECT_EQ(log->With->AsText, u"WITH");
    // Compared by pointer: the statement must hold the same list that was passed in, not a copy of
    // it.
    EXPECT_EQ(log->WithItems, items);
    // The first of the three words says which kind of clause it is, and the third goes to Values.
    EXPECT_EQ(log->NewValuesKind->AsText, u"INCLUDING");
    EXPECT_EQ(log->Values->AsText, u"VALUES");
    EXPECT_EQ(log->Options, nullptr);
    EXPECT_EQ(log->Parallel, nullptr);
}

TEST(OracleRawNodes, NodeTags) {
    struct Case {
        // A factory and not a ready node, so that each object is created only when its turn comes
        // in the loop, which then takes ownership of it.
        std::function<TKx_Node*()> make;
        int tag;
    };
    // The tags are written out as numbers and not taken from the node headers, so that a
    // renumbering shows up here. They form runs, such as 188 to 241 and 292 to 300; a class whose
    // tag moves by one fails under its own name.
    const Case cases[] = {
        {[] { return new _TOracleViewAliasItem; }, 22},
        {[] { return new _TOracleViewAliasClause; }, 23},
        {[] { return new _TOracleObject_view_clause; }, 24},
        {[] { return new _TOracleXMLType_view_clause; }, 25},
        {[] { return new _TOraclePhysical_attributes_clause_item; }, 188},
        {[] { return new _TOracleStorageClause; }, 189},
        {[] { return new _TOracleParallel_clause; }, 190},
        {[] { return new _TOracleConstraintState; }, 191},
        {[] { return new _TOracleConstraintStateItem; }, 192},
        {[] { return new _TOracleExceptionsClause; }, 193},
        {[] { return new _TOracleUsingIndexClause; }, 194},
        {[] { return new _TOracleIndexProperties; }, 195},
        {[] { return new _TOracleLocal_domain_index_clause; }, 196},
        {[] { return new _TOraclePartition_parameters_item; }, 197},
        {[] { return new _TOraclelocal_XMLIndex_clause; }, 198},
        {[] { return new _TOracleXMLIndex_clause; }, 199},
        {[] { return new _TOracleDomain_index_clause; }, 200},
        {[] { return new _TOracleLocal_partitioned_index; }, 201},
        {[] { return new _TOracleGlobal_partitioned_index; }, 202},
        {[] { return new _TOracleIndividual_hash_partitions; }, 203},
        {[] { return new _TOracleIndividual_hash_partition_item; }, 204},
        {[] { return new _TOraclePartitioning_storage_clause; }, 205},
        {[] { return new _TOraclePartitioning_storage_clause_item; }, 206},
        {[] { return new _TOracleLOB_partitioning_storage; }, 207},
        {[] { return new _TOracleIndex_partitioning_clause; }, 208},
        {[] { return new _TOracleHash_partitions_by_quantity; }, 209},
        {[] { return new _TOracleStoreintablespace; }, 210},
        {[] { return new _TOracleOverflowstoreintablespace; }, 211},
        {[] { return new _TOracleKey_table_compression; }, 212},
        {[] { return new _TOracleOn_range_partitioned_table; }, 213},
        {[] { return new _TOracleOn_hash_partitioned_table; }, 214},
        {[] { return new _TOracleIndex_subpartition_clause; }, 215},
        {[] { return new _TOracleOn_index_subpartition_clause_item; }, 216},
        {[] { return new _TOracleOn_range_partitioned_table_item; }, 217},
        {[] { return new _TOracleIndexAttribute; }, 218},
        {[] { return new _TOracleIndexAttributes; }, 219},
        {[] { return new _TOracleSegment_attributes_clause; }, 220},
        {[] { return new _TOracleSegment_attributes_clause_item; }, 221},
        {[] { return new _TOracleLoggingClause; }, 222},
        {[] { return new _TOraclecolumn_properties; }, 223},
        {[] { return new _TOraclePhysical_attributes_clause; }, 224},
        {[] { return new _TOracleIndex_org_overflow_clause; }, 225},
        {[] { return new _TOracleExternal_table_clause; }, 226},
        {[] { return new _TOracleExternal_data_properties; }, 227},
        {[] { return new _TOracleOpaque_format_spec; }, 228},
        {[] { return new _TOracleEnable_disable_clause; }, 229},
        {[] { return new _TOracleEnable_disable_clause_item; }, 230},
        {[] { return new _TOraclePartition_extension_clause; }, 231},
        {[] { return new _TOracleCascade_keepdropIndex; }, 232},
        {[] { return new _TOracleDirectory_location; }, 233},
        {[] { return new _TOraclePhysical_properties; }, 234},
        {[] { return new _TOracleCreate_table_properties; }, 235},
        {[] { return new _TOracleLob_Storage_parameters_item; }, 236},
        {[] { return new _TOracleLob_parameters_item; }, 237},
        {[] { return new _TOracleLob_storage_clause; }, 238},
        {[] { return new _TOracleIndex_org_table_clause; }, 239},
        {[] { return new _TOracleIndex_org_table_clause_item; }, 240},
        {[] { return new _TOracleMapping_table_clause; }, 241},
        {[] { return new _TOracleCommentOnSqlStmt; }, 292},
        {[] { return new _TOracleCreate_mv_refresh; }, 293},
        {[] { return new _TOracleCreatematerializedviewlog_option; }, 294},
        {[] { return new _TOracleCreatematerializedviewlog_withoption; }, 295},
        {[] { return new _TOracleCreate_mv_refresh_option; }, 296},
        {[] { return new _TOracleCreateSequenceStmt; }, 297},
        {[] { return new _TOracleCreateSynonymStmt; }, 298},
        {[] { return new _TOracleCreateMaterializedViewStmt; }, 299},
        {[] { return new _TOracleCreateMaterializedViewLogStmt; }, 300},
        {[] { return new TKx_OracleReferencingClause; }, 318},
        {[] { return new TKx_FlashbackClause; }, 382},
        {[] { return new TKx_KeepDenseRankClause; }, 383},
        {[] { return new TKx_PxGranuleClause; }, 384},
    };
    for (const Case& c : cases) {
        // The factory returns a raw pointer from new, so it is wrapped at once and the node is
        // freed at the end of the turn, even when a check fails.
        std::unique_ptr<TKx_Node> node(c.make());
        SCOPED_TRACE(node->ClassName());
        EXPECT_EQ(static_cast<int>(node->NodeTag), c.tag);
        // A node built empty writes nothing but the blanks its rules write in any case (PX_GRANULE
        // after its commas, STORE IN and GLOBAL around their lists), and its walk offers no token.
        if (auto* clause = dynamic_cast<_TOracleElement*>(node.get())) {
            // Finding no character other than a blank covers both an empty text and one made of
            // blanks, so the few classes that write fixed blanks pass along with the rest.
            EXPECT_EQ(ToUtf8(clause->GetAsText()).find_first_not_of(' '), std::string::npos);
            // The null statement is deliberate: a node without children has nothing to parse and
            // must report success without needing a statement.
            EXPECT_EQ(clause->DoParse(nullptr), 0);
            // Unlike the text, the walk allows no blanks. A class that does not derive from
            // _TOracleElement gets the tag check alone.
            EXPECT_EQ(ont::oraWalked(clause), "");
        }
    }
}
