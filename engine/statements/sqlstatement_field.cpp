// Fields and field lists of the statement model: names, aliases, texts, XML, walks and the list
// layout (separators and alignment of select lists, column lists and value rows).
#include <algorithm>

#include "core/kxbasetype_text.h"
#include "core/kxcaserule.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::tokenText;

/// Offsets of tokens from the start of a node (as p3_TokenOffset with fromNodeStart), asked for
/// tokens at increasing positions: a walk back along the line stops at the token asked for last
/// and takes its sum from there, so the offsets of all the items of a long one-line list take one
/// walk in all.
class LineOffsets {
public:
    // When the start token is missing or stands in another list, stopAt_ is -1 and the walk back
    // may go as far as the start of the token list.
    LineOffsets(const TSourceTokenList* list, const TSourceToken* nodeStart)
        : list_(list),
          stopAt_(nodeStart != nullptr && nodeStart->Container == list ? nodeStart->PosInList : -1) {}

    int32_t offset(const TSourceToken* token) {
        if (token == nullptr) return 0;
        // A token that begins a line has nothing before it on that line, so its own blanks are the
        // whole offset. Tokens of another list get the same answer, as no walk can be made for
        // them.
        if (token->pp_linebreakbefore() > 0 || token->Container != list_ || token->PosInList < 0 ||
            token->PosInList > list_->Count())
            return token->pp_spacebefore();
        const int pos = token->PosInList;
        int32_t sum = 0;
        // With token lengths 1, 1, 2, 1 at positions 0 to 3, the token at position 2 gets the sum
        // 1 + 1 = 2. The token at position 4 then adds 1 and 2, meets position 2 as the last one
        // asked for and adds its stored 2, which makes 5 without walking on to the start.
        for (int i = pos - 1; i >= 0 && i >= stopAt_; --i) {
            const TSourceToken* t = list_->GetItem(i);
            const bool reachedLast = i == lastPos_;
            if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
            // A token with a break after it belongs to the line above, so it is left out. A token
            // with a break before it is the first of this line, so it is counted before the walk
            // stops.
            if (t->pp_linebreakafter() > 0) break;
            sum += t->GetP3_tokenlength();
            if (t->pp_linebreakbefore() > 0 || t->GetAsTextIsMultiLine() > 0) break;
            if (reachedLast) {
                // The walk from here on is the one made for that token.
                sum += lastSum_;
                break;
            }
        }
        lastPos_ = pos;
        lastSum_ = sum;
        return token->pp_spacebefore() + sum;
    }

private:
    const TSourceTokenList* list_;
    int stopAt_;
    int lastPos_ = -1;
    int32_t lastSum_ = 0;
};

/// Appends a blank and `part`.
void spaced(WideString& text, const WideString& part) {
    text += DmChars;
    text += part;
}

WideString trimmed(const WideString& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\t' || text[b] == u'\r' || text[b] == u'\n'))
        ++b;
    while (e > b &&
           (text[e - 1] == u' ' || text[e - 1] == u'\t' || text[e - 1] == u'\r' || text[e - 1] == u'\n'))
        --e;
    return text.substr(b, e - b);
}

/// Length of the last line of a text.
int lastLineLength(const WideString& text) {
    // For "ab\r\ncde" the last break is at index 3 and the size is 7, so the result is 7 - 3 - 1 =
    // 3. A text that ends in a line break gives 0.
    const std::size_t nl = text.find_last_of(u"\r\n");
    return static_cast<int>(nl == WideString::npos ? text.size() : text.size() - nl - 1);
}

/// The text re-indented so that its later lines follow the column where `before` ends.
WideString reindentAfter(const WideString& before, const WideString& text) {
    return AdjustPos(text, GetPPLength(before));
}

