/*
 * Ties showing and hiding a hint to its object's active state.
 */
#include "screens/tutorial/tutorial_item.h"

namespace Varnel::UI {

void TutorialItem::Play() {
    GetObject().SetActive(true);
}

void TutorialItem::Stop() {
    GetObject().SetActive(false);
}

}  // namespace Varnel::UI
