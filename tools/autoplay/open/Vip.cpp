/*
 * Pairs names with callables that build the vip dialogs; only vipBaoxiangDlg takes numbers, and
 * its `at(0)` throws when the list is empty.
 */
#include "tools/autoplay/Openable.h"
#include "vip/chongZhiDlg.h"
#include "vip/shouchongDlg.h"
#include "vip/vipBaoxiangDlg.h"
#include "vip/vipIntroduce.h"

namespace autoplay {
using namespace tarno;
namespace {

const Openable kVip[] = {
    {"shouchongDlg", [] { return shouchongDlg::create(); }},
    {"chongZhiDlg", [] { return chongZhiDlg::create(); }},
    {"vipIntroduce", [] { return vipIntroduce::create(); }},
    {"vipBaoxiangDlg", [](const std::vector<int>& level) { return vipBaoxiangDlg::create(level.at(0)); }},
};

}  // namespace
}  // namespace autoplay
