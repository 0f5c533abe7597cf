/*
 * Draws random numbers, searches lists, reads the clock and works out progress. Rolls go from
 * random through randomInt to RandomSource, looks use a generator of their own, and account texts
 * read the system's device, so that none of the three shifts the numbers of another.
 */
#include "util/Tools.h"

#include <limits>
#include <random>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "util/Format.h"
#include "util/Numbers.h"
#include "util/RandomSource.h"

namespace tarno::Tools {

int random(int a, int b) {
    if (b <= a) return a;
    // The span is taken in 64 bits because `b` - `a` can exceed an int. From 3 to 7, a draw of 10
    // gives 3 + 10 % 4 = 5.
    return static_cast<int>(a + randomInt() % (int64_t{b} - a));
}

int randomInt() {
    return RandomSource::next();
}

int randomLook(int a, int b) {
    if (b <= a) return a;
    return static_cast<int>(a + (engine::rng::looks::next() >> 1) % (int64_t{b} - a));
}

std::string randonString(int n, std::string_view alphabet) {
    // Without this, the size less 1 would wrap round to the largest index.
    if (alphabet.empty()) return {};
    std::random_device source("/dev/urandom");
    std::uniform_int_distribution<size_t> index(0, alphabet.size() - 1);
    std::string text;
    for (int i = 0; i < n; ++i) text += alphabet[index(source)];
    return text;
}

std::string getRanPassword(int n) {
    return randonString(n, digit);
}

std::string getRanAcc(int n) {
    return randonString(1, en) + getRanPassword(n - 1);
}

bool hasIntValueInArray(std::span<const int> array, int value) {
    return std::find(array.begin(), array.end(), value) != array.end();
}

bool removeIntValueInArray(std::vector<int>& array, int value) {
    const auto found = std::find(array.begin(), array.end(), value);
    if (found == array.end()) return false;
    array.erase(found);
    return true;
}

int64_t millisecondNow() {
    return wallclock::milliseconds();
}

int64_t getSysTime() {
    return wallclock::seconds();
}

std::string uuid() {
    static int sUUIDCount = 0;
    // The counter tells apart the calls that fall within one millisecond.
    return formatText("%ld_%d", millisecondNow(), sUUIDCount++);
}

int getPercentProgress(float a, float b) {
    // Tested first, so 0 of 0 counts as complete and is not divided.
    if (a >= b) return 100;
    return b <= 0 || a <= 0 ? 0 : truncateToInt(a * 100 / b);
}

float getPercentProgressFloat(int a, int b) {
    if (a >= b) return 100;
    // 64 bits keep the product from overflowing, and the integer division drops the fraction: 1 of
    // 3 gives 33.
    const int64_t wholePercent = b <= 0 || a <= 0 ? 0 : int64_t{a} * 100 / b;
    return static_cast<float>(wholePercent);
}

float getProgress(float a, float b) {
    if (a >= b) return 1;
    return b <= 0 || a <= 0 ? 0 : a / b;
}

int binarySearch(std::span<const int> values, int value) {
    // A scan from the start: the lists are short, and one out of order still gets a defined answer.
    const int count = static_cast<int>(values.size());
    for (int index = 0; index < count; ++index) {
        if (values[index] == value) return index;
        // In 2, 5, 9 the value 6 stops at index 2 and gives -3. The extra 1 tells an insertion at
        // index 0 from a value found there.
        if (values[index] > value) return -(index + 1);
    }
    return -(count + 1);
}

}  // namespace tarno::Tools

namespace tarno::DigitUtils {

std::vector<int> split(int number) {
    // The magnitude of the lowest int does not fit an int, so std::abs must not see it.
    if (number == std::numeric_limits<int>::min()) return {};
    std::vector<int> digits;
    for (const char character : std::to_string(std::abs(number))) digits.push_back(character - '0');
    return digits;
}

}  // namespace tarno::DigitUtils
