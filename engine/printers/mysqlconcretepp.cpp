// The MySQL unit's printers (see the header), and CreatePP of their owner classes.
//   CREATE DATABASE IF NOT EXISTS d
//     CHARACTER SET utf8 COLLATE utf8_bin;
#include "printers/mysqlconcretepp.h"

#include "core/kxbasetype_text.h"
#include "nodes/u_nodes_small.h"
#include "statements/createdatabasestatement.h"

namespace zant {

void TCreateDatabaseSqlStatement::CreatePP() {
    if (CustomPP == nullptr) CustomPP = new TMySQLCreateDatbaseSqlStatementPP(this);
}

WideString TMySQLCreateDatbaseSqlStatementPP::GetAsPrettyText() {
    auto* s = dynamic_cast<TCreateDatabaseSqlStatement*>(Owner());
    if (s == nullptr) return pp::ownerMessage("TCreateDatabaseSqlStatement", Owner());
    if (!s->Parsed) s->ParseStatement(nullptr, false);
    if (!s->Parsed || s->rawCreateDatabase() == nullptr) return WideString();
    WideString text = pp::tok(s->createToken());
    pp::appendWord(text, pp::tok(s->databaseToken()));
    if (s->ifNotExistsToken(0) != nullptr)
        for (int i = 0; i < 3; ++i) pp::appendWord(text, pp::tok(s->ifNotExistsToken(i)));
    pp::appendWord(text, pp::tok(s->nameToken()));
    WideString options;
    if (TKx_DummyNode* c = s->characterSetClause())
        for (TSourceToken* t : {c->Token1, c->Token2, c->Token3}) pp::appendWord(options, pp::tok(t));
    if (TKx_DummyNode* c = s->collationClause())
        for (TSourceToken* t : {c->Token1, c->Token2}) pp::appendWord(options, pp::tok(t));
    if (!options.empty()) {
        pp::newLine(text, 2);
        text += options;
    }
    return text + pp::tok(s->TerminatorToken);
}

}  // namespace zant
