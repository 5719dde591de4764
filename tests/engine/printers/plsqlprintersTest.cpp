// The PL/SQL printers on parsed units: blocks and their sections, subprograms and parameters,
// the control and simple statements, EXECUTE IMMEDIATE with its statement text, declarations,
// and the owner check. Every printed text must read as the input's tokens.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "engine/printers/printedsql.h"
#include "printers/plsqlconcretepp.h"
#include "printers/plsqlconcretepp_shared.h"

namespace zant::testing {
namespace {

/// The solid tokens of an Oracle text, words upper-cased; a quoted literal without its white
/// space (the statement inside an EXECUTE IMMEDIATE text may be laid out).
std::vector<std::string> plsqlTokensOf(const std::string& sql) {
    TQuorinParser reader(DbVOracle);
    reader.SqlText.SetText(FromUtf8(sql));
    std::vector<std::string> out;
    // A text the tokenizer refuses yields an empty list, so when it is compared with a readable
    // text the difference shows up as a failed expectation and not as a crash.
    if (reader.SQLTextToTokenList() != 0) return out;
    TSourceTokenList* list = reader.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // White space and comments are not solid tokens. Equal lists therefore prove that words,
        // operators and literals survived in order, but say nothing about comments; those are
        // covered by the expected texts of the rows that contain them.
        if (!t->IsSolidToken()) continue;
        std::string text;
        // The white space rule applies to quoted literals alone, character by character: 'a b'
        // becomes 'AB', with blanks, carriage returns and line feeds dropped but tabs kept.
        // Upper-casing reaches inside literals too, because a laid-out EXECUTE IMMEDIATE text
        // changes its letter case, for example from select count(*) to SELECT Count(*).
        for (char c : ToUtf8(t->AsText))
            if (t->TokenType != ttSQString || (c != ' ' && c != '\r' && c != '\n'))
                text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A token that is just a slash is left out whichever text it comes from, so the comparison
        // does not depend on it.
        if (text == "/") continue;
        out.push_back(text);
    }
    return out;
}

/// The unit's root statement printed after its tree got its printers.
std::string printedUnit(Printed& p) {
    // Takes the first statement of the script and no other, so a row's SQL has to hold its unit as
    // statement 0. The bracketed texts returned on failure match no expected text, which makes the
    // row fail with a readable reason instead of dereferencing a null pointer.
    TCustomSqlStatement* s = p.statement(0);
    if (s == nullptr) return "<no statement>";
    // Parsing is requested just when it has not happened yet; the root node read on the next line
    // is the result of that parse.
    if (!s->Parsed) s->ParseStatement(nullptr, false);
    TKx_Node* root = s->GetRoot();
    if (root == nullptr) return "<no root>";
    // Printers are attached from the root node down, not from the statement. The unit's own
    // printer is thus exercised directly, while Printed::pretty() starts at the statement. This
    // must come before the text is requested below.
    createTreePrinters(root);
    std::string text = lf(root->GetAsPrettyText());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Trailing blanks and line feeds have been stripped by now, so expected texts end right after
    // the last visible character, usually the semicolon. Line ends inside the text are plain LF
    // because lf() dropped the carriage returns.
    return text;
}

// Runs table rows through printedUnit() and adds the token comparison that runPrintCases() does
// not make. The answer field of a row is not looked at here, so setting it in a table passed to
// this function has no effect.
void runPlsqlCases(const std::initializer_list<PrintCase>& cases) {
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Created anew inside the loop, so the options one row changes are restored before the
        // next row starts. It has to stand before the defaults and the row's own options are
        // applied.
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        // The row's options come after the defaults; the other way round, InitDefaultConfig()
        // would wipe them out. A null pointer means the defaults are used as they are.
        if (c.options != nullptr) c.options();
        // The parser inside this object has to outlive the printing, since the statement and its
        // tree are reached through it. What printedUnit() returns is an independent string.
        Printed p(c.sql, DbVOracle);
        const std::string printed = printedUnit(p);
        EXPECT_EQ(printed, c.expected) << c.sql;
        // Checks the expectation as well as the printer: once the printed text equals the expected
        // one, this comparison shows that the expected text itself has neither lost, added nor
        // reordered a token against the input.
        EXPECT_EQ(plsqlTokensOf(printed), plsqlTokensOf(c.sql)) << printed;
    }
}

