// libFuzzer target: random and mutated scripts through the facade of every dialect that has a
// front end, as the console formats them. Checks: no crash (the sanitizers), no hang (libFuzzer's
// -timeout) and no token lost, changed, merged or split between the script and its formatted SQL.
//
// The token comparison is a small scanner of its own (not the engine's): words and numbers
// compare case-folded, literals and quoted names byte for byte (a literal that the engine may lay
// out as nested SQL, after EXEC or a rowset call, only by kind), comments with their blanks
// collapsed, a "--" comment wrapped as "/* -- … */" by compact mode equal to the comment it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "converter/sqlformat.h"
#include "core/kxfmtopt.h"
#include "platform/encoding.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

using namespace zant;

namespace {

struct Token {
    enum Kind { Word, Literal, Comment, Op } kind;
    std::u16string text;
};

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v' || c == 0xFEFF; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isDigit(c) || c == u'_' || c == u'@' ||
           c == u'#' || c == u'$' || c > 127;
}
char16_t upper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

std::u16string collapse(std::u16string_view s) {
    std::u16string out;
    bool blank = false;
    for (char16_t c : s) {
        if (isSpace(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

/// "/* -- x */" (a line comment wrapped by compact mode) compares as "-- x".
std::u16string commentKey(std::u16string text) {
    if (text.size() >= 4 && text.compare(0, 2, u"/*") == 0 && text.compare(text.size() - 2, 2, u"*/") == 0) {
        std::u16string inner = collapse(std::u16string_view(text).substr(2, text.size() - 4));
        if (inner.compare(0, 2, u"--") == 0) return inner;
    }
    return text;
}

std::vector<Token> scan(std::u16string_view t) {
    static const std::u16string_view ops[] = {u"%=", u"+=", u"-=", u"*=", u"/=", u"&=", u"^=", u"|=", u"<=",
                                              u">=", u"<>", u"!=", u"!<", u"!>", u"::", u"||", u"=>", u"..",
                                              u"<<", u">>"};
    std::vector<Token> out;
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        const char16_t c = t[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (t.substr(i, 2) == u"--") {
            std::size_t j = t.find(u'\n', i);
            if (j == std::u16string_view::npos) j = n;
            out.push_back({Token::Comment, commentKey(collapse(t.substr(i, j - i)))});
            i = j;
            continue;
        }
        if (t.substr(i, 2) == u"/*") {
            int depth = 0;
            std::size_t j = i;
            while (j < n) {
                if (t.substr(j, 2) == u"/*") {
                    ++depth;
                    j += 2;
                } else if (t.substr(j, 2) == u"*/") {
                    j += 2;
                    if (--depth == 0) break;
                } else {
                    ++j;
                }
            }
            out.push_back({Token::Comment, commentKey(collapse(t.substr(i, j - i)))});
            i = j;
            continue;
        }
        const bool prefixed = (c == u'N' || c == u'n') && i + 1 < n && t[i + 1] == u'\'';
        if (c == u'\'' || c == u'"' || c == u'[' || prefixed) {
            const std::size_t start = i;
            if (prefixed) ++i;
            const char16_t close = t[i] == u'[' ? u']' : t[i];
            std::size_t j = i + 1;
            while (j < n) {
                if (t[j] == close) {
                    if (j + 1 < n && t[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out.push_back({Token::Literal, std::u16string(t.substr(start, j - start))});
            i = j;
            continue;
        }
        if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(t[i + 1]))) {
            std::size_t j = i;
            if (t.substr(i, 2) == u"0x" || t.substr(i, 2) == u"0X") {
                j += 2;
                while (j < n && (isDigit(t[j]) || (upper(t[j]) >= u'A' && upper(t[j]) <= u'F'))) ++j;
            } else {
                while (j < n && isDigit(t[j])) ++j;
                if (j < n && t[j] == u'.' && t.substr(j, 2) != u"..") {
                    ++j;
                    while (j < n && isDigit(t[j])) ++j;
                }
                if (j + 1 < n && (t[j] == u'e' || t[j] == u'E') &&
                    (isDigit(t[j + 1]) || ((t[j + 1] == u'+' || t[j + 1] == u'-') && j + 2 < n && isDigit(t[j + 2])))) {
                    j += 2;
                    while (j < n && isDigit(t[j])) ++j;
                }
            }
            std::u16string w(t.substr(i, j - i));
            for (char16_t& ch : w) ch = upper(ch);
            out.push_back({Token::Word, w});
            i = j;
            continue;
        }
        if (isWordChar(c)) {
            std::size_t j = i;
            while (j < n && isWordChar(t[j])) ++j;
            std::u16string w(t.substr(i, j - i));
            for (char16_t& ch : w) ch = upper(ch);
            out.push_back({Token::Word, w});
            i = j;
            continue;
        }
        std::size_t len = 1;
        for (std::u16string_view op : ops)
            if (t.substr(i, op.size()) == op) {
                len = op.size();
                break;
            }
        out.push_back({Token::Op, std::u16string(t.substr(i, len))});
        i += len;
    }
    return out;
}

/// Whether literal k may hold SQL that the engine lays out: the nearest word before it, within
/// its own call, is EXEC or a rowset function.
bool nestedSql(const std::vector<Token>& toks, std::size_t k) {
    int depth = 0;
    for (std::size_t back = 1; back <= 40 && back <= k; ++back) {
        const Token& t = toks[k - back];
        if (t.kind == Token::Comment) continue;
        if (t.kind == Token::Op && t.text == u")") ++depth;
        else if (t.kind == Token::Op && t.text == u"(") {
            if (depth > 0) --depth;
        } else if (t.kind == Token::Op && t.text == u";") {
            return false;
        } else if (t.kind == Token::Word && depth == 0) {
            return t.text == u"EXEC" || t.text == u"EXECUTE" || t.text == u"OPENROWSET" ||
                   t.text == u"OPENQUERY" || t.text == u"OPENDATASOURCE";
        }
    }
    return false;
}

std::string show(const std::vector<Token>& toks, std::size_t k) {
    std::u16string s;
    for (std::size_t i = k > 3 ? k - 3 : 0; i < toks.size() && i < k + 4; ++i) s += toks[i].text + u" ";
    return ToUtf8(s);
}

void compare(const std::u16string& in, const std::u16string& out, const char* what) {
    const std::vector<Token> a = scan(in);
    const std::vector<Token> b = scan(out);
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (a[k].kind == b[k].kind && a[k].text == b[k].text) continue;
        if (a[k].kind == Token::Literal && b[k].kind == Token::Literal && nestedSql(a, k)) continue;
        std::fprintf(stderr, "%s: token %zu differs\n  input  …%s…\n  output …%s…\n", what, k,
                     show(a, k).c_str(), show(b, k).c_str());
        std::abort();
    }
    if (a.size() != b.size()) {
        std::fprintf(stderr, "%s: input has %zu tokens, output %zu\n  input  …%s…\n  output …%s…\n", what,
                     a.size(), b.size(), show(a, n).c_str(), show(b, n).c_str());
        std::abort();
    }
}

struct Road {
    const char* name;
    TDbVendor vendor;
    TCompactMode compact;
};

std::vector<Road> roads() {
    std::vector<Road> out;
    for (const Road& r : {Road{"mssql", DbVMssql, cpmNone}, Road{"mssql compact", DbVMssql, cpmugly},
                          Road{"generic", DbVGeneric, cpmNone}, Road{"oracle", DbVOracle, cpmNone},
                          Road{"mysql", DbVMysql, cpmNone}, Road{"db2", DbVDB2, cpmNone},
                          Road{"access", DbVAccess, cpmNone}, Road{"mdx", DbVMdx, cpmNone}}) {
        std::string reason;
        if (HasFrontEnd(r.vendor, reason)) out.push_back(r);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Road> all = roads();
    // ZANT_FUZZ_TOKENS=0 leaves only the crash and hang checks (scripts/fuzz.sh -crash-only).
    static const bool tokens = [] {
        const char* v = std::getenv("ZANT_FUZZ_TOKENS");
        return v == nullptr || std::string(v) != "0";
    }();
    const DecodedText decoded = DecodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    TWideStringList script;
    script.SetText(decoded.text);
    script.SetLineBreak(TWideStringList::DetectLineBreak(decoded.text));
    // The comparison reads the script as the engine's list holds it (lines cut at any line end).
    WideString input;
    for (int i = 0; i < script.Count(); ++i) input += script[i] + u"\n";
    for (const Road& road : all) {
        gFmtOpt->SetCompactMode(road.compact);
        const TFormatResult r = FormatSqlText(script, road.vendor, ofSql);
        WideString output;
        for (int i = 0; i < r.Lines.Count(); ++i) output += r.Lines[i] + u"\n";
        if (tokens) compare(input, output, road.name);
    }
    gFmtOpt->SetCompactMode(cpmNone);
    return 0;
}
