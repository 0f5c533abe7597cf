/*
 * Pairs two names with callables that build guild scenes; neither takes any numbers.
 */
#include "social/guild/BangPai.h"
#include "tools/autoplay/Openable.h"

namespace autoplay {
using namespace tarno;
namespace {

const Openable kSocial[] = {
    {"BangPai", [] { return BangPai::scene(); }},
    {"BangPaiScene", [] { return BangPaiScene::scene(); }},
};

}  // namespace
}  // namespace autoplay
