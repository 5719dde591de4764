// Constructors of the control-of-flow, batch and Service Broker raw nodes: each sets its tag;
// fields start empty. The WITH options of BEGIN DIALOG write, walk and lay out themselves.
#include "dialects/mssql/mssqlflownodes.h"

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/sourcetoken.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

// Nearly all of the code sets node tags: the _TMssqlElement base constructor stores its general
// tag first, and each body here then replaces it with the tag of the concrete node. Only the BEGIN
// DIALOG options add behaviour. Their text, visitor walk and line breaks read the same token
// fields and treat an option as present when its keyword token is set, so a new option has to be
// added to all three.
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

// WITH RELATED_CONVERSATION = @h, LIFETIME = 60   ->
//   text:         WITH RELATED_CONVERSATION = @h, LIFETIME = 60
//   pretty text:  WITH RELATED_CONVERSATION = @h,
//                 LIFETIME = 60
WideString _TMssqlBeginDialogWithOption::text(bool pretty) {
    auto tok = [pretty](TSourceToken* t) { return parsenodes::tokenText(t, pretty); };
    // Skips absent tokens and puts a separator in only once something has been written, so the
    // result never starts with one: LIFETIME, = and 60 give "LIFETIME = 60".
    auto words = [&](std::initializer_list<TSourceToken*> tokens) {
        WideString out;
        for (TSourceToken* t : tokens) {
            if (t == nullptr) continue;
            if (!out.empty()) out += DmChars;
            out += tok(t);
        }
        return out;
    };
    WideString out = tok(WithToken);
    if (RelatedToken != nullptr)
        out += DmChars + words({RelatedToken, RelatedEqualsToken, RelatedHandleToken});
    // Appends one later option to the text built so far. The comma goes on first, directly after
    // the previous value, so "@h" becomes "@h," before the blank or line break is chosen.
    auto option = [&](TSourceToken* comma, std::initializer_list<TSourceToken*> tokens) {
        out += tok(comma);
        // A break needs both pretty mode and RELATED_CONVERSATION. Without the latter, even the
        // pretty text stays on one line, as in WITH LIFETIME = 60, ENCRYPTION = OFF; p3_linebreak
        // follows the same rule.
        out = pretty && RelatedToken != nullptr ? PPAddLinebreak(out) : out + DmChars;
        out += words(tokens);
    };
    if (LifetimeToken != nullptr)
        option(LifetimeCommaToken, {LifetimeToken, LifetimeEqualsToken, LifetimeValueToken});
    if (EncryptionToken != nullptr)
        option(EncryptionCommaToken,
               {EncryptionToken, EncryptionEqualsToken, EncryptionValueToken});
    return out;
}

void _TMssqlBeginDialogWithOption::Iterate(TKxVisitorAbs* visitor) {
    using parsenodes::visit;
    VisitFrame(visitor, [&] {
        // The node is announced before its tokens and closed after them, and the tokens follow the
        // order in which text writes them, each comma ahead of its keyword.
        visitor->PreExecute(this);
        visit(WithToken, visitor);
        if (RelatedToken != nullptr)
            for (TSourceToken* t : {RelatedToken, RelatedEqualsToken, RelatedHandleToken})
                visit(t, visitor);
        if (LifetimeToken != nullptr)
            for (TSourceToken* t :
                 {LifetimeCommaToken, LifetimeToken, LifetimeEqualsToken, LifetimeValueToken})
                visit(t, visitor);
        if (EncryptionToken != nullptr)
            for (TSourceToken* t : {EncryptionCommaToken, EncryptionToken, EncryptionEqualsToken,
                                    EncryptionValueToken})
                visit(t, visitor);
        visitor->PostExecute(this);
    });
}

// The later options stand under RELATED_CONVERSATION:
//   WITH RELATED_CONVERSATION = @h,
//        LIFETIME = 60
void _TMssqlBeginDialogWithOption::p3_linebreak() {
    // With no RELATED_CONVERSATION there is no column to align to, so the tokens keep the layout
    // they have.
    if (RelatedToken == nullptr) return;
    // The column is taken from the keyword, not from WITH: if WITH starts the line, the later
    // options get 5 blanks.
    const int32_t column = p3_TokenOffset(RelatedToken, true);
    for (TSourceToken* t : {LifetimeToken, EncryptionToken})
        if (t != nullptr) {
            // The break is set on the keyword rather than on its comma, which leaves the comma at
            // the end of the line before.
            t->setpp_linebreakbefore(1);
            t->setpp_spacebefore(column);
        }
}

}  // namespace zant
