#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// What the gift of a VIP level holds.
class vipBaoxiangDlg : public BaseLayer {
    CREATABLE(vipBaoxiangDlg);

public:
    explicit vipBaoxiangDlg(int vipLevel) : vipLevel_(vipLevel) {}

private:
    void initView() override;

    int vipLevel_;
};

}  // namespace tarno
