// Constructors of the raw nodes of SET, the cursor statements, GRANT, the DROP statements,
// CREATE TYPE and STATISTICS, TRUNCATE TABLE, THROW, ENABLE and DISABLE TRIGGER and the statements
// held as raw tokens: each sets its tag; fields start empty.
#include "dialects/mssql/mssqlstmtnodes.h"

#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "nodes/kxexpression.h"

namespace zant {

_TMssqlSet::_TMssqlSet(TKxComponent* AOwner) : _TMssqlElement(AOwner) { NodeTag = T_MssqlSet; }

_TMssqlFetchInto::_TMssqlFetchInto(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlFetchInto;
}

void _TMssqlFetchInto::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        IterateNamelist(Variables, visitor, true);
        visitor->PostExecute(this);
    });
}

void _TMssqlFetchInto::p3_linebreak() {
    if (Variables == nullptr || Variables->Count() < 5) return;
    for (int i = 1; i < Variables->Count(); ++i) {
        auto* variable = dynamic_cast<TSourceToken*>(Variables->GetItems(i));
        if (variable != nullptr && variable->GetSeparatorToken() != nullptr)
            p3_formatlfcomma(variable->GetSeparatorToken(), gFmtOpt->DefaultAlignStype,
                             gFmtOpt->DefaultCommaOption, 0, i - 1);
    }
}

_TMssqlWithas::_TMssqlWithas(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlWithas;
}

_TMssqlFetch::_TMssqlFetch(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlFetch;
}

_TMssqlPermission::_TMssqlPermission(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlPermission;
}

_TMssqlGrant::_TMssqlGrant(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlGrant;
}

_TMssqlDropProcedure::_TMssqlDropProcedure(TKxComponent* AOwner) : _TMssqlDropByName(AOwner) {
    NodeTag = T_MssqlDropProcedure;
}

_TMssqlDropTable::_TMssqlDropTable(TKxComponent* AOwner) : _TMssqlDropByName(AOwner) {
    NodeTag = T_MssqlDropTable;
}

_TMssqlDropFunction::_TMssqlDropFunction(TKxComponent* AOwner) : _TMssqlDropByName(AOwner) {
    NodeTag = T_MssqlDropFunction;
}

_TMssqlDropType::_TMssqlDropType(TKxComponent* AOwner) : _TMssqlDropByName(AOwner) {
    NodeTag = T_MssqlDropType;
}

_TMssqlDropView::_TMssqlDropView(TKxComponent* AOwner) : _TMssqlDropByName(AOwner) {
    NodeTag = T_MssqlDropView;
}

_TMssqlDropTrigger::_TMssqlDropTrigger(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDropTrigger;
}

_TMssqlDropIndexItem::_TMssqlDropIndexItem(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDropIndexItem;
}

_TMssqlDropIndex::_TMssqlDropIndex(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDropIndex;
}

_TMssqlTruncateTable::_TMssqlTruncateTable(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MSsqlTruncateTable;
}

_TMssqlCreateType::_TMssqlCreateType(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlCreateType;
}

_TMssqlCreatestatistics::_TMssqlCreatestatistics(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlCreatestatistics;
}

_TMssqlDropDbObject::_TMssqlDropDbObject(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDropDbObject;
}

_TMssqlUpdatestatistics::_TMssqlUpdatestatistics(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_Mssqlupdatestatistics;
}

_TMssqlStmtStub::_TMssqlStmtStub(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlStmtStub;
}

_TMssqlThrow::_TMssqlThrow(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlThrow;
}

_TMssqlDisableTrigger::_TMssqlDisableTrigger(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlDisableTrigger;
}

WideString _TMssqlPermission::GetAsText() {
    WideString text;
    for (TSourceToken* word : Words) {
        if (word == nullptr) break;
        if (!text.empty()) text += u' ';
        text += word->GetAsText();
    }
    return text;
}

void _TMssqlPermission::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* word : Words)
            if (word != nullptr) word->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
