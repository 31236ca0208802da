#pragma once
// Starts the program afresh in the same process, with the arguments it was given.

namespace engine {

/// Replaces this process with a new run of the same program file and arguments. Returns only on failure,
/// which it logs. Files and sockets opened without close-on-exec stay open in the new run, so callers close
/// what they own (preferences, the data folder) first.
bool Restart();

}  // namespace engine
