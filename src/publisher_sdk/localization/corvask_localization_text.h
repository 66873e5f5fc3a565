#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/text.h"

namespace CorvaskSpace {

enum class TextTransformation { AsIs, ToLower, ToUpper };

/// Shows the localised text of its key on a UI text of the same object, once before its first frame and again on
/// request. A key the table lacks leaves the UI text's own text in place.
class CorvaskLocalizationText final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;
    void UpdateText();

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
    engine::Ref<engine::Text> textComponent;  ///< Found on this object when not set.

protected:
    void OnStart() override { UpdateText(); }
};

}  // namespace CorvaskSpace
