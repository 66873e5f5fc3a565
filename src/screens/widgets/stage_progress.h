#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Varnel::UI {

/// A row of stages, each inactive, in progress or done.
class StageProgress final : public engine::Component {
public:
    /// One stage: an image and its sprite for each state.
    struct Stage {
        void Fields(engine::FieldList& fields);

        void Inactive() const { image->SetSprite(inactiveSprite); }
        void InProgress() const { image->SetSprite(inProgressSprite); }
        void Done() const { image->SetSprite(doneSprite); }

        engine::Ref<engine::Image> image;
        engine::Ref<engine::Sprite> inactiveSprite;
        engine::Ref<engine::Sprite> inProgressSprite;
        engine::Ref<engine::Sprite> doneSprite;
    };

    void Fields(engine::FieldList& fields) override;

    /// Every stage inactive but the first, which is in progress.
    void ResetStages();
    /// Stage `stage` (1-based, 1 up to the number of stages − 1) is done, and the next one in progress.
    void EndStage(int stage);

private:
    std::vector<Stage> stages;
};

}  // namespace Varnel::UI
