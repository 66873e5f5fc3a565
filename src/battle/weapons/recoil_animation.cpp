/*
 * Subscribes the derived class's kick to the event that names each firing barrel, from start to
 * destruction.
 */
#include "battle/weapons/recoil_animation.h"

#include "battle/weapons/spread_controller.h"
#include "engine/content/fields.h"

void RecoilAnimation::Fields(engine::FieldList& fields) {
    fields.Required("spreadController", spreadController);
    fields.Required("gunModels", gunModels);
}

void RecoilAnimation::OnStart() {
    spreadController->OnGetDirection.Subscribe(this, &RecoilAnimation::StartRecoilAnimation);
}

void RecoilAnimation::OnDestroy() {
    if (spreadController) spreadController->OnGetDirection.Unsubscribe(*this);
}

engine::Tween& RecoilAnimation::NewRecoil() {
    // Without this, the old sequence and the new one could both move one gun model.
    recoil.Kill();
    recoil = engine::Tween::Sequence(*this);
    return recoil;
}
