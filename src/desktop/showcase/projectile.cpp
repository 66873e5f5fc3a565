/*
 * Destroys its own object at the first collision, whatever it struck.
 */
#include "desktop/showcase/projectile.h"

#include "engine/content/content_types.h"

namespace showcase {

CONTENT_TYPE(Projectile);

void Projectile::OnCollisionEnter(const engine::Collision&) {
    GetObject().Destroy();
}

}  // namespace showcase
