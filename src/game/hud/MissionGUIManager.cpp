/*
 * Runs a results pass for the mission panel: completed missions are swapped, experience, level and
 * rank are computed and saved, and then a chain of tweens and coroutines plays the outcome.
 * HandleCompletedMissions starts it, and the experience bar's completion callback either ends the
 * pass or leads into the level-up award. Closing that award ends the pass or starts the rank-up
 * award, whose own close ends it. The steps share the before and after values that
 * HandleLevelArithmetic stores, since the player's stats already hold the final figures while the
 * old ones are still on screen. SetButtonsEnabled(true) is the common end of these paths: it
 * releases the registered buttons and brings up the video offer if one was asked for.
 */
#include "game/hud/MissionGUIManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/hud/HudCounter.h"
#include "game/hud/PanelShaker.h"
#include "game/hud/Sparkles.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/MessageBoxManager.h"
#include "game/missions/MissionManager.h"
#include "game/save/SaveManager.h"
#include "game/services/NxVideoManager.h"

namespace game {

namespace {

// A component on the named object, active or not.
void SetShown(engine::GameObject* o, bool shown) {
    // A null object is accepted, so a scene without some of these widgets still works. SetActive
    // is called just when the state really changes.
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Does nothing when the object is null or carries no UIWidget.
void SetAlpha(engine::GameObject* o, float alpha) {
    if (auto* w = o ? o->GetComponent<engine::UIWidget>() : nullptr) w->alpha = alpha;
}

// Both award close handlers ask this first, so a click or back key during a menu transition is
// ignored.
bool ButtonsReady() {
    return MenuGlobals::menuButtonMode == MenuButtonMode::Ready;
}

} // namespace

// Looks up the scene objects first, because the hiding and the first fill below work on the
// pointers FindObjects stores. hasTiredPanel and backdropName are read during that lookup, so a
// screen that changes them must do so before this runs.
void MissionGUIManager::Awake() {
    engine::World& world = *gameObject()->world();
    missionManager = MissionManager::Find(world);
    audioManager = AudioManager::Find();
    FindObjects(world);
    for (engine::GameObject* o : {panelLevelAward, panelRankAward, panelTransparency2, panelTired})
        SetShown(o, false);
    for (engine::GameObject* badge : imgPopupMenuRank)
        SetShown(badge, false);
    if (lblPopupMenuMultiplierValue)
        HudCounter::Write(lblPopupMenuMultiplierValue->text, HudCounter::Kind::Multiplier,
                          Globals::playerStats.scoreMultiplier);
    UpdateActiveMissions();
    UpdateLevelPanel();
}

// Lookups include inactive objects, so panels that are hidden at this point are still found. A
// name missing from the scene leaves a null pointer, which the code using it checks for.
void MissionGUIManager::FindObjects(engine::World& world) {
    panelTransparency2 = world.FindIncludingInactive(backdropName);
    for (int i = 0; i < kSlots; ++i) {
        // Slots count from 0 in code but from 1 in the scene: slot 0 reads
        // "lblPopupMenuObjective1Current".
        const std::string n = std::to_string(i + 1);
        lblObjectiveCurrent[i] =
            world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuObjective" + n + "Current");
        progObjectiveCurrent[i] = world.FindComponentIncludingInactive<engine::ProgressBar>(
            "progPopupMenuObjective" + n + "Current");
        imgObjectiveCurrentOk[i] = world.FindIncludingInactive("imgPopupMenuObjective" + n + "CurrentOk");
        panelObjectiveCurrent[i] = world.FindIncludingInactive("panelPopupMenuObjective" + n + "Current");
        lblObjectiveNew[i] =
            world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuObjective" + n + "New");
        panelObjectiveNew[i] = world.FindIncludingInactive("panelPopupMenuObjective" + n + "New");
    }
    lblPopupMenuLevelValue = world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuLevelValue");
    // Taken before any animation has touched the label. SetLevelScale multiplies this stored
    // scale, so a value captured in the middle of a tween would distort the label from then on.
    if (lblPopupMenuLevelValue)
        lblPopupMenuLevelValueInitialScale = lblPopupMenuLevelValue->transform()->localScale();
    progPopupMenuLevel = world.FindComponentIncludingInactive<engine::ProgressBar>("progPopupMenuLevel");
    panelLevelAward = world.FindIncludingInactive("panelLevelAward");
    // The garage and the run answer the back key over an award themselves.
    levelAwardPopup = MenuPopup(world, MenuPopupPanel::LevelAward, nullptr, {});
    lblLevelAwardCoinValue = world.FindComponentIncludingInactive<engine::Label>("lblLevelAwardCoinValue");
    lblLevelAwardText = world.FindComponentIncludingInactive<engine::Label>("lblLevelAwardText");
    if (engine::GameObject* rank = world.FindIncludingInactive("panelPopupMenuRank"))
        panelPopupMenuRankTrans = rank->transform();
    lblPopupMenuRank = world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuRank");
    // Badges run from rank 0 through kMaxRank inclusive, 21 in all, which is why the array has
    // kMaxRank + 1 entries.
    for (int r = 0; r <= kMaxRank; ++r)
        imgPopupMenuRank[r] = world.FindIncludingInactive("imgPopupMenuRank" + std::to_string(r));
    panelRankAward = world.FindIncludingInactive("panelRankAward");
    rankAwardPopup = MenuPopup(world, MenuPopupPanel::RankAward, nullptr, {});
    lblRankAwardCoinValue = world.FindComponentIncludingInactive<engine::Label>("lblRankAwardCoinValue");
    lblRankAwardGemValue = world.FindComponentIncludingInactive<engine::Label>("lblRankAwardGemValue");
    lblRankAwardText1 = world.FindComponentIncludingInactive<engine::Label>("lblRankAwardText1");
    lblRankAwardText2 = world.FindComponentIncludingInactive<engine::Label>("lblRankAwardText2");
    lblPopupMenuMultiplierValue =
        world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuMultiplierValue");
    if (engine::GameObject* panel = world.FindIncludingInactive("Panel")) panelShaker = panel->GetComponent<PanelShaker>();
    sparkles = world.FindComponentIncludingInactive<Sparkles>("Sparkles");
    if (hasTiredPanel) {
        panelTired = world.FindIncludingInactive("panelTired");
        panelTiredTweener = panelTired ? panelTired->GetComponent<MenuPopupTweener>() : nullptr;
    }
    // Binds a named button to a member handler and skips buttons the scene lacks. The lambda keeps
    // a raw this, so the component has to outlive clicks on these buttons.
    auto wire = [&](const char* name, void (MissionGUIManager::*handler)()) {
        if (auto* b = world.FindComponentIncludingInactive<engine::Button>(name))
            b->onClick = [this, handler] { (this->*handler)(); };
    };
    wire("btnLevelAwardClose", &MissionGUIManager::OnLevelAwardCloseClicked);
    wire("btnRankAwardClose", &MissionGUIManager::OnRankAwardCloseClicked);
    wire("btnTiredWatch", &MissionGUIManager::OnTiredWatchClicked);
}

// Null keeps the burst found in the scene. FindObjects assigns sparkles unconditionally, so a call
// made before Awake is overwritten.
void MissionGUIManager::SetSparkles(Sparkles* sprk) {
    if (sprk) sparkles = sprk;
}

// Null is dropped here because SetButtonsEnabled dereferences the entries without a check. The
// pointers are not owned and must stay valid as long as passes can run. A button added during a
// pass is not disabled until the next one starts.
void MissionGUIManager::AddButtonToDisable(engine::Button* button) {
    if (button) buttonsToDisable.push_back(button);
}

// --- panels ---

void MissionGUIManager::SetMissionRow(int slot) {
    const Mission* m = missionManager ? missionManager->ActiveMission(slot) : nullptr;
    // An empty slot returns early and its row keeps whatever it showed before.
    if (!m) return;
    if (lblObjectiveCurrent[slot])
        lblObjectiveCurrent[slot]->text = LanguageHelper::GetMissionText(m->missionType, m->targetCount);
    // The cast makes this a float division: 3 of 4 gives 0.75, where integers would give 0. A
    // target of zero shows an empty bar instead of dividing by it, and counts beyond the target
    // stop at a full bar.
    if (progObjectiveCurrent[slot])
        progObjectiveCurrent[slot]->value =
            m->targetCount > 0 ? std::clamp(static_cast<float>(m->currentCount) / m->targetCount, 0.0f, 1.0f)
                               : 0;
    SetShown(imgObjectiveCurrentOk[slot], m->isCompleted);
    SetAlpha(imgObjectiveCurrentOk[slot], 1);
    SetShown(panelObjectiveCurrent[slot], true);
    // AnimateSlot leaves the old panel transparent, shifted sideways and inactive. Restoring
    // alpha, position and visibility here lets the row show its current mission again after a
    // pass.
    SetAlpha(panelObjectiveCurrent[slot], 1);
    if (panelObjectiveCurrent[slot]) panelObjectiveCurrent[slot]->transform()->SetLocalPosition({0, 0, 0});
    SetShown(panelObjectiveNew[slot], false);
}

void MissionGUIManager::UpdateActiveMissions() {
    for (int slot = 0; slot < kSlots; ++slot)
        SetMissionRow(slot);
}

void MissionGUIManager::SetLevelValue(int level) {
    if (lblPopupMenuLevelValue) LanguageHelper::WriteNumber(lblPopupMenuLevelValue->text, level);
}

// Needs expToNextLevel to be set beforehand; while it is zero the bar is left untouched.
void MissionGUIManager::SetBar(int exp) {
    if (progPopupMenuLevel && expToNextLevel > 0)
        progPopupMenuLevel->value = std::clamp(static_cast<float>(exp) / expToNextLevel, 0.0f, 1.0f);
}

// Shows the stats as they stand, without animation. The requirement is computed before SetBar,
// which divides by it. Calling this while the bar is filling after a level-up would replace
// expToNextLevel with the new level's figure and make the running tween draw wrong fractions.
void MissionGUIManager::UpdateLevelPanel() {
    const PlayerStats& stats = Globals::playerStats;
    expToNextLevel = Utility::CalculateExpToNextLevel(stats.level);
    SetLevelValue(stats.level);
    SetBar(stats.experience);
    UpdateRankPanel(stats.rank);
    if (lblPopupMenuMultiplierValue)
        HudCounter::Write(lblPopupMenuMultiplierValue->text, HudCounter::Kind::Multiplier,
                          stats.scoreMultiplier);
}

void MissionGUIManager::UpdateRankPanel(int rank) {
    // Out-of-range ranks fall back to the nearest badge: 25 shows badge 20 and -1 shows badge 0.
    int shown = std::clamp(rank, 0, kMaxRank);
    for (int r = 0; r <= kMaxRank; ++r)
        SetShown(imgPopupMenuRank[r], r == shown);
    if (lblPopupMenuRank) lblPopupMenuRank->text = LanguageHelper::GetRankText(shown);
}

// --- the pass ---

void MissionGUIManager::SetButtonsEnabled(bool enabled) {
    for (engine::Button* b : buttonsToDisable)
        b->isEnabled = enabled;
    isPassRunning = !enabled;
    // The video offer belongs to the end of a pass, so disabling the buttons stops here, as does a
    // pass started without the offer.
    if (!enabled || !showTiredPanel) return;
    // Permits one payment per offer; OnVideoCompleted clears it again when it pays.
    isVideoAwardPermitted = true;
    MenuGlobals::BeginTransition(0);
    SetShown(panelTired, true);
    if (panelTiredTweener) panelTiredTweener->MoveIn();
}

// Swaps the mission data at once but writes the new text into the hidden "New" label, so the old
// row stays readable until AnimateSlot slides it away. The marks in replacedSlots tell
// HandleCompletedMissions which slots to animate.
int MissionGUIManager::ReplaceCompletedMissions() {
    int count = 0;
    // Cleared before the manager check, so a pass without a mission manager cannot animate slots
    // marked by an earlier pass.
    replacedSlots.fill(false);
    if (!missionManager) return 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Mission* m = missionManager->ActiveMission(slot);
        if (!m || !m->isCompleted) continue;
        int next = missionManager->GetNextAvailableMissionIndex();
        const Mission& fresh = missionManager->missionList[static_cast<size_t>(next)];
        if (lblObjectiveNew[slot])
            lblObjectiveNew[slot]->text =
                LanguageHelper::GetMissionText(fresh.missionType, fresh.targetCount);
        // Stored inside the loop, so the active list already holds this replacement when the next
        // completed slot asks for a mission.
        missionManager->activeMissionList[static_cast<size_t>(slot)] = next;
        replacedSlots[slot] = true;
        ++count;
    }
    return count;
}

void MissionGUIManager::OnDestroy() {
    // The registered callback captures this, so it has to be removed before the component goes
    // away.
    if (videoCompleteEventRegistered) NxVideoManager::remove_videoCompleted(videoCompleteToken);
    videoCompleteEventRegistered = false;
}

void MissionGUIManager::HandleCompletedMissions(float delay, bool showTired) {
    showTiredPanel = showTired;
    // The flag keeps repeated passes from registering a second callback, which would run the
    // completion handler twice for one video.
    if (showTired && !videoCompleteEventRegistered) {
        videoCompleteToken =
            NxVideoManager::add_videoCompleted([this] { OnVideoCompleted(NxVideoManager::HasWatchedCompletely()); });
        videoCompleteEventRegistered = true;
    }
    SetButtonsEnabled(false);
    completedInPass = ReplaceCompletedMissions();
    // Start times add up over the replaced slots. With a delay of 0.5 and slots 0 and 2 replaced,
    // slot 0 starts at 0.5, slot 2 at 2.5 and the experience bar at 4.0. With nothing replaced the
    // bar starts after the plain delay.
    float d = delay;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!replacedSlots[slot]) continue;
        AnimateSlot(slot, d);
        d += slot < kSlots - 1 ? kSlotStep : kLastSlotStep;
    }
    HandleLevel(d, completedInPass);
}

