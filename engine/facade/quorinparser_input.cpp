// The facade's input side: loading a script, the substitution pass, tokenizing the script into
// SourceTokenList with each dialect's token corrections, and tokenizing single texts.
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/kxbasetype_text.h"
#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "core/sourcetokenmaker.h"
#include "facade/quorinparser.h"
#include "facade/quorinparser_mysql.h"
#include "statements/sqlstatement.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/widecase.h"

namespace zant {

namespace {

/// Room (in units) a token's text may keep from the blanks scanned into it before its word.
constexpr std::size_t kRoomKeptForNextWord = 32;

// Keyword codes the corrections look at.
constexpr int32_t kCodeSelect = 301;
constexpr int32_t kCodeFor = 306;
constexpr int32_t kCodeWith = 311;
constexpr int32_t kCodeEnd = 313;
constexpr int32_t kCodeDrop = 314;
constexpr int32_t kCodeCreate = 307;
constexpr int32_t kCodeView = 310;
constexpr int32_t kCodeNot = 321;
constexpr int32_t kCodeJoin = 324;
constexpr int32_t kCodeTable = 308;
constexpr int32_t kCodeAll = 339;
constexpr int32_t kCodeAs = 341;
constexpr int32_t kCodeInner = 345;
constexpr int32_t kCodeBegin = 351;
constexpr int32_t kCodeMerge = 418;
constexpr int32_t kCodeSend = 452;
constexpr int32_t kCodeTry = 456;
constexpr int32_t kCodeCatch = 462;
constexpr int32_t kCodeGo = 463;
constexpr int32_t kCodeOpenrowset = 464;
constexpr int32_t kCodeLock = 473;
constexpr int32_t kCodePrimary = 513;
constexpr int32_t kCodeUnique = 514;
constexpr int32_t kCodeConstraint = 515;
constexpr int32_t kCodeForeign = 516;
constexpr int32_t kCodeDirectLoad = 525;
constexpr int32_t kCodeIs = 526;
constexpr int32_t kCodeImmediate = 414;
constexpr int32_t kCodeMysqlDelimiter = 531;
constexpr int32_t kCodeErrors = 560;
constexpr int32_t kCodeType = 565;
constexpr int32_t kCodeLanguage = 572;
constexpr int32_t kCodeC = 573;
constexpr int32_t kCodeOf = 655;
constexpr int32_t kCodeDeferrable = 711;
constexpr int32_t kCodeExternal = 973;
constexpr int32_t kCodeLog = 1012;
constexpr int32_t kCodeDb2Rr = 292;
constexpr int32_t kCodeDb2Ur = 295;

/// The 81 SQL*Plus command words, upper case; PROMPT and REMARK in each of their short forms
/// (PRO it's done prints a text as PROMPT does).
constexpr std::u16string_view kSqlplusCommands[] = {
    u"ACC",      u"ACCEPT",    u"A",       u"APPEND",   u"ATTRIBUTE", u"BRE",        u"BREAK",
    u"BTI",      u"BTITLE",    u"C",       u"CHANGE",   u"CL",        u"CLEAR",      u"COL",
    u"COLUMN",   u"COMP",      u"COMPUTE", u"CONN",     u"CONNECT",   u"COPY",       u"DEF",
    u"DEFINE",   u"DEL",       u"DESC",    u"DESCRIBE", u"DISC",      u"DISCONNECT", u"ED",
    u"EDIT",     u"EXEC",      u"EXIT",    u"QUIT",     u"GET",       u"HELP",       u"HO",
    u"HOST",     u"I",         u"INPUT",   u"L",        u"LIST",      u"PASSW",      u"PASSWORD",
    u"PAU",      u"PAUSE",     u"PRI",     u"PRINT",    u"PRO",       u"PROM",       u"PROMP",
    u"PROMPT",   u"REM",       u"REMA",    u"REMAR",    u"REMARK",    u"REPF",       u"REPFOOTER",
    u"REPH",     u"REPHEADER", u"R",       u"RUN",      u"SAV",       u"SAVE",       u"SET",
    u"SHO",      u"SHOW",      u"SPO",     u"SPOOL",    u"STA",       u"START",      u"STORE",
    u"TIMI",     u"TIMING",    u"TTI",     u"TTITLE",   u"UNDEF",     u"UNDEFINE",   u"VAR",
    u"VARIABLE", u"WHENEVER",  u"@",       u"@@"};
static_assert(std::size(kSqlplusCommands) == 81);

bool isSolid(const TSourceToken* t) { return t != nullptr && t->IsSolidToken(); }

/// Whether the word, upper-cased, equals one of `words` (upper-case ASCII) under
/// MyCompareTextLocaleIndependant. A word of ASCII characters is compared in place: it equals a
/// word only in its ASCII upper case. Any other is upper-cased and compared as it stands (a
/// dotless i upper-cases to I).
bool upperIsOneOf(std::u16string_view word, std::span<const std::u16string_view> words) {
    constexpr std::size_t kRoom = 32;  // longer than any of the words
    WideChar upper[kRoom];
    const std::size_t n = word.size();
    bool ascii = true;
    for (std::size_t i = 0; i < n && ascii; ++i) {
        const WideChar c = word[i];
        ascii = c < 0x80;
        if (ascii && i < kRoom)
            upper[i] = c >= u'a' && c <= u'z' ? static_cast<WideChar>(c - (u'a' - u'A')) : c;
    }
    if (ascii) {
        if (n > kRoom) return false;
        const std::u16string_view u(upper, n);
        for (std::u16string_view w : words)
            if (w == u) return true;
        return false;
    }
    const WideString wide = WideUpperCase(word);
    for (std::u16string_view w : words)
        if (MyCompareTextLocaleIndependant(wide, w) == 0) return true;
    return false;
}

/// True when `word` after SET makes a SQL statement, not the SQL*Plus SET command:
///   SET TRANSACTION READ ONLY;   SET ROLE ALL;   SET CONSTRAINTS ALL DEFERRED;
/// Such a statement runs to its ";" and may go on over several lines.
bool isSqlWordAfterSet(const WideString& word) {
    static constexpr std::u16string_view kWords[] = {u"TRANSACTION", u"ROLE", u"CONSTRAINT",
                                                     u"CONSTRAINTS"};
    return upperIsOneOf(word, kWords);
}

/// The n-th solid token before the token in its list, comments not counted; nullptr when none.
TSourceToken* solidBefore(const TSourceToken* token, int n) {
    if (token == nullptr || token->Container == nullptr || token->PosInList < 0) return nullptr;
    return token->Container->NextSolidToken(token->PosInList, -n, false);
}

/// Whether nothing but blanks stands before the token on its line.
bool startsLine(const TSourceToken* token) {
    const TSourceTokenList* list = token->Container;
    for (int i = token->PosInList - 1; list != nullptr && i >= 0; --i) {
        const TSourceToken* before = list->GetItem(i);
        if (before->TokenType == ttWhiteSpace) continue;
        return before->TokenType == ttReturn;
    }
    return true;
}

/// Whether the word is one of the words (upper case).
bool isOneOfWords(const WideString& word, std::initializer_list<std::u16string_view> words) {
    return upperIsOneOf(word, std::span<const std::u16string_view>(words.begin(), words.size()));
}

/// A word that may begin a line of the script runner: a name or keyword beginning with a letter,
/// "_" or a character from 128 up. Quoted names, literals, variables and "#x" are none.
bool isLineWord(const TSourceToken* token) {
    const WideString& text = token->AsText;
    if (text.empty()) return false;
    const auto letter = [](WideChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
    };
    if (!letter(text[0])) return false;
    for (WideChar c : text)
        if (!letter(c) && !(c >= u'0' && c <= u'9') && c != u'#' && c != u'$') return false;
    return true;
}

/// The words with which the script runner begins a SQL statement or a PL/SQL block; a line that
/// begins with any other word where a command may begin is a command it does not know.
bool beginsStatementForRunner(const WideString& word) {
    return isOneOfWords(word, {u"ADMINISTER", u"ALTER", u"ANALYZE", u"ASSOCIATE", u"AUDIT",
                               u"BEGIN", u"CALL", u"COMMENT", u"COMMIT", u"CREATE", u"DECLARE",
                               u"DELETE", u"DISASSOCIATE", u"DROP", u"EXPLAIN", u"FLASHBACK",
                               u"GRANT", u"INSERT", u"LOCK", u"MERGE", u"NOAUDIT", u"PURGE",
                               u"RENAME", u"REVOKE", u"ROLLBACK", u"SAVEPOINT", u"SELECT",
                               u"TRUNCATE", u"UPDATE", u"VALUES", u"WITH"});
}

WideString vendorName(TDbVendor vendor) {
    return WideString(DbVendorStr[static_cast<int>(vendor)]);
}

}  // namespace

// ---- Reading the input ---------------------------------------------------------------------

int TCustomQuorinParser::readsql() {
    ReuseTokenList_ = false;
    if (Lexer_) Lexer_->setYyinput(nullptr);
    InputStream.reset();
    freeStatements();

    if (!Sqlfilename.empty()) {
        const std::filesystem::path path(ToUtf8(Sqlfilename));
        if (!FileExists(path)) {
            addMessageError(Sqlfilename + u" does not exists!");
            return ErrorCount_;
        }
        try {
            SqlText.LoadFromFile(path);  // marks, then UTF-8, else Windows-1252
        } catch (const std::exception& e) {
            addMessageError(FromUtf8(e.what()));
            return ErrorCount_;
        }
    }

    if (OnSubstitutionVar && IsProcessSubstitutionVar) {
        try {
            TSubStitutionVarProcess process;
            process.SetSubstitutionVarProcessEvent(OnSubstitutionVar);
            process.SetSqlText(SqlText.Text());
            process.ProcessIt();
            SqlText.SetText(process.SqlText);
        } catch (const std::exception& e) {
            addMessageError(u"process substitution error: " + FromUtf8(e.what()));
            return ErrorCount_;
        }
    }

    if (SqlText.Count() == 0) {
        addMessageError(u"No sql statement!");
        return ErrorCount_;
    }

    if (gFmtOpt->TrimQuotedCharOfEachLine) {
        for (int i = 0; i < SqlText.Count(); ++i) {
            SqlText.SetStrings(i, MyTrimQuotedChar(SqlText[i], gFmtOpt->QuotedCharOfEachLine));
        }
    }
    if (gFmtOpt->RemoveLinebreakBeforeParse && JoinsLines_ && SqlText.Count() > 1)
        joinLinesKeepingTokens();

    if (GetLexer() == nullptr) {
        addMessageError(u"No lexer for the dialect " + vendorName(DbVendor));
        return ErrorCount_;
    }

    try {
        // The lexer reads the lines where they stand: the script is not held twice.
        InputStream = std::make_unique<TKxLinesStream>(SqlText);
    } catch (const std::exception& e) {
        addMessageError(FromUtf8(e.what()));
        return ErrorCount_;
    }
    InputStream->SetPosition(0);

    Lexer_->setYyinput(InputStream.get());
    Lexer_->yyoutput = LexerOutput_.get();
    Lexer_->errorOutput = LexerErrors_.get();
    Lexer_->OnParseErrorMessage = [this](TSyntaxParseError kind, const WideString& message,
                                         const WideString& text, int line, int column) {
        return ParseErrorMessageHandle(kind, message, text, line, column);
    };
    Lexer_->yyclear();

    SourceTokenList->Clear();
    SourceTokenList->Curpos = -1;
    LexedTokens_.clear();

    if (GrammarParser_) {
        GrammarParser_->sourceTokens = SourceTokenList.get();
        GrammarParser_->nextIndex = 0;
        GrammarParser_->OnParseErrorMessage = [this](TSyntaxParseError kind,
                                                     const WideString& message,
                                                     const WideString& text, int line, int column) {
            return ParseErrorMessageHandle(kind, message, text, line, column);
        };
    }
    return 0;
}

namespace {

/// The script read and split as it stands: its tokens and where its statements begin.
struct SplitPicture {
    explicit SplitPicture(TDbVendor vendor) : parser(vendor) {}
    TQuorinParser parser;
    std::vector<bool> starts;  ///< per token of the parser's list: it begins a statement
};

/// Whether the line break may go: nothing after it reads otherwise. Never after a line comment
/// (what follows would be comment), never next to a line that its client reads as a line of
/// its own: a batch separator (GO), a SQL*Plus command or the "/" or "." that ends a unit, a
/// DELIMITER command, a DB2 line continuation.
bool mayJoinAt(const TSourceTokenList& list, int at, TDbVendor vendor) {
    const TSourceToken* before = nullptr;
    for (int i = at - 1; i >= 0 && before == nullptr; --i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenType != ttWhiteSpace) before = t;
    }
    const TSourceToken* after = nullptr;
    for (int i = at + 1; i < list.Count() && after == nullptr; ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn) after = t;
    }
    if (before == nullptr || after == nullptr) return true;
    if (before->TokenType == ttDoublehyphenComment || before->TokenType == ttBackSlash ||
        before->TokenType == ttReturn)
        return false;
    // A comment token that ends its line: "--", MySQL "#", MDX "//".
    const WideString& b = before->AsText;
    if (before->IsComment() && !(b.size() >= 2 && b.compare(b.size() - 2, 2, u"*/") == 0))
        return false;
    const auto lineBased = [&](const TSourceToken* t) {
        if (t->InSqlplusCmd || t->TokenCode == kTokenCodeSqlplusCmd ||
            (t->TokenFlags & kUnknownCommandLineFlag) != 0)
            return true;
        if ((vendor == DbVMssql || vendor == DbVGeneric || vendor == DbVAccess) &&
            MySameText(t->AsText, u"go"))
            return true;
        if ((vendor == DbVMysql || vendor == DbVDB2) && MySameText(t->AsText, u"delimiter"))
            return true;
        if (vendor == DbVOracle && (t->AsText == u"/" || t->AsText == u"."))
            return true;
        return false;
    };
    // The whole line of a line-based token stays a line: look at both lines' first tokens too.
    const auto lineStart = [&](int from, int step) {
        const TSourceToken* first = nullptr;
        for (int i = from; i >= 0 && i < list.Count(); i += step) {
            const TSourceToken* t = list.GetItem(i);
            if (t->TokenType == ttReturn) break;
            if (t->TokenType != ttWhiteSpace) first = t;
            if (step > 0 && first != nullptr) break;
        }
        return first;
    };
    const TSourceToken* firstBefore = lineStart(at - 1, -1);
    if (lineBased(before) || lineBased(after) || (firstBefore && lineBased(firstBefore)))
        return false;
    // What the line after the break holds up to its end.
    for (int i = at + 1; i < list.Count(); ++i) {
        const TSourceToken* t = list.GetItem(i);
        if (t->TokenType == ttReturn) break;
        if (lineBased(t)) return false;
    }
    return true;
}

