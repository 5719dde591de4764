// TKx_Attr, the qualified-name node: one to six dotted name parts as the grammar wrote them (the
// shape), the parts name resolution found (server, database, schema, object, column, property,
// method), its plain, pretty and XML text and its walk. Resolution (doParse) lives in
// u_nodes_attr_resolve.cpp: it marks the part tokens, links them and reports them to the
// statement; it raises nothing. The node points at the parser's tokens and owns only its three
// default tokens.
#pragma once

#include <cstdint>
#include <memory>

#include "core/kxnode.h"

namespace zant {

class TKx_DummyNode;
class TKxField;

/// TKx_Attr – a qualified name; tag T_Attr. Built by grammar actions, which set the shape
/// (AttrType) and the written tokens; the resolved part fields are filled by doParse.
///
/// Shapes (AttrType), with p1..pn the tokens of NameParts:
///   -1, 0  a.p1.p2…      1  a        2  .a        3  .a.p1…     4  ..p1…
///   5, 7   a..p1…        6  a...p1…  8  a.x..p1…  9  prefix.[db].[schema].obj
class TKx_Attr : public TKx_Node {
public:
    explicit TKx_Attr(TKxComponent* AOwner = nullptr);
    ~TKx_Attr() override;
    const char* ClassName() const override { return "TKx_Attr"; }

    // The small fields first, in the room the node base leaves at its end (a statement makes
    // one of these for every name it holds).
    /// The object kind doParse chose for a database object (or SetDBObjType); ttObjUnknown.
    TDBObjType DBObjType = ttObjUnknown;
    /// The location given to doParse.
    TKxOwnerLocation OwnerLocation = elUnknown;
    /// The name is the name of a called function (set by the function-call walk).
    bool IsFunctionName = false;
    /// Copy of the location given to doParse; the location of the field records made there.
    TKxOwnerLocation FieldLocation = elUnknown;
    /// The shape; -1 at creation.
    int8_t AttrType = -1;
    /// -2 never resolved; -1 resolution failed; 0 resolved; 1 resolved, but the part taken as
    /// table is no physical table of the statement.
    int8_t AttrStatus = -2;
    /// -1 at creation; 1 resolved as a column reference; 2 as a database object.
    int8_t ResolveKind = -1;

    // Set by doParse (resolved parts); nullptr at creation:
    /// The part resolved as table, view, index, function or other object.
    TSourceToken* ObjectNameToken = nullptr;
    /// Resolved schema part (its setter marks it ttobjSchema).
    TSourceToken* SchemaNameToken = nullptr;
    /// Resolved database part (ttobjDatabase).
    TSourceToken* DatabaseNameToken = nullptr;
    /// Resolved column part (ttObjField).
    TSourceToken* ColumnNameToken = nullptr;
    /// A single name that is neither column nor object (a variable or parameter).
    TSourceToken* MiscToken = nullptr;
    /// The parent given to doParse (a node, a TKxTable or a TKxField); nullptr before.
    TKxComponent* ParseParent = nullptr;

    // Set by the grammar:
    /// The first name word as written.
    TSourceToken* FirstNameToken = nullptr;
    /// The further name words (tokens); each after the first carries the dot before it as its
    /// SeparatorToken. nullptr when the name has one word.
    TKx_List* NameParts = nullptr;
    /// Shape 0: the separator between FirstNameToken and the first part (".", DB2 ".." or "->").
    TSourceToken* FirstSeparator = nullptr;

    // Setters of the parts: each stores this node as the token's AttrNode and gives the type
    // named above; SetIndexNameToken, SetObjectMethod2NameToken, SetObjectProperty2NameToken
    // and SetsortToken only store.
    void SetObjectNameToken(TSourceToken* token);
    void SetSchemaNameToken(TSourceToken* token);
    void SetDatabaseNameToken(TSourceToken* token);
    void SetServerNameToken(TSourceToken* token);
    void SetColumnNameToken(TSourceToken* token);
    void SetObjectPropertyNameToken(TSourceToken* token);
    void SetObjectMethodNameToken(TSourceToken* token);
    void SetMiscToken(TSourceToken* token);
    void SetObjectMethod2NameToken(TSourceToken* token);
    void SetObjectProperty2NameToken(TSourceToken* token);
    void SetIndexNameToken(TSourceToken* token);

