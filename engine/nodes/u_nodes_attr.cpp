// The qualified-name node: fields, accessors, text forms and walk (see the header). Resolution
// is in u_nodes_attr_resolve.cpp.
#include "nodes/u_nodes_attr.h"

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_helpers.h"

namespace zant {

namespace {

using parsenodes::tokenText;
using parsenodes::visit;

// Lets the text builders below list a shape's tokens in order without testing each one: a null
// token adds nothing.
void append(WideString& text, TSourceToken* token, bool pretty) {
    if (token != nullptr) text += tokenText(token, pretty);
}

// NameParts can hold dots as parts of their own. The text, XML and walk code test for them so that
// no second separator is put before such a part.
bool isDot(const TSourceToken* token) { return token != nullptr && token->TokenType == ttDot; }

/// The six source-prefix tokens of shape 9.
TSourceToken* prefixToken(const TKx_DummyNode* prefix, int i) {
    // The prefix must not be null. Indexes 0 to 4 select the first five tokens and any other value
    // gives Token6, so callers loop from 0 to 5.
    switch (i) {
        case 0:
            return prefix->Token1;
        case 1:
            return prefix->Token2;
        case 2:
            return prefix->Token3;
        case 3:
            return prefix->Token4;
        case 4:
            return prefix->Token5;
        default:
            return prefix->Token6;
    }
}

// Joins the tokens with nothing between them, so separators inside the prefix must be among the
// six tokens. Missing ones add nothing.
WideString prefixText(const TKx_DummyNode* prefix, bool pretty) {
    WideString text;
    for (int i = 0; i < 6; ++i) append(text, prefixToken(prefix, i), pretty);
    return text;
}

// The token carries only a kind; no text is set here. The caller takes ownership.
TSourceToken* makeDefaultToken(TDBObjType kind) {
    auto* token = new TSourceToken();
    token->DBObjType = kind;
    return token;
}

}  // namespace

TKx_Attr::TKx_Attr(TKxComponent* AOwner) : TKx_Node(AOwner) {
    NodeTag = T_Attr;
}

// The destructors of the node and of Rare are defined here, where core/sourcetoken.h is included,
// because Rare owns its default tokens and needs their full type to delete them.
TKx_Attr::~TKx_Attr() = default;

TKx_Attr::Rare::~Rare() = default;

// Members that few names need live in a separate block that is allocated on first use. Calling
// this creates the block, so code that only reads should go through the accessors such as
// ServerNameToken() instead.
TKx_Attr::Rare& TKx_Attr::rare() {
    if (!rare_) rare_ = std::make_unique<Rare>();
    return *rare_;
}

// Storing null when there is no Rare block would allocate one for nothing, so that case is
// skipped. Once the block exists, null must still be written, or an earlier token would stay in
// place. The setters below for Rare members follow the same rule.
void TKx_Attr::SetObjectMethod2NameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().ObjectMethod2NameToken = token;
}

void TKx_Attr::SetObjectProperty2NameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().ObjectProperty2NameToken = token;
}

void TKx_Attr::SetIndexNameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().IndexNameToken = token;
}

// The prefix is the leading part of shape 9. While it is set, GetFisrtname also returns its text
// instead of the first word's.
void TKx_Attr::SetSourcePrefixNode(TKx_DummyNode* node) {
    if (rare_ || node != nullptr) rare().SourcePrefixNode = node;
}

void TKx_Attr::SetDbLinkNode(TKx_Node* node) {
    if (rare_ || node != nullptr) rare().DbLinkNode = node;
}

void TKx_Attr::SetDbLinkSeparator(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().DbLinkSeparator = token;
}

// The numbered separators serve shapes 2 to 9, where shapeText and Iterate take them in a fixed
// order. Shapes 0 and 1 use FirstSeparator and the parts' own separators, or none.
void TKx_Attr::SetSeparator1(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().Separator1 = token;
}

void TKx_Attr::SetSeparator2(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().Separator2 = token;
}

void TKx_Attr::SetSeparator3(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().Separator3 = token;
}

// Shape 8 is the one that writes this word, between Separator1 and Separator2.
void TKx_Attr::SetMidNameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().MidNameToken = token;
}

// Both text forms put this token at the very end, after the database link, with a space before it.
void TKx_Attr::SetsortToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().sortToken = token;
}

// ---------------------------------------------------------------------------------------------
// Setters and accessors

