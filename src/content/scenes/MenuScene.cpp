/*
 * Assembles the menu in three steps: button methods are registered, then the backdrop and most
 * screens are built, then controllers are added to the one manager object. A few later screens are
 * built between the controllers, each ahead of the component that goes with it. Values that
 * controllers need from the layouts, such as the carousel row, the award backdrop's name and the
 * run preparation, are set on them here, so the controllers do not have to know the layout code.
 */
#include "content/hud/EventBannerLayout.h"
#include "content/PlaneCatalogue.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/Scenes.h"
#include "content/ui/CampaignLayout.h"
#include "content/ui/FreeCoinsLayout.h"
#include "content/ui/GameServicesLayout.h"
#include "content/ui/GarageLayout.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/MessageBoxLayout.h"
#include "content/ui/AdLayout.h"
#include "content/ui/StoreConfirmLayout.h"
#include "engine/scene/World.h"
#include "game/hud/EventDisplayer.h"
#include "game/hud/MissionGUIManager.h"
#include "game/menu/MenuCampaignManager.h"
#include "game/menu/MenuControlsManager.h"
#include "game/menu/MenuDailyMissionManager.h"
#include "game/menu/MenuFreeCoinsManager.h"
#include "game/menu/MenuRedPointManager.h"
#include "game/menu/MenuSocialManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuInputManager.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuSignInManager.h"
#include "game/menu/MenuMissionController.h"
#include "game/menu/MessageBoxManager.h"
#include "game/menu/MenuUpgradesManager.h"
#include "game/menu/MenuPlaneCarousel.h"
#include "game/menu/PlaneSelector.h"
#include "game/menu/PopupIAPManager.h"
#include "game/services/GameServicesOverlay.h"
#include "game/services/StoreConfirmPanel.h"
#include "game/menu/MenuStoreManager.h"

namespace content {

// "Menu Manager" carries the menu's controllers; the screens are laid out before they wake, so
// each finds its widgets by name.
void BuildMenuScene(engine::World& world) {
    // Registration comes before any layout is built, so the methods are known by the time buttons
    // that use them appear. These are static calls made again on each build of the menu, so
    // repeating them has to be harmless.
    game::MenuManager::RegisterButtonMethods();
    game::MenuDifficultyManager::RegisterButtonMethods();
    game::MenuStoreManager::RegisterButtonMethods();
    game::MenuCampaignManager::RegisterButtonMethods();
    game::GameServicesOverlay::RegisterButtonMethods();
    game::MenuControlsManager::RegisterButtonMethods();
    game::MenuGarageManager::RegisterButtonMethods();
    game::MenuUpgradesManager::RegisterButtonMethods();
    game::MenuFreeCoinsManager::RegisterButtonMethods();
    game::MenuSocialManager::RegisterButtonMethods();
    engine::GameObject* manager = world.CreateObject("Menu Manager");
    MenuBackdrop::Build(world, manager);
    MenuLayout::Build(world, manager);
    // The campaign screen takes its depth from the menu layout, which keeps it level with the
    // menu's other pop-ups when that constant changes.
    CampaignLayout::Build(world, manager, MenuLayout::kPopupDepth);
    GarageLayout::Build(world, manager);
    GarageLayout::BuildMissions(world, manager);
    FreeCoinsLayout::BuildFreeCoinsTab(world, manager);
    FreeCoinsLayout::BuildRateUsPopup(world, manager);
    FreeCoinsLayout::BuildGooglePlayPopup(world, manager);
    FreeCoinsLayout::BuildBadges(world);
    // Kept because the plane selector and the carousel controller further down both need this row.
    engine::GameObject* carousel = GarageLayout::BuildCarousel(world);
    BuildMessageBoxLayout(world);
    MenuLayout::BuildStartFade(world);
    BuildEventBanner(world); // menu missions completed in the garage show here
    manager->AddComponent<game::MessageBoxManager>()->handlesBackKey = false;
    manager->AddComponent<game::PopupIAPManager>();
    // Built ahead of StoreConfirmPanel, as the game services layout is ahead of its overlay: a
    // component that looks up widgets by name needs them to exist first.
    StoreConfirmLayout::Build(world);
    manager->AddComponent<game::StoreConfirmPanel>();
    GameServicesLayout::Build(world, manager);
    manager->AddComponent<game::GameServicesOverlay>();
    AdLayout::Build(world, manager);
    manager->AddComponent<game::MenuManager>();
    manager->AddComponent<game::MenuSignInManager>();
    manager->AddComponent<game::MenuStoreManager>();
    manager->AddComponent<game::MenuCampaignManager>();
    manager->AddComponent<game::MenuControlsManager>();
    manager->AddComponent<game::EventDisplayer>();
    manager->AddComponent<game::MenuMissionController>();
    // The garage's missions pop-up: a results pass that pays only the missions it completes.
    auto* results = manager->AddComponent<game::MissionGUIManager>();
    // Taken from the garage layout's constant, so the name looked up and the name built cannot
    // drift apart.
    results->backdropName = GarageLayout::kMissionsAwardBackdrop;
    results->countsRunScore = false;
    manager->AddComponent<game::MenuDailyMissionManager>();
    auto* difficulty = manager->AddComponent<game::MenuDifficultyManager>();
    world.CreateObject("Input Manager")->AddComponent<game::MenuInputManager>();
    // Lets the difficulty manager have the selected plane prepared without depending on the layout
    // code. The lambda captures nothing, so it holds no pointer into this scene.
    difficulty->prepareRun = [] { MenuLayout::PrepareSelectedPlane(); };
    // Selector and carousel are given the same transform, so both act on one set of plane objects.
    // Replacing the row means updating both.
    manager->AddComponent<game::PlaneSelector>()->row = carousel->transform();
    manager->AddComponent<game::MenuPlaneCarousel>()->row = carousel->transform();
    manager->AddComponent<game::MenuUpgradesManager>();
    auto* garage = manager->AddComponent<game::MenuGarageManager>();
    manager->AddComponent<game::MenuFreeCoinsManager>();
    manager->AddComponent<game::MenuRedPointManager>();
    manager->AddComponent<game::MenuSocialManager>();
    // Runs when the garage asks for a name, so the language is read afresh on each call and a
    // switch made while the menu is open shows in the next name.
    garage->planeDisplayName = [](int index) -> std::string {
        const PlaneCatalogueEntry* entry = FindPlaneEntry(index);
        // An index without a catalogue entry gives an empty name instead of dereferencing null.
        if (!entry) return {};
        const bool turkish = game::LanguageHelper::GetLanguage() == game::LanguageHelper::kTurkish;
        // Turkish is the one special case: any other language gets the default name.
        return turkish ? entry->nameTr : entry->name;
    };
}

} // namespace content
