#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The components that a module works on each frame, so that the others cost nothing. A component adds itself when
/// it has work, once however often it asks; it drops out when the list is next walked after it has gone, been switched
/// off or has no more work.
template <class T>
class LiveList {
public:
    void Add(T& component) {
        if (std::ranges::find(entries, &component, &Ref<T>::Get) == entries.end()) entries.emplace_back(component);
    }

    /// Calls `work` on each live entry, then drops those for which `keep` is false. Entries added meanwhile wait for
    /// the next walk.
    template <class Work, class Keep>
    void Run(Work&& work, Keep&& keep) {
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            T* component = entries[i].Get();
            if (component && component->IsActiveAndEnabled()) work(*component);
        }
        std::erase_if(entries, [&](const Ref<T>& entry) {
            T* component = entry.Get();
            return !component || !component->IsActiveAndEnabled() || !keep(*component);
        });
    }

    /// May hold entries that have gone since the last walk.
    const std::vector<Ref<T>>& Entries() const { return entries; }

private:
    std::vector<Ref<T>> entries;
};

}  // namespace engine
