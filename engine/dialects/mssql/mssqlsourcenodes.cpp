// Rowset, CHANGETABLE and COMPUTE nodes (see the header).
#include "dialects/mssql/mssqlsourcenodes.h"

#include <algorithm>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxbasevisitor.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/mssql/mssqlnestedsql.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

using parsenodes::itemAt;
using parsenodes::nodeText;
using parsenodes::rawToken;
using parsenodes::separatorOf;
using parsenodes::tokenText;
using parsenodes::visit;

namespace {

// Takes blanks, tabs and line ends off both ends. For "  ab " first is 2 and last is 3, so
// substr(2, 2) gives "ab". Text with nothing else in it has no first position and returns empty
// before the subtraction is reached.
WideString trimmed(const WideString& text) {
    const auto first = text.find_first_not_of(u" \t\r\n");
    if (first == WideString::npos) return {};
    const auto last = text.find_last_not_of(u" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// Offers the items of a list, each later one after its separator.
void visitList(TKx_List* list, TKxVisitorAbs* visitor) {
    if (list == nullptr) return;
    for (int i = 0; i < list->Count(); ++i) {
        if (i > 0) visit(separatorOf(list->GetItems(i)), visitor);
        visit(list->GetItems(i), visitor);
    }
}

}  // namespace

// OPENROWSET -----------------------------------------------------------------------------------

TMssqlOpenRowSet::TMssqlOpenRowSet(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlOpenRowSet;
}

// Defined here because parser_ deletes its parser in the destructor, and that needs the complete
// TQuorinParser type, which this source includes.
TMssqlOpenRowSet::~TMssqlOpenRowSet() = default;

// The nested parser is made on first use and then reused for the life of the node. The node keeps
// ownership, so callers must not delete the returned pointer.
TQuorinParser* TMssqlOpenRowSet::getParser() {
    if (!parser_) parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    return parser_.get();
}

// Parses the query literal as a statement of its own; the owner argument is not used. The flag is
// set before anything can fail, so GetAsXmlText does not try again after a missing query or a
// syntax error. A direct call parses afresh each time.
void TMssqlOpenRowSet::doParse(TKxComponent*) {
    queryParsed_ = true;
    if (Query == nullptr) return;
    // The statement as the server runs it: quotes and an N prefix gone, doubled quotes single.
    const WideString text = NestedSqlOfLiteral(trimmed(Query->AsText));
    // The statement of an earlier parse goes with that run of the parser.
    NestedStatement = nullptr;
    TQuorinParser* nested = getParser();
    nested->SqlText.SetText(text);
    // Zero means the parse succeeded. Only the first statement is kept, and it stays the property
    // of the nested parser, so the pointer must not outlive this node or the next run. After an
    // error it remains null.
    if (nested->Parse() == 0) NestedStatement = nested->GetSqlStatements().GetStatement(0);
}

// Writes the provider form, the bulk form or just the brackets, depending on which of ProviderName
// and BulkToken is set. Tokens are joined without blanks except after BULK and after the format
// file. A provider 'p', provider string 's' and query 'q' give OPENROWSET('p','s','q').
WideString TMssqlOpenRowSet::GetAsText() {
    WideString out;
    auto add = [&out](TSourceToken* t) { out += tokenText(t, false); };
    add(OpenRowSetToken);
    add(LeftParen);
    if (ProviderName != nullptr) {
        add(ProviderName);
        add(ProviderComma);
        // DataSource stands for the whole group: data source, user and password with their two
        // semicolons, and the comma that ends it.
        if (DataSource != nullptr)
            for (TSourceToken* t :
                 {DataSource, FirstSemicolon, UserId, SecondSemicolon, Password, ConnectionComma})
                add(t);
        if (ProviderString != nullptr) {
            add(ProviderString);
            add(ProviderStringComma);
        }
        if (ObjectName != nullptr) out += ObjectName->GetAsText();
        add(Query);
    }
    if (BulkToken != nullptr) {
        add(BulkToken);
        out += DmChars;
        add(DataFile);
        add(BulkComma);
        if (FormatFileToken != nullptr) {
            add(FormatFileToken);
            add(EqualsToken);
            add(FormatFile);
            out += DmChars;
            // An option is a holder with its separator first and up to three tokens after it; an
            // item of another type is left out.
            if (BulkOptions != nullptr)
                for (int i = 0; i < BulkOptions->Count(); ++i)
                    if (auto* o = dynamic_cast<TKx_DummyNode*>(BulkOptions->GetItems(i)))
                        for (TSourceToken* t : {o->SeparatorToken, o->Token1, o->Token2, o->Token3})
                            add(t);
        }
        add(SingleKind);
    }
    add(RightParen);
    return out;
}

// The first call may run the nested parser and set NestedStatement. If the query did not parse,
// the element holds only the text.
WideString TMssqlOpenRowSet::GetAsXmlText() {
    // The table analysis of the generic statements cannot reach this node, so the query is
    // parsed when its XML is first asked for.
    if (!queryParsed_) doParse(nullptr);
    WideString out = u"<openrowset>";
    out += return_code;
    out += return_code;
    // The SQL text can contain characters such as "<" and has to be escaped. The nested
    // statement's XML added below is markup already, and escaping it would turn its tags into
    // text.
    out += u"<text>" + escapeXmlText(GetAsText()) + u"</text>";
    if (NestedStatement != nullptr) {
        out += return_code;
        out += NestedStatement->GetAsXmlText();
    }
    out += return_code;
    return out + u"</openrowset>";
}

// Offers the tokens in source order, with the provider part and the bulk part under the same tests
// as in GetAsText. A new token has to be added to both methods, or visitors and text would
// disagree.
void TMssqlOpenRowSet::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(OpenRowSetToken, visitor);
        visit(LeftParen, visitor);
        if (ProviderName != nullptr) {
            visit(ProviderName, visitor);
            visit(ProviderComma, visitor);
            if (DataSource != nullptr)
                for (TSourceToken* t : {DataSource, FirstSemicolon, UserId, SecondSemicolon,
                                        Password, ConnectionComma})
                    visit(t, visitor);
            if (ProviderString != nullptr) {
                visit(ProviderString, visitor);
                visit(ProviderStringComma, visitor);
            }
            visit(ObjectName, visitor);
            visit(Query, visitor);
        }
        if (BulkToken != nullptr) {
            for (TSourceToken* t : {BulkToken, DataFile, BulkComma, FormatFileToken, EqualsToken,
                                    FormatFile})
                visit(t, visitor);
            if (BulkOptions != nullptr)
                for (int i = 0; i < BulkOptions->Count(); ++i)
                    if (auto* o = dynamic_cast<TKx_DummyNode*>(BulkOptions->GetItems(i)))
                        for (TSourceToken* t : {o->SeparatorToken, o->Token1, o->Token2, o->Token3})
                            visit(t, visitor);
            visit(SingleKind, visitor);
        }
        visit(RightParen, visitor);
        visitor->PostExecute(this);
    });
}

