// End-to-end property checks: every script under tests/data/ goes through every output the engine
// writes, under a few option sets and the option files of the golden folders, and the outputs
// are checked against the input with the tests' own token comparison (tests/tools/tokcompare,
// which does not use the engine's tokenizer) and libxml2's parsers.
//
// One test per script. Its option sets run in a child process, so a crash or a hang in one
// output is reported as that output's failure and the other option sets still run (in a new
// child). A script of
// the valid corpus (not under an errors/ folder) gets no error entry and no failed output check.
// Failures that are known and waiting for a fix are listed in known_failures.txt; a listed case
// that passes fails the test, so the list only shrinks.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <fcntl.h>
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
#include "platform/encoding.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"
#include "tools/tokcompare.h"

using namespace zant;
namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
/// No allocation and free stacks in the sanitizer's reports: recording one per allocation takes
/// half of this program's time (every child of a fork writes to the stack store anew). A fault is
/// still found and its own stack shown; ASAN_OPTIONS=malloc_context_size=30 brings the others back.
extern "C" const char* __asan_default_options() { return "malloc_context_size=0"; }
#endif

namespace {

// ---------------------------------------------------------------------------------------------
// Scripts and dialects

struct Script {
    std::string rel;      ///< path below tests/data, '/' separated
    std::string dialect;  ///< folder name of the dialect, from the folders of the path
};

/// The dialect a path is written in: the first folder of it that names one; SQL Server for the
/// rest.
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

bool inFolder(const std::string& rel, const std::string& folder) {
    return rel.rfind(folder + "/", 0) == 0 || rel.find("/" + folder + "/") != std::string::npos;
}

/// Scripts under an errors/ folder hold syntax errors on purpose; every other script is valid
/// and gets no error entry.
bool holdsErrors(const Script& s) { return inFolder(s.rel, "errors"); }

/// Scripts under a valid/ folder hold statements of forms the grammars read: each must be bound
/// by its own class, not left to the fallback formatter.
bool holdsOnlyBound(const Script& s) { return inFolder(s.rel, "valid"); }

/// Scripts under a heavy/ folder (very deep or very long input) run with the defaults only.
bool isHeavy(const Script& s) { return inFolder(s.rel, "heavy"); }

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

/// What an option set writes.
enum class Outputs {
    Everything,  ///< SQL and its second run, HTML, RTF (host-language code when asked)
    KeepLayout,  ///< the keep-layout outputs: letter-case-only text, HTML and RTF
    SqlOnly,     ///< SQL and its second run
};

struct OptionSet {
    std::string name;
    std::function<void(TKxFmtOpt&)> apply;  ///< run on the default options
    Outputs outputs = Outputs::Everything;
    /// Host-language code as well. Code escapes each statement's text whatever layout made it,
    /// so the two layouts that differ most (laid out, and one line) carry it.
    bool hostCode = false;
    /// Only the scripts of this dialect ("" all): an option file of a golden folder was written
    /// for that folder's dialect.
    std::string dialect;
};

void setCase(TKxFmtOpt& o, TCaseOption c) {
    // Every case option, the one for quoted names too: a quoted name must keep its spelling.
    o.Setcase_quoted_identifier(c);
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

/// The option files of the golden folders (data/golden/<dialect>/.../<name>.ini), each an option
/// set named after its path below data/ without ".ini"; SQL and its second run only.
std::vector<OptionSet> goldenOptionSets() {
    std::vector<OptionSet> out;
    const fs::path data = ZANT_TEST_DATA;
    for (const auto& entry : fs::recursive_directory_iterator(data / "golden")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".ini") continue;
        std::string rel = fs::relative(entry.path(), data).generic_string();
        rel.erase(rel.size() - 4);
        const std::string path = entry.path().string();
        out.push_back({rel,
                       [path](TKxFmtOpt& o) {
                           if (o.ReadConfigFromFile(FromUtf8(path)) != 0)
                               throw std::runtime_error("cannot read " + path);
                       },
                       Outputs::SqlOnly, false, dialectOf(rel)});
    }
    std::sort(out.begin(), out.end(), [](const OptionSet& a, const OptionSet& b) { return a.name < b.name; });
    return out;
}

OptionSet builtIn(std::string name, std::function<void(TKxFmtOpt&)> apply,
                  Outputs outputs = Outputs::Everything, bool hostCode = false) {
    return {std::move(name), std::move(apply), outputs, hostCode, ""};
}

const std::vector<OptionSet>& optionSets() {
    static const std::vector<OptionSet> sets = [] {
        std::vector<OptionSet> s = {
            builtIn("defaults", [](TKxFmtOpt&) {}, Outputs::Everything, true),
            builtIn("compact", [](TKxFmtOpt& o) { o.SetCompactMode(cpmugly); }, Outputs::Everything, true),
            builtIn("upper", [](TKxFmtOpt& o) { setCase(o, coUppercase); }),
            builtIn("lower", [](TKxFmtOpt& o) { setCase(o, coLowercase); }),
            builtIn("keeplayout", [](TKxFmtOpt& o) { setCase(o, coLowercase); }, Outputs::KeepLayout),
            builtIn("width40", [](TKxFmtOpt& o) { o.SetLineWidth(40); }),
            builtIn("leadingcomma",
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
             }),
            builtIn("semicolon", [](TKxFmtOpt& o) { o.SetaddMissingSemicolon(true); }),
            // The options that rewrite the text before or while it is laid out; SQL only, the
            // other outputs write the same tokens.
            builtIn("joinlines", [](TKxFmtOpt& o) { o.SetRemoveLinebreakBeforeParse(true); },
                    Outputs::SqlOnly),
            builtIn("brackets",
                    [](TKxFmtOpt& o) {
                        o.SetencloseIdentifierWithBrackets(true);
                        setCase(o, coUppercase);
                    },
                    Outputs::SqlOnly),
        };
        for (OptionSet& g : goldenOptionSets()) s.push_back(std::move(g));
        return s;
    }();
    return sets;
}