void readAsItStands(SplitPicture& picture, const TWideStringList& lines, bool sqlplus,
                    const WideString& keywords, const WideString& nonkeywords) {
    TCustomQuorinParser& p = picture.parser;
    p.SetIsProcessSqlplusCmd(sqlplus);
    p.Setcustomized_keywords(keywords);
    p.Setcustomized_nonkeywords(nonkeywords);
    p.SetSqlText(lines);
    try {
        p.GetRawSqlStatements();
    } catch (const std::exception&) {
    }
    const TSourceTokenList* list = p.GetSourceTokenList();
    picture.starts.assign(static_cast<std::size_t>(list != nullptr ? list->Count() : 0), false);
    TKxStatementList& statements = p.GetSqlStatements();
    for (int i = 0; i < statements.Count(); ++i) {
        const TCustomSqlStatement* s = statements.GetStatement(i);
        if (s == nullptr || s->SourceTokenList->Count() == 0) continue;
        const TSourceToken* first = s->SourceTokenList->GetItem(0);
        if (first->Container == list && first->PosInList >= 0 &&
            first->PosInList < static_cast<int>(picture.starts.size()))
            picture.starts[static_cast<std::size_t>(first->PosInList)] = true;
    }
}

}  // namespace

// "select a" / "from t -- c" / "where b = 1" joined as one line would make the WHERE clause a
// comment; a GO joined to a statement becomes an alias. The script is read as it stands, its
// line breaks are replaced by one blank where nothing reads otherwise, and the joined text is
// read again: where a token or a statement start differs, the break before it stays, and the
// text is read again (a few rounds at most; then the lines stay as they are).
void TCustomQuorinParser::joinLinesKeepingTokens() {
    SplitPicture original(DbVendor);
    // The facades made here read the lines as they stand.
    static_cast<TCustomQuorinParser&>(original.parser).JoinsLines_ = false;
    readAsItStands(original, SqlText, IsProcessSqlplusCmd, customized_keywords,
                   customized_nonkeywords);
    const TSourceTokenList* list = original.parser.GetSourceTokenList();
    if (list == nullptr || list->Count() == 0) return;
    const int count = list->Count();
    std::vector<bool> joined(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i)
        if (list->GetItem(i)->TokenType == ttReturn &&
            list->GetItem(i)->AsText.find_first_of(u"\r\n") != WideString::npos)
            joined[static_cast<std::size_t>(i)] = mayJoinAt(*list, i, DbVendor);

    const auto textOf = [&] {
        WideString text;
        for (int i = 0; i < count; ++i) {
            const TSourceToken* t = list->GetItem(i);
            text += joined[static_cast<std::size_t>(i)] ? WideString(u" ") : t->AsText;
        }
        return text;
    };
    // The solid tokens of a list with their statement starts.
    const auto solidIndexes = [](const TSourceTokenList& l) {
        std::vector<int> out;
        for (int i = 0; i < l.Count(); ++i)
            if (l.GetItem(i)->TokenType != ttWhiteSpace && l.GetItem(i)->TokenType != ttReturn)
                out.push_back(i);
        return out;
    };
    const std::vector<int> inSolid = solidIndexes(*list);
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        if (std::find(joined.begin(), joined.end(), true) == joined.end()) return;
        TWideStringList lines;
        lines.SetText(textOf());
        SplitPicture again(DbVendor);
        static_cast<TCustomQuorinParser&>(again.parser).JoinsLines_ = false;
        readAsItStands(again, lines, IsProcessSqlplusCmd, customized_keywords,
                       customized_nonkeywords);
        const TSourceTokenList* read = again.parser.GetSourceTokenList();
        const std::vector<int> outSolid =
            read != nullptr ? solidIndexes(*read) : std::vector<int>();
        std::size_t k = 0;
        for (; k < inSolid.size() && k < outSolid.size(); ++k) {
            const TSourceToken* a = list->GetItem(inSolid[k]);
            const TSourceToken* b = read->GetItem(outSolid[k]);
            if (a->AsText != b->AsText || a->TokenCode != b->TokenCode ||
                original.starts[static_cast<std::size_t>(inSolid[k])] !=
                    again.starts[static_cast<std::size_t>(outSolid[k])])
                break;
        }
        if (k == inSolid.size() && k == outSolid.size()) {
            SqlText.SetText(lines.Text());
            return;
        }
        // The last join before the token that reads otherwise stays a line break.
        const int at = k < inSolid.size() ? inSolid[k] : count;
        int undo = -1;
        for (int i = std::min(at, count - 1); i >= 0 && undo < 0; --i)
            if (joined[static_cast<std::size_t>(i)]) undo = i;
        if (undo < 0) return;
        joined[static_cast<std::size_t>(undo)] = false;
    }
}

