// Oracle constraint-state and ENABLE / DISABLE clause nodes built by hand over real tokens:
// the states one per line, the words and line breaks of an ENABLE item, the CASCADE forms, the
// exceptions table resolved as a table, and each walk in source order.
#include <gtest/gtest.h>

#include "dialects/oracle/oracleconstraintnodes.h"
#include "dialects/oracle/oracleindexnodes.h"
#include "engine/dialects/oracle/oraclenodestesthelpers.h"
#include "statements/sqlstatement.h"

using namespace zant;
namespace ont = zant::oraclenodestest;

// An item's fields are printed as words with one blank between them, and the items of the list are
// joined by line breaks, which the expected strings show as "|". Five items bound here give five
// lines from eight words.
TEST(OracleConstraintNodes, StateItemsOnePerLine) {
    ont::OraToks t(u"DEFERRABLE INITIALLY DEFERRED NOT DEFERRABLE RELY NOVALIDATE");
    auto* state = t.make<_TOracleConstraintState>();
    state->Items = t.list();
    // The item joins the list while still empty. The list keeps the pointer, so fields set through
    // the returned value afterwards are part of the state, and call order is line order.
    auto item = [&] {
        auto* i = t.make<_TOracleConstraintStateItem>();
        ont::OraToks::add(state->Items, i);
        return i;
    };
    item()->Second = t(u"DEFERRABLE");
    auto* initially = item();
    initially->Initially = t(u"INITIALLY");
    initially->InitiallyWhen = t(u"DEFERRED");
    // NOT and DEFERRABLE sit in First and Second of one item. As two items they would print on two
    // lines.
    auto* notDeferrable = item();
    notDeferrable->First = t(u"NOT");
    notDeferrable->Second = t(u"DEFERRABLE");
    item()->Rely = t(u"RELY");
    item()->Validate = t(u"NOVALIDATE");
    // DEFERRABLE alone keeps the blank its absent first word would have had.
    EXPECT_EQ(ont::oraLines(state->GetAsPrettyText()),
              " DEFERRABLE|INITIALLY DEFERRED|NOT DEFERRABLE|RELY|NOVALIDATE");
    // The nodes' walk is compared with the solid tokens of the source text, so a word bound to no
    // field, or visited out of source order, fails here even when the printed text is right.
    EXPECT_EQ(ont::oraWalked(state), ont::oraJoined(t.solid()));
}

// An item can carry a whole clause instead of words of its own. It then prints just that clause,
// so the two wrapped clauses still come out one per line.
TEST(OracleConstraintNodes, StateItemHoldingAClause) {
    ont::OraToks t(u"USING INDEX EXCEPTIONS INTO ex");
    auto* state = t.make<_TOracleConstraintState>();
    state->Items = t.list();
    auto* usingItem = t.make<_TOracleConstraintStateItem>();
    auto* usingIndex = t.make<_TOracleUsingIndexClause>();
    usingIndex->Using = t(u"USING");
    // IndexName stays unset, which makes the clause end after INDEX with no trailing blank.
    usingIndex->Index = t(u"INDEX");
    usingItem->UsingIndex = usingIndex;
    auto* exceptionsItem = t.make<_TOracleConstraintStateItem>();
    auto* exceptions = t.make<_TOracleExceptionsClause>();
    exceptions->Exceptions = t(u"EXCEPTIONS");
    exceptions->Into = t(u"INTO");
    // TableName needs a name node rather than a bare token, because DoParse below records the
    // object type on the node's FirstNameToken.
    exceptions->TableName = t.name(u"ex");
    exceptionsItem->Exceptions = exceptions;
    ont::OraToks::add(state->Items, usingItem);
    ont::OraToks::add(state->Items, exceptionsItem);
    EXPECT_EQ(ont::oraLines(state->GetAsText()), "USING INDEX|EXCEPTIONS INTO ex");
    EXPECT_EQ(ont::oraWalked(state), ont::oraJoined(t.solid()));

    // The exceptions clause resolves its table name as a table of the statement.
    TCustomSqlStatement statement(DbVOracle);
    // A result of 0 means the clause resolved without error. The effect is checked on the token
    // itself, which must now be typed as a table.
    EXPECT_EQ(exceptions->DoParse(&statement), 0);
    EXPECT_EQ(exceptions->TableName->FirstNameToken->DBObjType, ttObjTable);
}