// One large block, so that the transitions between constructs are tested along with the
// constructs. An empty line separates neighbouring statements of the body, but none follows BEGIN,
// and none stands between a label and the statement it marks, as with <<outer>> and its IF.
TEST(PlsqlPrinters, BlockWithEveryStatementKind) {
    // Neighbouring variables share a type column: v_long_name has 11 characters plus two blanks,
    // which makes 13, so v_a with 3 characters gets 10 blanks. The constant and the exception
    // after them do not join that column and keep two blanks after their own names. Parameters of
    // the nested procedure follow the same pattern, with p_id padded to the width of p_name_long.
    runPlsqlCases({
        {"declarations and statements",
         "declare\n"
         "  v_a number := 1;\n"
         "  v_long_name varchar2(10);\n"
         "  c_max constant number := 10;\n"
         "  e_bad exception;\n"
         "  cursor c1(p_id number, p_name varchar2) is select a from t where id = p_id;\n"
         "  type t_rec is record (a number, b varchar2(10) not null := 'x', c date);\n"
         "  type t_tab is table of number index by pls_integer;\n"
         "  type t_arr is varray(10) of number;\n"
         "  pragma autonomous_transaction;\n"
         "  procedure p(p_id in number, p_name_long in out nocopy varchar2 := 'a') is\n"
         "    x number;\n"
         "  begin\n"
         "    null;\n"
         "  end p;\n"
         "begin\n"
         "  <<outer>>\n"
         "  if v_a > 1 then v_a := 2; elsif v_a < 0 then v_a := 3; else null; end if;\n"
         "  for i in 1..10 loop exit when i > 5; end loop;\n"
         "  for i in reverse 1..10 loop null; end loop;\n"
         "  for r in (select a from t) loop null; end loop;\n"
         "  case v_a when 1 then null; when 2 then v_a := 3; else null; end case;\n"
         "  open c1(1, 'x');\n"
         "  fetch c1 bulk collect into v_a limit 10;\n"
         "  close c1;\n"
         "  update t set a = 1 where b = 2;\n"
         "  goto done;\n"
         "  <<done>>\n"
         "  return;\n"
         "exception\n"
         "  when no_data_found then raise;\n"
         "  when others then null;\n"
         "end;\n",
         nullptr,
         "DECLARE\n"
         "  v_a          NUMBER := 1;\n"
         "  v_long_name  VARCHAR2(10);\n"
         "  c_max  CONSTANT NUMBER := 10;\n"
         "  e_bad  EXCEPTION;\n"
         "  CURSOR c1(p_id NUMBER,\n"
         "            p_name VARCHAR2) IS\n"
         "    SELECT a\n"
         "    FROM   t\n"
         "    WHERE  id = p_id;\n"
         "  TYPE t_rec IS RECORD(a NUMBER,\n"
         "                        b VARCHAR2(10) NOT NULL := 'x',\n"
         "                        c DATE);\n"
         "  TYPE t_tab IS TABLE OF NUMBER INDEX BY PLS_INTEGER;\n"
         "  TYPE t_arr IS VARRAY(10) OF NUMBER;\n"
         "  PRAGMA AUTONOMOUS_TRANSACTION;\n"
         "  PROCEDURE p\n"
         "       (p_id         IN NUMBER,\n"
         "        p_name_long  IN OUT NOCOPY VARCHAR2 := 'a')\n"
         "  IS\n"
         "    x  NUMBER;\n"
         "  BEGIN\n"
         "    NULL;\n"
         "  END p;\n"
         "BEGIN\n"
         "  <<outer>>\n"
         "  IF v_a > 1 THEN\n"
         "    v_a := 2;\n"
         "  ELSIF v_a < 0 THEN\n"
         "    v_a := 3;\n"
         "  ELSE\n"
         "    NULL;\n"
         "  END IF;\n"
         "\n"
         "  FOR i IN 1.. 10 LOOP\n"
         "    EXIT WHEN i > 5;\n"
         "  END LOOP;\n"
         "\n"
         "  FOR i IN REVERSE 1..10 LOOP\n"
         "    NULL;\n"
         "  END LOOP;\n"
         "\n"
         "  FOR r IN (SELECT a\n"
         "            FROM   t)\n"
         "  LOOP\n"
         "    NULL;\n"
         "  END LOOP;\n"
         "\n"
         "  CASE v_a\n"
         "    WHEN 1 THEN  NULL;\n"
         "    WHEN 2 THEN  v_a := 3;\n"
         "    ELSE NULL;\n"
         "  END CASE;\n"
         "\n"
         "  OPEN c1(1,'x');\n"
         "\n"
         "  FETCH c1 BULK COLLECT INTO v_a LIMIT 10;\n"
         "\n"
         "  CLOSE c1;\n"
         "\n"
         "  UPDATE t\n"
         "  SET    a = 1\n"
         "  WHERE  b = 2;\n"
         "\n"
         "  GOTO done;\n"
         "\n"
         "  <<done>>\n"
         "  RETURN;\n"
         "EXCEPTION\n"
         "  WHEN no_data_found THEN\n"
         "    RAISE;\n"
         "  WHEN OTHERS THEN\n"
         "    NULL;\n"
         "END;"},
    });
}

