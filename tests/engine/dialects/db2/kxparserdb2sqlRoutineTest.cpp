// The trees the DB2 grammar builds for routines, triggers, compound statements and the SQL PL
// statements: parameters and options, bodies with their declarations, handlers and labels, the
// control statements, and the statements kept as raw tokens inside a body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/u_nodes_small.h"
#include "platform/encoding.h"
#include "platform/streams.h"

using namespace zant;

namespace db2_routine_tree {

/// One parse of a statement with the DB2 lexer and grammar.
struct Db2RoutineParse {
    // The list takes over each token once the constructor has released it. It is declared before
    // the parser and so is destroyed after it, which keeps the parser's sourceTokens pointer valid
    // for the parser's whole life.
    TSourceTokenList tokens{true};
    TKxParserdb2Sql parser;
    // Number of calls to the error handler. The handler lets the parser go on, so one statement
    // can count several.
    int errors = 0;
    // The value yyparse gave back. It stays -1 when the parser threw, so a parse that never
    // finished cannot look like a success.
    int result = -1;

    // Runs the whole job at construction: the text is split into tokens until the lexer has no
    // more, and then the grammar runs over the finished list. The lexer and its stream are locals
    // and end here, while the tokens and the parser stay as members for the tests to inspect.
    explicit Db2RoutineParse(const std::u16string& sql) {
        TKxLexerdb2 lexer;
        TKxMemoryStream stream;
        // The text goes in as UTF-16 bytes opened by the byte order mark U+FEFF. Writing and
        // reading share one stream, so the position has to go back to 0 before the lexer starts,
        // or it would begin behind the text.
        stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
        stream.SetPosition(0);
        lexer.setYyinput(&stream);
        lexer.yyclear();
        // One new token per lexer call. A return of 0 ends the loop, and the token made for that
        // last call was not added, so the unique_ptr frees it.
        for (;;) {
            auto token = std::make_unique<TSourceToken>();
            TSourceToken* raw = token.get();
            if (lexer.yylexwrap(raw) == 0) break;
            token->Container = &tokens;
            // The list gets the bare pointer first and the unique_ptr lets go only afterwards.
            // With the two steps swapped, a throw from Add would leak the token; without the
            // release, the token would be freed twice or left dangling in the list.
            token->PosInList = tokens.Add(token.get());
            token.release();
        }
        // Detaches the local stream from the lexer once reading is over, so the lexer does not
        // keep a pointer to it while both are torn down.
        lexer.setYyinput(nullptr);
        // The dialect and the token list have to be in place before yyparse runs. The parser is
        // never handed the lexer; the filled list is its input.
        parser.vendor = DbVDB2;
        parser.sourceTokens = &tokens;
        // The handler captures this, and sourceTokens holds the address of a member, so an object
        // of this struct has to stay where it was built. Code that needs to pass one around or
        // replace it should hold it by pointer, as the body lambda in SqlPlStatements does.
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString&, const WideString&,
                                            int, int) {
            ++errors;
            return aopContinue;
        };
        // An exception derived from std::exception becomes a failed parse, so a test sees ok()
        // return false and the remaining rows of its table still run.
        try {
            result = parser.yyparse();
        } catch (const std::exception&) {
            result = -1;
        }
    }
    // Both halves are needed: after an error the handler answers aopContinue, so the return value
    // alone does not tell whether an error was reported on the way.
    bool ok() const { return result == 0 && errors == 0; }
    template <typename T>
    T* root() const {
        // Gives nullptr when there is no root or when the root is of another class, so a test can
        // check the class and fetch the node in one step. The pointer is borrowed and should not
        // be used after this parse object is gone.
        return dynamic_cast<T*>(parser.rootNode);
    }
};

// The "-" for a missing token lets the expectation tables write "absent" as plain text and compare
// it like a word, with no separate null check.
std::string str(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "-"; }

template <typename T>
T* item(TKx_List* list, int i) {
    // Three cases give nullptr: no list, an index at or past the end, and an entry of another
    // class. A negative index is not caught. The null list matters because the grammar leaves a
    // list null where nothing was written.
    return list != nullptr && i < list->Count() ? dynamic_cast<T*>(asNode(list->GetItems(i)))
                                                : nullptr;
}

/// The statement inside the i-th wrapper of a procedure body.
template <typename T>
T* bodyStatement(TKx_List* list, int i) {
    // For bodies whose lists hold _TDb2SqlProcedureStatement wrappers, which are procedure
    // compound statements and the blocks nested in them. The bodies of functions and triggers list
    // the statements directly, so there item is the right helper and this one would give nullptr.
    auto* wrapper = item<_TDb2SqlProcedureStatement>(list, i);
    return wrapper != nullptr ? dynamic_cast<T*>(wrapper->StatementNode) : nullptr;
}

/// The solid raw tokens of a node, joined by "|".
std::string rawWords(TKx_Node* node) {
    std::string out;
    for (int i = 0; i < node->GetRawTokens()->Count(); ++i) {
        TSourceToken* t = node->GetRawTokens()->GetItem(i);
        // Tokens that are not solid are passed over, so the expected text does not depend on
        // spacing: EXECUTE IMMEDIATE v_sql gives "EXECUTE|IMMEDIATE|v_sql". The bar keeps token
        // borders visible, which a blank would hide for a token that itself holds blanks.
        if (!t->IsSolidToken()) continue;
        out += (out.empty() ? "" : "|") + str(t);
    }
    return out;
}

/// The words of a clause holder, Token1 on, joined by " ".
std::string words(TKx_Node* node) {
    auto* c = dynamic_cast<TKx_DummyNode*>(node);
    // A null node and a node of another class both read as "-", the same mark str uses. A holder
    // with no tokens at all reads as the empty string, so the two cases stay apart.
    if (c == nullptr) return "-";
    std::string out;
    // Empty slots are skipped without leaving a gap, so the result shows the order of the words
    // but not which slot each one is in. Parts kept in Node1 or Node2 do not appear: DEFAULT 0
    // reads as "DEFAULT", and UPDATE OF a, b as "UPDATE OF".
    for (int i = 1; i <= 8; ++i)
        if (TSourceToken* t = c->tokenAt(i)) out += (out.empty() ? "" : " ") + str(t);
    return out;
}

/// The option clause of the i-th option item.
TKx_DummyNode* option(TKx_List* options, int i) {
    // Goes through two levels, the list item and the clause in its OptionNode. It gives nullptr if
    // the index is out of range or the clause is not a TKx_DummyNode. The PREDICATES tests cast
    // OptionNode to the clause's own class instead.
    auto* it = item<_TDb2CreateProcedureOptionItem>(options, i);
    return it != nullptr ? dynamic_cast<TKx_DummyNode*>(it->OptionNode) : nullptr;
}

