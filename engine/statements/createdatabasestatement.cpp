// CREATE DATABASE: binding, walk and rebuilt text (see the header).
//
//   create database if not exists d character set utf8 collate utf8_bin
//
//   create database if not exists d
//     character set utf8 collate utf8_bin
#include "statements/createdatabasestatement.h"

#include <exception>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/dropstatements.h"

namespace zant {

namespace {

using parsenodes::rawToken;
using parsenodes::visit;

// The words of a clause holder, Token1 to Token3.
TSourceToken* clauseToken(TKx_DummyNode* clause, int i) {
    if (clause == nullptr) return nullptr;
    return i == 0 ? clause->Token1 : i == 1 ? clause->Token2 : i == 2 ? clause->Token3 : nullptr;
}

// The clause's words joined by blanks; `count` words at most.
WideString clauseText(TKx_DummyNode* clause, int count) {
    WideString text;
    for (int i = 0; i < count; ++i) {
        TSourceToken* t = clauseToken(clause, i);
        if (t == nullptr) continue;
        if (!text.empty()) text += DmChars;
        text += t->AsText;
    }
    return text;
}

}  // namespace

TCreateDatabaseSqlStatement::TCreateDatabaseSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor) {
    NodeTag = T_CreateDatabaseStmt;
    SqlStatementType = sstCreateDatabase;
}

TKx_CreateDatabaseStmt* TCreateDatabaseSqlStatement::rawCreateDatabase() const {
    return Root != nullptr && Root->NodeTag == T_CreateDatabaseStmt
               ? dynamic_cast<TKx_CreateDatabaseStmt*>(Root)
               : nullptr;
}

TSourceToken* TCreateDatabaseSqlStatement::createToken() const {
    return rawToken(rawCreateDatabase(), 0);
}

TSourceToken* TCreateDatabaseSqlStatement::databaseToken() const {
    return rawToken(rawCreateDatabase(), 1);
}

TSourceToken* TCreateDatabaseSqlStatement::ifNotExistsToken(int i) const {
    return i >= 0 && i < 3 ? rawToken(rawCreateDatabase(), 2 + i) : nullptr;
}

TSourceToken* TCreateDatabaseSqlStatement::nameToken() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    return r != nullptr ? r->_stDatabaseName : nullptr;
}

TKx_DummyNode* TCreateDatabaseSqlStatement::characterSetClause() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    return r != nullptr ? dynamic_cast<TKx_DummyNode*>(asNode(r->Slot1)) : nullptr;
}

TKx_DummyNode* TCreateDatabaseSqlStatement::collationClause() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    return r != nullptr ? dynamic_cast<TKx_DummyNode*>(asNode(r->Slot2)) : nullptr;
}

int TCreateDatabaseSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomSqlStatement::DoParseStatement(owner);
    if (rawCreateDatabase() == nullptr) return result;
    try {
        if (TSourceToken* name = nameToken()) {
            name->DBObjType = ttobjDatabase;
            DoOnDatabaseTokenEvent(this, name, elmysqlunknown);
        }
    } catch (const std::exception&) {
        return result;
    }
    Parsed = true;
    if (WalkCoversStatement(this)) return 0;
    Parsed = false;
    return 1;
}

void TCreateDatabaseSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    if (rawCreateDatabase() == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(createToken(), visitor);
        visit(databaseToken(), visitor);
        if (ifNotExistsToken(0) != nullptr)
            for (int i = 0; i < 3; ++i) visit(ifNotExistsToken(i), visitor);
        visit(nameToken(), visitor);
        for (int i = 0; i < 3; ++i) visit(clauseToken(characterSetClause(), i), visitor);
        for (int i = 0; i < 2; ++i) visit(clauseToken(collationClause(), i), visitor);
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TCreateDatabaseSqlStatement::BuildSql() {
    if (rawCreateDatabase() == nullptr) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    auto text = [](TSourceToken* t) { return t != nullptr ? t->AsText : WideString(); };
    WideString sql = text(createToken()) + DmChars + text(databaseToken());
    if (ifNotExistsToken(0) != nullptr)
        for (int i = 0; i < 3; ++i) sql += DmChars + text(ifNotExistsToken(i));
    sql += DmChars + text(nameToken());
    WideString options = clauseText(characterSetClause(), 3);
    const WideString collation = clauseText(collationClause(), 2);
    if (!options.empty() && !collation.empty()) options += DmChars;
    options += collation;
    if (!options.empty()) sql = PPAddLinebreak(sql) + u"  " + options;
    SqlText = sql + text(TerminatorToken);
}

}  // namespace zant
