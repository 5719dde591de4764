// TKxLangConverter: pulls the SQL text back out of host-language code that builds it in a
// string (C#, Java, PHP, Pascal, Visual Basic), and forwards the facade's host-language
// outputs under its own name.
#pragma once

#include "platform/widestring.h"

namespace zant {

class TCustomQuorinParser;

/// TKxLangConverter – works on one facade, which it does not own.
class TKxLangConverter {
public:
    explicit TKxLangConverter(TCustomQuorinParser* facade) : Parser(facade) {}
    virtual ~TKxLangConverter() = default;
    virtual const char* ClassName() const { return "TKxLangConverter"; }

    // Reverse conversion. Each keeps what stands inside the string literals, translates the
    // language's escapes and line-break constants and drops everything else; an input of
    // length 0 or 1 gives an empty text. An empty line of code outside the literals (the gap
    // the code writer leaves between two statements' code) gives one line break before the
    // SQL that follows it, so that statements read back apart.
    WideString DoFromCSharp(const WideString& text) const;
    WideString DoFromJava(const WideString& text) const;
    WideString DoFromPhp(const WideString& text) const;
    /// Literals between `quote` characters, `escape` starting an escape: "n" and "r" "n" give
    /// CR LF, "r" a CR, "t" a tab, "u" and four hex digits that character; the escape, the
    /// quote, "'" and "$" stand for themselves; an escape it does not know is kept with its
    /// escape character.
    WideString DoFromLang(const WideString& text, const WideString& quote,
                          const WideString& escape) const;
    /// Apostrophe literals, a doubled apostrophe giving one; outside them #13, #13#10 and #10
    /// give CR LF and #9 a tab.
    WideString DoFromPascal(const WideString& text) const;
    /// Double-quote literals, a doubled double quote giving one, every other character
    /// (backslashes too) itself; outside them vbCrLf, vbCr, vbLf, vbNewLine give CR LF and vbTab
    /// a tab (letters in any case), Chr(n), Chr$(n), ChrW(n), ChrW$(n) the character of code n,
    /// 13 giving CR LF.
    WideString DoFromVb(const WideString& text) const;

    // Forwarders to the facade.
    WideString ToCSharp(const WideString& varname);
    WideString ToCSharpStringBuilder(const WideString& varname);
    WideString ToVb(const WideString& varname);
    WideString ToVbStringBuilder(const WideString& varname);
    WideString ToJava(const WideString& varname);
    WideString ToJavaStringBuffer(const WideString& varname);
    WideString ToVc(const WideString& varname);
    WideString ToPascal(const WideString& varname);
    WideString ToPhp(const WideString& varname);
    /// The facade's ToProc; the name is ignored.
    WideString ToProc(const WideString& varname);
    /// The facade's ToProCobol; the name is ignored.
    WideString ToProCobol(const WideString& varname);

    /// The facade's tokens from the first to the last one that is not a blank run, line break
    /// or end token, each in the letter case of casemodify, joined; only the first token when
    /// there is no such token; empty for an empty token list.
    WideString ToTextModifyCaseOnly();

private:
    TCustomQuorinParser* Parser;
};

}  // namespace zant
