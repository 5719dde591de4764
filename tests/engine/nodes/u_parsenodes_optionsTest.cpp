// Hierarchical query clause, LIMIT, OPTION, GROUP_CONCAT and MySQL table option nodes: their
// texts, the indentation of multi-line conditions, and what their walks offer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kxyacclib.h"
#include "engine/core/nodetree.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

using ClauseNodes = LayoutOptionsTest;

/// A condition with a fixed plain and pretty text that visits one token.
class TextNode : public TKx_Node {
public:
    // The token must not be null, since the walk uses it unchecked. Plain and pretty text are
    // given separately so that a test can supply a pretty form with line breaks.
    TextNode(TKxComponent* owner, WideString text, WideString pretty, TSourceToken* token)
        : TKx_Node(owner), text_(std::move(text)), pretty_(std::move(pretty)), token_(token) {}
    WideString GetAsText() override { return text_; }
    WideString GetAsPrettyText() override { return pretty_; }
    void Iterate(TKxVisitorAbs* visitor) override {
        // VisitFrame brackets the token with the opening and closing calls for this node, and the
        // lambda supplies what is visited in between.
        VisitFrame(visitor, [&] { token_->Iterate(visitor); });
    }

private:
    WideString text_, pretty_;
    TSourceToken* token_;
};

/// The hierarchical clause over "START WITH s CONNECT BY NOCYCLE c": the conditions are the
/// words s and c.
struct Hierarchy {
    // The three flags select the order of the two conditions, the NOCYCLE word and the presence of
    // START WITH. The pretty text of the CONNECT BY condition can be replaced to try out
    // multi-line conditions.
    explicit Hierarchy(bool startWithFirst, bool noCycle, bool startWith,
                       WideString connectPretty = u"c")
        : script(u"START WITH s CONNECT BY NOCYCLE c") {
        connectBy = new TextNode(&owner, u"c", std::move(connectPretty), script.find(u"c"));
        auto* start = startWith ? new TextNode(&owner, u"s", u"s", script.find(u"s")) : nullptr;
        clause = new TKx_hierarchial_query_clause(&owner);
        // START and WITH are handed over even when there is no start condition. The connect-only
        // row shows that the clause then leaves both words out, so the condition decides and not
        // the tokens.
        clause->setElement(script.find(u"START"), script.find(u"WITH"), script.find(u"CONNECT"),
                           script.find(u"BY"), noCycle ? script.find(u"NOCYCLE") : nullptr,
                           connectBy, start, startWithFirst);
    }
    TKxComponent owner;
    Script script;
    TextNode* connectBy;
    TKx_hierarchial_query_clause* clause;
};

