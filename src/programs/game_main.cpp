// The game's entry point.

#include "base/log.h"

int main() {
    base::Log("Varnholt");
    return 0;
}
