// End-to-end property checks: every script under tests/data/ goes through every output the engine
// writes, under a few option sets, and the outputs are checked against the input with tools that
// do not use the engine's own tokenizer (tokstream.py, xmllint).
//
// One test per script. Each option set runs in a child process, so a crash or a hang in one
// output is reported as that output's failure and the other option sets still run. Failures that
// are known and waiting for a fix are listed in known_failures.txt; a listed case that passes
// fails the test, so the list only shrinks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fnmatch.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "converter/sqlformat.h"
#include "core/kxfmtopt.h"
#include "facade/langconverter.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

extern char** environ;

using namespace zant;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------
// Scripts and dialects

struct Script {
    std::string rel;      ///< path below tests/data, '/' separated
    std::string dialect;  ///< tokstream's dialect name, from the folders of the path
};

/// The dialect a script is written in: the first folder of its path that names one; SQL Server
/// for the rest.
std::string dialectOf(const std::string& rel) {
    static const char* const names[] = {"mssql", "generic", "oracle", "mysql", "db2", "access", "mdx"};
    std::stringstream parts(rel);
    std::string part;
    while (std::getline(parts, part, '/'))
        for (const char* n : names)
            if (part == n) return n;
    return "mssql";
}

TDbVendor vendorOf(const std::string& dialect) {
    static const std::map<std::string, TDbVendor> vendors = {
        {"mssql", DbVMssql}, {"generic", DbVGeneric}, {"oracle", DbVOracle}, {"mysql", DbVMysql},
        {"db2", DbVDB2},     {"access", DbVAccess},   {"mdx", DbVMdx}};
    return vendors.at(dialect);
}

std::vector<Script> allScripts() {
    std::vector<Script> out;
    const fs::path root = ZANT_TEST_DATA;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".sql") continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        out.push_back({rel, dialectOf(rel)});
    }
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) { return a.rel < b.rel; });
    return out;
}

// ---------------------------------------------------------------------------------------------
// Option sets

struct OptionSet {
    const char* name;
    std::function<void(TKxFmtOpt&)> apply;
    bool ignoreSemicolons = false;
    bool keepLayout = false;  ///< run the keep-layout outputs instead of the laid-out ones
};

void setCase(TKxFmtOpt& o, TCaseOption c) {
    // Quoted names keep their case option: a bracketed or quoted name is never re-cased.
    o.Setcase_keywords(c);
    o.Setcase_identifier(c);
    o.Setcase_funcname(c);
    o.Setcase_datatype(c);
    o.Setcase_column_name(c);
    o.Setcase_variable_name(c);
    o.Setcase_prefix_identitfer(c);
    o.Setcase_alias_name(c);
    o.Setcase_table_name(c);
    o.Setcase_builtinfunc(c);
    o.Setcase_column_alias(c);
}

const std::vector<OptionSet>& optionSets() {
    static const std::vector<OptionSet> sets = {
        {"defaults", [](TKxFmtOpt&) {}},
        {"compact", [](TKxFmtOpt& o) { o.SetCompactMode(cpmugly); }},
        {"upper", [](TKxFmtOpt& o) { setCase(o, coUppercase); }},
        {"lower", [](TKxFmtOpt& o) { setCase(o, coLowercase); }},
        {"keeplayout", [](TKxFmtOpt& o) { setCase(o, coLowercase); }, false, true},
        {"width40", [](TKxFmtOpt& o) { o.SetLineWidth(40); }},
        {"leadingcomma",
         [](TKxFmtOpt& o) {
             o.SetDefaultCommaOption(lfBeforeComma);
             o.SetSelect_Columnlist_Comma(lfBeforeComma);
             o.SetSelect_fromclause_Comma(lfBeforeComma);
             o.SetCreatetable_Fieldlist_Comma_option(lfBeforeComma);
             o.SetParameters_LinefeedsComma_option(lfBeforeComma);
             o.SetFunctionCall_Parameters_Comma(lfBeforeComma);
             o.Setdeclare_comma_option(lfBeforeComma);
             o.Setexec_parameters_comma_option(lfBeforeComma);
             o.SetCTEComma(lfBeforeComma);
         }},
        {"semicolon", [](TKxFmtOpt& o) { o.SetaddMissingSemicolon(true); }, true},
    };
    return sets;
}

// ---------------------------------------------------------------------------------------------
// Known failures

