/*
 * Gives tracked objects reusable slots, whose rising generation numbers tell old handles from live
 * ones.
 */
#include "engine/core/lifetime.h"

namespace engine {

Tracked::Tracked() {
    if (Lifetime::freeSlots.empty()) {
        lifetime.slot = static_cast<uint32_t>(Lifetime::generations.size());
        Lifetime::generations.push_back(0);
    } else {
        lifetime.slot = Lifetime::freeSlots.back();
        Lifetime::freeSlots.pop_back();
    }
    // A fresh slot goes from 0 to 1; destruction makes it 2, and its next owner starts at 3.
    RenewLifetime();
}

Tracked::~Tracked() {
    ++Lifetime::generations[lifetime.slot];
    Lifetime::freeSlots.push_back(lifetime.slot);
}

}  // namespace engine
