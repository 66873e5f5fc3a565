#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

/// The pop of a can-upgrade badge, shared by the weapon cards and the menu's upgrades button. Each call first ends
/// every tween of the badge, so that an earlier pop, pulse or shrink never runs on beside the new one. The tweens
/// ignore the battle's pause, as the screens' own do.
namespace UpgradeBadge {

/// Switches the badge on at scale 0 and grows it to 1 over 1 s, easing in-exponentially; then calls `popped`.
void PopIn(engine::Object& badge, engine::Action popped = {});
/// Shrinks the badge to 0 over 1 s, easing in-back, and then switches it off. A badge that is off stays off.
void PopOut(engine::Object& badge);
/// Ends every tween of the badge without completing it.
void Stop(engine::Object& badge);

}  // namespace UpgradeBadge
