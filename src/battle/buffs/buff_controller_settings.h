#pragma once

#include <vector>

#include "engine/content/asset.h"

class BuffCard;

/// The cards a battle can deal.
class BuffControllerSettings final : public engine::Asset {
public:
    void Fields(engine::FieldList& fields) override;

    std::vector<engine::Ref<BuffCard>> OneTimeBuffCards;     ///< Offered until taken once in a battle.
    std::vector<engine::Ref<BuffCard>> repeatableBuffCards;  ///< Offered every time.
};
