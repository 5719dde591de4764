// Index, partitioned-index, domain-index and XMLIndex clause nodes (see the header).
#include "dialects/oracle/oracleindexnodes.h"

#include "core/kxbasetype_text.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "statements/ddlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

// Index attributes and properties ----------------------------------------------------------------

_TOracleIndexAttributes::_TOracleIndexAttributes(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndexAttributes;
}

WideString _TOracleIndexAttributes::GetAsPrettyText() {
    return ClauseText(true).stacked(Items).text;
}

void _TOracleIndexAttributes::Iterate(TKxVisitorAbs* visitor) {
    // The false leaves separators out of the walk; index attributes follow one another without
    // commas.
    walk(visitor, [&] { visitItems(Items, visitor, false); });
}

_TOracleIndexAttribute::_TOracleIndexAttribute(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndexAttribute;
}

// Writes one alternative, the first one set in the order of these tests, with Parallel as the
// fallback. Iterate repeats the same order, so a new kind of attribute has to be added at the same
// place in both methods, or visitors would see other tokens than the text shows.
WideString _TOracleIndexAttribute::GetAsPrettyText() {
    ClauseText t(true);
    if (OneWord != nullptr) return t.of(OneWord);
    if (PhysicalAttributes != nullptr) return t.of(PhysicalAttributes);
    if (Logging != nullptr) return t.of(Logging);
    // The one alternative made of two tokens, so it is built up in t; the others return the text
    // of their single part directly.
    if (First != nullptr) return t.glued(First).word(Second).text;
    if (KeyCompression != nullptr) return t.of(KeyCompression);
    return t.of(Parallel);
}

void _TOracleIndexAttribute::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        if (OneWord != nullptr) {
            visitPart(OneWord, visitor);
        } else if (PhysicalAttributes != nullptr) {
            visitPart(PhysicalAttributes, visitor);
        } else if (Logging != nullptr) {
            visitPart(Logging, visitor);
        } else if (First != nullptr) {
            visitPart(First, visitor);
            visitPart(Second, visitor);
        } else if (KeyCompression != nullptr) {
            visitPart(KeyCompression, visitor);
        } else {
            visitPart(Parallel, visitor);
        }
    });
}

_TOracleIndexProperties::_TOracleIndexProperties(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndexProperties;
}

// Adds nothing to the base: unlike the USING INDEX clause below, this node creates no nested
// statement to bind.
int _TOracleIndexProperties::DoParse(TCustomSqlStatement* statement) {
    return _TOracleElement::DoParse(statement);
}

WideString _TOracleIndexProperties::GetAsPrettyText() {
    ClauseText t(true);
    // INDEXTYPE IS is followed by a domain index or an XMLIndex, so both parts are chained and the
    // grammar decides which is present. Neither is written or walked without the INDEXTYPE token.
    if (Indextype != nullptr) t.glued(Indextype).word(Is).aligned(DomainIndex).aligned(XmlIndex);
    // The items are outside the test above, since ordinary index properties come without
    // INDEXTYPE.
    return t.stacked(Items).text;
}

void _TOracleIndexProperties::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        if (Indextype != nullptr) {
            visitPart(Indextype, visitor);
            visitPart(Is, visitor);
            visitPart(DomainIndex, visitor);
            visitPart(XmlIndex, visitor);
        }
        visitItems(Items, visitor, false);
    });
}

_TOracleUsingIndexClause::_TOracleUsingIndexClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleUsingIndexClause;
}

// Kept in this file, where TCreateIndexSqlStatement is a complete class, as destroying the nested
// statement requires.
_TOracleUsingIndexClause::~_TOracleUsingIndexClause() = default;

