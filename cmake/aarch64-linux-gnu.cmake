# Cross-builds for 64-bit ARM Linux with Debian's cross compiler and the arm64 (multiarch)
# development packages; programs built for the target run under qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
find_program(HEDGEHOP_QEMU_AARCH64 qemu-aarch64-static)
if(HEDGEHOP_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HEDGEHOP_QEMU_AARCH64})
endif()
# Libraries and their CMake packages of the target only; headers-only packages are shared.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
