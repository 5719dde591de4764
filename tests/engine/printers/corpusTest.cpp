// Every statement of every dialect's corpus that parses and has a printer prints tokens that
// all stand in its own text, in their order: a printer may leave out what the statement model
// does not keep, but never changes, merges, splits or reorders a token.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "engine/printers/printedsql.h"

namespace zant::testing {
namespace {

/// The solid tokens of a text read in `vendor`'s dialect, comments left out: words upper-cased,
/// literals without their white space (SQL inside an EXEC string may be laid out).
std::vector<std::string> solidTokens(const std::string& sql, TDbVendor vendor) {
    TQuorinParser reader(vendor);
    reader.SqlText.SetText(FromUtf8(sql));
    std::vector<std::string> out;
    if (reader.SQLTextToTokenList() != 0) return out;
    TSourceTokenList* list = reader.GetSourceTokenList();
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (!t->IsSolidToken()) continue;
        std::string text;
        for (char c : ToUtf8(t->AsText))
            if (t->TokenType != ttSQString || (c != ' ' && c != '\r' && c != '\n'))
                text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        out.push_back(text);
    }
    return out;
}

/// Whether `part` is `whole` with some tokens left out.
bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    std::size_t k = 0;
    for (const std::string& t : whole)
        if (k < part.size() && part[k] == t) ++k;
    return k == part.size();
}

TEST(PrintersOverTheCorpus, NeverChangeOrReorderAToken) {
    const struct {
        const char* folder;
        TDbVendor vendor;
    } dialects[] = {{"mssql", DbVMssql},
                    {"oracle", DbVOracle},
                    {"mysql", DbVMysql},
                    {"db2", DbVDB2},
                    {"access", DbVAccess}};
    int printed = 0;
    for (const auto& d : dialects) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(ZANT_TEST_DATA) +
                                                                     "/corpus/" + d.folder)) {
            if (entry.path().extension() != ".sql") continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string script((std::istreambuf_iterator<char>(in)), {});
            FmtOptScope scope;
            gFmtOpt->InitDefaultConfig();
            Printed p(script, d.vendor);
            for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
                TCustomSqlStatement* s = p.statement(i);
                std::string input;
                for (int k = 0; k < s->SourceTokenList->Count(); ++k)
                    input += ToUtf8(s->SourceTokenList->GetItem(k)->AsText);
                const std::string text = p.pretty(i);
                if (!s->Parsed || s->CustomPP == nullptr) continue;
                ++printed;
                EXPECT_TRUE(
                    isSubsequence(solidTokens(text, d.vendor), solidTokens(input, d.vendor)))
                    << s->ClassName() << "\n"
                    << input << "\n---\n"
                    << text;
            }
        }
    }
    EXPECT_GT(printed, 100);
}

}  // namespace
}  // namespace zant::testing
