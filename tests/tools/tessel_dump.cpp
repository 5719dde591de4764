// tessel_dump: runs the fallback formatter's analysis on a text and prints its tokens with their
// marks, blocks and statements (test-only, not installed).
//   tessel_dump <dialect> [file]     reads the file, or standard input without one
#include "tools/tessel_dump.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

int main(int argc, char** argv) {
    using namespace zant;
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tessel_dump <dialect> [file]\n";
        return 2;
    }
    TDbVendor vendor;
    if (!testtools::ParseDialect(argv[1], vendor)) {
        std::cerr << "tessel_dump: unknown dialect \"" << argv[1] << "\"\n";
        return 2;
    }
    std::string text;
    if (argc == 3) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::cerr << "tessel_dump: cannot read \"" << argv[2] << "\"\n";
            return 1;
        }
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        text = buffer.str();
    }
    TTessel tessel;
    tessel.vendor = vendor;
    tessel.synchronizeFormatOptions();
    tessel.formatsqltext(text);
    std::cout << testtools::DumpTessel(tessel);
    return 0;
}
