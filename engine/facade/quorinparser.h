// TCustomQuorinParser, the engine's facade for one SQL dialect, and TQuorinParser, the class the
// programs create. This part holds the object with its settings and events, the error table, and
// the input side: loading a script, the substitution pass, tokenizing it into one token list with
// each dialect's token corrections, and tokenizing single texts for statements. Splitting,
// parsing and output build on it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/kxbasetype.h"
#include "core/kxcomponent.h"
#include "core/kxnodewriter.h"
#include "core/kxyacclib.h"
#include "facade/kxdbcmds.h"
#include "facade/parserfactory.h"
#include "nodes/u_nodes_simple.h"
#include "nodes/u_nodes_substvar.h"
#include "platform/linesstream.h"
#include "platform/streams.h"
#include "platform/widestringlist.h"
#include "statements/sqlstatement.h"

namespace zant {

class TKxCustomLexer;
class TKx_Node;
class TSourceToken;
class TSourceTokenList;

/// TCustomQuorinParser – the facade of one dialect. Owns its lexer, factory, recogniser, token
/// list, statements, text lists, streams and error table. Used by one thread at a time.
class TCustomQuorinParser : public TKxComponent {
public:
    /// Builds the facade for a vendor; DbVGeneric is stored as DbVMssql. A vendor without a
    /// front end raises EKxError and no facade exists. A dialect whose lexer is not built yet
    /// gives a facade whose runs fail with an error entry.
    explicit TCustomQuorinParser(TDbVendor vendor);
    ~TCustomQuorinParser() override;
    TCustomQuorinParser(const TCustomQuorinParser&) = delete;
    TCustomQuorinParser& operator=(const TCustomQuorinParser&) = delete;
    const char* ClassName() const override { return "TCustomQuorinParser"; }

    /// Drops InputStream; nothing else.
    virtual void Clear();

    // Queries.
    TDbVendor GetDbVendor() const { return DbVendor; }
    /// Always nullptr: a facade keeps no tree of its own.
    TKx_Node* GetRoot() const { return nullptr; }
    TKxStatementList& GetSqlStatements() { return SqlStatements; }
    TSourceTokenList* GetSourceTokenList() const { return SourceTokenList.get(); }
    /// FormattedSqlText; with CheckSyntaxOnly first emptied and given the one line
    /// "Current status is check syntax only,no formatted sql outputted!".
    TWideStringList& GetFormattedSqlText();
    WideString GetHeaderSourceCode() const { return {}; }
    /// The lexer of the whole script, made on first use from the front end the dialect had when
    /// the facade was built; nullptr while the dialect has none.
    TKxCustomLexer* GetLexer() const;
    /// The grammar parser of the dialect; nullptr while the dialect has none.
    TKxCustomParser* GetGrammarParser() const { return GrammarParser_.get(); }

    // Error table.
    int GetErrorCount() const { return ErrorCount_; }
    /// The entry i (0-based); entries 0..GetErrorCount()-1 are in use.
    const TSyntaxError& GetSyntaxError(int i) const {
        return SyntaxErrors_[static_cast<std::size_t>(i)];
    }
    /// Takes the next entry: the count grows by 1 up to 100 and stays there (the last entry is
    /// then overwritten). The count.
    int IncErrorCount();
    /// The error callback of the lexer: stores an entry (a negative column as 0) and answers
    /// aopContinue; a spmssqlrecover notice is stored only as the first entry.
    TActionOnParseError ParseErrorMessageHandle(TSyntaxParseError kind, const WideString& message,
                                                const WideString& tokenText, int line, int column);
    /// One line per entry, joined with CR LF: token text "(" line "," column ")" " expected
    /// token:" message; entries of kind spPpError or spPpDifferenceText read
    /// "pretty print error(" message ")".
    WideString GetErrorMessages() const;
    /// GetErrorMessages of the first `count` entries of a table.
    static WideString ErrorMessagesOf(const TSyntaxErrorArray& errors, int count);
    const TSyntaxErrorArray& GetSyntaxErrors() const { return SyntaxErrors_; }
    /// Whether a used entry has that kind.
    bool GetErrorByType(TSyntaxParseError kind) const;
    /// Copies all 100 entries; the count stays.
    void SetSyntaxErrors(const TSyntaxErrorArray& errors) { SyntaxErrors_ = errors; }

