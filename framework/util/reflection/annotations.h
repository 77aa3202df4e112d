#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/prelude.h"

// Notes for an editor, attached with `FieldInfo::Annotate`. The game itself never reads them.

namespace Orbkit {

enum class EDrawOrder { BeforeInspector, AfterInspector };

struct ButtonMethodAttribute {
    EDrawOrder drawOrder = EDrawOrder::AfterInspector;
};

struct DropdownAttribute {
    std::vector<std::any> dropdownValues;
};

struct FoldoutAttribute {
    std::string name;
    bool foldEverything = false;
};

struct MinMaxRangeAttribute {
    float min = 0;
    float max = 0;
};

struct SeparatorAttribute {
    std::string title;
    bool withOffset = false;
    int colorIndex = -1;
};

/// The kind of field that a `MinMaxRangeAttribute` is for.
template <class Number>
struct Ranged {
    static void Describe(Type<Ranged>& type) {
        type.Field("min", &Ranged::min);
        type.Field("max", &Ranged::max);
    }

    Number min = 0;
    Number max = 0;
};

using RangedFloat = Ranged<float>;
using RangedInt = Ranged<int>;

}  // namespace Orbkit
