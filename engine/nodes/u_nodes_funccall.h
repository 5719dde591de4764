// The function-call node TKx_FuncCall (plain calls and the special call forms: CONVERT, PARSE,
// TRANSLATE ... USING, the SQL/XML functions, MySQL CAST and GROUP_CONCAT), the part after a
// call's argument list TKx_AnalyticFunction (OVER, WITHIN GROUP, KEEP) and the single argument of
// MySQL CAST TKx_CastArg: resolution of the names they hold, text, XML, walk and layout.
// The nodes point at tokens and at nodes of the owner tree; they own only their default tokens.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/kxnode.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKxField;
class TCustomSqlStatement;
class TKx_AnalyticFunction;

/// TKx_FuncCall – one function call; tag T_FuncCall. Built by grammar actions, owned by the
/// owner tree; refers to its name, arguments, parentheses and parts without owning them.
/// `funcname` is normally set; the special forms may carry only `NameToken`, and every operation
/// then falls back to that token.
class TKx_FuncCall : public TKx_Node {
public:
    explicit TKx_FuncCall(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_FuncCall"; }

    // Filled by grammar actions:
    /// Override of the function's name; empty when none.
    WideString FunctionName;
    /// Override of the name's qualifier; empty when none.
    WideString FunctionPrefix;
    /// The function name as a qualified name; nullptr for special forms that keep NameToken.
    TKx_Attr* funcname = nullptr;
    /// The name keyword of a special form; read only when funcname is nullptr.
    TSourceToken* NameToken = nullptr;
    /// The call is written with a star as its only argument.
    bool HasStar = false;
    /// The argument list begins with DISTINCT (HasAll: with ALL).
    bool HasDistinct = false;
    bool HasAll = false;
    /// Arguments: tokens (a bare word; the comma before it is its SeparatorToken) or nodes (the
    /// comma before it is the node's SeparatorToken); not owned; nullptr for no arguments.
    TKx_List* Args = nullptr;
    /// Which special syntax the call has; fntNormal when plain.
    TKxFuncType FuncType = fntNormal;
    /// CONVERT, PARSE, TRY_PARSE: the value expression and the target type.
    TKx_Node* MainExpr = nullptr;
    TKx_Node* MainType = nullptr;
    /// The OVER, WITHIN GROUP or KEEP part after the call; nullptr when absent.
    TKx_AnalyticFunction* AnalyticFunction = nullptr;
    /// "(" after the name and ")" closing the call.
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// DISTINCT, ALL, or the star of a star call; nullptr when none.
    TSourceToken* QualifierToken = nullptr;
    /// SQL Server CONVERT: the data type written first; the words written after it (Token1 only
    /// together with Token2); the value and the optional style, each carrying the comma before it.
    TKx_Node* ConvertType = nullptr;
    TSourceToken* ConvertTypeToken2 = nullptr;
    TSourceToken* ConvertTypeToken1 = nullptr;
    TKx_Node* ConvertExpr = nullptr;
    TKx_Node* ConvertStyle = nullptr;
    /// TRANSLATE(x USING NCHAR_CS): USING and the word after it.
    TSourceToken* UsingToken = nullptr;
    TSourceToken* UsingTarget = nullptr;
    /// The argument nodes of XMLQUERY, XMLSERIALIZE, XMLELEMENT and XMLROOT; nullptr otherwise.
    TKx_Node* XmlQuery = nullptr;
    TKx_Node* XmlSerialize = nullptr;
    TKx_Node* XmlElement = nullptr;
    TKx_Node* XmlRoot = nullptr;

    /// Stores funcname; a name's last token becomes ttObjFunction (not UPDATE).
    void Setfuncname(TKx_Attr* name);
    void SetFunctionName(const WideString& text) { FunctionName = text; }
    void SetFunctionPrefix(const WideString& text) { FunctionPrefix = text; }
    /// FunctionName; else the last word of funcname; else the text of NameToken; else empty.
    WideString GetFunctionName();
    /// FunctionPrefix; else the qualifier of funcname; else empty.
    WideString GetFunctionPrefix();
    /// The function name, after its prefix and "." when there is one: dbo.fn(x) gives dbo.fn.
    WideString GetName() const override;
    /// StartToken; else the start token of funcname; else NameToken; else LeftParen.
    TSourceToken* GetStartToken() override;
    /// The text of argument i; empty for a bad index and for the USING clause of PARSE and the
    /// MySQL INTERVAL argument.
    WideString ArgAsTextByIndex(int i);
    /// Whether the whole name reads "decode" in any letter case.
    bool IsDecode();

    /// Resolves the names of the call for statement `owner` (a TCustomSqlStatement; without one
    /// only the name and the argument nodes are asked): the name, the star and token arguments
    /// as columns, the argument expressions, the analytic part. Raises nothing.
    void doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location);

