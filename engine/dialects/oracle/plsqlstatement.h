// PL/SQL statement and node classes (Oracle dialect): the objects the PL/SQL grammar builds for a
// unit, with the fields its actions fill. Executable statements and declarations derive from
// TKxPlsql_Stmt (a full statement of the model), the parts that are no statements from
// TKxPlsql_Node. Name resolution reads the label, subprogram and trigger hooks. Blocks,
// declarations and the simple statements bind, rebuild, walk and lay out in plsqlstmt*.cpp; the
// other classes keep the statement base's behaviour.
#pragma once

#include <vector>

#include <memory>
#include <unordered_set>

#include "nodes/kxexpression.h"
#include "statements/sqlstatement.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_List;
class TKx_TypeName;
class TkxPlsql_ProcSect;
class TSourceTokenList;

/// TKxPlsql_Stmt – base of the PL/SQL statement classes; tag T_Plsql_Element, type sstUnknown
/// until a subclass sets its own. The grammar's statement-list rules fill the label tokens; the
/// ";" that ends the statement is the node base's SemicolonToken.
class TKxPlsql_Stmt : public TCustomSqlStatement {
public:
    explicit TKxPlsql_Stmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_Stmt"; }
    /// The label's name as the layout writes it; empty without a label; kept after the first
    /// request.
    virtual WideString GetLabelName();
    /// The label's name as the layout writes it and as written; each kept after the first
    /// request.
    WideString GetLabelNameAsPrettyText();
    WideString GetLabelNameAsText();
    /// Takes over the table-token and field-token events of another PL/SQL statement.
    void AddEvent(TKxPlsql_Stmt* other);
    /// Forgets the label; answers 0.
    virtual int DoClear();
    /// Rebuilt text: the classes build it from their parts in GetAsText.
    void BuildSql() override {}
    /// Offers "<<", the label and ">>" when the statement has a label.
    void IterateLabel(TKxVisitorAbs* visitor);
    /// The label's three texts joined and ended with a line break; empty without a label.
    WideString LabelPrefix();
    /// Layout of a statement's label: "<<", the name and ">>" written together, the statement
    /// on the next line.
    void p3_labelline();
    /// Lays out the statements of one branch: a lone block by the block options, a lone other
    /// statement on a line of its own, several one blank line apart (see plsqlstmtbase.cpp).
    void p3_HandleProcSect(TKxStatementList* statements, int32_t indent);
    /// The caches of GetLabelName, GetLabelNameAsPrettyText and GetLabelNameAsText; each empty
    /// until first asked. Made for a statement with a label only: few have one.
    struct TLabelTexts {
        WideString LabelName;
        WideString LabelNameAsPrettyText;
        WideString LabelNameAsText;
    };
    std::unique_ptr<TLabelTexts> LabelTexts;

    /// The name of a label written before the statement (<<name>>); nullptr when none.
    TSourceToken* LabelToken = nullptr;
    /// The name after END of a program unit (packages); nullptr when none.
    TSourceToken* EndNameToken = nullptr;
    /// "<<" and ">>" of the label; set with LabelToken.
    TSourceToken* LabelBeginToken = nullptr;
    TSourceToken* LabelEndToken = nullptr;

    /// A subprogram's or cursor's parameters, the variables and constants a subprogram, block
    /// or package declares, and a FOR or FORALL loop's index or record.
    bool DeclaresVariable(const TSourceToken* name) override;

protected:
    /// Adds the names the statement declares (DeclaresVariable); none here. A virtual call, where
    /// a dynamic_cast for each kind across the library compares class names.
    virtual void addDeclaredNames(std::vector<WideString>& names) { (void)names; }

private:
    /// The declared names, case-folded and unquoted, sorted; made on first use, nullptr when the
    /// statement declares none.
    std::unique_ptr<std::vector<WideString>> DeclaredNames_;
    bool DeclaredNamesMade_ = false;
};