// Puts the arguments on lines of their own. The helper sets a break and the blanks that follow it,
// and does nothing for a token that was not written, so optional arguments need no test.
void TMssqlOpenRowSet::p3_linebreak() {
    auto breakAt = [](TSourceToken* t, int32_t column) {
        if (t == nullptr) return;
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(column);
    };
    if (ProviderName != nullptr) {
        // The provider name stays where it is and gives the column for the arguments after it. If
        // its offset is 11, each of them gets a line break and 11 blanks.
        const int32_t column = p3_TokenOffset(ProviderName, true);
        breakAt(DataSource, column);
        breakAt(ProviderString, column);
        if (ObjectName != nullptr) breakAt(ObjectName->GetStartToken(), column);
        breakAt(Query, column);
    }
    if (BulkToken != nullptr && FormatFileToken != nullptr) {
        breakAt(FormatFileToken, p3_TokenOffset(BulkToken, true));
        // The format file word must already have been moved, because the column of the options is
        // measured from its new place. With BULK at offset 11 and an indent of 2, the word goes to
        // 11 and the options to 13.
        const int32_t column = p3_TokenOffset(FormatFileToken, true) + gFmtOpt->IdentLen;
        // The break goes in front of the separator, so each option line opens with its comma.
        if (BulkOptions != nullptr)
            for (int i = 0; i < BulkOptions->Count(); ++i)
                if (auto* o = dynamic_cast<TKx_DummyNode*>(BulkOptions->GetItems(i)))
                    breakAt(o->SeparatorToken, column);
    }
}