TEST(Db2RoutineTree, CreateProcedureParts) {
    {
        // Empty parentheses and missing options both leave a null list, not an empty one, so code
        // that walks the tree has to test the pointer before it asks for Count(). The left
        // parenthesis token is what shows that the parentheses were written.
        Db2RoutineParse p(u"CREATE PROCEDURE s.p () BEGIN SET x = 1; END");
        ASSERT_TRUE(p.ok());
        auto* cp = p.root<_TDb2CreateProcedure>();
        ASSERT_NE(cp, nullptr);
        EXPECT_EQ(cp->ParameterList, nullptr);
        EXPECT_EQ(cp->OptionList, nullptr);
        EXPECT_NE(dynamic_cast<_TDb2ProcedureCompoundStatement*>(cp->BodyNode), nullptr);
        EXPECT_NE(cp->LeftParenToken, nullptr);
    }
    {
        // The other shape of the statement: options and no body. The closing ';' is then kept on
        // the CREATE PROCEDURE node itself.
        Db2RoutineParse p(
            u"CREATE PROCEDURE p (IN a INT, OUT b CHAR(5), INOUT c DECIMAL(5, 2), d DATE) "
            u"LANGUAGE SQL EXTERNAL NAME 'lib!entry';");
        ASSERT_TRUE(p.ok());
        auto* cp = p.root<_TDb2CreateProcedure>();
        ASSERT_NE(cp, nullptr);
        EXPECT_EQ(cp->BodyNode, nullptr);
        EXPECT_NE(cp->SemicolonToken, nullptr);
        ASSERT_EQ(cp->ParameterList->Count(), 4);
        // The last parameter has no mode word, so its ModeToken is null and str turns it into "-".
        const char* modes[] = {"IN", "OUT", "INOUT", "-"};
        const char* names[] = {"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i) {
            auto* param = item<TKx_Db2FuncParam>(cp->ParameterList, i);
            ASSERT_NE(param, nullptr);
            EXPECT_EQ(str(param->ModeToken), modes[i]);
            EXPECT_EQ(str(param->ParameterNameToken), names[i]);
            EXPECT_NE(param->DataType, nullptr);
            // The comma is stored on the parameter that follows it. So entry 0 has no separator,
            // and entries 1 to 3 each hold the comma written before them.
            EXPECT_EQ(param->SeparatorToken == nullptr, i == 0);
        }
        ASSERT_EQ(cp->OptionList->Count(), 2);
        // Item 0 is LANGUAGE SQL, so the external name is item 1. Its string literal stays one
        // token, quotes included.
        EXPECT_EQ(words(option(cp->OptionList, 1)), "EXTERNAL NAME 'lib!entry'");
    }
    // A parameter of a bare type, with or without a name and AS LOCATOR; the type words that
    // could be a name start the type.
    {
        // Five parameters, of which only x has a name. CHAR VARYING(8) and DOUBLE PRECISION are
        // the hard ones: read as name plus type they would give parameters called CHAR and DOUBLE,
        // so the checks ask for a null name on entries 3 and 4.
        Db2RoutineParse p(
            u"CREATE PROCEDURE p (INTEGER, x BLOB(1 M) AS LOCATOR, CLOB AS LOCATOR, "
            u"CHAR VARYING(8), DOUBLE PRECISION) LANGUAGE C");
        ASSERT_TRUE(p.ok());
        TKx_List* params = p.root<_TDb2CreateProcedure>()->ParameterList;
        ASSERT_EQ(params->Count(), 5);
        auto* bare = item<TKx_Db2FuncParam>(params, 0);
        EXPECT_EQ(bare->ParameterNameToken, nullptr);
        EXPECT_EQ(bare->ModeToken, nullptr);
        EXPECT_EQ(bare->AsToken, nullptr);
        EXPECT_EQ(bare->LocatorToken, nullptr);
        EXPECT_EQ(str(item<TKx_Db2FuncParam>(params, 1)->LocatorToken), "LOCATOR");
        EXPECT_EQ(str(item<TKx_Db2FuncParam>(params, 1)->ParameterNameToken), "x");
        EXPECT_EQ(item<TKx_Db2FuncParam>(params, 2)->ParameterNameToken, nullptr);
        EXPECT_EQ(str(item<TKx_Db2FuncParam>(params, 2)->AsToken), "AS");
        for (int i : {3, 4})
            EXPECT_EQ(item<TKx_Db2FuncParam>(params, i)->ParameterNameToken, nullptr);
    }
    // The first row has neither an option nor a body, and at least one of them is required, since
    // the cases above pass with just one. The second has no parentheses, which must be written
    // even when empty. The third gives a mode to a parameter without a name.
    for (const char16_t* bad : {u"CREATE PROCEDURE p () ", u"CREATE PROCEDURE p LANGUAGE SQL",
                                u"CREATE PROCEDURE p (IN INTEGER) LANGUAGE SQL"})
        EXPECT_FALSE(Db2RoutineParse(bad).ok()) << ToUtf8(bad);
}

// Each option: its number and its words in Token1 ...; a group of words that holds two options
// gives two items.
TEST(Db2RoutineTree, RoutineOptions) {
    // One row: the option text put behind the procedure head, and for each expected item the
    // number in Int1 with the text that words gives.
    struct Case {
        const char16_t* options;
        std::vector<std::pair<int, const char*>> items;
    };
    // Options follow each other with no separator, so each row also checks where one ends and the
    // next begins. After FENCED the word NOT is settled by what comes next: FENCED NOT THREADSAFE
    // is one item of kind 9, while FENCED NOT DETERMINISTIC splits into kind 9 and kind 4. The
    // same kind may come twice in a row, as the two RESULT SETS items show, and the grammar
    // accepts options that contradict each other.
    const Case cases[] = {
        {u"SPECIFIC p1 DYNAMIC RESULT SETS 2 RESULT SETS 1",
         {{1, "SPECIFIC p1"}, {2, "DYNAMIC RESULT SETS 2"}, {2, "RESULT SETS 1"}}},
        {u"MODIFIES SQL DATA NO SQL CONTAINS SQL READS SQL DATA",
         {{3, "MODIFIES SQL DATA"}, {3, "NO SQL"}, {3, "CONTAINS SQL"}, {3, "READS SQL DATA"}}},
        {u"DETERMINISTIC NOT DETERMINISTIC CALLED ON NULL INPUT RETURNS NULL ON NULL INPUT",
         {{4, "DETERMINISTIC"},
          {4, "NOT DETERMINISTIC"},
          {5, "CALLED ON NULL INPUT"},
          {5, "RETURNS NULL ON NULL INPUT"}}},
        {u"NEW SAVEPOINT LEVEL OLD SAVEPOINT LEVEL LANGUAGE SQL EXTERNAL",
         {{6, "NEW SAVEPOINT LEVEL"},
          {6, "OLD SAVEPOINT LEVEL"},
          {7, "LANGUAGE SQL"},
          {8, "EXTERNAL"}}},
        {u"FENCED THREADSAFE NOT FENCED THREADSAFE NOT FENCED FENCED",
         {{9, "FENCED THREADSAFE"},
          {9, "NOT FENCED THREADSAFE"},
          {9, "NOT FENCED"},
          {9, "FENCED"}}},
        {u"FENCED NOT THREADSAFE", {{9, "FENCED NOT THREADSAFE"}}},
        {u"FENCED NOT DETERMINISTIC", {{9, "FENCED"}, {4, "NOT DETERMINISTIC"}}},
        {u"FENCED NOT VARIANT NULL CALL", {{9, "FENCED"}, {26, "NOT VARIANT"}, {26, "NULL CALL"}}},
        {u"EXTERNAL ACTION NO EXTERNAL ACTION INHERIT SPECIAL REGISTERS",
         {{10, "EXTERNAL ACTION"}, {10, "NO EXTERNAL ACTION"}, {11, "INHERIT SPECIAL REGISTERS"}}},
        {u"PARAMETER STYLE GENERAL WITH NULLS PARAMETER STYLE DB2SQL PARAMETER CCSID UNICODE",
         {{12, "PARAMETER STYLE GENERAL WITH NULLS"},
          {12, "PARAMETER STYLE DB2SQL"},
          {13, "PARAMETER CCSID UNICODE"}}},
        {u"PROGRAM TYPE MAIN DBINFO NO DBINFO STATIC DISPATCH",
         {{14, "PROGRAM TYPE MAIN"}, {15, "DBINFO"}, {15, "NO DBINFO"}, {16, "STATIC DISPATCH"}}},
        {u"INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST EXECUTION CONTROL SAFE VARIANT",
         {{17, "INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST"},
          {25, "EXECUTION CONTROL SAFE"},
          {26, "VARIANT"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.options));
        Db2RoutineParse p(u"CREATE PROCEDURE p () " + std::u16string(c.options));
        ASSERT_TRUE(p.ok());
        TKx_List* options = p.root<_TDb2CreateProcedure>()->OptionList;
        // The count is asserted before the loop, so two options merged into one, or one split in
        // two, stop the test here and the loop below does not read past either list.
        ASSERT_EQ(options->Count(), static_cast<int>(c.items.size()));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            TKx_DummyNode* o = option(options, static_cast<int>(i));
            ASSERT_NE(o, nullptr);
            // Int1 is the number of the option's kind, shared by all spellings of that kind; the
            // words tell the spellings apart. NO SQL and READS SQL DATA are both 3, for instance.
            EXPECT_EQ(o->Int1, c.items[i].first);
            EXPECT_EQ(words(o), c.items[i].second);
        }
    }
    // The options of functions only are refused in a procedure.
    EXPECT_FALSE(Db2RoutineParse(u"CREATE PROCEDURE p () SCRATCHPAD 100").ok());
}

