/*
 * Works out what a product is worth and writes it into the player's profile. Preview builds the
 * grant from the pack tables, the running campaign and the plane mapping. Grant passes it on
 * unchanged, Restore strips coins and gems first, and both end in Give, which checks ownership
 * before it changes Globals::playerStats. A plane's lock is taken from the scene's AirplaneManager
 * when it has that plane, otherwise from the stored flag.
 */
#include "game/services/PurchaseGrants.h"

#include "engine/scene/World.h"
#include "game/core/AirplaneManager.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/Globals.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "game/save/SaveManager.h"
#include "game/services/NxAdmobManager.h"

namespace game {

namespace {

constexpr long long kCoinPacks[5] = {20000, 60000, 250000, 700000, 1800000};
// Packs 1 and 2 repeat the normal amounts; 3 to 5 are about a quarter higher.
constexpr long long kCoinPacksInCampaign[5] = {20000, 60000, 315000, 875000, 2250000};
constexpr long long kGemPacks[5] = {20, 60, 250, 700, 1800};
constexpr long long kGemPacksInCampaign[5] = {20, 60, 315, 875, 2250};

// The pack (1..5) the running campaign raises, 0 for none.
int CampaignPack() {
    if (!Globals::hasDiscountCampaign) return 0;
    // Campaign type 0 raises pack 3, type 1 pack 4 and type 2 pack 5.
    return 3 + static_cast<int>(Globals::discountCampaignType);
}

long long PackAmount(int pack, const long long (&normal)[5], const long long (&raised)[5]) {
    if (pack < 1 || pack > 5) return 0;
    // Packs count from 1, the arrays from 0: with a campaign on pack 4, raised[3] gives 875000
    // coins while pack 3 still gives 250000.
    return pack == CampaignPack() ? raised[pack - 1] : normal[pack - 1];
}

AirplaneManager* FindPlanes() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<AirplaneManager>() : nullptr;
}

int PlaneOf(IAPProduct product) {
    switch (product) {
    case IAPProduct::Plane1: return PurchaseGrants::kPlaneOfPlane1;
    case IAPProduct::Plane2: return PurchaseGrants::kPlaneOfPlane2;
    case IAPProduct::Plane3: return PurchaseGrants::kPlaneOfPlane3;
    case IAPProduct::StarterKit: return PurchaseGrants::kPlaneOfStarterKit;
    default: return -1;
    }
}

} // namespace

long long PurchaseGrants::CoinPackAmount(int pack) { return PackAmount(pack, kCoinPacks, kCoinPacksInCampaign); }
long long PurchaseGrants::GemPackAmount(int pack) { return PackAmount(pack, kGemPacks, kGemPacksInCampaign); }

bool PurchaseGrants::IsPlaneUnlocked(int planeIndex) {
    if (AirplaneManager* planes = FindPlanes())
        if (AirplanePrefs* prefs = planes->GetPrefs(planeIndex)) return !prefs->isLocked;
    // A missing key means locked; only a stored false counts as unlocked.
    return SaveHelper::HasKey(SaveConstants::PlaneKey(SaveConstants::planeIsLocked, planeIndex)) &&
           !SaveHelper::LoadBool(SaveConstants::PlaneKey(SaveConstants::planeIsLocked, planeIndex), true);
}

bool PurchaseGrants::IsOwned(IAPProduct product) {
    const PlayerStats& stats = Globals::playerStats;
    switch (product) {
    case IAPProduct::DoubleCoins: return stats.hasPermanentDoubleCoin;
    case IAPProduct::RemoveAds: return stats.hasPermanentRemoveAds;
    // Both halves are needed: a player who bought only remove-ads can still buy the kit for its
    // plane, coins and gems.
    case IAPProduct::StarterKit: return stats.hasPermanentRemoveAds && IsPlaneUnlocked(kPlaneOfStarterKit);
    case IAPProduct::Plane1:
    case IAPProduct::Plane2:
    case IAPProduct::Plane3: return IsPlaneUnlocked(PlaneOf(product));
    default: return false; // packs can always be bought again
    }
}

PurchaseGrant PurchaseGrants::Preview(IAPProduct product) {
    PurchaseGrant g;
    const int n = static_cast<int>(product);
    // Relies on the enum order, coin packs from 0 and then the gem packs. Gem1x becomes pack 1, so
    // 20 gems outside a campaign.
    if (product <= IAPProduct::Coin5x) g.coins = CoinPackAmount(n + 1);
    else if (product <= IAPProduct::Gem5x) g.gems = GemPackAmount(n - static_cast<int>(IAPProduct::Gem1x) + 1);
    g.doubleCoins = product == IAPProduct::DoubleCoins;
    g.removeAds = product == IAPProduct::RemoveAds || product == IAPProduct::StarterKit;
    g.planeIndex = PlaneOf(product);
    if (product == IAPProduct::StarterKit) {
        g.coins = kStarterKitCoins;
        g.gems = kStarterKitGems;
    }
    return g;
}

void PurchaseGrants::UnlockPlane(int planeIndex) {
    if (AirplaneManager* planes = FindPlanes()) {
        if (AirplanePrefs* prefs = planes->GetPrefs(planeIndex)) {
            // Changed before the save, which is handed these same prefs.
            prefs->isLocked = false;
            SaveManager::SavePlaneStats(*prefs, planeIndex);
            return;
        }
    }
    // No catalogue in this scene: the stored flag is what the next load reads.
    SaveHelper::SaveBool(SaveConstants::PlaneKey(SaveConstants::planeIsLocked, planeIndex), false);
}

PurchaseGrant PurchaseGrants::Grant(IAPProduct product) { return Give(Preview(product), product); }

// A restore gives back what is kept for good (the plane, remove-ads), never the kit's coins and
// gems a second time.
PurchaseGrant PurchaseGrants::Restore(IAPProduct product) {
    PurchaseGrant g = Preview(product);
    g.coins = 0;
    g.gems = 0;
    return Give(g, product);
}

PurchaseGrant PurchaseGrants::Give(PurchaseGrant g, IAPProduct product) {
    // The amounts in g are still filled in here, so a caller must check granted before showing
    // them. Packs are never owned and pass.
    if (IsOwned(product)) return g; // granted stays false
    PlayerStats& stats = Globals::playerStats;
    PlayerStats::Add(stats.totalCoins, g.coins);
    PlayerStats::Add(stats.lifetimeCoins, g.coins);
    PlayerStats::Add(stats.totalGems, g.gems);
    PlayerStats::Add(stats.lifetimeGems, g.gems);
    if (g.removeAds) {
        stats.hasPermanentRemoveAds = true;
        NxAdmobManager::HideBanner(); // at once: a bought remove-ads leaves no banner up
    }
    if (g.doubleCoins) stats.hasPermanentDoubleCoin = true;
    if (g.planeIndex >= 0) UnlockPlane(g.planeIndex);
    SaveManager::SavePlayerStats();
    g.granted = true;
    return g;
}

} // namespace game
