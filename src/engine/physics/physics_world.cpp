#include "engine/physics/physics_world.h"

#include <array>
#include <unordered_map>

#include <btBulletCollisionCommon.h>

#include "engine/content/project.h"
#include "engine/core/clock.h"
#include "engine/core/frame_stage.h"
#include "engine/core/log.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace engine {

/// A collider's part of the simulation: its own collision object, with a shape sized from its world scale.
struct ColliderSlot {
    Collider* collider = nullptr;
    uint32_t id = 0;  ///< New each time the collider is switched on, so that old pairs cannot match it.
    size_t index = 0;
    btCollisionObject object;
    std::unique_ptr<btConvexInternalShape> shape;
    Vec3 halfExtents{-1};  ///< Of the shape as built; negative before the first build.
    uint32_t poseVersion = 0;
    bool placed = false;
    int layer = -1;  ///< The filter it was added with; -1 while outside the collision world.
    Ref<RigidBody> body;
    uint32_t bodiesVersion = 0;
};

namespace {

/// Shapes are never thinner than this, in metres, so that a collider scaled to nothing stays a point.
constexpr float SmallestHalfExtent = 1e-4f;
/// Bullet rounds shapes by this margin; small, so that boxes keep their corners.
constexpr float ShapeMargin = 1e-3f;
/// Colliders in the simulation at once. The broadphase sets aside room for them at the start: about 150 bytes each.
constexpr unsigned MaxColliders = 16384;
/// Metres: where the broadphase sorts colliders finely. One beyond still collides, in a coarser sort.
constexpr float WorldExtent = 4000;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

uint64_t PairKey(uint32_t a, uint32_t b) {
    return static_cast<uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
}

ColliderSlot& SlotOf(const btCollisionObject* object) {
    return *static_cast<ColliderSlot*>(object->getUserPointer());
}

/// Two colliders that touch in this step; a holds the smaller id.
struct Touch {
    ColliderSlot* a;
    ColliderSlot* b;
    std::vector<ContactPoint> contactsOnA;  ///< Normals point from b toward a.
};

struct Pair {
    Ref<Collider> a, b;
    uint32_t idA = 0, idB = 0;
    uint64_t lastStep = 0;
};

/// Its colliders' bounds are brought up to date as they move, so that a step need not do it again for all of them.
class CollisionWorld final : public btCollisionWorld {
public:
    using btCollisionWorld::btCollisionWorld;
    void updateAabbs() override {}
};

struct PhysicsState {
    PhysicsState();
    ~PhysicsState();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Sweep and prune follows only the bounds that cross in a step, so a crowd packed tight costs little more than a
    // loose one, also where its layer does not collide with itself. A tree broadphase would meet every pair anew.
    bt32BitAxisSweep3 broadphase{btVector3(-WorldExtent, -WorldExtent, -WorldExtent),
                                 btVector3(WorldExtent, WorldExtent, WorldExtent), MaxColliders};
    CollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::array<uint32_t, LayerCount> masks{};  ///< For each layer, the layers it touches.
    std::vector<std::unique_ptr<ColliderSlot>> slots;
    std::vector<Ref<RigidBody>> bodies;
    std::unordered_map<uint64_t, Pair> pairs;
    uint32_t nextId = 1;
    uint32_t bodiesVersion = 1;
    uint64_t step = 0;
    /// The world's placement version when every slot was last brought up to date; none while a slot waits for it.
    std::optional<uint64_t> syncedAt;
    bool toldFull = false;  ///< That the simulation has no room for more colliders, once a launch.
};

PhysicsState::PhysicsState() {
    const Project& project = Project::Current();
    if (!project.collisions) {
        masks.fill(UINT32_MAX);
        return;
    }
    for (const auto& [layer, others] : *project.collisions) {
        const int from = LayerNamed(layer);
        for (const std::string& other : others) {
            const int to = LayerNamed(other);
            masks[from] |= LayerMask::Of(to).bits;
            masks[to] |= LayerMask::Of(from).bits;
        }
    }
}

PhysicsState::~PhysicsState() {
    // The collision world would otherwise reach for objects that have already gone.
    for (const auto& slot : slots) {
        if (slot->layer >= 0) world.removeCollisionObject(&slot->object);
    }
}

PhysicsState& State() {
    return LaunchState<PhysicsState>();
}

void Filter(PhysicsState& state, ColliderSlot& slot, int layer) {
    if (slot.layer == layer) return;
    if (slot.layer < 0 && state.world.getNumCollisionObjects() >= static_cast<int>(MaxColliders)) {
        // It stays out, and tries again at the next step.
        if (!std::exchange(state.toldFull, true))
            Log::Error("More than {} colliders at once: some are left out", MaxColliders);
        return;
    }
    if (slot.layer >= 0) state.world.removeCollisionObject(&slot.object);
    slot.layer = layer;
    state.world.addCollisionObject(&slot.object, static_cast<int>(LayerMask::Of(layer).bits),
                                   static_cast<int>(state.masks[static_cast<size_t>(layer)]));
}

void Rebuild(ColliderSlot& slot, Vec3 halfExtents) {
    slot.halfExtents = halfExtents;
    const Vec3 safe = glm::max(halfExtents, Vec3(SmallestHalfExtent));
    if (dynamic_cast<SphereCollider*>(slot.collider)) {
        slot.shape = std::make_unique<btSphereShape>(safe.x);
    } else {
        slot.shape = std::make_unique<btBoxShape>(ToBullet(safe));
    }
    slot.shape->setMargin(ShapeMargin);
    slot.object.setCollisionShape(slot.shape.get());
}

/// Brings the collision object up to date with the collider's transform, layer, shape and body.
void Sync(PhysicsState& state, ColliderSlot& slot) {
    Collider& collider = *slot.collider;
    const Transform& transform = collider.GetTransform();
    const bool posed = !slot.placed || transform.PoseVersion() != slot.poseVersion;
    bool moved = false;
    // The size follows the world scale, which only a new pose changes; a new size of the collider invalidates it.
    if (const Vec3 halfExtents = posed ? collider.WorldHalfExtents() : slot.halfExtents;
        halfExtents != slot.halfExtents) {
        Rebuild(slot, IsFinite(halfExtents) ? halfExtents : Vec3(0));
        moved = true;
    }
    if (const int layer = collider.GetObject().Layer(); layer != slot.layer) {
        Filter(state, slot, std::clamp(layer, 0, LayerCount - 1));
        moved = true;
    }
    if (posed) {
        const Vec3 center = transform.ToWorld(collider.Center());
        const Quat turn = transform.Rotation();
        if (IsFinite(center) && std::isfinite(turn.w)) {
            slot.object.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(center)));
        }
        slot.poseVersion = transform.PoseVersion();
        slot.placed = true;
        moved = true;
    }
    if (moved) state.world.updateSingleAabb(&slot.object);
    if (slot.bodiesVersion != state.bodiesVersion) {
        slot.body = collider.AttachedBody();
        slot.bodiesVersion = state.bodiesVersion;
    }
}

