// TCreateViewSqlStatement and TCreateIndexSqlStatement: binding of the raw CREATE VIEW and
// CREATE INDEX nodes, their walks, rebuilt texts and layouts.
//
//   create view dbo.v with schemabinding as select a from dbo.t
//
//   CREATE VIEW dbo.v
//   WITH SCHEMABINDING
//   AS
//     SELECT a
//     FROM   dbo.t
//
//   create unique index ix on dbo.t (a desc, b) include (c)
//
//   CREATE UNIQUE INDEX ix
//     ON dbo.t (a DESC, b)
//     INCLUDE (c)
#include "statements/ddlstatement.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_ddlclause.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_query.h"
#include "platform/widecase.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using parsenodes::breakBefore;
using parsenodes::itemAt;
using parsenodes::rawCount;
using parsenodes::rawToken;
using parsenodes::separatorOf;
using parsenodes::visit;

const WideString crlf(return_code);

// Runs a binding step; an exception becomes the statement's error entry and -1.
template <typename Step>
int bindGuarded(TCustomSqlStatement* statement, Step&& step) {
    try {
        step();
        statement->Parsed = true;
        return 0;
    } catch (const std::exception& e) {
        statement->Parsed = false;
        statement->SetErrorMessage(spError, FromUtf8(e.what()), u"fatal error 100090", -1, -1);
        return -1;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CREATE VIEW

TCreateViewSqlStatement::TCreateViewSqlStatement(TDbVendor vendor, TSqlStatementType type)
    : TCustomSqlStatement(vendor) {
    // The node tag is fixed, while the statement type is the caller's, so one class can serve
    // several statement types. rawView() demands this same tag of the root.
    NodeTag = T_CreateViewStmt;
    SqlStatementType = type;
}

// The tag and the dynamic type must both match. Callers treat nullptr as "not a view node" and
// either return or fall back to the base class.
TKx_CreateViewSqlStatement* TCreateViewSqlStatement::rawView() const {
    return Root != nullptr && Root->NodeTag == T_CreateViewStmt
               ? dynamic_cast<TKx_CreateViewSqlStatement*>(Root)
               : nullptr;
}

WideString TCreateViewSqlStatement::GetViewName() const {
    return ViewNameAttr != nullptr ? ViewNameAttr->GetAsText() : WideString();
}

// The raw tokens are the words before VIEW (CREATE, ALTER or CREATE OR ALTER), VIEW and AS.
// Oracle's are CREATE, VIEW and AS, then OR and REPLACE when written.
std::vector<TSourceToken*> TCreateViewSqlStatement::leadingTokens() const {
    std::vector<TSourceToken*> words;
    TKx_CreateViewSqlStatement* r = rawView();
    if (DBVendor == DbVOracle) {
        if (TSourceToken* create = rawToken(r, 0)) words.push_back(create);
        for (int i = 3; i < rawCount(r); ++i) words.push_back(rawToken(r, i));
        return words;
    }
    // The last two raw tokens, VIEW and AS, are left off. CREATE OR ALTER VIEW ... AS has five
    // tokens, so indexes 0 to 2 are taken; CREATE VIEW ... AS has three and gives only index 0.
    for (int i = 0; i + 2 < rawCount(r); ++i) words.push_back(rawToken(r, i));
    return words;
}

// Outside Oracle the number of words before VIEW varies, so it is counted from the end: index 3 of
// five tokens for CREATE OR ALTER VIEW, index 1 of three for CREATE VIEW. Oracle appends OR and
// REPLACE behind AS, so there the index is fixed. asToken() follows the same scheme.
TSourceToken* TCreateViewSqlStatement::viewToken() const {
    TKx_CreateViewSqlStatement* r = rawView();
    if (DBVendor == DbVOracle) return rawToken(r, 1);
    return rawToken(r, rawCount(r) - 2);
}

TSourceToken* TCreateViewSqlStatement::asToken() const {
    TKx_CreateViewSqlStatement* r = rawView();
    if (DBVendor == DbVOracle) return rawToken(r, 2);
    return rawToken(r, rawCount(r) - 1);
}

// Gives the first clause present, in the order alias, object view, XMLType view, or nullptr when
// there is none. The walk, the rebuilt text and the layout all ask here, so they agree on the
// clause they handle.
TKx_Node* TCreateViewSqlStatement::oracleViewClause() const {
    TKx_CreateViewSqlStatement* r = rawView();
    if (r == nullptr) return nullptr;
    if (r->ViewAliasClause != nullptr) return r->ViewAliasClause;
    if (r->ObjectViewClause != nullptr) return r->ObjectViewClause;
    return r->XmlTypeViewClause;
}

// Runs at the start of each binding. Without the reset, binding again to a view that has no query
// would keep the pointer to the earlier one.
void TCreateViewSqlStatement::clear() {
    SubQuery = nullptr;  // owned by yaccobj
    TCustomSqlStatement::clear();
}

// The root is checked before anything changes: with a root of another kind the result is -1 and
// the earlier binding stays as it was. After that check the old state is cleared before the new
// parts are bound.
int TCreateViewSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_CreateViewSqlStatement* r = rawView();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindGuarded(this, [&] {
        ReplaceOption = r->ReplaceOption;
        ForceOption = r->ForceOption;
        ViewNameAttr = r->ViewName;
        if (ViewNameAttr != nullptr) ViewNameAttr->doParse(this, this, elCreateView);
        column_list = r->ColumnList;
        AliasClause = r->ViewAliasClause;
        if (DBVendor == DbVOracle) {
            markKeyword(r->_stForce);
            markKeyword(r->_stEditioning);
            for (TSourceToken* word : leadingTokens()) markKeyword(word);  // REPLACE
            // WITH READ ONLY, WITH CHECK OPTION: OPTION and ONLY come as names; the name after
            // CONSTRAINT stays a name.
            for (int i = 0; i < rawCount(r->RestrictionNode); ++i) {
                TSourceToken* word = rawToken(r->RestrictionNode, i);
                // In WITH CHECK OPTION CONSTRAINT c the word at index 4 follows "constraint" and
                // is skipped, while indexes 0 to 3 are marked. The i > 0 test keeps the look back
                // inside the list.
                if (i > 0 && MySameText(rawToken(r->RestrictionNode, i - 1)->AsText, u"constraint"))
                    continue;
                markKeyword(word);
            }
        }
        // The call to the free function needs its namespace, because inside this class the member
        // asToken(), which takes no argument, hides it.
        if (auto* attributes = dynamic_cast<TKx_CreateViewAttribute*>(r->ViewAttributes))
            if (attributes->Attributes != nullptr)
                for (TKxVisitedAbs* word : attributes->Attributes->Items) markKeyword(zant::asToken(word));
        ViewRestriction = r->ViewRestriction;
        RestrinctionCntName = r->RestrictionConstraintName;
        // These early returns leave only the binding step, so a view without a query still counts
        // as parsed. The checks below apply to DbVMssql alone.
        if (r->Query == nullptr) return;
        SubQuery = makeSubqueryStatement(r->Query, this);
        if (SubQuery == nullptr || DBVendor != DbVMssql) return;
        // The reports below are placed at the first token of the query, not at the offending
        // clause. Without a start token the text is empty and the position is -1, -1.
        TSourceToken* first = SubQuery->GetStartToken();
        auto report = [&](const char16_t* message) {
            ParseErrorMessageHandle(spError, message, first != nullptr ? first->AsText : WideString(),
                                    first != nullptr ? first->LineNo : -1,
                                    first != nullptr ? first->ColumnNo : -1);
        };
        // ORDER BY is accepted together with TOP: "select top 10 a from t order by a" passes, and
        // the same query without "top 10" is reported. The three tests are independent of each
        // other, so one query can fail more than one.
        if (SubQuery->SortClause != nullptr && SubQuery->topclause == nullptr)
            report(u"a view definition cannot include an ORDER BY clause unless there is also a "
                   u"TOP clause in the select list of the SELECT statement");
        // INTO, like OPTION below, is looked for in the bound query and in the raw node; finding
        // it in either place is enough for the report.
        if (SubQuery->IntoClause != nullptr || r->Query->IntoList != nullptr)
            report(u"a view definition cannot include INTO keyword");
        if (SubQuery->MssqlOptionClause != nullptr || r->Query->OptionClause != nullptr)
            report(u"a view definition cannot include OPTION clause");
    });
}

// Visits the parts in the order they are written, which differs from the raw token order: Oracle's
// OR and REPLACE stand behind AS in the node but come right after CREATE here. Without a bound
// view node the base class does the walk.
void TCreateViewSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_CreateViewSqlStatement* r = rawView();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* word : leadingTokens()) visit(word, visitor);
        visit(r->_stForce, visitor);
        visit(r->_stEditioning, visitor);
        visit(viewToken(), visitor);
        visit(ViewNameAttr, visitor);
        if (column_list != nullptr) {
            visit(rawToken(r->ColumnListNode, 0), visitor);
            for (int i = 0; i < column_list->Count(); ++i) {
                // A separator is kept on the item it precedes, so in "a, b" the comma belongs to b
                // and is visited just before it. The first item has none to visit. The brackets
                // are tokens 0 and 1 of the list node.
                if (i > 0) visit(separatorOf(itemAt(column_list, i)), visitor);
                visit(itemAt(column_list, i), visitor);
            }
            visit(rawToken(r->ColumnListNode, 1), visitor);
        }
        visit(oracleViewClause(), visitor);
        visit(r->ViewAttributes, visitor);
        visit(asToken(), visitor);
        if (SubQuery != nullptr) SubQuery->Iterate(visitor);
        if (ViewRestriction != vrtNone && r->RestrictionNode != nullptr)
            for (int i = 0; i < rawCount(r->RestrictionNode); ++i)
                visit(rawToken(r->RestrictionNode, i), visitor);
        visitor->PostExecute(this);
    });
}

