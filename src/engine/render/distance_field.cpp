#include "engine/render/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// What is known of one texel while the edges are gone through.
struct Sample {
  float squaredDistance = 0;
  /// How the winding number changes from the texel on its left.
  int windingStep = 0;
};

/// The first of `count` texels whose centre is not below the coordinate; `count` if there is none.
int FirstFrom(float coordinate, int count) {
  return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, count);
}

/// Brings the texels within reach of the edge no further from the outline than they are from it.
void MeasureDistances(DistanceField::Edge edge, float reach, glm::ivec2 size, std::span<Sample> samples) {
  const Vec2 low = glm::min(edge.from, edge.to) - reach;
  const Vec2 high = glm::max(edge.from, edge.to) + reach;
  const int left = FirstFrom(low.x, size.x);
  const int right = FirstFrom(high.x, size.x);
  const int top = FirstFrom(high.y, size.y);
  // Plain floats: this loop is nearly all of the cost of a glyph.
  const float alongX = edge.to.x - edge.from.x;
  const float alongY = edge.to.y - edge.from.y;
  const float perSquaredLength = 1 / std::max(alongX * alongX + alongY * alongY, 1e-6f);
  for (int row = FirstFrom(low.y, size.y); row < top; ++row) {
    const float y = static_cast<float>(row) + 0.5f - edge.from.y;
    for (int column = left; column < right; ++column) {
      const float x = static_cast<float>(column) + 0.5f - edge.from.x;
      const float t = Clamp01((x * alongX + y * alongY) * perSquaredLength);
      const float offX = x - alongX * t;
      const float offY = y - alongY * t;
      float& nearest = samples[row * size.x + column].squaredDistance;
      nearest = std::min(nearest, offX * offX + offY * offY);
    }
  }
}

void MarkCrossings(DistanceField::Edge edge, glm::ivec2 size, std::span<Sample> samples) {
  const int top = FirstFrom(std::max(edge.from.y, edge.to.y), size.y);
  for (int row = FirstFrom(std::min(edge.from.y, edge.to.y), size.y); row < top; ++row) {
    const float t = InverseLerp(edge.from.y, edge.to.y, static_cast<float>(row) + 0.5f);
    const int column = FirstFrom(Lerp(edge.from.x, edge.to.x, t), size.x);
    if (column < size.x) samples[row * size.x + column].windingStep += edge.to.y > edge.from.y ? 1 : -1;
  }
}

}  // namespace

DistanceField DistanceField::Of(std::span<const Edge> outline, glm::ivec2 size, float reach) {
  std::vector<Sample> samples(static_cast<size_t>(size.x) * size.y, {.squaredDistance = reach * reach});
  for (const Edge& edge : outline) {
    MeasureDistances(edge, reach, size, samples);
    MarkCrossings(edge, size, samples);
  }

  DistanceField field{.size = size, .texels = std::vector<uint8_t>(samples.size())};
  int winding = 0;
  for (size_t index = 0; index < samples.size(); ++index) {
    winding = (index % size.x == 0 ? 0 : winding) + samples[index].windingStep;
    const float distance = std::sqrt(samples[index].squaredDistance) / reach;
    field.texels[index] = static_cast<uint8_t>(std::lround(127.5f * (1 + (winding != 0 ? distance : -distance))));
  }
  return field;
}

}  // namespace engine
