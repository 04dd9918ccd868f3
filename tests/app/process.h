#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tv {

// Asks until the answer is yes; false if even a very busy machine would have got there by now.
bool eventually(const std::function<bool()>& condition);

// A running program, which is ended with this object.
class Process {
 public:
  // Everything that it prints goes to the file `output`.
  Process(std::vector<std::string> command, std::filesystem::path output);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool running();
  // The exit status, or -1 if it crashed or would not end.
  int wait();
  // Asks it to end, and waits.
  int quit();
  std::string output() const;

 private:
  std::filesystem::path output_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace tv
