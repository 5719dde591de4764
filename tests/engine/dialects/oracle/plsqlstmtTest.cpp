// Anonymous PL/SQL blocks bound, rebuilt and laid out by their own classes: the unit statement's
// road through the facade, the rebuilt texts of blocks, declarations and simple statements, the
// units left to the fallback formatter (parts whose classes do not bind yet, statements the SQL
// grammar refuses, syntax errors, nesting past the parser's stack), the statements that are
// their tokens, and the golden layouts under data/golden/oracle/plsql.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "engine/dialects/oracle/plsqlunitfixture.h"
#include "engine/statements/goldenfolder.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/smallstatements.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

using namespace zant;

namespace {

using zant::plsqltest::Formatted;
using zant::plsqltest::formatOracle;

/// A script split by an Oracle facade, its first statement parsed and bound.
struct ParsedUnit {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    int result = -1;

    explicit ParsedUnit(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    TKxPlsql_Block* block() const {
        return statement != nullptr ? dynamic_cast<TKxPlsql_Block*>(statement->GetRoot()) : nullptr;
    }
    /// The unit rebuilt from its tree, LF line ends.
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};


/// The text without blanks and line breaks, in lower case: equal for two scripts whose tokens
/// differ at most in layout and keyword case.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(PlsqlUnit, BlockIsBoundThroughItsTree) {
    ParsedUnit u("begin null; end;\n/\n");
    ASSERT_NE(u.statement, nullptr);
    EXPECT_STREQ(u.statement->ClassName(), "TPlsqlStatement");
    EXPECT_EQ(u.statement->SqlStatementType, sstplsql_block);
    EXPECT_EQ(u.result, 0);
    ASSERT_NE(u.block(), nullptr);
    EXPECT_FALSE(u.statement->isnotParsedOrParseError());
    // The NULL statement is a statement of its own, not a call over the NULL constant.
    ASSERT_EQ(u.block()->ProcSect->Stmts->Count(), 1);
    EXPECT_EQ(u.block()->ProcSect->Stmts->First()->NodeTag, T_Plsql_NullStmt);
    EXPECT_EQ(u.block()->GetStartToken()->AsText, u"begin");
}

// A label answers its name, as the layout writes it and as written, kept after the first request;
// a statement without a label answers nothing, and clearing forgets the label.
TEST(PlsqlUnit, LabelNames) {
    ParsedUnit u("begin <<Step_One>> x := 1; end;\n/\n");
    ASSERT_NE(u.block(), nullptr);
    ASSERT_EQ(u.block()->ProcSect->Stmts->Count(), 1);
    auto* labelled = dynamic_cast<TKxPlsql_Stmt*>(u.block()->ProcSect->Stmts->First());
    ASSERT_NE(labelled, nullptr);
    ASSERT_NE(labelled->LabelToken, nullptr);
    EXPECT_EQ(labelled->GetLabelNameAsText(), u"Step_One");
    EXPECT_FALSE(labelled->GetLabelName().empty());
    EXPECT_EQ(labelled->GetLabelName(), labelled->GetLabelNameAsPrettyText());
    EXPECT_EQ(labelled->GetLabelName().find(u"<<"), WideString::npos);
    labelled->LabelToken->AsText = u"other";
    EXPECT_EQ(labelled->GetLabelNameAsText(), u"Step_One");
    labelled->DoClear();
    EXPECT_EQ(labelled->LabelToken, nullptr);

    ParsedUnit plain("begin null; end;\n/\n");
    ASSERT_NE(plain.block(), nullptr);
    EXPECT_TRUE(plain.block()->GetLabelName().empty());
    EXPECT_TRUE(plain.block()->GetLabelNameAsText().empty());
}

TEST(PlsqlUnit, RebuiltTexts) {
    struct Case {
        const char* id;
        const char* sql;
        const char* text;
    };
    const Case cases[] = {
        {"block-1.bare", "begin null; end;", "begin\n  null;\nend;"},
        {"block-1.end-name", "<<main>> begin null; end main;",
         "<<main>>\nbegin\n  null;\nend main;"},
        {"block-1.blank-line", "begin return; raise; end;", "begin\n  return;\n\n  raise;\nend;"},
        {"block-1.nested", "begin begin null; end; end;",
         "begin\n  begin\n    null;\n  end;\nend;"},
        {"handler-1.or-names", "begin null; exception when a or b then null; raise e; end;",
         "begin\n  null;\nexception\n  when a or b then\n    null;\n\n    raise e;\nend;"},
        {"handler-1.others", "begin null; exception when others then rollback; end;",
         "begin\n  null;\nexception\n  when others then\n    rollback;\nend;"},
        // The name is followed by one blank and then the blank before the next word.
        {"decl-1.kinds",
         "declare v number := 1; c constant number default 2; e exception; "
         "pragma exception_init ( e , -20001 ); subtype t is number not null; begin null; end;",
         "declare\n  v  number := 1;\n  c  constant number default 2;\n  e  exception;\n"
         "  pragma exception_init(e,-20001);\n  subtype t is number not null;\nbegin\n  null;\n"
         "end;"},
        {"decl-1.label-only", "<<a>> declare x number; begin null; end;",
         "<<a>>\ndeclare\n  x  number;\nbegin\n  null;\nend;"},
        {"decl-1.cursor",
         "declare cursor c(a in number, b date := sysdate) return t%rowtype is select x from t; "
         "begin null; end;",
         "declare\n  cursor c(a in number,\n           b date := sysdate) return t%rowtype is\n"
         "    Select x\n    From t;\nbegin\n  null;\nend;"},
        {"decl-1.ref-cursor", "declare type r is ref cursor return t%rowtype; begin null; end;",
         "declare\n  type r is ref cursor return t%rowtype;\nbegin\n  null;\nend;"},
        {"stmt-1.label", "begin <<l>> x := 1; end;", "begin\n  <<l>>\n  x := 1;\nend;"},
        {"stmt-1.goto-return", "begin goto l; return x + 1; end;",
         "begin\n  goto l;\n\n  return x + 1;\nend;"},
        {"stmt-1.commit", "begin commit; end;", "begin\n  commit;\nend;"},
        {"stmt-1.exit", "begin exit; exit outer when a >  1; end;",
         "begin\n  exit;\n\n  exit outer when a > 1;\nend;"},
        {"stmt-1.unary", "begin x := -1; return -x; end;",
         "begin\n  x := -1;\n\n  return -x;\nend;"},
        {"stmt-1.pipe-row", "begin pipe row ( r ); end;", "begin\n  pipe row(r);\nend;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ParsedUnit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        EXPECT_EQ(u.rebuilt(), c.text);
    }
}

// A second parse of the same statement clears the first tree and builds the same one.
TEST(PlsqlUnit, SecondParseRebuildsTheSameTree) {
    ParsedUnit u("declare v number; begin v := 1; exception when others then null; end;");
    ASSERT_EQ(u.result, 0);
    const std::string first = u.rebuilt();
    EXPECT_EQ(u.statement->ParseStatement(nullptr, false), 0);
    EXPECT_EQ(u.rebuilt(), first);
}

TEST(PlsqlUnit, UnitsLeftToTheFallbackFormatter) {
    struct Case {
        const char* id;
        const char* sql;
        bool reportsError;
    };
    const Case cases[] = {
        // The SQL grammar refuses the query: its error stands for the unit.
        {"error-1.query", "begin select a, from t; end;\n/\n", true},
        // The PL/SQL grammar recovers after the broken statement, but the unit has failed.
        {"error-1.statement", "begin x := ; y := 2; end;\n/\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ParsedUnit u(c.sql);
        EXPECT_TRUE(u.statement->isnotParsedOrParseError());
        EXPECT_EQ(u.statement->GetErrorCount() > 0, c.reportsError)
            << ToUtf8(u.statement->GetErrorMessages());
        const Formatted f = formatOracle(c.sql);
        EXPECT_EQ(squeezed(f.text), squeezed(c.sql)) << f.text;
    }
}

// SQL whose grammar keeps some words in no tree (TABLE ( ... ), the inside of PIVOT, UNPIVOT
// and XMLTABLE, IGNORE NULLS, LOG ERRORS) binds inside a unit: the walk offers those words, the
// unit is laid out by its classes with no entry, and the words are written as they stand.
TEST(PlsqlUnit, SqlWithWordsKeptAsWrittenBinds) {
    struct Case {
        const char* id;
        const char* sql;
        const char* asWritten;  ///< a run of the output written as in the input
    };
    const Case cases[] = {
        {"words-1.table-collection",
         "begin for r in (select column_value from table(v_list)) loop null; end loop; end;\n/\n",
         "TABLE(v_list)"},
        {"words-1.pivot",
         "begin insert into t2 select * from (select a, b, c from s) pivot (sum(c) for b in "
         "('X' as x, 'Y' as y)); end;\n/\n",
         "PIVOT (Sum(c) FOR b IN ('X' AS x, 'Y' AS y));"},
        {"words-1.unpivot-include-nulls",
         "begin delete from t where a in (select q from s unpivot include nulls (v for q in (q1, "
         "q2))); end;\n/\n",
         "UNPIVOT INCLUDE NULLS (v FOR q IN (q1, q2))"},
        {"words-1.xmltable",
         "begin update t set a = (select max(x.id) from d, xmltable('/a' passing d.doc columns "
         "id number path '@id') x); end;\n/\n",
         "XMLTABLE('/a' passing d.doc COLUMNS id NUMBER path '@id') x"},
        {"words-1.ignore-nulls",
         "begin select last_value(a ignore nulls) over (order by b) into v from t; end;\n/\n",
         "(a IGNORE NULLS)"},
        {"words-1.log-errors",
         "begin insert into t values (1) log errors into e ('x') reject limit unlimited; "
         "end;\n/\n",
         "LOG ERRORS INTO e ('x') REJECT LIMIT UNLIMITED;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ParsedUnit u(c.sql);
        EXPECT_FALSE(u.statement->isnotParsedOrParseError());
        EXPECT_EQ(u.statement->GetErrorCount(), 0) << ToUtf8(u.statement->GetErrorMessages());
        const Formatted f = formatOracle(c.sql);
        EXPECT_EQ(f.errors, "");
        EXPECT_EQ(squeezed(f.text), squeezed(c.sql)) << f.text;
        EXPECT_NE(f.text.find(c.asWritten), std::string::npos) << f.text;
    }
}

TEST(PlsqlUnit, BrokenQueryIsReportedAtItsPlace) {
    ParsedUnit u("begin\n  null;\n  select a, from t;\nend;\n/\n");
    ASSERT_GE(u.statement->GetErrorCount(), 1);
    const TSyntaxError& e = u.statement->SyntaxErrors[0];
    EXPECT_EQ(e.errorxpos, 3);
    EXPECT_FALSE(e.errorstr.empty());
    // The unit's text is still rebuilt from its tree, the refused query from its tokens
    // without comments, without a second parse.
    const int errors = u.statement->GetErrorCount();
    EXPECT_EQ(u.rebuilt(), "begin\n  null;\n\n  SELECT a, from t;\nend;");
    EXPECT_EQ(u.statement->GetErrorCount(), errors);
}

// Blocks nested deeper than the parser's stack reach the output whole through the fallback
// formatter, with an entry that says so; a nesting the parser takes is laid out through the
// tree, each level indented.
TEST(PlsqlUnit, DeepNesting) {
    auto nested = [](int n) {
        std::string sql;
        for (int i = 0; i < n; ++i) sql += "begin\n";
        sql += "null;\n";
        for (int i = 0; i < n; ++i) sql += "end;\n";
        return sql + "/\n";
    };
    {
        // The entry says why the unit is not laid out by its classes.
        const std::string sql = nested(2000);
        ParsedUnit u(sql);
        EXPECT_TRUE(u.statement->isnotParsedOrParseError());
        EXPECT_EQ(u.statement->GetErrorCount(), 1);
        EXPECT_NE(ToUtf8(u.statement->GetErrorMessages()).find("yyparse stack overflow"),
                  std::string::npos)
            << ToUtf8(u.statement->GetErrorMessages());
        const Formatted f = formatOracle(sql);
        EXPECT_EQ(squeezed(f.text), squeezed(sql));
    }
    {
        const std::string sql = nested(200);
        ParsedUnit u(sql);
        EXPECT_FALSE(u.statement->isnotParsedOrParseError());
        const Formatted f = formatOracle(sql);
        EXPECT_EQ(squeezed(f.text), squeezed(sql));
        EXPECT_NE(f.text.find("\n" + std::string(4 * 199, ' ') + "BEGIN\n"), std::string::npos);
        EXPECT_NE(f.text.find("\n" + std::string(4 * 200, ' ') + "NULL;\n"), std::string::npos);
    }
}

// The transaction statements inside a block get their own classes and are their tokens.
TEST(PlsqlUnit, TransactionStatementsAreTheirTokens) {
    struct Case {
        const char* id;
        const char* sql;
        const char* className;
        const char* text;
    };
    const Case cases[] = {
        {"small-1.commit", "begin commit /* now */ work; end;", "TCommitSqlStatement",
         "commit  work;"},
        {"small-1.rollback", "begin rollback -- undo\n to s; end;", "TRollbackSqlStatement",
         "rollback \n to s;"},
        {"small-1.savepoint", "begin savepoint s; end;", "TSavepointSqlStatement", "savepoint s;"},
        {"small-1.set-transaction", "begin set transaction read only; end;",
         "TSetTranscationSqlStatement", "set transaction read only;"},
        {"small-1.lock", "begin lock table t in exclusive mode; end;", "TLockTableSqlStatement",
         "lock table t in exclusive mode;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ParsedUnit u(c.sql);
        ASSERT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
        auto* wrapper = dynamic_cast<TKxPlsql_SqlStmt*>(u.block()->ProcSect->Stmts->First());
        ASSERT_NE(wrapper, nullptr);
        TCustomSqlStatement* inner = wrapper->SqlStatement.get();
        EXPECT_STREQ(inner->ClassName(), c.className);
        EXPECT_TRUE(inner->Parsed);
        inner->BuildSql();
        std::string text;
        for (char ch : ToUtf8(inner->SqlText))
            if (ch != '\r') text += ch;
        EXPECT_EQ(text, c.text);
    }
}

/// Collects the token texts a walk offers and raises when it reaches one with the given text.
class FailingTokenVisitor : public TKxVisitorAbs {
public:
    std::u16string failAt;
    std::vector<std::string> seen;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (TSourceToken* t = obj->AsSourceToken()) {
            if (t->AsText == failAt) throw std::runtime_error("step failed");
            seen.push_back(ToUtf8(t->AsText));
        }
    }
};

// A step that fails on one token ends the walk of that part only: the enclosing statement and
// block go on with their next parts, and every level lowers the depth again.
TEST(PlsqlUnit, FailingWalkStepEndsOnlyItsPart) {
    ParsedUnit u("begin a := 1; b := 2; c := 3; end;");
    ASSERT_EQ(u.result, 0);
    FailingTokenVisitor visitor;
    visitor.failAt = u"b";
    EXPECT_NO_THROW(u.statement->Iterate(&visitor));
    EXPECT_EQ(visitor.Depth, 0);
    const std::vector<std::string> expected = {"begin", "a", ":=", "1", ";", ":=",  "2",
                                               ";",     "c", ":=", "3", ";", "end", ";"};
    EXPECT_EQ(visitor.seen, expected);
}

// COMMIT's walk offers its ";" too, unlike the other statements' walks.
TEST(PlsqlUnit, CommitWalkOffersItsTerminator) {
    for (const char* sql : {"begin commit; end;", "begin rollback; end;"}) {
        SCOPED_TRACE(sql);
        ParsedUnit u(sql);
        ASSERT_EQ(u.result, 0);
        auto* wrapper = dynamic_cast<TKxPlsql_SqlStmt*>(u.block()->ProcSect->Stmts->First());
        ASSERT_NE(wrapper, nullptr);
        FailingTokenVisitor visitor;
        wrapper->SqlStatement->Iterate(&visitor);
        const bool isCommit = std::string(sql).find("commit") != std::string::npos;
        EXPECT_EQ(visitor.seen.size(), isCommit ? 2u : 1u);
    }
}

TEST(PlsqlUnit, CallTextKeepsItsComments) {
    TQuorinParser facade(DbVOracle);
    facade.SqlText.SetText(u"call p(1) /* once */;");
    ASSERT_EQ(facade.GetRawSqlStatements(), 0);
    TCustomSqlStatement* source = facade.GetSqlStatements().GetStatement(0);
    TOracleCallSqlStatement call(DbVOracle);
    for (int i = 0; i < source->SourceTokenList->Count(); ++i)
        call.SourceTokenList->Add(source->SourceTokenList->GetItem(i));
    call.BuildSql();
    EXPECT_NE(ToUtf8(call.SqlText).find("/* once */"), std::string::npos);
    EXPECT_EQ(call.SqlText, call.GetRawSqlText());
}

// Layouts of single features under the options that change them; each expected layout gives
// itself again.
TEST(PlsqlUnit, Layouts) {
    struct Case {
        const char* id;
        std::function<void()> options;
        const char* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"layout-1.statement-label", [] {}, "begin << l >> x := 1; end;",
         "BEGIN\n    <<l>>\n    x := 1;\nEND;"},
        {"layout-1.no-blank-lines", [] { gFmtOpt->InsertBlankLineInBatchSqls = false; },
         "begin a; b; c; end;", "BEGIN\n    a;\n    b;\n    c;\nEND;"},
        {"layout-1.assign-unpadded", [] { gFmtOpt->WSPadding_OperatorArithmetic = false; },
         "declare v number := 1; w number default 2; begin v := 2; end;",
         "DECLARE\n    v NUMBER:=1;\n    w NUMBER DEFAULT 2;\nBEGIN\n    v:=2;\nEND;"},
        {"layout-1.block-indent", [] { gFmtOpt->BEStyle_BlockIndentSize = 3; },
         "declare v number; begin begin null; end; end;",
         "DECLARE\n   v NUMBER;\nBEGIN\n   BEGIN\n      NULL;\n   END;\nEND;"},
        {"layout-1.handler-single", [] { gFmtOpt->BEStyle_IfElseSingleStmtIndentSize = 6; },
         "begin a; exception when e1 or e2 then raise; end;",
         "BEGIN\n    a;\nEXCEPTION\n    WHEN e1 OR e2 THEN\n          RAISE;\nEND;"},
        {"layout-1.handler-several", [] { gFmtOpt->IdentLen = 3; },
         "begin a; exception when others then b; c; end;",
         "BEGIN\n    a;\nEXCEPTION\n    WHEN OTHERS THEN\n       b;\n\n       c;\nEND;"},
        {"layout-1.constant-not-aligned", [] {},
         "declare a number; bcd constant number := 1; efgh date; begin null; end;",
         "DECLARE\n    a    NUMBER;\n    bcd CONSTANT NUMBER := 1;\n    efgh DATE;\nBEGIN\n"
         "    NULL;\nEND;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        zant::testing::FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        c.options();
        const Formatted f = formatOracle(c.sql);
        EXPECT_EQ(f.text, std::string(c.expected) + "\n") << f.errors;
        EXPECT_EQ(formatOracle(c.expected).text, std::string(c.expected) + "\n");
    }
}

std::string readScript(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) out.push_back(line);
    return out;
}

const std::filesystem::path kBlocksScript =
    std::filesystem::path(ZANT_TEST_DATA) / "corpus" / "oracle" / "05_plsql_blocks.sql";

// Every anonymous block of the corpus script of data fixes is bound and laid out by its tree.
TEST(PlsqlUnit, CorpusBlocksAreBound) {
    TQuorinParser p(DbVOracle);
    p.SqlText.SetText(FromUtf8(readScript(kBlocksScript)));
    ASSERT_EQ(p.GetRawSqlStatements(), 0);
    int blocks = 0;
    for (int i = 0; i < p.GetSqlStatements().Count(); ++i) {
        TCustomSqlStatement* s = p.GetSqlStatements().GetStatement(i);
        if (s->SqlStatementType != sstplsql_block) continue;
        ++blocks;
        SCOPED_TRACE(blocks);
        s->ParseStatement(nullptr, false);
        EXPECT_FALSE(s->isnotParsedOrParseError()) << ToUtf8(s->GetErrorMessages());
    }
    EXPECT_EQ(blocks, 4);
}

// A broken block inserted into the script is reported at its place and laid out as its tokens;
// the output of every other statement stays as it was.
TEST(PlsqlUnit, BrokenBlockChangesOnlyItsOwnOutput) {
    const std::string script = readScript(kBlocksScript);
    const std::string marker = "PROMPT Recording the fix";
    const std::size_t at = script.find(marker);
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(script.begin(), script.begin() + at, '\n'));
    const std::string withBroken =
        script.substr(0, at) + "begin\n  v := ;\nend;\n/\n" + script.substr(at);

    const Formatted before = formatOracle(script);
    EXPECT_EQ(before.errors, "");
    const Formatted after = formatOracle(withBroken);
    EXPECT_EQ(after.errors.rfind(";(" + std::to_string(line + 1) + ",", 0), 0u) << after.errors;

    const std::vector<std::string> a = linesOf(before.text);
    const std::vector<std::string> b = linesOf(after.text);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    EXPECT_EQ(prefix + suffix, a.size());
    std::string inserted;
    for (std::size_t i = prefix; i < b.size() - suffix; ++i) inserted += b[i] + "\n";
    EXPECT_EQ(squeezed(inserted), squeezed("begin v := ; end; /"));
}

TEST(PlsqlUnit, GoldenLayouts) {
    const std::filesystem::path folder =
        std::filesystem::path(ZANT_TEST_DATA) / "golden" / "oracle" / "plsql";
    EXPECT_GE(zant::testing::runGoldenFolder(folder, DbVOracle), 6);
}

}  // namespace
