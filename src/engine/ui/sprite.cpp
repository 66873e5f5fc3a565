/*
 * Loads an SVG's text and finds its natural size from the opening tag, without parsing the picture
 * itself. A JSON asset names its file and reaches ReadFile through OnValidate, so both kinds of
 * asset end up with the same text and size.
 */
#include "engine/ui/sprite.h"

#include <regex>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace engine {
namespace {

/// The numbers in the value of that attribute of the `<svg>` element, or none when it is absent.
std::optional<std::vector<float>> Attribute(const std::string& element, const std::string& name) {
    // The whitespace before the name keeps "stroke-width" from being taken for "width".
    const std::regex pattern("\\s" + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch match;
    if (!std::regex_search(element, match, pattern)) return std::nullopt;
    std::vector<float> numbers;
    const std::string value = match[1];
    const std::regex number("[-+]?[0-9]*\\.?[0-9]+");
    for (auto it = std::sregex_iterator(value.begin(), value.end(), number); it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stof(it->str()));
    }
    return numbers;
}

Vec2 SizeOfSvg(const std::string& svg) {
    const size_t start = svg.find("<svg");
    const size_t end = svg.find('>', start);
    if (start == std::string::npos || end == std::string::npos)
        throw std::invalid_argument("this is not an SVG picture");
    // Only the opening tag is searched, so the sizes of shapes inside the picture do not count.
    const std::string element = svg.substr(start, end - start);
    const auto width = Attribute(element, "width");
    const auto height = Attribute(element, "height");
    // Units are dropped: "24px" gives 24.
    if (width && height && !width->empty() && !height->empty()) return {width->front(), height->front()};
    const auto viewBox = Attribute(element, "viewBox");
    // A view box holds an origin and then a size, so "0 0 24 16" gives 24 by 16.
    if (viewBox && viewBox->size() == 4) return {(*viewBox)[2], (*viewBox)[3]};
    throw std::invalid_argument("the SVG picture gives neither its width and height nor a view box");
}

}  // namespace

void Sprite::Fields(FieldList& fields) {
    fields.Required("svg", file);
    fields.Optional("border", border, AtLeast(0));
}

void Sprite::OnValidate() {
    if (!Content::Exists(file)) throw std::invalid_argument("there is no file \"" + file + "\"");
    ReadFile(Content::ReadText(file));
}

void Sprite::ReadFile(std::string contents) {
    // The size is read before the text is moved from, and a picture without one throws before
    // either member changes.
    size = SizeOfSvg(contents);
    svg = std::move(contents);
}

CONTENT_TYPE(Sprite);

}  // namespace engine
