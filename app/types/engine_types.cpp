#include "app/types/types.h"

namespace App {

using namespace Engine;

void AddEngineTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace App
