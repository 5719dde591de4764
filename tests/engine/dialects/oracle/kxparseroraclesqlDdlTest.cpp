// The Oracle SQL grammar on constraints, CREATE TABLE with its physical and table properties,
// index properties, CREATE INDEX and VIEW, ALTER TABLE, CREATE MATERIALIZED VIEW and its LOG, the
// DROP statements, COMMENT ON, CREATE SYNONYM and SEQUENCE, TRUNCATE, and the statements that
// are accepted without a tree.
#include <gtest/gtest.h>

#include "dialects/oracle/oracleconstraintnodes.h"
#include "dialects/oracle/oracleexternalnodes.h"
#include "dialects/oracle/oracleindexnodes.h"
#include "dialects/oracle/oraclepartitionnodes.h"
#include "dialects/oracle/oraclerawnodes.h"
#include "dialects/oracle/oraclestoragenodes.h"
#include "dialects/oracle/oracletablenodes.h"
#include "dialects/oracle/oracleviewnodes.h"
#include "kxparseroraclesqlTestHelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_xml.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_query.h"

namespace oratest {
namespace {

/// The constraints of the first column of "create table t (<column>)".
struct FirstColumn {
    // run is declared before column because the constructor body reads column out of run's root,
    // and both stay together for as long as a test looks at the tree.
    GrammarRun run;
    TKxColumnDef* column = nullptr;
    explicit FirstColumn(const std::string& def) : run("create table t (" + def + ")") {
        // When the statement is refused or gives another root, column stays null, so a test
        // asserts it before calling constraint(), which dereferences it without a check. The
        // definition may hold several columns, but element 0 is the one kept.
        if (auto* t = run.as<TKx_CreateTableStmt>()) column = nth<TKxColumnDef>(t->ElementList, 0);
    }
    TKxConstraint* constraint(int i) const { return nth<TKxConstraint>(column->Constraints, i); }
};

TEST(OracleSqlGrammarDdl, InlineConstraints) {
    {
        FirstColumn c("id number constraint pk primary key using index tablespace x disable");
        ASSERT_NE(c.column, nullptr);
        TKxConstraint* pk = c.constraint(0);
        EXPECT_EQ(pk->ConstraintType, ctPrimarykey);
        EXPECT_EQ(pk->ConstraintLevel, clColumn);
        EXPECT_EQ(ToUtf8(pk->ConstraintName), "pk");
        auto* state = dynamic_cast<_TOracleConstraintState*>(pk->TrailingNode);
        ASSERT_NE(state, nullptr);
        // "using index tablespace x" is one state item and "disable" the other. The tablespace
        // doesn't count as a third, because it goes into the properties of the index clause.
        ASSERT_EQ(count(state->Items), 2);
        auto* usingIndex = nth<_TOracleConstraintStateItem>(state->Items, 0)->UsingIndex;
        ASSERT_NE(dynamic_cast<_TOracleUsingIndexClause*>(usingIndex), nullptr);
        EXPECT_NE(static_cast<_TOracleUsingIndexClause*>(usingIndex)->IndexProperties, nullptr);
        EXPECT_EQ(text(nth<_TOracleConstraintStateItem>(state->Items, 1)->Disable), "disable");
    }
    {
        FirstColumn c("a varchar2(10) not null enable null default 0");
        ASSERT_NE(c.column, nullptr);
        // ENABLE does not count as a constraint: it hangs on the NOT NULL before it as its
        // TrailingNode. That leaves NOT NULL, NULL and DEFAULT.
        ASSERT_EQ(count(c.column->Constraints), 3);
        TKxConstraint* notNull = c.constraint(0);
        EXPECT_EQ(notNull->ConstraintType, ctNotnull);
        EXPECT_EQ(text(notNull->_stNot), "not");
        ASSERT_NE(notNull->TrailingNode, nullptr);
        TKxConstraint* null = c.constraint(1);
        EXPECT_EQ(null->ConstraintType, ctNull);
        EXPECT_EQ(null->TrailingNode, nullptr);
        // The NOT stays the constraint's own stand-in, not a source token.
        EXPECT_NE(null->_stNot, notNull->_stNot);
        TKxConstraint* def = c.constraint(2);
        EXPECT_EQ(def->ConstraintType, ctDefault);
        EXPECT_EQ(text(def->_stDefault), "default");
        EXPECT_NE(def->Expression, nullptr);
    }
    {
        FirstColumn c("p number references p (id) on delete cascade");
        ASSERT_NE(c.column, nullptr);
        TKxConstraint* ref = c.constraint(0);
        EXPECT_EQ(ref->ConstraintType, ctReference);
        TKxConstraintRefClause* r = ref->RefClause;
        ASSERT_NE(r, nullptr);
        // Without a MATCH clause the kind is ckmNone, so the enum tells whether one was written.
        EXPECT_EQ(r->KeyMatch, ckmNone);
        EXPECT_EQ(r->KeyAction, catDelete);
        EXPECT_EQ(r->KeyDeleteReference, ckrCascade);
        // The parentheses and the names are kept apart: ColumnsNode holds the two brackets, while
        // RefColumnList holds the column.
        EXPECT_EQ(raw(r->ColumnsNode), "( )");
        EXPECT_EQ(count(r->RefColumnList), 1);
        // The words of the action fill the token slots from left to right as written, one word per
        // slot.
        EXPECT_EQ(text(r->ActionGroup->Token1), "on");
        EXPECT_EQ(text(r->ActionGroup->Token2), "delete");
        EXPECT_EQ(text(r->ActionGroup->Token3), "cascade");
    }
    {
        FirstColumn c("p number references p match partial");
        TKxConstraintRefClause* r = c.constraint(0)->RefClause;
        EXPECT_EQ(r->KeyMatch, ckmPartial);
        EXPECT_EQ(text(r->MatchGroup->Token2), "partial");
        // "references p" without parentheses leaves the list null and not empty, so code that
        // walks the referenced columns has to allow for a null pointer.
        EXPECT_EQ(r->RefColumnList, nullptr);
        EXPECT_EQ(r->KeyAction, catNone);
    }
    {
        // A column with constraints only, and one with a type only.
        FirstColumn c("a check (a > 0), b date");
        ASSERT_NE(c.column, nullptr);
        // The type is optional for the grammar. A null ColumnType with constraints present is a
        // valid column, and so is the reverse, as column b shows.
        EXPECT_EQ(c.column->ColumnType, nullptr);
        EXPECT_EQ(c.constraint(0)->ConstraintType, ctCheck);
        auto* t = c.run.as<TKx_CreateTableStmt>();
        auto* b = nth<TKxColumnDef>(t->ElementList, 1);
        EXPECT_NE(b->ColumnType, nullptr);
        EXPECT_EQ(b->Constraints, nullptr);
        // A comma is stored on the element after it, so the first element of a list has none and
        // the second carries the one between them.
        EXPECT_EQ(text(b->SeparatorToken), ",");
    }
}

TEST(OracleSqlGrammarDdl, OutOfLineConstraints) {
    ORA_ROOT(
        TKx_CreateTableStmt, run,
        "create table t (a number, b number, "
        "constraint fk foreign key (a, b) references p on update set null on delete no action, "
        "foreign key (a) , "
        "constraint ck check (a > 0) not deferrable initially immediate, "
        "unique (a, b), primary key (a))");
    // Two columns and five constraints share one list in source order, so the constraints start at
    // index 2.
    ASSERT_EQ(count(root->ElementList), 7);
    auto* fk = nth<TKxConstraint>(root->ElementList, 2);
    EXPECT_EQ(fk->ConstraintType, ctForeignkey);
    EXPECT_EQ(fk->ConstraintLevel, clTable);
    EXPECT_EQ(count(fk->ColumnList), 2);
    TKxConstraintRefClause* r = fk->RefClause;
    ASSERT_NE(r, nullptr);
    // Both actions give the combined value catDeleteUpdate although UPDATE was written first.
    // Which reference belongs to which action is read from the two fields below, not from the
    // order.
    EXPECT_EQ(r->KeyAction, catDeleteUpdate);
    EXPECT_EQ(r->KeyDeleteReference, ckrNoAction);
    EXPECT_EQ(r->KeyUpdateReference, ckrSetNull);
    // The enum values lose the written order, but the eight token slots keep it: the update part
    // fills slots 1 to 4 and the delete part 5 to 8.
    const char* words[] = {"on", "update", "set", "null", "on", "delete", "no", "action"};
    TSourceToken* slots[] = {r->ActionGroup->Token1, r->ActionGroup->Token2, r->ActionGroup->Token3,
                             r->ActionGroup->Token4, r->ActionGroup->Token5, r->ActionGroup->Token6,
                             r->ActionGroup->Token7, r->ActionGroup->Token8};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(text(slots[i]), words[i]) << i;
    auto* bare = nth<TKxConstraint>(root->ElementList, 3);
    EXPECT_EQ(bare->ConstraintType, ctForeignkey);
    // FOREIGN KEY without REFERENCES is accepted, so RefClause may be null even when the type is
    // ctForeignkey.
    EXPECT_EQ(bare->RefClause, nullptr);
    auto* ck = nth<TKxConstraint>(root->ElementList, 4);
    EXPECT_EQ(ck->ConstraintType, ctCheck);
    auto* state = dynamic_cast<_TOracleConstraintState*>(ck->TrailingNode);
    ASSERT_NE(state, nullptr);
    // "not deferrable" is one item, with NOT in First, and "initially immediate" is the second.
    ASSERT_EQ(count(state->Items), 2);
    EXPECT_EQ(text(nth<_TOracleConstraintStateItem>(state->Items, 0)->First), "not");
    EXPECT_EQ(text(nth<_TOracleConstraintStateItem>(state->Items, 1)->InitiallyWhen), "immediate");
    EXPECT_EQ(nth<TKxConstraint>(root->ElementList, 5)->ConstraintType, ctUnique);
    EXPECT_EQ(count(nth<TKxConstraint>(root->ElementList, 6)->ColumnList), 1);
}

TEST(OracleSqlGrammarDdl, CreateTableForms) {
    {
        ORA_ROOT(TKx_CreateTableStmt, run,
                 "create global temporary table t (a number) on commit preserve rows");
        EXPECT_EQ(root->TempTableType, tttGlobalTemporary);
        auto* onCommit = dynamic_cast<TKx_DummyNode*>(root->Slot13);
        ASSERT_NE(onCommit, nullptr);
        EXPECT_EQ(text(onCommit->Token3), "preserve");
        // The brackets are the statement's own tokens, but GLOBAL TEMPORARY and ON COMMIT are not
        // among them; the latter sits in a node of its own in Slot13.
        EXPECT_EQ(raw(root), "create table ( )");
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run, "create table t as select * from u");
        EXPECT_EQ(root->TempTableType, tttnone);
        // The clause node is there even for a table that isn't temporary. Its Token1 is what is
        // null, so testing the node pointer would give the wrong answer.
        EXPECT_EQ(root->TemporaryClause->Token1, nullptr);
        EXPECT_NE(root->Query, nullptr);
        EXPECT_EQ(text(root->_stAs), "as");
        EXPECT_EQ(root->ElementList, nullptr);
        EXPECT_EQ(raw(root), "create table");
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run, "create table t (a, b) nologging as select x, y from u");
        // Columns without types are collected in NameList. They depend on the AS query: "create
        // table t (a)" without one is among the refused statements below.
        EXPECT_EQ(count(root->NameList), 2);
        EXPECT_NE(root->Slot11, nullptr);
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run, "create table t (a number) cache tablespace x");
        // IntSlot1 records the order: 1 when CACHE comes before the physical properties, 0 in the
        // next block where it follows TABLESPACE. The two slots alone can't tell these apart, so
        // the flag is needed to write the clauses back in place.
        EXPECT_EQ(root->IntSlot1, 1);
        EXPECT_NE(root->Slot11, nullptr);
        EXPECT_NE(root->Slot12, nullptr);
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run, "create table t (a number) tablespace x cache");
        EXPECT_EQ(root->IntSlot1, 0);
    }
    {
        // UNLIMITED is reserved, but the facade's retry hands it over as a name after MAXEXTENTS.
        ORA_ROOT(TKx_CreateTableStmt, run,
                 "create table t (a number) storage (maxextents unlimited)");
        EXPECT_NE(root->Slot11, nullptr);
    }
    {
        GrammarRun run("create table t of person_t");
        // An object table is accepted but builds no root. A caller has to ask accepted() and must
        // not take a null root for a refusal.
        EXPECT_TRUE(run.accepted());
        EXPECT_EQ(run.root, nullptr);
    }
    // The first two show the limits of CACHE ahead of other properties: it can't be followed
    // directly by PARALLEL, nor can the properties alternate with NOCACHE. Partitioning is left
    // out of the grammar, and a column without a type needs a query.
    const char* refused[] = {
        "create table t (a number) cache parallel",
        "create table t (a number) cache tablespace x nocache tablespace y",
        "create table t (a number) partition by range (a) (partition p values less than (1))",
        "create table t (a)",
    };
    for (const char* sql : refused) {
        GrammarRun run(sql);
        EXPECT_FALSE(run.accepted()) << sql;
    }
}

