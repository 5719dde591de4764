// SET, EXECUTE, EXECUTE AS and REVERT: binding, text, walk and layout. EXECUTE parses the SQL a
// string argument holds with a facade of its own (its objects are reported as the EXECUTE's)
// and lays out the SQL of a string command in place.
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlnestedsql.h"
#include "dialects/mssql/mssqlstmt.h"
#include "dialects/mssql/mssqlstmthelpers.h"
#include "dialects/mssql/mssqlstmtnodes.h"
#include "facade/quorinparser.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "platform/widestring.h"

namespace zant {

using namespace mssqlstmt;

// ---------------------------------------------------------------------------------------------
// SET

TMssqlSet::TMssqlSet(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlSet;
}

// The cursor query statement is made with new in Bind and belongs to this object. Variable,
// ValueExpr and XmlMethodCall only point at nodes taken from the raw node and are not freed here.
TMssqlSet::~TMssqlSet() { delete CursorQueryStmt; }

void TMssqlSet::clear() {
    TMssqlStatement::clear();
    delete CursorQueryStmt;
    // The destructor deletes this pointer again, and BuildSql, Iterate and the layout steps take a
    // non-null value to mean the cursor form, so it must not keep the old address.
    CursorQueryStmt = nullptr;
}

// Bind, BuildSql and Iterate all read the options through this list, so the order here is the
// order in the text and in the walk: scope, scroll, type, concurrency, warning. Options that were
// not given are left out, and LOCAL STATIC READ_ONLY yields three tokens. The list is empty when
// Root is no SET node.
std::vector<TSourceToken*> TMssqlSet::cursorOptions() const {
    std::vector<TSourceToken*> out;
    auto* raw = dynamic_cast<_TMssqlSet*>(Root);
    if (raw == nullptr) return out;
    for (TSourceToken* t : {raw->CursorScope, raw->ScrollOption, raw->TypeOption,
                            raw->ConcurrencyOption, raw->WarningOption})
        if (t != nullptr) out.push_back(t);
    return out;
}

// The form of the SET decides which parts are filled: an option command lives in its raw tokens, a
// variable assignment in Variable and ValueExpr, a cursor assignment also gets a statement for its
// query, and a method call is taken over as a node. BuildSql and Iterate later choose their branch
// from these parts, so they depend on Bind having run.
int TMssqlSet::Bind() {
    auto* raw = static_cast<_TMssqlSet*>(Root);
    SetKind = raw->SetKind;
    Variable = raw->Variable;
    if (SetKind == mstSetCmd) {
        // The words of an option command are keywords (SET TRANSACTION ISOLATION LEVEL READ
        // COMMITTED); the table of IDENTITY_INSERT is a name and keeps its case.
        const TSourceToken* previous = nullptr;
        for (int i = 0; i < rawCount(Root); ++i) {
            TSourceToken* t = rawTokenOf(Root, i);
            if (!t->IsSolidToken()) continue;
            // In SET IDENTITY_INSERT t ON the table is known by the word before it. In SET
            // IDENTITY_INSERT dbo.t ON the t follows a dot instead, so the dot test is needed as
            // well. ON comes after the name, meets neither test and is marked as a keyword.
            const bool isName = besideDot(Root, i) ||
                                (previous != nullptr && MySameText(previous->AsText, u"identity_insert"));
            if (!isName) MarkMssqlKeywords({t});
            // Moved on by solid tokens only, so blanks or comments between IDENTITY_INSERT and the
            // table do not hide the word from the test above.
            previous = t;
        }
    }
    MarkMssqlKeywords({raw->SetToken, raw->CursorToken, raw->ForToken});
    for (TSourceToken* t : cursorOptions()) MarkMssqlKeywords({t});
    if (raw->Value != nullptr) {
        // Only an expression is bound, with this statement as its context. A value of another node
        // type is still kept in ValueExpr, so it appears in the text and the walk.
        if (auto* e = dynamic_cast<TKxCustomExpression*>(raw->Value))
            e->doParse(this, elmssqlset, true, nullptr);
        ValueExpr = raw->Value;
    }
    // A ";" among the raw tokens of an option command ends the statement.
    for (int i = rawCount(Root) - 1; i >= 0; --i) {
        TSourceToken* t = rawTokenOf(Root, i);
        if (!t->IsSolidToken()) continue;
        if (t->TokenType == ttSemicolon) {
            Root->SemicolonToken = t;
            TerminatorToken = t;
        }
        break;
    }
    // For SET @c = CURSOR FOR SELECT ... the query becomes a statement of its own over the raw
    // query node. It receives this statement's table and field callbacks before it is parsed,
    // because the names in it are bound during that parse. If the parse fails the statement stays
    // in place without being set to Parsed here, and Bind still returns 0.
    if (raw->CursorQuery != nullptr) {
        CursorQueryStmt = new TSelectSqlStatement(DBVendor);
        CursorQueryStmt->Root = raw->CursorQuery;
        CursorQueryStmt->SetOnTableToken(OnTableToken());
        CursorQueryStmt->SetOnFieldToken(OnFieldToken());
        if (CursorQueryStmt->DoParseStatement(this) == 0) CursorQueryStmt->Parsed = true;
    }
    XmlMethodCall = raw->MethodCall;
    return 0;
}

// The text is a head followed by an optional value and an optional cursor part. The head is all
// raw tokens of an option command, or SET with the method call, or SET with the variable and its
// operator. With no matching node, SqlText keeps what it held before.
void TMssqlSet::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlSet*>(Root);
    if (raw == nullptr) return;
    WideString text;
    if (rawCount(Root) > 0) {
        text = wordsJoined(solidRawTokens(Root), false);
    } else if (XmlMethodCall != nullptr) {
        text = textOf(raw->SetToken) + DmChars + XmlMethodCall->GetAsText();
    } else {
        text = textOf(raw->SetToken) + DmChars;
        if (Variable != nullptr) text += Variable->GetAsText();
        text += DmChars + textOf(raw->OperatorToken);
    }
    if (ValueExpr != nullptr) {
        text += DmChars;
        // A value of several lines is shifted by the length of the line it starts on, so its later
        // lines stand under its first. The query of the cursor form below is placed the same way.
        text += AdjustPos(ValueExpr->GetAsText(), lenoflastline(text));
    }
    if (CursorQueryStmt != nullptr) {
        // The head has already given SET @c =, so this adds CURSOR, the options and FOR, and the
        // query follows on the same line: SET @c = CURSOR LOCAL FOR SELECT 1.
        text += DmChars + textOf(raw->CursorToken);
        for (TSourceToken* t : cursorOptions()) text += DmChars + t->AsText;
        text += DmChars + textOf(raw->ForToken);
        text += DmChars;
        text += AdjustPos(CursorQueryStmt->GetAsText(), lenoflastline(text));
    }
    SqlText = text;
}

