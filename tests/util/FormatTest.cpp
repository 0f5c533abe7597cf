/*
 * Compares formatText with printf's results, then checks what it does with arguments that do not
 * fit, and which MyLog levels let a debug line through. CapturedLog collects both the faults and
 * the printed lines, so it has to exist before the calls under test.
 */
#include <gmock/gmock.h>

#include "tests/support/Support.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Format, FillsConversionsAsPrintfDoes) {
    const support::CapturedLog log;
    EXPECT_EQ(formatText("%02d:%-3d|%+d", 5, 7, 9), "05:7  |+9");
    EXPECT_EQ(formatText("%s has %ld, %.1f%%", std::string("Li"), int64_t{1} << 40, 2.26f),
              "Li has 1099511627776, 2.3%");
    // The argument's own type leads: %s accepts the number 100, and %d cuts 2.9 to 2.
    EXPECT_EQ(formatText("%s gold, %d", 100, 2.9), "100 gold, 2");
    EXPECT_EQ(formatText("%s", "%n%s%d"), "%n%s%d");
    EXPECT_EQ(formatText("no conversion", 0), "no conversion");
    EXPECT_EQ(formatText("5% damage, %n, %99999999d, 9%", 1), "5% damage, %n, %99999999d, 9%");
    EXPECT_EQ(formatText("[%s]", static_cast<const char*>(nullptr)), "[]");
    EXPECT_THAT(log.faults, IsEmpty());
}

TEST(Format, ReportsAMismatchAndGoesOn) {
    const support::CapturedLog log;
    // A missing argument leaves an empty spot and a text given to %d is still inserted; each
    // reports one fault.
    EXPECT_EQ(formatText("%s and %s!", "one"), "one and !");
    EXPECT_EQ(formatText("%d gold", "many"), "many gold");
    EXPECT_THAT(log.faults, SizeIs(2));
}

TEST(MyLog, PrintsOnlyWithTheDebugBitAndCutsLongLines) {
    const support::CapturedLog log;
    MyLog::shieldLogger();
    MyLog::d("off");
    // A level keeps its own bit and those above it up to 16, so 4 gives 4 + 8 + 16 = 28; 3 and 32
    // are not among the five bits and give 0.
    for (const auto& [level, mask] :
         {std::pair{1, 31}, {2, 30}, {4, 28}, {8, 24}, {16, 16}, {3, 0}, {32, 0}}) {
        MyLog::setLevel(level);
        EXPECT_EQ(MyLog::flag, mask);
        MyLog::d("level %d", level);
    }
    MyLog::reverseLogger(MyLog::Debug);
    EXPECT_EQ(MyLog::flag, 29);
    MyLog::logger(MyLog::Debug);
    MyLog::d("%s", std::string(200000, 'x'));
    EXPECT_THAT(log.lines, ElementsAre("level 1", "level 2", SizeIs(102399)));
}

}  // namespace
}  // namespace tarno
