// Oracle index, partitioned-index, partition-list and domain-index clause nodes built by hand over
// real tokens: bracketed partition lists and their columns, the GLOBAL and LOCAL forms, index
// properties and attributes, the USING INDEX forms, the domain and XMLIndex clauses; and a
// LOCAL index of 1,000 partitions built, walked, written, laid out and freed.
#include <gtest/gtest.h>

#include <string>

#include "dialects/oracle/oracleindexnodes.h"
#include "dialects/oracle/oraclepartitionnodes.h"
#include "dialects/oracle/oraclestoragenodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"
#include "statements/ddlstatement.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

namespace oracleindexnodestest {

/// ( PARTITION p TABLESPACE x, ... ) of a LOCAL index over the next tokens; every partition
/// but the last is followed by a comma.
_TOracleOn_range_partitioned_table* rangePartitions(ont::OraToks& t, int count, bool tablespace) {
    // Tokens are taken strictly in source order, so the caller must have consumed everything up to
    // the "(" before calling, and the helper ends just after the matching ")".
    auto* r = t.make<_TOracleOn_range_partitioned_table>();
    r->LeftParen = t(u"(");
    r->Items = t.list();
    for (int i = 0; i < count; ++i) {
        // The separator stands before its item in the source, so it is taken first and handed to
        // the list together with the item that follows it. The first item gets null.
        TSourceToken* comma = i > 0 ? t(u",") : nullptr;
        auto* item = t.make<_TOracleOn_range_partitioned_table_item>();
        // The item joins the list while still empty and is filled afterwards. This is harmless
        // because adding takes no token; only the order of the t(...) and take() calls has to
        // follow the source.
        ont::OraToks::add(r->Items, item, comma);
        item->Partition = t(u"PARTITION");
        item->Name = t.take();
        // The flag must agree with the SQL given to the test: with false, a TABLESPACE in the
        // source would still be waiting when the next "," or ")" is asked for.
        if (tablespace) {
            auto* segment = t.make<_TOracleSegment_attributes_clause>();
            segment->Items = t.list();
            auto* ts = t.make<_TOracleSegment_attributes_clause_item>();
            ts->Tablespace = t(u"TABLESPACE");
            ts->TablespaceName = t.take();
            ont::OraToks::add(segment->Items, ts);
            // Two lists are nested here: the partition's Attributes list holds one segment clause,
            // whose own Items list holds the one TABLESPACE entry. The GLOBAL range partitions
            // below hang the same clause on a single field instead.
            item->Attributes = t.list();
            ont::OraToks::add(item->Attributes, segment);
        }
    }
    r->RightParen = t(u")");
    return r;
}

/// PARTITION p ... items of individual hash partitions, in "( ... )".
_TOracleIndividual_hash_partitions* hashPartitions(ont::OraToks& t, int count) {
    // Takes its tokens in the same way as rangePartitions, but an item is just PARTITION and a
    // name, so nothing else may stand between the name and the next "," or ")".
    auto* h = t.make<_TOracleIndividual_hash_partitions>();
    h->LeftParen = t(u"(");
    h->Items = t.list();
    for (int i = 0; i < count; ++i) {
        TSourceToken* comma = i > 0 ? t(u",") : nullptr;
        auto* item = t.make<_TOracleIndividual_hash_partition_item>();
        ont::OraToks::add(h->Items, item, comma);
        item->Partition = t(u"PARTITION");
        item->Name = t.take();
    }
    h->RightParen = t(u")");
    return h;
}

}  // namespace oracleindexnodestest

namespace oin = oracleindexnodestest;

