// Oracle REFERENCING, PX_GRANULE, flashback and KEEP clause nodes, the view alias clause, and
// the refresh and log clause nodes of the materialized-view statements, built by hand over real
// tokens: their texts (plain and pretty where they differ) and walks in source order.
#include <gtest/gtest.h>

#include "dialects/oracle/oraclequerynodes.h"
#include "dialects/oracle/oraclerawnodes.h"
#include "dialects/oracle/oracleviewnodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"
#include "nodes/u_nodes_constraint.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

// Builds clause nodes by hand from the tokens of a short SQL snippet, then compares their text and
// their visitor walk with what the snippet holds. Each block makes its own token source, so the
// cases share no state, and it looks tokens up in source order, which matters where a word or
// comma occurs twice. A field left unset stands for a part the SQL does not have. Most walks are
// compared with the joined solid tokens of the whole snippet, so a token that no field holds, or
// that is visited twice or out of order, fails the case.
TEST(OracleQueryNodes, PxGranuleAndKeep) {
    {
        SCOPED_TRACE("px-1.arguments");
        // No blank after "(", one after each comma, ")" glued to the last word.
        ont::OraToks t(u"PX_GRANULE ( 0 , BLOCK_RANGE , DYNAMIC )");
        auto* px = t.make<TKx_PxGranuleClause>();
        px->PxGranule = t(u"PX_GRANULE");
        px->LeftParen = t(u"(");
        // The first argument is a name node, while the second and third are bare tokens, so the
        // clause has to write and visit both kinds of child.
        px->FirstArg = t.name(u"0");
        px->FirstComma = t(u",");
        px->SecondArg = t(u"BLOCK_RANGE");
        px->SecondComma = t(u",");
        px->ThirdArg = t(u"DYNAMIC");
        px->RightParen = t(u")");
        // The snippet has a blank around each bracket and comma and the expected text does not, so
        // the spacing is shown to come from the node's own rules and not from the source.
        EXPECT_EQ(ToUtf8(px->GetAsText()), "PX_GRANULE(0, BLOCK_RANGE, DYNAMIC)");
        EXPECT_EQ(ToUtf8(px->GetAsPrettyText()), "PX_GRANULE(0, BLOCK_RANGE, DYNAMIC)");
        // The walk is compared as words joined by one blank, so layout plays no part here; it
        // shows which tokens were visited and in what order.
        EXPECT_EQ(ont::oraWalked(px), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("keep-1.two-items");
        ont::OraToks t(u"KEEP (DENSE_RANK FIRST ORDER BY a, b DESC)");
        auto* keep = t.make<TKx_KeepDenseRankClause>();
        keep->Keep = t(u"KEEP");
        keep->LeftParen = t(u"(");
        keep->DenseRank = t(u"DENSE_RANK");
        keep->FirstLast = t(u"FIRST");
        // ORDER and BY have no fields of their own: they sit in the raw token list of a generic
        // node whose Node1 is the item list, and the clause has to read both places.
        keep->OrderBy = t.make<TKx_DummyNode>();
        keep->OrderBy->GetRawTokens()->Add(t(u"ORDER"));
        keep->OrderBy->GetRawTokens()->Add(t(u"BY"));
        auto* items = t.list();
        ont::OraToks::add(items, t.name(u"a"));
        TSourceToken* comma = t(u",");
        auto* b = t.name(u"b");
        // DESC hangs on the item itself, so it must come out after b and before the closing
        // bracket in both the text and the walk.
        b->SetsortToken(t(u"DESC"));
        // A separator is handed over with the item that follows it, so the first item is added
        // without one; in the text it is still glued to the item before it, giving "a, b DESC".
        ont::OraToks::add(items, b, comma);
        keep->OrderBy->Node1 = items;
        keep->RightParen = t(u")");
        // The separator glued to the first item, one blank before each item and before ")".
        EXPECT_EQ(ToUtf8(keep->GetAsText()), "KEEP ( DENSE_RANK FIRST ORDER BY a, b DESC )");
        EXPECT_EQ(ont::oraWalked(keep), ont::oraJoined(t.solid()));
        // Without its ORDER BY words the part writes and visits what it has.
        keep->OrderBy->GetRawTokens()->Clear();
        // The OrderBy node itself stays in place with no tokens and no items, so the clause meets
        // an empty part and not a null one. It must add no second blank before the closing
        // bracket.
        keep->OrderBy->Node1 = nullptr;
        EXPECT_EQ(ToUtf8(keep->GetAsText()), "KEEP ( DENSE_RANK FIRST )");
        // A literal is needed here because the token source still holds ORDER BY a, b DESC, which
        // the node no longer reaches.
        EXPECT_EQ(ont::oraWalked(keep), "KEEP ( DENSE_RANK FIRST )");
    }
}

TEST(OracleQueryNodes, ReferencingAndFlashback) {
    {
        SCOPED_TRACE("ref-1.items");
        ont::OraToks t(u"REFERENCING OLD AS o NEW n");
        auto* r = t.make<TKx_OracleReferencingClause>();
        r->Referencing = t(u"REFERENCING");
        r->Items = t.list();
        // One holder stands for one item: its keywords are raw tokens and the name is Node1. OLD
        // comes with AS and NEW without it, so both spellings of an item are covered.
        auto* oldItem = t.holder({t(u"OLD"), t(u"AS")});
        oldItem->Node1 = t.name(u"o");
        auto* newItem = t.holder({t(u"NEW")});
        newItem->Node1 = t.name(u"n");
        ont::OraToks::add(r->Items, oldItem);
        // No separator is passed because the items of this clause are parted by blanks alone.
        ont::OraToks::add(r->Items, newItem);
        EXPECT_EQ(ToUtf8(r->GetAsText()), "REFERENCING OLD AS o NEW n");
        EXPECT_EQ(ont::oraWalked(r), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("flashback-1.versions");
        ont::OraToks t(u"VERSIONS BETWEEN TIMESTAMP a AND b");
        auto* f = t.make<TKx_FlashbackClause>();
        // The BETWEEN form fills both expression fields; the AS OF form further down reuses
        // FirstExpr for its single value and leaves SecondExpr unset.
        f->Versions = t(u"VERSIONS");
        f->Between = t(u"BETWEEN");
        f->Timestamp = t(u"TIMESTAMP");
        f->FirstExpr = t.name(u"a");
        f->And = t(u"AND");
        f->SecondExpr = t.name(u"b");
        EXPECT_EQ(ToUtf8(f->GetAsText()), "VERSIONS BETWEEN TIMESTAMP a AND b");
        EXPECT_EQ(ont::oraWalked(f), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("flashback-2.plain-and-pretty");
        // The plain text has the tokens as they stand; the pretty text takes the tokens' pretty
        // texts, which bring the comment between OF and SCN along. Both use the same blanks.
        ont::OraToks t(u"AS OF /* at */ SCN 42");
        auto* f = t.make<TKx_FlashbackClause>();
        f->As = t(u"AS");
        f->Of = t(u"OF");
        f->Scn = t(u"SCN");
        f->FirstExpr = t.name(u"42");
        EXPECT_EQ(ToUtf8(f->GetAsText()), "AS OF SCN 42");
        EXPECT_EQ(ToUtf8(f->GetAsPrettyText()), "AS OF /* at */ SCN 42");
        // The comment between OF and SCN is absent from the walk, since no field of the node
        // points at it; it reaches the pretty text only through the tokens beside it.
        EXPECT_EQ(ont::oraWalked(f), "AS OF SCN 42");
    }
}

// Covers three levels of nesting: the clause holds alias items, and the middle item holds a list
// with one constraint. The first and last items leave that list unset, so writing, walking and
// parsing must cope with items both with and without constraints.
TEST(OracleQueryNodes, ViewAliasClause) {
    ont::OraToks t(u"(a, b CONSTRAINT nn NOT NULL, c)");
    auto* clause = t.make<_TOracleViewAliasClause>();
    clause->LeftParen = t(u"(");
    clause->Items = t.list();
    auto* a = t.make<_TOracleViewAliasItem>();
    a->AliasName = t(u"a");
    ont::OraToks::add(clause->Items, a);
    // The comma is fetched before the alias that follows it, to keep the lookups in source order,
    // and is then passed along when that alias is added.
    TSourceToken* comma = t(u",");
    auto* b = t.make<_TOracleViewAliasItem>();
    b->AliasName = t(u"b");
    auto* notNull = t.make<TKxConstraint>();
    notNull->ConstraintType = ctNotnull;
    notNull->_stConstraint = t(u"CONSTRAINT");
    notNull->_stConstraintName = t(u"nn");
    // The constraint's name is stored twice, as the token set on the line before and as plain text
    // here.
    notNull->ConstraintName = u"nn";
    notNull->_stNot = t(u"NOT");
    notNull->_stNull = t(u"NULL");
    b->InlineConstraints = t.list();
    ont::OraToks::add(b->InlineConstraints, notNull);
    ont::OraToks::add(clause->Items, b, comma);
    comma = t(u",");
    auto* c = t.make<_TOracleViewAliasItem>();
    c->AliasName = t(u"c");
    ont::OraToks::add(clause->Items, c, comma);
    clause->RightParen = t(u")");
    // "(" and the first alias on the first line, each later alias one column in, each line but
    // the last ending in its separator, ")" glued to the last alias.
    EXPECT_EQ(ont::oraLines(clause->GetAsPrettyText()),
              "(a,| b " + ont::oraLines(notNull->GetAsPrettyText()) + ",| c)");
    // The constraint's words must be visited between b and the second comma, which shows that the
    // walk goes down into the item before it moves on to the next separator.
    EXPECT_EQ(ont::oraWalked(clause), ont::oraJoined(t.solid()));
    // DoParse reaches the items' constraints.
    TCustomSqlStatement statement(DbVOracle);
    // The statement is a bare one that only supplies the Oracle dialect; a result of 0 means
    // success.
    EXPECT_EQ(clause->DoParse(&statement), 0);

    // The two view clauses no grammar builds write nothing and visit only themselves.
    for (TKx_Node* node : std::initializer_list<TKx_Node*>{t.make<_TOracleObject_view_clause>(),
                                                           t.make<_TOracleXMLType_view_clause>()}) {
        SCOPED_TRACE(node->ClassName());
        EXPECT_EQ(ToUtf8(node->GetAsText()), "");
        ont::OraWalk walk;
        node->Iterate(&walk);
        EXPECT_EQ(walk.preCount, 1);
        EXPECT_TRUE(walk.tokens.empty());
    }
}

TEST(OracleQueryNodes, RefreshClause) {
    {
        SCOPED_TRACE("refresh-1.options-on-one-line");
        ont::OraToks t(u"REFRESH FAST ON DEMAND START WITH SYSDATE NEXT SYSDATE WITH ROWID");
        auto* r = t.make<_TOracleCreate_mv_refresh>();
        r->Refresh = t(u"REFRESH");
        r->Options = t.list();
        // Appends a fresh option node and returns it for filling, so the order of calls is the
        // order in the text. It adds to r->Options, which therefore has to be set before the first
        // call.
        auto option = [&] {
            auto* o = t.make<_TOracleCreate_mv_refresh_option>();
            ont::OraToks::add(r->Options, o);
            return o;
        };
        option()->Fast = t(u"FAST");
        auto* on = option();
        on->On = t(u"ON");
        on->Demand = t(u"DEMAND");
        auto* start = option();
        start->Start = t(u"START");
        // The WITH of START WITH has its own field, apart from the With field that the WITH ROWID
        // option uses below, so the two can't be mixed up when written.
        start->StartWith = t(u"WITH");
        start->StartDate = t.name(u"SYSDATE");
        auto* next = option();
        next->Next = t(u"NEXT");
        next->NextDate = t.name(u"SYSDATE");
        auto* rowid = option();
        rowid->With = t(u"WITH");
        rowid->Rowid = t(u"ROWID");
        // Line breaks would show up as "|" in this form of the text, so an expected string without
        // one also states that the options stay on one line.
        EXPECT_EQ(ont::oraLines(r->GetAsText()),
                  "REFRESH FAST ON DEMAND START WITH SYSDATE NEXT SYSDATE WITH ROWID");
        EXPECT_EQ(ont::oraWalked(r), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("refresh-2.never");
        ont::OraToks t(u"NEVER REFRESH");
        auto* r = t.make<_TOracleCreate_mv_refresh>();
        // Options is left unset here, so the clause has to write and walk its two words without a
        // list.
        r->Never = t(u"NEVER");
        r->Refresh = t(u"REFRESH");
        EXPECT_EQ(ont::oraLines(r->GetAsText()), "NEVER REFRESH");
        EXPECT_EQ(ont::oraWalked(r), "NEVER REFRESH");
    }
    {
        SCOPED_TRACE("refresh-3.using");
        ont::OraToks t(u"REFRESH USING DEFAULT MASTER ROLLBACK SEGMENT ENFORCED CONSTRAINTS");
        auto* r = t.make<_TOracleCreate_mv_refresh>();
        r->Refresh = t(u"REFRESH");
        r->Options = t.list();
        auto* o = t.make<_TOracleCreate_mv_refresh_option>();
        o->Using = t(u"USING");
        o->UsingItems = t.list();
        ont::OraToks::add(o->UsingItems,
                          t.holder({t(u"DEFAULT"), t(u"MASTER"), t(u"ROLLBACK"), t(u"SEGMENT")}));
        // Both USING items belong to a single option node and are joined by a blank, so no
        // separator is passed.
        ont::OraToks::add(o->UsingItems, t.holder({t(u"ENFORCED"), t(u"CONSTRAINTS")}));
        ont::OraToks::add(r->Options, o);
        EXPECT_EQ(ont::oraLines(r->GetAsText()),
                  "REFRESH USING DEFAULT MASTER ROLLBACK SEGMENT ENFORCED CONSTRAINTS");
        EXPECT_EQ(ont::oraWalked(r), ont::oraJoined(t.solid()));
    }
}

TEST(OracleQueryNodes, MaterializedViewLogOptions) {
    ont::OraToks t(u"TABLESPACE users NOCACHE PRIMARY KEY, ROWID, (sal, comm)");
    auto* tablespace = t.make<_TOracleCreatematerializedviewlog_option>();
    tablespace->Tablespace = t(u"TABLESPACE");
    tablespace->TablespaceName = t(u"users");
    auto* cache = t.make<_TOracleCreatematerializedviewlog_option>();
    // The field keeps the word as it was written, so NOCACHE is stored in Cache too and no flag is
    // needed to tell the two apart.
    cache->Cache = t(u"NOCACHE");
    EXPECT_EQ(ToUtf8(tablespace->GetAsText()), "TABLESPACE users");
    EXPECT_EQ(ToUtf8(cache->GetAsText()), "NOCACHE");
    auto* key = t.make<_TOracleCreatematerializedviewlog_withoption>();
    key->Word1 = t(u"PRIMARY");
    key->Word2 = t(u"KEY");
    auto* rowid = t.make<_TOracleCreatematerializedviewlog_withoption>();
    // The comma belongs to the item after it: ROWID and the column list carry one, while PRIMARY
    // KEY, being first, does not.
    rowid->SeparatorToken = t(u",");
    rowid->Word1 = t(u"ROWID");
    auto* columns = t.make<_TOracleCreatematerializedviewlog_withoption>();
    columns->SeparatorToken = t(u",");
    columns->LeftParen = t(u"(");
    columns->Columns = t.list();
    // The column list holds bare tokens and not name nodes. Its comma is written without a blank,
    // so "(sal, comm)" becomes "(sal,comm)", unlike the ", " in front of a whole item.
    ont::OraToks::add(columns->Columns, t(u"sal"));
    TSourceToken* comma = t(u",");
    ont::OraToks::add(columns->Columns, t(u"comm"), comma);
    columns->RightParen = t(u")");
    // An item after the first starts with its separator and one blank.
    EXPECT_EQ(ToUtf8(key->GetAsText() + rowid->GetAsText() + columns->GetAsText()),
              "PRIMARY KEY, ROWID, (sal,comm)");
    // The five nodes have no common parent, so their walks are strung together in source order to
    // compare them with the whole snippet.
    std::string walked;
    for (TKx_Node* n : std::initializer_list<TKx_Node*>{tablespace, cache, key, rowid, columns})
        walked += (walked.empty() ? "" : " ") + ont::oraWalked(n);
    EXPECT_EQ(walked, ont::oraJoined(t.solid()));
}
