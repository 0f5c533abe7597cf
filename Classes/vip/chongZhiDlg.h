#pragma once

#include "vip/VipKit.h"

namespace tarno {

/// The recharge packages, which the platform's payment buys, and the way to the next VIP level.
class chongZhiDlg : public BaseLayer {
    CREATABLE(chongZhiDlg);

public:
    using CloseCallback = std::function<void(chongZhiDlg*)>;

    void onEnter() override;
    void removeMe() override;

    /// Called with the dialog when it closes.
    void setCloseCallback(CloseCallback callback) { closeCallback_ = std::move(callback); }
    template <class Target>
    void setCloseCallback(Target* target, void (Target::*callback)(chongZhiDlg*)) {
        setCloseCallback([target, callback](chongZhiDlg* closed) { (target->*callback)(closed); });
    }
    /// Nothing calls this; it buys a package of yuanbao.
    void operaCallback(int packageId);

private:
    void initData() override;
    void initView() override;
    void onButtonClick(std::string_view button);
    /// Hands a package to the platform's payment; the server tells of the outcome.
    void buy(int rowTag);
    void refreshShowPanel();

    CloseCallback closeCallback_;
    VipStanding standing_;
};

}  // namespace tarno
