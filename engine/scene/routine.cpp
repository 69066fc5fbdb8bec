#include "engine/scene/routine.hpp"

#include "engine/core/time.hpp"

void WaitSeconds::await_suspend(Routine::Handle h) { h.promise().resumeAt = Time::timeAsDouble() + seconds; }

void NextFrame::await_suspend(Routine::Handle h) {
    // Anything later than now: the routine is ready on the following frame.
    h.promise().resumeAt = Time::timeAsDouble() + 1e-9;
}
