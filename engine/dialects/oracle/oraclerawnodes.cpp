// Raw nodes of the Oracle-only statements and their clause nodes (see the header).
#include "dialects/oracle/oraclerawnodes.h"

#include "core/kxbasetype_text.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

// Fills the raw nodes of Oracle-only statements and writes and walks the clause nodes that hang
// below them. The two setElements methods receive grammar parts by position and unpack the
// TKx_DummyNode helpers among them into named fields. The refresh option and log option nodes hold
// alternatives: the first non-null field, in a fixed order, selects the form. GetAsPrettyText and
// Iterate test the fields in the same order, so a new alternative must go into both at the same
// place.
_TOracleCommentOnSqlStmt::_TOracleCommentOnSqlStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_OracleCommentOnSqlStmt;
}

_TOracleCreateSequenceStmt::_TOracleCreateSequenceStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_OracleCreateSequenceStmt;
}

_TOracleCreateSynonymStmt::_TOracleCreateSynonymStmt(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_OracleCreateSynonymStmt;
}

_TOracleCreateMaterializedViewStmt::_TOracleCreateMaterializedViewStmt(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_OracleCreateMaterializedViewStmt;
}

// The slots c1 to c9 are positional. c1, c4, c6 and c7 are stored as they come, while c2, c3, c5,
// c8 and c9 are expected to be helper nodes and are taken apart. A helper slot that is null or of
// another type fails its cast, and the fields it would fill keep their current values.
void _TOracleCreateMaterializedViewStmt::setElements(
    TSourceToken* create, TSourceToken* materialized, TSourceToken* view, TKx_Attr* name,
    TKx_Node* c1, TKx_Node* c2, TKx_Node* c3, TKx_Node* c4, TKx_Node* c5, TKx_Node* c6,
    TKx_Node* c7, TKx_Node* c8, TKx_Node* c9, TSourceToken* as, TKx_Node* query) {
    Create = create;
    Materialized = materialized;
    View = view;
    ViewName = name;
    ColumnAliases = c1;
    // Of is set from any helper, but TypeName becomes nullptr when Node1 is not a TKx_Attr.
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c2)) {
        Of = h->Token1;
        TypeName = dynamic_cast<TKx_Attr*>(h->Node1);
    }
    // One flat helper carries both the ON PREBUILT TABLE words and the REDUCED PRECISION words, so
    // the meaning of each token depends purely on its position, 1 to 6.
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c3)) {
        PrebuiltOn = h->Token1;
        Prebuilt = h->Token2;
        PrebuiltTable = h->Token3;
        ReducedWith = h->Token4;
        Reduced = h->Token5;
        ReducedPrecision = h->Token6;
    }
    PhysicalProperties = c4;
    // This slot is nested: Token1 is the cache word, Node1 the parallel clause, and Node2 a second
    // helper with the two build words.
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c5)) {
        // A null Token1 leaves Cache untouched, whereas Parallel on the next line is overwritten
        // even with nullptr.
        if (h->Token1 != nullptr) Cache = h->Token1;
        Parallel = h->Node1;
        if (auto* build = dynamic_cast<TKx_DummyNode*>(h->Node2)) {
            Build = build->Token1;
            BuildWhen = build->Token2;
        }
    }
    UsingIndex = c6;
    Refresh = c7;
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c8)) {
        For = h->Token1;
        Update = h->Token2;
    }
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c9)) {
        EnableDisable = h->Token1;
        Query = h->Token2;
        Rewrite = h->Token3;
    }
    As = as;
    QueryNode = query;
}

_TOracleCreateMaterializedViewLogStmt::_TOracleCreateMaterializedViewLogStmt(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_OracleCreateMaterializedViewLogStmt;
}

