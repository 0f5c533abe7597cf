/*
 * Works out which resources the loading scene must fetch before a fight or the hub. For a fight,
 * an overload of forFight walks the fight's data and feeds ids to a FightQueue, which looks them
 * up in the config tables, turns names into paths and drops repeats. Its resources() then makes
 * the final list, with the files common to fights at the end. The hub needs no such walk: its
 * pictures are listed by folder in HubRes and come as one batch that the caller starts.
 */
#include "LoadingLists.h"

#include <algorithm>

#include "data/OpenLevel.h"
#include "fight/artifact/FB.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"
#include "res/ResSet.h"

namespace tarno {
namespace {

// In a fight that is only set up, just the fighters of this team get their head pictures loaded.
constexpr int kOpponentTeam = 1;

// clang-format off
constexpr const char* kCommonFightFiles[] = {
    "pk/addBlood.png", "pk/curt.png", "pk/cutblood.png", "pk/die.plist", "pk/gedang.png", "pk/lizi2.plist",
    "pk/miss.png", "pk/pk_auto.png", "pk/pk_difang.png", "pk/pk_flowbg_moji.png",
    "pk/pk_guangxiao_guangxiao.png", "pk/pk_hero_blood_bg.png", "pk/pk_hero_blood_red.png",
    "pk/pk_hero_blood_yellow.png", "pk/pk_luqi_bg.png", "pk/pk_luqi_white_guang.png",
    "pk/pk_luqi_yellow_guang.png", "pk/pk_luqitiao_bg.png", "pk/pk_luqitiao_progress.png", "pk/pk_skip.png",
    "pk/pk_speed_one.png", "pk/pk_total_blood_bg2.png", "pk/pk_total_blood2.png",
    "pk/pk_total_outer_frame2.png", "pk/pk_vs.png", "pk/pk_wofang.png", "pk/renwu_zanli_bg.png",
    "pk/victory_line_bg.png", "pk/xing.plist", "pk/zhiliSkill.png", "fightvictory/victory_big_star.png",
    "fightvictory/victory_exp_bg.png", "fightvictory/victory_exp_progress.png",
    "fightvictory/victory_lingqujiangli.png", "fightvictory/victory_small_star.png",
    "fightvictory/victory_title.png", "fightvictory/victory_zhanliping.png",
    "fightFail/fight_fail_cloud.png", "fightFail/fight_fail_hint.png", "fightFail/fight_fail_logo.png",
    "fightFail/fight_fail_replay.png", "fightFail/rainAnimation.ExportJson",
};
// clang-format on

/// The pictures of the screens that the hub opens directly.
class HubRes : public ListedResSet<HubRes> {
    // Each call names a folder and the files wanted from it. The list depends on the player, since
    // the lottery's pictures are left out below its opening level.
    void initForeverRes() override {
        add("chatSystem/",
            {"bangpai_an.png", "bangpai_liang.png", "biaoqing.png", "biaoqing_word.png", "face_bg.png",
             serial("input_bg.png"), "niDui.png", "say.png", "send_btn.png", "siliao_an.png",
             "siliao_friendname_bg.png", "siliao_input_bg.png", "siliao_liang.png", "title.png",
             "world_an.png", "world_liang.png", "zonghe_an.png", "zonghe_liang.png"});
        add("formation/",
            {"formation_four_gong.png", "formation_hero_grade_bg.png", serial("formation_hero_panel.png"),
             "formation_kaiqi.png", "formation_kaiqi_10.png", "formation_kaiqi_30.png",
             "formation_kaiqi_60.png", "formation_liu_gong.png", "formation_one_gong.png",
             "formation_shangzheng_font.png", serial("formation_team_panel.png"), "formation_three_gong.png",
             "formation_title.png", "formation_two_gong.png", "formation_wu_gong.png"});
        // The opening level itself counts: if it were 10, a player at level 10 would get these
        // pictures and one at level 9 would not.
        if (role().level >= OpenLevel::Lottery) {
            add("choujiang/",
                {"baiyin_title.png", "baoxaing_yin.png", "baoxiang_tong.png", "chouqu_an_btn.png",
                 "chouqu_btn.png", "haungjin_tag.png", "qingtong_tag.png"});
        }
        add("lianhua/",
            {"bagualu.png", serial("bg.png"), "caozuotishi.png", "get_lianghua.png", "hecheng_an.png",
             "hecheng_liang.png", "jiahao.png", "jianbiantiao.png", "lianhua.png", "lianhua_an.png",
             "lianhua_liang.png", "need_fabaosuipian.png", "ronghe.png", "getFabao.png",
             serial("scroll_bg.png"), "scroll_buttom.png", "scroll_top.png", serial("fire.plist")});
        add("mail/",
            {"bangpai.png", "baoxiang.png", "btn_lingqu.png", "btn_onekey_lingqu.png", "img_msg_gray.png",
             "img_msg_light.png", "img_reward_gray.png", "img_reward_light.png", "pic_line.png",
             "pic_muxiang.png", "pic_title_mail.png", "taozi.png", "yunbaoxiang.png", "zhandou.png"});
        add("newJingJiChang/",
            {serial("jingjichang_bg.jpg"), serial("jingjichang_guize_bg.png"),
             serial("jingjichang_role_taizhu.png"), serial("kuang.png"), "name_bg.png", "tiaozhan_btn.png",
             "top_bg.png", "zhandoushengli_tag.png", "zhandoushibai_tag.png"});
        add("setting/", {"btn_about.png", "btn_cdk.png", "btn_effect_close.png", "btn_effect_open.png",
                         "btn_exit.png", "btn_gonggao.png", "btn_music_close.png", "btn_music_open.png",
                         "btn_zhan.png", serial("pic_about.png"), "pic_effect.png", "pic_music_text.png",
                         "pic_role_name.png", "pic_server_text.png"});
        add("loginreward/",
            {"img_lingqu_gray.png", "img_yilingqu.png", "pic_1.png", "pic_2.png", "pic_3.png", "pic_4.png",
             "pic_5.png", "pic_6.png", "pic_7.png", "pic_line.png", "pic_title.png"});
        add("onlineRewordDlg/", {"lingqu_an.png", "lingqu_liang.png", "title_tag.png"});
    }
};

/// Gathers a fight's files. Ids that the tables lack are passed over; the fight scene judges them.
class FightQueue {
public:
    /// Null for the normal attack, which needs no files of its own.
    const SkillConfig* addSkill(int id) {
        // The normal attack is sorted out before the lookup, so it is passed over even if the
        // table has a row for it. An id without a row also gives null, so callers can't tell the
        // two cases apart and need only skip the skill's effects.
        const bool isNormal = id == ConfigUtils::getConfigConstantValue(Constant::NormalAttackSkill);
        const SkillConfig* skill = isNormal ? nullptr : tables().getAllSkillDictionary().get(id);
        if (!skill) return nullptr;
        note(skillNames_, skill->getNameImg(), FileUtils::generateSkillNameImagePath);
        note(skillAnimations_, skill->getSkillAnim(), FileUtils::generateSkillAnimPath);
        return skill;
    }

