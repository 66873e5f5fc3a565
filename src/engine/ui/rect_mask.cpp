/*
 * Registers RectMask as a content type; it has no fields to load.
 */
#include "engine/ui/rect_mask.h"

#include "engine/content/content_types.h"

namespace engine {

CONTENT_TYPE(RectMask);

}  // namespace engine
