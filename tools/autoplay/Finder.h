#pragma once

#include "engine/ui/Widget.h"

/// Finds what is on show in the running scene.
namespace autoplay {
using namespace engine;

/// Every node that is drawn, from the back to the front.
std::vector<Node*> shownNodes();
/// The shown nodes of a path, the frontmost first. "panel/button" looks inside a subtree, and "name#2"
/// is the second of that name in reading order.
std::vector<Node*> findShown(std::string_view path);
/// The frontmost shown node of a class, or null.
Node* findByClass(std::string_view name);
std::string classOf(const Node& node);
/// Whether the node is of a class of the game's rather than the engine's.
bool isGameClass(const Node& node);
/// Empty for a node that shows no text.
std::string textOf(const Node& node);
/// Whether the scene, or a dialog or panel around the node, is still coming in.
bool isArriving(const Node& node);
/// One line for each shown node that has a name, a text or a class of the game's.
std::string describeTree();

}  // namespace autoplay
