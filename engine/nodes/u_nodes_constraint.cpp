// Constraints, REFERENCES clauses, column definitions and their lists (see the header).
#include "nodes/u_nodes_constraint.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

/// The pieces of a text form. A piece writes its blank (when it has one), then its token, node,
/// list or literal; a piece with none of them writes only its blank. The same pieces drive the
/// walk, which visits tokens, nodes and lists and skips literals and blanks.
struct FormPiece {
    enum Kind : uint8_t {
        Blank,            ///< only the blank
        Token,            ///< a token
        Node,             ///< a child node
        ExprList,         ///< an expression list, written with its pretty text in both forms
        Literal,          ///< text that stands for an absent token; never visited
        BlankIfNotEmpty,  ///< one blank when the text so far is not empty
    };
    // PieceWriter fills pieces with positional braces, so the order of these fields is part of the
    // contract. A new field belongs at the end, or the braces below put their pointers into the
    // wrong member.
    Kind kind = Blank;
    bool blankBefore = false;
    TSourceToken* token = nullptr;
    TKx_Node* node = nullptr;
    TKx_List* list = nullptr;
    const char16_t* literal = nullptr;
};

/// Collects pieces; the helper names say when a blank is written.
class PieceWriter {
public:
    // The pieces in text order. The walk reads them in the same order, so a visitor meets the
    // parts as they are written.
    std::vector<FormPiece> out;

    /// T(t) when set, no blank.
    void add(TSourceToken* t) {
        if (t != nullptr) out.push_back({FormPiece::Token, false, t});
    }
    /// [blank T(t)]: both only when the token is set.
    void opt(TSourceToken* t) {
        if (t != nullptr) out.push_back({FormPiece::Token, true, t});
    }
    /// blank T(t): the blank even when the token is absent.
    void must(TSourceToken* t) {
        if (t != nullptr)
            out.push_back({FormPiece::Token, true, t});
        else
            out.push_back({FormPiece::Blank, true});
    }
    // Like add, but for a child node: an unset node leaves neither text nor blank.
    void addNode(TKx_Node* n) {
        if (n != nullptr) out.push_back({FormPiece::Node, false, nullptr, n});
    }
    // The blank depends on the node, so an absent ON or REFERENCES part leaves no stray blank at
    // the end of the text.
    void optNode(TKx_Node* n) {
        if (n != nullptr) out.push_back({FormPiece::Node, true, nullptr, n});
    }
    // Keeps the blank when the node is absent. Between two parentheses written with must, a
    // missing node gives "(", two blanks and ")".
    void mustNode(TKx_Node* n) {
        if (n != nullptr)
            out.push_back({FormPiece::Node, true, nullptr, n});
        else
            out.push_back({FormPiece::Blank, true});
    }
    // The list counterpart of mustNode: a null list still costs its one blank, which keeps the
    // spacing around it the same.
    void mustList(TKx_List* l) {
        if (l != nullptr)
            out.push_back({FormPiece::ExprList, true, nullptr, nullptr, l});
        else
            out.push_back({FormPiece::Blank, true});
    }
    void literal(const char16_t* text, bool blank) {
        out.push_back({FormPiece::Literal, blank, nullptr, nullptr, nullptr, text});
    }
    // Whether this blank appears depends on the text already present when the pieces are appended.
    // That is unknown while they are collected, so the decision is put off to appendPieces.
    void blankIfNotEmpty() { out.push_back({FormPiece::BlankIfNotEmpty}); }
};

// Appends to the given text and does not clear it. What the caller has already written therefore
// counts for BlankIfNotEmpty.
void appendPieces(WideString& text, const std::vector<FormPiece>& pieces, bool pretty) {
    for (const FormPiece& p : pieces) {
        // Settled before the blankBefore test, because this kind has its own condition for the
        // blank and has nothing to write after it.
        if (p.kind == FormPiece::BlankIfNotEmpty) {
            if (!text.empty()) text += DmChars;
            continue;
        }
        if (p.blankBefore) text += DmChars;
        switch (p.kind) {
            case FormPiece::Token:
                text += tokenText(p.token, pretty);
                break;
            case FormPiece::Node:
                text += nodeText(p.node, pretty);
                break;
            case FormPiece::ExprList:
                text += ExprlistAsPrettytext(p.list);
                break;
            case FormPiece::Literal:
                text += p.literal;
                break;
            default:
                break;
        }
    }
}

// Literals and both blank kinds fall into the default branch, since there is no token or node
// behind them to show a visitor.
void visitPieces(const std::vector<FormPiece>& pieces, TKxVisitorAbs* visitor) {
    for (const FormPiece& p : pieces) {
        switch (p.kind) {
            case FormPiece::Token:
                visit(p.token, visitor);
                break;
            case FormPiece::Node:
                visit(p.node, visitor);
                break;
            case FormPiece::ExprList:
                IterateExprlist(p.list, visitor);
                break;
            default:
                break;
        }
    }
}