// Handles the form USING INDEX (CREATE INDEX ...). The base runs first; without a raw CREATE INDEX
// its result is returned. Otherwise a statement is built over the raw node and the result of its
// own parse is returned. A second call replaces the earlier nested statement.
int _TOracleUsingIndexClause::DoParse(TCustomSqlStatement* statement) {
    const int result = _TOracleElement::DoParse(statement);
    if (RawCreateIndex == nullptr) return result;
    NestedStatement = std::make_unique<TCreateIndexSqlStatement>(DbVOracle);
    // Type and Root are set by hand before ParseStatement, because this statement is put together
    // from a finished tree and not from source text.
    NestedStatement->SqlStatementType = sstOracleCreateIndex;
    NestedStatement->Root = RawCreateIndex;
    // The enclosing statement's parse read these tokens; the nested statement owns none to read
    // again, so only its binding runs.
    return NestedStatement->ParseStatement(statement, true);
}

// Covers the three forms after USING INDEX: an index name, a CREATE INDEX in parentheses, or
// properties on the next line.
WideString _TOracleUsingIndexClause::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Using).word(Middle).word(Index).spaced(IndexName);
    // The parentheses depend on the raw node and the text between them on the nested statement.
    // Before DoParse the result is therefore "()" with nothing inside.
    if (RawCreateIndex != nullptr) {
        t.glued(LeftParen);
        if (NestedStatement != nullptr) t.hanging(NestedStatement->GetAsPrettyText());
        t.glued(RightParen);
    }
    return t.nextLine(IndexProperties).text;
}

void _TOracleUsingIndexClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Using, Middle, Index}) visitPart(t, visitor);
        visitPart(IndexName, visitor);
        // Tests the raw node as the pretty text does, so both parentheses are walked even while
        // NestedStatement is still null.
        if (RawCreateIndex != nullptr) {
            visitPart(LeftParen, visitor);
            visitPart(NestedStatement.get(), visitor);
            visitPart(RightParen, visitor);
        }
        visitPart(IndexProperties, visitor);
    });
}

// Lays out the nested CREATE INDEX as a statement of its own, then passes its token range on for
// an offset adjustment. Nothing happens before DoParse has made the statement, or when it is not
// marked as parsed.
void _TOracleUsingIndexClause::p3_subnode() {
    if (NestedStatement == nullptr || !NestedStatement->Parsed) return;
    NestedStatement->ppv3(this, false, 0, 0, nullptr, elUnknown);
    // Read after ppv3, so the column reflects the layout that call has just made; the adjustment
    // below uses it for the range from the first to the last token.
    const int32_t column = p3_TokenOffset(NestedStatement->GetStartToken(), false);
    NestedStatement->p3_adjustOffsetWithStartEndToken(NestedStatement->GetStartToken(),
                                                      NestedStatement->GetEndToken(), false, 0,
                                                      column, true);
}

// Partitioned indexes
// ------------------------------------------------------------------------------

_TOracleLocal_partitioned_index::_TOracleLocal_partitioned_index(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleLocal_partitioned_index;
}

WideString _TOracleLocal_partitioned_index::GetAsPrettyText() {
    // LOCAL can be followed by the range form or the hash form; both are chained here and walked
    // in the same order in Iterate.
    return ClauseText(true).glued(Local).aligned(RangeForm).aligned(HashForm).text;
}

void _TOracleLocal_partitioned_index::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Local, visitor);
        visitPart(RangeForm, visitor);
        visitPart(HashForm, visitor);
    });
}

_TOracleGlobal_partitioned_index::_TOracleGlobal_partitioned_index(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleGlobal_partitioned_index;
}

WideString _TOracleGlobal_partitioned_index::GetAsPrettyText() {
    // GLOBAL PARTITION BY HASH ( a,b )(PARTITION p1,
    //                                   PARTITION p2)
    ClauseText t(true);
    // RANGE and HASH share one chain because a clause carries one or the other.
    t.glued(Global).word(Partition).word(By).word(Range).word(Hash).word(ColumnsLeftParen);
    // The blank inside "(" is added by hand, the one before ")" comes from word. For columns a and
    // b this gives "( a,b )": "(", a blank, "a,b", then " )".
    t.glued(WideString(1, DmChars) + ColumnlistAsPrettytext(Columns)).word(ColumnsRightParen);
    // ... RANGE ( a ) (PARTITION p1 VALUES LESS THAN (10),
    //                  PARTITION p2 VALUES LESS THAN (MAXVALUE))
    if (RangePartitions != nullptr)
        t.glued(WideString(1, DmChars)).bracketed(PartitionsLeftParen, RangePartitions,
                                                  PartitionsRightParen);
    // ... HASH ( a ) PARTITIONS 4 STORE IN ( t1 )
    if (HashByQuantity != nullptr) t.spaced(HashByQuantity);
    // No blank goes before the individual hash partitions, so they follow as ")(PARTITION p1",
    // while the range partitions and the by-quantity form are set off by one.
    return t.hanging(IndividualHash).text;
}