// The walk takes the same branches in the same order as BuildSql, so a visitor meets the parts in
// the order of the text. A new part of the statement has to be added to both.
void TMssqlSet::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlSet*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        if (rawCount(Root) > 0) {
            for (TSourceToken* t : solidRawTokens(Root)) t->Iterate(visitor);
        } else if (XmlMethodCall != nullptr) {
            visitToken(raw->SetToken, visitor);
            XmlMethodCall->Iterate(visitor);
        } else {
            visitToken(raw->SetToken, visitor);
            if (Variable != nullptr) Variable->Iterate(visitor);
            visitToken(raw->OperatorToken, visitor);
        }
        if (ValueExpr != nullptr) ValueExpr->Iterate(visitor);
        if (CursorQueryStmt != nullptr) {
            visitToken(raw->CursorToken, visitor);
            for (TSourceToken* t : cursorOptions()) t->Iterate(visitor);
            visitToken(raw->ForToken, visitor);
            CursorQueryStmt->Iterate(visitor);
        }
        visitor->PostExecute(this);
    });
}

// FOR goes to a new line only when Bind has built a cursor query. The query is then laid out from
// that FOR token in p3_subnode.
void TMssqlSet::p3_linebreak() {
    auto* raw = dynamic_cast<_TMssqlSet*>(Root);
    if (raw != nullptr && CursorQueryStmt != nullptr && raw->ForToken != nullptr)
        raw->ForToken->setpp_linebreakbefore(1);
}

