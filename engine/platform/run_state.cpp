/*
 * Resets static state in place, seeding the generator last so that no earlier reset can shift its
 * sequence.
 */
#include "engine/platform/run_state.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/report.hpp"

void ResetRunState(unsigned long long seed) {
    Log::Clear();
    Report::Clear();
    Input::Reset();
    Application::Reset();
    Random::InitState(seed);
}
