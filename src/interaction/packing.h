#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "interaction/carry.h"
#include "interaction/hints.h"
#include "interaction/motions.h"
#include "interaction/tally.h"

namespace tv {

// One of the things that go into a box or a bin, with what is its own in the way it goes in.
struct Packable {
  std::string step;  // its name in the trace
  std::string item;
  std::string circle;                  // its ring
  float angle = 0;                     // at which it falls in
  std::optional<float> shrinksTo{};    // where not the hop's
  std::optional<Vec2> over{};          // where it rises to, where not the hop's
  std::optional<Vec2> landing{};       // where not the hop's
  std::optional<const char*> sound{};  // of its landing, where not the hop's; null for none
  std::string particles{};             // as it falls in, where not the hop's
  bool hesitates = true;               // for a moment before it starts
  bool behindAtOnce = false;           // it goes behind the box's front before it starts
  std::optional<int> restingOrder{};   // where it is let go elsewhere, if not its scene's
};

// The beats of a hop, at which something may happen.
enum class Beat { Never, AtOnce, Rising, Tipping };

// How things hop into one box or bin: each shrinks, rises over the box while the box ducks, turns,
// falls in while the box springs back, and stays there as the box's child, or is gone.
struct Hop {
  struct Shrink {
    float scale;
    float seconds;
  };

  std::string box;
  std::optional<Shrink> shrink;
  float duckTo;  // the box's scale
  float duckSeconds = 0.3F;
  double riseAfter = 0;  // how long after the box ducks
  Vec2 over;
  float riseSeconds;
  Ease tipEase = Ease::Linear;
  std::optional<int> behindOrder{};  // between the box's back and its front
  Beat behindAt = Beat::Never;
  std::string front{};  // drawn over what falls in, until it is in
  Beat frontAt = Beat::Never;
  std::string particles{};
  Landing landing;
  bool keeps = true;  // a bin takes what falls in out of sight
};

// What the two sets below do with their things, which have rings on them.
template <class Set>
struct Ringed {
  void ring(Pulse pace = {}) const {
    for (const auto& thing : set().things) pulse(thing.circle, pace);
  }
  // Until this, they take no presses.
  template <class DragClass>
  void offer() const {
    for (const auto& thing : set().things) makeDraggable<DragClass>(thing.item);
  }
  // Both, thing by thing.
  template <class DragClass>
  void ringAndOffer(Pulse pace = {}) const {
    for (const auto& thing : set().things) {
      pulse(thing.circle, pace);
      makeDraggable<DragClass>(thing.item);
    }
  }

 private:
  const Set& set() const { return static_cast<const Set&>(*this); }
};

// Things with rings on them that the child drops, in any order, into one box or bin, while a guide
// points at it.
struct Packing : Ringed<Packing> {
  DropTarget mouth;  // where a drop counts
  std::string guide;
  int heldOrder;
  Hop hop;
  std::vector<Packable> things;
  std::string guideTween{};
  bool circleGoesOnPress = false;  // rather than with the first step

  // The rule of the thing at `index`. Each that is in adds one to `tally`.
  DragRule ruleFor(std::size_t index, const Tally& tally) const;
};

// One of the things that go to places of their own, where a drawing of each in its place is shown.
struct Placeable {
  std::string step;  // its name in the trace
  std::string item;
  std::string circle;                  // its ring
  std::string outline;                 // of its place, shown while it is carried
  std::string placed;                  // the drawing of it in its place
  std::optional<DropTarget> target{};  // where its drop counts, where not its outline
  std::string alsoShown{};             // with it in its place
};

// Things with rings on them that the child carries, in any order, to their places.
struct Placing : Ringed<Placing> {
  int heldOrder;
  std::string sound;  // as one takes its place
  std::vector<Placeable> things;
  // It may lie where it was dropped for that long, its outline still showing, before it is drawn
  // in its place.
  double settle = 0;
  bool circleGoesOnPress = false;  // rather than with the first step
  std::optional<Hint> hint{};      // of them all, which goes for good with the first step

  // The rule of the thing at `index`. Each that is in its place adds one to `tally`.
  DragRule ruleFor(std::size_t index, const Tally& tally) const;
};

}  // namespace tv