// Done mark in, the finished mission out, its successor in; on game time from the pass's start.
void MissionGUIManager::AnimateSlot(int slot, float delay) {
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    engine::GameObject* ok = imgObjectiveCurrentOk[slot];
    engine::GameObject* current = panelObjectiveCurrent[slot];
    engine::GameObject* fresh = panelObjectiveNew[slot];
    SetShown(ok, false);
    // From the slot's start the mark grows from 0 to 0.45 s, the old panel leaves from 0.8 to 1.25
    // s and the new one arrives from 1.3 to 1.75 s. The last slot's step is 1.5 s, so the bar
    // begins filling shortly before that panel settles.
    engine::Tween& mark = tweens.Value(gameObject(), 0, 1, kPanelMoveTime);
    mark.delay = delay + kOkMarkAt;
    mark.ease = engine::EaseType::EaseOutBack;
    mark.name = "MissionOkMoveIn";
    mark.onStart = [ok] { SetShown(ok, true); };
    mark.onUpdate = [ok](float v) {
        // The floor keeps the scale from reaching zero at the first step of the tween.
        if (ok) ok->transform()->SetLocalScale({std::max(v, 0.01f), std::max(v, 0.01f), 1});
    };
    engine::Tween& out = tweens.Value(gameObject(), 0, 1, kPanelMoveTime);
    out.delay = delay + kPanelOutAt;
    out.ease = engine::EaseType::EaseInQuad;
    out.name = "MissionPanelMoveOut";
    out.onUpdate = [current](float v) {
        SetAlpha(current, 1 - v);
        if (current) current->transform()->SetLocalPosition({v * kPanelSlide, 0, 0});
    };
    out.onComplete = [current] { SetShown(current, false); };
    // This tween runs from 1 down to 0, so the panel travels from -90 to 0 while its alpha rises
    // from 0 to 1. It enters from the side opposite to the one the old panel leaves by.
    engine::Tween& in = tweens.Value(gameObject(), 1, 0, kPanelMoveTime);
    in.delay = delay + kNewPanelAt;
    in.ease = engine::EaseType::EaseOutQuad;
    in.name = "MissionPanelMoveIn";
    in.onStart = [fresh] { SetShown(fresh, true); };
    in.onUpdate = [fresh](float v) {
        SetAlpha(fresh, 1 - v);
        if (fresh) fresh->transform()->SetLocalPosition({-v * kPanelSlide, 0, 0});
    };
}

