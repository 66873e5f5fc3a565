#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"

namespace CorvaskSpace {

enum class TextTransformation { AsIs, ToLower, ToUpper };

/// Shows the localised text of its key on a UI text of the same object, once before its first frame and again on
/// request. A key the table lacks leaves the UI text's own text in place.
class CorvaskLocalizationText final : public engine::Component {
public:
    /// How it finds, reads and writes a UI text. The UI toolkit installs it; until then no object has a UI text.
    struct TextAccess {
        std::function<engine::Ref<engine::Component>(engine::Object&)> find;
        std::function<std::string(engine::Component&)> get;
        std::function<void(engine::Component&, const std::string&)> set;
    };

    static void SetTextAccess(TextAccess access);

    void Fields(engine::FieldList& fields) override;
    void UpdateText();

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    engine::Ref<engine::Component> textComponent;  ///< The UI text; found on this object on first use.

protected:
    void OnStart() override { UpdateText(); }
};

}  // namespace CorvaskSpace
