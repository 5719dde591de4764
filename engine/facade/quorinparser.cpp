// The facade object: construction, settings, the error table and the two ready-made token
// handlers. Input and tokenizing are in quorinparser_input.cpp.
#include "facade/quorinparser.h"

#include <algorithm>
#include <string>

#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/kxlexlib.h"
#include "core/kxslab.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"

namespace zant {

namespace {
constexpr int32_t kCodeTable = 308;
constexpr int32_t kCodeFrom = 329;
constexpr int32_t kCodeIdentity = 528;

/// The script tokenizer of the foundation's text comparison: a generic-dialect facade tokenizes
/// the text and hands its tokens over to the caller's owning list. The error count, or 0.
int tokenizeGenericScript(const WideString& sql, TSourceTokenList& list) {
    TQuorinParser parser(DbVGeneric);
    parser.SqlText.SetText(sql);
    if (parser.SQLTextToTokenList() != 0) return std::max(parser.GetErrorCount(), 1);
    // Taken from the back, so that each removal is cheap, then added in script order.
    TSourceTokenList* tokens = parser.GetSourceTokenList();
    std::vector<TSourceToken*> taken;
    taken.reserve(static_cast<std::size_t>(tokens->Count()));
    while (tokens->Count() > 0) taken.push_back(tokens->Extract(tokens->Count() - 1));
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        (*it)->PosInList = list.Add(*it);
        (*it)->Container = &list;
    }
    return 0;
}
}  // namespace

TCustomQuorinParser::TCustomQuorinParser(TDbVendor vendor)
    : TKxComponent(nullptr),
      DbVendor(TKxParserFactory::VendorRule(vendor)),  // refuses a vendor without front end
      SourceTokenList(std::make_unique<TSourceTokenList>(true)),
      SqlCmds(std::make_unique<TKxSqlCmds>()),
      LexerOutput_(std::make_unique<TKxMemoryStream>()),
      LexerErrors_(std::make_unique<TKxMemoryStream>()) {
    // The foundation compares scripts token by token with a tokenizer only the facade can give.
    static const bool scriptTokenizerInstalled = (setScriptTokenizer(tokenizeGenericScript), true);
    (void)scriptTokenizerInstalled;
    KxCodePage = KxDefaultSystemCodePage();
    switch (DbVendor) {
        case DbVOracle:
            DelimiterChar = u'/';
            break;
        case DbVMysql:
            DelimiterChar = u'$';
            break;
        case DbVDB2:
            DelimiterChar = u'@';
            break;
        default:
            DelimiterChar = u';';
            break;
    }
    IsProcessSubstitutionVar = DbVendor == DbVOracle;
    IsProcessSqlplusCmd = DbVendor == DbVOracle;
    ParserFactory_ = std::make_unique<TKxParserFactory>(DbVendor);
    LexerMaker_ = TKxParserFactory::FrontEnd(DbVendor).CreateLexer;
    GrammarParser_.reset(ParserFactory_->CreateYaccInstance());
    OnParserTokenError = [this](TKxComponent* sender, TSourceToken*& token, int v,
                                const WideString& expected, TActionOnParseError& action,
                                int& rollbackTokens, bool& rollbackState) {
        On_ParserTokenErrorKeywordToIdent(sender, token, v, expected, action, rollbackTokens,
                                          rollbackState);
    };
}

TCustomQuorinParser::~TCustomQuorinParser() {
    freeStatements();
    SourceTokenList->Clear();
    GrammarParser_.reset();
    Lexer_.reset();
    slab::trimIfIdle();
}

// A lexer's tables and stacks are the largest part of a facade, and many facades never tokenize
// (the console's question whether a dialect has a front end, helpers that only split or ask).
TKxCustomLexer* TCustomQuorinParser::GetLexer() const {
    if (!LexerMade_) {
        LexerMade_ = true;
        Lexer_.reset(LexerMaker_ ? LexerMaker_() : nullptr);
        if (Lexer_) {
            Lexer_->IsQMarkToIdent = IsQMarkToIdent;
            Lexer_->delimiterChar = DelimiterChar;
        }
    }
    return Lexer_.get();
}

void TCustomQuorinParser::Clear() { InputStream.reset(); }

void TCustomQuorinParser::freeStatements() {
    SqlStatements.Clear();
    CurrentSqlStatement = nullptr;
}

TWideStringList& TCustomQuorinParser::GetFormattedSqlText() {
    if (CheckSyntaxOnly) {
        FormattedSqlText.Clear();
        FormattedSqlText.Add(u"Current status is check syntax only,no formatted sql outputted!");
    }
    return FormattedSqlText;
}

void TCustomQuorinParser::SetSqlText(const TWideStringList& lines) {
    ReuseTokenList_ = false;
    SqlText.Clear();
    SqlText.Reserve(lines.Count());
    for (int i = 0; i < lines.Count(); ++i) SqlText.Add(lines[i]);
}

void TCustomQuorinParser::SetFormattedSqlText(const TWideStringList& lines) {
    FormattedSqlText.Clear();
    for (int i = 0; i < lines.Count(); ++i) FormattedSqlText.Add(lines[i]);
}

// The lexer takes the flag too: a setter that only stored it would leave "?" as the lexer was
// created, whatever the caller asked for.
void TCustomQuorinParser::SetIsQMarkToIdent(bool value) {
    IsQMarkToIdent = value;
    if (Lexer_) Lexer_->IsQMarkToIdent = value;
}

