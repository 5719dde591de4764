// TKx_Node, the base of every syntax-tree node and of every statement: kind tag, place among
// statement, parser and dialect, first and last token, the three text forms, and the steps and
// shared operations of the layout engine (implemented in kxlayout.cpp). Also the list node
// TKx_List, the name list TKxNameList, the text-building visitor TKxAsTextVisitor and the small
// helpers that create and test nodes. Nodes point at tokens; they never own or copy them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxbasevisitor.h"
#include "core/kxerror.h"
#include "core/kxsidetext.h"

namespace zant {

class TSourceToken;
class TSourceTokenList;
class TCustomSqlStatement;
class TKxTable;
class TKx_Node;
class TKx_List;
class TKxNodeWriter;

/// TCustomPP – a node's printer: the object whose pretty text `TKx_Node::GetAsPrettyText` returns
/// once a node class created one in `CreatePP`. Created with the node as owner (owner tree), so
/// it is freed with the node. Declared here because every node holds one; the printer classes
/// themselves live in engine/printers.
/// What a printer's last GetAsPrettyText answered: its formatted text, or text as written in
/// its place (all of it or some parts), and why.
enum TPrintAnswer : int {
    /// The formatted text.
    paPrinted,
    /// The formatted text, with some parts written as they stand: their printed text did not
    /// read back as their tokens, or they have no printer.
    paPartsAsWritten,
    /// The owner's text as written: the printed text did not read back as its tokens.
    paOwnText,
    /// The owner's text as written: the statement does not parse.
    paNotParsed,
    /// The owner's text as written: the printers nest deeper than the stack holds.
    paTooDeep,
    /// The owner's text as written: no printer writes this kind of owner.
    paNoPrinter,
};

class TCustomPP : public TKxComponent {
public:
    explicit TCustomPP(TKxComponent* AOwner = nullptr) : TKxComponent(AOwner) {}
    const char* ClassName() const override { return "TCustomPP"; }
    /// Width to which an enclosing printer asks this one to pad its first column (routine
    /// parameters, declared variables); 0 at creation, which pads nothing.
    int32_t AlignWidth = 0;
    /// What the last GetAsPrettyText answered; paPrinted before the first call.
    TPrintAnswer LastAnswer = paPrinted;
    /// Whether the last GetAsPrettyText answered text as written, whole or in parts, instead of
    /// the formatted text.
    bool AnsweredAsWritten() const { return LastAnswer != paPrinted; }
    /// The printer's pretty text of its owner; this base answers a fixed message, every
    /// concrete printer overrides it.
    virtual WideString GetAsPrettyText() {
        return u"Abstract class of Pretty printer can not return pretty text";
    }
};

/// EKxLayoutTooDeep – raised when a layout or a token search goes deeper than
/// kMaxNodeNestingDepth; the caller records it as the statement's error and hands the statement to
/// the fallback formatter, so a very deep tree never exhausts the stack.
class EKxLayoutTooDeep : public EKxError {
public:
    using EKxError::EKxError;
};

/// The deepest nesting that layout (`ppv3`) and the node walks follow; beyond it they raise
/// EKxLayoutTooDeep (layout) or stop the walk and report it (visits, see TKxVisitorAbs). Above
/// what the grammar's stack (kLrStackSize, 1280 entries) can build, so every statement the parser
/// accepts is laid out (1,270 nested parentheses nest about 2,500 nodes), and within the stack of
/// a thread (8 MB) even with the sanitizers' larger frames.
inline constexpr int32_t kMaxNodeNestingDepth = 2800;

/// TKxLayoutLevels – layout levels entered by code that lays a chain of nodes out in a loop
/// instead of nesting ppv3 calls; they count against kMaxNodeNestingDepth as those calls would,
/// and all are left when the object ends.
class TKxLayoutLevels {
public:
    TKxLayoutLevels() = default;
    ~TKxLayoutLevels();
    TKxLayoutLevels(const TKxLayoutLevels&) = delete;
    TKxLayoutLevels& operator=(const TKxLayoutLevels&) = delete;
    /// One level more; raises EKxLayoutTooDeep, as ppv3 does, past the limit.
    void enter();

private:
    int32_t entered_ = 0;
};

/// TKxNestedShifts – while one lives on this thread, the shift of a node's tokens
/// (p3_adjustOffset) keeps which tokens its walk moved, and the shift of a node around it moves
/// those again without walking their range. For shifts made innermost first with no line break
/// changed between them (a chain of nodes each inside the one before); the others walk as always.
class TKxNestedShifts {
public:
    TKxNestedShifts();
    ~TKxNestedShifts();
    TKxNestedShifts(const TKxNestedShifts&) = delete;
    TKxNestedShifts& operator=(const TKxNestedShifts&) = delete;
};

/// TKx_Node – base of every syntax-tree node and statement. Created by grammar actions (through
/// the parser's node factory) or by statements, owned through the owner tree, freed by its owner.
/// Owns its RawTokens and p3_aligntokens lists (not their tokens) and nothing else.
class TKx_Node : public TKxVisitedAbs {
public:
    explicit TKx_Node(TKxComponent* AOwner = nullptr);
    ~TKx_Node() override;
    const char* ClassName() const override { return "TKx_Node"; }
    TKx_Node* AsKxNode() override { return this; }
    /// The node as a statement; nullptr for every node that is not one.
    virtual TCustomSqlStatement* AsStatement() { return nullptr; }
    /// The node as a table of a statement; nullptr for every node that is not one. A virtual
    /// call: a failed dynamic_cast across the library compares class names.
    virtual TKxTable* AsTable() { return nullptr; }

