// Host-language code output: token escaping, statement wrapping and the facade's entries.
#include "facade/quorinparser.h"

#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/langconverter.h"

namespace zant {

namespace {

const WideString kCrLf = u"\r\n";

bool isCLike(TOutputFmt fmt) {
    return fmt == ofCsharp || fmt == ofCsharpsbd || fmt == ofjava || fmt == ofjavasbf ||
           fmt == ofvc || fmt == ofphp;
}

bool isVb(TOutputFmt fmt) { return fmt == ofvb || fmt == ofvbsbd; }

bool isCSharp(TOutputFmt fmt) { return fmt == ofCsharp || fmt == ofCsharpsbd; }

/// The nine formats that build the SQL in a string variable through a template.
bool hasTemplate(TOutputFmt fmt) { return isCLike(fmt) || isVb(fmt) || fmt == ofpascal; }

/// The line break of the built SQL as the language writes it inside a literal: 0 CR LF, 1 CR,
/// 2 LF.
WideString lineBreakInLiteral(TOutputFmt fmt, int kind) {
    if (isCLike(fmt)) return kind == 0 ? u"\\r\\n" : kind == 1 ? u"\\r" : u"\\n";
    if (isVb(fmt))
        return kind == 0 ? u"\" & vbCrLf & \"" : kind == 1 ? u"\" & vbCr & \"" : u"\" & vbLf & \"";
    if (fmt == ofpascal) return kind == 0 ? u"'#13#10'" : kind == 1 ? u"'#13'" : u"'#10'";
    return kind == 0 ? kCrLf : kind == 1 ? u"\r" : u"\n";
}

/// Characters that end a line of code (or a literal) in C# and VB besides CR and LF, and the
/// quotes that VB reads as a double quote.
bool needsCodeEscape(TOutputFmt fmt, WideChar c) {
    if (isCSharp(fmt)) return c == 0x85 || c == 0x2028 || c == 0x2029;
    if (isVb(fmt)) return c == 0x2028 || c == 0x2029 || c == 0x201C || c == 0x201D;
    return false;
}

WideString hex4(WideChar c) {
    static const char16_t digits[] = u"0123456789ABCDEF";
    WideString out;
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(c >> shift) & 0xF];
    return out;
}

struct Template {
    const WideString* firstLine;
    const WideString* beforeLine;
    const WideString* afterLine;
    const WideString* afterLastLine;
};

Template templateOf(TOutputFmt fmt) {
    const TKxFmtOpt& o = *gFmtOpt;
    switch (fmt) {
        case ofCsharp:
            return {&o.CSharpFirstLineStr, &o.CSharpFirstCharOfEachLine,
                    &o.CSharpLastCharOfEachLine, &o.CSharpLastCharOfLastLine};
        case ofCsharpsbd:
            return {&o.CSharpsbFirstLineStr, &o.CSharpsbFirstCharOfEachLine,
                    &o.CSharpsbLastCharOfEachLine, &o.CSharpsbLastCharOfLastLine};
        case ofvb:
            return {&o.vbFirstLineStr, &o.vbFirstCharOfEachLine, &o.vbLastCharOfEachLine,
                    &o.vbLastCharOfLastLine};
        case ofvbsbd:
            return {&o.vbsbFirstLineStr, &o.vbsbFirstCharOfEachLine, &o.vbsbLastCharOfEachLine,
                    &o.vbsbLastCharOfLastLine};
        case ofjava:
            return {&o.javaFirstLineStr, &o.javaFirstCharOfEachLine, &o.javaLastCharOfEachLine,
                    &o.javaLastCharOfLastLine};
        case ofjavasbf:
            return {&o.javasbFirstLineStr, &o.javasbFirstCharOfEachLine,
                    &o.javasbLastCharOfEachLine, &o.javasbLastCharOfLastLine};
        case ofvc:
            return {&o.vcFirstLineStr, &o.vcFirstCharOfEachLine, &o.vcLastCharOfEachLine,
                    &o.vcLastCharOfLastLine};
        case ofpascal:
            return {&o.PascalFirstLineStr, &o.PascalFirstCharOfEachLine,
                    &o.PascalLastCharOfEachLine, &o.PascalLastCharOfLastLine};
        default:
            return {&o.phpFirstLineStr, &o.phpFirstCharOfEachLine, &o.phpLastCharOfEachLine,
                    &o.phpLastCharOfLastLine};
    }
}

void replaceAll(WideString& text, std::u16string_view what, std::u16string_view with) {
    std::size_t pos = 0;
    while ((pos = text.find(what, pos)) != WideString::npos) {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
}

WideString fillIn(const WideString& templ, const WideString& name) {
    WideString text = templ;
    replaceAll(text, u"%varname%", name);
    replaceAll(text, u"%linebreak%", kCrLf);
    return text;
}

/// Whether the template's texts between two lines (after one line, the code's line break,
/// before the next) put a line break into the built SQL: read back by the language's reverse
/// scanner, starting inside the literal that the line opened.
bool templateBreaksLines(TOutputFmt fmt, const WideString& afterLine,
                         const WideString& beforeLine) {
    const TKxLangConverter back(nullptr);
    const WideString quote = fmt == ofpascal ? u"'" : u"\"";
    const WideString code = quote + afterLine + kCrLf + beforeLine + quote;
    WideString sql;
    if (fmt == ofpascal)
        sql = back.DoFromPascal(code);
    else if (isVb(fmt))
        sql = back.DoFromVb(code);
    else
        sql = back.DoFromLang(code, u"\"", u"\\");
    return sql.find_first_of(u"\r\n") != WideString::npos;
}

}  // namespace

WideString HostEscapeText(const WideString& text, TOutputFmt fmt, bool lineBreaks) {
    const bool cLike = isCLike(fmt), vb = isVb(fmt), pascal = fmt == ofpascal;
    if (!cLike && !vb && !pascal) return text;
    WideString out;
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const WideChar c = text[i];
        if (lineBreaks && (c == u'\r' || c == u'\n')) {
            int kind = c == u'\n' ? 2 : 1;
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                kind = 0;
                ++i;
            }
            out += lineBreakInLiteral(fmt, kind);
        } else if (needsCodeEscape(fmt, c)) {
            if (vb)
                out += u"\" & ChrW(" + FromUtf8(std::to_string(int(c))) + u") & \"";
            else
                out += u"\\u" + hex4(c);
        } else if (pascal) {
            out += c;
            if (c == u'\'') out += c;
        } else if (vb) {
            // A VB literal knows no escape character: only the double quote is doubled.
            out += c;
            if (c == u'"') out += c;
        } else if (c == u'\\') {
            out += u"\\\\";
        } else if (c == u'"') {
            out += u"\\\"";
        } else if (c == u'$' && fmt == ofphp) {
            out += u"\\$";  // keeps PHP from reading a variable inside the literal
        } else {
            out += c;
        }
    }
    return out;
}

