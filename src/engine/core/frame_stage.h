#pragma once

namespace engine {

/// The places in a frame where an engine module does its own work, in the order they come. The components' hooks and
/// the routines run between them; `Engine::RunFrame` has the whole list.
enum class FrameStage {
    Messages,     ///< Finished requests and platform messages, right after posted callbacks.
    Pointer,      ///< Pointer events, after the pending starts.
    PhysicsStep,  ///< Once for each physics step, after the components' step hooks: simulation, then contacts.
    Tweens,       ///< After the updates and the routines.
    Navigation,
    Animation,  ///< Animation and its events.
    Particles,
    SceneLoaded,  ///< Once after a scene has been composed and woken, before its first frame.
    Layout,       ///< Last, after destruction and scene loads; the caller then draws.
    Count
};

/// A module's work at one stage. It keeps no state of its own: whatever it needs lives in a `LaunchState`.
using FrameWork = void (*)();

/// Adds work to a stage, for the whole program. Call it in a static initialiser: `ENGINE_FRAME_STAGE` does.
/// Works at one stage run in the order of `order`, then of registration.
bool AddFrameWork(FrameStage stage, FrameWork work, int order = 0);

/// Runs the work of one stage. Each piece is guarded: an exception ends only that piece.
void RunFrameStage(FrameStage stage);

}  // namespace engine

/// Registers a module's work at a stage. It stands in the module's source file.
#define ENGINE_FRAME_STAGE(Stage, Function, ...)              \
    [[maybe_unused]] static const bool frameStage##Function = \
        ::engine::AddFrameWork(::engine::FrameStage::Stage, &Function __VA_OPT__(, ) __VA_ARGS__)