// Gives null both for a null node and for a node of another type, so callers can test and unpack a
// group in one if.
TKx_DummyNode* asDummy(TKx_Node* node) { return dynamic_cast<TKx_DummyNode*>(node); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxConstraint

TKxConstraint::TKxConstraint(TKxComponent* AOwner) : TKx_Node(AOwner) {
    // The fixed words get tokens of their own here, so formPieces has a keyword to write even when
    // nobody has assigned one. A word written with opt and not listed here, such as the index
    // name, appears only once it has been set.
    NodeTag = T_Constraint;
    _stConstraint = ownToken(u"", ttKeyWord);
    _stConstraintName = ownToken(u"", ttIdentifier);
    _stNot = ownToken(u"not", ttKeyWord);
    _stNull = ownToken(u"null", ttKeyWord);
    _stUnique = ownToken(u"unique", ttKeyWord);
    _stPrimary = ownToken(u"primary", ttKeyWord);
    _stKey = ownToken(u"key", ttKeyWord);
    _stCheck = ownToken(u"check", ttKeyWord);
    _stLeftParen = ownToken(u"(", ttOpenBracket);
    _stRightParen = ownToken(u")", ttCloseBracket);
    _stDefault = ownToken(u"default ", ttKeyWord);
    _stReferences = ownToken(u"references", ttKeyWord);
    _stIdentity = ownToken(u"identity", ttKeyWord);
    _stCollate = ownToken(u"collate", ttKeyWord);
    _stIndex = ownToken(u"index", ttKeyWord);
    _stAutoIncrement = ownToken(u"auto_increment", ttKeyWord);
    _stForeign = ownToken(u"foreign", ttKeyWord);
}

TKxConstraint::~TKxConstraint() = default;

// The token is created with this constraint as its owner component and handed back as a plain
// pointer. Nothing in this class deletes it by hand.
TSourceToken* TKxConstraint::ownToken(const char16_t* text, TTokenType type) {
    auto* token = new TSourceToken(this);
    token->AsText = text;
    token->TokenType = type;
    return token;
}

// Creates the list on first use. Until then ColumnNameList is null, so code that only reads it
// goes to the field and allows for null.
TKx_AttrList* TKxConstraint::GetColumnNameList() {
    if (ColumnNameList == nullptr) ColumnNameList = std::make_unique<TKx_AttrList>(false);
    return ColumnNameList.get();
}

namespace {

// Null and empty mean the same here: the list is null before its first use and can be empty once
// it has been created.
bool columnNamesEmpty(const TKx_AttrList* names) { return names == nullptr || names->Count() == 0; }

/// The index-type part: blank + Token1 + blank + Token2 + blank + Token3.
void indexTypePart(PieceWriter& w, TKx_DummyNode* group) {
    // Without a group nothing is written, not even blanks. With one, all three blanks are written
    // whether or not each token is set.
    if (group == nullptr) return;
    w.must(group->Token1);
    w.must(group->Token2);
    w.must(group->Token3);
}

/// The index-option part: four words (Int1 1), or a word, an option list and a closing word
/// (Int1 2).
void indexOptionPart(PieceWriter& w, TKx_DummyNode* group) {
    if (group == nullptr) return;
    // The first word is written for any value of Int1. A value other than 1 or 2 ends the part
    // after that word.
    w.must(group->Token1);
    if (group->Int1 == 1) {
        w.must(group->Token2);
        w.must(group->Token3);
        w.must(group->Token4);
    } else if (group->Int1 == 2) {
        w.must(group->Token2);
        // If Node5 is unset or is not a list, the cast gives null and mustList writes only the
        // blank between the two words.
        w.mustList(dynamic_cast<TKx_List*>(group->Node5));
        w.must(group->Token3);
    }
}

/// Three words of a group, each after a blank; nothing without the group.
void threeWords(PieceWriter& w, TKx_DummyNode* group) {
    if (group == nullptr) return;
    w.must(group->Token1);
    w.must(group->Token2);
    w.must(group->Token3);
}

}  // namespace

namespace {

/// The parts a constraint's kind writes, in text order (the CONSTRAINT words and the trailing
/// state are not among them).
std::vector<FormPiece> formPieces(const TKxConstraint& c) {
    // Both buildText and Iterate call this, so changing the order or presence of a piece changes
    // the text and the visiting order together. The pieces are built afresh on each call and hold
    // plain pointers into the constraint, so they must not outlive it.
    PieceWriter w;
    const bool tableLevel = c.ConstraintLevel == clTable;
    // The column part: blank ( blank names blank ).
    auto columnPart = [&] {
        // For one column a this gives " ( a )". The names come from ColumnNameList, which doParse
        // fills from ColumnList, so before doParse has run the parentheses enclose blanks only.
        w.must(c._stLeftParen);
        w.mustNode(c.ColumnNameList.get());
        w.must(c._stRightParen);
    };

    switch (c.ConstraintType) {
        case ctNotnull:
            w.add(c._stNot);
            w.must(c._stNull);
            break;
        case ctNull:
            w.add(c._stNull);
            break;
        case ctUnique:
            w.add(c._stUnique);
            w.opt(c._stUniqueKind);
            // The clustered word comes before the index name here, but after the index name and
            // type in the primary key form below.
            w.opt(c._stClustered);
            if (tableLevel) {
                // UNIQUE (a, b): no blank after "(", unlike the other key forms.
                w.opt(c._stIndexName);
                indexTypePart(w, c.IndexTypeGroup);
                // With the default tokens and one column a the text is "unique (a )": addNode
                // drops the blank before the names, while must keeps the one before the closing
                // parenthesis.
                w.must(c._stLeftParen);
                w.addNode(c.ColumnNameList.get());
                w.must(c._stRightParen);
            }
            // Outside the table-level test on purpose: a UNIQUE on a single column can carry index
            // options and an ON clause too.
            indexOptionPart(w, c.IndexOptionGroup);
            w.optNode(c.OnClause);
            break;
        case ctPrimarykey:
            w.add(c._stPrimary);
            w.must(c._stKey);
            w.opt(c._stIndexName);
            indexTypePart(w, c.IndexTypeGroup);
            w.opt(c._stClustered);
            // A primary key on a single column names no columns of its own, so the parentheses are
            // left out completely rather than written empty.
            if (tableLevel) columnPart();
            indexOptionPart(w, c.IndexOptionGroup);
            w.optNode(c.OnClause);
            break;
        case ctForeignkey:
            w.add(c._stForeign);
            w.must(c._stKey);
            w.opt(c._stIndexName);
            // The whole column part, parentheses included, is skipped when no names are known. The
            // other key forms write the parentheses even then.
            if (!columnNamesEmpty(c.ColumnNameList.get())) columnPart();
            w.optNode(c.RefClause);
            break;
        case ctCheck:
            w.add(c._stCheck);
            // Each part has its own blank, so a condition a > 0 is written as "check ( a > 0 )".
            // An optional trailer follows the closing parenthesis.
            w.must(c._stLeftParen);
            w.mustNode(c.Expression);
            w.must(c._stRightParen);
            w.optNode(c.CheckTrailer);
            break;
        case ctDefault:
            w.add(c._stDefault);
            w.mustNode(c.Expression);
            {
                // WITH VALUES and FOR column in the order they were written (a table's
                // constraint: DEFAULT 0 FOR c WITH VALUES).
                const bool forFirst = c._stFor != nullptr && c._stValues != nullptr &&
                                      c._stWith != nullptr && c._stFor->Container != nullptr &&
                                      c._stFor->Container == c._stWith->Container &&
                                      c._stFor->PosInList < c._stWith->PosInList;
                // Runs at exactly one of the two calls below. PosInList can be compared only
                // between tokens of the same container, so if FOR and WITH lie in different lists,
                // or one of them is in none, WITH VALUES is written first. With FOR at position 12
                // and WITH at 14 in one list, FOR goes first.
                auto forPart = [&] {
                    if (c._stFor == nullptr) return;
                    w.must(c._stFor);
                    w.must(c._stForColumn);
                };
                if (forFirst) forPart();
                // The VALUES token decides for both words: a WITH token without it is neither
                // written nor visited.
                if (c._stValues != nullptr) {
                    w.must(c._stWith);
                    w.must(c._stValues);
                }
                if (!forFirst) forPart();
            }
            break;
        case ctReference:
            // buildText has already put the constraint words into the text at this point. For an
            // unnamed constraint those are two blanks, so the text is not empty and a third blank
            // comes before the REFERENCES clause.
            w.blankIfNotEmpty();
            w.addNode(c.RefClause);
            break;
        case ctMySQLKey:
            w.add(c._stKey);
            w.opt(c._stIndexName);
            indexTypePart(w, c.IndexTypeGroup);
            columnPart();
            break;
        case ctMySQLAutoIncrement:
            w.add(c._stAutoIncrement);
            break;
        case ctMySQLIndex:
            w.add(c._stIndex);
            w.opt(c._stIndexName);
            indexTypePart(w, c.IndexTypeGroup);
            columnPart();
            break;
        case ctMySQLComment:
            w.add(c._stComment);
            w.must(c._stCommentText);
            break;
        case ctMySQLFullText:
            w.add(c._stFullText);
            // The constructor gives _stKey a token of its own, so the word is left out only if
            // that field has been set to null.
            w.opt(c._stKey);
            w.opt(c._stIndexName);
            columnPart();
            break;
        case ctMySQLSpatial:
            w.add(c._stSpatial);
            w.opt(c._stKey);
            w.opt(c._stIndexName);
            columnPart();
            break;
        case ctmssqlIdentity:
            // IDENTITY ( 1 , 1 ): the comma is written even when the grammar kept none.
            w.add(c._stIdentity);
            // The seed decides for the whole parenthesis. Without it the text is just the word
            // identity, even if an increment is set; with it but no increment, the blank for the
            // increment stays.
            if (c.IdentitySeed != nullptr) {
                w.must(c._stLeftParen);
                w.mustNode(c.IdentitySeed);
                if (c._stIdentityComma != nullptr)
                    w.must(c._stIdentityComma);
                else
                    w.literal(u",", true);
                w.mustNode(c.IdentityIncrement);
                w.must(c._stRightParen);
            }
            break;
        case ctmssqlcollate:
            w.add(c._stCollate);
            w.opt(c._stCollationName);
            break;
        case ctmssqlrowguidcol:
            w.add(c._stRowGuidCol);
            break;
        case ctmssqlNotForReplication:
            threeWords(w, c.NotForReplicationGroup);
            break;
        case ctDb2LobOption:
            // The order 1, 3, 2, 4 is the text order and differs from the numbering of the fields.
            // Sorting these lines by number would change both the text and the walk.
            w.opt(c._stLob1);
            w.opt(c._stLob3);
            w.opt(c._stLob2);
            w.opt(c._stLob4);
            break;
        case ctDb2DatalinkOption:
            // The words are spread over nested groups: first this group's own tokens, then the
            // seven tokens of its Node1, then that node's Node1 and Node2. A level that is missing
            // or is not a TKx_DummyNode is skipped with everything below it.
            if (TKx_DummyNode* g = c.DatalinkGroup) {
                w.add(g->Token1);
                w.must(g->Token2);
                w.must(g->Token3);
                w.must(g->Token4);
                w.must(g->Token5);
                // Token6 and Token7 go together: without the sixth word the seventh is not looked
                // at.
                if (g->Token6 != nullptr) {
                    w.must(g->Token6);
                    w.must(g->Token7);
                }
                if (TKx_DummyNode* a = asDummy(g->Node1)) {
                    for (int n = 1; n <= 7; ++n) w.must(a->tokenAt(n));
                    if (TKx_DummyNode* b = asDummy(a->Node1)) {
                        w.must(b->Token1);
                        // Token2 decides for the longer form. When it is set, tokens 2 to 5 each
                        // get their blank and Token6 follows only if present; otherwise this group
                        // ends after its first word.
                        if (b->Token2 != nullptr) {
                            for (int n = 2; n <= 5; ++n) w.must(b->tokenAt(n));
                            w.opt(b->Token6);
                        }
                    }
                    // This c hides the constraint parameter of the same name inside the if, so
                    // tokenAt is called on the group and not on the constraint.
                    if (TKx_DummyNode* c = asDummy(a->Node2))
                        for (int n = 1; n <= 5; ++n) w.must(c->tokenAt(n));
                }
            }
            break;
        case ctDb2GeneratedColumnSpec:
            w.addNode(c.GeneratedColumnSpec);
            break;
        case ctDb2InlineLength:
        case ctDb2CompressSystemDefault:
            // Both kinds have the same three-word shape and differ only in the group that holds
            // the words, so the type picks the group and the rest is shared.
            if (TKx_DummyNode* g =
                    c.ConstraintType == ctDb2InlineLength ? c.InlineLengthGroup : c.CompressGroup) {
                w.add(g->Token1);
                w.must(g->Token2);
                w.must(g->Token3);
            }
            break;
        // A type without a form of its own gives no pieces. Its text is then just the constraint
        // words and the trailing state.
        default:
            break;
    }

    return w.out;
}

}  // namespace

// Joins three parts: the CONSTRAINT word and name, the pieces for the constraint's type, and the
// trailing state. Only the first and last are handled here, so Iterate has to repeat their order
// by hand around visitPieces.
WideString TKxConstraint::buildText(bool pretty) {
    WideString text;
    // Both words are the node's own empty tokens when the source names no constraint, so an
    // unnamed constraint begins with two blanks:  "  not null".
    if (_stConstraint != nullptr) text += tokenText(_stConstraint, pretty) + DmChars;
    if (_stConstraintName != nullptr) text += tokenText(_stConstraintName, pretty) + DmChars;

    // Passed the text that already holds the constraint words, because the REFERENCES form looks
    // at it to decide on its leading blank.
    appendPieces(text, formPieces(*this), pretty);

    // The node's type picks the layout: a TKx_DummyNode holds loose words that stay on the line,
    // while another node is written through its own text methods. An absent word takes its blank
    // with it.
    if (auto* words = dynamic_cast<TKx_DummyNode*>(TrailingNode)) {
        // Words that go on the constraint's line (MySQL ON UPDATE CURRENT_TIMESTAMP).
        for (int n = 1; n <= 8; ++n)
            if (TSourceToken* t = words->tokenAt(n)) text += DmChars + tokenText(t, pretty);
    } else if (TrailingNode != nullptr) {
        if (pretty) {
            // The state goes on a line of its own, 11 blanks in:
            //   constraint pk primary key ( a )
            //              disable novalidate
            text = PPAddLinebreak(std::move(text));
            text += WideString(11, DmChars);
            text += AdjustPos(TrailingNode->GetAsPrettyText(), 11);
        } else {
            text += DmChars;
            text += TrailingNode->GetAsText();
        }
    }
    return text;
}

WideString TKxConstraint::GetAsText() {
    // An assigned text replaces the built one as a whole, so later changes to the tokens do not
    // show in it. GetAsPrettyText does not look at the assigned text and always builds from the
    // parts.
    if (!AssignedText().empty()) return AssignedText();
    return buildText(false);
}

WideString TKxConstraint::GetAsPrettyText() { return buildText(true); }

// The visitor gets PreExecute and Execute for the constraint, then its parts in text order, then
// PostExecute. The two constraint words are passed on even when they are the node's own empty
// tokens, so a visitor can meet tokens that have no source text.
void TKxConstraint::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(_stConstraint, visitor);
        visit(_stConstraintName, visitor);
        visitPieces(formPieces(*this), visitor);
        if (auto* words = dynamic_cast<TKx_DummyNode*>(TrailingNode))
            words->IterateAllTokens(visitor);
        else
            visit(TrailingNode, visitor);
        visitor->PostExecute(this);
    });
}