// These three change lexer state beyond what GetLexer hands a new lexer, so they make it now.
void TCustomQuorinParser::SetDelimiterChar(WideChar value) {
    DelimiterChar = value;
    if (TKxCustomLexer* lexer = GetLexer()) {
        lexer->delimiterChar = value;
        lexer->delimiterText = WideString(1, value);
    }
}

void TCustomQuorinParser::Setcustomized_nonkeywords(const WideString& words) {
    customized_nonkeywords = words;
    if (TKxCustomLexer* lexer = GetLexer()) lexer->customizeKeyword(words, false);
}

void TCustomQuorinParser::Setcustomized_keywords(const WideString& words) {
    customized_keywords = words;
    if (TKxCustomLexer* lexer = GetLexer()) lexer->customizeKeyword(words, true);
}

// ---- Error table ---------------------------------------------------------------------------

int TCustomQuorinParser::IncErrorCount() {
    if (ErrorCount_ < kMaxSyntaxErrors) ++ErrorCount_;
    return ErrorCount_;
}

void TCustomQuorinParser::addMessageError(const WideString& message) {
    const int n = IncErrorCount();
    SyntaxErrors_[static_cast<std::size_t>(n - 1)] = TSyntaxError{{}, 0, 0, message, spError};
}

TActionOnParseError TCustomQuorinParser::ParseErrorMessageHandle(TSyntaxParseError kind,
                                                                 const WideString& message,
                                                                 const WideString& tokenText,
                                                                 int line, int column) {
    // A recovery notice only counts when it is the first error.
    if (kind == spmssqlrecover && ErrorCount_ >= 1) return aopContinue;
    const int n = IncErrorCount();
    SyntaxErrors_[static_cast<std::size_t>(n - 1)] =
        TSyntaxError{tokenText, line, column < 0 ? 0 : column, message, kind};
    return aopContinue;
}

WideString TCustomQuorinParser::GetErrorMessages() const {
    return ErrorMessagesOf(SyntaxErrors_, ErrorCount_);
}

WideString TCustomQuorinParser::ErrorMessagesOf(const TSyntaxErrorArray& errors, int count) {
    WideString text;
    for (int i = 0; i < count; ++i) {
        const TSyntaxError& e = errors[static_cast<std::size_t>(i)];
        if (i > 0) text += u"\r\n";
        if (e.ErrorType == spPpError || e.ErrorType == spPpDifferenceText) {
            text += u"pretty print error(" + e.psMessage + u")";
        } else if (e.ErrorType == spWarning) {
            // A statement laid out by the fallback formatter, and why: no expected token.
            text += e.errorstr + u"(" + FromUtf8(std::to_string(e.errorxpos)) + u"," +
                    FromUtf8(std::to_string(e.errorypos)) + u") " + e.psMessage;
        } else {
            text += e.errorstr + u"(" + FromUtf8(std::to_string(e.errorxpos)) + u"," +
                    FromUtf8(std::to_string(e.errorypos)) + u")" + u" expected token:" +
                    e.psMessage;
        }
    }
    return text;
}

bool TCustomQuorinParser::GetErrorByType(TSyntaxParseError kind) const {
    for (int i = 0; i < ErrorCount_; ++i) {
        if (SyntaxErrors_[static_cast<std::size_t>(i)].ErrorType == kind) return true;
    }
    return false;
}

// ---- Token handlers ------------------------------------------------------------------------

void TCustomQuorinParser::EH_IgnoreTableKeyword(TKxComponent*, TSourceToken*& token, int vendor) {
    if (token == nullptr || token->Container == nullptr || token->TokenCode != kCodeTable) return;
    TSourceToken* before = token->Container->NextSolidToken(token, -1, false);
    if (before == nullptr || before->TokenCode != kCodeFrom) return;
    const int32_t keptCode = token->TokenCode;
    token->TokenCode = kTokenCodeIdentifier;
    if (vendor == DbVOracle || vendor == DbVDB2) {
        // FROM TABLE(...) is Oracle's collection expression and DB2's table function: TABLE
        // stays a keyword there.
        TSourceToken* after = token->Container->NextSolidToken(token, 1, false);
        if (after != nullptr && after->TokenType == ttOpenBracket) token->TokenCode = keptCode;
    }
}

void TCustomQuorinParser::On_ParserTokenErrorKeywordToIdent(TKxComponent*, TSourceToken*& token,
                                                            int vendor, const WideString& expected,
                                                            TActionOnParseError& action,
                                                            int& rollbackTokens, bool&) {
    if (token == nullptr || token->TokenCode < 300 ||
        (vendor == DbVMssql && token->TokenCode == kCodeIdentity)) {
        action = aopAbort;
        return;
    }
    // A reserved word that begins a statement, where the statement before it may end, is that
    // statement, never a name:   BEGIN SELECT 1 DENY SELECT ON t TO u END   (not an alias).
    // DENY, which no rule reads, is never a name.
    constexpr int32_t kCodeDeny = 436;
    if (vendor == DbVMssql && token->TokenType == ttKeyWord &&
        (token->TokenCode == kCodeDeny ||
         (expected.starts_with(u";") && SqlCmds != nullptr &&
          SqlCmds->FindMssqlCmd(token) != sstInvalid))) {
        action = aopAbort;
        return;
    }
    token->OriginalTokenCode = token->TokenCode;
    token->TokenCode = kTokenCodeIdentifier;
    token->TokenType = ttIdentifier;
    action = aopContinue;
    rollbackTokens = 1;
}

}  // namespace zant
