#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/transform.hpp"
#include "korvelutils/values/typed_events.hpp"

namespace KorvelUtils {

/// Turns an index into one of a list of transforms.
class TransformListDemux : public Component {
  public:
    std::vector<Ref<Transform>> transformList;
    TransformEvent setTransform;
    int index = 0;

    void OnFirstFrame() override { Publish(); }
    /// Stores the index, then raises setTransform with the transform there when it is valid (null
    /// when that transform is gone).
    void SetIndex(int newIndex) {
        index = newIndex;
        Publish();
    }

    [[nodiscard]] std::string_view TypeName() const override { return "TransformListDemux"; }

  private:
    void Publish() const {
        if (index >= 0 && index < static_cast<int>(transformList.size()))
            setTransform.Invoke(transformList[static_cast<std::size_t>(index)].Get());
    }
};

}  // namespace KorvelUtils
