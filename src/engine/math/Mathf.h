#pragma once
// Vector and rotation helpers in the engine's frame: left-handed, y up, +z forward, +x right.
// Angles are in degrees. A positive yaw turns +z toward +x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    // Half of one step of an 8-bit channel: what is under it rounds to nothing on the screen.
    static constexpr float kHalfStep = 0.5f / 255.0f;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Sign(float v); // 1 for zero and above, -1 below, as the game's rules expect
float Repeat(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
bool Approximately(float a, float b);
// Modulo whose result is never negative, for ring indexes.
int PositiveModulo(int value, int modulus);
} // namespace Mathf

namespace Vec {
constexpr Vector3 Zero{0, 0, 0};
constexpr Vector3 One{1, 1, 1};
constexpr Vector3 Up{0, 1, 0};
constexpr Vector3 Down{0, -1, 0};
constexpr Vector3 Forward{0, 0, 1};
constexpr Vector3 Back{0, 0, -1};
constexpr Vector3 Right{1, 0, 0};
constexpr Vector3 Left{-1, 0, 0};

float Distance(const Vector3& a, const Vector3& b);
float SqrMagnitude(const Vector3& v);
float Magnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v); // zero stays zero
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Unsigned angle in degrees between two directions.
float Angle(const Vector3& from, const Vector3& to);
// Angle from `from` to `to` around `axis`, signed, in degrees.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
} // namespace Vec

namespace Quat {
Quaternion Identity();
// Rotation by z, then x, then y degrees (roll, pitch, yaw).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q); // each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec::Up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
} // namespace Quat

} // namespace engine
