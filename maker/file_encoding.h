// A crossword file saved in another encoding than UTF-8, as Notepad saves
// one as «Юникод» or «ANSI»: read into UTF-8 so that the maker can show and
// save it. The reader itself refuses such files, with how to save them again.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace crossword {

struct ConvertedText {
    std::string utf8;
    QString encoding;  // as the reader names it: «UTF-16», «Windows-1251»
};

// The text in UTF-8 when the bytes are UTF-16 or Windows-1251 (as the
// reader tells them); nothing for UTF-8 or bytes of no encoding it tells.
std::optional<ConvertedText> ConvertToUtf8(std::string_view bytes);

}  // namespace crossword
