// The statement's life: construction with its own grammar parser, the parse road
// (ParseStatement -> DoCheckSyntax -> DoParseStatement) and the error table. Nothing here
// formats; a statement that fails to parse is left to the fallback formatter.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/kxbasevisitor.h"
#include "core/kxerror.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "nodes/u_nodes_value.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"
#include "statements/gettextvisitor.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

constexpr int32_t kCodeOpenParen = 40;
constexpr int32_t kCodeCloseParen = 41;
constexpr int32_t kCodeSemicolon = 59;
constexpr int32_t kCodeYaccIgnored = 273;
constexpr int32_t kCodeSelect = 301;
constexpr int32_t kCodeAs = 341;

WideString trimmed(const WideString& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] <= u' ') ++b;
    while (e > b && text[e - 1] <= u' ') --e;
    return text.substr(b, e - b);
}

/// CREATE TABLE t (a int) followed by storage options the grammar does not know: the tokens from
/// the one the first parse refused (at `line`, `column`) to the end get the code the parser
/// skips, when that token stands after the column list and AS ( SELECT does not follow the
/// list. What the grammar reads after the list (ON a file group, an index's WHERE) stays
/// parsed, so an error inside it is still an error. The tokens changed with their old codes;
/// none when no solid token other than ";" was changed, or when `statement` does not pass over
/// a tail that begins at the refused token.
std::vector<std::pair<TSourceToken*, int32_t>> neutraliseTrailingText(
    TSourceTokenList* list, int line, int column, const TCustomSqlStatement* statement = nullptr) {
    std::vector<std::pair<TSourceToken*, int32_t>> changed;
    int depth = 0;
    for (int i = 0; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenCode == kCodeOpenParen) {
            ++depth;
        } else if (t->TokenCode == kCodeCloseParen) {
            if (--depth != 0) continue;
            const int32_t expected[3] = {kCodeAs, kCodeOpenParen, kCodeSelect};
            int matched = 0;
            for (int j = i + 1; j < list->Count() && matched < 3; ++j) {
                TSourceToken* n = list->GetItem(j);
                if (!n->IsSolidToken()) continue;
                if (n->TokenCode != expected[matched]) break;
                ++matched;
            }
            if (matched == 3) return changed;
            // Without a place (a dialect's own check kept no entry) all of the tail goes.
            int from = line < 1 ? i + 1 : -1;
            for (int j = i + 1; j < list->Count() && from < 0; ++j) {
                const TSourceToken* n = list->GetItem(j);
                if (n->LineNo == line && n->ColumnNo == column) from = j;
            }
            if (from < 0) return changed;
            if (statement != nullptr && !statement->PassesOverRefusedTail(list->GetItem(from)))
                return changed;
            // The blanks and comments before the refused token go with it.
            while (from > i + 1 && !list->GetItem(from - 1)->IsSolidToken()) --from;
            bool solid = false;
            for (int j = from; j < list->Count(); ++j) {
                TSourceToken* n = list->GetItem(j);
                if (n->TokenCode == 0) continue;
                if (n->IsSolidToken() && n->TokenCode != kCodeSemicolon) solid = true;
                changed.emplace_back(n, n->TokenCode);
                n->TokenCode = kCodeYaccIgnored;
            }
            if (!solid) {
                for (auto& [token, code] : changed) token->TokenCode = code;
                changed.clear();
            }
            return changed;
        }
    }
    return changed;
}

}  // namespace

TCustomSqlStatement::TCustomSqlStatement(TDbVendor vendor, TKxComponent* AOwner)
    : TKx_Node(AOwner), SourceTokenList(std::make_unique<TSourceTokenList>(false)) {
    DBVendor = vendor == DbVGeneric ? DbVMssql : vendor;
    IsProcessSubstitutionVar = DBVendor == DbVOracle;
}

