/*
 * Lists the contents of one VIP level's gift as lines of text. The texts are collected first,
 * currencies before items, and then written into the numbered labels of the layout, so that
 * skipped amounts leave no gaps.
 */
#include "vip/vipBaoxiangDlg.h"

#include "kit/Screen.h"
#include "vip/VipKit.h"

namespace tarno {

void vipBaoxiangDlg::initView() {
    loadLayout("vipBaoxiangDlg.csb");
    setText("vipLevel", formatText("vip%d", vipLevel_));
    onTap("close_btn", [this] { removeMe(); });

    std::vector<std::string> lines;
    if (const vipgiftConfig* gift = tables().getVipgiftConfigDictionary().get(vipLevel_)) {
        for (const auto& [amount, text] : {std::pair{gift->getJinbi(), Text::GoldAmount},
                                           {gift->getYuanbao(), Text::YuanbaoAmount},
                                           {gift->getShengwang(), Text::PrestigeAmount},
                                           {gift->getTili(), Text::StaminaAmount}}) {
            // A gift with 500 gold, no yuanbao and 20 prestige gives two lines, the second of them
            // for the prestige.
            if (amount != 0) lines.push_back(formatText(text, std::to_string(amount)));
        }
        for (const auto& item : gift->getRewardItems())
            lines.push_back(stackText(item->getId(), item->getNum()));
    }
    Widget& list = widget("jiangliPanel");
    // Labels count from 1 and the lines from 0. Lines beyond the last label in the layout are not
    // shown.
    for (int number = 1; number <= std::ssize(lines); ++number) {
        Widget* line = findWidget(list, formatText("lebel_%d", number));
        if (!line) break;
        showText(*line, lines[number - 1]);
        line->setVisible(true);
    }
    playPanelSounds();
    popIn();
}

}  // namespace tarno
