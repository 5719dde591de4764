// The argument nodes of the XML functions XMLQUERY, XMLSERIALIZE, XMLELEMENT and XMLROOT, which a
// function call keeps between its parentheses, and the option node of CREATE SEQUENCE. Their
// text is plain text (no pretty text or XML of their own); the layout steps are the node base's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/kxnode.h"

namespace zant {

class TKxFieldList;

/// TKx_XmlQueryParam – XMLQUERY ('xquery' [PASSING [BY VALUE] expr] RETURNING CONTENT); tag
/// T_XmlQueryParam. Set by the Oracle grammar; all fields nullptr when absent.
class TKx_XmlQueryParam : public TKx_Node {
public:
    explicit TKx_XmlQueryParam(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_XmlQueryParam"; }

    TSourceToken* QueryString = nullptr;       ///< the XQuery string
    TSourceToken* ReturningKeyword = nullptr;  ///< RETURNING
    TSourceToken* ContentKeyword = nullptr;    ///< the word after RETURNING
    TSourceToken* PassingKeyword = nullptr;    ///< PASSING (optional)
    TSourceToken* ByKeyword = nullptr;         ///< BY of BY VALUE (optional, with PASSING)
    TSourceToken* ValueKeyword = nullptr;      ///< VALUE of BY VALUE
    TKx_Node* PassingArgs = nullptr;           ///< the passed expression (with PASSING)

    /// QueryString [PASSING [BY VALUE] args] RETURNING CONTENT, blank-separated.
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_XmlSerialize – XMLSERIALIZE ({DOCUMENT | CONTENT} value [AS type] [ENCODING e] [VERSION
/// v] [NO INDENT | INDENT [SIZE = n]] [HIDE | SHOW DEFAULTS]); tag T_XmlSerialize.
class TKx_XmlSerialize : public TKx_Node {
public:
    explicit TKx_XmlSerialize(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_XmlSerialize"; }

    TSourceToken* ContentKindKeyword = nullptr;  ///< DOCUMENT or CONTENT
    TSourceToken* AsKeyword = nullptr;
    TSourceToken* EncodingKeyword = nullptr;
    TSourceToken* EncodingValue = nullptr;
    TSourceToken* VersionKeyword = nullptr;
    TSourceToken* VersionValue = nullptr;
    TSourceToken* NoKeyword = nullptr;
    TSourceToken* IndentKeyword = nullptr;
    TSourceToken* SizeKeyword = nullptr;
    TSourceToken* EqualsToken = nullptr;
    TSourceToken* IndentSize = nullptr;
    TSourceToken* DefaultsAction = nullptr;  ///< HIDE or SHOW
    TSourceToken* DefaultsKeyword = nullptr;
    TKx_Node* TargetType = nullptr;          ///< the type after AS
    TKx_Node* Value = nullptr;               ///< the serialized value

    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    /// The parts in text order, under the conditions of the text.
    std::vector<TKxVisitedAbs*> parts();
};

/// TKx_XmlElement – XMLELEMENT (name [, XMLATTRIBUTES (items)] [, values]); tag T_XmlElement.
/// The grammar sets the items; doParse turns them into fields, which the text and the walk use.
class TKx_XmlElement : public TKx_Node {
public:
    explicit TKx_XmlElement(TKxComponent* AOwner = nullptr);
    ~TKx_XmlElement() override;
    const char* ClassName() const override { return "TKx_XmlElement"; }

    TSourceToken* AttributesKeyword = nullptr;  ///< XMLATTRIBUTES (optional)
    TSourceToken* AttributesLeftParen = nullptr;
    TSourceToken* AttributesRightParen = nullptr;
    TSourceToken* ValuesComma = nullptr;      ///< the comma before the values
    TSourceToken* AttributesComma = nullptr;  ///< the comma before XMLATTRIBUTES
    TKx_List* AttributeItems = nullptr;       ///< TKx_ResTarget items
    TKx_List* ValueItems = nullptr;           ///< TKx_ResTarget items (optional)
    /// The fields doParse makes; not owning (the fields belong to this node).
    std::unique_ptr<TKxFieldList> AttributeFields;
    std::unique_ptr<TKxFieldList> ValueFields;
    TKx_Node* ElementName = nullptr;

    /// One field per attribute and value item, classified for statement `owner`; nil items are
    /// passed over. A second call adds a second set.
    void doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location);
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// TKx_XmlRoot – XMLROOT (value, VERSION v [STANDALONE word]); tag T_XmlRoot.
class TKx_XmlRoot : public TKx_Node {
public:
    explicit TKx_XmlRoot(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_XmlRoot"; }

    TSourceToken* VersionKeyword = nullptr;
    TSourceToken* VersionValue = nullptr;
    TSourceToken* ValueComma = nullptr;
    TSourceToken* StandaloneWord1 = nullptr;
    TSourceToken* StandaloneWord2 = nullptr;
    TKx_Node* Value = nullptr;
    /// VALUE of VERSION NO VALUE; nullptr when the version is a string.
    TSourceToken* VersionValue2 = nullptr;
    /// The comma before STANDALONE; nullptr without the standalone part.
    TSourceToken* StandaloneComma = nullptr;
    /// VALUE of STANDALONE NO VALUE; nullptr otherwise.
    TSourceToken* StandaloneWord3 = nullptr;

    /// Does nothing.
    void doParse(TKxComponent*, TKxComponent*, TKxOwnerLocation) {}
    WideString GetAsText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// The option kinds of CREATE SEQUENCE, in this order.
enum TSequenceOptionType : uint8_t {
    sot_increment_by,
    sot_start_with,
    sot_maxvalue,
    sot_nomaxvalue,
    sot_minvalue,
    sot_nominvalue,
    sot_cycle,
    sot_nocycle,
    sot_cache,
    sot_nocache,
    sot_order,
    sot_noorder,
};

/// TKx_SequenceOption – one option of CREATE SEQUENCE; tag T_SequenceOption.
class TKx_SequenceOption : public TKx_Node {
public:
    explicit TKx_SequenceOption(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "TKx_SequenceOption"; }

    TSequenceOptionType OptionType = sot_increment_by;
    TSourceToken* OptionKeyword = nullptr;  ///< the option's first word
    TSourceToken* SecondKeyword = nullptr;  ///< BY of INCREMENT BY, WITH of START WITH
    TKx_Node* OptionValue = nullptr;        ///< the number of the options that take one

    /// The keyword [second keyword] value for the options with a value, the keyword otherwise.
    WideString GetAsText() override;
};

}  // namespace zant
