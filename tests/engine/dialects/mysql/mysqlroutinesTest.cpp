// The MySQL routine, trigger and body statements bound from the grammar's tree: the class each
// statement gets, its rebuilt text and its walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mysql/mysqlstatements.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

/// A script split and parsed by a MySQL facade, its statements kept.
struct Parsed {
    // The result of Parse is not kept. A test that needs to know whether a statement was bound
    // looks at that statement's Parsed flag.
    explicit Parsed(const std::string& sql) : facade(DbVMysql) {
        facade.SqlText.SetText(FromUtf8(sql));
        facade.Parse();
    }
    int count() { return facade.GetSqlStatements().Count(); }
    TCustomSqlStatement* statement(int i) { return facade.GetSqlStatements().GetStatement(i); }
    /// The first statement of one of the routine classes.
    TCustomSqlStatement* routine() {
        // In a wrapped script the first statement is the DELIMITER line, which has a generic
        // class, so index 0 would be the wrong one. Without a routine the result is null.
        for (int i = 0; i < count(); ++i)
            if (dynamic_cast<TCustomMySQLStmt*>(statement(i)) != nullptr) return statement(i);
        return nullptr;
    }
    TQuorinParser facade;
};

/// The text with LF line ends.
std::string lf(const WideString& text) {
    // Each CR is dropped wherever it stands, so the expected texts can be written with plain \n.
    std::string out;
    for (char c : ToUtf8(text))
        if (c != '\r') out += c;
    return out;
}

std::string wrapped(const std::string& body) {
    // With $$ in force the semicolons in the body end nothing. The routine's terminator is then
    // $$, which is why the expected texts of wrapped cases end in "END$$" or "END lbl$$".
    return "DELIMITER $$\n" + body + "$$\nDELIMITER ;\n";
}

