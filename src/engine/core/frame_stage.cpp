#include "engine/core/frame_stage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/guard.h"

namespace engine {
namespace {

struct Registered {
    FrameWork work;
    int order;
};

// Filled by static initialisers before `main`, and only read afterwards, so it is the same for every launch.
std::array<std::vector<Registered>, static_cast<size_t>(FrameStage::Count)>& Stages() {
    static std::array<std::vector<Registered>, static_cast<size_t>(FrameStage::Count)> stages;
    return stages;
}

}  // namespace

bool AddFrameWork(FrameStage stage, FrameWork work, int order) {
    std::vector<Registered>& list = Stages()[static_cast<size_t>(stage)];
    const auto after = std::ranges::upper_bound(list, order, {}, &Registered::order);
    list.insert(after, {work, order});
    return true;
}

void RunFrameStage(FrameStage stage) {
    for (const Registered& registered : Stages()[static_cast<size_t>(stage)]) {
        Guarded(Place::current(), registered.work);
    }
}

}  // namespace engine
