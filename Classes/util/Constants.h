/*
 * Gathers the fixed values that other code shares: timings, the separators of list texts, and the
 * places of pictures, animations and sounds. Nothing here runs, and `inline` lets many sources
 * include the header while sharing one definition. Asset paths come in two forms: folders and
 * suffixes that FileUtils joins around a name, and complete paths that need nothing added.
 */
#pragma once

/// Timings and battle speeds.
namespace tarno::AppConstant {

// Seconds per frame at 60 frames a second, about 0.0167. The 1.0f matters: 1 / 60 in whole numbers
// would be 0.
inline constexpr float FRAME_DURATION = 1.0f / 60;
/// The time scale of the prologue battle.
inline constexpr float PIANTOU_ZHANDOU_SPEED_VALUE = 1.0f;
// Half as fast again as the prologue battle.
inline constexpr float DEFAULT_SPEED_VALUE = 1.5f;
inline constexpr float SCENE_ANIMATION_TIME = 0.6f;
/// The notification under which every parsed reply and push is posted.
inline constexpr const char* SOCKET_BROCAST_ACTION = "abhu";

}  // namespace tarno::AppConstant

/// How list texts are written: "1001,2;1002,5" is two entries of two parts.
namespace tarno::ConfigConstant {

// Separates entries, so a text is split here first: "1001,2;1002,5" gives "1001,2" and "1002,5".
inline constexpr const char* B_SPLIT_STR = ";";
// Separates the parts inside one entry: "1001,2" gives "1001" and "2". Splitting by this first
// would leave "2;1002" in one part.
inline constexpr const char* S_SPLIT_STR = ",";
/// The key of an item that went to the mail and so stays out of the bag.
inline constexpr const char* ITEM_KEY_MAIL = "mail";

}  // namespace tarno::ConfigConstant

