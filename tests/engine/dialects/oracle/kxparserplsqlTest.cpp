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

namespace plsqlparsertest {

// Runs the whole pipeline in its constructor: the facade tokenises the script, the parser runs
// over the facade's token list, and block, stmt and decl then read the finished tree. The facade
// is declared before the parser, so it is destroyed after it and the borrowed token list outlives
// its user. The message handler captures this, so an instance must stay where it was built;
// AssignedValue therefore constructs its member in place.
struct PlsqlParse {
    TQuorinParser facade{DbVOracle};
    TKxParserOraclePlsql parser;
    // One entry for each call of the message handler, in the order the errors came. An empty
    // vector is how the tests recognise a unit accepted without recovery, because result can be 0
    // even after errors.
    std::vector<std::string> messages;
    int result = -1;

    // The order of steps matters: tokens first, then the splitter that corrects keyword codes in
    // that same list, then the parse from index 0 over the full script. Unlike a run over one
    // split statement, the parser gets the facade's complete token list.
    explicit PlsqlParse(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        // EXPECT is used because the ASSERT macros return from the function and so cannot stand in
        // a constructor. A tokenising failure is recorded here and the run still goes on to the
        // parse.
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        // The splitter gives a word read as a SQL*Plus command at a line start inside a unit
        // (SET, EXIT) its keyword code back, as it does before a unit is parsed.
        facade.DoGetRawSqlStatements();
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.nextIndex = 0;
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& text, int line, int column) {
            messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                               std::to_string(column) + ") " + ToUtf8(message));
            // A value-initialised action is handed back each time, so what the tests see after an
            // error is the driver's own recovery.
            return TActionOnParseError{};
        };
        result = parser.yyparse();
    }

    // Gives nullptr both when no root was built and when the root is of another type, since a
    // dynamic_cast of a null pointer is null. Tests of failing units can call it without a check
    // of their own.
    TKxPlsql_Block* block() { return dynamic_cast<TKxPlsql_Block*>(parser.rootNode); }
    /// The i-th statement of the root block.
    template <typename T>
    T* stmt(int i) {
        // Returns nullptr for a missing block, a missing list, an index past the end and a
        // statement of another type alike. The index has to be zero or more, as just the upper end
        // is tested. A test that must tell a wrong type from a short list asserts the count first.
        TKxPlsql_Block* b = block();
        if (b == nullptr || b->Statements == nullptr || i >= b->Statements->Count()) return nullptr;
        return dynamic_cast<T*>(b->Statements->GetItems(i));
    }
    /// The i-th declaration of the root block.
    template <typename T>
    T* decl(int i) {
        // One more level than stmt: the declaration part exists even for a block without DECLARE,
        // but its list is then nullptr, so both pointers are tested before the count is read.
        TKxPlsql_Block* b = block();
        if (b == nullptr || b->DeclSection == nullptr || b->DeclSection->Declarations == nullptr ||
            i >= b->DeclSection->Declarations->Count())
            return nullptr;
        return dynamic_cast<T*>(b->DeclSection->Declarations->GetItems(i));
    }
};

// The visible marker for a missing token lets several optional tokens be checked in one
// comparison. For a bind argument written with OUT alone, the two word slots join to "OUT<nil>".
std::string text(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "<nil>"; }

// Joins the node's own tokens with one blank whatever the spacing in the script. Words that a node
// stores in named fields or passes to child nodes do not show up, so a block gives "BEGIN END". A
// null node and a node without raw tokens both give an empty string, so an expected "" does not
// prove that the node exists.
std::string rawTexts(TKx_Node* node) {
    std::string out;
    if (node == nullptr || node->RawTokens == nullptr) return out;
    for (int i = 0; i < node->RawTokens->Count(); ++i) {
        if (i > 0) out += " ";
        out += text(node->RawTokens->GetItem(i));
    }
    return out;
}

// Adds no separator, because these lists hold blanks and line breaks as tokens of their own, and
// joining them gives back the captured source text. A blank missing from the result is thus a
// token missing from the list. A null list gives an empty string.
std::string listTexts(const TSourceTokenList* list) {
    std::string out;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) out += text(list->GetItem(i));
    return out;
}

// A compact picture of an expression tree: kind names for the operator forms, names and
// constants by their text. (a + b) * c prints as *(+(a,b),c).
std::string shape(TKx_Node* node);

// Turns one expression node into text and calls shape for its operands, so the two functions
// recurse through each other. The expression pointer itself must not be null; shape has checked
// that before it calls here.
std::string shapeOfExpr(TKxCustomExpression* e) {
    switch (e->ExprType) {
        case Expr_Attr:
        case Expr_Const:
            // Names and constants are wrapped in an expression whose left operand is the real
            // node, so the wrapper is skipped and leaves no trace in the picture.
            return shape(e->lexpr);
        case Expr_Parenthesis:
            // Written parentheses are a node of their own and stay visible: (NEW + SQL) prints as
            // (+(NEW,SQL)). This is how a test tells written grouping from grouping made by
            // precedence.
            return "(" + shape(e->lexpr) + ")";
        case Expr_Comma:
            // A comma node adds no brackets, so a list reads flat. For (1, 2) the parenthesis node
            // supplies the outer pair and the result is (1,2).
            return shape(e->lexpr) + "," + shape(e->rexpr);
        case Expr_FuncCall: {
            auto* f = dynamic_cast<TKx_FuncCall*>(e->lexpr);
            // Arguments are left out on purpose of brevity in the picture: t_obj(1) prints as
            // call:t_obj. A test that cares about arguments has to read Args itself. The question
            // mark stands for a call expression without a function node or without a name.
            return "call:" + (f != nullptr && f->funcname != nullptr ? shape(f->funcname) : "?");
        }
        default:
            break;
    }
    // Forms such as IS NULL carry no operator token, so the number of the kind stands in after a
    // "#". Expected strings are built from the same enum constants, which keeps them valid when
    // the enum is renumbered.
    std::string op = e->OperatorToken != nullptr ? text(e->OperatorToken) : "#" + std::to_string(e->ExprType);
    std::string out = op + "(";
    if (e->lexpr != nullptr) out += shape(e->lexpr);
    // The comma is written just when both operands are there. A one-operand form shows its operand
    // alone whichever side it hangs on, so NEW, with its operand on the right, and the outer join
    // mark, with its operand on the left, look alike: NEW(+(1)) and (+)(b).
    if (e->lexpr != nullptr && e->rexpr != nullptr) out += ",";
    if (e->rexpr != nullptr) out += shape(e->rexpr);
    return out + ")";
}

// Picks the rendering by the dynamic type of the node. Expressions go to shapeOfExpr, names and
// constants give their text, and anything not listed falls through to its class name, which is why
// a captured subquery appears as TSelectSqlStatement.
std::string shape(TKx_Node* node) {
    if (node == nullptr) return "<nil>";
    if (auto* e = dynamic_cast<TKxCustomExpression*>(node)) return shapeOfExpr(e);
    if (auto* a = dynamic_cast<TKx_Attr*>(node)) {
        std::string out = text(a->FirstNameToken);
        // The first name is held apart from NameParts, which has the rest, so a plain name has no
        // list at all. The dots are written by this loop, and a database link is not part of the
        // output: s.t@m would print as s.t.
        for (int i = 0; a->NameParts != nullptr && i < a->NameParts->Count(); ++i)
            out += "." + text(dynamic_cast<TSourceToken*>(a->NameParts->GetItems(i)));
        return out;
    }
    // Uses the raw tokens because a literal may consist of several words, such as an interval, for
    // which no single constant token is set.
    if (auto* c = dynamic_cast<TKx_Const*>(node)) return rawTexts(c);
    // The fixed word is enough for the expression tests, which just need to see that a type sits
    // in that place, as in AS(x,type). The types themselves are compared field by field in
    // DataTypes.
    if (dynamic_cast<TKx_TypeName*>(node) != nullptr) return "type";
    return node->ClassName();
}

// The value of "v := <expr>;" in a block.
struct AssignedValue {
    PlsqlParse parse;
    explicit AssignedValue(const std::string& expr) : parse("BEGIN v := " + expr + "; END;") {}
    // Gives nullptr when the first statement is not an assignment, as after a syntax error that
    // left a dummy statement in its place. The pointer leads into the tree of the parse member, so
    // it is meant to be read while this object is still in scope.
    TKx_Node* value() {
        auto* a = parse.stmt<TKxPlsql_AssignStmt>(0);
        return a != nullptr ? a->Value : nullptr;
    }
};

TEST(KxParserPlsql, SmallestBlock) {
    PlsqlParse p("BEGIN NULL; END;");
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    TKxPlsql_Block* b = p.block();
    ASSERT_NE(b, nullptr);
    // The block keeps just its own two words here. The final ";" has a field of its own and the
    // inner statement holds its tokens itself, so the raw tokens of a node are not the full text
    // of its source.
    EXPECT_EQ(rawTexts(b), "BEGIN END");
    EXPECT_EQ(text(b->SemicolonToken), ";");
    // Without DECLARE and label the declaration part is there, every field empty.
    ASSERT_NE(b->DeclSection, nullptr);
    EXPECT_EQ(b->DeclSection->LabelToken, nullptr);
    EXPECT_EQ(b->DeclSection->DeclareToken, nullptr);
    EXPECT_EQ(b->DeclSection->Declarations, nullptr);
    // NULL is the NULL statement, not a call over the NULL constant.
    auto* s = p.stmt<TKxPlsql_NullStmt>(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rawTexts(s), "NULL");
    EXPECT_EQ(text(s->SemicolonToken), ";");
    // The node's text does include the ";", although the raw tokens checked above do not. Code
    // that needs the source text must therefore not rebuild it from the raw tokens.
    EXPECT_EQ(ToUtf8(s->GetAsText()), "NULL;");
}

