#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A service that its container starts once the scene's objects have been created and enabled.
class EntryPoint {
public:
    virtual ~EntryPoint() = default;
    virtual void Initialize() = 0;
};

/// A component that adds bindings to the container of the scene, or of the application object, that it is part of.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Holds one instance for each bound type, and falls back on its parent. It binds itself as well.
///
/// A class that the container builds takes its dependencies as `Ref` constructor parameters, or through a public
/// `Inject(Container&)`.
class Container final : public Tracked {
    /// A `Ref` with its type erased.
    struct Instance {
        void* address = nullptr;
        Lifetime lifetime;
    };

public:
    class Binding {
    public:
        /// Builds the instance with the container instead of on first request.
        void NonLazy() { nonLazy = true; }

    private:
        friend class Container;
        explicit Binding(const std::type_info& type) : type(&type) {}

        const std::type_info* type;
        std::function<void(Binding&)> build;
        Instance instance;
        EntryPoint* entryPoint = nullptr;
        bool nonLazy = false;
        bool building = false;
    };

    explicit Container(Ref<Container> parent = {});
    ~Container() override;

    /// Binds `T` to an `Implementation` that the container builds and owns.
    template <class T, class Implementation = T>
    Binding& Bind() {
        Binding& binding = Add(typeid(T));
        binding.nonLazy = std::derived_from<Implementation, EntryPoint>;
        binding.build = [this](Binding& self) {
            const std::shared_ptr<Implementation> service = Create<Implementation>();
            services.push_back(service);
            self.instance = {static_cast<T*>(service.get()), LifetimeOf(*service)};
            if constexpr (std::derived_from<Implementation, EntryPoint>) self.entryPoint = service.get();
        };
        return binding;
    }

    /// Binds `T` to something that is owned elsewhere.
    template <class T>
    Binding& BindInstance(Ref<T> instance) {
        Binding& binding = Add(typeid(T));
        binding.instance = {instance.Get(), instance.GetLifetime()};
        return binding;
    }

    /// Throws when `T` is not bound.
    template <class T>
    Ref<T> Resolve() {
        const Instance found = Resolve(typeid(T));
        return {static_cast<T*>(found.address), found.lifetime};
    }

    template <class T>
    bool IsBound() {
        return Find(typeid(T)) != nullptr;
    }

    /// Builds a `T` with its dependencies for the caller to own.
    template <class T>
    std::unique_ptr<T> Create() {
        std::unique_ptr<T> made = Construct<T>();
        if constexpr (requires { made->Inject(*this); }) made->Inject(*this);
        return made;
    }

    void Inject(Component& component);
    /// Injects every component of the tree, active or not.
    void InjectTree(Object& root);

    void BuildNonLazy();
    void RunEntryPoints();

private:
    /// Stands for any one constructor parameter.
    struct Dependency {
        Container* container;
        template <class T>
        operator Ref<T>() const {
            return container->Resolve<T>();
        }
    };

    template <class T, class... Dependencies>
    std::unique_ptr<T> Construct(Dependencies... dependencies) {
        if constexpr (std::is_constructible_v<T, Dependencies...>) {
            // Braces resolve the dependencies from left to right with every compiler.
            return std::unique_ptr<T>(new T{dependencies...});
        } else {
            static_assert(sizeof...(Dependencies) < 10, "The class needs a public constructor that takes only Refs");
            return Construct<T>(dependencies..., Dependency{this});
        }
    }

    template <class T>
    Lifetime LifetimeOf(const T& service) const {
        if constexpr (std::derived_from<T, Tracked>) return service.GetLifetime();
        return GetLifetime();
    }

    Binding& Add(const std::type_info& type);
    Binding* Find(const std::type_info& type);
    Instance Resolve(const std::type_info& type);
    static void Build(Binding& binding);

    Ref<Container> parent;
    std::deque<Binding> bindings;
    std::vector<std::shared_ptr<void>> services;
};

}  // namespace engine
