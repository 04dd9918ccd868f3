/*
 * An abstract interface to Unity Ads in which requests return nothing and their outcomes arrive at
 * the Listener passed with each call. Load and show events name their placement, so one listener
 * can serve several.
 */
#pragma once

#include <string>

namespace tv::VantrelStudio {

// What UnityAdsController needs of its network.
class UnitySdk {
 public:
  enum class Completion { Skipped, Completed, Undetermined };

  struct Error {
    std::string name;
    std::string message;
  };

  class Listener {
   public:
    virtual void initializationComplete() = 0;
    virtual void initializationFailed(const Error& error) = 0;
    virtual void adLoaded(const std::string& placement) = 0;
    virtual void failedToLoad(const std::string& placement, const Error& error) = 0;
    virtual void showFailed(const std::string& placement, const Error& error) = 0;
    // Optional to override, unlike the pure virtual events.
    virtual void showStarted(const std::string& /*placement*/) {}
    virtual void showClicked(const std::string& /*placement*/) {}
    virtual void showComplete(const std::string& placement, Completion state) = 0;

   protected:
    // Protected and not virtual: nobody can delete a listener through this interface, so ownership
    // stays with the implementing class.
    ~Listener() = default;
  };

  virtual ~UnitySdk() = default;
  virtual void initialize(const std::string& gameId, bool testMode, Listener& listener) = 0;
  virtual void load(const std::string& placement, Listener& listener) = 0;
  virtual void show(const std::string& placement, Listener& listener) = 0;
};

}  // namespace tv::VantrelStudio