// Stores the before and after values for the animations and writes the final ones straight into
// the player's stats. Run it once per pass, since a second call would add the gain and awards
// again.
void MissionGUIManager::HandleLevelArithmetic(int score, int numCompletedMissions) {
    PlayerStats& stats = Globals::playerStats;
    levelBefore = stats.level;
    expBefore = stats.experience;
    expToNextLevel = Utility::CalculateExpToNextLevel(levelBefore);
    // The product is formed before the division, so less is lost to rounding: two missions at a
    // requirement of 1004 give 2008 / 5 = 401, while dividing first would give 400. The 64-bit
    // type keeps the product and the sum from overflowing.
    const long long gain = static_cast<long long>(score) + static_cast<long long>(numCompletedMissions) *
                                                               expToNextLevel / kMissionShareOfLevel;
    const long long reached = expBefore + gain;
    isLevelUp = reached >= expToNextLevel;
    // A pass raises the level by one at most, and the new level starts at zero. With 800 of 1000
    // and a gain of 700, the bar runs from 800 to 1000, the level goes up by one and experience
    // becomes 0.
    if (isLevelUp) {
        expAnimateTo = expToNextLevel;
        levelAfter = levelBefore + 1;
        expAfter = 0;
    } else {
        expAnimateTo = expAfter = static_cast<int>(std::max(reached, 0LL));
        levelAfter = levelBefore;
    }
    rankBefore = stats.rank;
    // A rank needs a level-up that lands on a multiple of three: going from 5 to 6 qualifies, 6 to
    // 7 does not. At kMaxRank levels still rise but the rank stays.
    isRankUp = isLevelUp && stats.rank < kMaxRank && levelAfter % kRankEveryLevels == 0;
    rankAfter = isRankUp ? stats.rank + 1 : stats.rank;
    stats.experience = expAfter;
    stats.level = levelAfter;
    stats.rank = rankAfter;
    // Derived from the rank, so rank 4 gives a multiplier of 14.
    stats.scoreMultiplier = rankAfter + kMultiplierBase;
    if (isLevelUp) {
        // The pop-up later recomputes this amount from the same levelAfter just to display it. The
        // coins are credited here and not when the award is closed.
        int coins = Utility::CalculateLevelAwardCoin(levelAfter);
        PlayerStats::Add(stats.totalCoins, coins);
        PlayerStats::Add(stats.lifetimeCoins, coins);
    }
    if (isRankUp) {
        int coins = Utility::CalculateRankAwardCoin(rankAfter);
        int gems = Utility::CalculateRankAwardGem(rankAfter);
        PlayerStats::Add(stats.totalCoins, coins);
        PlayerStats::Add(stats.lifetimeCoins, coins);
        PlayerStats::Add(stats.totalGems, gems);
        PlayerStats::Add(stats.lifetimeGems, gems);
    }
}

