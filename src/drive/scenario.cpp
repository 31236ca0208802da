/*
 * Turns a scenario file into one flat list of commands. Each line is split into words, the first
 * becoming the name and the rest the arguments. An include line is replaced by the commands of the
 * file it names, read by recursion at that point, so the list keeps playing order. The first fault
 * ends the whole read: its message goes up through the error string, and the commands gathered so
 * far are dropped.
 */
#include "drive/scenario.h"

#include <fstream>
#include <set>

#include "base/log.h"

namespace Varnholt::Drive {
namespace {

constexpr int kMaxIncludeDepth = 16;

bool ReadInto(const std::filesystem::path& file, Scenario& scenario, std::string& error, int depth,
              std::set<std::filesystem::path>& open) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    // The set holds only the files now being read, from the top one down to this one, so a file
    // may be included twice in a row but not from within itself. The depth limit bounds the
    // recursion as well.
    if (depth > kMaxIncludeDepth || open.contains(canonical)) {
        error = file.string() + ": includes itself";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": can't be read";
        return false;
    }
    open.insert(canonical);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::size_t start = text.find_first_not_of(" \t\r");
        if (start == std::string::npos || text[start] == '#') continue;
        auto words = SplitWords(text);
        if (!words || words->empty()) {
            error = fmt::format("{}:{}: unbalanced quotes", file.string(), number);
            return false;
        }
        Command command{words->front(), {words->begin() + 1, words->end()}, file.string(), number};
        if (command.name == "include") {
            if (command.args.size() != 1) {
                error = command.Where() + ": include takes one file";
                return false;
            }
            if (!ReadInto(file.parent_path() / command.args[0], scenario, error, depth + 1, open)) return false;
            continue;
        }
        scenario.commands.push_back(std::move(command));
    }
    open.erase(canonical);
    return true;
}

}  // namespace

std::string Command::Where() const { return fmt::format("{}:{}", file, line); }

std::optional<std::vector<std::string>> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
                word += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == '"') {
            // The quote itself begins a word, so "" gives an empty argument, and A"B C"D joins
            // into the single word AB CD.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(word);
    return words;
}

std::optional<Scenario> ReadScenario(const std::filesystem::path& file, std::string& error) {
    Scenario scenario;
    std::set<std::filesystem::path> open;
    if (!ReadInto(file, scenario, error, 0, open)) return std::nullopt;
    return scenario;
}

}  // namespace Varnholt::Drive
