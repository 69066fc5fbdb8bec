#pragma once
// PairState: what a Pair reads and writes every frame, kept apart from the component in one packed
// table, so that the pass stepping every pair (half a million with 1,000 walkers) streams through
// memory instead of visiting each pair's objects. Entries never move: a Pair's fields refer to its
// entry for its whole life.
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/object.hpp"

class GameObject;
class Image;
class MovingObject;
class Pair;
class Transform;

struct PairState {
    // The Pair's own fields (see pair.hpp).
    Ref<MovingObject> A;
    Ref<MovingObject> B;
    Ref<Image> imageRef;
    float maxActiveDistance = 3.0f;
    float duration = 3.0f;
    float noMaskTimerSpeed = 1.0f;
    float twoMasksTimerSpeed = 0.3f;
    float oneMaskTimerSpeed = 0.5f;
    float curDist = std::numeric_limits<float>::max();
    float curSpeed = 0;
    float timeElapsed = 0;

    /// The pair this entry belongs to; empty once it is gone.
    Pair* owner = nullptr;
    Transform* transform = nullptr;
    /// imageRef's target and its object as last looked up, and Object::FreedCount then: trusted
    /// while imageRef still points there and no object has been freed since.
    Image* image = nullptr;
    GameObject* imageObject = nullptr;
    unsigned long long lookedUpAt = 0;
    /// The walkers counted in their active-pair counts, and whether they are (the owner keeps
    /// references to them for the uncounting).
    const MovingObject* countedA = nullptr;
    const MovingObject* countedB = nullptr;
    bool counted = false;
    /// Enabled with its object active, and past its first frame: the engine would tick it.
    bool enabled = false;
    bool started = false;
};

/// The entries of every live pair in creation order. An entry freed in the middle stays as a gap
/// until every pair is gone, when the table empties: the game frees its pairs all at once, when
/// the scene is replaced.
class PairTable {
  public:
    static constexpr std::size_t kChunk = 4096;

    PairState& Take() {
        if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<PairState[]>(kChunk));
        PairState& s = chunks_[size_ / kChunk][size_ % kChunk];
        ++size_;
        ++live_;
        return s;
    }
    void Release(PairState& s) {
        s = PairState{};
        if (--live_ == 0) {
            chunks_.clear();
            size_ = 0;
        }
    }
    /// Entries taken so far, freed ones included (their owner is empty), in order.
    [[nodiscard]] std::size_t Size() const { return size_; }
    [[nodiscard]] PairState& At(std::size_t i) { return chunks_[i / kChunk][i % kChunk]; }
    [[nodiscard]] std::size_t Live() const { return live_; }

  private:
    std::vector<std::unique_ptr<PairState[]>> chunks_;
    std::size_t size_ = 0;
    std::size_t live_ = 0;
};
