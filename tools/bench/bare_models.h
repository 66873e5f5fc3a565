#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Engine;
}

namespace bench {

/// The yardstick for drawing: a launch of the engine alone, whose scene holds nothing but a ground, a sun with soft
/// shadows, a camera as high as the battle's and 100 models of about 300 triangles in rows before it.
class BareModels {
public:
    static constexpr int Models = 100;

    BareModels();
    ~BareModels();

    void RunFrame();
    /// Of one model.
    int TrianglesPerModel() const { return trianglesPerModel; }

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Engine> launch;
    int trianglesPerModel = 0;
};

}  // namespace bench
