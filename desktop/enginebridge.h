// The desktop program's only door to the engine: the seven facades and the formatting run, the
// options the window reads, the error table, the conversion back from host-language code, the
// editor's token classes and the INI file of the desktop settings. Everything else in desktop/
// speaks Qt and reaches the engine through this class; no formatting rule lives here.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <memory>

#include "core/kxbasetype.h"

namespace zant {

class TQuorinParser;

/// One row of the facade's error table, as the error list shows it.
struct EngineError {
    QString token;    ///< text of the token at the error
    int line = 0;     ///< 1-based line of the token
    int column = 0;   ///< 1-based column of the token (UTF-16 units)
    QString message;  ///< the message; for syntax errors the expected tokens
};

/// What one engine run gives back.
struct EngineRun {
    int result = 0;            ///< 0, the number of errors, or negative when the engine cannot run
    QString output;            ///< the output list's text
    QList<EngineError> errors; ///< the facade's error table after the run (at most 100 entries)
};

/// The nine token classes of the editors' highlighter, in the order of their styles.
enum class EditorTokenClass : int {
    Default, Comment, DataType, Function, Variable, Identifier, Keyword, Number, String, Symbol,
};

/// One coloured stretch of editor text, in UTF-16 units from the start of the text.
struct EditorSpan {
    int offset = 0;
    int length = 0;
    EditorTokenClass kind = EditorTokenClass::Default;
};

/// What the editors' highlighter knows of the start of a line of the text it read.
enum EditorLineFlag : int {
    /// No token runs across the line start (only blanks and line breaks may).
    LineAtTokenBoundary = 1,
    /// Reading may start afresh here: the tokens from this line on come out as they do when the
    /// whole text is read (the lexer keeps no state across it that a fresh start lacks).
    LineRestartable = 2,
};

/// The editor token classes of a stretch of text, and the flags of each of its line starts.
struct EditorLexing {
    QList<EditorSpan> spans;  ///< in text order, not overlapping
    QList<int> lineFlags;     ///< EditorLineFlag bits; one per line start, the text's own first
    /// Whether the last token that is not a blank or a line break reaches the end of the text:
    /// a comment, string or name may then go on beyond it.
    bool lastTokenAtEnd = false;
};

/// Colour and style of one editor token class, from the options' highlighting attributes.
struct EditorStyle {
    QColor foreground;
    bool bold = false, italic = false, underline = false;
    bool windowBackground = false;  ///< the class takes the window colour as background
};

/// Engine – the seven facades of the main window (Access, DB2, MySQL, SQL Server, generic,
/// Oracle, MDX, made in that order) and every call the desktop makes into the engine.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The facade vendor that formats a dialect (SQL Server and Sybase: SQL Server; Oracle,
    /// Informix, PostgreSQL, Firebird, Teradata: Oracle; generic, Netezza, GreenPlum, Hive:
    /// generic; the others their own).
    static TDbVendor ParserForVendor(TDbVendor vendor);
    /// The facade vendor whose tokens colour the editors: SQL Server, Oracle, MySQL and DB2 their
    /// own, every other dialect the generic one.
    static TDbVendor HighlighterDialect(TDbVendor vendor);

    /// One formatting request on the facade of the options' dialect: the facade takes the
    /// customized keyword lists the options hold for its dialect, the token event
    /// EH_IgnoreTableKeyword is installed for the run and removed afterwards, the text is set,
    /// and RunEngine runs. Engine exceptions reach the caller.
    EngineRun Format(const QString& sql, TOutputFmt fmt);
    /// The vendor of the facade the last Format used; for tests.
    TDbVendor LastFacadeVendor() const { return lastFacade_; }

    /// The text of the host-language code converted back to SQL (ofFromVB, ofFromCSharp,
    /// ofFromJava, ofFromPascal, ofFromPhp); the text unchanged for another format.
    static QString FromLanguage(const QString& code, TOutputFmt fmt);

    /// The engine's token classes of `text` read by the facade of `dialect`, for the editors.
    /// `text` starts at a line start of the editor's text where reading may start afresh (its
    /// start, or a line flagged LineRestartable by an earlier reading).
    EditorLexing LexForEditor(const QString& text, TDbVendor dialect);
    /// The customized keyword and non-keyword lists the editors of `dialect` read with; when
    /// they change, what the editors coloured must be read again.
    static QString EditorWords(TDbVendor dialect);
    /// Colour and style of a token class from the options' highlighting attributes.
    static EditorStyle StyleOf(EditorTokenClass kind);

    // Options the window reads or sets (gFmtOpt).
    static TDbVendor DbVendor();
    static void SetDbVendor(TDbVendor vendor);
    static TOutputFmt OutputFmt();
    static int LineWidth();
    static void SetLineWidth(int width);
    static int TabSize();
    static bool UseTab();
    static QString FontName();
    static int FontSize();
    /// Status panel 0: "<dialect word>/<output name>, Format option:<title>".
    static QString StatusInfo(const QString& templateTitle);
    static bool IsHtmlFormat(TOutputFmt fmt);
    static bool IsRtfFormat(TOutputFmt fmt);

