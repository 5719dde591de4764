// Name resolution of TKx_Attr: from the location, the dialect, the shape and the statement's
// tables, decide which written part is the server, database, schema, object, column, property or
// method; mark the tokens, link each part to the part before it, report the parts through the
// statement's token events and make the column and table records. Raises nothing itself: a name
// no rule covers keeps its written text (see GetAsText).
#include <initializer_list>
#include <typeinfo>

#include "core/kxbasetype_text.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "nodes/kxexpression.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_funccall.h"
#include "nodes/u_parsenodes_helpers.h"
#include "statements/sqlstatement.h"

namespace zant {

namespace {

using parsenodes::ownsObject;

// The mark must already be on the token when resolution starts, because doParse chooses between
// the object and the column route by it. A null token counts as no function, so getlasttoken may
// come back empty.
bool isFunction(const TSourceToken* token) {
    return token != nullptr && token->DBObjType == ttObjFunction;
}

// The comparison is exact, case included, which suits the separators it is used for. A null token
// matches nothing, so a name without a FirstSeparator fails every such test.
bool textIs(const TSourceToken* token, std::u16string_view text) {
    return token != nullptr && token->AsText == text;
}

/// Oracle NEXTVAL and CURRVAL (codes of the keyword data).
bool isSequenceValue(const TSourceToken* token) {
    return token != nullptr && (token->TokenCode == 457 || token->TokenCode == 371);
}

/// Whether every token the rule names was written.
bool allSet(std::initializer_list<const TSourceToken*> tokens) {
    for (const TSourceToken* t : tokens)
        if (t == nullptr) return false;
    return true;
}

/// Whether the object a name was parsed for is a T (a field or a table record). Its exact class
/// answers the usual cases, that class itself, a plain expression or a function call, without
/// the cast, which searches the class tree.
template <typename T>
bool parentIs(const TKxComponent* parent) {
    // This test has to come first: typeid on a dereferenced null pointer throws std::bad_typeid,
    // and resolution must raise nothing.
    if (parent == nullptr) return false;
    const std::type_info& type = typeid(*parent);
    if (type == typeid(T)) return true;
    // This shortcut holds only while neither class derives from a T used here (TKxField,
    // TKxTable). If one of them ever does, it must leave this line or the answer is wrongly false.
    if (type == typeid(TKxCustomExpression) || type == typeid(TKx_FuncCall)) return false;
    return dynamic_cast<const T*>(parent) != nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Entry

void TKx_Attr::doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location) {
    // These fields and the shape are stored before the owner is checked, so they change even when
    // the owner turns out to be no statement and the run ends early.
    ParseParent = parent;
    OwnerLocation = location;
    FieldLocation = location;
    // The rules below branch on AttrType, so a shape still at -1 has to be settled first: a lone
    // word a becomes 1, a name with further parts such as a.b becomes 0.
    SetAttrTypeDirectly();
    // Mostly the owner is the statement the parser gave the name, or the one the expression
    // around it was just bound for: no cast for those.
    TCustomSqlStatement* statement = nullptr;
    if (owner != nullptr && owner == OwnerStmt) {
        statement = OwnerStmt;
    } else if (owner != nullptr && parent != nullptr &&
               typeid(*parent) == typeid(TKxCustomExpression) &&
               owner == static_cast<TKxCustomExpression*>(parent)->OwnerStmt) {
        statement = static_cast<TKxCustomExpression*>(parent)->OwnerStmt;
    } else {
        statement = dynamic_cast<TCustomSqlStatement*>(owner);
    }
    // AttrStatus is left as it was here, so a name that has only met such owners still reads -2,
    // never resolved.
    if (statement == nullptr) return;

    // stmt_ names the statement of this run only; it is cleared however the run ends.
    struct RunScope {
        TCustomSqlStatement*& slot;
        ~RunScope() { slot = nullptr; }
    } scope{stmt_};
    // T, fieldForColumn and the Fire... helpers use stmt_ without a null test, so they may run
    // only between this line and the end of doParse.
    stmt_ = statement;

    // Asking for the last token also stores this node as its AttrNode. The answer is taken before
    // any rule runs, since the rules change the kinds of the tokens.
    const bool lastIsFunction = isFunction(getlasttoken());
    switch (location) {
        case eltable:
        case elaltertable:
        case elcreatetable:
        case eldroptable:
        case elcreatetriggerTableName:
        case eltruncatetable:
        case elForeignKeyRefTable:
        case elMssqlBulkInsert:
            // A table position can also hold a call: in FROM s.f(1), with f marked as a function,
            // the name is resolved as a function instead of a table.
            doParseOnDBObjectByAttrType(lastIsFunction ? ttObjFunction : ttObjTable);
            return;
        case eldropview:
        case elCreateView:
            doParseOnDBObjectByAttrType(ttObjView);
            return;
        case eldropIndex:
            doParseOnDBObjectByAttrType(ttObjIndex);
            return;
        case elcreatetriggerTriggerName:
            doParseOnDBObjectByAttrType(ttObjTrigger);
            return;
        case elOracleCommentMaterializedView:
            doParseOnDBObjectByAttrType(ttobjMaterializedView);
            return;
        // The method case needs its own entry: its last word may be marked as a function, and the
        // general rule at the end would then read the whole name as a database object instead of a
        // column with a method.
        case elColumnMethod:
            doParseOnFieldByAttrType();
            return;
        case elintoclause:
            // Only for SQL Server is the INTO target taken as a table here. For other vendors the
            // name falls through to the general rule below the switch.
            if (statement->DBVendor == DbVMssql) {
                doParseOnDBObjectByAttrType(ttObjTable);
                return;
            }
            break;
        default:
            break;
    }
    // For the remaining locations the last word decides: s.f with f marked as a function goes to
    // the object rules, and everything else is read as a column reference.
    if (lastIsFunction)
        doParseOnDBObjectByAttrType(ttObjFunction);
    else
        doParseOnFieldByAttrType();
}

void TKx_Attr::doParseOnDBObjectByAttrType(TDBObjType kind) {
    DBObjType = kind;
    ResolveKind = 2;
    // The status starts as resolved and the shape rules only lower it: to -1 when a needed word is
    // absent, or to 1 on the column route when the table part is not confirmed. It must therefore
    // be set before they run.
    AttrStatus = 0;
    objectShapes(kind);
}

void TKx_Attr::doParseOnFieldByAttrType() {
    ResolveKind = 1;
    AttrStatus = 0;
    if (AttrType == 1) {
        TSourceToken* a = FirstNameToken;
        if (a == nullptr) return;
        // Bind variables, SQL variables and question marks are written where a column could stand,
        // but must not be reported as columns. They end up in MiscToken.
        const bool isVariable =
            a->TokenType == ttBindVar || a->TokenType == ttSqlVar || a->TokenType == ttQuestionSign;
        // A single word is a column only while nothing has given it a kind. When the name was
        // parsed for a field record, that record is passed on as the owner of the column;
        // otherwise this node is.
        if (a->DBObjType == ttObjUnknown && !isVariable)
            reportPlainColumn(parentIs<TKxField>(ParseParent) ? ParseParent : this,
                              a);
        else
            SetMiscToken(a);
    } else if (AttrType == 0) {
        columnShape0();
    } else if (AttrType >= 2 && AttrType <= 8) {
        // Shape 9 has no column reading, so it passes through here without any part being set.
        columnDotted();
    }
}

// ---------------------------------------------------------------------------------------------
// Helpers

bool TKx_Attr::T(TSourceToken* token) {
    // The statement decides whether the word names one of its tables or aliases, and it gets the
    // location and the parent along with the word. A null token is simply no table.
    return token != nullptr && stmt_->TableOrTableAlias(token, OwnerLocation, ParseParent);
}

void TKx_Attr::markTableCandidate(TSourceToken* token) {
    // Two things must hold for the status to stay 0: the statement accepts the word, and the word
    // is marked ttObjTable. T comes first because it also covers the null token, which the second
    // test would dereference. The caller reports the name in either case; only the status differs.
    if (!(T(token) && token->DBObjType == ttObjTable)) AttrStatus = 1;
}

void TKx_Attr::checkTable(TSourceToken* token) {
    // Used after T has accepted the word, so only the kind is left to test. An accepted word that
    // is not marked ttObjTable still serves as the table part, but the status tells that it is no
    // physical table.
    if (token != nullptr && token->DBObjType != ttObjTable) AttrStatus = 1;
}

void TKx_Attr::linkParts(TSourceToken* earlier, TSourceToken* later) {
    if (earlier == nullptr || later == nullptr) return;
    TSourceTokenList* related = earlier->GetRelatedTokens();
    // A link made by an earlier run is not added twice: if the later part already has this parent
    // and is in its list, nothing is added. The parent is compared first, which spares the list
    // search when the link is new.
    if (later->GetParentObjectToken() != earlier || related->IndexOf(later) < 0) related->Add(later);
    // The parent is stored after the test above, which reads the old one. Set earlier, it would
    // make every link look half made and force the list search each time.
    later->SetParentObjectToken(earlier);
}

TKxField* TKx_Attr::fieldForColumn(TKxComponent* columnOwner, TKxFieldType type,
                                   TSourceToken* column, bool reuseOwner) {
    if (reuseOwner) {
        // The owner is mostly this name itself, which is no field.
        auto* given = columnOwner != this && parentIs<TKxField>(columnOwner)
                          ? static_cast<TKxField*>(columnOwner)
                          : nullptr;
        // A field record that already stands for this very name is returned untouched, with its
        // type and location as they are. A record for some other name is not taken over, and the
        // search goes on below.
        if (given != nullptr && given->FieldAttr == this) return given;
    }
    TKxField* field = nullptr;
    // A name resolved again reuses the record of the earlier run, so the statement never holds
    // two records (and reports) for one written column.
    if (madeField_ != nullptr && madeFieldOwner_ == stmt_ && ownsObject(stmt_, madeField_)) {
        // The stored pointer is used only after the statement is known to be the same one and has
        // been checked as the record's owner. A record made under another statement is left alone.
        field = madeField_;
    } else {
        // The statement becomes the owner, and this node keeps a plain pointer for later runs,
        // which is why that pointer needs the ownership test before reuse.
        field = new TKxField(stmt_);
        field->SetDBVendor(stmt_->DBVendor);
        madeField_ = field;
        madeFieldOwner_ = stmt_;
    }
    // A reused record is filled in again from here on, because a second run may read the name
    // differently, for example first as a lone column (lftColumn) and later as table and column
    // (lftAttr).
    field->FieldType = type;
    // Exactly one of the two references is set: an lftAttr record points at this whole name, an
    // lftColumn record at the single column token. The other is cleared so that nothing remains
    // from an earlier run.
    field->FieldAttr = type == lftAttr ? this : nullptr;
    field->ColumnNameToken = type == lftAttr ? nullptr : column;
    field->Location = FieldLocation;
    return field;
}

void TKx_Attr::reportPlainColumn(TKxComponent* owner, TSourceToken* a) {
    SetColumnNameToken(a);
    a->Location = OwnerLocation;
    // No table word was written, so the event gets none, and linkColumnToTable receives just the
    // column's record. The token's kind and location are set before the event, so whoever handles
    // it sees them.
    stmt_->DoOnFieldTokenEvent(owner, a, nullptr, false);
    stmt_->linkColumnToTable(owner, fieldForColumn(owner, lftColumn, a, false));
}

// ---------------------------------------------------------------------------------------------
// Reporting primitives

void TKx_Attr::FireTableColumnEvent(TKxComponent* F, TSourceToken* t, TSourceToken* c,
                                    bool newField) {
    const TKxOwnerLocation L = OwnerLocation;
    // The table part is marked and reported before the column, because the field event passes the
    // table token along with the column and expects it to be classified by then.
    SetObjectNameToken(t);
    t->Location = L;
    stmt_->DoOnTableTokenEvent(this, t, false);
    SetColumnNameToken(c);
    c->Location = L;
    stmt_->DoOnFieldTokenEvent(F, c, t, false);
    // The flag is turned round here: newField true means that the owner's own field record must
    // not be reused. The plain t.c rule passes false, the forms with a property pass true.
    stmt_->linkColumnToTable(F, fieldForColumn(F, lftAttr, c, !newField));
}

void TKx_Attr::FireSchemaTableColumnEvent(TKxComponent* F, TSourceToken* s, TSourceToken* t,
                                          TSourceToken* c) {
    const TKxOwnerLocation L = OwnerLocation;
    SetSchemaNameToken(s);
    SetObjectNameToken(t);
    t->Location = L;
    SetColumnNameToken(c);
    c->Location = L;
    // All three parts are marked and the schema is linked to the table before the first event goes
    // out, so the handlers see the finished name. The events then run from the outside in: schema,
    // table, column.
    linkParts(s, t);
    stmt_->DoOnSchemaTokenEvent(this, s, L);
    stmt_->DoOnTableTokenEvent(this, t, false);
    stmt_->DoOnFieldTokenEvent(F, c, t, false);
    stmt_->linkColumnToTable(F, fieldForColumn(F, lftAttr, c, false));
}

void TKx_Attr::FireTableColumnPropertyEvent(TKxComponent* F, TSourceToken* t, TSourceToken* c,
                                            TSourceToken* p) {
    // The first three words are handled as table and column; only the tail is left to classify.
    // For t.c.m() the mark on m makes it a method and reports a function, while for t.c.p the word
    // p is stored as a property without an event.
    FireTableColumnEvent(F, t, c, true);
    if (isFunction(p)) {
        SetObjectMethodNameToken(p);
        stmt_->DoOnFunctionTokenEvent(ParseParent, p, OwnerLocation);
    } else {
        SetObjectPropertyNameToken(p);
    }
}

void TKx_Attr::FireSchemaTableColumnPropertyEvent(TKxComponent* F, TSourceToken* s, TSourceToken* t,
                                                  TSourceToken* c, TSourceToken* p) {
    // Only the schema is handled here, then the shorter form does the rest. With s.t.c.p the
    // events are schema s, table t, column c, and a function event for p if it is one.
    SetSchemaNameToken(s);
    linkParts(s, t);
    stmt_->DoOnSchemaTokenEvent(this, s, OwnerLocation);
    FireTableColumnPropertyEvent(F, t, c, p);
}

void TKx_Attr::FireDBSchemaTableColumnEvent(TKxComponent* F, TSourceToken* d, TSourceToken* s,
                                            TSourceToken* t, TSourceToken* c) {
    SetDatabaseNameToken(d);
    // The schema gets its kind here although the next helper sets it again: the database event
    // below goes out first and should already find the following part classified.
    s->DBObjType = ttobjSchema;
    linkParts(d, s);
    stmt_->DoOnDatabaseTokenEvent(this, d, OwnerLocation);
    FireSchemaTableColumnEvent(F, s, t, c);
}

void TKx_Attr::FireDBSchemaTableColumnPropertyEvent(TKxComponent* F, TSourceToken* d,
                                                    TSourceToken* s, TSourceToken* t,
                                                    TSourceToken* c, TSourceToken* p) {
    // This repeats the database step of the form without a property, because the two continue into
    // different helpers. A change to the database step has to be made in both.
    SetDatabaseNameToken(d);
    s->DBObjType = ttobjSchema;
    linkParts(d, s);
    stmt_->DoOnDatabaseTokenEvent(this, d, OwnerLocation);
    FireSchemaTableColumnPropertyEvent(F, s, t, c, p);
}

void TKx_Attr::FireServerDBSchemaTableColumnEvent(TKxComponent* F, TSourceToken* v, TSourceToken* d,
                                                  TSourceToken* s, TSourceToken* t,
                                                  TSourceToken* c) {
    // Each longer form handles its outermost part and hands the rest on. For v.d.s.t.c the order
    // is: server v marked, linked to d and reported, then database d, schema s, table t and column
    // c, each in the next helper.
    SetServerNameToken(v);
    d->DBObjType = ttobjDatabase;
    linkParts(v, d);
    stmt_->DoOnServerTokenEvent(this, v, OwnerLocation);
    FireDBSchemaTableColumnEvent(F, d, s, t, c);
}

void TKx_Attr::FireServerDBSchemaTableColumnPropertyEvent(TKxComponent* F, TSourceToken* v,
                                                          TSourceToken* d, TSourceToken* s,
                                                          TSourceToken* t, TSourceToken* c,
                                                          TSourceToken* p) {
    // The longest form, six words: v.d.s.t.c.p reports server, database, schema, table and column
    // in that order, and p last if it is a function.
    SetServerNameToken(v);
    d->DBObjType = ttobjDatabase;
    linkParts(v, d);
    stmt_->DoOnServerTokenEvent(this, v, OwnerLocation);
    FireDBSchemaTableColumnPropertyEvent(F, d, s, t, c, p);
}

void TKx_Attr::FireDBSchemaFunctionEvent(TKxComponent* G, TSourceToken* d, TSourceToken* s,
                                         TSourceToken* f) {
    SetDatabaseNameToken(d);
    SetSchemaNameToken(s);
    SetObjectNameToken(f);
    // The kind is set after SetObjectNameToken, so the function mark is what remains on the token
    // whatever the setter gave it.
    f->DBObjType = ttObjFunction;
    linkParts(d, s);
    linkParts(s, f);
    // As with the column forms, marking and linking are complete for all three parts before the
    // first event is sent.
    stmt_->DoOnDatabaseTokenEvent(this, d, OwnerLocation);
    stmt_->DoOnSchemaTokenEvent(this, s, OwnerLocation);
    stmt_->DoOnFunctionTokenEvent(G, f, OwnerLocation);
}

void TKx_Attr::FireServerDBSchemaFunctionEvent(TKxComponent* G, TSourceToken* v, TSourceToken* d,
                                               TSourceToken* s, TSourceToken* f) {
    SetServerNameToken(v);
    d->DBObjType = ttobjDatabase;
    linkParts(v, d);
    stmt_->DoOnServerTokenEvent(this, v, OwnerLocation);
    FireDBSchemaFunctionEvent(G, d, s, f);
}

void TKx_Attr::FireSchemaDBObjectEvent(TKxComponent* O, TSourceToken* s, TSourceToken* o,
                                       TDBObjType kind) {
    const TKxOwnerLocation L = OwnerLocation;
    SetSchemaNameToken(s);
    // A function mark outlives the kind asked for: s.f in a table position stays a function and
    // leaves through the function event below. When kind itself is ttObjFunction, the word gets
    // that mark here and takes the same way out.
    if (!isFunction(o)) o->DBObjType = kind;
    linkParts(s, o);
    stmt_->DoOnSchemaTokenEvent(this, s, L);
    SetObjectNameToken(o);
    if (isFunction(o)) {
        // The function event gets the parent given to doParse, not O, and the location as an
        // argument instead of through the token.
        stmt_->DoOnFunctionTokenEvent(ParseParent, o, L);
        return;
    }
    o->Location = L;
    switch (kind) {
        case ttObjTable:
            stmt_->DoOnTableTokenEvent(O, o, false);
            break;
        case ttObjTrigger:
            stmt_->DoOnTriggerTokenEvent(O, o, L);
            break;
        case ttObjView:
            stmt_->DoOnViewTokenEvent(O, o);
            break;
        case ttobjSequence:
            stmt_->DoOnSequenceTokenEvent(O, o);
            break;
        case ttobjPackage:
            stmt_->DoOnPackageTokenEvent(O, o);
            break;
        // Kinds without a case, such as index and materialized view, are marked, linked and stored
        // as the object part, but no object event is sent for them; the schema has been reported
        // by then.
        default:
            break;
    }
}

void TKx_Attr::FireDBSchemaDBObjectEvent(TKxComponent* O, TSourceToken* d, TSourceToken* s,
                                         TSourceToken* o, TDBObjType kind) {
    SetDatabaseNameToken(d);
    // The schema is marked before the link and the database event, as in the column forms. For
    // d.s.o the events are database d, schema s, then the one that fits the kind of o.
    s->DBObjType = ttobjSchema;
    linkParts(d, s);
    stmt_->DoOnDatabaseTokenEvent(this, d, OwnerLocation);
    FireSchemaDBObjectEvent(O, s, o, kind);
}

void TKx_Attr::FireServerDBSchemaDBObjectEvent(TKxComponent* O, TSourceToken* v, TSourceToken* d,
                                               TSourceToken* s, TSourceToken* o, TDBObjType kind) {
    // For v.d.s.o the server is linked to the database and reported first, then the three-word
    // form takes over. Omitted parts arrive here as default tokens, so none of the arguments may
    // be null.
    SetServerNameToken(v);
    d->DBObjType = ttobjDatabase;
    linkParts(v, d);
    stmt_->DoOnServerTokenEvent(this, v, OwnerLocation);
    FireDBSchemaDBObjectEvent(O, d, s, o, kind);
}

// ---------------------------------------------------------------------------------------------
// Database objects

void TKx_Attr::objectSingleName(TDBObjType kind) {
    TSourceToken* a = FirstNameToken;
    if (a == nullptr) return;
    const TKxOwnerLocation L = OwnerLocation;
    // A name parsed for a table record reports under that record; otherwise this node stands as
    // the source of the event.
    TKxComponent* O = parentIs<TKxTable>(ParseParent) ? ParseParent : this;
    const bool mssql = stmt_->DBVendor == DbVMssql;
    // A table variable: SELECT ... INTO @t, FROM @t.
    if ((parentIs<TKxTable>(ParseParent) || L == elintoclause) &&
        a->TokenType == ttSqlVar && mssql) {
        SetObjectNameToken(a);
        // The kind is set after SetObjectNameToken so that the variable keeps ttobjTableVar. This
        // case must come before the general test below, which turns away every SQL variable.
        a->DBObjType = ttobjTableVar;
        a->Location = L;
        stmt_->DoOnTableTokenEvent(O, a, false);
        return;
    }
    if (isFunction(a)) {
        SetObjectNameToken(a);
        stmt_->DoOnFunctionTokenEvent(ParseParent, a, L);
        return;
    }
    // A word that already has a kind, or a variable that was no table variable above, is not
    // claimed as an object, and ObjectNameToken stays as it was.
    if (a->DBObjType != ttObjUnknown || a->TokenType == ttSqlVar) return;
    // In SQL Server a leading # names a temporary table, so #tmp becomes ttobjTableTemp whatever
    // kind was asked for, and ##tmp does too. The text is checked for emptiness before its first
    // character is read.
    a->DBObjType = mssql && !a->AsText.empty() && a->AsText[0] == u'#' ? ttobjTableTemp : kind;
    SetObjectNameToken(a);
    a->Location = L;
    switch (a->DBObjType) {
        case ttObjTable:
            stmt_->DoOnTableTokenEvent(O, a, false);
            break;
        case ttobjTableTemp: {
            stmt_->DoOnTableTokenEvent(O, a, false);
            // Reading from #tmp, as in FROM #tmp, only reports the word. Only an INTO target goes
            // on to get a table record.
            if (L != elintoclause) break;
            // SELECT ... INTO #tmp creates the table: the statement keeps a record of it (once).
            TKxTableList* tables = stmt_->getTables();
            // A table record that already points at this name comes from an earlier run, and a
            // second one would list the same target twice.
            for (int i = 0; i < tables->Count(); ++i)
                if (tables->GetTable(i)->TableAttr == this) return;
            TKxTable* table = stmt_->createTable(this);
            table->SeteffectType(tetSelectInto);
            stmt_->addToTables(table);
            break;
        }
        case ttObjView:
            stmt_->DoOnViewTokenEvent(O, a);
            break;
        default:
            // Here kind is what the location asked for. A trigger is reported; an index or a
            // materialized view is only marked and stored, without an event.
            if (kind == ttObjTrigger) stmt_->DoOnTriggerTokenEvent(O, a, L);
            break;
    }
}

void TKx_Attr::objectShapes(TDBObjType kind) {
    TKxComponent* O = parentIs<TKxTable>(ParseParent) ? ParseParent : this;
    const TKxOwnerLocation L = OwnerLocation;
    TSourceToken* a = FirstNameToken;
    // The count excludes FirstNameToken, so a.b.c has n = 2 with a the first word, b = part 0 and
    // c = part 1. Each rule uses just the words its n covers.
    const int n = partCount();
    TSourceToken* b = part(0);
    TSourceToken* c = part(1);
    TSourceToken* d = part(2);
    const bool db2 = DBVendor == DbVDB2;
    // Reports true, after setting the status to -1, when a word the rule needs is absent. The
    // helpers dereference their tokens, so each rule has to ask this before calling them.
    auto missing = [this](std::initializer_list<const TSourceToken*> tokens) {
        if (allSet(tokens)) return false;
        AttrStatus = -1;
        return true;
    };
    switch (AttrType) {
        case 0:
            // Plain names are read from the right, the last word being the object: a.b is schema
            // and object, a.b.c adds the database in front, a.b.c.d the server.
            if (n == 1) {
                if (missing({a, b})) return;
                // DB2 col->m() and col..m(): a column and its method.
                if (db2 && isFunction(b) &&
                    (textIs(FirstSeparator, u"->") || textIs(FirstSeparator, u".."))) {
                    reportPlainColumn(O, a);
                    SetObjectMethodNameToken(b);
                    stmt_->DoOnFunctionTokenEvent(ParseParent, b, L);
                } else {
                    FireSchemaDBObjectEvent(O, a, b, kind);
                }
            } else if (n == 2) {
                if (missing({a, b, c})) return;
                // In DB2, a..b.c() is read as column a, property b and method c, so neither
                // database nor schema is set. Without the function mark on c, or with a plain dot,
                // the three words are database, schema and object.
                if (db2 && isFunction(c) && textIs(FirstSeparator, u"..")) {
                    reportPlainColumn(O, a);
                    SetObjectPropertyNameToken(b);
                    SetObjectMethod2NameToken(c);
                    stmt_->DoOnFunctionTokenEvent(ParseParent, c, L);
                } else {
                    FireDBSchemaDBObjectEvent(O, a, b, c, kind);
                }
            } else if (n == 3) {
                if (missing({a, b, c, d})) return;
                FireServerDBSchemaDBObjectEvent(O, a, b, c, d, kind);
            }
            return;
        case 1:
            objectSingleName(kind);
            return;
        case 2:
            if (missing({a})) return;
            // The leading dot stands for an omitted schema, so an empty default token takes its
            // place. This shape is reported as a table whatever kind was asked for.
            SetSchemaNameToken(getDefaultSchemaToken());
            stmt_->DoOnSchemaTokenEvent(this, getDefaultSchemaToken(), L);
            SetObjectNameToken(a);
            a->Location = L;
            a->DBObjType = ttObjTable;
            stmt_->DoOnTableTokenEvent(O, a, false);
            return;
        case 3:
            // The default token fills the place before the leading dot: .a.b gives database
            // (empty), schema a, object b, and .a.b.c gives server (empty), database a, schema b,
            // object c. The last branch tests n again because a failed missing() also falls
            // through to it.
            if (n == 1 && !missing({a, b}))
                FireDBSchemaDBObjectEvent(O, getDefaultDatabaseToken(), a, b, kind);
            else if (n == 2 && !missing({a, b, c}))
                FireServerDBSchemaDBObjectEvent(O, getDefaultServerToken(), a, b, c, kind);
            else if (n != 1 && n != 2)
                AttrStatus = -1;
            return;
        case 4:
            // Nothing is written before the two dots, so a is not asked for. ..b has an empty
            // database and schema, and ..b.c an empty server and database with b as the schema.
            if (n == 1 && !missing({b}))
                FireDBSchemaDBObjectEvent(O, getDefaultDatabaseToken(), getDefaultSchemaToken(), b,
                                          kind);
            else if (n == 2 && !missing({b, c}))
                FireServerDBSchemaDBObjectEvent(O, getDefaultServerToken(),
                                                getDefaultDatabaseToken(), b, c, kind);
            else if (n != 1 && n != 2)
                AttrStatus = -1;
            return;
        case 5:
        case 7:
            // The gap moves with the length: a..b omits the schema, so a is the database, while
            // a..b.c omits the database, so a is the server and b the schema.
            if (n == 1 && !missing({a, b}))
                FireDBSchemaDBObjectEvent(O, a, getDefaultSchemaToken(), b, kind);
            else if (n == 2 && !missing({a, b, c}))
                FireServerDBSchemaDBObjectEvent(O, a, getDefaultDatabaseToken(), b, c, kind);
            else if (n != 1 && n != 2)
                AttrStatus = -1;
            return;
        case 6:
            // Three dots leave out two parts: a...b is server a, empty database, empty schema and
            // object b. Any further word would have no place, hence the failure for other counts.
            if (n == 1 && !missing({a, b}))
                FireServerDBSchemaDBObjectEvent(O, a, getDefaultDatabaseToken(),
                                                getDefaultSchemaToken(), b, kind);
            else if (n != 1)
                AttrStatus = -1;
            return;
        case 8:
            // The middle name is the database: a.x..b is server a, database x, empty schema and
            // object b.
            if (n == 1 && !missing({a, MidNameToken(), b}))
                FireServerDBSchemaDBObjectEvent(O, a, MidNameToken(), getDefaultSchemaToken(), b,
                                                kind);
            else if (n != 1)
                AttrStatus = -1;
            return;
        case 9:
            // Always a table, whatever the location asks for.
            if (ObjectNameToken == nullptr) return;
            ObjectNameToken->DBObjType = ttObjTable;
            ObjectNameToken->Location = L;
            stmt_->DoOnTableTokenEvent(O, ObjectNameToken, false);
            return;
        default:
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// Column references

void TKx_Attr::columnShape0() {
    TKxComponent* F = parentIs<TKxField>(ParseParent) ? ParseParent : this;
    const TKxOwnerLocation L = OwnerLocation;
    TSourceToken* a = FirstNameToken;
    const int n = partCount();
    TSourceToken* b = part(0);
    TSourceToken* c = part(1);
    TSourceToken* d = part(2);
    TSourceToken* e = part(3);
    TSourceToken* f = part(4);
    const bool db2 = DBVendor == DbVDB2;
    const bool oracle = DBVendor == DbVOracle;
    auto missing = [this](std::initializer_list<const TSourceToken*> tokens) {
        if (allSet(tokens)) return false;
        AttrStatus = -1;
        return true;
    };

    if (n == 1) {
        if (missing({a, b})) return;
        // A word the statement knows as a table or alias wins over every reading below, so this
        // test has to stay first. For t.c it yields table t and column c.
        if (T(a)) {
            FireTableColumnEvent(F, a, b, false);
            return;
        }
        // At these two locations the word before the dot must be the table even though the
        // statement does not list it, so it is marked as one directly. The record is of type
        // lftColumn and points at the column token alone.
        if (L == elmssqlupdatetext || L == elOracleCommentColumn) {
            SetObjectNameToken(a);
            a->DBObjType = ttObjTable;
            a->Location = L;
            stmt_->DoOnTableTokenEvent(this, a, true);
            SetColumnNameToken(b);
            b->Location = L;
            stmt_->DoOnFieldTokenEvent(F, b, a, true);
            stmt_->linkColumnToTable(F, fieldForColumn(F, lftColumn, b, false));
            return;
        }
        // :new.c and :old.c in an Oracle trigger name a column of the triggered table, and so
        // do the names REFERENCING gives those rows (:n.c after REFERENCING NEW AS n).
        TCustomSqlStatement* trigger = oracle ? stmt_->GetAncestorStmt() : nullptr;
        // The bind variable text includes its colon: for :n.c the word a is ":n", and the name
        // looked up is "n". The size test keeps a lone ":" from being looked up as an empty name.
        if (trigger != nullptr && a->TokenType == ttBindVar &&
            (MySameText(a->AsText, u":new") || MySameText(a->AsText, u":old") ||
             (a->AsText.size() > 1 && a->AsText[0] == u':' &&
              trigger->IsRowCorrelationName(a->AsText.substr(1))))) {
            TSourceToken* triggeredTable = nullptr;
            // If the trigger cannot name its table, no part has been changed yet and the readings
            // below are tried in turn.
            if (trigger->GetTriggeredTableToken(triggeredTable)) {
                SetObjectNameToken(a);
                a->Location = L;
                a->DBObjType = ttobjTriggeredTable;
                SetColumnNameToken(b);
                b->Location = L;
                // The column is reported against the trigger's table token, not against a, which
                // is only the name of a row.
                stmt_->DoOnFieldTokenEvent(F, b, triggeredTable, true);
                TKxField* field = fieldForColumn(F, lftAttr, b, false);
                // The link is made by hand to the trigger's first table, in place of
                // linkColumnToTable. The Contains test keeps a name resolved twice from being
                // listed twice.
                if (TKxTable* table = trigger->getTables()->GetTable(0)) {
                    if (!table->Fields->Contains(field)) table->Fields->Add(field);
                    field->SetSourceTable(table);
                }
                return;
            }
        }
        // proc.param or label.variable inside the PL/SQL unit of that name.
        if (oracle) {
            TCustomSqlStatement* unit = stmt_->GetAncestorSubProgram();
            TSourceToken* unitName = unit != nullptr ? unit->GetUnitQualifierToken() : nullptr;
            // The unit's name is compared without regard to case, as Oracle treats unquoted names:
            // for procedure P, both p.x and P.x match.
            if (unitName != nullptr &&
                MySameText(kxWideLowerCase(unitName->AsText), kxWideLowerCase(a->AsText))) {
                SetObjectNameToken(a);
                a->DBObjType = ttObjFunction;
                a->Location = L;
                SetColumnNameToken(b);
                b->Location = L;
                // The parameter mark comes after SetColumnNameToken, which marks the token as a
                // field; the other way round it would be lost. No event is sent and no column
                // record is made, since b is no table column.
                b->DBObjType = ttobjParameter;
                return;
            }
        }
        // In seq.NEXTVAL the first word is a sequence. It must be tested before the final
        // fallback, which would report seq as a column.
        if (oracle && isSequenceValue(b)) {
            SetObjectNameToken(a);
            a->DBObjType = ttobjSequence;
            a->Location = L;
            SetColumnNameToken(b);
            b->Location = L;
            // Set after SetColumnNameToken so that the sequence value mark replaces the field
            // mark. Only the sequence itself is reported.
            b->DBObjType = ttobjSequenceVal;
            stmt_->DoOnSequenceTokenEvent(F, a);
            return;
        }
        if (db2 && (textIs(FirstSeparator, u"->") || textIs(FirstSeparator, u".."))) {
            // The DB2 separators mean a column and something inside it, so b is a property here
            // without looking at its kind.
            reportPlainColumn(F, a);
            SetObjectPropertyNameToken(b);
            return;
        }
        // Nothing claimed a as a table, so it is taken as a column of its own and b as its method
        // or property: with c.x, x is a method only if it is marked as a function.
        reportPlainColumn(F, a);
        if (isFunction(b)) {
            SetObjectMethodNameToken(b);
            stmt_->DoOnFunctionTokenEvent(ParseParent, b, L);
        } else {
            SetObjectPropertyNameToken(b);
        }
        return;
    }

    if (n == 2) {
        if (missing({a, b, c})) return;
        // DB2 a..b.c is a column with two properties in a row. The table tests are skipped, so the
        // separator wins even over a known table name.
        if (db2 && textIs(FirstSeparator, u"..")) {
            reportPlainColumn(F, a);
            SetObjectPropertyNameToken(b);
            SetObjectProperty2NameToken(c);
        } else if (T(b)) {
            // The word nearer the end is tried as the table first: with x.y.z and y known, x is
            // the schema and z the column. Only when y is unknown may x be the table, y its column
            // and z a property.
            FireSchemaTableColumnEvent(F, a, b, c);
        } else if (T(a)) {
            FireTableColumnPropertyEvent(F, a, b, c);
        } else if (isFunction(c)) {
            FireDBSchemaFunctionEvent(ParseParent, a, b, c);
        } else if (oracle && isSequenceValue(c)) {
            // Oracle s.seq.NEXTVAL: the helper called next handles only the schema and the
            // sequence, so the last word is stored and given its location here.
            SetColumnNameToken(c);
            c->Location = L;
            FireSchemaDBObjectEvent(F, a, b, ttobjSequence);
        } else {
            // No word is a known table, so the usual schema.table.column order is assumed and
            // status 1 records the doubt. COMMENT ON COLUMN names its table right here, so there b
            // is marked as the table and the status stays 0.
            if (L == elOracleCommentColumn)
                b->DBObjType = ttObjTable;
            else
                AttrStatus = 1;
            FireSchemaTableColumnEvent(F, a, b, c);
        }
        return;
    }

    if (n == 3) {
        if (missing({a, b, c, d})) return;
        // The same order of trial with four words: c as the table gives database, schema, table
        // and column; b as the table gives schema, table, column and property.
        if (T(c)) {
            FireDBSchemaTableColumnEvent(F, a, b, c, d);
        } else if (T(b)) {
            FireSchemaTableColumnPropertyEvent(F, a, b, c, d);
        } else if (isFunction(d)) {
            FireServerDBSchemaFunctionEvent(F, a, b, c, d);
        } else {
            // The fallback is the longest reading without a property, reported like a matched one;
            // only the status shows that c was not recognized as a table.
            AttrStatus = 1;
            FireDBSchemaTableColumnEvent(F, a, b, c, d);
        }
        return;
    }

    if (n == 4) {
        if (missing({a, b, c, d, e})) return;
        // With five words, d as the table means server.database.schema.table.column, and c means
        // database.schema.table.column.property. If neither is known, the first is assumed with
        // status 1.
        if (T(d)) {
            FireServerDBSchemaTableColumnEvent(F, a, b, c, d, e);
        } else if (T(c)) {
            FireDBSchemaTableColumnPropertyEvent(F, a, b, c, d, e);
        } else {
            AttrStatus = 1;
            FireServerDBSchemaTableColumnEvent(F, a, b, c, d, e);
        }
        return;
    }

    if (n == 5) {
        if (missing({a, b, c, d, e, f})) return;
        // Six words leave a single reading, with d as the table and f as the property or method,
        // so the table test affects only the status.
        if (!T(d)) AttrStatus = 1;
        FireServerDBSchemaTableColumnPropertyEvent(F, a, b, c, d, e, f);
    }
}

void TKx_Attr::columnDotted() {
    TKxComponent* F = parentIs<TKxField>(ParseParent) ? ParseParent : this;
    TSourceToken* a = FirstNameToken;
    // The middle name belongs to shape 8 only; the rules for the other shapes do not look at it.
    TSourceToken* x = MidNameToken();
    const int n = partCount();
    TSourceToken* b = part(0);
    TSourceToken* c = part(1);
    TSourceToken* d = part(2);
    TSourceToken* e = part(3);
    auto missing = [this](std::initializer_list<const TSourceToken*> tokens) {
        if (allSet(tokens)) return false;
        AttrStatus = -1;
        return true;
    };
    // The defaults are made only when a rule uses them.
    auto srv = [this] { return getDefaultServerToken(); };
    auto db = [this] { return getDefaultDatabaseToken(); };
    auto sch = [this] { return getDefaultSchemaToken(); };

    switch (AttrType) {
        case 2:
            // One word after a dot leaves no room for both a table and a column, so the name fails
            // as a column reference.
            AttrStatus = -1;
            return;
        case 3:  // .a.b…
            if (n == 1) {
                if (missing({a, b})) return;
                // The status is settled before the event, because the report itself marks the
                // token. For .a.b the schema is the empty default, a the table and b the column.
                markTableCandidate(a);
                FireSchemaTableColumnEvent(F, sch(), a, b);
            } else if (n == 2) {
                if (missing({a, b, c})) return;
                // .a.b.c has two readings: with b a known table, the database is empty and a is
                // the schema; otherwise the schema is empty, a is the table, b the column and c a
                // property.
                if (T(b)) {
                    checkTable(b);
                    FireDBSchemaTableColumnEvent(F, db(), a, b, c);
                } else {
                    markTableCandidate(a);
                    FireSchemaTableColumnPropertyEvent(F, sch(), a, b, c);
                }
            } else if (n == 3) {
                if (missing({a, b, c, d})) return;
                if (T(c)) {
                    checkTable(c);
                    FireServerDBSchemaTableColumnEvent(F, srv(), a, b, c, d);
                } else if (T(b)) {
                    checkTable(b);
                    FireDBSchemaTableColumnPropertyEvent(F, db(), a, b, c, d);
                } else {
                    // Neither candidate is known, so the reading with the most leading parts is
                    // taken: empty server, database a, schema b, table c and column d.
                    AttrStatus = 1;
                    FireServerDBSchemaTableColumnEvent(F, srv(), a, b, c, d);
                }
            } else if (n == 4) {
                if (missing({a, b, c, d, e})) return;
                markTableCandidate(c);
                FireServerDBSchemaTableColumnPropertyEvent(F, srv(), a, b, c, d, e);
            }
            return;
        case 4:  // ..b…
            if (n == 1) {
                AttrStatus = -1;
            } else if (n == 2) {
                if (missing({b, c})) return;
                // With two parts omitted, ..b.c can only mean table b and column c. Unlike the
                // single-dot shape, an unknown b is a failure: status -1 and no event.
                if (T(b)) {
                    checkTable(b);
                    FireDBSchemaTableColumnEvent(F, db(), sch(), b, c);
                } else {
                    AttrStatus = -1;
                }
            } else if (n == 3) {
                if (missing({b, c, d})) return;
                // For ..b.c.d the later word goes first: c as the table makes b the schema and
                // omits server and database, while b as the table makes d a property and omits
                // database and schema.
                if (T(c)) {
                    checkTable(c);
                    FireServerDBSchemaTableColumnEvent(F, srv(), db(), b, c, d);
                } else if (T(b)) {
                    checkTable(b);
                    FireDBSchemaTableColumnPropertyEvent(F, db(), sch(), b, c, d);
                } else {
                    AttrStatus = -1;
                }
            } else if (n == 4) {
                if (missing({b, c, d, e})) return;
                if (T(c)) {
                    checkTable(c);
                    FireServerDBSchemaTableColumnPropertyEvent(F, srv(), db(), b, c, d, e);
                } else {
                    AttrStatus = -1;
                }
            }
            return;
        case 5:
        case 7:  // a..b…
            if (n == 1) {
                // a..b would be a database and a table with no column left, so it cannot be a
                // column reference.
                AttrStatus = -1;
            } else if (n == 2) {
                if (missing({a, b, c})) return;
                if (T(b)) {
                    checkTable(b);
                    FireDBSchemaTableColumnEvent(F, a, sch(), b, c);
                } else {
                    AttrStatus = -1;
                }
            } else if (n == 3) {
                if (missing({a, b, c, d})) return;
                // This shape tries the earlier word first, unlike the others. a..b.c.d with b
                // known is database a, table b, column c and property d; with only c known it is
                // server a, schema b, table c and column d.
                if (T(b)) {
                    checkTable(b);
                    FireDBSchemaTableColumnPropertyEvent(F, a, sch(), b, c, d);
                } else if (T(c)) {
                    checkTable(c);
                    FireServerDBSchemaTableColumnEvent(F, a, db(), b, c, d);
                } else {
                    // When neither word is known, b is still assumed to be the table, the same
                    // reading as the first branch, and the event goes out with status 1.
                    AttrStatus = 1;
                    FireDBSchemaTableColumnPropertyEvent(F, a, sch(), b, c, d);
                }
            } else if (n == 4) {
                if (missing({a, b, c, d, e})) return;
                // Here only one reading fits: server a, empty database, schema b, table c, column
                // d and property e. An unknown c changes the status, not the report.
                markTableCandidate(c);
                FireServerDBSchemaTableColumnPropertyEvent(F, a, db(), b, c, d, e);
            }
            return;
        case 6:  // a...b…
            if (n == 1) {
                AttrStatus = -1;
            } else if (n == 2) {
                if (missing({a, b, c})) return;
                // Both database and schema are omitted, so b is the only possible table: a...b.c
                // is server a, table b and column c.
                markTableCandidate(b);
                FireServerDBSchemaTableColumnEvent(F, a, db(), sch(), b, c);
            } else if (n == 3) {
                if (missing({a, b, c, d})) return;
                markTableCandidate(b);
                FireServerDBSchemaTableColumnPropertyEvent(F, a, db(), sch(), b, c, d);
            }
            return;
        case 8:  // a.x..b…
            if (n == 1) {
                AttrStatus = -1;
            } else if (n == 2) {
                // The middle name is needed as the database, so its absence fails the name just
                // like a missing part would.
                if (missing({a, x, b, c})) return;
                markTableCandidate(b);
                FireServerDBSchemaTableColumnEvent(F, a, x, sch(), b, c);
            } else if (n == 3) {
                if (missing({a, x, b, c, d})) return;
                // a.x..b.c.d differs from the rule above only in its tail: d is a method if it is
                // marked as a function, otherwise a property of column c.
                markTableCandidate(b);
                FireServerDBSchemaTableColumnPropertyEvent(F, a, x, sch(), b, c, d);
            }
            return;
        default:
            return;
    }
}

}  // namespace zant
