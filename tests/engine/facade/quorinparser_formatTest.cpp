// The formatting run of the SQL Server facade: statements that do not parse are laid out by the
// fallback formatter, nothing of the script is lost, and an empty script is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"

using namespace zant;

namespace {

TWideStringList linesOf(const std::string& text) {
    TWideStringList lines;
    lines.SetText(FromUtf8(text));
    return lines;
}

/// The solid tokens and comments of a text read by the SQL Server facade, lower-cased.
std::vector<std::string> wordsOf(const WideString& text) {
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(text);
    p.SetSqlText(lines);
    EXPECT_EQ(p.SQLTextToTokenList(), 0);
    std::vector<std::string> out;
    const TSourceTokenList* list = p.GetSourceTokenList();
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == 0 || t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        std::string w = ToUtf8(t->AsText);
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.push_back(w);
    }
    return out;
}

/// Whether every word of `input` occurs in `output`, in the same order.
bool keptInOrder(const std::vector<std::string>& input, const std::vector<std::string>& output) {
    std::size_t j = 0;
    for (const std::string& w : input) {
        while (j < output.size() && output[j] != w) ++j;
        if (j == output.size()) return false;
        ++j;
    }
    return true;
}

}  // namespace

TEST(QuorinparserFormat, TwoStatementsAreLaidOutAndKeepEveryToken) {
    const std::string script =
        "-- the totals\n"
        "select a,b from t where a=1 and b=2\n"
        "\n"
        "update t set a=2 where b=3\n";
    TQuorinParser p(DbVMssql);
    p.SetSqlText(linesOf(script));
    EXPECT_GE(p.ppv4(ofSql), 0);

    const WideString out = p.GetFormattedSqlText().Text();
    const std::string text = ToUtf8(out);
    // Laid out: the clauses of the first statement are no longer on one line.
    EXPECT_EQ(text.find("select a,b from t where a=1 and b=2"), std::string::npos) << text;
    EXPECT_NE(text.find("-- the totals"), std::string::npos) << text;
    EXPECT_TRUE(keptInOrder(wordsOf(FromUtf8(script)), wordsOf(out))) << text;
    // The output ends with the last statement, not with a line break of its own.
    ASSERT_GT(p.GetFormattedSqlText().Count(), 1);
    EXPECT_FALSE(p.GetFormattedSqlText()[p.GetFormattedSqlText().Count() - 1].empty());

    // Every statement was handed over to the records and freed.
    const TKxStatementList& statements = p.GetSqlStatements();
    ASSERT_EQ(statements.Count(), 2);
    EXPECT_EQ(statements.GetStatement(0), nullptr);
    EXPECT_EQ(statements.GetStatement(1), nullptr);
}

TEST(QuorinparserFormat, EmptyScriptIsRefusedAndTheOldOutputStays) {
    TQuorinParser p(DbVMssql);
    p.SetFormattedSqlText(linesOf("previous\n"));
    p.SetSqlText(TWideStringList());
    EXPECT_LT(p.ppv4(ofSql), 0);
    ASSERT_EQ(p.GetErrorCount(), 1);
    EXPECT_NE(ToUtf8(p.GetErrorMessages()).find("No sql statement!"), std::string::npos);
    ASSERT_EQ(p.GetFormattedSqlText().Count(), 1);
    EXPECT_EQ(ToUtf8(p.GetFormattedSqlText()[0]), "previous");
}

TEST(QuorinparserFormat, CommentsBetweenAndAfterStatementsAreKept) {
    const std::string script =
        "select a from t\n"
        "/* between */\n"
        "\n"
        "delete from t where a=1\n"
        "-- after the last\n";
    TQuorinParser p(DbVMssql);
    p.SetSqlText(linesOf(script));
    EXPECT_GE(p.ppv4(ofSql), 0);
    const std::string text = ToUtf8(p.GetFormattedSqlText().Text());
    const std::size_t between = text.find("/* between */");
    const std::size_t after = text.find("-- after the last");
    ASSERT_NE(between, std::string::npos) << text;
    ASSERT_NE(after, std::string::npos) << text;
    EXPECT_LT(between, after);
    EXPECT_TRUE(keptInOrder(wordsOf(FromUtf8(script)), wordsOf(FromUtf8(text)))) << text;
}
