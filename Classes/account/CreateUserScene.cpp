/*
 * Lets a new player pick one of three roles and a name, then asks the server to create the role.
 * Each card is built once by initRole with a still picture and a breathing animation, and
 * changeRole shows one or the other according to the choice held in selectedCard_. The name lives
 * in a label that both the random button and the edit box write to. createNick sends that label's
 * text with the chosen role id, and on the answer adoptRole fills in the local role before the
 * main scene is loaded.
 */
#include "account/CreateUserScene.h"

#include <array>

#include "LoadingScene.h"
#include "account/AccountScene.h"
#include "account/Preload.h"
#include "engine/anim/Armature.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "user/UserInfoCache.h"
#include "util/Tools.h"

namespace tarno {
namespace {

/// From left to right.
constexpr std::array<int, 3> kRoleOfCard{HeroClass::Intelligence, HeroClass::Strength, HeroClass::Agility};
constexpr int kCards = kRoleOfCard.size();
constexpr int kFirstChoice = 1;
constexpr int kBreathingTag = 111;
constexpr float kNameFontSize = 30;
constexpr int kRoleStation = 1;

/// The pictures and animations of role creation.
class CreateRoleRes : public ListedResSet<CreateRoleRes> {
    void initForeverRes() override {
        add("createrole/", {serial("createrole_bg.png"), serial("createrole_qianmian_guan.png"),
                            serial("createrole_select.png")});
        add("roleArmature/",
            {serial("liliang.ExportJson"), serial("minjie.ExportJson"), serial("zhili.ExportJson")});
        add("createrole/",
            {"createrole_creat_n.png", "createrole_gointo.png", "createrole_input.png",
             "createrole_intro_bg.png", "createrole_intro_line.png", "createrole_return_n.png",
             "createrole_saizi.png", "createrole_saizi_bg.png", "createrole_serviceselect_n.png",
             "createrole_station_n.png", "createrole_title.png", "zj_001.png", "zj_002.png", "zj_003.png"});
    }
};

auto& sLoadCount = *new Preload;

std::string anyOf(const RefVector<RanSurNameConfig>& names) {
    // An empty table gives an empty part; if both tables are empty the label is blank and
    // createNick turns it down.
    return names.empty() ? "" : names[Tools::random(0, static_cast<int>(names.size()))]->getName();
}

const char* creationEventOf(int roleId) {
    switch (roleId) {
        case HeroClass::Strength: return DataEyeConstant::EVENT_CREATE_LILIANG;
        case HeroClass::Agility: return DataEyeConstant::EVENT_CREATE_MINJIE;
        // Intelligence shares this branch with any id not named above.
        default: return DataEyeConstant::EVENT_CREATE_ZHILI;
    }
}

void adoptRole(const CreateReceiveInfo& created) {
    UserInfoCache::getInstance()->clearGuanKaData();
    role().setRoleId(created.getRoleType());
    // The name is taken from the server's answer, not from the label.
    role().setUserNick(created.getHeroName());
    // Without a hero config the skill id stays as it was.
    if (const HeroInfoConfig* config = role().getHeroInfoConfig()) role().setSkillId(config->getSkillId());
    userManager().addTeamMember(HeroInfo::kRoleId, kRoleStation);
}

}  // namespace

void CreateUserScene::loadRes(OnLoadListener* listener) {
    sLoadCount.start(CreateRoleRes::createForeverRes(), listener);
}

void CreateUserScene::releaseRes() {
    sLoadCount.release();
}

void CreateUserScene::initView() {
    music().playCreateRoleBgMusic();
    loadLayout("createrole.csb");
    onTap("createButton", [this] { createNick(); });
    onTap("randomButton", [this] { randomNick(); });
    onTap("returnButton", [] { goTo(AccountScene::scene()); });
    // randomNick blurs the name box, so the box has to exist first.
    initNameBox();
    randomNick();
    for (int card = 0; card < kCards; ++card) initRole(card);
    // Comes after the cards are built, since it finds each breathing animation by its tag.
    changeRole(kFirstChoice);
}

// The box only takes the typing; the label over it shows the name and is what is sent.
void CreateUserScene::initNameBox() {
    nameBox_ = addEditBox(widget("inputImageView"), "nameBox",
                          ConfigUtils::getConfigConstantValue(Constant::NicknameMaxLength));
    nameBox_->setFontSize(kNameFontSize);
    nameBox_->setAlignment(Align::Center);
    nameBox_->setTextHidden(true);
    nameBox_->setOnEdit([this](TextField&, TextField::Event event) { onNameEdited(event); });
}

void CreateUserScene::onNameEdited(TextField::Event event) {
    switch (event) {
        // An edit starts from the name on show: with "Ann" in the label, typing one more "a" makes
        // both "Anna", and Return then empties only the box.
        case TextField::Event::Began: return nameBox_->setText(widget("nickLabel").getText());
        case TextField::Event::Changed: return setText("nickLabel", nameBox_->getText());
        case TextField::Event::Ended: return MyLog::d("name editing ended");
        case TextField::Event::Return: return nameBox_->setText({});
    }
}

Node& CreateUserScene::cardAt(int card) {
    const RefVector<Node>& cards = widget("roleTotalPanel").getChildren();
    // A card that the layout lacks gives a new empty node instead of an access past the end.
    return card < std::ssize(cards) ? *cards[card] : *Node::create();
}

void CreateUserScene::initRole(int card) {
    const RoleInfoConfig* config = ConfigUtils::getRoleInfoConfigById(kRoleOfCard[card]);
    if (!config) return;
    Node& root = cardAt(card);
    showText(root, "nameLabel", config->getName(), UIUtils::getColorByQulity(config->getQuality()));
    showImage(root, "iv_name", formatText("createrole/%s.png", config->getNameImg()));
    for (const char* name : {"stationButton", "roleImageView"})
        whenTapped(widgetIn(root, name), [this, card] { changeRole(card); });

    auto& still = widgetIn<ImageView>(root, "roleImageView");
    std::string name;
    // Fills in name as well as returning the file, so it must run before the armature is created.
    const std::string file = FileUtils::generateBreathAnimPath(kRoleOfCard[card], name);
    Armature* breathing = root.add(Armature::create(name, file), still.getPosition(), still.getZOrder());
    breathing->setTag(kBreathingTag);
    breathing->setAnchor(anchors::kBottom);
    breathing->setScaleX(-1);
    breathing->play(name);
    // The still figure takes the animation's size, so that the two match when changeRole swaps
    // them.
    still.setSize(breathing->getSize());
    still.setImage(figureOf(config));
}

void CreateUserScene::changeRole(int card) {
    // Tapping the chosen card again changes nothing. selectedCard_ starts at -1, so the first call
    // with card 1 gets past this and sets up all three cards.
    if (std::exchange(selectedCard_, card) == card) return;
    for (int index = 0; index < kCards; ++index) {
        Node& root = cardAt(index);
        const bool selected = index == card;
        widgetIn(root, "stationButton").setTouchable(!selected);
        widgetIn(root, "roleImageView").setShown(!selected);
        widgetIn(root, "guangImageView").setVisible(selected);
        widgetIn(root, "qmGuangImageView").setVisible(selected);
        if (Node* breathing = root.getChildByTag(kBreathingTag)) breathing->setVisible(selected);
    }
    if (const RoleInfoConfig* config = ConfigUtils::getRoleInfoConfigById(kRoleOfCard[card]))
        setText("roleIntroLabel", config->getDescription());
}

void CreateUserScene::randomNick() {
    nameBox_->blur();
    const std::string surname = anyOf(tables().getRanSurNameDictionary());
    setText("nickLabel", surname + anyOf(tables().getRanNameDictionary()));
}

void CreateUserScene::createNick() {
    if (isLoading()) return;
    const std::string nickname = widget("nickLabel").getText();
    if (nickname.empty()) {
        toast(Text::NicknameEmpty);
        return;
    }
    // initView has already chosen a card, so the index is no longer -1 here; card 1, for instance,
    // gives Strength.
    const int roleId = kRoleOfCard[selectedCard_];
    request(ServerMessageSender::sendCreateUserMessage, roleId, nickname)
        .apply<CreateReceiveInfo>(adoptRole)
        .then([] { goTo(LoadingScene::sceneLoginToMainScene(LoadingView::ProgressBar)); });
    // Stands outside the reply steps, so the event is reported whether or not the server accepts
    // the name.
    reportEvent(creationEventOf(roleId));
}

}  // namespace tarno