    // Setters.
    void SetSqlText(const TWideStringList& lines);
    void SetSqlfilename(const WideString& name) { Sqlfilename = name; }
    void SetFormattedSqlText(const TWideStringList& lines);
    void SetFormattedSqlfilename(const WideString& name) { FormattedSqlfilename = name; }
    void SetCheckSyntaxOnly(bool value) { CheckSyntaxOnly = value; }
    void SetIsCreateStatements(bool value) { IsCreateStatements = value; }
    void SetIsProcessSqlplusCmd(bool value) { IsProcessSqlplusCmd = value; }
    void SetIsProcessSubstitutionVar(bool value) { IsProcessSubstitutionVar = value; }
    /// Stores the value and hands it to the lexer, so "?" follows it from the next token on.
    void SetIsQMarkToIdent(bool value);
    void SetIsLinebreakInSql(bool value) { IsLinebreakInSql = value; }
    void SetKeepSqlWhenPp(bool value) { KeepSqlWhenPp = value; }
    void SetStreamCharSet(TKxStreamCharSet value) { StreamCharSet = value; }
    void SetKxCodePage(uint32_t value) { KxCodePage = value; }
    /// DelimiterChar, and the lexer's delimiter character and delimiter text.
    void SetDelimiterChar(WideChar value);
    /// Store the comma-separated word lists and hand them to the lexer.
    void Setcustomized_nonkeywords(const WideString& words);
    void Setcustomized_keywords(const WideString& words);

    void SetOnTokenlizerToken(TOnTokenlizerTokenEvent e) { OnTokenlizerToken = std::move(e); }
    void SetOnTokenlizerTokenError(TOnTokenlizerTokenErrorEvent e) {
        OnTokenlizerTokenError = std::move(e);
    }
    void SetAfterTokenlizer(TAfterTokenlizerEvent e) { AfterTokenlizer = std::move(e); }
    void SetOnGetRawSqlStatement(TOnGetRawSqlStatementEvent e) {
        OnGetRawSqlStatement = std::move(e);
    }
    void SetOnParserTokenEvent(TOnParserTokenEvent e) { OnParserTokenEvent = std::move(e); }
    void SetOnParserTokenError(TOnParserTokenErrorEvent e) { OnParserTokenError = std::move(e); }
    void SetOnBindVar(TOnBindVarEvent e) { OnBindVar = std::move(e); }
    void SetOnSqlVar(TOnSqlVarEvent e) { OnSqlVar = std::move(e); }
    void SetOnStatementField(TOnStatementFieldEvent e) { OnStatementField = std::move(e); }
    void SetOnStatementTable(TOnStatementTableEvent e) { OnStatementTable = std::move(e); }
    void SetOnFieldToken(TOnFieldTokenEvent e) { OnFieldToken = std::move(e); }
    void SetOnTableToken(TOnTableTokenEvent e) { OnTableToken = std::move(e); }
    void SetOnDatabaseToken(TOnDatabaseTokenEvent e) { OnDatabaseToken = std::move(e); }
    void setOnMetaDatabaseTableColumn(TOnMetaDatabaseTableColumn e) {
        OnMetaDatabaseTableColumn = std::move(e);
    }
    void SetAfterParseSql(TAfterParseSql e) { AfterParseSql = std::move(e); }
    void SetBeforeBeforeGenerateFormattedSQL(TBeforeGenerateFormattedSQL e) {
        BeforeGenerateFormattedSQL = std::move(e);
    }

    // Ready-made token handlers.
    /// OnParserTokenEvent handler: a TABLE (308) right after FROM (329) becomes an identifier
    /// (code 264, type unchanged); in Oracle (vendor 1) not when "(" follows it.
    void EH_IgnoreTableKeyword(TKxComponent* sender, TSourceToken*& token, int vendor);
    /// OnParserTokenError handler: a rejected keyword becomes an identifier (its code kept in
    /// OriginalTokenCode) and the grammar tries again; tokens below 300, and IDENTITY (528) in
    /// SQL Server, abort.
    void On_ParserTokenErrorKeywordToIdent(TKxComponent* sender, TSourceToken*& token, int vendor,
                                           const WideString& expected, TActionOnParseError& action,
                                           int& rollbackTokens, bool& rollbackState);

    // Script input and tokenizing.
    /// Loads and prepares the input, resets the lexer and the token list. 0 when ready, else the
    /// error count after one entry was added.
    int readsql();
    /// Runs the dialect's token builder over the prepared input, then fires AfterTokenlizer.
    /// Exceptions pass to the caller.
    void DoSQLTextToTokenList();
    /// Error count := 0; readsql; tokenizing. 0, or a negative number when reading (-count) or
    /// tokenizing (-1, entry "Tokenlizer error: " + message) failed.
    int SQLTextToTokenList();
    /// Lets the next GetRawSqlStatements take the tokens the last SQLTextToTokenList made
    /// instead of reading the text again. For a caller that tokenized without error and changed
    /// nothing since; any other call that reads or tokenizes text drops the promise.
    void ReuseTokenListOnce() { ReuseTokenList_ = true; }
    /// For a caller that wants only the text of a run (the console, the converter): the input's
    /// tokens are freed once the output is written, before the output check reads it back, so
    /// the two never take memory at the same time. The token list is empty after such a run.
    bool ReleaseTokensBeforeCheck = false;

