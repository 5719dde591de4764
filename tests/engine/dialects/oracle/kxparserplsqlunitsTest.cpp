// The PL/SQL parser over its unit productions: procedures and functions with their parameters and
// options, packages and package bodies, triggers with their clauses and events, object types,
// type bodies and schema-level collection types, as trees; and the forms the grammar refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparserplsql.h"
#include "dialects/oracle/oraclequerynodes.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlunits.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

namespace plsqlunitstest {

// Parses one SQL text on construction and keeps everything the assertions need. The parser reads
// the token list that belongs to the facade, so both live here together; members are destroyed in
// reverse order, so the parser goes first. The message callback holds this object's address, so a
// UnitParse must stay where it was built and not be copied.
struct UnitParse {
    TQuorinParser facade{DbVOracle};
    TKxParserOraclePlsql parser;
    std::vector<std::string> messages;
    // Stays -1 until yyparse returns, so a run that never reached the parser cannot pass for 0,
    // the value expected of an accepted unit, or 1, the value expected of a refused one.
    int result = -1;

    // The steps depend on each other: the text is set, split into tokens and run through the raw
    // statement pass before the parser gets the list. The parser gets the facade's whole list and
    // not one statement's share, so the text should hold a single unit.
    explicit UnitParse(const std::string& sql) {
        facade.SqlText.SetText(FromUtf8(sql));
        // A non-fatal check is the one that fits here, because the ASSERT macros return from the
        // enclosing function and do not compile in a constructor.
        EXPECT_EQ(facade.SQLTextToTokenList(), 0);
        facade.DoGetRawSqlStatements();
        parser.sourceTokens = facade.GetSourceTokenList();
        parser.nextIndex = 0;
        // The handler has to be in place before yyparse runs, or early messages would be lost.
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString& message,
                                            const WideString& text, int line, int column) {
            messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                               std::to_string(column) + ") " + ToUtf8(message));
            // A value-initialised action is returned whatever the message, so the handler does not
            // choose a reaction for itself.
            return TActionOnParseError{};
        };
        result = parser.yyparse();
    }

    /// The root as T, after checking that the unit parsed without a message.
    template <typename T>
    T* root() {
        // These are non-fatal because the function has to return a value. A caller therefore still
        // gets a pointer after a failure, and it is null when the root is absent or of another
        // class, which is why the tests follow up with ASSERT_NE.
        EXPECT_EQ(result, 0);
        // Comparing with an empty vector, instead of calling empty(), makes a failure print the
        // messages themselves.
        EXPECT_EQ(messages, std::vector<std::string>{});
        return dynamic_cast<T*>(parser.rootNode);
    }
};

// An absent token becomes a visible "<nil>", so optional tokens can be compared as strings and
// joined with others without a null check at each use.
std::string text(const TSourceToken* t) { return t != nullptr ? ToUtf8(t->AsText) : "<nil>"; }

// Lists the raw tokens in the order the node stores them, which need not be source order: a
// package body gives "PACKAGE END BODY BEGIN". A null node and a node without raw tokens both give
// an empty string, so tests check the node for null first where the difference matters.
std::string rawTexts(TKx_Node* node) {
    std::string out;
    if (node == nullptr || node->RawTokens == nullptr) return out;
    for (int i = 0; i < node->RawTokens->Count(); ++i) {
        if (i > 0) out += " ";
        out += text(node->RawTokens->GetItem(i));
    }
    return out;
}

// Joins the first token and the further name parts with dots, so hr.emp_api is "hr" from
// FirstNameToken plus ".emp_api" from NameParts. An unqualified name may have no NameParts list at
// all. A part that is not a token shows up as ".<nil>" instead of being dropped.
std::string name(TKx_Attr* a) {
    if (a == nullptr) return "<nil>";
    std::string out = text(a->FirstNameToken);
    for (int i = 0; a->NameParts != nullptr && i < a->NameParts->Count(); ++i)
        out += "." + text(dynamic_cast<TSourceToken*>(a->NameParts->GetItems(i)));
    return out;
}

/// The tokens of a token-stretch node from its start to its end token, blanks dropped.
std::string stretchText(TKx_Node* node) {
    if (node == nullptr || node->StartToken == nullptr || node->EndToken == nullptr) return "<nil>";
    // The node stores just its two end tokens, so the text between them is read back from the list
    // that contains the start token.
    TSourceTokenList* list = node->StartToken->Container;
    std::string out;
    bool inside = false;
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t == node->StartToken) inside = true;
        // Only blanks and line breaks are left out, so a comment inside the stretch would appear
        // in the result. Tokens are joined by one space whatever the source spacing: "(emp, dept)"
        // becomes "( emp , dept )".
        if (inside && t->TokenType != ttWhiteSpace && t->TokenType != ttReturn) {
            if (!out.empty()) out += " ";
            out += text(t);
        }
        // Tested after the append, so the end token is part of the text, and a one-word stretch
        // such as DETERMINISTIC, where start and end are the same token, still yields its word.
        if (t == node->EndToken) break;
    }
    return out;
}

// Returns null for a null list, an index past the end and an element of another class alike, so
// one ASSERT_NE covers all three. A negative index is not caught.
template <typename T>
T* item(TKx_List* list, int i) {
    if (list == nullptr || i >= list->Count()) return nullptr;
    return dynamic_cast<T*>(list->GetItems(i));
}

// Counts a null list as 0, so a count of 0 does not tell an absent list from an empty one. Tests
// that care about the difference compare the pointer with nullptr.
int count(TKx_List* list) { return list != nullptr ? list->Count() : 0; }

// Renders a list as its class names in order, which lets one string comparison check the length,
// the order and the node kinds together. The elements must not be null, since ClassName is called
// on each directly.
std::string classes(TKx_List* list) {
    std::string out;
    for (int i = 0; i < count(list); ++i) {
        if (i > 0) out += " ";
        out += list->GetItems(i)->ClassName();
    }
    return out;
}

// Uses " | " between options because the text of a single option can contain spaces. Two options
// then read "DETERMINISTIC | RESULT_CACHE RELIES_ON ( emp , dept )" and cannot be mistaken for
// three.
std::string options(TKx_List* list) {
    std::string out;
    for (int i = 0; i < count(list); ++i) {
        if (i > 0) out += " | ";
        out += stretchText(dynamic_cast<TKx_Node*>(list->GetItems(i)));
    }
    return out;
}

