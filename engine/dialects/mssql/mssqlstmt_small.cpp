// The transaction, cursor, jump and error statements: BEGIN TRAN, SAVE TRAN, COMMIT, ROLLBACK,
// OPEN, CLOSE, DEALLOCATE, labels, GOTO, CONTINUE, BREAK, RAISERROR, THROW, FETCH and WAITFOR:
// binding, text, walk and layout.
#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace mssqlstmt;

// ---------------------------------------------------------------------------------------------
// Statements written as a run of words

void TMssqlWordStatement::BuildSql() { SqlText = wordsJoined(words(), false); }

// The subclass supplies nothing but words(): the same list gives the plain text, the laid-out text
// and the walk, so the order in an override of words() fixes all three. Entries may be null for
// words the statement lacks, as GlobalWord is in a plain OPEN, so wordsJoined and visitToken have
// to accept nulls.
WideString TMssqlWordStatement::GetAsPrettyText() {
    // A printer made by CreatePP answers instead.
    if (CustomPP() != nullptr) return CustomPP()->GetAsPrettyText();
    // Without a Root there are no words to ask for, so the result is an empty string. The check
    // has to come first because several words() overrides read Root's raw tokens directly.
    return Root == nullptr ? WideString() : wordsJoined(words(), true);
}

// The statement is announced before its words and closed after them, all within one VisitFrame.
// With no Root the visitor is not told of the statement at all.
void TMssqlWordStatement::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : words()) visitToken(t, visitor);
        visitor->PostExecute(this);
    });
}

// BEGIN TRAN ---------------------------------------------------------------------------------

TMssqlBeginTran::TMssqlBeginTran(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlBeginTran;
}

int TMssqlBeginTran::Bind() {
    // The static_cast relies on Root already being a BEGIN TRAN node. words() uses dynamic_cast
    // instead and answers an empty list when that does not hold.
    auto* raw = static_cast<_TMssqlBeginTran*>(Root);
    TransactionName = raw->TranName;
    MarkDescription = raw->MarkDescription;
    // Both flags are read off the presence of a token: BEGIN DISTRIBUTED TRAN t1 gives Distributed
    // true and WithMark false.
    WithMark = raw->WithToken != nullptr;
    Distributed = raw->DistributedToken != nullptr;
    // Absent words go into this list as nulls. The transaction name and the mark description are
    // left out because they are the user's own text, not keywords.
    MarkMssqlKeywords({raw->BeginToken, raw->DistributedToken, raw->TranToken, raw->WithToken,
                       raw->MarkToken});
    return 0;
}

std::vector<TSourceToken*> TMssqlBeginTran::words() const {
    auto* raw = dynamic_cast<_TMssqlBeginTran*>(Root);
    if (raw == nullptr) return {};
    // DistributedToken keeps its slot even when it is null, so a plain BEGIN TRAN still starts
    // with three entries.
    std::vector<TSourceToken*> out{raw->BeginToken, raw->DistributedToken, raw->TranToken};
    // T-SQL allows WITH MARK only after a transaction name, which is why the mark is nested under
    // the name. BEGIN DISTRIBUTED TRAN t1 WITH MARK 'x' yields 3 + 1 + 3 = 7 entries; without a
    // description the last one is null.
    if (raw->TranName != nullptr) {
        out.push_back(raw->TranName);
        if (raw->WithToken != nullptr)
            out.insert(out.end(), {raw->WithToken, raw->MarkToken, raw->MarkDescription});
    }
    return out;
}

// SAVE TRAN ----------------------------------------------------------------------------------

TMssqlSaveTran::TMssqlSaveTran(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlSaveTran;
}

int TMssqlSaveTran::Bind() {
    auto* raw = static_cast<_TMssqlDummyStmt*>(Root);
    KindNumber = raw->KindNumber;
    SavepointName = raw->NameToken;
    // The two keywords are the first two raw tokens of the node. The savepoint name comes from
    // NameToken and is not marked.
    MarkMssqlKeywords({rawTokenOf(Root, 0), rawTokenOf(Root, 1)});
    return 0;
}

std::vector<TSourceToken*> TMssqlSaveTran::words() const {
    // The keywords are read from Root again, but SavepointName is the field set by Bind, so the
    // list is complete only once Bind has run.
    return {rawTokenOf(Root, 0), rawTokenOf(Root, 1), SavepointName};
}

// COMMIT, ROLLBACK ---------------------------------------------------------------------------

TMssqlCommit::TMssqlCommit(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlCommit;
}

