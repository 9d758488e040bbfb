#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
struct Volume;

/// A shape that follows its object's world position, rotation and scale, on its object's layer. It is in the world
/// while it is active and enabled (`SetComponentEnabled`), and queries see every change at once.
///
/// A solid collider stops and shoves simulated `Rigidbody`s, and nothing else. A trigger stops nothing: when it
/// begins or ceases to touch any other collider, every component on the two objects gets `OnTriggerEnter` or
/// `OnTriggerExit` after the physics step, once for each pair of colliders. Neither needs a `Rigidbody`. A collider
/// that leaves the world sends no exit, and enters afresh when it is back.
///
/// Colliders on one object, or at and below one `Rigidbody`, never touch each other. So a thing that is both solid
/// and a trigger simply has two.
class Collider : public Component {
 public:
  ~Collider() override;

  /// In the object's local space.
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center) { Change(_center, center); }

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }

 protected:
  Collider(Vec3 center, bool isTrigger);

  /// Sets a field that the world has to hear of.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkStale();
  }

 private:
  friend class Body;

  /// The shape at the origin, under a world scale that has no negative axis.
  virtual Volume Shape(Vec3 scale) const = 0;

  void OnAttached() final;
  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;
  void OnPoseChanged() final { MarkStale(); }
  void MarkStale();

  Vec3 _center;
  bool _isTrigger;
  std::unique_ptr<Body> _body;
};

class BoxCollider final : public Collider {
 public:
  struct Fields {
    Vec3 center;
    Vec3 size{1};
    bool isTrigger = false;
  };

  explicit BoxCollider(Fields fields) : Collider(fields.center, fields.isTrigger), _size(fields.size) {}

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size) { Change(_size, size); }

 private:
  Volume Shape(Vec3 scale) const override;

  Vec3 _size;
};

/// Grows with the largest axis of the scale.
class SphereCollider final : public Collider {
 public:
  struct Fields {
    Vec3 center;
    float radius = 0.5f;
    bool isTrigger = false;
  };

  explicit SphereCollider(Fields fields) : Collider(fields.center, fields.isTrigger), _radius(fields.radius) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

 private:
  Volume Shape(Vec3 scale) const override;

  float _radius;
};

/// Stands along the object's up axis. Its radius grows with the larger of the two other axes of the scale.
class CapsuleCollider final : public Collider {
 public:
  struct Fields {
    Vec3 center;
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;
    bool isTrigger = false;
  };

  explicit CapsuleCollider(Fields fields)
      : Collider(fields.center, fields.isTrigger), _radius(fields.radius), _height(fields.height) {}

  float Radius() const { return _radius; }
  float Height() const { return _height; }

 private:
  Volume Shape(Vec3 scale) const override;

  float _radius;
  float _height;
};

}  // namespace engine