int TCustomQuorinParser::SQLTextToTokenList() {
    ErrorCount_ = 0;
    const int r = readsql();
    if (r > 0) return -r;
    if (r < 0) {
        addMessageError(u"Fatal error while read input!");
        return -1;
    }
    int result = 0;
    try {
        DoSQLTextToTokenList();
    } catch (const std::exception& e) {
        addMessageError(u"Tokenlizer error: " + FromUtf8(e.what()));
        result = -1;
    }
    // The lexer is done with the text, and the lists that grew token by token give back their
    // spare room before the split and the layout take theirs.
    Lexer_->setYyinput(nullptr);
    InputStream.reset();
    SourceTokenList->ShrinkToFit();
    LexedTokens_.shrink_to_fit();
    return result;
}

void TCustomQuorinParser::DoSQLTextToTokenList() {
    if (GetLexer() == nullptr)
        throw EKxError("No lexer for the dialect " + ToUtf8(vendorName(DbVendor)));
    switch (DbVendor) {
        case DbVMssql:
        case DbVGeneric:
            DoMssqlSQLTextToTokenList();
            break;
        case DbVOracle:
            DoOracleSQLTextToTokenList();
            break;
        case DbVMysql:
            DoMySQLTextToTokenList();
            break;
        case DbVDB2:
            DoDb2SQLTextToTokenList();
            break;
        case DbVMdx:
            DoMdxTextToTokenList();
            break;
        default:
            DoCommonSQLTextToTokenList();
            break;
    }
    if (AfterTokenlizer) AfterTokenlizer(this, SourceTokenList.get());
}