// Takes the log's parts by position in the same way: options and c1 are stored whole, while c2 and
// c3 are helpers whose fields stay unchanged when the cast fails.
void _TOracleCreateMaterializedViewLogStmt::setElements(TSourceToken* create,
                                                        TSourceToken* materialized,
                                                        TSourceToken* view, TSourceToken* log,
                                                        TSourceToken* on, TKx_Attr* table,
                                                        TKx_List* options, TKx_Node* c1,
                                                        TKx_Node* c2, TKx_Node* c3) {
    Create = create;
    Materialized = materialized;
    View = view;
    Log = log;
    On = on;
    TableName = table;
    Options = options;
    Parallel = c1;
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c2)) {
        With = h->Token1;
        // With can be set while WithItems is nullptr, namely when the helper's Node1 is not a
        // list, so test the two separately.
        WithItems = dynamic_cast<TKx_List*>(h->Node1);
    }
    if (auto* h = dynamic_cast<TKx_DummyNode*>(c3)) {
        // Token1 is the word standing before NEW VALUES, which is why the kind is read ahead of
        // New and Values.
        NewValuesKind = h->Token1;
        New = h->Token2;
        Values = h->Token3;
    }
}

// Refresh clause ----------------------------------------------------------------------------------

_TOracleCreate_mv_refresh::_TOracleCreate_mv_refresh(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleCreate_mv_refresh;
}

// Writes the optional NEVER, then REFRESH, then the options as one block. The options are joined
// first because aligned takes the whole text in a single call.
WideString _TOracleCreate_mv_refresh::GetAsPrettyText() {
    ClauseText t(true);
    if (Never != nullptr) t.glued(Never).glued(WideString(1, DmChars));
    t.glued(Refresh);
    // A missing or empty list leaves just the keywords and never reaches aligned.
    if (Options != nullptr && !Options->Items.empty()) {
        WideString options;
        for (TKxVisitedAbs* item : Options->Items) {
            // The separator goes in only once some text exists, so options FAST and ON DEMAND join
            // as FAST ON DEMAND with nothing in front.
            if (!options.empty()) options += DmChars;
            options += t.ofItem(item);
        }
        t.aligned(options);
    }
    return t.text;
}

void _TOracleCreate_mv_refresh::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Never, visitor);
        visitPart(Refresh, visitor);
        visitItems(Options, visitor, false);
    });
}

_TOracleCreate_mv_refresh_option::_TOracleCreate_mv_refresh_option(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleCreate_mv_refresh_option;
}

// The node stands for a single option. The tests run from the method words through On, Start, Next
// and With to Using, and the first one set wins; with none set the text is empty.
WideString _TOracleCreate_mv_refresh_option::GetAsPrettyText() {
    ClauseText t(true);
    // A method word is the complete option, so its text is returned at once and all other fields
    // are ignored.
    for (TSourceToken* method : {Fast, Complete, Force})
        if (method != nullptr) return t.of(method);
    // Both Demand and Commit are handed over here, and likewise Primary, Key and Rowid in the With
    // form; the grammar's choice shows in which of them are set.
    if (On != nullptr) return t.glued(On).word(Demand).word(Commit).text;
    if (Start != nullptr) return t.glued(Start).word(StartWith).spaced(StartDate).text;
    if (Next != nullptr) return t.glued(Next).spaced(NextDate).text;
    if (With != nullptr) return t.glued(With).word(Primary).word(Key).word(Rowid).text;
    // USING can be followed by several groups of words. Each group is a helper node written with
    // all its tokens after one space; a list element of another type is skipped.
    if (Using != nullptr) {
        t.glued(Using);
        if (UsingItems != nullptr)
            for (TKxVisitedAbs* item : UsingItems->Items)
                if (auto* words = dynamic_cast<TKx_DummyNode*>(asNode(item)))
                    t.glued(WideString(1, DmChars) + words->AllTokensAsPrettyText());
    }
    return t.text;
}

