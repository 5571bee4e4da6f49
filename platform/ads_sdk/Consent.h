#pragma once
// The consent module: consent information (can-request-ads, update, reset) and the
// consent and privacy-options forms. Completions arrive through the main-thread queue.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// "unknown", "not_required", "required", "obtained": how the status is written down.
std::string_view ConsentStatusName(ConsentStatus status);
std::optional<ConsentStatus> ConsentStatusNamed(std::string_view name);

class ConsentInformation {
  public:
    using Completion = std::function<void(std::optional<FormError>)>;

    // Consent is obtained, or not required where the user is.
    static bool CanRequestAds();
    static void Update(const ConsentRequestParameters& parameters, Completion onUpdated);
    // Forgets the stored consent; the next update asks again.
    static void Reset();

    static ConsentStatus status();
    static bool refused();
    // The parameters of the last update request, for tests and front ends.
    static std::optional<ConsentRequestParameters> lastRequest();
    static int updateCount();
};

class ConsentForm {
  public:
    using Completion = ConsentInformation::Completion;
    // Shows the consent form when the last update found consent required.
    static void LoadAndShowConsentFormIfRequired(Completion onDismissed);
    static void ShowPrivacyOptionsForm(Completion onDismissed);
    static int formsShown();
};

}  // namespace ads