struct KnownFailure {
    std::string script, set, output, reason;
    int line = 0;
    bool matches(const std::string& s, const std::string& o, const std::string& k) const {
        return script == s && fnmatch(set.c_str(), o.c_str(), 0) == 0 &&
               fnmatch(output.c_str(), k.c_str(), 0) == 0;
    }
};

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

/// Lines `script | option set | output | reason`; the second and third fields are shell patterns
/// (`*` every option set, `code-*` every host language); `#` starts a comment line.
std::vector<KnownFailure> knownFailures() {
    std::vector<KnownFailure> out;
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/tests/property/known_failures.txt");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string f;
        while (std::getline(parts, f, '|')) fields.push_back(trim(f));
        if (fields.size() < 4 || fields[3].empty()) {
            ADD_FAILURE() << "known_failures.txt:" << number << ": needs script | set | output | reason";
            continue;
        }
        out.push_back({fields[0], fields[1], fields[2], fields[3], number});
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Files and programs

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

struct RunResult {
    int code = -1;
    std::string output;  ///< standard output and standard error together
};

/// Runs a program without a shell, its output caught in a file.
RunResult run(const std::vector<std::string>& args, const fs::path& outFile) {
    RunResult r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int e = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (e != 0) {
        r.output = std::string("cannot start ") + args[0] + ": " + std::strerror(e);
        return r;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.output = readFile(outFile);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Text taken out of HTML and RTF, so its tokens can be compared with the input's

void appendUtf8(std::string& out, unsigned cp) {
    std::u16string w;
    if (cp >= 0x10000) {
        cp -= 0x10000;
        w += char16_t(0xD800 + (cp >> 10));
        w += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
        w += char16_t(cp);
    }
    out += ToUtf8(w);
}

/// The text an HTML output shows: tags dropped (`<br/>` a line break), entities decoded, the
/// source's own line breaks blank.
std::string htmlText(const std::string& html) {
    std::string out;
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string::npos) break;
            std::string tag = html.substr(i + 1, end - i - 1);
            std::transform(tag.begin(), tag.end(), tag.begin(), ::tolower);
            if (tag.rfind("br", 0) == 0 || tag == "p" || tag == "/p") out += '\n';
            i = end + 1;
        } else if (c == '&') {
            const std::size_t end = html.find(';', i);
            const std::string name = end == std::string::npos ? "" : html.substr(i + 1, end - i - 1);
            if (name == "nbsp") out += ' ';
            else if (name == "lt") out += '<';
            else if (name == "gt") out += '>';
            else if (name == "amp") out += '&';
            else if (name == "quot") out += '"';
            else if (name == "apos") out += '\'';
            else if (name.size() > 1 && name[0] == '#')
                appendUtf8(out, unsigned(name[1] == 'x' || name[1] == 'X'
                                             ? std::stoul(name.substr(2), nullptr, 16)
                                             : std::stoul(name.substr(1))));
            else {
                out += c;  // a bare ampersand stays (and fails the tokens where it matters)
                ++i;
                continue;
            }
            i = end + 1;
        } else {
            out += (c == '\r' || c == '\n') ? ' ' : c;
            ++i;
        }
    }
    return out;
}

