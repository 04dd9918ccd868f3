#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/plan.h"

namespace tv::VantrelStudio {

// What AdmobAdsController needs of its network.
class AdmobSdk {
 public:
  enum class Size {
    Standard,         // 320 x 50
    MediumRectangle,  // 300 x 250
    Smart,            // as wide as the screen
  };

  // An empty handler is not subscribed. A handler may destroy its own ad.
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
  };

  class Ad {
   public:
    virtual ~Ad() = default;
    virtual void load() = 0;  // with an empty ad request
    virtual void show() = 0;
    virtual void destroy() = 0;
    Events events;
  };
  class FullScreenAd : public Ad {
   public:
    virtual bool isLoaded() const = 0;
  };
  // Appears by itself once it has loaded.
  class BannerView : public Ad {
   public:
    virtual void hide() = 0;
  };

  virtual ~AdmobSdk() = default;
  virtual void setChildDirected(bool childDirected) = 0;
  virtual void setPauseInBackgroundOnIos(bool pause) = 0;
  virtual void initialize(std::function<void()> complete) = 0;
  virtual std::shared_ptr<FullScreenAd> makeInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<FullScreenAd> makeRewarded(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<BannerView> makeBanner(const std::string& adUnitId, Size size,
                                                 BannerAdPosition position) = 0;
};

}  // namespace tv::VantrelStudio
