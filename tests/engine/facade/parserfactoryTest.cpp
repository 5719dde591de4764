// The parser factory: the vendor rule, what each vendor gets, and the front-end registry.
#include <gtest/gtest.h>

#include <memory>

#include "core/kxerror.h"
#include "core/kxlexlib.h"
#include "core/kxyacclib.h"
#include "facade/parserfactory.h"
#include "statements/sqlstatement.h"
#include "statements/statementshells.h"

using namespace zant;

namespace {

// The generic vendor is turned into SQL Server in the constructor, so GetVendor gives DbVMssql
// before a lexer has been made. The second loop holds vendors the constructor refuses with
// EKxError.
TEST(ParserFactory, VendorRule) {
    TKxParserFactory generic(DbVGeneric);
    EXPECT_EQ(generic.GetVendor(), DbVMssql);
    std::unique_ptr<TKxCustomLexer> lexer(generic.CreateLexerInstance());
    ASSERT_NE(lexer, nullptr);
    EXPECT_STREQ(lexer->ClassName(), "TKxLexerMssql");
    // Asked a second time because making a lexer must leave the stored vendor as it was.
    EXPECT_EQ(generic.GetVendor(), DbVMssql);

    for (TDbVendor v : {DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVDB2, DbVMdx}) {
        SCOPED_TRACE(EnumName(v));
        EXPECT_EQ(TKxParserFactory(v).GetVendor(), v);
    }
    for (TDbVendor v : {DbVSybase, DbVInformix, DbVPostgresql, DbVfirebird, dbvTeradata, DbvNetezza,
                        DbvGreenPlum, DbVHive}) {
        SCOPED_TRACE(EnumName(v));
        // The braces matter: `TKxParserFactory(v);` as a statement would declare a new variable
        // named v instead of building a factory from the loop's vendor.
        EXPECT_THROW(TKxParserFactory{v}, EKxError);
    }
}

TEST(ParserFactory, LexersAreNewEachTimeAndPlsqlOnlyForOracle) {
    TKxParserFactory factory(DbVMssql);
    // The factory hands out a raw pointer and keeps no hold on it, so the caller has to delete the
    // lexer.
    std::unique_ptr<TKxCustomLexer> a(factory.CreateLexerInstance());
    std::unique_ptr<TKxCustomLexer> b(factory.CreateLexerInstance());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    // Writing to one lexer and reading the other shows that the two share no delimiter text.
    a->delimiterText = u"$$";
    EXPECT_EQ(b->delimiterText, u"");
    for (TDbVendor v : {DbVMssql, DbVMysql, DbVAccess, DbVDB2, DbVMdx}) {
        EXPECT_EQ(TKxParserFactory(v).CreateYaccPlSQLInstance(), nullptr);
    }
}

TEST(ParserFactory, GenericIsServedByTheSqlServerFrontEnd) {
    TKxParserFactory factory(DbVGeneric);
    std::unique_ptr<TKxCustomLexer> lexer(factory.CreateLexerInstance());
    std::unique_ptr<TKxCustomParser> parser(factory.CreateYaccInstance());
    EXPECT_STREQ(lexer->ClassName(), "TKxLexerMssql");
    ASSERT_NE(parser, nullptr);
    EXPECT_STREQ(parser->ClassName(), "TKxParserMssqlSql");
    // The parser, too, carries the mapped vendor, so code that branches on parser->vendor sees
    // DbVMssql for a generic factory.
    EXPECT_EQ(parser->vendor, DbVMssql);
    EXPECT_EQ(factory.GetVendor(), DbVMssql);
}

TEST(ParserFactory, DialectWithoutFrontEndYetGivesNothing) {
    // A registry entry that is empty gives nullptr, never a crash.
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMdx);
    // The registry is static and outlives this test. `saved` is a copy, so emptying the entry
    // leaves it intact for the restore at the end.
    TKxParserFactory::RegisterFrontEnd(DbVMdx, TKxFrontEnd{});
    TKxParserFactory factory(DbVMdx);
    EXPECT_EQ(factory.CreateLexerInstance(), nullptr);
    EXPECT_EQ(factory.CreateYaccInstance(), nullptr);
    TKxParserFactory::RegisterFrontEnd(DbVMdx, saved);
}

