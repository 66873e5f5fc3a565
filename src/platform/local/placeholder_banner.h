#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace platform {

class PlaceholderAds;

/// The look of the placeholder's banner: a labelled strip along the bottom of the screen, as tall as the strip that
/// the layout keeps for a banner, in the banner's background colour. It sits on the root of its own canvas, which
/// takes touches in the strip alone. The placeholder makes it when it first shows the banner, keeps it across
/// scenes, and leaves it inactive while the banner is hidden.
class PlaceholderBanner final : public engine::Component, public engine::LayoutDriver {
public:
    /// The content file of its template.
    static constexpr const char* TemplatePath = "platform/placeholder_banner.json";

    void Fields(engine::FieldList& fields) override;

    void Attach(engine::Ref<PlaceholderAds> owner) { ads = owner; }
    /// Sizes the strip from the screen at each layout, so that it follows a new size or density at once.
    void DriveLayout(engine::RectTransform& rect, const engine::UiNodeState& state) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Refresh();

    engine::Ref<engine::RectTransform> strip;
    engine::Ref<engine::Image> background;
    engine::Ref<PlaceholderAds> ads;
};

}  // namespace platform