/// TKxPlsql_Node – base of the PL/SQL parts that are no statements; the subclass sets the tag.
class TKxPlsql_Node : public TKx_Node {
public:
    explicit TKxPlsql_Node(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKxPlsql_Node"; }
    /// Makes the statement the node's owner statement; answers 0.
    virtual int DoParse(TCustomSqlStatement* statement);
    /// Forgets what binding stored; answers 0.
    virtual int DoClear() { return 0; }
    /// The branch layout of TKxPlsql_Stmt::p3_HandleProcSect, for handlers and CASE arms.
    void p3_HandleProcSect(TKxStatementList* statements, int32_t indent);
};

/// TKxPlsql_SubProgram – a procedure or function with a body; tag T_Plsql_ProcedureDecl.
class TKxPlsql_SubProgram : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_SubProgram(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_SubProgram() override;
    const char* ClassName() const override { return "TKxPlsql_SubProgram"; }
    void addDeclaredNames(std::vector<WideString>& names) override;
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;

    /// The subprogram's name; not owned; nullptr until set.
    TKx_Attr* ProcedureName = nullptr;
    /// A function rather than a procedure; false at creation.
    bool IsFunction = false;

    /// Stores the name and marks its last token ttObjFunction or ttObjProcedure.
    void setProcedureName(TKx_Attr* name);

    TSourceToken* GetUnitQualifierToken() const override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The bound declarations and statements; made by binding, nullptr before.
    std::unique_ptr<TKxStatementList> DeclStmts;
    std::unique_ptr<TkxPlsql_ProcSect> ProcSect;

    // Filled by the PL/SQL grammar's subprogram, package and object-type rules. Raw tokens: 0
    // PROCEDURE or FUNCTION; 1 BEGIN and 2 END when the subprogram has a body.

    /// The TKxPlsql_ParameterDecl items; each after the first carries its "," as separator
    /// token; nullptr without parentheses.
    TKx_List* ParameterList = nullptr;
    /// The parameter-list carrier: raw tokens "(" and ")" when written; always set by the grammar.
    TKx_DummyNode* ParameterHolder = nullptr;
    /// The TKxFuncDeclHint options (DETERMINISTIC, PIPELINED, …) in source order; nullptr if none.
    TKx_List* FuncHints = nullptr;
    /// AUTHID name: Token1 AUTHID, Token2 the name; nullptr when absent.
    TKx_DummyNode* AuthidClause = nullptr;
    /// The declarations after IS or AS; nullptr when none.
    TKx_List* Declarations = nullptr;
    /// The statements between BEGIN and EXCEPTION or END; nullptr without a body.
    TKx_List* Statements = nullptr;
    /// The TKxPlsql_Exceptionhandler items; nullptr without EXCEPTION.
    TKx_List* ExceptionHandlers = nullptr;
    /// The name after END; nullptr when none.
    TSourceToken* EndLabel = nullptr;
    /// USING of a function implemented by a type; nullptr otherwise.
    TSourceToken* UsingToken = nullptr;
    /// AGGREGATE of AGGREGATE USING; nullptr otherwise.
    TSourceToken* AggregateToken = nullptr;
    /// The implementing type after USING; nullptr otherwise (then the body is kept).
    TKx_Attr* ImplementationType = nullptr;
    /// IS or AS before the declarations; nullptr for a function implemented by a type.
    TSourceToken* IsAsToken = nullptr;
    /// A function's return type; nullptr for procedures and constructors.
    TKx_TypeName* ReturnType = nullptr;
    /// EXCEPTION; set with ExceptionHandlers.
    TSourceToken* ExceptionToken = nullptr;
    /// RETURN before a function's return type; nullptr otherwise.
    TSourceToken* ReturnToken = nullptr;
    /// The TKxCreateOrReplace prefix of a stand-alone unit; nullptr when CREATE is not written
    /// and inside packages, declarations and type bodies.
    TKx_Node* CreateOrReplace = nullptr;
    /// MEMBER or STATIC of a type body method; nullptr otherwise.
    TSourceToken* MethodKindToken = nullptr;
    /// MAP or ORDER of a type body method; nullptr otherwise.
    TSourceToken* MapOrderToken = nullptr;
    /// OVERRIDING, [NOT] FINAL or [NOT] INSTANTIABLE before a type body's method, in the order
    /// written; empty otherwise.
    std::vector<TSourceToken*> InheritanceTokens;
    /// PIPELINED written after AUTHID (or PIPELINED USING); before AUTHID it is an option.
    TSourceToken* PipelinedToken = nullptr;
    /// CONSTRUCTOR of a constructor body; nullptr otherwise. A constructor keeps IsFunction
    /// false: RETURN SELF AS RESULT sits in the four tokens below, not in ReturnType.
    TSourceToken* ConstructorToken = nullptr;
    TSourceToken* SelfReturnToken = nullptr;
    TSourceToken* SelfToken = nullptr;
    TSourceToken* SelfAsToken = nullptr;
    TSourceToken* ResultToken = nullptr;

    // A script unit of its own: CREATE [OR REPLACE] PROCEDURE or FUNCTION (plsqlstmtroutines.cpp).

    /// Set by the script statement for the subprogram at the root of its unit, before binding;
    /// false for subprograms inside declarations, packages and type bodies.
    bool IsStandAlone = false;
    /// Binding of the unit's heading: its keywords cased as keywords, the name reported as a
    /// database object.
    void BindUnitHeading();
    /// The heading of the unit, from CREATE through the AUTHID, PIPELINED or USING line.
    WideString GetUnitHeadingText();
    /// Offers the heading's tokens in source order.
    void IterateUnitHeading(TKxVisitorAbs* visitor);
    /// RETURN, AUTHID and IS or AS each start a line; the parameter list by the function options.
    void p3_linebreakUnitHeading();
    /// Lays out the parameters (stacked, modes or types aligned) and the return type.
    void p3_subnodeUnitHeading();
};

/// TkxPlsql_ProcSect – the statement section of a block, branch, handler or loop; tag
/// T_Plsql_ProcSect. Made by its holder's constructor; binding fills Stmts from RawStatements.
class TkxPlsql_ProcSect : public TKxPlsql_Node {
public:
    explicit TkxPlsql_ProcSect(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TkxPlsql_ProcSect"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The bound statements; owned, not owning its items.
    std::unique_ptr<TKxStatementList> Stmts;
    /// The statements to bind; set by the holder before binding; nullptr until then.
    TKx_List* RawStatements = nullptr;
};

/// TKxPlsql_Decl – the declaration part of a block: label and DECLARE section; tag T_Plsql_Decl.
/// The grammar gives every block one, with every field empty when the block has neither.
class TKxPlsql_Decl : public TKxPlsql_Node {
public:
    explicit TKxPlsql_Decl(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_Decl"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The bound declarations; owned, not owning its items; filled by binding.
    std::unique_ptr<TKxStatementList> Stmts;
    /// The label name; nullptr without a label.
    TSourceToken* LabelToken = nullptr;
    /// The label's brackets: raw token 0 "<<", raw token 1 ">>"; set with LabelToken.
    TKx_DummyNode* LabelNode = nullptr;
    /// DECLARE; nullptr when absent.
    TSourceToken* DeclareToken = nullptr;
    /// The declarations, each a PL/SQL statement; a DECLARE written again between two is the
    /// separator token of the second; nullptr when there are none.
    TKx_List* Declarations = nullptr;
};

/// TKxPlsql_Block – an anonymous, labelled or nested block; tag T_Plsql_Block. Raw tokens: 0
/// BEGIN, 1 END.
class TKxPlsql_Block : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_Block(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_Block() override;
    const char* ClassName() const override { return "TKxPlsql_Block"; }
    void addDeclaredNames(std::vector<WideString>& names) override;
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    void SetBlockLabelToken(TSourceToken* token) { BlockLabelToken = token; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The block's label, copied from DeclSection when the block is bound; nullptr before.
    TSourceToken* BlockLabelToken = nullptr;
    /// The declaration part; always set by the grammar.
    TKxPlsql_Decl* DeclSection = nullptr;
    /// The statements between BEGIN and EXCEPTION or END.
    TKx_List* Statements = nullptr;
    /// The TKxPlsql_Exceptionhandler items after EXCEPTION; nullptr without EXCEPTION.
    TKx_List* ExceptionHandlers = nullptr;
    /// The name after END; nullptr when none.
    TSourceToken* EndLabel = nullptr;
    /// EXCEPTION; set with ExceptionHandlers.
    TSourceToken* ExceptionToken = nullptr;
    /// The block's statement section; owned.
    std::unique_ptr<TkxPlsql_ProcSect> ProcSect;

    TSourceToken* GetUnitQualifierToken() const override;
};

/// TKxPlsql_Exceptionhandler – WHEN names THEN statements; tag T_Plsql_Exceptionhandler. Raw
/// tokens: kind 1 WHEN, OTHERS, THEN; kind 2 WHEN, THEN.
class TKxPlsql_Exceptionhandler : public TKxPlsql_Node {
public:
    explicit TKxPlsql_Exceptionhandler(TKxComponent* AOwner = nullptr);
    ~TKxPlsql_Exceptionhandler() override;
    const char* ClassName() const override { return "TKxPlsql_Exceptionhandler"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    /// 1 WHEN OTHERS; 2 WHEN names; 1 at creation.
    int32_t HandlerKind = 1;
    /// Kind 2: the names, each an Expr_Attr, joined by Expr_OR in source order; nullptr else.
    TKxCustomExpression* ExceptionNames = nullptr;
    /// The handler's statements.
    TKx_List* Statements = nullptr;
    /// The handler's statement section; owned.
    std::unique_ptr<TkxPlsql_ProcSect> ProcSect;
};

/// TKxPlsql_VarDeclStmt – variable (kind 1), constant (2), subtype (3), exception (5) or
/// PRAGMA EXCEPTION_INIT (6); tag T_Plsql_VarDecl. Raw tokens: kind 1 the name, 2 CONSTANT, 3
/// SUBTYPE and IS, 5 EXCEPTION, 6 PRAGMA, EXCEPTION_INIT, "(", ",", ")".
class TKxPlsql_VarDeclStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_VarDeclStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_VarDeclStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    /// Copies NotNullFlag into IsNotNull and answers it.
    bool GetIsNotNull();
    /// DataType, kept in VarDataType on first request.
    TKx_TypeName* GetVarDataType();
    /// Plain and pretty text of VarNameToken, kept after the first request.
    WideString GetVarNameAsText();
    WideString GetVarNameAsPrettyText();
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    void p3_collectaligntoken() override;
    /// The value GetIsNotNull last answered; reset by DoClear.
    bool IsNotNull = false;
    /// GetVarDataType's cache; reset by DoClear.
    TKx_TypeName* VarDataType = nullptr;
    /// Caches of GetVarNameAsText and GetVarNameAsPrettyText.
    WideString VarNameText;
    WideString VarNamePrettyText;

    /// The declared name (kind 6: the exception's name).
    TSourceToken* VarNameToken = nullptr;
    /// The data type; nullptr for kinds 5 and 6.
    TKx_TypeName* DataType = nullptr;
    /// NOT NULL was written.
    bool NotNullFlag = false;
    /// Kinds 1 to 3: a TKxPlsql_opt_declaration_expr or nullptr; kind 6: the error number.
    TKx_Node* DefaultPart = nullptr;
    /// The form; 0 at creation.
    uint8_t DeclKind = 0;
    /// The NOT NULL carrier (raw tokens NOT, NULL when written); always set by the grammar.
    TKx_DummyNode* NotNullNode = nullptr;
    /// Kind 3: RANGE and the bounds after it; nullptr when none.
    TSourceToken* ConstraintToken = nullptr;
    TKx_Node* ConstraintNode = nullptr;
};

/// TKxPlsql_opt_declaration_expr – the initial value of a declaration; tag
/// T_Plsql_opt_declaration_expr. Raw token 0: ":=" or DEFAULT.
class TKxPlsql_opt_declaration_expr : public TKxPlsql_Node {
public:
    explicit TKxPlsql_opt_declaration_expr(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_opt_declaration_expr"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_space() override;
    void p3_subnode() override;

    TKx_Node* Expression = nullptr;
    /// 1 ":="; 2 DEFAULT; 0 at creation.
    int32_t DefaultKind = 0;
};

/// TKxPlsql_CursorDeclStmt – CURSOR name [(parameters)] [RETURN type] [IS query] (raw token 0
/// CURSOR) or TYPE name IS REF CURSOR [RETURN type] (raw token 0 TYPE); tag T_Plsql_CursorDecl.
class TKxPlsql_CursorDeclStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_CursorDeclStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_CursorDeclStmt() override;
    const char* ClassName() const override { return "TKxPlsql_CursorDeclStmt"; }
    void addDeclaredNames(std::vector<WideString>& names) override;
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TSourceToken* CursorNameToken = nullptr;
    /// Raw tokens "(" and ")", the parameter list in Node2; always set in the cursor form.
    TKx_DummyNode* ParameterPart = nullptr;
    TKx_TypeName* ReturnType = nullptr;
    /// The query after IS; owned; nullptr when none.
    std::unique_ptr<TCustomSqlStatement> SelectStatement;
    bool IsRefCursor = false;
    TKx_Attr* TypeName = nullptr;
    TSourceToken* IsAsToken = nullptr;
    TSourceToken* ReturnToken = nullptr;
    TSourceToken* RefToken = nullptr;
    TSourceToken* CursorToken = nullptr;
};

/// TKxPlsql_CursorParamDecl – one cursor parameter; tag T_Plsql_CursorParamDecl.
class TKxPlsql_CursorParamDecl : public TKxPlsql_Node {
public:
    explicit TKxPlsql_CursorParamDecl(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_CursorParamDecl"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
    void p3_collectaligntoken() override;

    TSourceToken* ParameterName = nullptr;
    TKx_TypeName* DataType = nullptr;
    TKxPlsql_opt_declaration_expr* DefaultValue = nullptr;
    TSourceToken* InToken = nullptr;
};

/// TKxPlsql_PragmaDeclStmt – PRAGMA name [(…)]; tag T_Plsql_PragmaDecl. Raw token 0 PRAGMA,
/// 1 the pragma's name.
class TKxPlsql_PragmaDeclStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_PragmaDeclStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_PragmaDeclStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    /// The names in parentheses; nullptr in the two-token form.
    TKx_List* PragmaNames = nullptr;
    /// Made from PragmaNames by binding; nullptr before.
    TKxCustomExpression* PragmaExpr = nullptr;
    /// The parser that built the statement, which owns PragmaExpr; set by the parser's
    /// yaccmakestmtnode.
    TKxComponent* OwnerParser = nullptr;
    bool HasArgumentTokens = false;
    /// PRAGMA TIMESTAMP ('…'): raw tokens PRAGMA, TIMESTAMP, "(", the string, ")". Other package
    /// pragmas by their raw-token count: PRAGMA SERIALLY_REUSABLE 2; PRAGMA RESTRICT_REFERENCES
    /// 4 without DEFAULT (PRAGMA, RESTRICT_REFERENCES, "(", ")"), 6 with it ("(", DEFAULT, ",").
    bool IsTimestamp = false;
};

/// TKxPlSql_TableTypeDef_IndexBy – INDEX BY key type; tag T_PlSql_TableTypeDef_IndexBy.
class TKxPlSql_TableTypeDef_IndexBy : public TKxPlsql_Node {
public:
    explicit TKxPlSql_TableTypeDef_IndexBy(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlSql_TableTypeDef_IndexBy"; }
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    WideString GetAsPrettyText() override;

    TKx_TypeName* KeyType = nullptr;
    TSourceToken* IndexToken = nullptr;
    TSourceToken* ByToken = nullptr;
};

/// TKxPlsql_TableTypeDefStmt – TYPE name IS TABLE OF type [NOT NULL] [INDEX BY key]; tag
/// T_Plsql_TableTypeDef. Raw tokens TYPE, TABLE, OF.
class TKxPlsql_TableTypeDefStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_TableTypeDefStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_TableTypeDefStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

    TKx_Attr* TypeName = nullptr;
    TSourceToken* IsToken = nullptr;
    uint8_t IsNotNull = 0;
    TKx_DummyNode* NotNullClause = nullptr;
    TKx_TypeName* ElementType = nullptr;
    TKxPlSql_TableTypeDef_IndexBy* IndexBy = nullptr;
    TSourceToken* OidToken = nullptr;
    TSourceToken* OidValue = nullptr;
    /// The CREATE [OR REPLACE] prefix of the schema-level form; nullptr in a declaration.
    TKx_Node* CreateOrReplace = nullptr;
};

/// TKxPlsql_VarrayTypeDefStmt – TYPE name IS VARRAY (n) OF type; tag T_Plsql_VarrayTypeDef. Raw
/// tokens: TYPE, VARRAY, "(", ")", OF; or TYPE, VARYING, ARRAY, "(", ")", OF.
class TKxPlsql_VarrayTypeDefStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_VarrayTypeDefStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_VarrayTypeDefStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    TKx_Attr* TypeName = nullptr;
    TSourceToken* IsToken = nullptr;
    TSourceToken* SizeLimit = nullptr;
    uint8_t IsNotNull = 0;
    TKx_DummyNode* NotNullClause = nullptr;
    TKx_TypeName* ElementType = nullptr;
    /// 1 VARRAY; 2 VARYING ARRAY.
    int32_t ArrayForm = 1;
    TSourceToken* OidToken = nullptr;
    TSourceToken* OidValue = nullptr;
    TKx_Node* CreateOrReplace = nullptr;
};

/// TKxPlsql_FieldDecl – one field of a record type; tag T_Plsql_FieldDecl.
class TKxPlsql_FieldDecl : public TKxPlsql_Node {
public:
    explicit TKxPlsql_FieldDecl(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_FieldDecl"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TSourceToken* FieldName = nullptr;
    TKx_TypeName* DataType = nullptr;
    uint8_t IsNotNull = 0;
    TKx_DummyNode* NotNullClause = nullptr;
    TKxPlsql_opt_declaration_expr* DefaultValue = nullptr;
};

/// TKxPlsql_RecordTypeDefStmt – TYPE name IS RECORD (fields); tag T_Plsql_RecordTypeDef. Raw
/// tokens TYPE, IS, RECORD, "(", ")".
class TKxPlsql_RecordTypeDefStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_RecordTypeDefStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_RecordTypeDefStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TKx_Attr* TypeName = nullptr;
    /// TKxPlsql_FieldDecl items; each after the first carries its "," as separator token.
    TKx_List* Fields = nullptr;
};

/// TKxPlsql_DummyStmt – the text of a declaration or statement the grammar rejected; tag
/// T_Plsql_DummyStmt.
class TKxPlsql_DummyStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_DummyStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_DummyStmt() override;
    const char* ClassName() const override { return "TKxPlsql_DummyStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    /// Nothing to bind; answers 0.
    int DoParse() { return 0; }
    int DoClear() override;
    WideString GetAsText() override;

    /// The failed item's tokens, blanks and comments included; owned, not owning its tokens.
    std::unique_ptr<TSourceTokenList> Tokens;
};

/// TKxPlsql_ProcBasicStmt – a procedure call, a bare name or NULL as a statement; tag
/// T_Plsql_ProcBasicStmt.
class TKxPlsql_ProcBasicStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ProcBasicStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ProcBasicStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// Expr_FuncCall over the call, or the expression of a name or constant.
    TKxCustomExpression* Expression = nullptr;
};

/// TKxPlsql_ExprLeftSide – the target of an assignment; tag T_Plsql_ExprLeftSide.
class TKxPlsql_ExprLeftSide : public TKxPlsql_Node {
public:
    explicit TKxPlsql_ExprLeftSide(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_ExprLeftSide"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TKxCustomExpression* Expression = nullptr;
};

/// TKxPlsql_AssignStmt – target := value; tag T_Plsql_AssignStmt. Raw token 0 ":=".
class TKxPlsql_AssignStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_AssignStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_AssignStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_space() override;
    void p3_subnode() override;

