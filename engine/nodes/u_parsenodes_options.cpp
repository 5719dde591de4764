// Hierarchical query, LIMIT, OPTION, GROUP_CONCAT and MySQL table option nodes (see the header).
#include "nodes/u_parsenodes_options.h"

#include "core/kxbasetype_text.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

using namespace parsenodes;

namespace {

/// The hints of an OPTION clause as dummy nodes (an item of another class is passed over).
TKx_DummyNode* hintAt(TKx_List* list, int i) {
    // Yields nullptr for an item that is not a TKx_DummyNode, so each caller tests the result
    // before reading its tokens. It serves the hints and also the value lists nested inside a
    // hint.
    return dynamic_cast<TKx_DummyNode*>(asNode(itemAt(list, i)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKx_hierarchial_query_clause

TKx_hierarchial_query_clause::TKx_hierarchial_query_clause(TKxComponent* AOwner)
    : TKx_Node(AOwner) {
    NodeTag = T_hierarchial_query_clause;
}

// Stores the pointers as given and takes no ownership. Pass startWithFirst as true only together
// with a START WITH condition: buildText and Iterate test StartWithCondition only when the flag is
// false, and otherwise handle the START WITH part without asking.
void TKx_hierarchial_query_clause::setElement(TSourceToken* startToken, TSourceToken* withToken,
                                              TSourceToken* connectToken, TSourceToken* byToken,
                                              TSourceToken* noCycleToken,
                                              TKx_Node* connectByCondition,
                                              TKx_Node* startWithCondition, bool startWithFirst) {
    _stStart = startToken;
    _stStartWith = withToken;
    _stConnect = connectToken;
    _stConnectBy = byToken;
    _stNoCycle = noCycleToken;
    ConnectByCondition = connectByCondition;
    StartWithCondition = startWithCondition;
    StartWithFirst = startWithFirst;
}

WideString TKx_hierarchial_query_clause::buildText(bool pretty) {
    WideString text;
    // A condition written after the text so far and a blank; in the pretty text its continuation
    // lines line up under its first character:
    //   CONNECT BY prior a = b
    //              AND c = d
    auto appendCondition = [&](TKx_Node* condition) {
        // The blank has to be in the text before GetPPLength(text) is taken below, because the
        // measured text must end exactly where the condition starts. Measured earlier, the
        // continuation lines would sit one column too far left.
        text += DmChars;
        if (!pretty) {
            text += nodeText(condition, false);
            return;
        }
        text += AdjustPos(nodeText(condition, true), GetPPLength(text));
    };
    auto appendConnectBy = [&] {
        text += tokenText(_stConnect, pretty);
        appendWord(text, tokenText(_stConnectBy, pretty));
        // NOCYCLE is the one optional word here, so it is tested first; it stands between BY and
        // the condition, as in CONNECT BY NOCYCLE prior a = b.
        if (_stNoCycle != nullptr) appendWord(text, tokenText(_stNoCycle, pretty));
        appendCondition(ConnectByCondition);
    };
    auto appendStartWith = [&] {
        text += tokenText(_stStart, pretty);
        appendWord(text, tokenText(_stStartWith, pretty));
        appendCondition(StartWithCondition);
    };
    // Source order is kept rather than normalised. With StartWithFirst false the START WITH part
    // is optional, and its condition alone decides whether the two keywords are written.
    if (StartWithFirst) {
        appendStartWith();
        text += DmChars;
        appendConnectBy();
    } else {
        appendConnectBy();
        if (StartWithCondition != nullptr) {
            text += DmChars;
            appendStartWith();
        }
    }
    return text;
}

WideString TKx_hierarchial_query_clause::GetAsText() { return buildText(false); }

WideString TKx_hierarchial_query_clause::GetAsPrettyText() { return buildText(true); }

// Walks the parts in the order in which buildText writes them and under the same conditions.
// Change the two together, or the visited tokens and the text drift apart.
void TKx_hierarchial_query_clause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        auto visitConnectBy = [&] {
            visit(_stConnect, visitor);
            visit(_stConnectBy, visitor);
            visit(_stNoCycle, visitor);
            visit(ConnectByCondition, visitor);
        };
        auto visitStartWith = [&] {
            visit(_stStart, visitor);
            visit(_stStartWith, visitor);
            visit(StartWithCondition, visitor);
        };
        if (StartWithFirst) {
            visitStartWith();
            visitConnectBy();
        } else {
            visitConnectBy();
            if (StartWithCondition != nullptr) visitStartWith();
        }
        visitor->PostExecute(this);
    });
}

void TKx_hierarchial_query_clause::p3_subnode() {
    auto layOut = [&](TKx_Node* condition, TSourceToken* anchor) {
        if (condition != nullptr) condition->ppv3(this, false, 0, 0, anchor, elUnknown);
    };
    // Both conditions are laid out against the same anchor, the first keyword of the clause, and
    // not each against its own keyword. An absent condition is skipped inside layOut.
    if (StartWithFirst) {
        layOut(StartWithCondition, _stStart);
        layOut(ConnectByCondition, _stStart);
    } else {
        layOut(ConnectByCondition, _stConnect);
        layOut(StartWithCondition, _stConnect);
    }
}

// ---------------------------------------------------------------------------------------------
// TKx_SelectLimitClause

TKx_SelectLimitClause::TKx_SelectLimitClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_SelectLimit_clause;
}

