/*
 * Lists enabled instances by type in a shared dictionary: OnEnable adds, OnDisable removes, and
 * the static lookups read whatever is listed at that moment.
 */
#include "korvelutils/values/global_instance.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace KorvelUtils {

void GlobalInstance::OnEnable() {
    if (registeredType_) return;  // already listed
    ClassWide::Keep<&dictionary>();
    dictionary[type].push_back(this);
    // OnDisable searches by this key and not by type, so the entry is found even if type has
    // changed since.
    registeredType_ = type;
}

void GlobalInstance::OnDisable() {
    if (!registeredType_) return;
    auto it = dictionary.find(*registeredType_);
    registeredType_.reset();
    if (it == dictionary.end()) return;
    std::erase(it->second, this);
    // With empty lists dropped, GetInstanceListOfType returns nothing once the last instance
    // leaves.
    if (it->second.empty()) dictionary.erase(it);
}

std::optional<std::vector<GlobalInstance*>> GlobalInstance::GetInstanceListOfType(std::string_view type) {
    auto it = dictionary.find(type);
    if (it == dictionary.end()) return std::nullopt;
    // The list is a copy, so callers can loop over it while instances enable or disable.
    return it->second;
}

std::vector<GameObject*> GlobalInstance::GetGameObjectListOfType(std::string_view type) {
    std::vector<GameObject*> out;
    auto it = dictionary.find(type);
    if (it == dictionary.end()) return out;
    out.reserve(it->second.size());
    for (GlobalInstance* g : it->second) out.push_back(&g->GetGameObject());
    return out;
}

int GlobalInstance::CountOfType(std::string_view type) {
    auto it = dictionary.find(type);
    return it == dictionary.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace KorvelUtils
