// Joins of the statement model: FROM entries, join items and their lists – texts, XML, walks,
// condition binding, join-order marks and layout (join keywords, ON placement).
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "platform/widestring.h"
#include "statements/sqlstatement.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::ownToken;
using parsenodes::rawCount;
using parsenodes::rawToken;
using parsenodes::tokenText;

// Table names and aliases are compared only after both sides pass through here, so emp and EMP
// count as the same name.
WideString upper(const WideString& s) { return kxWideUpperCase(s); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKxJoin

TKxJoin::TKxJoin(TKxComponent* AOwner)
    : TKx_Node(AOwner), JoinItems(std::make_unique<TKxJoinItemList>()) {
    NodeTag = T_Join;
    // Parentheses owned by the node itself, used by parenToken when the join has no raw tokens, so
    // a join built in code can still print its nesting.
    OpenParenToken = ownToken(this, u"(");
    CloseParenToken = ownToken(this, u")");
}

TKxJoin::~TKxJoin() = default;

// Goes by the pointers and not by JoinTableType: a direct table wins, otherwise the search moves
// into JoinJoin. Returns null when the chain ends without a table.
TKxTable* TKxJoin::GetLeftMostTable() {
    // Nested joins are followed in a loop.
    TKxJoin* j = this;
    while (j != nullptr) {
        if (j->JoinTable != nullptr) return j->JoinTable;
        j = j->JoinJoin;
    }
    return nullptr;
}

void TKxJoin::AddLeftMostTableToList(TKxTableList* list) {
    if (TKxTable* t = GetLeftMostTable()) list->Add(t);
}

// Detaches one table from this join tree and reports whether it was found. The head of the join is
// tried first, then the join items in order, and the search stops at the first hit, so a table
// referenced twice loses only its first reference.
bool TKxJoin::TableToNil(TKxTable* table) {
    if (JoinTableType != jttNone && JoinTableType != jttTable) {
        if (JoinJoin != nullptr && JoinJoin->TableToNil(table)) return true;
    } else if (JoinTable == table) {
        // Only the reference is dropped; the table object is not deleted here.
        JoinTable = nullptr;
        return true;
    }
    for (int i = 0; i < JoinItems->Count(); ++i)
        if (JoinItems->GetItem(i)->TableToNil(table)) return true;
    return false;
}

WideString TKxJoin::GetJoinItemsText() {
    WideString text;
    for (int i = 0; i < JoinItems->Count(); ++i) {
        text += JoinItems->GetItem(i)->GetAsText();
        // The break goes between items, so none follows the last one, and leading items with empty
        // text produce none either.
        if (i + 1 < JoinItems->Count() && !text.empty()) text += return_code;
    }
    return text;
}

// The nested join is bound before this level's items, so inner conditions are handled ahead of the
// outer ones. A plain JoinTable gets no call here.
void TKxJoin::DoParse(TCustomSqlStatement* statement) {
    if (JoinTableType == jttJoin && JoinJoin != nullptr) JoinJoin->DoParse(statement);
    for (int i = 0; i < JoinItems->Count(); ++i) JoinItems->GetItem(i)->DoParse(statement);
}

// Tells whether a condition refers to t1. When t2 is given, a name that could equally mean t2 does
// not count. For emp a joined to emp b, the prefix a identifies the first table, while the prefix
// emp fits both and gives false. Nodes that are neither attributes nor expressions give false.
bool TKxJoin::TableInQual(TKxTable* t1, TKxTable* t2, TKx_Node* node) {
    if (t1 == nullptr || node == nullptr) return false;
    if (auto* attr = dynamic_cast<TKx_Attr*>(node)) {
        const WideString f = upper(attr->GetFisrtname());
        const WideString name1 = upper(t1->GetTablename());
        const WideString alias1 = upper(t1->GetTableAlias());
        const WideString name2 = t2 != nullptr ? upper(t2->GetTablename()) : WideString();
        const WideString alias2 = t2 != nullptr ? upper(t2->GetTableAlias()) : WideString();
        bool byName = false;
        // The bare table name counts only if t2 has neither that name nor that alias.
        if (name1 == f) byName = t2 == nullptr || (name1 != name2 && name1 != alias2);
        // An alias hit is decisive unless t2 carries the same word as its name or alias; in that
        // case the answer falls back to the result of the name test. With emp e and dept d, the
        // prefix e differs from both dept and d, so the result is true.
        if (!alias1.empty() && alias1 == f) {
            if (t2 == nullptr) return true;
            if (alias1 != name2) return alias1 != alias2 || byName;
            return byName;
        }
        return byName;
    }
    if (auto* e = dynamic_cast<TKxCustomExpression*>(node)) {
        // The operand spine is followed with a stack rather than one call per level.
        std::vector<TKx_Node*> stack{e};
        while (!stack.empty()) {
            TKx_Node* n = stack.back();
            stack.pop_back();
            if (auto* a = dynamic_cast<TKx_Attr*>(n)) {
                // This call takes the attribute branch above, so the recursion is one level deep
                // however long the condition is.
                if (TableInQual(t1, t2, a)) return true;
            } else if (auto* x = dynamic_cast<TKxCustomExpression*>(n)) {
                // The right operand is pushed first so that the left one is popped and tested
                // first. One matching attribute anywhere in the tree is enough.
                if (x->rexpr != nullptr) stack.push_back(x->rexpr);
                if (x->lexpr != nullptr) stack.push_back(x->lexpr);
            }
        }
    }
    return false;
}

// Records in ParentId which table each join item hangs on: 0 for the leftmost table of this join,
// i + 1 for the item at index i. In "a join b on a.x = b.x join c on b.y = c.y", b gets 0 and c
// gets 1. Items whose condition names no other table of this level keep the value they had. The
// return value is always 0.
int TKxJoin::RefreshOrderOfJoinItem() {
    if (JoinTableType == jttJoin && JoinJoin != nullptr) JoinJoin->RefreshOrderOfJoinItem();
    TKxTable* L = GetLeftMostTable();
    const int n = JoinItems->Count();
    for (int i = 0; i < n; ++i) {
        TKxJoinItem* item = JoinItems->GetItem(i);
        // This pass runs first and ignores any earlier mark, so a link to the leftmost table takes
        // precedence over a link to another item.
        if (TableInQual(L, nullptr, item->JoinQual)) item->SetParentId(0);
    }
    for (int i = 0; i < n; ++i) {
        TKxJoinItem* item = JoinItems->GetItem(i);
        // A nested join numbers its own items separately; its marks are positions within that
        // join, not within this one.
        if (item->JoinItemJoin != nullptr) item->JoinItemJoin->RefreshOrderOfJoinItem();
        TKxTable* L2 = item->GetLeftMostTable();
        if (L2 == nullptr) continue;
        for (int j = 0; j < n; ++j) {
            TKxJoinItem* other = JoinItems->GetItem(j);
            // Only items still at -1 are marked, so the first matching item becomes the parent and
            // later matches leave it alone. Since j runs over the whole list, an item may also
            // hang on one that comes after it.
            if (j == i || other->ParentId != -1) continue;
            // The item's own table goes in as t2, so that a name shared by both tables, as in a
            // self join, is not taken for a link. If that item holds a nested join instead of a
            // table, t2 may be null and nothing is excluded.
            if (TableInQual(L2, other->JoinItemTable, other->JoinQual)) other->SetParentId(i + 1);
        }
    }
    return 0;
}

// Raw tokens of a parsed join hold all opening parentheses first and then the closing ones. With
// NestLevel 2 the opening ones are at 0 and 1, the closing ones at 2 and 3. Without raw tokens,
// the node's own pair serves for every level.
TSourceToken* TKxJoin::parenToken(int i, bool opening) {
    if (rawCount(this) == 0) return opening ? OpenParenToken : CloseParenToken;
    return rawToken(this, opening ? i : NestLevel + i);
}

WideString TKxJoin::GetAsText() {
    // Text assigned to the node replaces everything below, including later changes to its tables
    // and items.
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    for (int i = 0; i < NestLevel; ++i) text += tokenText(parenToken(i, true));
    if (JoinTableType == jttJoin) {
        if (JoinJoin != nullptr) text += JoinJoin->GetAsText();
    } else if (JoinTable != nullptr) {
        text += JoinTable->GetAsText();
    }
    for (int i = 0; i < JoinItems->Count(); ++i) text += u" " + JoinItems->GetItem(i)->GetAsText();
    for (int i = 0; i < NestLevel; ++i) text += tokenText(parenToken(i, false));
    // The alias belongs to the parenthesised join as a whole, so it follows the last closing
    // parenthesis.
    if (JoinAlias != nullptr) text += u" " + JoinAlias->GetAsText();
    return text;
}

WideString TKxJoin::GetAsXmlText() {
    WideString x = u"<join nestlevel=\"" + FromUtf8(std::to_string(NestLevel)) + u"\">";
    if (JoinTableType == jttJoin) {
        if (JoinJoin != nullptr) x = PPAddLinebreak(std::move(x)) + JoinJoin->GetAsXmlText();
    } else if (JoinTable != nullptr) {
        x = PPAddLinebreak(std::move(x)) + JoinTable->GetAsXmlText();
    }
    for (int i = 0; i < JoinItems->Count(); ++i)
        x = PPAddLinebreak(std::move(x)) + JoinItems->GetItem(i)->GetAsXmlText();
    if (JoinAlias != nullptr) x = PPAddLinebreak(std::move(x)) + JoinAlias->GetAsXmlText();
    return x + u"</join>";
}

// Visits the children in the order of the SQL text: opening parentheses, table or nested join,
// items, closing parentheses, alias. The items are visited directly, so the visitor gets no
// PreExecute or PostExecute for the item list itself.
void TKxJoin::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < NestLevel; ++i)
            if (TSourceToken* t = parenToken(i, true)) t->Iterate(visitor);
        if (JoinTableType == jttJoin) {
            if (JoinJoin != nullptr) JoinJoin->Iterate(visitor);
        } else if (JoinTable != nullptr) {
            JoinTable->Iterate(visitor);
        }
        for (int i = 0; i < JoinItems->Count(); ++i) JoinItems->GetItem(i)->Iterate(visitor);
        for (int i = 0; i < NestLevel; ++i)
            if (TSourceToken* t = parenToken(i, false)) t->Iterate(visitor);
        if (JoinAlias != nullptr) JoinAlias->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

