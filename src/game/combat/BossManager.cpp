/*
 * Runs a boss fight from the player's side: its start and end, the health panel, the banner, the
 * reward and the plane's guns. Update compares the global isInBossMode flag with last frame's
 * value, and a change calls StartBossMode or EndBossMode once. Those two mostly set flags and
 * timers, which later frames work off: parking the beaten boss after a delay, fading the banner,
 * then moving the reward panel and paying the gems. Bosses and shells are borrowed from the
 * handicap pool and handed back through PoolParking.
 */
#include "game/combat/BossManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/audio/AudioManager.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/PlaneMover.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {

constexpr float kTwoPi = 2.0f * engine::Mathf::PI;

void SetScale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale(engine::Vector3(s, s, s));
}

} // namespace

// Each boss already killed adds one kHealthPerStep, and each difficulty level adds
// kHealthPerDifficulty of them. Difficulty 2 with 3 kills gives (2 * kHealthPerDifficulty + 4) *
// kHealthPerStep; the + 1 gives the first boss on difficulty 0 one step.
float BossManager::BossStartHealth(int selectedDifficulty, int killedBossCount) {
    return (static_cast<float>(selectedDifficulty) * kHealthPerDifficulty + static_cast<float>(killedBossCount) + 1) *
           kHealthPerStep;
}

// The base is added after the division, so a planeDamage of 0 still yields kDamageBase.
float BossManager::DamagePerHit(float planeDamage) { return planeDamage / kDamageDivisor + kDamageBase; }

// May be called repeatedly: a widget already found is not searched for again, so the call from
// Start only fills gaps. Hiding happens just when a widget is first found, which keeps a later
// call from switching off something in use.
void BossManager::FindUi() {
    engine::World& world = *gameObject()->world();
    if (!panelBoss) panelBoss = world.FindIncludingInactive("panelBoss");
    if (!progBossHealth)
        progBossHealth = world.FindComponentIncludingInactive<engine::ProgressBar>("progBossHealth");
    if (!lblBoss) {
        lblBoss = world.FindComponentIncludingInactive<engine::Label>("lblBoss");
        if (lblBoss) lblBoss->alpha = 0;
    }
    if (!panelBossReward) {
        panelBossReward = world.FindIncludingInactive("panelBossReward");
        if (panelBossReward) panelBossReward->SetActive(false);
    }
    panelBossRewardTrans = panelBossReward ? panelBossReward->transform() : nullptr;
    if (!lblBossRewardValue)
        lblBossRewardValue = world.FindComponentIncludingInactive<engine::Label>("lblBossRewardValue");
    if (!lblBossWarningObj) {
        lblBossWarningObj = world.FindIncludingInactive("lblBossWarning");
        if (lblBossWarningObj) lblBossWarningObj->SetActive(false);
    }
    lblBossWarningTrans = lblBossWarningObj ? lblBossWarningObj->transform() : nullptr;
    lblBossWarning = lblBossWarningObj ? lblBossWarningObj->GetComponent<engine::Label>() : nullptr;
    // Room for the banner's and the reward's texts up front, so a fight allocates none.
    if (lblBossWarning) lblBossWarning->text.reserve(kTextReserve);
    if (lblBossRewardValue) lblBossRewardValue->text.reserve(kTextReserve);
}

void BossManager::Awake() {
    FindUi();
    SetBossHealthBarValue(1);
    if (panelBoss) panelBoss->SetActive(false);
}

void BossManager::Start() {
    FindUi(); // the layout may have been built after this component
    engine::World& world = *gameObject()->world();
    if (engine::GameObject* o = world.Find("Input Manager")) inputManager = o->GetComponent<InGameInputManager>();
    audioManager = AudioManager::Find();
    if (engine::GameObject* main = world.FindIncludingInactive("Main Manager"))
        handicapPoolManager = main->GetComponent<HandicapPoolManager>();
    FindPlane();
}