TEST(Db2RoutineTree, CreateFunction) {
    {
        // The body follows the last option with nothing in between: RETURN a + 1 has to end the
        // option list after CARDINALITY 10 and not be taken as one more option.
        Db2RoutineParse p(
            u"CREATE FUNCTION f (a INTEGER) RETURNS INTEGER LANGUAGE SQL NO SCRATCHPAD "
            u"SCRATCHPAD 100 FINAL CALL ALLOW PARALLEL TRANSFORM GROUP g CARDINALITY 10 "
            u"RETURN a + 1");
        ASSERT_TRUE(p.ok());
        auto* cf = p.root<_TDb2CreateFunction>();
        ASSERT_NE(cf, nullptr);
        auto* returns = dynamic_cast<_TDb2FunctionReturns*>(cf->ReturnsNode);
        ASSERT_NE(returns, nullptr);
        EXPECT_NE(returns->DataType, nullptr);
        EXPECT_EQ(returns->AsToken, nullptr);
        ASSERT_EQ(cf->OptionList->Count(), 7);
        // The numbers are the same ones procedures use where the option is shared: LANGUAGE SQL is
        // 7 here as well. Kinds 18 to 22 come from the function options, and 18 appears twice
        // because SCRATCHPAD with and without NO is one kind.
        const int kinds[] = {7, 18, 18, 19, 20, 21, 22};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(option(cf->OptionList, i)->Int1, kinds[i]);
        auto* body = dynamic_cast<_TDb2ReturnStmt*>(cf->BodyNode);
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->ReturnValueNode, nullptr);
    }
    // At least one option after RETURNS.
    EXPECT_FALSE(Db2RoutineParse(u"CREATE FUNCTION f () RETURNS INTEGER RETURN 1").ok());
    // The RETURNS forms.
    {
        // The parameter is a bare type with a length, and the function has no body, only EXTERNAL
        // NAME. CAST FROM adds a second type, kept apart in CastFromDataType, and AS LOCATOR comes
        // after it.
        Db2RoutineParse p(
            u"CREATE FUNCTION f (CLOB(1 M)) RETURNS VARCHAR(10) CAST FROM INTEGER "
            u"AS LOCATOR EXTERNAL NAME 'x'");
        ASSERT_TRUE(p.ok());
        auto* r = dynamic_cast<_TDb2FunctionReturns*>(p.root<_TDb2CreateFunction>()->ReturnsNode);
        EXPECT_EQ(str(r->CastToken), "CAST");
        EXPECT_NE(r->CastFromDataType, nullptr);
        EXPECT_EQ(str(r->LocatorOrTemplateToken), "LOCATOR");
    }
    {
        Db2RoutineParse p(u"CREATE FUNCTION f () RETURNS INTEGER AS TEMPLATE DETERMINISTIC");
        ASSERT_TRUE(p.ok());
        auto* cf = p.root<_TDb2CreateFunction>();
        auto* r = dynamic_cast<_TDb2FunctionReturns*>(cf->ReturnsNode);
        // The same field holds LOCATOR or TEMPLATE, whichever word follows AS, so code that uses
        // it has to look at the token's text.
        EXPECT_EQ(str(r->LocatorOrTemplateToken), "TEMPLATE");
        // DETERMINISTIC is the one option the rule asks for, and with it the statement is complete
        // without a body.
        EXPECT_EQ(cf->BodyNode, nullptr);
    }
    {
        Db2RoutineParse p(
            u"CREATE FUNCTION f (d DATE) RETURNS TABLE (a INTEGER, b BLOB(1 K) AS LOCATOR) "
            u"LANGUAGE SQL READS SQL DATA "
            u"L1: BEGIN ATOMIC DECLARE n INTEGER DEFAULT 0; DECLARE c1 CONDITION FOR SQLSTATE "
            u"'70001'; SELECT a INTO n FROM t; RETURN SELECT a, b FROM t WHERE d = d; END L1");
        ASSERT_TRUE(p.ok());
        auto* cf = p.root<_TDb2CreateFunction>();
        auto* r = dynamic_cast<_TDb2FunctionReturns*>(cf->ReturnsNode);
        EXPECT_EQ(str(r->TableToken), "TABLE");
        ASSERT_EQ(r->ColumnList->Count(), 2);
        auto* second = item<TKx_DummyNode>(r->ColumnList, 1);
        // Words shows the column's name and its locator words but not BLOB(1 K), since the type is
        // not held in a token slot. The comma before the column is on the column itself, as with
        // parameters.
        EXPECT_EQ(words(second), "b AS LOCATOR");
        EXPECT_NE(second->SeparatorToken, nullptr);
        // BEGIN ATOMIC in a function gives the dynamic compound class, not the one for procedures.
        // Its ATOMIC is a plain token, where the procedure class has a node for the words.
        auto* body = dynamic_cast<_TDb2DynamicCompoundStatement*>(cf->BodyNode);
        ASSERT_NE(body, nullptr);
        // The opening label token includes its colon and the closing one has none: "L1:" against
        // "L1". Code that compares the two has to drop the colon first.
        EXPECT_EQ(str(body->LabelToken), "L1:");
        EXPECT_EQ(str(body->EndLabelToken), "L1");
        EXPECT_EQ(str(body->AtomicToken), "ATOMIC");
        ASSERT_EQ(body->DeclarationNodes->Count(), 2);
        EXPECT_NE(item<_TDb2ConditionDeclaration>(body->DeclarationNodes, 1), nullptr);
        // The statements are the nodes themselves, the query among them, each with its ';'.
        ASSERT_EQ(body->StatementNodes->Count(), 2);
        // The entry is read with asNode and checked by its tag, since no wrapper stands between
        // the list and the query. The ';' therefore sits on the SELECT node.
        TKx_Node* query = asNode(body->StatementNodes->GetItems(0));
        EXPECT_EQ(query->NodeTag, T_SelectStmt);
        EXPECT_NE(query->SemicolonToken, nullptr);
        auto* ret = item<_TDb2ReturnStmt>(body->StatementNodes, 1);
        ASSERT_NE(ret, nullptr);
        // RETURN followed by a query fills SelectNode, whereas RETURN a + 1 in the first case
        // filled ReturnValueNode.
        EXPECT_NE(ret->SelectNode, nullptr);
    }
    // A function body holds only variable and condition declarations.
    EXPECT_FALSE(Db2RoutineParse(u"CREATE FUNCTION f () RETURNS INT LANGUAGE SQL BEGIN ATOMIC "
                                 u"DECLARE c CURSOR FOR SELECT 1 FROM t; RETURN 1; END")
                     .ok());
}

