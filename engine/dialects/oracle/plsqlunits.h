// PL/SQL unit classes (Oracle dialect): packages, subprogram headings and parameters, function
// options, object types with their attributes, methods and constructors, and the clause nodes of
// triggers, with the fields the PL/SQL grammar fills. The subprogram with a body and the trigger
// itself are in plsqlstatement.h. Packages bind, rebuild, walk and lay out in
// plsqlstmtpackages.cpp, object types with their parts in plsqlstmtobjtypes.cpp; the trigger
// clause and event nodes rebuild their text and offer their tokens (plsqlstmttriggers.cpp), the
// trigger binds and lays them out. The other nodes keep the node base's behaviour, the
// token-stretch nodes that of TKxSimpleNode.
#pragma once

#include <array>

#include <cstdint>
#include <memory>

#include "dialects/oracle/plsqlstatement.h"
#include "nodes/u_nodes_simple.h"

namespace zant {

/// When a trigger fires; the ordinal is stored.
enum TFireMode : uint8_t { fmBefore, fmAfter, fmInsteadOf, fmFor };
/// A DML event of a trigger; the ordinal is stored.
enum TDmlEventOperator : uint8_t { dmlDelete, dmlInsert, dmlUpdate, dmlUpdateOf };
/// A DDL event of a trigger; the ordinal is stored (dllRevoke is the value's own spelling).
enum TDdlEventOperator : uint8_t {
    ddlAlter,
    ddlAnalyze,
    ddlAssociateStatistics,
    ddlAudit,
    ddlComment,
    ddlCreate,
    ddlDisassociateStatistics,
    ddlDrop,
    ddlGrant,
    ddlNoAudit,
    ddlRename,
    dllRevoke,
    ddlTruncate,
    ddlDDl
};
/// A database event of a trigger; the ordinal is stored.
enum TDatabaseEventOperator : uint8_t {
    dbServerError,
    dbLogon,
    dbLogOff,
    dbStartup,
    dbShutdown,
    dbSuspend
};

/// TKxCreateOrReplace – CREATE [OR REPLACE] before a unit; tag T_Invalid. StartToken is CREATE.
class TKxCreateOrReplace : public TKx_Node {
public:
    explicit TKxCreateOrReplace(TKxComponent* AOwner = nullptr) : TKx_Node(AOwner) {}
    const char* ClassName() const override { return "TKxCreateOrReplace"; }