// Hands layout down to the children. The summed length of the opening parentheses becomes the
// offset of the nested join and the join items, so two parentheses of length 1 give an offset of
// 2; a plain table gets 0.
void TKxJoin::p3_subnode() {
    int width = 0;
    for (int i = 0; i < NestLevel; ++i)
        if (TSourceToken* t = rawToken(this, i)) width += t->GetP3_tokenlength();
    if (JoinTableType == jttJoin) {
        if (JoinJoin != nullptr) JoinJoin->ppv3(this, false, width, 0, nullptr, elUnknown);
    } else if (JoinTable != nullptr) {
        JoinTable->ppv3(this, false, 0, 0, nullptr, elUnknown);
    }
    for (int i = 0; i < JoinItems->Count(); ++i)
        JoinItems->GetItem(i)->ppv3(this, true, width, 0, nullptr, elUnknown);
}

// Offers the first token of the table's alias clause to the parent, which gathers such tokens from
// its children so they can be aligned as a group. Nothing is added for the wrapped style, for a
// nested join or when there is no parent.
void TKxJoin::p3_collectaligntoken() {
    if (gFmtOpt->Select_fromclause_Style == asWrapped || !gFmtOpt->AlignAliasInFromClause) return;
    if (JoinTableType == jttJoin || JoinTable == nullptr || p3_parent == nullptr) return;
    if (JoinTable->AliasClause != nullptr)
        p3_parent->getp3_aligntokens()->Add(JoinTable->AliasClause->GetStartToken());
}

