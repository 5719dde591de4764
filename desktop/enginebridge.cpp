// The desktop's calls into the engine: the only file of desktop/ that includes the engine's
// interface. It converts between Qt's strings and the engine's UTF-16 texts at its edge.
#include "desktop/enginebridge.h"

#include <array>
#include <map>
#include <stdexcept>

#include "facade/quorinparser_mysql.h"
#include "zant.h"

namespace zant {

namespace {

// The length is passed explicitly, so a NUL inside the text does not cut it short. The cast works
// because QString already stores UTF-16 units of the same width.
WideString toWide(const QString& text) {
    return WideString(reinterpret_cast<const char16_t*>(text.utf16()),
                      static_cast<std::size_t>(text.size()));
}

// fromUtf16 copies the units, so the result stays valid after the engine's text behind the view is
// changed or freed.
QString toQt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

/// The engine's output lines joined with the line end of the input (CR LF when the input's
/// first line break is CR LF, LF otherwise), the last one ended only when the input's is.
QString joinLikeInput(const TWideStringList& lines, const QString& input) {
    const qsizetype lf = input.indexOf(u'\n');
    const qsizetype cr = input.indexOf(u'\r');
    // For "a\r\nb\n" cr is 1 and lf is 2, so CR LF is chosen. For "a\nb\r\n" lf is 1 and cr is 3,
    // so LF is chosen. A lone CR that comes first fails the two-character comparison and also
    // gives LF.
    const bool crlf = cr >= 0 && (lf < 0 || cr < lf) && input.mid(cr, 2) == QLatin1String("\r\n");
    const QString lineEnd = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) out += lineEnd;
        out += toQt(lines[i]);
    }
    // A closing bare CR counts as a line end too. The count is tested first so that an empty
    // output stays empty instead of becoming a single line break.
    if (lines.Count() > 0 && (input.endsWith(u'\n') || input.endsWith(u'\r'))) out += lineEnd;
    return out;
}

// The token type decides the class, and DBObjType refines it just for words and names: a keyword
// marked as a data type is coloured DataType, while a number or string keeps its class whatever
// its DBObjType says.
EditorTokenClass classOf(const TSourceToken& token) {
    const bool dataType = token.DBObjType == ttObjDataType;
    const bool function = token.DBObjType == ttObjFunction;
    switch (token.TokenType) {
        // LexForEditor drops tokens of these two types before it asks for a class, so its spans do
        // not carry Default.
        case ttReturn:
        case ttWhiteSpace:
            return EditorTokenClass::Default;
        case ttSlashStarComment:
        case ttDoublehyphenComment:
        case ttCPPComment:
            return EditorTokenClass::Comment;
        case ttNumber:
            return EditorTokenClass::Number;
        case ttSQString:
            return EditorTokenClass::String;
        case ttBindVar:
        case ttSqlVar:
        case ttSubstitutionVar:
            return EditorTokenClass::Variable;
        case ttKeyWord:
        case ttKeyWord_NotUsed:
        case ttReservedWord:
        case ttPlsqlKeyword:
            return dataType   ? EditorTokenClass::DataType
                   : function ? EditorTokenClass::Function
                              : EditorTokenClass::Keyword;
        case ttIdentifier:
        case ttDQString:
        case ttDBString:
        case ttBRString:
            return dataType   ? EditorTokenClass::DataType
                   : function ? EditorTokenClass::Function
                              : EditorTokenClass::Identifier;
        // Operators, punctuation and token types without a case of their own land here, so a type
        // added to the engine is coloured as a symbol until it gets a case.
        default:
            return EditorTokenClass::Symbol;
    }
}

// This links the editor's classes to the highlighting attributes in the options. The three comment
// token types have already become one class, so they share the attributes of one element. Default
// and Identifier both take the last branch.
TKxHighlightingElement elementOf(EditorTokenClass kind) {
    switch (kind) {
        case EditorTokenClass::Comment: return sfkComment_dh;
        case EditorTokenClass::DataType: return sfkDatatype;
        case EditorTokenClass::Function: return sfkFunction;
        case EditorTokenClass::Variable: return sfksqlvar;
        case EditorTokenClass::Keyword: return sfkStandardkeyword;
        case EditorTokenClass::Number: return sfkNumber;
        case EditorTokenClass::String: return sfkSQString;
        case EditorTokenClass::Symbol: return sfkSymbol;
        default: return sfkIdentifer;
    }
}

