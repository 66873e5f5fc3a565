#pragma once

#include "engine/core/event.h"

class BuffCardsHandler;
class UnlockWeaponController;

/// How battle-scene objects reach the persistent screens without being injected into them. Each announcement has one
/// list of subscribers for the whole launch; subscribers run at once, in the order they were added.
class UIProvider {
public:
    /// An enemy died and dropped this much experience.
    static engine::Event<int>& OnEnemyDied();
    /// The battle's buff-card handler is ready, before its first frame.
    static engine::Event<BuffCardsHandler&>& OnBuffCardsHandlerInitialize();
    /// The battle's weapon-unlock controller is ready, before its first frame and before it loads its saved state.
    static engine::Event<UnlockWeaponController&>& OnUnlockWeaponControllerInitialize();

private:
    struct State {
        engine::Event<int> enemyDied;
        engine::Event<BuffCardsHandler&> buffCardsHandlerInitialize;
        engine::Event<UnlockWeaponController&> unlockWeaponControllerInitialize;
    };

    static State& GetState();
};