/// The text an RTF output shows. Header groups are skipped, `\line` and `\par` are line breaks,
/// `\uN?` a character. `problem` is set when the RTF is not 7-bit or writes `\'hh`.
std::string rtfText(const std::string& rtf, std::string& problem) {
    std::string out;
    int depth = 0;
    int skipDepth = -1;  // inside a header group while depth >= skipDepth
    for (std::size_t i = 0; i < rtf.size();) {
        const unsigned char c = rtf[i];
        if (c >= 128 && problem.empty()) problem = "a byte above 127 in the RTF";
        if (c == '{') {
            ++depth;
            ++i;
            if (skipDepth < 0 && (rtf.compare(i, 8, "\\fonttbl") == 0 ||
                                  rtf.compare(i, 9, "\\colortbl") == 0 ||
                                  rtf.compare(i, 2, "\\*") == 0 ||
                                  rtf.compare(i, 11, "\\stylesheet") == 0 ||
                                  rtf.compare(i, 5, "\\info") == 0))
                skipDepth = depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth) skipDepth = -1;
            --depth;
            ++i;
            continue;
        }
        const bool skipping = skipDepth >= 0;
        if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (n == '\\' || n == '{' || n == '}') {
                if (!skipping) out += n;
                i += 2;
                continue;
            }
            if (n == '\'') {
                if (problem.empty()) problem = "\\'hh escape (characters above 127 are written as \\uN?)";
                if (!skipping) appendUtf8(out, unsigned(std::stoul(rtf.substr(i + 2, 2), nullptr, 16)));
                i += 4;
                continue;
            }
            std::size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            std::size_t k = j;
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
            }
            const std::string param = rtf.substr(j, k - j);
            if (word.empty()) {  // a control symbol such as \~ or \-
                if (!skipping && n == '~') out += ' ';
                i += 2;
                continue;
            }
            if (k < rtf.size() && rtf[k] == ' ') ++k;  // the delimiter blank
            if (!skipping) {
                if (word == "line" || word == "par") out += '\n';
                else if (word == "tab") out += '\t';
                else if (word == "u" && !param.empty()) {
                    int v = std::stoi(param);
                    if (v < 0) v += 65536;
                    out += ToUtf8(std::u16string(1, char16_t(v)));
                    if (k < rtf.size() && rtf[k] != '\\' && rtf[k] != '{' && rtf[k] != '}') ++k;  // the ? stand-in
                }
            }
            i = k;
            continue;
        }
        if (!skipping && c != '\r' && c != '\n') out += char(c);
        ++i;
    }
    // Surrogate pairs written as two \uN? come out as two UTF-8 halves above; join them again.
    return ToUtf8(FromUtf8(out));
}

// ---------------------------------------------------------------------------------------------
// One option set over one script, in a child process

/// What the child writes to its parent, one line each: "step KIND" before an output is made,
/// "fail KIND\tMESSAGE" for a failed check, "done" at the end.
class Reporter {
public:
    explicit Reporter(int fd) : fd_(fd) {}
    void step(const std::string& kind) { put("step " + kind + "\n"); }
    void fail(const std::string& kind, std::string message) {
        std::replace(message.begin(), message.end(), '\n', '\x1f');
        put("fail " + kind + "\t" + message + "\n");
    }
    void compare(const std::string& kind, const std::string& file) {
        put("compare " + kind + "\t" + file + "\n");
    }
    void done() { put("done\n"); }

private:
    void put(const std::string& s) {
        std::size_t off = 0;
        while (off < s.size()) {
            const ssize_t n = write(fd_, s.data() + off, s.size() - off);
            if (n <= 0 && errno != EINTR) return;
            if (n > 0) off += std::size_t(n);
        }
    }
    int fd_;
};

struct Child {
    const Script& script;
    const OptionSet& set;
    fs::path dir;  ///< scratch folder of this child
    Reporter& report;
    std::string inputText;  ///< the script as read, UTF-8, its own line ends
    TWideStringList input;

    /// The text with the script's line end: CR LF becomes LF when the script has no CR.
    std::string withScriptLineEnds(std::string text) const {
        if (inputText.find('\r') != std::string::npos) return text;
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }

    /// Writes the text for the token comparison, which the parent runs over all outputs of the
    /// option set at once (one tokstream process instead of one per output).
    void sameTokens(const std::string& text, const std::string& kind) {
        const fs::path out = dir / (kind + ".tokens.txt");
        writeFile(out, text);
        report.compare(kind, out.string());
    }

    /// Empty when xmllint reads the text without a complaint.
    std::string wellFormed(const std::string& text, const std::string& name, bool html) const {
        const fs::path file = dir / (name + (html ? ".html" : ".xml"));
        writeFile(file, text);
        // --huge: a deeply nested expression nests its XML deeper than xmllint's default limit.
        std::vector<std::string> args = {"xmllint", "--noout", "--nonet", "--huge"};
        if (html) args.push_back("--html");
        args.push_back(file.string());
        const RunResult r = run(args, dir / "xmllint.log");
        if (r.code == 0 && trim(r.output).empty()) return {};
        std::string out = trim(r.output);
        if (out.size() > 600) out = out.substr(0, 600) + "…";
        return "xmllint: " + out;
    }

    std::string format(TOutputFmt fmt, const TWideStringList& lines) const {
        // Joined as the console writes them: each line ended by the script's line end.
        const TFormatResult r = FormatSqlText(lines, vendorOf(script.dialect), fmt);
        WideString text;
        for (int i = 0; i < r.Lines.Count(); ++i) text += r.Lines[i] + r.Lines.LineBreak();
        return ToUtf8(text);
    }

