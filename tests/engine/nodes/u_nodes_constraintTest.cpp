// Constraints (text forms, pretty text, walk, object reporting, PRIMARY KEY layout), REFERENCES
// clauses, the constraint and referenced-column lists with their enumerators, column definitions.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/nodetree.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "statements/sqlstatement.h"

using namespace zant;
using namespace zant::testing;

namespace {

/// A child node with a fixed text (plain and pretty) whose walk offers the given tokens: stands
/// for the names, expressions and clauses a grammar hangs under a constraint.
class TextNode : public TKx_Node {
public:
    // The text and the tokens are independent: text tests read only the string, while walk tests
    // need the tokens passed in. Without tokens the node still shows up in the text but offers
    // nothing to a visitor. The tokens are borrowed from a Script, which has to outlive the walk.
    TextNode(TKxComponent* owner, std::u16string text, std::vector<TSourceToken*> tokens = {})
        : TKx_Node(owner), text_(std::move(text)), tokens_(std::move(tokens)) {}
    WideString GetAsText() override { return text_; }
    WideString GetAsPrettyText() override { return text_; }
    void Iterate(TKxVisitorAbs* visitor) override {
        VisitFrame(visitor, [&] {
            for (TSourceToken* t : tokens_) t->Iterate(visitor);
        });
    }

private:
    std::u16string text_;
    std::vector<TSourceToken*> tokens_;
};

/// An expression with a fixed text that records how it was asked to resolve its names.
class TextExpr : public TKxCustomExpression {
public:
    TextExpr(TKxComponent* owner, std::u16string text)
        : TKxCustomExpression(owner), text_(std::move(text)) {}
    WideString GetAsText() override { return text_; }
    WideString GetAsPrettyText() override { return text_; }
    // Deliberately empty, so an expression in these tests adds text but contributes no tokens to a
    // walk.
    void Iterate(TKxVisitorAbs*) override {}
    void doParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                 TKxCustomExpression* parent) override {
        // The counter adds up over calls, while the fields after it keep just the latest call. A
        // test that parses twice therefore expects parses to be 2 and checks the arguments of the
        // second run.
        ++parses;
        parsedBy = owner;
        parsedAt = location;
        // True only when both signs of a root agree: the flag is set and no parent expression is
        // given.
        parsedAsRoot = isRoot && parent == nullptr;
    }
    int parses = 0;
    TKxComponent* parsedBy = nullptr;
    TKxOwnerLocation parsedAt = elUnknown;
    bool parsedAsRoot = false;

private:
    std::u16string text_;
};

/// A dummy node owned by `owner` with Token1 … Token8 taken from `words` (nullptr ends early).
TKx_DummyNode* group(TKxComponent* owner, const Script& s,
                     std::initializer_list<const char16_t*> words) {
    auto* g = new TKx_DummyNode(owner);
    // The count starts at 1 but the index is n++ - 1, so the first word lands in tokens[0], which
    // becomes Token1. Callers pass at most eight words, the size of the array; slots without a
    // word stay nullptr and count as absent tokens.
    int n = 1;
    TSourceToken* tokens[8] = {};
    for (const char16_t* w : words) tokens[n++ - 1] = s.find(w);
    g->setAllTokens(tokens[0], tokens[1], tokens[2], tokens[3], tokens[4], tokens[5], tokens[6],
                    tokens[7]);
    return g;
}

/// A qualified name of the script's word `first`, with `parts` after it (each taking the dot
/// before it as its separator); owned by `owner`.
TKx_Attr* name(TKxComponent* owner, const Script& s, const char16_t* first,
               std::initializer_list<const char16_t*> parts = {}) {
    auto* attr = new TKx_Attr(owner);
    attr->FirstNameToken = s.find(first);
    int from = attr->FirstNameToken->PosInList;
    for (const char16_t* p : parts) {
        if (attr->NameParts == nullptr) attr->NameParts = new TKx_List(owner);
        TSourceToken* t = s.find(p, from + 1);
        t->SetSeparatorToken(s[t->PosInList - 1]);
        attr->NameParts->Add(t);
        from = t->PosInList;
    }
    return attr;
}

/// Names of the script's words, each after the first taking the comma before it (when there is
/// one) as its separator; owned by `owner`, listed in a TKx_List.
TKx_List* names(TKxComponent* owner, const Script& s,
                std::initializer_list<const char16_t*> words) {
    auto* list = new TKx_List(owner);
    for (const char16_t* w : words) {
        TKx_Attr* attr = name(owner, s, w);
        // Steps back over blanks to the nearest real token. In "(a, b)" the token before b is a
        // blank and the one before that is the comma, so b gets the comma. For a the search stops
        // at the parenthesis, and in "t x" it stops at t, so neither gets a separator.
        int pos = attr->FirstNameToken->PosInList - 1;
        while (pos >= 0 && s[pos]->TokenType == ttWhiteSpace) --pos;
        // The first name takes no separator even if a comma stands before it in the script,
        // because a separator belongs to the item that follows it.
        if (list->Count() > 0 && pos >= 0 && s[pos]->TokenType == ttComma)
            attr->SeparatorToken = s[pos];
        list->Add(attr);
    }
    return list;
}

/// Fills the constraint's key-column name list with names of the script's words.
void keyColumns(TKxConstraint& c, TKxComponent* owner, const Script& s,
                std::initializer_list<const char16_t*> words) {
    // The text of a constraint is written from ColumnNameList, which doParse normally fills from
    // ColumnList. Filling it directly lets the text and walk tests run without a statement or a
    // parse.
    TKx_List* list = names(owner, s, words);
    for (int i = 0; i < list->Count(); ++i)
        c.GetColumnNameList()->Add(static_cast<TKx_Attr*>(asNode(list->GetItems(i))));
}

using Constraint = LayoutOptionsTest;

// One text form: fill sets up a fresh constraint from the tokens of sql, and expected is compared
// with both the plain and the pretty text. The script is just a supply of tokens and is not
// parsed, so it may hold words that the text leaves out or lack words that the text adds.
struct ConstraintCase {
    const char* id;
    std::u16string sql;
    std::function<void(TKxConstraint&, const Script&, TKxComponent* owner)> fill;
    std::u16string expected;
};

