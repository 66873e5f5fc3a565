#include "engine/core/launch_state.h"

namespace engine {

LaunchStates::LaunchStates() {
    assert(!current && "Only one Engine can run at a time");
    current = this;
}

LaunchStates::~LaunchStates() {
    // A destructor may ask for a state that has already gone, which makes it anew and adds it to the list.
    while (!inCreationOrder.empty()) {
        const Entry entry = inCreationOrder.back();
        inCreationOrder.pop_back();
        byType[entry.index] = nullptr;
        entry.destroy(entry.state);
    }
    current = nullptr;
}

void LaunchStates::Add(Entry entry) {
    if (entry.index >= byType.size()) byType.resize(entry.index + 1);
    byType[entry.index] = entry.state;
    inCreationOrder.push_back(entry);
}

}  // namespace engine
