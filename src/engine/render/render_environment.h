#pragma once

#include "engine/render/render_settings.h"
#include "engine/scene/component.h"

namespace engine {

/// A scene's sky, ambient light, shadow colour and fog. It applies them to the render settings when it is enabled.
class RenderEnvironment final : public Component {
public:
    void Fields(FieldList& fields) override;

    const RenderSettings& Settings() const { return settings; }

private:
    void OnEnable() override;

    RenderSettings settings;
};

}  // namespace engine
