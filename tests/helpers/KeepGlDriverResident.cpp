// Sanitizer builds only. Mesa keeps some start-up allocations reachable from its own driver's
// data alone; when SDL shuts video down it unloads the driver, and the leak checker then sees
// those blocks as lost, in a module it can no longer name. Holding the driver's libraries
// resident for the life of the test process leaves them reachable, so the leaks that remain to
// be reported are real ones.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>

namespace {

std::string FolderOf(void* handle) {
    link_map* map = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return "";
    std::string path = map->l_name;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

struct KeepGlDriverResident {
    KeepGlDriverResident() {
        constexpr int kFlags = RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE;
        dlopen("libEGL_mesa.so.0", kFlags);
        dlopen("libGLX_mesa.so.0", kFlags);
        std::string folder = FolderOf(dlopen("libglapi.so.0", kFlags));
        if (!folder.empty()) dlopen((folder + "/dri/swrast_dri.so").c_str(), kFlags);
    }
} keepGlDriverResident;

} // namespace
#endif
