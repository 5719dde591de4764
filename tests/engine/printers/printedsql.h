// A script parsed by a facade (SQL Server unless told otherwise), whose statements get their
// printers through createTreePrinters, and the printed texts with LF line ends for readable
// expectations. It includes the statement classes whose printers the tests make directly (a
// printer's owner check needs its owner class).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/kxfmtopt.h"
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

}  // namespace zant::testing