void TCustomSqlStatement::makeParsers() {
    if (ParsersMade_) return;
    ParsersMade_ = true;
    // A dialect without a front end (or without a grammar yet) leaves the statement without a
    // parser: its parse then records an error instead of running.
    try {
        Parser.reset(TKxParserFactory(DBVendor).CreateYaccInstance());
    } catch (const EKxError&) {
    }
    if (!Parser) return;
    Parser->OnParseErrorMessage = [this](TSyntaxParseError kind, const WideString& message,
                                         const WideString& tokenText, int line, int column) {
        return ParseErrorMessageHandle(kind, message, tokenText, line, column);
    };
    // The handlers given before the parser existed.
    if (OnParserTokenEvent()) Parser->SetOnParserTokenEvent(OnParserTokenEvent());
    if (OnParserTokenError()) Parser->SetOnParserTokenError(OnParserTokenError());
    if (OnBindVar()) Parser->SetOnBindVar(OnBindVar());
    if (OnSqlVar()) Parser->SetOnSqlVar(OnSqlVar());
}

TKxCustomParser* TCustomSqlStatement::makePlsqlParser() {
    if (PlsqlParser || DBVendor != DbVOracle) return PlsqlParser.get();
    try {
        PlsqlParser.reset(TKxParserFactory(DBVendor).CreateYaccPlSQLInstance());
    } catch (const EKxError&) {
    }
    if (PlsqlParser)
        PlsqlParser->OnParseErrorMessage = [this](TSyntaxParseError kind,
                                                  const WideString& message,
                                                  const WideString& tokenText, int line,
                                                  int column) {
            return ParseErrorMessageHandle(kind, message, tokenText, line, column);
        };
    return PlsqlParser.get();
}

TCustomSqlStatement::~TCustomSqlStatement() {
    // A nested statement freed with this one leaves the child-node lists itself; a statement
    // listed here that outlives this one forgets it.
    unlistFromParents();
    YaccObjs_.reset();
    ClearChildNodes();
    SourceTokenList->Clear();
    if (Rare_ && Rare_->mysourcetokenlist) Rare_->mysourcetokenlist->Clear();
    PlsqlParser.reset();
    Parser.reset();
    if (Rare_) Rare_->RawTokenOwner.reset();
}

TSourceTokenList* TCustomSqlStatement::getTempSourceTokenList() {
    if (!TempSourceTokenList_) TempSourceTokenList_ = std::make_unique<TSourceTokenList>(false);
    return TempSourceTokenList_.get();
}

TSourceTokenList* TCustomSqlStatement::getmysourcetokenlist() {
    auto& list = Rare_->mysourcetokenlist;
    if (!list) list = std::make_unique<TSourceTokenList>(false);
    return list.get();
}

// ---- Error table ----------------------------------------------------------------------------

TActionOnParseError TCustomSqlStatement::ParseErrorMessageHandle(TSyntaxParseError kind,
                                                                 const WideString& message,
                                                                 const WideString& tokenText,
                                                                 int line, int column) {
    SetErrorMessage(kind, message, tokenText, line, column);
    return aopContinue;
}

namespace {

const TSourceToken* placedToken(const TSourceToken* t) {
    return t != nullptr && t->LineNo >= 1 ? t : nullptr;
}

const TSourceToken* lastPlacedToken(const TSourceTokenList* list) {
    if (list == nullptr) return nullptr;
    for (int i = list->Count() - 1; i >= 0; --i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->IsSolidToken() && placedToken(t) != nullptr) return t;
    }
    return nullptr;
}

}  // namespace

