/*
 * Reads the sample data of the game's built-in clips and checks the properties playback relies on;
 * nothing is played here. Two tests walk the full list from GameClips::All() for level, names and
 * quiet edges. The menu music is looped, so it gets its own test of the seam and of gaps. The last
 * test covers numbered variants and repeatable builds.
 */
#include "engine/audio/game_clips.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/synth.hpp"

namespace {

TEST(GameClipsTest, EveryClipIsAudibleUnclippedAndNamedOnce) {
    std::set<std::string> names;
    for (const auto& clip : GameClips::All()) {
        SCOPED_TRACE(clip->Name());
        EXPECT_TRUE(names.insert(clip->Name()).second) << "two clips share a name";
        EXPECT_GT(clip->length(), 0.02f);
        const float peak = Synth::Peak(clip->Samples());
        EXPECT_GT(peak, 0.3f);
        EXPECT_LT(peak, 0.95f) << "leave headroom for sounds on top of each other";
        for (float s : clip->Samples()) ASSERT_TRUE(std::isfinite(s));
    }
    // A clip added to or dropped from All() has to change this count too.
    EXPECT_EQ(names.size(), 13u);
}

TEST(GameClipsTest, SoundEffectsStartAndEndWithoutAClick) {
    for (const auto& clip : GameClips::All()) {
        // The music repeats, so its ends need to match each other rather than reach zero.
        if (clip->Name() == "menu_music") continue;
        SCOPED_TRACE(clip->Name());
        EXPECT_LT(std::abs(clip->Samples().front()), 0.01f);
        EXPECT_LT(std::abs(clip->Samples().back()), 0.01f);
    }
}

TEST(GameClipsTest, MenuMusicLoopsWithoutASeam) {
    const auto music = GameClips::MenuMusic();
    const auto& s = music->Samples();
    EXPECT_NEAR(music->length(), 9.6f, 1e-3f);
    // Across the loop point the wave moves no more than it does between any two neighbours.
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // And it sounds throughout: no silent stretch in the phrase.
    for (std::size_t at = 0; at + 4410 <= s.size(); at += 4410) {
        // 4410 samples are 0.1 s at 44100 Hz, so 9.6 s gives 96 windows; a shorter rest at the end
        // is not looked at.
        float peak = 0;
        for (std::size_t i = at; i < at + 4410; ++i) peak = std::max(peak, std::abs(s[i]));
        EXPECT_GT(peak, 0.02f) << "silent near " << at / 44100.0 << " s";
    }
}

TEST(GameClipsTest, VariantsDifferAndEveryBuildIsTheSame) {
    EXPECT_NE(GameClips::Footstep(0)->Samples(), GameClips::Footstep(1)->Samples());
    EXPECT_NE(GameClips::Sneeze(0)->Samples(), GameClips::Sneeze(1)->Samples());
    // Variant numbers wrap, so -1 names the last variant instead of reading outside the range.
    EXPECT_EQ(GameClips::Footstep(-1)->Name(), GameClips::Footstep(GameClips::kFootstepVariants - 1)->Name());
    EXPECT_EQ(GameClips::Sneeze(0)->Samples(), GameClips::Sneeze(0)->Samples());
}

}  // namespace
