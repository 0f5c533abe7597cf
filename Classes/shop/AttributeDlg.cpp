/*
 * Shows what one treasure house entry offers and carries its exchange through to the player's
 * state. The kind found in the constructor picks the layout, the texts and the price check. A tap
 * on the exchange button leads through onExchange to one of two checks, then to a confirmation,
 * then to dialogCallback, which sends the request. The reply goes to applyExchange and then to the
 * close callback. For a hero, showHero fills hero_, which the confirmation names and passes on.
 */
#include "shop/AttributeDlg.h"

#include "analytics/DataEyeHelper.h"
#include "kit/Screen.h"
#include "message/ShopMessages.h"
#include "util/TextUtils.h"

namespace tarno {
namespace {

constexpr int kSkillIconZ = 1, kSkillLevelZ = 10;
constexpr float kSkillLevelOutline = 2;

// A type other than these two gives kNone: the dialog then opens with the item layout, and
// onExchange does nothing.
int kindOf(const DuiHuanConfig& goods) {
    if (goods.getType() == GoodsType::Hero) return AttributeDlg::kHero;
    if (goods.getType() == GoodsType::Item) return AttributeDlg::kItem;
    return AttributeDlg::kNone;
}

/// The hero as the treasure house gives it: level 1, its own skill and nothing worn.
HeroInfo* heroAtLevelOne(const HeroInfoConfig& row) {
    HeroInfo* hero = HeroInfo::create();
    hero->setHeroId(row.getId());
    hero->setSkillId(row.getSkillId());
    hero->level = 1;
    // The order is that of the Attr values from Hp to Pry, because the loop picks a setter by its
    // distance from Attr::Hp: type Attr::Hp + 2 calls setDef. A value added between them needs its
    // setter at the same place, or figures land on the wrong attributes.
    const std::array setters{&HeroInfo::setHp,  &HeroInfo::setAtk, &HeroInfo::setDef, &HeroInfo::setCrt,
                             &HeroInfo::setTny, &HeroInfo::setHit, &HeroInfo::setEva, &HeroInfo::setPry};
    for (int type = Attr::Hp; type <= Attr::Pry; ++type)
        (hero->*setters[type - Attr::Hp])(row.attributeAt(type, 1));
    return hero;
}

}  // namespace

SoulPrice soulPriceOf(const DuiHuanConfig& goods) {
    const RefVector<PropUser> parts = ConfigUtils::splitItemUseListForStr(goods.getNeedSoul());
    if (parts.empty()) return {};
    // Only the first part of the list is the price; further parts are not read.
    return {parts.front()->getItemId(), parts.front()->getNum()};
}

// A hero's cost comes from the reply, which carries the souls paid as a normal item; an item's
// cost comes from prestigeCoins. A reply that fits neither branch changes nothing, and nor does a
// hero without the paid souls.
void applyExchange(const MysteryReceiveInfo& reply, int prestigeCoins) {
    const auto* paid = dynamic_cast<const NormalItem*>(reply.getItemInfo());
    if (reply.getType() == MysteryReceiveInfo::kHero && reply.getHeroInfo() && paid) {
        userManager().addHero(reply.getHeroInfo());
        // With 30 souls held and 20 paid, 10 are stored and reported as left.
        const int left = userManager().getNormalItemNum(paid->getId()) - paid->getNum();
        userManager().setNormalItemNum(paid->getId(), left);
        const HeroInfoConfig* row = reply.getHeroInfo()->getHeroInfoConfig();
        const std::string coin = soulCoinName(Item::soulOfQuality(row ? row->getQuality() : 0));
        DataEyeHelper::getInstance()->lostOfDCCoin(DataEyeConstant::REASON_JUBAOLOU, coin, paid->getNum(),
                                                   std::max(left, 0));
    } else if (reply.getType() == MysteryReceiveInfo::kItem && reply.getItemInfo()) {
        userManager().RongHeItem(reply.getItemInfo());
        spend(Coin::PrestigeCoins, prestigeCoins, DataEyeConstant::REASON_JUBAOLOU);
    }
}

// goods must not be null, since kindOf reads it at once.
AttributeDlg::AttributeDlg(DuiHuanConfig* goods) : goods_(goods), kind_(kindOf(*goods)) {}

void AttributeDlg::initView() {
    loadLayout(kind_ == kHero ? "proprety_shenjiang.csb" : "proprety_item.csb");
    // These act on release, without the click of other buttons.
    const auto onRelease = [this](std::string_view path, std::function<void()> action) {
        Widget& button = widget(path);
        button.setTouchable(true);
        button.setOnTouch([action = std::move(action)](Widget&, TouchEvent event) {
            if (event == TouchEvent::Ended) action();
        });
    };
    onRelease("duihuan_btn", [this] { onExchange(); });
    onRelease("close_btn", [this] { removeMe(); });
    if (kind_ == kHero) {
        if (const HeroInfoConfig* hero = ConfigUtils::getHeroInfoConfigById(goods_->getGoodsId()))
            showHero(*hero);
    } else if (const ItemConfig* item = ConfigUtils::getItemConfigById(goods_->getGoodsId())) {
        showItem(*item);
    }
    setGuideWindow(GuideWindow::ExchangeDetail);
    popIn();
}

void AttributeDlg::showHero(const HeroInfoConfig& row) {
    hero_ = heroAtLevelOne(row);
    showText(*this, "nameLabel", row.getName(), UIUtils::getColorByQulity(row.getQuality()));
    setImage("hero_type", FileUtils::generateHeroTypeImgPath(row.getType()));
    setText("label_lvnum", "1");
    const std::pair<const char*, int> values[] = {
        {"hpLevel", hero_->getHp()},         {"atkLabel", hero_->getAtk()},
        {"fangyuLabel", hero_->getDef()},    {"baojiLabel", hero_->getCrt()},
        {"mingzhongLabel", hero_->getHit()}, {"shanbiLabel", hero_->getEva()},
        {"renxingLabel", hero_->getTny()},   {"gedangLabel", hero_->getPry()},
    };
    for (const auto& [label, value] : values) setText(label, value);
    setImage("heroPicture", FileUtils::generateHeroImagePath(row.getImg()));

    const SkillConfig* skill = tables().getAllSkillDictionary().get(row.getSkillId());
    // A hero whose skill is not in the table keeps the layout's own skill texts; the attributes
    // and picture are already set by then.
    if (!skill) return;
    auto& icon = widget<ImageView>("hero_jineng");
    icon.setImage(FileUtils::generateSkillIconImagePath(skill->getIconImg()));
    icon.setZOrder(kSkillIconZ);
    setText("Label_skillName", skill->getName());
    auto& level = widget<Label>("label_skilllv");
    level.setText(formatText("lv.%d", skill->getLevel()));
    level.setZOrder(kSkillLevelZ);
    UILabelUtils::setUILabelStroke(&level, colors::kBlack, kSkillLevelOutline);
    setText("Label_jieshao", skill->getIntro());
}

void AttributeDlg::showItem(const ItemConfig& item) {
    setImage("item", FileUtils::generateItemImagePath(item.getImg()));
    setImage("item_box", UIUtils::getIconKuangForQulity(item.getQuality()));
    showText(*this, "name", item.getName(), UIUtils::getColorByQulity(item.getQuality()));
    setText("grade", "1");
    setText("Label_description", formatText("   %s", item.getDescription()));
    const char* const rows[][2] = {{"Label_3", "addValue_1"}, {"Label_4", "addValue_2"}};
    const std::vector<std::string> types = TextUtils::split(item.getEquipAttr(), ",");
    for (size_t i = 0; i < types.size(); ++i) {
        const int type = std::atoi(types[i].c_str());
        // The first attribute takes the first row and any later one the second; the limit of 1
        // keeps a longer list from reading past rows.
        const auto& [caption, value] = rows[std::min<size_t>(i, 1)];
        setText(caption, formatText("%s:", ConfigUtils::getAttrTypeLabel(type)));
        setText(value, formatText("+%d", ConfigUtils::getAddAttrByIdAndQuality(item.getQuality(), type, 1)));
    }
}

void AttributeDlg::onExchange() {
    if (kind_ == kHero) return askForHero();
    if (kind_ == kItem) askForItem();
}

void AttributeDlg::askForHero() {
    const SoulPrice price = soulPriceOf(*goods_);
    const int held = UserInfoUtils::computeItemNum(price.itemId);
    // Holding 19 of 20 is refused, 20 is enough. The first test matters for a price of 0, as
    // soulPriceOf gives for an entry without souls: the second alone would let a player who holds
    // none go on.
    if (held <= 0 || held < price.count) return refuse(formatText(Text::NotEnoughSouls, price.count));
    notifyGuide();
    const ItemConfig* souls = ConfigUtils::getItemConfigById(price.itemId);
    const std::string text = formatText(Text::ConfirmHeroExchange, price.count, souls ? souls->getName() : "",
                                        hero_ ? hero_->getName() : "");
    // If hero_ is null, confirming closes the dialog just as cancelling does, since dialogCallback
    // takes null for a no.
    askToConfirm(*this, text, [this] { dialogCallback(hero_); })->setCancelCallback([this] {
        dialogCallback(nullptr);
    });
}

// Prestige is a threshold here and is not spent by applyExchange; the coins are the price.
void AttributeDlg::askForItem() {
    if (player().getShengwanZhi() < goods_->getNeedPrestige())
        return refuse(formatText(Text::NotEnoughPrestige, goods_->getNeedPrestige()));
    // The text names the coins that the item costs.
    if (player().getshengwanBi() < goods_->getPrestigeCoin())
        return refuse(formatText(Text::NotEnoughPrestigeCoins, goods_->getPrestigeCoin()));
    ItemConfig* item = ConfigUtils::getItemConfigById(goods_->getGoodsId());
    if (!item) return;
    askToConfirm(*this, UIUtils::getHaoToExchange(goods_->getPrestigeCoin(), item->getName()), [this, item] {
        dialogCallback(item);
    })->setCancelCallback([this] { dialogCallback(nullptr); });
}

void AttributeDlg::refuse(std::string text) {
    askToConfirm(*this, std::move(text), [this] { removeMe(); })->setCancelCallback([this] { removeMe(); });
}

// What matters is whether chosen is null; the request carries the entry's own id, so the hero or
// item serves as a yes.
void AttributeDlg::dialogCallback(Ref* chosen) {
    if (!chosen) return removeMe();
    // The price is copied into the first step, so applying the reply does not depend on the dialog
    // or its entry; the second step does use the dialog.
    requestQuietly(ServerMessageSender::sendDuiHuanItemMessage, goods_->getId())
        .apply<MysteryReceiveInfo>(
            [price = goods_->getPrestigeCoin()](auto& reply) { applyExchange(reply, price); })
        .then<MysteryReceiveInfo>([this](auto& reply) {
            // The cast gives both arms one type, since HeroInfo and Item pointers do not convert
            // to each other.
            Ref* gained = reply.getType() == MysteryReceiveInfo::kHero
                              ? static_cast<Ref*>(reply.getHeroInfo())
                              : reply.getItemInfo();
            // The callback is handed the dialog itself, so it must run before removeMe.
            if (closeCallback_) closeCallback_(*this, gained, flag_);
            removeMe();
        });
}

}  // namespace tarno
