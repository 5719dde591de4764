// zant_tokendump: prints the tokens of a script, one a line (code, token type, text), as a
// dialect's lexer gives them. Test-only; not installed.
//
//   zant_tokendump [-dialect=mssql|generic] [file]      (standard input without a file)
#include "tools/tokendump/tokendump.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "dialects/mssql/kxlexmssql.h"

using namespace zant;

namespace {

/// The lexer of a dialect, or nullptr for a dialect without one yet.
std::unique_ptr<TKxCustomLexer> lexerFor(const std::string& dialect) {
    // Both names give the same lexer, so generic prints exactly what mssql prints.
    if (dialect == "mssql" || dialect == "generic") return std::make_unique<TKxLexerMssql>();
    return nullptr;
}

}  // namespace

// Exits with 2 for a bad command line, 1 when the file cannot be opened or the lexer reported an
// error, else 0.
int main(int argc, char** argv) {
    std::string dialect = "mssql";
    std::string path;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the first "--" ends the options; a second one is taken as the file name.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.rfind("-dialect=", 0) == 0) {
            // The 9 is the length of "-dialect=", so "-dialect=generic" leaves "generic"; the last
            // such option wins.
            dialect = arg.substr(9);
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            std::cerr << "zant_tokendump: unknown option " << arg << "\n";
            return 2;
        } else if (path.empty()) {
            path = arg;
        } else {
            std::cerr << "zant_tokendump: more than one file\n";
            return 2;
        }
    }
    auto lexer = lexerFor(dialect);
    if (!lexer) {
        std::cerr << "zant_tokendump: no lexer for the dialect " << dialect << "\n";
        return 2;
    }
    std::string bytes;
    if (path.empty()) {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        // Binary mode keeps CR LF pairs as they are in the file, so token texts show the real line
        // breaks.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "zant_tokendump: cannot read " << path << "\n";
            return 1;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int errors = 0;
    // Messages go to standard error, so standard output holds token lines only. The answer
    // aopContinue asks the lexer to go on.
    lexer->OnParseErrorMessage = [&errors](TSyntaxParseError, const WideString& message,
                                           const WideString& text, int line, int column) {
        ++errors;
        std::cerr << ToUtf8(text) << "(" << line << "," << column << ") " << ToUtf8(message)
                  << "\n";
        return aopContinue;
    };
    // The limit replaces the default of 1000000 tokens, so a long script is not cut short. Lexing
    // ends before the first line is printed, so `errors` is final afterwards.
    std::cout << tokendump::formatTokens(
        tokendump::dumpTokens(*lexer, DecodeText(bytes).text, std::numeric_limits<int>::max()));
    return errors == 0 ? 0 : 1;
}
