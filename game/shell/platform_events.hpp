#pragma once
#include "engine/platform/application.hpp"
#include "engine/scene/component.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Answers, once on the first frame, every "is the platform X" and "is it not X" question.
class PlatformSpecificEvents : public Component {
  public:
    enum class Platform { Editor = 0, Android = 1, IOS = 2, Web = 3, Standalone = 4 };

    BooleanEvent onStartAndroid, onStartStandalone, onStartIOS, onStartWeb, onStartEditor;
    BooleanEvent onStartNotAndroid, onStartNotStandalone, onStartNotIOS, onStartNotWeb, onStartNotEditor;

    /// The platform this build targets.
    static Platform Current() { return static_cast<Platform>(static_cast<int>(Application::platform())); }
    void OnFirstFrame() override { Raise(Current()); }
    /// Raises all ten events for a given platform, in their fixed order.
    void Raise(Platform p) {
        onStartEditor.Invoke(p == Platform::Editor);
        onStartAndroid.Invoke(p == Platform::Android);
        onStartIOS.Invoke(p == Platform::IOS);
        onStartWeb.Invoke(p == Platform::Web);
        onStartStandalone.Invoke(p == Platform::Standalone);
        onStartNotEditor.Invoke(p != Platform::Editor);
        onStartNotAndroid.Invoke(p != Platform::Android);
        onStartNotIOS.Invoke(p != Platform::IOS);
        onStartNotWeb.Invoke(p != Platform::Web);
        onStartNotStandalone.Invoke(p != Platform::Standalone);
    }
};

}  // namespace KorvelUtils