using CustomizedSetter = void (TKxFmtOpt::*)(FmtOptParam<WideString>);

// One row ties a vendor to its two option fields and their setters through member pointers, so
// that one routine can serve every vendor in the table. Reading goes straight to the field,
// writing goes through the setter.
struct CustomizedList {
    TDbVendor vendor;
    WideString TKxFmtOpt::*keywords;
    CustomizedSetter setKeywords;
    WideString TKxFmtOpt::*nonkeywords;
    CustomizedSetter setNonkeywords;
};

// Each vendor listed here needs a facade made in the Facades constructor: SetCustomizedKeywords
// and PushCustomizedKeywords look it up with at(), which throws when the key is absent.
const std::array<CustomizedList, 5> kCustomized{{
    {DbVMssql, &TKxFmtOpt::mssql_customized_keywords, &TKxFmtOpt::Setmssql_customized_keywords,
     &TKxFmtOpt::mssql_customized_nonkeywords, &TKxFmtOpt::Setmssql_customized_nonkeywords},
    {DbVOracle, &TKxFmtOpt::oracle_customized_keywords, &TKxFmtOpt::Setoracle_customized_keywords,
     &TKxFmtOpt::oracle_customized_nonkeywords, &TKxFmtOpt::Setoracle_customized_nonkeywords},
    {DbVMysql, &TKxFmtOpt::mysql_customized_keywords, &TKxFmtOpt::Setmysql_customized_keywords,
     &TKxFmtOpt::mysql_customized_nonkeywords, &TKxFmtOpt::Setmysql_customized_nonkeywords},
    {DbVAccess, &TKxFmtOpt::access_customized_keywords, &TKxFmtOpt::Setaccess_customized_keywords,
     &TKxFmtOpt::access_customized_nonkeywords, &TKxFmtOpt::Setaccess_customized_nonkeywords},
    {DbVDB2, &TKxFmtOpt::db2_customized_keywords, &TKxFmtOpt::Setdb2_customized_keywords,
     &TKxFmtOpt::db2_customized_nonkeywords, &TKxFmtOpt::Setdb2_customized_nonkeywords},
}};

// Null means that the vendor has no customized lists, which callers treat as nothing to do.
// Otherwise the pointer refers to the constant table and stays valid for the whole run.
const CustomizedList* customizedOf(TDbVendor vendor) {
    for (const CustomizedList& c : kCustomized)
        if (c.vendor == vendor) return &c;
    return nullptr;
}

}  // namespace

/// The window's seven facades, and the facades that only read tokens for the editors (kept
/// apart so that colouring never replaces the last request's statements and errors).
struct Engine::Facades {
    // Filled once by the constructor and used for formatting; entries are not removed, so
    // references taken from it hold as long as the Engine does.
    std::map<TDbVendor, std::unique_ptr<TQuorinParser>> parsers;
    // Starts empty; LexForEditor adds a facade the first time a dialect is read and keeps it for
    // later readings.
    std::map<TDbVendor, std::unique_ptr<TQuorinParser>> readers;
    /// The customized lists each facade was last handed (keywords, non-keywords).
    std::map<const TQuorinParser*, std::pair<WideString, WideString>> handed;

    Facades() {
        // ParserForVendor must return one of these seven values, since Format fetches the facade
        // with at(). A new result there needs a new entry here.
        for (TDbVendor v : {DbVAccess, DbVDB2, DbVMysql, DbVMssql, DbVGeneric, DbVOracle, DbVMdx})
            parsers[v] = std::make_unique<TQuorinParser>(v);
    }

    /// Hands a facade a customized list when it differs from the one it holds.
    void hand(TQuorinParser& parser, const WideString& words, bool keywords) {
        // The first lookup creates a pair of empty texts. An empty list therefore compares equal
        // for a facade that was handed nothing yet, and its setter is not called.
        auto& lists = handed[&parser];
        WideString& held = keywords ? lists.first : lists.second;
        if (held == words) return;
        held = words;
        if (keywords)
            parser.Setcustomized_keywords(words);
        else
            parser.Setcustomized_nonkeywords(words);
    }

