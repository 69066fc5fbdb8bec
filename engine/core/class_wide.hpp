#pragma once
// ClassWide: class-wide fields whose contents belong to one engine (member lists, "the instance"
// handles, the clock). A field holds the current engine's contents; when another engine becomes
// current the contents are set aside for the engine they came from, and when an engine goes its
// fields return to the values they started with. Nothing is copied per frame: the fields are read
// in place, and only a change of engine moves their contents.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

/// Class-wide fields whose contents belong to the current engine (see the file comment). A class
/// calls `ClassWide::Keep<&field>()` before it first writes the field; the engine does the rest.
class ClassWide {
  public:
    /// One kept field: takes its contents out, puts them back, resets it.
    class Field {
      public:
        virtual ~Field() = default;
        /// The field's contents, moved into a box; the field is left at its first value.
        virtual std::shared_ptr<void> Take() = 0;
        /// Moves the contents of a box made by Take back into the field.
        virtual void Put(void* box) = 0;
        /// Sets the field back to the value it had when it was first kept.
        virtual void Reset() = 0;
    };

    /// Keeps `*F` with the engine from now on. Cheap after the first call; call it before every
    /// write that may be the field's first (a join, an assignment), never after.
    template <auto* F>
    static void Keep() {
        static const bool kept =
            (Add(std::make_unique<FieldOf<std::remove_pointer_t<decltype(F)>, true>>(F)), true);
        (void)kept;
    }
    /// Keep for a field that cannot be copied: it returns to an empty (default-made) value.
    template <auto* F>
    static void KeepEmpty() {
        static const bool kept =
            (Add(std::make_unique<FieldOf<std::remove_pointer_t<decltype(F)>, false>>(F)), true);
        (void)kept;
    }

    /// The kept fields, in the order they were first kept.
    static std::vector<std::unique_ptr<Field>>& Fields() {
        // Never freed: an engine held in a static may still go during the process's exit.
        static auto* fields = new std::vector<std::unique_ptr<Field>>;
        return *fields;
    }

  private:
    template <typename T, bool kCopyFirst>
    class FieldOf final : public Field {
      public:
        explicit FieldOf(T* field) : field_(field) {
            if constexpr (kCopyFirst) first_ = *field;
        }
        std::shared_ptr<void> Take() override {
            auto box = std::make_shared<T>(std::move(*field_));
            Reset();
            return box;
        }
        void Put(void* box) override { *field_ = std::move(*static_cast<T*>(box)); }
        void Reset() override {
            if constexpr (kCopyFirst)
                *field_ = first_;
            else
                *field_ = T{};
        }

      private:
        T* field_;
        T first_{};
    };

    static void Add(std::unique_ptr<Field> f) { Fields().push_back(std::move(f)); }
};
