#pragma once
// One purchase as the player sees it: a "Please wait" box nobody can close, then, whatever the
// store answers (or at once when the purchase cannot start), a closable box that says what was
// given or that nothing was. The grant itself is NxIAPManager's; this only shows it.
#include <functional>
#include <string>

#include "game/menu/MessageBoxType.h"

namespace game {

class MessageBoxManager;

class PurchaseFlow {
  public:
    ~PurchaseFlow() { Stop(); }

    // `resultType` is what the result box's buttons do (PopupIAPResult runs the offer's retry).
    void Begin(MessageBoxManager* box, const std::string& productId, MessageBoxType resultType);
    // Forgets a purchase in flight (its screen closes); NxIAPManager still grants it.
    void Stop();
    bool IsWaiting() const { return waiting; }
    const std::string& ProductId() const { return productId; }

    // The text of the result box for a grant or a failure.
    static std::string SuccessText(const std::string& productId);
    static std::string FailureText();

    std::function<void(bool success)> onResult; // after the result box is shown

  private:
    void OnCompleted(const std::string& id);
    void OnFailed();
    void Finish(bool success, const std::string& text);

    MessageBoxManager* box = nullptr;
    std::string productId;
    MessageBoxType resultType = MessageBoxType::Info;
    bool waiting = false;
    int completedToken = 0;
    int failedToken = 0;
    int restoreToken = 0;
};

} // namespace game
