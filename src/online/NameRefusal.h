// A player name the rules refuse, as every name field refuses it: the message in the chosen
// language and the error sound.
#pragma once

#include <string>

// Empty, with nothing shown, when `name` passes the rules; otherwise shows the refusal and
// returns it.
std::string RefuseBadPlayerName(const std::string& name);
