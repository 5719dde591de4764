// PL/SQL object types bound, rebuilt and laid out by their own classes: forward declarations,
// object types with attributes, inheritance words, methods and constructors, subtypes and type
// bodies, and the forms that keep the fallback formatter with every token.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "core/kxfmtopt.h"
#include "dialects/oracle/plsqlunits.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"
#include "engine/dialects/oracle/plsqlunitfixture.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqlobjtypes_test {

struct Unit : plsqltest::PlsqlUnit {
    using PlsqlUnit::PlsqlUnit;
    TKxPlsql_CreateType* type() const { return rootAs<TKxPlsql_CreateType>(); }
};

using plsqltest::format;

using plsqltest::squeezed;

TEST(PlsqlObjTypes, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"forward", "create type t;", "create type t;"},
        // The attributes stand in one column after "(".
        {"object.attributes", "create type t as object (a number, bb varchar2(10));",
         "create type t as object (a number,\n                         bb varchar2(10));"},
        // The comma after the last attribute, then the methods in the same column.
        {"object.methods",
         "create type t as object (a number, member function f return number, "
         "not overriding final member procedure p(x date), "
         "constructor function t return self as result) not final not instantiable;",
         "create type t as object (a number,\n"
         "                         member function f return number,\n"
         "                         not overriding final member procedure p(x date),\n"
         "                         constructor function t return self as result) not final "
         "not instantiable;"},
        {"under.oid-authid",
         "create or replace type s oid 'ABC' authid definer under t (c date) final;",
         "create or replace type s oid 'ABC' authid definer under t (c date) final;"},
        {"body",
         "create type body t as member function f return number is begin return 1; end; "
         "constructor function t(a number) return self as result is begin return; end t; end;",
         "create type body t as\n  member function f return number is\n  begin\n    return 1;\n  end;\n"
         "  constructor function t(a number) return self as result is\n  begin\n    return;\n"
         "  end t;\nend;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Unit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_TRUE(u.bound());
        ASSERT_NE(u.type(), nullptr);
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

TEST(PlsqlObjTypes, Layouts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* layout;
    };
    const Case cases[] = {
        // The attributes start a new line, their types in one column; a method's RETURN, NOT
        // FINAL and NOT INSTANTIABLE each on a line of their own.
        {"object",
         "create or replace type money_t as object (amount number(14,2), currency varchar2(3), "
         "map member function sort_key return number) not final not instantiable;\n/\n",
         "CREATE OR REPLACE TYPE money_t AS OBJECT (\n  amount   NUMBER(14, 2),\n"
         "  currency VARCHAR2(3),\n  MAP MEMBER FUNCTION sort_key\n  RETURN NUMBER)\nNOT FINAL\n"
         "NOT INSTANTIABLE;\n/\n"},
        // A method's later lines stand under its first token, behind the inheritance words.
        {"method.parameters",
         "create type shape_t as object (name varchar2(30), "
         "overriding member procedure draw(p_x number, p_y number), "
         "constructor function shape_t(p_name varchar2, p_size number) return self as result);"
         "\n/\n",
         "CREATE TYPE shape_t AS OBJECT (\n  name VARCHAR2(30),\n"
         "  OVERRIDING MEMBER PROCEDURE draw(p_x NUMBER,\n"
         "                                   p_y NUMBER),\n"
         "  CONSTRUCTOR FUNCTION shape_t(p_name VARCHAR2,\n"
         "                               p_size NUMBER) RETURN SELF AS RESULT);\n/\n"},
        // The words the grammar reads as keywords are cased as keywords, those of a call clause
        // too.
        {"call-clause",
         "create or replace type t as object (a number, constructor function t return self as "
         "result as language java name 'T.make()');\n/\n",
         "CREATE OR REPLACE TYPE t AS OBJECT (\n  a NUMBER,\n"
         "  CONSTRUCTOR FUNCTION t RETURN SELF AS RESULT AS LANGUAGE JAVA NAME 'T.make()');\n/\n"},
        {"under", "create type emp_t under person_t (salary number, year date) final;\n/\n",
         "CREATE TYPE emp_t UNDER person_t (\n  salary NUMBER,\n  year   DATE)\nFINAL;\n/\n"},
        {"forward", "create type person_t;\n/\n", "CREATE TYPE person_t;\n/\n"},
        // The methods of a body each start a line indented, END on its own line; the type the
        // body belongs to is one name as a data type and as its constructor.
        {"body",
         "create or replace type body money_t as member function to_text return varchar2 is "
         "begin return currency; end; static function zero return money_t is begin "
         "return money_t(0, 'EUR'); end zero; end;\n/\n",
         "CREATE OR REPLACE TYPE BODY money_t AS\n"
         "  MEMBER FUNCTION to_text\n  RETURN VARCHAR2\n  IS\n  BEGIN\n      RETURN currency;\n"
         "  END;\n  STATIC FUNCTION zero\n  RETURN money_t\n  IS\n  BEGIN\n"
         "      RETURN money_t(0, 'EUR');\n  END zero;\nEND;\n/\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(format(c.sql), c.layout);
    }
}

// The attributes' data types line up whether or not parameters align theirs.
TEST(PlsqlObjTypes, AttributeTypesAlignWithoutTheParameterOption) {
    zant::testing::FmtOptScope scope;
    gFmtOpt->SetParameters_align_datatype(false);
    EXPECT_EQ(format("create type t as object (a number, bb varchar2(10));\n/\n"),
              "CREATE TYPE t AS OBJECT (\n  a  NUMBER,\n  bb VARCHAR2(10));\n/\n");
}

// Forms a class does not lay out whole go to the fallback formatter with every token: a body
// constructor implemented by a call clause (whose clause the tree does not keep).
TEST(PlsqlObjTypes, PartlyHeldBodiesKeepTheirTokens) {
    const char* const cases[] = {
        "create or replace type body t as constructor function t return self as result as "
        "language java name 'T.make()'; end;\n/\n",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        Unit u(sql);
        EXPECT_FALSE(u.bound());
        EXPECT_EQ(squeezed(format(sql)), squeezed(sql));
    }
}

}  // namespace plsqlobjtypes_test