// Everything the pass earned reaches permanent storage before the first animation, so a
// player who leaves mid-animation keeps it all.
void MissionGUIManager::SaveProgress() {
    // Must follow both ReplaceCompletedMissions and HandleLevelArithmetic, as those write the
    // mission list and the stats saved here.
    SaveManager::SavePlayerStats();
    if (missionManager) missionManager->Save();
    SaveManager::SaveAllGameData();
}

void MissionGUIManager::HandleLevel(float delay, int numCompletedMissions) {
    const int score = countsRunScore ? static_cast<int>(Globals::gameStats.score) : 0;
    HandleLevelArithmetic(score, numCompletedMissions);
    SaveProgress();
    // The stats now hold the results, so the panel is set back to the old level, experience and
    // rank for the animation to start from.
    SetLevelValue(levelBefore);
    SetLevelScale(1);
    SetBar(expBefore);
    UpdateRankPanel(rankBefore);
    // The fill time follows the share of the bar covered: 800 to 1000 of 1000 is 0.2, so 0.4 s at
    // 2 s for a full bar. The 0.01 s minimum keeps a valid duration when nothing was gained, and
    // the pass depends on this tween's completion to continue.
    const float span =
        static_cast<float>(expAnimateTo - expBefore) / static_cast<float>(std::max(expToNextLevel, 1));
    engine::Tween& bar = gameObject()->world()->Tweens().Value(gameObject(), static_cast<float>(expBefore),
                                                               static_cast<float>(expAnimateTo),
                                                               std::max(span * kFullBarTime, 0.01f));
    bar.delay = delay;
    bar.ease = engine::EaseType::Linear;
    bar.name = "ExperienceGainBar";
    bar.onUpdate = [this](float v) { OnExperienceGainBarUpdate(v); };
    bar.onComplete = [this] { OnExperienceGainBarComplete(); };
}

