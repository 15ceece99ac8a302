/*
 * Moves a keyboard focus ring between widgets and sends submit and back keys to them. Process runs
 * the frame: it rebuilds the list of reachable widgets, repairs the focus when its widget was
 * covered or a new screen came up, and only then acts on a key. The state is static and shared,
 * and it holds plain pointers, so a widget that goes away has to be passed to Forget first. A
 * touch clears the focus and hides the ring until a key or SetFocus brings it back.
 */
#include "engine/ui/UIFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::vector<UIWidget*> UIFocus::candidates;
UIWidget* UIFocus::focused = nullptr;
// The widget that lost the focus while still visible, remembered so it can get the focus back once
// it is reachable again.
UIWidget* UIFocus::covered = nullptr;
bool UIFocus::ringShown = false;
// While false, the ring keeps following the screen's main choice; a move or SetFocus makes it stay
// put.
bool UIFocus::placedByPlayer = false;
// When set, the arrows and Space are left to the game; Tab, Return and Escape still work here.
bool UIFocus::gameKeys = false;

namespace {
constexpr float kMinAlpha = 0.25f;  // a screen just starting to fade in does not take the focus yet
constexpr float kRowHeight = 40;    // centres this close in height read as one row
constexpr float kGapWeight = 3;     // a target off to the side costs more than one straight ahead
// Added to a score as a penalty, so it has to exceed the distances found on a screen.
constexpr float kOffLine = 1e5f;
constexpr float kRingGap = 7;       // between the widget and the ring
constexpr float kRingWidth = 5;
constexpr float kRingEdge = 3;      // dark edge outside the bright ring, readable on any colour
const Color kRingColor = Color::Hex(0xffd23f);
const Color kRingEdgeColor{0.06f, 0.07f, 0.1f, 0.85f};

// Distance between two ranges, 0 when they touch or overlap: 0..10 and 15..20 give 15 - 10 = 5.
float IntervalGap(float a0, float a1, float b0, float b1) {
    return std::max(0.0f, std::max(a0, b0) - std::min(a1, b1));
}

// Reading order: top row first, then left to right, then draw order. Rows are fixed bands rather
// than a pairwise distance, because std::sort needs a transitive order. Centres at y 100 and 90
// both floor to -3 and share a row, while 75 gives -2 and comes later.
bool Before(const UIWidget* a, const UIWidget* b) {
    Vector2 ca = a->ScreenRect().center(), cb = b->ScreenRect().center();
    float rowA = std::floor(-ca.y / kRowHeight), rowB = std::floor(-cb.y / kRowHeight);
    if (rowA != rowB) return rowA < rowB;
    if (ca.x != cb.x) return ca.x < cb.x;
    return a->DrawOrder() < b->DrawOrder();
}

bool Uncovered(World& world, const UIWidget* w) {
    const UIRect& r = w->ScreenRect();
    Vector2 c = r.center(), ui = UISystem::UISize();
    if (c.x < 0 || c.y < 0 || c.x > ui.x || c.y > ui.y) return false; // slid off screen
    // Only the centre is probed: a widget whose edge is overlapped still counts, and one whose
    // centre hits another widget does not.
    return UISystem::HitTest(world, c) == w;
}
} // namespace

// The hit test comes last so it runs only for widgets that pass the simpler checks. A null widget
// is refused.
bool UIFocus::CanTake(World& world, const UIWidget* w) {
    return w && w->focusable && w->CanFocus() && w->Visible() && w->EffectiveAlpha() >= kMinAlpha &&
           Uncovered(world, w);
}

// Compares pointers without reading through `w`, and accepts null.
bool UIFocus::IsCandidate(const UIWidget* w) {
    return w && std::find(candidates.begin(), candidates.end(), w) != candidates.end();
}

bool UIFocus::Pressed(Key key) {
    return Input::GetKeyDown(key);
}

UIFocus::Move UIFocus::MoveThisFrame() {
    if (!gameKeys) {
        if (Pressed(Key::Left)) return Move::Left;
        if (Pressed(Key::Right)) return Move::Right;
        if (Pressed(Key::Up)) return Move::Up;
        if (Pressed(Key::Down)) return Move::Down;
    }
    if (Pressed(Key::BackTab)) return Move::Previous;
    if (Pressed(Key::Tab)) return Move::Next;
    return Move::None;
}

// The sorted result serves Step as its Tab order and FirstChoice as its fallback, the first widget
// in reading order.
void UIFocus::CollectCandidates(World& world, const std::vector<UIWidget*>& ordered) {
    candidates.clear();
    for (UIWidget* w : ordered)
        if (CanTake(world, w)) candidates.push_back(w);
    std::sort(candidates.begin(), candidates.end(), Before);
}

