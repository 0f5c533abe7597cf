#pragma once

#include <filesystem>
#include <fstream>

#include "data/ConfigFromXml.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"

/// What the content fuzzer does with one input, shared with the test that replays its corpus and the built
/// content. The input is a content file's name on its first line, then the file. The name picks the loader
/// and the content goes into a file of a fixed name in `folder`, which stands first in the search paths.
namespace fuzz {

namespace detail {

template <auto reader>
bool reads(const std::string& path) {
    return reader(path).has_value();
}

/// Every table file, with its reader.
inline bool readTable(std::string_view name, const std::string& path) {
    using namespace tarno::ConfigFromXml;
    static const std::map<std::string_view, bool (*)(const std::string&)> readers{
        {"config/server.xml", reads<readServerConfigInfo>},
        {"config/cConfig.xml", reads<readConstantConfigInfo>},
        {"config/item.xml", reads<readAllItemsConfigInfo>},
        {"config/cFormula.xml", reads<readAllFormulaConfig>},
        {"config/hero.xml", reads<readAllHerosConfigInfo>},
        {"config/userAttribute.xml", reads<readAllRoleConfigInfo>},
        {"config/returnCode.xml", reads<readErrorCodeConfigInfo>},
        {"config/randomName.xml", reads<readRanNameConfigInfo>},
        {"config/randomSurName.xml", reads<readRanSurNameConfigInfo>},
        {"config/language.xml", reads<readAllLanguageConfigInfo>},
        {"config/heroExp.xml", reads<readAllHeroExpConfigInfo>},
        {"config/userExp.xml", reads<readAllRoleExpConfigInfo>},
        {"config/skillLevUpConsume.xml", reads<readAllSkillLevUpConfig>},
        {"config/skill.xml", reads<readAllSkillConfigInfo>},
        {"config/equipAttr.xml", reads<readAllEquipAttrConfigInfo>},
        {"config/exchange.xml", reads<readAllExchangeAttrConfigInfo>},
        {"config/bigMap.xml", reads<readRaidBigMapConfigInfo>},
        {"config/mission.xml", reads<readMissionConfigInfo>},
        {"config/frame.xml", reads<readAllFrameConfigInfo>},
        {"config/formation.xml", reads<readFormationConfig>},
        {"config/skillBuffer.xml", reads<readSkillBufferConfig>},
        {"config/prestigeExchange.xml", reads<readExchangeListConfig>},
        {"config/mail.xml", reads<readMailConfig>},
        {"config/loadHint.xml", reads<readLoadHintConfig>},
        {"config/bestWeapon.xml", reads<readBestWeaponConfig>},
        {"config/moniFight.xml", reads<readMoniConfig>},
        {"config/Spitl.xml",
         [](const std::string& path) {
             return reads<readDanMuConfig>(path) && reads<readSplitConfig>(path);
         }},
        {"config/VS_JQ.xml", reads<readVS_JQConfig>},
        {"config/Dialogue.xml", reads<readJuQingConfig>},
        {"config/titles.xml", reads<readDuihuaConfig>},
        {"config/loadAnim.xml", reads<readLoadAnimConfig>},
        {"config/tutorial.xml", reads<readGuideConfig>},
        {"config/mainTutorial.xml", reads<readMainGuideConfig>},
        {"config/task.xml", reads<readTaskConfig>},
        {"config/recharge.xml", reads<readChongZhiConfig>},
        {"config/onreward.xml", reads<readOnLineRewardConfig>},
        {"config/zhuoyaonpc.xml", reads<readZhuoYaoNpcConfig>},
        {"config/loginreward.xml", reads<readLoginRewardConfig>},
        {"config/combosTarget.xml", reads<readCombosTargetConfig>},
        {"config/target.xml", reads<readTargetConfig>},
        {"config/boss.xml", reads<readWorldBossConfig>},
        {"config/star.xml", reads<readStarConfig>},
        {"config/xitian.xml", reads<readXiTianQuJingConfig>},
        {"config/radio.xml", reads<readRadioConfig>},
        {"config/refreshStore.xml", reads<readshopConfig>},
        {"config/expdan.xml", reads<readExpDanConfig>},
        {"config/vipgift.xml", reads<readVipGiftConfig>},
        {"config/vipdes.xml", reads<readVipIntroduceConfig>},
        {"config/payvip.xml", reads<readVipLevelConfig>},
        {"config/dayact.xml", reads<readDailyActivity>},
        {"config/vipnum.xml", reads<readVipNumConfig>},
        {"config/url.xml", reads<readUrlConfig>},
    };
    const auto reader = readers.find(name);
    return reader == readers.end() ? getDocument(path) != nullptr : reader->second(path);
}

inline void check(bool holds) {
    if (!holds) std::abort();
}

/// Plays every movement a little, after checking what playback takes for granted of the data.
inline void playArmatures(const std::string& path) {
    using namespace engine;
    ArmatureCache::instance().remove(path);
    ArmatureCache::instance().load(path);
    for (const auto& data : ArmatureFile::read(path).armatures) {
        for (const Bone& bone : data->bones) check(bone.parent < static_cast<int>(data->bones.size()));
        for (const Movement& movement : data->movements) {
            check(movement.tracks.size() == data->bones.size());
            for (size_t i = 1; i < movement.events.size(); ++i)
                check(movement.events[i - 1].time <= movement.events[i].time);
            for (const FrameEvent& event : movement.events)
                check(event.time >= 0 && event.time <= movement.duration);
        }
        Armature* armature = Armature::create(data->name);
        for (size_t movement = 0; movement < data->movements.size(); ++movement)
            armature->playByIndex(movement);
    }
    ArmatureCache::instance().remove(path);
}

inline void emitParticles(const std::string& path) {
    auto* particles = engine::ParticleSystem::create(path);
    for (int frame = 0; frame < 10; ++frame) particles->update(1.f / 60);
}

inline void writeFont(const std::string& path) {
    auto* label = engine::BitmapLabel::create();
    label->setFont(path);
    label->setText("Ab 12:悟空");
}

/// How deep the elements that the parser read nest, also in a document that it gave up on.
inline int depthOf(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling())
        deepest = std::max(deepest, depthOf(*child));
    return deepest + (node.ToElement() ? 1 : 0);
}

/// The count of nesting that guards the parser must never fall short of the parser's own. Texts with so
/// few tags that the parser cannot run out of stack are parsed directly and measured.
inline void checkNestingCount(std::string_view content) {
    constexpr int kSafeTags = 500;
    if (std::count(content.begin(), content.end(), '<') > kSafeTags) return;
    const std::string text(content);
    const int most = 1 + static_cast<int>(content.size() % 4);
    if (engine::nestedDeeperThan(text, most)) return;
    TiXmlDocument document;
    document.Parse((text + std::string(4, '\0')).c_str(), nullptr, TIXML_ENCODING_UTF8);
    check(depthOf(document) <= most);
}

}  // namespace detail

