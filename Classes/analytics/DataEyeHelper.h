/*
 * Gives the game one shared object with a method for each kind of report. Text is taken as
 * `std::string_view` and turned into strings of the report's own before a method returns, so it
 * need only live as long as the call. No report method returns a value, so callers cannot tell
 * from it whether a report went out.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/DataEyeConstant.h"

namespace tarno {

/// Forwards accounts, currency flows and events to the DataEye service, under `DataEyeConstant` names.
class DataEyeHelper {
public:
    static DataEyeHelper* getInstance();

    void login(std::string_view accountId);
    void setAccountType(int accountType);
    void setGender(int gender);
    void setAge(int age);
    void setLevel(int level);
    void setGameServer(std::string_view name);

    void beginOfDCLevels(int number, std::string_view name);
    void completeOfDCLevels(std::string_view name);
    void failOfDCLevels(std::string_view name, std::string_view reason);
    void beginOfDCTask(std::string_view name, int taskType);
    void completeOfDCTask(std::string_view name);
    void failOfDCTask(std::string_view name, std::string_view reason);

    void buyOfDCItem(std::string_view item, std::string_view type, int count, long long amount,
                     std::string_view currency, std::string_view payment);
    void getOfDCItem(std::string_view item, std::string_view type, int count, std::string_view reason);
    void consumeOfDCItem(std::string_view item, std::string_view type, int count, std::string_view reason);

    void setCoinNumOfDCCoin(long long balance, std::string_view coinType);
    // `amount` and `balance` have the same type and stand side by side, so the compiler does not
    // notice when they are swapped.
    void gainOfDCCoin(std::string_view reason, std::string_view coinType, long long amount,
                      long long balance);
    void lostOfDCCoin(std::string_view reason, std::string_view coinType, long long amount,
                      long long balance);

    // The success report below carries the order's ID and nothing else, so the ID must be the one
    // given here.
    void onChargeOfDCVirtualCurrency(std::string_view orderId, double amount, std::string_view currency,
                                     std::string_view payment);
    void onChargeSuccessOfDCVirtualCurrency(std::string_view orderId);
    void paymentSuccessOfDCVirtualCurrency(std::string_view orderId, double amount, std::string_view currency,
                                           std::string_view payment);

    // The second argument picks the overload: text is sent as it is, a map as "key=value" entries.
    void onEventOfDCEvent(std::string_view name);
    void onEventOfDCEvent(std::string_view name, std::string_view label);
    void onEventOfDCEvent(std::string_view name, const std::map<std::string, std::string>& details);

private:
    // Null until the first `getInstance()`. Being inline, it needs no definition in a source file.
    static inline DataEyeHelper* sInstance = nullptr;
};

}  // namespace tarno
