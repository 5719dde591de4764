// PL/SQL collection and record types: TABLE OF … [INDEX BY …], VARRAY and VARYING ARRAY, and
// RECORD with its fields, in declaration parts and (TABLE and VARRAY) as schema-level types:
// binding, clearing, rebuilt text, walks and layout. The names and types in them are not
// classified as database objects; only a field's default value binds.
#include "core/kxfmtopt.h"
#include "core/kxrunoptions.h"
#include "dialects/oracle/plsqlstatement.h"
#include "dialects/oracle/plsqlstmthelpers.h"
#include "dialects/oracle/plsqlunits.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"

namespace zant {

using namespace plsqlstmt;

namespace {

/// " NOT NULL" when the flag is set; the words are the clause's own tokens.
WideString notNullText(uint8_t isNotNull, TKx_DummyNode* clause) {
    // The flag decides, and the clause is read only when it is set. Clearing the flag is therefore
    // enough to make the words vanish from text and walk.
    if (isNotNull == 0) return {};
    return DmChars + textOf(rawAt(clause, 0)) + DmChars + textOf(rawAt(clause, 1));
}

// Tests the same flag as notNullText, so the walk offers these two words exactly when the text
// contains them.
void visitNotNull(uint8_t isNotNull, TKx_DummyNode* clause, TKxVisitorAbs* visitor) {
    if (isNotNull == 0) return;
    visit(rawAt(clause, 0), visitor);
    visit(rawAt(clause, 1), visitor);
}

/// The words of the CREATE [OR REPLACE] prefix; the prefix node has no walk of its own.
void visitPrefix(TKx_Node* prefix, TKxVisitorAbs* visitor) {
    if (auto* p = dynamic_cast<TKxCreateOrReplace*>(prefix)) {
        visit(p->CreateToken, visitor);
        visit(p->OrToken, visitor);
        visit(p->ReplaceToken, visitor);
    } else {
        visit(prefix, visitor);
    }
}

// Returns the words without a blank behind them; typeHead adds it. OR decides whether OR REPLACE
// is written, and a prefix of another class gives its own text.
WideString prefixText(TKx_Node* prefix) {
    auto* p = dynamic_cast<TKxCreateOrReplace*>(prefix);
    if (p == nullptr) return textOf(prefix);
    WideString text = textOf(p->CreateToken);
    if (p->OrToken != nullptr)
        text += DmChars + p->OrToken->AsText + DmChars + textOf(p->ReplaceToken);
    return text;
}

/// [CREATE [OR REPLACE] ]TYPE name[ OID 'literal'] IS
WideString typeHead(TKx_Node* createOrReplace, TSourceToken* type, TKx_Attr* name,
                    TSourceToken* oid, TSourceToken* oidValue, TSourceToken* isToken) {
    WideString text;
    // In a declaration part there is no prefix and the text starts at TYPE; at schema level it may
    // start with CREATE OR REPLACE.
    if (createOrReplace != nullptr) text = prefixText(createOrReplace) + DmChars;
    text += textOf(type) + DmChars + textOf(name);
    // The literal is written only after its OID word, and visitTypeHead makes the same test.
    if (oid != nullptr) text += DmChars + oid->AsText + DmChars + textOf(oidValue);
    return text + DmChars + textOf(isToken);
}

void visitTypeHead(TKx_Node* createOrReplace, TSourceToken* type, TKx_Attr* name, TSourceToken* oid,
                   TSourceToken* oidValue, TSourceToken* isToken, TKxVisitorAbs* visitor) {
    // The order is that of typeHead, and the two have to change together, as the table and varray
    // types use both for their heads.
    visitPrefix(createOrReplace, visitor);
    visit(type, visitor);
    visit(name, visitor);
    if (oid != nullptr) {
        visit(oid, visitor);
        visit(oidValue, visitor);
    }
    visit(isToken, visitor);
}

// Gives null for a missing list, an empty entry or an entry of another class. Callers also ask for
// the index one past the last field and take null to mean that no field follows.
TKxPlsql_FieldDecl* fieldAt(TKx_List* fields, int i) {
    TKxVisitedAbs* item = fields != nullptr ? fields->GetItems(i) : nullptr;
    return item != nullptr ? dynamic_cast<TKxPlsql_FieldDecl*>(item->AsKxNode()) : nullptr;
}

// A record without a field list counts as having zero fields, so the loops over the fields need no
// test of their own.
int fieldCount(TKx_List* fields) { return fields != nullptr ? fields->Count() : 0; }

}  // namespace

// ---- TKxPlSql_TableTypeDef_IndexBy -----------------------------------------------------------

int TKxPlSql_TableTypeDef_IndexBy::DoParse(TCustomSqlStatement*) { return 0; }

// Nothing is reset in the clause itself; the table type's DoClear drops its pointer to it instead.
int TKxPlSql_TableTypeDef_IndexBy::DoClear() { return 0; }

WideString TKxPlSql_TableTypeDef_IndexBy::GetAsText() {
    return textOf(IndexToken) + DmChars + textOf(ByToken) + DmChars + textOf(KeyType);
}

WideString TKxPlSql_TableTypeDef_IndexBy::GetAsPrettyText() {
    // A missing token gives empty text here, but the blanks between the three parts are still
    // written.
    auto pretty = [](TSourceToken* t) {
        return t != nullptr ? t->GetAsPrettyText() : WideString();
    };
    return pretty(IndexToken) + DmChars + pretty(ByToken) + DmChars +
           (KeyType != nullptr ? KeyType->GetAsPrettyText() : WideString());
}

void TKxPlSql_TableTypeDef_IndexBy::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(IndexToken, visitor);
        visit(ByToken, visitor);
        visit(KeyType, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TKxPlsql_TableTypeDefStmt ---------------------------------------------------------------

int TKxPlsql_TableTypeDefStmt::DoParseStatement(TCustomSqlStatement* owner) {
    return TKxPlsql_Stmt::DoParseStatement(owner);
}

int TKxPlsql_TableTypeDefStmt::DoClear() {
    // Forgets the parts of this declaration before the base class clears its own, so that nothing
    // of an earlier parse shows in the text or the walk.
    TypeName = nullptr;
    IsToken = nullptr;
    ElementType = nullptr;
    IndexBy = nullptr;
    // NotNullClause is read only while this flag is set, so resetting the flag is enough.
    IsNotNull = 0;
    return TKxPlsql_Stmt::DoClear();
}

// TYPE t_ids IS TABLE OF NUMBER NOT NULL INDEX BY PLS_INTEGER;
WideString TKxPlsql_TableTypeDefStmt::GetAsText() {
    WideString text =
        typeHead(CreateOrReplace, rawAt(this, 0), TypeName, OidToken, OidValue, IsToken);
    // Raw tokens 0, 1 and 2 are TYPE, TABLE and OF. IS is not among them, because it is kept in
    // IsToken, where the layout can reach it.
    text += DmChars + textOf(rawAt(this, 1)) + DmChars + textOf(rawAt(this, 2)) + DmChars +
            textOf(ElementType);
    text += notNullText(IsNotNull, NotNullClause);
    // INDEX BY is present only for an associative array; a nested table ends after the element
    // type or its NOT NULL.
    if (IndexBy != nullptr) text += DmChars + IndexBy->GetAsText();
    return text + textOf(SemicolonToken);
}

void TKxPlsql_TableTypeDefStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitTypeHead(CreateOrReplace, rawAt(this, 0), TypeName, OidToken, OidValue, IsToken,
                      visitor);
        visit(rawAt(this, 1), visitor);
        visit(rawAt(this, 2), visitor);
        visit(ElementType, visitor);
        visitNotNull(IsNotNull, NotNullClause, visitor);
        visit(IndexBy, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// TYPE t_names
//   IS TABLE OF VARCHAR2(30) INDEX BY PLS_INTEGER;
void TKxPlsql_TableTypeDefStmt::p3_linebreak() {
    // Without IS there is nothing to break before, and the declaration keeps its line.
    if (IsToken == nullptr) return;
    IsToken->setpp_linebreakbefore(1);
    IsToken->setpp_spacebefore(gFmtOpt->IdentLen);
}

// ---- TKxPlsql_VarrayTypeDefStmt --------------------------------------------------------------

int TKxPlsql_VarrayTypeDefStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // VARRAY, or VARYING ARRAY
    markKeywords({rawAt(this, 0), rawAt(this, 1), rawAt(this, 2)});
    return result;
}

int TKxPlsql_VarrayTypeDefStmt::DoClear() {
    TypeName = nullptr;
    IsToken = nullptr;
    SizeLimit = nullptr;
    ElementType = nullptr;
    IsNotNull = 0;
    // 1 is the form with the single word VARRAY and 2 is VARYING ARRAY; a cleared node falls back
    // to the single word.
    ArrayForm = 1;
    return TKxPlsql_Stmt::DoClear();
}

// TYPE t_codes IS VARRAY(10) OF CHAR(2);   the size hugs VARRAY (or ARRAY).
WideString TKxPlsql_VarrayTypeDefStmt::GetAsText() {
    WideString text =
        typeHead(CreateOrReplace, rawAt(this, 0), TypeName, OidToken, OidValue, IsToken);
    // k is the raw position of the last array word, and the parentheses and OF follow it.
    // VARRAY(10) OF has "(" at 2, ")" at 3 and OF at 4; VARYING ARRAY moves each up by one, to 3,
    // 4 and 5.
    const int k = ArrayForm == 2 ? 2 : 1;
    text += DmChars + textOf(rawAt(this, 1));
    if (ArrayForm == 2) text += DmChars + textOf(rawAt(this, 2));
    // No blank is added around the parentheses, so a limit of 10 comes out as VARRAY(10), and the
    // blank before OF is the first one after it.
    text += textOf(rawAt(this, k + 1)) + textOf(SizeLimit) + textOf(rawAt(this, k + 2)) + DmChars +
            textOf(rawAt(this, k + 3));
    text += DmChars + textOf(ElementType) + notNullText(IsNotNull, NotNullClause);
    return text + textOf(SemicolonToken);
}

void TKxPlsql_VarrayTypeDefStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visitTypeHead(CreateOrReplace, rawAt(this, 0), TypeName, OidToken, OidValue, IsToken,
                      visitor);
        const int k = ArrayForm == 2 ? 2 : 1;
        // Covers the array words and the opening parenthesis: positions 1 and 2 for VARRAY, 1 to 3
        // for VARYING ARRAY. The size limit has to come between the parentheses, so the closing
        // one is visited separately.
        for (int i = 1; i <= k + 1; ++i) visit(rawAt(this, i), visitor);
        visit(SizeLimit, visitor);
        visit(rawAt(this, k + 2), visitor);
        visit(rawAt(this, k + 3), visitor);
        visit(ElementType, visitor);
        visitNotNull(IsNotNull, NotNullClause, visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

// ---- TKxPlsql_FieldDecl ----------------------------------------------------------------------

int TKxPlsql_FieldDecl::DoParse(TCustomSqlStatement* statement) {
    TKxPlsql_Node::DoParse(statement);
    // Only the default value is bound. Its result is dropped, so a field reports zero in every
    // case.
    if (DefaultValue != nullptr) DefaultValue->DoParse(statement);
    return 0;
}

int TKxPlsql_FieldDecl::DoClear() {
    FieldName = nullptr;
    DataType = nullptr;
    DefaultValue = nullptr;
    IsNotNull = 0;
    return TKxPlsql_Node::DoClear();
}

WideString TKxPlsql_FieldDecl::GetAsText() {
    WideString text = textOf(FieldName) + DmChars + textOf(DataType);
    text += notNullText(IsNotNull, NotNullClause);
    if (DefaultValue != nullptr) {
        // The column where the default value starts: after "id NUMBER", 9 characters, the blank
        // makes it 10, and further lines of the value are moved by that much.
        const int column = GetPPLength(text) + 1;
        text += DmChars + AdjustPos(textOf(DefaultValue), column);
    }
    return text;
}

void TKxPlsql_FieldDecl::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(FieldName, visitor);
        visit(DataType, visitor);
        visitNotNull(IsNotNull, NotNullClause, visitor);
        visit(DefaultValue, visitor);
        visitor->PostExecute(this);
    });
}

