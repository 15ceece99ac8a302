/*
 * Turns clicks on the controls and calibration panels into values in Globals::controlSettings,
 * which is the only copy of these settings kept here. Awake finds the widgets by name and hands
 * MenuManager two callbacks, so that manager opens and closes the controls panel. A settings
 * handler writes the new value first and then redraws its pair of buttons from it. The calibration
 * panel is reached from the controls panel and returns there when closed, and that closing is also
 * where this code saves the settings.
 */
#include "game/menu/MenuControlsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/save/SaveManager.h"

namespace game {

namespace {
// Turns NaN and infinity into 0. std::clamp lets a NaN through, since every comparison with it is
// false, so values pass through here before they are clamped or stored.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
} // namespace

// The two strings are the key a handler is registered under. Renaming a method does not change its
// key, so the string has to be changed with it wherever the key is used.
void MenuControlsManager::RegisterButtonMethods() {
    const std::string c = "MenuControlsManager";
    using M = MenuControlsManager;
    GUIButton::Register(c, "OnControlsHorizontalTiltClicked", &M::OnControlsHorizontalTiltClicked);
    GUIButton::Register(c, "OnControlsHorizontalTouchClicked", &M::OnControlsHorizontalTouchClicked);
    GUIButton::Register(c, "OnControlsVerticalTiltClicked", &M::OnControlsVerticalTiltClicked);
    GUIButton::Register(c, "OnControlsVerticalTouchClicked", &M::OnControlsVerticalTouchClicked);
    GUIButton::Register(c, "OnControlsVerticalInvertCheckedClicked", &M::OnControlsVerticalInvertCheckedClicked);
    GUIButton::Register(c, "OnControlsVerticalInvertUncheckedClicked",
                        &M::OnControlsVerticalInvertUncheckedClicked);
    GUIButton::Register(c, "OnControlsJoystickLeftClicked", &M::OnControlsJoystickLeftClicked);
    GUIButton::Register(c, "OnControlsJoystickRightClicked", &M::OnControlsJoystickRightClicked);
    GUIButton::Register(c, "OnControlsCalibrateClicked", &M::OnControlsCalibrateClicked);
    GUIButton::Register(c, "OnCalibrationCalibrateClicked", &M::OnCalibrationCalibrateClicked);
    GUIButton::Register(c, "OnCalibrationResetClicked", &M::OnCalibrationResetClicked);
    GUIButton::Register(c, "OnCalibrationCloseClicked", &M::OnCalibrationCloseClicked);
}

// Worked out afresh on each call, so connecting a controller while the menu is open changes the
// answer. The accelerometer wins when a controller is present too.
MenuControlsManager::CalibrationSource MenuControlsManager::Source() {
    if (engine::Application::hasAccelerometer) return CalibrationSource::Sensor;
    // Either sign of a controller is enough: the game's own flag or a non-empty list of joystick
    // names.
    if (MainManager::isJoystickConnected || !engine::Input::GetJoystickNames().empty())
        return CalibrationSource::Controller;
    return CalibrationSource::None;
}

// The stick axes are read for None as well as for Controller, so a caller that must not calibrate
// without a source checks Source() first, as OnCalibrationCalibrateClicked does.
engine::Vector2 MenuControlsManager::CurrentAttitude() {
    if (Source() == CalibrationSource::Sensor) {
        engine::Vector3 a = engine::Input::acceleration();
        return {Finite(a.x), Finite(a.y)};
    }
    return {Finite(engine::Input::GetAxis("Horizontal")), Finite(engine::Input::GetAxis("Vertical"))};
}

// The lookups include inactive objects because the panels and one button of each pair are normally
// hidden. A widget that is not found stays null, and the code that uses it tests for that.
void MenuControlsManager::Awake() {
    engine::World& world = *gameObject()->world();
    menuManager = gameObject()->GetComponent<MenuManager>();
    // Closing the controls panel is MenuManager's business, while the calibration panel below
    // closes through this class, because it has to save and reopen the controls.
    panelControls = MenuPopup(world, MenuPopupPanel::Controls, menuManager, [this] {
        if (menuManager) menuManager->OnControlsCloseClicked();
    });
    panelCalibration =
        MenuPopup(world, MenuPopupPanel::Calibration, menuManager, [this] { OnCalibrationCloseClicked(); });
    sldControlsSensitivityScript =
        world.FindComponentIncludingInactive<engine::Slider>("sldControlsSensitivity");
    lblCalibrationDescription =
        world.FindComponentIncludingInactive<engine::Label>("lblCalibrationDescription");
    btnCalibrationCalibrate = world.FindComponentIncludingInactive<engine::Button>("btnCalibrationCalibrate");
    lblControlsNoTilt = world.FindIncludingInactive("lblControlsNoTilt");
    btnControlsHorizontalTilt = world.FindIncludingInactive("btnControlsHorizontalTilt");
    btnControlsHorizontalTouch = world.FindIncludingInactive("btnControlsHorizontalTouch");
    btnControlsVerticalTilt = world.FindIncludingInactive("btnControlsVerticalTilt");
    btnControlsVerticalTouch = world.FindIncludingInactive("btnControlsVerticalTouch");
    btnControlsVerticalInvertChecked = world.FindIncludingInactive("btnControlsVerticalInvertChecked");
    btnControlsVerticalInvertUnchecked = world.FindIncludingInactive("btnControlsVerticalInvertUnchecked");
    btnControlsJoystickLeft = world.FindIncludingInactive("btnControlsJoystickLeft");
    btnControlsJoystickRight = world.FindIncludingInactive("btnControlsJoystickRight");
    // The value passed by the slider is ignored; the handler reads it back from the slider itself,
    // so it can also be called without an argument.
    if (sldControlsSensitivityScript)
        sldControlsSensitivityScript->onChange = [this](float) { OnControlsSensitivitySliderChange(); };
    // These four need the button pointers found above and bring each pair in line with the current
    // settings.
    UpdateHorizontalButtons();
    UpdateVerticalButtons();
    UpdateVerticalInvertButtons();
    UpdateJoystickButtons();
    if (menuManager) {
        menuManager->activateControls = [this](float delay) { ActivateControlsMenu(delay); };
        menuManager->deactivateControls = [this](float delay) { DeactivateControlsMenu(delay); };
    }
}

void MenuControlsManager::Start() {
    // The braced list holds copies of the two popups. That is enough here, because only the panel
    // object each copy points to is switched off.
    for (const MenuPopup& p : {panelControls, panelCalibration})
        if (p.Panel()) p.Panel()->SetActive(false);
}

// A success or reset text gives way to the description again after a moment.
void MenuControlsManager::FixedUpdate() {
    // The timer runs all the time, not just after a message. Calibrate, Reset and opening the
    // panel set it to 0, which gives their text the full kMessageTime. Otherwise the description
    // is simply written again each time it runs out, which also picks up a change of Source().
    calibrationTimer += engine::Time::fixedDeltaTime;
    if (calibrationTimer <= kMessageTime) return;
    calibrationTimer = 0;
    if (MenuGlobals::isPanelCalibrationsActive) ShowDescription();
}

// --- panels ---

void MenuControlsManager::ActivateControlsMenu(float delay) {
    // Loaded at each opening, so the slider shows the stored sensitivity and not where it was last
    // left.
    if (sldControlsSensitivityScript) sldControlsSensitivityScript->value = Globals::controlSettings.sensitivity;
    // The tilt choices stay open (a controller or a phone may steer by them later) but say when
    // this device cannot tilt.
    if (lblControlsNoTilt) lblControlsNoTilt->SetActive(!engine::Application::hasAccelerometer);
    panelControls.Open(delay);
}

void MenuControlsManager::DeactivateControlsMenu(float delay) { panelControls.Close(delay); }

void MenuControlsManager::ActivateCalibrationMenu(float delay) {
    panelCalibration.Open(delay);
    // Decided once per opening. The click handler asks Source() again, so it does not depend on
    // this state.
    if (btnCalibrationCalibrate) btnCalibrationCalibrate->isEnabled = Source() != CalibrationSource::None;
    ShowDescription();
    calibrationTimer = 0;
}

void MenuControlsManager::DeactivateCalibrationMenu(float delay) { panelCalibration.Close(delay); }

void MenuControlsManager::ShowDescription() {
    if (!lblCalibrationDescription) return;
    // The first key stands for the sensor; the two tests below replace it for a controller or for
    // no source.
    const char* key = "CalibrationDescription";
    if (Source() == CalibrationSource::Controller) key = "CalibrationController";
    if (Source() == CalibrationSource::None) key = "CalibrationNoSensor";
    lblCalibrationDescription->text = LanguageHelper::GetText(key);
}

// --- the settings ---

void MenuControlsManager::ShowPair(engine::GameObject* first, engine::GameObject* second, bool firstShown) {
    // Exactly one of the two is visible, and the visible one shows the setting in force. Either
    // pointer may be null.
    if (first) first->SetActive(firstShown);
    if (second) second->SetActive(!firstShown);
}

void MenuControlsManager::UpdateHorizontalButtons() {
    ShowPair(btnControlsHorizontalTilt, btnControlsHorizontalTouch,
             Globals::controlSettings.horizontalControllerMode == ControllerMode::Tilt);
}

void MenuControlsManager::UpdateVerticalButtons() {
    ShowPair(btnControlsVerticalTilt, btnControlsVerticalTouch,
             Globals::controlSettings.verticalControllerMode == ControllerMode::Tilt);
}

void MenuControlsManager::UpdateVerticalInvertButtons() {
    ShowPair(btnControlsVerticalInvertChecked, btnControlsVerticalInvertUnchecked,
             Globals::controlSettings.verticalInvert);
}

void MenuControlsManager::UpdateJoystickButtons() {
    ShowPair(btnControlsJoystickLeft, btnControlsJoystickRight,
             Globals::controlSettings.joystickLocation == ScreenHalf::ScreenLeft);
}

// The visible button names the current mode, so clicking Tilt means leaving it: the mode becomes
// Touch and the Touch button takes its place. The other paired handlers work the same way.
void MenuControlsManager::OnControlsHorizontalTiltClicked() {
    Globals::controlSettings.horizontalControllerMode = ControllerMode::Touch;
    UpdateHorizontalButtons();
}

void MenuControlsManager::OnControlsHorizontalTouchClicked() {
    Globals::controlSettings.horizontalControllerMode = ControllerMode::Tilt;
    UpdateHorizontalButtons();
}

void MenuControlsManager::OnControlsVerticalTiltClicked() {
    Globals::controlSettings.verticalControllerMode = ControllerMode::Touch;
    UpdateVerticalButtons();
}

void MenuControlsManager::OnControlsVerticalTouchClicked() {
    Globals::controlSettings.verticalControllerMode = ControllerMode::Tilt;
    UpdateVerticalButtons();
}

// The checked box is visible while inversion is on, so a click on it turns inversion off.
void MenuControlsManager::OnControlsVerticalInvertCheckedClicked() {
    Globals::controlSettings.verticalInvert = false;
    UpdateVerticalInvertButtons();
}

void MenuControlsManager::OnControlsVerticalInvertUncheckedClicked() {
    Globals::controlSettings.verticalInvert = true;
    UpdateVerticalInvertButtons();
}

// The left button shows while the joystick is on the left, so clicking it moves the joystick to
// the right.
void MenuControlsManager::OnControlsJoystickLeftClicked() {
    Globals::controlSettings.joystickLocation = ScreenHalf::ScreenRight;
    UpdateJoystickButtons();
}

void MenuControlsManager::OnControlsJoystickRightClicked() {
    Globals::controlSettings.joystickLocation = ScreenHalf::ScreenLeft;
    UpdateJoystickButtons();
}

void MenuControlsManager::OnControlsSensitivitySliderChange() {
    // Sensitivity is kept within 0 to 1: a slider value of 1.4 is stored as 1, and NaN as 0.
    if (sldControlsSensitivityScript)
        Globals::controlSettings.sensitivity = std::clamp(Finite(sldControlsSensitivityScript->value), 0.0f, 1.0f);
}

// --- calibration ---

void MenuControlsManager::OnControlsCalibrateClicked() {
    // Ignored until the menu's buttons are ready. The controls panel then leaves at once, and
    // calibration opens after menuButtonMoveOutTime, so the two do not overlap.
    if (!MenuManager::ButtonsReady()) return;
    DeactivateControlsMenu(0);
    ActivateCalibrationMenu(MenuGlobals::menuButtonMoveOutTime);
}

void MenuControlsManager::OnCalibrationCalibrateClicked() {
    // Without a source the offsets keep their earlier values and no success text appears.
    if (Source() == CalibrationSource::None) return;
    engine::Vector2 a = CurrentAttitude();
    Globals::controlSettings.calibrationOffsetX = a.x;
    // Only the Y offset is limited, to plus or minus kCalibrationLimit: a reading of -0.95 is
    // stored as -0.7, while X is stored as read.
    Globals::controlSettings.calibrationOffsetY = std::clamp(a.y, -kCalibrationLimit, kCalibrationLimit);
    if (lblCalibrationDescription) lblCalibrationDescription->text = LanguageHelper::GetText("CalibrationSuccess");
    calibrationTimer = 0;
}

// Needs no source, so a stored calibration can be cleared even on a device that cannot make a new
// one.
void MenuControlsManager::OnCalibrationResetClicked() {
    Globals::controlSettings.calibrationOffsetX = 0;
    Globals::controlSettings.calibrationOffsetY = 0;
    if (lblCalibrationDescription) lblCalibrationDescription->text = LanguageHelper::GetText("CalibrationReset");
    calibrationTimer = 0;
}

void MenuControlsManager::OnCalibrationCloseClicked() {
    if (!MenuManager::ButtonsReady()) return;
    // Calibrate and Reset change the offsets in memory only; they are passed on for saving here,
    // when the panel closes.
    SaveManager::SaveSettings();
    engine::PreferenceStore::Save();
    DeactivateCalibrationMenu(0);
    // Back to the controls it was opened from, as their Close goes back to the settings.
    ActivateControlsMenu(MenuGlobals::menuButtonMoveOutTime);
}

} // namespace game