    /// Where a run of the SQL output may be joined to the run of a neighbouring stretch of the
    /// same script (a long script is formatted a stretch at a time). Before the run: the input
    /// lines (1-based, ascending) at which a stretch may begin. After it: one entry for each such
    /// line whose first token begins a statement.
    struct TPieceMark {
        int line = 0;
        /// The statement follows another one, and the writer put nothing but line breaks (and
        /// their indentation) between the two: the output before `outputLine`/`outputColumn` is
        /// the previous statement's and everything before it, the rest this one's and after.
        bool clean = false;
        int outputLine = 0;    ///< 0-based line of the formatted text
        int outputColumn = 0;  ///< UTF-16 units into that line
        /// This statement and the one before: first token's line and column, last token's line
        /// and column (comments at its end included), number of tokens.
        std::array<int, 5> statement{};
        std::array<int, 5> previous{};
        bool previousStartsLine = false;  ///< nothing but blanks before it on its line
    };
    std::vector<int> PieceMarkLines;
    std::vector<TPieceMark> PieceMarks;
    /// The routines and types (upper case) that the rest of such a script defines: cased as
    /// the script's own names here too. `ExtraEnclosingNames` are those that SQL inside string
    /// literals learns of (the names found before the statements are read).
    const std::unordered_set<WideString>* ExtraDefinedNames = nullptr;
    const std::unordered_set<WideString>* ExtraEnclosingNames = nullptr;
    /// What a run found out about the script's own names, when RecordNames is set: the names
    /// it defines, those SQL inside its literals learns of, and the words that would be cased
    /// as such a name if it were one (`asked` in the script, `nestedAsked` inside literals).
    struct TNameRecord {
        std::unordered_set<WideString> defined, enclosing, asked, nestedAsked;
    };
    bool RecordNames = false;
    TNameRecord NameRecord;
    /// Fills the token with the lexer's next token, merging blanks at a line start into the line
    /// break before them and line breaks in a row into one; fires OnTokenlizerToken. The code.
    int GetANewSourceToken(TSourceToken*& token);
    /// Appends the tokens of a text, tokenized by a fresh lexer of the dialect, to `list`; the
    /// tokens are owned by `owner` (by the list when `owner` is nullptr and the list owns its
    /// tokens). No merging, no corrections, no events. Raises EKxError
    /// "In ParseStrToTokenList:" + message on failure; the tokens read so far stay.
    void ParseStrToTokenList(TKxComponent* owner, const WideString& text, TSourceTokenList* list,
                             TCodeSource source);
    /// Whether IsProcessSqlplusCmd is on and the word is one of the SQL*Plus command words.
    bool isvalidsqlpluscmd(const WideString& word) const;
    /// Whether the script runner reads a line that begins with the token as a command line: a
    /// command word, or a word that begins no statement (a command it does not know).
    bool readAsCommandAtLineStart(const TSourceToken* token) const;
    /// Whether index is within 1..last and the token before it is a line break whose text does
    /// not end with a blank.
    static bool IsValidPlaceForDivToSqlplusCmd(const TSourceTokenList* list, int index);
    /// The solid token before a token (see the implementation); nullptr when none.
    static TSourceToken* getprevsolidtoken(const TSourceToken* token);
    /// Changes nothing.
    void CheckSqlplusCmd(TCustomSqlStatement*) {}
    /// Gives the first n + 1 tokens with a code from 355 to 417 the object kind ttObjDataType.
    void FindDBObjectInSourceTokenList(int n);

    // Host-language code output (quorinparser_hostcode.cpp).
    /// Sets OutputVarname to varname for the run, writes the script in the format and
    /// restores the option; the text written (also left in FormattedSqlText).
    WideString DoToLang(const WideString& varname, TOutputFmt fmt);
    WideString ToCSharp(const WideString& varname);
    WideString ToCSharpStringBuilder(const WideString& varname);
    WideString ToVb(const WideString& varname);
    WideString ToVbStringBuilder(const WideString& varname);
    WideString ToJava(const WideString& varname);
    WideString ToJavaStringBuffer(const WideString& varname);
    WideString ToVc(const WideString& varname);
    WideString ToPascal(const WideString& varname);
    WideString ToPhp(const WideString& varname);
    WideString ToProc();
    WideString ToProCobol();