TEST(OracleSqlGrammarDdl, PhysicalProperties) {
    {
        ORA_ROOT(TKx_CreateTableStmt, run,
                 "create table t (a number) pctfree 10 pctused 40 tablespace users nologging "
                 "compress storage (initial 64 k next 1 m freelist groups 2 freelists 3 maxextents "
                 "big)");
        auto* props = dynamic_cast<_TOraclePhysical_properties*>(root->Slot11);
        ASSERT_NE(props, nullptr);
        auto* segment = dynamic_cast<_TOracleSegment_attributes_clause*>(props->SegmentAttributes);
        ASSERT_NE(segment, nullptr);
        // PCTFREE 10 and PCTUSED 40 stand side by side and share one item. TABLESPACE, NOLOGGING,
        // COMPRESS and STORAGE add one each, which makes five.
        ASSERT_EQ(count(segment->Items), 5);
        auto* first = nth<_TOracleSegment_attributes_clause_item>(segment->Items, 0);
        auto* physical =
            dynamic_cast<_TOraclePhysical_attributes_clause*>(first->PhysicalAttributes);
        ASSERT_NE(physical, nullptr);
        EXPECT_EQ(count(physical->Items), 2);
        // STORAGE is a physical attribute like PCTFREE, but other attributes stand between them,
        // so it opens a second physical clause and isn't added to the first.
        auto* last = nth<_TOracleSegment_attributes_clause_item>(segment->Items, 4);
        auto* storageItem =
            dynamic_cast<_TOraclePhysical_attributes_clause*>(last->PhysicalAttributes);
        ASSERT_NE(storageItem, nullptr);
        auto* storage = dynamic_cast<_TOracleStorageClause*>(
            nth<_TOraclePhysical_attributes_clause_item>(storageItem->Items, 0)->Storage);
        ASSERT_NE(storage, nullptr);
        // The five parameters are INITIAL, NEXT, FREELIST GROUPS, FREELISTS and MAXEXTENTS. A size
        // with a unit, such as "64 k", stays one parameter with the unit in Token3.
        ASSERT_EQ(count(storage->Params), 5);
        auto* initial = nth<TKx_DummyNode>(storage->Params, 0);
        EXPECT_EQ(text(initial->Token3), "k");
        // FREELIST GROUPS is filed under the code of FREELISTS.
        auto* groups = nth<TKx_DummyNode>(storage->Params, 2);
        auto* freelists = nth<TKx_DummyNode>(storage->Params, 3);
        EXPECT_EQ(text(groups->Token2), "groups");
        EXPECT_EQ(groups->Int1, freelists->Int1);
        EXPECT_NE(groups->Int1, initial->Int1);
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run,
                 "create table t (a number primary key) organization index pctthreshold 20 "
                 "including a overflow tablespace x");
        auto* props = dynamic_cast<_TOraclePhysical_properties*>(root->Slot11);
        ASSERT_NE(props, nullptr);
        EXPECT_EQ(text(props->Index), "index");
        auto* iot = dynamic_cast<_TOracleIndex_org_table_clause*>(props->IndexOrgTable);
        ASSERT_NE(iot, nullptr);
        // "pctthreshold 20" is the first item. "including a overflow tablespace x" is the second
        // as a whole, since the overflow clause holds the INCLUDING column as well as its own
        // segment attributes.
        ASSERT_EQ(count(iot->Items), 2);
        auto* overflow = dynamic_cast<_TOracleIndex_org_overflow_clause*>(
            nth<_TOracleIndex_org_table_clause_item>(iot->Items, 1)->Overflow);
        ASSERT_NE(overflow, nullptr);
        EXPECT_EQ(text(overflow->ColumnName), "a");
        EXPECT_NE(overflow->SegmentAttributes, nullptr);
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run,
                 "create table ext (a number) organization external (type oracle_loader "
                 "default directory d access parameters (records delimited by newline "
                 "fields terminated by ',') location (d:'a.dat', 'b.dat')) reject limit unlimited");
        auto* props = dynamic_cast<_TOraclePhysical_properties*>(root->Slot11);
        ASSERT_NE(props, nullptr);
        auto* ext = dynamic_cast<_TOracleExternal_table_clause*>(props->ExternalTable);
        ASSERT_NE(ext, nullptr);
        EXPECT_EQ(text(ext->DriverName), "oracle_loader");
        // The reject limit follows the closing bracket and is kept on the table clause; the
        // directory, access parameters and locations are reached through DataProperties.
        EXPECT_EQ(text(ext->LimitValue), "unlimited");
        auto* data = dynamic_cast<_TOracleExternal_data_properties*>(ext->DataProperties);
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data->OpaqueSpec, nullptr);
        ASSERT_EQ(count(data->Locations), 2);
        auto* second = nth<_TOracleDirectory_location>(data->Locations, 1);
        // The directory before a file is optional. It is null for 'b.dat' and is not copied from
        // the 'd' of the location before it.
        EXPECT_EQ(second->Directory, nullptr);
        EXPECT_EQ(text(second->SeparatorToken), ",");
        EXPECT_EQ(text(nth<_TOracleDirectory_location>(data->Locations, 0)->Directory), "d");
    }
    {
        ORA_ROOT(TKx_CreateTableStmt, run,
                 "create table t (a number, doc clob) lob (doc) store as doc_seg "
                 "(tablespace lobs enable storage in row chunk 8192 nocache)");
        // Physical properties are read from Slot11 and table properties, LOB storage among them,
        // from Slot12. Each slot has its own node type, so a cast on the wrong slot gives null.
        auto* props = dynamic_cast<_TOracleCreate_table_properties*>(root->Slot12);
        ASSERT_NE(props, nullptr);
        auto* lob = dynamic_cast<_TOracleLob_storage_clause*>(
            nth<_TOraclecolumn_properties>(props->ColumnProperties, 0)->LobStorage);
        ASSERT_NE(lob, nullptr);
        EXPECT_EQ(text(lob->SegmentName), "doc_seg");
        auto* params = dynamic_cast<_TOracleLob_Storage_parameters_item*>(lob->Parameters);
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->Kind, 2);
        // Four settings are written between the brackets but three parameters are expected, so the
        // number of settings in the source can't be used as the length of this list.
        EXPECT_EQ(count(params->Params), 3);
        EXPECT_EQ(nth<_TOracleLob_parameters_item>(params->Params, 1)->Kind, 3);
    }
}

