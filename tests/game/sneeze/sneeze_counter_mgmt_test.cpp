// The scoreboard: counter text, whole seconds from the clock, and the end-of-round score table.
#include "sneeze_fixture.hpp"

namespace {

// Checks the scoreboard from its live text to its final table. Events raise the two counts and
// frames move the clock, while the table tests set the fields directly and then call
// SetNumberColumn, which fills the points column before the names column. Table supplies the cells
// and Column reads them back as strings for comparison.
class ScoreboardTest : public SneezeFixture {
  protected:
    /// Gives the scoreboard a table of `points` and `names` cells.
    void Table(int points, int names) {
        // Old cells are dropped from the lists first, so a second call in the same test replaces
        // the table and does not lengthen it.
        cells.clear();
        counter->child.clear();
        counter->nchild.clear();
        for (int i = 0; i < points + names; ++i) {
            // The dash marks a cell that was never written, which is how the short-table test sees
            // where filling stopped.
            cells.push_back(&GameObject::Create("Cell" + std::to_string(i)).AddComponent<Text>("-"));
            (i < points ? counter->child : counter->nchild).push_back(cells.back());
        }
    }
    std::vector<std::string> Column(const std::vector<Ref<Text>>& c) {
        std::vector<std::string> out;
        for (auto& t : c) out.push_back(t->GetText());
        return out;
    }
    std::vector<Text*> cells;
};

TEST_F(ScoreboardTest, TheCounterTextShowsBothCountsOnTwoLines) {
    Step();
    EXPECT_EQ(counterText->GetText(), "Evitados: 0\nProtegidos: 0");
    for (int i = 0; i < 3; ++i) counter->AddInterruptedSneeze();
    counter->AddProtectedSneeze();
    counter->AddProtectedSneeze();
    EXPECT_EQ(counterText->GetText(), "Evitados: 3\nProtegidos: 2");
}

TEST_F(ScoreboardTest, SecondsAreWholeAndReportedBeforeTheFieldIsWritten) {
    std::vector<std::pair<float, int>> heard;  // (event value, timeCount the listener saw)
    counter->updateTime.AddListener([&](float s) { heard.emplace_back(s, counter->timeCount); });
    // 0.99 s gives 0, so seconds are cut off, not rounded.
    Step(1, 0.99f);
    EXPECT_EQ(counter->timeCount, 0);
    // 0.75 and 0.25 are exact in binary, so their sum is exactly 1.0 and no rounding error can
    // hold the count at 0.
    counter->floatClock.timeElapsed = 0.75f;
    Step(1, 0.25f);
    EXPECT_EQ(counter->timeCount, 1);
    EXPECT_EQ(heard.back(), (std::pair<float, int>{1.0f, 0}));  // the listener saw last frame's value

    counter->StopClock();
    Step(120);
    EXPECT_EQ(counter->timeCount, 1);
    EXPECT_EQ(heard.back().first, 1.0f);  // raised every frame, counting or not
    counter->StartClock();
    Step(1, 1.0f);
    EXPECT_EQ(counter->timeCount, 2);
}

TEST_F(ScoreboardTest, TheTableScoresTimeAvoidedAndProtectedWithATotal) {
    Table(4, 3);
    // No frame runs between these assignments and the call, so the clock cannot overwrite
    // timeCount before the table reads it.
    counter->timeCount = 42;
    counter->sneezeCount = 5;
    counter->protectedCount = 2;
    counter->SetNumberColumn();
    const std::vector<std::string> points{"42", "5", "2", "49"};
    const std::vector<std::string> names{" 42 s x 1 Pontos", " 5 evitados x 1 Pontos",
                                         " 2 protegidos x 1 Pontos"};
    EXPECT_EQ(Column(counter->child), points);
    EXPECT_EQ(Column(counter->nchild), names);
    counter->SetNumberColumn();  // again: the same table, the same counts
    EXPECT_EQ(Column(counter->child), points);
    EXPECT_EQ(counter->sneezeCount, 5);

    counter->timeMultiplier = 10;
    counter->interruptMultiplier = 3;
    counter->protectedMultiplier = -2;
    counter->SetNumberColumn();
    // 42 x 10 = 420, 5 x 3 = 15 and 2 x -2 = -4, which add up to 431; a negative multiplier lowers
    // the total.
    EXPECT_EQ(Column(counter->child), (std::vector<std::string>{"420", "15", "-4", "431"}));
    EXPECT_EQ(Column(counter->nchild)[2], " 2 protegidos x -2 Pontos");
}

TEST_F(ScoreboardTest, AShortTableFailsAtTheMissingCellAfterWritingTheOnesBefore) {
    // Three point cells hold time, avoided and protected, but the total needs a fourth. The
    // failure comes there, before any name is written.
    Table(3, 3);
    counter->timeCount = 7;
    EXPECT_THROW(counter->SetNumberColumn(), std::out_of_range);
    EXPECT_EQ(Column(counter->child), (std::vector<std::string>{"7", "0", "0"}));
    EXPECT_EQ(Column(counter->nchild), (std::vector<std::string>{"-", "-", "-"}));
    // Now the points fit, and the third name is the one without a cell.
    Table(4, 2);
    EXPECT_THROW(counter->SetNumberColumn(), std::out_of_range);
    EXPECT_EQ(Column(counter->nchild),
              (std::vector<std::string>{" 7 s x 1 Pontos", " 0 evitados x 1 Pontos"}));
}

}  // namespace
