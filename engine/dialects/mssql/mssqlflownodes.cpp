// Constructors of the control-of-flow, batch and Service Broker raw nodes: each sets its tag;
// fields start empty.
#include "dialects/mssql/mssqlflownodes.h"

namespace zant {

_TMssqlIfElse::_TMssqlIfElse(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlIfelse;
}

_TMssqlTryCatch::_TMssqlTryCatch(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlTryCatch;
}

_TMssqlReceive::_TMssqlReceive(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlReceive;
}

_TMssqlWaitfor::_TMssqlWaitfor(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlWaitfor;
}

_TMssqlGo::_TMssqlGo(TKxComponent* AOwner) : _TMssqlElement(AOwner) { NodeTag = T_MssqlGo; }

_TMssqlUse::_TMssqlUse(TKxComponent* AOwner) : _TMssqlElement(AOwner) { NodeTag = T_MssqlUse; }

_TMssqlPrint::_TMssqlPrint(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlPrint;
}

_TMssqlRevert::_TMssqlRevert(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlRevert;
}

_TMssqlBeginTran::_TMssqlBeginTran(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlBeginTran;
}

_TMssqlRaiserror::_TMssqlRaiserror(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlRaiserror;
}

_TMssqlBeginDialogWithOption::_TMssqlBeginDialogWithOption(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlBeginDialogWithOption;
}

_TMssqlBeginDialog::_TMssqlBeginDialog(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlBeginDialog;
}

_TMssqlSendOnConversation::_TMssqlSendOnConversation(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlSendOnConversation;
}

_TMssqlEndConversation::_TMssqlEndConversation(TKxComponent* AOwner) : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlEndConversation;
}

}  // namespace zant
