// TKxLangConverter: character scanners over host-language code, and the forwarders.
#include "facade/langconverter.h"

#include <string_view>

#include "core/kxcaserule.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"

namespace zant {

namespace {

const WideString kCrLf = u"\r\n";

WideChar lower(WideChar c) { return c >= u'A' && c <= u'Z' ? static_cast<WideChar>(c + 32) : c; }

/// Whether `word` (lower case, ASCII) stands at `pos`, letters compared without regard to case.
bool wordAt(const WideString& text, std::size_t pos, std::u16string_view word) {
    if (pos + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[pos + i]) != word[i]) return false;
    return true;
}

bool isDigit(WideChar c) { return c >= u'0' && c <= u'9'; }

int hexValue(WideChar c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

/// The SQL taken so far, and the lines of code outside the literals: an empty line of code
/// (the gap the code writer leaves between two statements' code) stands for a line break
/// between the statements, written once before the next SQL text that follows it.
class SqlOut {
public:
    WideString text;

    void add(WideChar c) {
        flush();
        text += c;
    }
    void add(std::u16string_view s) {
        flush();
        text += s;
    }
    /// The code character at `i`, which stands outside any literal.
    void code(const WideString& code, std::size_t i) {
        const WideChar c = code[i];
        if (c == u'\n' && i > 0 && code[i - 1] == u'\r') return;  // one CR LF, one line end
        if (c == u'\r' || c == u'\n') {
            if (lineEmpty_ && !text.empty()) pending_ = true;
            lineEmpty_ = true;
        } else if (c != u' ' && c != u'\t') {
            lineEmpty_ = false;
        }
    }

private:
    void flush() {
        if (pending_) text += kCrLf;
        pending_ = lineEmpty_ = false;
    }
    bool lineEmpty_ = false;
    bool pending_ = false;
};

}  // namespace

WideString TKxLangConverter::DoFromCSharp(const WideString& text) const {
    return DoFromLang(text, u"\"", u"\\");
}
WideString TKxLangConverter::DoFromJava(const WideString& text) const {
    return DoFromLang(text, u"\"", u"\\");
}
WideString TKxLangConverter::DoFromPhp(const WideString& text) const {
    return DoFromLang(text, u"\"", u"\\");
}

WideString TKxLangConverter::DoFromLang(const WideString& text, const WideString& quote,
                                        const WideString& escape) const {
    if (text.size() <= 1) return {};
    const bool hasQuote = !quote.empty(), hasEscape = !escape.empty();
    const WideChar q = hasQuote ? quote[0] : 0, e = hasEscape ? escape[0] : 0;
    SqlOut out;
    bool inString = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const WideChar c = text[i];
        if (!inString) out.code(text, i);
        if (hasQuote && c == q) {
            inString = !inString;
            ++i;
        } else if (hasEscape && c == e) {
            if (i + 1 == n) {
                out.add(c);
                ++i;
                continue;
            }
            const WideChar d = text[i + 1];
            i += 2;
            if (d == u'n') {
                out.add(kCrLf);
            } else if (d == u'r') {
                if (i + 1 < n && text[i] == e && text[i + 1] == u'n') {
                    out.add(kCrLf);
                    i += 2;
                } else {
                    out.add(u'\r');
                }
            } else if (d == u't') {
                out.add(u'\t');
            } else if (d == u'u' && i + 4 <= n && hexValue(text[i]) >= 0 &&
                       hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0 &&
                       hexValue(text[i + 3]) >= 0) {
                int value = 0;
                for (int k = 0; k < 4; ++k) value = value * 16 + hexValue(text[i + k]);
                out.add(static_cast<WideChar>(value));
                i += 4;
            } else if (d == e || (hasQuote && d == q) || d == u'\'' || d == u'"' || d == u'$') {
                out.add(d);
            } else {
                out.add(c);  // an escape we do not know stays as written
                out.add(d);
            }
        } else {
            if (inString) out.add(c);
            ++i;
        }
    }
    return out.text;
}

WideString TKxLangConverter::DoFromPascal(const WideString& text) const {
    if (text.size() <= 1) return {};
    SqlOut out;
    bool inString = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::size_t afterCr = WideString::npos;  // where the last #13 ended
    while (i < n) {
        const WideChar c = text[i];
        if (!inString) out.code(text, i);
        if (c == u'\'') {
            if (!inString) {
                inString = true;
                ++i;
            } else if (i + 1 < n && text[i + 1] == u'\'') {
                out.add(u'\'');
                i += 2;
            } else {
                inString = false;
                ++i;
            }
        } else if (inString) {
            out.add(c);
            ++i;
        } else if (c == u'#') {
            std::size_t j = i + 1;
            long value = 0;
            while (j < n && isDigit(text[j])) {
                if (value < 100000) value = value * 10 + (text[j] - u'0');
                ++j;
            }
            if (value == 13) {
                out.add(kCrLf);
                afterCr = j;
            } else if (value == 10) {
                if (afterCr != i) out.add(kCrLf);  // #13#10 is one line break
            } else if (value == 9 && j > i + 1) {
                out.add(u'\t');
            }
            i = j > i + 1 ? j : i + 1;
        } else {
            ++i;
        }
    }
    return out.text;
}

