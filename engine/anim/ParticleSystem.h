#pragma once

#include <string>
#include <vector>

#include "engine/core/PropertyList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An endless emitter, described by a property-list file; its particles move with the node.
class ParticleSystem : public Node {
    CREATABLE(ParticleSystem);

public:
    explicit ParticleSystem(const std::string& file);

    /// Particles a second.
    void setEmissionRate(float rate) { rate_ = rate; }
    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float life;
        float startSize;
        float endSize;
        float age = 0;
    };

    void emit();
    float drawn(const std::string& key, float fallback) const;

    PropertyList settings_;
    Picture picture_;
    float rate_;
    float due_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
