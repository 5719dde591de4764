// The DB2 printers of the statements that hold no body (see the header), the wrapper of a body
// statement, and CreatePP of their owner classes.
//   CALL p ( a,b );
//   FETCH FROM c1
//   INTO a,b;
//   SET INTEGRITY FOR t IMMEDIATE CHECKED;
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/db2/db2rawnodes.h"
#include "dialects/db2/db2routinenodes.h"
#include "dialects/db2/db2stmt.h"
#include "dialects/db2/db2stmtcontrol.h"
#include "dialects/db2/db2stmtsimple.h"
#include "nodes/u_nodes_small.h"
#include "printers/db2concretepp.h"
#include "printers/db2concretepp_shared.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using db2pp::appendAligned;
using db2pp::makePrinter;
using db2pp::printed;
using pp::appendWord;
using pp::tok;

/// The words a raw-token node kept, in order: the blanks and comments between them are no
/// words (a comment comes with the pretty text of the word after it).
std::vector<TSourceToken*> rawWords(TKx_Node& node) {
    // The vector holds pointers to the node's own tokens, not copies, so it is for immediate use
    // while the tokens exist. A node without raw tokens gives an empty vector, and the callers'
    // loops then add nothing.
    std::vector<TSourceToken*> words;
    for (int i = 0; node.RawTokens != nullptr && i < node.RawTokens->Count(); ++i) {
        TSourceToken* t = node.RawTokens->GetItem(i);
        // Keeping a comment here would print it twice, once as a word and once with the word after
        // it.
        if (t != nullptr && t->IsSolidToken() && !t->IsComment()) words.push_back(t);
    }
    return words;
}

/// The jump statements: the keyword and the label.
template <typename S, typename R>
WideString jump(S& owner, TSourceToken* R::*keyword) {
    // The keyword sits in a differently named field in each raw class, so the caller passes a
    // pointer to that member and the rest is shared. Capturing by reference is sound because
    // printed runs the lambda before it returns.
    return printed<S, R>(owner, [&](S&, R& r, WideString& text) {
        text = tok(r.*keyword);
        appendWord(text, tok(r.TargetLabelToken));
    });
}

}  // namespace

// Each CreatePP pairs an owner class with its printer; the three jump statements keep separate
// printers although they share one helper.
void TDb2CallStmt::CreatePP() { makePrinter<TDb2CallStmtPP>(this); }
void TDb2OpenCursorStmt::CreatePP() { makePrinter<TDb2OpenCursorStmtPP>(this); }
void TDb2FetchCursorStmt::CreatePP() { makePrinter<TDb2FetchCursorStmtPP>(this); }
void TDb2CloseCursorStmt::CreatePP() { makePrinter<TDb2CloseCursorStmtPP>(this); }
void TDb2SetVariableStatement::CreatePP() { makePrinter<TDb2SetVariableStatementPP>(this); }
void TDb2SignalStatement::CreatePP() { makePrinter<TDb2SignalStatementPP>(this); }
void TDb2DummyStmt::CreatePP() { makePrinter<TDb2DummyStmtPP>(this); }
void TDb2LeaveStmt::CreatePP() { makePrinter<TDb2LeaveStmtPP>(this); }
void TDb2IterateStmt::CreatePP() { makePrinter<TDb2IterateStmtPP>(this); }
void TDb2GotoStmt::CreatePP() { makePrinter<TDb2GotoStmtPP>(this); }
void TDb2ReturnStmt::CreatePP() { makePrinter<TDb2ReturnStmtPP>(this); }
void TDb2SqlProcedureStatement::CreatePP() { makePrinter<TDb2SqlProcedureStatementPP>(this); }

// The pieces are joined with a blank between words, so parentheses stand apart from the arguments:
// CALL p(a,b) becomes CALL p ( a,b ).
WideString TDb2CallStmtPP::print(TDb2CallStmt* owner) {
    return printed<TDb2CallStmt, _TDb2CallStmt>(
        *owner, [](TDb2CallStmt&, _TDb2CallStmt& r, WideString& text) {
            text = tok(r.CallToken);
            appendWord(text, pp::node(r.ProcedureNameNode));
            // CALL p() keeps its parentheses although it has no argument list.
            appendWord(text, tok(r.LeftParenToken));
            // The list is tested on its own, apart from the parentheses, so CALL p() comes out as
            // CALL p ( ) and a call written without parentheses gets none.
            if (r.ArgumentList != nullptr)
                appendWord(text, ExprlistAsPrettyText(r.ArgumentList, elUnknown));
            appendWord(text, tok(r.RightParenToken));
        });
}

