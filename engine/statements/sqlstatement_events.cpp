// The statement's handlers: one set, shared by the statements given the same handlers and
// copied before a statement changes its own.
#include <utility>

#include "statements/sqlstatement.h"

namespace zant {

// A statement without a set reads from one static empty set, so the getters can read any handler
// without testing for null first.
const TStatementEvents& TCustomSqlStatement::events() const {
    static const TStatementEvents none;
    return Events_ ? *Events_ : none;
}

// Every change of a handler goes through here, because the set may be shared. With three
// statements on one set the use count is 3: the first to change gets a copy of its own and the
// other two keep the old set. A count of 1 is changed in place.
TStatementEvents& TCustomSqlStatement::ownEvents() {
    if (!Events_)
        Events_ = std::make_shared<TStatementEvents>();
    else if (Events_.use_count() > 1)
        Events_ = std::make_shared<TStatementEvents>(*Events_);
    // The mark is dropped on each path, since the copy above would otherwise carry it over from
    // the shared set.
    Events_->HandedBy = nullptr;
    return *Events_;
}

template <typename Handler>
void TCustomSqlStatement::setHandler(Handler TStatementEvents::*slot, Handler&& handler) {
    // Unsetting a handler that is not set changes nothing: a statement nested in one without
    // handlers, handed its empty ones, makes no set.
    if (!handler && !(events().*slot)) return;
    ownEvents().*slot = std::move(handler);
}

void TCustomSqlStatement::SetEvents(std::shared_ptr<TStatementEvents> events) {
    Events_ = std::move(events);
    // The parser is given these four handlers one by one, so a replaced set must be passed on
    // again, or the parser would go on with the former ones.
    if (!Parser) return;
    Parser->SetOnParserTokenEvent(OnParserTokenEvent());
    Parser->SetOnParserTokenError(OnParserTokenError());
    Parser->SetOnBindVar(OnBindVar());
    Parser->SetOnSqlVar(OnSqlVar());
}

void TCustomSqlStatement::HandTokenHandlersTo(TCustomSqlStatement* inner) {
    if (inner == nullptr) return;
    TCustomSqlStatement* top = GetAncestorStmt();
    // An inner statement with a set of its own keeps its other handlers: just these three are
    // overwritten, through the setters, so a set it shares is copied first.
    if (inner->Events_ != nullptr) {
        inner->SetOnTableToken(OnTableToken());
        inner->SetOnFieldToken(OnFieldToken());
        inner->SetOnParserTokenError(top->OnParserTokenError());
        return;
    }
    // The set made for inner statements is kept at the top statement and reused while both source
    // sets stay the same, so sibling statements share one set.
    auto& rare = *top->Rare_;
    if (rare.HandedTokensFrom != Events_ || rare.HandedErrorFrom != top->Events_ ||
        (rare.HandedSet == nullptr && (Events_ != nullptr || top->Events_ != nullptr))) {
        TStatementEvents made;
        made.OnTableToken = OnTableToken();
        made.OnFieldToken = OnFieldToken();
        made.OnParserTokenError = top->OnParserTokenError();
        rare.HandedSet = made.any() ? std::make_shared<TStatementEvents>(std::move(made)) : nullptr;
        // Holding the source sets raises their use count, so a later setter copies instead of
        // changing in place, and the pointer comparison above notices the change.
        rare.HandedTokensFrom = Events_;
        rare.HandedErrorFrom = top->Events_;
    }
    inner->SetEvents(rare.HandedSet);
}

void TCustomSqlStatement::SetOnFieldToken(TOnFieldTokenEvent handler) {
    setHandler(&TStatementEvents::OnFieldToken, std::move(handler));
}

void TCustomSqlStatement::SetOnTableToken(TOnTableTokenEvent handler) {
    setHandler(&TStatementEvents::OnTableToken, std::move(handler));
}

void TCustomSqlStatement::SetOnDatabaseToken(TOnDatabaseTokenEvent handler) {
    setHandler(&TStatementEvents::OnDatabaseToken, std::move(handler));
}

void TCustomSqlStatement::SetOnStatementField(TOnStatementFieldEvent handler) {
    setHandler(&TStatementEvents::OnStatementField, std::move(handler));
}

void TCustomSqlStatement::SetOnStatementTable(TOnStatementTableEvent handler) {
    setHandler(&TStatementEvents::OnStatementTable, std::move(handler));
}

void TCustomSqlStatement::setOnMetaDatabaseTableColumn(TOnMetaDatabaseTableColumn handler) {
    setHandler(&TStatementEvents::OnMetaDatabaseTableColumn, std::move(handler));
}

void TCustomSqlStatement::SetOnParserTokenEvent(TOnParserTokenEvent handler) {
    setHandler(&TStatementEvents::OnParserTokenEvent, std::move(handler));
    // The handler was moved from, so the parser gets what the getter now returns.
    if (Parser) Parser->SetOnParserTokenEvent(OnParserTokenEvent());
}

void TCustomSqlStatement::SetOnParserTokenError(TOnParserTokenErrorEvent handler) {
    setHandler(&TStatementEvents::OnParserTokenError, std::move(handler));
    if (Parser) Parser->SetOnParserTokenError(OnParserTokenError());
}

void TCustomSqlStatement::SetOnBindVar(TOnBindVarEvent handler) {
    setHandler(&TStatementEvents::OnBindVar, std::move(handler));
    if (Parser) Parser->SetOnBindVar(OnBindVar());
}

void TCustomSqlStatement::SetOnSqlVar(TOnSqlVarEvent handler) {
    setHandler(&TStatementEvents::OnSqlVar, std::move(handler));
    if (Parser) Parser->SetOnSqlVar(OnSqlVar());
}

}  // namespace zant
