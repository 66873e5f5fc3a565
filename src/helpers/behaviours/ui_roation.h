#pragma once

#include "engine/scene/component.h"

/// Turns its object about its own z axis for as long as it is enabled, continuing from the angle it has.
class UIRoation final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float rotationSpeed = 0;  ///< Degrees a second; a negative speed turns the other way.
};