TEST(ParserFactory, RegisteredFrontEndIsUsed) {
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMdx);
    int made = 0;
    TKxFrontEnd standIn;
    standIn.CreateLexer = [&made] {
        ++made;
        return new TKxCustomLexer();
    };
    TKxParserFactory::RegisterFrontEnd(DbVMdx, standIn);
    TKxParserFactory factory(DbVMdx);
    std::unique_ptr<TKxCustomLexer> lexer(factory.CreateLexerInstance());
    EXPECT_NE(lexer, nullptr);
    EXPECT_EQ(made, 1);
    // The registered lambda refers to the local `made`, so it has to leave the registry before
    // this function returns.
    TKxParserFactory::RegisterFrontEnd(DbVMdx, saved);
}

// A dialect's own statement classes come before the generic ones; a type it leaves gets the
// generic class, and a vendor without a front end is not an error here.
TEST(ParserFactory, DialectStatementClassesComeFirst) {
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVMdx);
    TKxFrontEnd standIn = saved;
    // Returning nullptr is how a dialect declines a type: MakeStatementOfType then falls back to
    // the generic class, as sstSelect shows below.
    standIn.CreateStatement = [](TSqlStatementType type, TDbVendor vendor) -> TCustomSqlStatement* {
        if (type != sstMssqlBlock) return nullptr;
        // TUnknownSqlStatement serves as a marker: its class name proves that the object came from
        // this lambda.
        auto* own = new TUnknownSqlStatement(vendor);
        own->SqlStatementType = type;
        return own;
    };
    TKxParserFactory::RegisterFrontEnd(DbVMdx, standIn);
    std::unique_ptr<TCustomSqlStatement> own(MakeStatementOfType(sstMssqlBlock, DbVMdx));
    EXPECT_STREQ(own->ClassName(), "TUnknownSqlStatement");
    EXPECT_EQ(own->SqlStatementType, sstMssqlBlock);
    std::unique_ptr<TCustomSqlStatement> generic(MakeStatementOfType(sstSelect, DbVMdx));
    EXPECT_STREQ(generic->ClassName(), "TSelectSqlStatement");
    TKxParserFactory::RegisterFrontEnd(DbVMdx, saved);

    // Looking up a vendor without a front end gives nullptr, whereas the factory's constructor
    // throws for the same vendor.
    EXPECT_EQ(TKxParserFactory::FindFrontEnd(DbVSybase), nullptr);
    // Addresses are compared: generic and SQL Server share one registry entry, so registering for
    // SQL Server changes both.
    EXPECT_EQ(TKxParserFactory::FindFrontEnd(DbVGeneric), &TKxParserFactory::FrontEnd(DbVMssql));
    std::unique_ptr<TCustomSqlStatement> other(MakeStatementOfType(sstSelect, DbVSybase));
    EXPECT_STREQ(other->ClassName(), "TSelectSqlStatement");
}

TEST(ParserFactory, ParsersKnowTheirDialectAndRecoverLexers) {
    const TKxFrontEnd saved = TKxParserFactory::FrontEnd(DbVAccess);
    TKxFrontEnd standIn = saved;
    // The maker ignores the vendor it is given, so the vendor checked below has to be set by
    // CreateYaccInstance.
    standIn.CreateParser = [](TDbVendor) { return new TKxCustomParser(); };
    TKxParserFactory::RegisterFrontEnd(DbVAccess, standIn);
    TKxParserFactory factory(DbVAccess);
    std::unique_ptr<TKxCustomParser> parser(factory.CreateYaccInstance());
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->vendor, DbVAccess);
    ASSERT_TRUE(parser->RecoverLexerFactory);
    EXPECT_NE(parser->RecoverLexerFactory(DbVMssql), nullptr);
    // Recovery works for SQL Server but yields nullptr for DB2, so a caller has to test the
    // result.
    EXPECT_EQ(parser->RecoverLexerFactory(DbVDB2), nullptr);
    // Each parser has a recogniser of its own.
    ASSERT_NE(parser->getSqlCmds(), nullptr);
    // Two calls give the same object: the recogniser is kept by the parser, not built per call.
    EXPECT_EQ(parser->getSqlCmds(), parser->getSqlCmds());
    TKxParserFactory::RegisterFrontEnd(DbVAccess, saved);
}

}  // namespace
