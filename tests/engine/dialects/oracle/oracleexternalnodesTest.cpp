// Oracle external-table clause nodes built by hand over real tokens: the layout of the clause's
// text (properties one column in, ")" alone, REJECT LIMIT after it), the locations one per line,
// the opaque format description keeping its tokens apart, and each walk in source order.
#include <gtest/gtest.h>

#include "dialects/oracle/oracleexternalnodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"
#include "statements/sqlstatement.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

namespace oracleexternalnodestest {

/// DEFAULT DIRECTORY d [ACCESS PARAMETERS ( ... )] LOCATION ( locations ) over the next tokens;
/// `specTokens` solid tokens form the access parameters (none: no ACCESS PARAMETERS).
_TOracleExternal_data_properties* dataProperties(ont::OraToks& t, int specTokens, int locations) {
    auto* d = t.make<_TOracleExternal_data_properties>();
    d->Default = t(u"DEFAULT");
    d->Directory = t(u"DIRECTORY");
    d->DirectoryName = t.take();
    if (specTokens > 0) {
        d->Access = t(u"ACCESS");
        d->Parameters = t(u"PARAMETERS");
        d->AccessLeftParen = t(u"(");
        auto* spec = t.make<_TOracleOpaque_format_spec>();
        for (int i = 0; i < specTokens; ++i) spec->Tokens->Add(t.take());
        d->OpaqueSpec = spec;
        d->AccessRightParen = t(u")");
    }
    d->Location = t(u"LOCATION");
    d->LocationLeftParen = t(u"(");
    d->Locations = t.list();
    for (int i = 0; i < locations; ++i) {
        TSourceToken* comma = i > 0 ? t(u",") : nullptr;
        auto* location = t.make<_TOracleDirectory_location>();
        TSourceToken* first = t.take();
        if (first->AsText[0] != u'\'') {
            location->Directory = first;
            location->Colon = t(u":");
            location->Location = t.take();
        } else {
            location->Location = first;
        }
        ont::OraToks::add(d->Locations, location, comma);
    }
    d->LocationRightParen = t(u")");
    return d;
}

}  // namespace oracleexternalnodestest

namespace oen = oracleexternalnodestest;

TEST(OracleExternalNodes, ExternalTableClause) {
    ont::OraToks t(
        u"( TYPE oracle_loader DEFAULT DIRECTORY d ACCESS PARAMETERS "
        u"( RECORDS DELIMITED BY NEWLINE FIELDS (a CHAR(10)) ) "
        u"LOCATION (d:'a.csv', 'b.csv') ) REJECT LIMIT 10");
    auto* e = t.make<_TOracleExternal_table_clause>();
    e->LeftParen = t(u"(");
    e->Type = t(u"TYPE");
    e->DriverName = t(u"oracle_loader");
    e->DataProperties = oen::dataProperties(t, 12, 2);
    e->RightParen = t(u")");
    e->Reject = t(u"REJECT");
    e->Limit = t(u"LIMIT");
    e->LimitValue = t(u"10");
    ASSERT_TRUE(t.allTaken());
    // The format description keeps its nested parentheses and its words apart; a directory location
    // glues directory, ":" and file; each later location starts a line after its comma.
    EXPECT_EQ(ont::oraLines(e->GetAsPrettyText()),
              "(TYPE oracle_loader|"
              " DEFAULT DIRECTORY d|"
              " ACCESS PARAMETERS|"
              " ( RECORDS DELIMITED BY NEWLINE FIELDS (a CHAR(10))|"
              " )|"
              " LOCATION(d:'a.csv',|"
              "          'b.csv')|"
              ")|"
              "REJECT LIMIT 10");
    EXPECT_EQ(ont::oraWalked(e), ont::oraJoined(t.solid()));
}

TEST(OracleExternalNodes, WithoutTypeAndRejectLimit) {
    ont::OraToks t(u"(DEFAULT DIRECTORY d LOCATION ('a.csv'))");
    auto* e = t.make<_TOracleExternal_table_clause>();
    e->LeftParen = t(u"(");
    e->DataProperties = oen::dataProperties(t, 0, 1);
    e->RightParen = t(u")");
    // The closing parenthesis ends the text on a line of its own.
    EXPECT_EQ(ont::oraLines(e->GetAsPrettyText()), "(| DEFAULT DIRECTORY d| LOCATION('a.csv')|)");
    EXPECT_EQ(ont::oraWalked(e), ont::oraJoined(t.solid()));
    // No subquery: DoParse makes nothing.
    EXPECT_EQ(static_cast<_TOracleExternal_data_properties*>(e->DataProperties)->DoParse(nullptr),
              0);
    EXPECT_EQ(static_cast<_TOracleExternal_data_properties*>(e->DataProperties)->Subquery, nullptr);
}

TEST(OracleExternalNodes, UsingClobMakesItsQuery) {
    ont::OraToks t(u"DEFAULT DIRECTORY d ACCESS PARAMETERS USING CLOB LOCATION ('a.csv')");
    auto* d = t.make<_TOracleExternal_data_properties>();
    d->Default = t(u"DEFAULT");
    d->Directory = t(u"DIRECTORY");
    d->DirectoryName = t(u"d");
    d->Access = t(u"ACCESS");
    d->Parameters = t(u"PARAMETERS");
    d->Using = t(u"USING");
    d->Clob = t(u"CLOB");
    d->RawSubquery = t.make<TKx_Node>();
    d->Location = t(u"LOCATION");
    d->LocationLeftParen = t(u"(");
    d->Locations = t.list();
    auto* location = t.make<_TOracleDirectory_location>();
    location->Location = t(u"'a.csv'");
    ont::OraToks::add(d->Locations, location);
    d->LocationRightParen = t(u")");
    // Before DoParse the query does not exist: text and walk skip it.
    EXPECT_EQ(ont::oraLines(d->GetAsPrettyText()),
              "DEFAULT DIRECTORY d|ACCESS PARAMETERS|USING CLOB|LOCATION('a.csv')");
    EXPECT_EQ(ont::oraWalked(d), ont::oraJoined(t.solid()));
    // DoParse makes the query over the raw node with the owner's handlers; a second run
    // replaces it.
    TCustomSqlStatement owner(DbVOracle);
    int reported = 0;
    owner.SetOnTableToken([&](TKxComponent*, TSourceToken*, TCustomSqlStatement*) { ++reported; });
    d->DoParse(&owner);
    ASSERT_NE(d->Subquery, nullptr);
    EXPECT_EQ(d->Subquery->GetRoot(), d->RawSubquery);
    EXPECT_TRUE(static_cast<bool>(d->Subquery->OnTableToken()));
    d->DoParse(&owner);
    ASSERT_NE(d->Subquery, nullptr);
}
