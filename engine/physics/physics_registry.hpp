#pragma once
// PhysicsRegistry<T>: the members of one kind of physics component that take part now (enabled on
// active objects), in the order they joined; a version that changes with every join and leave, so
// the world knows when to look again; and ids that grow in creation order.
// The member list is the current engine's (kept with ClassWide); the version and the ids are
// shared by every engine, so they never repeat.
#include <algorithm>
#include <vector>

#include "engine/core/class_wide.hpp"

/// The members of one kind of physics component that take part now (enabled on active objects), in the order
/// they joined; a version that changes with every join and leave, so the world knows when to look again; and
/// ids that grow in creation order.
template <typename T>
class PhysicsRegistry {
  public:
    static const std::vector<T*>& All() { return all_; }
    static unsigned long long Version() { return version_; }
    static unsigned long long NextId() { return ++nextId_; }
    static void Join(T* member) {
        ClassWide::Keep<&all_>();
        all_.push_back(member);
        ++version_;
    }
    static void Leave(T* member) {
        std::erase(all_, member);
        ++version_;
    }

  private:
    static inline std::vector<T*> all_;
    static inline unsigned long long version_ = 0;
    static inline unsigned long long nextId_ = 0;
};