// A word whose token is set is written in the script's spelling; a word left unset comes from the
// node's own lower-case default. That is why the first case expects "not null" and the second
// "NULL".
TEST_F(Constraint, TextForms) {
    const ConstraintCase cases[] = {
        // The node's own CONSTRAINT words are empty: an unnamed constraint starts with two blanks.
        {"cons-1.notnull-unnamed", u"",
         [](TKxConstraint& c, const Script&, TKxComponent*) { c.ConstraintType = ctNotnull; },
         u"  not null"},
        {"cons-1.null", u"NULL",
         [](TKxConstraint& c, const Script& s, TKxComponent*) {
             c.ConstraintType = ctNull;
             c._stNull = s.find(u"NULL");
         },
         u"  NULL"},
        {"cons-2.pk-table-named", u"CONSTRAINT pk PRIMARY KEY (a,b)",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctPrimarykey;
             // The level decides whether a primary key writes its columns. With clTable they
             // appear inside padded parentheses, joined by their separator tokens alone, which
             // gives "( a,b )" with no blank after the comma.
             c.ConstraintLevel = clTable;
             c._stConstraint = s.find(u"CONSTRAINT");
             c._stConstraintName = s.find(u"pk");
             c._stPrimary = s.find(u"PRIMARY");
             c._stKey = s.find(u"KEY");
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             keyColumns(c, owner, s, {u"a", u"b"});
         },
         u"CONSTRAINT pk PRIMARY KEY ( a,b )"},
        {"cons-2.pk-column-level", u"PRIMARY KEY CLUSTERED x",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctPrimarykey;
             c._stPrimary = s.find(u"PRIMARY");
             c._stKey = s.find(u"KEY");
             c._stClustered = s.find(u"CLUSTERED");
             // The name is in the list but missing from the expected text: the level is left at
             // its default here, and a primary key that is not at table level writes no column
             // list.
             keyColumns(c, owner, s, {u"x"});
         },
         u"  PRIMARY KEY CLUSTERED"},
        {"cons-2.unique-table", u"CONSTRAINT uq UNIQUE (a,b)",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctUnique;
             // UNIQUE pads its parentheses differently from PRIMARY KEY: there is no blank after
             // the opening one but there is one before the closing one, "(a,b )". Sharing one
             // routine for both would change one of the two texts.
             c.ConstraintLevel = clTable;
             c._stConstraint = s.find(u"CONSTRAINT");
             c._stConstraintName = s.find(u"uq");
             c._stUnique = s.find(u"UNIQUE");
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             keyColumns(c, owner, s, {u"a", u"b"});
         },
         u"CONSTRAINT uq UNIQUE (a,b )"},
        {"cons-2.unique-index-options", u"UNIQUE NONCLUSTERED WITH ( FILLFACTOR = 80 ) ON fg",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctUnique;
             c._stUnique = s.find(u"UNIQUE");
             c._stClustered = s.find(u"NONCLUSTERED");
             // The group's tokens and its Node5 are interleaved in the text: WITH and the opening
             // parenthesis first, then the option list from Node5, then the closing parenthesis.
             // The ON clause follows the whole group after a blank.
             c.IndexOptionGroup = group(owner, s, {u"WITH", u"(", u")"});
             c.IndexOptionGroup->Int1 = 2;
             auto* options = new TKx_List(owner);
             options->Add(new TextNode(owner, u"FILLFACTOR = 80"));
             c.IndexOptionGroup->Node5 = options;
             c.OnClause = new TextNode(owner, u"ON fg");
         },
         u"  UNIQUE NONCLUSTERED WITH ( FILLFACTOR = 80 ) ON fg"},
        {"cons-2.mysql-key-index-type", u"KEY k USING BTREE x (a)",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctMySQLKey;
             c.ConstraintLevel = clTable;
             c._stKey = s.find(u"KEY");
             c._stIndexName = s.find(u"k");
             // The index type words go between the index name and the columns. The padding of the
             // parentheses here follows PRIMARY KEY, "( a )", and not UNIQUE.
             c.IndexTypeGroup = group(owner, s, {u"USING", u"BTREE", u"x"});
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             keyColumns(c, owner, s, {u"a"});
         },
         u"  KEY k USING BTREE x ( a )"},
        {"cons-3.foreign-key", u"FOREIGN KEY (a) REFERENCES t",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctForeignkey;
             c.ConstraintLevel = clTable;
             c._stForeign = s.find(u"FOREIGN");
             c._stKey = s.find(u"KEY");
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             keyColumns(c, owner, s, {u"a"});
             // The clause is a node with a text of its own, which the constraint appends after one
             // blank. Its REFERENCES token is set here, otherwise the text would show the
             // lower-case default word.
             auto* ref = new TKxConstraintRefClause(owner);
             ref->_stReferences = s.find(u"REFERENCES");
             ref->RefTable = name(owner, s, u"t");
             c.SetRefClause(ref);
         },
         u"  FOREIGN KEY ( a ) REFERENCES t"},
        {"cons-3.foreign-key-no-columns", u"",
         [](TKxConstraint& c, const Script&, TKxComponent*) {
             c.ConstraintType = ctForeignkey;
             // The result is dropped on purpose: the case wants a name list that exists but is
             // empty. The text then ends after "foreign key", with no empty pair of parentheses.
             c.GetColumnNameList();
         },
         u"  foreign key"},
        // The text so far ("  ") is not empty, so one more blank comes before the clause.
        {"cons-3.reference", u"REFERENCES t",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctReference;
             auto* ref = new TKxConstraintRefClause(owner);
             ref->_stReferences = s.find(u"REFERENCES");
             ref->RefTable = name(owner, s, u"t");
             c.SetRefClause(ref);
         },
         u"   REFERENCES t"},
        {"cons-4.check", u"CHECK (a > 0) NOT FOR REPLICATION",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctCheck;
             c._stCheck = s.find(u"CHECK");
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             // The expression is written with a blank on either side inside the parentheses, and
             // the trailer follows the closing one after a blank.
             c.Expression = new TextExpr(owner, u"a > 0");
             c.CheckTrailer = new TextNode(owner, u"NOT FOR REPLICATION");
         },
         u"  CHECK ( a > 0 ) NOT FOR REPLICATION"},
        // The node's own DEFAULT word carries its trailing blank.
        {"cons-4.default-with-values-for", u"WITH VALUES FOR c",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctDefault;
             c.Expression = new TextExpr(owner, u"0");
             // WITH VALUES and FOR c come after the default value in this fixed order. The two
             // blanks before 0 are the one carried by the default word and the usual one in front
             // of the expression.
             c._stWith = s.find(u"WITH");
             c._stValues = s.find(u"VALUES");
             c._stFor = s.find(u"FOR");
             c._stForColumn = s.find(u"c");
         },
         u"  default  0 WITH VALUES FOR c"},
        {"cons-5.identity-no-comma", u"IDENTITY ( )",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctmssqlIdentity;
             c._stIdentity = s.find(u"IDENTITY");
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             // The script has no comma between the numbers, yet the text needs one to be readable,
             // so " , " is written when a seed and an increment are present without a comma token.
             c.IdentitySeed = new TextNode(owner, u"1");
             c.IdentityIncrement = new TextNode(owner, u"10");
         },
         u"  IDENTITY ( 1 , 10 )"},
        {"cons-5.identity-comma", u"IDENTITY ( ; )",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctmssqlIdentity;
             c._stIdentity = s.find(u"IDENTITY");
             c.IdentitySeed = new TextNode(owner, u"1");
             c.IdentityIncrement = new TextNode(owner, u"10");
             // A semicolon stands in for the comma to prove that the token's own text is written
             // when there is one. The parentheses are left unset in this case and still appear, so
             // they come from the node's defaults.
             c._stIdentityComma = s.find(u";");
         },
         u"  IDENTITY ( 1 ; 10 )"},
        {"cons-5.identity-bare", u"",
         [](TKxConstraint& c, const Script&, TKxComponent*) { c.ConstraintType = ctmssqlIdentity; },
         u"  identity"},
        {"cons-5.collate", u"COLLATE Latin1_General_CI_AS",
         [](TKxConstraint& c, const Script& s, TKxComponent*) {
             c.ConstraintType = ctmssqlcollate;
             c._stCollate = s.find(u"COLLATE");
             c._stCollationName = s.find(u"Latin1_General_CI_AS");
         },
         u"  COLLATE Latin1_General_CI_AS"},
        {"cons-5.not-for-replication", u"NOT FOR REPLICATION",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctmssqlNotForReplication;
             // Three blanks lead the text: two from the empty CONSTRAINT words and one more in
             // front of the group. INLINE LENGTH, which is also held in a group, gets just the
             // two.
             c.NotForReplicationGroup = group(owner, s, {u"NOT", u"FOR", u"REPLICATION"});
         },
         u"   NOT FOR REPLICATION"},
        {"cons-6.mysql-comment", u"COMMENT 'x'",
         [](TKxConstraint& c, const Script& s, TKxComponent*) {
             c.ConstraintType = ctMySQLComment;
             c._stComment = s.find(u"COMMENT");
             c._stCommentText = s.find(u"'x'");
         },
         u"  COMMENT 'x'"},
        {"cons-6.mysql-auto-increment", u"",
         [](TKxConstraint& c, const Script&, TKxComponent*) {
             c.ConstraintType = ctMySQLAutoIncrement;
         },
         u"  auto_increment"},
        {"cons-6.mysql-fulltext", u"FULLTEXT ft (a)",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctMySQLFullText;
             c._stFullText = s.find(u"FULLTEXT");
             // The node starts with a key word of its own, as the "foreign key" case without
             // tokens shows. Setting it to nullptr removes it; leaving it alone would add "key"
             // after FULLTEXT. The level is not set to clTable here and the column is written all
             // the same, unlike PRIMARY KEY.
             c._stKey = nullptr;
             c._stIndexName = s.find(u"ft");
             c._stLeftParen = s.find(u"(");
             c._stRightParen = s.find(u")");
             keyColumns(c, owner, s, {u"a"});
         },
         u"  FULLTEXT ft ( a )"},
        {"cons-7.db2-lob-order", u"L1 L2 L3 L4",
         [](TKxConstraint& c, const Script& s, TKxComponent*) {
             c.ConstraintType = ctDb2LobOption;
             // The four words differ so that their order can be seen: the third is written before
             // the second, giving L1 L3 L2 L4. Code that walks the fields by number would break
             // this text.
             c._stLob1 = s.find(u"L1");
             c._stLob2 = s.find(u"L2");
             c._stLob3 = s.find(u"L3");
             c._stLob4 = s.find(u"L4");
         },
         u"   L1 L3 L2 L4"},
        {"cons-7.db2-inline-length", u"INLINE LENGTH 10",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctDb2InlineLength;
             c.InlineLengthGroup = group(owner, s, {u"INLINE", u"LENGTH", u"10"});
         },
         u"  INLINE LENGTH 10"},
        {"cons-7.db2-datalink",
         u"LINKTYPE URL NO LINK CONTROL FILE LINK CONTROL A2 B1 B2 B3 B4 B5 B6 C1",
         [](TKxConstraint& c, const Script& s, TKxComponent* owner) {
             c.ConstraintType = ctDb2DatalinkOption;
             c.DatalinkGroup = group(owner, s, {u"LINKTYPE", u"URL", u"NO", u"LINK", u"CONTROL"});
             // Absent tokens still cost a blank each. This group fills two of its seven places, so
             // A2 is followed by five blanks for the empty places and one more before B1, six in a
             // row. C1 is followed by four for the same reason.
             auto* a = group(owner, s, {u"FILE", u"A2"});
             // The nested groups are written depth first: the words of the outer group, then those
             // of this group's own tokens, then Node1 with the B words and Node2 with C1.
             a->Node1 = group(owner, s, {u"B1", u"B2", u"B3", u"B4", u"B5", u"B6"});
             a->Node2 = group(owner, s, {u"C1"});
             c.DatalinkGroup->Node1 = a;
         },
         // Group A writes seven words after blanks (five absent), group C five (four absent).
         u"  LINKTYPE URL NO LINK CONTROL FILE A2      B1 B2 B3 B4 B5 B6 C1    "},
    };
    for (const ConstraintCase& c : cases) {
        SCOPED_TRACE(c.id);
        // The script is declared before the owner, so it is destroyed after it, and the nodes
        // never outlive the tokens they point to.
        Script s(c.sql);
        TKx_Node owner;
        auto* constraint = new TKxConstraint(&owner);
        c.fill(*constraint, s, &owner);
        EXPECT_EQ(show(constraint->GetAsText()), show(c.expected));
        EXPECT_EQ(show(constraint->GetAsPrettyText()), show(c.expected));
    }
}

