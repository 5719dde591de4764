// The phrases of the Oracle names read as keywords in context (see the header).
//
//   log_id NUMBER GENERATED ALWAYS AS IDENTITY      -- a column named generated is a name
//   WHERE tags IS NOT A SET                          -- a column named a is a name
//   FROM t UNPIVOT INCLUDE NULLS (v FOR k IN (a, b))
//   CREATE INDEX i ON t (a) GLOBAL PARTITION BY HASH (a) PARTITIONS 4
//   XMLSERIALIZE(CONTENT x AS CLOB INDENT SIZE = 2)
//   CREATE INDEX i ON t (x) INDEXTYPE IS xdb.xmlindex
#include "dialects/oracle/oraclecontextwords.h"

#include <initializer_list>
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/sourcetokenlist.h"

namespace zant::oracle {

namespace {

// The n-th solid token after (n > 0) or before (n < 0) the token; nullptr when none.
const TSourceToken* solidAt(const TSourceToken* token, int n) {
    if (token->Container == nullptr || token->PosInList < 0) return nullptr;
    return token->Container->NextSolidToken(token->PosInList, n, false);
}

bool isWord(const TSourceToken* token, std::u16string_view word) {
    return token != nullptr && MySameText(token->AsText, word);
}

// The words after the token, in order.
bool followedBy(const TSourceToken* token, std::initializer_list<std::u16string_view> words) {
    int n = 1;
    for (std::u16string_view word : words)
        if (!isWord(solidAt(token, n++), word)) return false;
    return true;
}

}  // namespace

OracleContextWord oracleContextWord(const TSourceToken* token) {
    if (token == nullptr) return OracleContextWord::None;
    // SIZE is shown as a keyword and handed over as a name.
    if (isWord(token, u"size") && isWord(solidAt(token, -1), u"indent") &&
        isWord(solidAt(token, 1), u"="))
        return OracleContextWord::IndentSize;
    if (token->TokenType != ttIdentifier) return OracleContextWord::None;
    if (isWord(token, u"generated") &&
        (followedBy(token, {u"always", u"as", u"identity"}) ||
         followedBy(token, {u"by", u"default", u"as", u"identity"}) ||
         followedBy(token, {u"by", u"default", u"on", u"null", u"as", u"identity"})))
        return OracleContextWord::GeneratedIdentity;
    if (isWord(token, u"a") && isWord(solidAt(token, 1), u"set")) {
        const TSourceToken* before = solidAt(token, -1);
        if (isWord(before, u"not")) before = solidAt(token, -2);
        if (isWord(before, u"is")) return OracleContextWord::ASet;
    }
    if ((isWord(token, u"include") || isWord(token, u"exclude")) &&
        isWord(solidAt(token, -1), u"unpivot") && isWord(solidAt(token, 1), u"nulls"))
        return OracleContextWord::UnpivotNulls;
    if (isWord(token, u"hash") && isWord(solidAt(token, -1), u"by") &&
        isWord(solidAt(token, -2), u"partition") && isWord(solidAt(token, -3), u"global"))
        return OracleContextWord::GlobalHash;
    auto afterIndextypeIs = [&](int back) {
        return isWord(solidAt(token, back), u"is") && isWord(solidAt(token, back - 1), u"indextype");
    };
    if (isWord(token, u"xmlindex") &&
        (afterIndextypeIs(-1) || (isWord(solidAt(token, -1), u".") && afterIndextypeIs(-3))))
        return OracleContextWord::XmlIndexName;
    if (afterIndextypeIs(-1) && isWord(solidAt(token, 1), u".") &&
        isWord(solidAt(token, 2), u"xmlindex"))
        return OracleContextWord::XmlIndexSchema;
    return OracleContextWord::None;
}

}  // namespace zant::oracle
