// Constants (text by kind, assigned text, XML, start token, walk), identifiers (marking) and sort
// items (forms, subquery items, NULLS words).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kxyacclib.h"
#include "engine/core/nodetree.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_query.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

using ParseNodes = LayoutOptionsTest;

/// A constant of `kind` whose raw tokens are every solid token of the script.
TKx_Const* constOf(TKxComponent* owner, const Script& s, TNodeTag kind) {
    auto* c = new TKx_Const(owner);
    c->ConstKind = kind;
    for (int i = 0; i < s.list.Count(); ++i)
        if (s[i]->IsSolidToken()) c->GetRawTokens()->Add(s[i]);
    // The start of the constant is its first raw token. The count is checked first because the row
    // with an empty script has no item 0, and there the field stays null.
    c->_stConst = c->GetRawTokens()->Count() > 0 ? c->RawTokens->GetItem(0) : nullptr;
    return c;
}

// Wraps a single token of a script in an identifier node. The node is created under the owner, so
// the tests never delete it themselves.
TKx_Ident* identOf(TKxComponent* owner, TSourceToken* token) {
    auto* id = new TKx_Ident(owner);
    id->_stIdent = token;
    return id;
}

// One constant built from the whole of sql. The same text is expected from the plain and the
// pretty form, while parts drives both the XML and the walk, which is how a row can show the two
// disagreeing with the text.
struct ConstCase {
    const char* id;
    std::u16string sql;
    TNodeTag kind;
    std::u16string text;
    /// The texts of the parts the XML writes and the walk visits.
    std::vector<std::string> parts;
    /// Index of the raw token that starts the constant; -1 for none.
    int start;
};

// The text can hold more than the parts do. A bind variable ": a" is written in full, yet its XML
// and walk give the colon alone. CURRENT_TIMESTAMP as one word has a text but no parts and no
// start token, whereas the two words CURRENT DATE give both. T_Null goes the other way: from "NULL
// x" it writes just the first word.
TEST_F(ParseNodes, ConstantTextXmlStartTokenAndWalkByKind) {
    const ConstCase cases[] = {
        {"const-1.integer", u"42", T_Integer, u"42", {"42"}, 0},
        {"const-1.string", u"'x y'", T_String, u"'x y'", {"'x y'"}, 0},
        {"const-1.integer-no-tokens", u"", T_Integer, u"", {}, -1},
        {"const-1.bind", u": a", T_BindV, u": a", {":"}, 0},
        {"const-1.current-timestamp-one-word",
         u"CURRENT_TIMESTAMP",
         T_Mssql_CurrentTimestamp,
         u"CURRENT_TIMESTAMP",
         {},
         -1},
        {"const-1.current-date-two-words",
         u"CURRENT DATE",
         T_Mssql_CurrentDate,
         u"CURRENT DATE",
         {"CURRENT", "DATE"},
         0},
        {"const-1.oracle-date",
         u"DATE '2020-01-01'",
         T_OracleDate,
         u"DATE '2020-01-01'",
         {"DATE", "'2020-01-01'"},
         0},
        {"const-1.oracle-interval",
         u"INTERVAL '5' DAY",
         T_OracleIntervalDay,
         u"INTERVAL '5' DAY",
         {"INTERVAL", "'5'", "DAY"},
         0},
        {"const-1.db2-register",
         u"CURRENT SCHEMA",
         T_Db2SpecialRegister,
         u"CURRENT SCHEMA",
         {"CURRENT", "SCHEMA"},
         0},
        {"const-1.null-writes-first-word", u"NULL x", T_Null, u"NULL", {"NULL"}, 0},
    };
    for (const ConstCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Owner and script are new for every row, so no token or node state carries over from one
        // kind to the next.
        TKxComponent owner;
        Script s(c.sql);
        TKx_Const* k = constOf(&owner, s, c.kind);
        EXPECT_EQ(k->GetAsText(), c.text);
        EXPECT_EQ(k->GetAsPrettyText(), c.text);

        // The expected XML is put together from the XML of the tokens themselves, one per line
        // between the const tags. A row without parts therefore expects the opening line followed
        // at once by the closing tag.
        WideString xml = u"<const>\r\n";
        RecordingVisitor v;
        k->Iterate(&v);
        EXPECT_EQ(v.tokens(), c.parts);
        for (const std::string& part : c.parts)
            xml += s.find(FromUtf8(part))->GetAsXmlText() + u"\r\n";
        EXPECT_EQ(k->GetAsXmlText(), xml + u"</const>");

        // An index of -1 expects a null start token. RawTokens is indexed just for the other rows,
        // since the empty script has nothing to fetch.
        TSourceToken* start = c.start < 0 ? nullptr : k->RawTokens->GetItem(c.start);
        EXPECT_EQ(k->GetStartToken(), start);
    }
}

