#pragma once
// GlobalInstance: a component that, while enabled, is listed under its tag in one class-wide
// dictionary, so scene data can count and reach every live instance of a kind.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

class GameObject;

namespace KorvelUtils {

/// A component that, while enabled, is listed under its tag in one class-wide dictionary, so scene data can
/// count and reach every live instance of a kind.
class GlobalInstance : public Component {
  public:
    /// The tag under which the instance registers.
    std::string type;

    /// Joins the list for its tag (creating it). Subclasses that override this call it.
    void OnEnable() override;
    /// Leaves that list, dropping the tag once its list is empty. Subclasses that override this call it.
    void OnDisable() override;

    /// The instances registered under `type`, in the order they joined; none when the tag has none.
    [[nodiscard]] static std::optional<std::vector<GlobalInstance*>> GetInstanceListOfType(
        std::string_view type);
    /// The scene objects of those instances, in the same order; empty when the tag has none.
    [[nodiscard]] static std::vector<GameObject*> GetGameObjectListOfType(std::string_view type);
    [[nodiscard]] std::optional<std::vector<GlobalInstance*>> GetInstanceListOfType() const {
        return GetInstanceListOfType(type);
    }
    [[nodiscard]] std::vector<GameObject*> GetGameObjectListOfType() const {
        return GetGameObjectListOfType(type);
    }
    /// How many instances are registered under `type`; 0 when none.
    [[nodiscard]] static int CountOfType(std::string_view type);
    /// The class-wide dictionary from tag to instances.
    [[nodiscard]] static const std::map<std::string, std::vector<GlobalInstance*>, std::less<>>&
    Dictionary() {
        return dictionary;
    }

    [[nodiscard]] std::string_view TypeName() const override { return "GlobalInstance"; }

  private:
    static inline std::map<std::string, std::vector<GlobalInstance*>, std::less<>> dictionary;
    // The tag it joined under: `type` may be edited while enabled, and leaving must still find it.
    std::optional<std::string> registeredType_;
};

/// Reads the dictionary for one tag, for scene data.
class GlobalInstanceListGetter : public Component {
  public:
    std::string instanceType;

    [[nodiscard]] std::optional<std::vector<GlobalInstance*>> GetInstanceListOfType() const {
        return GlobalInstance::GetInstanceListOfType(instanceType);
    }
    [[nodiscard]] std::vector<GameObject*> GetGameObjectListOfType() const {
        return GlobalInstance::GetGameObjectListOfType(instanceType);
    }

    [[nodiscard]] std::string_view TypeName() const override { return "GlobalInstanceListGetter"; }
};

}  // namespace KorvelUtils
