// A script parsed by a facade (SQL Server unless told otherwise), whose statements get their
// printers through createTreePrinters, and the printed texts with LF line ends for readable
// expectations. It includes the statement classes whose printers the tests make directly (a
// printer's owner check needs its owner class).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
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
    /// What the last pretty() answered: the formatted text, or text as written in its place.
    TPrintAnswer answer = paPrinted;
    /// Statement i's pretty text after its tree got its printers.
    std::string pretty(int i = 0) {
        TCustomSqlStatement* s = statement(i);
        if (s == nullptr) return "<no statement>";
        createTreePrinters(s);
        std::string text = lf(s->GetAsPrettyText());
        answer = s->CustomPP() != nullptr ? s->CustomPP()->LastAnswer : paNoPrinter;
        // The script's last token carries the script's final line break in its pretty text.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

/// One row of a printer table: id, SQL, options set after the defaults, expected text (LF), and
/// what the printer answers: its formatted text unless the row says otherwise.
struct PrintCase {
    const char* id;
    const char* sql;
    void (*options)();
    const char* expected;
    TPrintAnswer answer = paPrinted;
};

/// The name of a print answer, for messages.
inline const char* answerName(TPrintAnswer a) {
    switch (a) {
        case paPrinted: return "printed";
        case paPartsAsWritten: return "parts as written";
        case paOwnText: return "own text (did not read back)";
        case paNotParsed: return "not parsed";
        case paTooDeep: return "too deep";
        case paNoPrinter: return "no printer";
    }
    return "?";
}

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
        EXPECT_EQ(answerName(p.answer), answerName(c.answer)) << c.sql;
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

/// A swap seen while printing: the class of the statement or node answered as written ("" for
/// a stretch of a statement), why, and the two texts.
struct SwapSeen {
    std::string ownerClass;
    TPrintAnswer answer = paOwnText;
    std::string written;
    std::string printed;
};
inline std::ostream& operator<<(std::ostream& out, const SwapSeen& s) {
    return out << (s.ownerClass.empty() ? "a stretch" : s.ownerClass) << " ("
               << answerName(s.answer) << "):\n"
               << s.written << "\n--- printed ---\n"
               << s.printed;
}

/// A kind of swap the printers still make, with its reason: the answer and the class of the
/// statement or node answered as written ("" for a stretch of a statement; a final "*" matches
/// the classes whose names begin with what stands before it).
struct ListedSwap {
    TPrintAnswer answer;
    const char* ownerClass;
    const char* reason;
};

/// The swaps the printers make over the corpora, each with its reason. A swap of a kind not
/// listed here is a printer fault to fix, not to list.
inline const std::vector<ListedSwap>& listedSwaps() {
    static const std::vector<ListedSwap> listed = [] {
        std::vector<ListedSwap> l;
        // The statement kinds no printer class writes (transaction control, GRANT, TRY ...
        // CATCH, CREATE SEQUENCE, the MDX statements and others): answered as written.
        l.push_back({paNoPrinter, "*",
                     "no printer class writes this statement kind: it is answered as written"});
        l.push_back({paNoPrinter, "TMdx*", "the MDX statements have no printers"});
        const char* noForm =
            "a clause whose node prints nothing (MySQL keys and REFERENCES actions, ALTER TABLE "
            "actions CHANGE, RENAME, DROP INDEX): written as it stands";
        for (const char* c : {"", "TKxConstraint", "TKxConstraintRefClause"})
            l.push_back({paNoPrinter, c, noForm});
        const char* partial =
            "a clause whose node prints only part of its words (the key columns of MySQL and "
            "Access constraints, which the constraint model does not collect; ALTER TABLE actions "
            "with AFTER, SET DEFAULT, SET DATA TYPE or computed columns, DB2's ADD COLUMN, whose "
            "action node keeps no column, and the state after an Oracle ADD CONSTRAINT, such as "
            "ENABLE NOVALIDATE; the inside of XMLTABLE): written as it stands";
        for (const char* c : {"", "TKxConstraint", "TKxConstraintRefClause", "TKxJoin"})
            l.push_back({paOwnText, c, partial});
        const char* refused =
            "the grammar refuses the statement (a form the README lists as not read): it is "
            "answered as written";
        for (const char* c :
             {"TAlterTableStatement", "TCreateDatabaseSqlStatement", "TCreateTableSqlStatement",
              "TCreateViewSqlStatement", "TDb2CallStmt", "TDb2CreateFunction",
              "TDb2CreateProcedure", "TDb2DummyStmt", "TDb2ProcedureCompoundStatement",
              "TDb2SetVariableStatement", "TDeleteSqlStatement", "TDropTableSqlStatement",
              "TDropViewSqlStatement", "TInsertSqlStatement", "TMySQLCreateFunction",
              "TMySQLCreateProcedure", "TMySQLCreateTrigger", "TSelectSqlStatement",
              "TUpdateSqlStatement"})
            l.push_back({paNotParsed, c, refused});
        return l;
    }();
    return listed;
}

/// The listed kind of a swap; nullptr when it is not listed.
inline const ListedSwap* listedSwap(const SwapSeen& s) {
    for (const ListedSwap& l : listedSwaps()) {
        const std::string name = l.ownerClass;
        const bool matches = !name.empty() && name.back() == '*'
                                 ? s.ownerClass.rfind(name.substr(0, name.size() - 1), 0) == 0
                                 : s.ownerClass == name;
        if (l.answer == s.answer && matches) return &l;
    }
    return nullptr;
}

/// The script printed: every statement's pretty text after its tree got its printers, one line
/// break after each; `swaps` gets each place answered as written instead of printed (a
/// statement without printer among them); `check`, when set, is called with each statement and
/// its printed text.
inline std::string printedScript(
    const std::string& script, TDbVendor vendor, std::vector<SwapSeen>& swaps,
    const std::function<void(TCustomSqlStatement*, const std::string&)>& check = nullptr) {
    Printed p(script, vendor);
    pp::setSwapHandler([&](const pp::Swap& s) {
        swaps.push_back({s.owner != nullptr ? s.owner->ClassName() : "", s.answer,
                         ToUtf8(s.written), ToUtf8(s.printed)});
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
    pp::setSwapHandler(nullptr);
    return text;
}

}  // namespace zant::testing