// A default value that spans lines continues under its own first character.
void TKxPlsql_FieldDecl::p3_subnode() {
    if (DefaultValue == nullptr) return;
    // The offset is measured from the value's first token, so a default after a long type name is
    // aligned further to the right than one after a short name.
    DefaultValue->ppv3(this, false, 0, p3_TokenOffset(DefaultValue->GetStartToken(), true), nullptr,
                       elUnknown);
}

// ---- TKxPlsql_RecordTypeDefStmt --------------------------------------------------------------

int TKxPlsql_RecordTypeDefStmt::DoParseStatement(TCustomSqlStatement* owner) {
    const int result = TKxPlsql_Stmt::DoParseStatement(owner);
    // The fields are parsed with the owner and not with this type, so their default values bind in
    // the statement around the declaration. Entries that are not fields are skipped.
    for (int i = 0; i < fieldCount(Fields); ++i)
        if (TKxPlsql_FieldDecl* f = fieldAt(Fields, i)) f->DoParse(owner);
    return result;
}

int TKxPlsql_RecordTypeDefStmt::DoClear() {
    TypeName = nullptr;
    Fields = nullptr;
    return TKxPlsql_Stmt::DoClear();
}

// TYPE r_emp IS RECORD(id NUMBER,
//                      name VARCHAR2(30));
WideString TKxPlsql_RecordTypeDefStmt::GetAsText() {
    // Here IS is a raw token, unlike in the table and varray types: TYPE is 0, IS 1, RECORD 2, "("
    // 3 and ")" 4. There is no CREATE prefix or OID to write, so typeHead is not used.
    WideString text = textOf(rawAt(this, 0)) + DmChars + textOf(TypeName) + DmChars +
                      textOf(rawAt(this, 1)) + DmChars + textOf(rawAt(this, 2)) +
                      textOf(rawAt(this, 3));
    // The fields are joined as a block from column zero and shifted together afterwards. "TYPE
    // r_emp IS RECORD(" is 21 characters long, so the lines after the first are moved by 22.
    WideString joined;
    const int n = fieldCount(Fields);
    for (int i = 0; i < n; ++i) {
        TKxPlsql_FieldDecl* f = fieldAt(Fields, i);
        if (f == nullptr) continue;
        joined += AdjustPos(f->GetAsText(), GetPPLength(joined));
        // A comma is stored on the field after it, so it is taken from the next field and the line
        // break follows it. The last field finds no next one and gets neither.
        if (TKxPlsql_FieldDecl* next = fieldAt(Fields, i + 1))
            joined = PPAddLinebreak(joined + textOf(next->SeparatorToken));
    }
    // Each further field starts one column right of the first field's column.
    text += AdjustPos(joined, GetPPLength(text) + 1) + textOf(rawAt(this, 4));
    return text + textOf(SemicolonToken);
}

