// The XML of a long script's tree written a stretch at a time (see xmlformat_pieces.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "converter/pieces_lines.h"
#include "converter/sqlformat.h"

namespace zant {

class TCustomSqlStatement;

/// Scripts of at least twice this many UTF-16 units have their XML made a stretch of about
/// this size at a time.
inline constexpr std::size_t kXmlPieceUnits = std::size_t{1} << 15;

/// The XML of the script's tree as the facade of `vendor` writes it in one run, handed to
/// `sink` in UTF-8 pieces with CR LF line ends (WriteXmlText's text), while only a stretch of
/// about `pieceUnits` UTF-16 units is read at a time. Nothing is written and the result is
/// empty when the script is better read whole (no place to cut it, tokens that cannot all be
/// read, a run whose error table fills, runs that disagree about a cut).
std::optional<TFormatResult> WriteXmlInPieces(const TWideStringList& script, TDbVendor vendor,
                                              std::size_t pieceUnits,
                                              const std::function<void(std::string_view)>& sink);

/// What is done with each statement of a script read a stretch at a time.
using TStatementVisit = std::function<void(TCustomSqlStatement&)>;

/// Each statement of the script parsed as the facade of `vendor` parses it in one run and
/// handed to `visit`, in the script's order, then freed, while only a stretch of about
/// `pieceUnits` UTF-16 units is read at a time; the entries as that run keeps them. Empty when
/// the script is better read whole (as WriteXmlInPieces); statements may have been visited by
/// then.
std::optional<pieces::TEntryMerge> VisitStatementsInPieces(const TWideStringList& script,
                                                           TDbVendor vendor,
                                                           std::size_t pieceUnits,
                                                           const TStatementVisit& visit);

}  // namespace zant
