// XML function argument nodes and the sequence option node (see the header).
#include "nodes/u_nodes_xml.h"

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "statements/sqlstatement.h"

namespace zant {

using parsenodes::nodeText;
using parsenodes::tokenText;
using parsenodes::visit;

namespace {

/// The parts' texts joined by one blank; nullptr parts are passed over.
WideString joined(const std::vector<TKxVisitedAbs*>& parts) {
    // Parts are tried as a token first and then as a node; a part that is neither adds no text and
    // no blank.
    WideString text;
    for (TKxVisitedAbs* part : parts) {
        WideString piece;
        if (TSourceToken* t = asToken(part))
            piece = tokenText(t, false);
        else if (TKx_Node* n = asNode(part))
            piece = nodeText(n, false);
        else
            continue;
        // The blank depends on the text collected so far, so the result never starts with one
        // because of an empty first piece.
        if (!text.empty()) text += DmChars;
        text += piece;
    }
    return text;
}

// Lists the parts in source order for both GetAsText and Iterate, so a part added here appears in
// the text and in the visit alike. Entries may be nullptr, as the last two keywords are added
// without a test.
std::vector<TKxVisitedAbs*> queryParts(TKx_XmlQueryParam& x) {
    std::vector<TKxVisitedAbs*> parts{x.QueryString};
    // The keyword decides for the whole clause: without it the BY words and the arguments are left
    // out, even when they are set.
    if (x.PassingKeyword != nullptr) {
        parts.push_back(x.PassingKeyword);
        if (x.ByKeyword != nullptr) {
            parts.push_back(x.ByKeyword);
            parts.push_back(x.ValueKeyword);
        }
        parts.push_back(x.PassingArgs);
    }
    parts.push_back(x.ReturningKeyword);
    parts.push_back(x.ContentKeyword);
    return parts;
}

// Serves GetAsText and Iterate in the same way as queryParts. The list has four entries at the
// least and nine when each optional part is present.
std::vector<TKxVisitedAbs*> rootParts(TKx_XmlRoot& x) {
    std::vector<TKxVisitedAbs*> parts{x.Value, x.ValueComma, x.VersionKeyword, x.VersionValue};
    if (x.VersionValue2 != nullptr) parts.push_back(x.VersionValue2);
    // The first word decides for the whole standalone group. Its comma is tested inside, so a
    // comma without the word is not written.
    if (x.StandaloneWord1 != nullptr) {
        if (x.StandaloneComma != nullptr) parts.push_back(x.StandaloneComma);
        parts.push_back(x.StandaloneWord1);
        parts.push_back(x.StandaloneWord2);
        if (x.StandaloneWord3 != nullptr) parts.push_back(x.StandaloneWord3);
    }
    return parts;
}

}  // namespace

// ---- XMLQUERY --------------------------------------------------------------------------------

TKx_XmlQueryParam::TKx_XmlQueryParam(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_XmlQueryParam;
}

WideString TKx_XmlQueryParam::GetAsText() { return joined(queryParts(*this)); }

void TKx_XmlQueryParam::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The visitor meets this node before its parts, and PostExecute comes after the last part,
        // so a visitor can keep a stack of open nodes.
        visitor->Execute(this);
        for (TKxVisitedAbs* part : queryParts(*this)) visit(part, visitor);
        visitor->PostExecute(this);
    });
}

// ---- XMLSERIALIZE ----------------------------------------------------------------------------

TKx_XmlSerialize::TKx_XmlSerialize(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_XmlSerialize;
}

// Collects the parts in the order they are written, and both GetAsText and Iterate use the result.
// Each optional group hangs on one member that decides for the group, so a group is written whole
// or not at all. The list runs from two entries with no group to fifteen with each one present.
std::vector<TKxVisitedAbs*> TKx_XmlSerialize::parts() {
    std::vector<TKxVisitedAbs*> p{ContentKindKeyword, Value};
    // Here the type decides and not the keyword: AS without a target type is dropped.
    if (TargetType != nullptr) {
        p.push_back(AsKeyword);
        p.push_back(TargetType);
    }
    if (EncodingKeyword != nullptr) {
        p.push_back(EncodingKeyword);
        p.push_back(EncodingValue);
    }
    if (VersionKeyword != nullptr) {
        p.push_back(VersionKeyword);
        p.push_back(VersionValue);
    }
    // NO and the size group depend on INDENT. NO goes in front of it, and the size words, the
    // equals sign and the number follow it.
    if (IndentKeyword != nullptr) {
        if (NoKeyword != nullptr) p.push_back(NoKeyword);
        p.push_back(IndentKeyword);
        if (SizeKeyword != nullptr) {
            p.push_back(SizeKeyword);
            p.push_back(EqualsToken);
            p.push_back(IndentSize);
        }
    }
    // The action word decides for this pair and comes before the keyword.
    if (DefaultsAction != nullptr) {
        p.push_back(DefaultsAction);
        p.push_back(DefaultsKeyword);
    }
    return p;
}

WideString TKx_XmlSerialize::GetAsText() { return joined(parts()); }

