/*
 * Runs the program from command line to exit. The options are read first, then the window, sound,
 * browser and HTTP client are opened and handed to the game. The main loop passes input on, runs
 * the ticks that are due and draws one frame, until the window is closed. A standard exception
 * from any of these steps ends in main() as a logged message and a failure code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/options.h"
#include "app/tick_pacer.h"
#include "engine/log.h"
#include "platform/curl_http_client.h"
#include "platform/folders.h"
#include "platform/speaker.h"
#include "platform/system_browser.h"
#include "platform/window.h"

namespace tv {
namespace {

using Clock = TickPacer::Clock;

std::string chooseAssets(const Options& options) {
  if (options.assets.empty()) return assetsFolder();
  // A path to a plain file is refused as well as one that does not exist.
  if (std::filesystem::is_directory(options.assets)) return options.assets;
  throw FatalError(fmt::format("--assets: {} is not a folder", options.assets));
}

TraceSink openTrace(const std::string& path) {
  // An empty sink stands for no tracing.
  if (path.empty()) return {};
  // Shared, because a stream cannot be copied and the sink may be; the file stays open as long as
  // one copy of the sink lives. An existing file is overwritten.
  auto file = std::make_shared<std::ofstream>(path);
  if (!*file) throw FatalError(fmt::format("--trace: cannot write {}", path));
  // Flushed line by line, so that it can be followed while the game runs.
  return [file](const TraceEvent& event) { *file << event.jsonLine() << std::endl; };
}

void passInput(Window& window, Engine& engine) {
  for (const PointerEvent& event : window.poll()) engine.pointer.queue(event);
}

void sleepWhileMinimised(Window& window, Engine& engine) {
  engine.speaker()->setSuspended(true);
  // Waits for events instead of ticking, so game time stands still. The test for closing lets a
  // minimised window end the program.
  while (window.minimised() && !window.closed()) {
    Window::waitForEvents();
    passInput(window, engine);
  }
  // An advertisement may be holding the sound too.
  engine.speaker()->setSuspended(engine.paused());
}

void runUntilClosed(Window& window, Engine& engine) {
  Frame frame;
  TickPacer pacer(Clock::now());
  while (!window.closed()) {
    std::this_thread::sleep_until(pacer.nextTick());
    passInput(window, engine);
    if (window.minimised()) {
      sleepWhileMinimised(window, engine);
      // A fresh pacer forgets the time spent minimised, which would otherwise be owed as ticks.
      pacer = TickPacer(Clock::now());
    }
    // A slow frame is made up in ticks, not in drawings: with three ticks due, the engine ticks
    // three times and one frame is drawn.
    for (long due = pacer.takeDueTicks(Clock::now()); due > 0; --due) engine.tick();
    engine.compose(frame);
    window.draw(frame);
  }
}

void runGame(const Options& options) {
  // Folder and trace file are checked before the window opens, so a wrong option fails without
  // one.
  const std::string assets = chooseAssets(options);
  TraceSink traceSink = openTrace(options.trace);
  Window window("Tidy Vanity", options.screen);
  const auto speaker = openSpeaker();
  SystemBrowser browser;
  CurlHttpClient http;

  // Declared after the window, speaker, browser and client, and so destroyed before them; the game
  // holds pointers to the last three. A seed from the options takes the place of the random one.
  Game game({.assetsFolder = assets,
             .dataFolder = dataFolder(),
             .screen = options.screen,
             .seed = options.seed.value_or(std::random_device()()),
             .speaker = speaker.get(),
             .browser = &browser},
            &http);
  // Set before the first scene opens, so that the trace includes its start.
  game.engine().traceSink = std::move(traceSink);
  if (options.scene.empty()) {
    game.launch();
  } else {
    game.engine().openScene(options.scene);
  }
  runUntilClosed(window, game.engine());
}

}  // namespace
}  // namespace tv

int main(int argc, char** argv) {
  try {
    // Skips the program's own name.
    const tv::Options options = tv::parseOptions({argv + 1, argv + argc});
    if (options.help) {
      fmt::print("{}", tv::usage());
    } else {
      tv::runGame(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    tv::logError(failure.what());
    return EXIT_FAILURE;
  }
}