// Turns the raw lists from the grammar into what the text and the walk use. ColumnNameList and the
// reference clause's columns are filled here, so both are incomplete before this has run. If
// statement is not a TCustomSqlStatement, nothing is changed.
void TKxConstraint::doParse(TKxComponent* sender, TKx_Node* statement, TKxOwnerLocation location) {
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(statement);
    if (stmt == nullptr) return;

    // The object type is set before the event is raised, so a listener already sees the token
    // marked as an index.
    auto reportIndexName = [&] {
        if (_stIndexName == nullptr) return;
        _stIndexName->DBObjType = ttObjIndex;
        stmt->DoOnIndexTokenEvent(sender, _stIndexName, elConstraint);
    };
    // Cleared first, so that running doParse again does not list a column twice.
    auto copyColumns = [&] {
        // Without raw columns the name list is left as it was and may still be null, which is why
        // columnNamesEmpty accepts null.
        if (ColumnList == nullptr || ColumnList->Count() == 0) return;
        TKx_AttrList* names = GetColumnNameList();
        names->Clear();
        // The names are not copied: both lists point at the same TKx_Attr nodes. Items of another
        // type are passed over, so the name list can be shorter than ColumnList.
        for (int i = 0; i < ColumnList->Count(); ++i)
            if (auto* name = dynamic_cast<TKx_Attr*>(asNode(ColumnList->GetItems(i))))
                names->Add(name);
        names->setDBObjectType(ttObjField);
    };

    switch (ConstraintType) {
        case ctUnique:
            // A UNIQUE written on a column has no index name or column list to handle. The table
            // form goes on into the shared branch for the key kinds.
            if (ConstraintLevel != clTable) break;
            [[fallthrough]];
        case ctMySQLKey:
        case ctMySQLIndex:
        case ctMySQLFullText:
        case ctMySQLSpatial:
            reportIndexName();
            copyColumns();
            break;
        case ctPrimarykey:
            reportIndexName();
            // The index name is reported at either level, but the columns are taken only for a
            // table's key, matching formPieces, which writes the column part only there.
            if (ConstraintLevel == clTable) copyColumns();
            break;
        case ctForeignkey:
            reportIndexName();
            copyColumns();
            // The clause resolves the referenced table and builds its own column list. Its
            // GetAsText writes the columns from that list, so skipping this call would lose them
            // from the text.
            if (RefClause != nullptr) RefClause->doParse(sender, statement, location);
            break;
        case ctReference:
            if (RefClause != nullptr) RefClause->doParse(sender, statement, location);
            break;
        case ctCheck:
        case ctDefault:
            if (Expression != nullptr) Expression->doParse(stmt, elConstraint, true, nullptr);
            break;
        case ctmssqlcollate:
            if (_stCollationName != nullptr) _stCollationName->DBObjType = ttObjField;
            break;
        default:
            break;
    }
}

