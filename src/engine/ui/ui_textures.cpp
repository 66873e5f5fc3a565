/*
 * Keeps a growing table of texture descriptions, in which an id is simply an index. Entries are
 * not removed here, so ids stay valid, but adding one may move the table and leave references from
 * `Edit` or `Get` dangling. Sprites are looked up by address and rounded size, so repeated
 * requests share an entry.
 */
#include "engine/ui/ui_textures.h"

#include <cassert>
#include <map>

#include "engine/core/launch_state.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr int LargestTexture = 2048;

struct TextureState {
    // The one default entry, a single white pixel, takes index 0, so real textures start at 1.
    std::vector<UiTextures::Entry> entries{UiTextures::Entry{}};
    std::map<std::tuple<const Sprite*, int, int>, UiTextureId> sprites;
};

TextureState& State() {
    return LaunchState<TextureState>();
}

}  // namespace

int UiTextures::RoundSize(float pixels) {
    const int wanted = std::clamp(static_cast<int>(std::ceil(pixels)), 1, LargestTexture);
    if (wanted <= 16) return wanted;
    // Four steps per doubling: 16, 20, 24, 28, 32, 40, 48, ...
    int step = 4;
    while (step * 8 < wanted) step *= 2;
    return std::min((wanted + step - 1) / step * step, LargestTexture);
}

UiTextureId UiTextures::ForSprite(const Sprite& sprite, Vec2 pixels) {
    // Each side is rounded by itself, so the texture's proportions can differ from those asked
    // for: 100 x 33 becomes 112 x 40.
    const Vec2i size(RoundSize(pixels.x), RoundSize(pixels.y));
    TextureState& state = State();
    const auto key = std::make_tuple(&sprite, size.x, size.y);
    if (const auto found = state.sprites.find(key); found != state.sprites.end()) return found->second;
    Entry& entry = state.entries.emplace_back();
    entry.kind = Kind::Svg;
    entry.size = size;
    // Only the address is kept, so the sprite's string must stay alive and in place while the
    // entry is in use.
    entry.svg = &sprite.Svg();
    entry.version = 1;
    const auto id = static_cast<UiTextureId>(state.entries.size() - 1);
    state.sprites.emplace(key, id);
    return id;
}

UiTextureId UiTextures::AddAlpha(Vec2i size) {
    Entry& entry = State().entries.emplace_back();
    entry.kind = Kind::Alpha;
    entry.size = size;
    entry.pixels.assign(static_cast<size_t>(size.x) * size.y, 0);
    entry.version = 1;
    return static_cast<UiTextureId>(State().entries.size() - 1);
}

UiTextures::Entry& UiTextures::Edit(UiTextureId id) {
    assert(id < State().entries.size());
    // The version is left alone here; code that changes the pixels through this reference has to
    // raise it.
    return State().entries[id];
}

const UiTextures::Entry& UiTextures::Get(UiTextureId id) {
    return Edit(id);
}

size_t UiTextures::Count() {
    return State().entries.size();
}

}  // namespace engine
