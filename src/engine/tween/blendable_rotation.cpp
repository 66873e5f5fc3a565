#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

/// Turns a transform by the change of its own turn since the last frame, so that others may turn it too.
class BlendableRotationAnimator final : public TweenAnimator {
public:
    BlendableRotationAnimator(Transform& transform, Vec3 degrees) : transform(transform), degrees(degrees) {}

    void Begin() override { applied = NoRotation; }

    void Apply(float eased, int loop) override {
        const Quat turn = FromEuler(degrees * (eased + static_cast<float>(loop)));
        transform.SetLocalRotation(turn * glm::inverse(applied) * transform.LocalRotation());
        applied = turn;
    }

private:
    Transform& transform;
    Vec3 degrees;
    Quat applied = NoRotation;  ///< The part of the transform's rotation that this tween has made.
};

}  // namespace

Tween Tween::BlendableLocalRotateBy(Transform& transform, Vec3 degrees, float duration) {
    return Create(transform, duration, std::make_unique<BlendableRotationAnimator>(transform, degrees));
}

}  // namespace engine
