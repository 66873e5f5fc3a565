/*
 * Builds a small battle scene in which the shipped enemy templates can live, with an installer
 * that binds what they need. The constructor registers the scene as JSON text, loads it and runs a
 * frame before it looks up the pause and the wall. Tests then add enemies through SpawnEnemy.
 */
#include "battle_field.h"

#include "app/saves/save_load_system_binary_file.h"
#include "battle/enemies/enemy_target_point_generator.h"
#include "engine/content/fields.h"
#include "engine/scene/container.h"

namespace {

/// Binds what the battle's installers bind for enemies.
class EnemyFieldInstaller final : public engine::Installer {
public:
    void Fields(engine::FieldList& fields) override {
        // Both references are required, so the scene below has to name them: "." is the
        // installer's own object and "Slots" the one with the generator.
        fields.Required("pause", pause);
        fields.Required("generator", generator);
    }

    void InstallBindings(engine::Container& container) override {
        container.Bind<SaveLoadSystem::ISaveLoadSystem, SaveLoadSystem::SaveLoadSystemBinaryFIle>();
        container.BindInstance(pause);
        container.BindInstance(generator);
    }

private:
    engine::Ref<PauseController> pause;
    engine::Ref<EnemyTargetPointGenerator> generator;
};

CONTENT_TYPE(EnemyFieldInstaller);

}  // namespace

BattleField::BattleField() {
    // The ground's top lies at y = 0, and the wall spans x from -6 to 6. The four slots sit in the
    // middle of equal parts of the line from -4 to 4, each 2 wide, which puts them at x = -3, -1,
    // 1 and 3.
    engine::Content::AddFile("scenes/enemy_field.json", R"({"children": [
        {"name": "Battle", "components": {"PauseController": {},
            "EnemyFieldInstaller": {"pause": ".", "generator": "Slots"}}},
        {"name": "Pools", "components": {"PoolService": {"_defaultPoolConfig": {"Capacity": 0, "Recycle": false}},
            "PoolInstaller": {"_poolService": "."}}},
        {"name": "Ground", "tag": "Ground", "layer": "Ground",
            "components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 80]}}},
        {"name": "Wall", "layer": "Wall",
            "components": {"BoxCollider": {"center": [0, 1.5, 0], "size": [12, 3, 1]}, "Wall": {"wallHealth": 1000}}},
        {"name": "Slots", "components": {"EnemyTargetPointGenerator": {"firstPoint": [-4, 0, 0],
            "secondPoint": [4, 0, 0], "targetPointsAmount": 4, "wallCollider": "Wall"}}}]})");
    engine::Scenes::Load("enemy_field");
    RunFrames(1);
    pause = engine::FindComponent<PauseController>();
    wall = engine::FindComponent<Wall>();
}

engine::Ref<EnemyController> BattleField::SpawnEnemy(const std::string& name, engine::Vec3 position) {
    const engine::Ref<engine::Object> enemy = engine::Content::LoadTemplate("templates/enemies/" + name + ".json");
    // Instantiates a copy, so the loaded template stays unplaced and one name can be spawned
    // repeatedly.
    return engine::Instantiate(enemy, {.position = position})->RequireComponent<EnemyController>();
}
