#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// The popup over the hub that lists the timed activities.
class activityScene : public BaseLayer {
    CREATABLE(activityScene);
    /// Kept for callers; the list opens the chosen activity itself.
    PROPERTY(std::function<void()>, SelectedCallback);

public:
    void onEnter() override;
    void update(float seconds) override;

    static void addImgred(Widget& button);
    static void removeImgred(Widget& button);
    /// Nothing calls this; it buys a package of yuanbao.
    void operaCallback(int packageId);

private:
    struct Entry;

    void initView() override;
    void showHubNews();
    void showBanquetState(int state);
    void open(const Entry& entry);
    void page(int direction);
};

}  // namespace tarno
