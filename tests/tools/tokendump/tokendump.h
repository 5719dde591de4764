// Test-only token dumper: runs a dialect lexer over a text as the facade does (UTF-16 with a
// byte-order mark in a memory stream, yyclear, then yylexwrap until it returns 0) and gives each
// token's code, type, text and position, also as printable lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "platform/encoding.h"
#include "platform/streams.h"
#include "platform/widestring.h"

namespace zant::tokendump {

struct DumpedToken {
    int code = 0;
    TTokenType type = ttUnknown;
    WideString text;
    int line = 0;
    int column = 0;
    int offset = 0;
};

/// Tokenizes `text` with `lexer`; stops after `limit` tokens so that a lexer fault cannot loop.
inline std::vector<DumpedToken> dumpTokens(TKxCustomLexer& lexer, const WideString& text,
                                           int limit = 1000000) {
    TKxMemoryStream stream;
    stream.WriteBytes(EncodeUtf16(u"\xFEFF" + text, true));
    stream.SetPosition(0);
    lexer.setYyinput(&stream);
    lexer.yyclear();
    std::vector<DumpedToken> tokens;
    for (int i = 0; i < limit; ++i) {
        auto token = std::make_unique<TSourceToken>();
        TSourceToken* raw = token.get();
        const int code = lexer.yylexwrap(raw);
        if (code == 0) break;
        tokens.push_back(
            {code, raw->TokenType, raw->AsText, raw->LineNo, raw->ColumnNo, raw->Offset});
    }
    lexer.setYyinput(nullptr);
    return tokens;
}

/// The text with line breaks, tabs, NUL and other control characters as escapes, in UTF-8.
inline std::string printable(const WideString& text) {
    std::string out;
    for (WideChar c : text) {
        switch (c) {
            case u'\r':
                out += "\\r";
                break;
            case u'\n':
                out += "\\n";
                break;
            case u'\t':
                out += "\\t";
                break;
            case u'\\':
                out += "\\\\";
                break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ToUtf8(std::u16string_view(&c, 1));
                }
        }
    }
    return out;
}

/// One line per token: code, type name and text.
inline std::string formatTokens(const std::vector<DumpedToken>& tokens) {
    std::string out;
    for (const auto& t : tokens) {
        out += std::to_string(t.code) + " " + EnumName(t.type) + " " + printable(t.text) + "\n";
    }
    return out;
}

}  // namespace zant::tokendump
