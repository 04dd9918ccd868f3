#include "platform/picture_decoder.h"

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tv {
namespace {

// Each may hold a full-size background for a moment, so more of them would raise peak memory.
constexpr int kWorkers = 2;

}  // namespace

PictureDecoder::PictureDecoder() {
#ifdef __GLIBC__
  // Otherwise every thread's heap keeps the largest pictures that it has ever held.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // That also fixes how much free heap is kept, and emulated OpenGL wants megabytes every frame.
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
  for (int i = 0; i < kWorkers; ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

PictureDecoder::Job PictureDecoder::decode(const std::string& file, Pixels atMost) {
  auto job = std::make_shared<const std::shared_future<Image>>(
      std::async(std::launch::deferred, Image::loadPng, file, atMost));
  const std::lock_guard lock(mutex_);
  queue_.emplace_back(job);
  queued_.notify_one();
  return job;
}

void PictureDecoder::hurry(const Job& job) {
  const std::lock_guard lock(mutex_);
  queue_.emplace_front(job);
  queued_.notify_one();
}

bool PictureDecoder::finished(const Job& job) {
  return job->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureDecoder::work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!queued_.wait(lock, stop, [this] { return !queue_.empty(); })) break;
    const Job job = queue_.front().lock();
    queue_.pop_front();
    lock.unlock();
    if (job) job->wait();
  }
}

}  // namespace tv
