/*
 * Ties navigation to the frame: a bake once a scene has loaded, agent movement at the navigation
 * stage, and bakes on request, all forwarded to `NavigationWorld`.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/frame_stage.h"
#include "engine/navigation/navigation_world.h"

namespace engine {
namespace {

void BakeOnLoad() {
    NavigationWorld::Bake();
}

void MoveAgents() {
    NavigationWorld::Update();
}

ENGINE_FRAME_STAGE(SceneLoaded, BakeOnLoad);
ENGINE_FRAME_STAGE(Navigation, MoveAgents);

}  // namespace

void NavMesh::Bake() {
    NavigationWorld::Bake();
}

bool NavMesh::IsBaked() {
    return NavigationWorld::IsBaked();
}

}  // namespace engine
