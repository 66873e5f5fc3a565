/*
 * Turns a weapon's barrels into the geometry of one volley. `GetAllDirections` picks the barrels,
 * has their fans worked out afresh, gathers the results and raises `OnGetDirection` with each
 * index. In turn mode the next barrel's index carries over from volley to volley.
 */
#include "battle/weapons/spread_controller.h"

#include <stdexcept>

#include "battle/weapons/spread_bullet_controller.h"
#include "engine/content/fields.h"

CONTENT_TYPE(SpreadController);

void SpreadController::Fields(engine::FieldList& fields) {
    fields.Optional("fireSequentually", fireSequentually);
    fields.Required("spreadBulletControllers", spreadBulletControllers);
}

void SpreadController::OnValidate() {
    // Firing in turn indexes the list and takes a remainder by its size, so an empty one would
    // break both.
    if (spreadBulletControllers.empty()) throw std::invalid_argument("a weapon needs at least one barrel");
}

std::vector<SpreadController::DirectionsInfo> SpreadController::GetAllDirections() {
    std::vector<DirectionsInfo> infos;
    if (fireSequentually) {
        const int index = spreadBulletControllerIndex;
        infos.push_back(InfoOf(index));
        OnGetDirection.Raise(index);
        // With three barrels the turn runs 0, 1, 2, then (2 + 1) % 3 = 0.
        spreadBulletControllerIndex = (index + 1) % static_cast<int>(spreadBulletControllers.size());
        return infos;
    }
    for (int index = 0; index < static_cast<int>(spreadBulletControllers.size()); ++index) {
        // Listeners find the fan already fresh; `InfoOf` works it out again after them.
        spreadBulletControllers[index]->UpdateDirections();
        OnGetDirection.Raise(index);
        infos.push_back(InfoOf(index));
    }
    return infos;
}

SpreadController::DirectionsInfo SpreadController::InfoOf(int index) {
    const SpreadBulletController& barrel = *spreadBulletControllers[index];
    const engine::Vec3 position = barrel.GetTransform().Position();
    // The fan is copied here, so later updates of the barrel leave this entry alone.
    return {position, barrel.ShootVFX(), GetDirectionsAt(index)};
}

const std::vector<engine::Vec3>& SpreadController::GetDirectionsAt(int index) {
    UpdateDirectionsAt(index);
    return spreadBulletControllers[index]->ShootDirections();
}

void SpreadController::UpdateAllDirections() {
    for (const engine::Ref<SpreadBulletController>& barrel : spreadBulletControllers) barrel->UpdateDirections();
}

void SpreadController::UpdateDirectionsAt(int index) {
    spreadBulletControllers[index]->UpdateDirections();
}
