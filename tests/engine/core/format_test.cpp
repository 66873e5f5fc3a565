/*
 * Compares the text made from numbers with what is expected, going from default texts through
 * named formats and patterns to composite strings. Floats and doubles get separate cases, since
 * the same decimal is a different value in each.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(FormatTest, AFloatsDefaultTextIsTheShortestThatReadsBack) {
    // 123456789 needs eight digits to read back as the same float, and a zero fills the last
    // place: 123456790. From 1E+09 up and below 0.0001 the exponent form takes over.
    const FloatCase cases[] = {
        {1, "1"},
        {0.5f, "0.5"},
        {-2.25f, "-2.25"},
        {0.1f, "0.1"},
        {1 / 3.f, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.000012345f, "-1.2345E-05"},
        {123456789.f, "123456790"},
        {1e9f, "1E+09"},
        {1.5e10f, "1.5E+10"},
        {3.4028235e38f, "3.4028235E+38"},
        {0, "0"},
        {-0.f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const FloatCase& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.text;
    EXPECT_EQ(ToText(0.1), "0.1");
    // A double stays in plain digits longer than a float, up to 15 of them.
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(123456789012345.0), "123456789012345");
}

struct NumberCase {
    double value;
    const char* format;
    const char* text;
    // Says which overload takes the value; the two differ at 1.05 and 1234567.8.
    bool isFloat = true;
};

TEST(FormatTest, NumberFormatsRoundHalvesAwayFromZero) {
    // Values such as 2.5 and 0.125 are exact in binary and therefore true halves. A result that
    // rounds to zero loses its minus sign: -0.04 gives "0.0".
    const NumberCase cases[] = {
        {100, "F1", "100.0"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.25, "F1", "0.3"},
        {0.125, "F2", "0.13"},
        // The float nearest to 1.05 lies below it, and fixed point rounds the exact value.
        {1.05, "F1", "1.0"},
        {1.05, "F1", "1.1", false},
        {0.96, "F1", "1.0"},
        {9.96, "F1", "10.0"},
        {-0.04, "F1", "0.0"},
        {3.14159, "F", "3.14"},
        {1234567, "N0", "1,234,567"},
        {-1234.5, "N1", "-1,234.5"},
        {999.5, "N0", "1,000"},
        // Patterns see a float as its first 7 significant digits.
        {1.5, "0.#", "1.5"},
        {1, "0.#", "1"},
        {12.345, "0.#", "12.3"},
        {1.25, "0.#", "1.3"},
        {1.05, "0.#", "1.1"},
        {0.5, "#.#", ".5"},
        {0.5, "0.0", "0.5"},
        {1, "0.0", "1.0"},
        {2.5, "0", "3"},
        {7, "000", "007"},
        {1234567.8, "#,##0.00", "1,234,568.00"},
        {1234567.8, "#,##0.00", "1,234,567.80", false},
        {42, "0' points'", "42 points"},
        {42, "\\#0", "#42"},
        {-0.4, "0", "0"},
        {std::numeric_limits<double>::infinity(), "F1", "Infinity"},
    };
    for (const NumberCase& c : cases) {
        const std::string text = c.isFloat ? ToText(static_cast<float>(c.value), c.format) : ToText(c.value, c.format);
        EXPECT_EQ(text, c.text) << c.value << " as " << c.format;
    }
}

TEST(FormatTest, WholeNumbersTakeTheSameFormats) {
    EXPECT_EQ(ToText(950), "950");
    EXPECT_EQ(ToText(-7, "D3"), "-007");
    EXPECT_EQ(ToText(12345, "N0"), "12,345");
    EXPECT_EQ(ToText(3, "F1"), "3.0");
    EXPECT_EQ(ToText(1, "0.0"), "1.0");
    // The lowest value has no positive counterpart in 64 bits, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(ToText(INT64_MIN), "-9223372036854775808");
}

TEST(FormatTest, CompositeFormatsFillTheirItems) {
    EXPECT_EQ(Format("{0} MonoSingleton is null", "DataTransfer"), "DataTransfer MonoSingleton is null");
    EXPECT_EQ(Format("Session {0} saved", 3), "Session 3 saved");
    EXPECT_EQ(Format("Resolution: {0:0.0}", 1), "Resolution: 1.0");
    EXPECT_EQ(Format("{0} %", 0.5f * 100), "50 %");
    EXPECT_EQ(Format("{1}/{0}/{1}", 2, std::string("x")), "x/2/x");
    // Doubled braces stand for single ones, even right beside an item.
    EXPECT_EQ(Format("{{\"amount\":{0},\"place\":\"{1}\"}}", 5, "shop"), "{\"amount\":5,\"place\":\"shop\"}");
    EXPECT_EQ(Format("{0}", true), "True");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, MalformedFormatsAreErrors) {
    // One argument is passed, so "{1}" reaches past the end. The others are broken braces, an
    // index that is missing or no number, and a width or format that is not supported.
    for (const char* composite : {"{0", "{1}", "}", "{x}", "{}", "{0,5}", "{0:Q}", "{0:0%}"}) {
        EXPECT_THROW(Format(composite, 1.5f), FormatError) << composite;
    }
    // "D" is for whole numbers, as in "D3" above.
    EXPECT_THROW(ToText(1.5f, "D2"), FormatError);
}

}  // namespace
}  // namespace engine
