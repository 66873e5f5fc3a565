#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// The spray of coins that the end screens send from a reward counter into the coin counter. Ten coins burst out,
/// scatter a little and fly in one after another; once the last has arrived the caller is told, and pays.
///
/// Distances and speeds are given for a screen 1080 pixels wide and scaled by the actual width, so that the effect
/// looks the same on every screen. It lives on the persistent UI; a flight ends, unpaid and with its coins left where
/// they are, if that object is switched off meanwhile.
class CoinsAnimator final : public engine::Component {
public:
    static constexpr int CoinCount = 10;

    void Fields(engine::FieldList& fields) override;

    /// Starts the flight of ten coins from a world position and returns at once; `onComplete`, when given, runs after
    /// the last coin has arrived. Flights may overlap, each with its own coins and callback.
    void Animate(engine::Vec3 spawnPosition, engine::Action onComplete = {});

    /// The screen's width over 1080 pixels.
    static float GetScreenWidthCoefficient();

private:
    engine::Routine AnimateRoutine(int count, engine::Vec3 spawnPosition, engine::Action onComplete);
    /// Waits `waitFrames` frames so that the coins leave one frame apart, scatters the coin, flies it in, and
    /// destroys it.
    engine::Routine ProcessCoinRoutine(engine::Ref<engine::Transform> coin, engine::Vec3 spawnPosition, int waitFrames);
    engine::Routine PopUpCoinRoutine(engine::Ref<engine::Transform> coin, engine::Vec3 spawnPosition);
    engine::Routine MoveToDestinationRoutine(engine::Ref<engine::Transform> coin);

    engine::Ref<engine::Transform> target;      ///< The coin counter, and the parent of every coin.
    engine::Ref<engine::Transform> coinPrefab;  ///< One coin.
    float delayBeforeAnimate = 0;               ///< Seconds of real time before the coins appear.
    float popUpRadius = 150;                    ///< Radius of the scatter, in pixels of a 1080-wide screen.
    float popUpTime = 0.3f;                     ///< Seconds that the scatter lasts; the scale pop lasts twice as long.
    engine::Ease popUpEase = engine::Ease::OutQuad;
    float moveSpeed = 2000;  ///< Flight speed in pixels a second on a 1080-wide screen.
    float moveDelay = 0;     ///< Seconds before each coin's flight starts.
    engine::Ease moveEase = engine::Ease::InQuad;
    engine::Vec2 pupUpScaleFromTo{0.5f, 1};  ///< Uniform scale at which the pop starts (x) and ends (y).
    engine::Ease popIpScaleEase = engine::Ease::OutBack;
};
