// Function calls, their analytic part and the MySQL CAST argument: resolution, text, XML, walk
// and layout. Nothing here writes output; layout only sets the tokens' attributes.
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_nodes_xml.h"

#include "core/kxbasetype_text.h"
#include "core/kxfmtopt.h"
#include "core/kxlinewalk.h"
#include "core/kxlrdriver.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"
#include "nodes/u_parsenodes_helpers.h"
#include "nodes/u_parsenodes_options.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::ownsObject;
using parsenodes::rawCount;
using parsenodes::tokenText;
using parsenodes::visit;

/// SQL Server token codes of DATEADD, DATEDIFF, DATENAME and DATEPART.
constexpr int32_t kTokenCodeDateAdd = 529;
// doParse treats the two codes as the ends of an inclusive range, 529 to 532, so the codes of the
// four functions must stay consecutive and no other function may get a code between them.
constexpr int32_t kTokenCodeDatePart = 532;

WideString tokenPretty(TSourceToken* t) {
    return t != nullptr ? t->GetAsPrettyText() : WideString();
}

/// The separator the text and layout read before an argument: its SeparatorToken.
TSourceToken* separatorBefore(TKxVisitedAbs* item) {
    // A bare token is asked for its separator through a getter and a node through its field, so
    // callers need not know which kind of argument they hold. An item that is neither gives
    // nullptr, and GetAsText then writes a plain comma.
    if (TSourceToken* t = asToken(item)) return t->GetSeparatorToken();
    if (TKx_Node* n = asNode(item)) return n->SeparatorToken;
    return nullptr;
}

/// The separator the walk visits before an argument: a node falls back to SeparatorToken2.
TSourceToken* walkedSeparator(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t->GetSeparatorToken();
    if (TKx_Node* n = asNode(item))
        return n->SeparatorToken != nullptr ? n->SeparatorToken : n->SeparatorToken2();
    return nullptr;
}

// Together with lastTokenOf this gives the token span of an argument, whether it is a bare token
// or a node. p3_subnode moves that span as one block, and uses the first token to read the column
// of an argument.
TSourceToken* firstTokenOf(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t;
    if (TKx_Node* n = asNode(item)) return n->GetStartToken();
    return nullptr;
}

TSourceToken* lastTokenOf(TKxVisitedAbs* item) {
    if (TSourceToken* t = asToken(item)) return t;
    if (TKx_Node* n = asNode(item)) return n->GetEndToken();
    return nullptr;
}

/// The USING clause of PARSE/TRY_PARSE and MySQL's INTERVAL 1 DAY are small holders whose
/// tokens the call writes itself.
TKx_DummyNode* holderOf(TKx_Node* n, TNodeTag tag) {
    return IsA(n, tag) ? dynamic_cast<TKx_DummyNode*>(n) : nullptr;
}

// Only the upper end of the index is checked, so i must not be negative. An absent node, an absent
// token list or an index past the end all give nullptr, which lets callers ask for word 0 or 1
// without counting first.
TSourceToken* rawToken(TKx_Node* n, int i) {
    if (n == nullptr || !n->RawTokens || i >= n->RawTokens->Count()) return nullptr;
    return n->RawTokens->GetItem(i);
}

/// The sort items of an ORDER BY holder (its Node5 list); nullptr when none.
TKx_List* sortItems(TKx_DummyNode* orderBy) {
    return orderBy != nullptr ? dynamic_cast<TKx_List*>(orderBy->Node5) : nullptr;
}

/// The deepest nesting of calls in one text: f(g(h(...))) recurses through the argument
/// expressions once per call. Every call takes at least two entries ("f", "(") of the parser's
/// stack, so any nesting the grammar accepts stays below this limit; it guards trees built
/// some other way.
constexpr int32_t kMaxCallNestingDepth = kLrStackSize / 2 + 1;

/// Counts the calls nested in the text being built; a deeper tree is refused with
/// EKxLayoutTooDeep (as the node base refuses a deep walk) rather than exhausting the stack.
class NestingGuard {
public:
    explicit NestingGuard(const char* what) {
        // The count goes up before the test and has to come down by hand before the throw: a
        // constructor that throws never gets its destructor run, and the thread would otherwise
        // keep one level too many for all later texts.
        if (++depth_ > kMaxCallNestingDepth) {
            --depth_;
            throw EKxLayoutTooDeep(what);
        }
    }
    ~NestingGuard() { --depth_; }
    // Copying is deleted because a copy would count down in its destructor without having counted
    // up.
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    // One counter per thread, shared by GetAsText and GetAsXmlText, so the depth covers the whole
    // chain of nested calls on the stack and not just one node, and two threads building text do
    // not add to each other.
    static thread_local int32_t depth_;
};

thread_local int32_t NestingGuard::depth_ = 0;

}  // namespace

