/*
 * Pauses, resumes, ends or counts many tweens at once by visiting the records of the launch's
 * `TweenRunner`. Each public call is a small visitor, run over all records or only over those
 * whose target matches. Ending goes through `End`, which either completes a tween with its
 * callbacks or just kills it.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_timeline.h"

namespace engine {
namespace {

template <class Visit>
void ForEachTween(Visit&& visit) {
    LaunchState<TweenRunner>().ForEach(visit);
}

template <class Visit>
void ForEachOf(Lifetime target, Visit&& visit) {
    ForEachTween([&](TweenRecord& record) {
        if (record.target == target) visit(record);
    });
}

void End(TweenRecord& record, bool complete) {
    if (complete) {
        // Completing runs the tween's callbacks while the walk over the runner is still going on.
        TweenTimeline::Complete(record);
    } else {
        record.Kill();
    }
}

/// The lifetimes of a tree, kept between calls so that a pool taking back its copies allocates nothing.
struct TreeKeys {
    std::vector<uint64_t> keys;
};

void CollectKeys(const Object& object, std::vector<uint64_t>& keys) {
    keys.push_back(object.GetLifetime().Key());
    for (const auto& component : object.Components()) keys.push_back(component->GetLifetime().Key());
    for (const Transform* child : object.GetTransform().Children()) CollectKeys(child->GetObject(), keys);
}

}  // namespace

void Tweens::PauseAll() {
    // For a tween that ignores this call the right side is false, so its flag keeps whatever value
    // it had; `ResumeAll` mirrors this with an and.
    ForEachTween([](TweenRecord& record) { record.paused |= !record.ignorePauseAll; });
}

void Tweens::ResumeAll() {
    ForEachTween([](TweenRecord& record) { record.paused &= record.ignorePauseAll; });
}

void Tweens::KillAll(bool complete) {
    ForEachTween([complete](TweenRecord& record) { End(record, complete); });
}

void Tweens::CompleteAll() {
    KillAll(true);
}

void Tweens::Pause(Lifetime target) {
    ForEachOf(target, [](TweenRecord& record) { record.paused = true; });
}

void Tweens::Resume(Lifetime target) {
    ForEachOf(target, [](TweenRecord& record) { record.paused = false; });
}

void Tweens::Kill(Lifetime target, bool complete) {
    ForEachOf(target, [complete](TweenRecord& record) { End(record, complete); });
}

void Tweens::Complete(Lifetime target) {
    Kill(target, true);
}

// Gathers the keys of the whole tree first, so that one walk over the tweens is enough however
// many objects it has. The buffer is shared, hence the clearing.
void Tweens::KillTweensOf(const Object& root) {
    std::vector<uint64_t>& keys = LaunchState<TreeKeys>().keys;
    keys.clear();
    CollectKeys(root, keys);
    // The binary search below needs the keys in order.
    std::ranges::sort(keys);
    ForEachTween([&](TweenRecord& record) {
        if (std::ranges::binary_search(keys, record.target.Key())) record.Kill();
    });
}

size_t Tweens::ActiveCount() {
    size_t count = 0;
    ForEachTween([&](TweenRecord&) { ++count; });
    return count;
}

}  // namespace engine