    // The fields are grouped by size, the small ones first in one word after the component's,
    // so that the base ends without padding: a statement makes a node for every phrase and
    // padding would cost on each. What few nodes carry lives in a block of its own (see Side),
    // the component's extension block, made on the first write of a value other than the
    // field's initial one.

    /// Scratch flag of the text-building visitor: whether tokens below contribute their text.
    bool UseTokenText : 1 = true;
    // Scratch of the expression traversal:
    uint8_t VisitCount : 2 = 0;  ///< 0, 1 or 2
    /// The clause the node belongs to; elUnknown when not known.
    TKxOwnerLocation Location = elUnknown;
    TDbVendor DBVendor = DbVMssql;
    /// Scratch of the expression traversals.
    TKxOpType FlattenConnector = Expr_Unknown;
    /// The node's kind; each node class sets its own tag in its constructor. T_Invalid at start.
    TNodeTag NodeTag = T_Invalid;
    /// Layout depth: 1 for a root, the parent's depth + 1 otherwise. Layout stops far below
    /// the range (kMaxNodeNestingDepth).
    int16_t p3_depth = 0;

    // Set by grammar actions and statements:
    /// The statement the node belongs to; nullptr at creation.
    TCustomSqlStatement* OwnerStmt = nullptr;
    /// First and last token; set by grammar actions, or found and kept on first request.
    TSourceToken* StartToken = nullptr;
    TSourceToken* EndToken = nullptr;
    /// First and last token that the walk of an enclosing node met inside this one (see
    /// TKxGetTokenVisitor): GetStartToken and GetEndToken take them instead of walking the node
    /// again. Kept apart from StartToken and EndToken, which some nodes read as the grammar set
    /// them. nullptr until such a walk has passed the node.
    TSourceToken* WalkedStart = nullptr;
    TSourceToken* WalkedEnd = nullptr;
    /// Tokens a grammar or statement collected for this node; made (not owning) by GetRawTokens.
    std::unique_ptr<TSourceTokenList> RawTokens;
    /// As a list item: the separator (normally a comma) written before the node; nullptr if none.
    TSourceToken* SeparatorToken = nullptr;
    /// On a statement's raw root node, the semicolon ending the statement; nullptr if none.
    TSourceToken* SemicolonToken = nullptr;

    // Set by the layout engine (ppv3):
    /// The node whose p3_subnode laid this node out; nullptr for a root.
    TKx_Node* p3_parent = nullptr;

    /// The clauses enclosing the node, inherited from the layout parent.
    TKxOwnerLocations p3_ownerlocations;

private:
    struct Side;
    /// The fields few nodes set (see Side), in the component's extension block; nullptr while
    /// all hold their initial values.
    Side* rare() const;

public:

    // The fields kept in the side block, read and written through these accessors.

