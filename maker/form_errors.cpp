#include "form_errors.h"

#include "maker_messages.h"
#include "text_fit.h"
#include "unseen_characters.h"

namespace crossword {

std::vector<MakerError> FormErrors(const MakerDocument& document) {
    std::vector<MakerError> errors = document.Errors();
    // Measured on the text the form writes, so that each error's line is one
    // FieldOfLine knows; the title and the credit are measured even in a
    // crossword that has mistakes elsewhere.
    for (const TextTooLong& tooLong : MeasureTexts(document.File())) {
        const auto field = document.FieldOfLine(tooLong.line);
        errors.push_back(
            {field.value_or(MakerField{}), FormTextTooLongMessage(tooLong.text, tooLong.letters)});
    }
    return errors;
}

std::vector<MakerWarning> FormWarnings(const MakerDocument& document) {
    std::vector<MakerWarning> warnings;
    const auto check = [&warnings](MakerField field, const QFont& font, std::u32string_view text) {
        for (std::string& message : UnseenCharacterWarnings(font, text))
            warnings.push_back({field, std::move(message)});
    };
    check({MakerField::Kind::Title}, TitleFont(), document.Title());
    check({MakerField::Kind::Credit}, CreditFont(), document.Credit());
    for (int r = 1; r <= RowCount; ++r)
        check({MakerField::Kind::Clue, r}, ClueLineFont(), document.Row(r).clue);
    return warnings;
}

std::array<bool, RowCount> RowsWithErrors(const std::vector<MakerError>& errors) {
    std::array<bool, RowCount> rows{};
    for (const auto& e : errors) {
        const bool ofRow = e.field.kind == MakerField::Kind::Answer || e.field.kind == MakerField::Kind::Clue;
        if (ofRow && e.field.row >= 1 && e.field.row <= RowCount)
            rows[static_cast<std::size_t>(e.field.row - 1)] = true;
    }
    return rows;
}

}  // namespace crossword
