#pragma once

#include "Prelude.h"
#include "engine/ui/Label.h"

/// Text effects. Each replaces the label's former effect and follows later changes of its text; a null
/// label is ignored.
namespace tarno::UILabelUtils {

/// The outline is the typeface's own and grows with the font size; a width of 0 or less takes it away.
void setUILabelStroke(Label* label, Color color, float width);
void setLabelStroke(Label* label, Color color, float width);
/// The shadow falls to the lower right.
void setUILabelShadow(Label* label, Color color, float distance);
void setUILabelBlod(Label* label, float distance);

}  // namespace tarno::UILabelUtils
