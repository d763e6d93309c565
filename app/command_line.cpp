#include "command_line.h"

#include <optional>
#include <string_view>
#include <vector>

namespace crossword {

namespace {

CommandLine Command(CommandLine::Action action, std::string file = {}) {
    return {action, std::move(file), {}};
}
CommandLine Usage(std::string error) { return {CommandLine::Action::Usage, {}, std::move(error)}; }

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
    using Action = CommandLine::Action;
    std::vector<std::string_view> files;
    bool check = false, example = false, help = false, version = false, optionsEnded = false;
    std::optional<std::string_view> touch;  // --touch or --no-touch
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--example") {
            example = true;
        } else if (arg == "--touch" || arg == "--no-touch") {
            if (touch && *touch != arg) return Usage("«--touch» и «--no-touch» вместе");
            touch = arg;
        } else if (arg == "--check") {
            if (check) return Usage("«--check» указан дважды");
            if (i + 1 == argc) return Usage("после «--check» нужно имя файла");
            check = true;
            files.push_back(argv[++i]);
        } else if (arg.starts_with("--check=")) {
            if (check) return Usage("«--check» указан дважды");
            check = true;
            files.push_back(arg.substr(8));
        } else {
            return Usage("неизвестный параметр «" + std::string(arg) + "»");
        }
    }
    // As GNU programs do, --help and --version answer whatever else is there.
    if (help) return Command(Action::Help);
    if (version) return Command(Action::Version);
    if (touch && (check || example)) return Usage("«" + std::string(*touch) + "» — только для игры");
    if (example && (check || !files.empty())) return Usage("«--example» не принимает файла");
    if (example) return Command(Action::Example);
    if (files.size() > 1) return Usage("лишний аргумент «" + std::string(files[1]) + "»: нужен один файл");
    if (!files.empty() && files[0].empty()) return Usage("пустое имя файла");
    auto command =
        Command(check ? Action::Check : Action::Play, files.empty() ? std::string() : std::string(files[0]));
    if (touch) command.Pad = *touch == "--touch" ? CommandLine::Touch::Shown : CommandLine::Touch::Hidden;
    return command;
}

std::string HelpText() {
    return "Использование: crossword [ФАЙЛ]\n"
           "  или:          crossword --check ФАЙЛ\n"
           "  или:          crossword --example\n"
           "Кроссворд с ключевым словом для уроков, во весь экран.\n"
           "Без ФАЙЛА играется встроенный кроссворд «Зелмарит».\n"
           "\n"
           "  ФАЙЛ            сыграть кроссворд из файла (обычно *.crossword)\n"
           "  --check ФАЙЛ    проверить файл, не открывая окна: вывести ключевое слово,\n"
           "                  число строк и клеток или все ошибки в виде ФАЙЛ:СТРОКА: текст\n"
           "  --example       вывести встроенный кроссворд в виде файла: образец для своего\n"
           "  --touch         показать буквы для касания: играть на интерактивной доске\n"
           "                  без клавиатуры (так и по умолчанию, если есть сенсорный экран)\n"
           "  --no-touch      не показывать букв для касания и на сенсорном экране\n"
           "  -h, --help      показать эту справку и выйти\n"
           "      --version   показать версию и выйти\n"
           "\n"
           "Код выхода: 0 — всё в порядке, 1 — в файле кроссворда ошибки,\n"
           "2 — неверная команда или файл не прочитать.\n";
}

std::string VersionText() { return "crossword " CROSSWORD_VERSION "\n"; }

}  // namespace crossword