// ---- One token -----------------------------------------------------------------------------

// Blanks at the start of a line become part of the line break before them, and line breaks in
// a row become one token, so a line break token carries the indentation of the next line:
//   "a\r\n    b"  gives  a, "\r\n    ", b
// Blanks at the end of a line keep their token, but their text moves to OriginalText.
// The token comes as TSourceTokenMaker made it, as NewSourceToken would leave it; it is reset
// only when it is filled again.
int TCustomQuorinParser::GetANewSourceToken(TSourceToken*& token) {
    int code = 0;
    for (;;) {
        token->DBVendor = DbVendor;
        token->TokenStatus = tsOriginal;
        token->CodeSource = csOriginal;
        code = Lexer_->yylexwrap(token);
        token->TokenCode = code;
        if (code == kTokenCodeLineBreak) {
            // Nearly every line break is one LF or one CR LF: that one is set in place.
            WideString& text = token->AsText;
            if (text.size() == 1 && text[0] == u'\n')
                text.insert(text.begin(), u'\r');
            else if (!(text.size() == 2 && text[0] == u'\r' && text[1] == u'\n'))
                text = ToWinLinebreak(text);
        }

        TSourceToken* last =
            SourceTokenList->Curpos >= 0 && SourceTokenList->Curpos < SourceTokenList->Count()
                ? SourceTokenList->GetItem(SourceTokenList->Curpos)
                : nullptr;
        // A DB2 backslash has the line-break code, but it is text of its line: it joins no line
        // break before it, and the blanks before it stand inside the line (the command
        // processor joins the next line to "t \" as "t " + next line).
        const bool isLineBreak = code == kTokenCodeLineBreak && token->TokenType != ttBackSlash;
        const bool lastIsLineBreak = last != nullptr && last->TokenCode == kTokenCodeLineBreak;
        if ((code == kTokenCodeBlank || isLineBreak) && lastIsLineBreak) {
            last->AsText += token->AsText;
            // The token is filled again with the next word, which would keep the room a long
            // run of blanks took: on deeply indented text, as much again as the indentation.
            if (token->AsText.capacity() > kRoomKeptForNextWord) WideString().swap(token->AsText);
            // One empty text for every token, not a new one each time.
            static const WideString kNoText;
            NewSourceToken(token, kNoText, ttUnknown, wtNotAWord, eNotAComment, -1, -1);
            continue;
        }
        if (isLineBreak && last != nullptr && last->TokenCode == kTokenCodeBlank) {
            last->SetOriginalText(last->AsText);
            last->AsText.clear();
        }
        break;
    }
    // Kept for the output check's scan (these dialects) and quick road (T-SQL and generic).
    if (code != 0 && (DbVendor == DbVMssql || DbVendor == DbVGeneric || DbVendor == DbVMdx ||
                      DbVendor == DbVAccess || DbVendor == DbVDB2 || DbVendor == DbVMysql)) {
        const int type = static_cast<int>(token->TokenType);
        LexedTokens_.push_back({static_cast<uint16_t>(code > 0 && code < 0xFFFF ? code : 0xFFFF),
                                static_cast<uint8_t>(type >= 0 && type < 0xFF ? type : 0xFF)});
    }
    if (OnTokenlizerToken) OnTokenlizerToken(this, token);
    if (code != 0) {
        token->Container = SourceTokenList.get();
        SourceTokenList->Curpos += 1;
        token->PosInList = SourceTokenList->Curpos;
    }
    return code;
}

void TCustomQuorinParser::appendToken(TSourceToken* token) { SourceTokenList->Add(token); }

// ---- Builders ------------------------------------------------------------------------------