void TCreateViewSqlStatement::BuildSql() {
    TKx_CreateViewSqlStatement* r = rawView();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    // The leading words are written as they stand: ALTER VIEW stays ALTER VIEW.
    WideString text;
    for (TSourceToken* word : leadingTokens()) {
        if (!text.empty()) text += u" ";
        text += word->AsText;
    }
    // Oracle's OR REPLACE is among the leading words as written.
    if (ReplaceOption == rotReplace && DBVendor != DbVOracle) text += u" or replace";
    if (ForceOption == fotForce) text += u" force";
    if (ForceOption == fotNoForce) text += u" noforce";
    if (r->_stEditioning != nullptr) text += u" " + r->_stEditioning->AsText;
    if (TSourceToken* view = viewToken()) text += u" " + view->AsText;
    text += u" " + GetViewName();
    if (column_list != nullptr) text += crlf + u"(" + GetColumnListStr(column_list) + u")";
    if (TKx_Node* clause = oracleViewClause()) text += crlf + clause->GetAsText();
    if (r->ViewAttributes != nullptr) text = PPAddLinebreak(std::move(text)) + r->ViewAttributes->GetAsText();
    if (SubQuery != nullptr) text += u" as" + crlf + SubQuery->GetAsText();
    // The restriction is written from its enum value with fixed words, so the case of the source
    // words is lost here. The constraint name after the switch is added whenever it is not empty,
    // whatever the restriction is.
    switch (ViewRestriction) {
        case vrtWithReadOnly: text += crlf + u" with read only"; break;
        case vrtWithCheckOption: text += crlf + u" with check option"; break;
        case vrtWithCascadedCheckOption: text += crlf + u" with cascaded check option"; break;
        case vrtWithLocalCheckOption: text += crlf + u" with Local check option"; break;
        default: break;
    }
    if (!RestrinctionCntName.empty()) text += u" constraint " + RestrinctionCntName;
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

void TCreateViewSqlStatement::p3_linebreak() {
    TKx_CreateViewSqlStatement* r = rawView();
    if (r == nullptr) return;
    // AS and the restriction go to the margin, while p3_subnode() indents the query by IdentLen.
    // Together they give the layout shown at the top, with SELECT set in under AS.
    breakBefore(asToken(), 0);
    if (ViewRestriction != vrtNone && r->RestrictionNode != nullptr)
        breakBefore(rawToken(r->RestrictionNode, 0), 0);
}

void TCreateViewSqlStatement::p3_subnode() {
    TKx_CreateViewSqlStatement* r = rawView();
    if (r == nullptr) return;
    if (TKx_Node* clause = oracleViewClause()) clause->ppv3(this, true, 0, 0, nullptr, elUnknown);
    if (r->ViewAttributes != nullptr) r->ViewAttributes->ppv3(this, true, 0, 0, nullptr, elUnknown);
    if (SubQuery != nullptr) SubQuery->ppv3(this, true, gFmtOpt->IdentLen, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// CREATE INDEX

TCreateIndexSqlStatement::TCreateIndexSqlStatement(TDbVendor vendor)
    : TCustomSqlStatement(vendor), JoinList(std::make_unique<TKxJoinList>(false)) {
    NodeTag = T_CreateIndexStmt;
    SqlStatementType = sstCreateIndex;
    // The table object exists from construction on and is emptied, not replaced, by clear(). That
    // is why clear(), the binding and BuildSql() use it without a null test.
    Table = new TKxTable(this);
}

TCreateIndexSqlStatement::~TCreateIndexSqlStatement() = default;

TKx_CreateIndexSqlStatement* TCreateIndexSqlStatement::rawIndex() const {
    return Root != nullptr && Root->NodeTag == T_CreateIndexStmt
               ? dynamic_cast<TKx_CreateIndexSqlStatement*>(Root)
               : nullptr;
}

WideString TCreateIndexSqlStatement::GetIndexName() const {
    return IndexNameNode != nullptr ? IndexNameNode->GetAsText() : WideString();
}

void TCreateIndexSqlStatement::clear() {
    Table->clear();
    JoinList->Clear();
    TCustomSqlStatement::clear();
}

// Binds in the order options, name, table, key columns, join. As with views, a wrong root returns
// -1 before the earlier state is touched.
int TCreateIndexSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    TKx_CreateIndexSqlStatement* r = rawIndex();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindGuarded(this, [&] {
        if (r->IndexKind != ctoNone) CreateIndexOptions.include(r->IndexKind);
        if (r->_stClustered != nullptr) {
            // The word itself decides the option; any other text in this token adds neither.
            // BuildSql() writes the token's own text, not the option.
            if (MySameText(r->_stClustered->AsText, u"CLUSTERED"))
                CreateIndexOptions.include(ctoclustered);
            else if (MySameText(r->_stClustered->AsText, u"NONCLUSTERED"))
                CreateIndexOptions.include(ctononclustered);
        }
        IndexNameNode = r->IndexName;
        if (DBVendor == DbVOracle) markKeyword(r->_stIndexKind);  // BITMAP
        if (auto* options = dynamic_cast<TKx_CreateIndexOption*>(r->ClauseAfterColumns))
            if (options->IncludePart != nullptr) markKeyword(options->IncludePart->IncludeKeyword);
        // The table is bound by its name alone: the same raw node serves as its attribute and as
        // its source node.
        Table->TableType = lttAttr;
        Table->TableAttr = r->TableName;
        Table->SourceNode = r->TableName;
        if (r->ElementList != nullptr) analyzeElementList(r->ElementList);
        if (r->JoinClause != nullptr) {
            // The join is parsed before it is added, so an exception there leaves JoinList without
            // it. A null result adds nothing.
            if (TKxJoin* join = AnalyzeJoin(this, r->JoinClause, nullptr, true)) {
                join->DoParse(this);
                JoinList->Add(join);
            }
        }
    });
}

// Turns each key column into a field. Entries without an expression are skipped, so field numbers
// count only the usable entries; BuildSql() pairs fields and entries by the same test, and the two
// must change together.
void TCreateIndexSqlStatement::analyzeElementList(TKx_List* list) {
    for (TKxVisitedAbs* entry : list->Items) {
        auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry));
        if (item == nullptr || item->Node1 == nullptr) continue;
        auto* field = new TKxField(this);
        ExpressionToField(this, item->Node1, field);
        field->SeparatorToken = item->SeparatorToken;
        getFields()->Add(field);
    }
}