TEST_F(Constraint, ColumnConstraintsReadAsWords) {
    TKx_Node owner;
    auto* notNull = new TKxConstraint(&owner);
    notNull->ConstraintType = ctNotnull;
    auto* def = new TKxConstraint(&owner);
    def->ConstraintType = ctDefault;
    def->Expression = new TextExpr(&owner, u"0");
    TKxColumnDef column(&owner);
    EXPECT_EQ(column.NodeTag, T_ColumnDef);
    // The column definition creates its constraint list itself, so it can be filled right away.
    // The list writes no separator between column-level constraints; the two blanks that stand for
    // the missing name at the start of "  default" are what keep the items apart.
    column.ColumnConstraintList->Add(notNull);
    column.ColumnConstraintList->Add(def);
    EXPECT_EQ(show(column.ColumnConstraintList->GetAsText()), "  not null  default  0");
    EXPECT_EQ(show(column.ColumnConstraintList->GetAsPrettyText()), "  not null  default  0");
}

TEST_F(Constraint, AssignedTextAndTrailingState) {
    TKx_Node owner;
    // The constraint lives on the stack although it has an owner. It has to be declared after the
    // owner so that it is destroyed first and is gone from the owner's children by the time the
    // owner goes.
    TKxConstraint c(&owner);
    c.ConstraintType = ctNotnull;
    // The line break inside the text is there to tell the two forms apart: the plain text appends
    // the state after one blank and leaves its break as it is, while the pretty text indents both
    // lines.
    c.TrailingNode = new TextNode(&owner, u"ENABLE\r\nNOVALIDATE");
    EXPECT_EQ(show(c.GetAsText()), show(u"  not null ENABLE\r\nNOVALIDATE"));
    // The state starts a line of its own after 11 blanks; its own next line moves by 11 too.
    EXPECT_EQ(show(c.GetAsPrettyText()),
              show(u"  not null\r\n           ENABLE\r\n           NOVALIDATE"));
    // An assigned text replaces the result of GetAsText only. The pretty text is still composed
    // from the parts, so its first ten characters remain "  not null".
    c.SetAsText(u"assigned");
    EXPECT_EQ(show(c.GetAsText()), "assigned");
    EXPECT_EQ(show(c.GetAsPrettyText()).substr(0, 10), "  not null");
}