// These two kinds take some of their words from child nodes and dedicated fields, so text, start
// token and walk have to merge several sources in written order.
TEST_F(ParseNodes, ConstantsWithChildNodes) {
    TKxComponent owner;
    Script s(u"INTERVAL 1 DAY NEXT VALUE FOR seq");
    auto* interval = new TKx_Const(&owner);
    // No raw tokens are added here: the keyword, the expression and the unit each sit in a field
    // of their own, and the text joins them with one blank, giving "INTERVAL 1 DAY".
    interval->ConstKind = T_MySQLInterval;
    interval->Set_stInterval(s.find(u"INTERVAL"));
    interval->SetIntervalExpr(identOf(&owner, s.find(u"1")));
    interval->Set_stIntervalUnit(s.find(u"DAY"));
    EXPECT_EQ(interval->GetAsText(), u"INTERVAL 1 DAY");
    EXPECT_EQ(interval->GetStartToken(), s.find(u"INTERVAL"));
    RecordingVisitor v1;
    interval->Iterate(&v1);
    EXPECT_EQ(v1.tokens(), (std::vector<std::string>{"INTERVAL", "1", "DAY"}));

    auto* sequence = new TKx_Const(&owner);
    sequence->ConstKind = T_Db2SequenceValue;
    // The three keywords are raw tokens, but the name is a child node that has to come after them
    // in the text and in the walk. The start token is still the first raw token, NEXT.
    for (const char16_t* w : {u"NEXT", u"VALUE", u"FOR"}) sequence->GetRawTokens()->Add(s.find(w));
    sequence->SetSequenceName(identOf(&owner, s.find(u"seq")));
    EXPECT_EQ(sequence->GetAsText(), u"NEXT VALUE FOR seq");
    EXPECT_EQ(sequence->GetStartToken(), s.find(u"NEXT"));
    const WideString xml = sequence->GetAsXmlText();
    // This checks that the XML of the name's token appears somewhere in the output, and leaves the
    // surrounding layout open.
    EXPECT_NE(xml.find(s.find(u"seq")->GetAsXmlText()), WideString::npos);
    RecordingVisitor v2;
    sequence->Iterate(&v2);
    EXPECT_EQ(v2.tokens(), (std::vector<std::string>{"NEXT", "VALUE", "FOR", "seq"}));
}

// After SetAsText the plain text is 43 while the pretty text still comes from the token, 42.
// Callers that assign a text must not expect the pretty form to follow.
TEST_F(ParseNodes, ConstantAssignedTextReplacesOnlyThePlainText) {
    TKxComponent owner;
    Script s(u"42");
    TKx_Const* k = constOf(&owner, s, T_Integer);
    k->SetAsText(u"43");
    EXPECT_EQ(k->GetAsText(), u"43");
    EXPECT_EQ(k->GetAsPrettyText(), u"42");
}

