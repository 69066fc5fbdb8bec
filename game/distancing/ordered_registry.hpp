#pragma once
// OrderedRegistry: a class-wide list of live members in the order they joined. Leaving costs O(1):
// the member's slot is emptied and the list is compacted once half of it is empty. A scene with
// half a million pairs unloads them in creation order, which would cost a quadratic number of moves
// with a plain vector erase.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T>
class OrderedRegistry {
  public:
    /// Walks the live members in joining order, skipping emptied slots.
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T* const&;

        Iterator() = default;
        Iterator(const std::vector<T*>* slots, std::size_t i) : slots_(slots), i_(i) { Skip(); }
        reference operator*() const { return (*slots_)[i_]; }
        Iterator& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

      private:
        void Skip() {
            while (slots_ && i_ < slots_->size() && (*slots_)[i_] == nullptr) ++i_;
        }
        const std::vector<T*>* slots_ = nullptr;
        std::size_t i_ = 0;
    };

    [[nodiscard]] Iterator begin() const { return {&slots_, 0}; }
    [[nodiscard]] Iterator end() const { return {&slots_, slots_.size()}; }
    /// Live members.
    [[nodiscard]] std::size_t size() const { return slots_.size() - holes_; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    /// The live member at `index` in joining order; an index outside the members is an error.
    [[nodiscard]] T* at(std::size_t index) const {
        if (holes_ == 0 && index < slots_.size()) return slots_[index];
        for (T* m : *this)
            if (index-- == 0) return m;
        throw std::out_of_range("OrderedRegistry: index outside the " + std::to_string(size()) + " members");
    }

    /// Slots in joining order, emptied ones included (null), for a pass that splits the list.
    [[nodiscard]] std::size_t SlotCount() const { return slots_.size(); }
    [[nodiscard]] T* Slot(std::size_t i) const { return slots_[i]; }

    /// Appends `member`; `slot` is where the member keeps its place (rewritten on compaction), in a
    /// field wide enough for the number of members.
    template <typename S>
    void Add(T* member, S T::*slot) {
        member->*slot = static_cast<S>(slots_.size());
        slots_.push_back(member);
    }
    /// Takes `member` out; a member that is not listed is ignored.
    template <typename S>
    void Remove(T* member, S T::*slot) {
        std::size_t i = member->*slot;
        if (i >= slots_.size() || slots_[i] != member) return;
        slots_[i] = nullptr;
        ++holes_;
        if (i + 1 == slots_.size()) TrimBack();
        if (holes_ > 16 && holes_ * 2 > slots_.size()) Compact(slot);
    }
    void Clear() {
        slots_.clear();
        holes_ = 0;
    }

  private:
    void TrimBack() {
        while (!slots_.empty() && slots_.back() == nullptr) {
            slots_.pop_back();
            --holes_;
        }
    }
    template <typename S>
    void Compact(S T::*slot) {
        std::size_t out = 0;
        for (T* m : slots_)
            if (m) {
                m->*slot = static_cast<S>(out);
                slots_[out++] = m;
            }
        slots_.resize(out);
        holes_ = 0;
    }

    std::vector<T*> slots_;
    std::size_t holes_ = 0;
};
