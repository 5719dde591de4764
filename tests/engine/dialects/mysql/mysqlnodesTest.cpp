// The MySQL clause nodes: the text of a CAST target type, of the select options and of an index
// hint, and the tokens their walks meet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/u_nodes_small.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

/// Tokens and nodes of one test, freed together.
struct Pieces {
    // Has no owner of its own. The tests keep plain pointers to what it owns, so those pointers
    // are good only while the Pieces object is in scope.
    TKxComponent owner{nullptr};
    TSourceToken* token(const char* text) {
        auto* t = new TSourceToken(&owner);
        t->AsText = FromUtf8(text);
        t->TokenType = ttIdentifier;
        return t;
    }
    /// A list of names, each after the first with a comma as its separator.
    TKx_List* names(std::vector<const char*> texts) {
        // The list starts empty, so an empty vector gives a list without items.
        auto* list = new TKx_List(&owner);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            auto* n = new TKx_Node(&owner);
            n->SetAsText(FromUtf8(texts[i]));
            // A name is a single token, so the same token is both its start and its end.
            n->StartToken = n->EndToken = token(texts[i]);
            // The separator hangs on the name behind it: for {"i1", "i2"} the comma belongs to i2,
            // and i1 has none.
            if (i > 0) n->SeparatorToken = token(",");
            list->Add(n);
        }
        return list;
    }
};

/// The texts of the tokens a walk meets, joined by blanks.
class TokenTexts : public TKxVisitorAbs {
public:
    std::string texts;
    void Execute(TKxVisitedAbs* visited) override {
        // A walk may hand over nodes as well as tokens. The cast gives null for a node, which is
        // then passed over.
        if (auto* t = dynamic_cast<TSourceToken*>(visited)) {
            if (!texts.empty()) texts += ' ';
            texts += ToUtf8(t->AsText);
        }
    }
};

TEST(MySQLCastTypename, TextsOfTheShapes) {
    Pieces p;
    // A null argument leaves its tokens unset. The parentheses come with the length, so a scale is
    // only passed together with one.
    auto cast = [&](const char* sign, const char* type, const char* length, const char* scale) {
        auto* n = new _TMySQLCastTypename(&p.owner);
        if (sign) n->SignToken = p.token(sign);
        if (type) n->TypeToken = p.token(type);
        if (length) {
            n->LeftParenToken = p.token("(");
            n->LengthToken = p.token(length);
            n->RightParenToken = p.token(")");
        }
        if (scale) {
            n->CommaToken = p.token(",");
            n->ScaleToken = p.token(scale);
        }
        return n;
    };
    EXPECT_EQ(ToUtf8(cast("SIGNED", nullptr, nullptr, nullptr)->GetAsText()), "SIGNED");
    EXPECT_EQ(ToUtf8(cast("UNSIGNED", "INTEGER", nullptr, nullptr)->GetAsText()), "UNSIGNED INTEGER");
    EXPECT_EQ(ToUtf8(cast(nullptr, "CHAR", "10", nullptr)->GetAsText()), "CHAR(10)");
    _TMySQLCastTypename* decimal = cast(nullptr, "DECIMAL", "10", "2");
    // The rebuilt text has no blank around the parentheses or the comma.
    EXPECT_EQ(ToUtf8(decimal->GetAsText()), "DECIMAL(10,2)");
    TokenTexts walk;
    decimal->Iterate(&walk);
    // The blanks here come from TokenTexts. What counts is the order: type, parenthesis, length,
    // comma, scale, parenthesis.
    EXPECT_EQ(walk.texts, "DECIMAL ( 10 , 2 )");
}

TEST(MySQLSelectHints, OptionsKeepTheirOrder) {
    Pieces p;
    auto* hints = new _TMySQLSelectHints(&p.owner);
    hints->Hints = new TKx_List(&p.owner);
    // The options go into the list as bare tokens, with no node around them and no separators, so
    // the blanks in the expected text come from GetAsText.
    for (const char* w : {"HIGH_PRIORITY", "STRAIGHT_JOIN", "SQL_CALC_FOUND_ROWS"})
        hints->Hints->Add(p.token(w));
    EXPECT_EQ(ToUtf8(hints->GetAsText()), "HIGH_PRIORITY STRAIGHT_JOIN SQL_CALC_FOUND_ROWS");
    TokenTexts walk;
    hints->Iterate(&walk);
    EXPECT_EQ(walk.texts, "HIGH_PRIORITY STRAIGHT_JOIN SQL_CALC_FOUND_ROWS");
}

TEST(MySQLIndexHint, ParenthesisFollowsTheLastWord) {
    Pieces p;
    auto* hint = new _TMySQLIndexHint(&p.owner);
    hint->HintToken = p.token("USE");
    hint->IndexToken = p.token("INDEX");
    // The words between INDEX and the parenthesis sit in the three token slots of one dummy node.
    hint->ForClause = new TKx_DummyNode(&p.owner);
    hint->ForClause->Token1 = p.token("FOR");
    hint->ForClause->Token2 = p.token("ORDER");
    hint->ForClause->Token3 = p.token("BY");
    hint->LeftParenToken = p.token("(");
    hint->RightParenToken = p.token(")");
    hint->IndexNames = p.names({"i1", "i2"});
    // Words are joined by a blank, but the parenthesis stands right behind BY, the last of them.
    // The names are joined by a bare comma.
    EXPECT_EQ(ToUtf8(hint->GetAsText()), "USE INDEX FOR ORDER BY(i1,i2)");

    auto* plain = new _TMySQLIndexHint(&p.owner);
    plain->HintToken = p.token("IGNORE");
    plain->IndexToken = p.token("KEY");
    plain->LeftParenToken = p.token("(");
    plain->RightParenToken = p.token(")");
    plain->IndexNames = p.names({"i"});
    // ForClause stays unset here, so KEY is the last word and the parenthesis follows it directly.
    EXPECT_EQ(ToUtf8(plain->GetAsText()), "IGNORE KEY(i)");
}

}  // namespace