TEST(KxParserPlsqlUnits, PackageHeading) {
    UnitParse p(
        "CREATE OR REPLACE PACKAGE hr.emp_api AUTHID CURRENT_USER AS\n"
        "  PRAGMA SERIALLY_REUSABLE;\n"
        "  g_limit  CONSTANT PLS_INTEGER := 100;\n"
        "  TYPE t_ids IS TABLE OF NUMBER INDEX BY PLS_INTEGER;\n"
        "  e_missing EXCEPTION;\n"
        "  CURSOR c_emp RETURN emp%ROWTYPE;\n"
        "  CURSOR c_dept IS SELECT * FROM dept;\n"
        "  CURSOR c_jobs IS (SELECT job FROM jobs);\n"
        "  FUNCTION salary (p_id IN NUMBER) RETURN NUMBER DETERMINISTIC RESULT_CACHE RELIES_ON "
        "(emp, dept);\n"
        "  FUNCTION salary (p_name VARCHAR2) RETURN NUMBER;\n"
        "  PROCEDURE raise_all;\n"
        "  PRAGMA RESTRICT_REFERENCES (salary, WNDS, RNPS);\n"
        "  PRAGMA RESTRICT_REFERENCES (DEFAULT, WNDS);\n"
        "  PRAGMA TIMESTAMP ('2024-01-01:10:00:00');\n"
        "END emp_api;");
    auto* pkg = p.root<TKxPlsql_Package>();
    ASSERT_NE(pkg, nullptr);
    EXPECT_FALSE(pkg->IsBody);
    // The raw tokens hold just the words without a field of their own in this check; AS, the end
    // name and the ";" are read from named fields further down.
    EXPECT_EQ(rawTexts(pkg), "PACKAGE END");
    auto* cor = dynamic_cast<TKxCreateOrReplace*>(pkg->CreateOrReplace);
    ASSERT_NE(cor, nullptr);
    // The three words are joined without separators, so a token that was not recorded would show
    // as "<nil>" inside the string.
    EXPECT_EQ(text(cor->CreateToken) + text(cor->OrToken) + text(cor->ReplaceToken),
              "CREATEORREPLACE");
    EXPECT_EQ(name(pkg->PackageName), "hr.emp_api");
    // The object type sits on the last part of the qualified name, here emp_api and not the schema
    // hr.
    EXPECT_EQ(pkg->PackageName->getlasttoken()->DBObjType, ttobjPackage);
    ASSERT_NE(pkg->AuthidClause, nullptr);
    EXPECT_EQ(text(pkg->AuthidClause->Token1) + " " + text(pkg->AuthidClause->Token2),
              "AUTHID CURRENT_USER");
    EXPECT_EQ(text(pkg->IsAsToken), "AS");
    EXPECT_EQ(text(pkg->EndNameToken), "emp_api");
    // A package heading has no initialisation part, so there is no BEGIN to record; the package
    // body test checks the opposite.
    EXPECT_EQ(pkg->BeginToken, nullptr);
    EXPECT_EQ(text(pkg->SemicolonToken), ";");
    // The class does not always follow the keyword. The exception e_missing is a
    // TKxPlsql_VarDeclStmt like the constant g_limit, and functions and procedures share
    // TKxPlsql_ProcedureSpecStmt, told apart by IsFunction. All three cursor forms share one class
    // too.
    EXPECT_EQ(classes(pkg->PackageItems),
              "TKxPlsql_PragmaDeclStmt TKxPlsql_VarDeclStmt TKxPlsql_TableTypeDefStmt "
              "TKxPlsql_VarDeclStmt TKxPlsql_CursorDeclStmt TKxPlsql_CursorDeclStmt "
              "TKxPlsql_CursorDeclStmt TKxPlsql_ProcedureSpecStmt TKxPlsql_ProcedureSpecStmt "
              "TKxPlsql_ProcedureSpecStmt TKxPlsql_PragmaDeclStmt TKxPlsql_PragmaDeclStmt "
              "TKxPlsql_PragmaDeclStmt");
    // Every item keeps its ";": the cursor spec and the parenthesised query take the one after
    // them, the unparenthesised query ends with its own.
    for (int i = 0; i < count(pkg->PackageItems); ++i) {
        SCOPED_TRACE(i);
        auto* stmt = item<TKxPlsql_Stmt>(pkg->PackageItems, i);
        if (i == 5) {
            EXPECT_EQ(stmt->SemicolonToken, nullptr);
            EXPECT_EQ(
                text(
                    dynamic_cast<TKxPlsql_CursorDeclStmt*>(stmt)->SelectStatement->TerminatorToken),
                ";");
        } else {
            EXPECT_EQ(text(stmt->SemicolonToken), ";");
        }
    }
    auto* cursorSpec = item<TKxPlsql_CursorDeclStmt>(pkg->PackageItems, 4);
    EXPECT_EQ(text(cursorSpec->ReturnToken), "RETURN");
    // The RETURN form declares just the cursor's row type, so it has a ReturnToken and no query.
    EXPECT_EQ(cursorSpec->SelectStatement, nullptr);

    auto* salary = item<TKxPlsql_ProcedureSpecStmt>(pkg->PackageItems, 7);
    ASSERT_NE(salary, nullptr);
    EXPECT_TRUE(salary->IsFunction);
    EXPECT_EQ(rawTexts(salary), "FUNCTION");
    EXPECT_EQ(salary->ProcedureName->getlasttoken()->DBObjType, ttObjFunction);
    EXPECT_EQ(text(salary->ReturnToken), "RETURN");
    EXPECT_EQ(salary->ReturnType->DataType, lfdnumber);
    // RELIES_ON and its table list belong to the RESULT_CACHE option, so the function has two
    // hints, not three. The options are kept as token stretches and compared by their text.
    EXPECT_EQ(options(salary->FuncHints),
              "DETERMINISTIC | RESULT_CACHE RELIES_ON ( emp , dept )");
    EXPECT_EQ(item<TKxFuncDeclHint>(salary->FuncHints, 0)->NodeTag, T_FuncDeclHint);
    EXPECT_EQ(count(salary->ParameterList), 1);
    auto* raiseAll = item<TKxPlsql_ProcedureSpecStmt>(pkg->PackageItems, 9);
    EXPECT_FALSE(raiseAll->IsFunction);
    EXPECT_EQ(raiseAll->ProcedureName->getlasttoken()->DBObjType, ttObjProcedure);
    // Without parentheses there is no parameter list at all, while the holder node still exists
    // but has no raw tokens. Written "()" gives something else: a list with one nameless
    // parameter, as the ParameterModes test shows.
    EXPECT_EQ(raiseAll->ParameterList, nullptr);
    EXPECT_EQ(raiseAll->ParameterHolder->RawTokens, nullptr);

    // The package pragmas tell their forms apart by the count of their raw tokens.
    struct PragmaCase {
        int index;
        const char* raw;
        int names;
        bool timestamp;
    };
    const PragmaCase pragmas[] = {
        {0, "PRAGMA SERIALLY_REUSABLE", 0, false},
        {10, "PRAGMA RESTRICT_REFERENCES ( )", 3, false},
        {11, "PRAGMA RESTRICT_REFERENCES ( DEFAULT , )", 1, false},
        {12, "PRAGMA TIMESTAMP ( '2024-01-01:10:00:00' )", 0, true},
    };
    for (const PragmaCase& c : pragmas) {
        SCOPED_TRACE(c.raw);
        auto* pragma = item<TKxPlsql_PragmaDeclStmt>(pkg->PackageItems, c.index);
        ASSERT_NE(pragma, nullptr);
        EXPECT_EQ(rawTexts(pragma), c.raw);
        EXPECT_EQ(count(pragma->PragmaNames), c.names);
        EXPECT_EQ(pragma->IsTimestamp, c.timestamp);
    }
}