    TKxPlsql_ExprLeftSide* LeftSide = nullptr;
    TKx_Node* Value = nullptr;
};

/// TKxPlsql_SqlStmt – a SQL statement inside PL/SQL (or an EXECUTE IMMEDIATE of FORALL); tag
/// T_Plsql_SqlStmt. The ";" belongs to the wrapped statement.
class TKxPlsql_SqlStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_SqlStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_SqlStmt() override;
    const char* ClassName() const override { return "TKxPlsql_SqlStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The wrapped statement; owned.
    std::unique_ptr<TCustomSqlStatement> SqlStatement;
};

/// TKxPlsql_ExitStmt – EXIT [label] [WHEN condition]; tag T_Plsql_ExitStmt. Raw tokens: 0 EXIT,
/// 1 WHEN (with a condition).
class TKxPlsql_ExitStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ExitStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ExitStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TSourceToken* ExitLabelToken = nullptr;
    TKx_Node* Condition = nullptr;
};

/// TKxPlsql_GotoStmt – GOTO label; tag T_Plsql_GotoStmt. Raw token 0 GOTO.
class TKxPlsql_GotoStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_GotoStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_GotoStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

    TSourceToken* GotoLabelToken = nullptr;
};

/// TKxPlsql_NullStmt – NULL; the statement that does nothing; tag T_Plsql_NullStmt. Raw token 0
/// NULL.
class TKxPlsql_NullStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_NullStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_NullStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
};

