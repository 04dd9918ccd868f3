#pragma once

#include <functional>

#include "engine/script.h"

namespace tv {

// One-shot actions that a scene can bind to its buttons.
class Helper : public Component {
 public:
  enum class SelectEffect {
    rotateInLoop,
    scalePingPong,
    shakePositionInLoop,
    shakeScaleInLoop,
    shakeRotationInLoop,
    moveRightInLoop,
    moveLeftInLoop,
    jumpInLoop
  };
  enum class easeType {
    linear,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce
  };
  enum class loopType { loop, none, pingPong };

  // The first that woke; null once it has gone, until another wakes.
  static Helper* Instance();

  void configure(Fields& fields) override;
  void awake() override;

  // These act after their time, and never in the same tick. The name is looked up then.
  void PlaySound(const std::string& s_name, float s_time);
  void StopSound(const std::string& s_name, float s_time);
  void PlayParticle(const std::string& p_name, float p_time);
  void StopParticle(const std::string& p_name, float p_time);
  void SetSortingOrder(const std::string& s_name, int SortingOrder, float s_time);
  void AddScaleBtn(const std::string& name, float time);
  void AddDrag(const std::string& name, float time);
  void SetAlphaColor(const std::string& name, float time, float alpha);
  void enable_disable_collider(const std::string& name, bool flag, float time);
  void enable_disable_objects(const Object& go, bool flag, float time);

  // These act at once.
  void SetMeshRenderer(const std::string& g_name, bool flag);
  void SetScale(const std::string& g_name, float scaleX, float scaleY, float time, float setDelay);
  void IndicationOn(const std::string& name);
  void IndicationOff(const std::string& name);
  void MoveObjectX(const std::string& name, float posX, float time, float delay);
  void MoveObjectY(const std::string& name, float posY, float time, float delay);
  void MoveObject(const std::string& name, float posX, float posY, float time, float delay);
  void SetParticlePosition(const std::string& ObjectName, const std::string& TargetObjectName);
  void CallBackPolicyLink();
  void CallBackMoreLink();
  void CallBackRateLink();

  // These, and the two choices below them, have no effect.
  void RotateFun(const std::string&, bool, easeType, loopType, float, float, float, float) {}
  void RotateFun(const std::string&, bool, easeType, loopType, const std::string&, float, float,
                 float) {}
  void RotateFun(const std::string&, bool, easeType, loopType, const std::string&, float, int) {}
  SelectEffect currentEffect = SelectEffect::rotateInLoop;
  loopType currentloop = loopType::loop;

  // The game's own addresses, unless the scene gives others.
  std::string RateLink;
  std::string PolicyLink;
  std::string MoreGameLink;

 private:
  // `step` names it in the trace.
  Sequence after(float seconds, const char* step, std::function<void()> action);

  static inline std::weak_ptr<Component> first_;
};

}  // namespace tv
