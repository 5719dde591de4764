// The token-finding and tree-XML visitors (see the header).
#include "statements/gettextvisitor.h"

#include <cstring>
#include <string>

#include "core/kxnode.h"
#include "core/sourcetoken.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

WideString elementName(const TKxVisitedAbs* obj, int32_t depth) {
    return FromUtf8(std::string(obj->ClassName()) + "_" + std::to_string(depth));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxGetTokenVisitor

void TKxGetTokenVisitor::FindToken() {
    Token = nullptr;
    if (Node == nullptr) return;
    if (auto* stmt = dynamic_cast<TCustomSqlStatement*>(Node); stmt != nullptr && !stmt->Parsed)
        return;
    Node->Iterate(this);
}

void TKxGetTokenVisitor::Execute(TKxVisitedAbs* obj) {
    TKxVisitorAbs::Execute(obj);
    auto* token = dynamic_cast<TSourceToken*>(obj);
    if (token == nullptr || token->Container == nullptr) return;
    if (Token == nullptr) {
        Token = token;
        // The first token is all mode 1 asks for: the rest of the walk visits nothing.
        if (Mode == 1) Enabled = false;
        return;
    }
    if (Mode == 2 && token->IsSolidToken()) Token = token;
}

// ---------------------------------------------------------------------------------------------
// TKxParseTree2XMLVisitor

bool TKxParseTree2XMLVisitor::writesOwnXml(TKxVisitedAbs* obj) const {
    if (WalkStatements) return false;
    static constexpr const char* kOwnXml[] = {"TSelectSqlStatement", "TDeleteSqlStatement",
                                              "TInsertSqlStatement", "TUpdateSqlStatement",
                                              "TSqlplusCmdStatement"};
    const char* name = obj->ClassName();
    for (const char* own : kOwnXml)
        if (std::strcmp(name, own) == 0) return true;
    return false;
}

void TKxParseTree2XMLVisitor::Convert() {
    if (Node == nullptr) return;
    InOwnXml = false;
    OwnXmlDepth_ = 0;
    Text.clear();
    if (writesOwnXml(Node)) {
        Text = Node->GetAsXmlText();
        InOwnXml = true;
        return;
    }
    Node->Iterate(this);
}

void TKxParseTree2XMLVisitor::PreExecute(TKxVisitedAbs* obj) {
    if (InOwnXml) return;
    Text += kxCRLF;
    if (writesOwnXml(obj)) {
        InOwnXml = true;
        OwnXmlDepth_ = Depth;
        if (auto* node = dynamic_cast<TKx_Node*>(obj)) Text += node->GetAsXmlText();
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
    if (auto* token = dynamic_cast<TSourceToken*>(obj)) {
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
    Text += kxCRLF;
    Text += u"</";
    Text += elementName(obj, Depth);
    Text += u">";
}

}  // namespace zant