void TCustomSqlStatement::SetErrorMessage(TSyntaxParseError kind, const WideString& message,
                                          const WideString& tokenText, int line, int column) {
    TCustomSqlStatement* top = GetAncestorStmt();
    // One refusal is one entry: the recovery notice after its syntax error and the abort after
    // either add nothing. Alone they are the refusal's entry.
    if (top->ErrorCount > 0) {
        const TSyntaxParseError last =
            top->SyntaxErrors[static_cast<std::size_t>(top->ErrorCount - 1)].ErrorType;
        if (kind == spmssqlrecover && last == spSyntaxError) return;
        if (kind == spFatalAbort) return;
    }
    TSyntaxError err;
    err.ErrorType = kind;
    err.psMessage = message;
    err.errorstr = tokenText;
    err.errorxpos = line;
    err.errorypos = column;
    if (line < 1) {
        // An error at the end of the input, or one raised without a token, still names a place
        // of the script: the token the parser stood at, else the last word of the statement.
        const TSourceToken* at = nullptr;
        for (TKxCustomParser* p : {Parser.get(), PlsqlParser.get(), top->Parser.get()})
            if (at == nullptr && p != nullptr) at = placedToken(p->currentToken);
        if (at == nullptr) at = lastPlacedToken(SourceTokenList.get());
        if (at == nullptr) at = lastPlacedToken(top->SourceTokenList.get());
        if (at == nullptr) at = lastPlacedToken(top->Rare_ ? top->Rare_->mysourcetokenlist.get() : nullptr);
        if (at != nullptr) {
            err.errorxpos = at->LineNo;
            err.errorypos = at->ColumnNo;
            if (err.errorstr.empty()) err.errorstr = at->AsText;
        } else if (err.errorxpos < 1) {
            err.errorxpos = 1;
        }
    }
    AddSyntaxError(top->SyntaxErrors.get(), top->ErrorCount, err);
}

int TCustomSqlStatement::IncErrorCount() {
    if (ErrorCount < kMaxSyntaxErrors) ++ErrorCount;
    return ErrorCount;
}

void TCustomSqlStatement::CopyErrorMsg(const TCustomSqlStatement* other) {
    if (other == nullptr || other == this) return;
    for (int i = 0; i < other->ErrorCount; ++i)
        AddSyntaxError(SyntaxErrors.get(), ErrorCount,
                       other->SyntaxErrors[static_cast<std::size_t>(i)]);
}

WideString TCustomSqlStatement::GetErrorMessages() const {
    WideString text;
    for (int i = 0; i < ErrorCount; ++i) {
        const TSyntaxError& e = SyntaxErrors[static_cast<std::size_t>(i)];
        if (i > 0) text += u"\r\n";
        text += e.errorstr + u"(" + FromUtf8(std::to_string(e.errorxpos)) + u"," +
                FromUtf8(std::to_string(e.errorypos)) + u")";
        if (e.ErrorType == spPpError)
            text += u" pretty print error(" + e.psMessage + u")";
        else if (e.ErrorType == spWarning)
            text += u" " + e.psMessage;
        else
            text += u" expected token:" + e.psMessage;
    }
    return text;
}

bool TCustomSqlStatement::isnotParsedOrParseError() const {
    if (!Parsed || SqlStatementType == sstInvalid) return true;
    for (int i = 0; i < ErrorCount; ++i)
        if (SyntaxErrors[static_cast<std::size_t>(i)].ErrorType < spSyntaxError5) return true;
    return false;
}

// ---- Parse road -----------------------------------------------------------------------------

namespace {

/// Adds the solid tokens among `changed` to `passed`, once each.
void notePassedOver(const std::vector<std::pair<TSourceToken*, int32_t>>& changed,
                    std::vector<TSourceToken*>& passed) {
    for (const auto& [token, code] : changed)
        if (token->IsSolidToken() &&
            std::find(passed.begin(), passed.end(), token) == passed.end())
            passed.push_back(token);
}

}  // namespace

void TCustomSqlStatement::VisitPassedOverTokens(TKxVisitorAbs* visitor) {
    if (!Rare_) return;
    for (TSourceToken* t : Rare_->PassedOverTokens)
        if (t != TerminatorToken) t->Iterate(visitor);
}

int TCustomSqlStatement::ParseStatement(TCustomSqlStatement* owner, bool skipSyntaxCheck) {
    const int result = parseAndBind(owner, skipSyntaxCheck);
    releaseParser();
    // The list of the objects the parse made stays with the statement, and a statement inside
    // another as long as the outer one: a block holds thousands of small statements, each list
    // half empty at worst. A long list keeps its room, which is small beside its objects,
    // rather than stand beside a copy of itself for a moment.
    if (owner != nullptr && YaccObjs_ && YaccObjs_->Count() <= 4096) YaccObjs_->ShrinkToFit();
    return result;
}