void TCreateIndexSqlStatement::Iterate(TKxVisitorAbs* visitor) {
    TKx_CreateIndexSqlStatement* r = rawIndex();
    // The XML index forms keep some of their words outside the node: their tokens are walked.
    if (r == nullptr || !Parsed || r->IndexKind == ctoXML) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->_stCreate, visitor);
        visit(r->_stIndexKind, visitor);
        visit(r->_stClustered, visitor);
        visit(r->_stJoin, visitor);
        visit(r->_stIndex, visitor);
        visit(r->IndexName, visitor);
        visit(r->_stOn, visitor);
        visit(r->TableName, visitor);
        visit(r->_stFor, visitor);
        // The column list is walked through its raw nodes, not the fields, because the word after
        // a column (Token1, such as DESC) is kept only on the raw entry. As in the view's list,
        // each separator is visited before the item that carries it.
        if (r->ElementList != nullptr) {
            visit(r->_stLeftParen, visitor);
            for (int i = 0; i < r->ElementList->Count(); ++i) {
                auto* item = dynamic_cast<TKx_DummyNode*>(asNode(itemAt(r->ElementList, i)));
                if (item == nullptr) continue;
                if (i > 0) visit(item->SeparatorToken, visitor);
                visit(item->Node1, visitor);
                visit(item->Token1, visitor);
            }
            visit(r->_stRightParen, visitor);
        }
        visit(r->ClauseAfterColumns, visitor);
        visit(r->IndexProperties, visitor);
        // The raw join clause only tells that there is a join; the walk goes through the bound
        // joins.
        if (r->JoinClause != nullptr) JoinList->Iterate(visitor);
        VisitPassedOverTokens(visitor);
        visitor->PostExecute(this);
    });
}