// ---------------------------------------------------------------------------------------------
// TKx_FuncCall: model and names

TKx_FuncCall::TKx_FuncCall(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_FuncCall;
    Setfuncname(nullptr);
}

// Assign the name through this setter rather than to the field: it also marks the name as a
// function, which a plain assignment would leave undone. nullptr is accepted and just clears the
// name.
void TKx_FuncCall::Setfuncname(TKx_Attr* name) {
    funcname = name;
    if (name != nullptr) SetAttrDBObjType(name, ttObjFunction);
}

// The first source that has something wins: the explicit FunctionName, then the last part of
// funcname, then the single NameToken. With none of them set the result is empty.
WideString TKx_FuncCall::GetFunctionName() {
    if (!FunctionName.empty()) return FunctionName;
    if (funcname != nullptr) return funcname->Getlastname();
    if (NameToken != nullptr) return NameToken->AsText;
    return WideString();
}

WideString TKx_FuncCall::GetFunctionPrefix() {
    if (!FunctionPrefix.empty()) return FunctionPrefix;
    if (funcname != nullptr) return funcname->GetPrefix();
    return WideString();
}

// Prefix and name are joined with a dot only when there is a prefix: "dbo" and "f" give "dbo.f",
// an empty prefix gives "f". The const_cast is needed because the two getters are not const.
WideString TKx_FuncCall::GetName() const {
    auto* self = const_cast<TKx_FuncCall*>(this);
    const WideString prefix = self->GetFunctionPrefix();
    const WideString name = self->GetFunctionName();
    return prefix.empty() ? name : prefix + u"." + name;
}

TSourceToken* TKx_FuncCall::nameStartToken() {
    if (funcname != nullptr) return funcname->GetStartToken();
    return NameToken;
}

// An explicitly set StartToken wins over the computed one, then the name, and last the opening
// parenthesis for a call that has no name at all.
TSourceToken* TKx_FuncCall::GetStartToken() {
    if (StartToken != nullptr) return StartToken;
    if (TSourceToken* t = nameStartToken()) return t;
    return LeftParen;
}

// The index counts from 0, and one outside the list gives an empty text instead of an error. The
// two holder kinds also give an empty text, since their words are written by GetAsText of the call
// and not by the holder.
WideString TKx_FuncCall::ArgAsTextByIndex(int i) {
    if (Args == nullptr || i < 0 || i >= Args->Count()) return WideString();
    TKxVisitedAbs* item = Args->GetItems(i);
    if (TSourceToken* t = asToken(item)) return t->AsText;
    TKx_Node* n = asNode(item);
    if (n == nullptr || IsA(n, T_MSSQLLangTerm) || IsA(n, T_MySQLAddDateInterval))
        return WideString();
    return n->GetAsText();
}

// The whole text of the name is compared, not the result of GetFunctionName, so an explicit
// FunctionName has no say here. p3_linebreak and p3_align leave such a call alone because
// p3_subnode gives it a layout of its own.
bool TKx_FuncCall::IsDecode() {
    const WideString name = funcname != nullptr ? funcname->GetAsText() : tokenText(NameToken);
    return MySameText(name, u"decode");
}

// ---------------------------------------------------------------------------------------------
// TKx_FuncCall: resolution

void TKx_FuncCall::reportColumn(TCustomSqlStatement* stmt, TSourceToken* token,
                                TKxOwnerLocation location) {
    // Type and location are set before the event is raised, so that a handler already sees the
    // token as a column in its right place.
    token->DBObjType = ttObjField;
    token->Location = location;
    stmt->DoOnFieldTokenEvent(this, token, nullptr, false);
    // The cached fields belong to one statement. When the call is resolved for another one the map
    // is emptied first, so no field of the earlier statement can be linked into the new one.
    if (madeFieldsStmt_ != stmt) {
        madeFields_.clear();
        madeFieldsStmt_ = stmt;
    }
    // This is a reference into the map: a token seen for the first time gets a null entry, and the
    // assignment below stores the new field there. Resolving the same call again for the same
    // statement thus finds its field instead of creating a second one.
    TKxField*& field = madeFields_[token];
    // A cached pointer is used only while the statement still owns the object; otherwise the entry
    // is replaced by a new field created with the statement as its owner.
    if (field == nullptr || !ownsObject(stmt, field)) {
        field = new TKxField(stmt);
        field->SetDBVendor(stmt->DBVendor);
    }
    // These are set on every pass, not just for a new field, because a reused field may carry the
    // location of an earlier pass.
    field->FieldType = lftColumn;
    field->ColumnNameToken = token;
    field->Location = location;
    stmt->linkColumnToTable(this, field);
}

