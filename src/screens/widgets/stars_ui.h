#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Varnel::UI {

/// A row of stars, of which the first few are lit.
class StarsUI final : public engine::Component {
public:
    void Fields(engine::FieldList& fields) override;

    /// Lights the first `count` stars and shows the rest as backgrounds.
    void SetCount(int count);

private:
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Sprite> starIcon;
    engine::Ref<engine::Sprite> starBackgroundIcon;
};

}  // namespace Varnel::UI