/// The folders, suffixes and files of the assets.
namespace tarno::FileConstant {

// Folders end in a slash and suffixes begin with their dot, because the builders in FileUtils add
// neither.
inline constexpr const char* HERO_IMG_PATH = "hero2/";
inline constexpr const char* HERO_IMG_SUFFIX = ".png";
// File names in this folder also begin with "BS", which generateHeroBanShenImagePath adds.
inline constexpr const char* BANSHEN_HERO_IMG_PATH = "hero3/";
inline constexpr const char* HERO_ROUND_TX_PATH = "yuantx/";
// NOLINTNEXTLINE(bugprone-reserved-identifier): a fixed name
inline constexpr const char* TOUXIANG__IMG_PATH = "touxiang/";
inline constexpr const char* ITEM_IMG_PATH = "item/";
inline constexpr const char* ITEM_IMG_SUFFIX = ".png";
// Heads, skill pictures and maps use this one. Hero and item pictures have suffixes of their own,
// so a change of format here does not reach them.
inline constexpr const char* IMG_SUFFIX = ".png";
inline constexpr const char* SKILL_ICON_IMG_PATH = "skillicon/";
inline constexpr const char* SKILL_NAME_IMG_PATH = "skillname/";
inline constexpr const char* SKILL_ANIM_PATH = "skillAnim/";
inline constexpr const char* ANIM_SUFFIX = ".ExportJson";
// Part of a name and not a file type: "abc" becomes "abc_a".
inline constexpr const char* ROLE_ANIM_ADD_SUFFIX = "_a";
inline constexpr const char* BUFFER_ANIM_PATH = "buffer/";
// Differs from ANIM_SUFFIX, so buffer animations need their own builder.
inline constexpr const char* BUFFER_ANIM_SUFFIX = ".json";
inline constexpr const char* LOADING_ANIM_PATH = "loading/";
// Maps, small maps and map titles share one folder. Their names alone must tell them apart, as the
// three builders give the same path for the same name.
inline constexpr const char* MAP_IMG_PATH = "scene/";
inline constexpr const char* MICRO_MAP_IMG_PATH = "scene/";
inline constexpr const char* MAP_TITLE_IMG_PATH = "scene/";

// Complete paths from here on. Passing one to a builder would add a second folder and suffix.
inline constexpr const char* TAG_LEFIVALUE = "common/tag_life.png";
inline constexpr const char* TAG_GONGJI = "common/tag_atk.png";
inline constexpr const char* TAG_FANGYU = "common/tag_fangyu.png";
inline constexpr const char* TAG_BAOJI = "common/tag_baoji.png";
inline constexpr const char* TAG_RENXING = "common/tag_renxing.png";
inline constexpr const char* TAG_MINGZHONG = "common/tag_mingzhong.png";
inline constexpr const char* TAG_SHANBI = "common/tag_shanbi.png";
inline constexpr const char* TAG_GEDANG = "common/tag_gedang.png";
inline constexpr const char* TAG_NAME = "common/tag_name.png";
inline constexpr const char* TAG_GRADE = "common/tag_grade.png";
inline constexpr const char* TAG_PINZHI = "common/tag_pinzhi.png";

// The file type is part of each path and varies between mp3, wav and ogg, so replacing a sound by
// one of another type means changing its line here. Names must match the files letter by letter,
// capitals included, since some platforms tell them apart.
inline constexpr const char* MAIN_MUSIC_PATH = "music/main.mp3";
inline constexpr const char* LOGIN_MUSIC_PATH = "music/login.mp3";
inline constexpr const char* PVE_MUSIC_PATH = "music/pve.mp3";
inline constexpr const char* JINGJICHANG_MUSIC_PATH = "music/jingjichang.mp3";
inline constexpr const char* ZUOYAO_MUSIC_PATH = "music/zuoyao.mp3";
inline constexpr const char* CREATEROLE_MUSIC_PATH = "music/crrole.mp3";
inline constexpr const char* BUTTON_SOUND_PATH = "music/button.wav";
// The same file as BUTTON_SOUND_PATH; a new button sound has to be entered in both.
inline constexpr const char* WIN32_WAV = "music/button.wav";
inline constexpr const char* MUSIC_PATH_PINGXING = "music/xing.wav";
inline constexpr const char* MUSIC_PATH_PUGONG = "music/pugong.wav";
inline constexpr const char* MUSIC_PATH_FIGHTVICTORY = "music/fightVictory.ogg";
inline constexpr const char* MUSIC_PATH_FIGHTFAILD = "music/fightFaild.ogg";
// Shares its file with ZAOYUZHAN below, so replacing that file changes both sounds.
inline constexpr const char* MUSIC_PATH_FIGHTAWARD = "music/encounter.ogg";
inline constexpr const char* MUSIC_PATH_SKILL = "music/skill.ogg";
inline constexpr const char* MUSIC_PATH_SKILL_XUANYUN = "music/xuanyun.ogg";
inline constexpr const char* MUSIC_PATH_SKILL_DI = "music/skilldi.ogg";
inline constexpr const char* MUSIC_PATH_SKILL_JIAN = "music/skilljian.ogg";
inline constexpr const char* MUSIC_PATH_SKILL_JIANQI = "music/skilljianqi.ogg";
inline constexpr const char* MUSIC_PATH_SKILL_XIXUE = "music/skillxixue.ogg";
inline constexpr const char* MUSIC_PATH_SKILL_ZHILIAO = "music/skillzhiliao.ogg";
inline constexpr const char* MUSIC_PATH_BAOJI = "music/baoji.ogg";
inline constexpr const char* MUSIC_PATH_OPEN_PANEL = "music/open.ogg";
inline constexpr const char* MUSIC_PATH_CLOSE_PANEL = "music/down.ogg";
inline constexpr const char* MUSIC_PATH_GET_COIN = "music/money.ogg";
inline constexpr const char* MUSIC_PATH_QIANGHUA_SUCCESS = "music/qiangcg.ogg";
inline constexpr const char* MUSIC_PATH_QIANGHUA_FAIL = "music/qiangsb.ogg";
inline constexpr const char* MUSIC_PATH_QIANGHUA_CHUIZI = "music/qiangcz.ogg";
inline constexpr const char* MUSIC_PATH_TASK_DONE = "music/taskach.ogg";
inline constexpr const char* MUSIC_PATH_SAODANG = "music/sweep.ogg";
// A sound, despite the missing prefix; TAG_SHANBI above is a picture.
inline constexpr const char* SHANBI = "music/eva.ogg";
inline constexpr const char* SHOUJI = "music/hit.ogg";
inline constexpr const char* SHENGJI = "music/upgrade.ogg";
inline constexpr const char* ZAOYUZHAN = "music/encounter.ogg";
inline constexpr const char* LIANHUA = "music/artifice.ogg";
inline constexpr const char* HECHENG = "music/synthesis.ogg";
inline constexpr const char* HECHENG_SUCCESS = "music/compound.ogg";
inline constexpr const char* MUSIC_BUFF = "music/buff.ogg";
inline constexpr const char* MUSIC_NUQI = "music/angryFull.mp3";

}  // namespace tarno::FileConstant