/// Object kinds a select-list name never stands for a real column.
bool isNotAColumnKind(TDBObjType kind) {
    return kind == ttObjFieldAlias || kind == ttObjOracleExceptionName ||
           kind == ttobjNamedParameter || kind == ttobjTriggerUpdate;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxField

TKxField::TKxField(TKxComponent* AOwner)
    : TKx_Node(AOwner) {}

TKxField::~TKxField() = default;

const WideString& TKxField::emptyText() {
    static const WideString empty;
    return empty;
}

// The side part is made on first use and then kept, so a field that needs none of its members
// carries just an empty pointer.
TKxFieldSide& TKxField::side() {
    if (!side_) side_ = std::make_unique<TKxFieldSide>();
    return *side_;
}

// Asking for this list, or for either of the two below, makes the side part even when the caller
// only wants to look. The walks and texts further down go through MadeConstraints instead of
// Constraints.
TKxFieldList* TKxField::LinkedFields() { return &*side().LinkedFields; }

TKxConstraintList* TKxField::Constraints() { return &*side().Constraints; }

TKxTableList* TKxField::CandidateTables() { return &*side().CandidateTables; }

// Resets the assigned texts, the expression, the subquery and the kind. The side part itself stays
// with its lists, and so do the attribute, the alias clause and the column token, so a cleared
// field can still answer from those.
void TKxField::clear() {
    if (side_) {
        side_->FieldName.clear();
        side_->FieldAlias.clear();
        side_->FieldPrefix.clear();
        side_->FieldText2.clear();
        side_->FieldSubquery = nullptr;
    }
    FieldExpr = nullptr;
    FieldType = lftUnknown;
    // This writes into the alias clause, which stays attached, so the clause loses its AS mark as
    // well.
    SetIshasAs(false);
}

WideString TKxField::GetFieldAlias() {
    // An assigned alias of exactly one blank means no alias at all: it hides the alias clause,
    // while an empty assigned alias falls through to the clause.
    if (FieldAlias() == u" ") return {};
    if (!FieldAlias().empty()) return FieldAlias();
    return AliasClause != nullptr ? AliasClause->GetAliastext() : WideString();
}

// The clause is returned whole here, with its AS if it has one. An assigned alias comes back as it
// was set and gets no AS added.
WideString TKxField::GetFieldAliasWithAs() {
    if (FieldAlias() == u" ") return {};
    if (!FieldAlias().empty()) return FieldAlias();
    return AliasClause != nullptr ? trimmed(AliasClause->GetAsText()) : WideString();
}

bool TKxField::GetIsHasAs() const { return AliasClause != nullptr && AliasClause->WithAs; }

void TKxField::SetIshasAs(bool value) {
    if (AliasClause != nullptr) AliasClause->WithAs = value;
}

// Only attribute and column fields have a column token. An attribute that has none set answers
// with its last token, so in a qualified name the final part stands for the column.
TSourceToken* TKxField::getColumnToken() const {
    if (FieldType == lftAttr && FieldAttr != nullptr) {
        TSourceToken* t = FieldAttr->ColumnNameToken;
        return t != nullptr ? t : FieldAttr->getlasttoken();
    }
    if (FieldType == lftColumn) return ColumnNameToken;
    return nullptr;
}

WideString TKxField::GetfieldAttrName() const {
    if (FieldType == lftAttr || FieldType == lftColumn) return tokenText(getColumnToken());
    // A field made without kind by name resolution carries its column token only.
    return tokenText(ColumnNameToken);
}

// An assigned name wins over whatever was parsed. GetfieldAttrName differs in both respects: it
// ignores the assigned name and never returns the text of an expression or subquery.
WideString TKxField::GetFieldNameAsText() {
    if (!FieldName().empty()) return FieldName();
    switch (FieldType) {
        case lftAttr: return tokenText(getColumnToken());
        case lftExpression: return FieldExpr != nullptr ? FieldExpr->GetAsText() : WideString();
        case lftSubquery:
            return FieldSubquery() != nullptr ? FieldSubquery()->GetAsText() : WideString();
        case lftColumn: return tokenText(ColumnNameToken);
        default: return {};
    }
}

WideString TKxField::GetFieldPrefix() {
    if (!FieldPrefix().empty()) return FieldPrefix();
    return FieldAttr != nullptr ? FieldAttr->GetPrefix() : WideString();
}

// Prefix "t" and name "a" give "t.a". Without a prefix the name stands alone, with no leading dot.
WideString TKxField::GetFieldFullname() {
    const WideString prefix = GetFieldPrefix();
    const WideString name = GetFieldNameAsText();
    return prefix.empty() ? name : prefix + u"." + name;
}

WideString TKxField::GetDisplayName() {
    const WideString alias = GetFieldAlias();
    return alias.empty() ? GetFieldNameAsText() : alias;
}

// The parts are read one step over from the attribute's own naming: the table comes from its
// schema-name token, the schema from its database-name token and the database from
// GetServerNameToken. The server has a separate accessor, ServerNameToken. Fields that are not
// attributes answer null to all four.
TSourceToken* TKxField::getTableToken() const {
    return FieldType == lftAttr && FieldAttr != nullptr ? FieldAttr->GetSchemaNameToken() : nullptr;
}
TSourceToken* TKxField::getSchemaToken() const {
    return FieldType == lftAttr && FieldAttr != nullptr ? FieldAttr->GetDatabaseNameToken()
                                                        : nullptr;
}
TSourceToken* TKxField::getDatabaseToken() const {
    return FieldType == lftAttr && FieldAttr != nullptr ? FieldAttr->GetServerNameToken() : nullptr;
}
TSourceToken* TKxField::getServerToken() const {
    if (FieldType != lftAttr || FieldAttr == nullptr) return nullptr;
    return FieldAttr->ServerNameToken();
}
WideString TKxField::getPrefixTable() const { return tokenText(getTableToken()); }
WideString TKxField::getPrefixSchema() const { return tokenText(getSchemaToken()); }
WideString TKxField::getPrefixDatabase() const { return tokenText(getDatabaseToken()); }
WideString TKxField::getPrefixServer() const { return tokenText(getServerToken()); }

// Measures the last line only, because what follows the field, such as an alias, continues from
// there. Subqueries count as 0, whether held directly or inside an expression, so a long nested
// query does not push the alignment out.
int TKxField::GetFieldNameLen() {
    if (FieldType == lftSubquery) return 0;
    if (FieldExpr != nullptr) {
        if (FieldExpr->ExprType == Expr_subquery) return 0;
        return lastLineLength(FieldExpr->GetAsPrettyText());
    }
    if (FieldAttr != nullptr) return lastLineLength(FieldAttr->GetAsText());
    return 0;
}

// The alias is tried first, then the table name, and the name also matches when the table has an
// alias. For a physical table emp with alias e, prefix "e" sets PrefixIsAlias to true and prefix
// "emp" sets it to false. When nothing matches, PrefixIsAlias keeps its former value.
bool TKxField::isPrefixedThisTable(TKxTable* table) {
    const WideString prefix = getPrefixTable();
    if (prefix.empty() || table == nullptr) return false;
    const WideString alias = table->GetTableAlias();
    if (!alias.empty() && MySameText(prefix, alias)) {
        PrefixIsAlias = true;
        return true;
    }
    if (table->GetIsPhysicalTable() && MySameText(prefix, table->GetTablename())) {
        PrefixIsAlias = false;
        return true;
    }
    return false;
}

// Tells whether this field's name refers to an output column, by its alias or by its own column
// name. For a column written x.a AS b both "b" and "a" match. Empty names never match, so two
// unnamed expressions are not taken for the same column.
bool TKxField::isMatchedWithResultColumn(TKxField* column) {
    if (column == nullptr) return false;
    const WideString name = GetfieldAttrName();
    if (name.empty()) return false;
    const WideString alias = column->GetFieldAlias();
    if (!alias.empty() && MySameText(name, alias)) return true;
    const WideString other = column->GetfieldAttrName();
    return !other.empty() && MySameText(name, other);
}

bool TKxField::isValidColumnName(TDbVendor vendor) const {
    TSourceToken* token = nullptr;
    if (FieldType == lftAttr && FieldAttr != nullptr) {
        // For an attribute the object kind is read from the attribute node; a plain column has it
        // on its token, so the two branches test different places.
        if (isNotAColumnKind(FieldAttr->DBObjType)) return false;
        token = getColumnToken();
    } else if (FieldType == lftColumn) {
        token = ColumnNameToken;
        if (token != nullptr && isNotAColumnKind(token->DBObjType)) return false;
    } else {
        return false;
    }
    // Constants are refused after both branches, so this holds for attributes and columns alike.
    if (token == nullptr || token->DBObjType == ttobjConstant) return false;
    // Keyword codes of the dialects' pseudo columns (see the keyword data).
    if (vendor == DbVMssql) {
        if (token->TokenCode == 535 || token->TokenCode == 536 || token->TokenCode == 537)
            return false;
        // SQL Server spells some pseudo columns with a leading dollar sign, such as $action in a
        // MERGE output, so these are told by their text.
        if (!token->AsText.empty() && token->AsText[0] == u'$') return false;
    } else if (vendor == DbVOracle) {
        // ROWID, NEXTVAL, SYSDATE and ROWNUM.
        if (token->TokenCode == 504 || token->TokenCode == 457 || token->TokenCode == 528 ||
            token->TokenCode == 506)
            return false;
    }
    return true;
}

// Text assigned as a whole is returned unchanged. Otherwise the text is put together from the
// parts: column definitions in their written order, other fields from an assigned name or from the
// parsed node, followed by the alias clause.
WideString TKxField::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    if (FieldType == lftColumn) {
        text = tokenText(ColumnNameToken);
        if (ColumnExpr() != nullptr) {
            spaced(text, tokenText(ColumnExprKeyword()));
            spaced(text, ColumnExpr()->GetAsText());
            if (ColumnExprSuffix1() != nullptr) {
                spaced(text, ColumnExprSuffix1()->AsText);
                // The third suffix belongs to the second and is written only together with it.
                // Iterate nests its checks in the same way, so text and walk agree.
                if (ColumnExprSuffix2() != nullptr) {
                    spaced(text, ColumnExprSuffix2()->AsText);
                    spaced(text, tokenText(ColumnExprSuffix3()));
                }
            }
        }
        if (DataType() != nullptr) spaced(text, DataType()->GetAsText());
        if (ColumnTailToken() != nullptr) spaced(text, ColumnTailToken()->AsText);
        if (TKxConstraintList* constraints = MadeConstraints())
            for (int i = 0; i < constraints->Count(); ++i)
                spaced(text, constraints->GetConstraint(i)->GetAsText());
        return text;
    }
    if (!FieldName().empty()) {
        text = FieldName();
        // A name of blanks only gets no prefix, as "t." followed by a blank would name nothing.
        if (!FieldPrefix().empty() && !trimmed(FieldName()).empty())
            text = FieldPrefix() + u"." + text;
    } else {
        // The form with the alias in front, as in x = a, is built only when no name was assigned.
        if (AssignAliasToken() != nullptr)
            text = AssignAliasToken()->AsText + u" " + tokenText(AssignToken()) + u" ";
        switch (FieldType) {
            case lftAttr:
                if (FieldAttr != nullptr) text += FieldAttr->GetAsText();
                break;
            case lftExpression:
                if (FieldExpr != nullptr) text += FieldExpr->GetAsText();
                break;
            case lftSubquery:
                // Later lines of the subquery are moved to the column where it begins. After "x =
                // " that is 4.
                if (FieldSubquery() != nullptr)
                    text += AdjustPos(FieldSubquery()->GetAsText(), lastLineLength(text));
                break;
            default:
                // A field made by name resolution alone: its column token.
                if (ColumnNameToken != nullptr) text += ColumnNameToken->AsText;
                break;
        }
    }
    if (AliasClause != nullptr) spaced(text, trimmed(AliasClause->GetAsText()));
    return text;
}

