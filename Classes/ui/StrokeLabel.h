#pragma once

#include "Prelude.h"
#include "engine/ui/Label.h"

namespace tarno {

/// A label with an outline of any width, drawn once into a texture.
class StrokeLabel : public Node {
    CREATABLE(StrokeLabel);
    /// Changing it afterwards does not draw the label again.
    PROPERTY(float, StrokeSize);

public:
    StrokeLabel(Label* label, Color outlineColor, Color textColor, float strokeSize);

private:
    void paint(Renderer& renderer, Label& label, Color outlineColor, Color textColor) const;
};

}  // namespace tarno