// ---------------------------------------------------------------------------------------------
// TKxJoinItem

TKxJoinItem::TKxJoinItem(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_JoinItem;
    // Fallback words for an item that has no QualNode; GetAsText takes the tokens from QualNode
    // when there is one.
    UsingToken = ownToken(this, u"using");
    OnToken = ownToken(this, u"on");
    OpenParenToken = ownToken(this, u"(");
    CloseParenToken = ownToken(this, u")");
}

TKxTable* TKxJoinItem::GetLeftMostTable() {
    // The table pointer is checked first, whatever JoinItemTableType says; a nested join is asked
    // only when there is no table.
    if (JoinItemTable != nullptr) return JoinItemTable;
    return JoinItemJoin != nullptr ? JoinItemJoin->GetLeftMostTable() : nullptr;
}

bool TKxJoinItem::TableToNil(TKxTable* table) {
    if (JoinItemTableType != jttNone && JoinItemTableType != jttTable)
        return JoinItemJoin != nullptr && JoinItemJoin->TableToNil(table);
    if (JoinItemTable == table) {
        JoinItemTable = nullptr;
        return true;
    }
    return false;
}

// Any type other than jttTable is treated as a nested join. Binding, text, XML, visiting and
// layout all check this first, so a condition is left out once its target is gone, for example
// after TableToNil cleared the table.
bool TKxJoinItem::hasTarget() const {
    return JoinItemTableType == jttTable ? JoinItemTable != nullptr : JoinItemJoin != nullptr;
}

