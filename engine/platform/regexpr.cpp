// PCRE2 behind RegExpr: a per-thread cache of compiled patterns and one match context that
// carries the limits. Errors never escape: a bad pattern or a limit reached is "no match".
#include "platform/regexpr.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <unordered_map>

namespace zant {

namespace {

struct CodeDeleter {
    void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* c) const { pcre2_match_context_free(c); }
};

struct Compiled {
    std::unique_ptr<pcre2_code, CodeDeleter> code;  ///< null when the pattern does not compile
    std::string error;                              ///< the compiler's message when it does not
};

class PatternCache {
public:
    PatternCache() : context_(pcre2_match_context_create(nullptr)) {
        pcre2_set_match_limit(context_.get(), RegExpr::kMatchLimit);
        pcre2_set_depth_limit(context_.get(), RegExpr::kDepthLimit);
        pcre2_set_heap_limit(context_.get(), RegExpr::kHeapLimitKiB);
    }

    const Compiled& get(std::string_view pattern, bool caseless) {
        std::string key;
        key.reserve(pattern.size() + 1);
        key.push_back(caseless ? 'i' : 'c');
        key.append(pattern);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;

        Compiled compiled;
        uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOTALL;
        if (caseless) options |= PCRE2_CASELESS;
        int errorCode = 0;
        PCRE2_SIZE errorOffset = 0;
        compiled.code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()),
                                          pattern.size(), options, &errorCode, &errorOffset,
                                          nullptr));
        if (!compiled.code) {
            PCRE2_UCHAR buffer[256];
            pcre2_get_error_message(errorCode, buffer, sizeof buffer);
            compiled.error = reinterpret_cast<const char*>(buffer);
            compiled.error += " at offset " + std::to_string(errorOffset);
        }
        return cache_.emplace(std::move(key), std::move(compiled)).first->second;
    }

    pcre2_match_context* context() { return context_.get(); }

private:
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> context_;
    std::unordered_map<std::string, Compiled> cache_;
};

PatternCache& cache() {
    thread_local PatternCache instance;
    return instance;
}

}  // namespace

RegExpr::Match RegExpr::Search(std::string_view pattern, std::string_view subject, bool caseless) {
    Match result;
    PatternCache& patterns = cache();
    const Compiled& compiled = patterns.get(pattern, caseless);
    if (!compiled.code) return result;

    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(compiled.code.get(), nullptr));
    if (!data) return result;
    // An empty view may carry a null pointer, which PCRE2 refuses even for length 0.
    static const char kEmpty[] = "";
    const char* bytes = subject.empty() ? kEmpty : subject.data();
    const int rc = pcre2_match(compiled.code.get(), reinterpret_cast<PCRE2_SPTR>(bytes),
                               subject.size(), 0, 0, data.get(), patterns.context());
    // Negative codes cover no match and every limit reached: both count as no match.
    if (rc < 0) return result;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    result.found = true;
    result.start = ovector[0];
    result.end = ovector[1];
    return result;
}

bool RegExpr::Compiles(std::string_view pattern, bool caseless, std::string* error) {
    const Compiled& compiled = cache().get(pattern, caseless);
    if (!compiled.code && error) *error = compiled.error;
    return static_cast<bool>(compiled.code);
}

}  // namespace zant
