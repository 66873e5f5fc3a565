#pragma once

#include <cstdint>

#include "engine/ui/text.h"
#include "screens/tutorial/tutorial_item.h"

namespace Varnel::UI {

/// A text that types itself out, one character after another, and then stays.
class Tutorial_TypeText final : public TutorialItem {
public:
    /// What `time` counts.
    enum class TimeType : int32_t {
        TimeForEachChar = 0,  ///< The wait before each character.
        FullTime = 1,         ///< The duration of the whole text.
    };

    void Fields(engine::FieldList& fields) override;

    /// Shows the hint, empties the text and types what it held back in, character by character.
    void Play() override;

private:
    engine::Ref<engine::Text> text;
    float time = 0;  ///< Seconds; see `timeType`.
    TimeType timeType = TimeType::TimeForEachChar;
};

}  // namespace Varnel::UI
