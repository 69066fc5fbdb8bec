#pragma once
// The class-wide state that one run leaves for the next: the log, the scores, the pointer, the
// frame-rate settings and the shared generator.

/// Empties the log and the scores, releases the pointer, sets the frame rate back to its defaults
/// and seeds the shared generator with `seed`. Every run and every test engine starts with it.
void ResetRunState(unsigned long long seed);
