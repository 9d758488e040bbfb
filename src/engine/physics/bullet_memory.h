#pragma once

namespace engine {

/// Has Bullet take its memory from the recycled blocks, so that bodies, proxies and contacts that come and go need
/// no new memory. It must happen before Bullet allocates anything; later calls do nothing.
void RecycleBulletMemory();

/// Recycles Bullet's memory when it is made: the first member of whatever owns a Bullet world.
struct RecycledBulletMemory {
  RecycledBulletMemory() { RecycleBulletMemory(); }
};

}  // namespace engine
