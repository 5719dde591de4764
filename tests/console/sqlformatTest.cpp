// The converter's dialect question: answered by the front-end registry, without a facade.
#include <gtest/gtest.h>

#include <string>

#include "converter/sqlformat.h"
#include "facade/parserfactory.h"

namespace zant {
namespace {

// Swaps the registered SQL Server front end for a lexer-counting copy, then an empty one, checking
// HasFrontEnd's answer each time.
TEST(HasFrontEndTest, AsksTheRegistryWithoutMakingALexer) {
    static int made = 0;
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMssql);
    TKxFrontEnd counting = saved;
    counting.CreateLexer = [maker = saved.CreateLexer] {
        ++made;
        return maker();
    };
    TKxParserFactory::RegisterFrontEnd(DbVMssql, counting);
    // Drops any count made while registering, so only the two questions below are measured.
    made = 0;
    std::string reason;
    EXPECT_TRUE(HasFrontEnd(DbVMssql, reason));
    EXPECT_TRUE(HasFrontEnd(DbVSybase, reason));
    EXPECT_EQ(made, 0);

    TKxFrontEnd none;
    TKxParserFactory::RegisterFrontEnd(DbVMssql, none);
    // Sybase is answered from the SQL Server entry, yet the reason names the dialect asked for.
    EXPECT_FALSE(HasFrontEnd(DbVSybase, reason));
    EXPECT_EQ(reason, "No front end for the dialect sybase in this build");
    TKxParserFactory::RegisterFrontEnd(DbVMssql, saved);
}

}  // namespace
}  // namespace zant
