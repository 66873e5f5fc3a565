/*
 * Holds just the content type declaration of a component without behaviour.
 */
#include "services/developer_tools/game_cheats.h"

#include "engine/content/fields.h"

namespace Varnel::DeveloperUtilities {

CONTENT_TYPE(GameCheats);

}  // namespace Varnel::DeveloperUtilities