// A body that combines the cases that tend to interact: a forward declaration, overloads, a nested
// procedure, a labelled loop and an initialisation part with its own handlers. The items are again
// addressed by position, with the two salary functions at 3 and 4 and raise_all at 5.
TEST(KxParserPlsqlUnits, PackageBody) {
    UnitParse p(
        "CREATE OR REPLACE PACKAGE BODY emp_api IS\n"
        "  g_count PLS_INTEGER := 0;\n"
        "  CURSOR c_jobs IS (SELECT job FROM jobs);\n"
        "  -- forward declaration, then the two overloads\n"
        "  FUNCTION checked (p_id NUMBER) RETURN BOOLEAN;\n"
        "  FUNCTION salary (p_id IN NUMBER) RETURN NUMBER DETERMINISTIC IS\n"
        "    v_sal NUMBER;\n"
        "  BEGIN\n"
        "    SELECT sal INTO v_sal FROM emp WHERE empno = p_id;\n"
        "    RETURN v_sal;\n"
        "  EXCEPTION\n"
        "    WHEN NO_DATA_FOUND THEN RETURN NULL;\n"
        "  END salary;\n"
        "  FUNCTION salary (p_name VARCHAR2) RETURN NUMBER IS\n"
        "  BEGIN\n"
        "    RETURN salary(id_of(p_name));\n"
        "  END;\n"
        "  PROCEDURE raise_all (p_pct IN NUMBER DEFAULT 5) IS\n"
        "    PROCEDURE log_it (p_msg VARCHAR2) IS PRAGMA AUTONOMOUS_TRANSACTION; BEGIN\n"
        "      INSERT INTO log_t VALUES (p_msg); COMMIT;\n"
        "    END log_it;\n"
        "  BEGIN\n"
        "    <<each_emp>>\n"
        "    FOR r IN (SELECT empno FROM emp) LOOP\n"
        "      UPDATE emp SET sal = sal * (1 + p_pct / 100) WHERE empno = r.empno;\n"
        "      g_count := g_count + 1;\n"
        "    END LOOP each_emp;\n"
        "    log_it('raised');\n"
        "  END raise_all;\n"
        "  FUNCTION checked (p_id NUMBER) RETURN BOOLEAN IS BEGIN RETURN p_id > 0; END;\n"
        "BEGIN\n"
        "  g_count := 0;\n"
        "EXCEPTION\n"
        "  WHEN OTHERS THEN NULL;\n"
        "END emp_api;\n");
    auto* pkg = p.root<TKxPlsql_Package>();
    ASSERT_NE(pkg, nullptr);
    EXPECT_TRUE(pkg->IsBody);
    // END comes before BODY and BEGIN although it is last in the source, so the order is that of
    // storing. BEGIN is present because this body has an initialisation part.
    EXPECT_EQ(rawTexts(pkg), "PACKAGE END BODY BEGIN");
    EXPECT_EQ(text(pkg->BeginToken), "BEGIN");
    EXPECT_EQ(text(pkg->EndToken), "END");
    EXPECT_EQ(text(pkg->EndNameToken), "emp_api");
    EXPECT_EQ(pkg->AuthidClause, nullptr);
    // The initialisation part has one statement, g_count := 0. The NULL in its handler is counted
    // under ExceptionHandlers and not here.
    EXPECT_EQ(count(pkg->InitStatements), 1);
    EXPECT_EQ(text(pkg->ExceptionToken), "EXCEPTION");
    EXPECT_EQ(count(pkg->ExceptionHandlers), 1);
    EXPECT_EQ(text(pkg->SemicolonToken), ";");
    // The heading of checked that ends in ";" is a TKxPlsql_ProcedureSpecStmt, while its later
    // definition with a body is a TKxPlsql_SubProgram. Both stay in the list as separate items;
    // the parser does not merge them.
    EXPECT_EQ(classes(pkg->PackageItems),
              "TKxPlsql_VarDeclStmt TKxPlsql_CursorDeclStmt TKxPlsql_ProcedureSpecStmt "
              "TKxPlsql_SubProgram TKxPlsql_SubProgram TKxPlsql_SubProgram TKxPlsql_SubProgram");

    auto* salary = item<TKxPlsql_SubProgram>(pkg->PackageItems, 3);
    ASSERT_NE(salary, nullptr);
    EXPECT_TRUE(salary->IsFunction);
    EXPECT_EQ(rawTexts(salary), "FUNCTION BEGIN END");
    // CREATE belongs to the package, so a subprogram inside it has no such node of its own.
    EXPECT_EQ(salary->CreateOrReplace, nullptr);
    EXPECT_EQ(text(salary->IsAsToken), "IS");
    EXPECT_EQ(options(salary->FuncHints), "DETERMINISTIC");
    EXPECT_EQ(count(salary->Declarations), 1);
    EXPECT_EQ(classes(salary->Statements), "TKxPlsql_SqlStmt TKxPlsql_ReturnStmt");
    EXPECT_EQ(text(salary->ExceptionToken), "EXCEPTION");
    EXPECT_EQ(count(salary->ExceptionHandlers), 1);
    EXPECT_EQ(text(salary->EndLabel), "salary");
    EXPECT_EQ(text(salary->SemicolonToken), ";");
    auto* overload = item<TKxPlsql_SubProgram>(pkg->PackageItems, 4);
    // Nothing between IS and BEGIN leaves a null list, not an empty one, and an END without a name
    // leaves EndLabel null. Code that walks the tree has to allow for both.
    EXPECT_EQ(overload->Declarations, nullptr);
    EXPECT_EQ(overload->EndLabel, nullptr);

    auto* raiseAll = item<TKxPlsql_SubProgram>(pkg->PackageItems, 5);
    ASSERT_NE(raiseAll, nullptr);
    EXPECT_FALSE(raiseAll->IsFunction);
    // The return type is what separates the two kinds here, as procedures and functions share one
    // class.
    EXPECT_EQ(raiseAll->ReturnType, nullptr);
    // A local procedure with its own pragma, then a labelled loop over a query.
    auto* logIt = item<TKxPlsql_SubProgram>(raiseAll->Declarations, 0);
    ASSERT_NE(logIt, nullptr);
    EXPECT_EQ(classes(logIt->Declarations), "TKxPlsql_PragmaDeclStmt");
    // INSERT and COMMIT are both wrapped as SQL statements, so transaction control has no separate
    // class at this level.
    EXPECT_EQ(classes(logIt->Statements), "TKxPlsql_SqlStmt TKxPlsql_SqlStmt");
    // The label is part of the loop node, so <<each_emp>> adds no statement of its own and the
    // list has two entries, the loop and the call of log_it.
    EXPECT_EQ(classes(raiseAll->Statements), "TKxPlsql_LoopStmt TKxPlsql_ProcBasicStmt");
    auto* loop = item<TKxPlsql_LoopStmt>(raiseAll->Statements, 0);
    EXPECT_EQ(text(loop->LabelToken), "each_emp");
    EXPECT_EQ(text(loop->EndLabel), "each_emp");
    auto* param = item<TKxPlsql_ParameterDecl>(raiseAll->ParameterList, 0);
    ASSERT_NE(param, nullptr);
    ASSERT_NE(param->DefaultValue, nullptr);
    // The default is a node that keeps its introducing word as a raw token; the value 5 is not
    // among the raw tokens.
    EXPECT_EQ(rawTexts(param->DefaultValue), "DEFAULT");
}

