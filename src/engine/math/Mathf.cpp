/*
 * Scalar, vector and quaternion helpers built on GLM. Angles go in and out in degrees and become
 * radians only around the trigonometry. Euler, EulerAngles and LookRotation share one axis
 * convention, so a change to one must be matched in the others. The vector helpers settle
 * zero-length input themselves, and the quaternion code builds on that.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of dividing by zero. Reversed ends work too: for a = 10, b = 0, v = 5
// it is -5 / -10 = 0.5.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// floor makes negative values wrap upwards: -90 with length 360 gives -90 + 360 = 270. The clamp
// catches rounding at the ends; length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Gives the shorter way round, above -180 and up to 180. From 350 to 10, -340 wraps to 20; from 10
// to 350, 340 becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// Eases like a critically damped spring, with `expo` approximating e^-x. The caller keeps
// `velocity` between calls, as it carries the motion on.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * expo;
    float result = target + (change + temp) * expo;
    // Stops an overshoot: going from 0 to 10, a result of 10.2 makes both sides true and snaps to
    // 10.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}
// The tolerance grows with the values but never drops below 1e-6, so numbers near zero can still
// match.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
int PositiveModulo(int value, int modulus) {
    if (modulus <= 0) return 0;
    // The remainder takes the sign of `value`: -1 % 5 is -1, which becomes 4.
    int r = value % modulus;
    return r < 0 ? r + modulus : r;
}
} // namespace Mathf

namespace Vec {
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Magnitude(const Vector3& v) { return glm::length(v); }
Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // The zero check matters for a negative maxDistance, where the first test fails and d / len
    // would divide by zero.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength ? v / len * maxLength : v;
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
// Positive when the cross product points along `axis`: from x to y is 90 about +z and -90 about
// -z.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float unsignedAngle = Angle(from, to);
    Vector3 c = glm::cross(from, to);
    return glm::dot(axis, c) < 0 ? -unsignedAngle : unsignedAngle;
}
} // namespace Vec

namespace Quat {
Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec::Normalized(axis));
}
// The rightmost factor acts first: z, then x, then y.
Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec::Up) * AngleAxis(x, Vec::Right) * AngleAxis(z, Vec::Forward);
}
Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }
Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): yaw-pitch-roll with pitch about x.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same line, so roll is set
    // to 0 and yaw takes the whole turn.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle ends up just under 360, so it is brought back to 0.
        return d >= 359.9999f ? 0.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vec::Normalized(forward);
    if (Vec::SqrMagnitude(f) < 1e-10f) return Identity();
    Vector3 r = glm::cross(up, f);
    // `up` parallel to the view gives no sideways axis, so Forward stands in, then Right if that
    // is parallel too.
    if (Vec::SqrMagnitude(r) < 1e-10f) r = glm::cross(Vec::Forward, f);
    if (Vec::SqrMagnitude(r) < 1e-10f) r = Vec::Right;
    r = Vec::Normalized(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}
float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(a, b));
    d = std::min(d, 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle reports 0 below about 0.16 degrees, so this snaps to the target and avoids dividing by
    // zero.
    if (angle == 0.0f) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec::Normalized(from), b = Vec::Normalized(to);
    float d = glm::dot(a, b);
    if (d > 0.999999f) return Identity();
    // Opposite vectors leave no axis in their cross product, so any perpendicular one serves; Up
    // replaces Right when `a` lies along Right.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vec::Right, a);
        if (Vec::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vec::Up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = glm::cross(a, b);
    // Adding 1 to the cosine gives the half-angle quaternion without trigonometry. A zero-length
    // input makes d and c zero, which yields identity.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}
} // namespace Quat

} // namespace engine