void TKx_FuncCall::doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location) {
    (void)parent;
    // The owner need not be a statement. In that case stmt is nullptr and bare tokens are not
    // reported as columns, but argument expressions are still resolved with the owner as given.
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
    if (funcname != nullptr) funcname->doParse(owner, this, location);

    // The last part of the name carries the function's token code, so a qualified name is judged
    // by its final word and not by its prefix.
    TSourceToken* lastName = funcname != nullptr ? funcname->getlasttoken() : NameToken;
    const bool datePartRule = DBVendor == DbVMssql && lastName != nullptr &&
                              lastName->TokenCode >= kTokenCodeDateAdd &&
                              lastName->TokenCode <= kTokenCodeDatePart;
    // A call that stands where a table is expected passes a location of its own to its arguments,
    // so their columns are not taken for tables. This has to come after funcname was resolved,
    // since the name itself still needs the original location.
    if (location == eltable) location = eltableFuncArg;

    // The star of COUNT(*) is held as the qualifier and not in Args, so the argument loop would
    // never meet it. It is reported as a column here; any other qualifier word is not.
    if (stmt != nullptr && QualifierToken != nullptr && QualifierToken->AsText == u"*")
        reportColumn(stmt, QualifierToken, location);

    switch (FuncType) {
        case fntXmlQuery:
            break;
        case fntXmlSerialize:
        case fntXmlRoot: {
            TKx_Node* value = nullptr;
            // At most the node that fits the function type is expected to be filled; the casts
            // turn an absent or different node into nullptr and value then stays as it was. The
            // value is resolved with elUnknown, not with the location of the call.
            if (auto* x = dynamic_cast<TKx_XmlSerialize*>(XmlSerialize)) value = x->Value;
            if (auto* x = dynamic_cast<TKx_XmlRoot*>(XmlRoot)) value = x->Value;
            if (TKxCustomExpression* e = asExpr(value)) e->doParse(owner, elUnknown, true, nullptr);
            break;
        }
        case fntXmlElement:
            if (auto* x = dynamic_cast<TKx_XmlElement*>(XmlElement)) x->doParse(owner, this, elUnknown);
            break;
        default:
            // For SQL Server the operands of CONVERT sit in ConvertExpr and ConvertStyle, so these
            // are resolved and Args is passed over. Under any other vendor a CONVERT falls through
            // to the ordinary argument loop.
            if (FuncType == fntConvert && DBVendor == DbVMssql) {
                for (TKx_Node* part : {ConvertExpr, ConvertStyle})
                    if (TKxCustomExpression* e = asExpr(part))
                        e->doParse(owner, location, true, nullptr);
                break;
            }
            if (Args == nullptr) break;
            for (int i = 0; i < Args->Count(); ++i) {
                TKxVisitedAbs* item = Args->GetItems(i);
                // DATEADD(day, 1, d): the date part is a word of the function, never a column.
                // It is marked and left unresolved, since resolving it would report it as one.
                if (i == 0 && datePartRule) {
                    if (TSourceToken* t = asToken(item)) {
                        t->DBObjType = ttobjConstant;
                        continue;
                    }
                    // The date part can also arrive wrapped in an expression that is just a name.
                    // Only that shape is exempt: a first argument of any other form leaves this
                    // block and is resolved like the rest.
                    TKxCustomExpression* e = asExpr(asNode(item));
                    if (e != nullptr && e->ExprType == Expr_Attr) {
                        if (auto* name = dynamic_cast<TKx_Attr*>(e->lexpr)) {
                            if (TSourceToken* last = name->getlasttoken())
                                last->DBObjType = ttobjConstant;
                            // The argument is skipped even when the name has no last token to
                            // mark, because going on would resolve the date part as a column.
                            continue;
                        }
                    }
                }
                // A bare token is taken as a column name, an expression resolves its own contents,
                // and a GROUP_CONCAT body has its own entry point. An item of another kind matches
                // no branch and is left as it is.
                if (TSourceToken* t = asToken(item)) {
                    if (stmt != nullptr) reportColumn(stmt, t, location);
                } else if (TKxCustomExpression* e = asExpr(asNode(item))) {
                    e->doParse(owner, location, true, nullptr);
                } else if (auto* concat = dynamic_cast<TKx_MySQLGroupConcat*>(asNode(item))) {
                    concat->doParse(owner, location);
                }
            }
            break;
    }
    // The analytic part comes last and receives the adjusted location, so inside a table function
    // its columns count as function arguments too.
    if (AnalyticFunction != nullptr) AnalyticFunction->doParse(owner, this, location);
}

// ---------------------------------------------------------------------------------------------
// TKx_FuncCall: text, XML, walk