void TKx_Attr::SetObjectNameToken(TSourceToken* token) {
    // Links the token back to this node but leaves its kind alone; SetDBObjType writes the kind to
    // the last name token. As in the setters below, null clears the field, and the token it held
    // before keeps its back link.
    ObjectNameToken = token;
    if (token != nullptr) token->SetAttrNode(this);
}

// The field is stored before the null test so that null can clear it. A real token also gets its
// back link and the schema kind, which keeps token and node in agreement; assigning the field
// directly would skip both.
void TKx_Attr::SetSchemaNameToken(TSourceToken* token) {
    SchemaNameToken = token;
    if (token == nullptr) return;
    token->SetAttrNode(this);
    token->DBObjType = ttobjSchema;
}

void TKx_Attr::SetDatabaseNameToken(TSourceToken* token) {
    DatabaseNameToken = token;
    if (token == nullptr) return;
    token->SetAttrNode(this);
    token->DBObjType = ttobjDatabase;
}

// Combines the two rules above: the Rare block is created only for a real token, and the kind and
// back link are set only when there is one.
void TKx_Attr::SetServerNameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().ServerNameToken = token;
    if (token == nullptr) return;
    token->SetAttrNode(this);
    token->DBObjType = ttobjServer;
}

void TKx_Attr::SetColumnNameToken(TSourceToken* token) {
    ColumnNameToken = token;
    if (token == nullptr) return;
    token->SetAttrNode(this);
    token->DBObjType = ttObjField;
}

void TKx_Attr::SetObjectPropertyNameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().ObjectPropertyNameToken = token;
    if (token == nullptr) return;
    token->SetAttrNode(this);
    token->DBObjType = ttobjObjectProperty;
}

void TKx_Attr::SetObjectMethodNameToken(TSourceToken* token) {
    if (rare_ || token != nullptr) rare().ObjectMethodNameToken = token;
    if (token == nullptr) return;
    token->SetAttrNode(this);
    token->DBObjType = ttobjObjectMethod;
}

// Sets the back link only; the token keeps whatever kind it had.
void TKx_Attr::SetMiscToken(TSourceToken* token) {
    MiscToken = token;
    if (token != nullptr) token->SetAttrNode(this);
}

// Made on the first call and owned by the Rare block, so later calls return the same pointer and
// the caller must not free it. It is not stored in SchemaNameToken, so the text forms do not write
// it. The database and server versions below work alike.
TSourceToken* TKx_Attr::getDefaultSchemaToken() {
    Rare& r = rare();
    if (!r.DefaultSchemaToken) r.DefaultSchemaToken.reset(makeDefaultToken(ttobjSchema));
    return r.DefaultSchemaToken.get();
}

TSourceToken* TKx_Attr::getDefaultDatabaseToken() {
    Rare& r = rare();
    if (!r.DefaultDatabaseToken) r.DefaultDatabaseToken.reset(makeDefaultToken(ttobjDatabase));
    return r.DefaultDatabaseToken.get();
}

TSourceToken* TKx_Attr::getDefaultServerToken() {
    Rare& r = rare();
    if (!r.DefaultServerToken) r.DefaultServerToken.reset(makeDefaultToken(ttobjServer));
    return r.DefaultServerToken.get();
}

// A missing list and an empty one both count as zero, so the callers need not tell them apart.
int TKx_Attr::partCount() const { return NameParts != nullptr ? NameParts->Count() : 0; }

// Does not check the index itself; callers keep it between 0 and partCount() - 1. An entry that is
// not a token comes back as null.
TSourceToken* TKx_Attr::part(int i) const {
    return NameParts != nullptr ? asToken(NameParts->GetItems(i)) : nullptr;
}

// Looks at the parts first, then the first word, and last at ObjectNameToken for a name that was
// built from its object token alone. Once there are parts there is no falling back: a last entry
// that is no token gives null. The call is not a pure read, since it sets the token's back link to
// this node.
TSourceToken* TKx_Attr::getlasttoken() {
    TSourceToken* token = nullptr;
    if (partCount() > 0)
        token = part(partCount() - 1);
    else if (FirstNameToken != nullptr)
        token = FirstNameToken;
    else
        token = ObjectNameToken;
    if (token != nullptr) token->SetAttrNode(this);
    return token;
}

// Sets the node and its last word together: for a.b the token b gets the kind and a keeps its own.
// TKx_AttrList::setDBObjectType, by contrast, changes only the token.
void TKx_Attr::SetDBObjType(TDBObjType value) {
    DBObjType = value;
    if (TSourceToken* last = getlasttoken()) last->DBObjType = value;
}

