/*
 * Turns argv into one CommandLine value and supplies the help and version texts. Parsing has two
 * stages: a loop sorts the arguments into local flags, optionals and a list of file names, then a
 * chain of checks refuses combinations that do not fit and settles on one action. An error is
 * returned as a Usage command with a Russian message, which RunCommand later prints. A report
 * request leaves for its own checks before the general ones. The chain depends on its order, since
 * later checks and their messages count on earlier ones having returned.
 */
#include "command_line.h"

#include "program_info.h"

#include <optional>
#include <string_view>
#include <vector>

namespace crossword {

namespace {

// Fields other than the action and the file keep their defaults, so callers set only what their
// action needs.
CommandLine Command(CommandLine::Action action, std::string file = {}) {
    CommandLine command;
    command.Do = action;
    command.File = std::move(file);
    return command;
}
// The message carries no program prefix and no newline: RunCommand adds both, with the hint to see
// --help, and exits with ExitUsage.
CommandLine Usage(std::string error) {
    CommandLine command = Command(CommandLine::Action::Usage);
    command.Error = std::move(error);
    return command;
}

// Folds only ASCII capitals of the text, so the suffix must be given in lower case. For "A.CSV"
// and ".csv" the comparison starts at index 5 - 4 = 1 and matches; a text shorter than the suffix
// returns early, which keeps that subtraction from wrapping round.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

// --report FOLDER -o REPORT.csv|REPORT.pdf, alone: the file's ending says what to write.
CommandLine ReportCommand(std::string_view folder, std::optional<std::string_view> output,
                          const std::vector<std::string_view>& files, bool otherAction) {
    // Here otherAction covers more than actions: the caller also sets it for the touch, results,
    // title and credit options.
    if (otherAction) return Usage("«--report» указывается без других действий");
    if (!files.empty()) return Usage("лишний аргумент «" + std::string(files[0]) + "»");
    // Catches both "--report=" and an empty argument after --report; the scanning loop lets either
    // through.
    if (folder.empty()) return Usage("пустое имя папки");
    if (!output) return Usage("для «--report» нужно имя файла: -o ОТЧЁТ.csv или -o ОТЧЁТ.pdf");
    // The ending is the only choice of format, so a name with neither ending is refused. This
    // includes "-", which means standard output for --print and --html.
    if (!EndsWithNoCase(*output, ".csv") && !EndsWithNoCase(*output, ".pdf"))
        return Usage("отчёт «--report» записывается в файл .csv или .pdf, а не «" + std::string(*output) +
                     "»");
    CommandLine command = Command(CommandLine::Action::Report, std::string(folder));
    command.Output = *output;
    // Past the check above, anything that is not .pdf must be .csv, so one flag is enough.
    command.ReportPdf = EndsWithNoCase(*output, ".pdf");
    return command;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
    using Action = CommandLine::Action;
    // Holds plain arguments and also the files taken by --check and --make, so one size check
    // further down finds a surplus name wherever it came from.
    std::vector<std::string_view> files;
    // The views point into argv, and what is kept is copied into the strings of CommandLine before
    // returning. An optional tells an option that was not given from one given with an empty
    // value.
    std::optional<std::string_view> output;
    std::optional<std::string_view> report;  // the results folder
    bool check = false, print = false, html = false, edit = false, example = false, help = false,
         version = false, optionsEnded = false;
    // Keeps the spelling itself, which serves to detect the opposite switch, to name the option in
    // an error and to choose the pad's state.
    std::optional<std::string_view> touch;  // --touch or --no-touch
    std::optional<std::string_view> keyword, title, credit;  // --make's
    std::optional<std::string_view> results;
    bool noResults = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" counts as a file name, and so does an empty argument, which is refused after
        // the loop. Once "--" has been seen, even "--help" is a name.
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
            // Repeating the same switch is harmless; only the opposite one is an error.
            if (touch && *touch != arg) return Usage("«--touch» и «--no-touch» вместе");
            touch = arg;
        } else if (arg == "--check") {
            if (check) return Usage("«--check» указан дважды");
            // "--check -- FILE": the file follows the end of the options.
            if (i + 1 < argc && std::string_view(argv[i + 1]) == "--") optionsEnded = true, ++i;
            // With "--check --" and nothing more, the step over "--" has left i on the last
            // argument, so this catches that case as well as a bare --check.
            if (i + 1 == argc) return Usage("после «--check» нужно имя файла");
            check = true;
            // The next argument is taken as it stands, even with a leading dash: "--check --help"
            // checks a file named --help.
            files.push_back(argv[++i]);
        } else if (arg.starts_with("--check=")) {
            if (check) return Usage("«--check» указан дважды");
            check = true;
            // "--check=" is 8 characters long, so the rest is the name; an empty rest is refused
            // after the loop.
            files.push_back(arg.substr(8));
        } else if (arg == "--report") {
            if (report) return Usage("«--report» указан дважды");
            if (i + 1 == argc) return Usage("после «--report» нужна папка с результатами");
            report = argv[++i];
        } else if (arg.starts_with("--report=")) {
            if (report) return Usage("«--report» указан дважды");
            report = arg.substr(9);
        } else if (arg == "--results" || arg.starts_with("--results=")) {
            if (results) return Usage("«--results» указан дважды");
            if (arg == "--results" && i + 1 == argc)
                return Usage("после «--results» нужна папка для результатов");
            // The prefix "--results=" is 10 characters long. The bare form takes the next
            // argument, whose presence was checked just above.
            results = arg == "--results" ? std::string_view(argv[++i]) : arg.substr(10);
            // An empty Results in CommandLine means that the option was not given, so an empty
            // folder name must not get that far.
            if (results->empty()) return Usage("пустое имя папки для результатов");
        } else if (arg == "--no-results") {
            noResults = true;
        } else if (arg == "--edit") {
            if (edit) return Usage("«--edit» указан дважды");
            edit = true;
        } else if (arg == "--print") {
            if (print) return Usage("«--print» указан дважды");
            print = true;
        } else if (arg == "--html") {
            if (html) return Usage("«--html» указан дважды");
            html = true;
        } else if (arg == "--make") {
            if (keyword) return Usage("«--make» указан дважды");
            // Two arguments must follow. For "crossword --make WORD LIST" i is 1 and argc is 4, so
            // 3 >= 4 is false and both exist; without LIST argc is 3 and the command is refused.
            if (i + 2 >= argc) return Usage("после «--make» нужны ключевое слово и файл списка слов");
            keyword = argv[++i];
            files.push_back(argv[++i]);
        } else if (arg == "--title" || arg == "--credit") {
            // Must be a reference, so that the assignment below reaches title or credit and not a
            // copy.
            auto& value = arg == "--title" ? title : credit;
            if (value) return Usage("«" + std::string(arg) + "» указан дважды");
            if (i + 1 == argc) return Usage("после «" + std::string(arg) + "» нужен текст");
            value = argv[++i];
        } else if (arg == "-o" || arg == "--output") {
            if (output) return Usage("имя файла для «-o» указано дважды");
            if (i + 1 == argc) return Usage("после «" + std::string(arg) + "» нужно имя файла");
            // The value may start with a dash, which is what lets "-o -" name standard output.
            output = argv[++i];
        } else if (arg.starts_with("--output=")) {
            if (output) return Usage("имя файла для «-o» указано дважды");
            output = arg.substr(9);
        } else {
            // Returns at once, so an unknown option wins over --help even when --help came
            // earlier.
            return Usage("неизвестный параметр «" + std::string(arg) + "»");
        }
    }
    // As GNU programs do, --help and --version answer whatever else is there.
    if (help) return Command(Action::Help);
    // With both given, help wins because it is tested first. Errors found in the loop have already
    // returned, so the two override only the checks below.
    if (version) return Command(Action::Version);
    // Must come before the general checks: they would refuse -o without --print or --make, and a
    // report needs -o.
    if (report)
        return ReportCommand(*report, output, files,
                             check || print || html || edit || example || touch || results || noResults ||
                                 keyword || title || credit);
    // The web page is written as the sheet is: the same checks, one place.
    if (html && (print || check || example || edit))
        return Usage(print   ? "«--html» и «--print» вместе не указываются"
                     : check ? "«--html» и «--check» вместе не указываются"
                     : edit  ? "«--html» и «--edit» вместе не указываются"
                             : "«--html» и «--example» вместе не указываются");
    // Has to precede the next line: once print is set, the missing name would be reported as that
    // of a PDF.
    if (html && !output) return Usage("для «--html» нужно имя страницы: -o СТРАНИЦА.html");
    // From here print means "writes a sheet or a page". Set any earlier, it would make every
    // --html clash with --print above. The html flag stays set to tell the two apart.
    if (html) print = true;
    if (print && (check || example))
        return Usage(check ? "«--print» и «--check» вместе не указываются"
                           : "«--print» и «--example» вместе не указываются");
    if (edit && (check || print || example))
        return Usage(check   ? "«--edit» и «--check» вместе не указываются"
                     : print ? "«--edit» и «--print» вместе не указываются"
                             : "«--edit» и «--example» вместе не указываются");
    const bool make = keyword.has_value();
    // The html arm stands before print because --html has set print too; otherwise the message
    // would name an option the user did not type.
    if (make && (check || print || edit || example))
        return Usage(check   ? "«--make» и «--check» вместе не указываются"
                     : html  ? "«--make» и «--html» вместе не указываются"
                     : print ? "«--make» и «--print» вместе не указываются"
                     : edit  ? "«--make» и «--edit» вместе не указываются"
                             : "«--make» и «--example» вместе не указываются");
    if ((title || credit) && !make)
        return Usage("«" + std::string(title ? "--title" : "--credit") + "» — только для «--make»");
    if (output && !print && !make) return Usage("«-o» задаёт файл для «--print», «--html» или «--make»");
    // Only a plain --print can fail here, as --html without an output has already returned.
    if (print && !output) return Usage("для «--print» нужно имя PDF-файла: -o ЛИСТ.pdf");
    if (make && !output) return Usage("для «--make» нужно имя файла кроссворда: -o ФАЙЛ.crossword");
    // Reached by "--output=" as well as by an empty argument after -o.
    if (output && output->empty()) return Usage(html ? "пустое имя страницы" : "пустое имя файла после «-o»");
    if (make && keyword->empty()) return Usage("пустое ключевое слово после «--make»");
    if (touch && (check || example || print || make)) return Usage("«" + std::string(*touch) + "» — только для игры");
    if (results && noResults) return Usage("«--results» и «--no-results» вместе");
    if ((results || noResults) && (check || example || print || edit || make))
        return Usage(results ? "«--results» — только для игры" : "«--no-results» — только для игры");
    // A file name is refused, not ignored, because the example is always the built-in crossword.
    if (example && (check || !files.empty())) return Usage("«--example» не принимает файла");
    // Nothing is lost by returning early: the checks above have refused an output, a title, a
    // touch switch or a results option with --example.
    if (example) return Command(Action::Example);
    // Names the second file: for "crossword a b" the message quotes b.
    if (files.size() > 1) return Usage("лишний аргумент «" + std::string(files[1]) + "»: нужен один файл");
    // An empty File stands for the built-in crossword, or a new one in the editor, so an empty
    // name must not pass as that.
    if (!files.empty() && files[0].empty()) return Usage("пустое имя файла");
    // The order matters only for html before print, as both are set for a web page; the checks
    // above leave at most one of the other flags. With none set, the action is Play.
    CommandLine command = Command(make    ? Action::Make
                                  : html  ? Action::Html
                                  : print ? Action::Print
                                  : check ? Action::Check
                                  : edit  ? Action::Edit
                                          : Action::Play,
                                  files.empty() ? std::string() : std::string(files[0]));
    if (output) command.Output = *output;
    if (keyword) command.Keyword = *keyword;
    if (title) command.Title = *title;
    if (credit) command.Credit = *credit;
    // Without either switch Pad keeps its default, which leaves the choice to whether there is a
    // touch screen.
    if (touch) command.Pad = *touch == "--touch" ? CommandLine::Touch::Shown : CommandLine::Touch::Hidden;
    if (results) command.Results = *results;
    command.NoResults = noResults;
    return command;
}

