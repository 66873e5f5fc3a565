#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

/// Holds everything that would otherwise be a global. The running `Engine` owns the one instance.
class LaunchStates {
public:
    LaunchStates();
    ~LaunchStates();
    LaunchStates(const LaunchStates&) = delete;
    LaunchStates& operator=(const LaunchStates&) = delete;

    static bool Exist() { return current != nullptr; }

    template <class T>
    static T& Get() {
        assert(current && "No Engine is running");
        static const size_t index = typeCount++;
        if (index >= current->byType.size() || !current->byType[index]) {
            current->Add({index, new T(), [](void* state) { delete static_cast<T*>(state); }});
        }
        return *static_cast<T*>(current->byType[index]);
    }

private:
    struct Entry {
        size_t index;
        void* state;
        void (*destroy)(void*);
    };

    void Add(Entry entry);

    static inline LaunchStates* current = nullptr;
    static inline size_t typeCount = 0;

    std::vector<void*> byType;
    std::vector<Entry> inCreationOrder;
};

/// This launch's one `T`, made on first use. The states end in reverse order, after every scene object has gone.
template <class T>
T& LaunchState() {
    return LaunchStates::Get<T>();
}

}  // namespace engine
