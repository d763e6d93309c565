/*
 * Turns error kinds and reasons into Russian text for the form. FormMessage chooses by the field
 * first and the error kind second, hands row errors to OfAnswer, and finishes the result with
 * Sentence. Kinds without wording of their own fall back to the reader's message.
 * BlockedRowMessage returns a bare clause, so its caller applies Sentence if a full sentence is
 * wanted, while FormTextTooLongMessage builds complete sentences itself.
 */
#include "maker_messages.h"

#include "file_syntax.h"
#include "russian_plural.h"
#include "untypable.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

using Kind = FileErrorKind;

const MakerRow& RowOf(const MakerForm& form, const MakerField& field) {
    // Static, so the returned reference stays valid when the field names no row, such as row 0;
    // the answer then reads as empty.
    static const MakerRow none;
    return field.row >= 1 && field.row <= RowCount ? form.row(field.row) : none;
}

std::string OfAnswer(const FileError& error, const MakerForm& form, const MakerField& field) {
    // As the reader reads it: without the blanks at its ends.
    const std::u32string_view answer = Trim(RowOf(form, field).answer);
    switch (error.Kind) {
        case Kind::NoAnswer:
            return "впишите ответ";
        case Kind::NoClue:
            return "впишите описание";
        case Kind::NoKeyLetter:
            return "отметьте ключевую букву: щёлкните её среди букв ответа";
        case Kind::SeveralKeyLetters:
            return "отметьте одну ключевую букву";
        case Kind::UntypableLetter:
            // An empty result means no such letter was located in the form's answer; the message
            // then falls through to the reader's own words.
            if (const std::string where = LocateUntypable(answer); !where.empty())
                return "в ответе " + Quoted(answer) + " " + where +
                       "; в клетки вводятся только строчные русские буквы а..я";
            break;
        default:
            break;
    }
    return error.Message;
}

}  // namespace

std::string FormMessage(const FileError& error, const MakerForm& form, const MakerField& field) {
    std::string message;
    switch (field.kind) {
        case MakerField::Kind::Title:
            message = error.Kind == Kind::NoTitle || error.Kind == Kind::EmptyTitle
                          ? "впишите заголовок кроссворда"
                          : error.Message;
            break;
        case MakerField::Kind::Answer:
        case MakerField::Kind::Clue:
            // NoRows concerns the whole crossword though it is shown at a row's field, so it is
            // settled before OfAnswer looks at that row.
            message = error.Kind == Kind::NoRows ? "впишите хотя бы одну строку: ответ и описание"
                                                 : OfAnswer(error, form, field);
            break;
        // Credit, Keyword, Line and Topics fields come here.
        default:
            message = error.Message;
            break;
    }
    return Sentence(std::move(message));
}

std::string BlockedRowMessage(const BlockedRow& blocked) {
    const std::string letter = "«" + EncodeUtf8(std::u32string(1, blocked.letter)) + "»";
    switch (blocked.reason) {
        case BlockReason::NoWord:
            // Leaves the switch for the return at the end, which also gives the function a result
            // on the path past the switch.
            break;
        case BlockReason::TooWide:
            return "для буквы " + letter + " слова из списка не помещаются на экран — добавьте слово покороче с " +
                   letter;
        case BlockReason::TooFew:
            return "для буквы " + letter + " слова из списка уже стоят в других строках — добавьте ещё слово с " +
                   letter;
    }
    return "для буквы " + letter + " в списке нет слова — добавьте слово с " + letter;
}

std::string FormTextTooLongMessage(FileText text, std::size_t letters) {
    const std::string by = "примерно на " + RussianPlural(letters, "букву", "буквы", "букв");
    switch (text) {
        case FileText::Title:
            return "Заголовок не помещается над кроссвордом: сократите его " + by + ".";
        case FileText::Credit:
            return "Подпись не помещается на полосе под заголовком: сократите её " + by + ".";
        case FileText::Clue:
            break;
    }
    return "Описание не помещается в строку под кроссвордом: сократите его " + by + ".";
}

std::string Sentence(std::string text) {
    // Works on code points, since a Cyrillic letter takes two bytes in UTF-8 and changing the
    // first byte alone would corrupt it. Text that does not decode, or is empty, comes back
    // unchanged.
    auto letters = DecodeUtf8(text);
    if (!letters || letters->empty()) return text;
    char32_t& first = letters->front();
    // The Cyrillic and Latin capitals lie a fixed distance below their small letters; ё has a
    // different distance, hence its own branch. Another first character, such as «, is left alone.
    if (first >= U'а' && first <= U'я')
        first -= U'а' - U'А';
    else if (first == U'ё')
        first = U'Ё';
    else if (first >= U'a' && first <= U'z')
        first -= U'a' - U'A';
    const char32_t last = letters->back();
    // «впишите ответ» becomes «Впишите ответ.», while a text already ending in one of these marks
    // gets no second one.
    if (last != U'.' && last != U'!' && last != U'?' && last != U'…') *letters += U'.';
    return EncodeUtf8(*letters);
}

}  // namespace crossword
