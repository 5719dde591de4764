// The printers over every dialect's corpus. Each statement is printed (one without a printer
// gives its own text) and the tests' own token comparison, which does not use the engine's
// tokenizer, finds in it the tokens of the statement's part of the script: its words as written
// and the comments that belong to it (those on the lines above its first word, and the one that
// ends its last line), so that a comment at a statement boundary is printed once. No printer
// falls back to its statement's own text, and printing the printed script again gives the same
// text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "engine/printers/printedsql.h"
#include "tools/tokcompare.h"

namespace zant::testing {
namespace {

struct CorpusDialect {
    const char* folder;
    TDbVendor vendor;
    tokcompare::Dialect dialect;
};

const CorpusDialect kDialects[] = {
    {"mssql", DbVMssql, tokcompare::Dialect::Mssql},
    {"oracle", DbVOracle, tokcompare::Dialect::Oracle},
    {"mysql", DbVMysql, tokcompare::Dialect::Mysql},
    {"db2", DbVDB2, tokcompare::Dialect::Db2},
    {"access", DbVAccess, tokcompare::Dialect::Access},
};

/// One statement's part of the script as written: from the comments on the lines above its first
/// solid token (up to the solid token before it) to the comment that ends the line of its last
/// one, or to the end of the script after the script's last solid token.
std::string inputPart(TCustomSqlStatement* s) {
    TSourceToken* first = nullptr;
    TSourceToken* last = nullptr;
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (!t->IsSolidToken() || t->AsText.empty()) continue;
        if (first == nullptr) first = t;
        last = t;
    }
    if (first == nullptr || first->Container == nullptr) return {};
    TSourceTokenList* list = first->Container;
    auto solid = [&](int i) {
        const TSourceToken* t = list->GetItem(i);
        return t->IsSolidToken() && !t->AsText.empty() && t->TokenCode != 0;
    };
    int from = first->PosInList;
    while (from > 0 && !solid(from - 1)) --from;
    // A comment on the line of the solid token before stays with that token.
    if (from > 0) {
        const int previousLine = list->GetItem(from - 1)->LineNo;
        while (from < first->PosInList && list->GetItem(from)->LineNo == previousLine) ++from;
    }
    int to = last->PosInList;
    bool solidAfter = false;
    for (int i = to + 1; i < list->Count() && !solidAfter; ++i) solidAfter = solid(i);
    while (to + 1 < list->Count() && !solid(to + 1) &&
           (!solidAfter || (list->GetItem(to + 1)->LineNo == last->LineNo &&
                            list->GetItem(to + 1)->TokenType != ttReturn)))
        ++to;
    std::string text;
    for (int i = from; i <= to; ++i) text += ToUtf8(list->GetItem(i)->AsText);
    return text;
}

/// The script printed: every statement's pretty text after its tree got its printers, one line
/// break after each; `fallbacks` gets a line for each statement whose printer answered its own
/// text instead of what it printed; `check`, when set, is called with each statement and its
/// printed text.
std::string printedScript(
    const std::string& script, TDbVendor vendor, std::vector<std::string>& fallbacks,
    const std::function<void(TCustomSqlStatement*, const std::string&)>& check = nullptr) {
    Printed p(script, vendor);
    pp::setReadBackFailureHandler([&](TKx_Node& s, const WideString& printed) {
        fallbacks.push_back(std::string(s.ClassName()) + ":\n" + ToUtf8(pp::ownText(&s)) +
                            "\n--- printed ---\n" + ToUtf8(printed));
    });
    std::string text;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.statement(i);
        createTreePrinters(s);
        WideString one = pp::node(s);
        if (check) check(s, ToUtf8(one));
        while (!one.empty() && (one.back() == u'\n' || one.back() == u'\r')) one.pop_back();
        text += ToUtf8(one) + "\n";
    }
    pp::setReadBackFailureHandler(nullptr);
    return text;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(PrintersOverTheCorpus, KeepEveryTokenOnceAndPrintAgainAlike) {
    int scripts = 0;
    for (const CorpusDialect& d : kDialects) {
        const std::filesystem::path folder =
            std::filesystem::path(ZANT_TEST_DATA) / "corpus" / d.folder;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".sql") continue;
            SCOPED_TRACE(entry.path().string());
            ++scripts;
            FmtOptScope scope;
            gFmtOpt->InitDefaultConfig();
            const std::string script = readFile(entry.path());
            std::vector<std::string> fallbacks;
            const std::string once = printedScript(
                script, d.vendor, fallbacks, [&](TCustomSqlStatement* s, const std::string& text) {
                    const std::string input = inputPart(s);
                    const tokcompare::Result same = tokcompare::compare(input, text, d.dialect);
                    EXPECT_TRUE(same.equal) << s->ClassName() << ": " << same.report << "\n"
                                            << input << "\n--- printed ---\n"
                                            << text;
                });
            for (const std::string& f : fallbacks) ADD_FAILURE() << "fell back: " << f;
            std::vector<std::string> again;
            EXPECT_EQ(printedScript(once, d.vendor, again), once);
        }
    }
    EXPECT_GT(scripts, 20);
}

}  // namespace
}  // namespace zant::testing
