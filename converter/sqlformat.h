// The one call that formats a script for the console and the batch converter: the dialect is
// mapped to the facade that serves it, the facade runs, and the text and error count come back.
// No file is read or written here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/kxbasetype.h"
#include "platform/widestring.h"
#include "platform/widestringlist.h"

namespace zant {

/// The result of one formatting run.
struct TFormatResult {
    /// The formatted script, one entry a line; its LineBreak and EndsWithLineBreak are the input
    /// script's. The input unchanged when the script could not be tokenized (as code for the host
    /// languages).
    TWideStringList Lines;
    /// 0 when the script formatted without errors, else the facade's error count (at least 1).
    int ErrorCount = 0;
    /// The facade's error lines (GetErrorMessages); empty when ErrorCount is 0.
    WideString ErrorMessages;
};

/// Where text written as it is made goes, in UTF-8 pieces.
using TTextSink = std::function<void(std::string_view)>;

/// Writes the lines to `sink` in UTF-8, each ended with the list's LineBreak, the last one only
/// when the list EndsWithLineBreak, in pieces of about a megabyte.
void WriteLines(const TWideStringList& lines, const TTextSink& sink);

/// The vendor of the facade that formats a dialect: SQL Server and Sybase the SQL Server facade;
/// Oracle, Informix, PostgreSQL, Firebird and Teradata the Oracle facade; Netezza, GreenPlum,
/// Hive and generic the generic facade; MySQL, Access, DB2 and MDX their own. Empty for a value
/// outside the enumeration.
std::optional<TDbVendor> FacadeVendorFor(TDbVendor dialect);

/// Whether a facade for the dialect can be made and has a tokenizer in this build. When not,
/// `reason` says why (in UTF-8).
bool HasFrontEnd(TDbVendor dialect, std::string& reason);

/// Formats the script with the facade of the dialect into the output format. For ofdbobject
/// the script is parsed, not laid out, and Lines hold the database-object report (every line
/// ended, empty when the script has no statement); ErrorCount counts the script's errors.
/// Raises EKxError when the dialect has no front end (check HasFrontEnd first).
TFormatResult FormatSqlText(const TWideStringList& script, TDbVendor dialect, TOutputFmt format);

/// FormatSqlText with ofdbobject over a script read a stretch of about `pieceUnits` UTF-16 units
/// at a time (FormatSqlText does so for a long script); empty when the script is better read
/// whole.
std::optional<TFormatResult> ObjectReportInPieces(const TWideStringList& script,
                                                  TDbVendor dialect, std::size_t pieceUnits);

/// FormatSqlText with `format` (ofSql, ofhtml, ofhtml2 or ofrtf), the text written to `sink`
/// (WriteLines of FormatSqlText's lines: the same bytes) instead of into Lines, which stay
/// empty. A long script's output is held in UTF-8 until it is written, not as a string for
/// every line.
TFormatResult WriteSqlOfSqlText(const TWideStringList& script, TDbVendor dialect,
                                const TTextSink& sink, TOutputFmt format = ofSql);
/// The same, taking the script's lines: a script formatted whole is not held twice.
TFormatResult WriteSqlOfSqlText(TWideStringList&& script, TDbVendor dialect,
                                const TTextSink& sink, TOutputFmt format = ofSql);

/// FormatSqlText with ofxml, the text written to `sink` in UTF-8 pieces as it is made instead of
/// into Lines (which stay empty): the same bytes as FormatSqlText's lines, each line ended with
/// the script's line end and the last one as the script's last line was. The statements are
/// parsed and freed one by one, and a long script is read a stretch at a time, so memory holds
/// a stretch's tokens and one statement's tree, not the trees of all statements and the whole
/// text.
TFormatResult WriteXmlOfSqlText(const TWideStringList& script, TDbVendor dialect,
                                const std::function<void(std::string_view)>& sink);

}  // namespace zant
