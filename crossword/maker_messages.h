// The maker's words for mistakes: of the form's fields («Ответ»,
// «Описание», «Ключевая буква», the rows), never of the file's syntax («|»,
// «[ ]», a line of the file), and each a sentence. Chosen by the reader's
// error kind, so `--check` keeps its words for the same mistake.
#pragma once

#include <cstddef>
#include <string>

#include "file_errors.h"
#include "maker_form.h"
#include "puzzle_file.h"
#include "topic_fill.h"

namespace crossword {

// The form's words for an error of the reader found in `field` of the form.
// Errors in lines the form does not show keep the reader's words.
std::string FormMessage(const FileError& error, const MakerForm& form, const MakerField& field);

// A text of the form too long for its place, about `letters` letters over.
std::string FormTextTooLongMessage(FileText text, std::size_t letters);

// Why the fill left a row waiting and what adds the word it needs: «для
// буквы «ф» в списке нет слова — добавьте слово с «ф»», not yet a sentence.
std::string BlockedRowMessage(const BlockedRow& blocked);

// The text as a sentence: its first letter a capital, a full stop at its end.
std::string Sentence(std::string text);

}  // namespace crossword
