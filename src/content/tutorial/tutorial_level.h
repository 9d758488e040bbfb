#pragma once

namespace content {

/// Reads the tutorial level and adds its template, after the battle's resources. Throws `AssetError`.
void AddTutorialTemplate();

}  // namespace content
