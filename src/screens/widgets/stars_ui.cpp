/*
 * Lights a row of stars from the left by choosing one of two sprites for each image.
 */
#include "screens/widgets/stars_ui.h"

#include "engine/content/fields.h"

namespace Varnel::UI {

void StarsUI::Fields(engine::FieldList& fields) {
    fields.Required("stars", stars);
    fields.Required("starIcon", starIcon);
    fields.Required("starBackgroundIcon", starBackgroundIcon);
}

void StarsUI::SetCount(int count) {
    for (size_t star = 0; star < stars.size(); ++star) {
        // The index is cast so that a negative count compares as negative and lights none.
        stars[star]->SetSprite(static_cast<int>(star) < count ? starIcon : starBackgroundIcon);
    }
}

CONTENT_TYPE(StarsUI);

}  // namespace Varnel::UI