    /// Hands a facade of `vendor` the stored lists of that vendor, so that every run reads the
    /// words the options hold now (also after the options file was read again).
    void handStoredLists(TQuorinParser& parser, TDbVendor vendor) {
        // The generic and MDX facades have no row in the table, so they leave here without being
        // handed anything.
        const CustomizedList* c = customizedOf(vendor);
        if (c == nullptr) return;
        // The options are read on each call instead of being kept, and hand() drops a list that
        // has not changed, so calling this before every run costs two comparisons in the usual
        // case.
        const TKxFmtOpt& opt = *gFmtOpt;
        hand(parser, opt.*c->keywords, true);
        hand(parser, opt.*c->nonkeywords, false);
    }
};

Engine::Engine() : facades_(std::make_unique<Facades>()) {}
// Defined here, not in the header, because unique_ptr needs the complete Facades type to destroy
// it, and the header only declares that type.
Engine::~Engine() = default;

TDbVendor Engine::ParserForVendor(TDbVendor vendor) {
    switch (vendor) {
        case DbVMssql:
        case DbVSybase:
            return DbVMssql;
        case DbVOracle:
        case DbVInformix:
        case DbVPostgresql:
        case DbVfirebird:
        case dbvTeradata:
            return DbVOracle;
        case DbVMysql:
        case DbVAccess:
        case DbVDB2:
        case DbVMdx:
            return vendor;
        // The generic dialect itself comes through here as well, together with any vendor value
        // that has no case above.
        default:
            return DbVGeneric;
    }
}

// This mapping differs from ParserForVendor. Informix is formatted by the Oracle facade but
// coloured by the generic one, and Access has its own formatting facade but is also coloured as
// generic. LexForEditor does not apply the mapping; it reads with the dialect it is given.
TDbVendor Engine::HighlighterDialect(TDbVendor vendor) {
    switch (vendor) {
        case DbVMssql:
        case DbVOracle:
        case DbVMysql:
        case DbVDB2:
            return vendor;
        default:
            return DbVGeneric;
    }
}

EngineRun Engine::Format(const QString& sql, TOutputFmt fmt) {
    // The facade follows the options' dialect at the moment of the call, so a change made through
    // SetDbVendor takes effect with the next request.
    lastFacade_ = ParserForVendor(gFmtOpt->DbVendor);
    TQuorinParser& parser = *facades_->parsers.at(lastFacade_);
    facades_->handStoredLists(parser, lastFacade_);
    // The handler holds a reference to the facade, not a copy. The facade is owned by facades_, so
    // it outlives the handler, which is taken off again when this call ends.
    parser.SetOnParserTokenEvent([&parser](TKxComponent* sender, TSourceToken*& token, int v) {
        parser.EH_IgnoreTableKeyword(sender, token, v);
    });
    // A local object whose destructor removes the handler, so that it also goes when the engine
    // throws. Without it the handler would stay on a facade that later runs use again.
    struct RemoveEvent {
        TQuorinParser& p;
        ~RemoveEvent() { p.SetOnParserTokenEvent(nullptr); }
    } removeEvent{parser};

    TWideStringList lines;
    lines.SetText(toWide(sql));
    parser.SetSqlText(lines);

    EngineRun run;
    TWideStringList output;
    // The XML and database-object outputs need only the parse; the other formats go through ppv4,
    // which is given the format and leaves its text in the facade.
    if (fmt == ofxml) {
        run.result = parser.Parse();
        output.SetText(parser.GetXmlText());
    } else if (fmt == ofdbobject) {
        run.result = parser.Parse();
        // Without statements the explorer is skipped and the output stays empty, while the result
        // still holds what Parse returned.
        if (parser.GetSqlStatements().Count() > 0) {
            TKxScriptExplorer explorer;
            explorer.GenerateXml = false;
            // The explorer is given the address of the facade's own statement list. It exists only
            // in this block, so it is gone before another request can replace those statements.
            explorer.SetSqlStatements(&parser.GetSqlStatements());
            explorer.AnalyzeScript();
            explorer.FlattenDBList();
            output.SetText(explorer.getObjectInfoInList());
        }
    } else {
        run.result = parser.ppv4(fmt);
        output = parser.GetFormattedSqlText();
    }
    // The original text is passed along because the output list holds bare lines; the kind of line
    // end and the closing one are taken from the input.
    run.output = joinLikeInput(output, sql);
    // Errors are collected whatever the result is, up to the cap, so result can be larger than the
    // number of entries. The texts are copied into the run and do not depend on the facade's later
    // state.
    for (int i = 0; i < parser.GetErrorCount() && i < kMaxSyntaxErrors; ++i) {
        const TSyntaxError& e = parser.GetSyntaxError(i);
        run.errors.append({toQt(e.errorstr), e.errorxpos, e.errorypos, toQt(e.psMessage)});
    }
    return run;
}

