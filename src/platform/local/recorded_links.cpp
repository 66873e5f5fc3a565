/*
 * Makes the local `Links`, which records addresses instead of opening them.
 */
#include "platform/local/recorded_links.h"

namespace platform {

std::unique_ptr<Links> Links::MakeLocal() {
    return std::make_unique<RecordedLinks>();
}

}  // namespace platform