// Reads the written words only; it neither falls back to ObjectNameToken nor sets a back link, as
// getlasttoken does.
WideString TKx_Attr::Getlastname() {
    if (partCount() > 0) {
        TSourceToken* last = part(partCount() - 1);
        return last != nullptr ? last->AsText : WideString();
    }
    return FirstNameToken != nullptr ? FirstNameToken->AsText : WideString();
}

// Cuts the full text at its last dot: "db.sch.t" gives "db.sch". A single word, or a text whose
// only dot comes first, such as ".t", has no prefix and gives an empty string.
WideString TKx_Attr::GetPrefix() {
    const WideString text = GetAsText();
    if (text.size() < 2) return {};
    const auto dot = text.rfind(u'.');
    if (dot == WideString::npos || dot == 0) return {};
    return text.substr(0, dot);
}

// In a name with a source prefix, the whole prefix takes the place of the first word. Either way
// the text is the pretty form.
WideString TKx_Attr::GetFisrtname() {
    if (SourcePrefixNode() != nullptr) return prefixText(SourcePrefixNode(), true);
    return tokenText(FirstNameToken, true);
}

WideString TKx_Attr::GetDbLink() {
    return DbLinkNode() != nullptr ? DbLinkNode()->GetAsText() : WideString();
}

WideString TKx_Attr::GetDbLinkAsPrettyText() {
    return DbLinkNode() != nullptr ? DbLinkNode()->GetAsPrettyText() : WideString();
}

// One word of this kind anywhere in the name is enough, not just the last. The answer rests on the
// tokens' kinds, not on the node's own DBObjType. IsTable works the same way for tables.
bool TKx_Attr::IsField() const {
    if (FirstNameToken != nullptr && FirstNameToken->DBObjType == ttObjField) return true;
    for (int i = 0; i < partCount(); ++i)
        if (TSourceToken* p = part(i); p != nullptr && p->DBObjType == ttObjField) return true;
    return false;
}

bool TKx_Attr::IsTable() const {
    if (FirstNameToken != nullptr && FirstNameToken->DBObjType == ttObjTable) return true;
    for (int i = 0; i < partCount(); ++i)
        if (TSourceToken* p = part(i); p != nullptr && p->DBObjType == ttObjTable) return true;
    return false;
}

// For a.b.c, a is the first word and n is 2: k = 0 gives c, 1 gives b, 2 gives a, and 3 gives
// null.
TSourceToken* TKx_Attr::wordFromEnd(int k) const {
    // Over FirstNameToken, p1 .. pn: k = 0 is the last word, k = n the first.
    const int n = partCount();
    TSourceToken* token = nullptr;
    if (k < n)
        token = part(n - k - 1);
    else if (k == n)
        token = FirstNameToken;
    // A dot standing as a part marks an omitted word. With first word db and parts "." and t,
    // position 1 holds the dot, so the schema is reported as absent while db is still found at
    // position 2.
    return isDot(token) ? nullptr : token;
}

// These four go by position in the written name and do not read the fields filled by the setters
// above, so the two can differ. For srv.db.sch.t they give t, sch, db and srv.
TSourceToken* TKx_Attr::GetObjectNameToken() const { return wordFromEnd(0); }
TSourceToken* TKx_Attr::GetSchemaNameToken() const { return wordFromEnd(1); }
TSourceToken* TKx_Attr::GetDatabaseNameToken() const { return wordFromEnd(2); }
TSourceToken* TKx_Attr::GetServerNameToken() const { return wordFromEnd(3); }