TEST(KxParserPlsql, DeclarationSection) {
    PlsqlParse p(
        "<<outer>> DECLARE\n"
        "  v_name   emp.ename%TYPE;\n"
        "  r_emp    emp%ROWTYPE;\n"
        "  c_max    CONSTANT PLS_INTEGER NOT NULL := 10;\n"
        "  v_new    t_obj := NEW t_obj(1);\n"
        "  v_def    NUMBER(10, 2) DEFAULT 0;\n"
        "  ddl      VARCHAR2(30 CHAR);\n"
        "  e_busy   EXCEPTION;\n"
        "  PRAGMA EXCEPTION_INIT(e_busy, -54);\n"
        "  PRAGMA AUTONOMOUS_TRANSACTION;\n"
        "  SUBTYPE t_small IS PLS_INTEGER RANGE 1 .. 9;\n"
        "DECLARE\n"
        "  v_where  DATE;\n"
        "BEGIN\n"
        "  NULL;\n"
        "END outer;");
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    TKxPlsql_Block* b = p.block();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(text(b->EndLabel), "outer");
    TKxPlsql_Decl* d = b->DeclSection;
    EXPECT_EQ(text(d->LabelToken), "outer");
    ASSERT_NE(d->LabelNode, nullptr);
    // The label node holds the brackets and LabelToken the name between them, so both places are
    // needed to put the label together again.
    EXPECT_EQ(rawTexts(d->LabelNode), "<< >>");
    EXPECT_EQ(text(d->DeclareToken), "DECLARE");
    ASSERT_NE(d->Declarations, nullptr);
    ASSERT_EQ(d->Declarations->Count(), 11);

    auto* name = p.decl<TKxPlsql_VarDeclStmt>(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->DeclKind, 1);
    EXPECT_EQ(rawTexts(name), "v_name");
    EXPECT_EQ(name->DataType->DataType, lfdpldt_type);
    // For a %TYPE reference the column name goes to TypeNode, while the type word slots hold "%"
    // and "TYPE". Reading _stTypename alone would give the percent sign rather than a name.
    EXPECT_EQ(shape(name->DataType->TypeNode), "emp.ename");
    EXPECT_EQ(text(name->DataType->_stTypename), "%");
    EXPECT_EQ(text(name->DataType->_stTypename2), "TYPE");
    EXPECT_EQ(name->DataType->_stTypename2->DBObjType, ttObjDataType);
    // Without NOT NULL the carrier is there with Int1 0.
    ASSERT_NE(name->NotNullNode, nullptr);
    EXPECT_EQ(name->NotNullNode->Int1, 0);
    EXPECT_FALSE(name->NotNullFlag);
    EXPECT_EQ(name->DefaultPart, nullptr);
    EXPECT_EQ(text(name->SemicolonToken), ";");

    EXPECT_EQ(p.decl<TKxPlsql_VarDeclStmt>(1)->DataType->DataType, lfdpldt_rowtype);

    auto* constant = p.decl<TKxPlsql_VarDeclStmt>(2);
    EXPECT_EQ(constant->DeclKind, 2);
    EXPECT_EQ(rawTexts(constant), "CONSTANT");
    EXPECT_TRUE(constant->NotNullFlag);
    EXPECT_EQ(rawTexts(constant->NotNullNode), "NOT NULL");
    EXPECT_EQ(constant->DataType->DataType, lfdpldt_pls_integer);
    // DefaultPart has a general type and needs the cast: for variables and constants it is this
    // holder, whereas for EXCEPTION_INIT further down it is the error number's expression itself.
    // DefaultKind is 1 for ":=" and 2 for the word DEFAULT.
    auto* init = dynamic_cast<TKxPlsql_opt_declaration_expr*>(constant->DefaultPart);
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->DefaultKind, 1);
    EXPECT_EQ(rawTexts(init), ":=");
    EXPECT_EQ(shape(init->Expression), "10");

    auto* withNew = dynamic_cast<TKxPlsql_opt_declaration_expr*>(p.decl<TKxPlsql_VarDeclStmt>(3)->DefaultPart);
    ASSERT_NE(withNew, nullptr);
    EXPECT_EQ(withNew->DefaultKind, 1);
    auto* newExpr = dynamic_cast<TKxCustomExpression*>(withNew->Expression);
    ASSERT_NE(newExpr, nullptr);
    // NEW is a prefix operator: its operand is on the right and the left side stays null. The
    // picture of the operand names the constructor and drops its argument 1.
    EXPECT_EQ(newExpr->ExprType, Expr_Other);
    EXPECT_EQ(text(newExpr->OperatorToken), "NEW");
    EXPECT_EQ(newExpr->lexpr, nullptr);
    EXPECT_EQ(shape(newExpr->rexpr), "call:t_obj");

    auto* withDefault = p.decl<TKxPlsql_VarDeclStmt>(4);
    EXPECT_EQ(dynamic_cast<TKxPlsql_opt_declaration_expr*>(withDefault->DefaultPart)->DefaultKind, 2);
    TKx_TypeName* number = withDefault->DataType;
    EXPECT_EQ(number->DataType, lfdnumber);
    // Joins the five tokens that make up "(10, 2)" in the script. The blank after the comma is a
    // separate token and belongs to none of these fields, hence "(10,2)".
    EXPECT_EQ(text(number->_stLeftParen) + text(number->_stPrecision) + text(number->SeparatorToken2()) +
                  text(number->_stScale) + text(number->_stRightParen),
              "(10,2)");

    // DDL is accepted as a declared name.
    auto* ddl = p.decl<TKxPlsql_VarDeclStmt>(5);
    EXPECT_EQ(text(ddl->VarNameToken), "ddl");
    EXPECT_EQ(ddl->DataType->DataType, lfdVarchar2);
    EXPECT_EQ(text(ddl->DataType->_stPrecisionQualifier), "CHAR");

    auto* exception = p.decl<TKxPlsql_VarDeclStmt>(6);
    EXPECT_EQ(exception->DeclKind, 5);
    EXPECT_EQ(rawTexts(exception), "EXCEPTION");

    auto* init6 = p.decl<TKxPlsql_VarDeclStmt>(7);
    EXPECT_EQ(init6->DeclKind, 6);
    EXPECT_EQ(text(init6->VarNameToken), "e_busy");
    // The exception name and the number are missing from the raw tokens because they are stored in
    // VarNameToken and DefaultPart. The minus is a unary operator over the constant 54, not a part
    // of the literal, so the error number has to be read from the expression.
    EXPECT_EQ(rawTexts(init6), "PRAGMA EXCEPTION_INIT ( , )");
    EXPECT_EQ(shape(init6->DefaultPart), "-(54)");

    auto* autonomous = p.decl<TKxPlsql_PragmaDeclStmt>(8);
    ASSERT_NE(autonomous, nullptr);
    EXPECT_EQ(rawTexts(autonomous), "PRAGMA AUTONOMOUS_TRANSACTION");

    auto* subtype = p.decl<TKxPlsql_VarDeclStmt>(9);
    EXPECT_EQ(subtype->DeclKind, 3);
    EXPECT_EQ(rawTexts(subtype), "SUBTYPE IS");
    EXPECT_EQ(text(subtype->ConstraintToken), "RANGE");
    // The constraint range uses the same bounds class as FORALL. Here the two bounds and the ".."
    // token are set, which gives 1..9 from the script's "1 .. 9".
    auto* range = dynamic_cast<TKxPlSql_bounds_clause*>(subtype->ConstraintNode);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(shape(range->LowerBound) + text(range->RangeToken) + shape(range->UpperBound), "1..9");

    // DECLARE written again is the separator of the declaration after it.
    auto* afterDeclare = p.decl<TKxPlsql_VarDeclStmt>(10);
    EXPECT_EQ(text(afterDeclare->SeparatorToken), "DECLARE");
    EXPECT_EQ(afterDeclare->DataType->DataType, lfdDate);
}

// Indexes 0 to 3 are table types, 4 and 5 arrays, 6 the record, 7 and 8 REF CURSOR types and 9 to
// 11 cursors. The three cursors differ in how their query ends, which decides whether the query or
// the declaration owns the ";".
TEST(KxParserPlsql, CollectionRecordAndCursorTypes) {
    PlsqlParse p(
        "DECLARE\n"
        "  TYPE t_ids IS TABLE OF NUMBER NOT NULL INDEX BY BINARY_INTEGER;\n"
        "  TYPE t_map IS TABLE OF emp%ROWTYPE INDEX BY VARCHAR2(64);\n"
        "  TYPE t_by IS TABLE OF DATE INDEX BY STRING(10);\n"
        "  TYPE t_nest AS TABLE OF VARCHAR2(10);\n"
        "  TYPE t_arr IS VARRAY(5) OF INTEGER;\n"
        "  TYPE t_var IS VARYING ARRAY(3) OF t_obj NOT NULL;\n"
        "  TYPE t_rec IS RECORD (id NUMBER NOT NULL := 0, year DATE, function VARCHAR2(5));\n"
        "  TYPE t_cur IS REF CURSOR;\n"
        "  TYPE t_emp_cur IS REF CURSOR RETURN emp%ROWTYPE;\n"
        "  CURSOR c_emp (p_dept IN NUMBER, p_job VARCHAR2 := 'X') IS\n"
        "    SELECT ename FROM emp WHERE deptno = p_dept;\n"
        "  CURSOR c_sorted RETURN emp%ROWTYPE IS (SELECT * FROM emp);\n"
        "  CURSOR c_ordered IS (SELECT * FROM emp) ORDER BY 1;\n"
        "BEGIN\n"
        "  NULL;\n"
        "END;");
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});

    auto* ids = p.decl<TKxPlsql_TableTypeDefStmt>(0);
    ASSERT_NE(ids, nullptr);
    // IS is absent here because a table type may be written with IS or AS, and the word used is
    // kept in IsToken. The record type further down has IS among its raw tokens; there AS is
    // refused, as KeywordsAsNames shows.
    EXPECT_EQ(rawTexts(ids), "TYPE TABLE OF");
    EXPECT_EQ(shape(ids->TypeName), "t_ids");
    EXPECT_EQ(text(ids->IsToken), "IS");
    EXPECT_EQ(ids->IsNotNull, 1);
    ASSERT_NE(ids->IndexBy, nullptr);
    EXPECT_EQ(text(ids->IndexBy->IndexToken) + " " + text(ids->IndexBy->ByToken), "INDEX BY");
    // BINARY_INTEGER gets the same type code as PLS_INTEGER, so the code alone does not say which
    // of the two words was written.
    EXPECT_EQ(ids->IndexBy->KeyType->DataType, lfdpldt_pls_integer);

    TKx_TypeName* key = p.decl<TKxPlsql_TableTypeDefStmt>(1)->IndexBy->KeyType;
    EXPECT_EQ(key->DataType, lfdVarchar2);
    EXPECT_EQ(text(key->_stPrecision), "64");
    TKx_TypeName* stringKey = p.decl<TKxPlsql_TableTypeDefStmt>(2)->IndexBy->KeyType;
    EXPECT_EQ(stringKey->DataType, lfdVarchar);
    // STRING shares its type code with VARCHAR, and the type word slot still holds the word from
    // the script. A printer should take the word from there and not derive it from the code.
    EXPECT_EQ(text(stringKey->_stTypename), "STRING");
    EXPECT_EQ(text(stringKey->_stPrecision), "10");

    auto* nested = p.decl<TKxPlsql_TableTypeDefStmt>(3);
    EXPECT_EQ(text(nested->IsToken), "AS");
    EXPECT_EQ(nested->IndexBy, nullptr);
    EXPECT_EQ(nested->IsNotNull, 0);

    auto* varray = p.decl<TKxPlsql_VarrayTypeDefStmt>(4);
    ASSERT_NE(varray, nullptr);
    // ArrayForm records the spelling: 1 for VARRAY, 2 for VARYING ARRAY. The size limit has its
    // own token and so leaves an empty pair of parentheses in the raw tokens.
    EXPECT_EQ(varray->ArrayForm, 1);
    EXPECT_EQ(rawTexts(varray), "TYPE VARRAY ( ) OF");
    EXPECT_EQ(text(varray->SizeLimit), "5");
    auto* varying = p.decl<TKxPlsql_VarrayTypeDefStmt>(5);
    EXPECT_EQ(varying->ArrayForm, 2);
    EXPECT_EQ(rawTexts(varying), "TYPE VARYING ARRAY ( ) OF");
    EXPECT_EQ(varying->IsNotNull, 1);

    auto* record = p.decl<TKxPlsql_RecordTypeDefStmt>(6);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(rawTexts(record), "TYPE IS RECORD ( )");
    ASSERT_EQ(record->Fields->Count(), 3);
    auto* id = dynamic_cast<TKxPlsql_FieldDecl*>(record->Fields->GetItems(0));
    EXPECT_EQ(id->IsNotNull, 1);
    EXPECT_EQ(id->DefaultValue->DefaultKind, 1);
    // A comma belongs to the item after it, so the first field has no separator and the second one
    // holds the comma. Parameters and bind arguments follow the same rule.
    EXPECT_EQ(id->SeparatorToken, nullptr);
    auto* year = dynamic_cast<TKxPlsql_FieldDecl*>(record->Fields->GetItems(1));
    EXPECT_EQ(text(year->FieldName), "year");
    EXPECT_EQ(text(year->SeparatorToken), ",");
    EXPECT_EQ(text(dynamic_cast<TKxPlsql_FieldDecl*>(record->Fields->GetItems(2))->FieldName), "function");

    auto* ref = p.decl<TKxPlsql_CursorDeclStmt>(7);
    ASSERT_NE(ref, nullptr);
    // REF CURSOR types and real cursors share one node class. IsRefCursor tells them apart, and
    // the first word does too: TYPE here, CURSOR for the declaration at index 9.
    EXPECT_TRUE(ref->IsRefCursor);
    EXPECT_EQ(rawTexts(ref), "TYPE");
    EXPECT_EQ(text(ref->RefToken) + " " + text(ref->CursorToken), "REF CURSOR");
    EXPECT_EQ(text(ref->SemicolonToken), ";");
    auto* refReturn = p.decl<TKxPlsql_CursorDeclStmt>(8);
    EXPECT_EQ(text(refReturn->ReturnToken), "RETURN");
    EXPECT_EQ(refReturn->ReturnType->DataType, lfdpldt_rowtype);

    // A cursor over a plain query: the query takes the ";", the declaration none.
    auto* cursor = p.decl<TKxPlsql_CursorDeclStmt>(9);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(rawTexts(cursor), "CURSOR");
    EXPECT_EQ(text(cursor->CursorNameToken), "c_emp");
    EXPECT_EQ(cursor->SemicolonToken, nullptr);
    ASSERT_NE(cursor->ParameterPart, nullptr);
    EXPECT_EQ(rawTexts(cursor->ParameterPart), "( )");
    // The parameter part is a holder: the parentheses are its raw tokens and the parameter list
    // hangs in Node2, whose general type makes the cast necessary.
    auto* params = dynamic_cast<TKx_List*>(cursor->ParameterPart->Node2);
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->Count(), 2);
    auto* dept = dynamic_cast<TKxPlsql_CursorParamDecl*>(params->GetItems(0));
    EXPECT_EQ(text(dept->InToken), "IN");
    auto* job = dynamic_cast<TKxPlsql_CursorParamDecl*>(params->GetItems(1));
    EXPECT_EQ(job->InToken, nullptr);
    EXPECT_EQ(text(job->SeparatorToken), ",");
    EXPECT_EQ(shape(job->DefaultValue->Expression), "'X'");
    ASSERT_NE(cursor->SelectStatement, nullptr);
    EXPECT_EQ(cursor->SelectStatement->SqlStatementType, sstSelect);
    EXPECT_EQ(listTexts(cursor->SelectStatement->SourceTokenList.get()),
              "SELECT ename FROM emp WHERE deptno = p_dept;");
    EXPECT_EQ(text(cursor->SelectStatement->TerminatorToken), ";");

    // In parentheses the grammar puts its "(" and ")" back; the ";" is the cursor's.
    auto* sorted = p.decl<TKxPlsql_CursorDeclStmt>(10);
    EXPECT_EQ(text(sorted->ReturnToken), "RETURN");
    EXPECT_EQ(listTexts(sorted->SelectStatement->SourceTokenList.get()), "(SELECT * FROM emp)");
    EXPECT_EQ(text(sorted->SemicolonToken), ";");
    // Continued after ORDER, the query takes the ";".
    auto* ordered = p.decl<TKxPlsql_CursorDeclStmt>(11);
    EXPECT_EQ(listTexts(ordered->SelectStatement->SourceTokenList.get()),
              "(SELECT * FROM emp)ORDER BY 1;");
    EXPECT_EQ(ordered->SemicolonToken, nullptr);
}