void TMssqlSet::p3_subnode() {
    auto* raw = dynamic_cast<_TMssqlSet*>(Root);
    if (raw == nullptr) return;
    // The method call and the value are both laid out relative to the SET keyword, while the
    // cursor query below is laid out relative to FOR.
    if (XmlMethodCall != nullptr) XmlMethodCall->ppv3(this, false, 0, 0, raw->SetToken, elUnknown);
    if (ValueExpr != nullptr) ValueExpr->ppv3(this, false, 0, 0, raw->SetToken, elUnknown);
    // Laid out as a part of the raw node: the ";" after the query ends the SET, not the query.
    if (CursorQueryStmt != nullptr && CursorQueryStmt->GetRoot() != nullptr)
        CursorQueryStmt->ppv3(Root, false, 0, 0, raw->ForToken, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// EXECUTE

TMssqlExecute::TMssqlExecute(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlExec;
}

// The list is emptied before the members are destroyed. It is created on demand by CloneTokens, so
// it may not exist at all.
TMssqlExecute::~TMssqlExecute() {
    if (clones_) clones_->Clear();
}

// The parser is made on first use and dropped by parseNestedSql when it returns, so a later call
// gets a new one. Pointers into its tokens or statements must not be kept past that point.
TQuorinParser* TMssqlExecute::getParser() {
    if (!parser_) parser_ = std::make_unique<TQuorinParser>(DbVMssql);
    return parser_.get();
}

// Holds the copies of the nested tokens. A copy sits at the same index as its source token, which
// is what cloneOf relies on to translate links.
TSourceTokenList* TMssqlExecute::CloneTokens() {
    if (!clones_) clones_ = std::make_unique<TSourceTokenList>(false);
    return clones_.get();
}

void TMssqlExecute::clear() {
    TMssqlStatement::clear();
    if (clones_) clones_->Clear();
}

// There are two ways in. A call without EXECUTE is read from the statement's source tokens,
// because its node does not supply the name and arguments; all other forms are read from the raw
// node. BoundFromNode records which one was taken, and the text, walk and layout methods branch on
// it. Nested SQL is looked for only in the node form, after Params is set.
int TMssqlExecute::Bind() {
    auto* raw = static_cast<_TMssqlExecute*>(Root);
    if (raw->ExecType == metNoExecKeyword) {
        bindBareForm();
        // The grammar takes the call's words as they come: what follows the name must still read
        // as arguments (a misspelt keyword at the start of a batch is no call).
        if (TSourceToken* refused = bareFormRefusal()) {
            SetErrorMessage(spSyntaxError, u", ; = OUTPUT", refused->AsText, refused->LineNo,
                            refused->ColumnNo);
            return 1;
        }
        return 0;
    }
    BoundFromNode = true;
    ExecKind = raw->ExecType;
    MarkMssqlKeywords({raw->ExecToken, raw->WithToken, raw->RecompileToken, raw->AtToken,
                       raw->AsToken, raw->LoginOrUserToken});
    if (ExecKind == metExecSp) {
        // In EXEC @r = dbo.p the variable before the equals sign receives the return status. The
        // module is either a name, bound as ProcName, or a variable that holds the name, as in
        // EXEC @p, kept as ProcVariable.
        ReturnVariable = raw->StatusVariable;
        if (raw->ModuleName != nullptr) {
            if (auto* name = dynamic_cast<TKx_Attr*>(raw->ModuleName->Node1)) {
                ProcName = name;
                // The last part of the name is the procedure itself; in dbo.p that is p. Its
                // object type is set before doParse, so the type is already there when the name is
                // bound.
                if (TSourceToken* last = name->getlasttoken()) last->DBObjType = ttObjFunction;
                name->doParse(this, name, elMssqlExec);
            } else {
                ProcVariable = raw->ModuleName->Token1;
            }
        }
    }
    Params = raw->Params;
    for (int i = 0; Params != nullptr && i < Params->Count(); ++i)
        if (auto* param = dynamic_cast<TKx_MssqlExecParam*>(Params->GetItems(i)))
            MarkMssqlKeywords({param->KeywordToken});
    parseNestedSql();
    return 0;
}

// Builds the procedure name from the leading tokens. For a.b.c, a is the first name, the first dot
// becomes FirstSeparator, b is added without a separator of its own, and the second dot is held
// back until c arrives and is attached to it. In a..b the held dot goes to b, so the empty part
// leaves its trace in the separators.
void TMssqlExecute::bindBareForm() {
    BoundFromNode = false;
    TSourceTokenList* tokens = SourceTokenList.get();
    if (tokens == nullptr || tokens->Count() == 0) return;
    auto* name = new TKx_Attr(this);
    name->FirstNameToken = tokens->GetItem(0);
    TSourceToken* pendingDot = nullptr;
    for (int i = 1; i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        if (t->TokenType == ttDot) {
            if (name->NameParts == nullptr) {
                name->NameParts = new TKx_List(this);
                name->FirstSeparator = t;
            } else {
                pendingDot = t;
            }
            continue;
        }
        if (!t->IsSolidToken() || t->TokenCode == 0) break;
        // Without a dot so far the name is a single word, and a second word can only belong to the
        // arguments.
        if (name->NameParts == nullptr) break;
        t->SetSeparatorToken(pendingDot);
        pendingDot = nullptr;
        name->NameParts->Add(t);
    }
    ProcName = name;
    if (TSourceToken* last = name->getlasttoken()) last->DBObjType = ttObjFunction;
    name->doParse(this, name, elMssqlExec);
}

// Returns the first token that does not fit a call, or nullptr when the words read as one. In
// sp_help t1 the name and one value use up all tokens, so the call is accepted. In selct a from t
// the word selct passes as the name and a as its value, but then a comma or the end is due, so
// from is returned and Bind reports it.
TSourceToken* TMssqlExecute::bareFormRefusal() const {
    TSourceTokenList* tokens = SourceTokenList.get();
    if (tokens == nullptr) return nullptr;
    std::vector<TSourceToken*> solid;
    for (int i = 0; i < tokens->Count(); ++i) {
        TSourceToken* t = tokens->GetItem(i);
        // A token with code 0 and no text marks the end of the input. The terminator is left out
        // too, so a closing ";" is not taken for a stray argument.
        if (t->TokenCode == 0 && t->AsText.empty()) break;
        if (t->IsSolidToken() && t != TerminatorToken) solid.push_back(t);
    }
    std::size_t i = 0;
    // Reading past the last token gives nullptr, which lets the checks below look one token ahead
    // without testing the size each time.
    auto at = [&](std::size_t k) { return k < solid.size() ? solid[k] : nullptr; };
    auto isWord = [](const TSourceToken* t) {
        return t != nullptr && (t->TokenType == ttIdentifier || t->TokenType == ttKeyWord ||
                                t->TokenType == ttDBString || t->TokenType == ttDQString ||
                                t->TokenType == ttReservedWord);
    };
    auto isVariable = [](const TSourceToken* t) {
        return t != nullptr && !t->AsText.empty() && t->AsText[0] == u'@';
    };
    // The name: words joined by dots (a..b keeps an empty part).
    if (!isWord(at(i)) && !isVariable(at(i))) return at(i);
    ++i;
    while (at(i) != nullptr && at(i)->TokenType == ttDot) {
        ++i;
        // A second dot right after the first stands for an omitted part, so the loop goes round
        // again and consumes it before it asks for a word.
        if (at(i) != nullptr && at(i)->TokenType == ttDot) continue;
        if (!isWord(at(i))) return at(i);
        ++i;
    }
    // The arguments: [@name =] value [OUTPUT], separated by commas.
    while (at(i) != nullptr) {
        // The variable is a parameter name only if "=" follows it. In @a = 1 both tokens are
        // skipped and 1 is the value; in a plain @a the variable is itself the value.
        if (isVariable(at(i)) && at(i + 1) != nullptr && at(i + 1)->AsText == u"=") i += 2;
        TSourceToken* v = at(i);
        // A sign belongs to the value behind it, so -5 is read as one argument even though it is
        // two tokens.
        if (v != nullptr && (v->AsText == u"-" || v->AsText == u"+")) v = at(++i);
        if (v == nullptr) return nullptr;
        const bool value = isWord(v) || isVariable(v) || v->TokenType == ttNumber ||
                           v->TokenType == ttSQString;
        if (!value) return v;
        ++i;
        if (at(i) != nullptr && (MyCompareText(at(i)->AsText, u"output") == 0 ||
                                 MyCompareText(at(i)->AsText, u"out") == 0))
            ++i;
        if (at(i) == nullptr) return nullptr;
        if (at(i)->TokenType != ttComma) return at(i);
        ++i;
        // A comma with nothing behind it is refused, and the comma itself, being the last solid
        // token, is the one reported.
        if (at(i) == nullptr) return solid.back();
    }
    return nullptr;
}

// Finds the one string that may hold SQL. A string command stores its pieces as plain tokens, a
// procedure call wraps its arguments in parameter nodes, and both are accepted. There must be
// exactly one item, so 'a' + 'b' or a call with two arguments gives nothing, and so does a named
// argument. The token text must be longer than 4 characters: 'ab' with its quotes has 4 and is
// passed over, 'abc' has 5 and is taken.
TSourceToken* TMssqlExecute::nestedSqlLiteral() const {
    if (Params == nullptr || Params->Count() != 1) return nullptr;
    TKxVisitedAbs* item = Params->GetItems(0);
    if (auto* t = dynamic_cast<TSourceToken*>(item))
        return t->TokenType == ttSQString && t->AsText.size() > 4 ? t : nullptr;
    auto* param = dynamic_cast<TKx_MssqlExecParam*>(item);
    if (param == nullptr || param->NameToken != nullptr) return nullptr;
    auto* value = dynamic_cast<TKxCustomExpression*>(param->Value);
    auto* constant = value != nullptr ? dynamic_cast<TKx_Const*>(value->lexpr) : nullptr;
    if (constant == nullptr || constant->ConstKind != T_String || constant->_stConst == nullptr ||
        constant->_stConst->AsText.size() <= 4)
        return nullptr;
    return constant->_stConst;
}

// Parses the string in a separate facade and reports its objects as this statement's. Empty SQL,
// or a nesting depth that has reached the limit, ends the attempt before any parser is made. SQL
// that does not parse is ignored: nothing is copied and Bind still succeeds.
void TMssqlExecute::parseNestedSql() {
    TSourceToken* literal = nestedSqlLiteral();
    if (literal == nullptr) return;
    const WideString sql = NestedSqlOfLiteral(literal->AsText);
    if (sql.empty() || NestedSqlDepth() >= kMaxNestedSqlDepth) return;
    TQuorinParser* nested = getParser();
    // Raised before the nested parse and lowered by the guard below on each way out, including the
    // early return when the parse fails. Without the pairing the depth would creep up from
    // statement to statement until no string was parsed any more.
    ++NestedSqlDepth();
    // The nested facade goes once its statements have given their tokens: a script of many
    // string commands would otherwise keep a whole facade for each.
    struct Restore {
        std::unique_ptr<TQuorinParser>& parser;
        ~Restore() {
            --NestedSqlDepth();
            parser.reset();
        }
    } restore{parser_};
    nested->SqlText.SetText(sql);
    if (nested->Parse() != 0) return;
    // The nested tokens are copied: the objects inside the string are reported as this
    // statement's, through tokens this statement owns.
    TSourceTokenList* clones = CloneTokens();
    // Old copies must go first: the new ones have to start at index 0 to line up with the
    // positions of the nested tokens.
    clones->Clear();
    TSourceTokenList* source = nested->GetSourceTokenList();
    for (int i = 0; source != nullptr && i < source->Count(); ++i) {
        auto* clone = new TSourceToken(this);
        clone->Assign(source->GetItem(i));
        clones->Add(clone);
    }
    TKxStatementList& statements = nested->GetSqlStatements();
    for (int i = 0; i < statements.Count(); ++i) copyObjectTokens(statements.GetStatement(i));
}

namespace {

/// The copy of a nested token: the clone at the same index; nullptr for a token of no list.
TSourceToken* cloneOf(TSourceToken* token, TSourceTokenList* clones) {
    // The position is checked against the copies because a token may carry an index that lies
    // outside them. The callers take nullptr to mean that there is no copy to link to.
    if (token == nullptr || token->PosInList < 0 || token->PosInList >= clones->Count())
        return nullptr;
    return clones->GetItem(token->PosInList);
}

}  // namespace

// Adds the copied object tokens to the lists of the outermost statement, found through
// GetAncestorStmt, so that a table named only in the string counts as one of its tables. It must
// run while the nested facade is alive, since it reads the nested statement's lists, and after the
// copies have been made.
void TMssqlExecute::copyObjectTokens(TCustomSqlStatement* nested) {
    if (nested == nullptr) return;
    TSourceTokenList* clones = CloneTokens();
    TCustomSqlStatement* top = GetAncestorStmt();
    using Getter = TSourceTokenList* (TCustomSqlStatement::*)();
    static constexpr Getter kLists[] = {
        &TCustomSqlStatement::getTableTokens,    &TCustomSqlStatement::getIndexTokens,
        &TCustomSqlStatement::getFunctionTokens, &TCustomSqlStatement::getSchemaTokens,
        &TCustomSqlStatement::getDatabaseTokens, &TCustomSqlStatement::getServerTokens,
        &TCustomSqlStatement::getViewTokens,     &TCustomSqlStatement::getTriggerTokens,
        &TCustomSqlStatement::getSequenceTokens, &TCustomSqlStatement::getPackageTokens};
    // The same getter is called on both statements, so a nested table token ends in the outer
    // table list and an index token in the outer index list. A further object kind needs only
    // another entry in the table above.
    for (Getter list : kLists) {
        TSourceTokenList* from = (nested->*list)();
        TSourceTokenList* to = (top->*list)();
        for (int i = 0; i < from->Count(); ++i) {
            TSourceToken* token = from->GetItem(i);
            if (token->TokenCode == 0) break;
            TSourceToken* clone = cloneOf(token, clones);
            if (clone == nullptr) continue;
            // The links of the copy point at copies too.
            clone->SetParentObjectToken(cloneOf(token->GetParentObjectToken(), clones));
            clone->SetChildObjectToken(cloneOf(token->GetChildObjectToken(), clones));
            clone->SetAliasOfToken(cloneOf(token->GetAliasOfToken(), clones));
            TSourceTokenList* related = clone->GetRelatedTokens();
            // Emptied before it is refilled, so that no entry from the original survives and a
            // token reported in more than one list does not collect its related tokens twice.
            related->Clear();
            const TSourceTokenList* source = token->RelatedTokensIfAny();
            for (int k = 0; source != nullptr && k < source->Count(); ++k) {
                TSourceToken* other = source->GetItem(k);
                if (other->TokenCode == 0) break;
                if (TSourceToken* copy = cloneOf(other, clones)) related->Add(copy);
            }
            to->Add(clone);
        }
    }
}

// Copies the call out of the list that holds the whole script, not out of the statement's own
// list, because the comments above it and the blanks behind it have to be read from there.
WideString TMssqlExecute::bareCallText() {
    // A bare call is written as it stands in the script, with the comments above it.
    TSourceToken* first = SourceTokenList->Count() > 0 ? SourceTokenList->GetItem(0) : nullptr;
    TSourceTokenList* list = first != nullptr ? first->Container : nullptr;
    if (list == nullptr) return {};
    WideString text;
    const int comments = list->AcceptableCommentBeforeThisToken(first);
    if (comments != -1) {
        text = FromUtf8(list->GetAcceptableCommentBeforeThisToken(first, comments, 0));
        // A comment that does not end in a line break gets one. Otherwise a comment starting with
        // -- would swallow the call that follows it.
        if (LinesAtTheEndofStr(text) == 0) text += return_code;
    }
    TSourceToken* last = nullptr;
    for (int i = SourceTokenList->Count() - 1; i >= 0 && last == nullptr; --i)
        if (SourceTokenList->GetItem(i)->TokenCode != 0) last = SourceTokenList->GetItem(i);
    if (last == nullptr || last->Container != list) return text;
    // What follows decides how far the copy reaches. If only blanks and comments are left in the
    // script they all belong to this call; if another solid token comes, the copy must stop before
    // it.
    bool solidAfter = false;
    for (int i = last->PosInList + 1; i < list->Count() && !solidAfter; ++i)
        solidAfter = list->GetItem(i)->IsSolidToken() && list->GetItem(i)->TokenCode != 0;
    if (!solidAfter) {
        for (int i = first->PosInList; i < list->Count(); ++i) {
            if (list->GetItem(i)->TokenCode == 0 && list->GetItem(i)->IsSolidToken()) break;
            text += list->GetItem(i)->AsText;
        }
        return text;
    }
    for (int i = first->PosInList; i <= last->PosInList; ++i) text += list->GetItem(i)->AsText;
    // Takes along what trails the call on its own line. With sp_who -- list and a SELECT on the
    // next line, the comment is included, and the copy ends at the line break.
    for (int i = last->PosInList + 1; i < list->Count(); ++i) {
        const TSourceToken* t = list->GetItem(i);
        if (t->IsSolidToken() || t->TokenType == ttReturn || t->LineNo > last->LineNo ||
            t->TokenCode == 0)
            break;
        text += t->AsText;
    }
    return text;
}

// A call without EXECUTE is copied from the script and returns early. The other forms are rebuilt
// from their parts: the head, then the string pieces or the procedure with its arguments, then the
// context, the linked server and WITH.
void TMssqlExecute::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlExecute*>(Root);
    if (raw == nullptr) return;
    WideString text;
    if (!BoundFromNode) {
        SqlText = bareCallText();
        return;
    }
    text = textOf(raw->ExecToken);
    if (ExecKind == metExecStringCmd) {
        // Raw tokens 0 and 1 of the string form are its parentheses. They are added without a
        // blank before them, and each piece after the first brings its plus sign as its separator
        // token: EXEC( 'a' + 'b').
        text += textOf(rawTokenOf(Root, 0));
        for (int i = 0; Params != nullptr && i < Params->Count(); ++i) {
            auto* piece = dynamic_cast<TSourceToken*>(Params->GetItems(i));
            if (piece == nullptr) continue;
            if (i > 0) text += DmChars + textOf(piece->GetSeparatorToken());
            text += DmChars + piece->AsText;
        }
        text += textOf(rawTokenOf(Root, 1));
    } else {
        if (ReturnVariable != nullptr)
            text += DmChars + ReturnVariable->AsText + DmChars + textOf(raw->StatusEquals);
        if (ProcName != nullptr) text += DmChars + ProcName->GetAsText();
        if (ProcVariable != nullptr) text += DmChars + ProcVariable->AsText;
        if (Params != nullptr && Params->Count() > 0) {
            WideString arguments;
            for (int i = 0; i < Params->Count(); ++i) {
                auto* param = dynamic_cast<TKx_Node*>(Params->GetItems(i));
                if (param == nullptr) continue;
                arguments += param->GetAsText();
                // The comma is stored with the argument after it, so the next argument has to be
                // looked up to end this line. Each argument gets a line of its own.
                if (auto* next = dynamic_cast<TKx_Node*>(Params->GetItems(i + 1)))
                    arguments = PPAddLinebreak(arguments + DmChars + textOf(next->SeparatorToken));
            }
            text = PPAddLinebreak(std::move(text));
            // The blanks indent the first argument line, and AdjustPos moves the later lines by
            // the same width. With an IdentLen of 2, all arguments start in the third column.
            text += WideString(static_cast<std::size_t>(gFmtOpt->IdentLen), DmChars);
            text += AdjustPos(arguments, gFmtOpt->IdentLen);
        }
    }
    if (raw->ContextName != nullptr) {
        text += DmChars + textOf(raw->AsToken);
        if (raw->LoginOrUserToken != nullptr)
            text += DmChars + raw->LoginOrUserToken->AsText + DmChars + textOf(raw->ContextEquals);
        text += DmChars + raw->ContextName->AsText;
    }
    if (raw->LinkedServer != nullptr) text += u" at " + raw->LinkedServer->AsText;
    if (raw->WithToken != nullptr)
        text += DmChars + raw->WithToken->AsText + DmChars + textOf(raw->RecompileToken);
    SqlText = text;
}

// Visits the parts in the order in which BuildSql writes them. For a call without EXECUTE the
// source tokens are walked directly, without the terminator and up to the end of the input.
void TMssqlExecute::Iterate(TKxVisitorAbs* visitor) {
    auto* raw = dynamic_cast<_TMssqlExecute*>(Root);
    if (raw == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitToken(raw->ExecToken, visitor);
        if (!BoundFromNode) {
            TSourceTokenList* tokens = SourceTokenList.get();
            for (int i = 0; tokens != nullptr && i < tokens->Count(); ++i) {
                TSourceToken* t = tokens->GetItem(i);
                if (t->TokenCode == 0) break;
                if (t->IsSolidToken() && t != TerminatorToken) t->Iterate(visitor);
            }
        } else if (ExecKind == metExecStringCmd) {
            visitToken(rawTokenOf(Root, 0), visitor);
            for (int i = 0; Params != nullptr && i < Params->Count(); ++i) {
                auto* piece = dynamic_cast<TSourceToken*>(Params->GetItems(i));
                if (piece == nullptr) continue;
                if (i > 0) visitToken(piece->GetSeparatorToken(), visitor);
                piece->Iterate(visitor);
            }
            visitToken(rawTokenOf(Root, 1), visitor);
        } else {
            visitToken(ReturnVariable, visitor);
            visitToken(raw->StatusEquals, visitor);
            if (ProcName != nullptr) ProcName->Iterate(visitor);
            visitToken(ProcVariable, visitor);
            if (Params != nullptr && Params->Count() > 0) {
                // The list gets its own pre and post calls, so a visitor can tell the arguments as
                // a group from the rest of the statement. An empty list gets neither.
                visitor->PreExecute(Params);
                for (int i = 0; i < Params->Count(); ++i) {
                    auto* param = dynamic_cast<TKx_Node*>(Params->GetItems(i));
                    if (param == nullptr) continue;
                    if (i > 0) visitToken(param->SeparatorToken, visitor);
                    param->Iterate(visitor);
                }
                visitor->PostExecute(Params);
            }
        }
        if (raw->ContextName != nullptr) {
            visitToken(raw->AsToken, visitor);
            visitToken(raw->LoginOrUserToken, visitor);
            visitToken(raw->ContextEquals, visitor);
            visitToken(raw->ContextName, visitor);
        }
        visitToken(raw->AtToken, visitor);
        visitToken(raw->LinkedServer, visitor);
        visitToken(raw->WithToken, visitor);
        visitToken(raw->RecompileToken, visitor);
        visitor->PostExecute(this);
    });
}

