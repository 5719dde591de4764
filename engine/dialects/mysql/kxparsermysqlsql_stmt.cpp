// Helpers of the MySQL grammar actions at the statement level: the parse result, statement ends,
// the statements held as raw tokens, and the clause holders every part of the grammar uses.
// They build nodes and record tokens only.
#include "core/sourcetokenlist.h"
#include "dialects/mysql/kxparsermysqlsql.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/u_nodes_small.h"

namespace zant {
namespace mysql {

// Grammar actions call these helpers to keep the parse result, attach statement ends and pack
// tokens into nodes. The flag rootTaken, not a null test on rootNode, decides whether a result
// exists, so a null first statement still blocks later ones. Statements kept as raw text collect
// their tokens in GetRawTokens(), while clause holders use either numbered token slots or that
// same kind of list.
void TKxParserMySQLSql::takeRoot(TKx_Node* node) {
    // Only the first statement is the result; an empty first statement leaves it empty.
    if (rootTaken) return;
    rootTaken = true;
    rootNode = node;
}

void TKxParserMySQLSql::endStatement(TKx_Node* node, TSourceToken* terminator) {
    // The first terminator recorded stays; a second call for the same node changes nothing.
    if (node != nullptr && node->SemicolonToken == nullptr) node->SemicolonToken = terminator;
}

TKx_Node* TKxParserMySQLSql::rawStatement(TSourceToken* first, TSourceToken* keyword) {
    auto* node = yaccmakenode<_TMysqlSet>();
    node->setStartToken(first != nullptr ? first : keyword);
    node->setEndToken(keyword);
    make_stmt(node, keyword);
    // Index 0 puts the leading token ahead of whatever the node has already recorded, keeping
    // source order.
    if (first != nullptr) node->GetRawTokens()->Insert(0, first);
    return node;
}

// Words may come in any order, with nullptr for absent ones. Words at positions 7, 4 and 9 of one
// list record the six tokens 4 to 9, including those not passed.
TKx_Node* TKxParserMySQLSql::tokenStatement(std::initializer_list<TSourceToken*> words) {
    auto* node = yaccmakenode<_TMysqlSet>();
    TSourceToken* first = nullptr;
    TSourceToken* last = nullptr;
    for (TSourceToken* t : words) {
        if (t == nullptr) continue;
        if (first == nullptr || t->PosInList < first->PosInList) first = t;
        if (last == nullptr || t->PosInList > last->PosInList) last = t;
    }
    if (first == nullptr) return node;
    node->setStartToken(first);
    node->setEndToken(last);
    TSourceTokenList* raw = node->GetRawTokens();
    TSourceTokenList* list = first->Container;
    // Positions compare meaningfully only within one list; without a shared one the given words
    // are stored in argument order.
    if (list == nullptr || list != last->Container) {
        for (TSourceToken* t : words)
            if (t != nullptr) raw->Add(t);
        return node;
    }
    for (int i = first->PosInList; i <= last->PosInList; ++i) raw->Add(list->GetItem(i));
    return node;
}

TSourceToken* TKxParserMySQLSql::markKeyword(TSourceToken* token) {
    zant::markKeyword(token);
    return token;
}

TKx_DummyNode* TKxParserMySQLSql::clause() { return yaccmakenode<TKx_DummyNode>(); }

TKx_DummyNode* TKxParserMySQLSql::wordsClause(int kind,
                                              std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* c = clause();
    c->Int1 = kind;
    // Null words are counted too, so the slot follows the argument position: {a, nullptr, b} fills
    // Token1 and Token3. A ninth word is dropped.
    int n = 1;
    for (TSourceToken* t : words) {
        switch (n++) {
            case 1:
                c->Token1 = t;
                break;
            case 2:
                c->Token2 = t;
                break;
            case 3:
                c->Token3 = t;
                break;
            case 4:
                c->Token4 = t;
                break;
            case 5:
                c->Token5 = t;
                break;
            case 6:
                c->Token6 = t;
                break;
            case 7:
                c->Token7 = t;
                break;
            case 8:
                c->Token8 = t;
                break;
            default:
                break;
        }
    }
    return c;
}

TKx_DummyNode* TKxParserMySQLSql::rawClause(std::initializer_list<TSourceToken*> words) {
    TKx_DummyNode* c = clause();
    for (TSourceToken* t : words)
        if (t != nullptr) c->GetRawTokens()->Add(t);
    return c;
}

}  // namespace mysql
}  // namespace zant
