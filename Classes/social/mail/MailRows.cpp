/*
 * Words a mail row as a run of labels and icons set side by side. fillRewardRow and fillMessageRow
 * choose the wording by the kind's id and feed it to a RowWriter, which records the pieces in
 * reading order in placed_ and derives their positions from that list. fitBefore has to come last,
 * because it shortens labels until the finished row fits. For an id without a case nothing is
 * written and the row's text stays as it was.
 */
#include "social/mail/MailRows.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

#include "kit/Screen.h"
#include "social/mail/MailRewards.h"
#include "util/ChatText.h"
#include "util/TextUtils.h"

namespace tarno {
namespace {

/// The rows of the mail table.
namespace Kind {
// The values are compared with the ids from the table, so the order matters: counting runs from 1
// up to BossLastBlow at 16, and an entry put in the middle would shift those after it.
enum : int {
    ArenaDefeat = 1,
    EscortRaided,
    ArenaDefended,
    FriendStamina,
    SenderStamina,
    ArenaRankReward,
    Gift,
    EscortArrived,
    BagFull,
    ItemGift,
    FriendAccepted,
    FriendDeclined,
    YuanbaoGift,
    BossRankReward,
    BossDamageReward,
    BossLastBlow,
};
}

/// The sky blue of the palette, which reads on lacquer as pure blue does not.
constexpr Color kBlue{98, 205, 245}, kYellow{255, 255, 0};
constexpr float kRewardGap = 10, kIconOverlap = -5, kSecondRewardGap = 30;
/// Between a row's last words and its edge or its claim button.
constexpr float kRowMargin = 10;

/// Places a row's widgets one after another, starting with its "label_text".
class RowWriter {
public:
    // plain_ is cloned before anything is written. Later pieces are cloned from it and so start in
    // the label's original colour, not in one that an earlier piece was given.
    explicit RowWriter(Widget& row)
        : row_(row), text_(widgetIn<Label>(row, "label_text")), plain_(cloneOf(text_)) {}

    RowWriter& write(std::string words, std::optional<Color> color = {}) {
        // The first words go into the row's own label and later ones into fresh clones; last_ is
        // null until something has been placed.
        paint(last_ ? place(*cloneOf(*plain_), 0) : start(), std::move(words), color);
        relayout();
        return *this;
    }
    RowWriter& write(Text words) { return write(textOf(words)); }

    /// "+" and how much of a currency the mail holds, behind the kind's icon.
    void addAmount(const mailRewardItem& mail, int currency, const MailConfig& kind) {
        const std::optional<int> amount = amountOf(mail, currency);
        value().setText(formatText("+%d", amount.value_or(0)));
        // Without an entry for the currency, icon and label are not placed. They keep their layout
        // positions, and a visible icon then limits the text in fitBefore.
        if (!amount) return;
        icon().setImage(kind.getIconName());
        place(icon(), kRewardGap);
        place(value(), 0);
    }

    void addPrestigeAndGold(const mailRewardItem& mail) {
        const auto add = [&](ImageView& coin, Label& label, const char* picture, int currency, float gap) {
            coin.setImage(picture);
            label.setText(std::to_string(amountOf(mail, currency).value_or(0)));
            place(coin, gap);
            place(label, kIconOverlap);
        };
        add(icon(), value(), "mystery/shengwang.png", RewardId::Prestige, 0);
        // Prestige has taken the row's own icon and label, so gold needs a second pair. The wider
        // gap sets the two amounts apart.
        add(*cloneOf(icon()), *cloneOf(value()), "common/main_jingbi.png", RewardId::Gold, kSecondRewardGap);
    }

    /// Null names no reward at all.
    void addItem(const NormalItem* item) {
        // A hidden icon no longer limits the row in fitBefore.
        icon().setVisible(false);
        paint(value(), item ? describeItem(item->getId(), item->getNum()) : "", kBlue);
        place(value(), kRewardGap);
    }

