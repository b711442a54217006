// The live profile and the wallet's play state as JSON, for the state dump.
#pragma once

#include <string>

class ProfileInfo;
class PGameManager;

// Every field of the profile; the uploaded picture as its size in bytes.
std::string ProfileStateJson(const ProfileInfo& profile);
// The play state, the running first-run flag, the open counts and what is still arriving.
std::string WalletStateJson(const PGameManager& wallet);