// Statement indexes follow the script from 0 to 24, counting each of the statements that share a
// line. COMMIT, ROLLBACK, SAVEPOINT, TRUNCATE and LOCK, for example, are 7 to 11, so inserting a
// statement moves every later index.
TEST(KxParserPlsql, StatementsAndCapturedSql) {
    PlsqlParse p(
        "BEGIN\n"
        "  v_total := v_total + 1;\n"
        "  SELECT COUNT(*) INTO v_count FROM emp WHERE (sal > 100);\n"
        "  UPDATE emp SET sal = sal * 1.1;\n"
        "  <<ins>> INSERT INTO log VALUES (1);\n"
        "  WITH q AS (SELECT 1 a FROM dual) SELECT a INTO v FROM q;\n"
        "  DELETE FROM t; MERGE INTO t USING s ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1;\n"
        "  COMMIT; ROLLBACK TO sp; SAVEPOINT sp; TRUNCATE TABLE t; LOCK TABLE t IN EXCLUSIVE MODE;\n"
        "  SET TRANSACTION READ ONLY;\n"
        "  pkg.proc(1, p_flag => TRUE);\n"
        "  proc;\n"
        "  do_it();\n"
        "  t_list(i) := 0;\n"
        "  :new.col := SYSDATE;\n"
        "  PIPE ROW (r);\n"
        "  GOTO done;\n"
        "  RAISE; RAISE e_busy; RETURN; RETURN v * 2;\n"
        "  <<done>> NULL;\n"
        "END;");
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    TKx_List* list = p.block()->Statements;
    ASSERT_NE(list, nullptr);
    // Asserting the count first catches a statement that was split or swallowed. Without it, a
    // shift of one would show up as a series of wrong types in the checks below.
    ASSERT_EQ(list->Count(), 25);

    auto* assign = p.stmt<TKxPlsql_AssignStmt>(0);
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(rawTexts(assign), ":=");
    EXPECT_EQ(shape(assign->LeftSide->Expression), "v_total");
    EXPECT_EQ(shape(assign->Value), "+(v_total,1)");
    EXPECT_EQ(text(assign->SemicolonToken), ";");

    // A query, with its blanks and its ";", is captured whole; the wrapper has no terminator.
    auto* query = p.stmt<TKxPlsql_SqlStmt>(1);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->SemicolonToken, nullptr);
    EXPECT_STREQ(query->SqlStatement->ClassName(), "TSelectSqlStatement");
    EXPECT_EQ(listTexts(query->SqlStatement->SourceTokenList.get()),
              "SELECT COUNT(*) INTO v_count FROM emp WHERE (sal > 100);");
    EXPECT_EQ(text(query->SqlStatement->TerminatorToken), ";");

    auto* update = p.stmt<TKxPlsql_SqlStmt>(2);
    EXPECT_STREQ(update->SqlStatement->ClassName(), "TUpdateSqlStatement");
    EXPECT_EQ(listTexts(update->SqlStatement->SourceTokenList.get()), "UPDATE emp SET sal = sal * 1.1;");

    auto* labelled = p.stmt<TKxPlsql_SqlStmt>(3);
    EXPECT_STREQ(labelled->SqlStatement->ClassName(), "TInsertSqlStatement");
    // The label sits on the wrapper, not on the captured INSERT, so the captured statement starts
    // at its own verb and can be handled like an unlabelled one.
    EXPECT_EQ(text(labelled->LabelBeginToken) + text(labelled->LabelToken) + text(labelled->LabelEndToken),
              "<<ins>>");
    EXPECT_EQ(labelled->SemicolonToken, nullptr);

    // The remaining embedded statements need just their class and their terminator checked. Index
    // 4 shows that a query opening with WITH gets the same class as a plain SELECT.
    const std::vector<std::pair<int, std::string>> classes = {
        {4, "TSelectSqlStatement"},    {5, "TDeleteSqlStatement"},
        {6, "TMergeSqlStatement"},     {7, "TCommitSqlStatement"},
        {8, "TRollbackSqlStatement"},  {9, "TSavepointSqlStatement"},
        {10, "TTruncateTable"},        {11, "TLockTableSqlStatement"},
        {12, "TSetTranscationSqlStatement"},
    };
    for (const auto& [index, name] : classes) {
        SCOPED_TRACE(index);
        auto* s = p.stmt<TKxPlsql_SqlStmt>(index);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SqlStatement->ClassName(), name);
        EXPECT_NE(s->SqlStatement->TerminatorToken, nullptr);
    }
    // SET starts its line in the script, so this depends on the splitter step in the constructor
    // of PlsqlParse. Without that step the word could still carry the code of a SQL*Plus command
    // when the grammar meets it.
    EXPECT_EQ(listTexts(p.stmt<TKxPlsql_SqlStmt>(12)->SqlStatement->SourceTokenList.get()),
              "SET TRANSACTION READ ONLY;");

    // Calls: a name with arguments is an Expr_FuncCall; "=>" is an operator expression.
    auto* call = p.stmt<TKxPlsql_ProcBasicStmt>(13);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Expression->ExprType, Expr_FuncCall);
    auto* f = dynamic_cast<TKx_FuncCall*>(call->Expression->lexpr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(shape(f->funcname), "pkg.proc");
    ASSERT_EQ(f->Args->Count(), 2);
    auto* named = dynamic_cast<TKxCustomExpression*>(f->Args->GetItems(1));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->ExprType, Expr_OP);
    EXPECT_EQ(shape(named), "=>(p_flag,TRUE)");
    // A bare name is the operand's expression itself.
    auto* bare = p.stmt<TKxPlsql_ProcBasicStmt>(14);
    EXPECT_EQ(bare->Expression->ExprType, Expr_Attr);
    auto* empty = p.stmt<TKxPlsql_ProcBasicStmt>(15);
    EXPECT_EQ(empty->Expression->ExprType, Expr_FuncCall);
    // Empty parentheses make a call whose argument list is nullptr and not an empty list. Code
    // that walks the arguments of a call has to test the pointer first.
    EXPECT_EQ(dynamic_cast<TKx_FuncCall*>(empty->Expression->lexpr)->Args, nullptr);

    // An indexed element is a call on the left side; :new.col a dotted name.
    auto* element = p.stmt<TKxPlsql_AssignStmt>(16);
    EXPECT_EQ(element->LeftSide->Expression->ExprType, Expr_FuncCall);
    EXPECT_EQ(shape(p.stmt<TKxPlsql_AssignStmt>(17)->LeftSide->Expression), ":new.col");

    auto* pipe = p.stmt<TKxPlsql_PipeRowStmt>(18);
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(text(pipe->PipeToken) + text(pipe->RowToken) + text(pipe->LeftParenToken) +
                  shape(pipe->Expression) + text(pipe->RightParenToken),
              "PIPEROW(r)");
    // Each word and parenthesis of PIPE ROW has a named field, so nothing is left for the raw
    // tokens. The joined fields above are the check that the tokens were kept.
    EXPECT_EQ(rawTexts(pipe), "");

    EXPECT_EQ(text(p.stmt<TKxPlsql_GotoStmt>(19)->GotoLabelToken), "done");
    // RAISE and RETURN without an operand are the same node with a null field, which separates a
    // re-raise from RAISE with a name and a bare RETURN from one with a value.
    EXPECT_EQ(p.stmt<TKxPlsql_RaiseStmt>(20)->ExceptionName, nullptr);
    EXPECT_EQ(shape(p.stmt<TKxPlsql_RaiseStmt>(21)->ExceptionName), "e_busy");
    EXPECT_EQ(p.stmt<TKxPlsql_ReturnStmt>(22)->Expression, nullptr);
    EXPECT_EQ(shape(p.stmt<TKxPlsql_ReturnStmt>(23)->Expression), "*(v,2)");
    auto* labelledNull = p.stmt<TKxPlsql_NullStmt>(24);
    ASSERT_NE(labelledNull, nullptr);
    EXPECT_EQ(text(labelledNull->LabelToken), "done");
    EXPECT_EQ(rawTexts(labelledNull), "NULL");
    EXPECT_EQ(text(labelledNull->SemicolonToken), ";");
}

// The ten statements come in script order, 0 to 9. Most checks here concern optional words: which
// of them get fields, and which holder nodes exist even though their clause was not written.
TEST(KxParserPlsql, CursorStatementsAndDynamicSql) {
    PlsqlParse p(
        "BEGIN\n"
        "  OPEN c_emp; OPEN c_emp(10, 'A');\n"
        "  FETCH c_emp INTO v_a, v_b;\n"
        "  FETCH c_emp BULK COLLECT INTO t_rows LIMIT 100;\n"
        "  CLOSE c_emp;\n"
        "  OPEN rc FOR SELECT * FROM emp WHERE deptno = 10;\n"
        "  OPEN rc FOR v_sql USING IN OUT x, y;\n"
        "  EXECUTE IMMEDIATE 'SELECT 1 FROM dual' INTO v_one;\n"
        "  EXECUTE IMMEDIATE v_sql BULK COLLECT INTO t_rows USING a, IN b, OUT c, IN OUT d\n"
        "    RETURNING INTO r1, r2;\n"
        "  EXECUTE IMMEDIATE 'TRUNCATE TABLE ' || v_table;\n"
        "END;");
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});

    auto* open = p.stmt<TKxPlsql_OpenStmt>(0);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(rawTexts(open), "OPEN");
    EXPECT_EQ(open->Arguments, nullptr);
    auto* openArgs = p.stmt<TKxPlsql_OpenStmt>(1);
    EXPECT_EQ(rawTexts(openArgs), "OPEN ( )");
    EXPECT_EQ(openArgs->Arguments->Count(), 2);

    auto* fetch = p.stmt<TKxPlsql_FetchStmt>(2);
    ASSERT_NE(fetch, nullptr);
    EXPECT_EQ(rawTexts(fetch), "FETCH INTO");
    EXPECT_EQ(fetch->IntoTargets->Count(), 2);
    EXPECT_EQ(fetch->BulkToken, nullptr);
    auto* bulk = p.stmt<TKxPlsql_FetchStmt>(3);
    // The raw tokens are the same as for a plain FETCH. BULK COLLECT and LIMIT are visible just
    // through their fields, so a test on the raw tokens would not notice the bulk form.
    EXPECT_EQ(rawTexts(bulk), "FETCH INTO");
    EXPECT_EQ(text(bulk->BulkToken) + text(bulk->CollectToken), "BULKCOLLECT");
    EXPECT_EQ(text(bulk->LimitToken) + text(bulk->LimitValueToken), "LIMIT100");

    auto* close = p.stmt<TKxPlsql_CloseStmt>(4);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(shape(close->CursorName), "c_emp");

    // OPEN FOR a query: the query takes the ";".
    auto* openQuery = p.stmt<TKxPlsql_OpenforStmt>(5);
    ASSERT_NE(openQuery, nullptr);
    EXPECT_EQ(text(openQuery->CursorVariableToken), "rc");
    EXPECT_EQ(openQuery->SemicolonToken, nullptr);
    ASSERT_NE(openQuery->SelectStatement, nullptr);
    EXPECT_EQ(listTexts(openQuery->SelectStatement->SourceTokenList.get()),
              "SELECT * FROM emp WHERE deptno = 10;");
    EXPECT_EQ(rawTexts(openQuery), "");
    // OPEN FOR a string: one mode for all bind arguments.
    auto* openDynamic = p.stmt<TKxPlsql_OpenforStmt>(6);
    EXPECT_EQ(shape(openDynamic->QueryString), "v_sql");
    EXPECT_EQ(text(openDynamic->UsingToken) + text(openDynamic->InToken) + text(openDynamic->OutToken),
              "USINGINOUT");
    EXPECT_EQ(openDynamic->BindArguments->Count(), 2);
    EXPECT_EQ(text(openDynamic->SemicolonToken), ";");

    auto* into = p.stmt<TKxPlsql_ExecImmeStmt>(7);
    ASSERT_NE(into, nullptr);
    EXPECT_EQ(rawTexts(into), "EXECUTE IMMEDIATE");
    EXPECT_EQ(text(into->IntoToken), "INTO");
    EXPECT_EQ(into->IntoTargets->Count(), 1);
    EXPECT_EQ(into->UsingArguments, nullptr);
    // The holder for the RETURNING clause is there although the statement has none; the null Node2
    // is what says that no targets were given. Testing the holder's pointer would report a clause
    // in this statement.
    ASSERT_NE(into->ReturningClause, nullptr);
    EXPECT_EQ(into->ReturningClause->Node2, nullptr);

    auto* full = p.stmt<TKxPlsql_ExecImmeStmt>(8);
    EXPECT_EQ(text(full->BulkToken) + text(full->CollectToken) + text(full->IntoToken), "BULKCOLLECTINTO");
    ASSERT_NE(full->UsingArguments, nullptr);
    ASSERT_EQ(full->UsingArguments->Count(), 4);
    // The modes run in the order of the arguments in the script: a has none and gets 1, IN b gets
    // 2, OUT c gets 3 and IN OUT d gets 4. A single word fills Token2, and Token3 is used for the
    // OUT of IN OUT.
    const int modes[] = {1, 2, 3, 4};
    const char* keywords[] = {"<nil><nil>", "IN<nil>", "OUT<nil>", "INOUT"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* arg = dynamic_cast<TKx_DummyNode*>(full->UsingArguments->GetItems(i));
        ASSERT_NE(arg, nullptr);
        EXPECT_EQ(arg->Int1, modes[i]);
        EXPECT_EQ(text(arg->Token2) + text(arg->Token3), keywords[i]);
        // True for each argument but the first, as the comma is stored with the item it precedes.
        EXPECT_EQ(arg->SeparatorToken != nullptr, i > 0);
    }
    EXPECT_EQ(full->ReturningClause->Int1, 2);
    EXPECT_EQ(text(full->ReturningClause->Token1) + text(full->ReturningClause->Token2), "RETURNINGINTO");
    EXPECT_EQ(dynamic_cast<TKx_List*>(full->ReturningClause->Node2)->Count(), 2);

    // Nothing optional: both carriers are there, empty.
    auto* bare = p.stmt<TKxPlsql_ExecImmeStmt>(9);
    EXPECT_EQ(shape(bare->DynamicString), "||('TRUNCATE TABLE ',v_table)");
    EXPECT_EQ(bare->IntoToken, nullptr);
    EXPECT_EQ(bare->UsingToken, nullptr);
}

