#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/ref.h"

namespace engine {

/// What a suspended routine is waiting for. Every wait lasts at least one frame.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double endTime = 0;
    std::function<bool()> condition;
};

// What a routine can `co_await`, besides another `Routine` and a `RoutineHandle`.

struct NextFrame {};

/// Scaled game time.
struct Seconds {
    explicit Seconds(float length) : length(length) {}
    float length;
};

struct RealSeconds {
    explicit RealSeconds(float length) : length(length) {}
    float length;
};

/// Tests the condition once a frame, beginning with the next. Name the lambda on the line before: GCC 12 destroys a
/// capturing temporary inside `co_await` twice.
struct Until {
    template <class Condition>
    explicit Until(Condition& condition) : condition(condition) {}
    std::function<bool()> condition;
};

struct RoutineRun;

/// One start of a routine on a host. Dropping it leaves the routine running; awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : run(run) {}

    bool IsRunning() const;
    /// The body keeps its place and can be started again. From within the routine, it takes effect at the next wait.
    void Stop() const;

private:
    Ref<RoutineRun> run;
};

/// The body of a routine: a coroutine that does nothing until it is started. Copies share the one body.
///
/// Awaiting a body runs it as part of the awaiting routine, like a call: it begins at once, stops with its caller,
/// and its exception reaches the caller. Routines take their arguments by value.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return promise != nullptr; }
    bool IsDone() const;

private:
    friend struct RoutineRun;
    explicit Routine(promise_type* promise);

    promise_type* promise = nullptr;
};

class Routine::promise_type {
public:
    struct CallAwaiter : std::suspend_always {
        explicit CallAwaiter(promise_type& caller) : caller(caller) {}
        void await_resume() const;
        promise_type& caller;
    };

    Routine get_return_object() { return Routine(this); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(RealSeconds seconds);
    std::suspend_always await_transform(const Until& until);
    std::suspend_always await_transform(const RoutineHandle& other);
    CallAwaiter await_transform(const Routine& body);
    /// Any handle that can tell when its work is done, such as a request or a tween: tested once a frame.
    template <class Awaited>
        requires requires(const Awaited& awaited) {
            { awaited.IsDone() } -> std::convertible_to<bool>;
        }
    std::suspend_always await_transform(const Awaited& awaited) {
        wait = {Wait::Kind::Condition, 0, [awaited] { return awaited.IsDone(); }};
        return {};
    }

private:
    friend class Routine;
    friend struct RoutineRun;

    auto Handle() { return std::coroutine_handle<promise_type>::from_promise(*this); }

    int owners = 0;
    bool executing = false;
    Wait wait;
    Routine callee;
    std::exception_ptr exception;
};

/// Starts a routine that runs until it ends, is stopped or its owner dies. The first step runs inside this call.
/// Components use `StartRoutine`, which also ends the routine when their object is deactivated.
RoutineHandle StartTask(Lifetime owner, Routine body, Place place = Place::current());

}  // namespace engine
