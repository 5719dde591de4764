// The script-level PL/SQL unit statement (see the header).
#include "dialects/oracle/plsqlunitstmt.h"

#include <algorithm>
#include <vector>

#include "core/kxyacclib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "platform/widestring.h"
#include "statements/gettextvisitor.h"

namespace zant {

namespace {

bool isUnitType(TSqlStatementType type) {
    switch (type) {
        case sstplsql_block:
        case sstplsql_createprocedure:
        case sstplsql_createfunction:
        case sstplsql_createpackage:
        case sstplsql_createtrigger:
        case sstplsql_createtype:
        case sstOracleExecuteImmediate:
        case sstPlsql_TableTypeDef:
        case sstPlsql_VarrayTypeDef:
            return true;
        default:
            return false;
    }
}

// The root kinds whose classes bind and lay out their trees; any other root goes to the
// fallback formatter.
bool isBoundRoot(const TKx_Node* root) {
    if (root == nullptr) return false;
    switch (root->NodeTag) {
        case T_Plsql_Block:
        // EXECUTE IMMEDIATE and the schema-level collection types.
        case T_Plsql_ExecImmeStmt:
        case T_Plsql_TableTypeDef:
        case T_Plsql_VarrayTypeDef:
        // Package headings and bodies.
        case T_Plsql_Package:
        // Forward declarations, object types and type bodies.
        case T_Plsql_CreateType:
        // CREATE PROCEDURE, FUNCTION and TRIGGER.
        case T_Plsql_ProcedureDecl:
        case T_Plsql_Trigger:
            return true;
        default:
            return false;
    }
}

/// Collects every token a walk offers, to answer `Offered` for the tokens of the unit. The
/// unit's tokens are as a rule one run of its script's list: then each has a bit, found by its
/// place in that list. Otherwise the tokens offered are kept, and `Seal` sorts them. (A walk
/// offers each of a unit's many tokens once or a few times; an array of them grew to twice
/// their number and was the largest thing made while a block of many statements was bound.)
class TokenSetVisitor : public TKxVisitorAbs {
public:
    /// Only the tokens before the parse's end token (code 0) are asked about.
    explicit TokenSetVisitor(const TSourceTokenList& unit) {
        if (unit.Count() == 0) return;
        const TSourceToken* first = unit.GetItem(0);
        int count = 0;
        for (; count < unit.Count(); ++count) {
            const TSourceToken* t = unit.GetItem(count);
            if (t->TokenCode == 0) break;
            if (t->Container != first->Container || t->PosInList != first->PosInList + count)
                return;
        }
        if (first->Container == nullptr) return;
        run_ = first->Container;
        runStart_ = first->PosInList;
        offered_.assign(static_cast<std::size_t>(count), false);
    }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (const TSourceToken* t = obj->AsSourceToken()) record(t);
    }
    // A statement's walk stops before its terminator, which the statement lays out itself.
    void PreExecute(TKxVisitedAbs* obj) override {
        if (auto* s = dynamic_cast<TCustomSqlStatement*>(obj); s != nullptr && s->TerminatorToken)
            record(s->TerminatorToken);
        // TABLE ( ... ): the keyword and the parentheses the table's walk leaves to it.
        if (auto* table = dynamic_cast<TKxTable*>(obj))
            for (TSourceToken* t : table->FrameTokens()) record(t);
    }
    void Seal() {
        if (run_ != nullptr) return;
        std::sort(tokens_.begin(), tokens_.end());
        tokens_.erase(std::unique(tokens_.begin(), tokens_.end()), tokens_.end());
        tokens_.shrink_to_fit();
    }
    bool Offered(const TSourceToken* t) const {
        if (run_ != nullptr) {
            const std::size_t at = placeInRun(t);
            return at < offered_.size() && offered_[at];
        }
        return std::binary_search(tokens_.begin(), tokens_.end(), t);
    }

private:
    /// The token's place in the run; past its end for a token outside it.
    std::size_t placeInRun(const TSourceToken* t) const {
        if (t->Container != run_ || t->PosInList < runStart_) return offered_.size();
        const auto at = static_cast<std::size_t>(t->PosInList - runStart_);
        if (at >= offered_.size() || run_->GetItem(t->PosInList) != t) return offered_.size();
        return at;
    }
    void record(const TSourceToken* t) {
        if (run_ == nullptr) {
            tokens_.push_back(t);
            return;
        }
        // A token outside the unit is never asked about.
        if (const std::size_t at = placeInRun(t); at < offered_.size()) offered_[at] = true;
    }

    const TSourceTokenList* run_ = nullptr;
    int runStart_ = 0;
    std::vector<bool> offered_;
    std::vector<const TSourceToken*> tokens_;
};

}  // namespace

TPlsqlStatement::TPlsqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    SqlStatementType = sstplsql_block;
}

