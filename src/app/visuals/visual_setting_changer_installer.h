#pragma once

#include "app/visuals/visual_setting_changer.h"
#include "engine/scene/container.h"

/// Binds the changer on its object, so that the receivers beneath the same container can be injected with it.
class VisualSettingChangerInstaller final : public engine::Installer {
public:
    void Fields(engine::FieldList& fields) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<VisualSettingChanger> changer;
};
