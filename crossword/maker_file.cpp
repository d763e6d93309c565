/*
 * Turns the bytes of a file into lines and a form, and an edited form back into lines.
 * SourceReader cuts the text at its line ends, gives each line a kind and stores the values a form
 * can hold in `read`, with the written line kept beside them. ComposeFile compares the edited form
 * with `read` field by field: an equal field keeps its line as written, a changed one gets a
 * canonical line, and a field that had no line is placed by PlaceOf. This works only while `read`
 * stays what the file gave.
 */
#include "maker_file.h"

#include <algorithm>
#include <array>
#include <map>

#include "file_syntax.h"
#include "maker_keyword.h"
#include "utf8.h"

namespace crossword {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::u32string_view KeywordKey = U"keyword:";
constexpr std::u32string_view TopicKey = U"topic:";
constexpr std::string_view TopicComment = "# topic:";

using Kind = MakerLine::Kind;

// The answer without its brackets, marked where a single letter stands in
// the only pair of them; any other bracketing is a mistake the reader names
// and the form shows unmarked.
MakerRow ReadAnswer(std::u32string_view text) {
    MakerRow row;
    const std::size_t open = text.find(U'[');
    // «ли[н]за» has «[» at 2 and «]» at 4, which gives the answer «линза» and the mark 3. No
    // character before «[» is removed, so open + 1 is also the position in the bare answer.
    // «л[ин]за», «[]» and two pairs stay unmarked.
    const bool onePair = open != text.npos && text.find(U']') == open + 2 &&
                         std::count(text.begin(), text.end(), U'[') == 1 &&
                         std::count(text.begin(), text.end(), U']') == 1;
    for (char32_t c : text)
        if (c != U'[' && c != U']') row.answer += c;
    if (onePair) row.keyLetter = static_cast<int>(open + 1);
    return row;
}

// Good for one Read: the flags, lastRow_ and the topics carry over from line to line, and the
// source is moved out at the end.
class SourceReader {
public:
    MakerSource Read(std::string_view bytes);

private:
    void Classify(MakerLine& line);
    Kind Comment(std::u32string_view text);
    Kind Row(std::u32string_view text, std::size_t digits, int& row);

    MakerSource source_;
    // The first line of each kind wins. A second title or credit is Stray, while a second keyword
    // comment stays an ordinary comment.
    bool titleSeen_ = false, creditSeen_ = false, keywordSeen_ = false;
    // The number of the last row accepted; the next one must be higher.
    int lastRow_ = 0;
    std::string topics_;
};

MakerSource SourceReader::Read(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) {
        source_.byteOrderMark = ByteOrderMark;
        bytes.remove_prefix(ByteOrderMark.size());
    }
    bool newlineSeen = false;
    // A text ending in «\n» gives no empty line after it, and a last line without «\n» keeps an
    // empty end, so the lines join back into the same text.
    while (!bytes.empty()) {
        MakerLine line;
        const std::size_t end = bytes.find('\n');
        if (end == bytes.npos) {
            line.content = bytes;
            bytes = {};
        } else {
            line.content = bytes.substr(0, end);
            line.end = "\n";
            bytes.remove_prefix(end + 1);
            if (line.content.ends_with('\r')) {
                line.content.pop_back();
                line.end = "\r\n";
            }
            // The first line end found serves for lines added later, so a file with «\r\n» gets
            // the same in its new lines.
            if (!newlineSeen) source_.newline = line.end, newlineSeen = true;
        }
        Classify(line);
        source_.lines.push_back(std::move(line));
    }
    // Must wait until every line is read, since the letters come from the marks of the rows.
    if (!keywordSeen_) source_.read.keyword = SpelledKeyword(source_.read);
    source_.read.spelled = !keywordSeen_;
    if (!topics_.empty()) source_.read.topics = TopicText(std::move(topics_));
    return std::move(source_);
}

