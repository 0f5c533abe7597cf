#pragma once

#include <deque>

#include "kit/BaseLayer.h"

namespace tarno {

class jishiqi;

/// The marquee at the top of the running scene, which scrolls the server's broadcasts one after another.
class guangBo : public BaseLayer {
    CREATABLE(guangBo);

public:
    /// Queues a broadcast of a kind; the text is "player's name,goods id". Null when no scene is running.
    static guangBo* createInstance(int kind, const std::string& text);
    static void distroyInstance();

private:
    static Widget* initMyRich(int kind, const std::string& text);
    void initView() override;
    void show(Widget* line);
    void play(Node& line);
    void startTime();
    void disAppear();

    static inline WeakRef<guangBo> instance;

    Widget* strip_ = nullptr;
    /// The first is scrolling and the others wait.
    std::deque<Node*> queue_;
    /// How long the first has still to scroll.
    jishiqi* pacing_ = nullptr;
};

}  // namespace tarno
