// Constants, identifiers and sort items (see the header).
#include "nodes/u_parsenodes_clause.h"

#include "core/kxbasetype_text.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

using namespace parsenodes;

namespace {

// Turns constants, identifiers and sort items back into text and XML, walks them for visitors and
// hands sort expressions on for analysis and layout. For a constant, ConstKind picks the words
// twice over: buildText serves the plain and pretty text, xmlParts serves the XML and the walk,
// and GetStartToken repeats part of that choice, so a new kind may need a branch in all three. A
// sort item switches on ItemKind in the same way in its text and its walk. Field and table marks
// of an identifier live on its token, not on the node.
bool isOracleDateKind(TNodeTag kind) {
    switch (kind) {
        case T_OracleDate:
        case T_OracleIntervalYear:
        case T_OracleIntervalMonth:
        case T_OracleIntervalDay:
        case T_OracleIntervalHour:
        case T_OracleIntervalMinute:
        case T_OracleIntervalSecond:
        case T_OracleTimeStamp:
            return true;
        default:
            return false;
    }
}

/// Kinds whose text is every raw token: bind variables (":a" or ": a"), the SQL Server current
/// date words, the Oracle date, interval and time stamp literals, DB2 special registers.
bool writesAllRawTokens(TNodeTag kind) {
    return kind == T_BindV || kind == T_Mssql_CurrentDate || kind == T_Mssql_CurrentTimestamp ||
           kind == T_Db2SpecialRegister || isOracleDateKind(kind);
}

// The blank goes before every token but the first, so DATE and '2020-01-01' give DATE '2020-01-01'
// with no blank at either end, and a node without raw tokens gives an empty text.
WideString rawTokensText(TKx_Node* node, bool pretty) {
    WideString text;
    for (int i = 0; i < rawCount(node); ++i) {
        if (i > 0) text += DmChars;
        text += tokenText(rawToken(node, i), pretty);
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKx_Const

TKx_Const::TKx_Const(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_Const; }

// An ordinary constant falls through to the last line and writes raw token 0. _stConst is not read
// here, so the constant's word has to be in RawTokens to appear in the text.
WideString TKx_Const::buildText(bool pretty) {
    if (writesAllRawTokens(ConstKind)) return rawTokensText(this, pretty);
    if (ConstKind == T_MySQLInterval) {
        // INTERVAL 1 DAY
        WideString text = tokenText(_stInterval(), pretty);
        appendWord(text, nodeText(IntervalExpr(), pretty));
        appendWord(text, tokenText(_stIntervalUnit(), pretty));
        return text;
    }
    if (ConstKind == T_Db2SequenceValue) {
        // NEXT VALUE FOR seq
        WideString text = rawTokensText(this, pretty);
        // The words before the name come from RawTokens and the name from its own node. A name
        // that was also among the raw tokens would be written twice.
        appendWord(text, nodeText(SequenceName(), pretty));
        return text;
    }
    return tokenText(rawToken(this, 0), pretty);
}

WideString TKx_Const::GetAsText() {
    // An assigned text replaces the whole constant, whatever its kind; the tokens are consulted
    // only while it is empty.
    if (!AssignedText().empty()) return AssignedText();
    return buildText(false);
}

WideString TKx_Const::GetAsPrettyText() { return buildText(true); }

// The interval and sequence branches add their node and token fields without a test, so the list
// can hold nullptr entries and its users have to cope with them. Only the last branch tests its
// token first.
std::vector<TKxVisitedAbs*> TKx_Const::xmlParts() {
    std::vector<TKxVisitedAbs*> parts;
    auto addAllRaw = [&] {
        for (int i = 0; i < rawCount(this); ++i) parts.push_back(rawToken(this, i));
    };
    if (ConstKind == T_Mssql_CurrentDate || ConstKind == T_Mssql_CurrentTimestamp) {
        // CURRENT_DATE written as two words; a single word gives no part.
        if (rawCount(this) >= 2) {
            parts.push_back(rawToken(this, 0));
            parts.push_back(rawToken(this, 1));
        }
    } else if (isOracleDateKind(ConstKind) || ConstKind == T_Db2SpecialRegister) {
        addAllRaw();
    } else if (ConstKind == T_MySQLInterval) {
        parts.push_back(_stInterval());
        parts.push_back(IntervalExpr());
        parts.push_back(_stIntervalUnit());
    } else if (ConstKind == T_Db2SequenceValue) {
        // NEXT VALUE FOR seq gives four parts: three raw tokens, then the node of the sequence.
        addAllRaw();
        parts.push_back(SequenceName());
    } else if (TSourceToken* first = rawToken(this, 0)) {
        parts.push_back(first);
    }
    return parts;
}

WideString TKx_Const::GetAsXmlText() {
    WideString text = u"<const>";
    for (TKxVisitedAbs* part : xmlParts()) {
        // A break comes before each part and once more before the closing tag. The text is moved
        // in and must be assigned back, or it would be left in a moved-from state.
        text = PPAddLinebreak(std::move(text));
        if (TSourceToken* t = asToken(part))
            text += t->GetAsXmlText();
        else if (TKx_Node* n = asNode(part))
            text += n->GetAsXmlText();
    }
    text = PPAddLinebreak(std::move(text));
    text += u"</const>";
    return text;
}

// An explicit StartToken wins. Otherwise the choice follows xmlParts: a current date word with a
// single raw token has no part there and so no start token here, and a MySQL interval starts at
// its own field, not at a raw token.
TSourceToken* TKx_Const::GetStartToken() {
    if (StartToken != nullptr) return StartToken;
    if (ConstKind == T_Mssql_CurrentDate || ConstKind == T_Mssql_CurrentTimestamp)
        return rawCount(this) >= 2 ? rawToken(this, 0) : nullptr;
    if (ConstKind == T_MySQLInterval) return _stInterval();
    return rawToken(this, 0);
}

void TKx_Const::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        // The walk takes its children from the list the XML uses, so a change to xmlParts alters
        // both.
        for (TKxVisitedAbs* part : xmlParts()) visit(part, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKx_Ident

TKx_Ident::TKx_Ident(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_Ident;
    SetAssignedText(WideString());
}

WideString TKx_Ident::GetAsText() { return tokenText(_stIdent, false); }

WideString TKx_Ident::GetAsPrettyText() { return tokenText(_stIdent, true); }

WideString TKx_Ident::GetAsXmlText() {
    return _stIdent != nullptr ? _stIdent->GetAsXmlText() : WideString();
}

void TKx_Ident::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(_stIdent, visitor);
        visitor->PostExecute(this);
    });
}

// The mark is read from the token, so other nodes that point at the same token see the same
// answer.
bool TKx_Ident::IsField() const { return _stIdent != nullptr && _stIdent->DBObjType == ttObjField; }

bool TKx_Ident::IsTable() const { return _stIdent != nullptr && _stIdent->DBObjType == ttObjTable; }

// The first mark wins: after MarkFieldToken has set ttObjField, a later MarkTableToken finds the
// token no longer ttObjUnknown and leaves it a column.
void TKx_Ident::markToken(TDBObjType kind) {
    if (_stIdent == nullptr || _stIdent->DBObjType != ttObjUnknown) return;
    if (_stIdent->TokenType == ttSqlVar) return;
    _stIdent->DBObjType = kind;
}

void TKx_Ident::MarkFieldToken(TKxComponent*) { markToken(ttObjField); }

void TKx_Ident::MarkTableToken(TKxComponent*) { markToken(ttObjTable); }

// ---------------------------------------------------------------------------------------------
// TKx_SortGroupBy

TKx_SortGroupBy::TKx_SortGroupBy(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_SortGroupBy;
}

// Text, walk and layout all ask this one method, which keeps them agreed on when the expression
// belongs to the item. The result is nullptr for forms 2 and 3 as well as for a subquery.
TKx_Node* TKx_SortGroupBy::writtenSortExpr() const {
    if (ItemKind != 1 || IsA(SortExpr, T_SelectStmt)) return nullptr;
    return SortExpr;
}

WideString TKx_SortGroupBy::buildText(bool pretty) {
    WideString text;
    switch (ItemKind) {
        case 1:
            // a DESC NULLS LAST; over a subquery only " DESC" (the statement writes the subquery)
            text = nodeText(writtenSortExpr(), pretty);
            if (_stSortOrder != nullptr) appendWord(text, tokenText(_stSortOrder, pretty));
            if (_stUsingOperator != nullptr) appendWord(text, tokenText(_stUsingOperator, pretty));
            // The test reads Int1 of the node, not the copy in NullsKind. Iterate makes the same
            // test, so the NULLS words are walked exactly when they are written.
            if (NullsNode != nullptr && NullsNode->Int1 != 0) {
                appendWord(text, tokenText(rawToken(NullsNode, 0), pretty));
                appendWord(text, tokenText(rawToken(NullsNode, 1), pretty));
            }
            return text;
        case 2:
            text = tokenText(_stOrder, pretty);
            appendWord(text, tokenText(_stOf, pretty));
            appendWord(text, nodeText(Designator, pretty));
            return text;
        case 3:
            text = tokenText(_stInput, pretty);
            appendWord(text, tokenText(_stSequence, pretty));
            return text;
        default:
            return text;
    }
}

WideString TKx_SortGroupBy::GetAsText() { return buildText(false); }

WideString TKx_SortGroupBy::GetAsPrettyText() { return buildText(true); }

// Children are visited in the order buildText writes them; a change to one switch needs the same
// change in the other. An ItemKind outside 1 to 3 visits no child, but the visitor still gets its
// three calls for the item itself.
void TKx_SortGroupBy::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        switch (ItemKind) {
            case 1:
                visit(writtenSortExpr(), visitor);
                visit(_stSortOrder, visitor);
                visit(_stUsingOperator, visitor);
                if (NullsNode != nullptr && NullsNode->Int1 != 0) {
                    visit(rawToken(NullsNode, 0), visitor);
                    visit(rawToken(NullsNode, 1), visitor);
                }
                break;
            case 2:
                visit(_stOrder, visitor);
                visit(_stOf, visitor);
                visit(Designator, visitor);
                break;
            case 3:
                visit(_stInput, visitor);
                visit(_stSequence, visitor);
                break;
            default:
                break;
        }
        visitor->PostExecute(this);
    });
}

void TKx_SortGroupBy::doParse(TCustomSqlStatement* statement, TKxOwnerLocation location) {
    if (ItemKind != 1) return;
    // The cast gives nullptr for an absent expression and for a node that is not an expression,
    // and both are then passed over.
    if (auto* expr = dynamic_cast<TKxCustomExpression*>(SortExpr))
        expr->doParse(statement, location, true, nullptr);
}

void TKx_SortGroupBy::p3_subnode() {
    if (TKx_Node* expr = writtenSortExpr()) expr->ppv3(this, false, 0, 0, nullptr, elUnknown);
}

}  // namespace zant
