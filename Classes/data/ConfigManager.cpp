/*
 * Fills the game tables from the XML files under config/ and keeps them in one shared object.
 * load() runs two chains of reads, first the files whose paths are logged and then the others, and
 * each chain ends at its first failure. A file is parsed completely before its result replaces the
 * member, so a failed read leaves that member as it was. Only after both chains succeed are the
 * analytics names set up, for the shared object, and the manager marked as loaded.
 */
#include "data/ConfigManager.h"

#include "data/ConfigFromXml.h"
#include "data/DataEyeConstant.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

using namespace ConfigFromXml;

// Holder is deduced from both the member and the reader, so a reader that is paired with a member
// of another type does not compile. The same template serves Table and RefVector members.
template <class Holder>
bool read(Holder& holder, std::optional<Holder> (*reader)(const std::string&), const std::string& path) {
    auto table = reader(path);
    // The member changes only when there is a value. A file that parses to no rows still counts as
    // success, because only the presence of the optional is tested.
    if (table) holder = std::move(*table);
    return table.has_value();
}

// Reader is left open here and is checked when read() is instantiated.
template <class Holder, class Reader>
bool readAndLog(Holder& holder, Reader reader, const std::string& path) {
    // The path is logged before the read, so after a failure the last path logged this way can
    // name the file that was being read.
    MyLog::d("load xml %s", path);
    return read(holder, reader, path);
}

}  // namespace

// The first call creates the object, and C++ makes that initialization happen once even when
// threads race for it. The tables stay empty until load() is called.
ConfigManager* ConfigManager::getInstance() {
    // Never destroyed, so that records outlive every static that points at one.
    static auto* const instance = new ConfigManager;
    return instance;
}

// A call after a success costs nothing. After a failure loaded_ is still false, so the next call
// starts again from the first file and replaces the tables that were already filled.
bool ConfigManager::load() {
    if (loaded_) return true;
    // The || skips the second chain when the first one fails.
    if (!readLoggedTables() || !readQuietTables()) return false;
    // The analytics names belong to the one shared instance.
    if (this == getInstance()) DataEyeConstant::init();
    // Set last, so isLoaded() is never true for a half-filled manager. DataEyeConstant::init()
    // therefore runs while the tables are full but loaded_ is still false, and calling load() on
    // the shared object from inside it would start the reads again.
    loaded_ = true;
    return true;
}

// The && operators run the reads from top to bottom and skip the rest after a failure. A new table
// needs its own line in one of the two chains, or its member stays empty.
bool ConfigManager::readLoggedTables() {
    return readAndLog(mServerDictionary, readServerConfigInfo, "config/server.xml") &&
           readAndLog(mConstantConfigDictionary, readConstantConfigInfo, "config/cConfig.xml") &&
           readAndLog(mAllItemsDictionary, readAllItemsConfigInfo, "config/item.xml") &&
           readAndLog(mAllFormulaDictionary, readAllFormulaConfig, "config/cFormula.xml") &&
           readAndLog(mAllHerosDictionary, readAllHerosConfigInfo, "config/hero.xml") &&
           readAndLog(mAllRoleDictionary, readAllRoleConfigInfo, "config/userAttribute.xml") &&
           readAndLog(mErrorCodeDictionary, readErrorCodeConfigInfo, "config/returnCode.xml") &&
           readAndLog(mRanNameDictionary, readRanNameConfigInfo, "config/randomName.xml") &&
           readAndLog(mRanSurNameDictionary, readRanSurNameConfigInfo, "config/randomSurName.xml") &&
           readAndLog(mLanguageDictionary, readAllLanguageConfigInfo, "config/language.xml") &&
           readAndLog(mAllHeroExpDictionary, readAllHeroExpConfigInfo, "config/heroExp.xml") &&
           readAndLog(mAllRoleExpDictionary, readAllRoleExpConfigInfo, "config/userExp.xml") &&
           readAndLog(mAllSkillLevUpConfig, readAllSkillLevUpConfig, "config/skillLevUpConsume.xml") &&
           readAndLog(mAllSkillDictionary, readAllSkillConfigInfo, "config/skill.xml") &&
           readAndLog(mAllEquipAttrDictionary, readAllEquipAttrConfigInfo, "config/equipAttr.xml") &&
           readAndLog(mAllExchangeAttrDictionary, readAllExchangeAttrConfigInfo, "config/exchange.xml") &&
           readAndLog(mRaidDictionary, readRaidBigMapConfigInfo, "config/bigMap.xml") &&
           readAndLog(mMissionDictionary, readMissionConfigInfo, "config/mission.xml") &&
           readAndLog(mAllFrameDictionary, readAllFrameConfigInfo, "config/frame.xml") &&
           readAndLog(mFormationConfigDictionary, readFormationConfig, "config/formation.xml") &&
           readAndLog(mSkillBufferDictionary, readSkillBufferConfig, "config/skillBuffer.xml") &&
           readAndLog(mPrestigeExchangeDictionary, readExchangeListConfig, "config/prestigeExchange.xml");
}

