// Partition-list clause nodes of partitioned indexes (see the header).
#include "dialects/oracle/oraclepartitionnodes.h"

#include "nodes/kxexpression.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

_TOracleOn_range_partitioned_table::_TOracleOn_range_partitioned_table(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleOn_range_partitioned_table;
}

// The whole clause is the parenthesized list, so the layout comes from bracketed alone. The range
// partition items write their own text and need no knowledge of the column they start in.
WideString _TOracleOn_range_partitioned_table::GetAsPrettyText() {
    // (PARTITION p1 ...,
    //  PARTITION p2 ...)
    return ClauseText(true).bracketed(LeftParen, Items, RightParen).text;
}

// Parts are visited in the order GetAsPrettyText writes them: "(", the partitions, ")". Keep the
// two methods in step when a part is added, or a visitor will meet the tokens in another order
// than the text shows. In these nodes visitItems gets true for lists that stand in parentheses and
// false for bare lists.
void _TOracleOn_range_partitioned_table::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(LeftParen, visitor);
        visitItems(Items, visitor, true);
        visitPart(RightParen, visitor);
    });
}

_TOracleOn_range_partitioned_table_item::_TOracleOn_range_partitioned_table_item(
    TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleOn_range_partitioned_table_item;
}

// With Partition and Name set to PARTITION and p1, the text starts "PARTITION p1": glued adds no
// space, word puts one before its token. The attributes follow, and the subpartition clause comes
// last on a line of its own.
WideString _TOracleOn_range_partitioned_table_item::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Partition).word(Name);
    // stackedText only builds the attributes' text; aligned then appends it to the same t. The
    // null test skips both steps for a partition without attributes.
    if (Attributes != nullptr) t.aligned(t.stackedText(Attributes));
    return t.nextLine(Subpartition).text;
}

void _TOracleOn_range_partitioned_table_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Partition, visitor);
        visitPart(Name, visitor);
        visitItems(Attributes, visitor, false);
        visitPart(Subpartition, visitor);
    });
}

_TOracleOn_hash_partitioned_table::_TOracleOn_hash_partitioned_table(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleOn_hash_partitioned_table;
}

WideString _TOracleOn_hash_partitioned_table::GetAsPrettyText() {
    ClauseText t(true);
    // STORE IN is a node, so its text is fetched with of() first. The one-character DmChars string
    // then separates it from the partition list, and is added only when there is something before
    // the list.
    if (StoreIn != nullptr) t.glued(t.of(StoreIn)).glued(WideString(1, DmChars));
    return t.bracketed(LeftParen, Items, RightParen).text;
}

void _TOracleOn_hash_partitioned_table::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(StoreIn, visitor);
        visitPart(LeftParen, visitor);
        visitItems(Items, visitor, true);
        visitPart(RightParen, visitor);
    });
}

_TOracleIndex_subpartition_clause::_TOracleIndex_subpartition_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndex_subpartition_clause;
}

// The two forms are alternatives and STORE IN wins: when StoreIn is set, a list held in Items is
// not written. With neither set the result is empty text.
WideString _TOracleIndex_subpartition_clause::GetAsPrettyText() {
    ClauseText t(true);
    if (StoreIn != nullptr) return t.of(StoreIn);
    // The parentheses belong to the list, so they are written only when Items is set.
    if (Items != nullptr) t.bracketed(LeftParen, Items, RightParen);
    return t.text;
}

void _TOracleIndex_subpartition_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        // The same choice in the same order as in GetAsPrettyText, so a visitor sees only the form
        // that is written.
        if (StoreIn != nullptr) {
            visitPart(StoreIn, visitor);
        } else if (Items != nullptr) {
            visitPart(LeftParen, visitor);
            visitItems(Items, visitor, true);
            visitPart(RightParen, visitor);
        }
    });
}

_TOracleOn_index_subpartition_clause_item::_TOracleOn_index_subpartition_clause_item(
    TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleOn_index_subpartition_clause_item;
}

WideString _TOracleOn_index_subpartition_clause_item::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Keyword).word(Name);
    // Tablespace decides for both tokens: a TablespaceName without its keyword is not written.
    // With both set, the keyword and the name follow the partition name on the same line, before
    // any compression clause.
    if (Tablespace != nullptr) t.word(Tablespace).word(TablespaceName);
    return t.spaced(Compression).text;
}

void _TOracleOn_index_subpartition_clause_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Keyword, Name, Tablespace, TablespaceName}) visitPart(t, visitor);
        visitPart(Compression, visitor);
    });
}

_TOracleHash_partitions_by_quantity::_TOracleHash_partitions_by_quantity(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleHash_partitions_by_quantity;
}

WideString _TOracleHash_partitions_by_quantity::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Partitions).word(Count);
    // The text is tested rather than the list, so a list that yields no text adds nothing after
    // the count; PARTITIONS and 4 alone give "PARTITIONS 4".
    const WideString clauses = t.stackedText(Items);
    if (!clauses.empty()) t.aligned(clauses);
    return t.text;
}

void _TOracleHash_partitions_by_quantity::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Partitions, visitor);
        visitPart(Count, visitor);
        visitItems(Items, visitor, false);
    });
}

_TOracleIndividual_hash_partitions::_TOracleIndividual_hash_partitions(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndividual_hash_partitions;
}

WideString _TOracleIndividual_hash_partitions::GetAsPrettyText() {
    // This list passes bracketed a fourth argument, 1, where the other partition lists here leave
    // it at its default, so its layout is not interchangeable with theirs.
    return ClauseText(true).bracketed(LeftParen, Items, RightParen, 1).text;
}