void TKxJoinItem::DoParse(TCustomSqlStatement* statement) {
    // The nested join is bound before the condition, which may refer to tables inside it.
    if (JoinItemJoin != nullptr) JoinItemJoin->DoParse(statement);
    if (JoinQual != nullptr && hasTarget())
        JoinQual->doParse(statement, eljoinCondition, true, nullptr);
}

// Builds the join words from JoinType, with an optional hint placed directly before "join": a left
// outer join with the hint hash gives "left outer hash join". Cross, natural and apply joins take
// no hint. Unlisted types give empty text.
WideString TKxJoinItem::joinKeywordText() const {
    const WideString hint = JoinHintToken != nullptr ? JoinHintToken->AsText + u" " : WideString();
    switch (JoinType) {
        case sjtCross: return u"cross join";
        case sjtNatural: return u"natural join";
        case sjtjoininner: return (HasInner ? WideString(u"inner ") : WideString()) + hint + u"join";
        case sjtfullouter: return u"full outer " + hint + u"join";
        case sjtrightouter: return u"right outer " + hint + u"join";
        case sjtleftouter: return u"left outer " + hint + u"join";
        case sjtfull: return u"full " + hint + u"join";
        case sjtright: return u"right " + hint + u"join";
        case sjtleft: return u"left " + hint + u"join";
        case sjtCrossApply: return u"cross apply";
        case sjtOuterApply: return u"outer apply";
        default: return {};
    }
}

// Counts the characters joinKeywordText would produce, so the two switches must be changed
// together. A left join with the hint hash gives 5 + 5 + 4 = 14, the length of "left hash join".
// Unlisted types count as a bare "join", 4, although their text is empty.
int TKxJoinItem::lengthOfJoinKeyword() const {
    const int hint = JoinHintToken != nullptr ? static_cast<int>(JoinHintToken->AsText.size()) + 1 : 0;
    switch (JoinType) {
        case sjtCross: return 10;
        case sjtNatural: return 12;
        case sjtjoininner: return (HasInner ? 6 : 0) + hint + 4;
        case sjtfullouter:
        case sjtleftouter: return 11 + hint + 4;
        case sjtrightouter: return 12 + hint + 4;
        case sjtfull:
        case sjtleft: return 5 + hint + 4;
        case sjtright: return 6 + hint + 4;
        case sjtCrossApply:
        case sjtOuterApply: return 11;
        default: return 4;
    }
}

// Raw token 0 of QualNode is the keyword that opens the condition; for a using clause, tokens 1
// and 2 are its parentheses.
TSourceToken* TKxJoinItem::onKeywordToken() const { return rawToken(QualNode, 0); }

WideString TKxJoinItem::GetAsText() {
    if (!AssignedText().empty()) return AssignedText();
    WideString text;
    if (JoinItemTableType == jttTable && JoinItemTable != nullptr)
        text = joinKeywordText() + u" " + JoinItemTable->GetAsText();
    else if (JoinItemTableType == jttJoin && JoinItemJoin != nullptr)
        text = joinKeywordText() + u" " + JoinItemJoin->GetAsText();
    // Without a target the text is empty at this point, and a condition alone would not be valid
    // SQL, so it is left out too.
    if (JoinQual == nullptr || !hasTarget()) return text;
    if (JoinQualType == sjqUsing) {
        // Tokens from the source keep the spelling the user wrote; the item's own lower-case words
        // stand in only when there is no QualNode.
        if (QualNode != nullptr)
            text += u" " + tokenText(rawToken(QualNode, 0)) + u" " + tokenText(rawToken(QualNode, 1));
        else
            text += u" " + UsingToken->AsText + u" " + OpenParenToken->AsText;
        text += u" " + JoinQual->GetAsText();
        text += u" " + (QualNode != nullptr ? tokenText(rawToken(QualNode, 2)) : CloseParenToken->AsText);
    } else if (JoinQualType == sjqOn) {
        text += u" " + (QualNode != nullptr ? tokenText(rawToken(QualNode, 0)) : OnToken->AsText);
        text += u" " + JoinQual->GetAsText();
    }
    return text;
}

