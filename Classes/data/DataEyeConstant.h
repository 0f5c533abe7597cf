/*
 * Holds the labels for analytics reports as program-wide variables rather than constants. Being
 * inline, each has one instance shared by every source file that includes the header, so a single
 * call to init() changes what all of them see. The order of calls matters: init() needs the
 * language table filled first, and it has to run before the first name is reported. The pointers
 * own nothing, so the texts they are set to must stay in place for as long as the names are in
 * use.
 */
#pragma once

/// The names of analytics events, currencies and reasons; empty until the tables are loaded.
namespace tarno::DataEyeConstant {

/// Points each name at its text in the language table.
void init();

// Only the characters are const; the pointer itself can be reassigned, which is what lets init()
// set it. For the same reason a name can't be a case label or part of a constant expression. Read
// it at the moment of use: a static variable initialised from it before init() keeps the old
// pointer and doesn't follow the change.
inline const char* EVENT_MAIN_MAP = "";
inline const char* EVENT_MAIN_FRIEND = "";
inline const char* EVENT_MAIN_RENWU = "";
inline const char* EVENT_MAIN_SHENMISHANGDIAN = "";
inline const char* EVENT_MAIN_JUBAOLOU = "";
inline const char* EVENT_MAIN_HUODONG = "";
inline const char* EVENT_MAIN_XUNBAO = "";
inline const char* EVENT_MAIN_YAOQIANSHU = "";
inline const char* EVENT_MAIN_TASK = "";
inline const char* EVENT_MAIN_JINGJICHANG = "";
inline const char* EVENT_MAIN_BUZHEN = "";
inline const char* EVENT_MAIN_QIANGHUA = "";
inline const char* EVENT_MAIN_LIANHUA = "";
inline const char* EVENT_MAIN_BANGPAI = "";
inline const char* EVENT_MAIN_TIANBANG = "";
inline const char* EVENT_MAIN_LIAOTIAN = "";
inline const char* EVENT_MAIN_SHEZHI = "";
inline const char* EVENT_MAIN_CHONGZHI = "";
inline const char* EVENT_MAIN_MAIL = "";
inline const char* EVENT_CREATE_LILIANG = "";
inline const char* EVENT_CREATE_ZHILI = "";
inline const char* EVENT_CREATE_MINJIE = "";
inline const char* EVENT_ONLINEREWARD = "";
inline const char* EVENT_MAIN_GET_YUANBAO = "";
inline const char* EVENT_MAIN_GET_GOLD = "";
inline const char* EVENT_MAIN_GET_TILI = "";
inline const char* EVENT_BAOXIANG_JIN = "";
inline const char* EVENT_BAOXIANG_YIN = "";
inline const char* EVENT_BAOXIANG_TONG = "";
inline const char* EVENT_ACTIVITY_PANTAOHUI = "";
inline const char* EVENT_ACTIVITY_WORLDBOSS = "";
inline const char* EVENT_ACTIVITY_ZHUOYAO = "";
inline const char* EVENT_ACTIVITY_QUJING = "";
inline const char* EVENT_LOGINREWARD = "";
inline const char* EVENT_MYSTERY_BUY = "";
inline const char* EVENT_MYSTERY_REFRESH = "";
inline const char* EVENT_JUBAOLOU_HERO = "";
inline const char* EVENT_JUBAOLOU_SHENQI = "";
inline const char* EVENT_JUBAOLOU_FABAO = "";
inline const char* EVENT_JINGJICHANG_TIAOZHAN = "";
inline const char* EVENT_QIANGHUA_ONCE = "";
inline const char* EVENT_QIANGHUA_ONEKEY = "";
inline const char* EVENT_RONGHEFABAO = "";
inline const char* EVENT_LIANHUAHERO = "";
inline const char* EVENT_BUYTILI_IN_GUANQIA = "";
inline const char* EVENT_GUANQIA_OPEN = "";
inline const char* EVENT_GUANQIA_FIGHT = "";
inline const char* EVENT_GUANQIA_STAR = "";
inline const char* EVENT_GUANQIA_FAIL = "";
inline const char* EVENT_SET_OPTION = "";

// Compare these by content, as strcmp does. On two const char* values == compares addresses, and
// equal texts may lie in different places.
inline const char* COIN_USER_GOLD = "";
inline const char* COIN_USER_YUANBAO = "";
inline const char* COIN_USER_SHENGWANGBI = "";
inline const char* COIN_USER_SHENGLINGSHI = "";
inline const char* COIN_USER_QIANGHUASHI = "";
inline const char* COIN_USER_ZENGFUSHU = "";
inline const char* COIN_USER_FABAOSUIPIAN = "";
inline const char* COIN_HUN_BAI = "";
inline const char* COIN_HUN_LV = "";
inline const char* COIN_HUN_LAN = "";
inline const char* COIN_HUN_ZI = "";

// A name added here also needs its assignment in init(). Without one it keeps its initial value
// for the whole run, and the compiler gives no warning.
inline const char* REASON_QIANGHUA = "";
inline const char* REASON_LIANHUA = "";
inline const char* REASON_SHOP_BUY = "";
inline const char* REASON_UNLOCK_PACK = "";
inline const char* REASON_SKILL_UP = "";
inline const char* REASON_WORLDBOSS_GUWU = "";
inline const char* REASON_JUBAOLOU = "";
inline const char* REASON_HEZHONG_HUNPO = "";
inline const char* REASON_QIANGHUA_RATE = "";
inline const char* REASON_QIANGHUA_COLD = "";
inline const char* REASON_CHOUJIANG = "";
inline const char* REASON_ZHUYAO_QIANLIYAN = "";
inline const char* REASON_ZHUYAO_YUANBAO = "";
inline const char* REASON_QUJING = "";
inline const char* REASON_SHOP_REFRESH = "";
inline const char* REASON_BUY_TILI = "";
inline const char* REASON_FUBEN = "";
inline const char* REASON_TASK_REWARD = "";
inline const char* REASON_WORLDBOSS = "";
inline const char* REASON_YAOQIANSHU = "";
inline const char* REASON_ZHUOYAO = "";
inline const char* REASON_QUJING_GET = "";
inline const char* REASON_ONLINEREWARD = "";
inline const char* REASON_LOGINREWARD = "";
inline const char* REASON_SELLITEM = "";
inline const char* REASON_CHONGZHI = "";
inline const char* REASON_CDKEY = "";
inline const char* REASON_JINGJICHANG = "";
inline const char* REASON_SHOP = "";
inline const char* REASON_CHOUJIANG_SAME = "";
inline const char* REASON_LIANHUA_HERO = "";

}  // namespace tarno::DataEyeConstant