/// TKxPlsql_RaiseStmt – RAISE [name]; tag T_Plsql_RaiseStmt. Raw token 0 RAISE.
class TKxPlsql_RaiseStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_RaiseStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_RaiseStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

    TKx_Attr* ExceptionName = nullptr;
};

/// TKxPlsql_ReturnStmt – RETURN [value]; tag T_Plsql_ReturnStmt. Raw token 0 RETURN.
class TKxPlsql_ReturnStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ReturnStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ReturnStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TKx_Node* Expression = nullptr;
};

/// TKxPlsql_PipeRowStmt – PIPE ROW (expression); tag T_Plsql_CloseStmt (the node tags have no
/// value of its own). No raw tokens.
class TKxPlsql_PipeRowStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_PipeRowStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_PipeRowStmt"; }
    int DoParseStatement(TCustomSqlStatement* owner) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

    TSourceToken* PipeToken = nullptr;
    TSourceToken* RowToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    TKx_Node* Expression = nullptr;
};

/// TKxPlsql_CloseStmt – CLOSE cursor; tag T_Plsql_CloseStmt. Raw token 0 CLOSE.
class TKxPlsql_CloseStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_CloseStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_CloseStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

    TKx_Attr* CursorName = nullptr;
};