// Shows what the raw tokens of a package body say about its shape: BEGIN is added only when there
// is an initialisation part, and BODY is there in every case. An empty body is accepted, whereas
// an empty package heading is among the refused forms. CREATE may be left out.
TEST(KxParserPlsqlUnits, PackageBodyForms) {
    struct Case {
        const char* id;
        const char* sql;
        const char* raw;
        int items;
        int initStatements;
    };
    const Case cases[] = {
        {"body-1.empty", "CREATE PACKAGE BODY p AS END;", "PACKAGE END BODY", 0, 0},
        {"body-1.only-begin", "PACKAGE BODY p IS BEGIN init; END p;", "PACKAGE END BODY BEGIN", 0,
         1},
        {"body-1.items", "CREATE PACKAGE BODY p IS x NUMBER; END;", "PACKAGE END BODY", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UnitParse p(c.sql);
        auto* pkg = p.root<TKxPlsql_Package>();
        ASSERT_NE(pkg, nullptr);
        EXPECT_EQ(rawTexts(pkg), c.raw);
        EXPECT_EQ(count(pkg->PackageItems), c.items);
        EXPECT_EQ(count(pkg->InitStatements), c.initStatements);
    }
}

// Covers each combination of IN, OUT and NOCOPY that the table lists, along with the two ways a
// parameter can end up without a name: a trailing comma and empty parentheses.
TEST(KxParserPlsqlUnits, ParameterModes) {
    UnitParse p(
        "CREATE PROCEDURE move_it (a NUMBER, b IN NUMBER := 1, c OUT DATE, d IN OUT t_rec,\n"
        "  e IN NOCOPY t_tab, f OUT NOCOPY t_tab, g IN OUT NOCOPY t_tab, ) IS\n"
        "BEGIN NULL; END;");
    auto* s = p.root<TKxPlsql_SubProgram>();
    ASSERT_NE(s, nullptr);
    auto* cor = dynamic_cast<TKxCreateOrReplace*>(s->CreateOrReplace);
    ASSERT_NE(cor, nullptr);
    // A plain CREATE still builds the node and leaves the OR token null, so a non-null
    // CreateOrReplace does not mean that OR REPLACE was written.
    EXPECT_EQ(cor->OrToken, nullptr);
    EXPECT_EQ(s->ProcedureName->getlasttoken()->DBObjType, ttObjProcedure);
    EXPECT_EQ(rawTexts(s->ParameterHolder), "( )");
    struct Expected {
        const char* name;
        // The mode is checked both as an enumerator and as the number in ModeValue, so renumbering
        // either one alone breaks the test. No keyword gives pioDefault with 1, which is distinct
        // from a written IN with 2.
        TParameterInOutMode mode;
        int modeValue;
        const char* tokens;  // IN, OUT, NOCOPY
    };
    const Expected params[] = {
        {"a", pioDefault, 1, "<nil> <nil> <nil>"},
        {"b", pioIN, 2, "IN <nil> <nil>"},
        {"c", pioOUT, 3, "<nil> OUT <nil>"},
        {"d", pioINOUT, 4, "IN OUT <nil>"},
        {"e", pioIN, 2, "IN <nil> NOCOPY"},
        {"f", pioOUT, 3, "<nil> OUT NOCOPY"},
        {"g", pioINOUT, 4, "IN OUT NOCOPY"},
        // The trailing "," gives a last parameter without a name.
        {"<nil>", pioDefault, 1, "<nil> <nil> <nil>"},
    };
    // Seven parameters are written, and the comma after g opens the eighth. The count is fatal
    // because the loop below relies on exactly these entries.
    ASSERT_EQ(count(s->ParameterList), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(params[i].name);
        // Inside the loop p is the parameter and hides the parse result p declared above.
        auto* p = item<TKxPlsql_ParameterDecl>(s->ParameterList, i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(p->NameToken), params[i].name);
        EXPECT_EQ(p->Mode, params[i].mode);
        EXPECT_EQ(p->ModeValue, params[i].modeValue);
        EXPECT_EQ(text(p->InToken) + " " + text(p->OutToken) + " " + text(p->NocopyToken),
                  params[i].tokens);
        // A comma is stored on the parameter that follows it, so the first one has none and the
        // nameless last one holds the trailing comma.
        EXPECT_EQ(text(p->SeparatorToken), i == 0 ? "<nil>" : ",");
    }
    // Empty parentheses: one parameter without a name.
    UnitParse empty("PROCEDURE p () IS BEGIN NULL; END;");
    auto* e = empty.root<TKxPlsql_SubProgram>();
    ASSERT_NE(e, nullptr);
    // Without CREATE the node is absent altogether, in contrast to the plain CREATE above.
    EXPECT_EQ(e->CreateOrReplace, nullptr);
    ASSERT_EQ(count(e->ParameterList), 1);
    EXPECT_EQ(item<TKxPlsql_ParameterDecl>(e->ParameterList, 0)->NameToken, nullptr);
}

// Follows the optional parts of a function heading and the forms that name an implementation type
// in place of a body. Those have neither BEGIN nor END, so their raw tokens shrink to "FUNCTION".
// The last case has no ";" and is accepted as well.
TEST(KxParserPlsqlUnits, FunctionForms) {
    struct Case {
        const char* id;
        const char* sql;
        // The expected hints as options() renders them. An empty string stands for no hint,
        // whether the list is null or empty.
        const char* options;
        const char* pipelined;
        const char* authid;
        const char* raw;
    };
    const Case cases[] = {
        // Right after the return type PIPELINED is an option; after AUTHID it is the function's.
        {"fn-1.pipelined-option",
         "CREATE FUNCTION f RETURN t_tab PIPELINED IS BEGIN PIPE ROW (1); RETURN; END;",
         "PIPELINED", "<nil>", "<nil>", "FUNCTION BEGIN END"},
        {"fn-1.pipelined-after-authid",
         "CREATE FUNCTION f RETURN t_tab DETERMINISTIC AUTHID DEFINER PIPELINED IS BEGIN RETURN; "
         "END;",
         "DETERMINISTIC", "PIPELINED", "DEFINER", "FUNCTION BEGIN END"},
        {"fn-1.options",
         "FUNCTION f RETURN NUMBER PARALLEL_ENABLE RESULT_CACHE RELIES_ON () IS BEGIN RETURN 1; "
         "END;",
         "PARALLEL_ENABLE | RESULT_CACHE RELIES_ON ( )", "<nil>", "<nil>", "FUNCTION BEGIN END"},
        {"fn-1.aggregate",
         "CREATE OR REPLACE FUNCTION agg (x NUMBER) RETURN NUMBER AGGREGATE USING agg_impl;", "",
         "<nil>", "<nil>", "FUNCTION"},
        {"fn-1.pipelined-using",
         "CREATE FUNCTION f RETURN t_tab AUTHID CURRENT_USER PIPELINED USING impl_t", "",
         "PIPELINED", "CURRENT_USER", "FUNCTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UnitParse p(c.sql);
        auto* s = p.root<TKxPlsql_SubProgram>();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->IsFunction);
        EXPECT_EQ(s->ProcedureName->getlasttoken()->DBObjType, ttObjFunction);
        EXPECT_EQ(options(s->FuncHints), c.options);
        EXPECT_EQ(text(s->PipelinedToken), c.pipelined);
        // Token2 is the word after AUTHID. The clause is optional, so it is tested before it is
        // read, and its absence is mapped to the same "<nil>" that text() uses.
        EXPECT_EQ(s->AuthidClause != nullptr ? text(s->AuthidClause->Token2) : "<nil>", c.authid);
        EXPECT_EQ(rawTexts(s), c.raw);
    }
    // Parsed apart from the table because it checks fields the table has no column for. The
    // schema-qualified name shows that the implementation type is a full name and not a single
    // token.
    UnitParse agg("CREATE FUNCTION agg (x NUMBER) RETURN NUMBER AGGREGATE USING sch.agg_impl;");
    auto* s = agg.root<TKxPlsql_SubProgram>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->AggregateToken) + " " + text(s->UsingToken), "AGGREGATE USING");
    EXPECT_EQ(name(s->ImplementationType), "sch.agg_impl");
    // USING takes the place of IS and a body, so both the IS token and the statement list are
    // null.
    EXPECT_EQ(s->IsAsToken, nullptr);
    EXPECT_EQ(s->Statements, nullptr);
    EXPECT_EQ(text(s->SemicolonToken), ";");
}

// An anonymous block takes the same declarations as a package body and builds the same classes:
// the heading of twice ended by ";" is a spec, and the definitions of show and twice are
// subprograms. The root is a TKxPlsql_Block, as no unit surrounds them.
TEST(KxParserPlsqlUnits, LocalSubprogramsInBlocks) {
    UnitParse p(
        "DECLARE\n"
        "  FUNCTION twice (n NUMBER) RETURN NUMBER;\n"
        "  PROCEDURE show (n NUMBER) IS BEGIN dbms_output.put_line(twice(n)); END;\n"
        "  FUNCTION twice (n NUMBER) RETURN NUMBER IS BEGIN RETURN n * 2; END twice;\n"
        "BEGIN\n"
        "  show(21);\n"
        "END;");
    auto* b = p.root<TKxPlsql_Block>();
    ASSERT_NE(b, nullptr);
    TKx_List* decls = b->DeclSection->Declarations;
    EXPECT_EQ(classes(decls), "TKxPlsql_ProcedureSpecStmt TKxPlsql_SubProgram TKxPlsql_SubProgram");
    // The ";" after each END belongs to that subprogram and is not left over for the block.
    for (int i = 0; i < count(decls); ++i)
        EXPECT_EQ(text(item<TKxPlsql_Stmt>(decls, i)->SemicolonToken), ";");
}

