#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A screen-sized node that is placed by its corner, scales about its centre and fades its children.
class Layer : public Node {
    CREATABLE(Layer);

public:
    Layer();

    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

private:
    bool keypadEnabled_ = false;
};

/// A layer filled with one colour. The colour's alpha is the fill's own and does not dim the children.
class ColorLayer : public Layer {
    CREATABLE(ColorLayer);

public:
    explicit ColorLayer(Color fill, Size size = kScreenSize);
    void setFill(Color fill) { fill_ = fill; }
    Color getFill() const { return fill_; }

protected:
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    Color fill_;
};

/// The root of what the director shows.
class Scene : public Layer {
    CREATABLE(Scene);

public:
    /// A scene holding one node; null when that is null.
    static Scene* with(Node* content);

    /// Makes the change to this scene a fade through black.
    void setFadeIn(float seconds) { fadeIn_ = seconds; }
    float getFadeIn() const { return fadeIn_; }

private:
    float fadeIn_ = 0;
};

/// A filled convex polygon in the node's colour.
class PolygonNode : public Node {
    CREATABLE(PolygonNode);

public:
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }

protected:
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    std::vector<Vec2> points_;
};

/// Shows its children only where its stencil draws, or only where it does not.
class ClippingNode : public Node {
    CREATABLE(ClippingNode);

public:
    explicit ClippingNode(Node* stencil = nullptr) : stencil_(stencil) {}

    /// The stencil is placed like a child but is none.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    /// Counts only the stencil's pixels whose alpha is above this; without it, all of its boxes count.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    std::optional<float> alphaThreshold_;
};

}  // namespace engine
