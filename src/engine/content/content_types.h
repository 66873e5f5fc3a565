#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

/// A component or asset class that content can name.
struct ContentType {
    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Tracked> (*create)();

    /// Null when there is no such class.
    static const ContentType* Find(std::string_view name);
    static const ContentType* Find(const std::type_info& type);
    /// Every registered class, in order of name.
    static std::vector<const ContentType*> All();

    template <class T>
    static bool Register(std::string_view name) {
        return Add({name, &typeid(T), []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); }});
    }

    /// Null when the class is not a `T`.
    template <class T>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<Tracked> made = create();
        return std::unique_ptr<T>(dynamic_cast<T*>(made.get()) ? static_cast<T*>(made.release()) : nullptr);
    }

private:
    static bool Add(const ContentType& type);
};

}  // namespace engine

/// Lets content name a component or asset class. It stands in the class's source file, inside its namespace.
#define CONTENT_TYPE(Class) \
    [[maybe_unused]] static const bool registered##Class = ::engine::ContentType::Register<Class>(#Class)
