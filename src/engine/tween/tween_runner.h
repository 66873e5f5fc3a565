#pragma once

#include <memory>
#include <vector>

#include "engine/core/launch_state.h"
#include "engine/tween/tween_record.h"

namespace engine {

/// Owns every tween of the launch and advances those that no sequence holds, once a frame, in the order they were
/// made. Tweens made during the advance begin to move in the next frame.
class TweenRunner {
public:
    TweenRecord& Create(Lifetime target, double duration, Place place);
    void Update();

    /// Calls `visit` on each tween that has not ended and that no sequence holds.
    template <class Visit>
    void ForEach(Visit&& visit) {
        // A callback may add tweens; those are left out.
        for (size_t i = 0, count = records.size(); i < count; ++i) {
            TweenRecord& record = *records[i];
            if (!record.dead && !record.parent) visit(record);
        }
    }

private:
    void Advance(TweenRecord& record);
    void RemoveEnded();

    std::vector<std::unique_ptr<TweenRecord>> records;
};

}  // namespace engine
