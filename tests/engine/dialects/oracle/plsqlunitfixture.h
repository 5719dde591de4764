// What the PL/SQL unit tests share: a script split by an Oracle facade with its first statement
// parsed and bound, the script formatted, and a text's words for comparing token streams.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant::plsqltest {

/// A script split by an Oracle facade, its first statement parsed and bound.
struct PlsqlUnit {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    int result = -1;

    explicit PlsqlUnit(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    bool bound() const { return statement != nullptr && !statement->isnotParsedOrParseError(); }
    /// The root of the unit's tree as `Root`, or nullptr.
    template <typename Root>
    Root* rootAs() const {
        return statement != nullptr ? dynamic_cast<Root*>(statement->GetRoot()) : nullptr;
    }
    /// The unit rebuilt from its tree, LF line ends.
    std::string rebuilt() const {
        statement->BuildSql();
        std::string text;
        for (char c : ToUtf8(statement->SqlText))
            if (c != '\r') text += c;
        return text;
    }
};

/// A script laid out by an Oracle facade (LF line ends) with the facade's error messages.
struct Formatted {
    std::string text;
    std::string errors;
};

inline Formatted formatOracle(const std::string& sql) {
    TQuorinParser p(DbVOracle);
    TWideStringList lines;
    lines.SetText(FromUtf8(sql));
    p.SetSqlText(lines);
    p.ppv4(ofSql);
    Formatted f;
    for (char c : ToUtf8(p.GetFormattedSqlText().Text()))
        if (c != '\r') f.text += c;
    f.errors = ToUtf8(p.GetErrorMessages());
    return f;
}

/// The script laid out by an Oracle facade, LF line ends.
inline std::string format(const std::string& sql) { return formatOracle(sql).text; }

/// The words of a text, letter case and blanks ignored, for comparing token streams.
inline std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace zant::plsqltest
