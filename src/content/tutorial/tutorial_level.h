#pragma once

namespace content {

/// Reads the tutorial level and adds its template, after the battle's resources, unless there is one. Throws
/// `AssetError`.
void AddTutorialTemplate();

}  // namespace content
