#pragma once

namespace KorvelUtils {

/// One lifecycle hook of the component that holds a list of message events.
enum class MessageType {
    Start = 0,             ///< on first frame
    Update = 1,            ///< frame tick
    FixedUpdate = 2,       ///< physics tick
    LateUpdate = 3,        ///< late frame tick
    Enable = 4,            ///< on enable
    Disable = 5,           ///< on disable
    Destroy = 6,           ///< on destroy
    ApplicationFocus = 7,  ///< focus gained or lost
    ApplicationPause = 8,  ///< paused or resumed
    ApplicationQuit = 9,   ///< about to quit
};

}  // namespace KorvelUtils
