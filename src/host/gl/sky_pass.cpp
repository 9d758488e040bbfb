/*
 * Paints the sky with one triangle that covers the viewport, mixing two colours by how steeply the
 * view ray through a pixel rises.
 */
#include "host/gl/sky_pass.h"

#include <cmath>
#include <string_view>

#include <GLES3/gl3.h>

namespace host::gl {
namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the clip square without
// a vertex buffer.
constexpr std::string_view kVertexSource = R"(
uniform vec3 right, up, forward;
out vec3 ray;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  ray = forward + right * corner.x + up * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr std::string_view kFragmentSource = R"(
uniform vec3 horizon, zenith;
in vec3 ray;
out vec4 result;
void main() {
  float low = 1.0 - max(normalize(ray).y, 0.0);
  result = vec4(mix(zenith, horizon, low * low * low * low), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : _program(kVertexSource, kFragmentSource) {}

int SkyPass::Draw(const View& view, const Sky& sky) const {
  const Vec3 right = view.rotation * kRight * view.spread.x;
  const Vec3 up = view.rotation * kUp * view.spread.y;
  const Vec3 forward = view.rotation * kForward;
  // The sum is the height of the highest corner's ray. At zero or less, every pixel would get the
  // plain horizon colour.
  if (forward.y + std::abs(right.y) + std::abs(up.y) <= 0) return 0;

  _program.Use();
  _program.Set("right", right);
  _program.Set("up", up);
  _program.Set("forward", forward);
  _program.SetRgb("horizon", sky.horizon);
  _program.SetRgb("zenith", sky.zenith);
  _noInputs.Bind();
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // The triangle lies at depth 1, so it must also pass where the buffer still holds a cleared 1.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return 1;
}

}  // namespace host::gl
