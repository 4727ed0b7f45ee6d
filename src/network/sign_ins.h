#pragma once

/// The sign-ins of this client that the server has not finished answering.
///
/// A `LoginRet` empties the records and may replace the stored account, so the network client
/// takes one only while a sign-in waits for it. Answers may come late, after a later `Login`
/// went out, so each `Login` sent is counted:
///
///     if (network_mgr::send("Login", login))
///         sign_ins::sent();
namespace qz::sign_ins {

/// A `Login` went out.
void sent();
/// Whether a `LoginRet` can be the answer to one of them.
bool waiting();
/// The oldest of them has had its last `LoginRet`.
void answered();
/// None waits any more: the player has been sent back to the login, or the link that they went
/// out on has closed.
void forget();

} // namespace qz::sign_ins