TEST(Db2RoutineTree, SourceAndPredicates) {
    {
        // Empty parentheses after the source function leave their tokens in Token4 and Token5 and
        // no list in Node2. That null list is the only difference in Node2 between "no types
        // given" and a list of types. SOURCE also counts as the one option a function needs.
        Db2RoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT SOURCE g ( )");
        ASSERT_TRUE(p.ok());
        TKx_DummyNode* src = option(p.root<_TDb2CreateFunction>()->OptionList, 0);
        EXPECT_EQ(src->Int1, 23);
        EXPECT_EQ(str(src->Token4), "(");
        EXPECT_EQ(str(src->Token5), ")");
        EXPECT_NE(src->Node1, nullptr);
        EXPECT_EQ(src->Node2, nullptr);
    }
    {
        Db2RoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT SOURCE s.g (INTEGER, CHAR(5))");
        ASSERT_TRUE(p.ok());
        TKx_DummyNode* src = option(p.root<_TDb2CreateFunction>()->OptionList, 0);
        // With types written, Node2 is the list of them, and the comma is stored on the second
        // type.
        auto* types = dynamic_cast<TKx_List*>(src->Node2);
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->Count(), 2);
        EXPECT_NE(asNode(types->GetItems(1))->SeparatorToken, nullptr);
    }
    {
        Db2RoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT SOURCE SPECIFIC g1");
        ASSERT_TRUE(p.ok());
        // After SPECIFIC the name is a token of the clause, so words shows it; the name in the
        // plain SOURCE form is not read that way but checked through Node1.
        EXPECT_EQ(words(option(p.root<_TDb2CreateFunction>()->OptionList, 0)),
                  "SOURCE SPECIFIC g1");
    }
    // One row of the PREDICATES table: the clause, the expected ClauseOrder, whether an index
    // exploitation is there, and whether the comparison is with a constant. A data filter is
    // present in all rows, so it has no column.
    struct Case {
        const char16_t* predicates;
        int order;
        bool hasExploitation;
        bool hasConstant;
    };
    // ClauseOrder is 1 when the filter stands alone or comes before the index exploitation, and 2
    // when the exploitation comes first, as in the last row. The order has to be stored because
    // filter and exploitation are kept in separate fields that do not show it. The filter may be a
    // function call or a CASE expression.
    const Case cases[] = {
        {u"PREDICATES (WHEN = 1 FILTER USING flt(a, b))", 1, false, true},
        {u"PREDICATES (WHEN > EXPRESSION AS e FILTER USING CASE WHEN a > 1 THEN 1 ELSE 0 END "
         u"SEARCH BY INDEX EXTENSION ix WHEN KEY (k) USE m (a, b))",
         1, true, false},
        {u"PREDICATES (WHEN = 1 SEARCH BY EXACT INDEX EXTENSION ix WHEN KEY (k) USE m (a) "
         u"WHEN KEY (k2) USE m2 (b) FILTER USING flt(a))",
         2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.predicates));
        Db2RoutineParse p(u"CREATE FUNCTION f (INT) RETURNS INT LANGUAGE C " +
                          std::u16string(c.predicates));
        ASSERT_TRUE(p.ok());
        // LANGUAGE C is option 0, so the predicate clause is option 1. It has a class of its own
        // and is cast from OptionNode directly.
        auto* it =
            item<_TDb2CreateProcedureOptionItem>(p.root<_TDb2CreateFunction>()->OptionList, 1);
        auto* spec = dynamic_cast<_TDb2PredicateSpecification*>(it->OptionNode);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->ClauseOrder, c.order);
        EXPECT_NE(dynamic_cast<_TDb2DataFilter*>(spec->DataFilterNode), nullptr);
        EXPECT_EQ(spec->IndexExploitationNode != nullptr, c.hasExploitation);
        EXPECT_EQ(spec->ConstantNode != nullptr, c.hasConstant);
        // WHEN = 1 fills ConstantNode and WHEN > EXPRESSION AS e fills ExpressionName. One
        // excludes the other, which is why a single flag checks both.
        EXPECT_EQ(spec->ExpressionName != nullptr, !c.hasConstant);
    }
    // The exploitation without any filter, the one combination the table does not have. Both WHEN
    // KEY rules have to land in one RuleList, and the missing filter has to stay null.
    Db2RoutineParse p(
        u"CREATE FUNCTION f (INT) RETURNS INT LANGUAGE C PREDICATES (WHEN = 1 "
        u"SEARCH BY EXACT INDEX EXTENSION ix WHEN KEY (k) USE m (a) "
        u"WHEN KEY (k2) USE m2 (b))");
    ASSERT_TRUE(p.ok());
    auto* spec = dynamic_cast<_TDb2PredicateSpecification*>(
        item<_TDb2CreateProcedureOptionItem>(p.root<_TDb2CreateFunction>()->OptionList, 1)
            ->OptionNode);
    EXPECT_EQ(spec->DataFilterNode, nullptr);
    auto* ix = dynamic_cast<_TDb2IndexExploitation*>(spec->IndexExploitationNode);
    EXPECT_EQ(str(ix->ExactToken), "EXACT");
    ASSERT_EQ(ix->RuleList->Count(), 2);
    EXPECT_EQ(str(item<_TDb2ExploitationRuleItem>(ix->RuleList, 1)->SearchMethodName), "m2");
}

