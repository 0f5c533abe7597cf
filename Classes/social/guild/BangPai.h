#pragma once

#include "kit/BaseLayer.h"
#include "res/FeatureRes.h"

namespace tarno {

/// One guild.
class BangPaiBean : public Ref {
    CREATABLE(BangPaiBean);
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    /// The rank.
    PROPERTY(int, Paiming);
    PROPERTY(int, Level);
    /// The leader's user id.
    PROPERTY(int, BangzhuID);
    PROPERTY(int, MaxNum);
    PROPERTY(int, Num);
    /// The members' user ids.
    PROPERTY(std::vector<int>, BangzhongArray);
    PROPERTY(std::string, Notice);
};

/// The list of guilds. The protocol knows no guilds, so it shows a sample and applying sends nothing.
class BangPai : public BaseLayer {
    CREATABLE(BangPai);

public:
    static Scene* scene() { return Scene::with(create()); }

private:
    void initData() override;
    void initView() override;
    Size tableCellSizeForIndex(int index);
    /// Fills the row of a cell, which the table has made from "ItemPanel" if it was new.
    void tableCellAtIndex(Widget& row, int index);
    int numberOfCellsInTableView() const { return static_cast<int>(guilds_.size()); }
    /// The one handler of the screen's buttons, by their names.
    void OnbUttonClick(Widget& sender);
    void tellStory();

    RefVector<BangPaiBean> guilds_;
};

/// The guild hall, none of whose buildings opens.
class BangPaiScene : public TopLayer {
    CREATABLE(BangPaiScene);
    PROPERTY(RefPtr<BangPaiRes>, BangPaiRes);

public:
    static Scene* scene() { return Scene::with(create()); }
    ~BangPaiScene() override;

private:
    void initData() override;
    void initView() override;
    void OnbUttonClick(Widget& sender);
};

}  // namespace tarno
