/*
 * Implements the helpers for transforms, routines, random picks and number conversion. The vector
 * roundings share ToInts and differ only in the rounding function they hand it. WaitAll starts its
 * routines through the host and leaves the waiting to AwaitEach. The random helpers draw from the
 * engine's shared stream, so the number and order of draws affect what later callers get.
 */
#include "helpers/extensions/extensions.h"

namespace {

template <glm::length_t N, class Round>
glm::vec<N, int> ToInts(glm::vec<N, float> vector, Round round) {
    glm::vec<N, int> result;
    // Rounding happens in floating point first; ToInt then brings the whole value into the range
    // of an int.
    for (glm::length_t i = 0; i < N; ++i) result[i] = engine::ToInt(round(static_cast<double>(vector[i])));
    return result;
}

double Floor(double value) {
    return std::floor(value);
}

double Ceil(double value) {
    return std::ceil(value);
}

/// Halves to the even neighbour, in the default rounding mode.
double Nearest(double value) {
    return std::nearbyint(value);
}

/// Awaits the handles one after another, in the order they were started.
engine::Routine AwaitEach(std::vector<engine::RoutineHandle> running) {
    // Waiting in sequence costs no extra time, since the routines are already running: the wait
    // ends with the slowest. The vector is taken by value so that the coroutine keeps the handles
    // alive across its suspensions.
    for (const engine::RoutineHandle& handle : running) co_await handle;
}

}  // namespace

void Extensions::SetToParent(engine::Transform& transform, engine::Ref<engine::Transform> parent) {
    transform.SetParent(parent);
    transform.SetLocalPosition(engine::Vec3(0));
    transform.SetLocalRotation(engine::NoRotation);
}

void Extensions::DestroyAllChild(engine::Transform& transform) {
    // Destruction is put off to the end of the frame, so the list of children stays whole during
    // this loop.
    for (engine::Transform* child : transform.Children()) child->GetObject().Destroy();
}

int Extensions::GetParentsCount(const engine::Transform& transform) {
    int count = 0;
    // Counting starts at the parent, so a root gives 0.
    for (engine::Ref<engine::Transform> at = transform.Parent(); at; at = at->Parent()) ++count;
    return count;
}

engine::Routine Extensions::WaitAll(engine::Component& host, std::vector<engine::Routine> routines) {
    std::vector<engine::RoutineHandle> handles;
    handles.reserve(routines.size());
    // All are started before the returned body awaits the first.
    for (engine::Routine& routine : routines) handles.push_back(host.StartRoutine(std::move(routine)));
    return AwaitEach(std::move(handles));
}

engine::Color Extensions::RandomColor() {
    const float r = engine::Random().Value();
    const float g = engine::Random().Value();
    const float b = engine::Random().Value();
    return {r, g, b, 1};
}

engine::Vec2i Extensions::FloorToInt(engine::Vec2 vector) {
    return ToInts(vector, Floor);
}

engine::Vec3i Extensions::FloorToInt(engine::Vec3 vector) {
    return ToInts(vector, Floor);
}

engine::Vec2i Extensions::CeilToInt(engine::Vec2 vector) {
    return ToInts(vector, Ceil);
}

engine::Vec3i Extensions::CeilToInt(engine::Vec3 vector) {
    return ToInts(vector, Ceil);
}

engine::Vec2i Extensions::RoundToInt(engine::Vec2 vector) {
    return ToInts(vector, Nearest);
}

engine::Vec3i Extensions::RoundToInt(engine::Vec3 vector) {
    return ToInts(vector, Nearest);
}

int Extensions::RemapInt(int value, int oldMin, int oldMax, int newMin, int newMax) {
    // Widened to 64 bits, because the distance between two distant ints can overflow an int. A
    // reversed old range works too: 2 within 10..0 gives -8 / -10 = 0.8.
    const auto span = static_cast<int64_t>(oldMax) - oldMin;
    const float t = span == 0 ? 0 : engine::Clamp01(static_cast<float>(int64_t{value} - oldMin) / span);
    // Carrying 5 from 0..10 to 0..5 gives 2.5, which becomes 2.
    return engine::ToInt(newMin + static_cast<double>(int64_t{newMax} - newMin) * t);
}

float Extensions::Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return newMin + (newMax - newMin) * engine::InverseLerp(oldMin, oldMax, value);
}

bool Extensions::RandomBool(float probability) {
    // The comparison is strict, so a probability of 0 can't come out true.
    return engine::Random().Value() < engine::Clamp01(probability);
}

int Extensions::RandomSign(float probability) {
    return RandomBool(probability) ? 1 : -1;
}

int Extensions::RandomRangeWithout(int min, int max, int exclusion) {
    // `max` itself is never drawn, so excluding it leaves the whole range; and a range of one value or none has no
    // other value to give, so the draw stays within it rather than stepping past its end.
    if (exclusion < min || exclusion >= max || max - min <= 1) return engine::Random().Range(min, max);
    // Draws from a range one shorter, then steps over the gap. For 0..5 without 2 the draw is 0 to
    // 3: 0 and 1 stay, 2 becomes 3 and 3 becomes 4. This takes a single draw, with no retry.
    const int drawn = engine::Random().Range(min, max - 1);
    return drawn >= exclusion ? drawn + 1 : drawn;
}
