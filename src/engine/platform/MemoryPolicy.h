#pragma once
// How the C library hands freed memory back to the system. Drawing the music makes and frees
// buffers of megabytes; by default glibc then raises the size at which it maps blocks of their
// own, so later large buffers come from the heap, and their pages stay resident once freed
// (about 9 MB in a window). Elsewhere (Android's allocator maps large blocks anyway) this is a
// no-op.
namespace engine {

class MemoryPolicy {
  public:
    static constexpr int kOwnMappingBytes = 128 * 1024; // blocks this large are mapped, and unmapped on free
    // Call once, early in main.
    static void ReturnLargeBlocks();
};

} // namespace engine
