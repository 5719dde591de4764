// Host-language code output: token escaping, statement wrapping and the facade's entries.
#include "facade/quorinparser.h"

#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

namespace {

const WideString kCrLf = u"\r\n";

bool isCLike(TOutputFmt fmt) {
    return fmt == ofCsharp || fmt == ofCsharpsbd || fmt == ofjava || fmt == ofjavasbf ||
           fmt == ofvc || fmt == ofphp;
}

bool isVb(TOutputFmt fmt) { return fmt == ofvb || fmt == ofvbsbd; }

/// Formats whose default templates join the lines of a statement without a line break.
bool joinsLinesWithoutBreak(TOutputFmt fmt) {
    return fmt == ofjava || fmt == ofjavasbf || fmt == ofvc || fmt == ofphp || fmt == ofpascal;
}

/// The line break of the built SQL as the language writes it inside a literal: 0 CR LF, 1 CR,
/// 2 LF.
WideString lineBreakInLiteral(TOutputFmt fmt, int kind) {
    if (isCLike(fmt)) return kind == 0 ? u"\\r\\n" : kind == 1 ? u"\\r" : u"\\n";
    if (isVb(fmt))
        return kind == 0 ? u"\" & vbCrLf & \"" : kind == 1 ? u"\" & vbCr & \"" : u"\" & vbLf & \"";
    if (fmt == ofpascal) return kind == 0 ? u"'#13#10'" : kind == 1 ? u"'#13'" : u"'#10'";
    return kind == 0 ? kCrLf : kind == 1 ? u"\r" : u"\n";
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
        } else if (pascal) {
            out += c;
            if (c == u'\'') out += c;
        } else if (c == u'\\') {
            out += u"\\\\";
        } else if (c == u'"') {
            out += vb ? u"\"\"" : u"\\\"";
        } else if (c == u'$' && fmt == ofphp) {
            out += u"\\$";  // keeps PHP from reading a variable inside the literal
        } else {
            out += c;
        }
    }
    return out;
}

int p4_PreProcessSourceTokenList(TSourceTokenList* list, int first, int last, TOutputFmt fmt) {
    if (list == nullptr) return 0;
    if (!isCLike(fmt) && !isVb(fmt) && fmt != ofpascal) return 0;
    if (first < 0) first = 0;
    if (last >= list->Count()) last = list->Count() - 1;
    for (int i = first; i <= last; ++i) {
        TSourceToken* token = list->GetItem(i);
        if (token == nullptr || token->TokenType == ttReturn || token->TokenType == ttWhiteSpace)
            continue;
        const bool comment = token->IsComment();
        token->AsText = HostEscapeText(token->AsText, fmt, !comment);
        if (token->TokenType != ttDoublehyphenComment) continue;
        if (fmt == ofvb) {
            const TSourceToken* prev = i > 0 ? list->GetItem(i - 1) : nullptr;
            if (prev != nullptr && prev->TokenType != ttReturn) token->AsText = kCrLf + token->AsText;
        } else if (joinsLinesWithoutBreak(fmt)) {
            // The templates join lines with a blank, which would pull the next line into the
            // comment.
            token->AsText += lineBreakInLiteral(fmt, 0);
        }
    }
    return 0;
}

WideString p4_tolang(const WideString& buffer, TOutputFmt fmt, const WideString& varname,
                     int index, TSqlStatementType type) {
    if (!OutputLangSet.contains(fmt)) return buffer;
    WideString name = varname;
    if (index > 0) name += FromUtf8(std::to_string(index));

    WideString firstLine, beforeLine, afterLine, afterLastLine;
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
        result += lines[i];
        result += i + 1 == lines.size() ? afterLastLine : afterLine;
        result += kCrLf;
    }
    return result;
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