    /// Text given by SetAsText; when not empty it stands for the node's text. Few nodes have one.
    const WideString& AssignedText() const;
    void SetAssignedText(const WideString& text);
    /// Second separator slot: the comma between precision and scale of a data type; list writers
    /// fall back to it when SeparatorToken is nullptr.
    TSourceToken* SeparatorToken2() const { return rare() ? rare()->SeparatorToken2 : nullptr; }
    void SetSeparatorToken2(TSourceToken* token);
    /// The node's printer, made by CreatePP and owned through the owner tree; nullptr if none.
    TCustomPP* CustomPP() const { return rare() ? rare()->CustomPP : nullptr; }
    void SetCustomPP(TCustomPP* printer);
    /// Free owner reference set by SetMyOwner; not owning; nullptr at creation.
    TKxComponent* MyOwner() const { return rare() ? rare()->MyOwner : nullptr; }
    /// Plain values kept for the code that sets them.
    int32_t StartPos() const { return rare() ? rare()->StartPos : -1; }
    int32_t EndPos() const { return rare() ? rare()->EndPos : -1; }
    int32_t PPStartPos() const { return rare() ? rare()->PPStartPos : 0; }
    int32_t PPLength() const { return rare() ? rare()->PPLength : 0; }
    int32_t NodeDummyTag() const { return rare() ? rare()->NodeDummyTag : 0; }
    /// Scratch of the node-level writers: their text and the width of its last line.
    const WideString& p3_text() const;
    void Setp3_text(const WideString& text);
    int32_t p3_linewidth() const { return rare() ? rare()->p3_linewidth : 0; }
    /// Tokens to line up in one column by p3_alignsubnode; nullptr until getp3_aligntokens made
    /// the list (not owning), empty between layouts.
    TSourceTokenList* p3_aligntokens() const {
        return rare() ? rare()->p3_aligntokens.get() : nullptr;
    }

    // Setters.
    void setStartToken(TSourceToken* token) { StartToken = token; }
    void setEndToken(TSourceToken* token) { EndToken = token; }
    /// Sets OwnerStmt; when this node is itself a statement, a given statement also lists it
    /// among its child nodes (its nested statements).
    void SetOwnerStmt(TCustomSqlStatement* stmt);
    void SetMyOwner(TKxComponent* value);
    void SetDBVendor(TDbVendor value) { DBVendor = value; }
    void SetStartPos(int32_t value);
    void SetEndPos(int32_t value);
    void SetPPStartPos(int32_t value);
    void SetPPLength(int32_t value);
    void SetNodeDummyTag(int32_t value);
    /// RawTokens, made empty and not owning on first use.
    TSourceTokenList* GetRawTokens();

    // Node-level writers (kxnodewriter.cpp; see TKxNodeWriter for the rules).
    /// Writes the node's tokens from its start to its end token into p3_text as laid out, in
    /// `format`; the other three parameters are not used. Nothing happens without a start or
    /// an end token.
    virtual void p3_outputsql(TOutputFmt format, bool = false, bool = false, int32_t = 0);
    const WideString& p3_gettext() const { return p3_text(); }
    void p3_writelinebreak(int32_t n, TOutputFmt format);
    void p3_writespace(int32_t n, TOutputFmt format, bool atLineStart);
    void p3_writestring(const WideString& text, int32_t length, bool lineBreak, TOutputFmt format,
                        bool breakable);
    void p3_writetoken(TSourceToken* token, TOutputFmt format);
    void p3_writetokeninhtml(TSourceToken* token, TOutputFmt format);
    void p3_writetokeninrtf(TSourceToken* token, TOutputFmt format);
    static bool p3_isbreakable(TSourceToken* token);
    /// The writer over p3_text, made on first use and kept, so the calls of one text see each
    /// other.
    TKxNodeWriter& p3_getwriter();
    /// Drops the writer: a new text remembers nothing of the last one.
    void p3_resetwriter();

    // Text forms.
    /// Makes the node's printer (CustomPP); base: nothing.
    virtual void CreatePP() {}
    /// Plain SQL: the text TKxAsTextVisitor collects over the node's Iterate.
    virtual WideString GetAsText();
    /// Stores AssignedText.
    virtual void SetAsText(const WideString& text) { SetAssignedText(text); }
    /// CustomPP's pretty text when a printer is set, else GetAsText.
    virtual WideString GetAsPrettyText();
    /// The tree XML of TKxParseTree2XMLVisitor with this node as root.
    virtual WideString GetAsXmlText();
    /// EndToken when set; else, for a statement not parsed yet, the last token of its own list
    /// with comments counted (not kept); else the last solid token a walk reaches (the first
    /// token when none is solid), kept in EndToken. nullptr when no token is found.
    virtual TSourceToken* GetEndToken();
    /// StartToken when set; else the first token a walk reaches, kept in StartToken.
    /// GetStartToken, GetEndToken, GetAsText and GetAsXmlText raise EKxLayoutTooDeep when the
    /// walk they need goes deeper than kMaxVisitDepth, rather than answer from part of the tree.
    virtual TSourceToken* GetStartToken();
    /// The node that stands for this one in the statement model; base: the node itself.
    virtual TKx_Node* GetRawNode() { return this; }
    /// Appends one token to a text under construction, with the blanks, line breaks and comments
    /// (as one blank each) that follow it in its list.
    virtual void AsTextToken(TSourceToken* token, WideString& text);