WideString TKxLangConverter::DoFromVb(const WideString& text) const {
    if (text.size() <= 1) return {};
    SqlOut out;
    bool inString = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const WideChar c = text[i];
        if (c == u'"') {
            if (!inString) out.code(text, i);
            // A doubled double quote inside a literal is one double quote.
            if (inString && i + 1 < n && text[i + 1] == u'"') {
                out.add(u'"');
                i += 2;
            } else {
                inString = !inString;
                ++i;
            }
            continue;
        }
        if (inString) {
            out.add(c);  // a VB literal has no escape character: a backslash is itself
            ++i;
            continue;
        }
        out.code(text, i);
        bool matched = false;
        if (lower(c) == u'v') {
            static constexpr struct {
                std::u16string_view word;
                std::u16string_view text;
            } kWords[] = {{u"vbcrlf", u"\r\n"}, {u"vbcr", u"\r\n"}, {u"vbnewline", u"\r\n"},
                          {u"vblf", u"\r\n"},   {u"vbtab", u"\t"}};
            for (const auto& w : kWords) {
                if (wordAt(text, i, w.word)) {
                    out.add(w.text);
                    i += w.word.size();
                    matched = true;
                    break;
                }
            }
        }
        if (i < n && lower(text[i]) == u'c') {
            // Chr(n), Chr$(n), ChrW(n), ChrW$(n): 13 is a line break, 9 a tab, any other code the
            // character itself.
            std::size_t j = i;
            for (std::u16string_view part : {u"chr", u"w", u"$", u"("}) {
                if (wordAt(text, j, part))
                    j += part.size();
                else if (part == u"chr" || part == u"(")
                    j = WideString::npos;
                if (j == WideString::npos) break;
            }
            long value = -1;
            while (j != WideString::npos && j < n && isDigit(text[j])) {
                value = (value < 0 ? 0 : value) * 10 + (text[j] - u'0');
                if (value > 0xFFFF) value = 0x10000;
                ++j;
            }
            if (j != WideString::npos && value >= 0 && value <= 0xFFFF && j < n &&
                text[j] == u')') {
                if (value == 13)
                    out.add(kCrLf);
                else
                    out.add(static_cast<WideChar>(value));
                i = j + 1;
                matched = true;
            }
        }
        if (!matched) ++i;
    }
    return out.text;
}

WideString TKxLangConverter::ToCSharp(const WideString& varname) {
    return Parser->ToCSharp(varname);
}
WideString TKxLangConverter::ToCSharpStringBuilder(const WideString& varname) {
    return Parser->ToCSharpStringBuilder(varname);
}
WideString TKxLangConverter::ToVb(const WideString& varname) { return Parser->ToVb(varname); }
WideString TKxLangConverter::ToVbStringBuilder(const WideString& varname) {
    return Parser->ToVbStringBuilder(varname);
}
WideString TKxLangConverter::ToJava(const WideString& varname) { return Parser->ToJava(varname); }
WideString TKxLangConverter::ToJavaStringBuffer(const WideString& varname) {
    return Parser->ToJavaStringBuffer(varname);
}
WideString TKxLangConverter::ToVc(const WideString& varname) { return Parser->ToVc(varname); }
WideString TKxLangConverter::ToPascal(const WideString& varname) {
    return Parser->ToPascal(varname);
}
WideString TKxLangConverter::ToPhp(const WideString& varname) { return Parser->ToPhp(varname); }
WideString TKxLangConverter::ToProc(const WideString&) { return Parser->ToProc(); }
WideString TKxLangConverter::ToProCobol(const WideString&) { return Parser->ToProCobol(); }

WideString TKxLangConverter::ToTextModifyCaseOnly() {
    TSourceTokenList* list = Parser->GetSourceTokenList();
    if (list == nullptr || list->Count() == 0) return {};
    int last = 0;
    for (int i = list->Count() - 1; i >= 0; --i) {
        const int code = list->GetItem(i)->TokenCode;
        if (code != 259 && code != 260 && code != 0) {
            last = i;
            break;
        }
    }
    WideString out;
    for (int i = 0; i <= last; ++i) {
        TSourceToken* token = list->GetItem(i);
        casemodify(token);
        out += token->AsText;
    }
    return out;
}

}  // namespace zant
