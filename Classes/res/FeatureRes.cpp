#include "res/FeatureRes.h"

#include "data/ConfigUtils.h"
#include "data/OpenLevel.h"
#include "user/UserManager.h"
#include "util/FileUtils.h"

namespace tarno {
namespace {

constexpr bool kSerial = true;

int roleLevel() {
    const UserInfo* user = UserManager::getInstance()->getUserInfo();
    return user && user->getRoleInfo() ? user->getRoleInfo()->level : 0;
}

}  // namespace

void ActivityRes::initForeverRes() {
    add("activity/", {"1.png",
                      "2.png",
                      "3.png",
                      serial("boss.png"),
                      "canyu_an_btn.png",
                      "canyu_btn.png",
                      "lingqu_an_btn.png",
                      "lingqu_btn.png",
                      serial("nanbu.png"),
                      serial("pantao.png"),
                      "pantaohui_tag.png",
                      "pantaohui_taozi.png",
                      "pantaohui_zhuozi.png",
                      serial("qidai.png"),
                      "tag_qidai.png",
                      "tag_title.png",
                      "tilitip_bg2.png",
                      serial("xitian.png"),
                      serial("yaoqianshu.png"),
                      serial("zhuoyao.png")});
    const int level = roleLevel();
    if (level >= OpenLevel::MoneyTree) addMoneyTree();
    if (level >= OpenLevel::Escort) addEscort();
    if (level >= OpenLevel::CatchDemons) addCatchDemons();
    if (level >= OpenLevel::WorldBoss) addWorldBoss();
}

void ActivityRes::addMoneyTree() {
    add("yaoqianshu/armature/yaoqianshu3.ExportJson", kSerial);
    add("yaoqianshu/", {"btn_jixuyao_gray.png", "btn_jixuyao_light.png", "btn_yao_nomal.png",
                        serial("img_bg.jpg"), "img_start.png", "pic_title.png"});
}

void ActivityRes::addEscort() {
    add("xitianqujing/", {"1.png",
                          "2.png",
                          "3.png",
                          serial("4.png"),
                          "5.png",
                          "change_btn.png",
                          "dajie_btn.png",
                          "five_1_me.png",
                          "five_1_normal.png",
                          "five_1_notme.png",
                          "five_2_me.png",
                          "five_2_normal.png",
                          "five_2_notme.png",
                          "five_3_me.png",
                          "five_3_normal.png",
                          "five_3_notme.png",
                          "five_4_me.png",
                          "five_4_normal.png",
                          "five_4_notme.png",
                          "five_5_me.png",
                          "five_5_normal.png",
                          "five_5_notme.png",
                          "granderBar.png",
                          "jianbian_2.png",
                          "lingqujiangli_btn.png",
                          "qujing_bg.jpg",
                          "shouEnemy_btn.png",
                          "shuaxin_btn.png",
                          "startQujing_btn.png",
                          "tag_title.png",
                          "tag_zhanbao.png",
                          "time_bg.png",
                          "tongzhi_btn.png",
                          "yunbao_bg.png",
                          "zhaohuan_btn.png",
                          "zhezhao_img.png"});
}

void ActivityRes::addCatchDemons() {
    add("zhuoyao/", {"guantiao.png",       "hulu_guang.png",       "jianbian.png",
                     "jixuxunyao_btn.png", "jixuzhao_btn.png",     "jllb_guan.png",
                     "jllb_kai.png",       "lan_hulu.png",         "lingqu_btn.png",
                     "lv_hulu.png",        "number_bg.png",        "number_slader.png",
                     "point.png",          "qianliyan_btn.png",    "runtoZY_btn.png",
                     "shuliangtiao.png",   "shuliangwaikuang.png", "suolian.png",
                     "tag_kelingqu.png",   "tag_zhuoyao-ing.png",  "xian.png",
                     "xunyao-ing.png",     "ygjs_bg2.png",         "yun.png",
                     "zhuoyao.plist",      "zhuoyao_bg2.png",      "zhuoyao_bg3.png",
                     "zhuoyao_btn.png",    "zhuyao_bg1.png",       "zhuyao_shuoming2.png",
                     "zi_hulu.png",        "zi_hulu_shouyao.png"});
}

void ActivityRes::addWorldBoss() {
    add("boosWorld/9/9.ExportJson", kSerial);
    add("boosWorld/", {"anniu_btn.png",
                       "boss_img.png",
                       "boss_tuxiang.png",
                       "bossBg.jpg",
                       "d.png",
                       "h.png",
                       "jinbiGuWu_btn.png",
                       "tag_daojishi.png",
                       "tag_jiuying.png",
                       "tag_shanghai.png",
                       "tag_tiaozhan.png",
                       "tag_title.png",
                       "tag_weikaiqi.png",
                       "tag_wodeshanghai.png",
                       "tiaozhan_btn.png",
                       "title_bg.png",
                       "wodepaiming_tag.png",
                       "xueqi_bg.png",
                       "yuanbaoguwu_btn.png",
                       "zhandouzhunbei_tag.png"});
}

void BangPaiRes::initForeverRes() {
    add("bangpai/", {"bangpai_bg.jpg", "cangbaoge_btn.png", "guanli.png", "qunyingian_btn.png",
                     "shadow_1.png", "shadow_2.png", "wanyao_btn.png", "zhognshendian_btn.png"});
}

void FriendRes::initForeverRes() {
    add("friend/", {"fd_bp.png", "fd_btn_del.png", "fd_btn_jj.png", "fd_btn_ty.png", "fd_btn_zs.png",
                    "fd_btn_zs_d.png", "fd_cz.png", "fd_divider.png", "fd_logo.png", "fd_stl.png",
                    "fd_tab_mf.png", "fd_tab_mf_s.png", "fd_tab_sq.png", "fd_tab_sq_s.png"});
}

void MysteryRes::initForeverRes() {
    add("mystery/",
        {"attribute_title.png", "duihuan_btn.png", "fabao_btn.png", "fabao_btn_clicked.png", "hasgot_tag.png",
         serial("jieshaolan.png"), "pic_hunpo.png", "pic_shengwang.png", "shenjaing_btn_clicked.png",
         "shenjiang_btn.png", "shenqi_btn.png", "shenqi_btn_clicked.png", "tag_title.png"});
}

void MysteryRes::initTempRes() {
    for (const DuiHuanConfig* goods :
         ConfigManager::getInstance()->getPrestigeExchangeDictionary().values()) {
        if (goods->getType() != GoodsType::Hero) continue;
        if (const HeroInfoConfig* hero = ConfigUtils::getHeroInfoConfigById(goods->getGoodsId())) {
            add(FileUtils::generateHeroImagePath(hero->getImg()));
        }
    }
}

void PhbRes::initForeverRes() {
    add("paihangbang/", {"phb_divider.png",   "phb_logo.png",   "phb_popup_bg.png",   "phb_red_level.png",
                         "phb_red_mc.png",    "phb_red_pm.png", "phb_red_zhanli.png", "phb_sl.png",
                         "phb_swz.png",       "phb_tag_dj.png", "phb_tag_dj_s.png",   "phb_tag_ds.png",
                         "phb_tag_ds_s.png",  "phb_tag_sw.png", "phb_tag_sw_s.png",   "phb_tag_zlb.png",
                         "phb_tag_zlb_s.png", "phb_yy.png",     "phb_ziji_bg.png",    "phb_zt.png"});
}

void RaidSceneRes::initForeverRes() {
    constexpr int kChapterPictures = 20;
    add("raid/", {serial("bg_map.png"), serial("cloud1.png"), serial("cloud2.png"), serial("cloud3.png"),
                  serial("cloud4.png"), "fight_tip.png", "fire.png", "jingying_an.png", "jingying_liang.png",
                  "jingying_tag.png", "putong_an.png", "putong_liang.png"});
    for (int number = 1; number <= kChapterPictures; ++number) add(formatText("raid/sjdt_%03d.png", number));
    add("raid/", {serial("title_tag.png"), serial("yun_right.png")});
    add("fonts/missionName.png", kSerial);
}

void StartFightAnimRes::initTempRes() {
    add("startFightAnimation/",
        {"sward.png", serial("moji.png"), serial("guanquan.png"), "tag_zhandoukaishi.png", "star.png"});
}

RaidPopUpRes* RaidPopUpRes::create(int bigMapId) {
    auto* set = createRef<RaidPopUpRes>();
    set->setBigMapId(bigMapId);
    set->initWithBigMapId();
    return set;
}

void RaidPopUpRes::initWithBigMapId() {
    const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(getBigMapId());
    if (!chapter) return;
    add(FileUtils::generateMicroMapImgPath(chapter->getSmallMap()), kSerial);
    add(FileUtils::generateMapTitleImgPath(chapter->getTitleMap()), kSerial);
}

void RaidPopUpRes::initForeverRes() {
    add("raidPopUp/", {"baoxiang.png",
                       "baoxiangdiban.png",
                       "boss.png",
                       "bossChosed.png",
                       "bossLock.png",
                       "juanzhou.png",
                       serial("dajuandibu.png"),
                       "labelBack.png",
                       "raidpopup_title_bg.png",
                       "shaodang.png",
                       "small.png",
                       "smallChosed.png",
                       "smallLock.png",
                       "star.png",
                       "tiaozhan.png",
                       "tili_bg2.png",
                       "tiliAdd_btn.png",
                       "xingxingdiban.png",
                       serial("bosssuo.plist"),
                       serial("xiaoguaisuo.plist")});
    getLoadCount()->loadRes(StartFightAnimRes::createTempRes()->getLoadCount());
    add("saodangDialog/", {"bg.png", "chooseBox.png", "number.png", "number_bg.png", "number3.png",
                           "statrSaodang.png", "title_bg.png"});
}

}  // namespace tarno
