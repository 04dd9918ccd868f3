/*
 * Makes the ad facade and the ad display known to the registry by name.
 */
#include "ads/components.h"

#include "ads/stand_ins/ad_display.h"
#include "ads/vantrel_ads.h"

namespace tv {

void addAdComponents(ComponentRegistry& registry) {
  registry.add<VantrelAds>("VantrelAds");
  registry.add<VantrelStudio::AdDisplay>("AdDisplay");
}

}  // namespace tv
