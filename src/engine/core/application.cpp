/*
 * Derives screen measurements from a window, looks up build settings and queues callbacks for the
 * frame loop.
 */
#include "engine/core/application.h"

namespace engine {

Screen Screen::OfWindow(int width, int height) {
    const Vec2 size(width, height);
    // Density is pixels per 1/160 inch times 160: 540 pixels give 540 * 160 / 360 = 240.
    return {.width = width, .height = height, .dpi = size.x * 160 / 360, .safeArea = {0, 0, size.x, size.y}};
}

std::string Application::BuildSetting(std::string_view name) const {
    const auto found = buildSettings.find(name);
    return found == buildSettings.end() ? std::string() : found->second;
}

void Application::Post(Lifetime owner, Action callback, Place place) {
    posted.Subscribe(owner, std::move(callback), place);
}

}  // namespace engine