    // Layout steps (base behaviour: nothing, except p3_alignsubnode); see kxlayout.cpp.
    virtual void p3_preprocess() {}
    virtual void p3_space() {}
    virtual void p3_linebreak() {}
    virtual void p3_align() {}
    virtual void p3_subnode() {}
    /// Lines the tokens of p3_aligntokens up at the largest offset among them, then empties it.
    virtual void p3_alignsubnode();
    virtual void p3_collectaligntoken() {}
    /// The list style of the node; base: option DefaultAlignStype.
    virtual TAlignStyle getalignoption();
    /// The comma placement of the node; base: option DefaultCommaOption.
    virtual TLinefeedsCommaOption getcommaoption();
    /// Lays out the node and its subtree: the steps above, then the shift to where the node
    /// stands, then line breaking. Raises EKxLayoutTooDeep past kMaxNodeNestingDepth.
    virtual void ppv3(TKx_Node* parent, bool forceBreak, int32_t indent, int32_t shift,
                      TSourceToken* anchorToken, TKxOwnerLocation location);
    /// Comma placement in text built as a string (the printers).
    virtual WideString formatlfcomma(const WideString& text, const WideString& commaText,
                                     TAlignStyle style, TLinefeedsCommaOption commaOption);

    // Shared layout operations (kxlayout.cpp).
    /// The column at which the token's text starts, from layout attributes alone; 0 for nullptr.
    /// With fromNodeStart the walk back stops at the node's start token.
    int32_t p3_TokenOffset(TSourceToken* token, bool fromNodeStart);
    /// 0 for the same token, else offset(token2) − offset(token1).
    int32_t p3_h_len(TSourceToken* token1, TSourceToken* token2);
    /// The token at which a line broken at `token` restarts its indentation; nullptr if none.
    TSourceToken* p3_starttokenofnode(TSourceToken* token);
    /// Shifts the line starts of start..end (see kxlayout.cpp).
    void p3_adjustOffset(TSourceToken* start, TSourceToken* end, bool forceBreak, int32_t indent,
                         int32_t shift, bool add, TSourceToken* anchor, TKx_Node* node);
    void p3_adjustOffsetbypos(bool forceBreak, int32_t indent, int32_t shift, bool add,
                              TKx_Node* node);
    void p3_adjustOffsetbytoken(bool forceBreak, int32_t indent, TSourceToken* anchorToken,
                                bool add, TKx_Node* node);
    void p3_adjustOffsetbyposaftertoken(bool forceBreak, int32_t indent, int32_t shift, bool add,
                                        TSourceToken* anchor);
    void p3_adjustOffsetWithStartEndToken(TSourceToken* start, TSourceToken* end, bool forceBreak,
                                          int32_t indent, int32_t shift, bool add);
    /// Sets the line breaks and blanks of one list separator; nothing for nullptr.
    void p3_formatlfcomma(TSourceToken* comma, TAlignStyle style, TLinefeedsCommaOption commaOption,
                          int32_t indent, int32_t index);
    /// The extra indent the comma placement gives the items after the first.
    int32_t offsetduetolfcomma(TAlignStyle style, TLinefeedsCommaOption commaOption);
    /// Pads a token to `width` characters with blanks after (padAfter) or before it.
    void p3_KxFormat(TSourceToken* token, int32_t width, bool padAfter);
    /// p3_aligntokens, made empty and not owning on first use.
    TSourceTokenList* getp3_aligntokens();
    /// Breaks the lines of the node's tokens that grow longer than option LineWidth; only the
    /// root of a layout (no p3_parent) does, when every line has its final column.
    void p3_maxline();
    /// Whether p3_maxline breaks this node before its start token rather than inside it:
    /// true for a qualified name; expression nodes add the unary expression.
    virtual bool breaksAtNodeStart() const { return NodeTag == T_Attr; }

private:
    /// The column of the node's start token counted back to anchorToken.
    int32_t columnFromAnchor(TSourceToken* anchorToken);

