/*
 * Starts a program with its output and errors going to one file, and follows it until it ends. The
 * end is recorded once in status_, by running(), and wait(), quit() and the destructor all learn
 * of it from there.
 */
#include "app/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/files.h"

namespace tv {

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    // The time is looked at only after a refusal, so the condition is asked at least once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, std::filesystem::path output)
    : output_(std::move(output)) {
  // The extra element stays null and ends the list, as argv requires.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // This must follow the open, so that errors join the output in the file.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
  quit();
  if (running()) kill(id_, SIGKILL);
}

bool Process::running() {
  // Once the child is reaped its id may be reused, so a known status stops further calls to
  // waitpid.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return !status_;
}

int Process::wait() {
  eventually([this] { return !running(); });
  return status_.value_or(-1);
}

int Process::quit() {
  if (running()) kill(id_, SIGTERM);
  return wait();
}

std::string Process::output() const { return readFile(output_); }

}  // namespace tv