QString Engine::FromLanguage(const QString& code, TOutputFmt fmt) {
    TKxLangConverter converter(nullptr);
    const WideString text = toWide(code);
    switch (fmt) {
        case ofFromVB: return toQt(converter.DoFromVb(text));
        case ofFromCSharp: return toQt(converter.DoFromCSharp(text));
        case ofFromJava: return toQt(converter.DoFromJava(text));
        case ofFromPascal: return toQt(converter.DoFromPascal(text));
        case ofFromPhp: return toQt(converter.DoFromPhp(text));
        // The caller's own text is returned here, not the converted copy, so an unsupported format
        // changes nothing.
        default: return code;
    }
}

namespace {

bool isBlankToken(const TSourceToken& t) {
    return t.TokenType == ttWhiteSpace || t.TokenType == ttReturn;
}

/// Whether the lexer of `dialect` starts afresh after `lastSolid`, the last token before a line
/// that is neither blank nor comment (none at the text's start), so that reading from that line
/// on gives the tokens that reading the whole text gives. SQL Server, the generic dialect and
/// DB2 look back one word at most (EXTERNAL NAME, WITH UR, a name after "."): a line after a
/// name, number, string or symbol other than "." is such a place. Oracle is in a SQL*Plus
/// command, or may not start one, until a statement or command has ended; MySQL after a
/// DELIMITER line reads with another delimiter.
bool startsAfresh(TDbVendor dialect, const TSourceToken* lastSolid, bool defaultDelimiter) {
    // This holds for every dialect: if only blanks and comments came before, the lexer has met
    // nothing that could influence the line.
    if (lastSolid == nullptr) return true;
    switch (dialect) {
        case DbVOracle:
            // A "-" inside a SQL*Plus command is excluded because at the end of a line it
            // continues the command on the next one. A semicolon or a token with the command code
            // is accepted before that test is reached.
            return lastSolid->TokenType == ttSemicolon ||
                   lastSolid->TokenCode == kTokenCodeSqlplusCmd ||
                   (lastSolid->InSqlplusCmd && lastSolid->AsText != u"-");
        case DbVMysql:
            // Both conditions are needed. After DELIMITER $$ a semicolon merely ends a statement
            // inside a body, and a fresh reading from the next line would not know about the
            // changed delimiter.
            return defaultDelimiter && lastSolid->TokenType == ttSemicolon;
        default:
            // After a line ending in "a." the next line is refused, since the name there depends
            // on the dot. After a line ending in the identifier "a" it is accepted.
            switch (lastSolid->TokenType) {
                case ttKeyWord:
                case ttKeyWord_NotUsed:
                case ttReservedWord:
                case ttPlsqlKeyword:
                case ttDot:
                    return false;
                default:
                    return true;
            }
    }
}

}  // namespace

