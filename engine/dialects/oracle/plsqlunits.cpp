// PL/SQL unit classes: constructors, name setters and the event-word lookup (see the header).
#include "dialects/oracle/plsqlunits.h"

#include "core/sourcetoken.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "platform/widecase.h"

namespace zant {

namespace {

// Marks the last token of a unit or subprogram name with its object kind.
void markName(TKx_Attr* name, TDBObjType kind) {
    // A null name is accepted here, so the setters below can store nullptr and simply mark
    // nothing.
    if (name == nullptr) return;
    // For a qualified name such as hr.pay only the token of pay gets the kind; hr keeps what it
    // had. A name that yields no last token is skipped.
    if (TSourceToken* last = name->getlasttoken()) last->DBObjType = kind;
}

}  // namespace

TKxFuncDeclHint::TKxFuncDeclHint(TKxComponent* AOwner) : TKxSimpleNode(AOwner) {
    NodeTag = T_FuncDeclHint;
}

TKxCallSpec::TKxCallSpec(TKxComponent* AOwner) : TKxSimpleNode(AOwner) { NodeTag = T_CallSpec; }

TKxPlsql_ParameterDecl::TKxPlsql_ParameterDecl(TKxComponent* AOwner) : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_ParameterDecl;
}

TKxPlsql_ProcedureSpecStmt::TKxPlsql_ProcedureSpecStmt(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ProcedureSpec;
    SqlStatementType = sstPlsql_ProcedureSpec;
}

void TKxPlsql_ProcedureSpecStmt::SetProcedureName(TKx_Attr* name) {
    ProcedureName = name;
    // IsFunction is read at this moment and is false at creation, so it must be set before the
    // name is. Setting it afterwards leaves a function's name marked ttObjProcedure.
    markName(name, IsFunction ? ttObjFunction : ttObjProcedure);
}

TKxPlsql_Package::TKxPlsql_Package(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_Package;
    SqlStatementType = sstplsql_createpackage;
}

void TKxPlsql_Package::setPackageName(TKx_Attr* name) {
    PackageName = name;
    markName(name, ttobjPackage);
}

TKxPlsql_AttributeDatatype::TKxPlsql_AttributeDatatype(TKxComponent* AOwner)
    : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_AttributeDatatype;
}

TKxPlsql_ElementSpec::TKxPlsql_ElementSpec(TKxComponent* AOwner) : TKxPlsql_Node(AOwner) {
    NodeTag = T_Plsql_ElementSpec;
}

TKxPlsql_ConstructorSpecStmt::TKxPlsql_ConstructorSpecStmt(TDbVendor vendor)
    : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_ConstructorSpec;
    SqlStatementType = sstPlsql_ConstructorSpecStmt;
}

TKxPlsql_CreateType::TKxPlsql_CreateType(TDbVendor vendor) : TKxPlsql_Stmt(vendor) {
    NodeTag = T_Plsql_CreateType;
    SqlStatementType = sstplsql_createtype;
}

// Works as one bulk assignment from the parsed pieces. InstantiableFirst is not among them, so
// PropertyClauses() keeps giving FINAL before INSTANTIABLE unless that flag is set separately; the
// type body fields are left untouched too.
void TKxPlsql_CreateType::setElement(TKx_Node* createOrReplace, TSourceToken* type, TKx_Attr* name,
                                     TKx_DummyNode* oid, TKx_DummyNode* authid, TSourceToken* isAs,
                                     TSourceToken* object, TSourceToken* under, TKx_Attr* supertype,
                                     TSourceToken* leftParen, TKx_List* attributes,
                                     TSourceToken* comma, TKx_List* elements,
                                     TSourceToken* rightParen, TKx_DummyNode* finalClause,
                                     TKx_DummyNode* instantiableClause) {
    CreateOrReplace = createOrReplace;
    TypeToken = type;
    TypeName = name;
    // The carrier is opened only when present. Without it the two token fields keep their earlier
    // values, which are nullptr on a fresh node.
    if (oid != nullptr) {
        OidToken = oid->Token1;
        OidValueToken = oid->Token2;
    }
    if (authid != nullptr) {
        AuthidToken = authid->Token1;
        AuthidNameToken = authid->Token2;
    }
    IsAsToken = isAs;
    ObjectToken = object;
    UnderToken = under;
    SupertypeName = supertype;
    LeftParenToken = leftParen;
    Attributes = attributes;
    CommaToken = comma;
    ElementSpecs = elements;
    RightParenToken = rightParen;
    FinalClause = finalClause;
    InstantiableClause = instantiableClause;
}

TKxDmlEventClause::TKxDmlEventClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DmlEventClause;
}

// Kind starts as dmlDelete, a real event, so it says nothing until it is set together with
// OperatorToken.
TKxDmlEventOperation::TKxDmlEventOperation(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DmlEventOperation;
}

// Here too the initial Kind, ddlAlter, is a valid event and not a marker for "unset".
TKxDdlEventOperation::TKxDdlEventOperation(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DdlEventOperation;
}

TKxDatabaseEventOperation::TKxDatabaseEventOperation(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_DatabaseEventOperation;
}

void TKxDatabaseEventOperation::SetoperatorToken(TSourceToken* token) {
    // The position of a word is its ordinal in TDatabaseEventOperator, so both lists must keep the
    // same order: "Shutdown" is at index 4, which is dbShutdown.
    static constexpr const char16_t* kWords[] = {u"ServerError", u"Logon",    u"LogOff",
                                                 u"Startup",     u"Shutdown", u"Suspend"};
    // The token is stored before any test, so an unknown word is still kept, and nullptr clears
    // the token while Kind stays as it is.
    OperatorToken = token;
    if (token == nullptr) return;
    // The bound is the length of kWords written out; a new event needs the word, the enum value
    // and this number changed together.
    for (int i = 0; i < 6; ++i) {
        if (WideSameText(token->AsText, kWords[i])) {
            // Kind is written only on a match; for the token LOGOFF, i is 2 and the cast gives
            // dbLogOff.
            Kind = static_cast<TDatabaseEventOperator>(i);
            return;
        }
    }
}

TKxSimpleDmlTriggerClause::TKxSimpleDmlTriggerClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_SimpleDmlTriggerClause;
}

// FireMode needs no setting after construction, as its initial value is already fmFor; the simple
// and non-DML clauses start at fmBefore and need theirs set for any other timing.
TKxCompoundDmlTriggerClause::TKxCompoundDmlTriggerClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_CompoundDmlTriggerClause;
}

TKxNonDmlTriggerClause::TKxNonDmlTriggerClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_NonDmlTriggerClause;
}

}  // namespace zant
