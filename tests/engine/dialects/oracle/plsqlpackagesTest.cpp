// PL/SQL packages bound, rebuilt and laid out by their own class: headings with their items,
// bodies with subprograms, an initialisation section and handlers, and the bodies that keep
// the fallback formatter because an item has no class yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialects/oracle/plsqlunits.h"
#include "facade/quorinparser.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"

using namespace zant;

// A named namespace: the folder's test files are compiled together in batches.
namespace plsqlpackages_test {

/// A script split by an Oracle facade, its first statement parsed and bound.
struct Unit {
    std::unique_ptr<TQuorinParser> facade = std::make_unique<TQuorinParser>(DbVOracle);
    TCustomSqlStatement* statement = nullptr;
    int result = -1;

    explicit Unit(const std::string& sql) {
        facade->SqlText.SetText(FromUtf8(sql));
        EXPECT_EQ(facade->GetRawSqlStatements(), 0);
        statement = facade->GetSqlStatements().GetStatement(0);
        if (statement != nullptr) result = statement->ParseStatement(nullptr, false);
    }
    bool bound() const { return statement != nullptr && !statement->isnotParsedOrParseError(); }
    TKxPlsql_Package* package() const {
        return statement != nullptr ? dynamic_cast<TKxPlsql_Package*>(statement->GetRoot())
                                    : nullptr;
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

TEST(PlsqlPackages, Debug) {
    Unit u("create package p as x number; end p;\n/\n");
    EXPECT_EQ(u.result, 0) << ToUtf8(u.statement->GetErrorMessages());
    EXPECT_TRUE(u.bound());
    EXPECT_NE(u.package(), nullptr);
    EXPECT_EQ(u.rebuilt(), "");
}

}  // namespace plsqlpackages_test
