#pragma once

#include "engine/script.h"

namespace tv {

// Four masks, each of which hides what slides past one edge of a pop-up.
struct DepthMasks {
  Object DepthMaskL, DepthMaskR, DepthMaskU, DepthMaskD;

  void readDepthMasks(Fields& fields) {
    DepthMaskL = fields.object("DepthMaskL");
    DepthMaskR = fields.object("DepthMaskR");
    DepthMaskU = fields.object("DepthMaskU");
    DepthMaskD = fields.object("DepthMaskD");
  }
};

}  // namespace tv