// Each row changes few options and uses a small unit, so a difference in the output can be traced
// to the option. The last row sets none and checks that a label before the outermost block gets
// its own line and that the name after END is kept.
TEST(PlsqlPrinters, OptionsShapeListsSectionsAndArms) {
    // In the comma-first row the types line up by counting the comma: the second line spends 2
    // characters on the comma and its blank, 3 on bbb and 2 on padding, 7 in total. The first line
    // reaches the same 7 with the single character a and 6 blanks.
    runPlsqlCases({
        // Wrapped parameters: one line, each comma directly after its parameter, no padding.
        {"wrapped parameters",
         "declare procedure p(a in number, bb out number) is begin null; end; begin null; end;",
         [] { gFmtOpt->SetParameters_Style(asWrapped); },
         "DECLARE\n"
         "  PROCEDURE p\n"
         "       (a  IN NUMBER,bb  OUT NUMBER)\n"
         "  IS\n"
         "  BEGIN\n"
         "    NULL;\n"
         "  END;\n"
         "BEGIN\n"
         "  NULL;\n"
         "END;"},
        // Comma first with a blank: later names padded two less, types in one column.
        {"comma before with space",
         "declare procedure p(a number, bbb number) is begin null; end; begin null; end;",
         [] { gFmtOpt->SetParameters_LinefeedsComma_option(lfbeforeCommaWithSpace); },
         "DECLARE\n"
         "  PROCEDURE p\n"
         "       (a      NUMBER\n"
         "        , bbb  NUMBER)\n"
         "  IS\n"
         "  BEGIN\n"
         "    NULL;\n"
         "  END;\n"
         "BEGIN\n"
         "  NULL;\n"
         "END;"},
        // IdentLen 4 and no blank line between statements; CASE arms stay at 2.
        {"indent 4, no blank lines", "begin x := 1; case when x = 1 then null; end case; end;",
         [] {
             // Statements of the block move to column 4. The WHEN arm lands at column 6, which is
             // the 4 of its CASE plus a fixed 2, so the arm's own step does not grow with this
             // option.
             gFmtOpt->SetIdentLen(4);
             // With the default setting an empty line would stand between the assignment and the
             // CASE, as in the other tables. Switching it off puts the two statements on
             // neighbouring lines.
             gFmtOpt->SetInsertBlankLineInBatchSqls(false);
         },
         "BEGIN\n"
         "    x := 1;\n"
         "    CASE\n"
         "      WHEN x = 1 THEN  NULL;\n"
         "    END CASE;\n"
         "END;"},
        {"THEN on its own line", "begin case x when 1 then null; end case; end;",
         [] { gFmtOpt->SetCaseWhenThenInSameLine(false); },
         "BEGIN\n"
         "  CASE x\n"
         "    WHEN 1\n"
         "    THEN  NULL;\n"
         "  END CASE;\n"
         "END;"},
        {"labelled block", "<<b1>> begin null; end b1;", nullptr,
         "<<b1>>\n"
         "BEGIN\n"
         "  NULL;\n"
         "END b1;"},
    });
}

// Covers the literal that can be laid out and three operands that must come through unchanged in
// wording: a variable, a literal that is not a readable statement, and a concatenation. In the
// last one the line is broken before the operator, but the literal's content is untouched.
TEST(PlsqlPrinters, DynamicSqlIsLaidOutOnlyWhenItsTokensStay) {
    // The literal's opening quote stands at column 20, after two blanks of indent and the 18
    // characters of EXECUTE IMMEDIATE with its blank. Continuation lines start at 21, under the S
    // of SELECT, and the closing quote returns to 20. The added line breaks become part of the
    // string, which is why plsqlTokensOf() ignores white space in literals. The doubled quotes
    // around x must stay doubled, or the outer literal would end early.
    runPlsqlCases({
        {"literal laid out, inner literal kept",
         "begin execute immediate 'select count(*) from t where a = ''x''' into v "
         "using in out w; end;",
         nullptr,
         "BEGIN\n"
         "  EXECUTE IMMEDIATE 'SELECT Count(*)\n"
         "                     FROM   t\n"
         "                     WHERE  a = ''x''\n"
         "                    ' INTO v\n"
         "   USING IN OUT w;\n"
         "END;"},
        {"variable kept", "begin execute immediate v_sql; end;", nullptr,
         "BEGIN\n"
         "  EXECUTE IMMEDIATE v_sql;\n"
         "END;"},
        {"statement that does not parse kept", "begin execute immediate 'selec from'; end;",
         nullptr,
         "BEGIN\n"
         "  EXECUTE IMMEDIATE 'selec from';\n"
         "END;"},
        {"concatenation kept", "begin execute immediate 'drop table ' || v; end;", nullptr,
         "BEGIN\n"
         "  EXECUTE IMMEDIATE 'drop table '\n"
         "                    ||v;\n"
         "END;"},
    });
}