    // Splitting into raw statements.
    /// Reads, tokenizes and splits the script: the error count (0 or more), or a negative
    /// number when reading (-count), tokenizing or splitting (-1) failed.
    int GetRawSqlStatements();
    /// Runs the dialect's splitter over SourceTokenList; -1 without a token list.
    int DoGetRawSqlStatements();
    /// Reports a finished statement: OnGetRawSqlStatement, then appended to SqlStatements, its
    /// owner facade set and the facade's handlers copied into it.
    void DoOnGetRawSqlStatementEvent(TCustomSqlStatement* statement);
    /// The splitter of SQL Server, the generic dialect and Access; the error count.
    int DoMssqlGetRawSqlStatements();
    /// The MySQL splitter (quorinparser_split_mysql.cpp); the error count.
    int DoMySQLGetRawSqlStatements();
    /// The Oracle splitter (quorinparser_split_oracle.cpp): SQL*Plus lines, statements ended
    /// by ";" and PL/SQL units ended by a "/" or "." line.
    int DoOracleGetRawSqlStatements();
    /// The splitter of DB2; the error count.
    int DoDB2GetRawSqlStatements();
    /// The MDX splitter: statements end at ";"; SCOPE ... END SCOPE; is one statement.
    int DoMdxGetRawSqlStatements();
    /// Whether the token at index is a line break followed (over blanks and comments) by a word
    /// that can start a new statement after a statement of that type.
    bool IsValidForNewMssqlCmd(TSqlStatementType type, int index) const;

    // Parse run.
    /// DoParse.
    int Parse() { return DoParse(true); }
    int CheckSyntax() { return DoParse(true); }
    int ParseSqlStatements() { return DoParse(true); }
    /// Splits the script and parses each statement, copying its errors into the facade's table.
    /// A negative number when reading or tokenizing failed, else the error count.
    int DoParse(bool unused);
    /// Appends the statement's error entries to the facade's table.
    void CopyErrorMsg(const TCustomSqlStatement* statement);
    /// The texts of all statements without comments, separated by a line "-------".
    WideString _getrawtext();
    /// ppv4 with formatted SQL output.
    int PrettyPrint() { return ppv4(ofSql); }
    /// The texts of the statements that have a parse tree, rebuilt by one text visitor (so the
    /// tokens are numbered across the script), joined by CR LF; a statement with errors gives
    /// CR LF and its error messages instead.
    WideString GetTextFromParseTree();
    /// Checks that the text visitor numbered every token of the script but blanks and line
    /// breaks once and in order: one "pp error: " line in `text` and one spPpError entry per
    /// run of mismatching tokens. The number of runs.
    int CheckIterate(WideString& text);

    // Formatting run (quorinparser_format.cpp).
    /// The whole run: split, parse and lay out each statement into a record, run the script
    /// passes, fire BeforeGenerateFormattedSQL, write FormattedSqlText in the format and save it
    /// when FormattedSqlfilename is set. The negative result of the split (FormattedSqlText then
    /// emptied), else the error count after the run. Every run starts from a clean state.
    int ppv4(TOutputFmt fmt);
    int ppv3(TOutputFmt fmt) { return ppv4(fmt); }
    int ppv5(TOutputFmt fmt) { return ppv4(fmt); }
    /// Script passes over SourceTokenList and the records, in the order of the run.
    /// Default layout attributes from the source: blanks, line breaks, comments, no-format zones.
    void p3_preprocess();
    /// SQL Server with NoEmptyLinesBetweenMultiSetStmts: SET after SET (DECLARE after DECLARE)
    /// follows on the next line.
    void p4_removeEmptyLineBetweenSQL();
    /// Every statement starts a line; the last one (each one for host-language formats) ends
    /// without a line break.
    void p4_sqlbeginwithnewline(TOutputFmt fmt);
    /// Keeps, merges or removes empty lines of the source by the EmptyLines option.
    void p3_processEmptylines();
    /// A comment on lines of its own takes the indentation of the code after it.
    void p3_processComment();
    /// No blanks at the end of an output line.
    void p3_removespaceintheendofeachline();
    /// Tokens of a no-format zone get no layout of their own.
    void p3_process_noFormatToken();
    /// A routine that the script defines (after PROCEDURE, FUNCTION or PROC, or after END) or a
    /// type (after TYPE) is marked kRoutineNameFlag there and at every call or use as a data
    /// type in the script, so that all its occurrences take one letter case.
    void p3_markRoutineNames();
    /// The same passes over the live statements of SqlStatements (after a parse run) instead of
    /// records: source defaults, each statement's own layout, then the statement forms of the
    /// SET/DECLARE and statement-start passes and the remaining script passes.
    void p3_doppv3(TOutputFmt fmt);
    /// p4_removeEmptyLineBetweenSQL over the live statements (SET and DECLARE by their class).
    void p3_removeEmptyLineBetweenSQL();
    /// p4_sqlbeginwithnewline over the live statements.
    void p3_sqlbeginwithnewline(TOutputFmt fmt);
    /// Whether a layout step changed the SQL text itself (gFmtOpt->runRewrote()).
    bool sqlMaybeChangedAfterPP() const;
    /// Saves FormattedSqlText to FormattedSqlfilename (nothing without a name), atomically.
    /// With `flag` a warning line and an empty line go first. 0 on success; 1 when the save
    /// failed, with the text kept, the target untouched and an error entry holding the reason
    /// (so ppv4 returns non-zero).
    int Writepptexttofile(bool flag);

