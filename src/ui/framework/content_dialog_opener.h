#pragma once
// Opens a content dialog by name the way the main menu does: while the back key is handled, the action
// that closes the dialog is pushed first, so that the back key closes it again and the dialog's own close
// button pops exactly that entry. A dialog the screen does not have yet opens nothing and pushes nothing.

#include <string_view>

namespace Varnholt {

/// True when the dialog was asked to open.
bool OpenContentDialog(std::string_view dialogName);

}  // namespace Varnholt