// Marking changes a token whose object type is still unknown. A token already known as a table
// stays a table when it is marked as a field, and a ttSqlVar token keeps ttObjUnknown.
TEST_F(ParseNodes, IdentifierMarking) {
    struct Case {
        const char* id;
        TTokenType type;
        TDBObjType before;
        bool asField;
        // The object type expected on the token afterwards; IsField and IsTable are derived from
        // it, so ttObjUnknown expects both to be false.
        TDBObjType after;
    };
    const Case cases[] = {
        {"ident-1.field", ttIdentifier, ttObjUnknown, true, ttObjField},
        {"ident-1.table", ttIdentifier, ttObjUnknown, false, ttObjTable},
        {"ident-1.already-table", ttIdentifier, ttObjTable, true, ttObjTable},
        {"ident-1.sql-variable", ttSqlVar, ttObjUnknown, true, ttObjUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TKxComponent owner;
        Script s(u"name");
        // Both properties are overwritten after the script is read, so the row starts from the
        // state it names, however the word was tokenised.
        s[0]->TokenType = c.type;
        s[0]->DBObjType = c.before;
        TKx_Ident* id = identOf(&owner, s[0]);
        if (c.asField)
            id->MarkFieldToken(nullptr);
        else
            id->MarkTableToken(nullptr);
        EXPECT_EQ(s[0]->DBObjType, c.after);
        EXPECT_EQ(id->IsField(), c.after == ttObjField);
        EXPECT_EQ(id->IsTable(), c.after == ttObjTable);
    }
    // An identifier without a token must accept marking, report that it is no field and give an
    // empty text, so callers need no null check of their own first.
    TKx_Ident empty;
    empty.MarkFieldToken(nullptr);
    EXPECT_FALSE(empty.IsField());
    EXPECT_EQ(empty.GetAsText(), u"");
}

// Unlike a constant, an identifier ignores an assigned text: after SetAsText it still answers
// "name" from its token, and its XML is exactly that of the token.
TEST_F(ParseNodes, IdentifierTextsAndWalk) {
    TKxComponent owner;
    Script s(u"name");
    TKx_Ident* id = identOf(&owner, s[0]);
    id->SetAsText(u"other");
    EXPECT_EQ(id->GetAsText(), u"name");
    EXPECT_EQ(id->GetAsXmlText(), s[0]->GetAsXmlText());
    RecordingVisitor v;
    id->Iterate(&v);
    // The full record shows the nesting: the frame of the identifier opens, the token's frame
    // opens and closes inside it around the word, and the identifier closes last.
    EXPECT_EQ(v.seen, (std::vector<std::string>{"<TKx_Ident", "<TSourceToken", "name",
                                                ">TSourceToken", ">TKx_Ident"}));
}

// One sort item. The fill function sets the fields a form needs, looking its words up in the
// script built from sql, and text is what the plain and pretty forms must both give.
struct SortCase {
    const char* id;
    std::u16string sql;
    std::function<void(TKx_SortGroupBy&, const Script&, TKxComponent*)> fill;
    std::u16string text;
};

// ItemKind decides which fields are written. Rows that leave it alone are expression items, 2
// writes ORDER OF with the designator, and 3 writes INPUT SEQUENCE.
TEST_F(ParseNodes, SortItemForms) {
    const SortCase cases[] = {
        {"sort-1.plain", u"a",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent* o) {
             i.SortExpr = identOf(o, s.find(u"a"));
         },
         u"a"},
        {"sort-1.desc-nulls-last", u"a DESC NULLS LAST",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent* o) {
             i.SortExpr = identOf(o, s.find(u"a"));
             i._stSortOrder = s.find(u"DESC");
             i.NullsNode = new TKx_DummyNode(o);
             // A nonzero Int1 lets the raw tokens of the node be written after the sort order.
             i.NullsNode->Int1 = 2;
             i.NullsNode->GetRawTokens()->Add(s.find(u"NULLS"));
             i.NullsNode->GetRawTokens()->Add(s.find(u"LAST"));
         },
         u"a DESC NULLS LAST"},
        {"sort-1.nulls-kind-zero", u"a NULLS LAST",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent* o) {
             i.SortExpr = identOf(o, s.find(u"a"));
             i.NullsNode = new TKx_DummyNode(o);
             // With Int1 at 0 the NULLS words are left out of text and walk, although the raw
             // tokens are there: "a NULLS LAST" comes out as "a".
             i.NullsNode->Int1 = 0;
             i.NullsNode->GetRawTokens()->Add(s.find(u"NULLS"));
             i.NullsNode->GetRawTokens()->Add(s.find(u"LAST"));
         },
         u"a"},
        {"sort-1.subquery-desc", u"DESC",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent* o) {
             // An empty query as the expression adds no words, but the blank before the sort order
             // remains, hence the expected " DESC" with its leading space.
             i.SortExpr = new TKx_SelectStmt(o);
             i._stSortOrder = s.find(u"DESC");
         },
         u" DESC"},
        {"sort-1.order-of", u"ORDER OF t",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent* o) {
             i.ItemKind = 2;
             i._stOrder = s.find(u"ORDER");
             i._stOf = s.find(u"OF");
             i.Designator = identOf(o, s.find(u"t"));
         },
         u"ORDER OF t"},
        {"sort-1.input-sequence", u"INPUT SEQUENCE",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent*) {
             i.ItemKind = 3;
             i._stInput = s.find(u"INPUT");
             i._stSequence = s.find(u"SEQUENCE");
         },
         u"INPUT SEQUENCE"},
        {"sort-1.unknown-kind", u"a",
         [](TKx_SortGroupBy& i, const Script& s, TKxComponent* o) {
             // A kind that matches no form writes nothing, even though SortExpr is set.
             i.ItemKind = 7;
             i.SortExpr = identOf(o, s.find(u"a"));
         },
         u""},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.id);
        TKxComponent owner;
        Script s(c.sql);
        auto* item = new TKx_SortGroupBy(&owner);
        c.fill(*item, s, &owner);
        EXPECT_EQ(item->GetAsText(), c.text);
        EXPECT_EQ(item->GetAsPrettyText(), c.text);
        // The walk visits the words the text writes, in the same order.
        RecordingVisitor v;
        item->Iterate(&v);
        std::u16string walked;
        for (const std::string& t : v.tokens()) walked += u" " + FromUtf8(t);
        std::u16string expected = c.text;
        // The walked string has a blank before every token, so the expected text needs one too.
        // "a" becomes " a", " DESC" already starts with one, and an empty text must stay empty to
        // match an empty walk.
        if (!expected.empty() && expected[0] != u' ') expected = u" " + expected;
        EXPECT_EQ(walked, expected);
    }
}

