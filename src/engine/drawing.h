#pragma once

#include "engine/camera.h"
#include "engine/devices.h"

namespace tv {

struct Node;

// Replaces `frame` with what the camera sees below `root` at tick `now`.
void composeFrame(const Node& root, const Camera& camera, long now, Frame& frame);

}  // namespace tv
