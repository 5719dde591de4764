// Storage, physical-property and index-organized table clause nodes (see the header).
#include "dialects/oracle/oraclestoragenodes.h"

#include "core/kxbasetype_text.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

// Physical attributes -------------------------------------------------------------------------

_TOraclePhysical_attributes_clause::_TOraclePhysical_attributes_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePhysical_attributes_clause;
}

WideString _TOraclePhysical_attributes_clause::GetAsPrettyText() {
    // The clause adds no words of its own, so its text is just that of its items; Items may be
    // null here, and `stacked` has to cope with that.
    return ClauseText(true).stacked(Items).text;
}

void _TOraclePhysical_attributes_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

// The line shape exists twice, as a string in GetAsPrettyText and as layout applied here, so a
// change to one has to be matched in the other.
void _TOraclePhysical_attributes_clause::p3_subnode() { stackedLayout(Items); }

_TOraclePhysical_attributes_clause_item::_TOraclePhysical_attributes_clause_item(
    TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePhysical_attributes_clause_item;
}

WideString _TOraclePhysical_attributes_clause_item::GetAsPrettyText() {
    ClauseText t(true);
    // The STORAGE form returns before Keyword and Value are read. They are null in that form, so
    // the second return would have nothing to write.
    if (Storage != nullptr) return t.of(Storage);
    return t.glued(Keyword).word(Value).text;
}

void _TOraclePhysical_attributes_clause_item::Iterate(TKxVisitorAbs* visitor) {
    // All three parts are handed over whatever the form, so the walk relies on `visitPart`
    // accepting the null ones. PCTFREE 10 passes two tokens and a null Storage.
    walk(visitor, [&] {
        visitPart(Keyword, visitor);
        visitPart(Value, visitor);
        visitPart(Storage, visitor);
    });
}

// Only Storage is a node with a layout of its own; the keyword and its value are plain tokens on
// the item's line.
void _TOraclePhysical_attributes_clause_item::p3_subnode() { childLayout(Storage); }

// Segment attributes --------------------------------------------------------------------------

_TOracleSegment_attributes_clause::_TOracleSegment_attributes_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleSegment_attributes_clause;
}

WideString _TOracleSegment_attributes_clause::GetAsPrettyText() {
    return ClauseText(true).stacked(Items).text;
}

void _TOracleSegment_attributes_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

void _TOracleSegment_attributes_clause::p3_subnode() { stackedLayout(Items); }

_TOracleSegment_attributes_clause_item::_TOracleSegment_attributes_clause_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleSegment_attributes_clause_item;
}

WideString _TOracleSegment_attributes_clause_item::GetAsPrettyText() {
    ClauseText t(true);
    // The first form found set decides the text, and later ones are not looked at. TABLESPACE
    // users, for example, fails the first test and returns from the second as keyword, blank,
    // name.
    if (PhysicalAttributes != nullptr) return t.of(PhysicalAttributes);
    if (Tablespace != nullptr) return t.glued(Tablespace).word(TablespaceName).text;
    if (Logging != nullptr) return t.of(Logging);
    // Reached when none of the three written forms is set, so the caller must be ready for an item
    // with empty text.
    return {};
}

void _TOracleSegment_attributes_clause_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(PhysicalAttributes, visitor);
        visitPart(Tablespace, visitor);
        visitPart(TablespaceName, visitor);
        visitPart(Logging, visitor);
        visitPart(Other, visitor);
    });
}

void _TOracleSegment_attributes_clause_item::p3_subnode() {
    // TABLESPACE and its name need no call because they are tokens, not nodes. At most one of
    // these two children is expected to be set, so `childLayout` regularly receives null.
    childLayout(PhysicalAttributes);
    childLayout(Logging);
}

// Logging, STORAGE, parallel and compression ----------------------------------------------------

_TOracleLoggingClause::_TOracleLoggingClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleLoggingClause;
}

WideString _TOracleLoggingClause::GetAsPrettyText() { return ClauseText(true).glued(Keyword).text; }

void _TOracleLoggingClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitPart(Keyword, visitor); });
}

_TOracleStorageClause::_TOracleStorageClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleStorageClause;
}

namespace {

// A null list, an index past the end and an element of another node type all come back as nullptr,
// so callers need one test only. Their loop counts still include elements of another type.
TKx_DummyNode* storageParam(TKx_List* params, std::size_t i) {
    return params != nullptr && i < params->Items.size()
               ? dynamic_cast<TKx_DummyNode*>(asNode(params->Items[i]))
               : nullptr;
}

/// `part` joined to `block` by one blank (none when the block is empty).
void concatWord(WideString& block, const WideString& part) {
    // The test looks at the whole block, not at its last character, so a word added right after a
    // line break also gets a blank in front. The STORAGE text below counts on that blank.
    if (!block.empty()) block += DmChars;
    block += part;
}

}  // namespace