void TKxPlsql_RecordTypeDefStmt::Iterate(TKxVisitorAbs* visitor) {
    VisitFrame(visitor, [&] {
        visitor->PreExecute(this);
        visit(rawAt(this, 0), visitor);
        visit(TypeName, visitor);
        // IS, RECORD and the opening parenthesis; the closing one waits until the fields have been
        // visited.
        for (int i = 1; i < 4; ++i) visit(rawAt(this, i), visitor);
        const int n = fieldCount(Fields);
        for (int i = 0; i < n; ++i) {
            visit(fieldAt(Fields, i), visitor);
            // The comma belongs to the next field's node but is visited here, between the two
            // fields, to keep source order.
            if (TKxPlsql_FieldDecl* next = fieldAt(Fields, i + 1))
                visit(next->SeparatorToken, visitor);
        }
        visit(rawAt(this, 4), visitor);
        visit(SemicolonToken, visitor);
        visitor->PostExecute(this);
    });
}

void TKxPlsql_RecordTypeDefStmt::p3_linebreak() {
    // Starts at the second field, because each comma is held by the field behind it and the first
    // has none before it. The list style and the comma option decide where the breaks go.
    for (int i = 1; i < fieldCount(Fields); ++i)
        if (TKxPlsql_FieldDecl* f = fieldAt(Fields, i))
            p3_formatlfcomma(f->SeparatorToken, RunFieldListStyle(),
                             gFmtOpt->Createtable_Fieldlist_Comma_option, 0, 0);
}

// TYPE r_emp IS RECORD (
//   id   NUMBER,
//   name VARCHAR2(30));
void TKxPlsql_RecordTypeDefStmt::p3_subnode() {
    // first and last end up as the outermost real fields, skipping entries that are not fields; if
    // there are none, both stay null and no shift takes place.
    TKxPlsql_FieldDecl* first = nullptr;
    TKxPlsql_FieldDecl* last = nullptr;
    for (int i = 0; i < fieldCount(Fields); ++i) {
        TKxPlsql_FieldDecl* f = fieldAt(Fields, i);
        if (f == nullptr) continue;
        // Each field is laid out on its own before the whole range, from the first field's start
        // token to the last one's end token, is shifted by IdentLen.
        f->ppv3(this, false, 0, 0, nullptr, elUnknown);
        if (first == nullptr) first = f;
        last = f;
    }
    if (first != nullptr)
        p3_adjustOffsetWithStartEndToken(first->GetStartToken(), last->GetEndToken(), true,
                                         gFmtOpt->IdentLen, 0, true);
}

}  // namespace zant
