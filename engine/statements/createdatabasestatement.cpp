// CREATE DATABASE: binding, walk and rebuilt text (see the header).
//
//   create database if not exists d character set utf8 collate utf8_bin
//
//   create database if not exists d
//     character set utf8 collate utf8_bin
#include "statements/createdatabasestatement.h"

#include <exception>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetokenlist.h"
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
    // A missing clause or an index outside 0 to 2 gives nullptr, so callers can ask for a fixed
    // number of words without testing the clause first.
    if (clause == nullptr) return nullptr;
    return i == 0 ? clause->Token1 : i == 1 ? clause->Token2 : i == 2 ? clause->Token3 : nullptr;
}

// The clause's words joined by blanks; `count` words at most.
WideString clauseText(TKx_DummyNode* clause, int count) {
    WideString text;
    for (int i = 0; i < count; ++i) {
        TSourceToken* t = clauseToken(clause, i);
        // An absent word is passed over before the blank is added, so a gap never leaves two
        // blanks in a row; the words character, set and utf8 become "character set utf8".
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

// The other accessors go through this one. Without a CREATE DATABASE root it returns nullptr, and
// they then return nullptr too instead of reading a tree of another kind.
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
    // The range test keeps a bad index away from the neighbouring raw tokens: i = -1 would
    // otherwise ask for raw token 1, which is DATABASE.
    return i >= 0 && i < 3 ? rawToken(rawCreateDatabase(), 2 + i) : nullptr;
}

TSourceToken* TCreateDatabaseSqlStatement::nameToken() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    return r != nullptr ? r->_stDatabaseName : nullptr;
}

TKx_DummyNode* TCreateDatabaseSqlStatement::characterSetClause() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    // The cast turns a slot that is empty or holds another kind of node into nullptr, which
    // callers read as "clause not written".
    return r != nullptr ? dynamic_cast<TKx_DummyNode*>(asNode(r->Slot1)) : nullptr;
}

TKx_List* TCreateDatabaseSqlStatement::clauseList() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    return r != nullptr ? dynamic_cast<TKx_List*>(asNode(r->Slot3)) : nullptr;
}

TKx_DummyNode* TCreateDatabaseSqlStatement::collationClause() const {
    TKx_CreateDatabaseStmt* r = rawCreateDatabase();
    return r != nullptr ? dynamic_cast<TKx_DummyNode*>(asNode(r->Slot2)) : nullptr;
}

int TCreateDatabaseSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TCustomSqlStatement::DoParseStatement(owner);
    // With any other root the base result stands as it is, and no name is marked or reported.
    if (rawCreateDatabase() == nullptr) return result;
    try {
        // The mark is set before the event is raised, so a handler already sees the token as a
        // database name.
        if (TSourceToken* name = nameToken()) {
            name->DBObjType = ttobjDatabase;
            DoOnDatabaseTokenEvent(this, name, elmysqlunknown);
        }
    } catch (const std::exception&) {
        // When the event raises, the base result is returned and Parsed stays as the base binding
        // left it.
        return result;
    }
    // Parsed is set ahead of the coverage check and taken back if the check fails. From here on
    // the base result no longer counts: the check alone decides between 0 and 1.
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
        // The first of the three words stands for the whole phrase: without IF, neither NOT nor
        // EXISTS is visited.
        if (ifNotExistsToken(0) != nullptr)
            for (int i = 0; i < 3; ++i) visit(ifNotExistsToken(i), visitor);
        visit(nameToken(), visitor);
        // An Oracle list already contains the character-set clause, so the two slots are walked
        // only when there is no list; walking both would visit those words twice.
        if (TKx_List* clauses = clauseList()) {
            for (TKxVisitedAbs* item : clauses->Items)
                if (TKx_Node* clause = asNode(item))
                    for (int i = 0; i < clause->GetRawTokens()->Count(); ++i)
                        visit(clause->GetRawTokens()->GetItem(i), visitor);
        } else {
            for (int i = 0; i < 3; ++i) visit(clauseToken(characterSetClause(), i), visitor);
            for (int i = 0; i < 2; ++i) visit(clauseToken(collationClause(), i), visitor);
        }
        visit(TerminatorToken, visitor);
        visitor->PostExecute(this);
    });
}

void TCreateDatabaseSqlStatement::p3_linebreak() {
    TKx_List* clauses = clauseList();
    if (clauses == nullptr) return;
    auto breakBefore = [](TSourceToken* token, int spaces) {
        token->setpp_linebreakbefore(1);
        token->setpp_spacebefore(spaces);
    };
    for (TKxVisitedAbs* item : clauses->Items) {
        TKx_Node* clause = asNode(item);
        TSourceTokenList* words = clause != nullptr ? clause->GetRawTokens() : nullptr;
        // A clause without words has no token to carry a line break, so it is passed over; this
        // also keeps GetItem(0) in range.
        if (words == nullptr || words->Count() == 0) continue;
        breakBefore(words->GetItem(0), gFmtOpt->IdentLen);
        int depth = 0;
        // The loop stops one word early because the break goes on the word after a comma, and a
        // comma at the very end has none.
        for (int i = 0; i + 1 < words->Count(); ++i) {
            const TSourceToken* t = words->GetItem(i);
            if (t->TokenType == ttOpenBracket) ++depth;
            // Depth never falls below zero. A stray closing bracket would otherwise make it
            // negative, and later commas outside brackets would no longer be recognised.
            if (t->TokenType == ttCloseBracket && depth > 0) --depth;
            // In LOGFILE GROUP 1 (a, b), GROUP 2 (c) the comma between a and b is at depth 1 and
            // is ignored; the one after the bracket is at depth 0, so the second GROUP starts a
            // line at twice IdentLen.
            if (t->TokenType == ttComma && depth == 0)
                breakBefore(words->GetItem(i + 1), 2 * gFmtOpt->IdentLen);
        }
    }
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
    if (nameToken() != nullptr) sql += DmChars + text(nameToken());
    if (TKx_List* clauses = clauseList()) {
        for (TKxVisitedAbs* item : clauses->Items) {
            TKx_Node* clause = asNode(item);
            if (clause == nullptr) continue;
            WideString words;
            for (int i = 0; i < clause->GetRawTokens()->Count(); ++i) {
                if (!words.empty()) words += DmChars;
                words += clause->GetRawTokens()->GetItem(i)->AsText;
            }
            // The indent in the rebuilt text is a fixed two blanks; IdentLen affects the token
            // layout in p3_linebreak, not this text.
            sql = PPAddLinebreak(std::move(sql)) + u"  " + words;
        }
        // The terminator follows the last word without a blank, and returning here keeps the slot
        // clauses from being written a second time.
        SqlText = sql + text(TerminatorToken);
        return;
    }
    WideString options = clauseText(characterSetClause(), 3);
    const WideString collation = clauseText(collationClause(), 2);
    // The joining blank is needed only when both clauses exist; with just one, the line would
    // otherwise start or end with a stray blank.
    if (!options.empty() && !collation.empty()) options += DmChars;
    options += collation;
    if (!options.empty()) sql = PPAddLinebreak(std::move(sql)) + u"  " + options;
    SqlText = sql + text(TerminatorToken);
}

}  // namespace zant
