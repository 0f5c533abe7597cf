/*
 * Builds the basic container nodes and draws the filled ones through the renderer. The clipping
 * node holds its stencil outside the child list, so it passes stage events to it by hand and
 * chooses at each visit between a plain clip box and a mask.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

Layer::Layer() {
    Node::setSize(kScreenSize);
    setAnchor(anchors::kCenter);
    setFadesChildren(true);
    placeByCorner();
}

ColorLayer::ColorLayer(Color fill, Size size) : fill_(fill) {
    Node::setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Brush& brush) {
    renderer.fill({{}, getSize()}, {brush.transform, brush.color * fill_});
}

Scene* Scene::with(Node* content) {
    if (!content) return nullptr;
    Scene* scene = create();
    scene->addChild(content);
    return scene;
}

void PolygonNode::draw(Renderer& renderer, const Brush& brush) {
    renderer.fillConvex(points_, brush);
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil leaves the stage before it is let go, as no parent would tell it to.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) {
    if (!isDrawn()) return;
    if (!stencil_) {
        // With no stencil nothing counts as covered, so the inverted node shows everything and the
        // plain one nothing.
        if (inverted_) Node::visit(renderer, parentSpace, inheritedOpacity);
        return;
    }
    const Transform space = parentSpace * toParentTransform();
    const Transform stencilSpace = space * stencil_->toParentTransform();
    // One upright box needs no stencil buffer, and so does not break up the frame's batches.
    const bool isBox = !inverted_ && !alphaThreshold_ && stencilSpace.xAxis.y == 0 &&
                       stencil_->getChildren().empty() && dynamic_cast<Sprite*>(stencil_.get());
    if (isBox) {
        renderer.pushClip(stencilSpace.apply(Rect{{}, stencil_->getSize()}));
        Node::visit(renderer, parentSpace, inheritedOpacity);
        renderer.popClip();
        return;
    }
    const auto drawStencil = [&] { stencil_->visit(renderer, space, 255); };
    // A threshold of -1 stands for none. The stencil is visited at full opacity, so this node's
    // fading does not alter the mask.
    renderer.pushMask(std::ref(drawStencil), inverted_, alphaThreshold_.value_or(-1));
    Node::visit(renderer, parentSpace, inheritedOpacity);
    renderer.popMask();
}

}  // namespace engine
