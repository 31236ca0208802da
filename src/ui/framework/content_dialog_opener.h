#pragma once
// Opens a content dialog by name the way the main menu does: while the back key is handled, the action
// that closes the dialog is pushed first, so that the back key closes it again and the dialog's own close
// button pops exactly that entry. A dialog the screen does not have yet opens nothing and pushes nothing.

#include <string_view>

namespace Varnholt {

/// True when the dialog was asked to open.
bool OpenContentDialog(std::string_view dialogName);
/// The same for a name that may stand for a dialog already open (a quest's shortcut may name a panel of the
/// main screen): an open one is left as it is, with no second close action, which would hide it at a later
/// back key.
bool ShowContentDialog(std::string_view dialogName);

}  // namespace Varnholt