TEST(OracleSqlGrammarDdl, CreateIndexAndIndexProperties) {
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run, "create unique index i on t (a desc, b)");
        EXPECT_EQ(root->IndexKind, ctoUnique);
        EXPECT_EQ(text(root->_stIndexKind), "unique");
        ASSERT_EQ(count(root->ElementList), 2);
        // The sort direction is held in Int1 of the key: 2 for the column written with DESC and 0
        // for b, which has no direction.
        EXPECT_EQ(nth<TKx_DummyNode>(root->ElementList, 0)->Int1, 2);
        EXPECT_EQ(nth<TKx_DummyNode>(root->ElementList, 1)->Int1, 0);
        EXPECT_EQ(text(item(root->ElementList, 1)->SeparatorToken), ",");
        // An index without any property has a null node here, unlike the temporary clause of
        // CREATE TABLE, which is present but empty.
        EXPECT_EQ(root->IndexProperties, nullptr);
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run, "create bitmap index i on t (upper(a)) local");
        EXPECT_EQ(root->IndexKind, ctoBitmap);
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        ASSERT_NE(props, nullptr);
        // LOCAL alone is enough to make a property item, even with no partition list after it.
        EXPECT_NE(nth<_TOracleLocal_partitioned_index>(props->Items, 0), nullptr);
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (a) local tablespace x nologging compress 2 online reverse");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        // LOCAL is the first item. The five attributes after it, TABLESPACE, NOLOGGING, COMPRESS
        // 2, ONLINE and REVERSE, are gathered in one second item and not listed singly.
        ASSERT_EQ(count(props->Items), 2);
        auto* attrs = nth<_TOracleIndexAttributes>(props->Items, 1);
        ASSERT_NE(attrs, nullptr);
        EXPECT_EQ(count(attrs->Items), 5);
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (a) local store in (t1) "
                 "(partition p1, partition p2 tablespace x store in (t2))");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        auto* local = nth<_TOracleLocal_partitioned_index>(props->Items, 0);
        // With STORE IN ahead of the partition list the index takes the hash form. Its entries
        // still have the range item type, so the cast below has to name that type.
        auto* hash = dynamic_cast<_TOracleOn_hash_partitioned_table*>(local->HashForm);
        ASSERT_NE(hash, nullptr);
        ASSERT_EQ(count(hash->Items), 2);
        auto* p2 = nth<_TOracleOn_range_partitioned_table_item>(hash->Items, 1);
        // Of the words after p2, "tablespace x" is counted as the one attribute, while "store in
        // (t2)" goes to Subpartition.
        EXPECT_EQ(count(p2->Attributes), 1);
        EXPECT_NE(p2->Subpartition, nullptr);
        EXPECT_EQ(text(p2->SeparatorToken), ",");
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (a, b) global partition by range (a, b) "
                 "(partition p values less than (10, 20) tablespace x, "
                 "partition q values less than (maxvalue, maxvalue))");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        auto* global = nth<_TOracleGlobal_partitioned_index>(props->Items, 0);
        ASSERT_NE(global, nullptr);
        ASSERT_EQ(count(global->RangePartitions), 2);
        auto* p = nth<_TOracleIndex_partitioning_clause>(global->RangePartitions, 0);
        // The list after LESS THAN is kept value by value with its brackets in separate tokens.
        // MAXVALUE counts as a bound value like a number, as partition q shows.
        EXPECT_EQ(count(p->BoundValues), 2);
        EXPECT_EQ(text(p->BoundLeftParen), "(");
        EXPECT_EQ(text(p->BoundRightParen), ")");
        EXPECT_NE(p->SegmentAttributes, nullptr);
        auto* q = nth<_TOracleIndex_partitioning_clause>(global->RangePartitions, 1);
        EXPECT_EQ(text(q->SeparatorToken), ",");
        EXPECT_EQ(count(q->BoundValues), 2);
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (a) global partition by hash (a) "
                 "(partition p1 tablespace x, partition p2 overflow tablespace y compress, "
                 "partition)");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        auto* global = nth<_TOracleGlobal_partitioned_index>(props->Items, 0);
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(text(global->Hash), "hash");
        // Hash and Range exclude each other here: the token of the method that was written is set
        // and the other is null.
        EXPECT_EQ(global->Range, nullptr);
        auto* hash = dynamic_cast<_TOracleIndividual_hash_partitions*>(global->IndividualHash);
        ASSERT_NE(hash, nullptr);
        ASSERT_EQ(count(hash->Items), 3);
        auto* p2 = nth<_TOracleIndividual_hash_partition_item>(hash->Items, 1);
        auto* storage = dynamic_cast<_TOraclePartitioning_storage_clause*>(p2->Storage);
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(count(storage->Items), 2);  // OVERFLOW TABLESPACE y, COMPRESS
        // The third entry is the bare word PARTITION. It still counts as a partition, so Name has
        // to be tested before it is used.
        EXPECT_EQ(nth<_TOracleIndividual_hash_partition_item>(hash->Items, 2)->Name, nullptr);
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (a) global partition by hash (a) partitions 4 "
                 "store in (t1, t2) overflow store in (t3) compress");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        ASSERT_EQ(count(props->Items), 2);  // COMPRESS is an index attribute
        auto* global = nth<_TOracleGlobal_partitioned_index>(props->Items, 0);
        auto* quantity = dynamic_cast<_TOracleHash_partitions_by_quantity*>(global->HashByQuantity);
        ASSERT_NE(quantity, nullptr);
        EXPECT_EQ(text(quantity->Count), "4");
        // The two items are "store in (t1, t2)" and "overflow store in (t3)". The number of
        // partitions is kept as its token, not as an integer.
        EXPECT_EQ(count(quantity->Items), 2);
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (doc) indextype is ctxsys.context");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        auto* domain = dynamic_cast<_TOracleDomain_index_clause*>(props->DomainIndex);
        ASSERT_NE(domain, nullptr);
        // The schema, the dot and the type name are separate tokens, so each can be placed or
        // changed without splitting a qualified name.
        EXPECT_EQ(text(domain->Schema), "ctxsys");
        EXPECT_EQ(text(domain->Dot), ".");
        EXPECT_EQ(text(domain->IndexType), "context");
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (doc) indextype is xdb.xmlindex local "
                 "(partition p1 parameters ('a')) parameters ('paths (include (/a))')");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        // The name of the index type decides the node: xdb.xmlindex fills XmlIndex and leaves
        // DomainIndex null, while ctxsys.context above gave a domain index.
        EXPECT_EQ(props->DomainIndex, nullptr);
        auto* xml = dynamic_cast<_TOracleXMLIndex_clause*>(props->XmlIndex);
        ASSERT_NE(xml, nullptr);
        EXPECT_EQ(text(xml->Schema), "xdb");
        EXPECT_EQ(text(xml->IndexTypeName), "xmlindex");
        EXPECT_NE(dynamic_cast<_TOraclelocal_XMLIndex_clause*>(xml->Local), nullptr);
        // The last PARAMETERS is the one of the whole index; the one in the partition list does
        // not replace it. The text keeps its quotes.
        EXPECT_EQ(text(xml->ParameterString), "'paths (include (/a))'");
    }
    {
        ORA_ROOT(TKx_CreateIndexSqlStatement, run,
                 "create index i on t (doc) indextype is ctx local (partition p1 parameters 'a', "
                 "partition p2 parameters ('b')) parallel 4 parameters ('c')");
        auto* props = dynamic_cast<_TOracleIndexProperties*>(root->IndexProperties);
        auto* domain = dynamic_cast<_TOracleDomain_index_clause*>(props->DomainIndex);
        ASSERT_NE(domain, nullptr);
        EXPECT_EQ(text(domain->IndexType), "ctx");
        EXPECT_EQ(text(domain->ParameterString), "'c'");
        auto* local = dynamic_cast<_TOracleLocal_domain_index_clause*>(domain->Local);
        ASSERT_EQ(count(local->Items), 2);
        // The brackets around a parameter string are optional within the partition list, and a
        // null LeftParen is how the tree tells the two spellings apart.
        EXPECT_EQ(nth<_TOraclePartition_parameters_item>(local->Items, 0)->LeftParen, nullptr);
        EXPECT_NE(nth<_TOraclePartition_parameters_item>(local->Items, 1)->LeftParen, nullptr);
        // PARALLEL stands between the local partitions and the PARAMETERS of the index, so both
        // neighbours have to survive it.
        EXPECT_NE(domain->Parallel, nullptr);
    }
    // In the first one index attributes stand on both sides of LOCAL, in the last PARTITIONS has
    // no number after it.
    const char* refused[] = {
        "create index i on t (a) tablespace x local tablespace y",
        // A bound is written in parentheses.
        "create index i on t (a) global partition by range (a) (partition p values less than 10)",
        "create index i on t (a) global partition by hash (a) partitions",
    };
    for (const char* sql : refused) {
        GrammarRun run(sql);
        EXPECT_FALSE(run.accepted()) << sql;
    }
}

