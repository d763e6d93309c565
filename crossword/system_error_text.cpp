/*
 * Maps an errno value to a short Russian phrase for messages, with one wording for codes that mean
 * the same to a user.
 */
#include "system_error_text.h"

#include <cerrno>

namespace crossword {

// Takes the code as an argument and doesn't read errno, so a caller must pass it on before another
// call overwrites it. FolderOpenFailureText words a few codes for folders itself and leaves the
// others to this function.
std::string SystemErrorText(int error) {
    switch (error) {
        case ENOENT:
            return "нет такого файла или каталога";
        case ENOTDIR:
            return "часть пути — не каталог";
        case EACCES:
        case EPERM:
            return "нет прав доступа";
        case EISDIR:
            return "это каталог, а не файл";
        case ELOOP:
            return "символическая ссылка ведёт по кругу";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case ENOSPC:
            return "нет места на диске";
        case EDQUOT:
            return "превышена квота на диске";
        case EFBIG:
            return "файл слишком велик";
        case EROFS:
            return "диск доступен только для чтения";
        case EIO:
            return "ошибка ввода-вывода: диск или носитель неисправен или извлечён";
        case EBUSY:
        case ETXTBSY:
            return "файл занят";
        case EXDEV:
            return "файл и каталог на разных дисках";
        case EEXIST:
            return "файл уже есть";
        // EMFILE is the limit of this process, ENFILE that of the whole system.
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case ENOMEM:
            return "не хватает памяти";
        case ENXIO:
        case ENODEV:
            return "нет такого устройства";
        case EPIPE:
            return "читающая сторона закрыла канал";
        case ESTALE:
            return "файл на сетевом диске больше недоступен";
        case EAGAIN:
            return "ресурс временно недоступен";
        case EINVAL:
            return "недопустимая операция для этого файла";
        // Any other code, 0 included, keeps its number in the text, so the cause can still be
        // looked up.
        default:
            return "системная ошибка " + std::to_string(error);
    }
}

}  // namespace crossword