// A procedure body: the declarations in written order, each its own class with its ';', and
// the statements in wrappers that carry a label before an SQL statement.
TEST(Db2RoutineTree, CompoundStatementAndDeclarations) {
    // One statement with each kind of declaration, parsed at the top level. The indices used below
    // follow the written order: 0 variables, 1 condition, 2 SQLSTATE, 3 SQLCODE, 4 statement
    // names, 5 cursor, 6 and 7 handlers. Inserting a declaration shifts every check after it.
    Db2RoutineParse p(
        u"P1: BEGIN NOT ATOMIC\n"
        u"  DECLARE a, b INTEGER DEFAULT 0;\n"
        u"  DECLARE not_found CONDITION FOR SQLSTATE VALUE '02000';\n"
        u"  DECLARE SQLSTATE CHAR(5) DEFAULT '00000';\n"
        u"  DECLARE SQLCODE INT;\n"
        u"  DECLARE s1, s2 STATEMENT;\n"
        u"  DECLARE c1 CURSOR WITH HOLD WITH RETURN TO CLIENT FOR SELECT a FROM t;\n"
        u"  DECLARE CONTINUE HANDLER FOR SQLSTATE '23505', not_found SET a = 1;\n"
        u"  DECLARE EXIT HANDLER FOR NOT FOUND BEGIN SET b = 2; END;\n"
        u"  S1: SELECT a INTO b FROM t;\n"
        u"  L1: WHILE a < 10 DO SET a = a + 1; END WHILE L1;\n"
        u"END P1");
    ASSERT_TRUE(p.ok());
    auto* cs = p.root<_TDb2ProcedureCompoundStatement>();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(str(cs->LabelToken), "P1:");
    EXPECT_EQ(str(cs->EndLabelToken), "P1");
    // The words are kept together in a node, so NOT ATOMIC, ATOMIC and nothing at all can be told
    // apart; for a plain BEGIN the node is null.
    EXPECT_EQ(words(cs->AtomicNode), "NOT ATOMIC");
    TKx_List* d = cs->DeclarationNodes;
    ASSERT_EQ(d->Count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_NE(asNode(d->GetItems(i))->SemicolonToken, nullptr);

    auto* vars = item<_TDb2SqlVariableDeclaration>(d, 0);
    ASSERT_NE(vars, nullptr);
    // One declaration holds both names with a single type and a single default, so the number of
    // variables is the length of this list and not the number of declarations. The value 0 is in
    // the default clause's Node1, which is why words gives only "DEFAULT".
    EXPECT_EQ(vars->VariableList->Count(), 2);
    EXPECT_EQ(words(vars->DefaultClause), "DEFAULT");
    EXPECT_NE(dynamic_cast<TKx_DummyNode*>(vars->DefaultClause)->Node1, nullptr);
    EXPECT_EQ(words(item<_TDb2ConditionDeclaration>(d, 1)->ConditionValue),
              "SQLSTATE VALUE '02000'");
    // SQLSTATE and SQLCODE are declared with the same class. Which of SqlstateToken and
    // SqlcodeToken is set tells them apart, as the check on the next declaration shows. The length
    // 5 is a token here, not part of a type node.
    auto* state = item<_TDb2ReturnCodesDeclaration>(d, 2);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(str(state->CharTypeToken), "CHAR");
    EXPECT_EQ(str(state->LengthToken), "5");
    EXPECT_NE(state->DefaultClause, nullptr);
    auto* code = item<_TDb2ReturnCodesDeclaration>(d, 3);
    EXPECT_EQ(str(code->SqlcodeToken), "SQLCODE");
    EXPECT_EQ(code->SqlstateToken, nullptr);
    EXPECT_EQ(item<_TDb2StatementDeclaration>(d, 4)->StatementNameList->Count(), 2);
    auto* cursor = item<_TDb2DeclareCursorStatement>(d, 5);
    ASSERT_NE(cursor, nullptr);
    // WITH HOLD is kept as single tokens, while WITH RETURN TO CLIENT is a clause node read
    // through words.
    EXPECT_EQ(str(cursor->HoldToken), "HOLD");
    EXPECT_EQ(words(cursor->WithReturnClause), "WITH RETURN TO CLIENT");
    EXPECT_NE(cursor->SelectNode, nullptr);
    auto* h1 = item<_TDb2HandlerDeclaration>(d, 6);
    ASSERT_NE(h1, nullptr);
    EXPECT_EQ(str(h1->HandlerKindToken), "CONTINUE");
    // A handler has either a list of specific conditions, here an SQLSTATE value and a condition
    // name, or one general condition such as NOT FOUND. For the list form GeneralConditionNode is
    // null.
    ASSERT_EQ(h1->ConditionValueList->Count(), 2);
    EXPECT_NE(asNode(h1->ConditionValueList->GetItems(1))->SeparatorToken, nullptr);
    EXPECT_EQ(h1->GeneralConditionNode, nullptr);
    // The handler's action is wrapped like a statement of the body. In this source there is one
    // ';' after SET a = 1, and it ends the declaration, as the loop over all eight declarations
    // has checked.
    auto* h1Statement = dynamic_cast<_TDb2SqlProcedureStatement*>(h1->HandlerStatementNode);
    ASSERT_NE(h1Statement, nullptr);
    EXPECT_NE(dynamic_cast<_TDb2SetVariableStatement*>(h1Statement->StatementNode), nullptr);
    auto* h2 = item<_TDb2HandlerDeclaration>(d, 7);
    EXPECT_EQ(str(h2->HandlerKindToken), "EXIT");
    EXPECT_EQ(words(h2->GeneralConditionNode), "NOT FOUND");
    auto* handlerBody = dynamic_cast<_TDb2SqlProcedureStatement*>(h2->HandlerStatementNode);
    ASSERT_NE(handlerBody, nullptr);
    // A handler may run a whole block. The ';' after SET b = 2 belongs inside that block, and the
    // one after END closes the declaration.
    EXPECT_NE(dynamic_cast<_TDb2ProcedureCompoundStatement*>(handlerBody->StatementNode), nullptr);

    TKx_List* s = cs->StatementNodes;
    ASSERT_EQ(s->Count(), 2);
    auto* labelled = item<_TDb2SqlProcedureStatement>(s, 0);
    // The label of a plain SQL statement is held by the wrapper, because the SELECT node has no
    // place for it.
    EXPECT_EQ(str(labelled->LabelToken), "S1:");
    EXPECT_EQ(labelled->StatementNode->NodeTag, T_SelectStmt);
    EXPECT_NE(labelled->SemicolonToken, nullptr);
    auto* loopWrapper = item<_TDb2SqlProcedureStatement>(s, 1);
    // A loop keeps its own label, next to the closing label after END WHILE, so the wrapper's
    // label is null. Code that looks up labels has to check both places.
    EXPECT_EQ(loopWrapper->LabelToken, nullptr);
    auto* loop = dynamic_cast<_TDb2WhileStmt*>(loopWrapper->StatementNode);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(str(loop->LabelToken), "L1:");
    EXPECT_EQ(str(loop->EndLabelToken), "L1");

    {
        // With nothing but one statement inside, the optional parts are null, the declaration list
        // included.
        Db2RoutineParse plain(u"BEGIN CALL p; END");
        ASSERT_TRUE(plain.ok());
        auto* c = plain.root<_TDb2ProcedureCompoundStatement>();
        EXPECT_EQ(c->AtomicNode, nullptr);
        EXPECT_EQ(c->DeclarationNodes, nullptr);
        EXPECT_EQ(c->LabelToken, nullptr);
    }
    // What the grammar refuses: a block with no statement, declarations with no statement after
    // them, two general conditions joined by a comma, a label before IF, labels before CALL and
    // GOTO, and a last statement without its ';'. The ';' ends each statement here, so END cannot
    // stand in for it.
    for (const char16_t* bad :
         {u"BEGIN END", u"BEGIN DECLARE a INT; END",
          u"BEGIN DECLARE EXIT HANDLER FOR SQLEXCEPTION, SQLWARNING SET a = 1; SET a = 2; END",
          u"BEGIN L1: IF a = 1 THEN SET b = 1; END IF; END", u"BEGIN L1: CALL p; L2: GOTO L1; END",
          u"BEGIN SET a = 1 END"})
        EXPECT_FALSE(Db2RoutineParse(bad).ok()) << ToUtf8(bad);
}

TEST(Db2RoutineTree, CreateTrigger) {
    {
        // A trigger with all its clauses at once. The correlation names may come with or without
        // AS: OLD AS o against OLD_TABLE ot.
        Db2RoutineParse p(
            u"CREATE TRIGGER s.trg NO CASCADE BEFORE UPDATE OF a, b ON s.t "
            u"REFERENCING OLD AS o NEW AS n OLD_TABLE ot FOR EACH ROW MODE DB2SQL "
            u"WHEN (n.a > o.a) BEGIN ATOMIC SET n.b = 1; SIGNAL SQLSTATE '70001'; END");
        ASSERT_TRUE(p.ok());
        auto* tr = p.root<_TDb2CreateTrigger>();
        ASSERT_NE(tr, nullptr);
        EXPECT_EQ(words(tr->TimingNode), "NO CASCADE BEFORE");
        EXPECT_EQ(words(tr->EventNode), "UPDATE OF");
        // The columns after OF are a list in Node2 of the event clause, which is why the words
        // above stop at OF.
        EXPECT_EQ(
            dynamic_cast<TKx_List*>(dynamic_cast<TKx_DummyNode*>(tr->EventNode)->Node2)->Count(),
            2);
        auto* refs =
            dynamic_cast<TKx_List*>(dynamic_cast<TKx_DummyNode*>(tr->ReferencingNode)->Node2);
        ASSERT_EQ(refs->Count(), 3);
        // Entries of the REFERENCING list show only their keywords through words; the name given
        // to the row or table is in Node1. No comma separates the entries.
        EXPECT_EQ(words(item<TKx_DummyNode>(refs, 2)), "OLD_TABLE");
        EXPECT_NE(item<TKx_DummyNode>(refs, 2)->Node1, nullptr);
        // MODE DB2SQL has no node of its own: its two words are kept at the end of the FOR EACH
        // clause.
        EXPECT_EQ(words(tr->GranularityNode), "FOR EACH ROW MODE DB2SQL");
        auto* action = dynamic_cast<_TDb2TriggerAction*>(tr->ActionNode);
        ASSERT_NE(action, nullptr);
        EXPECT_NE(dynamic_cast<_TDb2TriggerWhen*>(action->WhenNode), nullptr);
        // BEGIN ATOMIC in a trigger builds the same class as in a function, so the statements are
        // listed without wrappers and SIGNAL is found at index 1 directly.
        auto* body = dynamic_cast<_TDb2DynamicCompoundStatement*>(action->BodyNode);
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->StatementNodes->Count(), 2);
        EXPECT_NE(item<_TDb2SignalStatement>(body->StatementNodes, 1), nullptr);
    }
    struct Case {
        const char16_t* sql;
        const char* timing;
        TNodeTag bodyTag;  // T_Invalid: no statement
        bool hasWhen;
    };
    // The first row has a WHEN condition and no statement, which the grammar accepts. The other
    // rows have a single statement as body with no BEGIN around it, so the body node is that
    // statement's own node.
    const Case cases[] = {
        {u"CREATE TRIGGER t1 AFTER INSERT ON t FOR EACH STATEMENT WHEN (1 = 1)", "AFTER", T_Invalid,
         true},
        {u"CREATE TRIGGER t1 AFTER DELETE ON t FOR EACH ROW CALL log_it(1)", "AFTER", T_Db2CallStmt,
         false},
        {u"CREATE TRIGGER t1 INSTEAD OF UPDATE ON v REFERENCING NEW n FOR EACH ROW "
         u"UPDATE t SET a = n.a",
         "INSTEAD OF", T_UpdateStmt, false},
        {u"CREATE TRIGGER t1 NO CASCADE BEFORE INSERT ON t REFERENCING NEW AS n FOR EACH ROW "
         u"MODE DB2SQL SET n.a = CURRENT TIMESTAMP",
         "NO CASCADE BEFORE", T_Db2SetVariableStatement, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.sql));
        Db2RoutineParse p(c.sql);
        ASSERT_TRUE(p.ok());
        auto* tr = p.root<_TDb2CreateTrigger>();
        EXPECT_EQ(words(tr->TimingNode), c.timing);
        auto* action = dynamic_cast<_TDb2TriggerAction*>(tr->ActionNode);
        EXPECT_EQ(action->WhenNode != nullptr, c.hasWhen);
        // The null case is split off because the tag can be read only through a body node. If a
        // row expects a tag and BodyNode is null, the read below goes through a null pointer.
        if (c.bodyTag == T_Invalid)
            EXPECT_EQ(action->BodyNode, nullptr);
        else
            EXPECT_EQ(action->BodyNode->NodeTag, c.bodyTag);
    }
    // A procedure compound statement (BEGIN without ATOMIC) and a plain BEFORE are refused.
    EXPECT_FALSE(Db2RoutineParse(u"CREATE TRIGGER t1 AFTER INSERT ON t FOR EACH ROW BEGIN SET "
                                 u"a = 1; END")
                     .ok());
    EXPECT_FALSE(
        Db2RoutineParse(u"CREATE TRIGGER t1 BEFORE INSERT ON t FOR EACH ROW SET a = 1").ok());
}