WideString TKx_FuncCall::GetAsText() {
    // The guard lives until the method returns and so counts this call while its arguments build
    // their text. For f(g(x)) the depth is 2 while g is written.
    NestingGuard guard("TKx_FuncCall GetAsText: calls nested too deep");
    WideString text = funcname != nullptr ? funcname->GetAsText() : tokenText(NameToken);
    text += tokenText(LeftParen);
    if (QualifierToken != nullptr) {
        // COUNT(*) rebuilds as COUNT(* ): the qualifier always takes one blank after it.
        text += QualifierToken->AsText;
        text += DmChars;
    }
    // The function type picks which XML node to write. If that node is absent xmlNode stays
    // nullptr and the text falls back to the branches below, so an XML function with a plain
    // argument list is still written.
    TKx_Node* xmlNode = nullptr;
    switch (FuncType) {
        case fntXmlQuery:
            xmlNode = XmlQuery;
            break;
        case fntXmlSerialize:
            xmlNode = XmlSerialize;
            break;
        case fntXmlElement:
            xmlNode = XmlElement;
            break;
        case fntXmlRoot:
            xmlNode = XmlRoot;
            break;
        default:
            break;
    }
    if (xmlNode != nullptr) {
        text += xmlNode->GetAsText();
    } else if (FuncType == fntConvert && DBVendor == DbVMssql) {
        if (ConvertType != nullptr) text += ConvertType->GetAsText();
        // The second type token decides: the first is written only along with it, and Iterate
        // applies the same rule. Keep the two in step, or text and walk will disagree about the
        // tokens of the call.
        if (ConvertTypeToken2 != nullptr) {
            if (ConvertTypeToken1 != nullptr) text += u" " + ConvertTypeToken1->AsText;
            text += u" " + ConvertTypeToken2->AsText;
        }
        for (TKx_Node* part : {ConvertExpr, ConvertStyle}) {
            if (part == nullptr) continue;
            // Each part carries the comma that stands before it, so an absent style leaves no
            // dangling comma. Unlike in the argument list below, a missing separator is not
            // replaced by ",".
            text += tokenText(part->SeparatorToken);
            text += part->GetAsText();
        }
    } else if (Args != nullptr) {
        for (int i = 0; i < Args->Count(); ++i) {
            TKxVisitedAbs* item = Args->GetItems(i);
            if (i > 0) {
                // The separator belongs to the argument after it, which is why index 0 is skipped.
                // f(a, b) is built as "a", then the comma stored with b, then "b", and a tree
                // without recorded commas still gets one.
                TSourceToken* sep = separatorBefore(item);
                text += sep != nullptr ? sep->AsText : WideString(u",");
            }
            if (TSourceToken* t = asToken(item)) {
                text += t->AsText;
            } else if (TKx_Node* n = asNode(item)) {
                // The holders have to be tested before the general GetAsText. Their words are
                // joined with single blanks here, so INTERVAL 1 DAY comes out as Token1, the text
                // of Node1 and Token2.
                if (TKx_DummyNode* d = holderOf(n, T_MSSQLLangTerm))
                    text += tokenText(d->Token1) + u" " + tokenText(d->Token2);
                else if (TKx_DummyNode* d = holderOf(n, T_MySQLAddDateInterval))
                    text += tokenText(d->Token1) + u" " +
                            (d->Node1 != nullptr ? d->Node1->GetAsText() : WideString()) + u" " +
                            tokenText(d->Token2);
                else
                    text += n->GetAsText();
            }
        }
    }
    // USING follows the arguments directly, without a comma, and stands before the closing
    // parenthesis, as in CONVERT(x USING utf8).
    if (UsingToken != nullptr) text += u" " + UsingToken->AsText + u" " + tokenText(UsingTarget);
    text += tokenText(RightParen);
    if (AnalyticFunction != nullptr) text += u" " + AnalyticFunction->GetAsText();
    return text;
}

WideString TKx_FuncCall::GetAsXmlText() {
    NestingGuard guard("TKx_FuncCall GetAsXmlText: calls nested too deep");
    WideString xml = u"<funccall>";
    // Every piece goes through AppendOnNewLine, so tags and nested XML texts are each started on a
    // line of their own.
    auto piece = [&](std::u16string_view s) { AppendOnNewLine(xml, s); };
    if (funcname != nullptr)
        piece(funcname->GetAsXmlText());
    else if (NameToken != nullptr)
        piece(NameToken->GetAsXmlText());
    for (TSourceToken* t : {LeftParen, QualifierToken})
        if (t != nullptr) piece(t->GetAsXmlText());
    if (Args != nullptr) {
        piece(u"<funcargs>");
        for (TKxVisitedAbs* item : Args->Items) {
            // The element is opened before the item is examined, so an empty slot still yields a
            // funcarg pair and the position of an element keeps matching the argument index.
            piece(u"<funcarg>");
            if (TSourceToken* t = asToken(item)) {
                piece(t->GetAsXmlText());
            } else if (TKx_Node* n = asNode(item)) {
                if (TKx_DummyNode* d = holderOf(n, T_MSSQLLangTerm)) {
                    for (TSourceToken* t : {d->Token1, d->Token2})
                        if (t != nullptr) piece(t->GetAsXmlText());
                } else if (TKx_DummyNode* d = holderOf(n, T_MySQLAddDateInterval)) {
                    if (d->Token1 != nullptr) piece(d->Token1->GetAsXmlText());
                    if (d->Node1 != nullptr) piece(d->Node1->GetAsXmlText());
                    if (d->Token2 != nullptr) piece(d->Token2->GetAsXmlText());
                } else {
                    piece(n->GetAsXmlText());
                }
            }
            piece(u"</funcarg>");
        }
        piece(u"</funcargs>");
    }
    if (RightParen != nullptr) piece(RightParen->GetAsXmlText());
    piece(u"</funccall>");
    return xml;
}

