/*
 * Turns the references in content into objects and assets. A text ending in ".json" names a file,
 * and another object reference is a path walked through the tree from the object that holds it.
 * Failures are reported on the referring value, and the code after a failed check relies on that
 * call not returning.
 */
#include "engine/content/references.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace engine {
namespace {

/// The shallowest object with that name beneath `top`; null when there is none.
Object* FindBeneath(const Object& top, std::string_view name, const ContentValue& reference) {
    // The search goes breadth first, one whole level at a time, which is what makes the result the
    // shallowest match.
    std::vector<const Transform*> level{&top.GetTransform()};
    while (!level.empty()) {
        std::vector<const Transform*> next;
        Object* found = nullptr;
        for (const Transform* parent : level) {
            for (const Transform* child : parent->Children()) {
                next.push_back(child);
                if (child->GetObject().Name() != name) continue;
                // Two matches at one depth are ambiguous. Deeper namesakes go unnoticed, because
                // the search ends with the level that has a match.
                if (found) reference.Fail(fmt::format("\"{}\" has more than one \"{}\" beneath it", top.Path(), name));
                found = &child->GetObject();
            }
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

Object* ParentOf(const Object& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->GetObject() : nullptr;
}

// Widens the search one ancestor at a time, trying what lies beneath each before the ancestor
// itself. From C in A/B/C, the order is beneath C, C, beneath B, B, beneath A, A.
Object* FindNearest(Object& origin, std::string_view name, const ContentValue& reference) {
    for (Object* top = &origin; top; top = ParentOf(*top)) {
        if (Object* found = FindBeneath(*top, name, reference)) return found;
        if (top->Name() == name) return top;
    }
    return nullptr;
}

}  // namespace

Object& FollowPath(Object& origin, std::string_view path, PathStart start, const ContentValue& reference) {
    Object* at = &origin;
    for (size_t begin = 0; begin <= path.size();) {
        const size_t end = std::min(path.find('/', begin), path.size());
        const std::string_view step = path.substr(begin, end - begin);
        if (step == "..") {
            // Above a root this gives null, which the check below reports as a path that leads
            // nowhere.
            at = ParentOf(*at);
        } else if (step != ".") {
            // Just the first step may search outward. In "Door/Handle", Door can be found near an
            // ancestor, but Handle must be beneath that Door.
            const bool outward = begin == 0 && start == PathStart::Nearest;
            at = outward ? FindNearest(*at, step, reference) : FindBeneath(*at, step, reference);
        }
        if (!at) reference.Fail(fmt::format("no object \"{}\" is found from \"{}\"", path, origin.Path()));
        begin = end + 1;
    }
    return *at;
}

Object& detail::ReadObjectReference(const ContentValue& from) {
    const std::string& path = from.AsText();
    if (path.ends_with(".json")) {
        Content::RequireFile(from);
        return *Content::LoadTemplate(path);
    }
    // Without an origin there is no tree to walk, so a path cannot be resolved.
    if (!from.Origin()) from.Fail("an asset can refer only to a template file");
    return FollowPath(*from.Origin(), path, PathStart::Nearest, from);
}

Asset& detail::ReadAssetReference(const ContentValue& from, const std::type_info& expected) {
    // A record holds the asset inline; otherwise the value is the name of a file.
    if (from.IsRecord()) return Content::ReadAsset(from, expected);
    Content::RequireFile(from);
    return Content::LoadAsset(from.AsText(), expected);
}

void detail::FailWrongTarget(const ContentValue& from, std::string_view expected) {
    from.Fail(fmt::format("this does not lead to a {}", expected));
}

}  // namespace engine