void TCustomQuorinParser::DoCommonSQLTextToTokenList() {
    TSourceTokenMaker tokens;
    auto token = tokens.make();
    TSourceToken* raw = token.get();
    while (GetANewSourceToken(raw) > 0) {
        appendToken(token.release());
        token = tokens.make();
        raw = token.get();
    }
}

void TCustomQuorinParser::DoMssqlSQLTextToTokenList() {
    bool inOpenrowset = false;
    int openrowsetDepth = 0;
    TSourceToken* pendingConstraint = nullptr;  // PRIMARY, FOREIGN, UNIQUE or a GO
    int countdown = 0;

    TSourceTokenMaker tokens;
    auto token = tokens.make();
    TSourceToken* t = token.get();
    while (GetANewSourceToken(t) > 0) {
        const int32_t code = t->TokenCode;
        if (code == kCodeOpenrowset) {
            inOpenrowset = true;
            openrowsetDepth = 0;
        } else if (t->TokenType == ttOpenBracket) {
            // CONSTRAINT pk PRIMARY KEY CLUSTERED (  ->  table-constraint codes 298 and 299
            if (countdown > 0 && pendingConstraint != nullptr) {
                const int32_t pending = pendingConstraint->TokenCode;
                if (pending == kCodePrimary || pending == kCodeForeign || pending == kCodeUnique) {
                    pendingConstraint->TokenCode = pending == kCodePrimary   ? 299
                                                   : pending == kCodeForeign ? 297
                                                                             : 300;
                    TSourceToken* constraint = solidBefore(pendingConstraint, 2);
                    if (constraint != nullptr && constraint->TokenCode == kCodeConstraint)
                        constraint->TokenCode = 298;
                }
                pendingConstraint = nullptr;
                countdown = 0;
            }
            if (inOpenrowset) ++openrowsetDepth;
        } else if (t->TokenType == ttCloseBracket) {
            if (inOpenrowset) {
                if (openrowsetDepth > 0) --openrowsetDepth;
                if (openrowsetDepth == 0) inOpenrowset = false;
            }
        } else if (t->TokenType == ttSemicolon) {
            if (inOpenrowset) {
                t->TokenType = ttSemicolon2;  // no statement end inside OPENROWSET(...)
            } else {
                TSourceToken* prev = getprevsolidtoken(t);
                TSourceToken* prevPrev = prev != nullptr ? getprevsolidtoken(prev) : nullptr;
                if (prev != nullptr &&
                    (prev->TokenCode == kCodeBegin ||
                     ((prev->TokenCode == kCodeTry || prev->TokenCode == kCodeCatch) &&
                      prevPrev != nullptr && prevPrev->TokenCode == kCodeBegin))) {
                    t->TokenCode = 291;
                    t->TokenType = ttSemicolon3;
                } else if (prev != nullptr && prev->TokenType == ttSemicolon) {
                    t->TokenStatus = tsIgnoreByYacc;
                }
            }
        } else if (t->TokenType == ttDot) {
            TSourceToken* prev = getprevsolidtoken(t);
            if (prev != nullptr && prev->TokenCode == kCodeGo) {
                prev->TokenCode = kTokenCodeIdentifier;
                prev->TokenType = ttIdentifier;
            }
        } else if (code == kCodeTable) {
            TSourceToken* prev = getprevsolidtoken(t);
            if (prev != nullptr && prev->TokenCode == kCodeLock) prev->TokenCode = 296;
        } else if (code == kCodeJoin) {
            TSourceToken* prev = getprevsolidtoken(t);
            if (prev != nullptr && prev->TokenCode == kCodeMerge) prev->TokenCode = 292;
        } else if (code == kCodeSend) {
            TSourceToken* prev = getprevsolidtoken(t);
            if (prev != nullptr && prev->TokenCode == kCodeAs) t->TokenCode = kTokenCodeIdentifier;
        } else if (code == kCodeGo) {
            TSourceToken* prev = getprevsolidtoken(t);
            if (prev != nullptr && prev->LineNo == t->LineNo) {
                // "select 1 go" on one line: GO is a name there, not a batch end.
                t->TokenCode = kTokenCodeIdentifier;
                t->TokenType = ttIdentifier;
            } else {
                inOpenrowset = false;
                openrowsetDepth = 0;
                pendingConstraint = t;
            }
        } else if (code == kCodePrimary || code == kCodeForeign) {
            pendingConstraint = t;
            countdown = 2;
        } else if (code == kCodeUnique) {
            pendingConstraint = t;
            countdown = 1;
        } else if (isSolid(t) && countdown > 0) {
            if (!MySameText(t->AsText, u"clustered") && !MySameText(t->AsText, u"nonclustered"))
                --countdown;
        }
        appendToken(token.release());
        token = tokens.make();
        t = token.get();
    }
}