WideString TKxJoinItem::GetAsXmlText() {
    WideString x = u"<joinitem>";
    // The casts give both branches of the conditional the common base type, which two different
    // pointer classes need here.
    TKx_Node* target = JoinItemTableType == jttTable ? static_cast<TKx_Node*>(JoinItemTable)
                                                     : static_cast<TKx_Node*>(JoinItemJoin);
    if (target != nullptr) {
        WideString words;
        for (int i = 0; i < rawCount(this); ++i) {
            if (i > 0) words += u" ";
            // The join words come from the item's raw tokens, not from JoinType as in GetAsText,
            // so an item without raw tokens writes an empty WhatsJoin element.
            words += tokenText(rawToken(this, i));
        }
        x += u"<WhatsJoin>" + escapeXmlText(words) + u"</WhatsJoin>" + target->GetAsXmlText();
    }
    if (JoinQual != nullptr && hasTarget()) {
        if ((JoinQualType == sjqUsing || JoinQualType == sjqOn) && QualNode != nullptr)
            x += u"<joinqualtype>" + escapeXmlText(tokenText(rawToken(QualNode, 0))) + u"</joinqualtype>";
        x += JoinQual->GetAsXmlText();
    }
    return x + u"</joinitem>";
}

void TKxJoinItem::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        auto visit = [&](TKxVisitedAbs* item) {
            // Lets optional tokens be passed on without a check at each call; null ones are
            // skipped.
            if (item != nullptr) item->Iterate(visitor);
        };
        TKx_Node* target = JoinItemTableType == jttTable ? static_cast<TKx_Node*>(JoinItemTable)
                                                         : static_cast<TKx_Node*>(JoinItemJoin);
        if (target != nullptr) {
            for (int i = 0; i < rawCount(this); ++i) visit(rawToken(this, i));
            visit(target);
        }
        if (JoinQual != nullptr && hasTarget()) {
            // Follows source order: the closing parenthesis of a using clause comes after its
            // column list. The item's own UsingToken and OnToken are not visited.
            if (JoinQualType == sjqUsing) {
                visit(rawToken(QualNode, 0));
                visit(rawToken(QualNode, 1));
                visit(JoinQual);
                visit(rawToken(QualNode, 2));
            } else if (JoinQualType == sjqOn) {
                visit(rawToken(QualNode, 0));
                visit(JoinQual);
            }
        }
        visitor->PostExecute(this);
    });
}

void TKxJoinItem::p3_linebreak() {
    if (JoinQualType == sjqOn && gFmtOpt->Select_FromclauseJoinOnInNewline)
        if (TSourceToken* on = onKeywordToken()) on->setpp_linebreakbefore(1);
}

// Places "on" so that it ends under the last letter of the join words. It applies only when "on"
// starts a new line, the same condition p3_linebreak uses.
void TKxJoinItem::p3_space() {
    if (JoinQualType != sjqOn || !gFmtOpt->Select_FromclauseJoinOnInNewline) return;
    TSourceToken* on = onKeywordToken();
    if (on == nullptr) return;
    // The 2 is the length of "on". For "left join", 9 - 2 = 7 spaces put "on" in the last two of
    // the nine columns.
    on->setpp_spacebefore(lengthOfJoinKeyword() - 2);
    if (!gFmtOpt->TrueLeft) return;
    // The amounts set so far are read back and shifted below, so these calls must come before the
    // switch.
    on->setpp_spaceafter(3);
    int a = 2, b = 0;
    switch (JoinType) {
        case sjtCross:
        case sjtright: a = 8, b = 2; break;
        case sjtNatural: a = 10, b = 2; break;
        case sjtfullouter:
        case sjtleftouter: a = 13, b = 2; break;
        case sjtrightouter: a = 14, b = 2; break;
        case sjtfull:
        case sjtleft: a = 7, b = 2; break;
        default: break;
    }
    // Moves space from before "on" to after it. For "left join", a is 7 and b is 2: 7 - 7 = 0
    // spaces before and 7 + 3 - 2 = 8 after, so the condition still starts at column 10, as it
    // does with 7 spaces, "on" and one space.
    on->setpp_spacebefore(on->pp_spacebefore() - a);
    on->setpp_spaceafter(a + on->pp_spaceafter() - b);
}