bool appliesTo(const OptionSet& set, const Script& script) {
    if (isHeavy(script) && set.name != "defaults") return false;
    return set.dialect.empty() || set.dialect == script.dialect;
}

// ---------------------------------------------------------------------------------------------
// Known failures

/// The names of the outputs and checks a failure is reported under (see runAll).
const std::set<std::string>& outputNames() {
    static const std::set<std::string> names = {
        "sql", "sql-again", "sql-check", "errors", "modifycase", "modifycase-again", "html", "html2",
        "html-keep", "html-keep2", "html-keep-case", "html-keep2-case", "rtf", "rtf-keep",
        "rtf-keep-case", "xml", "dbobject", "rebuild", "code-csharp", "code-csharp-sb", "code-vb",
        "code-vb-sb", "code-java", "code-java-sb", "code-c", "code-pascal", "code-php", "code-proc",
        "code-procobol", "start", "exception"};
    return names;
}

struct KnownFailure {
    std::string script, set, output, reason;
    int line = 0;
    bool matches(const std::string& s, const std::string& o, const std::string& k) const {
        return script == s && set == o && output == k;
    }
};

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

/// Lines `script | option set | output | reason`, each field one name, no pattern; `#` starts a
/// comment line.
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
        // A reason may hold "|" itself.
        for (std::size_t k = 4; k < fields.size(); ++k) fields[3] += " | " + fields[k];
        out.push_back({fields[0], fields[1], fields[2], fields[3], number});
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Files

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// Well-formed HTML and XML, by libxml2 (the parsers of xmllint)

