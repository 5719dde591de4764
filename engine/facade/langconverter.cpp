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
    WideString out;
    bool inString = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const WideChar c = text[i];
        if (hasQuote && c == q) {
            inString = !inString;
            ++i;
        } else if (hasEscape && c == e) {
            if (i + 1 == n) {
                out += c;
                ++i;
                continue;
            }
            const WideChar d = text[i + 1];
            i += 2;
            if (d == u'n') {
                out += kCrLf;
            } else if (d == u'r') {
                if (i + 1 < n && text[i] == e && text[i + 1] == u'n') {
                    out += kCrLf;
                    i += 2;
                } else {
                    out += u'\r';
                }
            } else if (d == u't') {
                out += u'\t';
            } else if (d == e || (hasQuote && d == q) || d == u'\'' || d == u'"' || d == u'$') {
                out += d;
            } else {
                out += c;  // an escape we do not know stays as written
                out += d;
            }
        } else {
            if (inString) out += c;
            ++i;
        }
    }
    return out;
}

WideString TKxLangConverter::DoFromPascal(const WideString& text) const {
    if (text.size() <= 1) return {};
    WideString out;
    bool inString = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    std::size_t afterCr = WideString::npos;  // where the last #13 ended
    while (i < n) {
        const WideChar c = text[i];
        if (c == u'\'') {
            if (!inString) {
                inString = true;
                ++i;
            } else if (i + 1 < n && text[i + 1] == u'\'') {
                out += u'\'';
                i += 2;
            } else {
                inString = false;
                ++i;
            }
        } else if (inString) {
            out += c;
            ++i;
        } else if (c == u'#') {
            std::size_t j = i + 1;
            long value = 0;
            while (j < n && isDigit(text[j])) {
                if (value < 100000) value = value * 10 + (text[j] - u'0');
                ++j;
            }
            if (value == 13) {
                out += kCrLf;
                afterCr = j;
            } else if (value == 10) {
                if (afterCr != i) out += kCrLf;  // #13#10 is one line break
            } else if (value == 9 && j > i + 1) {
                out += u'\t';
            }
            i = j > i + 1 ? j : i + 1;
        } else {
            ++i;
        }
    }
    return out;
}

WideString TKxLangConverter::DoFromVb(const WideString& text) const {
    if (text.size() <= 1) return {};
    WideString out;
    bool inString = false;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const WideChar c = text[i];
        if (c == u'"') {
            // A doubled double quote inside a literal is one double quote.
            if (inString && i + 1 < n && text[i + 1] == u'"') {
                out += u'"';
                i += 2;
            } else {
                inString = !inString;
                ++i;
            }
            continue;
        }
        if (c == u'\\') {
            if (i + 1 == n) {
                out += c;
                ++i;
            } else if (text[i + 1] == u'\\') {
                out += c;
                i += 2;
            } else {
                if (inString) out += c;
                ++i;
            }
            continue;
        }
        if (inString) {
            out += c;
            ++i;
            continue;
        }
        bool matched = false;
        if (lower(c) == u'v') {
            static constexpr struct {
                std::u16string_view word;
                std::u16string_view text;
            } kWords[] = {{u"vbcrlf", u"\r\n"}, {u"vbcr", u"\r\n"}, {u"vbnewline", u"\r\n"},
                          {u"vblf", u"\r\n"},   {u"vbtab", u"\t"}};
            for (const auto& w : kWords) {
                if (wordAt(text, i, w.word)) {
                    out += w.text;
                    i += w.word.size();
                    matched = true;
                    break;
                }
            }
        }
        if (i < n && lower(text[i]) == u'c') {
            static constexpr struct {
                std::u16string_view word;
                std::u16string_view text;
            } kChr[] = {{u"chr(13)", u"\r\n"}, {u"chr$(13)", u"\r\n"}, {u"chr(9)", u"\t"},
                        {u"chr$(9)", u"\t"}};
            for (const auto& w : kChr) {
                if (wordAt(text, i, w.word)) {
                    out += w.text;
                    i += w.word.size();
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) ++i;
    }
    return out;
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
