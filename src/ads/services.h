#pragma once

#include "ads/http_client.h"
#include "ads/sdk/admob_sdk.h"
#include "ads/sdk/applovin_sdk.h"
#include "ads/sdk/facebook_sdk.h"
#include "ads/sdk/unity_sdk.h"

namespace tv::VantrelStudio {

// What the ad package needs from outside. All of it must outlive the facade.
struct AdServices {
  HttpClient* http;  // null keeps the game offline, on the designers' plan
  AdmobSdk& admob;
  UnitySdk& unity;
  ApplovinSdk& applovin;
  FacebookSdk& facebook;
};

}  // namespace tv::VantrelStudio
