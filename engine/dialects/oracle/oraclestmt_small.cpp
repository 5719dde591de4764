// COMMENT ON, CREATE SEQUENCE and CREATE SYNONYM: binding of their raw nodes, walks, rebuilt texts
// and the sequence options' layout.
//
//   create sequence s1 increment by 1 start with 10 nocache
//
//   CREATE SEQUENCE s1
//     INCREMENT BY 1
//     START WITH 10
//     NOCACHE
#include "dialects/oracle/oraclestmt_small.h"

#include <exception>
#include <initializer_list>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "dialects/oracle/oraclerawnodes.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_xml.h"
#include "nodes/u_parsenodes_helpers.h"
#include "platform/widestring.h"

namespace zant {

namespace {

using parsenodes::appendWord;
using parsenodes::itemAt;
using parsenodes::nodeText;
using parsenodes::rootAs;
using parsenodes::tokenText;
using parsenodes::trimmedLeft;
using parsenodes::visit;

// Runs a binding step; an exception becomes the statement's error entry and -1 (what was read
// before it stays read).
template <typename Step>
int bindGuarded(TCustomSqlStatement* statement, Step&& step) {
    // Parsed becomes true only after the whole step has run, so the statements bound through here
    // use their own BuildSql and Iterate only when no part of the binding threw.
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

// Joins the present parts (tokens or nodes, plain or pretty) by one blank.
class Words {
public:
    // Collects words in the order of the add calls and leaves the result in text. Adding a create
    // token, a null and a synonym token gives two words with one blank between them.
    explicit Words(bool pretty) : pretty_(pretty) {}
    // Presence is decided by the pointer, not by the text. The text is computed before that test,
    // so tokenText and nodeText are also called with null for absent words and have to accept it.
    void add(TSourceToken* token) { add(tokenText(token, pretty_), token != nullptr); }
    // A node's text may open with a blank (a signed value); one blank separates the words.
    void add(TKx_Node* node) { add(trimmedLeft(nodeText(node, pretty_)), node != nullptr); }
    // The result, read by callers once the last word is added.
    WideString text;

private:
    void add(const WideString& part, bool present) {
        if (!present) return;
        // The first word is stored as it is, so the text does not open with a separator.
        if (text.empty())
            text = part;
        else
            appendWord(text, part);
    }
    bool pretty_;
};

// In a qualified name the object itself comes last: for hr.s1 the token s1 gets the kind and hr is
// left alone. A null name or one without a last token changes nothing.
void typeLastToken(TKx_Attr* name, TDBObjType kind) {
    if (name == nullptr) return;
    if (TSourceToken* last = name->getlasttoken()) last->DBObjType = kind;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// COMMENT ON

TOracleCommentOnSqlStmt::TOracleCommentOnSqlStmt(TDbVendor vendor) : TCustomOracleSqlStmt(vendor) {
    SqlStatementType = sstOracleComment;
}

_TOracleCommentOnSqlStmt* TOracleCommentOnSqlStmt::raw() const {
    return rootAs<_TOracleCommentOnSqlStmt>(Root, T_OracleCommentOnSqlStmt);
}

// A missing root returns -1 before any state is touched. Otherwise the old state is cleared first
// and the fields are filled inside bindGuarded, which turns an exception into an error entry and
// -1.
int TOracleCommentOnSqlStmt::DoParseStatement(TCustomSqlStatement* owner) {
    _TOracleCommentOnSqlStmt* r = raw();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindGuarded(this, [&] {
        CommentText = tokenText(r->CommentString, false);
        CommentObjectType = r->ObjectKind;
        for (TSourceToken* word :
             {r->Comment, r->On, r->Table, r->Column, r->Operator, r->Indextype, r->Materialized,
              r->View, r->Mining, r->Model, r->Is})
            markKeyword(word);
        // CommentObject must be set before doParse runs: the two token event handlers below
        // compare the sender with it, and events raised while the name is being resolved would
        // otherwise not be recognised.
        auto resolve = [&](TKx_Attr* name, TKxOwnerLocation location) {
            CommentObject = name;
            name->doParse(this, this, location);
        };
        // At most one name is resolved, each kind with its own location value. For an operator,
        // index type or mining model no branch applies and CommentObject is not set here.
        if (r->TableName != nullptr)
            resolve(r->TableName, eltable);
        else if (r->ColumnName != nullptr)
            resolve(r->ColumnName, elOracleCommentColumn);
        else if (r->ViewName != nullptr)
            resolve(r->ViewName, elOracleCommentMaterializedView);
    });
}

// Raises the flag to true when the event comes from the commented name itself; events from other
// senders keep the flag they came with. The base class does the actual recording.
void TOracleCommentOnSqlStmt::DoOnTableTokenEvent(TKxComponent* sender, TSourceToken* token,
                                                   bool flag) {
    // The null test matters: without it an event with a null sender would count as the commented
    // name whenever no name was resolved.
    const bool commented = CommentObject != nullptr && sender == CommentObject;
    TCustomOracleSqlStmt::DoOnTableTokenEvent(sender, token, flag || commented);
}

void TOracleCommentOnSqlStmt::DoOnFieldTokenEvent(TKxComponent* sender, TSourceToken* columnToken,
                                                  TSourceToken* tableToken, bool flag) {
    // Same identity test as for tables. For COLUMN hr.emp.sal the sender is the resolved name, so
    // its column event is passed on with the flag set.
    const bool commented = CommentObject != nullptr && sender == CommentObject;
    TCustomOracleSqlStmt::DoOnFieldTokenEvent(sender, columnToken, tableToken, flag || commented);
}

// The words in source order; the object forms are tried in the grammar's order and only the
// first present one is written.
WideString TOracleCommentOnSqlStmt::words(bool pretty) const {
    // Shared by BuildSql (plain) and GetAsPrettyText (pretty). For COMMENT ON COLUMN hr.emp.sal IS
    // 'pay' the Column branch adds two words between ON and IS, and the other branches are not
    // looked at.
    _TOracleCommentOnSqlStmt* r = raw();
    if (r == nullptr) return {};
    Words w(pretty);
    w.add(r->Comment);
    w.add(r->On);
    // The keyword selects the branch, not the name. Iterate() repeats the same chain in the same
    // order, so a new object form has to be added in both places, and its words to the keyword
    // list in DoParseStatement.
    if (r->Table != nullptr) {
        w.add(r->Table);
        w.add(r->TableName);
    } else if (r->Column != nullptr) {
        w.add(r->Column);
        w.add(r->ColumnName);
    } else if (r->Operator != nullptr) {
        w.add(r->Operator);
        w.add(r->OperatorName);
    } else if (r->Indextype != nullptr) {
        w.add(r->Indextype);
        w.add(r->IndextypeName);
    } else if (r->Materialized != nullptr) {
        w.add(r->Materialized);
        w.add(r->View);
        w.add(r->ViewName);
    } else if (r->Mining != nullptr) {
        w.add(r->Mining);
        w.add(r->Model);
        w.add(r->ModelName);
    }
    w.add(r->Is);
    w.add(r->CommentString);
    return w.text;
}

void TOracleCommentOnSqlStmt::BuildSql() {
    if (raw() == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    SqlText = words(false);
    // Added outside words(), so the pretty text does not carry the terminator.
    if (TerminatorToken != nullptr) SqlText += TerminatorToken->AsText;
}

WideString TOracleCommentOnSqlStmt::GetAsPrettyText() {
    if (raw() == nullptr || !Parsed) return TCustomSqlStatement::GetAsPrettyText();
    return words(true);
}

// Visits the words that words() writes, in the same order, between PreExecute and PostExecute.
// Before a successful binding the base class's walk is used.
void TOracleCommentOnSqlStmt::Iterate(TKxVisitorAbs* visitor) {
    _TOracleCommentOnSqlStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->Comment, visitor);
        visit(r->On, visitor);
        if (r->Table != nullptr) {
            visit(r->Table, visitor);
            visit(r->TableName, visitor);
        } else if (r->Column != nullptr) {
            visit(r->Column, visitor);
            visit(r->ColumnName, visitor);
        } else if (r->Operator != nullptr) {
            visit(r->Operator, visitor);
            visit(r->OperatorName, visitor);
        } else if (r->Indextype != nullptr) {
            visit(r->Indextype, visitor);
            visit(r->IndextypeName, visitor);
        } else if (r->Materialized != nullptr) {
            visit(r->Materialized, visitor);
            visit(r->View, visitor);
            visit(r->ViewName, visitor);
        } else if (r->Mining != nullptr) {
            visit(r->Mining, visitor);
            visit(r->Model, visitor);
            visit(r->ModelName, visitor);
        }
        visit(r->Is, visitor);
        visit(r->CommentString, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// CREATE SEQUENCE

TOracleCreateSequenceStmt::TOracleCreateSequenceStmt(TDbVendor vendor)
    : TCustomOracleSqlStmt(vendor) {
    SqlStatementType = sstOracleCreateSequence;
}

_TOracleCreateSequenceStmt* TOracleCreateSequenceStmt::raw() const {
    return rootAs<_TOracleCreateSequenceStmt>(Root, T_OracleCreateSequenceStmt);
}

// Besides marking keywords, this copies the name and option list pointers from the root. The other
// methods read the options through SequenceOptions, so they see none until binding has run.
int TOracleCreateSequenceStmt::DoParseStatement(TCustomSqlStatement* owner) {
    _TOracleCreateSequenceStmt* r = raw();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindGuarded(this, [&] {
        typeLastToken(r->SequenceName, ttobjSequence);
        SequenceName = r->SequenceName;
        SequenceOptions = r->Options;
        markKeyword(r->Sequence);
        // A sequence without options has a null list. Entries that are not TKx_SequenceOption are
        // skipped here and in the other loops over this list.
        if (SequenceOptions != nullptr)
            for (int i = 0; i < SequenceOptions->Count(); ++i)
                if (auto* option = dynamic_cast<TKx_SequenceOption*>(itemAt(SequenceOptions, i))) {
                    markKeyword(option->OptionKeyword);
                    markKeyword(option->SecondKeyword);
                }
    });
}

// Builds the head and the option block separately, then indents the block as a whole. Without
// options the result is just the head and the terminator.
void TOracleCreateSequenceStmt::BuildSql() {
    _TOracleCreateSequenceStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    Words head(false);
    head.add(r->Create);
    head.add(r->Sequence);
    head.add(r->SequenceName);
    WideString text = head.text;
    if (SequenceOptions != nullptr && SequenceOptions->Count() > 0) {
        WideString options;
        for (int i = 0; i < SequenceOptions->Count(); ++i) {
            auto* option = dynamic_cast<TKx_SequenceOption*>(itemAt(SequenceOptions, i));
            if (option == nullptr) continue;
            // An option is written as keyword, second keyword, value, as in INCREMENT BY 1; for
            // NOCACHE the absent parts add nothing.
            Words w(false);
            w.add(option->OptionKeyword);
            w.add(option->SecondKeyword);
            w.add(option->OptionValue);
            // The break goes between options only, so the block has no empty first line.
            if (!options.empty()) options = PPAddLinebreak(std::move(options));
            options += w.text;
        }
        // AdjustPos shifts the lines after the first, so the first one gets its blanks here. With
        // an IdentLen of 2 and the options START WITH 10 and NOCACHE, both lines begin with two
        // blanks below the head.
        const int indent = gFmtOpt->IdentLen;
        text = PPAddLinebreak(text) + WideString(static_cast<std::size_t>(indent), u' ') +
               AdjustPos(options, indent);
    }
    if (TerminatorToken != nullptr) text += TerminatorToken->AsText;
    SqlText = text;
}

// Works on the source tokens, not on rebuilt text: the token that should open an option's line
// gets a line break and the indent.
void TOracleCreateSequenceStmt::p3_linebreak() {
    if (raw() == nullptr || SequenceOptions == nullptr) return;
    for (int i = 0; i < SequenceOptions->Count(); ++i) {
        auto* option = dynamic_cast<TKx_SequenceOption*>(itemAt(SequenceOptions, i));
        // Without a keyword there is no token to hang the line break on, so the option is passed
        // over.
        if (option == nullptr || option->OptionKeyword == nullptr) continue;
        TSourceToken* keyword = option->OptionKeyword;
        // A /* */ comment written on the keyword's line before it starts that line instead, so
        // it stays in front of its option.
        TSourceToken* first = keyword;
        if (TSourceTokenList* list = keyword->Container)
            for (int k = keyword->PosInList - 1; k >= 0 && k < list->Count(); --k) {
                TSourceToken* t = list->GetItem(k);
                if (t->TokenType == ttWhiteSpace) continue;
                if (t->TokenType != ttSlashStarComment) break;
                first = t;
            }
        // When a comment opens the line, the indent belongs to the comment, so the keyword's own
        // leading space is set to 0.
        if (first != keyword) keyword->setpp_spacebefore(0);
        first->setpp_linebreakbefore(1);
        first->setpp_spacebefore(gFmtOpt->IdentLen);
    }
}

// The option's parts are offered to the visitor directly, not through the option node, in the
// order in which BuildSql writes them.
void TOracleCreateSequenceStmt::Iterate(TKxVisitorAbs* visitor) {
    _TOracleCreateSequenceStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->Create, visitor);
        visit(r->Sequence, visitor);
        visit(r->SequenceName, visitor);
        if (SequenceOptions != nullptr)
            for (int i = 0; i < SequenceOptions->Count(); ++i) {
                auto* option = dynamic_cast<TKx_SequenceOption*>(itemAt(SequenceOptions, i));
                if (option == nullptr) continue;
                visit(option->OptionKeyword, visitor);
                visit(option->SecondKeyword, visitor);
                visit(option->OptionValue, visitor);
            }
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// CREATE SYNONYM

TOracleCreateSynonymStmt::TOracleCreateSynonymStmt(TDbVendor vendor)
    : TCustomOracleSqlStmt(vendor) {
    SqlStatementType = sstOracleCreateSynonym;
}

_TOracleCreateSynonymStmt* TOracleCreateSynonymStmt::raw() const {
    return rootAs<_TOracleCreateSynonymStmt>(Root, T_OracleCreateSynonymStmt);
}

// Keeps the new name and its target as pointers into the root. The name's last token is typed as a
// synonym, whereas the target gets no type here.
int TOracleCreateSynonymStmt::DoParseStatement(TCustomSqlStatement* owner) {
    _TOracleCreateSynonymStmt* r = raw();
    if (r == nullptr) return -1;
    SetOwnerStmt(owner);
    clear();
    return bindGuarded(this, [&] {
        typeLastToken(r->SynonymName, ttobjSynonym);
        SynonymName = r->SynonymName;
        SynonymTarget = r->Target;
        // The presence of the PUBLIC token is the whole test, and the flag is set afresh at each
        // binding.
        IsPublic = r->Public != nullptr;
        for (TSourceToken* word : {r->Or, r->Replace, r->Public, r->Synonym, r->For})
            markKeyword(word);
    });
}

// All possible words are added in source order and Words drops the absent ones: without OR REPLACE
// and PUBLIC the result is CREATE SYNONYM s FOR hr.emp. This class has no pretty text of its own.
void TOracleCreateSynonymStmt::BuildSql() {
    _TOracleCreateSynonymStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::BuildSql();
        return;
    }
    Words w(false);
    w.add(r->Create);
    w.add(r->Or);
    w.add(r->Replace);
    w.add(r->Public);
    w.add(r->Synonym);
    w.add(r->SynonymName);
    w.add(r->For);
    w.add(r->Target);
    SqlText = w.text;
    if (TerminatorToken != nullptr) SqlText += TerminatorToken->AsText;
}

// Follows the same order as BuildSql, so a word added to one has to be added to the other.
// Optional words go to visit() untested.
void TOracleCreateSynonymStmt::Iterate(TKxVisitorAbs* visitor) {
    _TOracleCreateSynonymStmt* r = raw();
    if (r == nullptr || !Parsed) {
        TCustomSqlStatement::Iterate(visitor);
        return;
    }
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(r->Create, visitor);
        visit(r->Or, visitor);
        visit(r->Replace, visitor);
        visit(r->Public, visitor);
        visit(r->Synonym, visitor);
        visit(r->SynonymName, visitor);
        visit(r->For, visitor);
        visit(r->Target, visitor);
        visitor->PostExecute(this);
    });
}

// The statement is allocated with new and belongs to the caller. It is not bound yet, so
// DoParseStatement has to succeed before its own text and walk are used.
TCustomSqlStatement* MakeOracleSmallStatement(TSqlStatementType type, TDbVendor vendor) {
    switch (type) {
        case sstOracleComment:
            return new TOracleCommentOnSqlStmt(vendor);
        case sstOracleCreateSequence:
            return new TOracleCreateSequenceStmt(vendor);
        case sstOracleCreateSynonym:
            return new TOracleCreateSynonymStmt(vendor);
        default:
            return nullptr;
    }
}

}  // namespace zant