namespace {

/// The arguments of a procedure call (TKx_MssqlExecParam nodes); empty for the other forms.
std::vector<TKx_Node*> procedureArguments(TMssqlExecute* exec) {
    std::vector<TKx_Node*> out;
    if (!exec->BoundFromNode || exec->ExecKind != metExecSp || exec->Params == nullptr) return out;
    for (int i = 0; i < exec->Params->Count(); ++i)
        if (auto* param = dynamic_cast<TKx_Node*>(exec->Params->GetItems(i))) out.push_back(param);
    return out;
}

}  // namespace

void TMssqlExecute::p3_linebreak() {
    const std::vector<TKx_Node*> arguments = procedureArguments(this);
    // Starts at the second argument because the comma is stored with the argument behind it. The
    // index passed on counts commas from 0, so the comma before the second argument is number 0.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        p3_formatlfcomma(arguments[i]->SeparatorToken, gFmtOpt->exec_parameters_style,
                         gFmtOpt->exec_parameters_comma_option, 0, static_cast<int32_t>(i - 1));
}

// Matters only for commas placed at the start of a line. The comma is pulled left so that the
// arguments themselves, and not the commas, stand in one column.
void TMssqlExecute::p3_align() {
    if (gFmtOpt->commaInsideList) return;
    const TLinefeedsCommaOption option = gFmtOpt->exec_parameters_comma_option;
    if (option != lfBeforeComma && option != lfbeforeCommaWithSpace) return;
    // A leading comma stands in the column before its argument.
    const std::vector<TKx_Node*> arguments = procedureArguments(this);
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        TSourceToken* comma = arguments[i]->SeparatorToken;
        if (comma == nullptr) continue;
        // Below 0 until the argument lines are moved to their column in p3_subnode.
        comma->setpp_spacebefore(comma->pp_spacebefore() - 1);
        // A blank after the comma takes a further column. From 0 the value goes to -2 with that
        // blank and to -1 without it; if the lines then move by 4, the comma lands at 2, the blank
        // at 3 and the argument at 4.
        if (comma->pp_spaceafter() == 1) comma->setpp_spacebefore(comma->pp_spacebefore() - 1);
    }
}

