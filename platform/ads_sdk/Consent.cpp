/*
 * Consent state lives in the SDK runtime: a status, a separate refused flag and a few counters.
 * The usual order is Update, which finds out whether a form is needed, then
 * LoadAndShowConsentFormIfRequired, which answers it, then CanRequestAds. Both forms and Update do
 * their work inside a posted callback, so the state changes only when that callback runs, just
 * before the completion is called. Changes to the status are written through StoreConsent.
 */
#include "platform/ads_sdk/Consent.h"

#include "platform/ads_sdk/ConsentStore.h"
#include "platform/ads_sdk/SdkRuntime.h"

namespace ads {

namespace {

// The user answers the form as the network's consent knobs say.
void AnswerForm(detail::Runtime& rt) {
    // A refusal still counts as Obtained, because the question has been answered. With granted
    // false the result is Obtained plus refused, and CanRequestAds then returns false.
    rt.formsShown++;
    rt.consentStatus = ConsentStatus::Obtained;
    rt.consentRefused = !rt.consent.granted;
    detail::StoreConsent(rt);
}

// ConsentStatusNamed searches this list, so a status left out of it could be written to the file
// but not read back.
constexpr ConsentStatus kStatuses[] = {ConsentStatus::Unknown, ConsentStatus::NotRequired,
                                       ConsentStatus::Required, ConsentStatus::Obtained};

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            // Unknown shares the final return with any value outside the enum, so the function
            // always yields a name.
            break;
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Obtained:
            return "obtained";
    }
    return "unknown";
}

std::optional<ConsentStatus> ConsentStatusNamed(std::string_view name) {
    for (ConsentStatus status : kStatuses)
        if (ConsentStatusName(status) == name) return status;
    return std::nullopt;
}

bool ConsentInformation::CanRequestAds() {
    detail::Runtime& rt = detail::EnsureRuntime();
    return rt.consentStatus == ConsentStatus::NotRequired ||
           (rt.consentStatus == ConsentStatus::Obtained && !rt.consentRefused);
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, Completion onUpdated) {
    detail::Runtime& rt = detail::EnsureRuntime();
    rt.consentUpdates++;
    rt.lastConsentRequest = parameters;
    detail::Post(
        [onUpdated = std::move(onUpdated)] {
            // The runtime is fetched again at delivery, so the knobs and status used are those of
            // that moment; only the latency is taken at the call.
            detail::Runtime& live = detail::EnsureRuntime();
            std::optional<FormError> error;
            if (!live.consent.updateError.empty()) {
                // On an update error the status stays as it was, so consent stored by an earlier
                // launch still decides CanRequestAds.
                error = FormError{1, live.consent.updateError};
            } else if (live.consentStatus != ConsentStatus::Obtained) {
                // An answer already obtained is kept, even if the form is now required; only Reset
                // makes the question open again.
                live.consentStatus = live.consent.formRequired ? ConsentStatus::Required
                                                               : ConsentStatus::NotRequired;
                detail::StoreConsent(live);
            }
            if (onUpdated) onUpdated(error);
        },
        rt.consent.latencySeconds);
}

void ConsentInformation::Reset() {
    detail::Runtime& rt = detail::EnsureRuntime();
    // The counters and the last request survive a reset. The file is overwritten with "unknown"
    // rather than deleted.
    rt.consentStatus = ConsentStatus::Unknown;
    rt.consentRefused = false;
    detail::StoreConsent(rt);
}

ConsentStatus ConsentInformation::status() {
    return detail::EnsureRuntime().consentStatus;
}
bool ConsentInformation::refused() {
    return detail::EnsureRuntime().consentRefused;
}
std::optional<ConsentRequestParameters> ConsentInformation::lastRequest() {
    return detail::EnsureRuntime().lastConsentRequest;
}
int ConsentInformation::updateCount() {
    return detail::EnsureRuntime().consentUpdates;
}

void ConsentForm::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    detail::Runtime& rt = detail::EnsureRuntime();
    detail::Post(
        [onDismissed = std::move(onDismissed)] {
            detail::Runtime& live = detail::EnsureRuntime();
            std::optional<FormError> error;
            // In any other status no form is shown and the completion gets no error, so callers
            // can chain this after every update. A form error leaves the status at Required.
            if (live.consentStatus == ConsentStatus::Required) {
                if (!live.consent.formError.empty())
                    error = FormError{2, live.consent.formError};
                else
                    AnswerForm(live);
            }
            if (onDismissed) onDismissed(error);
        },
        rt.consent.latencySeconds);
}

void ConsentForm::ShowPrivacyOptionsForm(Completion onDismissed) {
    detail::Runtime& rt = detail::EnsureRuntime();
    detail::Post(
        [onDismissed = std::move(onDismissed)] {
            detail::Runtime& live = detail::EnsureRuntime();
            std::optional<FormError> error;
            // Only Unknown is turned away. From NotRequired the form does run, and an answer with
            // granted false moves the status to Obtained and refused, so adverts that were allowed
            // before stop being allowed.
            if (live.consentStatus == ConsentStatus::Unknown)
                error = FormError{3,
                                  "The privacy options form is not available before consent "
                                  "information is updated."};
            else if (!live.consent.formError.empty())
                error = FormError{2, live.consent.formError};
            else
                AnswerForm(live);
            if (onDismissed) onDismissed(error);
        },
        rt.consent.latencySeconds);
}

int ConsentForm::formsShown() {
    return detail::EnsureRuntime().formsShown;
}

}  // namespace ads