// Only the provider form carries a query literal to lay out; the bulk form has nothing to do at
// this step.
void TMssqlOpenRowSet::p3_subnode() {
    if (ProviderName != nullptr) LayOutSqlInLiteral(Query);
}

// OPENXML --------------------------------------------------------------------------------------

_TMssqlSchemaDeclarationItem::_TMssqlSchemaDeclarationItem(TKxComponent* AOwner)
    : _TMssqlElement(AOwner) {
    NodeTag = T_MssqlSchemaDeclarationItem;
}

// The widths are not worked out here. TMssqlOpenXml::GetAsPrettyText measures all the items and
// stores the common widths in each one before it asks for the text, so names and types line up.
// Both parts are trimmed first, otherwise stray blanks would use up part of the width.
WideString _TMssqlSchemaDeclarationItem::text(bool pretty) {
    WideString out = KxFormat(NameWidth, trimmed(tokenText(ColumnName, pretty)), true);
    out += DmChars;
    out += KxFormat(TypeWidth, trimmed(nodeText(DataType, pretty)), true);
    if (ColumnPattern != nullptr) parsenodes::appendWord(out, tokenText(ColumnPattern, pretty));
    return out;
}

void _TMssqlSchemaDeclarationItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ColumnName, visitor);
        visit(DataType, visitor);
        visit(ColumnPattern, visitor);
        visitor->PostExecute(this);
    });
}

// Offers the first token of the type to the parent, so that the types of stacked items can share a
// column. An item without a type or parent, or in another list style, takes no part.
void _TMssqlSchemaDeclarationItem::p3_collectaligntoken() {
    if (RunFieldListStyle() != asStacked || p3_parent == nullptr ||
        DataType == nullptr)
        return;
    if (TSourceToken* type = DataType->GetStartToken()) p3_parent->getp3_aligntokens()->Add(type);
}

TMssqlOpenXml::TMssqlOpenXml(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlOpenXml;
}

// Builds the call as one line and, when there is a WITH part, puts that on the next line.
// SchemaDeclaration decides what stands in the brackets: column items when it is set, otherwise
// the table name.
WideString TMssqlOpenXml::GetAsPrettyText() {
    auto tok = [](TSourceToken* t) { return tokenText(t, true); };
    WideString head = tok(OpenXmlToken) + DmChars + tok(LeftParen) + tok(DocumentHandle) +
                      tok(FirstComma) + DmChars + tok(RowPattern);
    // The flags are optional, and their comma is what shows that they were written.
    if (SecondComma != nullptr) head += tok(SecondComma) + DmChars + tok(Flags);
    head += tok(RightParen);
    if (WithToken == nullptr) return head;

    // The three blanks are the same indent that p3_linebreak gives the WITH token in the
    // token-based layout.
    WideString with = u"   " + tok(WithToken) + DmChars + tok(WithLeftParen);
    WideString items;
    if (SchemaDeclaration != nullptr) {
        // The items are gone through twice, because no item can be padded before the widest is
        // known. Columns id int and name varchar(10) give a name width of 4 and a type width of
        // 11.
        int32_t nameWidth = 0;
        int32_t typeWidth = 0;
        std::vector<_TMssqlSchemaDeclarationItem*> list;
        for (int i = 0; i < SchemaDeclaration->Count(); ++i) {
            auto* item = dynamic_cast<_TMssqlSchemaDeclarationItem*>(SchemaDeclaration->GetItems(i));
            if (item == nullptr) continue;
            list.push_back(item);
            nameWidth = std::max(nameWidth, GetPPLength(trimmed(tokenText(item->ColumnName, false))));
            typeWidth = std::max(typeWidth,
                                 static_cast<int32_t>(trimmed(nodeText(item->DataType, false)).size()));
        }
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->NameWidth = nameWidth;
            list[i]->TypeWidth = typeWidth;
            items += list[i]->GetAsPrettyText();
            // The comma is stored on the following item but ends the current line, so it is
            // fetched from list[i + 1] and the break comes after it. The last item gets neither.
            if (i + 1 < list.size()) items = PPAddLinebreak(items + tok(list[i + 1]->SeparatorToken));
        }
    } else {
        items = nodeText(TableName, true);
    }
    // Later items are moved under the first one. "   WITH (" is 9 characters long, so they are
    // shifted by 9.
    with += AdjustPos(items, GetPPLength(with)) + tok(WithRightParen);
    return PPAddLinebreak(head) + with;
}

