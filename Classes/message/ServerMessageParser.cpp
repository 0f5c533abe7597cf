/*
 * Finds the parse function for an incoming message, runs it and makes sure that a usable result
 * comes out. Control goes from `execute` through the table to one parse function, whose result
 * `checked` then accepts or replaces. The parse functions may therefore return null for a body
 * they cannot read and need not set the action themselves. The table is the only link between an
 * id and its function.
 */
#include "message/ServerMessageParser.h"

#include <unordered_map>

#include "message/Layout.h"

namespace tarno {
namespace {

using Parser = ServerMessageParser;

// Maps each id to a plain function pointer, which works because the parse functions are static. A
// new message needs a name in `Msg`, a declared function and a row here; without the row it ends
// as a parser error. Keys are unique, so of two rows with one id only one would be kept, without a
// word from the compiler. The map is built during static initialisation, so `execute` must not be
// called from another file's static initialiser.
const std::unordered_map<Msg, ResponseResult* (*)(IMessageData&)> kParseFunctions{
    {Msg::Register, Parser::registerMsg},
    {Msg::PasswordLogin, Parser::login},
    {Msg::PrivateChat, Parser::getSiLiaoReturnInfo},
    {Msg::WorldChat, Parser::getWorldChatReturnInfo},
    {Msg::MailList, Parser::mailInfoAll},
    {Msg::ClaimMail, Parser::mailReward},
    {Msg::ClaimAllMail, Parser::mailRewardAll},
    {Msg::Recharge, Parser::getBuyYuanBaoMsg},
    {Msg::BuyStamina, Parser::getBuyTiLiMsg},
    {Msg::LoginRewardState, Parser::getLoginRewardInfo},
    {Msg::ClaimLoginReward, Parser::getLoginReward},
    {Msg::ClaimOnlineReward, Parser::getOnLineRewardMsg},
    {Msg::OnlineTime, Parser::getOnLineTimeNowMsg},
    {Msg::MoneyTreeState, Parser::getYaoQianInfo},
    {Msg::ShakeMoneyTree, Parser::getYaoQianItem},
    {Msg::ClaimBanquet, Parser::PanTaoYanTiLi},
    {Msg::BanquetState, Parser::PanTaoYanChuShiHua},
    {Msg::EscortState, Parser::XiTianQuJingInit},
    {Msg::EscortRefresh, Parser::XiTianQuJingRefresh},
    {Msg::EscortStart, Parser::XiTianQuJingStart},
    {Msg::ClaimEscortReward, Parser::XiTianQuJingLingQuJIangLi},
    {Msg::EscortChoice, Parser::XiTianQuJingSelecePanelInit},
    {Msg::EscortIntercept, Parser::XiTianQuJingLanJie},
    {Msg::EscortLookAtPlayer, Parser::XiTianQuJingLookPlayer},
    {Msg::Broadcast, Parser::getGuangBoMsg},
    {Msg::Announcements, Parser::getGongGaoMsg},
    {Msg::PaidTotal, Parser::getHasPayMoneyMsg},
    {Msg::ChannelLogin, Parser::login},
    {Msg::CreateRole, Parser::create},
    {Msg::AddFriend, Parser::friendAddInfo},
    {Msg::AcceptFriend, Parser::friendAgreeInfo},
    {Msg::RefuseFriend, Parser::friendRefuseInfo},
    {Msg::DeleteFriend, Parser::friendDeleteInfo},
    {Msg::FriendList, Parser::friendGetFriendListInfo},
    {Msg::FriendRequests, Parser::friendGetFriendApplyListInfo},
    {Msg::Duel, Parser::friendPkInfo},
    {Msg::GiveStamina, Parser::parserFriendGiveTiliMsg},
    {Msg::EditFormation, Parser::editTeam},
    {Msg::LotteryDraw, Parser::getChouJiangMsg},
    {Msg::LotteryCooldowns, Parser::getChouJiangCodeTimeMsg},
    {Msg::FeedExpPills, Parser::getEatJIngyandan},
    {Msg::UnsealArtifact, Parser::getFabaoJiefengMsg},
    {Msg::ShopRefresh, Parser::getShopRefreshMsg},
    {Msg::ShopBuy, Parser::getShopBuyMsg},
    {Msg::DailyActivityState, Parser::getDailyActivityinfo},
    {Msg::ClaimDailyActivity, Parser::getDailyActivityReward},
    {Msg::VipGiftState, Parser::getVipGiftInitMsg},
    {Msg::ClaimVipGift, Parser::getVipGiftMsg},
    {Msg::UpgradeSkill, Parser::skillUpgrade},
    {Msg::Equip, Parser::weaponAdd},
    {Msg::Unequip, Parser::weaponRemove},
    {Msg::SellItem, Parser::itemSell},
    {Msg::BuyBagSlots, Parser::beibaoNumAdd},
    {Msg::StrengthenOnce, Parser::getQiangHuaOnceInfo},
    {Msg::RefineHero, Parser::getLianHuaHeroInfo},
    {Msg::StrengthenToLimit, Parser::getQiangHuaOnekeyInfo},
    {Msg::StrengthenCooldown, Parser::getColdTimeInfo},
    {Msg::EquipBest, Parser::getOneKeyZhuangBeiMsg},
    {Msg::ClearStrengthenCooldown, Parser::getDeleteColdTimeQianghuaMsg},
    {Msg::CampaignStars, Parser::getRaidMapInfo},
    {Msg::CampaignBattle, Parser::copyBattle},
    {Msg::ArenaState, Parser::getJingJiChangInfo},
    {Msg::ArenaFight, Parser::jingjichangFight},
    {Msg::Sweep, Parser::getSaoDangInfo},
    {Msg::Rankings, Parser::getPhbInfo},
    {Msg::LookAtPlayer, Parser::lookOverPlayerInfo},
    {Msg::ClearArenaCooldown, Parser::getDeleteColdTimeJingJiChangMsg},
    {Msg::DemonSearch, Parser::getZhuoYaoXunYaoMsg},
    {Msg::DemonState, Parser::getZhuoYaoChuShiMsg},
    {Msg::DemonFight, Parser::zhuoYaoFight},
    {Msg::DemonCatchForYuanbao, Parser::YuanBaoZhuoYao},
    {Msg::ClaimDemonReward, Parser::ZhuoYaoReward},
    {Msg::BossState, Parser::worldBossInitMsg},
    {Msg::BossFight, Parser::worldBossFight},
    {Msg::BossCheer, Parser::worldBossGuWu},
    {Msg::BossRanking, Parser::worldBossHurtPaiHangMsg},
    {Msg::ClearBossCooldown, Parser::worldBossHurtDeleteColdTime},
    {Msg::FightReport, Parser::fight},
    {Msg::ChatMessage, Parser::getChatMessageInfo},
    {Msg::NewMail, Parser::newMailTip},
    {Msg::BattleResult, Parser::autoFightEnd},
    {Msg::BattleSetup, Parser::autoFight},
    {Msg::BossFightReport, Parser::bossFight},
    {Msg::Exchange, Parser::getMysteryInfo},
    {Msg::Compose, Parser::getHeChengFaBaoInfo},
    {Msg::TaskList, Parser::getTaskList},
    {Msg::TaskListChanged, Parser::taskRefresh},
    {Msg::ClaimTask, Parser::taskAwardLinQu},
    {Msg::GuideProgress, Parser::updateGuideInfo},
    {Msg::ItemAdded, Parser::addItem},
    {Msg::SetLeader, Parser::setLeader},
};

}  // namespace

// The parser is created on the first call, and only once even if several threads arrive together.
// It has static storage, so the pointer must not be deleted.
ServerMessageParser* ServerMessageParser::getInstance() {
    static ServerMessageParser parser;
    return &parser;
}

// Parses one message by its id. The message must not be null, as it is used at once.
ResponseResult* ServerMessageParser::execute(SmartMessageData* message) {
    const Msg id = message->getAction();
    MyLog::d("receive msg: %d", id);
    const auto parse = kParseFunctions.find(id);
    // The parse function runs while the arguments are evaluated, so it has finished reading before
    // `checked` looks at the body. An id without a row passes null instead, and the body is left
    // unread.
    return checked(id, *message, parse == kParseFunctions.end() ? nullptr : parse->second(*message));
}

// Replaces a missing or unreliable result by an error and stamps the id on whatever is returned.
ResponseResult* ServerMessageParser::checked(Msg id, const IMessageData& body, ResponseResult* parsed) {
    // Two cases end here: the parse function gave null, as `getPhbInfo` does for an unknown
    // ranking kind, or the body is marked broken. In the second case even a finished-looking
    // record is dropped, since some of its values may not have come from the message.
    if (!parsed || body.isBroken()) {
        parsed = ResponseResult::create();
        // The number tells which layout failed: a bad ranking reply gives the text with 606 at its
        // end.
        parsed->setErrorMsg("parser error：" + std::to_string(toNumber(id)));
    }
    // Set after the replacement, so that errors carry the id as well and can be matched to their
    // request.
    parsed->setAction(id);
    return parsed;
}

ResponseResult* ServerMessageParser::getSmsdInfo(IMessageData& body) {
    // Qualified with `layout::` because this file, unlike those with the parse functions, has no
    // using-directive for that namespace.
    return layout::statusReply(body);
}

}  // namespace tarno