void TCreateIndexSqlStatement::BuildSql() {
    TKx_CreateIndexSqlStatement* r = rawIndex();
    if (r == nullptr || !Parsed || r->IndexKind == ctoXML) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    WideString text = u"create";
    if (r->_stIndexKind != nullptr) text += u" " + r->_stIndexKind->AsText;
    if (r->_stClustered != nullptr) text += u" " + r->_stClustered->AsText;
    if (r->_stJoin != nullptr) text += u" join ";
    text += u" index " + GetIndexName();
    if (r->_stOn != nullptr) text += u" on " + Table->GetAsText();
    if (r->_stFor != nullptr) text += u" for ";
    TKxFieldList* fields = getFields();
    // The field count also guards the use of ElementList below: binding adds fields only from that
    // list, so a count above zero means the list is there.
    if (fields->Count() > 0) {
        WideString columns;
        int i = 0;
        for (TKxVisitedAbs* entry : r->ElementList->Items) {
            auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry));
            // i counts the fields already written, not the list entries, so a skipped entry does
            // not shift the pairing. The last test keeps GetField within range.
            if (item == nullptr || item->Node1 == nullptr || i >= fields->Count()) continue;
            if (i > 0) columns += u"," + crlf;
            columns += fields->GetField(i)->GetAsText();
            if (item->Token1 != nullptr) columns += u" " + item->Token1->AsText;
            ++i;
        }
        // Each column gets its own line: for (a desc, b) this adds "(", a line break, "a desc,", a
        // line break and "b)". The formatter's layout in p3_subnode() instead keeps the columns on
        // the line of ON.
        text += u"(" + crlf + columns + u")";
    }
    if (r->ClauseAfterColumns != nullptr)
        text = PPAddLinebreak(std::move(text)) + r->ClauseAfterColumns->GetAsText();
    if (r->IndexProperties != nullptr)
        text = PPAddLinebreak(std::move(text)) + r->IndexProperties->GetAsText();
    if (r->JoinClause != nullptr) {
        text += u" ";
        for (int i = 0; i < JoinList->Count(); ++i) {
            if (i > 0) text += u",";
            text += JoinList->GetItem(i)->GetAsText();
        }
    }
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