    void check(const std::string& kind, const std::string& problem) {
        if (!problem.empty()) report.fail(kind, problem);
    }

    /// SQL output: the input's tokens, and a second run over it changes nothing.
    void sqlOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const std::string out = format(fmt, input);
        sameTokens(out, kind);
        const std::string again = kind + "-again";
        report.step(again);
        TWideStringList lines;
        lines.SetText(FromUtf8(out));
        lines.SetLineBreak(input.LineBreak());
        const std::string second = format(fmt, lines);
        if (second != out) {
            std::size_t at = 0;
            while (at < out.size() && at < second.size() && out[at] == second[at]) ++at;
            const std::size_t from = at > 60 ? at - 60 : 0;
            check(again, "the second run changed the output at byte " + std::to_string(at) +
                             ":\n  first  …" + out.substr(from, 120) + "…\n  second …" +
                             second.substr(from, 120) + "…");
        }
    }

    void htmlOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const std::string html = format(fmt, input);
        check(kind, wellFormed(html, kind, true));
        sameTokens(withScriptLineEnds(htmlText(html)), kind);
    }

    void rtfOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const std::string rtf = format(fmt, input);
        std::string problem;
        const std::string text = rtfText(rtf, problem);
        check(kind, problem);
        sameTokens(withScriptLineEnds(text), kind);
    }

    void xmlOutput() {
        report.step("xml");
        check("xml", wellFormed(format(ofxml, input), "xml", false));
    }

    /// Host-language code converted back to SQL holds the input's tokens.
    void hostOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const WideString code = FromUtf8(format(fmt, input));
        TKxLangConverter back(nullptr);
        WideString sql;
        switch (fmt) {
            case ofvb:
            case ofvbsbd: sql = back.DoFromVb(code); break;
            case ofpascal: sql = back.DoFromPascal(code); break;
            case ofjava:
            case ofjavasbf:
            case ofvc: sql = back.DoFromJava(code); break;
            case ofphp: sql = back.DoFromPhp(code); break;
            case ofproc:
            case ofprocobol: return;  // embedded SQL: no reverse converter, no crash is the check
            default: sql = back.DoFromCSharp(code); break;
        }
        sameTokens(withScriptLineEnds(ToUtf8(sql)), kind);
    }

    /// Every query and every INSERT, UPDATE, DELETE and MERGE of a SQL Server script parses and
    /// its rebuilt text holds its tokens.
    void rebuild() {
        report.step("rebuild");
        TQuorinParser parser(DbVMssql);
        parser.SetSqlText(input);
        parser.ParseSqlStatements();
        TKxStatementList& list = parser.GetSqlStatements();
        for (int i = 0; i < list.Count(); ++i) {
            TCustomSqlStatement* s = list.GetStatement(i);
            const bool dataChange =
                s->Root != nullptr &&
                (s->Root->NodeTag == T_InsertStmt || s->Root->NodeTag == T_UpdateStmt ||
                 s->Root->NodeTag == T_DeleteStmt || s->Root->NodeTag == T_MergeStmt);
            if (s->SqlStatementType != sstSelect && !dataChange) continue;
            if (s->GetErrorCount() > 0 || !s->Parsed) {
                // Scripts under an errors/ folder hold syntax errors on purpose.
                if (script.rel.find("/errors/") != std::string::npos) continue;
                report.fail("rebuild", "query " + std::to_string(i + 1) + " does not parse: " +
                                           ToUtf8(s->GetErrorMessages()));
                continue;
            }
            WideString message;
            if (!s->CheckAsTextAfterRebuild(message))
                report.fail("rebuild", "query " + std::to_string(i + 1) + ": " + ToUtf8(message));
        }
    }

    void runAll() {
        input.LoadFromFile(fs::path(ZANT_TEST_DATA) / script.rel);
        inputText = readFile(fs::path(ZANT_TEST_DATA) / script.rel);
        writeFile(dir / "input.sql", inputText);
        set.apply(*gFmtOpt);
        if (set.keepLayout) {
            sqlOutput("modifycase", oftxtmodifycase);
            htmlOutput("html-keep", ofhtmlkeeplayout);
            htmlOutput("html-keep2", ofhtmlkeeplayout2);
            htmlOutput("html-keep-case", ofhtmlkeeplayoutmodifycase);
            htmlOutput("html-keep2-case", ofhtmlkeeplayout2modifycase);
            rtfOutput("rtf-keep", ofrtfkeeplayout);
            rtfOutput("rtf-keep-case", ofrtfkeeplayoutmodifycase);
            return;
        }
        sqlOutput("sql", ofSql);
        htmlOutput("html", ofhtml);
        htmlOutput("html2", ofhtml2);
        rtfOutput("rtf", ofrtf);
        static const std::pair<const char*, TOutputFmt> languages[] = {
            {"code-csharp", ofCsharp}, {"code-csharp-sb", ofCsharpsbd}, {"code-vb", ofvb},
            {"code-vb-sb", ofvbsbd},   {"code-java", ofjava},           {"code-java-sb", ofjavasbf},
            {"code-c", ofvc},          {"code-pascal", ofpascal},       {"code-php", ofphp},
            {"code-proc", ofproc},     {"code-procobol", ofprocobol}};
        for (const auto& [kind, fmt] : languages) hostOutput(kind, fmt);
        if (std::string(set.name) == "defaults") {
            // The tree's XML and the rebuilt text do not depend on the layout options.
            xmlOutput();
            if (script.dialect == "mssql") rebuild();
        }
    }
};

