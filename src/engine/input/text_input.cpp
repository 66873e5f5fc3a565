/*
 * Holds typed entries until a frame takes them in as one batch, with text and editing keys in a
 * single list so that their order survives. The wanted flag bypasses the batch and changes at
 * once.
 */
#include "engine/input/text_input.h"

#include <vector>

#include "engine/core/frame_stage.h"
#include "engine/core/launch_state.h"

namespace engine {
namespace {

struct TextState {
    std::vector<TextInput::Entry> posted;
    std::vector<TextInput::Entry> thisFrame;
    bool wanted = false;
};

TextState& State() {
    return LaunchState<TextState>();
}

void TakePostedText() {
    TextState& state = State();
    state.thisFrame.swap(state.posted);
    // After the swap this list holds last frame's entries, which must not be delivered twice.
    state.posted.clear();
}

ENGINE_FRAME_STAGE(Messages, TakePostedText, -100);

}  // namespace

void TextInput::PostText(std::string utf8) {
    State().posted.push_back({std::move(utf8), Key::None});
}

void TextInput::PostKey(Key key) {
    State().posted.push_back({{}, key});
}

std::span<const TextInput::Entry> TextInput::ThisFrame() {
    return State().thisFrame;
}

bool TextInput::IsWanted() {
    return State().wanted;
}

void TextInput::SetWanted(bool wanted) {
    State().wanted = wanted;
}

}  // namespace engine
