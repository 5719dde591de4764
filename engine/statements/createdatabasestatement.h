// The statement object of CREATE DATABASE: the database name reported and marked, the rebuilt
// text with the character-set and collation clauses on a line of their own, and the walk. The
// tokens take the default layout, except that the many clauses of an Oracle CREATE DATABASE
// start lines of their own.
#pragma once

#include "statements/sqlstatement.h"

namespace zant {

class TKx_CreateDatabaseStmt;
class TKx_DummyNode;
class TKx_List;

/// TCreateDatabaseSqlStatement – CREATE DATABASE; statement type sstCreateDatabase, node tag
/// T_CreateDatabaseStmt. The tree holds CREATE and DATABASE as raw tokens 0 and 1, IF NOT EXISTS
/// as raw tokens 2 to 4 when written, the name token, the character-set clause (three words) and
/// the collation clause (two words). An Oracle tree also holds the list of its clauses in source
/// order (the character-set clause among them), each a holder of its words.
class TCreateDatabaseSqlStatement : public TCustomSqlStatement {
public:
    explicit TCreateDatabaseSqlStatement(TDbVendor vendor = DbVMysql);
    const char* ClassName() const override { return "TCreateDatabaseSqlStatement"; }
    /// Makes the printer TMySQLCreateDatbaseSqlStatementPP (engine/printers) once.
    void CreatePP() override;

    TKx_CreateDatabaseStmt* rawCreateDatabase() const;
    /// The parts of the tree; nullptr when absent (also before binding).
    TSourceToken* createToken() const;
    TSourceToken* databaseToken() const;
    /// IF, NOT and EXISTS for i = 0, 1, 2.
    TSourceToken* ifNotExistsToken(int i) const;
    TSourceToken* nameToken() const;
    TKx_DummyNode* characterSetClause() const;
    TKx_DummyNode* collationClause() const;
    /// The Oracle clause list; nullptr for the other dialects.
    TKx_List* clauseList() const;

    /// The base binding; then, with a CREATE DATABASE root, the name token is marked a
    /// database name and reported once through the database-token event. Always 0; 1 (not
    /// parsed, no error) when the tree leaves a word out.
    int DoParseStatement(TCustomSqlStatement* owner) override;
    /// An Oracle clause list: each clause on a line of its own, indented; the parts of a clause
    /// after its commas outside brackets (LOGFILE GROUP 1 ..., GROUP 2 ...) on lines of their
    /// own, one step further. Other trees keep the default layout.
    void p3_linebreak() override;
    /// CREATE, DATABASE, IF NOT EXISTS, the name, the clauses' words and the terminator.
    void Iterate(TKxVisitorAbs* visitor) override;
    /// The words one blank apart; the clauses on a second line after two blanks (each Oracle
    /// clause on a line of its own); the terminator.
    void BuildSql() override;
};

}  // namespace zant
