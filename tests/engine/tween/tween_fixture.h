#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

/// An engine with one object to tween, at the origin.
class TweenTest : public EngineTest {
protected:
    engine::Ref<engine::Object> object = engine::Object::Create("Mover");
    engine::Transform& transform = object->GetTransform();
};
