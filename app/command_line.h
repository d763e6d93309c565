// What the command line asks for. Reads the arguments only: no file is opened here.
#pragma once

#include <optional>
#include <string>

namespace crossword {

// Exit statuses: success, a bad crossword file, a bad command line or a file
// that cannot be read or written (standard output too).
inline constexpr int ExitOk = 0;
inline constexpr int ExitBadFile = 1;
inline constexpr int ExitUsage = 2;

struct CommandLine {
    enum class Action { Play, Edit, Check, Print, Html, Make, Report, Example, Help, Version, Usage };

    Action Do = Action::Play;
    // Play, Print and Html (empty: the built-in crossword), Check, Edit
    // (empty: a new one); Make: the topic's word list; Report: the results folder.
    std::string File;
    // Print: the PDF to write; Html: the web page; Make: the crossword file;
    // Report: the CSV or PDF.
    std::string Output;
    std::string Error;   // Usage: what is wrong, in Russian
    // Make: the keyword, and the title and credit lines when given.
    std::string Keyword;
    std::optional<std::string> Title, Credit;
    // Play: whether the letter pad for touch is shown; by default where
    // there is a touch screen.
    enum class Touch { WhereTouchScreen, Shown, Hidden };
    Touch Pad = Touch::WhereTouchScreen;
    // Play: the computer lab's folder for the pupils' results (--results);
    // without it, lab.conf says whether there is one.
    std::string Results{};
    // Play: no results whatever lab.conf says (--no-results: the maker's «Играть»).
    bool NoResults = false;
    // Report: a PDF (the output ends in .pdf), else a CSV.
    bool ReportPdf = false;
};

CommandLine ParseCommandLine(int argc, const char* const argv[]);

std::string HelpText();
std::string VersionText();

}  // namespace crossword
