// The node base, the list nodes and the text-building visitor (see the header). The layout
// operations of the node base are in kxlayout.cpp.
#include "core/kxnode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/kxnodewriter.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_attr.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

/// Nodes whose text is taken whole from their own GetAsText, never from their tokens.
bool takesTextWhole(const TKx_Node* node) {
    const char* name = node->ClassName();
    return std::strcmp(name, "TKxTable") == 0 || std::strcmp(name, "TKxField") == 0 ||
           std::strcmp(name, "TSelectSqlStatement") == 0;
}

/// The separator written before a list item, whether the item is a token or a node.
TSourceToken* separatorOf(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t->GetSeparatorToken();
    if (TKx_Node* n = asNode(item)) return n->SeparatorToken;
    return nullptr;
}

/// Whether nothing remains after trimming blanks, tabs and line breaks.
bool isBlankText(const WideString& text) {
    for (WideChar c : text)
        if (c > u' ') return false;
    return true;
}

}  // namespace

TSourceToken* asToken(TKxVisitedAbs* item) {
    return item != nullptr ? item->AsSourceToken() : nullptr;
}
TKx_Node* asNode(TKxVisitedAbs* item) { return item != nullptr ? item->AsKxNode() : nullptr; }

bool IsSolidToken(const TSourceToken* token) { return token != nullptr && token->IsSolidToken(); }

TNodeTag nodeTag(const TKx_Node* node) { return node != nullptr ? node->NodeTag : T_Invalid; }

bool IsA(const TKx_Node* node, TNodeTag tag) { return node != nullptr && node->NodeTag == tag; }

// ---------------------------------------------------------------------------------------------
// TKx_Node

TKx_Node::TKx_Node(TKxComponent* AOwner) : TKxVisitedAbs(AOwner) {}

// RawTokens and p3_aligntokens only point at their tokens: they go with their storage.
TKx_Node::~TKx_Node() {
    if (Side* block = rare()) {
        detachExtension();
        delete block;
    }
}

TKx_Node::Side::~Side() = default;

TKx_Node::Side& TKx_Node::side() {
    if (Side* block = rare()) return *block;
    auto* block = new Side;
    attachExtension(block);
    return *block;
}

namespace {

/// The empty text the accessors of an unset text answer.
const WideString& noText() {
    static const WideString empty;
    return empty;
}

}  // namespace

const WideString& TKx_Node::AssignedText() const {
    return rare() ? rare()->AssignedText : noText();
}

void TKx_Node::SetAssignedText(const WideString& text) {
    if (rare() || !text.empty()) side().AssignedText = text;
}

void TKx_Node::SetSeparatorToken2(TSourceToken* token) {
    if (rare() || token != nullptr) side().SeparatorToken2 = token;
}

void TKx_Node::SetCustomPP(TCustomPP* printer) {
    if (rare() || printer != nullptr) side().CustomPP = printer;
}

void TKx_Node::SetMyOwner(TKxComponent* value) {
    if (rare() || value != nullptr) side().MyOwner = value;
}

void TKx_Node::SetStartPos(int32_t value) {
    if (rare() || value != -1) side().StartPos = value;
}

void TKx_Node::SetEndPos(int32_t value) {
    if (rare() || value != -1) side().EndPos = value;
}

void TKx_Node::SetPPStartPos(int32_t value) {
    if (rare() || value != 0) side().PPStartPos = value;
}

void TKx_Node::SetPPLength(int32_t value) {
    if (rare() || value != 0) side().PPLength = value;
}

void TKx_Node::SetNodeDummyTag(int32_t value) {
    if (rare() || value != 0) side().NodeDummyTag = value;
}

const WideString& TKx_Node::p3_text() const { return rare() ? rare()->p3_text : noText(); }

void TKx_Node::Setp3_text(const WideString& text) {
    if (rare() || !text.empty()) side().p3_text = text;
}