// The SQL PL statements inside a body, one form a row: the statement's class and what it keeps.
TEST(Db2RoutineTree, SqlPlStatements) {
    // Puts the statement between BEGIN and END and adds the ';' itself, so rows are written
    // without one. The result is held by unique_ptr, which lets a test assign the next parse to
    // the same variable. That assignment destroys the former parse, so nodes taken from it must be
    // fetched again, as the tests below do.
    auto body = [](const char16_t* statement) {
        return std::make_unique<Db2RoutineParse>(u"BEGIN " + std::u16string(statement) + u"; END");
    };
    // Takes the first statement of the block out of its wrapper. It gives nullptr if the root is
    // not a procedure block or has no statement, and the caller's dynamic_cast passes that null
    // on.
    auto first = [](Db2RoutineParse& p) -> TKx_Node* {
        auto* cs = p.root<_TDb2ProcedureCompoundStatement>();
        if (cs == nullptr) return nullptr;
        auto* w = item<_TDb2SqlProcedureStatement>(cs->StatementNodes, 0);
        return w != nullptr ? w->StatementNode : nullptr;
    };
    {
        // CALL without parentheses has neither a list nor a parenthesis token. Unlike the
        // parameter list of CREATE PROCEDURE, empty parentheses are refused here.
        auto p = body(u"CALL s.p");
        ASSERT_TRUE(p->ok());
        auto* call = dynamic_cast<_TDb2CallStmt*>(first(*p));
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->ArgumentList, nullptr);
        EXPECT_EQ(call->LeftParenToken, nullptr);
        p = body(u"CALL p(1, x)");
        ASSERT_TRUE(p->ok());
        EXPECT_EQ(dynamic_cast<_TDb2CallStmt*>(first(*p))->ArgumentList->Count(), 2);
        EXPECT_FALSE(body(u"CALL p()")->ok());
    }
    {
        auto p = body(u"IF a = 1 THEN SET b = 1; END IF");
        ASSERT_TRUE(p->ok());
        auto* ifs = dynamic_cast<_TDb2IfStmt*>(first(*p));
        ASSERT_NE(ifs, nullptr);
        // Both optional parts are null in the shortest form, not empty.
        EXPECT_EQ(ifs->ElseIfList, nullptr);
        EXPECT_EQ(ifs->ElseClause, nullptr);
        EXPECT_EQ(ifs->ThenStatementNodes->Count(), 1);
        p = body(
            u"IF a = 1 THEN SET b = 1; ELSEIF a = 2 THEN SET b = 2; SET c = 2; "
            u"ELSEIF a = 3 THEN SET b = 3; ELSE SET b = 0; END IF");
        ASSERT_TRUE(p->ok());
        ifs = dynamic_cast<_TDb2IfStmt*>(first(*p));
        // The statements after each ELSEIF belong to that branch: the first holds two, SET b = 2
        // and SET c = 2. ELSE has no class of its own; it is a TKx_DummyNode with the word in
        // Token1 and its statements in Node2.
        ASSERT_EQ(ifs->ElseIfList->Count(), 2);
        EXPECT_EQ(item<_TDb2ElseIf>(ifs->ElseIfList, 0)->StatementNodes->Count(), 2);
        EXPECT_EQ(str(item<_TDb2ElseIf>(ifs->ElseIfList, 1)->ElseIfToken), "ELSEIF");
        auto* elseClause = dynamic_cast<TKx_DummyNode*>(ifs->ElseClause);
        EXPECT_EQ(str(elseClause->Token1), "ELSE");
        EXPECT_EQ(dynamic_cast<TKx_List*>(elseClause->Node2)->Count(), 1);
        // This is the IF that follows END, not the one that opens the statement.
        EXPECT_EQ(str(ifs->EndIfToken), "IF");
    }
    // One row of expected tokens, where "-" means the token is absent, as str writes it. A signal
    // names either an SQLSTATE or a condition, so one of the two columns is "-" in each row.
    struct Signal {
        const char16_t* sql;
        const char* sqlstate;
        const char* value;
        const char* stateValue;
        const char* condition;
        bool hasMessage;
    };
    // In RESIGNAL SQLSTATE VALUE SQLSTATE the same word comes twice with two roles: first the
    // keyword, then the variable that supplies the state. They must land in SqlstateToken and
    // SqlstateValueToken.
    const Signal signals[] = {
        {u"SIGNAL SQLSTATE '75001'", "SQLSTATE", "-", "'75001'", "-", false},
        {u"SIGNAL SQLSTATE VALUE '75001' SET MESSAGE_TEXT = 'bad ' || v", "SQLSTATE", "VALUE",
         "'75001'", "-", true},
        {u"RESIGNAL SQLSTATE VALUE SQLSTATE", "SQLSTATE", "VALUE", "SQLSTATE", "-", false},
        {u"RESIGNAL overdraft SET MESSAGE_TEXT = 'x'", "-", "-", "-", "overdraft", true},
    };
    for (const Signal& c : signals) {
        SCOPED_TRACE(ToUtf8(c.sql));
        auto p = body(c.sql);
        ASSERT_TRUE(p->ok());
        auto* sig = dynamic_cast<_TDb2SignalStatement*>(first(*p));
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(str(sig->SqlstateToken), c.sqlstate);
        EXPECT_EQ(str(sig->ValueKeywordToken), c.value);
        EXPECT_EQ(str(sig->SqlstateValueToken), c.stateValue);
        EXPECT_EQ(str(sig->ConditionNameToken), c.condition);
        EXPECT_EQ(sig->MessageClause != nullptr, c.hasMessage);
        if (c.hasMessage) {
            // The message text is an expression, as 'bad ' || v shows, so it is a node in Node1
            // and not a token.
            EXPECT_NE(dynamic_cast<TKx_DummyNode*>(sig->MessageClause)->Node1, nullptr);
        }
    }
    EXPECT_FALSE(body(u"RESIGNAL")->ok());
    {
        auto p = body(u"SET a = 1, b = 2");
        ASSERT_TRUE(p->ok());
        auto* set = dynamic_cast<_TDb2SetVariableStatement*>(first(*p));
        // Form 1 is the list of assignments, one entry for each target. Form 2, checked in
        // RawStatementsInBodies, keeps raw tokens and has no list.
        EXPECT_EQ(set->SetForm, 1);
        EXPECT_EQ(set->AssignmentList->Count(), 2);
    }
    {
        auto p = body(u"FETCH c INTO a, b");
        ASSERT_TRUE(p->ok());
        auto* f = dynamic_cast<_TDb2FetchCursorStmt*>(first(*p));
        // FROM is optional, and its absence shows only in this null token. The target is either
        // the INTO list or a descriptor name; with USING DESCRIPTOR the list is null.
        EXPECT_EQ(f->FromToken, nullptr);
        EXPECT_EQ(f->IntoVariableList->Count(), 2);
        p = body(u"FETCH FROM c USING DESCRIPTOR d");
        ASSERT_TRUE(p->ok());
        f = dynamic_cast<_TDb2FetchCursorStmt*>(first(*p));
        EXPECT_EQ(str(f->FromToken), "FROM");
        EXPECT_EQ(str(f->DescriptorNameToken), "d");
        EXPECT_EQ(f->IntoVariableList, nullptr);
    }
    {
        auto p = body(u"OPEN c USING a, b");
        ASSERT_TRUE(p->ok());
        // OPEN has the same two forms as FETCH, a list of variables or the name of a descriptor,
        // each in its own field.
        EXPECT_EQ(dynamic_cast<_TDb2OpenCursorStmt*>(first(*p))->UsingVariableList->Count(), 2);
        p = body(u"OPEN c USING DESCRIPTOR d");
        ASSERT_TRUE(p->ok());
        EXPECT_EQ(str(dynamic_cast<_TDb2OpenCursorStmt*>(first(*p))->DescriptorNameToken), "d");
        p = body(u"CLOSE c WITH RELEASE");
        ASSERT_TRUE(p->ok());
        EXPECT_EQ(str(dynamic_cast<_TDb2CloseCursorStmt*>(first(*p))->ReleaseToken), "RELEASE");
    }
    {
        auto p = body(
            u"CASE x WHEN 1 THEN SET a = 1; WHEN 2 THEN SET a = 2; ELSE SET a = 0; "
            u"END CASE");
        ASSERT_TRUE(p->ok());
        auto* cs = dynamic_cast<_TDb2CaseStmt*>(first(*p));
        ASSERT_NE(cs, nullptr);
        // The two kinds of CASE use two fields, and the unused one is null. With an operand after
        // CASE the simple body is filled; with WHEN directly after CASE the searched body is.
        EXPECT_EQ(cs->SearchedCaseBody, nullptr);
        auto* simple = dynamic_cast<_TDb2SimpleCaseStatementWhenClause*>(cs->SimpleCaseBody);
        ASSERT_NE(simple, nullptr);
        EXPECT_NE(simple->CaseOperandNode, nullptr);
        EXPECT_EQ(simple->WhenClauseList->Count(), 2);
        EXPECT_NE(simple->ElseClause, nullptr);
        p = body(u"CASE WHEN x = 1 THEN SET a = 1; END CASE");
        ASSERT_TRUE(p->ok());
        cs = dynamic_cast<_TDb2CaseStmt*>(first(*p));
        EXPECT_EQ(cs->SimpleCaseBody, nullptr);
        auto* searched = dynamic_cast<_TDb2SearchedCaseStatementWhenClause*>(cs->SearchedCaseBody);
        ASSERT_NE(searched, nullptr);
        EXPECT_EQ(searched->ElseClause, nullptr);
    }
    {
        // RETURN with a query keeps it apart; a parenthesised query is a scalar value.
        auto p = body(u"RETURN SELECT a FROM t");
        ASSERT_TRUE(p->ok());
        EXPECT_NE(dynamic_cast<_TDb2ReturnStmt*>(first(*p))->SelectNode, nullptr);
        // A query that starts with WITH has to be seen as a query too, and so goes to SelectNode
        // like a plain SELECT.
        p = body(u"RETURN WITH c AS (SELECT 1 FROM t) SELECT * FROM c");
        ASSERT_TRUE(p->ok());
        EXPECT_NE(dynamic_cast<_TDb2ReturnStmt*>(first(*p))->SelectNode, nullptr);
        // The parenthesis decides: (SELECT a FROM t) is an expression that happens to be a query,
        // so it goes to ReturnValueNode like x + 1, and SelectNode stays null.
        for (const char16_t* value : {u"RETURN (SELECT a FROM t)", u"RETURN x + 1"}) {
            p = body(value);
            ASSERT_TRUE(p->ok());
            auto* r = dynamic_cast<_TDb2ReturnStmt*>(first(*p));
            EXPECT_NE(r->ReturnValueNode, nullptr);
            EXPECT_EQ(r->SelectNode, nullptr);
        }
    }
    {
        // Closing labels are kept as written, even when they do not match.
        auto p = body(u"L1: WHILE a > 0 DO SET a = a - 1; END WHILE L2");
        ASSERT_TRUE(p->ok());
        auto* w = dynamic_cast<_TDb2WhileStmt*>(first(*p));
        EXPECT_EQ(str(w->LabelToken), "L1:");
        EXPECT_EQ(str(w->EndLabelToken), "L2");
        // The FETCH inside needs its ';', but the UNTIL condition is followed by END REPEAT with
        // none.
        p = body(u"R1: REPEAT FETCH c INTO a; UNTIL a > 0 END REPEAT R1");
        ASSERT_TRUE(p->ok());
        auto* r = dynamic_cast<_TDb2RepeatStmt*>(first(*p));
        EXPECT_EQ(str(r->UntilToken), "UNTIL");
        EXPECT_EQ(str(r->EndLabelToken), "R1");
        // Labels are not looked up while parsing: GOTO done names a label that is nowhere in the
        // block, and the loop may leave out its closing label though it has an opening one.
        p = body(u"L3: LOOP ITERATE L3; LEAVE L3; GOTO done; END LOOP");
        ASSERT_TRUE(p->ok());
        auto* loop = dynamic_cast<_TDb2LoopStmt*>(first(*p));
        // The statements of a loop are in wrappers like those of the block, so bodyStatement is
        // used to reach them.
        ASSERT_EQ(loop->StatementNodes->Count(), 3);
        EXPECT_EQ(str(bodyStatement<_TDb2IterateStmt>(loop->StatementNodes, 0)->TargetLabelToken),
                  "L3");
        EXPECT_EQ(str(bodyStatement<_TDb2LeaveStmt>(loop->StatementNodes, 1)->TargetLabelToken),
                  "L3");
        EXPECT_EQ(str(bodyStatement<_TDb2GotoStmt>(loop->StatementNodes, 2)->TargetLabelToken),
                  "done");
        EXPECT_EQ(loop->EndLabelToken, nullptr);
    }
    {
        auto p = body(u"FOR v AS SELECT a FROM t DO SET x = v.a; END FOR");
        ASSERT_TRUE(p->ok());
        auto* f = dynamic_cast<_TDb2ForStmt*>(first(*p));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(str(f->LoopNameToken), "v");
        // Without CURSOR the word after FOR is just the loop's name and no cursor name is stored.
        // In the second form v is still the loop's name and c1 the cursor's.
        EXPECT_EQ(f->CursorNameToken, nullptr);
        EXPECT_NE(f->SelectNode, nullptr);
        p = body(
            u"F1: FOR v AS c1 CURSOR WITH HOLD FOR SELECT a FROM t DO SET x = v.a; "
            u"END FOR F1");
        ASSERT_TRUE(p->ok());
        f = dynamic_cast<_TDb2ForStmt*>(first(*p));
        EXPECT_EQ(str(f->CursorNameToken), "c1");
        EXPECT_EQ(str(f->HoldToken), "HOLD");
        // The statement has three words FOR: the opening one, the one between the cursor and its
        // query, and the one after END. The last two have fields of their own that are checked
        // here.
        EXPECT_EQ(str(f->CursorForToken), "FOR");
        EXPECT_EQ(str(f->EndForToken), "FOR");
        EXPECT_EQ(str(f->EndLabelToken), "F1");
    }
}

