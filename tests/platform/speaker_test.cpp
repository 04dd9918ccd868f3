/*
 * Tests the speaker from end to end by having SDL write its output to a file and reading the tail
 * of that file while it grows. A test changes the playback, then waits until the latest samples
 * are sounding or silent as expected.
 */
#include "platform/speaker.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/log.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

using testing::HasSubstr;

// SDL's disk driver stands in for the sound card and records what would be heard.
class SpeakerTest : public testing::Test {
 protected:
  SpeakerTest() {
    // SDL reads both variables when audio is opened, so they have to be set before a speaker is
    // made. The path is ready here because members are initialised before the constructor's body.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  }

  bool waitUntilSounding(bool sounding) const {
    for (int tries = 0; tries < 3000; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::vector<float> latest(8192);
      const auto bytes = static_cast<std::streamoff>(latest.size() * sizeof(float));
      std::ifstream file(recording, std::ios::binary);
      // Seeking back fails while the file is missing or still shorter than the window; it then
      // tries again.
      if (!file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(latest.data()), bytes)) {
        continue;
      }
      // One sample other than zero counts as sounding, while silence needs the whole window of
      // 8192 to be zero.
      if (std::ranges::any_of(latest, [](float s) { return s != 0; }) == sounding) return true;
    }
    return false;
  }

  ScratchFolder folder;
  std::filesystem::path recording = folder.path() / "heard.raw";
};

TEST_F(SpeakerTest, PlaysPausesAndStopsBothEffectsAndStreamedMusic) {
  const auto speaker = openSpeaker();
  const std::string audio = TV_SOURCE_DIR "/assets/audio/";
  for (const Clip& clip :
       {Clip{"effect", audio + "pour.ogg", 1}, Clip{"music", audio + "music.ogg", 40}}) {
    SCOPED_TRACE(clip.name);
    speaker->play(3, clip, true, 1);
    ASSERT_TRUE(waitUntilSounding(true));
    speaker->pause(3);
    ASSERT_TRUE(waitUntilSounding(false));
    speaker->resume(3);
    ASSERT_TRUE(waitUntilSounding(true));
    speaker->stop(3);
    ASSERT_TRUE(waitUntilSounding(false));

    // Takes its length from the current case, so the broken file is tried both as a short clip and
    // as a long one.
    const Clip damaged{"damaged", folder.write("damaged.ogg", "OggS and no more"), clip.seconds};
    EXPECT_THAT([&] { speaker->play(3, damaged, false, 1); },
                testing::ThrowsMessage<FatalError>(HasSubstr("damaged.ogg")));
  }
}

TEST_F(SpeakerTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  // The folder does not exist, so SDL cannot open its output file.
  setenv("SDL_DISKAUDIOFILE", (folder.path() / "no/such/folder").c_str(), 1);
  std::vector<std::string> lines;
  const LogRedirect redirect([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // No such file was written, and yet nothing may be thrown: the one line about the device is all
  // that is logged.
  openSpeaker()->play(1, {"unread", "unread.ogg", 1}, false, 1);
  EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("no audio device")));
}

}  // namespace
}  // namespace tv
