#pragma once

#include <string>

#include "engine/scene/container.h"

namespace engine {

/// One scene is loaded at a time, beside the objects that are kept across loads. A load waits for the end of the
/// frame, and the last one asked for in a frame wins.
class Scenes {
public:
    static constexpr int NoBuildIndex = -1;

    /// Throws for an index that the project file does not list, or for a scene whose content is bad.
    static void Load(int buildIndex);
    /// Loads "scenes/<name>.json", which need not be in the build.
    static void Load(const std::string& name);
    /// The same as `Load`, for a routine to await: it ends in the first frame after the scene has been swapped.
    static Routine LoadAndWait(int buildIndex);

    static int CountInBuild();
    static const std::string& CurrentName();
    static int CurrentBuildIndex();

    /// The loaded scene's container. Its parent is the application's, which lasts as long as the launch.
    static Container& CurrentContainer();

private:
    friend class Engine;

    /// Makes the project's application object, which is kept across loads and fills the application's container.
    static void CreateApplicationObject();
    static void FinishPendingLoad();
    static void UnloadEverything();
};

}  // namespace engine
