#pragma once
// The button lock: a clear view over everything that catches every press while it is entered.
// It has no behaviour of its own: the global content's facade enters and leaves it.

#include <boost/describe.hpp>

#include "ui/framework/i_dialog.h"

namespace Varnholt {

class GlobalButtonLockDialog : public IDialog {
    BOOST_DESCRIBE_CLASS(GlobalButtonLockDialog, (IDialog), (), (), ())
};

}  // namespace Varnholt
