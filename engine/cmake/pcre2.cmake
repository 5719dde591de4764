# PCRE2 (8-bit library) for the regular-expression wrapper in engine/platform/regexpr.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
# Only the wrapper's source includes it, so the library's callers need not link it.
target_link_libraries(zant PRIVATE PkgConfig::PCRE2)
