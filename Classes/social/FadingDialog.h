#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// A dialog that can also close slowly, by fading its "topPanel".
class FadingDialog : public BaseLayer {
public:
    using BaseLayer::removeMe;
    void removeMe(float seconds);
    void Disappear() { removeMe(); }
};

}  // namespace tarno
