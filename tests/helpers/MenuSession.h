#pragma once
// A session from the main scene into the menu, on its own profile, for the menu's tests.
#include <string>

#include "app/GameSession.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MessageBoxManager.h"

namespace testsupport {

constexpr float kMenuFrame = 1.0f / 60.0f;

class MenuSession {
  public:
    explicit MenuSession(const std::string& profile) : session(Options(profile)) {
        started = session.Start();
        for (int i = 0; i < 600 && !Ready(); ++i)
            session.Frame(kMenuFrame);
    }
    ~MenuSession() { game::LanguageHelper::SetLanguage(game::LanguageHelper::kEnglish); }
    static app::AppOptions Options(const std::string& profile) {
        app::AppOptions o;
        o.headless = true;
        o.profileDir = profile;
        o.startScene = "mainScene";
        return o;
    }
    bool Ready() {
        return session.World().ActiveSceneName() == "menuScene" && menu() && game::MenuManager::ButtonsReady();
    }
    game::MenuManager* menu() { return session.World().FindObjectOfType<game::MenuManager>(); }
    game::MenuDifficultyManager* difficulty() { return session.World().FindObjectOfType<game::MenuDifficultyManager>(); }
    game::MenuGarageManager* garage() { return session.World().FindObjectOfType<game::MenuGarageManager>(); }
    // Play on the main menu, then Play in the garage.
    void ToDifficulty() {
        menu()->OnMainGarageClicked();
        Settle();
        garage()->OnGaragePlayClicked();
        Settle();
    }
    game::MessageBoxManager* box() { return session.World().FindObjectOfType<game::MessageBoxManager>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            session.Frame(kMenuFrame);
    }
    // Waits out the click lock of the last transition.
    void Settle() {
        Frames(1);
        for (int i = 0; i < 300 && !game::MenuManager::ButtonsReady(); ++i)
            Frames(1);
    }
    // Whether an object is switched on, found whether or not its parents are.
    bool Shown(const char* name) {
        engine::GameObject* o = session.World().FindIncludingInactive(name);
        return o && o->activeSelf();
    }
    // A label's text, found whether or not it is on screen.
    std::string AnyText(const char* label) {
        engine::GameObject* o = session.World().FindIncludingInactive(label);
        auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
        return l ? l->text : "";
    }
    std::string Text(const char* label) {
        engine::GameObject* o = session.World().Find(label);
        auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
        return l ? l->text : "";
    }
    app::GameSession session;
    bool started = false;
};

} // namespace testsupport