// Every case breaks on the same declaration, "x NUMBER NUMBER;", placed first in a different kind
// of unit.
TEST(KxParserPlsqlUnits, FailedDeclarationStartsAfterHeading) {
    // A failed first declaration takes its tokens from after the subprogram's IS or the
    // trigger's heading, not the heading's own; the rest of the unit is still built.
    using Declarations = std::function<TKx_List*(TKx_Node*)>;
    struct Case {
        const char* id;
        const char* sql;
        // Finds the declaration list that holds the failure. Each unit kind keeps it in another
        // place, so each case brings its own way down from the root.
        Declarations declarations;
        const char* dummy;
    };
    const Case cases[] = {
        {"fail-1.package-body",
         "PACKAGE BODY p IS\n"
         "  PROCEDURE a IS BEGIN NULL; END;\n"
         "  PROCEDURE b IS x NUMBER NUMBER; BEGIN NULL; END;\n"
         "END;",
         [](TKx_Node* root) {
             // Index 1 is procedure b. The intact procedure a before it shows that the failed
             // stretch begins inside b and does not reach back into earlier members.
             auto* b = item<TKxPlsql_SubProgram>(dynamic_cast<TKxPlsql_Package*>(root)->PackageItems, 1);
             return b != nullptr ? b->Declarations : nullptr;
         },
         " x NUMBER NUMBER;"},
        {"fail-1.function",
         "CREATE FUNCTION f RETURN NUMBER IS x NUMBER NUMBER; BEGIN RETURN 1; END;",
         [](TKx_Node* root) { return dynamic_cast<TKxPlsql_SubProgram*>(root)->Declarations; },
         " x NUMBER NUMBER;"},
        {"fail-1.trigger",
         "CREATE TRIGGER t BEFORE INSERT ON emp FOR EACH ROW\nDECLARE x NUMBER NUMBER; BEGIN NULL; "
         "END;",
         [](TKx_Node* root) {
             return dynamic_cast<TKxPlsql_Trigger*>(root)->TriggerBody->DeclSection->Declarations;
         },
         "\r\nDECLARE x NUMBER NUMBER;"},
        {"fail-1.type-body",
         "CREATE TYPE BODY t AS MEMBER PROCEDURE p IS x NUMBER NUMBER; BEGIN NULL; END; END;",
         [](TKx_Node* root) {
             auto* m =
                 item<TKxPlsql_SubProgram>(dynamic_cast<TKxPlsql_CreateType*>(root)->Members, 0);
             return m != nullptr ? m->Declarations : nullptr;
         },
         " x NUMBER NUMBER;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UnitParse p(c.sql);
        // The parser recovers, so it returns 0 although it reported an error. The message count
        // has to be checked separately, and root<T>() cannot be used here because it demands that
        // there be no messages.
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(p.messages.size(), 1u);
        ASSERT_NE(p.parser.rootNode, nullptr);
        // The failed declaration is not dropped: a TKxPlsql_DummyStmt takes its place in the list
        // and keeps its tokens.
        auto* dummy = item<TKxPlsql_DummyStmt>(c.declarations(p.parser.rootNode), 0);
        ASSERT_NE(dummy, nullptr);
        // Joined with nothing in between and with blanks kept, unlike stretchText, because the
        // exact first token matters. " x NUMBER NUMBER;" starts with the blank right after IS. In
        // the trigger case the stretch starts at the line break before DECLARE, whose token text
        // is compared as "\r\n".
        std::string dummyText;
        for (int i = 0; i < dummy->Tokens->Count(); ++i)
            dummyText += text(dummy->Tokens->GetItem(i));
        EXPECT_EQ(dummyText, c.dummy);
    }
}

// One trigger with every optional part of its heading in the accepted order: events, REFERENCING,
// FOR EACH ROW, ENABLE, then WHEN. Two of the refused forms differ just in swapping parts of this
// order.
TEST(KxParserPlsqlUnits, DmlTriggers) {
    UnitParse p(
        "CREATE OR REPLACE TRIGGER hr.emp_audit\n"
        "  BEFORE INSERT OR UPDATE OF sal, comm OR DELETE ON emp\n"
        "  REFERENCING OLD AS o NEW n PARENT AS p\n"
        "  FOR EACH ROW ENABLE\n"
        "  WHEN (n.sal > 1000)\n"
        "DECLARE\n"
        "  v_user VARCHAR2(30) := USER;\n"
        "BEGIN\n"
        "  IF INSERTING THEN\n"
        "    INSERT INTO audit_t VALUES (:n.empno, v_user);\n"
        "  END IF;\n"
        "END emp_audit;");
    auto* t = p.root<TKxPlsql_Trigger>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text(t->StartToken), "CREATE");
    // The trigger's end is its closing name; the ";" is kept in SemicolonToken and lies outside
    // the range from start to end.
    EXPECT_EQ(text(t->EndToken), "emp_audit");
    EXPECT_EQ(text(t->TriggerToken), "TRIGGER");
    EXPECT_EQ(name(t->TriggerName), "hr.emp_audit");
    EXPECT_EQ(text(t->SemicolonToken), ";");
    ASSERT_NE(t->TriggerBody, nullptr);
    // The trigger body is a block node, so DECLARE and its contents are reached through
    // DeclSection as in an anonymous block.
    EXPECT_EQ(count(t->TriggerBody->DeclSection->Declarations), 1);
    EXPECT_EQ(t->CallStatement, nullptr);
    ASSERT_NE(t->WhenNode, nullptr);
    // The node keeps WHEN and both parentheses as its three tokens, and the condition between them
    // is in Node1.
    EXPECT_EQ(text(t->WhenNode->Token1) + text(t->WhenNode->Token2) + text(t->WhenNode->Token3),
              "WHEN()");
    EXPECT_NE(dynamic_cast<TKxCustomExpression*>(t->WhenNode->Node1), nullptr);

    auto* clause = dynamic_cast<TKxSimpleDmlTriggerClause*>(t->TriggerClause);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->FireMode, fmBefore);
    EXPECT_EQ(text(clause->Timing->Token1), "BEFORE");
    // The event clause holds more than the events: the table name, REFERENCING, FOR EACH ROW and
    // ENABLE hang on it too, while WHEN stays on the trigger itself.
    TKxDmlEventClause* events = clause->EventClause;
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(name(events->ObjectName), "emp");
    EXPECT_EQ(text(events->EnableDisableToken), "ENABLE");
    ASSERT_NE(events->ForEachRow, nullptr);
    EXPECT_EQ(text(events->ForEachRow->Token3), "ROW");
    ASSERT_EQ(count(events->Events), 3);
    auto* insert = item<TKxDmlEventOperation>(events->Events, 0);
    auto* update = item<TKxDmlEventOperation>(events->Events, 1);
    auto* del = item<TKxDmlEventOperation>(events->Events, 2);
    EXPECT_EQ(insert->Kind, dmlInsert);
    // UPDATE with a column list has its own kind, dmlUpdateOf. As with parameters, the separator
    // belongs to the later element: OR is stored on the UPDATE event, and the comma between sal
    // and comm is stored on comm.
    EXPECT_EQ(update->Kind, dmlUpdateOf);
    EXPECT_EQ(text(update->SeparatorToken), "OR");
    EXPECT_EQ(text(update->OfToken), "OF");
    ASSERT_EQ(count(update->Columns), 2);
    EXPECT_EQ(text(item<TKx_Attr>(update->Columns, 1)->SeparatorToken), ",");
    EXPECT_EQ(del->Kind, dmlDelete);
    auto* ref = dynamic_cast<TKx_OracleReferencingClause*>(events->ReferencingClause);
    ASSERT_NE(ref, nullptr);
    ASSERT_EQ(count(ref->Items), 3);
    // AS is optional before the new name, so "NEW n" leaves the second token null while Node1
    // still holds the name.
    const char* items[] = {"OLD AS", "NEW <nil>", "PARENT AS"};
    for (int i = 0; i < 3; ++i) {
        auto* r = item<TKx_DummyNode>(ref->Items, i);
        EXPECT_EQ(text(r->Token1) + " " + text(r->Token2), items[i]);
        EXPECT_NE(r->Node1, nullptr);
    }
}

// Checks which clause class each kind of trigger gets. The timing word decides between simple and
// compound: FOR gives the compound class even when a plain block follows, as in trg-1.for-block.
// Events on a schema or database give the non-DML class.
TEST(KxParserPlsqlUnits, TriggerClauses) {
    struct Case {
        const char* id;
        const char* sql;
        const char* clauseClass;
        int fireMode;
        const char* start;
        // Text of the trigger's last token. It is END or the name after it for a block, but the
        // ";" for the CALL form, whose statement takes the semicolon in.
        const char* end;
    };
    const Case cases[] = {
        {"trg-1.no-create", "TRIGGER t AFTER DELETE ON emp BEGIN NULL; END;",
         "TKxSimpleDmlTriggerClause", fmAfter, "TRIGGER", "END"},
        {"trg-1.instead-of",
         "CREATE TRIGGER t INSTEAD OF DELETE ON v FOR EACH ROW BEGIN NULL; END;",
         "TKxSimpleDmlTriggerClause", fmInsteadOf, "CREATE", "END"},
        {"trg-1.statement", "CREATE TRIGGER t AFTER UPDATE ON emp BEGIN NULL; END t;",
         "TKxSimpleDmlTriggerClause", fmAfter, "CREATE", "t"},
        {"trg-1.call",
         "CREATE TRIGGER t BEFORE INSERT ON emp FOR EACH ROW CALL pkg.check_row(:new.id);",
         "TKxSimpleDmlTriggerClause", fmBefore, "CREATE", ";"},
        {"trg-1.for-block", "CREATE TRIGGER t FOR INSERT ON emp BEGIN NULL; END;",
         "TKxCompoundDmlTriggerClause", fmFor, "CREATE", "END"},
        // A compound body keeps its sections: the trigger ends at its END name.
        {"trg-1.compound",
         "CREATE OR REPLACE TRIGGER t FOR INSERT OR UPDATE ON emp COMPOUND TRIGGER\n"
         "  g_rows PLS_INTEGER := 0;\n"
         "  BEFORE STATEMENT IS BEGIN g_rows := 0; END BEFORE STATEMENT;\n"
         "  AFTER EACH ROW IS BEGIN g_rows := g_rows + 1; EXCEPTION WHEN OTHERS THEN NULL; END "
         "AFTER EACH ROW;\n"
         "  AFTER STATEMENT IS BEGIN log_rows(g_rows); END AFTER STATEMENT;\n"
         "END t;",
         "TKxCompoundDmlTriggerClause", fmFor, "CREATE", "t"},
        {"trg-1.ddl", "CREATE TRIGGER t AFTER CREATE OR ALTER OR DROP ON SCHEMA BEGIN NULL; END;",
         "TKxNonDmlTriggerClause", fmAfter, "CREATE", "END"},
        {"trg-1.database", "CREATE TRIGGER t AFTER LOGON OR SHUTDOWN ON DATABASE BEGIN NULL; END;",
         "TKxNonDmlTriggerClause", fmAfter, "CREATE", "END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UnitParse p(c.sql);
        auto* t = p.root<TKxPlsql_Trigger>();
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t->TriggerClause, nullptr);
        EXPECT_STREQ(t->TriggerClause->ClassName(), c.clauseClass);
        // The three clause classes are tried in turn, as each is read for its own FireMode. The -1
        // remains if none of them matches and then fails the comparison.
        int fireMode = -1;
        if (auto* s = dynamic_cast<TKxSimpleDmlTriggerClause*>(t->TriggerClause))
            fireMode = s->FireMode;
        if (auto* s = dynamic_cast<TKxCompoundDmlTriggerClause*>(t->TriggerClause))
            fireMode = s->FireMode;
        if (auto* s = dynamic_cast<TKxNonDmlTriggerClause*>(t->TriggerClause))
            fireMode = s->FireMode;
        EXPECT_EQ(fireMode, c.fireMode);
        EXPECT_EQ(text(t->StartToken), c.start);
        EXPECT_EQ(text(t->EndToken), c.end);
        // The node for CREATE has to be null exactly when the unit starts at TRIGGER, so the start
        // column serves as the expected value for both checks.
        EXPECT_EQ(t->CreateOrReplace == nullptr, std::string(c.start) == "TRIGGER");
    }
    // The CALL body is captured through its ";" and owned by the trigger.
    UnitParse call(
        "CREATE TRIGGER t BEFORE INSERT ON emp FOR EACH ROW CALL pkg.check_row(:new.id)\n");
    auto* t = call.root<TKxPlsql_Trigger>();
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->CallStatement, nullptr);
    // The CALL is kept as a full SQL statement with its own type and tokens, not as a
    // one-statement block, so TriggerBody stays null. This text has no ";", which shows that the
    // statement may also end with the input.
    EXPECT_EQ(t->CallStatement->SqlStatementType, sstOracleCall);
    EXPECT_EQ(text(t->CallStatement->StartToken), "CALL");
    EXPECT_EQ(t->TriggerBody, nullptr);

    UnitParse nested(
        "CREATE TRIGGER t INSTEAD OF INSERT ON NESTED TABLE emps OF dept_v BEGIN NULL; END;");
    auto* n = nested.root<TKxPlsql_Trigger>();
    ASSERT_NE(n, nullptr);
    auto* clause = dynamic_cast<TKxSimpleDmlTriggerClause*>(n->TriggerClause);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(text(clause->Timing->Token2), "OF");
    EXPECT_EQ(text(clause->EventClause->NestedToken) + " " + text(clause->EventClause->TableToken),
              "NESTED TABLE");
    // With NESTED TABLE there are two names: ObjectName is the nested table emps, and ObjectName2
    // is the view dept_v after OF.
    EXPECT_EQ(name(clause->EventClause->ObjectName), "emps");
    EXPECT_EQ(name(clause->EventClause->ObjectName2), "dept_v");
}

