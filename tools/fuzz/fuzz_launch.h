#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/engine.h"

/// A headless launch for one input of a fuzz target: an engine with no content and a quiet log, on a data folder of
/// the process's own that starts empty. The folder is beneath the system's temporary folder; pointing TMPDIR at a
/// memory file system keeps the synced writes of the readers cheap.
class FuzzLaunch {
public:
    FuzzLaunch();

    /// Puts a file into the data folder, for the launch that `Start` begins.
    static void WriteFile(std::string_view name, std::string_view bytes);
    /// Begins a launch on the data folder, ending the one before.
    void Start();

private:
    std::unique_ptr<engine::Engine> engine;
};

/// The input as a text.
inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with the input at fault when a reader breaks its promise.
void Require(bool holds, std::string_view promise);
