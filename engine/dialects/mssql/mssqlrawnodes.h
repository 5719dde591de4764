// The raw T-SQL nodes the SQL Server grammar builds: plain data holders of the tokens and
// sub-nodes of one construct. The statement classes bind them after the parse; nodes are
// registered with the owner statement (or the parser) when created and freed with it.
#pragma once

#include <memory>

#include "core/kxbasetype.h"
#include "core/kxnode.h"

namespace zant {

class TKx_DummyNode;
class TCustomSqlStatement;

/// _TMssqlElement – base of every raw T-SQL node; tag T_MssqlElement.
class _TMssqlElement : public TKx_Node {
public:
    explicit _TMssqlElement(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlElement"; }
    /// Binds the node into `statement`; nothing here, 0.
    virtual int DoParse(TKxComponent* statement);
    /// Empties what DoParse bound; nothing here, 0.
    virtual int DoClear();
};

/// _TMssqlStmt – the wrapper of one statement; tag T_MssqlStmt. The grammar sets StmtNode; the
/// statement that owns a body makes Statement through DoParse (see mssqlstmt.cpp).
class _TMssqlStmt : public _TMssqlElement {
public:
    explicit _TMssqlStmt(TKxComponent* AOwner = nullptr);
    ~_TMssqlStmt() override;
    const char* ClassName() const override { return "_TMssqlStmt"; }
    /// Makes the printer _TMssqlStmtPP (engine/printers) once.
    void CreatePP() override;
    int DoClear() override;
    /// Makes and binds the statement object of StmtNode, the given statement its owner; 0.
    int DoParse(TKxComponent* statement) override;
    /// The statement object's text; empty when there is none.
    WideString GetAsText() override;
    /// Walks the statement object.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Lays the statement object out.
    void p3_subnode() override;
    /// The statement's own raw node.
    TKx_Node* StmtNode = nullptr;
    /// The statement object made by DoParse; owned by the wrapper; nullptr before.
    std::unique_ptr<TCustomSqlStatement> Statement;
};

/// _TMssqlBlock – BEGIN … END; tag T_MssqlBlock.
class _TMssqlBlock : public _TMssqlElement {
public:
    explicit _TMssqlBlock(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlBlock"; }
    TSourceToken* BeginToken = nullptr;
    TSourceToken* EndToken = nullptr;
    /// The ";" written right after BEGIN; nullptr when none.
    TSourceToken* BeginSemicolon = nullptr;
    /// The wrappers of the body; nullptr for BEGIN END.
    TKx_List* Items = nullptr;
};

/// _TMssqlReturn – RETURN; tag T_MssqlReturn. Raw token 0: RETURN.
class _TMssqlReturn : public _TMssqlElement {
public:
    explicit _TMssqlReturn(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlReturn"; }
    /// The returned expression; nullptr for a bare RETURN.
    TKx_Node* ReturnValue = nullptr;
};

/// _TMssqlDummyStmt – the raw node of many small statements, re-tagged by the grammar for
/// each; tag T_MssqlDummyStmt after construction. Its words are its raw tokens.
class _TMssqlDummyStmt : public _TMssqlElement {
public:
    explicit _TMssqlDummyStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlDummyStmt"; }
    /// The label of GOTO.
    TSourceToken* TargetToken = nullptr;
    /// The form of COMMIT, ROLLBACK and SAVE TRAN.
    int32_t KindNumber = 0;
    /// The transaction or savepoint name.
    TSourceToken* NameToken = nullptr;
    bool IsGlobal = false;
    TSourceToken* CursorToken = nullptr;
};

/// _TMssqlErrorStmt – a statement the grammar could not parse; tag T_ErrorStmt.
class _TMssqlErrorStmt : public _TMssqlElement {
public:
    explicit _TMssqlErrorStmt(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlErrorStmt"; }
    /// The first token of the skipped text.
    TSourceToken* ErrorToken = nullptr;
};

/// _TMssqlExecute – EXECUTE of a procedure or of a string, or a bare procedure call at the
/// start of a batch; tag T_MssqlExecute. String form: raw tokens "(" and ")".
class _TMssqlExecute : public _TMssqlElement {
public:
    explicit _TMssqlExecute(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlExecute"; }
    /// EXEC or EXECUTE.
    TSourceToken* ExecToken = nullptr;
    /// The @variable receiving the return status, and the "=" after it.
    TSourceToken* StatusVariable = nullptr;
    TSourceToken* StatusEquals = nullptr;
    /// WITH RECOMPILE.
    TSourceToken* WithToken = nullptr;
    TSourceToken* RecompileToken = nullptr;
    /// Node1: the procedure name (a TKx_Attr), or Token1: the @variable naming it.
    TKx_DummyNode* ModuleName = nullptr;
    /// Procedure form: TKx_MssqlExecParam items; string form: the string pieces (tokens).
    TKx_List* Params = nullptr;
    TKxMssqlExecType ExecType = metExecSp;
    /// The procedure name of a call without EXEC (the first token of the error region).
    TSourceToken* ErrorToken = nullptr;
    /// AT linked_server.
    TSourceToken* AtToken = nullptr;
    TSourceToken* LinkedServer = nullptr;
    /// AS [LOGIN | USER =] 'name'.
    TSourceToken* AsToken = nullptr;
    TSourceToken* LoginOrUserToken = nullptr;
    TSourceToken* ContextName = nullptr;
    TSourceToken* ContextEquals = nullptr;
};

/// _TMssqlExecuteAs – EXECUTE AS; tag T_MssqlExecuteAs. String form: raw tokens "(" and ")".
class _TMssqlExecuteAs : public _TMssqlElement {
public:
    explicit _TMssqlExecuteAs(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TMssqlExecuteAs"; }
    TSourceToken* ExecToken = nullptr;
    TSourceToken* AsToken = nullptr;
    /// CALLER, SELF, OWNER, USER or another word.
    TSourceToken* ContextToken = nullptr;
    TSourceToken* EqualsToken = nullptr;
    TSourceToken* ContextName = nullptr;
    TSourceToken* WithToken = nullptr;
    TSourceToken* NoToken = nullptr;
    TSourceToken* RevertToken = nullptr;
    /// The word after WITH (COOKIE), INTO and the cookie variable.
    TSourceToken* CookieWord = nullptr;
    TSourceToken* IntoToken = nullptr;
    TSourceToken* CookieVariable = nullptr;
    /// The pieces of EXECUTE ('...') AS.
    TKx_List* StringList = nullptr;
};

/// TKx_MssqlExecParam – one parameter of EXECUTE; tag T_MssqlExecParam.
class TKx_MssqlExecParam : public TKx_Node {
public:
    explicit TKx_MssqlExecParam(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_MssqlExecParam"; }
    /// @name and "=" of a named parameter.
    TSourceToken* NameToken = nullptr;
    TSourceToken* EqualsToken = nullptr;
    /// The value: an expression.
    TKx_Node* Value = nullptr;
    /// OUTPUT, OUT or DEFAULT written after the value.
    TSourceToken* KeywordToken = nullptr;

    // Texts, walk and alignment (mssqlrawnodes_execparam.cpp).
    /// [name =] value [keyword]: "@p = 1 OUTPUT"; a positional argument has no leading blank.
    WideString GetAsText() override;
    /// The same with pretty texts, the value's lines shifted to the column it starts in.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
    /// Offers "=" of a named argument to the layout parent's alignment tokens, so the "=" signs
    /// of one EXEC line up; only when exec_parameters_style is not asWrapped and
    /// exec_parameters_align_value is on.
    void p3_collectaligntoken() override;
};

}  // namespace zant
