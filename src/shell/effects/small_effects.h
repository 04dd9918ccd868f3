#pragma once

#include "engine/script.h"

namespace tv {

// Turns its object once, when it comes to life.
class Rotation : public Component {
 public:
  void start() override { object().setAngle(object().angle() + 5); }
};

class ButtonEffect : public Rotation {};

// Turns its object once, clockwise by a designer's angle.
class Rotstion : public Component {
 public:
  void configure(Fields& fields) override {
    rotationvalue = fields.number("rotationvalue", rotationvalue);
    time = fields.number("time", time);
  }
  void start() override { object().setAngle(object().angle() - rotationvalue); }

  float rotationvalue = 0;
  float time = 0.5;  // has no effect
};

// Takes a bite out of something, by placing a copy of "DepthMask" on it.
class FinalScene : public Component {
 public:
  void configure(Fields& /*fields*/) override { bind("AddMask", &FinalScene::AddMask); }

  void AddMask(float x, float y) {
    play("eatingsound");
    const Object bite = find("DepthMask").instantiate();
    bite.setPosition({x, y});
    bite.setAngle(0);
  }
};

// Markers without behaviour.
class RightArrow : public Component {};
class LeftArrowEffect : public Component {};
class DownArrowEffect : public Component {};
class DownArrowEffect1 : public Component {};
class ScaleBtnEffect : public Component {};

}  // namespace tv