WideString _TOracleStorageClause::GetAsPrettyText() {
    // STORAGE(INITIAL 10K
    //         NEXT 20 G)
    ClauseText t(true);
    // The opening must be in `t.text` before the parameters are placed, because its length gives
    // their column. The parameters are collected separately in `block`.
    t.glued(Storage).glued(LeftParen);
    WideString block;
    const std::size_t count = Params != nullptr ? Params->Items.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        TKx_DummyNode* p = storageParam(Params, i);
        if (p == nullptr) continue;
        concatWord(block, t.of(p->Token1));
        // A parameter may consist of its keyword alone; then no blank is left behind it.
        if (p->Token2 != nullptr) concatWord(block, t.of(p->Token2));
        if (p->Token3 != nullptr) {
            const WideString unit = t.of(p->Token3);
            const WideString lower = kxWideLowerCase(unit);
            // The comparison ignores case but the unit is written as `t.of` returned it. INITIAL
            // 10 K becomes "INITIAL 10K", while NEXT 20 G keeps its blank and becomes "NEXT 20 G".
            if (lower != u"k" && lower != u"m") block += DmChars;
            block += unit;
        }
        // The break goes between parameters and not after the last one, so the closing parenthesis
        // stays on the last parameter's line.
        if (i + 1 < count) oracleclause::addLinebreak(block);
    }
    // One less than the width of the opening, since each later line already begins with the blank
    // from `concatWord`. "STORAGE(" is 8 wide, so the lines move by 7 and, with that blank, NEXT
    // starts at offset 8, right below INITIAL.
    t.text += AdjustPos(block, GetPPLength(t.text) - 1);
    return t.glued(RightParen).text;
}

void _TOracleStorageClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Storage, visitor);
        visitPart(LeftParen, visitor);
        const std::size_t count = Params != nullptr ? Params->Items.size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The parameter node itself is not passed to the visitor, only its tokens, in written
            // order between the parentheses. Elements of another type are passed over, as in the
            // text.
            if (TKx_DummyNode* p = storageParam(Params, i)) {
                visitPart(p->Token1, visitor);
                visitPart(p->Token2, visitor);
                visitPart(p->Token3, visitor);
            }
        }
        visitPart(RightParen, visitor);
    });
}

void _TOracleStorageClause::p3_linebreak() {
    const std::size_t count = Params != nullptr ? Params->Items.size() : 0;
    // Starting at 1 keeps the first parameter behind the opening parenthesis. The break is set on
    // the keyword token, so value and unit stay on its line; with no parameters or just one,
    // nothing is marked.
    for (std::size_t i = 1; i < count; ++i)
        if (TKx_DummyNode* p = storageParam(Params, i))
            if (p->Token1 != nullptr) p->Token1->setpp_linebreakbefore(1);
}

void _TOracleStorageClause::p3_subnode() {
    const std::size_t count = Params != nullptr ? Params->Items.size() : 0;
    if (count == 0) return;
    TKx_DummyNode* first = storageParam(Params, 0);
    TKx_DummyNode* last = storageParam(Params, count - 1);
    // Both ends of the token range are needed; if either is missing the layout is left as it
    // stands.
    if (first == nullptr || last == nullptr || first->Token1 == nullptr || last->Token1 == nullptr)
        return;
    // The column is taken from where the first keyword stands, so it follows whatever precedes
    // STORAGE on that line.
    const int column = p3_TokenOffset(first->Token1, true);
    // The range can end at the last keyword rather than its value, because only keywords start
    // lines here. With a single parameter both ends are the same token.
    p3_adjustOffsetWithStartEndToken(first->Token1, last->Token1, false, 0, column, true);
}

_TOracleParallel_clause::_TOracleParallel_clause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleParallel_clause;
}

WideString _TOracleParallel_clause::GetAsPrettyText() {
    // PARALLEL without a degree leaves Degree null, and the text is then meant to end at the
    // keyword without a trailing blank.
    return ClauseText(true).glued(Keyword).word(Degree).text;
}

void _TOracleParallel_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Keyword, visitor);
        visitPart(Degree, visitor);
    });
}

_TOracleKey_table_compression::_TOracleKey_table_compression(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleKey_table_compression;
}

WideString _TOracleKey_table_compression::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Keyword).word(PrefixLength);
    // Without FOR the three words after it are ignored even if set. Only one of Query and Archive
    // is expected, so the chain gives "COMPRESS FOR QUERY HIGH" or "COMPRESS FOR ARCHIVE LOW";
    // Level must come last.
    if (For != nullptr) t.word(For).word(Query).word(Archive).word(Level);
    return t.text;
}

void _TOracleKey_table_compression::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Keyword, visitor);
        visitPart(PrefixLength, visitor);
        // Same condition as in GetAsPrettyText, so the visitor sees the words after FOR exactly
        // when the text contains them.
        if (For != nullptr) {
            visitPart(For, visitor);
            visitPart(Query, visitor);
            visitPart(Archive, visitor);
            visitPart(Level, visitor);
        }
    });
}

// Physical properties -------------------------------------------------------------------------

_TOraclePhysical_properties::_TOraclePhysical_properties(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePhysical_properties;
}

