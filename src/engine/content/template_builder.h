#pragma once

#include "engine/content/content_value.h"

namespace engine {

/// Builds the tree that a node of a template or scene file describes into an empty template object.
void BuildTemplate(Object& root, const ContentValue& node);

/// Runs the `OnValidate` of a component or asset, and blames the record for whatever it throws.
template <class T>
void Validate(T& loaded, const ContentValue& record) {
    try {
        loaded.OnValidate();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& problem) {
        record.Fail(problem.what());
    }
}

}  // namespace engine