void UIFocus::Process(World& world, const std::vector<UIWidget*>& ordered) {
    const InputState& in = Input::State();
    for (int i = 0; i < in.touchCount; ++i)
        if (in.touches[static_cast<size_t>(i)].phase == TouchPhase::Began) Clear();
    Move move = MoveThisFrame();
    bool submit = Pressed(Key::Return) || (!gameKeys && Pressed(Key::Space));
    bool back = Pressed(Key::Escape);
    // Nothing to keep up while no one uses the keys: steering keys in play cost nothing here.
    if (!ringShown && move == Move::None && !submit && !back) return;
    CollectCandidates(world, ordered);
    // Only the first widget to be covered is kept, so with a second box over the first, the focus
    // still returns to the original one.
    if (focused && !IsCandidate(focused)) {
        if (focused->Visible() && !covered) covered = focused; // under a box: back when it closes
        focused = nullptr;
    }
    // Takes precedence over whatever the box had focused. Marking it as placed stops the main
    // choice below from pulling the ring away in the same frame.
    if (covered && IsCandidate(covered)) {
        focused = covered;
        covered = nullptr;
        placedByPlayer = true;
    }
    // A new screen or box: a keyboard player keeps a ring, on its main button. A screen still
    // moving in may show its main button last: until the player moves the ring, it goes there.
    if (ringShown && !focused) {
        focused = FirstChoice();
        placedByPlayer = false;
    } else if (ringShown && !placedByPlayer) {
        if (UIWidget* main = MainChoice()) focused = main;
    }
    // Back goes first, and when handled it ends the frame's work: its click may have changed the
    // screen that a move or submit would act on.
    if (back && HandleBack(world, ordered)) return;
    if (move != Move::None)
        HandleMove(move);
    else if (submit)
        HandleSubmit();
}

// A firstFocus widget beats a default button; within each kind the highest draw order wins, and a
// tie keeps the earlier in reading order.
UIWidget* UIFocus::MainChoice() {
    UIWidget *first = nullptr, *main = nullptr;
    for (UIWidget* w : candidates) {
        if (w->firstFocus && (!first || w->DrawOrder() > first->DrawOrder())) first = w;
        if (auto* b = dynamic_cast<Button*>(w); b && b->isDefault)
            if (!main || w->DrawOrder() > main->DrawOrder()) main = w;
    }
    // Only what is uncovered is a candidate, so a box's own buttons are all there is under it.
    return first ? first : main;
}

UIWidget* UIFocus::FirstChoice() {
    if (UIWidget* best = MainChoice()) return best;
    return candidates.empty() ? nullptr : candidates.front();
}

void UIFocus::HandleMove(Move move) {
    if (!ringShown || !focused) {
        // The first key only shows where the focus is.
        focused = FirstChoice();
        ringShown = focused != nullptr;
        placedByPlayer = false;
        return;
    }
    placedByPlayer = true;
    int code = 0;
    switch (move) {
    case Move::Left: code = -1; break;
    case Move::Right: code = 1; break;
    case Move::Up: code = 2; break;
    case Move::Down: code = -2; break;
    default: break;
    }
    // The focused widget gets the arrow first, so a horizontal slider uses Left and Right for its
    // value. Tab moves keep code 0 and skip this, so they can leave such a widget.
    if (code != 0 && focused->OnFocusKey(code)) return;
    UIWidget* next = nullptr;
    if (move == Move::Next || move == Move::Previous)
        next = Step(focused, move == Move::Next);
    else
        next = Toward(focused, move);
    // With nothing further in that direction the focus stays where it is.
    if (next) focused = next;
}

// Without a ring, submit clicks the screen's default button directly. If the first choice is
// something else, it only gets the ring, and a second press submits it.
void UIFocus::HandleSubmit() {
    if (ringShown && focused) {
        focused->OnSubmit();
        return;
    }
    UIWidget* first = FirstChoice();
    if (auto* b = dynamic_cast<Button*>(first); b && b->isDefault) {
        b->Click();
        return;
    }
    focused = first;
    ringShown = focused != nullptr;
}

