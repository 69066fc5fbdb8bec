#pragma once
// Object: the base of everything a scene holds. Ref<T>: a weak handle that reads as empty once its
// target is destroyed, so no reference can dangle.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/slab_pool.hpp"

class Object;

/// A tiny shared cell that points at a live object, or at nothing once it is gone.
struct ObjectCell {
    Object* target = nullptr;
};

/// Raised when code reads through a reference whose target is missing or destroyed.
class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The base of everything a scene holds.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (cell_) cell_->target = nullptr;
    }
    // Objects come from the slab pool: made one after another, they lie one after another.
    static void* operator new(std::size_t size) { return SlabPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { SlabPool::Free(p, size); }

    /// True once Destroy has been asked for (the object still exists until the end of the frame).
    [[nodiscard]] bool IsDestroyPending() const { return destroyPending_; }
    /// Made by the first reference to the object (on the main thread): most objects of a big scene
    /// are never referred to, and a cell each would cost a scene of a million objects 32 MB.
    [[nodiscard]] const std::shared_ptr<ObjectCell>& Cell() const {
        if (!cell_)
            cell_ = std::allocate_shared<ObjectCell>(SlabPool::Allocator<ObjectCell>{},
                                                     ObjectCell{const_cast<Object*>(this)});
        return cell_;
    }

  private:
    mutable std::shared_ptr<ObjectCell> cell_;

  protected:
    friend class Engine;
    friend class GameObject;
    // Last: a derived class's small fields fill the room after it.
    bool destroyPending_ = false;
};

/// A weak handle that reads as empty once its target is destroyed, so no reference can dangle.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: an empty reference reads naturally as nullptr
    Ref(T* p) : ptr_(p), cell_(p ? p->Cell() : nullptr) {}  // NOLINT
    Ref(T& p) : Ref(&p) {}                                  // NOLINT
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT

    /// The target, or nullptr when it is missing or destroyed.
    [[nodiscard]] T* Get() const { return cell_ && cell_->target ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Reads through the reference; a missing target is a clear error, not a crash.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw MissingReferenceError("a scene reference is missing or its target was destroyed");
        return *p;
    }
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectCell> cell_;
};
