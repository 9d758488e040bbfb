#pragma once

#include "engine/render/sky.h"
#include "engine/render/view.h"
#include "host/gl/gl_objects.h"
#include "host/layer.h"

namespace host::gl {

/// Paints the sky's gradient wherever nothing solid was drawn, over a picture cleared to the horizon's colour.
class SkyPass {
 public:
  SkyPass();

  /// Returns the number of draw calls: none if the view lies wholly below the horizon.
  int Draw(const View& view, const Sky& sky) const;

 private:
  Program _program;
  VertexArray _noInputs;
};

}  // namespace host::gl