struct Finding {
    std::string kind, message;
};

struct SetResult {
    std::vector<Finding> failures;
    std::set<std::string> ran;  ///< every output that was made (its checks ran)
};

/// Seconds an option set may take on one script before it counts as a hang.
constexpr unsigned kChildSeconds = 300;

/// The token comparisons of one option set, by tokstream.py in one process.
void compareTokens(const Script& script, const OptionSet& set, const fs::path& dir,
                   const std::vector<std::pair<std::string, std::string>>& compares, SetResult& result) {
    if (compares.empty()) return;
    std::vector<std::string> args = {
        "python3", std::string(ZANT_SOURCE_DIR) + "/tests/property/tokstream_many.py",
        std::string(ZANT_SOURCE_DIR) + "/../shared/tools/tokstream.py", "--dialect", script.dialect};
    if (set.ignoreSemicolons) args.push_back("--ignore-semicolons");
    args.push_back((dir / "input.sql").string());
    for (const auto& c : compares) args.push_back(c.second);
    const RunResult r = run(args, dir / "tokstream.log");
    std::map<std::string, std::pair<int, std::string>> verdicts;
    std::stringstream lines(r.output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t a = line.find('\t');
        const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        std::string report = line.substr(b + 1);
        std::replace(report.begin(), report.end(), '\x1f', '\n');
        verdicts[line.substr(0, a)] = {std::atoi(line.substr(a + 1, b - a - 1).c_str()), report};
    }
    for (const auto& [kind, file] : compares) {
        const auto v = verdicts.find(file);
        if (v == verdicts.end())
            result.failures.push_back({kind, "tokstream gave no verdict: " + trim(r.output)});
        else if (v->second.first != 0)
            result.failures.push_back({kind, "tokens differ: " + v->second.second});
    }
}

SetResult runSet(const Script& script, const OptionSet& set, const fs::path& dir) {
    SetResult result;
    fs::create_directories(dir);
    int fds[2];
    if (pipe(fds) != 0) {
        result.failures.push_back({"start", "pipe failed"});
        return result;
    }
    const fs::path errFile = dir / "stderr.log";
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err >= 0) dup2(err, 2);
        alarm(kChildSeconds);
        Reporter report(fds[1]);
        Child child{script, set, dir, report, {}, {}};
        try {
            child.runAll();
        } catch (const std::exception& e) {
            report.fail("exception", e.what());
        }
        report.done();
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, std::size_t(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::string current;
    bool done = false;
    std::vector<std::pair<std::string, std::string>> compares;  // output kind, file
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("step ", 0) == 0) {
            current = line.substr(5);
            result.ran.insert(current);
        } else if (line.rfind("fail ", 0) == 0) {
            const std::size_t tab = line.find('\t');
            std::string message = line.substr(tab + 1);
            std::replace(message.begin(), message.end(), '\x1f', '\n');
            const std::string kind = line.substr(5, tab - 5);
            result.ran.insert(kind);
            result.failures.push_back({kind, message});
        } else if (line.rfind("compare ", 0) == 0) {
            const std::size_t tab = line.find('\t');
            compares.emplace_back(line.substr(8, tab - 8), line.substr(tab + 1));
        } else if (line == "done") {
            done = true;
        }
    }
    if (!done) {
        std::string why = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                              ? "hang: not done after " + std::to_string(kChildSeconds) + " s"
                              : WIFSIGNALED(status) ? "crash: signal " + std::to_string(WTERMSIG(status))
                                                    : "crash: exit " + std::to_string(WEXITSTATUS(status));
        std::string err = readFile(errFile);
        // The first lines of a sanitizer report name the fault; the frames after them repeat.
        std::size_t cut = 0;
        for (int n = 0; n < 12 && cut != std::string::npos; ++n) cut = err.find('\n', cut + 1);
        if (cut != std::string::npos) err = err.substr(0, cut) + "\n…";
        result.failures.push_back({current.empty() ? "start" : current, why + "\n" + err});
    }
    compareTokens(script, set, dir, compares, result);
    return result;
}

