// External-table clause nodes (see the header).
#include "dialects/oracle/oracleexternalnodes.h"

#include "core/kxbasetype_text.h"
#include "statements/sqlstatement.h"

namespace zant {

using oracleclause::ClauseText;
using oracleclause::visitItems;
using oracleclause::visitPart;

_TOracleExternal_table_clause::_TOracleExternal_table_clause(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleExternal_table_clause;
}

WideString _TOracleExternal_table_clause::GetAsPrettyText() {
    // (TYPE oracle_loader
    //  DEFAULT DIRECTORY d
    //  LOCATION('a.csv')
    // )
    // REJECT LIMIT 10
    ClauseText t(true);
    t.glued(LeftParen);
    // The driver name depends on TYPE, so a clause without TYPE goes from "(" straight to the
    // properties on the next line.
    if (Type != nullptr) t.glued(Type).word(DriverName);
    if (DataProperties != nullptr) {
        t.lineBreak();
        // This blank indents the first line of the block, and AdjustPos gets the same width, 1,
        // for the rest. Change both together, or DEFAULT DIRECTORY and LOCATION no longer start in
        // one column.
        t.text += DmChars;
        t.text += AdjustPos(t.of(DataProperties), 1);
    }
    t.nextLine(RightParen);
    if (Reject != nullptr) t.nextLine(Reject).word(Limit).word(LimitValue);
    return t.text;
}

void _TOracleExternal_table_clause::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        // A braced list needs a single element type, so the node DataProperties is visited between
        // two token loops. The split also keeps the walk in source order.
        for (TSourceToken* t : {LeftParen, Type, DriverName}) visitPart(t, visitor);
        visitPart(DataProperties, visitor);
        for (TSourceToken* t : {RightParen, Reject, Limit, LimitValue}) visitPart(t, visitor);
    });
}

_TOracleExternal_data_properties::_TOracleExternal_data_properties(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleExternal_data_properties;
}

// Defined here because the header only forward-declares TSelectSqlStatement, and unique_ptr needs
// the complete class to delete the query.
_TOracleExternal_data_properties::~_TOracleExternal_data_properties() = default;

// The outer grammar has already built the SELECT tree, so the new query takes it as its Root and
// parses no text itself. A second call replaces the earlier query.
int _TOracleExternal_data_properties::DoParse(TCustomSqlStatement* statement) {
    const int result = _TOracleElement::DoParse(statement);
    if (RawSubquery == nullptr) return result;
    Subquery = std::make_unique<TSelectSqlStatement>(DbVOracle);
    Subquery->Root = RawSubquery;
    if (statement != nullptr) {
        // The handlers must be in place before DoParseStatement, so that tables and columns found
        // while binding the inner query are reported to the outer statement's handlers. With a
        // null statement the query is still bound, but without them.
        Subquery->SetOnTableToken(statement->OnTableToken());
        Subquery->SetOnFieldToken(statement->OnFieldToken());
    }
    return Subquery->DoParseStatement(statement);
}

WideString _TOracleExternal_data_properties::GetAsPrettyText() {
    ClauseText t(true);
    t.glued(Default).word(Directory).word(DirectoryName);
    if (Access != nullptr) t.nextLine(Access).word(Parameters);
    if (Using != nullptr) t.nextLine(Using).word(Clob);
    // The text comes from the bound query, not from RawSubquery: before DoParse, USING CLOB is
    // written with no query after it.
    if (Subquery != nullptr) t.aligned(Subquery->GetAsPrettyText());
    if (OpaqueSpec != nullptr)
        t.nextLine(AccessLeftParen).aligned(OpaqueSpec).nextLine(AccessRightParen);
    // The locations one per line; the commas between them are written (and walked) so the
    // text keeps every token of the source.
    t.nextLine(Location).glued(LocationLeftParen);
    if (Locations != nullptr) {
        WideString block;
        for (std::size_t i = 0; i < Locations->Items.size(); ++i) {
            // A comma belongs to the item after it. For 'a.csv','b.csv' the first pass adds
            // 'a.csv'; the second adds the comma, a line break and then 'b.csv'.
            if (i > 0) {
                TKx_Node* item = asNode(Locations->Items[i]);
                block += t.of(item != nullptr ? item->SeparatorToken : nullptr);
                oracleclause::addLinebreak(block);
            }
            block += t.ofItem(Locations->Items[i]);
        }
        t.hanging(block);
    }
    return t.glued(LocationRightParen).text;
}

void _TOracleExternal_data_properties::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Default, Directory, DirectoryName, Access, Parameters, Using, Clob})
            visitPart(t, visitor);
        visitPart(Subquery.get(), visitor);
        // Same test as in the pretty text, so the access parentheses are walked exactly when they
        // are written.
        if (OpaqueSpec != nullptr) {
            visitPart(AccessLeftParen, visitor);
            visitPart(OpaqueSpec, visitor);
            visitPart(AccessRightParen, visitor);
        }
        visitPart(Location, visitor);
        visitPart(LocationLeftParen, visitor);
        visitItems(Locations, visitor, true);
        visitPart(LocationRightParen, visitor);
    });
}

_TOracleDirectory_location::_TOracleDirectory_location(TKxComponent* AOwner)
    : _TOracleElement(AOwner) {
    NodeTag = T_OracleDirectory_location;
}

WideString _TOracleDirectory_location::GetAsPrettyText() {
    ClauseText t(true);
    // The colon hangs on the directory: d1:'a.csv' with one, plain 'a.csv' without.
    if (Directory != nullptr) t.glued(Directory).glued(Colon);
    return t.glued(Location).text;
}

void _TOracleDirectory_location::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (TSourceToken* t : {Directory, Colon, Location}) visitPart(t, visitor);
    });
}

_TOracleOpaque_format_spec::_TOracleOpaque_format_spec(TKxComponent* AOwner)
    : _TOracleElement(AOwner), Tokens(std::make_unique<TSourceTokenList>(false)) {
    NodeTag = T_OracleOpaque_format_spec;
}

// Compares list positions to find gaps. With RECORDS at 10 and DELIMITED at 12, 12 differs from 10
// + 1, so a blank goes between them; a "(" at 13 would be glued to DELIMITED. A gap of any length
// shrinks to one blank, and tokens from different lists count as apart.
WideString _TOracleOpaque_format_spec::GetAsPrettyText() {
    ClauseText t(true);
    TSourceToken* previous = nullptr;
    for (int i = 0; i < Tokens->Count(); ++i) {
        TSourceToken* token = Tokens->GetItem(i);
        if (token == nullptr) continue;
        // RECORDS DELIMITED BY NEWLINE must not become RECORDSDELIMITEDBYNEWLINE: tokens that
        // were apart in the source stay apart.
        const bool apart = previous != nullptr && (previous->Container != token->Container ||
                                                   token->PosInList != previous->PosInList + 1);
        // No second blank is added after text that already ends in a blank or a line break.
        if (apart && !t.text.empty() && t.text.back() != u' ' && t.text.back() != u'\n')
            t.text += DmChars;
        t.glued(token);
        previous = token;
    }
    return t.text;
}

void _TOracleOpaque_format_spec::Iterate(TKxVisitorAbs* visitor) {
    walk(visitor, [&] {
        for (int i = 0; i < Tokens->Count(); ++i) visitPart(Tokens->GetItem(i), visitor);
    });
}

}  // namespace zant
