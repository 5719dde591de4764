// BULK INSERT: binding (the target reported as a table), text, pretty text, walk and layout of
// the statement and its WITH options.
//
//   bulk insert dbo.t from 'f.csv' with (fieldterminator = ',', tablock)
//
//   BULK INSERT dbo.t
//     FROM 'f.csv'
//     WITH
//       (
//         FIELDTERMINATOR = ',',
//         TABLOCK
//       )
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace mssqlstmt;

namespace {

_TMssqlBulkInsert* bulkNode(TKx_Node* root) {
    return root != nullptr && root->NodeTag == T_MssqlBulkInsert
               ? dynamic_cast<_TMssqlBulkInsert*>(root)
               : nullptr;
}

std::vector<_TMssqlBulkInsertOption*> optionsOf(_TMssqlBulkInsert* raw) {
    std::vector<_TMssqlBulkInsertOption*> out;
    if (raw->Options != nullptr)
        for (int i = 0; i < raw->Options->Count(); ++i)
            if (auto* o = dynamic_cast<_TMssqlBulkInsertOption*>(raw->Options->GetItems(i)))
                out.push_back(o);
    return out;
}

}  // namespace

TMssqlBulkInsert::TMssqlBulkInsert(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlBulkInsert;
}

int TMssqlBulkInsert::Bind() {
    auto* raw = static_cast<_TMssqlBulkInsert*>(Root);
    MarkMssqlKeywords({raw->BulkToken, raw->InsertToken, raw->FromToken, raw->WithToken});
    // The option names are words of the statement: FIELDTERMINATOR, TABLOCK, ORDER ...
    for (_TMssqlBulkInsertOption* o : optionsOf(raw)) {
        MarkMssqlKeywords({o->OptionToken});
        // The ORDER columns are names even when the word is a keyword elsewhere (LineNo).
        for (int i = 0; o->OrderItems != nullptr && i < o->OrderItems->Count(); ++i)
            if (auto* item = dynamic_cast<TKx_DummyNode*>(o->OrderItems->GetItems(i)))
                if (item->Token1 != nullptr && item->Token1->TokenType == ttKeyWord)
                    item->Token1->TokenType = ttIdentifier;
    }
    if (raw->TableName != nullptr) {
        raw->TableName->doParse(this, this, elMssqlBulkInsert);
        // The target is a table of the script's objects.
        TSourceToken* name = raw->TableName->getlasttoken();
        if (name != nullptr && name->DBObjType == ttObjTable) getTableTokens()->Add(name);
    }
    return 0;
}

// BULK INSERT t FROM 'f' WITH (a = 1, b)   ->
//   BULK INSERT t
//   FROM 'f'
//   WITH (a = 1,
//         b)
WideString TMssqlBulkInsert::text(bool pretty) {
    _TMssqlBulkInsert* raw = bulkNode(Root);
    if (raw == nullptr) return {};
    const WideString crlf(return_code);
    WideString out = wordsJoined({raw->BulkToken, raw->InsertToken}, pretty) + DmChars;
    if (raw->TableName != nullptr)
        out += pretty ? raw->TableName->GetAsPrettyText() : raw->TableName->GetAsText();
    out += crlf + wordsJoined({raw->FromToken, raw->DataFileToken}, pretty);
    if (raw->WithToken != nullptr) {
        out +=
            crlf + textOf(raw->WithToken, pretty) + DmChars + textOf(raw->OpenParenToken, pretty);
        WideString options;
        bool first = true;
        for (_TMssqlBulkInsertOption* o : optionsOf(raw)) {
            if (!first && o->SeparatorToken != nullptr)
                options += textOf(o->SeparatorToken, pretty) + crlf;
            first = false;
            options += pretty ? o->GetAsPrettyText() : o->GetAsText();
        }
        out += AdjustPos(options, GetPPLength(out)) + textOf(raw->CloseParenToken, pretty);
    }
    return out;
}

void TMssqlBulkInsert::BuildSql() { SqlText = text(false); }

WideString TMssqlBulkInsert::GetAsPrettyText() { return text(true); }

void TMssqlBulkInsert::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlBulkInsert* raw = bulkNode(Root);
    VisitFrame(visitor, [&] {
        if (raw == nullptr) return;
        visitor->PreExecute(this);
        visitToken(raw->BulkToken, visitor);
        visitToken(raw->InsertToken, visitor);
        if (raw->TableName != nullptr) raw->TableName->Iterate(visitor);
        visitToken(raw->FromToken, visitor);
        visitToken(raw->DataFileToken, visitor);
        if (raw->WithToken != nullptr) {
            visitToken(raw->WithToken, visitor);
            visitToken(raw->OpenParenToken, visitor);
            bool first = true;
            for (_TMssqlBulkInsertOption* o : optionsOf(raw)) {
                if (!first) visitToken(o->SeparatorToken, visitor);
                first = false;
                o->Iterate(visitor);
            }
            visitToken(raw->CloseParenToken, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMssqlBulkInsert::p3_linebreak() {
    _TMssqlBulkInsert* raw = bulkNode(Root);
    if (raw == nullptr) return;
    auto breakBefore = [](TSourceToken* t, int32_t spaces) {
        if (t == nullptr) return;
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(spaces);
    };
    breakBefore(raw->FromToken, gFmtOpt->IdentLen);
    if (raw->WithToken == nullptr) return;
    breakBefore(raw->WithToken, gFmtOpt->IdentLen);
    for (TSourceToken* paren : {raw->OpenParenToken, raw->CloseParenToken})
        breakBefore(paren, 2 * gFmtOpt->IdentLen);
    // The line after the closing parenthesis is left to the statement's end, so that a ";"
    // stays on the parenthesis's line.
    if (raw->OpenParenToken != nullptr) raw->OpenParenToken->setpp_linebreakafter(1);
}

void TMssqlBulkInsert::p3_subnode() {
    _TMssqlBulkInsert* raw = bulkNode(Root);
    if (raw == nullptr || raw->WithToken == nullptr) return;
    const int32_t indent = p3_TokenOffset(raw->OpenParenToken, true) + gFmtOpt->IdentLen;
    for (_TMssqlBulkInsertOption* o : optionsOf(raw))
        o->ppv3(this, true, indent, 0, nullptr, elUnknown);
}

}  // namespace zant
