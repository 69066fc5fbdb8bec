/*
 * Turns queued events into pointer and key state for one frame. The queries read static state that
 * changes only when BeginFrame drains the queue or Reset clears it, so answers hold steady between
 * those calls.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace {
bool Valid(int b) { return b >= 0 && b < 3; }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return Valid(b) && down_[b]; }
// A press and release applied in the same frame leave held_ false but down_ true, so the button
// still reads as held for that frame.
bool Input::GetMouseButton(int b) { return Valid(b) && (held_[b] || down_[b]); }
bool Input::GetMouseButtonUp(int b) { return Valid(b) && up_[b]; }
Vector3 Input::mousePosition() { return {position_.x, position_.y, 0.0f}; }
bool Input::GetKeyDown(Key k) { return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end(); }

std::vector<InputEvent> Input::BeginFrame() {
    for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
    keysDown_.clear();
    std::vector<InputEvent> app;
    auto events = std::move(queue_);
    // A moved-from vector has unspecified contents, so this guarantees an empty queue.
    queue_.clear();
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::Move:
                position_ = e.position;
                break;
            case InputEvent::Type::Down:
                position_ = e.position;
                // A second Down while the button is held moves the pointer but reports no new
                // press.
                if (Valid(e.button) && !held_[e.button]) down_[e.button] = true, held_[e.button] = true;
                break;
            case InputEvent::Type::Up:
                position_ = e.position;
                if (Valid(e.button) && held_[e.button]) up_[e.button] = true, held_[e.button] = false;
                break;
            case InputEvent::Type::KeyDown:
                keysDown_.push_back(e.key);
                break;
            default:
                app.push_back(e);
                break;
        }
    }
    return app;
}

void Input::Reset() {
    for (int b = 0; b < 3; ++b) held_[b] = down_[b] = up_[b] = false;
    position_ = {};
    keysDown_.clear();
    queue_.clear();
    pointerOverUI_ = false;
}
