#pragma once
// Keeps a label on the text of one localisation key: it reads the text when it wakes and again
// whenever the language changes, so a language switch redraws every fixed text on screen.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class LocalizedText : public engine::Component {
  public:
    std::string key;

    void Awake() override;
    void Update() override;
    // Writes the label's text; a text made of something other than a key writes its own.
    virtual void Refresh();

  protected:
    engine::Label* label = nullptr;
    int revision = -1;
};

} // namespace game
