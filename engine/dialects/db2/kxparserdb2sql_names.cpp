// Helpers of the grammar actions of names, constants, special registers and data types. They
// only build nodes from the tokens the rules recognised.
#include "dialects/db2/kxparserdb2sql.h"
#include "nodes/u_nodes_attr.h"
#include "nodes/u_nodes_small.h"
#include "nodes/u_parsenodes_clause.h"

namespace zant::db2 {

TKx_Attr* TKxParserdb2Sql::attr(TSourceToken* first, TSourceToken* separator, TKx_List* parts) {
    auto* a = yaccmakenode<TKx_Attr>();
    a->FirstNameToken = first;
    a->FirstSeparator = separator;
    a->NameParts = parts;
    return a;
}

TKx_Attr* TKxParserdb2Sql::keywordName(TSourceToken* keyword) {
    TKx_Attr* a = attr(keyword);
    a->GetRawTokens()->Add(keyword);
    return a;
}

TKx_Const* TKxParserdb2Sql::constant(TSourceToken* token, TNodeTag kind) {
    return wordsConstant(kind, token, {token});
}

TKx_Const* TKxParserdb2Sql::wordsConstant(TNodeTag kind, TSourceToken* value,
                                          std::initializer_list<TSourceToken*> words) {
    auto* c = yaccmakenode<TKx_Const>();
    c->ConstKind = kind;
    c->_stConst = value;
    for (TSourceToken* t : words) c->GetRawTokens()->Add(t);
    return c;
}

TKx_Const* TKxParserdb2Sql::register_(std::initializer_list<TSourceToken*> words) {
    return wordsConstant(T_Db2SpecialRegister, *words.begin(), words);
}

TKx_Const* TKxParserdb2Sql::sequenceValue(std::initializer_list<TSourceToken*> words,
                                          TKx_Attr* sequence) {
    TKx_Const* c = wordsConstant(T_Db2SequenceValue, nullptr, words);
    c->SetSequenceName(sequence);
    return c;
}

TKx_TypeName* TKxParserdb2Sql::typeName(TKxFieldDataType kind,
                                        std::initializer_list<TSourceToken*> words) {
    auto* t = yaccmakenode<TKx_TypeName>();
    t->DataType = kind;
    auto word = words.begin();
    t->Set_stTypename(*word);
    if (++word != words.end()) t->Set_stTypename2(*word);
    if (word != words.end() && ++word != words.end()) t->Set_stTypename3(*word);
    return t;
}

TKx_TypeName* TKxParserdb2Sql::sizedType(TKx_TypeName* type, TKx_DummyNode* length) {
    if (length == nullptr) return type;
    type->_stLeftParen = length->Token1;
    type->_stPrecision = length->Token2;
    if (length->Token4 != nullptr) {
        // DECIMAL(10, 2)
        type->SetSeparatorToken2(length->Token3);
        type->_stScale = length->Token4;
        type->_stRightParen = length->Token5;
    } else {
        type->_stRightParen = length->Token3;
    }
    // CLOB(2 M): the unit after the length, written against it (CLOB(2M)).
    type->_stPrecisionSuffix = length->Token6;
    return type;
}

TKx_List* TKxParserdb2Sql::arrayBound(TKx_List* bounds, TSourceToken* open, TSourceToken* bound,
                                      TSourceToken* close) {
    TKx_DummyNode* dimension = tokenClause({open, bound, close});
    if (bounds == nullptr) return yaccmakeList1(dimension, true);
    return yacclappend(bounds, dimension, true);
}

TKx_TypeName* TKxParserdb2Sql::bitData(TKx_TypeName* type, TKx_DummyNode* forBitData) {
    if (forBitData == nullptr) return type;
    type->_stTrailer = forBitData->Token1;
    type->_stTrailer2 = forBitData->Token2;
    type->_stTrailer3 = forBitData->Token3;
    return type;
}

TKx_TypeName* TKxParserdb2Sql::varying(TKx_TypeName* type, TSourceToken* varyingToken) {
    type->_stMiddleWord = varyingToken;
    return type;
}

}  // namespace zant::db2
