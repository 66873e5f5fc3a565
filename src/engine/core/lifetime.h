#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Tracked;

/// Tells whether something still exists, by its slot and the generation that slot had. The default one is dead.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked& owner);
    Lifetime(const Tracked* owner);

    /// For work that belongs to the launch as a whole.
    static Lifetime Forever() { return {NoSlot, 1}; }

    bool IsAlive() const { return slot == NoSlot ? generation != 0 : generations[slot] == generation; }

    /// Unique among everything that has ever been tracked, so it can key a map.
    uint64_t Key() const { return uint64_t{slot} << 32 | generation; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static constexpr uint32_t NoSlot = UINT32_MAX;

    Lifetime(uint32_t slot, uint32_t generation) : slot(slot), generation(generation) {}

    // The table outlives each Engine, so a handle left over from an earlier launch stays dead.
    static inline constinit std::vector<uint32_t> generations;
    static inline constinit std::vector<uint32_t> freeSlots;

    uint32_t slot = NoSlot;
    uint32_t generation = 0;
};

/// The base of whatever a `Ref` can point at, or a subscription, routine or tween can belong to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

protected:
    /// Ends the present lifetime and begins a new one.
    void RenewLifetime() { lifetime.generation = ++Lifetime::generations[lifetime.slot]; }

private:
    Lifetime lifetime;
};

/// A lifetime that can be ended at will, to cancel everything that was tied to it.
class LifetimeScope final : public Tracked {
public:
    void Cancel() { RenewLifetime(); }
};

inline Lifetime::Lifetime(const Tracked& owner) : Lifetime(owner.GetLifetime()) {}
inline Lifetime::Lifetime(const Tracked* owner) : Lifetime(owner ? owner->GetLifetime() : Lifetime()) {}

}  // namespace engine