// Works in three steps: find the editor's line starts, walk the tokens to build spans and note
// what precedes each line, then turn those notes into flags. If the lexer throws or gives no token
// list, the result has no spans and each line keeps both flags.
EditorLexing Engine::LexForEditor(const QString& text, TDbVendor dialect) {
    EditorLexing lexed;
    // Tokens carry their line and column; the editor's own line starts place them, whatever
    // line ends the engine joined the lines with.
    QList<int> lineStart{0};
    // CR LF, lone LF and lone CR each count as one break. For "a\r\nb\nc" the index steps from the
    // CR at 1 to the LF at 2, giving the starts 0, 3 and 5.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        if (text[i] == u'\n' || text[i] == u'\r') lineStart.append(static_cast<int>(i + 1));
    }
    lexed.lineFlags.fill(LineAtTokenBoundary | LineRestartable, lineStart.size());

    // A reference to the map's slot, so the facade made on the next line is stored for the
    // following readings of this dialect.
    auto& reader = facades_->readers[dialect];
    if (!reader) reader = std::make_unique<TQuorinParser>(dialect);
    facades_->handStoredLists(*reader, dialect);
    TWideStringList lines;
    lines.SetText(toWide(text));
    if (lines.Count() == 0) return lexed;
    reader->SetSqlText(lines);
    try {
        // This only splits the text into tokens and does not parse it, so text with syntax errors
        // can be coloured while it is being typed.
        reader->SQLTextToTokenList();
    } catch (const std::exception&) {
        return lexed;
    }
    const TSourceTokenList* tokens = reader->GetSourceTokenList();
    if (tokens == nullptr) return lexed;

    // These three lists are indexed from 0 by line, whereas a token's LineNo counts from 1. Entry
    // 0, the start of the text, keeps its initial value.
    QList<bool> boundary(lineStart.size(), true);
    // The pointers lead into the reader's token list. They are used only within this call, before
    // the reader is given another text.
    QList<const TSourceToken*> lastSolidBefore(lineStart.size(), nullptr);
    QList<bool> defaultDelimiterAt(lineStart.size(), true);
    const TSourceToken* lastSolid = nullptr;
    bool defaultDelimiter = true;
    WideString delimiter;  // the text a DELIMITER line sets, gathered over its tokens
    int nextLine = 1;      // the next line start whose context is still to be noted
    for (int i = 0; i < tokens->Count(); ++i) {
        const TSourceToken& t = *tokens->GetItem(i);
        // Tokens placed outside the editor's lines are skipped, because the line number is used as
        // an index just below.
        if (t.LineNo < 1 || t.LineNo > lineStart.size()) continue;
        const int start = lineStart[t.LineNo - 1] + std::max(t.ColumnNo, 1) - 1;
        // Every line start up to this token sees the tokens before it.
        while (nextLine < lineStart.size() && lineStart[nextLine] <= start) {
            // A new delimiter takes effect at the first line start after its tokens. "$$" sets the
            // flag to false and ";" sets it back to true. Clearing the text afterwards lets later
            // lines keep that state until another DELIMITER line.
            if (!delimiter.empty()) {
                defaultDelimiter = delimiter == u";";
                delimiter.clear();
            }
            lastSolidBefore[nextLine] = lastSolid;
            defaultDelimiterAt[nextLine] = defaultDelimiter;
            ++nextLine;
        }
        // Blanks are dropped only after the loop above, since they too may move past line starts.
        // They give no span and do not replace the last solid token.
        if (isBlankToken(t)) continue;
        int endLine = t.LineNo - 1;
        int endColumn = std::max(t.ColumnNo, 1) - 1;
        const WideString& s = t.AsText;
        for (std::size_t k = 0; k < s.size(); ++k) {
            if (s[k] == u'\r' && k + 1 < s.size() && s[k + 1] == u'\n') ++k;
            if (s[k] == u'\r' || s[k] == u'\n') {
                ++endLine;
                endColumn = 0;
            } else {
                ++endColumn;
            }
        }
        if (endLine >= lineStart.size()) continue;
        for (int line = t.LineNo; line <= endLine; ++line) boundary[line] = false;
        // The limit keeps a span inside the editor's text even if the engine's token is longer
        // than what the editor holds there.
        const int end = std::min<int>(lineStart[endLine] + endColumn, static_cast<int>(text.size()));
        if (end > start) lexed.spans.append({start, end - start, classOf(t)});
        // Overwritten by each token that is not blank, so the value left after the loop belongs to
        // the last one.
        lexed.lastTokenAtEnd = end >= text.size();
        // A comment can clear a line's boundary flag but does not count as solid: the word before
        // it still decides whether a later line may start afresh.
        if (!t.IsComment()) lastSolid = &t;
        if (t.TokenCode == kCodeMySQLDelimiterText) delimiter += t.AsText;
    }
    // Line starts behind the last token, such as trailing empty lines, were not reached in the
    // loop; they take the final state, including a delimiter set on the last line read.
    for (; nextLine < lineStart.size(); ++nextLine) {
        if (!delimiter.empty()) {
            defaultDelimiter = delimiter == u";";
            delimiter.clear();
        }
        lastSolidBefore[nextLine] = lastSolid;
        defaultDelimiterAt[nextLine] = defaultDelimiter;
    }
    for (int line = 1; line < lineStart.size(); ++line) {
        int flags = 0;
        if (boundary[line]) {
            flags |= LineAtTokenBoundary;
            if (startsAfresh(dialect, lastSolidBefore[line], defaultDelimiterAt[line]))
                flags |= LineRestartable;
        }
        lexed.lineFlags[line] = flags;
    }
    return lexed;
}

