#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/image.h"

namespace tv {

// Decodes PNGs on background threads.
class PictureDecoder {
 public:
  // get() on a job that no thread has begun does the work on the spot. Dropping a job cancels it.
  using Job = std::shared_ptr<const std::shared_future<Image>>;

  PictureDecoder();

  Job decode(const std::string& file, Pixels atMost);
  // Moves the job to the head of the queue.
  void hurry(const Job& job);
  static bool finished(const Job& job);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<Job::weak_type> queue_;
  std::vector<std::jthread> workers_;
};

}  // namespace tv
