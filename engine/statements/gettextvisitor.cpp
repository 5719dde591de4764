// The text, token-finding and tree-XML visitors and the variable remover (see the header).
#include "statements/gettextvisitor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_value.h"
#include "nodes/u_parsenodes_clause.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

WideString elementName(const TKxVisitedAbs* obj, int32_t depth) {
    return FromUtf8(std::string(obj->ClassName()) + "_" + std::to_string(depth));
}

bool isBlankOrBreak(const TSourceToken* t) {
    return t->TokenType == ttWhiteSpace || t->TokenType == ttReturn;
}

bool isGap(const TSourceToken* t) { return isBlankOrBreak(t) || t->IsComment(); }

bool endsWithSpace(const WideString& text) {
    if (text.empty()) return true;
    const char16_t c = text.back();
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxGetTextVisitor

void TKxGetTextVisitor::Convert() {
    if (Statement == nullptr) return;
    Text.clear();
    Statement->Iterate(this);
    TSourceToken* terminator = Statement->TerminatorToken;
    switch (Statement->SqlStatementType) {
        case sstMssqlBlock:
        case sstMssqlTryCatch:
        case sstMySQLCreateFunction:
        case sstMySQLCreateProcedure:
        case sstMySQLCreateTrigger:
            return;
        default:
            if (terminator != nullptr) Execute(terminator);
    }
}

bool TKxGetTextVisitor::AcceptVisitor() {
    auto* t = asToken(Visited);
    return t != nullptr && !isGap(t);
}

int TKxGetTextVisitor::lastSolidIndex(TSourceTokenList* list) {
    if (list != LastSolidList_) {
        LastSolidList_ = list;
        LastSolidIndex_ = -1;
        for (int k = list->Count() - 1; k >= 0; --k) {
            const TSourceToken* t = list->GetItem(k);
            if (t->TokenCode != 0 && t->IsSolidToken()) {
                LastSolidIndex_ = k;
                break;
            }
        }
    }
    return LastSolidIndex_;
}

void TKxGetTextVisitor::append(TSourceToken* token, bool numbered) {
    if (!Written_.insert(token).second) return;
    Text += token->AsText;
    if (numbered) token->SetTextSeqNo(++TokenNo);
}

void TKxGetTextVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    if (!AcceptVisitor()) return;
    auto* t = static_cast<TSourceToken*>(obj);
    TSourceTokenList* list = t->Container;
    if (list == nullptr) {
        Text += u" ";
        Text += t->AsText;
        return;
    }
    const int i = t->PosInList;
    const bool written = t->TokenType == ttSemicolon && TerminatorWritten;
    TerminatorWritten = false;
    if (i < 0 || i >= list->Count() || list->GetItem(i) != t || written || Written_.count(t) > 0)
        return;
    writeLeading(list, i);
    append(t, true);
    writeTrailing(list, i);
}

// The solid token before t (S) wrote the comments of its own line up to the line break ending
// it. What lies after that line break is t's: its comments are written from the first of them
// on. Comments on the same line between S and t (no line break between them) are written with
// t as well, so that no comment is lost.
void TKxGetTextVisitor::writeLeading(TSourceTokenList* list, int i) {
    int prevSolid = i - 1;
    while (prevSolid >= 0 && isGap(list->GetItem(prevSolid))) --prevSolid;
    int from = prevSolid + 1;
    if (prevSolid >= 0) {
        for (int k = prevSolid + 1; k < i; ++k) {
            if (list->GetItem(k)->TokenType == ttReturn) {
                from = k + 1;
                break;
            }
        }
    }
    int firstComment = -1;
    for (int k = from; k < i; ++k) {
        if (list->GetItem(k)->IsComment()) {
            firstComment = k;
            break;
        }
    }
    // The token stood apart from the one before it: keep the two apart.
    const int gapEnd = firstComment >= 0 ? firstComment : i;
    bool spaced = false;
    for (int k = prevSolid + 1; k < gapEnd; ++k)
        if (isBlankOrBreak(list->GetItem(k))) spaced = true;
    if (spaced && !endsWithSpace(Text)) Text += u" ";
    if (firstComment < 0) return;
    for (int k = firstComment; k < i; ++k) {
        TSourceToken* g = list->GetItem(k);
        append(g, g->IsComment());
    }
}

