/*
 * Builds the scene that the pool tests run in and gives them the service, its interface and the
 * bullet template.
 */
#include "pool_test_fixture.h"

namespace Pooling {

CONTENT_TYPE(Bullet);

// The bullet file must be registered before the scene loads, because a pool configuration may name
// it. The frame that follows the load runs before the service is looked up and the interface is
// resolved from the scene's container.
void PoolTest::LoadScene(const std::string& defaultConfig, const std::string& poolConfigs) {
    engine::Content::AddFile("templates/bullet.json", R"({"name": "Bullet", "components": {"Bullet": {}}})");
    engine::Content::AddFile("scenes/pool_test.json", fmt::format(R"({{"children": [{{"name": "Pools", "components": {{
        "PoolService": {{"_defaultPoolConfig": {}, "_poolConfigs": {}}},
        "PoolInstaller": {{"_poolService": "."}}}}}}]}})",
                                                                  defaultConfig, poolConfigs));
    engine::Scenes::Load("pool_test");
    RunFrames(1);
    service = engine::FindComponent<PoolService>();
    pools = engine::Scenes::CurrentContainer().Resolve<IPoolService>();
    bullet = engine::Content::Load<Bullet>("templates/bullet.json");
}

engine::Ref<Pool> PoolTest::BulletPool() const {
    // The pool is found by name, the template's "Bullet" followed by " Pool", so renaming the
    // template breaks this lookup.
    const engine::Ref<engine::Transform> holder = service->GetTransform().Find("Bullet Pool");
    return holder ? holder->GetComponent<Pool>() : nullptr;
}

}  // namespace Pooling
