/*
 * Builds curtains for the scene tests, either from JSON written on the spot around a recording
 * animation or from a template file, and keeps each one across scene loads.
 */
#include "app/scenes/test_curtain.h"

#include <fmt/format.h>

#include "engine/content/content_types.h"

CONTENT_TYPE(TestCurtainAnimation);

TestCurtain CurtainTest::SpawnTestCurtain(const std::string& components) {
    // The doubled braces come out of the formatting as single ones. `components` lands directly
    // before the controller's entry, so a value that isn't empty has to end with a comma.
    const engine::Ref<engine::Object> curtain = Spawn(fmt::format(
        R"({{ "name": "Curtain", "components": {{ {} "SceneFaderController": {{ "androidFader": "Look" }} }},
              "children": [{{ "name": "Look", "components": {{ "TestCurtainAnimation": {{}} }} }}] }})",
        components));
    curtain->KeepAcrossScenes();
    return {curtain->RequireComponent<Varnel::SceneFader::SceneFaderController>(),
            curtain->GetTransform().Find("Look")->GetObject().RequireComponent<TestCurtainAnimation>(),
            curtain->GetComponent<engine::CanvasGroup>()};
}

engine::Ref<Varnel::SceneFader::SceneFaderController> CurtainTest::SpawnCurtain(const std::string& file) {
    const engine::Ref<engine::Object> curtain = engine::Instantiate(engine::Content::LoadTemplate(file));
    curtain->KeepAcrossScenes();
    return curtain->RequireComponent<Varnel::SceneFader::SceneFaderController>();
}
