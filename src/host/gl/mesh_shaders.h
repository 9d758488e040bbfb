/*
 * Holds the GLSL pieces from which the surface and shadow programs are joined, each without a
 * version line. A vertex goes through its bone and the world matrix, is pressed against the
 * cut-out, and is then either lit or thrown onto the ground. The matrices hold rows, so vectors
 * stand to their left. Both fragment shaders fade with depth through the shared haze function,
 * which gets depth back by dividing by `gl_FragCoord.w`: a ramp of (0.01, -0.5) at depth 75 gives
 * 0.25.
 */
#pragma once

#include <string_view>

namespace host::gl {

/// What both vertex shaders begin with: the inputs, and the way from a vertex to its place in the world.
inline constexpr std::string_view kPlacingSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in uvec2 slotAndBone;
layout(location = 4) in mat3x4 world;
layout(location = 7) in vec4 cutout;
layout(location = 8) in uvec4 slotColors;
layout(location = 9) in uvec2 unlitSlotsAndPose;

uniform mat4 viewProjection;
uniform vec3 sunlight;

#ifdef RIGGED
uniform sampler2D poses;
mat3x4 Bone() {
  ivec2 at = ivec2(slotAndBone.y * 3u, unlitSlotsAndPose.y);
  return mat3x4(texelFetch(poses, at, 0), texelFetch(poses, at + ivec2(1, 0), 0), texelFetch(poses, at + ivec2(2, 0), 0));
}
#else
mat3x4 Bone() { return mat3x4(1.0); }
#endif

// What lies beyond the cut-out is pressed flat against it, which closes the cut and discards no fragment.
vec3 Place(mat3x4 bone) {
  vec3 place = vec4(vec4(position, 1.0) * bone, 1.0) * world;
  float across = dot(cutout, vec4(place, 1.0));
  return place - cutout.xyz * (across - clamp(across, -1.0, 1.0)) / max(dot(cutout.xyz, cutout.xyz), 1e-12);
}
)";

/// Lights each face once, at its last vertex.
inline constexpr std::string_view kSurfaceVertexSource = R"(
uniform vec3 sun, fromAbove, fromBelow;
flat out vec4 faceColor;

vec3 Turn(vec3 direction, mat3x4 rows) {
  vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
  return vec4(direction / max(squaredScale, 1e-8), 0.0) * rows;
}

void main() {
  mat3x4 bone = Bone();
  gl_Position = viewProjection * vec4(Place(bone), 1.0);

  uint slot = slotAndBone.x & 3u;
  uint bytes = slot == 0u ? slotColors.x : slot == 1u ? slotColors.y : slot == 2u ? slotColors.z : slotColors.w;
  vec4 tint = vec4((uvec4(bytes) >> uvec4(0u, 8u, 16u, 24u)) & 255u) / 255.0;
  if (slotAndBone.x > 3u) tint.rgb = vec3(1.0);

  vec3 facing = normalize(Turn(Turn(normal, bone), world));
  // The sun reaches a little way round, so that the faces turned from it still differ.
  float sunny = max(dot(facing, -sunlight) * 0.8 + 0.2, 0.0);
  vec3 light = mix(fromBelow, fromAbove, facing.y * 0.5 + 0.5) + sun * sunny;
  bool isUnlit = ((unlitSlotsAndPose.x >> slot) & 1u) != 0u;
  faceColor = color * tint * vec4(isUnlit ? vec3(1.0) : light, 1.0);
}
)";

/// What both fragment shaders begin with.
inline constexpr std::string_view kHazeSource = R"(
uniform vec2 hazeRamp;
out vec4 result;
float Haze() { return clamp(hazeRamp.x / gl_FragCoord.w + hazeRamp.y, 0.0, 1.0); }
)";

// Full haze turns a face into the horizon's colour but keeps its alpha, so see-through faces stay
// see-through.
inline constexpr std::string_view kSurfaceFragmentSource = R"(
uniform vec3 horizon;
flat in vec4 faceColor;
void main() { result = vec4(mix(faceColor.rgb, horizon, Haze()), faceColor.a); }
)";

// Slides each vertex along the sunlight down to height 0, then draws it at `shadowHeight`. With
// sunlight (0.5, -1, 0), a point at height 2 moves by 1 in x. `sunlight.y` must not be 0, and a
// vertex below 0 does not slide.
inline constexpr std::string_view kShadowVertexSource = R"(
uniform float shadowHeight;
flat out float liesOnGround;
void main() {
  vec3 place = Place(Bone());
  liesOnGround = float(normal.y > 0.99 && place.y < shadowHeight);
  place -= sunlight * (max(place.y, 0.0) / sunlight.y);
  gl_Position = viewProjection * vec4(place.x, shadowHeight, place.z, 1.0);
}
)";

// The result is a factor for the colour already drawn, so 1 means no shadow. A shadow of 0.6 at
// half haze becomes 0.8, and it vanishes at full haze.
inline constexpr std::string_view kShadowFragmentSource = R"(
uniform vec3 shadow;
flat in float liesOnGround;
void main() {
  // Such a face would shade itself.
  if (liesOnGround > 0.0) discard;
  result = vec4(mix(shadow, vec3(1.0), Haze()), 1.0);
}
)";

}  // namespace host::gl