void TMssqlOpenXml::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        for (TSourceToken* t : {OpenXmlToken, LeftParen, DocumentHandle, FirstComma, RowPattern})
            visit(t, visitor);
        // Tests the same tokens as GetAsPrettyText: the second comma for the flags, WITH for the
        // last part, and the schema list before the table name.
        if (SecondComma != nullptr) {
            visit(SecondComma, visitor);
            visit(Flags, visitor);
        }
        visit(RightParen, visitor);
        if (WithToken != nullptr) {
            visit(WithToken, visitor);
            visit(WithLeftParen, visitor);
            if (SchemaDeclaration != nullptr)
                visitList(SchemaDeclaration, visitor);
            else
                visit(TableName, visitor);
            visit(WithRightParen, visitor);
        }
        visitor->PostExecute(this);
    });
}

namespace {

// Collects the column items for the layout steps below. A null list gives an empty result, and
// items of another type are dropped, so callers need no further tests on the pointers.
std::vector<_TMssqlSchemaDeclarationItem*> schemaItems(TKx_List* list) {
    std::vector<_TMssqlSchemaDeclarationItem*> items;
    if (list != nullptr)
        for (int i = 0; i < list->Count(); ++i)
            if (auto* item = dynamic_cast<_TMssqlSchemaDeclarationItem*>(list->GetItems(i)))
                items.push_back(item);
    return items;
}

}  // namespace

void TMssqlOpenXml::p3_linebreak() {
    if (WithToken == nullptr) return;
    WithToken->setpp_linebreakbefore(1);
    WithToken->setpp_spacebefore(3);
    const auto items = schemaItems(SchemaDeclaration);
    // The items' column is the column after the bracket, whatever blank the source had there:
    // counted, it moved the stacked items right on every run.
    TSourceToken* paren = WithToken->NextSolidToken(1, false);
    // The blank is cleared only when there are schema items and the token after WITH really is the
    // bracket; a plain table name keeps its spacing.
    if (!items.empty() && paren != nullptr && paren->TokenType == ttOpenBracket)
        paren->setpp_spaceafter(0);
    // Starts at the second item, since the first follows the bracket and has no comma before it.
    // Style and comma placement come from the field list options of CREATE TABLE.
    for (size_t i = 1; i < items.size(); ++i)
        p3_formatlfcomma(items[i]->SeparatorToken, RunFieldListStyle(),
                         gFmtOpt->Createtable_Fieldlist_Comma_option, 0, 0);
}

void TMssqlOpenXml::p3_subnode() {
    if (WithToken == nullptr) return;
    const auto items = schemaItems(SchemaDeclaration);
    // No column items means that WITH names a table, which is then laid out as the only child.
    if (items.empty()) {
        if (TableName != nullptr) TableName->ppv3(this, false, 0, 0, nullptr, elUnknown);
        return;
    }
    for (_TMssqlSchemaDeclarationItem* item : items) item->ppv3(this, false, 0, 0, nullptr, elUnknown);
    TSourceToken* first = items.front()->GetStartToken();
    // Runs after the items have been laid out one by one. The whole span from the first item's
    // start to the last item's end is then adjusted in one go to the offset where the first item
    // now stands.
    p3_adjustOffsetWithStartEndToken(first, items.back()->GetEndToken(), false, 0,
                                     p3_TokenOffset(first, true), true);
}