namespace {

/// A column list on one line: "(" after one blank, no blank inside the parentheses, one blank
/// after each comma and none before it: FOREIGN KEY (a, b).
void spaceColumnList(TSourceToken* open, TKx_List* items, TSourceToken* close) {
    // Both parentheses are needed. If either is missing, nothing is changed, not even the spacing
    // of the commas.
    if (open == nullptr || close == nullptr) return;
    open->Setpp_spacebefore_afterprevtoken(1);
    open->setpp_spaceafter(0);
    close->Setpp_spacebefore_afterprevtoken(0);
    if (items == nullptr) return;
    // A comma belongs to the item after it, so the loop starts at the second item: for a, b, c the
    // commas are found through b and c.
    for (int i = 1; i < items->Count(); ++i) {
        TSourceToken* comma = parsenodes::separatorOf(items->GetItems(i));
        if (comma == nullptr) continue;
        comma->Setpp_spacebefore_afterprevtoken(0);
        comma->setpp_spaceafter(1);
    }
}

}  // namespace

void TKxConstraint::p3_space() {
    // Two or more key columns of a table's primary key are stacked by p3_subnode.
    const bool stacked = ConstraintType == ctPrimarykey && ConstraintLevel == clTable &&
                         ColumnList != nullptr && ColumnList->Count() >= 2;
    // The flat spacing would work against the line breaks p3_subnode sets for a stacked key, so
    // the two methods must use the same test: a table's primary key with at least two columns.
    if (!stacked) spaceColumnList(_stLeftParen, ColumnList, _stRightParen);
    // The referenced columns stay on one line however many there are. Their parentheses are the
    // first two raw tokens of ColumnsNode, and if one of them is absent spaceColumnList does
    // nothing.
    if (RefClause != nullptr && RefClause->ColumnsNode != nullptr)
        spaceColumnList(parsenodes::rawToken(RefClause->ColumnsNode, 0), RefClause->RefColumnList,
                        parsenodes::rawToken(RefClause->ColumnsNode, 1));
}

