#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Varnel::UI {

/// A filled bar with a caption, which runs to each new share of progress.
class ProgressBar final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Runs the fill to `progress` (0..1) and shows it in `format` as a percentage.
    void SetProgress(float progress);
    /// Runs the fill to `current` out of `count`, and shows them in `format` as {0} and {1}.
    void SetProgress(int current, int count);
    void ResetProgress();

private:
    void FillTo(float amount);

    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> text;
    std::string format = "{0} %";
    float fillDuration = 0.25f;  ///< Seconds.
};

}  // namespace Varnel::UI