void SyncAll(PhysicsState& state) {
    const uint64_t version = GetWorld().PlacementVersion();
    for (const auto& slot : state.slots) Sync(state, *slot);
    state.syncedAt = version;
}

/// After the bodies have moved: only their colliders can have changed.
void SyncBodies(PhysicsState& state) {
    for (const auto& slot : state.slots) {
        if (slot->body) Sync(state, *slot);
    }
}

/// For queries, which many components make in one frame: nothing to do while no pose or layer has changed.
void SyncIfMoved(PhysicsState& state) {
    if (state.syncedAt != GetWorld().PlacementVersion()) SyncAll(state);
}

/// Whether the colliders on a body's own object could pass through something within this move.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const ColliderSlot& mover, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), mover(mover) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderSlot& other = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return ClosestConvexResultCallback::needsCollision(proxy) && !other.collider->IsTrigger() &&
               other.body != mover.body && &other.collider->GetObject() != &mover.collider->GetObject();
    }

    const ColliderSlot& mover;
};

/// The share of the move, 0..1, that the body can make before its first solid collider meets another.
float SweptFraction(PhysicsState& state, const RigidBody& body, Vec3 move) {
    float fraction = 1;
    for (const auto& slot : state.slots) {
        if (slot->body.Get() != &body || slot->collider->IsTrigger() || slot->layer < 0) continue;
        // Short moves cannot jump a collider; contacts catch them.
        if (glm::length(move) <=
            std::max(std::min({slot->halfExtents.x, slot->halfExtents.y, slot->halfExtents.z}), SmallestHalfExtent))
            continue;
        const btTransform& from = slot->object.getWorldTransform();
        btTransform to = from;
        to.setOrigin(from.getOrigin() + ToBullet(move));
        SweepCallback callback(*slot, from.getOrigin(), to.getOrigin());
        callback.m_collisionFilterGroup = slot->object.getBroadphaseHandle()->m_collisionFilterGroup;
        callback.m_collisionFilterMask = slot->object.getBroadphaseHandle()->m_collisionFilterMask;
        state.world.convexSweepTest(slot->shape.get(), from, to, callback);
        if (callback.hasHit()) fraction = std::min(fraction, callback.m_closestHitFraction);
    }
    return fraction;
}

