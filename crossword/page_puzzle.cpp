/*
 * Packs a crossword and its credit into one Base64 string and reads it back. The bytes are a
 * four-byte key, then the signature and length-prefixed fields, XORed with a stream made from that
 * key. UnpackPagePuzzle undoes the steps in reverse and returns nothing at the first mismatch. The
 * two functions share no description of the layout, so a change of field order or type must be
 * made in both.
 */
#include "page_puzzle.h"

#include <charconv>

#include "base64.h"
#include "utf8.h"

namespace crossword {

namespace {

// Scrambled along with the fields, so finding it after unscrambling shows that the key and the
// layout fit. It must change when the layout does.
constexpr std::string_view Signature = "crossword-page 1\n";

// The scrambling bytes: xorshift32 from the key (0 is no xorshift state).
class Scrambler {
public:
    explicit Scrambler(std::uint32_t key) : state_(key == 0 ? 0x9E3779B9u : key) {}
    // XOR undoes itself: a new Scrambler with the same key restores the bytes. The state runs on
    // from byte to byte, so both sides must process the same string from its start.
    void Apply(std::string& bytes) {
        for (char& c : bytes) {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 17;
            state_ ^= state_ << 5;
            c = static_cast<char>(static_cast<unsigned char>(c) ^ (state_ & 0xFF));
        }
    }

private:
    std::uint32_t state_;
};

// Each field is its length in bytes, a colon and its bytes.
void AddField(std::string& out, std::string_view field) {
    // The length counts UTF-8 bytes, not letters: «лес» is written as "6:лес". With the length
    // known, a field may itself hold colons or digits.
    out += std::to_string(field.size());
    out += ':';
    out += field;
}
void AddField(std::string& out, std::u32string_view text) { AddField(out, EncodeUtf8(text)); }

// Takes fields off the front of a view; the string behind it must outlive the reader and the views
// Next returns.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> Next() {
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), length);
        // The end is tested before *end is read, as the digits may run to the last byte.
        if (error != std::errc() || end == rest_.data() + rest_.size() || *end != ':') return std::nullopt;
        const auto start = static_cast<std::size_t>(end - rest_.data()) + 1;
        // Compares with what remains instead of adding start and length, which a huge length could
        // overflow. "5:ab" is refused, as 2 bytes are left; "2:ab1:c" gives "ab" and leaves "1:c".
        if (length > rest_.size() - start) return std::nullopt;
        const std::string_view field = rest_.substr(start, length);
        rest_.remove_prefix(start + length);
        return field;
    }
    std::optional<std::u32string> NextText() {
        const auto field = Next();
        return field ? DecodeUtf8(*field) : std::nullopt;
    }
    std::optional<std::int32_t> NextNumber() {
        const auto field = Next();
        std::int32_t n = 0;
        if (!field || field->empty()) return std::nullopt;
        const auto [end, error] = std::from_chars(field->data(), field->data() + field->size(), n);
        if (error != std::errc() || end != field->data() + field->size()) return std::nullopt;
        return n;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace

// Fills the puzzle's texts from the strings the page holds, so it must run after these are read
// and before the puzzle is checked or used.
void PagePuzzle::Bind() {
    puzzle_.Title = title_;
    for (std::size_t i = 0; i < RowCount; ++i) {
        puzzle_.Rows[i].Answer = answers_[i];
        puzzle_.Rows[i].Clue = clues_[i];
    }
}

std::string PackPagePuzzle(const Puzzle& puzzle, std::u32string_view credit, std::uint32_t key) {
    std::string fields(Signature);
    AddField(fields, puzzle.Title);
    AddField(fields, credit);
    AddField(fields, std::to_string(puzzle.KeyColumn));
    // The number of rows is not written; the reader counts on the same RowCount.
    for (const TCrosswordRow& row : puzzle.Rows) {
        AddField(fields, row.Answer);
        AddField(fields, row.Clue);
        AddField(fields, std::to_string(row.Offset));
    }
    Scrambler(key).Apply(fields);
    std::string bytes;
    // The key goes in front unscrambled, highest byte first whatever the machine's byte order:
    // 0x01020304 gives bytes 1, 2, 3, 4. The unpacking loop rebuilds it in that order.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((key >> shift) & 0xFF);
    return EncodeBase64(bytes + fields);
}

std::optional<PagePuzzle> UnpackPagePuzzle(std::string_view packed) {
    auto bytes = DecodeBase64(packed);
    if (!bytes || bytes->size() < 4) return std::nullopt;
    std::uint32_t key = 0;
    // Without the cast, a byte of 0x80 or more could turn negative and set all the higher bits of
    // the key.
    for (std::size_t i = 0; i < 4; ++i) key = key << 8 | static_cast<unsigned char>((*bytes)[i]);
    std::string fields = bytes->substr(4);
    Scrambler(key).Apply(fields);
    if (!std::string_view(fields).starts_with(Signature)) return std::nullopt;

    FieldReader reader(std::string_view(fields).substr(Signature.size()));
    PagePuzzle page;
    auto title = reader.NextText();
    auto credit = reader.NextText();
    const auto keyColumn = reader.NextNumber();
    if (!title || !credit || !keyColumn) return std::nullopt;
    page.title_ = std::move(*title);
    page.credit_ = std::move(*credit);
    page.puzzle_.KeyColumn = *keyColumn;
    for (std::size_t i = 0; i < RowCount; ++i) {
        auto answer = reader.NextText();
        auto clue = reader.NextText();
        const auto offset = reader.NextNumber();
        if (!answer || !clue || !offset) return std::nullopt;
        page.answers_[i] = std::move(*answer);
        page.clues_[i] = std::move(*clue);
        page.puzzle_.Rows[i].Offset = *offset;
    }
    // Bytes left after the last row mean a different layout, so the whole string is refused.
    if (!reader.AtEnd()) return std::nullopt;
    // No crossword read from a file shifts a row further than its cells reach.
    for (const TCrosswordRow& row : page.puzzle_.Rows)
        if (row.Offset > MaxCells) return std::nullopt;
    if (page.puzzle_.KeyColumn < 1 || page.puzzle_.KeyColumn > 2 * MaxCells) return std::nullopt;
    page.Bind();
    // Comes after Bind, as the check needs the texts as well as the numbers.
    if (!IsWellFormed(page.puzzle())) return std::nullopt;
    return page;
}

}  // namespace crossword
