#pragma once

namespace engine {

class Object;

/// Copies a tree through its components' field lists. The copy is a dormant root, which has run no hook yet.
Object& CopyDormant(const Object& original);

}  // namespace engine