WideString _TOraclePhysical_properties::GetAsPrettyText() {
    ClauseText t(true);
    // The cluster form returns at once and leaves out all other properties. The parenthesis is
    // glued to the name, so a cluster c1 with column deptno reads "CLUSTER c1(deptno)".
    if (Cluster != nullptr) {
        return t.glued(Cluster)
            .word(ClusterName)
            .glued(LeftParen)
            .glued(NamelistAsPrettyText(ClusterColumns, false))
            .glued(RightParen)
            .text;
    }
    // EXTERNAL is not part of this chain because it is written later, directly before its own
    // clause. For an index-organized table Heap is null and the result is "ORGANIZATION INDEX".
    t.glued(Organization).word(Heap).word(Index);
    if (SegmentAttributes != nullptr) {
        // Segment attributes alone start at the node's first column.
        if (t.text.empty())
            t.hanging(SegmentAttributes);
        else
            t.aligned(SegmentAttributes);
    }
    t.aligned(IndexOrgTable);
    // The external clause is written only together with its keyword; Iterate and p3_subnode use
    // the same condition.
    if (External != nullptr) t.word(External).aligned(ExternalTable);
    return t.text;
}

void _TOraclePhysical_properties::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Organization, visitor);
        visitPart(Heap, visitor);
        visitPart(Index, visitor);
        visitPart(SegmentAttributes, visitor);
        visitPart(IndexOrgTable, visitor);
        if (External != nullptr) {
            visitPart(External, visitor);
            visitPart(ExternalTable, visitor);
        }
        // Unlike in the text, CLUSTER does not exclude the other forms here: whatever else is set
        // has already been visited above.
        if (Cluster != nullptr) {
            visitPart(Cluster, visitor);
            visitPart(ClusterName, visitor);
            visitPart(LeftParen, visitor);
            IterateNamelist(ClusterColumns, visitor, true);
            visitPart(RightParen, visitor);
        }
    });
}

void _TOraclePhysical_properties::p3_subnode() {
    // All the child clauses get the same anchor, so none is placed relative to the keyword or
    // clause in front of it.
    TSourceToken* anchor = GetStartToken();
    childLayout(SegmentAttributes, anchor);
    childLayout(IndexOrgTable, anchor);
    if (External != nullptr) childLayout(ExternalTable, anchor);
}

// Index-organized table ---------------------------------------------------------------------------

_TOracleIndex_org_table_clause::_TOracleIndex_org_table_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndex_org_table_clause;
}

WideString _TOracleIndex_org_table_clause::GetAsPrettyText() {
    return ClauseText(true).stacked(Items).text;
}

void _TOracleIndex_org_table_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

void _TOracleIndex_org_table_clause::p3_subnode() { stackedLayout(Items); }

_TOracleIndex_org_table_clause_item::_TOracleIndex_org_table_clause_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndex_org_table_clause_item;
}

WideString _TOracleIndex_org_table_clause_item::GetAsPrettyText() {
    ClauseText t(true);
    // The blank after the value separates it from a clause glued on behind, as in "PCTTHRESHOLD 20
    // OVERFLOW". It is added whether or not a clause follows, so PCTTHRESHOLD alone ends in a
    // blank.
    if (Pctthreshold != nullptr) t.glued(Pctthreshold).word(Value).glued(WideString(1, DmChars));
    if (MappingTable != nullptr) t.glued(t.of(MappingTable));
    if (Overflow != nullptr) t.glued(t.of(Overflow));
    return t.text;
}

void _TOracleIndex_org_table_clause_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Pctthreshold, visitor);
        visitPart(Value, visitor);
        visitPart(MappingTable, visitor);
        visitPart(Overflow, visitor);
    });
}

_TOracleMapping_table_clause::_TOracleMapping_table_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleMapping_table_clause;
}

WideString _TOracleMapping_table_clause::GetAsPrettyText() {
    // NOMAPPING comes without TABLE, so Table is null there and the keyword is the whole text.
    return ClauseText(true).glued(Keyword).word(Table).text;
}

void _TOracleMapping_table_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Keyword, visitor);
        visitPart(Table, visitor);
    });
}

_TOracleIndex_org_overflow_clause::_TOracleIndex_org_overflow_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndex_org_overflow_clause;
}

WideString _TOracleIndex_org_overflow_clause::GetAsPrettyText() {
    ClauseText t(true);
    // The blank belongs to the INCLUDING part, so a clause without it starts directly with
    // OVERFLOW. With column c1 the text begins "INCLUDING c1 OVERFLOW".
    if (Including != nullptr) t.glued(Including).word(ColumnName).glued(WideString(1, DmChars));
    t.glued(Overflow).aligned(SegmentAttributes);
    return t.text;
}

void _TOracleIndex_org_overflow_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        // The visits follow the written order, INCLUDING and its column before OVERFLOW, which
        // differs from the order of the fields in the class.
        visitPart(Including, visitor);
        visitPart(ColumnName, visitor);
        visitPart(Overflow, visitor);
        visitPart(SegmentAttributes, visitor);
    });
}

}  // namespace zant
