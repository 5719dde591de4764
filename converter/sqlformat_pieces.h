// Formatting a long script as SQL a stretch at a time (see sqlformat_pieces.cpp).
#pragma once

#include <cstddef>
#include <optional>

#include "converter/sqlformat.h"

namespace zant {

/// Scripts of at least this many UTF-16 units are formatted a stretch of about this size at a
/// time.
inline constexpr std::size_t kPieceUnits = std::size_t{1} << 20;
/// The stretch of one thread alone: a quarter of that. A run's tokens and nodes then stay
/// within the processor's last cache level, and the scans of a run that grow with its length
/// (an error statement looks for its tokens to the end of the run's list) stay short; less
/// than that, the statements read again as context around each stretch cost more than it saves.
inline constexpr std::size_t kOneThreadPieceUnits = kPieceUnits / 4;

/// The SQL output of the script formatted by the facade of `vendor` in stretches of about
/// `pieceUnits` UTF-16 units, the same lines and entries as one run over the whole script
/// gives; empty when the script is better formatted whole (it has no place to cut, its tokens
/// cannot all be read, an output check failed, compact mode or line numbers are on). With
/// `workers`, that many threads make the runs of the next stretches ahead; the result is the
/// same. With `fitWorkers`, fewer of them on a script of long statements, as many as
/// PieceWorkersForStatements gives, each with a stretch as much longer. With `sink`, the text
/// goes there (as WriteLines would write the lines) once the whole script is formatted, and the
/// result's Lines stay empty. `format`: ofSql, ofhtml, ofhtml2 or ofrtf (empty for any other),
/// whose text is framed as one run frames it.
std::optional<TFormatResult> FormatSqlTextInPieces(const TWideStringList& script, TDbVendor vendor,
                                                   std::size_t pieceUnits, unsigned workers,
                                                   const TTextSink* sink = nullptr,
                                                   TOutputFmt format = ofSql,
                                                   bool fitWorkers = false);

/// The workers for FormatSqlTextInPieces on this machine: none on one processor.
unsigned PieceWorkers();

/// For a script of `units` UTF-16 units and `statements` statements: at most `workers` and,
/// when there are any, at least one, so that the runs made ahead read no more than
/// kPieceUnits / 4 of context together. Each reads about the statement before its stretch and
/// the two after it, which on a script of long statements is as long as the stretch.
unsigned PieceWorkersForStatements(std::size_t units, std::size_t statements, unsigned workers);

}  // namespace zant