// This has to come after p3_align, whose negative offsets become valid only through the shift done
// here. The arguments are laid out one by one first, and then the range from the first token to
// the last is moved as a block.
void TMssqlExecute::p3_subnode() {
    if (BoundFromNode && ExecKind == metExecStringCmd) {
        // The SQL of a string command is laid out in place.
        if (Params != nullptr && Params->Count() == 1)
            LayOutSqlInLiteral(dynamic_cast<TSourceToken*>(Params->GetItems(0)));
        return;
    }
    const std::vector<TKx_Node*> arguments = procedureArguments(this);
    if (arguments.empty()) return;
    for (TKx_Node* argument : arguments) argument->ppv3(this, false, 0, 0, nullptr, elUnknown);
    TSourceToken* first = arguments.front()->GetStartToken();
    TSourceToken* last = arguments.back()->GetEndToken();
    p3_adjustOffsetWithStartEndToken(first, last, gFmtOpt->exec_first_paramater_in_newline,
                                     gFmtOpt->IdentLen, p3_TokenOffset(first, true), true);
}

// ---------------------------------------------------------------------------------------------
// EXECUTE AS

TMssqlExecuteAs::TMssqlExecuteAs(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlExecuteAs;
}

int TMssqlExecuteAs::Bind() {
    auto* raw = static_cast<_TMssqlExecuteAs*>(Root);
    MarkMssqlKeywords({raw->ExecToken, raw->AsToken, raw->ContextToken, raw->WithToken,
                       raw->NoToken, raw->RevertToken, raw->CookieWord, raw->IntoToken});
    return 0;
}

