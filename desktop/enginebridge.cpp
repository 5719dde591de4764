// The desktop's calls into the engine: the only file of desktop/ that includes the engine's
// interface. It converts between Qt's strings and the engine's UTF-16 texts at its edge.
#include "desktop/enginebridge.h"

#include <array>
#include <map>

#include "zant.h"

namespace zant {

namespace {

WideString toWide(const QString& text) {
    return WideString(reinterpret_cast<const char16_t*>(text.utf16()),
                      static_cast<std::size_t>(text.size()));
}

QString toQt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

/// The engine's output lines joined with the line end of the input (CR LF when the input's
/// first line break is CR LF, LF otherwise), the last one ended only when the input's is.
QString joinLikeInput(const TWideStringList& lines, const QString& input) {
    const qsizetype lf = input.indexOf(u'\n');
    const qsizetype cr = input.indexOf(u'\r');
    const bool crlf = cr >= 0 && (lf < 0 || cr < lf) && input.mid(cr, 2) == QLatin1String("\r\n");
    const QString lineEnd = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) out += lineEnd;
        out += toQt(lines[i]);
    }
    if (lines.Count() > 0 && (input.endsWith(u'\n') || input.endsWith(u'\r'))) out += lineEnd;
    return out;
}

EditorTokenClass classOf(const TSourceToken& token) {
    const bool dataType = token.DBObjType == ttObjDataType;
    const bool function = token.DBObjType == ttObjFunction;
    switch (token.TokenType) {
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
        default:
            return EditorTokenClass::Symbol;
    }
}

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

struct CustomizedList {
    TDbVendor vendor;
    WideString TKxFmtOpt::*keywords;
    CustomizedSetter setKeywords;
    WideString TKxFmtOpt::*nonkeywords;
    CustomizedSetter setNonkeywords;
};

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

const CustomizedList* customizedOf(TDbVendor vendor) {
    for (const CustomizedList& c : kCustomized)
        if (c.vendor == vendor) return &c;
    return nullptr;
}

}  // namespace

/// The window's seven facades, and the facades that only read tokens for the editors (kept
/// apart so that colouring never replaces the last request's statements and errors).
struct Engine::Facades {
    std::map<TDbVendor, std::unique_ptr<TQuorinParser>> parsers;
    std::map<TDbVendor, std::unique_ptr<TQuorinParser>> readers;

    Facades() {
        for (TDbVendor v : {DbVAccess, DbVDB2, DbVMysql, DbVMssql, DbVGeneric, DbVOracle, DbVMdx})
            parsers[v] = std::make_unique<TQuorinParser>(v);
    }
};

Engine::Engine() : facades_(std::make_unique<Facades>()) {}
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
        default:
            return DbVGeneric;
    }
}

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
    lastFacade_ = ParserForVendor(gFmtOpt->DbVendor);
    TQuorinParser& parser = *facades_->parsers.at(lastFacade_);
    parser.SetOnParserTokenEvent([&parser](TKxComponent* sender, TSourceToken*& token, int v) {
        parser.EH_IgnoreTableKeyword(sender, token, v);
    });
    struct RemoveEvent {
        TQuorinParser& p;
        ~RemoveEvent() { p.SetOnParserTokenEvent(nullptr); }
    } removeEvent{parser};

    TWideStringList lines;
    lines.SetText(toWide(sql));
    parser.SetSqlText(lines);

    EngineRun run;
    TWideStringList output;
    if (fmt == ofxml) {
        run.result = parser.Parse();
        output.SetText(parser.GetXmlText());
    } else if (fmt == ofdbobject) {
        run.result = parser.Parse();
        if (parser.GetSqlStatements().Count() > 0) {
            TKxScriptExplorer explorer;
            explorer.GenerateXml = false;
            explorer.SetSqlStatements(&parser.GetSqlStatements());
            explorer.AnalyzeScript();
            explorer.FlattenDBList();
            output.SetText(explorer.getObjectInfoInList());
        }
    } else {
        run.result = parser.ppv4(fmt);
        output = parser.GetFormattedSqlText();
    }
    run.output = joinLikeInput(output, sql);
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
        default: return code;
    }
}

