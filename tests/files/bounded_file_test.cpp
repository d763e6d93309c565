// A crossword file is read up to its limit exactly, and not a byte beyond.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "bounded_file.h"

namespace crossword {
namespace {

TEST(BoundedFile, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test runs that share the temporary folder from writing to each other's
    // file.
    const std::string path = dir / ("bounded-" + std::to_string(::getpid()) + ".crossword");
    const std::pair<std::size_t, bool> cases[] = {
        {0, true},
        {MaxCrosswordFileBytes - 1, true},
        {MaxCrosswordFileBytes, true},
        {MaxCrosswordFileBytes + 1, false},
    };
    for (const auto& [size, read] : cases) {
        // Each case truncates the file of the one before, and the temporary stream closes it at
        // the semicolon, so the full size is on disk before the read.
        std::ofstream(path, std::ios::binary) << std::string(size, '#');
        std::string why;
        const auto bytes = ReadCrosswordFileBytes(path, why);
        EXPECT_EQ(bytes.has_value(), read) << size;
        if (read) {
            EXPECT_EQ(bytes->size(), size);
        }
        // The reason must stay empty on success, so a caller can tell the outcomes apart by it
        // too.
        EXPECT_EQ(why, read ? "" : "файл больше 1 МБ: это не файл кроссворда") << size;
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace crossword