// The position of START WITH comes from the flag given to setElement, not from the order of the
// tokens: the script has it first, yet the second row expects it after the CONNECT BY condition.
TEST_F(ClauseNodes, HierarchicalClauseTextAndWalk) {
    struct Case {
        const char* id;
        bool startWithFirst, noCycle, startWith;
        std::u16string text;
    };
    const Case cases[] = {
        {"hier-1.connect-only", false, false, false, u"CONNECT BY c"},
        {"hier-1.nocycle-then-start", false, true, true, u"CONNECT BY NOCYCLE c START WITH s"},
        {"hier-1.start-first", true, false, true, u"START WITH s CONNECT BY c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Hierarchy h(c.startWithFirst, c.noCycle, c.startWith);
        EXPECT_EQ(h.clause->GetAsText(), c.text);
        EXPECT_EQ(h.clause->GetAsPrettyText(), c.text);
        RecordingVisitor v;
        h.clause->Iterate(&v);
        std::u16string walked;
        // A blank goes between tokens but not before the first, so the walked words can be
        // compared with the text as it stands.
        for (const std::string& t : v.tokens())
            walked += (walked.empty() ? u"" : u" ") + FromUtf8(t);
        EXPECT_EQ(walked, c.text);
    }
}

// Continuation lines are indented by the width of what precedes the condition on its first line.
TEST_F(ClauseNodes, HierarchicalConditionLinesUpUnderItsFirstCharacter) {
    Hierarchy h(false, false, false, u"a = b\r\nAND c = d");
    // "CONNECT BY " is 11 characters wide, so the second line starts with 11 blanks.
    EXPECT_EQ(h.clause->GetAsPrettyText(), u"CONNECT BY a = b\r\n           AND c = d");

    Hierarchy first(true, false, true, u"a = b\r\nAND c = d");
    // With START WITH in front, "START WITH s " adds 13 characters to those 11, so the indent
    // grows to 24 blanks.
    EXPECT_EQ(first.clause->GetAsPrettyText(),
              u"START WITH s CONNECT BY a = b\r\n                        AND c = d");
}

TEST_F(ClauseNodes, HierarchicalConditionsAreLaidOutUnderTheClause) {
    Hierarchy h(true, false, true);
    h.clause->p3_subnode();
    EXPECT_EQ(h.connectBy->p3_parent, h.clause);
}

// The text leaves out the word LIMIT and spaces the two forms differently: the comma form has no
// blanks, "5,10", while the keyword form has them, "10 OFFSET 5".
TEST_F(ClauseNodes, LimitClause) {
    struct Case {
        const char* id;
        std::u16string sql;
        bool offsetKeyword;
        std::u16string text;
    };
    const Case cases[] = {
        {"limit-1.comma", u"LIMIT 5 , 10", false, u"5,10"},
        {"limit-1.offset-keyword", u"LIMIT 10 OFFSET 5", true, u"10 OFFSET 5"},
        {"limit-1.count-only", u"LIMIT 10", false, u"10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        TKx_SelectLimitClause limit;
        limit._stLimit = s.find(u"LIMIT");
        if (c.offsetKeyword) {
            // With the OFFSET keyword the count is written first: 10 is the row count and 5 the
            // offset.
            limit._stRowCount = s.find(u"10");
            limit._stOffsetKeyword = s.find(u"OFFSET");
            limit._stOffset = s.find(u"5");
        } else if (c.sql.find(u',') != std::u16string::npos) {
            // In the comma form the offset comes first, so in "LIMIT 5 , 10" the number 5 is the
            // offset and 10 the row count.
            limit._stOffset = s.find(u"5");
            limit._stComma = s.find(u",");
            limit._stRowCount = s.find(u"10");
        } else {
            limit._stRowCount = s.find(u"10");
        }
        EXPECT_EQ(limit.GetAsText(), c.text);
        EXPECT_EQ(limit.GetAsPrettyText(), c.text);
        // The XML wraps the plain text as it is, without any XML of the single tokens.
        EXPECT_EQ(limit.GetAsXmlText(), u"<limitclause>" + c.text + u"</limitclause>");
        // The walk offers the tokens only: never the clause itself, nor LIMIT.
        RecordingVisitor v;
        limit.Iterate(&v);
        std::u16string walked;
        // The raw record is used here instead of the token list because it also holds the frame
        // marks. A mark with a name other than TSourceToken would mean that the clause had offered
        // itself.
        for (const std::string& t : v.seen)
            if (t[0] == '<' || t[0] == '>')
                EXPECT_EQ(t.substr(1), "TSourceToken");
            else
                walked += FromUtf8(t);
        std::u16string compact = c.text;
        // The walk yields no blanks, so they are removed from the expected text as well: "10
        // OFFSET 5" is compared as "10OFFSET5".
        std::erase(compact, u' ');
        EXPECT_EQ(walked, compact);
    }
}

/// An OPTION hint holding `words` of the script (nullptr for a missing word).
TKx_DummyNode* hint(TKxComponent* owner, std::vector<TSourceToken*> words) {
    auto* h = new TKx_DummyNode(owner);
    // Padding to four entries makes the fixed indexes below valid for shorter hints; the missing
    // words become null.
    words.resize(4, nullptr);
    h->Token1 = words[0];
    h->Token2 = words[1];
    h->Token3 = words[2];
    h->Token4 = words[3];
    return h;
}

// The clause is built up in two stages: first a single hint without a separator, then a plain hint
// and one with a nested value list.
TEST_F(ClauseNodes, OptionClause) {
    TKxComponent owner;
    Script s(u"OPTION ( HASH JOIN , MAXDOP 1 , OPTIMIZE FOR ( @a = 1 , @b UNKNOWN ) )");
    // Returns the n-th token with the given text by restarting each search just behind the
    // previous hit. The text must occur at least n times, because the result is used before
    // anything could check it for null.
    auto find = [&](const char16_t* text, int n = 1) {
        int from = 0;
        TSourceToken* t = nullptr;
        for (int i = 0; i < n; ++i) {
            t = s.find(text, from);
            from = t->PosInList + 1;
        }
        return t;
    };
    TKx_MssqlOptionClause clause;
    clause._stOption = find(u"OPTION");
    clause._stLeftParen = find(u"(");
    // The first closing parenthesis in the script ends the value list of OPTIMIZE FOR, so the one
    // that ends the clause is the second.
    clause._stRightParen = find(u")", 2);
    clause.Hints = new TKx_List(&owner);
    clause.Hints->Add(hint(&owner, {find(u"HASH"), find(u"JOIN")}));
    EXPECT_EQ(clause.GetAsText(), u"OPTION (HASH JOIN)");

    TKx_DummyNode* maxdop = hint(&owner, {find(u"MAXDOP"), find(u"1")});
    // A separator is kept on the item that follows it: the comma between HASH JOIN and MAXDOP 1
    // belongs to the MAXDOP hint, and the first hint has none.
    maxdop->SeparatorToken = find(u",");
    clause.Hints->Add(maxdop);
    TKx_DummyNode* optimize =
        hint(&owner, {find(u"OPTIMIZE"), find(u"FOR"), find(u"(", 2), find(u")")});
    // This kind tells the clause that Node5 holds a list of values, which is written between the
    // opening parenthesis in Token3 and the closing one in Token4.
    optimize->Int1 = kOptionHintWithValues;
    optimize->SeparatorToken = find(u",", 2);
    auto* values = new TKx_List(&owner);
    // The first "1" in the script is the value of MAXDOP, so the one assigned to @a is the second.
    values->Add(hint(&owner, {find(u"@a"), find(u"="), find(u"1", 2)}));
    TKx_DummyNode* second = hint(&owner, {find(u"@b"), find(u"UNKNOWN")});
    second->SeparatorToken = find(u",", 3);
    values->Add(second);
    optimize->Node5 = values;
    clause.Hints->Add(optimize);

    // The two levels space their commas differently: hints are joined by a bare comma, values by a
    // comma with a blank on either side. The parentheses of the values also have blanks inside,
    // those of the clause do not.
    const std::u16string text = u"OPTION (HASH JOIN,MAXDOP 1,OPTIMIZE FOR ( @a = 1 , @b UNKNOWN ))";
    EXPECT_EQ(clause.GetAsText(), text);
    EXPECT_EQ(clause.GetAsPrettyText(), text);
    RecordingVisitor v;
    clause.Iterate(&v);
    // Commas are visited before the item that carries them, and the two closing parentheses come
    // last, the inner one first.
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"OPTION", "(", "HASH", "JOIN", ",", "MAXDOP",
                                                    "1", ",", "OPTIMIZE", "FOR", "(", "@a", "=",
                                                    "1", ",", "@b", "UNKNOWN", ")", ")"}));
}

