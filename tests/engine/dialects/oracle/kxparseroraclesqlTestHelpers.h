// Test helpers of the Oracle SQL grammar on statements that have no statement class yet: the
// facade reads and splits the script, and the grammar then runs over the first statement's
// tokens on its own, so the tree it builds can be inspected.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparseroraclesql.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "platform/encoding.h"
#include "statements/sqlstatement.h"

namespace oratest {

using namespace zant;

inline std::string text(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "nil"; }

/// The raw tokens of a node, blank-separated.
inline std::string raw(TKx_Node* n) {
    std::string out;
    if (n == nullptr || !n->RawTokens) return out;
    for (int i = 0; i < n->RawTokens->Count(); ++i)
        out += (i > 0 ? " " : "") + text(n->RawTokens->GetItem(i));
    return out;
}

/// A node's text, "nil" for none.
inline std::string str(TKx_Node* n) { return n != nullptr ? ToUtf8(n->GetAsText()) : "nil"; }

/// Item i of a list node, the number of items (0 for nullptr), item i as a T.
inline TKx_Node* item(TKx_Node* list, int i) {
    return dynamic_cast<TKx_Node*>(static_cast<TKx_List*>(list)->GetItems(i));
}
inline int count(TKx_Node* list) {
    return list != nullptr ? static_cast<TKx_List*>(list)->Count() : 0;
}
template <typename T>
T* nth(TKx_Node* list, int i) {
    return dynamic_cast<T*>(item(list, i));
}

/// The grammar run over the tokens of the first statement as the facade's split leaves them
/// (lexer, token pass, splitter and its corrections), before any statement class parses it: a
/// refused CREATE TABLE would have its trailing tokens re-coded by that parse.
struct GrammarRun {
    TQuorinParser facade{DbVOracle};
    std::unique_ptr<TKxParserOracleSql> parser;
    int result = -1;
    TKx_Node* root = nullptr;

    explicit GrammarRun(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        if (facade.GetRawSqlStatements() != 0) return;
        TKxStatementList& list = facade.GetSqlStatements();
        if (list.Count() == 0) return;
        TCustomSqlStatement* s = list.GetStatement(0);
        parser = std::make_unique<TKxParserOracleSql>();
        parser->sourceTokens = s->SourceTokenList.get();
        parser->SetTempSourceTokenList(s->getTempSourceTokenList());
        parser->nextIndex = 0;
        parser->ownerStmt = s;
        parser->vendor = DbVOracle;
        // The facade's handler that retries a keyword as a name (AVG, MAX ...).
        parser->SetOnParserTokenError(s->OnParserTokenError());
        result = parser->yyparse();
        if (result == 0) root = parser->rootNode;
    }
    bool accepted() const { return result == 0; }
    template <typename T>
    T* as() const {
        return dynamic_cast<T*>(root);
    }
};

/// The root of `sql` as a T; fails the test when the grammar refuses it or builds another node.
#define ORA_ROOT(T, run, sql)           \
    GrammarRun run(sql);                \
    ASSERT_TRUE(run.accepted()) << sql; \
    T* root = run.as<T>();              \
    ASSERT_NE(root, nullptr) << sql

}  // namespace oratest
