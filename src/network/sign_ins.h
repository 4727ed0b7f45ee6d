#pragma once

/// The sign-ins of this client that the server has not finished answering.
///
/// A `LoginRet` empties the records and may replace the stored account, so the network client
/// takes one only while a sign-in waits for it. Answers may come late, after a later `Login`
/// went out, so the link counts each `Login` that it sends. The server answers them in order.
namespace qz::sign_ins {

/// A `Login` went out.
void sent();
/// Whether a `LoginRet` can be the answer to one of them.
bool waiting();
/// The oldest of them has had its last `LoginRet`.
void answered();
/// A sign-in has entered the game. Those still out were sent before it was answered, as a retry
/// is: a refusal of theirs is for no game, and would show over this one. One that succeeds still
/// signs in, since the server then serves its account.
void gameEntered();
/// Whether the oldest of them was still out when a sign-in entered the game.
bool ofNoGame();
/// None waits any more: the link that they went out on has closed. A return to the login keeps
/// them, since the answers to requests sent before a `Login` may send the player back to the login
/// first, and the `Login` is answered after them all the same.
void forget();

} // namespace qz::sign_ins