void TKxConstraint::p3_subnode() {
    // These two tests are the reverse of stacked in p3_space. If one changes without the other, a
    // key gets both layouts or neither.
    if (ConstraintType != ctPrimarykey || ConstraintLevel != clTable) return;
    if (ColumnList == nullptr || ColumnList->Count() < 2) return;
    // Two or more key columns:
    //   constraint pk primary key
    //     (
    //       a,
    //       b
    //     )
    const int32_t indent = gFmtOpt->IdentLen;
    for (TSourceToken* paren : {_stLeftParen, _stRightParen}) {
        if (paren == nullptr) continue;
        // Each parenthesis starts a line of its own, one indent step in. With IdentLen at 2 that
        // is two blanks.
        paren->setpp_linebreakbefore(1);
        paren->setpp_spacebefore(indent);
    }
    // The columns go one step deeper than the parentheses: with IdentLen at 2, 2 * indent passes 4
    // for them.
    ColumnList->ppv3(this, true, 2 * indent, indent, nullptr, elPrimaryKeyColumnList);
}

// ---------------------------------------------------------------------------------------------
// TKxConstraintColumn

TKxConstraintColumn::TKxConstraintColumn(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_ConstraintColumn;
}

WideString TKxConstraintColumn::GetAsText() {
    WideString text = nodeText(ColumnAttr, false);
    // The trailer brings its own blank, so a column without one ends right after its name and a
    // comma can follow directly.
    if (_stColumnTrailer != nullptr) text += DmChars + tokenText(_stColumnTrailer, false);
    return text;
}

WideString TKxConstraintColumn::GetAsPrettyText() {
    WideString text = nodeText(ColumnAttr, true);
    if (_stColumnTrailer != nullptr) text += DmChars + tokenText(_stColumnTrailer, true);
    return text;
}

// Visits in text order, the name before its trailer. The comma is not visited here; the list does
// that between two items.
void TKxConstraintColumn::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ColumnAttr, visitor);
        visit(_stColumnTrailer, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// Lists and enumerators

namespace {

// An index outside the list appends instead of failing. With three items, index 1 inserts before
// the second, while -1, 3 and 10 all add at the end.
template <typename T>
void insertAt(std::vector<T*>& items, int index, T* item) {
    if (index < 0 || index >= static_cast<int>(items.size()))
        items.push_back(item);
    else
        items.insert(items.begin() + index, item);
}

// Gives null instead of failing for an index outside the list, so a null result can mean a bad
// index or a stored null.
template <typename T>
T* itemAt(const std::vector<T*>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)];
}

// Removes the item without deleting it. The caller decides what happens to it, which lets Remove
// and Extract share this.
template <typename T>
T* takeAt(std::vector<T*>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    T* item = items[static_cast<std::size_t>(index)];
    items.erase(items.begin() + index);
    return item;
}

