#pragma once
// Object: the base of everything a scene holds. Ref<T>: a weak handle that reads as empty once its
// target is destroyed, so no reference can dangle.
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/slab_pool.hpp"

class Object;

/// A tiny shared cell that points at a live object, or at nothing once it is gone. The object and
/// every reference to it each hold one count; the last to let go frees the cell. Counted in the cell
/// itself so that a reference is one pointer: a pair of the distancing crowd holds three, and there
/// are half a million pairs.
struct ObjectCell {
    Object* target = nullptr;
    std::atomic<std::uint32_t> holders{1};
    /// The target's scene object (itself, or the one a component is on) is active in the hierarchy.
    /// Kept by the engine wherever that changes, so that a pass over half a million references can
    /// ask it without reading the targets themselves.
    bool objectActive = false;

    static ObjectCell* Make(Object* target) {
        return new (SlabPool::Allocate(sizeof(ObjectCell))) ObjectCell{target};
    }
    void Hold() { holders.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~ObjectCell();
            SlabPool::Free(this, sizeof(ObjectCell));
        }
    }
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
        if (cell_) {
            cell_->target = nullptr;
            cell_->Release();
        }
    }
    // Objects come from the slab pool: made one after another, they lie one after another. A class
    // that a pass walks over declares the same two with a lane of its own (see SlabLane).
    static void* operator new(std::size_t size) { return SlabPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { SlabPool::Free(p, size); }

    /// True once Destroy has been asked for (the object still exists until the end of the frame).
    [[nodiscard]] bool IsDestroyPending() const { return destroyPending_; }
    /// Made by the first reference to the object (on the main thread): most objects of a big scene
    /// are never referred to, and a cell each would cost a scene of a million objects 16 MB.
    [[nodiscard]] ObjectCell* Cell() const {
        if (!cell_) {
            cell_ = ObjectCell::Make(const_cast<Object*>(this));
            cell_->objectActive = HierarchyActive();
        }
        return cell_;
    }

  protected:
    /// Whether the scene object this is, or is on, is active in the hierarchy (false for objects
    /// outside any scene object).
    [[nodiscard]] virtual bool HierarchyActive() const { return false; }

  private:
    mutable ObjectCell* cell_ = nullptr;

  protected:
    friend class Engine;
    friend class GameObject;
    // Last: a derived class's small fields fill the room after it.
    bool destroyPending_ = false;
};

/// The slab lane of class T, taken on first use. A class opts in with its own operator new and
/// delete that call SlabPool::Allocate(size, SlabLane<T>()) and SlabPool::Free(p, size,
/// SlabLane<T>()), as Pair does.
template <typename T>
SlabPool::Lane SlabLane() {
    static const SlabPool::Lane lane = SlabPool::NewLane();
    return lane;
}

/// A weak handle that reads as empty once its target is destroyed, so no reference can dangle.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                        // NOLINT: an empty reference reads naturally as nullptr
    Ref(T* p) : cell_(p ? p->Cell() : nullptr) {  // NOLINT
        if (cell_) cell_->Hold();
    }
    Ref(T& p) : Ref(&p) {}  // NOLINT
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT
    Ref(const Ref& o) noexcept : cell_(o.cell_) {
        if (cell_) cell_->Hold();
    }
    Ref(Ref&& o) noexcept : cell_(std::exchange(o.cell_, nullptr)) {}
    Ref& operator=(const Ref& o) noexcept {
        if (o.cell_) o.cell_->Hold();
        Drop();
        cell_ = o.cell_;
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            Drop();
            cell_ = std::exchange(o.cell_, nullptr);
        }
        return *this;
    }
    ~Ref() { Drop(); }

    /// The target, or nullptr when it is missing or destroyed.
    [[nodiscard]] T* Get() const { return cell_ && cell_->target ? static_cast<T*>(cell_->target) : nullptr; }
    explicit operator bool() const { return cell_ && cell_->target; }
    /// The target exists and its scene object is active in the hierarchy; read from the shared cell,
    /// without touching the target.
    [[nodiscard]] bool TargetActiveInHierarchy() const {
        return cell_ && cell_->target && cell_->objectActive;
    }
    /// Reads through the reference; a missing target is a clear error, not a crash.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return !*this; }

  private:
    T& Checked() const {
        T* p = Get();
        if (!p) throw MissingReferenceError("a scene reference is missing or its target was destroyed");
        return *p;
    }
    void Drop() noexcept {
        if (cell_) std::exchange(cell_, nullptr)->Release();
    }
    ObjectCell* cell_ = nullptr;
};