// Hands one block node to three printers made for other node classes. A mismatch is reported
// through the returned text, so the test compares strings and expects no exception.
TEST(PlsqlPrinters, OwnerOfAnotherClassGetsTheOwnerMessage) {
    Printed p("begin null; end;", DbVOracle);
    TCustomSqlStatement* s = p.statement(0);
    s->ParseStatement(nullptr, false);
    TKx_Node* root = s->GetRoot();
    // A fatal assertion, because the printers below are constructed with this pointer and the
    // messages name the class of the node behind it.
    ASSERT_NE(root, nullptr);
    // Printers handed an owner of another class (the block).
    TKxPlsql_ProcSectPP sect(root);
    // The message holds both the class the printer wants and the class it was given. Renaming
    // either node class changes this text, so the expectations here have to follow.
    EXPECT_EQ(ToUtf8(sect.GetAsPrettyText()),
              "Owner class should be TKxPlsql_ProcSect, error classtype:TKxPlsql_Block");
    TKxPlsql_TriggerPP trigger(root);
    EXPECT_EQ(ToUtf8(trigger.GetAsPrettyText()),
              "Owner class should be TKxPlsql_Trigger, error classtype:TKxPlsql_Block");
    // The expected class name is spelled Declstmt with a small s, unlike DeclStmt in the printer's
    // own name. The comparison is case-sensitive, so the two spellings must not be evened out
    // here.
    TKxPlsql_PragmaDeclStmtPP pragma(root);
    EXPECT_EQ(ToUtf8(pragma.GetAsPrettyText()),
              "Owner class should be TKxPlsql_PragmaDeclstmt, error classtype:TKxPlsql_Block");
}

// Has no expected texts: printing is compared with the input token by token, so new corpus files
// are picked up without touching the test. It proves that no solid token is lost, added or moved,
// and leaves the layout to the tables.
TEST(PlsqlPrinters, CorpusUnitsKeepEveryToken) {
    // Every PL/SQL unit of the corpus whose root has a printer prints all of its tokens, in
    // their order (words in any letter case, white space aside).
    int printed = 0;
    // The folder is read without descending into subfolders, and the order of the entries is
    // unspecified, so no step may depend on which file came before.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZANT_TEST_DATA) + "/corpus/oracle")) {
        // The comparison is case-sensitive: a file ending in .SQL would be skipped.
        if (entry.path().extension() != ".sql") continue;
        SCOPED_TRACE(entry.path().string());
        // Binary mode hands the script over with the line ends it has on disk, on every platform.
        std::ifstream in(entry.path(), std::ios::binary);
        // The empty braces stand for the default iterator, which marks the end of the stream, so
        // the whole file is read.
        const std::string script((std::istreambuf_iterator<char>(in)), {});
        FmtOptScope scope;
        // Options are reset for each file, so the result does not depend on what a test run
        // earlier has set.
        gFmtOpt->InitDefaultConfig();
        Printed p(script, DbVOracle);
        for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
            TCustomSqlStatement* s = p.statement(i);
            if (!s->Parsed) s->ParseStatement(nullptr, false);
            // Statements that did not parse, or that parsed without leaving a tree, are passed
            // over. They do not count towards the total checked at the end.
            if (!s->Parsed || s->GetRoot() == nullptr) continue;
            TKx_Node* root = s->GetRoot();
            createTreePrinters(root);
            // Whether a root has a printer is known after createTreePrinters() has run, so this
            // test cannot move above it. Roots without one are outside the promise made here.
            if (root->CustomPP() == nullptr) continue;
            // The input side is rebuilt from this statement's own tokens, because the script may
            // hold several statements and comparing with the whole file would bring in the
            // neighbours.
            std::string input;
            for (int k = 0; k < s->SourceTokenList->Count(); ++k)
                input += ToUtf8(s->SourceTokenList->GetItem(k)->AsText);
            const std::string text = lf(root->GetAsPrettyText());
            // Counted before the comparison, so the total says how many units were printed, not
            // how many came out right.
            ++printed;
            const std::vector<std::string> got = plsqlTokensOf(text);
            const std::vector<std::string> want = plsqlTokensOf(input);
            // Finds the length of the common beginning, purely for the failure message. With got A
            // B and want A B C the loop stops at 2 and the message names C; when got has extra
            // tokens after all the wanted ones, it says end. The bounds are tested before the
            // elements, so neither list is read past its end.
            std::size_t k = 0;
            while (k < got.size() && k < want.size() && got[k] == want[k]) ++k;
            EXPECT_EQ(got, want) << "first difference at token " << k << " ("
                                 << (k < want.size() ? want[k] : "end") << ")\n"
                                 << text;
        }
    }
    // Keeps the test from passing on an empty folder or when units stop parsing: at least six
    // units have to reach the printing step.
    EXPECT_GT(printed, 5);
}

