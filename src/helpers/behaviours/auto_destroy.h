#pragma once

#include "engine/scene/component.h"

/// Destroys its object a while after each enable, also when the object has been switched off meanwhile.
class AutoDestroy final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

private:
    void OnEnable() override;

    float delayInSeconds = 1;  ///< Seconds of game time.
};