QList<EditorSpan> Engine::EditorSpans(const QString& text, TDbVendor dialect) {
    QList<EditorSpan> spans;
    auto& reader = facades_->readers[dialect];
    if (!reader) reader = std::make_unique<TQuorinParser>(dialect);
    TWideStringList lines;
    lines.SetText(toWide(text));
    if (lines.Count() == 0) return spans;
    reader->SetSqlText(lines);
    try {
        reader->SQLTextToTokenList();
    } catch (const std::exception&) {
        return spans;
    }
    const TSourceTokenList* tokens = reader->GetSourceTokenList();
    if (tokens == nullptr) return spans;

    // Tokens carry their line and column; the editor's own line starts place them, whatever
    // line ends the engine joined the lines with.
    QList<int> lineStart{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        if (text[i] == u'\n' || text[i] == u'\r') lineStart.append(static_cast<int>(i + 1));
    }
    for (int i = 0; i < tokens->Count(); ++i) {
        const TSourceToken& t = *tokens->GetItem(i);
        const EditorTokenClass kind = classOf(t);
        if (kind == EditorTokenClass::Default || t.LineNo < 1 || t.LineNo > lineStart.size())
            continue;
        const int start = lineStart[t.LineNo - 1] + std::max(t.ColumnNo, 1) - 1;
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
        const int end = std::min<int>(lineStart[endLine] + endColumn, static_cast<int>(text.size()));
        if (end > start) spans.append({start, end - start, kind});
    }
    return spans;
}

EditorStyle Engine::StyleOf(EditorTokenClass kind) {
    const TKxHighlighterAttributes& a = *gFmtOpt->HighlighterAttributes[elementOf(kind)];
    EditorStyle style;
    style.foreground = QColor(QString::fromStdString(TKxHighlighterAttributes::ColorToHTML1(a.Foreground)));
    style.bold = a.StyleBold;
    style.italic = a.StyleItalic;
    style.underline = a.StyleUnderline;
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
        text += toQt(lines[i]);
    }
    if (lines.Count() > 0 && lines.EndsWithLineBreak()) text += toQt(lines.LineBreak());
    return text;
}

void Engine::SaveTextFile(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    ReplaceFileAtomically(std::filesystem::path(path.toStdString()),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool Engine::ReadOptionsFile(const QString& path) {
    try {
        return gFmtOpt->ReadConfigFromFile(toWide(path)) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

void Engine::SetDictionaryFile(const QString& path) { gFmtOpt->SetDictionaryFile(toWide(path)); }

bool Engine::RefreshDict() {
    if (!FileExists(std::filesystem::path(ToUtf8(gFmtOpt->DictionaryFile)))) return false;
    gFmtOpt->RefreshDict();
    return true;
}

void Engine::SetCustomizedKeywords(const QString& text, TDbVendor vendor, bool keywords) {
    const CustomizedList* c = customizedOf(vendor);
    if (c == nullptr) return;
    const WideString words = toWide(text);
    TKxFmtOpt& opt = *gFmtOpt;
    (opt.*(keywords ? c->setKeywords : c->setNonkeywords))(words);
    TQuorinParser& parser = *facades_->parsers.at(vendor);
    if (keywords)
        parser.Setcustomized_keywords(words);
    else
        parser.Setcustomized_nonkeywords(words);
}

QString Engine::GetCustomizedKeywords(TDbVendor vendor, bool keywords) {
    const CustomizedList* c = customizedOf(vendor);
    if (c == nullptr) return {};
    const TKxFmtOpt& opt = *gFmtOpt;
    return toQt(opt.*(keywords ? c->keywords : c->nonkeywords));
}

void Engine::PushCustomizedKeywords() {
    const TKxFmtOpt& opt = *gFmtOpt;
    for (const CustomizedList& c : kCustomized) {
        facades_->parsers.at(c.vendor)->Setcustomized_keywords(opt.*c.keywords);
        facades_->parsers.at(c.vendor)->Setcustomized_nonkeywords(opt.*c.nonkeywords);
    }
}

// ---------------------------------------------------------------------------------------------

struct IniSettings::File {
    TKxIniFile ini;
};

IniSettings::IniSettings() : file_(std::make_unique<File>()) {}
IniSettings::~IniSettings() = default;

void IniSettings::Open(const QString& path) {
    const std::filesystem::path name(path.toStdString());
    try {
        file_->ini.LoadFromFile(name);
    } catch (const std::exception&) {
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
    if (!ok && error != nullptr) *error = QString::fromStdString(reason);
    return ok;
}

}  // namespace zant
