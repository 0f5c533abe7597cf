#pragma once

#include <map>

#include "data/Item.h"

namespace tarno {

using NumberedLines = std::map<int, std::string>;

/// One text that the game shows.
class LanguageConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Chinese);
};

/// The text of a status with which the server refuses.
class ErrorCodeConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Remark);
};

/// A surname or given name for random role names.
class RanSurNameConfig : public Ref {
    PROPERTY(std::string, Name);
};

/// A tip of the loading screen.
class LoadHintConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Prompt);
};

/// An animation of the loading screen.
class LoadAnimConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, AnimStr);
};

/// One kind of mail.
class MailConfig : public Ref {
    PROPERTY(int, Id);
    /// 1 a message, 2 a reward.
    PROPERTY(int, Type);
    PROPERTY(int, SubType);
    PROPERTY(std::string, Content);
    PROPERTY(std::string, IconName);
};

/// A broadcast: the words before a player's name and after it.
class radioConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Adjectives);
    PROPERTY(std::string, Blue);
    PROPERTY(std::string, Content);
    PROPERTY(std::string, Color);
};

/// One element of an announcement's rich text.
class gonggaoRichtextConfig : public Ref {
    PROPERTY(int, Id);
    /// "1" a text, "2,width" a blank, "3,count" line breaks.
    PROPERTY(std::string, Type);
    PROPERTY(std::string, Color);
    PROPERTY(std::string, Text);
    PROPERTY(int, FontSize);
};

/// A named formula, kept for reference.
class FormulaConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Expression);
    PROPERTY(std::string, Name);
};

/// A numbered text value.
class MulConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, MulValue);
};

/// The address of a game server.
class ServerConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Port);
    PROPERTY(std::string, Ip);
};

/// The base URL of an HTTP service.
class UrlConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(std::string, Ip);
};

/// One constant of the game.
class GlobalConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Value);
};

/// One good of the treasure house.
class DuiHuanConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, Type);
    /// For a hero: "soul item id,count".
    PROPERTY(std::string, NeedSoul);
    PROPERTY(int, NeedPrestige);
    PROPERTY(int, PrestigeCoin);
    PROPERTY(int, GoodsId);
    PROPERTY(std::string, ImgPath);
};

/// One good of the refreshing shop.
class shopConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, goodsId);
    PROPERTY(int, number);
    PROPERTY(int, costType);
    PROPERTY(int, costNum);
};

/// A package of yuanbao for sale.
class chongZhiConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, YuanBao);
    PROPERTY(int, ExtraYUanbao);
    PROPERTY(int, Rmb);
};

/// The gift of a VIP level, or of the first recharge.
class vipgiftConfig : public Ref {
    PROPERTY(int, Id);
    /// How many rewards it holds.
    PROPERTY(int, JaingliNum);
    /// Gold, yuanbao, prestige and stamina.
    PROPERTY(int, Jinbi);
    PROPERTY(int, Yuanbao);
    PROPERTY(int, Shengwang);
    PROPERTY(int, Tili);
    PROPERTY(RefVector<NormalItem>, RewardItems);
};

/// The lines that describe a VIP level, numbered from 1.
class vipIntroduceConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(NumberedLines, FontDic);
    void setLine(int number, std::string text) { mFontDic[number] = std::move(text); }
};

/// The total payment that reaches a VIP level.
class vipLevelConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, VipLevel);
    PROPERTY(int, NeedRmb);
};

/// The daily allowances of a VIP level.
class vipNumConfig : public Ref {
    PROPERTY(int, Id);
    PROPERTY(int, TiliTop);
    /// How often stamina, and arena fights, can be bought.
    PROPERTY(int, TiliBuyNum);
    PROPERTY(int, JingjiChangNum);
};

/// A record with no columns and no table.
class GameTextConfig {};

}  // namespace tarno