void TCustomQuorinParser::DoOracleSQLTextToTokenList() {
    bool inCommand = false;
    bool continuation = false;
    bool commandMayStart = true;
    bool afterSemicolon = false;
    TSourceToken* pendingDiv = nullptr;
    TSourceToken* pendingInnerOrNot = nullptr;
    // The word that started the current command line, with the code and type it had before,
    // while no other word of the line has been read.
    TSourceToken* commandWord = nullptr;
    int32_t commandWordCode = 0;
    TTokenType commandWordType = ttUnknown;
    // A "." alone on its line ends a statement as the "/" line does, but runs nothing:
    //   SELECT * FROM t
    //   .
    //   REM the next line may be a command again
    TSourceToken* pendingDot = nullptr;
    // A line that begins with a plain name where a command may begin (LOAD data.dat) is a
    // command the script runner does not know, and it reads such a line alone: a command may
    // begin on the next line, unless the line ends in "-" and goes on.
    bool unknownCommandLine = false;
    // EXECUTE where a command may begin is the command EXEC written in full, unless
    // IMMEDIATE follows (the PL/SQL statement): decided at the next token that is no blank or
    // comment, before the lexer reads anything that its command-line mode would change.
    TSourceToken* pendingExecute = nullptr;
    // The script runner reads a PL/SQL unit (DECLARE or BEGIN where a statement begins, CREATE
    // PROCEDURE, FUNCTION, PACKAGE, TRIGGER, TYPE or LIBRARY) up to its "/" or "." line without
    // looking for commands in it: a line in it that begins with a command word or a name is
    // PL/SQL, and a quote in it runs on over the line end.
    //   BEGIN
    //     log_it('first line
    //   second line');
    //   END;
    //   /
    bool inUnit = false;
    bool unitMayStart = true;  // a statement may begin at the next solid token
    int createWords = 0;       // after CREATE: words left to find the kind of object

    // EXECUTE becomes a command line up to the current token.
    const auto startExecuteCommand = [&] {
        pendingExecute->TokenCode = kTokenCodeSqlplusCmd;
        pendingExecute->TokenType = ttsqlpluscmd;
        for (int i = pendingExecute->PosInList + 1; i < SourceTokenList->Count(); ++i)
            SourceTokenList->GetItem(i)->InSqlplusCmd = true;
        pendingExecute = nullptr;
        Lexer_->inSqlPlusLine = true;
        inCommand = true;
        continuation = false;
    };

    TSourceTokenMaker tokens;
    auto token = tokens.make();
    TSourceToken* t = token.get();
    while (GetANewSourceToken(t) > 0) {
        appendToken(token.release());
        const int32_t code = t->TokenCode;
        if (code == kTokenCodeSlashStarComment || code == kTokenCodeDoubleHyphenComment ||
            code == kTokenCodeBlank) {
            if (inCommand) t->InSqlplusCmd = true;
            if (unknownCommandLine) t->TokenFlags |= kUnknownCommandLineFlag;
            // ". -- note" is no "." line.
            if (code != kTokenCodeBlank) pendingDot = nullptr;
        } else if (code == kTokenCodeLineBreak) {
            if (pendingExecute != nullptr) {
                startExecuteCommand();
                t->InSqlplusCmd = false;  // the line break ends the command line
            }
            if (inCommand) {
                if (continuation) {
                    // A command line ending in "-" goes on on the next line.
                    t->InSqlplusCmd = true;
                    commandMayStart = false;
                } else {
                    commandMayStart = true;
                    unitMayStart = true;
                    inCommand = false;
                }
            } else if (unknownCommandLine && !continuation) {
                commandMayStart = true;
                unitMayStart = true;
                unknownCommandLine = false;
            }
            if (pendingDiv != nullptr) {
                pendingDiv->TokenCode = kTokenCodeSqlplusCmd;  // type stays ttDiv
                pendingDiv = nullptr;
                commandMayStart = true;
                unitMayStart = true;
                inUnit = false;
            } else if (pendingDot != nullptr) {
                pendingDot->TokenCode = kTokenCodeSqlplusCmd;  // type stays ttDot
                pendingDot = nullptr;
                commandMayStart = true;
                unitMayStart = true;
                inUnit = false;
            } else {
                commandMayStart = commandMayStart || afterSemicolon;
            }
            // An unknown command line that ends in "-" goes on too, its quotes still ending
            // with their line.
            Lexer_->inSqlPlusLine = inCommand || unknownCommandLine;
        } else {
            if (pendingExecute != nullptr) {
                if (code == kCodeImmediate)
                    pendingExecute = nullptr;
                else
                    startExecuteCommand();
            }
            if (inCommand && commandWord != nullptr && MySameText(commandWord->AsText, u"set") &&
                isSqlWordAfterSet(t->AsText)) {
                // SET TRANSACTION, SET ROLE, SET CONSTRAINTS: a SQL statement after all. The
                // SET gets its keyword back and the blanks after it leave the command line.
                commandWord->TokenCode = commandWordCode;
                commandWord->TokenType = commandWordType;
                for (int i = commandWord->PosInList + 1; i < t->PosInList; ++i)
                    SourceTokenList->GetItem(i)->InSqlplusCmd = false;
                inCommand = false;
                Lexer_->inSqlPlusLine = false;
            }
            commandWord = nullptr;
            if (inCommand) {
                t->InSqlplusCmd = true;
                continuation = t->AsText == u"-";
                afterSemicolon = false;
                pendingDiv = nullptr;
                pendingDot = nullptr;
            } else {
                pendingDiv = t->TokenType == ttDiv &&
                                     (commandMayStart || IsValidPlaceForDivToSqlplusCmd(
                                                             SourceTokenList.get(), t->PosInList))
                                 ? t
                                 : nullptr;
                pendingDot = t->TokenType == ttDot && startsLine(t) ? t : nullptr;
                afterSemicolon = t->TokenType == ttSemicolon;
                continuation = t->AsText == u"-";
                const bool lineMayBeCommand = commandMayStart && !inUnit;
                if (lineMayBeCommand && isvalidsqlpluscmd(t->AsText)) {
                    commandWord = t;
                    commandWordCode = t->TokenCode;
                    commandWordType = t->TokenType;
                    t->TokenCode = kTokenCodeSqlplusCmd;
                    if (t->TokenType != ttDiv) t->TokenType = ttsqlpluscmd;
                    Lexer_->inSqlPlusLine = true;
                    inCommand = true;
                    continuation = false;
                } else if (lineMayBeCommand && IsProcessSqlplusCmd &&
                           MySameText(t->AsText, u"execute")) {
                    pendingExecute = t;
                } else if (lineMayBeCommand) {
                    unknownCommandLine = IsProcessSqlplusCmd && isLineWord(t) &&
                                         !beginsStatementForRunner(t->AsText);
                    // The script runner ignores the rest of such a line: a quote in it opens
                    // nothing beyond the line end.
                    if (unknownCommandLine) Lexer_->inSqlPlusLine = true;
                }
                if (unknownCommandLine) t->TokenFlags |= kUnknownCommandLineFlag;
                if (!inCommand && !unknownCommandLine) {
                    // Where the script runner's PL/SQL units begin (its command lines aside).
                    if (createWords > 0) {
                        if (isOneOfWords(t->AsText, {u"OR", u"REPLACE", u"EDITIONABLE",
                                                     u"NONEDITIONABLE", u"EDITIONING"})) {
                            --createWords;
                        } else {
                            inUnit = inUnit || isOneOfWords(t->AsText,
                                                            {u"PROCEDURE", u"FUNCTION", u"PACKAGE",
                                                             u"TRIGGER", u"TYPE", u"LIBRARY"});
                            createWords = 0;
                        }
                    }
                    if (unitMayStart && !inUnit) {
                        if (isOneOfWords(t->AsText, {u"DECLARE", u"BEGIN"})) inUnit = true;
                        if (MySameText(t->AsText, u"create")) createWords = 4;
                    }
                    unitMayStart = t->TokenType == ttSemicolon && !inUnit;
                }
            }

            // Keyword corrections of every solid token.
            if (pendingInnerOrNot != nullptr) {
                if (pendingInnerOrNot->TokenCode == kCodeInner && code != kCodeJoin)
                    pendingInnerOrNot->TokenCode = kTokenCodeIdentifier;
                else if (pendingInnerOrNot->TokenCode == kCodeNot && code == kCodeDeferrable)
                    pendingInnerOrNot->TokenCode = 284;
                pendingInnerOrNot = nullptr;
            }
            if (code == kCodeInner || code == kCodeNot) pendingInnerOrNot = t;
            // The token before is looked for only by the few codes that read it.
            switch (code) {
                case kCodeDirectLoad:
                case kCodeAll: {
                    TSourceToken* prev = getprevsolidtoken(t);
                    if (prev != nullptr && prev->TokenCode == kCodeFor) prev->TokenCode = 285;
                    break;
                }
                case kCodeC: {
                    TSourceToken* prev = getprevsolidtoken(t);
                    t->TokenCode = kTokenCodeIdentifier;
                    if (prev != nullptr && prev->TokenCode == kCodeLanguage) t->TokenCode = kCodeC;
                    break;
                }
                case kCodeEnd:
                case kCodeBegin: {
                    TSourceToken* prev = getprevsolidtoken(t);
                    if (prev != nullptr && prev->TokenCode == '.' && prev->LineNo == t->LineNo)
                        t->TokenCode = kTokenCodeIdentifier;
                    break;
                }
                case kCodeType: {
                    bool keep = false;
                    for (int n = 1; n <= 4 && !keep; ++n) {
                        TSourceToken* b = solidBefore(t, n);
                        if (b == nullptr) break;
                        const int32_t bc = b->TokenCode;
                        if (n <= 2 && bc == kCodeExternal) keep = true;
                        if (n == 1 && (bc == kCodeDrop || bc == kCodeOf || bc == '%')) keep = true;
                        if (bc == kCodeCreate) keep = true;
                    }
                    if (!keep) t->TokenCode = kTokenCodeIdentifier;
                    break;
                }
                case kCodeErrors: {
                    TSourceToken* prev = getprevsolidtoken(t);
                    if (prev != nullptr && prev->TokenCode == kCodeLog) prev->TokenCode = 580;
                    break;
                }
                case kCodeLog: {
                    TSourceToken* prev = getprevsolidtoken(t);
                    if (prev != nullptr && prev->TokenCode == kCodeView) t->TokenCode = 581;
                    break;
                }
                case kCodeIs:
                case kCodeAs: {
                    // The ten solid tokens before, each found from the one after it.
                    TSourceToken* b = t;
                    for (int n = 1; n <= 10; ++n) {
                        b = solidBefore(b, 1);
                        if (b == nullptr) break;
                        if (MySameText(b->AsText, u"type")) {
                            b->TokenCode = kCodeType;
                            break;
                        }
                    }
                    break;
                }
                default:
                    break;
            }
            commandMayStart = false;
        }
        token = tokens.make();
        t = token.get();
    }
    if (pendingInnerOrNot != nullptr && pendingInnerOrNot->TokenCode == kCodeInner)
        pendingInnerOrNot->TokenCode = kTokenCodeIdentifier;
    // The script's end ends the line of a "/" as a line break would: a script whose last line
    // is "/" ends its last unit there.
    if (pendingDiv != nullptr) pendingDiv->TokenCode = kTokenCodeSqlplusCmd;
    if (pendingDot != nullptr) pendingDot->TokenCode = kTokenCodeSqlplusCmd;
    if (pendingExecute != nullptr) startExecuteCommand();
}

