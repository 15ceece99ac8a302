#pragma once
// The shop tab of the garage: twelve abilities of eight levels each, bought with coins. Each
// level is a PlayerStats counter the run reads (longer power-ups, shorter power-downs, more
// revives, cheaper repairs, sooner gems, richer fuel).
#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
class ProgressBar;
} // namespace engine

namespace game {

struct PlayerStats;
class AudioManager;

class MenuUpgradesManager : public engine::Component {
  public:
    static constexpr int kAbilityCount = 12;
    struct Ability {
        const char* name;    // the part of the scene names, e.g. "SaveMe"
        const char* handler; // e.g. "OnUpgradeSaveMeClicked"
        int PlayerStats::*counter;
    };
    static const std::array<Ability, kAbilityCount> kAbilities;

    static void RegisterButtonMethods();
    // The index of an ability by its scene name, or -1.
    static int Find(const char* name);

    void Start() override;
    void Update() override;
    // Buys the next level of ability `index`: true when it was paid for.
    bool Buy(int index);
    void Refresh(int index);

  private:
    struct Row {
        engine::ProgressBar* bar = nullptr;
        engine::Label* price = nullptr;
        engine::Button* button = nullptr;
        engine::GameObject* coin = nullptr;
    };
    void FindObjects();
    std::array<Row, kAbilityCount> rows{};
    AudioManager* audio = nullptr;
    bool found = false;
};

} // namespace game