// Statements kept as raw tokens stop at their ';': the statement after them in a body is parsed
// whole. SET CURRENT REFRESH is reduced only after the ';' was read, so it takes nothing more.
TEST(Db2RoutineTree, RawStatementsInBodies) {
    Db2RoutineParse p(
        u"BEGIN EXECUTE IMMEDIATE v_sql; SET INTEGRITY FOR t OFF; REFRESH TABLE m INCREMENTAL; "
        u"SET CURRENT REFRESH; SET a = 1; END");
    ASSERT_TRUE(p.ok());
    TKx_List* s = p.root<_TDb2ProcedureCompoundStatement>()->StatementNodes;
    // The count is the main check. A raw statement that ran past its ';' would swallow the next
    // one and leave fewer than five.
    ASSERT_EQ(s->Count(), 5);
    auto* exec = bodyStatement<_TDb2DummyStmt>(s, 0);
    ASSERT_NE(exec, nullptr);
    EXPECT_EQ(rawWords(exec), "EXECUTE|IMMEDIATE|v_sql");
    auto* integrity = bodyStatement<_TDb2SetVariableStatement>(s, 1);
    // SET INTEGRITY gets the class of SET and not _TDb2DummyStmt. Its SET is in SetToken, so the
    // raw words start at INTEGRITY, whereas a dummy statement's raw words include its first word,
    // as EXECUTE shows above.
    EXPECT_EQ(integrity->SetForm, 2);
    EXPECT_EQ(str(integrity->SetToken), "SET");
    EXPECT_EQ(integrity->AssignmentList, nullptr);
    EXPECT_EQ(rawWords(integrity), "INTEGRITY|FOR|t|OFF");
    EXPECT_EQ(rawWords(bodyStatement<_TDb2DummyStmt>(s, 2)), "REFRESH|TABLE|m|INCREMENTAL");
    auto* refresh = bodyStatement<_TDb2SetVariableStatement>(s, 3);
    EXPECT_EQ(refresh->SetForm, 2);
    EXPECT_EQ(rawWords(refresh), "CURRENT|REFRESH");
    // The plain assignment after SET CURRENT REFRESH comes out as form 1, which shows that the raw
    // statement before it took none of its words.
    EXPECT_EQ(bodyStatement<_TDb2SetVariableStatement>(s, 4)->SetForm, 1);
    // The ';' is held by the wrapper and is not part of the raw tokens, so writing out a raw
    // statement does not give its ';' back.
    for (int i = 0; i < 5; ++i) EXPECT_NE(asNode(s->GetItems(i))->SemicolonToken, nullptr);

    // At the top level: SET CURRENT REFRESH AGE is an assignment to that register.
    Db2RoutineParse age(u"SET CURRENT REFRESH AGE = 0");
    ASSERT_TRUE(age.ok());
    // One more word changes the form: with AGE the statement is a normal assignment, form 1, and
    // nothing is kept raw.
    EXPECT_EQ(age.root<_TDb2SetVariableStatement>()->SetForm, 1);
    Db2RoutineParse top(u"SET CURRENT REFRESH;");
    ASSERT_TRUE(top.ok());
    EXPECT_EQ(rawWords(top.root<_TDb2SetVariableStatement>()), "CURRENT|REFRESH");
}