void TCustomQuorinParser::DoDb2SQLTextToTokenList() {
    bool atLineStart = true;
    bool inEchoLine = false;
    TSourceTokenMaker tokens;
    auto token = tokens.make();
    TSourceToken* t = token.get();
    while (GetANewSourceToken(t) > 0) {
        const int32_t code = t->TokenCode;
        if (code == kTokenCodeDoubleHyphenComment) {
            // The options comment starts a statement of its own; it stays a comment, so that
            // no layout re-cases it or writes anything after it on its line.
            if (t->AsText.find(u"ScriptOptions") != WideString::npos) t->TokenCode = 278;
            if (inEchoLine) t->InSqlplusCmd = true;
        } else if (code == kTokenCodeLineBreak) {
            atLineStart = true;
            inEchoLine = false;
        } else {
            if (code >= kCodeDb2Rr && code <= kCodeDb2Ur) {
                // WITH UR: the isolation clause; UR anywhere else is a name.
                TSourceToken* prev = solidBefore(t, 1);
                if (prev != nullptr && prev->TokenCode == kCodeWith) {
                    prev->TokenCode = 291;
                } else {
                    t->TokenCode = kTokenCodeIdentifier;
                    t->TokenType = ttIdentifier;
                }
            }
            if (inEchoLine) {
                t->InSqlplusCmd = true;
                // The words of an echo line are text that the script prints: no letter-case
                // option may change them, so they are typed as the command is.
                if (t->TokenType == ttKeyWord || t->TokenType == ttIdentifier)
                    t->TokenType = ttsqlpluscmd;
            } else if (atLineStart && t->AsText.size() == 4 &&
                       WideLowerCase(t->AsText) == u"echo") {
                t->TokenCode = kTokenCodeSqlplusCmd;
                if (t->TokenType != ttDiv) t->TokenType = ttsqlpluscmd;
                t->InSqlplusCmd = true;
                inEchoLine = true;
            }
            atLineStart = false;
        }
        appendToken(token.release());
        token = tokens.make();
        t = token.get();
    }
}