void SourceReader::Classify(MakerLine& line) {
    const auto decoded = DecodeUtf8(line.content);
    if (!decoded) {
        // The content stays as raw bytes, so a line that cannot be decoded is still written back
        // as it was.
        line.kind = Kind::Stray;
        return;
    }
    // The reader drops one «\r» before the line end even on a last line without «\n».
    const std::u32string_view text = Trim(*decoded);
    MakerForm& read = source_.read;
    if (text.empty()) {
        line.kind = Kind::Text;
    } else if (text.front() == U'#') {
        line.kind = Comment(text);
    } else if (text.starts_with(TitleKey)) {
        line.kind = titleSeen_ ? Kind::Stray : Kind::Title;
        if (!titleSeen_) read.title = Trim(text.substr(TitleKey.size()));
        titleSeen_ = true;
    } else if (text.starts_with(CreditKey)) {
        line.kind = creditSeen_ ? Kind::Stray : Kind::Credit;
        if (!creditSeen_) read.credit = Trim(text.substr(CreditKey.size()));
        creditSeen_ = true;
    } else {
        std::size_t digits = 0;
        while (digits < text.size() && IsDigit(text[digits])) ++digits;
        // Only digits followed by a dot can begin a row; «12» alone or «12 слово» is Stray.
        line.kind = digits > 0 && digits < text.size() && text[digits] == U'.' ? Row(text, digits, line.row)
                                                                               : Kind::Stray;
    }
}

Kind SourceReader::Comment(std::u32string_view text) {
    const std::u32string_view note = Trim(text.substr(1));
    if (note.starts_with(TopicKey)) {
        // Topic comments may stand anywhere in the file; their words are gathered into one list, a
        // line for each comment.
        if (!topics_.empty()) topics_ += '\n';
        topics_ += EncodeUtf8(Trim(note.substr(TopicKey.size())));
        return Kind::Topic;
    }
    if (keywordSeen_ || !note.starts_with(KeywordKey)) return Kind::Text;
    keywordSeen_ = true;
    source_.read.keyword = Trim(note.substr(KeywordKey.size()));
    return Kind::Keyword;
}

// A row line the form can hold: a number 1..RowCount after the rows before
// it, and «|» between the answer and the clue.
Kind SourceReader::Row(std::u32string_view text, std::size_t digits, int& row) {
    int slot = 0;
    // Stops once slot passes RowCount, so a long run of digits cannot overflow: with ten rows,
    // «123» stops at 12 and is refused. Leading zeros do no harm, «007» being row 7.
    for (std::size_t i = 0; i < digits && slot <= RowCount; ++i)
        slot = slot * 10 + static_cast<int>(text[i] - U'0');
    const std::u32string_view rest = text.substr(digits + 1);
    // Only the first «|» divides the line; a later one belongs to the clue.
    const std::size_t bar = rest.find(U'|');
    // Numbers must rise but may leave gaps: after row 4, another 4 or a 2 is Stray, while 6 is
    // accepted. A refused line leaves lastRow_ alone and so does not block the rows below it.
    if (slot < 1 || slot > RowCount || slot <= lastRow_ || bar == rest.npos) return Kind::Stray;
    lastRow_ = row = slot;
    MakerRow& read = source_.read.row(slot);
    read = ReadAnswer(Trim(rest.substr(0, bar)));
    read.clue = Trim(rest.substr(bar + 1));
    return Kind::Row;
}

// The place of a field in the file's order: title, credit, keyword, rows.
int Order(Kind kind, int row) {
    // Row r has the order 2 + r, so row 1 is 3 and the row comes back as order - 2. Comments,
    // topics and strays have no place in this sequence and give -1.
    switch (kind) {
        case Kind::Title:
            return 0;
        case Kind::Credit:
            return 1;
        case Kind::Keyword:
            return 2;
        case Kind::Row:
            return 2 + row;
        default:
            return -1;
    }
}
// Orders run from 0 to RowCount + 2: with ten rows there are 13, row 10 being order 12.
constexpr int FieldCount = 3 + RowCount;

// Expects an order from 0 up. A -1 from Order would come out as a row, so test for it first.
Kind KindOfOrder(int order) {
    return order == 0 ? Kind::Title : order == 1 ? Kind::Credit : order == 2 ? Kind::Keyword : Kind::Row;
}

bool SameField(int order, const MakerForm& a, const MakerForm& b) {
    switch (KindOfOrder(order)) {
        case Kind::Title:
            return a.title == b.title;
        case Kind::Credit:
            return a.credit == b.credit;
        case Kind::Keyword:
            // The same word counts as changed once the marks spell it instead of the teacher
            // typing it, so its old comment is not simply kept.
            return a.spelled == b.spelled && a.keyword == b.keyword;
        default:
            return a.row(order - 2) == b.row(order - 2);
    }
}

