#pragma once
// Scene: the objects of one loaded scene, with its build index and name.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"

/// The objects of one loaded scene, with its build index and name.
class Scene {
  public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    [[nodiscard]] int BuildIndex() const { return buildIndex_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    /// Root objects in creation order.
    [[nodiscard]] const std::vector<GameObject*>& Roots() const { return roots_; }
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }

  private:
    friend class Engine;
    friend class GameObject;
    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};