void TKxJoinItem::p3_subnode() {
    // The first join word serves as the reference token for the target, and also for a condition
    // that stays on the same line.
    TSourceToken* first = rawToken(this, 0);
    TKx_Node* target = JoinItemTableType == jttTable ? static_cast<TKx_Node*>(JoinItemTable)
                                                     : static_cast<TKx_Node*>(JoinItemJoin);
    if (target != nullptr) target->ppv3(this, false, 0, 0, first, elUnknown);
    if (JoinQual == nullptr || !hasTarget()) return;
    if (JoinQualType == sjqUsing) {
        JoinQual->ppv3(this, false, 0, 0, first, elUnknown);
    } else if (JoinQualType == sjqOn) {
        // A condition on its own line is indented by TabSize and needs no reference token.
        // Otherwise it is placed relative to "on" if that starts a line, or else relative to the
        // first join word.
        if (gFmtOpt->Select_FromclauseJoinConditionInNewline)
            JoinQual->ppv3(this, true, gFmtOpt->TabSize, 0, nullptr, elUnknown);
        else if (gFmtOpt->Select_FromclauseJoinOnInNewline)
            JoinQual->ppv3(this, false, 0, 0, onKeywordToken(), elUnknown);
        else
            JoinQual->ppv3(this, false, 0, 0, first, elUnknown);
        // Both adjustments follow the condition's own layout because they change positions within
        // it. Conditions of a using clause get neither.
        if (gFmtOpt->AlignAndOrWithOnInJoinClause) JoinQual->p3_indentAndOrUnderWhere(4);
        if (gFmtOpt->AlignJoinCondition) JoinQual->p3_alignExprAfterAndOr(eljoinCondition);
    }
}

// ---------------------------------------------------------------------------------------------
// Lists

TKxJoinItemList::TKxJoinItemList(bool ownsItems) : TKx_Node(nullptr), OwnsItems_(ownsItems) {
    NodeTag = T_JoinItemList;
}

TKxJoinItemList::~TKxJoinItemList() {
    // A list created without ownership only refers to its items, and they outlive it.
    if (OwnsItems_)
        for (TKxJoinItem* i : Items_) delete i;
}

// Returns the index of the new item. Null and duplicates are not filtered: the walks below call
// every entry unchecked, and an owning list deletes each entry, so an item must be non-null and
// appear only once in it.
int TKxJoinItemList::Add(TKxJoinItem* item) {
    Items_.push_back(item);
    return Count() - 1;
}

void TKxJoinItemList::Clear() {
    if (OwnsItems_)
        for (TKxJoinItem* i : Items_) delete i;
    Items_.clear();
}

// An index outside the list gives null instead of an error; Remove relies on this for its own
// range check.
TKxJoinItem* TKxJoinItemList::GetItem(int index) const {
    return index >= 0 && index < Count() ? Items_[static_cast<std::size_t>(index)] : nullptr;
}

void TKxJoinItemList::Remove(int index) {
    TKxJoinItem* i = GetItem(index);
    if (i == nullptr) return;
    // Later items move down by one. ParentId marks made by RefreshOrderOfJoinItem are positions
    // plus one and are not adjusted here.
    Items_.erase(Items_.begin() + index);
    if (OwnsItems_) delete i;
}

WideString TKxJoinItemList::GetAsXmlText() {
    WideString x = u"<joinitemlist>";
    for (TKxJoinItem* i : Items_) x += i->GetAsXmlText();
    return x + u"</joinitemlist>";
}

void TKxJoinItemList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TKxJoinItem* i : Items_) i->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

