#pragma once
#include <windows.h>
// after windows.h, which it needs
#include <mmreg.h>

#include <string>

namespace tw {

enum class DeviceSampleFormat { f32, i16, other };

// Which of the mixer's two callbacks can fill buffers of this format: 32-bit
// float or 16-bit integer, plain or in the extensible layout.
DeviceSampleFormat device_sample_format(const WAVEFORMATEX& format);

// How a format the mixer can't fill is named in the failure text, such as
// "24-bit integer".
std::string device_format_name(const WAVEFORMATEX& format);

// For tests: while set, the sound device fails every call as it does once
// it has gone away (headphones unplugged), and none can be opened.
void make_audio_device_fail_for_test(bool fail);

// For tests: while set, the sound device takes no frames yet answers every
// call as if all were well, as Wine's driver does once it has gone away.
void make_audio_device_stall_for_test(bool stall);

}  // namespace tw