// The indexes run over the statements of the outer block alone: 0 and 1 are IFs, 2 and 3 CASEs, 4
// to 11 loops, 12 to 14 FORALLs and 15 the nested block. Statements inside those bodies are not
// counted.
TEST(KxParserPlsql, ControlStatements) {
    PlsqlParse p(
        "BEGIN\n"
        "  IF a > 1 THEN x := 1; ELSIF a = 1 THEN x := 2; ELSIF a IS NULL THEN NULL; END IF;\n"
        "  IF b THEN NULL; ELSE x := 3; y := 4; END IF;\n"
        "  CASE v WHEN 1 THEN x := 1; WHEN 2 THEN NULL; ELSE x := 0; END CASE;\n"
        "  CASE WHEN a < b THEN proc_a; END CASE lbl;\n"
        "  <<outer>> LOOP EXIT; EXIT outer WHEN done; EXIT WHEN i > 10; END LOOP outer;\n"
        "  WHILE i < 10 LOOP i := i + 1; END LOOP;\n"
        "  FOR i IN 1 .. 10 LOOP NULL; END LOOP;\n"
        "  FOR type IN REVERSE lo .. hi LOOP NULL; END LOOP;\n"
        "  FOR r IN (SELECT * FROM emp) LOOP NULL; END LOOP;\n"
        "  FOR r IN c_emp(10) LOOP NULL; END LOOP;\n"
        "  FOR r IN c_emp() LOOP NULL; END LOOP;\n"
        "  FOR r IN c_emp LOOP NULL; END LOOP;\n"
        "  FORALL i IN 1 .. t.COUNT INSERT INTO t VALUES (t(i));\n"
        "  FORALL i IN INDICES OF t BETWEEN 1 AND 5 SAVE EXCEPTIONS DELETE FROM t WHERE id = t(i);\n"
        "  FORALL i IN VALUES OF idx EXECUTE IMMEDIATE 'DELETE t' USING i;\n"
        "  <<inner>> BEGIN NULL; EXCEPTION WHEN NO_DATA_FOUND OR TOO_MANY_ROWS OR e THEN NULL;\n"
        "    WHEN OTHERS THEN RAISE; END inner;\n"
        "END;");
    ASSERT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});

    auto* ifElsif = p.stmt<TKxPlsql_IfStmt>(0);
    ASSERT_NE(ifElsif, nullptr);
    EXPECT_EQ(rawTexts(ifElsif), "IF THEN END IF");
    // ELSIF arms form a flat list beside the IF and not a chain of nested IFs in the ELSE part.
    // With two arms and no ELSE, the list has two items and ElseStatements is null.
    EXPECT_EQ(ifElsif->ElseStatements, nullptr);
    ASSERT_NE(ifElsif->ElsifStatements, nullptr);
    ASSERT_EQ(ifElsif->ElsifStatements->Count(), 2);
    auto* elsif = dynamic_cast<TKxPlsql_ElsifStmt*>(ifElsif->ElsifStatements->GetItems(1));
    ASSERT_NE(elsif, nullptr);
    EXPECT_EQ(rawTexts(elsif), "ELSIF THEN");
    EXPECT_EQ(shape(elsif->Condition), "#" + std::to_string(Expr_IsNull) + "(a)");
    auto* ifElse = p.stmt<TKxPlsql_IfStmt>(1);
    EXPECT_EQ(rawTexts(ifElse), "IF THEN ELSE END IF");
    EXPECT_EQ(ifElse->ElseStatements->Count(), 2);

    auto* simpleCase = p.stmt<TKxPlsql_CaseStmt>(2);
    ASSERT_NE(simpleCase, nullptr);
    // The words of CASE ... END CASE are shared out: the body node holds CASE and END, and the
    // statement around it holds the remaining CASE. The body class is the one CASE expressions use
    // as well.
    EXPECT_EQ(rawTexts(simpleCase), "CASE");
    EXPECT_EQ(simpleCase->EndLabel, nullptr);
    TKxPlsql_CaseExpr* body = simpleCase->CaseExpr;
    EXPECT_EQ(rawTexts(body), "CASE END");
    EXPECT_EQ(shape(body->Selector), "v");
    ASSERT_EQ(body->WhenClauses->Count(), 2);
    auto* when = dynamic_cast<TKxPlsql_CaseExprWhenClause*>(body->WhenClauses->GetItems(0));
    EXPECT_EQ(rawTexts(when), "WHEN THEN");
    // One clause class serves statement arms and expression arms. An arm has either ThenStatements
    // or ThenExpr, and the other stays null, so a walker has to look at both.
    EXPECT_NE(when->ThenStatements, nullptr);
    EXPECT_EQ(when->ThenExpr, nullptr);
    EXPECT_EQ(body->ElseStatements->Count(), 1);
    EXPECT_EQ(text(body->ElseClause->Token1), "ELSE");
    auto* searched = p.stmt<TKxPlsql_CaseStmt>(3);
    EXPECT_EQ(searched->CaseExpr->Selector, nullptr);
    EXPECT_EQ(text(searched->EndLabel), "lbl");
    EXPECT_EQ(searched->CaseExpr->ElseClause, nullptr);

    auto* loop = p.stmt<TKxPlsql_LoopStmt>(4);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->LoopKind, 1);
    EXPECT_EQ(rawTexts(loop), "LOOP END LOOP");
    EXPECT_EQ(text(loop->LabelToken) + "/" + text(loop->EndLabel), "outer/outer");
    auto* exitPlain = dynamic_cast<TKxPlsql_ExitStmt*>(loop->BodyStatements->GetItems(0));
    EXPECT_EQ(rawTexts(exitPlain), "EXIT");
    EXPECT_EQ(exitPlain->ExitLabelToken, nullptr);
    EXPECT_EQ(exitPlain->Condition, nullptr);
    auto* exitLabel = dynamic_cast<TKxPlsql_ExitStmt*>(loop->BodyStatements->GetItems(1));
    // The label is missing from the raw tokens and is found in ExitLabelToken. For "EXIT outer
    // WHEN done" that leaves EXIT WHEN, with done as the condition.
    EXPECT_EQ(rawTexts(exitLabel), "EXIT WHEN");
    EXPECT_EQ(text(exitLabel->ExitLabelToken), "outer");
    EXPECT_EQ(shape(exitLabel->Condition), "done");

    struct LoopCase {
        int index;
        int kind;
        const char* raw;
    };
    // The rows pair a statement index with the expected LoopKind and raw tokens. Kind 7 appears
    // twice because c_emp(10) and c_emp() are one form, told apart by CursorArgs. The parentheses
    // of a cursor call belong to the loop, whereas those around the query at index 8 belong to the
    // captured query.
    const LoopCase loops[] = {
        {5, 2, "WHILE LOOP END LOOP"},
        {6, 3, "FOR IN .. LOOP END LOOP"},
        {7, 4, "FOR IN REVERSE .. LOOP END LOOP"},
        {8, 5, "FOR IN LOOP END LOOP"},
        {9, 7, "FOR IN ( ) LOOP END LOOP"},
        {10, 7, "FOR IN ( ) LOOP END LOOP"},
        {11, 8, "FOR IN LOOP END LOOP"},
    };
    for (const LoopCase& c : loops) {
        SCOPED_TRACE(c.index);
        auto* l = p.stmt<TKxPlsql_LoopStmt>(c.index);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->LoopKind, c.kind);
        EXPECT_EQ(rawTexts(l), c.raw);
        // REVERSE is recorded twice, as kind 4 and as this flag, and the two have to agree for
        // each row, including the loops that have no range at all.
        EXPECT_EQ(l->IsReverse, c.kind == 4);
    }
    EXPECT_EQ(text(p.stmt<TKxPlsql_LoopStmt>(7)->IndexVar), "type");
    EXPECT_EQ(listTexts(p.stmt<TKxPlsql_LoopStmt>(8)->Query->SourceTokenList.get()),
              "(SELECT * FROM emp)");
    EXPECT_EQ(p.stmt<TKxPlsql_LoopStmt>(9)->CursorArgs->Count(), 1);
    EXPECT_EQ(p.stmt<TKxPlsql_LoopStmt>(10)->CursorArgs, nullptr);
    EXPECT_EQ(shape(p.stmt<TKxPlsql_LoopStmt>(11)->CursorName), "c_emp");

    auto* forall = p.stmt<TKxPlsql_ForallStmt>(12);
    ASSERT_NE(forall, nullptr);
    EXPECT_EQ(rawTexts(forall), "FORALL IN");
    // The ";" after a FORALL belongs to the statement in its body. Expecting one here as well
    // would count it twice when the text is put together.
    EXPECT_EQ(forall->SemicolonToken, nullptr);
    EXPECT_EQ(text(forall->Bounds->RangeToken), "..");
    EXPECT_EQ(shape(forall->Bounds->UpperBound), "t.COUNT");
    EXPECT_STREQ(forall->BodyStmt->SqlStatement->ClassName(), "TInsertSqlStatement");
    auto* indices = p.stmt<TKxPlsql_ForallStmt>(13);
    TKxPlSql_bounds_clause* b = indices->Bounds;
    // One bounds class covers a plain range, INDICES OF and VALUES OF, with the fields of the
    // unused forms left null. The joined text shows that the collection name is a token, while the
    // limits 1 and 5 are expressions.
    EXPECT_EQ(text(b->IndicesToken) + text(b->OfToken) + text(b->CollectionName) + text(b->BetweenToken) +
                  shape(b->LowerBound) + text(b->AndToken) + shape(b->UpperBound),
              "INDICESOFtBETWEEN1AND5");
    EXPECT_EQ(text(indices->SaveToken) + text(indices->ExceptionsToken), "SAVEEXCEPTIONS");
    // EXECUTE IMMEDIATE in FORALL: a new wrapper, the ";" is the inner statement's.
    auto* dynamic = p.stmt<TKxPlsql_ForallStmt>(14);
    EXPECT_EQ(text(dynamic->Bounds->ValuesToken), "VALUES");
    auto* inner = dynamic_cast<TKxPlsql_ExecImmeStmt*>(dynamic->BodyStmt->SqlStatement.get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(text(inner->SemicolonToken), ";");
    EXPECT_EQ(dynamic->SemicolonToken, nullptr);

    // A labelled nested block keeps its label in its declaration part.
    auto* nested = p.stmt<TKxPlsql_Block>(15);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->LabelToken, nullptr);
    EXPECT_EQ(text(nested->DeclSection->LabelToken), "inner");
    EXPECT_EQ(text(nested->ExceptionToken), "EXCEPTION");
    ASSERT_EQ(nested->ExceptionHandlers->Count(), 2);
    auto* names = dynamic_cast<TKxPlsql_Exceptionhandler*>(nested->ExceptionHandlers->GetItems(0));
    EXPECT_EQ(names->HandlerKind, 2);
    EXPECT_EQ(rawTexts(names), "WHEN THEN");
    // Three names joined by OR: the left operand is the OR of the first two.
    EXPECT_EQ(shape(names->ExceptionNames), "OR(OR(NO_DATA_FOUND,TOO_MANY_ROWS),e)");
    // Walks down the left side: from the outer OR to the inner OR, then to the expression for
    // NO_DATA_FOUND, and through its left operand to the name node. The name is marked as an
    // exception there, which the shape above cannot show.
    auto* first = dynamic_cast<TKx_Attr*>(
        dynamic_cast<TKxCustomExpression*>(
            dynamic_cast<TKxCustomExpression*>(names->ExceptionNames->lexpr)->lexpr)->lexpr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->DBObjType, ttObjOracleExceptionName);
    auto* others = dynamic_cast<TKxPlsql_Exceptionhandler*>(nested->ExceptionHandlers->GetItems(1));
    // HandlerKind is 1 for WHEN OTHERS and 2 for a handler with names. OTHERS is a raw token of
    // the handler, while names go into the ExceptionNames expression.
    EXPECT_EQ(others->HandlerKind, 1);
    EXPECT_EQ(rawTexts(others), "WHEN OTHERS THEN");
}