void _TOracleCreate_mv_refresh_option::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* method : {Fast, Complete, Force}) {
            if (method != nullptr) {
                visitPart(method, visitor);
                // Leaves the lambda, not Iterate itself, so walk still gets control back after a
                // method word has been visited.
                return;
            }
        }
        if (On != nullptr) {
            for (TSourceToken* t : {On, Demand, Commit}) visitPart(t, visitor);
        } else if (Start != nullptr) {
            visitPart(Start, visitor);
            visitPart(StartWith, visitor);
            visitPart(StartDate, visitor);
        } else if (Next != nullptr) {
            visitPart(Next, visitor);
            visitPart(NextDate, visitor);
        } else if (With != nullptr) {
            for (TSourceToken* t : {With, Primary, Key, Rowid}) visitPart(t, visitor);
        } else if (Using != nullptr) {
            visitPart(Using, visitor);
            // Mirrors the pretty text: the same helper nodes are picked, and all tokens of each
            // are passed to the visitor.
            if (UsingItems != nullptr)
                for (TKxVisitedAbs* item : UsingItems->Items)
                    if (auto* words = dynamic_cast<TKx_DummyNode*>(asNode(item)))
                        words->IterateAllTokens(visitor);
        }
    });
}

// Materialized view log options
// ---------------------------------------------------------------------

_TOracleCreatematerializedviewlog_option::_TOracleCreatematerializedviewlog_option(
    TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleCreatematerializedviewlog_option;
}

// One option per node, checked in the order physical attributes, logging, tablespace. Cache is the
// fallback and is used without a test of its own.
WideString _TOracleCreatematerializedviewlog_option::GetAsPrettyText() {
    ClauseText t(true);
    if (PhysicalAttributes != nullptr) return t.of(PhysicalAttributes);
    if (Logging != nullptr) return t.of(Logging);
    if (Tablespace != nullptr) return t.glued(Tablespace).word(TablespaceName).text;
    return t.of(Cache);
}

void _TOracleCreatematerializedviewlog_option::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        if (PhysicalAttributes != nullptr) {
            visitPart(PhysicalAttributes, visitor);
        } else if (Logging != nullptr) {
            visitPart(Logging, visitor);
        } else if (Tablespace != nullptr) {
            visitPart(Tablespace, visitor);
            visitPart(TablespaceName, visitor);
        } else {
            visitPart(Cache, visitor);
        }
    });
}

void _TOracleCreatematerializedviewlog_option::p3_subnode() {
    // At most one child is laid out, in the same precedence as the text. For a tablespace or cache
    // option both nodes are null and childLayout is called with nullptr.
    childLayout(PhysicalAttributes != nullptr ? PhysicalAttributes : Logging);
}

_TOracleCreatematerializedviewlog_withoption::_TOracleCreatematerializedviewlog_withoption(
    TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleCreatematerializedviewlog_withoption;
}

WideString _TOracleCreatematerializedviewlog_withoption::GetAsPrettyText() {
    ClauseText t(true);
    // Each later option brings its own separator, so a second option ROWID is written as ", ROWID"
    // and whoever joins the options need not add a comma.
    if (SeparatorToken != nullptr) t.glued(SeparatorToken).glued(WideString(1, DmChars));
    // Either a column list or an opening parenthesis selects the parenthesized form, so a pair of
    // parentheses without names is not mistaken for the word form.
    if (Columns != nullptr || LeftParen != nullptr)
        return t.glued(LeftParen)
            .glued(NamelistAsPrettyText(Columns, false))
            .glued(RightParen)
            .text;
    // The word form covers one or two words, such as ROWID or PRIMARY KEY, held in Word1 and
    // Word2.
    return t.glued(Word1).word(Word2).text;
}

void _TOracleCreatematerializedviewlog_withoption::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(SeparatorToken, visitor);
        // Must stay the same condition as in GetAsPrettyText, or the visitor would see parts that
        // differ from the written ones.
        if (Columns != nullptr || LeftParen != nullptr) {
            visitPart(LeftParen, visitor);
            IterateNamelist(Columns, visitor, true);
            visitPart(RightParen, visitor);
        } else {
            visitPart(Word1, visitor);
            visitPart(Word2, visitor);
        }
    });
}

}  // namespace zant