// GetAsPrettyText: with the query printer (engine/printers), which asks for a nested query's
// text as printers do.

WideString TKxField::GetAsXmlText() {
    // Grown at its end only: the XML of one long expression is not copied again for each tag.
    WideString x = u"<field><fieldname>";
    const auto add = [&x](std::u16string_view part) { AppendOnNewLine(x, part); };
    // The field's kind is asked only for a subquery. After that the order is expression, then
    // attribute, whatever the kind, so a field holding both is written as its expression.
    if (FieldType == lftSubquery && FieldSubquery() != nullptr) {
        add(FieldSubquery()->GetAsXmlText());
    } else if (FieldExpr != nullptr) {
        add(FieldExpr->GetAsXmlText());
    } else if (FieldAttr != nullptr) {
        add(FieldAttr->GetAsXmlText());
    }
    add(u"</fieldname>");
    if (AliasClause != nullptr) add(AliasClause->GetAsXmlText());
    add(u"</field>");
    return x;
}

void TKxField::Iterate(TKxVisitorAbs* visitor) {
    // A field without a source node is skipped without telling the visitor, unless it is a column
    // definition, which is walked from its own members. The branches below rely on this when they
    // read SourceNode->NodeTag.
    if (SourceNode == nullptr && FieldType != lftColumn) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        auto visit = [&](TKxVisitedAbs* item) {
            if (item != nullptr) item->Iterate(visitor);
        };
        // The parts are visited in the order GetAsText writes them, so a visitor that collects
        // tokens gets them in source order.
        if (FieldType == lftColumn) {
            visit(ColumnNameToken);
            if (ColumnExpr() != nullptr) {
                visit(ColumnExprKeyword());
                visit(ColumnExpr());
                if (ColumnExprSuffix1() != nullptr) {
                    visit(ColumnExprSuffix1());
                    if (ColumnExprSuffix2() != nullptr) {
                        visit(ColumnExprSuffix2());
                        visit(ColumnExprSuffix3());
                    }
                }
            }
            visit(DataType());
            visit(ColumnTailToken());
            if (TKxConstraintList* constraints = MadeConstraints())
                for (int i = 0; i < constraints->Count(); ++i) visit(constraints->GetConstraint(i));
        } else if (auto* target = SourceNode->NodeTag == T_ResTarget
                                      ? static_cast<TKx_ResTarget*>(SourceNode)
                                      : nullptr) {
            // The item as written: its expression (an assigned alias is part of it), its alias.
            if (target->Expression != nullptr)
                visit(target->Expression);
            else
                visit(FieldSubquery());
            visit(target->AliasClause);
        } else if (SourceNode->NodeTag == T_Attr || SourceNode->NodeTag == T_Expr) {
            visit(SourceNode);
        }
        visitor->PostExecute(this);
    });
}