void TKx_FuncCall::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        if (funcname != nullptr) {
            // The flag is set before the name is walked, so a visitor reaching the name can
            // already tell it from a column or table name.
            funcname->IsFunctionName = true;
            funcname->Iterate(visitor);
        } else {
            visit(NameToken, visitor);
        }
        visit(LeftParen, visitor);
        visit(QualifierToken, visitor);
        // This selects the same node by function type as GetAsText does. A new XML function type
        // has to be added in both places, otherwise it is written but never visited, or the
        // reverse.
        TKx_Node* xmlNode = FuncType == fntXmlQuery       ? XmlQuery
                            : FuncType == fntXmlSerialize ? XmlSerialize
                            : FuncType == fntXmlElement   ? XmlElement
                            : FuncType == fntXmlRoot      ? XmlRoot
                                                          : nullptr;
        if (xmlNode != nullptr) {
            xmlNode->Iterate(visitor);
        } else if (FuncType == fntConvert && DBVendor == DbVMssql) {
            visit(ConvertType, visitor);
            if (ConvertTypeToken2 != nullptr) visit(ConvertTypeToken1, visitor);
            visit(ConvertTypeToken2, visitor);
            for (TKx_Node* part : {ConvertExpr, ConvertStyle}) {
                if (part == nullptr) continue;
                visit(part->SeparatorToken, visitor);
                part->Iterate(visitor);
            }
        } else if (Args != nullptr) {
            const int count = Args->Count();
            for (int i = 0; i < count; ++i) {
                TKxVisitedAbs* item = Args->GetItems(i);
                if (TSourceToken* t = asToken(item)) {
                    t->Iterate(visitor);
                } else if (TKx_Node* n = asNode(item)) {
                    if (TKx_DummyNode* d = holderOf(n, T_MSSQLLangTerm)) {
                        visit(d->Token1, visitor);
                        visit(d->Token2, visitor);
                    } else if (TKx_DummyNode* d = holderOf(n, T_MySQLAddDateInterval)) {
                        visit(d->Token1, visitor);
                        visit(d->Node1, visitor);
                        visit(d->Token2, visitor);
                    } else {
                        n->Iterate(visitor);
                    }
                }
                // The separator is looked up on the following argument and visited right after the
                // current one, which keeps source order: f(a, b) visits a, the comma, b. The last
                // argument has no follower, so nothing is looked up past the end.
                if (i + 1 < count) visit(walkedSeparator(Args->GetItems(i + 1)), visitor);
            }
        }
        if (UsingToken != nullptr) {
            visit(UsingToken, visitor);
            visit(UsingTarget, visitor);
        }
        // Oracle FIRST_VALUE (x IGNORE NULLS): the two words, kept as raw tokens and laid out as
        // they stand.
        if (DBVendor == DbVOracle)
            for (int i = 0; i < rawCount(this); ++i) visit(rawToken(this, i), visitor);
        visit(RightParen, visitor);
        visit(AnalyticFunction, visitor);
        visitor->PostExecute(this);
    });
}

// ---------------------------------------------------------------------------------------------
// TKx_FuncCall: layout

void TKx_FuncCall::p3_linebreak() {
    // DECODE is left out because p3_subnode aligns its arguments in pairs, and a break at every
    // comma would pull each search value apart from its result.
    if (Args == nullptr || IsDecode()) return;
    const TKxFmtOpt& opt = *gFmtOpt;
    if (opt.FunctionCall_Parameters_Style != asStacked) return;
    // The loop runs over the gaps between arguments, not the arguments: three arguments give two
    // passes, for the separators stored with arguments 1 and 2. With fewer than two arguments it
    // does nothing.
    for (int i = 0; i + 1 < Args->Count(); ++i)
        p3_formatlfcomma(separatorBefore(Args->GetItems(i + 1)), opt.FunctionCall_Parameters_Style,
                         opt.FunctionCall_Parameters_Comma, 0, i);
}