// The tokens present select the form: an OFFSET keyword means count first, an offset without the
// keyword means the comma form, and neither means a bare count. The comma form is joined without
// blanks, so offset 5 and count 10 give "5,10".
WideString TKx_SelectLimitClause::buildText(bool pretty) {
    WideString text;
    if (_stOffsetKeyword != nullptr) {
        // LIMIT 10 OFFSET 5
        text = tokenText(_stRowCount, pretty);
        appendWord(text, tokenText(_stOffsetKeyword, pretty));
        appendWord(text, tokenText(_stOffset, pretty));
        return text;
    }
    // LIMIT 5,10
    if (_stOffset != nullptr) {
        text += tokenText(_stOffset, pretty);
        text += tokenText(_stComma, pretty);
    }
    text += tokenText(_stRowCount, pretty);
    return text;
}

// Repeats the case order of buildText. The keyword must be tested before the offset, since
// _stOffset is also set in the OFFSET form and would otherwise select the comma form.
std::vector<TSourceToken*> TKx_SelectLimitClause::textTokens() const {
    if (_stOffsetKeyword != nullptr) return {_stRowCount, _stOffsetKeyword, _stOffset};
    if (_stOffset != nullptr) return {_stOffset, _stComma, _stRowCount};
    return {_stRowCount};
}

WideString TKx_SelectLimitClause::GetAsText() { return buildText(false); }

WideString TKx_SelectLimitClause::GetAsPrettyText() { return buildText(true); }

WideString TKx_SelectLimitClause::GetAsXmlText() {
    return u"<limitclause>" + GetAsPrettyText() + u"</limitclause>";
}

void TKx_SelectLimitClause::Iterate(TKxVisitorAbs* visitor) {
    for (TSourceToken* token : textTokens()) visit(token, visitor);
}

// ---------------------------------------------------------------------------------------------
// TKx_MssqlOptionClause

TKx_MssqlOptionClause::TKx_MssqlOptionClause(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_MssqlSelectOption;
}

// The single source for both the text and the walk of the clause. For the first example the flags
// are OPTION false, "(" true, HASH false, JOIN true, "," false, MAXDOP false, 1 true, ")" false,
// which gives "OPTION (HASH JOIN,MAXDOP 1)".
std::vector<std::pair<TSourceToken*, bool>> TKx_MssqlOptionClause::textTokens() const {
    // OPTION (HASH JOIN,MAXDOP 1)
    // OPTION (OPTIMIZE FOR ( @a = 1 , @b UNKNOWN ))
    std::vector<std::pair<TSourceToken*, bool>> tokens;
    auto add = [&](TSourceToken* token, bool blank) {
        // Absent tokens are dropped here, which lets GetAsText dereference every entry without a
        // null test.
        if (token != nullptr) tokens.emplace_back(token, blank);
    };
    add(_stOption, false);
    add(_stLeftParen, true);
    const int hintCount = Hints != nullptr ? Hints->Count() : 0;
    for (int i = 0; i < hintCount; ++i) {
        TKx_DummyNode* hint = hintAt(Hints, i);
        if (hint != nullptr) {
            add(hint->Token1, false);
            add(hint->Token2, true);
            add(hint->Token3, true);
            // Node5 and Token4 are read only for hints carrying this mark. In the OPTIMIZE FOR
            // example the opening "(" is the hint's third word and the closing ")" its Token4,
            // each with a blank before it.
            if (hint->Int1 == kOptionHintWithValues) {
                auto* values = dynamic_cast<TKx_List*>(hint->Node5);
                const int valueCount = values != nullptr ? values->Count() : 0;
                for (int v = 0; v < valueCount; ++v) {
                    TKx_DummyNode* value = hintAt(values, v);
                    if (value == nullptr) continue;
                    add(value->Token1, true);
                    add(value->Token2, true);
                    add(value->Token3, true);
                    // A separator is stored on the item that follows it, so the one after value v
                    // is read from item v + 1; the bound keeps that lookup inside the list. It
                    // gets a blank in front, unlike the comma between hints.
                    if (v + 1 < valueCount) add(separatorOf(itemAt(values, v + 1)), true);
                }
                add(hint->Token4, true);
            }
        }
        // No blank before this comma, and none after it either, because the next hint's Token1 is
        // added with false.
        if (i + 1 < hintCount) add(separatorOf(itemAt(Hints, i + 1)), false);
    }
    add(_stRightParen, false);
    return tokens;
}

