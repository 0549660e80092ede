#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class Playtest;

/// Runs one line of a script and prints what it has to tell; throws when it fails. False for a blank line or comment.
bool RunCommand(Playtest& game, std::string_view line, std::ostream& out);

/// The commands with their arguments, one a line.
std::string DescribeCommands();