// Compares pointers, not contents, and gives the first match. Two separate constraints with the
// same text are therefore different items.
template <typename T>
int indexIn(const std::vector<T*>& items, const T* item) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return static_cast<int>(i);
    return -1;
}

/// Frees the items last first (each leaves its owner's child list as it goes) and empties.
template <typename T>
void freeAll(std::vector<T*>& items) {
    // The items are moved out before the first delete, so the list is already empty while the
    // destructors run. Each pointer must be in the list only once, or it would be deleted twice.
    std::vector<T*> doomed;
    doomed.swap(items);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) delete *it;
}

}  // namespace

// The list has no owner component, so whoever creates it has to free it. The flag decides whether
// the items go with it.
TKxConstraintList::TKxConstraintList(bool owns) : TKx_Node(nullptr), OwnsObjects(owns) {}

TKxConstraintList::~TKxConstraintList() {
    if (OwnsObjects) freeAll(Items_);
}

// Gives the index of the new item. Null is stored like any other item, and the text and walk loops
// below step over it.
int TKxConstraintList::Add(TKxConstraint* item) {
    Items_.push_back(item);
    return Count() - 1;
}

void TKxConstraintList::Insert(int index, TKxConstraint* item) { insertAt(Items_, index, item); }

// An index outside the list gives a null item, and deleting null does nothing. In a list that does
// not own its items, the item is only unlinked.
void TKxConstraintList::Remove(int index) {
    TKxConstraint* item = takeAt(Items_, index);
    if (OwnsObjects) delete item;
}

// Does not delete the item even when the list owns its items. After this call the item is the
// caller's concern.
TKxConstraint* TKxConstraintList::Extract(int index) { return takeAt(Items_, index); }

TKxConstraint* TKxConstraintList::GetConstraint(int index) const { return itemAt(Items_, index); }

int TKxConstraintList::IndexOf(const TKxConstraint* item) const { return indexIn(Items_, item); }

void TKxConstraintList::Clear() {
    if (OwnsObjects)
        freeAll(Items_);
    else
        Items_.clear();
}

// Deletes the items even when OwnsObjects is false, unlike Clear. Call it only when nothing else
// will free them or use them afterwards.
void TKxConstraintList::ClearAndFree() { freeAll(Items_); }

// The enumerator works on this list through a pointer, so the list must outlive it.
std::unique_ptr<TKxConstraintEnumerator> TKxConstraintList::GetEnumerator() {
    return std::make_unique<TKxConstraintEnumerator>(this);
}

// A comma is kept on the constraint after it, so the loop looks one item ahead. Column constraints
// get nothing between them; the blanks each one starts with keep them apart, as in "  not null
// unique".
WideString TKxConstraintList::GetAsText() {
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        TKxConstraint* item = Items_[static_cast<std::size_t>(i)];
        if (item == nullptr) continue;
        text += item->GetAsText();
        // The level of the current item decides, not that of the next one, and the last item has
        // no successor to take a comma from.
        if (item->ConstraintLevel != clTable || i + 1 >= Count()) continue;
        TKxConstraint* next = Items_[static_cast<std::size_t>(i) + 1];
        if (next != nullptr && next->SeparatorToken != nullptr)
            text += tokenText(next->SeparatorToken, false);
    }
    return text;
}

WideString TKxConstraintList::GetAsPrettyText() {
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        TKxConstraint* item = Items_[static_cast<std::size_t>(i)];
        if (item == nullptr) continue;
        text += item->GetAsPrettyText();
        // Column constraints are joined without a comma or line break, so those of one column stay
        // on its line.
        if (item->ConstraintLevel != clTable || i + 1 >= Count()) continue;
        // Table constraints one a line, each but the last followed by its comma:
        //   constraint pk primary key ( a ),
        //   constraint uq unique( b )
        TKxConstraint* next = Items_[static_cast<std::size_t>(i) + 1];
        if (next != nullptr && next->SeparatorToken != nullptr) {
            text += tokenText(next->SeparatorToken, true);
            text = PPAddLinebreak(std::move(text));
        } else {
            // Two table constraints without a comma between them stay on the same line, one blank
            // apart.
            text += DmChars;
        }
    }
    return text;
}