    // Formatted output writers (quorinparser_writer.cpp).
    /// Writes every record into FormattedSqlText, checks the output (ofSql), numbers the lines
    /// and wraps HTML in its outer element.
    void p4_outputformatsql(TOutputFmt fmt);
    /// FormattedSqlText := the script as it stands, escaped and framed for the format (HTML
    /// with its outer element, RTF with head and tail, host-language code wrapped as one
    /// statement); empty for a blank script. The output of a script that cannot be laid out,
    /// such as one the tokenizer could not read.
    void p4_outputverbatimscript(TOutputFmt fmt);
    /// The older writer: each live statement of SqlStatements written by its own p3_outputsql,
    /// joined, checked, numbered and wrapped as p4_outputformatsql does.
    void p3_outputformatsql(TOutputFmt fmt);
    /// Writes one record into the output buffer (the record's statement laid out, or verbatim).
    void p4_outputsql(TSimpleStmt& rec, TOutputFmt fmt, bool isFirst, bool isLast, int index);
    void p4_writetoken(TSourceToken* token, TOutputFmt fmt);
    void p4_writestring(const WideString& text, int len, bool asSeparator, TOutputFmt fmt,
                        bool breakable);
    void p4_writespace(int n, TOutputFmt fmt, bool atLineStart);
    void p4_writelinebreak(int n, TOutputFmt fmt);
    /// The HTML and RTF token writers (used by p4_writetoken for those formats).
    void p4_writetokeninhtml(TSourceToken* token, TOutputFmt fmt);
    void p4_writetokeninrtf(TSourceToken* token, TOutputFmt fmt);
    /// The RTF document head (font and colour tables) and its closing brace.
    void p4_writertfhead();
    void p4_writertftail();
    /// Whether compact mode may wrap before the token.
    static bool p4_isbreakable(TSourceToken* token);
    /// The output column where the token starts (the flag is not used).
    static int p4_TokenOffset(TSourceToken* token, bool flag = false);
    /// Width of the token on its line: last line of its text, its blanks after, and its blanks
    /// before when its text is on one line.
    static int p4_tokenlength(const TSourceToken* token);
    WideString p4_gettext() const { return OutputBuffer_; }
    void p4_resetText();

    // Output check and line numbers (quorinparser_writer.cpp).
    /// 0 when FormattedSqlText holds the input's tokens (or the check does not apply); -1 with
    /// "(line,col)" + token text in msg at the first difference.
    int ValidatePPText(WideString& msg);
    /// ValidatePPText's answer from the read back alone (the lexer over the output, then the
    /// split), without the scan first: the two roads held against each other by the tests.
    int ValidatePPTextByReadBack(WideString& msg);
    /// The output check's scan (quorinparser_outputscan.cpp): true when the output, walked
    /// beside the script's text, holds the script's tokens in a form the lexer reads as it read
    /// them (only blanks and line breaks moved where no token can join another, names and
    /// keywords re-cased, comments moved) with the same facts of the lines, so that the read back
    /// would find no difference; false when the scan cannot tell, and the read back decides.
    /// Serves T-SQL and the generic dialect.
    bool outputScansAsInput() const;
    void p4_addlinenumber(TOutputFmt fmt) { p3_addlinenumber(fmt); }
    /// Numbers the lines of FormattedSqlText in the format's markup.
    void p3_addlinenumber(TOutputFmt fmt);
    bool GetPPError() const { return GetErrorByType(spPpError); }
    bool GetPPDifferenceTextError() const { return GetErrorByType(spPpDifferenceText); }
    bool GetPPException() const { return false; }

    // Whole-script outputs (quorinparser_xml.cpp).
    /// Parses the script and returns the sqlscript XML envelope with each statement's element,
    /// or the error element when the facade holds errors.
    WideString GetXmlText();
    /// GetXmlText's text in UTF-8, handed to `sink` in pieces while little of the script is held
    /// in memory: each statement is parsed, turned into XML and freed before the next is parsed
    /// (no statement is left afterwards). An error anywhere makes the text the error element,
    /// so the statements' elements are held until the last statement has parsed; once they pass
    /// `holdLimit` bytes before the last statement they are dropped, and a script without errors
    /// is then read and parsed a second time, each element going to the sink as soon as it is
    /// made.
    void WriteXmlText(const std::function<void(std::string_view)>& sink, std::size_t holdLimit);
    /// Where a statement stands in the script: its first token's line and column, its last
    /// token's (comments at its end included) and its number of tokens; whether nothing but
    /// blanks stands before it on its line. All zero for a statement without tokens.
    struct TStatementPlace {
        std::array<int, 5> extent{};
        bool startsLine = false;
    };
    /// Splits the script and parses its statements one at a time, handing each with its place
    /// to `each` (`last` for the script's last statement) before it is freed; the entries of
    /// the split and the statements are the facade's, counted from zero. false when the split
    /// failed. Without `parse`, the statements are handed on as the split made them.
    bool ForEachParsedStatement(
        const std::function<void(TCustomSqlStatement&, const TStatementPlace&, bool last)>& each,
        bool parse = true);
    /// MySQL: the delimiter in force where line `line` (1-based) of the text read begins, as
    /// the splitter read the DELIMITER lines above it; empty for ";". The text's start carries
    /// MySQLStartDelimiter.
    WideString MySQLDelimiterAtLine(int line);
    /// ppv4 with fmt when it is an HTML format, else ofhtml; FormattedSqlText as one text.
    WideString ToHtml(TOutputFmt fmt);
    /// ppv4 with fmt when it is an RTF format, else ofrtf; FormattedSqlText as one text.
    WideString ToRTF(TOutputFmt fmt);
    /// ppv4 with oftxtmodifycase; FormattedSqlText as one text.
    WideString ToTextModifyCaseOnly();

