/*
 * Lets one cloth fade many spots and counts them off on a fill bar. The drag made by clothRule()
 * calls wipeWith(), which passes each unfinished spot under the cloth to wipe(). Once all are
 * done, check() starts the follow-up, a single time.
 */
#include "interaction/dust_spots.h"

#include <algorithm>

namespace tv {

DustSpot dustSpot(const std::string& sprite, float alphaStep, float share) {
  return {sprite + "_fun", sprite, {sprite + "Arrow", sprite + "ArrowInd"}, alphaStep, share};
}

namespace {

void stopSounds() { stop("BagCleaningSound", "DCSound"); }

}  // namespace

int DustSpots::count() const {
  return static_cast<int>(
      std::count_if(spots.begin(), spots.end(), [](const DustSpot& spot) { return spot.done; }));
}

void DustSpots::wipeWith(const Object& tool) {
  for (DustSpot& spot : spots) {
    if (spot.done) continue;
    spot.arrow.show();
    if (find(spot.sprite).bounds().contains(tool.position())) wipe(spot);
  }
}

void DustSpots::wipe(DustSpot& spot) const {
  traceStep(spot.method);
  const Object sprite = find(spot.sprite);
  // With an alphaStep of 0.5 a spot goes from 1 to 0.5 to 0 in two wipes; a third adds its share
  // to the bar and marks it done.
  if (sprite.alpha() > 0) {
    sprite.setAlpha(sprite.alpha() - spot.alphaStep);
    return;
  }
  const Object front = bar_.child(0);
  front.scaleX(front.scale().x + spot.share, 0);
  spot.arrow.hide();
  spot.done = true;
}

void DustSpots::hideArrows() const {
  for (const DustSpot& spot : spots) spot.arrow.hide();
}

DragRule DustSpots::clothRule(const Object& bar, const std::optional<Hint>& hint) {
  bar_ = bar;
  DragRule rule;
  rule.press = [bar, hint] {
    if (hint) hint->hide();
    bar.activate();
    keepPlaying("DCSound");
  };
  // Holds `this`, so the DustSpots must stay where it is for as long as the rule is in use.
  rule.drag = [this](const Object& cloth) {
    keepPlaying("BagCleaningSound");
    wipeWith(cloth);
  };
  rule.release = [this, bar] {
    stopSounds();
    bar.deactivate();
    hideArrows();
  };
  return rule;
}

void DustSpots::putAway(const Named& cloth) {
  endDrag(cloth);
  stopSounds();
}

void DustSpots::check() {
  if (!whenClean_ || cleanSeen_ || !allDone()) return;
  // Set before the call, so that a check() made from within it does not start the step again.
  cleanSeen_ = true;
  whenClean_();
}

}  // namespace tv