    /// The text of a file: a byte-order mark of UTF-8 or UTF-16 decides, else valid UTF-8 is
    /// UTF-8 and anything else Windows-1252. Throws std::exception when it cannot be read, and
    /// when it holds a NUL character (the editors would end the text there); the message names
    /// its line and column.
    static QString LoadTextFile(const QString& path);
    /// Writes the text as UTF-8 without a mark, replacing the file atomically. Throws
    /// std::exception when it cannot be written.
    static void SaveTextFile(const QString& path, const QString& text);

    /// Reads an options file into the options; false when it is missing or unreadable. The
    /// dialect comes back as the file names it, also one the engine reads as the generic one.
    static bool ReadOptionsFile(const QString& path);
    /// The options' dictionary file := `path`.
    static void SetDictionaryFile(const QString& path);
    /// Reloads the options' dictionary file; false when that file does not exist.
    static bool RefreshDict();

    /// Stores a customized keyword (or non-keyword) list of SQL Server, Oracle, MySQL, Access or
    /// DB2 in the options and hands it to that facade; other dialects are ignored.
    void SetCustomizedKeywords(const QString& text, TDbVendor vendor, bool keywords);
    static QString GetCustomizedKeywords(TDbVendor vendor, bool keywords);
    /// Hands the ten stored lists to their facades.
    void PushCustomizedKeywords();

    // Options by their name in the engine's option catalogue (the setter's name without
    // "Set"), for the option pages. Values of Boolean, Integer, enumeration and character
    // options are integers (ordinals, character codes); a name the catalogue lacks reads 0 or
    // an empty text and is not stored.

    static bool HasOption(const char* name);
    /// Whether the option holds text (its value goes through OptionText/SetOptionText).
    static bool IsTextOption(const char* name);
    static qint64 OptionValue(const char* name);
    /// Stores through the option's setter (which keeps the changed flag).
    static void SetOptionValue(const char* name, qint64 value);
    static QString OptionText(const char* name);
    static void SetOptionText(const char* name, const QString& text);

    // The options file and the changed flag.
    static QString ConfigFile();
    static void SetConfigFile(const QString& path);
    /// Reads the options file; 0 when read, -1 otherwise (a load error included). As
    /// ReadOptionsFile, the dialect comes back as the file names it.
    static int ReadConfig();
    /// Saves the options file; 0 when saved, -1 otherwise.
    static int SaveConfig();
    /// Puts the options to the built-in defaults (the options file name stays).
    static void InitDefaultConfig();
    /// Writes the options into another file; 0 when saved, -1 otherwise.
    static int SaveConfigToFile(const QString& path);
    static bool IsDirty();
    static void SetDirty(bool value);
    /// The dialect's word of the options file ("mssql", "oracle", ...).
    static QString DbVendorWord(TDbVendor vendor);
    static void SetFontName(const QString& name);
    static void SetFontSize(int size);

    /// Colour and styles of one highlighting element of the HTML and RTF outputs.
    struct ElementAttributes {
        QColor foreground;
        bool bold = false, italic = false, underline = false, strikeout = false;
    };
    /// The style flags of an element, as SetElementStyle names them.
    enum class ElementStyle { Italic, Bold, Strikeout, Underline };
    /// The element's name without its "sfk" prefix (Identifer, Number, ...).
    static QString HighlightingElementName(int element);
    static ElementAttributes Element(int element);
    static void SetElementForeground(int element, const QColor& colour);
    static void SetElementStyle(int element, ElementStyle style, bool on);

private:
    struct Facades;
    std::unique_ptr<Facades> facades_;
    TDbVendor lastFacade_ = DbVGeneric;
};

/// PreviewFormatter – a SQL Server facade of its own that lays out the options dialog's sample
/// with the current options, whatever dialect they name.
class PreviewFormatter {
public:
    PreviewFormatter();
    ~PreviewFormatter();
    PreviewFormatter(const PreviewFormatter&) = delete;
    PreviewFormatter& operator=(const PreviewFormatter&) = delete;

    /// Formats `sql` as SQL output after handing the facade the SQL Server customized keyword
    /// and non-keyword lists; the text unchanged when the run reports errors or fails.
    QString Format(const QString& sql);

private:
    std::unique_ptr<TQuorinParser> parser_;
};

/// IniSettings – the desktop settings file, held whole in memory; unknown sections and keys
/// survive the rewrite.
class IniSettings {
public:
    IniSettings();
    ~IniSettings();
    /// Loads the file (a missing or unreadable file reads as empty) and remembers its name.
    void Open(const QString& path);
    QString FileName() const;
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    /// True for any integer other than 0; `def` when missing or not an integer.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteBool(const QString& section, const QString& key, bool value);
    bool SectionExists(const QString& section) const;
    void EraseSection(const QString& section);
    /// Writes the whole file atomically; false with the reason in `error` when it cannot.
    bool Update(QString* error = nullptr);

private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace zant