void TKxJoinItemList::p3_subnode() {
    // The items get the list as their parent and no offset, unlike in TKxJoin::p3_subnode, which
    // lays them out under the join itself.
    for (TKxJoinItem* i : Items_) i->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

TKxJoinList::TKxJoinList(bool ownsItems) : TKx_Node(nullptr), OwnsItems_(ownsItems) {
    NodeTag = T_JoinList;
}

TKxJoinList::~TKxJoinList() {
    // Deleting a join also deletes its item list, which the join holds through a unique_ptr.
    if (OwnsItems_)
        for (TKxJoin* j : Items_) delete j;
}

// Same contract as the item list: the index is returned, and entries must be non-null and, in an
// owning list, unique.
int TKxJoinList::Add(TKxJoin* join) {
    Items_.push_back(join);
    return Count() - 1;
}

void TKxJoinList::Clear() {
    if (OwnsItems_)
        for (TKxJoin* j : Items_) delete j;
    Items_.clear();
}

TKxJoin* TKxJoinList::GetItem(int index) const {
    return index >= 0 && index < Count() ? Items_[static_cast<std::size_t>(index)] : nullptr;
}

void TKxJoinList::Remove(int index) {
    TKxJoin* j = GetItem(index);
    if (j == nullptr) return;
    // The entry leaves the list before it is deleted, so the list never holds a dangling pointer.
    // A list without ownership leaves the join alive for its other holders.
    Items_.erase(Items_.begin() + index);
    if (OwnsItems_) delete j;
}

// Collects only tables that stand directly at the head of a FROM entry. Tables inside nested joins
// or join items are not added.
void TKxJoinList::AddTableToList(TKxTableList* list) {
    for (TKxJoin* j : Items_)
        if (j->JoinTable != nullptr) list->Add(j->JoinTable);
}

// Stops at the first entry that held the table, so one call clears at most one reference.
bool TKxJoinList::TableToNilInJoinList(TKxTable* table) {
    for (TKxJoin* j : Items_)
        if (j->TableToNil(table)) return true;
    return false;
}

WideString TKxJoinList::GetAsXmlText() {
    WideString x = u"<joinlist>";
    for (TKxJoin* j : Items_) x += j->GetAsXmlText();
    return x + u"</joinlist>";
}

void TKxJoinList::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (int i = 0; i < Count(); ++i) {
            // The comma is stored on the entry that follows it, so it is visited just before that
            // entry, and one stored on the first entry is ignored.
            if (i > 0 && Items_[static_cast<std::size_t>(i)]->SeparatorToken != nullptr)
                Items_[static_cast<std::size_t>(i)]->SeparatorToken->Iterate(visitor);
            Items_[static_cast<std::size_t>(i)]->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// The FROM clause has its own style setting, chosen by the place this list was laid out for;
// elsewhere the general node setting applies. getcommaoption makes the same distinction.
TAlignStyle TKxJoinList::getalignoption() {
    if (p3_ownerlocations.contains(elfromclause)) return gFmtOpt->Select_fromclause_Style;
    return TKx_Node::getalignoption();
}

TLinefeedsCommaOption TKxJoinList::getcommaoption() {
    if (p3_ownerlocations.contains(elfromclause)) return gFmtOpt->Select_fromclause_Comma;
    return TKx_Node::getcommaoption();
}

void TKxJoinList::p3_linebreak() {
    const TAlignStyle style = getalignoption();
    const TLinefeedsCommaOption comma = getcommaoption();
    // Starts at 1 because the first entry has no comma before it.
    for (int i = 1; i < Count(); ++i)
        p3_formatlfcomma(Items_[static_cast<std::size_t>(i)]->SeparatorToken, style, comma, 0, 0);
}

// With commas at the start of the line, moves each comma left by its own width, so that the entry
// text lines up and the comma hangs in front of it. Other comma styles, or commaInsideList, leave
// the spacing as it is.
void TKxJoinList::p3_align() {
    const TLinefeedsCommaOption comma = getcommaoption();
    if (gFmtOpt->commaInsideList || (comma != lfBeforeComma && comma != lfbeforeCommaWithSpace))
        return;
    for (int i = 1; i < Count(); ++i) {
        TSourceToken* sep = Items_[static_cast<std::size_t>(i)]->SeparatorToken;
        if (sep == nullptr) continue;
        // With 5 spaces before and 1 after, the comma and its space take two columns, so 5 - 1 - 1
        // = 3 remain; with none after, 4 remain. The shift is relative to the present value, so a
        // second run would move the comma again. Results below 0 become 0.
        int before = sep->pp_spacebefore() - 1;
        if (sep->pp_spaceafter() == 1) --before;
        sep->setpp_spacebefore(before < 0 ? 0 : before);
    }
}

void TKxJoinList::p3_subnode() {
    // Later entries are offset to allow for the comma at the start of their line; the first entry
    // has none and stays at 0.
    const int indent = offsetduetolfcomma(getalignoption(), getcommaoption());
    for (int i = 0; i < Count(); ++i)
        Items_[static_cast<std::size_t>(i)]->ppv3(this, false, i == 0 ? 0 : indent, 0, nullptr,
                                                  elUnknown);
}

}  // namespace zant