// Whether the field needs a line once changed; a title line read stays, even empty.
bool NeedsLine(int order, const MakerForm& form, bool hadLine) {
    switch (KindOfOrder(order)) {
        case Kind::Title:
            return hadLine || !form.title.empty();
        case Kind::Credit:
            return !form.credit.empty();
        case Kind::Keyword:
            // The letters decide, not the field's text: a keyword that gives no letters gets no
            // comment, and an old comment is dropped.
            return !KeywordLetters(form).empty();
        default:
            return !form.row(order - 2).empty();
    }
}

// Row 3 with «линза», mark 3 and the clue «стекло» gives «3. ли[н]за | стекло»; an empty answer
// gives «3. | стекло». The «|» is written even without a clue, because Row refuses a line that
// lacks it. The mark must lie within the answer, or substr throws.
std::string RowLine(int r, const MakerRow& row) {
    std::string line = std::to_string(r) + ".";
    if (!row.answer.empty()) {
        const std::u32string_view answer = row.answer;
        line += " ";
        if (row.keyLetter > 0) {
            const auto key = static_cast<std::size_t>(row.keyLetter - 1);
            line += EncodeUtf8(answer.substr(0, key)) + "[" + EncodeUtf8(answer.substr(key, 1)) + "]" +
                    EncodeUtf8(answer.substr(key + 1));
        } else {
            line += EncodeUtf8(answer);
        }
    }
    line += " |";
    if (!row.clue.empty()) line += " " + EncodeUtf8(row.clue);
    return line;
}

std::string Setting(std::string_view key, std::u32string_view value) {
    // An empty value leaves no space behind the key, so an empty title is just «title:».
    return value.empty() ? std::string(key) : std::string(key) + " " + EncodeUtf8(value);
}

std::string CanonicalLine(int order, const MakerForm& form) {
    switch (KindOfOrder(order)) {
        case Kind::Title:
            return Setting("title:", form.title);
        case Kind::Credit:
            return Setting("credit:", form.credit);
        case Kind::Keyword:
            return Setting("# keyword:", form.keyword);
        default:
            return RowLine(order - 2, form.row(order - 2));
    }
}

// Where a line added for a field goes: before or after a line of the file, or at its end.
struct Anchor {
    int line = -1;  // -1: the end of the file
    bool after = false;
    auto operator<=>(const Anchor&) const = default;
};

// `at` holds the source line of each order, or -1 where the field has none. When no field has a
// line, `first` stays -1 and beforeFirst means the end of the file.
Anchor PlaceOf(int order, const std::array<int, FieldCount>& at) {
    int first = -1;  // the first field line of the file
    for (int i : at)
        if (i >= 0 && (first < 0 || i < first)) first = i;
    const Anchor beforeFirst{first, false};
    const auto afterOne = [&](std::initializer_list<int> orders) -> std::optional<Anchor> {
        int last = -1;
        for (int o : orders) last = std::max(last, at[static_cast<std::size_t>(o)]);
        return last >= 0 ? std::optional<Anchor>(Anchor{last, true}) : std::nullopt;
    };
    switch (KindOfOrder(order)) {
        case Kind::Title:
            return beforeFirst;
        case Kind::Credit:
            return afterOne({0}).value_or(beforeFirst);
        case Kind::Keyword:
            return afterOne({1}).value_or(afterOne({0}).value_or(beforeFirst));
        default:
            break;
    }
    // A row goes after the nearest row above it that has a line, else before the nearest one
    // below, else after the title, credit or keyword. With rows 2 and 5 in the file, row 4 goes
    // after row 2 and row 1 before it.
    for (int o = order - 1; o >= 3; --o)
        if (at[static_cast<std::size_t>(o)] >= 0) return {at[static_cast<std::size_t>(o)], true};
    for (int o = order + 1; o < FieldCount; ++o)
        if (at[static_cast<std::size_t>(o)] >= 0) return {at[static_cast<std::size_t>(o)], false};
    return afterOne({0, 1, 2}).value_or(beforeFirst);
}

