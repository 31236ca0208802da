#pragma once
// The busy overlay: shown while the general or the network source is on; its view, a turning busy sign over a dim, is
// template data. It has no behaviour of its own: the global content's facade enters and leaves it.

#include <boost/describe.hpp>

#include "ui/framework/i_dialog.h"

namespace Varnholt {

class GlobalBufferingDialog : public IDialog {
    BOOST_DESCRIBE_CLASS(GlobalBufferingDialog, (IDialog), (), (), ())
};

}  // namespace Varnholt