TMssqlRollback::TMssqlRollback(TDbVendor vendor) : TMssqlCommit(vendor) {
    // The base constructor has already stored the COMMIT type, and this assignment replaces it.
    // Binding and words are inherited, so a change to TMssqlCommit::Bind or words() changes
    // ROLLBACK as well.
    SqlStatementType = sstMssqlRollback;
}

int TMssqlCommit::Bind() {
    auto* raw = static_cast<_TMssqlDummyStmt*>(Root);
    // The kind tells what the second raw token is: nothing to keep for 1, WORK for 2, the
    // transaction word for 3 and 4. For COMMIT TRAN t1 TransactionWord becomes TRAN and WorkWord
    // null. Each of these cases sets both fields, so a second Bind leaves no word of an earlier
    // one behind.
    switch (raw->KindNumber) {
        case 1:
            WorkWord = nullptr;
            TransactionWord = nullptr;
            break;
        case 2:
            WorkWord = rawTokenOf(Root, 1);
            TransactionWord = nullptr;
            break;
        case 3:
        case 4:
            WorkWord = nullptr;
            TransactionWord = rawTokenOf(Root, 1);
            break;
        default:
            // An unlisted kind leaves both words as they were.
            break;
    }
    TransactionName = raw->NameToken;
    MarkMssqlKeywords({rawTokenOf(Root, 0), WorkWord, TransactionWord});
    return 0;
}

std::vector<TSourceToken*> TMssqlCommit::words() const {
    // After kinds 1 to 4 at most one of the two words is set, so one slot serves both. For a bare
    // COMMIT that slot is null.
    return {rawTokenOf(Root, 0), WorkWord != nullptr ? WorkWord : TransactionWord,
            TransactionName};
}

// OPEN, CLOSE, DEALLOCATE --------------------------------------------------------------------

TMssqlOpen::TMssqlOpen(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlOpen;
}

TMssqlClose::TMssqlClose(TDbVendor vendor) : TMssqlOpen(vendor) {
    SqlStatementType = sstMssqlClose;
}

TMssqlDeallocate::TMssqlDeallocate(TDbVendor vendor) : TMssqlOpen(vendor) {
    SqlStatementType = sstMssqlDeallocate;
}

int TMssqlOpen::Bind() {
    auto* raw = static_cast<_TMssqlDummyStmt*>(Root);
    Keyword = rawTokenOf(Root, 0);
    CursorName = raw->NameToken;
    // The second raw token is taken as GLOBAL only when the parser flagged it. Without the flag
    // that position holds another part of the statement, which must not be marked as a keyword.
    GlobalWord = raw->IsGlobal ? rawTokenOf(Root, 1) : nullptr;
    MarkMssqlKeywords({Keyword, GlobalWord});
    return 0;
}

int TMssqlDeallocate::Bind() {
    // The base step fills the keyword, the GLOBAL word and the cursor name; what is left is the
    // CURSOR word, which of these three statements DEALLOCATE alone binds.
    TMssqlOpen::Bind();
    CursorWord = static_cast<_TMssqlDummyStmt*>(Root)->CursorToken;
    MarkMssqlKeywords({CursorWord});
    return 0;
}

std::vector<TSourceToken*> TMssqlOpen::words() const {
    // One order serves all three statements. OPEN GLOBAL c gives OPEN, GLOBAL, null, c, the null
    // being the CURSOR word it does not have.
    return {Keyword, GlobalWord, CursorWord, CursorName};
}

// Labels, GOTO, CONTINUE, BREAK --------------------------------------------------------------

TMssqlLabel::TMssqlLabel(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlLabel;
}

int TMssqlLabel::Bind() {
    // The label's text is built by joining its tokens with nothing between them, so lbl and a
    // separate colon token become lbl:.
    WideString text;
    for (int i = 0; i < rawCount(Root); ++i) {
        TSourceToken* t = rawTokenOf(Root, i);
        // A comment between the name and the colon must not run into the label's text, nor have
        // its token type touched.
        if (isCommentToken(t)) continue;
        // The label is a name, spelled as at its GOTO:  lbl:  …  GOTO lbl
        if (t->TokenType == ttKeyWord && t->AsText != u":") t->TokenType = ttIdentifier;
        text += t->AsText;
    }
    setrawtextonly(TrimRightSpace(text));
    return 0;
}

std::vector<TSourceToken*> TMssqlLabel::words() const { return solidRawTokens(Root); }

TMssqlGoTo::TMssqlGoTo(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlGoto;
}

