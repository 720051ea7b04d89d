#pragma once
// GPU names of textures and meshes that died, kept by the renderer that made them until its next
// frame frees them in its own context. A texture or mesh holds a weak reference to the queue of
// the renderer that uploaded it, so nothing outlives a renderer and no process state is needed.
#include <cstdint>
#include <memory>
#include <vector>

namespace pw {

struct GpuReleaseQueue {
  std::vector<uint32_t> textures, buffers, vertexArrays, framebuffers, renderbuffers;
};

// True when `owner` points at this queue (also after the queue's renderer is gone).
inline bool SameGpuOwner(const std::weak_ptr<GpuReleaseQueue>& owner, const std::shared_ptr<GpuReleaseQueue>& queue) {
  return !owner.owner_before(queue) && !queue.owner_before(owner) && !owner.expired();
}

}  // namespace pw
