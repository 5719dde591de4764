// tokcompare: the tests' token comparison for people.
//   tokcompare [--dialect D] [--ignore-semicolons] [--wrapped-line-comments] INPUT OUTPUT
// Prints nothing and exits 0 when OUTPUT holds INPUT's tokens; prints the first difference and
// exits 1 otherwise; exits 2 on a usage or file error. D: mssql (default), generic, oracle,
// mysql, db2, access, mdx.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/tokcompare.h"

namespace {

bool readFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tokcompare [--dialect mssql|generic|oracle|mysql|db2|access|mdx] "
                 "[--ignore-semicolons] [--wrapped-line-comments] INPUT OUTPUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    tokcompare::Dialect dialect = tokcompare::Dialect::Mssql;
    tokcompare::Options options;
    int k = 1;
    for (; k < argc && argv[k][0] == '-' && argv[k][1] == '-'; ++k) {
        const std::string a = argv[k];
        if (a == "--dialect" && k + 1 < argc) {
            const auto d = tokcompare::dialectFromName(argv[++k]);
            if (!d) return usage();
            dialect = *d;
        } else if (a == "--ignore-semicolons") {
            options.ignoreSemicolons = true;
        } else if (a == "--wrapped-line-comments") {
            options.wrappedLineComments = true;
        } else {
            return usage();
        }
    }
    if (argc - k != 2) return usage();
    std::string input, output;
    if (!readFile(argv[k], input) || !readFile(argv[k + 1], output)) {
        std::fprintf(stderr, "tokcompare: cannot read %s\n", readFile(argv[k], input) ? argv[k + 1] : argv[k]);
        return 2;
    }
    const tokcompare::Result r = tokcompare::compare(input, output, dialect, options);
    if (r.equal) return 0;
    std::printf("%s\n", r.report.c_str());
    return 1;
}
