/*
 * Both directions look a class up in the registry of content types, so only a registered class can
 * be turned into a name and back.
 */
#include "helpers/pooling/type_serializer.h"

namespace Pooling {

std::string TypeSerializer::Serialize(const std::type_info& type) {
    const engine::ContentType* found = engine::ContentType::Find(type);
    return found ? std::string(found->name) : std::string();
}

const engine::ContentType* TypeSerializer::Deserialize(std::string_view name) {
    return engine::ContentType::Find(name);
}

}  // namespace Pooling