// Operator forms and their grouping in the right side of an assignment (plsql_expr) and, inside
// parentheses, in expr. Shapes: operator token (or #kind) over its operands.
TEST(KxParserPlsql, ExpressionGrouping) {
    struct Case {
        const char* id;
        const char* expr;
        std::string shape;
    };
    // IS NULL and IS NOT NULL have no operator token, so their expected pictures start with the
    // number of the kind, taken from the enum.
    const std::string isNull = "#" + std::to_string(Expr_IsNull);
    const std::string isNotNull = "#" + std::to_string(Expr_IsNotNull);
    // The rows pin what this grammar does, which is not what one would guess from each operator
    // alone: MEMBER OF binds looser than AND, but NOT MEMBER OF binds tighter; the minus in -a ^ b
    // is applied first; PRIOR covers the whole comparison. A change to precedence in the grammar
    // shows up here as a moved bracket. In a NOT LIKE b the picture shows NOT with two operands,
    // as NOT is the operator token.
    const Case cases[] = {
        {"arith-1.mul-first", "a + b * c", "+(a,*(b,c))"},
        {"arith-1.power-over-unary", "-a ^ b", "^(-(a),b)"},
        {"arith-1.concat-with-plus", "a || b + c", "+(||(a,b),c)"},
        {"arith-1.mod", "a MOD 2 + 1", "+(MOD(a,2),1)"},
        {"cmp-1.eq-right", "a = b = c", "=(a,=(b,c))"},
        {"cmp-1.not-over-eq", "NOT a = b", "NOT(=(a,b))"},
        {"cmp-1.lt-like", "a < b LIKE c", "<(a,LIKE(b,c))"},
        {"cmp-1.like-lt", "a LIKE b < c", "<(LIKE(a,b),c)"},
        {"cmp-1.like-in", "a LIKE b IN (1, 2)", "LIKE(a,IN(b,(1,2)))"},
        {"cmp-1.lt-between", "a < b BETWEEN 1 AND 2", "<(a,BETWEEN(b,AND(1,2)))"},
        {"cmp-1.between-mop", "a BETWEEN 1 AND 2 >= 3", "BETWEEN(a,AND(1,>=(2,3)))"},
        {"cmp-1.between-eq", "a BETWEEN 1 AND 2 = 3", "=(BETWEEN(a,AND(1,2)),3)"},
        {"cmp-1.like-escape", "a LIKE 'x!%' ESCAPE '!'", "LIKE(a,ESCAPE('x!%','!'))"},
        {"cmp-1.not-like", "a NOT LIKE b", "NOT(a,b)"},
        {"cmp-1.is-null", "a IS NULL", isNull + "(a)"},
        {"cmp-1.is-not-null", "a || b IS NOT NULL", isNotNull + "(||(a,b))"},
        {"cmp-1.and-or", "a AND b OR c AND d", "OR(AND(a,b),AND(c,d))"},
        {"member-1.plus", "a + b MEMBER OF c", "MEMBER(+(a,b),c)"},
        {"member-1.right-plus", "a MEMBER OF b + c", "MEMBER(a,+(b,c))"},
        {"member-1.and", "a AND b MEMBER OF c", "MEMBER(AND(a,b),c)"},
        {"member-1.and-not", "a AND b NOT MEMBER OF c", "AND(a,MEMBER(b,c))"},
        {"member-1.submultiset", "a SUBMULTISET OF b", "SUBMULTISET(a,b)"},
        {"multiset-1.union-and", "a MULTISET UNION b AND c", "MULTISET(a,AND(b,c))"},
        {"multiset-1.distinct", "a MULTISET EXCEPT DISTINCT b", "MULTISET(a,b)"},
        {"interval-1.day-to-second", "a + b DAY TO SECOND", "DAY(+(a,b))"},
        {"plsql-1.prior", "PRIOR a = b", "PRIOR(=(a,b))"},
        {"plsql-1.new-signed", "NEW + 1", "NEW(+(1))"},
        {"plsql-1.outer-join", "a = b (+)", "=(a,(+)(b))"},
        {"plsql-1.outer-join-sum", "a + b (+)", "(+)(+(a,b))"},
        {"plsql-1.double-star", "x * * 2", "*(x,2)"},
        {"plsql-1.double-star-mul", "x * y * * 2", "*(*(x,y),2)"},
        {"plsql-1.double-star-plus", "x + y * * 2", "+(x,*(y,2))"},
        {"plsql-1.adjacent-stars", "x ** 2", "**(x,2)"},
        {"plsql-1.at-local-in-parens", "(a AT LOCAL)", "(#" + std::to_string(Expr_DatetimeAtLocal) + "(a))"},
        {"plsql-1.names-in-parens", "(NEW + SQL)", "(+(NEW,SQL))"},
        {"quant-1.any-list", "x = ANY (1, 2)", "=(x,(1,2))"},
        {"quant-1.all-query", "x > ALL (SELECT a FROM t)", "=(x,?)"},
        {"in-1.not-in-one", "x NOT IN (1)", "NOT(x,(1))"},
        {"multi-1.overlaps", "(a, b) OVERLAPS (c, d)", "OVERLAPS((a,b),(c,d))"},
        {"multi-1.in-query", "(a, b) IN (SELECT 1, 2 FROM dual)", "IN((a,b),#" + std::to_string(Expr_subquery) + "(TSelectSqlStatement))"},
        {"cursor-1.named-attribute", "c%FOUND", "%(c,FOUND)"},
        {"cursor-1.type-reference", "x%TYPE", "%(x,TYPE)"},
        {"cursor-1.sql-in-parens", "(SQL%ROWCOUNT)", "(%(SQL,ROWCOUNT))"},
        {"typecast-1", "a TYPECAST NUMBER", "TYPECAST(a,type)"},
        {"at-1.time-zone", "d AT TIME ZONE 'UTC'", "AT(d,'UTC')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AssignedValue v(c.expr);
        // An assertion in the loop ends the whole test, so rows after the failing one do not run.
        // SCOPED_TRACE puts the row's id into the failure text.
        ASSERT_EQ(v.parse.result, 0);
        EXPECT_EQ(v.parse.messages, std::vector<std::string>{});
        // The row with ALL over a query is checked by its kind, its QuantifierKind of 3 and its
        // quantifier token. The continue then skips the comparison of shapes, so the shape given
        // in the table is not used for this row.
        if (std::string(c.id) == "quant-1.all-query") {
            auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->ExprType, Expr_Comparison);
            EXPECT_EQ(e->QuantifierKind, 3);
            EXPECT_EQ(text(e->QuantifierToken()), "ALL");
            continue;
        }
        EXPECT_EQ(shape(v.value()), c.shape);
    }
}

// Each block checks facts that the compact picture leaves out: the kind of the node, which word
// became the operator token, and which words remain as raw tokens.
TEST(KxParserPlsql, ExpressionNodeFacts) {
    {
        // SQL%ROWCOUNT: an attribute form with no operands; every token a raw token.
        AssignedValue v("SQL%ROWCOUNT");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_Plsql_sql_condition);
        EXPECT_EQ(text(e->OperatorToken), "ROWCOUNT");
        EXPECT_EQ(rawTexts(e), "SQL % ROWCOUNT");
        EXPECT_EQ(e->lexpr, nullptr);
        EXPECT_EQ(e->rexpr, nullptr);
    }
    {
        AssignedValue v("SQL%BULK_EXCEPTIONS(2).ERROR_CODE");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(text(e->OperatorToken), "BULK_EXCEPTIONS");
        // Even the index and the field name after it stay raw tokens, so the 2 is not available as
        // an expression and has to be picked out of the token list.
        EXPECT_EQ(rawTexts(e), "SQL % BULK_EXCEPTIONS ( 2 ) . ERROR_CODE");
    }
    {
        // A named cursor's attribute is the arithmetic "%" of two names: no node of its own.
        AssignedValue v("cur%FOUND");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_Arithmetic);
        EXPECT_EQ(text(e->OperatorToken), "%");
    }
    {
        AssignedValue v("x IS NOT NULL");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        EXPECT_EQ(e->OperatorToken, nullptr);
        EXPECT_EQ(rawTexts(e), "IS NOT NULL");
    }
    {
        AssignedValue v("x NOT MEMBER OF y");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        EXPECT_EQ(e->ExprType, Expr_NotMemberOf);
        // Here MEMBER is the operator token, though NOT comes first in the text. For NOT IN the
        // picture in ExpressionGrouping shows NOT as the operator. To learn whether a test is
        // negated, go by the kind of the node and not by the operator token.
        EXPECT_EQ(text(e->OperatorToken), "MEMBER");
        EXPECT_EQ(rawTexts(e), "NOT MEMBER OF");
    }
    {
        AssignedValue v("x NOT IN (1)");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        EXPECT_EQ(e->ExprType, Expr_NotIn);
        EXPECT_EQ(rawTexts(e), "NOT IN");
        auto* right = dynamic_cast<TKxCustomExpression*>(e->rexpr);
        ASSERT_NE(right, nullptr);
        // A list with a single value keeps its parenthesis node, so the right side of IN has the
        // same outer form for one value as for several.
        EXPECT_EQ(right->ExprType, Expr_Parenthesis);
        EXPECT_EQ(text(right->LeftParenToken) + text(right->RightParenToken), "()");
    }
    {
        // The test keeps its operand, its words and its type list, so that each is walked.
        AssignedValue v("x IS NOT OF TYPE (ONLY t, u)");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_isoftype);
        EXPECT_EQ(shape(e->lexpr), "x");
        EXPECT_EQ(rawTexts(e), "IS NOT OF TYPE");
        // The type list is nested: the right operand is an expression of a list kind, its left
        // operand is a holder with the two parentheses, and Node1 of the holder is the list. ONLY
        // t counts as one item, which gives 2 for this script.
        auto* list = dynamic_cast<TKxCustomExpression*>(e->rexpr);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->ExprType, Expr_isoftype_list);
        auto* holder = dynamic_cast<TKx_DummyNode*>(list->lexpr);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(text(holder->Token1) + text(holder->Token2), "()");
        auto* items = dynamic_cast<TKx_List*>(holder->Node1);
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->Count(), 2);
    }
    {
        AssignedValue v("x * * 2");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        // Two stars with a blank between them are two tokens and get this kind, with both kept as
        // raw tokens. Written together they are one operator token, as the row adjacent-stars of
        // the grouping test shows with **(x,2).
        EXPECT_EQ(e->ExprType, Expr_DoubleStar);
        EXPECT_EQ(rawTexts(e), "* *");
    }
    {
        AssignedValue v("CASE x WHEN 1 THEN 2 ELSE 3 END");
        // A CASE expression is the value itself, without a wrapping expression around it, so the
        // cast goes straight to its class. Its kind stays Expr_Unknown, and code that switches on
        // ExprType alone will not recognise it.
        auto* c = dynamic_cast<TKxPlsql_CaseExpr*>(v.value());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ExprType, Expr_Unknown);
        EXPECT_EQ(shape(c->Selector), "x");
        auto* when = dynamic_cast<TKxPlsql_CaseExprWhenClause*>(c->WhenClauses->GetItems(0));
        EXPECT_EQ(shape(when->ThenExpr), "2");
        EXPECT_EQ(when->ThenStatements, nullptr);
        EXPECT_EQ(shape(c->ElseExpr), "3");
        // The holder of the ELSE part has 2 here, where an expression follows ELSE, and the
        // statement list beside it stays null.
        EXPECT_EQ(c->ElseClause->Int1, 2);
        EXPECT_EQ(c->ElseStatements, nullptr);
    }
    {
        AssignedValue v("a MULTISET UNION b");
        // The qualifier node is made even when absent, and not linked.
        EXPECT_EQ(shape(v.value()), "MULTISET(a,b)");
    }
}