// The walk follows the written order: DISTINCT, the arguments, ORDER BY with its list, then the
// separator.
TEST_F(ClauseNodes, GroupConcatWalk) {
    TKxComponent owner;
    Script s(u"DISTINCT a ORDER BY b SEPARATOR ';'");
    TKx_MySQLGroupConcat gc;
    gc._stDistinct = s.find(u"DISTINCT");
    gc.Args = new TKx_List(&owner);
    gc.Args->Add(new TextNode(&owner, u"a", u"a", s.find(u"a")));
    gc._stOrder = s.find(u"ORDER");
    gc._stBy = s.find(u"BY");
    gc.OrderByList = new TKx_List(&owner);
    gc.OrderByList->Add(new TextNode(&owner, u"b", u"b", s.find(u"b")));
    gc._stSeparator = s.find(u"SEPARATOR");
    gc._stSeparatorValue = s.find(u"';'");
    RecordingVisitor v;
    gc.Iterate(&v);
    EXPECT_EQ(v.tokens(),
              (std::vector<std::string>{"DISTINCT", "a", "ORDER", "BY", "b", "SEPARATOR", "';'"}));

    // Without a separator value neither SEPARATOR word is visited.
    gc._stSeparatorValue = nullptr;
    RecordingVisitor w;
    gc.Iterate(&w);
    // The SEPARATOR token is still set at this point, so ending on "b" shows that the value alone
    // decides whether the pair is visited.
    EXPECT_EQ(w.tokens().back(), "b");
}

