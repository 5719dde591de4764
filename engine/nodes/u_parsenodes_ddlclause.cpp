// Clause nodes of table, index and view definitions (see the header).
#include "nodes/u_parsenodes_ddlclause.h"

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

using parsenodes::appendWord;
using parsenodes::nodeText;
using parsenodes::separatorOf;
using parsenodes::tokenText;
using parsenodes::visit;

namespace {

// Turns clause fields filled by the grammar into plain, pretty and XML text, and walks them for a
// visitor. Each clause class describes itself twice, in its text builders and in Iterate, and both
// have to name the same tokens in the same order. A CREATE INDEX clause enters its group through
// setOption, which sorts it by NodeTag, so the tag set in a constructor must match the class. The
// group then asks its parts for their text or passes the visitor on to them. In the storage
// clause, Form does the selecting instead. The two holders at the end only set their tag.
WideString xmlOf(TSourceToken* token) { return token ? token->GetAsXmlText() : WideString(); }

/// The option of a WITH list at i, or nullptr.
TKx_DummyNode* optionAt(TKx_List* list, int i) {
    // The cast gives nullptr for an item that is not a TKx_DummyNode. The loops below then write
    // or visit nothing for that option, though its separator is still handled.
    return dynamic_cast<TKx_DummyNode*>(parsenodes::itemAt(list, i));
}

}  // namespace

// ---- INCLUDE --------------------------------------------------------------------------------

TKx_CreateIndexOption_Include::TKx_CreateIndexOption_Include(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_CreateIndexOption_Include;
}

// The parentheses are joined to the column text first and handed to appendWord as one piece, so
// the blank falls after INCLUDE and none is put inside the parentheses.
WideString TKx_CreateIndexOption_Include::GetAsText() {
    WideString out = tokenText(IncludeKeyword, false);
    appendWord(out, tokenText(LeftParen, false) + ColumnlistAsText(Columns) +
                        tokenText(RightParen, false));
    return out;
}

WideString TKx_CreateIndexOption_Include::GetAsPrettyText() {
    WideString out = tokenText(IncludeKeyword, true);
    appendWord(out, tokenText(LeftParen, true) + ColumnlistAsPrettytext(Columns) +
                        tokenText(RightParen, true));
    return out;
}

WideString TKx_CreateIndexOption_Include::GetAsXmlText() {
    WideString out = xmlOf(IncludeKeyword);
    appendWord(out, xmlOf(LeftParen) + NamelistAsXmlText(Columns) + xmlOf(RightParen));
    return out;
}

// The visitor gets PreExecute and Execute for this node before its tokens and columns, and
// PostExecute after them. The children follow the written order, and the other Iterate methods
// here keep the same frame.
void TKx_CreateIndexOption_Include::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(IncludeKeyword, visitor);
        visit(LeftParen, visitor);
        IterateColumnlist(Columns, visitor);
        visit(RightParen, visitor);
        visitor->PostExecute(this);
    });
}

// ---- WHERE ----------------------------------------------------------------------------------

TKx_CreateIndexOption_Where::TKx_CreateIndexOption_Where(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_CreateIndexOption_Where;
}

// Condition is a node and not a token, hence nodeText where the keyword uses tokenText.
WideString TKx_CreateIndexOption_Where::GetAsText() {
    WideString out = tokenText(WhereKeyword, false);
    appendWord(out, nodeText(Condition, false));
    return out;
}

void TKx_CreateIndexOption_Where::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(WhereKeyword, visitor);
        visit(Condition, visitor);
        visitor->PostExecute(this);
    });
}

// ---- WITH -----------------------------------------------------------------------------------

TKx_CreateIndexOption_With::TKx_CreateIndexOption_With(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_CreateIndexOption_With;
}