TEST(MySQLRoutines, RebuiltTexts) {
    zant::testing::FmtOptScope options;
    // The name shows up in the failure trace, and the text is the full expected layout with LF
    // line ends.
    struct Case {
        const char* name;
        std::string sql;
        const char* text;
    };
    // Where a branch holds several statements, the later ones line up under the first. "  IF a = 1
    // THEN " is 16 columns wide, so "SET c = 2;" gets 16 blanks in front; "  WHEN a = 1 THEN " is
    // 18 wide and gives 18. A cursor's query lines up in the same way behind "  DECLARE cur CURSOR
    // FOR ", which takes 25 columns.
    const Case cases[] = {
        // One-statement bodies: two blanks in front, the terminator right after.
        {"function-return", "CREATE FUNCTION f() RETURNS INT RETURN 1;",
         "CREATE FUNCTION f( )\nRETURNS INT\n  RETURN 1;"},
        {"procedure-empty-list", "CREATE PROCEDURE p() SELECT 1;",
         "CREATE PROCEDURE p()\n  Select 1;"},
        {"parameters-without-blank", "CREATE PROCEDURE p(IN a INT, OUT b INT) BEGIN SELECT a; END;",
         "CREATE PROCEDURE p(IN a INT,OUT b INT)\nBEGIN\n  Select a;\nEND;"},
        {"definer-label-if",
         wrapped("CREATE DEFINER=`u`@`h` PROCEDURE p() lbl: BEGIN IF a = 1 THEN SET b = 1; "
                 "SET c = 2; ELSEIF a = 2 THEN SET b = 2; ELSEIF a = 3 THEN SET b = 3; ELSE "
                 "SET b = 4; END IF; END lbl"),
         "CREATE\nDEFINER=`u`@`h`\n PROCEDURE p()\nlbl: BEGIN\n"
         "  IF a = 1 THEN SET b = 1;\n"
         "                SET c = 2;\n"
         "    ELSEIF a = 2 THEN SET b = 2;\n"
         "    ELSEIF a = 3 THEN SET b = 3;\n"
         "    ELSE SET b = 4;\n"
         "  END IF;\n"
         "END lbl$$"},
        {"case-statements",
         wrapped("CREATE PROCEDURE p() BEGIN CASE WHEN a = 1 THEN SET b = 1; SET c = 1; WHEN a = 2 "
                 "THEN SET b = 2; ELSE SET b = 3; END CASE; CASE x WHEN 1 THEN SET a = 1; END "
                 "CASE; END"),
         "CREATE PROCEDURE p()\nBEGIN\n"
         "  CASE\n"
         "  WHEN a = 1 THEN SET b = 1;\n"
         "                  SET c = 1;\n"
         "  WHEN a = 2 THEN SET b = 2;\n"
         "  ELSE SET b = 3;\n"
         "  END CASE;\n"
         "  CASE x\n"
         "  WHEN 1 THEN SET a = 1;\n"
         "  END CASE;\n"
         "END$$"},
        {"loops",
         wrapped("CREATE PROCEDURE p() BEGIN l1: LOOP LEAVE l1; END LOOP l1; REPEAT LOOP SET a = "
                 "1; END LOOP; UNTIL a > 1 END REPEAT; w: WHILE a < 3 DO SET a = a + 1; END "
                 "WHILE w; END"),
         "CREATE PROCEDURE p()\nBEGIN\n"
         "  l1: LOOP\n"
         "    LEAVE l1;\n"
         "  END LOOP l1;\n"
         "  REPEAT\n"
         "    LOOP\n"
         "      SET a = 1;\n"
         "    END LOOP;\n"
         "  UNTIL a > 1\n"
         "  END REPEAT;\n"
         "  w: WHILE a < 3 DO\n"
         "    SET a = a + 1;\n"
         "  END WHILE w;\n"
         "END$$"},
        {"declare-open-fetch",
         wrapped("CREATE PROCEDURE p() BEGIN DECLARE a, b INT DEFAULT 0; DECLARE c CONDITION FOR "
                 "SQLSTATE VALUE '45000'; DECLARE cur CURSOR FOR SELECT x, y FROM t WHERE z = 1; "
                 "DECLARE CONTINUE HANDLER FOR SQLSTATE '23000', NOT FOUND SET done = 1; OPEN "
                 "cur; FETCH NEXT FROM cur INTO a, b; CLOSE cur; END"),
         "CREATE PROCEDURE p()\nBEGIN\n"
         "  DECLARE a,b INT DEFAULT 0;\n"
         "  DECLARE c CONDITION FOR SQLSTATE VALUE '45000';\n"
         "  DECLARE cur CURSOR FOR Select x,\n"
         "                         y\n"
         "                         From t\n"
         "                         Where z = 1;\n"
         "  DECLARE CONTINUE HANDLER\n"
         "  FOR SQLSTATE '23000',NOT FOUND\n"
         "    SET done = 1;\n"
         "  OPEN cur;\n"
         "  FETCH NEXT FROM cur INTO a,b;\n"
         "  CLOSE cur;\n"
         "END$$"},
        {"handler-runs-if",
         wrapped("CREATE PROCEDURE p() BEGIN DECLARE EXIT HANDLER FOR SQLEXCEPTION IF a THEN "
                 "DROP TABLE t; END IF; END"),
         "CREATE PROCEDURE p()\nBEGIN\n"
         "  DECLARE EXIT HANDLER\n"
         "  FOR SQLEXCEPTION\n"
         "    IF a THEN DROP TABLE t;\n"
         "    END IF;\n"
         "END$$"},
        // Statements without a class of their own keep their words as written, and their line.
        {"statements-kept-as-written",
         wrapped("CREATE PROCEDURE p() BEGIN IF a THEN DROP  TEMPORARY TABLE IF EXISTS t1; "
                 "CREATE INDEX i ON t (c); END IF; ROLLBACK  WORK; END"),
         "CREATE PROCEDURE p()\nBEGIN\n"
         "  IF a THEN DROP  TEMPORARY TABLE IF EXISTS t1;\n"
         "            CREATE INDEX i ON t (c);\n"
         "  END IF;\n"
         "  ROLLBACK  WORK;\n"
         "END$$"},
        {"trigger",
         "CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW lbl: BEGIN SET NEW.a = 1; END lbl;",
         "CREATE TRIGGER tr BEFORE INSERT\nON t\nFOR EACH ROW\nlbl: BEGIN\n  SET NEW.a = 1;\nEND "
         "lbl;"},
        // SET keeps its tokens, comments and line breaks as written; a top-level one has no ";".
        {"set", "SET @a = 1, /* two */\n  @b = 2;", "SET @a = 1, /* two */\n  @b = 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The facade holds the statements and goes away at the end of the pass, so s must not be
        // used beyond it.
        Parsed p(c.sql);
        TCustomSqlStatement* s = p.routine();
        // A missing routine ends the whole test here, since the lines below go through the
        // pointer; the remaining cases then do not run.
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Parsed);
        EXPECT_EQ(lf(s->GetAsText()), c.text);
        // Rebuilding again gives the same text.
        EXPECT_EQ(lf(s->GetAsText()), c.text);
    }
}

