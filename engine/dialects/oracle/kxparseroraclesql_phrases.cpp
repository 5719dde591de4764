// Helpers of the Oracle SQL grammar actions for the phrases whose words the lexer gives as names
// (IS [NOT] A SET, the identity clause, INCLUDE / EXCLUDE NULLS) and for CREATE DATABASE, whose
// clauses are read as they stand.
//
//   create database orcl character set al32utf8
//   create database orcl user sys identified by pw logfile group 1 ('/u01/redo01.log') size 50m
//
// The first keeps every word in its tree (name, character-set clause); the second keeps the name
// only, so the statement leaves its clauses to the fallback formatter.
#include <array>
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparseroraclesql.h"
#include "dialects/oracle/oraclekeywordcase.h"
#include "dialects/oracle/oracletablenodes.h"
#include "kxparseroraclesql_tokens.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_xml.h"
#include "nodes/u_parsenodes_dml.h"

namespace zant::oracle {

namespace {

// The words that open a clause of CREATE DATABASE: a statement that starts with one of them
// names no database (the name then comes from the instance's parameters).
bool opensDatabaseClause(const TSourceToken* token) {
    static constexpr std::array<std::u16string_view, 24> kWords = {
        u"archivelog", u"bigfile",     u"character",     u"controlfile",   u"datafile",
        u"default",    u"enable",      u"extent",        u"force",         u"logfile",
        u"maxdatafiles", u"maxinstances", u"maxlogfiles", u"maxloghistory", u"maxlogmembers",
        u"national",   u"noarchivelog", u"set",          u"smallfile",     u"sysaux",
        u"undo",       u"user",        u"using",         u"temporary"};
    for (std::u16string_view word : kWords)
        if (MySameText(token->AsText, word)) return true;
    return false;
}

}  // namespace

TKx_DummyNode* TKxParserOracleSql::keywordWords(std::initializer_list<TSourceToken*> words) {
    auto* holder = yaccmakenode<TKx_DummyNode>();
    for (TSourceToken* t : words) {
        if (t == nullptr) continue;
        markKeyword(t);
        holder->GetRawTokens()->Add(t);
    }
    return holder;
}

TKx_Node* TKxParserOracleSql::isASet(TKx_Node* left, std::initializer_list<TSourceToken*> words) {
    markKeywords(words);
    return exprWithRaw(words.size() == 4 ? Expr_IsNotNull : Expr_IsNull, nullptr, left, nullptr,
                       words);
}

TKx_Node* TKxParserOracleSql::identityColumn(TSourceToken* generated, TKx_DummyNode* generation,
                                             TSourceToken* as, TSourceToken* identity,
                                             TKx_DummyNode* options) {
    markKeywords({generated, identity});
    auto* clause = yaccmakenode<_TOracleIdentityClause>();
    clause->GeneratedKeyword = generated;
    clause->Generation = generation;
    clause->AsKeyword = as;
    clause->IdentityKeyword = identity;
    if (options != nullptr) {
        TSourceTokenList* parens = options->GetRawTokens();
        clause->LeftParen = parens->Count() > 0 ? parens->GetItem(0) : nullptr;
        clause->RightParen = parens->Count() > 1 ? parens->GetItem(1) : nullptr;
        clause->Options = dynamic_cast<TKx_List*>(options->Node5);
        if (clause->Options != nullptr)
            for (TKxVisitedAbs* item : clause->Options->Items)
                if (auto* option = dynamic_cast<TKx_SequenceOption*>(asNode(item)))
                    markKeywords({option->OptionKeyword, option->SecondKeyword});
    }
    auto* c = yaccmakenode<TKxConstraint>();
    c->ConstraintType = ctDb2GeneratedColumnSpec;
    c->ConstraintLevel = clColumn;
    c->GeneratedColumnSpec = clause;
    return c;
}

TKx_Node* TKxParserOracleSql::readDatabaseWords() {
    // Reduced right after DATABASE without a look-ahead: the solid tokens up to the ";" (left for
    // the grammar) or the end are taken as they stand.
    auto* holder = yaccmakenode<TKx_DummyNode>();
    if (sourceTokens == nullptr) return holder;
    while (nextIndex < sourceTokens->Count()) {
        TSourceToken* t = sourceTokens->GetItem(nextIndex);
        if (t->TokenCode == 0 || t->TokenType == ttSemicolon) break;
        ++nextIndex;
        if (t->TokenStatus == tsDeleted || t->TokenStatus == tsIgnoreByYacc) continue;
        if (t->IsSolidToken()) holder->GetRawTokens()->Add(t);
    }
    lastConsumedIndex = nextIndex - 1;
    return holder;
}

TKx_Node* TKxParserOracleSql::createDatabase(TSourceToken* create, TSourceToken* database,
                                             TKx_Node* words) {
    auto* s = yaccmakenode<TKx_CreateDatabaseStmt>();
    s->GetRawTokens()->Add(create);
    s->GetRawTokens()->Add(database);
    TSourceTokenList* rest = words != nullptr ? words->GetRawTokens() : nullptr;
    const int count = rest != nullptr ? rest->Count() : 0;
    int next = 0;
    if (count > 0 && !opensDatabaseClause(rest->GetItem(0)) &&
        (rest->GetItem(0)->TokenType == ttIdentifier || rest->GetItem(0)->TokenType == ttDQString))
        s->_stDatabaseName = rest->GetItem(next++);
    // CHARACTER SET name alone: the character-set clause.
    if (count - next == 3 && MySameText(rest->GetItem(next)->AsText, u"character") &&
        MySameText(rest->GetItem(next + 1)->AsText, u"set")) {
        markKeywords({rest->GetItem(next), rest->GetItem(next + 1)});
        s->Slot1 = tokenHolder({rest->GetItem(next), rest->GetItem(next + 1), rest->GetItem(next + 2)});
    }
    return s;
}

}  // namespace zant::oracle