// Complements the larger block table with the forms it leaves out: labelled and WHILE loops, a
// loop over a cursor with arguments, FORALL, OPEN FOR, a function with a RETURN type and a block
// nested among statements.
TEST(PlsqlPrinters, LoopsCursorsAndNestedUnits) {
    // Two dynamic texts are treated differently: the literal of EXECUTE IMMEDIATE is laid out,
    // while the one after OPEN FOR stays on its line unchanged. In the CASE arm the second
    // assignment lines up under the first, at column 23: 4 of indent, 17 for WHEN v_n = 1 THEN and
    // 2 blanks. Letter case may differ between uses of a name, such as t_ids and T_IDS, which the
    // token comparison accepts because it upper-cases both sides.
    runPlsqlCases({
        {"loops, FORALL, OPEN FOR, RETURNING, nested block, CASE arm of two statements",
         "declare\n"
         "  type t_ids is table of number;\n"
         "  type t_names is varying array(20) of varchar2(30) not null;\n"
         "  subtype t_flag is char(1);\n"
         "  type t_cur is ref cursor;\n"
         "  v_ids t_ids;\n"
         "  v_cur t_cur;\n"
         "  v_n number;\n"
         "  cursor c2(p_min number) is select id from t where id > p_min;\n"
         "  function f(p_x in number) return number deterministic is\n"
         "  begin\n"
         "    return p_x * 2;\n"
         "  end f;\n"
         "begin\n"
         "  <<main_loop>>\n"
         "  loop\n"
         "    v_n := v_n + 1;\n"
         "    exit main_loop when v_n > 10;\n"
         "  end loop main_loop;\n"
         "  while v_n > 0 loop\n"
         "    v_n := v_n - 1;\n"
         "  end loop;\n"
         "  for r in c2(5) loop\n"
         "    null;\n"
         "  end loop;\n"
         "  forall i in 1..v_ids.count save exceptions\n"
         "    insert into t (id) values (v_ids(i));\n"
         "  open v_cur for select id from t where id = v_n;\n"
         "  open v_cur for 'select id from t where id = :1' using v_n;\n"
         "  execute immediate 'delete from t where id = :1 returning id into :2' using v_n "
         "returning into v_n;\n"
         "  declare\n"
         "    x number := f(1);\n"
         "  begin\n"
         "    select count(*) into x from t;\n"
         "  end;\n"
         "  case\n"
         "    when v_n = 1 then\n"
         "      v_n := 2;\n"
         "      v_n := 3;\n"
         "  end case;\n"
         "end;",
         nullptr,
         "DECLARE\n"
         "  TYPE t_ids IS TABLE OF NUMBER;\n"
         "  TYPE t_names IS VARYING ARRAY(20) OF VARCHAR2(30) NOT NULL;\n"
         "  SUBTYPE t_flag IS CHAR(1);\n"
         "  TYPE t_cur IS REF CURSOR;\n"
         "  v_ids  T_IDS;\n"
         "  v_cur  T_CUR;\n"
         "  v_n    NUMBER;\n"
         "  CURSOR c2(p_min NUMBER) IS\n"
         "    SELECT id\n"
         "    FROM   t\n"
         "    WHERE  id > p_min;\n"
         "  FUNCTION F\n"
         "       (p_x  IN NUMBER)\n"
         "  RETURN NUMBER deterministic\n"
         "  IS\n"
         "  BEGIN\n"
         "    RETURN p_x\n"
         "             * 2;\n"
         "  END f;\n"
         "BEGIN\n"
         "  <<main_loop>>\n"
         "  LOOP\n"
         "    v_n := v_n\n"
         "             + 1;\n"
         "\n"
         "    EXIT main_loop WHEN v_n > 10;\n"
         "  END LOOP main_loop;\n"
         "\n"
         "  WHILE v_n > 0 LOOP\n"
         "    v_n := v_n\n"
         "             - 1;\n"
         "  END LOOP;\n"
         "\n"
         "  FOR r IN c2(5) LOOP\n"
         "    NULL;\n"
         "  END LOOP;\n"
         "\n"
         "  FORALL i IN 1..v_ids.count SAVE EXCEPTIONS\n"
         "    INSERT INTO t\n"
         "               (id)\n"
         "    VALUES     (V_ids(i));\n"
         "\n"
         "  OPEN v_cur FOR\n"
         "    SELECT id\n"
         "    FROM   t\n"
         "    WHERE  id = v_n;\n"
         "\n"
         "  OPEN v_cur FOR 'select id from t where id = :1' USING v_n;\n"
         "\n"
         "  EXECUTE IMMEDIATE 'DELETE FROM t\n"
         "                     WHERE  id = :1\n"
         "                     RETURNING id INTO :2\n"
         "                    '\n"
         "   USING v_n\n"
         "  RETURNING INTO v_n;\n"
         "\n"
         "  DECLARE\n"
         "    x  NUMBER := F(1);\n"
         "  BEGIN\n"
         "    SELECT Count(*)\n"
         "    INTO   x\n"
         "    FROM   t;\n"
         "  END;\n"
         "\n"
         "  CASE\n"
         "    WHEN v_n = 1 THEN  v_n := 2;\n"
         "\n"
         "                       v_n := 3;\n"
         "  END CASE;\n"
         "END;"},
    });
}

