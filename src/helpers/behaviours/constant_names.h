#pragma once

#include <string_view>

// Names that content and code must spell alike.

class ObjectTags {
public:
    ObjectTags() = delete;
    static constexpr std::string_view Player = "Player";
};

class Animations {
public:
    Animations() = delete;
    static constexpr std::string_view Idle = "Idle";
};

class MaterialProperties {
public:
    MaterialProperties() = delete;
    static constexpr std::string_view Emission = "_EmissionColor";
};

/// Holds nothing yet.
class GameResources {
public:
    GameResources() = delete;
};
