#pragma once

#include "Prelude.h"

namespace tarno {

/// One chapter of the campaign.
class RaidBigMapConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Missions);
    PROPERTY(std::vector<int>, MissionArr);
    PROPERTY(std::string, SmallMap);
    PROPERTY(std::string, BigMap);
    PROPERTY(std::string, TitleMap);
    PROPERTY(std::string, IconName);
    /// The elite mission that passing the chapter opens.
    PROPERTY(int, OpenSpecialMission);
    /// The role level needed to enter.
    PROPERTY(int, NeedGreed);
};

/// One mission of the campaign.
class MissionConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(bool, Special);
    PROPERTY(std::string, ItemDrop);
    PROPERTY(std::string, IconImg);
    /// The recommended fight power.
    PROPERTY(int, MissionFight);
    PROPERTY(int, Exp);
    PROPERTY(int, Money);
    PROPERTY(std::string, FightPreDialogues);
    PROPERTY(std::string, FightAftDialogues);
    /// Non-zero: the fight may lead back to the hub, after the first win or after a loss as the next says.
    PROPERTY(int, MissionSkipFlag);
    PROPERTY(bool, IsVictiorySkip);
    /// These two are not in the file: the mission popup sets them.
    PROPERTY(bool, IsLock);
    PROPERTY(int, StarNum);
    PROPERTY(int, OpenMission);
    PROPERTY(int, BigMapId);
};

/// A scripted fight, written as the values of a fight report.
class MoniConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Value);
};

/// One line of story dialogue.
class JuQingConfig : public Ref {
    PROPERTY(int, Id);
    /// -1 the player's role, 0 nobody, otherwise a hero id.
    PROPERTY(int, SayerId);
    /// 1 left, 2 right.
    PROPERTY(int, Position);
    PROPERTY(std::string, Content);
    /// The bullet comments shown with the line.
    PROPERTY(std::vector<int>, SpitlArray);
};

/// A line of conversation outside the story.
class DuihuaConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Type);
    PROPERTY(int, SayerId);
    PROPERTY(std::string, Content);
    PROPERTY(std::string, Spit1);
};

/// A bullet comment that flies across a story dialogue.
class DanMuConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Spitl);
};

/// A bullet comment, as the second reading of their file holds it.
class SplitConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Spitl);
};

/// An opponent of a story duel.
class VS_JQconfig : public Ref {
    PROPERTY(int, bank_Id);
    PROPERTY(int, Level);
    PROPERTY(int, Zhanli);
    PROPERTY(std::string, Name);
    PROPERTY(int, Hero_Id);
    PROPERTY(int, F_unit);
};

/// One step of the tutorial.
class GuideConfig : public Ref {
    PROPERTY(int, GuideId);
    /// 1 talk, 2 a widget to tap.
    PROPERTY(int, Type);
    PROPERTY(int, NextGuideId);
    PROPERTY(int, MainGuideId);
    PROPERTY(std::string, DialogueIds);
    PROPERTY(int, MustOpenGuideId);
    PROPERTY(int, LayerId);
    PROPERTY(int, MustPassMissionId);
    PROPERTY(int, ShadeType);
    PROPERTY(std::string, ShadeInfo);
    PROPERTY(int, GestureDirection);
    PROPERTY(int, MarkerCenterX);
    PROPERTY(int, MarkerCenterY);
    PROPERTY(bool, IsNeedWaitNotify);
    PROPERTY(bool, IsCanSkip);
    PROPERTY(int, GuideRoleDirection);
    PROPERTY(std::string, GuideRolePos);
};

/// One chain of tutorial steps.
class MainGuideConfig : public Ref {
    PROPERTY(int, MainGuideId);
    PROPERTY(int, StartGuideId);
    PROPERTY(bool, IsBreak);
    PROPERTY(int, NextMainGuideId);
    PROPERTY(bool, IsIndependenceGuide);
};

/// One task and its reward.
class TaskConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, NextID);
    PROPERTY(std::string, TaskName);
    /// 1 main, 2 side.
    PROPERTY(int, Type);
    PROPERTY(std::string, Describe);
    PROPERTY(std::string, TaskCondition);
    /// The mission that the task sends the player to; 0 for none.
    PROPERTY(int, TaskUnit);
    PROPERTY(int, TaskExp);
    PROPERTY(int, TaskMoney);
    PROPERTY(int, TaskPopularity);
    PROPERTY(std::string, TaskItem);
};

/// One step of the reward for time spent online.
class onLineRewardConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Time);
    PROPERTY(std::string, Reward);
};

/// A demon to catch.
class zhuoyaoNpcConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, HeroId);
    PROPERTY(std::string, HeroName);
};

/// The reward of one day of signing in.
class LoginRewardConfig : public Ref {
    PROPERTY(int, Day);
    PROPERTY(std::string, Reward);
};

/// The world boss.
class worldBossConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(int, Level);
    PROPERTY(float, Hp);
    PROPERTY(float, Atk);
    PROPERTY(float, Def);
    PROPERTY(float, Crt);
    PROPERTY(float, Tny);
    PROPERTY(float, Hit);
    PROPERTY(float, Eva);
    PROPERTY(float, Pry);
    PROPERTY(float, SkillId);
    PROPERTY(float, Position);
};

/// The least percentage of health that earns a number of stars.
class StarConfig : public Ref {
    PROPERTY(int, StarNum);
    PROPERTY(int, HpCoe);
};

/// One grade of the journey-west escort.
class xiTianQuJingConfig : public Ref {
    PROPERTY(int, Id);
    /// In minutes.
    PROPERTY(int, Time);
    /// Gold and prestige for each role level.
    PROPERTY(int, MoneyCoe);
    PROPERTY(int, swCoe);
    PROPERTY(int, ProbUp);
    PROPERTY(int, ProbDown);
};

/// One daily task.
class DailyActivityConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, TaskName);
    PROPERTY(std::string, TaskDes);
    PROPERTY(int, TaskTimes);
    PROPERTY(std::string, TaskReward);
    PROPERTY(int, TaskExp);
    PROPERTY(int, OpenLv);
};

}  // namespace tarno