void TCreateIndexSqlStatement::p3_linebreak() {
    TKx_CreateIndexSqlStatement* r = rawIndex();
    if (r == nullptr) return;
    breakBefore(r->_stOn, gFmtOpt->IdentLen);
    // The first part of the group can start at the same token as the group itself. Its break is
    // then asked for twice with the same indent, which is harmless as long as both use IdentLen.
    if (r->ClauseAfterColumns != nullptr)
        breakBefore(r->ClauseAfterColumns->GetStartToken(), gFmtOpt->IdentLen);
    if (r->IndexProperties != nullptr)
        breakBefore(r->IndexProperties->GetStartToken(), gFmtOpt->IdentLen);
    // Each clause of the group starts a line, as the group's text writes them.
    if (auto* options = dynamic_cast<TKx_CreateIndexOption*>(r->ClauseAfterColumns))
        for (TKx_Node* part : {static_cast<TKx_Node*>(options->IncludePart),
                               static_cast<TKx_Node*>(options->WherePart),
                               static_cast<TKx_Node*>(options->WithPart),
                               static_cast<TKx_Node*>(options->OnPart)})
            if (part != nullptr) breakBefore(part->GetStartToken(), gFmtOpt->IdentLen);
}

// The key columns stay on the line of ON after their "(": re-indenting them onto a line of
// their own would leave "(" alone at the end of the ON line. No blank stands inside the
// brackets, whatever line breaks the input had there; a line after a comment in the list starts
// at the column after the "(":
//   ON t (a, -- newest first
//         b DESC)
void TCreateIndexSqlStatement::p3_subnode() {
    TKx_CreateIndexSqlStatement* r = rawIndex();
    if (r == nullptr) return;
    if (r->IndexProperties != nullptr)
        r->IndexProperties->ppv3(this, false, 0, 0, nullptr, elUnknown);
    if (r->ElementList == nullptr) return;
    for (TKxVisitedAbs* entry : r->ElementList->Items) {
        auto* item = dynamic_cast<TKx_DummyNode*>(asNode(entry));
        if (item != nullptr && item->Node1 != nullptr)
            item->Node1->ppv3(this, false, 0, 0, nullptr, elUnknown);
    }
    TSourceToken* open = r->_stLeftParen;
    TSourceToken* close = r->_stRightParen;
    // Both brackets must lie in the same token list, since the loop below uses their positions as
    // the bounds of one walk. Otherwise the spacing inside the brackets is left alone.
    if (open == nullptr || close == nullptr || open->Container == nullptr ||
        open->Container != close->Container)
        return;
    TSourceTokenList* list = open->Container;
    open->setpp_spaceafter(0);
    // The column just after the bracket. With ON at offset 0, as in the example above, "(" stands
    // at offset 5 and the column is 6, right under the a.
    const int32_t column = p3_TokenOffset(open, true) + 1;
    TSourceToken* previous = open;
    for (int i = open->PosInList + 1; i <= close->PosInList && i < list->Count(); ++i) {
        TSourceToken* t = list->GetItem(i);
        // Blanks and line ends are passed over without becoming the previous token. Thus a token
        // on the line after a comment still sees that comment as its predecessor.
        if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn) continue;
        // A double-hyphen comment runs to the end of its line, so whatever follows must start a
        // new one or it would become part of the comment. This test comes first, so it holds for
        // the closing bracket too.
        if (previous->TokenType == ttDoublehyphenComment) {
            t->setpp_linebreakbefore(1);
            t->setpp_spacebefore(column);
        } else if (t == close && !previous->IsComment()) {
            // Reached only when the token before the bracket is not a comment; after a block
            // comment the spacing stays as it was.
            close->Setpp_spacebefore_afterprevtoken(0);
        }
        previous = t;
    }
}

