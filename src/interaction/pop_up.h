#pragma once

#include <string>

#include "engine/script.h"

// The pieces that openings and closings of pop-up panels are made of. Await them.
namespace tv {

// Shows the panel's own sprite if it has one and grows it to full size; ends after `thenWait`.
Sequence growPopUp(std::string panel, float seconds, double thenWait);

// The burst of a finished task: 2.2 s of particles, and a breath of 0.05 s.
Sequence celebrate(std::string particles);

// Shrinks the panel to nothing, in 1 s unless `seconds` says otherwise; ends after `thenWait`.
Sequence shrinkPopUp(std::string panel, double thenWait, float seconds = 1,
                     Ease ease = Ease::OutQuad);

}  // namespace tv