// These reads stop in the same way but do not log their paths. config/Spitl.xml is read twice, by
// readDanMuConfig and by readSplitConfig, because two record types are built from it; a change to
// its format has to suit both readers.
bool ConfigManager::readQuietTables() {
    return read(mMailDictionary, readMailConfig, "config/mail.xml") &&
           read(mLoadHintDictionary, readLoadHintConfig, "config/loadHint.xml") &&
           read(mBestWeaponDictionary, readBestWeaponConfig, "config/bestWeapon.xml") &&
           read(mMoniFightDictionary, readMoniConfig, "config/moniFight.xml") &&
           read(mDanMuDictionary, readDanMuConfig, "config/Spitl.xml") &&
           read(mVS_JQ_Dictionary, readVS_JQConfig, "config/VS_JQ.xml") &&
           read(mJuQingDictionary, readJuQingConfig, "config/Dialogue.xml") &&
           read(mDuihuaDictionary, readDuihuaConfig, "config/titles.xml") &&
           read(mSplitDictionary, readSplitConfig, "config/Spitl.xml") &&
           read(mLoadAnimArray, readLoadAnimConfig, "config/loadAnim.xml") &&
           read(mGuideDictionary, readGuideConfig, "config/tutorial.xml") &&
           read(mMainGuideDictionary, readMainGuideConfig, "config/mainTutorial.xml") &&
           read(mTaskDictionary, readTaskConfig, "config/task.xml") &&
           read(mChogZhiDictionary, readChongZhiConfig, "config/recharge.xml") &&
           read(mOnLineRewardDictionary, readOnLineRewardConfig, "config/onreward.xml") &&
           read(mZhuoYaoNpcDictionary, readZhuoYaoNpcConfig, "config/zhuoyaonpc.xml") &&
           read(mLoginRewardDictionary, readLoginRewardConfig, "config/loginreward.xml") &&
           read(mCombosTargetDictionary, readCombosTargetConfig, "config/combosTarget.xml") &&
           read(mTargetDictionary, readTargetConfig, "config/target.xml") &&
           read(mWorldBossDictionary, readWorldBossConfig, "config/boss.xml") &&
           read(mStarDictionary, readStarConfig, "config/star.xml") &&
           read(mQujingDictionary, readXiTianQuJingConfig, "config/xitian.xml") &&
           read(mRadioDictionary, readRadioConfig, "config/radio.xml") &&
           read(mShopConfigDictionary, readshopConfig, "config/refreshStore.xml") &&
           read(mExpDanConfigDictionary, readExpDanConfig, "config/expdan.xml") &&
           read(mVipgiftConfigDictionary, readVipGiftConfig, "config/vipgift.xml") &&
           read(mVipIntroduceConfigDictionary, readVipIntroduceConfig, "config/vipdes.xml") &&
           read(mVipLevelConfigDictionary, readVipLevelConfig, "config/payvip.xml") &&
           read(mDailyActivityConfigDictionary, readDailyActivity, "config/dayact.xml") &&
           read(mVipNumConfigDictionary, readVipNumConfig, "config/vipnum.xml") &&
           read(mUrlConfigDictionary, readUrlConfig, "config/url.xml");
}

}  // namespace tarno
