#include "engine/tween/tween_runner.h"

#include "engine/core/clock.h"
#include "engine/core/frame_stage.h"
#include "engine/tween/tween_timeline.h"

namespace engine {
namespace {

void UpdateTweens() {
    LaunchState<TweenRunner>().Update();
}

}  // namespace

ENGINE_FRAME_STAGE(Tweens, UpdateTweens);

TweenRecord& TweenRunner::Create(Lifetime target, double duration, Place place) {
    TweenRecord& record = *records.emplace_back(std::make_unique<TweenRecord>());
    record.target = target;
    record.duration = std::max(duration, 0.0);
    record.place = place;
    return record;
}

void TweenRunner::Update() {
    ForEach([this](TweenRecord& record) {
        if (!record.target.IsAlive()) {
            record.Kill();
        } else if (!record.paused) {
            Advance(record);
        }
    });
    RemoveEnded();
}

void TweenRunner::Advance(TweenRecord& record) {
    try {
        TweenTimeline::Advance(record, record.realTime ? Clock::RealDelta() : Clock::Delta());
    } catch (...) {
        // A getter or setter failed: the tween cannot go on.
        LogCurrentException(record.place);
        record.Kill();
    }
}

void TweenRunner::RemoveEnded() {
    size_t kept = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i]->dead) std::swap(records[kept++], records[i]);
    }
    // One at a time, so that whatever a callback held may make tweens as it goes.
    while (records.size() > kept && records.back()->dead) {
        const std::unique_ptr<TweenRecord> ended = std::move(records.back());
        records.pop_back();
    }
}

}  // namespace engine