// Covers three shapes of the LOCAL clause: the bare keyword, RangeForm and HashForm. Each block
// builds its own tokens and nodes, and sets at most one of the two forms.
TEST(OracleIndexNodes, LocalIndexPartitionLists) {
    {
        SCOPED_TRACE("local-1.alone");
        ont::OraToks t(u"LOCAL");
        auto* local = t.make<_TOracleLocal_partitioned_index>();
        local->Local = t(u"LOCAL");
        // With neither form set, the text is the keyword alone, with no trailing blank.
        EXPECT_EQ(ont::oraLines(local->GetAsPrettyText()), "LOCAL");
    }
    {
        SCOPED_TRACE("local-2.range");
        // "(" and the first partition on one line, the comma glued, the second partition in
        // the column after "(", ")" glued.
        ont::OraToks t(u"LOCAL (PARTITION p1 TABLESPACE a, PARTITION p2 TABLESPACE b)");
        auto* local = t.make<_TOracleLocal_partitioned_index>();
        local->Local = t(u"LOCAL");
        // LOCAL has to be taken on the line before, because the helper starts at the "(".
        local->RangeForm = oin::rangePartitions(t, 2, true);
        EXPECT_TRUE(t.allTaken());
        // In the expected strings "|" marks a line break. "LOCAL (" is 5 + 1 + 1 = 7 characters
        // wide, so the second partition starts after 7 blanks, right under the first.
        EXPECT_EQ(ont::oraLines(local->GetAsPrettyText()),
                  "LOCAL (PARTITION p1 TABLESPACE a,|       PARTITION p2 TABLESPACE b)");
        // The comparison is with every solid token of the source, so it fails if the walk drops a
        // comma or parenthesis or visits it out of place, even when the text is right.
        EXPECT_EQ(ont::oraWalked(local), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("local-3.hash-store-in");
        // STORE IN (a, b) ( PARTITION p1 TABLESPACE a COMPRESS, SUBPARTITION s2 )
        ont::OraToks t(
            u"LOCAL STORE IN (a, b) (PARTITION p1 TABLESPACE a NOCOMPRESS, PARTITION p2)");
        auto* local = t.make<_TOracleLocal_partitioned_index>();
        local->Local = t(u"LOCAL");
        auto* hash = t.make<_TOracleOn_hash_partitioned_table>();
        auto* storeIn = t.make<_TOracleStoreintablespace>();
        storeIn->Store = t(u"STORE");
        storeIn->In = t(u"IN");
        storeIn->LeftParen = t(u"(");
        storeIn->Names = t.list();
        ont::OraToks::add(storeIn->Names, t(u"a"));
        // The comma is taken in a statement of its own, since C++ does not fix the order in which
        // call arguments are evaluated: taking both "," and "b" inside the add call could ask for
        // them in the wrong order.
        TSourceToken* comma = t(u",");
        ont::OraToks::add(storeIn->Names, t(u"b"), comma);
        storeIn->RightParen = t(u")");
        hash->StoreIn = storeIn;
        hash->LeftParen = t(u"(");
        hash->Items = t.list();
        // The partitions of the hash form use the index subpartition item type, with the leading
        // word held in Keyword, unlike the range items with their Partition field.
        auto* first = t.make<_TOracleOn_index_subpartition_clause_item>();
        first->Keyword = t(u"PARTITION");
        first->Name = t(u"p1");
        first->Tablespace = t(u"TABLESPACE");
        first->TablespaceName = t(u"a");
        // Compression is a node of its own even for a single word, and it follows the tablespace
        // on the same line. The second item leaves both unset and so ends at its name.
        auto* compression = t.make<_TOracleKey_table_compression>();
        compression->Keyword = t(u"NOCOMPRESS");
        first->Compression = compression;
        ont::OraToks::add(hash->Items, first);
        comma = t(u",");
        auto* second = t.make<_TOracleOn_index_subpartition_clause_item>();
        second->Keyword = t(u"PARTITION");
        second->Name = t(u"p2");
        ont::OraToks::add(hash->Items, second, comma);
        hash->RightParen = t(u")");
        local->HashForm = hash;
        // STORE IN writes its list between spaced parentheses; the items hang after "(".
        EXPECT_EQ(ont::oraLines(storeIn->GetAsPrettyText()), "STORE IN ( a,b )");
        // The hanging column counts the text as written, not as in the source: "LOCAL STORE IN (
        // a,b ) (" is 24 characters wide with its added and removed blanks, so the second
        // partition gets 24 blanks.
        EXPECT_EQ(ont::oraLines(local->GetAsPrettyText()),
                  "LOCAL STORE IN ( a,b ) (PARTITION p1 TABLESPACE a NOCOMPRESS,|"
                  "                        PARTITION p2)");
        EXPECT_EQ(ont::oraWalked(local), ont::oraJoined(t.solid()));
    }
}

// Builds the two GLOBAL forms. They share the column list but differ in who owns the partition
// parentheses: the IndividualHash node in the hash form, the index node itself in the range form.
TEST(OracleIndexNodes, GlobalPartitionedIndex) {
    {
        SCOPED_TRACE("global-1.hash");
        // The column list between "(" and ")" each one blank from it; the hash partitions
        // straight after ")", their later lines one column right of their "(".
        ont::OraToks t(u"GLOBAL PARTITION BY HASH (a, b) (PARTITION p1, PARTITION p2)");
        auto* g = t.make<_TOracleGlobal_partitioned_index>();
        g->Global = t(u"GLOBAL");
        g->Partition = t(u"PARTITION");
        g->By = t(u"BY");
        g->Hash = t(u"HASH");
        g->ColumnsLeftParen = t(u"(");
        g->Columns = t.list();
        // Columns are added through t.name, whereas the STORE IN lists above take their names as
        // plain tokens; a walk has to yield the same token text for both.
        ont::OraToks::add(g->Columns, t.name(u"a"));
        TSourceToken* comma = t(u",");
        ont::OraToks::add(g->Columns, t.name(u"b"), comma);
        g->ColumnsRightParen = t(u")");
        // The helper takes the "(" and ")" around the partitions, so PartitionsLeftParen and
        // PartitionsRightParen stay unset in this form.
        g->IndividualHash = oin::hashPartitions(t, 2);
        // On their own the individual partitions indent their later lines by one column.
        EXPECT_EQ(ont::oraLines(g->IndividualHash->GetAsPrettyText()),
                  "(PARTITION p1,| PARTITION p2)");
        // Inside the index the same node hangs deeper than on its own: "GLOBAL PARTITION BY HASH (
        // a,b )(" is 33 characters wide, so the one-column indent becomes 33 blanks. No blank
        // separates ")" from "(" here, unlike in the range form.
        EXPECT_EQ(ont::oraLines(g->GetAsPrettyText()),
                  "GLOBAL PARTITION BY HASH ( a,b )(PARTITION p1,|"
                  "                                 PARTITION p2)");
        EXPECT_EQ(ont::oraWalked(g), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("global-2.range");
        // The bound values stay on one line with their separators inside their parentheses;
        // the partitions stack in the column after the "(" that opens them.
        ont::OraToks t(
            u"GLOBAL PARTITION BY RANGE (a) (PARTITION p1 VALUES LESS THAN (10, 20) "
            u"TABLESPACE x, PARTITION p2 VALUES LESS THAN (MAXVALUE))");
        auto* g = t.make<_TOracleGlobal_partitioned_index>();
        g->Global = t(u"GLOBAL");
        g->Partition = t(u"PARTITION");
        g->By = t(u"BY");
        g->Range = t(u"RANGE");
        g->ColumnsLeftParen = t(u"(");
        g->Columns = t.list();
        ont::OraToks::add(g->Columns, t.name(u"a"));
        g->ColumnsRightParen = t(u")");
        g->PartitionsLeftParen = t(u"(");
        g->RangePartitions = t.list();
        // Builds a partition up to the "(" of its bound and leaves BoundValues empty. The caller
        // must add the values and then take BoundRightParen, because the number of values differs:
        // two for p1, one for p2.
        auto partition = [&](const char16_t* name) {
            auto* range = t.make<_TOracleIndex_partitioning_clause>();
            range->Partition = t(u"PARTITION");
            range->Name = t(name);
            range->Values = t(u"VALUES");
            range->Less = t(u"LESS");
            range->Than = t(u"THAN");
            range->BoundLeftParen = t(u"(");
            range->BoundValues = t.list();
            return range;
        };
        auto* p1 = partition(u"p1");
        ont::OraToks::add(p1->BoundValues, t(u"10"));
        TSourceToken* comma = t(u",");
        ont::OraToks::add(p1->BoundValues, t(u"20"), comma);
        p1->BoundRightParen = t(u")");
        // The tablespace is attached after the bound is closed, as in the source. It is the only
        // part of a partition that moves to a line of its own; p2 has none and stays on one line.
        auto* segment = t.make<_TOracleSegment_attributes_clause>();
        segment->Items = t.list();
        auto* ts = t.make<_TOracleSegment_attributes_clause_item>();
        ts->Tablespace = t(u"TABLESPACE");
        ts->TablespaceName = t(u"x");
        ont::OraToks::add(segment->Items, ts);
        p1->SegmentAttributes = segment;
        ont::OraToks::add(g->RangePartitions, p1);
        // This comma has to be taken before partition(u"p2") runs, since that call goes straight
        // on to the next PARTITION token.
        TSourceToken* between = t(u",");
        auto* p2 = partition(u"p2");
        ont::OraToks::add(p2->BoundValues, t(u"MAXVALUE"));
        p2->BoundRightParen = t(u")");
        ont::OraToks::add(g->RangePartitions, p2, between);
        g->PartitionsRightParen = t(u")");
        // The separating comma follows the last line of p1, after "TABLESPACE x", not the line
        // with the bound. "GLOBAL PARTITION BY RANGE ( a ) (" is 33 characters wide, which gives
        // the indent of both later lines.
        EXPECT_EQ(ont::oraLines(g->GetAsPrettyText()),
                  "GLOBAL PARTITION BY RANGE ( a ) (PARTITION p1 VALUES LESS THAN (10,20)|"
                  "                                 TABLESPACE x,|"
                  "                                 PARTITION p2 VALUES LESS THAN (MAXVALUE))");
        EXPECT_EQ(ont::oraWalked(g), ont::oraJoined(t.solid()));
    }
}

// Grows one node step by step and checks the text at each stage. The walk is compared only at the
// end, because the expected string holds all tokens, including those not yet attached.
TEST(OracleIndexNodes, HashPartitionsByQuantity) {
    ont::OraToks t(u"PARTITIONS 4 STORE IN (a) OVERFLOW STORE IN (b)");
    auto* q = t.make<_TOracleHash_partitions_by_quantity>();
    q->Partitions = t(u"PARTITIONS");
    q->Count = t(u"4");
    // A null Items list and, just below, an empty one must give the same text, with no blank after
    // the count.
    EXPECT_EQ(ont::oraLines(q->GetAsPrettyText()), "PARTITIONS 4");
    q->Items = t.list();
    EXPECT_EQ(ont::oraLines(q->GetAsPrettyText()), "PARTITIONS 4");
    // Uses take() for the name because the lambda serves both clauses, first for tablespace a and
    // then for b. Each call consumes a whole STORE IN ( name ).
    auto storeIn = [&] {
        auto* s = t.make<_TOracleStoreintablespace>();
        s->Store = t(u"STORE");
        s->In = t(u"IN");
        s->LeftParen = t(u"(");
        s->Names = t.list();
        ont::OraToks::add(s->Names, t.take());
        s->RightParen = t(u")");
        return s;
    };
    ont::OraToks::add(q->Items, storeIn());
    // The overflow entry wraps an ordinary STORE IN node, so one Items list mixes two node types.
    // OVERFLOW must be taken before storeIn() is called for it.
    auto* overflow = t.make<_TOracleOverflowstoreintablespace>();
    overflow->Overflow = t(u"OVERFLOW");
    overflow->StoreIn = storeIn();
    ont::OraToks::add(q->Items, overflow);
    // The second entry lines up under the first: "PARTITIONS 4 " is 13 characters wide, hence the
    // 13 blanks before OVERFLOW.
    EXPECT_EQ(ont::oraLines(q->GetAsPrettyText()),
              "PARTITIONS 4 STORE IN ( a )|             OVERFLOW STORE IN ( b )");
    EXPECT_EQ(ont::oraWalked(q), ont::oraJoined(t.solid()));
}

// Checks LOB partition storage with and without its optional tail, then a storage clause that
// holds two differently shaped items.
TEST(OracleIndexNodes, PartitionStorage) {
    struct Case {
        const char* id;
        const char16_t* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"lobpart-1.all", u"LOB (doc) STORE AS SECUREFILE seg (TABLESPACE users)",
         "LOB(doc) STORE AS SECUREFILE seg (TABLESPACE users)"},
        {"lobpart-2.bare", u"LOB (doc) STORE AS", "LOB(doc) STORE AS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ont::OraToks t(c.sql);
        auto* lob = t.make<_TOracleLOB_partitioning_storage>();
        lob->Lob = t(u"LOB");
        lob->LeftParen = t(u"(");
        lob->LobItem = t(u"doc");
        lob->RightParen = t(u")");
        lob->Store = t(u"STORE");
        lob->As = t(u"AS");
        // Tokens left after AS tell the cases apart: the first still has SECUREFILE and what
        // follows, while the second is used up, so its optional fields stay null and its text must
        // end at "AS".
        if (!t.allTaken()) {
            lob->FileKind = t(u"SECUREFILE");
            lob->SegmentName = t(u"seg");
            lob->TablespaceLeftParen = t(u"(");
            lob->Tablespace = t(u"TABLESPACE");
            lob->TablespaceName = t(u"users");
            lob->TablespaceRightParen = t(u")");
        }
        // The two parentheses are spaced differently: the one after LOB is glued to it, the one
        // after the segment name keeps a blank.
        EXPECT_EQ(ont::oraLines(lob->GetAsPrettyText()), c.expected);
        EXPECT_EQ(ont::oraWalked(lob), ont::oraJoined(t.solid()));
    }
    // Storage items: OVERFLOW with a tablespace, and the VARRAY form replacing everything.
    ont::OraToks t(u"OVERFLOW TABLESPACE x VARRAY v STORE AS BASICFILE LOB s");
    auto* storage = t.make<_TOraclePartitioning_storage_clause>();
    storage->Items = t.list();
    // Both items have the same type, and the fields that are set decide what is written. They are
    // added without a separator, since the source has no comma between them, and each gets its own
    // line.
    auto* overflow = t.make<_TOraclePartitioning_storage_clause_item>();
    overflow->Overflow = t(u"OVERFLOW");
    overflow->Tablespace = t(u"TABLESPACE");
    overflow->TablespaceName = t(u"x");
    auto* varray = t.make<_TOraclePartitioning_storage_clause_item>();
    varray->Varray = t(u"VARRAY");
    varray->VarrayItem = t(u"v");
    varray->Store = t(u"STORE");
    varray->As = t(u"AS");
    varray->FileKind = t(u"BASICFILE");
    varray->Lob = t(u"LOB");
    varray->LobSegment = t(u"s");
    ont::OraToks::add(storage->Items, overflow);
    ont::OraToks::add(storage->Items, varray);
    EXPECT_EQ(ont::oraLines(storage->GetAsPrettyText()),
              "OVERFLOW TABLESPACE x|VARRAY v STORE AS BASICFILE LOB s");
    EXPECT_EQ(ont::oraWalked(storage), ont::oraJoined(t.solid()));
}

// Fills a property list with a LOCAL clause and an attribute list of five entries, each entry
// using a different field of the same attribute type.
TEST(OracleIndexNodes, IndexPropertiesAndAttributes) {
    ont::OraToks t(u"LOCAL TABLESPACE users COMPUTE PCTFREE 5 NOLOGGING PARALLEL 2");
    auto* props = t.make<_TOracleIndexProperties>();
    props->Items = t.list();
    auto* local = t.make<_TOracleLocal_partitioned_index>();
    local->Local = t(u"LOCAL");
    ont::OraToks::add(props->Items, local);
    auto* attributes = t.make<_TOracleIndexAttributes>();
    attributes->Items = t.list();
    // Adds an empty attribute to the list and returns it for filling. It takes no token, so in a
    // line such as attribute()->OneWord = t(u"COMPUTE") the order in which the two sides are
    // evaluated does not matter.
    auto attribute = [&] {
        auto* a = t.make<_TOracleIndexAttribute>();
        ont::OraToks::add(attributes->Items, a);
        return a;
    };
    auto* ts = attribute();
    ts->First = t(u"TABLESPACE");
    ts->Second = t(u"users");
    attribute()->OneWord = t(u"COMPUTE");
    // The physical attributes clause has its own item list, so PCTFREE 5 sits three lists deep,
    // counting those of the properties and the attributes.
    auto* physical = t.make<_TOraclePhysical_attributes_clause>();
    physical->Items = t.list();
    auto* pctfree = t.make<_TOraclePhysical_attributes_clause_item>();
    pctfree->Keyword = t(u"PCTFREE");
    pctfree->Value = t(u"5");
    ont::OraToks::add(physical->Items, pctfree);
    attribute()->PhysicalAttributes = physical;
    auto* logging = t.make<_TOracleLoggingClause>();
    logging->Keyword = t(u"NOLOGGING");
    attribute()->Logging = logging;
    auto* parallel = t.make<_TOracleParallel_clause>();
    parallel->Keyword = t(u"PARALLEL");
    parallel->Degree = t(u"2");
    attribute()->Parallel = parallel;
    ont::OraToks::add(props->Items, attributes);
    // The list's items on lines of their own, the first starting the text.
    EXPECT_EQ(ont::oraLines(props->GetAsText()),
              "LOCAL|TABLESPACE users|COMPUTE|PCTFREE 5|NOLOGGING|PARALLEL 2");
    EXPECT_EQ(ont::oraWalked(props), ont::oraJoined(t.solid()));
    // Nothing below holds a nested statement, so DoParse succeeds with 0 even without an owner
    // statement.
    EXPECT_EQ(props->DoParse(nullptr), 0);
}

// Covers the forms of the clause that can be written without a nested statement; the run of
// DoParse over a raw CREATE INDEX node is tested at the end.
TEST(OracleIndexNodes, UsingIndexForms) {
    {
        SCOPED_TRACE("using-1.no");
        ont::OraToks t(u"USING NO INDEX");
        auto* u = t.make<_TOracleUsingIndexClause>();
        u->Using = t(u"USING");
        u->Middle = t(u"NO");
        u->Index = t(u"INDEX");
        EXPECT_EQ(ont::oraLines(u->GetAsPrettyText()), "USING NO INDEX");
        // Without a RawCreateIndex node there is nothing to parse: the null owner is accepted, 0
        // is returned and NestedStatement stays null.
        EXPECT_EQ(u->DoParse(nullptr), 0);
        EXPECT_EQ(u->NestedStatement, nullptr);
    }
    {
        SCOPED_TRACE("using-2.properties");
        ont::OraToks t(u"USING INDEX TABLESPACE x");
        auto* u = t.make<_TOracleUsingIndexClause>();
        u->Using = t(u"USING");
        u->Index = t(u"INDEX");
        auto* props = t.make<_TOracleIndexProperties>();
        props->Items = t.list();
        // The attribute goes straight into the property list, without the _TOracleIndexAttributes
        // wrapper of the previous test. Both ways are laid out alike, each attribute on its own
        // line.
        auto* attribute = t.make<_TOracleIndexAttribute>();
        attribute->First = t(u"TABLESPACE");
        attribute->Second = t(u"x");
        ont::OraToks::add(props->Items, attribute);
        u->IndexProperties = props;
        EXPECT_EQ(ont::oraLines(u->GetAsPrettyText()), "USING INDEX|TABLESPACE x");
        EXPECT_EQ(ont::oraWalked(u), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("using-3.create-index-not-parsed");
        // Before DoParse has made the nested statement, only the parentheses are written and
        // walked.
        ont::OraToks t(u"USING INDEX ( )");
        auto* u = t.make<_TOracleUsingIndexClause>();
        u->Using = t(u"USING");
        u->Index = t(u"INDEX");
        u->LeftParen = t(u"(");
        // The raw node carries no tokens, so it adds nothing to the text or the walk, and the two
        // parentheses end up side by side.
        u->RawCreateIndex = t.make<TKx_Node>();
        u->RightParen = t(u")");
        EXPECT_EQ(ont::oraLines(u->GetAsPrettyText()), "USING INDEX()");
        // The walk helper puts a blank between tokens, which is why the result reads "INDEX ( )"
        // while the pretty text glues the same tokens into "INDEX()".
        EXPECT_EQ(ont::oraWalked(u), "USING INDEX ( )");
    }
}

// Covers the clauses that name an index type and pass it parameter strings, with a partitioned
// LOCAL part, on a single partition item and with a bare LOCAL.
TEST(OracleIndexNodes, DomainAndXmlIndexClauses) {
    {
        SCOPED_TRACE("domain-1.parameters");
        ont::OraToks t(
            u"ctxsys.context LOCAL (PARTITION p1 PARAMETERS ('a'), PARTITION p2) "
            u"PARALLEL 2 PARAMETERS ('sync')");
        auto* x = t.make<_TOracleXMLIndex_clause>();
        x->Schema = t(u"ctxsys");
        x->Dot = t(u".");
        x->IndexTypeName = t(u"context");
        auto* local = t.make<_TOraclelocal_XMLIndex_clause>();
        local->Local = t(u"LOCAL");
        local->LeftParen = t(u"(");
        local->Items = t.list();
        auto* p1 = t.make<_TOraclePartition_parameters_item>();
        p1->Partition = t(u"PARTITION");
        p1->Name = t(u"p1");
        p1->Parameters = t(u"PARAMETERS");
        p1->LeftParen = t(u"(");
        p1->ParameterString = t(u"'a'");
        p1->RightParen = t(u")");
        ont::OraToks::add(local->Items, p1);
        TSourceToken* comma = t(u",");
        // p2 leaves its parameter fields unset, so it is written as "PARTITION p2" with no empty
        // parentheses after it.
        auto* p2 = t.make<_TOraclePartition_parameters_item>();
        p2->Partition = t(u"PARTITION");
        p2->Name = t(u"p2");
        ont::OraToks::add(local->Items, p2, comma);
        local->RightParen = t(u")");
        x->Local = local;
        auto* parallel = t.make<_TOracleParallel_clause>();
        parallel->Keyword = t(u"PARALLEL");
        parallel->Degree = t(u"2");
        x->Parallel = parallel;
        x->Parameters = t(u"PARAMETERS");
        x->LeftParen = t(u"(");
        x->ParameterString = t(u"'sync'");
        x->RightParen = t(u")");
        // The qualifier, dot and name without blanks; "(" glued to LOCAL; the later partition
        // in the column after it; no blanks inside the PARAMETERS parentheses.
        EXPECT_EQ(ont::oraLines(x->GetAsPrettyText()),
                  "ctxsys.context LOCAL(PARTITION p1 PARAMETERS ('a'),|"
                  "                     PARTITION p2) PARALLEL 2 PARAMETERS('sync')");
        EXPECT_EQ(ont::oraWalked(x), ont::oraJoined(t.solid()));
        // The test never sets NodeTag itself; a node built through make must already carry the tag
        // of its own type.
        EXPECT_EQ(x->NodeTag, T_OracleXMLIndex_clause);
    }
    {
        SCOPED_TRACE("domain-2.multi-line-string");
        // A parameter string of several lines is written as it stands: re-indenting its later
        // lines would change the literal.
        ont::OraToks t(u"PARTITION p PARAMETERS ('a\r\n  b')");
        auto* p = t.make<_TOraclePartition_parameters_item>();
        p->Partition = t(u"PARTITION");
        p->Name = t(u"p");
        p->Parameters = t(u"PARAMETERS");
        p->LeftParen = t(u"(");
        // The literal is a single token that spans two lines, so one take() consumes it whole,
        // line break included.
        p->ParameterString = t.take();
        p->RightParen = t(u")");
        // The break inside the literal appears as one "|", and the two blanks before b are those
        // of the source, not an indent added by the layout.
        EXPECT_EQ(ont::oraLines(p->GetAsPrettyText()), "PARTITION p PARAMETERS ('a|  b')");
    }
    {
        SCOPED_TRACE("domain-3.domain");
        ont::OraToks t(u"ctx LOCAL PARAMETERS ('x')");
        auto* d = t.make<_TOracleDomain_index_clause>();
        d->IndexType = t(u"ctx");
        auto* local = t.make<_TOracleLocal_domain_index_clause>();
        local->Local = t(u"LOCAL");
        d->Local = local;
        d->Parameters = t(u"PARAMETERS");
        d->LeftParen = t(u"(");
        d->ParameterString = t(u"'x'");
        d->RightParen = t(u")");
        EXPECT_EQ(ont::oraLines(d->GetAsPrettyText()), "ctx LOCAL PARAMETERS('x')");
        EXPECT_EQ(ont::oraWalked(d), ont::oraJoined(t.solid()));
        EXPECT_EQ(d->NodeTag, T_OracleDomain_index_clause);
        // A second check against another type's tag, so that two node types sharing one value
        // would not go unnoticed.
        EXPECT_NE(d->NodeTag, T_OracleIndexProperties);
    }
}

// Runs every pass over one long list: walk, text, XML and layout. A pass that went one call deeper
// for each item would use 1,000 nested calls here.
TEST(OracleIndexNodes, ThousandPartitionsWithoutRecursion) {
    // The checks below spell out the last name, p999, so a change to this count means changing
    // those literals too.
    constexpr int kPartitions = 1000;
    std::u16string sql = u"LOCAL (";
    for (int i = 0; i < kPartitions; ++i) {
        if (i > 0) sql += u", ";
        const std::string n = std::to_string(i);
        // Widening the string character by character is valid because std::to_string yields
        // nothing but ASCII digits here.
        sql += u"PARTITION p" + std::u16string(n.begin(), n.end()) + u" TABLESPACE t";
    }
    sql += u")";
    ont::OraToks t(sql);
    auto* local = t.make<_TOracleLocal_partitioned_index>();
    local->Local = t(u"LOCAL");
    local->RangeForm = oin::rangePartitions(t, kPartitions, true);
    // An assertion that stops the test: with tokens left over, the SQL and the built tree would
    // not match, and the comparisons below would say little.
    ASSERT_TRUE(t.allTaken());

    // Walk: every token in source order.
    EXPECT_EQ(ont::oraWalked(local), ont::oraJoined(t.solid()));
    // Text: one partition a line, each under the first.
    const std::string text = ont::oraLines(local->GetAsPrettyText());
    EXPECT_TRUE(text.starts_with("LOCAL (PARTITION p0 TABLESPACE t,|       PARTITION p1 "));
    EXPECT_TRUE(text.ends_with("|       PARTITION p999 TABLESPACE t)"));
    // 1,000 partitions on one line each are separated by 999 breaks; a tablespace moved to its own
    // line would raise the count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), kPartitions - 1);
    // XML: one element per partition node.
    const std::string xml = ToUtf8(local->GetAsXmlText());
    std::size_t items = 0;
    // The search text ends in "_item" so the enclosing table element is not counted, and begins
    // with "<" so closing tags are not. The ++at steps past each hit; without it find would return
    // the same position forever.
    for (std::size_t at = 0;
         (at = xml.find("<_TOracleOn_range_partitioned_table_item", at)) != std::string::npos; ++at)
        ++items;
    EXPECT_EQ(items, static_cast<std::size_t>(kPartitions));
    // Layout runs over the whole list.
    local->ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
    local->p3_outputsql(ofSql);
    EXPECT_NE(ToUtf8(local->p3_gettext()).find("p999"), std::string::npos);
}

// Follows DoParse through a failing bind and a repeat run, and checks that the clause can still be
// written and walked afterwards.
TEST(OracleIndexNodes, UsingIndexMakesItsCreateIndexStatement) {
    ont::OraToks t(u"USING INDEX ( )");
    auto* u = t.make<_TOracleUsingIndexClause>();
    u->Using = t(u"USING");
    u->Index = t(u"INDEX");
    u->LeftParen = t(u"(");
    u->RawCreateIndex = t.make<TKx_Node>();
    u->RightParen = t(u")");
    TCustomSqlStatement owner(DbVOracle);
    // A raw node that is no CREATE INDEX node: the nested statement refuses to bind it, DoParse
    // answers the failure; the statement stays, owned by the clause, and a second DoParse
    // replaces it. (A real nested CREATE INDEX binds: OracleDdl.UsingIndexCreateIndex.)
    EXPECT_EQ(u->DoParse(&owner), -1);
    // Has to stop the test on null, because the next line dereferences the statement.
    ASSERT_NE(u->NestedStatement, nullptr);
    EXPECT_EQ(u->NestedStatement->GetRoot(), u->RawCreateIndex);
    // The result is not checked on this second run; what matters is that a statement exists again
    // afterwards.
    u->DoParse(&owner);
    ASSERT_NE(u->NestedStatement, nullptr);
    EXPECT_TRUE(ToUtf8(u->GetAsPrettyText()).starts_with("USING INDEX("));
    // Only the first 13 characters are compared, exactly "USING INDEX (", so the check does not
    // depend on what the unbound nested statement contributes after the parenthesis.
    EXPECT_EQ(ont::oraWalked(u).substr(0, 13), "USING INDEX (");
}