TEST(OracleSqlGrammarDdl, CreateView) {
    {
        ORA_ROOT(TKx_CreateViewSqlStatement, run,
                 "create or replace force view v (a, b) as select x, y from t "
                 "with check option constraint ck");
        EXPECT_EQ(root->ReplaceOption, rotReplace);
        EXPECT_EQ(root->ForceOption, fotForce);
        EXPECT_EQ(text(root->_stForce), "force");
        // The words come in the order in which the node holds them, not in source order: OR
        // REPLACE is last although it was written second. FORCE is absent because it has its own
        // field.
        EXPECT_EQ(raw(root), "create view as or replace");
        EXPECT_EQ(root->ViewRestriction, vrtWithCheckOption);
        EXPECT_EQ(ToUtf8(root->RestrictionConstraintName), "ck");
        auto* aliases = dynamic_cast<_TOracleViewAliasClause*>(root->ViewAliasClause);
        ASSERT_NE(aliases, nullptr);
        EXPECT_EQ(count(aliases->Items), 2);
    }
    {
        ORA_ROOT(TKx_CreateViewSqlStatement, run,
                 "create view v (a, b not null, constraint pk primary key (a) rely disable "
                 "novalidate) as select 1, 2 from dual");
        EXPECT_EQ(root->ReplaceOption, rotNone);
        EXPECT_EQ(root->ViewRestriction, vrtNone);
        // The restriction node is present for a view without a restriction and shows this by Int1
        // being 0. ViewRestriction gives the same answer without looking into the node.
        ASSERT_NE(root->RestrictionNode, nullptr);
        EXPECT_EQ(root->RestrictionNode->Int1, 0);
        auto* aliases = dynamic_cast<_TOracleViewAliasClause*>(root->ViewAliasClause);
        // The two columns and the table-level constraint share one list. An entry with
        // OutOfLineConstraint set is no column, so the length of the list isn't the number of
        // columns.
        ASSERT_EQ(count(aliases->Items), 3);
        EXPECT_EQ(count(nth<_TOracleViewAliasItem>(aliases->Items, 1)->InlineConstraints), 1);
        EXPECT_NE(nth<_TOracleViewAliasItem>(aliases->Items, 2)->OutOfLineConstraint, nullptr);
    }
    {
        ORA_ROOT(TKx_CreateViewSqlStatement, run,
                 "create view v as select a from t with read only");
        EXPECT_EQ(root->ViewRestriction, vrtWithReadOnly);
        EXPECT_EQ(root->ForceOption, fotNone);
    }
}

