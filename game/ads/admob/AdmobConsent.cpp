// The consent step before the SDK start. Every pass ends in exactly one SDK start, whether
// consent was granted, refused, not required, or the module failed.
#include "game/ads/AdsController.h"
#include "game/ads/admob/AdmobManager.h"
#include "platform/ads_sdk/Consent.h"

namespace trundlo {

// When consent from an earlier run already allows requests, the SDK starts at once and no form is
// asked for. Otherwise the start waits for the callbacks in GatherConsent.
void AdmobManager::Start_UserConsent() {
    if (ads::ConsentInformation::CanRequestAds())
        InitializeGoogleMobileAds();
    else
        InitializeGoogleMobileAdsConsent();
    PrintStatus(std::string("Consent CanRequestAds is ") +
                (ads::ConsentInformation::CanRequestAds() ? "True" : "False"));
}

void AdmobManager::InitializeGoogleMobileAdsConsent() {
    GatherConsent(nullptr);
    PrintStatus("InitializeGoogleMobileAdsConsent  Called");
}

// Works in two asynchronous steps: update the consent information, then load and show the form if
// one is required. Each ending calls InitializeGoogleMobileAds itself, so a new early return needs
// that call too, or adverts would never start.
void AdmobManager::GatherConsent(std::function<void(std::string)>) {
    PrintStatus("Gathering consent.");
    ads::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    AdsController* facade = AdsController::Instance.get();
    // In test mode the device counts as being in the EEA, so the consent form can be tried out
    // from anywhere.
    if (facade && facade->TestMode)
        request.debugSettings = ads::ConsentDebugSettings{ads::DebugGeography::EEA};

    engine::Ref<AdmobManager> self(this);
    ads::ConsentInformation::Update(request, [self](std::optional<ads::FormError> updateError) {
        AdmobManager* m = self.get();
        if (!m) return;
        if (updateError) {
            m->InitializeGoogleMobileAds();
            m->PrintStatus("Consent information update failed: " + updateError->message);
            return;
        }
        m->PrintStatus("Consent information updated successfully.");
        ads::ConsentForm::LoadAndShowConsentFormIfRequired(
            [self](std::optional<ads::FormError> formError) {
                // Resolved again because the manager may have gone while the user had the form
                // open.
                AdmobManager* m = self.get();
                if (!m) return;
                if (formError) {
                    m->InitializeGoogleMobileAds();
                    m->PrintStatus("Consent form handling failed:  " + formError->message);
                    return;
                }
                m->PrintStatus("Consent form handled successfully.");
                // This answer only selects the message; the SDK is started either way.
                bool canRequestAds = ads::ConsentInformation::CanRequestAds();
                m->InitializeGoogleMobileAds();
                m->PrintStatus(canRequestAds ? "Consent obtained. Initializing ads..."
                                             : "Consent not obtained. Ads cannot be requested.");
            });
    });
}

// Lets the user change an earlier choice. It reports the outcome and does not start the SDK.
void AdmobManager::OpenPrivacyOptions() {
    engine::Ref<AdmobManager> self(this);
    ads::ConsentForm::ShowPrivacyOptionsForm([self](std::optional<ads::FormError> error) {
        AdmobManager* m = self.get();
        if (!m) return;
        if (error)
            m->PrintStatus("Failed to show consent privacy form with error: " + error->message);
        else
            m->PrintStatus("Privacy form opened successfully.");
    });
}

// The stored state is cleared first, so that the new pass asks afresh instead of finding the old
// answer.
void AdmobManager::ResetConsentInformation() {
    ads::ConsentInformation::Reset();
    GatherConsent(nullptr);
}

}  // namespace trundlo
