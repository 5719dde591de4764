// The XML of a long script's tree written a stretch at a time (see xmlformat_pieces.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "converter/sqlformat.h"

namespace zant {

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

}  // namespace zant