TEST(OracleSqlGrammarDdl, DropTruncateCommentSynonymSequence) {
    {
        ORA_ROOT(TKx_DropTableStmt, run, "drop table s.t purge");
        EXPECT_EQ(text(root->_stPurge), "purge");
        EXPECT_EQ(root->_stCascade, nullptr);
        EXPECT_EQ(root->_stConstraints, nullptr);
        // PURGE is reached through its own field and is not repeated among the words of the
        // statement.
        EXPECT_EQ(raw(root), "drop table");
    }
    {
        ORA_ROOT(TKx_DropViewSqlStatement, run, "drop view v cascade constraints");
        EXPECT_TRUE(root->Cascade);
        // For a view, CASCADE CONSTRAINTS sets a flag and also stays among the statement's own
        // words, unlike PURGE of DROP TABLE above.
        EXPECT_EQ(raw(root), "drop view cascade constraints");
    }
    {
        ORA_ROOT(TKx_DropIndexSqlStatement, run, "drop index i force");
        EXPECT_TRUE(root->WithForce);
    }
    {
        // DROP STORAGE builds a tree, while REUSE STORAGE is among the refused statements at the
        // end of these tests.
        ORA_ROOT(TKx_TruncateTable, run, "truncate table t drop storage");
        EXPECT_EQ(text(root->TruncateKeyword), "truncate");
        EXPECT_EQ(str(root->TableName), "t");
    }
    {
        ORA_ROOT(_TOracleCommentOnSqlStmt, run, "comment on column t.c is 'x'");
        EXPECT_EQ(root->ObjectKind, ttObjField);
        EXPECT_EQ(text(root->Column), "column");
        // The token of the object kind is set for the kind written, here Column, and Table is
        // null. ObjectKind says the same as an enum.
        EXPECT_EQ(root->Table, nullptr);
        EXPECT_EQ(str(root->ColumnName), "t.c");
        EXPECT_EQ(text(root->CommentString), "'x'");
    }
    {
        ORA_ROOT(_TOracleCommentOnSqlStmt, run, "comment on materialized view mv is 'x'");
        EXPECT_EQ(root->ObjectKind, ttobjMaterializedView);
        EXPECT_EQ(text(root->Materialized), "materialized");
        EXPECT_EQ(text(root->View), "view");
    }
    {
        ORA_ROOT(_TOracleCreateSynonymStmt, run, "create public synonym s for o.t");
        EXPECT_EQ(text(root->Public), "public");
        // Or stays null without OR REPLACE, so the pointer tells the two forms of the statement
        // apart.
        EXPECT_EQ(root->Or, nullptr);
        EXPECT_EQ(str(root->Target), "o.t");
    }
    {
        ORA_ROOT(_TOracleCreateSequenceStmt, run,
                 "create sequence s start with -1 increment by 2 nocache");
        ASSERT_EQ(count(root->Options), 3);
        auto* start = nth<TKx_SequenceOption>(root->Options, 0);
        EXPECT_EQ(start->OptionType, sot_start_with);
        auto* value = dynamic_cast<TKxCustomExpression*>(start->OptionValue);
        ASSERT_NE(value, nullptr);
        // "-1" is not a single constant: the minus makes a unary expression around the 1. Code
        // that reads the start value has to handle this form as well.
        EXPECT_EQ(value->ExprType, Expr_Unary);
        EXPECT_EQ(nth<TKx_SequenceOption>(root->Options, 2)->OptionType, sot_nocache);
    }
    {
        ORA_ROOT(_TOracleCreateSequenceStmt, run, "create sequence s");
        // No options means a null list, not an empty one, so the pointer has to be tested before
        // the list is walked.
        EXPECT_EQ(root->Options, nullptr);
    }
}

/// The options of an ALTER TABLE statement.
struct AlterRun {
    GrammarRun run;
    TKx_alterTableStmt* root = nullptr;
    // root is null when the statement is refused or gives another root. The accessors below
    // dereference it, which is why the tests assert it first.
    explicit AlterRun(const std::string& sql) : run(sql) { root = run.as<TKx_alterTableStmt>(); }
    TKxAlterTableOption* option(int i) const {
        return nth<TKxAlterTableOption>(root->AlterOptions, i);
    }
    int options() const { return count(root->AlterOptions); }
    _TOracleEnable_disable_clause* enable() const {
        // The cast passes a null clause through, so the result is null for a statement without
        // ENABLE or DISABLE; a test asserts it or relies on the clause being there.
        return dynamic_cast<_TOracleEnable_disable_clause*>(root->EnableDisableClause);
    }
};