void MissionGUIManager::OnExperienceGainBarUpdate(float v) {
    if (progPopupMenuLevel && expToNextLevel > 0)
        progPopupMenuLevel->value = std::clamp(v / expToNextLevel, 0.0f, 1.0f);
}

void MissionGUIManager::OnExperienceGainBarComplete() {
    if (!isLevelUp) {
        SetBar(expAfter);
        SetButtonsEnabled(true);
        return;
    }
    SetShown(panelLevelAward, true);
    // Set before the level number animates, so IsAwardUp already reports the award while the
    // pop-up is still to open.
    MenuGlobals::isPanelLevelAwardActive = true;
    engine::Tween& out =
        gameObject()->world()->Tweens().Value(gameObject(), 1, kLevelOutScale, kLevelOutTime);
    out.ease = engine::EaseType::EaseInBack;
    out.name = "LevelValueMoveOut";
    out.onUpdate = [this](float v) { OnLevelValueMoveOutUpdate(v); };
    out.onComplete = [this] { OnLevelValueMoveOutComplete(); };
}

void MissionGUIManager::SetLevelScale(float factor) {
    if (!lblPopupMenuLevelValue) return;
    // Scales from the stored initial size and not the current one, so repeated tween steps do not
    // compound.
    engine::Vector3 s = lblPopupMenuLevelValueInitialScale * std::max(factor, kLevelOutScale);
    lblPopupMenuLevelValue->transform()->SetLocalScale(s);
}

