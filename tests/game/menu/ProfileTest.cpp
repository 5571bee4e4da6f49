/*
 * Fills in a profile form and checks how age, gender, avatar, flag and name travel between the
 * widgets, the save data and the labels. StartMenu loads a stored name and age into the form, so
 * tests that need them write the save first. Age, gender and avatar are stored when chosen, while
 * typed text stays in the input field until CloseFlagpanel confirms it. Choices outside the lists
 * are logged and leave the stored index as it was.
 */
#include "tests/game/menu/MenuTest.h"

namespace {

using namespace engine;
using testing_support::MenuTest;

class ProfileTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        AddPanels();
        Node* form = Obj("Form", true);
        menu->ageSlider = form->Add<Slider>();
        menu->ageSlider->minValue = 10;
        menu->ageSlider->maxValue = 80;
        // Set without notifying, so the fixture itself stores no age. The fraction lets a test
        // tell an untouched slider from one that was rounded.
        menu->ageSlider->SetValueWithoutNotify(18.7f);
        menu->ageTextslider = Obj("AgeText", true)->Add<Text>();
        menu->playerNameProfile = Obj("Name", true)->Add<InputField>();
        for (int i = 0; i < 3; ++i)
            menu->Genderbtn.emplace_back(Obj("Gender", true)->Add<Button>());
        // Three entries make 0 to 2 the valid indexes. The sprite name carries the index, so a
        // check for avatar_2 shows which entry was really used.
        for (int i = 0; i < 3; ++i)
            menu->playerProfile.push_back(
                {nullptr, Obj("AvatarMark"), "avatar_" + std::to_string(i)});
        for (int i = 0; i < 3; ++i)
            menu->flagProfile.push_back({nullptr, Obj("FlagMark"), "flag_" + std::to_string(i)});
        menu->flageImage = Obj("Flag", true)->Add<Image>();
        // The loop holds the addresses of the menu's fields, so each assignment through the
        // pointer gives that field a label of its own.
        for (auto* label : {&menu->nametext, &menu->agetext, &menu->gendertext, &menu->MMnametext,
                            &menu->MMagetext})
            *label = Obj("Label", true)->Add<Text>();
        menu->playerimage = Obj("Picture", true)->Add<Image>();
        menu->MMplayerimage = Obj("Picture", true)->Add<Image>();
    }
};

TEST_F(ProfileTest, TheAgeSliderRoundsHalvesToTheEvenNeighbourAndSavesEachChange) {
    StartMenu();
    // 17.5 and 18.5 both become 18 while 19.5 becomes 20. Rounding halves upwards would turn 18.5
    // into 19 and fail the second row.
    const std::vector<std::pair<float, int>> cases = {
        {17.5f, 18}, {18.5f, 18}, {19.5f, 20}, {17.4f, 17}, {30, 30}};
    for (auto [value, age] : cases) {
        int saves = data().saveCount();
        menu->ageSlider->SetValue(value);
        EXPECT_EQ(data().PlayerAge(), age) << value;
        EXPECT_EQ(menu->ageTextslider->text, std::to_string(age)) << value;
        EXPECT_EQ(data().saveCount(), saves + 1) << value;
    }
}

TEST_F(ProfileTest, NoStoredAgeLeavesTheSliderAndShowsItsWholeNumberValue) {
    StartMenu();
    // A stored age of 0 counts as none, so the slider is left alone. The label drops the fraction
    // and shows 18, whereas moving the slider to 18.7 would round to 19.
    EXPECT_EQ(menu->ageSlider->value(), 18.7f);
    EXPECT_EQ(menu->ageTextslider->text, "18");
    EXPECT_EQ(data().PlayerAge(), 0);
}

TEST_F(ProfileTest, AStoredAgeIsPutBackOnTheSlider) {
    data().PlayerAge(42);
    StartMenu();
    EXPECT_EQ(menu->ageSlider->value(), 42);
    EXPECT_EQ(menu->ageTextslider->text, "42");
}