int TMssqlGoTo::Bind() {
    auto* raw = static_cast<_TMssqlDummyStmt*>(Root);
    MarkMssqlKeywords({rawTokenOf(Root, 0)});
    // The text is made of the keyword and the target alone, whatever stood between them in the
    // source. The target is not passed to MarkMssqlKeywords, since it is a name even when it is
    // spelled like a keyword.
    setrawtextonly(textOf(rawTokenOf(Root, 0)) + DmChars + textOf(raw->TargetToken));
    return 0;
}

std::vector<TSourceToken*> TMssqlGoTo::words() const {
    auto* raw = dynamic_cast<_TMssqlDummyStmt*>(Root);
    // With another kind of node the target is null and the keyword alone remains.
    return {rawTokenOf(Root, 0), raw != nullptr ? raw->TargetToken : nullptr};
}

TMssqlContinue::TMssqlContinue(TDbVendor vendor) : TMssqlWordStatement(vendor) {
    SqlStatementType = sstMssqlContinue;
}

TMssqlBreak::TMssqlBreak(TDbVendor vendor) : TMssqlContinue(vendor) {
    SqlStatementType = sstMssqlBreak;
}

// BREAK inherits this list; the first raw token is the statement's keyword in both cases.
std::vector<TSourceToken*> TMssqlContinue::words() const { return {rawTokenOf(Root, 0)}; }

// ---------------------------------------------------------------------------------------------
// RAISERROR

TMssqlRaiserror::TMssqlRaiserror(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstRaiserror;
}

TMssqlRaiserror::~TMssqlRaiserror() {
    // The two lists are allocated by Bind with new and belong to this object. OperandExpr is not
    // released here.
    delete ArgumentList;
    delete OptionList;
}

void TMssqlRaiserror::clear() {
    TMssqlStatement::clear();
    delete ArgumentList;
    // The pointers are nulled after the delete so that neither the destructor nor a later clear()
    // frees them twice.
    ArgumentList = nullptr;
    delete OptionList;
    OptionList = nullptr;
    OperandExpr = nullptr;
}

int TMssqlRaiserror::Bind() {
    auto* raw = static_cast<_TMssqlRaiserror*>(Root);
    MarkMssqlKeywords({raw->RaiserrorToken, raw->WithToken});
    // Form 1 is the parenthesised call, form 2 a first operand with an optional variable, form 3 a
    // first operand, a comma and a message expression. The argument list is built for form 1
    // alone. It overwrites the pointer without freeing an old list, so clear() has to come between
    // two binds.
    if (raw->Form == 1 && raw->Arguments != nullptr) {
        ArgumentList = new TKxExpressionList(raw->Arguments);
        DoParseExprlist(raw->Arguments, this, nullptr, elUnknown);
    }
    if (raw->WithToken != nullptr && raw->Options != nullptr) {
        // An option that is no token casts to null and is passed on as such.
        for (TKxVisitedAbs* item : raw->Options->Items)
            MarkMssqlKeywords({dynamic_cast<TSourceToken*>(item)});
        OptionList = new TKxNameList(raw->Options);
    }
    // The message items are folded into a single binary expression, which BuildSql, Iterate and
    // the layout step then treat as one operand.
    if (raw->MessageItems != nullptr) OperandExpr = listtobinaryexpr(this, raw->MessageItems);
    return 0;
}

void TMssqlRaiserror::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlRaiserror*>(Root);
    if (raw == nullptr) return;
    WideString text = textOf(raw->RaiserrorToken);
    // The branches have to stay in step with those in Iterate, so that the text and the walk cover
    // the same parts.
    if (raw->Form == 1) {
        text += DmChars + textOf(raw->OpenParenToken);
        if (raw->Arguments != nullptr) text += ExprlistAstext(raw->Arguments);
        text += textOf(raw->CloseParenToken);
    } else if (raw->Form == 2) {
        text += DmChars + textOf(raw->FirstOperand);
        if (raw->SecondVariable != nullptr) text += DmChars + raw->SecondVariable->AsText;
    } else if (raw->Form == 3) {
        // The comma follows the operand directly and the separator comes after it, as in 50001,
        // 'msg'.
        text += DmChars + textOf(raw->FirstOperand) + textOf(raw->CommaToken);
        if (OperandExpr != nullptr) text += DmChars + OperandExpr->GetAsText();
    }
    // The options may follow any of the three forms, so they are added after the branches.
    if (raw->WithToken != nullptr) {
        text += DmChars + raw->WithToken->AsText + DmChars;
        text += NamelistAsText(raw->Options, false);
    }
    SqlText = text;
}

