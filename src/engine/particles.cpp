/*
 * Simulates one emitter's particles tick by tick and works out how each is drawn. play() makes the
 * burst due, and advance() moves the living, drops the dead and then pays off the births owed,
 * each drawn at random from the style's ranges. Stopping ends only the births, so advance() must
 * go on being called until idle() is true. placeOf() and colorOf() derive size, angle and alpha
 * from a particle's age without changing it.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/fields.h"
#include "engine/ticks.h"

namespace tv {
namespace {

template <class T>
const T& anyOf(const std::vector<T>& choices, Random& random) {
  return choices[static_cast<std::size_t>(random.below(static_cast<int>(choices.size())))];
}

float within(Vec2 range, Random& random) { return random.between(range.x, range.y); }

}  // namespace

// Without a given duration, a style with a rate streams until stopped, while a pure burst has a
// duration of 0 and gives birth in its first tick only.
ParticleSystem::ParticleSystem(Fields& style)
    : sprites_(style.sprites("sprites")),
      colors_(style.has("colors") ? style.colors("colors") : std::vector<Color>(1)),
      burst_(style.integer("burst", 0)),
      rate_(style.number("rate", 0)),
      duration_(style.number("duration", rate_ > 0 ? std::numeric_limits<float>::infinity() : 0)),
      area_(style.vec2("area", {0, 0})),
      life_(style.vec2("life", {1, 1})),
      speed_(style.vec2("speed", {0, 0})),
      size_(style.vec2("size", {1, 1})),
      spin_(style.vec2("spin", {0, 0})),
      direction_(style.number("direction", 90)),
      spread_(style.number("spread", 360)),
      gravity_(style.number("gravity", 0)),
      friction_(style.number("friction", 0)),
      grow_(style.number("grow", 1)),
      fade_(style.vec2("fade", {0.05F, 0.35F})),
      alpha_(style.number("alpha", 1)),
      aligned_(style.flag("aligned", false)) {
  if (sprites_.empty() || colors_.empty()) style.fail("particles need a sprite and a colour");
  if (style.has("floor")) floor_ = style.number("floor");
  if (style.flag("autoplay", false)) play();
}

void ParticleSystem::play() {
  playing_ = true;
  // Restarts the clock and drops any fraction of a birth still owed; particles already in the air
  // stay.
  time_ = 0;
  owed_ = static_cast<float>(burst_);
}

void ParticleSystem::clear() {
  stop();
  particles_.clear();
}

void ParticleSystem::advance(const Affine& emitter, Random& random) {
  // The living fly before the births, because giveBirth() moves each newcomer for its own part of
  // the tick.
  for (Particle& particle : particles_) fly(particle, kTickSeconds);
  std::erase_if(particles_, [this](const Particle& particle) {
    return particle.age >= particle.life || (floor_ && particle.position.y < *floor_);
  });
  if (!playing_) return;

  if (time_ < duration_) owed_ += rate_ * kTickSeconds;
  // Fractions carry over between ticks. At 0.75 births a tick with no burst, the first ones come
  // in ticks 2, 3 and 4.
  while (owed_ >= 1) {
    giveBirth(emitter, random);
    owed_ -= 1;
  }
  time_ += kTickSeconds;
  // Counts as playing until the last particle has gone, not just until births end.
  if (time_ >= duration_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::giveBirth(const Affine& emitter, Random& random) {
  // Half the spread goes to either side: direction 90 with spread 40 gives headings from 70 to
  // 110.
  const float heading = direction_ + random.between(-spread_ / 2, spread_ / 2);
  Particle particle{.sprite = anyOf(sprites_, random),
                    .color = anyOf(colors_, random),
                    .position = emitter.origin + area_ * Vec2{random.between(-0.5F, 0.5F),
                                                              random.between(-0.5F, 0.5F)},
                    .velocity = unitVector(heading) * within(speed_, random),
                    .angle = spin_ == Vec2{0, 0} ? 0 : random.between(0, 360),
                    .spin = within(spin_, random),
                    .size = within(size_, random),
                    .life = within(life_, random),
                    .age = 0};
  // Births are spread over the tick, or a stream would come in beads.
  fly(particle, random.between(0, kTickSeconds));
  particles_.push_back(particle);
}

void ParticleSystem::fly(Particle& particle, float seconds) const {
  particle.velocity.y -= gravity_ * seconds;
  // Held at zero, so strong friction stops a particle instead of throwing it backwards.
  particle.velocity *= std::max(0.F, 1 - friction_ * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

Affine ParticleSystem::placeOf(const Particle& particle) const {
  // Size 2 with a grow of 3 is drawn at 4 halfway through its life and nears 6 at the end.
  const float size = particle.size * std::lerp(1.F, grow_, particle.age / particle.life);
  const float angle = aligned_ ? angleOf(particle.velocity) + 90 : particle.angle;
  return Affine::of(particle.position, angle, {size, size});
}

Color ParticleSystem::colorOf(const Particle& particle) const {
  const float t = particle.age / particle.life;
  Color color = particle.color;
  color.a *= alpha_;
  if (t < fade_.x) color.a *= t / fade_.x;
  // Fades are shares of the lifetime. With fade_.y at 0.35, a particle at 0.825 of its life has
  // 0.175 left and shows at half its alpha.
  if (1 - t < fade_.y) color.a *= (1 - t) / fade_.y;
  return color;
}

}  // namespace tv