TEST_F(ProfileTest, GenderButtonsStoreMaleOrFemaleAndAnyOtherIndexNothing) {
    StartMenu();
    menu->Gender(1);
    EXPECT_EQ(data().Gender(), "Female");
    EXPECT_FLOAT_EQ(menu->Genderbtn[1]->transform().localScale().x, 1.1f);
    // Index 2 is a real button in the list of three, so it takes over the enlarged scale from
    // button 1, yet the stored gender stays as the previous press left it.
    menu->Gender(2);
    EXPECT_EQ(data().Gender(), "Female") << "a third button enlarges but stores nothing";
    EXPECT_FLOAT_EQ(menu->Genderbtn[2]->transform().localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(menu->Genderbtn[1]->transform().localScale().x, 1);
    menu->Gender(5);
    EXPECT_TRUE(log.Contains("Invalid index for gender button: 5"));
    menu->Gender(0);
    EXPECT_EQ(data().Gender(), "Male");
}

TEST_F(ProfileTest, TheFlowAtALaterLaunchStartsFromTheStoredNameAndConfirmingKeepsIt) {
    data().PlayerName("Rosa");
    StartMenu();
    EXPECT_EQ(menu->playerNameProfile->text, "Rosa");
    // Confirming stores whatever the input field holds. The name survives this chain only because
    // the start copied it into the field; an empty field would overwrite it.
    menu->Profilepanel();
    menu->PlayerSelectBtn();
    menu->CloseFlagpanel();
    EXPECT_EQ(data().PlayerName(), "Rosa") << "confirming without typing loses no name";
}

TEST_F(ProfileTest, TheNameIsStoredOnlyWhenTheFlagPanelIsConfirmed) {
    StartMenu();
    menu->playerNameProfile->Type("Rosa");
    // Opening the avatar panel and going back is a cancelled visit, so the typed name must still
    // be missing from the save. It stays in the field, and the later confirmation picks it up.
    menu->Profilepanel();
    menu->BackToPlayerprofile();
    EXPECT_EQ(data().PlayerName(), "");
    menu->PlayerImage(2);
    menu->FlagSelection(1);
    EXPECT_EQ(menu->flageImage->sprite, "flag_1");
    EXPECT_TRUE(menu->flagProfile[1].HighLight->isActive());
    menu->CloseFlagpanel();
    EXPECT_EQ(data().PlayerName(), "Rosa");
    EXPECT_EQ(data().ImageIndex(), 2);
    EXPECT_EQ(data().FlagIndex(), 1);
    EXPECT_EQ(menu->nametext->text, "Rosa");
    EXPECT_EQ(menu->MMnametext->text, "Rosa");
    EXPECT_EQ(menu->MMplayerimage->sprite, "avatar_2");
}

TEST_F(ProfileTest, AnAvatarOrFlagOutsideTheListsIsRefused) {
    StartMenu();
    menu->PlayerImage(1);
    // A refused index must not disturb an earlier valid one: the avatar stays at 1 after 7 is
    // tried, and the flag keeps its initial 0.
    menu->PlayerImage(7);
    menu->FlagSelection(-1);
    EXPECT_EQ(data().ImageIndex(), 1);
    EXPECT_EQ(data().FlagIndex(), 0);
    EXPECT_EQ(log.Count("Invalid index for avatar: 7"), 1);
    EXPECT_EQ(log.Count("Invalid index for flag: -1"), 1);
}

TEST_F(ProfileTest, ASaveButtonNotesAnAdvertOnlyWhenItsPlacementPasses) {
    StartMenu();
    menu->Profilepanel();
    EXPECT_FALSE(log.Contains("Ad shown for:"));
    // The gate is installed after the start and between two identical presses, so it alone
    // accounts for the different result.
    InstallGate(true);
    menu->Profilepanel();
    EXPECT_TRUE(log.Contains("Ad shown for: profile_save_btn"));
}

}  // namespace