void TKx_Node::SetOwnerStmt(TCustomSqlStatement* stmt) {
    OwnerStmt = stmt;
    // Only statements are listed: the list is walked for nested statements, and a grammar node
    // has nothing to add to it (and would cost one entry per node).
    if (stmt != nullptr)
        if (TCustomSqlStatement* self = AsStatement()) stmt->AddChildNode(self);
}

TSourceTokenList* TKx_Node::GetRawTokens() {
    if (!RawTokens) RawTokens = std::make_unique<TSourceTokenList>(false);
    return RawTokens.get();
}

WideString TKx_Node::GetAsText() {
    TKxAsTextVisitor visitor;
    visitor.RootNode = this;
    visitor.Convert();
    if (visitor.TooDeep) throw EKxLayoutTooDeep("TKx_Node GetAsText: tree too deep");
    return visitor.ResultText;
}

WideString TKx_Node::GetAsPrettyText() {
    if (TCustomPP* printer = CustomPP()) return printer->GetAsPrettyText();
    return GetAsText();
}

WideString TKx_Node::GetAsXmlText() {
    TKxParseTree2XMLVisitor visitor;
    visitor.Node = this;
    visitor.Convert();
    if (visitor.TooDeep) throw EKxLayoutTooDeep("TKx_Node GetAsXmlText: tree too deep");
    return std::move(visitor.Text);
}

/// A token an enclosing walk kept for `node` (mode 1 its first, 2 its last). Debug builds check
/// it against a walk of the node itself.
static TSourceToken* keptByWalk(TKx_Node* node, TSourceToken* kept, int32_t mode) {
#ifndef NDEBUG
    TKxGetTokenVisitor visitor;
    visitor.Node = node;
    visitor.Mode = mode;
    visitor.FindToken();
    if (!visitor.TooDeep && visitor.Token != kept) {
        std::fprintf(stderr, "%s: %s token kept by an enclosing walk is not its own walk's\n",
                     node->ClassName(), mode == 1 ? "first" : "last");
        std::abort();
    }
#else
    (void)node;
    (void)mode;
#endif
    return kept;
}

TSourceToken* TKx_Node::GetStartToken() {
    if (StartToken != nullptr) return StartToken;
    if (WalkedStart != nullptr) {
        StartToken = keptByWalk(this, WalkedStart, 1);
        return StartToken;
    }
    TKxGetTokenVisitor visitor;
    visitor.Node = this;
    visitor.Mode = 1;
    visitor.FindToken();
    // A left-nested tree deeper than the walk follows hides its first token.
    if (visitor.TooDeep) throw EKxLayoutTooDeep("TKx_Node GetStartToken: tree too deep");
    StartToken = visitor.Token;
    return StartToken;
}

TSourceToken* TKx_Node::GetEndToken() {
    if (EndToken != nullptr) return EndToken;
    if (TCustomSqlStatement* stmt = AsStatement();
        stmt != nullptr && !stmt->Parsed && stmt->SourceTokenList->Count() > 0)
        return stmt->SourceTokenList->LastSolidToken(true);
    // Found already by the walk of an enclosing statement.
    if (TCustomSqlStatement* stmt = AsStatement(); stmt != nullptr && stmt->WalkedEndToken) {
        EndToken = stmt->WalkedEndToken;
        return EndToken;
    }
    if (WalkedEnd != nullptr) {
        EndToken = keptByWalk(this, WalkedEnd, 2);
        return EndToken;
    }
    TKxGetTokenVisitor visitor;
    visitor.Node = this;
    visitor.Mode = 2;
    visitor.FindToken();
    // A walk cut short by the depth limit would answer a token from the middle of the node.
    if (visitor.TooDeep) throw EKxLayoutTooDeep("TKx_Node GetEndToken: tree too deep");
    EndToken = visitor.Token;
    if (TCustomSqlStatement* stmt = AsStatement()) {
        stmt->WalkedEndToken = EndToken;
        stmt->WalkedEndDepth = visitor.MaxDepth;
    }
    return EndToken;
}