TEST_F(Constraint, WalkFollowsTheText) {
    Script s(u"CONSTRAINT pk PRIMARY KEY (a, b) ENABLE");
    TKx_Node owner;
    TKxConstraint c(&owner);
    c.ConstraintType = ctPrimarykey;
    c.ConstraintLevel = clTable;
    c._stConstraint = s.find(u"CONSTRAINT");
    c._stConstraintName = s.find(u"pk");
    c._stPrimary = s.find(u"PRIMARY");
    c._stKey = s.find(u"KEY");
    c._stLeftParen = s.find(u"(");
    c._stRightParen = s.find(u")");
    keyColumns(c, &owner, s, {u"a", u"b"});
    // The token is passed in as well as the text, because the walk can reach the trailing word
    // only through it. It is also what makes ENABLE the end token.
    c.TrailingNode = new TextNode(&owner, u"ENABLE", {s.find(u"ENABLE")});
    RecordingVisitor v;
    c.Iterate(&v);
    // The comma is visited just before b, since it is the separator of b. The walk therefore gives
    // the tokens in source order, which the start and end tokens checked below depend on.
    const std::vector<std::string> expected = {"CONSTRAINT", "pk", "PRIMARY", "KEY", "(",
                                               "a",          ",",  "b",       ")",   "ENABLE"};
    EXPECT_EQ(v.tokens(), expected);
    EXPECT_EQ(c.GetStartToken(), s.find(u"CONSTRAINT"));
    EXPECT_EQ(c.GetEndToken(), s.find(u"ENABLE"));

    // The node's own empty CONSTRAINT words are walked but belong to no token list, so the first
    // token is the source's NOT.
    Script n(u"NOT NULL");
    TKxConstraint notNull(&owner);
    notNull.ConstraintType = ctNotnull;
    notNull._stNot = n.find(u"NOT");
    notNull._stNull = n.find(u"NULL");
    EXPECT_EQ(notNull.GetStartToken(), n.find(u"NOT"));
    EXPECT_EQ(notNull.GetEndToken(), n.find(u"NULL"));

    // The IDENTITY comma the text writes in its absence is not a token: nothing is visited.
    Script t(u"IDENTITY ( )");
    TKxConstraint identity(&owner);
    identity.ConstraintType = ctmssqlIdentity;
    // The recording visitor would also see the node's own empty CONSTRAINT words, so they are
    // removed to leave the identity words alone in the result. The two numbers are text nodes
    // without tokens and add nothing.
    identity._stConstraint = nullptr;
    identity._stConstraintName = nullptr;
    identity._stIdentity = t.find(u"IDENTITY");
    identity._stLeftParen = t.find(u"(");
    identity._stRightParen = t.find(u")");
    identity.IdentitySeed = new TextNode(&owner, u"1");
    identity.IdentityIncrement = new TextNode(&owner, u"1");
    RecordingVisitor w;
    identity.Iterate(&w);
    EXPECT_EQ(w.tokens(), (std::vector<std::string>{"IDENTITY", "(", ")"}));
}