void TMssqlRaiserror::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlRaiserror*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->RaiserrorToken, visitor);
        if (raw->Form == 1) {
            // The arguments are walked through the raw list, not through ArgumentList, so the walk
            // does not depend on that wrapper.
            visitToken(raw->OpenParenToken, visitor);
            VisitExprlist(raw->Arguments, visitor);
            visitToken(raw->CloseParenToken, visitor);
        } else if (raw->Form == 2) {
            visitToken(raw->FirstOperand, visitor);
            visitToken(raw->SecondVariable, visitor);
        } else if (raw->Form == 3) {
            visitToken(raw->FirstOperand, visitor);
            visitToken(raw->CommaToken, visitor);
            // Form 3 walks the expression built by Bind; before Bind the message is left out of
            // the walk.
            if (OperandExpr != nullptr) OperandExpr->Iterate(visitor);
        }
        if (raw->WithToken != nullptr) {
            visitToken(raw->WithToken, visitor);
            VisitNamelist(raw->Options, visitor);
        }
        visitor->PostExecute(this);
    });
}

namespace {

/// A wrapped list keeps one blank after each comma that ends no line: ('x', 16, 1).
void blankAfterCommas(TKx_List* list) {
    // A comma is stored with the item it precedes, so the first item has none to look at. For
    // ('x', 16, 1) the loop visits items 1 and 2 and finds the two commas.
    for (int i = 1; list != nullptr && i < list->Count(); ++i) {
        TKxVisitedAbs* item = list->GetItems(i);
        TSourceToken* comma = nullptr;
        // List items can be nodes or bare tokens, and the two keep their separator in different
        // places, so both casts are tried.
        if (auto* node = dynamic_cast<TKx_Node*>(item)) comma = node->SeparatorToken;
        if (auto* token = dynamic_cast<TSourceToken*>(item)) comma = token->GetSeparatorToken();
        // A comma that already has a blank or a line break after it keeps what the layout gave it.
        if (comma != nullptr && comma->pp_linebreakafter() == 0 && comma->pp_spaceafter() == 0)
            comma->setpp_spaceafter(1);
    }
}

}  // namespace