// WITH (PAD_INDEX=ON,
// FILLFACTOR=80)
WideString TKx_CreateIndexOption_With::GetAsText() {
    // The blank is added whether or not LeftParen is set, so the old form without parentheses
    // still has one between WITH and its first option. tokenText has to accept nullptr for that.
    WideString out = tokenText(WithKeyword, false) + DmChars + tokenText(LeftParen, false);
    const int n = Options ? Options->Count() : 0;
    for (int i = 0; i < n; ++i) {
        if (TKx_DummyNode* o = optionAt(Options, i))
            out += tokenText(o->Token1, false) + tokenText(o->Token2, false) +
                   tokenText(o->Token3, false);
        // A separator is stored on the item that follows it, so the comma after option i is read
        // from item i + 1. With two options, i = 0 writes the comma of item 1 and breaks the line;
        // i = 1 fails the test 2 < 2 and adds neither.
        if (i + 1 < n) {
            out += tokenText(separatorOf(Options->GetItems(i + 1)), false);
            out = PPAddLinebreak(std::move(out));
        }
    }
    if (RightParen) appendWord(out, tokenText(RightParen, false));
    return out;
}

// WITH (PAD_INDEX = ON,
//       FILLFACTOR = 80)
WideString TKx_CreateIndexOption_With::GetAsPrettyText() {
    WideString out = tokenText(WithKeyword, true) + DmChars + tokenText(LeftParen, true);
    // Collected apart from the opening words so that the options can be shifted as one block once
    // all their lines exist.
    WideString options;
    const int n = Options ? Options->Count() : 0;
    for (int i = 0; i < n; ++i) {
        if (TKx_DummyNode* o = optionAt(Options, i)) {
            options += tokenText(o->Token1, true);
            // An option that is a bare name has neither Token2 nor Token3, and nothing is appended
            // after the name then.
            if (o->Token2) appendWord(options, tokenText(o->Token2, true));
            if (o->Token3) appendWord(options, tokenText(o->Token3, true));
        }
        if (i + 1 < n) {
            options += tokenText(separatorOf(Options->GetItems(i + 1)), true);
            options = PPAddLinebreak(std::move(options));
        }
    }
    // The opening "WITH (" is 6 characters wide, so the later option lines move right by 6 and
    // FILLFACTOR lands under PAD_INDEX. The width has to be measured before the options are
    // appended to out.
    out += AdjustPos(options, lenoflastline(out));
    out += tokenText(RightParen, true);
    return out;
}

WideString TKx_CreateIndexOption_With::GetAsXmlText() {
    WideString out = xmlOf(WithKeyword) + DmChars + xmlOf(LeftParen);
    const int n = Options ? Options->Count() : 0;
    for (int i = 0; i < n; ++i) {
        // Here the separator is read from the option about to be written, so it starts at i = 1.
        // The tokens come out in the same order as in the plain text, but the loop adds no line
        // breaks.
        if (i > 0) out += xmlOf(separatorOf(Options->GetItems(i)));
        if (TKx_DummyNode* o = optionAt(Options, i))
            out += xmlOf(o->Token1) + xmlOf(o->Token2) + xmlOf(o->Token3);
    }
    if (RightParen) appendWord(out, xmlOf(RightParen));
    return out;
}

void TKx_CreateIndexOption_With::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(WithKeyword, visitor);
        visit(LeftParen, visitor);
        const int n = Options ? Options->Count() : 0;
        for (int i = 0; i < n; ++i) {
            // The comma is visited before the option that carries it, which keeps the walk in
            // written order.
            if (i > 0) visit(separatorOf(Options->GetItems(i)), visitor);
            if (TKx_DummyNode* o = optionAt(Options, i)) {
                visit(o->Token1, visitor);
                visit(o->Token2, visitor);
                visit(o->Token3, visitor);
            }
        }
        visit(RightParen, visitor);
        visitor->PostExecute(this);
    });
}

// ---- ON -------------------------------------------------------------------------------------

TKx_CreateIndexOption_On::TKx_CreateIndexOption_On(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateIndexOption_On;
}

// The first field that is set decides the form, tested in the order filegroup, single word,
// scheme. The parentheses and Columns count only with a scheme, as in ON ps(c), where no blank is
// put between the scheme and its parenthesis. With none of the three set, the result is the
// keyword alone. GetAsXmlText and Iterate repeat these tests, so a new form has to be added in all
// three places.
WideString TKx_CreateIndexOption_On::text(bool pretty) {
    WideString out = tokenText(OnKeyword, pretty);
    if (FileGroupName) {
        appendWord(out, tokenText(FileGroupName, pretty));
    } else if (StorageToken) {
        appendWord(out, tokenText(StorageToken, pretty));
    } else if (SchemeName) {
        appendWord(out, tokenText(SchemeName, pretty) + tokenText(LeftParen, pretty) +
                            (pretty ? ColumnlistAsPrettytext(Columns) : GetColumnListStr(Columns)) +
                            tokenText(RightParen, pretty));
    }
    return out;
}