TEST(KxParserPlsqlUnits, DdlAndDatabaseEvents) {
    {
        UnitParse p(
            "CREATE TRIGGER t BEFORE ASSOCIATE STATISTICS OR TRUNCATE OR DDL ON scott.SCHEMA BEGIN "
            "NULL; END;");
        auto* t = p.root<TKxPlsql_Trigger>();
        ASSERT_NE(t, nullptr);
        auto* c = dynamic_cast<TKxNonDmlTriggerClause*>(t->TriggerClause);
        ASSERT_NE(c, nullptr);
        // The optional owner before SCHEMA has its own token and dot. DDL events fill DdlEvents
        // and leave DatabaseEvents null, and one trigger cannot mix the two, as the refused forms
        // show.
        EXPECT_TRUE(c->OnSchema);
        EXPECT_FALSE(c->OnDatabase);
        EXPECT_EQ(text(c->SchemaOwnerToken) + text(c->DotToken) + text(c->SchemaToken),
                  "scott.SCHEMA");
        EXPECT_EQ(c->DatabaseEvents, nullptr);
        ASSERT_EQ(count(c->DdlEvents), 3);
        auto* assoc = item<TKxDdlEventOperation>(c->DdlEvents, 0);
        // ASSOCIATE STATISTICS is one event of two words, so the three events in the text give
        // three entries and the second word goes into OperatorToken2.
        EXPECT_EQ(assoc->Kind, ddlAssociateStatistics);
        EXPECT_EQ(text(assoc->OperatorToken) + " " + text(assoc->OperatorToken2),
                  "ASSOCIATE STATISTICS");
        EXPECT_EQ(item<TKxDdlEventOperation>(c->DdlEvents, 1)->Kind, ddlTruncate);
        EXPECT_EQ(text(item<TKxDdlEventOperation>(c->DdlEvents, 1)->SeparatorToken), "OR");
        EXPECT_EQ(item<TKxDdlEventOperation>(c->DdlEvents, 2)->Kind, ddlDDl);
    }
    // Database event words are compared without letter case; an unknown word keeps kind 0.
    struct Case {
        // The words are put into the trigger text as written, to bring out the letter-case rule.
        // DB_ROLE_CHANGE is expected with the same kind as SERVERERROR, so Kind alone does not
        // tell an unrecognised word from that event.
        const char* words;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"LOGON OR SHUTDOWN", {dbLogon, dbShutdown}},
        {"logoff OR StartUp OR suspend", {dbLogOff, dbStartup, dbSuspend}},
        {"SERVERERROR OR DB_ROLE_CHANGE", {dbServerError, dbServerError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        UnitParse p(std::string("CREATE TRIGGER t AFTER ") + c.words +
                    " ON DATABASE BEGIN NULL; END;");
        auto* t = p.root<TKxPlsql_Trigger>();
        ASSERT_NE(t, nullptr);
        auto* cl = dynamic_cast<TKxNonDmlTriggerClause*>(t->TriggerClause);
        ASSERT_NE(cl, nullptr);
        EXPECT_TRUE(cl->OnDatabase);
        // Fatal, because the loop below dereferences item() for each expected kind, and item()
        // returns null past the end of the list.
        ASSERT_EQ(count(cl->DatabaseEvents), static_cast<int>(c.kinds.size()));
        for (size_t i = 0; i < c.kinds.size(); ++i)
            EXPECT_EQ(
                item<TKxDatabaseEventOperation>(cl->DatabaseEvents, static_cast<int>(i))->Kind,
                c.kinds[i]);
    }
}

// A type with two attributes, six methods and both closing properties. The methods are addressed
// by position: age 0, reset 1, compare 2, show 3, then the two constructors at 4 and 5.
TEST(KxParserPlsqlUnits, ObjectTypeDeclaration) {
    UnitParse p(
        "CREATE OR REPLACE TYPE person_t OID 'A1B2' AUTHID DEFINER AS OBJECT (\n"
        "  name  VARCHAR2(60),\n"
        "  year  NUMBER(4),\n"
        "  MEMBER FUNCTION age RETURN NUMBER DETERMINISTIC,\n"
        "  STATIC PROCEDURE reset,\n"
        "  ORDER MEMBER FUNCTION compare (o person_t) RETURN INTEGER,\n"
        "  OVERRIDING NOT FINAL MEMBER PROCEDURE show,\n"
        "  CONSTRUCTOR FUNCTION person_t RETURN SELF AS RESULT,\n"
        "  CONSTRUCTOR FUNCTION person_t (name VARCHAR2) RETURN SELF AS RESULT\n"
        "    AS LANGUAGE JAVA NAME 'pkg.Person.make(java.lang.String)'\n"
        ") NOT FINAL NOT INSTANTIABLE;");
    auto* t = p.root<TKxPlsql_CreateType>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text(t->TypeToken), "TYPE");
    EXPECT_EQ(name(t->TypeName), "person_t");
    EXPECT_EQ(text(t->OidToken) + " " + text(t->OidValueToken), "OID 'A1B2'");
    EXPECT_EQ(text(t->AuthidToken) + " " + text(t->AuthidNameToken), "AUTHID DEFINER");
    EXPECT_EQ(text(t->IsAsToken) + " " + text(t->ObjectToken), "AS OBJECT");
    EXPECT_EQ(t->UnderToken, nullptr);
    EXPECT_EQ(text(t->LeftParenToken) + text(t->RightParenToken), "()");
    ASSERT_EQ(count(t->Attributes), 2);
    auto* year = item<TKxPlsql_AttributeDatatype>(t->Attributes, 1);
    EXPECT_EQ(text(year->NameToken), "year");
    EXPECT_EQ(text(year->SeparatorToken), ",");
    // The "," between the last attribute and the first method is the type's own.
    EXPECT_EQ(text(t->CommaToken), ",");
    ASSERT_EQ(count(t->ElementSpecs), 6);
    // The first method has no separator because the comma before it went to the type's CommaToken.
    // From the second method on, each one holds the comma in front of it.
    EXPECT_EQ(item<TKxPlsql_ElementSpec>(t->ElementSpecs, 0)->SeparatorToken, nullptr);
    EXPECT_EQ(text(item<TKxPlsql_ElementSpec>(t->ElementSpecs, 1)->SeparatorToken), ",");
    ASSERT_NE(t->FinalClause, nullptr);
    EXPECT_EQ(text(t->FinalClause->Token1) + " " + text(t->FinalClause->Token2), "NOT FINAL");
    EXPECT_EQ(text(t->InstantiableClause->Token1) + " " + text(t->InstantiableClause->Token2),
              "NOT INSTANTIABLE");
    EXPECT_EQ(text(t->SemicolonToken), ";");

    // An element fills the field that suits its kind: SubprogramSpec for MEMBER and STATIC
    // methods, MapOrderSpec for an ORDER method, ConstructorSpec for a constructor. Code that
    // reads elements has to test for null before using one of them.
    auto* age = item<TKxPlsql_ElementSpec>(t->ElementSpecs, 0)->SubprogramSpec;
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(text(age->MethodKindToken), "MEMBER");
    EXPECT_EQ(options(age->FuncHints), "DETERMINISTIC");
    EXPECT_EQ(text(item<TKxPlsql_ElementSpec>(t->ElementSpecs, 1)->SubprogramSpec->MethodKindToken),
              "STATIC");
    auto* compare = item<TKxPlsql_ElementSpec>(t->ElementSpecs, 2);
    ASSERT_NE(compare->MapOrderSpec, nullptr);
    EXPECT_EQ(compare->SubprogramSpec, nullptr);
    EXPECT_EQ(text(compare->MapOrderSpec->MapOrderToken) + " " +
                  text(compare->MapOrderSpec->MethodKindToken),
              "ORDER MEMBER");
    // OVERRIDING and NOT FINAL are two clauses, the second made of two tokens. They sit on the
    // element, while MEMBER stays with the subprogram spec inside it.
    auto* show = item<TKxPlsql_ElementSpec>(t->ElementSpecs, 3);
    ASSERT_EQ(count(show->InheritanceClauses), 2);
    EXPECT_EQ(text(item<TKx_DummyNode>(show->InheritanceClauses, 0)->Token1), "OVERRIDING");
    EXPECT_EQ(text(item<TKx_DummyNode>(show->InheritanceClauses, 1)->Token1) + " " +
                  text(item<TKx_DummyNode>(show->InheritanceClauses, 1)->Token2),
              "NOT FINAL");
    EXPECT_EQ(text(show->SubprogramSpec->MethodKindToken), "MEMBER");

    // A constructor without parameters leaves both parentheses and the list null. RETURN SELF AS
    // RESULT is kept as four separate tokens, and its AS is not the AS that introduces a call
    // clause, which goes to IsAsToken.
    auto* bare = item<TKxPlsql_ElementSpec>(t->ElementSpecs, 4)->ConstructorSpec;
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->LeftParenToken, nullptr);
    EXPECT_EQ(bare->ParameterList, nullptr);
    EXPECT_EQ(bare->RightParenToken, nullptr);
    EXPECT_EQ(text(bare->ReturnToken) + text(bare->SelfToken) + text(bare->AsToken) +
                  text(bare->ResultToken),
              "RETURNSELFASRESULT");
    EXPECT_EQ(bare->CallSpec, nullptr);
    auto* java = item<TKxPlsql_ElementSpec>(t->ElementSpecs, 5)->ConstructorSpec;
    ASSERT_NE(java, nullptr);
    EXPECT_EQ(text(java->LeftParenToken) + text(java->RightParenToken), "()");
    EXPECT_EQ(count(java->ParameterList), 1);
    EXPECT_EQ(text(java->IsAsToken), "AS");
    // The call clause starts at LANGUAGE; the AS before it is outside the stretch.
    EXPECT_EQ(stretchText(java->CallSpec),
              "LANGUAGE JAVA NAME 'pkg.Person.make(java.lang.String)'");
}