/// Empty when libxml2 reads the text without a complaint; else its first messages.
std::string wellFormed(const std::string& text, bool html) {
    std::string messages;
    xmlSetStructuredErrorFunc(&messages, [](void* sink, xmlErrorPtr e) {
        auto& out = *static_cast<std::string*>(sink);
        if (out.size() > 600) return;
        out += "line " + std::to_string(e->line) + ": " + trim(e->message ? e->message : "?") + "\n";
    });
    // Huge: a deeply nested expression nests its XML deeper than the default limit.
    const int options = XML_PARSE_NONET | XML_PARSE_HUGE;
    const int size = int(text.size());
    xmlDocPtr doc = html ? htmlReadMemory(text.data(), size, "output.html", "UTF-8", options)
                         : xmlReadMemory(text.data(), size, "output.xml", "UTF-8", options);
    if (doc == nullptr && messages.empty()) messages = "not read";
    if (doc != nullptr) xmlFreeDoc(doc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return messages.empty() ? std::string() : (html ? "HTML: " : "XML: ") + trim(messages);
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
/// source's own line breaks blank (none before a `<br/>`).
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
            if (c == '\r' || c == '\n') {
                // A line break of the source is a blank, but none right before a <br/> or at the
                // end of the text: a blank at the end of a shown line shows nothing.
                std::size_t next = i;
                while (next < html.size() && (html[next] == '\r' || html[next] == '\n')) ++next;
                if (next < html.size() && html.compare(next, 3, "<br") != 0) out += ' ';
                i = next;
                continue;
            }
            out += c;
            ++i;
        }
    }
    return out;
}