void TCustomSqlStatement::releaseParser() {
    if (!Parser) return;
    // What the parse made with the parser as owner (the end token the statement's list now
    // holds) lives as long as the statement.
    if (const std::vector<TKxComponent*>* made = Parser->Children()) {
        const std::vector<TKxComponent*> adopted = *made;
        for (TKxComponent* object : adopted) InsertComponent(object);
    }
    Parser.reset();
    ParsersMade_ = false;
}

int TCustomSqlStatement::parseAndBind(TCustomSqlStatement* owner, bool skipSyntaxCheck) {
    Parsed = false;
    if (Rare_) Rare_->PassedOverTokens.clear();
    bool tailFromRefusal = false;  // the retry kept a part of the tail that the grammar read
    if (!skipSyntaxCheck) {
        int result = CheckSyntax();
        TCustomSqlStatement* top = GetAncestorStmt();
        if ((result != 0 || Root == nullptr) &&
            (SqlStatementType == sstCreateTable || SqlStatementType == sstCreateIndex)) {
            const TSyntaxError first =
                top->ErrorCount > 0 ? top->SyntaxErrors[0] : TSyntaxError{};
            const auto changed = neutraliseTrailingText(
                SourceTokenList.get(), top->ErrorCount > 0 ? first.errorxpos : 0,
                first.errorypos, this);
            if (!changed.empty()) {
                // The first parse's errors name the refused token; a retry that fails too
                // keeps them, and the tokens their codes.
                const TSyntaxErrorArray errors = top->SyntaxErrors.get();
                const int errorCount = top->ErrorCount;
                result = CheckSyntax();
                if (result != 0 || Root == nullptr) {
                    for (const auto& [token, code] : changed) token->TokenCode = code;
                    top->SyntaxErrors.get() = errors;
                    top->ErrorCount = errorCount;
                    result = result != 0 ? result : errorCount;
                } else {
                    tailFromRefusal = top->ErrorCount == 0 && errorCount > 0;
                    notePassedOver(changed, Rare_->PassedOverTokens);
                }
            }
        }
        if (result != 0 || Root == nullptr) {
            if (owner != nullptr) owner->GetAncestorStmt()->CopyErrorMsg(this);
            return result;
        }
    }
    // A binding that raises leaves the statement unparsed with an entry saying why, never a
    // silent success.
    int result = 0;
    try {
        result = DoParseStatement(owner);
        if (result != 0 && tailFromRefusal && SqlStatementType == sstCreateIndex) {
            // The part of an index's tail the grammar read has no class that binds it (DB2
            // INCLUDE): the whole tail after the list is passed over, as for options the
            // grammar does not know.
            const auto passed = neutraliseTrailingText(SourceTokenList.get(), 0, 0);
            if (CheckSyntax() == 0 && Root != nullptr) {
                notePassedOver(passed, Rare_->PassedOverTokens);
                std::sort(Rare_->PassedOverTokens.begin(), Rare_->PassedOverTokens.end(),
                          [](const TSourceToken* a, const TSourceToken* b) {
                              return a->PosInList < b->PosInList;
                          });
                result = DoParseStatement(owner);
            }
        }
    } catch (const std::exception& e) {
        Parsed = false;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        const int count = GetAncestorStmt()->GetErrorCount();
        return count > 0 ? count : 1;
    }
    if (result == 0) Parsed = true;
    return result;
}