    /// Shortens the longest words, most often a name that another player chose, until the row ends before
    /// `right`, or before the reward's icon where that kept its place.
    void fitBefore(float right) {
        // This lookup may give null, so a row without a reward icon is allowed.
        const Widget* icon = findWidget(row_, "img_reward_icon");
        if (icon && icon->isVisible() && !isPlaced(*icon)) right = std::min(right, icon->getBoundingBox().x);
        right -= kRowMargin;
        // A round shortens one label and moves the pieces behind it, then measures the row's end
        // again. With nothing written last_ is null and the loop does not start.
        while (last_ && last_->getBoundingBox().right() > right) {
            Label* longest = nullptr;
            for (const Placed& placed : placed_) {
                auto* label = dynamic_cast<Label*>(placed.widget);
                if (label && (!longest || label->getSize().width > longest->getSize().width)) longest = label;
            }
            const std::string words = longest ? longest->getText() : "";
            // Characters are counted, not bytes, because a name may hold multi-byte ones.
            // utf8::distance throws on invalid UTF-8.
            const auto characters = static_cast<size_t>(utf8::distance(words.begin(), words.end()));
            // With no label, or fewer than two characters in the widest one, nothing is left to
            // cut. Giving up here keeps the loop from running forever, even if the row still
            // reaches too far.
            if (characters < 2) return;
            // The ellipsis counts as one of the characters kept.
            longest->setText(ChatText::readable(words, characters - 2));
            relayout();
        }
    }

private:
    // No entry and an entry of zero are different results: addAmount places nothing for the first
    // and "+0" for the second. If a currency occurs twice, the later entry counts.
    static std::optional<int> amountOf(const mailRewardItem& mail, int currency) {
        std::optional<int> amount;
        for (const NormalItem* entry : mail.getItemArr()) {
            if (entry->getId() == currency) amount = entry->getNum();
        }
        return amount;
    }

    static void paint(Label& label, std::string words, std::optional<Color> color) {
        label.setText(std::move(words));
        if (color) label.setColor(*color);
    }

    struct Placed {
        Widget* widget;
        float gap;
    };

    // The row's label is already where it belongs, so it is only recorded. Its gap is never read,
    // because relayout starts at the second piece.
    Label& start() {
        placed_.push_back({&text_, 0});
        last_ = &text_;
        return text_;
    }

    template <class T>
    T& place(T& widget, float gap) {
        // Clones arrive without a parent and are added to the row here; the row's own widgets
        // already have one.
        if (!widget.getParent()) row_.addChild(&widget);
        placed_.push_back({&widget, gap});
        relayout();
        return widget;
    }

    /// Each widget after the first stands right of the one before it.
    void relayout() {
        // The first piece stays put and anchors the rest. If it stands at x 100 and is 60 wide, a
        // gap of 10 puts the next at 170 and a gap of -5 puts it at 155, at the same height.
        for (size_t i = 1; i < placed_.size(); ++i) {
            const Widget& before = *placed_[i - 1].widget;
            placed_[i].widget->setPosition(before.getPosition() +
                                           Vec2{before.getSize().width + placed_[i].gap, 0});
        }
        if (!placed_.empty()) last_ = placed_.back().widget;
    }

    bool isPlaced(const Widget& widget) const {
        return std::ranges::any_of(placed_, [&](const Placed& placed) { return placed.widget == &widget; });
    }

    ImageView& icon() { return widgetIn<ImageView>(row_, "img_reward_icon"); }
    Label& value() { return widgetIn<Label>(row_, "label_reward"); }

