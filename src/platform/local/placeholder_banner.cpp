/*
 * Draws the banner strip from the state of `PlaceholderAds`: each refresh copies the background
 * colour, or turns the object off when the banner is hidden or its owner is gone. The height is
 * set apart from that, in the layout pass.
 */
#include "platform/local/placeholder_banner.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "platform/local/banner_height.h"
#include "platform/local/placeholder_ads.h"

namespace platform {

void PlaceholderBanner::Fields(engine::FieldList& fields) {
    fields.Required("strip", strip);
    fields.Required("background", background);
}

void PlaceholderBanner::DriveLayout(engine::RectTransform&, const engine::UiNodeState&) {
    const engine::Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    const auto pixels = static_cast<float>(BannerHeight(engine::App().screen));
    // `BannerHeight` is in screen pixels while the strip is sized in canvas units: 150 pixels at a
    // scale of 3 make 50 units.
    strip->SetSizeDelta({0, pixels / scale});
}

void PlaceholderBanner::OnEnable() {
    Refresh();
}

void PlaceholderBanner::OnUpdate() {
    Refresh();
}

void PlaceholderBanner::Refresh() {
    if (!ads || !ads->IsBannerVisible()) {
        GetObject().SetActive(false);
        return;
    }
    background->SetColor(ads->BannerBackground());
}

CONTENT_TYPE(PlaceholderBanner);

}  // namespace platform