void TKx_Node::AsTextToken(TSourceToken* token, WideString& text) {
    if (token == nullptr) return;
    TSourceTokenList* list = token->Container;
    if (list == nullptr) {
        text += DmChars;
        text += token->AsText;
        return;
    }
    if (token->PosInList < 0 || token->PosInList >= list->Count()) return;
    if (token->AsText == u"%") {
        while (!text.empty() && text.back() == u' ') text.pop_back();
    }
    text += token->AsText;
    // What follows the token up to the next solid one stays, a comment as one blank:
    //   a /* x */ b   gives   "a" + " " + " " + " " + "b"
    for (int i = token->PosInList + 1; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->IsComment())
            text += DmChars;
        else if (isBlankOrReturn(t))
            text += t->AsText;
        else
            break;
    }
}

TAlignStyle TKx_Node::getalignoption() { return gFmtOpt->DefaultAlignStype; }

TLinefeedsCommaOption TKx_Node::getcommaoption() { return gFmtOpt->DefaultCommaOption; }

// ---------------------------------------------------------------------------------------------
// TKx_List

TKx_List::TKx_List(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_List; }

int TKx_List::Add(TKxVisitedAbs* item) {
    Items.push_back(item);
    return Count() - 1;
}

void TKx_List::Insert(int i, TKxVisitedAbs* item) {
    if (i < 0) i = 0;
    if (i > Count()) i = Count();
    Items.insert(Items.begin() + i, item);
}

void TKx_List::Remove(int i) {
    if (i < 0 || i >= Count()) return;
    Items.erase(Items.begin() + i);
}

TKxVisitedAbs* TKx_List::GetItems(int i) const {
    return i >= 0 && i < Count() ? Items[static_cast<std::size_t>(i)] : nullptr;
}

WideString TKx_List::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    // A node item whose text is blank is skipped, as if it were not in the list; the list itself
    // is left as it is (asking for a text never changes the tree).
    struct Kept {
        TKxVisitedAbs* item;
        WideString text;
    };
    std::vector<Kept> kept;
    kept.reserve(Items.size());
    for (TKxVisitedAbs* item : Items) {
        TKx_Node* node = asNode(item);
        if (node == nullptr) {
            kept.push_back({item, WideString()});
            continue;
        }
        WideString itemText = node->GetAsText();
        if (!isBlankText(itemText)) kept.push_back({item, std::move(itemText)});
    }
    WideString text;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (asNode(kept[i].item) == nullptr) continue;
        text += DmChars;
        text += kept[i].text;
        if (i + 1 < kept.size()) {
            TSourceToken* sep = separatorOf(kept[i + 1].item);
            text += sep != nullptr ? sep->AsText : WideString(u",");
        }
    }
    return text;
}

// Lists nested as first (last) items are followed in a loop, so a deep nesting of lists does not
// nest calls.
TSourceToken* TKx_List::GetStartToken() {
    TKx_List* list = this;
    for (;;) {
        if (list->Count() == 0) return nullptr;
        TKxVisitedAbs* first = list->Items.front();
        if (TSourceToken* t = asToken(first)) return t;
        TKx_Node* node = asNode(first);
        if (node == nullptr) return nullptr;
        auto* inner = dynamic_cast<TKx_List*>(node);
        if (inner == nullptr || std::strcmp(inner->ClassName(), "TKx_List") != 0)
            return node->GetStartToken();
        list = inner;
    }
}

TSourceToken* TKx_List::GetEndToken() {
    TKx_List* list = this;
    for (;;) {
        if (list->Count() == 0) return nullptr;
        TKxVisitedAbs* last = list->Items.back();
        if (TSourceToken* t = asToken(last)) return t;
        TKx_Node* node = asNode(last);
        if (node == nullptr) return nullptr;
        auto* inner = dynamic_cast<TKx_List*>(node);
        if (inner == nullptr || std::strcmp(inner->ClassName(), "TKx_List") != 0)
            return node->GetEndToken();
        list = inner;
    }
}

