#pragma once

#include <string>

namespace engine {

/// What became of an operation that can fail for reasons outside the program: a file, a text from elsewhere.
struct [[nodiscard]] Result {
    std::string error;  ///< Empty when it worked; otherwise what failed and why, for a log line.

    static Result Failure(std::string error) { return {std::move(error)}; }

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

}  // namespace engine