TEST(OracleSqlGrammarDdl, AlterTablePropertiesAndColumns) {
    {
        AlterRun a("alter table t pctfree 10 pctused 40 cache nologging");
        ASSERT_NE(a.root, nullptr);
        // PCTFREE and PCTUSED are two options here, where CREATE TABLE puts them into one item.
        // CACHE and NOLOGGING follow with kinds of their own.
        ASSERT_EQ(a.options(), 4);
        const TKxAlterTableOptionType kinds[] = {atoOraclePhysicalAttrs, atoOraclePhysicalAttrs,
                                                 atoOracleTableP, atoOracleLogClause};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(a.option(i)->AlterTableOptionType, kinds[i]) << i;
        EXPECT_EQ(text(a.root->_stAlter), "alter");
    }
    {
        AlterRun a("alter table t add a number drop column b");
        ASSERT_NE(a.root, nullptr);
        // The two clauses need no comma between them. The words "add a number" end at DROP, which
        // begins the second option.
        ASSERT_EQ(a.options(), 2);
        EXPECT_EQ(a.option(0)->AlterTableOptionType, atoAddColumn);
        // A single added column without brackets still goes into a list of one, and
        // IsParenthesised tells whether brackets have to be written around it.
        EXPECT_EQ(count(a.option(0)->ElementList), 1);
        EXPECT_FALSE(a.option(0)->IsParenthesised);
        TKxAlterTableOption* drop = a.option(1);
        EXPECT_EQ(drop->AlterTableOptionType, atoDropColumn);
        ASSERT_NE(drop->DropColumnNode, nullptr);
        // Int2 tells the forms of the clause apart: 3 for one column named after DROP COLUMN, and
        // 2 further down for SET UNUSED with a list in brackets.
        EXPECT_EQ(drop->DropColumnNode->Int2, 3);
        EXPECT_EQ(text(drop->DropColumnNode->Token3), "b");
        EXPECT_EQ(drop->DropColumnNode->Node1, nullptr);
        EXPECT_EQ(drop->DropColumnNode->Node2, nullptr);
        // The name is available twice, as the token in the clause node and as NameAttr of the
        // option. With a list of columns the latter is null.
        EXPECT_EQ(str(drop->NameAttr), "b");
    }
    {
        AlterRun a("alter table t modify a number not null");
        ASSERT_NE(a.root, nullptr);
        // MODIFY differs from ADD: one column without brackets is held in ColumnDef and the list
        // is null. With brackets, as in the next block, the columns are in ElementList.
        EXPECT_NE(a.option(0)->ColumnDef, nullptr);
        EXPECT_EQ(a.option(0)->ElementList, nullptr);
    }
    {
        AlterRun a("alter table t modify (a number, b date default sysdate)");
        ASSERT_NE(a.root, nullptr);
        EXPECT_EQ(count(a.option(0)->ElementList), 2);
        EXPECT_TRUE(a.option(0)->IsParenthesised);
    }
    {
        AlterRun a("alter table t set unused (a, b) invalidate cascade constraints");
        ASSERT_NE(a.root, nullptr);
        TKxAlterTableOption* o = a.option(0);
        EXPECT_EQ(o->AlterTableOptionType, atoSetUnUsedColumn);
        EXPECT_EQ(o->DropColumnNode->Int2, 2);
        EXPECT_EQ(count(o->DropColumnNode->Node5), 2);
        // INVALIDATE and CASCADE CONSTRAINTS are separate settings in the source but share one
        // node, in the order they were written.
        EXPECT_EQ(raw(o->DropColumnNode->Node1), "invalidate cascade constraints");
        EXPECT_EQ(o->NameAttr, nullptr);
    }
    {
        AlterRun a("alter table t drop unused columns checkpoint 100 rename column x to y");
        ASSERT_NE(a.root, nullptr);
        ASSERT_EQ(a.options(), 2);
        // The number after CHECKPOINT belongs to the drop option. RENAME after it starts the
        // second option, which makes two.
        EXPECT_EQ(raw(a.option(0)->DropColumnNode->Node1), "checkpoint 100");
        TKxAlterTableOption* rename = a.option(1);
        EXPECT_EQ(rename->AlterTableOptionType, atoRenameColumn);
        EXPECT_EQ(str(rename->NameAttr), "x");
        // A column rename fills NameAttr with the old name and SecondColumnName with the new one;
        // renaming the table, in the next block, uses NewName instead.
        EXPECT_EQ(str(rename->SecondColumnName), "y");
    }
    {
        AlterRun a("alter table t rename to u");
        ASSERT_NE(a.root, nullptr);
        EXPECT_EQ(text(a.option(0)->NewName), "u");
    }
}

TEST(OracleSqlGrammarDdl, AlterTableConstraintsAndEnableDisable) {
    {
        AlterRun a("alter table t add constraint pk primary key (a) using index tablespace x");
        ASSERT_NE(a.root, nullptr);
        // USING INDEX with its tablespace is part of the constraint's state and does not make a
        // second option or an ENABLE clause.
        ASSERT_EQ(a.options(), 1);
        TKxAlterTableOption* o = a.option(0);
        EXPECT_EQ(o->AlterTableOptionType, atoAddConstraint);
        auto* pk = dynamic_cast<TKxConstraint*>(o->OutOfLineConstraint);
        ASSERT_NE(pk, nullptr);
        auto* state = dynamic_cast<_TOracleConstraintState*>(pk->TrailingNode);
        ASSERT_NE(state, nullptr);
        EXPECT_NE(nth<_TOracleConstraintStateItem>(state->Items, 0)->UsingIndex, nullptr);
    }
    {
        // After a key constraint ENABLE is the constraint's state; after a CHECK added through
        // the inline list, it starts the ENABLE / DISABLE clauses.
        AlterRun key("alter table t add primary key (a) enable");
        ASSERT_NE(key.root, nullptr);
        EXPECT_EQ(key.root->EnableDisableClause, nullptr);
        AlterRun check("alter table t add constraint c check (a > 0) enable");
        ASSERT_NE(check.root, nullptr);
        EXPECT_EQ(count(check.option(0)->InlineConstraints), 1);
        ASSERT_NE(check.enable(), nullptr);
        AlterRun drop("alter table t drop constraint c enable constraint d");
        ASSERT_NE(drop.root, nullptr);
        ASSERT_NE(drop.enable(), nullptr);
        EXPECT_EQ(
            text(nth<_TOracleEnable_disable_clause_item>(drop.enable()->Items, 0)->ConstraintName),
            "d");
    }
    {
        AlterRun a("alter table t modify constraint c rely novalidate");
        ASSERT_NE(a.root, nullptr);
        TKxAlterTableOption* o = a.option(0);
        EXPECT_EQ(o->AlterTableOptionType, atoModifyConstraint);
        EXPECT_EQ(text(o->ModifyToken), "modify");
        EXPECT_EQ(text(o->ConstraintName), "c");
        // RELY NOVALIDATE becomes the same state node that a constraint in CREATE TABLE has, but
        // it is held by the option, since there is no constraint node here.
        ASSERT_NE(dynamic_cast<_TOracleConstraintState*>(o->ConstraintState), nullptr);
    }
    {
        AlterRun a("alter table t drop primary key cascade keep index");
        ASSERT_NE(a.root, nullptr);
        auto* cascade =
            dynamic_cast<_TOracleCascade_keepdropIndex*>(a.option(0)->CascadeIndexClause);
        ASSERT_NE(cascade, nullptr);
        EXPECT_EQ(text(cascade->Keep), "keep");
        // Keep and Drop stand for the two choices of KEEP INDEX and DROP INDEX; the word that was
        // not written is null.
        EXPECT_EQ(cascade->Drop, nullptr);
    }
    {
        AlterRun a("alter table t drop unique (a, b) drop index");
        ASSERT_NE(a.root, nullptr);
        EXPECT_EQ(a.option(0)->AlterTableOptionType, atoDropConstraintUnique);
        // The columns identify the unique constraint, which has no name here. The DROP INDEX after
        // them is accepted, whereas a second DROP CONSTRAINT is among the refused statements
        // below.
        EXPECT_EQ(count(a.option(0)->DropUniqueColumns), 2);
    }
    {
        AlterRun a("alter table t rename constraint c to d");
        ASSERT_NE(a.root, nullptr);
        EXPECT_EQ(a.option(0)->AlterTableOptionType, atoRenameConstraint);
        EXPECT_EQ(text(a.option(0)->NewName), "d");
    }
    {
        AlterRun a("alter table t disable table lock enable all triggers");
        ASSERT_NE(a.root, nullptr);
        // A statement made of ENABLE and DISABLE clauses alone has no options, so the list is null
        // and the two items are found under the other clause.
        EXPECT_EQ(a.root->AlterOptions, nullptr);
        ASSERT_EQ(count(a.enable()->Items), 2);
        EXPECT_EQ(text(nth<_TOracleEnable_disable_clause_item>(a.enable()->Items, 0)->Lock),
                  "lock");
    }
    {
        AlterRun a("alter table t enable novalidate primary key exceptions into errs");
        ASSERT_NE(a.root, nullptr);
        auto* item = nth<_TOracleEnable_disable_clause_item>(a.enable()->Items, 0);
        EXPECT_EQ(text(item->Validate), "novalidate");
        EXPECT_EQ(text(item->Key), "key");
        // EXCEPTIONS INTO can follow the key directly. The fields of the optional parts are
        // independent, so UsingIndex is null while Exceptions is set.
        EXPECT_EQ(item->UsingIndex, nullptr);
        EXPECT_NE(item->Exceptions, nullptr);
    }
    {
        // USING INDEX s.i names an index; USING INDEX LOCAL is a local partitioned index.
        AlterRun named("alter table t enable primary key using index s.i");
        auto* u = dynamic_cast<_TOracleUsingIndexClause*>(
            nth<_TOracleEnable_disable_clause_item>(named.enable()->Items, 0)->UsingIndex);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(str(u->IndexName), "s.i");
        AlterRun local("alter table t enable primary key using index local");
        u = dynamic_cast<_TOracleUsingIndexClause*>(
            nth<_TOracleEnable_disable_clause_item>(local.enable()->Items, 0)->UsingIndex);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->IndexName, nullptr);
        EXPECT_NE(u->IndexProperties, nullptr);
    }
    // Table properties such as CACHE and column clauses don't mix, in either order. In the last
    // one ENABLE is taken as the state of the key just added, so "constraint c" has nothing to
    // belong to.
    const char* refused[] = {
        "alter table t cache add a number",
        "alter table t add a number cache",
        "alter table t drop constraint c drop constraint d",
        "alter table t add primary key (a) enable constraint c",
    };
    for (const char* sql : refused) {
        GrammarRun run(sql);
        EXPECT_FALSE(run.accepted()) << sql;
    }
}