// Lists the tokens in source order for the text, the pretty text and the walk. With withStrings
// the parenthesised string pieces and their separators are put in after EXECUTE; BuildSql leaves
// them out and writes them itself because their spacing differs.
std::vector<TSourceToken*> TMssqlExecuteAs::words(bool withStrings) const {
    std::vector<TSourceToken*> out;
    auto* raw = dynamic_cast<_TMssqlExecuteAs*>(Root);
    if (raw == nullptr) return out;
    out.push_back(raw->ExecToken);
    if (withStrings && raw->StringList != nullptr) {
        out.push_back(rawTokenOf(Root, 0));
        for (int i = 0; i < raw->StringList->Count(); ++i) {
            auto* piece = dynamic_cast<TSourceToken*>(raw->StringList->GetItems(i));
            if (piece == nullptr) continue;
            if (i > 0) out.push_back(piece->GetSeparatorToken());
            out.push_back(piece);
        }
        out.push_back(rawTokenOf(Root, 1));
    }
    out.push_back(raw->AsToken);
    out.push_back(raw->ContextToken);
    // The equals sign tells the forms apart: AS USER = 'u' has a name after it, while AS CALLER is
    // complete with the context word alone.
    if (raw->EqualsToken != nullptr) {
        out.push_back(raw->EqualsToken);
        out.push_back(raw->ContextName);
    }
    if (raw->WithToken != nullptr) {
        out.push_back(raw->WithToken);
        // REVERT is present only in WITH NO REVERT, so its absence selects the other form, WITH
        // COOKIE INTO @c.
        if (raw->RevertToken != nullptr) {
            out.push_back(raw->NoToken);
            out.push_back(raw->RevertToken);
        } else {
            out.push_back(raw->CookieWord);
            out.push_back(raw->IntoToken);
            out.push_back(raw->CookieVariable);
        }
    }
    return out;
}

