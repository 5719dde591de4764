// Regular expressions over 8-bit (UTF-8) subjects, backed by PCRE2. Patterns are compiled once
// per thread and kept; every search runs under match, depth and heap limits, and a search that
// reaches a limit counts as no match. "." matches line ends too. Nothing here reads options.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zant {

/// RegExpr – searches a UTF-8 subject for the first match of a pattern (PCRE2 syntax).
/// Subjects that are not valid UTF-8 are searched too; invalid bytes never match a character.
class RegExpr {
public:
    /// Result of one search: the byte range of the whole match (match 0).
    struct Match {
        bool found = false;
        std::size_t start = 0;  ///< byte offset of the first byte of the match
        std::size_t end = 0;    ///< byte offset one past the last byte of the match
    };

    /// Searches `subject` for the first match of `pattern`; letter case is ignored when
    /// `caseless`. A pattern that does not compile, or a search that reaches a limit, gives
    /// `found` false.
    static Match Search(std::string_view pattern, std::string_view subject, bool caseless);

    /// True when `pattern` compiles; otherwise false and `error` (when given) holds the
    /// compiler's message with the offset of the fault.
    static bool Compiles(std::string_view pattern, bool caseless, std::string* error = nullptr);

    /// The most backtracking steps one search may take before it gives up (no match).
    static constexpr unsigned kMatchLimit = 2'000'000;
    /// The deepest nesting of backtracking one search may reach before it gives up.
    static constexpr unsigned kDepthLimit = 20'000;
    /// The most heap memory (KiB) one search may use for backtracking before it gives up.
    static constexpr unsigned kHeapLimitKiB = 64 * 1024;
};

}  // namespace zant