    // Fields, in the facade's order.
    WideString Sqlfilename;
    TWideStringList SqlText;
    WideString FormattedSqlfilename;
    TWideStringList FormattedSqlText;
    TDbVendor DbVendor = DbVMssql;
    /// What the lexer reads while it tokenizes SqlText (its lines, where they stand); nullptr
    /// before and after.
    std::unique_ptr<TKxLinesStream> InputStream;
    bool CheckSyntaxOnly = false;
    /// The raw statements of the last split; owns them (slots may hold nullptr).
    TKxStatementList SqlStatements{true};
    bool IsCreateStatements = true;
    /// The substitution-variable handler of readsql; a public field without a setter.
    TOnSubstitutionVarEvent OnSubstitutionVar;
    bool IsProcessSqlplusCmd = false;
    bool IsProcessSubstitutionVar = false;
    bool IsLinebreakInSql = false;
    bool IsQMarkToIdent = true;
    TKxStreamCharSet StreamCharSet = kxcsAnsi;
    uint32_t KxCodePage = 0;
    bool KeepSqlWhenPp = true;
    WideChar DelimiterChar = u';';
    /// Every token of the script; owns them.
    std::unique_ptr<TSourceTokenList> SourceTokenList;
    WideString customized_nonkeywords;
    WideString customized_keywords;
    /// The statement the splitter is filling; not owned by this field.
    TCustomSqlStatement* CurrentSqlStatement = nullptr;
    TKxFindSqlstateType FindSqlState = stNormal;
    std::unique_ptr<TKxSqlCmds> SqlCmds;
    /// Ends a routine in the DB2 and MySQL splitters; kept from run to run.
    WideChar RoutineDelimiterChar = 0;
    /// MySQL: the delimiter in force where the text begins (a statement read again on its own
    /// after an earlier DELIMITER line); empty for ";".
    WideString MySQLStartDelimiter;

    // Events.
    TOnTokenlizerTokenEvent OnTokenlizerToken;
    TOnTokenlizerTokenErrorEvent OnTokenlizerTokenError;
    TAfterTokenlizerEvent AfterTokenlizer;
    TOnGetRawSqlStatementEvent OnGetRawSqlStatement;
    TOnParserTokenEvent OnParserTokenEvent;
    TOnParserTokenErrorEvent OnParserTokenError;
    TOnBindVarEvent OnBindVar;
    TOnSqlVarEvent OnSqlVar;
    TOnStatementFieldEvent OnStatementField;
    TOnStatementTableEvent OnStatementTable;
    TOnFieldTokenEvent OnFieldToken;
    TOnTableTokenEvent OnTableToken;
    TOnDatabaseTokenEvent OnDatabaseToken;
    TOnMetaDatabaseTableColumn OnMetaDatabaseTableColumn;
    TAfterParseSql AfterParseSql;
    TBeforeGenerateFormattedSQL BeforeGenerateFormattedSQL;

private:
    /// Adds an entry carrying only a message (kind spError, no token, position 0,0).
    void addMessageError(const WideString& message);
    /// Frees every statement of SqlStatements and empties it.
    void freeStatements();
    /// The start error of a splitter: an entry "Error when tokenlize" at the token, which opens
    /// an sstInvalid TUnknownSqlStatement.
    void startError(TSourceToken* token);
    /// Appends the token to SourceTokenList (GetANewSourceToken already set its list and index).
    void appendToken(TSourceToken* token);
    /// The per-dialect token builders.
    void DoMssqlSQLTextToTokenList();
    void DoOracleSQLTextToTokenList();
    void DoMySQLTextToTokenList();
    void DoDb2SQLTextToTokenList();
    void DoMdxTextToTokenList() { DoCommonSQLTextToTokenList(); }
    void DoCommonSQLTextToTokenList();

