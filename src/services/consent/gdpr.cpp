/*
 * Finds out, stores and answers whether consent is needed and whether tracking is allowed.
 * Initialize ends at once when the applicability is stored or no service is set; otherwise a
 * routine on its own runner object polls the request frame by frame and hands the result to
 * HandleWebServiceResponse. The stored keys carry the state between launches, while the two static
 * flags describe this process alone. Initialize has to come before the queries that need the
 * applicability.
 */
#include "services/consent/gdpr.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/consent/http_get.h"

namespace {

void Debug(const std::string& line) {
    if (Gdpr::DebugMode) Log::Info(line);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The presence of a key has a meaning of its own: a stored 0 is a known "no", while a missing key
// means not known or not answered.
void Store(const char* key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Save();
}

}  // namespace

void CoroutineRunner::Describe(Type<CoroutineRunner>& type) { type.Base<Component>(); }

// The object is kept across scene loads because a scene change would otherwise take the routine
// with it before it finished.
CoroutineRunner& CoroutineRunner::Create(const std::string& name) {
    GameObject& object = GameObject::Create(name);
    DontDestroyOnLoad(object);
    return object.AddComponent<CoroutineRunner>();
}

void Gdpr::Initialize() {
    if (Preferences::HasKey(isApplicableKey)) {
        Debug("[GDPR] Cached IsApplicable value = " + std::to_string(Preferences::GetInt(isApplicableKey)));
        initialized_ = true;
        Debug("[GDPR] Initialization complete");
        return;
    }
    initialized_ = false;
    const std::string base = Settings::GetString("consentService");
    if (base.empty()) {
        // No applicability service is set: nothing is asked, and the rules count as applying.
        SetGdprApplicable(true);
        initialized_ = true;
        Debug("[GDPR] Initialization complete. IsApplicable = True");
        return;
    }
    std::string url = base;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/isgdpr";
    // Set before the routine starts, so that a caller checking requestRunning() does not start a
    // second request.
    requestRunning_ = true;
    CoroutineRunner& runner = CoroutineRunner::Create("GdprCoroutineRunner");
    runner.StartRoutine(UpdateApplicableStatusCoroutine(url, Ref<GameObject>(&runner.gameObject())));
}

// Both parameters are taken by value: the routine goes on after Initialize has returned, when
// references to its locals would dangle.
Routine Gdpr::UpdateApplicableStatusCoroutine(std::string url, Ref<GameObject> runner) {
    Debug("[GDPR] Updating IsApplicable using isgdpr webservice...");
    {
        HttpGet request(url, {REQUEST_TIMEOUT, MAX_ANSWER_BYTES});
        while (!request.Poll()) co_await NextFrame();
        requestRunning_ = false;
        HandleWebServiceResponse(request.error(), request.body());
    }
    if (GameObject* object = runner.get()) Destroy(*object);
}

void Gdpr::HandleWebServiceResponse(const std::string& error, const std::string& response) {
    requestRunning_ = false;
    if (!error.empty()) {
        Log::Error("[GDPR] isgdpr failed: " + error);
        SetGdprApplicable(true);
        initialized_ = true;
        Debug("[GDPR] Initialization completed with failure");
        return;
    }
    // Text that does not parse, an answer that is not an object and a field that is not a boolean
    // all throw, and end in the catch with the rules counted as applying.
    try {
        Debug("[GDPR] isgdpr responded [...]\r\n" + response);
        const nlohmann::json answer = nlohmann::json::parse(response);
        if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
        GdprResponse read;
        if (auto field = answer.find("isgdpr"); field != answer.end()) read.isgdpr = field->get<bool>();
        SetGdprApplicable(read.isgdpr);
    } catch (const std::exception& problem) {
        Log::Error(std::string("[GDPR] the isgdpr answer cannot be read: ") + problem.what());
        SetGdprApplicable(true);
    }
    // Set last, after both outcomes have stored a value, since IsInitialized needs the flag and
    // the key together.
    initialized_ = true;
    Debug(std::string("[GDPR] Initialization complete. IsApplicable = ") + TrueFalse(IsGdprApplicable()));
}

bool Gdpr::IsInitialized() { return initialized_ && Preferences::HasKey(isApplicableKey); }

bool Gdpr::IsGdprApplicable() {
    if (!Preferences::HasKey(isApplicableKey))
        throw std::logic_error("[GDPR] Cannot check consent until after initalization is complete");
    return Preferences::GetInt(isApplicableKey) != 0;
}

void Gdpr::SetGdprApplicable(bool applicable) { Store(isApplicableKey, applicable); }

// The player's own answer comes first, so once it is stored the applicability is not consulted and
// a missing one cannot throw here.
bool Gdpr::IsTrackingAllowed() {
    if (Preferences::HasKey(consentKey)) return Preferences::GetInt(consentKey) != 0;
    return !IsGdprApplicable();
}

void Gdpr::SetTrackingAllowed(bool allowed) { Store(consentKey, allowed); }

bool Gdpr::DidPromptForGdprConsent() { return Preferences::HasKey(consentKey); }

// The order matters: IsInitialized proves that the applicability is stored, without which
// IsGdprApplicable would throw.
bool Gdpr::IsConsentPromptRequired() { return IsInitialized() && IsGdprApplicable() && !DidPromptForGdprConsent(); }

void Gdpr::ResetForTests() {
    initialized_ = false;
    requestRunning_ = false;
}
