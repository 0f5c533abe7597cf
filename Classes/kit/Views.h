#pragma once

#include "Prelude.h"
#include "engine/ui/Widget.h"

/// Fills the widgets that many screens have in common. Each function looks its widgets up below `root`;
/// an empty name leaves that part out.
namespace tarno {

class HeroInfo;
class HeroInfoConfig;
class Item;

/// The touch priority of a dialog that may lie over a list or map with a priority below 0.
inline constexpr int kAboveListsPriority = -20;

/// The z-orders of what is added to the running scene itself.
namespace SceneZ {
enum : int { Toast = 5000, ExitDialog = 6000, Disconnected = 7000 };
}

/// Makes a widget touchable; it clicks when pressed and acts when released.
void whenTapped(Widget& widget, std::function<void()> action);
/// As `whenTapped`, for a screen whose one button handler tells its buttons apart by the one tapped.
void whenTappedTell(Widget& widget, std::function<void(Widget& sender)> handler);
/// Calls `refresh` now, and whenever the player's currencies or items change while the node is on stage.
void followPlayer(Node& node, std::function<void()> refresh);

/// Of a label of any kind, a button or a field.
void showText(Widget& widget, std::string text);
void showText(Node& root, std::string_view path, std::string text);
void showText(Node& root, std::string_view path, int64_t number);
void showText(Node& root, std::string_view path, std::string text, Color color);
/// A name in the colour of its quality, within a rim of a light shade of it.
void showName(Node& root, std::string_view path, std::string text, Color color);
void showImage(Node& root, std::string_view path, const std::string& picture);
/// A dimmed button takes no taps.
void setUsable(Widget& button, bool usable);

/// The widgets that show one thing.
struct CellNames {
    std::string_view frame;
    std::string_view icon;
    /// Coloured by quality.
    std::string_view name;
    /// A stack's count, a piece's "+level" or a hero's level.
    std::string_view number;
};

/// An item or a currency, by the id of a reward entry. A count of 0 is not shown.
void showReward(Node& root, const CellNames& names, int id, int count = 0);
void showItem(Node& root, const CellNames& names, const Item& item);
/// The head in its quality frame.
void showPortrait(Node& root, const CellNames& names, const HeroInfo& hero);
void showPortrait(Node& root, const CellNames& names, const HeroInfoConfig* config, const std::string& name,
                  int level);

/// The path of a hero's full-body picture; empty for null.
std::string figureOf(const HeroInfoConfig* config);

/// Keeps two labels showing the player's gold and yuanbao.
void followCurrencies(Node& root, std::string_view goldLabel, std::string_view yuanbaoLabel);
/// Minutes and seconds, as the language table writes them.
std::string countdownText(int seconds);

/// The pop of a dialog, from small to full size.
void popInNode(Node& node);
/// The livelier pop of a popup that shows what the player has just gained: it overshoots and settles, after
/// `delaySeconds` in which it stays hidden.
void bounceIn(Node& popup, float delaySeconds = 0);
void spinForever(Node& node, float secondsPerTurn, float degrees = 360);

}  // namespace tarno
