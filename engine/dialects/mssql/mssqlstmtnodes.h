// Raw T-SQL nodes of SET, the cursor statements FETCH, OPEN and CLOSE, GRANT with its
// permissions, the DROP statements, CREATE TYPE, CREATE STATISTICS, TRUNCATE TABLE, THROW,
// ENABLE and DISABLE TRIGGER, and the statements held as raw tokens (DROP of other objects,
// UPDATE STATISTICS, the stubs). Plain data holders filled by the grammar actions; the statement
// classes bind, write and lay them out. Keywords without a field of their own are raw tokens.
#pragma once

#include "core/kxnode.h"
#include "dialects/mssql/mssqlrawnodes.h"

namespace zant {

class TKx_Attr;
class TKx_DummyNode;
class TKx_FuncCall;
class TKx_TypeName;

/// _TMssqlSet – SET in its four forms; tag T_MssqlSet. SetKind says which slots are filled: a
/// variable (mstLocalVar), a cursor variable (mstLocalVarCursor), an option command held as raw
/// tokens from SET to the end of the statement, without its ';' (mstSetCmd), an xml method call
/// (mstXmlMethod).
class _TMssqlSet : public _TMssqlElement {
public:
    explicit _TMssqlSet(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlSet"; }
    /// SET; nullptr in the option form, where SET is raw token 0.
    TSourceToken* SetToken = nullptr;
    /// "=" or the compound assignment operator (+=, *= …).
    TSourceToken* OperatorToken = nullptr;
    TSourceToken* CursorToken = nullptr;
    TSourceToken* ForToken = nullptr;
    /// LOCAL or GLOBAL of the cursor form; nullptr when not written.
    TSourceToken* CursorScope = nullptr;
    /// The xml method call: its name the variable with the method as its one part.
    TKx_FuncCall* MethodCall = nullptr;
    /// The assigned expression.
    TKx_Node* Value = nullptr;
    /// The query after FOR of the cursor form.
    TKx_Node* CursorQuery = nullptr;
    /// FORWARD_ONLY or SCROLL; STATIC, KEYSET, DYNAMIC or FAST_FORWARD; READ_ONLY, SCROLL_LOCKS
    /// or OPTIMISTIC; TYPE_WARNING. Each nullptr when not written.
    TSourceToken* ScrollOption = nullptr;
    TSourceToken* TypeOption = nullptr;
    TSourceToken* ConcurrencyOption = nullptr;
    TSourceToken* WarningOption = nullptr;
    TKxMssqlSetType SetKind = mstUnknown;
    /// The assigned variable: the @variable, with "." and one property name for SET @v.p = x.
    TKx_Attr* Variable = nullptr;
};

/// _TMssqlFetchInto – INTO @a, @b of FETCH; tag T_MssqlFetchInto.
class _TMssqlFetchInto : public _TMssqlElement {
public:
    explicit _TMssqlFetchInto(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlFetchInto"; }
    /// The variables with their commas; INTO is walked by the statement.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Five or more variables: each comma placed by the default list options; shorter lists
    /// keep their layout.
    void p3_linebreak() override;
    TSourceToken* IntoToken = nullptr;
    /// The variable tokens, the commas in the separators of the second and later ones.
    TKx_List* Variables = nullptr;
};

/// _TMssqlFetch – FETCH; tag T_MssqlFetch. Raw token 0 FETCH; raw token 1 GLOBAL when IsGlobal,
/// else the cursor variable when the cursor is named by one.
class _TMssqlFetch : public _TMssqlElement {
public:
    explicit _TMssqlFetch(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlFetch"; }
    /// Int1 the orientation (1 NEXT, 2 PRIOR, 3 FIRST, 4 LAST, 5 FROM alone, 6 ABSOLUTE,
    /// 7 RELATIVE), Token1 the row number of ABSOLUTE and RELATIVE, all its words as raw tokens;
    /// nullptr when not written.
    TKx_DummyNode* Orientation = nullptr;
    /// The cursor: a name or an @variable.
    TSourceToken* CursorName = nullptr;
    bool IsGlobal = false;
    /// nullptr without INTO.
    _TMssqlFetchInto* IntoClause = nullptr;
};

/// _TMssqlWithas – a common-table-expression part followed by its query; tag T_MssqlWithas. Raw
/// tokens: the keyword written before the CTE part and the one written after it.
class _TMssqlWithas : public _TMssqlElement {
public:
    explicit _TMssqlWithas(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlWithas"; }
    TKx_Node* CtePart = nullptr;
    /// The raw query node.
    TKx_Node* Query = nullptr;
};

/// _TMssqlPermission – one permission of GRANT; tag T_MssqlPermission.
class _TMssqlPermission : public _TMssqlElement {
public:
    explicit _TMssqlPermission(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlPermission"; }
    void SetpermType(TSQLServerPermT value) { PermType = value; }
    /// The words joined by one blank.
    WideString GetAsText() override;
    /// The words in order.
    void Iterate(TKxVisitorAbs* visitor) override;
    TSQLServerPermT PermType = sptUnknown;
    /// The words in source order; those beyond the permission's length stay nullptr.
    TSourceToken* Words[5] = {};
};

/// _TMssqlGrant – GRANT; tag T_MssqlGrant. At most one of the two permission lists is set.
class _TMssqlGrant : public _TMssqlElement {
public:
    explicit _TMssqlGrant(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlGrant"; }
    TSourceToken* GrantToken = nullptr;
    /// ALL and PRIVILEGES of GRANT ALL [PRIVILEGES]; nullptr when not written.
    TSourceToken* AllToken = nullptr;
    TSourceToken* PrivilegesToken = nullptr;
    TSourceToken* ToToken = nullptr;
    /// Database and server permissions (_TMssqlPermission).
    TKx_List* Permissions = nullptr;
    /// Object permissions (_TMssqlPermission).
    TKx_List* ObjectPermissions = nullptr;
    /// The principals after TO (TKx_Attr).
    TKx_List* Grantees = nullptr;
    /// Int1 the form (0 ON securable, 1 (columns) ON securable, 2 ON securable (columns)),
    /// Token1 ON, Node1 the securable, Node3 the column list (TKx_List), raw tokens "(" and ")".
    TKx_DummyNode* OnClause = nullptr;
    /// Tokens 1 to 3: WITH GRANT OPTION.
    TKx_DummyNode* GrantOptionClause = nullptr;
    /// Token1 AS, Token2 the principal.
    TKx_DummyNode* AsClause = nullptr;
};

/// _TMssqlDropByName – DROP of an object kind followed by a list of names. The five classes
/// below differ only in their tag and class name.
class _TMssqlDropByName : public _TMssqlElement {
public:
    explicit _TMssqlDropByName(TKxComponent* AOwner = nullptr) : _TMssqlElement(AOwner) {}
    TSourceToken* DropToken = nullptr;
    /// The object keyword: PROC or PROCEDURE, TABLE, FUNCTION, TYPE or VIEW, as written.
    TSourceToken* ObjectToken = nullptr;
    /// The names (TKx_Attr), the commas in the separators.
    TKx_List* Names = nullptr;
};

/// _TMssqlDropProcedure – DROP PROC[EDURE] names; tag T_MssqlDropProcedure.
class _TMssqlDropProcedure : public _TMssqlDropByName {
public:
    explicit _TMssqlDropProcedure(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropProcedure"; }
};

/// _TMssqlDropTable – DROP TABLE names; tag T_MssqlDropTable.
class _TMssqlDropTable : public _TMssqlDropByName {
public:
    explicit _TMssqlDropTable(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropTable"; }
};

/// _TMssqlDropFunction – DROP FUNCTION names; tag T_MssqlDropFunction.
class _TMssqlDropFunction : public _TMssqlDropByName {
public:
    explicit _TMssqlDropFunction(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropFunction"; }
};

/// _TMssqlDropType – DROP TYPE names; tag T_MssqlDropType.
class _TMssqlDropType : public _TMssqlDropByName {
public:
    explicit _TMssqlDropType(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropType"; }
};

/// _TMssqlDropView – DROP VIEW names; tag T_MssqlDropView.
class _TMssqlDropView : public _TMssqlDropByName {
public:
    explicit _TMssqlDropView(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropView"; }
};

/// _TMssqlDropTrigger – DROP TRIGGER names [ON DATABASE | ON ALL SERVER]; tag
/// T_MssqlDropTrigger.
class _TMssqlDropTrigger : public _TMssqlElement {
public:
    explicit _TMssqlDropTrigger(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropTrigger"; }
    TSourceToken* DropToken = nullptr;
    TSourceToken* TriggerToken = nullptr;
    TSourceToken* OnToken = nullptr;
    TSourceToken* DatabaseToken = nullptr;
    TSourceToken* AllToken = nullptr;
    TSourceToken* ServerToken = nullptr;
    TKx_List* Names = nullptr;
};

/// _TMssqlDropIndexItem – one index of DROP INDEX, optionally ON its table; tag
/// T_MssqlDropIndexItem.
class _TMssqlDropIndexItem : public _TMssqlElement {
public:
    explicit _TMssqlDropIndexItem(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropIndexItem"; }
    TKx_Node* IndexName = nullptr;
    /// nullptr without ON.
    TKx_Node* TableName = nullptr;
    TSourceToken* OnToken = nullptr;
};

/// _TMssqlDropIndex – DROP [JOIN] INDEX items [WITH (options)]; tag T_MssqlDropIndex. Each option
/// is a TKx_DummyNode whose raw tokens are its words.
class _TMssqlDropIndex : public _TMssqlElement {
public:
    explicit _TMssqlDropIndex(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropIndex"; }
    TSourceToken* DropToken = nullptr;
    TSourceToken* IndexToken = nullptr;
    TSourceToken* OpenToken = nullptr;
    TSourceToken* CloseToken = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* JoinToken = nullptr;
    /// _TMssqlDropIndexItem nodes.
    TKx_List* Items = nullptr;
    /// nullptr without WITH.
    TKx_List* Options = nullptr;
};

/// _TMssqlTruncateTable – TRUNCATE TABLE name; tag T_MSsqlTruncateTable.
class _TMssqlTruncateTable : public _TMssqlElement {
public:
    explicit _TMssqlTruncateTable(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlTruncateTable"; }
    TSourceToken* TruncateToken = nullptr;
    TSourceToken* TableToken = nullptr;
    TKx_Node* TableName = nullptr;
};

/// _TMssqlCreateType – CREATE TYPE name FROM base [[NOT] NULL] | EXTERNAL NAME assembly | AS
/// TABLE (elements); tag T_MssqlCreateType. Only the slots of the written form are set.
class _TMssqlCreateType : public _TMssqlElement {
public:
    explicit _TMssqlCreateType(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlCreateType"; }
    TSourceToken* CreateToken = nullptr;
    TSourceToken* TypeToken = nullptr;
    TSourceToken* FromToken = nullptr;
    TSourceToken* ExternalToken = nullptr;
    TSourceToken* NameToken = nullptr;
    TSourceToken* AsToken = nullptr;
    TSourceToken* TableToken = nullptr;
    TSourceToken* OpenToken = nullptr;
    TSourceToken* CloseToken = nullptr;
    TSourceToken* NotToken = nullptr;
    TSourceToken* NullToken = nullptr;
    TKx_Node* TypeName = nullptr;
    TKx_Node* AssemblyName = nullptr;
    TKx_TypeName* BaseType = nullptr;
    /// Column definitions and table constraints of the table form.
    TKx_List* Elements = nullptr;
};

/// _TMssqlCreatestatistics – CREATE STATISTICS name ON table (columns) [WHERE condition]; tag
/// T_MssqlCreatestatistics.
class _TMssqlCreatestatistics : public _TMssqlElement {
public:
    explicit _TMssqlCreatestatistics(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlCreatestatistics"; }
    TSourceToken* CreateToken = nullptr;
    TSourceToken* StatisticsToken = nullptr;
    TSourceToken* OnToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    /// The WHERE holder: its raw tokens the words before the condition, Node1 the condition;
    /// without WHERE a holder with neither.
    TKx_DummyNode* WhereClause = nullptr;
    TKx_Node* statistics_name = nullptr;
    TKx_Node* table_name = nullptr;
    /// The column name tokens.
    TKx_List* lstColumnlist = nullptr;
    /// The WHERE condition; nullptr without WHERE.
    TKx_Node* filter_predicate = nullptr;
    /// WITH options: Token1 WITH, Node5 the options (holders of their words as raw tokens, the
    /// comma before each in its separator); nullptr without WITH.
    TKx_DummyNode* WithClause = nullptr;
};

/// _TMssqlDropDbObject – DROP of an object kind the grammar does not analyse, held as raw tokens
/// from DROP to the end of the statement (without its ';'); tag T_MssqlDropDbObject.
class _TMssqlDropDbObject : public _TMssqlElement {
public:
    explicit _TMssqlDropDbObject(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDropDbObject"; }
    TSourceToken* DropToken = nullptr;
    /// The word after DROP.
    TSourceToken* ObjectKindToken = nullptr;
};

/// _TMssqlUpdatestatistics – UPDATE STATISTICS, held as raw tokens from UPDATE to the end of the
/// statement (without its ';'); tag T_Mssqlupdatestatistics.
class _TMssqlUpdatestatistics : public _TMssqlElement {
public:
    explicit _TMssqlUpdatestatistics(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlUpdatestatistics"; }
    TSourceToken* UpdateToken = nullptr;
    TSourceToken* StatisticsToken = nullptr;
};

/// _TMssqlStmtStub – a statement known by its leading keywords only (ALTER LOGIN, CREATE
/// CERTIFICATE, CHECKPOINT …), held as raw tokens to the end of the statement (without its
/// ';'); tag T_MssqlStmtStub.
class _TMssqlStmtStub : public _TMssqlElement {
public:
    explicit _TMssqlStmtStub(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlStmtStub"; }
};

/// _TMssqlThrow – THROW [number, message, state]; tag T_MssqlThrow.
class _TMssqlThrow : public _TMssqlElement {
public:
    explicit _TMssqlThrow(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlThrow"; }
    TSourceToken* ThrowToken = nullptr;
    /// The three arguments and the commas between them; all nullptr for a bare THROW.
    TSourceToken* ErrorNumber = nullptr;
    TSourceToken* Comma1 = nullptr;
    TSourceToken* Message = nullptr;
    TSourceToken* Comma2 = nullptr;
    TSourceToken* State = nullptr;
};

/// _TMssqlDisableTrigger – ENABLE or DISABLE TRIGGER {ALL | names} ON target; tag
/// T_MssqlDisableTrigger for both. Either AllToken or Names is set.
class _TMssqlDisableTrigger : public _TMssqlElement {
public:
    explicit _TMssqlDisableTrigger(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDisableTrigger"; }
    /// ENABLE or DISABLE.
    TSourceToken* SwitchToken = nullptr;
    TSourceToken* TriggerToken = nullptr;
    TSourceToken* AllToken = nullptr;
    TSourceToken* OnToken = nullptr;
    /// Node1 the object name; or Token1 DATABASE; or Token1 ALL and Token2 the word after it.
    TKx_DummyNode* Target = nullptr;
    TKx_List* Names = nullptr;
};

}  // namespace zant