TEST(OracleSqlGrammarDdl, MaterializedViewsAndLogs) {
    {
        ORA_ROOT(_TOracleCreateMaterializedViewStmt, run,
                 "create materialized view mv build immediate refresh fast on commit "
                 "as select a, count(*) n from t group by a");
        EXPECT_EQ(text(root->Build), "build");
        EXPECT_EQ(text(root->BuildWhen), "immediate");
        EXPECT_EQ(root->Cache, nullptr);
        auto* refresh = dynamic_cast<_TOracleCreate_mv_refresh*>(root->Refresh);
        ASSERT_NE(refresh, nullptr);
        // FAST is one option and ON COMMIT the other, so the words of one option are never counted
        // singly.
        ASSERT_EQ(count(refresh->Options), 2);
        EXPECT_EQ(text(nth<_TOracleCreate_mv_refresh_option>(refresh->Options, 1)->Commit),
                  "commit");
        EXPECT_NE(root->QueryNode, nullptr);
    }
    {
        ORA_ROOT(_TOracleCreateMaterializedViewStmt, run,
                 "create materialized view mv as select 1 from dual");
        // With none of the optional clauses written their fields are null, and a reader of the
        // tree has to expect this for each of them.
        EXPECT_EQ(root->Refresh, nullptr);
        EXPECT_EQ(root->Build, nullptr);
        EXPECT_EQ(root->Parallel, nullptr);
        EXPECT_EQ(root->PhysicalProperties, nullptr);
        EXPECT_EQ(root->UsingIndex, nullptr);
        EXPECT_EQ(root->Of, nullptr);
        EXPECT_EQ(root->Prebuilt, nullptr);
        EXPECT_EQ(root->Rewrite, nullptr);
    }
    {
        // USING INDEX before REFRESH ends there; REFRESH is not taken as an index name.
        ORA_ROOT(_TOracleCreateMaterializedViewStmt, run,
                 "create materialized view s.mv (a, b) on prebuilt table with reduced precision "
                 "tablespace x cache parallel 4 using index refresh complete start with sysdate "
                 "next sysdate + 1 with primary key for update enable query rewrite "
                 "as select a, b from t");
        EXPECT_NE(root->ColumnAliases, nullptr);
        EXPECT_EQ(text(root->ReducedPrecision), "precision");
        EXPECT_NE(root->PhysicalProperties, nullptr);
        EXPECT_EQ(text(root->Cache), "cache");
        EXPECT_NE(root->Parallel, nullptr);
        auto* usingIndex = dynamic_cast<_TOracleUsingIndexClause*>(root->UsingIndex);
        ASSERT_NE(usingIndex, nullptr);
        EXPECT_EQ(usingIndex->IndexName, nullptr);
        auto* refresh = dynamic_cast<_TOracleCreate_mv_refresh*>(root->Refresh);
        ASSERT_NE(refresh, nullptr);
        // The four options are COMPLETE, START WITH sysdate, NEXT sysdate + 1 and WITH PRIMARY
        // KEY, which puts NEXT at index 2.
        EXPECT_EQ(count(refresh->Options), 4);
        EXPECT_NE(nth<_TOracleCreate_mv_refresh_option>(refresh->Options, 2)->NextDate, nullptr);
        EXPECT_EQ(text(root->Update), "update");
        EXPECT_EQ(text(root->EnableDisable), "enable");
    }
    {
        ORA_ROOT(_TOracleCreateMaterializedViewStmt, run,
                 "create materialized view mv never refresh as select 1 from dual");
        auto* refresh = dynamic_cast<_TOracleCreate_mv_refresh*>(root->Refresh);
        ASSERT_NE(refresh, nullptr);
        // NEVER REFRESH also gives a refresh node, so a node that isn't null does not mean that
        // the view is refreshed.
        EXPECT_EQ(text(refresh->Never), "never");
    }
    {
        ORA_ROOT(_TOracleCreateMaterializedViewLogStmt, run,
                 "create materialized view log on t with rowid, sequence (a, b) "
                 "including new values");
        EXPECT_EQ(root->Options, nullptr);
        // ROWID, SEQUENCE and the column list "(a, b)" are three items. The comma belongs to
        // SEQUENCE, the item after it, and the column list has no separator because none is
        // written before it.
        ASSERT_EQ(count(root->WithItems), 3);
        EXPECT_EQ(text(item(root->WithItems, 1)->SeparatorToken), ",");
        EXPECT_EQ(item(root->WithItems, 2)->SeparatorToken, nullptr);
        EXPECT_EQ(
            count(nth<_TOracleCreatematerializedviewlog_withoption>(root->WithItems, 2)->Columns),
            2);
        EXPECT_EQ(text(root->NewValuesKind), "including");
        EXPECT_EQ(text(root->Values), "values");
    }
    {
        ORA_ROOT(
            _TOracleCreateMaterializedViewLogStmt, run,
            "create materialized view log on t tablespace x nologging parallel with primary key");
        // TABLESPACE and NOLOGGING are the two options. PARALLEL has a field of its own and
        // doesn't add to the count.
        EXPECT_EQ(count(root->Options), 2);
        EXPECT_NE(root->Parallel, nullptr);
        EXPECT_EQ(text(root->With), "with");
    }
    // LOG after MATERIALIZED VIEW is read as the start of the log statement, so it can't be the
    // name of a view.
    GrammarRun named("create materialized view log as select 1 from dual");
    EXPECT_FALSE(named.accepted());
}

