// A script parsed by a facade (SQL Server unless told otherwise), whose statements get their
// printers through createTreePrinters, and the printed texts with LF line ends for readable
// expectations. It includes the statement classes whose printers the tests make directly (a
// printer's owner check needs its owner class).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "printers/basepp.h"
#include "statements/createdatabasestatement.h"
#include "statements/ddlstatement.h"
#include "statements/dropstatements.h"
#include "statements/sqlstatement.h"
#include "tools/fmtoptscope.h"

namespace zant::testing {

/// The text with every CR LF as LF.
inline std::string lf(const WideString& text) {
    std::string out;
    for (char c : ToUtf8(text))
        if (c != '\r') out += c;
    return out;
}

struct Printed {
    TQuorinParser parser;
    explicit Printed(const std::string& sql, TDbVendor vendor = DbVMssql) : parser(vendor) {
        TWideStringList lines;
        lines.SetText(FromUtf8(sql));
        parser.SetSqlText(lines);
        parser.Parse();
    }
    TCustomSqlStatement* statement(int i = 0) { return parser.SqlStatements.GetStatement(i); }
    /// Statement i's pretty text after its tree got its printers.
    std::string pretty(int i = 0) {
        TCustomSqlStatement* s = statement(i);
        if (s == nullptr) return "<no statement>";
        createTreePrinters(s);
        std::string text = lf(s->GetAsPrettyText());
        // The script's last token carries the script's final line break in its pretty text.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

/// One row of a printer table: id, SQL, options set after the defaults, expected text (LF).
struct PrintCase {
    const char* id;
    const char* sql;
    void (*options)();
    const char* expected;
};

/// Runs every row with default options plus its own, under a restored gFmtOpt; the SQL is read
/// in `vendor`'s dialect.
inline void runPrintCases(const std::initializer_list<PrintCase>& cases,
                          TDbVendor vendor = DbVMssql) {
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.id);
        FmtOptScope scope;
        gFmtOpt->InitDefaultConfig();
        if (c.options != nullptr) c.options();
        Printed p(c.sql, vendor);
        EXPECT_EQ(p.pretty(), c.expected) << c.sql;
    }
}

/// One statement's part of the script as written: from the comments on the lines above its first
/// solid token (up to the solid token before it) to the comment that ends the line of its last
/// one, or to the end of the script after the script's last solid token.
inline std::string inputPart(TCustomSqlStatement* s) {
    TSourceToken* first = nullptr;
    TSourceToken* last = nullptr;
    for (int i = 0; i < s->SourceTokenList->Count(); ++i) {
        TSourceToken* t = s->SourceTokenList->GetItem(i);
        if (!t->IsSolidToken() || t->AsText.empty()) continue;
        if (first == nullptr) first = t;
        last = t;
    }
    if (first == nullptr || first->Container == nullptr) return {};
    TSourceTokenList* list = first->Container;
    auto solid = [&](int i) {
        const TSourceToken* t = list->GetItem(i);
        return t->IsSolidToken() && !t->AsText.empty() && t->TokenCode != 0;
    };
    int from = first->PosInList;
    while (from > 0 && !solid(from - 1)) --from;
    // A comment on the line of the solid token before stays with that token.
    if (from > 0) {
        const int previousLine = list->GetItem(from - 1)->LineNo;
        while (from < first->PosInList && list->GetItem(from)->LineNo == previousLine) ++from;
    }
    int to = last->PosInList;
    bool solidAfter = false;
    for (int i = to + 1; i < list->Count() && !solidAfter; ++i) solidAfter = solid(i);
    while (to + 1 < list->Count() && !solid(to + 1) &&
           (!solidAfter || (list->GetItem(to + 1)->LineNo == last->LineNo &&
                            list->GetItem(to + 1)->TokenType != ttReturn)))
        ++to;
    std::string text;
    for (int i = from; i <= to; ++i) text += ToUtf8(list->GetItem(i)->AsText);
    return text;
}

/// The script printed: every statement's pretty text after its tree got its printers, one line
/// break after each; `fallbacks` gets a line for each statement whose printer answered its own
/// text instead of what it printed; `check`, when set, is called with each statement and its
/// printed text.
inline std::string printedScript(
    const std::string& script, TDbVendor vendor, std::vector<std::string>& fallbacks,
    const std::function<void(TCustomSqlStatement*, const std::string&)>& check = nullptr) {
    Printed p(script, vendor);
    pp::setReadBackFailureHandler([&](TKx_Node& s, const WideString& printed) {
        fallbacks.push_back(std::string(s.ClassName()) + ":\n" + ToUtf8(pp::ownText(&s)) +
                            "\n--- printed ---\n" + ToUtf8(printed));
    });
    std::string text;
    for (int i = 0; i < p.parser.SqlStatements.Count(); ++i) {
        TCustomSqlStatement* s = p.statement(i);
        createTreePrinters(s);
        WideString one = pp::node(s);
        if (check) check(s, ToUtf8(one));
        while (!one.empty() && (one.back() == u'\n' || one.back() == u'\r')) one.pop_back();
        text += ToUtf8(one) + "\n";
    }
    pp::setReadBackFailureHandler(nullptr);
    return text;
}

}  // namespace zant::testing
