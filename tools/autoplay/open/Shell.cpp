/*
 * Pairs names with callables that build dialogs and guide layers; newFuncTipDlg reads one number,
 * and JuQing takes the whole list.
 */
#include "dialog/RolePtomoteDlg.h"
#include "dialog/SetDialog.h"
#include "guide/JuQing.h"
#include "kit/Screen.h"
#include "tools/autoplay/Openable.h"

namespace autoplay {
using namespace tarno;
namespace {

const Openable kShell[] = {
    {"SetDialog", [] { return SetDialog::scene(); }},
    {"HintDialog", [] { return HintDialog::create(textOf(Text::SoldTitle), formatText(Text::SoldFor, 1)); }},
    {"RolePtomoteDlg", [] { return RolePtomoteDlg::create(&role()); }},
    {"newFuncTipDlg",
     [](const std::vector<int>& feature) {
         // `at` throws on an empty list, where `[0]` would read past its end.
         return newFuncTipDlg::create(static_cast<FunctionType>(feature.at(0)));
     }},
    {"JuQing", [](const std::vector<int>& lines) { return JuQing::createJuQing(lines, true); }},
};

}  // namespace
}  // namespace autoplay