// The style depends on where the field stands, and the select list is asked first, so it wins for
// a field marked with both locations.
TAlignStyle TKxField::getalignoption() {
    if (p3_ownerlocations.contains(elselectlist)) return gFmtOpt->Select_Columnlist_Style;
    if (p3_ownerlocations.contains(elcreatetable)) return RunFieldListStyle();
    return TKx_Node::getalignoption();
}

// The field does no aligning itself: it adds tokens to its parent's list, to be lined up with
// those of its neighbours. Wrapped lists have no columns to line up, so they add none.
void TKxField::p3_collectaligntoken() {
    if (getalignoption() == asWrapped || !gFmtOpt->Parameters_align_datatype) return;
    if (p3_parent == nullptr) return;
    if (AliasClause != nullptr && gFmtOpt->AlignAliasInSelectList)
        p3_parent->getp3_aligntokens()->Add(AliasClause->GetStartToken());
    // The data type is added after the alias, so one field can add two tokens. The order has to be
    // the same for all items of a list.
    if (FieldType == lftColumn && DataType() != nullptr)
        p3_parent->getp3_aligntokens()->Add(DataType()->GetStartToken());
    // A computed column (total AS a * b) has no data type: its AS stands in the type column.
    else if (FieldType == lftColumn && ColumnExpr() != nullptr && ColumnExprKeyword() != nullptr)
        p3_parent->getp3_aligntokens()->Add(ColumnExprKeyword());
}