int TPlsqlStatement::DoCheckSyntax() {
    int result = -1;
    try {
        makePlsqlParser();
        clear();
        if (!PlsqlParser) {
            SetErrorMessage(spError, u"This syntax is not supported! ", u"", 0, 0);
            return GetErrorCount();
        }
        TKxCustomParser* parser = PlsqlParser.get();
        // The parse appends its end token; the unit's long list keeps no room beyond it.
        SourceTokenList->ReserveExactly(SourceTokenList->Count() + 1);
        parser->sourceTokens = SourceTokenList.get();
        parser->SetTempSourceTokenList(getTempSourceTokenList());
        parser->nextIndex = 0;
        parser->ownerStmt = this;
        parser->vendor = DBVendor;
        parser->rootNode = nullptr;
        Root = nullptr;
        const int r = parser->yyparse();
        if (r == 0 && parser->rootNode != nullptr) {
            Root = parser->rootNode;
            return 0;
        }
        parser->rootNode = nullptr;
        // A parse that failed without an entry (the parser's stack ran out on blocks nested too
        // deep) still says why: the unit goes to the fallback formatter.
        if (GetErrorCount() == 0) {
            const TSourceToken* at = parser->currentToken;
            for (int i = 0; at == nullptr && i < SourceTokenList->Count(); ++i)
                if (SourceTokenList->GetItem(i)->IsSolidToken()) at = SourceTokenList->GetItem(i);
            const WideString why = parser->errorMessage.empty()
                                       ? WideString(kNotBoundMessage)
                                       : u"laid out by the fallback formatter: " + parser->errorMessage;
            if (at != nullptr) SetErrorMessage(spWarning, why, at->AsText, at->LineNo, at->ColumnNo);
        }
        return GetErrorCount();
    } catch (const std::exception& e) {
        SetErrorMessage(spError, FromUtf8(e.what()), u"", 0, 0);
    }
    return result;
}

int TPlsqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    try {
        if (!isBoundRoot(Root)) return -1;
        ClearChildNodes();
        auto* root = static_cast<TKxPlsql_Stmt*>(Root);
        root->SetOnTableToken(OnTableToken());
        root->SetOnFieldToken(OnFieldToken());
        root->SetOnParserTokenError(OnParserTokenError());
        if (auto* routine = dynamic_cast<TKxPlsql_SubProgram*>(root)) routine->IsStandAlone = true;
        int result = root->DoParseStatement(nullptr);
        AddChildNode(root);
        TCustomSqlStatement* reported = owner != nullptr ? owner : this;
        if (result != 0 || root->GetErrorCount() > 0) reported->CopyErrorMsg(root);
        const int errorsBefore = reported->GetAncestorStmt()->GetErrorCount();
        // Every solid token of the unit, through the root's ";", must be offered by the tree:
        // one that is not belongs to a part that no class lays out yet. The unit then goes to
        // the fallback formatter, with an entry that names the first such token; so does a
        // unit a part of which did not bind, unless that part reported why.
        TokenSetVisitor visitor(*SourceTokenList);
        if (result == 0) root->Iterate(&visitor);
        if (visitor.TooDeep) return -1;
        visitor.Seal();
        const TSourceToken* end = root->SemicolonToken;
        const TSourceToken* missing = nullptr;
        const TSourceToken* first = nullptr;
        for (int i = 0; i < SourceTokenList->Count() && missing == nullptr; ++i) {
            const TSourceToken* t = SourceTokenList->GetItem(i);
            if (t->TokenCode == 0) break;
            if (t->IsSolidToken() && first == nullptr) first = t;
            if (result == 0 && t->IsSolidToken() && !visitor.Offered(t)) missing = t;
            if (t == end) break;
        }
        if (missing == nullptr && result == 0) {
            // A schema-level collection type takes the statement type of its definition.
            if (root->NodeTag == T_Plsql_TableTypeDef) SqlStatementType = sstPlsql_TableTypeDef;
            if (root->NodeTag == T_Plsql_VarrayTypeDef) SqlStatementType = sstPlsql_VarrayTypeDef;
            return 0;
        }
        const TSourceToken* at = missing != nullptr ? missing : first;
        if (errorsBefore == 0 && at != nullptr)
            reported->SetErrorMessage(spWarning,
                                      missing != nullptr ? kNotLaidOutMessage : kNotBoundMessage,
                                      at->AsText, at->LineNo, at->ColumnNo);
        return result != 0 ? result : -1;
    } catch (const std::exception& e) {
        // A binding that raises is reported; the unit goes to the fallback formatter.
        SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

void TPlsqlStatement::clear() {
    if (auto* root = dynamic_cast<TKxPlsql_Stmt*>(Root)) root->DoClear();
    TCustomSqlStatement::clear();
}

void TPlsqlStatement::BuildSql() {
    SqlText.clear();
    if (isUnitType(SqlStatementType) && Root != nullptr) SqlText = Root->GetAsText();
}

WideString TPlsqlStatement::GetTextFromParseTree() {
    if (!Parsed) return {};
    TKxGetTextVisitor visitor;
    visitor.Statement = this;
    visitor.Convert();
    return visitor.Text;
}

void TPlsqlStatement::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        Root->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

void TPlsqlStatement::p3_subnode() {
    if (isUnitType(SqlStatementType) && Root != nullptr)
        Root->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