// Parsing reports the argument column a but not the ORDER BY column b. Code that collects columns
// through this handler therefore does not see the sort columns of the call.
TEST_F(ClauseNodes, GroupConcatReportsTheColumnsOfItsArgumentsOnly) {
    Script s(u"a b");
    TKxCustomParser parser;
    TKx_MySQLGroupConcat* gc = parser.yaccmakenode<TKx_MySQLGroupConcat>();
    gc->Args = parser.yaccmakeList1(parser.yaccmakeAttrExprFromColId(s.find(u"a")), false);
    gc->OrderByList = parser.yaccmakeList1(parser.yaccmakeAttrExprFromColId(s.find(u"b")), false);
    TCustomSqlStatement stmt(DbVMysql);
    std::vector<std::u16string> reported;
    stmt.SetOnFieldToken([&](TKxComponent*, TSourceToken* token, TCustomSqlStatement*) {
        reported.push_back(token->AsText);
    });
    // Given the parser instead of a statement, doParse must return without reporting anything. It
    // runs first so that the list is still empty when it is checked.
    gc->doParse(&parser, elUnknown);
    EXPECT_TRUE(reported.empty());
    gc->doParse(&stmt, elUnknown);
    EXPECT_EQ(reported, std::vector<std::u16string>{u"a"});
}

// An option is a group of name words, an optional equals sign and a group of value words. Both
// groups already exist in a new option, so the rows fill their tokens directly.
TEST_F(ClauseNodes, MySqlTableOption) {
    struct Case {
        const char* id;
        std::u16string sql;
        std::function<void(TKx_MySQLCreateTableOption&, const Script&, TKxComponent*)> fill;
        std::u16string text;
    };
    const Case cases[] = {
        {"tabopt-1.name-equals-value", u"ENGINE = InnoDB",
         [](TKx_MySQLCreateTableOption& o, const Script& s, TKxComponent*) {
             o.NameGroup->Token1 = s.find(u"ENGINE");
             o._stEquals = s.find(u"=");
             o.ValueGroup->Token1 = s.find(u"InnoDB");
         },
         u"ENGINE = InnoDB"},
        {"tabopt-1.three-words", u"DEFAULT CHARACTER SET utf8",
         [](TKx_MySQLCreateTableOption& o, const Script& s, TKxComponent*) {
             o.NameGroup->Token1 = s.find(u"DEFAULT");
             o.NameGroup->Token2 = s.find(u"CHARACTER");
             o.NameGroup->Token3 = s.find(u"SET");
             o.ValueGroup->Token1 = s.find(u"utf8");
         },
         u"DEFAULT CHARACTER SET utf8"},
        {"tabopt-1.second-word-only", u"CHARSET utf8",
         [](TKx_MySQLCreateTableOption& o, const Script& s, TKxComponent*) {
             // The first name slot is left empty on purpose: the text must start with CHARSET,
             // without a blank for the missing word.
             o.NameGroup->Token2 = s.find(u"CHARSET");
             o.ValueGroup->Token1 = s.find(u"utf8");
         },
         u"CHARSET utf8"},
        {"tabopt-1.value-only", u"InnoDB",
         [](TKx_MySQLCreateTableOption& o, const Script& s, TKxComponent*) {
             // Without any name word the blank that precedes the value is still written, which
             // gives " InnoDB".
             o.ValueGroup->Token1 = s.find(u"InnoDB");
         },
         u" InnoDB"},
        {"tabopt-1.name-list", u"UNION = ( t1 , t2 )",
         [](TKx_MySQLCreateTableOption& o, const Script& s, TKxComponent* owner) {
             o.NameGroup->Token1 = s.find(u"UNION");
             o._stEquals = s.find(u"=");
             // For a list value the two tokens are the parentheses, and the names from Node5 go
             // between them.
             o.ValueGroup->Token1 = s.find(u"(");
             o.ValueGroup->Token2 = s.find(u")");
             auto* names = new TKx_List(owner);
             names->Add(s.find(u"t1"));
             // As with the hints, the comma hangs on the name after it. The list holds the tokens
             // themselves here, and the result is "(t1,t2)" without blanks.
             s.find(u"t2")->SetSeparatorToken(s.find(u","));
             names->Add(s.find(u"t2"));
             o.ValueGroup->Node5 = names;
         },
         u"UNION = (t1,t2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxComponent owner;
        Script s(c.sql);
        TKx_MySQLCreateTableOption option;
        c.fill(option, s, &owner);
        EXPECT_EQ(option.GetAsText(), c.text);
        EXPECT_EQ(option.GetAsPrettyText(), c.text);
        RecordingVisitor v;
        option.Iterate(&v);
        std::u16string walked;
        for (const std::string& t : v.tokens()) walked += FromUtf8(t);
        // Blanks are dropped before comparing, so this checks the words and their order but not
        // the spacing, which the text comparison above already covers.
        std::u16string compact = c.text;
        std::erase(compact, u' ');
        EXPECT_EQ(walked, compact);
    }
}

}  // namespace
