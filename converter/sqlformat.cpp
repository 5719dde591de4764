// The single formatting call of the console and the batch converter.
#include "converter/sqlformat.h"
#include "converter/pieces_lines.h"
#include "converter/sqlformat_pieces.h"
#include "converter/xmlformat_pieces.h"

#include <algorithm>

#include "core/kxerror.h"
#include "core/kxfmtopt.h"
#include "core/kxlexlib.h"
#include "core/sourcetoken.h"
#include "core/sourcetokenlist.h"
#include "facade/parserfactory.h"
#include "facade/quorinparser.h"
#include "statements/kxscriptexplorer.h"

namespace zant {

namespace {
constexpr int32_t kCodeBlank = 259;
constexpr int32_t kCodeLineBreak = 260;

/// Every CR LF of a line-break token's text becomes the script's own line end.
WideString withLineBreak(const WideString& text, const WideString& lineBreak) {
    if (lineBreak == u"\r\n") return text;
    WideString out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += lineBreak;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// Gives the result the formatted lines, each to end with the script's line end. Lines without
/// a line break of their own are taken over as they are (joining and splitting them again would
/// give the same lines); otherwise the text is joined and split at every line break.
void takeFormattedLines(TWideStringList& formatted, TWideStringList& lines,
                        const WideString& lineBreak) {
    bool breaksInside = false;
    for (int i = 0; i < formatted.Count() && !breaksInside; ++i)
        breaksInside = formatted[i].find_first_of(u"\r\n") != WideString::npos;
    if (breaksInside) {
        lines.SetText(withLineBreak(formatted.Text(), lineBreak));
        return;
    }
    const WideString ownLineBreak = lines.LineBreak();
    const bool endsWithLineBreak = lines.EndsWithLineBreak();
    lines = std::move(formatted);
    lines.SetLineBreak(ownLineBreak);
    lines.SetEndsWithLineBreak(endsWithLineBreak);
}
}  // namespace

std::optional<TDbVendor> FacadeVendorFor(TDbVendor dialect) {
    switch (dialect) {
        case DbVMssql:
        case DbVSybase:
            return DbVMssql;
        case DbVOracle:
        case DbVInformix:
        case DbVPostgresql:
        case DbVfirebird:
        case dbvTeradata:
            return DbVOracle;
        case DbVGeneric:
        case DbvNetezza:
        case DbvGreenPlum:
        case DbVHive:
            return DbVGeneric;
        case DbVMysql:
        case DbVAccess:
        case DbVDB2:
        case DbVMdx:
            return dialect;
    }
    return std::nullopt;
}

bool HasFrontEnd(TDbVendor dialect, std::string& reason) {
    const std::optional<TDbVendor> vendor = FacadeVendorFor(dialect);
    if (!vendor) {
        reason = "No front end for the dialect number " + std::to_string(static_cast<int>(dialect));
        return false;
    }
    // The front-end registry answers; a facade made only to ask would cost a lexer.
    try {
        if (!TKxParserFactory::FrontEnd(*vendor).CreateLexer) {
            reason = "No front end for the dialect " +
                     ToUtf8(DbVendorStr[static_cast<int>(dialect)]) + " in this build";
            return false;
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    return true;
}

namespace {

/// The facade's dialect for the console's, or an error when it has no front end.
TDbVendor facadeVendor(TDbVendor dialect) {
    const std::optional<TDbVendor> vendor = FacadeVendorFor(dialect);
    if (!vendor) throw EKxError("No front end for the dialect");
    return *vendor;
}

/// The parser set up on the script (a table keyword read as a name is let through), and a
/// result that keeps the script's line ends. The parser takes the script's lines; the script
/// keeps its settings.
void prepare(TQuorinParser& parser, TWideStringList& script, TFormatResult& result) {
    pieces::setUpFacade(parser, TWideStringList());
    parser.SqlText.SwapLines(script);
    result.Lines.SetLineBreak(script.LineBreak());
    result.Lines.SetEndsWithLineBreak(script.EndsWithLineBreak());
}

}  // namespace

namespace {

/// A long script laid out as SQL, HTML or RTF a stretch at a time, so that its memory does not
/// grow with it; empty for a short one or one better formatted whole.
std::optional<TFormatResult> formatInPieces(const TWideStringList& script, TDbVendor dialect,
                                            const TTextSink* sink, TOutputFmt format = ofSql) {
    std::size_t units = 0;
    for (int i = 0; i < script.Count() && units < 2 * kPieceUnits; ++i)
        units += script[i].size() + 1;
    // HTML and RTF cost several times what SQL costs: a shorter script is laid out in stretches
    // of the XML's size, in turn.
    if (format != ofSql && units < 2 * kPieceUnits && units >= 2 * kXmlPieceUnits)
        return FormatSqlTextInPieces(script, facadeVendor(dialect), kXmlPieceUnits, 0, sink,
                                     format);
    if (units < 2 * kOneThreadPieceUnits) return std::nullopt;
    // The stretches run at once hold about half as much as one stretch run alone: each
    // worker's memory is kept for its next stretch. A script of a few stretches gets no more
    // workers than it has stretches of one thread's size, as each worker's heap has a cost of
    // its own.
    unsigned workers = PieceWorkers();
    if (units < 2 * kPieceUnits)
        workers = std::min(workers, static_cast<unsigned>(units / kOneThreadPieceUnits));
    const std::size_t size = workers == 0 ? kOneThreadPieceUnits : kPieceUnits / (2 * workers);
    return FormatSqlTextInPieces(script, facadeVendor(dialect), size, workers, sink, format, true);
}

/// The script formatted in one run; the run takes the lines of the `script` given.
TFormatResult formatWhole(TWideStringList script, TDbVendor dialect, TOutputFmt format);

std::size_t unitsOf(const TWideStringList& script) {
    std::size_t units = 0;
    for (int i = 0; i < script.Count(); ++i) units += script[i].size() + 1;
    return units;
}

}  // namespace

std::optional<TFormatResult> ObjectReportInPieces(const TWideStringList& script,
                                                  TDbVendor dialect, std::size_t pieceUnits) {
    // Each statement parsed, read by the explorer and freed, as in one run.
    auto explorer = std::make_unique<TKxScriptExplorer>();
    explorer->GenerateXml = false;
    explorer->CopyTokens = true;
    bool any = false;
    const std::optional<pieces::TEntryMerge> entries =
        VisitStatementsInPieces(script, facadeVendor(dialect), pieceUnits,
                                [&](TCustomSqlStatement& s) {
                                    any = true;
                                    explorer->AnalyzeStmt(&s);
                                });
    if (!entries) return std::nullopt;
    TFormatResult result;
    result.Lines.SetLineBreak(script.LineBreak());
    result.Lines.SetEndsWithLineBreak(script.EndsWithLineBreak());
    if (any) {
        explorer->FlattenDBList();
        // The objects go before the report's lines are made, so that the two are never held
        // at once.
        const WideString report = explorer->getObjectInfoInList();
        explorer.reset();
        result.Lines.SetText(report);
        result.Lines.SetEndsWithLineBreak(true);
    }
    if (!entries->empty()) {
        result.ErrorCount = std::max(entries->count(), 1);
        result.ErrorMessages = entries->messages();
    }
    return result;
}

void WriteLines(const TWideStringList& lines, const TTextSink& sink) {
    // One buffer written in large pieces: a string and a write for every line cost more than
    // the encoding.
    constexpr std::size_t kWriteSize = std::size_t{1} << 20;
    const std::string lineBreak = ToUtf8(lines.LineBreak());
    const int count = lines.Count();
    std::string buffer;
    buffer.reserve(kWriteSize + 4096);
    for (int i = 0; i < count; ++i) {
        AppendUtf8(buffer, lines[i]);
        if (i + 1 < count || lines.EndsWithLineBreak()) buffer += lineBreak;
        if (buffer.size() >= kWriteSize) {
            sink(buffer);
            buffer.clear();
        }
    }
    if (!buffer.empty()) sink(buffer);
}

TFormatResult FormatSqlText(const TWideStringList& script, TDbVendor dialect, TOutputFmt format) {
    if (format == ofSql || format == ofhtml || format == ofhtml2 || format == ofrtf)
        if (auto pieces = formatInPieces(script, dialect, nullptr, format))
            return std::move(*pieces);
    // A long script's object report is read a stretch at a time, so that its memory does not
    // grow with it.
    if (format == ofdbobject && unitsOf(script) >= 2 * kXmlPieceUnits)
        if (auto pieces = ObjectReportInPieces(script, dialect, kXmlPieceUnits))
            return std::move(*pieces);
    return formatWhole(script, dialect, format);
}

namespace {

/// WriteSqlOfSqlText of a script that is copied, or moved, into a run that formats it whole.
template <typename Script>
TFormatResult writeSql(Script&& script, TDbVendor dialect, const TTextSink& sink,
                       TOutputFmt format) {
    if (auto pieces = formatInPieces(script, dialect, &sink, format)) return std::move(*pieces);
    TFormatResult result = formatWhole(std::forward<Script>(script), dialect, format);
    WriteLines(result.Lines, sink);
    result.Lines.Clear();
    return result;
}

}  // namespace

TFormatResult WriteSqlOfSqlText(const TWideStringList& script, TDbVendor dialect,
                                const TTextSink& sink, TOutputFmt format) {
    return writeSql(script, dialect, sink, format);
}

TFormatResult WriteSqlOfSqlText(TWideStringList&& script, TDbVendor dialect,
                                const TTextSink& sink, TOutputFmt format) {
    return writeSql(std::move(script), dialect, sink, format);
}

namespace {

TFormatResult formatWhole(TWideStringList script, TDbVendor dialect, TOutputFmt format) {
    TQuorinParser parser(facadeVendor(dialect));
    TFormatResult result;
    prepare(parser, script, result);
    // A script whose tokens cannot all be read (an unterminated string, say) is not laid out:
    // the layout would rest on a wrong reading of it.
    const bool readable = parser.SQLTextToTokenList() == 0 && parser.GetErrorCount() == 0;
    int r = -1;
    // The XML envelope holds the errors of a script it cannot read itself.
    if (format == ofxml) {
        const WideString xml = parser.GetXmlText();
        result.Lines.SetText(xml);
        if (!readable) {
            result.ErrorCount = std::max(parser.GetErrorCount(), 1);
            result.ErrorMessages = parser.GetErrorMessages();
        }
        // The envelope holds the errors itself.
        return result;
    }
    // The statements are split from the tokens just read; reading the text again would give the
    // same tokens at the cost of a second pass.
    if (readable) parser.ReuseTokenListOnce();
    // The object report: the statements are parsed, not laid out, and the explorer reads the
    // names they collected. A statement that did not parse adds nothing; its errors are counted.
    // Each statement is read as soon as it is parsed and then freed: the explorer keeps copies
    // of the names, so the report costs the script's tokens and one statement at a time.
    if (format == ofdbobject) {
        TKxScriptExplorer explorer;
        explorer.GenerateXml = false;
        explorer.CopyTokens = true;
        bool any = false;
        const bool split =
            readable && parser.ForEachParsedStatement(
                            [&](TCustomSqlStatement& s, const TCustomQuorinParser::TStatementPlace&,
                                bool) {
                                any = true;
                                explorer.AnalyzeStmt(&s);
                            });
        if (split && any) {
            explorer.FlattenDBList();
            result.Lines.SetText(explorer.getObjectInfoInList());
            result.Lines.SetEndsWithLineBreak(true);
        }
        if (!split || parser.GetErrorCount() > 0) {
            result.ErrorCount = std::max(parser.GetErrorCount(), 1);
            result.ErrorMessages = parser.GetErrorMessages();
        }
        return result;
    }
    // Only the text of the run is wanted.
    parser.ReleaseTokensBeforeCheck = true;
    // Host-language code keeps the script's layout, so a script with a tokenizer error is still
    // written as code, each token escaped for its literal.
    if (readable || OutputLangSet.contains(format)) r = parser.ppv4(format);
    if (r >= 0) {
        takeFormattedLines(parser.GetFormattedSqlText(), result.Lines, script.LineBreak());
        result.ErrorCount = r;
        if (result.ErrorCount > 0) result.ErrorMessages = parser.GetErrorMessages();
        return result;
    }
    // A script the facade cannot read comes back as it was, so a caller that shows or saves the
    // text loses nothing; other formats than SQL get it escaped and framed for the format.
    const int errorCount = parser.GetErrorCount();
    const WideString errorMessages = parser.GetErrorMessages();
    parser.p4_outputverbatimscript(format);
    takeFormattedLines(parser.GetFormattedSqlText(), result.Lines, script.LineBreak());
    result.ErrorCount = std::max(errorCount, 1);
    result.ErrorMessages = errorMessages;
    return result;
}

}  // namespace

TFormatResult WriteXmlOfSqlText(const TWideStringList& script, TDbVendor dialect,
                                const std::function<void(std::string_view)>& sink) {
    // Every line end of the text (CR LF, CR or LF) becomes the script's, as splitting the text
    // into lines and writing them would make it; a CR LF may come in two pieces.
    const std::string lineBreak = ToUtf8(script.LineBreak());
    bool afterCr = false;
    std::string out;
    const auto write = [&](std::string_view piece) {
        out.clear();
        out.reserve(piece.size());
        for (const char c : piece) {
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n')
                out += lineBreak;
            else
                out += c;
        }
        sink(out);
    };
    const std::size_t scriptUnits = unitsOf(script);

    // A long script is read a stretch at a time, so that its memory does not grow with it.
    std::optional<TFormatResult> result;
    if (scriptUnits >= 2 * kXmlPieceUnits)
        result = WriteXmlInPieces(script, facadeVendor(dialect), kXmlPieceUnits, write);
    if (!result) {
        TQuorinParser parser(facadeVendor(dialect));
        result.emplace();
        TWideStringList lines = script;
        prepare(parser, lines, *result);
        const bool readable = parser.SQLTextToTokenList() == 0 && parser.GetErrorCount() == 0;
        // The tokens just read are the ones a second reading would give.
        if (readable) parser.ReuseTokenListOnce();
        // The elements are held while an error may still turn the text into the error element;
        // past a few times the script's size they are made a second time instead (see
        // WriteXmlText).
        parser.WriteXmlText(write, std::max<std::size_t>(std::size_t{1} << 20, 4 * scriptUnits));
        if (!readable) {
            result->ErrorCount = std::max(parser.GetErrorCount(), 1);
            result->ErrorMessages = parser.GetErrorMessages();
        }
    }
    // The text never ends with a line end of its own: the last line ends as the script's did.
    if (script.EndsWithLineBreak()) sink(lineBreak);
    result->Lines.SetLineBreak(script.LineBreak());
    result->Lines.SetEndsWithLineBreak(script.EndsWithLineBreak());
    return std::move(*result);
}

}  // namespace zant