    // An unknown id adds nothing. Neither does a known buffer without an animation name, which
    // note() turns away.
    void addBuffer(int id) {
        const SkillBufferConfig* buffer = tables().getSkillBufferDictionary().get(id);
        if (buffer) note(bufferAnimations_, buffer->getBufferAnim(), FileUtils::generateBufferAnimPath);
    }

    void addFighter(const FighterInfo& fighter, bool withHead) {
        // Roles and heroes live in separate tables with separate ids, so the flag must be read
        // before either id is used.
        const HeroInfoConfig* config = fighter.getIsRole()
                                           ? tables().getAllRoleDictionary().get(fighter.getRoleId())
                                           : tables().getAllHerosDictionary().get(fighter.getHeroId());
        // Zero means that the fighter carries no artifact. This comes before the check of the
        // config, so the artifact of a fighter missing from the tables is still loaded.
        if (fighter.getFbId() &&
            std::find(artifacts_.begin(), artifacts_.end(), fighter.getFbId()) == artifacts_.end())
            artifacts_.push_back(fighter.getFbId());
        if (!config) return;
        // One image name yields two different paths, the figure and the head, so both can stand in
        // the same list without being taken for repeats.
        note(figures_, config->getImg(), FileUtils::generateHeroImagePath);
        if (withHead) note(figures_, config->getImg(), FileUtils::generateTouXiangImagePath);
    }

