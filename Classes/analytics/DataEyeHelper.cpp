/*
 * Turns each analytics call into a report for the platform: a fixed call name such as
 * "DCItem::buy", followed by the arguments as text. Nearly every method goes straight through
 * `forwardCall`; the event with a map of details goes through `forwardEvent` instead. No value is
 * checked, stored or held back here, so the reports leave in the order in which the game calls the
 * methods. The only state is the shared instance.
 */
#include "analytics/DataEyeHelper.h"

#include "analytics/Forward.h"

namespace tarno {

// Makes the object on the first call and hands out the same one afterwards. The pointer stays the
// property of the class, so callers must not delete it.
DataEyeHelper* DataEyeHelper::getInstance() {
    if (!sInstance) sInstance = new DataEyeHelper;
    return sInstance;
}

void DataEyeHelper::login(std::string_view accountId) {
    forwardCall("DCAccount::login", accountId);
}

void DataEyeHelper::setAccountType(int accountType) {
    forwardCall("DCAccount::setAccountType", accountType);
}

void DataEyeHelper::setGender(int gender) {
    forwardCall("DCAccount::setGender", gender);
}

void DataEyeHelper::setAge(int age) {
    forwardCall("DCAccount::setAge", age);
}

void DataEyeHelper::setLevel(int level) {
    forwardCall("DCAccount::setLevel", level);
}

void DataEyeHelper::setGameServer(std::string_view name) {
    forwardCall("DCAccount::setGameServer", name);
}

// The number goes out with this report alone. Complete and fail carry just the name, so all three
// need the same name to speak of the same level.
void DataEyeHelper::beginOfDCLevels(int number, std::string_view name) {
    forwardCall("DCLevels::begin", number, name);
}

void DataEyeHelper::completeOfDCLevels(std::string_view name) {
    forwardCall("DCLevels::complete", name);
}

void DataEyeHelper::failOfDCLevels(std::string_view name, std::string_view reason) {
    forwardCall("DCLevels::fail", name, reason);
}

void DataEyeHelper::beginOfDCTask(std::string_view name, int taskType) {
    forwardCall("DCTask::begin", name, taskType);
}

void DataEyeHelper::completeOfDCTask(std::string_view name) {
    forwardCall("DCTask::complete", name);
}

void DataEyeHelper::failOfDCTask(std::string_view name, std::string_view reason) {
    forwardCall("DCTask::fail", name, reason);
}

// The report carries values by position and without labels: 3 pieces for 60 go out as item, type,
// "3", "60", currency, payment. Four of the parameters have the same type, so swapped ones still
// compile.
void DataEyeHelper::buyOfDCItem(std::string_view item, std::string_view type, int count, long long amount,
                                std::string_view currency, std::string_view payment) {
    forwardCall("DCItem::buy", item, type, count, amount, currency, payment);
}

void DataEyeHelper::getOfDCItem(std::string_view item, std::string_view type, int count,
                                std::string_view reason) {
    forwardCall("DCItem::get", item, type, count, reason);
}

void DataEyeHelper::consumeOfDCItem(std::string_view item, std::string_view type, int count,
                                    std::string_view reason) {
    forwardCall("DCItem::consume", item, type, count, reason);
}

// Here the balance comes before the coin type, while gain and lost put the coin type second and
// the balance last.
void DataEyeHelper::setCoinNumOfDCCoin(long long balance, std::string_view coinType) {
    forwardCall("DCCoin::setCoinNum", balance, coinType);
}

void DataEyeHelper::gainOfDCCoin(std::string_view reason, std::string_view coinType, long long amount,
                                 long long balance) {
    forwardCall("DCCoin::gain", reason, coinType, amount, balance);
}

void DataEyeHelper::lostOfDCCoin(std::string_view reason, std::string_view coinType, long long amount,
                                 long long balance) {
    forwardCall("DCCoin::lost", reason, coinType, amount, balance);
}

void DataEyeHelper::onChargeOfDCVirtualCurrency(std::string_view orderId, double amount,
                                                std::string_view currency, std::string_view payment) {
    forwardCall("DCVirtualCurrency::onCharge", orderId, amount, currency, payment);
}

void DataEyeHelper::onChargeSuccessOfDCVirtualCurrency(std::string_view orderId) {
    forwardCall("DCVirtualCurrency::onChargeSuccess", orderId);
}

void DataEyeHelper::paymentSuccessOfDCVirtualCurrency(std::string_view orderId, double amount,
                                                      std::string_view currency, std::string_view payment) {
    forwardCall("DCVirtualCurrency::paymentSuccess", orderId, amount, currency, payment);
}

void DataEyeHelper::onEventOfDCEvent(std::string_view name) {
    forwardCall("DCEvent::onEvent", name);
}

void DataEyeHelper::onEventOfDCEvent(std::string_view name, std::string_view label) {
    forwardCall("DCEvent::onEvent", name, label);
}

// The map is walked in key order, not in the order of insertion: details b=2 and a=1 arrive as the
// name, "a=1", "b=2". An empty map leaves the name alone.
void DataEyeHelper::onEventOfDCEvent(std::string_view name,
                                     const std::map<std::string, std::string>& details) {
    forwardEvent("DCEvent::onEvent", name, details);
}

}  // namespace tarno
