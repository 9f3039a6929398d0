#include "update/process.h"

namespace tw {

namespace {

bool needs_quotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

// Backslashes count only before a quote: there each one is doubled and the
// quote itself escaped; elsewhere they stay as they are.
void append_quoted(const std::string& argument, std::string& line) {
    if (!needs_quotes(argument)) {
        line += argument;
        return;
    }
    line += '"';
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            line.append(backslashes * 2 + 1, '\\');
        } else {
            line.append(backslashes, '\\');
        }
        backslashes = 0;
        line += c;
    }
    // The closing quote follows, so trailing backslashes are doubled.
    line.append(backslashes * 2, '\\');
    line += '"';
}

}  // namespace

ChildStarts& child_starts() {
    static ChildStarts starts;
    return starts;
}

std::optional<std::shared_lock<std::shared_mutex>> begin_child_start(ChildStarts& starts) {
    return pass_gate<std::shared_lock>(starts);
}

void end_child_starts(ChildStarts& starts) { close_gate(starts); }

std::string quote_command_line(const std::vector<std::string>& arguments) {
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i == 0) {
            // The program name is read up to the next quote, with no escapes.
            line += '"' + arguments[0] + '"';
            continue;
        }
        line += ' ';
        append_quoted(arguments[i], line);
    }
    return line;
}

}  // namespace tw