    // The parts few names have, kept out of line (see Rare); nullptr when absent.
    /// Resolved server part (ttobjServer).
    TSourceToken* ServerNameToken() const { return rare_ ? rare_->ServerNameToken : nullptr; }
    /// Part after the column that is no function (ttobjObjectProperty).
    TSourceToken* ObjectPropertyNameToken() const {
        return rare_ ? rare_->ObjectPropertyNameToken : nullptr;
    }
    /// Part after the column that is a function (ttobjObjectMethod).
    TSourceToken* ObjectMethodNameToken() const {
        return rare_ ? rare_->ObjectMethodNameToken : nullptr;
    }
    /// DB2: the method after a property.
    TSourceToken* ObjectMethod2NameToken() const {
        return rare_ ? rare_->ObjectMethod2NameToken : nullptr;
    }
    /// DB2: the second property.
    TSourceToken* ObjectProperty2NameToken() const {
        return rare_ ? rare_->ObjectProperty2NameToken : nullptr;
    }
    /// Set only through SetIndexNameToken; read by nothing here.
    TSourceToken* IndexNameToken() const { return rare_ ? rare_->IndexNameToken : nullptr; }
    /// Placeholders for omitted parts (db..t): empty text, made by the get… functions below,
    /// owned.
    TSourceToken* DefaultSchemaToken() const {
        return rare_ ? rare_->DefaultSchemaToken.get() : nullptr;
    }
    TSourceToken* DefaultDatabaseToken() const {
        return rare_ ? rare_->DefaultDatabaseToken.get() : nullptr;
    }
    TSourceToken* DefaultServerToken() const {
        return rare_ ? rare_->DefaultServerToken.get() : nullptr;
    }
    /// Shape 9: the source prefix, whose Token1..Token6 are all set.
    TKx_DummyNode* SourcePrefixNode() const { return rare_ ? rare_->SourcePrefixNode : nullptr; }
    void SetSourcePrefixNode(TKx_DummyNode* node);
    /// The database link written after the name, and the token before it.
    TKx_Node* DbLinkNode() const { return rare_ ? rare_->DbLinkNode : nullptr; }
    void SetDbLinkNode(TKx_Node* node);
    TSourceToken* DbLinkSeparator() const { return rare_ ? rare_->DbLinkSeparator : nullptr; }
    void SetDbLinkSeparator(TSourceToken* token);
    /// The dots of shapes 2 to 9 and the middle name of shape 8.
    TSourceToken* Separator1() const { return rare_ ? rare_->Separator1 : nullptr; }
    void SetSeparator1(TSourceToken* token);
    TSourceToken* Separator2() const { return rare_ ? rare_->Separator2 : nullptr; }
    void SetSeparator2(TSourceToken* token);
    TSourceToken* Separator3() const { return rare_ ? rare_->Separator3 : nullptr; }
    void SetSeparator3(TSourceToken* token);
    TSourceToken* MidNameToken() const { return rare_ ? rare_->MidNameToken : nullptr; }
    void SetMidNameToken(TSourceToken* token);
    /// ASC or DESC written after the name; set by the grammar.
    TSourceToken* sortToken() const { return rare_ ? rare_->sortToken : nullptr; }
    void SetsortToken(TSourceToken* token);

    /// The default tokens, made on first use with empty text and their object kind.
    TSourceToken* getDefaultSchemaToken();
    TSourceToken* getDefaultDatabaseToken();
    TSourceToken* getDefaultServerToken();

    /// Resolution: classifies the parts by the location, the dialect, the shape and the
    /// statement's tables, marks and links the tokens and reports them to `owner` (a
    /// TCustomSqlStatement; nothing happens without one). Raises nothing.
    void doParse(TKxComponent* owner, TKxComponent* parent, TKxOwnerLocation location);

