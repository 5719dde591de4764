// The script-level PL/SQL unit statement (see the header).
#include "dialects/oracle/plsqlunitstmt.h"

#include <algorithm>
#include <vector>

#include "core/kxyacclib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/plsqlstatement.h"
#include "platform/widestring.h"
#include "statements/dmlcommon.h"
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

/// Collects every token a walk offers; `Seal` readies them for `Offered`. A unit offers each of
/// its many tokens once or a few times: a token of the unit's own list is marked by its place
/// there (a bit a token), any other is kept in a sorted array.
class TokenSetVisitor : public TKxVisitorAbs {
public:
    explicit TokenSetVisitor(const TSourceTokenList& unit) : unit_(unit) {
        if (unit.Count() == 0) return;
        container_ = unit.GetItem(0)->Container;
        base_ = unit.GetItem(0)->PosInList;
        marks_.resize(static_cast<std::size_t>(unit.Count()));
    }
    void Execute(TKxVisitedAbs* obj) override {
        TKxVisitorAbs::Execute(obj);
        if (const TSourceToken* t = obj->AsSourceToken()) add(t);
    }
    void PreExecute(TKxVisitedAbs* obj) override {
        dml::offerFrameTokens(obj, [this](const TSourceToken* t) { add(t); });
    }
    void Seal() {
        std::sort(others_.begin(), others_.end());
        others_.erase(std::unique(others_.begin(), others_.end()), others_.end());
        others_.shrink_to_fit();
    }
    bool Offered(const TSourceToken* t) const {
        if (const int i = placeOf(t); i >= 0) return marks_[static_cast<std::size_t>(i)];
        return std::binary_search(others_.begin(), others_.end(), t);
    }

private:
    /// The token's index in the unit's list, found from its place in its own list (the unit's
    /// tokens stand together there); -1 for a token found elsewhere.
    int placeOf(const TSourceToken* t) const {
        if (t == nullptr || container_ == nullptr || t->Container != container_) return -1;
        const int i = t->PosInList - base_;
        if (i < 0 || i >= unit_.Count() || unit_.GetItem(i) != t) return -1;
        return i;
    }
    void add(const TSourceToken* t) {
        if (const int i = placeOf(t); i >= 0)
            marks_[static_cast<std::size_t>(i)] = true;
        else
            others_.push_back(t);
    }

    const TSourceTokenList& unit_;
    const TSourceTokenList* container_ = nullptr;
    int base_ = 0;
    std::vector<bool> marks_;
    std::vector<const TSourceToken*> others_;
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
