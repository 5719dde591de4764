// What the DB2 statement-class tests share: one parse of a statement with the DB2 lexer and
// grammar, the procedure compound statement bound from its tree, and the tokens a walk offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sourcetokenlist.h"
#include "dialects/db2/db2stmt.h"
#include "dialects/db2/kxlexdb2.h"
#include "dialects/db2/kxparserdb2sql.h"
#include "facade/quorinparser.h"
#include "platform/encoding.h"
#include "platform/streams.h"

namespace zant::db2test {

/// One parse of a statement with the DB2 lexer and grammar.
struct Db2Parse {
    TSourceTokenList tokens{true};
    TKxParserdb2Sql parser;
    int errors = 0;
    int result = -1;

    explicit Db2Parse(const std::u16string& sql) {
        TKxLexerdb2 lexer;
        TKxMemoryStream stream;
        stream.WriteBytes(EncodeUtf16(u"\xFEFF" + sql, true));
        stream.SetPosition(0);
        lexer.setYyinput(&stream);
        lexer.yyclear();
        for (;;) {
            auto token = std::make_unique<TSourceToken>();
            TSourceToken* raw = token.get();
            if (lexer.yylexwrap(raw) == 0) break;
            token->Container = &tokens;
            token->PosInList = tokens.Add(token.get());
            token.release();
        }
        lexer.setYyinput(nullptr);
        parser.vendor = DbVDB2;
        parser.sourceTokens = &tokens;
        parser.OnParseErrorMessage = [this](TSyntaxParseError, const WideString&, const WideString&,
                                            int, int) {
            ++errors;
            return aopContinue;
        };
        try {
            result = parser.yyparse();
        } catch (const std::exception&) {
            result = -1;
        }
    }
    bool ok() const { return result == 0 && errors == 0; }
};

/// A procedure compound statement bound from the tree of a parse.
inline std::unique_ptr<TDb2ProcedureCompoundStatement> bind(Db2Parse& p) {
    auto s = std::make_unique<TDb2ProcedureCompoundStatement>(DbVDB2);
    s->Root = p.parser.rootNode;
    s->DoParseStatement(nullptr);
    return s;
}

/// Collects the tokens a walk offers.
class TokenWalk : public TKxVisitorAbs {
public:
    void PreExecute(TKxVisitedAbs* item) override {
        if (TSourceToken* t = item->AsSourceToken()) texts.push_back(ToUtf8(t->AsText));
    }
    std::vector<std::string> texts;
};

/// The texts of the tokens that are no blanks or line breaks, and no comments unless asked.
inline std::vector<std::string> solidTokens(const TSourceTokenList& tokens,
                                            bool keepComments = false) {
    std::vector<std::string> out;
    for (int i = 0; i < tokens.Count(); ++i) {
        TSourceToken* t = tokens.GetItem(i);
        if (t->TokenType == ttWhiteSpace || t->TokenType == ttReturn || t->AsText.empty() ||
            (!keepComments && t->IsComment()))
            continue;
        out.push_back(ToUtf8(t->AsText));
    }
    return out;
}

/// A script split by a DB2 facade, which owns its statements.
struct Db2Script {
    TQuorinParser parser{DbVDB2};

    explicit Db2Script(const char* sql) {
        parser.SqlText.SetText(FromUtf8(sql));
        parser.GetRawSqlStatements();
    }
    /// The script's one statement; nullptr when it split into another number of them.
    TCustomSqlStatement* only() {
        TKxStatementList& list = parser.GetSqlStatements();
        return list.Count() == 1 ? list.GetStatement(0) : nullptr;
    }
};

}  // namespace zant::db2test
