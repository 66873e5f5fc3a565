/*
 * Hands out events held in one launch-wide state object, not in a scene, so raisers and
 * subscribers share the same lists without knowing each other.
 */
#include "battle/level/ui_provider.h"

#include "engine/core/launch_state.h"

UIProvider::State& UIProvider::GetState() {
    return engine::LaunchState<State>();
}

engine::Event<int>& UIProvider::OnEnemyDied() {
    return GetState().enemyDied;
}

engine::Event<BuffCardsHandler&>& UIProvider::OnBuffCardsHandlerInitialize() {
    return GetState().buffCardsHandlerInitialize;
}

engine::Event<UnlockWeaponController&>& UIProvider::OnUnlockWeaponControllerInitialize() {
    return GetState().unlockWeaponControllerInitialize;
}