/// Collects the tokens a walk meets, and the token ranges of the nested statements of the
/// generic classes (first token to terminator), whose walks are theirs.
class TokenCollector : public TKxVisitorAbs {
public:
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        TSourceToken* t = obj->AsSourceToken();
        if (t == nullptr) return;
        Tokens.push_back(t);
        // The first token met after a statement opens marks the start of its range. When a nested
        // statement opens before its holder has met a token, both take the same one.
        for (Open& o : open_)
            if (o.first == nullptr) o.first = t;
    }
    void PreExecute(TKxVisitedAbs* obj) override {
        // Only statements outside the MySQL base class are opened. The walks of the MySQL classes
        // are what the test checks, so gaps in them must not be excused.
        auto* s = dynamic_cast<TCustomSqlStatement*>(obj);
        if (s != nullptr && dynamic_cast<TCustomMySQLStmt*>(s) == nullptr)
            open_.push_back({s, nullptr});
    }
    void PostExecute(TKxVisitedAbs* obj) override {
        // Statements close in the reverse of the order they opened in, so comparing with the
        // innermost one is enough. Other objects, such as nodes and MySQL statements, leave the
        // stack alone.
        if (open_.empty() || open_.back().statement != obj) return;
        const Open o = open_.back();
        open_.pop_back();
        // A range needs both ends. A statement that met no token or has no terminator leaves no
        // range, and a token its walk leaves out then counts as missing.
        if (o.first != nullptr && o.statement->TerminatorToken != nullptr)
            Generic.push_back({o.first->PosInList, o.statement->TerminatorToken->PosInList});
    }
    /// Whether a token lies in a generic statement's range.
    bool inGeneric(const TSourceToken* t) const {
        // Both ends belong to the range. The ranges are filled in as statements close, so this
        // gives a full answer only after the walk has finished.
        for (const auto& r : Generic)
            if (t->PosInList >= r.first && t->PosInList <= r.second) return true;
        return false;
    }
    // In the order the walk met them, with repeats kept, so that the test can see a token met
    // twice.
    std::vector<TSourceToken*> Tokens;
    // First and last position in the token list, both inclusive, for one generic statement per
    // entry.
    std::vector<std::pair<int, int>> Generic;

private:
    struct Open {
        TCustomSqlStatement* statement;
        TSourceToken* first;
    };
    // A stack with the innermost open statement at the back, needed because a generic statement
    // may hold another.
    std::vector<Open> open_;
};

