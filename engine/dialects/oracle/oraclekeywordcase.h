// Keyword case for the words that Oracle reserves only in context. The lexer gives such a word
// (JOIN, LEFT, REPLACE, MATERIALIZED, AUTHID, ...) as a name, since it may name a table or a
// column; where the grammar reads it as a keyword it takes the keyword case in the layout.
#pragma once

#include <initializer_list>

#include "core/sourcetoken.h"

namespace zant::oracle {

inline void markKeyword(TSourceToken* token) {
    if (token != nullptr && token->TokenType == ttIdentifier) token->TokenType = ttKeyWord;
}

inline void markKeywords(std::initializer_list<TSourceToken*> tokens) {
    for (TSourceToken* token : tokens) markKeyword(token);
}

}  // namespace zant::oracle
