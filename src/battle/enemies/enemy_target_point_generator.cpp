/*
 * Cuts the line between two local points into equal pieces and stores the centre of each. This
 * runs once on creation; a later call starts from an empty list, so centres never pile up.
 */
#include "battle/enemies/enemy_target_point_generator.h"

#include "engine/content/fields.h"
#include "engine/physics/box_collider.h"

CONTENT_TYPE(EnemyTargetPointGenerator);

void EnemyTargetPointGenerator::Fields(engine::FieldList& fields) {
    fields.Required("firstPoint", firstPoint);
    fields.Required("secondPoint", secondPoint);
    fields.Optional("targetPointsAmount", targetPointsAmount, engine::Between(1, 100));
    fields.Required("wallCollider", wallCollider);
}

void EnemyTargetPointGenerator::OnCreate() {
    GeneratePoints();
}

void EnemyTargetPointGenerator::GeneratePoints() {
    targetPoints.clear();
    const engine::Vec3 origin = GetTransform().Position();
    const engine::Vec3 a = origin + firstPoint;
    const engine::Vec3 b = origin + secondPoint;
    const float length = glm::length(b - a);
    // Coinciding ends would divide by zero; a zero direction puts every centre on `a` instead.
    const engine::Vec3 direction = length > engine::TinyLength ? (b - a) / length : engine::Vec3(0);
    if (targetPointsAmount <= 0) return;
    const engine::Vec3 step = direction * (length / static_cast<float>(targetPointsAmount));
    // Ends at x -4 and 4 with four slots give a step of 2 and centres at -3, -1, 1 and 3.
    for (int i = 0; i < targetPointsAmount; ++i) targetPoints.push_back(a + step / 2.f + step * static_cast<float>(i));
}
