#pragma once
// Records that set the master volumes.

namespace Varnholt::Event {

struct SetBGMVolumeMsg {
    explicit SetBGMVolumeMsg(float volume) : volume(volume) {}
    float volume = 0;
};

struct SetFXVolumeMsg {
    explicit SetFXVolumeMsg(float volume) : volume(volume) {}
    float volume = 0;
};

}  // namespace Varnholt::Event