void _TOracleGlobal_partitioned_index::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Global, Partition, By, Range, Hash, ColumnsLeftParen})
            visitPart(t, visitor);
        // The columns go through the helper for name lists and not visitItems, matching
        // ColumnlistAsPrettytext in the text.
        IterateQualifiedNamelist(Columns, visitor, true);
        visitPart(ColumnsRightParen, visitor);
        // The partition parentheses are walked under the same test that writes them, so they drop
        // out together with the range partitions.
        if (RangePartitions != nullptr) {
            visitPart(PartitionsLeftParen, visitor);
            visitItems(RangePartitions, visitor, true);
            visitPart(PartitionsRightParen, visitor);
        }
        // Individual partitions and a partition count exclude each other in Oracle's grammar, so
        // it does not matter that the pretty text handles these two in the opposite order.
        visitPart(IndividualHash, visitor);
        visitPart(HashByQuantity, visitor);
    });
}

_TOracleIndex_partitioning_clause::_TOracleIndex_partitioning_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleIndex_partitioning_clause;
}

// For one bound the pieces join to "PARTITION p1 VALUES LESS THAN (10)": word puts a blank before
// "(", and the values and ")" are glued on. Several bounds keep the separators stored with them.
// The segment attributes start a new line.
WideString _TOracleIndex_partitioning_clause::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Partition).word(Name).word(Values).word(Less).word(Than).word(BoundLeftParen);
    if (BoundValues != nullptr) t.glued(t.joinedWithSeparators(BoundValues));
    t.glued(BoundRightParen);
    return t.nextLine(SegmentAttributes).text;
}

void _TOracleIndex_partitioning_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Partition, Name, Values, Less, Than, BoundLeftParen})
            visitPart(t, visitor);
        visitItems(BoundValues, visitor, true);
        visitPart(BoundRightParen, visitor);
        visitPart(SegmentAttributes, visitor);
    });
}

// Domain and XMLIndex clauses -------------------------------------------------------------------

namespace {

/// LOCAL, then "(" glued and the partitions one per line in the column after it.
WideString localClauseText(TSourceToken* local, TSourceToken* open, TKx_List* items,
                           TSourceToken* close) {
    ClauseText t(true);
    t.glued(local);
    // The parentheses belong to the list: a null list gives plain LOCAL, even if open or close is
    // set.
    if (items != nullptr) t.bracketed(open, items, close);
    return t.text;
}

// Walking counterpart of localClauseText, with the same rule that a null list drops the
// parentheses. The commas between partitions are walked too. open and close have the same type, so
// the compiler will not notice swapped arguments.
void visitLocalClause(TSourceToken* local, TSourceToken* open, TKx_List* items, TSourceToken* close,
                      TKxVisitorAbs* visitor) {
    visitPart(local, visitor);
    if (items == nullptr) return;
    visitPart(open, visitor);
    visitItems(items, visitor, true);
    visitPart(close, visitor);
}

/// " PARAMETERS('...')" when PARAMETERS is present.
void appendParameters(ClauseText& t, TSourceToken* parameters, TSourceToken* open,
                      TSourceToken* text, TSourceToken* close) {
    // The PARAMETERS token decides for all four. One blank goes before it and none after, which
    // gives " PARAMETERS('x')". The string is glued, not aligned, so the literal stays as written.
    if (parameters != nullptr) t.word(parameters).glued(open).glued(text).glued(close);
}

// Must keep the same test and order as appendParameters. All four arguments are tokens, so a wrong
// order at a call would still compile and only show in the walk.
void visitParameters(TSourceToken* parameters, TSourceToken* open, TSourceToken* text,
                     TSourceToken* close, TKxVisitorAbs* visitor) {
    if (parameters == nullptr) return;
    for (TSourceToken* t : {parameters, open, text, close}) visitPart(t, visitor);
}

}  // namespace