// Calls the shared helper directly, without parser or printer, because the treatment of line ends
// is hard to see in a whole printed unit.
TEST(PlsqlPrinters, MovedLinesKeepEmptyLines) {
    FmtOptScope scope;
    gFmtOpt->InitDefaultConfig();
    // The texts are UTF-16 literals, and both sides keep their carriage returns: lf() is not
    // applied here, so a helper that turned CR LF into LF, or the reverse, would be noticed.
    const struct {
        const char* id;
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {"later lines move", u"a\r\nb", u"a\r\n    b"},
        {"empty line stays empty", u"a;\r\n\r\nb;", u"a;\r\n\r\n    b;"},
        {"line feeds alone", u"a\nb\n\nc", u"a\n    b\n\n    c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Moves by 4 columns. The first line stays where it is, as with a in the first row; later
        // lines get the blanks in front, and an empty line gets none, so no trailing white space
        // appears.
        EXPECT_EQ(ToUtf8(plsqlpp::moveLines(c.text, 4)), ToUtf8(c.expected));
    }
}

// Heading clauses stand on their own lines, one indent in, while the body, whether a block or a
// CALL, starts at column 0. The row with an indent of four shows that the heading and the
// statements inside the block both follow IdentLen.
TEST(PlsqlPrinters, TriggerHeadingIndentedAndBodyFromColumnZero) {
    // A CALL body gets no semicolon of its own: the row without one ends at the closing
    // parenthesis, and the row with one keeps it together with the blank before it. In the
    // compound row the line breaks and indents of the input stay, yet its keywords are still
    // upper-cased.
    runPlsqlCases({
        {"row trigger with REFERENCING and WHEN",
         "create or replace trigger emp_audit before insert or update of salary, bonus on emp\n"
         "referencing old as o new as n for each row when (n.salary > 0)\n"
         "begin x := 1; end;\n",
         nullptr,
         "CREATE OR REPLACE TRIGGER emp_audit\n"
         "  BEFORE INSERT OR UPDATE OF salary,bonus ON emp\n"
         "  REFERENCING OLD AS o NEW AS n\n"
         "  FOR EACH ROW\n"
         "  WHEN ( n.salary > 0 )\n"
         "BEGIN\n"
         "  x := 1;\n"
         "END;"},
        {"statement trigger", "create trigger t_stmt after delete on emp begin null; end;\n",
         nullptr,
         "CREATE TRIGGER t_stmt\n"
         "  AFTER DELETE ON emp\n"
         "BEGIN\n"
         "  NULL;\n"
         "END;"},
        {"INSTEAD OF on a view",
         "create trigger t_v instead of insert on v for each row begin null; end;\n", nullptr,
         "CREATE TRIGGER t_v\n"
         "  INSTEAD OF INSERT ON v\n"
         "  FOR EACH ROW\n"
         "BEGIN\n"
         "  NULL;\n"
         "END;"},
        {"CALL body", "create trigger t_c before update on emp for each row call audit_proc(1)\n",
         nullptr,
         "CREATE TRIGGER t_c\n"
         "  BEFORE UPDATE ON emp\n"
         "  FOR EACH ROW\n"
         "CALL audit_proc(1)"},
        {"DDL events on a qualified schema",
         "create or replace trigger t_ddl after create or drop on app.schema begin null; end;\n",
         nullptr,
         "CREATE OR REPLACE TRIGGER t_ddl\n"
         "  AFTER CREATE OR DROP ON app.schema\n"
         "BEGIN\n"
         "  NULL;\n"
         "END;"},
        {"database event", "create trigger t_logon after logon on database begin null; end;\n",
         nullptr,
         "CREATE TRIGGER t_logon\n"
         "  AFTER LOGON ON DATABASE\n"
         "BEGIN\n"
         "  NULL;\n"
         "END;"},
        {"indent of four",
         "create trigger t_four before insert on emp for each row begin null; end;\n",
         [] { gFmtOpt->SetIdentLen(4); },
         "CREATE TRIGGER t_four\n"
         "    BEFORE INSERT ON emp\n"
         "    FOR EACH ROW\n"
         "BEGIN\n"
         "    NULL;\n"
         "END;"},
        // The tree does not keep a compound body: the unit comes out as written, every token kept.
        {"compound body kept as written",
         "create trigger t_cmp for insert on emp compound trigger\n"
         "  before statement is begin null; end before statement;\nend t_cmp;\n",
         nullptr,
         "CREATE TRIGGER t_cmp FOR INSERT ON emp COMPOUND TRIGGER\n"
         "  BEFORE STATEMENT IS BEGIN NULL; END BEFORE STATEMENT;\n"
         "END t_cmp;"},
        {"CALL body ended by its semicolon",
         "create trigger t_c2 after insert on emp call audit_proc(2) ;\n", nullptr,
         "CREATE TRIGGER t_c2\n"
         "  AFTER INSERT ON emp\n"
         "CALL audit_proc(2) ;"},
    });
}

// These commands are ended by the line and not by a semicolon, so the rows check where a command
// stops: a trailing hyphen carries it on to the next line, while a comment on the following line
// is no longer part of it. The case of the words is left alone, unlike in the PL/SQL tables.
TEST(PlsqlPrinters, SqlplusCommandLineKeepsEveryToken) {
    // The command prints as written, its continued line and a comment on its line included;
    // printing changes no token's type, so the comment is still a comment afterwards.
    const struct {
        const char* id;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"trailing line comment", "set serveroutput on -- keep it\nselect 1 from dual;\n",
         "set serveroutput on -- keep it"},
        {"continued on the next line", "set linesize -\n  100 /* wide */\nprompt done\n",
         "set linesize -\n  100 /* wide */"},
        {"comment between words", "set pages 0 /* none */ head off\n",
         "set pages 0 /* none */ head off"},
        // The comments above a command are its own; one below it belongs to the next statement.
        {"comment above the command", "-- setup\nset echo on\nselect 1 from dual;\n",
         "-- setup\nset echo on"},
        {"comment below the command", "set echo on\n-- the query\nselect 1 from dual;\n",
         "set echo on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        Printed p(c.sql, DbVOracle);
        TCustomSqlStatement* s = p.statement(0);
        // Confirms that the row tests what it means to: the first statement has to be recognised
        // as a command. A null statement fails here too, before the token list is read. Being
        // fatal, it ends the whole test, so later rows are not run.
        ASSERT_NE(dynamic_cast<TSqlplusCmdStatement*>(s), nullptr);
        // A snapshot of the token types taken before any printing, to be compared with the same
        // tokens afterwards.
        std::vector<int> types;
        for (int i = 0; i < s->SourceTokenList->Count(); ++i)
            types.push_back(static_cast<int>(s->SourceTokenList->GetItem(i)->TokenType));
        EXPECT_EQ(p.pretty(), c.expected);
        // The index pairs a token with its entry in the snapshot, which relies on printing leaving
        // the number and order of the statement's tokens as they were.
        for (int i = 0; i < s->SourceTokenList->Count(); ++i)
            EXPECT_EQ(static_cast<int>(s->SourceTokenList->GetItem(i)->TokenType), types[i]) << i;
        // A second request gives the same text.
        EXPECT_EQ(lf(s->GetAsPrettyText()), c.expected);
    }
}

// Goes through runPrintCases(), which also checks the answer: with the default paPrinted, a unit
// that was answered as written fails even if its text happens to match. Parameters differ by
// place: a procedure declared in the package heading keeps them on one line, while the same
// procedure with a body puts each on its own line.
TEST(PlsqlPrinters, ScriptStatementPrintsItsUnit) {
    // The script-level statement gives its unit's printed text; the tree's printers are made
    // from the statement down.
    runPrintCases(
        {
            {"block", "begin x := 1; end;\n", nullptr,
             "BEGIN\n"
             "  x := 1;\n"
             "END;"},
            {"package heading",
             "create or replace package pk authid definer is\n"
             "  procedure p(a in number, b varchar2);\n"
             "  function f return number deterministic;\n"
             "  g_x number := 1;\n"
             "end pk;\n",
             nullptr,
             "CREATE OR REPLACE PACKAGE pk\n"
             "AUTHID DEFINER\n"
             "IS\n"
             "  PROCEDURE p(a  IN NUMBER,b  VARCHAR2);\n"
             "\n"
             "  FUNCTION F RETURN NUMBER deterministic;\n"
             "\n"
             "  g_x  NUMBER := 1;\n"
             "END pk;"},
            {"package body",
             "create or replace package body pk is\n"
             "  procedure p(a in number, b varchar2) is begin null; end;\n"
             "  function f return number is begin return 1; end;\n"
             "begin\n"
             "  g_x := 2;\n"
             "  g_y := 3;\n"
             "end pk;\n",
             nullptr,
             "CREATE OR REPLACE PACKAGE BODY pk\n"
             "IS\n"
             "  PROCEDURE p\n"
             "       (a  IN NUMBER,\n"
             "        b  VARCHAR2)\n"
             "  IS\n"
             "  BEGIN\n"
             "    NULL;\n"
             "  END;\n"
             "\n"
             "  FUNCTION F\n"
             "  RETURN NUMBER\n"
             "  IS\n"
             "  BEGIN\n"
             "    RETURN 1;\n"
             "  END;\n"
             "BEGIN\n"
             "  g_x := 2;\n"
             "\n"
             "  g_y := 3;\n"
             "END pk;"},
            {"schema-level table type", "CREATE OR REPLACE type num_list as table of number;\n",
             nullptr, "CREATE OR REPLACE TYPE num_list AS TABLE OF NUMBER;"},
        },
        DbVOracle);
}

// A section whose last statement is written as it stands (no printer of its own) and ends in a
// line comment: the section ends without an empty line before what follows (EXCEPTION, the next
// handler, END), with blanks or tabs, and printing the printed text again gives the same text.
TEST(PlsqlPrinters, SectionEndingInALineCommentPrintsAgainAlike) {
    // Shared by the first two rows, which differ only in the use of tabs. ROLLBACK with its
    // comment is the last thing before END, so the line break after the comment is essential:
    // without it, END log_msg; would become part of the comment.
    const char* const handlerLast =
        "create or replace package body api as\n"
        "  procedure log_msg is\n"
        "  begin\n"
        "    commit;\n"
        "  exception\n"
        "    when others then\n"
        "      rollback;   -- never let the log break a booking\n"
        "  end log_msg;\n"
        "end api;\n";
    // With tabs, one tab replaces each indent level, so ROLLBACK in the handler of a nested
    // procedure has three. The three blanks between ROLLBACK; and its comment are not indentation
    // and stay blanks in both rows. The last row places such comments before EXCEPTION and before
    // the next handler.
    const PrintCase cases[] = {
        {"handler, last in the unit",
         handlerLast,
         nullptr,
         "CREATE OR REPLACE PACKAGE BODY api\n"
         "AS\n"
         "  PROCEDURE log_msg\n"
         "  IS\n"
         "  BEGIN\n"
         "    COMMIT;\n"
         "  EXCEPTION\n"
         "    WHEN OTHERS THEN\n"
         "      ROLLBACK;   -- never let the log break a booking\n"
         "  END log_msg;\n"
         "END api;"},
        {"handler, last in the unit, with tabs",
         handlerLast,
         [] { gFmtOpt->UseTab = true; },
         "CREATE OR REPLACE PACKAGE BODY api\n"
         "AS\n"
         "\tPROCEDURE log_msg\n"
         "\tIS\n"
         "\tBEGIN\n"
         "\t\tCOMMIT;\n"
         "\tEXCEPTION\n"
         "\t\tWHEN OTHERS THEN\n"
         "\t\t\tROLLBACK;   -- never let the log break a booking\n"
         "\tEND log_msg;\n"
         "END api;"},
        {"body before EXCEPTION, handler before the next one",
         "begin\n"
         "  commit; -- done\n"
         "exception\n"
         "  when no_data_found then\n"
         "    rollback; -- nothing there\n"
         "  when others then\n"
         "    rollback;\n"
         "end;\n",
         [] { gFmtOpt->UseTab = true; },
         "BEGIN\n"
         "\tCOMMIT; -- done\n"
         "EXCEPTION\n"
         "\tWHEN no_data_found THEN\n"
         "\t\tROLLBACK; -- nothing there\n"
         "\tWHEN OTHERS THEN\n"
         "\t\tROLLBACK;\n"
         "END;"},
    };
    // Written out instead of calling runPlsqlCases(), because each row needs a second parse and
    // print under the same options.
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        if (c.options != nullptr) c.options();
        Printed once(c.sql, DbVOracle);
        const std::string printed = printedUnit(once);
        // Compared first against the fixed text, so that a stable but wrong layout cannot pass on
        // the strength of the repeat below.
        EXPECT_EQ(printed, c.expected);
        // The printed text becomes the input of a fresh parser while the row's options are still
        // in force, since the scope object lives until the end of the loop body.
        Printed again(printed, DbVOracle);
        // An empty line added after the comment, or blanks that pile up with each run, would make
        // the second text differ from the first even though the tokens agree.
        EXPECT_EQ(printedUnit(again), printed);
    }
}

}  // namespace
}  // namespace zant::testing
