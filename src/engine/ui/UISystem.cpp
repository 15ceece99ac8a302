/*
 * Turns the registered widgets of one world into a sorted, laid-out list, then uses it to draw
 * them and to decide which one a press lands on. Each layout filters the registry into an order
 * with parents before children and works out rectangles, alpha and tint down that order, so a
 * widget reads finished values from its parent. Drawing walks the list forwards and hit testing
 * walks it backwards, so what is drawn last is pressed first. Process runs layout, touch routing
 * and focus in that order, and a press stays tied to its widget by finger id until it is released
 * or cancelled.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::vector<UIWidget*> UISystem::registry;
std::vector<UIWidget*> UISystem::ordered;
std::vector<UIWidget*> UISystem::scratch;
std::array<UISystem::Pointer, InputState::kMaxTouches> UISystem::pointers;
const World* UISystem::processedWorld = nullptr;
long UISystem::processedFrame = -1;

namespace {
long nextSequence = 1;
// Sizes the stack arrays the sort works in, so comparing two widgets allocates nothing. Widget
// chains must stay within this depth to be compared from their root.
constexpr int kMaxNesting = 32;

// Draw order: depth-first over the widget tree, siblings by depth, then by creation.
struct ChainEntry {
    int depth;
    long sequence;
};

UIWidget* PrimaryOf(const GameObject* o) {
    for (const auto& c : o->Components())
        if (auto* w = dynamic_cast<UIWidget*>(c.get())) return w;
    return nullptr;
}

UIWidget* ParentPrimary(const UIWidget* w) {
    for (Transform* t = w->gameObject()->transform()->parent(); t; t = t->parent())
        if (UIWidget* p = PrimaryOf(t->gameObject())) return p;
    return nullptr;
}

} // namespace

// Runs from the widget's constructor, so it must not use the game object, which CollectWidgets
// checks for null later.
void UISystem::Register(UIWidget* w) {
    w->registryIndex = static_cast<int>(registry.size());
    w->sequence = nextSequence++;
    registry.push_back(w);
    // The frame's lists can hold every widget there is, so widgets shown for the first time in
    // play (a message box, a banner) never grow them.
    if (ordered.capacity() < registry.capacity()) {
        ordered.reserve(registry.capacity());
        scratch.reserve(registry.capacity());
    }
}

void UISystem::Unregister(UIWidget* w) {
    int i = w->registryIndex;
    if (i >= 0 && i < static_cast<int>(registry.size()) && registry[static_cast<size_t>(i)] == w) {
        // The last entry fills the hole and takes over its index, so removal needs no search:
        // removing index 1 of 4 moves entry 3 to 1. The registry therefore loses creation order,
        // which is why sorting relies on sequence.
        registry[static_cast<size_t>(i)] = registry.back();
        registry[static_cast<size_t>(i)]->registryIndex = i;
        registry.pop_back();
    }
    std::erase(ordered, w);
    UIFocus::Forget(w);
    // Only the target is cleared. The slot stays down with its taken flag, so the finger still
    // counts as the UI's until it lifts.
    for (auto& p : pointers)
        if (p.target == w) p.target = nullptr;
}

Vector2 UISystem::UISize() {
    float h = static_cast<float>(std::max(1, Application::screenHeight));
    // On a 1920x1080 screen this gives 768 * 1920 / 1080, about 1365 by 768 units. The lower bound
    // of 1 keeps the division defined when the screen has no size yet.
    return {kUIHeight * static_cast<float>(std::max(1, Application::screenWidth)) / h, kUIHeight};
}

float UISystem::PixelsPerUnit() {
    return static_cast<float>(std::max(1, Application::screenHeight)) / kUIHeight;
}

Vector2 UISystem::ScreenToUI(const Vector2& px) {
    return px / PixelsPerUnit();
}
Vector2 UISystem::UIToScreen(const Vector2& ui) {
    return ui * PixelsPerUnit();
}

void UISystem::CollectWidgets(World& world) {
    scratch.clear();
    for (UIWidget* w : registry) {
        GameObject* o = w->gameObject();
        // The registry mixes widgets of different worlds. A disabled widget passes here and is
        // still laid out, because its children need its rectangle; Visible filters it out later.
        if (!o || o->world() != &world || o->IsDestroyed() || !o->activeInHierarchy()) continue;
        w->primary = PrimaryOf(o);
        if (w->primary == w) scratch.push_back(w);
    }
    // Parents are looked up afresh on each layout, so reparenting takes effect, and before the
    // sort, because the sort keys follow these links.
    for (UIWidget* w : scratch)
        w->parentWidget = ParentPrimary(w);
    // Sort primaries by their chains of (depth, sequence) from the root down.
    auto key = [](const UIWidget* w, ChainEntry* out) {
        const UIWidget* path[kMaxNesting];
        int n = 0;
        for (const UIWidget* p = w; p && n < kMaxNesting; p = p->ParentWidget())
            path[n++] = p;
        // The path was gathered from the widget up, so it is reversed to compare from the root
        // down.
        for (int i = 0; i < n; ++i)
            out[i] = {path[n - 1 - i]->depth, path[n - 1 - i]->sequence};
        return n;
    };
    // Example: A is (depth 0, sequence 1), its child C is (5, 3) and A's sibling B is (1, 2). C's
    // chain starts with A's entry, so the order is A, C, B: a child's depth never lifts it above
    // its parent's later siblings.
    std::sort(scratch.begin(), scratch.end(), [&](const UIWidget* a, const UIWidget* b) {
        ChainEntry ka[kMaxNesting], kb[kMaxNesting];
        int na = key(a, ka), nb = key(b, kb);
        for (int i = 0; i < std::min(na, nb); ++i) {
            if (ka[i].depth != kb[i].depth) return ka[i].depth < kb[i].depth;
            if (ka[i].sequence != kb[i].sequence) return ka[i].sequence < kb[i].sequence;
        }
        return na < nb; // a parent before its children
    });
    ordered.clear();
    for (UIWidget* p : scratch) {
        ordered.push_back(p);
        // The other widgets on an object follow its primary in component order and come before its
        // child objects. Their own depth plays no part in the sort.
        for (const auto& c : p->gameObject()->Components())
            if (auto* w = dynamic_cast<UIWidget*>(c.get()); w && w != p) {
                w->primary = p;
                w->parentWidget = p->parentWidget;
                ordered.push_back(w);
            }
    }
}

// Needs the primary and the parent to be laid out already, which the order of the list guarantees.
void UISystem::LayoutWidget(UIWidget* w) {
    if (w->primary != w) {
        const UIWidget* p = w->primary;
        w->localRect = p->localRect;
        w->mapOffset = p->mapOffset;
        w->mapScale = p->mapScale;
        w->screenRect = p->screenRect;
        w->effectiveScale = p->effectiveScale;
        w->inheritedAlpha = p->inheritedAlpha;
        // Starts from the alpha above the object, not the primary's result, so fading the primary
        // leaves its neighbours alone. Children do inherit the primary's alpha.
        w->effectiveAlpha = p->inheritedAlpha * w->alpha;
        // A button's tint reaches every widget on its object.
        Color t = p->effectiveTint;
        Color own = w->OwnTint();
        w->effectiveTint = {t.r * own.r, t.g * own.g, t.b * own.b, t.a * own.a};
        return;
    }
    UIRect parentLocal;
    Vector2 parentOffset{0, 0}, parentScale{1, 1};
    float parentAlpha = 1;
    Color parentTint = Color::White();
    if (const UIWidget* pw = w->parentWidget) {
        parentLocal = pw->localRect;
        parentOffset = pw->mapOffset;
        parentScale = pw->mapScale;
        parentAlpha = pw->effectiveAlpha;
        parentTint = pw->effectiveTint;
        // Tints of secondary widgets on the parent (a button's press) reach the children too.
        for (const auto& c : pw->gameObject()->Components())
            if (auto* s = dynamic_cast<UIWidget*>(c.get()); s && s != pw) {
                Color o = s->OwnTint();
                parentTint = {parentTint.r * o.r, parentTint.g * o.g, parentTint.b * o.b, parentTint.a * o.a};
            }
    } else {
        Vector2 ui = UISize();
        parentLocal = {0, 0, ui.x, ui.y};
    }
    Vector2 pmin = parentLocal.min(), psize = parentLocal.size();
    Vector2 span = (w->anchorMax - w->anchorMin) * psize;
    Vector2 size = span + w->size;
    // Example on one axis: a parent 400 wide at 0, anchors 0 to 1, size -20, pivot 0.5 and
    // position 0 give a width of 380, a reference point of 200 and a left edge of 200 - 190 = 10.
    Vector2 anchorRef = pmin + (w->anchorMin + (w->anchorMax - w->anchorMin) * w->pivot) * psize;
    Vector2 pivotPoint = anchorRef + w->position();
    w->localRect = {pivotPoint.x - w->pivot.x * size.x, pivotPoint.y - w->pivot.y * size.y, size.x, size.y};
    // Scale about the pivot: the object's own scale, times the press feedback of buttons on it.
    const Vector3& ls = w->gameObject()->transform()->localScale();
    float press = 1;
    Color ownTint = Color::White();
    for (const auto& c : w->gameObject()->Components())
        if (auto* s = dynamic_cast<UIWidget*>(c.get())) {
            // Press scales of all widgets on the object combine, since they share one rectangle.
            // Only the primary's tint is taken here, because the others apply their own in the
            // branch above.
            press *= s->OwnPressScale();
            if (s == w) ownTint = s->OwnTint();
        }
    Vector2 s{ls.x * press, ls.y * press};
    w->mapScale = parentScale * s;
    // A point maps to the screen as offset + scale * point, and this offset keeps the pivot in
    // place. With no parent scaling, a pivot at 100 and a scale of 0.9, the offset is 10: point
    // 100 stays at 100 and point 50 moves to 55.
    w->mapOffset = parentOffset + parentScale * (pivotPoint - s * pivotPoint);
    w->screenRect = {w->mapOffset.x + w->mapScale.x * w->localRect.x,
                     w->mapOffset.y + w->mapScale.y * w->localRect.y, w->mapScale.x * w->localRect.width,
                     w->mapScale.y * w->localRect.height};
    w->effectiveScale = w->mapScale.y;
    w->inheritedAlpha = parentAlpha;
    w->effectiveAlpha = parentAlpha * w->alpha;
    w->effectiveTint = {parentTint.r * ownTint.r, parentTint.g * ownTint.g, parentTint.b * ownTint.b,
                        parentTint.a * ownTint.a};
}

void UISystem::Layout(World& world) {
    CollectWidgets(world);
    int order = 0;
    for (UIWidget* w : ordered) {
        LayoutWidget(w);
        w->drawOrder = order++;
    }
}

void UISystem::BuildDrawList(World& world, UIDrawList& list) {
    // Lays out again so that changes made after Process show in this frame's drawing.
    Layout(world);
    for (const UIWidget* w : ordered)
        if (w->Visible()) w->Draw(list);
    for (const UIWidget* w : ordered)
        if (w->Visible() && w->HasOverlay()) w->DrawOverlay(list);
    UIFocus::Draw(list);
}

// Searches the list as it stands, so callers run Layout first. Overlays are tried before any plain
// widget because they are drawn above them all.
UIWidget* UISystem::HitTest(World& world, const Vector2& p) {
    (void)world;
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        if ((*it)->Visible() && (*it)->HasOverlay() && (*it)->OverlayContains(p)) return *it;
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        UIWidget* w = *it;
        if (w->TakesInput() && w->Visible() && w->ScreenRect().Contains(p)) return w;
    }
    return nullptr;
}

void UISystem::Process(World& world) {
    if (processedWorld == &world && processedFrame == Time::frameCount()) return;
    // Fingers held in the previous world must not go on dragging or releasing its widgets.
    if (processedWorld != &world) CancelPresses();
    // Marked before the work starts, so a widget callback that calls Process again returns at once
    // instead of routing the same touches twice.
    processedWorld = &world;
    processedFrame = Time::frameCount();
    Layout(world);
    RouteTouches(world);
    UIFocus::Process(world, ordered);
}

void UISystem::RouteTouches(World& world) {
    const InputState& in = Input::State();
    // Presses whose finger vanished, or whose widget went away, end as cancelled.
    for (auto& ptr : pointers) {
        if (!ptr.down) continue;
        bool present = false;
        for (int i = 0; i < in.touchCount; ++i)
            if (in.touches[static_cast<size_t>(i)].fingerId == ptr.fingerId) present = true;
        if (!present || (ptr.target && !ptr.target->Visible())) {
            if (ptr.target) ptr.target->OnPressCanceled();
            ptr = Pointer{};
        }
    }
    for (int i = 0; i < in.touchCount; ++i) {
        const Touch& t = in.touches[static_cast<size_t>(i)];
        Vector2 p = ScreenToUI(t.position);
        Pointer* slot = nullptr;
        for (auto& ptr : pointers)
            if (ptr.down && ptr.fingerId == t.fingerId) slot = &ptr;
        if (t.phase == TouchPhase::Began) {
            // A finger that begins again while its slot is still held never delivered its release,
            // so the old press is cancelled and the slot reused.
            if (slot) {
                if (slot->target) slot->target->OnPressCanceled();
                *slot = Pointer{};
            } else {
                for (auto& ptr : pointers)
                    if (!ptr.down) {
                        slot = &ptr;
                        break;
                    }
            }
            if (!slot) continue;
            UIWidget* hit = HitTest(world, p);
            // Other open overlays hear of the press before the hit widget does, so they can close
            // first.
            for (UIWidget* w : ordered)
                if (w != hit && w->HasOverlay()) w->OnPressElsewhere();
            slot->down = true;
            slot->fingerId = t.fingerId;
            slot->target = hit;
            // Kept apart from the target, which may become null while the finger is still down.
            slot->taken = hit != nullptr;
            if (hit) hit->OnPress(p);
            continue;
        }
        // Fingers whose press was cancelled have no slot and are ignored until they begin again.
        if (!slot) continue;
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            if (slot->target) slot->target->OnDrag(p);
        } else { // Ended or Canceled
            if (UIWidget* target = slot->target) {
                // A cancelled touch never counts as inside, while a release over the target's own
                // overlay does.
                bool inside =
                    t.phase == TouchPhase::Ended && (target->ScreenRect().Contains(p) ||
                                                     (target->HasOverlay() && target->OverlayContains(p)));
                *slot = Pointer{};
                // The slot is emptied first, so a callback that cancels all presses or destroys
                // the widget cannot reach this finished press through it.
                target->OnRelease(p, inside);
            } else {
                *slot = Pointer{};
            }
        }
    }
}

bool UISystem::TouchTaken(World& world, int fingerId) {
    // Before this frame's presses are routed, a new touch is judged by what lies under it, so
    // game input running earlier in the frame already knows.
    if (processedWorld != &world || processedFrame != Time::frameCount()) {
        const InputState& in = Input::State();
        for (int i = 0; i < in.touchCount; ++i) {
            const Touch& t = in.touches[static_cast<size_t>(i)];
            // Fingers that were already down skip this and are answered from the slots of the last
            // routing.
            if (t.fingerId != fingerId || t.phase != TouchPhase::Began) continue;
            Layout(world);
            return HitTest(world, ScreenToUI(t.position)) != nullptr;
        }
    }
    for (const auto& ptr : pointers)
        if (ptr.down && ptr.fingerId == fingerId) return ptr.taken;
    return false;
}

bool UISystem::AnyTouchTaken(World& world) {
    const InputState& in = Input::State();
    for (int i = 0; i < in.touchCount; ++i)
        if (TouchTaken(world, in.touches[static_cast<size_t>(i)].fingerId)) return true;
    return false;
}

// Works without a pointer slot, so fingers that are really down keep their presses.
UIWidget* UISystem::TapAt(World& world, const Vector2& p) {
    Layout(world);
    UIWidget* hit = HitTest(world, p);
    for (UIWidget* w : ordered)
        if (w != hit && w->HasOverlay()) w->OnPressElsewhere();
    if (!hit) return nullptr;
    hit->OnPress(p);
    hit->OnRelease(p, true);
    return hit;
}

namespace {
UIWidget* InputWidgetOn(GameObject* o) {
    for (const auto& c : o->Components())
        if (auto* w = dynamic_cast<UIWidget*>(c.get()); w && w->TakesInput()) return w;
    return nullptr;
}
} // namespace

bool UISystem::Click(World& world, const std::string& name) {
    GameObject* o = world.Find(name);
    if (!o) return false;
    Layout(world);
    UIWidget* w = InputWidgetOn(o);
    if (!w || !w->Visible()) return false;
    Vector2 c = w->ScreenRect().center();
    // Something else drawn over the centre, even another input widget on the same object, makes
    // the click fail.
    if (HitTest(world, c) != w) return false; // covered by something on top
    if (auto* b = dynamic_cast<Button*>(w); b && !b->isEnabled) return false;
    w->OnPress(c);
    w->OnRelease(c, true);
    return true;
}

bool UISystem::ScreenPointOf(World& world, const std::string& name, Vector2& pixels) {
    GameObject* o = world.Find(name);
    if (!o) return false;
    Layout(world);
    UIWidget* w = InputWidgetOn(o);
    // Falls back to the object's first widget, so plain labels and images can be located too.
    // Being covered is not checked.
    if (!w) w = PrimaryOf(o);
    if (!w || !w->Visible()) return false;
    pixels = UIToScreen(w->ScreenRect().center());
    return true;
}

void UISystem::Reset() {
    CancelPresses();
    UIFocus::Clear();
    UIFocus::SetGameKeys(false);
    // Process compares against a real world's address, so with null here the next call does a full
    // pass even within the same frame.
    processedWorld = nullptr;
    processedFrame = -1;
}

void UISystem::CancelPresses() {
    for (auto& ptr : pointers) {
        if (ptr.target) ptr.target->OnPressCanceled();
        ptr = Pointer{};
    }
}

} // namespace engine