void TMssqlOpenXml::p3_alignsubnode() {
    // The base step has to come first, because the code below reads the blanks now in front of the
    // types and redistributes them.
    TKx_Node::p3_alignsubnode();
    if (RunFieldListStyle() != asStacked ||
        gFmtOpt->Createtable_Fieldlist_Style_option != aloRight)
        return;
    // The padding moves in front of the names: names end in one column, each type one blank
    // after its name.
    for (_TMssqlSchemaDeclarationItem* item : schemaItems(SchemaDeclaration)) {
        TSourceToken* type = item->DataType != nullptr ? item->DataType->GetStartToken() : nullptr;
        TSourceToken* name = item->ColumnName;
        if (type == nullptr || name == nullptr) continue;
        // The total stays the same, so the types keep their column. With 5 blanks between name and
        // type and 2 before the name, the type is left with 1 and the name gets 2 + 4 = 6.
        const int32_t padding = type->pp_spacebefore() + name->pp_spaceafter();
        type->setpp_spacebefore(1);
        name->setpp_spaceafter(0);
        name->setpp_spacebefore(name->pp_spacebefore() + (padding - 1));
    }
}

// CHANGETABLE ----------------------------------------------------------------------------------

TMssqlChangeTable::TMssqlChangeTable(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlChangeTable;
}

// Joins the parts without blanks except after the first word in the brackets, as in
// CHANGETABLE(CHANGES t,5). The key column and key value lists are added only when KeyColumns is
// set.
WideString TMssqlChangeTable::GetAsText() {
    WideString out = tokenText(ChangeTableToken, false) + tokenText(OpenParenToken, false) +
                     tokenText(ChangesToken, false) + DmChars + nodeText(ChangeTableName, false) +
                     tokenText(CommaToken, false) + nodeText(VersionValue, false);
    if (KeyColumns != nullptr) {
        // The two lists of the VERSION form, their items joined by their commas.
        auto listText = [](TKx_List* list) {
            WideString text;
            // The null test in the condition matters for the values: KeyColumns alone admits both
            // lists, and a missing KeyValues then gives empty brackets.
            for (int i = 0; list != nullptr && i < list->Count(); ++i) {
                TKxVisitedAbs* item = list->GetItems(i);
                if (i > 0) text += tokenText(separatorOf(item), false);
                // A list item may be a bare token or a whole node, and each has its own way to
                // give its text.
                if (auto* t = dynamic_cast<TSourceToken*>(item))
                    text += t->AsText;
                else if (auto* n = dynamic_cast<TKx_Node*>(item))
                    text += n->GetAsText();
            }
            return text;
        };
        out += tokenText(KeysOpenParen, false) + listText(KeyColumns) +
               tokenText(KeysCloseParen, false) + tokenText(SecondCommaToken, false) +
               tokenText(ValuesOpenParen, false) + listText(KeyValues) +
               tokenText(ValuesCloseParen, false);
    }
    return out + tokenText(CloseParenToken, false);
}

void TMssqlChangeTable::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(ChangeTableToken, visitor);
        visit(OpenParenToken, visitor);
        visit(ChangesToken, visitor);
        visit(ChangeTableName, visitor);
        visit(CommaToken, visitor);
        visit(VersionValue, visitor);
        // The same test as in GetAsText, so the key lists are offered exactly when they are
        // written.
        if (KeyColumns != nullptr) {
            visit(KeysOpenParen, visitor);
            visitList(KeyColumns, visitor);
            visit(KeysCloseParen, visitor);
            visit(SecondCommaToken, visitor);
            visit(ValuesOpenParen, visitor);
            visitList(KeyValues, visitor);
            visit(ValuesCloseParen, visitor);
        }
        visit(CloseParenToken, visitor);
        visitor->PostExecute(this);
    });
}

// COMPUTE --------------------------------------------------------------------------------------

TKx_MssqlCompute::TKx_MssqlCompute(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlCompute;
}

// Binds the argument of each aggregate and each BY item as expressions of the COMPUTE clause. An
// aggregate is a holder with the function name in Token1 and its argument in Node1.
void TKx_MssqlCompute::DoParse(TKxComponent* owner) {
    auto bind = [owner](TKx_Node* node) {
        // A null node or one that is not an expression fails the cast and is left unbound.
        if (auto* e = dynamic_cast<TKxCustomExpression*>(node))
            e->doParse(owner, elcomputeclause, true, nullptr);
    };
    if (Aggregates != nullptr)
        for (int i = 0; i < Aggregates->Count(); ++i)
            if (auto* a = dynamic_cast<TKx_DummyNode*>(Aggregates->GetItems(i))) bind(a->Node1);
    if (ByItems != nullptr)
        for (int i = 0; i < ByItems->Count(); ++i) bind(asNode(ByItems->GetItems(i)));
}

