#pragma once

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "helpers/routines/coroutine_options.h"

namespace Varnel::Helpers {

/// Front ends that move, scale and turn a transform: the host's own, or the one given. The start value is read at the
/// call, also for a link of a chain that starts later. Each step writes only the parts that `axis` selects: moves and
/// scales leave the others as they are at that moment, turns hold them at their start angles. Turns are linear in
/// degrees, without wrapping. Every front end has a started form and a chain form, as the interpolations have.
class CoroutineMoves : public CoroutineOptions {
public:
    /// To a point.
    static Item MoveTo(engine::Component& host, engine::Vec3 target, float time, Axis axis = Axis::ALL,
                       Space space = Space::World, engine::Action onEnd = {}, SettingsPtr settings = {});
    static Item MoveTo(engine::Component& host, engine::Transform& transform, engine::Vec3 target, float time,
                       Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                       SettingsPtr settings = {});
    static ChainItem MoveTo(engine::Component& host, bool chainHead, engine::Vec3 target, float time,
                            Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                            SettingsPtr settings = {});
    static ChainItem MoveTo(engine::Component& host, bool chainHead, engine::Transform& transform, engine::Vec3 target,
                            float time, Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                            SettingsPtr settings = {});

    /// By an offset from where it stands at the call.
    static Item MoveTo(engine::Component& host, float time, float x = 0, float y = 0, float z = 0,
                       Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                       SettingsPtr settings = {});
    static Item MoveTo(engine::Component& host, float time, engine::Transform& transform, float x = 0, float y = 0,
                       float z = 0, Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                       SettingsPtr settings = {});
    static ChainItem MoveTo(engine::Component& host, bool chainHead, float time, float x = 0, float y = 0, float z = 0,
                            Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                            SettingsPtr settings = {});
    static ChainItem MoveTo(engine::Component& host, bool chainHead, float time, engine::Transform& transform,
                            float x = 0, float y = 0, float z = 0, Axis axis = Axis::ALL, Space space = Space::World,
                            engine::Action onEnd = {}, SettingsPtr settings = {});

    /// The local scale.
    static Item ScaleTo(engine::Component& host, engine::Vec3 target, float time, Axis axis = Axis::ALL,
                        engine::Action onEnd = {}, SettingsPtr settings = {});
    static Item ScaleTo(engine::Component& host, engine::Transform& transform, engine::Vec3 target, float time,
                        Axis axis = Axis::ALL, engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem ScaleTo(engine::Component& host, bool chainHead, engine::Vec3 target, float time,
                             Axis axis = Axis::ALL, engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem ScaleTo(engine::Component& host, bool chainHead, engine::Transform& transform, engine::Vec3 target,
                             float time, Axis axis = Axis::ALL, engine::Action onEnd = {}, SettingsPtr settings = {});

    /// To Euler angles, in degrees.
    static Item RotateTo(engine::Component& host, float time, engine::Vec3 target, Axis axis = Axis::ALL,
                         Space space = Space::World, engine::Action onEnd = {}, SettingsPtr settings = {});
    static Item RotateTo(engine::Component& host, float time, engine::Transform& transform, engine::Vec3 target,
                         Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                         SettingsPtr settings = {});
    static ChainItem RotateTo(engine::Component& host, bool chainHead, float time, engine::Vec3 target,
                              Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                              SettingsPtr settings = {});
    static ChainItem RotateTo(engine::Component& host, bool chainHead, float time, engine::Transform& transform,
                              engine::Vec3 target, Axis axis = Axis::ALL, Space space = Space::World,
                              engine::Action onEnd = {}, SettingsPtr settings = {});

    /// By so many degrees from the Euler angles at the call.
    static Item Rotate(engine::Component& host, float time, engine::Vec3 value, Axis axis = Axis::ALL,
                       Space space = Space::World, engine::Action onEnd = {}, SettingsPtr settings = {});
    static Item Rotate(engine::Component& host, float time, float x = 0, float y = 0, float z = 0,
                       Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                       SettingsPtr settings = {});
    static Item Rotate(engine::Component& host, float time, engine::Transform& transform, engine::Vec3 value,
                       Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                       SettingsPtr settings = {});
    static Item Rotate(engine::Component& host, float time, engine::Transform& transform, float x = 0, float y = 0,
                       float z = 0, Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                       SettingsPtr settings = {});
    static ChainItem Rotate(engine::Component& host, bool chainHead, float time, engine::Vec3 value,
                            Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                            SettingsPtr settings = {});
    static ChainItem Rotate(engine::Component& host, bool chainHead, float time, float x = 0, float y = 0, float z = 0,
                            Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                            SettingsPtr settings = {});
    static ChainItem Rotate(engine::Component& host, bool chainHead, float time, engine::Transform& transform,
                            engine::Vec3 value, Axis axis = Axis::ALL, Space space = Space::World,
                            engine::Action onEnd = {}, SettingsPtr settings = {});
    static ChainItem Rotate(engine::Component& host, bool chainHead, float time, engine::Transform& transform,
                            float x = 0, float y = 0, float z = 0, Axis axis = Axis::ALL, Space space = Space::World,
                            engine::Action onEnd = {}, SettingsPtr settings = {});

    // The bodies behind them, not yet started; each reads its start value when it is made. They take a `Ref`: a
    // transform passed by reference would be taken for the host of a front end.

    static engine::Routine MoveTo(engine::Ref<engine::Transform> transform, engine::Vec3 target, float time,
                                  Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                                  SettingsPtr settings = {});
    static engine::Routine ScaleTo(engine::Ref<engine::Transform> transform, engine::Vec3 target, float time,
                                   Axis axis = Axis::ALL, engine::Action onEnd = {}, SettingsPtr settings = {});
    /// Turns to the target angles; an `axis` outside the list holds every angle at its start.
    static engine::Routine Rotate(engine::Ref<engine::Transform> transform, engine::Vec3 target, float time,
                                  Axis axis = Axis::ALL, Space space = Space::World, engine::Action onEnd = {},
                                  SettingsPtr settings = {});
};

}  // namespace Varnel::Helpers