TEST(OracleConstraintNodes, EnableDisableItems) {
    {
        SCOPED_TRACE("enable-1.unique");
        // The columns follow "(" directly with their separator; each clause after them starts a
        // new line.
        ont::OraToks t(u"ENABLE VALIDATE UNIQUE (a, b) USING INDEX i EXCEPTIONS INTO ex CASCADE");
        auto* item = t.make<_TOracleEnable_disable_clause_item>();
        item->EnableDisable = t(u"ENABLE");
        item->Validate = t(u"VALIDATE");
        item->Unique = t(u"UNIQUE");
        item->LeftParen = t(u"(");
        item->Columns = t.list();
        ont::OraToks::add(item->Columns, t(u"a"));
        // The comma is fetched in its own statement because C++ leaves the evaluation order of
        // call arguments unspecified. Fetched inside the call below, it could be requested after
        // b. It is stored with the item that follows it.
        TSourceToken* comma = t(u",");
        ont::OraToks::add(item->Columns, t(u"b"), comma);
        item->RightParen = t(u")");
        auto* usingIndex = t.make<_TOracleUsingIndexClause>();
        usingIndex->Using = t(u"USING");
        usingIndex->Index = t(u"INDEX");
        usingIndex->IndexName = t.name(u"i");
        item->UsingIndex = usingIndex;
        auto* exceptions = t.make<_TOracleExceptionsClause>();
        exceptions->Exceptions = t(u"EXCEPTIONS");
        exceptions->Into = t(u"INTO");
        exceptions->TableName = t.name(u"ex");
        item->Exceptions = exceptions;
        auto* cascade = t.make<_TOracleCascade_keepdropIndex>();
        cascade->Cascade = t(u"CASCADE");
        item->Cascade = cascade;
        // The blank after CASCADE belongs to the expected text: the cascade node writes it even
        // when no KEEP or DROP follows, and nothing trims it.
        EXPECT_EQ(ont::oraLines(item->GetAsPrettyText()),
                  "ENABLE VALIDATE UNIQUE (a,b)|USING INDEX i|EXCEPTIONS INTO ex|CASCADE ");
        EXPECT_EQ(ont::oraWalked(item), ont::oraJoined(t.solid()));
    }
    {
        SCOPED_TRACE("enable-2.alone-and-groups");
        ont::OraToks t(u"ENABLE DISABLE TABLE LOCK ENABLE ALL TRIGGERS DISABLE CONSTRAINT c");
        auto* clause = t.make<_TOracleEnable_disable_clause>();
        clause->Items = t.list();
        // The first word comes from take(), which is given no text, so it depends on how far the
        // tokens have been consumed. Bind an item's remaining words before calling item() again.
        auto item = [&] {
            auto* i = t.make<_TOracleEnable_disable_clause_item>();
            i->EnableDisable = t.take();
            ont::OraToks::add(clause->Items, i);
            return i;
        };
        // With only EnableDisable set, the item prints as the bare word ENABLE, without a trailing
        // blank.
        item();
        auto* lock = item();
        lock->Table = t(u"TABLE");
        lock->Lock = t(u"LOCK");
        auto* triggers = item();
        triggers->All = t(u"ALL");
        triggers->Triggers = t(u"TRIGGERS");
        auto* constraint = item();
        constraint->Constraint = t(u"CONSTRAINT");
        constraint->ConstraintName = t(u"c");
        EXPECT_EQ(ont::oraLines(clause->GetAsPrettyText()),
                  "ENABLE|DISABLE TABLE LOCK|ENABLE ALL TRIGGERS|DISABLE CONSTRAINT c");
        EXPECT_EQ(ont::oraWalked(clause), ont::oraJoined(t.solid()));
    }
}

TEST(OracleConstraintNodes, CascadeForms) {
    struct Case {
        const char* id;
        const char16_t* sql;
        const char* expected;
    };
    const Case cases[] = {
        {"cascade-1.alone", u"CASCADE", "CASCADE "},
        {"cascade-2.keep", u"KEEP INDEX", "KEEP INDEX"},
        {"cascade-3.cascade-drop", u"CASCADE DROP INDEX", "CASCADE DROP INDEX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ont::OraToks t(c.sql);
        auto* cascade = t.make<_TOracleCascade_keepdropIndex>();
        // Words are matched to fields by text, so one loop serves the three forms, and a field
        // whose word is absent stays unset. This relies on no word occurring twice in a case,
        // since a later match would overwrite the earlier one. For KEEP INDEX only Keep and Index
        // are set, giving "KEEP INDEX" without the blank that CASCADE alone leaves.
        for (TSourceToken* word : t.solid()) {
            if (MySameText(word->AsText, u"CASCADE")) cascade->Cascade = word;
            if (MySameText(word->AsText, u"KEEP")) cascade->Keep = word;
            if (MySameText(word->AsText, u"DROP")) cascade->Drop = word;
            if (MySameText(word->AsText, u"INDEX")) cascade->Index = word;
        }
        EXPECT_EQ(ont::oraLines(cascade->GetAsPrettyText()), c.expected);
        EXPECT_EQ(ont::oraWalked(cascade), ont::oraJoined(t.solid()));
    }
}
