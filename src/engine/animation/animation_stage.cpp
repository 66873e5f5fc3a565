/*
 * Registers the frame's animation step, which runs the animators first and then the clip players,
 * all with the same Clock::Delta() seconds. Both lists come from the shared AnimationStage, which
 * an Animator joins when it is enabled.
 */
#include "engine/animation/animation_stage.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/frame_stage.h"

namespace engine {
namespace {

void AdvanceAnimation() {
    const float seconds = Clock::Delta();
    AnimationStage& stage = AnimationStage::Get();
    stage.animators.Run([=](Animator& animator) { animator.Advance(seconds); }, [](const Animator&) { return true; });
    stage.players.Run([=](ClipPlayer& player) { player.Advance(seconds); },
                      [](const ClipPlayer& player) { return player.IsPlaying(); });
}

ENGINE_FRAME_STAGE(Animation, AdvanceAnimation);

}  // namespace

AnimationStage& AnimationStage::Get() {
    return LaunchState<AnimationStage>();
}

}  // namespace engine
