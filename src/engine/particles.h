#pragma once

#include <optional>
#include <vector>

#include "engine/devices.h"
#include "engine/random.h"

namespace tv {

class Fields;

// Particles are born at their object and then fly in world space. docs/scenes.md explains the
// style.
class ParticleSystem {
 public:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float size;
    float life;
    float age;
  };

  explicit ParticleSystem(Fields& style);

  void play();
  // Stops giving birth; those in the air live on.
  void stop() { playing_ = false; }
  void clear();
  bool playing() const { return playing_; }
  bool idle() const { return !playing_ && particles_.empty(); }

  void advance(const Affine& emitter, Random& random);

  const std::vector<const Sprite*>& sprites() const { return sprites_; }
  const std::vector<Particle>& particles() const { return particles_; }
  Affine placeOf(const Particle& particle) const;
  Color colorOf(const Particle& particle) const;

 private:
  void giveBirth(const Affine& emitter, Random& random);
  void fly(Particle& particle, float seconds) const;

  std::vector<const Sprite*> sprites_;
  std::vector<Color> colors_;
  int burst_;
  float rate_;
  float duration_;
  Vec2 area_;
  Vec2 life_;  // this and the next three are ranges
  Vec2 speed_;
  Vec2 size_;
  Vec2 spin_;
  float direction_;
  float spread_;
  float gravity_;
  float friction_;
  float grow_;
  Vec2 fade_;
  float alpha_;
  bool aligned_;
  std::optional<float> floor_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float owed_ = 0;  // births that are due
};

}  // namespace tv
