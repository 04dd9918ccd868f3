#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/script.h"

namespace tv::VantrelStudio {

// What AudienceNetworkController needs of its network. Lengths are in the SDK's screen units.
class FacebookSdk {
 public:
  enum class Size { Banner50, Banner90, Rectangle250 };
  enum class Placement { Custom, Top, Bottom };

  // A callback may release its own ad.
  struct Callbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void()> closed;  // not sent by banners
  };

  class Ad {
   public:
    virtual ~Ad() = default;
    // The callbacks are delivered through this scene object; without one there are none.
    virtual void registerWith(Object listener) = 0;
    virtual void load() = 0;
    virtual void release() = 0;
    Callbacks callbacks;
  };
  class FullScreenAd : public Ad {
   public:
    virtual void show() = 0;
  };
  class BannerView : public Ad {
   public:
    virtual void show(Placement placement) = 0;
    // (x, y) is measured from the screen's top left corner.
    virtual void showAt(double x, double y, double width) = 0;
  };

  virtual ~FacebookSdk() = default;
  virtual void initialize() = 0;
  virtual std::shared_ptr<BannerView> makeBanner(const std::string& placementId, Size size) = 0;
  virtual std::shared_ptr<FullScreenAd> makeInterstitial(const std::string& placementId) = 0;
  virtual std::shared_ptr<FullScreenAd> makeRewarded(const std::string& placementId) = 0;
  virtual double screenWidth() const = 0;
  virtual double screenHeight() const = 0;
};

}  // namespace tv::VantrelStudio
