/*
 * Tests a touch in the node's own coordinates; the left and bottom edges count as inside, the
 * right and top ones do not.
 */
#include "ui/TouchTools.h"

#include "util/MyLog.h"

namespace tarno::Tools {

bool checkHitForAnchor(const Node& node, const Touch& touch) {
    const Size size = node.getSize();
    const Vec2 point = node.toLocal(touch.location) + size.at(node.getAnchor());
    const bool hit = point.x >= 0 && point.x < size.width && point.y >= 0 && point.y < size.height;
    if (hit) MyLog::d("checkHitForAnchor contain ... ");
    return hit;
}

}  // namespace tarno::Tools