void _TOracleIndividual_hash_partitions::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(LeftParen, visitor);
        visitItems(Items, visitor, true);
        visitPart(RightParen, visitor);
    });
}

_TOracleIndividual_hash_partition_item::_TOracleIndividual_hash_partition_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndividual_hash_partition_item;
}

WideString _TOracleIndividual_hash_partition_item::GetAsPrettyText() {
    // Storage is handed to aligned as a node, unlike the attribute lists above, which are first
    // turned into text with stackedText.
    return ClauseText(true).glued(Partition).word(Name).aligned(Storage).text;
}

void _TOracleIndividual_hash_partition_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Partition, visitor);
        visitPart(Name, visitor);
        visitPart(Storage, visitor);
    });
}

_TOraclePartitioning_storage_clause::_TOraclePartitioning_storage_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePartitioning_storage_clause;
}

WideString _TOraclePartitioning_storage_clause::GetAsPrettyText() {
    // A bare list with no keyword or parentheses of its own, so the text consists of the items
    // alone.
    return ClauseText(true).stacked(Items).text;
}

void _TOraclePartitioning_storage_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

_TOraclePartitioning_storage_clause_item::_TOraclePartitioning_storage_clause_item(
    TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePartitioning_storage_clause_item;
}

WideString _TOraclePartitioning_storage_clause_item::GetAsPrettyText() {
    ClauseText t(true);
    // The VARRAY form is complete in itself and returns before the other forms are looked at, for
    // example "VARRAY v STORE AS SECUREFILE LOB seg".
    if (Varray != nullptr) {
        return t.glued(Varray)
            .word(VarrayItem)
            .word(Store)
            .word(As)
            .word(FileKind)
            .word(Lob)
            .word(LobSegment)
            .text;
    }
    if (Overflow != nullptr) t.glued(Overflow).glued(WideString(1, DmChars));
    // TABLESPACE is glued, not added with word, because it either starts the text or follows the
    // DmChars character written after OVERFLOW; word would put a space in front of it.
    if (Tablespace != nullptr) t.glued(Tablespace).word(TablespaceName);
    // Compression and LOB storage are returned as their own text, without what t has collected, so
    // they count as alternatives to OVERFLOW and TABLESPACE. Compression is tested first.
    if (Compression != nullptr) return t.of(Compression);
    if (LobStorage != nullptr) return t.of(LobStorage);
    return t.text;
}

void _TOraclePartitioning_storage_clause_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Overflow, visitor);
        visitPart(Tablespace, visitor);
        visitPart(TablespaceName, visitor);
        visitPart(Compression, visitor);
        visitPart(LobStorage, visitor);
        // The VARRAY tokens come last here although the text tests them first. The order matters
        // only within a form, as long as an item holds just one form.
        if (Varray != nullptr) {
            for (TSourceToken* t : {Varray, VarrayItem, Store, As, FileKind, Lob, LobSegment})
                visitPart(t, visitor);
        }
    });
}

_TOracleLOB_partitioning_storage::_TOracleLOB_partitioning_storage(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleLOB_partitioning_storage;
}

WideString _TOracleLOB_partitioning_storage::GetAsPrettyText() {
    ClauseText t(true);
    // The first parenthesis pair is glued tight and the second gets a space before it: "LOB(doc)
    // STORE AS SECUREFILE seg (TABLESPACE ts)".
    t.glued(Lob).glued(LeftParen).glued(LobItem).glued(RightParen);
    t.word(Store).word(As).word(FileKind).word(SegmentName);
    // The TABLESPACE keyword stands for the whole group: without it neither its parentheses nor
    // the name are written, and Iterate skips the same four tokens.
    if (Tablespace != nullptr)
        t.word(TablespaceLeftParen)
            .glued(Tablespace)
            .word(TablespaceName)
            .glued(TablespaceRightParen);
    return t.text;
}

void _TOracleLOB_partitioning_storage::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t :
             {Lob, LeftParen, LobItem, RightParen, Store, As, FileKind, SegmentName})
            visitPart(t, visitor);
        if (Tablespace != nullptr) {
            for (TSourceToken* t :
                 {TablespaceLeftParen, Tablespace, TablespaceName, TablespaceRightParen})
                visitPart(t, visitor);
        }
    });
}

_TOracleStoreintablespace::_TOracleStoreintablespace(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleStoreintablespace;
}

WideString _TOracleStoreintablespace::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Store).word(In).word(LeftParen);
    // The separator and the names are joined into one string first, so the names start right after
    // the DmChars character that follows "(". The closing parenthesis is added with word and so
    // has a space before it.
    t.glued(WideString(1, DmChars) + NamelistAsPrettyText(Names, false));
    return t.word(RightParen).text;
}

void _TOracleStoreintablespace::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Store, visitor);
        visitPart(In, visitor);
        visitPart(LeftParen, visitor);
        // The names are a name list rather than a list of clause nodes, so IterateNamelist walks
        // them in place of visitItems. It must stay between the parentheses to match the written
        // order.
        IterateNamelist(Names, visitor, true);
        visitPart(RightParen, visitor);
    });
}

_TOracleOverflowstoreintablespace::_TOracleOverflowstoreintablespace(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleOverflowstoreintablespace;
}

WideString _TOracleOverflowstoreintablespace::GetAsPrettyText() {
    // The STORE IN part is a node with its own layout; this clause only puts OVERFLOW in front of
    // it.
    return ClauseText(true).glued(Overflow).spaced(StoreIn).text;
}

void _TOracleOverflowstoreintablespace::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Overflow, visitor);
        visitPart(StoreIn, visitor);
    });
}

}  // namespace zant