QString Engine::EditorWords(TDbVendor dialect) {
    // The line break marks where one list ends, so moving a word from one list to the other
    // changes the text that callers compare. A dialect without lists gives just the line break.
    return GetCustomizedKeywords(dialect, true) + u'\n' + GetCustomizedKeywords(dialect, false);
}

EditorStyle Engine::StyleOf(EditorTokenClass kind) {
    const TKxHighlighterAttributes& a = *gFmtOpt->HighlighterAttributes[elementOf(kind)];
    EditorStyle style;
    // The engine's colour value passes through its HTML notation, which QColor parses, so the
    // engine's own colour layout need not be known here.
    style.foreground = QColor(QString::fromStdString(TKxHighlighterAttributes::ColorToHTML1(a.Foreground)));
    style.bold = a.StyleBold;
    style.italic = a.StyleItalic;
    style.underline = a.StyleUnderline;
    // Data types, functions and variables are the three classes for which this is false.
    style.windowBackground = kind != EditorTokenClass::DataType &&
                             kind != EditorTokenClass::Function &&
                             kind != EditorTokenClass::Variable;
    return style;
}

TDbVendor Engine::DbVendor() { return gFmtOpt->DbVendor; }
void Engine::SetDbVendor(TDbVendor vendor) { gFmtOpt->SetDbVendor(vendor); }
TOutputFmt Engine::OutputFmt() { return gFmtOpt->OutputFmt; }
int Engine::LineWidth() { return gFmtOpt->LineWidth; }
void Engine::SetLineWidth(int width) { gFmtOpt->SetLineWidth(width); }
int Engine::TabSize() { return gFmtOpt->TabSize; }
bool Engine::UseTab() { return gFmtOpt->UseTab; }
QString Engine::FontName() { return QString::fromStdString(gFmtOpt->HighlightingFontname); }
int Engine::FontSize() { return gFmtOpt->HighlightingFontsize; }

QString Engine::StatusInfo(const QString& templateTitle) {
    // The cast turns a negative value into a very large one, so the single comparison below
    // rejects values on both sides of the table. The word is then empty and the text starts with
    // "/".
    const auto vendor = static_cast<std::size_t>(gFmtOpt->DbVendor);
    const QString word = vendor < std::size(DbVendorStr) ? toQt(DbVendorStr[vendor]) : QString();
    return word + u'/' + QString::fromUtf16(GetOutputName(gFmtOpt->OutputFmt)) +
           QStringLiteral(", Format option:") + templateTitle;
}

bool Engine::IsHtmlFormat(TOutputFmt fmt) {
    return OutputHtmlSet.contains(fmt) || OutputHtml2Set.contains(fmt);
}
bool Engine::IsRtfFormat(TOutputFmt fmt) { return OutputRTFSet.contains(fmt); }

QString Engine::LoadTextFile(const QString& path) {
    TWideStringList lines;
    lines.LoadFromFile(std::filesystem::path(path.toStdString()));
    QString text;
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) text += toQt(lines.LineBreak());
        // The editors end their text at a NUL: a file holding one is refused, never cut.
        if (const qsizetype nul = toQt(lines[i]).indexOf(QChar(0)); nul >= 0)
            throw std::runtime_error(
                QStringLiteral("%1 holds a NUL character at line %2, column %3; it is not "
                               "opened, as the editor would lose the text after it.")
                    .arg(path)
                    .arg(i + 1)
                    .arg(nul + 1)
                    .toStdString());
        text += toQt(lines[i]);
    }
    // The loop puts breaks only between lines, so the closing one is added here when the file had
    // it; otherwise saving the text again would drop it.
    if (lines.Count() > 0 && lines.EndsWithLineBreak()) text += toQt(lines.LineBreak());
    return text;
}