// ---------------------------------------------------------------------------------------------
// The test

class Property : public ::testing::TestWithParam<Script> {};

void PrintTo(const Script& s, std::ostream* os) { *os << s.rel; }

fs::path scratchRoot() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "vorlan-property-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        return fs::path(made ? made : pattern);
    }();
    return root;
}

/// Removes the scratch folder at the end, unless ZANT_PROPERTY_KEEP is set (to look at outputs).
class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        if (std::getenv("ZANT_PROPERTY_KEEP") != nullptr) {
            std::printf("outputs kept under %s\n", scratchRoot().c_str());
            return;
        }
        std::error_code ignored;
        fs::remove_all(scratchRoot(), ignored);
    }
};
[[maybe_unused]] ::testing::Environment* const kCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

TEST_P(Property, EveryOutputKeepsTheScript) {
    const Script& script = GetParam();
    std::string reason;
    if (!HasFrontEnd(vendorOf(script.dialect), reason))
        GTEST_SKIP() << script.rel << ": " << reason;

    const std::vector<KnownFailure> known = knownFailures();
    std::vector<bool> seen(known.size(), false);
    std::vector<bool> applies(known.size(), false);
    std::string safe = script.rel;
    std::replace(safe.begin(), safe.end(), '/', '_');
    // Scripts under a heavy/ folder (very deep or very long input) run with the defaults only.
    const bool heavy = script.rel.find("/heavy/") != std::string::npos;
    for (const OptionSet& set : optionSets()) {
        if (heavy && std::string(set.name) != "defaults") continue;
        const SetResult r = runSet(script, set, scratchRoot() / safe / set.name);
        for (const Finding& f : r.failures) {
            bool listed = false;
            for (std::size_t i = 0; i < known.size(); ++i) {
                if (!known[i].matches(script.rel, set.name, f.kind)) continue;
                seen[i] = true;
                listed = true;
            }
            if (listed) continue;
            ADD_FAILURE() << script.rel << " | " << set.name << " | " << f.kind << "\n" << f.message;
        }
        // An entry applies when one of the outputs it names was made.
        for (std::size_t i = 0; i < known.size(); ++i) {
            const KnownFailure& k = known[i];
            for (const std::string& kind : r.ran)
                if (k.matches(script.rel, set.name, kind)) applies[i] = true;
        }
    }
    for (std::size_t i = 0; i < known.size(); ++i)
        if (applies[i] && !seen[i])
            ADD_FAILURE() << "known_failures.txt:" << known[i].line << " now passes, remove from list: "
                          << known[i].script << " | " << known[i].set << " | " << known[i].output;
}

std::string testName(const ::testing::TestParamInfo<Script>& info) {
    std::string name;
    for (char c : info.param.rel) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Property, ::testing::ValuesIn(allScripts()), testName);

/// A listed entry must name a script that exists, so a renamed script does not leave a stale line.
TEST(PropertyList, EntriesNameExistingScripts) {
    std::set<std::string> scripts;
    for (const Script& s : allScripts()) scripts.insert(s.rel);
    for (const KnownFailure& k : knownFailures()) {
        EXPECT_TRUE(scripts.count(k.script)) << "known_failures.txt:" << k.line << ": no script " << k.script;
        bool set = false;
        for (const OptionSet& s : optionSets()) set = set || fnmatch(k.set.c_str(), s.name, 0) == 0;
        EXPECT_TRUE(set) << "known_failures.txt:" << k.line << ": no option set " << k.set;
    }
}

}  // namespace
