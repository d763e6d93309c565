/*
 * Reads a size-limited word list and returns it as UTF-8: converted where ConvertToUtf8 can,
 * unchanged where the bytes already decode, and otherwise absent, with the reason in `why`.
 */
#include "topic_list_file.h"

#include "bounded_file.h"
#include "file_encoding.h"
#include "text_encoding.h"
#include "topic_list.h"
#include "utf8.h"

namespace crossword {

TopicListFile ReadTopicListFile(const std::string& path) {
    TopicListFile file;
    auto bytes = ReadBoundedFile(path, MaxTopicListBytes, "это не список слов", file.why);
    if (!bytes) return file;
    if (auto converted = ConvertToUtf8(*bytes)) {
        file.utf8 = std::move(converted->utf8);
    } else if (DecodeUtf8(*bytes)) {
        file.utf8 = std::move(*bytes);
    } else {
        file.why = NotUtf8Message(GuessNotUtf8(*bytes));
    }
    return file;
}

}  // namespace crossword