    // Makes new resource objects from the collected paths at each call and leaves the queue
    // unchanged. The order is the shared animation, skill names, skill animations, buffers,
    // figures, artifacts and last the common files; the loading scene requests them in this order.
    RefVector<IRes> resources() const {
        RefVector<IRes> queue{createRes("skillAnim/PkComAnim.ExportJson")};
        for (const Paths* paths : {&skillNames_, &skillAnimations_, &bufferAnimations_, &figures_}) {
            for (const std::string& path : *paths) queue.emplace_back(createRes(path));
        }
        // An artifact's launch comes by chance; its pictures are loaded whether it comes or not.
        for (const int item : artifacts_) {
            for (auto& res : PKUtils::artifactFiles(item)) queue.emplace_back(std::move(res));
        }
        for (const char* path : kCommonFightFiles) queue.emplace_back(createRes(path));
        return queue;
    }

private:
    using Paths = std::vector<std::string>;

    // Repeats are judged by the finished path and the first one keeps its place. Three fighters
    // with the same image therefore leave one figure path, and a skill used in ten rounds is
    // loaded once. An empty name must be stopped before pathOf, which would otherwise build a path
    // without a file name.
    static void note(Paths& paths, const std::string& name, std::string (*pathOf)(const std::string&)) {
        if (name.empty()) return;
        std::string path = pathOf(name);
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
    }

    // Kept apart by kind, because resources() puts them out kind by kind, whatever order the ids
    // came in.
    Paths skillNames_, skillAnimations_, bufferAnimations_, figures_;
    std::vector<int> artifacts_;
};

}  // namespace

// A report tells what has already been decided, so the buffers are taken from the recorded actions
// and not from what the skills might cause. Both teams get head pictures here.
RefVector<IRes> LoadingLists::forFight(const FightReceiveInfo& report) {
    FightQueue queue;
    for (const auto& round : report.getFightRoundData()) {
        for (const auto& action : round->getFightMsgArr()) {
            // An action may carry no buffers at all, and then the pointer is null.
            if (!action->buffers()) continue;
            for (const int id : action->buffers()->getBufferArr()) queue.addBuffer(id);
        }
        // The returned skill is ignored, since the actions of the round have already named the
        // buffers that took effect.
        queue.addSkill(round->getSkillId());
    }
    for (const auto& fighter : report.getHeroArr()) queue.addFighter(*fighter, true);
    return queue.resources();
}

// Here the rounds are still to be fought, so the skills come from the fighters. For a skill with
// three effects the animations of all three are queued, as it isn't known yet which of them will
// occur.
RefVector<IRes> LoadingLists::forFight(const AutoFightReceiveInfo& setup) {
    FightQueue queue;
    for (const auto& fighter : setup.getHeroArr()) {
        // Null for the normal attack or an unknown skill, whose effects are then skipped; the
        // fighter itself is still added below.
        if (const SkillConfig* skill = queue.addSkill(fighter->getSkillId())) {
            for (const auto& effect : skill->getBufferEffectList()) queue.addBuffer(effect->getEffectId());
        }
        queue.addFighter(*fighter, fighter->getTeamId() == kOpponentTeam);
    }
    return queue.resources();
}

// The caller can read the size of the batch and set up its own count before it starts the loading
// with itself as listener.
RefPtr<LoadCount> LoadingLists::forHub() {
    return HubRes::createForeverRes()->getLoadCount();
}

}  // namespace tarno