void Engine::SaveTextFile(const QString& path, const QString& text) {
    // The byte array needs a name of its own because the view passed below points into it and must
    // stay valid until the file is written.
    const QByteArray bytes = text.toUtf8();
    ReplaceFileAtomically(std::filesystem::path(path.toStdString()),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Engine::SetDictionaryFile(const QString& path) { gFmtOpt->SetDictionaryFile(toWide(path)); }

bool Engine::RefreshDict() {
    // The existence test comes first, so with a missing file the dictionary held in the options is
    // left as it is.
    if (!FileExists(std::filesystem::path(ToUtf8(gFmtOpt->DictionaryFile)))) return false;
    gFmtOpt->RefreshDict();
    return true;
}

void Engine::SetCustomizedKeywords(const QString& text, TDbVendor vendor, bool keywords) {
    const CustomizedList* c = customizedOf(vendor);
    // The vendor is not mapped to its formatting facade first, so a call for Sybase ends here even
    // though the SQL Server facade formats that dialect.
    if (c == nullptr) return;
    const WideString words = toWide(text);
    TKxFmtOpt& opt = *gFmtOpt;
    (opt.*(keywords ? c->setKeywords : c->setNonkeywords))(words);
    // Only the formatting facade is updated now. The editors' facade of the same dialect takes the
    // new list from the options at its next LexForEditor.
    facades_->hand(*facades_->parsers.at(vendor), words, keywords);
}

QString Engine::GetCustomizedKeywords(TDbVendor vendor, bool keywords) {
    const CustomizedList* c = customizedOf(vendor);
    if (c == nullptr) return {};
    const TKxFmtOpt& opt = *gFmtOpt;
    return toQt(opt.*(keywords ? c->keywords : c->nonkeywords));
}

void Engine::PushCustomizedKeywords() {
    // Reaches the formatting facades only, and lists a facade already holds are skipped by hand().
    for (const CustomizedList& c : kCustomized)
        facades_->handStoredLists(*facades_->parsers.at(c.vendor), c.vendor);
}

// ---------------------------------------------------------------------------------------------

struct IniSettings::File {
    // Wrapped in a struct that the header only declares, so code that includes the header does not
    // see the engine's INI type.
    TKxIniFile ini;
};

IniSettings::IniSettings() : file_(std::make_unique<File>()) {}
IniSettings::~IniSettings() = default;

void IniSettings::Open(const QString& path) {
    const std::filesystem::path name(path.toStdString());
    try {
        file_->ini.LoadFromFile(name);
    } catch (const std::exception&) {
        // A load that failed may have left some entries behind, so the object is replaced by an
        // empty one. It then needs the name again so that Update knows which file to write.
        file_->ini = TKxIniFile();
        file_->ini.SetFileName(name);
    }
}

QString IniSettings::FileName() const {
    return QString::fromStdString(file_->ini.FileName().string());
}

QString IniSettings::ReadString(const QString& section, const QString& key,
                                const QString& def) const {
    return toQt(file_->ini.ReadString(toWide(section), toWide(key), toWide(def)));
}

int IniSettings::ReadInteger(const QString& section, const QString& key, int def) const {
    return file_->ini.ReadInteger(toWide(section), toWide(key), def);
}

bool IniSettings::ReadBool(const QString& section, const QString& key, bool def) const {
    return file_->ini.ReadBool(toWide(section), toWide(key), def);
}

void IniSettings::WriteString(const QString& section, const QString& key, const QString& value) {
    // This changes the copy in memory; the file on disk stays as it was until Update is called.
    file_->ini.WriteString(toWide(section), toWide(key), toWide(value));
}

void IniSettings::WriteBool(const QString& section, const QString& key, bool value) {
    file_->ini.WriteBool(toWide(section), toWide(key), value);
}

bool IniSettings::SectionExists(const QString& section) const {
    return file_->ini.SectionExists(toWide(section));
}

void IniSettings::EraseSection(const QString& section) { file_->ini.EraseSection(toWide(section)); }

bool IniSettings::Update(QString* error) {
    std::string reason;
    const bool ok = file_->ini.UpdateFile(&reason);
    // The reason is written only on failure, and a null pointer is accepted from callers that need
    // just the result. On success the caller's text is left untouched.
    if (!ok && error != nullptr) *error = QString::fromStdString(reason);
    return ok;
}

}  // namespace zant
