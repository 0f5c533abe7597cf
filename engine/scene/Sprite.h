#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the picture's size; `setSize` stretches it.
class Sprite : public Node {
    CREATABLE(Sprite);

public:
    /// A sheet frame or a picture file; see `Picture::named`.
    explicit Sprite(const std::string& name = {}) : Sprite(Picture::named(name)) {}
    explicit Sprite(Picture picture);

    void setPicture(const std::string& name) { setPicture(Picture::named(name)); }
    void setPicture(Picture picture);
    const Picture& getPicture() const { return picture_; }
    void setFlipped(bool x, bool y = false) { flip_ = {x ? 1 : 0, y ? 1 : 0}; }
    void setAdditive(bool additive) { additive_ = additive; }
    /// Makes the sprite nine-sliced.
    void setInsets(Insets insets) { insets_ = insets; }
    /// Null is the plain shader.
    void setShader(Shader* shader) { shader_ = shader; }
    Shader* getShader() const { return shader_; }

protected:
    void draw(Renderer& renderer, const Brush& brush) override;
    Brush styled(const Brush& brush) const;

private:
    Picture picture_;
    RefPtr<Shader> shader_;
    Insets insets_;
    Vec2 flip_;
    bool additive_ = false;
};

/// A sprite that shows a share of its picture, as a bar; by default it fills from left to right.
class ProgressTimer : public Sprite {
    CREATABLE(ProgressTimer);

public:
    using Sprite::Sprite;

    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);
    /// The point, in fractions of the picture, from which the bar grows.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// (1, 0) grows in width, (0, 1) in height.
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    /// An action, to be run on this node, that goes from the percentage at its start to the given one.
    Action* progressTo(float duration, float percentage);

protected:
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    float percentage_ = 0;
    Vec2 midpoint_;
    Vec2 rate_{1, 0};
};

}  // namespace engine
