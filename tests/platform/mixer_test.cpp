/*
 * Feeds the mixer constant levels and inspects the samples that come out, so no sound device is
 * needed. Each call to listen mixes the next stretch, and the peak and the largest step build up
 * over the whole test, to be checked at its end.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tv {
namespace {

// Steady levels stand for the clips and the music, so any step in the output is a click.
class MixerTest : public testing::Test {
 protected:
  // Mixes a tenth of a second and returns the level at its end.
  float listen(float music = 0) {
    // Two channels are interleaved, so a fifth of the rate in samples is a tenth of a second.
    std::vector<float> stereo(Mixer::kRate / 5, music);
    mixer.mix(stereo, true);
    for (const float sample : stereo) {
      peak = std::max(peak, std::abs(sample));
      // The last sample carries over between calls, so a jump where two buffers meet counts too.
      largestStep = std::max(largestStep, std::abs(sample - last));
      last = sample;
    }
    return last;
  }

  const Mixer::Samples quarterSecond = Mixer::Samples(Mixer::kRate / 4, 23000);
  Mixer mixer;
  float peak = 0;
  float largestStep = 0;
  float last = 0;
};

TEST_F(MixerTest, LoopsRestartsPausesAndStopsWithoutAClick) {
  mixer.play(1, quarterSecond, true, 1);
  const float level = listen();
  EXPECT_GT(level, 0.3F);
  // Half a second more takes the quarter-second clip past its end, where a bad loop would show.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(listen(), level);
  mixer.play(1, quarterSecond, true, 0.5F);
  EXPECT_FLOAT_EQ(listen(), level / 2);
  mixer.setPaused(1, true);
  EXPECT_EQ(listen(), 0);
  mixer.setPaused(1, false);
  EXPECT_GT(listen(), 0);
  mixer.stop(1);
  EXPECT_EQ(listen(), 0);
  EXPECT_LT(largestStep, 0.005F);
}

TEST_F(MixerTest, SuspendingKeepsEachVoicesPlaceAndItsOwnPause) {
  mixer.play(1, quarterSecond, false, 1);
  const float oneVoice = listen();
  mixer.play(2, quarterSecond, true, 1);
  mixer.setPaused(2, true);
  mixer.setSuspended(true);
  // The clip lasts 0.25 s and 0.1 s has been heard. Had it run on during these 0.5 s, the next
  // listen would be silent; instead it plays 0.1 s more and ends within the one after.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(listen(), 0);
  mixer.setSuspended(false);
  EXPECT_EQ(listen(), oneVoice);
  EXPECT_EQ(listen(), 0);
}

TEST_F(MixerTest, MusicRunsUntilItHasFadedOut) {
  mixer.playStream(7, 1);
  EXPECT_GT(listen(0.5F), 0.2F);
  mixer.setPaused(7, true);
  // Pausing does not silence the stream at once: it counts as sounding until a mix has faded it
  // out, and stays taken until it is stopped.
  EXPECT_TRUE(mixer.streamSounding());
  EXPECT_EQ(listen(0.5F), 0);
  EXPECT_FALSE(mixer.streamSounding());
  EXPECT_TRUE(mixer.streamTaken());
  mixer.stop(7);
  EXPECT_FALSE(mixer.streamTaken());
  EXPECT_LT(largestStep, 0.005F);
}

TEST_F(MixerTest, ManyLoudVoicesDoNotClip) {
  // Twelve voices at about 0.7 each would add up to more than 8.
  for (int voice = 0; voice < 12; ++voice) mixer.play(voice, quarterSecond, false, 1);
  EXPECT_GT(listen(), 0.8F);
  EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace tv
