// The child scrubs two sponge holders and gives each three new pieces for its cracked ones.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "interaction/motions.h"
#include "interaction/wiping_tool.h"
#include "levels/level1/scene1_script.h"

namespace tv {

// All that differs between the two holders, so that one set of methods can serve both. The rows
// are static, so they name the controller's state through member pointers, which are joined to the
// live controller with this->*.
struct Scene1Script::SpongeHolder {
  struct OldPiece {
    std::string name;
    Vec2 fallsTo;
    // Counted from the start of this piece's fall, not from its landing.
    double thenWait;
  };
  std::string name;
  std::string sponge;
  Hint spongeHint;
  // The scrubbing state of this holder: x8 for the gold one, x9 for the rose one.
  WipeGesture Scene1Script::*dirt;
  std::string scrubbedStep;
  float spongeExitX;
  float oldPieceScaleX;
  std::array<OldPiece, 3> oldPieces;  // in the order in which they fall
  bool hidesOldPieces;
  std::string tray;
  TraySet newPieces;
  // The holder's own count for its new pieces, handed to trayRules together with whenWhole.
  int Scene1Script::*fitted;
  Sequence (Scene1Script::*whenWhole)();

  // Its rows, which may point into the controller.
  static const SpongeHolder kGold, kRose;
};

namespace {

constexpr int kDimOrder = 14;
// Goes into each gesture twice, once negative and once positive, so a change here keeps the two
// rates equal in size.
constexpr float kScrubStep = 0.004;
constexpr Vec2 kSpongeRest{-1.7, -0.44};
// Both trays slide in and out at this height.
constexpr float kTrayY = -1.11;

const Hint kBrokenHolderHint{"SceneBrushHoldInd", "ScneBHInd"};

}  // namespace

// The pieces start to fall at 0, 0.15 and 0.3 seconds. The last one's wait of 0.7 outlasts its
// fall of 0.6, so the tray sets off at 1.0, after all three have come down.
const Scene1Script::SpongeHolder Scene1Script::SpongeHolder::kGold{
    .name = "brokenSpongeHold1",
    .sponge = "sponge1pu8",
    .spongeHint = {"sponge1pu8Ind", "Sponge1Pu8Anim"},
    .dirt = &Scene1Script::x8,
    .scrubbedStep = "BrokenPiecesBH1_Wait",
    .spongeExitX = 3.28,
    .oldPieceScaleX = 0.6,
    .oldPieces = {{{"BrokSpiece1", {0.01799989, -8.58}, 0.15},
                   {"BrokSpiece3", {0.03600001, -8.58}, 0.15},
                   {"BrokSpiece2", {0.2649999, -8.58}, 0.7}}},
    .hidesOldPieces = false,
    .tray = "BarBH1Pieces",
    .newPieces = {.hint = {"BarBH1PiecesInd", "BarBH1IndPu8"},
                  .pieces = {{"BH1Piece1_Wait", "B1BhBrokepiece1", "BH1ConnectBP1"},
                             {"BH1Piece2_Wait", "B1BhBrokepiece2", "BH1ConnectBP2"},
                             {"BH1Piece3_Wait", "B1BhBrokepiece3", "BH1ConnectBP3"}},
                  .sound = "SelectSound",
                  .thenWait = 0.1,
                  .hintGoesOnPress = true},
    .fitted = &Scene1Script::b5,
    .whenWhole = &Scene1Script::BH1Complete_Wait};

const Scene1Script::SpongeHolder Scene1Script::SpongeHolder::kRose{
    .name = "brokenSpongeHold2",
    .sponge = "sponge2pu8",
    .spongeHint = {"sponge2pu8Ind", "Sponge2Pu8Anim"},
    .dirt = &Scene1Script::x9,
    .scrubbedStep = "BrokenPiecesBH2_Wait",
    .spongeExitX = 3.34,
    .oldPieceScaleX = 0.57,
    .oldPieces = {{{"Brok2Spiece2", {0.2649999, -8.32}, 0.15},
                   {"Brok2Spiece3", {0.03600001, -9.14}, 0.15},
                   {"Brok2Spiece1", {0.01799989, -8.82}, 0.7}}},
    .hidesOldPieces = true,
    .tray = "Bar2BH2Pieces",
    .newPieces = {.hint = {"Bar2BH2PiecesInd", "Bar2BH2IndPu8"},
                  .pieces = {{"BH2Piece1_Wait", "B2Bh2Brokepiece1", "BH2ConnectBP1"},
                             {"BH2Piece2_Wait", "B2Bh2Brokepiece2", "BH2ConnectBP2"},
                             {"BH2Piece3_Wait", "B2Bh2Brokepiece3", "BH2ConnectBP3"}},
                  .sound = "SelectSound",
                  .thenWait = 0.1,
                  .hintGoesOnPress = true},
    .fitted = &Scene1Script::b6,
    .whenWhole = &Scene1Script::BH2Complete_Wait};

// Fills in both gestures and registers the rules for both holders at once; what the child can use
// at a given moment is decided later by the offers.
void Scene1Script::setUpHolders(Fields& fields) {
  brokenSpongeHold1 = fields.object("brokenSpongeHold1");
  brokenSpongeHold2 = fields.object("brokenSpongeHold2");
  bind("BrushHBtnPu8", &Scene1Script::BrushHBtnPu8);
  x8 = {{"Sholder1dirt"}, -kScrubStep, kScrubStep};
  x9 = {{"Sholder2dirt"}, -kScrubStep, kScrubStep};

  // The callbacks keep the holder pointer long after this loop, which works because it points at a
  // static row and not at a local copy.
  for (const SpongeHolder* holder : {&SpongeHolder::kGold, &SpongeHolder::kRose}) {
    const WipingTool sponge{.over = holder->name,
                            .hint = holder->spongeHint,
                            .sound = "BagCleaningSound",
                            .particles = "BubbleParticles",
                            .hintGoesOnPress = true};
    rule<L1PU8Drag>(holder->sponge, sponge.rule(this->*holder->dirt, Bar1,
                                                [this, holder] { dropOldPieces(holder); }));
    trayRules<L1PU8Drag>(holder->newPieces, this->*holder->fitted,
                         [this, holder] { (this->*holder->whenWhole)(); });
  }
}

Sequence Scene1Script::On_SubScene8() {
  co_await switchSubScene(SceneName::L1Subscene_1);

  armTap("BrokenHold2", kBrokenHolderHint);
}

// The broken holder on the table is tapped: the pop-up opens on the gold one.
Sequence Scene1Script::BrushHBtnPu8() {
  takeTap("BrokenHold2", kBrokenHolderHint, "SelectSound");
  co_await wait(0.1);

  DimScreen.setOrder(kDimOrder);
  co_await openPopUp("PopUp8", 0.8, 0.9);

  // The rose holder is switched on already, although the gold one comes first: BH1Complete_Wait
  // only slides it in and doesn't activate it.
  brokenSpongeHold2.activate();
  offerHolderSponge(&SpongeHolder::kGold);
}

// Starts the work on either holder. BrushHBtnPu8 calls it for the gold one and BH1Complete_Wait
// for the rose one, and the bar is emptied each time before the sponge can be used.
Sequence Scene1Script::offerHolderSponge(const SpongeHolder* holder) {
  arrive(holder->sponge, kSpongeRest, 0.48);
  co_await wait(0.52);

  setBarFill(0);
  offer<L1PU8Drag>(holder->sponge, holder->spongeHint);
}

// The holder is clean: the sponge leaves, the cracked pieces rattle and fall, and new ones come.
Sequence Scene1Script::dropOldPieces(const SpongeHolder* holder) {
  traceStep(holder->scrubbedStep);
  const Object sponge = find(holder->sponge);
  co_await wait(0.15);

  setBarFill(0);
  // Scrubbing can end with the sponge anywhere on the holder, so it is brought back to its resting
  // place before it is sent away.
  sponge.moveLocal(kSpongeRest, 0.1, Ease::Linear);
  co_await wait(0.18);

  co_await sendAway(sponge, kSpongeRest.y, {-2.77, 0.4, 0.5}, {holder->spongeExitX, 0.32, 0.4});

  for (const auto& old : holder->oldPieces) find(old.name).scaleX(holder->oldPieceScaleX, 0.4);
  co_await wait(0.43);

  // Three turns of 0.13 seconds take 0.39, which is just the wait that follows. With Restart each
  // turn begins again from the starting angle, so the last one ends at 90 degrees.
  for (const auto& old : holder->oldPieces) find(old.name).rotate(90, 0.13).loop(Loop::Restart, 3);
  co_await wait(0.39);

  // Undoes the quarter turn left by the rattle, so that the pieces fall upright.
  for (const auto& old : holder->oldPieces) find(old.name).setAngle(0);
  co_await wait(0.05);

  // The wait stands inside the loop, so the pieces fall one after another and their falls overlap.
  for (const auto& old : holder->oldPieces) {
    find(old.name).moveLocal(old.fallsTo, 0.6, Ease::Linear);
    co_await wait(old.thenWait);
  }

  find(holder->tray).moveLocal({-3, kTrayY}, 0.5, Ease::Linear);
  co_await wait(0.6);

  if (holder->hidesOldPieces) {
    for (const auto& old : holder->oldPieces) hide(old.name);
  }
  // Offered last, once the old pieces have fallen and the tray has arrived.
  holder->newPieces.offer<L1PU8Drag>();
}

// The gold holder is whole: it leaves, and the rose one takes its place.
Sequence Scene1Script::BH1Complete_Wait() {
  find("BarBH1Pieces").moveLocal({5.4, kTrayY}, 0.4, Ease::Linear);
  co_await wait(0.55);

  brokenSpongeHold1.moveLocal({6, 0.12}, 0.6, Ease::Linear);
  co_await wait(0.7);

  // Switched off only after its slide of 0.6 seconds is over; earlier, it would vanish on the way.
  brokenSpongeHold1.deactivate();
  co_await wait(0.13);

  brokenSpongeHold2.moveLocal({0.08, 0.02}, 0.5, Ease::Linear);
  co_await wait(0.57);

  // Sends the rose holder through the same steps as the gold one. Its row names BH2Complete_Wait
  // as whenWhole, and that ends the round.
  offerHolderSponge(&SpongeHolder::kRose);
}

// Both are whole: the pop-up closes, and on the table a sponge drops into each.
Sequence Scene1Script::BH2Complete_Wait() {
  find("Bar2BH2Pieces").moveLocal({4.37, kTrayY}, 0.4, Ease::Linear);
  co_await wait(0.55);
  co_await wait(0.7);

  co_await closePopUp("PopUpEndParticle5", "PopUp8", 1.03);
  co_await wait(0.06);

  // The sub-scene stays on until the pop-up has finished closing.
  SubScene8.deactivate();
  co_await wait(0.06);

  // The broken holders go before the whole ones slide in to the table.
  hide("BrokenHold1", "BrokenHold2");
  co_await wait(0.08);

  find("holderS1").moveLocal({1.08, -0.15}, 0.6, Ease::Linear);
  find("holderS2").moveLocal({2.33, -0.11}, 0.6, Ease::Linear);
  // Outlasts the holders' slide, so the sponges don't move until both holders are standing.
  co_await wait(0.66);

  find("holderS1Sponge1").moveLocal({1.09, 0.29}, 0.54, Ease::Linear);
  find("holderS2Sponge1").moveLocal({2.42, 0.09}, 0.54, Ease::Linear);
  co_await wait(0.54);

  // The pieces that moved are exchanged for another set of objects. There is no wait between show
  // and hide, so the table isn't left empty in between.
  show("SpongeHolderS1", "SpongeHolderS2", "holderS1Panel", "holderS1frontPanel", "holderS2Panel",
       "holderS2frontPanel");
  hide("holderS1Sponge1", "holderS2Sponge1", "holderS1", "holderS1front", "holderS2",
       "holderS2front");
  co_await wait(0.1);

  // Hands over to the clearing of the table, which begins with OnCleaning.
  armNext([this] { OnCleaning(); });
}

}  // namespace tv
