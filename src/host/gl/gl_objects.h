#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/screen.h"

// Owners of GL objects. Each is made, used and destroyed while the same context is current.

namespace host::gl {

/// The name of a GL object, and the function that deletes it.
class Handle {
 public:
  using Deleter = void (*)(uint32_t);

  template <auto Generate, auto Delete>
  static Handle Make() {
    uint32_t name = 0;
    Generate(1, &name);
    return {name, [](uint32_t doomed) { Delete(1, &doomed); }};
  }

  Handle(uint32_t name, Deleter deleter) : _name(name), _deleter(deleter) {}
  Handle(Handle&& other) noexcept : _name(std::exchange(other._name, 0)), _deleter(other._deleter) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(_name, other._name);
    std::swap(_deleter, other._deleter);
    return *this;
  }
  ~Handle() {
    if (_name != 0) _deleter(_name);
  }

  uint32_t Name() const { return _name; }

 private:
  uint32_t _name;
  Deleter _deleter;
};

class Program {
 public:
  /// The sources are GLSL ES 3.00 without the version line and the default precisions. Throws with the driver's
  /// message if they do not build.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;

  // These set a uniform of the program, which must be in use.

  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, engine::Vec2 value) const;
  void Set(const char* name, engine::Vec3 value) const;
  void Set(const char* name, engine::Vec4 value) const;
  void Set(const char* name, const engine::Mat4& value) const;
  void SetRgb(const char* name, engine::Color color) const;

 private:
  int Location(const char* name) const;

  Handle _handle;
};

class Buffer {
 public:
  enum class Kind { Vertices, Indices };
  enum class Usage { Once, EveryFrame };

  Buffer(Kind kind, Usage usage);

  void Bind() const;
  /// Binds the buffer and replaces all that it holds.
  template <class Range>
  void Fill(const Range& items) {
    FillBytes(std::as_bytes(std::span(items)));
  }

 private:
  void FillBytes(std::span<const std::byte> bytes);

  Handle _handle;
  Kind _kind;
  Usage _usage;
};

/// Where a shader's input lies in each item of a buffer.
struct Attribute {
  enum class Type {
    Float,
    /// Bytes that the shader reads as floats from 0 to 1.
    UnitByte,
    /// Bytes that the shader reads as `uint`s.
    Byte,
    Uint,
  };

  uint32_t location = 0;
  int count = 4;
  Type type = Type::Float;
  size_t offset = 0;
};

class VertexArray {
 public:
  enum class Step { PerVertex, PerInstance };

  VertexArray();

  void Bind() const;
  /// Binds the array and feeds those inputs from the buffer, whose items are `stride` bytes apart.
  void Feed(const Buffer& buffer, size_t stride, std::span<const Attribute> attributes, Step step = Step::PerVertex);

 private:
  Handle _handle;
};

/// Clamped at its edges. Rows of pixels are packed tightly, and the first is that of v = 0.
class Texture {
 public:
  enum class Format { Rgba8, Rgba32f };
  enum class Filter { Nearest, Linear };

  /// Without pixels its content is undefined.
  Texture(engine::PixelSize size, Format format, Filter filter, const void* pixels = nullptr);

  void Bind(int unit = 0) const;
  /// Replaces the pixels of a rectangle.
  void Write(int x, int y, engine::PixelSize size, const void* pixels);

  engine::PixelSize Size() const { return _size; }
  uint32_t Name() const { return _handle.Name(); }

 private:
  Handle _handle;
  engine::PixelSize _size;
  Format _format;
};

}  // namespace host::gl
