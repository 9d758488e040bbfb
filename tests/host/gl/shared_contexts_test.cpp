/*
 * Checks that a context made from the current one can draw into its textures on another thread,
 * once for a windowless context and once for a window on an X server of its own. Both go through
 * one helper, which makes a texture here, clears it there and reads it back here. The first
 * context has to stay alive and current throughout.
 */
#include "host/gl/shared_contexts.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <GL/glx.h>
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "host/gl/windowless_context.h"
#include "host/window.h"
#include "support/process.h"

namespace host::gl {
namespace {

// Bytes in the order red, green, blue, alpha, read as one little-endian number: alpha is the top
// byte.
constexpr uint32_t kGreen = 0xFF00FF00;

/// The colour of a texture of the current context once a context made for it has cleared it on another thread.
uint32_t FilledElsewhere(SharedContexts& contexts) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 4, 4);
  // Sends the commands that make the texture on their way before another context names it.
  glFlush();
  void* context = contexts.Make();
  EXPECT_NE(context, nullptr);
  std::thread([&] {
    // A failed assertion leaves only this lambda, so the thread is still joined and the context
    // still ended.
    ASSERT_TRUE(contexts.MakeCurrent(context));
    // Contexts share textures but not framebuffer objects, so each side needs its own.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDeleteFramebuffers(1, &framebuffer);
    // Waits until the clear is done; without it the other context could read the texture too
    // early.
    glFinish();
    // Lets go of the context on the thread that holds it, so that the caller can end it after the
    // join.
    contexts.Release();
  }).join();
  contexts.End(context);

  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  uint32_t pixel = 0;
  glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  return pixel;
}

/// Points DISPLAY at that server while it lives, as it was before.
class DisplayVariable {
 public:
  explicit DisplayVariable(const std::string& display) {
    // Copied at once, since setenv may invalidate the pointer. A variable that was not set stays
    // nullopt and is unset again later, not left empty.
    if (const char* value = std::getenv("DISPLAY")) _old = value;
    setenv("DISPLAY", display.c_str(), 1);
  }
  DisplayVariable(const DisplayVariable&) = delete;
  DisplayVariable& operator=(const DisplayVariable&) = delete;
  ~DisplayVariable() {
    if (_old) {
      setenv("DISPLAY", _old->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
  }

 private:
  std::optional<std::string> _old;
};

TEST(SharedContextsTest, ThereAreNoneWithoutACurrentContext) { EXPECT_FALSE(SharedContexts::ForCurrent()); }

TEST(SharedContextsTest, AWindowlessContextSharesWithAThreadThatDrawsWithoutASurface) {
  const WindowlessContext context;
  const auto contexts = SharedContexts::ForCurrent();
  ASSERT_TRUE(contexts);
  EXPECT_EQ(FilledElsewhere(*contexts), kGreen);
}

TEST(SharedContextsTest, AWindowDrawsThroughGlxAndSharesWithAThreadThatDrawsWithoutASurface) {
  // The server picks a free display and prints its number with a line break, so the break means
  // that the number is complete. With exec the shell becomes the server, and ending the process
  // ends the server itself.
  test_support::Process server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp 2>/dev/null"});
  ASSERT_TRUE(server.Prints("\n"));
  // Declared after the server and before the window, so the window closes first and the server
  // goes last.
  const DisplayVariable display(":" + std::to_string(std::stoi(server.Output())));

  const Window window("Shared", PixelSize{64, 64});
  // Where the driver loads, so that a driver that draws on the CPU hands its pictures over in shared memory.
  EXPECT_NE(glXGetCurrentContext(), nullptr);
  const auto contexts = SharedContexts::ForCurrent();
  ASSERT_TRUE(contexts);
  EXPECT_EQ(FilledElsewhere(*contexts), kGreen);
}

}  // namespace
}  // namespace host::gl
