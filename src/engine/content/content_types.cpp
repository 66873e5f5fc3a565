/*
 * Keeps one table of the classes that content can name, found either by name or by C++ type. `Add`
 * fills both maps, while the two `Find` overloads and `All` only read them.
 */
#include "engine/content/content_types.h"

#include <algorithm>
#include <cassert>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ContentType> byName;
    // Points at the values inside `byName`, which keep their address when an `unordered_map`
    // rehashes. Erasing an entry there would leave a dangling pointer here.
    std::unordered_map<std::type_index, const ContentType*> byType;
};

/// Filled before `main` and constant afterwards, so launches can share it.
Registry& GetRegistry() {
    // Built on the first call, so static initialisers in other source files can register classes
    // in whatever order they run.
    static Registry registry;
    return registry;
}

}  // namespace

const ContentType* ContentType::Find(std::string_view name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : &found->second;
}

const ContentType* ContentType::Find(const std::type_info& type) {
    const auto found = GetRegistry().byType.find(type);
    return found == GetRegistry().byType.end() ? nullptr : found->second;
}

std::vector<const ContentType*> ContentType::All() {
    std::vector<const ContentType*> all;
    for (const auto& [name, type] : GetRegistry().byName) all.push_back(&type);
    std::ranges::sort(all, {}, &ContentType::name);
    return all;
}

bool ContentType::Add(const ContentType& type) {
    const auto [entry, added] = GetRegistry().byName.emplace(type.name, type);
    assert(added && "Two content types share a name");
    GetRegistry().byType.emplace(*type.type, &entry->second);
    return added;
}

}  // namespace engine