void TKx_FuncCall::p3_space() {
    const int32_t padding = gFmtOpt->WSPadding_ParenthesesInFunctionCall ? 1 : 0;
    if (LeftParen != nullptr) LeftParen->setpp_spaceafter(padding);
    if (RightParen == nullptr) return;
    // The solid token before ")" in the script's list: fn( a ) or fn(a).
    if (RightParen->Container != nullptr && RightParen->PosInList > 0) {
        // The token is searched in the container and not taken from Args, because what stands
        // before ")" may be a USING word or the star of COUNT(*). For an empty call it is the "("
        // itself, which then just receives the same padding again.
        TSourceToken* before = RightParen->Container->SolidTokenBefore(RightParen->PosInList);
        if (before != nullptr) before->setpp_spaceafter(padding);
    }
    // The inner blank is carried by the token before ")" alone. Leaving a space on the parenthesis
    // as well would count it twice.
    RightParen->setpp_spacebefore(0);
}

void TKx_FuncCall::p3_align() {
    const TKxFmtOpt& opt = *gFmtOpt;
    if (Args == nullptr || IsDecode() || opt.commaInsideList ||
        opt.FunctionCall_Parameters_Style != asStacked)
        return;
    // Only a comma that leads its line has to be shifted; with trailing commas the arguments
    // themselves begin the lines and already line up.
    if (opt.FunctionCall_Parameters_Comma != lfBeforeComma &&
        opt.FunctionCall_Parameters_Comma != lfbeforeCommaWithSpace)
        return;
    // fn(a
    //   ,b      the comma steps back so that b lines up under a
    for (int i = 0; i + 1 < Args->Count(); ++i) {
        TSourceToken* sep = separatorBefore(Args->GetItems(i + 1));
        if (sep == nullptr) continue;
        // The comma moves back by its own width, and by one more if a blank follows it. With a in
        // column 3, as in fn(a, a bare comma goes from 3 to 2 and a comma with a blank from 3 to
        // 1, and b lands in column 3 either way.
        sep->setpp_spacebefore(sep->pp_spacebefore() - 1);
        if (sep->pp_spaceafter() == 1) sep->setpp_spacebefore(sep->pp_spacebefore() - 1);
    }
}

void TKx_FuncCall::p3_subnode() {
    const TKxFmtOpt& opt = *gFmtOpt;
    TSourceToken* anchor = nameStartToken();
    if (IsDecode()) {
        if (Args != nullptr) {
            for (int i = 0; i < Args->Count(); ++i) {
                TKx_Node* n = asNode(Args->GetItems(i));
                if (n == nullptr) continue;
                // decode(a, 1, 'x',
                //           2, 'y')   each later search value under the one before it
                int32_t indent = 0;
                // Argument 0 is the tested value, then search values sit at 1, 3, 5 and results at
                // 2, 4, 6. So 3 is placed under 1, 5 under 3, and so on, each using the offset
                // just given to the one before. A default at an odd index, like 'z' in decode(a,
                // 1, 'x', 'z'), is aligned the same way.
                if (i >= 3 && i % 2 == 1)
                    indent = p3_TokenOffset(firstTokenOf(Args->GetItems(i - 2)), true);
                n->ppv3(this, indent > 0, indent, 0, anchor, elUnknown);
            }
        }
    } else if (FuncType == fntConvert) {
        // A CONVERT has only its main expression laid out here; its Args are not gone through.
        if (MainExpr != nullptr) MainExpr->ppv3(this, false, 0, 0, anchor, elUnknown);
    } else if (Args != nullptr && Args->Count() > 0) {
        // The first token of the first argument sets the column for all stacked ones. Its offset
        // is read again for each later argument, after the first one has been placed, so the loop
        // has to run from the front.
        TSourceToken* first = firstTokenOf(Args->GetItems(0));
        const bool stacked = opt.FunctionCall_Parameters_Style == asStacked;
        const bool commaFirst = opt.FunctionCall_Parameters_Comma == lfBeforeComma ||
                                opt.FunctionCall_Parameters_Comma == lfbeforeCommaWithSpace;
        // The walk is declared outside the loop because the same object is handed to
        // layoutListItem for each argument in turn.
        TKxLineWalk walk;
        for (int i = 0; i < Args->Count(); ++i) {
            TKxVisitedAbs* item = Args->GetItems(i);
            if (TKx_Node* n = asNode(item)) {
                // These three kinds are laid out without the function name as their anchor and do
                // not take part in the shared walk.
                const bool ownColumn = dynamic_cast<TKx_CastArg*>(n) != nullptr ||
                                       dynamic_cast<TKx_MySQLGroupConcat*>(n) != nullptr ||
                                       IsA(n, T_MySQLCastTypename);
                if (ownColumn)
                    n->ppv3(this, false, 0, 0, nullptr, elUnknown);
                else
                    layoutListItem(this, n, anchor, walk);
            }
            TSourceToken* end = lastTokenOf(item);
            // The first argument stays behind the opening parenthesis, and unstacked arguments
            // stay in the running line, so neither is given a column.
            if (!stacked || i == 0) {
                p3_adjustOffsetWithStartEndToken(firstTokenOf(item), end, false, 0, 0, true);
            } else {
                // With leading commas the moved block has to begin at the comma, since that is the
                // first token of the line; p3_align later steps it back. Without a recorded
                // separator the argument itself becomes the start.
                TSourceToken* start = commaFirst ? separatorBefore(item) : firstTokenOf(item);
                if (start == nullptr) start = firstTokenOf(item);
                p3_adjustOffsetWithStartEndToken(start, end, true, p3_TokenOffset(first, true), 0,
                                                 true);
            }
        }
    }
    if (AnalyticFunction != nullptr && opt.analyticFunctionInNewline)
        AnalyticFunction->ppv3(this, true, opt.IdentLen, 0, nullptr, elUnknown);
}