// The index of the line break that ends the line of the token before `from`, walking over blanks
// and comments; the list's last index when the list ends first; -1 when another token comes first.
static int lineEndAfter(TSourceTokenList* list, int from) {
    const int last = list->Count() - 1;
    for (int k = from; k <= last; ++k) {
        const TSourceToken* g = list->GetItem(k);
        if (g->TokenType == ttReturn) return k;
        if (!isGap(g)) return -1;
    }
    return last;
}

void TKxGetTextVisitor::writeTrailing(TSourceTokenList* list, int i) {
    const int last = list->Count() - 1;
    if (i >= last) return;
    int end = -1;
    if (i >= lastSolidIndex(list)) {
        end = last;
    } else if (!WithTerminators) {
        end = lineEndAfter(list, i + 1);
    } else {
        int k = i + 1;
        while (k <= last && isGap(list->GetItem(k))) ++k;
        if (k <= last && list->GetItem(k)->TokenType == ttSemicolon)
            end = k >= lastSolidIndex(list) ? last : lineEndAfter(list, k + 1);
        else
            end = lineEndAfter(list, i + 1);
    }
    for (int k = i + 1; k <= end; ++k) {
        TSourceToken* g = list->GetItem(k);
        if (isGap(g)) {
            append(g, g->IsComment());
        } else if (WithTerminators && g->TokenType == ttSemicolon) {
            append(g, true);
            TerminatorWritten = true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TKxGetTokenVisitor

void TKxGetTokenVisitor::FindToken() {
    Token = nullptr;
    if (Node == nullptr) return;
    // A virtual call: a failed dynamic_cast across the library compares class names.
    if (TCustomSqlStatement* stmt = Node->AsStatement(); stmt != nullptr && !stmt->Parsed)
        return;
    Node->Iterate(this);
}

void TKxGetTokenVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = asToken(obj);
    if (token == nullptr || token->Container == nullptr) return;
    if (Mode == 2) metToken(token);
    if (Token == nullptr) {
        Token = token;
        // The first token is all mode 1 asks for: the rest of the walk visits nothing.
        if (Mode == 1) Enabled = false;
        if (Mode == 2 && token->IsSolidToken()) ++solidSeen_;
        return;
    }
    if (Mode == 2 && token->IsSolidToken()) {
        Token = token;
        ++solidSeen_;
    }
}

void TKxGetTokenVisitor::PreExecute(TKxVisitedAbs* obj) {
    if (Mode != 2) return;
    TKx_Node* node = asNode(obj);
    if (node != nullptr) {
        // A node's own visit opens its frame one level below the node it is met in.
        const bool own = openNodes_.empty() || Depth > openNodes_.back().depth;
        openNodes_.push_back({node, nullptr, solidSeen_, Depth, true, own});
    }
    if (TCustomSqlStatement* stmt = node != nullptr ? node->AsStatement() : nullptr) {
        if (node != Node && stmt->Parsed && stmt->WalkedEndToken == nullptr) {
            openStmts_.push_back({stmt, solidSeen_, Depth, MaxDepth});
            MaxDepth = Depth;
        }
        return;
    }
    // Expressions do not override GetEndToken: their end token is what this walk finds.
    if (node != nullptr && node != Node && node->NodeTag == T_Expr && node->EndToken == nullptr)
        open_.push_back({node, solidSeen_});
}

bool TKxGetTokenVisitor::PassesOver(TKxVisitedAbs* obj) {
    if (Mode != 2) return false;
    TKx_Node* node = asNode(obj);
    // A nested statement whose own walk found its end: that end, unless walking it here would
    // have reached the depth limit (the walk then stops as it always did).
    if (TCustomSqlStatement* stmt = node != nullptr ? node->AsStatement() : nullptr) {
        TSourceToken* end = stmt->WalkedEndToken;
        if (node == Node || !stmt->Parsed || end == nullptr || end->Container == nullptr ||
            !end->IsSolidToken() || Depth + stmt->WalkedEndDepth + 2 >= kMaxVisitDepth)
            return false;
        passedOver();
        Token = end;
        ++solidSeen_;
        return true;
    }
    if (node == nullptr || node == Node || node->NodeTag != T_Expr) return false;
    TSourceToken* end = node->EndToken;
    if (end == nullptr || end->Container == nullptr || !end->IsSolidToken()) return false;
    passedOver();
    Token = end;
    ++solidSeen_;
    return true;
}

void TKxGetTokenVisitor::metToken(TSourceToken* token) {
    for (std::size_t i = firstMet_; i < openNodes_.size(); ++i) openNodes_[i].first = token;
    firstMet_ = openNodes_.size();
}

void TKxGetTokenVisitor::passedOver() {
    // Its first token is not known here: neither is that of the nodes that had met none yet.
    for (std::size_t i = firstMet_; i < openNodes_.size(); ++i) openNodes_[i].firstKnown = false;
    firstMet_ = openNodes_.size();
}

void TKxGetTokenVisitor::closeNode(TKxVisitedAbs* obj) {
    if (openNodes_.empty()) return;
    if (openNodes_.back().node != obj) {
        // Every token of the walk comes here too.
        if (obj->AsKxNode() == nullptr) return;
        auto it = std::find_if(openNodes_.rbegin(), openNodes_.rend(),
                               [obj](const OpenNode& n) { return n.node == obj; });
        if (it == openNodes_.rend()) return;
        openNodes_.erase(std::prev(it.base()) + 1, openNodes_.end());
        brokenFrame_ = true;
    }
    const OpenNode closed = openNodes_.back();
    openNodes_.pop_back();
    firstMet_ = std::min(firstMet_, openNodes_.size());
    if (TooDeep || brokenFrame_ || !closed.own) return;
    TKx_Node* node = closed.node;
    // Statements keep their end in WalkedEndToken; some visit tokens before their PreExecute
    // (a SELECT its WITH clause), so what is met inside their frame is not their walk.
    if (node->AsStatement() != nullptr) return;
    TSourceToken* end = solidSeen_ > closed.solidSeen ? Token
                        : closed.firstKnown           ? closed.first
                                                      : nullptr;
    TSourceToken* start = closed.firstKnown ? closed.first : nullptr;
    node->WalkedStart = start;
    node->WalkedEnd = end;
}

void TKxGetTokenVisitor::PostExecute(TKxVisitedAbs* obj) {
    if (Mode == 2) closeNode(obj);
    if (!openStmts_.empty() && openStmts_.back().stmt == obj) {
        const OpenStmt closed = openStmts_.back();
        openStmts_.pop_back();
        // Depth counts the statement's own frame here, as 1 in a walk of the statement alone.
        const int32_t ownDepth = MaxDepth - closed.depth + 1;
        MaxDepth = std::max(MaxDepth, closed.maxDepth);
        if (!TooDeep && solidSeen_ > closed.solidSeen && Token != nullptr &&
            Token->IsSolidToken()) {
            closed.stmt->WalkedEndToken = Token;
            closed.stmt->WalkedEndDepth = ownDepth;
        }
        return;
    }
    if (open_.empty() || open_.back().node != obj) return;
    const OpenExpr closed = open_.back();
    open_.pop_back();
    // A walk cut short by the depth limit has not seen the whole expression.
    if (!TooDeep && solidSeen_ > closed.solidSeen) closed.node->EndToken = Token;
}

// ---------------------------------------------------------------------------------------------
// TKxParseTree2XMLVisitor

namespace {

/// The statements whose own XML is being written. A statement that cannot write its own (a
/// statement class not built yet, a SELECT without its tree) falls back on the default XML,
/// which comes back here: while its own XML is under way, it is walked like any node.
std::vector<const TKxVisitedAbs*>& ownXmlInProgress() {
    thread_local std::vector<const TKxVisitedAbs*> nodes;
    return nodes;
}

bool isOwnXmlInProgress(const TKxVisitedAbs* obj) {
    const auto& nodes = ownXmlInProgress();
    return std::find(nodes.begin(), nodes.end(), obj) != nodes.end();
}

/// The node's own XML, with the node marked as under way meanwhile.
WideString ownXmlOf(TKx_Node* node) {
    auto& nodes = ownXmlInProgress();
    nodes.push_back(node);
    struct Pop {
        std::vector<const TKxVisitedAbs*>& nodes;
        ~Pop() { nodes.pop_back(); }
    } pop{nodes};
    return node->GetAsXmlText();
}

}  // namespace

bool TKxParseTree2XMLVisitor::writesOwnXml(TKxVisitedAbs* obj) const {
    if (WalkStatements) return false;
    static constexpr const char* kOwnXml[] = {"TSelectSqlStatement", "TDeleteSqlStatement",
                                              "TInsertSqlStatement", "TUpdateSqlStatement",
                                              "TSqlplusCmdStatement"};
    const char* name = obj->ClassName();
    for (const char* own : kOwnXml)
        if (std::strcmp(name, own) == 0) return !isOwnXmlInProgress(obj);
    return false;
}

void TKxParseTree2XMLVisitor::Convert() {
    if (Node == nullptr) return;
    InOwnXml = false;
    OwnXmlDepth_ = 0;
    Text.clear();
    if (writesOwnXml(Node)) {
        Text = ownXmlOf(Node);
        InOwnXml = true;
        return;
    }
    Node->Iterate(this);
}

void TKxParseTree2XMLVisitor::flush() {
    // Every piece appended is whole, so a cut after one never splits a surrogate pair.
    constexpr std::size_t kFlushUnits = std::size_t{1} << 15;
    if (Out == nullptr || Text.size() < kFlushUnits) return;
    (*Out)(Text);
    Text.clear();
}

void TKxParseTree2XMLVisitor::PreExecute(TKxVisitedAbs* obj) {
    if (InOwnXml) return;
    flush();
    Text += kxCRLF;
    if (auto* node = dynamic_cast<TKx_Node*>(obj); node != nullptr && writesOwnXml(obj)) {
        InOwnXml = true;
        OwnXmlDepth_ = Depth;
        Text += ownXmlOf(node);
        return;
    }
    Text += u"<";
    Text += elementName(obj, Depth);
    Text += u">";
}

void TKxParseTree2XMLVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    // The tokens of a statement that wrote its own XML are in that XML already.
    if (InOwnXml) return;
    if (auto* token = asToken(obj)) {
        flush();
        Text += u" ";
        Text += token->PrepareAsTextForXml();
    }
}

void TKxParseTree2XMLVisitor::PostExecute(TKxVisitedAbs* obj) {
    if (InOwnXml) {
        if (Depth == OwnXmlDepth_ && writesOwnXml(obj)) {
            InOwnXml = false;
            OwnXmlDepth_ = 0;
        }
        return;
    }
    flush();
    Text += kxCRLF;
    Text += u"</";
    Text += elementName(obj, Depth);
    Text += u">";
}

void TCustomSqlStatement::WriteXmlText(const std::function<void(std::u16string_view)>& sink) {
    TKxParseTree2XMLVisitor visitor;
    visitor.Node = this;
    visitor.Out = &sink;
    visitor.Convert();
    if (visitor.TooDeep) throw EKxLayoutTooDeep("TKx_Node GetAsXmlText: tree too deep");
    sink(visitor.Text);
}

// ---------------------------------------------------------------------------------------------
// TKxFldInExprVisitor

namespace {

TCustomSqlStatement* asSelect(TKxVisitedAbs* obj) {
    auto* s = dynamic_cast<TCustomSqlStatement*>(obj);
    return s != nullptr && s->SqlStatementType == sstSelect ? s : nullptr;
}

}  // namespace

void TKxFldInExprVisitor::Convert() {
    if (Node == nullptr || (Mode == 2 && Names == nullptr)) return;
    if (Mode == 2) Names->Clear();
    CurrentTable = nullptr;
    Node->Iterate(this);
}

TCustomSqlStatement* TKxFldInExprVisitor::currentStatement() const {
    return SelectStack.empty() ? Statement : SelectStack.back();
}

void TKxFldInExprVisitor::PreExecute(TKxVisitedAbs* obj) {
    if (TCustomSqlStatement* select = asSelect(obj); select != nullptr && Mode == 1) {
        TCustomSqlStatement* owner = currentStatement();
        if (owner != select) select->SetOwnerStmt(owner);
        SelectStack.push_back(select);
    } else if (auto* table = dynamic_cast<TKxTable*>(obj)) {
        CurrentTable = table;
    } else if (auto* attr = dynamic_cast<TKx_Attr*>(obj)) {
        CurrentName = attr;
        if (Mode == 2 && !attr->IsFunctionName && attr->IsField()) Names->Add(attr->GetAsText());
    } else if (auto* ident = dynamic_cast<TKx_Ident*>(obj)) {
        CurrentName = ident;
        if (Mode == 2 && ident->IsField()) Names->Add(ident->GetAsText());
    }
}

void TKxFldInExprVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = asToken(obj);
    if (Mode != 1 || token == nullptr || Statement == nullptr) return;
    TCustomSqlStatement* passed = currentStatement();
    switch (token->DBObjType) {
        case ttObjField:
        case ttObjFieldAlias: {
            TKxComponent* sender = CurrentName != nullptr ? static_cast<TKxComponent*>(CurrentName)
                                                          : static_cast<TKxComponent*>(token);
            Statement->ReportFieldToken(sender, token, passed);
            break;
        }
        case ttObjTable:
        case ttObjTableAlias: {
            TKxComponent* sender = token;
            if (CurrentTable != nullptr)
                sender = CurrentTable;
            else if (CurrentName != nullptr)
                sender = CurrentName;
            TCustomSqlStatement* top = Statement->GetAncestorStmt();
            if (top->OnTableToken()) top->OnTableToken()(sender, token, passed);
            break;
        }
        default:
            break;
    }
}

