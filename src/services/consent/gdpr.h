#pragma once
// The consent state: whether the data-protection consent rules apply to the player (found out once per installation
// from the applicability service, "<consentService>/isgdpr") and whether the player allowed tracking. Both are kept in
// the preferences store. Every failure of the request counts as if the rules applied, so the player is asked.
//
// The setting `consentService` is the service's base address; plain HTTP is accepted for this machine only. As
// shipped it is empty: then nothing is requested, no error is logged, and the rules count as applying. After the
// preferences are reset the applicability is not known again and is found out anew.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class GameObject;

class Gdpr {
public:
    static constexpr const char* isApplicableKey = "Gdpr.IsGdprApplicable";
    static constexpr const char* consentKey = "Gdpr.IsGdprConsentGiven";
    static constexpr std::chrono::milliseconds REQUEST_TIMEOUT{10000};
    /// The largest answer read; a larger one is a failure.
    static constexpr std::size_t MAX_ANSWER_BYTES = 16 * 1024;

    /// The service's answer.
    struct GdprResponse {
        bool isgdpr = false;
    };

    /// Writes the progress lines to the log; always on.
    static inline bool DebugMode = true;

    /// Reads the stored applicability, or starts the request on a runner object of its own.
    static void Initialize();
    /// Whether the applicability is known in this process (and still stored).
    static bool IsInitialized();
    /// Throws std::logic_error while the applicability is not stored.
    static bool IsGdprApplicable();
    static void SetGdprApplicable(bool applicable);
    /// The stored consent, or, when the player never answered, whether the rules do not apply.
    static bool IsTrackingAllowed();
    static void SetTrackingAllowed(bool allowed);
    static bool DidPromptForGdprConsent();
    static bool IsConsentPromptRequired();
    /// Whether the applicability request is under way.
    static bool requestRunning() { return requestRunning_; }

    static Routine UpdateApplicableStatusCoroutine(std::string url, Ref<GameObject> runner);
    static void HandleWebServiceResponse(const std::string& error, const std::string& response);

    /// Back to a fresh process (the stored keys stay), for tests.
    static void ResetForTests();

private:
    static inline bool initialized_ = false;
    static inline bool requestRunning_ = false;
};

/// An empty behaviour on which the consent package runs one routine; its object goes when the routine ends.
class CoroutineRunner : public Component {
public:
    static void Describe(Type<CoroutineRunner>& type);

    /// A new object of that name, kept across scene loads, for one routine, which destroys it when it ends.
    static CoroutineRunner& Create(const std::string& name);
};
