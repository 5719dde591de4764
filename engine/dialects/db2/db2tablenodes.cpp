// The DB2 clause nodes of data-change and table statements; see db2tablenodes.h.
#include "dialects/db2/db2tablenodes.h"

#include "core/sourcetoken.h"
#include "dialects/db2/db2nodepieces.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_tablesample.h"

namespace zant {

using db2nodes::Pieces;

namespace {

void finish(const Pieces& p, TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    if (visitor != nullptr) p.visit(visitor);
    if (text != nullptr) *text = p.text(pretty);
}

TKx_DummyNode* dummy(TKxVisitedAbs* entry) { return dynamic_cast<TKx_DummyNode*>(asNode(entry)); }

}  // namespace

WideString TKxDb2ClauseNode::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    walk(nullptr, &text, false);
    return text;
}

WideString TKxDb2ClauseNode::GetAsPrettyText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    walk(nullptr, &text, true);
    return text;
}

void TKxDb2ClauseNode::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        walk(visitor, nullptr, false);
        visitor->PostExecute(this);
    });
}

TKx_IncludeColumns::TKx_IncludeColumns(TKxComponent* AOwner) : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_IncludeColumns;
}

// INCLUDE(a INTEGER,b CHAR(5)): nothing between the words but the blank inside a column.
void TKx_IncludeColumns::walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    Pieces p;
    p.glued(IncludeKeyword).glued(LeftParen);
    p.items(Columns, [&](Pieces& q, TKxVisitedAbs* entry) {
        if (TKx_DummyNode* c = dummy(entry)) {
            q.glued(c->Token1).word(c->Node1);
        }
    });
    p.glued(RightParen);
    finish(p, visitor, text, pretty);
}

TKx_Db2SequenceKeySpec::TKx_Db2SequenceKeySpec(TKxComponent* AOwner) : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_Db2SequenceKeySpec;
}

void TKx_Db2SequenceKeySpec::walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    Pieces p;
    p.word(ColumnName).word(StartingKeyword).word(FromKeyword).word(StartValue);
    p.word(EndingKeyword).word(AtKeyword).word(EndValue);
    finish(p, visitor, text, pretty);
}

TKx_Db2OrganizeBy::TKx_Db2OrganizeBy(TKxComponent* AOwner) : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_Db2OrganizeBy;
}

void TKx_Db2OrganizeBy::walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    Pieces p;
    p.word(OrganizeKeyword).word(ByKeyword);
    if (DimensionColumns != nullptr) {
        p.word(DimensionsKeyword).word(LeftParen).word(DimensionColumns).word(RightParen);
    } else {
        p.word(KeyKeyword).word(SequenceKeyword).word(LeftParen);
        p.items(KeySpecs, [](Pieces& q, TKxVisitedAbs* entry) { q.word(entry); });
        p.word(RightParen);
        if (OverflowAction != nullptr) p.word(OverflowAction).word(OverflowKeyword);
    }
    finish(p, visitor, text, pretty);
}

TKx_Db2InTablespace::TKx_Db2InTablespace(TKxComponent* AOwner) : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_Db2InTablespace;
}

void TKx_Db2InTablespace::walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    Pieces p;
    p.word(InKeyword).word(TablespaceName);
    if (IndexTablespace != nullptr) p.word(IndexKeyword).word(IndexInKeyword).word(IndexTablespace);
    if (LongTablespace != nullptr) p.word(LongKeyword).word(LongInKeyword).word(LongTablespace);
    finish(p, visitor, text, pretty);
}

TKx_Db2CreateTablePartition::TKx_Db2CreateTablePartition(TKxComponent* AOwner)
    : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_Db2CreateTablePartition;
}

void TKx_Db2CreateTablePartition::walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    Pieces p;
    if (PartitioningKeyword != nullptr) {
        p.word(PartitioningKeyword).word(KeyKeyword).word(LeftParen);
        p.items(Columns, [](Pieces& q, TKxVisitedAbs* entry) { q.word(entry); });
        p.word(RightParen);
        if (UsingKeyword != nullptr) p.word(UsingKeyword).word(HashingKeyword);
    } else {
        p.word(SingleWord);
    }
    finish(p, visitor, text, pretty);
}

TKx_Db2CreateTableOptions::TKx_Db2CreateTableOptions(TKxComponent* AOwner)
    : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_Db2CreateTableOptions;
}

void TKx_Db2CreateTableOptions::walk(TKxVisitorAbs* visitor, WideString* text, bool pretty) {
    Pieces p;
    p.word(OptionsKeyword).word(LeftParen);
    p.items(Options, [](Pieces& q, TKxVisitedAbs* entry) {
        if (TKx_DummyNode* o = dummy(entry)) q.word(o->Token1).word(o->Token2).word(o->Token3);
    });
    p.word(RightParen);
    finish(p, visitor, text, pretty);
}

TKx_Db2MaterializedQueryTableOptions::TKx_Db2MaterializedQueryTableOptions(TKxComponent* AOwner)
    : TKxDb2ClauseNode(AOwner) {
    NodeTag = T_Db2MaterializedQueryTableOptions;
}

void TKx_Db2MaterializedQueryTableOptions::walk(TKxVisitorAbs* visitor, WideString* text,
                                                bool pretty) {
    Pieces p;
    if (Form == 1) {
        p.word(Word1).word(Word2).word(Word3);
    } else if (Form == 2) {
        p.word(Word3).word(Word4).word(Word5).word(Word6).word(Word7);
        for (TKx_DummyNode* g : {OptionGroup1, OptionGroup2})
            if (g != nullptr) p.word(g->Token1).word(g->Token2).word(g->Token3);
    }
    finish(p, visitor, text, pretty);
}

}  // namespace zant
