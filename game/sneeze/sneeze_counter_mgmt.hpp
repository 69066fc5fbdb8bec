#pragma once
// SneezeCounterMGMT: the score of the sneeze-and-mask round. Avoided and protected sneezes (the
// people add to them directly), the playing time in whole seconds, the running counter text and
// the end-of-round score table.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text.hpp"
#include "korvelutils/values/float_clock.hpp"
#include "korvelutils/values/typed_events.hpp"

class SneezeCounterMGMT : public Component {
  public:
    /// The scoreboard of the loaded scene; empty once it is destroyed.
    static inline Ref<SneezeCounterMGMT> instance;

    /// Running counter text.
    Ref<Text> textRef;
    /// Points column of the score table: time, avoided, protected, total (at least 4 cells).
    std::vector<Ref<Text>> child;
    /// Names column of the score table: time, avoided, protected (at least 3 cells).
    std::vector<Ref<Text>> nchild;
    /// The playing-time clock; counts from the first frame unless scene data pauses it.
    KorvelUtils::FloatClock floatClock;
    /// Whole seconds played, raised every frame.
    KorvelUtils::FloatEvent updateTime;
    int timeMultiplier = 1;
    int interruptMultiplier = 1;
    int protectedMultiplier = 1;
    /// Avoided (interrupted) sneezes.
    int sneezeCount = 0;
    /// Protected (masked) sneezes.
    int protectedCount = 0;
    /// Whole seconds played, as of the last frame.
    int timeCount = 0;

    [[nodiscard]] std::string_view TypeName() const override { return "SneezeCounterMGMT"; }

    /// Rewrites the counter text: "Evitados: n" and "Protegidos: m" on two lines.
    void UpdateCount();
    void AddInterruptedSneeze();
    void AddProtectedSneeze();
    /// Resumes the clock; the elapsed time is kept.
    void StartClock() { floatClock.isCounting = true; }
    /// Freezes the clock (and so the seconds) where it is.
    void StopClock() { floatClock.isCounting = false; }
    /// The score the table's last row shows: time, avoided and protected points together.
    [[nodiscard]] int Total() const;
    /// Fills the points column, then the names column.
    void SetNumberColumn();
    void SetNameColumn();

    void OnCreate() override {
        ClassWide::Keep<&instance>();
        instance = this;
    }
    void OnFirstFrame() override { UpdateCount(); }
    void OnFrameTick(float dt) override;

  private:
    static void SetTextValue(int n, Text& t);
    /// " n word x m Pontos"; the word is "evitados" for 'e', "protegidos" for 'p', "s" otherwise.
    static void SetTextName(int n, int m, char t, Text& text);
};