// Update calls this every frame. The early return skips the gun lookups and, above all, keeps a
// second pair of flashes from being instantiated on the same plane.
bool BossManager::FindPlane() {
    if (planeObjTrans && plane.planeObjTrans == planeObjTrans) return true;
    if (!plane.IsPlaneAvailable(*gameObject()->world())) return false;
    planeObjTrans = plane.planeObjTrans;
    planeMover = plane.planeMover;
    ammo1Trans = planeObjTrans->Find("Ammo1");
    ammo2Trans = planeObjTrans->Find("Ammo2");
    // Two muzzle flashes, made once per run when the plane is first seen.
    auto flash = [this](engine::Transform* gun) -> engine::GameObject* {
        // A missing gun point or template gives a null flash, which FireGuns accepts: the shot is
        // fired without one.
        if (!gun || muzzleEffectTemplate.empty()) return nullptr;
        engine::GameObject* copy =
            gameObject()->world()->Instantiate(muzzleEffectTemplate, engine::Vector3(0), engine::Quat::Identity(), gun);
        if (!copy) return nullptr;
        copy->transform()->SetLocalPosition(engine::Vector3(0));
        copy->transform()->SetLocalRotation(engine::Quat::Identity());
        copy->SetActive(false);
        return copy;
    };
    muzzleEffect1 = flash(ammo1Trans);
    muzzleEffect2 = flash(ammo2Trans);
    return true;
}

// Takes a fraction of full health. Values outside 0 to 1 are clamped, so a final hit that
// overshoots shows an empty bar.
void BossManager::SetBossHealthBarValue(float val) {
    if (progBossHealth) progBossHealth->value = std::clamp(val, 0.0f, 1.0f);
}

void BossManager::DeactivateAmmo(engine::Transform* ammoTrans) {
    if (ammoTrans) PoolParking::Park(ammoTrans->gameObject());
}

void BossManager::Update() {
    const float dt = engine::Time::deltaTime();
    FindPlane();
    const bool inBossMode = Globals::gameStats.isInBossMode;
    // Acts only on a change of mode. oldIsInBossMode is written at the end of the frame from the
    // same sampled value, so a switch made during the frame is still noticed on the next one.
    if (inBossMode != oldIsInBossMode) {
        if (inBossMode) {
            bossModeElapsedTime = 0;
            StartBossMode();
        } else {
            EndBossMode();
        }
    }
    if (inBossMode) {
        bossModeElapsedTime += dt;
        if (lblBoss) lblBoss->alpha = std::sin(sinTimer);
        sinTimer += kPulseRate * dt;
        // Wrapping keeps the phase small without a visible jump, since sine repeats: 6.30 becomes
        // about 0.017.
        if (sinTimer >= kTwoPi) sinTimer = std::fmod(sinTimer, kTwoPi);
    }
    if (destroyBoss) {
        // The boss stays in the scene for kDestroyBossDelay after the fight, which leaves time for
        // its death to play out.
        destroyBossTimer += dt;
        if (destroyBossTimer >= kDestroyBossDelay) ParkActiveBoss();
    }
    // The reward waits for the cease-fire text to fade: they share the middle of the screen.
    if (showingBossReward && !showBossWarning) UpdateReward(dt);
    UpdateGuns(dt);
    if (showBossWarning) UpdateWarning(dt);
    oldIsInBossMode = inBossMode;
}

void BossManager::ParkActiveBoss() {
    if (activeBoss) PoolParking::Park(activeBoss);
    // Cleared even when there is no boss, so the countdown ends either way.
    destroyBoss = false;
    destroyBossTimer = 0;
}

void BossManager::StartBossMode() {
    showBossWarning = true;
    if (panelBoss && !panelBoss->activeSelf()) {
        panelBoss->SetActive(true);
        SetBossHealthBarValue(1);
        sinTimer = 0;
    }
    // A boss from the last fight may still be waiting out its delay. Parking it now also cancels
    // the countdown, which would otherwise run on and park the boss of this new fight.
    if (destroyBoss) ParkActiveBoss();
    if (audioManager) {
        audioManager->InGameMusicStop();
        audioManager->InGameMusic2Play();
    }
    Globals::selectedPlane.shieldMode = ShieldMode::NoShield;
    activeBoss = handicapPoolManager ? handicapPoolManager->TakeBoss() : nullptr;
    if (!activeBoss) {
        engine::Log::Warning("boss fight without a boss in the pool");
        return;
    }
    // A boss still standing from an earlier fight starts over.
    activeBoss->SetActive(false);
    // The switch-off above makes a standing boss run OnDisable, which clears its initialized flag;
    // once on again, its next Update goes through Activate.
    activeBoss->SetActive(true);
}

