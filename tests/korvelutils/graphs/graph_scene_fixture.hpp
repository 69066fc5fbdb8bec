#pragma once
// A scene fixture for graph nodes: nodes are scene objects placed at a position.
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "korvelutils/graphs/graph_node.hpp"
#include "support/scene_fixture.hpp"

class GraphSceneFixture : public SceneFixture {
  protected:
    /// A new node named `name` at `position`.
    KorvelUtils::GraphNode& AddNode(const std::string& name, Vector3 position) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(position);
        return go.AddComponent<KorvelUtils::GraphNode>();
    }
    /// Names of the nodes of a list ("-" for a missing one), joined: "A B C".
    static std::string Names(const std::vector<Ref<KorvelUtils::GraphNode>>& nodes) {
        std::string s;
        for (const auto& n : nodes)
            s += (s.empty() ? "" : " ") + (n ? n->GetGameObject().Name() : std::string("-"));
        return s;
    }
    static std::string Names(const std::optional<std::vector<Ref<KorvelUtils::GraphNode>>>& path) {
        return path ? Names(*path) : std::string("none");
    }
};