void MissionGUIManager::OnLevelValueMoveOutUpdate(float v) {
    SetLevelScale(v);
}

void MissionGUIManager::OnLevelValueMoveOutComplete() {
    // The number and the bar change while the label is shrunk to a hundredth of its size, which
    // hides the swap. The label then drops in from 15 times its size.
    SetBar(expAfter);
    SetLevelValue(levelAfter);
    engine::Tween& in = gameObject()->world()->Tweens().Value(
        gameObject(), kLevelPopScale, 1, MenuGlobals::menuButtonMoveInTime / kLevelInDivisor);
    in.ease = engine::EaseType::EaseInQuad;
    in.name = "LevelValueMoveIn";
    in.onUpdate = [this](float v) { OnLevelValueMoveInUpdate(v); };
    in.onComplete = [this] { StartCoroutine(OnLevelValueMoveInComplete(), "OnLevelValueMoveInComplete"); };
}

void MissionGUIManager::OnLevelValueMoveInUpdate(float v) {
    SetLevelScale(v);
}

// The award lands: sparkles on its figure, a knock and a boom, the panel shaken.
void MissionGUIManager::PlayLanding(const engine::UIWidget* target) {
    if (sparkles) sparkles->Play(target);
    if (panelShaker) panelShaker->shakeIntensity = PanelShaker::kShakeIntensity;
    // Sparkles and shake come before this check, so they still play without an audio manager.
    if (!audioManager) return;
    audioManager->HitPlay();
    audioManager->ExplosionPlay();
}