TEST(KxParserPlsqlUnits, TypeForms) {
    {
        UnitParse p("CREATE TYPE person_t;");
        auto* t = p.root<TKxPlsql_CreateType>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(name(t->TypeName), "person_t");
        // An incomplete type is just its name, so there is neither an IS or AS token nor an
        // attribute list.
        EXPECT_EQ(t->IsAsToken, nullptr);
        EXPECT_EQ(t->Attributes, nullptr);
    }
    {
        UnitParse p("CREATE TYPE emp_t UNDER person_t (empno NUMBER) NOT FINAL");
        auto* t = p.root<TKxPlsql_CreateType>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(text(t->UnderToken), "UNDER");
        EXPECT_EQ(name(t->SupertypeName), "person_t");
        // A subtype goes straight from UNDER and its supertype to the attributes, without IS or
        // OBJECT. Putting IS before UNDER is one of the refused forms. The missing ";" at the end
        // is accepted.
        EXPECT_EQ(t->IsAsToken, nullptr);
        EXPECT_EQ(t->ObjectToken, nullptr);
        EXPECT_EQ(t->InstantiableClause, nullptr);
    }
    {
        UnitParse p("CREATE OR REPLACE TYPE num_list AS TABLE OF NUMBER(10);");
        // A schema-level collection type does not give a TKxPlsql_CreateType. It gives the class
        // used for a TYPE declaration inside a package, here with CreateOrReplace filled in, so
        // code that looks for created types has to handle these roots as well.
        auto* t = p.root<TKxPlsql_TableTypeDefStmt>();
        ASSERT_NE(t, nullptr);
        EXPECT_NE(dynamic_cast<TKxCreateOrReplace*>(t->CreateOrReplace), nullptr);
        EXPECT_EQ(rawTexts(t), "TYPE TABLE OF");
        EXPECT_EQ(text(t->SemicolonToken), ";");
    }
    {
        UnitParse p("CREATE TYPE phones OID '5A' IS VARYING ARRAY (10) OF VARCHAR2(20) NOT NULL");
        auto* t = p.root<TKxPlsql_VarrayTypeDefStmt>();
        ASSERT_NE(t, nullptr);
        // Form 2 is the expected value for the two words VARYING ARRAY. The limit 10 has its own
        // field, so the raw tokens show the parentheses with nothing between them.
        EXPECT_EQ(t->ArrayForm, 2);
        EXPECT_EQ(text(t->OidToken) + " " + text(t->OidValue), "OID '5A'");
        EXPECT_EQ(text(t->SizeLimit), "10");
        EXPECT_EQ(t->IsNotNull, 1);
        EXPECT_EQ(rawTexts(t), "TYPE VARYING ARRAY ( ) OF");
    }
}

