#pragma once
// The advertising and analytics calls of the application object. The advert manager and the analytics logger stand
// on higher floors, so they fill these in when they exist; while one is missing its calls are skipped, as the
// application object's rules say for an absent advert manager. The two audio hooks go the other way: the application
// object assigns them and the advert manager calls them when an advert starts and stops making sound.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/codec.h"

/// How a rewarded advert ended.
enum class IncentivizedAdResult { Complete = 0, Skipped = 1, Failed = 2 };
/// Why a rewarded advert was offered; its name is the source of the advert-watch event.
enum class AdPromptType { Shop = 0, UnlockFoundChests = 1 };

namespace AppServices {

/// Shows a rewarded advert and calls the handler once with the result when it has closed; an uninitialised manager
/// never calls it. Empty while there is no advert manager.
inline std::function<void(std::function<void(IncentivizedAdResult)>)> showIncentivizedAd;
/// Whether a rewarded advert is ready; may throw. Empty while there is no advert manager.
inline std::function<bool()> isIncentivizedAdReady;
/// Sends the "watch_ad" event with its source and result. Empty while there is no analytics logger.
inline std::function<void(const std::string& source, const std::string& result)> logAdWatch;

/// Assigned (not subscribed) by the application object; called by the advert manager.
inline std::function<void()> onAdAudioStarted;
inline std::function<void()> onAdAudioEnded;

}  // namespace AppServices

template <>
struct EnumNames<IncentivizedAdResult> {
    static constexpr std::pair<std::string_view, IncentivizedAdResult> list[] = {
        {"Complete", IncentivizedAdResult::Complete},
        {"Skipped", IncentivizedAdResult::Skipped},
        {"Failed", IncentivizedAdResult::Failed}};
    static constexpr std::span<const std::pair<std::string_view, IncentivizedAdResult>> values{list};
};

template <>
struct EnumNames<AdPromptType> {
    static constexpr std::pair<std::string_view, AdPromptType> list[] = {
        {"Shop", AdPromptType::Shop}, {"UnlockFoundChests", AdPromptType::UnlockFoundChests}};
    static constexpr std::span<const std::pair<std::string_view, AdPromptType>> values{list};
};
