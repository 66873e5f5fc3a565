#pragma once

#include <stdexcept>

namespace desktop {

/// There is no display, no GL ES 3 context, or a shader or buffer could not be made. The message is one line.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace desktop