void TMssqlRaiserror::p3_subnode() {
    auto* raw = dynamic_cast<_TMssqlRaiserror*>(Root);
    if (raw == nullptr) return;
    // The arguments and the options wrap whatever the field-list style says.
    const TKxRunFieldListStyle wrapped(asWrapped);
    // The style object lives until the function returns, so all three layout calls below run under
    // the wrapped style.
    if (ArgumentList != nullptr) {
        ArgumentList->ppv3(this, false, 0, 0, raw->RaiserrorToken, elUnknown);
        // This must follow ppv3, because it looks at the line breaks the layout has just set.
        blankAfterCommas(raw->Arguments);
    }
    if (OptionList != nullptr) {
        OptionList->ppv3(this, false, 0, 0, raw->WithToken, elUnknown);
        blankAfterCommas(raw->Options);
    }
    if (OperandExpr != nullptr)
        OperandExpr->ppv3(this, false, 0, 0, raw->RaiserrorToken, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// FETCH

TMssqlFetch::TMssqlFetch(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlFetch;
}

void TMssqlFetch::clear() {
    TMssqlStatement::clear();
    // These pointers lead into the parse tree, which this object does not own, so they are dropped
    // and not deleted.
    Orientation = nullptr;
    CursorName = nullptr;
    IsGlobal = false;
    IntoClause = nullptr;
}

int TMssqlFetch::Bind() {
    auto* raw = static_cast<_TMssqlFetch*>(Root);
    FetchToken = rawTokenOf(Root, 0);
    // FETCH is the first raw token and becomes the start of the statement.
    setStartToken(FetchToken);
    CursorName = raw->CursorName;
    IsGlobal = raw->IsGlobal;
    IntoClause = raw->IntoClause;
    Orientation = raw->Orientation;
    MarkMssqlKeywords({FetchToken, IsGlobal ? rawTokenOf(Root, 1) : nullptr});
    // The orientation words sit in a node of their own, so the call above does not reach them; the
    // INTO word below is likewise marked through its own node.
    if (Orientation != nullptr) MarkMssqlRawKeywords(Orientation);
    if (raw->IntoClause != nullptr) MarkMssqlKeywords({raw->IntoClause->IntoToken});
    return 0;
}

void TMssqlFetch::BuildSql() {
    WideString text = textOf(FetchToken);
    // The orientation may be several words and is written as one run, ahead of GLOBAL and the
    // cursor name.
    if (Orientation != nullptr) text += DmChars + wordsJoined(solidRawTokens(Orientation), false);
    if (IsGlobal) text += DmChars + textOf(rawTokenOf(Root, 1));
    text += DmChars + textOf(CursorName);
    // The cast gives null for a FETCH without INTO, and the text then ends with the cursor name.
    if (auto* into = dynamic_cast<_TMssqlFetchInto*>(IntoClause)) {
        // INTO starts a new line, which makes the last line of the text just INTO and the
        // separator.
        text = PPAddLinebreak(std::move(text)) + textOf(into->IntoToken) + DmChars;
        // The width of that last line is measured before the variables are added. With a
        // one-character separator it is 5, which AdjustPos receives as the offset for the variable
        // list.
        text += AdjustPos(NamelistAsText(into->Variables, true), lenoflastline(text));
    }
    SqlText = text;
}

void TMssqlFetch::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(FetchToken, visitor);
        if (Orientation != nullptr)
            for (TSourceToken* t : solidRawTokens(Orientation)) t->Iterate(visitor);
        if (IsGlobal) visitToken(rawTokenOf(Root, 1), visitor);
        visitToken(CursorName, visitor);
        if (auto* into = dynamic_cast<_TMssqlFetchInto*>(IntoClause)) {
            // INTO is reported here, and the clause then walks itself, which keeps the order of
            // the written text.
            visitToken(into->IntoToken, visitor);
            into->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

void TMssqlFetch::p3_subnode() {
    // The INTO clause is the one part with a layout of its own, and it is placed relative to the
    // FETCH token.
    if (IntoClause != nullptr) IntoClause->ppv3(this, false, 0, 0, FetchToken, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// WAITFOR

TMssqlWaitFor::TMssqlWaitFor(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlWaitfor;
}

TMssqlWaitFor::~TMssqlWaitFor() = default;

int TMssqlWaitFor::Bind() {
    auto* raw = static_cast<_TMssqlWaitfor*>(Root);
    // The three texts are emptied first because the lines below set only those the statement has.
    // WAITFOR DELAY '00:00:05' fills Time_to_pass and leaves the other two empty, even after an
    // earlier bind.
    Timeout.clear();
    Time_to_execute.clear();
    Time_to_pass.clear();
    if (raw->TimeValue != nullptr) SetTime_to_execute(raw->TimeValue->AsText);
    if (raw->DelayValue != nullptr) SetTime_to_pass(raw->DelayValue->AsText);
    if (raw->TimeoutValue != nullptr) SetTimeout(raw->TimeoutValue->AsText);
    MarkMssqlKeywords({raw->WaitforToken, raw->DelayToken, raw->TimeToken, raw->TimeoutToken});
    // A RECEIVE from an earlier bind is dropped here, so that a DELAY or TIME form does not keep
    // one; BuildSql and p3_subnode test this pointer.
    receiveStmt.reset();
    if (raw->ReceiveNode != nullptr) {
        // The RECEIVE waited for is a statement of its own, owned here, whose columns are
        // reported to the WAITFOR's handlers; a RECEIVE it cannot bind leaves the WAITFOR to
        // the fallback formatter.
        auto receive = std::make_unique<TMssqlReceive>(DbVMssql);
        // The nested statement parses from its Root, so the node has to be attached before
        // DoParseStatement runs.
        receive->Root = raw->ReceiveNode;
        const int result = receive->DoParseStatement(this);
        // The RECEIVE is stored before the result is tested, so a failed one is still held by the
        // WAITFOR when Bind returns -1.
        SetreceiveStmt(std::move(receive));
        if (result != 0) return -1;
    }
    return 0;
}

void TMssqlWaitFor::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlWaitfor*>(Root);
    if (raw == nullptr) return;
    WideString text = textOf(raw->WaitforToken);
    // The three forms exclude one another: DELAY is tried first, then TIME, then the parenthesised
    // RECEIVE, in the same order as in Iterate.
    if (raw->DelayToken != nullptr)
        text += DmChars + raw->DelayToken->AsText + DmChars + textOf(raw->DelayValue);
    else if (raw->TimeToken != nullptr)
        text += DmChars + raw->TimeToken->AsText + DmChars + textOf(raw->TimeValue);
    else if (receiveStmt != nullptr) {
        // WAITFOR (RECEIVE ...), TIMEOUT 500   ->   WAITFOR (
        //                                          RECEIVE ... ) , TIMEOUT 500
        text += DmChars + textOf(raw->OpenParenToken) + WideString(return_code) +
                receiveStmt->GetAsText() + DmChars + textOf(raw->CloseParenToken);
        // TIMEOUT belongs to the RECEIVE form, and its comma is written only together with it.
        if (raw->TimeoutToken != nullptr)
            text += DmChars + textOf(raw->CommaToken) + DmChars + raw->TimeoutToken->AsText +
                    DmChars + textOf(raw->TimeoutValue);
    }
    SqlText = text;
}

// WAITFOR (RECEIVE a
//          FROM q), TIMEOUT 500
void TMssqlWaitFor::p3_subnode() {
    auto* raw = dynamic_cast<_TMssqlWaitfor*>(Root);
    // The DELAY and TIME forms have nothing nested to lay out. For a RECEIVE the offset is one
    // column past the parenthesis: in the layout above the parenthesis stands at column 8, counted
    // from 0, so RECEIVE and FROM both start at column 9.
    if (raw == nullptr || receiveStmt == nullptr) return;
    // The node's own layout step: the RECEIVE inside the parentheses is no statement of its
    // own that a missing ";" would be added to.
    receiveStmt->TKx_Node::ppv3(this, false, 0, p3_TokenOffset(raw->OpenParenToken, true) + 1,
                                nullptr, elUnknown);
}

void TMssqlWaitFor::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlWaitfor*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->WaitforToken, visitor);
        if (raw->DelayToken != nullptr) {
            visitToken(raw->DelayToken, visitor);
            visitToken(raw->DelayValue, visitor);
        } else if (raw->TimeToken != nullptr) {
            visitToken(raw->TimeToken, visitor);
            visitToken(raw->TimeValue, visitor);
        } else if (receiveStmt != nullptr) {
            visitToken(raw->OpenParenToken, visitor);
            // The RECEIVE walks itself as a whole statement, so its own visitor calls fall between
            // the two parentheses.
            receiveStmt->Iterate(visitor);
            visitToken(raw->CloseParenToken, visitor);
            if (raw->TimeoutToken != nullptr) {
                visitToken(raw->CommaToken, visitor);
                visitToken(raw->TimeoutToken, visitor);
                visitToken(raw->TimeoutValue, visitor);
            }
        }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// THROW

namespace {

_TMssqlThrow* throwNode(TKx_Node* root) {
    // The tag is tested before the cast, and null comes back for a missing root or any other node.
    // The getters turn that into an empty string, and Iterate into no visit.
    return root != nullptr && root->NodeTag == T_MssqlThrow ? dynamic_cast<_TMssqlThrow*>(root)
                                                            : nullptr;
}

}  // namespace

TMssqlThrow::TMssqlThrow(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlThrow;
}

WideString TMssqlThrow::Geterror_number() {
    // The raw tree is read on each call and no copy is kept, so the three getters follow whatever
    // Root currently is.
    _TMssqlThrow* raw = throwNode(Root);
    return raw != nullptr ? textOf(raw->ErrorNumber) : WideString();
}

WideString TMssqlThrow::Geterror_message() {
    _TMssqlThrow* raw = throwNode(Root);
    return raw != nullptr ? textOf(raw->Message) : WideString();
}

WideString TMssqlThrow::Geterror_state() {
    _TMssqlThrow* raw = throwNode(Root);
    return raw != nullptr ? textOf(raw->State) : WideString();
}

// THROW 50001 , 'msg' , 1   ->   throw 50001,'msg',1
void TMssqlThrow::BuildSql() {
    // The keyword is written in lower case whatever the source had, and also when Root is no THROW
    // node.
    SqlText = u"throw";
    // THROW takes three arguments or none, so the number alone decides whether all three are
    // written. The commas are literals here, not the source tokens, and no blanks are put around
    // them.
    if (const WideString number = Geterror_number(); !number.empty())
        SqlText += DmChars + number + u"," + Geterror_message() + u"," + Geterror_state();
}

void TMssqlThrow::Iterate(TKxVisitorAbs* visitor) {
    _TMssqlThrow* raw = throwNode(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        // The walk, unlike the text, reports the source's own comma tokens. In a bare THROW the
        // five entries after the keyword have nothing to report.
        for (TSourceToken* t :
             {raw->ThrowToken, raw->ErrorNumber, raw->Comma1, raw->Message, raw->Comma2, raw->State})
            visitToken(t, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
