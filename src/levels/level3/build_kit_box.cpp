// The child builds a rack from the cut card, puts the lid on the box, and sets two racks in it.
#include "interaction/hinted_drag.h"
#include "interaction/items_tray.h"
#include "levels/level3/l3_scene1.h"

namespace tv {
namespace {

const Hint kCutCardHint{"RacInd", "RacIndAnim"};
const Hint kRackHint{"BoxPU1PartsInd", "BoxPU1PartsAnim"};
const Hint kLidHint{"BoxUperInd", "BoxUperAnim"};

constexpr Rect kOverBox = Rect::spanning(-1.68, 1.54, -0.19, 1.84);
constexpr float kPieceTrayY = -3.709034;
constexpr float kKitTrayY = -4.34;

const TraySet kPieces{{"BoxPartU2Ind", "BoxPartU2Anim"},
                      {{"BarP2_fun", "BarP2", "BoxPartU2"},
                       {"BarP3_fun", "BarP3", "BoxPartL1"},
                       {"BarP4_fun", "BarP4", "BoxPartL2"}},
                      "PlaceSound5"};

const TraySet kKits{{"KitBarInd", "KitBarID"},
                    {{"KitBar1_fun", "KitBar1", "BoxKitL", "BoxKit1LReact"},
                     {"KitBar2_fun", "KitBar2", "BoxKitR", "BoxKit1RReact"}},
                    "PlaceSound6"};

}  // namespace

void L3Scene1::setUpKitBox(Fields& fields) {
  BoxLeft = fields.object("BoxLeft");
  BoxRight = fields.object("BoxRight");
  bind("Rac_fun", &L3Scene1::Rac_fun);
  bind("BoxBtn_fun", &L3Scene1::BoxBtn_fun);

  trayRules<L3SubScene1_Drag>(kPieces, count3, [this] { RackComp_fun(); });

  rule<L3SubScene1_Drag>("BoxUper", hintedDrag(kLidHint, kOverBox, [this] { BoxKitComp_Wait(); }));

  trayRules<L3SubScene1_Drag>(kKits, count4, [this] { PopUp2_fun(); });
}

void L3Scene1::offerCutCard() { armTap("Rac", kCutCardHint); }

// The cut card folds into the rack's frame, and a tray brings its three pieces.
Sequence L3Scene1::Rac_fun() {
  takeTap("Rac", kCutCardHint);
  co_await wait(0.02);

  hide("Rac");
  co_await wait(0.03);

  show("BoxPartU1");
  co_await wait(0.2);

  find("BarBoxParts").moveLocal({1.37, kPieceTrayY}, 0.5, Ease::Linear);
  co_await wait(0.52);

  kPieces.offer<L3SubScene1_Drag>();
}

Sequence L3Scene1::RackComp_fun() {
  co_await wait(0.1);

  hide("BoxPartU1");
  for (const TrayPiece& piece : kPieces.pieces) hide(piece.seat);
  find("BoxPU1Parts").moveLocal({7.17, 0}, 0);
  show("BoxUpperComp");
  find("BarBoxParts").moveLocal({9.96, kPieceTrayY}, 0.5, Ease::Linear);
  co_await wait(0.55);

  armTap("BoxUpperComp", kRackHint);
}

// The rack makes way for the box, which still lacks its lid.
Sequence L3Scene1::BoxBtn_fun() {
  takeTap("BoxUpperComp", kRackHint);
  show("FinalBox");
  co_await wait(0.05);

  find("BoxUpperComp").moveLocal({8.57, -0.33}, 0.5, Ease::Linear);
  co_await wait(0.56);

  arrive("FinalBox", {-0.05, 0}, 0.52);
  co_await wait(0.56);

  arrive("BoxUper", {2.58, -3.34}, 0.4);
  co_await wait(0.44);

  offer<L3SubScene1_Drag>("BoxUper", kLidHint);
}

// Behind the closing pop-up the loose lipsticks are cleared away; a tray brings two new racks.
Sequence L3Scene1::BoxKitComp_Wait() {
  play("PlaceSound5");
  co_await wait(0.05);

  hide("BoxUper");
  show("FinalBoxP1", "FinalBoxP2", "FinalBoxP3", "FinalBoxP4");
  co_await wait(0.5);

  co_await celebrate("PopUpEndParticle1");

  hide("L16", "L17", "L15", "L18", "L19", "L22", "L24", "L23", "L21", "L20", "L12", "L9", "L3",
       "L4");
  co_await shrinkPopUp("PopUp1", 1);
  co_await wait(0.4);

  deactivate(DimScreen, BoxLeft, BoxRight);
  find("BarKits").moveLocal({1.425, kKitTrayY}, 0.6, Ease::Linear);
  co_await wait(0.64);

  kKits.offer<L3SubScene1_Drag>();
}

// The tray leaves, and three lipsticks take their places in the left rack.
Sequence L3Scene1::PopUp2_fun() {
  co_await wait(0.13);

  find("BarKits").moveLocal({8.58, kKitTrayY}, 0.6, Ease::Linear);
  show("BoxKit1L1", "BoxKit1L2", "BoxKit1L3");
  co_await wait(0.65);

  find("BoxKit1L3").moveLocal({13.01, -1.717}, 0.35, Ease::Linear);
  co_await wait(0.3);

  find("BoxKit1L2").moveLocal({13.092, -0.83}, 0.35, Ease::Linear);
  co_await wait(0.3);

  find("BoxKit1L1").moveLocal({13.14, -0.15}, 0.35, Ease::Linear);
  co_await wait(0.43);

  armNext([this] { On_SubScene2(); });
}

}  // namespace tv
