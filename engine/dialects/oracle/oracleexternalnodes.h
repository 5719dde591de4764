// Oracle clause nodes of ORGANIZATION EXTERNAL: the external table clause (TYPE driver, data
// properties, REJECT LIMIT), the external data properties (DEFAULT DIRECTORY, ACCESS PARAMETERS
// as raw tokens or USING CLOB subquery, LOCATION list), one directory location, and the opaque
// format description that keeps the access parameters as the tokens they are.
#pragma once

#include <memory>

#include "core/sourcetokenlist.h"
#include "dialects/oracle/oracleclausenodes.h"

namespace zant {

class TSelectSqlStatement;

/// _TOracleExternal_table_clause – ( [TYPE driver] data properties ) [REJECT LIMIT n]; tag
/// T_OracleExternal_table_clause.
class _TOracleExternal_table_clause : public _TOracleElement {
public:
    explicit _TOracleExternal_table_clause(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleExternal_table_clause"; }

    TSourceToken* LeftParen = nullptr;   ///< "("
    TSourceToken* RightParen = nullptr;  ///< ")"
    TSourceToken* Type = nullptr;        ///< TYPE; nullptr when not written
    TSourceToken* Reject = nullptr;      ///< REJECT; nullptr when not written
    TSourceToken* Limit = nullptr;       ///< LIMIT
    TSourceToken* LimitValue = nullptr;  ///< the limit
    TSourceToken* DriverName = nullptr;  ///< the access driver type name
    TKx_Node* DataProperties = nullptr;  ///< _TOracleExternal_data_properties

    /// "(TYPE driver", the properties on the next lines one column in, ")" on a line of its
    /// own, then REJECT LIMIT n on the next line.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleExternal_data_properties – DEFAULT DIRECTORY d [ACCESS PARAMETERS (...) | ACCESS
/// PARAMETERS USING CLOB subquery] LOCATION ( locations ); tag T_OracleExternal_data_properties.
class _TOracleExternal_data_properties : public _TOracleElement {
public:
    explicit _TOracleExternal_data_properties(TKxComponent* AOwner = nullptr);
    ~_TOracleExternal_data_properties() override;
    const char* ClassName() const override { return "_TOracleExternal_data_properties"; }

    TSourceToken* Default = nullptr;             ///< DEFAULT
    TSourceToken* Directory = nullptr;           ///< DIRECTORY
    TSourceToken* DirectoryName = nullptr;       ///< the directory name
    TSourceToken* Location = nullptr;            ///< LOCATION
    TSourceToken* LocationLeftParen = nullptr;   ///< "(" before the locations
    TSourceToken* LocationRightParen = nullptr;  ///< ")" after them
    TSourceToken* AccessLeftParen = nullptr;     ///< "(" before the access parameters
    TSourceToken* AccessRightParen = nullptr;    ///< ")" after them
    TSourceToken* Access = nullptr;              ///< ACCESS
    TSourceToken* Parameters = nullptr;          ///< PARAMETERS
    TSourceToken* Using = nullptr;               ///< USING of USING CLOB
    TSourceToken* Clob = nullptr;                ///< CLOB
    TKx_Node* RawSubquery = nullptr;             ///< the raw SELECT after USING CLOB
    TKx_Node* OpaqueSpec = nullptr;              ///< _TOracleOpaque_format_spec
    /// The locations (_TOracleDirectory_location), each later one with its comma.
    TKx_List* Locations = nullptr;
    // Set by DoParse:
    /// The query made from RawSubquery; owned; nullptr before DoParse.
    std::unique_ptr<TSelectSqlStatement> Subquery;

    /// The base; then, with a raw subquery, a new query over it given the statement's table and
    /// column handlers and bound with `statement` as its owner: that binding's result.
    int DoParse(TCustomSqlStatement* statement) override;
    /// DEFAULT DIRECTORY d, then ACCESS PARAMETERS, its "(", the format description, its ")" and
    /// LOCATION(...) each on a line of their own; the locations one per line after "(".
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleDirectory_location – [directory:]'file'; tag T_OracleDirectory_location.
class _TOracleDirectory_location : public _TOracleElement {
public:
    explicit _TOracleDirectory_location(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleDirectory_location"; }

    TSourceToken* Directory = nullptr;  ///< the directory name; nullptr when not written
    TSourceToken* Colon = nullptr;      ///< ":" after it
    TSourceToken* Location = nullptr;   ///< the quoted file name

    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

/// _TOracleOpaque_format_spec – the access parameters as the tokens the grammar read, up to the
/// parenthesis that closes them; tag T_OracleOpaque_format_spec.
class _TOracleOpaque_format_spec : public _TOracleElement {
public:
    explicit _TOracleOpaque_format_spec(TKxComponent* AOwner = nullptr);
    const char* ClassName() const override { return "_TOracleOpaque_format_spec"; }

    /// The tokens in source order; made by the constructor, owned, not owning its tokens.
    std::unique_ptr<TSourceTokenList> Tokens;

    /// The tokens' texts in order; tokens that stand apart in the source stay one blank apart,
    /// so no two of them run together.
    WideString GetAsPrettyText() override;
    void Iterate(TKxVisitorAbs* visitor) override;
};

}  // namespace zant
