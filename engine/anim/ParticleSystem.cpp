/*
 * Emits, moves and draws particles as a property list describes them. Each update first emits what
 * the rate has made due, then ages and moves the particles and drops those whose life is over.
 * Drawing blends size and colour by the share of life that has passed.
 */
#include "engine/anim/ParticleSystem.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr size_t kMostParticles = 500;
}

ParticleSystem::ParticleSystem(const std::string& file)
    : settings_(PropertyList::read(file).value_or(PropertyList{})),
      picture_(Picture::named(settings_["texture"].text())),
      rate_(settings_["rate"].number()) {}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Spreads a setting evenly around its base: a life of 2 with a lifeVariance of 0.5 gives 1.5 to
// 2.5.
float ParticleSystem::drawn(const std::string& key, float fallback) const {
    return settings_[key].number(fallback) +
           settings_[key + "Variance"].number() * rng::looks::between(-1, 1);
}

void ParticleSystem::emit() {
    const Vec2 position{settings_["spreadX"].number() * rng::looks::between(-1, 1),
                        settings_["spreadY"].number() * rng::looks::between(-1, 1)};
    const float angle = glm::radians(drawn("angle", 90));
    particles_.push_back({position, Vec2{std::cos(angle), std::sin(angle)} * drawn("speed", 0),
                          drawn("life", 1), drawn("startSize", picture_.size().width), drawn("endSize", 0)});
}

void ParticleSystem::update(float seconds) {
    // The fraction carries over to the next frame: 30 a second over 0.05 seconds makes 1.5 due, so
    // one is emitted and 0.5 remains. The cap limits the work after a long frame.
    for (due_ = std::min<float>(due_ + rate_ * seconds, kMostParticles); due_ >= 1; --due_) {
        // While the system is full, due particles are dropped rather than saved up.
        if (particles_.size() < kMostParticles) emit();
    }
    const Vec2 gravity{settings_["gravityX"].number(), settings_["gravityY"].number()};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Erasing after ageing leaves only particles younger than their life, so draw never divides by
    // a life of zero, even if the variance yields one.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Renderer& renderer, const Brush& brush) {
    const Color first = Color::parse(settings_["startColor"].text()).value_or(colors::kWhite);
    // Without a readable end colour the particles fade out in their first colour.
    const Color last = Color::parse(settings_["endColor"].text()).value_or(first.withAlpha(0));
    const bool additive = settings_["additive"].flag();
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float side = std::lerp(particle.startSize, particle.endSize, t);
        renderer.draw(picture_, {particle.position - Vec2{side, side} * 0.5f, {side, side}},
                      {brush.transform, brush.color * Color::mix(first, last, t), nullptr, additive});
    }
}

}  // namespace engine
