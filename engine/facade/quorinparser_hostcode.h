// Host-language code output of the facade: escaping the tokens of a statement for a string
// literal of the host language, and wrapping the written lines of a statement with the code
// templates of gFmtOpt (C#, VB, Java, C++, Pascal, PHP) or the embedded-SQL frames (Pro*C,
// COBOL). The facade's ToCSharp … ToProCobol entries build on these.
#pragma once

#include "core/kxbasetype.h"
#include "platform/widestring.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;

/// The text of one token as it must stand inside a string literal of the format's language:
/// C#, Java, C++ and PHP escape "\" and the double quote with a backslash (PHP "$" too), VB
/// doubles "\" and the double quote, Pascal doubles the apostrophe. Line breaks inside the
/// text (when `lineBreaks`) become the language's escapes or constants so that the literal
/// stays on one line of code and keeps them: "\r\n" in C-like languages, `" & vbCrLf & "` in
/// VB, `'#13#10'` in Pascal. Other formats return the text unchanged.
WideString HostEscapeText(const WideString& text, TOutputFmt fmt, bool lineBreaks);

/// Escapes, in place, the tokens first..last (inclusive) of `list` for the format: every token
/// but line breaks and blanks goes through HostEscapeText (line breaks kept as escapes except
/// in comments). A "--" comment must still end its line in the built SQL: VB puts CR LF in
/// front of one that does not start a line; Java, C++, PHP and Pascal, whose templates join
/// lines without a line break, append the language's line break to it. Returns 0.
int p4_PreProcessSourceTokenList(TSourceTokenList* list, int first, int last, TOutputFmt fmt);

/// Wraps the written text of one statement (`buffer`) for the format: the template's first
/// line, then every line between its before- and after-texts, each ending with CR LF. The
/// name is `varname` for index 0 and varname + index after it. `type` picks the Pro*C frame
/// ("EXEC SQL EXECUTE" for sstplsql_block). Formats outside OutputLangSet return the buffer;
/// a buffer without lines gives an empty text.
WideString p4_tolang(const WideString& buffer, TOutputFmt fmt, const WideString& varname,
                     int index, TSqlStatementType type);

}  // namespace zant