// A text assigned to the node wins over the parts. Otherwise the words, brackets and commas are
// written as fixed characters, not taken from the source tokens: SUM(a),MAX(b) with the BY item c
// gives "compute SUM(a),MAX(b) by c".
WideString TKx_MssqlCompute::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString aggregates;
    if (Aggregates != nullptr)
        for (int i = 0; i < Aggregates->Count(); ++i) {
            auto* a = dynamic_cast<TKx_DummyNode*>(Aggregates->GetItems(i));
            if (a == nullptr) continue;
            const WideString name = tokenText(a->Token1, false);
            // The added 1 counts the bracket, so later lines of the argument after SUM( are
            // shifted by 4.
            const WideString item = name + u"(" +
                                    AdjustPos(nodeText(a->Node1, false), GetPPLength(name) + 1) +
                                    u")";
            aggregates += AdjustPos(item, GetPPLength(aggregates));
            if (i + 1 < Aggregates->Count()) aggregates += u",";
        }
    WideString by;
    if (ByItems != nullptr)
        for (int i = 0; i < ByItems->Count(); ++i) {
            by += AdjustPos(nodeText(asNode(ByItems->GetItems(i)), false), GetPPLength(by));
            if (i + 1 < ByItems->Count()) by += u",";
        }
    WideString result = aggregates;
    // Without aggregates the text starts with "by" and must not get the blank that otherwise
    // separates the two parts.
    if (ByItems != nullptr) result = aggregates.empty() ? u"by " + by : aggregates + u" by " + by;
    return u"compute " + AdjustPos(result, 7);
}

// Takes the words and punctuation from the source tokens, so the positions of the raw tokens
// matter: 0 and 1 of this node are the COMPUTE and BY words, 0 and 1 of an aggregate are its
// brackets.
WideString TKx_MssqlCompute::GetAsPrettyText() {
    WideString aggregates;
    if (Aggregates != nullptr)
        for (int i = 0; i < Aggregates->Count(); ++i) {
            auto* a = dynamic_cast<TKx_DummyNode*>(Aggregates->GetItems(i));
            if (a == nullptr) continue;
            const WideString open = tokenText(a->Token1, true) + tokenText(rawToken(a, 0), true);
            const WideString item = open +
                                    AdjustPos(nodeText(a->Node1, true), GetPPLength(open)) +
                                    tokenText(rawToken(a, 1), true);
            aggregates += AdjustPos(item, GetPPLength(aggregates));
            // The comma is stored on the next aggregate, so the last one is followed by nothing.
            if (i + 1 < Aggregates->Count())
                aggregates += tokenText(separatorOf(Aggregates->GetItems(i + 1)), true);
        }
    WideString by;
    if (ByItems != nullptr)
        for (int i = 0; i < ByItems->Count(); ++i) {
            by += AdjustPos(nodeText(asNode(ByItems->GetItems(i)), true), GetPPLength(by));
            if (i + 1 < ByItems->Count())
                by += tokenText(separatorOf(ByItems->GetItems(i + 1)), true);
        }
    WideString result = aggregates;
    if (ByItems != nullptr) {
        // Read only when there are BY items, since the second raw token is the BY word.
        const WideString byWord = tokenText(rawToken(this, 1), true);
        result = aggregates.empty() ? byWord + DmChars + by
                                    : aggregates + DmChars + byWord + DmChars + by;
    }
    const WideString keyword = tokenText(rawToken(this, 0), true);
    // Later lines go under the first aggregate: COMPUTE has 7 characters and the blank makes 8.
    return keyword + DmChars + AdjustPos(result, GetPPLength(keyword) + 1);
}