/// TKxPlsql_OpenStmt – OPEN cursor [(arguments)]; tag T_Plsql_OpenStmt. Raw tokens 0 OPEN, with
/// arguments also "(" and ")".
class TKxPlsql_OpenStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_OpenStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_OpenStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;

    TKx_Attr* CursorName = nullptr;
    TKx_List* Arguments = nullptr;
    /// Made from Arguments by binding; nullptr before.
    TKxCustomExpression* ArgumentExpr = nullptr;
};

/// TKxPlsql_OpenforStmt – OPEN cursor FOR query or string [USING …]; tag T_Plsql_OpenforStmt.
/// No raw tokens.
class TKxPlsql_OpenforStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_OpenforStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_OpenforStmt() override;
    const char* ClassName() const override { return "TKxPlsql_OpenforStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TSourceToken* OpenToken = nullptr;
    TSourceToken* ForToken = nullptr;
    TSourceToken* UsingToken = nullptr;
    /// The one mode before all bind arguments (both set for IN OUT).
    TSourceToken* InToken = nullptr;
    TSourceToken* OutToken = nullptr;
    TSourceToken* CursorVariableToken = nullptr;
    /// The dynamic query string; nullptr in the query form.
    TKx_Node* QueryString = nullptr;
    TKx_List* BindArguments = nullptr;
    /// The query of the query form; owned.
    std::unique_ptr<TCustomSqlStatement> SelectStatement;
    TKxCustomExpression* BindArgumentExpr = nullptr;
};