// ---------------------------------------------------------------------------------------------
// TKx_AnalyticFunction

TKx_AnalyticFunction::TKx_AnalyticFunction(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_AnalyticFunction;
    // The tokens are created with this node as owner and have no place in the script's token list.
    // They let the text be built even where the grammar supplies none of its own.
    auto make = [&](const char16_t* text, TTokenType type) {
        auto* t = new TSourceToken(this);
        t->AsText = text;
        t->TokenType = type;
        return t;
    };
    PartitionToken = make(u"partition", ttKeyWord);
    ByToken = make(u"by", ttKeyWord);
    // OverToken is filled from the start, so the null tests in doParse, buildText and Iterate take
    // effect only after other code has cleared it, which is how a part without OVER is told apart.
    OverToken = make(u"over", ttKeyWord);
    LeftParen = make(u"(", ttOpenBracket);
    RightParen = make(u")", ttCloseBracket);
}

void TKx_AnalyticFunction::doParse(TKxComponent* owner, TKxComponent* parent,
                                   TKxOwnerLocation location) {
    // OVER, PARTITION, WITHIN and the frame's words (ROWS, RANGE, UNBOUNDED, FOLLOWING, ROW...)
    // are keywords here though a lexer may read them as names.
    markKeywords({OverToken, PartitionToken, ByToken, WithinToken, GroupToken});
    // The first word of the window frame is Token1 of the holder and the others are raw tokens of
    // its Node1. buildText and Iterate read them in the same order.
    if (WindowNode != nullptr) {
        markKeyword(WindowNode->Token1);
        for (int i = 0; i < rawCount(WindowNode->Node1); ++i) markKeyword(rawToken(WindowNode->Node1, i));
    }
    if (OverToken == nullptr) return;
    // The partition expressions are resolved for any owner, while the sort items below need a
    // statement and are skipped without one.
    DoParseExprlist(PartitionList, owner, parent, location);
    auto* stmt = dynamic_cast<TCustomSqlStatement*>(owner);
    TKx_List* items = sortItems(OrderByNode);
    if (stmt == nullptr || items == nullptr) return;
    for (TKxVisitedAbs* item : items->Items)
        if (auto* sort = dynamic_cast<TKx_SortGroupBy*>(asNode(item)))
            sort->doParse(stmt, location);
}

WideString TKx_AnalyticFunction::buildText(bool pretty) {
    // These two helpers carry the choice between plain and pretty text, so the assembly below is
    // written once for both forms.
    auto tok = [&](TSourceToken* t) { return pretty ? tokenPretty(t) : tokenText(t); };
    auto node = [&](TKx_Node* n) {
        if (n == nullptr) return WideString();
        return pretty ? n->GetAsPrettyText() : n->GetAsText();
    };
    // ORDER BY a, b: the keywords, then the items each after a blank, joined by their commas
    // (or "," where the grammar recorded none).
    auto orderBy = [&](TKx_DummyNode* holder) {
        // Raw tokens 0 and 1 are the two keywords. For ORDER BY a, b the result grows as "ORDER
        // BY", " a", ",", " b": the comma goes directly after an item and each item brings its own
        // leading blank.
        WideString s = tok(rawToken(holder, 0)) + u" " + tok(rawToken(holder, 1));
        if (!pretty && rawCount(holder) > 2) s += u" " + tok(rawToken(holder, 2));
        if (TKx_List* items = sortItems(holder)) {
            for (int i = 0; i < items->Count(); ++i) {
                TKxVisitedAbs* item = items->GetItems(i);
                if (i > 0) {
                    TSourceToken* sep = separatorBefore(item);
                    s += sep != nullptr ? tok(sep) : WideString(u",");
                }
                s += u" ";
                if (TKx_Node* n = asNode(item))
                    s += node(n);
                else
                    s += tok(asToken(item));
            }
        }
        return s;
    };

    WideString text;
    if (WithinToken != nullptr) {
        text = tok(WithinToken) + u" " + tok(GroupToken) + u" " + tok(WithinLeftParen) + u" ";
        if (WithinOrderByNode != nullptr) text += orderBy(WithinOrderByNode);
        text += u" " + tok(WithinRightParen);
    }
    if (KeepClause != nullptr) {
        // KEEP (...) comes first, on its own line before WITHIN GROUP.
        const WideString keep = node(KeepClause);
        text = text.empty() ? keep : PPAddLinebreak(keep) + text;
    }
    if (OverToken == nullptr) return text;
    // A blank is needed only when WITHIN GROUP or KEEP has already written something; a plain OVER
    // starts the text without one, as GetAsText of the call adds its own.
    if (!text.empty()) text += u" ";
    text += tok(OverToken) + tok(LeftParen);
    // The blank after the list separates it from ORDER BY. Without a partition nothing is written
    // here and the text reads over(order by b).
    if (PartitionList != nullptr)
        text += tok(PartitionToken) + u" " + tok(ByToken) + u" " +
                ExprlistAsPrettytext(PartitionList) + u" ";
    if (OrderByNode != nullptr) text += orderBy(OrderByNode);
    if (WindowNode != nullptr) {
        text += u" " + tok(WindowNode->Token1);
        for (int i = 0; i < rawCount(WindowNode->Node1); ++i)
            text += u" " + tok(rawToken(WindowNode->Node1, i));
    }
    text += tok(RightParen);
    return text;
}