/// The text as HTML shows it: a control character that HTML does not allow (below U+0020 but
/// tab, LF and CR, and DEL) as its picture, U+2400 + its code (DEL U+2421).
std::string controlPictures(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\t' && c != '\n' && c != '\r') || b == 0x7F)
            appendUtf8(out, b == 0x7F ? 0x2421u : 0x2400u + b);
        else
            out += c;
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

/// What the child writes to its parent, one line each: "set I" before option set I, "step KIND"
/// before an output is made, "ran KIND" for a check made within an output's step, "fail
/// KIND\tMESSAGE" for a failed check, "done" at the end.
class Reporter {
public:
    explicit Reporter(int fd) : fd_(fd) {}
    void set(std::size_t index) { put("set " + std::to_string(index) + "\n"); }
    void step(const std::string& kind) { put("step " + kind + "\n"); }
    /// A check that runs inside another output's step (the error entries of the SQL run): its
    /// known failure must fail, or it is reported as passing.
    void ran(const std::string& kind) { put("ran " + kind + "\n"); }
    void fail(const std::string& kind, std::string message) {
        std::replace(message.begin(), message.end(), '\n', '\x1f');
        put("fail " + kind + "\t" + message + "\n");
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

std::string safeName(std::string s) {
    for (char& c : s)
        if (c == '/') c = '_';
    return s;
}

/// Whether the outputs are kept in the scratch folder to be looked at (ZANT_PROPERTY_KEEP set).
bool keepOutputs() {
    static const bool keep = std::getenv("ZANT_PROPERTY_KEEP") != nullptr;
    return keep;
}

struct Child {
    const Script& script;
    const OptionSet& set;
    fs::path dir;  ///< scratch folder of this option set
    Reporter& report;
    std::string inputText;  ///< the script as read, UTF-8, its own line ends
    TWideStringList input;
    tokcompare::Options compareOptions;

    /// The text with the script's line end: CR LF becomes LF when the script has no CR.
    std::string withScriptLineEnds(std::string text) const {
        if (inputText.find('\r') != std::string::npos) return text;
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }

    /// The text holds the input's tokens. `hostCode`: it came back from host-language code,
    /// which ends each line of the script with a blank.
    void sameTokens(const std::string& text, const std::string& kind, bool hostCode = false,
                    const std::string* expected = nullptr) {
        if (keepOutputs()) std::ofstream(dir / (kind + ".txt"), std::ios::binary) << text;
        tokcompare::Options options = compareOptions;
        options.blanksEndingCommentLines = hostCode;
        const tokcompare::Result r =
            tokcompare::compare(expected != nullptr ? *expected : inputText, text,
                                *tokcompare::dialectFromName(script.dialect), options);
        if (!r.equal) report.fail(kind, "tokens differ: " + r.report);
    }

    void check(const std::string& kind, const std::string& problem) {
        if (!problem.empty()) report.fail(kind, problem);
    }

    TFormatResult run(TOutputFmt fmt, const TWideStringList& lines) const {
        return FormatSqlText(lines, vendorOf(script.dialect), fmt);
    }

    /// The lines joined as the console writes them: each ended by the script's line end.
    static std::string text(const TFormatResult& r) {
        WideString out;
        for (int i = 0; i < r.Lines.Count(); ++i) out += r.Lines[i] + r.Lines.LineBreak();
        return ToUtf8(out);
    }

    std::string format(TOutputFmt fmt) const { return text(run(fmt, input)); }

    /// The error entries of a run: a layout failure or a failed output check ("pretty print
    /// error") under every option set; other entries (the script's syntax) under the defaults
    /// only, as they do not depend on the layout. Scripts under errors/ may hold syntax errors.
    void errorEntries(const TFormatResult& r, const std::string& kind) {
        const bool syntaxChecked = set.name == "defaults" && !holdsErrors(script);
        report.ran(kind + "-check");
        if (syntaxChecked) report.ran("errors");
        if (r.ErrorCount == 0) return;
        std::string layout, syntax;
        std::stringstream lines(ToUtf8(r.ErrorMessages));
        std::string line;
        while (std::getline(lines, line)) {
            line = trim(line);
            if (line.empty()) continue;
            (line.rfind("pretty print error", 0) == 0 ? layout : syntax) += line + "\n";
        }
        if (!layout.empty()) report.fail(kind + "-check", trim(layout));
        if (syntaxChecked) {
            if (syntax.empty() && layout.empty()) syntax = std::to_string(r.ErrorCount) + " errors";
            if (!syntax.empty()) report.fail("errors", trim(syntax));
        }
    }

    /// SQL output: no error entry, the input's tokens, and a second run over it changes nothing.
    void sqlOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const TFormatResult first = run(fmt, input);
        const std::string out = text(first);
        if (fmt == ofSql) errorEntries(first, kind);
        sameTokens(out, kind);
        const std::string again = kind + "-again";
        report.step(again);
        TWideStringList lines;
        lines.SetText(FromUtf8(out));
        lines.SetLineBreak(input.LineBreak());
        const std::string second = text(run(fmt, lines));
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
        const std::string html = format(fmt);
        if (keepOutputs()) std::ofstream(dir / (kind + ".html"), std::ios::binary) << html;
        check(kind, wellFormed(html, true));
        const std::string shown = controlPictures(inputText);
        sameTokens(withScriptLineEnds(htmlText(html)), kind, false, &shown);
    }

    void rtfOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const std::string rtf = format(fmt);
        if (keepOutputs()) std::ofstream(dir / (kind + ".rtf"), std::ios::binary) << rtf;
        std::string problem;
        const std::string shown = rtfText(rtf, problem);
        check(kind, problem);
        sameTokens(withScriptLineEnds(shown), kind);
    }

    void xmlOutput() {
        report.step("xml");
        check("xml", wellFormed(format(ofxml), false));
    }

    /// The object report: made without a crash (the child process catches one).
    void dbobjectOutput() {
        report.step("dbobject");
        run(ofdbobject, input);
    }

    /// Host-language code converted back to SQL holds the input's tokens.
    void hostOutput(const std::string& kind, TOutputFmt fmt) {
        report.step(kind);
        const WideString code = FromUtf8(format(fmt));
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
        sameTokens(withScriptLineEnds(ToUtf8(sql)), kind, true);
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
                if (holdsErrors(script)) continue;
                report.fail("rebuild", "query " + std::to_string(i + 1) + " does not parse: " +
                                           ToUtf8(s->GetErrorMessages()));
                continue;
            }
            WideString message;
            if (!s->CheckAsTextAfterRebuild(message))
                report.fail("rebuild", "query " + std::to_string(i + 1) + ": " + ToUtf8(message));
        }
    }

    /// Every statement of the script parses without an entry and is bound by its class: a
    /// statement the fallback formatter would lay out (not parsed, or a parse error) fails.
    void bound() {
        report.step("bound");
        TQuorinParser parser(vendorOf(script.dialect));
        parser.SetSqlText(input);
        parser.ParseSqlStatements();
        TKxStatementList& list = parser.GetSqlStatements();
        for (int i = 0; i < list.Count(); ++i) {
            TCustomSqlStatement* s = list.GetStatement(i);
            if (s == nullptr || !s->isnotParsedOrParseError()) continue;
            std::string where = "statement " + std::to_string(i + 1);
            if (const TSourceToken* first = s->GetFirstToken(); first != nullptr)
                where += " (" + std::to_string(first->LineNo) + ":" + std::to_string(first->ColumnNo) +
                         " \"" + ToUtf8(first->AsText) + "\")";
            const std::string errors = trim(ToUtf8(s->GetErrorMessages()));
            report.fail("bound", where + ", " + s->ClassName() + ": " +
                                     (errors.empty() ? std::string("not bound by its class, no entry")
                                                     : errors));
        }
    }

    void runAll() {
        const fs::path file = fs::path(ZANT_TEST_DATA) / script.rel;
        input.LoadFromFile(file);
        // The script's text as the engine decodes it, its line ends as they stand.
        inputText = ToUtf8(DecodeText(readFile(file)).text);
        set.apply(*gFmtOpt);
        // The layout differences the options ask for on purpose.
        compareOptions.wrappedLineComments = gFmtOpt->CompactMode == cpmugly;
        compareOptions.ignoreSemicolons = gFmtOpt->addMissingSemicolon;
        compareOptions.bracketedNames = gFmtOpt->encloseIdentifierWithBrackets;
        if (set.outputs == Outputs::KeepLayout) {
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
        if (set.outputs == Outputs::SqlOnly) return;
        htmlOutput("html", ofhtml);
        htmlOutput("html2", ofhtml2);
        rtfOutput("rtf", ofrtf);
        if (set.hostCode) {
            static const std::pair<const char*, TOutputFmt> languages[] = {
                {"code-csharp", ofCsharp}, {"code-csharp-sb", ofCsharpsbd}, {"code-vb", ofvb},
                {"code-vb-sb", ofvbsbd},   {"code-java", ofjava},           {"code-java-sb", ofjavasbf},
                {"code-c", ofvc},          {"code-pascal", ofpascal},       {"code-php", ofphp},
                {"code-proc", ofproc},     {"code-procobol", ofprocobol}};
            for (const auto& [kind, fmt] : languages) hostOutput(kind, fmt);
        }
        if (set.name == "defaults") {
            // The tree's XML, the object report and the rebuilt text do not depend on the
            // layout options.
            xmlOutput();
            dbobjectOutput();
            if (script.dialect == "mssql") rebuild();
            if (holdsOnlyBound(script)) bound();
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
constexpr unsigned kSetSeconds = 300;

/// Runs sets[from...] over the script in a child process, one after the other, each on the
/// default options; reports "set I" before set I. Returns the child's process id (-1 on failure)
/// and the reading end of its report pipe.
pid_t startChild(const Script& script, const std::vector<const OptionSet*>& sets, std::size_t from,
                 const fs::path& dir, const fs::path& errFile, int& readEnd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) {
        close(fds[1]);
        readEnd = fds[0];
        return pid;
    }
    close(fds[0]);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, 2);
    Reporter report(fds[1]);
    for (std::size_t i = from; i < sets.size(); ++i) {
        report.set(i);
        alarm(kSetSeconds);
        const fs::path setDir = dir / safeName(sets[i]->name);
        if (keepOutputs()) fs::create_directories(setDir);
        zant::testing::FmtOptScope scope;
        Child child{script, *sets[i], setDir, report, {}, {}, {}};
        try {
            child.runAll();
        } catch (const std::exception& e) {
            report.fail("exception", e.what());
        }
    }
    report.done();
    _exit(0);
}

/// Every option set that applies to the script, in child processes: one child runs them all in
/// turn; after a crash or a hang, which is the failure of the output it was making, a new child
/// goes on with the next set.
std::map<std::string, SetResult> runScript(const Script& script, const fs::path& dir) {
    std::vector<const OptionSet*> sets;
    for (const OptionSet& set : optionSets())
        if (appliesTo(set, script)) sets.push_back(&set);
    std::map<std::string, SetResult> results;
    fs::create_directories(dir);
    for (std::size_t from = 0; from < sets.size();) {
        const fs::path errFile = dir / ("stderr-" + std::to_string(from) + ".log");
        int readEnd = -1;
        const pid_t pid = startChild(script, sets, from, dir, errFile, readEnd);
        if (pid < 0) {
            results[sets[from]->name].failures.push_back({"start", "cannot start a child process"});
            ++from;
            continue;
        }
        std::string text;
        char buf[4096];
        for (;;) {
            const ssize_t n = read(readEnd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buf, std::size_t(n));
        }
        close(readEnd);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        std::size_t current = from;
        std::string step;
        bool done = false;
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            SetResult& result = results[sets[current]->name];
            if (line.rfind("set ", 0) == 0) {
                current = std::stoul(line.substr(4));
                step.clear();
            } else if (line.rfind("step ", 0) == 0) {
                step = line.substr(5);
                result.ran.insert(step);
            } else if (line.rfind("ran ", 0) == 0) {
                result.ran.insert(line.substr(4));
            } else if (line.rfind("fail ", 0) == 0) {
                const std::size_t tab = line.find('\t');
                std::string message = line.substr(tab + 1);
                std::replace(message.begin(), message.end(), '\x1f', '\n');
                const std::string kind = line.substr(5, tab - 5);
                result.ran.insert(kind);
                result.failures.push_back({kind, message});
            } else if (line == "done") {
                done = true;
            }
        }
        if (done) break;
        std::string why = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM
                              ? "hang: not done after " + std::to_string(kSetSeconds) + " s"
                              : WIFSIGNALED(status) ? "crash: signal " + std::to_string(WTERMSIG(status))
                                                    : "crash: exit " + std::to_string(WEXITSTATUS(status));
        std::string err = readFile(errFile);
        // The first lines of a sanitizer report name the fault; the frames after them repeat.
        std::size_t cut = 0;
        for (int n = 0; n < 12 && cut != std::string::npos; ++n) cut = err.find('\n', cut + 1);
        if (cut != std::string::npos) err = err.substr(0, cut) + "\n…";
        results[sets[current]->name].failures.push_back({step.empty() ? "start" : step, why + "\n" + err});
        from = current + 1;
    }
    return results;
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

/// Removes the scratch folder (a crashed child's sanitizer report) at the end, unless
/// ZANT_PROPERTY_KEEP is set: then the text each output's tokens were compared from stays in it
/// too, one file per option set and output.
class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        if (keepOutputs()) {
            std::printf("outputs kept under %s\n", scratchRoot().c_str());
            return;
        }
        std::error_code ignored;
        fs::remove_all(scratchRoot(), ignored);
    }
};
[[maybe_unused]] ::testing::Environment* const kCleanup =
    ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