/// TKxPlsql_FetchStmt – FETCH cursor [BULK COLLECT] INTO targets [LIMIT n]; tag
/// T_Plsql_FetchStmt. Raw tokens 0 FETCH, 1 INTO.
class TKxPlsql_FetchStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_FetchStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_FetchStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TKx_Attr* CursorName = nullptr;
    TKx_List* IntoTargets = nullptr;
    TSourceToken* BulkToken = nullptr;
    TSourceToken* CollectToken = nullptr;
    TSourceToken* LimitToken = nullptr;
    TSourceToken* LimitValueToken = nullptr;
    TKxCustomExpression* IntoExpr = nullptr;
};

/// TKxPlsql_ExecImmeStmt – EXECUTE IMMEDIATE text [INTO …] [USING …] [RETURNING INTO …]; tag
/// T_Plsql_ExecImmeStmt. Raw tokens 0 EXECUTE, 1 IMMEDIATE.
class TKxPlsql_ExecImmeStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ExecImmeStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ExecImmeStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TKx_Node* DynamicString = nullptr;
    TKx_List* IntoTargets = nullptr;
    /// Argument carriers: Int1 the mode (1 none, 2 IN, 3 OUT, 4 IN OUT), Node1 the expression,
    /// Token2 the first mode keyword, Token3 the OUT of IN OUT.
    TKx_List* UsingArguments = nullptr;
    /// Always set: Int1 1 RETURN or 2 RETURNING, Token1 that keyword, Token2 INTO, Node2 the
    /// name list; empty without the clause.
    TKx_DummyNode* ReturningClause = nullptr;
    TKxCustomExpression* IntoExpr = nullptr;
    TSourceToken* IntoToken = nullptr;
    TSourceToken* UsingToken = nullptr;
    TSourceToken* BulkToken = nullptr;
    TSourceToken* CollectToken = nullptr;
    TKxCustomExpression* ReturningExpr = nullptr;
    /// Made by binding over IntoTargets and the RETURNING names, for the layout; owned.
    std::unique_ptr<TKxExpressionList> IntoList;
    std::unique_ptr<TKxNameList> ReturningNames;
};

/// TKxPlsql_ElsifStmt – ELSIF condition THEN statements; tag T_Plsql_ElsifStmt. Raw tokens
/// ELSIF, THEN.
class TKxPlsql_ElsifStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ElsifStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_ElsifStmt() override;
    const char* ClassName() const override { return "TKxPlsql_ElsifStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TKx_Node* Condition = nullptr;
    TKx_List* ThenStatements = nullptr;
    std::unique_ptr<TkxPlsql_ProcSect> ThenSect;
};