bool IsBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The word list as «# topic:» lines, its blank lines left out.
std::vector<std::string> TopicLines(const TopicText& topics) {
    std::vector<std::string> lines;
    std::string_view rest = topics.view();
    while (!rest.empty()) {
        // With no «\n» left, find gives npos and min makes it the length of the rest, so the last
        // line needs no line end.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        while (!line.empty() && IsBlankByte(line.front())) line.remove_prefix(1);
        while (!line.empty() && IsBlankByte(line.back())) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(std::string(TopicComment) + " " + std::string(line));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

}  // namespace

MakerSource ReadMakerSource(std::string_view bytes) { return SourceReader{}.Read(bytes); }

// Read like any other file, so its comments are kept and a title typed later replaces the empty
// «title:» line where it stands.
std::string_view NewMakerFileText() {
    return "# Кроссворд с ключевым словом. Изменить: crossword --edit ФАЙЛ; проверить: crossword --check "
           "ФАЙЛ\n"
           "# Буква ключевого слова в ответе стоит в квадратных скобках. Строки с # не читаются.\n"
           "title:\n";
}

std::vector<ComposedLine> ComposeFile(const MakerSource& source, const MakerForm& form) {
    std::array<int, FieldCount> at;
    at.fill(-1);
    // A field has at most one line here, since the reader accepts no repeats; the others are Stray
    // or plain comments.
    for (std::size_t i = 0; i < source.lines.size(); ++i)
        if (const int o = Order(source.lines[i].kind, source.lines[i].row); o >= 0)
            at[static_cast<std::size_t>(o)] = static_cast<int>(i);

    // Anchors name lines of the source, not added ones. Fields with the same anchor keep their
    // order: if rows 3 and 4 are both added after row 2, 3 is written first.
    std::map<Anchor, std::vector<int>> added;  // the fields' orders, ascending
    for (int o = 0; o < FieldCount; ++o)
        if (at[static_cast<std::size_t>(o)] < 0 && NeedsLine(o, form, false))
            added[PlaceOf(o, at)].push_back(o);

    std::vector<ComposedLine> out;
    const bool topicsChanged = !(form.topics == source.read.topics);
    bool topicsWritten = false;
    const auto addTopics = [&] {
        if (topicsWritten) return;
        // Set even when the list is now empty; the old topic lines then disappear with nothing in
        // their place.
        topicsWritten = true;
        for (std::string& line : TopicLines(form.topics))
            out.push_back({Kind::Topic, 0, std::move(line), source.newline});
    };
    const auto add = [&](Anchor anchor) {
        if (const auto it = added.find(anchor); it != added.end())
            for (int o : it->second)
                out.push_back({KindOfOrder(o), o >= 3 ? o - 2 : 0, CanonicalLine(o, form), source.newline});
    };
    for (std::size_t i = 0; i < source.lines.size(); ++i) {
        const MakerLine& line = source.lines[i];
        // This call and the one after the line run even when the line itself is dropped, so a
        // field anchored to a removed line is still written.
        add({static_cast<int>(i), false});
        // A changed list is written whole at the first topic line, and the other old topic lines
        // are left out.
        if (line.kind == Kind::Topic && topicsChanged)
            addTopics();
        else if (const int o = Order(line.kind, line.row); o < 0 || SameField(o, form, source.read))
            out.push_back({line.kind, line.row, line.content, line.end});
        else if (NeedsLine(o, form, true))
            out.push_back({line.kind, line.row, CanonicalLine(o, form), line.end});
        add({static_cast<int>(i), true});
    }
    // The anchor PlaceOf gives when the file has no field line.
    add({-1, false});
    // Writes only if the loop met no topic line: a file without topics gets its list at the end.
    if (topicsChanged) addTopics();
    // A last line without a line end may now have others after it and would run into them. The
    // line that ends up last keeps its own end, even an empty one. Comparing i + 1 avoids
    // subtracting from a size of zero.
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i].end.empty()) out[i].end = source.newline;
    return out;
}

std::string JoinLines(const std::string& byteOrderMark, const std::vector<ComposedLine>& lines) {
    std::string text = byteOrderMark;
    for (const ComposedLine& line : lines) text += line.content + line.end;
    return text;
}

// A row line carries both answer and clue; it gives the Answer here, which FieldOfLine turns into
// the Clue.
std::optional<MakerField> FieldOf(const ComposedLine& line) {
    switch (line.kind) {
        case Kind::Title:
            return MakerField{MakerField::Kind::Title};
        case Kind::Credit:
            return MakerField{MakerField::Kind::Credit};
        case Kind::Keyword:
            return MakerField{MakerField::Kind::Keyword};
        case Kind::Row:
            return MakerField{MakerField::Kind::Answer, line.row};
        default:
            return std::nullopt;
    }
}

}  // namespace crossword
