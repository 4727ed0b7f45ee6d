#pragma once

#include "network/network_mgr.h"

/// The beginning and the end of a login.
namespace qz::netclient {

/// Ties the link to the network client, the popups and the login screen.
network_mgr::Hooks linkHooks();

/// Enters the home state. Called when the first bags of a login have arrived.
void completeLogin();

/// Drops the timers, the running guide, the dialogs, the records and whatever was waiting for the
/// server, and shows the login.
void returnToLogin();

} // namespace qz::netclient
