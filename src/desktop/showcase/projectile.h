#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace showcase {

/// A bullet that is gone as soon as it touches anything.
class Projectile final : public engine::Component, public engine::ContactHandler {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace showcase
