/*
 * Runs tweens from a pool of reusable slots. The starting methods fill a slot through Allocate and
 * return it for the caller to adjust; Tick then advances each active tween, eases its progress and
 * lets Apply write the value to the owner or a callback. Stopping only clears the active flag, so
 * the slot stays in place until a later tween takes it. An owner that is moved or scaled must stay
 * alive while its tween is active.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr size_t kPoolSize = 256;
constexpr float kRealTimeScaleThreshold = 0.9f;
} // namespace

TweenManager::TweenManager() { pool.reserve(kPoolSize); }

Tween& TweenManager::Allocate(GameObject* owner, TweenKind kind, float duration) {
    Tween* slot = nullptr;
    for (auto& t : pool)
        if (!t.active) {
            slot = &t;
            break;
        }
    // Growing past the reserved capacity moves the tweens, so references returned earlier become
    // invalid; keep the id to refer to a tween for longer.
    if (!slot) {
        if (pool.size() == pool.capacity()) Log::Warning("tween pool is full; growing it");
        pool.emplace_back();
        slot = &pool.back();
    }
    *slot = Tween{};
    // Ids count up from 1, so a default id of 0 matches no started tween, and an old id does not
    // match the slot's new user.
    slot->id = nextId++;
    slot->active = true;
    slot->owner = owner;
    slot->kind = kind;
    slot->duration = duration;
    // Decided once, at the start: a later change of time scale does not switch the tween's clock.
    slot->realTime = Time::timeScale <= kRealTimeScaleThreshold;
    return *slot;
}

Tween& TweenManager::Value(GameObject* owner, float from, float to, float duration) {
    Tween& t = Allocate(owner, TweenKind::Value, duration);
    t.from = Vector4(from, 0, 0, 0);
    t.to = Vector4(to, 0, 0, 0);
    return t;
}

Tween& TweenManager::MoveTo(GameObject* target, const Vector3& to, float duration, bool local) {
    Tween& t = Allocate(target, local ? TweenKind::LocalPosition : TweenKind::Position, duration);
    Vector3 from = local ? target->transform()->localPosition() : target->transform()->position();
    t.from = Vector4(from, 0);
    t.to = Vector4(to, 0);
    // The start is taken again when the delay is over, as the object may have moved.
    t.fromAtStart = true;
    return t;
}

Tween& TweenManager::MoveFrom(GameObject* target, const Vector3& from, float duration, bool local) {
    // The destination is where the object stands now, so it must be read before the object is put
    // at the start. An object at x 5 moved from -100 jumps to -100 and travels back to 5.
    Vector3 to = local ? target->transform()->localPosition() : target->transform()->position();
    Tween& t = MoveTo(target, to, duration, local);
    t.from = Vector4(from, 0);
    if (local)
        target->transform()->SetLocalPosition(from);
    else
        target->transform()->SetPosition(from);
    // MoveTo set this flag; left on, Tick would replace the given start with the object's position
    // after the delay.
    t.fromAtStart = false;
    return t;
}

Tween& TweenManager::ScaleTo(GameObject* target, const Vector3& to, float duration) {
    Tween& t = Allocate(target, TweenKind::Scale, duration);
    // Read now and not again after the delay, unlike the start of MoveTo.
    t.from = Vector4(target->transform()->localScale(), 0);
    t.to = Vector4(to, 0);
    return t;
}

Tween& TweenManager::ColorTo(GameObject* owner, const Color& from, const Color& to, float duration) {
    Tween& t = Allocate(owner, TweenKind::Color, duration);
    t.from = Vector4(from.r, from.g, from.b, from.a);
    t.to = Vector4(to.r, to.g, to.b, to.a);
    return t;
}

// The completion callback is not called for a stopped tween.
void TweenManager::Stop(int id) {
    for (auto& t : pool)
        if (t.active && t.id == id) t.active = false;
}

void TweenManager::StopAll(GameObject* owner) {
    for (auto& t : pool)
        if (t.active && t.owner == owner) t.active = false;
}

void TweenManager::StopByName(GameObject* owner, const std::string& name) {
    for (auto& t : pool)
        if (t.active && t.owner == owner && t.name == name) t.active = false;
}

void TweenManager::StopUnowned() {
    for (auto& t : pool)
        if (t.active && !t.owner) t.active = false;
}

bool TweenManager::IsRunning(int id) const {
    for (const auto& t : pool)
        if (t.active && t.id == id) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& t : pool) n += t.active ? 1 : 0;
    return n;
}

void TweenManager::Apply(Tween& t, float eased) {
    // Easing may overshoot: from 10 to 20 with eased 1.1 gives 21.
    Vector4 v = t.from + (t.to - t.from) * eased;
    switch (t.kind) {
    case TweenKind::Value:
        if (t.onUpdate) t.onUpdate(v.x);
        break;
    case TweenKind::Position: t.owner->transform()->SetPosition(Vector3(v)); break;
    case TweenKind::LocalPosition: t.owner->transform()->SetLocalPosition(Vector3(v)); break;
    case TweenKind::Scale: t.owner->transform()->SetLocalScale(Vector3(v)); break;
    case TweenKind::Color:
        if (t.onUpdateColor) t.onUpdateColor(Color(v.x, v.y, v.z, v.w));
        break;
    }
    // The other kinds report eased progress here, while a value tween has already reported its
    // value.
    if (t.kind != TweenKind::Value && t.onUpdate) t.onUpdate(eased);
}

void TweenManager::Tick() {
    // Index loop: callbacks may start new tweens, which can append to the pool.
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i].active) continue;
        float dt = pool[i].realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        pool[i].elapsed += dt;
        if (pool[i].elapsed < pool[i].delay) continue;
        if (!pool[i].startCalled) {
            pool[i].startCalled = true;
            Tween& t = pool[i];
            if (t.fromAtStart) {
                if (t.kind == TweenKind::Position) t.from = Vector4(t.owner->transform()->position(), 0);
                if (t.kind == TweenKind::LocalPosition) t.from = Vector4(t.owner->transform()->localPosition(), 0);
            }
            if (t.onStart) t.onStart();
            // The start callback may have stopped this tween.
            if (!pool[i].active) continue;
        }
        // Looked up again, as the start callback may have grown the pool and moved its tweens.
        Tween& t = pool[i];
        // With delay 0.5, duration 2 and elapsed 1.5 this is 0.5. A zero duration finishes at
        // once.
        float progress = t.duration > 0 ? (t.elapsed - t.delay) / t.duration : 1.0f;
        bool finished = progress >= 1.0f;
        progress = Mathf::Clamp01(progress);
        // On the way back progress is mirrored before easing, so 0.25 is shown as 0.75.
        float shown = t.reversed ? 1.0f - progress : progress;
        Apply(pool[i], Ease(pool[i].ease, shown));
        if (!finished || !pool[i].active) continue;
        Tween& done = pool[i];
        if (done.loop == LoopType::None) {
            done.active = false;
            // Moved out with the slot already free: the callback may start a tween that takes this
            // slot, which would otherwise overwrite the function while it runs.
            auto complete = std::move(done.onComplete);
            if (complete) complete();
        } else {
            // Back to the end of the delay, so the delay is not repeated; time beyond the duration
            // is dropped.
            done.elapsed = done.delay;
            if (done.loop == LoopType::PingPong) done.reversed = !done.reversed;
            if (done.onComplete) done.onComplete();
        }
    }
}

} // namespace engine
