#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "helpers/extensions/serializable_values.h"

namespace engine {
class MeshRenderer;
class RectTransform;
class Sprite;
class Texture;
enum class Ease;
}  // namespace engine

/// Small tools that every part of the game uses: switching objects, tweaks of colours and vectors, random picks,
/// time stamps and texts. Random draws come from the game's stream, so one seed gives one run.
class Extensions {
public:
    Extensions() = delete;

    // Objects.

    static void SetActive(engine::Component& component) { component.GetObject().SetActive(true); }
    static void SetActive(engine::Object& object) { object.SetActive(true); }
    static void SetInactive(engine::Component& component) { component.GetObject().SetActive(false); }
    static void SetInactive(engine::Object& object) { object.SetActive(false); }
    /// Puts the transform beneath the parent, at its origin and without a turn of its own.
    static void SetToParent(engine::Transform& transform, engine::Ref<engine::Transform> parent);
    /// Destroys the object of every direct child at the end of the frame.
    static void DestroyAllChild(engine::Transform& transform);
    /// The number of ancestors up to the root.
    static int GetParentsCount(const engine::Transform& transform);
    /// Starts every body on the host now, in order, and returns a body that ends once all of them have.
    static engine::Routine WaitAll(engine::Component& host, std::vector<engine::Routine> routines);

    /// The layout rectangle on the component's object; none when it has none.
    static engine::Ref<engine::RectTransform> GetRectTransform(const engine::Component& component);
    // Each edge's distance inward from its anchor, in canvas units; the other coordinate stays as it is.
    static engine::RectTransform& SetLeft(engine::RectTransform& rect, float left);
    static engine::RectTransform& SetRight(engine::RectTransform& rect, float right);
    static engine::RectTransform& SetTop(engine::RectTransform& rect, float top);
    static engine::RectTransform& SetBottom(engine::RectTransform& rect, float bottom);

    /// Tweens the weight of a blend shape from its value when the tween begins to `endValue` (0..100), over
    /// `duration` seconds, eased by the curve (a straight line when there is none). The renderer is the tween's
    /// target, so killing its tweens stops this one. Returns the renderer.
    static engine::MeshRenderer& DoBlendShape(engine::MeshRenderer& renderer, int index, float endValue, float duration,
                                              std::optional<engine::Curve> curve);
    /// Blend shape 0.
    static engine::MeshRenderer& DoBlendShape(engine::MeshRenderer& renderer, float endValue, float duration,
                                              std::optional<engine::Curve> curve);
    static engine::MeshRenderer& DoBlendShape(engine::MeshRenderer& renderer, int index, float endValue, float duration,
                                              engine::Ease ease);
    static engine::MeshRenderer& DoBlendShape(engine::MeshRenderer& renderer, float endValue, float duration,
                                              engine::Ease ease);

    /// Draws a gizmo line `width` screen pixels wide, from an `OnDrawGizmos` hook, and returns its strokes in world
    /// space: none for a width of 0, the line itself up to 1, and beyond that one stroke per pixel begun, spread
    /// evenly across 0.99 of the width, square to the line as the main camera sees it. Without a main camera, a wide
    /// line logs an error and draws nothing.
    static std::vector<std::pair<engine::Vec3, engine::Vec3>> DrawLine(engine::Vec3 from, engine::Vec3 to,
                                                                       float width = 0);

    // Textures.

    /// A new texture of the sprite's pixels at its own size in whole pixels (truncated); an empty one for a sprite
    /// less than a pixel wide or high. It takes the program's sprite rasteriser, and throws `std::runtime_error` when
    /// none is installed or the picture cannot be drawn.
    static engine::Texture CreateReadableTexture(const engine::Sprite& sprite);
    /// A new texture of that size, with linear filtering: the middle of the source, cut to the new proportions (its
    /// full height when the source is the wider, else its full width; sizes truncated, and an odd pixel left over is
    /// trimmed on the right or the top; a cut truncated to nothing takes the middle pixel), scaled to fit with point
    /// sampling. An empty texture when a size is below 1 or the source is empty.
    static engine::Texture MyResize(const engine::Texture& texture, int width, int height);

    // Colours and vectors.

    static engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    /// Red, green and blue each anywhere within 0..1; opaque.
    static engine::Color RandomColor();
    static engine::Vec3 WithX(engine::Vec3 vector, float x) { return {x, vector.y, vector.z}; }
    static engine::Vec3 WithY(engine::Vec3 vector, float y) { return {vector.x, y, vector.z}; }
    static engine::Vec3 WithZ(engine::Vec3 vector, float z) { return {vector.x, vector.y, z}; }
    static engine::Vec3 AddX(engine::Vec3 vector, float amount) { return {vector.x + amount, vector.y, vector.z}; }
    static engine::Vec3 AddY(engine::Vec3 vector, float amount) { return {vector.x, vector.y + amount, vector.z}; }
    static engine::Vec3 AddZ(engine::Vec3 vector, float amount) { return {vector.x, vector.y, vector.z + amount}; }
    /// (x, 0, y): a point of the plane on the ground.
    static engine::Vec3 YtoZ(engine::Vec2 vector) { return {vector.x, 0, vector.y}; }
    static engine::Vec2 Abs(engine::Vec2 vector) { return glm::abs(vector); }
    static engine::Vec3 Abs(engine::Vec3 vector) { return glm::abs(vector); }
    // These saturate and take NaN to 0; rounding takes halves to the even neighbour.
    static engine::Vec2i FloorToInt(engine::Vec2 vector);
    static engine::Vec3i FloorToInt(engine::Vec3 vector);
    static engine::Vec2i CeilToInt(engine::Vec2 vector);
    static engine::Vec3i CeilToInt(engine::Vec3 vector);
    static engine::Vec2i RoundToInt(engine::Vec2 vector);
    static engine::Vec3i RoundToInt(engine::Vec3 vector);