// Forms the grammar refuses; each gives one message and the statement becomes a dummy.
// (a < b < c is refused by the grammar too, but the driver first reduces as before a ";" and
// then takes the second "<": see DriverReducesBeforeSemicolon.)
TEST(KxParserPlsql, RejectedExpressions) {
    // Several rows are near neighbours of accepted forms. ANY (1) is refused but ANY (1, 2) is
    // taken; a AT LOCAL works inside parentheses; x * * 2 works with a number; and a name ending
    // in .* needs three parts before the star, as in a.b.c.*. Together with the accepted rows
    // these mark the edge of the grammar.
    const char* cases[] = {
        "x = ANY (1)",     "(a, b) IN ((1, 2))",
        "a AT LOCAL",    "SQL % 2",         "x * * y",         "a.*",
        "a.b.*",         "TRIM(a, b)",      "IS",
    };
    for (const char* expr : cases) {
        SCOPED_TRACE(expr);
        AssignedValue v(expr);
        // The result is 0 although the expression is refused, because recovery lets the unit
        // finish. The message count and the dummy at index 0 are what show the refusal.
        EXPECT_EQ(v.parse.result, 0);
        EXPECT_EQ(v.parse.messages.size(), 1u);
        EXPECT_NE(v.parse.stmt<TKxPlsql_DummyStmt>(0), nullptr);
    }
}

TEST(KxParserPlsql, NamesCallsAndMemberAccess) {
    {
        AssignedValue v("a.b.c.*");
        auto* name = dynamic_cast<TKx_Attr*>(dynamic_cast<TKxCustomExpression*>(v.value())->lexpr);
        ASSERT_NE(name, nullptr);
        // The star is stored as the last part of the name, so it prints after a dot like any other
        // part and needs no extra flag to be found.
        EXPECT_EQ(shape(name), "a.b.c.*");
        EXPECT_EQ(text(name->FirstSeparator), ".");
    }
    {
        // A second link replaces the first.
        AssignedValue v("s.t@l.k@m");
        auto* name = dynamic_cast<TKx_Attr*>(dynamic_cast<TKxCustomExpression*>(v.value())->lexpr);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(shape(name), "s.t");
        EXPECT_EQ(shape(name->DbLinkNode()), "m");
        AssignedValue bang("t@!");
        auto* local = dynamic_cast<TKx_Attr*>(dynamic_cast<TKxCustomExpression*>(bang.value())->lexpr);
        EXPECT_EQ(shape(local->DbLinkNode()), "!");
    }
    // One row per form of call. In args, -1 means that the argument list is nullptr, which keeps
    // it apart from a list with items; qualifier is the text of the word or star in front of the
    // arguments.
    struct CallCase {
        const char* expr;
        bool star;
        bool distinct;
        const char* qualifier;
        int args;
        TKxFuncType kind;
    };
    // The rows for EXTRACT show that the FROM decides its kind: with it the call is fntExtract,
    // while EXTRACT(d) and EXTRACT(a, b) are ordinary calls. TRIM is fntTrim with or without FROM.
    // The star of count(*) is the qualifier and not an argument, hence -1.
    const CallCase calls[] = {
        {"count(*)", true, false, "*", -1, fntNormal},
        {"count(DISTINCT x)", false, true, "DISTINCT", 1, fntNormal},
        {"f()", false, false, "<nil>", -1, fntNormal},
        {"x.EXECUTE(1)", false, false, "<nil>", 1, fntNormal},
        {"EXTRACT(YEAR FROM d)", false, false, "<nil>", 1, fntExtract},
        {"EXTRACT(d)", false, false, "<nil>", 1, fntNormal},
        {"EXTRACT(a, b)", false, false, "<nil>", 2, fntNormal},
        {"TRIM(BOTH ' ' FROM s)", false, false, "BOTH", 1, fntTrim},
        {"TRIM(s)", false, false, "<nil>", 1, fntTrim},
        {"CAST(x AS NUMBER)", false, false, "<nil>", 1, fntCast},
    };
    for (const CallCase& c : calls) {
        SCOPED_TRACE(c.expr);
        AssignedValue v(c.expr);
        ASSERT_EQ(v.parse.messages, std::vector<std::string>{});
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_FuncCall);
        auto* f = dynamic_cast<TKx_FuncCall*>(e->lexpr);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->HasStar, c.star);
        EXPECT_EQ(f->HasDistinct, c.distinct);
        EXPECT_EQ(text(f->QualifierToken), c.qualifier);
        EXPECT_EQ(f->Args != nullptr ? f->Args->Count() : -1, c.args);
        EXPECT_EQ(f->FuncType, c.kind);
    }
    {
        AssignedValue v("EXTRACT(YEAR FROM d)");
        auto* f = dynamic_cast<TKx_FuncCall*>(dynamic_cast<TKxCustomExpression*>(v.value())->lexpr);
        auto* from = dynamic_cast<TKxCustomExpression*>(f->Args->GetItems(0));
        EXPECT_EQ(from->ExprType, Expr_Other);
        // The word FROM acts as an operator between the field and the source. That makes a single
        // argument of "YEAR FROM d" and explains the count of 1 in the table above.
        EXPECT_EQ(shape(from), "FROM(YEAR,d)");
        AssignedValue plain("EXTRACT(d)");
        auto* g = dynamic_cast<TKx_FuncCall*>(dynamic_cast<TKxCustomExpression*>(plain.value())->lexpr);
        EXPECT_EQ(rawTexts(g->funcname), "EXTRACT");
        AssignedValue cast("CAST(x AS NUMBER)");
        auto* c = dynamic_cast<TKx_FuncCall*>(dynamic_cast<TKxCustomExpression*>(cast.value())->lexpr);
        EXPECT_EQ(shape(c->MainExpr), "x");
        EXPECT_NE(dynamic_cast<TKx_TypeName*>(c->MainType), nullptr);
        // A CAST is reachable in two ways: MainExpr and MainType give the parts directly, and the
        // argument list holds both once more under an AS expression. Code that walks the arguments
        // and the main fields would meet the operand twice.
        EXPECT_EQ(shape(dynamic_cast<TKx_Node*>(c->Args->GetItems(0))), "AS(x,type)");
    }
    {
        // (o).m(1): one method call after the parenthesised object.
        AssignedValue v("(o).m(1)");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_ObjectAccess);
        auto* access = dynamic_cast<TKxObjectAccess*>(e->lexpr);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(shape(access->ObjectExpr), "(o)");
        // After a parenthesised object the calls are in MethodCalls. After a call, as in the next
        // block, names and calls go into MemberExprs instead, so a walker of this class has to
        // visit both lists.
        ASSERT_EQ(access->MethodCalls->Count(), 1);
        auto* m = dynamic_cast<TKx_FuncCall*>(access->MethodCalls->GetItems(0));
        EXPECT_EQ(text(m->SeparatorToken), ".");
    }
    {
        // f(x).y.z(1): the call, then a name and a method call.
        AssignedValue v("f(x).y.z(1)");
        auto* access = dynamic_cast<TKxObjectAccess*>(dynamic_cast<TKxCustomExpression*>(v.value())->lexpr);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(shape(access->ObjectExpr), "call:f");
        ASSERT_EQ(access->MemberExprs->Count(), 2);
        EXPECT_EQ(shape(dynamic_cast<TKx_Node*>(access->MemberExprs->GetItems(0))), "y");
        EXPECT_EQ(shape(dynamic_cast<TKx_Node*>(access->MemberExprs->GetItems(1))), "call:z");
    }
    {
        // f(1, 2)(3).y: the element access keeps every argument of the first list.
        AssignedValue v("f(1, 2)(3).y");
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_ArrayAccess);
        auto* a = dynamic_cast<TKxArrayAccess*>(e->lexpr);
        ASSERT_NE(a, nullptr);
        // The first argument list becomes one expression, a comma node in parentheses, so nothing
        // of it is lost. The function name is stored alone in ArrayExpr, and the part after the
        // dot in MemberNode.
        EXPECT_EQ(shape(a->FirstIndex), "(1,2)");
        EXPECT_EQ(shape(a->SecondIndex), "(3)");
        EXPECT_EQ(shape(a->ArrayExpr), "f");
        EXPECT_EQ(shape(a->MemberNode), "y");
    }
}

// The token column is the text of _stConst. It is set when one token is the value, and for DATE it
// is just the quoted string. Intervals and a bind variable with an indicator have no such token,
// so for them the raw tokens are the one full record.
TEST(KxParserPlsql, Literals) {
    struct Case {
        const char* literal;
        TNodeTag kind;
        const char* token;
        const char* raw;
    };
    const Case cases[] = {
        {"42", T_Integer, "42", "42"},
        {"1.5", T_Float, "1.5", "1.5"},
        {"'abc'", T_String, "'abc'", "'abc'"},
        {"NULL", T_Null, "NULL", "NULL"},
        {"DATE '2020-01-31'", T_OracleDate, "'2020-01-31'", "DATE '2020-01-31'"},
        {":a INDICATOR :b", T_BindV, "<nil>", ":a INDICATOR :b"},
        {"INTERVAL '3' DAY (2) TO SECOND (6)", T_OracleIntervalDay, "<nil>",
         "INTERVAL '3' DAY ( 2 ) TO SECOND ( 6 )"},
        {"INTERVAL '5' YEAR TO MONTH", T_OracleIntervalYear, "<nil>", "INTERVAL '5' YEAR TO MONTH"},
        {"INTERVAL '10' SECOND (2, 3)", T_OracleIntervalSecond, "<nil>", "INTERVAL '10' SECOND ( 2 , 3 )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        AssignedValue v(c.literal);
        ASSERT_EQ(v.parse.messages, std::vector<std::string>{});
        auto* e = dynamic_cast<TKxCustomExpression*>(v.value());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ExprType, Expr_Const);
        auto* k = dynamic_cast<TKx_Const*>(e->lexpr);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->ConstKind, c.kind);
        EXPECT_EQ(text(k->_stConst), c.token);
        EXPECT_EQ(rawTexts(k), c.raw);
    }
    AssignedValue day("INTERVAL '3' DAY (2) TO SECOND (6)");
    auto* k = dynamic_cast<TKx_Const*>(dynamic_cast<TKxCustomExpression*>(day.value())->lexpr);
    // DAY (2) is held in PtrSlot1 and the TO SECOND (6) part in IntervalExpr, each as a holder
    // with two numbers. The first has 2 and -9999; the second has 6 in both places. A reader of
    // these numbers has to expect the -9999 where the script gives a single one.
    auto* precision = dynamic_cast<TKx_DummyNode*>(k->PtrSlot1());
    auto* to = dynamic_cast<TKx_DummyNode*>(k->IntervalExpr());
    ASSERT_NE(precision, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(precision->Int1, 2);
    EXPECT_EQ(precision->Int2, -9999);
    EXPECT_EQ(to->Int1, 6);
    EXPECT_EQ(to->Int2, 6);
    // A lone bind variable is a name.
    AssignedValue bind(":a");
    EXPECT_EQ(dynamic_cast<TKxCustomExpression*>(bind.value())->ExprType, Expr_Attr);
}