// Acts only while the type is still -1, so a shape chosen earlier is kept. A name of one word
// becomes 1 and a dotted one becomes 0.
void TKx_Attr::SetAttrTypeDirectly() {
    // An empty part list counts as none: a name of one word.
    if (AttrType == -1 && FirstNameToken != nullptr) AttrType = partCount() == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Text forms

bool TKx_Attr::hasResolvedPart() const {
    // GetAsText asks this before relying on the resolved fields. The made default tokens and the
    // source prefix do not count as parts.
    return ObjectNameToken != nullptr || SchemaNameToken != nullptr ||
           DatabaseNameToken != nullptr || ServerNameToken() != nullptr ||
           ColumnNameToken != nullptr || ObjectPropertyNameToken() != nullptr ||
           ObjectMethodNameToken() != nullptr || MiscToken != nullptr ||
           ObjectMethod2NameToken() != nullptr || ObjectProperty2NameToken() != nullptr;
}

// Builds the name from right to left, putting each outer level in front: c, then t.c, then
// sch.t.c, then db.sch.t.c. The order of the blocks matters, since each one extends the text left
// by the one before.
WideString TKx_Attr::resolvedText() const {
    const WideString sep = FirstSeparator != nullptr ? FirstSeparator->AsText : WideString(u".");
    WideString text;
    if (ColumnNameToken != nullptr) {
        text = ColumnNameToken->AsText;
        // A property takes precedence over a method, and the second-level property and method are
        // written only behind a first property. All of them follow the column, so without a column
        // none is written.
        if (ObjectPropertyNameToken() != nullptr) {
            text += sep + ObjectPropertyNameToken()->AsText;
            if (TSourceToken* t = ObjectProperty2NameToken()) text += sep + t->AsText;
            if (TSourceToken* t = ObjectMethod2NameToken()) text += sep + t->AsText;
        } else if (ObjectMethodNameToken() != nullptr) {
            text += sep + ObjectMethodNameToken()->AsText;
        }
    } else if (MiscToken != nullptr) {
        text = MiscToken->AsText;
    }
    // With a column the object goes in front of it. Without one the object replaces the text so
    // far, including text taken from MiscToken.
    if (ObjectNameToken != nullptr) {
        if (ColumnNameToken != nullptr)
            text = ObjectNameToken->AsText + u"." + text;
        else
            text = ObjectNameToken->AsText;
    }
    // The database is added only inside a schema, and the server only inside a database, so a gap
    // in the chain ends it here. A name with a source prefix is completed in the block below.
    if (SchemaNameToken != nullptr) {
        text = SchemaNameToken->AsText + sep + text;
        if (DatabaseNameToken != nullptr) {
            text = DatabaseNameToken->AsText + u"." + text;
            if (ServerNameToken() != nullptr) text = ServerNameToken()->AsText + u"." + text;
        }
    }
    if (SourcePrefixNode() != nullptr) {
        // prefix.db.schema.obj, prefix..schema.obj, prefix.db..obj, prefix...obj: the database
        // is written even when the schema was omitted.
        const WideString prefix = prefixText(SourcePrefixNode(), false);
        // With prefix p, database d and object o this gives "p.d..o". With the database missing
        // too, db is empty and the dots close up to "p...o".
        if (SchemaNameToken == nullptr) {
            const WideString db = DatabaseNameToken != nullptr ? DatabaseNameToken->AsText : u"";
            text = prefix + u"." + db + u".." + text;
        } else if (DatabaseNameToken == nullptr) {
            text = prefix + u".." + text;
        } else {
            text = prefix + u"." + text;
        }
    }
    return text;
}

// Appends the parts, each behind its separator. The flag silences the separator of the first part
// alone: after "a." the parts b and c, with no separators recorded, add "b.c".
void TKx_Attr::appendParts(WideString& text, bool pretty, bool afterFirstSeparator) const {
    for (int i = 0; i < partCount(); ++i) {
        TSourceToken* p = part(i);
        if (p == nullptr) continue;
        // The first part follows a separator the shape already wrote; a dot part stands alone.
        if (!(i == 0 && afterFirstSeparator) && !isDot(p)) {
            if (p->GetSeparatorToken() != nullptr)
                text += tokenText(p->GetSeparatorToken(), pretty);
            else if (i > 0)
                // No separator recorded: a dot keeps the two words from running together.
                text += u".";
        }
        text += tokenText(p, pretty);
    }
}

// AttrType selects which tokens are written and in what order, and Iterate has the same switch, so
// a new shape has to be added to both. An unknown type gives an empty string, which lets GetAsText
// try the resolved parts.
WideString TKx_Attr::shapeText(bool pretty) const {
    WideString text;
    switch (AttrType) {
        case -1:
        case 0:
            append(text, FirstNameToken, pretty);
            if (FirstSeparator != nullptr) {
                append(text, FirstSeparator, pretty);
                appendParts(text, pretty, true);
            } else {
                // Without a first separator the first part's own separator (or a dot) stands
                // between the first word and it.
                if (partCount() > 0 && FirstNameToken != nullptr) {
                    // The dot is added only when the first part is a word with no separator of its
                    // own; otherwise appendParts writes that separator, or the part is itself a
                    // dot. So a and b without any separator become "a.b", with exactly one dot.
                    TSourceToken* p1 = part(0);
                    if (p1 != nullptr && !isDot(p1) && p1->GetSeparatorToken() == nullptr) text += u".";
                }
                appendParts(text, pretty, false);
            }
            break;
        case 1:
            append(text, FirstNameToken, pretty);
            break;
        // From here on the shapes differ in where words were left out. With dots as separators,
        // shape 2 reads ".a", shape 3 ".a.b" and shape 4 "..b".
        case 2:
            append(text, Separator1(), pretty);
            append(text, FirstNameToken, pretty);
            break;
        case 3:
            append(text, Separator1(), pretty);
            append(text, FirstNameToken, pretty);
            append(text, Separator2(), pretty);
            appendParts(text, pretty, true);
            break;
        case 4:
            append(text, Separator1(), pretty);
            append(text, Separator2(), pretty);
            appendParts(text, pretty, true);
            break;
        // Both types have the same text, "a..b" with dots as separators. Shape 6 below has one
        // more separator, "a...b".
        case 5:
        case 7:
            append(text, FirstNameToken, pretty);
            append(text, Separator1(), pretty);
            append(text, Separator2(), pretty);
            appendParts(text, pretty, true);
            break;
        case 6:
            append(text, FirstNameToken, pretty);
            append(text, Separator1(), pretty);
            append(text, Separator2(), pretty);
            append(text, Separator3(), pretty);
            appendParts(text, pretty, true);
            break;
        // Shape 8 has a word between its separators: with dots, "a.m..b", where m is MidNameToken.
        case 8:
            append(text, FirstNameToken, pretty);
            append(text, Separator1(), pretty);
            append(text, MidNameToken(), pretty);
            append(text, Separator2(), pretty);
            append(text, Separator3(), pretty);
            appendParts(text, pretty, true);
            break;
        // This shape takes its words from the resolved fields instead of NameParts. A missing
        // database or schema adds nothing, but the separators are still written, which keeps the
        // remaining words in their positions.
        case 9:
            if (SourcePrefixNode() != nullptr) text += prefixText(SourcePrefixNode(), pretty);
            append(text, Separator1(), pretty);
            append(text, DatabaseNameToken, pretty);
            append(text, Separator2(), pretty);
            append(text, SchemaNameToken, pretty);
            append(text, Separator3(), pretty);
            append(text, ObjectNameToken, pretty);
            break;
        default:
            break;
    }
    return text;
}

WideString TKx_Attr::GetAsText() {
    // An assigned text is returned as it is, without adding the database link or the sort token.
    if (!AssignedText().empty()) return AssignedText();
    // A resolution that found no part (a shape or part count no rule covers, a name already
    // typed) keeps the written text: a name never vanishes from the rebuilt statement.
    WideString text = AttrStatus >= 0 && hasResolvedPart() ? resolvedText() : shapeText(false);
    // A name built from its object token alone has no written shape to fall back on.
    if (text.empty() && hasResolvedPart()) text = resolvedText();
    append(text, DbLinkSeparator(), false);
    if (DbLinkNode() != nullptr) text += DbLinkNode()->GetAsText();
    if (TSourceToken* sort = sortToken()) text += u" " + sort->AsText;
    return text;
}

// Always follows the written shape; neither an assigned text nor the resolution state is
// considered, so the result can differ from GetAsText in more than layout.
WideString TKx_Attr::GetAsPrettyText() {
    WideString text = shapeText(true);
    append(text, DbLinkSeparator(), true);
    if (DbLinkNode() != nullptr) text += DbLinkNode()->GetAsPrettyText();
    if (TSourceToken* sort = sortToken()) text += u" " + sort->GetAsPrettyText();
    return text;
}

WideString TKx_Attr::GetAsXmlText() {
    WideString text = u"<attr>";
    // Passes the text so far through PPAddLinebreak before adding to it, so it must be used for
    // every element, the closing tag included.
    auto piece = [&text](const WideString& s) { text = PPAddLinebreak(text) + s; };
    if (FirstNameToken != nullptr) piece(FirstNameToken->GetAsXmlText());
    // The prefix is joined as plain text and so has to be escaped here, while the other pieces
    // come from the tokens' and nodes' own XML methods.
    if (SourcePrefixNode() != nullptr) piece(escapeXmlText(prefixText(SourcePrefixNode(), false)));
    if (FirstSeparator != nullptr) piece(FirstSeparator->GetAsXmlText());
    for (int i = 0; i < partCount(); ++i) {
        TSourceToken* p = part(i);
        if (p == nullptr) continue;
        piece(p->GetAsXmlText());
        // The separator is stored on the part after it, so the loop looks ahead and writes it now.
        // A dot that is a part of its own gets its element on its own turn.
        if (i + 1 < partCount()) {
            TSourceToken* next = part(i + 1);
            if (next != nullptr && !isDot(next) && next->GetSeparatorToken() != nullptr)
                piece(next->GetSeparatorToken()->GetAsXmlText());
        }
    }
    if (DbLinkSeparator() != nullptr) piece(DbLinkSeparator()->GetAsXmlText());
    if (DbLinkNode() != nullptr) piece(DbLinkNode()->GetAsXmlText());
    piece(u"</attr>");
    return text;
}

// ---------------------------------------------------------------------------------------------
// Walk

void TKx_Attr::iterateParts(TKxVisitorAbs* visitor, bool afterFirstSeparator) {
    const int n = partCount();
    // Walking changes the tokens here: the last word of a function name gets the function kind,
    // and this must happen before the loop so that the visitor already sees it.
    if (IsFunctionName && n > 0) {
        if (TSourceToken* last = part(n - 1)) last->DBObjType = ttObjFunction;
    }
    for (int i = 0; i < n; ++i) {
        TSourceToken* p = part(i);
        if (p == nullptr) continue;
        // Without a first separator the first part's own separator stands before it.
        if ((i > 0 || !afterFirstSeparator) && !isDot(p)) visit(p->GetSeparatorToken(), visitor);
        visit(p, visitor);
    }
}

// Follows the written shape, in the same token order as shapeText, even when GetAsText would use
// the resolved parts. The node's own PreExecute and Execute come before its tokens and PostExecute
// after the link.
void TKx_Attr::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitor->Execute(this);
        switch (AttrType) {
            case -1:
            case 0:
                // A function name of one word has no parts for iterateParts to mark, so the first
                // word gets the function kind here, again before it is visited.
                if (IsFunctionName && NameParts == nullptr && FirstNameToken != nullptr)
                    FirstNameToken->DBObjType = ttObjFunction;
                visit(FirstNameToken, visitor);
                visit(FirstSeparator, visitor);
                iterateParts(visitor, FirstSeparator != nullptr);
                visit(sortToken(), visitor);
                break;
            case 1:
                visit(FirstNameToken, visitor);
                visit(sortToken(), visitor);
                break;
            case 2:
                visit(Separator1(), visitor);
                visit(FirstNameToken, visitor);
                break;
            case 3:
                visit(Separator1(), visitor);
                visit(FirstNameToken, visitor);
                visit(Separator2(), visitor);
                iterateParts(visitor, true);
                break;
            case 4:
                visit(Separator1(), visitor);
                visit(Separator2(), visitor);
                iterateParts(visitor, true);
                break;
            case 5:
            case 7:
                visit(FirstNameToken, visitor);
                visit(Separator1(), visitor);
                visit(Separator2(), visitor);
                iterateParts(visitor, true);
                break;
            case 6:
                visit(FirstNameToken, visitor);
                visit(Separator1(), visitor);
                visit(Separator2(), visitor);
                visit(Separator3(), visitor);
                iterateParts(visitor, true);
                break;
            case 8:
                visit(FirstNameToken, visitor);
                visit(Separator1(), visitor);
                visit(MidNameToken(), visitor);
                visit(Separator2(), visitor);
                visit(Separator3(), visitor);
                iterateParts(visitor, true);
                break;
            case 9:
                // The six prefix tokens are visited one by one; the prefix node itself is not
                // walked.
                if (SourcePrefixNode() != nullptr)
                    for (int i = 0; i < 6; ++i) visit(prefixToken(SourcePrefixNode(), i), visitor);
                visit(Separator1(), visitor);
                visit(DatabaseNameToken, visitor);
                visit(Separator2(), visitor);
                visit(SchemaNameToken, visitor);
                visit(Separator3(), visitor);
                visit(ObjectNameToken, visitor);
                break;
            default:
                break;
        }
        // Stands outside the switch, so the link is visited last whatever the shape, even for a
        // type the switch does not know.
        visit(DbLinkSeparator(), visitor);
        if (DbLinkNode() != nullptr) DbLinkNode()->Iterate(visitor);
        visitor->PostExecute(this);
    });
}

}  // namespace zant