    /// The fields few nodes set: a statement's writer text, a printer, an assigned text, a
    /// second separator, the plain values. Made by side() on the first write that is not the
    /// initial value; owned.
    struct Side : TExtension {
        WideString AssignedText;
        WideString p3_text;
        /// The writer of p3_text and p3_linewidth; made by p3_getwriter; owned.
        std::unique_ptr<TKxNodeWriter> p3_writer;
        std::unique_ptr<TSourceTokenList> p3_aligntokens;
        TSourceToken* SeparatorToken2 = nullptr;
        TCustomPP* CustomPP = nullptr;
        TKxComponent* MyOwner = nullptr;
        int32_t StartPos = -1;
        int32_t EndPos = -1;
        int32_t PPStartPos = 0;
        int32_t PPLength = 0;
        int32_t NodeDummyTag = 0;
        int32_t p3_linewidth = 0;
        ~Side();
    };
    Side& side();
};

inline TKx_Node::Side* TKx_Node::rare() const { return static_cast<Side*>(extension()); }

/// TKx_List – an ordered sequence of nodes and tokens; NodeTag T_List. Does not own its items.
/// Iterate does nothing: the node that owns a list visits the list's items itself.
class TKx_List : public TKx_Node {
public:
    explicit TKx_List(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_List"; }

    /// The items in order, each a TKx_Node or a TSourceToken.
    std::vector<TKxVisitedAbs*> Items;

    /// Appends; the new index.
    int Add(TKxVisitedAbs* item);
    /// Inserts before index i (appends when i is past the end).
    void Insert(int i, TKxVisitedAbs* item);
    /// Takes the item at i out of the list without freeing it; nothing for a bad index.
    void Remove(int i);
    void Clear() { Items.clear(); }
    int Count() const { return static_cast<int>(Items.size()); }
    /// The item at i; nullptr for a bad index.
    TKxVisitedAbs* GetItems(int i) const;

    /// AssignedText when set; else, skipping node items whose text is blank (the list is not
    /// changed), a blank and each node item's text, separated by the next item's separator text
    /// or ",".
    WideString GetAsText() override;
    /// The first item (a token) or its start token; nullptr for an empty list; not kept.
    TSourceToken* GetStartToken() override;
    /// The last item (a token) or its end token; nullptr for an empty list; not kept.
    TSourceToken* GetEndToken() override;
    void Iterate(TKxVisitorAbs*) override {}
    /// Places the separators between the items by getalignoption and getcommaoption.
    void p3_linebreak() override;
    /// With a leading comma, pulls each separator back so the items keep the first's column.
    void p3_align() override;
};

/// TKxNameList – a list of name tokens handed to the constructor; neither owns nor frees it.
class TKxNameList : public TKx_Node {
public:
    explicit TKxNameList(TKx_List* list);
    ~TKxNameList() override;
    const char* ClassName() const override { return "TKxNameList"; }

    /// The names; not owned; may be nullptr.
    TKx_List* NameList = nullptr;

    int Count() const { return NameList != nullptr ? NameList->Count() : 0; }
    using TKx_Node::GetName;
    /// The i-th name; nullptr when it is not a token.
    TSourceToken* GetName(int i) const;
    /// Visits the names, each later one preceded by its separator when it has one, between the
    /// visitor's PreExecute and PostExecute of this list.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Places the separators by the CREATE TABLE field-list options.
    void p3_linebreak() override;
};

/// TKxAsTextVisitor – builds a node's plain text from the tokens its walk offers.
class TKxAsTextVisitor : public TKxVisitorAbs {
public:
    TKxAsTextVisitor() = default;
    const char* ClassName() const override { return "TKxAsTextVisitor"; }

    TKx_Node* RootNode = nullptr;  ///< the node whose text is built
    WideString ResultText;
    /// The nodes being visited, innermost last; not owned.
    std::vector<TKx_Node*> NodeStack;
    /// Whether token texts are being collected; true at creation.
    bool Collecting = true;

    /// The top of NodeStack; nullptr when empty.
    TKx_Node* CurrentNode() const { return NodeStack.empty() ? nullptr : NodeStack.back(); }
    /// Nothing without RootNode; else clears ResultText and walks RootNode.
    void Convert();

    bool AcceptVisitor() override;
    void PreExecute(TKxVisitedAbs* obj) override;
    void Execute(TKxVisitedAbs* obj) override;
    void PostExecute(TKxVisitedAbs* obj) override;
};

// Helpers that create and test nodes.

/// False for nullptr; otherwise whether the token's type is not in NonSolidToken.
bool IsSolidToken(const TSourceToken* token);
/// The node's NodeTag; T_Invalid for nullptr.
TNodeTag nodeTag(const TKx_Node* node);
/// Whether the node exists and carries `tag`.
bool IsA(const TKx_Node* node, TNodeTag tag);
/// A new node of class T, made without owner.
template <typename T>
T* makenode() {
    return new T(nullptr);
}
/// The item as a token or a node; nullptr when it is the other kind (or nullptr).
TSourceToken* asToken(TKxVisitedAbs* item);
TKx_Node* asNode(TKxVisitedAbs* item);

}  // namespace zant