/// Gives whether the loader took the content without a fault.
inline bool loadContent(std::string_view input, const std::filesystem::path& folder) {
    using namespace engine;
    const size_t end = input.find('\n');
    if (end == std::string_view::npos) return false;
    const std::string_view name = input.substr(0, end);
    const std::string_view content = input.substr(end + 1);
    const auto place = [&](const std::string& file) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::ofstream(folder / file, std::ios::binary).write(content.data(), std::ssize(content));
        return file;
    };
    detail::checkNestingCount(content);
    int faults = 0;
    logging::setSink(
        [&](logging::Level level, std::string_view) { faults += level == logging::Level::ContentFault; });
    if (name.ends_with(".csb")) {
        readLayout(place("fuzz.csb"));
    } else if (name.ends_with(".ExportJson") || name.ends_with(".json")) {
        detail::playArmatures(place("fuzz.ExportJson"));
    } else if (name.ends_with(".plist")) {
        // A sheet or the settings of particles: both readers take either.
        const std::string path = place("fuzz.plist");
        SheetFile::read(path);
        detail::emitParticles(path);
    } else if (name.ends_with(".fnt")) {
        detail::writeFont(place("fuzz.fnt"));
    } else if (name.starts_with("config/")) {
        detail::readTable(name, place("config/fuzz.xml"));
    } else if (name.ends_with(".xml")) {
        PropertyList::read(place("fuzz.xml"));
    } else {
        ++faults;
    }
    logging::setSink({});
    drainAutoreleasePool();
    return faults == 0;
}

}  // namespace fuzz
