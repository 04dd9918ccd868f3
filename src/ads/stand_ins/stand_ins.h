#pragma once

#include "ads/services.h"
#include "ads/stand_ins/admob_stand_in.h"
#include "ads/stand_ins/applovin_stand_in.h"
#include "ads/stand_ins/facebook_stand_in.h"
#include "ads/stand_ins/unity_stand_in.h"

namespace tv::VantrelStudio {

struct StandIns {
  // The client is passed on as it is and may be null.
  AdServices services(HttpClient* http) { return {http, admob, unity, applovin, facebook}; }

  AdmobStandIn admob;
  UnityStandIn unity;
  ApplovinStandIn applovin;
  FacebookStandIn facebook;
};

}  // namespace tv::VantrelStudio
