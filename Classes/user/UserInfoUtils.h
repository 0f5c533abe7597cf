#pragma once

#include "message/RankingMessages.h"
#include "user/UserManager.h"

namespace tarno {

/// The feature that a new role level has opened.
enum class FunctionType : int {
    None = 1,
    CatchDemons,
    Arena,
    WorldBoss,
    Escort,
    MoneyTree,
    Lottery,
    EliteMissions,
    FormationStation,
};

/// Answers the screens' questions about the signed-in player, and changes nothing.
class UserInfoUtils {
public:
    /// The modes of fighting power: the full weighted sum, or its square root.
    enum : int { kRootPower = 1, kFullPower = 2 };

    /// How many of the stations 1 to `station` hold a hero; 0 for a station that does not exist.
    static int getAttackPos(int station);
    /// The lowest station that is open and empty; 0 when there is none or the team is full.
    static int getPriorityGoToTeamPosition();
    static bool isTeamFull();
    static bool isTeamHasOnlyOneHero();
    static bool isHeroInTeam(int heroId);
    /// -1 for a hero outside the formation.
    static int getFormationPostion(int heroId);
    /// How many heroes the role's level lets into the formation.
    static int computeMaxTeamHeroNum();

    /// The role for 0; null for a hero that the player lacks.
    static HeroInfo* getHeroInfoByKey(int heroId);
    /// The pieces of equipment, or the sum of the stacks, of an id in the bag.
    static int computeItemNum(int itemId);
    /// The experience in one pill.
    static int getExpFromConfig(int itemId);

    /// The eight attributes by `Attr`, equipment included.
    static IntMap computeAttrsToHero(const HeroInfo* hero);
    static void addEquipAttrsToHero(const HeroInfo* hero, IntMap& attributes);
    static int computeHeroFight(const HeroInfo* hero, int mode);
    /// The hero's full power if it wore this piece.
    static int computeEquipZhanLiAddToHero(const HeroInfo* hero, EquipItem* piece);
    static int computeTeamFight(int mode);
    static int computePlayerTeamFight(const PlayerInfo* player, int mode);

    /// Whether a task lies before the main task now in progress.
    static bool judgeMainTaskIsComplete(int taskId);
    /// Whether a main task is complete and its award no longer waits.
    static bool judgeMainTaskIsLinQu(int taskId);
    /// Whether any task's award waits.
    static bool judgeHasMainTaskIsLinQu();
    static bool judgeGuanKaIsComplete(int missionId);

    /// Of the features opened on the way from one level to another, the last.
    static FunctionType computeOpenNewFun(int oldLevel, int newLevel);
};

}  // namespace tarno
