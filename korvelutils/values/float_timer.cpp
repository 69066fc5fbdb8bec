#include "korvelutils/values/float_timer.hpp"

#include <cmath>

namespace KorvelUtils {

namespace {
// Bounds one step's end reports so that a huge step against a tiny duration cannot hang a frame.
constexpr int kMaxEndsPerStep = 100000;
}  // namespace

void FloatTimer::SetTime(float v) {
    if (v == time) return;
    time = v;
    if (!loop) {
        if (!inversedDirection && v >= duration) {
            time = duration;
            isCounting = false;
            if (onTimerEnded) onTimerEnded();
        } else if (inversedDirection && v <= 0) {
            time = 0;
            isCounting = false;
            if (onTimerEnded) onTimerEnded();
        }
    } else if (duration <= 0 || !std::isfinite(duration)) {
        // A looping timer without a positive length cannot wrap: it reports one end and rests at 0.
        if (!inversedDirection ? v >= duration : v <= 0) {
            time = 0;
            if (onTimerEnded) onTimerEnded();
        }
    } else if (!inversedDirection) {
        int ends = 0;
        while (time >= duration && std::isfinite(time)) {
            if (++ends > kMaxEndsPerStep) {
                time = std::fmod(time, duration);
                break;
            }
            time = time - duration;
            if (onTimerEnded) onTimerEnded();  // may change the time; the loop reads it again
        }
    } else {
        int ends = 0;
        while (time <= 0 && std::isfinite(time)) {
            if (++ends > kMaxEndsPerStep) {
                time = duration + std::fmod(time, duration);
                break;
            }
            time = time + duration;
            if (onTimerEnded) onTimerEnded();
        }
    }
    if (updateTimeElapsed) updateTimeElapsed(time);
    if (updateProgress) updateProgress(time / duration);
}

}  // namespace KorvelUtils
