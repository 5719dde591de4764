// Table-property, LOB storage and partition-extension clause nodes (see the header).
#include "dialects/oracle/oracletablenodes.h"

#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_nodes_xml.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

_TOracleCreate_table_properties::_TOracleCreate_table_properties(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleCreate_table_properties;
}

WideString _TOracleCreate_table_properties::GetAsText() {
    ClauseText t(false);
    // Parallel replaces the text instead of adding to it, so the two are treated as alternatives:
    // if both were set, only Parallel would be written. Iterate visits both.
    if (CacheToken != nullptr) t.text = t.of(CacheToken);
    if (Parallel != nullptr) t.text = t.of(Parallel);
    if (ColumnProperties != nullptr) {
        for (std::size_t i = 0; i < ColumnProperties->Items.size(); ++i) {
            // Blanks go between items only, so three column properties are joined by two blanks
            // and one has none.
            if (i > 0) t.text += DmChars;
            t.text += t.ofItem(ColumnProperties->Items[i]);
        }
    }
    return t.text;
}

void _TOracleCreate_table_properties::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(CacheToken, visitor);
        visitPart(Parallel, visitor);
        visitItems(ColumnProperties, visitor, false);
    });
}

_TOraclecolumn_properties::_TOraclecolumn_properties(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_Oraclecolumn_properties;
}

WideString _TOraclecolumn_properties::GetAsText() {
    // Kind decides, not the pointer: for a value other than 1 the text is empty even if LobStorage
    // is set. Iterate makes the same test, so text and walk agree.
    return Kind == 1 ? ClauseText(false).of(LobStorage) : WideString();
}

void _TOraclecolumn_properties::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        if (Kind == 1) visitPart(LobStorage, visitor);
    });
}

_TOracleLob_storage_clause::_TOracleLob_storage_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleLob_storage_clause;
}

WideString _TOracleLob_storage_clause::GetAsText() {
    ClauseText t(false);
    // Glued parts touch and later words get a blank, so column doc and segment seg1 give "LOB(doc)
    // STORE AS seg1". A parameter list then follows the segment name without a blank.
    t.glued(Lob).glued(LeftParen).glued(GetNameListStr(Columns)).glued(RightParen);
    t.word(Store).word(As).word(SegmentName);
    // The inner parentheses depend on Parameters, not on their own tokens, so an empty pair is
    // neither written nor visited.
    if (Parameters != nullptr)
        t.glued(ParamsLeftParen).glued(t.of(Parameters)).glued(ParamsRightParen);
    return t.text;
}

void _TOracleLob_storage_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Lob, visitor);
        visitPart(LeftParen, visitor);
        VisitNamelist(Columns, visitor);
        for (TSourceToken* t : {RightParen, Store, As, SegmentName}) visitPart(t, visitor);
        if (Parameters != nullptr) {
            visitPart(ParamsLeftParen, visitor);
            visitPart(Parameters, visitor);
            visitPart(ParamsRightParen, visitor);
        }
    });
}

_TOracleLob_Storage_parameters_item::_TOracleLob_Storage_parameters_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleLob_Storage_parameters_item;
}

WideString _TOracleLob_Storage_parameters_item::GetAsText() {
    ClauseText t(false);
    if (Tablespace != nullptr) t.glued(Tablespace).word(TablespaceName);
    // Each parameter brings its own leading blank, which separates it from the tablespace name as
    // well as from the parameter before it.
    if (Params != nullptr)
        for (TKxVisitedAbs* item : Params->Items) t.glued(WideString(1, DmChars) + t.ofItem(item));
    return t.spaced(Storage).text;
}

void _TOracleLob_Storage_parameters_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        // The name counts only together with its keyword, just as in GetAsText.
        if (Tablespace != nullptr) {
            visitPart(Tablespace, visitor);
            visitPart(TablespaceName, visitor);
        }
        visitItems(Params, visitor, false);
        visitPart(Storage, visitor);
    });
}

_TOracleLob_parameters_item::_TOracleLob_parameters_item(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleLob_parameters_item;
}

