/*
 * Counts the starts of a named component in the saved preferences, beginning at 1; an empty name
 * counts nothing.
 */
#include "services/CounterTrigger.h"

#include "platform/io/PlayerPrefs.h"

void CounterTrigger::Start() {
    if (unique_name.empty())
        return;
    const int count =
        tw::PlayerPrefs::HasKey(unique_name) ? tw::PlayerPrefs::GetInt(unique_name) + 1 : 1;
    tw::PlayerPrefs::SetInt(unique_name, count);
    tw::PlayerPrefs::Save();
}