void BossManager::EndBossMode() {
    if (panelBoss) panelBoss->SetActive(false);
    if (audioManager) {
        audioManager->InGameMusic2Stop();
        audioManager->InGameMusicPlay();
    }
    destroyBossTimer = 0;
    destroyBoss = true;
    // When the game is over the player did not win the fight, so no kill, banner or reward
    // follows. The panel, the music and the parking of the boss have been dealt with by then.
    if (Globals::gameState == GameState::Over) return;
    showBossWarning = true;
    GameStats& stats = Globals::gameStats;
    // Must come before the reward text is set, because the new count is also the number of gems
    // shown and paid: the third boss gives 3.
    stats.killedBossCount += 1;
    PlayerStats::Add(Globals::playerStats.lifetimeKilledBossCount, 1);
    CombatTally::bossesKilled += 1;
    if (audioManager) audioManager->BossKillPlay();
    if (handleBossKill) handleBossKill();
    bossRewardInMidTimer = 0;
    bossRewardState = BossRewardState::MovingMid;
    if (lblBossRewardValue) lblBossRewardValue->text = std::to_string(stats.killedBossCount);
    if (panelBossRewardTrans) {
        // The panel was left at the right edge by the previous reward, so it goes back to the
        // centre at its smallest size.
        panelBossRewardTrans->SetLocalPosition(engine::Vector3(0));
        SetScale(panelBossRewardTrans, kRewardMinScale);
    }
    if (panelBossReward) panelBossReward->SetActive(true);
    showingBossReward = true;
}

// Moves the reward panel in three stages: up to kRewardMidY while growing, a rest of
// kRewardInMidTime, then right to the screen edge while shrinking. The gems are paid on arrival,
// not when the boss dies.
void BossManager::UpdateReward(float dt) {
    engine::Vector3 p = panelBossRewardTrans ? panelBossRewardTrans->localPosition() : engine::Vector3(0);
    const float end = Globals::screenManager.uiScreenRight - kRewardEdgeInset;
    switch (bossRewardState) {
    case BossRewardState::MovingMid:
        p.y += kRewardRiseSpeed * dt;
        if (p.y >= kRewardMidY - kArrivalSlack) {
            p.y = kRewardMidY;
            bossRewardState = BossRewardState::InMid;
        }
        SetScale(panelBossRewardTrans, std::max(kRewardMinScale, p.y / kRewardMidY));
        break;
    case BossRewardState::InMid:
        bossRewardInMidTimer += dt;
        if (bossRewardInMidTimer >= kRewardInMidTime) bossRewardState = BossRewardState::MovingEnd;
        break;
    case BossRewardState::MovingEnd:
        // The speed follows the screen width, so crossing from the centre to the edge takes about
        // half a second on any screen.
        p.x += 2 * Globals::screenManager.uiScreenRight * dt;
        if (p.x >= end - kArrivalSlack) {
            if (audioManager) audioManager->GemPickPlay();
            const int gems = Globals::gameStats.killedBossCount;
            Globals::gameStats.pickedGem += gems;
            PlayerStats::Add(Globals::playerStats.totalGems, gems);
            PlayerStats::Add(Globals::playerStats.lifetimeGems, gems);
            bossRewardState = BossRewardState::MovingMid;
            // Ends the calls from Update, so the gems are paid once per reward.
            showingBossReward = false;
            if (panelBossReward) panelBossReward->SetActive(false);
            p.x = end;
        }
        // Size falls with the distance covered, for example 0.5 halfway if kRewardMinScale is
        // lower. The test on end avoids dividing by zero when the inset takes up the whole half
        // screen.
        SetScale(panelBossRewardTrans, end > 0 ? std::max(kRewardMinScale, 1 - p.x / end) : kRewardMinScale);
        break;
    }
    if (panelBossRewardTrans) panelBossRewardTrans->SetLocalPosition(p);
}

