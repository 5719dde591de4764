// The printers' benchmark of scripts/bench.sh: reads a script in a dialect, gives every
// statement's tree its printers and prints each statement. Writes one line to standard output:
// the seconds spent parsing, the seconds spent printing, the printed characters and how many
// statements, nodes or parts were answered as written instead of printed.
//   vorlan_bench_printers -mssql|-oracle|-mysql|-db2|-access FILE
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/kxfmtopt.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "printers/basepp.h"
#include "statements/sqlstatement.h"

int main(int argc, char** argv) {
    using namespace zant;
    if (argc != 3) {
        std::fprintf(stderr, "usage: vorlan_bench_printers -DIALECT FILE\n");
        return 2;
    }
    const std::string d = argv[1];
    const TDbVendor vendor = d == "-oracle" ? DbVOracle
                             : d == "-mysql"  ? DbVMysql
                             : d == "-db2"    ? DbVDB2
                             : d == "-access" ? DbVAccess
                                              : DbVMssql;
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const std::string script((std::istreambuf_iterator<char>(in)), {});
    gFmtOpt->InitDefaultConfig();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    TQuorinParser parser(vendor);
    TWideStringList lines;
    lines.SetText(FromUtf8(script));
    parser.SetSqlText(lines);
    parser.Parse();
    const auto parsed = Clock::now();
    int ownTexts = 0;
    pp::setSwapHandler([&](const pp::Swap&) { ++ownTexts; });
    std::size_t chars = 0;
    for (int i = 0; i < parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = parser.SqlStatements.GetStatement(i);
        createTreePrinters(s);
        chars += pp::node(s).size();
    }
    const auto printed = Clock::now();
    std::printf("%.3f %.3f %zu %d\n", std::chrono::duration<double>(parsed - start).count(),
                std::chrono::duration<double>(printed - parsed).count(), chars, ownTexts);
    return 0;
}
