/*
 * Places fuel, coins, gems and power items on new terrain pieces and lets the plane collect them.
 * PutItemsOn reads the piece's markers, takes copies from the item pools and files them in the
 * current slot of each list; Update then spins them, tests them against the plane's position and
 * applies what was picked up. Update also advances the respawn clocks that PlaceFromMarkers
 * checks, so the two halves meet in those clocks and in the slot lists. Picked entries stay in
 * their slot with null pointers until the slot is cleared.
 */
#include "game/combat/ItemHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/combat/CombatTally.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "game/world/LandscapeManager.h"

namespace game {

namespace {

bool IsPlaced(const engine::GameObject* o) {
    // Null counts as not placed, so an entry without a back, or one already picked up, can be
    // passed in unchecked.
    return o && !PoolParking::IsFree(o);
}

// Harmless to repeat: an entry emptied by a pick-up is met again when its slot is cleared, and by
// then there is nothing left to park.
void ParkEntry(PlacedItem& entry) {
    if (IsPlaced(entry.item)) PoolParking::Park(entry.item);
    if (IsPlaced(entry.back)) PoolParking::Park(entry.back);
    // Forget both: the pool may hand the copies out again for another piece.
    entry.item = entry.back = nullptr;
}

void Place(engine::GameObject* o, const engine::Vector3& position, const engine::Quaternion& rotation) {
    o->transform()->SetPosition(position);
    o->transform()->SetRotation(rotation);
    o->SetActive(true);
}

struct TagMode {
    std::string_view tag;
    ShieldMode mode;
    bool powerUp;
};

// The last column chooses the branch in CollectPowerItem: true takes effect at any time, false is
// ignored during the revive grace.
constexpr TagMode kTagModes[] = {
    {"PowerUpInvulnerability", ShieldMode::Invulnerable, true},
    {"PowerUpSpeedyPilot", ShieldMode::AutoPilot, true},
    {"PowerUpMagnet", ShieldMode::Magnet, true},
    {"PowerUpDoubleScore", ShieldMode::DoubleScore, true},
    {"PowerDownHalfScore", ShieldMode::HalfScore, false},
    {"PowerDownDrunk", ShieldMode::Drunk, false},
    {"PowerDownSkull", ShieldMode::Skull, false},
    {"PowerDownRepel", ShieldMode::Repel, false},
};

} // namespace

ItemHandler::ItemHandler() {
    // Room for the most each pool can place, so placing never allocates during a run.
    for (auto& s : fuelList)
        s.reserve(ItemPoolManager::kFuelCount);
    for (auto& s : coinList)
        s.reserve(ItemPoolManager::kCoinCount);
    for (auto& s : gemList)
        s.reserve(ItemPoolManager::kGemCount);
    for (auto& s : powerUpList)
        s.reserve(32);
}

// Each pointer is looked up only while it is still null, so calling this again costs little once
// everything is found.
void ItemHandler::FindReferences() {
    engine::World* world = gameObject()->world();
    if (!itemPoolManager)
        if (engine::GameObject* main = world->FindIncludingInactive("Main Manager"))
            itemPoolManager = main->GetComponent<ItemPoolManager>();
    if (!camTrans)
        if (engine::Camera* cam = engine::Camera::main()) camTrans = cam->transform();
    if (!audioManager) audioManager = AudioManager::Find();
    if (!messageBoxManager)
        if (engine::GameObject* game = world->Find("Game Manager"))
            messageBoxManager = game->GetComponent<MessageBoxManager>();
}

void ItemHandler::Start() {
    FindReferences();
    const PlayerStats& stats = Globals::playerStats;
    // The first waits have their own upper limits; later ones are drawn in PlaceFromMarkers with a
    // limit that grows with difficulty. Every gem finder upgrade takes a fixed amount off the
    // draw.
    gemRespawnTime = static_cast<float>(engine::Random::Range(kGemRespawnMin, kGemRespawnFirstMaxExclusive) -
                                        kGemRespawnPerFinderUpgrade * stats.gemFinderUpgradeCount);
    powerUpRespawnTime =
        static_cast<float>(engine::Random::Range(kPowerRespawnMin, kPowerRespawnFirstMaxExclusive));
}

bool ItemHandler::IsPlaneAvailable() {
    bool found = plane.IsPlaneAvailable(*gameObject()->world());
    // Copied on every call, since Update reads planeObjTrans straight after a successful check.
    planeObjTrans = plane.planeObjTrans;
    return found;
}

engine::Vector3 ItemHandler::CellOffset(char digit, const engine::Vector3& r) const {
    // Digits are laid out like a numeric keypad seen around the marker: '9' is one strafeDist to
    // the right and one elevationDist up, '2' is straight down, and '5' or anything unknown stays
    // on the marker itself.
    const engine::Vector3 s = r * strafeDist, e = upDir * elevationDist;
    switch (digit) {
    case '7':
        return -s + e;
    case '8':
        return e;
    case '9':
        return s + e;
    case '4':
        return -s;
    case '6':
        return s;
    case '1':
        return -s - e;
    case '2':
        return -e;
    case '3':
        return s - e;
    default:
        return engine::Vector3(0);
    }
}

char ItemHandler::RandomCell(std::string_view digits) const {
    // A marker name without digits means the centre cell.
    if (digits.empty()) return '5';
    return digits[engine::Random::Range(0, static_cast<int>(digits.size()))];
}

// Picks the cells a coin marker fills, all from one keypad row unless rows is 1. Up to three cells
// are written and count says how many are valid; it can be 0.
void ItemHandler::ChooseCoinCells(std::string_view digits, int rows, std::array<char, 3>& cells,
                                  int& count) const {
    count = 0;
    if (rows <= 1) {
        cells[count++] = RandomCell(digits);
        return;
    }
    // A random keypad row, keeping the marker's own digits of it in keypad order.
    int row = engine::Random::Range(0, 3);
    std::array<char, 3> kept{};
    int keptCount = 0;
    for (int c = 0; c < 3; ++c) {
        // Row 1 and column 2 give '1' + 3 + 2, which is '6'.
        char digit = static_cast<char>('1' + row * 3 + c);
        if (digits.find(digit) != std::string_view::npos) kept[keptCount++] = digit;
    }
    // The drawn row may hold none of the marker's digits, and then this marker gets no coins:
    // "Coin456" is left empty when row 0 or 2 comes up.
    if (keptCount == 0) return;
    if (rows >= 3) {
        for (int i = 0; i < keptCount; ++i)
            cells[count++] = kept[i];
        return;
    }
    int first = engine::Random::Range(0, keptCount);
    cells[count++] = kept[first];
    if (keptCount > 1) {
        // Moving the first choice to the end keeps the second draw from repeating it. With 4, 5, 6
        // kept and 4 chosen, the array becomes 6, 5, 4 and the next draw sees only 6 and 5.
        std::swap(kept[first], kept[keptCount - 1]);
        cells[count++] = kept[engine::Random::Range(0, keptCount - 1)];
    }
}

void ItemHandler::ClearSlot(std::vector<PlacedItem>& slot) {
    for (PlacedItem& entry : slot)
        ParkEntry(entry);
    slot.clear();
}

void ItemHandler::PutItems() {
    if (!landscapeManager) landscapeManager = GetComponent<LandscapeManager>();
    if (landscapeManager)
        PutItemsOn(landscapeManager->lastTerrain, landscapeManager->lastTerrainEnterDirection,
                   landscapeManager->lastTerrainRightDirection);
}

void ItemHandler::PutItemsOn(engine::GameObject* piece, const engine::Vector3& enterDirection,
                             const engine::Vector3& rightDirection) {
    if (!itemPoolManager) FindReferences();
    // The four lists turn together, even for a null piece or one without markers, so a slot index
    // stands for the same piece in each of them.
    nextFuelListIndex = (currentFuelListIndex + 1) % kSlotCount;
    nextCoinListIndex = (currentCoinListIndex + 1) % kSlotCount;
    nextGemListIndex = (currentGemListIndex + 1) % kSlotCount;
    nextPowerUpListIndex = (currentPowerUpListIndex + 1) % kSlotCount;
    // Clearing comes before placing, so the copies parked here can already be used again on the
    // new piece.
    ClearSlot(fuelList[nextFuelListIndex]);
    ClearSlot(coinList[nextCoinListIndex]);
    ClearSlot(gemList[nextGemListIndex]);
    ClearSlot(powerUpList[nextPowerUpListIndex]);
    PlaceFromMarkers(piece, enterDirection, rightDirection);
    // The slot just emptied receives the next piece; this piece's items stay until the piece
    // after next is filled, when its terrain is parked too.
    currentFuelListIndex = nextFuelListIndex;
    currentCoinListIndex = nextCoinListIndex;
    currentGemListIndex = nextGemListIndex;
    currentPowerUpListIndex = nextPowerUpListIndex;
}

void ItemHandler::PlaceFromMarkers(engine::GameObject* piece, const engine::Vector3& enterDirection,
                                   const engine::Vector3& rightDirection) {
    engine::Transform* items = nullptr;
    if (piece && itemPoolManager)
        for (engine::Transform* child : piece->transform()->Children())
            if (child->gameObject()->name == "Items") {
                items = child;
                break;
            }
    if (!items) return;

    const GameStats& stats = Globals::gameStats;
    const engine::Vector3& d = enterDirection;
    // The start of a marker's name selects the item and the rest lists its allowed cells: "Fuel79"
    // puts a fuel row at the upper left or the upper right.
    for (engine::Transform* marker : items->Children()) {
        std::string_view name = marker->gameObject()->name;
        engine::Vector3 anchor = marker->position();
        engine::Quaternion rotation = marker->rotation();
        // The clock goes back to zero after a row, so with a positive wait a second fuel marker on
        // the same piece stays empty.
        if (name.starts_with("Fuel") && fuelRespawnElapsedTime >= fuelRespawnTime) {
            AddFuelRow(anchor + CellOffset(RandomCell(name.substr(4)), rightDirection), rotation, d);
            fuelRespawnElapsedTime = 0;
        } else if (name.starts_with("Coin")) {
            std::array<char, 3> cells{};
            int count = 0;
            // The number of cells follows the bosses killed: none gives one cell, one gives up to
            // two, and two or more give up to three.
            ChooseCoinCells(name.substr(4), stats.killedBossCount + 1, cells, count);
            selectedPositionCount = count;
            for (int i = 0; i < count; ++i)
                selectedPositionList[i] = anchor + CellOffset(cells[i], rightDirection);
            for (int i = 0; i < count; ++i)
                AddCoinRow(selectedPositionList[i], rotation, d);
        } else if (name.starts_with("Gem") && gemRespawnElapsedTime >= gemRespawnTime) {
            AddGem(anchor + CellOffset(RandomCell(name.substr(3)), rightDirection), rotation, d);
            // Range leaves out its upper bound, so the + 1 makes 2 * difficulty +
            // kGemRespawnMaxBase the longest draw before the upgrades are taken off.
            gemRespawnTime = static_cast<float>(
                engine::Random::Range(kGemRespawnMin, 2 * stats.difficulty + kGemRespawnMaxBase + 1) -
                kGemRespawnPerFinderUpgrade * Globals::playerStats.gemFinderUpgradeCount);
            // The wait starts over even when AddGem placed nothing because its copy was in use.
            gemRespawnElapsedTime = 0;
        } else if (name.starts_with("PowerUp") && powerUpRespawnElapsedTime >= powerUpRespawnTime) {
            AddPowerItem(anchor + CellOffset(RandomCell(name.substr(7)), rightDirection), rotation, d);
            powerUpRespawnTime = static_cast<float>(
                engine::Random::Range(kPowerRespawnMin, stats.difficulty + kPowerRespawnMaxBase + 1));
            powerUpRespawnElapsedTime = 0;
        }
    }
}

void ItemHandler::AddFuelRow(const engine::Vector3& p, const engine::Quaternion& rotation,
                             const engine::Vector3& d) {
    ItemPoolManager& pool = *itemPoolManager;
    for (int i = 1; i <= kFuelRowLength; ++i) {
        // Cans before the centre of the row get a negative offset and so lie further along d,
        // those after it further back.
        float a = (static_cast<float>(i) - kFuelRowCentre) * fuelSpacing;
        engine::GameObject* can = PoolParking::RingTake(pool.fuelPool, pool.fuelPoolIndex);
        // The ring may hand out a copy that still stands on an earlier piece. Moving it would make
        // it vanish there, so this place in the row is left empty instead.
        if (!can || !PoolParking::IsFree(can)) continue;
        Place(can, p - d * a, rotation);
        PlacedItem entry{can, nullptr};
        engine::GameObject* back = PoolParking::RingTake(pool.backYellowPool, pool.backYellowPoolIndex);
        // The back is optional: if none is free, the can is placed without one and entry.back
        // stays null.
        if (back && PoolParking::IsFree(back)) {
            Place(back, can->transform()->position() - d * backSpacing, rotation);
            entry.back = back;
        }
        // The current index is still the old one here, because PutItemsOn advances it only after
        // all markers are done.
        fuelList[currentFuelListIndex].push_back(entry);
    }
    ShowTutorial(Globals::tutorialManager.shownFuelAheadTutorial, &LanguageHelper::GetFuelAheadTutorialText);
}

void ItemHandler::AddCoinRow(const engine::Vector3& p, const engine::Quaternion& rotation,
                             const engine::Vector3& d) {
    ItemPoolManager& pool = *itemPoolManager;
    int count = engine::Random::Range(kCoinRowMin, kCoinRowMaxExclusive);
    for (int i = 1; i <= count; ++i) {
        // The division is on integers, so the row is not centred evenly: 5 coins get the factors
        // -1 to 3, and 4 coins get -1 to 2.
        float b = static_cast<float>(i - count / 2) * coinSpacing;
        engine::GameObject* coin = PoolParking::RingTake(pool.coinPool, pool.coinPoolIndex);
        if (!coin || !PoolParking::IsFree(coin)) continue;
        Place(coin, p - d * b, rotation);
        coinList[currentCoinListIndex].push_back({coin, nullptr});
    }
}

void ItemHandler::AddGem(const engine::Vector3& p, const engine::Quaternion& rotation,
                         const engine::Vector3& d) {
    ItemPoolManager& pool = *itemPoolManager;
    engine::GameObject* gem = PoolParking::RingTake(pool.gemPool, pool.gemPoolIndex);
    if (!gem || !PoolParking::IsFree(gem)) return;
    Place(gem, p, rotation);
    PlacedItem entry{gem, nullptr};
    engine::GameObject* back = PoolParking::RingTake(pool.backGreenPool, pool.backGreenPoolIndex);
    if (back && PoolParking::IsFree(back)) {
        Place(back, p - d * (kGemBackSpacingFactor * backSpacing), rotation);
        entry.back = back;
    }
    gemList[currentGemListIndex].push_back(entry);
}

void ItemHandler::AddPowerItem(const engine::Vector3& p, const engine::Quaternion& rotation,
                               const engine::Vector3& d) {
    ItemPoolManager& pool = *itemPoolManager;
    // Markers named "PowerUp" may also yield a power-down, with even odds, unless the run was
    // started without them; in that case no random number is drawn.
    bool up = Globals::gameStats.startedWithNoPowerDown || engine::Random::Range(0, 2) == 1;
    std::vector<engine::GameObject*>& copies = up ? pool.powerUpPool : pool.powerDownPool;
    if (copies.empty()) return;
    // A random copy rather than the next in a ring, so the kind varies. If that copy is in use
    // nothing is placed and no other is tried.
    engine::GameObject* item = copies[engine::Random::Range(0, static_cast<int>(copies.size()))];
    if (!item || !PoolParking::IsFree(item)) return;
    // No rotation is set, as UpdatePowerItems turns the item towards the camera.
    item->transform()->SetPosition(p);
    item->SetActive(true);
    PlacedItem entry{item, nullptr};
    engine::GameObject* back = up ? PoolParking::RingTake(pool.backYellowPool, pool.backYellowPoolIndex)
                                  : PoolParking::RingTake(pool.backRedPool, pool.backRedPoolIndex);
    if (back && PoolParking::IsFree(back)) {
        Place(back, p - d * backSpacing, rotation);
        entry.back = back;
    }
    powerUpList[currentPowerUpListIndex].push_back(entry);
}

void ItemHandler::Update() {
    // Without a living plane the respawn clocks stand still too, not just the pick-ups.
    if (!IsPlaneAvailable() || !Globals::selectedPlane.isAlive) return;
    float dt = engine::Time::deltaTime();
    // Lookups walk the scene: while something is missing, try again once a second.
    if (!itemPoolManager || !camTrans) {
        referenceRetryTimer -= dt;
        if (referenceRetryTimer <= 0) {
            referenceRetryTimer = kReferenceRetryInterval;
            FindReferences();
        }
    }
    engine::Vector3 q = planeObjTrans->position();
    UpdateFuel(q, dt);
    UpdateCoins(q, dt);
    UpdateGems(q, dt);
    UpdatePowerItems(q, dt);
    // An expired clock places nothing by itself; the item waits for the next laid piece with a
    // matching marker.
    fuelRespawnElapsedTime += dt;
    gemRespawnElapsedTime += dt;
    powerUpRespawnElapsedTime += dt;
}

namespace {
bool WithinPickReach(const engine::Vector3& item, const engine::Vector3& q) {
    // Both tests must pass, so an item within reach but too far above or below the plane is left
    // alone.
    return std::fabs(item.y - q.y) < ItemHandler::kPickHeightWindow &&
           engine::Vec::Distance(item, q) < ItemHandler::kPickDistance;
}
void Spin(engine::GameObject* o, const engine::Vector3& axis, float degrees) {
    if (IsPlaced(o)) o->transform()->Rotate(axis * degrees, engine::Space::Self);
}
} // namespace

void ItemHandler::UpdateFuel(const engine::Vector3& q, float dt) {
    SelectedPlane& plane = Globals::selectedPlane;
    // Worked out every frame, so a change of difficulty also applies to a wait already running.
    fuelRespawnTime =
        kFuelRespawnBase + kFuelRespawnPerDifficulty * static_cast<float>(Globals::gameStats.difficulty);
    for (auto& slot : fuelList)
        for (PlacedItem& entry : slot) {
            Spin(entry.back, backRotateAxis, backRotateSpeed * dt);
            if (!IsPlaced(entry.item)) continue;
            // Read before ParkEntry, which empties the entry, because the flash is played at this
            // spot.
            engine::Vector3 at = entry.item->transform()->position();
            if (!WithinPickReach(at, q)) continue;
            // The entry is emptied but not erased, so the loop over the slot stays valid.
            ParkEntry(entry);
            Globals::gameStats.pickedFuel += 1;
            CombatTally::fuelCollected += 1;
            // With three fuel upgrades a can adds kFuelPerCan + 3, and whatever exceeds maxFuel is
            // lost.
            plane.currentFuel =
                std::min(plane.maxFuel, plane.currentFuel + kFuelPerCan +
                                            static_cast<float>(Globals::playerStats.fuelUpgradeCount));
            PlayPickEffect(at);
            if (audioManager) audioManager->FuelPickPlay();
        }
}

void ItemHandler::UpdateCoins(const engine::Vector3& q, float dt) {
    ShieldMode mode = Globals::selectedPlane.shieldMode;
    for (auto& slot : coinList)
        for (PlacedItem& entry : slot) {
            engine::GameObject* coin = entry.item;
            if (!IsPlaced(coin)) continue;
            engine::Transform* t = coin->transform();
            t->Rotate(rotateAxis * (rotateSpeed * dt), engine::Space::Self);
            engine::Vector3 at = t->position();
            float h = engine::Vec::Distance(at, q);
            if (mode == ShieldMode::Magnet && h > 0 && h < kMagnetRange) {
                // The pull weakens with the square of the distance, so twice as far means a
                // quarter of the step, but never less than the minimum speed gives. Limiting the
                // step to h stops the coin at the plane instead of beyond it, and h > 0 keeps the
                // division valid.
                float step = std::max(kMagnetMinimumSpeed * dt, magnetForceCoeff * dt / (h * h));
                at = engine::Vec::MoveTowards(at, q, std::min(step, h));
                t->SetPosition(at);
            } else if (mode == ShieldMode::Repel && h > 0 && h < kRepelRange) {
                // Puts the coin on a sphere of kRepelRange around the plane, in the direction it
                // already lies. A coin at half that range is pushed out to the full range in one
                // frame.
                at = q - engine::Vec::Normalized(q - at) * kRepelRange;
                t->SetPosition(at);
            }
            // Uses the position after the magnet or repel move, so a coin drawn in can be
            // collected in the same frame. Comparing squares saves a root.
            if (engine::Vec::SqrMagnitude(at - q) >= kCoinPickSqrDistance ||
                std::fabs(at.y - q.y) >= kPickHeightWindow)
                continue;
            ParkEntry(entry);
            PlayPickEffect(at);
            if (audioManager) audioManager->CoinPickPlay();
            // The two doublers multiply, so one coin is worth 1, 2 or 4. The tally below still
            // counts it as a single coin.
            int value = 1;
            if (Globals::gameStats.startedWithDoubleCoins) value *= 2;
            if (Globals::playerStats.hasPermanentDoubleCoin) value *= 2;
            Globals::gameStats.pickedCoin += value;
            CombatTally::coinsCollected += 1;
            PlayerStats::Add(Globals::playerStats.totalCoins, value);
            PlayerStats::Add(Globals::playerStats.lifetimeCoins, value);
            if (mode == ShieldMode::Magnet) Globals::gameStats.pickedCoinWithCoinMagnet += value;
        }
}

void ItemHandler::UpdateGems(const engine::Vector3& q, float dt) {
    for (auto& slot : gemList)
        for (PlacedItem& entry : slot) {
            Spin(entry.back, backRotateAxis, backRotateSpeed * dt);
            if (!IsPlaced(entry.item)) continue;
            Spin(entry.item, rotateAxis, rotateSpeed * dt);
            engine::Vector3 at = entry.item->transform()->position();
            if (!WithinPickReach(at, q)) continue;
            ParkEntry(entry);
            PlayPickEffect(at);
            if (audioManager) audioManager->GemPickPlay();
            // The coin doublers do not apply here: a gem adds one to each count.
            Globals::gameStats.pickedGem += 1;
            CombatTally::gemsCollected += 1;
            PlayerStats::Add(Globals::playerStats.totalGems, 1);
            PlayerStats::Add(Globals::playerStats.lifetimeGems, 1);
        }
}

void ItemHandler::UpdatePowerItems(const engine::Vector3& q, float dt) {
    for (auto& slot : powerUpList)
        for (PlacedItem& entry : slot) {
            Spin(entry.back, backRotateAxis, backRotateSpeed * dt);
            if (!IsPlaced(entry.item)) continue;
            engine::Transform* t = entry.item->transform();
            // Faces the camera again every frame, so the item is seen from the front as the view
            // moves.
            if (camTrans) t->LookAt(camTrans->position());
            engine::Vector3 at = t->position();
            if (!WithinPickReach(at, q)) continue;
            // Kept aside because ParkEntry nulls the entry, while CollectPowerItem still has to
            // read the copy's tag.
            engine::GameObject* item = entry.item;
            ParkEntry(entry);
            CollectPowerItem(item);
            // Counted for every item taken, including a power-down that the revive grace made
            // ineffective.
            CombatTally::powerItemsCollected += 1;
            PlayPickEffect(at);
        }
}

ShieldMode ItemHandler::ModeForTag(std::string_view tag, bool& isPowerUp) {
    for (const TagMode& m : kTagModes)
        if (m.tag == tag) {
            isPowerUp = m.powerUp;
            return m.mode;
        }
    // A tag outside the table reports NoShield, which CollectPowerItem takes as nothing to apply.
    isPowerUp = false;
    return ShieldMode::NoShield;
}

void ItemHandler::CollectPowerItem(engine::GameObject* item) {
    bool up = false;
    ShieldMode mode = ModeForTag(item->tag, up);
    if (mode == ShieldMode::NoShield) return;
    SelectedPlane& plane = Globals::selectedPlane;
    if (up) {
        // There is only one mode at a time, so a new item replaces the running one: picking up a
        // magnet ends a double score.
        plane.shieldMode = mode;
        plane.shieldWearOffTimeToBeExtended = true;
        Globals::gameStats.pickedPowerUp += 1;
        if (audioManager) {
            audioManager->PowerUpPickPlay();
            if (mode == ShieldMode::AutoPilot) audioManager->SpeedPlay();
        }
        ShowTutorial(Globals::tutorialManager.shownPowerUpTutorial, &LanguageHelper::GetPowerUpTutorialText);
    } else {
        // Revive grace: the power-down is taken away but does nothing.
        if (Globals::gameStats.isNewlyReseted) return;
        plane.shieldMode = mode;
        plane.shieldWearOffTimeToBeExtended = true;
        if (audioManager) audioManager->ShieldOffPlay();
        ShowTutorial(Globals::tutorialManager.shownPowerDownTutorial,
                     &LanguageHelper::GetPowerDownTutorialText);
    }
}

void ItemHandler::PlayPickEffect(const engine::Vector3& position) {
    if (!itemPoolManager) return;
    // A flash still showing may be taken here, unlike a placed item, since cutting it short loses
    // nothing the player could collect.
    engine::GameObject* flash =
        PoolParking::RingTake(itemPoolManager->pickEffectPool, itemPoolManager->pickEffectPoolIndex);
    if (!flash) return;
    flash->SetActive(false); // a flash still playing starts over
    flash->transform()->SetPosition(position);
    flash->SetActive(true);
}

// The text comes as a function so that it is looked up only when the box is really shown. The flag
// is a reference into the tutorial state and is changed in place.
void ItemHandler::ShowTutorial(bool& shownFlag, const std::string& (*text)()) {
    if (shownFlag) return;
    if (!messageBoxManager) FindReferences();
    if (!messageBoxManager) return; // no box in this scene: the tutorial waits for one
    messageBoxManager->MoveIn(MessageBoxType::Tutorial, text(), LanguageHelper::GetMessageBoxOKText(), false,
                              true, false);
    // Set and saved only after the box was asked to appear, so a tutorial that found no box is
    // tried again at the next occasion.
    shownFlag = true;
    SaveManager::SaveTutorialManager();
}

int ItemHandler::PlacedCount() const {
    int count = 0;
    for (const auto* list : {&fuelList, &coinList, &gemList, &powerUpList})
        for (const auto& slot : *list)
            for (const PlacedItem& e : slot)
                count += IsPlaced(e.item) + IsPlaced(e.back);
    return count;
}

} // namespace game