void TKx_XmlSerialize::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (TKxVisitedAbs* part : parts()) visit(part, visitor);
        visitor->PostExecute(this);
    });
}

// ---- XMLELEMENT ------------------------------------------------------------------------------

TKx_XmlElement::TKx_XmlElement(TKxComponent* AOwner)
    : TKx_Node(AOwner),
      AttributeFields(std::make_unique<TKxFieldList>()),
      ValueFields(std::make_unique<TKxFieldList>()) {
    // Both field lists already exist at this point and are empty, so the text and visit methods
    // can use them without a null test even before doParse.
    NodeTag = T_XmlElement;
}

TKx_XmlElement::~TKx_XmlElement() = default;

// Turns the parsed items into fields, one for each TKx_ResTarget. It has to run before GetAsText
// and Iterate, which take the attributes and values from the field lists and not from the items.
// Fields are appended without emptying the lists first, so it is meant to run once for a node.
void TKx_XmlElement::doParse(TKxComponent* owner, TKxComponent* parent,
                             TKxOwnerLocation location) {
    (void)parent;
    (void)location;
    // An owner that is no statement gives nullptr. The fields are still made then, but their
    // expressions are not passed to ExpressionToField.
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
    auto addFields = [&](TKx_List* items, TKxFieldList* fields, bool withAlias) {
        if (items == nullptr) return;
        for (int i = 0; i < items->Count(); ++i) {
            auto* item = dynamic_cast<TKx_ResTarget*>(asNode(items->GetItems(i)));
            // Entries of another node type are passed over, so a field's index can be lower than
            // its item's index.
            if (item == nullptr) continue;
            auto* field = new TKxField(this);
            field->SourceNode = item;
            // The separator goes along with the field because the list is later written and
            // visited from the fields.
            field->SeparatorToken = item->SeparatorToken;
            if (withAlias) {
                // The alias flag and the alias name are tested apart, so a name can be taken over
                // without the flag being set.
                if (item->HasAlias) field->SetIshasAs(true);
                if (item->_stName != nullptr) field->SetFieldAlias(item->_stName->AsText);
                field->AliasClause = item->AliasClause;
            }
            if (stmt != nullptr) ExpressionToField(stmt, item->Expression, field);
            fields->Add(field);
        }
    };
    // Attributes carry their aliases into the fields; for the element's values an alias is not
    // taken over.
    addFields(AttributeItems, AttributeFields.get(), true);
    addFields(ValueItems, ValueFields.get(), false);
}

WideString TKx_XmlElement::GetAsText() {
    WideString text = nodeText(ElementName, false);
    // The keyword decides whether the attribute part is written, including the comma before it.
    // Blanks go around the comma and inside the parentheses, so name a, attribute x and value y
    // come out as a , XMLATTRIBUTES ( x ) , y.
    if (AttributesKeyword != nullptr)
        text += DmChars + tokenText(AttributesComma, false) + DmChars +
                tokenText(AttributesKeyword, false) + DmChars +
                tokenText(AttributesLeftParen, false) + DmChars + AttributeFields->GetAsText() +
                DmChars + tokenText(AttributesRightParen, false);
    // The items decide whether the part is present, while its text comes from the fields that
    // doParse made from them.
    if (ValueItems != nullptr)
        text += DmChars + tokenText(ValuesComma, false) + DmChars + ValueFields->GetAsText();
    return text;
}

void TKx_XmlElement::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ElementName, visitor);
        // The conditions and the order must match GetAsText, since this method has no shared part
        // list to keep the two in step.
        if (AttributesKeyword != nullptr) {
            visit(AttributesComma, visitor);
            visit(AttributesKeyword, visitor);
            visit(AttributesLeftParen, visitor);
            AttributeFields->Iterate(visitor);
            visit(AttributesRightParen, visitor);
        }
        if (ValueItems != nullptr) {
            visit(ValuesComma, visitor);
            ValueFields->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// ---- XMLROOT ---------------------------------------------------------------------------------

TKx_XmlRoot::TKx_XmlRoot(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_XmlRoot; }

WideString TKx_XmlRoot::GetAsText() { return joined(rootParts(*this)); }

void TKx_XmlRoot::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (TKxVisitedAbs* part : rootParts(*this)) visit(part, visitor);
        visitor->PostExecute(this);
    });
}

// ---- Sequence option -------------------------------------------------------------------------

TKx_SequenceOption::TKx_SequenceOption(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_SequenceOption;
}

WideString TKx_SequenceOption::GetAsText() {
    // The five listed kinds are written with their value. For the others just the first keyword is
    // written, so a new kind that takes a value must be added to these cases.
    switch (OptionType) {
        case sot_increment_by:
        case sot_start_with:
        case sot_maxvalue:
        case sot_minvalue:
        case sot_cache:
            // The second keyword may be nullptr, as joined passes over it: CACHE and 20 give CACHE
            // 20, while START, WITH and 1 give START WITH 1.
            return joined({OptionKeyword, SecondKeyword, OptionValue});
        default:
            return tokenText(OptionKeyword, false);
    }
}

}  // namespace zant
