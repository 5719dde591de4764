// Small nodes of the grammars: the data type name TKx_TypeName, the general-purpose holder
// TKx_DummyNode, the DISTINCT / ALL / UNIQUE qualifier TKx_SelectDistinct, and two declared
// classes no grammar builds (TKx_TrimList, TKx_ParamNo). They point at tokens of the statement's
// token list and never own them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kxmadeonuse.h"
#include "core/kxnode.h"

namespace zant {

class TKx_DummyNode;

/// TKx_TypeName – the data type of a column, variable, parameter or CAST target; tag T_TypeName.
/// DataType chooses the text form. The comma between precision and scale is the node base's
/// SeparatorToken2. Built by grammar actions with the parser as owner.
class TKx_TypeName : public TKx_Node {
public:
    explicit TKx_TypeName(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_TypeName"; }

    /// Third word of a multi-word type name; nullptr when absent.
    TSourceToken* _stTypename3 = nullptr;
    /// Second word (DOUBLE PRECISION); for %TYPE / %ROWTYPE the word TYPE or ROWTYPE.
    TSourceToken* _stTypename2 = nullptr;
    /// First word; for %TYPE / %ROWTYPE the percent sign.
    TSourceToken* _stTypename = nullptr;
    /// Slots the grammars and statements fill and read; nothing here reads them.
    int32_t IntSlot1 = 0;
    int32_t IntSlot2 = 0;
    /// The object of %TYPE / %ROWTYPE, the name of a user-defined type, or the schema of XML(...).
    TKx_Node* TypeNode = nullptr;
    TKxComponent* PtrSlot1 = nullptr;
    TKxComponent* PtrSlot2 = nullptr;
    /// The values of ENUM(...) and SET(...); nullptr when none.
    TKx_List* ValueList = nullptr;
    int32_t IntSlot3 = -9999;
    int32_t IntSlot4 = -9999;
    /// The kind of type; chooses the text form; lfdNone at creation.
    TKxFieldDataType DataType = lfdNone;
    /// Further slots, made on first use: no grammar of this build fills them, and every
    /// variable and parameter has a type.
    struct TMoreSlots {
        TKxComponent* PtrSlot3 = nullptr;
        TKxComponent* PtrSlot4 = nullptr;
        WideString TextSlot1;
        WideString TextSlot2;
        int32_t IntSlot5 = -9999;
        int32_t IntSlot6 = -9999;
        int32_t IntSlot7 = -9999;
        int32_t IntSlot8 = -9999;
        int32_t IntSlot9 = -9999;
        int32_t IntSlot10 = -9999;
    };
    TMadeOnUse<TMoreSlots> MoreSlots;
    TSourceToken* _stPrecision = nullptr;        ///< length or precision
    TSourceToken* _stScale = nullptr;            ///< scale; INTERVAL: fractional seconds
    TSourceToken* _stPrecisionSuffix = nullptr;  ///< written right after the precision (2G)
    TSourceToken* _stLeftParen = nullptr;
    TSourceToken* _stRightParen = nullptr;
    TSourceToken* _stLeftParen2 = nullptr;   ///< "(" of the second INTERVAL precision
    TSourceToken* _stRightParen2 = nullptr;  ///< ")" of the second INTERVAL precision
    TSourceToken* _stPrefix = nullptr;       ///< word before the type name
    TSourceToken* _stMiddleWord = nullptr;   ///< word after the suffix groups, before _stTypename2
    TSourceToken* _stWith = nullptr;         ///< WITH [LOCAL] TIME ZONE
    TSourceToken* _stLocal = nullptr;
    TSourceToken* _stTime = nullptr;
    TSourceToken* _stZone = nullptr;
    /// A three-word group after TrailerGroup; the second and third words are written whenever the
    /// first is set.
    TSourceToken* _stTrailer = nullptr;
    TSourceToken* _stTrailer2 = nullptr;
    TSourceToken* _stTrailer3 = nullptr;
    /// Word after the precision inside the parentheses, after a blank (20 CHAR).
    TSourceToken* _stPrecisionQualifier = nullptr;
    TSourceToken* _stInterval = nullptr;   ///< INTERVAL
    TSourceToken* _stFromField = nullptr;  ///< YEAR, DAY
    TSourceToken* _stTo = nullptr;         ///< TO
    TSourceToken* _stToField = nullptr;    ///< MONTH, SECOND
    /// Keyword groups (TKx_DummyNode) written right after _stTypename; nullptr when none.
    TKx_List* SuffixGroups = nullptr;
    TSourceToken* _stSuffix = nullptr;  ///< words after the closing parenthesis
    /// The array suffix INTEGER[] [10]: one TKx_DummyNode a dimension with "[" in Token1, the
    /// bound in Token2 (nullptr when unbounded) and "]" in Token3; nullptr when none.
    TKx_List* ArrayBounds = nullptr;
    TSourceToken* _stSuffix2 = nullptr;
    /// Up to five words written after the suffix words; nullptr when none.
    TKx_DummyNode* TrailerGroup = nullptr;
    TSourceToken* _stPrefix2 = nullptr;  ///< second word before the type name

    /// Store the token and mark it as a data type name.
    void Set_stTypename(TSourceToken* token);
    void Set_stTypename2(TSourceToken* token);
    void Set_stTypename3(TSourceToken* token);

    /// AssignedText when set; else the text form chosen by DataType.
    WideString GetAsText() override;
    /// The same form from pretty texts; marks the type words first; ignores AssignedText.
    WideString GetAsPrettyText() override;
    /// "<typename>" + the plain text + "</typename>".
    WideString GetAsXmlText() override;
    /// Visits the tokens and nodes of the chosen form in text order.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Blanks inside and after the parentheses (option WSPadding_ParenthesesOfTypename).
    void p3_space() override;

private:
    /// One piece of the text form: a token or a node (or a value list), with or without a blank
    /// before it. A piece with neither writes only its blank.
    struct Piece {
        TSourceToken* token = nullptr;
        TKx_Node* node = nullptr;
        TKx_List* values = nullptr;
        bool blankBefore = false;
    };
    /// The pieces of the form chosen by DataType, in text order.
    std::vector<Piece> pieces() const;
    WideString buildText(bool pretty);
};

/// TKx_DummyNode – holder of the keyword tokens of a small clause; tag T_DummyNode. Each grammar
/// action and statement uses the slots in its own way. Keeps the base Iterate and text forms.
class TKx_DummyNode : public TKx_Node {
public:
    explicit TKx_DummyNode(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_DummyNode"; }

    /// Form or kind numbers; -9999 (not given) at creation.
    int32_t Int1 = -9999;
    int32_t Int2 = -9999;
    int32_t Int3 = -9999;
    int32_t Int4 = -9999;
    /// Texts a grammar action keeps with the clause; out of line, as few clauses have one.
    TSideText Str1;
    TSideText Str2;
    /// Child nodes (a slot may hold a TKx_List); Node1 is the fallback of the start token.
    TKx_Node* Node1 = nullptr;
    TKx_Node* Node2 = nullptr;
    TKx_Node* Node3 = nullptr;
    TKx_Node* Node4 = nullptr;
    TKx_Node* Node5 = nullptr;
    TKx_Node* Node6 = nullptr;
    /// The clause's keyword tokens in source order; nullptr when absent.
    TSourceToken* Token1 = nullptr;
    TSourceToken* Token2 = nullptr;
    TSourceToken* Token3 = nullptr;
    TSourceToken* Token4 = nullptr;
    TSourceToken* Token5 = nullptr;
    TSourceToken* Token6 = nullptr;
    TSourceToken* Token7 = nullptr;
    TSourceToken* Token8 = nullptr;

    void setAllTokens(TSourceToken* t1, TSourceToken* t2, TSourceToken* t3, TSourceToken* t4,
                      TSourceToken* t5, TSourceToken* t6, TSourceToken* t7, TSourceToken* t8);
    /// Appends every token of `list` to the raw tokens, in order; nothing for nullptr.
    void appendRawTokens(const TSourceTokenList* list);
    /// The pretty texts of the set tokens; every set token but Token1 gets a blank in front.
    WideString AllTokensAsPrettyText();
    /// Visits the set tokens of Token1 … Token8 in order.
    void IterateAllTokens(TKxVisitorAbs* visitor);
    /// StartToken; else Token1; else the first raw token; else Node1's start token; else nullptr.
    TSourceToken* GetStartToken() override;
    /// EndToken; else the last raw token; else nullptr (Token1 … Token8 are not consulted).
    TSourceToken* GetEndToken() override;

    /// Token1 … Token8 by number 1 to 8; nullptr for another number.
    TSourceToken* tokenAt(int n) const;
};

/// TKx_SelectDistinct – the DISTINCT / ALL / UNIQUE qualifier of a query block; tag
/// T_SelectDistinct. The raw tokens hold the keyword, or DISTINCT, ON, "(" and ")".
class TKx_SelectDistinct : public TKx_Node {
public:
    explicit TKx_SelectDistinct(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_SelectDistinct"; }

    TDistinctType DistinctType = dtNone;
    /// The keyword token; a qualifier without one is dropped by the SELECT statement.
    TSourceToken* _stDistinct = nullptr;
    /// The expressions of DISTINCT ON; nullptr when none.
    TKx_List* OnList = nullptr;

    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    WideString buildText(bool pretty);
};

/// TKx_TrimList – the arguments of TRIM; tag T_TrimList. No grammar builds it.
class TKx_TrimList : public TKx_Node {
public:
    explicit TKx_TrimList(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_TrimList"; }

    TKx_Node* TrimChar = nullptr;
    TKx_List* Args = nullptr;
    int32_t TrimMode = 0;  ///< 1: TrimChar and the first raw token are visited first

    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_ParamNo – a parameter number; tag T_ParamNo. No grammar builds it.
class TKx_ParamNo : public TKx_Node {
public:
    explicit TKx_ParamNo(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_ParamNo"; }

    int32_t IntSlot1 = 0;
    int32_t IntSlot2 = 0;
};

// iterateExprList stays beside IterateExprlist of kxexpression.h: it also takes SeparatorToken2,
// which the values of ENUM and SET types use.

/// Visits the items and, before every item but the first, its separator when it has one.
void iterateExprList(TKx_List* list, TKxVisitorAbs* visitor);

}  // namespace zant