// Checks the type code and the two type word slots for each spelling. The slots may be empty: a
// named type such as app.t_obj and both interval types have no word there, so code that prints a
// type cannot rely on _stTypename.
TEST(KxParserPlsql, DataTypes) {
    struct Case {
        const char* type;
        TKxFieldDataType kind;
        const char* first;   // _stTypename
        const char* second;  // _stTypename2
    };
    const Case cases[] = {
        {"NUMBER", lfdnumber, "NUMBER", "<nil>"},
        {"BINARY_FLOAT", lfdnumber, "BINARY_FLOAT", "<nil>"},
        {"BINARY_INTEGER", lfdpldt_pls_integer, "BINARY_INTEGER", "<nil>"},
        {"BOOLEAN", lfdGeneric, "BOOLEAN", "<nil>"},
        {"ROWID", lfdGeneric, "ROWID", "<nil>"},
        {"app.t_obj", lfdpldt_userdef, "<nil>", "<nil>"},
        {"REF t_obj", lfdpldt_ref, "REF", "t_obj"},
        {"NATURALN", lfdpldt_naturaln, "NATURALN", "<nil>"},
        {"DOUBLE PRECISION", lfdDoublePrecision, "DOUBLE", "PRECISION"},
        {"DEC(5, 1)", lfdDec, "DEC", "<nil>"},
        {"FLOAT(10)", lfdFloat, "FLOAT", "<nil>"},
        {"NATIONAL CHARACTER VARYING (10)", lfdNationalCharacter, "CHARACTER", "<nil>"},
        {"NCHAR(2)", lfdNchar, "NCHAR", "<nil>"},
        {"CHAR", lfdChar, "CHAR", "<nil>"},
        {"VARCHAR2(10) CHARACTER SET utf8", lfdVarchar2, "VARCHAR2", "<nil>"},
        {"TIMESTAMP(6) WITH LOCAL TIME ZONE", lfdTimeStampWithLTZ, "TIMESTAMP", "<nil>"},
        {"TIMESTAMP WITH TIME ZONE", lfdTimeStampWithTZ, "TIMESTAMP", "<nil>"},
        {"INTERVAL DAY (2) TO SECOND (6)", lfdIntervalDTS, "<nil>", "<nil>"},
        {"INTERVAL YEAR TO MONTH", lfdIntervalYTM, "<nil>", "<nil>"},
        {"LONG RAW", lfdLongRaw, "LONG", "RAW"},
        {"RAW(16)", lfdRaw, "RAW", "<nil>"},
        {"NCLOB", lfdNClob, "NCLOB", "<nil>"},
        {"UROWID(100)", lfdURowid, "UROWID", "<nil>"},
        {"NUMBER [ ] [ 3 ]", lfdnumber, "NUMBER", "<nil>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PlsqlParse p(std::string("DECLARE v ") + c.type + "; BEGIN NULL; END;");
        ASSERT_EQ(p.messages, std::vector<std::string>{});
        auto* d = p.decl<TKxPlsql_VarDeclStmt>(0);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->DataType, nullptr);
        EXPECT_EQ(d->DataType->DataType, c.kind);
        EXPECT_EQ(text(d->DataType->_stTypename), c.first);
        EXPECT_EQ(text(d->DataType->_stTypename2), c.second);
    }
    // Fetches the type of the first declaration without checks, so it is meant for scripts already
    // known to parse. It takes the parse by reference, since the node it returns is read while
    // that object is still in scope.
    auto typeOf = [](PlsqlParse& p) { return p.decl<TKxPlsql_VarDeclStmt>(0)->DataType; };
    PlsqlParse national("DECLARE v NATIONAL CHARACTER VARYING (10); BEGIN NULL; END;");
    // The words of a long type name are spread over three slots: NATIONAL in the prefix, CHARACTER
    // in the type word and VARYING in the middle word.
    EXPECT_EQ(text(typeOf(national)->_stPrefix) + " " + text(typeOf(national)->_stMiddleWord), "NATIONAL VARYING");
    PlsqlParse interval("DECLARE v INTERVAL DAY (2) TO SECOND (6); BEGIN NULL; END;");
    EXPECT_EQ(text(typeOf(interval)->_stPrecision) + "/" + text(typeOf(interval)->_stScale), "2/6");
    // The INTERVAL word is not marked as a data type, in contrast to the TYPE of a %TYPE
    // reference, which DeclarationSection expects to be marked. Searching tokens by this mark
    // would miss interval types.
    EXPECT_NE(typeOf(interval)->_stInterval->DBObjType, ttObjDataType);
    PlsqlParse charset("DECLARE v VARCHAR2(10) CHARACTER SET utf8; BEGIN NULL; END;");
    EXPECT_EQ(text(typeOf(charset)->_stTrailer3), "utf8");
    PlsqlParse plain("DECLARE v CHAR; BEGIN NULL; END;");
    EXPECT_EQ(typeOf(plain)->_stTrailer, nullptr);
    PlsqlParse suffix("DECLARE v NUMBER [ ] [ 3 ]; BEGIN NULL; END;");
    // Each pair of brackets after the type is one item of this list, so "[ ] [ 3 ]" gives two, the
    // empty pair included.
    auto* suffixes = dynamic_cast<TKx_List*>(typeOf(suffix)->PtrSlot1);
    ASSERT_NE(suffixes, nullptr);
    EXPECT_EQ(suffixes->Count(), 2);
}

// Which words the grammar takes as names where a name is expected.
TEST(KxParserPlsql, KeywordsAsNames) {
    struct Case {
        const char* id;
        const char* sql;
        bool accepted;
    };
    // The same word can be a name in one place and be refused in another: pipelined names a
    // variable but not a subtype, and is can follow a dot but cannot stand alone as a value. The
    // rows come in such pairs, so widening the set of names in one rule should leave the others
    // unchanged.
    const Case cases[] = {
        {"var-1.clause-keyword", "DECLARE where NUMBER; view DATE; BEGIN NULL; END;", true},
        {"var-1.cursor", "DECLARE cursor NUMBER; BEGIN NULL; END;", false},
        {"var-1.case", "DECLARE case NUMBER; BEGIN NULL; END;", false},
        {"param-1.comment-type-self",
         "DECLARE CURSOR c (comment NUMBER, type NUMBER, self NUMBER) IS SELECT 1 FROM dual; "
         "BEGIN NULL; END;",
         true},
        {"label-1.exit", "BEGIN <<exit>> NULL; GOTO exit; END;", true},
        {"subtype-1.pipelined-refused", "DECLARE SUBTYPE pipelined IS NUMBER; BEGIN NULL; END;", false},
        {"var-1.pipelined", "DECLARE pipelined NUMBER; BEGIN NULL; END;", true},
        {"member-1.is", "BEGIN v := (o).is; END;", true},
        {"member-1.open", "BEGIN v := (o).open(1); END;", true},
        {"name-1.is", "BEGIN v := is; END;", false},
        {"type-1.array-part", "DECLARE v app.array; BEGIN NULL; END;", true},
        {"type-1.datatype-after-dot", "DECLARE v app.integer; BEGIN NULL; END;", true},
        {"record-1.as-refused", "DECLARE TYPE r AS RECORD (a NUMBER); BEGIN NULL; END;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlsqlParse p(c.sql);
        // Acceptance is read from the messages and not from the result, because a unit that
        // recovered from a refused word can still return 0.
        EXPECT_EQ(p.messages.empty(), c.accepted);
    }
}

// Pins what the driver returns for whole units. A message at the end of the input has -1 for line
// and column, while the burst row reports the first ")" at column 12 and says nothing about the
// second.
TEST(KxParserPlsql, DriverResultsAndMessages) {
    struct Case {
        const char* id;
        const char* sql;
        int result;
        std::vector<std::string> messages;
        bool hasRoot;
    };
    const Case cases[] = {
        {"unit-1.block", "BEGIN NULL; END;", 0, {}, true},
        {"unit-1.execute-immediate", "EXECUTE IMMEDIATE 'DROP TABLE t';", 0, {}, true},
        {"unit-1.nothing", "  /* c */ -- d\n", 1, {}, false},
        // Without its ";" a block is refused, the message naming the ";" it waited for; no
        // state takes the error token at the top.
        {"unit-1.block-without-semicolon", "BEGIN NULL; END", 1, {"end of input(-1,-1) ; "}, true},
        // Cut off inside the block: the error production reaches the end and accepts.
        {"unit-1.cut-off", "BEGIN x := 1; y :=", 0, {"end of input(-1,-1) ( * + - IDENTIFIER"}, false},
        // Two bad tokens in a row give one message.
        {"burst-1.two-bad-tokens", "BEGIN x := ) ); y := 2; END;", 0,
         {")(1,12) ( * + - IDENTIFIER CASE WHERE "}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlsqlParse p(c.sql);
        EXPECT_EQ(p.result, c.result);
        // Has to be an assertion: the loop below indexes the actual messages by the number
        // expected, and would run past the end if fewer had come.
        ASSERT_EQ(p.messages.size(), c.messages.size());
        // Each expected text is a beginning, so the long list of tokens the parser could have
        // accepted need not be spelled out. The actual message is cut to the same length before
        // the comparison.
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(p.messages[i].substr(0, c.messages[i].size()), c.messages[i]);
        // hasRoot is compared for accepted units alone, so for rows with result 1 the column has
        // no effect on the outcome.
        if (c.result == 0) {
            EXPECT_EQ(p.parser.rootNode != nullptr, c.hasRoot);
        }
    }
}

TEST(KxParserPlsql, ErrorProductions) {
    {
        // A broken statement in the middle: one message, its text up to its ";" in a dummy
        // statement, the rest of the block built.
        PlsqlParse p("BEGIN\n  a := 1;\n  b := c d;\n  e := 2;\nEND;");
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(p.messages.size(), 1u);
        ASSERT_NE(p.block(), nullptr);
        // The dummy takes the place of the broken statement, so the count is still 3 and the later
        // statement keeps its index.
        ASSERT_EQ(p.block()->Statements->Count(), 3);
        auto* dummy = p.stmt<TKxPlsql_DummyStmt>(1);
        ASSERT_NE(dummy, nullptr);
        // The dummy starts right after the ";" of the statement before it, so the line break and
        // the indent are part of its text. The break reads as carriage return and line feed,
        // although the script given to the parser has a line feed alone.
        EXPECT_EQ(listTexts(dummy->Tokens.get()), "\r\n  b := c d;");
        EXPECT_NE(p.stmt<TKxPlsql_AssignStmt>(2), nullptr);
    }
    {
        // Two type words in a row in the second declaration.
        PlsqlParse p("DECLARE a NUMBER; b NUMBER NUMBER; c NUMBER; BEGIN NULL; END;");
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(p.messages.size(), 1u);
        ASSERT_NE(p.block(), nullptr);
        auto* dummy = p.decl<TKxPlsql_DummyStmt>(1);
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(listTexts(dummy->Tokens.get()), " b NUMBER NUMBER;");
        EXPECT_NE(p.decl<TKxPlsql_VarDeclStmt>(2), nullptr);
    }
    {
        // A failed first declaration takes every token from the start of the unit; when the ";"
        // itself is the offending token it is dropped, so the next declaration goes too.
        PlsqlParse p("DECLARE a; b NUMBER; c NUMBER; BEGIN NULL; END;");
        EXPECT_EQ(p.result, 0);
        auto* dummy = p.decl<TKxPlsql_DummyStmt>(0);
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(listTexts(dummy->Tokens.get()), "DECLARE a; b NUMBER;");
        // Index 1 is c and not b. The ";" after a is the offending token, so recovery runs to the
        // ";" after b and the dummy covers both declarations.
        EXPECT_NE(p.decl<TKxPlsql_VarDeclStmt>(1), nullptr);
    }
    {
        // Nothing between ":=" and ";": the dummy runs through the next statement's ";".
        PlsqlParse p("BEGIN x := ; y := 1; z := 2; END;");
        EXPECT_EQ(p.result, 0);
        auto* dummy = p.stmt<TKxPlsql_DummyStmt>(0);
        ASSERT_NE(dummy, nullptr);
        EXPECT_EQ(listTexts(dummy->Tokens.get()), "BEGIN x := ; y := 1;");
        // Index 1 is z := 2, since y := 1 was swallowed by the dummy. The dummy also holds BEGIN,
        // as it reaches back to the start of the unit when the first statement fails.
        EXPECT_NE(p.stmt<TKxPlsql_AssignStmt>(1), nullptr);
    }
    {
        // A declaration error with no ";" after it: accepted, no root.
        PlsqlParse p("DECLARE a NUMBER NUMBER");
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.parser.rootNode, nullptr);
    }
}

TEST(KxParserPlsql, CaseArmsAndEmptyUnit) {
    // A CASE statement with expression arms, and a CASE expression with statement arms: after
    // THEN a name before ";" is a call statement, before WHEN or END an expression.
    PlsqlParse p("BEGIN CASE x WHEN 1 THEN y WHEN 2 THEN z; END CASE; v := CASE WHEN a THEN b; END; END;");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    auto* statement = p.stmt<TKxPlsql_CaseStmt>(0);
    ASSERT_NE(statement, nullptr);
    // The parser decides by what follows the name: y stands before WHEN and becomes the arm's
    // expression, while z stands before ";" and becomes a call statement in the second arm of the
    // same CASE.
    auto* exprArm = dynamic_cast<TKxPlsql_CaseExprWhenClause*>(statement->CaseExpr->WhenClauses->GetItems(0));
    EXPECT_EQ(shape(exprArm->ThenExpr), "y");
    auto* stmtArm = dynamic_cast<TKxPlsql_CaseExprWhenClause*>(statement->CaseExpr->WhenClauses->GetItems(1));
    ASSERT_NE(stmtArm->ThenStatements, nullptr);
    EXPECT_NE(dynamic_cast<TKxPlsql_ProcBasicStmt*>(stmtArm->ThenStatements->GetItems(0)), nullptr);
    auto* assign = p.stmt<TKxPlsql_AssignStmt>(1);
    ASSERT_NE(assign, nullptr);
    EXPECT_NE(dynamic_cast<TKxPlsql_CaseExpr*>(assign->Value), nullptr);

    // Only tokens the parser is to pass over: the empty unit, accepted without a root.
    TQuorinParser facade{DbVOracle};
    facade.SqlText.SetText(FromUtf8("BEGIN NULL; END;"));
    ASSERT_EQ(facade.SQLTextToTokenList(), 0);
    TSourceTokenList* tokens = facade.GetSourceTokenList();
    // Every token is marked after tokenising and before the parse, so the parser has a filled list
    // with nothing in it to read. That gives 0 here, while a script of blanks and comments gives 1
    // in DriverResultsAndMessages.
    for (int i = 0; i < tokens->Count(); ++i) tokens->GetItem(i)->TokenStatus = tsIgnoreByYacc;
    TKxParserOraclePlsql parser;
    parser.sourceTokens = tokens;
    EXPECT_EQ(parser.yyparse(), 0);
    EXPECT_EQ(parser.rootNode, nullptr);
}

// An error in a state that can reduce on ";" first performs that reduction; when the same
// look-ahead then fits, no message comes: a < b < c is read as (a < b) < c.
TEST(KxParserPlsql, DriverReducesBeforeSemicolon) {
    // Checked through the shape, because the missing message alone would not show how the operands
    // were grouped. This is the counterpart to the single < rows of ExpressionGrouping.
    AssignedValue v("a < b < c");
    EXPECT_EQ(v.parse.result, 0);
    EXPECT_EQ(v.parse.messages, std::vector<std::string>{});
    EXPECT_EQ(shape(v.value()), "<(<(a,b),c)");
}

// A second unit of a batch style: nested blocks with their own handlers, dynamic SQL, a cursor
// FOR loop over a query, records and bulk fetches.
TEST(KxParserPlsql, RealisticNestedBlocks) {
    PlsqlParse p(R"(<<main>>
DECLARE
  TYPE t_row IS RECORD (id NUMBER(10), name VARCHAR2(100 BYTE), created DATE DEFAULT SYSDATE);
  TYPE t_rows IS TABLE OF t_row;
  l_rows    t_rows := t_rows();
  l_cur     SYS_REFCURSOR;
  l_sql     VARCHAR2(4000) := 'SELECT id, name, created FROM src WHERE kind = :k';
BEGIN
  OPEN l_cur FOR l_sql USING 'A';
  LOOP
    FETCH l_cur BULK COLLECT INTO l_rows LIMIT 500;
    EXIT WHEN l_rows.COUNT = 0;
    FOR i IN 1 .. l_rows.COUNT LOOP
      BEGIN
        INSERT INTO dst (id, name) VALUES (l_rows(i).id, UPPER(TRIM(l_rows(i).name)));
      EXCEPTION
        WHEN DUP_VAL_ON_INDEX THEN
          UPDATE dst SET name = l_rows(i).name WHERE id = l_rows(i).id;
      END;
    END LOOP;
  END LOOP;
  CLOSE l_cur;
  FOR r IN (SELECT COUNT(*) n FROM dst) LOOP
    IF r.n > 0 AND main.l_rows IS NOT NULL THEN
      DBMS_OUTPUT.PUT_LINE(TO_CHAR(r.n) || ' rows');
    END IF;
  END LOOP;
END main;)");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    ASSERT_NE(p.block(), nullptr);
    // The five are two types and three variables. The four statements checked next are OPEN, the
    // outer LOOP, CLOSE and the FOR loop, which makes the loops indexes 1 and 3.
    EXPECT_EQ(p.block()->DeclSection->Declarations->Count(), 5);
    ASSERT_EQ(p.block()->Statements->Count(), 4);
    auto* outerLoop = p.stmt<TKxPlsql_LoopStmt>(1);
    ASSERT_NE(outerLoop, nullptr);
    ASSERT_EQ(outerLoop->BodyStatements->Count(), 3);
    // Item 2 of the loop body comes after the FETCH and the EXIT. The block inside it has its own
    // handler, so the single handler found below shows that it was attached to the inner block.
    auto* inner = dynamic_cast<TKxPlsql_LoopStmt*>(outerLoop->BodyStatements->GetItems(2));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->LoopKind, 3);
    auto* nested = dynamic_cast<TKxPlsql_Block*>(inner->BodyStatements->GetItems(0));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->ExceptionHandlers->Count(), 1);
    EXPECT_EQ(p.stmt<TKxPlsql_LoopStmt>(3)->LoopKind, 5);
}

