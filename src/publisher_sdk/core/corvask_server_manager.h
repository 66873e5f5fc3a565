#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace CorvaskSpace {

/// The backend's clock, asked for once: `Value` is Unix seconds, or -1 when the backend could not be reached. A
/// routine awaits the request; it never blocks a frame.
class ServerTimeRequest {
public:
    struct Progress {
        bool done = false;
        int value = -1;
    };

    ServerTimeRequest() : progress(std::make_shared<Progress>()) {}

    bool IsDone() const { return progress->done; }
    int Value() const { return progress->value; }

    std::shared_ptr<Progress> progress;
};

/// Asks the publisher's backend for the time, at "/info".
class CorvaskServerManager final : public engine::Component {
public:
    struct CorvaskServerTime {
        int ts_int = -1;
    };

    /// Seconds that a request may take.
    static constexpr float TimeoutSeconds = 3;

    static ServerTimeRequest GetServerTime();

private:
    static engine::Routine Request(ServerTimeRequest request);
};

}  // namespace CorvaskSpace
