#include "helpers/behaviours/auto_destroy.h"

#include "engine/prelude.h"

CONTENT_TYPE(AutoDestroy);

void AutoDestroy::Fields(engine::FieldList& fields) {
    fields.Optional("delayInSeconds", delayInSeconds);
}

void AutoDestroy::OnEnable() {
    // Each enable adds a destruction of its own; the first to fall due takes the object.
    GetObject().Destroy(delayInSeconds);
}