void TKxFldInExprVisitor::PostExecute(TKxVisitedAbs* obj) {
    if (asSelect(obj) != nullptr && Mode == 1) {
        if (!SelectStack.empty() && SelectStack.back() == obj) SelectStack.pop_back();
    } else if (dynamic_cast<TKx_Attr*>(obj) != nullptr || dynamic_cast<TKx_Ident*>(obj) != nullptr) {
        CurrentName = nullptr;
    } else if (dynamic_cast<TKxTable*>(obj) != nullptr) {
        CurrentTable = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// TKxInspectDBObjVisitor

void TKxInspectDBObjVisitor::Convert() {
    if (Statement == nullptr || Objects == nullptr) return;
    Statement->Iterate(this);
}

TKxInspectDBObj* TKxInspectDBObjVisitor::find(TDBObjType kind, const WideString& name) const {
    for (const auto& entry : *Objects)
        if (entry->ObjKind == kind && MySameText(entry->ObjName, name)) return entry.get();
    return nullptr;
}

void TKxInspectDBObjVisitor::PreExecute(TKxVisitedAbs* obj) {
    if (asToken(obj) != nullptr) return;
    NodeStack.push_back(obj);
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(obj);
    if (stmt == nullptr) return;
    auto scopeAll = [&] {
        TKxTableList* tables = stmt->getTables();
        for (int i = 0; i < tables->Count(); ++i) ScopeTables.emplace_back(tables->GetTable(i), Depth);
    };
    auto scopeTarget = [&] {
        if (stmt->TargetTable != nullptr) ScopeTables.emplace_back(stmt->TargetTable, Depth);
    };
    switch (stmt->SqlStatementType) {
        case sstSelect:
        case sstDropTable:
            scopeAll();
            break;
        case sstUpdate:
            // An UPDATE with a FROM list has its joined tables in scope; without one only its
            // target.
            if (stmt->getTables()->Count() > 1 || stmt->TargetTable == nullptr)
                scopeAll();
            else
                scopeTarget();
            break;
        case sstDelete:
        case sstInsert:
        case sstCreateTable:
        case sstAlterTable:
            scopeTarget();
            break;
        default:
            break;
    }
}

void TKxInspectDBObjVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = asToken(obj);
    if (token == nullptr) return;
    const TDBObjType kind = token->DBObjType;
    if (kind != ttObjTable && kind != ttObjField && kind != ttObjTableAlias && kind != ttObjFunction)
        return;
    WideString name = token->AsText;
    TKxInspectDBObj* entry = find(kind, name);
    if (entry == nullptr && (kind == ttObjTable || kind == ttObjTableAlias)) {
        // An alias stands for its table: the token joins the table's entry.
        for (auto it = ScopeTables.rbegin(); it != ScopeTables.rend(); ++it) {
            TSourceToken* alias = it->first->AliasToken();
            if (alias != nullptr && MySameText(alias->AsText, token->AsText)) {
                TSourceToken* tableName = it->first->TableNameToken();
                name = tableName != nullptr ? tableName->AsText : it->first->GetAsText();
                entry = find(ttObjTable, name);
                break;
            }
        }
    }
    if (entry == nullptr) {
        auto created = std::make_unique<TKxInspectDBObj>();
        created->ObjKind = kind;
        created->ObjName = name;
        entry = created.get();
        Objects->push_back(std::move(created));
    }
    entry->ObjTokens->Add(token);
}

void TKxInspectDBObjVisitor::PostExecute(TKxVisitedAbs* obj) {
    if (asToken(obj) != nullptr) return;
    if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(obj)) {
        switch (stmt->SqlStatementType) {
            case sstSelect:
            case sstDelete:
            case sstUpdate:
            case sstInsert:
            case sstCreateTable:
            case sstDropTable:
            case sstAlterTable:
                while (!ScopeTables.empty() && ScopeTables.back().second == Depth)
                    ScopeTables.pop_back();
                break;
            default:
                break;
        }
    }
    if (!NodeStack.empty()) NodeStack.pop_back();
}

