#pragma once
// Small graphs for the search tests, over two node types: `char` (hashed) and PlainNode (equality
// only, so the searches scan). Nodes are named by letters; results compare as strings ("ABD").
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// A node type with equality and nothing else.
struct PlainNode {
    char id = 0;
    PlainNode() = default;
    PlainNode(char c) : id(c) {}  // NOLINT: fixtures name nodes by letter
    bool operator==(const PlainNode&) const = default;
};

inline char Id(char c) { return c; }
inline char Id(const PlainNode& n) { return n.id; }

template <typename Node>
std::string Ids(const std::vector<Node>& nodes) {
    std::string s;
    for (const Node& n : nodes) s += Id(n);
    return s;
}
template <typename Node>
std::string Ids(const std::optional<std::vector<Node>>& path) {
    return path ? Ids(*path) : std::string("none");
}

/// A directed graph with weighted links, kept in the order they were added; counts `links` calls.
template <typename Node>
struct TestGraph {
    struct Edge {
        char to;
        float cost;
    };
    std::map<char, std::vector<Edge>> edges;
    std::map<char, int> linkCalls;

    TestGraph& Link(char from, char to, float cost = 1.0f) {
        edges[from].push_back({to, cost});
        return *this;
    }
    /// Links both ways at the same cost.
    TestGraph& Both(char a, char b, float cost = 1.0f) { return Link(a, b, cost).Link(b, a, cost); }

    auto Links() {
        return [this](const Node& n) {
            ++linkCalls[Id(n)];
            std::vector<Node> out;
            for (const Edge& e : edges[Id(n)]) out.emplace_back(e.to);
            return out;
        };
    }
    /// The cost of the first link from `a` to `b`.
    auto Costs() {
        return [this](const Node& a, const Node& b) {
            for (const Edge& e : edges[Id(a)])
                if (e.to == Id(b)) return e.cost;
            throw std::logic_error("no such link");
        };
    }
    /// True when no node had its links asked for more than once.
    [[nodiscard]] bool EachExpandedOnce() const {
        for (const auto& [node, calls] : linkCalls)
            if (calls > 1) return false;
        return true;
    }
};