    Widget& row_;
    Label& text_;
    RefPtr<Label> plain_;
    Widget* last_ = nullptr;
    // These are plain pointers in reading order, so the widgets must stay in the row for as long
    // as the writer is used.
    std::vector<Placed> placed_;
};

}  // namespace

void fillRewardRow(Widget& row, const mailRewardItem& mail, const MailConfig& kind) {
    showImage(row, "img_type", "mail/pic_muxiang.png");
    RowWriter writer(row);
    const std::string detail = ChatText::readable(mail.getExtraContent());
    // plain and filled return the writer, so that a case can chain the reward after the sentence.
    const auto plain = [&]() -> RowWriter& { return writer.write(kind.getContent()); };
    const auto filled = [&](const std::string& with) -> RowWriter& {
        return writer.write(formatText(kind.getContent(), with));
    };
    const RefVector<NormalItem>& items = mail.getItemArr();
    // The switch sits in a lambda so that a case can return early and the row is still fitted
    // afterwards.
    const auto fill = [&] {
        switch (kind.getId()) {
            case Kind::FriendStamina:
                writer.write(Text::StaminaGiftStart).write(detail, kBlue).write(Text::StaminaGiftEnd);
                return writer.addAmount(mail, RewardId::Stamina, kind);
            case Kind::SenderStamina:
                return filled(ChatText::readable(mail.getSendName()))
                    .addAmount(mail, RewardId::Stamina, kind);
            case Kind::ArenaRankReward: return filled(detail).addPrestigeAndGold(mail);
            case Kind::Gift: return plain().addItem(nullptr);
            case Kind::EscortArrived: return plain().addAmount(mail, RewardId::Gold, kind);
            // A full bag shows the last item of the mail, while an item gift shows the first. An
            // empty list passes null, which leaves the reward label blank.
            case Kind::BagFull: return plain().addItem(items.empty() ? nullptr : items.back().get());
            case Kind::ItemGift: return plain().addItem(items.empty() ? nullptr : items.front().get());
            case Kind::YuanbaoGift: return plain().addAmount(mail, RewardId::Yuanbao, kind);
            case Kind::BossRankReward: return filled(detail).addAmount(mail, RewardId::Prestige, kind);
            case Kind::BossDamageReward: return filled(detail).addAmount(mail, RewardId::Gold, kind);
            case Kind::BossLastBlow: return filled(detail).addItem(nullptr);
            default: return;
        }
    };
    fill();
    writer.fitBefore(widgetIn<Widget>(row, "btn_lingqu").getBoundingBox().x);
}

void fillMessageRow(Widget& row, const mailRewardItem& mail, const MailConfig& kind) {
    showImage(row, "img_type", kind.getIconName());
    RowWriter writer(row);
    std::vector<std::string> parts = TextUtils::split(mail.getExtraContent(), ",");
    // Guarantees that both parts exist: "x,5" gives "x" and "5", while "x" alone gives an empty
    // number. Further parts are dropped.
    parts.resize(2);
    const std::string name = ChatText::readable(parts[0]), number = ChatText::readable(parts[1]);
    const auto tellLoss = [&](Text start, Text middle, Text end) {
        writer.write(start).write(name, kBlue).write(middle).write(number, kYellow).write(end);
    };
    const auto tellAnswer = [&](Text answer) {
        // Uses the whole content and not parts[0], so a comma in it does not cut the name short.
        writer.write(ChatText::readable(mail.getExtraContent()), kBlue).write(answer);
    };
    const auto fill = [&] {
        switch (kind.getId()) {
            case Kind::ArenaDefeat:
                return tellLoss(Text::ArenaLostStart, Text::ArenaLostMiddle, Text::ArenaLostEnd);
            case Kind::EscortRaided:
                return tellLoss(Text::EscortRobbedStart, Text::EscortRobbedMiddle, Text::EscortRobbedEnd);
            case Kind::ArenaDefended:
                writer.write(name, kBlue)
                    .write(Text::ArenaHeldMiddle)
                    .write(number)
                    .write(Text::ArenaHeldEnd);
                return;
            case Kind::FriendAccepted: return tellAnswer(Text::FriendAccepted);
            case Kind::FriendDeclined: return tellAnswer(Text::FriendDeclined);
            default: return;
        }
    };
    fill();
    // No claim button is considered here, so the words may run up to the row's own right edge,
    // less the margin.
    writer.fitBefore(row.getSize().width);
}

}  // namespace tarno