std::string readCorpus(const char* name) {
    const std::filesystem::path path =
        std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "mysql" / name;
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened reads
    // as an empty string, which yields no routines and so shows up in the count at the end of the
    // test.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The walk of a routine meets every solid token of the statement once, in source order, so the
// layout's token ranges cover the whole statement.
TEST(MySQLRoutines, WalkMeetsEveryTokenInOrder) {
    // Counts the statements really checked. The loop skips what it cannot use, so without this
    // number the test could pass having compared nothing.
    int routines = 0;
    for (const char* name : {"inventory_routines.sql", "warehouse_routines.sql"}) {
        SCOPED_TRACE(name);
        Parsed p(readCorpus(name));
        for (int i = 0; i < p.count(); ++i) {
            auto* s = dynamic_cast<TCustomMySQLStmt*>(p.statement(i));
            // Generic statements, such as DELIMITER lines, and statements that were not bound have
            // no walk to check here.
            if (s == nullptr || !s->Parsed) continue;
            ++routines;
            // The rebuilt text names the statement in a failure message, as an index would say
            // little in a long script.
            SCOPED_TRACE(lf(s->GetAsText()));
            std::vector<TSourceToken*> solid;
            for (int k = 0; k < s->SourceTokenList->Count(); ++k) {
                TSourceToken* t = s->SourceTokenList->GetItem(k);
                // What the walk is measured against: the solid tokens from the statement's own
                // list, without those whose code is 0.
                if (t->IsSolidToken() && t->TokenCode != 0) solid.push_back(t);
            }
            // A top-level SET ends before its ";".
            if (s->SqlStatementType == sstMySQLSet && !solid.empty() &&
                solid.back() == s->TerminatorToken)
                solid.pop_back();
            TokenCollector walk;
            s->Iterate(&walk);
            // In source order, each once.
            for (std::size_t k = 1; k < walk.Tokens.size(); ++k)
                EXPECT_LT(walk.Tokens[k - 1]->PosInList, walk.Tokens[k]->PosInList)
                    << ToUtf8(walk.Tokens[k]->AsText);
            // Every token, but the ones a statement of a generic class leaves out of its own
            // walk (the LIMIT of a query).
            std::size_t w = 0;
            // Goes through both lists side by side, and w moves on only when the tokens match. Say
            // the statement has A B C D and the walk met A B D: C does not match D and must lie in
            // a generic range, then D matches and w ends at 3.
            for (TSourceToken* t : solid) {
                if (w < walk.Tokens.size() && walk.Tokens[w] == t) {
                    ++w;
                    continue;
                }
                EXPECT_TRUE(walk.inGeneric(t)) << "not walked: " << ToUtf8(t->AsText);
            }
            // The walk must be used up. A token it met that is not among the solid ones would
            // never match, so w would stop there and fall short of the size.
            EXPECT_EQ(w, walk.Tokens.size());
        }
    }
    // The two scripts together must give at least nine bound statements of the MySQL classes.
    EXPECT_GT(routines, 8);
}

// Binding again gives the same nested statements, not twice as many.
TEST(MySQLRoutines, BindingAgainKeepsOneSetOfStatements) {
    // The body has an IF with three branches, a CASE and a handler, so lists at several depths
    // could grow when the binding runs a second time.
    Parsed p(
        wrapped("CREATE PROCEDURE p() BEGIN IF a THEN SET b = 1; ELSEIF c THEN SET b = 2; "
                "ELSE SET b = 3; END IF; CASE WHEN a THEN SET b = 1; END CASE; DECLARE "
                "CONTINUE HANDLER FOR NOT FOUND SET d = 1; END"));
    auto* s = dynamic_cast<TMySQLCreateProcedure*>(p.routine());
    ASSERT_NE(s, nullptr);
    const std::string first = lf(s->GetAsText());
    // Only the direct children count: the IF, the CASE and the DECLARE. The SET statements belong
    // to the lists of their holders.
    ASSERT_EQ(s->Statements->Count(), 3);
    // Runs on the object that is already bound. If the nested statements were simply appended
    // again, the count below would be 6.
    s->DoParseStatement(nullptr);
    EXPECT_EQ(s->Statements->Count(), 3);
    // The IF is first in the body. Each of its branches has one SET, so a branch filled twice
    // would show 2.
    auto* ifStmt = dynamic_cast<TMySQLIfStmt*>(s->Statements->GetStatement(0));
    ASSERT_NE(ifStmt, nullptr);
    EXPECT_EQ(ifStmt->ThenStatements->Count(), 1);
    EXPECT_EQ(ifStmt->ElseIfStatements.size(), 1u);
    EXPECT_EQ(ifStmt->ElseStatements->Count(), 1);
    // The text also covers what the counts leave out, such as the branch of the CASE and the
    // statement run by the handler.
    EXPECT_EQ(lf(s->GetAsText()), first);
}

}  // namespace
