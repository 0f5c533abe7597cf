/*
 * Covers the small helpers for random numbers, lists, text, time, UTF conversion and files, mostly
 * at their edges: empty ranges, missing fields, damaged bytes and absent images. Most checks are
 * plain calls with literal results. The time test replaces the process-wide clock source and time
 * zone, and the file tests work within a ScratchFolder.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "tests/support/Support.h"
#include "util/FileTools.h"
#include "util/FileUtils.h"
#include "util/TextUtils.h"
#include "util/TimeUtils.h"
#include "util/Tools.h"
#include "util/UtfUtils.h"
#include "util/util.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(Tools, RandomCoversItsHalfOpenRange) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Tools::random(5, 8));
    EXPECT_THAT(seen, ElementsAre(5, 6, 7));
    // An empty range gives back its lower bound.
    EXPECT_EQ(Tools::random(4, 4), 4);
}

TEST(Tools, PasswordsDoNotFollowFromTheGamesSeed) {
    EXPECT_THAT(Tools::getRanAcc(8), MatchesRegex("[a-z][0-9]{7}"));
    // Seeding alike twice would repeat the password if it were drawn from the game's generator.
    rng::seed(1);
    const std::string first = Tools::getRanPassword(30);
    rng::seed(1);
    EXPECT_NE(Tools::getRanPassword(30), first);
}

TEST(Tools, ProgressIsBounded) {
    EXPECT_EQ(Tools::getPercentProgress(3, 4), 75);
    // A total of zero counts as complete, which also avoids dividing by it.
    EXPECT_EQ(Tools::getPercentProgress(3, 0), 100);
    EXPECT_EQ(Tools::getPercentProgress(-1, 4), 0);
    // 100'000'000 times 100 does not fit in a 32-bit int, so the percentage must not be worked out
    // in one.
    EXPECT_EQ(Tools::getPercentProgressFloat(100'000'000, 300'000'000), 33);
    EXPECT_EQ(Tools::getProgress(1, 4), 0.25f);
}

TEST(Tools, SearchesAndSlices) {
    std::vector values{1, 3, 5, 3};
    // Only the first 3 goes, leaving 1, 5, 3. The second index of subArray is inclusive and may
    // lie past the end; with true the vector itself is cut down.
    EXPECT_TRUE(Tools::removeIntValueInArray(values, 3));
    EXPECT_THAT(Tools::subArray(values, 1, 9, false), ElementsAre(5, 3));
    Tools::subArray(values, 0, 1, true);
    EXPECT_THAT(values, ElementsAre(1, 5));
    EXPECT_EQ(Tools::binarySearch(values, 5), 1);
    // A miss returns minus the insertion index minus one: 2 belongs at index 1, hence -2, and 9 at
    // index 2, hence -3.
    EXPECT_EQ(Tools::binarySearch(values, 2), -2);
    EXPECT_EQ(Tools::binarySearch(values, 9), -3);
    // The list must be sorted: here the search meets 5 first, turns left and misses the 3 behind
    // it.
    EXPECT_EQ(Tools::binarySearch(std::vector{1, 5, 3}, 3), -2);

    // Both keys hold 7, and the entry under 2 has to survive the removal.
    std::map<int, int> positions{{1, 7}, {2, 7}};
    EXPECT_TRUE(Tools::removeIntValueInDic(positions, 7));
    EXPECT_TRUE(positions.contains(2) && Tools::hasValueInDic(positions, 7));

    EXPECT_THAT(DigitUtils::split(-405), ElementsAre(4, 0, 5));
    EXPECT_THAT(DigitUtils::split(0), ElementsAre(0));
    // INT_MIN has no positive counterpart in an int, so it yields no digits.
    EXPECT_THAT(DigitUtils::split(INT_MIN), IsEmpty());
}

TEST(Texts, TheTwoSplittersTreatEmptyFieldsDifferently) {
    EXPECT_THAT(TextUtils::split("1,2,3,", ","), ElementsAre("1", "2", "3"));
    // An empty field is not returned as such; its separator sticks to the next field.
    EXPECT_THAT(TextUtils::split("a,,b", ","), ElementsAre("a", ",b"));
    EXPECT_THAT(TextUtils::split("411001,2;;", ";"), ElementsAre("411001,2"));
    EXPECT_THAT(TextUtils::split("a.plist^^^a.png", "^^^"), ElementsAre("a.plist", "a.png"));
    EXPECT_THAT(TextUtils::split("", ","), IsEmpty());
    // The old content of the output vector must vanish. Empty fields at either end are dropped,
    // while the one in the middle stays.
    std::vector<std::string> fields{"stale"};
    util::StringSplit(",a,,b,", ',', fields);
    EXPECT_THAT(fields, ElementsAre("a", "", "b"));
}

TEST(Texts, ConvertNumbersAndShorten) {
    // The prefix picks the base, so a number padded with a leading zero is read as octal.
    EXPECT_EQ(util::toInt("0x1F"), 31);
    EXPECT_EQ(util::toInt("010"), 8);
    EXPECT_EQ(util::toInt64("-5000000000"), -5'000'000'000);
    EXPECT_EQ(util::toUint64("5000000000"), 5'000'000'000u);
    EXPECT_EQ(util::toString(1.5f) + util::toString(true) + util::toString(7, 3, '0'), "1.5true007");
    // The cut keeps 18 characters although 24 still pass whole, so the length that triggers it
    // differs from the length kept.
    EXPECT_EQ(util::subString(std::string(27, 'a')), std::string(18, 'a') + "...");
    EXPECT_EQ(util::subString(std::string(24, 'a')), std::string(24, 'a'));
    EXPECT_TRUE(util::ParsePayCase(R"({"status": 1})"));
    for (const char* result : {"{", "[1]", "{}", R"({"status": "1"})", R"({"status": 2})"}) {
        EXPECT_FALSE(util::ParsePayCase(result)) << result;
    }
}

TEST(Times, ReadTheInjectedClockInLocalTime) {
    // POSIX zone strings count westward, so UTC-8 means eight hours ahead of UTC; tzset makes the
    // change take effect.
    setenv("TZ", "UTC-8", 1);
    tzset();
    wallclock::setSource([] { return int64_t{1'704'076'215'123}; });
    EXPECT_EQ(Tools::millisecondNow(), 1'704'076'215'123);
    EXPECT_EQ(util::timetodate(Tools::getSysTime()), "2024-01-01 10:30:15");
    EXPECT_EQ(TimeUtils::get_time_now(), "2024-01-01");
    // Seconds since local midnight: 10 * 3600 + 30 * 60 + 15 = 37815.
    EXPECT_EQ(TimeUtils::getTimeNow(), 37815);
    // The clock stands still here, so time alone cannot make the two differ.
    EXPECT_NE(Tools::uuid(), Tools::uuid());
    wallclock::setSource({});
    EXPECT_EQ(util::FormatTime(3725), "01:02:05");
    EXPECT_EQ(util::FormatTimeMinute(3725), "02:05");
    EXPECT_EQ(util::FormatTimeSpace(90061), "1|1|1");
}

TEST(Utf, ConvertsBothWaysAndStaysInsideDamagedText) {
    std::wstring wide;
    std::string text = "kept";
    UtfUtils::UTF2Uni("a孙悟空", wide);
    EXPECT_EQ(wide, L"a孙悟空");
    // A character beyond 16 bits is refused with -1 and leaves the output text as it was.
    EXPECT_EQ(UtfUtils::Uni2UTF(L"\U0001F600", text), -1);
    EXPECT_EQ(UtfUtils::Uni2UTF(L"\U0001F600\U0001F600\U0001F600a", text), -1);
    EXPECT_EQ(text, "kept");
    // The result is the length in bytes: 1 for the letter and 3 for each of the three Chinese
    // characters.
    EXPECT_EQ(UtfUtils::Uni2UTF(wide, text), 10);
    EXPECT_EQ(text, "a孙悟空");

    // The stray 0x80 takes the four dots with it into one replacement character, and the sequence
    // cut off at the end becomes another. parseUTF instead keeps the damaged bytes as pieces of
    // their own.
    UtfUtils::UTF2Uni("\x80....z\xE5\xAD", wide);
    EXPECT_EQ(wide, L"\uFFFDz\uFFFD");
    EXPECT_THAT(util::parseUTF("\x80z孙\xE6\x82"), ElementsAre("\x80", "z", "孙", "\xE6\x82"));
    UtfUtils::s2utfs("plain", text);
    // Source and destination are the same string, so the conversion must not clear its output
    // before reading.
    UtfUtils::utfs2s(text, text);
    EXPECT_EQ(text, "plain");
}

TEST(Files, DeleteExactlyThePathGiven) {
    const support::ScratchFolder folder;
    // The name holds a space, quotes, a semicolon and a star, all of which must be taken
    // literally. The folder also has content, and its neighbour "a" must remain.
    const auto odd = folder.path() / "a \"b\"; *";
    FileTools::createFile(odd);
    folder.write("a \"b\"; */inner", "x");
    folder.write("a", "x");
    FileTools::deleteFile(odd);
    EXPECT_FALSE(std::filesystem::exists(odd));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "a"));
}

TEST(Files, IconPathsFallBack) {
    const support::ScratchFolder folder;
    folder.write("skillicon/own.png", "x");
    EXPECT_EQ(FileUtils::generateSkillIconImagePath("own"), "skillicon/own.png");
    EXPECT_EQ(FileUtils::generateSkillIconImagePath("absent"), "skillicon/skill_default.png");
    // The end of the id picks the image, 411004 giving hun_4; an id without one gives an empty
    // path, unlike the skill icons with their default picture.
    EXPECT_EQ(FileUtils::generateNormalItemIconImgPath(411004), "common/hun_4.png");
    EXPECT_EQ(FileUtils::generateNormalItemIconImgPath(411010), "");
}

}  // namespace
}  // namespace tarno
