#pragma once

#include <string>

#include "util/Constants.h"

namespace tarno {

/// Starts every tune and sound of the game, so that no screen spells a file name.
class MusicManager {
public:
    static MusicManager* getInstance();
    static void purgeInstance() { *getInstance() = {}; }

    /// Loops a tune, unless it is playing already or the player has switched music off.
    void playBgMusic(const std::string& file);
    /// Always plays: switching sounds off sets their volume to 0.
    void playSoundEffect(const std::string& file);

    void playPveBgMusic() { playBgMusic(FileConstant::PVE_MUSIC_PATH); }
    void playJingJiChangBgMusic() { playBgMusic(FileConstant::JINGJICHANG_MUSIC_PATH); }
    void playZuoYaoChangBgMusic() { playBgMusic(FileConstant::ZUOYAO_MUSIC_PATH); }
    void playCreateRoleBgMusic() { playBgMusic(FileConstant::CREATEROLE_MUSIC_PATH); }
    void playMainBgMusic() { playBgMusic(FileConstant::MAIN_MUSIC_PATH); }
    void playLoginBgMusic() { playBgMusic(FileConstant::LOGIN_MUSIC_PATH); }

    void playBtnSoundEffect() { playSoundEffect(FileConstant::BUTTON_SOUND_PATH); }
    void playFightFaildEffect() { playSoundEffect(FileConstant::MUSIC_PATH_FIGHTFAILD); }
    void playFightVictoryEffect() { playSoundEffect(FileConstant::MUSIC_PATH_FIGHTVICTORY); }
    void playPingXingEffect() { playSoundEffect(FileConstant::MUSIC_PATH_PINGXING); }
    void playPuTongAttackEffect() { playSoundEffect(FileConstant::MUSIC_PATH_PUGONG); }
    void playJianFengSkillEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SKILL_JIAN); }
    void playJianQiSkillEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SKILL_JIANQI); }
    void playDiSkillEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SKILL_DI); }
    void playXuanYunSkillEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SKILL_XUANYUN); }
    void playXiXueSkillEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SKILL_XIXUE); }
    void playZhiLiaoEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SKILL_ZHILIAO); }
    void playBaoJiEffect() { playSoundEffect(FileConstant::MUSIC_PATH_BAOJI); }
    void playFightArrowEffect() { playSoundEffect(FileConstant::MUSIC_PATH_FIGHTAWARD); }
    void playEquipLevelUpEffect() { playSoundEffect(FileConstant::SHENGJI); }
    void playSkillUpEffect() { playSoundEffect(FileConstant::SHENGJI); }
    void playRoleLevelUpEffect() { playSoundEffect(FileConstant::SHENGJI); }
    void playMissEffect() { playSoundEffect(FileConstant::SHANBI); }
    void playLianHuaEffect() { playSoundEffect(FileConstant::LIANHUA); }
    void playRongHeFaBaoEffect() { playSoundEffect(FileConstant::HECHENG); }
    void playRongHeFaBaoSuccessEffect() { playSoundEffect(FileConstant::HECHENG_SUCCESS); }
    void playOpenPanelEffect() { playSoundEffect(FileConstant::MUSIC_PATH_OPEN_PANEL); }
    void playClosePanelEffect() { playSoundEffect(FileConstant::MUSIC_PATH_CLOSE_PANEL); }
    void playGetCoinEffect() { playSoundEffect(FileConstant::MUSIC_PATH_GET_COIN); }
    void playQianghuaChuiziEffect() { playSoundEffect(FileConstant::MUSIC_PATH_QIANGHUA_CHUIZI); }
    void playQianghuaSuccessEffect() { playSoundEffect(FileConstant::MUSIC_PATH_QIANGHUA_SUCCESS); }
    void playQianghuaFailEffect() { playSoundEffect(FileConstant::MUSIC_PATH_QIANGHUA_FAIL); }
    void playTaskDoneEffect() { playSoundEffect(FileConstant::MUSIC_PATH_TASK_DONE); }
    void playSaodangEffect() { playSoundEffect(FileConstant::MUSIC_PATH_SAODANG); }
    void playBuffEffect() { playSoundEffect(FileConstant::MUSIC_BUFF); }
    void playNuQiManEffect() { playSoundEffect(FileConstant::MUSIC_NUQI); }
    /// These two moments of a battle are silent.
    void playSkillAttackEffect() {}
    void playBeAttackEffect() {}

private:
    std::string lastMusic_;
};

}  // namespace tarno