_TOracleDomain_index_clause::_TOracleDomain_index_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleDomain_index_clause;
}

// Builds for example "ctxsys.context PARAMETERS('x')": schema, dot and type are glued into one
// name, and the optional parts follow in source order.
WideString _TOracleDomain_index_clause::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Schema).glued(Dot).glued(IndexType).aligned(Local).spaced(Parallel);
    appendParameters(t, Parameters, LeftParen, ParameterString, RightParen);
    return t.text;
}

void _TOracleDomain_index_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Schema, visitor);
        visitPart(Dot, visitor);
        visitPart(IndexType, visitor);
        visitPart(Local, visitor);
        visitPart(Parallel, visitor);
        visitParameters(Parameters, LeftParen, ParameterString, RightParen, visitor);
    });
}

_TOracleLocal_domain_index_clause::_TOracleLocal_domain_index_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleLocal_domain_index_clause;
}

WideString _TOracleLocal_domain_index_clause::GetAsPrettyText() {
    // Shares its helper with the local XMLIndex clause below, so a change to the layout there
    // alters both.
    return localClauseText(Local, LeftParen, Items, RightParen);
}

void _TOracleLocal_domain_index_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitLocalClause(Local, LeftParen, Items, RightParen, visitor); });
}

_TOraclelocal_XMLIndex_clause::_TOraclelocal_XMLIndex_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_Oraclelocal_XMLIndex_clause;
}

WideString _TOraclelocal_XMLIndex_clause::GetAsPrettyText() {
    return localClauseText(Local, LeftParen, Items, RightParen);
}

void _TOraclelocal_XMLIndex_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] { visitLocalClause(Local, LeftParen, Items, RightParen, visitor); });
}

_TOracleXMLIndex_clause::_TOracleXMLIndex_clause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    NodeTag = T_OracleXMLIndex_clause;
}

WideString _TOracleXMLIndex_clause::GetAsPrettyText() {
    ClauseText t(true);
    // The dot is tied to the schema: XDB.XMLINDEX with one, plain XMLINDEX without. Iterate makes
    // the same test.
    if (Schema != nullptr) t.glued(Schema).glued(Dot);
    t.glued(IndexTypeName).aligned(Local).aligned(Parallel);
    // Comes last, after LOCAL and PARALLEL, and Iterate visits the parameters last as well.
    appendParameters(t, Parameters, LeftParen, ParameterString, RightParen);
    return t.text;
}

void _TOracleXMLIndex_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        if (Schema != nullptr) {
            visitPart(Schema, visitor);
            visitPart(Dot, visitor);
        }
        visitPart(IndexTypeName, visitor);
        visitPart(Local, visitor);
        visitPart(Parallel, visitor);
        visitParameters(Parameters, LeftParen, ParameterString, RightParen, visitor);
    });
}

_TOraclePartition_parameters_item::_TOraclePartition_parameters_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePartition_parameters_item;
}

// One entry of a local clause's partition list. Here "(" is added with word, so the text reads
// "PARTITION p1 PARAMETERS ('x')" with a blank before the parenthesis, unlike the index-level form
// from appendParameters.
WideString _TOraclePartition_parameters_item::GetAsPrettyText() {
    ClauseText t(true);
    // The string is glued as it stands: moving its later lines would change the literal.
    t.glued(Partition).word(Name).word(Parameters).word(LeftParen).glued(ParameterString);
    return t.glued(RightParen).text;
}

void _TOraclePartition_parameters_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        // All six parts are tokens, so a single loop can visit them in source order without tests
        // for the optional ones.
        for (TSourceToken* t :
             {Partition, Name, Parameters, LeftParen, ParameterString, RightParen})
            visitPart(t, visitor);
    });
}

}  // namespace zant
