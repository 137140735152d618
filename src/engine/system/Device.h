#pragma once

#include <string>

namespace Engine {

/// What is known of the machine. Memory, processors and language are read from the system; the window fills in the
/// graphics facts when it opens.
struct DeviceFacts {
    int MemoryMegabytes = 0;
    int ProcessorCount = 1;
    int MaxTextureSize = 4096;  ///< Pixels along one side.
    std::string GraphicsName;
    float Dpi = 160.0f;
    std::string Language = "en";  ///< Two-letter ISO 639 code.
    std::string SystemVersion;    ///< The system's name and release.
    int SystemLevel = 30;         ///< A phone system's interface level. A desktop counts as a recent one.
    bool IsOnline = true;         ///< The online services are local, so they are always within reach.
};

/// The machine that the game runs on.
class Device {
public:
    /// Writable, so that a test can pose as any device.
    static DeviceFacts& Facts();
    /// Drawn at random on first use and kept with the saves; it says nothing about the machine.
    static std::string Id();
};

}  // namespace Engine
