#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/math.h"

namespace playtest {

/// Draws frames into picture files, on a hidden window of its own that needs no display.
class CameraShot {
public:
    /// Null when this build of the tool has no drawing. With `gizmos`, the pictures show the components' gizmos.
    static std::unique_ptr<CameraShot> Open(bool gizmos);
    virtual ~CameraShot() = default;

    /// Draws the current frame at that size into a PNG file. Throws when the file cannot be written.
    virtual void Save(const std::filesystem::path& file, engine::Vec2i size) = 0;
};

}  // namespace playtest