// Follows the same order and the same level test as GetAsText, so each comma is visited right
// after the constraint it follows.
void TKxConstraintList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (int i = 0; i < Count(); ++i) {
            TKxConstraint* item = Items_[static_cast<std::size_t>(i)];
            if (item == nullptr) continue;
            item->Iterate(visitor);
            if (item->ConstraintLevel != clTable || i + 1 >= Count()) continue;
            if (TKxConstraint* next = Items_[static_cast<std::size_t>(i) + 1])
                visit(next->SeparatorToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Takes an int where TKxConstraintList takes a bool: 0 leaves the items to others, and any other
// value makes the list free them.
TKxConstraintColumnList::TKxConstraintColumnList(int owns)
    : TKx_Node(nullptr), OwnsObjects(owns != 0) {}

TKxConstraintColumnList::~TKxConstraintColumnList() {
    if (OwnsObjects) freeAll(Items_);
}

int TKxConstraintColumnList::Add(TKxConstraintColumn* item) {
    Items_.push_back(item);
    return Count() - 1;
}

void TKxConstraintColumnList::Insert(int index, TKxConstraintColumn* item) {
    insertAt(Items_, index, item);
}

// Follows the same rule as the constraint list: the item is deleted only by an owning list, and an
// index outside the list does nothing.
void TKxConstraintColumnList::Remove(int index) {
    TKxConstraintColumn* item = takeAt(Items_, index);
    if (OwnsObjects) delete item;
}

// Hands the item over without deleting it, whatever OwnsObjects says.
TKxConstraintColumn* TKxConstraintColumnList::Extract(int index) { return takeAt(Items_, index); }

TKxConstraintColumn* TKxConstraintColumnList::GetValue(int index) const {
    return itemAt(Items_, index);
}

int TKxConstraintColumnList::IndexOf(const TKxConstraintColumn* item) const {
    return indexIn(Items_, item);
}

void TKxConstraintColumnList::Clear() {
    if (OwnsObjects)
        freeAll(Items_);
    else
        Items_.clear();
}

std::unique_ptr<TKxConstraintColumnEnumerator> TKxConstraintColumnList::GetEnumerator() {
    return std::make_unique<TKxConstraintColumnEnumerator>(this);
}

WideString TKxConstraintColumnList::GetAsText() {
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        // Writes a fixed comma instead of the stored separator, so columns without a
        // SeparatorToken are still divided: a and b give "a,b".
        if (i > 0) text += u",";
        text += nodeText(Items_[static_cast<std::size_t>(i)], false);
    }
    return text;
}

WideString TKxConstraintColumnList::GetAsPrettyText() {
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        text += nodeText(Items_[static_cast<std::size_t>(i)], false);
        if (i + 1 >= Count()) continue;
        TKxConstraintColumn* next = Items_[static_cast<std::size_t>(i) + 1];
        if (next != nullptr && next->SeparatorToken != nullptr)
            text += tokenText(next->SeparatorToken, true);
    }
    return text;
}

// Visits the real comma tokens, each taken from the following item, so a column without a
// SeparatorToken has no comma token of its own to offer here.
void TKxConstraintColumnList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (int i = 0; i < Count(); ++i) {
            visit(Items_[static_cast<std::size_t>(i)], visitor);
            if (i + 1 >= Count()) continue;
            if (TKxConstraintColumn* next = Items_[static_cast<std::size_t>(i) + 1])
                visit(next->SeparatorToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

bool TKxConstraintEnumerator::MoveNext() {
    // Count is read again on each call, so items added during the walk are still reached. In a
    // list of three, a call with Index at 2 gives false and leaves Index there.
    if (List == nullptr || Index >= List->Count() - 1) return false;
    ++Index;
    return true;
}

TKxConstraint* TKxConstraintEnumerator::GetCurrent() const {
    // Goes through GetConstraint, which checks the range, so a position outside the list gives
    // null rather than a bad read.
    return List != nullptr ? List->GetConstraint(Index) : nullptr;
}

bool TKxConstraintColumnEnumerator::MoveNext() {
    // Works like the constraint enumerator: the position stays on the last item once the end is
    // reached.
    if (List == nullptr || Index >= List->Count() - 1) return false;
    ++Index;
    return true;
}

TKxConstraintColumn* TKxConstraintColumnEnumerator::GetCurrent() const {
    // Null means that there is no list, that the position is outside it, or that a null item is
    // stored there.
    return List != nullptr ? List->GetValue(Index) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TKxConstraintRefClause

TKxConstraintRefClause::TKxConstraintRefClause(TKxComponent* AOwner)
    : TKx_Node(AOwner), Columns(std::make_unique<TKxConstraintColumnList>(0)) {
    // Gives the clause its keyword without waiting for the parser. The clause is the token's owner
    // component. The Columns list above is made with 0 and so does not free its items, which is
    // why doParse deletes old columns itself.
    _stReferences = new TSourceToken(this);
    _stReferences->AsText = u"references";
    _stReferences->TokenType = ttKeyWord;
}

TKxConstraintRefClause::~TKxConstraintRefClause() = default;

WideString TKxConstraintRefClause::GetAsText() {
    // An assigned text stands for the whole clause. Otherwise the parts follow in a fixed order:
    // table, columns, actions, match, trailer, replication words.
    if (!AssignedText().empty()) return AssignedText();
    WideString text = tokenText(_stReferences, false);
    text += DmChars;
    text += nodeText(RefTable, false);
    // references t(a,b): the columns are those doParse found, with no blank before "(".
    if (Columns != nullptr && Columns->Count() > 0) text += u"(" + Columns->GetAsText() + u")";

    auto word = [&](TSourceToken* token) { text += DmChars + tokenText(token, false); };
    // Both the group and the action code must be present; a group with catNone is left out. An
    // action has three words or, with Token4, four, as in "on delete cascade" and "on delete set
    // null".
    if (ActionGroup != nullptr && KeyAction != catNone) {
        word(ActionGroup->Token1);
        word(ActionGroup->Token2);
        word(ActionGroup->Token3);
        if (ActionGroup->Token4 != nullptr) word(ActionGroup->Token4);
        // A second action sits in tokens 5 to 8 of the same group, with Token8 as its optional
        // fourth word.
        if (KeyAction == catDeleteUpdate) {
            word(ActionGroup->Token5);
            word(ActionGroup->Token6);
            word(ActionGroup->Token7);
            if (ActionGroup->Token8 != nullptr) word(ActionGroup->Token8);
        }
    }
    if (MatchGroup != nullptr && KeyMatch != ckmNone) {
        word(MatchGroup->Token1);
        word(MatchGroup->Token2);
    }
    if (RefTrailer != nullptr) text += DmChars + RefTrailer->GetAsText();
    if (NotForReplicationGroup != nullptr) {
        word(NotForReplicationGroup->Token1);
        word(NotForReplicationGroup->Token2);
        word(NotForReplicationGroup->Token3);
    }
    return text;
}

void TKxConstraintRefClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(_stReferences, visitor);
        visit(RefTable, visitor);
        // The walk depends on the parsed ColumnsNode, while GetAsText depends on the columns
        // doParse has built. Before doParse has run, the parentheses can be visited with no
        // columns between them.
        if (ColumnsNode != nullptr && ColumnsNode->Node5 != nullptr) {
            // The raw tokens are "(" and ")"; a list without them is walked without them.
            TSourceTokenList* parens = ColumnsNode->GetRawTokens();
            if (parens->Count() > 0) visit(parens->GetItem(0), visitor);
            visit(Columns.get(), visitor);
            if (parens->Count() > 1) visit(parens->GetItem(1), visitor);
        }
        if (ActionGroup != nullptr && KeyAction != catNone) {
            // Matches the layout GetAsText uses: the first action is in tokens 1 to 4, and tokens
            // 5 to 8 count only when both actions were given.
            const int last = KeyAction == catDeleteUpdate ? 8 : 4;
            for (int n = 1; n <= last; ++n) visit(ActionGroup->tokenAt(n), visitor);
        }
        if (MatchGroup != nullptr && KeyMatch != ckmNone) {
            visit(MatchGroup->Token1, visitor);
            visit(MatchGroup->Token2, visitor);
        }
        visit(RefTrailer, visitor);
        if (NotForReplicationGroup != nullptr) NotForReplicationGroup->IterateAllTokens(visitor);
        visitor->PostExecute(this);
    });
}