// Whether the columns of SortExpr are reported depends on ItemKind, not on the expression being
// present: the same item reports nothing as kind 2 and one column as kind 1.
TEST_F(ParseNodes, SortItemReportsTheColumnsOfAnExpressionItem) {
    Script s(u"a");
    TKxCustomParser parser;
    auto* item = parser.yaccmakenode<TKx_SortGroupBy>();
    item->SortExpr = parser.yaccmakeAttrExprFromColId(s[0]);
    TCustomSqlStatement stmt(DbVMssql);
    int reported = 0;
    stmt.SetOnFieldToken([&](TKxComponent*, TSourceToken*, TCustomSqlStatement*) { ++reported; });
    // Kind 2 is parsed first, so the counter must still be 0 when the second parse raises it to 1.
    item->ItemKind = 2;
    item->doParse(&stmt, elUnknown);
    EXPECT_EQ(reported, 0);
    item->ItemKind = 1;
    item->doParse(&stmt, elUnknown);
    EXPECT_EQ(reported, 1);
}

// Layout follows the text: a query as the sort expression is not written by the item, so it must
// not be given the item as its layout parent either.
TEST_F(ParseNodes, SortItemLaysOutOnlyAnExpressionItsTextWrites) {
    TKxComponent owner;
    Script s(u"a");
    auto* query = new TKx_SelectStmt(&owner);
    auto* item = new TKx_SortGroupBy(&owner);
    item->SortExpr = query;
    item->p3_subnode();
    EXPECT_EQ(query->p3_parent, nullptr);

    auto* expr = new PartsNode(&owner);
    expr->add(s[0]);
    // The same item is reused with an expression whose text it does write, and p3_subnode now sets
    // the parent.
    item->SortExpr = expr;
    item->p3_subnode();
    EXPECT_EQ(expr->p3_parent, item);
}

}  // namespace