// ---------------------------------------------------------------------------------------------
// ALTER INDEX

TAlterIndexSqlStatement::TAlterIndexSqlStatement(TDbVendor vendor) : TCustomSqlStatement(vendor) {
    // This is the tag of the statement object. The raw root carries another one, T_AlterIndex, and
    // DoParseStatement() tests for that.
    NodeTag = T_AlterIndexStmt;
    SqlStatementType = sstAlterIndex;
}

void TAlterIndexSqlStatement::clear() {
    indexName = nullptr;
    tablename = nullptr;
    TCustomSqlStatement::clear();
}

int TAlterIndexSqlStatement::DoParseStatement(TCustomSqlStatement* owner) {
    auto* r = Root != nullptr && Root->NodeTag == T_AlterIndex ? dynamic_cast<TKx_AlterIndex*>(Root)
                                                                : nullptr;
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    // Only the two names are taken over from the raw node; no fields or options are bound.
    return bindGuarded(this, [&] {
        indexName = r->IndexName;
        tablename = r->TableName;
    });
}

// Joins the source tokens unchanged, whitespace tokens included where the list holds them. It uses
// neither the root nor Parsed, so it also works when binding failed; an empty list gives an empty
// text.
void TAlterIndexSqlStatement::BuildSql() {
    WideString text;
    for (int i = 0; i < SourceTokenList->Count(); ++i) text += SourceTokenList->GetItem(i)->AsText;
    SqlText = text;
}

}  // namespace zant
