/*
 * Ends a tween together with its children, once, and expires their handles.
 */
#include "engine/tween/tween_record.h"

namespace engine {

void TweenRecord::Kill() {
    if (dead) return;
    dead = true;
    RenewLifetime();
    for (const SequenceItem& item : items) {
        if (item.tween) item.tween->Kill();
    }
}

}  // namespace engine