void Integrate(PhysicsState& state, RigidBody& body, float seconds) {
    if (body.UsesGravity()) body.SetVelocity(body.Velocity() + Physics::Gravity * seconds);
    Transform& transform = body.GetTransform();
    const Vec3 move = body.Velocity() * seconds;
    if (IsFinite(move) && move != Vec3(0)) {
        const float fraction = SweptFraction(state, body, move);
        // A sweep stops short of what it meets; closing the gap lets this step's contacts find the touch.
        const Vec3 close = fraction < 1 ? glm::normalize(move) * Physics::ContactOffset : Vec3(0);
        transform.SetPosition(transform.Position() + move * fraction + close);
    }
    const Vec3 spin = body.AngularVelocity();
    const float degrees = glm::length(spin) * seconds;
    if (!body.IsRotationFrozen() && std::isfinite(degrees) && degrees > 0) {
        transform.SetRotation(AngleAxis(degrees, spin / glm::length(spin)) * transform.Rotation());
    }
}

/// Colliders that are neither triggers nor on a body never move by themselves, so they have nothing to report.
bool CanReport(const ColliderSlot& a, const ColliderSlot& b) {
    if (&a.collider->GetObject() == &b.collider->GetObject()) return false;
    if (a.body && a.body == b.body) return false;
    return a.collider->IsTrigger() || b.collider->IsTrigger() || a.body || b.body;
}

std::vector<Touch> FindTouches(PhysicsState& state) {
    std::vector<Touch> touches;
    for (int i = 0, count = state.dispatcher.getNumManifolds(); i < count; ++i) {
        const btPersistentManifold& manifold = *state.dispatcher.getManifoldByIndexInternal(i);
        ColliderSlot* a = &SlotOf(manifold.getBody0());
        ColliderSlot* b = &SlotOf(manifold.getBody1());
        if (!CanReport(*a, *b)) continue;
        const float sign = a->id < b->id ? 1.f : -1.f;
        std::vector<ContactPoint> contacts;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > Physics::ContactOffset) continue;
            const Vec3 middle =
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            contacts.push_back({middle, FromBullet(point.m_normalWorldOnB) * sign, point.getDistance()});
        }
        if (contacts.empty()) continue;
        if (sign < 0) std::swap(a, b);
        touches.push_back({a, b, std::move(contacts)});
    }
    return touches;
}

/// Pushes a dynamic body out of a solid collider and takes away the part of its velocity that points into it.
void PushOut(RigidBody& body, const ContactPoint& deepest, float share) {
    Transform& transform = body.GetTransform();
    if (deepest.separation < 0)
        transform.SetPosition(transform.Position() - deepest.normal * deepest.separation * share);
    const float into = glm::dot(body.Velocity(), deepest.normal);
    if (into < 0) body.SetVelocity(body.Velocity() - deepest.normal * into);
}

bool IsDynamic(const Ref<RigidBody>& body) {
    return body && !body->IsKinematic();
}

void Respond(const Touch& touch) {
    if (touch.a->collider->IsTrigger() || touch.b->collider->IsTrigger()) return;
    const auto deepest = std::ranges::min_element(touch.contactsOnA, {}, &ContactPoint::separation);
    const bool dynamicA = IsDynamic(touch.a->body), dynamicB = IsDynamic(touch.b->body);
    const float share = dynamicA && dynamicB ? 0.5f : 1.f;
    if (dynamicA) PushOut(*touch.a->body, *deepest, share);
    if (dynamicB) PushOut(*touch.b->body, {deepest->point, -deepest->normal, deepest->separation}, share);
}

