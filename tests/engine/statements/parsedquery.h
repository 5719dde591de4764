// A SQL Server script parsed by a facade, with its queries and their first table at hand, and a
// visitor that collects the solid tokens of a walk, to compare with the source.
#pragma once

#include <string>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

namespace zant::testing {

struct Parsed {
    TQuorinParser parser{DbVMssql};
    explicit Parsed(const std::string& sql) {
        TWideStringList lines;
        lines.SetText(FromUtf8(sql));
        parser.SetSqlText(lines);
        parser.Parse();
    }
    /// Statement i when it is a query, else nullptr.
    TSelectSqlStatement* query(int i = 0) {
        return dynamic_cast<TSelectSqlStatement*>(parser.SqlStatements.GetStatement(i));
    }
    /// The first table of the first query.
    TKxTable* table() {
        TSelectSqlStatement* q = query();
        return q != nullptr ? q->getTables()->GetTable(0) : nullptr;
    }
};

/// Collects the solid tokens a walk offers (those with a text).
class TokenCollector : public TKxVisitorAbs {
public:
    std::vector<TSourceToken*> tokens;
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (auto* t = dynamic_cast<TSourceToken*>(obj))
            if (t->IsSolidToken() && !t->AsText.empty()) tokens.push_back(t);
    }
};

/// The tokens' texts, one blank apart.
inline std::string joined(const std::vector<TSourceToken*>& tokens) {
    std::string out;
    for (TSourceToken* t : tokens) out += (out.empty() ? "" : " ") + ToUtf8(t->AsText);
    return out;
}

/// The statement's solid tokens in source order, its terminator left out (the walk leaves it to
/// the caller).
inline std::string sourceWords(TCustomSqlStatement* s) {
    std::vector<TSourceToken*> tokens;
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (t->IsSolidToken() && t->TokenCode != 0 && t != s->TerminatorToken) tokens.push_back(t);
    }
    return joined(tokens);
}

}  // namespace zant::testing
