// Which encoding a file that is not UTF-8 is probably in, and how a teacher
// saves it again as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace crossword {

enum class TextEncoding {
    Utf8,
    Utf16,        // Notepad's «Юникод», little- or big-endian
    Windows1251,  // Notepad's «ANSI» on a Russian Windows
    Unknown,
};

// Utf16 for bytes with a UTF-16 byte-order mark, or without one when every
// other byte is zero as often as Latin letters, digits and spaces make them
// in a crossword file; otherwise Utf8, which says nothing of whether they are
// well-formed UTF-8.
TextEncoding DetectUtf16(std::string_view bytes);

// For bytes that are not well-formed UTF-8: Windows1251 when nearly all of
// the bytes above 0x7F of their lines that are not UTF-8 are Russian letters
// and typographic signs in it, mostly lowercase as a crossword's answers and
// clues are; otherwise Unknown.
TextEncoding GuessNotUtf8(std::string_view bytes);

// What the file's encoding is and, where it is known, how to save the file
// in UTF-8 in Notepad and in LibreOffice.
std::string NotUtf8Message(TextEncoding encoding);

}  // namespace crossword