void MissionGUIManager::SetBackdrop(bool inFront) {
    SetShown(panelTransparency2, inFront);
}

engine::Routine MissionGUIManager::OnLevelValueMoveInComplete() {
    // Sets the exact resting size before the sparkles are aimed at the label.
    SetLevelScale(1);
    PlayLanding(lblPopupMenuLevelValue);
    co_await engine::WaitForSeconds{kAwardWait};
    SetBackdrop(true);
    if (lblLevelAwardText) lblLevelAwardText->text = LanguageHelper::GetLevelAwardText(levelAfter);
    if (lblLevelAwardCoinValue)
        LanguageHelper::WriteNumber(lblLevelAwardCoinValue->text,
                                    Utility::CalculateLevelAwardCoin(levelAfter));
    levelAwardPopup.Open(0);
    // Turned on once the pop-up has been told to open; until then the close handler ignores
    // clicks, even though the award already counts as active.
    levelAwardIn = true;
    co_await engine::WaitForSeconds{kAwardSoundWait};
    if (audioManager) audioManager->LevelUpPlay();
}

bool MissionGUIManager::IsAwardUp() const {
    return MenuGlobals::isPanelLevelAwardActive || MenuGlobals::isPanelRankAwardActive;
}

// The close acts once the pop-up has landed: closed on its way in (the back key can come at
// any moment), it would land afterwards with nothing left to close it and the backdrop up.
void MissionGUIManager::OnLevelAwardCloseClicked() {
    if (!ButtonsReady() || !MenuGlobals::isPanelLevelAwardActive || !levelAwardIn) return;
    // Cleared first, so a second click cannot close the pop-up again or start the rank animation
    // twice.
    levelAwardIn = false;
    SetBackdrop(false);
    levelAwardPopup.Close(0);
    // Without a tweener to take the panel away, it is hidden directly.
    if (!levelAwardPopup.Tweener()) SetShown(panelLevelAward, false);
    if (!isRankUp) {
        SetButtonsEnabled(true);
        return;
    }
    SetShown(panelRankAward, true);
    MenuGlobals::isPanelRankAwardActive = true;
    engine::Tween& up =
        gameObject()->world()->Tweens().Value(gameObject(), 0, kRankMoveHeight, kRankMoveTime);
    up.ease = engine::EaseType::EaseInBack;
    up.name = "RankPanelMoveOut";
    up.onUpdate = [this](float v) { OnRankPanelMoveUpdate(v); };
    up.onComplete = [this] { OnRankPanelMoveOutComplete(); };
}

void MissionGUIManager::OnRankPanelMoveUpdate(float v) {
    if (panelPopupMenuRankTrans) panelPopupMenuRankTrans->SetLocalPosition({0, v, 0});
}

void MissionGUIManager::OnRankPanelMoveOutComplete() {
    // The badge is exchanged at the top of its move, 500 units up, and comes down as the new rank.
    UpdateRankPanel(rankAfter);
    engine::Tween& down =
        gameObject()->world()->Tweens().Value(gameObject(), kRankMoveHeight, 0, kRankMoveTime);
    down.ease = engine::EaseType::Linear;
    down.name = "RankPanelMoveIn";
    down.onUpdate = [this](float v) { OnRankPanelMoveUpdate(v); };
    down.onComplete = [this] { StartCoroutine(OnRankPanelMoveInComplete(), "OnRankPanelMoveInComplete"); };
}