WideString TKx_CreateIndexOption_On::GetAsText() { return text(false); }
WideString TKx_CreateIndexOption_On::GetAsPrettyText() { return text(true); }

WideString TKx_CreateIndexOption_On::GetAsXmlText() {
    WideString out = xmlOf(OnKeyword);
    if (FileGroupName) {
        appendWord(out, xmlOf(FileGroupName));
    } else if (StorageToken) {
        appendWord(out, xmlOf(StorageToken));
    } else if (SchemeName) {
        appendWord(out, xmlOf(SchemeName) + xmlOf(LeftParen) + NamelistAsXmlText(Columns) +
                            xmlOf(RightParen));
    }
    return out;
}

void TKx_CreateIndexOption_On::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(OnKeyword, visitor);
        if (FileGroupName) {
            visit(FileGroupName, visitor);
        } else if (StorageToken) {
            visit(StorageToken, visitor);
        } else if (SchemeName) {
            visit(SchemeName, visitor);
            visit(LeftParen, visitor);
            IterateColumnlist(Columns, visitor);
            visit(RightParen, visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---- The clause group -----------------------------------------------------------------------

TKx_CreateIndexOption::TKx_CreateIndexOption(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateIndexOption;
}

// Only the pointer is stored, and a part replaced by a later one of its kind is not deleted here.
// The static_cast trusts the tag without a run-time check, so a node carrying one of these four
// tags must really be of the matching class.
void TKx_CreateIndexOption::setOption(TKx_Node* node) {
    if (node == nullptr) return;
    switch (node->NodeTag) {
        case T_CreateIndexOption_On:
            OnPart = static_cast<TKx_CreateIndexOption_On*>(node);
            break;
        case T_CreateIndexOption_Include:
            IncludePart = static_cast<TKx_CreateIndexOption_Include*>(node);
            break;
        case T_CreateIndexOption_With:
            WithPart = static_cast<TKx_CreateIndexOption_With*>(node);
            break;
        case T_CreateIndexOption_Where:
            WherePart = static_cast<TKx_CreateIndexOption_Where*>(node);
            break;
        default:
            break;
    }
}

namespace {

/// The set parts joined, each after the first on a new line; `of` gives a part's text.
template <typename TextOf>
WideString joinParts(TKx_CreateIndexOption* o, TextOf&& of) {
    WideString out;
    bool first = true;
    // This list fixes the writing order, and Iterate below has to visit the parts in the same one.
    // The casts give the four pointers one common type, without which the type of the braced list
    // could not be deduced.
    for (TKx_Node* part : {static_cast<TKx_Node*>(o->IncludePart),
                           static_cast<TKx_Node*>(o->WherePart),
                           static_cast<TKx_Node*>(o->WithPart),
                           static_cast<TKx_Node*>(o->OnPart)}) {
        if (part == nullptr) continue;
        // The flag stays true while parts are missing, so a break comes only between parts that
        // are set. With just WherePart and OnPart, WHERE is written without a break, then one
        // break and ON.
        if (!first) out = PPAddLinebreak(std::move(out));
        out += of(part);
        first = false;
    }
    return out;
}

}  // namespace

WideString TKx_CreateIndexOption::GetAsText() {
    return joinParts(this, [](TKx_Node* p) { return p->GetAsText(); });
}

// WherePart has no pretty override, so the virtual call reaches the base version for it, while the
// other three parts use their own layout.
WideString TKx_CreateIndexOption::GetAsPrettyText() {
    return joinParts(this, [](TKx_Node* p) { return p->GetAsPrettyText(); });
}

WideString TKx_CreateIndexOption::GetAsXmlText() {
    return joinParts(this, [](TKx_Node* p) { return p->GetAsXmlText(); });
}

// A part that was not filed goes to visit as nullptr, so visit has to accept that.
void TKx_CreateIndexOption::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(IncludePart, visitor);
        visit(WherePart, visitor);
        visit(WithPart, visitor);
        visit(OnPart, visitor);
        visitor->PostExecute(this);
    });
}