WideString TDb2OpenCursorStmtPP::print(TDb2OpenCursorStmt* owner) {
    return printed<TDb2OpenCursorStmt, _TDb2OpenCursorStmt>(
        *owner, [](TDb2OpenCursorStmt&, _TDb2OpenCursorStmt& r, WideString& text) {
            text = tok(r.OpenToken);
            appendWord(text, tok(r.CursorNameToken));
            // Without USING the statement is complete after the cursor name; the return leaves
            // just the lambda, and printed still adds the terminator.
            if (r.UsingToken == nullptr) return;
            appendWord(text, tok(r.UsingToken));
            // USING takes either a variable list or DESCRIPTOR with a name. Both are attempted in
            // turn, and the form not present adds nothing, as in OPEN c1 USING a,b.
            if (r.UsingVariableList != nullptr)
                appendWord(text, NamelistAsPrettyText(r.UsingVariableList, false));
            appendWord(text, tok(r.DescriptorToken));
            appendWord(text, tok(r.DescriptorNameToken));
        });
}

// The cursor stays on the first line, and the target, INTO or USING DESCRIPTOR, starts a new one
// at the same column as FETCH.
WideString TDb2FetchCursorStmtPP::print(TDb2FetchCursorStmt* owner) {
    return printed<TDb2FetchCursorStmt, _TDb2FetchCursorStmt>(
        *owner, [](TDb2FetchCursorStmt&, _TDb2FetchCursorStmt& r, WideString& text) {
            text = tok(r.FetchToken);
            appendWord(text, tok(r.FromToken));
            appendWord(text, tok(r.CursorNameToken));
            // The break belongs inside the test, or a FETCH without INTO would get an empty line.
            // The keyword is then added directly, since a blank at the start of the line would
            // shift it.
            if (r.IntoToken != nullptr) {
                pp::addLinebreak(text);
                text += tok(r.IntoToken);
                if (r.IntoVariableList != nullptr)
                    appendWord(text, NamelistAsPrettyText(r.IntoVariableList, false));
            }
            // This is tested independently of INTO, so if a node had both clauses, each would get
            // its own line.
            if (r.UsingToken != nullptr) {
                pp::addLinebreak(text);
                text += tok(r.UsingToken);
                appendWord(text, tok(r.DescriptorToken));
                appendWord(text, tok(r.DescriptorNameToken));
            }
        });
}

WideString TDb2CloseCursorStmtPP::print(TDb2CloseCursorStmt* owner) {
    return printed<TDb2CloseCursorStmt, _TDb2CloseCursorStmt>(
        *owner, [](TDb2CloseCursorStmt&, _TDb2CloseCursorStmt& r, WideString& text) {
            text = tok(r.CloseToken);
            appendWord(text, tok(r.CursorNameToken));
            // WITH and RELEASE are separate optional words: CLOSE c1 WITH RELEASE prints all four,
            // CLOSE c1 just the first two.
            appendWord(text, tok(r.WithToken));
            appendWord(text, tok(r.ReleaseToken));
        });
}

// SetForm chooses the source of the text after SET: form 1 prints the parsed assignments, form 2
// the words kept from the source. With another value, or form 1 without a list, SET stands alone.
WideString TDb2SetVariableStatementPP::print(TDb2SetVariableStatement* owner) {
    return printed<TDb2SetVariableStatement, _TDb2SetVariableStatement>(
        *owner, [](TDb2SetVariableStatement&, _TDb2SetVariableStatement& r, WideString& text) {
            // SET is written here for both forms, so the raw words of form 2 have to begin after
            // it: INTEGRITY FOR t IMMEDIATE CHECKED then gives SET INTEGRITY FOR t IMMEDIATE
            // CHECKED.
            text = tok(r.SetToken);
            if (r.SetForm == 1 && r.AssignmentList != nullptr)
                appendWord(text, ExprlistAsPrettyText(r.AssignmentList, elUnknown));
            else if (r.SetForm == 2)
                for (TSourceToken* t : rawWords(r)) appendWord(text, tok(t));
        });
}