int p4_PreProcessSourceTokenList(TSourceTokenList* list, int first, int last, TOutputFmt fmt) {
    if (list == nullptr || !hasTemplate(fmt)) return 0;
    if (first < 0) first = 0;
    if (last >= list->Count()) last = list->Count() - 1;
    for (int i = first; i <= last; ++i) {
        TSourceToken* token = list->GetItem(i);
        if (token == nullptr || token->TokenType == ttReturn || token->TokenType == ttWhiteSpace)
            continue;
        // A comment's lines stay lines of code; a line break anywhere else is part of a token
        // (a string literal) and stays inside the literal, where a template's text would
        // change it.
        token->AsText = HostEscapeText(token->AsText, fmt, !token->IsComment());
    }
    return 0;
}

WideString p4_tolang(const WideString& buffer, TOutputFmt fmt, const WideString& varname,
                     int index, TSqlStatementType type) {
    if (!OutputLangSet.contains(fmt)) return buffer;
    WideString name = varname;
    if (index > 0) name += FromUtf8(std::to_string(index));

    WideString firstLine, beforeLine, afterLine, afterLastLine;
    // Put in front of every line but the first when the template joins lines without a line
    // break, so that the built SQL keeps its lines (and a "--" comment ends where it did).
    WideString lineBreak;
    if (fmt == ofproc) {
        const bool block = type == sstplsql_block;
        firstLine = block ? u"EXEC SQL EXECUTE " + kCrLf : WideString(u"EXEC SQL ");
        if (block) afterLastLine = kCrLf + u"END-EXEC;";
    } else if (fmt == ofprocobol) {
        firstLine = u"EXEC SQL " + kCrLf;
        afterLastLine = kCrLf + u"END-EXEC.";
    } else {
        const Template t = templateOf(fmt);
        firstLine = fillIn(*t.firstLine, name);
        beforeLine = fillIn(*t.beforeLine, name);
        afterLine = fillIn(*t.afterLine, name);
        afterLastLine = fillIn(*t.afterLastLine, name);
        if (!templateBreaksLines(fmt, afterLine, beforeLine))
            lineBreak = isCLike(fmt) ? WideString(u"\\n") : lineBreakInLiteral(fmt, 0);
    }

    std::vector<WideString> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (buffer[i] != u'\r' && buffer[i] != u'\n') continue;
        lines.push_back(buffer.substr(start, i - start));
        if (buffer[i] == u'\r' && i + 1 < buffer.size() && buffer[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < buffer.size()) lines.push_back(buffer.substr(start));
    if (lines.empty()) return {};

    WideString result = firstLine;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result += beforeLine;
        if (i > 0) result += lineBreak;
        result += lines[i];
        result += i + 1 == lines.size() ? afterLastLine : afterLine;
        result += kCrLf;
    }
    return result;
}

