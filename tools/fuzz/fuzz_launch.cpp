#include "fuzz_launch.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"

namespace {

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("parapet-fuzz-" + std::to_string(getpid()));
    return folder;
}

void RemoveDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder(), ignored);
}

}  // namespace

FuzzLaunch::FuzzLaunch() {
    static const bool removedAtExit = std::atexit(RemoveDataFolder) == 0;
    (void)removedAtExit;
    RemoveDataFolder();
    std::filesystem::create_directories(DataFolder());
}

FuzzLaunch::~FuzzLaunch() {
    engine.reset();
}

void FuzzLaunch::WriteFile(std::string_view name, std::string_view bytes) {
    std::ofstream(DataFolder() / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FuzzLaunch::Start() {
    engine.reset();
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = DataFolder()});
    engine::Log::SetEcho(false);
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}
