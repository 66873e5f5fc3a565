/*
 * Runs a coin flight as nested routines: one routine for the flight spawns the coins, and one for
 * each coin waits its turn, scatters the coin, moves it to the target and destroys it. The
 * flight's routine waits for its coins' routines before it calls back. Movement is done by tweens
 * that nobody awaits; the routines wait out the same number of seconds instead, so a changed tween
 * duration needs the same change in the wait beside it.
 */
#include "screens/score/coins_animator.h"

#include <vector>

#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "helpers/extensions/extensions.h"

namespace {

constexpr float ReferenceWidth = 1080;  ///< Pixels of the screen that the distances and speeds are given for.

/// Puts a coin at a world position in a way that the layout keeps: its offset from its anchors moves with it.
void PlaceCoin(engine::Transform& coin, engine::Vec3 position) {
    // Has to be read before the move, because the difference between the two local positions is
    // what shifts the anchored position. A coin whose local x goes from 100 to 130 gets 30 added
    // to its anchored x.
    const engine::Vec3 before = coin.LocalPosition();
    coin.SetPosition(position);
    if (const engine::Ref<engine::RectTransform> rect = coin.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2(coin.LocalPosition() - before));
    }
}

engine::Tween MoveCoin(engine::Transform& coin, engine::Vec3 from, engine::Vec3 to, float duration) {
    // The tween's callback runs after this function has returned, so it keeps a reference of its
    // own by value.
    const engine::Ref<engine::Transform> moved = coin;
    return engine::Tween::Value<engine::Vec3>(
        from, to, duration, [moved](engine::Vec3 at) { PlaceCoin(*moved, at); }, coin);
}

}  // namespace

CONTENT_TYPE(CoinsAnimator);

void CoinsAnimator::Fields(engine::FieldList& fields) {
    fields.Required("target", target);
    fields.Required("coinPrefab", coinPrefab);
    fields.Optional("delayBeforeAnimate", delayBeforeAnimate, engine::AtLeast(0));
    fields.Optional("popUpRadius", popUpRadius, engine::AtLeast(0));
    fields.Optional("popUpTime", popUpTime, engine::AtLeast(0));
    fields.Optional("popUpEase", popUpEase);
    fields.Optional("moveSpeed", moveSpeed, engine::AtLeast(1));
    fields.Optional("moveDelay", moveDelay, engine::AtLeast(0));
    fields.Optional("moveEase", moveEase);
    fields.Optional("pupUpScaleFromTo", pupUpScaleFromTo);
    fields.Optional("popIpScaleEase", popIpScaleEase);
}

void CoinsAnimator::Animate(engine::Vec3 spawnPosition, engine::Action onComplete) {
    StartRoutine(AnimateRoutine(CoinCount, spawnPosition, std::move(onComplete)));
}

float CoinsAnimator::GetScreenWidthCoefficient() {
    return static_cast<float>(engine::App().screen.width) / ReferenceWidth;
}

engine::Routine CoinsAnimator::AnimateRoutine(int count, engine::Vec3 spawnPosition, engine::Action onComplete) {
    // This first wait runs in real time, unlike the `Seconds` waits of the single coins.
    co_await engine::RealSeconds(delayBeforeAnimate);
    std::vector<engine::Routine> coins;
    coins.reserve(count);
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::Transform> coin = engine::Instantiate(coinPrefab, {.parent = target});
        PlaceCoin(*coin, spawnPosition);
        // The coins are all created in this one loop, stacked on the spawn position, and differ
        // only in the frames they wait: 1 for the first, 10 for the tenth.
        coins.push_back(ProcessCoinRoutine(coin, spawnPosition, i + 1));
    }
    engine::Routine all = Extensions::WaitAll(*this, std::move(coins));
    co_await all;
    if (onComplete) onComplete();
}

engine::Routine CoinsAnimator::ProcessCoinRoutine(engine::Ref<engine::Transform> coin, engine::Vec3 spawnPosition,
                                                  int waitFrames) {
    for (int frame = 0; frame < waitFrames; ++frame) co_await engine::NextFrame();
    co_await PopUpCoinRoutine(coin, spawnPosition);
    co_await MoveToDestinationRoutine(coin);
    coin->GetObject().Destroy();
}

engine::Routine CoinsAnimator::PopUpCoinRoutine(engine::Ref<engine::Transform> coin, engine::Vec3 spawnPosition) {
    // With the default radius of 150, a screen 540 pixels wide has a coefficient of 0.5 and
    // scatters its coins within 75 pixels.
    const float radius = popUpRadius * GetScreenWidthCoefficient();
    const engine::Vec2 point = engine::Random().InsideUnitCircle();
    const engine::Vec3 scattered = spawnPosition + engine::Vec3(point.x * radius, point.y * radius, 0);
    MoveCoin(*coin, spawnPosition, scattered, popUpTime).SetEase(popUpEase);
    co_await engine::Seconds(popUpTime);
    // Not awaited: the pop starts when the scatter ends and goes on while the coin already flies,
    // for 0.6 s with the default `popUpTime` of 0.3.
    engine::Tween::Scale(*coin, pupUpScaleFromTo.y, 2 * popUpTime).From(pupUpScaleFromTo.x).SetEase(popIpScaleEase);
}

engine::Routine CoinsAnimator::MoveToDestinationRoutine(engine::Ref<engine::Transform> coin) {
    // Read once as the flight starts, so a coin does not follow a target that moves later.
    const engine::Vec3 destination = target->Position();
    const float distance = glm::distance(coin->Position(), destination);
    // At the default speed of 2000 on a 1080-wide screen, 1000 pixels take 0.5 s. The lower bound
    // of 1 on `moveSpeed` in `Fields` keeps a zero speed out of this division.
    const float duration = distance / (moveSpeed * GetScreenWidthCoefficient());
    MoveCoin(*coin, coin->Position(), destination, duration).SetEase(moveEase).SetDelay(moveDelay);
    // The tween starts only after `moveDelay`, so the wait includes it; otherwise the caller would
    // destroy the coin before it arrived.
    co_await engine::Seconds(duration + moveDelay);
}