WideString TKx_MssqlOptionClause::GetAsText() {
    WideString text;
    for (const auto& [token, blank] : textTokens()) {
        if (blank) text += DmChars;
        text += token->AsText;
    }
    return text;
}

WideString TKx_MssqlOptionClause::GetAsPrettyText() { return GetAsText(); }

void TKx_MssqlOptionClause::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        // Only the tokens are offered: the hint and value nodes that hold them never reach the
        // visitor themselves.
        for (const auto& entry : textTokens()) visit(entry.first, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKx_MySQLGroupConcat

void TKx_MySQLGroupConcat::Iterate(TKxVisitorAbs* visitor) {
    // The node's text is made from this walk, so the order of the visits is also the order of the
    // words in the text. ORDER, BY and the trailing word depend on OrderByList, and SEPARATOR
    // depends on its value, so that no keyword appears without its operand.
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(_stDistinct, visitor);
        IterateExprlist(Args, visitor);
        if (OrderByList != nullptr) {
            visit(_stOrder, visitor);
            visit(_stBy, visitor);
            IterateExprlist(OrderByList, visitor);
            visit(_stOrderTrailer, visitor);
        }
        if (_stSeparatorValue != nullptr) {
            visit(_stSeparator, visitor);
            visit(_stSeparatorValue, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TKx_MySQLGroupConcat::doParse(TKxComponent* statement, TKxOwnerLocation location) {
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(statement);
    if (stmt == nullptr) return;
    DoParseExprlist(Args, stmt, nullptr, location);
}

// ---------------------------------------------------------------------------------------------
// TKx_MySQLCreateTableOption

TKx_MySQLCreateTableOption::TKx_MySQLCreateTableOption(TKxComponent* AOwner)
    : TKx_Node(AOwner), NameGroup(new TKx_DummyNode(this)), ValueGroup(new TKx_DummyNode(this)) {
    NodeTag = T_MySQLCreateTableOption;
}

// NameGroup and ValueGroup are read here without a null test because the constructor makes both;
// they must stay set for the life of the node.
WideString TKx_MySQLCreateTableOption::buildText(bool pretty) {
    // ENGINE = InnoDB; UNION = (t1,t2); DEFAULT CHARACTER SET = utf8
    WideString text = tokenText(NameGroup->Token1, pretty);
    // The blank is added only after a non-empty first word, so an option whose Token1 gives no
    // text starts directly with Token2.
    if (NameGroup->Token2 != nullptr) {
        if (!text.empty()) text += DmChars;
        text += tokenText(NameGroup->Token2, pretty);
    }
    if (NameGroup->Token3 != nullptr) appendWord(text, tokenText(NameGroup->Token3, pretty));
    if (_stEquals != nullptr) appendWord(text, tokenText(_stEquals, pretty));
    appendWord(text, tokenText(ValueGroup->Token1, pretty));
    // A list in Node5 marks the parenthesised form: Token1 was then "(" and Token2 is ")". Both
    // are joined to the names without blanks, giving "(t1,t2)". Without a list Token1 was the
    // whole value and Token2 is ignored.
    if (auto* names = dynamic_cast<TKx_List*>(ValueGroup->Node5)) {
        text += NamelistAsPrettyText(names, false);
        text += tokenText(ValueGroup->Token2, pretty);
    }
    return text;
}

WideString TKx_MySQLCreateTableOption::GetAsText() { return buildText(false); }

WideString TKx_MySQLCreateTableOption::GetAsPrettyText() { return buildText(true); }

void TKx_MySQLCreateTableOption::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(NameGroup->Token1, visitor);
        visit(NameGroup->Token2, visitor);
        visit(NameGroup->Token3, visitor);
        visit(_stEquals, visitor);
        visit(ValueGroup->Token1, visitor);
        // Same test as in buildText, so the closing parenthesis is visited exactly when it is
        // written.
        if (auto* names = dynamic_cast<TKx_List*>(ValueGroup->Node5)) {
            IterateNamelist(names, visitor, true);
            visit(ValueGroup->Token2, visitor);
        }
        visitor->PostExecute(this);
    });
}

}  // namespace zant