// The one place that maps Kind to tokens, in written order. GetAsText and Iterate both read it, so
// a new form needs only a case here and the two cannot drift apart. Entries may be null, and an
// unknown Kind gives an empty list, hence no text and no visits.
std::vector<TSourceToken*> _TOracleLob_parameters_item::formTokens() const {
    switch (Kind) {
        case 1:
            return {Enable, Storage, In, Row};
        case 2:
            return {Disable, Storage, In, Row};
        case 3:
            return {Chunk, ChunkValue};
        case 4:
            return {Pctversion, PctversionValue};
        case 5:
            return {Freepools, FreepoolsValue};
        case 6:
            return {Nocache};
        case 7:
            return {Cache};
        default:
            return {};
    }
}

WideString _TOracleLob_parameters_item::GetAsText() {
    ClauseText t(false);
    for (TSourceToken* token : formTokens()) {
        // Skipped before the blank is added, so a missing token leaves no double or trailing
        // blank: CHUNK without its value is just "CHUNK".
        if (token == nullptr) continue;
        if (!t.text.empty()) t.text += DmChars;
        t.text += t.of(token);
    }
    return t.text;
}

void _TOracleLob_parameters_item::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* token : formTokens()) visitPart(token, visitor);
    });
}

_TOraclePartition_extension_clause::_TOraclePartition_extension_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OraclePartition_extension_clause;
}

WideString _TOraclePartition_extension_clause::GetAsText() {
    ClauseText t(false);
    t.glued(Keyword).word(By).glued(LeftParen);
    // A partition name takes precedence over key values. With By null and the name p1, a PARTITION
    // keyword gives "PARTITION(p1)".
    t.glued(Name != nullptr ? t.of(Name) : NamelistAsText(KeyValues, false));
    return t.glued(RightParen).text;
}

void _TOraclePartition_extension_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(Keyword, visitor);
        visitPart(By, visitor);
        visitPart(LeftParen, visitor);
        // Makes the same choice as the text, so key values are not visited when a name is present.
        if (Name != nullptr)
            visitPart(Name, visitor);
        else
            VisitNamelist(KeyValues, visitor);
        visitPart(RightParen, visitor);
    });
}

_TOracleIdentityClause::_TOracleIdentityClause(TKxComponent* AOwner) : _TOracleElement(AOwner) {
    // The tag is T_Db2GeneratedColumnSpec, not one named after this class, so code that selects
    // nodes by tag has to look for that value.
    NodeTag = T_Db2GeneratedColumnSpec;
}

WideString _TOracleIdentityClause::GetAsText() {
    ClauseText t(false);
    t.text = t.of(GeneratedKeyword);
    // Generation may span several tokens, and each is added as a word of its own: BY DEFAULT gives
    // "GENERATED BY DEFAULT AS IDENTITY".
    if (Generation != nullptr)
        for (int i = 0; i < Generation->GetRawTokens()->Count(); ++i)
            t.word(Generation->GetRawTokens()->GetItem(i));
    t.word(AsKeyword).word(IdentityKeyword);
    // Options are written only inside parentheses. Here the opening one is added as a word, so a
    // blank stands before it, as in "IDENTITY (START WITH 1)", while the closing one is glued.
    if (LeftParen != nullptr) {
        t.word(LeftParen);
        if (Options != nullptr)
            for (std::size_t i = 0; i < Options->Items.size(); ++i) {
                if (i > 0) t.text += DmChars;
                t.text += t.ofItem(Options->Items[i]);
            }
        t.glued(RightParen);
    }
    return t.text;
}

void _TOracleIdentityClause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        visitPart(GeneratedKeyword, visitor);
        // Visited token by token between GENERATED and AS, in the order GetAsText writes them.
        if (Generation != nullptr)
            for (int i = 0; i < Generation->GetRawTokens()->Count(); ++i)
                visitPart(Generation->GetRawTokens()->GetItem(i), visitor);
        visitPart(AsKeyword, visitor);
        visitPart(IdentityKeyword, visitor);
        visitPart(LeftParen, visitor);
        if (Options != nullptr)
            for (TKxVisitedAbs* item : Options->Items) {
                auto* option = dynamic_cast<TKx_SequenceOption*>(asNode(item));
                // Only sequence options are opened up here, and the visitor receives their tokens
                // rather than the option node. An item of another type is passed over, although
                // GetAsText asks every item for its text.
                if (option == nullptr) continue;
                visitPart(option->OptionKeyword, visitor);
                visitPart(option->SecondKeyword, visitor);
                visitPart(option->OptionValue, visitor);
            }
        visitPart(RightParen, visitor);
    });
}

}  // namespace zant