    /// The last of NameParts, else FirstNameToken, else ObjectNameToken, with this node stored
    /// as its AttrNode; nullptr when none.
    TSourceToken* getlasttoken();
    /// Stores DBObjType and gives the last token that type.
    void SetDBObjType(TDBObjType value);
    /// Text of the last of NameParts, else of FirstNameToken; empty when neither.
    WideString Getlastname();
    /// GetAsText up to its last "."; empty when the text is shorter than two characters or has
    /// no "." after its first character.
    WideString GetPrefix();
    /// The pretty text of FirstNameToken, or of the six source-prefix tokens joined.
    WideString GetFisrtname();
    WideString GetDbLink();
    WideString GetDbLinkAsPrettyText();
    /// Whether FirstNameToken or a part is ttObjField (ttObjTable).
    bool IsField() const;
    bool IsTable() const;
    /// Over the written sequence FirstNameToken, p1..pn: the last, second-last, third-last and
    /// fourth-last word; nullptr when there is none or it is a dot token.
    TSourceToken* GetObjectNameToken() const;
    TSourceToken* GetSchemaNameToken() const;
    TSourceToken* GetDatabaseNameToken() const;
    TSourceToken* GetServerNameToken() const;
    bool GetAttrStatusOk() const { return AttrStatus >= 0; }
    /// While AttrType is -1 and FirstNameToken is set: 1 without name parts, else 0.
    void SetAttrTypeDirectly();
    /// Kept for the grammars; they do nothing.
    void MarkFieldToken(TKxComponent*, TKxComponent*) {}
    void MarkTableToken(TKxComponent*, TKxComponent*) {}
    void ParseAttrToName() {}
    void CreateOracleConverter() {}

    /// AssignedText when set; else the resolved parts (after a resolution that found any), or
    /// the written shape (the resolved parts when nothing was written); then the database link
    /// and " " + the sort word. A name never rebuilds as nothing while it has a token.
    WideString GetAsText() override;
    /// The written shape from pretty texts, the database link and the sort word.
    WideString GetAsPrettyText() override;
    /// "<attr>", the name's token elements one a line, "</attr>"; every text escaped.
    WideString GetAsXmlText() override;
    /// The tokens of the shape in text order (a function name's last word marked first).
    void Iterate(TKxVisitorAbs* visitor) override;

private:
    /// The number of NameParts (0 when none).
    int partCount() const;
    /// Part i (0-based) of NameParts as a token; nullptr when it is not one.
    TSourceToken* part(int i) const;
    /// Word k counted back from the end of FirstNameToken, p1..pn (0 the last); nullptr when
    /// there is none or it is a dot token.
    TSourceToken* wordFromEnd(int k) const;
    /// Whether any resolved part field is set.
    bool hasResolvedPart() const;
    WideString resolvedText() const;
    /// The written shape; pretty texts when `pretty`.
    WideString shapeText(bool pretty) const;
    /// The parts with their separators (the first without one).
    void appendParts(WideString& text, bool pretty, bool afterFirstSeparator) const;
    void iterateParts(TKxVisitorAbs* visitor, bool afterFirstSeparator);