/// TKxPlsql_IfStmt – IF …; tag T_Plsql_IfStmt. Raw tokens IF, THEN, [ELSE,] END, IF.
class TKxPlsql_IfStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_IfStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_IfStmt() override;
    const char* ClassName() const override { return "TKxPlsql_IfStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TKx_Node* Condition = nullptr;
    TKx_List* ThenStatements = nullptr;
    /// nullptr without ELSE.
    TKx_List* ElseStatements = nullptr;
    /// TKxPlsql_ElsifStmt items in source order; nullptr without ELSIF.
    TKx_List* ElsifStatements = nullptr;
    std::unique_ptr<TkxPlsql_ProcSect> ThenSect;
    std::unique_ptr<TkxPlsql_ProcSect> ElseSect;
};

/// TKxPlsql_CaseExprWhenClause – WHEN expr THEN statements or expression; tag
/// T_Plsql_CaseExprWhenClause. Raw tokens WHEN, THEN.
class TKxPlsql_CaseExprWhenClause : public TKxPlsql_Node {
public:
    explicit TKxPlsql_CaseExprWhenClause(TKxComponent* AOwner = nullptr);
    ~TKxPlsql_CaseExprWhenClause() override;
    const char* ClassName() const override { return "TKxPlsql_CaseExprWhenClause"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParse(TCustomSqlStatement* statement) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    TKx_Node* WhenExpr = nullptr;
    /// Exactly one of ThenExpr and ThenStatements is set.
    TKx_Node* ThenExpr = nullptr;
    TKx_List* ThenStatements = nullptr;
    std::unique_ptr<TkxPlsql_ProcSect> ThenSect;
};

/// TKxPlsql_CaseExpr – CASE … END as expression and as the body of the CASE statement; tag
/// T_Plsql_CaseExpr, expression kind Expr_Unknown. Raw tokens CASE, END.
class TKxPlsql_CaseExpr : public TKxCustomExpression {
public:
    explicit TKxPlsql_CaseExpr(TKxComponent* AOwner = nullptr);
    ~TKxPlsql_CaseExpr() override;
    const char* ClassName() const override { return "TKxPlsql_CaseExpr"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    /// Binds the ELSE section and the WHEN arms for the owner statement; the expression
    /// resolution of the base is not run.
    void doParse(TKxComponent* owner, TKxOwnerLocation location, bool isRoot,
                 TKxCustomExpression* parent) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_space() override {}
    void p3_subnode() override;

    /// nullptr for a searched CASE.
    TKx_Node* Selector = nullptr;
    /// TKxPlsql_CaseExprWhenClause items.
    TKx_List* WhenClauses = nullptr;
    TKx_List* ElseStatements = nullptr;
    TKx_Node* ElseExpr = nullptr;
    /// The ELSE carrier (Token1 ELSE); nullptr without ELSE.
    TKx_DummyNode* ElseClause = nullptr;
    std::unique_ptr<TkxPlsql_ProcSect> ElseSect;
};

/// TKxPlsql_CaseStmt – CASE … END CASE [label]; tag T_Plsql_CaseStmt. Raw token 0 the CASE
/// after END.
class TKxPlsql_CaseStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_CaseStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_CaseStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TKxPlsql_CaseExpr* CaseExpr = nullptr;
    TSourceToken* EndLabel = nullptr;
};

/// TKxPlsql_LoopStmt – LOOP, WHILE and FOR loops; tag T_Plsql_LoopStmt. LoopKind: 1 LOOP, 2
/// WHILE, 3 FOR over a range, 4 the same with REVERSE, 5 FOR over a query, 7 FOR over a cursor
/// call, 8 FOR over a cursor name (6 is never built).
class TKxPlsql_LoopStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_LoopStmt(TDbVendor vendor = DbVOracle);
    ~TKxPlsql_LoopStmt() override;
    const char* ClassName() const override { return "TKxPlsql_LoopStmt"; }
    void addDeclaredNames(std::vector<WideString>& names) override;
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    int32_t LoopKind = 1;
    TKx_Node* Condition = nullptr;
    TSourceToken* IndexVar = nullptr;
    TKx_List* BodyStatements = nullptr;
    TKx_Node* LowerBound = nullptr;
    TKx_Node* UpperBound = nullptr;
    bool IsReverse = false;
    /// Kind 5: the query with its parentheses; owned by the loop.
    std::unique_ptr<TCustomSqlStatement> Query;
    TKx_Attr* CursorName = nullptr;
    /// The label after END LOOP; nullptr when none.
    TSourceToken* EndLabel = nullptr;
    /// Kind 7: the arguments; nullptr for an empty "()".
    TKx_List* CursorArgs = nullptr;
    TKxCustomExpression* CursorArgsExpr = nullptr;
    std::unique_ptr<TkxPlsql_ProcSect> BodySect;
};

