#pragma once
// GLSL ES 3.00 sources of the renderer's programs: lit meshes, the sky, effects and the UI.
namespace engine::GlShaderSources {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
extern const char* const kUIVertex;
extern const char* const kUIFragment;

} // namespace engine::GlShaderSources
