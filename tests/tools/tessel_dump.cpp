// tessel_dump: runs the fallback formatter's analysis on a text and prints its tokens with their
// marks, blocks and statements (test-only, not installed).
//   tessel_dump <dialect> [file [output]]   reads the file (standard input without one) and writes
//                                           the dump to the output file or standard output
//   tessel_dump -layout <dialect> [file [output]]
//                                           writes the laid-out text instead, with LF line ends
//                                           and one final line end
#include "tools/tessel_dump.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

int main(int argc, char** argv) {
    using namespace zant;
    const bool layout = argc >= 2 && std::string(argv[1]) == "-layout";
    if (layout) {
        --argc;
        ++argv;
    }
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: tessel_dump [-layout] <dialect> [file [output]]\n";
        return 2;
    }
    TDbVendor vendor = DbVMssql;
    if (!testtools::ParseDialect(argv[1], vendor)) {
        std::cerr << "tessel_dump: unknown dialect \"" << argv[1] << "\"\n";
        return 2;
    }
    std::string text;
    if (argc >= 3) {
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
    // The dump shows the tokens as written; the layout shows them as the formatter writes them.
    if (!layout) tessel.keywordUpperCase = false;
    tessel.formatsqltext(text);
    std::string dump;
    if (layout) {
        for (char c : tessel.getFormattedSQL())
            if (c != '\r') dump += c;
        dump += '\n';
    } else {
        dump = testtools::DumpTessel(tessel);
    }
    if (argc == 4) {
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << dump;
        if (!out.flush()) {
            std::cerr << "tessel_dump: cannot write \"" << argv[3] << "\"\n";
            return 1;
        }
        return 0;
    }
    std::cout << dump;
    return 0;
}
