/*
 * Runs particles in a packed pool whose first aliveCount entries are the live ones. Play, Emit and
 * Update all add through Spawn, which fills the next free slots, and Update ages and moves the
 * live ones before it emits more. Play starts a cycle and sends out the bursts due at time 0,
 * leaving the later ones to Update. ColorAt, SizeAt and WorldPosition derive what is seen from a
 * particle's stored state.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::all;

namespace {
uint32_t nextSeed = 0x9e3779b9u;
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
} // namespace

ParticleSystem::ParticleSystem() : rng(nextSeed) {
    nextSeed = nextSeed * 1664525u + 1013904223u;
    all.push_back(this);
}

ParticleSystem::~ParticleSystem() {
    std::erase(all, this);
}

// Xorshift step; the low 24 bits, which a float holds exactly, give a value from 0 to 1 with both
// ends possible.
float ParticleSystem::Next01() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return static_cast<float>(rng & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Turns the fraction into a chance of one more: 3 at a scale of 0.5 is 1.5, so 1 or 2 with even
// odds.
int ParticleSystem::Scaled(float count) {
    float s = scaleWithQuality ? QualitySettings::particleScale : 1;
    float v = count * s;
    int n = static_cast<int>(v);
    if (Next01() < v - static_cast<float>(n)) ++n; // keeps the average right for small counts
    return n;
}

// A changed maxParticles takes effect here, on the next Play or Emit. A resize may move the pool,
// so pointers from Particles() don't outlast it.
void ParticleSystem::EnsurePool() {
    maxParticles = std::max(1, maxParticles);
    if (static_cast<int>(pool.size()) != maxParticles) {
        pool.resize(static_cast<size_t>(maxParticles));
        aliveCount = std::min(aliveCount, maxParticles);
    }
}

void ParticleSystem::Awake() {
    EnsurePool();
    if (playOnAwake) Play();
}

// Restarts the cycle but keeps particles that are still alive.
void ParticleSystem::Play() {
    EnsurePool();
    playing = true;
    cycleTime = 0;
    emitCarry = 0;
    // Bursts at time 0 go out at once, so an effect started this frame shows this frame.
    for (const auto& b : bursts)
        if (b.time <= 0) Spawn(Scaled(static_cast<float>(b.count)));
}

// Without `clear`, live particles finish their lives, as Update moves them before it checks
// `playing`.
void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    aliveCount = 0;
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    Spawn(Scaled(static_cast<float>(count)));
}

// Stops when the pool is full and drops the rest. Local systems spawn around zero without
// rotation, and WorldPosition applies the transform later.
void ParticleSystem::Spawn(int count) {
    Transform* t = transform();
    Vector3 origin = worldSpace ? t->position() : Vector3(0);
    Quaternion rot = worldSpace ? t->rotation() : Quat::Identity();
    for (int i = 0; i < count && aliveCount < static_cast<int>(pool.size()); ++i) {
        Particle& p = pool[static_cast<size_t>(aliveCount++)];
        Vector3 dir;
        if (shape == ParticleShape::Cone) {
            // The square root spreads particles over the cone instead of crowding its axis: at 25
            // degrees, a quarter of them fall within 12.5.
            float a = coneAngle * Mathf::Deg2Rad * std::sqrt(Next01()), phi = Next01() * Mathf::PI * 2;
            dir = rot * Vector3(std::sin(a) * std::cos(phi), std::sin(a) * std::sin(phi), std::cos(a));
        } else {
            // An even z and an even angle around it give directions spread evenly over the sphere.
            // Point shapes come through here too.
            float z = Next01() * 2 - 1, phi = Next01() * Mathf::PI * 2,
                  r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = Vector3(r * std::cos(phi), r * std::sin(phi), z);
        }
        p.position = origin + (shape == ParticleShape::Point ? Vector3(0) : dir * (shapeRadius * Next01()));
        p.velocity = dir * Mathf::Lerp(startSpeed.x, startSpeed.y, Next01());
        // The floor keeps SizeAt from dividing by zero.
        p.lifetime = std::max(0.01f, Mathf::Lerp(lifetime.x, lifetime.y, Next01()));
        p.size = Mathf::Lerp(startSize.x, startSize.y, Next01());
        p.spin = Next01();
        p.age = 0;
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    // Age and move; dead particles swap with the last live one, so the pool stays packed.
    float keep = drag > 0 ? std::max(0.0f, 1 - drag * dt) : 1;
    for (int i = 0; i < aliveCount;) {
        Particle& p = pool[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // i stays put, because the particle moved in here hasn't been aged yet this frame.
            p = pool[static_cast<size_t>(--aliveCount)];
            continue;
        }
        // Drag of 2 over 0.1 s keeps 0.8 of the speed; a long step stops at 0 rather than
        // reversing it.
        p.velocity = p.velocity * keep + gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing) return;
    float before = cycleTime;
    cycleTime += dt;
    // The window excludes `before` and includes cycleTime, so a burst isn't repeated by the next
    // frame, nor one at time 0 that Play already sent.
    for (const auto& b : bursts)
        if (b.time > before && b.time <= cycleTime) Spawn(Scaled(static_cast<float>(b.count)));
    if (emissionRate > 0) {
        // Carries the fraction over: 10 a second at 60 frames a second adds 0.17 a frame, about
        // one particle every six frames. Quality is already counted in, so Spawn is called without
        // Scaled.
        emitCarry += emissionRate * dt * (scaleWithQuality ? QualitySettings::particleScale : 1);
        int n = static_cast<int>(emitCarry);
        emitCarry -= static_cast<float>(n);
        Spawn(n);
    }
    if (cycleTime >= duration) {
        if (looping) {
            // A cycle of 1 s reaching 1.05 wraps to 0.05. Bursts up to there go out now, since the
            // next frame only looks past 0.05.
            cycleTime = std::fmod(cycleTime, std::max(duration, 0.001f));
            for (const auto& b : bursts)
                if (b.time <= cycleTime) Spawn(Scaled(static_cast<float>(b.count)));
        } else {
            playing = false;
        }
    }
}

Color ParticleSystem::ColorAt(float f) const {
    f = std::clamp(f, 0.0f, 1.0f);
    // Keeps both divisions below away from zero. With a midpoint of 0.3, f = 0.15 is halfway from
    // start to mid, and 0.65 halfway from mid to end.
    float m = std::clamp(midPoint, 0.001f, 0.999f);
    return f < m ? Mix(startColor, midColor, f / m) : Mix(midColor, endColor, (f - m) / (1 - m));
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return p.size * Mathf::Lerp(1, endSizeFactor, p.age / p.lifetime);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform()->TransformPoint(p.position);
}

} // namespace engine