// GENERATED ... AS IDENTITY is a generated-column constraint with its words and sequence options;
// a column named generated stays a column.
TEST(OracleSqlGrammarDdl, IdentityColumns) {
    const std::pair<const char*, const char*> cases[] = {
        {"id number generated always as identity", "generated always as identity"},
        {"id number generated by default as identity", "generated by default as identity"},
        {"id number generated by default on null as identity (start with 100 cache 50)",
         "generated by default on null as identity (start with 100 cache 50)"},
    };
    // The clause is the definition without the column's name and type, so the comparison shows
    // that no word was lost between GENERATED and the closing bracket of the sequence options.
    for (const auto& [def, clause] : cases) {
        SCOPED_TRACE(def);
        FirstColumn c(def);
        ASSERT_NE(c.column, nullptr);
        ASSERT_EQ(count(c.column->Constraints), 1);
        TKxConstraint* identity = c.constraint(0);
        // The enum value is shared with generated columns, so the type alone does not say
        // identity; the class of GeneratedColumnSpec does.
        EXPECT_EQ(identity->ConstraintType, ctDb2GeneratedColumnSpec);
        EXPECT_EQ(identity->ConstraintLevel, clColumn);
        auto* spec = dynamic_cast<_TOracleIdentityClause*>(identity->GeneratedColumnSpec);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(str(spec), clause);
    }
    FirstColumn named("generated number not null");
    ASSERT_NE(named.column, nullptr);
    EXPECT_EQ(named.constraint(0)->ConstraintType, ctNotnull);
    // AS has to be followed by IDENTITY in this spelling; without it the statement is refused and
    // not read as a plain column.
    EXPECT_FALSE(GrammarRun("create table t (id number generated always as)").accepted());
}

// CREATE DATABASE keeps its name and its clauses in source order, each clause the holder of its
// words; a CHARACTER SET name clause is also the character-set clause.
TEST(OracleSqlGrammarDdl, CreateDatabase) {
    auto clauses = [](TKx_CreateDatabaseStmt* root) {
        std::vector<std::string> out;
        auto* list = dynamic_cast<TKx_List*>(root->Slot3);
        // A missing list gives an empty result, which is what the bare "create database" case
        // expects.
        for (int i = 0; list != nullptr && i < list->Count(); ++i) {
            auto* clause = dynamic_cast<TKx_Node*>(list->Items[static_cast<size_t>(i)]);
            // An entry that is no node shows up as "?" in the comparison and doesn't crash the
            // test.
            out.push_back(clause != nullptr ? raw(clause) : "?");
        }
        return out;
    };
    {
        ORA_ROOT(TKx_CreateDatabaseStmt, run, "create database orcl character set al32utf8");
        EXPECT_EQ(raw(root), "create database");
        EXPECT_EQ(text(root->_stDatabaseName), "orcl");
        // This clause is reachable twice: from Slot1 as the character set of the database and from
        // Slot3 among the clauses. Code that walks both would handle it twice.
        auto* charset = dynamic_cast<TKx_DummyNode*>(root->Slot1);
        ASSERT_NE(charset, nullptr);
        EXPECT_EQ(text(charset->Token1) + " " + text(charset->Token2) + " " +
                      text(charset->Token3),
                  "character set al32utf8");
        EXPECT_EQ(clauses(root), std::vector<std::string>{"character set al32utf8"});
    }
    struct Case {
        const char* sql;
        const char* name;  // nullptr: no name
        std::vector<std::string> clauses;
    };
    // In the first case USER is both a password and the start of a clause: of "by user user
    // system" the first belongs to SYS and the second begins the clause of SYSTEM. The commas
    // between the two log file groups do not split LOGFILE, so five clauses come out.
    const Case cases[] = {
        {"create database orcl user sys identified by user user system identified by pw "
         "logfile group 1 ('/u01/redo01.log', '/u02/redo01.log') size 50 m, group 2 "
         "('/u01/redo02.log') size 50 m maxlogfiles 16 maxdatafiles 100",
         "orcl",
         {"user sys identified by user", "user system identified by pw",
          "logfile group 1 ( '/u01/redo01.log' , '/u02/redo01.log' ) size 50 m , group 2 ( "
          "'/u01/redo02.log' ) size 50 m",
          "maxlogfiles 16", "maxdatafiles 100"}},
        // CHARACTER SET inside NATIONAL CHARACTER SET, the DATAFILE and EXTENT of a tablespace
        // clause, SYSAUX DATAFILE, SET DEFAULT BIGFILE TABLESPACE and SET TIME_ZONE.
        {"create database d character set we8iso8859p1 national character set al16utf16 "
         "extent management local datafile 'a.dbf' size 10 m reuse sysaux datafile 'b.dbf' "
         "size 5 m set default bigfile tablespace smallfile undo tablespace u datafile 'u.dbf' "
         "default temporary tablespace t tempfile 't.dbf' extent management local uniform "
         "size 1 m extent management local set time_zone = '+00:00' archivelog force logging",
         "d",
         {"character set we8iso8859p1", "national character set al16utf16",
          "extent management local", "datafile 'a.dbf' size 10 m reuse",
          "sysaux datafile 'b.dbf' size 5 m", "set default bigfile tablespace",
          "smallfile undo tablespace u datafile 'u.dbf'",
          "default temporary tablespace t tempfile 't.dbf' extent management local uniform "
          "size 1 m",
          "extent management local", "set time_zone = '+00:00'", "archivelog",
          "force logging"}},
        // ENABLE PLUGGABLE DATABASE takes the words after it, its SYSAUX too.
        {"create database cdb enable pluggable database seed system datafiles size 125 m "
         "sysaux datafiles size 100 m",
         "cdb",
         {"enable pluggable database seed system datafiles size 125 m sysaux datafiles size "
          "100 m"}},
        // No name: the first word opens a clause.
        {"create database controlfile reuse", nullptr, {"controlfile reuse"}},
        {"create database", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ORA_ROOT(TKx_CreateDatabaseStmt, run, c.sql);
        // A null name can't be passed on as an expected string, so the database without a name is
        // checked on the pointer itself.
        if (c.name == nullptr)
            EXPECT_EQ(root->_stDatabaseName, nullptr);
        else
            EXPECT_EQ(text(root->_stDatabaseName), c.name);
        // Comparing whole vectors checks the number of clauses and their source order along with
        // their words.
        EXPECT_EQ(clauses(root), c.clauses);
    }
}

TEST(OracleSqlGrammarDdl, StatementsWithoutATree) {
    const char* cases[] = {
        "commit",
        "commit work",
        "rollback to savepoint s",
        "rollback work force 'tx1'",
        "savepoint s",
        "lock table t, s.u in share row exclusive mode nowait",
        "drop sequence s.seq",
        "drop type x force",
        "create table ot of person_t",
        "alter session set nls_date_format = 'YYYY-MM-DD'",
        // A value may be a number or a name, a substitution variable of an install script too.
        "alter session set x = 1",
        "alter session set current_schema = &&owner",
        "alter session set nls_sort = binary nls_comp = 'LINGUISTIC'",
    };
    for (const char* sql : cases) {
        GrammarRun run(sql);
        EXPECT_TRUE(run.accepted()) << sql;
        // The null root is expected here, so acceptance has to be tested by itself; a check on the
        // root could not tell these statements from refused ones.
        EXPECT_EQ(run.root, nullptr) << sql;
    }
    // LOCK TABLE needs its MODE word, and ALTER SESSION SET needs both the equals sign and a value
    // after it.
    const char* refused[] = {
        "truncate table t reuse storage",
        "lock table t in share",
        "alter session set x",
        "alter session set x = ",
    };
    for (const char* sql : refused) {
        GrammarRun run(sql);
        EXPECT_FALSE(run.accepted()) << sql;
    }
}

}  // namespace
}  // namespace oratest