    TSourceToken* CreateToken = nullptr;
    /// OR and REPLACE; both nullptr after a bare CREATE.
    TSourceToken* OrToken = nullptr;
    TSourceToken* ReplaceToken = nullptr;
};

/// TKxFuncDeclHint – one function option (DETERMINISTIC, PARALLEL_ENABLE, PIPELINED,
/// RESULT_CACHE [RELIES_ON (…)]); tag T_FuncDeclHint. Its tokens run from StartToken (the
/// keyword) to EndToken (the keyword or the ")").
class TKxFuncDeclHint : public TKxSimpleNode {
public:
    explicit TKxFuncDeclHint(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxFuncDeclHint"; }
};

/// TKxCallSpec – LANGUAGE JAVA NAME '…' of a constructor; tag T_CallSpec. Its tokens run from
/// StartToken (LANGUAGE) to EndToken (the string).
class TKxCallSpec : public TKxSimpleNode {
public:
    explicit TKxCallSpec(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxCallSpec"; }
};

/// TKxPlsql_ParameterDecl – one formal parameter of a subprogram; tag T_Plsql_ParameterDecl. The
/// grammar makes one without a name for "()" and for a trailing ",".
class TKxPlsql_ParameterDecl : public TKxPlsql_Node {
public:
    explicit TKxPlsql_ParameterDecl(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_ParameterDecl"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;

    /// The mode; pioDefault when none is written.
    TParameterInOutMode Mode = pioDefault;
    /// The name; nullptr for the nameless parameter.
    TSourceToken* NameToken = nullptr;
    TKx_TypeName* DataType = nullptr;
    /// The mode's ordinal again (1 none, 2 IN, 3 OUT, 4 IN OUT); 1 at creation.
    int32_t ModeValue = 1;
    /// A TKxPlsql_opt_declaration_expr or nullptr.
    TKx_Node* DefaultValue = nullptr;
    TSourceToken* InToken = nullptr;
    TSourceToken* OutToken = nullptr;
    TSourceToken* NocopyToken = nullptr;

    /// Stores the mode; nothing else.
    void SetINOUTMode(TParameterInOutMode mode) { Mode = mode; }
    int DoParse(TCustomSqlStatement* statement) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// TKxPlsql_ProcedureSpecStmt – a procedure or function heading without a body (a package or
/// forward declaration, or an object type's method); tag T_Plsql_ProcedureSpec. Raw token 0
/// PROCEDURE or FUNCTION.
class TKxPlsql_ProcedureSpecStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ProcedureSpecStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ProcedureSpecStmt"; }
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;

    TKx_Attr* ProcedureName = nullptr;
    /// The TKxPlsql_ParameterDecl items; nullptr without parentheses.
    TKx_List* ParameterList = nullptr;
    /// The parameter-list carrier (raw tokens "(" and ")" when written); always set.
    TKx_DummyNode* ParameterHolder = nullptr;
    /// A function rather than a procedure; false at creation.
    bool IsFunction = false;
    TKx_TypeName* ReturnType = nullptr;
    TSourceToken* ReturnToken = nullptr;
    /// TKxFuncDeclHint items; nullptr when none.
    TKx_List* FuncHints = nullptr;
    /// AUTHID carrier (procedures only): Token1 AUTHID, Token2 the name; nullptr when absent.
    TKx_DummyNode* AuthidClause = nullptr;
    /// MEMBER or STATIC of an object type's method; nullptr otherwise.
    TSourceToken* MethodKindToken = nullptr;
    /// MAP or ORDER of an object type's method; nullptr otherwise.
    TSourceToken* MapOrderToken = nullptr;

    /// Stores the name and marks its last token ttObjFunction or ttObjProcedure by IsFunction.
    void SetProcedureName(TKx_Attr* name);
    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// An object type's method (MEMBER, STATIC, MAP or ORDER before the heading).
    bool isTypeMethod() const;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// TKxPlsql_Package – CREATE PACKAGE or PACKAGE BODY; tag T_Plsql_Package. Raw tokens: 0
/// PACKAGE, 1 END, then 2 BODY for a body and 3 BEGIN when it has an initialisation section.
/// The name after END is the base's EndNameToken.
class TKxPlsql_Package : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_Package(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_Package"; }
    void addDeclaredNames(std::vector<WideString>& names) override;
    /// Makes its printer (plsqlconcretepp.h).
    void CreatePP() override;

    TKx_Attr* PackageName = nullptr;
    /// The TKxCreateOrReplace prefix; nullptr when CREATE is not written.
    TKx_Node* CreateOrReplace = nullptr;
    TSourceToken* IsAsToken = nullptr;
    /// AUTHID carrier of a package or type heading; nullptr when absent (a body takes none).
    TKx_DummyNode* AuthidClause = nullptr;
    /// The items, each a PL/SQL statement object in source order; nullptr in a body without.
    TKx_List* PackageItems = nullptr;
    bool IsBody = false;
    /// The initialisation section's statements; nullptr without BEGIN.
    TKx_List* InitStatements = nullptr;
    TKx_List* ExceptionHandlers = nullptr;
    TSourceToken* ExceptionToken = nullptr;
    TSourceToken* BeginToken = nullptr;
    TSourceToken* EndToken = nullptr;

    /// Stores the name and marks its last token ttobjPackage.
    void setPackageName(TKx_Attr* name);

    ~TKxPlsql_Package() override;
    int DoParseStatement(TCustomSqlStatement* owner) override;
    int DoClear() override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;

    /// The initialisation section; made with the package, handed InitStatements by binding.
    std::unique_ptr<TkxPlsql_ProcSect> ProcSect = std::make_unique<TkxPlsql_ProcSect>();
    /// The bound items in source order; owned, not owning its items; filled by binding.
    std::unique_ptr<TKxStatementList> ItemStmts = std::make_unique<TKxStatementList>(false);
};

/// TKxPlsql_AttributeDatatype – one attribute of an object type; tag T_Plsql_AttributeDatatype.
class TKxPlsql_AttributeDatatype : public TKxPlsql_Node {
public:
    explicit TKxPlsql_AttributeDatatype(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_AttributeDatatype"; }

    TSourceToken* NameToken = nullptr;
    TKx_TypeName* DataType = nullptr;

    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Offers the data type's first token to the type that lines the attributes up.
    void p3_collectaligntoken() override;
};

class TKxPlsql_ConstructorSpecStmt;

/// TKxPlsql_ElementSpec – one method of an object type declaration; tag
/// T_Plsql_ElementSpec. Exactly one of the three method fields is set.
class TKxPlsql_ElementSpec : public TKxPlsql_Node {
public:
    explicit TKxPlsql_ElementSpec(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxPlsql_ElementSpec"; }

    /// OVERRIDING, FINAL, INSTANTIABLE, each maybe after NOT: carriers with Token1 the first
    /// word and Token2 the second after NOT; nullptr when none is written.
    TKx_List* InheritanceClauses = nullptr;
    /// MEMBER or STATIC procedure or function.
    TKxPlsql_ProcedureSpecStmt* SubprogramSpec = nullptr;
    /// MAP MEMBER or ORDER MEMBER function.
    TKxPlsql_ProcedureSpecStmt* MapOrderSpec = nullptr;
    TKxPlsql_ConstructorSpecStmt* ConstructorSpec = nullptr;

    /// The one method that is set.
    TKx_Node* Method() const;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// TKxPlsql_ConstructorSpecStmt – CONSTRUCTOR FUNCTION t [(…)] RETURN SELF AS RESULT [IS|AS
/// call spec] in an object type declaration; tag T_Plsql_ConstructorSpec.
class TKxPlsql_ConstructorSpecStmt : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_ConstructorSpecStmt(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_ConstructorSpecStmt"; }

    TKx_Attr* FunctionName = nullptr;
    /// nullptr without a call clause.
    TKxCallSpec* CallSpec = nullptr;
    /// The TKxPlsql_ParameterDecl items; nullptr without parentheses.
    TKx_List* ParameterList = nullptr;
    TSourceToken* ConstructorToken = nullptr;
    TSourceToken* FunctionToken = nullptr;
    TSourceToken* ReturnToken = nullptr;
    TSourceToken* SelfToken = nullptr;
    TSourceToken* AsToken = nullptr;
    TSourceToken* ResultToken = nullptr;
    /// IS or AS before the call clause; nullptr without one.
    TSourceToken* IsAsToken = nullptr;
    /// The parameter list's parentheses; nullptr without them.
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;

    void SetfunctionName(TKx_Attr* name) { FunctionName = name; }
    void SetcallSpec(TKxCallSpec* spec) { CallSpec = spec; }
    void SetParamDeclList(TKx_List* list) { ParameterList = list; }

    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_subnode() override;
};

/// TKxPlsql_CreateType – CREATE TYPE t (incomplete), an object type (AS OBJECT or UNDER) or a
/// type body; tag T_Plsql_CreateType. Collection types are TKxPlsql_TableTypeDefStmt and
/// TKxPlsql_VarrayTypeDefStmt.
class TKxPlsql_CreateType : public TKxPlsql_Stmt {
public:
    explicit TKxPlsql_CreateType(TDbVendor vendor = DbVOracle);
    const char* ClassName() const override { return "TKxPlsql_CreateType"; }

    /// The TKxCreateOrReplace prefix; nullptr when CREATE is not written.
    TKx_Node* CreateOrReplace = nullptr;
    TSourceToken* TypeToken = nullptr;
    TKx_Attr* TypeName = nullptr;
    /// The type after UNDER; nullptr otherwise.
    TKx_Attr* SupertypeName = nullptr;
    TSourceToken* OidToken = nullptr;
    TSourceToken* OidValueToken = nullptr;
    TSourceToken* AuthidToken = nullptr;
    TSourceToken* AuthidNameToken = nullptr;
    /// The "," between the last attribute and the first method; nullptr without methods.
    TSourceToken* CommaToken = nullptr;
    /// IS or AS (none before UNDER).
    TSourceToken* IsAsToken = nullptr;
    TSourceToken* ObjectToken = nullptr;
    TSourceToken* UnderToken = nullptr;
    TSourceToken* LeftParenToken = nullptr;
    TSourceToken* RightParenToken = nullptr;
    /// [NOT] FINAL and [NOT] INSTANTIABLE after the ")": Token1 the first word, Token2 the
    /// second after NOT; nullptr when not written.
    TKx_DummyNode* FinalClause = nullptr;
    TKx_DummyNode* InstantiableClause = nullptr;
    /// NOT INSTANTIABLE NOT FINAL: the INSTANTIABLE clause stands first in the text.
    bool InstantiableFirst = false;
    /// The FINAL and INSTANTIABLE clauses in the order of the text.
    std::array<TKx_DummyNode*, 2> PropertyClauses() const {
        if (InstantiableFirst) return {InstantiableClause, FinalClause};
        return {FinalClause, InstantiableClause};
    }
    /// TKxPlsql_AttributeDatatype items; each after the first carries its ",".
    TKx_List* Attributes = nullptr;
    /// TKxPlsql_ElementSpec items; each after the first carries its ",".
    TKx_List* ElementSpecs = nullptr;
    /// A type body's BODY and END; nullptr otherwise.
    TSourceToken* BodyToken = nullptr;
    TSourceToken* EndToken = nullptr;
    /// A type body's methods, TKxPlsql_SubProgram items each with its ";" as terminator.
    TKx_List* Members = nullptr;

    /// Stores the sixteen parts of an object type declaration; of the OID and AUTHID
    /// carriers only their Token1 and Token2 are kept.
    void setElement(TKx_Node* createOrReplace, TSourceToken* type, TKx_Attr* name,
                    TKx_DummyNode* oid, TKx_DummyNode* authid, TSourceToken* isAs,
                    TSourceToken* object, TSourceToken* under, TKx_Attr* supertype,
                    TSourceToken* leftParen, TKx_List* attributes, TSourceToken* comma,
                    TKx_List* elements, TSourceToken* rightParen, TKx_DummyNode* finalClause,
                    TKx_DummyNode* instantiableClause);

    int DoParseStatement(TCustomSqlStatement* owner) override;
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    void p3_linebreak() override;
    void p3_subnode() override;
};

/// TKxDmlEventClause – events ON table [REFERENCING …] [FOR EACH ROW] [ENABLE|DISABLE], or
/// events ON NESTED TABLE column OF view …; tag T_DmlEventClause.
class TKxDmlEventClause : public TKx_Node {
public:
    explicit TKxDmlEventClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxDmlEventClause"; }

    TSourceToken* OnToken = nullptr;
    TSourceToken* NestedToken = nullptr;
    TSourceToken* TableToken = nullptr;
    TSourceToken* OfToken = nullptr;
    /// TKxDmlEventOperation items; each after the first carries its OR as separator token.
    TKx_List* Events = nullptr;
    /// The triggered table or view, or the nested-table column.
    TKx_Attr* ObjectName = nullptr;
    /// The view after NESTED TABLE column OF; nullptr otherwise.
    TKx_Attr* ObjectName2 = nullptr;
    /// A TKx_OracleReferencingClause or nullptr.
    TKx_Node* ReferencingClause = nullptr;
    /// FOR EACH ROW: Token1..Token3; nullptr for a statement trigger.
    TKx_DummyNode* ForEachRow = nullptr;
    TSourceToken* EnableDisableToken = nullptr;

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxDmlEventOperation – DELETE, INSERT, UPDATE or UPDATE OF columns; tag T_DmlEventOperation.
class TKxDmlEventOperation : public TKx_Node {
public:
    explicit TKxDmlEventOperation(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxDmlEventOperation"; }

    TSourceToken* OperatorToken = nullptr;
    TSourceToken* OfToken = nullptr;
    TDmlEventOperator Kind = dmlDelete;
    /// The TKx_Attr columns of UPDATE OF; nullptr otherwise.
    TKx_List* Columns = nullptr;

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxDdlEventOperation – one DDL event; tag T_DdlEventOperation.
class TKxDdlEventOperation : public TKx_Node {
public:
    explicit TKxDdlEventOperation(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxDdlEventOperation"; }

    TSourceToken* OperatorToken = nullptr;
    /// STATISTICS of ASSOCIATE and DISASSOCIATE STATISTICS; nullptr otherwise.
    TSourceToken* OperatorToken2 = nullptr;
    TDdlEventOperator Kind = ddlAlter;

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxDatabaseEventOperation – one database event word (LOGON, SHUTDOWN, …); tag
/// T_DatabaseEventOperation. Any word is accepted; the kind stays dbServerError for words it
/// does not know.
class TKxDatabaseEventOperation : public TKx_Node {
public:
    explicit TKxDatabaseEventOperation(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxDatabaseEventOperation"; }

    TSourceToken* OperatorToken = nullptr;
    TDatabaseEventOperator Kind = dbServerError;

    /// Stores the token and sets Kind from its text, letter case ignored.
    void SetoperatorToken(TSourceToken* token);

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxSimpleDmlTriggerClause – BEFORE, AFTER or INSTEAD OF with a DML event clause; tag
/// T_SimpleDmlTriggerClause. StartToken is the timing's first keyword.
class TKxSimpleDmlTriggerClause : public TKx_Node {
public:
    explicit TKxSimpleDmlTriggerClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxSimpleDmlTriggerClause"; }

    /// Token1 BEFORE, AFTER or INSTEAD, Token2 OF, Int1 the fire mode.
    TKx_DummyNode* Timing = nullptr;
    TFireMode FireMode = fmBefore;
    TKxDmlEventClause* EventClause = nullptr;

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxCompoundDmlTriggerClause – FOR events ON table of a compound trigger; tag
/// T_CompoundDmlTriggerClause. StartToken is FOR.
class TKxCompoundDmlTriggerClause : public TKx_Node {
public:
    explicit TKxCompoundDmlTriggerClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxCompoundDmlTriggerClause"; }

    TSourceToken* ForToken = nullptr;
    TKxDmlEventClause* EventClause = nullptr;
    TFireMode FireMode = fmFor;

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKxNonDmlTriggerClause – BEFORE or AFTER DDL or database events ON [owner.]SCHEMA or ON
/// DATABASE; tag T_NonDmlTriggerClause. Exactly one of the event lists is set.
class TKxNonDmlTriggerClause : public TKx_Node {
public:
    explicit TKxNonDmlTriggerClause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKxNonDmlTriggerClause"; }

    TSourceToken* OnToken = nullptr;
    TSourceToken* SchemaToken = nullptr;
    /// The owner before ".SCHEMA"; nullptr for a plain SCHEMA.
    TSourceToken* SchemaOwnerToken = nullptr;
    TSourceToken* DotToken = nullptr;
    TSourceToken* DatabaseToken = nullptr;
    TKx_DummyNode* Timing = nullptr;
    TFireMode FireMode = fmBefore;
    bool OnSchema = false;
    bool OnDatabase = false;
    /// TKxDdlEventOperation items, each after the first with its OR; nullptr otherwise.
    TKx_List* DdlEvents = nullptr;
    /// TKxDatabaseEventOperation items, each after the first with its OR; nullptr otherwise.
    TKx_List* DatabaseEvents = nullptr;

    // Text and walk (plsqlstmttriggers.cpp).
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
