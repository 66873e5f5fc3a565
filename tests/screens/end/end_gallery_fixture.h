#pragma once

#include <string_view>

#include "app/launch.h"
#include "app/progress/game_resources_controller.h"
#include "app/saves/i_save_load_system.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/container.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "platform/local/placeholder_ads.h"
#include "platform/service.h"
#include "support/engine_test.h"

/// The whole game opened on the end screens' gallery, with placeholder advertisements that the test steers.
class EndGalleryTest : public EngineTest {
protected:
    EndGalleryTest() {
        // The publisher's start needs the game's identifier before it loads advertisements.
        settings.buildSettings["PARAPET_GAME_ID"] = "parapet";
        Relaunch();
        auto made = std::make_unique<platform::PlaceholderAds>();
        ads = made.get();
        platform::Service<platform::AdMediation>::Install(std::move(made));
        LaunchGame(*launch, "end_gallery");
        RunFrames(2);
        resources = engine::Scenes::CurrentContainer().Resolve<GameResourcesController>();
    }

    /// Two clicks in one frame, faster than any finger: only the first may count.
    static void DoubleClick(std::string_view name) {
        const engine::Ref<engine::Button> button = engine::FindObject(name)->RequireComponent<engine::Button>();
        button->OnPointerClick({});
        button->OnPointerClick({});
    }

    static SaveLoadSystem::SaveData& Game() {
        return *engine::Scenes::CurrentContainer().Resolve<SaveLoadSystem::ISaveLoadSystem>()->Data();
    }

    static std::string TextOf(std::string_view object, std::string_view child) {
        return engine::FindObject(object)->GetTransform().Find(child)->RequireComponent<engine::Text>()->GetText();
    }
    /// Whether the gallery's object of that name is active; it is found also when it is not.
    static bool IsActive(std::string_view name) {
        return engine::FindObject("Gallery")->GetTransform().Find(name)->GetObject().IsActive();
    }

    /// The balance as the record, the controller and, while the gallery is open, its display have it; they must
    /// agree.
    int Balance() const {
        EXPECT_EQ(resources->Coins(), Game().Resources.Coins);
        if (engine::FindObject("Balance")) {
            EXPECT_EQ(TextOf("Balance", "Amount"), std::to_string(Game().Resources.Coins));
        }
        return Game().Resources.Coins;
    }

    platform::PlaceholderAds* ads = nullptr;
    engine::Ref<GameResourcesController> resources;
};
