// The tree dumper's lexing, parsing and printing (see treedump.h).
#include "tools/treedump/treedump.h"

#include <utility>

#include "dialects/mssql/kxlexmssql.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlflownodes.h"
#include "dialects/mssql/mssqlroutinenodes.h"
#include "dialects/mssql/mssqlsourcenodes.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_alias.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_constraint.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_cte.h"
#include "nodes/u_parsenodes_dml.h"
#include "nodes/u_parsenodes_groupby.h"
#include "nodes/u_parsenodes_options.h"
#include "nodes/u_parsenodes_pivot.h"
#include "nodes/u_parsenodes_query.h"
#include "nodes/u_parsenodes_tablesample.h"
#include "nodes/u_parsenodes_tablesource.h"
#include "nodes/u_parsenodes_topclause.h"
#include "platform/encoding.h"
#include "platform/streams.h"
#include "statements/sqlstatement.h"

namespace zant::treedump {

// Lexes the whole text into `tokens` and wires up the parser, but does not parse; run() does that.
// The lexer and the stream live only for this call, while `tokens`, `parser` and `messages` are
// members that outlast it.
MssqlParse::MssqlParse(const WideString& sql) {
    TKxLexerMssql lexer;
    TKxMemoryStream stream;
    // The text goes in as UTF-16 behind a byte-order mark, the same form dumpTokens uses. Writing
    // leaves the stream at its end, so the position must go back to 0 before the lexer reads.
    stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
    stream.SetPosition(0);
    lexer.setYyinput(&stream);
    lexer.yyclear();
    for (;;) {
        auto token = std::make_unique<TSourceToken>();
        TSourceToken* raw = token.get();
        // A code of 0 marks the end of the text. The token made for that last call is still owned
        // by the unique_ptr, so it is freed here and never enters the list.
        if (lexer.yylexwrap(raw) == 0) break;
        // Each token learns its list and its index in it: PosInList takes what Add returns, so it
        // has to be set in the same step as the adding.
        token->Container = &tokens;
        token->PosInList = tokens.Add(token.get());
        // The unique_ptr lets go only after Add has returned, so an exception in Add would still
        // free the token. From here on the pointer is held by `tokens`.
        token.release();
    }
    // The stream is declared after the lexer and so is destroyed before it. Detaching it here
    // keeps the lexer from holding a pointer to a dead stream while it is torn down itself.
    lexer.setYyinput(nullptr);
    parser.vendor = DbVMssql;
    // The parser gets the address of the member, not a list of its own, so `tokens` must stay in
    // place and alive for as long as the parser is used.
    parser.sourceTokens = &tokens;
    // The handler captures `this`, so the object must not change its address once built. It stores
    // every parser message as UTF-8 and answers aopContinue, which asks the parser to go on, so
    // one parse can leave several entries in `messages`. The lexer above gets no handler, so what
    // it reports is not collected here.
    parser.OnParseErrorMessage = [this](TSyntaxParseError kind, const WideString& message,
                                        const WideString& errorText, int line, int column) {
        messages.push_back({kind, ToUtf8(message), ToUtf8(errorText), line, column});
        return aopContinue;
    };
}

// The parser's return code is kept in `result` as well as returned, so a test can look at it later
// together with `messages`.
int MssqlParse::run() {
    result = parser.yyparse();
    return result;
}

// A missing token reads "nil" instead of vanishing. Branches that call this directly therefore
// show a required word that was not set, while tokenSlot leaves an unset one out.
std::string text(const TSourceToken* token) { return token ? ToUtf8(token->AsText) : "nil"; }

namespace {

// Gives the node's own words as " raw=A,B", or nothing when there are none. The prefix is five
// characters long and two callers cut it by position: substr(4) leaves "=A,B" and substr(5) leaves
// "A,B". A change of the prefix must change both. The node must not be null.
std::string rawTokens(TKx_Node* node) {
    TSourceTokenList* raw = node->GetRawTokens();
    if (raw == nullptr || raw->Count() == 0) return "";
    std::string out = " raw=";
    for (int i = 0; i < raw->Count(); ++i) {
        if (i > 0) out += ",";
        out += text(raw->GetItem(i));
    }
    return out;
}

// A list element may be a token or a node, so the token cast is tried first and the rest goes to
// dump. A separator stored on the element is put before it with a bar: the second item of "a, b",
// when it is a token, reads ",|b". A null element ends in dump(nullptr) and prints "nil".
std::string item(TKxVisitedAbs* v) {
    if (auto* t = dynamic_cast<TSourceToken*>(v)) {
        std::string s = t->GetSeparatorToken() ? text(t->GetSeparatorToken()) + "|" : "";
        return s + text(t);
    }
    auto* n = dynamic_cast<TKx_Node*>(v);
    std::string s = n && n->SeparatorToken ? text(n->SeparatorToken) + "|" : "";
    return s + dump(n);
}

std::string list(TKx_List* l);

/// "as " when AS was written, then the alias name or its dotted parts.
std::string aliasText(TKx_AliasClause* a) {
    // Dotted name parts win over the single name token; the token is printed only when there are
    // no parts. Column aliases are not printed here, the table branch of dump adds them. The
    // clause itself must not be null.
    std::string out = a->WithAs ? "as " : "";
    if (a->AliasNameParts) return out + list(a->AliasNameParts);
    return out + text(a->AliasNameToken);
}

// A missing list prints "nil" and an empty one "[]", so a test can tell the two apart. Items are
// parted by one blank, and the separators from the source show up only through item().
std::string list(TKx_List* l) {
    if (l == nullptr) return "nil";
    std::string out = "[";
    for (int i = 0; i < l->Count(); ++i) {
        if (i > 0) out += " ";
        out += item(l->GetItems(i));
    }
    return out + "]";
}

/// " name=text" for a set token, "" for nullptr.
std::string tokenSlot(const char* name, const TSourceToken* token) {
    return token ? std::string(" ") + name + "=" + text(token) : "";
}

/// " name=dump" for a set node, "" for nullptr.
std::string nodeSlot(const char* name, TKx_Node* node) {
    return node ? std::string(" ") + name + "=" + dump(node) : "";
}

/// The WITH prefix of a data-changing statement: " cte=[...]" with its ';' and WITH.
std::string ctePrefix(TSourceToken* with, TSourceToken* semicolon, TKx_List* ctes) {
    // The list alone decides whether the prefix appears. With a semicolon token and WITH it reads
    // " cte=;WITH[...]". A missing semicolon is left out, while a missing WITH shows as "nil".
    if (ctes == nullptr) return "";
    return " cte=" + (semicolon ? text(semicolon) : std::string()) + text(with) + list(ctes);
}

/// The text of a node such as TOP, OPTION or RETURNING that has its own text.
std::string textSlot(const char* name, TKx_Node* node) {
    return node ? std::string(" ") + name + "=" + ToUtf8(node->GetAsText()) : "";
}

/// The tokens of a holder that are set, joined by blanks.
std::string holderTokens(TKx_DummyNode* d) {
    // Walks the eight slots by number, not by place in the source, and closes gaps: Token1 "A" and
    // Token3 "B" print "A B". The result therefore does not say which slot a word came from.
    std::string out;
    for (TSourceToken* t : {d->Token1, d->Token2, d->Token3, d->Token4, d->Token5, d->Token6,
                            d->Token7, d->Token8})
        if (t) out += (out.empty() ? "" : " ") + text(t);
    return out;
}

/// The statements of the data-changing forms; an empty text for any other node.
std::string dumpDml(TKx_Node* node) {
    // The casts are tried in turn and the first match returns. dump takes an empty result as "not
    // one of these" and goes on to dumpProcedural, so a branch added here must return some text.
    // The parts come in a fixed order that need not be the order in the script.
    if (auto* s = dynamic_cast<TKx_InsertStmt*>(node)) {
        std::string out = std::string("Insert{") + (s->HasInto ? "into " : "") + dump(s->TargetTable);
        out += textSlot("top", s->TopClause) + nodeSlot("output", s->OutputClause);
        if (s->MultiValueList) out += " values=" + list(s->MultiValueList);
        out += nodeSlot("query", s->Query) + nodeSlot("exec", s->ExecNode);
        if (s->DefaultValues) out += " default";
        // The source node's own words (VALUES, or DEFAULT VALUES).
        if (auto* source = dynamic_cast<TKx_Node*>(s->Slot6); source && source->GetRawTokens()->Count() > 0)
            out += " source" + rawTokens(source).substr(4);
        out += textSlot("returning", s->ReturningClause);
        out += ctePrefix(s->_stCteToken1, s->_stCteToken2, s->CteList);
        return out + rawTokens(s) + "}";
    }
    if (auto* s = dynamic_cast<TKx_UpdateStmt*>(node)) {
        std::string out = "Update{" + list(s->TargetTableList) + textSlot("top", s->TopClause) +
                          " set=" + list(s->SetList) + nodeSlot("output", s->OutputClause);
        if (s->FromList) out += " from=" + list(s->FromList);
        out += nodeSlot("where", s->WhereCondition);
        // The words of the where node are printed only when there are exactly three of them. With
        // any other count the condition slot is all that shows of the clause.
        if (s->WhereNode && s->WhereNode->GetRawTokens()->Count() == 3) out += rawTokens(s->WhereNode);
        out += textSlot("returning", s->ReturningClause) + textSlot("option", s->OptionClause);
        out += ctePrefix(s->_stCteToken1, s->_stCteToken2, s->CteList);
        return out + rawTokens(s) + "}";
    }
    if (auto* s = dynamic_cast<TKx_DeleteStmt*>(node)) {
        // DELETE is printed through text(), so it reads "nil" if unset, whereas FROM is a slot
        // that disappears. Unlike the insert and update branches, this one does not add the
        // statement's own raw tokens.
        std::string out = "Delete{" + text(s->_stDelete) + tokenSlot("from", s->_stFrom) + " " +
                          dump(s->TargetTable) + textSlot("top", s->TopClause) +
                          nodeSlot("output", s->OutputClause);
        if (s->FromList) out += " from=" + list(s->FromList);
        out += nodeSlot("where", s->WhereCondition);
        if (s->WhereNode && s->WhereNode->GetRawTokens()->Count() == 3) out += rawTokens(s->WhereNode);
        out += textSlot("returning", s->ReturningClause) + textSlot("option", s->OptionClause);
        out += ctePrefix(s->_stCteToken1, s->_stCteToken2, s->CteList);
        return out + "}";
    }
    if (auto* s = dynamic_cast<TKx_MergeStmt*>(node)) {
        // The fixed words MERGE, USING and ON are printed even when unset, as "nil". The clause
        // held in TrailingClause appears under the label "option", like the option clause of an
        // update or delete.
        std::string out = "Merge{" + text(s->_stMerge) + tokenSlot("into", s->_stInto) + " " +
                          dump(s->TargetTable) + textSlot("top", s->TopClause) + " " +
                          text(s->_stUsing) + " " + dump(s->SourceTable) + " " + text(s->_stOn) +
                          " " + dump(s->OnCondition) + " " + list(s->WhenClauses) +
                          nodeSlot("output", s->OutputClause) +
                          textSlot("option", s->TrailingClause);
        out += ctePrefix(s->_stCteToken1, s->_stCteToken2, s->CteList);
        return out + "}";
    }
    if (auto* c = dynamic_cast<_TMssqlMergeMatchClause*>(node)) {
        std::string out = "When{" + text(c->WhenToken);
        // The array lists the optional words in the order in which they are to be printed, and
        // unset ones are skipped. A clause with only NOT and MATCHED set gives " NOT MATCHED"
        // after WHEN.
        for (TSourceToken* t : {c->NotToken, c->MatchedToken, c->ByToken, c->TargetToken,
                                c->SourceToken, c->AndToken})
            if (t) out += " " + text(t);
        if (c->SearchCondition) out += " " + dump(c->SearchCondition);
        out += " " + text(c->ThenToken);
        // MatchedAction wins when it is set; otherwise NotMatchedAction is used and has to be set,
        // because the holder is read without a null check. The label on the next line uses the
        // same test, so the two always agree.
        TKx_DummyNode* a = c->MatchedAction ? c->MatchedAction : c->NotMatchedAction;
        out += c->MatchedAction ? " matched=" : " notmatched=";
        out += holderTokens(a);
        // An Int1 of -9999 is treated as not set and prints no kind. Any other value is shown,
        // zero included.
        if (a->Int1 != -9999) out += " kind=" + std::to_string(a->Int1);
        // Node5 and Node6 are cast without a check, so whatever fills an action must put lists
        // there and no other kind of node.
        if (a->Node5) out += " " + list(static_cast<TKx_List*>(a->Node5));
        if (a->Node6) out += " " + list(static_cast<TKx_List*>(a->Node6));
        return out + "}";
    }
    if (auto* o = dynamic_cast<TMssqlOutputClause*>(node)) {
        std::string out = "Output{";
        // The clause can hold an OUTPUT with INTO, a plain OUTPUT, or both. The INTO part is
        // printed first from its own token and list, then the plain part.
        if (o->IntoToken) {
            out += text(o->IntoOutputToken) + " " + list(o->IntoOutputList) + " " +
                   text(o->IntoToken) + " " + dump(o->IntoTarget);
            if (o->IntoColumns)
                out += " " + text(o->LeftParen) + list(o->IntoColumns) + text(o->RightParen);
            // This blank is needed only between the two parts. Without a plain OUTPUT the text
            // ends right after the INTO target or its column list.
            if (o->OutputToken) out += " ";
        }
        if (o->OutputToken) out += text(o->OutputToken) + " " + list(o->OutputList);
        return out + "}";
    }
    if (auto* i = dynamic_cast<_TMssqlOutputClauseSelectItem*>(node)) {
        std::string out = dump(i->Expression);
        // An alias is printed only if it is a TKx_AliasClause; any other node in that field leaves
        // no trace. The item has no braces of its own and reads as its expression.
        if (auto* a = dynamic_cast<TKx_AliasClause*>(i->AliasClause)) out += " alias=" + aliasText(a);
        return out;
    }
    if (auto* b = dynamic_cast<_TMssqlBulkInsert*>(node)) {
        std::string out = "BulkInsert{" + text(b->BulkToken) + " " + text(b->InsertToken) + " " +
                          dump(b->TableName) + " " + text(b->FromToken) + " " +
                          text(b->DataFileToken);
        // The WITH token decides whether parentheses and options are printed at all. Once it is
        // set, a missing parenthesis shows as "nil".
        if (b->WithToken)
            out += " " + text(b->WithToken) + text(b->OpenParenToken) + list(b->Options) +
                   text(b->CloseParenToken);
        return out + "}";
    }
    if (auto* o = dynamic_cast<_TMssqlBulkInsertOption*>(node)) {
        std::string out = text(o->OptionToken);
        // Name, equals sign and value are joined without blanks, so the tokens MAXERRORS, = and 10
        // read "MAXERRORS=10". The value is looked at only when there is an equals sign.
        if (o->EqualsToken) out += text(o->EqualsToken) + text(o->ValueToken);
        if (o->OrderItems) {
            out += text(o->OpenParenToken);
            for (int i = 0; i < o->OrderItems->Count(); ++i) {
                auto* d = static_cast<TKx_DummyNode*>(o->OrderItems->GetItems(i));
                // Separators are glued to the item that follows them. Two items holding "a ASC"
                // and "b DESC", the second with a comma, read "(a ASC,b DESC)".
                if (d->SeparatorToken) out += text(d->SeparatorToken);
                out += holderTokens(d);
            }
            out += text(o->CloseParenToken);
        }
        return out;
    }
    if (auto* w = dynamic_cast<_TMssqlWriteText*>(node))
        return "WriteText{" + text(w->WriteTextToken) + tokenSlot("bulk", w->BulkToken) + " " +
               dump(w->TableColumn) + " " + text(w->TextPointerToken) +
               tokenSlot("with", w->WithToken) + tokenSlot("log", w->LogToken) + " " +
               text(w->DataToken) + "}";
    if (auto* u = dynamic_cast<_TMssqlUpdateText*>(node))
        return "UpdateText{" + text(u->UpdateTextToken) + " " + dump(u->DestColumn) + " " +
               text(u->DestTextPointer) + " " + text(u->InsertOffset) + " " +
               text(u->DeleteLength) + tokenSlot("data", u->DataToken) +
               nodeSlot("source", u->SourceColumn) + tokenSlot("pointer", u->SourceTextPointer) +
               "}";
    if (auto* r = dynamic_cast<TKx_RowValueExpressionListNode*>(node))
        return text(r->LeftParen) + list(r->Items) + text(r->RightParen);
    if (auto* c = dynamic_cast<TKx_Common_table_expression*>(node)) {
        std::string out = "Cte{" + dump(c->CteName);
        if (c->ColumnNames) out += " " + list(c->ColumnNames);
        return out + " " + dump(c->Query) + "}";
    }
    // The empty text tells dump that no data-changing form matched.
    return "";
}

/// The statements of control of flow, the batch, Service Broker, declarations and routines; an
/// empty text for any other node. Slots are printed only when set.
std::string dumpProcedural(TKx_Node* node) {
    // Prints the given tokens in the order of the braces and skips unset ones. A label may occur
    // more than once in a call, such as "eq" or ",", and then only its place tells which field it
    // stands for. Reordering the braces therefore changes what a dump means.
    auto slots = [](std::initializer_list<std::pair<const char*, TSourceToken*>> tokens) {
        std::string out;
        for (const auto& [name, token] : tokens) out += tokenSlot(name, token);
        return out;
    };
    // Prints a holder under a label: its words, then its kind unless Int1 is -9999, then Node5,
    // which must be a list, then its raw tokens. A null holder prints nothing, but one without
    // words still prints its label, so " options=" means that it exists.
    auto holder = [](const char* name, TKx_DummyNode* d) {
        if (d == nullptr) return std::string();
        std::string out = std::string(" ") + name + "=" + holderTokens(d);
        if (d->Int1 != -9999) out += " kind=" + std::to_string(d->Int1);
        if (d->Node5) out += " " + list(static_cast<TKx_List*>(d->Node5));
        return out + rawTokens(d);
    };
    // IF and WHILE share one node class and IsWhile picks the name. A semicolon token is shown as
    // a plain " ;", after the branches and before the raw tokens.
    if (auto* n = dynamic_cast<_TMssqlIfElse*>(node))
        return std::string(n->IsWhile ? "While{" : "If{") + nodeSlot("cond", n->Condition) +
               nodeSlot("update", n->FuncCondition) + nodeSlot("then", n->ThenStmt) +
               nodeSlot("else", n->ElseStmt) + (n->SemicolonToken ? " ;" : "") + rawTokens(n) + "}";
    // The two statement lists come first and the eight keywords after them, BEGIN TRY to END
    // CATCH. Each keyword goes through text(), so one that was not stored shows as "nil" in its
    // fixed place.
    if (auto* n = dynamic_cast<_TMssqlTryCatch*>(node))
        return "Try{" + list(n->TryItems) + " catch=" + list(n->CatchItems) + " " +
               text(n->TryBeginToken) + " " + text(n->TryKeyword) + " " + text(n->TryEndToken) +
               " " + text(n->TryEndKeyword) + " " + text(n->CatchBeginToken) + " " +
               text(n->CatchKeyword) + " " + text(n->CatchEndToken) + " " +
               text(n->CatchEndKeyword) + "}";
    // A keyword and its value have separate labels, the value's ending in "v". With DelayToken
    // DELAY and DelayValue @t the output holds "delay=DELAY delayv=@t".
    if (auto* n = dynamic_cast<_TMssqlWaitfor*>(node))
        return "Waitfor{" + text(n->WaitforToken) +
               slots({{"delay", n->DelayToken},
                      {"time", n->TimeToken},
                      {"(", n->OpenParenToken},
                      {")", n->CloseParenToken},
                      {",", n->CommaToken},
                      {"timeout", n->TimeoutToken},
                      {"delayv", n->DelayValue},
                      {"timev", n->TimeValue},
                      {"timeoutv", n->TimeoutValue}}) +
               nodeSlot("receive", n->ReceiveNode) + "}";
    if (auto* n = dynamic_cast<_TMssqlReceive*>(node)) {
        std::string out = "Receive{" + text(n->ReceiveToken) + textSlot("top", n->TopClause) + " " +
                          list(n->ColumnItems) + " " + text(n->FromToken) + " " +
                          dump(n->QueueName);
        if (n->IntoVariables) out += " into=" + list(n->IntoVariables);
        return out + nodeSlot("where", n->WhereCondition) + "}";
    }
    // RepeatCount is printed as a number in every case, while "count=" appears only with a count
    // token. A count written in the script can thus be told from one that was filled in.
    if (auto* n = dynamic_cast<_TMssqlGo*>(node))
        return "Go{" + std::to_string(n->RepeatCount) + tokenSlot("count", n->CountToken) +
               rawTokens(n) + "}";
    if (auto* n = dynamic_cast<_TMssqlUse*>(node))
        return "Use{" + text(n->DatabaseToken) + rawTokens(n) + "}";
    if (auto* n = dynamic_cast<_TMssqlPrint*>(node))
        return "Print{" + list(n->PrintItems) + rawTokens(n) + "}";
    if (auto* n = dynamic_cast<_TMssqlRevert*>(node))
        return "Revert{" + text(n->RevertToken) +
               slots({{"with", n->WithToken},
                      {"cookie", n->CookieWord},
                      {"eq", n->EqualsToken},
                      {"var", n->CookieVariable}}) +
               "}";
    if (auto* n = dynamic_cast<_TMssqlBeginTran*>(node))
        return "BeginTran{" + text(n->BeginToken) +
               slots({{"distributed", n->DistributedToken},
                      {"tran", n->TranToken},
                      {"name", n->TranName},
                      {"with", n->WithToken},
                      {"mark", n->MarkToken},
                      {"desc", n->MarkDescription}}) +
               "}";
    // The Form number leads, followed by whichever parts are set: the argument list in its
    // parentheses, the WITH options, the bare operands, the message items. The fields are tested
    // one by one and not by Form, so a field set for the wrong form becomes visible.
    if (auto* n = dynamic_cast<_TMssqlRaiserror*>(node)) {
        std::string out = "Raiserror{" + std::to_string(n->Form) + " " + text(n->RaiserrorToken);
        if (n->Arguments)
            out += " " + text(n->OpenParenToken) + list(n->Arguments) + text(n->CloseParenToken);
        if (n->WithToken) out += " " + text(n->WithToken) + list(n->Options);
        out += slots(
            {{"first", n->FirstOperand}, {"second", n->SecondVariable}, {",", n->CommaToken}});
        if (n->MessageItems) out += " messages=" + list(n->MessageItems);
        return out + "}";
    }
    // The label "service" is used twice. The one after "from" is FromServiceToken and the one
    // after "to" is ToServiceToken, so the order of this list must be kept.
    if (auto* n = dynamic_cast<_TMssqlBeginDialog*>(node))
        return "BeginDialog{" + text(n->BeginToken) +
               slots({{"dialog", n->DialogToken},
                      {"conversation", n->ConversationToken},
                      {"handle", n->HandleToken},
                      {"from", n->FromToken},
                      {"service", n->FromServiceToken},
                      {"initiator", n->InitiatorServiceToken},
                      {"to", n->ToToken},
                      {"service", n->ToServiceToken},
                      {"target", n->TargetServiceToken},
                      {",", n->BrokerCommaToken},
                      {"instance", n->BrokerInstanceToken},
                      {"on", n->OnToken},
                      {"contract", n->ContractToken},
                      {"name", n->ContractNameToken}}) +
               nodeSlot("options", n->DialogOptions) + "}";
    // "eq", "value" and "," come back for several options. Each belongs to the option word printed
    // next to it, the comma standing before its word and the other two after it.
    if (auto* n = dynamic_cast<_TMssqlBeginDialogWithOption*>(node))
        return "DialogOptions{" + text(n->WithToken) +
               slots({{"related", n->RelatedToken},
                      {"eq", n->RelatedEqualsToken},
                      {"handle", n->RelatedHandleToken},
                      {",", n->LifetimeCommaToken},
                      {"lifetime", n->LifetimeToken},
                      {"eq", n->LifetimeEqualsToken},
                      {"value", n->LifetimeValueToken},
                      {",", n->EncryptionCommaToken},
                      {"encryption", n->EncryptionToken},
                      {"eq", n->EncryptionEqualsToken},
                      {"value", n->EncryptionValueToken}}) +
               "}";
    if (auto* n = dynamic_cast<_TMssqlSendOnConversation*>(node))
        return "Send{" + text(n->SendToken) + " " + text(n->OnToken) + " " +
               text(n->ConversationToken) + " " + text(n->HandleToken) +
               slots({{"message", n->MessageToken},
                      {"type", n->TypeToken},
                      {"name", n->MessageTypeToken},
                      {"(", n->OpenParenToken},
                      {")", n->CloseParenToken}}) +
               nodeSlot("body", n->MessageBody) + "}";
    // The first "eq" belongs to "error" and the second to "description". If only one is printed,
    // the word before it tells which it is.
    if (auto* n = dynamic_cast<_TMssqlEndConversation*>(node))
        return "EndConversation{" + text(n->EndToken) + " " + text(n->ConversationToken) + " " +
               text(n->HandleToken) +
               slots({{"with", n->WithToken},
                      {"error", n->ErrorToken},
                      {"eq", n->ErrorEqualsToken},
                      {"code", n->FailureCodeToken},
                      {"description", n->DescriptionToken},
                      {"eq", n->DescriptionEqualsToken},
                      {"text", n->FailureTextToken},
                      {"cleanup", n->CleanupToken}}) +
               "}";
    if (auto* n = dynamic_cast<_TMssqlDeclare*>(node)) {
        // Kind 1 is a declaration of variables. Every other value takes the cursor path below,
        // which reads CursorName and the cursor fields instead of Variables.
        if (n->DeclareKind == 1) return "Declare{" + list(n->Variables) + rawTokens(n) + "}";
        std::string out =
            "DeclareCursor{" + text(n->CursorName) + holder("options", n->CursorOptions);
        if (n->CursorWords) out += " words=" + list(n->CursorWords);
        return out + " " + dump(n->CursorQuery) + rawTokens(n) + "}";
    }
    if (auto* n = dynamic_cast<_TMssql_declare_var*>(node)) {
        // VarKind is used directly as an index, so it must be 0, 1 or 2: a VarKind of 2 prints
        // "table". A new kind needs its own entry here, in the same position as its number.
        const char* kinds[] = {"generic", "cursor", "table"};
        std::string out = std::string("Var{") + kinds[n->VarKind] + " " + text(n->VarName) +
                          tokenSlot("as", n->AsToken);
        if (n->DataType) out += " " + dump(n->DataType);
        if (n->TableToken)
            out += " " + text(n->TableToken) + text(n->OpenParen) + list(n->Elements) +
                   text(n->CloseParen);
        // The equals sign decides whether the initial value is printed. A sign without a value
        // reads "= nil", and a value without a sign is not shown.
        if (n->EqualsToken) out += " " + text(n->EqualsToken) + " " + dump(n->InitValue);
        return out + "}";
    }
    // Only the name and the type are printed, so a test on this text does not notice other parts
    // of a column definition.
    if (auto* n = dynamic_cast<TKxColumnDef*>(node))
        return "Column{" + text(n->_stColumnName) + " " + dump(n->ColumnType) + "}";
    if (auto* n = dynamic_cast<_TMssql_ParameterDecl*>(node))
        return "Param{" + text(n->ParamName) + tokenSlot("as", n->AsToken) + " " +
               dump(n->DataType) + nodeSlot("suffix", n->OptDecl) + "}";
    if (auto* n = dynamic_cast<_TMssql_opt_declaration_expr*>(node))
        return "Suffix{" +
               slots(
                   {{"varying", n->PrefixToken}, {"eq", n->EqualsToken}, {"mode", n->ModeToken}}) +
               holder("length", n->PrefixWords) + nodeSlot("default", n->DefaultValue) + "}";
    if (auto* n = dynamic_cast<_TMssqlWithFunctionOption*>(node)) {
        std::string out = "With{" + text(n->WithToken);
        // A missing option list skips the loop and leaves just the WITH word in the braces.
        for (int i = 0; n->Options && i < n->Options->Count(); ++i) {
            auto* o = static_cast<TKx_DummyNode*>(n->Options->GetItems(i));
            // Each option reads as separator, bar, kind, colon and words. Cutting five characters
            // drops the whole " raw=", so a second option with Int1 3 and the words A and B, after
            // a comma, gives " ,|3:A,B".
            out += std::string(" ") + (o->SeparatorToken ? text(o->SeparatorToken) + "|" : "") +
                   std::to_string(o->Int1) + ":" + rawTokens(o).substr(5);
        }
        return out + "}";
    }
    if (auto* n = dynamic_cast<_TMssqlCreateProcedure*>(node)) {
        std::string out = "Procedure{" + text(n->CreateToken) + " " + text(n->ProcToken) + " " +
                          dump(n->ProcName) + tokenSlot("number", n->NumberToken);
        if (n->HasParens) out += " parens";
        if (n->Parameters) out += " params=" + list(n->Parameters);
        // The replication number is printed for every procedure, even when it is 0, while most of
        // the other parts appear only when set.
        out +=
            nodeSlot("options", n->Options) + " replication=" + std::to_string(n->ForReplication);
        out += slots({{"external", n->ExternalToken}, {"name", n->NameToken}}) +
               nodeSlot("method", n->ExternalName);
        if (n->BodyItems) out += " body=" + list(n->BodyItems);
        return out + rawTokens(n) + "}";
    }
    if (auto* n = dynamic_cast<_TMssqlCreateFunction*>(node)) {
        std::string out = "Function{" + text(n->CreateToken) + " " + dump(n->FunctionName) + " " +
                          EnumName(n->UdfType);
        if (n->Parameters) out += " params=" + list(n->Parameters);
        // BodyKind is glued to the label, so kind 2 gives " body2=". The body follows even when it
        // is null, as "nil". The holder for a returned table has a label apart from the plain
        // return type.
        out += nodeSlot("returns", n->ReturnType) + holder("table", n->ReturnsTable) +
               nodeSlot("options", n->Options) + tokenSlot("as", n->AsToken) + " body" +
               std::to_string(n->BodyKind) + "=" + dump(n->BodyNode);
        return out + rawTokens(n) + "}";
    }
    if (auto* n = dynamic_cast<_TMssqlCreatetrigger*>(node)) {
        std::string out = "Trigger{" + text(n->CreateToken) + " " + text(n->TriggerToken) + " " +
                          dump(n->TriggerName) + " " + EnumName(n->TriggerType) + " " +
                          text(n->OnToken);
        out += nodeSlot("table", n->TableName) + tokenSlot("database", n->DatabaseToken);
        out += holder("with", n->WithClause) + holder("dbwith", n->DatabaseWithClause) +
               holder("timing", n->TimingClause);
        // Both event lists use the label "events", so the label does not tell which of the two
        // fields was filled. If both were set, the DML list would come first.
        if (n->DmlEvents) out += " events=" + list(n->DmlEvents);
        if (n->DdlEvents) out += " events=" + list(n->DdlEvents);
        out += holder("append", n->AppendClause) + holder("replication", n->ReplicationClause);
        return out + " " + text(n->AsToken) + " body=" + list(n->BodyItems) + rawTokens(n) + "}";
    }
    // The empty text sends dump on to its last line, which prints the class name and the raw
    // tokens.
    return "";
}
}  // namespace

// Turns a node into text by trying one class after another; the first cast that fits decides.
// Where one tested class derives from another, the derived one has to stand first, or the branch
// of its base would take it. Children are printed by calling back into dump, list or item, so the
// nesting of braces mirrors the tree.
std::string dump(TKx_Node* node) {
    if (node == nullptr) return "nil";
    if (auto* c = dynamic_cast<TKxCaseExpression*>(node)) {
        std::string out = "Case{" + dump(c->ConditionExpr) + " " + list(c->WhenClauseList);
        // The ELSE part is a holder: its Token1 is printed as the word and its Node1 as the
        // expression. Without it the text ends after the list of WHEN clauses.
        if (c->ElseExpr) out += " " + text(c->ElseExpr->Token1) + " " + dump(c->ElseExpr->Node1);
        return out + rawTokens(c) + "}";
    }
    if (auto* w = dynamic_cast<TKxCaseWhen*>(node))
        return "When{" + dump(w->WhenExpr) + " " + dump(w->ThenExpr) + rawTokens(w) + "}";
    if (auto* a = dynamic_cast<TKxObjectAccess*>(node))
        return "Access{" + dump(a->ObjectExpr) + " " + list(a->MethodCalls) + "}";
    if (auto* e = dynamic_cast<TKxCustomExpression*>(node)) {
        // An expression that only wraps a name or a constant prints as what it wraps, so a bare
        // column reads Attr{...} with no expression around it. Parentheses or raw tokens kept on
        // such a wrapper are not shown.
        if (e->ExprType == Expr_Attr || e->ExprType == Expr_Const) return dump(e->lexpr);
        // Operator, left and right side are printed every time, so an expression with one operand
        // shows "nil" for the other. For a + 1 the part after the type name starts "(+ " and goes
        // on with the dumps of a and 1.
        std::string out = std::string(EnumName(e->ExprType)) + "(" + text(e->OperatorToken) + " " +
                          dump(e->lexpr) + " " + dump(e->rexpr);
        if (e->QuantifierKind != 0)
            out += " q=" + std::to_string(e->QuantifierKind) + ":" + text(e->QuantifierToken());
        // The second operator token decides for both: if it is set and the third is not, the pair
        // ends in "nil"; if it is not set, the third is never looked at.
        if (e->OperatorToken2())
            out += " " + text(e->OperatorToken2()) + " " + text(e->OperatorToken3());
        if (e->OverClause()) out += " over=" + dump(e->OverClause());
        // One parenthesis is enough to print both, so a pair that was stored only by half shows up
        // as "(nil" or "nil)".
        if (e->LeftParenToken || e->RightParenToken)
            out += " " + text(e->LeftParenToken) + text(e->RightParenToken);
        return out + rawTokens(e) + ")";
    }
    if (auto* a = dynamic_cast<TKx_Attr*>(node)) {
        std::string out = "Attr{" + text(a->FirstNameToken);
        // A type of -1 counts as not set and is left out. All the slots that follow are optional
        // too, so a simple name is just Attr{a}.
        if (a->AttrType != -1) out += " kind=" + std::to_string(a->AttrType);
        if (a->FirstSeparator) out += " dot=" + text(a->FirstSeparator);
        if (a->Separator1()) out += " lead1=" + text(a->Separator1());
        if (a->Separator2()) out += " lead2=" + text(a->Separator2());
        if (a->Separator3()) out += " lead3=" + text(a->Separator3());
        if (a->MidNameToken()) out += " second=" + text(a->MidNameToken());
        if (a->SourcePrefixNode()) out += " source=" + text(a->SourcePrefixNode()->Token1);
        // These three slots show which token was given the role of database, schema or object,
        // apart from the first name and the list of parts. A test can thus check the roles as well
        // as the pieces.
        if (a->DatabaseNameToken) out += " db=" + text(a->DatabaseNameToken);
        if (a->SchemaNameToken) out += " schema=" + text(a->SchemaNameToken);
        if (a->ObjectNameToken) out += " object=" + text(a->ObjectNameToken);
        if (a->NameParts) out += " parts=" + list(a->NameParts);
        return out + "}";
    }
    if (auto* f = dynamic_cast<TKx_FuncCall*>(node)) {
        std::string out = "Call{" + dump(f->funcname);
        // The ordinary function type is left out, so a type name in the output marks a call of
        // some other form.
        if (f->FuncType != fntNormal) out += " " + std::string(EnumName(f->FuncType));
        if (f->HasStar) out += " star";
        if (f->HasDistinct) out += " distinct";
        if (f->HasAll) out += " all";
        if (f->QualifierToken) out += " q=" + text(f->QualifierToken);
        // The parentheses are printed without a check. A function written without them reads
        // "nilnil" here.
        out += " " + text(f->LeftParen) + text(f->RightParen);
        if (f->Args) out += " args=" + list(f->Args);
        if (f->MainExpr) out += " value=" + dump(f->MainExpr);
        if (f->MainType) out += " type=" + dump(f->MainType);
        if (f->ConvertTypeToken1) out += " not=" + text(f->ConvertTypeToken1);
        if (f->ConvertTypeToken2) out += " null=" + text(f->ConvertTypeToken2);
        // The style goes through item() and not dump(), because item also takes plain tokens and
        // puts a stored separator in front.
        if (f->ConvertStyle) out += " style=" + item(f->ConvertStyle);
        if (f->AnalyticFunction) out += " over=" + dump(f->AnalyticFunction);
        return out + "}";
    }
    // The partition words are printed even when absent, so a clause with only an order list reads
    // "Over{OVER( nil nil order=[...] )}". The order list is taken from Node5 of its holder and
    // goes through dump, which adds that list's raw tokens.
    if (auto* a = dynamic_cast<TKx_AnalyticFunction*>(node)) {
        std::string out = "Over{" + text(a->OverToken) + text(a->LeftParen) + " " +
                          text(a->PartitionToken) + " " + text(a->ByToken);
        if (a->PartitionList) out += " partition=" + list(a->PartitionList);
        if (a->OrderByNode) out += " order=" + dump(a->OrderByNode->Node5);
        return out + " " + text(a->RightParen) + "}";
    }
    if (auto* t = dynamic_cast<TKx_TypeName*>(node)) {
        std::string out = "Type{" + std::string(EnumName(t->DataType)) + " " + text(t->_stTypename);
        // Pairs each label with its token, and the output follows this order. For varchar(10) the
        // slots read " (=( len=10 )=)" after the type's own name. The labels "(" and ")" stand for
        // the parentheses themselves.
        const std::pair<const char*, TSourceToken*> slots[] = {
            {"name2", t->_stTypename2}, {"prefix", t->_stPrefix},  {"(", t->_stLeftParen},
            {"len", t->_stPrecision},   {"scale", t->_stScale},    {")", t->_stRightParen},
            {"varying", t->_stMiddleWord}, {"with", t->_stWith},   {"local", t->_stLocal},
            {"time", t->_stTime},       {"zone", t->_stZone}};
        for (const auto& [name, token] : slots)
            if (token) out += std::string(" ") + name + "=" + text(token);
        if (t->TypeNode) out += " arg=" + dump(t->TypeNode);
        return out + "}";
    }
    if (auto* c = dynamic_cast<TKx_Const*>(node))
        return "Const{" + std::string(EnumName(c->ConstKind)) + " " + text(c->_stConst) + "}";
    // A list that arrives through dump also prints its own raw tokens, which a direct call of
    // list() leaves out.
    if (auto* l = dynamic_cast<TKx_List*>(node)) return list(l) + rawTokens(l);
    // A sub-query operand: the parser's query statement over the raw query node.
    if (auto* s = dynamic_cast<TSelectSqlStatement*>(node)) return dump(s->GetRoot());
    if (auto* q = dynamic_cast<TKx_SelectStmt*>(node)) {
        // Parts are printed only when present, so a bare query block reads Query{targets}.
        std::string out;
        // A set operation prints its operator and both sides, each side through dump, so chained
        // operations nest. The select list, FROM, WHERE, grouping and HAVING belong to the other
        // shape and are not read for a set operation.
        if (q->SetType != sltNone) {
            out = std::string("SetOp{") + EnumName(q->SetType) + " " + text(q->_stSetOperator);
            if (q->_stSetQualifier) out += " " + text(q->_stSetQualifier);
            out += " " + dump(q->LeftQuery) + " " + dump(q->RightQuery);
        } else {
            out = "Query{";
            if (q->DistinctClause && q->DistinctClause->_stDistinct)
                out += text(q->DistinctClause->_stDistinct) + " ";
            // The words kept on the select list follow its closing bracket. A query without a
            // select list reads "nil" in this place.
            out += q->SelectList ? list(q->SelectList) + rawTokens(q->SelectList) : "nil";
            if (q->IntoList) out += " into=" + list(q->IntoList);
            if (q->FromList) out += " from=" + list(q->FromList);
            if (q->WhereCondition) out += " where=" + dump(q->WhereCondition);
            // Grouping needs both the node and the list. Three further tokens of the node are
            // added behind the list when set; the node's other tokens are not printed.
            if (q->GroupByNode && q->GroupByList) {
                out += " group=" + list(q->GroupByList);
                for (TSourceToken* t : {q->GroupByNode->Token3, q->GroupByNode->Token4,
                                        q->GroupByNode->Token5})
                    if (t) out += " " + text(t);
            }
            if (q->HavingCondition) out += " having=" + dump(q->HavingCondition);
        }
        // From here on the parts are common to both shapes, so an order list on a set operation is
        // printed after its two sides and not inside one of them.
        if (q->OrderByList) out += " order=" + list(q->OrderByList);
        if (q->OrderByTrailer) out += " paging=" + ToUtf8(q->OrderByTrailer->GetAsText());
        if (q->ComputeClause) out += " compute=" + ToUtf8(q->ComputeClause->GetAsText());
        if (q->OptionClause) out += " option=" + ToUtf8(q->OptionClause->GetAsText());
        // Prints the two numbers as a pair when either is not zero: 1 and 0 give " parens=1/0".
        // The query's own raw tokens appear only together with this pair.
        if (q->KeywordOffset1 || q->KeywordOffset2)
            out += " parens=" + std::to_string(q->KeywordOffset1) + "/" +
                   std::to_string(q->KeywordOffset2) + rawTokens(q);
        return out + "}";
    }
    if (auto* s = dynamic_cast<TKx_SortGroupBy*>(node))
        return "Sort{" + dump(s->SortExpr) + (s->_stSortOrder ? " " + text(s->_stSortOrder) : "") +
               "}";
    if (auto* t = dynamic_cast<TKx_TableRef*>(node)) {
        std::string out = "Table{" + dump(t->TableSource);
        if (t->ColumnListLeftParen)
            out += " parens=" + text(t->ColumnListLeftParen) + text(t->ColumnListRightParen);
        // The label "columns" is used twice in a table. Before "alias=" it means TargetColumns,
        // and after it the column names given with the alias.
        if (t->TargetColumns) out += " columns=" + list(t->TargetColumns);
        if (t->AliasAfterHints) out += " alias-after-hints";
        if (t->AliasClause) out += " alias=" + aliasText(t->AliasClause);
        if (t->AliasClause && t->AliasClause->ColumnAliases)
            out += " columns=" + list(t->AliasClause->ColumnAliases);
        if (t->TableSample) out += " sample=" + ToUtf8(t->TableSample->GetAsText());
        // HasHints chooses between "hints(with)=" and "hints=". The raw tokens of the table
        // reference are printed only along with hints, so without them they do not show.
        if (t->TableHints)
            out += std::string(" hints") + (t->HasHints ? "(with)=" : "=") + list(t->TableHints) +
                   rawTokens(t);
        // The keyword token serves as the label and so tells the two forms apart. An aggregate
        // call is printed when there is one, otherwise the value column. Clause must be set
        // whenever PivotClause is.
        if (t->PivotClause) {
            TKx_MssqlPivotClause* c = t->PivotClause->Clause;
            out += " " + text(t->PivotClause->PivotKeyword) + "=" +
                   (c->AggregateCall ? dump(c->AggregateCall) : dump(c->ValueColumn)) + " for " +
                   dump(c->PivotColumn) + " in " + list(c->PivotValues);
            if (t->PivotClause->Alias) out += " alias=" + aliasText(t->PivotClause->Alias);
        }
        return out + "}";
    }
    if (auto* h = dynamic_cast<_TMssqlTableHintItem*>(node)) {
        // A hint with a name is complete with that name. The lines below serve the index form: the
        // tokens INDEX, = and 1 read "INDEX = 1", while a list follows the word with no blank, as
        // "INDEX[...]".
        if (h->_stHintName) return text(h->_stHintName);
        std::string out = text(h->_stIndex);
        if (h->_stEquals) out += " " + text(h->_stEquals);
        if (h->_stIndexValue) out += " " + text(h->_stIndexValue);
        if (h->IndexList) out += list(h->IndexList);
        return out;
    }
    if (auto* j = dynamic_cast<TKx_JoinExpr*>(node)) {
        std::string out = std::string("Join{") + EnumName(j->JoinType) + " " + dump(j->LeftArg) +
                          " " + dump(j->RightArg);
        if (j->JoinHintToken) out += " hint=" + text(j->JoinHintToken);
        if (auto* alias = dynamic_cast<TKx_AliasClause*>(j->JoinAlias))
            out += " alias=" + aliasText(alias);
        // A list of USING columns wins over a condition. The raw tokens of the qualifier are added
        // only in that case, and a qualifier with neither part reads "on=nil".
        if (auto* qual = dynamic_cast<TKx_JoinQual*>(j->JoinQual))
            out += qual->UsingColumns ? " using=" + list(qual->UsingColumns) + rawTokens(qual)
                                      : " on=" + dump(qual->OnCondition);
        return out + rawTokens(j) + "}";
    }
    // A GROUP BY item prints as its expression.
    if (auto* g = dynamic_cast<TKxGroupByItem*>(node)) return dump(g->Expression);
    // Each row prints as its bare list: two rows of one value give two bracketed items parted by a
    // blank. The rows' parentheses and the commas between rows are not shown, because the loop
    // takes Items directly and goes through neither item() nor dump(). Every entry must be a row
    // node, as the cast result is used without a check.
    if (auto* v = dynamic_cast<TKx_TableValueConstructor*>(node)) {
        std::string out = "Values{";
        for (int i = 0; v->Rows && i < v->Rows->Count(); ++i) {
            auto* row = dynamic_cast<TKx_RowValueExpressionListNode*>(v->Rows->GetItems(i));
            out += (i > 0 ? " " : "") + list(row->Items);
        }
        return out + "}";
    }
    // These classes are found by their exact class name and print their source text instead of
    // their parts. If one is renamed, its name must change here too, or the node falls through to
    // the branches below.
    for (const char* cls : {"TKx_MsSQLContainFreeTableRef", "TMssqlOpenXml", "TMssqlOpenRowSet",
                            "TMssqlChangeTable"})
        if (std::string(node->ClassName()) == cls)
            return std::string(cls) + "{" + ToUtf8(node->GetAsText()) + "}";
    if (auto* r = dynamic_cast<TKx_ResTarget*>(node)) {
        std::string out = "Target{" + dump(r->Expression);
        if (r->AliasClause) out += " alias=" + aliasText(r->AliasClause);
        return out + "}";
    }
    // Every holder that reaches dump ends here, and only its tag and first two tokens are shown.
    // Holders whose other tokens or lists matter are printed by their parent through holderTokens
    // or the `holder` helper instead.
    if (auto* d = dynamic_cast<TKx_DummyNode*>(node))
        return std::string(EnumName(d->NodeTag)) + "{" + text(d->Token1) + " " + text(d->Token2) +
               "}";
    if (auto* w = dynamic_cast<_TMssqlStmt*>(node)) {
        std::string out = "_TMssqlStmt{" + dump(w->StmtNode);
        // The semicolon is read from the inner statement, not from this wrapper, and is printed
        // after that statement's closing brace.
        if (w->StmtNode && w->StmtNode->SemicolonToken) out += " ;";
        return out + "}";
    }
    if (auto* b = dynamic_cast<_TMssqlBlock*>(node))
        return "_TMssqlBlock{" + text(b->BeginToken) + " " + list(b->Items) + " " +
               text(b->EndToken) + "}";
    if (auto* r = dynamic_cast<_TMssqlReturn*>(node))
        return "_TMssqlReturn{" + dump(r->ReturnValue) + rawTokens(r) + "}";
    if (auto* d = dynamic_cast<_TMssqlDummyStmt*>(node))
        return "_TMssqlDummyStmt{" + std::string(EnumName(d->NodeTag)) +
               tokenSlot("target", d->TargetToken) + tokenSlot("cursor", d->CursorToken) +
               tokenSlot("name", d->NameToken) + (d->IsGlobal ? " global" : "") + rawTokens(d) +
               "}";
    if (auto* x = dynamic_cast<_TMssqlErrorStmt*>(node))
        return "_TMssqlErrorStmt{" + text(x->ErrorToken) + "}";
    if (auto* x = dynamic_cast<_TMssqlExecute*>(node)) {
        std::string out = "_TMssqlExecute{" + std::string(EnumName(x->ExecType));
        // Labels and tokens of the EXECUTE forms in one table. Unset ones are skipped, so the type
        // name in front and the labels that remain show which form was parsed.
        const std::pair<const char*, TSourceToken*> slots[] = {
            {"exec", x->ExecToken},        {"status", x->StatusVariable},
            {"eq", x->StatusEquals},       {"with", x->WithToken},
            {"recompile", x->RecompileToken}, {"error", x->ErrorToken},
            {"at", x->AtToken},            {"server", x->LinkedServer},
            {"as", x->AsToken},            {"loginuser", x->LoginOrUserToken},
            {"context", x->ContextName},   {"ctxeq", x->ContextEquals}};
        for (const auto& [name, token] : slots)
            if (token) out += std::string(" ") + name + "=" + text(token);
        // A module given as a node wins over one given as a single token, so the token is read
        // only when Node1 is null.
        if (x->ModuleName)
            out += " module=" + (x->ModuleName->Node1 ? dump(x->ModuleName->Node1)
                                                      : text(x->ModuleName->Token1));
        if (x->Params) out += " params=" + list(x->Params);
        return out + rawTokens(x) + "}";
    }
    if (auto* x = dynamic_cast<_TMssqlExecuteAs*>(node)) {
        std::string out = "_TMssqlExecuteAs{";
        const std::pair<const char*, TSourceToken*> slots[] = {
            {"exec", x->ExecToken},     {"as", x->AsToken},         {"context", x->ContextToken},
            {"eq", x->EqualsToken},     {"name", x->ContextName},   {"with", x->WithToken},
            {"no", x->NoToken},         {"revert", x->RevertToken}, {"cookie", x->CookieWord},
            {"into", x->IntoToken},     {"var", x->CookieVariable}};
        for (const auto& [name, token] : slots)
            if (token) out += std::string(name) + "=" + text(token) + " ";
        if (x->StringList) out += "strings=" + list(x->StringList);
        return out + rawTokens(x) + "}";
    }
    // A named argument reads as name, equals sign and value without blanks, as in "Param{@p=...}";
    // an argument given by position starts with its value. Parameter declarations in
    // dumpProcedural are labelled Param too, but they hold a name and a type.
    if (auto* x = dynamic_cast<TKx_MssqlExecParam*>(node)) {
        std::string out = "Param{";
        if (x->NameToken) out += text(x->NameToken) + text(x->EqualsToken);
        out += dump(x->Value);
        if (x->KeywordToken) out += " " + text(x->KeywordToken);
        return out + "}";
    }
    // The two helpers are asked only after all the casts above have failed, and an empty text
    // means "not mine". A node class caught further up never reaches them.
    if (std::string dml = dumpDml(node); !dml.empty()) return dml;
    if (std::string proc = dumpProcedural(node); !proc.empty()) return proc;
    // Any class without a branch still prints its name and its own words, as "Name{ raw=A,B}". Its
    // child nodes are not visited, so a test that needs them calls for a branch of its own.
    return std::string(node->ClassName()) + "{" + rawTokens(node) + "}";
}

}  // namespace zant::treedump