// Kept by hand beside the parser: an option added or changed in ParseCommandLine needs its line
// here, and the exit codes at the end must agree with ExitOk, ExitBadFile and ExitUsage.
std::string HelpText() {
    return "Использование: crossword [ФАЙЛ]\n"
           "  или:          crossword --results ПАПКА [ФАЙЛ]\n"
           "  или:          crossword --edit [ФАЙЛ]\n"
           "  или:          crossword --check ФАЙЛ\n"
           "  или:          crossword --print [ФАЙЛ] -o ЛИСТ.pdf\n"
           "  или:          crossword --html [ФАЙЛ] -o СТРАНИЦА.html\n"
           "  или:          crossword --make КЛЮЧЕВОЕ_СЛОВО СПИСОК -o ФАЙЛ.crossword\n"
           "  или:          crossword --report ПАПКА -o ОТЧЁТ.csv|ОТЧЁТ.pdf\n"
           "  или:          crossword --example\n"
           "Кроссворд с ключевым словом для уроков, во весь экран.\n"
           "Без ФАЙЛА играется встроенный кроссворд «Зелмарит».\n"
           "\n"
           "  ФАЙЛ            сыграть кроссворд из файла (обычно *.crossword)\n"
           "  --edit [ФАЙЛ]   открыть конструктор кроссвордов в обычном окне: составить\n"
           "                  новый кроссворд или изменить ФАЙЛ, посмотреть его, сыграть,\n"
           "                  сохранить и напечатать; экран не переключается\n"
           "  --check ФАЙЛ    проверить файл, не открывая окна: вывести ключевое слово,\n"
           "                  число строк и клеток или все ошибки в виде ФАЙЛ:СТРОКА: текст\n"
           "  --print [ФАЙЛ]  записать кроссворд из файла (без ФАЙЛА — встроенный) для\n"
           "                  печати, не открывая окна: PDF на двух листах A4, на первом\n"
           "                  пустые клетки и описания для учеников, на втором ответы;\n"
           "                  файл с ошибками не записывается, ошибки выводятся, как у --check\n"
           "  --html [ФАЙЛ]   записать кроссворд как одну веб-страницу: играется в любом\n"
           "                  браузере без сети, на телефоне тоже; файл с ошибками не\n"
           "                  записывается, ошибки выводятся, как у --check\n"
           "  --make КЛЮЧЕВОЕ_СЛОВО СПИСОК  составить кроссворд из списка слов темы (по слову\n"
           "                  в строке, описание после «—», «:» или табуляции; или CSV):\n"
           "                  в каждой строке слово с буквой ключевого слова; если для\n"
           "                  буквы слова нет, файл не записывается, буквы называются\n"
           "    --title ТЕКСТ   заголовок (без него — ключевое слово)\n"
           "    --credit ТЕКСТ  строка под заголовком\n"
           "  --report ПАПКА  записать результаты учеников из папки компьютерного класса,\n"
           "                  не открывая окна: таблицу CSV для электронных таблиц (-o ОТЧЁТ.csv)\n"
           "                  или отчёт на листах A4 (-o ОТЧЁТ.pdf); непрочитанные файлы\n"
           "                  перечисляются в отчёте и выводятся как ФАЙЛ: не прочитан: причина\n"
           "  -o, --output ФАЙЛ  куда записать PDF для --print, страницу для --html («-»:\n"
           "                  в стандартный вывод), кроссворд для --make или отчёт для --report\n"
           "  --example       вывести встроенный кроссворд в виде файла: образец для своего\n"
           "  --touch         показать буквы для касания: играть на интерактивной доске\n"
           "                  без клавиатуры (так и по умолчанию, если есть сенсорный экран)\n"
           "  --no-touch      не показывать букв для касания и на сенсорном экране\n"
           "  --results ПАПКА  компьютерный класс: спросить имя и класс ученика и записывать\n"
           "                  его результат в ПАПКУ (обычно общую папку класса); так и без\n"
           "                  параметра, если папка указана в crossword-zelmarit/lab.conf\n"
           "  --no-results    не спрашивать имени и не записывать результата, что бы ни\n"
           "                  говорил lab.conf (так играет конструктор)\n"
           "  --              конец параметров: дальше имя файла, даже если оно начинается с «-»\n"
           "  -h, --help      показать эту справку и выйти\n"
           "      --version   показать версию и выйти\n"
           "\n"
           "Код выхода: 0 — всё в порядке, 1 — в файле кроссворда ошибки (для --make:\n"
           "не для всех букв нашлись слова), 2 — неверная команда или файл не прочитать\n"
           "(для --print, --html и --make: не записать; для --report: папку не прочитать\n"
           "или отчёт не записать).\n";
}

// Ends with its own newline, since the Print function in commands.cpp writes the text as it is.
std::string VersionText() { return "crossword " + std::string(ProgramVersion) + "\n"; }

}  // namespace crossword
