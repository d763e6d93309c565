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
// relative to the program; nothing where the program's own place is unknown
// (never a module from the current folder).
std::filesystem::path ModulePath() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return {};
    const auto beside = program.parent_path() / CROSSWORD_MAKER_MODULE_NAME;
    if (std::filesystem::exists(beside, error)) return beside;
    return (program.parent_path() / CROSSWORD_MAKER_MODULE_FROM_BIN / CROSSWORD_MAKER_MODULE_NAME)
        .lexically_normal();
}

}  // namespace

int RunMakerModule(const std::string& file, char* argv[]) {
    const auto path = ModulePath();
    std::error_code error;
    std::string why;
    if (path.empty()) {
        why = "не найти, где установлена программа (нет /proc/self/exe)";
    } else if (!std::filesystem::exists(path, error)) {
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
