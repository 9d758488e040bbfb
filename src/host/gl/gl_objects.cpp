/*
 * Builds shader programs, buffers, vertex arrays and textures from GL calls and keeps each in a
 * handle that deletes it. A program is compiled, attached and linked, and a failed compile or link
 * throws. The methods that fill or describe the other objects bind them first and leave them
 * bound, so the order of calls decides what later GL calls act on.
 */
#include "host/gl/gl_objects.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace host::gl {
namespace {

// Serves shaders and programs alike, since their status and log getters have the same shape. The
// log starts zeroed, so a driver that writes nothing yields an empty text. Only its first line
// enters the message.
template <auto GetStatus, auto GetLog>
void Require(GLuint object, GLenum status) {
  GLint isGood = GL_FALSE;
  GetStatus(object, status, &isGood);
  if (isGood == GL_TRUE) return;
  std::array<char, 1024> log{};
  GetLog(object, log.size(), nullptr, log.data());
  const std::string_view text(log.data());
  throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", text.substr(0, text.find('\n'))));
}

// The version directive has to open the text, so the caller's source cannot bring its own. The
// line directive restarts the count, and line numbers in driver messages then refer to the
// caller's source.
Handle Compile(GLenum stage, std::string_view source) {
  const std::string text = fmt::format(
      "#version 300 es\nprecision highp float; precision highp int; precision highp sampler2D;\n#line 1\n{}", source);
  const char* start = text.c_str();
  // Owned before it is compiled, so that the throw from a failed check still deletes it.
  Handle shader(glCreateShader(stage), glDeleteShader);
  glShaderSource(shader.Name(), 1, &start, nullptr);
  glCompileShader(shader.Name());
  Require<glGetShaderiv, glGetShaderInfoLog>(shader.Name(), GL_COMPILE_STATUS);
  return shader;
}

GLenum TargetOf(Buffer::Kind kind) { return kind == Buffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER; }

struct PixelLayout {
  GLint stored;
  GLenum channels;
  GLenum type;
};

// The table is indexed by the enum's value, so its rows must keep the order of `Format`.
PixelLayout LayoutOf(Texture::Format format) {
  constexpr std::array<PixelLayout, 2> kLayouts{{
      {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
      {GL_RGBA32F, GL_RGBA, GL_FLOAT},
  }};
  return kLayouts.at(static_cast<size_t>(format));
}

}  // namespace

// Both shaders are deleted when the constructor ends, but GL keeps an attached shader until its
// program is gone. If a step throws, the handles made so far delete their objects.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _handle(glCreateProgram(), glDeleteProgram) {
  const Handle vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  glAttachShader(_handle.Name(), vertex.Name());
  glAttachShader(_handle.Name(), fragment.Name());
  glLinkProgram(_handle.Name());
  Require<glGetProgramiv, glGetProgramInfoLog>(_handle.Name(), GL_LINK_STATUS);
}

void Program::Use() const { glUseProgram(_handle.Name()); }

// Gives -1 for a name that the linked program does not use, and GL ignores a uniform set at -1.
// One uniform may thus be set on programs that lack it.
int Program::Location(const char* name) const { return glGetUniformLocation(_handle.Name(), name); }

void Program::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(const char* name, engine::Vec2 value) const { glUniform2f(Location(name), value.x, value.y); }

void Program::Set(const char* name, engine::Vec3 value) const {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, engine::Vec4 value) const {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const engine::Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::SetRgb(const char* name, engine::Color color) const {
  glUniform3f(Location(name), color.r, color.g, color.b);
}

Buffer::Buffer(Kind kind, Usage usage)
    : _handle(Handle::Make<glGenBuffers, glDeleteBuffers>()), _kind(kind), _usage(usage) {}

void Buffer::Bind() const { glBindBuffer(TargetOf(_kind), _handle.Name()); }

// Binding an index buffer also records it in the vertex array that is bound at the time, so the
// wrong array must not be current here.
void Buffer::FillBytes(std::span<const std::byte> bytes) {
  Bind();
  glBufferData(TargetOf(_kind), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
               _usage == Usage::Once ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray() : _handle(Handle::Make<glGenVertexArrays, glDeleteVertexArrays>()) {}

void VertexArray::Bind() const { glBindVertexArray(_handle.Name()); }

void VertexArray::Feed(const Buffer& buffer, size_t stride, std::span<const Attribute> attributes, Step step) {
  using enum Attribute::Type;
  // The array must be bound before the attributes are set, because it is what stores them. Each
  // pointer call also captures the vertex buffer bound at that moment, so the buffer may be filled
  // later.
  Bind();
  buffer.Bind();
  for (const auto& [location, count, type, offset] : attributes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in the shape of a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    const auto spacing = static_cast<GLsizei>(stride);
    if (type == Float || type == UnitByte) {
      // Normalising maps a byte of 255 to 1.0 and has no effect on floats.
      glVertexAttribPointer(location, count, type == Float ? GL_FLOAT : GL_UNSIGNED_BYTE, GL_TRUE, spacing, start);
    } else {
      // The integer variant hands the values over unconverted, as `uint` inputs require.
      glVertexAttribIPointer(location, count, type == Uint ? GL_UNSIGNED_INT : GL_UNSIGNED_BYTE, spacing, start);
    }
    // With a divisor of 1 the input advances once per instance; with 0, once per vertex.
    glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
    glEnableVertexAttribArray(location);
  }
}

Texture::Texture(engine::PixelSize size, Format format, Filter filter, const void* pixels)
    : _handle(Handle::Make<glGenTextures, glDeleteTextures>()), _size(size), _format(format) {
  const PixelLayout layout = LayoutOf(format);
  const GLint sampling = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, size.width, size.height, 0, layout.channels, layout.type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  // The default minifying filter reads mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (pixels != nullptr) Write(0, 0, size, pixels);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _handle.Name());
}

// Binds to unit 0, and so replaces the texture bound there. The pixels must be in the format that
// the texture was made with.
void Texture::Write(int x, int y, engine::PixelSize size, const void* pixels) {
  const PixelLayout layout = LayoutOf(_format);
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, layout.channels, layout.type, pixels);
}

}  // namespace host::gl