void TKxConstraintRefClause::doParse(TKxComponent* /*sender*/, TKx_Node* statement,
                                     TKxOwnerLocation /*location*/) {
    // The tables and fields found below are recorded on the statement, so without one there is
    // nothing to do and the earlier columns stay as they are.
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(statement);
    if (stmt == nullptr) return;

    // The referenced table: resolved as a table named by a foreign key, and recorded among the
    // statement's tables.
    TSourceToken* tableToken = nullptr;
    TKxTable* table = nullptr;
    if (RefTable != nullptr) {
        // The location is put on the name's last token before RefTable->doParse runs, so it is
        // already there while the name is being resolved. The token is fetched again afterwards
        // for use with the columns.
        if (TSourceToken* last = RefTable->getlasttoken()) last->Location = elForeignKeyRefTable;
        RefTable->doParse(stmt, this, elForeignKeyRefTable);
        tableToken = RefTable->getlasttoken();
        table = stmt->createTable(RefTable);
        // Marks the table as one that is merely referenced before it joins the statement's tables,
        // so it never appears there without that mark.
        table->SeteffectType(tetConstraintReference);
        stmt->addToTables(table);
    }

    // The columns of an earlier run are this clause's own; free them before making new ones so
    // that running doParse again does not pile them up.
    for (int i = Columns->Count() - 1; i >= 0; --i) delete Columns->GetValue(i);
    Columns->Clear();
    // Comes after the clearing, so a clause that names no columns ends with an empty list and not
    // with those of an earlier run.
    if (RefColumnList == nullptr) return;
    for (int i = 0; i < RefColumnList->Count(); ++i) {
        auto* name = dynamic_cast<TKx_Attr*>(asNode(RefColumnList->GetItems(i)));
        if (name == nullptr) continue;
        // The clause is the column's owner component and Columns only points at it. The name node
        // is shared with RefColumnList and is not copied.
        auto* column = new TKxConstraintColumn(this);
        column->ColumnAttr = name;

        // references t (x): x is a column of t. references t (t.x): t is the table, x the column.
        TSourceToken* first = name->FirstNameToken;
        // Starts with the simple case. For t (x), first is x, so x is the column and its table is
        // the clause's table token. For t (t.x), first is t and the first name part is x, so the
        // block below makes x the column and t its table.
        TSourceToken* columnToken = first;
        TSourceToken* columnTable = tableToken;
        if (name->NameParts != nullptr && name->NameParts->Count() > 0) {
            columnToken = asToken(name->NameParts->GetItems(0));
            columnTable = first;
            if (first != nullptr) {
                first->DBObjType = ttObjTable;
                // Ties the qualifier to the table's own name token, so code that starts from the
                // table name can also find the places where it is repeated before a column.
                if (tableToken != nullptr) tableToken->GetRelatedTokens()->Add(first);
            }
        }
        if (columnToken != nullptr) {
            // Set before the event, so a listener sees the token already marked as a field,
            // together with the table token it belongs to.
            columnToken->DBObjType = ttObjField;
            stmt->DoOnFieldTokenEvent(this, columnToken, columnTable, true);
        }
        // Also lists the column under the referenced table, so the table's Fields show what the
        // constraint uses. Without a RefTable there is no table to add to, but the column itself
        // is still kept.
        if (table != nullptr) {
            auto* field = new TKxField(stmt);
            field->FieldType = lftAttr;
            field->FieldAttr = name;
            table->Fields->Add(field);
            field->SetSourceTable(table);
        }

        // The comma moves along with its name. The column list looks for it on the column when
        // walking, not on the TKx_Attr behind it.
        column->SeparatorToken = name->SeparatorToken;
        Columns->Add(column);
    }
}

// ---------------------------------------------------------------------------------------------
// TKxColumnDef

TKxColumnDef::TKxColumnDef(TKxComponent* AOwner)
    : TKx_Node(AOwner), ColumnConstraintList(std::make_unique<TKxConstraintList>(false)) {
    // The constraint list made above does not own its items, so destroying a column definition's
    // default list leaves the constraints to their owner.
    NodeTag = T_ColumnDef;
}

void TKxColumnDef::SetColumnConstraintList(std::unique_ptr<TKxConstraintList> value) {
    // The previous list is destroyed here, and its constraints with it if it owned them. Passing
    // null leaves the column without a list, so readers must then allow for that.
    ColumnConstraintList = std::move(value);
}

}  // namespace zant
