#pragma once
// CPU particles drawn as soft camera-facing discs: bursts and a steady rate, lifetime, speed,
// size and colour over life, gravity and drag. The pool is sized when the system starts and
// never grows, and the counts scale with QualitySettings::particleScale. Particles use their
// own small generator, so effects never disturb the game's random sequence.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
};

enum class ParticleShape { Sphere, Cone, Point };
enum class ParticleBlend { Alpha, Additive };

struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float spin = 0; // 0..1, picks a colour and size variation
};

class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    // --- settings ---
    int maxParticles = 64;
    float duration = 1; // one cycle, seconds
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10; // particles a second while playing
    std::vector<ParticleBurst> bursts;
    Vector2 lifetime{0.6f, 1.0f};
    Vector2 startSpeed{1, 3};
    Vector2 startSize{0.5f, 1.0f};
    float endSizeFactor = 1.5f; // size at the end of life relative to the start
    Color startColor = Color::White();
    Color midColor = Color(1, 0.8f, 0.4f, 0.8f);
    Color endColor = Color(0.3f, 0.3f, 0.3f, 0);
    float midPoint = 0.3f; // when in its life a particle shows midColor
    Vector3 gravity{0};    // units per second squared
    float drag = 0;        // fraction of speed lost per second
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0;  // spawn spread
    float coneAngle = 25;   // degrees around the object's forward
    bool worldSpace = true; // particles stay where they were emitted when the object moves
    ParticleBlend blend = ParticleBlend::Alpha;
    bool scaleWithQuality = true;

    // --- control ---
    void Play();
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count); // scaled by quality like the rest
    bool IsPlaying() const { return playing; }
    bool IsAlive() const { return playing || aliveCount > 0; }
    int ParticleCount() const { return aliveCount; }
    const Particle* Particles() const { return pool.data(); }
    Color ColorAt(float lifeFraction) const;
    float SizeAt(const Particle& p) const;
    // Where a particle is in the world (local systems move with their object).
    Vector3 WorldPosition(const Particle& p) const;

    void OnBuilt() override { EnsurePool(); } // a pooled effect wakes in play without allocating
    void Awake() override;
    void Update() override;

    static const std::vector<ParticleSystem*>& All() { return all; }

  private:
    void EnsurePool();
    void Spawn(int count);
    float Next01();
    int Scaled(float count);

    std::vector<Particle> pool;
    int aliveCount = 0;
    bool playing = false;
    float cycleTime = 0;
    float emitCarry = 0;
    uint32_t rng;
    static std::vector<ParticleSystem*> all;
};

} // namespace engine
