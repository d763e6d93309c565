// A topic's word list from a file, as a teacher saves one: a text file or
// a spreadsheet's CSV, in UTF-8, UTF-16 or Windows-1251, read as input from a
// stranger.
#pragma once

#include <optional>
#include <string>

namespace crossword {

struct TopicListFile {
    std::optional<std::string> utf8;  // the list, or nothing
    std::string why;                  // why not, in Russian
};

TopicListFile ReadTopicListFile(const std::string& path);

}  // namespace crossword