WideString TDb2SignalStatementPP::print(TDb2SignalStatement* owner) {
    return printed<TDb2SignalStatement, _TDb2SignalStatement>(
        *owner, [](TDb2SignalStatement&, _TDb2SignalStatement& r, WideString& text) {
            text = tok(r.SignalToken);
            // The list covers both ways to name the error: SQLSTATE, an optional VALUE and the
            // state, or a condition name; the tokens of the other way add nothing.
            for (TSourceToken* t :
                 {r.SqlstateToken, r.ValueKeywordToken, r.SqlstateValueToken, r.ConditionNameToken})
                appendWord(text, tok(t));
            // The clause is three leading tokens and an expression, for example SET, MESSAGE_TEXT
            // and = followed by the message text.
            if (auto* m = dynamic_cast<TKx_DummyNode*>(r.MessageClause)) {
                for (TSourceToken* t : {m->Token1, m->Token2, m->Token3}) appendWord(text, tok(t));
                appendWord(text, pp::node(m->Node1));
            }
        });
}

WideString TDb2DummyStmtPP::print(TDb2DummyStmt* owner) {
    return printed<TDb2DummyStmt, _TDb2DummyStmt>(
        *owner, [](TDb2DummyStmt&, _TDb2DummyStmt& r, WideString& text) {
            // No keyword is written first, unlike in the SET printer, so the raw words have to
            // include the statement's first word. They are joined on one line with single blanks,
            // whatever spacing the source had.
            for (TSourceToken* t : rawWords(r)) appendWord(text, tok(t));
        });
}

WideString TDb2LeaveStmtPP::print(TDb2LeaveStmt* owner) {
    // LEAVE and its label go through jump; only the member pointer differs from the two printers
    // below.
    return jump<TDb2LeaveStmt, _TDb2LeaveStmt>(*owner, &_TDb2LeaveStmt::LeaveToken);
}

WideString TDb2IterateStmtPP::print(TDb2IterateStmt* owner) {
    return jump<TDb2IterateStmt, _TDb2IterateStmt>(*owner, &_TDb2IterateStmt::IterateToken);
}

WideString TDb2GotoStmtPP::print(TDb2GotoStmt* owner) {
    return jump<TDb2GotoStmt, _TDb2GotoStmt>(*owner, &_TDb2GotoStmt::GotoToken);
}

WideString TDb2ReturnStmtPP::print(TDb2ReturnStmt* owner) {
    return printed<TDb2ReturnStmt, _TDb2ReturnStmt>(
        *owner, [](TDb2ReturnStmt& s, _TDb2ReturnStmt& r, WideString& text) {
            text = tok(r.ReturnToken);
            // The value is lined up behind RETURN and its blank, so its later lines start 7
            // columns in. An empty value adds nothing, and RETURN then stands alone.
            appendAligned(text, pp::node(r.ReturnValueNode));
            // A query is held by the owner as a statement object, not in the value node, and is
            // aligned in the same way.
            if (s.SelectStatement != nullptr)
                appendAligned(text, pp::node(s.SelectStatement.get()));
        });
}

// This wrapper adds just a label before the inner statement, whose own printer does the layout and
// brings its terminator; printed then adds the wrapper's token, if it has one.
WideString TDb2SqlProcedureStatementPP::print(TDb2SqlProcedureStatement* owner) {
    return printed<TDb2SqlProcedureStatement, _TDb2SqlProcedureStatement>(
        *owner, [](TDb2SqlProcedureStatement& s, _TDb2SqlProcedureStatement& r, WideString& text) {
            if (r.LabelToken != nullptr) text = tok(r.LabelToken) + DmChars;
            // The inner text is added without alignment, so its later lines keep their columns:
            // after a label, a closing END lines up with the label, not with the statement's first
            // word.
            if (s.InnerStatement != nullptr) text += pp::node(s.InnerStatement.get());
        });
}

}  // namespace zant
