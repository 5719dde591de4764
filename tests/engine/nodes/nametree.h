// Test helpers for qualified names: builds a TKx_Attr from a scanned dotted name the way the
// grammars record it (shape, first word, separators, parts), and a small statement with tables
// and aliases that records what its token events report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/tokenscript.h"
#include "nodes/u_nodes_attr.h"
#include "statements/sqlstatement.h"

namespace zant::testing {

/// Builds the name written in tokens from..to (solid tokens: words and dots) of `script`:
///   a, a.b.c     shape 1 / 0     .a, .a.b     shape 2 / 3     ..b       shape 4
///   a..b         shape 5         a...b        shape 6         a.x..b    shape 8
inline TKx_Attr* buildName(const Script& script, TKxComponent* owner, int from = 0, int to = -1) {
    if (to < 0) to = script.list.Count() - 1;
    std::vector<TSourceToken*> toks;
    std::string pattern;
    for (int i = from; i <= to; ++i) {
        TSourceToken* t = script[i];
        if (!t->IsSolidToken()) continue;
        toks.push_back(t);
        pattern += t->TokenType == ttDot ? '.' : 'W';
    }
    auto* attr = new TKx_Attr(owner);
    auto* parts = new TKx_List(attr);
    std::size_t i = 0;
    // Words after the leading dots, each after the first with the dot before it as separator.
    auto takeParts = [&](std::size_t start) {
        TSourceToken* sep = nullptr;
        for (std::size_t k = start; k < toks.size(); ++k) {
            if (toks[k]->TokenType == ttDot) {
                sep = toks[k];
                continue;
            }
            toks[k]->SetSeparatorToken(parts->Count() > 0 ? sep : nullptr);
            parts->Add(toks[k]);
            sep = nullptr;
        }
        attr->NameParts = parts->Count() > 0 ? parts : nullptr;
    };
    if (pattern.rfind("..", 0) == 0) {  // ..b
        attr->AttrType = 4;
        attr->SetSeparator1(toks[0]);
        attr->SetSeparator2(toks[1]);
        takeParts(2);
    } else if (pattern[0] == '.') {  // .a or .a.b
        attr->SetSeparator1(toks[0]);
        attr->FirstNameToken = toks[1];
        if (toks.size() > 2) {
            attr->AttrType = 3;
            attr->SetSeparator2(toks[2]);
            takeParts(3);
        } else {
            attr->AttrType = 2;
        }
    } else if (pattern.rfind("W...", 0) == 0) {
        attr->AttrType = 6;
        attr->FirstNameToken = toks[0];
        attr->SetSeparator1(toks[1]);
        attr->SetSeparator2(toks[2]);
        attr->SetSeparator3(toks[3]);
        takeParts(4);
    } else if (pattern.rfind("W..", 0) == 0) {
        attr->AttrType = 5;
        attr->FirstNameToken = toks[0];
        attr->SetSeparator1(toks[1]);
        attr->SetSeparator2(toks[2]);
        takeParts(3);
    } else if (pattern.rfind("W.W..", 0) == 0) {
        attr->AttrType = 8;
        attr->FirstNameToken = toks[0];
        attr->SetSeparator1(toks[1]);
        attr->SetMidNameToken(toks[2]);
        attr->SetSeparator2(toks[3]);
        attr->SetSeparator3(toks[4]);
        takeParts(5);
    } else {  // a or a.b.c: the shape is left for doParse to set (-1)
        attr->FirstNameToken = toks[i];
        if (toks.size() > 1) {
            attr->FirstSeparator = toks[1];
            takeParts(2);
        }
    }
    if (attr->NameParts == nullptr) delete parts;
    return attr;
}

/// A statement of one dialect with named tables (and aliases) and a record of its events.
class NameStatement {
public:
    explicit NameStatement(TDbVendor vendor) : stmt(vendor) {
        stmt.SetOnFieldToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            fieldEvents.push_back(ToUtf8(t->AsText));
        });
        stmt.SetOnTableToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            tableEvents.push_back(ToUtf8(t->AsText));
        });
        stmt.SetOnDatabaseToken([this](TKxComponent*, TSourceToken* t, TCustomSqlStatement*) {
            databaseEvents.push_back(ToUtf8(t->AsText));
        });
    }

    /// Adds a table named `name`, with an alias when `alias` is not empty.
    TKxTable* addTable(const std::u16string& name, const std::u16string& alias = u"") {
        auto* nameToken = newToken(name);
        auto* attr = new TKx_Attr(&stmt);
        attr->FirstNameToken = nameToken;
        attr->AttrType = 1;
        TKxTable* table = stmt.createTable(attr);
        if (!alias.empty()) table->SetTableAliasToken(newToken(alias));
        stmt.addToTables(table);
        return table;
    }

    TSourceToken* newToken(const std::u16string& text) {
        auto* t = new TSourceToken();
        t->AsText = text;
        t->TokenType = ttIdentifier;
        t->TokenCode = kTokenCodeIdentifier;
        extra.Add(t);
        return t;
    }

    /// Fields the statement owns, of every table.
    int fieldsLinkedTo(const TKxTable* table) const { return table->Fields->Count(); }

    TSourceTokenList extra{true};
    TCustomSqlStatement stmt;
    std::vector<std::string> fieldEvents;
    std::vector<std::string> tableEvents;
    std::vector<std::string> databaseEvents;
};

}  // namespace zant::testing
