#pragma once

#include <optional>
#include <string_view>

#include "framework/prelude.h"
#include "framework/util/string_extension.h"

namespace Orbkit {
inline namespace TranformExtension {

/// Without the inactive ones, it counts the children whose own flag is set.
int GetChildCount(const Object& node, bool includeInactive);

/// The shallowest descendant whose name matches.
Object* FindDeepChildBFS(const Object& parent, std::string_view childName,
                         EStringMatchType matchType = EStringMatchType::Exactly);
/// The first such descendant in tree order.
Object* FindDeepChildDFS(const Object& parent, std::string_view childName,
                         EStringMatchType matchType = EStringMatchType::Exactly);

/// Spares the children that have a component of that type, and those whose name matches.
void DestroyAllChildren(const Object& node, const TypeInfo* exceptChildType = nullptr,
                        std::optional<std::string_view> exceptChildName = {},
                        EStringMatchType matchType = EStringMatchType::Exactly);

/// Replaces one component of one of an object's vectors: `SetPosX(node, 3)`.
struct AxisSetter {
    void operator()(Object& node, float value) const {
        Vec3 vector = (node.*get)();
        vector[axis] = value;
        (node.*set)(vector);
    }

    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
    int axis;
};

/// Adds to that component: `AddPosX(node, 3)`.
struct AxisAdder {
    void operator()(Object& node, float delta) const {
        setter(node, (node.*setter.get)()[setter.axis] + delta);
    }

    AxisSetter setter;
};

inline constexpr AxisSetter SetPosX{&Object::Position, &Object::SetPosition, 0};
inline constexpr AxisSetter SetPosY{&Object::Position, &Object::SetPosition, 1};
inline constexpr AxisSetter SetPosZ{&Object::Position, &Object::SetPosition, 2};
inline constexpr AxisSetter SetLocalPosX{&Object::LocalPosition, &Object::SetLocalPosition, 0};
inline constexpr AxisSetter SetLocalPosY{&Object::LocalPosition, &Object::SetLocalPosition, 1};
inline constexpr AxisSetter SetLocalPosZ{&Object::LocalPosition, &Object::SetLocalPosition, 2};
inline constexpr AxisSetter SetEulerAngleX{&Object::EulerAngles, &Object::SetEulerAngles, 0};
inline constexpr AxisSetter SetEulerAngleY{&Object::EulerAngles, &Object::SetEulerAngles, 1};
inline constexpr AxisSetter SetEulerAngleZ{&Object::EulerAngles, &Object::SetEulerAngles, 2};
inline constexpr AxisSetter SetLocalEulerAngleX{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles, 0};
inline constexpr AxisSetter SetLocalEulerAngleY{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles, 1};
inline constexpr AxisSetter SetLocalEulerAngleZ{&Object::LocalEulerAngles, &Object::SetLocalEulerAngles, 2};
inline constexpr AxisSetter SetLocalScaleX{&Object::LocalScale, &Object::SetLocalScale, 0};
inline constexpr AxisSetter SetLocalScaleY{&Object::LocalScale, &Object::SetLocalScale, 1};
inline constexpr AxisSetter SetLocalScaleZ{&Object::LocalScale, &Object::SetLocalScale, 2};

inline constexpr AxisAdder AddPosX{SetPosX};
inline constexpr AxisAdder AddPosY{SetPosY};
inline constexpr AxisAdder AddPosZ{SetPosZ};
inline constexpr AxisAdder AddLocalPosX{SetLocalPosX};
inline constexpr AxisAdder AddLocalPosY{SetLocalPosY};
inline constexpr AxisAdder AddLocalPosZ{SetLocalPosZ};
inline constexpr AxisAdder AddEulerAngleX{SetEulerAngleX};
inline constexpr AxisAdder AddEulerAngleY{SetEulerAngleY};
inline constexpr AxisAdder AddEulerAngleZ{SetEulerAngleZ};
inline constexpr AxisAdder AddLocalEulerAngleX{SetLocalEulerAngleX};
inline constexpr AxisAdder AddLocalEulerAngleY{SetLocalEulerAngleY};
inline constexpr AxisAdder AddLocalEulerAngleZ{SetLocalEulerAngleZ};
inline constexpr AxisAdder AddLocalScaleX{SetLocalScaleX};
inline constexpr AxisAdder AddLocalScaleY{SetLocalScaleY};
inline constexpr AxisAdder AddLocalScaleZ{SetLocalScaleZ};

}  // namespace TranformExtension

inline namespace SceneObjectExtension {

void SetLayerRecursively(Object& object, Layer layer);

}  // namespace SceneObjectExtension

inline namespace RectTransformExtension {

/// Makes an interface element fill its parent, at its parent's scale.
void StretchFullParent(RectTransform& element);

}  // namespace RectTransformExtension
}  // namespace Orbkit
