#pragma once

#include "engine/animation/live_list.h"

namespace engine {

class Animator;
class ClipPlayer;

/// What the animation stage of the frame advances.
struct AnimationStage {
    LiveList<Animator> animators;
    LiveList<ClipPlayer> players;

    static AnimationStage& Get();
};

}  // namespace engine