TEST_F(Constraint, DoParseMarksNamesOnlyForAStatement) {
    Script s(u"ix Latin1");
    TKx_Node owner;
    TCustomSqlStatement stmt;
    TKxConstraint key(&owner);
    key.ConstraintType = ctMySQLIndex;
    key._stIndexName = s.find(u"ix");
    TKxConstraint collate(&owner);
    collate.ConstraintType = ctmssqlcollate;
    collate._stCollationName = s.find(u"Latin1");

    // A real node that is not a statement. Passing it as well as nullptr shows that doParse checks
    // the kind of its second argument and not merely its presence; in both cases the names keep
    // ttObjUnknown.
    TKx_Node notAStatement;
    key.doParse(&owner, &notAStatement, elUnknown);
    collate.doParse(&owner, nullptr, elUnknown);
    EXPECT_EQ(s.find(u"ix")->DBObjType, ttObjUnknown);
    EXPECT_EQ(s.find(u"Latin1")->DBObjType, ttObjUnknown);

    // The same two constraints now get a statement. The index name is marked as an index and also
    // entered in the statement's index tokens, while the collation name is marked as a field.
    key.doParse(&owner, &stmt, elUnknown);
    collate.doParse(&owner, &stmt, elUnknown);
    EXPECT_EQ(s.find(u"ix")->DBObjType, ttObjIndex);
    EXPECT_EQ(s.find(u"Latin1")->DBObjType, ttObjField);

    // A column-level UNIQUE reports nothing.
    Script u(u"uq");
    TKxConstraint unique(&owner);
    unique.ConstraintType = ctUnique;
    unique._stIndexName = u.find(u"uq");
    unique.doParse(&owner, &stmt, elUnknown);
    EXPECT_EQ(u.find(u"uq")->DBObjType, ttObjUnknown);
    // One entry in total: the earlier call without a statement, the collation and the column-level
    // UNIQUE added nothing to the list.
    EXPECT_EQ(stmt.getIndexTokens()->Count(), 1);
    EXPECT_EQ(stmt.getIndexTokens()->GetItem(0), s.find(u"ix"));
}