void TCustomQuorinParser::DoMySQLTextToTokenList() {
    // A DELIMITER line: the word first on its line where a statement may begin (after ";" or
    // the delimiter in force), the new delimiter after it. At the line's break its tokens get
    // the delimiter code and the lexer takes the delimiter, so that it cuts the delimiter off a
    // name that ends with it (END$$). A column named delimiter is no such line.
    int delimiterAt = -1;
    bool statementMayStart = true;
    // Whether the last token that is no blank was a comment on the same line: the client reads
    // "/* c */DELIMITER ;;" as text for the server, not as its command.
    bool afterComment = false;
    if (Lexer_) Lexer_->delimiterText = MySQLStartDelimiter;
    // Whether the last tokens of the list spell the delimiter, touching one another.
    auto endsWithDelimiter = [this](const WideString& delimiter) {
        const int last = SourceTokenList->Count() - 1;
        std::size_t length = 0;
        for (int i = last; i >= 0 && length < delimiter.size(); --i) {
            length += SourceTokenList->GetItem(i)->AsText.size();
            if (length == delimiter.size())
                return MySQLDelimiterTokensAt(*SourceTokenList, i, delimiter) == last - i + 1;
        }
        return false;
    };
    TSourceTokenMaker tokens;
    auto token = tokens.make();
    TSourceToken* t = token.get();
    while (GetANewSourceToken(t) > 0) {
        const bool solid = t->TokenType != ttWhiteSpace && t->TokenType != ttReturn && !t->IsComment();
        // A DELIMITER that begins a statement is the client's command, at a line start or after
        // the delimiter that ended the statement before on its line (SELECT 1; DELIMITER $$),
        // as the splitter reads it; not after a comment on its line.
        if (t->TokenCode == kCodeMysqlDelimiter && statementMayStart && !afterComment) {
            delimiterAt = SourceTokenList->Count();
        } else if (t->TokenCode == kTokenCodeLineBreak && delimiterAt >= 0) {
            const WideString text = MySQLDelimiterOfLine(*SourceTokenList, delimiterAt, true);
            if (!text.empty()) Lexer_->delimiterText = text;
            delimiterAt = -1;
        }
        const bool delimiterToken = solid && delimiterAt < 0;
        const bool semicolon = t->TokenType == ttSemicolon;
        const bool lineDelimiter = t->TokenCode == kCodeMySQLDelimiterText;
        if (t->TokenType != ttWhiteSpace) afterComment = t->IsComment();
        appendToken(token.release());
        // As the splitter reads it: only the delimiter in force ends a statement, so after
        // DELIMITER $$ a ";" begins no DELIMITER line.
        if (delimiterToken)
            statementMayStart = lineDelimiter || (Lexer_->delimiterText.empty()
                                                      ? semicolon
                                                      : endsWithDelimiter(Lexer_->delimiterText));
        token = tokens.make();
        t = token.get();
    }
}

// ---- Single texts --------------------------------------------------------------------------

void TCustomQuorinParser::ParseStrToTokenList(TKxComponent* owner, const WideString& text,
                                              TSourceTokenList* list, TCodeSource source) {
    if (text.empty() || list == nullptr) return;
    try {
        std::unique_ptr<TKxCustomLexer> lexer(ParserFactory_->CreateLexerInstance());
        if (!lexer) throw EKxError("No lexer for the dialect " + ToUtf8(vendorName(DbVendor)));
        TKxMemoryStream input, output, errors;
        TWideStringList lines;
        lines.Add(text);
        lines.SaveToStream(input, kCharSetUtf16LowByteFirst);
        input.SetPosition(0);
        lexer->setYyinput(&input);
        lexer->yyoutput = &output;
        lexer->errorOutput = &errors;
        lexer->IsQMarkToIdent = IsQMarkToIdent;
        lexer->delimiterChar = DelimiterChar;
        lexer->yyclear();
        list->Curpos = -1;
        for (;;) {
            auto* token = new TSourceToken(owner);
            std::unique_ptr<TSourceToken> unowned(owner == nullptr ? token : nullptr);
            NewSourceToken(token, u"", ttUnknown, wtNotAWord, eNotAComment, -1, -1);
            token->DBVendor = DbVendor;
            token->TokenStatus = tsOriginal;
            token->CodeSource = csOriginal;
            TSourceToken* raw = token;
            const int code = lexer->yylexwrap(raw);
            if (code == 0) {
                if (owner != nullptr) delete token;
                break;
            }
            token->TokenCode = code;
            token->CodeSource = source;
            token->TokenStatus = tsOriginal;
            list->Add(token);
            unowned.release();
            list->Curpos += 1;
            token->Container = list;
            token->PosInList = list->Count() - 1;
        }
        lexer->setYyinput(nullptr);
    } catch (const std::exception& e) {
        throw EKxError(std::string("In ParseStrToTokenList:") + e.what());
    }
}

// ---- Small helpers -------------------------------------------------------------------------

bool TCustomQuorinParser::isvalidsqlpluscmd(const WideString& word) const {
    if (!IsProcessSqlplusCmd) return false;
    return upperIsOneOf(word, kSqlplusCommands);
}

bool TCustomQuorinParser::readAsCommandAtLineStart(const TSourceToken* token) const {
    if (!IsProcessSqlplusCmd || token == nullptr) return false;
    return isvalidsqlpluscmd(token->AsText) ||
           (isLineWord(token) && !beginsStatementForRunner(token->AsText));
}

bool TCustomQuorinParser::IsValidPlaceForDivToSqlplusCmd(const TSourceTokenList* list, int index) {
    if (list == nullptr || index <= 0 || index > list->Count() - 1) return false;
    const TSourceToken* before = list->GetItem(index - 1);
    if (before->TokenType != ttReturn) return false;
    return before->AsText.empty() || before->AsText.back() != u' ';
}

TSourceToken* TCustomQuorinParser::getprevsolidtoken(const TSourceToken* token) {
    if (token == nullptr || token->Container == nullptr || token->PosInList <= 0) return nullptr;
    return token->Container->NextSolidToken(token->PosInList, -1, false);
}

void TCustomQuorinParser::FindDBObjectInSourceTokenList(int n) {
    const int last = std::min(n, SourceTokenList->Count() - 1);
    for (int i = 0; i <= last; ++i) {
        TSourceToken* t = SourceTokenList->GetItem(i);
        if (t->TokenCode >= 355 && t->TokenCode <= 417) t->DBObjType = ttObjDataType;
    }
}

}  // namespace zant
