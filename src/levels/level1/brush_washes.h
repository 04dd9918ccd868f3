/*
 * Describes the washes of the two brushes as two rows of constants, so that the same steps can
 * serve both. A row holds names, hints, places and times, while the state that changes stays in
 * the controller and is reached through pointers to members. Code that follows a row has to apply
 * these to a controller, as in `this->*wash.poured`, which is `a4` for the first row and `a5` for
 * the second.
 */
#pragma once

#include <array>
#include <string>

#include "levels/level1/scene1_script.h"

namespace tv {

// What differs between the washes of the two mended brushes, in play order.
struct Scene1Script::BrushWash {
  struct Pour {
    std::string step;
    Hint hint;
    std::string liquid;  // its bounds are the bottle's target, before it shows
  };

  std::string bottle;
  int Scene1Script::*poured;
  std::array<Pour, 2> pours;
  float bottleExitX;

  std::string placeStep;
  std::string arriving;
  Hint arrivingHint;
  std::string outline;

  std::string scrubber;  // takes the arriving brush's place
  Hint scrubHint;
  std::string sponge;
  // Each row names its own WipeGesture here and in `drops`: `x1` and `x2` for the first, `x3` and
  // `x4` for the second. If the rows shared one, the second wash would start with the progress of
  // the first.
  WipeGesture Scene1Script::*soap;
  Vec2 underTap;

  std::string tapStep;
  Hint tapHint;
  std::string cleanBrush;
  double rinseSeconds;

  std::string cloth;
  Hint clothHint;
  WipeGesture Scene1Script::*drops;

  std::string group;  // the clean brush and the cloth, which leave together
  float groupExitX;

  // Its rows, which may point into the controller.
  static const BrushWash kFirst, kSecond;
};

// The rows are defined out here because the struct is complete only after its closing brace. Being
// inline, a row is one object with one address in the whole program, which isFirst() relies on.
// The initialisers must keep the order in which the fields are declared, and a field left out is
// silently empty or zero.
inline const Scene1Script::BrushWash Scene1Script::BrushWash::kFirst{
    .bottle = "bottleb1",
    .poured = &Scene1Script::a4,
    .pours = {{{"b1Liquid1_Wait", {"Btl1b1Ind1", "Btl1nd1"}, "liquid1b1"},
               {"b1Liquid2_Wait", {"Btl1b1Ind2", "Btl1nd2"}, "liquid2b1"}}},
    .bottleExitX = 4,
    .placeStep = "MoveB1Sponge_Wait",
    .arriving = "b1SpIn",
    .arrivingHint = {"Indb1SpIn", "IndiB1"},
    .outline = "b1SpCleanReact",
    .scrubber = "b1SpongeClean",
    .scrubHint = {"BrushMovInd", "MovInd"},
    .sponge = "Brush1SpongeSink",
    .soap = &Scene1Script::x1,
    .underTap = {-2.37, 0.94},
    .tapStep = "Tap_Wait",
    .tapHint = {"TapInd", "TapAnim"},
    .cleanBrush = "brush1Neat",
    .rinseSeconds = 0.8,
    .cloth = "dusting-cloth",
    .clothHint = {"DustingCInd", "DCAnim"},
    .drops = &Scene1Script::x2,
    .group = "B1Out",
    .groupExitX = 7.41};

inline const Scene1Script::BrushWash Scene1Script::BrushWash::kSecond{
    .bottle = "bottleb2",
    .poured = &Scene1Script::a5,
    .pours = {{{"b2Liquid1_Wait", {"Btl2b2Ind1", "Btl2Ind1"}, "liquid1b2"},
               {"b2Liquid2_Wait", {"Btl2b2Ind2", "Btl2Ind2"}, "liquid2b2"}}},
    .bottleExitX = 3.9,
    .placeStep = "MoveB2Sponge_Wait",
    .arriving = "b2SpIn",
    .arrivingHint = {"Indb2SpIn", "IndiB2"},
    .outline = "b2SpCleanReact",
    .scrubber = "b2SpongeClean",
    .scrubHint = {"BrushMovInd2", "MovInd2"},
    .sponge = "Brush2SpongeSink",
    .soap = &Scene1Script::x3,
    .underTap = {-2.22, 0.71},
    .tapStep = "Tapb2_Wait",
    .tapHint = {"TapInd2", "TapAnimb2"},
    .cleanBrush = "brush2Neat",
    .rinseSeconds = 0.9,
    .cloth = "dusting-cloth2",
    .clothHint = {"DustingCInd2", "DCAnimb2"},
    .drops = &Scene1Script::x4,
    .group = "B2Out",
    .groupExitX = 8.5};

// Compares addresses and not contents, so pass a pointer to the row itself: a copy of `kFirst`
// gives false, as does null.
inline bool isFirst(const Scene1Script::BrushWash* wash) {
  return wash == &Scene1Script::BrushWash::kFirst;
}

}  // namespace tv