std::vector<ContactEvent> ComparePairs(PhysicsState& state, std::vector<Touch>& touches) {
    std::vector<ContactEvent> events;
    for (Touch& touch : touches) {
        auto [entry, entered] = state.pairs.try_emplace(PairKey(touch.a->id, touch.b->id));
        Pair& pair = entry->second;
        if (entered) pair = {*touch.a->collider, *touch.b->collider, touch.a->id, touch.b->id, 0};
        pair.lastStep = state.step;
        events.push_back({entered ? ContactPhase::Enter : ContactPhase::Stay, pair.a, pair.b, touch.a->body,
                          touch.b->body, std::move(touch.contactsOnA)});
    }
    std::erase_if(state.pairs, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (pair.lastStep == state.step) return false;
        events.push_back({ContactPhase::Exit, pair.a, pair.b, pair.a->AttachedBody(), pair.b->AttachedBody(), {}});
        return true;
    });
    return events;
}

void StepPhysics() {
    PhysicsWorld::Step();
}

ENGINE_FRAME_STAGE(PhysicsStep, StepPhysics);

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    PhysicsState& state = State();
    auto& slot = *state.slots.emplace_back(std::make_unique<ColliderSlot>());
    slot.collider = &collider;
    slot.id = state.nextId++;
    slot.index = state.slots.size() - 1;
    slot.object.setUserPointer(&slot);
    collider.slot = &slot;
    Sync(state, slot);
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsState& state = State();
    ColliderSlot* slot = std::exchange(collider.slot, nullptr);
    if (!slot) return;
    if (slot->layer >= 0) state.world.removeCollisionObject(&slot->object);
    std::erase_if(state.pairs,
                  [&](const auto& entry) { return entry.second.idA == slot->id || entry.second.idB == slot->id; });
    const size_t index = slot->index;
    std::swap(state.slots[index], state.slots.back());
    state.slots[index]->index = index;
    state.slots.pop_back();
}

void PhysicsWorld::Invalidate(Collider& collider) {
    collider.slot->halfExtents = Vec3(-1);
    collider.slot->placed = false;
    State().syncedAt.reset();
}

void PhysicsWorld::Add(RigidBody& body) {
    PhysicsState& state = State();
    state.bodies.emplace_back(body);
    ++state.bodiesVersion;
    state.syncedAt.reset();
}

void PhysicsWorld::Remove(RigidBody& body) {
    PhysicsState& state = State();
    std::erase_if(state.bodies, [&](const Ref<RigidBody>& entry) { return !entry || entry.Get() == &body; });
    ++state.bodiesVersion;
    state.syncedAt.reset();
}

void PhysicsWorld::Step() {
    PhysicsState& state = State();
    if (state.slots.empty() && state.bodies.empty()) return;
    ++state.step;
    SyncAll(state);
    for (size_t i = 0; i < state.bodies.size(); ++i) {
        RigidBody* body = state.bodies[i].Get();
        if (body && body->IsActiveAndEnabled() && !body->IsKinematic()) Integrate(state, *body, Clock::Delta());
    }
    SyncBodies(state);
    state.world.performDiscreteCollisionDetection();
    std::vector<Touch> touches = FindTouches(state);
    for (const Touch& touch : touches) Respond(touch);
    const std::vector<ContactEvent> events = ComparePairs(state, touches);
    // Hooks may switch colliders off, which changes the slots; the events hold references only.
    GetWorld().RunPendingStarts();
    for (const ContactEvent& event : events) Deliver(event);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layers) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const ColliderSlot& slot = SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return LayerMask{layers}.Contains(slot.layer);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (point.getDistance() > 0) return 0;
            const btCollisionObject* other =
                a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
            const Ref<Collider> collider = *SlotOf(other).collider;
            if (std::ranges::find(found, collider) == found.end()) found.push_back(collider);
            return 0;
        }
        uint32_t layers = 0;
        const btCollisionObject* probe = nullptr;
        std::vector<Ref<Collider>> found;
    };

    PhysicsState& state = State();
    SyncIfMoved(state);
    btSphereShape ball(std::isfinite(radius) ? std::max(radius, SmallestHalfExtent) : SmallestHalfExtent);
    ball.setMargin(ShapeMargin);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    Callback callback;
    callback.layers = layers;
    callback.probe = &probe;
    state.world.contactTest(&probe, callback);
    return std::move(callback.found);
}

}  // namespace engine
