#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"

namespace engine {

/// A picture for images, drawn from SVG at whatever size it is shown. It is an ".svg" file, or a JSON asset that names
/// one and adds the borders that a sliced image keeps unstretched.
class Sprite final : public Asset {
public:
    void Fields(FieldList& fields) override;
    void OnValidate() override;
    void ReadFile(std::string contents) override;

    const std::string& Svg() const { return svg; }
    /// Its own size in canvas units, from the SVG's width and height or its view box.
    Vec2 Size() const { return size; }
    /// Left, bottom, right and top, in canvas units.
    Vec4 Border() const { return border; }

private:
    std::string file;
    Vec4 border{0};
    std::string svg;
    Vec2 size{0};
};

}  // namespace engine