// Hands the layout on to the part that the kind points at. Expressions and subqueries are given
// the field's start token to be placed against, and a computed column's expression is given its
// keyword.
void TKxField::p3_subnode() {
    switch (FieldType) {
        case lftAttr:
            if (FieldAttr != nullptr) FieldAttr->ppv3(this, false, 0, 0, nullptr, elUnknown);
            break;
        case lftExpression:
            if (FieldExpr != nullptr)
                FieldExpr->ppv3(this, false, 0, 0, GetStartToken(), elUnknown);
            break;
        case lftSubquery:
            if (FieldSubquery() != nullptr)
                FieldSubquery()->ppv3(this, false, 0, 0, GetStartToken(), elUnknown);
            break;
        case lftColumn:
            if (ColumnExpr() != nullptr)
                ColumnExpr()->ppv3(this, false, 0, 0, ColumnExprKeyword(), elUnknown);
            if (DataType() != nullptr) DataType()->ppv3(this, false, 0, 0, nullptr, elUnknown);
            if (TKxConstraintList* constraints = MadeConstraints();
                constraints && constraints->Count() > 0)
                constraints->ppv3(this, false, 0, 0, nullptr, elUnknown);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// TKxFieldList

bool TKxFieldEnumerator::MoveNext() {
    // The count is read again at each step, so fields added during the walk are still reached. At
    // the end the index stays on the last field, and GetCurrent goes on returning it.
    if (List_ == nullptr || Index_ >= List_->Count() - 1) return false;
    ++Index_;
    return true;
}

TKxField* TKxFieldEnumerator::GetCurrent() const {
    return List_ != nullptr ? List_->GetField(Index_) : nullptr;
}

TKxFieldList::~TKxFieldList() {
    if (OwnsItems_) ClearAndFree();
}

// Returns the index of the new field. The same field may be added twice. Members_ must be kept in
// step with Items_ here and in every other change, because Contains trusts it once it exists.
int TKxFieldList::Add(TKxField* field) {
    Items_.push_back(field);
    if (Members_) Members_->insert(field);
    return Count() - 1;
}

// Indexes out of range are moved to the nearest end: in a list of 4, -3 inserts at 0 and 99
// appends at 4.
void TKxFieldList::Insert(int index, TKxField* field) {
    if (index < 0) index = 0;
    if (index > Count()) index = Count();
    Items_.insert(Items_.begin() + index, field);
    if (Members_) Members_->insert(field);
}

TKxField* TKxFieldList::GetField(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return Items_[static_cast<std::size_t>(index)];
}

// The field that stood here is forgotten but not deleted, even when the list owns its items, so
// the caller remains in charge of it.
void TKxFieldList::SetField(int index, TKxField* field) {
    if (index < 0 || index >= Count()) return;
    forgetMember(Items_[static_cast<std::size_t>(index)]);
    Items_[static_cast<std::size_t>(index)] = field;
    if (Members_) Members_->insert(field);
}

int TKxFieldList::IndexOf(const TKxField* field) const {
    for (int i = 0; i < Count(); ++i)
        if (Items_[static_cast<std::size_t>(i)] == field) return i;
    return -1;
}

// Short lists are scanned. The first question to a list longer than kScannedMembers builds a
// lookup set, which later questions and changes reuse, so asking for many fields does not scan the
// whole list each time.
bool TKxFieldList::Contains(const TKxField* field) const {
    if (!Members_) {
        if (Items_.size() <= kScannedMembers)
            return std::find(Items_.begin(), Items_.end(), field) != Items_.end();
        Members_ = std::make_unique<std::unordered_multiset<const TKxField*>>(Items_.begin(),
                                                                              Items_.end());
    }
    return Members_->count(field) > 0;
}

void TKxFieldList::forgetMember(const TKxField* field) {
    if (!Members_) return;
    // One entry is erased through its iterator. Erasing by value would drop all equal entries, and
    // a field listed twice and removed once would no longer be found.
    auto it = Members_->find(field);
    if (it != Members_->end()) Members_->erase(it);
}

// Takes the field out without deleting it, so ownership passes to the caller. Remove builds on
// this and deletes the field only when the list owns its items.
TKxField* TKxFieldList::Extract(int index) {
    TKxField* f = GetField(index);
    if (f == nullptr) return nullptr;
    Items_.erase(Items_.begin() + index);
    forgetMember(f);
    return f;
}

void TKxFieldList::Remove(int index) {
    TKxField* f = Extract(index);
    if (OwnsItems_) delete f;
}

void TKxFieldList::Clear() {
    if (OwnsItems_) {
        ClearAndFree();
        // ClearAndFree switches ownership off, so it is set again here; otherwise fields added
        // after a Clear would never be freed.
        OwnsItems_ = true;
        return;
    }
    Items_.clear();
    Members_.reset();
}

// Deletes the fields whether or not the list owned them, and leaves it empty and not owning. Each
// entry is deleted, so no field may stand in the list twice at this point.
void TKxFieldList::ClearAndFree() {
    std::vector<TKxField*> items;
    // The items are moved out first, so a field's destructor that looks at this list finds it
    // empty instead of holding pointers already deleted.
    items.swap(Items_);
    Members_.reset();
    OwnsItems_ = false;
    for (TKxField* f : items) delete f;
}

// The first match wins: with the name at positions 1 and 3 the result is 1, and -1 when there is
// none. The names are made anew for each call, so this is costly inside a loop.
int TKxFieldList::GetFieldIndexByName(const WideString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (MySameText(Items_[static_cast<std::size_t>(i)]->GetFieldNameAsText(), name)) return i;
    return -1;
}

int TKxFieldList::GetFieldIndexByAlias(const WideString& name) const {
    for (int i = 0; i < Count(); ++i)
        if (MySameText(Items_[static_cast<std::size_t>(i)]->GetFieldAlias(), name)) return i;
    return -1;
}

WideString TKxFieldList::GetAsText() {
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        text += Items_[static_cast<std::size_t>(i)]->GetAsText();
        // A separator is stored on the item that follows it, so the text between items i and i + 1
        // comes from item i + 1. A separator after the last item is the list's TrailingToken.
        if (i + 1 < Count()) text += tokenText(Items_[static_cast<std::size_t>(i) + 1]->SeparatorToken);
    }
    if (TrailingToken != nullptr) text += TrailingToken->AsText;
    return text;
}

WideString TKxFieldList::GetAsPrettyText() {
    const TAlignStyle style = Location == elinsertvalues ? gFmtOpt->Insert_Valuelist_Style
                                                         : RunFieldListStyle();
    const TLinefeedsCommaOption comma = gFmtOpt->Createtable_Fieldlist_Comma_option;
    // Stacked column names are padded to the longest; a comma written before a name (with its
    // blank) takes part of that width.
    int width = 0;
    int extra = 0;
    if (Count() > 0 && style == asStacked) {
        // With name lengths 5, 3 and 9 and a comma with its blank in front, extra is 2: the width
        // starts at 5, stays there for 3 + 2 and becomes 11 for 9 + 2.
        width = lastLineLength(Items_[0]->GetFieldNameAsText());
        extra = comma == lfBeforeComma ? 1 : comma == lfbeforeCommaWithSpace ? 2 : 0;
        for (int i = 1; i < Count(); ++i) {
            const int len = lastLineLength(Items_[static_cast<std::size_t>(i)]->GetFieldNameAsText());
            if (len + extra > width) width = len + extra;
        }
    }
    WideString text;
    for (int i = 0; i < Count(); ++i) {
        TKxField* item = Items_[static_cast<std::size_t>(i)];
        // The first item has no comma before it and is padded to the full width, here 11. The
        // others get 11 - 2 = 9, and with their two leading characters they end in the same
        // column.
        item->NameWidth = i == 0 ? width : width - extra;
        const WideString itemText = item->GetAsPrettyText();
        // The item is shifted to where the text so far ends, so the later lines of a multi-line
        // item stay under its first.
        text += reindentAfter(text, itemText);
        if (i + 1 == Count()) {
            if (TrailingToken != nullptr) text += TrailingToken->GetAsPrettyText();
            break;
        }
        TSourceToken* sep = Items_[static_cast<std::size_t>(i) + 1]->SeparatorToken;
        const WideString separator = sep != nullptr ? sep->GetAsPrettyText() : WideString();
        if (style == asStacked) {
            // The whole text is passed and replaced, because the line break may go before or after
            // the comma, depending on the option.
            text = formatlfcomma(text, separator, style, comma);
        } else {
            text += separator;
            // A wrapped list breaks after a subquery or a long item only. A last line of 40
            // characters stays on the line; one of 41 is followed by a break.
            if (style == asWrapped &&
                (item->FieldType == lftSubquery || lastLineLength(itemText) > 40))
                text = PPAddLinebreak(std::move(text));
        }
    }
    return text;
}

WideString TKxFieldList::GetAsXmlText() {
    WideString x = u"<fieldlist>";
    for (TKxField* f : Items_) AppendOnNewLine(x, f->GetAsXmlText());
    AppendOnNewLine(x, u"</fieldlist>");
    return x;
}

void TKxFieldList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // A row of a table value constructor is written with its parentheses.
        if (OpenParen != nullptr) OpenParen->Iterate(visitor);
        for (int i = 0; i < Count(); ++i) {
            Items_[static_cast<std::size_t>(i)]->Iterate(visitor);
            if (i + 1 < Count()) {
                TKxField* next = Items_[static_cast<std::size_t>(i) + 1];
                if (next->SeparatorToken != nullptr) next->SeparatorToken->Iterate(visitor);
            }
        }
        if (TrailingToken != nullptr) TrailingToken->Iterate(visitor);
        if (CloseParen != nullptr) CloseParen->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// The first location found decides, so the order of the tests matters for a list that carries
// several. A list with none of them takes the style of the general node.
TAlignStyle TKxFieldList::getalignoption() {
    if (p3_ownerlocations.contains(elselectlist)) return gFmtOpt->Select_Columnlist_Style;
    if (p3_ownerlocations.contains(elinsertcolumns)) return gFmtOpt->Insert_Columnlist_Style;
    if (p3_ownerlocations.contains(elinsertvalues)) return gFmtOpt->Insert_Valuelist_Style;
    if (p3_ownerlocations.contains(elUpdateSetList)) return gFmtOpt->Update_Columnlist_Style;
    if (p3_ownerlocations.contains(elcreatetable)) return RunFieldListStyle();
    return TKx_Node::getalignoption();
}

// Only select lists and table definitions have comma options of their own here. Insert and update
// lists use the general one, although their alignment styles are separate.
TLinefeedsCommaOption TKxFieldList::getcommaoption() {
    if (p3_ownerlocations.contains(elselectlist)) return gFmtOpt->Select_Columnlist_Comma;
    if (p3_ownerlocations.contains(elcreatetable)) return gFmtOpt->Createtable_Fieldlist_Comma_option;
    return TKx_Node::getcommaoption();
}

void TKxFieldList::p3_linebreak() {
    const TAlignStyle style = getalignoption();
    const TLinefeedsCommaOption comma = getcommaoption();
    // Each step handles the separator between items i and i + 1, which is stored on the later one.
    // A list of one item has none and is left alone.
    for (int i = 0; i + 1 < Count(); ++i)
        p3_formatlfcomma(Items_[static_cast<std::size_t>(i) + 1]->SeparatorToken, style, comma, 0, i);
}

void TKxFieldList::p3_subnode() {
    const TAlignStyle style = getalignoption();
    const TLinefeedsCommaOption comma = getcommaoption();
    TSourceToken* start = GetStartToken();
    // One object serves the whole loop, as it keeps the last sum between calls. The items must
    // therefore be asked for in list order.
    LineOffsets offsets(start != nullptr ? start->Container : nullptr, start);
    for (int i = 0; i < Count(); ++i) {
        TKxField* f = Items_[static_cast<std::size_t>(i)];
        if (i == 0) {
            f->ppv3(this, false, 0, 0, nullptr, elUnknown);
        } else if (style == asWrapped) {
            // A wrapped item may stand anywhere on its line, so its offset is measured from the
            // start of the list. In the other styles it is only shifted by what the comma option
            // puts before it.
            f->ppv3(this, false, offsets.offset(f->GetStartToken()), 0, nullptr, elUnknown);
        } else {
            f->ppv3(this, false, offsetduetolfcomma(style, comma), 0, nullptr, elUnknown);
        }
    }
}

namespace {

/// The first token after `token` that is no blank and no line break; nullptr when none.
TSourceToken* nextNonBlankToken(TSourceToken* token) {
    TSourceTokenList* list = token->Container;
    if (list == nullptr) return nullptr;
    for (int i = token->PosInList + 1; i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn) return t;
    }
    return nullptr;
}

/// Whether only blanks and line breaks stand between `first` and `second`.
bool onlyBlanksBetween(TSourceToken* first, TSourceToken* second) {
    TSourceTokenList* list = first->Container;
    // Tokens of different lists, or in the wrong order, count as not adjacent, so the caller then
    // leaves the comment where it is.
    if (list == nullptr || list != second->Container || first->PosInList >= second->PosInList)
        return false;
    for (int i = first->PosInList + 1; i < second->PosInList; ++i) {
        const TTokenType type = list->GetItem(i)->TokenType;
        if (type != ttWhiteSpace && type != ttReturn) return false;
    }
    return true;
}

/// keepCommentAfterColumn: a comment written after an item's comma belongs to the item before
/// it. With the comma before the next item it would follow that comma, so it joins the end of
/// the item instead (the item's last token takes the comment's text):
///   select a, -- the key        SELECT a -- the key
///          b                         , b
/// A "--" comment moves only before a comma that starts the next line, and only when nothing
/// but blanks stands between the item and its comma, so no word ever falls inside the comment.
void keepCommentWithItem(TKxField* item, TSourceToken* separator, TLinefeedsCommaOption comma) {
    TSourceToken* comment = nextNonBlankToken(separator);
    if (comment == nullptr || comment->AsText.empty()) return;
    // A block comment is moved only if it fits on one line, since its text is joined to the item's
    // last token.
    const bool lineComment = comment->TokenType == ttDoublehyphenComment && comment->endsItsLine();
    const bool blockComment = comment->TokenType == ttSlashStarComment &&
                              comment->AsText.find(u'\n') == WideString::npos &&
                              comment->AsText.find(u'\r') == WideString::npos;
    if (!lineComment && !blockComment) return;
    TSourceToken* end = item->GetEndToken();
    if (end == nullptr || end->NoFormat || !onlyBlanksBetween(end, separator)) return;
    if (lineComment && separator->pp_linebreakbefore() <= 0) return;
    // The item's last token is spelled now, as the writer would spell it (letter case, brackets
    // under encloseIdentifierWithBrackets), and keeps that spelling: the comment after it keeps
    // its text as written.
    const bool bracketed = !end->AsText.empty() && end->AsText.front() == u'[';
    casemodify(end);
    // Only brackets that were just added change the token type; a name already written with them
    // keeps the type it had.
    if (!bracketed && !end->AsText.empty() && end->AsText.front() == u'[') end->TokenType = ttDBString;
    end->TokenFlags |= kKeepCaseFlag;
    end->AsText += u" " + comment->AsText;
    // The comment token is emptied and turned into a blank, not taken out of the list, so the
    // positions of the tokens after it stay valid. Its line breaks are cleared too, as the comment
    // they belonged to has moved.
    comment->AsText.clear();
    comment->TokenType = ttWhiteSpace;
    comment->setpp_linebreakbefore(0);
    comment->storepp_linebreakafter(0);
    // The comma is followed by its item now, as any other:  ,b  or  , b
    separator->setpp_spaceafter(comma == lfbeforeCommaWithSpace ? 1 : 0);
    gFmtOpt->recordRewrite("keepCommentAfterColumn", separator->LineNo, separator->ColumnNo);
}

}  // namespace

// Pulls leading commas to the left so that the item names, not the commas, line up with the first
// item. Other comma options need no shift and leave at once.
void TKxFieldList::p3_align() {
    const TLinefeedsCommaOption comma = getcommaoption();
    if (gFmtOpt->commaInsideList || (comma != lfBeforeComma && comma != lfbeforeCommaWithSpace))
        return;
    for (int i = 1; i < Count(); ++i) {
        TSourceToken* sep = Items_[static_cast<std::size_t>(i)]->SeparatorToken;
        if (sep == nullptr) continue;
        // With 4 blanks before the comma and one after it, 4 - 1 - 1 = 2 remain; with none after
        // it, 3 remain. The name itself keeps its column. A result below zero is set to 0, as for
        // a comma at the start of the line.
        int before = sep->pp_spacebefore() - 1;
        if (sep->pp_spaceafter() == 1) --before;
        sep->setpp_spacebefore(before < 0 ? 0 : before);
        if (gFmtOpt->keepCommentAfterColumn)
            keepCommentWithItem(Items_[static_cast<std::size_t>(i) - 1], sep, comma);
    }
}

}  // namespace zant