void TKx_List::p3_linebreak() {
    const TAlignStyle style = getalignoption();
    const TLinefeedsCommaOption comma = getcommaoption();
    for (int i = 0; i < Count(); ++i) {
        if (i + 1 < Count())
            p3_formatlfcomma(separatorOf(Items[static_cast<std::size_t>(i) + 1]), style, comma, 0,
                             i);
        // Stacked sort items line their ASC / DESC up in one column:
        //   a   ASC,
        //   bbb DESC
        TKx_Node* item = asNode(Items[static_cast<std::size_t>(i)]);
        if (style == asStacked && IsA(item, T_Attr)) {
            if (TSourceToken* sort = static_cast<TKx_Attr*>(item)->sortToken())
                getp3_aligntokens()->Add(sort);
        }
    }
}

void TKx_List::p3_align() {
    const TLinefeedsCommaOption comma = getcommaoption();
    if (gFmtOpt->commaInsideList) return;
    if (comma != lfBeforeComma && comma != lfbeforeCommaWithSpace) return;
    // A leading comma moves left so the items after it keep the first item's column:
    //   select a          select a
    //        , b    not       , b
    for (int i = 1; i < Count(); ++i) {
        TSourceToken* sep = separatorOf(Items[static_cast<std::size_t>(i)]);
        if (sep == nullptr) continue;
        int reduce = 1;
        if (sep->pp_spaceafter() == 1) ++reduce;
        sep->setpp_spacebefore(std::max(0, sep->pp_spacebefore() - reduce));
    }
}

// ---------------------------------------------------------------------------------------------
// TKxNameList

TKxNameList::TKxNameList(TKx_List* list) : TKx_Node(nullptr), NameList(list) {}

TKxNameList::~TKxNameList() { NameList = nullptr; }

TSourceToken* TKxNameList::GetName(int i) const {
    return NameList != nullptr ? asToken(NameList->GetItems(i)) : nullptr;
}

void TKxNameList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < Count(); ++i) {
            if (TKxVisitedAbs* name = NameList->GetItems(i)) name->Iterate(visitor);
            if (i + 1 < Count()) {
                if (TSourceToken* sep = separatorOf(NameList->GetItems(i + 1)))
                    sep->Iterate(visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

void TKxNameList::p3_linebreak() {
    const TKxFmtOpt& opt = *gFmtOpt;
    for (int i = 0; i + 1 < Count(); ++i)
        p3_formatlfcomma(separatorOf(NameList->GetItems(i + 1)), RunFieldListStyle(),
                         opt.Createtable_Fieldlist_Comma_option, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// TKxAsTextVisitor

void TKxAsTextVisitor::Convert() {
    if (RootNode == nullptr) return;
    ResultText.clear();
    RootNode->Iterate(this);
}

bool TKxAsTextVisitor::AcceptVisitor() {
    return Collecting && asToken(Visited) != nullptr;
}

void TKxAsTextVisitor::PreExecute(TKxVisitedAbs* obj) {
    TKx_Node* node = asNode(obj);
    if (node == nullptr) return;
    TKx_Node* current = CurrentNode();
    node->UseTokenText = current != nullptr ? current->UseTokenText : true;
    if (!node->AssignedText().empty() || takesTextWhole(node)) node->UseTokenText = false;
    Collecting = node->UseTokenText;
    NodeStack.push_back(node);
}

void TKxAsTextVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    if (!AcceptVisitor()) return;
    if (TKx_Node* current = CurrentNode())
        current->AsTextToken(static_cast<TSourceToken*>(obj), ResultText);
}

void TKxAsTextVisitor::PostExecute(TKxVisitedAbs* obj) {
    TKx_Node* node = asNode(obj);
    if (node == nullptr) return;
    if (!NodeStack.empty()) NodeStack.pop_back();
    TKx_Node* current = CurrentNode();
    Collecting = current != nullptr ? current->UseTokenText : true;
    if (!Collecting) return;
    if (takesTextWhole(node)) {
        ResultText += DmChars;
        ResultText += node->GetAsText();
        ResultText += DmChars;
    } else if (const WideString& assigned = node->AssignedText(); !assigned.empty()) {
        if (!ResultText.empty()) ResultText += DmChars;
        ResultText += assigned;
    }
}

}  // namespace zant