    // Resolution (u_nodes_attr_resolve.cpp).
    void doParseOnDBObjectByAttrType(TDBObjType kind);
    void doParseOnFieldByAttrType();
    void objectSingleName(TDBObjType kind);
    void columnShape0();
    void columnDotted();
    void objectShapes(TDBObjType kind);
    bool T(TSourceToken* token);
    void markTableCandidate(TSourceToken* token);
    void checkTable(TSourceToken* token);
    void linkParts(TSourceToken* earlier, TSourceToken* later);
    /// The field of this name for the column just reported: F when it is this name's field,
    /// else the one made by an earlier run, else a new one owned by the statement.
    TKxField* fieldForColumn(TKxComponent* columnOwner, TKxFieldType type, TSourceToken* column,
                             bool reuseOwner);
    void reportPlainColumn(TKxComponent* owner, TSourceToken* a);
    void FireTableColumnEvent(TKxComponent* F, TSourceToken* t, TSourceToken* c, bool newField);
    void FireSchemaTableColumnEvent(TKxComponent* F, TSourceToken* s, TSourceToken* t,
                                    TSourceToken* c);
    void FireTableColumnPropertyEvent(TKxComponent* F, TSourceToken* t, TSourceToken* c,
                                      TSourceToken* p);
    void FireSchemaTableColumnPropertyEvent(TKxComponent* F, TSourceToken* s, TSourceToken* t,
                                            TSourceToken* c, TSourceToken* p);
    void FireDBSchemaTableColumnEvent(TKxComponent* F, TSourceToken* d, TSourceToken* s,
                                      TSourceToken* t, TSourceToken* c);
    void FireDBSchemaTableColumnPropertyEvent(TKxComponent* F, TSourceToken* d, TSourceToken* s,
                                              TSourceToken* t, TSourceToken* c, TSourceToken* p);
    void FireServerDBSchemaTableColumnEvent(TKxComponent* F, TSourceToken* v, TSourceToken* d,
                                            TSourceToken* s, TSourceToken* t, TSourceToken* c);
    void FireServerDBSchemaTableColumnPropertyEvent(TKxComponent* F, TSourceToken* v,
                                                    TSourceToken* d, TSourceToken* s,
                                                    TSourceToken* t, TSourceToken* c,
                                                    TSourceToken* p);
    void FireDBSchemaFunctionEvent(TKxComponent* G, TSourceToken* d, TSourceToken* s,
                                   TSourceToken* f);
    void FireServerDBSchemaFunctionEvent(TKxComponent* G, TSourceToken* v, TSourceToken* d,
                                         TSourceToken* s, TSourceToken* f);
    void FireSchemaDBObjectEvent(TKxComponent* O, TSourceToken* s, TSourceToken* o,
                                 TDBObjType kind);
    void FireDBSchemaDBObjectEvent(TKxComponent* O, TSourceToken* d, TSourceToken* s,
                                   TSourceToken* o, TDBObjType kind);
    void FireServerDBSchemaDBObjectEvent(TKxComponent* O, TSourceToken* v, TSourceToken* d,
                                         TSourceToken* s, TSourceToken* o, TDBObjType kind);

    /// The statement of the current doParse run; nullptr outside one.
    TCustomSqlStatement* stmt_ = nullptr;
    /// The parts few names have: made by rare() on the first one set; owned.
    struct Rare {
        TSourceToken* ServerNameToken = nullptr;
        TSourceToken* ObjectPropertyNameToken = nullptr;
        TSourceToken* ObjectMethodNameToken = nullptr;
        TSourceToken* ObjectMethod2NameToken = nullptr;
        TSourceToken* ObjectProperty2NameToken = nullptr;
        TSourceToken* IndexNameToken = nullptr;
        std::unique_ptr<TSourceToken> DefaultSchemaToken;
        std::unique_ptr<TSourceToken> DefaultDatabaseToken;
        std::unique_ptr<TSourceToken> DefaultServerToken;
        TKx_DummyNode* SourcePrefixNode = nullptr;
        TKx_Node* DbLinkNode = nullptr;
        TSourceToken* DbLinkSeparator = nullptr;
        TSourceToken* Separator1 = nullptr;
        TSourceToken* Separator2 = nullptr;
        TSourceToken* Separator3 = nullptr;
        TSourceToken* MidNameToken = nullptr;
        TSourceToken* sortToken = nullptr;
        ~Rare();
    };
    std::unique_ptr<Rare> rare_;
    Rare& rare();
    /// The column record made by an earlier run, so a name resolved again is linked once.
    TKxField* madeField_ = nullptr;
    TKxComponent* madeFieldOwner_ = nullptr;
};

}  // namespace zant