// ---------------------------------------------------------------------------------------------
// TKxGetDbObjectsVisitor

void TKxGetDbObjectsVisitor::Doit() {
    if (Expression != nullptr) Expression->Iterate(this);
}

void TKxGetDbObjectsVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* t = asToken(obj);
    if (t == nullptr) return;
    if ((t->DBObjType == ttObjTable || t->DBObjType == ttObjTableAlias) && TableTokens != nullptr)
        TableTokens->Add(t);
    if (t->DBObjType == ttObjField && FieldTokens != nullptr) FieldTokens->Add(t);
}

// ---------------------------------------------------------------------------------------------
// TKxRemoveVarInWhereClause

namespace {

bool isAndOr(const TKx_Node* node) {
    auto* e = dynamic_cast<const TKxCustomExpression*>(node);
    return e != nullptr && (e->ExprType == Expr_AND || e->ExprType == Expr_OR);
}

/// Whether a token from `from` to `to` of their list is a SQL variable marked removed; those
/// tokens get tsOriginal again.
bool restoreRemovedVars(TSourceToken* from, TSourceToken* to) {
    if (from == nullptr || to == nullptr || from->Container == nullptr ||
        from->Container != to->Container)
        return false;
    TSourceTokenList* list = from->Container;
    bool found = false;
    for (int k = from->PosInList; k <= to->PosInList && k < list->Count(); ++k) {
        TSourceToken* t = list->GetItem(k);
        if (t->TokenType == ttSqlVar && t->TokenStatus == tsDeleted) {
            t->TokenStatus = tsOriginal;
            found = true;
        }
    }
    return found;
}

}  // namespace

void TKxRemoveVarInWhereClause::go(TKxCustomExpression* expression) {
    Expression = expression;
    Operands.clear();
    if (expression == nullptr) return;
    expression->PostOrderTraverse([this](TKx_Node* node, bool isLeaf) { return visit(node, isLeaf); });
    if (!Operands.empty()) {
        for (TKx_Node* operand : Operands)
            if (restoreRemovedVars(operand->GetStartToken(), operand->GetEndToken()))
                operand->SetAsText(u"  ");
        return;
    }
    if (restoreRemovedVars(expression->GetStartToken(), expression->GetEndToken()))
        expression->SetAsText(u"  ");
}

bool TKxRemoveVarInWhereClause::visit(TKx_Node* node, bool) {
    if (!isAndOr(node)) return true;
    auto* e = static_cast<TKxCustomExpression*>(node);
    for (TKx_Node* operand : {e->lexpr, e->rexpr})
        if (operand != nullptr && !isAndOr(operand)) Operands.push_back(operand);
    return true;
}

}  // namespace zant
