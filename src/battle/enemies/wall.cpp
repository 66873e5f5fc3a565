#include "battle/enemies/wall.h"

#include "engine/content/fields.h"

CONTENT_TYPE(Wall);

void Wall::Fields(engine::FieldList& fields) {
    fields.Optional("wallHealth", wallHealth, engine::AtLeast(0));
}

void Wall::OnCreate() {
    currentWallHealth = wallHealth;
}

void Wall::TakeDamage(int damage, engine::Vec3 /*position*/) {
    currentWallHealth = std::max(0.f, currentWallHealth - static_cast<float>(damage));
}