// ---- View attributes ------------------------------------------------------------------------

TKx_CreateViewAttribute::TKx_CreateViewAttribute(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CreateViewAttribute;
}

// This list has no parentheses to write, so the keyword and the joined names make up the whole
// clause.
WideString TKx_CreateViewAttribute::GetAsText() {
    WideString out = tokenText(WithKeyword, false);
    appendWord(out, GetNameListStr(Attributes));
    return out;
}

WideString TKx_CreateViewAttribute::GetAsPrettyText() {
    WideString out = tokenText(WithKeyword, true);
    appendWord(out, NamelistAsPrettyText(Attributes, false));
    return out;
}

WideString TKx_CreateViewAttribute::GetAsXmlText() {
    WideString out = xmlOf(WithKeyword);
    appendWord(out, NamelistAsXmlText(Attributes));
    return out;
}

void TKx_CreateViewAttribute::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(WithKeyword, visitor);
        IterateNamelist(Attributes, visitor, true);
        visitor->PostExecute(this);
    });
}

// ---- Storage clause -------------------------------------------------------------------------

TKx_MssqlOnFileGroupClause::TKx_MssqlOnFileGroupClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlOnFileGroupClause;
}

// Form alone selects the template, and fields of another form are ignored even when set. Form 3
// with scheme ps and column c gives ON ps(c), because the four pieces are joined before appendWord
// sets them off from ON. Form 4 starts with StorageKeyword and does not use OnKeyword. Names held
// as TKx_Attr go through nodeText, single words through tokenText.
WideString TKx_MssqlOnFileGroupClause::text(bool pretty) {
    WideString out;
    switch (Form) {
        case 1:
            out = tokenText(OnKeyword, pretty);
            appendWord(out, nodeText(FileGroupName, pretty));
            break;
        case 2:
            out = tokenText(OnKeyword, pretty);
            appendWord(out, tokenText(FileGroupToken, pretty));
            break;
        case 3:
            out = tokenText(OnKeyword, pretty);
            appendWord(out, nodeText(SchemeName, pretty) + tokenText(LeftParen, pretty) +
                                nodeText(PartitionColumn, pretty) + tokenText(RightParen, pretty));
            break;
        case 4:
            out = tokenText(StorageKeyword, pretty);
            appendWord(out, tokenText(StorageName, pretty));
            break;
        default:
            break;
    }
    return out;
}

WideString TKx_MssqlOnFileGroupClause::GetAsText() {
    // An empty AssignedText counts as not set, so assigning an empty string brings back the
    // template and cannot blank the clause.
    return AssignedText().empty() ? text(false) : AssignedText();
}

WideString TKx_MssqlOnFileGroupClause::GetAsPrettyText() { return text(true); }

// The walk follows Form and the fields and does not look at AssignedText, so the visited tokens
// can differ from what GetAsText returns once a text is assigned.
void TKx_MssqlOnFileGroupClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        switch (Form) {
            case 1:
                visit(OnKeyword, visitor);
                visit(FileGroupName, visitor);
                break;
            case 2:
                visit(OnKeyword, visitor);
                visit(FileGroupToken, visitor);
                break;
            case 3:
                visit(OnKeyword, visitor);
                visit(SchemeName, visitor);
                visit(LeftParen, visitor);
                visit(PartitionColumn, visitor);
                visit(RightParen, visitor);
                break;
            case 4:
                visit(StorageKeyword, visitor);
                visit(StorageName, visitor);
                break;
            // Without a known form no token is visited, but the three visitor calls for the node
            // itself are still made.
            default:
                break;
        }
        visitor->PostExecute(this);
    });
}

// ---- Holders ---------------------------------------------------------------------------------

TKx_AlterIndex::TKx_AlterIndex(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_AlterIndex; }

// As with TKx_AlterIndex, neither text nor walk is overridden, so both come from TKx_Node.
TKx_TruncateTable::TKx_TruncateTable(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_TruncateTable;
}

}  // namespace zant