    /// Runs the statement's own layout; a layout that throws leaves an spPpError entry and
    /// false.
    bool layoutStatement(TCustomSqlStatement* statement);
    /// The text both writers start from: empty, or the script itself in the format
    /// (rawTextInFormat) when there is nothing to write statement by statement and the script
    /// is not blank.
    WideString outputWithoutStatements(bool noStatements, TOutputFmt fmt);
    /// The script as it stands, escaped and framed for the format: HTML markup escaped with
    /// "<br/>" line marks, RTF escaped between its head and tail, host-language code as
    /// HostCodeOfText writes it; SQL and the other text formats unchanged.
    WideString rawTextInFormat(TOutputFmt fmt);
    /// The empty lines that end the script, as the text that puts them after the last
    /// statement's line (text and HTML formats); empty when there are none.
    WideString trailingEmptyLines(TOutputFmt fmt) const;
    /// The place of the statement from `first` to `last` (comments at its end included); all
    /// zero without either.
    static TStatementPlace placeOf(const TSourceToken* first, const TSourceToken* last);
    static TStatementPlace placeOf(const TSimpleStmt& rec) {
        return placeOf(rec.getStartTokenInParser(), rec.getEndTokenIncludingCommentInParser());
    }
    /// The output line and column of each piece mark, from the offsets into the written text.
    void placePieceMarks(const WideString& result, const std::vector<std::size_t>& offsets);
    /// Appends the text of statement i of n, with an empty line between host-language pieces.
    static void appendStatementOutput(WideString& result, const WideString& text, std::size_t i,
                                      std::size_t n, TOutputFmt fmt);
    /// The last steps of both writers: FormattedSqlText set, the output check (ofSql), line
    /// numbers and the HTML outer element.
    void finishOutput(WideString result, TOutputFmt fmt);
    /// The fallback road of a record that did not parse: the statement laid out by the
    /// fallback formatter, tokenized again by `fresh`, whose tokens the record then points at.
    void layoutRecordByFallback(TSimpleStmt& rec, TCustomQuorinParser& fresh);
    /// MySQL: the delimiter in force at token `index` of `list` (empty for ";"); reads on from
    /// the last index asked for, so asking in order costs one pass over the list.
    WideString mysqlDelimiterInForce(const TSourceTokenList* list, int index);
    const TSourceTokenList* MySQLDelimiterScanList_ = nullptr;
    int MySQLDelimiterScanAt_ = 0;
    WideString MySQLDelimiterScanned_;
    /// The HTML outer element around FormattedSqlText.
    void wrapHtml(TOutputFmt fmt);
    TKxNodeWriter& writer();

    /// Text of the record being written (p4_gettext).
    WideString OutputBuffer_;
    /// Length of the current output line in compact mode.
    int32_t CompactColumn_ = 0;
    /// One record per raw statement; exists only during a run.
    std::vector<std::unique_ptr<TSimpleStmt>> Records_;
    /// Writes tokens into OutputBuffer_; made on first use.
    std::unique_ptr<TKxNodeWriter> Writer_;

    /// What the splitter made of one token of the script, before any statement parsed (the
    /// parse re-codes tokens): the output check reads the formatted text back through the
    /// splitter alone and compares these.
    /// Four bytes a token: the picture lives as long as the statements the split made.
    struct SplitToken {
        uint16_t code;  ///< kSplitCodeAbove: the code is kept in SplitCodesAbove_
        TTokenType type;
        bool startsStatement;  ///< the first token of a raw statement
    };
    static_assert(sizeof(SplitToken) == 4);
    static constexpr uint16_t kSplitCodeAbove = 0xFFFF;
    /// One entry per token of SourceTokenList, taken by ppv4 right after the split; empty when
    /// the run took no such picture.
    std::vector<SplitToken> SplitTokens_;
    /// The codes that do not fit a SplitToken, by token index in ascending order.
    std::vector<std::pair<int, int32_t>> SplitCodesAbove_;
    /// Takes the picture of SplitTokens_ from SourceTokenList and SqlStatements.
    void recordSplitTokens();
    /// The code the split gave token `index` of the picture.
    int32_t splitCode(int index) const;
    /// What the lexer itself made of one token of SourceTokenList, before the dialect's
    /// corrections and the split re-coded it (code 0xFFFF: too large to keep).
    struct LexedToken {
        uint16_t code;
        uint8_t type;
    };
    /// One entry per token of SourceTokenList, taken while it is tokenized; cleared by readsql.
    std::vector<LexedToken> LexedTokens_;
    /// Set by the T-SQL split when a script's first word started no statement and it looked at
    /// the first word of the next line (a name alone on a line before GO is a procedure call).
    bool SplitLookedPastFirstLine_ = false;
    /// The output check's quick road: true when the output, read by the lexer alone, gives the
    /// input's tokens and everything the dialect's corrections and split read of the lines is
    /// the same, so that the full read back would find no difference.
    bool outputReadsAsInput();
    /// ValidatePPText, with or without the scan before the read back.
    int validateOutput(WideString& msg, bool scanFirst);
    /// Frees the input's tokens for a caller that set ReleaseTokensBeforeCheck.
    void releaseTokensIfAsked();