// Uses the same raw token positions as the pretty text and offers each comma between the two items
// it separates, so visitors meet the tokens in source order.
void TKx_MssqlCompute::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(rawToken(this, 0), visitor);
        if (Aggregates != nullptr)
            for (int i = 0; i < Aggregates->Count(); ++i) {
                auto* a = dynamic_cast<TKx_DummyNode*>(Aggregates->GetItems(i));
                if (a == nullptr) continue;
                visit(a->Token1, visitor);
                visit(rawToken(a, 0), visitor);
                visit(a->Node1, visitor);
                visit(rawToken(a, 1), visitor);
                if (i + 1 < Aggregates->Count())
                    visit(separatorOf(Aggregates->GetItems(i + 1)), visitor);
            }
        if (ByItems != nullptr) {
            visit(rawToken(this, 1), visitor);
            visitList(ByItems, visitor);
        }
        visitor->PostExecute(this);
    });
}

// Lays out the expressions with this node as parent. Aggregate arguments are passed the COMPUTE
// word and BY items the BY word, so the order of the raw tokens matters here too.
void TKx_MssqlCompute::p3_subnode() {
    if (Aggregates != nullptr)
        for (int i = 0; i < Aggregates->Count(); ++i)
            if (auto* a = dynamic_cast<TKx_DummyNode*>(Aggregates->GetItems(i)))
                if (a->Node1 != nullptr) a->Node1->ppv3(this, false, 0, 0, rawToken(this, 0), elUnknown);
    if (ByItems != nullptr)
        for (int i = 0; i < ByItems->Count(); ++i)
            if (TKx_Node* n = asNode(ByItems->GetItems(i)))
                n->ppv3(this, false, 0, 0, rawToken(this, 1), elUnknown);
}

TKx_MssqlComputeClause::TKx_MssqlComputeClause(TKxComponent* AOwner) : _TMssqlElement(AOwner) {}

// Passes the statement on to each COMPUTE. TKx_MssqlCompute::DoParse returns no result, so the
// answer is 0 in every case.
int TKx_MssqlComputeClause::DoParse(TKxComponent* statement) {
    if (Computes != nullptr)
        for (int i = 0; i < Computes->Count(); ++i)
            if (auto* c = dynamic_cast<TKx_MssqlCompute*>(Computes->GetItems(i))) c->DoParse(statement);
    return 0;
}

// Writes one COMPUTE per line with no break after the last. An assigned text replaces the whole,
// and a missing or empty list gives an empty text.
WideString TKx_MssqlComputeClause::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString out;
    const int n = Computes != nullptr ? Computes->Count() : 0;
    for (int i = 0; i < n; ++i) {
        out += nodeText(asNode(Computes->GetItems(i)), false);
        if (i + 1 < n) out = PPAddLinebreak(std::move(out));
    }
    return out;
}

WideString TKx_MssqlComputeClause::GetAsPrettyText() {
    WideString out;
    const int n = Computes != nullptr ? Computes->Count() : 0;
    for (int i = 0; i < n; ++i) {
        out += nodeText(asNode(Computes->GetItems(i)), true);
        if (i + 1 < n) out = PPAddLinebreak(std::move(out));
    }
    return out;
}

// The COMPUTE parts follow each other without separators, so only the items themselves are
// offered.
void TKx_MssqlComputeClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        if (Computes != nullptr)
            for (int i = 0; i < Computes->Count(); ++i) visit(Computes->GetItems(i), visitor);
        visitor->PostExecute(this);
    });
}

void TKx_MssqlComputeClause::p3_linebreak() {
    if (Computes == nullptr) return;
    // Starts at the second COMPUTE; where the first one goes is not decided here. Only the break
    // is set, and the blanks before the word are left as they are.
    for (int i = 1; i < Computes->Count(); ++i)
        if (TKx_Node* c = asNode(Computes->GetItems(i)))
            if (TSourceToken* start = c->GetStartToken()) start->setpp_linebreakbefore(1);
}

// Each COMPUTE becomes a child of this node and lays out its own expressions in its p3_subnode.
void TKx_MssqlComputeClause::p3_subnode() {
    if (Computes == nullptr) return;
    for (int i = 0; i < Computes->Count(); ++i)
        if (TKx_Node* c = asNode(Computes->GetItems(i)))
            c->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
