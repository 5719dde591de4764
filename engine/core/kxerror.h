// The engine's error class: every error the engine raises derives from EKxError, so callers that
// must keep running (the facade, a formatting run) catch one type and turn it into an error entry.
#pragma once

#include <string>

#include "platform/error.h"

namespace zant {

class TSourceToken;

/// EKxTokenError – an error raised at a token of the script (a grammar action that refuses a
/// word); the handler that turns it into an error entry names the token's place.
class EKxTokenError : public EKxError {
public:
    EKxTokenError(const std::string& message, const TSourceToken* at)
        : EKxError(message), Token(at) {}
    /// The token the error stands at; not owned, nullptr when unknown.
    const TSourceToken* Token;
};

}  // namespace zant
