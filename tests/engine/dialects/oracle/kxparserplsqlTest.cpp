// The PL/SQL parser over its grammar: units, blocks and declarations, the statements (embedded
// SQL captured by make_stmt, cursors, EXECUTE IMMEDIATE, control flow), data types, expressions,
// names and literals as trees; the driver's results, messages and recovery through the error
// productions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparserplsql.h"
#include "dialects/oracle/plsqlstatement.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

struct PlsqlParse {
    TQuorinParser facade{DbVOracle};
    TKxParserOraclePlsql parser;
    std::vector<std::string> messages;
    int result = -1;

    explicit PlsqlParse(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.nextIndex = 0;
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& text, int line, int column) {
            messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                               std::to_string(column) + ") " + ToUtf8(message));
            return TActionOnParseError{};
        };
        result = parser.yyparse();
    }

    TKxPlsql_Block* block() { return dynamic_cast<TKxPlsql_Block*>(parser.rootNode); }
    /// The i-th statement of the root block.
    template <typename T>
    T* stmt(int i) {
        TKxPlsql_Block* b = block();
        if (b == nullptr || b->Statements == nullptr || i >= b->Statements->Count()) return nullptr;
        return dynamic_cast<T*>(b->Statements->GetItems(i));
    }
    /// The i-th declaration of the root block.
    template <typename T>
    T* decl(int i) {
        TKxPlsql_Block* b = block();
        if (b == nullptr || b->DeclSection == nullptr || b->DeclSection->Declarations == nullptr ||
            i >= b->DeclSection->Declarations->Count())
            return nullptr;
        return dynamic_cast<T*>(b->DeclSection->Declarations->GetItems(i));
    }
};

std::string text(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "<nil>"; }

std::string rawTexts(TKx_Node* node) {
    std::string out;
    if (node == nullptr || node->RawTokens == nullptr) return out;
    for (int i = 0; i < node->RawTokens->Count(); ++i) {
        if (i > 0) out += " ";
        out += text(node->RawTokens->GetItem(i));
    }
    return out;
}

std::string listTexts(const TSourceTokenList* list) {
    std::string out;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) out += text(list->GetItem(i));
    return out;
}

// A compact picture of an expression tree: kind names for the operator forms, names and
// constants by their text. (a + b) * c prints as *(+(a,b),c).
std::string shape(TKx_Node* node);

std::string shapeOfExpr(TKxCustomExpression* e) {
    switch (e->ExprType) {
        case Expr_Attr:
        case Expr_Const:
            return shape(e->lexpr);
        case Expr_Parenthesis:
            return "(" + shape(e->lexpr) + ")";
        case Expr_Comma:
            return shape(e->lexpr) + "," + shape(e->rexpr);
        case Expr_FuncCall: {
            auto* f = dynamic_cast<TKx_FuncCall*>(e->lexpr);
            return "call:" + (f != nullptr && f->funcname != nullptr ? shape(f->funcname) : "?");
        }
        default:
            break;
    }
    std::string op = e->OperatorToken != nullptr ? text(e->OperatorToken) : "#" + std::to_string(e->ExprType);
    std::string out = op + "(";
    out += e->lexpr != nullptr ? shape(e->lexpr) : "";
    if (e->rexpr != nullptr) out += "," + shape(e->rexpr);
    return out + ")";
}

std::string shape(TKx_Node* node) {
    if (node == nullptr) return "<nil>";
    if (auto* e = dynamic_cast<TKxCustomExpression*>(node)) return shapeOfExpr(e);
    if (auto* a = dynamic_cast<TKx_Attr*>(node)) {
        std::string out = text(a->FirstNameToken);
        for (int i = 0; a->NameParts != nullptr && i < a->NameParts->Count(); ++i)
            out += "." + text(dynamic_cast<TSourceToken*>(a->NameParts->GetItems(i)));
        return out;
    }
    if (auto* c = dynamic_cast<TKx_Const*>(node)) return rawTexts(c);
    if (dynamic_cast<TKx_TypeName*>(node) != nullptr) return "type";
    return node->ClassName();
}

// The value of "v := <expr>;" in a block.
struct AssignedValue {
    PlsqlParse parse;
    explicit AssignedValue(const std::string& expr) : parse("BEGIN v := " + expr + "; END;") {}
    TKx_Node* value() {
        auto* a = parse.stmt<TKxPlsql_AssignStmt>(0);
        return a != nullptr ? a->Value : nullptr;
    }
};

TEST(KxParserPlsql, SmallestBlock) {
    PlsqlParse p("BEGIN NULL; END;");
    ASSERT_EQ(p.result, 0);
    EXPECT_TRUE(p.messages.empty());
    TKxPlsql_Block* b = p.block();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(rawTexts(b), "BEGIN END");
    EXPECT_EQ(text(b->SemicolonToken), ";");
    // Without DECLARE and label the declaration part is there, every field empty.
    ASSERT_NE(b->DeclSection, nullptr);
    EXPECT_EQ(b->DeclSection->LabelToken, nullptr);
    EXPECT_EQ(b->DeclSection->DeclareToken, nullptr);
    EXPECT_EQ(b->DeclSection->Declarations, nullptr);
    // NULL is a call statement over the NULL constant.
    auto* s = p.stmt<TKxPlsql_ProcBasicStmt>(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Expression->ExprType, Expr_Const);
    EXPECT_EQ(shape(s->Expression), "NULL");
    EXPECT_EQ(text(s->SemicolonToken), ";");
}

}  // namespace
