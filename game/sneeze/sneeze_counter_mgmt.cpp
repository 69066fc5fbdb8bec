/*
 * Keeps the round's three counts and renders them as a live text and a final table. The frame tick
 * derives whole seconds from the clock, while sneezes arrive from the people. The table's rows and
 * Total share the same wrapping arithmetic, so the total agrees with the rows above it.
 */
#include "game/sneeze/sneeze_counter_mgmt.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Score arithmetic is 32-bit and wraps, rather than being undefined, on an absurd overflow.
int Times(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
int Plus(int a, int b) {
    // Unsigned addition wraps modulo 2^32, so 2147483647 plus 1 comes back as -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

Text& TableCell(const std::vector<Ref<Text>>& column, std::size_t i, const char* name) {
    if (i >= column.size())
        throw std::out_of_range(std::string("SneezeCounterMGMT: the ") + name + " column has " +
                                std::to_string(column.size()) + " cells; cell " + std::to_string(i) +
                                " is needed");
    return *column[i];
}

}  // namespace

void SneezeCounterMGMT::UpdateCount() {
    textRef->SetText("Evitados: " + std::to_string(sneezeCount) +
                     "\nProtegidos: " + std::to_string(protectedCount));
}

// SneezerAction raises the counters itself and then calls UpdateCount, so a step added here would
// not run for its sneezes.
void SneezeCounterMGMT::AddInterruptedSneeze() {
    sneezeCount += 1;
    UpdateCount();
}

void SneezeCounterMGMT::AddProtectedSneeze() {
    protectedCount += 1;
    UpdateCount();
}

void SneezeCounterMGMT::OnFrameTick(float dt) {
    floatClock.Update(dt);
    // Rounds down: 59.9 seconds elapsed still count as 59.
    const int s = static_cast<int>(std::floor(floatClock.timeElapsed));
    updateTime.Invoke(static_cast<float>(s));
    timeCount = s;  // after the event: its listeners still read last frame's value
}

int SneezeCounterMGMT::Total() const {
    // With multipliers of 1, 40 seconds, 3 avoided and 2 protected sneezes give 45.
    return Plus(Plus(Times(timeCount, timeMultiplier), Times(sneezeCount, interruptMultiplier)),
                Times(protectedCount, protectedMultiplier));
}

void SneezeCounterMGMT::SetNumberColumn() {
    SetTextValue(Times(timeCount, timeMultiplier), TableCell(child, 0, "points"));
    SetTextValue(Times(sneezeCount, interruptMultiplier), TableCell(child, 1, "points"));
    SetTextValue(Times(protectedCount, protectedMultiplier), TableCell(child, 2, "points"));
    SetTextValue(Total(), TableCell(child, 3, "points"));
    SetNameColumn();
}

void SneezeCounterMGMT::SetNameColumn() {
    SetTextName(timeCount, timeMultiplier, 's', TableCell(nchild, 0, "names"));
    SetTextName(sneezeCount, interruptMultiplier, 'e', TableCell(nchild, 1, "names"));
    SetTextName(protectedCount, protectedMultiplier, 'p', TableCell(nchild, 2, "names"));
}

void SneezeCounterMGMT::SetTextValue(int n, Text& t) { t.SetText(std::to_string(n)); }

void SneezeCounterMGMT::SetTextName(int n, int m, char t, Text& text) {
    const char* word = t == 'e' ? "evitados" : t == 'p' ? "protegidos" : "s";
    // Appended piece by piece: GCC 12 at -O3 misreads `" " + std::to_string(n)` as an overlapping
    // copy (-Wrestrict).
    std::string line(" ");
    // For n = 3, m = 1 and 'e' the line reads " 3 evitados x 1 Pontos".
    line.append(std::to_string(n)).append(" ").append(word).append(" x ").append(std::to_string(m));
    text.SetText(line.append(" Pontos"));
}