    static Vector2Serializable ToVector2Serializable(engine::Vec2 value) { return Vector2Serializable(value); }
    static Vector3Serializable ToVector3Serializable(engine::Vec3 value) { return Vector3Serializable(value); }
    static ColorSerializable ToColorSerializable(engine::Color value) { return ColorSerializable(value); }
    static QuaternionSerializable ToQuaternionSerializable(engine::Quat value) { return QuaternionSerializable(value); }

    // Layers. A layer outside 0..31 is in no mask.

    static bool Includes(engine::LayerMask mask, int layer) { return mask.Contains(layer); }
    static bool Excludes(engine::LayerMask mask, int layer) { return !Includes(mask, layer); }

    // Numbers.

    /// Where `value` lies between the old ends, clamped to them, carried to the new ends; the new start when the old
    /// ends are equal. The integer form, taken only when every argument is an int, truncates toward zero.
    template <std::same_as<int> Int>
    static int Remap(Int value, Int oldMin, Int oldMax, Int newMin, Int newMax) {
        return RemapInt(value, oldMin, oldMax, newMin, newMax);
    }
    static float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);

    // Random picks.

    /// Anywhere from `range.x` to `range.y`, both included.
    static float GetRandom(engine::Vec2 range) { return engine::Random().Range(range.x, range.y); }
    /// True with that probability, clamped to 0..1.
    static bool RandomBool(float probability = 0.5f);
    /// 1 with that probability, clamped to 0..1, and otherwise -1.
    static int RandomSign(float probability = 0.5f);
    /// Within `min` (included) and `max` (excluded), never `exclusion` when it lies in that range and another value
    /// does; `min` for a range of one value or none.
    static int RandomRangeWithout(int min, int max, int exclusion);

    /// An element picked at random; an empty value for an empty collection.
    template <std::ranges::sized_range Collection>
    static std::ranges::range_value_t<Collection> GetRandom(const Collection& collection) {
        const int count = static_cast<int>(std::ranges::size(collection));
        if (count == 0) return {};
        return *std::ranges::next(std::ranges::begin(collection), engine::Random().Range(0, count));
    }
    /// -1 for an empty list.
    template <std::ranges::sized_range List>
    static int GetRandomIndex(const List& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        return count == 0 ? -1 : engine::Random().Range(0, count);
    }
    template <std::ranges::sized_range List>
    static int GetRandomIndexWithout(const List& list, int exclusion = -1) {
        const int count = static_cast<int>(std::ranges::size(list));
        return count == 0 ? -1 : RandomRangeWithout(0, count, exclusion);
    }
    /// Shuffles in place, every order as likely as any other, and returns the list.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1;) {
            const auto k = static_cast<size_t>(engine::Random().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
        return list;
    }
    template <std::ranges::range Array, class T>
    static void Populate(Array& array, const T& value) {
        for (auto& element : array) element = value;
    }

    // Time.

    /// Whole seconds since the start of the year 1.
    static int64_t InSeconds(engine::Clock::UtcTime dateTime);
    /// "1:05", "2:03:09" or "1:4:07:30": the minutes and seconds, with the hours and the days before them when
    /// there are any. Fields after the first have two digits, except the hours after the days.
    static std::string FormatedDateTime(std::chrono::duration<double> span, std::string_view separator = ":");
    /// That many seconds after the start of 1970.
    static engine::Clock::UtcTime ConvertFromTimestamp(int seconds);
    /// Seconds since the start of 1970, rounded to the nearest, halves to even. Throws `std::overflow_error` beyond
    /// the range of an int.
    static int ConvertToTimestamp(engine::Clock::UtcTime dateTime);

    // Texts.

    /// The text without the first occurrence of the other.
    static std::string Remove(std::string_view text, std::string_view toRemove);
    /// Lower-case letters at the start and after each space become capitals.
    static std::string UppercaseWords(std::string_view text);
    /// Fills `format` with the number and the form of the word that goes with it, by the rule of languages with
    /// three plural forms: one (1, 21, 101), few (2 to 4, 22 to 24), many (0, 5 to 20, 25 to 30, 111). For numbers
    /// from 0 up.
    static std::string DeclOfNum(int number, std::string_view title1, std::string_view title2, std::string_view title5,
                                 std::string_view format = "{0} {1}");
    /// "[ 1, 2, 3 ]".
    template <std::ranges::range List>
    static std::string Print(const List& list) {
        std::string text = "[ ";
        bool first = true;
        for (const auto& element : list) {
            if (!first) text += ", ";
            text += engine::Format("{0}", element);
            first = false;
        }
        return text + " ]";
    }

private:
    static int RemapInt(int value, int oldMin, int oldMax, int newMin, int newMax);
    static std::vector<std::pair<engine::Vec3, engine::Vec3>> DrawLineStrokes(engine::Vec3 from, engine::Vec3 to,
                                                                              float width);
};