/// TKxPlSql_bounds_clause – lower .. upper, INDICES OF c [BETWEEN l AND u], VALUES OF c; tag
/// T_PlSql_bounds_clause. No raw tokens.
class TKxPlSql_bounds_clause : public TKxPlsql_Node {
public:
    explicit TKxPlSql_bounds_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlSql_bounds_clause"; }
    int DoParse(TCustomSqlStatement* statement) override;
    WideString GetAsText() override;
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TKx_Node* LowerBound = nullptr;
    TKx_Node* UpperBound = nullptr;
    TSourceToken* RangeToken = nullptr;
    TSourceToken* IndicesToken = nullptr;
    TSourceToken* OfToken = nullptr;
    TSourceToken* CollectionName = nullptr;
    TSourceToken* BetweenToken = nullptr;
    TSourceToken* AndToken = nullptr;
    TSourceToken* ValuesToken = nullptr;
};

/// TKxPlsql_ForallStmt – FORALL i IN bounds [SAVE EXCEPTIONS] statement; tag
/// T_Plsql_ForallStmt. Raw tokens FORALL, IN. The ";" belongs to the inner statement.
class TKxPlsql_ForallStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ForallStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ForallStmt"; }
    void addDeclaredNames(std::vector<WideString>& names) override;
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;

    TSourceToken* IndexVar = nullptr;
    TSourceToken* SaveToken = nullptr;
    TSourceToken* ExceptionsToken = nullptr;
    TKxPlSql_bounds_clause* Bounds = nullptr;
    TKxPlsql_SqlStmt* BodyStmt = nullptr;
};

/// TKxPlsql_Trigger – CREATE TRIGGER; tag T_Plsql_Trigger. Its first table is the triggered one.
/// TKxPlsql_TimingPointSection – one section of a compound trigger: BEFORE STATEMENT IS, its
/// block, END BEFORE STATEMENT ";". Raw tokens: the heading words through IS.
class TKxPlsql_TimingPointSection : public TKxPlsql_Node {
public:
    explicit TKxPlsql_TimingPointSection(TKxComponent* AOwner = nullptr)
        : TKxPlsql_Node(AOwner) {}
    const char* ClassName() const override { return "TKxPlsql_TimingPointSection"; }
    int DoParse(TCustomSqlStatement* statement) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// BEGIN … [EXCEPTION …] END of the section.
    TKxPlsql_Block* Body = nullptr;
    /// The timing point written again after END (BEFORE STATEMENT, AFTER EACH ROW).
    std::vector<TSourceToken*> EndWords;
    TSourceToken* SemicolonToken = nullptr;
};

/// TKxPlsql_CompoundTriggerBody – COMPOUND TRIGGER [declarations] sections END [name]. Raw
/// tokens: 0 COMPOUND, 1 TRIGGER, 2 END.
class TKxPlsql_CompoundTriggerBody : public TKxPlsql_Node {
public:
    explicit TKxPlsql_CompoundTriggerBody(TKxComponent* AOwner = nullptr)
        : TKxPlsql_Node(AOwner) {}
    const char* ClassName() const override { return "TKxPlsql_CompoundTriggerBody"; }
    int DoParse(TCustomSqlStatement* statement) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The declarations common to the sections (a part without DECLARE); nullptr when none.
    TKxPlsql_Decl* Declarations = nullptr;
    /// TKxPlsql_TimingPointSection items.
    TKx_List* Sections = nullptr;
    /// The name after END; nullptr when none.
    TSourceToken* EndLabel = nullptr;
};

class TKxPlsql_Trigger : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_Trigger(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_Trigger"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;

    /// The triggered table's name token; nullptr until set.
    TSourceToken* TableToken = nullptr;
    void SetTableToken(TSourceToken* token) { TableToken = token; }

    bool GetTriggeredTableToken(TSourceToken*& token) const override {
        token = TableToken;
        return true;
    }
    /// REFERENCING NEW AS n OLD AS o: n and o.
    bool IsRowCorrelationName(const WideString& name) const override;

    // Filled by the PL/SQL grammar's trigger rules. StartToken is CREATE (TRIGGER without it);
    // EndToken the body's last token, or TRIGGER itself for a compound body, which is accepted
    // but not kept (its tokens stay in the script).

    /// The TKxCreateOrReplace prefix; nullptr when CREATE is not written.
    TKx_Node* CreateOrReplace = nullptr;
    TKx_Attr* TriggerName = nullptr;
    TSourceToken* TriggerToken = nullptr;
    /// The block body; nullptr for a CALL or compound body.
    TKxPlsql_Block* TriggerBody = nullptr;
    /// WHEN (condition): Token1 WHEN, Token2 "(", Token3 ")", Node1 the condition; nullptr when
    /// absent.
    TKx_DummyNode* WhenNode = nullptr;
    /// The CALL body, captured through its ";"; owned; nullptr for the other bodies.
    std::unique_ptr<TCustomSqlStatement> CallStatement;
    /// The body of a compound trigger; nullptr for the other bodies.
    TKxPlsql_CompoundTriggerBody* CompoundBody = nullptr;
    /// TKxSimpleDmlTriggerClause, TKxCompoundDmlTriggerClause or TKxNonDmlTriggerClause.
    TKx_Node* TriggerClause = nullptr;
    /// TFireMode of the clause, copied when the trigger is bound; 0 before.
    uint8_t FireMode = 0;

    // Binding, text, walk and layout (plsqlstmttriggers.cpp).
    int DoParseStatement(TCustomSqlStatement* owner) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
};

}  // namespace zant