    /// Makes the function-call printer TKx_FuncCallPP (engine/printers) once.
    void CreatePP() override;
    /// One line: name, "(", qualifier and a blank, arguments joined by their separators, USING,
    /// ")", then a blank and the analytic part.
    WideString GetAsText() override;
    /// "<funccall>", the name, the parentheses, qualifier and "<funcargs>" with one "<funcarg>"
    /// per argument, each piece on its own line, "</funccall>".
    WideString GetAsXmlText() override;
    /// The name (marked as a function name), "(", the qualifier, the arguments with the
    /// separators between them, USING, ")", the analytic part.
    void Iterate(TKxVisitorAbs* visitor) override;

    void p3_space() override;
    void p3_linebreak() override;
    void p3_align() override;
    void p3_subnode() override;

private:
    /// The token the argument layouts are anchored at: the start of the name.
    TSourceToken* nameStartToken();
    /// The column report of a token: the token becomes a column of the statement.
    void reportColumn(TCustomSqlStatement* stmt, TSourceToken* token, TKxOwnerLocation location);
    /// The field records made by reportColumn, per token, so a call resolved again for the same
    /// statement reuses them rather than giving the statement a second record of one column.
    std::unordered_map<const TSourceToken*, TKxField*> madeFields_;
    TCustomSqlStatement* madeFieldsStmt_ = nullptr;
};

/// TKx_AnalyticFunction – what follows a call's arguments: OVER ( PARTITION BY ... ORDER BY ...
/// ROWS/RANGE ... ), and in Oracle WITHIN GROUP ( ORDER BY ... ) and KEEP ( ... ); tag
/// T_AnalyticFunction. The five default tokens are made by the constructor and owned by the
/// node; a grammar that saw the words stores the written tokens instead. Everything else
/// belongs to the parser.
class TKx_AnalyticFunction : public TKx_Node {
public:
    explicit TKx_AnalyticFunction(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_AnalyticFunction"; }

    /// PARTITION and BY; default texts "partition" and "by".
    TSourceToken* PartitionToken = nullptr;
    TSourceToken* ByToken = nullptr;
    /// OVER, default "over"; nullptr for a WITHIN GROUP or KEEP part written without OVER.
    TSourceToken* OverToken = nullptr;
    /// "(" and ")" of the window; defaults "(" and ")".
    TSourceToken* LeftParen = nullptr;
    TSourceToken* RightParen = nullptr;
    /// The partition expressions; nullptr when none.
    TKx_List* PartitionList = nullptr;
    /// ORDER BY inside OVER: raw tokens the two or three keywords, Node5 the list of sort items,
    /// each later item carrying the comma before it; nullptr when none.
    TKx_DummyNode* OrderByNode = nullptr;
    /// The window frame: Token1 ROWS or RANGE, the raw tokens of Node1 the frame's words.
    TKx_DummyNode* WindowNode = nullptr;
    /// Oracle KEEP ( DENSE_RANK FIRST|LAST ORDER BY ... ); nullptr when none.
    TKx_Node* KeepClause = nullptr;
    /// WITHIN GROUP ( ORDER BY ... ); nullptr when absent.
    TSourceToken* WithinToken = nullptr;
    TSourceToken* GroupToken = nullptr;
    TSourceToken* WithinLeftParen = nullptr;
    TSourceToken* WithinRightParen = nullptr;
    /// ORDER BY inside WITHIN GROUP, built like OrderByNode.
    TKx_DummyNode* WithinOrderByNode = nullptr;

    /// Resolves the partition expressions and the sort items of OVER; nothing without OVER.
    void doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location);
    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsText() override;
    /// As GetAsText from pretty texts; the third ORDER keyword is not written.
    WideString GetAsPrettyText() override;
    /// PARTITION and the first ORDER keyword start new lines indented by option IdentLen.
    void p3_linebreak() override;
    void p3_subnode() override {}

private:
    WideString buildText(bool pretty);
};

/// TKx_CastArg – the single argument of MySQL CAST: value AS type; tag T_CastArg. All three
/// fields are set by the grammar; text, pretty text and XML come from the walk.
class TKx_CastArg : public TKx_Node {
public:
    explicit TKx_CastArg(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_CastArg"; }

    TKx_Node* CastExpr = nullptr;
    TSourceToken* CastAsToken = nullptr;
    /// The target type (a TKx_TypeName).
    TKx_Node* CastType = nullptr;

    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
