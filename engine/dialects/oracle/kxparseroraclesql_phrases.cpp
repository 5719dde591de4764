// Helpers of the Oracle SQL grammar actions for the phrases whose words the lexer gives as names
// (IS [NOT] A SET, the identity clause, INCLUDE / EXCLUDE NULLS) and for CREATE DATABASE, whose
// clauses are read as they stand.
//
//   create database orcl character set al32utf8
//   create database orcl user sys identified by pw logfile group 1 ('/u01/redo01.log') size 50m
//
// CREATE DATABASE keeps its name and a list of its clauses, each clause the holder of its words
// in order; a CHARACTER SET name clause is also the statement's character-set clause.
#include <array>
#include <string_view>

#include "core/kxbasetype_text.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/kxparseroraclesql.h"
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

bool isWord(const TSourceToken* token, std::u16string_view word) {
    return token != nullptr && MySameText(token->AsText, word);
}

// The words of CREATE DATABASE clauses that take the keyword case where no name stands.
bool isDatabaseClauseWord(const TSourceToken* token) {
    static constexpr std::array<std::u16string_view, 29> kWords = {
        u"autoextend", u"blocksize",  u"database",  u"extent",   u"file_name_convert",
        u"group",      u"identified", u"local",     u"logging",  u"management",
        u"maxsize",    u"next",       u"off",       u"pluggable", u"reuse",
        u"seed",       u"size",       u"tablespace", u"tempfile", u"time_zone",
        u"uniform",    u"unlimited",  u"autoallocate", u"datafiles", u"system",
        u"user_data",  u"mirror",     u"copy",      u"none"};
    if (opensDatabaseClause(token)) return true;
    for (std::u16string_view word : kWords)
        if (MySameText(token->AsText, word)) return true;
    return false;
}

// Whether the word after `prev` stands where a name or a password stands: after USER,
// TABLESPACE (not in SET DEFAULT BIGFILE TABLESPACE, the clause opened by `first`), CHARACTER SET
// and IDENTIFIED BY.
bool namePosition(const TSourceToken* prev, const TSourceToken* beforePrev,
                  const TSourceToken* first) {
    return isWord(prev, u"user") || (isWord(prev, u"tablespace") && !isWord(first, u"set")) ||
           (isWord(prev, u"set") && isWord(beforePrev, u"character")) ||
           (isWord(prev, u"by") && isWord(beforePrev, u"identified"));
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
    TKx_List* clauses = nullptr;
    TKx_DummyNode* clause = nullptr;
    bool tablespaceClause = false;  // DEFAULT / UNDO TABLESPACE: DATAFILE and EXTENT belong to it
    bool extentSeen = false;
    bool enableClause = false;      // ENABLE PLUGGABLE DATABASE takes the rest
    bool prevNamed = false;
    int depth = 0;
    for (int i = next; i < count; ++i) {
        TSourceToken* t = rest->GetItem(i);
        TSourceToken* prev = i > next ? rest->GetItem(i - 1) : nullptr;
        TSourceToken* beforePrev = i > next + 1 ? rest->GetItem(i - 2) : nullptr;
        TSourceToken* first = clause != nullptr ? clause->GetRawTokens()->GetItem(0) : nullptr;
        // A name that reads as a clause word (a password "user") makes no name position itself.
        const bool named = !prevNamed && namePosition(prev, beforePrev, first);
        prevNamed = named;
        bool opens = clause == nullptr;
        if (!opens && depth == 0 && !named && !enableClause && opensDatabaseClause(t)) {
            opens = true;
            if (isWord(t, u"set") && isWord(prev, u"character")) opens = false;
            if (isWord(t, u"character") && isWord(prev, u"national")) opens = false;
            if ((isWord(t, u"default") || isWord(t, u"undo")) &&
                (isWord(prev, u"set") || isWord(prev, u"bigfile") || isWord(prev, u"smallfile")))
                opens = false;
            if ((isWord(t, u"temporary") || isWord(t, u"bigfile") || isWord(t, u"smallfile")) &&
                isWord(prev, u"default"))
                opens = false;
            if (isWord(t, u"datafile") && (isWord(prev, u"sysaux") || tablespaceClause))
                opens = false;
            if (isWord(t, u"extent") && tablespaceClause && !extentSeen) opens = false;
        }
        if (opens) {
            clause = yaccmakenode<TKx_DummyNode>();
            clauses = clauses == nullptr ? yaccmakeList1(clause, true)
                                         : yacclappend(clauses, clause, true);
            tablespaceClause = false;
            extentSeen = false;
            enableClause = isWord(t, u"enable");
        }
        if (isWord(t, u"tablespace")) tablespaceClause = true;
        if (isWord(t, u"extent") && !opens) extentSeen = true;
        if (t->TokenType == ttOpenBracket) ++depth;
        if (t->TokenType == ttCloseBracket && depth > 0) --depth;
        if (!named && depth == 0 && isDatabaseClauseWord(t)) markKeyword(t);
        // A password is written as it stands: its letter case is part of it.
        if (named && isWord(prev, u"by")) t->TokenFlags |= kKeepCaseFlag;
        clause->GetRawTokens()->Add(t);
    }
    s->Slot3 = clauses;
    // CHARACTER SET name: also the statement's character-set clause.
    for (int i = 0; clauses != nullptr && i < clauses->Count(); ++i) {
        auto* c = dynamic_cast<TKx_DummyNode*>(asNode(clauses->Items[static_cast<size_t>(i)]));
        TSourceTokenList* w = c != nullptr ? c->GetRawTokens() : nullptr;
        if (w == nullptr || w->Count() != 3 || !isWord(w->GetItem(0), u"character") ||
            !isWord(w->GetItem(1), u"set"))
            continue;
        c->Token1 = w->GetItem(0);
        c->Token2 = w->GetItem(1);
        c->Token3 = w->GetItem(2);
        s->Slot1 = c;
        break;
    }
    return s;
}

}  // namespace zant::oracle
