// The error class of the platform layer and of the whole engine: callers that must keep running
// (the facade, a formatting run) catch this one type and turn it into an error entry.
#pragma once

#include <stdexcept>
#include <string>

namespace zant {

/// EKxError – an engine error; what() carries the message in UTF-8.
class EKxError : public std::runtime_error {
public:
    explicit EKxError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zant