/// Makes the engine build its tables (keywords, lexer and parser tables, highlighting) once, in
/// this process, before the children are forked: each child inherits them instead of building
/// them anew.
class EngineWarmUp : public ::testing::Environment {
public:
    void SetUp() override {
        zant::testing::FmtOptScope scope;
        TWideStringList script;
        script.SetText(u"SELECT a FROM t WHERE b = 'c' -- d\n");
        for (const char* dialect : {"mssql", "generic", "oracle", "mysql", "db2", "access", "mdx"}) {
            std::string reason;
            if (!HasFrontEnd(vendorOf(dialect), reason)) continue;
            for (TOutputFmt fmt : {ofSql, ofhtml, ofrtf, ofxml, ofCsharp, ofdbobject})
                FormatSqlText(script, vendorOf(dialect), fmt);
        }
    }
};
[[maybe_unused]] ::testing::Environment* const kWarmUp =
    ::testing::AddGlobalTestEnvironment(new EngineWarmUp);

TEST_P(Property, EveryOutputKeepsTheScript) {
    const Script& script = GetParam();
    std::string reason;
    if (!HasFrontEnd(vendorOf(script.dialect), reason))
        GTEST_SKIP() << script.rel << ": " << reason;

    const std::vector<KnownFailure> known = knownFailures();
    std::vector<bool> seen(known.size(), false);
    std::vector<bool> applies(known.size(), false);
    const std::map<std::string, SetResult> results = runScript(script, scratchRoot() / safeName(script.rel));
    for (const auto& [setName, r] : results) {
        for (const Finding& f : r.failures) {
            bool listed = false;
            for (std::size_t i = 0; i < known.size(); ++i) {
                if (!known[i].matches(script.rel, setName, f.kind)) continue;
                seen[i] = true;
                listed = true;
            }
            if (listed) continue;
            ADD_FAILURE() << script.rel << " | " << setName << " | " << f.kind << "\n" << f.message;
        }
        // An entry applies when one of the outputs it names was made.
        for (std::size_t i = 0; i < known.size(); ++i) {
            const KnownFailure& k = known[i];
            for (const std::string& kind : r.ran)
                if (k.matches(script.rel, setName, kind)) applies[i] = true;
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

/// Every entry names a script that exists, an option set that runs on it and an output that set
/// makes, so a renamed script, set or output leaves no stale line and no entry hides more than
/// its cause.
TEST(PropertyList, EntriesNameOneScriptSetAndOutput) {
    std::map<std::string, Script> scripts;
    for (const Script& s : allScripts()) scripts[s.rel] = s;
    for (const KnownFailure& k : knownFailures()) {
        const std::string where = "known_failures.txt:" + std::to_string(k.line) + ": ";
        const auto s = scripts.find(k.script);
        EXPECT_TRUE(s != scripts.end()) << where << "no script " << k.script;
        const auto set = std::find_if(optionSets().begin(), optionSets().end(),
                                      [&](const OptionSet& o) { return o.name == k.set; });
        EXPECT_TRUE(set != optionSets().end()) << where << "no option set " << k.set;
        if (s != scripts.end() && set != optionSets().end()) {
            EXPECT_TRUE(appliesTo(*set, s->second)) << where << k.set << " does not run on " << k.script;
        }
        EXPECT_TRUE(outputNames().count(k.output)) << where << "no output " << k.output;
    }
}

/// Every known difference of the fuzzer names a script of the property checks that still has a
/// known failure, so the fuzzer's line goes when the fault is fixed.
TEST(PropertyList, FuzzerDifferencesNameAListedScript) {
    std::set<std::string> listed;
    for (const KnownFailure& k : knownFailures()) listed.insert(k.script);
    std::ifstream in(std::string(ZANT_SOURCE_DIR) + "/tests/fuzz/known_differences.txt");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const std::string script = trim(line.substr(0, line.find('|')));
        EXPECT_TRUE(listed.count(script)) << "tests/fuzz/known_differences.txt:" << number << ": " << script
                                          << " has no entry in known_failures.txt";
    }
}

}  // namespace
