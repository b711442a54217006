// The match in automation: the script commands "answer right [MAX]" and "answer wrong [MAX]",
// which wait up to MAX seconds (60 by default) until an option of the kind asked for takes
// taps and then press it through the event system, and the "match" entry of the state dump.
#pragma once

class gameplay;

// Adds the commands and the dump entry; safe to call more than once.
void RegisterMatchAutomation();

// Some option of the question on screen takes a tap now: it is interactable and a press at
// its centre reaches it.
bool OptionsTakeTaps(const gameplay& match);