// Uses the same class as the type declaration, with BodyToken set and the methods in Members as
// full subprograms. The four members are a constructor, a MEMBER function, a STATIC procedure and
// an ORDER function.
TEST(KxParserPlsqlUnits, TypeBody) {
    UnitParse p(
        "CREATE OR REPLACE TYPE BODY person_t AS\n"
        "  CONSTRUCTOR FUNCTION person_t (name VARCHAR2) RETURN SELF AS RESULT IS\n"
        "  BEGIN\n"
        "    SELF.name := name;\n"
        "    RETURN;\n"
        "  EXCEPTION\n"
        "    WHEN VALUE_ERROR THEN RAISE;\n"
        "  END;\n"
        "  MEMBER FUNCTION age RETURN NUMBER IS BEGIN RETURN 0; END age;\n"
        "  STATIC PROCEDURE reset IS BEGIN NULL; END;\n"
        "  ORDER MEMBER FUNCTION compare (o person_t) RETURN INTEGER IS\n"
        "  BEGIN\n"
        "    RETURN CASE WHEN name < o.name THEN -1 WHEN name > o.name THEN 1 ELSE 0 END;\n"
        "  END;\n"
        "END;");
    auto* t = p.root<TKxPlsql_CreateType>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(text(t->BodyToken), "BODY");
    EXPECT_EQ(text(t->IsAsToken), "AS");
    EXPECT_EQ(text(t->EndToken), "END");
    ASSERT_EQ(count(t->Members), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(item<TKxPlsql_SubProgram>(t->Members, i)->SemicolonToken), ";");

    auto* ctor = item<TKxPlsql_SubProgram>(t->Members, 0);
    ASSERT_NE(ctor, nullptr);
    EXPECT_EQ(text(ctor->ConstructorToken), "CONSTRUCTOR");
    // A constructor keeps the function flag false; its name is marked as a procedure's.
    EXPECT_FALSE(ctor->IsFunction);
    EXPECT_EQ(ctor->ProcedureName->getlasttoken()->DBObjType, ttObjProcedure);
    // RETURN SELF AS RESULT names no datatype, so ReturnType is null and the four words have
    // fields of their own.
    EXPECT_EQ(ctor->ReturnType, nullptr);
    EXPECT_EQ(text(ctor->SelfReturnToken) + text(ctor->SelfToken) + text(ctor->SelfAsToken) +
                  text(ctor->ResultToken),
              "RETURNSELFASRESULT");
    EXPECT_EQ(rawTexts(ctor), "FUNCTION BEGIN END");
    EXPECT_EQ(text(ctor->ExceptionToken), "EXCEPTION");
    EXPECT_EQ(count(ctor->ExceptionHandlers), 1);

    EXPECT_EQ(text(item<TKxPlsql_SubProgram>(t->Members, 1)->MethodKindToken), "MEMBER");
    EXPECT_EQ(text(item<TKxPlsql_SubProgram>(t->Members, 2)->MethodKindToken), "STATIC");
    auto* compare = item<TKxPlsql_SubProgram>(t->Members, 3);
    // For a method with a body the ORDER word is on the subprogram itself, not on a separate spec
    // node as in the type declaration.
    EXPECT_EQ(text(compare->MapOrderToken) + " " + text(compare->MethodKindToken), "ORDER MEMBER");

    // A constructor implemented by a call clause has no body and keeps only FUNCTION.
    UnitParse java(
        "CREATE TYPE BODY t AS CONSTRUCTOR FUNCTION t RETURN SELF AS RESULT AS LANGUAGE JAVA NAME "
        "'T.make()'; END;");
    auto* j = java.root<TKxPlsql_CreateType>();
    ASSERT_NE(j, nullptr);
    auto* c = item<TKxPlsql_SubProgram>(j->Members, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(rawTexts(c), "FUNCTION");
    EXPECT_EQ(c->Statements, nullptr);
}

// The forms of the database's own install scripts: the type's properties in either order or
// alone, the inheritance words repeated in a type body, the OID of an incomplete type.
TEST(KxParserPlsqlUnits, ObjectTypeFormsOfVendorScripts) {
    const char* cases[] = {
        "CREATE TYPE t AS OBJECT (a NUMBER) INSTANTIABLE NOT FINAL;",
        "CREATE TYPE t AS OBJECT (a NUMBER) NOT INSTANTIABLE NOT FINAL;",
        "CREATE TYPE t AS OBJECT (a NUMBER) NOT FINAL NOT INSTANTIABLE;",
        "CREATE TYPE t AS OBJECT (a NUMBER) NOT INSTANTIABLE;",
        "CREATE TYPE t UNDER s (b NUMBER, OVERRIDING MEMBER FUNCTION f RETURN NUMBER) FINAL;",
        "CREATE TYPE BODY t AS OVERRIDING MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; END; "
        "END;",
        "CREATE TYPE BODY t AS NOT OVERRIDING FINAL MAP MEMBER FUNCTION f RETURN NUMBER IS BEGIN "
        "RETURN 1; END; END;",
        "CREATE TYPE t OID '19A57209ECB73F91E03400400B40BBE3';",
        "CREATE TYPE t OID '19A57209ECB73F91E03400400B40BBE3' AS OBJECT (a NUMBER);",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        UnitParse p(sql);
        // Both checks are needed: a recovered error also returns 0 and shows itself just in the
        // messages. The trees are not examined here.
        EXPECT_EQ(p.result, 0);
        EXPECT_TRUE(p.messages.empty());
    }
}

// Marks the outer edge of the grammar, with each text close to an accepted one. A type body
// refuses a name after END, for example, while a package accepts it, and DETERMINISTIC is refused
// on a created procedure but accepted on a function.
TEST(KxParserPlsqlUnits, RefusedForms) {
    const char* cases[] = {
        "CREATE PACKAGE p AS END;",                                    // no item
        "CREATE PACKAGE BODY p AUTHID DEFINER AS x NUMBER; END;",      // AUTHID in a body
        "CREATE PROCEDURE p DETERMINISTIC IS BEGIN NULL; END;",        // option, CREATE PROCEDURE
        "CREATE TYPE t AS OBJECT (MEMBER PROCEDURE p);",               // no attribute
        "CREATE TYPE t AS OBJECT (MEMBER PROCEDURE p, a NUMBER);",     // methods first
        "CREATE TYPE t IS UNDER s (a NUMBER);",                        // IS before UNDER
        "CREATE TYPE BODY t AS MEMBER PROCEDURE p IS BEGIN NULL; END END;",  // member without ";"
        "CREATE TYPE BODY t AS MEMBER PROCEDURE p IS BEGIN NULL; END; END t;",  // name after END
        "CREATE TRIGGER t INSTEAD OF CREATE ON SCHEMA BEGIN NULL; END;",        // INSTEAD OF DDL
        "CREATE TRIGGER t AFTER CREATE OR LOGON ON SCHEMA BEGIN NULL; END;",    // mixed events
        "CREATE TRIGGER t BEFORE INSERT ON emp FOR EACH ROW REFERENCING NEW AS n BEGIN NULL; END;",
        "CREATE TRIGGER t BEFORE INSERT ON emp ENABLE FOR EACH ROW BEGIN NULL; END;",
    };
    for (const char* sql : cases) {
        SCOPED_TRACE(sql);
        UnitParse p(sql);
        // A refusal returns 1 as well as reporting a message, unlike a failed declaration inside a
        // unit, which is recovered from and returns 0.
        EXPECT_EQ(p.result, 1);
        EXPECT_FALSE(p.messages.empty());
    }
}

TEST(KxParserPlsqlUnits, CorpusUnitsParse) {
    // Every package, procedure, function, trigger and type of the Oracle corpus, as the splitter
    // cuts it, parses with no message.
    int units = 0;
    // The test data root comes from the macro ZANT_TEST_DATA, which the build has to define. The
    // iterator throws if the directory does not exist, and it does not enter subdirectories.
    const std::filesystem::path corpus =
        std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "oracle";
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".sql") continue;
        // Binary mode passes the line endings on as they are in the file, with no translation by
        // the platform.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        const std::string sql((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        // A new facade for each file. The statements and their token lists are reached through it,
        // so it has to stay alive until the inner loop is done.
        TQuorinParser facade(DbVOracle);
        facade.SqlText.SetText(FromUtf8(sql));
        // Fatal, so a file that cannot be split ends the whole test and the remaining files are
        // not tried.
        ASSERT_EQ(facade.GetRawSqlStatements(), 0);
        TKxStatementList& statements = facade.GetSqlStatements();
        for (int i = 0; i < statements.Count(); ++i) {
            TCustomSqlStatement* s = statements.GetStatement(i);
            // A break leaves the switch and goes on to parse the unit, while the continue in the
            // default branch moves to the next statement. Other statements in a file, such as
            // plain queries, are passed over without being counted.
            switch (s->SqlStatementType) {
                case sstplsql_createpackage:
                case sstplsql_createprocedure:
                case sstplsql_createfunction:
                case sstplsql_createtrigger:
                case sstplsql_createtype:
                    break;
                default:
                    continue;
            }
            ++units;
            // The number runs on across all files, so in a failure trace it is the position in the
            // whole run and not within the named file.
            SCOPED_TRACE(entry.path().filename().string() + ", unit " + std::to_string(units));
            TKxParserOraclePlsql parser;
            std::vector<std::string> messages;
            // The parser borrows this one statement's tokens, which the statement goes on owning.
            // UnitParse hands over the facade's full list instead; here a file may hold several
            // units, and each gets a new parser starting at index 0.
            parser.sourceTokens = s->SourceTokenList.get();
            parser.nextIndex = 0;
            parser.OnParseErrorMessage = [&messages](TSyntaxParseError, const WideString& message,
                                                     const WideString& text, int line, int column) {
                messages.push_back(ToUtf8(text) + "(" + std::to_string(line) + "," +
                                   std::to_string(column) + ") " + ToUtf8(message));
                return TActionOnParseError{};
            };
            EXPECT_EQ(parser.yyparse(), 0);
            EXPECT_EQ(messages, std::vector<std::string>{});
            EXPECT_NE(parser.rootNode, nullptr);
        }
    }
    // Keeps the test from passing on an empty or wrongly filtered directory, where the loop would
    // check nothing. It is a lower bound, so adding files to the corpus does not break it.
    EXPECT_GE(units, 7);
}

}  // namespace plsqlunitstest
