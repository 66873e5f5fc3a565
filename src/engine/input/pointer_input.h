#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// The pointer as the platform reports it: the mouse, or the first finger on a phone. Positions are in screen pixels
/// from the lower-left corner. The window and the playtest tool post what happens between frames; the frame takes the
/// posted events in at its start, and the event system and the game read them from `FrameStage::Pointer` on.
class PointerInput {
public:
    enum class Phase { Down, Move, Up };

    struct Sample {
        Phase phase = Phase::Move;
        Vec2 position{0};
    };

    /// Queues an event for the next frame.
    static void Post(Phase phase, Vec2 position);

    /// Where the pointer was at its last event of this frame, or of an earlier one.
    static Vec2 Position();
    /// Whether the button or finger is down after this frame's events.
    static bool IsPressed();
    /// This frame's events, in the order they happened.
    static std::span<const Sample> ThisFrame();

    /// A phone can report several fingers; the game asks for the first alone.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
