/*
 * Fills single mail rows cloned from the mail layout and measures whether their words stay within
 * bounds. Each test builds a mail of a given kind, has the reward or the message filler write it
 * into a fresh clone, and then compares the right end of the contents with the claim button or the
 * row's edge, or reads the texts back.
 */
#include <gmock/gmock.h>

#include "engine/ui/LayoutReader.h"
#include "kit/Screen.h"
#include "social/mail/MailRows.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

class MailRows : public support::Stage {
protected:
    MailRows() : layout_(readLayout("mail.csb")) { tables().load(); }

    RefPtr<Widget> row(std::string_view name, int kind, std::string detail,
                       RefVector<NormalItem> items = {}) {
        RefPtr<Widget> row = cloneOf(widgetIn(*layout_, name));
        // The same text serves as extra content and as sender, so it is long in whichever field
        // the kind shows. It is copied first and moved last; the other order would leave the extra
        // content unspecified.
        const RefPtr<mailRewardItem> mail = makeRef<mailRewardItem>();
        mail->setMailId(kind);
        mail->setExtraContent(detail);
        mail->setSendName(std::move(detail));
        mail->setItemArr(std::move(items));
        // The config is dereferenced unchecked, so the kind must be one that the mail table holds.
        const MailConfig& config = *tables().getMailDictionary().get(kind);
        name == "panel_reward_item" ? fillRewardRow(*row, *mail, config)
                                    : fillMessageRow(*row, *mail, config);
        return row;
    }

    /// Where the rightmost of the row's words and pictures ends.
    static float end(const Widget& row) {
        float right = 0;
        for (const auto& child : row.getChildren()) {
            // The claim button is the limit being measured against, so it is left out, as are
            // children without a name.
            if (child->isVisible() && child->getName() != "btn_lingqu" && child->getName() != "")
                right = std::max(right, child->getBoundingBox().right());
        }
        return right;
    }

    static RefVector<NormalItem> stamina(int amount) {
        NormalItem* entry = NormalItem::create();
        entry->setId(RewardId::Stamina);
        entry->setNum(amount);
        return {entry};
    }

private:
    RefPtr<Widget> layout_;
};

TEST_F(MailRows, LongNamesGiveWayBeforeTheClaimButtonAndTheEdge) {
    for (const std::string& name :
         {std::string(65'536, 'W'), std::string(24, 'W'), std::string(8000, '\xe7')}) {
        const RefPtr<Widget> reward = row("panel_reward_item", 4, name, stamina(5));
        EXPECT_LT(end(*reward), widgetIn(*reward, "btn_lingqu").getBoundingBox().x);
        // The amount must survive whole: only the name may be cut.
        EXPECT_EQ(widgetIn(*reward, "label_reward").getText(), "+5");
        for (const int kind : {5, 6, 14, 15}) {
            const RefPtr<Widget> filled = row("panel_reward_item", kind, name);
            EXPECT_LT(end(*filled), widgetIn(*filled, "btn_lingqu").getBoundingBox().x) << kind;
        }
        for (const int kind : {1, 2, 3, 11, 12}) {
            // Message rows get two names split by a comma, both overlong, and are held to the
            // row's full width.
            const RefPtr<Widget> message = row("panel_msg_item", kind, name + "," + name);
            EXPECT_LT(end(*message), message->getSize().width) << kind;
        }
    }
}

TEST_F(MailRows, ShortNamesAreShownWhole) {
    const RefPtr<Widget> reward = row("panel_reward_item", 4, "Lin", stamina(5));
    std::string words;
    for (const auto& child : reward->getChildren()) words += static_cast<Widget&>(*child).getText();
    EXPECT_THAT(words, testing::HasSubstr("Lin"));
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("…")));
}

}  // namespace
