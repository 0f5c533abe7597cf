#pragma once

#include "kit/BaseLayer.h"
#include "ui/jishiqi.h"

namespace engine {
class Armature;
}

namespace tarno {

class AnimationLoad;
class EquipItem;
class HeroInfo;
class HeroList;
class MyTableView;

/// The screen on which a piece of equipment, worn or in the bag, is strengthened.
class QiangHua : public TopLayer {
    CREATABLE(QiangHua);

public:
    /// Where closing leads back to.
    enum class From { Heroes = 0, Hub = 1 };
    enum class Tab { Hero = 1, Bag = 2 };
    static constexpr int kNoItem = -1;

    /// Opens on a hero of the list and one of the five slots, or on one of the bag's pieces.
    static Scene* scene(From from, Tab tab, int heroIndex = 0, int itemIndex = kNoItem);
    /// Opens on the piece with this key, which the hero wears or which lies in the bag.
    static Scene* scene(From from, Tab tab, const HeroInfo& hero, const std::string& itemKey);

    explicit QiangHua(From from);
    void onEnter() override;
    bool touchBegan(const Touch& touch) override;

private:
    void initData() override;
    void initView() override;
    void initFunction() override;
    void onButton(std::string_view name, std::function<void()> action);
    /// The boost box, which stays ticked only while a piece is chosen.
    void selectedStateEvent(bool ticked);

    /// The bag strip's cells: the bag's equipment, and blank cells up to a full strip.
    int numberOfCellsInTableView() const;
    Size tableCellSizeForIndex(int index) const;
    void tableCellAtIndex(Node& cell, int index);
    void tableCellTouched(int index);
    /// Null for a blank cell.
    EquipItem* pieceAt(int index) const;

    void open(Tab tab, int heroIndex, int itemIndex);
    void showTab(Tab tab);
    void chooseSlot(int slot);
    void select(EquipItem* piece);
    void refresh();
    void showPiece(Widget& cell, const EquipItem* piece);
    void scrollBag(int cells, float pauseSeconds);
    void buttonMene();

    void strengthen(bool oneKey);
    void showOutcome(bool succeeded);
    void playArmature(bool succeeded);
    /// Plays what is owed now that the hammer has loaded.
    void OnLoadComplete();
    void onAmiamtionListener(Armature& hammer, const std::string& movement);
    void resetMarks();

    void startCountdown(int milliseconds);
    void coldTimeCallback(const jishiqi& countdown, jishiqi::State state);
    void clearCooldown();

    From from_;
    RefVector<EquipItem> bagItems_;
    RefPtr<EquipItem> selected_;
    HeroList* heroes_ = nullptr;
    Widget* bagCellModel_ = nullptr;
    MyTableView* bagTable_ = nullptr;
    AnimationLoad* hammer_ = nullptr;
    /// A success or a failure came while the hammer was loading; each is played once, the success first.
    bool isWaitSuccessResLoad = false;
    bool isWaitFaildResLoad = false;
    /// Absent until the server has told the cool-down.
    jishiqi* countdown_ = nullptr;
    bool isAllowed_ = true;
    bool arrowsEnabled_ = true;
};

}  // namespace tarno
