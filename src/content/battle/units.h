#pragma once

#include <vector>

#include "content/layer.h"
#include "engine/scene/template.h"

namespace content {

/// "Units/Grunt", "Units/Giant" and "Units/Archer", and the archer's arrows.
void AddUnitTemplates();
Ref<Template> GruntTemplate();
Ref<Template> ArcherTemplate();
/// The three kinds, in the order above.
std::vector<Ref<Template>> UnitTemplates();

}  // namespace content