// The statements a script may hold besides the routines: control statements, cursors and
// statement names, compound statements.
TEST(Db2RoutineTree, TopLevelStatements) {
    struct Case {
        const char16_t* sql;
        TNodeTag tag;
    };
    // None of the rows ends in ';', so at the top level it may be left out. The last row gives the
    // procedure class even though it says BEGIN ATOMIC: the dynamic class comes from the place, a
    // function or a trigger, and not from the word ATOMIC.
    const Case cases[] = {
        {u"CALL p(1)", T_Db2CallStmt},
        {u"FOR v AS SELECT a FROM t DO CALL p(v.a); END FOR", T_Db2ForStmt},
        {u"IF a > 0 THEN CALL p; END IF", T_Db2IfStmt},
        {u"SIGNAL SQLSTATE '70001'", T_Db2SignalStatement},
        {u"SET a = 1", T_Db2SetVariableStatement},
        {u"WHILE a > 0 DO SET a = a - 1; END WHILE", T_Db2WhileStmt},
        {u"REPEAT SET a = a - 1; UNTIL a = 0 END REPEAT", T_Db2RepeatStmt},
        {u"RETURN 1", T_Db2ReturnStmt},
        {u"DECLARE c CURSOR WITH RETURN FOR SELECT a FROM t", T_Db2DeclareCursorStatement},
        {u"DECLARE s1 STATEMENT", T_Db2StatementDeclaration},
        {u"L1: BEGIN ATOMIC CALL p; END L1", T_Db2ProcedureCompoundStatement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.sql));
        Db2RoutineParse p(c.sql);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p.parser.rootNode->NodeTag, c.tag);
    }
    // Only inside a body.
    for (const char16_t* bad : {u"LEAVE L1", u"ITERATE L1", u"GOTO L1", u"OPEN c", u"CLOSE c",
                                u"LOOP SET a = 1; END LOOP", u"DECLARE a INTEGER"})
        EXPECT_FALSE(Db2RoutineParse(bad).ok()) << ToUtf8(bad);
}

// Words that are both keywords and function names (CONCAT is an operator too) start the right
// operand after an operator in every statement of a body, as they do in a select item.
TEST(Db2RoutineTree, KeywordFunctionsAfterOperators) {
    // LEFT, RIGHT and FULL are also join words, so the parser has to take them as operands right
    // after an operator. FULL appears without parentheses, as a plain name. CONCAT is used in both
    // its roles: CONCAT(w, 'b') as a call and a CONCAT 'q' as an operator, once with both in the
    // same statement.
    const char16_t* statements[] = {
        u"SET v = 'a' || RIGHT('0', 2)",
        u"SET v = 'a' || LEFT(w, 1), d = CURRENT DATE",
        u"SET v = a % RIGHT(w, 1) + b ^ LEFT(w, 1)",
        u"SET v = 'a' || CHAR(n) || DATE(d) || TIME(d) || TIMESTAMP(d) || YEAR(d)",
        u"SET v = x || FULL",
        u"RETURN 'a' || RIGHT(w, 2) || LEFT(w, 1)",
        u"IF v || RIGHT(w, 1) = 'x' || LEFT(w, 1) THEN SET v = 1; "
        u"ELSEIF 'b' || RIGHT(w, 1) = 'c' THEN SET v = 2; END IF",
        u"WHILE 'a' || RIGHT(v, 1) <> 'x' DO SET v = 'x'; END WHILE",
        u"REPEAT SET v = 'x'; UNTIL v || LEFT(w, 1) = 'xy' END REPEAT",
        u"VALUES 'a' || RIGHT(w, 2) INTO v",
        u"SIGNAL SQLSTATE '75001' SET MESSAGE_TEXT = 'bad ' || RIGHT(w, 3)",
        u"CALL p('a' || RIGHT(w, 2))",
        u"SET v = 'a' || CONCAT(w, 'b') || 'c'",
        u"SET v = a % CONCAT(w, 'b'), w = a CONCAT 'q'",
        u"RETURN 'a' || CONCAT(w, 'b')",
    };
    for (const char16_t* s : statements) {
        SCOPED_TRACE(ToUtf8(s));
        // Each statement is parsed twice, inside a block and alone, since the two go through
        // different starting points of the grammar.
        Db2RoutineParse p(u"BEGIN " + std::u16string(s) + u"; END");
        EXPECT_TRUE(p.ok());
        Db2RoutineParse top(s);
        // The rfind call with position 0 is a test for "starts with", and it is nonzero when the
        // text does not. The VALUES ... INTO row is thus checked only inside the block; its result
        // at the top level is left open.
        if (std::u16string(s).rfind(u"VALUES", 0) != 0) {
            EXPECT_TRUE(top.ok());
        }
    }
    Db2RoutineParse function(
        u"CREATE FUNCTION f (a VARCHAR(10)) RETURNS VARCHAR(20) LANGUAGE SQL "
        u"RETURN 'a' || RIGHT(a, 2)");
    // The same operands in the single RETURN that forms a function's body, without a block around
    // it.
    EXPECT_TRUE(function.ok());
    // The join words still chain joins after an operator's right operand.
    Db2RoutineParse join(
        u"SELECT a FROM t1 LEFT JOIN t2 ON t1.x = t2.y || 'z' RIGHT JOIN t3 ON t3.k = t1.k "
        u"FULL JOIN t4 ON t4.k = t1.k || RIGHT(t3.k, 1) JOIN t5 ON 1 = 1");
    // Here RIGHT has both meanings in one query: after 'z' the operand is complete, so RIGHT JOIN
    // starts a join, while after || the text RIGHT(t3.k, 1) is a call and the JOIN behind it
    // starts the next join. Taking RIGHT as a function everywhere would break the first, and as a
    // join word everywhere the second.
    EXPECT_TRUE(join.ok());
}

}  // namespace db2_routine_tree
