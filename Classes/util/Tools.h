#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "Prelude.h"

/// Random numbers, searches, clock readings and progress figures.
namespace tarno::Tools {

inline constexpr std::string_view digit = "0123456789";
inline constexpr std::string_view en = "abcdefghijklmnopqrstuvwxyz";

/// From `a` up to but not including `b`; `a` when there is no such number.
int random(int a, int b);
/// From 0 to 2^31 - 1.
int randomInt();
/// As `random`, for what only looks (clouds, streaks, sparks): drawn apart from the game's chances, so that
/// nothing that decides an outcome depends on how many frames drew these.
int randomLook(int a, int b);

/// These three draw from the system's random source, because they make accounts and passwords.
std::string randonString(int n, std::string_view alphabet);
std::string getRanPassword(int n);
/// A letter and `n` - 1 digits.
std::string getRanAcc(int n);

bool hasIntValueInArray(std::span<const int> array, int value);
/// Removes the first such element.
bool removeIntValueInArray(std::vector<int>& array, int value);

template <class Map>
bool hasValueInDic(const Map& map, int value) {
    return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.second == value; });
}

/// Removes the first entry that holds the value.
template <class Map>
bool removeIntValueInDic(Map& map, int value) {
    const auto found =
        std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.second == value; });
    if (found == map.end()) return false;
    map.erase(found);
    return true;
}

/// Copies nothing, and says so.
template <class Map>
bool copyDic(const Map& /*from*/, Map& /*to*/) {
    return false;
}

int64_t millisecondNow();
/// In seconds.
int64_t getSysTime();
/// A text that no other call in this process gives.
std::string uuid();

/// How far `a` has come towards `b`, from 0 to 100.
int getPercentProgress(float a, float b);
float getPercentProgressFloat(int a, int b);
/// The same from 0 to 1.
float getProgress(float a, float b);

/// Slightly biased, and kept so because the game server may shuffle the same way.
template <class T>
void shuffleArray(std::vector<T>& array) {
    const int count = static_cast<int>(array.size());
    for (int i = 0; i < count; ++i) std::swap(array[i], array[random(0, count)]);
}

/// The elements `from` to `to` inclusive, as far as they exist; `inPlace` also cuts `array` down to them.
template <class T>
std::vector<T> subArray(std::vector<T>& array, int from, int to, bool inPlace) {
    std::vector<T> part;
    for (int i = std::max(from, 0); i <= to && i < static_cast<int>(array.size()); ++i)
        part.push_back(array[i]);
    if (inPlace) array = part;
    return part;
}

/// The index of a value among ascending ones, or -(the index at which it would stand) - 1.
int binarySearch(std::span<const int> values, int value);

}  // namespace tarno::Tools

namespace tarno::DigitUtils {

/// The decimal digits of a number's magnitude, most significant first; none for the lowest int.
std::vector<int> split(int number);

}  // namespace tarno::DigitUtils

namespace tarno {

/// Lets a plain object travel where a reference-counted one is wanted.
template <class T>
class WrapObject : public Ref {
    CREATABLE(WrapObject);

public:
    explicit WrapObject(std::unique_ptr<T> object) : object_(std::move(object)) {}
    T* get() const { return object_.get(); }

private:
    std::unique_ptr<T> object_;
};

}  // namespace tarno
