#pragma once

#include "res/ResSet.h"

namespace tarno {

/// The activity screens, as far as the role's level has opened them.
class ActivityRes : public ListedResSet<ActivityRes> {
    void initForeverRes() override;
    void addMoneyTree();
    void addEscort();
    void addCatchDemons();
    void addWorldBoss();
};

/// The guild screens.
class BangPaiRes : public ListedResSet<BangPaiRes> {
    void initForeverRes() override;
};

/// What many screens share, loaded at the start and kept.
class CommonRes : public ListedResSet<CommonRes> {
    void initForeverRes() override;
};

/// The friends screen.
class FriendRes : public ListedResSet<FriendRes> {
    void initForeverRes() override;
};

/// The treasure house; its temporary list is the heroes on offer.
class MysteryRes : public ListedResSet<MysteryRes> {
    void initForeverRes() override;
    void initTempRes() override;
};

/// The rankings screen.
class PhbRes : public ListedResSet<PhbRes> {
    void initForeverRes() override;
};

/// The campaign map.
class RaidSceneRes : public ListedResSet<RaidSceneRes> {
    void initForeverRes() override;
    bool keepsItsList() const override { return true; }
};

/// The animation that opens a fight; it has only a temporary list.
class StartFightAnimRes : public ListedResSet<StartFightAnimRes> {
    void initTempRes() override;
};

/// The mission popup.
class RaidPopUpRes : public ListedResSet<RaidPopUpRes> {
public:
    /// The pictures of one chapter.
    static RaidPopUpRes* create(int bigMapId);
    /// The pictures that every chapter's popup shows.
    static RaidPopUpRes* create() { return createForeverRes(); }

    PROPERTY(int, BigMapId);

private:
    void initWithBigMapId();
    void initForeverRes() override;
    bool keepsItsList() const override { return true; }
};

}  // namespace tarno