bool UIFocus::HandleBack(World& world, const std::vector<UIWidget*>& ordered) {
    InputState& in = Input::MutableState();
    // Clears the key in the shared input state so that code reading it later in the frame does not
    // act on the same press.
    auto take = [&] { in.keysDown[static_cast<size_t>(Key::Escape)] = false; };
    if (ringShown && focused && focused->OnFocusBack()) {
        take();
        return true;
    }
    Button* cancel = nullptr;
    // Searches all ordered widgets, not the candidates, because a cancel button need not be
    // focusable. The Uncovered test keeps a button hidden under a box from being clicked.
    for (UIWidget* w : ordered)
        if (auto* b = dynamic_cast<Button*>(w); b && b->isCancel && b->isEnabled && b->Visible() && Uncovered(world, b))
            if (!cancel || b->DrawOrder() > cancel->DrawOrder()) cancel = b;
    if (!cancel) return false;
    take();
    cancel->Click();
    return true;
}

// Picks the candidate with the lowest score ahead of `from`, or null. Moving right, a widget 500
// away in line scores 500; one 100 away with a gap of 20 and a side offset of 60 scores 100 + 60 +
// 6 + 100000, and loses.
UIWidget* UIFocus::Toward(const UIWidget* from, Move move) {
    const UIRect& f = from->ScreenRect();
    Vector2 c = f.center();
    bool horizontal = move == Move::Left || move == Move::Right;
    float sign = move == Move::Right || move == Move::Up ? 1.0f : -1.0f;
    UIWidget* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (UIWidget* w : candidates) {
        if (w == from) continue;
        const UIRect& r = w->ScreenRect();
        Vector2 d = r.center() - c;
        float along = sign * (horizontal ? d.x : d.y);
        // Centres level with the focus or behind it are not ahead, so they are skipped.
        if (along <= 1) continue;
        float gap = horizontal ? IntervalGap(f.y, f.yMax(), r.y, r.yMax()) : IntervalGap(f.x, f.xMax(), r.x, r.xMax());
        float side = std::fabs(horizontal ? d.y : d.x);
        // Anything in line with the focus beats anything off to the side, however near.
        float score = along + kGapWeight * gap + 0.1f * side + (gap > 0 ? kOffLine : 0);
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    return best;
}

UIWidget* UIFocus::Step(const UIWidget* from, bool forward) {
    if (candidates.empty()) return nullptr;
    auto it = std::find(candidates.begin(), candidates.end(), from);
    if (it == candidates.end()) return candidates.front();
    auto n = static_cast<long>(candidates.size());
    // Adding n - 1 steps back without a negative remainder: from index 0 of 3, (0 + 2) % 3 is 2.
    long i = (it - candidates.begin() + (forward ? 1 : n - 1)) % n;
    return candidates[static_cast<size_t>(i)];
}

// Does not test whether `w` can take the focus; the next Process that gets past its early return
// does that. Null hides the ring.
void UIFocus::SetFocus(UIWidget* w) {
    focused = w;
    covered = nullptr;
    ringShown = w != nullptr;
    placedByPlayer = true; // a screen's own choice stands like the player's
}

// Leaves ringShown alone, so a visible ring moves to the first choice on the next Process.
void UIFocus::Forget(const UIWidget* w) {
    if (focused == w) focused = nullptr;
    if (covered == w) covered = nullptr;
    std::erase(candidates, w);
}

void UIFocus::Clear() {
    focused = covered = nullptr;
    ringShown = false;
    candidates.clear();
}

void UIFocus::Draw(UIDrawList& list) {
    if (!ringShown || !focused || !focused->Visible()) return;
    float scale = focused->EffectiveScale();
    float corner = 0;
    // The first Sprite on the same object decides the ring's corners; without one they are treated
    // as square.
    for (const auto& c : focused->gameObject()->Components())
        if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
            if (s->shape == SpriteShape::Circle || s->shape == SpriteShape::Ring) corner = 1e6f;
            else if (s->shape == SpriteShape::RoundedRect) corner = s->cornerRadius * scale;
            break;
        }
    auto ring = [&](float outset, float thickness, const Color& color) {
        const UIRect& r = focused->ScreenRect();
        UIShape shape;
        shape.rect = {r.x - outset, r.y - outset, r.width + 2 * outset, r.height + 2 * outset};
        shape.cornerRadius = corner > 0 ? corner + outset : outset * 0.6f;
        shape.ring = true;
        shape.ringThickness = thickness;
        shape.color = shape.bottomColor = color;
        list.AddShape(shape);
    };
    // The dark ring goes first and spans 4 to 15 units out from the widget. The bright one covers
    // 7 to 12 of that, leaving 3 dark units on both sides.
    ring(kRingGap + kRingWidth + kRingEdge, kRingWidth + 2 * kRingEdge, kRingEdgeColor);
    ring(kRingGap + kRingWidth, kRingWidth, kRingColor);
}

} // namespace engine