TEST_F(Constraint, DoParseCopiesKeyColumns) {
    struct Case {
        const char* id;
        TKxConstraintType type;
        TKxConstraintLevel level;
        bool copies;
    };
    // Both the type and the level count. A key at table level copies its columns and one at column
    // level does not, while CHECK copies none even at table level.
    const Case cases[] = {
        {"cons-parse.pk-table", ctPrimarykey, clTable, true},
        {"cons-parse.pk-column", ctPrimarykey, clColumn, false},
        {"cons-parse.unique-table", ctUnique, clTable, true},
        {"cons-parse.unique-column", ctUnique, clColumn, false},
        {"cons-parse.foreign-key", ctForeignkey, clTable, true},
        {"cons-parse.mysql-index", ctMySQLIndex, clTable, true},
        {"cons-parse.check", ctCheck, clTable, false},
        {"cons-parse.default", ctDefault, clColumn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(u"(a, b)");
        TKx_Node owner;
        TCustomSqlStatement stmt;
        TKxConstraint constraint(&owner);
        constraint.ConstraintType = c.type;
        constraint.ConstraintLevel = c.level;
        // This is the list as the grammar leaves it. The copy goes to ColumnNameList, so that is
        // where the test counts, and the list here stays the source for the second run.
        constraint.ColumnList = names(&owner, s, {u"a", u"b"});
        auto* expression = new TextExpr(&owner, u"a > 0");
        // Set for every type, including those that have no use for it, so the test also catches a
        // key constraint that resolves an expression by mistake.
        constraint.Expression = expression;
        // Running it again lists each column once.
        constraint.doParse(&owner, &stmt, elUnknown);
        constraint.doParse(&owner, &stmt, elUnknown);
        // The name list may not exist at all when nothing was copied, which counts as zero. When
        // it does exist, two runs over a and b must still give 2 and not 4.
        const int count =
            constraint.ColumnNameList != nullptr ? constraint.ColumnNameList->Count() : 0;
        EXPECT_EQ(count, c.copies ? 2 : 0);
        EXPECT_EQ(s.find(u"b")->DBObjType, c.copies ? ttObjField : ttObjUnknown);
        // CHECK and DEFAULT resolve their expression as a root, in the constraint clause.
        const bool hasExpression = c.type == ctCheck || c.type == ctDefault;
        // Unlike the columns, the expression is resolved again on each run, so two calls to
        // doParse give two parses.
        EXPECT_EQ(expression->parses, hasExpression ? 2 : 0);
        if (hasExpression) {
            EXPECT_EQ(expression->parsedBy, &stmt);
            EXPECT_EQ(expression->parsedAt, elConstraint);
            EXPECT_TRUE(expression->parsedAsRoot);
        }
    }
}

// The column list is broken over lines only when three things hold together: a primary key, at
// table level, with more than one column. The last three cases each miss one of them and keep the
// spacing of their source.
TEST_F(Constraint, PrimaryKeyLayout) {
    struct Case {
        const char* id;
        std::u16string sql;
        TKxConstraintType type;
        TKxConstraintLevel level;
        bool breaks;
        std::string layout;
    };
    const Case cases[] = {
        {"cons-layout.pk-two", u"primary key (a, b)", ctPrimarykey, clTable, true,
         "primary key\n   (\n      a,\n      b\n   )"},
        {"cons-layout.pk-three", u"primary key (a, b, c)", ctPrimarykey, clTable, true,
         "primary key\n   (\n      a,\n      b,\n      c\n   )"},
        {"cons-layout.pk-one", u"primary key (a)", ctPrimarykey, clTable, false, "primary key (a)"},
        {"cons-layout.pk-column-level", u"primary key (a, b)", ctPrimarykey, clColumn, false,
         "primary key (a, b)"},
        {"cons-layout.unique-two", u"unique (a, b)", ctUnique, clTable, false, "unique (a, b)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // With an indent of 3 the parentheses stand on lines of their own after 3 blanks and the
        // columns after 6, two steps in.
        options().IdentLen = 3;
        Script s(c.sql);
        blanksFromInput(s.list);
        TKx_Node owner;
        TKxConstraint constraint(&owner);
        constraint.ConstraintType = c.type;
        constraint.ConstraintLevel = c.level;
        constraint._stLeftParen = s.find(u"(");
        constraint._stRightParen = s.find(u")");
        if (c.type == ctPrimarykey) {
            constraint._stPrimary = s.find(u"primary");
            constraint._stKey = s.find(u"key");
        } else {
            constraint._stUnique = s.find(u"unique");
        }
        auto* columns = new TKx_List(&owner);
        // The columns are bare tokens here, not name nodes, taken from between the parentheses.
        // Blanks and commas are skipped by the identifier check.
        for (int i = s.pos(u"(") + 1; i < s.pos(u")"); ++i) {
            TSourceToken* t = s[i];
            if (t->TokenType != ttIdentifier) continue;
            // The comma is either the token right before the column or one further back behind a
            // blank, so the scripts may hold at most one blank token between a comma and the next
            // column.
            if (columns->Count() > 0)
                t->SetSeparatorToken(s[i - 1]->TokenType == ttComma ? s[i - 1] : s[i - 2]);
            columns->Add(t);
        }
        constraint.ColumnList = columns;
        // The layout reads ColumnList directly, so no doParse is needed first. It changes the
        // blanks and breaks stored on the tokens, which the checks below then read back.
        constraint.ppv3(nullptr, false, 0, 0, nullptr, elUnknown);
        for (const char16_t* paren : {u"(", u")"}) {
            const TSourceToken* t = s.find(paren);
            EXPECT_EQ(t->pp_linebreakbefore(), c.breaks ? 1 : 0) << layoutDump(s.list);
            if (c.breaks) {
                EXPECT_EQ(t->pp_spacebefore(), 3) << layoutDump(s.list);
            }
        }
        // The list gets the constraint as its layout parent only when it is laid out as a broken
        // list, so this field tells which path was taken even if the text happened to match.
        EXPECT_EQ(columns->p3_parent, c.breaks ? &constraint : nullptr);
        EXPECT_EQ(layoutText(s.list), c.layout) << layoutDump(s.list);
    }
}

// ---------------------------------------------------------------------------------------------
// REFERENCES clause

TEST_F(Constraint, RefClauseText) {
    struct Case {
        const char* id;
        std::u16string sql;
        std::function<void(TKxConstraintRefClause&, const Script&, TKxComponent*)> fill;
        std::u16string expected;
    };
    const Case cases[] = {
        {"ref-1.table-only", u"t",
         [](TKxConstraintRefClause& r, const Script& s, TKxComponent* owner) {
             // The REFERENCES token is left unset in these cases, so the text starts with the
             // node's lower-case default word.
             r.RefTable = name(owner, s, u"t");
         },
         u"references t"},
        {"ref-1.delete", u"t ON DELETE CASCADE",
         [](TKxConstraintRefClause& r, const Script& s, TKxComponent* owner) {
             r.RefTable = name(owner, s, u"t");
             r.SetKeyAction(catDelete);
             r.SetKeyDeleteReference(ckrCascade);
             r.ActionGroup = group(owner, s, {u"ON", u"DELETE", u"CASCADE"});
         },
         u"references t ON DELETE CASCADE"},
        {"ref-1.delete-update-match", u"t ON DELETE SET NULL ON UPDATE NO ACTION MATCH FULL",
         [](TKxConstraintRefClause& r, const Script& s, TKxComponent* owner) {
             r.RefTable = name(owner, s, u"t");
             r.SetKeyAction(catDeleteUpdate);
             // The action words come from these tokens and not from the key action values: the
             // delete reference is never set here, yet the text says SET NULL. ON is looked up the
             // same way twice, which does no harm because only the text is compared.
             r.ActionGroup = group(
                 owner, s, {u"ON", u"DELETE", u"SET", u"NULL", u"ON", u"UPDATE", u"NO", u"ACTION"});
             r.SetKeyMatch(ckmFull);
             r.MatchGroup = group(owner, s, {u"MATCH", u"FULL"});
         },
         u"references t ON DELETE SET NULL ON UPDATE NO ACTION MATCH FULL"},
        {"ref-1.trailer-and-nfr", u"t NOT FOR REPLICATION",
         [](TKxConstraintRefClause& r, const Script& s, TKxComponent* owner) {
             r.RefTable = name(owner, s, u"t");
             // The word does not occur in the script; the node brings its own text. The order is
             // fixed: the trailer comes before NOT FOR REPLICATION.
             r.RefTrailer = new TextNode(owner, u"DEFERRABLE");
             r.NotForReplicationGroup = group(owner, s, {u"NOT", u"FOR", u"REPLICATION"});
         },
         u"references t DEFERRABLE NOT FOR REPLICATION"},
        // Referenced columns the grammar parsed are written only once doParse made them.
        {"ref-1.columns-before-doparse", u"t x",
         [](TKxConstraintRefClause& r, const Script& s, TKxComponent* owner) {
             r.RefTable = name(owner, s, u"t");
             r.RefColumnList = names(owner, s, {u"x"});
         },
         u"references t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Script s(c.sql);
        TKx_Node owner;
        auto* ref = new TKxConstraintRefClause(&owner);
        c.fill(*ref, s, &owner);
        EXPECT_EQ(show(ref->GetAsText()), show(c.expected));
        EXPECT_EQ(show(ref->GetAsPrettyText()), show(c.expected));
    }
}

TEST_F(Constraint, RefClauseColumnsFromDoParse) {
    Script s(u"REFERENCES t (x, y) ON DELETE CASCADE");
    TKx_Node owner;
    TCustomSqlStatement stmt;
    TKxConstraintRefClause ref(&owner);
    EXPECT_EQ(ref.KeyDeleteReference, ckrNoAction);
    EXPECT_EQ(ref.KeyUpdateReference, ckrNoAction);
    ref._stReferences = s.find(u"REFERENCES");
    ref.RefTable = name(&owner, s, u"t");
    ref.RefColumnList = names(&owner, s, {u"x", u"y"});
    TKx_Node* x = asNode(ref.RefColumnList->GetItems(0));
    // The parentheses are kept as raw tokens and the column list as Node5 of the same node. The
    // walk at the end depends on this to visit the opening parenthesis, the columns with their
    // comma, and then the closing one.
    ref.ColumnsNode = new TKx_DummyNode(&owner);
    ref.ColumnsNode->GetRawTokens()->Add(s.find(u"("));
    ref.ColumnsNode->GetRawTokens()->Add(s.find(u")"));
    ref.ColumnsNode->Node5 = ref.RefColumnList;
    ref.SetKeyAction(catDelete);
    ref.ActionGroup = group(&owner, s, {u"ON", u"DELETE", u"CASCADE"});

    TKx_Node notAStatement;
    // Without a statement the clause makes no columns, although the parsed list is already in
    // place.
    ref.doParse(&owner, &notAStatement, elUnknown);
    EXPECT_EQ(ref.Columns->Count(), 0);

    auto expectColumns = [&] {
        // A failed assertion leaves just this lambda, not the test. It still has to come first,
        // because the lines after it read both columns.
        ASSERT_EQ(ref.Columns->Count(), 2);
        // The column refers to the very name node of the parsed list and not to a copy, so marks
        // set on one are seen through the other.
        EXPECT_EQ(ref.Columns->GetValue(0)->ColumnAttr, x);
        EXPECT_EQ(ref.Columns->GetValue(1)->SeparatorToken, s.find(u","));
        EXPECT_EQ(ref.Columns->GetValue(1)->NodeTag, T_ConstraintColumn);
    };
    ref.doParse(&owner, &stmt, elUnknown);
    expectColumns();
    EXPECT_EQ(s.find(u"t")->Location, elForeignKeyRefTable);
    EXPECT_EQ(s.find(u"x")->DBObjType, ttObjField);
    EXPECT_EQ(s.find(u"y")->DBObjType, ttObjField);
    // The referenced table is entered in the statement as a table of its own, marked with the
    // effect tetConstraintReference, and its fields are built from the referenced columns in the
    // same order, each pointing back to the table.
    ASSERT_EQ(stmt.getTables()->Count(), 1);
    TKxTable* table = stmt.getTables()->GetTable(0);
    EXPECT_EQ(table->effectType, tetConstraintReference);
    EXPECT_EQ(table->TableAttr, ref.RefTable);
    ASSERT_EQ(table->Fields->Count(), 2);
    EXPECT_EQ(table->Fields->GetField(1)->FieldAttr, asNode(ref.RefColumnList->GetItems(1)));
    EXPECT_EQ(table->Fields->GetField(1)->SourceTable, table);

    // Running it again rebuilds the columns instead of adding to them.
    TCustomSqlStatement again;
    ref.doParse(&owner, &again, elUnknown);
    expectColumns();
    // The columns appear in the text now that doParse has made them. The parentheses are not
    // padded and touch the table name, "t(x,y)", unlike the key columns of a constraint.
    EXPECT_EQ(show(ref.GetAsText()), "REFERENCES t(x,y) ON DELETE CASCADE");

    RecordingVisitor v;
    ref.Iterate(&v);
    const std::vector<std::string> expected = {"REFERENCES", "t", "(",  "x",      ",",
                                               "y",          ")", "ON", "DELETE", "CASCADE"};
    EXPECT_EQ(v.tokens(), expected);
}

TEST_F(Constraint, RefClauseDottedColumn) {
    // references t (t.x): the first word of the column is the table, linked to the table name.
    Script s(u"REFERENCES t ( t . x )");
    TKx_Node owner;
    TCustomSqlStatement stmt;
    TKxConstraintRefClause ref(&owner);
    ref.RefTable = name(&owner, s, u"t");
    // The word t occurs twice, so the search starts at the parenthesis. Without the start position
    // it would return the table name itself, and the link between the two words could not be
    // tested.
    TSourceToken* tableWord = s.find(u"t", s.pos(u"("));
    auto* column = new TKx_Attr(&owner);
    column->FirstNameToken = tableWord;
    column->NameParts = new TKx_List(&owner);
    column->NameParts->Add(s.find(u"x"));
    // The separator is set by hand because a blank stands between the dot and x in this script.
    // The text uses the separator and not the blanks, and so reads "t.x".
    s.find(u"x")->SetSeparatorToken(s.find(u"."));
    ref.RefColumnList = new TKx_List(&owner);
    ref.RefColumnList->Add(column);
    ref.doParse(&owner, &stmt, elUnknown);
    EXPECT_EQ(tableWord->DBObjType, ttObjTable);
    EXPECT_EQ(s.find(u"x")->DBObjType, ttObjField);
    TSourceTokenList* related = s.find(u"t")->GetRelatedTokens();
    EXPECT_NE(related->IndexOf(tableWord), -1);
    EXPECT_EQ(show(ref.GetAsText()), "references t(t.x)");
}

// ---------------------------------------------------------------------------------------------
// Lists and enumerators

TEST_F(Constraint, TableConstraintListSeparators) {
    Script s(u"CONSTRAINT a , CONSTRAINT b");
    TKx_Node owner;
    auto make = [&](const char16_t* name) {
        auto* c = new TKxConstraint(&owner);
        c->ConstraintType = ctNull;
        c->ConstraintLevel = clTable;
        // The name words are removed so that an item reads as its single word. With them the two
        // leading blanks would hide what the list itself puts between the items.
        c->_stConstraint = nullptr;
        c->_stConstraintName = nullptr;
        c->_stNull = s.find(name);
        return c;
    };
    TKxConstraintList list(false);
    list.Add(make(u"a"));
    TKxConstraint* second = make(u"b");
    list.Add(second);
    // The comma belongs to the second constraint, the one it precedes. The plain text writes it
    // without a blank, and the pretty text starts a new line after it.
    second->SeparatorToken = s.find(u",");
    EXPECT_EQ(show(list.GetAsText()), "a,b");
    EXPECT_EQ(show(list.GetAsPrettyText()), "a,<CR><LF>b");
    RecordingVisitor v;
    list.Iterate(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"a", ",", "b"}));

    // Without a comma the plain text joins the items directly, while the pretty text puts one
    // blank between them.
    second->SeparatorToken = nullptr;
    EXPECT_EQ(show(list.GetAsText()), "ab");
    EXPECT_EQ(show(list.GetAsPrettyText()), "a b");

    // Column-level constraints take no separator from the list.
    list.GetConstraint(0)->ConstraintLevel = clColumn;
    second->SeparatorToken = s.find(u",");
    EXPECT_EQ(show(list.GetAsText()), "ab");
}

TEST_F(Constraint, ListUpkeepAndOwnership) {
    TKx_Node owner;
    auto* a = new TKxConstraint(&owner);
    auto* b = new TKxConstraint(&owner);
    auto* c = new TKxConstraint(&owner);
    {
        TKxConstraintList list(false);
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.First(), nullptr);
        list.Add(a);
        list.Add(c);
        // Inserting at 1 puts b between a and c, which gives the order a, b, c that the following
        // checks rely on. An index past the end, such as 3, returns nullptr.
        list.Insert(1, b);
        EXPECT_EQ(list.IndexOf(b), 1);
        EXPECT_EQ(list.IndexOf(nullptr), -1);
        EXPECT_EQ(list.GetConstraint(3), nullptr);
        // Extracting takes the item out of the list without freeing it, so a remains a child of
        // its owner and b moves up to the front.
        EXPECT_EQ(list.ExtractFirst(), a);
        EXPECT_EQ(list.First(), b);
        list.Remove(5);  // a bad index does nothing
        list.Clear();    // not owning: the items stay with their owner
        EXPECT_EQ(list.Count(), 0);
    }
    // All three are still there: neither Clear nor the end of the list freed them, nor did
    // extracting a.
    EXPECT_EQ(owner.ChildCount(), 3);
    {
        TKxConstraintList list(false);
        list.Add(a);
        list.Add(b);
        // Both a and b are gone after this call and must not be used again. Being freed also takes
        // them off their owner, which is left with c alone.
        list.ClearAndFree();  // frees even though the list does not own them
        EXPECT_FALSE(list.OwnsObjects);
    }
    EXPECT_EQ(owner.ChildCount(), 1);
    {
        TKxConstraintList list(true);
        list.Add(c);
        list.Add(new TKxConstraint());
        list.Remove(1);  // owning: freed
        // Extracting gives c back to the caller, so the owning list no longer frees it when it
        // ends. Left in the list, it would be freed and the final count would be 0 instead of 1.
        EXPECT_EQ(list.Extract(0), c);
        list.Add(new TKxConstraint());
    }  // the owning list frees what it still holds
    EXPECT_EQ(owner.ChildCount(), 1);
}