// Deeper than the driver's stacks: the overflow is stored as the error text, no message is sent.
TEST(KxParserPlsql, StackOverflow) {
    std::string sql;
    // The nesting must stay deeper than the driver's stacks can hold. Each BEGIN gets its END and
    // the innermost block has a statement, so the depth is the one thing that can make this unit
    // fail.
    for (int i = 0; i < 1100; ++i) sql += "BEGIN ";
    sql += "NULL;";
    for (int i = 0; i < 1100; ++i) sql += " END;";
    PlsqlParse p(sql);
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    EXPECT_EQ(ToUtf8(p.parser.errorMessage), "yyparse stack overflow");
}

// The function returns whether it knows the code and writes the name to its second parameter. The
// last line shows that the two functions cover different codes: '>' is known to the first and not
// to the second.
TEST(KxParserPlsql, TokenNames) {
    WideString name;
    EXPECT_TRUE(TKxParserOraclePlsql::is_keywordtoken1('>', name));
    EXPECT_EQ(ToUtf8(name), ">");
    EXPECT_TRUE(TKxParserOraclePlsql::is_keywordtoken1('<', name));
    EXPECT_EQ(ToUtf8(name), "<");
    EXPECT_TRUE(TKxParserOraclePlsql::is_keywordtoken1('-', name));
    EXPECT_EQ(ToUtf8(name), "-");
    EXPECT_FALSE(TKxParserOraclePlsql::is_keywordtoken1(';', name));
    EXPECT_FALSE(TKxParserOraclePlsql::is_keywordtoken2('>', name));
}

// How make_stmt ends a query in parentheses: at the ")" that closes the grammar's "(", unless a
// set operator follows; an inner ")" followed by ORDER goes back to the grammar.
TEST(KxParserPlsql, CapturedQueriesInParentheses) {
    struct Case {
        const char* id;
        const char* cursor;
        const char* tokens;
        bool cursorHasTerminator;
    };
    // Where the capture goes on by itself, as over UNION, the blanks are kept. Where a ")" went
    // back to the grammar, the blank after it is gone: the second row loses the blank between its
    // closing parentheses, and ")ORDER" is joined. The last column says whether the ";" stayed
    // with the cursor, which fails just for the query that ends in an open ORDER BY.
    const Case cases[] = {
        {"paren-1.one-pair", "(SELECT 1 FROM dual);", "(SELECT 1 FROM dual)", true},
        {"paren-1.two-pairs", "((SELECT 1 FROM dual) );", "((SELECT 1 FROM dual))", true},
        {"paren-1.union", "(SELECT 1 FROM dual) UNION (SELECT 2 FROM dual);",
         "(SELECT 1 FROM dual) UNION (SELECT 2 FROM dual)", true},
        {"paren-1.union-adjacent", "(SELECT 1 FROM dual)UNION(SELECT 2 FROM dual);",
         "(SELECT 1 FROM dual)UNION(SELECT 2 FROM dual)", true},
        {"paren-1.order", "(SELECT a FROM t) ORDER BY a;", "(SELECT a FROM t)ORDER BY a;", false},
        {"paren-1.order-in-outer", "((SELECT a FROM t) ORDER BY a);", "((SELECT a FROM t)ORDER BY a)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlsqlParse p(std::string("DECLARE CURSOR c IS ") + c.cursor + " BEGIN NULL; END;");
        auto* cursor = p.decl<TKxPlsql_CursorDeclStmt>(0);
        ASSERT_NE(cursor, nullptr);
        ASSERT_NE(cursor->SelectStatement, nullptr);
        EXPECT_EQ(listTexts(cursor->SelectStatement->SourceTokenList.get()), c.tokens);
        EXPECT_EQ(cursor->SemicolonToken != nullptr, c.cursorHasTerminator);
    }
}

// DELETE, EXISTS, FIRST and the like are keywords elsewhere, but after a dot they are parts of a
// name. Without parentheses the statement is the bare name, as in t.DELETE, and with an argument
// it becomes a call over that name.
TEST(KxParserPlsql, CollectionMethods) {
    PlsqlParse p(
        "BEGIN\n"
        "  t.DELETE; t.DELETE(2); t.EXTEND(3); t.TRIM;\n"
        "  IF t.EXISTS(i) AND t.FIRST = 1 AND t.NEXT(i) IS NULL AND t.LAST > t.COUNT THEN NULL; END IF;\n"
        "END;");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    EXPECT_EQ(shape(p.stmt<TKxPlsql_ProcBasicStmt>(0)->Expression), "t.DELETE");
    EXPECT_EQ(shape(p.stmt<TKxPlsql_ProcBasicStmt>(1)->Expression), "call:t.DELETE");
    EXPECT_EQ(shape(p.stmt<TKxPlsql_ProcBasicStmt>(3)->Expression), "t.TRIM");
    auto* test = p.stmt<TKxPlsql_IfStmt>(4);
    ASSERT_NE(test, nullptr);
    // The three ANDs group from the left, so the first condition ends up innermost. IS NULL shows
    // as the number of its kind, and the arguments of the calls do not appear.
    EXPECT_EQ(shape(test->Condition),
              "AND(AND(AND(call:t.EXISTS,=(t.FIRST,1)),#" + std::to_string(Expr_IsNull) +
                  "(call:t.NEXT)),>(t.LAST,t.COUNT))");
}

// A ";" inside unbalanced parentheses ends the capture; an unbalanced ")" of a statement other
// than a query ends it and goes back to the grammar.
TEST(KxParserPlsql, CaptureEnds) {
    PlsqlParse p("BEGIN UPDATE t SET a = (1; b := 2; END;");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    auto* update = p.stmt<TKxPlsql_SqlStmt>(0);
    ASSERT_NE(update, nullptr);
    // The ")" is missing, yet the capture stops at the ";" and does not run on through the block.
    // That is why b := 2 is still found as the next statement.
    EXPECT_EQ(listTexts(update->SqlStatement->SourceTokenList.get()), "UPDATE t SET a = (1;");
    EXPECT_NE(p.stmt<TKxPlsql_AssignStmt>(1), nullptr);

    PlsqlParse q("BEGIN DELETE t WHERE a = 1) ; END;");
    auto* del = q.stmt<TKxPlsql_SqlStmt>(0);
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(listTexts(del->SqlStatement->SourceTokenList.get()), "DELETE t WHERE a = 1");
    // The capture ended before the ")", so it never reached the ";" and has no terminator. The ")"
    // then finds no place in the grammar, which accounts for the one message.
    EXPECT_EQ(del->SqlStatement->TerminatorToken, nullptr);
    EXPECT_EQ(q.messages.size(), 1u);
}

// A captured query whose holder is never built (the grammar fails after it) is freed with the
// parse; the sanitizer build reports it otherwise.
TEST(KxParserPlsql, OrphanedCaptureIsFreed) {
    // Covers two ways to lose a captured query: here the ";" ends it while its parenthesis is
    // still open, and below the word after the query is not the LOOP the grammar needs. The
    // message counts just confirm that the failure took place; the release of memory is left to
    // the sanitizer.
    PlsqlParse p("DECLARE CURSOR c IS (SELECT 1 FROM dual; BEGIN NULL; END;");
    EXPECT_EQ(p.messages.size(), 1u);
    PlsqlParse q("BEGIN FOR r IN (SELECT 1 FROM dual) x; END;");
    EXPECT_EQ(q.messages.size(), 1u);
}

// A realistic unit: every statement kind of a batch job, with comments and blank lines, parses
// without a message.
TEST(KxParserPlsql, RealisticBlock) {
    PlsqlParse p(R"(DECLARE
  -- accounts to close
  CURSOR c_acc (p_since DATE) IS
    SELECT a.id, a.balance
      FROM accounts a
     WHERE a.closed_on < p_since
     FOR UPDATE;
  TYPE t_ids IS TABLE OF accounts.id%TYPE INDEX BY PLS_INTEGER;
  l_ids     t_ids;
  l_count   PLS_INTEGER := 0;
  l_stmt    VARCHAR2(200);
  e_locked  EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_locked, -54);
BEGIN
  FOR r IN c_acc(ADD_MONTHS(SYSDATE, -12)) LOOP
    IF r.balance <> 0 THEN
      CONTINUE_LOG('skip ' || r.id);
    ELSE
      l_count := l_count + 1;
      l_ids(l_count) := r.id;
    END IF;
  END LOOP;

  FORALL i IN 1 .. l_ids.COUNT SAVE EXCEPTIONS
    DELETE FROM accounts WHERE id = l_ids(i);

  l_stmt := 'BEGIN audit_pkg.log(:n); END;';
  EXECUTE IMMEDIATE l_stmt USING IN l_count;
  DBMS_OUTPUT.PUT_LINE('closed ' || SQL%ROWCOUNT || ' of ' || l_ids.COUNT);
  COMMIT;
EXCEPTION
  WHEN e_locked THEN
    ROLLBACK;
    RAISE_APPLICATION_ERROR(-20001, 'locked: ' || SQLERRM);
  WHEN OTHERS THEN
    ROLLBACK;
    RAISE;
END;)");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.messages, std::vector<std::string>{});
    ASSERT_NE(p.block(), nullptr);
    EXPECT_EQ(p.block()->DeclSection->Declarations->Count(), 7);
    EXPECT_EQ(p.block()->Statements->Count(), 6);
    EXPECT_EQ(p.block()->ExceptionHandlers->Count(), 2);
}

}  // namespace plsqlparsertest
