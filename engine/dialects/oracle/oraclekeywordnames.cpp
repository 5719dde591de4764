// Keywords read as names where the parse shows they are names (see the header).
#include "dialects/oracle/oraclekeywordnames.h"

#include "core/kxbasetype_text.h"
#include "dialects/oracle/oracle_keywords.h"

namespace zant::oracle {

namespace {

// Tokens that follow a name at the start of a statement, never a statement's keyword:
//   merge := 1;   commit.total := 0;   rollback(i) := 0;   savepoint%TYPE
bool followsName(int code) {
    switch (code) {
        case '.': case '(': case '%': case '@': case oracle_keywords::ASSIGN_OP:
            return true;
        default:
            return false;
    }
}

}  // namespace

int keywordOrName(const TKxLrTables& tables, std::span<const int> states, int code,
                  const TSourceToken* token, int nameCode, KeywordForm form,
                  bool reduceOnSemicolon) {
    if (token == nullptr) return code;
    const int next = LrNextSolidCode(token);
    bool asKeyword;
    if (form == KeywordForm::Captured) {
        const int alone[] = {code};
        asKeyword = LrTakesCodes(tables, states, alone, reduceOnSemicolon) && !followsName(next);
    } else {
        const int pair[] = {code, next};
        asKeyword = LrTakesCodes(tables, states, pair, reduceOnSemicolon);
    }
    if (asKeyword) return code;
    const int asName[] = {nameCode, next};
    return LrTakesCodes(tables, states, asName, reduceOnSemicolon) ? nameCode : code;
}

void typeReadAsName(TSourceToken* token, int code, int nameCode) {
    if (code == nameCode && token != nullptr && token->TokenType == ttKeyWord &&
        MySameText(token->AsText, u"TYPE"))
        token->TokenType = ttIdentifier;
}

}  // namespace zant::oracle
