#pragma once
// The controls panel and the calibration panel on "Menu Manager": each steering axis by tilt or
// touch, climb inversion, the joystick's side, the tilt sensitivity, and the level attitude.
// A device without a tilt sensor calibrates on a controller's stick when one is connected, and
// otherwise says that there is nothing to calibrate.
#include <array>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/MenuPopup.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
} // namespace engine

namespace game {

class MenuManager;
class MenuPopupTweener;

class MenuControlsManager : public engine::Component {
  public:
    static constexpr float kCalibrationLimit = 0.7f;
    static constexpr float kMessageTime = 1.2f; // a success or reset text stays this long

    // Where the level attitude comes from on this device.
    enum class CalibrationSource { Sensor, Controller, None };

    float calibrationTimer = 0;

    static void RegisterButtonMethods();
    static CalibrationSource Source();
    // The attitude read now: the sensor, else the controller's stick taken as a tilt.
    static engine::Vector2 CurrentAttitude();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void ActivateControlsMenu(float delay);
    void DeactivateControlsMenu(float delay);
    void ActivateCalibrationMenu(float delay);
    void DeactivateCalibrationMenu(float delay);

    void OnControlsHorizontalTiltClicked();
    void OnControlsHorizontalTouchClicked();
    void OnControlsVerticalTiltClicked();
    void OnControlsVerticalTouchClicked();
    void OnControlsVerticalInvertCheckedClicked();
    void OnControlsVerticalInvertUncheckedClicked();
    void OnControlsJoystickLeftClicked();
    void OnControlsJoystickRightClicked();
    void OnControlsSensitivitySliderChange();
    void OnControlsCalibrateClicked();
    void OnCalibrationCalibrateClicked();
    void OnCalibrationResetClicked();
    void OnCalibrationCloseClicked();

    void UpdateHorizontalButtons();
    void UpdateVerticalButtons();
    void UpdateVerticalInvertButtons();
    void UpdateJoystickButtons();

  private:
    void ShowDescription();
    void ShowPair(engine::GameObject* first, engine::GameObject* second, bool firstShown);

    MenuManager* menuManager = nullptr;
    MenuPopup panelControls, panelCalibration;
    engine::Slider* sldControlsSensitivityScript = nullptr;
    engine::Label* lblCalibrationDescription = nullptr;
    engine::Button* btnCalibrationCalibrate = nullptr;
    engine::GameObject* lblControlsNoTilt = nullptr;
    engine::GameObject *btnControlsHorizontalTilt = nullptr, *btnControlsHorizontalTouch = nullptr;
    engine::GameObject *btnControlsVerticalTilt = nullptr, *btnControlsVerticalTouch = nullptr;
    engine::GameObject *btnControlsVerticalInvertChecked = nullptr, *btnControlsVerticalInvertUnchecked = nullptr;
    engine::GameObject *btnControlsJoystickLeft = nullptr, *btnControlsJoystickRight = nullptr;
};

} // namespace game
