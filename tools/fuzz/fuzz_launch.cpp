/*
 * Runs each input on a per-process temporary folder that the constructor empties, WriteFile fills
 * and Start launches on, keeping the files between launches.
 */
#include "fuzz_launch.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"

namespace {

/// The process's own data folder, which goes when the process ends.
struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("parapet-fuzz-" + std::to_string(getpid()));

    ~DataFolder() { Empty(); }
    void Empty() const {
        // This overload reports a file system error instead of throwing, as a throw from the
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const DataFolder& Folder() {
    static const DataFolder folder;
    return folder;
}

}  // namespace

FuzzLaunch::FuzzLaunch() {
    Folder().Empty();
    std::filesystem::create_directories(Folder().path);
}

void FuzzLaunch::WriteFile(std::string_view name, std::string_view bytes) {
    std::ofstream(Folder().path / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FuzzLaunch::Start() {
    // The old engine goes first; assignment alone would have both alive at once.
    engine.reset();
    engine = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = Folder().path});
    engine::Log::SetEcho(false);
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    // The precision bounds the print, as a string_view need not be null-terminated.
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}
