#include "app/virtual_display.h"

#include <arpa/inet.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tv {

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "800x640x24", "-fbdir", folder_.path(),
               "-nocursor", "-noreset", "-nolisten", "tcp"},
              folder_.path() / "server.txt") {
  // When it is ready, the server prints the number that it chose on a line of its own.
  eventually([this] {
    std::istringstream lines(server_.output());
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
        variable_ = "DISPLAY=:" + line;
      }
    }
    return !variable_.empty() || !server_.running();
  });
  if (variable_.empty()) throw std::runtime_error("Xvfb did not start: " + server_.output());
}

bool VirtualDisplay::xdotool(const std::string& words) const {
  std::vector<std::string> command{"env", variable_, "xdotool"};
  std::istringstream stream(words);
  for (std::string word; stream >> word;) command.push_back(word);
  return Process(command, folder_.path() / "xdotool.txt").wait() == 0;
}

// The server keeps its screen in an XWD file: a header, a colour table, then the rows.
std::uint32_t VirtualDisplay::pixel(int x, int y) const {
  std::ifstream screen(folder_.path() / "Xvfb_screen0", std::ios::binary);
  const auto wordAt = [&](std::streamoff offset) {
    std::uint32_t word = 0;
    screen.seekg(offset).read(reinterpret_cast<char*>(&word), sizeof word);
    return word;
  };
  const std::streamoff headerBytes = ntohl(wordAt(0));
  const std::streamoff rowBytes = ntohl(wordAt(48));
  const std::streamoff colors = ntohl(wordAt(76));
  return wordAt(headerBytes + colors * 12 + y * rowBytes + x * 4L) & 0xFFFFFFU;
}

}  // namespace tv
