#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/curve.h"
#include "helpers/routines/coroutine_chain_item.h"

namespace Varnel::Helpers {

/// The options that the interpolation driver and its front ends share, and the handles the front ends return.
class CoroutineOptions {
public:
    CoroutineOptions() = delete;

    /// How a pass runs. A routine reads its record afresh each time it needs a field, so a change to a shared record
    /// reaches every routine that uses it.
    struct Settings {
        /// A curve left out becomes `LinearCurve`.
        Settings(bool invokeOnceBeforeDelay = false, float delay = 0, bool pingPong = false, bool repeat = false,
                 float interval = 0, std::optional<engine::Curve> curve = std::nullopt);

        bool invokeOnceBeforeDelay;  ///< With a delay, delivers the value at progress 0 once before it.
        float delay;                 ///< Seconds of game time before the first pass; only above 0 counts.
        bool pingPong;               ///< Runs each pass back to progress 0 after reaching 1.
        bool repeat;                 ///< Starts another pass after each interval, for as long as the routine runs.
        float interval;              ///< Seconds of game time after each pass and its end callback; one frame at least.
        engine::Curve curve;         ///< Takes progress 0..1 to the factor that is handed on.
    };

    /// Which parts of a vector a transform's interpolation writes.
    enum class Axis : int32_t { X, Y, Z, XY, XZ, YZ, ALL };

    /// Whether a transform's interpolation works on its world values or on those relative to its parent.
    enum class Space : int32_t { World, Local };

protected:
    using Item = std::shared_ptr<CoroutineItem>;
    using ChainItem = std::shared_ptr<CoroutineChainItem>;
    using SettingsPtr = std::shared_ptr<Settings>;
};

}  // namespace Varnel::Helpers
