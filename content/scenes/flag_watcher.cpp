/*
 * Compares a polled condition with its last reported value; an unset condition reads as false.
 */
#include "content/scenes/flag_watcher.hpp"

void FlagWatcher::OnFirstFrame() {
    shown_ = condition && condition();
    onChanged.Invoke(shown_);
}

void FlagWatcher::OnFrameTick(float) {
    const bool now = condition && condition();
    if (now == shown_) return;
    shown_ = now;
    onChanged.Invoke(now);
}