    int ErrorCount_ = 0;
    TSyntaxErrorArray SyntaxErrors_{};
    std::unique_ptr<TKxParserFactory> ParserFactory_;
    /// The lexer maker of the dialect's front end, taken when the facade was built. A facade
    /// that never tokenizes (a question about the dialect, a check before the run) never makes
    /// its lexer; GetLexer makes it on first use.
    std::function<TKxCustomLexer*()> LexerMaker_;
    mutable std::unique_ptr<TKxCustomLexer> Lexer_;
    mutable bool LexerMade_ = false;
    /// Set by ReuseTokenListOnce, cleared by the next read or split.
    bool ReuseTokenList_ = false;
    /// Whether readsql applies RemoveLinebreakBeforeParse; off for the facades that read the
    /// lines as they stand (the output check reads the output as the database would).
    bool JoinsLines_ = true;
    /// RemoveLinebreakBeforeParse: SqlText's lines joined wherever the join keeps every token
    /// and statement of the script (see quorinparser_input.cpp).
    void joinLinesKeepingTokens();
    /// The dialect's grammar parser; nullptr while the dialect has none.
    std::unique_ptr<TKxCustomParser> GrammarParser_;
    std::unique_ptr<TKxMemoryStream> LexerOutput_;
    std::unique_ptr<TKxMemoryStream> LexerErrors_;
};

/// TQuorinParser – the facade the programs create; adds nothing.
class TQuorinParser : public TCustomQuorinParser {
public:
    using TCustomQuorinParser::TCustomQuorinParser;
    const char* ClassName() const override { return "TQuorinParser"; }
};

/// Formats a text with a temporary facade of the vendor: the formatted lines, each followed by
/// CR LF; when the run left errors, "Errors in generated sql:", CR LF, the error messages,
/// CR LF and the text as given.
WideString tidysql(const WideString& text, TDbVendor vendor);

// Host-language code output of one statement, used by the formatting driver.

/// The text of one token as it must stand inside a string literal of the format's language:
/// C#, Java, C++ and PHP escape "\" and the double quote with a backslash (PHP "$" too), VB
/// doubles the double quote (a VB literal has no escape character, so "\" stays as it is),
/// Pascal doubles the apostrophe. Characters that would end the literal in C# (U+0085, U+2028,
/// U+2029) become "\uXXXX"; in VB these line separators and the curly double quotes (which VB
/// reads as a double quote) become `" & ChrW(n) & "`. Line breaks inside the text (when
/// `lineBreaks`) become the language's escapes or constants so that the literal stays on one
/// line of code and keeps them: "\r\n" in C-like languages, `" & vbCrLf & "` in VB,
/// `'#13#10'` in Pascal. Other formats return the text unchanged.
WideString HostEscapeText(const WideString& text, TOutputFmt fmt, bool lineBreaks);

/// Escapes, in place, the tokens first..last (inclusive) of `list` for the format: every token
/// but line breaks and blanks goes through HostEscapeText, comments included (their line
/// breaks stay lines of code, those of other tokens become escapes). Returns 0.
int p4_PreProcessSourceTokenList(TSourceTokenList* list, int first, int last, TOutputFmt fmt);

/// Wraps the written text of one statement (`buffer`) for the format: the template's first
/// line, then every line between its before- and after-texts, each ending with CR LF. The
/// name is `varname` for index 0 and varname + index after it. `type` picks the Pro*C frame
/// ("EXEC SQL EXECUTE" for sstplsql_block). When the template's texts between two lines put
/// no line break into the built SQL (the Java, C++, PHP and Pascal defaults), the language's
/// line break opens the literal of every line after the first. Formats outside OutputLangSet
/// return the buffer; a buffer without lines gives an empty text.
WideString p4_tolang(const WideString& buffer, TOutputFmt fmt, const WideString& varname,
                     int index, TSqlStatementType type);

/// The head of an RTF document: the font table (the highlighting font and Times New Roman)
/// and the colour table (one entry per highlighting element's foreground), then a line break
/// and the paragraph defaults.
WideString RtfHeadText();

/// A text with no statement in it (comments only, or a script that could not be read) as code
/// of the format's language: escaped as comments are, its lines wrapped as the first statement's
/// would be. Formats without a template (Pro*C, COBOL, SQL, markup) return the text unchanged.
WideString HostCodeOfText(const WideString& text, TOutputFmt fmt, const WideString& varname);

}  // namespace zant