void TMssqlExecuteAs::BuildSql() {
    auto* raw = dynamic_cast<_TMssqlExecuteAs*>(Root);
    if (raw == nullptr) return;
    // The parentheses of the string form stand close to their pieces: EXEC ( 'a' + 'b') AS ...
    WideString text = textOf(raw->ExecToken);
    if (raw->StringList != nullptr) {
        text += textOf(rawTokenOf(Root, 0));
        for (int i = 0; i < raw->StringList->Count(); ++i) {
            auto* piece = dynamic_cast<TSourceToken*>(raw->StringList->GetItems(i));
            if (piece == nullptr) continue;
            if (i > 0) text += DmChars + textOf(piece->GetSeparatorToken());
            text += DmChars + piece->AsText;
        }
        text += textOf(rawTokenOf(Root, 1));
    }
    std::vector<TSourceToken*> rest = words(false);
    // The list starts with EXECUTE, which is already in the text. The early return above makes
    // sure that Root is the right node, so there is a first entry to remove.
    rest.erase(rest.begin());
    SqlText = text + DmChars + wordsJoined(rest, false);
}

WideString TMssqlExecuteAs::GetAsPrettyText() { return wordsJoined(words(false), true); }

void TMssqlExecuteAs::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : words(true)) visitToken(t, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// REVERT

TMssqlRevert::TMssqlRevert(TDbVendor vendor) : TMssqlStatement(vendor) {
    SqlStatementType = sstMssqlRevert;
}

int TMssqlRevert::Bind() {
    auto* raw = static_cast<_TMssqlRevert*>(Root);
    MarkMssqlKeywords({raw->RevertToken, raw->WithToken, raw->CookieWord});
    return 0;
}

// Both text methods and the walk use this list. A plain REVERT gives one token, and REVERT WITH
// COOKIE = @c gives five. When Root is another node the list is empty.
std::vector<TSourceToken*> TMssqlRevert::words() const {
    auto* raw = dynamic_cast<_TMssqlRevert*>(Root);
    if (raw == nullptr) return {};
    if (raw->WithToken == nullptr) return {raw->RevertToken};
    return {raw->RevertToken, raw->WithToken, raw->CookieWord, raw->EqualsToken,
            raw->CookieVariable};
}

void TMssqlRevert::BuildSql() { SqlText = wordsJoined(words(), false); }

WideString TMssqlRevert::GetAsPrettyText() { return wordsJoined(words(), true); }

void TMssqlRevert::Iterate(TKxVisitorAbs* visitor) {
    if (Root == nullptr) return;
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        for (TSourceToken* t : words()) visitToken(t, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
