// Helpers of the grammar actions of ALTER TABLE: the statement, its actions and the column
// alterations. They only build nodes from what the rules recognised.
#include "dialects/db2/db2altertablenodes.h"
#include "dialects/db2/db2columnnodes.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant::db2 {

namespace {

using parsenodes::nth;

}  // namespace

TKx_Node* TKxParserdb2Sql::alterTable(TSourceToken* alter, TSourceToken* table, TKx_Attr* name,
                                      TKx_List* options) {
    auto* s = yaccmakenode<TKx_alterTableStmt>();
    s->_stAlter = alter;
    s->_stTable = table;
    s->TableName = name;
    s->AlterOptions = options;
    return s;
}

TKx_Node* TKxParserdb2Sql::alterOption(TKxAlterTableOptionType type,
                                       std::initializer_list<TKxVisitedAbs*> pieces) {
    auto* o = yaccmakenode<TKx_Db2AlterTableOption>();
    o->AlterTableOptionType = type;
    for (TKxVisitedAbs* piece : pieces) {
        if (piece == nullptr) continue;
        o->Pieces.push_back(piece);
        TKx_Node* node = asNode(piece);
        if (node == nullptr) continue;
        if (node->NodeTag == T_ColumnDef)
            o->ColumnDefinition = node;
        else if (node->NodeTag == T_Constraint)
            o->TableConstraint = node;
        else if (dynamic_cast<TKx_Db2ColumnAlteration*>(node) != nullptr)
            o->ColumnAlteration = node;
        else if (node->NodeTag == T_Db2CheckConstraintAttributes)
            o->ConstraintAttributes = node;
    }
    return o;
}

TKx_Node* TKxParserdb2Sql::attributeOption(TKx_DummyNode* words) {
    auto* o = static_cast<TKx_Db2AlterTableOption*>(alterOption(atoDb2Misc, {}));
    // The words of the attribute are the action's own pieces, so that its text and walk offer
    // them:  ALTER TABLE t PCTFREE 10 DATA CAPTURE CHANGES
    if (words != nullptr)
        for (int n = 1; n <= 8; ++n)
            if (TSourceToken* t = words->tokenAt(n)) o->Pieces.push_back(t);
    return o;
}

TKx_Node* TKxParserdb2Sql::dropConstraint(TKxAlterTableOptionType type, int kind,
                                          std::initializer_list<TSourceToken*> words) {
    auto* o = static_cast<TKx_Db2AlterTableOption*>(alterOption(type, {}));
    for (TSourceToken* t : words) o->Pieces.push_back(t);
    o->DropConstraintKind = kind;
    return o;
}

// c SET DATA TYPE t (1), c SET DEFAULT … (2), c SET EXPRESSION AS (e) (3), c SET INLINE
// LENGTH n (4), c COMPRESS SYSTEM DEFAULT (5), c DROP IDENTITY|DEFAULT (6), c SET NOT NULL (7).
TKx_Node* TKxParserdb2Sql::columnAlteration(int form, std::initializer_list<TSourceToken*> words,
                                            TKx_Node* node) {
    auto* a = yaccmakenode<TKx_Db2ColumnAlteration>();
    a->Form = form;
    a->ColumnName = nth(words, 0);
    switch (form) {
        case 1:
            a->SetKeyword = nth(words, 1);
            a->DataKeyword = nth(words, 2);
            a->TypeKeyword = nth(words, 3);
            a->NewDataType = node;
            break;
        case 2:
            a->SetKeyword = nth(words, 1);
            a->ClauseAfterSet = node;
            break;
        case 3:
            a->SetKeyword = nth(words, 1);
            a->ExpressionKeyword = nth(words, 2);
            a->AsKeyword = nth(words, 3);
            a->LeftParen = nth(words, 4);
            a->RightParen = nth(words, 5);
            a->GenerationExpr = node;
            break;
        case 4:
            a->SetKeyword = nth(words, 1);
            a->SetTripleWord1 = nth(words, 2);
            a->SetTripleWord2 = nth(words, 3);
            a->SetTripleWord3 = nth(words, 4);
            break;
        case 5:
            a->CompressKeyword = nth(words, 1);
            a->SystemKeyword = nth(words, 2);
            a->DefaultKeyword = nth(words, 3);
            break;
        case 6:
            a->ActionWord1 = nth(words, 1);
            a->ActionWord2 = nth(words, 2);
            break;
        default:
            a->SetKeyword = nth(words, 1);
            a->SetPairWord1 = nth(words, 2);
            a->SetPairWord2 = nth(words, 3);
            break;
    }
    return a;
}

}  // namespace zant::db2