void BossManager::UpdateGuns(float dt) {
    // The timer also runs while the trigger is up, so the first touch after a pause of at least
    // planeAmmoLaunchInterval fires at once.
    planeAmmoLaunchElapsedTime += dt;
    if (Globals::gameStats.isInBossMode && Globals::selectedPlane.isAlive && Globals::gameState == GameState::Playing &&
        inputManager && inputManager->screenFireTouched && planeAmmoLaunchElapsedTime >= planeAmmoLaunchInterval) {
        FireGuns();
        planeAmmoLaunchElapsedTime = 0;
    }
    if (!handicapPoolManager) return;
    // Adding the plane's own speed keeps the shells pulling ahead however fast it flies. The loop
    // below runs outside boss mode too, so shells still in the air when a fight ends fly on until
    // they are out of range.
    const float step = ((planeMover ? planeMover->speed : 0) + kAmmoSpeedBonus) * dt;
    const engine::Vector3 planePos = planeObjTrans ? planeObjTrans->position() : engine::Vector3(0);
    for (engine::GameObject* shell : handicapPoolManager->planeAmmoPool) {
        if (!shell->activeSelf()) continue;
        engine::Transform* t = shell->transform();
        t->SetPosition(t->position() + t->forward() * step);
        // Range is measured from the plane's present position, not from where the shell was fired.
        if (engine::Vec::SqrMagnitude(t->position() - planePos) > kAmmoRangeSquared) DeactivateAmmo(t);
    }
}

void BossManager::FireGuns() {
    if (!handicapPoolManager || !planeMover) return;
    if (audioManager) audioManager->PlaneAmmoFirePlay();
    const engine::Quaternion facing = engine::Quat::LookRotation(planeMover->lookDirection);
    const bool flashes = Globals::graphicsQuality != GraphicsQuality::Low;
    struct Gun { engine::Transform* point; engine::GameObject* flash; };
    for (const Gun& gun : {Gun{ammo1Trans, muzzleEffect1}, Gun{ammo2Trans, muzzleEffect2}}) {
        engine::GameObject* shell = handicapPoolManager->TakePlaneAmmo();
        // An empty pool ends the salvo, so the second gun can stay silent after the first has
        // fired.
        if (!shell) return;
        // The shell starts over from the gun, whether or not it was still flying.
        shell->SetActive(false);
        // Without a gun point the shell leaves from the plane's own position.
        shell->transform()->SetPosition(gun.point ? gun.point->position() : planeObjTrans->position());
        shell->transform()->SetRotation(facing);
        shell->SetActive(true);
        CombatTally::planeShellsFired += 1;
        if (flashes && gun.flash) {
            gun.flash->SetActive(false);
            gun.flash->SetActive(true);
        }
    }
}

void BossManager::UpdateWarning(float dt) {
    if (!lblBossWarningObj || !lblBossWarning) {
        // The flag must be dropped even when there is no label to show, because Update holds the
        // reward back for as long as it is set.
        showBossWarning = false;
        return;
    }
    // An inactive label marks the first frame of a banner, so colour, size and text are set up
    // once and then left to fade.
    if (!lblBossWarningObj->activeSelf()) {
        lblBossWarning->color = engine::Color(1, 0, 0, 1);
        lblBossWarning->alpha = 1;
        SetScale(lblBossWarningTrans, 1);
        lblBossWarning->text =
            Globals::gameStats.isInBossMode ? LanguageHelper::GetFireAtWillText() : LanguageHelper::GetCeaseFireText();
        lblBossWarningObj->SetActive(true);
    }
    // Alpha drops by 1 per second from 1, so the banner lasts no longer than about a second while
    // it grows.
    lblBossWarning->alpha = std::max(0.0f, lblBossWarning->alpha - dt);
    const float s = lblBossWarningTrans->localScale().x + kWarningGrowth * dt;
    SetScale(lblBossWarningTrans, s);
    if (lblBossWarning->alpha <= kWarningHideAlpha) {
        lblBossWarningObj->SetActive(false);
        showBossWarning = false;
    }
}

} // namespace game
