#pragma once

#include <string>

#include "engine/engine.h"

/// The version, content folder and build settings of this build. The caller adds the data folder, screen and seed.
engine::EngineSettings DefaultEngineSettings();

/// Runs the game's start-up hooks around its first scene: the boot scene, unless another is named.
void LaunchGame(engine::Engine& engine, const std::string& firstScene = {});