TEST_F(Constraint, Enumerators) {
    TKxConstraintList empty(false);
    EXPECT_FALSE(empty.GetEnumerator()->MoveNext());
    TKxConstraintColumnList noColumns(0);
    EXPECT_FALSE(noColumns.GetEnumerator()->MoveNext());

    TKx_Node owner;
    TKxConstraintList list(false);
    auto* a = new TKxConstraint(&owner);
    auto* b = new TKxConstraint(&owner);
    list.Add(a);
    list.Add(b);
    // An enumerator starts before the first item, so MoveNext has to be called before GetCurrent.
    // On an empty list the first call already returns false.
    auto e = list.GetEnumerator();
    std::vector<TKxConstraint*> seen;
    while (e->MoveNext()) seen.push_back(e->GetCurrent());
    EXPECT_EQ(seen, (std::vector<TKxConstraint*>{a, b}));
    EXPECT_FALSE(e->MoveNext());
    EXPECT_EQ(e->GetCurrent(), b);  // the index stays on the last item
}

TEST_F(Constraint, ColumnListTexts) {
    Script s(u"x , y DESC");
    TKx_Node owner;
    TKxConstraintColumnList list(1);
    EXPECT_EQ(show(list.GetAsText()), "");
    auto* x = new TKxConstraintColumn();
    x->ColumnAttr = name(&owner, s, u"x");
    auto* y = new TKxConstraintColumn();
    y->ColumnAttr = name(&owner, s, u"y");
    // The trailer is written after the name with one blank and is visited after it in the walk.
    y->_stColumnTrailer = s.find(u"DESC");
    y->SeparatorToken = s.find(u",");
    list.Add(x);
    list.Add(y);
    EXPECT_EQ(show(list.GetAsText()), "x,y DESC");
    EXPECT_EQ(show(list.GetAsPrettyText()), "x,y DESC");
    RecordingVisitor v;
    list.Iterate(&v);
    EXPECT_EQ(v.tokens(), (std::vector<std::string>{"x", ",", "y", "DESC"}));
    // The two texts differ when the comma token is missing: the plain text supplies a comma of its
    // own, while the pretty text writes nothing between the names and gives "xy DESC". The
    // constraint list does not supply one in either form.
    y->SeparatorToken = nullptr;
    EXPECT_EQ(show(list.GetAsText()), "x,y DESC");
    EXPECT_EQ(show(list.GetAsPrettyText()), "xy DESC");
}

TEST_F(Constraint, ColumnDefinition) {
    TKx_Node owner;
    TKxColumnDef column(&owner);
    ASSERT_NE(column.ColumnConstraintList, nullptr);
    // The list a column definition starts with does not own its items, which fits constraints that
    // belong to a node, as in ColumnConstraintsReadAsWords.
    EXPECT_FALSE(column.ColumnConstraintList->OwnsObjects);
    auto* type = new TKx_TypeName(&owner);
    column.SetColumnType(type);
    EXPECT_EQ(column.ColumnType, type);
    // The replacement owns its items, because its constraint is created without an owner and
    // something has to free it. Moving the pointer hands the list to the column, and the local
    // variable is empty afterwards.
    auto replacement = std::make_unique<TKxConstraintList>(true);
    replacement->Add(new TKxConstraint());
    column.SetColumnConstraintList(std::move(replacement));
    EXPECT_EQ(column.ColumnConstraintList->Count(), 1);
}

}  // namespace