WideString TKx_AnalyticFunction::GetAsText() { return buildText(false); }

WideString TKx_AnalyticFunction::GetAsPrettyText() { return buildText(true); }

void TKx_AnalyticFunction::Iterate(TKxVisitorAbs* visitor) {
    auto orderBy = [&](TKx_DummyNode* holder) {
        for (int i = 0; i < rawCount(holder) && i < 3; ++i) visit(rawToken(holder, i), visitor);
        if (TKx_List* items = sortItems(holder)) {
            for (int i = 0; i < items->Count(); ++i) {
                TKxVisitedAbs* item = items->GetItems(i);
                if (item != nullptr) item->Iterate(visitor);
                // As in the call's argument list, each item holds the comma before it, so the
                // comma is fetched from the next item and visited after the current one.
                if (i + 1 < items->Count()) visit(separatorBefore(items->GetItems(i + 1)), visitor);
            }
        }
    };
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        if (WithinToken != nullptr) {
            visit(WithinToken, visitor);
            visit(GroupToken, visitor);
            visit(WithinLeftParen, visitor);
            if (WithinOrderByNode != nullptr) orderBy(WithinOrderByNode);
            visit(WithinRightParen, visitor);
        }
        visit(KeepClause, visitor);
        if (OverToken != nullptr) {
            visit(OverToken, visitor);
            visit(LeftParen, visitor);
            // The list decides, not the tokens: PARTITION and BY exist from the constructor on, so
            // testing them would send a visitor to words the query does not contain.
            if (PartitionList != nullptr) {
                visit(PartitionToken, visitor);
                visit(ByToken, visitor);
                IterateExprlist(PartitionList, visitor);
            }
            if (OrderByNode != nullptr) orderBy(OrderByNode);
            if (WindowNode != nullptr) {
                visit(WindowNode->Token1, visitor);
                for (int i = 0; i < rawCount(WindowNode->Node1); ++i)
                    visit(rawToken(WindowNode->Node1, i), visitor);
            }
            visit(RightParen, visitor);
        }
        visitor->PostExecute(this);
    });
}

void TKx_AnalyticFunction::p3_linebreak() {
    const int32_t indent = gFmtOpt->IdentLen;
    // over (
    //   partition by a
    //   order by b)
    for (TSourceToken* t :
         {PartitionToken, OrderByNode != nullptr ? rawToken(OrderByNode, 0)
                                                 : static_cast<TSourceToken*>(nullptr)}) {
        // ORDER BY is optional, and its first word comes back as nullptr when the holder has no
        // raw tokens.
        if (t == nullptr) continue;
        // Only the first word of each clause is moved, so BY and the items stay behind it on the
        // same line, indented by one step.
        t->setpp_linebreakbefore(1);
        t->setpp_spacebefore(indent);
    }
}

// ---------------------------------------------------------------------------------------------
// TKx_CastArg

TKx_CastArg::TKx_CastArg(TKxComponent* AOwner) : TKx_Node(AOwner) { NodeTag = T_CastArg; }

void TKx_CastArg::Iterate(TKxVisitorAbs* visitor) {
    // The parts are visited in source order, the expression, then AS, then the type, between the
    // visitor's pre and post calls like the other nodes here.
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        visit(CastExpr, visitor);
        visit(CastAsToken, visitor);
        visit(CastType, visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