WideString HostCodeOfText(const WideString& text, TOutputFmt fmt, const WideString& varname) {
    if (!hasTemplate(fmt)) return text;
    return p4_tolang(HostEscapeText(text, fmt, false), fmt, varname, 0, sstUnknown);
}

// ---- the facade's entries ----------------------------------------------------------------

WideString TCustomQuorinParser::DoToLang(const WideString& varname, TOutputFmt fmt) {
    const WideString saved = gFmtOpt->OutputVarname;
    gFmtOpt->SetOutputVarname(varname);
    try {
        ppv4(fmt);
    } catch (...) {
        gFmtOpt->SetOutputVarname(saved);
        throw;
    }
    gFmtOpt->SetOutputVarname(saved);
    return FormattedSqlText.Text();
}

WideString TCustomQuorinParser::ToCSharp(const WideString& varname) {
    return DoToLang(varname, ofCsharp);
}
WideString TCustomQuorinParser::ToCSharpStringBuilder(const WideString& varname) {
    return DoToLang(varname, ofCsharpsbd);
}
WideString TCustomQuorinParser::ToVb(const WideString& varname) { return DoToLang(varname, ofvb); }
WideString TCustomQuorinParser::ToVbStringBuilder(const WideString& varname) {
    return DoToLang(varname, ofvbsbd);
}
WideString TCustomQuorinParser::ToJava(const WideString& varname) {
    return DoToLang(varname, ofjava);
}
WideString TCustomQuorinParser::ToJavaStringBuffer(const WideString& varname) {
    return DoToLang(varname, ofjavasbf);
}
WideString TCustomQuorinParser::ToVc(const WideString& varname) { return DoToLang(varname, ofvc); }
WideString TCustomQuorinParser::ToPascal(const WideString& varname) {
    return DoToLang(varname, ofpascal);
}
WideString TCustomQuorinParser::ToPhp(const WideString& varname) { return DoToLang(varname, ofphp); }
WideString TCustomQuorinParser::ToProc() { return DoToLang({}, ofproc); }
WideString TCustomQuorinParser::ToProCobol() { return DoToLang({}, ofprocobol); }

}  // namespace zant
