// A SQL Server script parsed by a facade, with its queries and their first table at hand, and a
// visitor that collects the solid tokens of a walk, to compare with the source.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant::testing {

struct Parsed {
    TQuorinParser parser;
    explicit Parsed(const std::string& sql, TDbVendor vendor = DbVMssql) : parser(vendor) {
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

/// The script formatted by a facade with the current options: LF line ends, no final line end,
/// and the facade's error messages in `errors` when given.
inline std::string formattedScript(const std::string& sql, std::string* errors = nullptr) {
    TQuorinParser p(DbVMssql);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    if (errors != nullptr) *errors = ToUtf8(p.GetErrorMessages());
    std::string out;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') out += c;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

/// The first token of the statement whose text is `word` (ignoring case), the nth such; nullptr
/// when none.
inline TSourceToken* wordToken(TCustomSqlStatement* s, const char16_t* word, int nth = 0) {
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (MySameText(t->AsText, word) && nth-- == 0) return t;
    }
    return nullptr;
}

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

/// The statement rebuilt as `text`, its XML holding each of `xmlParts`, and its walk offering
/// every solid token of its source.
inline void expectRebuiltXmlAndWalk(TCustomSqlStatement* s, const char* text,
                                    const std::vector<const char*>& xmlParts) {
    s->BuildSql();
    EXPECT_EQ(ToUtf8(s->SqlText), text);
    const std::string xml = ToUtf8(s->GetAsXmlText());
    for (const char* part : xmlParts) EXPECT_NE(xml.find(part), std::string::npos) << part;
    TokenCollector walk;
    s->Iterate(&walk);
    EXPECT_EQ(joined(walk.tokens), sourceWords(s));
}

}  // namespace zant::testing
