// The parse run: split the script, let each statement parse itself with its own grammar parser,
// and gather every statement's errors into the facade's table.
#include "core/sourcetoken.h"
#include "facade/quorinparser.h"

namespace zant {

int TCustomQuorinParser::DoParse(bool) {
    ErrorCount_ = 0;
    const int r = GetRawSqlStatements();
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
        if (!first) text += u"\r\n-------\r\n";
        first = false;
        text += s->GetRawSqlTextWithoutCmt();
    }
    return text;
}

}  // namespace zant
