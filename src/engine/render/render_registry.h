#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/launch_state.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class PostProcessVolume;

/// What there is to draw: the enabled cameras, lights, renderers and volumes of active objects. Each component enters
/// its list when it is enabled and leaves it when it is disabled, so a frame needs no search of the scene.
struct RenderRegistry {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> renderers;
    std::vector<PostProcessVolume*> volumes;

    template <class T>
    static void Enter(std::vector<T*>& list, T* item) {
        list.push_back(item);
    }
    /// Keeps the order of the others, so that whatever comes first stays first.
    template <class T>
    static void Leave(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

inline RenderRegistry& GetRenderRegistry() {
    return LaunchState<RenderRegistry>();
}

}  // namespace engine
