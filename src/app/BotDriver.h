#pragma once
// Plays as a sensible player would: agrees to the terms, presses Play, lets the pilot fly, and at
// game over restarts once, then goes home and plays again. Moves only through what a player could
// press: the same button handlers the screens use.
#include "engine/input/Input.h"

namespace engine {
class World;
}

namespace app {

class BotDriver : public engine::InputSource {
public:
    static constexpr int kReactionFrames = 30;
    static constexpr int kGameOverWaitFrames = 90;

    explicit BotDriver(engine::World& world) : world(world) {}
    void SetPilot(engine::InputSource* p) { pilot = p; }
    void Poll(engine::InputState& state) override;
    int Restarts() const { return restarts; }
    int HomeVisits() const { return homes; }

private:
    void Navigate();

    engine::World& world;
    engine::InputSource* pilot = nullptr;
    std::string lastScene;
    int framesInScene = 0;
    int gameOverFrames = 0;
    int restarts = 0;
    int homes = 0;
};

} // namespace app