int TCustomSqlStatement::DoCheckSyntax() {
    int result = -1;
    try {
        makeParsers();
        clear();
        if (SourceTokenList->Count() == 0 && !trimmed(RawSqlText).empty()) {
            // The tokens of a text-only statement live as long as the statement.
            auto& owner = Rare_->RawTokenOwner;
            if (!owner) owner = std::make_unique<TKxComponent>(nullptr);
            TKxComponent* tokenOwner =
                Parser ? static_cast<TKxComponent*>(Parser.get()) : owner.get();
            TQuorinParser facade(DBVendor);
            facade.ParseStrToTokenList(tokenOwner, RawSqlText, getmysourcetokenlist(),
                                       csOriginal);
        }
        TSourceTokenList* tokens =
            SourceTokenList->Count() > 0 ? SourceTokenList.get() : getmysourcetokenlist();
        if (tokens->Count() == 0) return -1;
        if (!Parser)
            throw EKxError("No grammar parser for the dialect " + ToUtf8(WideString(DbVendorStr[DBVendor])));
        // The parse appends its end token; the list keeps no room beyond it.
        tokens->ReserveExactly(tokens->Count() + 1);
        Parser->sourceTokens = tokens;
        Parser->SetTempSourceTokenList(getTempSourceTokenList());
        Parser->nextIndex = 0;
        Parser->ownerStmt = this;
        Parser->vendor = DBVendor;
        getyaccobj()->Clear();
        Root = nullptr;
        if (Params_) Params_->Clear();
        const int r = Parser->yyparse();
        result = r;
        if (r == 0 && GetAncestorStmt()->GetErrorCount() == 0) {
            Root = Parser->StatementRoot();
            return 0;
        }
        if (r == 0 && KeepsRecoveredTree() && Parser->rootNode != nullptr) {
            Root = Parser->StatementRoot();
            return GetAncestorStmt()->GetErrorCount();
        }
        Parser->rootNode = nullptr;
        return GetAncestorStmt()->GetErrorCount();
    } catch (const EKxTokenError& e) {
        const int line = e.Token != nullptr ? e.Token->LineNo : -1;
        const int column = e.Token != nullptr ? e.Token->ColumnNo : -1;
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", line, column);
    } catch (const std::exception& e) {
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
    }
    return result;
}

int TCustomSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    SetOwnerStmt(owner);
    clear();
    Parsed = true;
    return 0;
}

void TCustomSqlStatement::clear() {
    ErrorCount = 0;
    if (Fields_) Fields_->Clear();
    if (Tables_) Tables_->Clear();
    if (TableTokens_.list) {
        TableTokens_.list->Clear();
        if (TableTokens_.seen) TableTokens_.seen->clear();
    }
    if (UnlinkedFields_) UnlinkedFields_->Clear();
}

void TCustomSqlStatement::SetRawSqlText(const WideString& text) {
    RawSqlText = text;
    Parsed = false;
    SourceTokenList->Clear();
    if (Rare_ && Rare_->mysourcetokenlist) Rare_->mysourcetokenlist->Clear();
}

TSourceToken* TCustomSqlStatement::GetEndToken() {
    if (TerminatorToken != nullptr) return TerminatorToken;
    return TKx_Node::GetEndToken();
}

void TCustomSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < SourceTokenList->Count(); ++i) {
            TSourceToken* t = SourceTokenList->GetItem(i);
            if (t->TokenCode == 0) break;
            if (!t->IsSolidToken()) continue;
            if (t->TokenType == ttSemicolon && t == TerminatorToken) break;
            t->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

void TCustomSqlStatement::GetFieldsFromExpr(TKx_Node* expression, TWideStringList& names) {
    names.Clear();
    TKxFldInExprVisitor visitor;
    visitor.Node = expression;
    visitor.Statement = this;
    visitor.Names = &names;
    visitor.Mode = 2;
    visitor.Convert();
}

void TCustomSqlStatement::InspectDBObject() {
    InspectedDBObjs.clear();
    TKxInspectDBObjVisitor visitor;
    visitor.Statement = this;
    visitor.Objects = &InspectedDBObjs;
    visitor.Convert();
    std::stable_sort(InspectedDBObjs.begin(), InspectedDBObjs.end(),
                     [](const auto& a, const auto& b) { return a->ObjKind < b->ObjKind; });
}

}  // namespace zant
