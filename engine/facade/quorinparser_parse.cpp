// The parse run: split the script, let each statement parse itself with its own grammar parser,
// and gather every statement's errors into the facade's table.
#include <string>

#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "statements/gettextvisitor.h"

namespace zant {

// Splits and parses a script, rebuilds its text from the statements, and checks token numbering.
// SqlStatements is the shared state: the split fills it, and both text builders walk it in order,
// skipping null entries. GetTextFromParseTree also passes over statements without a root, so it
// depends on an earlier parse. CheckIterate walks SourceTokenList instead, and tidysql runs a
// separate parser of its own.
int TCustomQuorinParser::DoParse(bool) {
    ErrorCount_ = 0;
    const int r = GetRawSqlStatements();
    // Only a negative result stops the run, such as -1 when the split throws; after a positive one
    // the statements are still parsed.
    if (r < 0) return r;
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr) continue;
        if (s->ParseStatement(nullptr, false) != 0 || s->GetErrorCount() > 0) CopyErrorMsg(s);
    }
    return GetErrorCount();
}

void TCustomQuorinParser::CopyErrorMsg(const TCustomSqlStatement* statement) {
    for (int i = 0; i < statement->GetErrorCount(); ++i) {
        const TSyntaxError& e = statement->SyntaxErrors[static_cast<std::size_t>(i)];
        // The count comes back already raised, so the first error gets n = 1 and lands in slot 0.
        const int n = IncErrorCount();
        SyntaxErrors_[static_cast<std::size_t>(n - 1)] = e;
    }
}

WideString TCustomQuorinParser::_getrawtext() {
    WideString text;
    bool first = true;
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr) continue;
        // Testing i > 0 instead would put a separator at the front when statement 0 is null.
        if (!first) text += u"\r\n-------\r\n";
        first = false;
        text += s->GetRawSqlTextWithoutCmt();
    }
    return text;
}

WideString TCustomQuorinParser::GetTextFromParseTree() {
    TKxGetTextVisitor visitor;
    WideString text;
    bool first = true;
    for (int i = 0; i < SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = SqlStatements.GetStatement(i);
        if (s == nullptr || s->GetRoot() == nullptr) continue;
        if (s->GetErrorCount() == 0) {
            visitor.Statement = s;
            visitor.Convert();
            if (!first) text += u"\r\n";
            first = false;
            text += visitor.Text;
            if (DbVendor == DbVDB2 && s->SqlStatementType == sstDb2DummyStmt) text += u"\r\n";
        } else {
            text += u"\r\n" + s->GetErrorMessages();
        }
    }
    return text;
}

int TCustomQuorinParser::CheckIterate(WideString& text) {
    auto number = [](int n) { return FromUtf8(std::to_string(n)); };
    text.clear();
    int result = 0;
    int expected = 0;
    bool inMismatch = false;
    for (int i = 0; i < SourceTokenList->Count(); ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenCode == 0) break;
        if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
        if (t->GetTextSeqNo() == expected) {
            ++expected;
            inMismatch = false;
            continue;
        }
        // A run of misplaced tokens counts once, and expected stays put until its number turns up.
        // Sequence numbers 0, 1, 5, 6, 2 report only the 5 (current:2 actually:5), pass over the
        // 6, resume at the 2 and return 1.
        if (inMismatch) continue;
        text += u"\r\npp error: " + t->AsText + u"(" + number(t->LineNo) + u"," +
                number(t->ColumnNo) + u")";
        ParseErrorMessageHandle(spPpError,
                                u"pp error. current:" + number(expected) + u" actually:" +
                                    number(t->GetTextSeqNo()),
                                t->AsText, t->LineNo, t->ColumnNo);
        inMismatch = true;
        ++result;
    }
    return result;
}

WideString tidysql(const WideString& text, TDbVendor vendor) {
    TQuorinParser parser(vendor);
    parser.SqlText.SetText(text);
    parser.PrettyPrint();
    // On failure the caller still gets its input back unchanged, after the messages.
    if (parser.GetErrorCount() != 0) {
        return u"Errors in generated sql:\r\n" + parser.GetErrorMessages() + u"\r\n" + text;
    }
    return parser.GetFormattedSqlText().Text();
}

}  // namespace zant