engine::Routine MissionGUIManager::OnRankPanelMoveInComplete() {
    // Puts the badge exactly back in place before the effects play.
    OnRankPanelMoveUpdate(0);
    // HandleLevel leaves this label alone, so the old multiplier stays visible until the new badge
    // has landed.
    if (lblPopupMenuMultiplierValue)
        HudCounter::Write(lblPopupMenuMultiplierValue->text, HudCounter::Kind::Multiplier,
                          Globals::playerStats.scoreMultiplier);
    PlayLanding(lblPopupMenuRank);
    co_await engine::WaitForSeconds{kAwardWait};
    SetBackdrop(true);
    if (lblRankAwardText1) lblRankAwardText1->text = LanguageHelper::GetRankAwardText1(rankAfter);
    if (lblRankAwardText2)
        lblRankAwardText2->text = LanguageHelper::GetRankAwardText2(Globals::playerStats.scoreMultiplier);
    if (lblRankAwardCoinValue)
        LanguageHelper::WriteNumber(lblRankAwardCoinValue->text, Utility::CalculateRankAwardCoin(rankAfter));
    if (lblRankAwardGemValue)
        LanguageHelper::WriteNumber(lblRankAwardGemValue->text, Utility::CalculateRankAwardGem(rankAfter));
    rankAwardPopup.Open(0);
    rankAwardIn = true;
    co_await engine::WaitForSeconds{kAwardSoundWait};
    if (audioManager) audioManager->RankUpPlay();
}

void MissionGUIManager::OnRankAwardCloseClicked() {
    if (!ButtonsReady() || !MenuGlobals::isPanelRankAwardActive || !rankAwardIn) return;
    rankAwardIn = false;
    SetBackdrop(false);
    rankAwardPopup.Close(0);
    if (!rankAwardPopup.Tweener()) SetShown(panelRankAward, false);
    // The rank award is the last step, so closing it ends the pass.
    SetButtonsEnabled(true);
}

// --- video offer: shown only where a rewarded video can pay for it ---

void MissionGUIManager::OnTiredWatchClicked() {
    if (!showTiredPanel || !isVideoAwardPermitted) return;
    // Recorded before the ad starts, because OnVideoCompleted compares it to tell this offer's
    // video from ones started elsewhere.
    Globals::videoAdLocation = VideoAdLocation::GameOver;
    NxVideoManager::DisplayAd();
}

void MissionGUIManager::OnVideoCompleted(bool watchedCompletely) {
    if (Globals::videoAdLocation != VideoAdLocation::GameOver || !isVideoAwardPermitted) return;
    auto* box = GetComponent<MessageBoxManager>();
    if (!watchedCompletely) {
        // The offer stays for another try; the player is told why nothing came.
        if (box)
            box->MoveIn(MessageBoxType::Info, LanguageHelper::GetText("MessageBoxVideoFail"),
                        LanguageHelper::GetMessageBoxOKText(), false, true, false);
        return;
    }
    // Cleared before the coins are added, so another completion event for the same offer pays
    // nothing. It is set again when a later pass with the offer ends.
    isVideoAwardPermitted = false;
    if (panelTiredTweener) panelTiredTweener->MoveOut();
    PlayerStats& stats = Globals::playerStats;
    PlayerStats::Add(stats.totalCoins, kVideoAwardCoins);
    PlayerStats::Add(stats.lifetimeCoins, kVideoAwardCoins);
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    SaveManager::SaveAllGameData();
    if (box)
        box->MoveIn(MessageBoxType::Info, LanguageHelper::GetMessageBoxAwardCoinsText(kVideoAwardCoins),
                    LanguageHelper::GetMessageBoxOKText(), false, true, false);
}

} // namespace game
