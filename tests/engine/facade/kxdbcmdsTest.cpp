// The statement recogniser: its six start tables and the matcher, on hand-made token lists
// whose first tokens carry the codes the dialects' lexers give those keywords.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/mssql/kxlexmssql.h"
#include "facade/kxdbcmds.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "tools/tokendump/tokendump.h"

using namespace zant;

namespace {

/// A token list from a compact notation, words separated by blanks:
///   WORD#code  a keyword with that code     WORD   an identifier (264)
///   ( ) ; .    brackets, semicolon, dot     /*c*/  a comment   |  a line break
/// A blank token stands between two tokens, so the matcher must pass over non-solid tokens.
class Tokens {
public:
    // Words are cut at blanks, so a comment or a text holding a blank cannot be written as one
    // token. "CLOSE#429 c" becomes three tokens: the keyword CLOSE with code 429, a blank with
    // code 259, and the identifier c. Numbers, commas and operators have no branch of their own
    // and come out as identifiers too.
    explicit Tokens(const std::string& notation) : list_(std::make_unique<TSourceTokenList>(true)) {
        std::size_t pos = 0;
        bool first = true;
        while (pos < notation.size()) {
            std::size_t end = notation.find(' ', pos);
            // The last word has no blank after it. Its end is then the end of the text, and the
            // next pos lies one past that, which ends the loop.
            if (end == std::string::npos) end = notation.size();
            const std::string word = notation.substr(pos, end - pos);
            pos = end + 1;
            // Two blanks in a row give an empty word. It is passed over before the separator is
            // added, so doubled blanks in a notation change nothing in the list.
            if (word.empty()) continue;
            // The separator goes in front of a word, not behind it, so item 0 is the first word
            // itself. The tests rely on this when they hand first() to a lookup as the start of a
            // statement.
            if (!first) add(u" ", ttWhiteSpace, 259);
            first = false;
            if (word == "(")
                add(u"(", ttOpenBracket, '(');
            else if (word == ")")
                add(u")", ttCloseBracket, ')');
            else if (word == ";")
                add(u";", ttSemicolon, ';');
            else if (word == ".")
                add(u".", ttDot, '.');
            else if (word == "|")
                add(u"\r\n", ttReturn, 260);
            else if (word.rfind("/*", 0) == 0)
                add(FromUtf8(word), ttSlashStarComment, 257);
            else {
                // The mark splits text from code: "SELECT#301" gives the text SELECT and the code
                // 301. Without a mark the word is an identifier whatever it spells, which is how a
                // plain "SELECT" can stand for a name. The part after the mark must begin with a
                // number, because std::stoi throws otherwise.
                const std::size_t hash = word.find('#');
                if (hash == std::string::npos) {
                    add(FromUtf8(word), ttIdentifier, kTokenCodeIdentifier);
                } else {
                    add(FromUtf8(word.substr(0, hash)), ttKeyWord,
                        std::stoi(word.substr(hash + 1)));
                }
            }
        }
    }
    TSourceToken* operator[](int i) const { return list_->GetItem(i); }
    TSourceToken* first() const { return list_->GetItem(0); }
    /// The solid token with this text (the first one).
    TSourceToken* find(const std::u16string& text) const {
        for (int i = 0; i < list_->Count(); ++i)
            if (list_->GetItem(i)->AsText == text) return list_->GetItem(i);
        return nullptr;
    }
    TSourceTokenList& list() const { return *list_; }
    /// The texts of the solid tokens marked tsIgnoredByGetRawStatement, joined by blanks.
    std::string marks() const {
        std::string s;
        for (int i = 0; i < list_->Count(); ++i) {
            TSourceToken* t = list_->GetItem(i);
            // Blanks, line breaks and comments are left out whether they are marked or not, so the
            // expected strings need to name only the words and brackets.
            if (!t->IsSolidToken() || t->TokenStatus != tsIgnoredByGetRawStatement) continue;
            if (!s.empty()) s += ' ';
            s += ToUtf8(t->AsText);
        }
        return s;
    }

private:
    // Container and PosInList are what lead from a token to its neighbours, so both must be set
    // for a lookup to see more than the first word. The position is the one Add returns, and it
    // counts the blank tokens as well.
    void add(const std::u16string& text, TTokenType type, int code) {
        auto* t = new TSourceToken();
        t->AsText = text;
        t->TokenType = type;
        t->TokenCode = code;
        t->Container = list_.get();
        t->PosInList = list_->Add(t);
    }
    // The tokens point back to this list through Container. A Tokens object must therefore outlive
    // each lookup made on one of its tokens.
    std::unique_ptr<TSourceTokenList> list_;
};

// Names the six lookup tables for the rows of kMatchCases. A new value needs its own branch in
// find() below.
enum Dialect { Mssql, Access, Oracle, MySQL, DB2, Mdx };

// Sends the token to the lookup of one dialect. No table has to be filled beforehand, since a
// lookup on an object whose table is still empty fills it from the constant rows.
TSqlStatementType find(TKxSqlCmds& cmds, Dialect d, TSourceToken* t) {
    switch (d) {
        case Mssql:
            return cmds.FindMssqlCmd(t);
        case Access:
            return cmds.FindAccessCmd(t);
        case Oracle:
            return cmds.FindOracleCmd(t);
        case MySQL:
            return cmds.FindMySQLCmd(t);
        case DB2:
            return cmds.FindDB2Cmd(t);
        case Mdx:
            return cmds.FindMdxCmd(t);
    }
    // Reached only by a value outside the enum. No row of kMatchCases expects sstUnknown.
    return sstUnknown;
}

// The row counts are fixed numbers, so adding or removing a row in a table's data means changing
// the count here too. Where a table is known by its first or last row, a new row at that end
// changes the check as well.
TEST(KxSqlCmds, TablesHaveTheirRowsAndRebuildAlike) {
    TKxSqlCmds cmds;
    EXPECT_EQ(cmds.MssqlCmdCount, 0);
    cmds.InitMssqlCmds();
    cmds.InitAccessCmds();
    cmds.InitOracleCmds();
    cmds.InitMySQLCmds();
    cmds.InitDB2Cmds();
    cmds.InitMdxCmds();
    EXPECT_EQ(cmds.MssqlCmdCount, 214);
    EXPECT_EQ(cmds.AccessCmdCount, 211);
    EXPECT_EQ(cmds.OracleCmdCount, 153);
    EXPECT_EQ(cmds.MySQLCmdCount, 144);
    EXPECT_EQ(cmds.DB2CmdCount, 117);
    EXPECT_EQ(cmds.MdxCmdCount, 39);
    // Filling a table again replaces its rows. If the second call appended, the count would be 234
    // instead of 117. The count is a member beside the vector, so the vector's size is checked
    // separately.
    cmds.InitDB2Cmds();
    EXPECT_EQ(cmds.DB2CmdCount, 117);
    EXPECT_EQ(cmds.DB2Cmds.size(), 117u);

    // The quirks stay as they are: two capitalised words, the doubled DB2 SET "connection" row,
    // and a DB2 word holding blanks.
    auto has = [](const TKxSqlCmdArray& table, int code, const std::u16string& word) {
        // Counts the rows instead of stopping at the first, because the doubled row has to show up
        // as 2. The word is compared exactly, letter case included, unlike in a lookup, where
        // "password" finds the row that holds PASSWORD.
        int n = 0;
        for (const TKxSqlCmd& row : table)
            if (row.TokenCode == code && row.Word1 == word) ++n;
        return n;
    };
    EXPECT_EQ(has(cmds.MySQLCmds, 325, u"PASSWORD"), 1);
    EXPECT_EQ(has(cmds.DB2Cmds, 476, u"TABLESPACE"), 1);
    EXPECT_EQ(has(cmds.DB2Cmds, 325, u"connection"), 2);
    // This phrase sits in Word1 as a single word with blanks, while a script has it as four
    // tokens. In kMatchCases those four tokens after SET give sstDb2Set, the same answer as a
    // plain "SET v = 1".
    EXPECT_EQ(has(cmds.DB2Cmds, 325, u"current default transform group"), 1);
    // The first and last rows of a table keep the data's order.
    EXPECT_EQ(cmds.MssqlCmds.front().SqlType, sstMssqlAddSignature);
    EXPECT_EQ(cmds.MssqlCmds.back().SqlType, sstMssqlWritetext);
    EXPECT_EQ(cmds.MdxCmds.back().SqlType, sstMdxUpdate);
}

TEST(KxSqlCmds, AddAppendsRowsInCallOrder) {
    TKxSqlCmds cmds;
    // A Word1 of one blank lets the first token match by itself, whatever follows it. Words not
    // passed stay empty, as the check on Word2 shows, so the blank and the empty string are two
    // different things in a row.
    cmds.AddMssqlCmds(sstMssqlClose, 429, u" ");
    cmds.AddOracleCmds(sstOracleCreateView, 307, u"a", u"b", u"c", u"d", u"e", u"f");
    ASSERT_EQ(cmds.MssqlCmdCount, 1);
    EXPECT_EQ(cmds.MssqlCmds[0].Word1, u" ");
    EXPECT_EQ(cmds.MssqlCmds[0].Word2, u"");
    EXPECT_EQ(cmds.OracleCmds[0].Word6, u"f");
    // A table that already has rows is not filled from the data on lookup.
    Tokens t("CLOSE#429 c");
    // The count is still 1 after this lookup. Had the constant rows been loaded on top, it would
    // have grown to 215.
    EXPECT_EQ(cmds.FindMssqlCmd(t.first()), sstMssqlClose);
    EXPECT_EQ(cmds.MssqlCmdCount, 1);
    // Rows added after a lookup are seen by the next one, a new first token's as well.
    cmds.AddMssqlCmds(sstMssqlCommit, 419, u" ");
    Tokens commit("COMMIT#419 x");
    EXPECT_EQ(cmds.FindMssqlCmd(commit.first()), sstMssqlCommit);
    EXPECT_EQ(cmds.FindMssqlCmd(t.first()), sstMssqlClose);
}

// A copy looks its rows up in its own tables, and a code that no row has (below or above
// every row's) starts nothing.
TEST(KxSqlCmds, CopyFindsItsOwnRows) {
    TKxSqlCmds cmds;
    cmds.AddMssqlCmds(sstMssqlClose, 429, u" ");
    Tokens close("CLOSE#429 c");
    // This lookup runs before the copy is made, so the copy is taken from an object that has
    // already been searched. Anything a lookup remembers must refer to the copy's rows afterwards,
    // not to those of cmds.
    EXPECT_EQ(cmds.FindMssqlCmd(close.first()), sstMssqlClose);
    TKxSqlCmds copy = cmds;
    copy.AddMssqlCmds(sstMssqlCommit, 419, u" ");
    Tokens commit("COMMIT#419 x");
    Tokens above("ROLLBACK#500 x");
    EXPECT_EQ(copy.FindMssqlCmd(commit.first()), sstMssqlCommit);
    EXPECT_EQ(copy.FindMssqlCmd(close.first()), sstMssqlClose);
    // The original still holds just its 429 row. Code 419 lies below it and code 500 above it,
    // which tries both ends of the search, and 419 also shows that the row added to the copy did
    // not reach the original.
    EXPECT_EQ(cmds.FindMssqlCmd(commit.first()), sstInvalid);
    EXPECT_EQ(cmds.FindMssqlCmd(above.first()), sstInvalid);
}

// Tables filled from the constant rows share them: a row one object adds is its own, seen
// neither by an object filled before nor by one filled after.
TEST(KxSqlCmds, RowsAddedAfterFillingStayWithTheirObject) {
    // The order matters: one object is filled before the change and one after it. A row written
    // into shared storage would show up in the first, and one written into the constant rows in
    // the second.
    TKxSqlCmds before;
    before.InitMssqlCmds();
    TKxSqlCmds changed;
    changed.InitMssqlCmds();
    changed.AddMssqlCmds(sstMssqlClose, 9999, u" ");
    TKxSqlCmds after;
    after.InitMssqlCmds();
    // 214 constant rows and the added one. The new row stands at the end, so an added row never
    // comes before the data's own.
    ASSERT_EQ(changed.MssqlCmdCount, 215);
    EXPECT_EQ(changed.MssqlCmds.back().TokenCode, 9999);
    Tokens t("WORD#9999 x");
    EXPECT_EQ(changed.FindMssqlCmd(t.first()), sstMssqlClose);
    // The same token that starts a CLOSE for the changed object starts nothing for these two.
    // Count, vector size and last row are checked apart, since a row could leak into one without
    // the others.
    for (TKxSqlCmds* other : {&before, &after}) {
        EXPECT_EQ(other->MssqlCmdCount, 214);
        EXPECT_EQ(other->MssqlCmds.size(), 214u);
        EXPECT_EQ(other->MssqlCmds.back().SqlType, sstMssqlWritetext);
        EXPECT_EQ(other->FindMssqlCmd(t.first()), sstInvalid);
    }
}

// One lookup: the tokens are in the notation of Tokens, and the search starts at the first of
// them. An expected sstInvalid means that no statement starts there.
struct MatchCase {
    const char* id;
    Dialect dialect;
    const char* tokens;
    TSqlStatementType expected;
};

// First tokens carry the codes the dialects' lexers give them.
const MatchCase kMatchCases[] = {
    // SQL Server.
    {"mssql-1.alter-fulltext-index", Mssql, "ALTER#426 FULLTEXT INDEX i",
     sstMssqlAlterFulltextIndex},
    {"mssql-1.alter-fulltext-catalog", Mssql, "ALTER#426 FULLTEXT CATALOG c",
     sstMssqlAlterFulltextCatalog},
    {"mssql-1.alter-at-end", Mssql, "ALTER#426", sstInvalid},
    {"mssql-1.alter-unknown-word", Mssql, "ALTER#426 bogus x", sstInvalid},
    {"mssql-1.alter-service", Mssql, "ALTER#426 SERVICE s", sstMssqlAlterService},
    {"mssql-1.alter-service-master-key", Mssql, "ALTER#426 SERVICE MASTER KEY REGENERATE",
     sstMssqlAlterServiceMasterKey},
    {"mssql-2.close-cursor", Mssql, "CLOSE#429 c", sstMssqlClose},
    {"mssql-2.close-master-key", Mssql, "CLOSE#429 MASTER KEY", sstMssqlCloseMasterKey},
    {"mssql-2.close-all-symmetric", Mssql, "CLOSE#429 ALL SYMMETRIC KEYS",
     sstMssqlCloseSymmetricKey},
    {"mssql-2.commit-at-end", Mssql, "COMMIT#419", sstMssqlCommit},
    {"mssql-2.commit-tran", Mssql, "COMMIT#419 TRAN", sstMssqlCommit},
    {"mssql-3.kill-number", Mssql, "KILL#442 53", sstMssqlKill},
    {"mssql-3.kill-stats", Mssql, "KILL#442 STATS JOB 3", sstMssqlKillStats},
    {"mssql-3.kill-query", Mssql, "KILL#442 QUERY NOTIFICATION SUBSCRIPTION ALL",
     sstMssqlKillQueryNotificationSubscription},
    {"mssql-4.exec", Mssql, "EXEC#439 p", sstMssqlExec},
    {"mssql-4.execute", Mssql, "EXECUTE#440 p", sstMssqlExec},
    {"mssql-4.execute-as-user", Mssql, "EXECUTE#440 AS#341 USER = 'u'", sstMssqlExecuteAs},
    {"mssql-4.exec-as-other", Mssql, "EXEC#439 AS#341 x", sstMssqlExec},
    {"mssql-5.create-unique-nonclustered", Mssql, "CREATE#307 UNIQUE NONCLUSTERED INDEX i",
     sstCreateIndex},
    {"mssql-5.create-unique-table", Mssql, "CREATE#307 UNIQUE TABLE t", sstInvalid},
    {"mssql-5.create-xml-index", Mssql, "CREATE#307 XML INDEX i", sstCreateIndex},
    {"mssql-5.create-with-comment-and-break", Mssql, "CREATE#307 /*c*/ UNIQUE | INDEX i",
     sstCreateIndex},
    {"mssql-5.mixed-case", Mssql, "create#307 Unique iNDEX i", sstCreateIndex},
    {"mssql-5.create-view", Mssql, "CREATE#307 VIEW v", sstCreateView},
    {"mssql-6.begin-try", Mssql, "BEGIN#351 TRY", sstMssqlTryCatch},
    {"mssql-6.bare-begin", Mssql, "BEGIN#351 SELECT#301 1", sstInvalid},
    {"mssql-7.update-statistics", Mssql, "UPDATE#304 STATISTICS t", sstMssqlUpdateStatistics},
    {"mssql-7.update", Mssql, "UPDATE#304 t SET#325 a = 1", sstUpdate},
    {"mssql-7.select", Mssql, "SELECT#301 1", sstSelect},
    {"mssql-7.lock-table", Mssql, "LOCK#296 TABLE#308 t", sstSybaseLockTable},
    {"mssql-7.throw", Mssql, "THROW#538 1", sstMssqlThrow},
    {"mssql-8.identifier", Mssql, "GO", sstInvalid},
    {"mssql-8.identifier-with-keyword-text", Mssql, "SELECT", sstInvalid},
    {"mssql-8.unknown-code", Mssql, "FOO#999", sstInvalid},
    // Access.
    {"access-1.create-xml-index", Access, "CREATE#307 XML INDEX i", sstInvalid},
    {"access-1.create-index", Access, "CREATE#307 INDEX i", sstCreateIndex},
    {"access-1.transform", Access, "TRANSFORM#529 x", sstAccessTransform},
    {"access-1.parameters", Access, "PARAMETERS#530 x", sstAccessParameters},
    {"access-1.drop-join-index", Access, "DROP#314 JOIN INDEX i", sstInvalid},
    {"access-1.throw-left-out", Access, "THROW#538 1", sstInvalid},
    // Oracle.
    {"oracle-1.create-or-replace-package", Oracle, "CREATE#307 OR REPLACE PACKAGE p",
     sstplsql_createpackage},
    {"oracle-1.create-or-replace-package-body", Oracle, "CREATE#307 OR REPLACE PACKAGE BODY p",
     sstOracleCreatePackageBody},
    {"oracle-1.create-package-body", Oracle, "CREATE#307 PACKAGE BODY p",
     sstOracleCreatePackageBody},
    {"oracle-2.create-mview-log", Oracle, "CREATE#307 MATERIALIZED VIEW LOG ON t",
     sstOracleCreateMaterializedViewLog},
    {"oracle-2.drop-mview", Oracle, "DROP#314 MATERIALIZED VIEW v", sstOracleDropMaterializedView},
    {"oracle-2.drop-mview-log", Oracle, "DROP#314 MATERIALIZED VIEW LOG ON t",
     sstOracleDropMaterializedViewLog},
    {"oracle-3.global-temporary", Oracle, "CREATE#307 GLOBAL TEMPORARY TABLE t", sstCreateTable},
    {"oracle-3.global-temp", Oracle, "CREATE#307 GLOBAL TEMP TABLE t", sstCreateTable},
    {"oracle-3.bitmap-index", Oracle, "CREATE#307 BITMAP INDEX i", sstOracleCreateIndex},
    {"oracle-3.unique-index", Oracle, "CREATE#307 UNIQUE INDEX i", sstOracleCreateIndex},
    {"oracle-3.or-replace-force-editioning-view", Oracle,
     "CREATE#307 OR REPLACE FORCE EDITIONING VIEW v", sstOracleCreateView},
    {"oracle-3.commit", Oracle, "COMMIT#419", sstOracleCommit},
    // MySQL.
    {"mysql-1.definer-current-user", MySQL, "CREATE#307 DEFINER = CURRENT_USER TRIGGER t",
     sstMySQLCreateTrigger},
    {"mysql-1.definer-name", MySQL, "CREATE#307 DEFINER = me TRIGGER t", sstMySQLCreateTrigger},
    {"mysql-1.or-replace-algorithm-view", MySQL, "CREATE#307 OR REPLACE ALGORITHM = MERGE VIEW v",
     sstCreateView},
    {"mysql-1.or-replace-view", MySQL, "CREATE#307 OR REPLACE VIEW v", sstCreateView},
    {"mysql-2.show-session-status", MySQL, "SHOW#508 SESSION STATUS", sstMySQLShowStatus},
    {"mysql-2.show-session-variables", MySQL, "SHOW#508 SESSION VARIABLES", sstMySQLShowVariables},
    {"mysql-2.show-full-columns", MySQL, "SHOW#508 FULL COLUMNS", sstMySQLShowColumns},
    {"mysql-3.set-variable", MySQL, "SET#325 x = 1", sstMySQLSet},
    {"mysql-3.set-global-transaction", MySQL, "SET#325 GLOBAL TRANSACTION ISOLATION LEVEL x",
     sstMySQLSetTransaction},
    {"mysql-3.set-password", MySQL, "SET#325 PASSWORD = x", sstMySQLSetPassword},
    {"mysql-3.set-password-lower", MySQL, "SET#325 password = x", sstMySQLSetPassword},
    {"mysql-4.alter-table", MySQL, "ALTER#426 TABLE t ADD c INT", sstAlterTable},
    {"mysql-4.alter-ignore-table", MySQL, "ALTER#426 IGNORE TABLE t ADD c INT", sstAlterTable},
    {"mysql-4.alter-ignore-table-lower", MySQL, "ALTER#426 ignore table t ADD c INT", sstAlterTable},
    // DB2.
    {"db2-1.create-function", DB2, "CREATE#307 FUNCTION f", sstDb2Createfunction},
    {"db2-1.create-function-mapping", DB2, "CREATE#307 FUNCTION MAPPING m",
     sstDb2Createfunctionmapping},
    {"db2-1.create-unique-index", DB2, "CREATE#307 UNIQUE INDEX i", sstCreateIndex},
    {"db2-2.set-current-isolation", DB2, "SET#325 CURRENT ISOLATION = UR",
     sstDb2SetCurrentIsolation},
    {"db2-2.set-variable", DB2, "SET#325 v = 1", sstDb2Set},
    {"db2-2.set-schema", DB2, "SET#325 SCHEMA s", sstDb2Setschema},
    {"db2-2.set-connection", DB2, "SET#325 CONNECTION c", sstDb2Setconnection},
    {"db2-2.set-current-default-transform-group", DB2, "SET#325 CURRENT DEFAULT TRANSFORM GROUP g",
     sstDb2Set},
    {"db2-3.declare-cursor", DB2, "DECLARE#315 c CURSOR FOR#306 x", sstDb2Declarecursor},
    {"db2-3.declare-variable", DB2, "DECLARE#315 v INTEGER", sstDb2StatementDeclaration},
    {"db2-3.declare-global-temporary", DB2, "DECLARE#315 GLOBAL TEMPORARY TABLE t",
     sstDb2Declareglobaltemporarytable},
    {"db2-3.rename-tablespace", DB2, "RENAME#476 tablespace t", sstDb2Renametablespace},
    // MDX.
    {"mdx-1.drop-session-calculated-member", Mdx, "DROP#314 SESSION CALCULATED MEMBER m",
     sstMdxDropMember},
    {"mdx-1.drop-session-cell-calculation", Mdx, "DROP#314 SESSION CELL CALCULATION c",
     sstMdxDropCellCalculation},
    {"mdx-1.create-calculated-member", Mdx, "CREATE#307 CALCULATED MEMBER m", sstMdxCreateMember},
    {"mdx-1.create-session-member", Mdx, "CREATE#307 SESSION MEMBER m", sstMdxCreateMember},
    {"mdx-1.create-hidden-set", Mdx, "CREATE#307 HIDDEN SET s", sstMdxCreateSet},
};

// Among the rows that fit, the one with more words wins: CREATE PACKAGE p is a package, while
// CREATE PACKAGE BODY p is a package body. Likewise ALTER SERVICE s and ALTER SERVICE MASTER KEY
// give different types. A first token with the right code but no fitting words, such as ALTER
// bogus, gives sstInvalid.
TEST(KxSqlCmds, FindsTheStatementThatStartsAtAToken) {
    // One object serves the whole table of cases, so the tables of six dialects end up filled side
    // by side and must not disturb each other.
    TKxSqlCmds cmds;
    for (const MatchCase& c : kMatchCases) {
        SCOPED_TRACE(c.id);
        Tokens t(c.tokens);
        // Names are compared instead of numbers so that a failure can be read. The std::string on
        // one side makes this a comparison of characters and not of pointers.
        EXPECT_EQ(EnumName(find(cmds, c.dialect, t.first())), std::string(EnumName(c.expected)));
    }
}

TEST(KxSqlCmds, TokenWithoutListSeesNothingAfterIt) {
    TKxSqlCmds cmds;
    // This token has no Container, so there is no list in which to look for a next word.
    TSourceToken lone;
    lone.AsText = u"COMMIT";
    lone.TokenCode = 419;
    EXPECT_EQ(cmds.FindMssqlCmd(&lone), sstMssqlCommit);  // " " recorded before looking further
    // The text still says COMMIT, but the answer now follows the new code: the first token is
    // recognised by its code, and later words by their text. ALTER has no row that matches alone,
    // so without a next token nothing is found.
    lone.TokenCode = 426;
    EXPECT_EQ(cmds.FindMssqlCmd(&lone), sstInvalid);
    EXPECT_EQ(cmds.FindMssqlCmd(nullptr), sstInvalid);
    EXPECT_EQ(TKxSqlCmds::NextSolidToken(&lone), nullptr);
}

TEST(KxSqlCmds, UsedByYacc) {
    TKxSqlCmds cmds;
    // Opening brackets are stepped over until another token comes, here two of them before SELECT.
    // In "( 1 )" the token reached is an identifier, so nothing starts.
    Tokens brackets("( ( SELECT#301 1 ) )");
    EXPECT_EQ(cmds.FindMssqlCmdUsedByYacc(brackets.first()), sstSelect);
    Tokens bracketValue("( 1 )");
    EXPECT_EQ(cmds.FindMssqlCmdUsedByYacc(bracketValue.first()), sstInvalid);
    // FindMssqlCmd answers sstMssqlExec for these same tokens, as the case mssql-4.exec shows.
    // This entry point leaves EXEC out on purpose of its own result, while PRINT still passes
    // through.
    Tokens exec("EXEC#439 p");
    EXPECT_EQ(cmds.FindMssqlCmdUsedByYacc(exec.first()), sstInvalid);
    Tokens print("PRINT#446 1");
    EXPECT_EQ(cmds.FindMssqlCmdUsedByYacc(print.first()), sstMssqlPrint);
}

TEST(KxSqlCmds, SetSqlStatementTypeOfArray) {
    // The three values differ from each other and from the new one, so an element that was passed
    // over would keep its old type and be noticed.
    TSqlStatementType values[3] = {sstSelect, sstInsert, sstDelete};
    TKxSqlCmds::SetSqlStatementTypeOfArray(values, sstInvalid);
    for (TSqlStatementType v : values) EXPECT_EQ(v, sstInvalid);
}

// One search for the statement behind a WITH. When none is expected, the marks must be empty as
// well.
struct CteCase {
    const char* id;
    const char* tokens;
    TSqlStatementType expected;  // sstInvalid: no statement
    const char* marks;           // the solid tokens FindCTE marked for the splitter
};

// Marks begin after the WITH, which stays unmarked, and run to the statement's keyword outside
// brackets. For an INSERT they go on to the SELECT or VALUES that feeds it, so "INSERT t VALUES (
// 1 )" is marked up to VALUES. An UPDATE is marked up to its own keyword and not to SET. A SELECT
// inside the brackets of a common table expression is not taken for the statement.
const CteCase kCteCases[] = {
    {"cte-1.insert",
     "WITH#311 a AS#341 ( SELECT#301 1 ) , b AS#341 ( SELECT#301 2 ) INSERT#302 INTO t SELECT#301 "
     "* FROM#329 a",
     sstInsert, "a AS ( SELECT 1 ) , b AS ( SELECT 2 ) INSERT INTO t SELECT"},
    {"cte-1.insert-values", "WITH#311 a AS#341 ( SELECT#301 1 ) INSERT#302 t VALUES#326 ( 1 )",
     sstInsert, "a AS ( SELECT 1 ) INSERT t VALUES"},
    {"cte-1.select", "WITH#311 a AS#341 ( SELECT#301 1 ) SELECT#301 * FROM#329 a", sstSelect,
     "a AS ( SELECT 1 ) SELECT"},
    {"cte-1.update", "WITH#311 a AS#341 ( SELECT#301 1 ) UPDATE#304 t SET#325 x = 1", sstUpdate,
     "a AS ( SELECT 1 ) UPDATE"},
    {"cte-1.delete", "WITH#311 a AS#341 ( SELECT#301 1 ) DELETE#303 FROM#329 t", sstDelete,
     "a AS ( SELECT 1 ) DELETE"},
    {"cte-1.merge", "WITH#311 a AS#341 ( SELECT#301 1 ) MERGE#418 t", sstMerge,
     "a AS ( SELECT 1 ) MERGE"},
    {"cte-2.no-as", "WITH#311 XMLNAMESPACES ( 'u' ) SELECT#301 1", sstInvalid, ""},
    {"cte-2.no-keyword-at-level-0", "WITH#311 a AS#341 ( SELECT#301 1 )", sstInvalid, ""},
    // The search ends with the WITH's statement: a later statement is not taken for its body.
    {"cte-3.semicolon-ends", "WITH#311 a AS#341 ( SELECT#301 1 ) x ; SELECT#301 2", sstInvalid, ""},
    {"cte-3.go-ends", "WITH#311 a AS#341 ( SELECT#301 1 ) x | GO#463 | SELECT#301 2", sstInvalid,
     ""},
    // A semicolon inside brackets does not end the statement.
    {"cte-3.semicolon-in-brackets", "WITH#311 a AS#341 ( SELECT#301 1 ; ) SELECT#301 2", sstSelect,
     "a AS ( SELECT 1 ; ) SELECT"},
    // The first AS whose walk reaches a keyword decides, even when a later AS meets one first:
    // "z AS" meets DELETE at its level, but the walk of "a AS" reaches the last SELECT.
    {"cte-4.first-as-wins",
     "WITH#311 a AS#341 ( x ) , b AS#341 ( SELECT#301 z AS#341 w DELETE#303 ) SELECT#301 1",
     sstSelect, "a AS ( x ) , b AS ( SELECT z AS w DELETE ) SELECT"},
};

TEST(KxSqlCmds, FindCTE) {
    for (const CteCase& c : kCteCases) {
        SCOPED_TRACE(c.id);
        TKxSqlCmds cmds;
        // FindCTE reports the type through this member as well as through its result. Setting it
        // first gives the cases without a statement a known value to compare with.
        cmds.FoundSqlType = sstInvalid;
        // The search writes its marks into the tokens, so each case needs a list of its own.
        Tokens t(c.tokens);
        // The caller owns the statement that comes back, and it is null when none was found. No
        // StatementMaker is set here, so FindCTE makes the statement by itself.
        std::unique_ptr<TCustomSqlStatement> stmt(cmds.FindCTE(t.first(), DbVMssql));
        if (c.expected == sstInvalid) {
            EXPECT_EQ(stmt, nullptr);
            EXPECT_EQ(cmds.FoundSqlType, sstInvalid);
        } else {
            ASSERT_NE(stmt, nullptr);
            EXPECT_EQ(EnumName(stmt->SqlStatementType), std::string(EnumName(c.expected)));
            EXPECT_EQ(cmds.FoundSqlType, c.expected);
            EXPECT_EQ(stmt->DBVendor, DbVMssql);
            // The splitter reads both: the WITH is part of the statement, and an INSERT or
            // UPDATE still waits for the keyword that continues it.
            EXPECT_TRUE(stmt->StartsWithCTE);
            EXPECT_EQ(stmt->ContinuationMark,
                      c.expected == sstInsert || c.expected == sstUpdate ? 1 : 0);
        }
        // Checked in both outcomes, because a search that fails must leave no token marked.
        EXPECT_EQ(t.marks(), c.marks);
    }
}

TEST(KxSqlCmds, FindCTEUsesTheStatementMaker) {
    TKxSqlCmds cmds;
    // Both variables start with values other than the expected ones, sstSelect and DbVOracle, so
    // the last two checks pass only if the maker was really called with those arguments.
    TSqlStatementType askedType = sstUnknown;
    TDbVendor askedVendor = DbVMssql;
    cmds.StatementMaker = [&](TSqlStatementType type, TDbVendor vendor) {
        askedType = type;
        askedVendor = vendor;
        // The maker hands over a new object. FindCTE passes it on to its caller, where the
        // unique_ptr below takes it.
        return new TCustomSqlStatement(vendor);
    };
    Tokens t("WITH#311 a AS#341 ( SELECT#301 1 ) SELECT#301 2");
    std::unique_ptr<TCustomSqlStatement> stmt(cmds.FindCTE(t.first(), DbVOracle));
    ASSERT_NE(stmt, nullptr);
    EXPECT_EQ(askedType, sstSelect);
    EXPECT_EQ(askedVendor, DbVOracle);
}

TEST(KxSqlCmds, FindCTEIsLinearInManyCommonTableExpressions) {
    // 20,000 CTEs without a statement keyword at level 0: one pass, nothing found or marked.
    std::string text = "WITH#311";
    // Each round adds seven words, which makes about 280,000 tokens with the blanks between them.
    // A walk from each AS to the end of the list would take about 2.8 billion steps, against one
    // pass over the list.
    for (int i = 0; i < 20000; ++i) text += " c AS#341 ( SELECT#301 1 ) ,";
    text += " x";
    Tokens t(text);
    TKxSqlCmds cmds;
    EXPECT_EQ(cmds.FindCTE(t.first(), DbVMssql), nullptr);
    EXPECT_EQ(t.marks(), "");
}

// Every first token of the SQL Server table carries the code of that keyword in the SQL Server
// lexer's word table (read from the tables file itself, so the data and the lexer cannot drift
// apart). LOCK (296) is the code the tokenizer gives a LOCK before TABLE, not a table code.
// RECONFIGURE and SHUTDOWN are keywords the lexer hands to the grammar as identifiers, so their
// rows never match in a script; every other first keyword reaches the matcher with its code.
TEST(KxSqlCmds, MssqlFirstTokenCodesAreTheLexersCodes) {
    // ZANT_SOURCE_DIR has to be defined by the build as a string literal naming the source folder,
    // since the path is put together from it and the file is read at run time.
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/engine/facade/kxdbcmds_tables.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    bool inMssql = false;
    int checked = 0;
    TKxLexerMssql lexer;
    while (std::getline(in, line)) {
        if (line.rfind("[", 0) == 0) {
            // A line in square brackets opens a new section, and the lines after it count only
            // while the section is the SQL Server one. The blank after the name keeps out a
            // section whose name merely begins with the same letters.
            inMssql = line.rfind("[mssql ", 0) == 0;
            continue;
        }
        const std::size_t open = line.find(" (");
        // A first token is a line that starts with a capital letter and has a blank and an opening
        // bracket after the word. For "CLOSE (429)" the word is CLOSE, and std::stoi reads 429 and
        // stops at the closing bracket.
        if (!inMssql || line.empty() || line[0] < 'A' || line[0] > 'Z' || open == std::string::npos)
            continue;
        const std::string word = line.substr(0, open);
        const int code = std::stoi(line.substr(open + 2));
        if (code == 296) continue;
        SCOPED_TRACE(line);
        int value = 0;
        ASSERT_TRUE(lexer.IsKeyword(FromUtf8(word), value));
        // The lexer's value holds the code in its thousands, so any value from 429000 to 429999
        // stands for code 429.
        EXPECT_EQ(value / 1000, code);
        const auto tokens = tokendump::dumpTokens(lexer, FromUtf8(word));
        // An ASSERT, because tokens[0] is read right after it. A word that the lexer split in two
        // would also fail here.
        ASSERT_EQ(tokens.size(), 1u);
        const bool handedAsIdentifier = word == "RECONFIGURE" || word == "SHUTDOWN";
        EXPECT_EQ(tokens[0].code, handedAsIdentifier ? kTokenCodeIdentifier : code);
        ++checked;
    }
    // Without this count the test would pass when no line of the file was recognised, for example
    // after a change of its layout. LOCK is skipped before it is counted, so it is not among the
    // 57.
    EXPECT_EQ(checked, 57);
}

// The same questions on scripts tokenized by the facade with the SQL Server lexer.
TEST(KxSqlCmds, MssqlScriptsThroughTheLexer) {
    // Here the codes come from the lexer and not from the notation, so a case that passes in
    // kMatchCases but fails here points to the tokens and not to the matcher.
    struct ScriptCase {
        const char* id;
        const char16_t* sql;
        TSqlStatementType expected;
    };
    const ScriptCase cases[] = {
        {"lexed-1.alter-fulltext-index", u"ALTER FULLTEXT INDEX ON t ENABLE",
         sstMssqlAlterFulltextIndex},
        {"lexed-1.close-cursor", u"CLOSE c", sstMssqlClose},
        {"lexed-1.close-master-key", u"close master key", sstMssqlCloseMasterKey},
        {"lexed-1.commit-at-end", u"COMMIT", sstMssqlCommit},
        {"lexed-1.alter-at-end", u"ALTER\r\n", sstInvalid},
        {"lexed-1.kill-stats", u"KILL STATS JOB 3", sstMssqlKillStats},
        {"lexed-1.create-comment-index", u"CREATE /* c */ UNIQUE\r\n  INDEX i ON t (a)",
         sstCreateIndex},
        {"lexed-1.reconfigure-is-a-name", u"RECONFIGURE", sstInvalid},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.id);
        TQuorinParser parser(DbVMssql);
        parser.SqlText.SetText(c.sql);
        // The token list must be built before it is asked for below. An ASSERT stops the test if
        // that fails, since item 0 is used without a further check.
        ASSERT_EQ(parser.SQLTextToTokenList(), 0);
        TKxSqlCmds cmds;
        // The lookup starts at the very first token, so each script must begin with its keyword,
        // with no blank or comment before it. For "ALTER\r\n" a line break may follow, but no
        // further word, and the answer is sstInvalid.
        EXPECT_EQ(EnumName(cmds.FindMssqlCmd(parser.GetSourceTokenList()->GetItem(0))),
                  std::string(EnumName(c.expected)));
    }
}

}  // namespace
