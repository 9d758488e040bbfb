#include "host/gl/driver.h"

#include <string_view>

#include <GLES3/gl3.h>
#include <malloc.h>

#if __has_feature(address_sanitizer)
// NOLINTBEGIN(readability-identifier-naming, bugprone-reserved-identifier): the names are not ours.

/// A driver that is unloaded takes the only pointers to its caches with it, and they would count as leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// NOLINTEND(readability-identifier-naming, bugprone-reserved-identifier)
#endif

namespace host::gl {

bool IsSoftwareDriver() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void TuneForDriver() {
  if (!IsSoftwareDriver()) return;
  // It takes and frees megabytes for every frame, and the heap would hand them back to the kernel each time.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace host::gl
