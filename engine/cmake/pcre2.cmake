# PCRE2 (8-bit library) for the regular-expression wrapper in engine/platform/regexpr.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
target_link_libraries(zant PUBLIC PkgConfig::PCRE2)
