#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/names.h"

namespace engine {

[[noreturn]] void ThrowDeadRef(std::string_view typeName);

/// A reference that owns nothing. Once its target is gone it tests false, and using it throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), lifetime(target) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), lifetime(other.GetLifetime()) {}

    /// For a target that is not `Tracked` itself but lives as long as something that is.
    Ref(T* target, Lifetime lifetime) : pointer(target), lifetime(target ? lifetime : Lifetime()) {}

    /// Null when there is no target or it is gone.
    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowDeadRef(TypeName<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), lifetime};
    }

    Lifetime GetLifetime() const { return lifetime; }
    operator Lifetime() const { return lifetime; }

    /// Dead references equal each other and the empty one.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
