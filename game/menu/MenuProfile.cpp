// The profile flow: name, age, gender, avatar and flag, the summary and the privacy notice.
#include <cmath>

#include "game/ads/AdKeys.h"
#include "game/menu/MainMenuManager.h"

namespace trundlo {

using namespace engine;

// Fills the profile panel from the save. The name comes before the slider check, so a scene
// without an age slider still gets its name field filled.
void MainMenuManager::startfun() {
    // The flow runs at every launch; an empty field confirmed as it is would erase the name.
    if (playerNameProfile) playerNameProfile->SetTextWithoutNotify(Data().PlayerName());
    if (!ageSlider) return;
    Ref<MainMenuManager> self(this);
    // The slider's handler captures a Ref and tests it, so a change reported after this manager is
    // gone does nothing. Subscribing again would add a second handler, so call startfun once per
    // manager.
    ageSlider->changed.Subscribe([self](float v) {
        if (self) self->OnAgeSliderChanged(v);
    });
    int age = Data().PlayerAge();
    // An age of 0 or less counts as not set yet. The label then shows the slider's own position,
    // and the stored age is not touched.
    if (age <= 0) {
        if (ageTextslider)
            ageTextslider->text = std::to_string(static_cast<int>(ageSlider->value()));
        return;
    }
    ageSlider->SetValue(static_cast<float>(age));
    // The label is written directly as well, so it is right even when setting the slider to a
    // value it already has reports no change.
    if (ageTextslider) ageTextslider->text = std::to_string(age);
}

// Stores the age on each change, so moving the slider is enough and no save button is involved.
// Rounding matters because a bare cast cuts off the fraction: 24.6 becomes 25 here, not 24. By the
// rule for halves, 24.5 gives 24 and 25.5 gives 26.
void MainMenuManager::OnAgeSliderChanged(float value) {
    // Halves go to the even neighbour (the default rounding mode).
    int age = static_cast<int>(std::nearbyint(value));
    if (ageTextslider) ageTextslider->text = std::to_string(age);
    Data().PlayerAge(age);
}

void MainMenuManager::Gender(int index) {
    // Every button returns to normal size before the index is checked, so a refused index leaves
    // no button enlarged while the stored gender stays as it was.
    for (auto& b : Genderbtn)
        if (b) b->transform().SetLocalScale(Vector3::One());
    if (index < 0 || index >= static_cast<int>(Genderbtn.size())) {
        Log::Warning("Invalid index for gender button: " + std::to_string(index));
        return;
    }
    if (auto& b = Genderbtn[static_cast<std::size_t>(index)])
        b->transform().SetLocalScale(Vector3{1.1f, 1.1f, 1.1f});
    // The gender is stored as this text, and setprofiledata shows it unchanged on the summary, so
    // new wording here would not reach profiles already saved.
    if (index == 0) Data().Gender("Male");
    if (index == 1) Data().Gender("Female");
}

void MainMenuManager::PlayerImage(int index) {
    Audioclip(0);
    if (index < 0 || index >= static_cast<int>(playerProfile.size())) {
        Log::Warning("Invalid index for avatar: " + std::to_string(index));
        return;
    }
    // The save holds the position in playerProfile, not the sprite name. Reordering that list
    // therefore changes the avatar of existing players, while adding at the end does not.
    Data().ImageIndex(index);
    for (auto& p : playerProfile) SetShown(p.HighLight, false);
    SetShown(playerProfile[static_cast<std::size_t>(index)].HighLight, true);
}

void MainMenuManager::FlagSelection(int index) {
    Audioclip(0);
    if (index < 0 || index >= static_cast<int>(flagProfile.size())) {
        Log::Warning("Invalid index for flag: " + std::to_string(index));
        return;
    }
    // Stored by position like the avatar, so the order of flagProfile has to stay stable for
    // existing saves. A refused index returns above and keeps the previous flag, highlight and
    // picture.
    Data().FlagIndex(index);
    for (auto& f : flagProfile) SetShown(f.HighLight, false);
    const FlagProfile& chosen = flagProfile[static_cast<std::size_t>(index)];
    SetShown(chosen.HighLight, true);
    if (flageImage) flageImage->sprite = chosen.flageSprite;
}

void MainMenuManager::setprofiledata() {
    // The typed name is written to the save first, because the labels below are filled from the
    // save and would otherwise show the previous name. Age, gender and avatar were already stored
    // by their own handlers.
    if (playerNameProfile) Data().PlayerName(playerNameProfile->text);
    const std::string& name = Data().PlayerName();
    std::string age = std::to_string(Data().PlayerAge());
    if (nametext) nametext->text = name;
    if (MMnametext) MMnametext->text = name;
    if (agetext) agetext->text = age;
    if (MMagetext) MMagetext->text = age;
    if (gendertext) gendertext->text = Data().Gender();
    int image = Data().ImageIndex();
    // The saved position may not fit the current list. In that case both pictures keep what they
    // show, and the text fields above are still updated.
    if (image >= 0 && image < static_cast<int>(playerProfile.size())) {
        const std::string& sprite = playerProfile[static_cast<std::size_t>(image)].playerSprite;
        if (playerimage) playerimage->sprite = sprite;
        if (MMplayerimage) MMplayerimage->sprite = sprite;
    }
}

namespace {
// The profile flow's save buttons note in the log when their advert placement let an advert
// through.
void LogAdShown(bool shown, std::string_view key) {
    if (shown) Log::Info("Ad shown for: " + std::string(key));
}
}  // namespace

// First step of the forward path: profile, avatar, flag, summary, privacy notice, main menu. Each
// handler hides its own panel and shows the next one, so a new step means changing the handlers on
// both sides of it.
void MainMenuManager::Profilepanel() {
    SetShown(profilepanel, false);
    SetShown(Avaterpanel, true);
    Audioclip(0);
    // The advert is requested while the arguments are evaluated, so the request is made whether or
    // not anything is logged.
    LogAdShown(InterstitialAd(AdKeys::ProfileSaveBtn), AdKeys::ProfileSaveBtn);
    FireBaseEvent("AvaterPanel");
}

void MainMenuManager::PlayerSelectBtn() {
    SetShown(Avaterpanel, false);
    SetShown(FlagPanel, true);
    Audioclip(0);
    LogAdShown(InterstitialAd(AdKeys::AvatarSaveBtn), AdKeys::AvatarSaveBtn);
    FireBaseEvent("Flagpanel");
}

void MainMenuManager::BackToPlayerprofile() {
    SetShown(Avaterpanel, false);
    SetShown(profilepanel, true);
    Audioclip(0);
    FireBaseEvent("Profilepanel");
    InterstitialAd(AdKeys::AvatarBackBtn);
}

void MainMenuManager::CloseFlagpanel() {
    SetShown(FlagPanel, false);
    SetShown(playerinfo, true);
    // Runs once the avatar and flag steps are behind the player, so the summary shows the final
    // choices. The same call also fills the main menu's labels, well before that panel opens.
    setprofiledata();
    Audioclip(0);
    FireBaseEvent("Playerinfopanel");
    LogAdShown(InterstitialAd(AdKeys::FlagSaveBtn), AdKeys::FlagSaveBtn);
}

void MainMenuManager::BackToavterpanel() {
    SetShown(Avaterpanel, true);
    SetShown(FlagPanel, false);
    Audioclip(0);
    FireBaseEvent("AvaterPanel");
    InterstitialAd(AdKeys::FlagBackBtn);
}

void MainMenuManager::Playerinfo() {
    SetShown(playerinfo, false);
    SetShown(privacyPanel, true);
    Audioclip(0);
    FireBaseEvent("Privacypanel");
    LogAdShown(InterstitialAd(AdKeys::PlayerInfoSaveBtn), AdKeys::PlayerInfoSaveBtn);
}

// Last step of the flow. The main menu's name, age and picture were already set by setprofiledata
// when the flag panel closed, so only the panels change here.
void MainMenuManager::ClosePrivacyBtn() {
    SetShown(privacyPanel, false);
    SetShown(mainMenuPanel, true);
    Audioclip(0);
    FireBaseEvent("MainMenupanel");
    InterstitialAd(AdKeys::PrivacyAcceptBtn);
}

}  // namespace trundlo
