#include "maker_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "edit_crossword.h"
#include "shutdown_signals.h"
#include "visible_text.h"

namespace crossword {
namespace {

// Beside the program in its build tree, else where the package installs it
// relative to the program.
std::filesystem::path ModulePath() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto folder = error ? std::filesystem::path() : program.parent_path();
    const auto beside = folder / CROSSWORD_MAKER_MODULE_NAME;
    if (std::filesystem::exists(beside, error)) return beside;
    return (folder / CROSSWORD_MAKER_MODULE_FROM_BIN / CROSSWORD_MAKER_MODULE_NAME).lexically_normal();
}

}  // namespace

int RunMakerModule(const std::string& file, char* argv[]) {
    const auto path = ModulePath();
    std::error_code error;
    std::string why;
    if (!std::filesystem::exists(path, error)) {
        why = "нет файла " + path.string();
    } else if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        // Never let go: the maker's objects end with the program.
        if (auto* edit = reinterpret_cast<EditCrosswordEntry*>(dlsym(module, "crossword_edit")))
            return edit(file.c_str(), argv, &ShutdownSignalDeferred);
        why = "в " + path.string() + " нет конструктора";
    } else {
        why = dlerror();
    }
    std::fprintf(
        stderr,
        "crossword: конструктор кроссвордов не запускается: %s — переустановите пакет crossword-zelmarit\n",
        VisibleName(why).c_str());
    return 1;
}

}  // namespace crossword
